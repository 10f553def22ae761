// Opening a project: the pre-read of the STRUCT line, the general-part
// reader and the whole sequence, and the open that swaps in a new document
// only when everything was read.
#include "document/project_open.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <optional>
#include <stdexcept>

#include "common/answer_window.h"
#include "common/apptype.h"
#include "common/field_values.h"
#include "common/file_stamp.h"
#include "common/fileio.h"
#include "common/line_views.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "common/vqmylib_files.h"
#include "document/file_field_rules.h"
#include "document/line_hold.h"
#include "document/plan_move.h"
#include "document/project_state.h"
#include "document/vqdezedado.h"
#include "horizontal/vqhorizon.h"
#include "horizontal/wind_force.h"
#include "materials/finish_lists.h"
#include "members/vqbeam.h"
#include "members/vqcolm.h"
#include "model/axis_table.h"
#include "model/file_keys.h"
#include "model/file_versions.h"
#include "model/member_text.h"
#include "model/model_reset.h"
#include "model/project_members.h"
#include "model/struct_line.h"
#include "model/wooddata.h"
#include "model/zoning.h"
#include "platform/ascii_lines.h"
#include "platform/encoding.h"
#include "platform/platform.h"
#include "project/project_file.h"
#include "project/vqgene.h"
#include "specs/spec_files.h"
#include "specs/vqshd.h"
#include "walls/vqejiku.h"
#include "walls/vqrei46.h"

namespace zel {

namespace {

constexpr const char* kReadTitle = "ZEL-WOOD3ファイル読み込み";

using K = FileKey;

// A finish row the list refuses (a number beyond its field, a name twice)
// is skipped by its line, never dropped without a word.
void FinishRowRead(FinishList& list, const std::string& value) {
    if (list.AddRow(value) != RowAddResult::kAdded)
        throw std::invalid_argument("仕上げの行として読み込めません");
}

int16_t LenI(const std::string& f) { return FieldInt16(f); }
// A field of a line, as its own text for the readings that take one.
int16_t LenI(std::string_view f) { return FieldInt16(std::string(f)); }
float SingleOf(std::string_view f) { return FieldSingle(std::string(f)); }

}  // namespace

namespace {

bool ReadLines(const std::string& path, ProjectFileText& file, std::string* error,
               ContentStamp* stamp = nullptr) {
    std::string& bytes = file.bytes;
    std::string why;
    if (!ReadFileAll(path, bytes, &why)) {
        if (error) *error = why;
        return false;
    }
    if (stamp) *stamp = ContentStampOf(bytes);
    // Every line the program writes ends with CR LF: a file that stops
    // inside a line was cut short.
    if (bytes.empty() || bytes.back() != '\n') {
        if (error) *error = "ファイルが途中で切れています。";
        return false;
    }
    if (bytes.find('\0') != std::string::npos) {
        if (error) *error = "テキストファイルではありません。";
        return false;
    }
    // Refused before anything is converted or split at its commas: a huge
    // line would cost memory and time far beyond the file's size.
    if (const size_t n = LongLineNumber(bytes)) {
        if (error) *error = LineTag(n) + "行が長すぎます。";
        return false;
    }
    // The closing lines of bytes below 0x80 (the member part, the most of a
    // file) are the same text in UTF-8: only the lines before are converted.
    // The lines of the bytes are split in the pass that finds where those
    // begin: after the line end that follows the last other byte.
    std::vector<std::string_view>& lines = file.lines;
    lines.clear();
    const size_t ascii = AsciiLinesAfter(bytes, AppendLineViewsHigh(bytes, lines));
    Conversion c = Cp932ToUtf8(std::string_view(bytes).substr(0, ascii));
    if (!c.ok) {
        if (error) *error = "文字コードがCP932ではありません。";
        return false;
    }
    // The closing lines are read where they lie, in the bytes: no copy; the
    // lines before them from the converted text.
    file.text = std::move(c.text);
    if (ascii > 0) {
        const char* const closing = bytes.data() + ascii;
        const auto tail = std::partition_point(
            lines.begin(), lines.end(), [&](std::string_view v) { return v.data() < closing; });
        std::vector<std::string_view> head;
        SplitLineViews(file.text, head);
        if (head.size() == static_cast<size_t>(tail - lines.begin())) {
            std::copy(head.begin(), head.end(), lines.begin());
        } else {
            lines.erase(lines.begin(), tail);
            lines.insert(lines.begin(), head.begin(), head.end());
        }
    }
    return true;
}

// One reading of a file: its lines, or why they cannot be had.
struct FileReading {
    std::shared_ptr<const ProjectFileText> file;
    std::string error;
    // The bytes the lines were read from.
    ContentStamp stamp;
};

FileReading Read(const std::string& path) {
    FileReading r;
    auto file = std::make_shared<ProjectFileText>();
    if (ReadLines(path, *file, &r.error, &r.stamp)) r.file = std::move(file);
    return r;
}

// The file of the whole-project open that is running: its readers take it
// from here instead of reading and converting it again.
struct OpeningFile {
    std::string path;
    std::optional<FileReading> reading;
    // Asked once the general part is read: whether to read on.
    std::function<bool()> generalRead;
    // The runs of member records its readers passed over (first line, end),
    // in the order found.
    std::vector<std::pair<size_t, size_t>> runs;
};
OpeningFile* gOpening = nullptr;
// What the whole-project open that is running puts back on failure: the
// members are taken over where the read resets them, not copied.
ProjectGlobals* gOpenBefore = nullptr;

class OpeningScope {
public:
    OpeningScope(const std::string& path, std::function<bool()> generalRead)
        : file_{path, std::nullopt, std::move(generalRead), {}} {
        gOpening = &file_;
    }
    ~OpeningScope() { gOpening = nullptr; }
    OpeningScope(const OpeningScope&) = delete;
    OpeningScope& operator=(const OpeningScope&) = delete;
    // The file as the open read it; none when it was not read whole.
    const ContentStamp* Stamp() const {
        return file_.reading && file_.reading->file ? &file_.reading->stamp : nullptr;
    }

private:
    OpeningFile file_;
};

}  // namespace

std::shared_ptr<const ProjectFileText> ProjectFileShared(const std::string& path,
                                                         std::string* error) {
    FileReading fresh;
    const FileReading* r = &fresh;
    if (gOpening && gOpening->path == path) {
        if (!gOpening->reading) gOpening->reading = Read(path);
        r = &*gOpening->reading;
    } else {
        fresh = Read(path);
    }
    if (!r->file && error) *error = r->error;
    return r->file;
}

size_t MemberRunEnd(const std::vector<std::string_view>& lines, size_t n, size_t eq) {
    if (!gOpening || !gOpening->reading || !gOpening->reading->file ||
        &gOpening->reading->file->lines != &lines)
        return MemberRecordRunEnd(lines, n, eq);
    auto& runs = gOpening->runs;
    const auto at = std::lower_bound(runs.begin(), runs.end(), std::pair<size_t, size_t>{n, 0});
    if (at != runs.end() && at->first == n) return at->second;
    const size_t end = MemberRecordRunEnd(lines, n, eq);
    runs.insert(at, {n, end});
    return end;
}

bool ProjectFileLines(const std::string& path, std::vector<std::string>& lines,
                      std::string* error) {
    const auto shared = ProjectFileShared(path, error);
    if (!shared) return false;
    lines.assign(shared->lines.begin(), shared->lines.end());
    return true;
}

bool VQdezeDado::StructPreRead(const std::string& fileName) {
    const auto shared = ProjectFileShared(fileName, &readError_);
    if (!shared) return false;
    const std::vector<std::string_view>& lines = shared->lines;
    // The line whose key is STRUCT: the word may occur earlier in a text.
    for (size_t n = 0; n < lines.size(); ++n) {
        const size_t eq = lines[n].find('=');
        if (eq == std::string::npos ||
            UpperText(TrimText(std::string(lines[n].substr(0, eq)))) != "STRUCT")
            continue;
        StructLine st;
        std::string why;
        if (!StructLineParse(TrimText(std::string(lines[n].substr(eq + 1))), st, &why)) {
            readError_ = LineTag(n + 1) + why;
            return false;
        }
        structLine_ = st;
        structLineNo_ = n + 1;
        gModel.StoreyCount = st.storeys;
        if (st.fields > 3) gModel.ModuleLength = st.module;
        gModel.MixStructureKind = st.fields > 2 ? st.mixStructure : int16_t{0};
        if (st.fields > 4) gModel.GroundLevel = st.groundHeight;
        gModel.TopStorey = st.storeys;
        gModel.FirstWoodStorey = gModel.MixStructureKind != 0 ? 2 : 1;
        SetAllClass();
        return true;
    }
    readError_ = "STRUCT の行がありません。";
    return false;
}

int16_t VQdezeDado::VqiRead(const std::string& fileName) {
    const auto shared = ProjectFileShared(fileName, &readError_);
    if (!shared) return 0;
    const std::vector<std::string_view>& lines = shared->lines;
    std::string firstKey;
    if (!lines.empty()) {
        const size_t eq = lines[0].find('=');
        firstKey = UpperText(
            TrimText(std::string(eq == std::string::npos ? lines[0] : lines[0].substr(0, eq))));
    }
    const FileKeyInfo* first = FileKeyAnyCase(firstKey);
    if (!first || first->key != K::kVqwood) {
        readError_ = "ｱﾌﾟﾘｹｰｼｮﾝのファイルではないか、破損しています。";
        return 0;
    }
    VQGene* g = gene_.get();
    generalSkipped_.clear();
    generalSkippedFile_ = fileName;
    OneLineKeys once;
    // The lines of the older forms of the lists, which a list of the newer
    // form in the same file overrides.
    std::vector<size_t> ewallLines, hardwareLines;
    std::string key;
    // The key in force, looked up once for the lines that continue it.
    const FileKeyInfo* taken = nullptr;
    std::string value;
    std::vector<std::string_view> f;
    for (size_t lineNo = 1; lineNo <= lines.size(); ++lineNo) {
        const std::string_view view = lines[lineNo - 1];
        const size_t eq = view.find('=');
        if (eq == std::string::npos) continue;
        // Member records are many and none of ours: passed over untouched.
        if (IsMemberRecordKey(view.substr(0, eq))) {
            key = "-F";
            taken = nullptr;
            lineNo = MemberRunEnd(lines, lineNo - 1, eq);  // its last line
            continue;
        }
        const std::string_view k = FieldSink::Trimmed(view.substr(0, eq));
        if (!k.empty()) {
            key.assign(k);
            for (char& c : key)
                if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
            taken = FileKeyAnyCase(key);
        }
        if (IsMemberRecordKey(key)) continue;
        const std::string_view v = FieldSink::Trimmed(view.substr(eq + 1));
        if (v.empty()) continue;
        value.assign(v);
        fields::Split(v, ',', f);
        try {
            // A field the data check holds as a number that is not one, a
            // value no field holds or a second line of a key of one: the
            // line is not read, by this reader nor by the calculation
            // sections' reader, which takes some of these keys too.
            if (taken && taken->part == FileKeyPart::kGeneral) {
                std::string why = FileFieldRefusal(*this, *taken, f);
                if (why.empty() && taken->key != K::kStruct) {
                    why = CountRefusal(*taken, f.size(), gModel.StoreyCount);
                    if (!why.empty()) countRefused_.emplace_back(lineNo, taken);
                }
                if (why.empty() && !k.empty() && taken->key != K::kStruct) why = once.Again(*taken);
                if (!why.empty()) throw std::invalid_argument(why);
            }
            switch (taken ? taken->key : FileKey::kNone) {
                case K::kTopPage: {
                    gModel.ProjectName = f[0];
                    if (f.size() > 1)
                        Platform::Settings().Save("Cover", "Title", std::string(f[1]));
                    g->TopPageReSet(value);
                    break;
                }
                case K::kDataVersion: {
                    ProjectFile().dataVersion = value;
                    ReadFileVersions().dataVersionText = value;
                    break;
                }
                case K::kColmVersion: {
                    ProjectFile().colmVersion = value;
                    break;
                }
                case K::kVersion: {
                    FileVersion(value);
                    ReadFileVersions().fileVersion = value;
                    break;
                }
                case K::kDatabase: {
                    ProjectDataBase(value);
                    break;
                }
                case K::kXyBase: {
                    // Axis numbers start at 0 or 1; a file without the line keeps
                    // the numbering in use.
                    gModel.XYBase = LenI(value) != 0 ? 1 : 0;
                    break;
                }
                case K::kStruct: {
                    // The line the pre-read took, and only that one: a second
                    // STRUCT line must not give the model another answer.
                    if (structLineNo_ == 0) {
                        std::string why;
                        if (!StructLineParse(value, structLine_, &why))
                            throw std::invalid_argument(why);
                        structLineNo_ = lineNo;
                    }
                    if (lineNo != structLineNo_)
                        throw std::invalid_argument("STRUCT の行が二つ以上あります。");
                    gModel.StoreyCount = structLine_.storeys;
                    if (structLine_.fields > 3) gModel.ModuleLength = structLine_.module;
                    gModel.TopStorey = gModel.StoreyCount;
                    g->StructureSet(structLine_);
                    break;
                }
                case K::kJyuntaika: {
                    g->Taika(LenI(f[0]));
                    break;
                }
                case K::kKokuji593: {
                    ProjectFile().kokuji593 = LenI(f[0]);
                    break;
                }
                case K::kHeight: {
                    std::vector<float> h;
                    for (const std::string_view x : f) h.push_back(SingleOf(x));  // all or none
                    for (size_t i = 0; i < h.size() && i < gModel.StoreyHeights.size(); ++i)
                        gModel.StoreyHeights[i] = h[i];
                    g->FlorHeightReSet(value);
                    if (f.size() != static_cast<size_t>(gModel.StoreyCount) + 1)
                        readWarnings_.push_back(LineTag(lineNo) + "HEIGHT の値の数が階数 " +
                                                std::to_string(gModel.StoreyCount) +
                                                " と合いません。");
                    break;
                }
                case K::kYane: {
                    const float slope = SingleOf(f[0]);
                    const int16_t kind = f.size() > 1 ? LenI(f[1]) : gModel.RoofKind;
                    const float height = f.size() > 2 ? SingleOf(f[2]) : gModel.RoofHeight;
                    gModel.RoofSlope = slope;
                    gModel.RoofKind = kind;
                    gModel.RoofHeight = height;
                    g->YaneHeiReSet(value);
                    break;
                }
                case K::kEZone: {
                    g->EZoneReSet(value);
                    break;
                }
                case K::kWZone: {
                    g->WZoneReSet(value);
                    break;
                }
                case K::kSZone: {
                    if (const std::string said = g->SZoneReSet(value); !said.empty())
                        readWarnings_.push_back(LineTag(lineNo) + "SZONE : " + said + "。");
                    break;
                }
                case K::kKisoDim: {
                    g->KisoSizeReSet(value, 1);
                    break;
                }
                case K::kKisoDimBeta: {
                    g->KisoSizeReSet(value, 2);
                    break;
                }
                case K::kKisoCalc: {
                    g->KisoCalcReSet(value);
                    break;
                }
                case K::kKiso: {
                    g->KisoReSet(value);
                    break;
                }
                case K::kKisoCs: {
                    g->KisoCSReSet(value);
                    break;
                }
                case K::kBarIndex: {
                    g->BaseBarRead(value);
                    break;
                }
                case K::kEwall: {
                    g->EwallAdd(value);
                    ewallLines.push_back(lineNo);
                    break;
                }
                case K::kCalcHeight: {
                    g->CalcHeiAdd(value);
                    break;
                }
                case K::kCalcEwall: {
                    g->CalcHensinReSet(value);
                    break;
                }
                case K::kCalcEwall1: {
                    g->CalcHensinReSet1(value);
                    hensinLineNo_ = lineNo;
                    break;
                }
                case K::kCalcKanamono: {
                    g->CalcKanamonoReSet(value);
                    break;
                }
                case K::kVtKanamono: {
                    if (shd_) shd_->KanamonoAdd(value, 0);
                    hardwareLines.push_back(lineNo);
                    break;
                }
                case K::kRank: {
                    if (f.size() == 4 && ejiku_) {
                        ejiku_->RankE1(LenI(f[0]));
                        ejiku_->RankE2(LenI(f[1]));
                        ejiku_->WindRank(LenI(f[2]));
                        ejiku_->SnowRank(LenI(f[3]));
                    }
                    break;
                }
                case K::kVtKanamonoComment: {
                    if (shd_) shd_->KanamonoComment(value);
                    if (ejiku_) ejiku_->KanamonoComment(value);
                    break;
                }
                case K::kBraceCount: {
                    if (ejiku_) ejiku_->BraceCountClear();
                    break;
                }
                case K::kHinBraceCount: {
                    if (ejiku_) ejiku_->HinBraceCountClear();
                    break;
                }
                case K::kSigutiCount: {
                    if (ejiku_) ejiku_->SigutiCountClear();
                    break;
                }
                case K::kBraceList: {
                    if (ejiku_) ejiku_->BraceListSet(0, value);
                    break;
                }
                case K::kHinBraceList: {
                    if (ejiku_) ejiku_->HinBraceList(0, value);
                    break;
                }
                case K::kSugutiList: {
                    if (ejiku_) ejiku_->SigutiListSet(0, value);
                    break;
                }
                case K::kQuaterEwCheck: {
                    if (ejiku_) ejiku_->QuaterCheck(CBool(value));
                    break;
                }
                case K::kCalcData:
                case K::kCalcData1:
                case K::kCalcDataGirdLoss:
                case K::kHinCalcData:
                case K::kHorizonCalc:
                case K::kKaberituCalc: {
                    CalcDataLineRead(key, value);
                    break;
                }
                case K::kHorizonCount: {
                    if (horizon_) horizon_->CountClear();
                    break;
                }
                case K::kHorizonList: {
                    if (horizon_) horizon_->SiyouListSet(0, value);
                    break;
                }
                case K::kFile: {
                    g->CalcFileReSet(value);
                    break;
                }
                case K::kRoof: {
                    FinishRowRead(g->FinishRoof(), value);
                    break;
                }
                case K::kFlor: {
                    FinishRowRead(g->FinishFlor(), value);
                    break;
                }
                case K::kBalc: {
                    FinishRowRead(g->FinishBalc(), value);
                    break;
                }
                case K::kWall: {
                    FinishRowRead(g->FinishWall(), value);
                    break;
                }
                case K::kInWall: {
                    FinishRowRead(g->FinishInWall(), value);
                    break;
                }
                case K::kCeiling: {
                    FinishRowRead(g->FinishCeiling(), value);
                    break;
                }
                case K::kRcSg: {
                    g->RCS_G().push_back(value);
                    break;
                }
                case K::kRcSc: {
                    g->RCS_C().push_back(value);
                    break;
                }
                case K::kWLoad: {
                    g->Load_W().push_back(value);
                    break;
                }
                case K::kPLoad: {
                    g->Load_P().push_back(value);
                    break;
                }
                case K::kNote: {
                    g->NoteAdd(value);
                    break;
                }
                case K::kCalcComment: {
                    g->CalcCommentAdd(MarkToBreaks(value));
                    break;
                }
                case K::kWoodBui: {
                    g->WoodBuiAdd(value);
                    break;
                }
                case K::kDodai: {
                    g->DodaiSet(value);
                    break;
                }
                case K::kEZoneSpecial: {
                    if (const std::string said = g->EZoneSpecialReSet(value); !said.empty())
                        readWarnings_.push_back(LineTag(lineNo) + "EZONESPECIAL : " + said + "。");
                    break;
                }
                case K::kEWeight: {
                    Platform::Settings().Save("Weight", "ﾌｧｲﾙﾃﾞｰﾀ", value);
                    if (f.size() > 0) g->WeightYuka(LenI(f[0]));
                    if (f.size() > 1) g->WeightBalc(LenI(f[1]));
                    if (f.size() > 2) g->WeightYane(LenI(f[2]));
                    if (f.size() > 3) g->WeightWall(LenI(f[3]));
                    if (f.size() > 4) g->WeightBWall(LenI(f[4]));
                    if (f.size() > 5) g->WeightInWall(LenI(f[5]));
                    if (f.size() > 6) g->WeightEV(LenI(f[6]));
                    if (f.size() > 7) g->WeightEWallNo(LenI(f[7]));
                    break;
                }
                case K::kZaiFinish: {
                    g->ZaiFinish(LenI(value));
                    break;
                }
                case K::kEasyZh: {
                    EasyMode = LenI(value);
                    break;
                }
                case K::kProjectTei: {
                    g->Project_Tei(LenI(value));
                    break;
                }
                case K::kDesigner: {
                    g->Designer(MarkToBreaks(value));
                    break;
                }
                case K::kOffice: {
                    g->Office(MarkToBreaks(value));
                    break;
                }
                case K::kHouseAddress: {
                    g->HouseAddress(MarkToBreaks(value));
                    break;
                }
                case K::kSnowComment:
                case K::kKisoComment:
                case K::kDoatuComment:
                case K::kSuiatuComment:
                case K::kEtcComment: {
                    g->KeyComment(key, MarkToBreaks(value));
                    break;
                }
                case K::kJikuData: {
                    g->JikuData(MarkToBreaks(value));
                    break;
                }
                case K::kRogo: {
                    g->Rogo(MarkToBreaks(value));
                    break;
                }
                case K::kMix2F: {
                    g->Mix2Flor(LenI(value));
                    break;
                }
                case K::kMitukeXBmp: {
                    Xbitmap(value);
                    break;
                }
                case K::kMitukeYBmp: {
                    Ybitmap(value);
                    break;
                }
                case K::kRei46Out: {
                    g->Rei46Out(LenI(value));
                    break;
                }
                case K::kSkipFlor: {
                    gModel.ZoningSetting = LenI(value);
                    break;
                }
                case K::kZoningDim: {
                    gModel.ZoneRecordCount = LenI(value);
                    break;
                }
                case K::kRoomName: {
                    g->RoomNameReSet(value);
                    break;
                }
                case K::kZaiSujikaiHoukou: {
                    CalcCondition_V(5, LenI(value));
                    break;
                }
                case K::kMitukeCalc: {
                    if (rei46_) rei46_->MitukeCalcFlag(LenI(value));
                    break;
                }
                default:
                    break;
            }
        } catch (const std::exception& e) {
            // A bad line stops only its own handler; the open says which,
            // and no other reader takes it either.
            readWarnings_.push_back(LineTag(lineNo) + key + " : " + e.what());
            generalSkipped_.push_back(lineNo);
        }
    }
    // The storey count is the STRUCT line's (checked against the
    // application type by the open), not the count of HEIGHT values.
    g->KaisuuAfterRead(gModel.StoreyCount);
    // Lists of the older format, and the joint list from its current file
    // when the project brought none.
    if (ejiku_) {
        // A list of the newer form holds whole: the older rows beside it
        // are named, not read over it.
        const auto older = [&](const std::vector<size_t>& at, const char* key, const char* newer) {
            for (const size_t n : at) {
                readWarnings_.push_back(LineTag(n) + key + " : " + newer +
                                        " があるため、古い形の行は読み込みませんでした");
                generalSkipped_.push_back(n);
            }
        };
        if (ejiku_->BraceCount() > 0 && g->EwallCount() > 0) {
            older(ewallLines, "EWALL", "BRACELIST");
            g->EwallReSet({});
        }
        if (ejiku_->SigutiCount() > 0) older(hardwareLines, "VTKANAMONO", "SUGUTILIST");
        std::sort(generalSkipped_.begin(), generalSkipped_.end());
        ejiku_->VqiEWallSet(g);
        if (ejiku_->VqiSigutiSet() == 0 && ejiku_->SigutiCount() == 0) ejiku_->SigutiListRead("");
    }
    FileSet(fileName);
    return -1;
}

void VQdezeDado::RequiredSwitchesRaise() {
    // A file without the line takes the edition's own default.
    if (!SeismicHensinRaise() || hensinLineNo_ == 0) return;
    // Named as a value the reader did not keep is, with the reason.
    readWarnings_.push_back(LineTag(hensinLineNo_) +
                            "CALCEWALL1 の 1 番目の値 0 は取り込めず、地震力時の偏芯を考慮 は必須"
                            "のため 1 としました");
}

int16_t VQdezeDado::VqiStart(const std::string& fileName, const std::string& memberFile) {
    readError_.clear();
    readWarnings_.clear();
    readMoveText_.clear();
    readCloseText_.clear();
    readMoved_ = {};
    structLineNo_ = 0;
    countRefused_.clear();
    hensinLineNo_ = 0;
    try {
        if (!StructPreRead(fileName)) {
            FileInit();
            return 0;
        }
        if (gOpenBefore && gOpening && gOpening->path == fileName) gOpenBefore->MembersTake();
        ModelInit(-1);
        // What the member part carries for the bearing-wall analysis starts
        // afresh, as with a new project (ModelInit resets the axis origin).
        ReadFileVersions() = {};
        if (!VqiRead(fileName)) {
            FileInit();
            return 0;
        }
        if (gird_) gird_->CountClear();
        // The open that is running may end the read once it knows the
        // general part (the document then stays as it is).
        if (gOpening && gOpening->path == fileName && gOpening->generalRead &&
            !gOpening->generalRead())
            return 0;
        if (memberFile.empty()) {
            RequiredSwitchesRaise();
            return -1;
        }
        if (!CalcSectionRead(memberFile)) {
            FileInit();
            return 0;
        }
        readWarnings_.insert(readWarnings_.end(), sectionWarnings_.begin(), sectionWarnings_.end());
        // Once the option of the seismic check is read too.
        RequiredSwitchesRaise();
        // A value a reader did not keep is named with its line, as a
        // skipped line is: the project holds another one now.
        if (fileName == memberFile)
            if (const auto shared = ProjectFileShared(memberFile, nullptr)) {
                std::vector<size_t> named;
                for (const std::string& w : readWarnings_)
                    if (const size_t at = w.find(" 行目"); at != std::string::npos && at > 0)
                        named.push_back(static_cast<size_t>(std::atoll(w.c_str())));
                const std::vector<std::string> kept =
                    FileFieldKeptNotes(*this, shared->lines, named);
                readWarnings_.insert(readWarnings_.end(), kept.begin(), kept.end());
            }
        FileFieldHeldInstead(*this, countRefused_, readWarnings_);
        MemberReadReport members;
        // The open that is running has the file's bytes already.
        const bool shared = gOpening && gOpening->path == memberFile && gOpening->reading &&
                            gOpening->reading->file;
        const int32_t read = shared ? std::max(MemberPartReadText(gOpening->reading->file->bytes,
                                                                  &members, ejiku_.get()),
                                               int32_t{0})
                                    : MemberFileOpen("R", memberFile, &members, ejiku_.get());
        readWarnings_.insert(readWarnings_.end(), members.skipped.begin(), members.skipped.end());
        readMoveText_ = MemberMoveText(members, PlacedRecordsNames(*this, false));
        readMoved_ = members.moved;
        // The records that name a member by its number keep naming it once
        // the open has closed the gaps among the numbers.
        // A record written for a member whose number a later line took is
        // not bound to the member that took it.
        if (read > 0 && (!members.closed.empty() || !members.replaced.empty())) {
            const auto renumber = [&](int16_t k, int16_t level, int32_t no) {
                return MemberNumberAfterClose(members.closed, k, level, no);
            };
            const auto replaced = [&](int16_t k, int16_t level, int32_t no, float x1, float y1,
                                      float x2, float y2) {
                return MemberReplacedAt(members, k, level, no, x1, y1, x2, y2);
            };
            std::vector<std::string> gone;
            if (gird_) gone = gird_->NumbersFollow(renumber, replaced);
            if (colm_)
                for (std::string& g : colm_->NGNumbersFollow(renumber, replaced))
                    gone.push_back(std::move(g));
            gone.insert(gone.end(), members.gone.begin(), members.gone.end());
            readCloseText_ = MemberCloseText(
                members.closed, "梁・柱の個別検討データ、耐風梁データと屋根面の棟番号");
            // A record of a member the open could not read would name another.
            if (!gone.empty()) {
                readCloseText_ +=
                    "読み込めなかった部材のデータのため、次は読み込みませんでした。\r\n";
                for (const std::string& g : gone) readCloseText_ += g + "\r\n";
            }
        }
        // The listed columns take their positions in the plan once the open
        // has moved the records that name a place along with the plan
        // (ProjectReadIn): bound to its column here, a record would move twice.
        if (read > 0) return -1;
        readError_ = members.error;
        FileInit();
        return 0;
    } catch (const std::exception& e) {
        readError_ = e.what();
        FileInit();
        return 0;
    }
}

namespace {

// What an open left out (a note on the file as a whole, and the lines it
// skipped), shown once: with the collector of a running command among its
// warnings, else in the answer window. A file of thousands of bad lines
// shows the first ones and how many more.
void ReadWarningsShow(const std::string& path, const std::string& note,
                      const std::vector<std::string>& warnings) {
    if (note.empty() && warnings.empty()) return;
    constexpr size_t kShown = 100;
    std::string text;
    if (!note.empty()) text += path + "\r\n" + note + "\r\n";
    if (!warnings.empty()) {
        if (!text.empty()) text += "\r\n";
        text += path + " の次の行は読み込めませんでした。\r\n";
    }
    for (size_t i = 0; i < warnings.size() && i < kShown; ++i) text += warnings[i] + "\r\n";
    if (warnings.size() > kShown)
        text += "ほか " + std::to_string(warnings.size() - kShown) + " 行\r\n";
    if (ErrCollector())
        ErrNgMsg(home::kRun, text);
    else
        Answers().AnswerSet(kReadTitle, text, nullptr, 0);
}

}  // namespace

int16_t ProjectOpenFile(const std::string& path, int16_t readAs) {
    // Everything the read may change, to put back on failure (the new
    // document clears the open project's wind switches and force sums).
    ProjectGlobals before = ProjectGlobals::CopyBesideMembers();
    ProjectGlobals* const outer = gOpenBefore;
    gOpenBefore = &before;
    int16_t read = 0;
    try {
        read = ProjectReadIn(path, readAs);
    } catch (...) {
        gOpenBefore = outer;
        before.PutBackMoving();
        throw;
    }
    gOpenBefore = outer;
    if (read != -1) before.PutBackMoving();
    return read;
}

int16_t ProjectReadIn(const std::string& path, int16_t readAs) {
    const bool exists = VQmyLib::ExistFile(path, false);
    const int16_t tag = FileAppTag(path);  // tells of a missing file itself
    if (!exists) return 0;
    auto refuse = [&](const std::string& why) {
        MsgBox(path + "\r\nﾃﾞｰﾀの読み込みに失敗しました。\r\n" + why, kCritical, kReadTitle);
        return int16_t{0};
    };
    const int16_t fileType = AppTypeOfTag(tag);
    if (fileType < 1 || fileType > 4)
        return refuse("ｱﾌﾟﾘｹｰｼｮﾝのファイルではないか、破損しています。");
    // A type chosen already (a new project of a given type) stays.
    const int16_t type = readAs >= 1 && readAs <= 4 ? readAs : fileType;
    // The storey count the application can take is known once the general
    // part is read: the member part is read on in the same pass.
    bool storeysRefused = false;
    const auto storeysTaken = [&] {
        if (type == 4 || gModel.StoreyCount <= 2) return true;
        storeysRefused = true;
        return false;
    };
    // One reading of the file serves every reader of this open.
    OpeningScope opening(path, storeysTaken);
    CurrentAppType = type;
    auto doc = std::make_unique<VQdezeDado>();
    int16_t result = 0;
    std::string why, note;
    try {
        result = doc->VqiStart(path, IsProjectFileName(path) ? path : "");
        if (storeysRefused) {
            if (type == 2)
                MsgBox("3階建ての物件は、" + AppTagList[static_cast<size_t>(type)] +
                           " では処理できません",
                       kCritical, "ｱﾌﾟﾘｹｰｼｮﾝの選択");
            else
                MsgBox(std::to_string(gModel.StoreyCount) + " 階建ての建物は、" +
                           AppTagList[static_cast<size_t>(type)] +
                           "では処理できません。\r\nVQWOODで実行ください。",
                       kCritical, "ｱﾌﾟﾘｹｰｼｮﾝの選択");
            return 0;
        }
        // The file holds the spacings of the axes; the model holds positions.
        // Module axes a view had appended beyond 2000 m are left out.
        if (result != 0 && JikuModuleSet(0, &why, &note) == 0) result = 0;
        // A project that opens can be saved: the save's own check of the
        // axes it would write.
        if (result != 0 && IsProjectFileName(path)) {
            why = MemberAxesSaveCheck();
            if (!why.empty()) result = 0;
        }
        // The records that name a place follow a plan the read moved; then
        // the listed columns take their columns' places, once.
        if (result != 0) {
            PlacedRecordsMove(*doc, doc->ReadMoved());
            if (doc->VQColm() && (type == 4 || type == 2)) doc->VQColm()->NGdataColmPosCheck();
        }
    } catch (const std::exception&) {
        result = 0;
    }
    if (result == 0) {
        if (why.empty()) why = doc->ReadError();
        return refuse(why.empty() ? "ファイルの内容が不適当です。" : why);
    }
    if (doc->VIVozorud()) ProjectListCheck(*doc->VIVozorud());
    doc->Modify(0);
    // A plan the open moved into the store's range is no longer the file's.
    const std::string moved = doc->ReadMoveText();
    gModel.DataChangedState = moved.empty() ? 0 : 2;
    const std::vector<std::string> warnings = doc->ReadWarnings();
    const std::string closeText = doc->ReadCloseText();
    DocumentSet(std::move(doc));
    // What this window read: a save asks before it overwrites what another
    // writer put there since.
    if (const ContentStamp* stamp = opening.Stamp()) FileStampKeep(path, *stamp);
    if (!closeText.empty()) note += (note.empty() ? "" : "\r\n") + closeText;
    ReadWarningsShow(path, note, warnings);
    if (!moved.empty()) MsgBox(path + "\r\n" + moved, kInformation, kReadTitle);
    return -1;
}

}  // namespace zel
