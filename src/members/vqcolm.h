// Column design and the column axial-force table. Owned by the project
// document; its setters of project data mark the document changed.
//
// The axial-force table keeps the forces of every column by storey: the
// long-term store by vertical load type (1 G, 2 P1, 3 P2, 4 S) and the
// wall-induced store by horizontal case (1, 2 hardware design; 3, 4 column
// section) and loading direction (1 along Y, 2 along X). Combinations are
// computed on request from the stored values and the state of the last
// `start`; nothing derived is kept. Forces are whole newtons, compression
// positive.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "project/doc_property.h"

namespace zel {

class FieldSink;
class VQBeam;
class ColmWallIndex;
struct AxialTable;

class VQColm {
public:
    explicit VQColm(ProjectData* owner = nullptr) : owner_(owner) {}
    // The beam design of the same document: the species of the beams under
    // the columns.
    void BeamLink(VQBeam* beam) { beam_ = beam; }

    // Species of the columns, of the beams under them and of the sill; an
    // unset one is that of the general items' member part 2, 3 or 1.
    std::string ColmMaterial() const;
    // Also derives the allowable stresses of every storey again.
    void ColmMaterial(const std::string& name);
    std::string GirdMaterial() const;
    // Also derives the bearing strengths of the upper storeys again.
    void GirdMaterial(const std::string& name);
    std::string DodaiMaterial() const;
    // The sill's species row: the project's, else the name set here, else
    // the sill row of the member-part list; 0 when none.
    int16_t DodaiSpecies() const;
    // Takes the text after the first ":" when there is one; only a species
    // the wood table knows is taken, and its index goes to the general items.
    void DodaiMaterial(const std::string& name);
    // The sill species as set; empty while it follows member part 1.
    const std::string& DodaiMaterialSet() const { return dodaiMaterial_; }

    // Standard section (mm), read rounded; area (cm²) and modulus (cm³).
    float ColmB() const { return static_cast<float>(RoundWhole(colmB_)); }
    void ColmB(const float& mm);
    float ColmD() const { return static_cast<float>(RoundWhole(colmD_)); }
    void ColmD(const float& mm);
    float ColmA() const { return colmB_ * colmD_ / 100.0f; }
    float ColmZ() const { return colmB_ * colmD_ * colmD_ / 6000.0f; }
    // Default tenon width and depth (mm).
    int16_t HozoB() const { return hozoB_; }
    void HozoB(int16_t mm);
    int16_t HozoD() const { return hozoD_; }
    void HozoD(int16_t mm);

    // Per-storey values, storeys 1 .. the storey count; others read 0 and are
    // not set. An unset width, tenon or species takes its default on the
    // first read and keeps it.
    float GirdHei(int16_t k) const { return InStorey(k) ? girdHei_[k] : 0.0f; }
    void GirdHei(int16_t k, float m);
    // Storey height less the beam depth (m).
    float ColmHeight(int16_t k) const { return InStorey(k) ? kaiHeight_[k] - girdHei_[k] : 0.0f; }
    ZEL_DOC_STOREY_PROP(float, ColmQw, colmQw_)
    ZEL_DOC_STOREY_PROP(float, ColmQc, colmQc_)
    // Wind moment of the storey's standard check (N·m).
    float ColmMo(int16_t k) const { return k >= 1 && k <= 3 ? colmMo_[k] : 0.0f; }
    int16_t ColmKaiB(int16_t k);
    void ColmKaiB(int16_t k, float mm);
    int16_t HozoKaiB(int16_t k);
    // Only a tenon narrower than the storey's column is taken.
    void HozoKaiB(int16_t k, float mm);
    int16_t HozoKaiD(int16_t k);
    void HozoKaiD(int16_t k, float mm);
    int16_t ColmKaiMaterial(int16_t k);
    void ColmKaiMaterial(int16_t k, int16_t index);
    int16_t GirdKaiMaterial(int16_t k);
    // As stored (0 when unset), for the project file: the first storey's
    // bearing follows the sill and leaves the stored value as it was read.
    int16_t GirdKaiMaterialStored(int16_t k) const {
        return InStorey(k) ? girdKaiMaterial_[static_cast<size_t>(k)] : int16_t{0};
    }
    void GirdKaiMaterial(int16_t k, int16_t index);
    // Bearing checks on the sill and on beams: 0 or 1.
    int16_t DodaiFmCheck() const { return dodaiFmCheck_; }
    void DodaiFmCheck(int16_t value);
    int16_t GirdFmCheck() const { return girdFmCheck_; }
    void GirdFmCheck(int16_t value);
    // Short-term bearing on beams is never checked: always 0.
    int16_t GirdFmShort() const { return 0; }
    void GirdFmShort(int16_t) {}

    // The individual-check list: 26 values each, in the layout of a column
    // record (storey and column first), in slots numbered from 1; a slot
    // whose storey or column is 0 is free. Held as doubles: values 10 and
    // 15 carry NG bits up to bit 24, more than a float holds exactly.
    using NGRecord = std::array<double, 26>;
    static constexpr int16_t NGMemMaxConst() { return 26; }
    // Sorted, every slot in use.
    const std::vector<NGRecord>& GetNGdata();
    // Registers a record edited in the dialog or read from a file; an
    // existing record re-registered with status 0 gets -1 in values 10 and
    // 15 (no result yet). The slot used.
    int32_t NGdata(const NGRecord& values, int16_t storey, int32_t no);
    // Frees a slot whose status is not above 0, then sorts; an NG record
    // stays. False when nothing was freed.
    bool NGdataDel(int32_t slot);
    // Frees the records of a storey (0: every timber storey), then sorts.
    void NGdataClear(int16_t storey);
    // Compacts and orders the list by storey, then column.
    void NGDataSort();
    // Records of a storey (0: every timber storey) with NG bits in value 15,
    // resp. in value 10.
    int16_t NGCount(int16_t storey) const;
    int16_t CustumNGCount(int16_t storey) const;
    // Records of a storey (0: all) in the list, whatever their status: the
    // questions before column numbers change ask about these.
    int16_t NGRecordCount(int16_t storey) const;
    // Slots in use.
    int16_t OptionOutCount() const { return static_cast<int16_t>(ngData_.size()); }
    int16_t NGExist(int16_t storey, int32_t column) const {
        return NGIndex(storey, column) != 0 ? -1 : 0;
    }
    // Slot of the record of the storey and column; 0 when none.
    int32_t NGIndex(int16_t storey, int32_t column) const;
    // Value 10 of the record as a whole number; 0 when none.
    int32_t NGdataValue(int16_t storey, int32_t column) const;
    // Value 10 of the record; empty when none.
    std::optional<double> OKregValue(int16_t storey, int32_t column) const;
    // Value 1..26 of the list record of the storey and column; 0 when none.
    double RegColmData(int16_t value, int16_t storey, int32_t column) const;
    // The list record in a slot (1-based); nullptr beyond the list.
    const NGRecord* NGSlot(int32_t slot) const;
    // Stores the current positions of the listed columns; how many moved
    // since they were stored.
    int32_t NGdataColmPosCheck();
    // The columns renumbered by the open: renumber(kind, level, number)
    // gives a column's new number (0: the open could not read the column).
    // Each record keeps naming its column; one of a column the open could
    // not read would be bound to another: it is left out, and named in the
    // list returned; so is one that replaced(kind, level, number, x, y, x, y)
    // tells was written for a column whose number a later line took.
    std::vector<std::string> NGNumbersFollow(
        const std::function<int32_t(int16_t, int16_t, int32_t)>& renumber,
        const std::function<bool(int16_t, int16_t, int32_t, float, float, float, float)>&
            replaced = {});
    // The stored positions (values 24, 25) of the records in use, through
    // f(direction 0 x / 1 y, value): the plan's move moves them.
    void NGPositionsEach(const std::function<void(int16_t, float&)>& f);
    // "NG: " and the texts of the NG bits shown in the snow mode, one a
    // line, then the texts of the section errors; of a column, or of the
    // storey's summary for column 0. Empty when all is well.
    std::string NGstring(int16_t storey, int32_t column) const;
    std::string OKNG(int16_t storey) const { return NGstring(storey, 0); }
    // Minus the OR of the section error codes met on the storey; 0 when
    // none or outside the storeys.
    int32_t KaiError(int16_t storey) const;
    // The OR of the NG bits of the storey's columns.
    int32_t KaiNGBits(int16_t storey) const {
        return storey >= 1 && storey <= 3 ? kaiNgBits_[storey] : 0;
    }

    // ---- column checks ----
    // Checks every column of a storey (0: every timber storey) with the
    // storey's standard section, lists the failing ones, re-checks every
    // listed record with its own section and sorts the list.
    void CalcAll(int16_t storey, int16_t member = 0);
    // Checks one column with values 3..9 of the data; its NG bits, or -1
    // when its section cannot be set up.
    int32_t CalcColm(const NGRecord& data, int16_t storey, int32_t column);

    // The working section of the last set-up (mm, cm², cm³, cm, m, N/cm²).
    struct ColmSection {
        float B = 0, D = 0, b = 0, d = 0;
        // The sides of the column's face that bears on the member under it
        // (mm): B and D, or the member's width and D where it is narrower.
        float bearB = 0, bearD = 0;
        float A = 0, An = 0, Z = 0, i = 0, h = 0, lambda = 0, eta = 0;
        float Fc = 0, Fb = 0, Fs = 0, Fm = 0;
        double fcL = 0, fcS = 0;
        float fkL = 0, fkS = 0, fbS = 0, fsS = 0, fm = 0, glulam = 1;
        double NaL = 0, NaS = 0, Pm = 0;
        int16_t species = 0;
    };
    // Results of a storey's standard set-up.
    struct StandardSection {
        float A = 0, Z = 0, hozoA = 0, lambda = 0, fkL = 0, fkS = 0;
        int32_t NaL = 0, NaS = 0, Pm = 0;
    };
    // One load-case group in one direction: axial force and its ratio,
    // bearing force and its ratio, wind moment (N·m) and shear (N), the
    // combined and the shear ratio.
    struct ColmRatio {
        double N = 0, r1 = 0, Nb = 0, r2 = 0, M = 0, Q = 0, r3 = 0, r4 = 0;
        double f = 0, w = 0;
    };
    // Sets up the standard column (0) or a column from its record: 0 after
    // a standard set-up or for a column without length, the column after
    // its set-up, -1, -2, -4 or -8 on a section error (reported).
    int32_t GetColmSection(int16_t storey, int32_t column);
    const ColmSection& WorkSection() const { return sect_; }
    StandardSection StandardOf(int16_t storey) const {
        return storey >= 1 && storey <= 3 ? standard_[storey] : StandardSection{};
    }
    // Group 0..5 in direction index 1 (forces of loading along X) or 2
    // (along Y), after the set-up of the same column; the column.
    int32_t ColmCaseRatio(int16_t storey, int32_t column, int16_t group, int16_t direction,
                          ColmRatio& out);
    // NG bits of a group's ratios; a column's value 26 keeps the largest.
    int32_t ColmNGJudge(int16_t storey, int32_t column, int16_t group, int16_t direction,
                        const ColmRatio& r);
    // Bearing factor of a group on a storey.
    float MerikomiFactor(int16_t group, int16_t storey) const;
    // Allowable buckling stress of the storey's standard column of length
    // L (m): kind 1 long-term, 2 short-term, else 0.
    double BucklingAllowStress(int16_t storey, float length, int16_t kind);
    // The storey's standard column at length L (m) as the checks take it:
    // i to 2 decimals, λ to 1 decimal (halves up), fk to 1 decimal, Na = A
    // fk, not rounded again. The column chapters print these and judge by them.
    struct Buckling {
        float lambda = 0, fkL = 0, fkS = 0;
        double NaL = 0, NaS = 0;
    };
    Buckling StoreyBuckling(int16_t storey, float length);
    // The standard evaluation of the storeys (0: every timber storey).
    void StarderdCalc(int16_t storey);
    // Bit g set when group g of the storey's standard column fails.
    int32_t StanderKaiErr(int16_t storey) const {
        return storey >= 1 && storey <= 3 ? stdErrBits_[storey] : 0;
    }
    // "OK", or the labels of the failing groups.
    std::string StanderdErrString(int16_t storey) const;
    // The governing columns of the failing groups, blank-separated.
    std::string StanderdKaiNo(int16_t storey) const;
    void StanderdKaiNoAdd(int16_t storey, int16_t group);
    // Columns whose record has NG bits (0: every timber storey).
    int32_t StanderdNGCount(int16_t storey) const;
    // Velocity pressure of the storey's column wind checks (N/m²) and the
    // wind shear of its standard column (N).
    float ColmQ(int16_t storey) const { return storey >= 1 && storey <= 3 ? q_[storey] : 0.0f; }
    // The velocity pressure of the wind checks: whole N/m², raised by 1.2
    // for wind grade 2.
    static float ColmWindQ(float q, int16_t windRank);
    float ColmQs(int16_t storey) const {
        return storey >= 1 && storey <= 3 ? windShear_[storey] : 0.0f;
    }

    // ---- report chapters ----
    // The standard check chapter; the page count after it, 0 when the
    // column data is incomplete or the job cannot be opened. The report
    // sets standardOnly; the dialog's preview adds the axial-force table.
    int16_t PrintOut(int16_t& startPage, intptr_t window, int16_t errMessage,
                     const std::string& title, int16_t standardOnly);
    // The individual checks of the list; ngFlag (when given) receives 1 when
    // a printed column fails.
    int16_t PrintOutA(int16_t& startPage, intptr_t window, int16_t ignored, int16_t* ngFlag,
                      const std::string& title);
    // Prints the text of every record (a negative flag opens a job of its
    // own); true when a printed column has NG bits.
    bool PrintOutOneA(std::vector<NGRecord>& records, int16_t printFlag);
    std::string ColmKaiMaterialList();
    std::string ColmMaterialList();
    std::string OptionComment();
    std::string MerikomiComment() const;
    // The ratios of a column's group in a direction for the stress figure;
    // the column, or the set-up's code with the outs left 0.
    int32_t GetStress(int16_t storey, int32_t column, int16_t group, int16_t direction, double& N,
                      double& Nf, double& Nb, double& rb, double& M, double& r3, double& r4);
    // Frame of a standard table from y (moved when the kind starts a new
    // page); the y below it.
    float StanderdTable(int16_t kind, float& y);
    // The allowable bearing stresses of a group, storey by storey.
    std::string MerikomiList(int16_t group);
    // The calculation text of a column after its CalcColm.
    std::string OneColmPrint(int16_t storey, int32_t column);
    std::string MerikomiText(int16_t group, int16_t storey, float& fm, float& factor);
    static std::string KenteiText(double acting, double allowable);

    // The standard and the per-storey column species are forgotten.
    void ColmMaterialClear();

    // ---- preparing a calculation ----
    // Refreshes the hardware method, the one-sided-brace mode and the snow
    // mode and factors; unless only those are asked for, also the standard
    // section from the general items (when unset) and the storey heights.
    // 1 when it ran whole; 0 with modesOnly set or after an error.
    int16_t start(int16_t modesOnly = 0);
    // Refreshes the one-sided-brace mode alone.
    void SujikaiExist();
    // The combination state of the last refresh.
    int16_t HardwareMethod() const { return hardwareMethod_; }  // 0 standard, 1 detailed
    int16_t BraceMode() const { return braceMode_; }            // 1 one-sided braces
    int16_t SnowMode() const { return snowMode_; }
    float SnowFactorL() const { return snowL_; }
    float SnowFactorS() const { return snowS_; }

    // Data of the column check of a storey (0: all): materials, maxima and
    // the standard check. 1 when complete; otherwise 0, and with the message
    // flag the missing item is reported.
    int16_t Calc(int16_t message, int16_t storey);
    // Allowable stresses of the storeys' column species and the bearing
    // strength under them (0: every timber storey). Valid storeys counted
    // as the column check needs them.
    int16_t GetColmMaterial(int16_t storey);
    // Bearing strength of the beams under the columns (0: every storey above
    // the first timber storey); true when a storey was set.
    bool GetGirdMaterial(int16_t storey);
    // Bearing strength of the sill; true when its species is known.
    bool GetDodaiMaterial();
    // Storey heights of the timber storeys from the building model.
    void GetHeight();

    // Strengths derived for a storey (N/cm²): long-term and short-term
    // allowable stresses of the column species, rounded, and the bearing
    // strength of the member under the columns with its third.
    struct ColmStress {
        float fcL = 0, fbL = 0, fsL = 0;
        float fcS = 0, fbS = 0, fsS = 0;
        float Fm = 0, fm = 0;
    };
    ColmStress StoreyStress(int16_t k) const {
        return k >= 1 && k <= 3 ? stress_[k] : ColmStress{};
    }
    // Bearing strength of the sill and its third (not rounded).
    float DodaiFm() const { return dodaiFm_; }
    float DodaiFm3() const { return dodaiFm3_; }

    // ---- column records ----
    // Builds the record of a column: forces, section, species, wind width
    // and position. The record extent grows to hold it.
    void ColmDataMake(int16_t storey, int32_t column);
    // The records of every column of a storey, up to the first empty slot.
    void ColmDataMakeAll(int16_t storey);
    // Record extent: every record dropped; grown to hold n columns.
    void ColmDataReSet();
    void ColmDataGrow(int32_t columns);
    // Value 1..26 of a column's record; 0 when there is none. Only values
    // 3..9 of an existing record of a storey of the building can be set.
    float ColmData(int16_t storey, int16_t value, int32_t column) const;
    void ColmData(int16_t storey, int16_t value, int32_t column, float v);
    // Wind widths of a column's record (m): along walls running in X and in
    // Y, each exact; value 14 holds them packed as the stored files do.
    float ColmDataSpanX(int16_t storey, int32_t column) const;
    float ColmDataSpanY(int16_t storey, int32_t column) const;
    // The largest wind width (m) of the storey's columns.
    float GetColmWidth(int16_t storey) const;

    // Wind width of a column from the walls (kind 6) it stands on: on each
    // run of walls continuing one another, half the distance between its
    // neighbours, or from the middle to its neighbour to the run's end.
    // Kept apart by wall direction; `Code` packs them as value 14 does.
    struct WallSpan {
        float sx = 0, sy = 0;  // m, rounded to 3 decimals
        bool onWall = false;
        float Code() const;
    };
    WallSpan ColmWallSpanXY(int16_t storey, int32_t column) const;
    // The packed code: -1 on no wall; 20 + s both equal; 1000 SY + SX / 10
    // both; 10 + SY; SX.
    float ColmWallSpan(int16_t storey, int32_t column) const;

    // ---- column axial forces (N), stored by the calculation chains ----
    static constexpr int16_t kLtypeCount = 4;
    static constexpr int16_t kStypeCount = 4;
    // Clears the long-term store, sized to the largest column count of the
    // timber storeys.
    void ColmLNReSet();
    // A long-term force of load type 1..4; the store grows for a larger
    // column number. An out-of-range load type, storey or column is ignored.
    void ColmLN(int16_t loadType, int16_t storey, int32_t column, int32_t force);
    // Load types 1..4, or a combination code: 11 G+P1, 12 G+P1+sL·S,
    // 13 G+P2, 14 and 20 G+P1+sS·S, 15 G+P1+S, 16/17 and 18/19 G+P1 with the
    // wall force along X/Y (with and without sS·S), 26..29 the hardware
    // forces. 0 outside the table or for any other code.
    int32_t ColmLN(int16_t code, int16_t storey, int32_t column) const;
    // Clears the wall-induced store (columns 1..10 at first).
    void ColmVNReSet();
    // A wall-induced force of a horizontal case, direction 1 (Y) or 2 (X).
    void ColmVN(int16_t loadCase, int16_t storey, int16_t direction, int32_t column, int32_t force);
    // Cases 1..4, or an envelope code: 10, 11, 20, 30, -30, -31.
    int32_t ColmVN(int16_t code, int16_t storey, int16_t direction, int32_t column) const;
    // Short-term force of a loading sense (1, 2): codes 1, 3, 4, 6, 12, 14;
    // korW tells whether the section case ("W") or the hardware case ("K")
    // governed.
    int32_t ColmVN_S(int16_t code, int16_t storey, int16_t sense, int32_t column, int16_t direction,
                     std::string& korW) const;

    // Storey maxima of the combinations, each with the first column that
    // gives it.
    enum MaxEntry : int16_t {
        kMaxL1,
        kMaxL2,
        kMaxS1,
        kMaxS2,
        kMaxS3,
        kMaxS4,
        kMaxS5,
        kMaxW1,
        kMaxW2
    };
    struct ColmMaxValue {
        int32_t value = 0;
        int32_t column = 0;
    };
    // Scans a storey (0: every timber storey); 1 when each has a long-term
    // and a horizontal maximum.
    int16_t GetColmMaxN(int16_t storey);
    ColmMaxValue ColmMaxN(int16_t storey, MaxEntry entry) const;
    int32_t ColmNLMax(int16_t storey) const { return ColmMaxN(storey, kMaxL1).value; }
    int32_t ColmNSMax(int16_t storey) const;
    // Copies the forces of a storey (0: every timber storey) into a new
    // table: mode 1 the long-term store, mode 2 each horizontal value plus
    // G + P2. Other modes leave the table. 1, or 0 after an error.
    int16_t ColmPList(int16_t mode, AxialTable& table, int16_t storey) const;

private:
    static double RoundWhole(float v);
    static bool InStorey(int16_t k);
    // The species of a member part of the general items ("" when none).
    std::string PartMaterial(int32_t part) const;
    int16_t WoodIndex(const std::string& name) const;
    int32_t LnAt(int16_t t, int16_t s, int32_t k) const;
    int32_t VnAt(int16_t c, int16_t s, int16_t d, int32_t k) const;
    int32_t HardwareForce(int16_t direction, int16_t storey, int32_t column, bool withSnow) const;
    void SetStoreyFm(int16_t k, float fm);

    ProjectData* owner_;
    VQBeam* beam_ = nullptr;
    std::string dodaiMaterial_;
    std::string colmMaterial_, girdMaterial_;
    float colmB_ = 0, colmD_ = 0;
    int16_t hozoB_ = 30, hozoD_ = 90;
    std::array<float, 4> girdHei_{}, colmQw_{}, colmQc_{}, colmMo_{}, kaiHeight_{};
    std::array<int16_t, 4> colmKaiB_{}, hozoKaiB_{}, hozoKaiD_{};
    std::array<int16_t, 4> colmKaiMaterial_{}, girdKaiMaterial_{};
    int16_t dodaiFmCheck_ = 0, girdFmCheck_ = 0;
    std::array<ColmStress, 4> stress_{};
    float dodaiFm_ = 0, dodaiFm3_ = 0;
    std::vector<NGRecord> ngData_;
    // (storey, column) -> slot of ngData_, built on demand; a large plan
    // looks up every column in the list.
    mutable std::unordered_map<int64_t, int32_t> ngIndex_;
    mutable bool ngIndexOk_ = false;
    void NGIndexAdd(size_t slot) const;
    std::array<int32_t, 4> kaiNgBits_{}, kaiError_{}, stdErrBits_{};
    std::array<std::string, 4> stdKaiNo_;
    std::array<float, 4> q_{}, windShear_{};
    std::array<StandardSection, 4> standard_{};
    ColmSection sect_;
    NGRecord* NGFind(int16_t storey, int32_t column);
    float WidestWallSpan(int16_t storey) const;
    // The velocity pressure of a storey's wind checks from the wind tables;
    // false when the velocity pressure cannot be computed.
    bool WindPressureSet(int16_t storey, bool compute);
    double WindWidth(int16_t storey, int32_t column, int16_t group, int16_t direction) const;
    // Puts the column's record in the list unless it is there; its slot.
    NGRecord& NGEnsure(int16_t storey, int32_t column);
    int32_t CheckAllGroups(int16_t storey, int32_t column);

    // The standard check sections of the chapter: each prints from y,
    // returns its messages and leaves y below its last frame.
    std::string SectionLong(float& y);
    std::string SectionShortK(float& y, int16_t& no);
    std::string SectionWind(float& y, int16_t& no);
    std::string SectionLongSnow(float& y, int16_t& no);
    std::string SectionShortSnow(float& y, int16_t& no);
    std::string SectionSnowK(float& y, int16_t& no);
    std::string SectionSnowWind(float& y, int16_t& no);
    // The bearing table below a long-term table: the tenons, their areas,
    // the allowable loads of the bearing group and the verdicts of the NG
    // bit; returns the table's bottom.
    float TenonTable(float bottom, int16_t group, int32_t ngBit, const char* message,
                     std::string& msgs);
    // The rows of a table of columns in bending under wind with the
    // long-term or snow axial force of kind kMax: ratios divided by `share`
    // (1, or 0.8 with snow), the wind coefficient printed by qcPattern.
    void WindRows(float top, MaxEntry kMax, double share, const char* qcPattern,
                  const char* message, std::string& msgs);
    void StressNotesMake();
    float StoreyOffset(int16_t storey, int32_t column) const;
    // Long-term, short-term, long-term snow, short-term snow, snow and wind.
    std::array<std::string, 5> stressNote_;

    // combination state
    int16_t hardwareMethod_ = 0, braceMode_ = 0, snowMode_ = 0;
    float snowL_ = 0, snowS_ = 0;

    // Column records by storey 1..3, each the record extent long.
    struct ColmRecord {
        std::array<float, 26> v{};
        float sx = 0, sy = 0;
        // Width of the sill or beam the column stands on (mm); 0 not known.
        float underB = 0;
        // Value 15 exactly: NG bits or a section error code.
        int32_t status = 0;
    };
    std::array<std::vector<ColmRecord>, 4> records_;
    int32_t recordColumns_ = 0;
    const ColmRecord* Record(int16_t storey, int32_t column) const;
    // Width (mm) of the member under the storey's columns, the one rule of
    // the storey table and of every column without a beam of its own: the
    // project's sill on the first timber storey (0 when not known); above,
    // the storey's standard beam as the beam design takes it (its set width,
    // else the general items' beam, else 105).
    float UnderWidth(int16_t storey) const;
    void RecordMake(int16_t storey, int32_t column, const ColmWallIndex* index);
    WallSpan SpanOf(int16_t storey, int32_t column, const ColmWallIndex* index) const;

    std::array<std::array<ColmMaxValue, 9>, 4> maxN_{};

    // Column by column, the cells of one column together, so that the
    // stores grow by appending: [column][type or case][storey][direction].
    std::vector<int32_t> ln_, vn_;
    int32_t lnColumns_ = 10, vnColumns_ = 10;
};

// Storey `s`'s column length for the data check: its height less the
// standard beam depth over it; none for a storey the house lacks or whose
// height its own rule refuses (told as the height).
void ColumnLengthValues(const VQColm& colm, int16_t s, FieldSink& out);

}  // namespace zel
