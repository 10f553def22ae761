// The floor diaphragm met by cut lines: covered length, weighted value,
// width less the openings, and the items of each line.
#include <gtest/gtest.h>

#include <vector>

#include "../model/model_fixture.h"
#include "loads/floor_rigidity.h"

namespace zel::test {
namespace {

class FloorRigidityTest : public ModelTest {};

TEST_F(FloorRigidityTest, OneLineLessAStairwell) {
    // A 6.0 m deep diaphragm of 2.0 kN/m across x = 3, and a stairwell 1.82 m
    // deep inside it.
    Put(kind::kYukaGousei, 2, {Rec(1, 1, 5, 7, 2.0f, 1)});
    Put(kind::kKaidan, 2, {Rec(2, 3, 4, 4.82f)});
    float avg = 0;
    double width = 0;
    EXPECT_NEAR(YukaGouseiLineValue(2, 1, 3, 3, avg, width), 4.18f, 1e-5);
    EXPECT_FLOAT_EQ(avg, 2.0f);
    EXPECT_NEAR(width, 4.18f, 1e-5);
    // A lift shaft is an opening up to the top storey's level, not on the
    // roof level above it.
    Put(kind::kEv, 2, {Rec(2, 5, 4, 6)});
    EXPECT_NEAR(YukaGouseiLineValue(2, 1, 3, 3, avg, width), 3.18f, 1e-5);
    Put(kind::kYukaGousei, 3, {Rec(1, 1, 5, 7, 2.0f, 1)});
    Put(kind::kEv, 3, {Rec(2, 5, 4, 6)});
    EXPECT_FLOAT_EQ(YukaGouseiLineValue(3, 1, 3, 3, avg, width), 6.0f);
}

TEST_F(FloorRigidityTest, StairwellInsideADiaphragm) {
    Put(kind::kYukaGousei, 2, {Rec(1, 1, 5, 7, 2.0f, 1), Rec(6, 1, 9, 7, 2.0f, 1)});
    Put(kind::kKaidan, 2, {Rec(2, 3, 4, 4.82f), Rec(5, 3, 7, 4)});
    EXPECT_EQ(KaidanInYukaGousei(2, 1), 1);
    EXPECT_EQ(KaidanInYukaGousei(2, 2), 0);  // stairwell 2 only reaches into it
    EXPECT_EQ(KaidanInYukaGousei(1, 1), 0);
}

TEST_F(FloorRigidityTest, NothingOnEitherLine) {
    float avg = -1;
    double width = 0;
    EXPECT_EQ(YukaGouseiLineValue(2, 2, 3, 5, avg, width), 0.0f);
    EXPECT_EQ(avg, 0.0f);
    EXPECT_EQ(width, -9999.0f);
}

TEST_F(FloorRigidityTest, TwoLinesAndTheirItems) {
    // Lines A at y = 2 and B at y = 6. Member 1 ends exactly on A (meets
    // neither); member 2 reaches A only (3.0 kN/m, 4 m long in x).
    Put(kind::kYukaGousei, 2, {Rec(1, 0, 5, 2, 9.0f, 1), Rec(1, 1, 5, 4, 3.0f, 1)});
    float avg = 0;
    double width = 0;
    int16_t c1 = 1, c2 = 0;
    std::vector<float> v1, l1, v2, l2;
    EXPECT_FLOAT_EQ(YukaGouseiLineValue(2, 2, 6, 2, avg, width, c1, c2, v1, l1, v2, l2), 4.0f);
    EXPECT_FLOAT_EQ(avg, 3.0f);
    EXPECT_FLOAT_EQ(width, 4.0f);
    ASSERT_EQ(c1, 1);
    EXPECT_EQ(c2, 0);
    EXPECT_FLOAT_EQ(v1[1], 3.0f);
    EXPECT_FLOAT_EQ(l1[1], 4.0f);
    // A member spanning both lines, shorter on B: B's length when both have
    // items and B is the smaller.
    Put(kind::kYukaGousei, 2, {Rec(1, 1, 5, 4, 3.0f, 1), Rec(2, 4, 4, 7, 1.0f, 1)});
    MemberSet(kind::kYukaGousei, 2, 3, Rec(6, 1, 8, 7, 2.0f, 1));
    c1 = 1;
    EXPECT_FLOAT_EQ(YukaGouseiLineValue(2, 2, 2, 6, avg, width, c1, c2, v1, l1, v2, l2), 4.0f);
    EXPECT_EQ(c1, 2);  // members 1 and 3 on A
    EXPECT_EQ(c2, 2);  // members 2 and 3 on B
    EXPECT_FLOAT_EQ(avg, (1.0f * 2 + 2.0f * 2) / 4);
    EXPECT_FLOAT_EQ(width, 7.0f);  // from x = 1 to 8
}

TEST_F(FloorRigidityTest, PolygonDiaphragms) {
    // A right triangle with legs on x = 0.5 .. 4.5 and y = 1 .. 5.
    PolyRec p;
    p.x = {0.5f, 4.5f, 0.5f};
    p.y = {1, 1, 5};
    p.p1 = 2.5f;
    PolyMemberSet(kind::kGousei3, 2, 1, p);
    float avg = 0;
    double width = 0;
    // One line x = 2.5 crosses it from y = 1 to y = 3.
    EXPECT_NEAR(YukaGouseiLineValue(2, 1, 2.5f, 2.5f, avg, width), 2.0f, 1e-4);
    EXPECT_FLOAT_EQ(avg, 2.5f);
    // Between x = 1.5 and 3.5: chords of 3 m on A and 1 m on B; B's.
    EXPECT_NEAR(YukaGouseiLineValue(2, 1, 1.5f, 3.5f, avg, width), 1.0f, 1e-4);
    EXPECT_NEAR(width, 3.0f, 1e-4);
}

}  // namespace
}  // namespace zel::test
