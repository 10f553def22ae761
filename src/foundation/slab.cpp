/*
 * Computes the bending moments of rectangular slab panels from coefficient sets and writes the
 * working as report text. A panel function sorts its sides into the shorter lx and the longer ly,
 * takes λ = ly / lx, asks a coefficient function for four values and multiplies each by the load
 * and lx². Most coefficient functions interpolate a table through Lin, and some then replace
 * certain ranges of λ by fixed values or lines of their own. Moments go back through the
 * SlabMoments reference and the text through the return value; nothing is kept between calls.
 */
#include "foundation/slab.h"

#include <array>
#include <cmath>
#include <utility>

#include "common/numrules.h"
#include "platform/platform.h"

namespace zel {

namespace {

const char* const kCrLf = "\r\n";

using Knots = std::array<float, 11>;

// The tenths from 1.0 to 2.0 as the single-precision values they are
// compared as.
constexpr Knots kLambda{1.0f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 1.6f, 1.7f, 1.8f, 1.9f, 2.0f};

// Segment k holds λ from knot k up to the next knot; below 1.0 the first
// segment applies and the last one includes 2.0.
int Segment(float lambda) {
    // Searching from the top finds the highest knot not above λ. Starting at 9 keeps k + 1 inside
    // the eleven knots, so 2.0 and everything above it fall in segment 9.
    for (int k = 9; k >= 1; --k)
        if (lambda >= kLambda[static_cast<size_t>(k)]) return k;
    return 0;
}

// The line through c0 at the knot, with the slope counted per 1.0 of λ. The sum is formed in
// double and rounded once, and at λ equal to the knot the result is exactly c0.
float Along(float c0, float slope, float lambda, float knot) {
    return static_cast<float>(static_cast<double>(c0) +
                              static_cast<double>(slope) * (static_cast<double>(lambda) - knot));
}

// Linear between the knots; beyond 2.0 either 0 or the last segment carried on.
float Lin(const Knots& c, float lambda, bool carryOn = false) {
    // Only values above 2.0 stop here; 2.0 itself is still interpolated, at the end of segment 9.
    if (lambda > kLambda[10] && !carryOn) return 0;
    const auto k = static_cast<size_t>(Segment(lambda));
    // The divisor is the nominal step 0.1, not the difference of the float knots. With the first
    // row of kTwo and λ = 1.25, k is 2, the slope (0.0936 - 0.0870) / 0.1 = 0.066 and the result
    // 0.0870 + 0.066 * 0.05 = 0.0903.
    const float slope = static_cast<float>((static_cast<double>(c[k + 1]) - c[k]) / 0.1);
    return Along(c[k], slope, lambda, kLambda[k]);
}

// Entry i of a row belongs to λ = 1 + i / 10. The tables below are filled by position, so the
// order of these members must stay as it is.
struct Table {
    Knots cx1, cx2, cy1, cy2;
};

// clang-format off
const Table kThreeX{
    {0.0614f, 0.0677f, 0.0723f, 0.0754f, 0.0781f, 0.0800f, 0.0814f, 0.0823f, 0.0827f, 0.0832f, 0.0833f},
    {0.0228f, 0.0267f, 0.0296f, 0.0324f, 0.0347f, 0.0365f, 0.0380f, 0.0390f, 0.0397f, 0.0402f, 0.0406f},
    {0.0614f, 0.0668f, 0.0572f, 0.0572f, 0.0572f, 0.0572f, 0.0572f, 0.0572f, 0.0572f, 0.0572f, 0.0572f},
    {0.0167f, 0.0158f, 0.0148f, 0.0138f, 0.0132f, 0.0128f, 0.0124f, 0.0122f, 0.0119f, 0.0120f, 0.0122f}};

const Table kThreeY{
    {0.0547f, 0.0642f, 0.0737f, 0.0820f, 0.0883f, 0.0948f, 0.0995f, 0.1037f, 0.1072f, 0.1106f, 0.1134f},
    {0.0167f, 0.0210f, 0.0258f, 0.0310f, 0.0349f, 0.0394f, 0.0428f, 0.0458f, 0.0487f, 0.0515f, 0.0527f},
    {0.0614f, 0.0668f, 0.0713f, 0.0748f, 0.0770f, 0.0788f, 0.0800f, 0.0804f, 0.0810f, 0.0814f, 0.0815f},
    {0.0228f, 0.0225f, 0.0217f, 0.0212f, 0.0200f, 0.0182f, 0.0162f, 0.0147f, 0.0130f, 0.0115f, 0.0100f}};

const Table kTwo{
    {0.0700f, 0.0790f, 0.0870f, 0.0936f, 0.0991f, 0.1040f, 0.1076f, 0.1112f, 0.1140f, 0.1178f, 0.1190f},
    {0.0230f, 0.0283f, 0.0332f, 0.0369f, 0.0413f, 0.0447f, 0.0474f, 0.0502f, 0.0520f, 0.0538f, 0.0556f},
    {0.0700f, 0.0732f, 0.0761f, 0.0779f, 0.0798f, 0.0804f, 0.0812f, 0.0818f, 0.0818f, 0.0818f, 0.0818f},
    {0.0250f, 0.0240f, 0.0228f, 0.0217f, 0.0196f, 0.0182f, 0.0175f, 0.0172f, 0.0169f, 0.0165f, 0.0165f}};

const Table kShortInc{
    {0.0335f, 0.0376f, 0.0406f, 0.0430f, 0.0450f, 0.0462f, 0.0472f, 0.0480f, 0.0485f, 0.0490f, 0.0495f},
    {0.0100f, 0.0120f, 0.0136f, 0.0153f, 0.0164f, 0.0175f, 0.0185f, 0.0193f, 0.0201f, 0.0205f, 0.0208f},
    {0.0269f, 0.0277f, 0.0285f, 0.0289f, 0.0293f, 0.0294f, 0.0296f, 0.0296f, 0.0296f, 0.0296f, 0.0296f},
    {0.0090f, 0.0085f, 0.0077f, 0.0069f, 0.0059f, 0.0050f, 0.0050f, 0.0050f, 0.0048f, 0.0047f, 0.0046f}};

// SlabFourLongIncCoef uses a fixed 0.01 for Cy2, so the empty last row is not read.
const Table kLongInc{
    {0.0269f, 0.0306f, 0.0338f, 0.0366f, 0.0395f, 0.0419f, 0.0439f, 0.0457f, 0.0471f, 0.0485f, 0.0493f},
    {0.0090f, 0.0108f, 0.0126f, 0.0143f, 0.0157f, 0.0169f, 0.0180f, 0.0188f, 0.0196f, 0.0200f, 0.0200f},
    {0.0335f, 0.0363f, 0.0385f, 0.0401f, 0.0414f, 0.0426f, 0.0434f, 0.0442f, 0.0448f, 0.0452f, 0.0456f},
    {}};
// clang-format on

// Coefficients enter the moments rounded to three decimals, halves to even.
float C3(float c) { return static_cast<float>(RoundHalfEven(static_cast<double>(c), 3)); }

std::string F(double v, const char* pattern) { return FormatNumber(v, pattern); }

// Shorter side lx and longer side ly of two sides.
std::pair<float, float> Sides(float a, float b) {
    if (b > a) std::swap(a, b);
    return {b, a};
}

float Lambda(float lx, float ly) { return ly / lx; }

std::string LambdaLine(float lx, float ly) {
    return "λ = " + F(ly, "0.000") + " / " + F(lx, "0.000") + " = " + F(Lambda(lx, ly), "0.000") +
           kCrLf;
}

// Moments and text of a panel from one coefficient set under a uniform load.
// The four-edge panel shows its coefficients as computed, the others as used.
std::string UniformPanel(const std::string& caption, float lx, float ly, float w,
                         const SlabCoefs& c, SlabMoments& m, bool showUsed = true) {
    std::string t = caption + LambdaLine(lx, ly);
    const double l2 = static_cast<double>(lx) * lx;
    // Stores one moment through out and adds its line to t. The y moments take lx² as well, not
    // ly². For w = 10, lx = 4 and a coefficient of 0.0417 the moment is 0.042 * 10 * 16 = 6.72.
    auto line = [&](const char* name, float coef, float& out) {
        const float c3 = C3(coef);
        out = static_cast<float>(c3 * static_cast<double>(w) * l2);
        t += std::string(name) + " = " + F(showUsed ? c3 : coef, "0.000") + " * " + F(w, "0.00") +
             " * " + F(lx, "0.000") + "^2 = " + F(out, "0.000") + kCrLf;
    };
    line("Mx1", c.cx1, m.mx1);
    line("Mx2", c.cx2, m.mx2);
    line("My1", c.cy1, m.my1);
    line("My2", c.cy2, m.my2);
    return t;
}

}  // namespace

// The factor λ⁴ / (λ⁴ + 1) is 0.5 at λ = 1, where the x and y values are equal, and 16 / 17 =
// 0.941 at 2.0, which gives Cx1 = 0.0784. Being a formula, it goes on past 2.0, with Cx1
// approaching 1 / 12.
SlabCoefs SlabFourUniformCoef(float lambda) {
    const double l4 = std::pow(static_cast<double>(lambda), 4);
    const double wx = l4 / (l4 + 1);
    return {static_cast<float>(wx / 12), static_cast<float>(wx / 18), 1.0f / 24, 1.0f / 36};
}

SlabCoefs SlabFourShortIncCoef(float lambda) {
    const Table& t = kShortInc;
    SlabCoefs c{Lin(t.cx1, lambda), Lin(t.cx2, lambda), Lin(t.cy1, lambda), Lin(t.cy2, lambda)};
    // Holds Cy1 past 2.0 as well, where Lin has returned 0; the other three values of this set
    // stay 0 there.
    if (lambda >= kLambda[6]) c.cy1 = 0.0296f;
    if (lambda >= kLambda[5] && lambda < kLambda[8])
        c.cy2 = 0.0050f;
    else if (lambda >= kLambda[8] && lambda <= kLambda[10])
        // Counted from 1.6, so the value steps down at 1.8.
        c.cy2 = Along(0.005f, -0.001f, lambda, kLambda[6]);
    return c;
}

SlabCoefs SlabFourLongIncCoef(float lambda) {
    const Table& t = kLongInc;
    SlabCoefs c{Lin(t.cx1, lambda), Lin(t.cx2, lambda), Lin(t.cy1, lambda), 0.01f};
    if (lambda >= kLambda[4] && lambda < kLambda[5])
        c.cx1 = Along(0.0395f, 0.022f, lambda, kLambda[4]);
    if (lambda >= kLambda[9] && lambda <= kLambda[10]) c.cx2 = 0.0200f;
    return c;
}

// Cy1 does not come from the table: it starts as 0.0572, which holds from 1.2 upwards and also
// past 2.0, and is replaced only below 1.2.
SlabCoefs SlabThreeXCoef(float lambda) {
    const Table& t = kThreeX;
    SlabCoefs c{Lin(t.cx1, lambda), Lin(t.cx2, lambda), 0.0572f, Lin(t.cy2, lambda)};
    // Cy1 rises to 0.0713 just below 1.2 and drops to 0.0572 there.
    if (lambda < kLambda[1])
        c.cy1 = Along(0.0614f, 0.054f, lambda, kLambda[0]);
    else if (lambda < kLambda[2])
        c.cy1 = Along(0.0668f, 0.045f, lambda, kLambda[1]);
    if (lambda < kLambda[1]) c.cy2 = Along(0.0167f, -0.003f, lambda, kLambda[0]);
    return c;
}

// Plain interpolation with nothing held or continued, so all four values are 0 above 2.0.
SlabCoefs SlabThreeYCoef(float lambda) {
    const Table& t = kThreeY;
    return {Lin(t.cx1, lambda), Lin(t.cx2, lambda), Lin(t.cy1, lambda), Lin(t.cy2, lambda)};
}

SlabCoefs SlabTwoCoef(float lambda) {
    const Table& t = kTwo;
    // The x values carry the slope of the last segment on past 2.0: at λ = 2.5 Cx1 is 0.1178 +
    // 0.012 * 0.6 = 0.1250. The y values get their constants below instead, so no value of this
    // set drops to 0.
    SlabCoefs c{Lin(t.cx1, lambda, true), Lin(t.cx2, lambda, true), Lin(t.cy1, lambda),
                Lin(t.cy2, lambda)};
    if (lambda >= kLambda[7]) c.cy1 = 0.0818f;
    if (lambda >= kLambda[9]) c.cy2 = 0.0165f;
    return c;
}

std::string SlabThreeFixed(float a, float b, int16_t edge, float w, SlabMoments& m) {
    // Checked first, because the choices below take every edge other than 1 as the Y edge.
    if (edge != 1 && edge != 2) {
        MsgBox("支持辺の指定が不適当です。");
        return "";
    }
    const auto [lx, ly] = Sides(a, b);
    const SlabCoefs c = edge == 1 ? SlabThreeXCoef(Lambda(lx, ly)) : SlabThreeYCoef(Lambda(lx, ly));
    return UniformPanel(edge == 1 ? "三辺固定 X辺支持版　　　" : "三辺固定 Y辺支持版　　　", lx, ly,
                        w, c, m);
}

std::string SlabTwoFixed(float a, float b, float w, SlabMoments& m) {
    const auto [lx, ly] = Sides(a, b);
    return UniformPanel("二辺固定二辺支持版　　　", lx, ly, w, SlabTwoCoef(Lambda(lx, ly)), m);
}

std::string SlabFourFixed(float l1, float l2, float w1, float w2, SlabMoments& m) {
    // Plain names, not a structured binding: the lambda below uses lx, and
    // clang before 16 cannot capture a binding.
    const std::pair<float, float> sides = Sides(l1, l2);
    const float lx = sides.first, ly = sides.second;
    const float lambda = Lambda(lx, ly);
    const SlabCoefs u = SlabFourUniformCoef(lambda);
    // Equal loads leave no varying part, so the formula coefficients alone are enough.
    if (w1 == w2) return UniformPanel("四辺固定版　　　", lx, ly, w1, u, m, false);
    // The smaller load is uniform; the rest varies along l1, the short span
    // when l2 is the longer side.
    const float wu = std::min(w1, w2);
    // Only the size of the difference counts, so it does not matter which end of l1 carries the
    // larger load.
    const float dw = std::fabs(w1 - w2);
    // With equal sides l2 > l1 is false and the long-span set is used.
    const SlabCoefs v = l2 > l1 ? SlabFourShortIncCoef(lambda) : SlabFourLongIncCoef(lambda);
    std::string t = std::string("四辺固定版　　　") + LambdaLine(lx, ly);
    const double l2x = static_cast<double>(lx) * lx;
    auto line = [&](const char* name, float cu, float cv, float& out) {
        // Both coefficients are rounded before use. For l1 = 3, l2 = 4, w1 = 10 and w2 = 16, wu is
        // 10, dw is 6 and λ is 1.333; Cx1 is 0.063 uniform and 0.044 varying, so Mx1 = (0.063 * 10
        // + 0.044 * 6) * 9 = 8.046.
        out = static_cast<float>(
            (C3(cu) * static_cast<double>(wu) + C3(cv) * static_cast<double>(dw)) * l2x);
        t += std::string(name) + " = ( " + F(cu, "0.000") + " * " + F(wu, "0.00") + " + " +
             F(cv, "0.000") + " * " + F(dw, "0.00") + " ) * " + F(lx, "0.000") +
             "^2 = " + F(out, "0.000") + kCrLf;
    };
    line("Mx1", u.cx1, v.cx1, m.mx1);
    line("Mx2", u.cx2, v.cx2, m.mx2);
    line("My1", u.cy1, v.cy1, m.my1);
    line("My2", u.cy2, v.cy2, m.my2);
    return t;
}

}  // namespace zel
