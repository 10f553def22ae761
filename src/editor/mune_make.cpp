/*
 * Builds the ridge, hip and eaves lines of a roof over a rectangle from the pitch of its four
 * sides. RoofFormClassify turns the set of sloping sides into a form number, and MuneAutoMake
 * computes the lines of that form by intersecting planes that all rise from the base level r.
 * Sides 1 to 4 are left, bottom, right and top, and a side with pitch 0 is a wall. Maker rounds
 * and appends each line; some later steps read back the first two, so the order of adding matters.
 */
#include "editor/mune_make.h"

#include <algorithm>
#include <cmath>

#include "editor/cadin.h"
#include "model/cadfunc.h"

namespace zel {

namespace {

struct Pt {
    float x = 0, y = 0;
};

float R4(float v) { return RoundTo(v, 4); }
// Lengths that round to 0 at three decimals count as nothing, which keeps degenerate lines out of
// the result.
bool Zero3(float v) { return RoundTo(v, 3) == 0; }

// The crossing of the infinite lines through a0-a1 and b0-b1; false when
// they are parallel.
bool Meet(Pt a0, Pt a1, Pt b0, Pt b1, Pt& out) {
    MemberRec a;
    a.x1 = a0.x;
    a.y1 = a0.y;
    a.x2 = a1.x;
    a.y2 = a1.y;
    return MemberLineIntersect(a, b0.x, b0.y, b1.x, b1.y, out.x, out.y) != 0;
}

class Maker {
public:
    explicit Maker(std::vector<MemberRec>& lines) : lines_(lines) {}
    void Add(Pt a, Pt b, float start, float end, float t) {
        MemberRec r;
        // Every coordinate, level and thickness is rounded to 4 decimals here, so End and EndLevel
        // give back rounded values and not the computed ones.
        CadIn::RectValuesSet(r, R4(a.x), R4(a.y), R4(b.x), R4(b.y), R4(start), R4(end), R4(t));
        lines_.push_back(r);
    }
    Pt End(size_t i) const { return {lines_[i].x2, lines_[i].y2}; }
    float EndLevel(size_t i) const { return lines_[i].p2; }
    size_t Count() const { return lines_.size(); }

private:
    std::vector<MemberRec>& lines_;
};

}  // namespace

int16_t RoofFormClassify(const SidePitches& s) {
    // One negative pitch makes the whole set unusable; form 0 leads MuneAutoMake to return no
    // lines.
    for (float p : s)
        if (p < 0) return 0;
    const int code =
        (s[0] > 0 ? 1 : 0) | (s[1] > 0 ? 2 : 0) | (s[2] > 0 ? 4 : 0) | (s[3] > 0 ? 8 : 0);
    // Indexed by the sides that slope (bit 0 side 1 ... bit 3 side 4).
    static constexpr int16_t kForm[16] = {16, 8, 9, 12, 10, 2, 13, 4, 11, 15, 3, 7, 14, 6, 5, 1};
    // Sides 1 and 2 alone give code 3 and form 12; all four give 15 and form 1; none gives 0 and
    // form 16, the flat roof.
    return kForm[code];
}

int32_t MuneAutoMake(const MemberRec& lower, const MemberRec& side, const SidePitches& pitches,
                     float r, std::vector<MemberRec>& lines, bool eaves, float t) {
    // Cleared before any check, so each early return of 0 leaves the list empty.
    lines.clear();
    const int16_t form = RoofFormClassify(pitches);
    // The ends of the two edges may come in either order. The lower edge supplies the X range and
    // the bottom, the side edge the top.
    const float X1 = std::min(lower.x1, lower.x2), X2 = std::max(lower.x1, lower.x2);
    const float Y1 = lower.y1, Y2 = std::max(side.y1, side.y2);
    const float XS = side.x1;
    const float W = X2 - X1, D = Y2 - Y1;
    if (form == 0 || Zero3(W) || Zero3(D) || D < 0) return 0;
    // A pitch is the rise over a run of 10, so 4 becomes a slope of 0.4.
    const float k1 = pitches[0] / 10, k2 = pitches[1] / 10, k3 = pitches[2] / 10,
                k4 = pitches[3] / 10;
    const Pt BL{X1, Y1}, BR{X2, Y1}, TR{X2, Y2}, TL{X1, Y2};
    // The far points of the hips from each corner (lines of equal height of
    // the two planes meeting there).
    auto blHip = [&] { return Pt{X2, Y1 + W * k1 / k2}; };
    // Two planes are level where run times slope agrees, so over the full width W the line climbs
    // W * k3 / k2: with W 8 and slopes 0.4 and 0.5 that is 6.4. These are functions because the
    // divisor may be 0 in forms that do not use the corner.
    auto brHip = [&] { return Pt{X1, Y1 + W * k3 / k2}; };
    auto trHip = [&] { return Pt{X1, Y2 - W * k3 / k4}; };
    auto tlHip = [&] { return Pt{X2, Y2 - W * k1 / k4}; };
    Maker m(lines);
    auto edge = [&](Pt a, Pt b) { m.Add(a, b, r, r, t); };
    auto eavesAround = [&] {
        edge(BL, BR);
        edge({X2, Y1}, {X2, Y2});
        edge(TR, TL);
        edge({XS, Y2}, {XS, Y1});
    };

    switch (form) {
        case 1: {
            Pt P, Q;
            if (!Meet(BL, blHip(), BR, brHip(), P) || !Meet(TR, trHip(), TL, tlHip(), Q)) return 0;
            bool acrossX = false;
            // With equal pitches, W 8 and D 6, the bottom hips would meet at height 4 above Y1,
            // past the middle at 3. Pairing left and right instead gives points 3 in from each
            // side and a ridge of length 2.
            if (P.y > (Y1 + Y2) / 2) {
                // Wider than deep: the hips pair left and right.
                if (!Meet(BL, blHip(), TL, tlHip(), P) || !Meet(BR, brHip(), TR, trHip(), Q))
                    return 0;
                acrossX = true;
            }
            // P always lies on the left plane and Q on the right one, in both pairings, so one
            // formula each is enough.
            const float hP = r + (P.x - X1) * k1, hQ = r + (X2 - Q.x) * k3;
            if (acrossX) {
                m.Add(BL, P, r, hP, 0);
                m.Add(BR, Q, r, hQ, 0);
                m.Add(TR, Q, r, hQ, 0);
                m.Add(TL, P, r, hP, 0);
            } else {
                m.Add(BL, P, r, hP, 0);
                m.Add(BR, P, r, hP, 0);
                m.Add(TR, Q, r, hQ, 0);
                m.Add(TL, Q, r, hQ, 0);
            }
            // On a square with equal pitches all hips meet in one point and there is no ridge.
            if (!Zero3((P.x - Q.x) + (P.y - Q.y))) m.Add(P, Q, hP, hQ, 0);
            if (eaves) eavesAround();
            break;
        }
        case 2: {
            // The ridge lies where both planes reach the same height. With W 8 and slopes 0.3 on
            // the left and 0.5 on the right it is 5 from X1, and both sides rise 1.5.
            const float xr = X1 + W * k3 / (k1 + k3);
            const float hr = r + (xr - X1) * k1;
            if (eaves) {
                // The gable edges are split at the ridge, because the level rises to hr and falls
                // back to r.
                m.Add(BL, {xr, Y1}, r, hr, t);
                m.Add({xr, Y1}, BR, hr, r, t);
                edge({X2, Y1}, {X2, Y2});
                m.Add(TR, {xr, Y2}, r, hr, t);
                m.Add({xr, Y2}, TL, hr, r, t);
                edge({XS, Y2}, {XS, Y1});
            }
            m.Add({xr, Y1}, {xr, Y2}, hr, hr, 0);
            break;
        }
        case 3: {
            // The same balance in the other direction: the ridge runs along X between the bottom
            // and top planes.
            const float yr = Y1 + D * k4 / (k2 + k4);
            const float hr = r + (yr - Y1) * k2;
            if (eaves) {
                edge(BL, BR);
                m.Add(BR, {X2, yr}, r, hr, t);
                m.Add({X2, yr}, TR, hr, r, t);
                edge(TR, TL);
                m.Add(TL, {X1, yr}, r, hr, t);
                m.Add({X1, yr}, BL, hr, r, t);
            }
            m.Add({X1, yr}, {X2, yr}, hr, hr, 0);
            break;
        }
        case 4:
        case 5:
        case 6:
        case 7: {
            // The hips start at the corners of the side opposite the wall.
            Pt c1, c2, f1, f2, w0, w1;
            switch (form) {
                case 4:
                    c1 = BL, f1 = blHip(), c2 = BR, f2 = brHip(), w0 = TL, w1 = TR;
                    break;
                case 5:
                    c1 = BR, f1 = brHip(), c2 = TR, f2 = trHip(), w0 = BL, w1 = TL;
                    break;
                case 6:
                    c1 = TR, f1 = trHip(), c2 = TL, f2 = tlHip(), w0 = BL, w1 = BR;
                    break;
                default:
                    c1 = BL, f1 = blHip(), c2 = TL, f2 = tlHip(), w0 = BR, w1 = TR;
                    break;
            }
            Pt P;
            // P is where the two hips meet if the roof reaches far enough towards the wall.
            if (!Meet(c1, f1, c2, f2, P)) return 0;
            const bool beyond = (form == 4 && P.y > Y2) || (form == 5 && X1 > P.x) ||
                                (form == 6 && Y1 > P.y) || (form == 7 && P.x > X2);
            // On the wall line the height follows from the plane facing the wall, so both cut
            // points get the same level apart from rounding.
            auto cutHeight = [&](Pt a) {
                switch (form) {
                    case 4:
                        return r + (a.y - Y1) * k2;
                    case 5:
                        return r + (X2 - a.x) * k3;
                    case 6:
                        return r + (Y2 - a.y) * k4;
                    default:
                        return r + (a.x - X1) * k1;
                }
            };
            // The wall cuts the hips before they meet. In form 4 with equal pitches, W 10 and D 3,
            // P would be 5 up, so the hips end at 3 and 7 along the wall and a level line joins
            // them.
            if (beyond) {
                Pt A1, A2;
                if (!Meet(c1, f1, w0, w1, A1) || !Meet(c2, f2, w0, w1, A2)) return 0;
                const float h1 = cutHeight(A1), h2 = cutHeight(A2);
                m.Add(c1, A1, r, h1, 0);
                m.Add(c2, A2, r, h2, 0);
                const float along = form == 4   ? (A1.x - A2.x) + (A1.y - A2.y)
                                    : form == 6 ? A1.x - A2.x
                                                : A1.y - A2.y;
                if (!Zero3(along)) m.Add(A1, A2, h1, h2, t);
            } else {
                // Side 1 slopes in forms 4 and 7 and side 3 in forms 5 and 6, so the height is
                // taken from a side that does slope.
                const float h = form == 4 || form == 7 ? r + (P.x - X1) * k1 : r + (X2 - P.x) * k3;
                m.Add(c1, P, r, h, 0);
                m.Add(c2, P, r, h, 0);
                switch (form) {
                    case 4:
                        // The ridge runs level from P to the wall and is left out when P already
                        // lies on it.
                        if (!Zero3(Y2 - P.y)) m.Add(P, {P.x, Y2}, h, h, 0);
                        break;
                    case 5:
                        if (!Zero3(P.x - X1)) m.Add({X1, P.y}, P, h, h, 0);
                        break;
                    case 6:
                        if (!Zero3(P.y - Y1)) m.Add(P, {P.x, Y1}, h, h, 0);
                        break;
                    default:
                        if (!Zero3(X2 - P.x)) m.Add(P, {X2, P.y}, h, h, 0);
                        break;
                }
            }
            if (!eaves) break;
            const Pt e1 = m.End(0), e2 = m.End(1);
            const float h1 = m.EndLevel(0), h2 = m.EndLevel(1);
            switch (form) {
                case 4:
                    edge(BL, BR);
                    edge({X2, Y1}, {X2, Y2});
                    // The raking edges of the wall face carry no thickness.
                    m.Add(TR, {e2.x, Y2}, r, h2, 0);
                    m.Add({e1.x, Y2}, TL, h1, r, 0);
                    edge({XS, Y2}, {XS, Y1});
                    break;
                case 5:
                    edge(BL, BR);
                    edge({X2, Y1}, {X2, Y2});
                    edge(TR, TL);
                    m.Add(TL, {X1, e2.y}, r, h1, t);
                    m.Add({X1, e1.y}, BL, h1, r, t);
                    break;
                case 6:
                    m.Add(BL, {e2.x, Y1}, r, h2, t);
                    m.Add({e1.x, Y1}, BR, h2, r, t);
                    edge({X2, Y1}, {X2, Y2});
                    edge(TR, TL);
                    edge({XS, Y2}, {XS, Y1});
                    break;
                default:
                    edge(BL, BR);
                    m.Add({X2, Y1}, {X2, e1.y}, r, h1, t);
                    m.Add({X2, e2.y}, TR, h1, r, t);
                    edge(TL, TR);
                    edge({XS, Y1}, {XS, Y2});
                    break;
            }
            break;
        }
        case 8:
        case 9:
        case 10:
        case 11: {
            // Just one side slopes in these forms, so the largest slope is that side's. The run is
            // W for the left and right sides and D for the others: W 6 at pitch 3 gives r + 1.8.
            const float k = std::max({k1, k2, k3, k4});
            const float H = r + (form == 8 || form == 10 ? W : D) * k;
            switch (form) {
                case 8:
                    // The high edge is added even without eaves, as it is the ridge of a single
                    // slope.
                    m.Add({X2, Y1}, {X2, Y2}, H, H, t);
                    if (eaves) {
                        m.Add(TR, TL, H, r, t);
                        edge({X1, Y2}, {X1, Y1});
                        m.Add(BL, BR, r, H, t);
                    }
                    break;
                case 9:
                    m.Add({X1, Y2}, {X2, Y2}, H, H, t);
                    if (eaves) {
                        m.Add({X1, Y2}, {X1, Y1}, H, r, t);
                        edge(BL, BR);
                        m.Add({X2, Y1}, {X2, Y2}, r, H, t);
                    }
                    break;
                case 10:
                    m.Add({X1, Y1}, {X1, Y2}, H, H, t);
                    if (eaves) {
                        m.Add(BL, BR, H, r, t);
                        edge({X2, Y1}, {X2, Y2});
                        m.Add(TL, TR, H, r, t);
                    }
                    break;
                default:
                    m.Add(BL, BR, H, H, t);
                    if (eaves) {
                        m.Add({X2, Y1}, {X2, Y2}, H, r, t);
                        edge(TL, TR);
                        m.Add({X1, Y2}, {X1, Y1}, r, H, t);
                    }
                    break;
            }
            break;
        }
        case 12:
        case 13:
        case 14:
        case 15: {
            // From the corner of the two sloped sides along their line of
            // equal height, cut at the rectangle.
            const float kx = form == 12 || form == 15 ? k1 : k3;
            const float ky = form == 12 || form == 13 ? k2 : k4;
            // The hip is first taken over the full width and shortened if it leaves the rectangle.
            // With W 8, D 4 and equal slopes of 0.4, b is 8, so a and b become 4 and the end lies
            // at r + 1.6.
            float a = W, b = W * kx / ky;
            if (b > D) {
                a = D * ky / kx;
                b = D;
            }
            const float end = r + a * kx;
            switch (form) {
                case 12:
                    m.Add(BL, {X1 + a, Y1 + b}, r, end, 0);
                    break;
                case 13:
                    m.Add(BR, {X2 - a, Y1 + b}, r, end, 0);
                    break;
                case 14:
                    m.Add(TR, {X2 - a, Y2 - b}, r, end, 0);
                    break;
                default:
                    m.Add(TL, {X1 + a, Y2 - b}, r, end, 0);
                    break;
            }
            break;
        }
        default:  // 16: flat
            // A flat roof has no ridge, so without eaves the result is 0 lines.
            if (eaves) {
                edge(BL, BR);
                edge(BR, TR);
                edge(TR, TL);
                edge(TL, BL);
            }
            break;
    }
    return static_cast<int32_t>(lines.size());
}

}  // namespace zel
