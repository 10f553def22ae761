// The column axial-force table: combinations of the stored forces under
// each snow mode, hardware method and brace mode, the storey maxima and the
// copies for the foundation. The stores are filled by their lets; the
// combination state comes from the project through `start`.
#include "../document/chain_fixture.h"
#include "loads/axial_tables.h"
#include "members/vqcolm.h"

namespace zel::test {
namespace {

class ColmAxialTest : public ChainTest {
protected:
    void SetUp() override {
        ChainTest::SetUp();
        C().ColmLNReSet();
        C().ColmVNReSet();
    }
    VQColm& C() { return *doc->VQColm(); }
    // G, P1, P2, S of a column.
    void Long(int16_t s, int32_t col, int32_t g, int32_t p1, int32_t p2, int32_t snow) {
        C().ColmLN(1, s, col, g);
        C().ColmLN(2, s, col, p1);
        C().ColmLN(3, s, col, p2);
        C().ColmLN(4, s, col, snow);
    }
    // V1..V4 of a column in a direction.
    void Wall(int16_t s, int16_t d, int32_t col, std::array<int32_t, 4> v) {
        for (int16_t c = 1; c <= 4; ++c) C().ColmVN(c, s, d, col, v[static_cast<size_t>(c - 1)]);
    }
    // Snow zone on or off, the hardware method, one-sided braces on storey 1.
    void State(bool heavySnow, int16_t hardware = 0, bool oneSided = false) {
        doc->Gene()->SnowZone(heavySnow ? 1 : 0);
        doc->CalcCondition_Kanamono(hardware);
        Put(kind::kEwall, 1, {Rec(1, 1, 3, 1, 1, oneSided ? 1.0f : 0.0f)});
        EXPECT_EQ(C().start(1), 0);  // the modes only
    }
};

TEST_F(ColmAxialTest, LongTermCombinationsFollowTheSnowMode) {
    Long(1, 1, 10000, 2000, 500, 3000);
    Long(1, 2, 10000, 2000, 500, 0);
    struct Case {
        bool snow;
        int32_t col;
        int16_t code;
        int32_t expected;
    };
    // sL 0.7 and sS 0.35 in a heavy-snow zone whose percentages are unset:
    // 0.7 x 3000 = 2100, 0.35 x 3000 = 1050.
    const Case cases[] = {
        {true, 1, 1, 10000},  {true, 1, 4, 3000},   {true, 1, 11, 12000}, {true, 1, 12, 14100},
        {true, 1, 13, 10500}, {true, 1, 14, 13050}, {true, 1, 15, 15000}, {true, 1, 20, 13050},
        // no wall force: 16 still has the snow, 18 is nothing
        {true, 1, 16, 13050}, {true, 1, 17, 13050}, {true, 1, 18, 0},     {true, 1, 19, 0},
        {true, 1, 5, 0},      {true, 1, 21, 0},     {true, 1, 0, 0},
        // without snow on the column: 15 and the snow shares are nothing
        {true, 2, 15, 0},     {true, 2, 12, 0},     {true, 2, 14, 0},     {true, 2, 16, 0},
        // no snow zone: no snow combination exists
        {false, 1, 11, 12000}, {false, 1, 12, 0},   {false, 1, 14, 0},    {false, 1, 20, 0},
        {false, 1, 15, 15000}, {false, 1, 16, 0},   {false, 1, 26, 12000}, {false, 1, 28, 12000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "snow " << c.snow << " column " << c.col << " code "
                                          << c.code);
        State(c.snow);
        EXPECT_EQ(C().ColmLN(c.code, 1, c.col), c.expected);
        if (c.code == 14) {
            EXPECT_EQ(C().ColmLN(20, 1, c.col), c.expected);
        }
    }
    // The snow factors of the general items when they are set.
    doc->Gene()->SnowLpercent(50);
    doc->Gene()->SnowSpercent(20);
    State(true);
    EXPECT_EQ(C().ColmLN(12, 1, 1), 13500);
    EXPECT_EQ(C().ColmLN(14, 1, 1), 12600);
}

TEST_F(ColmAxialTest, HorizontalCombinationsByMethodAndDirection) {
    Long(1, 1, 10000, 2000, 500, 3000);
    // Loading along X (2): an uplift in the first hardware case; along Y (1)
    // compression.
    Wall(1, 2, 1, {-2500, 1800, 3000, -3000});
    Wall(1, 1, 1, {700, -700, 400, -400});
    struct Case {
        int16_t hardware;
        int16_t code;
        int32_t expected;
    };
    const Case cases[] = {
        // K10(X) = max(0, |-2500|, |3000|) = 3000; K10(Y) = 700.
        {0, 18, 15000},  // 3000 + 12000
        {0, 19, 12700},
        {0, 16, 16050},  // 3000 + 12000 + 1050
        {0, 17, 13750},
        // Standard method: the larger hardware case plus G + P1.
        {0, 28, 13800},  // 1800 + 12000
        {0, 29, 12700},
        {0, 26, 14850},  // 1800 + 1050 + 12000
        // Detailed method: the larger uplift as a positive number alone.
        {1, 28, 2500},
        {1, 29, 700},
        {1, 26, 3550},  // 2500 + 1050
        {1, 18, 15000},  // the section forces do not depend on the method
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "method " << c.hardware << " code " << c.code);
        State(true, c.hardware);
        EXPECT_EQ(C().ColmLN(c.code, 1, 1), c.expected);
    }
    State(true, 0);
    EXPECT_EQ(C().ColmVN(10, 1, 2, 1), 3000);
    EXPECT_EQ(C().ColmVN(11, 1, 2, 1), 13050 + 3000);
    EXPECT_EQ(C().ColmVN(20, 1, 2, 1), 1800);
    State(true, 1);
    EXPECT_EQ(C().ColmVN(20, 1, 2, 1), 2500);
}

TEST_F(ColmAxialTest, EnvelopesWithAndWithoutOneSidedBraces) {
    // Cases 2 and 4 large: without one-sided braces they are mirror images
    // and not looked at.
    Wall(1, 2, 1, {100, 9000, -200, 8000});
    // Every case in tension.
    Wall(1, 2, 2, {-100, -50, -200, -10});
    State(false, 0, false);
    EXPECT_EQ(C().BraceMode(), 0);
    EXPECT_EQ(C().ColmVN(10, 1, 2, 1), 200);
    EXPECT_EQ(C().ColmVN(30, 1, 2, 1), 9000);
    EXPECT_EQ(C().ColmVN(10, 1, 2, 2), 200);
    EXPECT_EQ(C().ColmVN(30, 1, 2, 2), 200);
    EXPECT_EQ(C().ColmVN(-30, 1, 2, 2), 200);
    EXPECT_EQ(C().ColmVN(-31, 1, 2, 2), 200);
    State(false, 0, true);
    EXPECT_EQ(C().BraceMode(), 1);
    EXPECT_EQ(C().ColmVN(10, 1, 2, 1), 9000);
    EXPECT_EQ(C().ColmVN(10, 1, 2, 2), 0);  // never below 0
    EXPECT_EQ(C().ColmVN(30, 1, 2, 2), -10);
    EXPECT_EQ(C().ColmVN(-30, 1, 2, 2), 200);
    EXPECT_EQ(C().ColmVN(-31, 1, 2, 2), 200);
    EXPECT_EQ(C().ColmVN(12, 1, 2, 2), 0);  // no such code
    // The brace mode alone follows the walls.
    Put(kind::kEwall, 1, {Rec(1, 1, 3, 1, 1, 0)});
    C().SujikaiExist();
    EXPECT_EQ(C().BraceMode(), 0);
}

TEST_F(ColmAxialTest, ShortTermForcesTellWhichCaseGoverned) {
    Long(1, 1, 10000, 2000, 500, 3000);
    Wall(1, 2, 1, {1500, -400, 2500, 600});
    State(true);
    std::string korW = "x";
    struct Case {
        int16_t code, sense;
        int32_t expected;
        const char* korW;
    };
    const Case cases[] = {
        {1, 1, 12000 + 2500, ""},
        {3, 1, 13050 + 2500, ""},
        {4, 1, 12000 + 2500, "W"},  // V3 > V1
        {6, 1, 13050 + 2500, "W"},
        {12, 1, 12000 + 2500, "W"},
        {12, 2, 12000 + 600, "W"},  // V4 > V2
        {14, 2, 13050 + 600, "W"},
        {2, 1, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "code " << c.code << " sense " << c.sense);
        EXPECT_EQ(C().ColmVN_S(c.code, 1, c.sense, 1, 2, korW), c.expected);
        EXPECT_EQ(korW, c.korW);
    }
    Wall(1, 2, 1, {2500, -400, 1500, -600});
    EXPECT_EQ(C().ColmVN_S(4, 1, 1, 1, 2, korW), 14500);
    EXPECT_EQ(korW, "K");
    EXPECT_EQ(C().ColmVN_S(12, 1, 2, 1, 2, korW), 11600);  // -400 > -600
    EXPECT_EQ(korW, "K");
    // A storey the building lacks leaves the text alone.
    korW = "x";
    EXPECT_EQ(C().ColmVN_S(4, 3, 1, 1, 2, korW), 0);
    EXPECT_EQ(korW, "x");
}

TEST_F(ColmAxialTest, StoresGrowAndKeepWhatTheyHold) {
    // One by one far beyond the first extent of 10.
    for (int32_t k = 1; k <= 500; ++k) {
        C().ColmVN(3, 2, 1, k, k);
        C().ColmLN(2, 1, k, -k);
    }
    for (int32_t k = 1; k <= 500; ++k) {
        ASSERT_EQ(C().ColmVN(3, 2, 1, k), k);
        ASSERT_EQ(C().ColmLN(2, 1, k), -k);
    }
    EXPECT_EQ(C().ColmVN(3, 2, 2, 7), 0);
    EXPECT_EQ(C().ColmLN(2, 1, 100000), 0);
    EXPECT_EQ(C().ColmVN(3, 2, 1, 100000), 0);
    EXPECT_EQ(C().ColmLN(11, 1, 0), 0);
}

TEST_F(ColmAxialTest, StoreyMaximaKeepTheFirstColumn) {
    State(false);
    Put(kind::kColm, 1, {Rec(1, 1), Rec(5, 1), Rec(1, 5)});
    Put(kind::kColm, 2, {Rec(1, 1)});
    // No horizontal force stored: no short-term maximum, so no data.
    Long(1, 1, 8000, 1000, 0, 0);
    Long(1, 2, 9000, 1000, 0, 0);
    Long(1, 3, 9000, 1000, 0, 0);
    Long(2, 1, 4000, 500, 0, 0);
    EXPECT_EQ(C().GetColmMaxN(1), 0);
    EXPECT_EQ(C().ColmNLMax(1), 10000);
    EXPECT_EQ(C().ColmMaxN(1, VQColm::kMaxL1).column, 2);
    // With wall forces in both storeys every maximum is there.
    Wall(1, 2, 3, {0, 0, 500, -500});
    Wall(1, 1, 1, {0, 0, 500, -500});
    Wall(2, 1, 1, {0, 0, 100, -100});
    EXPECT_EQ(C().GetColmMaxN(0), 1);
    EXPECT_EQ(C().ColmMaxN(1, VQColm::kMaxS2).value, 10500);
    EXPECT_EQ(C().ColmMaxN(1, VQColm::kMaxS2).column, 3);
    EXPECT_EQ(C().ColmNSMax(1), 10500);
    EXPECT_EQ(C().ColmNLMax(2), 4500);
    // Only the columns standing on a wall (kind 6) count for the wall maxima.
    Put(kind::kWall, 1, {Rec(1, 1, 5, 1)});
    EXPECT_EQ(C().GetColmMaxN(1), 1);
    EXPECT_EQ(C().ColmMaxN(1, VQColm::kMaxW1).value, 10000);
    EXPECT_EQ(C().ColmMaxN(1, VQColm::kMaxW1).column, 2);
    // Snow maxima only with snow.
    EXPECT_EQ(C().ColmMaxN(1, VQColm::kMaxS1).value, 0);
    // A storey where no column has a positive G + P1 + K fails.
    Wall(2, 1, 1, {0, 0, 0, 0});
    C().ColmLN(1, 2, 1, 0);
    C().ColmLN(2, 2, 1, 0);
    EXPECT_EQ(C().GetColmMaxN(0), 0);
    EXPECT_EQ(C().GetColmMaxN(1), 1);
}

TEST_F(ColmAxialTest, CopiesForTheFoundation) {
    Put(kind::kColm, 1, {Rec(1, 1), Rec(5, 1)});
    Put(kind::kColm, 2, {Rec(1, 1), Rec(5, 1)});
    const int32_t n = gMembers.plain[kind::kColm].Capacity();
    Long(1, 2, 6000, 1000, 400, 900);
    Long(2, 2, 3000, 500, 200, 900);
    Wall(1, 2, 2, {-7000, 7000, 1200, -1200});
    AxialTable t;
    ASSERT_EQ(C().ColmPList(2, t, 0), 1);
    EXPECT_EQ(t.mode, 2);
    EXPECT_EQ(t.columns, n);
    EXPECT_EQ(t.At(1, 1, 2, 2), -7000 + 6400);
    EXPECT_EQ(t.At(2, 1, 2, 2), 7000 + 6400);
    EXPECT_EQ(t.At(4, 1, 2, 2), -1200 + 6400);
    EXPECT_EQ(t.At(1, 1, 1, 2), 6400);  // no force along Y
    EXPECT_EQ(t.At(1, 2, 1, 2), 3200);
    EXPECT_EQ(t.At(1, 1, 2, 1), 0);
    ASSERT_EQ(C().ColmPList(1, t, 2), 1);
    EXPECT_EQ(t.mode, 1);
    EXPECT_EQ(t.At(2, 2, 2), 500);
    EXPECT_EQ(t.At(2, 1, 2), 0);  // storey 1 not asked for
    // Another mode leaves the table as it was.
    ASSERT_EQ(C().ColmPList(3, t, 0), 1);
    EXPECT_EQ(t.At(2, 2, 2), 500);
}

}  // namespace
}  // namespace zel::test
