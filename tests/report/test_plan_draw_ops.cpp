// The drawing operations every plan-figure drawer shares, and the axis grid
// and title line of a tile, on a frame set by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <QImage>
#include <QPainter>
#include <cmath>

#include "figure_tile_fixture.h"
#include "print/qt/print_painter.h"
#include "report/figures/plan_axis_grid.h"
#include "report/figures/plan_draw_ops.h"

namespace zel::test {
namespace {

// A tile over the model window (2, 2)-(12, 12) at 10 mm per metre, its plan
// at (30, 40) on paper: x_mm = 30 + 10 (x - 2), y_mm = 40 + 10 (12 - y).
class PlanDrawTest : public PlanTileTest {
protected:
    void SetUp() override {
        PlanTileTest::SetUp();
        ASSERT_EQ(JikuModuleSet(-1), -1);
        Frame() = PlanFrame{};
        TileWindow(Frame(), 10);
        OpenAtOrigin();
    }
    static PolyRec Poly(std::vector<std::pair<float, float>> v, float gx, float gy,
                        int16_t number = 0) {
        PolyRec p;
        for (size_t i = 0; i < v.size(); ++i) {
            p.x[i] = v[i].first;
            p.y[i] = v[i].second;
        }
        p.gx = gx;
        p.gy = gy;
        p.i3 = number;
        return p;
    }
    // Lines drawn since `from`, in the print area's millimetres.
    std::vector<PrintLineItem> Lines(size_t from = 0) {
        std::vector<PrintLineItem> v;
        for (size_t i = from; i < Items().size(); ++i)
            if (const auto* l = std::get_if<PrintLineItem>(&Items()[i])) v.push_back(Shift(*l));
        return v;
    }
    std::vector<std::string> TextsFrom(size_t from) {
        std::vector<std::string> v;
        for (size_t i = from; i < Items().size(); ++i)
            if (const auto* t = std::get_if<PrintTextItem>(&Items()[i])) v.push_back(t->text);
        return v;
    }
};

TEST_F(PlanDrawTest, PointsAndRectanglesAgainstTheClipWindow) {
    MemberRec out;
    // A point on the border of the clip window is drawn; one outside is not.
    EXPECT_NE(RectToPaper(Rec(13, 7, 13, 7), out), 0);
    EXPECT_FLOAT_EQ(out.x1, 140);
    EXPECT_FLOAT_EQ(out.y1, 90);
    EXPECT_EQ(out.p1, 0);
    EXPECT_EQ(RectToPaper(Rec(13.01f, 7, 13.01f, 7), out), 0);
    // Covering the whole window: -1, replaced by the window itself.
    EXPECT_EQ(RectToPaper(Rec(0, 0, 14, 14), out), -1);
    EXPECT_FLOAT_EQ(out.x1, 20);
    EXPECT_FLOAT_EQ(out.y1, 150);
    EXPECT_FLOAT_EQ(out.x2, 140);
    EXPECT_FLOAT_EQ(out.y2, 30);
    struct Case {
        MemberRec r;
        ClipCode code;
    } cases[] = {
        {Rec(3, 3, 5, 5), -1},      {Rec(0, 0, 7, 7), 500},     {Rec(0, 3, 7, 7), 100},
        {Rec(3, 0, 7, 7), 400},     {Rec(3, 3, 14, 7), 2},      {Rec(3, 3, 7, 14), 8},
        {Rec(3, 3, 14, 14), 10},    {Rec(0, 0, 14, 7), 502},    {Rec(14, 3, 15, 5), 0},
        {Rec(3, -3, 5, 0.5f), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(RectToPaper(c.r, out), c.code) << c.r.x1 << " " << c.r.y1;
}

TEST_F(PlanDrawTest, CutRectangleLeavesOutTheCutSides) {
    // Cut on the left and below (first-corner code 5): top and right only.
    MemberRec out;
    ASSERT_EQ(RectToPaper(Rec(0, 0, 7, 7), out), 500);
    size_t from = Items().size();
    DrawCutRect(500, out.x1, out.y1, out.x2, out.y2, false);
    std::vector<PrintLineItem> lines = Lines(from);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FLOAT_EQ(lines[0].y1, 90);  // top: (80, 90)-(20, 90)
    EXPECT_FLOAT_EQ(lines[0].y2, 90);
    EXPECT_FLOAT_EQ(lines[0].x1, 80);
    EXPECT_FLOAT_EQ(lines[0].x2, 20);
    EXPECT_FLOAT_EQ(lines[1].x1, 80);  // right: (80, 150)-(80, 90)
    EXPECT_FLOAT_EQ(lines[1].x2, 80);
    // Sides left out by code.
    struct Case {
        ClipCode code;
        size_t sides;
    } cases[] = {{0, 4}, {2, 3}, {8, 3}, {10, 2}, {100, 3}, {400, 3}, {502, 1}, {510, 0}, {-1, 0}};
    for (const Case& c : cases) {
        from = Items().size();
        DrawCutRect(c.code, 20, 150, 80, 90, false);
        EXPECT_EQ(Lines(from).size(), c.sides) << c.code;
    }
    // A dashed side is one dashed line of several dashes.
    from = Items().size();
    DrawCutRect(510, 20, 150, 80, 90, true);
    EXPECT_TRUE(Lines(from).empty());
    DrawCutRect(502, 20, 150, 80, 90, true);
    ASSERT_EQ(Lines(from).size(), 1u);
    EXPECT_GT(Lines(from)[0].dashMm, 0);
    EXPECT_GT(LineDashes(Lines(from)[0]).size(), 3u);
}

TEST_F(PlanDrawTest, RangesAndSegments) {
    float p = 0, q = 0;
    struct Case {
        int16_t axis;
        float a, b;
        RangeCode code;
        float p, q;
    } cases[] = {
        {2, -5, 20, 2, 140, 40},  // both ends beyond: cut back, code 2
        {2, 4, 6, 3, 120, 100},   {2, 0, 6, 1, 140, 100}, {2, 4, 13, 2, 120, 40},
        {2, 12.002f, 14, 0, 0, 0},   {2, 12.0004f, 14, 2, 39.996f, 40},  {2, 0, 1.9f, 0, 0, 0},   {1, 12.5f, 14, 0, 0, 0},
        {1, 0, 20, 2, 30, 130},   {1, 2.0004f, 3, 3, 30.004f, 40},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RangeToPaper(c.axis, c.a, c.b, p, q), c.code) << c.axis << " " << c.a;
        EXPECT_NEAR(p, c.p, 1e-3) << c.a;
        EXPECT_NEAR(q, c.q, 1e-3) << c.a;
    }
    MemberRec out;
    ASSERT_EQ(SegmentToPaper(Rec(-5, 7, 20, 7), out), 1);
    EXPECT_FLOAT_EQ(out.x1, 20);
    EXPECT_FLOAT_EQ(out.x2, 140);
    EXPECT_FLOAT_EQ(out.y1, 90);
    EXPECT_EQ(SegmentToPaper(Rec(-5, 20, 20, 20), out), 0);
    // Touching the window's corner only: a single point, not drawn.
    EXPECT_EQ(SegmentToPaper(Rec(13, 13, 15, 15), out), 0);
}

TEST_F(PlanDrawTest, PolygonMembersOutlinedAndLabelled) {
    const auto square = [](int16_t number) {
        return Poly({{3, 3}, {7, 3}, {7, 7}, {3, 7}, {3, 3}}, 5, 5, number);
    };
    PolyMemberSet(kind::kEyuka3, 1, 1, square(0));
    PolyMemberSet(kind::kEyuka3, 1, 2, square(3));
    // Two vertices only: nothing.
    PolyMemberSet(kind::kEyuka3, 1, 3, Poly({{3, 3}, {7, 3}}, 5, 3));
    // Cut on the left with its centroid in the band left of the plan.
    PolyMemberSet(kind::kEyuka3, 1, 4, Poly({{0.5f, 4}, {2.5f, 4}, {2.5f, 8}, {0.5f, 8}, {0.5f, 4}},
                                            1.5f, 6));
    struct Case {
        int32_t number;
        int16_t n;
        const char* label;  // nullptr: none
        int16_t back;
        size_t lines;
    } cases[] = {
        {1, 0, "*ﾀﾞﾐｰ", 0, 4},     // stored 0, called with 0
        {1, 1, "*ﾕｶ(", 0, 4},      // stored 0, called with 1: the word alone
        {2, 1, "*ﾕｶ(3)", 3, 4},    // the stored number
        {2, -1, "*ﾓﾉｵｷ(3)", 3, 4},
        {3, 1, nullptr, 3, 0},     // two vertices
        {4, 1, nullptr, 0, 3},     // outlined where visible, no label
    };
    for (const Case& c : cases) {
        const size_t from = Items().size();
        int16_t n = c.n;
        DrawPolyMember(kind::kEyuka3, 1, c.number, n);
        const std::vector<std::string> texts = TextsFrom(from);
        if (c.label) {
            EXPECT_EQ(texts, std::vector<std::string>{c.label}) << c.number << " " << c.n;
        } else {
            EXPECT_TRUE(texts.empty()) << c.number;
        }
        if (c.number != 3) {
            EXPECT_EQ(n, c.back) << c.number << " " << c.n;
        }
        EXPECT_EQ(Lines(from).size(), c.lines) << c.number;
    }
    EXPECT_EQ(PolyLabelText(PolyLabelWord(kind::kEbalc3, 2), 2), "*ﾊﾞﾙｺﾆｰ(2)");
    EXPECT_EQ(PolyLabelText(PolyLabelWord(kind::kEyane3, 1), 1), "*ﾔﾈ(1)");
    EXPECT_EQ(PolyLabelText(PolyLabelWord(-kind::kEyuka3, 4), 4), "< F*4>");
    // Balconies and roofs are not drawn on the first level nor above the roof.
    for (int16_t level : {1, 3, 4}) {
        try {
            PolyMemberSet(kind::kEyane3, level, 1, square(0));
        } catch (const std::out_of_range&) {
            // A level the roofs' array does not hold draws nothing either.
        }
    }
    for (int16_t level : {1, 4}) {
        const size_t from = Items().size();
        int16_t n = 1;
        DrawPolyMember(kind::kEyane3, level, 1, n);
        EXPECT_EQ(Items().size(), from) << level;
    }
    const size_t from = Items().size();
    int16_t n = 1;
    DrawPolyMember(kind::kEyane3, 3, 1, n);
    EXPECT_EQ(TextsFrom(from), std::vector<std::string>{"*ﾔﾈ(1)"});
}

TEST_F(PlanDrawTest, FillsAndTheirMasks) {
    PrintLibrary& lib = Prn().Library();
    lib.PR_SetPen(kPrPenNone);
    // The brush styles the figures use stay apart on the page.
    std::vector<std::pair<bool, int>> looks;
    for (int32_t style : {1, 4, 5, 7}) {
        lib.PR_SetBrush(style, kPrintWhite);
        const size_t from = Items().size();
        FillPolygonPart({3, 3, 7, 3, 7, 7, 3, 7}, 2);
        ASSERT_EQ(Items().size(), from + 1) << style;
        const auto& s = std::get<PrintShapeItem>(Items().back());
        EXPECT_TRUE(s.filled);
        EXPECT_FALSE(s.outline);
        looks.push_back({s.filled, s.hatch});
    }
    EXPECT_EQ(looks, (std::vector<std::pair<bool, int>>{{true, 0}, {true, 4}, {true, 5}, {true, 7}}));
    // A triangle, and the pentagon as a triangle and a quadrangle.
    size_t from = Items().size();
    FillPolygonPart({3, 3, 7, 3, 3, 7}, -3);
    EXPECT_EQ(Items().size(), from + 1);
    from = Items().size();
    FillPolygonPart({3, 3, 7, 3, 8, 5, 7, 7, 3, 7}, 5);
    EXPECT_EQ(Items().size(), from + 2);
    // Wholly outside: nothing.
    from = Items().size();
    FillPolygonPart({20, 20, 25, 20, 25, 25, 20, 25}, 2);
    EXPECT_EQ(Items().size(), from);
    // Cut on the left: the fill, then white over the band left of the plan.
    lib.PR_SetBrush(5, kPrintWhite);
    from = Items().size();
    FillPolygonPart({0.5f, 4, 2.5f, 4, 2.5f, 8, 0.5f, 8}, 2);
    ASSERT_EQ(Items().size(), from + 2);
    const auto& mask = std::get<PrintShapeItem>(Items().back());
    EXPECT_TRUE(mask.filled);
    EXPECT_EQ(mask.hatch, 0);
    EXPECT_EQ(mask.fillColor, kPrintWhite);
    float lo = 1e9f, hi = -1e9f;
    for (size_t i = 0; i < mask.points.size(); i += 2) {
        lo = std::min(lo, mask.points[i]);
        hi = std::max(hi, mask.points[i]);
    }
    // From the polygon's left edge (x 0.5: 15 mm) to the plan's (30 mm).
    EXPECT_NEAR(hi - lo, 15, 1e-3);
}

TEST_F(PlanDrawTest, MemberFilters) {
    EXPECT_TRUE(FigureZonePass(0));
    gModel.ZoneCount = 2;
    gModel.CurrentZone = 1;
    EXPECT_TRUE(FigureZonePass(2));
    EXPECT_TRUE(FigureZonePass(3));
    EXPECT_FALSE(FigureZonePass(1));
    // The list ends at the first empty slot; deleted slots are skipped.
    MemberSet(kind::kColm, 1, 1, Rec(3, 3, 0, 0));
    MemberSet(kind::kColm, 1, 2, Rec(9999, 0, 0, 0));
    MemberRec third = Rec(4, 4, 0, 0);
    third.zone = 2;
    MemberSet(kind::kColm, 1, 3, third);
    MemberSet(kind::kColm, 1, 5, Rec(5, 5, 0, 0));
    std::vector<int32_t> seen;
    EachFigureMember(kind::kColm, 1, [&](int32_t no, const MemberRec&) { seen.push_back(no); });
    EXPECT_EQ(seen, std::vector<int32_t>{3});
    gModel.ZoneCount = 0;
    seen.clear();
    EachFigureMember(kind::kColm, 1, [&](int32_t no, const MemberRec&) { seen.push_back(no); });
    EXPECT_EQ(seen, (std::vector<int32_t>{1, 3}));
}

// The pen codes of the drawers give lines that stay apart, on the page and
// once painted: the widths of the positive codes, the patterns of the
// negative ones, which leave gaps along their lines.
TEST_F(PlanDrawTest, PenCodesStayDistinct) {
    const int32_t codes[] = {0, 1, 2, 3, 4, -1, -2, -3, -4};
    std::vector<std::vector<std::array<float, 2>>> looks;  // pieces: length, width
    PrintPage page;
    for (size_t k = 0; k < std::size(codes); ++k) {
        const float y = 10.0f + 10.0f * static_cast<float>(k);
        const size_t from = Items().size();
        Prn().SetPen(codes[k]);
        Prn().VqLine(10, y, 100, y);
        std::vector<std::array<float, 2>> look;
        for (size_t i = from; i < Items().size(); ++i) {
            const auto& l = std::get<PrintLineItem>(Items()[i]);
            look.push_back({std::round((l.x2 - l.x1) * 10) / 10, l.widthMm});
            page.items.push_back(Items()[i]);
        }
        looks.push_back(look);
    }
    for (size_t i = 0; i < looks.size(); ++i)
        for (size_t j = i + 1; j < looks.size(); ++j)
            EXPECT_NE(looks[i], looks[j]) << codes[i] << " and " << codes[j];
    // A line shorter than a dash is drawn whole.
    const size_t from = Items().size();
    Prn().SetPen(-1);
    Prn().VqLine(10, 5, 11.5f, 5);
    EXPECT_EQ(Lines(from).size(), 1u);
    // Painted at 10 px per mm: solid pens ink their whole run, the
    // patterned ones leave part of it white.
    QImage image(2400, 1200, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PaintJob job;
        PaintPrintPage(painter, page, 10, job);
    }
    for (size_t k = 0; k < std::size(codes); ++k) {
        const int row = static_cast<int>(std::lround((oy_ + 10.0f + 10.0f * k) * 10));
        const int left = static_cast<int>((ox_ + 10) * 10) + 5;
        const int right = static_cast<int>((ox_ + 100) * 10) - 5;
        int dark = 0;
        for (int x = left; x < right; ++x) {
            bool ink = false;
            for (int dy = -2; dy <= 2; ++dy) ink |= qGray(image.pixel(x, row + dy)) < 250;
            dark += ink;
        }
        if (codes[k] >= 0) {
            EXPECT_EQ(dark, right - left) << codes[k];
        } else {
            EXPECT_LT(dark, (right - left) * 9 / 10) << codes[k];
        }
        EXPECT_GT(dark, 0) << codes[k];
    }
}

// ---- the axis grid and the title line ----

class AxisGridTest : public PlanDrawTest {
protected:
    void SetUp() override {
        PlanDrawTest::SetUp();
        PlanFrame& f = Frame();
        f.FigureLeft = 5;
        f.LeftBand = 20;
        f.TopBand = 20;
        f.BottomBand = 10;
        f.RightBand = 10;
        f.FigureTop = 30;
        f.FigureOriginX = 25;
        f.FirstAxis = 1;
        f.AxisXLast = 9;
        f.AxisYLast = 7;
        f.SingleTile = true;
    }
    std::vector<std::string> Grid(float scale, int16_t e, int16_t f, int16_t g, int16_t h) {
        Frame().PlanScale = scale;
        const size_t from = Items().size();
        DrawAxisGrid(e, f, g, h, 1);
        return TextsFrom(from);
    }
    static std::vector<std::string> Starting(const std::vector<std::string>& texts, char c) {
        std::vector<std::string> v;
        for (const auto& t : texts)
            if (!t.empty() && t[0] == c) v.push_back(t);
        return v;
    }
    static size_t Count(const std::vector<std::string>& texts, const std::string& t) {
        return static_cast<size_t>(std::count(texts.begin(), texts.end(), t));
    }
};

TEST_F(AxisGridTest, LabelsAndSpacingsByScale) {
    // Below 5 mm per metre: every second axis from the tile's first.
    std::vector<std::string> t = Grid(4, 1, 9, 1, 7);
    EXPECT_EQ(Starting(t, 'X'), (std::vector<std::string>{"X1", "X3", "X5", "X7", "X9"}));
    EXPECT_EQ(Starting(t, 'Y'), (std::vector<std::string>{"Y1", "Y3", "Y5", "Y7"}));
    EXPECT_EQ(Count(t, "910"), 0u);
    t = Grid(4, 2, 9, 1, 7);
    EXPECT_EQ(Starting(t, 'X'), (std::vector<std::string>{"X2", "X4", "X6", "X8"}));
    // At 1/200 and above: every axis and every spacing.
    t = Grid(5, 1, 9, 1, 7);
    EXPECT_EQ(Starting(t, 'X').size(), 9u);
    EXPECT_EQ(Starting(t, 'Y').size(), 7u);
    EXPECT_EQ(Count(t, "910"), 8u + 6u);
    // A spacing other than the module is dimensioned at any scale.
    std::vector<float>& xs = gModel.Axes.pos[0];
    for (size_t i = 3 - JikuTable::kFirst; i < xs.size(); ++i) xs[i] += 1.365f - 0.91f;
    t = Grid(4, 1, 9, 1, 7);
    EXPECT_EQ(Count(t, "1365"), 1u);
    EXPECT_EQ(Count(t, "910"), 0u);
}

TEST_F(AxisGridTest, ReferenceLinesOfFirstAndFollowingTiles) {
    // The X reference line lies at the tile's top; the first tick of a tile
    // is at the plan's left edge.
    auto reference = [&](int16_t e, int16_t f) {
        Frame().PlanScale = 10;
        const size_t from = Items().size();
        DrawAxisGrid(e, f, 1, 7, 1);
        const std::vector<PrintLineItem> lines = Lines(from);
        return std::make_pair(lines.at(0), lines.at(1));  // the line, the first tick
    };
    auto [line, tick] = reference(1, 5);
    EXPECT_FLOAT_EQ(line.y1, 30);
    EXPECT_FLOAT_EQ(line.x1, tick.x1);  // from the plan's edge
    // A tile ending before the storey's last axis runs on into the right band.
    const float W = 4 * 9.1f;
    EXPECT_NEAR(line.x2, 5 + 20 + W + 10, 1e-3);
    std::tie(line, tick) = reference(3, 9);
    EXPECT_FLOAT_EQ(line.x1, tick.x1 - 10);  // half a band left of the plan
    EXPECT_NEAR(line.x2, 25 + 6 * 9.1f, 1e-3);
}

TEST_F(AxisGridTest, LaidOutWithoutDrawing) {
    Frame().PlanScale = 10;
    const size_t from = Items().size();
    DrawAxisGrid(1, 9, 1, 7, 0);
    EXPECT_EQ(Items().size(), from);
    EXPECT_NEAR(Frame().GridRight, 5 + 20 + 8 * 9.1f + 10, 1e-3);
    EXPECT_NEAR(Frame().GridBottom, 30 + 20 + 6 * 9.1f + 10, 1e-3);
    EXPECT_FLOAT_EQ(Frame().FigureOriginY, 50);
}

TEST_F(AxisGridTest, TitleLines) {
    PlanFrame& f = Frame();
    f.TopStorey = 2;
    struct Case {
        PlanFigureKind kind;
        int16_t storey;
        const char* text;
    } cases[] = {
        {1, 1, "[  1階柱 2階梁  伏図  ]"},     {2, 2, "[ 2 階  ]"},
        {18, 1, "[ 1 階  ]"},                  {4, 1, "[ 1階  耐力壁配置図  ]"},
        {5, 1, "[ 1 階 耐力壁 2 階 水平構面図  ]"}, {10, 2, "[ 2 階 耐力壁 X方向  ]"},
        {11, 1, "[ 1 階 耐力壁 Y方向  ]"},        {17, 1, "[ 2 階  ]"},
        {-13, 1, "[ 1 階 X方向  ]"},             {-15, 1, "[ 1 階 Y方向  ]"},
        {-4, 2, "[ 概略平面図 2 階  ]"},          {-1, 1, "[ ゾーン区画図  ]"},
        {-2, 1, "[ 基礎反力図  ]"},               {-3, 1, "[ 基礎反力図  ]"},
    };
    f.PlanScale = 10;
    for (const Case& c : cases) {
        f.FigureKind = c.kind;
        const size_t from = Items().size();
        PrintFigureTitleLine(c.storey);
        EXPECT_EQ(TextsFrom(from), std::vector<std::string>{c.text}) << c.kind;
    }
    // Kind 16 prints no title line.
    f.FigureKind = 16;
    size_t from = Items().size();
    PrintFigureTitleLine(1);
    EXPECT_TRUE(TextsFrom(from).empty());
    // The second tile of a storey in two parts.
    f.FigureKind = 1;
    f.SingleTile = false;
    f.PartCounter = 1;
    from = Items().size();
    PrintFigureTitleLine(1);
    EXPECT_EQ(TextsFrom(from), std::vector<std::string>{"[  1階柱 2階梁  伏図 その2 ]"});
    EXPECT_EQ(f.PartCounter, 2);
    // The outline plan below 1/200 notes the module on the top storey.
    f.SingleTile = true;
    f.FigureKind = -4;
    f.PlanScale = 4;
    from = Items().size();
    PrintFigureTitleLine(2);
    EXPECT_EQ(TextsFrom(from),
              (std::vector<std::string>{"[ 概略平面図 2 階  ]", "省略軸間距離は、標準モジュール：910"}));
    from = Items().size();
    PrintFigureTitleLine(1);
    EXPECT_EQ(TextsFrom(from).size(), 1u);
}

}  // namespace
}  // namespace zel::test
