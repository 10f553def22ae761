// A level-2 frame on the axes of a 0.91 m module (axis number n at
// 1.82 + 0.91 (n - 1)) for the wind-resisting beams of the beam dialog:
// beams round the square of axes 1 to 5, one across it on axis 3 with no
// wall along it, and a cantilever going on from the front beam.
#pragma once

#include "gird_fixture.h"
#include "model/axis_table.h"

namespace zel::test {

class WindFrameTest : public GirdDesignTest {
protected:
    void SetUp() override {
        GirdDesignTest::SetUp();
        gModel.ModuleLength = 0.91f;
        gModel.XYBase = 1;
        ASSERT_EQ(JikuModuleSet(-1), -1);
        // 1 front (105 x 240), 2 back, 3 left, 4 right, 5 across on axis 3.
        Put(kind::kGird, 2,
            {Rec(1.82f, 1.82f, 5.46f, 1.82f, 1, 105, 240), Rec(1.82f, 5.46f, 5.46f, 5.46f, 1, 105, 240),
             Rec(1.82f, 1.82f, 1.82f, 5.46f, 1, 105, 240), Rec(5.46f, 1.82f, 5.46f, 5.46f, 1, 105, 240),
             Rec(3.64f, 1.82f, 3.64f, 5.46f, 1, 105, 240)});
        Put(kind::kCgrd, 2, {Rec(5.46f, 1.82f, 6.37f, 1.82f, 1, 105, 180)});
        // Walls along the front: storey 1 as far as the cantilever's tip,
        // 2.5 m high; storey 2 over half the front beam, 2.4 and 2.6 m.
        Put(kind::kWall, 1, {Rec(1.82f, 1.82f, 6.37f, 1.82f, 1, 2.5f, 2.5f)});
        Put(kind::kWall, 2, {Rec(1.82f, 1.82f, 3.64f, 1.82f, 1, 2.4f, 2.6f)});
    }
};

}  // namespace zel::test
