// The point and segment tests decide on rounded values; the routines take
// shortcuts (a class read from a rounded parameter by equality, the sign of
// the cross product without rounding it, comparisons of a value rounded to
// 4 decimals decided on the scaled value) that must give the decision the
// plain rounding gives for every input. The routines as they were, with the
// rounding by floor, fraction and parity, are kept here as the reference and
// compared over generated segments and points: on a 4-decimal grid, at the
// halves of the 4th decimal, collinear, touching, at the on-line tolerance,
// degenerate, and random values of every size. The shortcuts themselves are
// compared with the rounding over floats at a stride, and over all floats
// with the disabled tests (one command: build/test_model
// --gtest_also_run_disabled_tests --gtest_filter='GeometryRounding.DISABLED_*').
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "model/cadfunc.h"
#include "model/rounded_compare.h"

namespace zel {
namespace {

namespace before {

double Round(double x, int decimals) {
    if (!std::isfinite(x)) return x;
    const double scale = std::pow(10.0, decimals);
    const double v = x * scale;
    if (!std::isfinite(v)) return x;
    const double r = v - std::floor(v);
    double base = std::floor(v);
    if (r > 0.5 || (r == 0.5 && std::fmod(base, 2.0) != 0.0)) base += 1.0;
    const double out = base / scale;
    return out == 0.0 ? 0.0 : out;
}
float RoundTo(float v, int d) { return static_cast<float>(Round(static_cast<double>(v), d)); }
bool ZeroAt(float v, int d) { return Round(static_cast<double>(v), d) == 0.0; }

int16_t ParamClass(float t) {
    if (ZeroAt(t - 1.0f, 3)) return 5;
    if (ZeroAt(t - 0.5f, 3)) return 3;
    if (ZeroAt(t, 3)) return 1;
    if (t < 0.0f) return 6;
    if (t < 0.5f) return 2;
    if (t < 1.0f) return 4;
    if (t > 1.0f) return 7;
    return 0;
}

int16_t LineSide(float x1, float y1, float x2, float y2, float px, float py, float* t,
                 bool sideFlag) {
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    const float qx = RoundTo(px - x1, 4);
    const float qy = RoundTo(py - y1, 4);
    if (ZeroAt(dx * dx + dy * dy, 4)) return 0;
    float c = dx * qy - dy * qx;
    c = std::fabs(c) < 0.001f ? 0.0f : RoundTo(c, 3);
    float tt = ZeroAt(dy, 3) ? qx / dx : qy / dy;
    if (c != 0.0f) {
        const int16_t side = c > 0.0f ? 10 : 20;
        return sideFlag ? static_cast<int16_t>(side + ParamClass(tt)) : side;
    }
    tt = RoundTo(tt, 3);
    if (t) *t = tt;
    return ParamClass(tt);
}

int16_t OnSegment(float x1, float y1, float x2, float y2, float px, float py) {
    auto near = [](float a, float b) { return std::fabs(RoundTo(a - b, 4)) < 0.001f; };
    if (near(px, x1) && near(py, y1)) return 1;
    if (near(px, x2) && near(py, y2)) return 3;
    const int16_t pos = LineSide(x1, y1, x2, y2, px, py, nullptr, false);
    if (pos == 1) return 1;
    if (pos >= 2 && pos <= 4) return 2;
    if (pos == 5) return 3;
    return 0;
}

int16_t InRect(float xmin, float ymin, float xmax, float ymax, float px, float py, int16_t* edge) {
    px = RoundTo(px, 4);
    py = RoundTo(py, 4);
    auto below = [](float v) { return RoundTo(v, 4) < 0.0f; };
    const bool left = below(px + 0.0001f - xmin);
    const bool right = below(xmax + 0.0001f - px);
    int16_t code = right ? 2 : (left ? 1 : 0);
    if (below(py + 0.0001f - ymin)) code += 4;
    if (below(ymax + 0.0001f - py)) code += 8;
    if (edge == nullptr || *edge == 0 || code != 0) return code;
    int16_t e = 0;
    const bool onMin = ZeroAt(px - xmin, 4);
    const bool onMax = !onMin && ZeroAt(px - xmax, 4);
    if (onMin) e = 10;
    if (onMax) e = 20;
    bool onY = false;
    if (ZeroAt(py - ymin, 4)) {
        e = 30;
        onY = true;
    } else if (ZeroAt(py - ymax, 4)) {
        e = 40;
        onY = true;
    }
    if (onY) {
        if (onMin) e += 1;
        if (onMax) e += 2;
    }
    *edge = e;
    return 0;
}

bool Intersect(float ax1, float ay1, float ax2, float ay2, float bx1, float by1, float bx2,
               float by2, float& x, float& y, int16_t& cls) {
    cls = 0;
    auto coeff = [](float x1, float y1, float x2, float y2, float& a, float& b, float& c) {
        const float dx = x2 - x1, dy = y2 - y1;
        if (std::fabs(dx) < 0.0001f && std::fabs(dy) < 0.0001f) return false;
        a = dy;
        b = -dx;
        c = dx * y1 - dy * x1;
        return true;
    };
    float a1, b1, c1, a2, b2, c2;
    if (!coeff(ax1, ay1, ax2, ay2, a1, b1, c1) || !coeff(bx1, by1, bx2, by2, a2, b2, c2))
        return false;
    const float det = a1 * b2 - a2 * b1;
    if (std::fabs(det) < 0.001f) return false;
    x = RoundTo((b1 * c2 - b2 * c1) / det, 4);
    y = RoundTo((a2 * c1 - a1 * c2) / det, 4);
    cls = LineSide(ax1, ay1, ax2, ay2, x, y, nullptr, false);
    return true;
}

constexpr int16_t kTable[9][9] = {
    {9, 9, 9, 9, 10, 0, 7, 1, 1},      {-9, 9, 9, 9, 9, -9, 7, 3, 3},
    {-9, -9, 9, 9, 9, -9, 7, 3, 3},    {-9, -9, -9, 9, 9, -9, 7, 3, 3},
    {-10, -9, -9, -9, 0, -7, 0, 2, 2}, {0, 8, 8, 8, 8, 0, -9, 0, 0},
    {-8, -8, -8, -8, 0, -9, 0, 0, 0},  {4, 6, 6, 6, 5, 0, 0, 0, 0},
    {4, 6, 6, 6, 5, 0, 0, 0, 0},
};
int Index(int16_t c) { return c >= 1 && c <= 7 ? c - 1 : c == 10 ? 7 : c == 20 ? 8 : -1; }
bool Inside(int16_t c) { return c >= 2 && c <= 4; }

int16_t Relation(float ax1, float ay1, float ax2, float ay2, float bx1, float by1, float bx2,
                 float by2) {
    ax1 = RoundTo(ax1, 4), ay1 = RoundTo(ay1, 4), ax2 = RoundTo(ax2, 4), ay2 = RoundTo(ay2, 4);
    bx1 = RoundTo(bx1, 4), by1 = RoundTo(by1, 4), bx2 = RoundTo(bx2, 4), by2 = RoundTo(by2, 4);
    float x = 0, y = 0;
    int16_t onA = 0;
    if (Intersect(ax1, ay1, ax2, ay2, bx1, by1, bx2, by2, x, y, onA) && Inside(onA) &&
        Inside(LineSide(bx1, by1, bx2, by2, x, y, nullptr, false)))
        return -1;
    const int r = Index(LineSide(ax1, ay1, ax2, ay2, bx1, by1, nullptr, false));
    const int c = Index(LineSide(ax1, ay1, ax2, ay2, bx2, by2, nullptr, false));
    if (r < 0 || c < 0) return 0;
    return kTable[r][c];
}

}  // namespace before

struct Random {
    uint64_t state;
    uint64_t Next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }
    // [0, 1)
    double Unit() { return static_cast<double>(Next() >> 11) * 0x1p-53; }
};

// Counts the pairs whose codes or parameters differ, the first few named.
struct Comparison {
    uint64_t compared = 0;
    uint64_t differ = 0;
    std::string first;
    void Note(const char* what, const float (&v)[8], int got, int want) {
        if (++differ > 5) return;
        char b[400];
        std::snprintf(b, sizeof b, "  %s (%a, %a)-(%a, %a) / (%a, %a)-(%a, %a): %d, before %d\n",
                      what, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], got, want);
        first += b;
    }
    // The relation both ways, and each end of B against A with and
    // without the parameter and the side flag.
    void Pair(const float (&v)[8]) {
        ++compared;
        const int rel = SegmentRelation(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
        const int relWas = before::Relation(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
        if (rel != relWas) Note("relation", v, rel, relWas);
        const int back = SegmentRelation(v[4], v[5], v[6], v[7], v[0], v[1], v[2], v[3]);
        const int backWas = before::Relation(v[4], v[5], v[6], v[7], v[0], v[1], v[2], v[3]);
        if (back != backWas) Note("relation back", v, back, backWas);
        for (int end : {4, 6})
            for (bool flag : {false, true}) {
                float t = -7.0f, tWas = -7.0f;
                const int side =
                    PointLineSide(v[0], v[1], v[2], v[3], v[end], v[end + 1], &t, flag);
                const int sideWas =
                    before::LineSide(v[0], v[1], v[2], v[3], v[end], v[end + 1], &tWas, flag);
                if (side != sideWas) Note("side", v, side, sideWas);
                if (std::bit_cast<uint32_t>(t) != std::bit_cast<uint32_t>(tWas))
                    Note("parameter", v, static_cast<int>(t * 1000), static_cast<int>(tWas * 1000));
            }
        // Each end of B on A, and in the rectangle A spans, with the edge asked.
        for (int end : {4, 6}) {
            const float px = v[end], py = v[end + 1];
            const int on = PointOnSegment(v[0], v[1], v[2], v[3], px, py);
            const int onWas = before::OnSegment(v[0], v[1], v[2], v[3], px, py);
            if (on != onWas) Note("on segment", v, on, onWas);
            int16_t edge = 1, edgeWas = 1;
            const int in = PointInRect(v[0], v[1], v[2], v[3], px, py, &edge);
            const int inWas = before::InRect(v[0], v[1], v[2], v[3], px, py, &edgeWas);
            if (in != inWas || edge != edgeWas)
                Note("in rectangle", v, in * 100 + edge, inWas * 100 + edgeWas);
        }
    }
};

// A coordinate of a plan: a module multiple or any 4-decimal value, now and
// then at the half of the 4th decimal or a float step beside it.
float PlanCoordinate(Random& r) {
    double v;
    switch (r.Below(4)) {
        case 0:
            v = 0.455 * r.Below(24);
            break;
        case 1:
            v = 0.91 * r.Below(12) + 0.1 * r.Below(3);
            break;
        default:
            v = (r.Below(200'001) - 100'000) / 1e4;
            break;
    }
    float f = static_cast<float>(v);
    switch (r.Below(8)) {
        case 0:
            f = static_cast<float>(v + 0.00005);
            break;
        case 1:
            f = static_cast<float>(v - 0.00005);
            break;
        case 2:
            f = std::nextafter(f, 1e9f);
            break;
        case 3:
            f = std::nextafter(f, -1e9f);
            break;
        default:
            break;
    }
    return f;
}

TEST(GeometryRounding, SegmentsOfAPlanAsBefore) {
    Comparison c;
    Random r{11};
    for (int i = 0; i < 400'000; ++i) {
        float v[8];
        for (float& x : v) x = PlanCoordinate(r);
        // Often along x or y, so that lines meet, overlap and touch.
        if (r.Below(2)) v[2] = v[0];
        if (r.Below(2)) v[7] = v[5];
        if (r.Below(3) == 0) v[4] = v[2], v[5] = v[3];
        if (r.Below(3) == 0) v[6] = v[0], v[7] = v[1];
        c.Pair(v);
    }
    EXPECT_EQ(c.differ, 0u) << c.compared << " compared\n" << c.first;
    EXPECT_GT(c.compared, 0u);
}

// B's ends on A's line, or beside it by about the on-line tolerance, at
// parameters around the ends and the middle where the class changes.
TEST(GeometryRounding, CollinearAndAtTheTolerance) {
    Comparison c;
    Random r{12};
    const double params[] = {-0.5,   -0.0006, -0.0005, -0.0004, 0.0, 0.0004, 0.0005, 0.2,
                             0.4995, 0.5,     0.5005,  0.9995,  1.0, 1.0005, 1.0006, 1.7};
    for (int i = 0; i < 40'000; ++i) {
        const double ax = PlanCoordinate(r), ay = PlanCoordinate(r);
        double dx = PlanCoordinate(r) - ax, dy = PlanCoordinate(r) - ay;
        if (r.Below(3) == 0) dy = r.Below(2) ? 0.0 : (r.Below(11) - 5) * 0.0001;
        if (r.Below(3) == 0) dx = r.Below(2) ? 0.0 : (r.Below(11) - 5) * 0.0001;
        const double len = std::hypot(dx, dy);
        // Across the line: the cross product is the distance times the length.
        const double off[] = {0.0, 0.001, 0.00099, 0.00101, -0.001, 0.0005};
        float v[8] = {static_cast<float>(ax), static_cast<float>(ay), static_cast<float>(ax + dx),
                      static_cast<float>(ay + dy)};
        for (int k = 0; k < 4; ++k) {
            const double t1 = params[r.Below(16)], t2 = params[r.Below(16)];
            const double o1 = len > 0 ? off[r.Below(6)] / len : 0.0;
            const double o2 = len > 0 ? off[r.Below(6)] / len : 0.0;
            v[4] = static_cast<float>(ax + t1 * dx - o1 * dy);
            v[5] = static_cast<float>(ay + t1 * dy + o1 * dx);
            v[6] = static_cast<float>(ax + t2 * dx - o2 * dy);
            v[7] = static_cast<float>(ay + t2 * dy + o2 * dx);
            c.Pair(v);
        }
    }
    EXPECT_EQ(c.differ, 0u) << c.compared << " compared\n" << c.first;
}

// Values of every size and bit pattern: degenerate and huge segments,
// infinities and values that are no number.
TEST(GeometryRounding, AnyFloatsAsBefore) {
    Comparison c;
    Random r{13};
    for (int i = 0; i < 200'000; ++i) {
        float v[8];
        for (float& x : v) {
            switch (r.Below(3)) {
                case 0:
                    x = std::bit_cast<float>(static_cast<uint32_t>(r.Next()));
                    break;
                case 1:
                    x = static_cast<float>(std::ldexp(r.Unit(), r.Below(40) - 20) *
                                           (r.Below(2) ? -1 : 1));
                    break;
                default:
                    x = PlanCoordinate(r);
                    break;
            }
        }
        if (r.Below(4) == 0) v[2] = v[0], v[3] = v[1];  // a point, not a segment
        c.Pair(v);
    }
    EXPECT_EQ(c.differ, 0u) << c.compared << " compared\n" << c.first;
}

// The comparisons of a value rounded to 4 decimals, decided on the scaled
// value, against the rounding.
uint64_t RoundedComparisonsDiffering(uint64_t stride, std::string& first) {
    uint64_t differ = 0;
    for (uint64_t bits = 0; bits <= 0xFFFFFFFFull; bits += stride) {
        const float d = std::bit_cast<float>(static_cast<uint32_t>(bits));
        const float r = RoundTo(d, 4);
        const bool got[] = {NegativeAt4(d), Below1mmAt4(d), Below1cmAt4(d)};
        const bool want[] = {r < 0.0f, std::fabs(r) < 0.001f, std::fabs(r) < 0.01f};
        for (int k = 0; k < 3; ++k)
            if (got[k] != want[k] && ++differ <= 5) {
                char b[120];
                std::snprintf(b, sizeof b, "  d=%a comparison %d: %d, rounded %d\n",
                              static_cast<double>(d), k, got[k], want[k]);
                first += b;
            }
    }
    return differ;
}

TEST(GeometryRounding, RoundedComparisonsAtAStride) {
    std::string first;
    EXPECT_EQ(RoundedComparisonsDiffering(401, first), 0u) << first;
    // At the halves of the ten-thousandths where the answers change, a
    // float step either side: 0.00095 is 9.5 ten-thousandths and rounds to
    // 0.001, which is not below 0.001.
    int changes = 0;
    for (double h : {0.00005, 0.00095, 0.00995}) {
        for (double sign : {1.0, -1.0}) {
            const float at = static_cast<float>(sign * h);
            for (float d : {std::nextafter(at, -1.0f), at, std::nextafter(at, 1.0f)}) {
                const float r = RoundTo(d, 4);
                EXPECT_EQ(NegativeAt4(d), r < 0.0f) << d;
                EXPECT_EQ(Below1mmAt4(d), std::fabs(r) < 0.001f) << d;
                EXPECT_EQ(Below1cmAt4(d), std::fabs(r) < 0.01f) << d;
                changes += Below1mmAt4(d) != Below1mmAt4(at);
            }
        }
    }
    EXPECT_GT(changes, 0);  // the steps do cross the boundary
    EXPECT_FALSE(Below1mmAt4(std::nanf("")));
    EXPECT_TRUE(NegativeAt4(-std::numeric_limits<float>::infinity()));
}

TEST(GeometryRounding, DISABLED_RoundedComparisonsOfEveryFloat) {
    std::string first;
    EXPECT_EQ(RoundedComparisonsDiffering(1, first), 0u) << first;
}

// The class of a parameter rounded to 3 decimals, read by equality, against
// the class read by rounding each difference.
uint64_t ParamClassesDiffering(uint64_t stride, std::string& first) {
    uint64_t differ = 0;
    for (uint64_t bits = 0; bits <= 0xFFFFFFFFull; bits += stride) {
        const float t = RoundTo(std::bit_cast<float>(static_cast<uint32_t>(bits)), 3);
        const int got = SegmentParamClassRounded(t);
        const int want = before::ParamClass(t);
        if (got != want && ++differ <= 5) {
            char b[120];
            std::snprintf(b, sizeof b, "  t=%a: %d, before %d\n", static_cast<double>(t), got,
                          want);
            first += b;
        }
    }
    return differ;
}

TEST(GeometryRounding, ParamClassOfRoundedFloatsAtAStride) {
    std::string first;
    EXPECT_EQ(ParamClassesDiffering(401, first), 0u) << first;
    // The values where the class changes, and a step beside each.
    for (float t : {0.0f, 0.5f, 1.0f, 0.0005f, -0.0005f, 0.4995f, 0.5005f, 0.9995f, 1.0005f, 0.001f,
                    -0.001f, 0.499f, 0.501f, 0.999f, 1.001f}) {
        for (float u : {t, std::nextafter(t, -2.0f), std::nextafter(t, 2.0f)}) {
            const float rounded = RoundTo(u, 3);
            EXPECT_EQ(SegmentParamClassRounded(rounded), before::ParamClass(rounded)) << u;
        }
    }
    EXPECT_EQ(SegmentParamClassRounded(RoundTo(std::nanf(""), 3)), 0);
}

TEST(GeometryRounding, DISABLED_ParamClassOfEveryRoundedFloat) {
    std::string first;
    EXPECT_EQ(ParamClassesDiffering(1, first), 0u) << first;
}

}  // namespace
}  // namespace zel
