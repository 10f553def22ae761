// Seismic weights of the storeys: what every member contributes to the
// weight lumped at the framing level above a storey, split into the
// sections between the bearing-wall lines and the weights on the lines,
// cumulated from the top storey down, with the centre of gravity and the
// weight texts of the report. Owned by the project document; its setters
// of project data mark the document changed.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/records.h"
#include "project/doc_property.h"
#include "walls/wall_links.h"

namespace zel {

class VQEJiku;

// Weight case: 0 undirected, 1 Y direction (lines at x, gives gx), 2 X
// direction (lines at y, gives gy).
using WeightCase = int16_t;

// The interval of a directional run that a contribution is taken for:
// lo = 0 the region up to and including the first line, hi = 999 the
// region from the last line on, lo = hi a line. lowerOpen: the last
// region leaves its line to the first region (a storey with one line).
struct WeightInterval {
    WeightCase d = 0;
    float lo = 0, hi = 999;
    bool lowerOpen = false;
};

// The running totals of one interval.
struct WeightSums {
    int32_t total = 0;
    int32_t wx = 0, wy = 0;
};

class VQEjuryo {
public:
    // The least unit weight (N/m²) of a roof, floor or wall that a building
    // has: below it the value is taken for a finish number left in its
    // place, and the run lists it as a finding.
    static constexpr int32_t kLeastUnitWeight = 100;

    explicit VQEjuryo(ProjectData* owner = nullptr);

    // The project's wall lines, which the directional run asks.
    void JikuLink(VQEJiku* jiku) { jiku_ = jiku; }
    // The diaphragm check the section weights go to.
    void Links(WallCalcLinks* links) { links_ = links; }

    int16_t SnowWei() const { return snowWei_; }
    void SnowWei(int16_t value) {
        snowWei_ = value;
        DocumentChanged(owner_);
    }
    // Unit weights of types 1 and 3: 0 the member's own value, 1 row 1 of
    // the lists.
    int16_t WeightUnitType() const { return weightUnitType_; }
    void WeightUnitType(int16_t value) { weightUnitType_ = value != 0 ? 1 : 0; }

    // ---- results ----
    // Seismic weight of storey k cumulated from the top (N); 0 outside.
    // Setting it (the project reader) marks the project changed only.
    float JisinWeight(int16_t k) const;
    void JisinWeight(int16_t k, float w);
    // The weight of storey k alone.
    float KaiWeight(int16_t k) const;
    // Centre of gravity (m from the grid origin): the undirected one, else
    // that of the direction that gives it; 0 when none is held. Writing 0
    // also clears the undirected one.
    float JyuusinX(int16_t k) const;
    void JyuusinX(int16_t k, float v);
    float JyuusinY(int16_t k) const;
    void JyuusinY(int16_t k, float v);
    int16_t SnowRoofLoad() const { return snowRoofLoad_; }
    int16_t SnowFlatLoad() const { return snowFlatLoad_; }
    float RoofShapeFactor() const { return roofShapeFactor_; }

    // Centre-of-gravity lines in the texts: set by a run with an
    // eccentricity condition on, and kept from then on.
    int16_t ShowGravity() const { return showGravity_; }

    // ---- the calculation ----
    // Weights, centres and texts of every storey; 0 on success, also when
    // skipped (simplified mode) or when the input check fails (tables
    // cleared). The argument is not used.
    int16_t Calc(int16_t zoneCut = 0);
    // The missing input, each line closed by CR LF; empty when enough.
    std::string DataCheck() const;
    // The column header of the rows of a case.
    static std::string JyuuryouCalcTitle(WeightCase d);
    // The storey texts (index k = storey, 0 unused) and the top storey;
    // 0 before the first calculation.
    int16_t CalcAns(std::vector<std::string>& texts) const;
    // Section and line weights of a direction (2 X, 1 Y) and storey,
    // records 1..n at index 0..n-1, and the record count of the direction.
    const std::vector<ZoneWeightItem>& Items(WeightCase d, int16_t k) const;
    int16_t ItemCount(WeightCase d) const {
        return d == 1 || d == 2 ? itemCount_[static_cast<size_t>(d)] : 0;
    }
    // Hands the section and line weights to the diaphragm check.
    void ZoneWeightOut();
    // Sizes the tables to the storeys, empty, and takes the snow loads and
    // the roof shape factor of the project.
    void JyuuryouInit();
    // Adds every member contribution of storey k within the interval to
    // the running sums of the case and to the outs (which start at 0);
    // appends the rows when outFlag is not 0. 1 on success.
    int16_t OneFlorWeightCalc(int16_t k, std::string& rows, int16_t outFlag, int32_t& total,
                              int32_t& sumWx, int32_t& sumWy, WeightCase d, float lo, float hi);
    int16_t OneFlorWeightCalc(int16_t k, std::string& rows, int16_t outFlag, WeightSums& sums,
                              const WeightInterval& iv);
    // One wall-like member (kind 6, 7, 8, 9) of a level within a band (b > 0
    // the upper half of its storey, b < 0 the lower half of the storey
    // above, counted below, 0 whole) and interval; its rows.
    std::string WallWeightCalc(int16_t kind, int32_t n, int16_t level, int16_t band,
                               int16_t outFlag, WeightSums& sums, const WeightInterval& iv);

    // ---- extra weights of storeys 1..3 (the project file's PLUSWEIGHT) ----
    std::string EPlusName(int16_t k) const { return k >= 1 && k <= 3 ? plusName_[k] : ""; }
    void EPlusName(int16_t k, const std::string& v) {
        if (k < 1 || k > 3) return;
        plusName_[k] = v;
        DocumentChanged(owner_);
    }
    ZEL_DOC_STOREY_PROP(float, EweiPlus, eweiPlus_)
    ZEL_DOC_STOREY_PROP(float, EPlusGx, ePlusGx_)
    ZEL_DOC_STOREY_PROP(float, EPlusGy, ePlusGy_)

private:
    struct Piece;
    class NearMembers;
    // One storey of a case, top-down; false when it failed.
    bool EwallZoneOneFlor(WeightCase d, int16_t k);
    bool OneFlorUndirected(int16_t k, int16_t top);
    bool OneFlorDirected(WeightCase d, int16_t k, int16_t top);
    std::string GravityLines(WeightCase d, int16_t k, int16_t top) const;
    std::string FloorAreaLine(WeightCase d, int16_t k) const;
    float* GxAt(WeightCase d, int16_t k);
    float* GyAt(WeightCase d, int16_t k);
    // Empty tables for storeys 1..n.
    void Size(int16_t storeys);
    // Table cells; null outside the sized tables.
    int32_t* WeightAt(WeightCase d, int16_t k);
    float* SumWxAt(WeightCase d, int16_t k);
    float* SumWyAt(WeightCase d, int16_t k);
    void Add(WeightCase d, int16_t k, WeightSums& sums, int32_t w, double x, double y);
    int16_t TopStorey() const;
    bool Listed() const;
    int32_t AreaUnit(int16_t family, float finish, bool& counts) const;
    void RectWeightCalc(int16_t k, int16_t kind, int32_t n, const MemberRec& r, int32_t unit,
                        std::string& rows, int16_t outFlag, WeightSums& sums,
                        const WeightInterval& iv);
    void PolyWeightCalc(int16_t k, int16_t kind, int32_t n, const PolyRec& p, int32_t unit,
                        std::string& rows, int16_t outFlag, WeightSums& sums,
                        const WeightInterval& iv);
    void LineLoadWeightCalc(int16_t k, int32_t n, const MemberRec& r, std::string& rows,
                            int16_t outFlag, WeightSums& sums, const WeightInterval& iv);
    void PointWeightCalc(int16_t k, int32_t n, const MemberRec& r, std::string& rows,
                         int16_t outFlag, WeightSums& sums, const WeightInterval& iv);
    void MixWeightCalc(int16_t k, WeightCase d, std::string& rows, int16_t outFlag,
                       WeightSums& sums);
    bool WallPieceGet(int16_t kind, int16_t level, const MemberRec& rec, int16_t band,
                      const WeightInterval& iv, Piece& piece) const;
    double WallAreaCalc(Piece& piece, int16_t kind, int16_t band, const MemberRec& rec) const;

    // A unit weight below kLeastUnitWeight met by the run, and the
    // findings of the run (one per kind and value).
    void LowUnitNote(int16_t kindCode, int32_t unit);
    void LowUnitsReport() const;

    ProjectData* owner_;
    VQEJiku* jiku_ = nullptr;
    // While a directional run visits its intervals after the first: the
    // members near each interval (null: every member).
    NearMembers* near_ = nullptr;
    std::vector<std::pair<int16_t, int32_t>> lowUnits_;
    WallCalcLinks* links_ = nullptr;
    int16_t snowWei_ = 0;
    int16_t weightUnitType_ = 0;
    int16_t snowRoofLoad_ = 0, snowFlatLoad_ = 0;
    float roofShapeFactor_ = 1;
    // [case 0..2][storey 1..n] (entry 0 unused).
    std::array<std::vector<int32_t>, 3> weight_;
    std::array<std::vector<float>, 3> sumWx_, sumWy_, gx_, gy_;
    int16_t showGravity_ = 0;
    bool running_ = false;
    bool textsSized_ = false;
    std::vector<std::string> storeyText_;
    // Texts of the storeys by direction while a directional run goes on.
    std::array<std::vector<std::string>, 3> caseText_;
    // [case 1..2][storey] records; counts by case.
    std::array<std::vector<std::vector<ZoneWeightItem>>, 3> items_;
    std::array<int16_t, 3> itemCount_{};
    std::array<float, 4> eweiPlus_{}, ePlusGx_{}, ePlusGy_{};
    std::array<std::string, 4> plusName_;
};

}  // namespace zel
