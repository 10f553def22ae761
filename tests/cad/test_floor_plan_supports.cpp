// The floor plan's joists of a panel carried by a beam on the axis at 0 m:
// a support there is a support, not "none".
#include <gtest/gtest.h>

#include "cad/floor_plan.h"
#include "common/apptype.h"
#include "dxf_fixture.h"

namespace zel::test {
namespace {

class PlanJoistSupportTest : public HouseDxfTest {};

// Beams along X at y = 0 and y = 2.73 carry a panel x 3 .. 4.82 spanning
// in y: at 0.455 m spacing the five positions x = 3, 3.455 .. 4.82 each get
// a joist (no beam lies along any of them).
TEST_F(PlanJoistSupportTest, PanelOnABeamAtZeroGetsItsJoists) {
    const float far = 3 + 2 * 0.91f;
    Put(kind::kGird, 2, {Rec(3, 0, far, 0), Rec(3, 2.73f, far, 2.73f)});
    Put(kind::kFlor, 2, {Rec(3, 0, far, 2.73f, 1)});
    Put(kind::kEyuka, 2, {Rec(3, 0, far, 5.46f, 1)});
    PlanGeometry g;
    g.beamWidth = 150;
    g.scale = 50;
    g.nedaPit = 0.455f;
    const std::vector<PlanItems> panels = JoistItems(g, 2, kind::kFlor, false);
    ASSERT_EQ(panels.size(), 1u);
    size_t lines = 0;
    for (const PlanItem& it : panels[0]) lines += it.kind == PlanItem::kLine;
    EXPECT_EQ(lines, 5u);
    // The far beam gone: one side only, no joists.
    MemberSet(kind::kGird, 2, 2, Rec(3, 9.1f, far, 9.1f));
    EXPECT_TRUE(JoistItems(g, 2, kind::kFlor, false).empty());
}

}  // namespace
}  // namespace zel::test
