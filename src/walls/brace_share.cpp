// The share of the horizontal resistance carried by braces, per storey and
// direction, and the Ld of the oblique lines along a beam.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "model/cadfunc.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "walls/ewall_ng_msg.h"
#include "walls/vqejiku.h"

namespace zel {

// Sums length times multiplier per direction and storey, the denominator of the brace share. It
// must run before SujikaiBeta, and it refreshes the board totals too, so both come from the same
// walls.
void VQEJiku::SujikaiLengthCalc() {
    sujiTotal_ = {};
    auto add = [&](int16_t s, const MemberRec& w, double lm) {
        const int16_t d = MemberDirection(w);
        if (d == 1 || d == 2) {
            sujiTotal_[static_cast<size_t>(d)][static_cast<size_t>(s)] += static_cast<float>(lm);
        } else if (d == 3 || d == 4) {
            // Shares by the sine and cosine of the wall's angle, whichever
            // way it slopes.
            const float dx = w.x2 - w.x1, dy = w.y2 - w.y1;
            // With a sine of 0.8 and a cosine of 0.6, an lm of 10 adds 8 to direction 1 and 6 to
            // direction 2. The absolute values keep a wall sloping the other way from subtracting.
            sujiTotal_[1][static_cast<size_t>(s)] +=
                static_cast<float>(lm * std::fabs(VectorSin(dx, dy)));
            sujiTotal_[2][static_cast<size_t>(s)] +=
                static_cast<float>(lm * std::fabs(VectorCos(dx, dy)));
        }
    };
    const bool quasi = CalcPEwall() != 0;
    for (int16_t s = FirstStorey(); s <= TopStoreyOfGroup(); ++s) {
        EachUsedMember(kind::kEwall, s, [&](int32_t i, const MemberRec& w) {
            const float m = EwallBairituGet(CInt(w.p1), 0, s, i);
            add(s, w, RoundHalfEvenF(MemberLength(w), 4) * static_cast<double>(m));
        });
        if (!quasi) continue;
        EachUsedMember(kind::kPEwall, s, [&](int32_t i, const MemberRec& q) {
            const int32_t b = ExistEwallNo(s, i);
            // A quasi wall without a bearing wall along it adds nothing to this total.
            if (b <= 0) return;
            MemberRec w;
            MemberGet(kind::kEwall, s, b, w);
            const float v = HinEWValue(s, i);
            // The two multipliers act on the same stretch, so their sum is tested: 5 + 2.5 files
            // the error, exactly 7 does not. The quasi wall is added either way.
            if (EwallBairituGet(CInt(w.p1), 0, s, b) + v > 7.0f) ErrMultiplierAbove7();
            add(s, q, RoundHalfEvenF(MemberLength(q), 4) * static_cast<double>(v));
        });
    }
    sujiDone_ = true;
    EwallBoardLength();
}

// Sums what remains of each wall's multiplier once the braces are taken off. Only walls of
// directions 1 and 2 take part; oblique ones are left out.
int16_t VQEJiku::EwallBoardLength() {
    boardTotal_ = {};
    for (int16_t d = 1; d <= 2; ++d)
        for (int16_t s = FirstStorey(); s <= TopStoreyOfGroup(); ++s) {
            const int32_t count = MemberCount(kind::kEwall, s);
            EachUsedMember(kind::kEwall, s, [&](int32_t i, const MemberRec& w) {
                if (i > count || MemberDirection(w) != d) return;
                const int16_t spec = CInt(w.p1);
                const float m = BraceValue(spec);
                const int16_t k = BraceKubun(spec);
                // The brace count: a p2 of 3 stands for a pair, anything else for a single brace.
                const int e = w.p2 == 3 ? 2 : 1;
                float f = 0;
                switch (k) {
                    case kBrace15x90:
                    case kBraceSteelBar:
                        f = 1.0f;
                        break;
                    case kBrace30x90:
                        f = 1.5f;
                        break;
                    case kBrace45x90:
                        f = 2.0f;
                        break;
                    case kBrace90x90:
                        // The one section whose value per brace depends on the count: a single one
                        // takes off 3.0, a pair 2 x 2.5 = 5.0.
                        f = e == 2 ? 2.5f : 3.0f;
                        break;
                    default:
                        break;
                }
                const float len = RoundHalfEvenF(d == 1 ? w.y2 - w.y1 : w.x2 - w.x1, 3);
                // For a pair of 45x90 braces f * e is 4, so a multiplier of 5 leaves 1 per metre
                // to the boards. A specification without a listed brace keeps its full multiplier.
                boardTotal_[static_cast<size_t>(d)][static_cast<size_t>(s)] += len * (m - f * e);
            });
        }
    return 0;
}

// Gives the increase factor for the brace share beta = (T - B) / T and writes the working into
// text. With T = 20 and B = 10, beta is 0.5 and the factor 1.35; with B = 5 it is 0.75 and the
// factor 1.5.
float VQEJiku::SujikaiBeta(int16_t storey, int16_t direction, float& total, std::string& text) {
    const bool inside = storey >= 1 && storey <= kWallStoreys && direction >= 1 && direction <= 2;
    const float T =
        inside ? sujiTotal_[static_cast<size_t>(direction)][static_cast<size_t>(storey)] : 0.0f;
    const double t3 = RoundHalfEven(T, 3);
    // Also guards the lines below: a storey or direction out of range leaves T at 0, so it returns
    // here before boardTotal_ is indexed or t3 divides. total and text stay untouched.
    if (!sujiDone_ || t3 == 0) {
        MsgBox("耐力壁長を算定ください。");
        return 0;
    }
    const float B = boardTotal_[static_cast<size_t>(direction)][static_cast<size_t>(storey)];
    const double braced = RoundHalfEven(static_cast<double>(T) - B, 3);
    const double beta = braced / t3;
    text = "β = " + FormatNumber(braced, "0.000") + " / " + FormatNumber(t3, "0.000") + " = " +
           FormatNumber(beta, "0.000");
    double factor;
    // Compared at three decimals, so a beta of 0.7146 still counts as 5/7. The branches meet
    // there: 1 + 0.7 * 0.714 rounds to 1.50.
    if (RoundHalfEven(beta - 5.0 / 7.0, 3) > 0) {
        text += " > 5/7  -->  割増率 = ";
        factor = 1.5;
    } else {
        text += " <= 5/7 -->  割増率 = 1 + 0.7 * " + FormatNumber(beta, "0.000") + " = ";
        factor = RoundHalfEven(beta, 3) * 0.7 + 1;
    }
    text += FormatNumber(factor, "0.00");
    total = T;
    return static_cast<float>(RoundHalfEven(factor, 2));
}

// Adds up the ld of the oblique lines whose first point lies on the beam, separately for the two
// cases of the group (3 and 4 for group 2, otherwise 1 and 2), and returns the larger sum. An
// unknown beam gives 0.
float VQEJiku::NaNaMeLineLd(int16_t storey, int32_t beam, int16_t caseGroup) const {
    MemberRec g;
    if (MemberGet(kind::kGird, storey, beam, g) == 0) return 0;
    const int first = caseGroup == 2 ? 3 : 1;
    double sums[2] = {0, 0};
    for (int e = 1; e <= w_.lines.Count(); ++e)
        for (int k = 0; k < 2; ++k) {
            const EWallLineInfo* r = w_.lines.At(storey, first + k, e);
            if (r && r->wallDir > 2 && PointOnSegment(g.x1, g.y1, g.x2, g.y2, r->x1, r->y1) != 0)
                sums[k] += r->ld;
        }
    return static_cast<float>(std::max(sums[0], sums[1]));
}

}  // namespace zel
