// What a drawing read keeps is what the project keeps once the editor has
// snapped the plan to the axes: the read snaps it itself, refuses a point
// the snap would take onto the plan's left edge (the end of a level's list)
// and counts what the store then reads.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "cad/drawing_import.h"
#include "drawing_read_fixture.h"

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

TEST_F(DrawingSnapTest, APointTheSnapTakesToTheEdgeIsRefused) {
    SomeMembers();
    const auto before = AllMembers();
    DrawingImport read;
    read.WayOut("way out");
    read.SourceLine(7);
    // No reference point: drawing millimetres from the plan's corner.
    ASSERT_TRUE(read.Add(kind::kColm, 1, 0.5f, 910));
    std::string why;
    EXPECT_EQ(read.Commit(0, &why), 0);
    EXPECT_EQ(why,
              "7 行目の部材は読み込めません。x 座標 0.5 mm は作図範囲の左端かその左です（左端から "
              "0.0005 m）。\r\nway out");
    EXPECT_EQ(AllMembers(), before);
}

}  // namespace
}  // namespace zel::test
