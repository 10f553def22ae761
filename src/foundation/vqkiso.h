// Foundation design: strip footings, mat slabs, ground beams, sill and
// anchor bolts. Owned by the project document; its setters of project data
// mark the document changed. The calculation comes with its own work.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "loads/axial_tables.h"
#include "project/doc_property.h"

namespace zel {

class VqPrint;

// The finding of an overturning check without its span or resisting width;
// the chapter prints it where the check would stand.
inline constexpr const char* kTentouSpanMissing =
    "転倒ｽﾊﾟﾝ　または　その負担巾が設定されていません。";

// The findings of the reaction checks: raised by the calculation and by the
// chapter's lines, on the same verdict.
inline constexpr const char* kReactionLongOver = "長期地反力が許容支持力度を超えています。";
inline constexpr const char* kReactionSnowShortOver =
    "短期積雪の地反力が許容支持力度を超えています。";
inline constexpr const char* kReactionTentouOver =
    "転倒ﾓｰﾒﾝﾄによる短期地反力が許容支持力度を超えています。";

// The kind of an individual-check record: its first field as a number,
// rounded to a whole one; -1 for an empty record, a first field that is no
// number, or a kind outside 0..4. Every reader of the records (the
// foundation's counts and lists, the plan moves) takes the kind from here.
int KisoRecordKind(const std::string& record);

class VQKiso {
public:
    explicit VQKiso(ProjectData* owner = nullptr) : owner_(owner) {}

    int16_t KisoSyubetu() const { return kisoSyubetu_; }
    // Foundation kind 1 strip, 2 mat, 3 moisture-proof slab; others ignored.
    void KisoSyubetu(int16_t kind);
    // Row of the database's allowable-bearing list; 1 while never set.
    int16_t KisoFJiban() const { return kisoFJiban_ == 0 ? int16_t{1} : kisoFJiban_; }
    // The row as set, 0 while never set.
    int16_t KisoFJibanStored() const { return kisoFJiban_; }
    // A row beyond the list is ignored; otherwise the bearing values follow it.
    void KisoFJiban(int16_t index);
    // Allowable bearing (kN/m²), short-term twice the long-term one.
    float KisoFLong() const { return kisoFLong_; }
    float KisoFShort() const { return kisoFShort_; }
    float KisoFFactor() const { return kisoFFactor_ == 0 ? 1.5f : kisoFFactor_; }
    // Only values above 1; then also the general items' factor when it differs.
    void KisoFFactor(float factor);
    // Standard strip width of the moisture-proof slab, mm; 800 when unset.
    float BaseWidth() const { return baseWidth_ == 0 ? 800.0f : baseWidth_; }
    void BaseWidth(float mm);
    int16_t SnowCheck() const { return snowCheck_; }
    void SnowCheck(int16_t flag);
    ZEL_DOC_PROP(int16_t, KisoTMcheck, kisoTMcheck_)
    // Individual strip-width checks also short-term.
    ZEL_DOC_PROP(int16_t, GetNSLflag, getNSLflag_)
    // Overturning check span and the length carrying the moment (m).
    ZEL_DOC_PROP(float, TentouSpan, tentouSpan_)
    ZEL_DOC_PROP(float, TentouWidth, tentouWidth_)
    // Covers to the top and bottom bars (mm); 50 and 70 while unset.
    float Dt1() const { return dt1_ == 0 ? 50.0f : dt1_; }
    float Dt2() const { return dt2_ == 0 ? 70.0f : dt2_; }
    void SetDt(float dt1, float dt2);
    // The five mat-slab sizes in mm, in the order of the general items'
    // KISODIMBETA list (MH, D, TB, TH, FH).
    void SetBetaSize(const std::array<float, 5>& mm);
    float BetaMH() const { return betaMH_; }  // cm, as the four below
    float BetaD() const { return betaD_; }
    float BetaTB() const { return betaTB_; }
    float BetaTH() const { return betaTH_; }
    float BetaFH() const { return betaFH_; }
    // Strip-footing section from the KISODIM sizes (mm): B, BD, TB, NH, TH.
    void SetKisoSize(float b, float bd, float tb, float nh, float th);
    float NunoB() const { return nunoB_; }    // m
    float NunoBD() const { return nunoBD_; }  // cm, as the three below
    float NunoTB() const { return nunoTB_; }
    float NunoNH() const { return nunoNH_; }
    float NunoTH() const { return nunoTH_; }
    // Default ground-beam width (cm): the upstand width.
    float FGMomentB() const { return nunoTB_; }
    // The five sizes of the kind in mm (sizes[1..5]): strip B, BD, TB, TH,
    // NH; mat and moisture-proof slab MH, D, TB, TH, FH. 1 when none is 0.
    int16_t KisoSize(int16_t kind, std::array<float, 6>& sizes);

    // ---- settings the general items carry too ----
    // Effective depth of the ground beams for bending (cm).
    ZEL_DOC_PROP(float, FGMomentH, fgMomentH_)
    int16_t ConcreteIndex() const { return concreteIndex_; }
    // Ignored beyond the database's concrete list; else also its strength.
    void ConcreteIndex(int16_t index);
    int16_t SteelIndex() const { return steelIndex_; }
    // Ignored beyond the database's bar list; else also its strength.
    void SteelIndex(int16_t index);
    // Concrete Fc and bar F (N/mm²).
    int16_t ConcreteFc() const { return concreteFc_; }
    float SteelF() const { return steelF_; }
    int16_t KisoWCheck() const { return kisoWCheck_; }
    void KisoWCheck(int16_t flag) {
        if (flag == 0 || flag == 1) kisoWCheck_ = flag;
    }
    int16_t KisoBousitu() const { return kisoBousitu_; }
    void KisoBousitu(int16_t flag) {
        if (flag == 0 || flag == 1) kisoBousitu_ = flag;
    }
    float KisoBousituWeight() const { return kisoBousituWeight_; }
    void KisoBousituWeight(float v) { kisoBousituWeight_ = v; }
    int16_t Kiso1FLoad() const { return kiso1FLoad_; }
    void Kiso1FLoad(int16_t v) { kiso1FLoad_ = v; }
    float Load1F() const { return load1F_; }
    void Load1F(float v) { load1F_ = v; }
    // First rows of the database's base-slab and ground-beam bar lists that
    // the bar searches try (0: from the first row).
    int16_t BaseCalcBarIndex() const { return baseCalcBarIndex_; }
    void BaseCalcBarIndex(int16_t v) { baseCalcBarIndex_ = v; }
    int16_t FGCalcBarIndex() const { return fgCalcBarIndex_; }
    void FGCalcBarIndex(int16_t v) { fgCalcBarIndex_ = v; }
    int16_t VtFGCalcType() const { return vtFGCalcType_; }
    void VtFGCalcType(int16_t v) { vtFGCalcType_ = v; }
    // The document's hardware method as the settings were last taken over.
    int16_t KanamonoMode() const { return kanamonoMode_; }
    int16_t GeneLoaded() const { return geneLoaded_; }
    // Takes over the foundation settings of the general items and the
    // material database: 1 on success (also when the building has no
    // foundation design of its own), 0 when a strength or the bearing is 0.
    int16_t GetKisoGene();
    // Which of the bearing, the concrete and the bar of the general items
    // has no value in the material database, as the refusal names it; ""
    // when all three are set. Changes nothing.
    std::string MaterialsMissing() const;

    // ---- values with formula texts (getters give texts with CR LF) ----
    ZEL_DOC_PROP(float, FGSpan, fgSpan_)
    float Flength() const { return flength_; }
    std::string FLengthStr();
    void SetFLength(float value, const std::string& text);
    float FbetaA() const { return fbetaA_; }
    std::string FbetaAStr() const;
    void SetBetaA(float value, const std::string& text);
    // Strip: weight per metre; other kinds: per m².
    void Fweight(float value);
    float KisoWeight() const { return kisoSyubetu_ == 1 ? nunoWeight_ : betaWeight_; }
    std::string KisoWeightStr() const;
    void KisoWeightStr(const std::string& text);
    float KisoWeightArea() const { return kisoWeightArea_; }
    // Overturning moment of the current kind; computed and kept first when 0.
    float TentouMoment();
    // Its text, computed first when empty; replace -1 gives CR LF.
    std::string TentouMomentStr(int16_t replace);
    void SetMt(float moment, const std::string& text, float span, float width);
    // The moment last computed or read, whatever the kind.
    float MtValue() const { return mtValue_; }
    std::string MtValueStr() const;
    // Keep flags 0..3 (length, weight, area, moment): the value is the user's.
    int16_t CalcChangeFlag(int16_t i) const;
    void CalcChangeFlag(int16_t i, int16_t flag);
    // Values only the project file sets; kept as they are.
    float VtAxis() const { return vtAxis_; }
    int16_t VtColmNo() const { return vtColmNo_; }
    float VtSpan() const { return vtSpan_; }
    float HensinE() const { return hensinE_; }
    float FGPit() const { return fgPit_; }
    float NejireWidth() const { return nejireWidth_; }
    // Short-term comment of the first page (CR LF form).
    std::string SComment() const;
    void SComment(const std::string& text);

    // ---- loads and results ----
    // Building weight (kN), from the storey totals when 0.
    float TotalW();
    void TotalW(float v);
    // Long-term and short-term weight with snow (kN), from TotalW when 0.
    float SnowWL();
    void SnowWL(float v);
    float SnowWS();
    void SnowWS(float v);
    float KisoFValue() const { return kisoFValue_; }
    float KisoFSnowL() const { return kisoFSnowL_; }
    float KisoSFValue() const { return kisoSFValue_; }
    float KisoFSnowS() const { return kisoFSnowS_; }
    float LFE() const { return lfe_; }
    float SFE() const { return sfe_; }
    // 1..3; 2 when the long-term load with snow governs.
    int16_t GoverningCase() const { return governingCase_; }
    void GoverningCase(int16_t v) { governingCase_ = v; }

    // ---- individual checks: records 1..AddCount, one text each ----
    const std::vector<std::string>& AddDataRecords() const { return addData_; }
    int16_t AddCount() const { return static_cast<int16_t>(addData_.size()); }
    void AddCountClear();
    // Stores a record at dno (1..count replaces, 0 or beyond appends); the
    // record number used, 0 for a negative dno.
    int16_t AddData(const std::string& record, int16_t dno);
    // Appends a record (also an empty one), as the project file's lines do.
    void AddDataAppend(const std::string& record) { AddData(record, 0); }
    // "" outside the list.
    std::string GetAddData(int16_t dno) const;
    // Empties a record; its slot stays until the next save and open.
    void AddDataDel(int16_t dno);
    // Table rows [row][kind] (row 0 unused) of the records by kind 0..4 in
    // list order; keep 0 starts a new one-row table. The row count.
    using AddDataTable = std::vector<std::array<std::string, 5>>;
    int16_t AddDataList(AddDataTable& list, int16_t keep) const;
    // Recounts the records by kind; with check 1 a strip-width record counts
    // only with a long-term load over its interval. Always 0.
    int16_t AddDataCountCheck(int16_t check);
    int16_t FGAddCount() const { return counts_[0]; }
    int16_t FootingAddCount() const { return counts_[1]; }
    int16_t BetaAddCount() const { return counts_[2]; }
    // Uplift (kind 3) and strip-width (kind 4) records over an interval;
    // clearing empties their records.
    int16_t OptionVtCount() const { return counts_[3]; }
    int16_t OptionNunoCount() const { return counts_[4]; }
    void OptionVtNunoClear();
    // Uplift and strip-width records whose interval no longer lies over
    // ground beams, listed in answer (with reset also emptied); their count.
    int16_t OptionCalcCheck(std::string& answer, int16_t reset);
    // The ground beams of level 1 continuing one another from (x, y) in the
    // direction; (x, y) moves to the end reached. The last beam, 0 for none.
    int32_t KisoGirdNext(int16_t direction, float& x, float& y) const;

    // The KISOA and KISO3 values; KISOA reads as far as older files go,
    // KISO3 throws std::invalid_argument for a short or unreadable line.
    void KisoReadA(const std::string& value);
    void KisoRead3(const std::string& value);
    // Appends KISOA, KISO2, KISO3, KISOTM and, when there is one, the
    // short-term comment.
    void KisoSave(std::string& out) const;

    // Foundation load additions per column slot (N): the loads the load
    // tracing hands down at the sill level. A load of 0 changes nothing.
    void ColmWPAdd(int32_t column, int32_t load);
    int32_t ColmWP(int32_t column) const;
    int16_t ColmWPAddFlag() const { return colmWPAddFlag_; }
    // Rebuilds the additions from the line loads, point loads and auxiliary
    // walls of level 1 (the load tracing's context must be set), copies the
    // storey-1 force totals into storey row 0 and keeps the total weight.
    void ColmWPCalc();
    // 1 once the additions have been built.
    int16_t ColmWPReady() const { return colmWPReady_; }
    // Column forces over an interval (N): 0 long-term, 1 and 2 short-term
    // for the senses along X, 3 and 4 along Y.
    std::array<int32_t, 5> GetTotalN(float x1, float y1, float x2, float y2) const;
    // The long-term column force along each ground beam of level 1 into the
    // beam's fourth value (N).
    void FGAxialSum();

    // ---- strip length, widths, self-weight, overturning, first page ----
    // Total strip length (m) with its formula; save != 0 stores it. With
    // save 0 a length the user keeps (flag 0) comes back unchanged.
    float BaseLengthCalc(int16_t save);
    // Mat area (m²) with its formula; save != 0 stores it.
    float BetaAreaCalc(int16_t save);
    // [column][direction 1..8] half distances (m) to the neighbours along
    // the ground beams; row 0 and column 0 unused. In double, from the
    // lengths as the plan holds them (PlanLength): the same wherever the
    // house stands.
    using HalfSpanTable = std::vector<std::array<double, 9>>;
    // Column-beam incidences counted.
    int32_t ColumnHalfSpans(int16_t level, HalfSpanTable& table) const;
    // A column's strip length (m) and its crossing deduction (in widths).
    static double BaseLength(const HalfSpanTable& table, int32_t column, float& deduction);
    // Required strip width (m), isolated-footing area (m²) when L is 0, or
    // -999 when no width satisfies it. N in N, fe in kN/m².
    static float BaseWidthCalc(float n, float fe, float length, float deduction);
    static std::string NunoTableLegend();
    // Section figures at (x, y) mm on the report's engine.
    static void NunoSectionDraw(float x, float y, float b, float tb, float bd, float nh, float th);
    static void BetaSectionDraw(float x, float y, float tb, float th, float d, float fh, float mh);
    // Self-weight: kN/m for the strip, kN/m² for the slabs; 0 on failure.
    // save -1 stores even over a kept formula.
    float FGweightCalc(int16_t save);
    // Overturning moment (kN·m); store -1 keeps it for the kind.
    float MtCalc(int16_t store);
    // First-page quantities; "" on success.
    std::string Fpage1Calc();
    // Prints the chapter's first page; the text of Fpage1Calc.
    std::string Fpage1(const std::string& title);
    // Shows a group of values in an open foundation dialog (1 length,
    // 2 weight, 3 area, 4 moment).
    void KisoFormRefresh(int16_t group);
    float NunoWeight() const { return nunoWeight_; }
    std::string NunoWeightStr() const;
    float BetaWeight() const { return betaWeight_; }
    std::string BetaWeightStr() const;
    float LineLoadL() const { return lineLoadL_; }
    float LineLoadSnowL() const { return lineLoadSnowL_; }
    float LineLoadSnowS() const { return lineLoadSnowS_; }
    float NunoReqWidth() const { return nunoReqWidth_; }
    float TentouN() const { return tentouN_; }
    float WeightSnowTM() const { return weightSnowTM_; }
    float LineLoadSnowTM() const { return lineLoadSnowTM_; }
    float LineLoadTM() const { return lineLoadTM_; }
    // ---- ground beams under horizontal load: uplift, reactions, torsion ----
    // A column of a ground-beam line with its hardware-case forces by sense
    // (index 1, 2; N, 1 or more lifts).
    struct VtColumn {
        int32_t no = 0;
        float x = 0, y = 0;
        std::array<int32_t, 3> vt{};
    };
    // A span between supports (m; negative for a cantilever) and its label.
    struct VtSpanRec {
        float length = 0;
        std::string label;
    };
    // A lifting column as a point load of a span: force N, position from the
    // span start m, column number, index of the column on the line (1-based).
    struct VtLoad {
        int32_t force = 0;
        float pos = 0;
        int32_t column = 0;
        int32_t index = 0;
    };
    // Span stresses: moments ML, MC, MR (N·m), simple-beam shears QL, QR (N).
    struct VtStress {
        float ml = 0, mc = 0, mr = 0, ql = 0, qr = 0;
        int16_t code = 0;  // support condition the span was solved with
    };
    // Long-term stresses of span k of a line (between its columns k and k+1):
    // moments kN·m, shears kN.
    struct FGLongSpan {
        float l = 0;
        int32_t c1 = 0, c2 = 0;
        float w = 0, ml = 0, mc = 0, mr = 0, ql = 0, qr = 0;
    };
    // Reactions of one column of a line (continuous-beam mode): N.
    struct VtReactRow {
        int32_t column = 0;
        float sc = 0;
        int32_t td1 = 0, r1 = 0, td2 = 0, r2 = 0;
    };
    // Net uplift of a column (N, positive lifts): cases 1, 2 the hardware
    // design, 3, 4 the column design, by the hardware method in use.
    int32_t ColmUpliftForce(int16_t kase, int16_t direction, int32_t column, int16_t storey);
    // Columns of the line from (x1, y1), its end moved along the following
    // beams, in order along it with their forces; 0 when fewer than two.
    int32_t VtCalcCheck(int16_t direction, float x1, float y1, float& x2, float& y2,
                        std::vector<VtColumn>& columns);
    // Spans between the columns that do not lift for the sense; their count.
    int32_t VtSpanList(int16_t sense, const std::vector<VtColumn>& columns,
                       std::vector<VtSpanRec>& spans) const;
    // The lifting columns as point loads, one list per span.
    std::vector<std::vector<VtLoad>> VtSpanLoads(int16_t sense, float x1, float y1,
                                                 const std::vector<VtColumn>& columns,
                                                 const std::vector<VtSpanRec>& spans) const;
    // Each span solved alone under its point loads.
    std::vector<VtStress> VtSpanSolve(const std::vector<VtSpanRec>& spans,
                                      const std::vector<std::vector<VtLoad>>& loads) const;
    // Keeps value and text for each column loading the span, the largest
    // value of a column winning.
    void VtColumnTextSet(int16_t direction, const std::vector<VtLoad>& loads, double value,
                         const std::string& text);
    // Per column and direction 1..2: the governing value and its span text.
    const std::string& VtColmValue(int32_t column, int16_t direction) const;
    const std::string& VtColmText(int32_t column, int16_t direction) const;
    // The uplift page of the foundation chapter.
    std::string FGVtCalc();
    // One ground-beam line in one direction (1 Y, 2 X); (x2, y2) comes back at
    // the end of the line. Width and depth in cm (0: the ground-beam defaults).
    std::string FGVtCalcOne(int16_t direction, float x1, float y1, float& x2, float& y2,
                            int16_t noRecord, float width, float depth);
    // Column uplift table for the strip widths and, with the continuous-beam
    // option, the reaction tables of every line (printed with print 1).
    std::string HorizonReactionCalc(int16_t print);
    std::string HorizonReactionOne(int32_t beam, int16_t print);
    // Linear ground reaction of one line under the short-term column forces:
    // mode 1 the printed table, 2 the rows kept in VtReactTab; every mode
    // writes the reactions into HorizonUplift.
    std::string HorizonReactionTable(float x1, float y1, float x2, float y2, int16_t mode);
    // Column value by sense 1..2 and direction code 1..4 (N); 0 outside.
    int32_t HorizonUplift(int32_t column, int16_t sense, int16_t direction) const;
    const std::vector<VtReactRow>& VtReactTab() const { return vtReactTab_; }
    // The column forces by horizontal case as the last reaction run took them.
    const AxialTable& ColmPTable() const { return colmPTable_; }
    // Torsion of an eccentric ground beam from the fields of a ground-beam
    // record: 1 done, -1 too narrow to reinforce, -2 above the limit, 0 on
    // a record that cannot be calculated.
    int16_t FGtwistCalc(const std::vector<std::string>& fields, std::string& text);
    // ---- ground beams under vertical load ----
    // Strip width of a column (m) by case 1..5 (1 long-term, 2 and 3 the
    // senses along X, 4 and 5 along Y); 0 when never set, -999 unsolvable.
    float ColmNunoB(int32_t column, int16_t kase = 1) const;
    void ColmNunoB(int32_t column, int16_t kase, float width);
    // Long-term spans of the columns of storey 1 on (x1, y1)-(x2, y2) under
    // the net bearing fe (kN/m²); the column count, 0 when fewer than two.
    int16_t FGSpanStress(float x1, float y1, float x2, float y2, float fe,
                         std::vector<FGLongSpan>& spans);
    // Moments and shears of spans whose l and w are set: outer spans pinned
    // at the outer end, inner spans fixed at both.
    static void FGSpanSolve(std::vector<FGLongSpan>& spans);
    // Bar and shear text of a section: M kN·m (negative: top bars in
    // tension), Q kN, b and D cm, term 1 long / 2 short; at (cm²) and tau
    // (N/cm²) come back. "" with a fatal error when it cannot be computed.
    // `place`: the lines naming the ground beam a shear finding is about.
    std::string FGBarCalc(float m, float q, float b, float d, int16_t term, float& at, float& tau,
                          const std::string& place = "");
    std::string FGBarCalc(float m, float q, float b, float d, int16_t term,
                          const std::string& place = "");
    // The ground beams (level 1) that lie on the line from (x1, y1) to
    // (x2, y2), one indented line each as the data check names a member:
    // "  1階 梁:No. 3 (X0 通り, Y0 通り)～(X4 通り, Y0 通り)".
    static std::string GroundBeamPlaces(float x1, float y1, float x2, float y2);
    // First usable row of the ground-beam bar list, -1 when none.
    int16_t FGBarSelect(float area) const;
    std::string FGBarSelectName(float area) const;
    // First usable row of the footing-bar list, -1 when none.
    int16_t BaseBarSelect(float area, float perimeter) const;
    // Long-term force code of the strip widths (G + P1 until the first page
    // says otherwise).
    int16_t NunoLtype() const { return nunoLtype_; }
    void NunoLtype(int16_t code) { nunoLtype_ = code; }
    // Label of the longest span FGSpan.
    const std::string& FGSpanLabel() const { return fgSpanLabel_; }
    // One ground-beam line starting with beam (level 1) under the net
    // bearings (kN/m²); beam comes back negated as the last beam joined
    // when the line runs on over further beams.
    std::string FGWCalcOne(int32_t& beam, float feLong, float feShort);
    // 1 while the long-term footing is designed, 2 the short-term ones: the
    // row of the allowable stresses the footing section takes fs from.
    int16_t StressIndex() const { return stressIndex_; }
    void StressIndex(int16_t k) { stressIndex_ = k; }
    // Footing section per metre: reaction w (kN/m²), cantilever l (m), slab
    // D (cm), bar tension ft (kN/cm²), bond fa (N/cm²); six lines, "" with a
    // warning when it cannot be computed.
    std::string BaseCalc(float w, float l, float d, float ft, float fa);
    // Allowable bond of the footing bars by term k (N/cm²).
    float AllowFa(int16_t k) const { return k == 1 || k == 2 ? allowFa_[k] : 0.0f; }
    void AllowBond(int16_t k, float fa) {
        if (k == 1 || k == 2) allowFa_[static_cast<size_t>(k)] = fa;
    }
    // Required strip widths per storey-1 column and the three footing designs
    // at the largest widths, under the net bearings (kN/m²).
    std::string NunoWidthTable(float feLong, float feShort);
    int16_t NunoColmCount() const { return nunoColmCount_; }
    // Largest width (m) and its column: 1 long-term, 2 short-term X, 3 Y.
    float NunoMax(int16_t group) const {
        return group >= 1 && group <= 3 ? nunoMax_[group] : 0.0f;
    }
    int32_t NunoMaxColumn(int16_t group) const {
        return group >= 1 && group <= 3 ? nunoMaxColumn_[group] : 0;
    }
    // The ground-beam page: legend and moment figures on the report's engine
    // (when one is open), then the text of every line of ground beams.
    std::string FGWcalc();
    // The schematic moment figures of the outer and inner spans at the
    // current line.
    static void FGMomentDraw(VqPrint& p);
    // A single span under a uniform load (kN/m, m): case 1 both ends fixed,
    // 2 simple, 3 pinned left and fixed right. "" and the outputs untouched
    // for a load that is not uniform or any other case.
    static std::string BeamCalc(int16_t kase, float w1, float w2, float span, float& m1,
                                float& m2, float& mc, float& q1, float& q2);
    // Allowable stresses by term k (1 long, 2 short): concrete shear fs
    // (N/cm²) and bar tension ft (kN/cm²); AllowStressSet takes them from
    // the concrete and bar strengths.
    void AllowStressSet();
    void AllowStress(int16_t k, float fs, float ft);
    float AllowFs(int16_t k) const { return k == 1 || k == 2 ? allowFs_[k] : 0.0f; }
    float AllowFt(int16_t k) const { return k == 1 || k == 2 ? allowFt_[k] : 0.0f; }
    // "長期" for term 1, "短期" for term 2.
    static std::string TermName(int16_t k);

    // ---- individual re-checks: the text of each kind's records ----
    // Ground beams (kind 0) by their support condition.
    std::string FGOptionCalc();
    // Footing sections (kind 1).
    std::string FootingOptionCalc();
    // Uplift intervals (kind 3); a record whose ground beam is gone is emptied.
    std::string VtOptionCalc();
    // Strip-width intervals (kind 4); their stored sums follow the column loads.
    std::string NunoOptionCalc();
    // Width check of a strip under N (kN), net bearing fe (kN/m²) over
    // length (m); width (m) 0 the standard width, negative an eccentric
    // footing of that width.
    std::string NunoWidthCheck(float n, float fe, float length, float width);
    // ---- mat slab ----
    // The panels of the mat-slab records; "" when a record cannot be read.
    std::string BetaCalc();
    // Bars per metre for the slab moments (kN·m): bar tension ft (kN/cm²),
    // thickness d, top distance (0 for a single layer) and bottom distance
    // in cm. Always 1.
    int16_t BetaBarCalc(float mx1, float mx2, float my1, float my2, float ft, float d, float top,
                        float bottom, std::string& text) const;
    // ---- the chapter ----
    // The calculation pages of the foundation chapter: page group 0 all of
    // 1..5, 1..6 that group alone; a negative start page opens a job of its
    // own. The engine's page count after the chapter, 0 when it stopped.
    int16_t PrintOut2(int16_t startP, intptr_t hWnd, int16_t pageGroup, const std::string& title);
    // Net bearing (kN/m²) the widths and beams are designed for.
    void SetNetFe(float feLong, float feShort) {
        lfe_ = feLong;
        sfe_ = feShort;
    }
    // Forgets the per-column strip widths.
    void NunoTableClear();
    // The per-column table's column count; the table is forgotten first when
    // the columns, ground beams or column forces have changed since it was made.
    int16_t NunoTableCurrent();

private:
    ProjectData* owner_;
    int16_t kisoSyubetu_ = 0;
    int16_t kisoFJiban_ = 0;
    float kisoFLong_ = 0, kisoFShort_ = 0;
    int16_t concreteFc_ = 0;
    float steelF_ = 0;
    int16_t kanamonoMode_ = 0, geneLoaded_ = 0;
    float kisoWeightArea_ = 0;
    float snowWL_ = 0, snowWS_ = 0;
    float kisoFValue_ = 0, kisoFSnowL_ = 0, kisoSFValue_ = 0, kisoFSnowS_ = 0;
    float lfe_ = 0, sfe_ = 0;
    int16_t governingCase_ = 0;
    std::string sComment_;  // placeholder form
    float kisoFFactor_ = 0;
    float baseWidth_ = 0;  // mm
    int16_t snowCheck_ = 0;
    int16_t kisoTMcheck_ = 1;
    // Values with formula texts (texts kept with the line-break placeholder).
    float fgMomentH_ = 0, totalW_ = 0, nunoWeight_ = 0, flength_ = 0;
    std::string nunoWeightStr_, flengthStr_;
    float mtValue_ = 0;
    // The last computed moment took a storey force whose torsion factor was
    // not worked out at the neutral 1: a lower bound.
    bool mtLowerBound_ = false;
    std::string mtValueStr_;
    std::array<float, 3> tentouMoment_{};         // by kind 1 strip, 2 mat
    std::array<std::string, 3> tentouMomentStr_;  // CR LF form
    float tentouSpan_ = 0, tentouWidth_ = 0;
    float vtAxis_ = 0;
    int16_t vtColmNo_ = 0;
    float vtSpan_ = 0, fgSpan_ = 0, hensinE_ = 0, fgPit_ = 0, nejireWidth_ = 0;
    float fbetaA_ = 0;
    std::string fbetaAStr_;
    float dt1_ = 0, dt2_ = 0;
    float betaMH_ = 0, betaD_ = 0, betaTB_ = 0, betaTH_ = 0, betaFH_ = 0;  // cm
    float betaWeight_ = 0;
    std::string betaWeightStr_;
    int16_t getNSLflag_ = 1;
    int16_t vtFGCalcType_ = 0;
    float load1F_ = 0;
    int16_t kiso1FLoad_ = 0;
    std::array<int16_t, 4> calcChangeFlag_{};
    int16_t concreteIndex_ = 0, steelIndex_ = 0;
    int16_t kisoWCheck_ = 0, kisoBousitu_ = 0;
    float kisoBousituWeight_ = 0;
    int16_t baseCalcBarIndex_ = 0, fgCalcBarIndex_ = 0;
    float nunoB_ = 0, nunoBD_ = 0, nunoTB_ = 0, nunoNH_ = 0, nunoTH_ = 0;
    std::vector<std::string> addData_;
    std::array<int16_t, 5> counts_{};
    // Counts the non-empty records by kind; one record in or out.
    void RecordsCount();
    void RecordCount(const std::string& record, int16_t step);
    // The working section of the kind: the strip from the general items,
    // the slabs from the mat sizes. 1 when none of it is 0.
    int16_t KisoSizeLoad();
    std::vector<int32_t> colmWP_;  // index = column number
    int16_t colmWPAddFlag_ = 0;
    int16_t colmWPReady_ = 0;
    // First-page results.
    float lineLoadL_ = 0, lineLoadSnowL_ = 0, lineLoadSnowS_ = 0, nunoReqWidth_ = 0;
    float tentouN_ = 0, weightSnowTM_ = 0, lineLoadSnowTM_ = 0, lineLoadTM_ = 0;
    std::string Fpage1Calc1();
    void Fpage1Print(VqPrint& p);
    // ---- ground beams under horizontal load ----
    // [column][sense 1..2][direction 1..4], grown to the column written.
    std::vector<std::array<std::array<int32_t, 5>, 3>> horizonUplift_;
    void HorizonUpliftSet(int32_t column, int16_t sense, int16_t direction, int32_t value);
    // [column][direction 1..2]: value and text.
    std::vector<std::array<std::array<std::string, 2>, 3>> vtColmText_;
    std::vector<VtReactRow> vtReactTab_;
    AxialTable colmPTable_;
    std::array<float, 3> allowFs_{}, allowFt_{};
    std::vector<std::array<float, 6>> nunoWidthTab_;  // [column][case 1..5]
    int16_t nunoLtype_ = 11;
    int16_t stressIndex_ = 1;
    int16_t nunoColmCount_ = 0;
    std::array<float, 4> nunoMax_{};
    std::array<int32_t, 4> nunoMaxColumn_{};
    std::array<float, 3> allowFa_{};
    std::string fgSpanLabel_;
    // What the per-column table was made from (columns, beams, forces).
    uint64_t nunoTableStamp_ = 0;
    uint64_t NunoTableStamp();
};

}  // namespace zel
