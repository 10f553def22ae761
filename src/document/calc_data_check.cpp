/*
 * Gathers what is missing or inconsistent in the open project into one text, and runs the
 * horizontal calculation as a fixed chain of steps. CalcDataCheck fills the load contexts from the
 * document, leaves at once on a refused design value or a stopped printer check, then appends
 * findings branch by branch, chosen by mode and application type. Its result is 1 when the text is
 * still empty at the end. The three species functions compare stored species indexes with the
 * count in the material database and serve the branch for types 2 and 4. RunCalcSteps takes its
 * steps in order and hands back the first failing code.
 */
#include "document/calc_data_check.h"

#include "common/apptype.h"
#include "common/jobmsg.h"
#include "common/mended_finding.h"
#include "document/design_value_check.h"
#include "document/load_context.h"
#include "document/vqdezedado.h"
#include "foundation/vqkiso.h"
#include "horizontal/mituke_model.h"
#include "horizontal/vqearthp.h"
#include "horizontal/vqwind.h"
#include "horizontal/wind_force.h"
#include "horizontal/wind_input_check.h"
#include "loads/beam_checks.h"
#include "loads/calc_checks.h"
#include "loads/input_checks.h"
#include "loads/wall_checks.h"
#include "materials/vq_wood.h"
#include "materials/vqdatabase.h"
#include "members/vqbeam.h"
#include "members/vqcolm.h"
#include "members/vqmoya.h"
#include "members/vqneda.h"
#include "members/vqtaruki.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "model/zoning.h"
#include "platform/platform.h"
#include "print/mvqprint.h"
#include "project/vqgene.h"
#include "walls/vqejiku.h"
#include "walls/vqejuryo.h"
#include "walls/vqrei46.h"
#include "walls/wall_mends.h"

namespace zel {

namespace {

const char* kCrLf = "\r\n";

// 0 stands for a missing database as well as an empty one. The species checks rely on that: with 0
// species a positive index counts as unregistered.
int16_t SpeciesCount() {
    VQdatabase* db = MaterialDatabase();
    return db ? db->Wood().WoodCount() : int16_t{0};
}

// Type 5 is checked as type 4, so it passes through the branch for types 2 and 4. RunCalcSteps
// does not use this mapping and passes CurrentAppType on as it is.
int16_t AppKind() { return CurrentAppType == 5 ? int16_t{4} : CurrentAppType; }
bool Zoned() { return gModel.ZoningSetting != 0; }

// The line end is added even to an empty line, which would make the text count as a finding, so
// callers test their text for empty first.
void Line(std::string& text, const std::string& line) { text += line + kCrLf; }

void WindDataLinesOnly(VQdezeDado& doc, std::string& text);

// The wind data of each zone, or of the building; a missing one is followed
// by where they are made, once.
void WindDataLines(VQdezeDado& doc, std::string& text) {
    // Collected apart from the text so that the search below sees these lines alone and not
    // findings added earlier.
    std::string lines;
    WindDataLinesOnly(doc, lines);
    text += lines;
    // The search is for the wording itself, so the sentence here and those in WindDataLinesOnly
    // must stay the same. A zone that lacks just its areas gives no match and no extra line.
    if (lines.find("風圧力算定ﾃﾞｰﾀが設定されていない") != std::string::npos)
        Line(text, kWindDataMend);
}

void WindDataLinesOnly(VQdezeDado& doc, std::string& text) {
    if (Zoned()) {
        // The loop runs one past ZoneCount: with a ZoneCount of 2, zones 1, 2 and 3 are looked at.
        for (int16_t z = 1; z <= gModel.ZoneCount + 1; ++z) {
            const std::string head = "ゾーニングNo" + std::to_string(z);
            if (ZoneWindLineCount(z) < 1) Line(text, head + "の風圧力算定ﾃﾞｰﾀが設定されていない");
            if (GetZoneMitukeSikiX(z).empty())
                Line(text, head + "のX方向見付面積が設定されていない");
            if (GetZoneMitukeSikiY(z).empty())
                Line(text, head + "のY方向見付面積が設定されていない");
        }
        // A zoned building is judged by its zones alone; the building's own wind data is not
        // consulted.
        return;
    }
    const VQWind* wind = doc.Wind();
    if (!wind || wind->WindDataCount() == 0) {
        Line(text, "風圧力算定ﾃﾞｰﾀが設定されていない");
        return;
    }
    // Without a Rei46 object there is nothing to report here. A reported area text is followed by
    // the wind data sentence, which also makes WindDataLines add its closing line.
    const std::string areas = doc.Rei46() ? doc.Rei46()->DataCheck() : std::string();
    if (!areas.empty()) Line(text, areas + kCrLf + "風圧力算定ﾃﾞｰﾀが設定されていない");
}

// The rows of the general items are numbered from 1.
bool PartHasRow(const VQGene& g, int16_t part) {
    for (int16_t i = 1; i <= g.WoodBuiCount(); ++i)
        if (g.WoodBuiBuiNo(i) == part) return true;
    return false;
}

}  // namespace

// Tests the upper bound of each column's species index: with 10 species, one column holding 11
// turns the result to 0. Without a document or column object the count itself comes back, so
// nothing is reported.
int16_t ColmWoodNoValid() {
    const int16_t s = SpeciesCount();
    VQdezeDado* doc = Document();
    if (s == 0 || !doc || !doc->VQColm()) return s;
    const zel::VQColm& c = *doc->VQColm();
    bool ok = true;
    // Storeys below the first wooden one are left out.
    for (int16_t k = gModel.FirstWoodStorey; k <= gModel.StoreyCount; ++k)
        EachUsedMember(kind::kColm, k, [&](int32_t n, const MemberRec&) {
            if (c.ColmData(k, 5, n) > s) ok = false;
        });
    return ok ? s : int16_t{0};
}

// Stricter than ColmWoodNoValid: it starts at storey 1, refuses an index below 1 too, and gives 0
// when the document or column object is missing.
int16_t ColmKaiWoodValid() {
    const int16_t s = SpeciesCount();
    VQdezeDado* doc = Document();
    if (s == 0 || !doc || !doc->VQColm()) return 0;
    for (int16_t k = 1; k <= gModel.StoreyCount; ++k) {
        const int16_t m = doc->VQColm()->ColmKaiMaterial(k);
        if (m < 1 || m > s) return 0;
    }
    return 1;
}

// The sill's species is the one of its name when a name is set, else the girder species of the
// first wooden storey. With a sill of 3, rows 3 and 3 give 0, while a row of 5 gives 1. No rows
// give 0.
int16_t DodaiWoodCheck() {
    VQdezeDado* doc = Document();
    VQdatabase* db = MaterialDatabase();
    if (!doc || !doc->VQColm()) return 0;
    const int16_t s = SpeciesCount();
    const std::string name = doc->VQColm()->DodaiMaterial();
    const int16_t sill = !name.empty() ? (db ? db->Wood().NameIndex(name) : int16_t{0})
                                       : doc->VQColm()->GirdKaiMaterial(gModel.FirstWoodStorey);
    for (int16_t r = 1; r <= doc->DodaiAddCount(); ++r) {
        // The second test is needed because a row can equal the sill while both lie beyond the
        // database.
        const int16_t j = doc->DodaiAddDataJyusyuIndex(r);
        if (j != sill || j > s) return 1;
    }
    return 0;
}

// The modes are told apart by comparison: above 0 takes 1 and 2, while the tests for 1 and -1 pick
// out single commands. Without a document there is nothing to check, and the result is 1.
int16_t CalcDataCheck(std::string& text, int16_t m) {
    text.clear();
    VQdezeDado* doc = Document();
    if (!doc) return 1;
    // Checks further down, such as CantiGirdCheck, are given no document, so the contexts are
    // filled from this one first.
    LoadContextsFromDocument(*doc);
    // A value no dialog would take: nothing else is worth checking on it.
    text = DesignValueCheckText(*doc);
    if (!text.empty()) return 0;
    const int16_t s = SpeciesCount();
    if (CheckPrinter("") != 0) return 0;
    const int16_t app = AppKind();
    const bool types24 = app == 2 || app == 4;
    // Easy mode leaves out the wind block, the branch for the other types and the seismic weights;
    // the member checks of types 2 and 4 still run.
    const bool easy = EasyMode != 0;
    VQGene* g = doc->Gene();
    VQRei46* rei = doc->Rei46();
    const int16_t mitukeCalc = doc->MitukeCalcFlag();

    // Wind data.
    int16_t windFlag = 0;
    if ((m == 1 || m == -1) && !easy) {
        if (types24 || Zoned() || mitukeCalc == 0) {
            WindStartKaiSet();
            WindDataLines(*doc, text);
        }
        // WindInputCheck answers through windFlag, and its text counts when the flag is not 0. The
        // flag stays 0 when this block is skipped, which also switches off the figure check below.
        const std::string wind = WindInputCheck(windFlag);
        if (windFlag != 0) text += wind;
    }
    // The elevation figures of the projected areas.
    if ((m == 1 || m == -1) && rei && rei->MitukeZuFlag() != 0 && windFlag != 0) {
        MitukeModelMake();
        // One figure without the other is reported for each type. Having neither is reported too,
        // except for types 2 and 4.
        const bool x = !doc->Xbitmap().empty(), y = !doc->Ybitmap().empty();
        if (x != y)
            Line(text, "見付図のXおよびYの両方のﾋﾞｯﾄﾏｯﾌﾟを設定ください");
        else if (!x && !types24)
            text += "ﾋﾞｯﾄﾏｯﾌﾟを設定ください";
    }

    if (types24) {
        if (m > 0) {
            if (GirdWoodNoValid() == 0) Line(text, "梁の樹種がﾃﾞｰﾀﾍﾞｰｽに登録されていない。");
            if (ColmWoodNoValid() == 0) Line(text, "柱の樹種がﾃﾞｰﾀﾍﾞｰｽに登録されていない。");
            if (DodaiWoodCheck() == 1)
                Line(text,
                     "柱の土台 と 土台算定の土台 "
                     "の樹種が異なるかまたは樹種がﾃﾞｰﾀﾍﾞｰｽに登録されていな"
                     "い。");
            const char* const names[] = {"根太", "垂木", "母屋"};
            // Names, members and FojyoCalc share the index i, and the part number is 4 + i: joists
            // 4, rafters 5, purlins 6. A member whose FojyoCalc is not 0 is left out of the
            // calculation and so not checked.
            const SecondaryMemberData* members[] = {doc->Neda(), doc->Taruki(), doc->VQMoya()};
            for (int16_t i = 0; i < 3; ++i) {
                if (doc->FojyoCalc(i) != 0 || !members[i]) continue;
                const auto part = static_cast<int16_t>(4 + i);
                // An index above the species count is unregistered. An index of 0 is accepted when
                // the general items have a row for the part.
                const int16_t most = members[i]->UseMaterialMaxIndex();
                if (most > s)
                    Line(text, std::string(names[i]) + "の樹種がﾃﾞｰﾀﾍﾞｰｽに登録されていない。");
                else if (most == 0 && g && !PartHasRow(*g, part))
                    Line(text,
                         std::string(names[i]) + "の樹種が一般事項の使用材料に登録されていない。");
            }
        }
        if (m == 1) {
            VQBeam* beams = doc->VQGird();
            if (beams && beams->Count() != 0) {
                // The text is emptied between the two checks so that the first one's findings are
                // not added twice.
                std::string t;
                beams->OptionGirdCheck(t, true);
                if (!t.empty()) Line(text, t);
                t.clear();
                beams->OptionWindBeamCheck(t, true);
                if (!t.empty()) Line(text, t);
            } else {
                // Where the registration is done, for a user who has not met it.
                Line(text, "梁の個別算定指定がありません。");
                Line(text, "  (計算 → 部材計算 → 梁 → 個別検討に登録 で指定してください)");
            }
            // The foundation is checked when the building is not of mixed structure.
            if (gModel.MixStructureKind == 0) {
                VQKiso* kiso = doc->Kiso();
                if (!kiso || kiso->GetKisoGene() == 0) {
                    // Name what is missing where the settings say it.
                    const std::string missing = kiso ? kiso->MaterialsMissing() : std::string();
                    Line(text, missing.empty() ? "基礎の計算ﾃﾞｰﾀがないか 不正です。" : missing);
                } else {
                    // Kinds 1 and 3 are tested for a length and kind 2 for an area. The check of
                    // the registered ranges below runs whatever the kind.
                    const int16_t kind = kiso->KisoSyubetu();
                    // The length is computed and kept when its formula is empty.
                    if (kind == 1 || kind == 3) kiso->FLengthStr();
                    if ((kind == 1 || kind == 3) && kiso->Flength() == 0.0f)
                        Line(text, "基礎延長が０か 不正です。");
                    if (kind == 2 && kiso->FbetaA() == 0.0f)
                        Line(text, "ﾍﾞﾀ基礎面積が０か 不正です。");
                    std::string lost;
                    kiso->OptionCalcCheck(lost, 1);
                    if (!lost.empty())
                        text += std::string(
                                    "引き抜きまたはフーチング巾の追加検討の指定区間に梁がない。") +
                                kCrLf + "以下は登録時の指定区間" + kCrLf + lost + kCrLf;
                }
            }
        }
        if (m > 0) {
            const std::string t = GirdWoodNoCheck();
            if (!t.empty()) Line(text, t);
        }
        // These two run in each mode. Their text is appended as it comes, so an empty result adds
        // nothing.
        text += CantiGirdCheck();
        text += EwallGirdEffectCheck();
        if (m == 1 && g && g->GirdFileExist() == 0)
            text += std::string("梁許容荷重表ファイルが見付かりません。") + kCrLf +
                    g->GirdFileFullName() + kCrLf;
    } else if (!easy) {
        // The roof lies on the level above the top storey: level 3 in a two-storey building.
        // Seismic roofs may be stored as members or as polygons, so both stores are searched.
        const auto roof = static_cast<int16_t>(gModel.StoreyCount + 1);
        bool seismicRoof = false;
        EachUsedMember(kind::kEyane, roof, [&](int32_t, const MemberRec&) { seismicRoof = true; });
        EachUsedPoly(kind::kEyane3, roof, [&](int32_t, const PolyRec&) { seismicRoof = true; });
        if (!seismicRoof) {
            // With two storeys or more the missing roof is reported when a balcony on that level
            // has p3 above 0; a one-storey building is reported without this condition.
            if (gModel.StoreyCount > 1) {
                bool balcony = false;
                EachUsedMember(kind::kEbalc, roof, [&](int32_t, const MemberRec& b) {
                    balcony = balcony || b.p3 > 0.0f;
                });
                EachUsedPoly(kind::kEbalc3, roof,
                             [&](int32_t, const PolyRec& b) { balcony = balcony || b.p3 > 0.0f; });
                if (balcony)
                    Line(text, "最上階に地震屋根ﾃﾞｰﾀが設定されていない(ﾊﾞﾙｺﾆｰのみなし地震床)");
            } else {
                Line(text, "最上階に地震屋根ﾃﾞｰﾀが設定されていない");
            }
        }
        // Mode 1 has already listed these lines in the wind block above.
        if (m != 1 && (Zoned() || mitukeCalc == 0)) WindDataLines(*doc, text);
        if (Zoned()) {
            auto rigidity = [](int16_t level) {
                bool any = false;
                EachUsedMember(kind::kYukaGousei, level,
                               [&](int32_t, const MemberRec&) { any = true; });
                EachUsedPoly(kind::kGousei3, level, [&](int32_t, const PolyRec&) { any = true; });
                return any;
            };
            // Level 2 needs floor rigidity in any zoned building, level 3 when there is more than
            // one storey.
            if (!rigidity(2) || (gModel.StoreyCount > 1 && !rigidity(3)))
                Line(text, "床剛性ﾃﾞｰﾀが必要です");
            const std::string input = CalcInputCheck(1, 0);
            if (!input.empty()) Line(text, input);
        }
    }

    if (!easy) {
        // Missing weight data is reported first; the floor cover is examined when that data is
        // complete.
        VQEjuryo* ej = Document() ? Document()->Ejuryo() : nullptr;
        const std::string weights = ej ? ej->DataCheck() : std::string();
        if (!weights.empty()) {
            text += std::string("地震力用重量算定には、") + kCrLf + weights + kCrLf;
        } else {
            const std::string found = FloorCoverCheck();
            const std::string cover =
                found.empty() ? found : Mended(found, mend::UpperCover(types24));
            if (!cover.empty()) {
                // For types 2 and 4 the user decides: Yes accepts the cover as it is and the check
                // can still pass, No adds the finding. For the other types it is added without
                // asking.
                bool add = !types24;
                if (types24)
                    add = MsgBox(cover + kCrLf + kCrLf +
                                     "地震力用重量算定関連のﾃﾞｰﾀはこれでいいでしょうか？" + kCrLf,
                                 kYesNo + kInformation) == kResNo;
                if (add) Line(text, cover);
            }
        }
    }
    return text.empty() ? 1 : 0;
}

// A missing weight object counts as a failure with code 1, while missing wind, wall or earth
// objects skip their step.
int16_t RunCalcSteps(VQdezeDado& document) {
    VQdezeDado* doc = &document;
    auto show = [](const char* t) { JobMsgShow(t, "", ""); };

    show("壁線の計算中...");
    MitukeModelMake();

    show("地震力用重量の計算中...");
    const int16_t weights = doc->Ejuryo() ? doc->Ejuryo()->Calc(0) : int16_t{1};
    if (weights != 0) return weights;

    show("風圧力の計算中...");
    const int16_t windType = doc->Wind() ? doc->Wind()->CalcType() : int16_t{-1};
    // The calculation type picks the method. An empty result of the first or a positive code of
    // the second is turned into -1; any other type, as when there is no wind object, runs neither.
    if (windType == 0) {
        if (WindForceCalc(CurrentAppType).empty()) return -1;
    } else if (windType == 1) {
        if (doc->Wind()->WindCalc() > 0) return -1;
    }

    show("壁線の計算中...");
    if (VQEJiku* walls = doc->VIVozorud()) {
        // A negative result alone stops the run here; a positive one lets it go on, unlike the
        // weight and earth steps, where anything but 0 stops.
        const int16_t r = walls->Calc(CurrentAppType, 0, 1);
        if (r < 0) return r;
    }

    show("地震力の計算中...");
    if (VQEarthP* earthP = doc->EarthP()) {
        earthP->start();
        const int16_t earth = earthP->Calc(CurrentAppType, 1);
        if (earth != 0) return earth;
    }
    return 0;
}

}  // namespace zel
