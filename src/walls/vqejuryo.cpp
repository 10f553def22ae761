// The seismic-weight tables: sizing, the snow loads of a run, and what the
// seismic force, the diaphragm check and the eccentricity read of them.
#include "walls/vqejuryo.h"

#include <algorithm>

#include "common/apptype.h"
#include "common/numrules.h"
#include "loads/area_loads.h"
#include "model/wooddata.h"
#include "model/zoning.h"
#include "project/project_data.h"
#include "project/vqgene.h"

namespace zel {

namespace {

// Rounds before the cast, which alone would cut 7.9 down to 7.
int32_t Whole(double v) { return static_cast<int32_t>(RoundHalfEven(v)); }

template <class T>
T Cell(const std::array<std::vector<T>, 3>& t, WeightCase d, int16_t k) {
    // A case outside 0..2 or a storey outside the sized table reads as zero instead of failing.
    // KaiWeight leans on this when it asks for the storey above the top one.
    if (d < 0 || d > 2 || k < 1) return T{};
    const auto& v = t[static_cast<size_t>(d)];
    return static_cast<size_t>(k) < v.size() ? v[static_cast<size_t>(k)] : T{};
}

template <class T>
T* CellAt(std::array<std::vector<T>, 3>& t, WeightCase d, int16_t k) {
    // The pointer leads into the vector itself, so it must not be kept across a call of Size,
    // which refills the tables.
    if (d < 0 || d > 2 || k < 1) return nullptr;
    auto& v = t[static_cast<size_t>(d)];
    return static_cast<size_t>(k) < v.size() ? &v[static_cast<size_t>(k)] : nullptr;
}

}  // namespace

VQEjuryo::VQEjuryo(ProjectData* owner) : owner_(owner) { Size(3); }

void VQEjuryo::Size(int16_t storeys) {
    // Entry 0 is unused, so the storeys run from index 1: two storeys give three entries, and a
    // count of 0 still gives a table for one storey.
    const size_t n = static_cast<size_t>(std::clamp<int>(storeys, 1, 3)) + 1;
    for (size_t d = 0; d <= 2; ++d) {
        weight_[d].assign(n, 0);
        for (auto* t : {&sumWx_, &sumWy_, &gx_, &gy_}) (*t)[d].assign(n, 0);
    }
}

int32_t* VQEjuryo::WeightAt(WeightCase d, int16_t k) { return CellAt(weight_, d, k); }
float* VQEjuryo::SumWxAt(WeightCase d, int16_t k) { return CellAt(sumWx_, d, k); }
float* VQEjuryo::SumWyAt(WeightCase d, int16_t k) { return CellAt(sumWy_, d, k); }
float* VQEjuryo::GxAt(WeightCase d, int16_t k) { return CellAt(gx_, d, k); }
float* VQEjuryo::GyAt(WeightCase d, int16_t k) { return CellAt(gy_, d, k); }

void VQEjuryo::Add(WeightCase d, int16_t k, WeightSums& sums, int32_t w, double x, double y) {
    // Each moment is rounded before it is summed, and the same whole number goes to the interval's
    // sums and to the storey table, so both add up the same figures.
    const int32_t wx = Whole(w * x), wy = Whole(w * y);
    sums.total += w;
    sums.wx += wx;
    sums.wy += wy;
    // Size gives all the tables of a case the same length, so a weight cell that exists vouches
    // for the two moment cells, which are used without a check.
    if (int32_t* W = WeightAt(d, k)) {
        *W += w;
        *SumWxAt(d, k) += static_cast<float>(wx);
        *SumWyAt(d, k) += static_cast<float>(wy);
    }
}

// The top storey of the zone being calculated.
int16_t VQEjuryo::TopStorey() const {
    const int top = gModel.ZoneCalcOn != 0 ? ZoneTopStory()
                    : gModel.TopStorey > 0 ? gModel.TopStorey
                                           : gModel.StoreyCount;
    return static_cast<int16_t>(std::clamp(top, 0, 3));
}

bool VQEjuryo::Listed() const {
    return CurrentAppType == 2 || CurrentAppType == 4 || CurrentAppType == 5;
}

float VQEjuryo::JisinWeight(int16_t k) const { return static_cast<float>(Cell(weight_, 1, k)); }

void VQEjuryo::JisinWeight(int16_t k, float w) {
    if (int32_t* cell = CellAt(weight_, 1, k)) *cell = Whole(w);
    DocumentChanged(owner_);
}

float VQEjuryo::KaiWeight(int16_t k) const {
    // The table is cumulated from the top, so one storey is a difference: 90000 at storey 1 and
    // 40000 at storey 2 leave 50000 for storey 1.
    const int32_t here = Cell(weight_, 1, k);
    return static_cast<float>(here - Cell(weight_, 1, static_cast<int16_t>(k + 1)));
}

float VQEjuryo::JyuusinX(int16_t k) const {
    // Case 0 comes first, so an undirected centre wins over a directional one. Zero stands for
    // "not held" and is passed over.
    for (WeightCase d = 0; d <= 2; ++d)
        if (float g = Cell(gx_, d, k); g != 0) return g;
    return 0;
}

float VQEjuryo::JyuusinY(int16_t k) const {
    for (WeightCase d = 0; d <= 2; ++d)
        if (float g = Cell(gy_, d, k); g != 0) return g;
    return 0;
}

// A centre set to 0 (the building was moved) is gone in every case, so that
// the next reader computes it again.
void VQEjuryo::JyuusinX(int16_t k, float v) {
    if (v == 0)
        for (WeightCase d = 0; d <= 2; ++d)
            if (float* g = CellAt(gx_, d, k)) *g = 0;
    DocumentChanged(owner_);
}

void VQEjuryo::JyuusinY(int16_t k, float v) {
    if (v == 0)
        for (WeightCase d = 0; d <= 2; ++d)
            if (float* g = CellAt(gy_, d, k)) *g = 0;
    DocumentChanged(owner_);
}

void VQEjuryo::JyuuryouInit() {
    Size(static_cast<int16_t>(std::max<int>(gModel.StoreyCount, TopStorey())));
    // The defaults are set before the owner is asked, so a run without project data has factor 1
    // and no snow.
    roofShapeFactor_ = 1;
    snowRoofLoad_ = snowFlatLoad_ = 0;
    VQGene* gene = owner_ ? owner_->Gene() : nullptr;
    if (!gene) return;
    const AreaLoadSource src = AreaLoadSourceOf(*gene, owner_->Snow35S(), owner_->KoubaiCheck(), 0);
    if (owner_->KoubaiCheck() != 1)
        roofShapeFactor_ = static_cast<float>(
            RoundHalfEven(RoofShapeFactorCalc(src, gene->Yanekoubai(), owner_->KoubaiCheck()), 3));
    int16_t mode = 0;
    float longTerm = 0, seismic = 0;
    SnowFactorsGet(src, mode, longTerm, seismic);
    if (mode == 1 || mode == 3) {
        snowFlatLoad_ = static_cast<int16_t>(
            Whole(static_cast<double>(gene->SnowHeight()) * gene->SnowUnitWeight() * seismic));
        // The roof load starts from the flat load already rounded: 1050 with factor 0.9 gives 945.
        snowRoofLoad_ = static_cast<int16_t>(Whole(snowFlatLoad_ * roofShapeFactor_));
    }
}

}  // namespace zel
