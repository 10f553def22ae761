// Smallest standard section of a beam span that passes every combination.
#include <cmath>
#include <stdexcept>

#include "common/numrules.h"
#include "common/vqmylib_text.h"
#include "materials/structure.h"
#include "members/vqbeam.h"

namespace zel {

using VQmyLib::Round;

namespace {
// Sizes are in mm and the table works in cm. Column 0 has no listed width of its own: it is kept
// for a width outside the list, so width lookups start at index 1.
constexpr int16_t kDepths[14] = {105, 120, 135, 150, 180, 210, 240, 270, 300, 330, 360, 390, 420, 450};
constexpr int16_t kWidths[5] = {0, 105, 120, 135, 150};
int IndexOf(const int16_t* list, int n, int v, int from) {
    for (int i = from; i < n; ++i)
        if (list[i] == v) return i;
    return -1;
}
VQBeam::GirdSectionRow Entry(double b, double d) {
    VQBeam::GirdSectionRow r;
    r.A = static_cast<float>(b * d);
    r.Z = Round(b * d * d / 6, 141);
    r.I = Round(static_cast<double>(r.Z) * d / 2, 142);
    r.depth = static_cast<float>(RoundHalfEven(10 * d, 0));
    return r;
}
}  // namespace

void VQBeam::GirdSectionTable(int16_t width) {
    if (width < 1) {
        // Depths smaller than the width stay empty: column 3 (135) begins at row 2. An empty entry
        // makes the search throw, so a search must not start above that row.
        for (int x = 1; x <= 4; ++x)
            for (int k = 0; k < 14; ++k)
                table_[k][x] = k >= x - 1 ? Entry(kWidths[x] / 10.0, kDepths[k] / 10.0) : GirdSectionRow{};
        tableBuilt_ = true;
        return;
    }
    const double b = RoundHalfEven(width / 10.0, 0);
    if (table_[0][0].A == static_cast<float>(b * 10.5)) return;
    for (int k = 0; k < 14; ++k) table_[k][0] = Entry(b, kDepths[k] / 10.0);
}

// On entry d holds deflections multiplied by EI, on return the deflections in cm. With L in m, a
// deflection of 1 cm on 4 m against a limit of 1/300 gives 1 * 300 / 400 = 0.75. A zero EI or span
// counts as ratio 0.
int16_t VQBeam::GirdDeltaRatioMax(std::array<float, 5>& d, float EI, float& ratio) const {
    const int lim[5] = {delta_[0], delta_[1], delta_[2], delta_[3], delta_[4]};
    std::vector<float> r(5, 0);
    for (int i = 0; i < 5; ++i) {
        d[i] = EI != 0 ? d[i] / EI : 0;
        r[i] = check_.L > 0 ? d[i] * lim[i] / (check_.L * 100) : 0;
    }
    return RatioMaxIndex(r, ratio);
}

// Returns the table row of the section, 14 when a search finds even the deepest row failing, or -1
// when the final ratios throw. Exceptions raised before that last part reach the caller. The dP
// values in s are overwritten.
int16_t VQBeam::MinSectionSearch(int16_t& judge, std::array<GirdSums, 5>& s, int16_t B,
                                 int16_t species, int16_t D, float zf, float iF,
                                 float& deltaRatio, float& ratio) {
    if (!tableBuilt_) GirdSectionTable(0);
    int X = 0, W = 0, U = 0;
    // Here only the given section is evaluated. One that is not a listed size is written over
    // entry 0,0 and read from there.
    if (searchBDMode_ == -1) {
        const int k = IndexOf(kDepths, 14, D, 0), x = IndexOf(kWidths, 5, B, 1);
        if (k >= 0 && x >= 1) {
            X = x;
            W = U = k;
        } else {
            GirdSectionRow& e = table_[0][0];
            SectionProperties(B, D, 1, 1, e.A, e.Z, e.I, "");
            e.depth = D;
        }
    } else {
        U = 13;
        // An unlisted D starts at row 0. Without D the start row is the one where the depth equals
        // B, such as row 2 for 135.
        if (D != 0) W = std::max(0, IndexOf(kDepths, 14, D, 0));
        else W = B == 120 ? 1 : B == 135 ? 2 : B == 150 ? 3 : 0;
        const int16_t kb = KaiB(checkLevel_);
        const int16_t width = kb >= 1 ? kb : B;
        X = IndexOf(kWidths, 5, width, 1);
        if (X < 1) {
            if (kb >= 1) throw std::runtime_error("standard width not in the list");
            GirdSectionTable(B);
            X = 0;
        }
    }
    const float* lim = stressMin_.data();  // ML QL DL MS QS DS
    const float L = check_.L;
    // Ratios of the combinations at entry e, each against its limit.
    auto fails = [&](const GirdSectionRow& e) {
        if (e.A == 0 || e.Z == 0 || e.I == 0) throw std::runtime_error("empty section entry");
        GirdSectionSet(species, B, static_cast<int16_t>(e.depth));
        const GirdCheckState& c = check_;
        const double EI = static_cast<double>(c.E) * e.I * iF;
        struct P { int i; double fb, fs, mLim, qLim, dLim; int delta; };
        // Entries 3 and 4 of s are crossed against delta_: s[4] takes delta_[3] and s[3] takes
        // delta_[4]. The later deflection array keeps the same crossing.
        const P ps[5] = {{0, c.fbL, c.fsL, lim[0], lim[1], lim[2], delta_[0]},
                         {4, c.fbS, c.fsS, lim[3], lim[4], lim[5], delta_[3]},
                         {3, c.fbS, c.fsS, 0.8 * lim[3], 0.8 * lim[4], lim[5], delta_[4]},
                         {1, 1.3 * c.fbL, 1.3 * c.fsL, lim[0], lim[1], lim[2], delta_[1]},
                         {2, c.fbS, c.fsS, 0.8 * lim[3], 0.8 * lim[4], lim[5], delta_[2]}};
        for (const P& p : ps) {
            const GirdSums& g = s[static_cast<size_t>(p.i)];
            // A combination without moment is taken as absent, so its shear and deflection are not
            // checked either.
            if (g.Mmax == 0) continue;
            if (g.Mmax / (p.fb * e.Z * zf) / p.mLim > 1) return true;
            // An end without shear area fails at every depth.
            if (c.sa <= 0 || c.sb <= 0) return true;
            if (1.5 * g.Qa / (c.sa * p.fs * e.A) / p.qLim > 1) return true;
            if (1.5 * g.Qb / (c.sb * p.fs * e.A) / p.qLim > 1) return true;
            if (EI != 0 && L > 0 && g.dP / EI * p.delta / (100 * L) / p.dLim > 1) return true;
        }
        return false;
    };
    int result = W;
    // With one candidate the verdict is dropped; the call still throws on an empty entry.
    if (W == U) {
        fails(table_[static_cast<size_t>(U)][static_cast<size_t>(X)]);
        result = U;
    } else {
        // Goes from the deepest row upwards in the table and stops at the first failure, so the
        // chosen row and all deeper ones pass. If row 6 (240) fails, the result is row 7 (270).
        for (int k = U; k >= W; --k) {
            if (fails(table_[static_cast<size_t>(k)][static_cast<size_t>(X)])) {
                result = k + 1;
                break;
            }
        }
    }
    try {
        // Row 14 does not exist, so the ratios are then taken at the deepest row while 14 is still
        // returned.
        const int j = result > U ? U : result;
        const GirdSectionRow& e = table_[static_cast<size_t>(j)][static_cast<size_t>(X)];
        // The walk leaves check_ at the last row tried, which may be the failing one, so the
        // chosen section is set again.
        GirdSectionSet(species, B, static_cast<int16_t>(e.depth));
        const GirdCheckState& c = check_;
        std::array<float, 5> d{s[0].dP, s[1].dP, s[2].dP, s[4].dP, s[3].dP};
        const int16_t gov = GirdDeltaRatioMax(d, c.E * e.I * iF, deltaRatio);
        // Only the governing deflection survives, in s as in the ratios below.
        for (int i = 0; i < 5; ++i)
            if (i + 1 != gov) d[i] = 0;
        s[0].dP = d[0];
        s[1].dP = d[1];
        s[2].dP = d[2];
        s[4].dP = d[3];
        s[3].dP = d[4];
        auto dr = [&](int i) { return i + 1 == gov ? deltaRatio : 0.0f; };
        auto shear = [&](const GirdSums& g, float fs) {
            // No section left at an end: a failed ratio, never a negative one.
            if (c.sa <= 0 || c.sb <= 0) return 99.99f;
            // The end with the larger shear per remaining area governs, a tie going to the start.
            // Qa 900 at factor 1 against Qb 800 at 0.8 compares 900 with 1000, so the end is used.
            const bool atStart =
                RoundHalfEven(g.Qa / c.sa - static_cast<double>(g.Qb) / c.sb, 3) >= 0;
            return static_cast<float>(1.5 * (atStart ? g.Qa : g.Qb) /
                                      (fs * (atStart ? c.sa : c.sb) * e.A));
        };
        auto bend = [&](const GirdSums& g, float fb) {
            return g.Mmax == 0 ? 0.0f : static_cast<float>(g.Mmax / fb / e.Z / zf);
        };
        auto sh = [&](const GirdSums& g, float fs) { return g.Mmax == 0 ? 0.0f : shear(g, fs); };
        // judge is a position in this list, so the order must not change. The limits in lim are
        // not applied here: a row rejected at a limit of 0.9 can still report 0.95.
        const std::vector<float> r = {
            bend(s[0], c.fbL), sh(s[0], c.fsL),
            bend(s[1], 1.3f * c.fbL), sh(s[1], 1.3f * c.fsL),
            bend(s[2], 0.8f * c.fbS), sh(s[2], 0.8f * c.fsS),
            dr(0), dr(1), dr(2),
            bend(s[4], c.fbS), sh(s[4], c.fsS), dr(3),
            bend(s[3], c.fbS) / 0.8f, sh(s[3], c.fsS) / 0.8f, dr(4)};
        judge = RatioMaxIndex(r, ratio);
        return static_cast<int16_t>(result);
    } catch (const std::exception&) {
        return -1;
    }
}

}  // namespace zel
