// Frame lines, the elevation frame and the members drawn on it, checked on
// what the frame hands to its sink (elevation millimetres, y upward).
#include <gtest/gtest.h>

#include <algorithm>

#include "elevation_recorder.h"

namespace zel::test {
namespace {

using kind::kCgrd;
using kind::kColm;
using kind::kEwall;
using kind::kGird;
using kind::kPEwall;
using kind::kWall;

class FrameLines : public ElevationModel {};

TEST_F(FrameLines, LabelsAndTheirReading) {
    EXPECT_EQ(JikuLineLabel('X', 3.64f), "X- 3.64");
    EXPECT_EQ(JikuLineLabel('X', 12.5f), "X-12.5");
    EXPECT_EQ(JikuLineLabel('Y', 9.99996f), "Y-10");
    EXPECT_EQ(JikuDiagonalLabel(2, 2.5f, 4.00004f, 4.5f), "Z-2/2.5/4/4.5");
    struct Case {
        const char* text;
        bool ok;
        char kind;
        int16_t direction;
        float position;
    } cases[] = {
        {"X- 3.64", true, 'X', 2, 3.64f}, {"X-3.64", true, 'X', 2, 3.64f},
        {"Y-12.5", true, 'Y', 1, 12.5f},  {"X3.64", false, 0, 0, 0},
        {"A-1", false, 0, 0, 0},          {"Z-1/2", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        JikuLine l;
        EXPECT_EQ(JikuLineParse(c.text, l), c.ok) << c.text;
        if (!c.ok) continue;
        EXPECT_EQ(l.kind, c.kind) << c.text;
        EXPECT_EQ(l.direction, c.direction) << c.text;
        EXPECT_FLOAT_EQ(l.position, c.position) << c.text;
    }
    JikuLine z;
    ASSERT_TRUE(JikuLineParse("Z-2/2/5/3", z));
    EXPECT_EQ(z.direction, 1);  // runs more along X
    EXPECT_FLOAT_EQ(z.y2, 3);
    EXPECT_EQ(JikuLineSplit("X- 3.64,,Y-12.5"), (std::vector<std::string>{"X- 3.64", "Y-12.5"}));
}

TEST_F(FrameLines, BearingWallLinesWithoutDuplicates) {
    // Bearing walls along Y at x = 3.64 on both storeys and one at 12.5; a
    // wall along X at y = 0 makes no Y line.
    Put(kEwall, 1, {Rec(3.64f, 1.82f, 3.64f, 3.64f), Rec(12.5f, 1.82f, 12.5f, 3.64f),
                    Rec(1, 0, 3, 0)});
    Put(kEwall, 2, {Rec(3.64f, 1.82f, 3.64f, 2.73f)});
    EXPECT_EQ(GridLineList(), "X- 3.64,X-12.5");
    // A quasi-bearing wall adds its line; one with an inclined-frame
    // dimension does not.
    Put(kPEwall, 1, {Rec(1.82f, 2.0f, 4.0f, 2.0f), Rec(1.82f, 5.0f, 4.0f, 5.0f, 0, 0, 0, 1, 0.3f)});
    EXPECT_EQ(GridLineList(), "X- 3.64,X-12.5,Y- 2");
}

TEST_F(FrameLines, DiagonalWallsAlone) {
    Put(kEwall, 1, {Rec(2, 2, 4, 4)});
    Put(kWall, 1, {Rec(2, 2, 4, 4)});
    EXPECT_EQ(GridLineList(), "");
    EXPECT_EQ(DiagonalLineList(), "Z-2/2/4/4,");
}

TEST_F(FrameLines, DiagonalLinesAcrossStoreys) {
    // The upper wall extends the lower one on the same line: one entry.
    Put(kWall, 1, {Rec(2, 2, 4, 4)});
    Put(kWall, 2, {Rec(3, 3, 5, 5)});
    EXPECT_EQ(DiagonalLineList(), "Z-2/2/5/5,");
    // Two diagonal walls on one storey: two entries.
    ModelInit(-1);
    Put(kWall, 1, {Rec(2, 2, 4, 4), Rec(6, 2, 8, 4)});
    EXPECT_EQ(DiagonalLineList(), "Z-2/2/4/4,Z-6/2/8/4,");
    Put(kEwall, 1, {Rec(1.82f, 1.82f, 1.82f, 3.64f)});
    EXPECT_EQ(GridLineList(), "X- 1.82,Z-2/2/4/4,Z-6/2/8/4");
}

TEST_F(FrameLines, ExtentOfALine) {
    Put(kColm, 1, {Rec(2.73f, 1.82f), Rec(5.46f, 1.82f), Rec(3.0f, 2.0f)});
    Put(kCgrd, 2, {Rec(5.46f, 1.82f, 6.37f, 1.82f)});
    float p = 1.82f;
    EXPECT_NEAR(GridLineExtent(1, p), 3.64f, 1e-5);
    EXPECT_FLOAT_EQ(p, 2.73f);
    // A beam crossing the line widens it by its x.
    Put(kGird, 2, {Rec(1.82f, 0.91f, 1.82f, 2.73f)});
    p = 1.82f;
    EXPECT_NEAR(GridLineExtent(1, p), 4.55f, 1e-5);
    EXPECT_FLOAT_EQ(p, 1.82f);
    // Nothing on the line: 0, the position unchanged.
    p = 4.0f;
    EXPECT_EQ(GridLineExtent(1, p), 0.0f);
    EXPECT_FLOAT_EQ(p, 4.0f);
}

TEST_F(FrameLines, FirstAxisAtOrBeyond) {
    EXPECT_EQ(AxisIndexFrom(0, 1.82f), 1);
    EXPECT_EQ(AxisIndexFrom(0, 2.0f), 2);
    EXPECT_EQ(AxisIndexFrom(1, 3.6404f), 3);  // within a millimetre
    EXPECT_EQ(AxisIndexFrom(0, 0.5f), 1);
}

// ---- the frame of one line ------------------------------------------------

class Frame : public ElevationModel {
protected:
    RecordingSink sink;
    JikuFrame frame;
    static constexpr float kX0 = 22.75f;  // 2 × 0.91 × 10 + 5 × 0.91
};

TEST_F(Frame, ALineWithNothingOnIt) {
    // No member: length 0, only the level column and the axis row.
    gModel.StoreyHeights = {0.4f, 2.6f, 2.8f, 0.0f, 0.0f};
    const float x0 = frame.JikuFrameDraw(sink, "X- 3.64", 10, 200, 10, 0, 100, false, true);
    EXPECT_FLOAT_EQ(x0, kX0);
    EXPECT_TRUE(sink.MemberLines().empty());
    ASSERT_FALSE(sink.origins.empty());
    EXPECT_EQ(sink.origins.front(), (std::pair<float, float>{10, 200}));
    // Without widths the 2.6 m storey is drawn 2.8 m high, labelled 2,600.
    EXPECT_TRUE(sink.Has(0, 0, 0, 4 + 28 + 28));
    EXPECT_TRUE(sink.Has(0, 32, 10, 32));
    for (const char* t : {"400", "2,600", "2,800", "土台天端", "2F梁天端", "桁天端", "Y3"})
        EXPECT_NE(sink.Find(t), nullptr) << t;
    const RecordedText* storey1 = sink.Find("2,600");
    EXPECT_FLOAT_EQ(storey1->y1, 4);
    EXPECT_FLOAT_EQ(storey1->y2, 32);
    EXPECT_EQ(storey1->align, 3);
    // The level names right-aligned at x = 15 on their level lines.
    const RecordedText* top = sink.Find("桁天端");
    EXPECT_FLOAT_EQ(top->x2, 15);
    EXPECT_FLOAT_EQ(top->y1, 60);
    EXPECT_EQ(top->align, 2);
    // The axis Y3 under the line's start; the font comes back.
    const RecordedText* axis = sink.Find("Y3");
    EXPECT_FLOAT_EQ((axis->x1 + axis->x2) / 2, kX0);
    EXPECT_EQ(axis->align, 7);
    EXPECT_FLOAT_EQ(sink.size, 9);
}

TEST_F(Frame, NoLineNoDrawing) {
    EXPECT_EQ(frame.JikuFrameDraw(sink, "A- 3.64", 0, 0, 10, 0, 100, true, true), 0.0f);
    EXPECT_EQ(frame.JikuFrameDraw(sink, "X-0", 0, 0, 10, 0, 100, true, true), 0.0f);
    // Positions no plan can hold, as a damaged project file may list them.
    EXPECT_EQ(frame.JikuFrameDraw(sink, "X-99999", 0, 0, 10, 0, 100, true, true), 0.0f);
    EXPECT_EQ(frame.JikuFrameDraw(sink, "Z-1/1/5000/2", 0, 0, 10, 0, 100, true, true), 0.0f);
    EXPECT_TRUE(sink.lines.empty());
}

TEST_F(Frame, MixedStructureNamesItsFirstLevel) {
    gModel.FirstWoodStorey = 2;
    gModel.MixStructureKind = 2;
    frame.JikuFrameDraw(sink, "X- 3.64", 0, 0, 10, 0, 100, true, true);
    for (const char* t : {"1FL", "土台天端", "桁天端"}) EXPECT_NE(sink.Find(t), nullptr) << t;
    EXPECT_EQ(sink.Find("2F梁天端"), nullptr);
}

// Level heights with widths: sill top 4, level 2 at 33, level 3 at 61 mm.
TEST_F(Frame, SlopedBeamWithItsSize) {
    const float a1 = Ax(1), a5 = Ax(5);
    // Level 3, start level 0.2, end level 0, 120 × 240.
    Put(kGird, 3, {Rec(a1, a1, a5, a1, 1, 120, 240, 0.2f, 0)});
    frame.options.zaiBDOut = 1;
    frame.JikuFrameDraw(sink, "Y- 1.82", 0, 0, 10, 0, 100, true, true);
    const float left = 0.06f * 10 + kX0, right = (a5 - 0.06f - a1) * 10 + kX0;
    EXPECT_TRUE(sink.Has(left, 63, right, 61));
    // The underside 2.4 mm lower, sloped alike.
    EXPECT_TRUE(sink.Has(left, 60.6f, right, 58.6f));
    const RecordedText* label = sink.Find("120x240");
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->box);
    EXPECT_EQ(label->align, 7);
    // Hanging 1 mm under the underside at the start end.
    EXPECT_NEAR(label->y1, 59.6f, 1e-4);
    EXPECT_NEAR(label->x1, left, 1e-4);

    RecordingSink plain;
    frame.options.zaiBDOut = 0;
    frame.JikuFrameDraw(plain, "Y- 1.82", 0, 0, 10, 0, 100, true, true);
    EXPECT_EQ(plain.Find("120x240"), nullptr);
    EXPECT_TRUE(plain.Has(left, 60.6f, right, 58.6f));
}

TEST_F(Frame, SillClosedAtBothEnds) {
    const float a1 = Ax(1), a5 = Ax(5);
    Put(kGird, 1, {Rec(a1, a1, a5, a1, 105, 300, 0, 0, 0)});
    frame.JikuFrameDraw(sink, "Y- 1.82", 0, 0, 10, 0, 100, true, true);
    const float left = -0.06f * 10 + kX0, right = (a5 + 0.06f - a1) * 10 + kX0;
    EXPECT_TRUE(sink.Has(left, 4, right, 4));
    EXPECT_TRUE(sink.Has(left, 2.8f, right, 2.8f));  // 0.12 m deep: 1.2 mm
    EXPECT_TRUE(sink.Has(left, 4, left, 2.8f));
    EXPECT_TRUE(sink.Has(right, 4, right, 2.8f));
    for (const auto& t : sink.texts) EXPECT_FALSE(t.box) << t.text;
}

TEST_F(Frame, CrossingBeamsAsSections) {
    const float p = Ax(3);
    // Columns give the line its extent, 1.82 .. 5.46.
    Put(kColm, 1, {Rec(Ax(1), p), Rec(Ax(5), p)});
    // Along Y: one ends on the line (y2 = position), one starts there.
    Put(kGird, 2, {Rec(Ax(2), Ax(1), Ax(2), p, 1, 120, 240), Rec(Ax(4), p, Ax(4), Ax(5), 1, 120, 240)});
    frame.JikuFrameDraw(sink, JikuLineLabel('Y', p), 0, 0, 10, 0, 100, true, true);
    const float l2 = (Ax(2) - 0.06f - Ax(1)) * 10 + kX0, r2 = l2 + 1.2f;
    EXPECT_TRUE(sink.Has(l2, 33, r2, 30.6f));
    EXPECT_TRUE(sink.Has(l2, 30.6f, r2, 33));
    const float l4 = (Ax(4) - 0.06f - Ax(1)) * 10 + kX0;
    for (const auto& l : sink.MemberLines())
        EXPECT_FALSE(std::fabs(l.x1 - l4) < 0.01f || std::fabs(l.x2 - l4) < 0.01f);
}

TEST_F(Frame, CrossingBeamsOfAnXLine) {
    // Along an X line the other end counts: x1 on the line crosses it.
    const float p = Ax(3);
    const float l2 = (Ax(2) - 0.06f - Ax(1)) * 10 + kX0, r2 = l2 + 1.2f;
    const float l4 = (Ax(4) - 0.06f - Ax(1)) * 10 + kX0;
    RecordingSink& x = sink;
    Put(kColm, 1, {Rec(p, Ax(1)), Rec(p, Ax(5))});
    Put(kGird, 2, {Rec(p, Ax(2), Ax(5), Ax(2), 1, 120, 240), Rec(Ax(1), Ax(4), p, Ax(4), 1, 120, 240)});
    frame.JikuFrameDraw(x, JikuLineLabel('X', p), 0, 0, 10, 0, 100, true, true);
    EXPECT_TRUE(x.Has(l2, 33, r2, 30.6f));
    for (const auto& l : x.MemberLines())
        EXPECT_FALSE(std::fabs(l.x1 - l4) < 0.01f || std::fabs(l.x2 - l4) < 0.01f);
}

// The same frame draws again after the axis table or the storey heights
// changed: the axis row and the level column name what holds now.
TEST_F(Frame, AxisRowAndLevelsFollowTheTableInForce) {
    // Columns give the line its extent, X1 .. X5.
    Put(kColm, 1, {Rec(Ax(1), Ax(1)), Rec(Ax(5), Ax(1))});
    float& x3 = gModel.Axes.pos[0][static_cast<size_t>(3 - gModel.XYBase - JikuTable::kFirst)];
    // One drawing by the same frame: the axis row below the ground line
    // (names at -11, spacings at -10, in the order drawn) and the level
    // column's texts.
    auto draw = [&](std::vector<std::string>& levels) {
        RecordingSink s;
        frame.JikuFrameDraw(s, "Y- 1.82", 0, 0, 10, 0, 100, true, true);
        std::vector<std::string> axisRow;
        for (const auto& t : s.texts) (t.y1 < 0 ? axisRow : levels).push_back(t.text);
        return axisRow;
    };
    const std::vector<std::string> modules{"X1", "910", "X2", "910", "X3",
                                           "910", "X4", "910", "X5"};
    struct Step {
        float x3, storey1;
        std::vector<std::string> axisRow;
        const char* height;
    } steps[] = {
        {Ax(3), 2.9f, modules, "2,900"},
        // X3 half a module nearer X2 (1.82 + 0.91 + 0.455); storey 1 3 m.
        {3.185f, 3.0f, {"X1", "910", "X2", "455", "X3", "1365", "X4", "910", "X5"}, "3,000"},
        // Back as it was: as the first drawing.
        {Ax(3), 2.9f, modules, "2,900"},
    };
    for (const Step& st : steps) {
        x3 = st.x3;
        gModel.StoreyHeights[1] = st.storey1;
        std::vector<std::string> levels;
        EXPECT_EQ(draw(levels), st.axisRow) << st.height;
        EXPECT_NE(std::find(levels.begin(), levels.end(), st.height), levels.end()) << st.height;
        EXPECT_EQ(std::count(levels.begin(), levels.end(), "2,900") +
                      std::count(levels.begin(), levels.end(), "3,000"),
                  1)
            << st.height;
    }
}

// A beam on level 2 along y = 1.82 from X1 to X5 with columns at X1, X3, X5
// of storey 1 and a bearing wall with crossed braces from X1 to X3.
class FrameWithWalls : public Frame {
protected:
    void SetUp() override {
        Frame::SetUp();
        const float y = Ax(1);
        Put(kGird, 2, {Rec(Ax(1), y, Ax(5), y, 1, 120, 240)});
        Put(kColm, 1, {Rec(Ax(1), y), Rec(Ax(3), y), Rec(Ax(5), y)});
        Put(kEwall, 1, {Rec(Ax(1), y, Ax(3), y, 7, 3)});
        frame.options.braceName = [](int16_t i) { return i == 7 ? "筋かい" : ""; };
        frame.options.hinBraceName = [](int16_t i) {
            return i == 2 ? "上" : i == 3 ? "下" : "";
        };
    }
    float X(float c) const { return (c - Ax(1)) * 10 + kX0; }
};

TEST_F(FrameWithWalls, ColumnsAtTheEndsReachTheTop) {
    frame.JikuFrameDraw(sink, "Y- 1.82", 0, 0, 10, 0, 100, true, true);
    // End columns up to the beam's top (33), the mid-span one to its
    // underside (30.6); feet on the sill top (4).
    EXPECT_TRUE(sink.Has(X(Ax(1)) - 0.6f, 4, X(Ax(1)) - 0.6f, 33));
    EXPECT_TRUE(sink.Has(X(Ax(1)) + 0.6f, 4, X(Ax(1)) + 0.6f, 33));
    EXPECT_TRUE(sink.Has(X(Ax(3)) - 0.6f, 4, X(Ax(3)) - 0.6f, 30.6f));
    EXPECT_TRUE(sink.Has(X(Ax(3)) + 0.6f, 4, X(Ax(3)) + 0.6f, 30.6f));
    EXPECT_TRUE(sink.Has(X(Ax(5)) + 0.6f, 4, X(Ax(5)) + 0.6f, 33));
    EXPECT_FALSE(sink.Has(X(Ax(3)) - 0.6f, 4, X(Ax(3)) - 0.6f, 33));
    // The beam runs between the faces of its end columns.
    EXPECT_TRUE(sink.Has(X(Ax(1)) + 0.6f, 33, X(Ax(5)) - 0.6f, 33));
    // Once per beam and once per column the events get a turn.
    EXPECT_GE(sink.pumps, 4);
}

TEST_F(FrameWithWalls, BracesAndWallNames) {
    const float left = X(Ax(1)) + 0.6f, right = X(Ax(3)) - 0.6f;
    frame.JikuFrameDraw(sink, "Y- 1.82", 0, 0, 10, 0, 100, true, true);
    EXPECT_TRUE(sink.Has(left, 4, right, 30.6f));
    EXPECT_TRUE(sink.Has(left, 30.6f, right, 4));
    const RecordedText* name = sink.Find("(筋かい)");
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(name->box);
    EXPECT_EQ(name->align, 4);
    EXPECT_NEAR(name->y1, (4 + 30.6f) / 2, 1e-4);

    RecordingSink unnamed;
    frame.JikuFrameDraw(unnamed, "Y- 1.82", 0, 0, 10, 0, 100, true, false);
    EXPECT_TRUE(unnamed.Has(left, 4, right, 30.6f));
    EXPECT_TRUE(unnamed.Has(left, 30.6f, right, 4));
    EXPECT_EQ(unnamed.Find("(筋かい)"), nullptr);
}

TEST_F(FrameWithWalls, QuasiBearingWallNamesWhenCounted) {
    Put(kPEwall, 1, {Rec(Ax(1), Ax(1), Ax(3), Ax(1), 2, 3)});
    frame.options.quasiWalls = true;
    frame.JikuFrameDraw(sink, "Y- 1.82", 0, 0, 10, 0, 100, true, true);
    EXPECT_NE(sink.Find("(筋かい+上+下)"), nullptr);
    RecordingSink plain;
    frame.options.quasiWalls = false;
    frame.JikuFrameDraw(plain, "Y- 1.82", 0, 0, 10, 0, 100, true, true);
    EXPECT_NE(plain.Find("(筋かい)"), nullptr);
}

TEST_F(FrameWithWalls, FreePostsOnlyBetweenStoreys) {
    // A column of storey 1 with nothing above it: a two-storey building
    // draws no free post.
    Put(kColm, 1, {Rec(Ax(1), Ax(1)), Rec(Ax(3), Ax(1)), Rec(Ax(5), Ax(1)), Rec(Ax(7), Ax(1))});
    frame.JikuFrameDraw(sink, "Y- 1.82", 0, 0, 10, 0, 100, true, true);
    const float x7 = X(Ax(7)) - 0.6f;
    for (const auto& l : sink.MemberLines()) EXPECT_GT(std::fabs(l.x1 - x7), 0.01f);
    // Three storeys: the column of storey 2 without a beam over it is.
    gModel.StoreyCount = 3;
    gModel.TopStorey = 3;
    gModel.StoreyHeights = {0.4f, 2.9f, 2.8f, 2.8f, 0.0f};
    Put(kColm, 2, {Rec(Ax(7), Ax(1))});
    RecordingSink three;
    frame.JikuFrameDraw(three, "Y- 1.82", 0, 0, 10, 0, 100, true, true);
    EXPECT_TRUE(three.Has(x7, 33, x7, 61));
}

TEST_F(FrameWithWalls, APieceDrawsItsPartOfTheLine) {
    // The second piece of the line from X3 on: the origin moves left by
    // the whole metres between the start and the piece's start.
    frame.JikuFrameDraw(sink, "Y- 1.82", 0, 100, 10, Ax(3), 100, true, true);
    ASSERT_EQ(sink.origins.size(), 2u);
    EXPECT_FLOAT_EQ(sink.origins[1].first, -10);
    // The beam begins at the piece's start; the axis row from X3 on.
    EXPECT_TRUE(sink.Has(X(Ax(3)), 33, X(Ax(5)) - 0.6f, 33));
    EXPECT_EQ(sink.Find("X1"), nullptr);
    EXPECT_NE(sink.Find("X3"), nullptr);
}

TEST_F(Frame, DiagonalLineDrawsTheMembersOnItsSegment) {
    // A diagonal beam on the line and one beside it.
    Put(kGird, 2, {Rec(2, 2, 4, 4, 1, 120, 240), Rec(5, 2, 7, 4, 1, 120, 240)});
    const float x0 = frame.JikuFrameDraw(sink, "Z-2/2/4/4", 0, 0, 10, 0, 100, true, true);
    EXPECT_FLOAT_EQ(x0, kX0);
    EXPECT_NE(frame.JikuSegment.x1, 0.0f);
    // Runs as much along Y as along X: drawn along Y from y = 2.
    EXPECT_EQ(frame.JikuDir, 2);
    EXPECT_TRUE(sink.Has(0.6f + kX0, 33, 20 - 0.6f + kX0, 33));
    EXPECT_EQ(sink.MemberLines().size(), 2u);  // top and underside of the one
}

TEST_F(FrameLines, DepthOfBeamsAtAPoint) {
    Put(kGird, 2, {Rec(Ax(1), Ax(1), Ax(3), Ax(1), 1, 120, 240),
                   Rec(Ax(3), Ax(1), Ax(3), Ax(3), 1, 120, 300)});
    EXPECT_FLOAT_EQ(GirdDepthAtPoint(2, Ax(3), Ax(1), 1), 240);
    EXPECT_FLOAT_EQ(GirdDepthAtPoint(2, Ax(3), Ax(1), 2), 300);
    EXPECT_FLOAT_EQ(GirdDepthAtPoint(2, Ax(3), Ax(1), 0), 300);
    CurrentAppType = 1;
    EXPECT_FLOAT_EQ(GirdDepthAtPoint(2, Ax(3), Ax(1), 0), 0);
}

}  // namespace
}  // namespace zel::test
