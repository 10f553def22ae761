#include "members/beam_reduction.h"

#include <algorithm>
#include <cmath>

#include "common/mended_finding.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "members/member_mends.h"
#include "common/vqmylib_text.h"
#include "model/cadfunc.h"
#include "model/member_index.h"
#include "model/member_lookup.h"
#include "model/model_store.h"
#include "model/polygon.h"
#include "model/wooddata.h"

namespace zel {

namespace {

// Compares at three decimals, so float noise in coordinates does not matter: 1000.0004 against
// 1000 rounds to 0 and passes.
bool Le3(double a, double b) { return RoundHalfEven(a - b, 3) <= 0; }

// Sides (0..2) on which floor panels bear on the span.
int SeatSides(int16_t level, int16_t zone, float x1, float y1, float x2, float y2) {
    // Hits fill s1 first and then s2, so s1 alone tells whether anything was found.
    bool s1 = false, s2 = false;
    const DirectionCode d = SegmentDirection(x1, y1, x2, y2);
    auto done = [&] { return s1 && s2; };
    if (d == 1 || d == 2) {
        for (int k : {kind::kFlor, kind::kBalc}) {
            if (done()) break;
            EachUsedMemberNearWhile(k, level, IndexShape::kSegment, x1, y1, x2, y2,
                                    [&](int32_t, const MemberRec& p) {
                if (std::abs(SegmentDirection(p.x1, p.y1, p.x2, p.y2) - d) == 2) return true;
                if ((gModel.ZoningSetting & 2) != 0 && p.zone != zone) return true;
                // The panel must cover the whole span, not just touch it; for d == 1 its y1 is the
                // upper bound and y2 the lower.
                const bool along =
                    d == 2 ? Le3(p.x1, x1) && Le3(x2, p.x2) : Le3(p.y2, y1) && Le3(y2, p.y1);
                if (!along) return true;
                float ix = 0, iy = 0;
                const PointPosCode c =
                    SegmentIntersectPos(p.x1, p.y1, p.x2, p.y2, x1, y1, x2, y2, ix, iy);
                if (c == 1 || c == 5) {
                    (s1 ? s2 : s1) = true;
                } else if (c >= 2 && c <= 4) {
                    s1 = s2 = true;
                }
                return !done();
            });
        }
    }
    // Polygons are tried only when the panels above gave nothing, and kBalc3 only when kYuka3 gave
    // nothing.
    if (!s1) {
        for (int k : {kind::kYuka3, kind::kBalc3}) {
            if (s1) break;
            EachUsedPoly(k, level, [&](int32_t, const PolyRec& p) {
                if (s2 || p.zone != zone) return;
                // A negative result for the first end leaves the decision to the second, which
                // must then give 1.
                const int16_t a = PointInPolyMember(p, x1, y1);
                if (a == 1 || (a < 0 && PointInPolyMember(p, x2, y2) == 1)) (s1 ? s2 : s1) = true;
            });
        }
    }
    return (s1 ? 1 : 0) + (s2 ? 1 : 0);
}

}  // namespace

float GirdZIReduction(ProjectData* doc, int16_t level, float x1, float y1, float x2, float y2,
                      float depth, int32_t ref, float& iFactor, std::string& text) {
    iFactor = 1;
    text.clear();
    if (!doc || doc->CalcCondition_G() == 0) {
        text = " Z低減：なし\r\n I低減率：なし";
        return 1;
    }
    MemberRec beam{x1, y1, x2, y2};
    if (level == 2 && gModel.MixStructureKind != 0 && GirdAlongMember(2, beam) > 1000) return 1;
    MemberRec own;
    // The sign of ref picks the table, its absolute value the number in it. Without a stored
    // record the zone is 0 and the depth is not raised below.
    const int k = ref < 0 ? kind::kCgrd : kind::kGird;
    const bool haveOwn = MemberGet(k, level, std::abs(ref), own) != 0;
    const int16_t zone = haveOwn ? own.zone : 0;
    const float g1 = doc->CalcCondition_GValue(1), g2 = doc->CalcCondition_GValue(2),
                g3 = doc->CalcCondition_GValue(3);
    // Term A: joists and secondary beams seated into the beam.
    int sidesA = 0;
    if (g1 != 0 && !(doc->FojyoCalc(0) == 1 && doc->FojyoCalc(5) == 1))
        sidesA = SeatSides(level, zone, x1, y1, x2, y2);
    const double A = g1 * sidesA;
    // Term B: beams housed with a dovetail, by side.
    bool side[3] = {false, false, false};
    float dmax[3] = {0, 0, 0};
    // A sloping beam of a split-level plan takes only the beams that meet it
    // at its own level there.
    const bool sloping = (gModel.ZoningSetting & 2) != 0 && haveOwn && own.p4 != own.p5;
    auto levelAt = [&](float jx, float jy) {
        // Interpolates linearly from p4 to p5: with p4 0 and p5 300, a joint a third of the way
        // along lies at 100. A zero-length beam uses p4.
        const float len = MemberLength(own);
        const float t = len > 0 ? PointDistance(own.x1, own.y1, jx, jy) / len : 0.0f;
        return own.p4 + (own.p5 - own.p4) * t;
    };
    if (g2 != 0) {
        EachUsedMemberNear(kind::kGird, level, IndexShape::kSegment, x1, y1, x2, y2,
                           [&](int32_t, const MemberRec& b) {
            if (b.zone != zone) return;
            const int16_t code = MemberRelation(beam, b);
            if (code != 3 && code != 6) return;
            // Code 3 makes b's first end the joint, on side 1; code 6 its second end, on side 2.
            const int sd = code == 3 ? 1 : 2;
            const float jx = code == 3 ? b.x1 : b.x2, jy = code == 3 ? b.y1 : b.y2;
            if (sloping &&
                RoundHalfEven(static_cast<double>(levelAt(jx, jy)) - (code == 3 ? b.p4 : b.p5),
                              3) != 0)
                return;
            if (ColmAtPoint(jx, jy, level - 1) == 0) {
                side[sd] = true;
                dmax[sd] = std::max(dmax[sd], b.p3);
            } else {
                side[sd] = false;
            }
        });
    }
    auto sideB = [&](int sd) {
        const float diff = depth - dmax[sd];
        // Each full 90 mm of depth beyond the deepest housed beam takes 0.05 off the loss: g2 0.2,
        // depth 300 and dmax 120 give 0.2 - 0.05 * 2 = 0.1.
        return diff >= 90 ? g2 - 0.05 * std::floor(diff / 90) : static_cast<double>(g2);
    };
    const double B = (side[1] ? sideB(1) : 0) + (side[2] ? sideB(2) : 0);
    // Term C: a column of the storey above standing inside the span.
    double C = 0;
    if (g3 != 0 && level <= gModel.StoreyCount) {
        EachUsedMemberNearWhile(kind::kColm, level, IndexShape::kPoint, x1, y1, x2, y2,
                                [&](int32_t, const MemberRec& c) {
            const PointPosCode pc = PointLineSide(x1, y1, x2, y2, c.x1, c.y1);
            if (pc >= 2 && pc <= 4) {
                // C is g3 however many columns stand in the span, so the search can stop at the
                // first.
                C = g3;
                return false;
            }
            return true;
        });
    }
    // A 0.1, B 0.2 and C 0.1 give 0.6. A value of 0 or less is reported below but still returned
    // unclamped.
    const float z = static_cast<float>(1 - (A + B + C));
    // The notches take the whole section: every caller must see it.
    if (z <= 0)
        ErrNgMended(home::kBeams,
                    std::to_string(level) + "F " + (ref < 0 ? "CG" : "G") +
                        std::to_string(std::abs(ref)) + " の Z低減率が 1-(" + ShortestTextD(A) +
                        "+" + ShortestTextD(B) + "+" + ShortestTextD(C) + ")=" + ShortestText(z) +
                        " で 0 以下です。断面欠損の設定を確認してください。",
                    mend::kSectionLoss);
    const bool bothB = side[1] && side[2];
    // 0.9 applies even when nothing is cut in; only the early exits leave 1.
    iFactor = bothB && C > 0 ? (depth >= 240 ? 0.8f : 0.7f) : 0.9f;
    const float deepest = std::max(dmax[1], dmax[2]);
    // Raised, never lowered: a check at a smaller depth (a search step, a
    // kept depth) must not take the user's deeper beam down to the beams
    // housed into it.
    if (haveOwn && deepest > depth && deepest > own.p3) {
        // Changes the model, not this result: z and iFactor still belong to the depth passed in.
        own.p3 = deepest;
        MemberSet(k, level, std::abs(ref), own);
    }
    // Text. The whole steps of 90 mm stand in Gauss brackets ([x], the
    // integer part), the notation a reader of the report knows.
    std::string t =
        (A == 0 ? std::string("0+") : ShortestText(g1) + "*" + std::to_string(sidesA) + "+") +
        (C == 0 ? std::string("0+") : ShortestText(g3) + "+");
    auto term = [&](int sd) {
        if (depth - dmax[sd] < 90) return ShortestText(g2);
        return "(" + ShortestText(g2) + "-0.05*[(" + ShortestText(depth) + "-" +
               ShortestText(dmax[sd]) + ")/90]" + ")";
    };
    if (B == 0) {
        t += "0";
    } else if (bothB && dmax[1] == dmax[2]) {
        // Equal depths on both sides share one term, so the text shows a factor of 2 instead of a
        // sum.
        t += depth - dmax[1] < 90 ? ShortestText(g2) + "*2"
                                  : "(" + ShortestText(g2) + "-0.05*[(" + ShortestText(depth) + "-" +
                                        ShortestText(dmax[1]) + ")/90])* 2";
    } else {
        if (side[1] && dmax[1] > 0) t += term(1);
        if (side[1] && side[2] && dmax[1] > 0 && dmax[2] > 0) t += "+";
        if (side[2] && dmax[2] > 0) t += term(2);
    }
    // A long formula breaks at its last plus sign, which moves to the start of the indented second
    // line.
    if (t.size() > 50) {
        const size_t plus = t.rfind('+');
        t = plus == std::string::npos ? VQmyLib::CutLineSpace(t, 50, 10)
                                      : t.substr(0, plus) + "\r\n　　　　　+" + t.substr(plus + 1);
    }
    text =
        (z >= 1 ? std::string(" Z低減：なし") : " Z低減率：1-(" + t + ")=" + ShortestText(z)) +
        "\r\n I低減率：" +
        (bothB && C > 0 ? (depth >= 240 ? "0.8 (両側梁+上柱 240以上)" : "0.7 (両側梁+上柱 240未満)")
                        : "0.9 (その他)");
    return z;
}

}  // namespace zel
