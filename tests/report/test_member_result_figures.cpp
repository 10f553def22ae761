// The framing figure's joists of a floor panel carried by a beam on the
// axis at 0 m: a support there is a support, not "none".
#include <cmath>

#include "common/apptype.h"
#include "figure_tile_fixture.h"
#include "members/vqneda.h"
#include "report/figures/plan_framing.h"

namespace zel::test {

namespace {

class JoistAtZeroTest : public PlanTileTest {
protected:
    void SetUp() override {
        PlanTileTest::SetUp();
        ASSERT_EQ(JikuModuleSet(-1), -1);
        CurrentAppType = 4;
        Gene().FinishFlor().Add("床1,600,600,600,2,,0");
        // A window that holds the axis at 0 m: (2, -2)-(12, 8), the plan at
        // (30, 40) on paper, 10 mm per metre.
        PlanFrame& f = Frame();
        f = PlanFrame{};
        f.FigureKind = 3;
        f.PlanScale = 10;
        f.PlanWindow = {2, -2, 12, 8};
        f.PlanClipWindow = {1, -3, 13, 9};
        f.FigureOriginX = 30;
        f.FigureOriginY = 40;
        f.GridRight = 140;
        f.GridBottom = 150;
        OpenAtOrigin();
        if (!Document()->Neda()) Document()->AppChangeClsSet();
        ASSERT_NE(Document()->Neda(), nullptr);
    }
    void TearDown() override {
        CurrentAppType = 0;
        PlanTileTest::TearDown();
    }
    // Joists parallel to Y as long as the span less its insets, in mm.
    std::vector<float> JoistsAlongY(float length) {
        std::vector<float> xs;
        for (const auto& l : Drawn<PrintLineItem>())
            if (std::fabs(l.x1 - l.x2) < 1e-3 && std::fabs(std::fabs(l.y1 - l.y2) - length) < 1e-2)
                xs.push_back(l.x1);
        return xs;
    }
};

// Beams along X at y = 0 and y = 2.73 carry a panel two modules wide
// (x 3 .. 4.82): joists every half module, 1.82 / 0.455 = 4 of them, each
// from 0.2 to 2.53 (0.2 m insets): 2.33 m, 23.3 mm at 1/100.
TEST_F(JoistAtZeroTest, PanelOnABeamAtZeroGetsItsJoists) {
    const float m = 0.91f, far = 3 + 2 * m;
    MemberSet(kind::kGird, 2, 1, Rec(3, 0, far, 0));
    MemberSet(kind::kGird, 2, 2, Rec(3, 2.73f, far, 2.73f));
    MemberSet(kind::kFlor, 2, 1, Rec(3, 0, far, 2.73f, 1));
    MemberSet(kind::kEyuka, 2, 1, Rec(3, 0, far, 5.46f, 1));
    Document()->Neda()->Pit(m / 2);
    DrawJoists(2, kind::kFlor);
    EXPECT_EQ(JoistsAlongY(23.3f).size(), 4u);
}

}  // namespace
}  // namespace zel::test
