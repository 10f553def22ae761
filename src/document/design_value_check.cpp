#include "document/design_value_check.h"

#include <algorithm>
#include <cmath>

#include "common/apptype.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/undo_list.h"
#include "common/vqerror.h"
#include "document/vqdezedado.h"
#include "foundation/vqkiso.h"
#include "materials/vq_wood.h"
#include "materials/vqdatabase.h"
#include "materials/vqezone.h"
#include "members/secondary_member.h"
#include "members/vqcolm.h"
#include "members/vqmoya.h"
#include "members/vqneda.h"
#include "members/vqtaruki.h"
#include "model/model_store.h"
#include "model/screen_terms.h"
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
    Held(out, DesignRuleOf(DesignItem::kSillHeight), gModel.StoreyHeights[0]);
    const DesignRule storey = DesignRuleOf(DesignItem::kStoreyHeight);
    for (int16_t k = 1; k <= storeys && k <= 3; ++k)
        Held(out, storey, gModel.StoreyHeights[static_cast<size_t>(k)], k);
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

// The zone as the program's zone list holds it, and its factor Z.
void ZoneFindings(VQGene& g, std::vector<std::string>& out) {
    const VQEZone zones;
    // 0: never chosen, which the general items show as the first zone.
    const DesignRule zone = RowRule("地震地域", 0, zones.EZoneCount());
    if (!zone.Accepts(g.EZoneIndex())) {
        out.push_back(zone.Finding(g.EZoneIndex()));
        return;
    }
    Held(out, ZoneFactorRule(std::max<int16_t>(g.EZoneIndex(), 1)), g.EZoneValue());
}

DesignRule Named(DesignRule r, const std::string& name) {
    r.name = name;
    return r;
}

// A stored single as its text reads (3e9f as 3000000000, not 2999999744).
double Shown(float v) { return std::isfinite(v) ? DesignValueOf(v) : static_cast<double>(v); }

// The joist, rafter and purlin cases: each number a case takes, by the
// case's name.
struct CaseField {
    int at;  // 1-based field of the case record
    DesignItem item;
    const char* name;
};

void CaseFindings(const char* member, const SecondaryMemberData* m,
                  std::initializer_list<CaseField> fields, int speciesAt,
                  std::vector<std::string>& out) {
    if (!m) return;
    // A row beyond the database: told by the data check's species look-up.
    const DesignRule species = RowRule("樹種番号", 1, 32767);
    for (const std::string& record : m->AddDataList()) {
        const CaseFields f(record);
        const std::string pre = std::string(member) + " [ " + f.Text(1) + " ] の";
        for (const CaseField& c : fields) {
            const std::string text = TrimText(f.Text(c.at));
            if (text.empty()) continue;
            const double v = Val(text);
            const DesignRule r = Named(DesignRuleOf(c.item), pre + c.name);
            if (!r.Accepts(v)) out.push_back(r.Finding(v));
        }
        const double s = Val(TrimText(f.Text(speciesAt)));
        if (!species.Accepts(s)) out.push_back(Named(species, pre + "樹種番号").Finding(s));
    }
}

void SecondaryFindings(VQdezeDado& doc, std::vector<std::string>& out) {
    using I = DesignItem;
    CaseFindings("根太", doc.Neda(),
                 {{2, I::kCaseSpan, "スパン"},
                  {3, I::kCasePitch, "根太間隔"},
                  {4, I::kCaseLoad, "荷重"},
                  {5, I::kSectionSize, "巾 B"},
                  {6, I::kSectionSize, "せい D"}},
                 7, out);
    CaseFindings("垂木", doc.Taruki(),
                 {{2, I::kCaseSpan, "スパン"},
                  {3, I::kCasePitch, "垂木間隔"},
                  {4, I::kCaseLoad, "荷重"},
                  {5, I::kCaseWind, "風圧力"},
                  {6, I::kSectionSize, "巾 B"},
                  {7, I::kSectionSize, "せい D"},
                  {10, I::kCaseSnow, "積雪の単位重量"},
                  {11, I::kCaseSnow, "積雪量"},
                  {12, I::kCaseSlope, "勾配"},
                  {15, I::kWindFactor, "風力係数"},
                  {16, I::kWindFactor, "風力係数"}},
                 8, out);
    CaseFindings("母屋", doc.VQMoya(),
                 {{2, I::kCaseSpan, "スパン"},
                  {3, I::kCasePitch, "負担巾"},
                  {4, I::kCaseLoad, "荷重"},
                  {5, I::kCaseWind, "風圧力"},
                  {6, I::kSectionSize, "巾 B"},
                  {7, I::kSectionSize, "せい D"},
                  {11, I::kCaseSnow, "積雪の単位重量"},
                  {12, I::kCaseSnow, "積雪量"},
                  {13, I::kCaseSnow, "高さ"},
                  {15, I::kWindFactor, "風力係数"},
                  {16, I::kWindFactor, "風力係数"}},
                 8, out);
}

// The foundation's kind, soil, factor, sizes and materials.
void FoundationFindings(VQGene& g, std::vector<std::string>& out) {
    VQdatabase* db = MaterialDatabase();
    if (!db) return;
    auto row = [&](const char* name, int16_t value, int16_t count) {
        // 0: not chosen, told by the foundation's own check; a database
        // without the list is told there too.
        const DesignRule r = RowRule(name, 0, count > 0 ? count : 32767);
        if (!r.Accepts(value)) out.push_back(r.Finding(value));
    };
    row("基礎種別", g.KisoNameIndex(), db->KisoNameCount());
    row("許容地耐力度", g.KisoFIndex(), db->KisoFCount());
    row("ｺﾝｸﾘｰﾄ F28", g.ConcreteIndex(), db->ConcreteCount());
    row("鉄筋の種類", g.SteelBarIndex(), db->BarCount());
    Held(out, DesignRuleOf(DesignItem::kFoundationFactor), g.KisoFFactor());
    // The strip footing's sizes (a mat slab takes its own).
    if (g.KisoNameIndex() != 1 && g.KisoNameIndex() != 3) return;
    Held(out, FoundationSizeRule(FoundationSize::kWidth), g.BaseWidth());
    Held(out, FoundationSizeRule(FoundationSize::kBaseDepth), g.BaseDepth());
    Held(out, FoundationSizeRule(FoundationSize::kWallWidth), g.BaseT());
    Held(out, FoundationSizeRule(FoundationSize::kCover), g.BaseF());
    Held(out, FoundationSizeRule(FoundationSize::kWallHeight), g.BaseH());
}

std::string MemberPre(int16_t level, const char* label, int32_t n) {
    return LevelLabel(level, label) + std::to_string(n) + " の";
}

// The beams' species and section, as the input panel sets them.
void BeamFindings(std::vector<std::string>& out) {
    const DesignRule size = DesignRuleOf(DesignItem::kSectionSize);
    // 0: not set, and a row beyond the database: told by the beams' own
    // checks, which look the species up.
    const DesignRule species = RowRule("樹種番号", 0, 32767);
    for (int16_t l = 1; l <= gModel.StoreyCount + 1 && l <= 4; ++l) {
        const bool ground = l == 1;
        const bool rc = gModel.MixStructureKind != 0 && l < 3;
        EachUsedMember(kind::kGird, l, [&](int32_t n, const MemberRec& m) {
            const std::string pre = MemberPre(l, "階 梁:No.", n);
            if (ground) {
                // A ground beam: its width and depth.
                if (!size.Accepts(m.p1))
                    out.push_back(Named(size, pre + "巾").Finding(Shown(m.p1)));
                if (!size.Accepts(m.p2))
                    out.push_back(Named(size, pre + "せい").Finding(Shown(m.p2)));
                return;
            }
            if (!rc && !species.Accepts(m.p1))
                out.push_back(Named(species, pre + "樹種番号").Finding(Shown(m.p1)));
            if (!size.Accepts(m.p2)) out.push_back(Named(size, pre + "巾").Finding(Shown(m.p2)));
            if (!size.Accepts(m.p3)) out.push_back(Named(size, pre + "せい").Finding(Shown(m.p3)));
        });
        if (ground) continue;
        EachUsedMember(kind::kCgrd, l, [&](int32_t n, const MemberRec& m) {
            if (rc) return;  // EI and weight, not a section
            const std::string pre = MemberPre(l, "階 片持梁:No.", n);
            if (!species.Accepts(m.p1))
                out.push_back(Named(species, pre + "樹種番号").Finding(Shown(m.p1)));
            if (!size.Accepts(m.p2)) out.push_back(Named(size, pre + "巾").Finding(Shown(m.p2)));
            if (!size.Accepts(m.p3)) out.push_back(Named(size, pre + "せい").Finding(Shown(m.p3)));
        });
    }
}

// The ridges a roof plane lists: a count of at most 21, each a ridge of
// the ridge store.
void RoofPlaneFindings(std::vector<std::string>& out) {
    const PolyArray& planes = gMembers.polys[kind::kYanemem];
    const int32_t ridges = gMembers.plain[kind::kMune].Capacity();
    const DesignRule count = RowRule("棟の数", 0, 21);
    const DesignRule slot = RowRule("棟番号", 1, std::max(ridges, 1));
    for (int16_t l = 2; l <= gModel.StoreyCount + 1; ++l) {
        if (!planes.HasLevel(l)) continue;
        const PolyRec* r = planes.LevelData(l);
        for (int32_t i = 0; i < planes.Capacity(); ++i) {
            const PolyRec& p = r[i];
            if (p.x[0] == 0.0f) break;
            if (IsDeletedSlot(p.x[0])) continue;  // deleted (its first ridge is the mark)
            const std::string pre = MemberPre(l, "階 屋根面:No.", i + 1);
            if (!count.Accepts(p.p1)) {
                out.push_back(Named(count, pre + "棟の数").Finding(Shown(p.p1)));
                continue;
            }
            const int n = static_cast<int>(p.p1);
            for (int k = 1; k <= n; ++k) {
                const float e = k <= 7    ? p.x[static_cast<size_t>(k - 1)]
                                : k <= 14 ? p.y[static_cast<size_t>(k - 8)]
                                          : p.z[static_cast<size_t>(k - 15)];
                if (!slot.Accepts(e)) {
                    out.push_back(Named(slot, pre + "棟番号").Finding(Shown(e)));
                    break;
                }
            }
        }
    }
}

// The load areas name a row of their list: roof and floor areas from 1 to
// one beyond the list (the store-room row), every other member not below 0
// (0: not set, told by the input checks).
void LoadRowFindings(VQGene& g, std::vector<std::string>& out) {
    struct Area {
        int kind;
        bool poly;
        const char* label;
        int16_t count;
    };
    const int16_t roofs = g.FinishRoof().Count(), floors = g.FinishFlor().Count();
    const Area areas[] = {{kind::kRoof, false, "階 屋根荷重:No.", roofs},
                          {kind::kYane3, true, "階 多角形屋根荷重:No.", roofs},
                          {kind::kFlor, false, "階 床荷重:No.", floors},
                          {kind::kYuka3, true, "階 多角形床荷重:No.", floors}};
    for (const Area& a : areas) {
        const DesignRule r = RowRule("仕様番号", 1, a.count + 1);
        for (int16_t l = 1; l <= gModel.StoreyCount + 1; ++l) {
            auto held = [&](int32_t n, float p1) {
                if (!r.Accepts(RoundHalfEven(p1)))
                    out.push_back(
                        Named(r, MemberPre(l, a.label, n) + "仕様番号").Finding(Shown(p1)));
            };
            if (a.poly)
                EachUsedPoly(a.kind, l, [&](int32_t n, const PolyRec& p) { held(n, p.p1); });
            else
                EachUsedMember(a.kind, l, [&](int32_t n, const MemberRec& m) { held(n, m.p1); });
        }
    }
    // The other members naming a row.
    DesignRule notBelow = DesignRuleOf(DesignItem::kCaseWind);
    notBelow.upper.reset();
    auto ruled = [](int k) {
        return k == kind::kRoof || k == kind::kYane3 || k == kind::kFlor || k == kind::kYuka3;
    };
    for (const ListUse& u : ListUses()) {
        for (int16_t l = 1; l <= gModel.StoreyCount + 1; ++l) {
            auto held = [&](int k, int32_t n, float p1) {
                if (notBelow.Accepts(p1)) return;
                const std::string name = MemberKindNameOf(k);
                out.push_back(Named(notBelow, LevelName(l) + " " + name + ":No." +
                                                  std::to_string(n) + " の仕様番号")
                                  .Finding(Shown(p1)));
            };
            for (int k : u.plain)
                if (!ruled(k))
                    EachUsedMember(k, l, [&](int32_t n, const MemberRec& m) { held(k, n, m.p1); });
            for (int k : u.polys)
                if (!ruled(k))
                    EachUsedPoly(k, l, [&](int32_t n, const PolyRec& p) { held(k, n, p.p1); });
        }
    }
}

}  // namespace

std::vector<std::string> DesignValueFindings(VQdezeDado& doc) {
    std::vector<std::string> out;
    VQGene* g = doc.Gene();
    if (!g) return out;
    const DesignSwitches s = SwitchesOf(*g);
    ZoneFindings(*g, out);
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
    Held(out, DesignRuleOf(DesignItem::kRoofKind), static_cast<float>(g->YaneKind()));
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
    if (FinishListsUsed(*g)) LoadRowFindings(*g, out);
    RoofPlaneFindings(out);
    if (MemberEdition()) {
        BeamFindings(out);
        SecondaryFindings(doc, out);
        if (g->MixStructure() == 0) FoundationFindings(*g, out);
    }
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
    for (const std::string& n : DesignValueNotices(doc))
        ErrNgMsg(n.find("ですが、壁量は") != std::string::npos ? home::kRoofKind
                                                              : home::kFinishWeights,
                 n);
}

}  // namespace zel
