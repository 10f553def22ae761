// Bearing-wall analysis: wall lines, effective lengths, eccentricity, and the
// three specification lists of the project. Owned by the project document;
// its setters of project data mark the document changed.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/worked_figure.h"
#include "model/project_members.h"
#include "print/vq_print.h"
#include "project/doc_property.h"
#include "walls/spec_records.h"
#include "walls/wall_lines.h"
#include "walls/wall_links.h"

namespace zel {

// The key to the brace and board classes printed under the wall specification
// tables.
extern const std::array<const char*, 12> kBraceClassLegend;

class FieldSink;
class VQGene;
class VQRei46;
class VQShd;
struct QuaterLoft;
struct QuaterStrip;
struct QuaterResult;

// While one is alive (a calculation, a report run), the wall lines and
// storey outlines a bearing-wall analysis gathers are kept, and a later
// gathering of the same analysis, switches, zone and storeys takes them
// again instead of gathering anew, as long as the member arrays are what
// they were (compared whole, so any change of a member gathers anew). The
// settings do not change while a calculation runs; outside a scope, and
// after it, every gathering starts afresh.
class WallGatherScope {
public:
    WallGatherScope();
    ~WallGatherScope();
    WallGatherScope(const WallGatherScope&) = delete;
    WallGatherScope& operator=(const WallGatherScope&) = delete;

private:
    bool outer_;
};

// The ceiling height (m) of a storey no one has set; older files write 0
// for it, which the walls take as this.
inline constexpr float kStandardCeilingHeight = 2.4f;

class VQEJiku : public MemberPartWalls {
public:
    explicit VQEJiku(ProjectData* owner = nullptr, VQShd* shd = nullptr);

    // ---- design switches (the document's design conditions V(0)..V(5)) ----
    // Getters read the document each time and keep what they read (an
    // object without a document answers its copy); setters take 0 or 1.
    // Wall switches from elements 0, 1, 2 and 4 of the design-condition array.
    void CalcDataSet(const std::array<int16_t, 6>& switches);
    int16_t CalcPEwall();  // quasi-bearing walls
    void CalcPEwall(int16_t value);
    int16_t CalcKEwall();  // waist and hanging walls
    void CalcKEwall(int16_t value);
    int16_t CalcSEwall();  // vertical planes of the detailed method
    void CalcSEwall(int16_t value);
    // Walls on beams: on also when a mixed structure asks for it.
    int16_t CalcGEwall();
    int16_t CalcREwall();  // walls on mixed-structure beams
    // Stored as 0 unless the building is a mixed structure.
    void CalcREwall(int16_t value);
    int16_t CalcHEwall();  // single braces by their direction

    // ---- the wall-line calculation ----
    // Wall lines of the current zone, their lengths per loading case, the
    // rigidity centre and, unless printFlag is negative, the eccentricity.
    // calcType: the application type 1..4, 3 for the line merging, 0 for
    // the Article 46 check (negative: the gathering uses its magnitude);
    // mode 1 normal, 0 simple. 0 when a wooden storey has no bearing wall,
    // -1 on failure, else 8·H + 4·P + 2·K + G of the switches used.
    int16_t Calc(int16_t calcType, int16_t printFlag, int16_t mode);
    // Gathers the walls of every storey into lines; the number of line
    // entries when 2 or more, else 0.
    int16_t GetEWallLines(int16_t calcType);
    // The line entry of a wall (n bearing wall, -n quasi-wall); mode 0
    // builds, any other value looks up. 0 for an oblique wall that opened a
    // new entry.
    int16_t SearchEWallLine(int16_t storey, int32_t wall, int16_t mode);
    // Sorts every slot by position, empty entries last.
    void WallLineSort();
    // True when a balcony (index > 0 a rectangle, < 0 a floor polygon) of
    // the level stands out beyond the outline of the storey below.
    bool KatamotiBalc(int32_t index, int16_t level) const;
    // Distinct positions of the lines of a storey (negative: with the storey
    // below) in direction 1 (x) or 2 (y): element 0 is 0, then the
    // positions, then 999; the number of positions + 1, 0 when the walls
    // make fewer than two entries.
    int16_t ZoneXYPos(int16_t storey, int16_t direction, std::vector<float>& positions,
                      int16_t flag);
    // The objects the calculation asks (walls on beams, weights, wind,
    // diaphragms); none: every answer "not computed".
    void Links(WallCalcLinks* links) { links_ = links; }
    WallCalcLinks& CalcLinks() { return Link(); }

    // ---- one wall (n a bearing wall, -n a quasi-bearing wall) ----
    // Multiplier of a bearing-wall specification for a loading case; single
    // braces adjusted by the wall's brace direction (then at most 5.0).
    float EwallBairituGet(int16_t spec, int16_t caseArg, int16_t storey, int32_t wall);
    // Base (120 lath .. 150 boards and braces) weighting the parts of the
    // wall's multiplier; the multiplier and its brace, board and lath parts
    // through the outs. g: the inclined-frame factor, 0 to compute it.
    int16_t EwallCorrectionBase(int16_t storey, int32_t wall, int16_t caseArg, float& alpha,
                                float& brace, float& board, float& lath, float g = 0);
    // Reduction factor of a wall (3 decimals); 0: it does not count.
    float EwallReductionFactor(int16_t storey, int32_t wall, int16_t caseArg, int16_t heightFlag);
    // Factor of a wall in an inclined frame: 1 when not inclined, 0 when the
    // frame is flatter than 60 degrees; the frame's offset through the out.
    float KeisyaJikuFactor(int16_t storey, int32_t wall, float& offset);
    // The bearing wall a quasi-wall lies on; 0 when none.
    int32_t ExistEwallNo(int16_t storey, int32_t quasiWall) const;

    // ---- quasi-bearing walls ----
    // Kinds and effective multipliers of every quasi-wall of the wooden
    // storeys of the current zone.
    void HinEWcheck();
    // Effective multiplier of one quasi-wall; its kind through the out.
    float HinBraceWallValue(int16_t storey, int32_t n, int16_t& kind);
    // Multiplier of one face (specification spec); the resolved inner and
    // base heights through the outs; kind updated unless it comes in as -1.
    float PwallCheck(int16_t spec, int16_t storey, float& oh, float& bh, int16_t& kind);
    // 1 when a waist or hanging wall runs on into a wall at both ends.
    int16_t ExistHinWall(int32_t n, int16_t storey);
    // Table values; 0 before the tables are built or outside them.
    float HinEWValue(int16_t storey, int32_t n) const;
    int16_t HinEwallType(int16_t storey, int32_t n) const;

    // ---- rigidity centre, eccentricity and torsion factors ----
    // 1 when every storey has, among the lines of slots 1 and 2 with Ld
    // above 0, two at different positions.
    int16_t WallLineCheck() const;
    // The directions of a storey without two distinct lines: 1 the
    // Y-direction lines (slot 1), 2 the X-direction lines (slot 2), 3 both.
    int16_t WallLineShort(int16_t storey) const;
    // The finding of such a storey, one line per direction:
    // "1F Y方向 偏心率を算定できません（耐力壁線が2つ以上必要です）".
    std::string WallLineShortText(int16_t storey, int16_t directions) const;
    // Files that finding of one direction (1 Y, 2 X), with its mend line,
    // in the collector of the command (none: nobody asked for it).
    void WallLineShortFile(int16_t storey, int16_t direction) const;
    // True when the last eccentricity step considered the load kind (1
    // seismic, any other wind) and could not work out the storey's ratios:
    // its ratios and torsion factors are not to be read as values.
    bool HensinUnknown(int16_t storey, int16_t loadKind) const;
    // Torsion factor of a wall for load type 1, 2 (seismic) or 3, 4 (wind);
    // 1 when that eccentricity is not considered; not worked out on a
    // storey of HensinUnknown.
    WorkedFigure AlphValue(int16_t loadType, int16_t storey, int32_t wall, bool fourCases);
    // Torsion factor at a position (m) of direction 1 (x) or 2 (y); load kind
    // 1 seismic, any other wind; as AlphValue.
    WorkedFigure NejireAlphValue(int16_t storey, int16_t direction, LoadDirCase c,
                                 int16_t loadKind, float position);

    // ---- report texts and hand-over to the diaphragm check ----
    // Texts by case 1..4 and storey 1..3 (index 0 unused).
    using CaseTexts = std::array<std::array<std::string, kWallStoreys + 1>, 5>;
    // The wall-line tables and the rigidity and eccentricity texts of every
    // case and storey; 1. A storey that lacks two distinct lines in a
    // direction while eccentricity is considered is filed as a finding and
    // its ratios and factors read "算定不能" / "----".
    int16_t CalcAns(int16_t calcType, CaseTexts& answers, CaseTexts& combined);
    // The table of one storey, direction (1 Y, 2 X) and case; kinds: the
    // number of eccentricity kinds considered.
    std::string WallLineTableText(int16_t storey, int16_t direction, LoadDirCase c, int16_t kinds);
    // Hands every line to the diaphragm check: send type 1 by slot, 2 by case.
    void SetToHorizon(int16_t sendType);

    // ---- brace share ----
    // Wall totals (length x multiplier) and board totals per direction.
    void SujikaiLengthCalc();
    int16_t EwallBoardLength();
    // Stress factor of the brace share (2 decimals); the wall total and the
    // formula text through the outs; 0 before the totals exist.
    float SujikaiBeta(int16_t storey, int16_t direction, float& total, std::string& text);
    // The larger Ld sum of the oblique lines on a beam for case group 1 or 2.
    float NaNaMeLineLd(int16_t storey, int32_t beam, int16_t caseGroup) const;

    // ---- floor areas and the Article 46 unit lengths ----
    // Floor area of every storey of the current zone with the lofts that
    // count, the required seismic wall length and a report text per storey.
    void ReiJisin46();
    // Runs ReiJisin46 and checks the areas: message mode 0 files findings as
    // fatal errors, any other shows boxes, -1 also wants every storey above
    // 0. The number of storeys with a floor area.
    int16_t YukaCalc(int16_t msgMode);
    // Floor area of the last calculation; 0 outside the table.
    float YukaArea(int16_t storey) const;
    // Runs ReiJisin46 and hands out the floor-area texts by storey; 1.
    int16_t YukaCalcAns(std::array<std::string, kWallStoreys + 1>& texts);
    // Required seismic wall length of a storey of the last calculation.
    float ReiJisinLength(int16_t storey) const;
    // Required wall length per floor area (m/m²) of a storey; with a
    // selector: 0 the storey-1 value, -1 the one-storey value, a strip 1..4
    // by the storeys over the position on storey 1, the special unit
    // lengths in place of the table when they are on. A roof kind of 0 (or
    // none given) is the project's, handed back.
    float ReiJisinUnitLn(int16_t storey, std::optional<int16_t> selector = std::nullopt,
                         float position = 0, int16_t* roofKind = nullptr);
    // Case-1 effective wall length of the Article 46 mode (direction 1 Y,
    // 2 X).
    float ReiEWLength(int16_t storey, int16_t direction) const;
    void ReiSpecialEwallLnSave(std::string& out) const override;
    // Frame, headings and labels of the two-storey Article 46 page.
    static void Rei46Table(VqPrint& prn, int16_t roofKind);

    // ---- the four-division (side-end) check ----
    // Clips the rectangle in place to strip 1 (lower), 2 (upper), 3 (left)
    // or 4 (right) of the cut at p; its width and height through the outs;
    // true when the piece has an area.
    static bool ZoneAreaPos(float& x1, float& y1, float& x2, float& y2, int16_t strip, float p,
                            float& width, float& height);
    // Storeys over the cut at p of a strip (2 when a storey-2 floor spans
    // it) and over a point (2 when an ordinary storey-2 floor holds it).
    int16_t ZoneKaisuu(int16_t strip, float p) const;
    int16_t ColmKaisuu(float x, float y) const;
    // Storeys whose side-end strips hold no bearing wall, a line each, then
    // the failing wall-ratio ratios (QuaterRatioCheck); "" when there is
    // nothing to say or the check is switched off.
    std::string QuaterEwCheck();
    // The failing wall-ratio ratios of every timber storey, a finding line
    // each ("●1F X方向 四分割法の壁率比 0.310 < 0.5"), worked on the wall
    // lines of the Article 46 mode whatever ran last; the wall lines and
    // floor areas are left as they were and no message is filed.
    std::string QuaterRatioCheck();
    // The report texts of every timber storey (direction 1 Y, 2 X), the cut
    // positions and extents. Every run of the four-division check files a
    // failing wall-ratio ratio as an NG message, whatever the application
    // type.
    void KaberituCalc();
    using QuaterTexts = std::array<std::array<std::string, kWallStoreys + 1>, 3>;
    int16_t KaberituAns(QuaterTexts& texts) const;
    // Cut position (index 1 first, 2 second) and extent (1 minimum, 2
    // maximum) of the last KaberituCalc; 0 outside.
    float QuaterPos(int16_t storey, int16_t direction, int16_t index) const;
    float QuaterMinMax(int16_t storey, int16_t direction, int16_t index) const;
    // The report form of a strip text: area, existing, required and ratio
    // parts each on its labelled line.
    static std::string QuaterTextFormat(const std::string& text);

    // ---- the Article 46 check ----
    // The Article 46 required lengths of the project, which the check texts
    // take their figures from.
    void Rei46Link(VQRei46* rei46) { rei46_ = rei46; }
    // The whole check of the current zone: wind, seismic and four-division
    // parts in that order; switch 0 also rebuilds the column table of a
    // two-storey building. 0 success, 1 failure (the text is still given).
    int16_t Rei46Check(std::string& text, int16_t calcSwitch);
    // Column table of the last check: the storey-2 column standing on a
    // storey-1 column (storey 1) or the storey-1 column under a storey-2
    // one (storey 2); 0 for none.
    int32_t ColmPairNo(int32_t column, int16_t storey) const;

    // ---- housing-performance checks (application type 3) ----
    // Kind of a line: 1 outermost, + 2 sufficient Ld (4.0 m and 0.6 of its
    // line length).
    int16_t EWallLineKindCalc(int16_t storey, int16_t slot, int16_t line) const;
    // The kinds of slots 1 and 2 of every storey anew, merged lines marked.
    void LinePitCalc();
    // Spacing (m) from a line to the next bearing-wall line up (scan 1) or
    // down (-1) the table; scan receives the entry reached. 0 for none.
    float LinePitGet(int16_t storey, int16_t slot, int16_t line, int16_t& scan);
    // Required wall quantity per floor area C (cm/m²) of a seismic grade.
    float HinJisinUnitLn(int16_t storey, int16_t grade, int16_t roofKind) const;
    // Alpha of the floor between two lines of a direction (slot 1 or 2).
    float HinLineAlpha(int16_t storey, int16_t direction, int16_t a, int16_t b) const;
    // Required floor multiplier between two lines; alpha through the out.
    double HinYukaBairituCalc(int16_t storey, float c, int16_t direction, int16_t line,
                              int16_t next, float& alpha) const;
    // Spacing, alphas and multipliers of grades 2 and 3 after a table row.
    std::string HinYukaBairituText(int16_t storey, int16_t direction, int16_t line, int16_t scan);
    // Ld formulas of a storey, direction and case, each line with its Ld
    // and the total below them; the table of kinds, spacings and floor
    // multipliers through the out.
    std::string HinLineTableText(int16_t storey, int16_t direction, LoadDirCase c,
                                 std::string& table);
    // "×", "○", "◎", "●" of kinds 0..3; "" for any other value.
    static std::string HinEwallLineMark(int16_t kind);
    // Merge partner of a line: the entry it received (above 0) or was
    // merged into (below 0); 0 none.
    int16_t MergePartner(int16_t storey, int16_t slot, int16_t line) const;
    void MergePartner(int16_t storey, int16_t slot, int16_t line, int16_t partner);
    // Whether line a may be merged into line b: 0 yes; 1 a already a
    // bearing-wall line; 2 a has the larger Ld; 3 b received a line in this
    // calculation; 4 b holds a merge; -1 b already a bearing-wall line (ask).
    int16_t LineMoveable(int16_t storey, int16_t slot, int16_t a, int16_t b) const;
    // Records the merge of a into b under the list number n.
    void LineMove(int16_t storey, int16_t slot, int16_t a, int16_t b, int16_t n);
    // Clears the merge records of b, then of a.
    void LineMoveDel(int16_t storey, int16_t slot, int16_t a, int16_t b);
    // The chapter texts: [1..6][storey] the Ld lists (formulas with their
    // values), nothing, and the tables of directions 1 and 2; checks[1]
    // seismic, [2] wind. 1.
    using HinLineTexts = std::array<std::array<std::string, kWallStoreys + 1>, 7>;
    int16_t RovezuzAns(HinLineTexts& lines, std::array<std::string, 3>& checks);
    std::string HinRankJisinText();
    std::string HinRankJisinRow(int16_t storey, int16_t roofKind, int16_t direction);
    // Existing wall quantity (m) of direction 1 (Y) or 2 (X).
    float HinSonzaiLn(int16_t storey, int16_t direction) const;
    // Unit wall quantity (cm/m²); in a heavy-snow zone with K and Z in it.
    float HinJisinUnitBase(int16_t storey, int16_t grade, int16_t roofKind);
    float HinSnowUnitLn(int16_t storey, float depth, int16_t roofKind, int16_t grade) const;
    std::string HinRankWindText();
    // Unit wall quantity of wind grade 2 (cm/m²) for a standard wind speed.
    static int16_t HinWindLn(int16_t vo);

    // ---- wall-line results (valid after a wall-line calculation) ----
    // Marks of the line kinds 0..3: "×", "○", "◎", "●".
    static const char* EWallLineKindMark(int16_t kind);
    int16_t EWallLineCount() const;
    // Mode 0: of slot dirOrSlot; modes 1 and 2: of the slot of (direction,
    // side = mode); 0 otherwise and outside the table.
    float EWallLinePos(int16_t storey, int16_t dirOrSlot, int16_t line, int16_t mode) const;
    // Whether the entry holds a line; its position may be 0 (IsWallLine).
    bool EWallLineHas(int16_t storey, int16_t slot, int16_t line) const;
    // As EWallLinePos; 0 also for storey 1 of a mixed structure and for an
    // entry of slot dirOrSlot that is empty.
    float EWallLineLd(int16_t storey, int16_t dirOrSlot, int16_t line, int16_t mode) const;
    int16_t EWallLineJiku(int16_t storey, int16_t dirOrSlot, int16_t line, int16_t mode) const;
    EWallLineKind EWallLineAB(int16_t storey, int16_t slot, int16_t line) const;
    int16_t EWallLineXY(int16_t storey, int16_t slot, int16_t line) const;
    int16_t EWallLineNo(int16_t storey, int16_t slot, int16_t line) const;
    // Ld of a line of direction 1 (Y) or 2 (X) under a case; its position
    // through the last argument.
    float XYCaseNoLineLd(int16_t storey, int16_t direction, LoadDirCase c, int16_t line,
                         float& position) const;
    float EWLength(int16_t storey, int16_t direction, LoadDirCase c) const;
    float GousinX(int16_t storey, LoadDirCase c) const;
    float GousinY(int16_t storey, LoadDirCase c) const;
    // Eccentricity ratios (seismic, and wind with _W); not worked out for a
    // storey of HensinUnknown.
    WorkedFigure HensinRituX(int16_t storey, LoadDirCase c) const;
    WorkedFigure HensinRituY(int16_t storey, LoadDirCase c) const;
    WorkedFigure HensinRituX_W(int16_t storey, LoadDirCase c) const;
    WorkedFigure HensinRituY_W(int16_t storey, LoadDirCase c) const;
    // Torsion factors: a line of a case; line 0 the largest of the case; a
    // negative case or line the largest over cases 1..4; 1 outside. Not
    // worked out for a storey of HensinUnknown (seismic, and wind with _W).
    WorkedFigure ELAlphX(int16_t c, int16_t storey, int16_t line) const;
    WorkedFigure ELAlphY(int16_t c, int16_t storey, int16_t line) const;
    WorkedFigure ELAlphX_W(int16_t c, int16_t storey, int16_t line) const;
    WorkedFigure ELAlphY_W(int16_t c, int16_t storey, int16_t line) const;
    // Outer bound 1 (smallest) or 2 (largest) of range 1 (x) or 2 (y); -1
    // for another bound.
    float OutSideWall(int16_t storey, int16_t range, int16_t bound) const;
    int16_t CalcTypeCase() const { return w_.calcTypeCase; }
    float LinePosLen(int16_t storey, int16_t slot, int16_t a, int16_t b) const;
    // The storey's seismic-floor outline of the last gathering (entry 1 on)
    // and its orientation flag.
    const PointList& KaiOutline(int16_t storey) const;
    int16_t KaiOutlineOrient(int16_t storey) const;
    // The tables as they stand; tests fill them where no calculation does.
    WallLineState& StateForTest() { return w_; }
    // Cut positions and extents of a storey and direction as KaberituCalc
    // leaves them (tests of the figures).
    void QuaterForTest(int16_t storey, int16_t direction, float q1, float q2, float b1, float b2) {
        auto& c = quater_.cuts[static_cast<size_t>(direction)][static_cast<size_t>(storey)];
        auto& e = quater_.extent[static_cast<size_t>(direction)][static_cast<size_t>(storey)];
        c[1] = q1, c[2] = q2, e[1] = b1, e[2] = b2;
    }

    // ---- values the member part of the project file keeps ----
    // Quasi-wall base height of storeys 1..3 (2.4 m at first); only heights
    // above 0 are stored.
    float HinTenjyouH(int16_t storey) const override;
    void HinTenjyouH(int16_t storey, float height) override;
    // Special wall lengths per floor area (m/m²), at first the Article 46
    // table; only values above 0 are stored.
    int16_t EUnitFlag() const override { return eUnitFlag_; }
    void EUnitFlag(int16_t flag) override;
    float EUnit(int16_t storeys, int16_t storey, int16_t roof) const override;
    void EUnit(int16_t storeys, int16_t storey, int16_t roof, float value) override;

    // Housing-performance grades: seismic (collapse, damage) 1..3, wind and
    // snow 1..2. A grade never set reads 1; a value outside its range is
    // stored as 1.
    int16_t RankE1() const { return RankRead(rankE1_); }
    void RankE1(int16_t v) { RankStore(rankE1_, v, 3); }
    int16_t RankE2() const { return RankRead(rankE2_); }
    void RankE2(int16_t v) { RankStore(rankE2_, v, 3); }
    int16_t WindRank() const { return RankRead(windRank_); }
    void WindRank(int16_t v) { RankStore(windRank_, v, 2); }
    int16_t SnowRank() const { return RankRead(snowRank_); }
    void SnowRank(int16_t v) { RankStore(snowRank_, v, 2); }
    ZEL_DOC_PROP(bool, QuaterCheck, quaterCheck_)

    // ---- specification lists (code in src/specs/) ----

    // The hardware list that SigutiListRead refills and VqiSigutiSet keeps in
    // step: the owning document's; an editor's working copy links the open
    // project's (or none).
    void ShdLink(VQShd* shd) { shd_ = shd; }
    VQShd* ShdLink() const { return shd_; }
    // A working copy belongs to no document, but its joint-hardware chapter
    // still takes the β values of the open project's general items from
    // this one.
    void PrintDocument(ProjectData* doc) { printDoc_ = doc; }

    // Storing one entry line (project reader, editors). Index 0 appends; an
    // empty line does nothing; line breaks in the line are kept as the
    // placeholder in the raw line.
    void BraceListSet(int16_t index, const std::string& line);
    void HinBraceList(int16_t index, const std::string& line);
    void SigutiListSet(int16_t index, const std::string& line);

    // Bearing-wall entry i: 0 or empty outside 1..count; while the list is
    // empty the current file is read first.
    std::string BraceName(int16_t i);
    float BraceValue(int16_t i);
    int16_t BraceKubun(int16_t i);
    int16_t BraceHoukou(int16_t i);
    int16_t BraceBoard(int16_t i);
    std::string BraceSiyou(int16_t i);
    // The entry in the six-field layout of the current files.
    std::string BraceList(int16_t i);
    // Bearing-wall entry i's line as the list holds it (1..BraceCount), while
    // the list is unchanged.
    std::string_view BraceRaw(int16_t i);
    // Joint entry i, read lazily as above; SigutiList gives the raw line and
    // SigutiRecord the parsed entry (null outside 1..count).
    std::string SigutiName(int16_t i);
    std::string SigutiList(int16_t i);
    const SigutiSpec* SigutiRecord(int16_t i);
    // Quasi-wall entry i (never read lazily); HinBraceList gives the raw line.
    std::string HinBraceName(int16_t i) const;
    float HinBraceValue(int16_t i) const;
    int16_t HinBraceKubun(int16_t i) const;
    float HinBraceWH(int16_t i) const;
    float HinBraceBH(int16_t i) const;
    float HinBraceOH(int16_t i) const;
    std::string HinBraceSiyou(int16_t i) const;
    std::string HinBraceList(int16_t i) const;

    int16_t BraceCount() const { return brace_.count; }
    // The entries list 1 (bearing walls), 2 (joints) or 3 (quasi-walls)
    // holds, or, while it is empty, the entries of the file its first use
    // reads: counted aside, the list left as it is and nothing asked.
    int16_t EntriesInUse(int16_t list);
    int16_t HinBraceCount() const { return hinBrace_.count; }
    int16_t SigutiCount() const { return siguti_.count; }
    // Count to 0; the arrays stay until the next store.
    void BraceCountClear();
    void HinBraceCountClear();
    void SigutiCountClear();
    // Empties the quasi-wall arrays and sizes them 1..max.
    void HinBraceListReset(int16_t max);

    // Current files: the settings value, else the held name when its file
    // exists, else the sample under the program folder. The setters ignore
    // a name whose file does not exist; an empty name clears the held one.
    std::string BraceListFileName();
    void BraceListFileName(const std::string& name);
    std::string HinBraceListFileName();
    void HinBraceListFileName(const std::string& name);
    std::string SigutiListFileName();
    void SigutiListFileName(const std::string& name);

    // List files: -1 read, 0 not (the list is left as it was). An empty name
    // reads the current file, and only while the list is empty.
    int16_t BraceListRead(const std::string& fileName);
    int16_t HinBraceListRead(const std::string& fileName);
    int16_t SigutiListRead(const std::string& fileName);
    static const char* HinBraceTopLine() { return "HINBRACE"; }
    static const char* SigutiTopLine() { return "SIGUTI"; }
    // Reads every empty list from its current file; -1 when every read made
    // succeeded.
    int16_t ListDataRead();

    // Wall specifications of the older project format into the list.
    void VqiEWallSet(const VQGene* gene);
    // Joint list and hardware list in step; the number of entries that agree.
    int16_t VqiSigutiSet();
    // Appends the list keys and both switches to the project text; -1.
    int16_t Save(std::string& out);

    // ---- rows, printout and usage of the specifications ----
    // Text row of bearing-wall entry braceNo (1..count): output types 2, 4,
    // -2, -4 the wide row with both effective multipliers, any other the
    // plain row; a long spec continues on indented lines.
    std::string SujikaiSiyou(int16_t outType, int16_t braceNo);
    // The column heading over those rows for the output type.
    std::string SujikaiHeading(int16_t outType);
    // Columns of the rows' name column: 8, or the widest short name and a
    // blank.
    int SujikaiNameWidth();
    // The bearing-wall list on the report's engine, in the job the caller
    // opened; the page count. Start page, window and use-only flag unused.
    int32_t SujikaiPrintOut(int16_t startP, intptr_t hWnd, int16_t outType, int16_t useOnly);
    // no when a wall of the timber storeys uses the specification, else 0.
    int16_t SiyouUse(int16_t no) const;
    // The same for a quasi-wall specification; a waist or hanging one counts
    // only while those walls are considered.
    int16_t HinSiyouUse(int16_t no);
    // 1 when a specification in use is a mud, lattice or dropped-in board
    // wall or has lath (board 2, 20 or 22), else 0.
    int16_t ExistK120();

    // ---- joint hardware by the N-value method (code in src/specs/) ----
    // Rebuilds the storey outlines and hands back the text of every column
    // by storey (index = storey) and writes SHD.100: 0 when an outline does
    // not close, 10 with beams on level 2 of two storeys (traced mode), else 1.
    int16_t ColmKanamonoAns(std::vector<std::string>& texts);
    // N of a column, its governing direction (2 X, 1 Y, 0 none) and the
    // formula of each direction ("" without a term).
    float ColmNValueCalc(int16_t storey, int32_t column, int16_t& direction, std::string& xText,
                         std::string& yText, int16_t traced);
    // A of a column in X and Y with the brace corrections; wall code bit 2
    // X walls, bit 1 Y walls.
    void ColmWallAValue(int16_t storey, int32_t column, float& ax, float& ay, int16_t& code);
    // Brace correction of the walls ending and starting at a column (0 none).
    float SujikaiHoseiValue(int16_t storey, int32_t endWall, int32_t startWall);
    // B and L by the place of a point in the outline (OutlinePointKind).
    void ColmBLValue(int16_t storey, int16_t kind, float& b, float& l) const;
    // Storey-2 columns over a storey-1 point: -1 one standing exactly there,
    // else the number within 1 m on which a wall ends (list through the out).
    int16_t UpperColmSearch(float x, float y, std::vector<int32_t>& list) const;
    // The hardware of N with the spare force, or the required-capacity text.
    std::string NValueKanamonoName(float n);
    // The spare pull-out force (N) the choice adds to N (at 5.3 kN a unit).
    int32_t NValueMargin() const;
    std::string ColmNValueText(int16_t storey, int16_t traced);
    // SHD.100 of the columns with N above 0; false (and a warning) when it
    // could not be written.
    bool NValueShdFileWrite();

    // The joint-hardware specifications of the N-value method as a chapter
    // (an empty title becomes the default, also for the caller) and as a
    // text table for the drawings.
    int32_t SigutiPrintOut(int16_t startPage, intptr_t hWnd, std::string& title);
    std::string ZaiKanamonoStr();

    // ---- the quasi-wall specification chapter ----
    // Prints the chapter on the report's engine (the caller opens and ends
    // the job); an empty title becomes the default, also for the caller. Mode
    // above 0 lists only specifications in use; |mode| 1 evaluates every
    // timber storey. The page count.
    int32_t PEwallValuePrint(int16_t startPage, intptr_t hWnd, int16_t& mode, std::string& title);
    std::string PEwallValueOut(int16_t mode);
    // The wall symbols of the plan figures (and, in type 3, the wall-line
    // kinds) from the current y; leaves the current y under them.
    static void EwallZuLegend(VqPrint& prn);
    // The legend line of the Article 46 bearing walls, with its reference
    // to the layout chapter of the report being printed.
    static std::string Rei46WallLegend();

    // ---- the bearing-wall specification table ----
    // The key to the brace and board codes and one row per specification
    // (only those a wall uses when usedOnly is not 0), on the report's
    // engine in the job the caller opened, under a heading and a
    // sub-heading (printed from its second character) when given. outType
    // as for SujikaiSiyou. The engine's page count, as every chapter gives.
    int16_t PrintWallSpecTable(const std::string& heading, const std::string& subHeading,
                               int16_t outType, int16_t usedOnly);

    // The hardware-placement comment, kept with the placeholder for each
    // line break.
    const std::string& KanamonoComment() const { return kanamonoComment_; }
    void KanamonoComment(const std::string& text);

private:
    // Entry i of a lazily read list; null outside 1..count.
    const BraceSpec* BraceEntry(int16_t i);

    ProjectData* owner_;
    ProjectData* printDoc_ = nullptr;
    VQShd* shd_;
    mutable int16_t rankE1_ = 0, rankE2_ = 0, windRank_ = 0, snowRank_ = 0;
    static int16_t RankRead(int16_t& v) {
        if (v == 0) v = 1;
        return v;
    }
    void RankStore(int16_t& field, int16_t v, int16_t top) {
        field = v >= 1 && v <= top ? v : int16_t{1};
        DocumentChanged(owner_);
    }
    // Rf and K of the storey (two storeys: K1 on 1, K2 on 2); false for a
    // building of other than two storeys.
    bool HinFloorK(int16_t storey, double& rf, double& k) const;
    float HinSnowDepth(double& mu, double& angle);
    std::string kanamonoComment_;
    bool quaterCheck_ = false;
    SpecList<BraceSpec> brace_;
    SpecList<HinBraceSpec> hinBrace_;
    SpecList<SigutiSpec> siguti_;
    // What the switch getters read last.
    int16_t calcPEwall_ = 0, calcKEwall_ = 0, calcSEwall_ = 0, calcREwall_ = 0;
    int16_t calcGEwall_ = 0, calcHEwall_ = 0;
    int16_t SwitchGet(int16_t index, int16_t& copy);
    void SwitchSet(int16_t index, int16_t value, int16_t& copy);

    // ---- steps of the wall-line calculation ----
    WallCalcLinks& Link();
    int16_t FirstStorey() const;
    int16_t TopStoreyOfGroup() const;
    void CalcSwitchGet(int16_t calcType, int16_t mode, int16_t& h, int16_t& p, int16_t& k,
                       int16_t& g);
    int16_t EWallLineLdCalc(int16_t caseArg, int16_t printFlag, int16_t mode);
    // false when an outline failed (its error filed); `kept` tells the
    // storeys whose outline was kept.
    bool YukaOutLineSet(std::array<bool, kWallStoreys + 1>* kept = nullptr);
    // The seismic-floor outline of a storey and its orientation (kept only
    // from three points; the points made through the out); false (and the
    // error) when its edges do not close.
    bool KaiOutlineSet(int16_t storey, PointList* made = nullptr);
    // Beams on level 2 of a two-storey building: the N-value method traces.
    int16_t NValueTracedFlag() const;
    int16_t EWallLengthCalc(int16_t caseArg, int16_t printFlag, int16_t mode);
    void EWallNaNaMeCalc(int16_t caseArg, int16_t mode);
    // The record of a wall's line in a slot, widened to the entry, with the
    // position of the wall and the extent of its line.
    EWallLineInfo& LineOfWall(int16_t storey, int slot, int entry, int16_t direction,
                              const MemberRec& wall);
    void LineYukaLengthSet();
    int16_t PEWallLengthCalc(int16_t caseArg);
    int16_t HinWallKind(int16_t storey, int32_t n);
    void HinWallAtPoint(int16_t storey, float x, float y, std::array<int32_t, 5>& slots) const;
    float StoreyHeight(int16_t storey) const;
    float YukaAreaText(int16_t storey, std::string& rows, std::string& lofts, float& loftArea,
                       float& loftHeight);
    float MonookiAreaText(int16_t level, std::string& rows, float& area);
    int16_t GousinCalc(int16_t calcType);
    int16_t HensinRituCalc(int16_t calcType);
    // The eccentricity text of a storey whose ratios could not be worked out.
    std::string HensinShortText(int16_t storey, bool seismic, bool wind) const;
    void NejireAlphCalc(int16_t calcType);
    // The value as a figure, not worked out when the storey's eccentricity
    // of the load kind could not be.
    WorkedFigure Worked(int16_t storey, int16_t loadKind, float value) const;
    float ZoneLineLd(int16_t storey, int16_t direction, int16_t entry, int16_t side,
                     int16_t flag) const;
    int16_t GousinKaiCalc(int16_t storey, int16_t calcType);
    int16_t CaseCount(int16_t calcType);
    std::string ZonePrefix() const;
    // A line position from the grid origin: direction 1 (Y-direction lines)
    // an x, 2 a y; from axis 0 in double, the same wherever the house stands.
    static double FromGridOrigin(int16_t direction, float position);

    WallCalcLinks* links_ = nullptr;
    WallLineState w_;
    // While GetEWallLines gathers: how far the seismic floors of each level
    // reach (the largest x and y of any of them).
    struct FloorReach {
        bool any = false;
        float maxX = 0, maxY = 0;
    };
    const std::vector<FloorReach>* floorReach_ = nullptr;
    // Quasi-wall multipliers and kinds by storey 1..3 and wall 1..capacity
    // (entry 0 unused); empty until the first HinEWcheck.
    std::array<std::vector<float>, 4> hinValue_;
    std::array<std::vector<int16_t>, 4> hinType_;
    // Wind factors of the last torsion step.
    bool windAlpha_ = false;
    // Brace share: totals by direction 1..2 and storey 1..3.
    std::array<std::array<float, kWallStoreys + 1>, 3> sujiTotal_{}, boardTotal_{};
    bool sujiDone_ = false;
    // Floor areas of the last ReiJisin46 by storey.
    struct FloorState {
        std::array<float, kWallStoreys + 1> area{}, loftCounted{}, required{};
        std::array<std::string, kWallStoreys + 1> text, loftText;
    } floor_;
    // ---- four-division check and the Article 46 driver ----
    float QuaterCutPos(int16_t storey, int16_t direction, float& cut1, float& cut2, float& minimum,
                       float& maximum);
    float QuaterZoneCalc(int16_t storey, int16_t direction, std::string& text1, std::string& text2,
                         std::string& ratioText, QuaterResult* result);
    void QuaterStripCalc(int16_t storey, int16_t strip, float cut, QuaterStrip& q);
    double QuaterYukaArea(int16_t storey, int16_t strip, float cut, std::string* text) const;
    void QuaterLoftArea(int16_t level, int16_t strip, float cut, QuaterLoft& loft) const;
    void QuaterOverhangArea(int16_t strip, float cut, QuaterStrip& q) const;
    void QuaterBalcArea(int16_t strip, float cut, QuaterStrip& q) const;
    void QuaterEWLength(int16_t storey, int16_t strip, float cut, QuaterStrip& q) const;
    std::string QuaterStripText(int16_t storey, const QuaterStrip& q) const;
    std::string QuaterCheckText(int16_t storey, int16_t direction);
    // Files the finding of a failing wall-ratio ratio unless the check is
    // switched off, and keeps it as the last one with its mend line, which
    // names the side-end strip short of walls (strip 1 lower, 2 upper, 3
    // left, 4 right).
    void QuaterRatioNg(int16_t storey, int16_t direction, double ratio, int16_t shortStrip);
    std::string lastQuaterNg_, lastQuaterMend_;
    std::string ReiWindCheck();
    std::string ReiJisinCheck();
    VQRei46* rei46_ = nullptr;
    struct QuaterReport {
        QuaterTexts texts;
        // [direction 1..2][storey 1..3][index 1..2]
        std::array<std::array<std::array<float, 3>, kWallStoreys + 1>, 3> cuts{}, extent{};
    } quater_;
    // Column table [storey 1..2][column 1..capacity] (entry 0 unused).
    std::array<std::vector<int32_t>, 3> colmPair_;

    std::array<float, 4> hinTenjyouH_{0, kStandardCeilingHeight, kStandardCeilingHeight,
                                       kStandardCeilingHeight};
    int16_t eUnitFlag_ = 0;
    // [storey count 1..3][storey 1..3][roof 1..2]
    std::array<std::array<std::array<float, 3>, 4>, 4> eUnit_{};
};

// ---- the member part's values as the data check holds them ----

// The special zone's unit wall quantities, where they are in use.
void UnitWallValues(const VQEJiku& j, FieldSink& out);
// The switch that puts them in use.
void UnitWallSwitchValues(const VQEJiku& j, FieldSink& out);
// The ceiling height of each storey the house has.
void CeilingHeightValues(const VQEJiku& j, FieldSink& out);
// One code of every entry of the bearing-wall list, as its reader holds it
// (the field it stands in depends on the line's form): 0 the brace kind
// (BraceKubunCode), 1 the direction (BraceHoukouCode), 2 the boards
// (BraceBoardCode).
void BraceCodeValues(VQEJiku& j, int code, FieldSink& out);

}  // namespace zel
