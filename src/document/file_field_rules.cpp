#include "document/file_field_rules.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <string>
#include <unordered_map>

#include "common/apptype.h"
#include "common/fileio.h"
#include "common/numrules.h"
#include "document/vqdezedado.h"
#include "foundation/kiso_add_form.h"
#include "foundation/vqkiso.h"
#include "horizontal/vqearthp.h"
#include "horizontal/vqhorizon.h"
#include "horizontal/vqwind.h"
#include "materials/vqdatabase.h"
#include "materials/vqezone.h"
#include "members/secondary_member.h"
#include "members/vqcolm.h"
#include "members/vqmoya.h"
#include "members/vqneda.h"
#include "members/vqtaruki.h"
#include "model/file_keys.h"
#include "model/model_store.h"
#include "model/screen_terms.h"
#include "model/store_range.h"
#include "model/wooddata.h"
#include "project/gene_lists.h"
#include "project/project_file.h"
#include "project/vqgene.h"
#include "walls/vqejiku.h"

namespace zel {

namespace {

using E = FileFieldEntry;
using W = FieldWhy;
using I = DesignItem;

// ---- reasons ----

constexpr std::string_view kText = "a text (a name, a comment, a file name or a note)";
constexpr std::string_view kVersion = "the file's tag or version, compared as a text";
constexpr std::string_view kResult =
    "a result the calculation works out again on every run, kept for the report";
constexpr std::string_view kCount = "the count before a list; the list's lines are read one by one";
constexpr std::string_view kPlace =
    "the record's storey and number: the member reader refuses a line outside the store";
constexpr std::string_view kPosition =
    "a position on the plan: the open refuses a plan it cannot place in the store's range";
constexpr std::string_view kProperty =
    "a property the input panel sets, held by the input checks of its kind that every "
    "calculation door runs";
constexpr std::string_view kSpecList =
    "a row of a specification list, read by the list's own reader and chosen in its dialog";
constexpr std::string_view kAxes =
    "the plan's axes: the axis set-up of the open refuses a plan it cannot place";
constexpr std::string_view kLimit =
    "a deflection limit (span / n) of the design conditions; the member check reads a 0 or a "
    "missing one as its standard limit";
constexpr std::string_view kPrintOnly = "what the report prints, never a number of a check";

E Why(std::string_view key, int first, int last, W why, std::string_view text) {
    return E{key, first, last, why, text, nullptr, nullptr, {}, {}, false};
}
E Rule(std::string_view key, int first, int last, std::string_view item,
       DesignRule (*rule)(VQdezeDado&, int16_t), void (*values)(VQdezeDado&, FileFieldValues&),
       std::string_view refused) {
    return E{key, first, last, W::kRule, item, rule, values, refused, {}, false};
}
// The field as the project holds it, from `lower` to `upper`.
E Range(std::string_view key, int first, int last, std::string_view item, double lower,
        double upper, std::string_view refused = "") {
    return E{
        key,  first, last, W::kRule, item, nullptr, nullptr, refused, {lower, upper, false, false},
        false};
}
// The same above `lower`.
E Above(std::string_view key, int first, int last, std::string_view item, double lower,
        double upper, std::string_view refused = "") {
    return E{
        key,  first, last, W::kRule, item, nullptr, nullptr, refused, {lower, upper, true, false},
        false};
}
// A choice among the whole numbers `lower` .. `upper`, refused at the open
// too: the readers take another value as one of the choices.
E Choice(std::string_view key, int first, int last, std::string_view item, int lower, int upper) {
    // The readers round a fraction to the choice nearest it.
    return E{key,      first, last,
             W::kRule, item,  nullptr,
             nullptr,  "-1",  {double(lower), double(upper), false, false},
             true};
}
// A rule the readers hold at the open too.
E AtOpen(E e) {
    e.atOpen = true;
    if (e.refused.empty()) e.refused = "-1";
    return e;
}
// A field the readers take when it is not a number.
E TextRead(E e) {
    e.textRead = true;
    return e;
}
// A whole number `lower` .. `upper` held where the project holds it.
E Whole(std::string_view key, int first, int last, std::string_view item, int lower, int upper,
        std::string_view refused = "") {
    return E{key,      first,   last,
             W::kRule, item,    nullptr,
             nullptr,  refused, {double(lower), double(upper), false, true},
             false};
}

// ---- what the rules read ----

VQGene& G(VQdezeDado& d) { return *d.Gene(); }

bool MemberEdition() {
    const int16_t app = CurrentAppType == 5 ? int16_t{4} : CurrentAppType;
    return app == kAppQWood || app == kAppVqwood;
}

bool FinishListsUsed(VQGene& g) { return FinishListsInForce(g); }

DesignSwitches SwitchesOf(VQGene& g) {
    return {g.SnowZone() == 1, g.SnowCheck() == 1, g.NanjyakuJiban() == 1};
}

// A stored single as the dialog would read its text.
void Stored(FileFieldValues& out, float v, int16_t storey = 0) {
    out.push_back({DesignValueOf(v), {}, storey, {}});
}

// A field's text as a value: a text that is not a number as itself.
FileFieldValue ValueOf(const std::string& text, std::string name) {
    const std::string t = TrimText(text);
    if (IsNumeric(t)) return {Val(t), std::move(name), 0, {}};
    return {std::nan(""), std::move(name), 0, t};
}

// A stored single as its text reads (3e9f as 3000000000, not 2999999744).
double Shown(float v) { return std::isfinite(v) ? DesignValueOf(v) : static_cast<double>(v); }

DesignRule Named(DesignRule r, const std::string& name) {
    r.name = name;
    return r;
}

template <DesignItem Item>
DesignRule ItemRule(VQdezeDado&, int16_t) {
    return DesignRuleOf(Item);
}
template <DesignItem Item>
DesignRule SwitchedRule(VQdezeDado& d, int16_t) {
    return DesignRuleOf(Item, SwitchesOf(G(d)));
}

std::string MemberPre(int16_t level, const char* label, int32_t n) {
    return LevelLabel(level, label) + std::to_string(n) + " の";
}

// ---- the zone ----

DesignRule ZoneRowRule(VQdezeDado&, int16_t) {
    // 0: never chosen, which the general items show as the first zone.
    return RowRule("地震地域", 0, VQEZone().EZoneCount());
}
void ZoneRow(VQdezeDado& d, FileFieldValues& out) {
    out.push_back({double(G(d).EZoneIndex()), {}, 0, {}});
}
DesignRule ZoneFactor(VQdezeDado& d, int16_t) {
    return ZoneFactorRule(std::max<int16_t>(G(d).EZoneIndex(), 1));
}
void ZoneFactorValue(VQdezeDado& d, FileFieldValues& out) {
    // A zone outside the list is told as the zone.
    if (ZoneRowRule(d, 0).Accepts(G(d).EZoneIndex())) Stored(out, G(d).EZoneValue());
}

// ---- heights, the column lengths ----

void SillHeight(VQdezeDado&, FileFieldValues& out) {
    if (gModel.StoreyCount > 0) Stored(out, gModel.StoreyHeights[0]);
}
void StoreyHeights(VQdezeDado&, FileFieldValues& out) {
    for (int16_t k = 1; k <= gModel.StoreyCount && k <= 3; ++k)
        Stored(out, gModel.StoreyHeights[static_cast<size_t>(k)], k);
}

// Storey S's column: its height less the standard beam depth over it.
template <int16_t S>
void ColumnLength(VQdezeDado& d, FileFieldValues& out) {
    const VQColm* colm = d.VQColm();
    if (!colm || !MemberEdition()) return;
    if (S < std::max<int16_t>(gModel.FirstWoodStorey, 1) || S > gModel.StoreyCount) return;
    const float h = gModel.StoreyHeights[static_cast<size_t>(S)];
    // A height out of its rule is told as the height.
    if (!DesignRuleOf(I::kStoreyHeight).Accepts(DesignValueOf(h))) return;
    out.push_back({RoundHalfEven(static_cast<double>(h) - colm->GirdHei(S), 3), {}, S, {}});
}

// ---- the finish and load lists ----

const char* FieldName(int16_t kind, int field) {
    if (field == 2) return "床用重量";
    if (field == 3) return kind == 7 || kind == 8 ? "重量" : "架構用重量";
    return kind == 7 ? "剛性EI" : "地震用重量";
}

// The members naming rows of a list by their first value.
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

template <int16_t List>
DesignRule ListWeightRule(VQdezeDado&, int16_t) {
    return FinishWeightRule(List);
}
// The weights of the rows in use of list `List`, each by its row's name.
template <int16_t List>
void ListWeights(VQdezeDado& d, FileFieldValues& out) {
    VQGene& g = G(d);
    if (!FinishListsUsed(g)) return;
    const std::vector<std::vector<std::string>> rows = FinishRowsOf(g, List).rows;
    const std::vector<bool> used = FinishRowsUsed(List, rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!used[i + 1] || rows[i].size() <= 1) continue;
        for (int field = 2; field <= 4; ++field) {
            const size_t c = FinishColumnOf(List, field);
            if (!FinishFieldOpen(List, field) || c >= rows[i].size()) continue;
            out.push_back(
                {Val(TrimText(rows[i][c])),
                 FinishListName(List) + " " + TrimText(rows[i][1]) + " の" + FieldName(List, field),
                 0,
                 {}});
        }
    }
}

// ---- the rows the load areas name ----

// Roof and floor areas from 1 to one beyond the list (the store-room row).
template <int Kind>
DesignRule AreaRowRule(VQdezeDado& d, int16_t) {
    const bool roof = Kind == kind::kRoof || Kind == kind::kYane3;
    const int16_t count = roof ? G(d).FinishRoof().Count() : G(d).FinishFlor().Count();
    return RowRule("仕様番号", 1, count + 1);
}
// Every other member naming a row: not below 0 (0: not set, told by the
// input checks).
DesignRule RowNotBelowRule(VQdezeDado&, int16_t) {
    DesignRule r = DesignRuleOf(I::kCaseWind);
    r.upper = 32767.0;
    return r;
}
const char* AreaLabel(int k) {
    switch (k) {
        case kind::kRoof:
            return "階 屋根荷重:No.";
        case kind::kYane3:
            return "階 多角形屋根荷重:No.";
        case kind::kFlor:
            return "階 床荷重:No.";
        default:
            return "階 多角形床荷重:No.";
    }
}
bool AreaKind(int k) {
    return k == kind::kRoof || k == kind::kYane3 || k == kind::kFlor || k == kind::kYuka3;
}
// The rows the members of kind `Kind` name, each by its member.
template <int Kind>
void RowsNamed(VQdezeDado& d, FileFieldValues& out) {
    if (!FinishListsUsed(G(d))) return;
    for (int16_t l = 1; l <= gModel.StoreyCount + 1; ++l) {
        auto held = [&](int32_t n, float p1) {
            const std::string name = AreaKind(Kind)
                                         ? MemberPre(l, AreaLabel(Kind), n) + "仕様番号"
                                         : LevelName(l) + " " + MemberKindNameOf(Kind) + ":No." +
                                               std::to_string(n) + " の仕様番号";
            // The area rows are whole numbers as the input panel rounds them.
            const double v = AreaKind(Kind) ? RoundHalfEven(p1) : static_cast<double>(p1);
            out.push_back({v, name, 0, ShortestTextD(Shown(p1))});
        };
        if (IsPolygonKind(Kind))
            EachUsedPoly(Kind, l, [&](int32_t n, const PolyRec& p) { held(n, p.p1); });
        else
            EachUsedMember(Kind, l, [&](int32_t n, const MemberRec& m) { held(n, m.p1); });
    }
}

// ---- the roof planes ----

DesignRule RidgeCountRule(VQdezeDado&, int16_t) { return RowRule("棟の数", 0, 21); }
DesignRule RidgeSlotRule(VQdezeDado&, int16_t) {
    return RowRule("棟番号", 1, std::max(gMembers.plain[kind::kMune].Capacity(), 1));
}
// Each plane in use: `f(level, number, plane)`.
template <typename F>
void EachPlane(F f) {
    const PolyArray& planes = gMembers.polys[kind::kYanemem];
    for (int16_t l = 2; l <= gModel.StoreyCount + 1; ++l) {
        if (!planes.HasLevel(l)) continue;
        const PolyRec* r = planes.LevelData(l);
        for (int32_t i = 0; i < planes.Capacity(); ++i) {
            const PolyRec& p = r[i];
            if (p.x[0] == 0.0f) break;
            if (IsDeletedSlot(p.x[0])) continue;  // deleted (its first ridge is the mark)
            f(l, i + 1, p);
        }
    }
}
void RidgeCounts(VQdezeDado&, FileFieldValues& out) {
    EachPlane([&](int16_t l, int32_t n, const PolyRec& p) {
        out.push_back({Shown(p.p1), MemberPre(l, "階 屋根面:No.", n) + "棟の数", 0, {}});
    });
}
// The ridges a plane lists, the first one its rule refuses (a count it
// refuses is told as the count).
void RidgeSlots(VQdezeDado& d, FileFieldValues& out) {
    const DesignRule count = RidgeCountRule(d, 0), slot = RidgeSlotRule(d, 0);
    EachPlane([&](int16_t l, int32_t n, const PolyRec& p) {
        if (!count.Accepts(p.p1)) return;
        for (int k = 1; k <= static_cast<int>(p.p1); ++k) {
            const float e = k <= 7    ? p.x[static_cast<size_t>(k - 1)]
                            : k <= 14 ? p.y[static_cast<size_t>(k - 8)]
                                      : p.z[static_cast<size_t>(k - 15)];
            if (slot.Accepts(e)) continue;
            out.push_back({Shown(e), MemberPre(l, "階 屋根面:No.", n) + "棟番号", 0, {}});
            return;
        }
    });
}

// ---- the beams ----

DesignRule SizeRule(VQdezeDado&, int16_t) { return DesignRuleOf(I::kSectionSize); }
// 0: not set, and a row beyond the database: told by the beams' own
// checks, which look the species up.
DesignRule SpeciesRule(VQdezeDado&, int16_t) { return RowRule("樹種番号", 0, 32767); }

bool MixedLevel(int16_t l) { return gModel.MixStructureKind != 0 && l < 3; }

void BeamSizes(VQdezeDado&, FileFieldValues& out) {
    if (!MemberEdition()) return;
    for (int16_t l = 1; l <= gModel.StoreyCount + 1 && l <= 4; ++l)
        EachUsedMember(kind::kGird, l, [&](int32_t n, const MemberRec& m) {
            const std::string pre = MemberPre(l, "階 梁:No.", n);
            // A ground beam: its width and depth first.
            const float b = l == 1 ? m.p1 : m.p2, dd = l == 1 ? m.p2 : m.p3;
            out.push_back({Shown(b), pre + "巾", 0, {}});
            out.push_back({Shown(dd), pre + "せい", 0, {}});
        });
}
void BeamSpecies(VQdezeDado&, FileFieldValues& out) {
    if (!MemberEdition()) return;
    for (int16_t l = 2; l <= gModel.StoreyCount + 1 && l <= 4; ++l) {
        if (MixedLevel(l)) continue;
        EachUsedMember(kind::kGird, l, [&](int32_t n, const MemberRec& m) {
            out.push_back({Shown(m.p1), MemberPre(l, "階 梁:No.", n) + "樹種番号", 0, {}});
        });
    }
}
void CantileverSizes(VQdezeDado&, FileFieldValues& out) {
    if (!MemberEdition()) return;
    for (int16_t l = 2; l <= gModel.StoreyCount + 1 && l <= 4; ++l) {
        if (MixedLevel(l)) continue;  // EI and weight, not a section
        EachUsedMember(kind::kCgrd, l, [&](int32_t n, const MemberRec& m) {
            const std::string pre = MemberPre(l, "階 片持梁:No.", n);
            out.push_back({Shown(m.p2), pre + "巾", 0, {}});
            out.push_back({Shown(m.p3), pre + "せい", 0, {}});
        });
    }
}
void CantileverSpecies(VQdezeDado&, FileFieldValues& out) {
    if (!MemberEdition()) return;
    for (int16_t l = 2; l <= gModel.StoreyCount + 1 && l <= 4; ++l) {
        if (MixedLevel(l)) continue;
        EachUsedMember(kind::kCgrd, l, [&](int32_t n, const MemberRec& m) {
            out.push_back({Shown(m.p1), MemberPre(l, "階 片持梁:No.", n) + "樹種番号", 0, {}});
        });
    }
}

// ---- the joist, rafter and purlin cases ----

const SecondaryMemberData* CaseData(VQdezeDado& d, int member) {
    if (!MemberEdition()) return nullptr;
    if (member == 0) return d.Neda();
    if (member == 1) return d.Taruki();
    return d.VQMoya();
}
const char* CaseMember(int member) { return member == 0 ? "根太" : member == 1 ? "垂木" : "母屋"; }

// Field `At` of every case of member `M` (0 joist, 1 rafter, 2 purlin),
// named `Name`.
template <int M, int At>
void CaseField(VQdezeDado& d, FileFieldValues& out, const char* name) {
    const SecondaryMemberData* m = CaseData(d, M);
    if (!m) return;
    for (const std::string& record : m->AddDataList()) {
        const CaseFields f(record);
        const std::string text = TrimText(f.Text(At));
        if (text.empty()) continue;
        out.push_back(
            {Val(text), std::string(CaseMember(M)) + " [ " + f.Text(1) + " ] の" + name, 0, {}});
    }
}
#define ZEL_CASE_VALUES(M, At, Name) \
    [](VQdezeDado& d, FileFieldValues& out) { CaseField<M, At>(d, out, Name); }

template <DesignItem Item>
DesignRule CaseRule(VQdezeDado&, int16_t) {
    return DesignRuleOf(Item);
}
// A row beyond the database: told by the data check's species look-up.
DesignRule CaseSpeciesRule(VQdezeDado&, int16_t) { return RowRule("樹種番号", 1, 32767); }

// ---- the foundation ----

bool FoundationChecked(VQdezeDado& d) { return MemberEdition() && G(d).MixStructure() == 0; }

// A row of a database list: 0 is not chosen, told by the foundation's own
// check; a database without the list is told there too.
DesignRule DbRow(const char* name, int16_t (VQdatabase::*count)() const) {
    VQdatabase* db = MaterialDatabase();
    const int16_t n = db ? (db->*count)() : int16_t{0};
    return RowRule(name, 0, n > 0 ? n : 32767);
}
void DbValue(VQdezeDado& d, FileFieldValues& out, int16_t v) {
    if (FoundationChecked(d) && MaterialDatabase()) out.push_back({double(v), {}, 0, {}});
}
bool StripFooting(VQdezeDado& d) {
    return FoundationChecked(d) && (G(d).KisoNameIndex() == 1 || G(d).KisoNameIndex() == 3);
}
void FoundationFactor(VQdezeDado& d, FileFieldValues& out) {
    if (FoundationChecked(d) && MaterialDatabase()) Stored(out, G(d).KisoFFactor());
}
template <FoundationSize Size>
DesignRule FootingRule(VQdezeDado&, int16_t) {
    return FoundationSizeRule(Size);
}

// ---- the corrected seismic weights ----

// The weight of a storey and all above it: above 0, and not below the
// weight of the storey above.
DesignRule CorrectedWeightRule(VQdezeDado& d, int16_t storey) {
    DesignRule r;
    r.name = "補正した地震用重量 " + FileFieldTag("HOSEIWEIGHT", storey);
    r.lower = 0.0;
    r.lowerOpen = true;
    // No wooden house of three storeys weighs 100 MN.
    r.upper = 1e8;
    const VQEarthP* e = d.EarthP();
    const int16_t top = VQEarthP::Top();
    if (e && storey >= 1 && storey < top) {
        const int32_t above = e->HoseiEWeight(static_cast<int16_t>(storey + 1));
        if (above > 0) {
            r.lower = static_cast<double>(above);
            r.lowerOpen = false;
        }
    }
    return r;
}
void CorrectedWeights(VQdezeDado& d, FileFieldValues& out) {
    const VQEarthP* e = d.EarthP();
    if (!e || e->JyuryouFlag() == 0) return;
    for (int16_t k = 1; k <= VQEarthP::Top(); ++k)
        out.push_back({static_cast<double>(e->HoseiEWeight(k)), {}, k, {}});
}

// ---- the diaphragms ----

// A row's ⊿Qa of the diaphragm list: no floor, roof or brace reaches
// 20 kN/m (a floor multiplier of about 10).
constexpr double kQaRowMost = 20.0;

}  // namespace

DesignRule DiaphragmQaRule(VQdezeDado& d) {
    // A pick of the panel adds a floor or roof row and a brace row.
    double floor = 0, brace = 0;
    if (const VQHorizon* h = d.VQHorizon())
        for (int16_t n = 1; n <= h->Count(); ++n) {
            const double v = DesignValueOf(h->Value(n));
            // The panel offers only the rows of 区分 1..3.
            if (!(v > 0 && v <= kQaRowMost) || h->Kubun(n) < 1 || h->Kubun(n) > 3) continue;
            (h->Kubun(n) == 3 ? brace : floor) = std::max(h->Kubun(n) == 3 ? brace : floor, v);
        }
    DesignRule r;
    r.name = "⊿Qa";
    r.lower = 0.0;
    r.upper = floor + brace > 0 ? RoundHalfEven(floor + brace, 2) : 2 * kQaRowMost;
    r.decimals = 2;
    return r;
}

namespace {

DesignRule QaRule(VQdezeDado& d, int16_t) { return DiaphragmQaRule(d); }

// ---- the seismic and wind sections ----

// The overturning's seismic factors of the storeys: only an older file
// holds them.
template <bool X>
void EarthBetas(VQdezeDado& d, FileFieldValues& out) {
    const VQEarthP* e = d.EarthP();
    if (!e) return;
    for (int16_t k = 1; k <= VQEarthP::Top(); ++k)
        out.push_back({Shown(X ? e->BetaX(k) : e->BetaY(k)),
                       std::string(X ? "EARTHBETAX" : "EARTHBETAY") + " の" + std::to_string(k) +
                           "階 地震力の割増",
                       0,
                       {}});
}

// The special zone's unit wall quantities in use.
void UnitWallQuantities(VQdezeDado& d, FileFieldValues& out) {
    const VQEJiku* j = d.VIVozorud();
    if (!j || j->EUnitFlag() == 0) return;
    for (int16_t roof = 1; roof <= 2; ++roof)
        for (int16_t sc = 3; sc >= 1; --sc)
            for (int16_t st = 1; st <= sc; ++st)
                out.push_back({Shown(j->EUnit(sc, st, roof)),
                               std::string(roof == 1 ? "軽い屋根" : "重い屋根") + " " +
                                   std::to_string(sc) + "階建の" + std::to_string(st) +
                                   "階 指定単位壁量",
                               0,
                               {}});
}

// Storey lists of the wind calculation by storeys (type 1): each entry of
// each half storey, the area, coefficient or centre as `Which` says.
template <int Which>
void WindListEntries(VQdezeDado& d, FileFieldValues& out) {
    const VQWind* w = d.Wind();
    if (!w || w->CalcType() != 1) return;
    const char* names[] = {"見付面積", "風力係数", "重心"};
    for (int16_t k = 1; k <= gModel.StoreyCount && k <= 3; ++k)
        for (int16_t part = 0; part <= 1; ++part)
            for (int dir = 0; dir < 2; ++dir) {
                const std::string list =
                    Which == 0   ? (dir == 0 ? w->XMituke(k, part) : w->YMituke(k, part))
                    : Which == 1 ? (dir == 0 ? w->XKeisuu(k, part) : w->YKeisuu(k, part))
                                 : (dir == 0 ? w->XGy(k, part) : w->YGx(k, part));
                if (list.empty()) continue;
                size_t start = 0;
                for (;;) {
                    const size_t end = list.find("\r\n", start);
                    std::string e = TrimText(list.substr(
                        start, end == std::string::npos ? std::string::npos : end - start));
                    std::string upper = UpperText(e);
                    // A coefficient may be the roof's, 1.3 sinθ.
                    // Read as the wind calculation reads it: the number an
                    // entry starts with, a text entry (an older list's note)
                    // as 0.
                    if (!e.empty() && !(Which == 1 && upper.find("SIN") != std::string::npos))
                        out.push_back({Val(e),
                                       std::to_string(k) + "F " + (part == 0 ? "上部" : "下部") +
                                           " " + (dir == 0 ? "X" : "Y") + " の" + names[Which],
                                       0,
                                       IsNumeric(e) ? std::string() : e});
                    if (end == std::string::npos) break;
                    start = end + 2;
                }
            }
}

// The foundation's own records of the ground beams (kind 0): field `F`.
template <int F>
void GroundBeamRecords(VQdezeDado& d, FileFieldValues& out) {
    const VQKiso* k = d.Kiso();
    if (!k) return;
    int n = 0;
    for (const std::string& r : k->AddDataRecords()) {
        const std::vector<std::string> f = SplitFields(r);
        if (f.empty() || TrimText(f[0]) != "0" || f.size() < static_cast<size_t>(F)) continue;
        ++n;
        out.push_back(
            ValueOf(f[static_cast<size_t>(F - 1)], "地中梁の個別検討 " + std::to_string(n) + " の" +
                                                       (F == 5 ? "地中梁巾" : "地中梁背") + " " +
                                                       FileFieldTag("KISO2", F)));
    }
}

// The values of the foundation's own records: the mode and the boxes of
// each record's kind; the title and the comment after them are texts.
void KisoAddNumbers(VQdezeDado& d, FileFieldValues& out) {
    const VQKiso* k = d.Kiso();
    if (!k) return;
    int n = 0;
    for (const std::string& r : k->AddDataRecords()) {
        const std::vector<std::string> f = SplitFields(r);
        if (f.empty()) continue;
        ++n;
        const std::string kind = TrimText(f[0]);
        const int boxes = kind.size() == 1 ? KisoAddBoxCount(kind[0] - '0') : 0;
        for (size_t i = 1; i < f.size() && i < static_cast<size_t>(boxes) + 2; ++i)
            if (!TrimText(f[i]).empty())
                out.push_back(ValueOf(f[i], "基礎の個別検討の値 " +
                                                FileFieldTag("KISO2", static_cast<int>(i + 1)) +
                                                " (" + std::to_string(n) + "件目)"));
    }
}

DesignRule ChoiceRule(VQdezeDado&, int16_t) {
    DesignRule r;
    r.name = "計算条件";
    r.lower = 0.0;
    r.upper = 9.0;
    r.whole = true;
    return r;
}
DesignRule SwitchRule(VQdezeDado&, int16_t) {
    DesignRule r;
    r.name = "指定単位壁量の採用";
    r.lower = 0.0;
    r.upper = 1.0;
    r.whole = true;
    return r;
}
DesignRule CeilingRule(VQdezeDado&, int16_t) {
    DesignRule r;
    r.name = "天井高 (m)";
    r.lower = 0.0;
    r.upper = 10.0;
    return r;
}

DesignRule UnitWallRule(VQdezeDado&, int16_t) {
    // The wall-quantity page prints at most three digits.
    DesignRule r;
    r.name = "指定単位壁量";
    r.lower = 0.0;
    r.lowerOpen = true;
    r.upper = 999.0;
    return r;
}
DesignRule WindAreaRule(VQdezeDado&, int16_t) {
    DesignRule r;
    r.name = "見付面積";
    r.lower = 0.0;
    r.upper = 10000.0;
    return r;
}
// A through column: the panel's 1 or 2 is replaced by the number of the
// column above it, and the column above holds the one below as a negative
// number; so any column number either way.
DesignRule ThroughColumnRule(VQdezeDado&, int16_t) {
    const double cap = std::max(gMembers.plain[kind::kColm].Capacity(), 2);
    DesignRule r;
    r.name = "通し柱";
    r.lower = -cap;
    r.upper = cap;
    r.whole = true;
    return r;
}
// The codes of each brace entry as the list's reader holds them: a line of
// five fields is the older form without the board code, its fifth field the
// specification text.
DesignRule BraceCodeRule(VQdezeDado&, int16_t) {
    DesignRule r;
    r.name = "筋かいの区分";
    r.lower = 0.0;
    r.upper = 9999.0;
    r.whole = true;
    return r;
}
void BraceCodes(VQdezeDado& d, FileFieldValues& out) {
    VQEJiku* j = d.VIVozorud();
    if (!j) return;
    for (int16_t i = 1; i <= j->BraceCount(); ++i) {
        const std::string head = "耐力壁 " + std::to_string(i) + " " + j->BraceName(i) + " の";
        // The field each code stands in depends on the form: named by code.
        out.push_back({double(j->BraceHoukou(i)), head + "筋かいの区分 (方向) [BRACELIST]", 0, {}});
        out.push_back({double(j->BraceKubun(i)), head + "筋かいの区分 (区分) [BRACELIST]", 0, {}});
        out.push_back({double(j->BraceBoard(i)), head + "筋かいの区分 (面材) [BRACELIST]", 0, {}});
    }
}
// The 区分 of each diaphragm row a floor-rigidity member names: a row no
// member names reaches no check (the 剛 panel never offers a row of another
// 区分, and the ⊿Qa bound skips it).
DesignRule HorizonKubunRule(VQdezeDado&, int16_t) { return RowRule("区分", 1, 3); }
void HorizonKubunsNamed(VQdezeDado& d, FileFieldValues& out) {
    const VQHorizon* h = d.VQHorizon();
    if (!h || h->Count() <= 0) return;
    std::vector<bool> named(static_cast<size_t>(h->Count()) + 1, false);
    auto name = [&](float row) {
        const double r = RoundHalfEven(row);
        if (r >= 1 && r <= h->Count()) named[static_cast<size_t>(r)] = true;
    };
    for (int16_t l = 1; l <= gModel.StoreyCount + 1; ++l) {
        EachUsedMember(kind::kYukaGousei, l, [&](int32_t, const MemberRec& m) {
            name(m.p2);
            name(m.p3);
        });
        EachUsedPoly(kind::kGousei3, l, [&](int32_t, const PolyRec& p) {
            name(p.p2);
            name(p.p3);
        });
    }
    for (int16_t n = 1; n <= h->Count(); ++n)
        if (named[static_cast<size_t>(n)])
            out.push_back({double(h->Kubun(n)),
                           "水平構面 " + std::to_string(n) + " " + h->Name(n) + " の区分 " +
                               FileFieldTag("HORIZONLIST", 2),
                           0,
                           {}});
}
DesignRule WindFactorRule(VQdezeDado&, int16_t) { return DesignRuleOf(I::kWindFactor); }
DesignRule WindCentreRule(VQdezeDado&, int16_t) {
    DesignRule r;
    r.name = "重心";
    r.lower = -999.0;
    r.upper = 999.0;
    return r;
}
// A value of the foundation's own records.
DesignRule KisoAddValueRule(VQdezeDado&, int16_t) {
    DesignRule r;
    r.name = "基礎の個別検討の値";
    r.lower = -1e7;
    r.upper = 1e7;
    return r;
}
// A ground beam checked on its own: its dialog's least 120 mm, and no
// section beyond 3 m.
DesignRule GroundBeamRule(VQdezeDado&, int16_t) {
    DesignRule r = DesignRuleOf(I::kSectionSize);
    r.lower = 120.0;
    return r;
}

// A level of a member's end, m.
DesignRule LevelRule(VQdezeDado&, int16_t) {
    DesignRule r;
    r.name = "始点・終点ﾚﾍﾞﾙ (m)";
    r.lower = -10.0;
    r.upper = 10.0;
    return r;
}
// The end levels of the beams above the ground beams (a ground beam's
// fields hold its own figures).
void BeamEndLevels(VQdezeDado&, FileFieldValues& out) {
    for (int16_t l = 2; l <= gModel.StoreyCount + 1; ++l)
        EachUsedMember(kind::kGird, l, [&](int32_t n, const MemberRec& m) {
            const std::string pre = MemberPre(l, "階 梁:No.", n);
            out.push_back({Shown(m.p4), pre + "始点ﾚﾍﾞﾙ " + FileFieldTag("GERD-F", 10), 0, {}});
            out.push_back({Shown(m.p5), pre + "終点ﾚﾍﾞﾙ " + FileFieldTag("GERD-F", 11), 0, {}});
        });
}

// The special zone's unit switch and the storeys' ceiling heights, which
// the member part holds.
void UnitSwitch(VQdezeDado& d, FileFieldValues& out) {
    if (const VQEJiku* j = d.VIVozorud())
        out.push_back({double(j->EUnitFlag()),
                       "指定単位壁量の採用 " + FileFieldTag("EWALLUNIT321", 1),
                       0,
                       {}});
}
void CeilingHeights(VQdezeDado& d, FileFieldValues& out) {
    const VQEJiku* j = d.VIVozorud();
    if (!j) return;
    for (int16_t k = 1; k <= gModel.StoreyCount && k <= 3; ++k)
        out.push_back({Shown(j->HinTenjyouH(k)),
                       std::to_string(k) + "階 天井高 (m) " + FileFieldTag("F-CEILNG-H", k),
                       0,
                       {}});
}
// The two switches HINCALCDATA sets, which CALCDATA writes.
void QuasiWallSwitches(VQdezeDado& d, FileFieldValues& out) {
    for (int16_t i = 0; i < 2; ++i)
        out.push_back({double(d.CalcCondition_V(i)),
                       "計算条件 " + FileFieldTag("HINCALCDATA", i + 1),
                       0,
                       {}});
}

// ---- the table ----

// The general items, the design conditions and the calculation sections.
void GeneralEntries(std::vector<E>& t) {
    const E entries[] = {
        Why("VQWOOD", 1, 0, W::kVersion, kVersion),
        Why("TOPPAGE", 1, 0, W::kText, kText),
        Why("DATAVERSION", 1, 0, W::kVersion, kVersion),
        Why("COLMVERSION", 1, 0, W::kVersion, kVersion),
        Why("Version", 1, 0, W::kVersion, kVersion),
        Why("DATABASE", 1, 0, W::kText, kText),
        Why("XYBASE", 1, 0, W::kSwitch, "the axis numbering: 0 from 0, any other from 1"),
        // The seismic zone first, as the general items show it.
        Rule("EZONE", 2, 2, "地震地域", ZoneRowRule, ZoneRow, "9"),
        Rule("EZONE", 3, 3, "地域係数 Z", ZoneFactor, ZoneFactorValue, "0.1"),
        Rule(
            "EZONE", 4, 4, "標準せん断力係数 Co", ItemRule<I::kStandardCo>,
            [](VQdezeDado& d, FileFieldValues& o) { Stored(o, G(d).StanderdCo()); }, "0"),
        Why("EZONE", 1, 1, W::kText, kText),
        Rule(
            "EZONESPECIAL", 4, 4, "軟弱地盤の割増係数", SwitchedRule<I::kSoftGroundFactor>,
            [](VQdezeDado& d, FileFieldValues& o) {
                if (SwitchesOf(G(d)).softGround) Stored(o, G(d).EJibanWarimasi());
            },
            ""),
        Rule(
            "WZONE", 4, 4, "風圧力に対する所要壁量", ItemRule<I::kWindWallQuantity>,
            [](VQdezeDado& d, FileFieldValues& o) { Stored(o, G(d).StanderdWindLn()); }, "0.6"),
        Rule(
            "WZONE", 2, 2, "地表面粗度区分", ItemRule<I::kRoughness>,
            [](VQdezeDado& d, FileFieldValues& o) { Stored(o, float(G(d).WZoneSodoKubun())); },
            "0"),
        Rule(
            "WZONE", 3, 3, "基準風速 Vo", ItemRule<I::kWindSpeed>,
            [](VQdezeDado& d, FileFieldValues& o) { Stored(o, G(d).WZoneVoValue()); }, "0"),
        Why("WZONE", 1, 1, W::kText, kText),
        Rule(
            "SZONE", 2, 2, "積雪量", ItemRule<I::kSnowDepth>,
            [](VQdezeDado& d, FileFieldValues& o) { Stored(o, G(d).SnowHeight()); }, "-100"),
        Rule(
            "SZONE", 3, 3, "積雪の単位重量", SwitchedRule<I::kSnowUnitWeight>,
            [](VQdezeDado& d, FileFieldValues& o) { Stored(o, G(d).SnowUnitWeight()); }, "-1"),
        Rule(
            "SZONE", 5, 5, "積雪の長期荷重割合", SwitchedRule<I::kSnowLongShare>,
            [](VQdezeDado& d, FileFieldValues& o) { Stored(o, G(d).SnowLpercent()); }, "101"),
        Rule(
            "SZONE", 6, 6, "積雪の短期荷重割合", SwitchedRule<I::kSnowShortShare>,
            [](VQdezeDado& d, FileFieldValues& o) { Stored(o, G(d).SnowSpercent()); }, "101"),
        Rule(
            "SZONE", 7, 7, "積雪の屋根形状係数", ItemRule<I::kSnowRoofFactor>,
            [](VQdezeDado& d, FileFieldValues& o) { Stored(o, G(d).SnowRoofFactor()); }, "-1"),
        // The depth and unit weight together, with the snow in the weights.
        Rule(
            "SZONE", 2, 3, "積雪荷重 (積雪量 × 単位重量)", ItemRule<I::kSnowLoad>,
            [](VQdezeDado& d, FileFieldValues& o) {
                if (SwitchesOf(G(d)).snowInWeight)
                    Stored(o, G(d).SnowHeight() * G(d).SnowUnitWeight());
            },
            ""),
        Why("SZONE", 1, 1, W::kSwitch, "積雪荷重を地震重量に考慮する: 1 on, any other off"),
        Why("SZONE", 4, 4, W::kSwitch, "多雪地域: 1 on, any other off"),
        Rule(
            "STRUCT", 4, 4, "ﾓｼﾞｭｰﾙ", ItemRule<I::kModule>,
            [](VQdezeDado&, FileFieldValues& o) {
                const float m = gModel.ModuleLength;
                Stored(o, m > 10 ? m / 1000.0f : m);
            },
            "1.5"),
        Why("STRUCT", 1, 1, W::kText, kText),
        Why("STRUCT", 2, 3, W::kCount,
            "the storeys and the mixed structure: the reader refuses the file outside 1 to 3 and "
            "0 to 2"),
        Why("STRUCT", 5, 5, W::kDialog, "the ground height of the general items, any number"),
        Why("STRUCT", 6, 6, W::kSwitch, "準耐火: 1 on, any other off"),
        Why("JYUNTAIKA", 1, 0, W::kSwitch, "準耐火: 1 on, any other off"),
        Why("KOKUJI593", 1, 0, W::kSwitch, "告示593号: 1 on, any other off"),
        Rule("HEIGHT", 1, 1, "土台天端高さ", ItemRule<I::kSillHeight>, SillHeight, "0"),
        Rule("HEIGHT", 2, 0, "階高", ItemRule<I::kStoreyHeight>, StoreyHeights, "0"),
        Rule(
            "YANE", 1, 1, "屋根勾配", ItemRule<I::kRoofPitch>,
            [](VQdezeDado& d, FileFieldValues& o) { Stored(o, G(d).Yanekoubai()); }, "-1"),
        Rule(
            "YANE", 2, 2, "屋根種別", ItemRule<I::kRoofKind>,
            [](VQdezeDado& d, FileFieldValues& o) { Stored(o, float(G(d).YaneKind())); }, "9"),
        Why("YANE", 3, 3, W::kResult, "the roof height: worked out again from the ridges"),
        Rule(
            "KISOCALC", 2, 2, "偏芯基礎の偏心量", ItemRule<I::kEccentricFooting>,
            [](VQdezeDado& d, FileFieldValues& o) {
                if (FoundationChecked(d) && G(d).KisoHensinCheck() == 1)
                    Stored(o, G(d).KisoHensinValue());
            },
            ""),
        Rule(
            "KISOCALC", 7, 7, "防湿ｺﾝｸﾘｰﾄなどの重量", ItemRule<I::kSlabWeight>,
            [](VQdezeDado& d, FileFieldValues& o) {
                if (FoundationChecked(d) && G(d).KisoBousitu() == 1)
                    Stored(o, G(d).KisoBousituWeight());
            },
            ""),
        Rule(
            "CALCEWALL", 2, 2, "偏芯率判定基準", ItemRule<I::kEccentricityLimit>,
            [](VQdezeDado& d, FileFieldValues& o) {
                // 0: the standard limit of 0.3.
                if (G(d).NejireValue() != 0) Stored(o, G(d).NejireValue());
            },
            ""),
        // The factors of the standard hardware method only.
        Rule(
            "CALCKANAMONO", 2, 2, "その他柱 β", ItemRule<I::kBeta1>,
            [](VQdezeDado& d, FileFieldValues& o) {
                if (d.CalcCondition_Kanamono() == 0) Stored(o, G(d).beta1());
            },
            "0"),
        Rule(
            "CALCKANAMONO", 3, 3, "出隅柱 β", ItemRule<I::kBeta2>,
            [](VQdezeDado& d, FileFieldValues& o) {
                if (d.CalcCondition_Kanamono() == 0) Stored(o, G(d).beta2());
            },
            "0"),
        Rule(
            "CALCKANAMONO", 4, 4, "独立耐力壁 β", ItemRule<I::kBeta3>,
            [](VQdezeDado& d, FileFieldValues& o) {
                if (d.CalcCondition_Kanamono() == 0) Stored(o, G(d).beta3());
            },
            "0"),
        // Per storey: the standard beam depth, the wind width and
        // coefficient the column check stores.
        Rule("VQCOLM", 8, 8, "柱の長さ (階高 - 梁せい)", ItemRule<I::kColumnLength>,
             ColumnLength<1>, "2.9"),
        Rule("VQCOLM", 11, 11, "柱の長さ (階高 - 梁せい)", ItemRule<I::kColumnLength>,
             ColumnLength<2>, "2.8"),
        Rule("VQCOLM", 14, 14, "柱の長さ (階高 - 梁せい)", ItemRule<I::kColumnLength>,
             ColumnLength<3>, ""),
        // The finish and load lists: their weights.
        AtOpen(Rule("ROOF", 2, 4, "重量", ListWeightRule<1>, ListWeights<1>, "-1")),
        AtOpen(Rule("FLOR", 2, 4, "重量", ListWeightRule<2>, ListWeights<2>, "-1")),
        AtOpen(Rule("BALC", 2, 4, "重量", ListWeightRule<3>, ListWeights<3>, "-1")),
        AtOpen(Rule("WALL", 2, 3, "重量", ListWeightRule<4>, ListWeights<4>, "-1")),
        AtOpen(Rule("INWALL", 2, 3, "重量", ListWeightRule<5>, ListWeights<5>, "-1")),
        AtOpen(Rule("WLOAD", 2, 3, "重量", ListWeightRule<9>, ListWeights<9>, "-1")),
        AtOpen(Rule("PLOAD", 2, 3, "重量", ListWeightRule<10>, ListWeights<10>, "-1")),
    };
    t.insert(t.end(), std::begin(entries), std::end(entries));
}

// The rows the members name, the roof planes' ridges and the members'
// sections: after the lists, as the data check has told them.
void MemberRuleEntries(std::vector<E>& t) {
    const E entries[] = {
        Rule("ROOF-F", 7, 7, "仕様番号", AreaRowRule<kind::kRoof>, RowsNamed<kind::kRoof>, "0"),
        Rule("YANE3-F", 6, 6, "仕様番号", AreaRowRule<kind::kYane3>, RowsNamed<kind::kYane3>, "0"),
        Rule("FLOR-F", 7, 7, "仕様番号", AreaRowRule<kind::kFlor>, RowsNamed<kind::kFlor>, "-1"),
        Rule("YUKA3-F", 6, 6, "仕様番号", AreaRowRule<kind::kYuka3>, RowsNamed<kind::kYuka3>, "0"),
        Rule("EYANE-F", 7, 7, "仕様番号", RowNotBelowRule, RowsNamed<kind::kEyane>, "-1"),
        Rule("EYANE3-F", 6, 6, "仕様番号", RowNotBelowRule, RowsNamed<kind::kEyane3>, "-1"),
        Rule("EYUKA-F", 7, 7, "仕様番号", RowNotBelowRule, RowsNamed<kind::kEyuka>, "-1"),
        Rule("EYUKA3-F", 6, 6, "仕様番号", RowNotBelowRule, RowsNamed<kind::kEyuka3>, "-1"),
        Rule("BALC-F", 7, 7, "仕様番号", RowNotBelowRule, RowsNamed<kind::kBalc>, "-1"),
        Rule("EBALC-F", 7, 7, "仕様番号", RowNotBelowRule, RowsNamed<kind::kEbalc>, "-1"),
        Rule("BALC3-F", 6, 6, "仕様番号", RowNotBelowRule, RowsNamed<kind::kBalc3>, "-1"),
        Rule("EBALC3-F", 6, 6, "仕様番号", RowNotBelowRule, RowsNamed<kind::kEbalc3>, "-1"),
        Rule("WALL-F", 7, 7, "仕様番号", RowNotBelowRule, RowsNamed<kind::kWall>, "-1"),
        Rule("BWALL-F", 7, 7, "仕様番号", RowNotBelowRule, RowsNamed<kind::kBwall>, "-1"),
        Rule("TUMAKABE-F", 7, 7, "仕様番号", RowNotBelowRule, RowsNamed<kind::kTumakabe>, "-1"),
        Rule("INWALL-F", 7, 7, "仕様番号", RowNotBelowRule, RowsNamed<kind::kInwall>, "-1"),
        Rule("WLOAD-F", 7, 7, "仕様番号", RowNotBelowRule, RowsNamed<kind::kWload>, "-1"),
        Rule("PLOAD-F", 7, 7, "仕様番号", RowNotBelowRule, RowsNamed<kind::kPload>, "-1"),
        Rule("YANEMEM-F", 6, 6, "棟の数", RidgeCountRule, RidgeCounts, "3e9"),
        // Ridge 1 at field 12, ridge 2 at 15, ridge 8 at 13 and ridge 15 at
        // 14: the corners' x, y and z in turn.
        Rule("YANEMEM-F", 15, 32, "棟番号", RidgeSlotRule, RidgeSlots, "3e9"),
        Why("YANEMEM-F", 13, 14, W::kSameValue, "棟番号"),
        // The first ridge is also the record's in-use mark.
        Why("YANEMEM-F", 12, 12, W::kPlace,
            "the first ridge, also the record's in-use mark: 999 or more is a deleted record"),
        Rule("GERD-F", 7, 9, "梁:No.", SizeRule, BeamSizes, "1e30"),
        Rule("GERD-F", 7, 7, "樹種番号", SpeciesRule, BeamSpecies, ""),
        Rule("CGRD-F", 8, 9, "片持梁:No.", SizeRule, CantileverSizes, "1e30"),
        Rule("CGRD-F", 7, 7, "樹種番号", SpeciesRule, CantileverSpecies, ""),
    };
    t.insert(t.end(), std::begin(entries), std::end(entries));
}

// The joist, rafter and purlin cases, by the case's name.
void CaseEntries(std::vector<E>& t) {
    const E entries[] = {
        Why("NEDA2", 1, 1, W::kText, kText),
        Rule("NEDA2", 2, 2, "スパン", CaseRule<I::kCaseSpan>, ZEL_CASE_VALUES(0, 2, "スパン"),
             "-1"),
        Rule("NEDA2", 3, 3, "根太間隔", CaseRule<I::kCasePitch>, ZEL_CASE_VALUES(0, 3, "根太間隔"),
             "0"),
        Rule("NEDA2", 4, 4, "荷重", CaseRule<I::kCaseLoad>, ZEL_CASE_VALUES(0, 4, "荷重"), "0"),
        Rule("NEDA2", 5, 5, "巾 B", CaseRule<I::kSectionSize>, ZEL_CASE_VALUES(0, 5, "巾 B"),
             "1e30"),
        Rule("NEDA2", 6, 6, "せい D", CaseRule<I::kSectionSize>, ZEL_CASE_VALUES(0, 6, "せい D"),
             "1e30"),
        Rule("NEDA2", 7, 7, "樹種番号", CaseSpeciesRule, ZEL_CASE_VALUES(0, 7, "樹種番号"), "0"),
        Why("NEDA2", 8, 8, W::kText, kText),
        Why("NEDA2", 9, 10, W::kSwitch, "the case's check switches: 1 on, any other off"),
        Why("TARUKI2", 1, 1, W::kText, kText),
        Rule("TARUKI2", 2, 2, "スパン", CaseRule<I::kCaseSpan>, ZEL_CASE_VALUES(1, 2, "スパン"),
             "-1"),
        Rule("TARUKI2", 3, 3, "垂木間隔", CaseRule<I::kCasePitch>,
             ZEL_CASE_VALUES(1, 3, "垂木間隔"), "0"),
        Rule("TARUKI2", 4, 4, "荷重", CaseRule<I::kCaseLoad>, ZEL_CASE_VALUES(1, 4, "荷重"), "0"),
        Rule("TARUKI2", 5, 5, "風圧力", CaseRule<I::kCaseWind>, ZEL_CASE_VALUES(1, 5, "風圧力"),
             "-1"),
        Rule("TARUKI2", 6, 6, "巾 B", CaseRule<I::kSectionSize>, ZEL_CASE_VALUES(1, 6, "巾 B"),
             "1e30"),
        Rule("TARUKI2", 7, 7, "せい D", CaseRule<I::kSectionSize>, ZEL_CASE_VALUES(1, 7, "せい D"),
             "1e30"),
        Rule("TARUKI2", 8, 8, "樹種番号", CaseSpeciesRule, ZEL_CASE_VALUES(1, 8, "樹種番号"), "0"),
        Why("TARUKI2", 9, 9, W::kText, kText),
        Rule("TARUKI2", 10, 10, "積雪の単位重量", CaseRule<I::kCaseSnow>,
             ZEL_CASE_VALUES(1, 10, "積雪の単位重量"), "-1"),
        Rule("TARUKI2", 11, 11, "積雪量", CaseRule<I::kCaseSnow>, ZEL_CASE_VALUES(1, 11, "積雪量"),
             "-1"),
        Rule("TARUKI2", 12, 12, "勾配", CaseRule<I::kCaseSlope>, ZEL_CASE_VALUES(1, 12, "勾配"),
             "-1"),
        Why("TARUKI2", 13, 14, W::kSwitch, "the case's check switches: 1 on, any other off"),
        Rule("TARUKI2", 15, 15, "風力係数", CaseRule<I::kWindFactor>,
             ZEL_CASE_VALUES(1, 15, "風力係数"), ""),
        Rule("TARUKI2", 16, 16, "風力係数", CaseRule<I::kWindFactor>,
             ZEL_CASE_VALUES(1, 16, "風力係数"), ""),
        Why("MOYA2", 1, 1, W::kText, kText),
        Rule("MOYA2", 2, 2, "スパン", CaseRule<I::kCaseSpan>, ZEL_CASE_VALUES(2, 2, "スパン"),
             "-1"),
        Rule("MOYA2", 3, 3, "負担巾", CaseRule<I::kCasePitch>, ZEL_CASE_VALUES(2, 3, "負担巾"),
             "0"),
        Rule("MOYA2", 4, 4, "荷重", CaseRule<I::kCaseLoad>, ZEL_CASE_VALUES(2, 4, "荷重"), "0"),
        Rule("MOYA2", 5, 5, "風圧力", CaseRule<I::kCaseWind>, ZEL_CASE_VALUES(2, 5, "風圧力"),
             "-1"),
        Rule("MOYA2", 6, 6, "巾 B", CaseRule<I::kSectionSize>, ZEL_CASE_VALUES(2, 6, "巾 B"),
             "1e30"),
        Rule("MOYA2", 7, 7, "せい D", CaseRule<I::kSectionSize>, ZEL_CASE_VALUES(2, 7, "せい D"),
             "1e30"),
        Rule("MOYA2", 8, 8, "樹種番号", CaseSpeciesRule, ZEL_CASE_VALUES(2, 8, "樹種番号"), "0"),
        Why("MOYA2", 9, 9, W::kText, kText),
        Why("MOYA2", 10, 10, W::kSwitch, "the case's check switch: 1 on, any other off"),
        Rule("MOYA2", 11, 11, "積雪の単位重量", CaseRule<I::kCaseSnow>,
             ZEL_CASE_VALUES(2, 11, "積雪の単位重量"), "-1"),
        Rule("MOYA2", 12, 12, "積雪量", CaseRule<I::kCaseSnow>, ZEL_CASE_VALUES(2, 12, "積雪量"),
             "-1"),
        Rule("MOYA2", 13, 13, "高さ", CaseRule<I::kCaseSnow>, ZEL_CASE_VALUES(2, 13, "高さ"), "-1"),
        Why("MOYA2", 14, 14, W::kSwitch, "the case's check switch: 1 on, any other off"),
        Rule("MOYA2", 15, 15, "風力係数", CaseRule<I::kWindFactor>,
             ZEL_CASE_VALUES(2, 15, "風力係数"), ""),
        Rule("MOYA2", 16, 16, "風力係数", CaseRule<I::kWindFactor>,
             ZEL_CASE_VALUES(2, 16, "風力係数"), ""),
    };
    t.insert(t.end(), std::begin(entries), std::end(entries));
}

// The foundation's kind, soil, factor, sizes and materials.
void FoundationEntries(std::vector<E>& t) {
    const E entries[] = {
        Rule(
            "KISO", 1, 1, "基礎種別",
            [](VQdezeDado&, int16_t) { return DbRow("基礎種別", &VQdatabase::KisoNameCount); },
            [](VQdezeDado& d, FileFieldValues& o) { DbValue(d, o, G(d).KisoNameIndex()); }, "-1"),
        Rule(
            "KISO", 2, 2, "許容地耐力度",
            [](VQdezeDado&, int16_t) { return DbRow("許容地耐力度", &VQdatabase::KisoFCount); },
            [](VQdezeDado& d, FileFieldValues& o) { DbValue(d, o, G(d).KisoFIndex()); }, "-1"),
        Rule(
            "KISOCS", 1, 1, "ｺﾝｸﾘｰﾄ F28",
            [](VQdezeDado&, int16_t) { return DbRow("ｺﾝｸﾘｰﾄ F28", &VQdatabase::ConcreteCount); },
            [](VQdezeDado& d, FileFieldValues& o) { DbValue(d, o, G(d).ConcreteIndex()); }, "-1"),
        Rule(
            "KISOCS", 2, 2, "鉄筋の種類",
            [](VQdezeDado&, int16_t) { return DbRow("鉄筋の種類", &VQdatabase::BarCount); },
            [](VQdezeDado& d, FileFieldValues& o) { DbValue(d, o, G(d).SteelBarIndex()); }, "-1"),
        Rule("KISO", 3, 3, "長期地反力検討に対する安全率", ItemRule<I::kFoundationFactor>,
             FoundationFactor, "-1.5"),
        // The KISO line after it holds the same factor.
        Why("KISOCALC", 8, 8, W::kSameValue, "長期地反力検討に対する安全率"),
        // The strip footing's sizes (a mat slab takes its own).
        Rule(
            "KISODIM", 1, 1, "ﾍﾞｰｽ幅 B", FootingRule<FoundationSize::kWidth>,
            [](VQdezeDado& d, FileFieldValues& o) {
                if (StripFooting(d)) Stored(o, G(d).BaseWidth());
            },
            "1e30"),
        Rule(
            "KISODIM", 2, 2, "ﾍﾞｰｽ厚 BD", FootingRule<FoundationSize::kBaseDepth>,
            [](VQdezeDado& d, FileFieldValues& o) {
                if (StripFooting(d)) Stored(o, G(d).BaseDepth());
            },
            "-1"),
        Rule(
            "KISODIM", 3, 3, "立上り巾 TB", FootingRule<FoundationSize::kWallWidth>,
            [](VQdezeDado& d, FileFieldValues& o) {
                if (StripFooting(d)) Stored(o, G(d).BaseT());
            },
            "50"),
        Rule(
            "KISODIM", 4, 4, "土かぶり NH", FootingRule<FoundationSize::kCover>,
            [](VQdezeDado& d, FileFieldValues& o) {
                if (StripFooting(d)) Stored(o, G(d).BaseF());
            },
            "-1"),
        Rule(
            "KISODIM", 5, 5, "立上り高 TH", FootingRule<FoundationSize::kWallHeight>,
            [](VQdezeDado& d, FileFieldValues& o) {
                if (StripFooting(d)) Stored(o, G(d).BaseH());
            },
            "-1"),
    };
    t.insert(t.end(), std::begin(entries), std::end(entries));
}

// The seismic and wind sections.
void SeismicEntries(std::vector<E>& t) {
    const E entries[] = {
        Rule("HOSEIWEIGHT", 1, 0, "補正した地震用重量", CorrectedWeightRule, CorrectedWeights, "0"),
    };
    t.insert(t.end(), std::begin(entries), std::end(entries));
}

// The fields of the calculation sections, the lists and the members that
// reach a result as the file holds them: what their dialog or panel takes,
// bounded where they take any number by what a house can be.
void FieldEntries(std::vector<E>& t) {
    const E entries[] = {
        // What only an older file holds, and the special zone's units.
        Rule(
            "EARTHBETAX", 1, 0, "地震力の割増",
            [](VQdezeDado&, int16_t) {
                return Named(DesignRuleOf(I::kFoundationFactor), "地震力の割増");
            },
            EarthBetas<true>, ""),
        Rule(
            "EARTHBETAY", 1, 0, "地震力の割増",
            [](VQdezeDado&, int16_t) {
                return Named(DesignRuleOf(I::kFoundationFactor), "地震力の割増");
            },
            EarthBetas<false>, ""),
        Rule("EWALLUNIT321", 2, 13, "指定単位壁量", UnitWallRule, UnitWallQuantities, ""),
        Rule("EWALLUNIT", 2, 7, "指定単位壁量", UnitWallRule, UnitWallQuantities, ""),
        // The storey lists of the wind calculation by storeys.
        TextRead(Rule("WINDAX", 1, 0, "見付面積", WindAreaRule, WindListEntries<0>, "")),
        TextRead(Rule("WINDAY", 1, 0, "見付面積", WindAreaRule, WindListEntries<0>, "")),
        TextRead(Rule("WINDCX", 1, 0, "風力係数", WindFactorRule, WindListEntries<1>, "")),
        TextRead(Rule("WINDCY", 1, 0, "風力係数", WindFactorRule, WindListEntries<1>, "")),
        TextRead(Rule("KEY_WINDGX", 1, 0, "重心", WindCentreRule, WindListEntries<2>, "")),
        TextRead(Rule("KEY_WINDGY", 1, 0, "重心", WindCentreRule, WindListEntries<2>, "")),
        // The foundation's own checks and its overturning.
        Choice("KISO2", 1, 1, "基礎の個別検討の種類", 0, 4),
        Why("KISO2", 10, 0, W::kText, kText),
        TextRead(Rule("KISO2", 5, 5, "地中梁巾", GroundBeamRule, GroundBeamRecords<5>, "")),
        TextRead(Rule("KISO2", 6, 6, "地中梁背", GroundBeamRule, GroundBeamRecords<6>, "")),
        // The boxes end where the record's kind says; its title follows.
        TextRead(Rule("KISO2", 2, 9, "基礎の個別検討の値", KisoAddValueRule, KisoAddNumbers, "")),
        Range("KISOA", 1, 3, "転倒の検討の値", 0, 1e7),
        Range("KISOA", 5, 5, "布基礎の長さ (m)", 0, 1e4),
        Why("KISOA", 4, 4, W::kText, kText),
        Why("KISOA", 6, 6, W::kText, kText),
        Why("KISOA", 8, 8, W::kText, kText),
        Why("KISOA", 19, 19, W::kText, kText),
        Why("KISOA", 28, 28, W::kText, kText),
        Range("KISOA", 7, 7, "転倒ﾓｰﾒﾝﾄ", 0, 1e9),
        Range("KISOA", 9, 10, "転倒ｽﾊﾟﾝ・負担巾 (m)", 0, 999),
        Range("KISOA", 11, 11, "引抜きの通り (m)", 0, 999),
        Whole("KISOA", 12, 12, "引抜きの柱番号", 0, 32767),
        Range("KISOA", 13, 18, "基礎の検討の寸法", -999, 999),
        Range("KISOA", 20, 21, "かぶり厚さ (mm)", 0, 1000),
        Range("KISOA", 22, 27, "ﾍﾞﾀ基礎の寸法・重量", 0, 1e5),
        Choice("KISOA", 29, 29, "地反力の計算", 0, 9),
        Range("KISOA", 30, 30, "ﾍﾞｰｽ幅 (mm)", 0, 5000),
        Choice("KISOA", 31, 31, "地中梁の計算", 0, 9),
        Choice("KISO3", 1, 1, "積雪の考慮", 0, 9),
        Why("KISO3", 4, 4, W::kText, kText),
        Why("KISO3", 10, 10, W::kText, kText),
        Range("KISO3", 2, 3, "基礎の荷重・ﾓｰﾒﾝﾄ", 0, 1e9),
        Choice("KISO3", 5, 8, "基礎の計算条件", 0, 9),
        Range("KISO3", 9, 9, "転倒ﾓｰﾒﾝﾄ", 0, 1e9),
        Choice("KISO3", 11, 11, "1階床荷重", 0, 9),
        Range("SHD", 1, 3, "金物の値", -1e7, 1e7),
        // The Article 46 projected areas and the wind items.
        Range("REIWIND", 1, 0, "令46条の見付面積 (㎡)", 0, 1e4),
        Choice("REIMITUKESIKI", 1, 1, "見付面積の図", 0, 9),
        Why("REIMITUKESIKI", 2, 3, W::kText, "the projected areas' working, printed as it stands"),
        Choice("REIMITUKESIKI", 4, 4, "見付面積のゾーン", 0, 9),
        Whole("WIND_ZONEDATA", 1, 1, "風圧力の方向", 1, 2),
        Whole("WIND_ZONEDATA", 2, 2, "風圧力の階", 1, 4),
        Whole("WIND_ZONEDATA", 3, 4, "風圧力の区分", -99, 99),
        Range("WIND_ZONEDATA", 5, 5, "見付巾 (m)", 0, 999),
        Range("WIND_ZONEDATA", 6, 7, "見付高さ (m)", -100, 100),
        Range("WIND_ZONEDATA", 8, 8, "風力係数", -10, 10),
        Range("WIND_ZONEDATA", 9, 9, "重心 (m)", -999, 999),
        Whole("WIND_ZONEDATA", 10, 11, "風圧力の面", -9999, 9999),
        // The finish lists' live-load rows and kinds.
        AtOpen(Whole("ROOF", 5, 5, "積載荷重の番号", 0, 32767)),
        AtOpen(Whole("FLOR", 5, 5, "積載荷重の番号", 0, 32767)),
        AtOpen(Whole("BALC", 5, 5, "積載荷重の番号", 0, 32767)),
        Choice("ROOF", 7, 7, "屋根の種類", 0, 2),
        Choice("FLOR", 7, 7, "仕上げの種類", 0, 9),
        Choice("BALC", 7, 7, "仕上げの種類", 0, 9),
        Choice("WALL", 5, 5, "仕上げの種類", 0, 9),
        Choice("INWALL", 5, 5, "仕上げの種類", 0, 9),
        Range("PLUSWEIGHT", 2, 2, "追加重量", 0, 1e8),
        Range("PLUSWEIGHT", 3, 4, "追加重量の重心 (m)", -999, 999),
        Range("PLUSWEIGHT", 6, 6, "追加重量", 0, 1e8),
        Range("PLUSWEIGHT", 7, 8, "追加重量の重心 (m)", -999, 999),
        Range("PLUSWEIGHT", 10, 10, "追加重量", 0, 1e8),
        Range("PLUSWEIGHT", 11, 12, "追加重量の重心 (m)", -999, 999),
        // The members' properties as the input panel takes them.
        Rule("COLM-F", 7, 7, "通し柱", ThroughColumnRule, nullptr, ""),
        Range("COLM-F", 8, 10, "天端ﾚﾍﾞﾙ・柱頭位置 (m)", -10, 10),
        Rule("GERD-F", 10, 11, "ﾚﾍﾞﾙ", LevelRule, BeamEndLevels, ""),
        Range("CGRD-F", 10, 11, "始点・終点ﾚﾍﾞﾙ (m)", -10, 10),
        Whole("EWALL-F", 7, 7, "耐力壁番号", 0, 32767, "-1"),
        Whole("EWALL-F", 8, 8, "筋かい方向", 0, 3),
        Range("EWALL-F", 9, 9, "階高差 (m)", -10, 10),
        Whole("EWALL-F", 10, 10, "傾斜軸組", 0, 1),
        Range("EWALL-F", 11, 11, "傾斜寸法 (m)", -10, 10),
        Whole("PEWALL-F", 7, 8, "準耐力壁番号", 0, 32767),
        Range("PEWALL-F", 9, 9, "階高差 (m)", -10, 10),
        Whole("PEWALL-F", 10, 10, "傾斜軸組", 0, 1),
        Range("PEWALL-F", 11, 11, "傾斜寸法 (m)", -10, 10),
        Range("WALL-F", 8, 9, "高さ (m)", 0, 10),
        Range("WALL-F", 10, 11, "移動量 (m)", -10, 10),
        Range("BWALL-F", 8, 8, "全高 (m)", 0, 10),
        Range("BWALL-F", 9, 9, "下端 (m)", -10, 10),
        Range("TUMAKABE-F", 8, 11, "ﾚﾍﾞﾙ (m)", -10, 10),
        Range("INWALL-F", 8, 9, "高さ (m)", 0, 10),
        Range("EEV-F", 7, 7, "重量", 0, 1e7),
        Range("MUNE-F", 7, 8, "ﾚﾍﾞﾙ (m)", -10, 10),
        Range("MUNE-F", 9, 9, "厚さ (m)", 0, 10),
        Range("EYUKA-F", 8, 8, "天井高 (m)", 0, 1.4),
        Whole("EYUKA-F", 9, 9, "室名番号", 0, 32767),
        Whole("EBALC-F", 8, 9, "出隅判定", 0, 1),
        Whole("ROOF-F", 8, 8, "算入階", -1, 1),
        Range("WLOAD-F", 8, 9, "荷重倍率", 0, 100),
        Rule("YUKAGOUSEI-F", 7, 7, "⊿Qa", QaRule, nullptr, "1e30"),
        Whole("YUKAGOUSEI-F", 8, 9, "床(ﾔﾈ)・火打ち番号", 0, 32767),
        Whole("TEMPLINE-F", 7, 7, "仮線・受圧面", 0, 9),
        Range("EYUKA3-F", 7, 7, "天井高 (m)", 0, 1.4),
        Whole("EYUKA3-F", 8, 8, "室名番号", 0, 32767),
        Whole("EBALC3-F", 7, 8, "出隅判定", 0, 1),
        Whole("YANE3-F", 7, 7, "算入階", -1, 1),
        Rule("GOUSEI3-F", 6, 6, "⊿Qa", QaRule, nullptr, ""),
        Whole("GOUSEI3-F", 7, 8, "床(ﾔﾈ)・火打ち番号", 0, 32767),
        // The specification lists the project holds.
        Above("HORIZONLIST", 3, 3, "⊿Qa", 0, kQaRowMost),
        Why("HORIZONLIST", 1, 1, W::kText, kText),
        Why("HORIZONLIST", 4, 0, W::kText, kText),
        Rule("HORIZONLIST", 2, 2, "区分", HorizonKubunRule, HorizonKubunsNamed, ""),
        Above("BRACELIST", 2, 2, "壁倍率", 0, 10),
        TextRead(Rule("BRACELIST", 3, 5, "筋かいの区分", BraceCodeRule, BraceCodes, "")),
        Above("HINBRACELIST", 2, 2, "壁倍率", 0, 10),
        Whole("HINBRACELIST", 3, 3, "面材の区分", 0, 9),
        Range("HINBRACELIST", 5, 7, "高さ (m)", 0, 10),
        Range("SUGUTILIST", 2, 3, "耐力", 0, 1000),
        Why("SUGUTILIST", 1, 1, W::kText, kText),
        Why("SUGUTILIST", 4, 0, W::kText, kText),
        Why("BRACELIST", 1, 1, W::kText, kText),
        Why("BRACELIST", 6, 0, W::kText, kText),
        Why("HINBRACELIST", 1, 1, W::kText, kText),
        Why("HINBRACELIST", 4, 4, W::kText, kText),
        Why("RC-SG", 1, 0, W::kText,
            "a row of the mixed structure's lists, which a house of one structure never reads"),
        Why("RC-SC", 1, 0, W::kText,
            "a row of the mixed structure's lists, which a house of one structure never reads"),
        // The design conditions: choices among codes.
        Choice("CALCDATA", 1, 2, "計算条件の範囲", 0, 5),
        Choice("CALCDATA", 3, 9, "計算条件", 0, 9),
        Choice("CALCDATA", 10, 14, "計算条件", 0, 9),
        Range("CALCDATA", 15, 15, "せん断の割増", 0, 10),
        Choice("CALCDATA", 16, 17, "計算条件", 0, 9),
        Choice("CALCDATA1", 2, 14, "計算条件", 0, 9),
        Range("CALCDATAGIRDLOSS", 1, 3, "梁の断面欠損", 0, 1),
        AtOpen(Rule("HINCALCDATA", 1, 2, "計算条件", ChoiceRule, QuasiWallSwitches, "")),
        Choice("HORIZONCALC", 1, 1, "床構面の検討", 0, 9),
        Choice("KABERITUCALC", 1, 1, "壁率比の計算", 0, 1),
        Choice("FOJOCALC", 1, 6, "計算条件", 0, 9),
        Choice("KISOCALC", 1, 1, "偏芯基礎", 0, 1),
        Choice("KISOCALC", 3, 6, "基礎の検討", 0, 9),
        Choice("KISOCALC", 10, 10, "1階床荷重", 0, 9),
        Choice("CALCEWALL", 1, 1, "偏心率の計算", 0, 9),
        Choice("CALCEWALL", 3, 3, "偏心率の計算方法", 0, 9),
        Choice("CALCEWALL1", 1, 4, "偏心率の計算条件", 0, 9),
        Choice("CALCKANAMONO", 1, 1, "金物自動選定", 0, 1),
        Choice("CALCKANAMONO", 5, 5, "金物の計算方法", 0, 9),
        Choice("SKIPFLOR", 1, 1, "ゾーニング", 0, 9),
        Choice("HensinEpValue", 1, 1, "偏心による割増", 0, 3),
        Choice("SujikaiValue", 1, 1, "筋かいの割増", 0, 9),
        Choice("REI46SNOWJISIN", 1, 1, "令46条の積雪", 0, 1),
        Choice("WINDCALCANS_REI", 1, 12, "風上側", 0, 2),
        Choice("WINDCALCANS_WIND", 1, 12, "風上側", 0, 2),
        Choice("KEY_WINDCALCTYPE", 1, 1, "風圧力の計算方法", 0, 1),
        Choice("WindCalcMode", 1, 2, "風圧力の計算条件", 0, 9),
        Range("WindCalcMode", 3, 3, "壁厚 (m)", 0, 10),
        Choice("RANK", 1, 4, "品確法の等級", 0, 3),
        Choice("ZAISUJIKAIHOUKOU", 1, 1, "筋かい方向", 0, 9),
        Choice("MITUKE_CALC", 1, 1, "見付面積の計算", 0, 9),
        Choice("MITUKEOPTION", 1, 12, "見付面積の条件", 0, 1),
        Choice("KISOTM", 1, 1, "転倒の検討", 0, 9),
        Choice("Mix1FOut", 1, 1, "混構造の出力", 0, 9),
        Choice("SNOW60CHECK", 1, 1, "積雪の勾配", 0, 9),
        Choice("TARUKISNOW", 1, 2, "垂木の積雪", 0, 9),
        Choice("MOYASNOW", 1, 2, "母屋の積雪", 0, 9),
        Choice("VQCOLM_DodaiFmCheck", 1, 1, "土台の検定", 0, 9),
        Choice("VQCOLM_GirdFmCheck", 1, 1, "梁の検定", 0, 9),
        Range("VQGIRDSTRESSMINVALUE", 1, 6, "梁の応力の割合", 0, 10),
        Choice("XYBASE", 1, 1, "通り番号", 0, 1),
        Choice("JYUNTAIKA", 1, 1, "準耐火", 0, 9),
        Choice("KOKUJI593", 1, 1, "告示593号", 0, 9),
        Choice("SZONE", 1, 1, "積雪荷重の考慮", 0, 9),
        Choice("SZONE", 4, 4, "多雪地域", 0, 9),
        Choice("EZONESPECIAL", 5, 5, "偏心の考慮", 0, 9),
        Choice("EZONESPECIAL", 10, 10, "軟弱地盤", 0, 9),
        Choice("ZAIFINISH", 1, 1, "仕上げ", 0, 9),
        Choice("EASYZH", 1, 1, "精算しないﾓｰﾄﾞ", 0, 9),
        Choice("MIX2F", 1, 1, "混構造の2階", 0, 9),
        Choice("REI46OUT", 1, 1, "令46条の出力", 0, 9),
        Choice("ProjectTei", 1, 1, "表紙", 0, 9),
        Range("STRUCT", 5, 5, "地盤面の高さ (m)", -10, 10),
        // The members' own sizes, levels and limits of their dialogs.
        Range("NEDA", 1, 1, "根太スパン (m)", 0, 30),
        Range("NEDA", 2, 3, "根太の荷重・間隔", 0, 30000),
        Range("NEDA", 5, 6, "根太の断面", 0, 3000),
        Range("TARUKI", 1, 1, "垂木スパン (m)", 0, 30),
        Range("TARUKI", 2, 3, "垂木の荷重・間隔", 0, 30000),
        Range("TARUKI", 5, 6, "垂木の断面", 0, 3000),
        Range("TARUKI", 7, 7, "垂木の勾配", 0, 100),
        Range("MOYA", 1, 1, "母屋スパン (m)", 0, 30),
        Range("MOYA", 2, 3, "母屋の荷重・負担巾", 0, 30000),
        Range("MOYA", 5, 6, "母屋の断面", 0, 3000),
        TextRead(Whole("NEDADELTA", 1, 0, "たわみの制限 (L / n)", 0, 10000)),
        TextRead(Whole("TARUKIDELTA", 1, 0, "たわみの制限 (L / n)", 0, 10000)),
        TextRead(Whole("MOYADELTA", 1, 0, "たわみの制限 (L / n)", 0, 10000)),
        TextRead(Whole("VQGIRDDELTA", 1, 0, "たわみの制限 (L / n)", 0, 10000)),
        Range("VQCOLM2", 1, 0, "柱・ほぞの寸法", 0, 3000),
        AtOpen(Whole("VQGIRD", 1, 1, "個別梁の階", 1, 4)),
        Why("VQGIRD", 2, 2, W::kText, kText),
        // Positions: the open's move brings them into the plan first.
        Above("VQGIRD", 3, 6, "個別梁の位置 (m)", 0, 999),
        AtOpen(Whole("VQGIRD", 7, 7, "個別梁の樹種番号", 0, 32767)),
        AtOpen(Range("VQGIRD", 8, 9, "個別梁の断面", 0, 3000)),
        // The beam's member number, negative for a cantilever: what the
        // program writes there is read back.
        Whole("VQGIRD", 10, 10, "個別梁の部材番号", -32768, 32767),
        Whole("VQGIRDMINB", 1, 3, "梁の最小巾", 0, 3000),
        Whole("VQGIRDMIND", 1, 3, "梁の最小せい", 0, 3000),
        AtOpen(Whole("WINDBEAM", 1, 1, "耐風梁の階", 1, 4)),
        AtOpen(Whole("WINDBEAM", 2, 2, "耐風梁の番号", 1, 32767)),
        AtOpen(Range("WINDBEAM", 3, 3, "耐風梁の高さ (m)", 0, 30)),
        AtOpen(Whole("WINDBEAM", 4, 4, "耐風梁の樹種番号", 1, 32767)),
        AtOpen(Range("WINDBEAM", 5, 6, "耐風梁の断面", 0, 3000)),
        AtOpen(Range("WINDBEAM", 7, 8, "耐風梁の支点・割合", 0, 100)),
        Range("WINDBEAM", 9, 12, "耐風梁の位置 (m)", 0, 999),
        AtOpen(Whole("WINDBEAM", 13, 13, "耐風梁の片持ち", 0, 1)),
        Range("DODAIA", 2, 3, "土台の寸法", 0, 3000),
        Range("DODAIA", 4, 5, "土台の断面", 0, 3000),
        Whole("DODAIA", 6, 6, "土台の樹種番号", 0, 32767),
        Why("DODAIA", 1, 1, W::kText, kText),
        Why("DODAIA", 7, 0, W::kText, kText),
        Range("VQCOLMNG", 3, 4, "個別柱の断面", 0, 3000),
        Whole("VQCOLM_KaiMat", 1, 0, "階の樹種番号", 0, 32767),
        Whole("VQGIRDJYUSYU", 1, 0, "階の樹種番号", 0, 32767),
        Range("STRESSOUT", 1, 1, "柱の応力の出力", 0, 9),
        Choice("STRESSOUT", 2, 8, "応力の出力", 0, 9),
        Rule("EWALLUNIT321", 1, 1, "指定単位壁量の採用", SwitchRule, UnitSwitch, ""),
        Rule("EWALLUNIT", 1, 1, "指定単位壁量の採用", SwitchRule, UnitSwitch, ""),
        Rule("F-CEILNG-H", 1, 0, "天井高 (m)", CeilingRule, CeilingHeights, ""),
        Whole("YANEMEM-F", 5, 5, "屋根面方向", 1, 4),
        Whole("VQCOLMNG", 5, 7, "個別柱の条件", -1, 32767),
        Range("VQCOLMNG", 8, 9, "個別柱のほぞ", 0, 3000),
    };
    t.insert(t.end(), std::begin(entries), std::end(entries));
}

// The fields no rule holds, and why.
void ReasonEntries(std::vector<E>& t) {
    const E entries[] = {
        Why("EZONESPECIAL", 1, 2, W::kText, kText),
        Why("EZONESPECIAL", 3, 3, W::kDialog,
            "the use factor I of the special zone's dialog (frmEZone), which takes any number "
            "above 0"),
        Why("EZONESPECIAL", 5, 5, W::kSwitch, "the eccentricity switch of the special zone"),
        Why("EZONESPECIAL", 6, 7, W::kDialog, "the eccentricity factors of frmEZone"),
        Why("EZONESPECIAL", 8, 8, W::kText, kText),
        Why("EZONESPECIAL", 9, 9, W::kDialog,
            "a further factor of the special zone (frmEZone), printed with its name"),
        Why("EZONESPECIAL", 10, 10, W::kSwitch, "軟弱地盤: 1 on, any other off"),
        Why("EZONESPECIAL", 11, 0, W::kText, kText),
        Why("KISODIMBETA", 1, 0, W::kDialog,
            "the mat slab's sizes, which the slab's own check holds"),
        Why("KISOCALC", 1, 1, W::kSwitch, "偏芯基礎: 1 on, any other off"),
        Why("KISOCALC", 3, 6, W::kSwitch, "the foundation's check switches: 1 on, any other off"),
        Why("KISOCALC", 9, 9, W::kDialog, "the first storey's floor load of the foundation dialog"),
        Why("KISOCALC", 10, 10, W::kSwitch, "the first storey's floor load switch"),
        Why("BARINDEX", 1, 0, W::kSpecList,
            "the bar rows of the foundation dialog: the ground beam's and the base's own checks "
            "look them up"),
        Why("EWALL", 1, 0, W::kSpecList, kSpecList),
        Why("CALCHEIGHT", 1, 0, W::kResult, kResult),
        Why("CALCEWALL", 1, 1, W::kSwitch, "偏心率の計算: 1 on, any other off"),
        Why("CALCEWALL", 3, 3, W::kSwitch, "the eccentricity method"),
        Why("CALCEWALL1", 1, 0, W::kSwitch, "the eccentricity switches of the design conditions"),
        Why("CALCKANAMONO", 1, 1, W::kSwitch, "金物自動選定: 1 on, any other off"),
        Why("CALCKANAMONO", 5, 5, W::kSwitch, "the hardware method switch"),
        Why("VTKANAMONO", 1, 0, W::kSpecList, kSpecList),
        Why("VTKANAMONOCOMMENT", 1, 0, W::kText, kText),
        Why("RANK", 1, 0, W::kSwitch,
            "the grades of the house-performance check, chosen in its dialog"),
        Why("BRACECOUNT", 1, 0, W::kCount, kCount),
        Why("HINBRACECOUNT", 1, 0, W::kCount, kCount),
        Why("SIGUTICOUNT", 1, 0, W::kCount, kCount),
        Why("HORIZONCOUNT", 1, 0, W::kCount, kCount),
        Why("BRACELIST", 1, 0, W::kSpecList, kSpecList),
        Why("HINBRACELIST", 1, 0, W::kSpecList, kSpecList),
        Why("SUGUTILIST", 1, 0, W::kSpecList, kSpecList),
        Why("HORIZONLIST", 1, 0, W::kSpecList, kSpecList),
        Why("QUATEREWCHECK", 1, 0, W::kText, "True on, any other text off"),
        Why("CALCDATA", 1, 0, W::kSwitch, "the switches of the design conditions"),
        Why("CALCDATA1", 1, 0, W::kSwitch, "the switches of the design conditions"),
        Why("HINCALCDATA", 1, 0, W::kSwitch, "the switches of the design conditions"),
        Why("HORIZONCALC", 1, 0, W::kSwitch, "the diaphragm check switch"),
        Why("KABERITUCALC", 1, 0, W::kSwitch, "the wall-ratio switch"),
        Why("CALCDATAGIRDLOSS", 1, 0, W::kPrintOnly,
            "the beams' section losses of the design conditions, printed with the beam check"),
        Why("FILE", 1, 0, W::kText, kText),
        Why("NOTE", 1, 0, W::kText, kText),
        Why("CALCCOMMENT", 1, 0, W::kText, kText),
        Why("DESIGNER", 1, 0, W::kText, kText),
        Why("OFFICE", 1, 0, W::kText, kText),
        Why("HOUSEADDRESS", 1, 0, W::kText, kText),
        Why("SNOWCOMMENT", 1, 0, W::kText, kText),
        Why("KISOCOMMENT", 1, 0, W::kText, kText),
        Why("DOATUCOMMENT", 1, 0, W::kText, kText),
        Why("SUIATUCOMMENT", 1, 0, W::kText, kText),
        Why("ETCCOMMENT", 1, 0, W::kText, kText),
        Why("KISOSCOMMENT", 1, 0, W::kText, kText),
        Why("JIKUDATA", 1, 0, W::kText, kText),
        Why("ROGO", 1, 0, W::kText, kText),
        Why("MITUKE_XBMP", 1, 0, W::kText, kText),
        Why("MITUKE_YBMP", 1, 0, W::kText, kText),
        Why("ROOMNAME", 1, 0, W::kText, kText),
        Why("WOODBUI", 1, 0, W::kPrintOnly, "a row of the material summary of the report"),
        Why("DODAI", 1, 0, W::kPrintOnly, "the sill of the material summary of the report"),
        Why("EWEIGHT", 1, 0, W::kDialog,
            "the unit weights of the wall-quantity editions, chosen in their dialog from its list"),
        Why("ZAIFINISH", 1, 0, W::kSwitch, "the finish lists in use: 0 on, any other off"),
        Why("EASYZH", 1, 0, W::kSwitch, "精算しないﾓｰﾄﾞ: 0 off, any other on"),
        Why("ProjectTei", 1, 0, W::kSwitch, "the cover's title"),
        Why("MIX2F", 1, 0, W::kSwitch, "the mixed structure's second storey"),
        Why("REI46OUT", 1, 0, W::kSwitch, "the Article 46 print switch"),
        Why("SKIPFLOR", 1, 0, W::kSwitch, "the zoning setting"),
        Why("ZONINGDIM", 1, 0, W::kCount, kCount),
        Why("ZAISUJIKAIHOUKOU", 1, 0, W::kSwitch, "the brace direction switch"),
        Why("MITUKE_CALC", 1, 0, W::kSwitch, "the projected-area switch"),
        // The finish and load lists besides their weights.
        Why("ROOF", 1, 1, W::kText, kText),
        Why("ROOF", 5, 5, W::kSwitch, "the row of the live-load table, 0 none"),
        Why("ROOF", 6, 6, W::kText, kText),
        Why("ROOF", 7, 7, W::kSwitch,
            "the finish's kind: a light or heavy roof is told when it is not the roof kind"),
        Why("FLOR", 1, 1, W::kText, kText),
        Why("FLOR", 5, 5, W::kSwitch, "the row of the live-load table, 0 none"),
        Why("FLOR", 6, 6, W::kText, kText),
        Why("FLOR", 7, 7, W::kSwitch, "the finish's kind"),
        Why("BALC", 1, 1, W::kText, kText),
        Why("BALC", 5, 5, W::kSwitch, "the row of the live-load table, 0 none"),
        Why("BALC", 6, 6, W::kText, kText),
        Why("BALC", 7, 7, W::kSwitch, "the finish's kind"),
        Why("WALL", 1, 1, W::kText, kText),
        Why("WALL", 4, 4, W::kText, kText),
        Why("WALL", 5, 5, W::kSwitch, "the finish's kind"),
        Why("INWALL", 1, 1, W::kText, kText),
        Why("INWALL", 4, 4, W::kText, kText),
        Why("INWALL", 5, 5, W::kSwitch, "the finish's kind"),
        Why("CEILING", 1, 0, W::kText, kText),
        Why("RC-SG", 1, 0, W::kSpecList,
            "a row of the mixed structure's lists, chosen in its dialog"),
        Why("RC-SC", 1, 0, W::kSpecList,
            "a row of the mixed structure's lists, chosen in its dialog"),
        Why("WLOAD", 1, 1, W::kText, kText),
        Why("WLOAD", 4, 0, W::kText, kText),
        Why("PLOAD", 1, 1, W::kText, kText),
        Why("PLOAD", 4, 0, W::kText, kText),
        // The calculation sections.
        Why("EJYURYOU", 1, 0, W::kResult, kResult),
        Why("PLUSWEIGHT", 1, 0, W::kDialog,
            "the weights added to the storeys in the seismic-weight dialog, which takes any "
            "number"),
        Why("HensinEpValue", 1, 0, W::kSwitch, "the eccentricity option of the seismic check"),
        Why("SujikaiValue", 1, 0, W::kSwitch, "the brace option of the seismic check"),
        Why("EARTHP", 1, 0, W::kResult, "an older list of weights, which no reader keeps"),
        Why("WindCalcMode", 1, 0, W::kSwitch, "the wind calculation's switches"),
        Why("WINDPX", 1, 0, W::kResult, kResult),
        Why("WINDPY", 1, 0, W::kResult, kResult),
        Why("KEY_WINDCALCTYPE", 1, 0, W::kSwitch,
            "the wind method: 1 the storey lists, any other the wind items"),
        Why("WINDCALCANS_REI", 1, 0, W::kSwitch, "the windward sides of the Article 46 check"),
        Why("WINDCALCANS_WIND", 1, 0, W::kSwitch, "the windward sides of the wind check"),
        Why("REIWIND", 1, 0, W::kResult, kResult),
        Why("REIMITUKESIKI", 1, 0, W::kResult, kResult),
        Why("REI46SNOWJISIN", 1, 0, W::kSwitch, "the Article 46 snow switch"),
        Why("NEDA", 1, 0, W::kDialog,
            "the joists' standard member, from which the standard case is made; the cases are "
            "ruled"),
        Why("TARUKI", 1, 0, W::kDialog,
            "the rafters' standard member, from which the standard case is made; the cases are "
            "ruled"),
        Why("MOYA", 1, 0, W::kDialog,
            "the purlins' standard member, from which the standard case is made; the cases are "
            "ruled"),
        Why("NEDADELTA", 1, 0, W::kDialog, kLimit),
        Why("TARUKIDELTA", 1, 0, W::kDialog, kLimit),
        Why("MOYADELTA", 1, 0, W::kDialog, kLimit),
        Why("VQGIRDDELTA", 1, 0, W::kDialog, kLimit),
        Why("TARUKISNOW", 1, 0, W::kSwitch, "the rafters' snow switches"),
        Why("MOYASNOW", 1, 0, W::kSwitch, "the purlins' snow switches"),
        Why("VQCOLM", 1, 1, W::kText, kText),
        Why("VQCOLM", 2, 3, W::kDialog,
            "the standard column's section: a value not above 0 keeps the standard, and the "
            "column check refuses a section without area"),
        Why("VQCOLM", 4, 5, W::kText, kText),
        Why("VQCOLM", 6, 7, W::kDialog,
            "the standard tenon: a value not above 0 keeps the standard"),
        Why("VQCOLM", 9, 10, W::kResult, kResult),
        Why("VQCOLM", 12, 13, W::kResult, kResult),
        Why("VQCOLM", 15, 0, W::kResult, kResult),
        Why("VQCOLM2", 1, 0, W::kDialog,
            "the storeys' columns and tenons of the column dialog; the column check refuses a "
            "section without area"),
        Why("VQCOLM3", 1, 0, W::kDialog,
            "the storeys' column species, looked up by the column check, which refuses one the "
            "database lacks"),
        Why("VQCOLMNG", 1, 0, W::kResult, kResult),
        Why("VQCOLM_KaiMat", 1, 0, W::kDialog,
            "the storeys' species, looked up by the column check, which refuses one the database "
            "lacks"),
        Why("VQCOLM_DodaiFmCheck", 1, 0, W::kSwitch, "the sill check switch"),
        Why("VQCOLM_GirdFmCheck", 1, 0, W::kSwitch, "the beam check switch"),
        Why("VQGIRD", 1, 0, W::kDialog,
            "a beam designed on its own, named by its beam; the beam dialog moves or deletes one "
            "that names no beam"),
        Why("VQGIRDMINB", 1, 0, W::kDialog, "the least beam widths of the beam dialog: 0 is none"),
        Why("VQGIRDMIND", 1, 0, W::kDialog, "the least beam depths of the beam dialog: 0 is none"),
        Why("VQGIRDJYUSYU", 1, 0, W::kDialog,
            "the levels' beam species, looked up by the beam check, which refuses one the "
            "database lacks"),
        Why("VQGIRDSTRESSMINVALUE", 1, 0, W::kSwitch, "the beams' stress switches"),
        Why("WINDBEAM", 1, 0, W::kDialog,
            "a wind beam named by its beam; the beam dialog moves or deletes one that names no "
            "beam"),
        Why("KISOA", 1, 0, W::kResult, kResult),
        Why("KISO2", 1, 0, W::kDialog,
            "a strip section of its own, named by its place; the foundation dialog moves or "
            "deletes one off the strips"),
        Why("KISO3", 1, 0, W::kResult, kResult),
        Why("KISOTM", 1, 0, W::kSwitch, "the overturning switch"),
        Why("SHD", 1, 0, W::kResult, kResult),
        Why("DODAIA", 1, 0, W::kDialog,
            "a sill section of its own, chosen in the sill dialog; the sill check refuses a "
            "species the database lacks"),
        Why("FOJOCALC", 1, 0, W::kSwitch, "the switches of the design conditions"),
        Why("Mix1FOut", 1, 0, W::kSwitch, "the mixed structure's print switch"),
        Why("SNOW60CHECK", 1, 0, W::kSwitch, "the snow pitch switch"),
        Why("STRESSOUT", 1, 0, W::kPrintOnly, kPrintOnly),
        Why("WIND_ZONEDATA", 1, 0, W::kResult,
            "the projected areas of the zoned plan, worked out again from the plan by the wind "
            "calculation"),
        Why("SKIPWIND_ZONEDATA", 1, 0, W::kResult, kResult),
        Why("MITUKEOPTION", 1, 0, W::kSwitch, "the projected-area options"),
        Why("SKIPWINDREIAX", 1, 0, W::kResult, kResult),
        Why("SKIPWINDREIAY", 1, 0, W::kResult, kResult),
        Why("SKIPWINDREISIKI", 1, 0, W::kResult, kResult),
        Why("SKIPPRINT", 1, 0, W::kPrintOnly, kPrintOnly),
        Why("SKIPMATAGICOUNT", 1, 0, W::kResult, kResult),
        Why("ZAIFUSEJIKUOUT", 1, 0, W::kPrintOnly, kPrintOnly),
        // The member part's own keys.
        Why("F-CEILNG-H", 1, 0, W::kDialog,
            "the ceiling heights of the wall-quantity editions, any number their dialog takes"),
        Why("EWALLUNIT321", 1, 0, W::kDialog,
            "the unit wall quantities of the special zone's own dialog"),
        Why("EWALLUNIT", 1, 0, W::kDialog,
            "the unit wall quantities of the special zone's own dialog"),
        Why("MODULEDIM", 1, 0, W::kAxes, kAxes),
        Why("XMODULE", 1, 0, W::kAxes, kAxes),
        Why("YMODULE", 1, 0, W::kAxes, kAxes),
        Why("HOJYODIM", 1, 0, W::kAxes, kAxes),
        Why("XHOJYO", 1, 0, W::kAxes, kAxes),
        Why("YHOJYO", 1, 0, W::kAxes, kAxes),
        Why("OFFSET", 1, 0, W::kAxes, kAxes),
    };
    t.insert(t.end(), std::begin(entries), std::end(entries));
}

// The member records: storey and number, positions, properties.
void MemberEntries(std::vector<E>& t) {
    for (const FileKeyInfo& k : FileKeyList()) {
        if (k.kind == 0) continue;
        if (k.key == FileKey::kMemberDim) {
            t.push_back(Why(k.text, 1, 0, W::kCount, kCount));
            continue;
        }
        t.push_back(Why(k.text, 1, 2, W::kPlace, kPlace));
        if (IsPolygonKind(k.kind)) {
            // i2, i1, i3, p1..p3, area and centre, the corners, the zone.
            t.push_back(Why(k.text, 3, 8, W::kInputCheck, kProperty));
            if (k.kind == kind::kYanemem) {
                t.push_back(Why(k.text, 9, 11, W::kResult,
                                "a roof plane's area and centre, worked out again from its ridges"));
            } else {
                // The open keeps the area and centre the file holds (a save
                // gives the file back), and the loads and the plan's names
                // use them: held inside what the store can hold.
                t.push_back(Above(k.text, 9, 9, "面積 (㎡)", 0, double(kStoreLimit) * kStoreLimit));
                t.push_back(Above(k.text, 10, 11, "重心 (m)", 0, kStoreLimit));
            }
            t.push_back(Why(k.text, 12, 32, W::kPosition, kPosition));
            t.push_back(Whole(k.text, 33, 33, "ｿﾞｰﾝ", 0, 32767));
        } else {
            t.push_back(Why(k.text, 3, 6, W::kPosition, kPosition));
            t.push_back(Why(k.text, 7, 11, W::kInputCheck, kProperty));
            t.push_back(Whole(k.text, 12, 12, "ｿﾞｰﾝ", 0, 32767));
        }
    }
}

}  // namespace

bool FinishListsInForce(VQGene& g) { return MemberEdition() || g.ZaiFinish() == 0; }

std::vector<bool> FinishRowsUsed(int16_t list, size_t count) {
    std::vector<bool> used(count + 1, false);
    auto mark = [&](float v) {
        if (v >= 1 && v <= static_cast<float>(count) && v == std::floor(v))
            used[static_cast<size_t>(v)] = true;
    };
    for (const ListUse& u : ListUses()) {
        if (u.list != list) continue;
        for (int level = 0; level <= 4; ++level) {
            for (int k : u.plain)
                EachUsedMember(k, level, [&](int32_t, const MemberRec& m) { mark(m.p1); });
            for (int k : u.polys)
                EachUsedPoly(k, level, [&](int32_t, const PolyRec& p) { mark(p.p1); });
        }
    }
    return used;
}

size_t FinishColumnOf(int16_t list, int field) {
    return list <= 3 ? static_cast<size_t>(field) : static_cast<size_t>(field - 1);
}

std::string FinishListName(int16_t list) {
    return FinishKindText(list) + (list <= 6 ? "仕上げ" : "");
}

void EachFinishRowInUse(VQGene& g,
                        const std::function<void(int16_t, const std::vector<std::string>&)>& f) {
    for (const ListUse& u : ListUses()) {
        const std::vector<std::vector<std::string>> rows = FinishRowsOf(g, u.list).rows;
        const std::vector<bool> used = FinishRowsUsed(u.list, rows.size());
        for (size_t i = 0; i < rows.size(); ++i)
            if (used[i + 1] && rows[i].size() > 1) f(u.list, rows[i]);
    }
}

const FileFieldEntries& FileFieldTable() {
    static const FileFieldEntries table = [] {
        FileFieldEntries t;
        // The rules in the order the data check tells them.
        GeneralEntries(t);
        MemberRuleEntries(t);
        CaseEntries(t);
        FoundationEntries(t);
        SeismicEntries(t);
        FieldEntries(t);
        ReasonEntries(t);
        MemberEntries(t);
        return t;
    }();
    return table;
}

namespace {

std::string UpperKey(std::string_view key) {
    std::string u(key);
    for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u;
}

// The entries of each key (in upper case), in table order.
const std::unordered_map<std::string, std::vector<const FileFieldEntry*>>& EntriesByKey() {
    static const auto index = [] {
        std::unordered_map<std::string, std::vector<const FileFieldEntry*>> m;
        for (const FileFieldEntry& e : FileFieldTable()) m[UpperKey(e.key)].push_back(&e);
        return m;
    }();
    return index;
}

bool Covers(const FileFieldEntry& e, int field) {
    return field >= e.first && (e.last == 0 || field <= e.last);
}

}  // namespace

const FileFieldEntry* FileFieldOf(std::string_view key, int field) {
    const auto& index = EntriesByKey();
    const auto it = index.find(UpperKey(key));
    if (it == index.end()) return nullptr;
    for (const FileFieldEntry* e : it->second)
        if (Covers(*e, field)) return e;
    return nullptr;
}

std::vector<const FileFieldEntry*> FileFieldsOf(std::string_view key, int field) {
    std::vector<const FileFieldEntry*> out;
    const auto& index = EntriesByKey();
    const auto it = index.find(UpperKey(key));
    if (it == index.end()) return out;
    for (const FileFieldEntry* e : it->second)
        if (Covers(*e, field)) out.push_back(e);
    return out;
}

std::string FileFieldRefusal(VQdezeDado& doc, std::string_view key,
                             const std::vector<std::string>& fields) {
    const auto& index = EntriesByKey();
    const auto it = index.find(UpperKey(key));
    if (it == index.end()) return "";
    for (size_t i = 0; i < fields.size(); ++i) {
        const std::string t = TrimText(fields[i]);
        if (t.empty()) continue;
        const int field = static_cast<int>(i + 1);
        for (const FileFieldEntry* e : it->second) {
            if (!Covers(*e, field)) continue;
            const bool number =
                e->why == W::kRule || e->why == W::kSwitch || e->why == W::kSameValue;
            if (!number || e->textRead) break;
            if (!IsNumeric(t))
                return std::to_string(field) + " 番目の値 " + t + " は数値ではありません";
            if (!e->atOpen) continue;
            DesignRule r = FileFieldRule(*e, doc, 0);
            const double v = Val(t);
            if (!r.Accepts(v)) {
                r.name += " " + FileFieldTag(key, field);
                return r.Finding(v);
            }
        }
    }
    return "";
}

DesignRule FileFieldRule(const FileFieldEntry& e, VQdezeDado& doc, int16_t storey) {
    if (e.rule) return e.rule(doc, storey);
    DesignRule r;
    r.name = std::string(e.text);
    r.lower = e.bounds.lower;
    r.lowerOpen = e.bounds.lowerOpen;
    r.upper = e.bounds.upper;
    r.whole = e.bounds.whole;
    return r;
}

namespace {

// The lines of the general part and the calculation sections as a save
// would write them now, by key (upper case), each as its fields.
using StoredLines = std::unordered_map<std::string, std::vector<std::vector<std::string>>>;

StoredLines StoredLinesOf(VQdezeDado& doc) {
    std::string text;
    if (doc.Gene()) doc.Gene()->SaveText(text);
    doc.CalcSectionsSaveText(text);
    std::vector<std::string> lines;
    SplitLines(text, lines);
    StoredLines out;
    std::string key;
    for (const std::string& l : lines) {
        const size_t eq = l.find('=');
        if (eq == std::string::npos) continue;
        const std::string k = TrimText(l.substr(0, eq));
        if (!k.empty()) key = UpperKey(k);
        out[key].push_back(SplitFields(l.substr(eq + 1)));
    }
    return out;
}

// The walk's lines, made once for all the entries of one check.
const StoredLines* gWalkLines = nullptr;

// Fields first..last of every line of the entry's key.
void StoredValues(const FileFieldEntry& e, const StoredLines& lines, FileFieldValues& out) {
    const auto it = lines.find(UpperKey(e.key));
    if (it == lines.end()) return;
    const std::vector<std::vector<std::string>>& rows = it->second;
    for (size_t r = 0; r < rows.size(); ++r) {
        const int last = e.last == 0 ? static_cast<int>(rows[r].size()) : e.last;
        for (int f = e.first; f <= last && f <= static_cast<int>(rows[r].size()); ++f) {
            if (TrimText(rows[r][static_cast<size_t>(f - 1)]).empty()) continue;
            std::string name = std::string(e.text) + " " + FileFieldTag(e.key, f);
            if (rows.size() > 1) name += " (" + std::to_string(r + 1) + "件目)";
            out.push_back(ValueOf(rows[r][static_cast<size_t>(f - 1)], std::move(name)));
        }
    }
}

// A member record's field as the store holds it (1-based as in the file).
double MemberField(const MemberRec& m, int f) {
    const float v[] = {m.x1, m.y1, m.x2, m.y2, m.p1, m.p2, m.p3, m.p4, m.p5};
    if (f >= 3 && f <= 11) return Shown(v[f - 3]);
    return f == 12 ? m.zone : 0.0;
}
double PolyField(const PolyRec& p, int f) {
    if (f == 3) return p.i2;
    if (f == 4) return p.i1;
    if (f == 5) return p.i3;
    const float v[] = {p.p1, p.p2, p.p3, p.area, p.gx, p.gy};
    if (f >= 6 && f <= 11) return Shown(v[f - 6]);
    if (f >= 12 && f <= 32) {
        const size_t k = static_cast<size_t>((f - 12) / 3);
        const int c = (f - 12) % 3;
        return Shown(c == 0 ? p.x[k] : c == 1 ? p.y[k] : p.z[k]);
    }
    return f == 33 ? p.zone : 0.0;
}

// Fields first..last of every member in use of the entry's kind.
void MemberValues(const FileFieldEntry& e, MemberKind kind, FileFieldValues& out) {
    const bool poly = IsPolygonKind(kind);
    const int last = e.last == 0 ? (poly ? 33 : 12) : e.last;
    const std::string label = std::string("階 ") + MemberKindInfoOf(kind).name + ":No.";
    for (int16_t l = 1; l <= gModel.StoreyCount + 1; ++l) {
        auto held = [&](int32_t n, auto field) {
            for (int f = e.first; f <= last; ++f)
                out.push_back({field(f),
                               MemberPre(l, label.c_str(), n) + std::string(e.text) + " " +
                                   FileFieldTag(e.key, f),
                               0,
                               {}});
        };
        if (poly)
            EachUsedPoly(kind, l, [&](int32_t n, const PolyRec& p) {
                held(n, [&](int f) { return PolyField(p, f); });
            });
        else
            EachUsedMember(kind, l, [&](int32_t n, const MemberRec& m) {
                held(n, [&](int f) { return MemberField(m, f); });
            });
    }
}

}  // namespace

void FileFieldValuesOf(const FileFieldEntry& e, VQdezeDado& doc, FileFieldValues& out) {
    if (e.values) {
        e.values(doc, out);
        return;
    }
    const FileKeyInfo* k = FileKeyExact(e.key);
    if (k && k->key == FileKey::kMemberRecord) {
        MemberValues(e, k->kind, out);
        return;
    }
    if (gWalkLines) {
        StoredValues(e, *gWalkLines, out);
        return;
    }
    const StoredLines lines = StoredLinesOf(doc);
    StoredValues(e, lines, out);
}

std::vector<std::string> FileFieldFindings(VQdezeDado& doc, const FileFieldEntries& table) {
    std::vector<std::string> out;
    if (!doc.Gene()) return out;
    const StoredLines lines = StoredLinesOf(doc);
    struct Scope {
        explicit Scope(const StoredLines* l) { gWalkLines = l; }
        ~Scope() { gWalkLines = nullptr; }
    } scope(&lines);
    FileFieldValues values;
    for (const FileFieldEntry& e : table) {
        if (e.why != FieldWhy::kRule) continue;
        values.clear();
        FileFieldValuesOf(e, doc, values);
        for (const FileFieldValue& v : values) {
            DesignRule r = FileFieldRule(e, doc, v.storey);
            if (r.Accepts(v.value)) continue;
            if (!v.name.empty()) r.name = v.name;
            std::string finding =
                v.shown.empty() ? r.Finding(v.value, v.storey) : r.Finding(v.shown, v.storey);
            // Two fields holding one value are told once.
            if (std::find(out.begin(), out.end(), finding) == out.end())
                out.push_back(std::move(finding));
        }
    }
    return out;
}

std::string FileFieldTag(std::string_view key, int field) {
    return "[" + std::string(key) + " " + std::to_string(field) + "番目]";
}

DesignRule AnyNumberRule(VQdezeDado&, int16_t) {
    DesignRule r;
    r.name = "任意の数値";
    return r;
}

}  // namespace zel
