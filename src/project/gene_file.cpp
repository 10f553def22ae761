// The general part of the project data file: the writer and the line
// readers of the general items.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <stdexcept>

#include "common/app_folders.h"
#include "common/apptype.h"
#include "common/datatag.h"
#include "common/field_values.h"
#include "common/fileio.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "model/file_keys.h"
#include "model/wooddata.h"
#include "platform/encoding.h"
#include "project/field_line.h"
#include "project/project_data.h"
#include "project/project_file.h"
#include "project/vqgene.h"

namespace zel {

namespace {

constexpr const char* kCrLf = "\r\n";

std::string S(float v) { return ShortestText(v); }
std::string I(int v) { return std::to_string(v); }

// Strict numbers end the reader at that field; any value out of its range
// refuses the line.
int16_t StrictI(const std::string& f) { return FieldInt16Strict(f); }
float StrictF(const std::string& f) { return FieldSingleStrict(f); }
int16_t LenI(const std::string& f) { return FieldInt16(f); }
float LenF(const std::string& f) { return FieldSingle(f); }

// A line of the general part: its head, its value, CR LF.
void line(std::string& o, std::string_view head, std::string_view value) {
    o += head;
    o += value;
    o += kCrLf;
}
// The same of fields between commas.
void line(std::string& o, std::string_view head, std::initializer_list<std::string_view> fields) {
    AppendFieldLine(o, head, fields);
}

}  // namespace

// Splits one line's value for the readers below and tells whether its field count suits the key. A
// blank value is refused with fields left empty. A key that FileKeyAnyCase does not know passes
// with whatever count it has, and the readers index fields without checking again, so a key's
// entry must admit no count shorter than the highest index its reader uses unconditionally.
bool VQGene::GeneListCheck(const std::string& key, const std::string& value,
                           std::vector<std::string>& fields) {
    fields.clear();
    if (FieldSink::Trimmed(value).empty()) return false;
    fields = SplitFields(value);
    const FileKeyInfo* k = FileKeyAnyCase(key);
    return !k || k->CountFits(fields.size(), 0);
}

// ---- writer ----

bool VQGene::SaveText(std::string& out) {
    // Failures are collected here instead of ending the save, so one bad group costs only its own
    // lines and the groups after it still run. The collected text decides the result at the end.
    VQError errors;
    const int16_t type = CurrentAppType;
    // Types 2 and 4 get the foundation and member lines, types 1 and 3 the shorter wall block
    // further down. Another type gets neither, only the lines common to all.
    const bool full = type == 2 || type == 4;
    const bool wall = type == 1 || type == 3;
    // A group is written straight into out; one that fails leaves nothing
    // of itself behind.
    auto group = [&](const char* caption, auto&& write) {
        const size_t mark = out.size();
        try {
            write(out);
        } catch (const std::exception& e) {
            out.resize(mark);
            errors.VQ_FatalError(home::kRun, std::string(caption) + e.what());
        }
    };

    // The finish-load lists, in the order both application kinds write them.
    auto finishesSave = [&] {
        // The order of these six calls is the order of the lists in the file; both blocks go
        // through this lambda, so they cannot drift apart.
        finishRoof_.Save(out);
        finishFlor_.Save(out);
        finishBalc_.Save(out);
        finishWall_.Save(out);
        finishInWall_.Save(out);
        finishCeiling_.Save(out);
    };

    group("", [&](std::string& o) {
        // A type outside AppTagList, negative ones included, is written with the tag of entry 4,
        // so the first line of the file always carries a tag.
        const std::string tag = type >= 0 && type < static_cast<int16_t>(AppTagList.size())
                                    ? AppTagList[static_cast<size_t>(type)]
                                    : AppTagList[4];
        line(o, "VQWOOD =", tag);
        line(o, "DATAVERSION =", "2009");
        line(o, "COLMVERSION =", "2009");
        line(o, "Version =",
             "Ver " + I(kAppVersionMajor) + "." + I(kAppVersionMinor) + "." +
                 I(kAppVersionRevision));
        if (owner_ && !owner_->ProjectDataBase().empty())
            line(o, "DATABASE =", FullPathToRel(owner_->ProjectDataBase()));
        line(o, "XYBASE =", I(gModel.XYBase));
    });
    group("TOPPAGE 保存 : ", [&](std::string& o) {
        line(o, "TOPPAGE =",
             {FieldText(project_), FieldText(topPageTitle_), FieldText(topPageMemo_),
              FieldText(topPageDesigner_)});
    });
    // The storey count and the module in force are the model's (a file
    // without them leaves the model's own); a file must reopen, so the count
    // is written within what the application type allows.
    kaisuu_ = std::clamp<int16_t>(gModel.StoreyCount, 1, type == 4 ? 3 : 2);
    module_ = gModel.ModuleLength;
    group("規模 構造 保存 : ", [&](std::string& o) {
        // This line has five fields. StructureSet would take taika_ from a sixth one, but the save
        // puts it on the JYUNTAIKA line that follows.
        line(o, "STRUCT =",
             {FieldText(houseUse_), I(kaisuu_), I(mixStructure_), S(module_), S(glHeight_)});
        line(o, "JYUNTAIKA =", I(taika_));
        line(o, "KOKUJI593 =", I(ProjectFile().kokuji593));
    });
    group("階高 保存 : ", [&](std::string& o) {
        std::vector<std::string> f;
        // One more height than storeys is written, level 0 first: two storeys give three values.
        // FlorHeightReSet gets the storey count back as the number of fields less one, so a
        // missing or extra value here would change the storeys of the reopened project.
        const int n = std::clamp<int>(kaisuu_, 0, 3);
        for (int i = 0; i <= n; ++i) f.push_back(S(flHeights_[static_cast<size_t>(i)]));
        line(o, "HEIGHT =", JoinFields(f));
    });
    group("屋根 保存 : ", [&](std::string& o) {
        // The kind is formatted like the two measures beside it, and YaneHeiReSet reads it back
        // with StrictI. Digits beyond the third decimal are lost, so a slope of 0.12345 reopens as
        // 0.123.
        line(o, "YANE =",
             {FormatNumber(yanekoubai_, "0.000"), FormatNumber(yaneKind_, "0.000"),
              FormatNumber(yaneHeight_, "0.000")});
    });
    group("地震地域 保存 : ", [&](std::string& o) {
        line(o, "EZONE =", {FieldText(eZoneName_), I(eZoneIndex_), S(eZoneValue_), S(standerdCo_)});
    });
    group("風圧力地域 保存 : ", [&](std::string& o) {
        line(o, "WZONE =",
             {FieldText(wZoneName_), I(wZoneSodoKubun_), S(wZoneVoValue_), S(standerdWindLn_)});
    });
    group("積雪地域 保存 : ", [&](std::string& o) {
        line(o, "SZONE =",
             {I(snowCheck_), S(snowHeight_), S(snowUnitWeight_), I(snowZone_), S(snowLpercent_),
              S(snowSpercent_), S(snowRoofFactor_)});
    });
    group("高さ 保存 : ", [&](std::string& o) {
        line(o, "CALCHEIGHT =", {S(nokiHei_), S(maxHei_), S(earthHei_), S(woodStructHei_)});
    });
    group("参考図書 保存 : ", [&](std::string& o) {
        std::vector<std::string> rows;
        // Empty notes are dropped before the rows are numbered, so the key falls on the first note
        // that is really written; the following ones begin with " =" and continue it. With no
        // notes the key does not appear at all.
        for (const std::string& t : notes_)
            if (!t.empty()) rows.push_back(FieldText(t));
        for (size_t i = 0; i < rows.size(); ++i) line(o, i == 0 ? "NOTE =" : " =", rows[i]);
        // The notes in memory become the rows just written, without the empty ones and in the form
        // FieldText gave them.
        notes_.assign(rows.begin(), rows.end());
    });
    group("特殊区域 保存 : ", [&](std::string& o) {
        // The comment's line breaks are turned into marks, since a real break would end the line
        // in the middle of its fields. The factors come through their accessors rather than
        // straight from the members, so the file holds the values in force.
        line(o, "EZONESPECIAL =",
             {FieldText(eZoneSpecialName_), FieldText(jibanName_), S(EBuildFactor()),
              S(EJibanWarimasi()), I(EHensinCalcFlag()), S(EHensinRitu()), S(EHensinWarimasi()),
              FieldText(BreaksToMark(eZoneComment_)), S(eZoneOtherFactor_), I(nanjyakuJiban_)});
    });
    if (owner_) owner_->WallSpecSave(out);
    group("計算仮定 保存 : ", [&](std::string& o) {
        line(o, "CALCEWALL =", {I(calcHensin_), S(nejireValue_), I(nejireIndex_)});
        std::vector<std::string> f;
        // Four switches are written in any case, as zeros when there is no owner, because
        // CalcHensinReSet1 reads indexes 0 to 3.
        for (int16_t i = 0; i < 4; ++i)
            f.push_back(I(owner_ ? owner_->CalcCondition_Hensin(i) : 0));
        line(o, "CALCEWALL1 =", JoinFields(f));
    });
    group("金物仮定 保存 : ", [&](std::string& o) {
        line(o, "CALCKANAMONO =",
             {I(kanamonoCheck_), S(beta1_), S(beta2_), S(beta3_), I(kanamonoVLCheck_)});
    });
    group("", [&](std::string& o) {
        // Besides the type, the owner must have ranks to give; otherwise the line is left out
        // rather than written with zeros.
        if (type >= 2 && type <= 4 && owner_) {
            if (const auto r = owner_->WallRanks())
                line(o, "RANK = ", {I((*r)[0]), I((*r)[1]), I((*r)[2]), I((*r)[3])});
        }
        line(o, "ProjectTei = ", I(projectTei_));
        line(o, "DESIGNER = ", BreaksToMark(designer_));
        line(o, "OFFICE = ", BreaksToMark(office_));
        line(o, "HOUSEADDRESS = ", BreaksToMark(houseAddress_));
        // The comments are matched to their keys by position alone, so the order of keyComments_
        // is part of the file format. It must not grow beyond the five keys without a new key
        // here, or the index runs past the array.
        for (size_t i = 0; i < keyComments_.size(); ++i) {
            static constexpr const char* keys[] = {"SNOWCOMMENT", "KISOCOMMENT", "DOATUCOMMENT",
                                                   "SUIATUCOMMENT", "ETCCOMMENT"};
            line(o, std::string(keys[i]) + " = ", keyComments_[i]);
        }
    });
    if (owner_) owner_->HorizonSave(out);
    group("", [&](std::string& o) { line(o, "ROGO = ", BreaksToMark(rogo_)); });
    if (full) {
        group("基礎サイズ 保存 : ", [&](std::string& o) {
            line(o, "KISODIM =", {S(baseWidth_), S(baseDepth_), S(baseT_), S(baseF_), S(baseH_)});
            const auto b = GetBetaSize();
            line(o, "KISODIMBETA =", {S(b[0]), S(b[1]), S(b[2]), S(b[3]), S(b[4])});
        });
        group("基礎計算条件 保存 : ", [&](std::string& o) {
            line(o, "KISOCALC =",
                 {I(kisoHensinCheck_), S(kisoHensinValue_), I(kisoTMcheck_), I(kisoVTCheck_),
                  I(kisoWCheck_), I(kisoBousitu_), S(kisoBousituWeight_), S(kisoFFactor_),
                  S(load1F_), I(kiso1FLoad_)});
        });
        group("基礎種別 保存 : ", [&](std::string& o) {
            // kisoFFactor_ is also a field of the KISOCALC line above. When the file is read in
            // the order written, the value here is the last one stored, and KisoReSet is the
            // reader that also passes it to the foundation.
            line(o, "KISO =", {I(kisoNameIndex_), I(kisoFIndex_), S(kisoFFactor_)});
        });
        group("基礎材料 保存 : ", [&](std::string& o) {
            line(o, "KISOCS =", {I(concreteIndex_), I(steelBarIndex_)});
        });
        group("金物仕様書 梁許容荷重表 保存 : ", [&](std::string& o) {
            line(o, "FILE =",
                 {FieldText(FullPathToRel(kanamonoFile_)), FieldText(FullPathToRel(girdFile_))});
        });
        finishesSave();
        AppendRows(out, "RC-SG", rcsG_);
        AppendRows(out, "RC-SC", rcsC_);
        AppendRows(out, "WLOAD", loadW_);
        AppendRows(out, "PLOAD", loadP_);
        group("", [&](std::string& o) { line(o, "CALCCOMMENT =", BreaksToMark(calcComment_)); });
        group("樹種 保存 : ", [&](std::string& o) {
            // Rows without a name are not written, and the key goes on the first row kept, not on
            // the first row of the list. An unnamed row followed by two named ones gives one
            // "WOODBUI =" line and one " =" line.
            std::vector<WoodBuiRow> kept;
            for (const WoodBuiRow& r : woodBui_) {
                if (r.name.empty()) continue;
                line(o, kept.empty() ? "WOODBUI =" : " =",
                     {I(r.no), FieldText(r.name), FieldText(r.bd), I(r.material), I(r.pit)});
                kept.push_back(r);
            }
            // The list is replaced only after its last line is out. If a line throws, the group's
            // text is taken back and woodBui_ still has all its rows.
            woodBui_ = std::move(kept);
        });
        group("ﾍﾞｰｽ配筋 保存 : ", [&](std::string& o) {
            line(o, "BARINDEX =", {I(fgBarIndex_), I(baseBarIndex_)});
        });
        group("", [&](std::string& o) {
            line(o, "DODAI=", {I(dodaiIndex_), I(dodaiD_)});
            line(o, "JIKUDATA = ", BreaksToMark(jikuData_));
            // The line depends on the model's kind of mixed structure, not on mixStructure_; with
            // kind 0 it is absent.
            if (gModel.MixStructureKind != 0) line(o, "MIX2F = ", I(mix2Flor_));
            line(o, "REI46OUT = ", I(rei46Out_));
        });
    }
    if (wall) {
        group("", [&](std::string& o) {
            line(o, "CALCCOMMENT =", BreaksToMark(calcComment_));
            // The special wall lengths (EWALLUNIT321) go with the member part.
            line(o, "EWEIGHT = ",
                 {I(WeightYuka()), I(WeightBalc()), I(WeightYane()), I(WeightWall()),
                  I(WeightBWall()), I(WeightInWall()), I(WeightEV()), I(WeightEWallNo())});
            line(o, "ZAIFINISH = ", I(zaiFinish_));
        });
        finishesSave();
        AppendRows(out, "WLOAD", loadW_);
        AppendRows(out, "PLOAD", loadP_);
        out += "EASYZH=" + I(EasyMode) + kCrLf;
    }
    group("", [&](std::string& o) {
        line(o, "MITUKE_CALC = ", I(owner_ ? owner_->MitukeCalcFlag() : 0));
        line(o, "SKIPFLOR = ", I(gModel.ZoningSetting));
        line(o, "ZONINGDIM = ", I(gModel.ZoneRecordCount));
        if (!roomNameList_.empty()) line(o, "ROOMNAME = ", roomNameList_);
    });
    modify_ = 0;
    // An empty text means that no group failed. Only then is readFlag_ set; otherwise the gathered
    // messages are shown together in one box.
    const std::string text = errors.VQ_FatalError();
    if (!text.empty()) {
        ErrFatalMsg(home::kRun, text, "一般事項保存");
        return false;
    }
    readFlag_ = -1;
    return true;
}

// Writes a list as the readers expect it, with the key on the first row and " =" on the others:
// rows "a,1" and "b,2" under WLOAD become "WLOAD =a,1" and " =b,2". An empty list writes nothing,
// not even its key.
void VQGene::AppendRows(std::string& out, const char* key, const std::vector<std::string>& rows) {
    for (size_t i = 0; i < rows.size(); ++i)
        out += (i == 0 ? std::string(key) + " =" : std::string(" =")) + rows[i] + kCrLf;
}

// Builds the whole text in memory, checks it, converts it to CP932 and only then touches the disk.
// Each refusal before WriteFileAtomic therefore leaves an existing file as it was. The result is
// -1 when everything was written and 0 otherwise, after a message.
int16_t VQGene::Save(const std::string& fileName) {
    std::string text;
    // The counter is read before the text is built and compared afterwards, so the search for the
    // fields at fault runs only when this save has produced such a number. It has to be taken
    // before SaveText.
    const uint64_t nonFinite = NonFiniteTexts();
    const bool ok = SaveText(text);
    // No number that is not finite: the reader would refuse its line.
    if (NonFiniteTexts() != nonFinite)
        if (const std::string why = NonFiniteFieldsText(text); !why.empty()) {
            ErrFatalMsg(home::kRun, "一般事項保存 : " + why, "一般事項保存");
            return 0;
        }
    // The conversion covers the complete text, so a single character that CP932 lacks stops the
    // save instead of being replaced in the file.
    Conversion c = Utf8ToCp932(text);
    std::string error;
    if (!c.ok) {
        ErrFatalMsg(home::kRun, "一般事項保存 : 文字コードCP932で表せない文字があります。",
                    "一般事項保存");
        return 0;
    }
    if (!WriteFileAtomic(fileName, c.text, &error)) {
        ErrFatalMsg(home::kRun, "一般事項保存 : " + error, "一般事項保存");
        return 0;
    }
    // The file is also written when SaveText lost a group; the result is then 0 although the
    // remaining lines are on disk.
    return ok ? -1 : 0;
}

// ---- readers ----

void VQGene::TopPageReSet(const std::string& value) {
    std::vector<std::string> f;
    if (!GeneListCheck("TOPPAGE", value, f)) return;
    project_ = f[0];
    // The model has its own copy of the project name and must be given the same value as project_.
    gModel.ProjectName = f[0];
    topPageTitle_ = f[1];
    topPageMemo_ = f[2];
    topPageDesigner_ = f[3];
    modify_ = -1;
}

void VQGene::StructureReSet(const std::string& value) {
    StructLine s;
    std::string why;
    // Unlike the readers that return quietly on a wrong field count, this one throws with the
    // reason. The line is parsed completely first, so a refused one changes neither the general
    // items nor the model.
    if (!StructLineParse(TrimText(value), s, &why)) throw std::invalid_argument(why);
    StructureSet(s);
}

void VQGene::StructureSet(const StructLine& s) {
    houseUse_ = s.houseUse;
    // A storey count already known wins over the one on this line. With kaisuu_ at 2 and a line
    // saying 3, it stays 2, and the model gets 2 for both its count and its top storey. Only a
    // count of 0 is filled from the line.
    if (kaisuu_ == 0) kaisuu_ = s.storeys;
    gModel.StoreyCount = kaisuu_;
    gModel.TopStorey = kaisuu_;
    // The later fields are optional, and a shorter line keeps the values in force for the ones it
    // lacks. With three fields the mixed structure is taken, while the module, the ground height
    // and taika_ stay.
    if (s.fields > 2) mixStructure_ = s.mixStructure;
    if (s.fields > 3) {
        module_ = s.module;
        gModel.ModuleLength = module_;
    }
    // Derived from mixStructure_, so it must come after the assignment above: 2 for any mixed
    // structure, 1 otherwise. It is worked out again even when the line has no such field.
    startKai_ = mixStructure_ != 0 ? 2 : 1;
    if (s.fields > 4) glHeight_ = s.groundHeight;
    if (s.fields == 6) taika_ = s.taika;
    modify_ = -1;
}

void VQGene::FlorHeightReSet(const std::string& value) {
    std::vector<std::string> f;
    if (!GeneListCheck("HEIGHT", value, f)) return;
    std::vector<float> h;
    for (const std::string& x : f) h.push_back(LenF(x));  // all or none
    // The fields are the levels from 0 up, so three heights mean two storeys. The count replaces
    // whatever StructureSet left in kaisuu_. The field count accepted for HEIGHT is also what
    // keeps the index below inside flHeights_.
    kaisuu_ = static_cast<int16_t>(f.size() - 1);
    for (size_t i = 0; i < h.size(); ++i) {
        flHeights_[i] = h[i];
        gModel.StoreyHeights[i] = flHeights_[i];
    }
    modify_ = -1;
}

void VQGene::YaneHeiReSet(const std::string& value) {
    std::vector<std::string> f;
    if (!GeneListCheck("YANE", value, f)) return;
    // Values are stored one by one and StrictF or StrictI can throw, so a bad kind leaves the new
    // slope in place, both here and in the model.
    yanekoubai_ = StrictF(f[0]);
    gModel.RoofSlope = yanekoubai_;
    yaneKind_ = StrictI(f[1]);
    gModel.RoofKind = yaneKind_;
    YaneHeight(LenF(f[2]));
}

void VQGene::EZoneReSet(const std::string& value) {
    std::vector<std::string> f;
    if (!GeneListCheck("EZONE", value, f)) return;
    eZoneName_ = f[0];
    eZoneIndex_ = StrictI(f[1]);
    eZoneValue_ = StrictF(f[2]);
    standerdCo_ = StrictF(f[3]);
    modify_ = -1;
}

void VQGene::WZoneReSet(const std::string& value) {
    std::vector<std::string> f;
    if (!GeneListCheck("WZONE", value, f)) return;
    wZoneName_ = f[0];
    wZoneSodoKubun_ = StrictI(f[1]);
    wZoneVoValue_ = StrictF(f[2]);
    standerdWindLn_ = StrictF(f[3]);
    modify_ = -1;
}

std::string VQGene::SZoneReSet(const std::string& value) {
    std::vector<std::string> f;
    if (!GeneListCheck("SZONE", value, f)) return "";
    // An unreadable field keeps its value; a number out of its field's range
    // refuses the whole line before anything is stored.
    auto readable = [&](size_t i) { return IsNumeric(FieldSink::Trimmed(f[i])); };
    // This pass only provokes the exception and discards the numbers. Fields 0 and 3 are whole
    // numbers, the others singles; each must be tested with the same reader that stores it below,
    // or a bad value could get through to a half-stored line.
    for (size_t i : {size_t{0}, size_t{3}})
        if (readable(i)) StrictI(f[i]);
    for (size_t i : {size_t{1}, size_t{2}, size_t{4}, size_t{5}, size_t{6}})
        if (readable(i)) StrictF(f[i]);
    if (readable(0)) SnowCheck(StrictI(f[0]));
    if (readable(1)) snowHeight_ = StrictF(f[1]);
    if (readable(2)) snowUnitWeight_ = StrictF(f[2]);
    if (readable(3)) snowZone_ = StrictI(f[3]);
    // A share of 0 is unset: the standard share applies, as it does below
    // 0, which is read as 0 and said.
    std::string said;
    // Reads one share and adds a sentence to the notice if it is negative. A value of -5 in field
    // 4 is reported as the fifth value, since the text counts from 1, and 0 is stored. A plain 0
    // is stored without a word, and two notices are joined by "、".
    const auto share = [&](size_t i, float& to, const char* what, const char* standard) {
        if (!readable(i)) return;
        to = StrictF(f[i]);
        if (!(to < 0)) return;
        said += (said.empty() ? "" : "、") + std::to_string(i + 1) + " 番目の値 " + TrimText(f[i]) +
                " は 0 未満のため、" + what + "を標準の " + standard + " % として読みました";
        to = 0;
    };
    share(4, snowLpercent_, "積雪の長期荷重割合", "70");
    share(5, snowSpercent_, "積雪の短期荷重割合", "35");
    if (readable(6)) snowRoofFactor_ = StrictF(f[6]);
    modify_ = -1;
    return said;
}

void VQGene::CalcHeiAdd(const std::string& value) {
    std::vector<std::string> f = SplitFields(value);
    // Exactly four values are taken, and a line of any other length is ignored. The four heights
    // are mirrored in the model, so both sides must be set together.
    if (FieldSink::Trimmed(value).empty() || f.size() != 4) return;
    nokiHei_ = LenF(f[0]);
    maxHei_ = LenF(f[1]);
    earthHei_ = LenF(f[2]);
    woodStructHei_ = LenF(f[3]);
    gModel.EavesHeight = nokiHei_;
    gModel.MaxHeight = maxHei_;
    gModel.EarthHeight = earthHei_;
    gModel.WoodStructHeight = woodStructHei_;
    modify_ = -1;
}

std::string VQGene::EZoneSpecialReSet(const std::string& value) {
    std::vector<std::string> f;
    if (!GeneListCheck("EZONESPECIAL", value, f)) return "";
    eZoneSpecialName_ = f[0];
    jibanName_ = f[1];
    eBuildFactor_ = LenF(f[2]);
    // A factor below 1 is taken as 1, which the save writes: said.
    std::string said;
    // The notice is given only for a field that really holds a number; an unreadable one is not
    // reported as a value below 1. With 0.8 the member keeps 0.8 and the notice quotes it.
    if (eBuildFactor_ < 1 && IsNumeric(FieldSink::Trimmed(f[2])))
        said = "3 番目の値 " + TrimText(f[2]) +
               " は 1 未満のため、建物用途係数 I を 1 として読みました";
    eJibanWarimasi_ = LenF(f[3]);
    EHensinCalcFlag(LenI(f[4]));
    EHensinRitu(LenF(f[5]));
    EHensinWarimasi(LenF(f[6]));
    // Seven fields are the least this reader uses; the comment, the other factor and the
    // soft-ground flag follow one by one. From eight fields on, the project file's flag is set to
    // nanjyakuJiban_, even if the line did not supply it.
    if (f.size() >= 8) {
        eZoneComment_ = f[7];
        if (f.size() > 8) eZoneOtherFactor_ = LenF(f[8]);
        if (f.size() > 9) nanjyakuJiban_ = LenI(f[9]);
        ProjectFile().nanjyakuJiban = nanjyakuJiban_;
    }
    modify_ = -1;
    return said;
}

void VQGene::CalcHensinReSet(const std::string& value) {
    std::vector<std::string> f;
    if (!GeneListCheck("CALCEWALL", value, f)) return;
    CalcHensin(LenI(f[0]));
    NejireValue(LenF(f[1]));
    NejireIndex(LenI(f[2]));
}

void VQGene::CalcHensinReSet1(const std::string& value) {
    std::vector<std::string> f;
    if (!GeneListCheck("CALCEWALL1", value, f) || !owner_) return;
    for (int16_t i = 3; i >= 0; --i)
        owner_->CalcCondition_Hensin(i, LenI(f[static_cast<size_t>(i)]));
    modify_ = -1;
}

void VQGene::CalcKanamonoReSet(const std::string& value) {
    std::vector<std::string> f;
    if (!GeneListCheck("CALCKANAMONO", value, f)) return;
    kanamonoCheck_ = LenI(f[0]);
    beta1_ = LenF(f[1]);
    beta2_ = LenF(f[2]);
    beta3_ = LenF(f[3]);
    kanamonoVLCheck_ = LenI(f[4]);
    modify_ = -1;
}

void VQGene::KisoSizeReSet(const std::string& value, int16_t type) {
    std::vector<std::string> f;
    if (!GeneListCheck("KISODIM", value, f)) return;
    // All five numbers are read before the first is stored, so a bad one leaves every size as it
    // was.
    std::array<float, 5> v{};
    for (size_t i = 0; i < 5; ++i) v[i] = StrictF(f[i]);
    // One reader serves both size lines, and type tells them apart: 1 fills the base sizes, 2 and
    // 3 the beta sizes. Another type returns without marking a change. The field count is checked
    // as KISODIM in each case.
    if (type == 1) {
        baseWidth_ = v[0];
        baseDepth_ = v[1];
        baseT_ = v[2];
        baseF_ = v[3];
        baseH_ = v[4];
    } else if (type == 2 || type == 3) {
        // The beta sizes are kept here at a tenth of the file's values, while the foundation gets
        // them undivided: 150 in the file becomes 15 in betaCm_ and 150 for the owner.
        for (size_t i = 0; i < 5; ++i) betaCm_[i] = v[i] / 10;
        if (owner_) owner_->BetaSizeToFoundation(v);
    } else {
        return;
    }
    modify_ = -1;
}

void VQGene::KisoCalcReSet(const std::string& value) {
    std::vector<std::string> f;
    if (!GeneListCheck("KISOCALC", value, f)) return;
    kisoHensinCheck_ = LenI(f[0]);
    kisoHensinValue_ = LenF(f[1]);
    kisoTMcheck_ = LenI(f[2]);
    kisoVTCheck_ = LenI(f[3]);
    kisoWCheck_ = LenI(f[4]);
    kisoBousitu_ = LenI(f[5]);
    kisoBousituWeight_ = LenF(f[6]);
    kisoFFactor_ = LenF(f[7]);
    // The last two values are taken as a pair. A line with fewer than ten fields leaves both as
    // they are.
    if (f.size() >= 10) {
        load1F_ = LenF(f[8]);
        kiso1FLoad_ = LenI(f[9]);
    }
    modify_ = -1;
}

void VQGene::KisoReSet(const std::string& value) {
    std::vector<std::string> f;
    if (!GeneListCheck("KISO", value, f)) return;
    kisoNameIndex_ = StrictI(f[0]);
    // Each value is passed to the foundation as soon as it is read. The factor is passed even when
    // the line has only two fields, so the foundation then gets the one already in force, for
    // instance from a KISOCALC line read before.
    if (owner_) owner_->KisoSyubetuToFoundation(kisoNameIndex_);
    kisoFIndex_ = StrictI(f[1]);
    if (owner_) owner_->KisoFJibanToFoundation(kisoFIndex_);
    if (f.size() > 2) kisoFFactor_ = StrictF(f[2]);
    if (owner_) owner_->KisoFFactorToFoundation(kisoFFactor_);
    modify_ = -1;
}

void VQGene::KisoCSReSet(const std::string& value) {
    std::vector<std::string> f;
    if (!GeneListCheck("KISOCS", value, f)) return;
    concreteIndex_ = StrictI(f[0]);
    steelBarIndex_ = StrictI(f[1]);
    modify_ = -1;
}

void VQGene::BaseBarRead(const std::string& value) {
    std::vector<std::string> f = SplitFields(value);
    if (f.size() != 2) return;
    fgBarIndex_ = StrictI(f[0]);
    baseBarIndex_ = StrictI(f[1]);
}

void VQGene::CalcFileReSet(const std::string& value) {
    std::vector<std::string> f;
    if (!GeneListCheck("FILE", value, f)) return;
    // The names are stored as the line gives them. The save writes them relative, and no full path
    // is made from them here.
    kanamonoFile_ = f[0];
    girdFile_ = f[1];
    modify_ = -1;
}

void VQGene::DodaiSet(const std::string& value) {
    std::vector<std::string> f;
    if (!GeneListCheck("DODAI", value, f)) return;
    dodaiIndex_ = StrictI(f[0]);
    dodaiD_ = StrictI(f[1]);
    modify_ = -1;
}

}  // namespace zel
