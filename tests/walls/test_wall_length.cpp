// Multipliers and reduction of one wall, the effective wall length of every
// line, and the quasi-bearing walls.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "wall_fixture.h"

namespace zel::test {
namespace {

struct LengthLinks : WallCalcLinks {
    // Factor of a wall on a beam by wall reference; 1 for the others.
    std::map<int32_t, float> bend;
    int16_t BendDataCheck() override { return 1; }
    float EWallNoValue(int16_t, int32_t wall, int16_t) override {
        const auto it = bend.find(wall);
        return it == bend.end() ? 1.0f : it->second;
    }
};

enum Spec : int16_t {
    k45Single = 1,  // 45x90 single brace, 2.0
    k90Single,      // 90x90 single brace, 3.0
    kCrossed,       // 45x90 crossed, 4.0
    kMud,           // mud wall, 6.0
    kLathBoth,      // lath on both faces, 1.0
    kPlywood,       // structural plywood, 2.5
    k275,           // boards, 2.75
    kSeven,         // boards, 7.0
    k90Heavy,       // 90x90 single brace, 4.5
    k45Boards,      // 45x90 brace and boards, 4.5
    k90Crossed,     // 90x90 crossed, 5.0
    kTwo,           // boards, 2.0
};

class WallLengthTest : public WallTest {
protected:
    void SetUp() override {
        WallTest::SetUp();
        jiku().Links(&links);
        BraceSpecs({"筋かい45片,2,3,1,0,", "筋かい90片,3,4,1,0,", "筋かい45たすき,4,3,3,0,",
                    "土塗壁,6,6,0,0,", "木ずり両面,1,0,0,22,", "構造用合板,2.5,0,0,1,",
                    "面材275,2.75,0,0,1,", "面材7,7,0,0,1,", "筋かい90片強,4.5,4,1,0,",
                    "合板+筋かい45,4.5,3,1,1,", "筋かい90たすき,5,4,3,0,", "面材2,2,0,0,1,"});
        Storeys(1);
        for (int s = 1; s <= 3; ++s) Put(17, s, {Rec(0.91f, 0.91f, 9.1f, 7.28f)});
    }
    const EWallLineInfo& LineAt(int storey, int slot, float pos) {
        const WallLineState& w = jiku().StateForTest();
        for (int e = 1; e <= w.lines.Count(); ++e)
            if (std::fabs(w.lines.At(storey, slot, e)->pos - pos) < 0.0005f)
                return *w.lines.At(storey, slot, e);
        static const EWallLineInfo none;
        ADD_FAILURE() << "no line at " << pos << " in slot " << slot;
        return none;
    }
    LengthLinks links;
};

// ---- one wall ------------------------------------------------------------------

TEST_F(WallLengthTest, MultiplierOfASingleBraceBySideAndWallDirection) {
    Put(4, 1,
        {Rec(0.91f, 0.91f, 0.91f, 2.73f, k45Single, 1),
         Rec(1.82f, 0.91f, 1.82f, 2.73f, k90Single, 0), Rec(2.73f, 0.91f, 2.73f, 2.73f, kMud, 1)});
    VQEJiku& j = jiku();
    struct Case {
        int16_t spec, caseArg;
        int32_t wall;
        float want;
    };
    const Case cases[] = {
        {k45Single, 1, 1, 1.5f}, {k45Single, 2, 1, 2.5f},
        {k45Single, 0, 1, 2.0f}, {k45Single, -1, 1, 2.0f},  // a negative odd case: side 0
        {k90Single, 1, 2, 5.0f}, {k90Single, 2, 2, 4.0f},   // t = 2 and t = 3
        {kCrossed, 1, 1, 4.0f},  {kCrossed, 2, 1, 4.0f},    // crossed: never adjusted
        {kSeven, 1, 1, 7.0f},                               // no brace: as it stands
        {k90Heavy, 1, 2, 5.0f},                             // 4.5 + 2 capped
        {kMud, 1, 3, 5.0f},                                 // 6.0 capped on this path
        {kMud, 0, 3, 6.0f},                                 // not on the plain one
        {0, 1, 1, 0.0f},         {k45Single, 1, -1, 1.5f},  // a quasi-wall takes brace direction 1
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(j.EwallBairituGet(c.spec, c.caseArg, 1, c.wall), c.want)
            << c.spec << " case " << c.caseArg << " wall " << c.wall;
}

TEST_F(WallLengthTest, CorrectionBaseAndReductionFactor) {
    Put(1, 1, {Rec(0.91f, 0.91f), Rec(0.91f, 2.73f), Rec(3.64f, 0.91f), Rec(3.64f, 2.73f)});
    Put(4, 1,
        {Rec(0.91f, 0.91f, 0.91f, 2.73f, kLathBoth),
         Rec(3.64f, 0.91f, 3.64f, 2.73f, k45Boards, 1)});
    VQEJiku& j = jiku();
    float a = 0, brace = 0, board = 0, lath = 0;
    EXPECT_EQ(j.EwallCorrectionBase(1, 1, 0, a, brace, board, lath), 120);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(lath, 1.0f);
    EXPECT_FLOAT_EQ(brace + board, 0);
    EXPECT_FLOAT_EQ(j.EwallReductionFactor(1, 1, 0, 1), 0.8f);
    // 45x90 brace on the side it works (1.5) and boards (3.0): all at 150.
    EXPECT_EQ(j.EwallCorrectionBase(1, 2, 1, a, brace, board, lath), 150);
    EXPECT_FLOAT_EQ(a, 4.0f);
    EXPECT_FLOAT_EQ(brace, 1.5f);
    EXPECT_FLOAT_EQ(board, 2.5f);
    // No column at an end: the wall does not count.
    Put(1, 1, {Rec(0.91f, 0.91f), Rec(5, 5)});
    EXPECT_FLOAT_EQ(j.EwallReductionFactor(1, 1, 0, 1), 0);
}

TEST_F(WallLengthTest, InclinedFrameAndHeightDifference) {
    Storeys(2);
    Put(1, 2, {Rec(0.91f, 0.91f), Rec(0.91f, 2.73f)});
    Put(4, 2,
        {Rec(0.91f, 0.91f, 0.91f, 2.73f, kPlywood, 0, 0, 1, 0.5f),
         Rec(1.82f, 0.91f, 1.82f, 2.73f, kPlywood, 0, 0, 1, -2.0f),
         Rec(2.73f, 0.91f, 2.73f, 2.73f, kPlywood, 0, 0.2f)});
    VQEJiku& j = jiku();
    float offset = 7;
    EXPECT_FLOAT_EQ(j.KeisyaJikuFactor(2, 1, offset), 0.984f);  // 79.875 degrees
    EXPECT_FLOAT_EQ(offset, 0.5f);
    EXPECT_FLOAT_EQ(j.KeisyaJikuFactor(2, 2, offset), 0);  // 54.462 degrees
    EXPECT_FLOAT_EQ(offset, 0);
    EXPECT_FLOAT_EQ(j.KeisyaJikuFactor(2, 3, offset), 1);
    EXPECT_FLOAT_EQ(j.EwallReductionFactor(2, 1, 0, 1), 0.984f);
    // Height difference 0.2 m: 2.8 / 3.0 = 0.9333, cut to 0.933.
    Put(1, 2, {Rec(2.73f, 0.91f), Rec(2.73f, 2.73f)});
    EXPECT_FLOAT_EQ(j.EwallReductionFactor(2, 3, 0, 1), 0.933f);
    EXPECT_FLOAT_EQ(j.EwallReductionFactor(2, 3, 0, 0), 1);
}

// ---- effective wall length -----------------------------------------------------

TEST_F(WallLengthTest, WallsOfAMultipleOfHalfAreGrouped) {
    Put(4, 1,
        {Rec(0.91f, 0.91f, 0.91f, 1.82f, kPlywood), Rec(0.91f, 2.73f, 0.91f, 4.55f, kPlywood),
         Rec(5.46f, 0.91f, 5.46f, 1.82f, kTwo), Rec(5.46f, 2.73f, 5.46f, 4.55f, k275),
         Rec(0.91f, 0.91f, 3.64f, 0.91f, kPlywood)});
    ASSERT_EQ(jiku().Calc(4, 0, 1), 0);
    const EWallLineInfo& a = LineAt(1, 1, 0.91f);
    EXPECT_FLOAT_EQ(a.ld, 6.825f);
    EXPECT_EQ(a.ldText, "2.5 * 2.730");
    const EWallLineInfo& b = LineAt(1, 1, 5.46f);
    EXPECT_FLOAT_EQ(b.ld, 6.825f);
    EXPECT_EQ(b.ldText, "2.0 * 0.910 + 2.75 * 1.820");
    EXPECT_EQ(b.wallDir, 1);
    EXPECT_FLOAT_EQ(b.x1, 5.46f);
    // One case: slots 3 and 4 are copies of 1 and 2, entry by entry.
    const WallLineState& w = jiku().StateForTest();
    for (int e = 1; e <= w.lines.Count(); ++e)
        for (int slot = 1; slot <= 2; ++slot) {
            EXPECT_EQ(w.lines.At(1, slot, e)->ld, w.lines.At(1, slot + 2, e)->ld);
            EXPECT_EQ(w.lines.At(1, slot, e)->ldText, w.lines.At(1, slot + 2, e)->ldText);
            EXPECT_EQ(w.lines.At(1, slot, e)->pos, w.lines.At(1, slot + 2, e)->pos);
        }
}

TEST_F(WallLengthTest, WallOnABeamTakesItsFactorAsASingleTerm) {
    Storeys(2);
    for (int s = 1; s <= 2; ++s)
        Put(4, s,
            {Rec(0.91f, 0.91f, 0.91f, 2.73f, kPlywood), Rec(0.91f, 0.91f, 3.64f, 0.91f, kPlywood)});
    links.bend[1] = 0.85f;
    ASSERT_EQ(jiku().Calc(4, 0, 1), 1);  // G on
    // The wall on the beam: a single term even for a multiple of 0.5.
    EXPECT_EQ(LineAt(1, 1, 0.91f).ldText, "2.50 * 1.820 * 0.850");
    EXPECT_FLOAT_EQ(LineAt(1, 1, 0.91f).ld, 3.868f);  // rounded by the sort
    // Its factor 0: a fatal error, and the wall adds nothing.
    links.bend[1] = 0;
    ASSERT_EQ(jiku().Calc(4, 0, 1), 1);
    EXPECT_NE(Messages().find("1階 耐力壁No.1低減係数エラー"), std::string::npos) << Messages();
    EXPECT_FLOAT_EQ(jiku().EWallLineLd(1, 1, 1, 0), 0);
    EXPECT_FLOAT_EQ(jiku().EWallLineLd(1, 1, 2, 0), 0);
}

TEST_F(WallLengthTest, SimpleModeCapsAtFiveAndReadsNoFactor) {
    Storeys(2);
    for (int s = 1; s <= 2; ++s)
        Put(4, s,
            {Rec(0.91f, 0.91f, 0.91f, 2.73f, kSeven), Rec(0.91f, 0.91f, 3.64f, 0.91f, kPlywood)});
    links.bend[1] = 0.5f;
    ASSERT_EQ(jiku().Calc(0, 0, 0), 0);
    EXPECT_FLOAT_EQ(LineAt(1, 1, 0.91f).ld, 9.1f);  // 5.0 x 1.82
    EXPECT_EQ(LineAt(1, 1, 0.91f).ldText, "5.0 * 1.820");
}

TEST_F(WallLengthTest, ObliqueWallSharesByTheSquaresOfCosineAndSine) {
    Put(4, 1,
        {Rec(0.91f, 0.91f, 0.91f, 2.73f, kPlywood), Rec(0.91f, 0.91f, 3.64f, 0.91f, kPlywood),
         Rec(1, 1, 4, 5, kTwo)});
    ASSERT_EQ(jiku().Calc(0, 0, 0), 0);
    const EWallLineInfo& x = LineAt(1, 2, 3.0f);
    EXPECT_FLOAT_EQ(x.ld, 3.6f);
    EXPECT_EQ(x.ldText, "2.00 * 1.800");
    EXPECT_EQ(x.wallDir, 3);
    const EWallLineInfo& y = LineAt(1, 1, 2.5f);
    EXPECT_FLOAT_EQ(y.ld, 6.4f);
    EXPECT_EQ(y.ldText, "2.00 * 3.200");
}

TEST_F(WallLengthTest, SimpleModeWithFourCasesKeepsTheDirectionsApart) {
    Put(4, 1, {Rec(0.91f, 0.91f, 0.91f, 1.82f, k45Single, 1)});
    doc->CalcCondition_V(5, 1);
    ASSERT_EQ(jiku().Calc(2, 0, 0), 8);
    EXPECT_EQ(jiku().CalcTypeCase(), 4);
    EXPECT_FLOAT_EQ(LineAt(1, 1, 0.91f).ld, 1.365f);  // 1.5 x 0.91, positive direction alone
    EXPECT_FLOAT_EQ(LineAt(1, 3, 0.91f).ld, 2.275f);  // 2.5 x 0.91
}

TEST_F(WallLengthTest, MissingSpecificationCountsNothingAndIsTold) {
    Storeys(2);
    for (int s = 1; s <= 2; ++s)
        Put(1, s,
            {Rec(0.91f, 0.91f), Rec(0.91f, 2.73f), Rec(5.46f, 0.91f), Rec(5.46f, 2.73f),
             Rec(3.64f, 0.91f)});
    for (int s = 1; s <= 2; ++s)
        Put(4, s,
            {Rec(0.91f, 0.91f, 0.91f, 2.73f, 99), Rec(5.46f, 0.91f, 5.46f, 2.73f, kPlywood),
             Rec(0.91f, 0.91f, 3.64f, 0.91f, kPlywood)});
    ASSERT_EQ(jiku().Calc(4, 0, 1), 1);
    EXPECT_NE(Messages().find("1階 耐力壁No.1の耐力壁仕様 99 が仕様リストにない"),
              std::string::npos)
        << Messages();
    EXPECT_FLOAT_EQ(LineAt(1, 1, 5.46f).ld, 4.55f);
    EXPECT_FLOAT_EQ(jiku().EWallLineLd(1, 1, 2, 0), 0);  // the dangling wall's line is empty
}

TEST_F(WallLengthTest, QuasiWallOverSevenIsToldAndStillCounts) {
    HinSpecs({"合板固定,2.5,2,,0,-1,-1"});
    doc->CalcCondition_V(0, 1);
    Put(4, 1, {Rec(0.91f, 0.91f, 0.91f, 2.73f, kMud), Rec(0.91f, 0.91f, 3.64f, 0.91f, kPlywood)});
    Put(5, 1, {Rec(0.91f, 0.91f, 0.91f, 2.73f, 1)});
    Columns(1);
    ASSERT_EQ(jiku().Calc(4, 0, 1), 4);
    EXPECT_NE(Messages().find("壁倍率が 7.0 を超えている"), std::string::npos) << Messages();
    // 6.0 x 1.82 + the quasi-wall 2.5 x 1.82.
    EXPECT_FLOAT_EQ(LineAt(1, 1, 0.91f).ld, 15.47f);
    // Above 5.0 a multiplier has no group: a single term.
    EXPECT_EQ(LineAt(1, 1, 0.91f).ldText, "6.00 * 1.820 + 2.50 * 1.820");
}

TEST_F(WallLengthTest, LineWithoutFloorRigidityIsToldAndHasNoLength) {
    Storeys(2);
    HinSpecs({"合板固定,1,2,,0,-1,-1"});
    doc->CalcCondition_V(0, 1);
    for (int s = 1; s <= 2; ++s)
        Put(4, s,
            {Rec(0.91f, 0.91f, 0.91f, 2.73f, kPlywood), Rec(0.91f, 0.91f, 3.64f, 0.91f, kPlywood)});
    for (int s = 1; s <= 2; ++s) Columns(s);
    Put(25, 2, {Rec(0.5f, 0.5f, 4.0f, 2.0f)});  // floor rigidity across x = 0.91
    Put(26, 3, {Rec(0.5f, 0.5f, 4.0f, 2.0f)});  // a stairwell across the storey-2 lines
    links.bend.clear();
    ASSERT_EQ(jiku().Calc(4, 0, 1), 4 + 1);
    EXPECT_FLOAT_EQ(LineAt(1, 1, 0.91f).lineLen, 1.5f);
    EXPECT_FLOAT_EQ(LineAt(1, 3, 0.91f).lineLen, 1.5f);
    EXPECT_NE(Messages().find("Y方向 3F に床剛性が０の区間がある"), std::string::npos)
        << Messages();
    EXPECT_FLOAT_EQ(LineAt(2, 1, 0.91f).lineLen, 0);
}

// ---- quasi-bearing walls --------------------------------------------------------

TEST_F(WallLengthTest, OneFaceOfAQuasiWall) {
    Storeys(2);                              // storey 1: 2.9 m, storey 2: 2.8 m
    HinSpecs({"固定,1.0,2,,2.5,-1,-1",       // 1 fixed multiplier
              "下地-1,2.5,2,,0,-1,2.8",      // 2 BH -1: 2.9 - 0.1
              "内法-1,2.5,2,,0,2.0,-1",      // 3 OH -1: 2.9 - 1.0
              "腰0.35,2.5,2,,2.0,2.35,2.0",  // 4 board 0.35
              "腰0.36,2.5,2,,2.0,2.36,2.0",  // 5 board 0.36
              "比0.8,2.5,2,,0.4,2.4,2.5",    // 6 h / OH = 0.8
              "木摺,0.5,0,,0,2.5,2.5",       // 7 lath, h = OH
              "合板,2.5,2,,0,2.5,2.5",       // 8 plywood, h = OH
              "例,2.5,2,,2.0,0,0",           // 9 the worked example
              "逆,2.5,2,,2.5,2.0,2.5"});     // 10 base below the opening
    VQEJiku& j = jiku();
    float oh = 0, bh = 0;
    int16_t kind = 0;
    EXPECT_FLOAT_EQ(j.PwallCheck(1, 1, oh, bh, kind), 1.0f);
    EXPECT_EQ(kind, 1);
    EXPECT_FLOAT_EQ(oh, -1);
    EXPECT_EQ(Messages(), "");
    j.PwallCheck(2, 1, oh, bh, kind);
    EXPECT_FLOAT_EQ(bh, 2.8f);
    j.PwallCheck(3, 1, oh, bh, kind);
    EXPECT_FLOAT_EQ(oh, 1.9f);
    kind = 7;
    EXPECT_FLOAT_EQ(j.PwallCheck(4, 1, oh, bh, kind), 0);
    EXPECT_EQ(kind, 7);                                        // kept
    EXPECT_FLOAT_EQ(j.PwallCheck(5, 1, oh, bh, kind), 0.27f);  // 2.5 x 0.36 / 2 x 0.6
    EXPECT_EQ(kind, 2);
    EXPECT_FLOAT_EQ(j.PwallCheck(6, 1, oh, bh, kind), 1.2f);
    EXPECT_EQ(kind, 1);
    EXPECT_FLOAT_EQ(j.PwallCheck(7, 1, oh, bh, kind), 0.5f);
    EXPECT_FLOAT_EQ(j.PwallCheck(8, 1, oh, bh, kind), 1.5f);
    kind = -1;
    EXPECT_FLOAT_EQ(j.PwallCheck(9, 1, oh, bh, kind), 0.21f);
    EXPECT_EQ(kind, -1);  // not updated
    EXPECT_FLOAT_EQ(bh, 2.4f);
    EXPECT_FLOAT_EQ(oh, 2.8f);
    kind = 0;
    j.PwallCheck(9, 1, oh, bh, kind);
    EXPECT_EQ(kind, 2);
    // Base below the opening: told, and the face counts as 0, never less.
    EXPECT_FLOAT_EQ(j.PwallCheck(10, 1, oh, bh, kind), 0);
    EXPECT_NE(Messages().find("準耐力壁が(下地高さ < 開口高さ)となっている(仕様No 10 )"),
              std::string::npos)
        << Messages();
    EXPECT_FLOAT_EQ(j.PwallCheck(0, 1, oh, bh, kind), 0);
}

TEST_F(WallLengthTest, KindAndMultiplierOfQuasiWalls) {
    HinSpecs({"合板,2.5,2,,0,2.5,2.5",      // 1: kind 1, 1.5
              "腰壁,2.5,2,,1.9,2.4,2.8"});  // 2: kind 2, 0.5 x 2.5 / 2.8 x 0.6 = 0.27
    doc->CalcCondition_V(0, 1);
    doc->CalcCondition_V(1, 1);
    Put(4, 1,
        {Rec(0.91f, 0.91f, 0.91f, 2.73f, kPlywood), Rec(0.91f, 0.91f, 3.64f, 0.91f, kPlywood),
         Rec(5.46f, 5.0f, 7.28f, 5.0f, kPlywood)});
    Put(5, 1,
        {Rec(2.0f, 2.0f, 2.0f, 4.0f, 1),       // 1: 2.0 m, first face
         Rec(3.0f, 2.0f, 3.0f, 4.01f, 1, 1),   // 2: 2.01 m: kind 0 even with a second face
         Rec(4.0f, 2.0f, 4.0f, 4.5f, 0, 1),    // 3: 2.5 m, second face only
         Rec(7.28f, 5.0f, 8.19f, 5.0f, 2),     // 4: waist wall after wall 3, open end
         Rec(6.0f, 1.0f, 6.0f, 2.0f, 1, 2)});  // 5: faces of kinds 1 and 2
    VQEJiku& j = jiku();
    j.CalcKEwall();
    j.HinEWcheck();
    EXPECT_FLOAT_EQ(j.HinEWValue(1, 1), 1.5f);
    EXPECT_EQ(j.HinEwallType(1, 1), 1);
    EXPECT_FLOAT_EQ(j.HinEWValue(1, 2), 0);
    EXPECT_EQ(j.HinEwallType(1, 2), 0);
    EXPECT_FLOAT_EQ(j.HinEWValue(1, 3), 1.5f);
    EXPECT_FLOAT_EQ(j.HinEWValue(1, 4), 0);  // does not run into a wall at its end
    EXPECT_EQ(j.HinEwallType(1, 4), 2);
    EXPECT_EQ(j.HinEwallType(1, 5), 2);      // the second face's kind is stored
    EXPECT_FLOAT_EQ(j.HinEWValue(1, 5), 0);  // a waist wall, no continuation
    int16_t kind = 0;
    EXPECT_FLOAT_EQ(j.HinBraceWallValue(1, 5, kind), 1.77f);  // passed the gate as kind 1
    EXPECT_EQ(kind, 2);
    // A waist wall between two walls in line counts.
    Put(4, 1,
        {Rec(0.91f, 0.91f, 0.91f, 2.73f, kPlywood), Rec(0.91f, 0.91f, 3.64f, 0.91f, kPlywood),
         Rec(5.46f, 5.0f, 7.28f, 5.0f, kPlywood), Rec(8.19f, 5.0f, 9.1f, 5.0f, kPlywood)});
    j.HinEWcheck();
    EXPECT_FLOAT_EQ(j.HinEWValue(1, 4), 0.27f);
    EXPECT_EQ(j.ExistHinWall(4, 1), 1);
    // Waist walls off: every kind-2 wall 0, kind-1 walls unaffected.
    doc->CalcCondition_V(1, 0);
    j.CalcKEwall();
    j.HinEWcheck();
    EXPECT_FLOAT_EQ(j.HinEWValue(1, 4), 0);
    EXPECT_EQ(j.HinEwallType(1, 4), 2);
    EXPECT_FLOAT_EQ(j.HinEWValue(1, 1), 1.5f);
    // Zone-wise: walls of other zones stay 0 and kind 0.
    gModel.ZoneCalcOn = 1;
    gModel.CurrentZone = 1;
    j.HinEWcheck();
    EXPECT_FLOAT_EQ(j.HinEWValue(1, 1), 0);
    EXPECT_EQ(j.HinEwallType(1, 1), 0);
    EXPECT_FLOAT_EQ(j.HinEWValue(2, 99), 0);
}

TEST_F(WallLengthTest, WaistWallsCountOnlyWithTheirSwitch) {
    HinSpecs({"合板,2.5,2,,0,2.5,2.5"});
    doc->CalcCondition_V(0, 1);
    Put(4, 1,
        {Rec(0.91f, 0.91f, 0.91f, 2.73f, kPlywood), Rec(0.91f, 0.91f, 3.64f, 0.91f, kPlywood)});
    Put(5, 1, {Rec(5.46f, 0.91f, 5.46f, 2.73f, 1)});
    Columns(1);
    ASSERT_EQ(jiku().Calc(4, 0, 1), 4);
    // The quasi-wall opened a line of its own: 1.5 x 1.82.
    EXPECT_FLOAT_EQ(LineAt(1, 1, 5.46f).ld, 2.73f);
    EXPECT_EQ(LineAt(1, 1, 5.46f).ldText, "1.50 * 1.820");
    EXPECT_EQ(LineAt(1, 1, 5.46f).wallDir, 0);  // only quasi-walls
    // In type 1 quasi-walls never count.
    CurrentAppType = 1;
    ASSERT_EQ(jiku().Calc(1, 0, 1), 0);
    EXPECT_FLOAT_EQ(jiku().EWallLineLd(1, 1, 2, 0), 0);
}

}  // namespace
}  // namespace zel::test
