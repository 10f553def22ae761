// What a drawing read keeps is what the project keeps once the editor has
// snapped the plan to the axes: the read snaps it itself, moves a drawing
// that lies (or that the snap would take) off the plan's edges in as a
// whole, by whole modules and with the axes, refuses one no such move
// brings inside, and counts what the store then reads.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "cad/drawing_import.h"
#include "drawing_read_fixture.h"
#include "model/axis_coord.h"
#include "model/axis_table.h"

namespace zel::test {
namespace {

using DrawingSnapTest = DrawingReadTest;

TEST_F(DrawingSnapTest, TheReadLeavesThePlanSnappedAsTheEditorWould) {
    SomeMembers();
    gModel.AxisSnap = {0, 0};
    DrawingImport read;
    // Drawing (0, 0) lands on the grid origin, (1.82, 1.82) m.
    read.Reference(0, 0);
    ASSERT_TRUE(read.Add(kind::kColm, 1, 0.4f, 0));
    ASSERT_TRUE(read.Add(kind::kGird, 2, 0.4f, 0, 3640.3f, 0));
    std::string why;
    ASSERT_NE(read.Commit(0, &why), 0) << why;
    // 1.8204 is within 1 mm of axis 0 (1.82), 5.4603 of axis 4 (5.46).
    EXPECT_EQ(At(kind::kColm, 1, 1).x1, 1.82f);
    EXPECT_EQ(At(kind::kGird, 2, 1).x1, 1.82f);
    EXPECT_EQ(At(kind::kGird, 2, 1).x2, 5.46f);
    // The snap setting is the user's.
    EXPECT_EQ(gModel.AxisSnap, (std::array<int16_t, 2>{0, 0}));
}

// Without a reference point drawing millimetres are the plan's: a drawing
// on or over the left and bottom edges moves in by the fewest modules of
// 0.91 m, axis 0 with it (from 1.82), and the read says so.
TEST_F(DrawingSnapTest, ADrawingOffTheEdgesMovesInByWholeModules) {
    struct Case {
        const char* what;
        float x, y;          // a column (drawing millimetres)
        float atX, atY;      // where it is kept (m)
        float axisX, axisY;  // axis 0 after the read (m)
        const char* told;
    };
    const Case cases[] = {
        {"inside", 910, 910, 0.91f, 0.91f, 1.82f, 1.82f, ""},
        // 0.5 mm: the snap would put it on the left edge.
        {"snapped onto x = 0", 0.5f, 910, 0.91f, 0.91f, 2.73f, 1.82f,
         "図面の部材が作図範囲の外に出るため、図面全体を通り芯とともに X 方向に +0.910 m "
         "移動して読み込みました（ﾓｼﾞｭｰﾙ単位の移動です）。"},
        {"below y = 0", 910, -10, 0.91f, 0.9f, 1.82f, 2.73f,
         "図面の部材が作図範囲の外に出るため、図面全体を通り芯とともに Y 方向に +0.910 m "
         "移動して読み込みました（ﾓｼﾞｭｰﾙ単位の移動です）。"},
        // 2.5 m left and 0.5 m down: three modules and one.
        {"left and below", -2500, -500, 0.23f, 0.41f, 4.55f, 2.73f,
         "図面の部材が作図範囲の外に出るため、図面全体を通り芯とともに X 方向に +2.730 m、"
         "Y 方向に +0.910 m 移動して読み込みました（ﾓｼﾞｭｰﾙ単位の移動です）。"},
        // A beam to 100.32 m: one module back, axis 0 to 0.91.
        {"beyond 100 m", 98500, 910, 97.59f, 0.91f, 0.91f, 1.82f,
         "図面の部材が作図範囲の外に出るため、図面全体を通り芯とともに X 方向に -0.910 m "
         "移動して読み込みました（ﾓｼﾞｭｰﾙ単位の移動です）。"},
    };
    for (const Case& c : cases) {
        ModelInit(1);
        gModel.ModuleLength = 0.91f;
        SomeMembers();
        DrawingImport read;
        ASSERT_TRUE(read.Add(kind::kColm, 1, c.x, c.y));
        ASSERT_TRUE(read.Add(kind::kGird, 2, c.x, c.y, c.x + 1820, c.y));
        std::string why;
        ASSERT_EQ(read.Commit(0, &why), -1) << c.what << ": " << why;
        EXPECT_NEAR(At(kind::kColm, 1, 1).x1, c.atX, 5e-4f) << c.what;
        EXPECT_NEAR(At(kind::kColm, 1, 1).y1, c.atY, 1e-4f) << c.what;
        EXPECT_NEAR(At(kind::kGird, 2, 1).x2, c.atX + 1.82f, 5e-4f) << c.what;
        float x0 = 0, y0 = 0;
        ASSERT_TRUE(JikuAxisPos(0, 0, x0));
        ASSERT_TRUE(JikuAxisPos(1, 0, y0));
        EXPECT_NEAR(x0, c.axisX, 1e-4f) << c.what;
        EXPECT_NEAR(y0, c.axisY, 1e-4f) << c.what;
        EXPECT_EQ(read.MoveText(), c.told) << c.what;
    }
}

// A project whose axes were set up at another origin (an offset change to
// 2.73 m) before the read: the reference point still lands on axis 0, and
// the axes with it, at the origin the read sets (1.82 m).
TEST_F(DrawingSnapTest, TheReferencePointLandsOnAxisZeroWhateverTheOffsetWas) {
    gModel.AxisOrigin = {2.73f, 2.73f};
    ASSERT_EQ(JikuModuleSet(0), -1);
    float x0 = 0;
    ASSERT_TRUE(JikuAxisPos(0, 0, x0));
    ASSERT_FLOAT_EQ(x0, 2.73f);
    DrawingImport read;
    read.Reference(5000, 3000);
    ASSERT_TRUE(read.Add(kind::kColm, 1, 5000 + 910, 3000));
    std::string why;
    ASSERT_EQ(read.Commit(0, &why), -1) << why;
    ASSERT_TRUE(JikuAxisPos(0, 0, x0));
    EXPECT_FLOAT_EQ(x0, 1.82f);
    EXPECT_FLOAT_EQ(gModel.AxisOrigin[0], 1.82f);
    // One module right of the reference point: axis 1.
    float x1 = 0;
    ASSERT_TRUE(JikuAxisPos(0, 1, x1));
    EXPECT_FLOAT_EQ(At(kind::kColm, 1, 1).x1, x1);
}

// A drawing wider than the plan holds: no whole move brings both ends in.
// Refused, the point named, and the project as it was.
TEST_F(DrawingSnapTest, ADrawingNoWholeMoveBringsInsideIsRefused) {
    SomeMembers();
    const auto before = AllMembers();
    DrawingImport read;
    read.WayOut("way out");
    read.SourceLine(7);
    ASSERT_TRUE(read.Add(kind::kColm, 1, -1000, 910));
    read.SourceLine(9);
    ASSERT_TRUE(read.Add(kind::kColm, 1, 998500, 910));
    std::string why;
    EXPECT_EQ(read.Commit(0, &why), 0);
    EXPECT_EQ(
        why,
        "7 行目の部材は読み込めません。x 座標 -1000 mm は作図範囲の左端かその左です（左端から "
        "-1 m）。\r\nway out");
    EXPECT_EQ(read.MoveText(), "");
    EXPECT_EQ(AllMembers(), before);
}

}  // namespace
}  // namespace zel::test
