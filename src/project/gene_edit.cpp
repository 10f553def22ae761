/*
 * Carries values between plain tab structures and the project's data, with the checks and messages
 * that go with them. The commit functions write to the gene and, where other parts keep their own
 * copy, also to gModel or ProjectFile(). Those returning a number give 1 when the tab is accepted
 * and 0 after a message, and whatever was written before a refusal stays written. Further
 * functions convert between list positions and stored values, derive default weights from the
 * finish lists, and store the room names and the mixed structure.
 */
#include "project/gene_edit.h"

#include <algorithm>
#include <limits>

#include "common/numrules.h"
#include "materials/finish_lists.h"
#include "materials/vqdatabase.h"
#include "materials/vqezone.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "project/design_rules.h"
#include "project/project_data.h"
#include "project/project_file.h"
#include "project/vqgene.h"

namespace zel {

namespace {

constexpr const char* kCrLf = "\r\n";
// The position is the tab number used by GeneTabName.
constexpr std::array<const char*, 8> kTabNames = {"一般事項", "規模構造", "建設地", "仕上げ",
                                                  "設計方針", "使用材料", "基礎",   "計算仮定"};
// Has to be a valid position in the wind speed list, since GeneVoOfEntry falls back on it without
// a further test.
constexpr int kVoDefaultEntry = 2;  // "34"

// Heights are compared at three decimals, so that float noise such as 9.000001 does not count as
// more than 9.
float Round3(float v) { return RoundHalfEvenF(v, 3); }

// Limits instead of wrapping: 40000 becomes 32767, where a bare cast would turn negative.
int16_t Clamp16(int32_t v) {
    return static_cast<int16_t>(std::clamp<int32_t>(v, std::numeric_limits<int16_t>::min(),
                                                    std::numeric_limits<int16_t>::max()));
}

}  // namespace

std::string GeneTabName(int tab) {
    if (tab < 0 || tab >= static_cast<int>(kTabNames.size())) return "";
    return kTabNames[static_cast<size_t>(tab)];
}

std::string GeneTabRefusal(int tab) { return GeneTabName(tab) + "の設定でエラー"; }

// ---- tab 0 ----

int16_t GeneCoverCommit(VQGene& g, const GeneCoverTab& t, int16_t openType) {
    // An empty name is refused only for open type -1, and before anything is written.
    if (openType == -1 && t.project.empty()) {
        MsgBox("建築物の名称を入力してください。");
        return 0;
    }
    g.Project(t.project);
    gModel.ProjectName = t.project;
    // The title is stored before it is tested; on refusal the memo and the designer text keep
    // their former values.
    g.TopPageTitle(t.title);
    if (t.title.empty()) {
        MsgBox("タイトルを入力してください。");
        return 0;
    }
    g.TopPageMemo(BreaksToMark(t.memo));
    g.TopPageDesigner(BreaksToMark(t.designer));
    return 1;
}

// ---- tab 1 ----

int16_t GeneScaleCommit(VQGene& g, const GeneScaleTab& t, int16_t openType, float nokiAsLoaded) {
    g.HouseUse(t.use);
    // A negative index means that no storey count is chosen. Index 0 stands for one storey, hence
    // the + 1 below.
    if (t.storeyIndex < 0) {
        MsgBox("階数を入力してください。");
        return 0;
    }
    const auto storeys = static_cast<int16_t>(t.storeyIndex + 1);
    g.Kaisuu(storeys);
    if (t.mixKind == 0) ProjectFile().windLowestStorey = 1;  // MixWind1F
    g.Module(t.module);
    g.GLHeight(t.gl);
    gModel.GroundLevel = t.gl;
    int32_t walls = 0;
    // A count below zero is taken as none, so it cannot cancel the walls of another storey.
    for (int level = 1; level <= gModel.StoreyCount; ++level)
        walls += std::max<int32_t>(0, MemberCount(kind::kWall, level));
    // There is one height more than storeys, up to the four the array holds: two storeys write
    // entries 0, 1 and 2. Higher entries are left alone here.
    for (int16_t i = 0; i <= storeys && i < 4; ++i) {
        g.FLHeight(i, t.hei[static_cast<size_t>(i)]);
        gModel.StoreyHeights[static_cast<size_t>(i)] = t.hei[static_cast<size_t>(i)];
    }
    g.Yanekoubai(t.pitch);
    g.YaneKind(t.lightRoof ? 1 : 2);
    g.YaneHeight(t.roofHeight);
    g.Taika(t.taika ? 1 : 0);
    // The worked-out heights follow the heights just taken, whether or not
    // each field's own check ran: a save writes both.
    g.CalcNokiH();
    // The message matters only once walls exist. It compares the eaves height just worked out with
    // the one at loading, so CalcNokiH has to run first.
    if (openType == -1 && walls > 0) {
        if (Round3(g.NokiHei()) != Round3(nokiAsLoaded))
            MsgBox(std::string("階高などが変更されました。") + kCrLf +
                   "壁高や見付面積などﾃﾞｰﾀを修正ください。");
    }
    return 1;
}

// Works on the gene itself: the heights are stored before CalcNokiH, which takes no arguments, and
// they stay stored when the check refuses. The shown flags tell the caller which results are
// valid.
GeneHeightResult GeneHeightCheck(VQGene& g, int16_t storeys, const std::array<float, 4>& hei,
                                 float gl, bool taika) {
    GeneHeightResult r;
    // Clears the storeys above the count: going from three to two storeys leaves entry 3 at 0 and
    // not at its old height.
    gModel.StoreyHeights.fill(0);
    for (int16_t i = 0; i <= storeys && i < 4; ++i) {
        gModel.StoreyHeights[static_cast<size_t>(i)] = hei[static_cast<size_t>(i)];
        g.FLHeight(i, hei[static_cast<size_t>(i)]);
    }
    gModel.GroundLevel = gl;
    g.GLHeight(gl);
    g.Kaisuu(storeys);
    // A positive answer means that the heights could not be worked out, so neither result is
    // marked as shown.
    if (g.CalcNokiH() > 0) {
        r.refused = 1;
        return r;
    }
    r.nokiShown = true;
    r.noki = g.NokiHei();
    r.maxHei = g.MaxHei();
    // Exactly 13.0 passes. On refusal the eaves height is still marked as shown, but the maximum
    // height is not.
    if (Round3(r.maxHei) > 13.0f) {
        MsgBox("最高高さが 13.0m を超えます。");
        r.refused = 1;
        return r;
    }
    r.maxShown = true;
    // This only warns; the result is not marked as refused.
    if (!taika && Round3(r.noki) > 9.0f)
        MsgBox(std::string("軒高さが9mを超えています") + kCrLf + "準耐火建築物の必要があります");
    return r;
}

// Values above 10 are taken to be in thousandths: 910 shows as 0.91, while 1.0 is shown unchanged.
float GeneModuleShown(float stored) { return stored > 10 ? stored / 1000 : stored; }

// ---- tab 2 ----

std::vector<GeneZoneEntry> GeneZoneTable(VQdatabase* db) {
    std::vector<GeneZoneEntry> zones;
    if (db) {
        const VQEZone& z = db->EZone();
        // The database counts zones from 1 and the table from 0, so zone 1 becomes entry 0.
        for (int16_t i = 1; i <= z.EZoneCount(); ++i)
            zones.push_back({z.EZoneName(i), z.EZoneValue(i)});
    }
    if (zones.empty()) MsgBox("地震地域ﾃﾞｰﾀがありません。ﾃﾞｰﾀﾍﾞｰｽをﾁｪｯｸください。");
    return zones;
}

int16_t GeneSiteCommit(ProjectData& doc, const GeneSiteTab& t,
                       const std::vector<GeneZoneEntry>& zones) {
    // The gene is used without a test, so the caller must pass a document that has one.
    VQGene& g = *doc.Gene();
    g.StanderdCo(t.co);
    // No choice counts as the first zone. The gene stores the position plus one, and the roughness
    // class below follows the same rule.
    const int i = t.zoneIndex < 0 ? 0 : t.zoneIndex;
    g.EZoneIndex(static_cast<int16_t>(i + 1));
    g.EZoneName(t.zoneText);
    // The special zone keeps the factor its own dialog set.
    if (i != 4 && i < static_cast<int>(zones.size()))
        g.EZoneValue(zones[static_cast<size_t>(i)].factor);
    const int j = t.roughIndex < 0 ? 0 : t.roughIndex;
    g.WZoneSodoKubun(static_cast<int16_t>(j + 1));
    g.WZoneName(t.roughText);
    g.StanderdWindLn(t.wo);
    // Stores the speed itself and not the list position; GeneVoEntry finds the position again.
    g.WZoneVoValue(GeneVoOfEntry(t.voIndex));
    doc.Snow35S(t.snowInDesign ? 1 : 0);
    g.SnowZone(t.heavySnow ? 1 : 0);
    g.SnowCheck(t.snowInWeight ? 1 : 0);
    g.SnowHeight(t.snowH);
    g.SnowUnitWeight(t.snowW);
    g.SnowLpercent(t.snowL);
    g.SnowSpercent(t.snowS);
    g.SnowRoofFactor(t.snowRoof);
    g.NanjyakuJiban(t.soft ? 1 : 0);
    // The soft ground flag is held both in the gene and in the project file, and both have to
    // change together.
    ProjectFile().nanjyakuJiban = t.soft ? 1 : 0;
    // Ground that is not soft gets the factor 1, whatever the field holds.
    g.EJibanWarimasi(t.soft ? t.softFactor : 1.0f);
    g.JibanName(t.groundName);
    g.HouseAddress(t.address);
    return 1;
}

// Returns 0 when all is accepted, 1 for the snow load and 2 for the long or short share; the load
// is tested first. Each test runs only when its own switch is on, so values not in use cannot hold
// the user back.
int GeneSiteLeaveCheck(const GeneSiteTab& t) {
    const DesignSwitches s{t.heavySnow, t.snowInWeight, false};
    // The rule applies to the load, which is depth times unit weight, and not to either field
    // alone.
    if (t.snowInWeight && !DesignRuleOf(DesignItem::kSnowLoad, s).Accepts(t.snowH * t.snowW))
        return 1;
    if (t.heavySnow && (!DesignRuleOf(DesignItem::kSnowLongShare, s).Accepts(t.snowL) ||
                        !DesignRuleOf(DesignItem::kSnowShortShare, s).Accepts(t.snowS)))
        return 2;
    return 0;
}

int GeneVoEntry(float vo) {
    const std::vector<double> list = DesignRuleOf(DesignItem::kWindSpeed).list;
    // A speed between two entries shows the lower one, as the list did.
    for (size_t i = list.size(); i-- > 0;)
        if (vo >= list[i] && vo <= list.back()) return static_cast<int>(i);
    return kVoDefaultEntry;
}

float GeneVoOfEntry(int index) {
    const std::vector<double> list = DesignRuleOf(DesignItem::kWindSpeed).list;
    // A position outside the list, including -1 for no choice, gives the default speed.
    if (index < 0 || static_cast<size_t>(index) >= list.size()) index = kVoDefaultEntry;
    return static_cast<float>(list[static_cast<size_t>(index)]);
}

// ---- tab 7 ----

void GeneHensinCommit(ProjectData& doc, const std::array<bool, 4>& boxes) {
    for (int16_t i = 0; i < 4; ++i)
        doc.CalcCondition_Hensin(i, boxes[static_cast<size_t>(i)] ? 1 : 0);
}

// ---- exit ----

void GeneEndWeights(VQGene& g, const VQLL& ll) {
    // Each weight comes from the first finish of its list, as its own load plus the live load
    // share from ll. An empty list leaves the stored weight alone. The sum may exceed 16 bits and
    // is therefore limited.
    if (g.FinishRoof().Count() > 0)
        g.WeightYane(Clamp16(g.FinishRoof().JisinLoad(1) + ll.LLJisin(g.FinishRoof().LiveLoad(1))));
    if (g.FinishFlor().Count() > 0)
        g.WeightYuka(Clamp16(g.FinishFlor().JisinLoad(1) + ll.LLJisin(g.FinishFlor().LiveLoad(1))));
    // Walls carry no live load, so no sum has to be limited; one finish supplies both wall
    // weights.
    if (g.FinishWall().Count() > 0) {
        g.WeightWall(g.FinishWall().JisinLoad(1));
        g.WeightBWall(g.FinishWall().JisinLoad(1));
    }
    if (g.FinishBalc().Count() > 0)
        g.WeightBalc(Clamp16(g.FinishBalc().JisinLoad(1) + ll.LLJisin(g.FinishBalc().LiveLoad(1))));
    if (g.FinishInWall().Count() > 0) g.WeightInWall(g.FinishInWall().JisinLoad(1));
}

// Copies the values as they stand. The eaves and maximum heights are not worked out again here, so
// CalcNokiH must have run after the last change of a height.
GeneValues GeneValuesOf(VQGene& g) {
    GeneValues v;
    v.project = g.Project();
    v.kaisuu = g.Kaisuu();
    v.mixStructure = g.MixStructure();
    v.module = g.Module();
    v.flHeight = g.FLHeights();
    v.yaneHeight = g.YaneHeight();
    v.earthHei = g.EarthHei();
    v.woodStructHei = g.WoodStructHei();
    v.startKai = g.StartKai();
    v.glHeight = g.GLHeight();
    v.nokiHei = g.NokiHei();
    v.maxHei = g.MaxHei();
    v.yanekoubai = g.Yanekoubai();
    v.yaneKind = g.YaneKind();
    return v;
}

// ---- room names and mixed structure ----

std::vector<std::string> RoomNamesOf(const VQGene& g) {
    std::vector<std::string> names;
    // An empty text means no names at all, so it is not handed to SplitFields.
    if (g.RoomNameList().empty()) return names;
    return SplitFields(g.RoomNameList());
}

// Joins the names into one comma-separated text, which RoomNamesOf splits again. A comma in any
// name refuses the whole list before anything is written. An empty list returns true and leaves
// the stored names as they are.
bool RoomListStore(VQGene& g, const std::vector<std::string>& names) {
    if (names.empty()) return true;
    std::string joined;
    for (const std::string& n : names) {
        // A comma would split the name in two at the next load.
        if (n.find(',') != std::string::npos) return false;
        if (!joined.empty()) joined += ",";
        joined += n;
    }
    g.RoomNameReSet(joined);
    g.Modify(-1);
    return true;
}

void MixStructStore(VQGene& g, int kouzouOption, int floorOption, bool kokuji593) {
    // Stores the option index plus one, or 0 for no choice; the dialog subtracts one again when it
    // loads.
    g.MixStructure(kouzouOption == 0 ? 1 : kouzouOption == 1 ? 2 : 0);
    g.Mix2Flor(floorOption == 0 ? 0 : 1);
    ProjectFile().kokuji593 = kokuji593 ? 1 : 0;
}

}  // namespace zel
