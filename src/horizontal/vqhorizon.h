// The horizontal diaphragms: the specification list (horizon_list.cpp) and
// the check of the diaphragm between bearing-wall lines (horizon_check.cpp)
// with the tables the other calculations hand over. Owned by the project
// document; its setters of project data mark the document changed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/worked_figure.h"
#include "model/records.h"
#include "project/design_rules.h"
#include "project/doc_property.h"
#include "walls/wall_links.h"

namespace zel {

class FieldSink;
class VqPrint;
class HardwareLinks;

// Column-end forces of the detailed method for one column and storey:
// TD (base) and TU (top) in N by loading sense 1..2, the brace code of the
// wall on the loading side, and the brace-top flag by direction 1 (Y) and
// 2 (X), 3 when a brace's top reaches the column.
struct ColmTDURecord {
    std::array<float, 3> tdX{}, tdY{}, tuX{}, tuY{}, braceY{}, braceX{}, flag{};
};

// The wind force of one wall-line section of a storey and direction: start
// and end positions (m; negative before the first wall line, end 999 open
// beyond the last, both 0 without sections), force Qw (N), moment M about
// the plan origin (N·m) and the printable block of its item lines.
struct WindSectionData {
    float start = 0, end = 0;
    int32_t qw = 0, m = 0;
    std::string text;
};

// One diaphragm specification: short name, class text (1 floor, 2 sloped
// roof, 3 horizontal brace), unit allowable shear ⊿Qa (kN/m), description.
struct HorizonSiyou {
    std::string name, kubun;
    float value = 0;
    std::string siyou;
};

// The check of one loading case of a storey and direction: the axes (wall
// line positions, index 0 the list's 0 and the last 999) with their line
// forces, the sections between axis j and j + 1 with their forces, shears,
// floor values and results, the moments and the joint tensions.
struct HorizonAxisValues {
    float pos = 0;
    int32_t P = 0, V = 0, Vp = 0;
    WorkedFigure alpha{1.0f};
};
struct HorizonSectionValues {
    // Lengths in double from the plan's positions as it holds them: the
    // section's span, the floor depth and the joint depth.
    double Lj = 0, Lh = 0, Dj = 0;
    int32_t W = 0, Q1 = 0, Q2 = 0;
    float Ha = 0;                  // existing ⊿Qa
    double Hn = 0, ratio = 0;      // required ⊿Qa (kN/m) and Hn / Ha
    bool ng = false;
    int32_t Qa = 0;  // Ha · Lh · 1000
    double M = 0;    // moment at the section's end
    // Joints: corrected shears, moment and tension at the end; at the point
    // of zero corrected shear when the shear changes sign in the section.
    int32_t Q1c = 0, Q2c = 0;
    double Mc = 0, Tn = 0;
    bool cross = false;
    double x0 = 0, M0 = 0, Tn0 = 0;
};
struct HorizonCaseCheck {
    int16_t caseNo = 1;
    float F = 0;
    std::string fText;
    int16_t first = 0, last = 0;  // axes of the check
    std::vector<HorizonAxisValues> axis;
    std::vector<HorizonSectionValues> sec;  // section j from axis j
    double Me = 0;
    int32_t Qc = 0;
    double S = 0;
    bool joints = false;
    // A torsion factor of the storey or of the storey above was not worked
    // out: the forces are shared at the neutral 1, which bounds neither the
    // shears nor the ratios, so no section is judged.
    bool factorsUnknown = false;
};
struct HorizonDirectionCheck {
    int16_t xy = 2;
    std::vector<HorizonCaseCheck> cases;
};

// Settings section and key of the current specification file.
inline constexpr const char* kHorizonSection = "HORIZON";

class VQHorizon {
public:
    explicit VQHorizon(ProjectData* owner = nullptr) : owner_(owner) {}

    // ---- the diaphragm specification list ----
    // Count of specifications.
    int16_t SiyouCount() const { return count_; }
    int16_t Count() const { return count_; }
    // Record line n as stored; an empty list is first read from the current
    // file. Empty outside 1..Count.
    std::string SiyouList(int16_t n);
    // Reads a specification file into the list (the current file for an
    // empty name, and then only while the list is empty); false after
    // telling the user why not, the list unchanged.
    bool SiyouListRead(std::string& fileName);
    // The current file: the registered one, else the list's own file when it
    // exists, else the sample under the program folder; a missing one is
    // told. The let keeps an empty name or an existing file only.
    std::string SiyouListFileName() const;
    void SiyouListFileName(const std::string& name);
    // Count 0; the records are overwritten by the following sets.
    void CountClear() { count_ = 0; }
    // Specification `index` (0: append) from a record line; an empty line
    // changes nothing, an index above Count appends.
    void SiyouListSet(int16_t index, const std::string& line);
    // Fields of specification n (empty or 0 outside 1..Count): the short
    // name, the class (1 floor, 2 sloped roof, 3 horizontal brace), the unit
    // allowable shear ⊿Qa (kN/m) and the description with its line breaks.
    std::string Name(int16_t n) const;
    int16_t Kubun(int16_t n) const;
    float Value(int16_t n) const;
    std::string Siyou(int16_t n) const;
    // The specification table of the report (all, or those in use); the
    // page being composed.
    int16_t SiyouPrint(bool usedOnly, const std::string& title, int16_t& markOrder);
    // n when a floor-rigidity member above the first wooden storey refers to
    // specification n, else 0.
    static int16_t HorizonSiyouUsed(int16_t n);
    // Appends HORIZONCOUNT and HORIZONLIST.
    void Save(std::string& out) const;

    // ---- wall lines handed over by the bearing-wall analysis ----
    // Stores line `line` (from 1) of a case or slot 0..4, storey 1..3 and
    // direction 1 (Y) or 2 (X), growing the table; a negative slot clears
    // it. Other indexes are ignored.
    void SetHorizonLine(int16_t slot, int16_t storey, int16_t direction, int16_t line,
                        const HorizonLineRec& rec);
    // The line, null when none was stored there.
    const HorizonLineRec* HorizonLine(int16_t slot, int16_t storey, int16_t direction,
                                      int16_t line) const;
    // The largest line number received.
    int16_t HorizonLineCount() const { return lineCount_; }

    // ---- section and line weights handed over by the seismic weights ----
    // Storey 0 resets both tables to one record per storey and takes the
    // record counts (countX, countY); otherwise stores record `record`
    // (from 1) of storey 1..3 in direction 1 (Y) or 2 (X), growing the
    // table and its count. Other directions are ignored.
    void SetZoneWeight(int16_t storey, int16_t direction, int16_t record,
                       const ZoneWeightItem& item);
    // The record; null outside the table.
    const ZoneWeightItem* ZoneWeight(int16_t storey, int16_t direction, int16_t record) const;
    int16_t ZoneWeightCount(int16_t direction) const {
        return direction == 1 || direction == 2 ? weightCount_[static_cast<size_t>(direction)] : 0;
    }

    // ---- wind sections handed over by the wind force ----
    // Level 0 resets both tables (count2 and count1 their entry counts,
    // at least one entry); otherwise stores entry `entry` (from 0) of level
    // 1..4 and direction 1 or 2, growing the table and its count.
    void SetWindZone(int16_t level, int16_t direction, int16_t entry, const WindSectionData& rec);
    // The entry; null outside the table.
    const WindSectionData* WindZone(int16_t level, int16_t direction, int16_t entry) const;
    // Runs the wind force of the application type; 1 when it computed,
    // the section sums and moments by direction (1 Y, 2 X).
    int16_t WindZone(std::array<double, 3>& sums, std::array<double, 3>& moments);
    // The chapter of the wind force by wall-line section; its pages, 0
    // when nothing was printed.
    int16_t WindZonePrintOut(int16_t startPage, intptr_t window, const std::string& title);
    // Entry count of a direction.
    int16_t WindZoneCount(int16_t direction) const {
        return direction == 1 || direction == 2 ? windCount_[static_cast<size_t>(direction)] : 0;
    }

    // ---- the diaphragm check chapter (horizon_chapter.cpp) ----
    // The check under seismic (ew 1, resetting the stress tables) or wind
    // force (ew 2), storey by storey from the top; a negative start page
    // opens a job of its own. The job's page count, 0 when none opened.
    int16_t PrintOut(int16_t startP, intptr_t hWnd, int16_t ew, const std::string& title,
                     const std::string& secTitle);
    // The legend with its notes and, unless the check is simplified, the
    // joint table; the job's page count.
    int16_t KoumenHanrei();
    // The table of beam-end joint specifications.
    static void JointSiyou(VqPrint& p);
    // The section table of one case in blocks of five axes.
    static void HorizonSectionTable(VqPrint& p, int16_t xy, const HorizonCaseCheck& c, bool joints);
    // The table's column lines of axes first..last from yTop to yBottom.
    static void AxisDashLines(VqPrint& p, float yTop, float yBottom, int16_t first, int16_t last);

    // ---- the simplified check (horizon_informal.cpp) ----
    // Checks every storey and direction by the simple rules, the text of
    // storey i into texts[i]; the storey count, or 0 after the warning when
    // the wall-line table holds no line.
    int16_t InformalAns(std::vector<std::string>& texts);
    // The plan figure's tables by storey and entry: the span closed at an
    // entry (m), its mark (2 ◎, 1 ○, -1 a ○ line passed over) and its
    // position (m); 0 outside the tables.
    float InfoSpanX(int16_t storey, int16_t entry) const { return Info(2, storey, entry).span; }
    float InfoSpanY(int16_t storey, int16_t entry) const { return Info(1, storey, entry).span; }
    int16_t InfoABX(int16_t storey, int16_t entry) const { return Info(2, storey, entry).mark; }
    int16_t InfoABY(int16_t storey, int16_t entry) const { return Info(1, storey, entry).mark; }
    float InfoPosX(int16_t storey, int16_t entry) const { return Info(2, storey, entry).pos; }
    float InfoPosY(int16_t storey, int16_t entry) const { return Info(1, storey, entry).pos; }
    // The mark of a wall line of floor width D: 2 (◎) when its Ld carries
    // more than 7 kN/m · 1.96 and more than 0.6 · D, else 1 (○).
    static int16_t HorizonLineMark(float D, float Ld);
    // The tables' entry capacity.
    int16_t InfoSpanXCount() const { return InfoCount(2); }
    int16_t InfoSpanYCount() const { return InfoCount(1); }

    // ---- the diaphragm check ----
    // Checks one storey under seismic (ew 1) or wind force (ew 2): X, then Y,
    // every loading case; files its messages, fills the stress tables and
    // gives the values of what it checked. 0 done, 1 the storey was skipped.
    int16_t HorizonSubOut(int16_t ew, int16_t storey, std::vector<HorizonDirectionCheck>& out);
    // Shears, moments, Hn and the joint tensions of a case whose axes carry
    // P, V and Vp and whose sections carry W, Lh, Ha and Dj.
    static void HorizonSectionEval(HorizonCaseCheck& c);
    // The first axis at a position (3 decimals, absolute values); -1 none.
    static int16_t HorizonPosIndex(const std::vector<HorizonAxisValues>& axis, float p);
    // Stress tables of the diagram: reset to one index per storey and case.
    void StressTableReset();
    int16_t StressXCount() const { return stressCount_[2]; }
    int16_t StressYCount() const { return stressCount_[1]; }
    float StressXPos(int16_t s, int16_t c, int16_t i) const { return Stress(2, s, c, i, 0); }
    float StressYPos(int16_t s, int16_t c, int16_t i) const { return Stress(1, s, c, i, 0); }
    float StressXEarth(int16_t s, int16_t c, int16_t i) const { return Stress(2, s, c, i, 1); }
    float StressYEarth(int16_t s, int16_t c, int16_t i) const { return Stress(1, s, c, i, 1); }
    float StressXWind(int16_t s, int16_t c, int16_t i) const { return Stress(2, s, c, i, 2); }
    float StressYWind(int16_t s, int16_t c, int16_t i) const { return Stress(1, s, c, i, 2); }
    // The larger ratio of seismic and wind force; not worked out where a
    // check of the section had no torsion factor to work with.
    WorkedFigure StressXValue(int16_t s, int16_t c, int16_t i) const {
        return StressRatio(2, s, c, i);
    }
    WorkedFigure StressYValue(int16_t s, int16_t c, int16_t i) const {
        return StressRatio(1, s, c, i);
    }
    // One entry of the stress tables (direction 1 Y, 2 X) as the check
    // leaves it (tests of the figures).
    void StressEntryForTest(int16_t storey, int16_t xy, int16_t c, int16_t index, float pos,
                            double earth, double wind, float value) {
        StressTableSet(storey, xy, 1, index, 0, pos, c);
        StressTableSet(storey, xy, 2, index, 1, earth, c);
        StressTableSet(storey, xy, 2, index, 2, wind, c);
        StressTableSet(storey, xy, 3, index, 1, value, c);
    }

    // ---- column-end tension by the detailed method ----
    // The column forces, storey shears and wall analysis the method reads.
    void Links(HardwareLinks* links) { links_ = links; }
    // Computes the forces of every column of the wall lines handed over;
    // the page count of the printed study (0 when it only computed).
    int16_t SHDCalc(int16_t startPage, intptr_t hWnd, const std::string& title);
    // TD (selector 1) or TU of a column for direction 1 (Y) or 2 (X) and
    // sense 1..2, whole N, with the brace code of that direction; 0 before a
    // run and outside.
    int32_t ColmTDU(int16_t storey, int16_t direction, int16_t sense, int32_t column,
                    int16_t selector, int16_t& braceCode) const;
    // The brace-top flag (3 or 0).
    float CV(int16_t storey, int16_t direction, int32_t column) const;
    // The largest TD of both directions and senses, whole N.
    int32_t MaxColmV(int16_t storey, int32_t column) const;
    // Beams of the level along the wall line at the position, appended in
    // number order; their number.
    int16_t Ewall_Gerd(int16_t level, int16_t direction, float position,
                       std::vector<int32_t>& beams) const;
    // H上 (m) of a line entry for senses 1 and 2 (index 0 unused).
    std::array<float, 3> EwallHupper(int16_t entry, int16_t storey, int16_t direction,
                                     int16_t& printFlag);
    // Allowable shear of a wall (n bearing, -n quasi) for a sense: N for the
    // wall, N/m for a negative sense.
    float EwallQa(int16_t storey, int32_t wall, int16_t sense);
    // Unit storey shear Qe (N/m) for a sense; its report line through text.
    int32_t QeCalc(int16_t storey, int16_t direction, int16_t sense, std::string* text = nullptr);
    // The printing study of one storey and direction (report); 1.
    int16_t SHDKaiPrint(int16_t storey, int16_t direction);
    // The legend of the printed study; the page count.
    int16_t SHDCalcComment();
    // Counterweight V (N) of a beam section with its columns; the lever arms
    // and the sums α, β, γ through the outs; a print flag prints its table.
    float CounterWeight(int16_t level, int32_t beam, int16_t entry, int16_t direction,
                        const std::vector<int32_t>& columns, float& lwL, float& lwR, float& alpha,
                        float& beta, float& gamma, int16_t orthogonal, int16_t walls,
                        int16_t printFlag);

private:
    struct StressCell {
        float pos = 0;
        int32_t earth = 0, wind = 0;
        float value = 0;
        bool unknown = false;  // a ratio that could not be judged
    };
    struct InfoEntry {
        float span = 0;
        int16_t mark = 0;
        float pos = 0;
    };
    InfoEntry Info(int16_t xy, int16_t storey, int16_t entry) const;
    int16_t InfoCount(int16_t xy) const;
    // One storey and direction of the simplified check, appended to text.
    void InformalDirection(int16_t storey, int16_t xy, std::string& text);
    // Smallest Ld above 0 of a line slot over the cases 1..4; 9999 none.
    float HorizonLineMinLd(int16_t storey, int16_t xy, int16_t slot) const;
    // The criteria of one span: α, the limit span and required depth with
    // their texts; NG files a warning.
    void InformalCriteria(int16_t storey, int16_t xy, double L, double start, double end, double qa,
                          double H, double& alpha, std::string& crit2, std::string& crit3) const;
    // The cell of the stress tables; null outside them.
    const StressCell* StressAt(int16_t xy, int16_t storey, int16_t c, int16_t i) const;
    float Stress(int16_t xy, int16_t storey, int16_t c, int16_t i, int field) const;
    WorkedFigure StressRatio(int16_t xy, int16_t storey, int16_t c, int16_t i) const;
    void StressTableSize(int16_t xy, int16_t n);
    // kind 1 position, 2 shear, 3 ratio, 4 a ratio that could not be judged.
    void StressTableSet(int16_t storey, int16_t xy, int kind, int16_t index, int16_t ew,
                        double value, int16_t c);
    // F of a storey, direction and case with its text; 0 when it cannot be
    // formed.
    float HorizonFactorF(int16_t storey, int16_t xy, int16_t c, int16_t ew, std::string& text);
    // Headings, check and tables of one storey (chapter).
    void HorizonStoreyPrint(VqPrint& p, int16_t ew, int16_t storey);
    // One direction of HorizonSubOut; false when the storey is to be skipped.
    bool HorizonDirection(int16_t ew, int16_t storey, int16_t xy, HorizonDirectionCheck& out);

    const HorizonSiyou* Rec(int16_t n) const {
        return n >= 1 && n <= count_ ? &rec_[static_cast<size_t>(n)] : nullptr;
    }
    struct Section;
    // One row of a column-force table and the table of one sense.
    struct ForceRow {
        std::string label;
        double m1 = 0, m2 = 0, liR = 0, qa1 = 0, qa2 = 0, td = 0, tu = 0;
    };
    struct ForceTable {
        bool on = false;
        double q = 0, k0 = 0, k1 = 0;
        std::vector<ForceRow> rows;
    };
    void SHDKaiCalc(int16_t storey, int16_t direction);
    float LinePos(int16_t slot, int16_t storey, int16_t direction, int16_t entry) const;
    float LineLd(int16_t slot, int16_t storey, int16_t direction, int16_t entry) const;
    float EwallLineLdSum(int16_t slot, int16_t storey, int16_t direction, int16_t entry,
                         int16_t& count) const;
    int16_t EwallLineInRange(int16_t storey, int16_t direction, float lo, float hi, float at) const;
    int16_t GirdColmWall(int16_t level, int32_t beam, std::vector<int32_t>& columns,
                         std::vector<int32_t>& walls);
    bool CrossWeightRange(int16_t direction, int16_t level, float x, float y, int16_t entry,
                          int16_t last, int16_t walls, MemberRec& band);
    ForceTable ColumnForces(int16_t storey, int16_t direction, int16_t sense, const Section& sec);
    void ForceTablePrint(int16_t direction, int16_t sense, const ForceTable& table);
    ColmTDURecord* Tdu(int16_t storey, int32_t column);
    const ColmTDURecord* Tdu(int16_t storey, int32_t column) const;

    HardwareLinks* links_ = nullptr;
    // The report's engine while the study is printed.
    VqPrint* prn_ = nullptr;
    // [storey 1..3], column n at index n; empty before the first run.
    std::array<std::vector<ColmTDURecord>, 4> tdu_{};

    ProjectData* owner_;
    // Records and their lines 1..count_ (index 0 unused); storage may hold
    // more than count_ after CountClear.
    int16_t count_ = 0;
    std::vector<HorizonSiyou> rec_{1};
    std::vector<std::string> raw_{1};
    // [case or slot 0..4][storey 1..3][direction 1..2], line n at index n - 1.
    std::array<std::array<std::array<std::vector<HorizonLineRec>, 3>, 4>, 5> lines_{};
    int16_t lineCount_ = 0;
    // [direction 1..2][level 1..4], entry e at index e.
    std::array<std::array<std::vector<WindSectionData>, 5>, 3> wind_{};
    std::array<int16_t, 3> windCount_{};
    // [direction 1..2][storey 1..3], record r at index r - 1.
    std::array<std::array<std::vector<ZoneWeightItem>, 4>, 3> weights_{};
    std::array<int16_t, 3> weightCount_{};
    std::string siyouFile_;
    // [direction 1..2][storey 1..3][case 1..4], index i at i.
    std::array<std::array<std::array<std::vector<StressCell>, 5>, 4>, 3> stress_{};
    std::array<int16_t, 3> stressCount_{};
    // The seismic chapter has filled the stress tables and no wind chapter
    // has followed it yet.
    bool stressFromSeismic_ = false;
    // The simplified check's tables [direction 1..2][storey 1..3], entry k
    // at index k.
    std::array<std::array<std::vector<InfoEntry>, 4>, 3> info_{};
};

// ---- the diaphragm rows as the data check holds them ----

// A row's ⊿Qa of the list: no floor, roof or brace reaches 20 kN/m (a floor
// multiplier of about 10).
inline constexpr double kDiaphragmQaRowMost = 20.0;

// The ⊿Qa of a floor-rigidity member: above 0 (0 is told as not set) and
// at most the largest floor or roof row and the largest brace row of the
// list together, the sums the 剛 panel's picks make. Without a list (read
// from its file when the report wants it) twice a row's most.
DesignRule DiaphragmQaRule(const VQHorizon* h);
// Where that bound comes from and how it grows, for the panel's refusal.
std::string DiaphragmQaMend();
// The row a floor-rigidity member names for its floor (roof) or its brace:
// 0 none, else a row of the list. Without a list, any row (the report reads
// the registered file's).
DesignRule DiaphragmRowRule(const VQHorizon* h, const std::string& name);
// The 区分 of each row a floor-rigidity member names, by its row: a row no
// member names reaches no check (the 剛 panel never offers a row of another
// 区分, and the ⊿Qa bound skips it).
void DiaphragmKubunValues(const VQHorizon& h, FieldSink& out);

}  // namespace zel
