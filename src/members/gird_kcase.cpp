// Forces of bearing-wall columns standing on a beam span under horizontal
// load: a short-term point-load case on top of the long-term sums.
#include <cmath>
#include <cstdlib>

#include "common/numrules.h"
#include "common/vqmylib_text.h"
#include "members/vqbeam.h"
#include "members/vqcolm.h"
#include "model/member_search.h"
#include "model/model_store.h"
#include "model/records.h"
#include "model/wooddata.h"

namespace zel {

namespace {
constexpr const char* kCrLf = "\r\n";
// The distance is rounded to three decimals before the test, so 0.0004 counts as zero and a column
// that close to an end of the span is not taken as inside.
bool Positive3(double v) { return RoundHalfEven(v, 3) > 0; }
}  // namespace

// Works on the state an earlier load search left behind: the line in seg_, the level in
// checkLevel_ and the span in check_.L must belong to the same beam as base. An empty return
// leaves out, ratio, check and sense untouched, so the caller has to look at the text before it
// reads them.
std::string VQBeam::GirdKCase(const GirdSums& base, float zFactor, float iFactor, GirdSums& out,
                              float& ratio, int16_t& check, int16_t& sense) {
    std::vector<int32_t> cols;
    if (ColumnsOnLine(seg_[0], seg_[1], seg_[2], seg_[3], checkLevel_, cols) == 0) return "";
    // Columns strictly inside the span with their distance from its start.
    std::vector<std::pair<int32_t, float>> inside;
    const float L = check_.L;
    for (int32_t c : cols) {
        MemberRec m;
        if (MemberGet(kind::kColm, checkLevel_, c, m) == 0) continue;
        const float r = static_cast<float>(std::hypot(static_cast<double>(m.x1) - seg_[0],
                                                      static_cast<double>(m.y1) - seg_[1]));
        // With L = 3.64 a column at r = 0 or r = 3.64 stands on an end of the span and is dropped
        // here.
        if (Positive3(r) && Positive3(static_cast<double>(L) - r)) inside.emplace_back(c, r);
    }
    const bool withSnow = snowMode_ == 1 || snowMode_ == 3;
    const int16_t cc = withSnow ? int16_t{-3} : int16_t{-1};
    const std::string baseLabel =
        withSnow ? "G+L2+" + FormatNumber(snowS_, "0.00") + "S" : std::string("G+L2");
    const char* titles[] = {"", "短期 Y方向", "短期 X方向"};
    // Results of one sense of a direction. A block that is passed over keeps ratio 0, and the
    // choice below relies on that.
    struct Block {
        GirdSums s;
        float ratio = 0;
        int16_t check = 0;
        std::string text;
    };
    bool any = false;
    GirdSums best;
    float bestRatio = 0;
    int16_t bestCheck = 0, bestSense = 0;
    std::string text;
    for (int16_t d = 1; d <= 2; ++d) {
        Block blocks[3];
        for (int16_t sn = 1; sn <= 2; ++sn) {
            Block& b = blocks[sn];
            GirdSums sum;
            int32_t mSum = 0;
            std::string lines;
            for (const auto& [c, r] : inside) {
                // Load number 3 goes with sense 1 and 4 with sense 2. Without a column object each
                // force is 0, and the method ends with an empty text.
                const int32_t F =
                    colm_ ? colm_->ColmVN(static_cast<int16_t>(sn == 1 ? 3 : 4), checkLevel_, d, c)
                          : 0;
                if (F == 0) continue;
                const GirdSums p = PointLoadStress(F, r, F);
                // A positive force counts for moment, deflection and end shears, a negative one
                // for the shears alone, so an uplifting column never relieves the moment.
                if (F > 0) {
                    // Moments are rounded one by one before they are added: 1200.4 and 800.3 give
                    // 2000, not 2000.7.
                    mSum += static_cast<int32_t>(RoundHalfEven(p.Mmax, 0));
                    sum.dP += p.dP;
                }
                sum.Qa += p.Qa;
                sum.Qb += p.Qb;
                lines += GirdStressLine("P", F, 0, p, iFactor, F < 0);
            }
            // No moment from positive forces means no block for this sense, even when negative
            // forces have changed the shears.
            if (mSum == 0) continue;
            b.s.Mmax = static_cast<float>(mSum) + base.Mmax;
            // The sign is dropped after the sum, so opposite shears cancel first: -300 from the
            // columns and 1000 from the long-term case leave 700.
            b.s.Qa = std::abs(sum.Qa + base.Qa);
            b.s.Qb = std::abs(sum.Qb + base.Qb);
            b.s.dP = sum.dP + base.dP;
            b.check = cc;
            const std::string chk =
                GirdCheckText(b.check, b.s.Mmax, b.s.Qa, b.s.Qb, b.s.dP, iFactor, zFactor, b.ratio);
            b.text = VQmyLib::StrLenSet(titles[d], 20) + kCrLf + GirdStressHeader() + kCrLf +
                     GirdStressLine(baseLabel, 0, 0, base, iFactor, false) + lines +
                     GirdStressTotal(b.s, iFactor) + chk;
        }
        // The sense with the larger ratio stands for the direction.
        const int16_t keep = blocks[2].ratio > blocks[1].ratio ? 2 : 1;
        // On equal ratios sense 1 is kept.
        const Block& k = blocks[keep];
        if (k.ratio == 0) continue;
        any = true;
        // The sums are maxima over both directions and may mix them, while ratio, check and sense
        // come together from the one governing direction.
        best.Mmax = std::max(best.Mmax, k.s.Mmax);
        best.Qa = std::max(best.Qa, k.s.Qa);
        best.Qb = std::max(best.Qb, k.s.Qb);
        best.dP = std::max(best.dP, k.s.dP);
        if (k.ratio > bestRatio) {
            bestRatio = k.ratio;
            bestCheck = k.check;
            bestSense = keep;
        }
        text += kCrLf + k.text;
    }
    if (!any) return "";
    out = best;
    ratio = bestRatio;
    check = bestCheck;
    sense = bestSense;
    return text;
}

// Envelope over load numbers 3 and 4 in both directions, from the column forces alone. The line
// comes in as arguments but the span length is read from check_.L, which must already fit that
// line. Moments are not rounded here.
bool VQBeam::GirdKEnvelope(float x1, float y1, float x2, float y2, int16_t level,
                           GirdSums& out) const {
    out = GirdSums{};
    std::vector<int32_t> cols;
    if (!colm_ || ColumnsOnLine(x1, y1, x2, y2, level, cols) == 0) return false;
    const float L = check_.L;
    for (int16_t lc = 3; lc <= 4; ++lc) {
        for (int16_t d = 1; d <= 2; ++d) {
            GirdSums sum;
            for (int32_t c : cols) {
                MemberRec m;
                if (MemberGet(kind::kColm, level, c, m) == 0) continue;
                const float r = static_cast<float>(
                    std::hypot(static_cast<double>(m.x1) - x1, static_cast<double>(m.y1) - y1));
                if (!Positive3(r) || !Positive3(static_cast<double>(L) - r)) continue;
                const int32_t F = colm_->ColmVN(lc, level, d, c);
                if (F == 0) continue;
                const GirdSums p = PointLoadStress(F, r, F);
                if (F > 0) {
                    sum.Mmax += p.Mmax;
                    sum.dP += p.dP;
                }
                sum.Qa += p.Qa;
                sum.Qb += p.Qb;
            }
            out.Mmax = std::max(out.Mmax, sum.Mmax);
            // A combination without a positive moment adds nothing to the shears either.
            if (sum.Mmax > 0) {
                out.Qa = std::max(out.Qa, std::abs(sum.Qa));
                out.Qb = std::max(out.Qb, std::abs(sum.Qb));
            }
            // Deflection is compared by size but stored with its sign.
            if (std::fabs(sum.dP) > std::fabs(out.dP)) out.dP = sum.dP;
        }
    }
    return out.Mmax != 0;
}

}  // namespace zel
