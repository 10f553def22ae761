// The file-field rule table: what each field of each key the readers take
// is held to (a rule of the design-value check, a choice or a range, or the
// reason no rule holds it), in its groups — the general items, the members'
// rules, the joist, rafter and purlin cases, the foundation, the seismic
// items, the fields of the sections and the members' own — with the values
// of the project each rule reads. How the open and the check apply the
// table (the entries of a key, what the open asks of a field, a line's
// refusal) is file_field_bounds.cpp's.
#include "document/file_field_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "common/field_values.h"
#include "common/numrules.h"
#include "document/file_field_build.h"
#include "document/vqdezedado.h"
#include "foundation/kiso_add_form.h"
#include "foundation/vqkiso.h"
#include "horizontal/vqearthp.h"
#include "horizontal/vqhorizon.h"
#include "horizontal/vqwind.h"
#include "materials/vqdatabase.h"
#include "materials/vqezone.h"
#include "members/secondary_member.h"
#include "members/vqbeam.h"
#include "members/vqcolm.h"
#include "members/vqmoya.h"
#include "members/vqneda.h"
#include "members/vqtaruki.h"
#include "model/file_keys.h"
#include "model/member_values.h"
#include "model/model_store.h"
#include "model/store_range.h"
#include "model/wooddata.h"
#include "project/gene_lists.h"
#include "project/project_file.h"
#include "project/vqgene.h"
#include "walls/spec_records.h"
#include "walls/vqejiku.h"

namespace zel {

namespace fieldtable {

namespace {

using I = DesignItem;

// ---- what the rules read ----

VQGene& G(VQdezeDado& d) { return *d.Gene(); }

DesignSwitches SwitchesOf(VQGene& g) {
    return {g.SnowZone() == 1, g.SnowCheck() == 1, g.NanjyakuJiban() == 1};
}

// A stored single as the dialog would read its text.
void Stored(FieldSink& out, float v, int16_t storey = 0) { out.Add(DesignValueOf(v), "", storey); }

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

// A rule of its own: `lower` .. `upper`, the lower bound refused when open.
DesignRule Own(const char* name, double lower, double upper, bool lowerOpen = false,
               bool whole = false) {
    DesignRule r;
    r.name = name;
    r.lower = lower;
    r.lowerOpen = lowerOpen;
    r.upper = upper;
    r.whole = whole;
    return r;
}

// ---- the zone ----

DesignRule ZoneRowRule(VQdezeDado&, int16_t) {
    // 0: never chosen, which the general items show as the first zone.
    return RowRule("地震地域", 0, VQEZone().EZoneCount());
}
void ZoneRow(VQdezeDado& d, FieldSink& out) { out.Add(double(G(d).EZoneIndex())); }
DesignRule ZoneFactor(VQdezeDado& d, int16_t) {
    return ZoneFactorRule(std::max<int16_t>(G(d).EZoneIndex(), 1));
}
void ZoneFactorValue(VQdezeDado& d, FieldSink& out) {
    // A zone outside the list is told as the zone.
    if (ZoneRowRule(d, 0).Accepts(G(d).EZoneIndex())) Stored(out, G(d).EZoneValue());
}
// The special zone, whose own factors the seismic forces take.
bool SpecialZone(VQdezeDado& d) { return G(d).EZoneIndex() > 4; }

// ---- heights, the column lengths ----

void SillHeight(VQdezeDado&, FieldSink& out) {
    if (gModel.StoreyCount > 0) Stored(out, gModel.StoreyHeights[0]);
}
void StoreyHeights(VQdezeDado&, FieldSink& out) {
    for (int16_t k = 1; k <= gModel.StoreyCount && k <= 3; ++k)
        Stored(out, gModel.StoreyHeights[static_cast<size_t>(k)], k);
}
template <int16_t S>
void ColumnLength(VQdezeDado& d, FieldSink& out) {
    if (const VQColm* c = d.VQColm()) ColumnLengthValues(*c, S, out);
}

// ---- the finish and load lists, the rows the members name ----

template <int16_t List>
DesignRule ListWeightRule(VQdezeDado&, int16_t) {
    return FinishWeightRule(List);
}
template <int16_t List>
void ListWeights(VQdezeDado& d, FieldSink& out) {
    FinishWeightValues(G(d), List, out);
}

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
template <int Kind>
void RowsNamed(VQdezeDado& d, FieldSink& out) {
    if (FinishListsInForce(G(d))) ListRowValues(Kind, out);
}

// ---- the roof planes ----

DesignRule RidgeCountRule(VQdezeDado&, int16_t) { return RowRule("棟の数", 0, 21); }
DesignRule RidgeSlotRule(VQdezeDado&, int16_t) {
    return RowRule("棟番号", 1, std::max(gMembers.plain[kind::kMune].Capacity(), 1));
}
void RidgeCounts(VQdezeDado&, FieldSink& out) { RidgeCountValues(out); }
void RidgeSlots(VQdezeDado& d, FieldSink& out) {
    const DesignRule count = RidgeCountRule(d, 0), slot = RidgeSlotRule(d, 0);
    RidgeSlotValues(
        out, [&](double v) { return count.Accepts(v); }, [&](double v) { return slot.Accepts(v); });
}

// ---- the beams ----

DesignRule SizeRule(VQdezeDado&, int16_t) { return DesignRuleOf(I::kSectionSize); }
// 0: not set, and a row beyond the database: told by the beams' own
// checks, which look the species up.
DesignRule SpeciesRule(VQdezeDado&, int16_t) { return RowRule("樹種番号", 0, 32767); }
void BeamSizes(VQdezeDado&, FieldSink& out) { BeamSizeValues(out); }
void BeamSpecies(VQdezeDado&, FieldSink& out) { BeamSpeciesValues(out); }
void CantileverSizes(VQdezeDado&, FieldSink& out) { CantileverSizeValues(out); }
void CantileverSpecies(VQdezeDado&, FieldSink& out) { CantileverSpeciesValues(out); }

// A level of a member's end, m.
DesignRule LevelRule(VQdezeDado&, int16_t) { return Own("始点・終点ﾚﾍﾞﾙ (m)", -10.0, 10.0); }
void BeamEndLevels(VQdezeDado&, FieldSink& out) { BeamEndLevelValues(out); }

// A through column: the panel's 1 or 2 is replaced by the number of the
// column above it, and the column above holds the one below as a negative
// number; so any column number either way.
DesignRule ThroughColumnRule(VQdezeDado&, int16_t) {
    const double cap = std::max(gMembers.plain[kind::kColm].Capacity(), 2);
    return Own("通し柱", -cap, cap, false, true);
}

// A wind-resisting beam's pressure height and section: above 0, as its
// dialog makes them (a 0 leaves the beam without load or section).
DesignRule WindBeamHeightRule(VQdezeDado&, int16_t) {
    return Own("耐風梁の受圧高 H (m)", 0.0, 30.0, true);
}
DesignRule WindBeamSizeRule(VQdezeDado&, int16_t) {
    DesignRule r = DesignRuleOf(I::kSectionSize);
    r.name = "耐風梁の断面";
    r.lowerOpen = true;
    return r;
}
template <int Field>
void WindBeams(VQdezeDado& d, FieldSink& out) {
    if (const VQBeam* b = d.VQGird())
        WindBeamValues(*b, Field, Field == 3 ? "耐風梁の受圧高 H (m)" : "耐風梁の断面", out);
}

// ---- the joist, rafter and purlin cases ----

template <int M, int At>
void CaseField(VQdezeDado& d, FieldSink& out, const char* item) {
    if (!MemberDesignEdition()) return;
    const SecondaryMemberData* m = M == 0   ? static_cast<const SecondaryMemberData*>(d.Neda())
                                   : M == 1 ? static_cast<const SecondaryMemberData*>(d.Taruki())
                                            : static_cast<const SecondaryMemberData*>(d.VQMoya());
    if (m) CaseFieldValues(*m, M == 0 ? "根太" : M == 1 ? "垂木" : "母屋", At, item, out);
}
#define ZEL_CASE_VALUES(M, At, Name) \
    [](VQdezeDado& d, FieldSink& out) { CaseField<M, At>(d, out, Name); }

// The standard member's species, by name: the print makes the standard
// case from it where the project holds no case (the rafters' and purlins'
// from the general items' member row where there is one). A name the
// database lacks would make a case of no species.
template <int M>
DesignRule StandardSpeciesRule(VQdezeDado&, int16_t) {
    VQdatabase* db = MaterialDatabase();
    const int16_t n = db ? db->Wood().WoodCount() : int16_t{0};
    return RowRule(M == 0   ? "根太の標準樹種"
                   : M == 1 ? "垂木の標準樹種"
                            : "母屋の標準樹種",
                   1, n > 0 ? n : 32767);
}
template <int M>
void StandardSpecies(VQdezeDado& d, FieldSink& out) {
    if (!MemberDesignEdition()) return;
    const SecondaryMemberData* m = M == 0   ? static_cast<const SecondaryMemberData*>(d.Neda())
                                   : M == 1 ? static_cast<const SecondaryMemberData*>(d.Taruki())
                                            : static_cast<const SecondaryMemberData*>(d.VQMoya());
    if (!m || m->AddCount() != 0 || m->Material().empty()) return;
    if (M != 0) {
        std::string name;
        int16_t index = 0, pit = 0;
        float b = 0, depth = 0;
        if (G(d).GetMaterial(4 + M, name, index, b, depth, pit) > 0) return;
    }
    VQdatabase* db = MaterialDatabase();
    out.Add(double(db ? db->Wood().NameIndex(m->Material()) : int16_t{0}), "", 0, m->Material());
}

template <DesignItem Item>
DesignRule CaseRule(VQdezeDado&, int16_t) {
    return DesignRuleOf(Item);
}
// A row beyond the database: told by the data check's species look-up.
DesignRule CaseSpeciesRule(VQdezeDado&, int16_t) { return RowRule("樹種番号", 1, 32767); }

// ---- the foundation ----

bool FoundationChecked(VQdezeDado& d) { return MemberDesignEdition() && G(d).MixStructure() == 0; }

// A row of a database list: 0 is not chosen, told by the foundation's own
// check; a database without the list is told there too.
DesignRule DbRow(const char* name, int16_t (VQdatabase::*count)() const) {
    VQdatabase* db = MaterialDatabase();
    const int16_t n = db ? (db->*count)() : int16_t{0};
    return RowRule(name, 0, n > 0 ? n : 32767);
}
void DbValue(VQdezeDado& d, FieldSink& out, int16_t v) {
    if (FoundationChecked(d) && MaterialDatabase()) out.Add(double(v));
}
bool StripFooting(VQdezeDado& d) {
    return FoundationChecked(d) && (G(d).KisoNameIndex() == 1 || G(d).KisoNameIndex() == 3);
}
void FoundationFactor(VQdezeDado& d, FieldSink& out) {
    if (FoundationChecked(d) && MaterialDatabase()) Stored(out, G(d).KisoFFactor());
}
template <FoundationSize Size>
DesignRule FootingRule(VQdezeDado&, int16_t) {
    return FoundationSizeRule(Size);
}
// The mat slab's sizes MH, D, TB, TH, FH, which the foundation takes from
// the general items: its dialog takes no 0 and no upstand TB under 100;
// as the strip's, none beyond 5 m.
bool MatSlab(VQdezeDado& d) {
    return FoundationChecked(d) && (G(d).KisoNameIndex() == 2 || G(d).KisoNameIndex() == 3);
}
template <int At>
DesignRule MatSizeRule(VQdezeDado&, int16_t) {
    static constexpr const char* kNames[] = {"ﾍﾞﾀ基礎 MH", "ﾍﾞﾀ基礎 D", "ﾍﾞﾀ基礎 TB", "ﾍﾞﾀ基礎 TH",
                                             "ﾍﾞﾀ基礎 FH"};
    return At == 2 ? Own(kNames[At], 100.0, 5000.0) : Own(kNames[At], 0.0, 5000.0, true);
}
template <int At>
void MatSize(VQdezeDado& d, FieldSink& out) {
    if (MatSlab(d)) Stored(out, G(d).GetBetaSize()[At]);
}

// A value of the foundation's own records.
DesignRule KisoAddValueRule(VQdezeDado&, int16_t) { return Own("基礎の個別検討の値", -1e7, 1e7); }
void KisoAdd(VQdezeDado& d, FieldSink& out) {
    if (const VQKiso* k = d.Kiso()) KisoAddValues(*k, out);
}
// A ground beam checked on its own: no section beyond 3 m; its least
// 120 mm is its dialog's check.
DesignRule GroundBeamRule(VQdezeDado&, int16_t) {
    DesignRule r = DesignRuleOf(I::kSectionSize);
    r.name = "地中梁の断面";
    return r;
}
template <int F>
void GroundBeamRecords(VQdezeDado& d, FieldSink& out) {
    if (const VQKiso* k = d.Kiso()) KisoGroundBeamValues(*k, F, out);
}
// The records the calculations take, as their dialog checks them.
void KisoAddChecked(VQdezeDado& d, std::vector<std::string>& out) {
    if (!FoundationChecked(d)) return;
    if (const VQKiso* k = d.Kiso()) KisoAddRecordFindings(*k, out);
}

// ---- the corrected seismic weights ----

// The weight of a storey and all above it: above 0, and not below the
// weight of the storey above.
DesignRule CorrectedWeightRule(VQdezeDado& d, int16_t storey) {
    // No wooden house of three storeys weighs 100 MN.
    DesignRule r = Own("", 0.0, 1e8, true);
    r.name = "補正した地震用重量 " + FileFieldTag("HOSEIWEIGHT", storey);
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
void CorrectedWeights(VQdezeDado& d, FieldSink& out) {
    if (const VQEarthP* e = d.EarthP()) CorrectedWeightValues(*e, out);
}
template <bool X>
void EarthBetas(VQdezeDado& d, FieldSink& out) {
    if (const VQEarthP* e = d.EarthP()) EarthBetaValues(*e, X, out);
}

// ---- the special zone ----

void UseFactor(VQdezeDado& d, FieldSink& out) {
    if (SpecialZone(d)) Stored(out, G(d).EBuildFactor());
}
// No bound below: the calculation takes a factor up to 1 as 1, and the
// page says so beside the value.
DesignRule OtherFactorRule(VQdezeDado&, int16_t) {
    DesignRule r;
    r.name = "その他割増係数";
    r.upper = kOtherFactorMost;
    return r;
}
void OtherFactor(VQdezeDado& d, FieldSink& out) {
    if (SpecialZone(d)) Stored(out, G(d).EZoneOtherFactor());
}

DesignRule UnitWallRule(VQdezeDado&, int16_t) {
    // The wall-quantity page prints at most three digits.
    return Own("指定単位壁量", 0.0, 999.0, true);
}
void UnitWallQuantities(VQdezeDado& d, FieldSink& out) {
    if (const VQEJiku* j = d.VIVozorud()) UnitWallValues(*j, out);
}
DesignRule SwitchRule(VQdezeDado&, int16_t) {
    return Own("指定単位壁量の採用", 0.0, 1.0, false, true);
}
void UnitSwitch(VQdezeDado& d, FieldSink& out) {
    if (const VQEJiku* j = d.VIVozorud()) UnitWallSwitchValues(*j, out);
}
DesignRule CeilingRule(VQdezeDado&, int16_t) { return Own("天井高 (m)", 0.0, 10.0); }
void CeilingHeights(VQdezeDado& d, FieldSink& out) {
    if (const VQEJiku* j = d.VIVozorud()) CeilingHeightValues(*j, out);
}

// ---- the wind sections ----

DesignRule WindAreaRule(VQdezeDado&, int16_t) { return Own("見付面積", 0.0, 10000.0); }
DesignRule WindFactorRule(VQdezeDado&, int16_t) { return DesignRuleOf(I::kWindFactor); }
DesignRule WindCentreRule(VQdezeDado&, int16_t) { return Own("重心", -999.0, 999.0); }
template <int Which>
void WindListEntries(VQdezeDado& d, FieldSink& out) {
    if (const VQWind* w = d.Wind()) WindListValues(*w, Which, out);
}

// ---- the specification lists ----

// The codes of each brace entry as the list's reader holds them: a line of
// five fields is the older form without the board code, its fifth field the
// specification text. A direction of -1 is the older format's "undefined",
// which each wall then sets; a list made from the older format's walls holds
// -1 as the kind too.
DesignRule BraceKubunRule(VQdezeDado&, int16_t) {
    // -1: the older format's walls, whose list the open makes without kinds.
    return Own("筋かいの区分", -1.0, 9999.0, false, true);
}
DesignRule BraceHoukouRule(VQdezeDado&, int16_t) {
    return Own("筋かいの区分 (方向)", kHoukouUndefined, 9999.0, false, true);
}
DesignRule BraceBoardRule(VQdezeDado&, int16_t) {
    return Own("筋かいの区分 (面材)", kBoardNone, 9999.0, false, true);
}
template <int Code>
void BraceCodes(VQdezeDado& d, FieldSink& out) {
    if (VQEJiku* j = d.VIVozorud()) BraceCodeValues(*j, Code, out);
}

DesignRule QaRule(VQdezeDado& d, int16_t) { return DiaphragmQaRule(d.VQHorizon()); }
DesignRule HorizonRowRule(VQdezeDado& d, int16_t) {
    return DiaphragmRowRule(d.VQHorizon(), "床(ﾔﾈ)・火打ち番号");
}
DesignRule HorizonKubunRule(VQdezeDado&, int16_t) { return RowRule("区分", 1, 3); }
void HorizonKubunsNamed(VQdezeDado& d, FieldSink& out) {
    if (const VQHorizon* h = d.VQHorizon()) DiaphragmKubunValues(*h, out);
}

// ---- the design conditions ----

DesignRule ChoiceRule(VQdezeDado&, int16_t) { return Own("計算条件", 0.0, 9.0, false, true); }
// The two switches HINCALCDATA sets, which CALCDATA writes.
void QuasiWallSwitches(VQdezeDado& d, FieldSink& out) {
    for (int16_t i = 0; i < 2; ++i)
        out.Add(double(d.CalcCondition_V(i)),
                [i] { return "計算条件 " + FileFieldTag("HINCALCDATA", i + 1); });
}

// ---- the table ----

// The general items, the design conditions and the calculation sections.
void GeneralEntries(std::vector<E>& t) {
    const E entries[] =
        {
            Why("VQWOOD", 1, 0, W::kVersion, kVersion),
            Why("TOPPAGE", 1, 0, W::kText, kText),
            Why("DATAVERSION", 1, 0, W::kVersion, kVersion),
            Why("COLMVERSION", 1, 0, W::kVersion, kVersion),
            Why("Version", 1, 0, W::kVersion, kVersion),
            Why("DATABASE", 1, 0, W::kText, kText),
            Why("XYBASE", 1, 0, W::kSwitch, "the axis numbering: 0 from 0, any other from 1"),
            // The seismic zone first, as the general items show it.
            Rule("EZONE", 2, 2, "地震地域", ZoneRowRule, ZoneRow, "9"),
            ZeroReadsAs(Rule("EZONE", 3, 3, "地域係数 Z", ZoneFactor, ZoneFactorValue, "0.1"),
                        kStandardZoneFactor),
            Rule(
                "EZONE", 4, 4, "標準せん断力係数 Co", ItemRule<I::kStandardCo>,
                [](VQdezeDado& d, FieldSink& o) { Stored(o, G(d).StanderdCo()); }, "0"),
            Why("EZONE", 1, 1, W::kText, kText),
            Rule(
                // Its box asks 1.5 of a value typed with soft ground on, but
                // keeps one typed before the box was checked: from 1.0 here.
                "EZONESPECIAL", 4, 4, "軟弱地盤の割増係数", ItemRule<I::kSoftGroundFactor>,
                [](VQdezeDado& d, FieldSink& o) {
                    if (SwitchesOf(G(d)).softGround) Stored(o, G(d).EJibanWarimasi());
                },
                ""),
            Rule(
                "WZONE", 4, 4, "風圧力に対する所要壁量", ItemRule<I::kWindWallQuantity>,
                [](VQdezeDado& d, FieldSink& o) { Stored(o, G(d).StanderdWindLn()); }, "0.6"),
            Rule(
                "WZONE", 2, 2, "地表面粗度区分", ItemRule<I::kRoughness>,
                [](VQdezeDado& d, FieldSink& o) { Stored(o, float(G(d).WZoneSodoKubun())); }, "0"),
            Rule(
                "WZONE", 3, 3, "基準風速 Vo", ItemRule<I::kWindSpeed>,
                [](VQdezeDado& d, FieldSink& o) { Stored(o, G(d).WZoneVoValue()); }, "0"),
            Why("WZONE", 1, 1, W::kText, kText),
            Rule(
                "SZONE", 2, 2, "積雪量", ItemRule<I::kSnowDepth>,
                [](VQdezeDado& d, FieldSink& o) { Stored(o, G(d).SnowHeight()); }, "-100"),
            Rule(
                "SZONE", 3, 3, "積雪の単位重量", SwitchedRule<I::kSnowUnitWeight>,
                [](VQdezeDado& d, FieldSink& o) { Stored(o, G(d).SnowUnitWeight()); }, "-1"),
            ZeroReadsAs(
                Rule(
                    "SZONE", 5, 5, "積雪の長期荷重割合", SwitchedRule<I::kSnowLongShare>,
                    [](VQdezeDado& d, FieldSink& o) { Stored(o, G(d).SnowLpercent()); }, "101"),
                kStandardSnowLongShare),
            ZeroReadsAs(
                Rule(
                    "SZONE", 6, 6, "積雪の短期荷重割合", SwitchedRule<I::kSnowShortShare>,
                    [](VQdezeDado& d, FieldSink& o) { Stored(o, G(d).SnowSpercent()); }, "101"),
                kStandardSnowShortShare),
            Rule(
                "SZONE", 7, 7, "積雪の屋根形状係数", ItemRule<I::kSnowRoofFactor>,
                [](VQdezeDado& d, FieldSink& o) { Stored(o, G(d).SnowRoofFactor()); }, "-1"),
            // The depth and unit weight together, with the snow in the weights.
            Rule(
                "SZONE", 2, 3, "積雪荷重 (積雪量 × 単位重量)", ItemRule<I::kSnowLoad>,
                [](VQdezeDado& d, FieldSink& o) {
                    if (SwitchesOf(G(d)).snowInWeight)
                        Stored(o, G(d).SnowHeight() * G(d).SnowUnitWeight());
                },
                ""),
            Why("SZONE", 1, 1, W::kSwitch, "積雪荷重を地震重量に考慮する: 1 on, any other off"),
            Why("SZONE", 4, 4, W::kSwitch, "多雪地域: 1 on, any other off"),
            Rule(
                "STRUCT", 4, 4, "ﾓｼﾞｭｰﾙ", ItemRule<I::kModule>,
                [](VQdezeDado&, FieldSink& o) {
                    const float m = gModel.ModuleLength;
                    Stored(o, m > 10 ? m / 1000.0f : m);
                },
                "1.5"),
            Why("STRUCT", 1, 1, W::kText, kText),
            Why("STRUCT", 2, 3, W::kCount,
                "the storeys and the mixed structure: the reader refuses the file outside 1 to 3 "
                "and "
                "0 to 2"),
            Why("STRUCT", 5, 5, W::kDialog, "the ground height of the general items, any number"),
            Why("STRUCT", 6, 6, W::kSwitch, "準耐火: 1 on, any other off"),
            Why("JYUNTAIKA", 1, 0, W::kSwitch, "準耐火: 1 on, any other off"),
            Why("KOKUJI593", 1, 0, W::kSwitch, "告示593号: 1 on, any other off"),
            Rule("HEIGHT", 1, 1, "土台天端高さ", ItemRule<I::kSillHeight>, SillHeight, "0"),
            Rule("HEIGHT", 2, 0, "階高", ItemRule<I::kStoreyHeight>, StoreyHeights, "0"),
            Rule(
                "YANE", 1, 1, "屋根勾配", ItemRule<I::kRoofPitch>,
                [](VQdezeDado& d, FieldSink& o) { Stored(o, G(d).Yanekoubai()); }, "-1"),
            Rule(
                "YANE", 2, 2, "屋根種別", ItemRule<I::kRoofKind>,
                [](VQdezeDado& d, FieldSink& o) { Stored(o, float(G(d).YaneKind())); }, "9"),
            Why("YANE", 3, 3, W::kResult, "the roof height: worked out again from the ridges"),
            Rule(
                "KISOCALC", 2, 2, "偏芯基礎の偏心量", ItemRule<I::kEccentricFooting>,
                [](VQdezeDado& d, FieldSink& o) {
                    if (FoundationChecked(d) && G(d).KisoHensinCheck() == 1)
                        Stored(o, G(d).KisoHensinValue());
                },
                ""),
            Rule(
                "KISOCALC", 7, 7, "防湿ｺﾝｸﾘｰﾄなどの重量", ItemRule<I::kSlabWeight>,
                [](VQdezeDado& d, FieldSink& o) {
                    if (FoundationChecked(d) && G(d).KisoBousitu() == 1)
                        Stored(o, G(d).KisoBousituWeight());
                },
                ""),
            Rule(
                "CALCEWALL", 2, 2, "偏芯率判定基準", ItemRule<I::kEccentricityLimit>,
                [](VQdezeDado& d, FieldSink& o) {
                    // 0: the standard limit of 0.3.
                    if (G(d).NejireValue() != 0) Stored(o, G(d).NejireValue());
                },
                ""),
            // The factors of the standard hardware method only.
            Rule(
                "CALCKANAMONO", 2, 2, "その他柱 β", ItemRule<I::kBeta1>,
                [](VQdezeDado& d, FieldSink& o) {
                    if (d.CalcCondition_Kanamono() == 0) Stored(o, G(d).beta1());
                },
                "0"),
            Rule(
                "CALCKANAMONO", 3, 3, "出隅柱 β", ItemRule<I::kBeta2>,
                [](VQdezeDado& d, FieldSink& o) {
                    if (d.CalcCondition_Kanamono() == 0) Stored(o, G(d).beta2());
                },
                "0"),
            Rule(
                "CALCKANAMONO", 4, 4, "独立耐力壁 β", ItemRule<I::kBeta3>,
                [](VQdezeDado& d, FieldSink& o) {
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
            [](VQdezeDado& d, FieldSink& o) { DbValue(d, o, G(d).KisoNameIndex()); }, "-1"),
        Rule(
            "KISO", 2, 2, "許容地耐力度",
            [](VQdezeDado&, int16_t) { return DbRow("許容地耐力度", &VQdatabase::KisoFCount); },
            [](VQdezeDado& d, FieldSink& o) { DbValue(d, o, G(d).KisoFIndex()); }, "-1"),
        Rule(
            "KISOCS", 1, 1, "ｺﾝｸﾘｰﾄ F28",
            [](VQdezeDado&, int16_t) { return DbRow("ｺﾝｸﾘｰﾄ F28", &VQdatabase::ConcreteCount); },
            [](VQdezeDado& d, FieldSink& o) { DbValue(d, o, G(d).ConcreteIndex()); }, "-1"),
        Rule(
            "KISOCS", 2, 2, "鉄筋の種類",
            [](VQdezeDado&, int16_t) { return DbRow("鉄筋の種類", &VQdatabase::BarCount); },
            [](VQdezeDado& d, FieldSink& o) { DbValue(d, o, G(d).SteelBarIndex()); }, "-1"),
        ZeroReadsAs(Rule("KISO", 3, 3, "長期地反力検討に対する安全率",
                         ItemRule<I::kFoundationFactor>, FoundationFactor, "-1.5"),
                    kStandardFoundationFactor),
        // The KISO line after it holds the same factor.
        Why("KISOCALC", 8, 8, W::kSameValue, "長期地反力検討に対する安全率"),
        // The strip footing's sizes (a mat slab takes its own).
        Rule(
            "KISODIM", 1, 1, "ﾍﾞｰｽ幅 B", FootingRule<FoundationSize::kWidth>,
            [](VQdezeDado& d, FieldSink& o) {
                if (StripFooting(d)) Stored(o, G(d).BaseWidth());
            },
            "1e30"),
        Rule(
            "KISODIM", 2, 2, "ﾍﾞｰｽ厚 BD", FootingRule<FoundationSize::kBaseDepth>,
            [](VQdezeDado& d, FieldSink& o) {
                if (StripFooting(d)) Stored(o, G(d).BaseDepth());
            },
            "-1"),
        Rule(
            "KISODIM", 3, 3, "立上り巾 TB", FootingRule<FoundationSize::kWallWidth>,
            [](VQdezeDado& d, FieldSink& o) {
                if (StripFooting(d)) Stored(o, G(d).BaseT());
            },
            "50"),
        Rule(
            "KISODIM", 4, 4, "土かぶり NH", FootingRule<FoundationSize::kCover>,
            [](VQdezeDado& d, FieldSink& o) {
                if (StripFooting(d)) Stored(o, G(d).BaseF());
            },
            "-1"),
        Rule(
            "KISODIM", 5, 5, "立上り高 TH", FootingRule<FoundationSize::kWallHeight>,
            [](VQdezeDado& d, FieldSink& o) {
                if (StripFooting(d)) Stored(o, G(d).BaseH());
            },
            "-1"),
        // The mat slab's, where the foundation is one.
        Rule("KISODIMBETA", 1, 1, "ﾍﾞﾀ基礎 MH", MatSizeRule<0>, MatSize<0>, ""),
        Rule("KISODIMBETA", 2, 2, "ﾍﾞﾀ基礎 D", MatSizeRule<1>, MatSize<1>, ""),
        Rule("KISODIMBETA", 3, 3, "ﾍﾞﾀ基礎 TB", MatSizeRule<2>, MatSize<2>, ""),
        Rule("KISODIMBETA", 4, 4, "ﾍﾞﾀ基礎 TH", MatSizeRule<3>, MatSize<3>, ""),
        Rule("KISODIMBETA", 5, 5, "ﾍﾞﾀ基礎 FH", MatSizeRule<4>, MatSize<4>, ""),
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
        TextRead(Rule("KISO2", 2, 9, "基礎の個別検討の値", KisoAddValueRule, KisoAdd, "")),
        // Every box that may not be 0, a ground beam not under 120, as the
        // records' dialog tells them.
        TextRead(Told("KISO2", 2, 9, "基礎の個別検討", KisoAddChecked)),
        Range("KISOA", 1, 3, "転倒の検討の値", 0, 1e7),
        Range("KISOA", 5, 5, "布基礎の長さ (m)", 0, 1e4),
        Why("KISOA", 4, 4, W::kText, kText),
        Why("KISOA", 6, 6, W::kText, kText),
        Why("KISOA", 8, 8, W::kText, kText),
        Why("KISOA", 19, 19, W::kText, kText),
        Why("KISOA", 28, 28, W::kText, kText),
        Range("KISOA", 7, 7, "転倒ﾓｰﾒﾝﾄ", 0, 1e9),
        Range("KISOA", 9, 10, "転倒ｽﾊﾟﾝ・負担巾 (m)", 0, 999),
        Why("KISOA", 11, 11, W::kResult,
            "the uplift line's position, kept and written back: no calculation reads it"),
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
        Rule("YUKAGOUSEI-F", 8, 9, "床(ﾔﾈ)・火打ち番号", HorizonRowRule, nullptr, "1e30"),
        Whole("TEMPLINE-F", 7, 7, "仮線・受圧面", 0, 9),
        Range("EYUKA3-F", 7, 7, "天井高 (m)", 0, 1.4),
        Whole("EYUKA3-F", 8, 8, "室名番号", 0, 32767),
        Whole("EBALC3-F", 7, 8, "出隅判定", 0, 1),
        Whole("YANE3-F", 7, 7, "算入階", -1, 1),
        Rule("GOUSEI3-F", 6, 6, "⊿Qa", QaRule, nullptr, ""),
        Rule("GOUSEI3-F", 7, 8, "床(ﾔﾈ)・火打ち番号", HorizonRowRule, nullptr, ""),
        // The specification lists the project holds.
        Above("HORIZONLIST", 3, 3, "⊿Qa", 0, kDiaphragmQaRowMost),
        Why("HORIZONLIST", 1, 1, W::kText, kText),
        Why("HORIZONLIST", 4, 0, W::kText, kText),
        Rule("HORIZONLIST", 2, 2, "区分", HorizonKubunRule, HorizonKubunsNamed, ""),
        Above("BRACELIST", 2, 2, "壁倍率", 0, 10),
        // Each code by its own rule, in whichever field the line's form puts it.
        TextRead(Rule("BRACELIST", 3, 5, "筋かいの区分", BraceKubunRule, BraceCodes<0>, "")),
        TextRead(Rule("BRACELIST", 3, 5, "筋かいの区分", BraceHoukouRule, BraceCodes<1>, "")),
        TextRead(Rule("BRACELIST", 3, 5, "筋かいの区分", BraceBoardRule, BraceCodes<2>, "")),
        Above("HINBRACELIST", 2, 2, "壁倍率", 0, 10),
        Whole("HINBRACELIST", 3, 3, "面材の区分", 0, 9),
        Range("HINBRACELIST", 5, 7, "高さ (m)", 0, 10),
        // The N value: -1 not given, as the hardware list hands its rows over.
        Range("SUGUTILIST", 2, 2, "N値", -1, 1000),
        Range("SUGUTILIST", 3, 3, "耐力", 0, 1000),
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
        // The side chosen, 1 or 2; 0 none yet.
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
        // The special zone's use factor I: bounded where the seismic forces
        // it makes can still be held and printed, in its dialog too.
        // (In force in the special zone only, which the sample is not: its
        // rows in the bounds test.)
        Rule("EZONESPECIAL", 3, 3, "建物用途係数 I", ItemRule<I::kUseFactor>, UseFactor, ""),
        // Its further factor, bounded as I is, in its dialog too.
        Rule("EZONESPECIAL", 9, 9, "その他割増係数", OtherFactorRule, OtherFactor, ""),
        Choice("EZONESPECIAL", 5, 5, "偏心の考慮", 0, 9),
        Choice("EZONESPECIAL", 10, 10, "軟弱地盤", 0, 9),
        Choice("ZAIFINISH", 1, 1, "仕上げ", 0, 9),
        Choice("EASYZH", 1, 1, "精算しないﾓｰﾄﾞ", 0, 9),
        Choice("MIX2F", 1, 1, "混構造の2階", 0, 9),
        Choice("REI46OUT", 1, 1, "令46条の出力", 0, 9),
        Choice("ProjectTei", 1, 1, "表紙", 0, 9),
        Range("STRUCT", 5, 5, "地盤面の高さ (m)", -10, 10),
        // The members' own sizes, levels and limits of their dialogs.
        TextRead(
            Rule("NEDA", 4, 4, "根太の標準樹種", StandardSpeciesRule<0>, StandardSpecies<0>, "")),
        TextRead(
            Rule("TARUKI", 4, 4, "垂木の標準樹種", StandardSpeciesRule<1>, StandardSpecies<1>, "")),
        TextRead(
            Rule("MOYA", 4, 4, "母屋の標準樹種", StandardSpeciesRule<2>, StandardSpecies<2>, "")),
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
        // The standard column and tenon, which a storey without its own
        // takes: within the storeys' bounds (0 keeps the standard).
        Range("VQCOLM", 2, 3, "標準の柱断面", 0, 3000),
        Range("VQCOLM", 6, 7, "標準のほぞ", 0, 3000),
        // The storeys' column species, which VQCOLM_KaiMat holds too.
        Whole("VQCOLM3", 1, 0, "階の樹種番号", 0, 32767),
        AtOpen(Whole("VQGIRD", 1, 1, "個別梁の階", 1, 4)),
        Why("VQGIRD", 2, 2, W::kText, kText),
        // Positions: the open's move brings them into the plan first.
        Range("VQGIRD", 3, 6, "個別梁の位置 (m)", 0, 999),
        AtOpen(Whole("VQGIRD", 7, 7, "個別梁の樹種番号", 0, 32767)),
        AtOpen(Range("VQGIRD", 8, 9, "個別梁の断面", 0, 3000)),
        // The beam's number: a cantilever's negative.
        AtOpen(Whole("VQGIRD", 10, 10, "個別梁の梁番号", -32767, 32767, "40000")),
        Whole("VQGIRDMINB", 1, 3, "梁の最小巾", 0, 3000),
        Whole("VQGIRDMIND", 1, 3, "梁の最小せい", 0, 3000),
        AtOpen(Whole("WINDBEAM", 1, 1, "耐風梁の階", 1, 4)),
        AtOpen(Whole("WINDBEAM", 2, 2, "耐風梁の番号", 1, 32767)),
        AtOpen(Range("WINDBEAM", 3, 3, "耐風梁の高さ (m)", 0, 30)),
        AtOpen(Whole("WINDBEAM", 4, 4, "耐風梁の樹種番号", 1, 32767)),
        AtOpen(Range("WINDBEAM", 5, 6, "耐風梁の断面", 0, 3000)),
        // A 0 the open keeps leaves a beam without load or section: refused
        // by name at every door.
        Rule("WINDBEAM", 3, 3, "耐風梁の受圧高 H (m)", WindBeamHeightRule, WindBeams<3>, ""),
        Rule("WINDBEAM", 5, 5, "耐風梁の断面", WindBeamSizeRule, WindBeams<5>, ""),
        Rule("WINDBEAM", 6, 6, "耐風梁の断面", WindBeamSizeRule, WindBeams<6>, ""),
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
        ZeroReadsAs(Rule("F-CEILNG-H", 1, 0, "天井高 (m)", CeilingRule, CeilingHeights, ""),
                    kStandardCeilingHeight),
        Whole("YANEMEM-F", 5, 5, "屋根面方向", 1, 4),
        Whole("VQCOLMNG", 5, 7, "個別柱の条件", -1, 32767),
        Range("VQCOLMNG", 8, 9, "個別柱のほぞ", 0, 3000),
    };
    t.insert(t.end(), std::begin(entries), std::end(entries));
}

}  // namespace

}  // namespace fieldtable

const FileFieldEntries& FileFieldTable() {
    static const FileFieldEntries table = [] {
        FileFieldEntries t;
        // The rules in the order the data check tells them.
        using namespace fieldtable;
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

}  // namespace zel
