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
#include <string>
#include <vector>

#include "project/doc_property.h"

namespace zel {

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
    void GirdKaiMaterial(int16_t k, int16_t index);
    // Bearing checks on the sill and on beams: 0 or 1.
    int16_t DodaiFmCheck() const { return dodaiFmCheck_; }
    void DodaiFmCheck(int16_t value);
    int16_t GirdFmCheck() const { return girdFmCheck_; }
    void GirdFmCheck(int16_t value);
    // Short-term bearing on beams is never checked: always 0.
    int16_t GirdFmShort() const { return 0; }
    void GirdFmShort(int16_t) {}

    // Individually checked columns: 26 values each, storey and record
    // number first. A record of the same storey and number is replaced.
    using NGRecord = std::array<float, 26>;
    static constexpr int16_t NGMemMaxConst() { return 26; }
    const std::vector<NGRecord>& GetNGdata() const { return ngData_; }
    void NGdata(const NGRecord& values, int16_t storey, int16_t no);
    // Records of a storey (0: all storeys).
    int16_t NGCount(int16_t storey) const;
    // Records in the list.
    int16_t OptionOutCount() const { return static_cast<int16_t>(ngData_.size()); }
    // Drops the records of a storey (0: all).
    void NGdataClear(int16_t storey);
    // Value 1..26 of the list record of the storey and column; 0 when none.
    float RegColmData(int16_t value, int16_t storey, int32_t column) const;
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
    ColmStress StoreyStress(int16_t k) const { return k >= 1 && k <= 3 ? stress_[k] : ColmStress{}; }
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
    int32_t ColmVN_S(int16_t code, int16_t storey, int16_t sense, int32_t column,
                     int16_t direction, std::string& korW) const;

    // Storey maxima of the combinations, each with the first column that
    // gives it.
    enum MaxEntry : int16_t { kMaxL1, kMaxL2, kMaxS1, kMaxS2, kMaxS3, kMaxS4, kMaxS5, kMaxW1, kMaxW2 };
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

    // combination state
    int16_t hardwareMethod_ = 0, braceMode_ = 0, snowMode_ = 0;
    float snowL_ = 0, snowS_ = 0;

    // Column records by storey 1..3, each the record extent long.
    struct ColmRecord {
        std::array<float, 26> v{};
        float sx = 0, sy = 0;
    };
    std::array<std::vector<ColmRecord>, 4> records_;
    int32_t recordColumns_ = 0;
    const ColmRecord* Record(int16_t storey, int32_t column) const;
    void RecordMake(int16_t storey, int32_t column, const ColmWallIndex* index);
    WallSpan SpanOf(int16_t storey, int32_t column, const ColmWallIndex* index) const;

    std::array<std::array<ColmMaxValue, 9>, 4> maxN_{};

    // Column by column, the cells of one column together, so that the
    // stores grow by appending: [column][type or case][storey][direction].
    std::vector<int32_t> ln_, vn_;
    int32_t lnColumns_ = 10, vnColumns_ = 10;
};

}  // namespace zel
