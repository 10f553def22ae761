#include "document/design_value_check.h"

#include <algorithm>
#include <cmath>

#include "common/apptype.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/undo_list.h"
#include "common/vqerror.h"
#include "document/vqdezedado.h"
#include "members/vqcolm.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "project/design_rules.h"
#include "project/gene_lists.h"
#include "project/project_file.h"
#include "project/vqgene.h"

namespace zel {

namespace {

constexpr const char* kCrLf = "\r\n";

bool MemberEdition() {
    const int16_t app = CurrentAppType == 5 ? int16_t{4} : CurrentAppType;
    return app == kAppQWood || app == kAppVqwood;
}

// The finish lists hold the weights (not the members themselves).
bool FinishListsUsed(const VQGene& g) { return MemberEdition() || g.ZaiFinish() == 0; }

DesignSwitches SwitchesOf(const VQGene& g) {
    return {g.SnowZone() == 1, g.SnowCheck() == 1, g.NanjyakuJiban() == 1};
}

// Adds the finding of a stored value its rule refuses.
void Held(std::vector<std::string>& out, const DesignRule& r, float stored, int16_t storey = 0) {
    const double v = DesignValueOf(stored);
    if (!r.Accepts(v)) out.push_back(r.Finding(v, storey));
}

float ModuleInForce() {
    const float m = gModel.ModuleLength;
    return m > 10 ? m / 1000.0f : m;
}

void HeightFindings(std::vector<std::string>& out) {
    const int16_t storeys = gModel.StoreyCount;
    if (storeys <= 0) return;
    const size_t before = out.size();
    Held(out, DesignRuleOf(DesignItem::kSillHeight), gModel.StoreyHeights[0]);
    const DesignRule storey = DesignRuleOf(DesignItem::kStoreyHeight);
    for (int16_t k = 1; k <= storeys && k <= 3; ++k)
        Held(out, storey, gModel.StoreyHeights[static_cast<size_t>(k)], k);
    // The eaves are worked out from every height: a sill top of 0 leaves
    // them unknown.
    if (out.size() == before && gModel.StoreyHeights[0] == 0.0f)
        out.push_back("軒高を算定できません (土台天端高さ が 0 です)");
}

void ColumnLengthFindings(VQdezeDado& doc, std::vector<std::string>& out) {
    const VQColm* colm = doc.VQColm();
    if (!colm || !MemberEdition()) return;
    const DesignRule height = DesignRuleOf(DesignItem::kStoreyHeight);
    const DesignRule length = DesignRuleOf(DesignItem::kColumnLength);
    for (int16_t k = std::max<int16_t>(gModel.FirstWoodStorey, 1);
         k <= gModel.StoreyCount && k <= 3; ++k) {
        const float h = gModel.StoreyHeights[static_cast<size_t>(k)];
        if (!height.Accepts(DesignValueOf(h))) continue;  // told as the height
        const double l = RoundHalfEven(static_cast<double>(h) - colm->GirdHei(k), 3);
        if (!length.Accepts(l)) out.push_back(length.Finding(l, k));
    }
}

const char* FieldName(int16_t kind, int field) {
    if (field == 2) return "床用重量";
    if (field == 3) return kind == 7 || kind == 8 ? "重量" : "架構用重量";
    return kind == 7 ? "剛性EI" : "地震用重量";
}

std::string ListName(int16_t kind) { return FinishKindText(kind) + (kind <= 6 ? "仕上げ" : ""); }

// The column of a row of FinishRowsOf holding a field of the dialog.
size_t ColumnOf(int16_t kind, int field) {
    return kind <= 3 ? static_cast<size_t>(field) : static_cast<size_t>(field - 1);
}

// The members naming rows of a finish or load list by their first value.
struct ListUse {
    int16_t list;
    std::vector<int> plain, polys;
};

const std::vector<ListUse>& ListUses() {
    static const std::vector<ListUse> uses = {
        {1, {kind::kRoof, kind::kEyane}, {kind::kYane3, kind::kEyane3}},
        {2, {kind::kFlor, kind::kEyuka}, {kind::kYuka3, kind::kEyuka3}},
        {3, {kind::kBalc, kind::kEbalc}, {kind::kBalc3, kind::kEbalc3}},
        {4, {kind::kWall, kind::kBwall, kind::kTumakabe}, {}},
        {5, {kind::kInwall}, {}},
        {9, {kind::kWload}, {}},
        {10, {kind::kPload}, {}},
    };
    return uses;
}

// Rows 1..count of the list named by a member (index 0 unused).
std::vector<bool> RowsUsed(const ListUse& u, size_t count) {
    std::vector<bool> used(count + 1, false);
    auto mark = [&](float v) {
        if (v >= 1 && v <= static_cast<float>(count) && v == std::floor(v))
            used[static_cast<size_t>(v)] = true;
    };
    for (int level = 0; level <= 4; ++level) {
        for (int k : u.plain)
            EachUsedMember(k, level, [&](int32_t, const MemberRec& m) { mark(m.p1); });
        for (int k : u.polys)
            EachUsedPoly(k, level, [&](int32_t, const PolyRec& p) { mark(p.p1); });
    }
    return used;
}

// Each row in use of each list: f(list, row fields).
template <typename F>
void EachRowInUse(VQGene& g, F f) {
    for (const ListUse& u : ListUses()) {
        const std::vector<std::vector<std::string>> rows = FinishRowsOf(g, u.list).rows;
        const std::vector<bool> used = RowsUsed(u, rows.size());
        for (size_t i = 0; i < rows.size(); ++i)
            if (used[i + 1] && rows[i].size() > 1) f(u.list, rows[i]);
    }
}

// A weight of a row in use that its dialog refuses.
void FinishFindings(VQGene& g, std::vector<std::string>& out) {
    if (!FinishListsUsed(g)) return;
    EachRowInUse(g, [&](int16_t list, const std::vector<std::string>& row) {
        for (int field = 2; field <= 4; ++field) {
            const size_t c = ColumnOf(list, field);
            if (!FinishFieldOpen(list, field) || c >= row.size()) continue;
            DesignRule named = FinishWeightRule(list);
            named.name = ListName(list) + " " + TrimText(row[1]) + " の" + FieldName(list, field);
            const double v = Val(TrimText(row[c]));
            if (!named.Accepts(v)) out.push_back(named.Finding(v));
        }
    });
}

bool RoofRowUsed(const std::vector<bool>& used, int16_t n) {
    return n >= 1 && static_cast<size_t>(n) < used.size() && used[static_cast<size_t>(n)];
}

}  // namespace

std::vector<std::string> DesignValueFindings(VQdezeDado& doc) {
    std::vector<std::string> out;
    VQGene* g = doc.Gene();
    if (!g) return out;
    const DesignSwitches s = SwitchesOf(*g);
    Held(out, DesignRuleOf(DesignItem::kStandardCo), g->StanderdCo());
    if (s.softGround)
        Held(out, DesignRuleOf(DesignItem::kSoftGroundFactor, s), g->EJibanWarimasi());
    Held(out, DesignRuleOf(DesignItem::kWindWallQuantity), g->StanderdWindLn());
    Held(out, DesignRuleOf(DesignItem::kRoughness), static_cast<float>(g->WZoneSodoKubun()));
    Held(out, DesignRuleOf(DesignItem::kWindSpeed), g->WZoneVoValue());
    Held(out, DesignRuleOf(DesignItem::kSnowDepth), g->SnowHeight());
    Held(out, DesignRuleOf(DesignItem::kSnowUnitWeight, s), g->SnowUnitWeight());
    Held(out, DesignRuleOf(DesignItem::kSnowLongShare, s), g->SnowLpercent());
    Held(out, DesignRuleOf(DesignItem::kSnowShortShare, s), g->SnowSpercent());
    Held(out, DesignRuleOf(DesignItem::kSnowRoofFactor), g->SnowRoofFactor());
    if (s.snowInWeight)
        Held(out, DesignRuleOf(DesignItem::kSnowLoad), g->SnowHeight() * g->SnowUnitWeight());
    Held(out, DesignRuleOf(DesignItem::kModule), ModuleInForce());
    HeightFindings(out);
    Held(out, DesignRuleOf(DesignItem::kRoofPitch), g->Yanekoubai());
    if (MemberEdition() && g->MixStructure() == 0) {
        if (g->KisoHensinCheck() == 1)
            Held(out, DesignRuleOf(DesignItem::kEccentricFooting), g->KisoHensinValue());
        if (g->KisoBousitu() == 1)
            Held(out, DesignRuleOf(DesignItem::kSlabWeight), g->KisoBousituWeight());
    }
    // 0: the standard limit of 0.3.
    if (g->NejireValue() != 0)
        Held(out, DesignRuleOf(DesignItem::kEccentricityLimit), g->NejireValue());
    // The factors of the standard hardware method only.
    if (doc.CalcCondition_Kanamono() == 0) {
        Held(out, DesignRuleOf(DesignItem::kBeta1), g->beta1());
        Held(out, DesignRuleOf(DesignItem::kBeta2), g->beta2());
        Held(out, DesignRuleOf(DesignItem::kBeta3), g->beta3());
    }
    ColumnLengthFindings(doc, out);
    FinishFindings(*g, out);
    return out;
}

std::string DesignValueCheckText(VQdezeDado& doc) {
    std::string text;
    for (const std::string& f : DesignValueFindings(doc)) text += "★" + f + kCrLf;
    return text;
}

std::vector<std::string> DesignValueNotices(VQdezeDado& doc, bool roofOnly) {
    std::vector<std::string> out;
    VQGene* g = doc.Gene();
    if (!g || !FinishListsUsed(*g)) return out;
    const VQRoof& roofs = g->FinishRoof();
    const std::vector<bool> roofsUsed =
        RowsUsed(ListUses().front(), static_cast<size_t>(std::max<int16_t>(roofs.Count(), 0)));
    const int16_t kind = g->YaneKind() == 2 ? int16_t{2} : int16_t{1};
    const char* names[] = {"", "軽い屋根", "重い屋根"};
    for (int16_t n = 1; n <= roofs.Count(); ++n) {
        const int16_t finish = roofs.FinishKind(n);
        if ((finish != 1 && finish != 2) || finish == kind || !RoofRowUsed(roofsUsed, n)) continue;
        out.push_back("屋根仕上げ " + roofs.Name(n) + " は" + names[finish] + "ですが、壁量は" +
                      names[kind] +
                      "で計算しています。一般事項設定の「規模 構造」で確認してください。");
    }
    // The lists whose dialog takes a weight of 0: a row in use that weighs
    // nothing brings nothing into the weights.
    EachRowInUse(*g, [&](int16_t list, const std::vector<std::string>& row) {
        if (!FinishWeightRule(list).Accepts(0) || (roofOnly && list != 1)) return;
        for (int field = 2; field <= 4; ++field) {
            const size_t c = ColumnOf(list, field);
            if (FinishFieldOpen(list, field) && c < row.size() && Val(TrimText(row[c])) != 0)
                return;
        }
        out.push_back(
            ListName(list) + " " + TrimText(row[1]) +
            " は重量が 0 のまま使われています。一般事項設定の「仕上げ・荷重」で確認してください。");
    });
    return out;
}

void DesignValueNoticesTell(VQdezeDado& doc) {
    // No chapter checks these: they stand where the report shows the value
    // they are about, the roof kind with the wall quantities, a weight with
    // the finishes and the load table.
    for (const std::string& n : DesignValueNotices(doc)) {
        if (n.find("ですが、壁量は") != std::string::npos) {
            const FindingChapter where{report_chapter::kRei46Walls,
                                       report_chapter::kBuildingOutline};
            ErrNgMsg(n);
        } else {
            const FindingChapter where{report_chapter::kBuildingOutline,
                                       report_chapter::kAssumedLoads};
            ErrNgMsg(n);
        }
    }
}

}  // namespace zel
