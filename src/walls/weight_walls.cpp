// Walls, inner walls, auxiliary walls and handrails in the seismic weight:
// the half of a wall above its storey's mid-height belongs to that storey,
// the half below to the storey beneath; sloped and shifted tops included.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/apptype.h"
#include "common/numrules.h"
#include "loads/heights.h"
#include "model/axis_coord.h"
#include "model/cadfunc.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "project/project_data.h"
#include "project/vqgene.h"
#include "walls/vqejuryo.h"
#include "walls/wall_format.h"
#include "walls/weight_rows.h"

namespace zel {

namespace {

using namespace walltext;

// Works out the weight of one wall-like member in three steps driven by WallWeightCalc.
// WallPieceGet turns the record into a Piece, with end heights relative to the band and cut to the
// interval; WallAreaCalc finds the area and its centroid; WallWeightCalc applies the unit weight,
// adds to the sums and returns the rows. The Piece is the state the steps share, and the area step
// rewrites its length and shown heights, so the order is fixed. A wall top that falls below
// mid-height part of the way is handled as a full rectangle with a triangle of negative weight.
int32_t Whole(double v) { return static_cast<int32_t>(RoundHalfEven(v)); }

// A cut-off triangle of a lower band: base along the wall, height, and its
// centroid from axis 0, each as the row shows it (3 decimals).
struct Triangle {
    double a = 0, h = 0, x = 0, y = 0;
};

double Shown(double v) { return Val(F3(v)); }

}  // namespace

// Working state of one member in one interval. Starting and ending points move together with h1
// and h2 whenever the piece is turned or cut.
struct VQEjuryo::Piece {
    double sx = 0, sy = 0, ex = 0, ey = 0;  // start and end, from axis 0
    double h1 = 0, h2 = 0;                  // heights at start and end
    double L = 0;                           // length (3 decimals)
    double s = 1;                           // slope factor of an inclined wall
    double H = 0;                           // half the storey height
    int16_t code = 0;                       // 0 nothing, 1 cut, 2 whole
    // Of the area: the fraction of the centroid from the start, the heights
    // shown and the triangles cut off.
    double phi = 0.5, H1 = 0, H2 = 0;
    std::vector<Triangle> triangles;
};

bool VQEjuryo::WallPieceGet(int16_t kindCode, int16_t level, const MemberRec& rec, int16_t band,
                            const WeightInterval& iv, Piece& piece) const {
    piece = Piece{};
    MemberRec m = rec;
    // Turns a member end for end. The heights have to go with the points, or a sloped top would
    // lean the other way.
    auto reverse = [](MemberRec& r) {
        std::swap(r.x1, r.x2);
        std::swap(r.y1, r.y2);
        std::swap(r.p2, r.p3);
        std::swap(r.p4, r.p5);
    };
    const float storeyHeight = level >= 0 && level < static_cast<int>(gModel.StoreyHeights.size())
                                   ? gModel.StoreyHeights[static_cast<size_t>(level)]
                                   : 0.0f;
    switch (kindCode) {
        case kind::kWall:
        case kind::kInwall:
            piece.H = GroupStoreyHeight(m.zone, level) / 2.0;
            if (kindCode == kind::kWall && (m.p4 != 0 || m.p5 != 0)) {
                // The top is shifted sideways by e over the height t, the greater of the two ends,
                // and s is the cosine of the lean. A shift of 0.7 at 2.4 m gives 2.4 / 2.5 = 0.96,
                // and areas divided by s grow accordingly.
                const double e = m.p4 != 0 ? m.p4 : m.p5;
                const double t = R3(static_cast<double>(m.p2) - m.p3) >= 0 ? m.p2 : m.p3;
                const double r = std::hypot(e, t);
                if (r > 0) piece.s = t / r;
            }
            // Height of the top above mid-height, negative if the top stays below it. With storey
            // and group height both 2.8, a top at 2.8 gives 1.4 and one at 1.0 gives -0.4.
            piece.h1 = m.p2 - storeyHeight + piece.H;
            piece.h2 = m.p3 - storeyHeight + piece.H;
            break;
        case kind::kBwall:
            piece.h1 = piece.h2 = m.p2;
            break;
        case kind::kTumakabe: {
            // For this kind p2 and p3 are the tops and p4 and p5 the bottoms of the two ends, not
            // the shifts they are for a wall.
            const int16_t dc = MemberDirection(m);
            if (dc >= 5 && dc <= 8) reverse(m);
            if (level == TopStorey() + 1 || band == 0) {
                piece.h1 = static_cast<double>(m.p2) - m.p4;
                piece.h2 = static_cast<double>(m.p3) - m.p5;
                piece.H = piece.h1;
            } else {
                piece.H = GroupStoreyHeight(m.zone, level) / 2.0;
                // The part of the wall above (or below) mid-height only.
                if (band > 0) {
                    // With mid-height at 1.4, a piece from 1.0 to 2.1 gives 0.7 to the upper band
                    // and 0.4 to the lower, together its full 1.1.
                    piece.h1 = m.p2 - std::max<double>(piece.H, m.p4);
                    piece.h2 = m.p3 - std::max<double>(piece.H, m.p5);
                } else {
                    piece.h1 = std::min<double>(piece.H, m.p2) - m.p4;
                    piece.h2 = std::min<double>(piece.H, m.p3) - m.p5;
                }
                piece.h1 = std::max(piece.h1, 0.0);
                piece.h2 = std::max(piece.h2, 0.0);
                if (piece.h1 == 0 && piece.h2 == 0) return false;
            }
            break;
        }
        default:
            return false;
    }
    const int16_t dc = MemberDirection(m);
    // From axis 0: the piece's centre is a moment arm.
    piece.sx = FromAxisZero(0, m.x1);
    piece.sy = FromAxisZero(1, m.y1);
    piece.ex = FromAxisZero(0, m.x2);
    piece.ey = FromAxisZero(1, m.y2);
    // A shifted wall is weighed where it really stands; both ends move alike, so the length stays
    // the same.
    if (kindCode == kind::kWall && dc == 1) piece.sx += m.p4, piece.ex += m.p4;
    if (kindCode == kind::kWall && dc == 2) piece.sy += m.p5, piece.ey += m.p5;
    double L = std::hypot(piece.ex - piece.sx, piece.ey - piece.sy);
    piece.code = 2;
    if (iv.d != 0) {
        const bool alongX = iv.d == 1;
        // Along u the piece runs from start to end.
        if ((alongX ? piece.ex < piece.sx : piece.ey < piece.sy)) {
            std::swap(piece.sx, piece.ex);
            std::swap(piece.sy, piece.ey);
            std::swap(piece.h1, piece.h2);
        }
        const double u1 = alongX ? piece.sx : piece.sy, u2 = alongX ? piece.ex : piece.ey;
        if (R3(u2 - u1) == 0) {
            // Parallel to the lines: whole where it stands.
            if (!WeightPointIn(iv, u1)) return false;
        } else {
            if (iv.lo == iv.hi) return false;
            const double low = WeightLow(iv), high = WeightHigh(iv);
            // A piece that just touches the interval gets through, but its length becomes 0 and
            // WallAreaCalc then returns no area.
            if (R3(high - u1) < 0 || R3(low - u2) > 0) return false;
            const double a = std::max(low, u1), b = std::min(high, u2);
            const double ta = (a - u1) / (u2 - u1), tb = (b - u1) / (u2 - u1);
            const double sx = piece.sx + (piece.ex - piece.sx) * ta;
            const double sy = piece.sy + (piece.ey - piece.sy) * ta;
            const double ex = piece.sx + (piece.ex - piece.sx) * tb;
            const double ey = piece.sy + (piece.ey - piece.sy) * tb;
            // Heights are interpolated like the points: a top rising from 1.0 to 3.0 over x = 1 to
            // 5, cut to 2..4, runs from 1.5 to 2.5.
            const double h1 = piece.h1 + (piece.h2 - piece.h1) * ta;
            const double h2 = piece.h1 + (piece.h2 - piece.h1) * tb;
            piece.sx = sx, piece.sy = sy, piece.ex = ex, piece.ey = ey;
            piece.h1 = h1, piece.h2 = h2;
            L = L * (b - a) / (u2 - u1);
            piece.code = 1;
        }
    }
    piece.L = R3(L);
    return true;
}

double VQEjuryo::WallAreaCalc(Piece& p, int16_t kindCode, int16_t band,
                              const MemberRec& rec) const {
    // L keeps the length of the full piece, because p.L is overwritten below while phi must still
    // refer to the full piece.
    const double h1 = R3(p.h1), h2 = R3(p.h2), s = p.s, L = p.L, H = p.H;
    if (p.code == 0 || L == 0) return 0;
    if (band >= 0 || kindCode == kind::kTumakabe) {
        if ((h1 >= 0 && h2 > 0) || (h1 > 0 && h2 >= 0)) {
            p.phi = (h1 + 2 * h2) / (3 * (h1 + h2));
            p.H1 = h1 / s;
            p.H2 = h2 / s;
            return (h1 + h2) * L / 2 / s;
        }
        if (band < 0) return 0;
        if (h1 < 0 && 0 < h2) {
            // The top crosses the band's lower edge, and only the triangle towards the end counts.
            // Heights -0.5 and 1.5 over 4 m leave t = 3 m, with the centroid at (4 - 1) / 4 = 0.75
            // of the piece.
            const double t = h2 * L / (h2 - h1);
            p.phi = (L - t / 3) / L;
            p.L = R3(t);
            p.H1 = 0;
            p.H2 = h2 / s;
            return p.L * h2 / 2 / s;
        }
        if (h1 > 0 && 0 > h2) {
            const double t = h1 * L / (h1 - h2);
            p.phi = t / 3 / L;
            p.L = R3(t);
            p.H1 = h1 / s;
            p.H2 = 0;
            return p.L * h1 / 2 / s;
        }
        return 0;
    }
    // The lower band of a wall or inner wall: from the floor to mid-height,
    // less what lies above a top that is lower than mid-height.
    const double l = h1 < 0 ? H + h1 : H, g = h2 < 0 ? H + h2 : H;
    // c says which ends are low: 1 the start, 2 the end, 3 both; 4 means nothing of the band is
    // left.
    int c = (h1 < 0 ? 1 : 0) + (h2 < 0 ? 2 : 0);
    if (l <= 0 && g <= 0) c = 4;
    const double whole = PlanLength(rec.x1, rec.y1, rec.x2, rec.y2);
    // Rise of the top per metre, from the uncut record. Its sign does not matter, as only |h / w|
    // is used, so a turned piece needs no care.
    const double w = whole > 0 ? (static_cast<double>(rec.p3) - rec.p2) / whole : 0;
    if ((c == 1 || c == 2) && w == 0) c = 3;
    switch (c) {
        case 0:
            p.phi = 0.5;
            p.H1 = p.H2 = H / s;
            return H * L / s;
        case 3:
            if (l + g <= 0) return 0;
            p.phi = (l + 2 * g) / (3 * (l + g));
            p.H1 = l / s;
            p.H2 = g / s;
            return (l + g) * L / 2 / s;
        case 1:
        case 2: {
            const double h = c == 1 ? h1 : h2;
            // The length over which the top lies below mid-height. With H = 1.4, L = 4, h1 = -0.4
            // and a rise of 0.2 per metre, a is 2 m: the rectangle of 5.6 is returned, and the
            // triangle of 0.4 is left for the caller to subtract.
            const double a = std::clamp(R3(std::fabs(h / w)), 0.0, L);
            if (H * L <= a * std::fabs(h) / 2) return 0;
            p.phi = 0.5;
            p.H1 = p.H2 = H / s;
            const double f = c == 1 ? a / 3 / L : 1 - a / 3 / L;
            p.triangles.push_back({Shown(a), Shown(std::fabs(h)), Shown(p.sx + (p.ex - p.sx) * f),
                                   Shown(p.sy + (p.ey - p.sy) * f)});
            return H * L / s;
        }
        default:
            return 0;
    }
}

std::string VQEjuryo::WallWeightCalc(int16_t kindCode, int32_t n, int16_t level, int16_t band,
                                     int16_t outFlag, WeightSums& sums, const WeightInterval& iv) {
    MemberRec rec;
    if (MemberGet(kindCode, level, n, rec) == 0) return "";
    Piece p;
    if (!WallPieceGet(kindCode, level, rec, band, iv, p)) return "";
    const double A = WallAreaCalc(p, kindCode, band, rec);
    if (R3(p.L) == 0 || R3(A) == 0) return "";

    VQGene* gene = owner_ ? owner_->Gene() : nullptr;
    int16_t f = CInt(rec.p1);
    if (!Listed() && weightUnitType_ == 1 && f != 0) f = 1;
    int32_t unit = f;
    // With the list in use the number is an entry and its frame load the unit; otherwise the
    // number is the unit weight itself.
    if (f > 0 && (weightUnitType_ == 1 || Listed()))
        unit = !gene                       ? 0
               : kindCode == kind::kInwall ? gene->FinishInWall().FrameLoad(f)
                                           : gene->FinishWall().FrameLoad(f);
    if (kindCode != kind::kBwall) LowUnitNote(kindCode, unit);
    const int32_t W = Whole(A * unit);
    if (W == 0) return "";

    // Lower bands, handrails and gables over the top storey count for the
    // storey below their level.
    const bool below =
        band < 0 || kindCode == kind::kBwall || (kindCode == kind::kTumakabe && band == 0);
    // The lower half of a wall on level 2 goes to storey 1. This has to agree with the storey
    // OneFlorWeightCalc is summing when it asks for level k + 1.
    const int16_t storey = static_cast<int16_t>(below ? level - 1 : level);
    const WeightCase d = iv.d;
    const double x = p.sx + (p.ex - p.sx) * p.phi;
    const double y = p.sy + (p.ey - p.sy) * p.phi;
    Add(d, storey, sums, W, x, y);
    std::string rows;
    if (outFlag != 0) {
        // Indexed by the distance from kWall, so the four kind codes must stay consecutive and in
        // this order.
        static const char* const kNames[] = {"ｶﾍﾞ(", "ﾃｽﾘ(", "補ｶﾍﾞ(", "ｳﾁｶﾍﾞ("};
        std::string label = std::string(kNames[kindCode - kind::kWall]) + std::to_string(n) + ")";
        if (kindCode == kind::kTumakabe && band == 0)
            label += std::to_string(level) + "F";
        else if (kindCode != kind::kBwall)
            label += std::to_string(level) + (band < 0 ? "Fｼﾀ" : "Fｳｴ");
        rows += WeightRow(d, label, F0(unit), F3(p.L), F3(p.H1), F3(p.H2), W, x, y);
    }
    // Takes back what the rectangle counted too much, as a negative weight at the triangle's own
    // centroid, so the moments are corrected too. A triangle of 2 m by 0.4 m at unit 50 gives -20.
    for (const Triangle& t : p.triangles) {
        const int32_t w = -Whole(std::fabs(t.a * t.h / 2) * unit);
        Add(d, storey, sums, w, t.x, t.y);
        if (outFlag != 0)
            rows += WeightRow(d, "", F0(unit), F3(-std::fabs(t.a)), F3(-std::fabs(t.h)), "0.000", w,
                              t.x, t.y);
    }
    return rows;
}

}  // namespace zel
