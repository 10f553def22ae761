// The column axial-force table of the column object: the two stores, the
// combinations derived on request, the storey maxima and the copies for the
// foundation.
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <limits>

#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "loads/axial_tables.h"
#include "members/colm_walls.h"
#include "members/vqcolm.h"
#include "model/model_store.h"
#include "model/wooddata.h"

namespace zel {

namespace {

// Cells held per column. Both stores keep the column as the outermost index, so a longer store
// leaves the cells already written where they are.
constexpr size_t kLnCells = 4 * 3;      // type x storey
constexpr size_t kVnCells = 4 * 3 * 2;  // case x storey x direction

// Bounded by the three storeys the stores have room for and by the building's own count, so a
// storey that passes is a valid index below.
bool AxialStorey(int16_t s) { return s >= 1 && s <= 3 && s <= gModel.StoreyCount; }

// All arguments count from 1 and must be checked by the caller. Type 2, storey 3, column 5 gives 4
// x 12 + 1 x 3 + 2 = 53.
size_t LnIndex(int16_t t, int16_t s, int32_t k) {
    return static_cast<size_t>(k - 1) * kLnCells + static_cast<size_t>(t - 1) * 3 +
           static_cast<size_t>(s - 1);
}

// Direction runs fastest, then storey, case and column. Case 3, storey 2, direction 1, column 2
// gives 24 + (2 x 3 + 1) x 2 + 0 = 38.
size_t VnIndex(int16_t c, int16_t s, int16_t d, int32_t k) {
    return static_cast<size_t>(k - 1) * kVnCells +
           (static_cast<size_t>(c - 1) * 3 + static_cast<size_t>(s - 1)) * 2 +
           static_cast<size_t>(d - 1);
}

// Room for the column; the extent grows by half again at least, so that
// storing the columns one by one stays linear.
void Grow(std::vector<int32_t>& store, int32_t& columns, size_t cells, int32_t column) {
    // The size test matters after a reset, when the column count is already set but the store is
    // still empty. With 10 columns, a request for column 11 makes room for max(11, 15) = 15; new
    // cells start at 0 and old ones keep their force.
    if (column <= columns && store.size() >= static_cast<size_t>(columns) * cells) return;
    if (column > columns) columns = std::max(column, columns + columns / 2);
    store.resize(static_cast<size_t>(columns) * cells, 0);
}

// Sums are formed in 64 bits and pinned to the 32-bit limits here, so an extreme input ends at the
// limit instead of wrapping to the other sign.
int32_t Saturate(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// A sum with a real share, rounded to a whole newton (halves to even).
int32_t RoundedSum(int64_t whole, double share) {
    const double v = RoundHalfEven(static_cast<double>(whole) + share);
    // The limits are compared as doubles before the cast, because converting a double outside the
    // integer's range is undefined.
    if (v >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (v <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

// Widened first: the most negative 32-bit value has no positive counterpart in 32 bits.
int64_t Abs(int32_t v) { return std::llabs(static_cast<int64_t>(v)); }

}  // namespace

// ---- the stores ----

void VQColm::ColmLNReSet() {
    // Sizes the store for the storey with the most columns, so storing them needs no further
    // growth. At least one column is kept even for a model without any.
    int32_t most = 0;
    for (int16_t s = gModel.FirstWoodStorey; s <= gModel.TopStorey; ++s)
        most = std::max(most, MemberCount(kind::kColm, s));
    ln_.clear();
    lnColumns_ = std::max(most, 1);
    Grow(ln_, lnColumns_, kLnCells, lnColumns_);
}

void VQColm::ColmLN(int16_t t, int16_t s, int32_t k, int32_t force) {
    // A cell outside the ranges is dropped silently. A column beyond the present extent is not an
    // error: the store grows to take it.
    if (t < 1 || t > kLtypeCount || !AxialStorey(s) || k < 1) return;
    Grow(ln_, lnColumns_, kLnCells, k);
    ln_[LnIndex(t, s, k)] = force;
}

int32_t VQColm::LnAt(int16_t t, int16_t s, int32_t k) const {
    if (t < 1 || t > kLtypeCount || !AxialStorey(s) || k < 1 || k > lnColumns_) return 0;
    const size_t i = LnIndex(t, s, k);
    return i < ln_.size() ? ln_[i] : 0;
}

void VQColm::ColmVNReSet() {
    vn_.clear();
    // Only a starting size; the setter extends it as higher column numbers arrive.
    vnColumns_ = 10;
    Grow(vn_, vnColumns_, kVnCells, vnColumns_);
}

void VQColm::ColmVN(int16_t c, int16_t s, int16_t d, int32_t k, int32_t force) {
    if (c < 1 || c > kStypeCount || !AxialStorey(s) || (d != 1 && d != 2) || k < 1) return;
    Grow(vn_, vnColumns_, kVnCells, k);
    vn_[VnIndex(c, s, d, k)] = force;
}

int32_t VQColm::VnAt(int16_t c, int16_t s, int16_t d, int32_t k) const {
    if (c < 1 || c > kStypeCount || !AxialStorey(s) || (d != 1 && d != 2) || k < 1 ||
        k > vnColumns_)
        return 0;
    const size_t i = VnIndex(c, s, d, k);
    return i < vn_.size() ? vn_[i] : 0;
}

// ---- combinations ----

// Codes 26..29: the hardware case force of a direction; with the standard
// method plus G + P1.
int32_t VQColm::HardwareForce(int16_t d, int16_t s, int32_t k, bool withSnow) const {
    const int64_t g = LnAt(1, s, k), p1 = LnAt(2, s, k), snow = LnAt(4, s, k);
    const int64_t base = int64_t{ColmVN(20, s, d, k)} + (hardwareMethod_ == 1 ? 0 : g + p1);
    return withSnow ? RoundedSum(base, static_cast<double>(snowS_) * static_cast<double>(snow))
                    : Saturate(base);
}

// Codes 1 to 4 read the store, the others are derived on each call, so they follow later changes
// to the forces, snow factors and modes. The column must lie within the long-term store, also for
// codes that add horizontal forces.
int32_t VQColm::ColmLN(int16_t code, int16_t s, int32_t k) const {
    if (!AxialStorey(s) || k < 1 || k > lnColumns_) return 0;
    if (code >= 1 && code <= kLtypeCount) return LnAt(code, s, k);
    const int64_t g = LnAt(1, s, k), p1 = LnAt(2, s, k), p2 = LnAt(3, s, k);
    const int32_t snow = LnAt(4, s, k);
    const double sL = static_cast<double>(snowL_) * snow;
    const double sS = static_cast<double>(snowS_) * snow;
    // Loading along X is direction 2, along Y direction 1.
    const int16_t dir = code == 16 || code == 18 || code == 26 || code == 28 ? 2 : 1;
    switch (code) {
        case 11:
            return Saturate(g + p1);
        case 12:
            // Without factored snow the combination does not exist and reads 0 instead of
            // repeating G + P1. With G = 10000, P1 = 5000, snow 4000 and a factor of 0.7 it is
            // 17800.
            return sL == 0.0 ? 0 : RoundedSum(g + p1, sL);
        case 13:
            return Saturate(g + p2);
        case 14:
        case 20:
            return sS == 0.0 ? 0 : RoundedSum(g + p1, sS);
        case 15:
            return snow == 0 ? 0 : Saturate(g + p1 + snow);
        case 16:
        case 17: {
            const int32_t k10 = ColmVN(10, s, dir, k);
            // Zero only when both the horizontal force and the factored snow are missing; either
            // one alone makes it a combination. Codes 18 and 19 have no snow part and depend on
            // the horizontal force alone.
            return k10 == 0 && sS == 0.0 ? 0 : RoundedSum(int64_t{k10} + g + p1, sS);
        }
        case 18:
        case 19: {
            const int32_t k10 = ColmVN(10, s, dir, k);
            return k10 == 0 ? 0 : Saturate(int64_t{k10} + g + p1);
        }
        case 26:
        case 27:
            return HardwareForce(dir, s, k, true);
        case 28:
        case 29:
            return HardwareForce(dir, s, k, false);
        default:
            return 0;
    }
}

int32_t VQColm::ColmVN(int16_t code, int16_t s, int16_t d, int32_t k) const {
    if (!AxialStorey(s) || k < 1 || k > vnColumns_) return 0;
    if (code >= 1 && code <= kStypeCount) return VnAt(code, s, d, k);
    const int32_t v1 = VnAt(1, s, d, k), v2 = VnAt(2, s, d, k), v3 = VnAt(3, s, d, k),
                  v4 = VnAt(4, s, d, k);
    const bool oneSided = braceMode_ == 1;
    switch (code) {
        // Starts from 0, so uplift alone gives no compression. For cases 1 to 4 of -5000, 3000,
        // 2000, -1000 the one-sided mode gives 3000; the other mode reads cases 1 and 3 by size,
        // whatever their sign, and gives 5000.
        case 10:
            return oneSided ? std::max({0, v1, v2, v3, v4})
                            : Saturate(std::max({int64_t{0}, Abs(v1), Abs(v3)}));
        case 11:
            return Saturate(int64_t{ColmLN(14, s, k)} + ColmVN(10, s, d, k));
        case 20:
            // Method 1 turns the signs before taking the larger: -4000 and 1500 become 4000 and
            // -1500, so 4000. The other method takes the larger as stored, 1500. Negating in 64
            // bits keeps the lowest 32-bit value from overflowing.
            return hardwareMethod_ == 1 ? Saturate(std::max(-int64_t{v1}, -int64_t{v2}))
                                        : std::max(v1, v2);
        case 30:
            return oneSided ? std::max({v1, v2, v3, v4})
                            : Saturate(std::max({Abs(v1), Abs(v2), Abs(v3), Abs(v4)}));
        case -30:
        // The counterpart of code 30: one-sided, the largest force of the opposite sign, returned
        // as a positive number. In the other mode signs are ignored, so both codes agree.
        case -31:
            return oneSided ? Saturate(std::max({-int64_t{v1}, -int64_t{v2}, -int64_t{v3},
                                                 -int64_t{v4}}))
                            : Saturate(std::max({Abs(v1), Abs(v2), Abs(v3), Abs(v4)}));
        default:
            return 0;
    }
}

int32_t VQColm::ColmVN_S(int16_t code, int16_t s, int16_t sense, int32_t k, int16_t d,
                         std::string& korW) const {
    if (!AxialStorey(s)) return 0;
    korW.clear();
    // The hardware case and the section case of the sense.
    const int16_t h = sense == 1 ? 1 : sense == 2 ? 2 : 0;
    const int16_t c = sense == 1 ? 3 : sense == 2 ? 4 : 0;
    // Marks which case governed: hardware 3000 against section 3500 gives "W" and 3500, and a tie
    // gives "K". Codes 1 and 3 do not call it and leave the mark empty.
    auto larger = [&](int16_t hw, int16_t sec) {
        const int32_t vh = ColmVN(hw, s, d, k), vs = ColmVN(sec, s, d, k);
        korW = vs > vh ? "W" : "K";
        return std::max(vh, vs);
    };
    switch (code) {
        case 1:
            return Saturate(int64_t{ColmLN(11, s, k)} + ColmVN(10, s, d, k));
        case 3:
            return Saturate(int64_t{ColmLN(14, s, k)} + ColmVN(10, s, d, k));
        case 4:
            return Saturate(int64_t{ColmLN(11, s, k)} + larger(1, 3));
        case 6:
            return Saturate(int64_t{ColmLN(14, s, k)} + larger(1, 3));
        case 12:
            return Saturate(int64_t{ColmLN(11, s, k)} + larger(h, c));
        case 14:
            return Saturate(int64_t{ColmLN(14, s, k)} + larger(h, c));
        default:
            return 0;
    }
}

// ---- storey maxima ----

int16_t VQColm::GetColmMaxN(int16_t storey) {
    // Storey 0 means every wooden storey, up to the three that have room in maxN_.
    const int16_t from = storey == 0 ? std::max<int16_t>(gModel.FirstWoodStorey, 1) : storey;
    const int16_t to = storey == 0 ? std::min<int16_t>(gModel.StoreyCount, 3) : storey;
    if (from < 1 || to > 3 || from > to) return 0;
    try {
        const int32_t n = gMembers.plain[kind::kColm].Capacity();
        for (int16_t s = from; s <= to; ++s) {
            std::array<ColmMaxValue, 9>& m = maxN_[static_cast<size_t>(s)];
            m.fill(ColmMaxValue{});
            const ColmWallIndex walls(s);
            auto raise = [&](MaxEntry e, int32_t value, int32_t column) {
                ColmMaxValue& x = m[static_cast<size_t>(e)];
                // Strictly greater, so among equal forces the lowest column number is kept, and
                // unused slots with a force of 0 cannot displace an entry.
                if (value > x.value) x = {value, column};
            };
            for (int32_t j = 1; j <= n; ++j) {
                const int32_t a = ColmLN(11, s, j);
                raise(kMaxL1, a, j);
                // The W entries take in only columns that a wall meets, since they serve the check
                // with wind pressing on the wall.
                if (!walls.WallsOf(j).empty()) {
                    raise(kMaxW1, a, j);
                    if (snowMode_ != 0) raise(kMaxW2, ColmLN(14, s, j), j);
                }
                if (snowMode_ != 0) raise(kMaxS1, ColmLN(15, s, j), j);
                if (snowMode_ == 1 || snowMode_ == 3) {
                    raise(kMaxL2, ColmLN(12, s, j), j);
                    raise(kMaxS3, std::max(ColmLN(16, s, j), ColmLN(17, s, j)), j);
                    raise(kMaxS5, std::max(ColmLN(26, s, j), ColmLN(27, s, j)), j);
                }
                raise(kMaxS2, std::max(ColmLN(18, s, j), ColmLN(19, s, j)), j);
                raise(kMaxS4, std::max(ColmLN(28, s, j), ColmLN(29, s, j)), j);
            }
        }
        // A separate pass after the filling, so one storey without forces does not keep the maxima
        // of the others from being computed. The result is 1 only if every requested storey has a
        // governing column for both G + P1 and the horizontal combination.
        for (int16_t s = from; s <= to; ++s) {
            const std::array<ColmMaxValue, 9>& m = maxN_[static_cast<size_t>(s)];
            if (m[kMaxL1].value <= 0 || m[kMaxL1].column <= 0 || m[kMaxS2].value <= 0 ||
                m[kMaxS2].column <= 0)
                return 0;
        }
        return 1;
    } catch (const std::exception& e) {
        if (VQError* c = ErrCollector())
            c->VQ_FatalError(home::kColumns, std::string("最大軸力読み込み　　　") + e.what());
        return 0;
    }
}

VQColm::ColmMaxValue VQColm::ColmMaxN(int16_t storey, MaxEntry entry) const {
    if (storey < 1 || storey > 3 || entry < kMaxL1 || entry > kMaxW2) return {};
    return maxN_[static_cast<size_t>(storey)][static_cast<size_t>(entry)];
}

int32_t VQColm::ColmNSMax(int16_t storey) const {
    return std::max({ColmMaxN(storey, kMaxS1).value, ColmMaxN(storey, kMaxS2).value,
                     ColmMaxN(storey, kMaxS3).value});
}

// ---- copies ----

int16_t VQColm::ColmPList(int16_t mode, AxialTable& table, int16_t storey) const {
    if (mode != 1 && mode != 2) return 1;
    const int16_t from = storey == 0 ? std::max<int16_t>(gModel.FirstWoodStorey, 1) : storey;
    const int16_t to = storey == 0 ? std::min<int16_t>(gModel.StoreyCount, 3) : storey;
    try {
        // Built aside and moved in once allocated, so running out of memory leaves the caller's
        // table as it was. Cells of storeys that are not copied stay 0.
        AxialTable t;
        t.mode = mode;
        t.columns = std::max<int32_t>(gMembers.plain[kind::kColm].Capacity(), 0);
        t.values.assign(static_cast<size_t>(4) * 3 * (mode == 2 ? 2 : 1) * t.columns, 0);
        table = std::move(t);
        for (int16_t s = std::max<int16_t>(from, 1); s <= std::min<int16_t>(to, 3); ++s)
            for (int32_t k = 1; k <= table.columns; ++k) {
                if (mode == 1) {
                    for (int16_t c = 1; c <= kLtypeCount; ++c) table.Set(c, s, 1, k, LnAt(c, s, k));
                    continue;
                }
                // Mode 2 adds G + P2 to each stored case with its own sign, so uplift reduces the
                // sum. Mode 1 copies the long-term forces unchanged and has a single direction.
                const int64_t gp2 = ColmLN(13, s, k);
                for (int16_t c = 1; c <= kStypeCount; ++c)
                    for (int16_t d = 1; d <= 2; ++d)
                        table.Set(c, s, d, k, Saturate(gp2 + VnAt(c, s, d, k)));
            }
        return 1;
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace zel
