// Ridges made by the program: the roof forms of the four pitches, the
// ridge, hip and eaves lines of a rectangle (points and heights worked out
// by hand in each case), the ridge-line dialog's form, ridges along a
// polyline, levels along a picked chain and the roof plane over it. The
// two-storey fixture has roof pitch 4 and its seismic roof 1.82..9.1 x
// 1.82..7.28 on level 3.
#include <gtest/gtest.h>

#include <array>

#include "canvas_input_fixture.h"
#include "editor/mune_form.h"
#include "editor/mune_make.h"
#include "member_builders.h"
#include "model/extents.h"
#include "model/model_store.h"

namespace zel::test {
namespace {

using Line5 = std::array<float, 7>;  // x1, y1, x2, y2, start, end, thickness

Line5 L(const MemberRec& m) { return {m.x1, m.y1, m.x2, m.y2, m.p1, m.p2, m.p3}; }

void ExpectLine(const MemberRec& m, Line5 want, const char* what) {
    const Line5 got = L(m);
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-4) << what << " " << i;
}

// The rectangle x1..x2 x y1..y2 as the generator takes it.
int32_t Make(float x1, float y1, float x2, float y2, SidePitches p, bool eaves,
             std::vector<MemberRec>& lines, float r = -0.15f, float t = 0.15f) {
    const MemberRec lower = Rec(x1, y1, x2, y1), side = Rec(x1, y1, x1, y2);
    return MuneAutoMake(lower, side, p, r, lines, eaves, t);
}

// ---- the roof forms ----

TEST(RoofFormTest, TableOfTheSlopingSides) {
    struct Case {
        SidePitches p;
        int16_t form;
    };
    const Case cases[] = {{{4, 0, 4, 0}, 2},  {{4, 4, 4, 4}, 1},  {{0, 0, 0, 0}, 16},
                          {{0, 4, 0, 4}, 3},  {{4, 4, 4, 0}, 4},  {{0, 4, 4, 4}, 5},
                          {{4, 0, 4, 4}, 6},  {{4, 4, 0, 4}, 7},  {{4, 0, 0, 0}, 8},
                          {{0, 4, 0, 0}, 9},  {{0, 0, 4, 0}, 10}, {{0, 0, 0, 4}, 11},
                          {{4, 4, 0, 0}, 12}, {{0, 4, 4, 0}, 13}, {{0, 0, 4, 4}, 14},
                          {{4, 0, 0, 4}, 15}, {{4, -1, 4, 4}, 0}, {{-0.5f, 0, 0, 0}, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(RoofFormClassify(c.p), c.form) << c.form;
        EXPECT_EQ(RoofPatternCode(c.p), c.form);
    }
}

// ---- the generator ----

TEST(MuneMakeTest, PyramidOnASquare) {
    std::vector<MemberRec> lines;
    // 4 m square at pitch 4: the hips meet at the centre, 2 m in, 0.8 m up.
    ASSERT_EQ(Make(2, 2, 6, 6, {4, 4, 4, 4}, false, lines), 4);
    ExpectLine(lines[0], {2, 2, 4, 4, -0.15f, 0.65f, 0}, "BL");
    ExpectLine(lines[1], {6, 2, 4, 4, -0.15f, 0.65f, 0}, "BR");
    ExpectLine(lines[2], {6, 6, 4, 4, -0.15f, 0.65f, 0}, "TR");
    ExpectLine(lines[3], {2, 6, 4, 4, -0.15f, 0.65f, 0}, "TL");
    ASSERT_EQ(Make(2, 2, 6, 6, {4, 4, 4, 4}, true, lines), 8);
    ExpectLine(lines[4], {2, 2, 6, 2, -0.15f, -0.15f, 0.15f}, "eave");
    ExpectLine(lines[7], {2, 6, 2, 2, -0.15f, -0.15f, 0.15f}, "eave");
}

TEST(MuneMakeTest, HippedRoofRidgeFollowsTheLongerSide) {
    std::vector<MemberRec> lines;
    // Deeper than wide (4 x 6): the lower hips meet at (4, 4), below
    // mid-depth; the ridge runs along Y to (4, 6).
    ASSERT_EQ(Make(2, 2, 6, 8, {4, 4, 4, 4}, false, lines), 5);
    ExpectLine(lines[0], {2, 2, 4, 4, -0.15f, 0.65f, 0}, "BL");
    ExpectLine(lines[1], {6, 2, 4, 4, -0.15f, 0.65f, 0}, "BR");
    ExpectLine(lines[2], {6, 8, 4, 6, -0.15f, 0.65f, 0}, "TR");
    ExpectLine(lines[4], {4, 4, 4, 6, 0.65f, 0.65f, 0}, "ridge");
    // Wider than deep (6 x 4): they would meet above it, so the hips pair
    // left and right and the ridge runs along X from (4, 4) to (6, 4).
    ASSERT_EQ(Make(2, 2, 8, 6, {4, 4, 4, 4}, false, lines), 5);
    ExpectLine(lines[0], {2, 2, 4, 4, -0.15f, 0.65f, 0}, "BL");
    ExpectLine(lines[1], {8, 2, 6, 4, -0.15f, 0.65f, 0}, "BR");
    ExpectLine(lines[3], {2, 6, 4, 4, -0.15f, 0.65f, 0}, "TL");
    ExpectLine(lines[4], {4, 4, 6, 4, 0.65f, 0.65f, 0}, "ridge");
}

TEST(MuneMakeTest, GableRidgeWhereBothSlopesMeet) {
    std::vector<MemberRec> lines;
    // Pitches 3 and 5 over 8 m: the ridge at 2 + 8 x 5/8 = 7, at 5 x 0.3 =
    // 3 x 0.5 = 1.5 m above the eaves.
    ASSERT_EQ(Make(2, 2, 10, 6, {3, 0, 5, 0}, false, lines), 1);
    ExpectLine(lines[0], {7, 2, 7, 6, 1.35f, 1.35f, 0}, "ridge");
    ASSERT_EQ(Make(2, 2, 10, 6, {3, 0, 5, 0}, true, lines), 7);
    ExpectLine(lines[0], {2, 2, 7, 2, -0.15f, 1.35f, 0.15f}, "left gable");
    ExpectLine(lines[1], {7, 2, 10, 2, 1.35f, -0.15f, 0.15f}, "right gable");
    ExpectLine(lines[6], {7, 2, 7, 6, 1.35f, 1.35f, 0}, "ridge");
    // Ridge along X: pitches 2 and 6 over 4 m, at 2 + 4 x 6/8 = 5.
    ASSERT_EQ(Make(2, 2, 10, 6, {0, 2, 0, 6}, false, lines), 1);
    ExpectLine(lines[0], {2, 5, 10, 5, 0.45f, 0.45f, 0}, "ridge");
}

TEST(MuneMakeTest, WallFaceOnTheUpperSide) {
    std::vector<MemberRec> lines;
    // Deep (4 x 6): the hips meet inside at (4, 4); the ridge runs on to the
    // wall, and with eaves the wall gets raking lines to (4, 8).
    ASSERT_EQ(Make(2, 2, 6, 8, {4, 4, 4, 0}, false, lines), 3);
    ExpectLine(lines[2], {4, 4, 4, 8, 0.65f, 0.65f, 0}, "ridge");
    ASSERT_EQ(Make(2, 2, 6, 8, {4, 4, 4, 0}, true, lines), 8);
    ExpectLine(lines[5], {6, 8, 4, 8, -0.15f, 0.65f, 0}, "right rake");
    ExpectLine(lines[6], {4, 8, 2, 8, 0.65f, -0.15f, 0}, "left rake");
    ExpectLine(lines[7], {2, 8, 2, 2, -0.15f, -0.15f, 0.15f}, "left eave");
    // Shallow (8 x 2): the hips reach the wall at (4, 4) and (8, 4) first;
    // the roof's top edge runs along the wall between them.
    ASSERT_EQ(Make(2, 2, 10, 4, {4, 4, 4, 0}, false, lines), 3);
    ExpectLine(lines[0], {2, 2, 4, 4, -0.15f, 0.65f, 0}, "BL");
    ExpectLine(lines[1], {10, 2, 8, 4, -0.15f, 0.65f, 0}, "BR");
    ExpectLine(lines[2], {4, 4, 8, 4, 0.65f, 0.65f, 0.15f}, "top edge");
}

TEST(MuneMakeTest, OtherFormsAndRectanglesWithoutLines) {
    std::vector<MemberRec> lines;
    // Mono-pitch falling to the lower side: the high edge 4 x 0.4 up.
    ASSERT_EQ(Make(2, 2, 10, 6, {0, 4, 0, 0}, true, lines), 4);
    ExpectLine(lines[0], {2, 6, 10, 6, 1.45f, 1.45f, 0.15f}, "high edge");
    // Two sides: from the lower-left corner along the line of equal height,
    // 4 x 0.4 / 0.2 = 8 > 4 deep, cut at the top: (4, 6), 0.8 up.
    ASSERT_EQ(Make(2, 2, 10, 6, {4, 2, 0, 0}, true, lines), 1);
    ExpectLine(lines[0], {2, 2, 4, 6, -0.15f, 0.65f, 0}, "valley");
    // Flat: only the eaves, and none without them.
    EXPECT_EQ(Make(2, 2, 10, 6, {0, 0, 0, 0}, true, lines), 4);
    EXPECT_EQ(Make(2, 2, 10, 6, {0, 0, 0, 0}, false, lines), 0);
    // A negative pitch, or a rectangle without depth.
    EXPECT_EQ(Make(2, 2, 10, 6, {4, -1, 4, 4}, true, lines), 0);
    EXPECT_EQ(Make(2, 2, 10, 2, {4, 4, 4, 4}, true, lines), 0);
    EXPECT_TRUE(lines.empty());
}

// ---- the dialog's form ----

class MuneFormTest : public CanvasInputTest {
protected:
    MuneForm Loaded(int16_t level) {
        MuneForm f;
        f.FormLoad(level);
        return f;
    }
};

TEST_F(MuneFormTest, LoadListsTheRoofsOfTheLevel) {
    MuneForm f = Loaded(2);
    EXPECT_EQ(f.cmbERoof, std::vector<std::string>{"全体"});
    EXPECT_EQ(f.lblMax, "");
    EXPECT_EQ(f.txtNo, "0");
    EXPECT_EQ(f.txtSlope, (std::array<std::string, 4>{"4", "4", "4", "4"}));
    EXPECT_EQ(f.txtLx, "-0.15");
    EXPECT_EQ(f.txtAtumi, "0.15");
    EXPECT_TRUE(f.Check1);
    // The first roof's finish is the dummy one (past the one-row list): the
    // second roof is chosen.
    MemberRec first;
    MemberGet(kind::kEyane, 3, 1, first);
    first.p1 = 2;
    MemberSet(kind::kEyane, 3, 1, first);
    Add(kind::kEyane, 3, Rec(9.1f, 1.82f, 10.92f, 7.28f, 1));
    f = Loaded(3);
    EXPECT_EQ(f.cmbERoof, (std::vector<std::string>{"全体", "No. 1", "No. 2"}));
    EXPECT_EQ(f.lblMax, "3 階 MaxN = 2");
    EXPECT_EQ(f.cmbIndex, 2);
    EXPECT_EQ(f.txtNo, "2");
    f.cmbERoof_Click(0);
    EXPECT_EQ(f.txtNo, "0");
}

TEST_F(MuneFormTest, PitchesRoofNumbersAndClosing) {
    EXPECT_TRUE(MuneForm::SlopeAccepted("0"));
    EXPECT_TRUE(MuneForm::SlopeAccepted("3.5"));
    EXPECT_FALSE(MuneForm::SlopeAccepted("-1"));
    MuneForm f = Loaded(3);
    // A roof number outside 0..1 keeps the dialog open.
    f.txtNo = "2";
    EXPECT_FALSE(f.cmdMune_Click());
    EXPECT_EQ(LastBox(), "屋根の指定番号が不適当です。");
    f.txtNo = "-1";
    EXPECT_FALSE(f.cmdMune_Click());
    f.txtNo = "1";
    f.txtKai = "0";
    EXPECT_FALSE(f.cmdMune_Click());
    EXPECT_EQ(LastBox(), "屋根の階の指定が不適当です。");
    // A pitch of 0 on one side: the upper side is a wall face.
    f.txtKai = "3";
    f.txtSlope[3] = "0";
    ASSERT_TRUE(f.cmdMune_Click());
    std::vector<MemberRec> lines;
    EXPECT_EQ(f.MuneLinesGet(lines), 8);
    EXPECT_EQ(f.Roofslope(3), 0);
    EXPECT_FLOAT_EQ(f.Level(), -0.15f);
    EXPECT_EQ(f.RoofNo(), 1);
    // "閉じる" without "作成".
    MuneForm g = Loaded(3);
    g.cmdClose_Click();
    EXPECT_EQ(g.MuneCount(), -1);
    EXPECT_EQ(g.MuneLinesGet(lines), 0);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(g.txtNo, "");
}

TEST_F(MuneFormTest, WholeStoreyNeedsARectangle) {
    // Two roofs side by side make one rectangle 9.1 x 5.46.
    Add(kind::kEyane, 3, Rec(9.1f, 1.82f, 10.92f, 7.28f, 1));
    MuneForm f = Loaded(3);
    f.cmbERoof_Click(0);
    f.Check1 = false;
    ASSERT_TRUE(f.cmdMune_Click());
    std::vector<MemberRec> lines;
    ASSERT_EQ(f.MuneLinesGet(lines), 5);
    // Wider than deep: the ridge along X at mid-depth, 2.73 in from each end.
    ExpectLine(lines[4], {4.55f, 4.55f, 8.19f, 4.55f, 0.942f, 0.942f, 0}, "ridge");
    // An L of three roofs is no rectangle.
    Add(kind::kEyane, 3, Rec(9.1f, 7.28f, 10.92f, 9.1f, 1));
    f = Loaded(3);
    f.cmbERoof_Click(0);
    EXPECT_FALSE(f.cmdMune_Click());
    EXPECT_EQ(LastBox(), "軒先が矩形でないものは作成できません。");
    EXPECT_EQ(f.MuneCount(), 0);
}

TEST_F(MuneFormTest, RidgeAboveTheLevelLimitKeepsNoLine) {
    // A roof on the second-floor framing: its ridges may rise 2.8 / 2 +
    // 0.25 = 1.65 m; pitch 10 over 4 m reaches -0.15 + 2 = 1.85.
    Add(kind::kEyane, 2, Rec(2, 2, 6, 6, 1));
    MuneForm f = Loaded(2);
    f.cmbERoof_Click(1);
    f.txtSlope.fill("10");
    EXPECT_TRUE(f.cmdMune_Click());
    EXPECT_EQ(LastBox().rfind("2階の階高1/2(+0.25m)以上は不可:", 0), 0u) << LastBox();
    EXPECT_EQ(f.MuneCount(), 0);
    std::vector<MemberRec> lines;
    EXPECT_EQ(f.MuneLinesGet(lines), 0);
}

// ---- ridges along a polyline, chains and roof planes ----

class RidgeToolTest : public CanvasInputTest {
protected:
    void SetUp() override {
        CanvasInputTest::SetUp();
        Kind(kind::kMune, 3);
        gMembers.plain[kind::kMune] = MemberArray{};
        Fields("-0.15", "-0.15", "0.15");
    }
    void Fields(const char* a, const char* e, const char* t) {
        Field(0, a);
        Field(1, e);
        Field(2, t);
    }
    // "Y" or "X" as the axis the plane falls along; 0..2 of 南/東, 北/西, 軒先.
    void Options(bool fallsAlongY, int news, bool plane) {
        w->ui.ControlValue("optXY(0)", fallsAlongY ? 0 : 1);
        w->ui.ControlValue("optXY(1)", fallsAlongY ? 1 : 0);
        for (int i = 0; i < 3; ++i) w->ui.ControlValue(MenuName("optNews", i), i == news ? 1 : 0);
        w->ui.ControlValue("chkYanemen", plane ? 1 : 0);
    }
    MemberRec Ridge(int32_t no) {
        MemberRec m;
        MemberGet(kind::kMune, 3, no, m);
        return m;
    }
    // The square loop (2, 2) (6, 2) (6, 4) (2, 4) as ridges 1 to 4.
    void Loop() {
        Put(kind::kMune, 3, {Rec(2, 2, 6, 2), Rec(6, 2, 6, 4), Rec(6, 4, 2, 4), Rec(2, 4, 2, 2)});
    }
    void Picked(std::vector<int32_t> chain) {
        w->Input().chain = std::move(chain);
        w->Input().chainPicking = true;
    }
};

TEST_F(RidgeToolTest, PolylineAlongASouthEaveMakesRidgesAndTheirPlane) {
    Options(true, 0, true);
    w->Input().points = {{2, 2}, {6, 2}, {6, 4}, {2, 4}, {2, 2}};
    w->RidgePolylineSet();
    const auto& boxes = platform.messages->asked();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "4 ヶの棟を作成しました\r\n\r\n追加しますか");
    EXPECT_EQ(boxes[1].text, "屋根面方向:\r\n南面として追加します");
    // The eave at -0.15; 0.4 m a metre up the slope in +Y, 2 m: 0.65.
    ASSERT_EQ(MemberCount(kind::kMune, 3), 4);
    ExpectLine(Ridge(1), {2, 2, 6, 2, -0.15f, -0.15f, 0.15f}, "eave");
    ExpectLine(Ridge(2), {6, 2, 6, 4, -0.15f, 0.65f, 0}, "rising");
    // The list's rebuild turns ridges running left or down round, their
    // levels with them.
    ExpectLine(Ridge(3), {2, 4, 6, 4, 0.65f, 0.65f, 0}, "top");
    ExpectLine(Ridge(4), {2, 2, 2, 4, -0.15f, 0.65f, 0}, "falling");
    EXPECT_EQ(Ridge(2).p5, 4);
    // The plane lists the last segment first and faces south.
    EXPECT_EQ(YaneMemText(3, 1), "4,1,2,3");
    PolyRec plane;
    ASSERT_TRUE(PolyMemberGet(kind::kYanemem, 3, 1, plane));
    EXPECT_EQ(plane.i3, 3);
    EXPECT_EQ(plane.p1, 4);
    EXPECT_EQ(w->ui.Panel("cmd"), "棟ﾚﾍﾞﾙ設定(元に戻す)");
    // One step undoes both.
    w->Toolbar1_ButtonClick("undo");
    EXPECT_EQ(MemberCount(kind::kMune, 3), 0);
    EXPECT_FALSE(PolyMemberGet(kind::kYanemem, 3, 1, plane));
}

TEST_F(RidgeToolTest, PolylineUsesItsLastReturnToTheStartAndRefusesTwoLevels) {
    Options(true, 0, false);
    // Point 3 is point 0 again, then it goes on: three segments.
    w->Input().points = {{2, 2}, {6, 2}, {6, 4}, {2, 2}, {2, 4}};
    platform.messages->QueueAnswer(kResNo);
    w->RidgePolylineSet();
    EXPECT_EQ(LastBox(), "3 ヶの棟を作成しました\r\n\r\n追加しますか");
    EXPECT_EQ(MemberCount(kind::kMune, 3), 0);
    // A first segment with two levels: refused, whatever the option.
    for (int news : {2, 0}) {
        Options(true, news, false);
        Fields("-0.15", "0", "0");
        w->Input().points = {{2, 2}, {6, 2}, {6, 4}, {2, 2}};
        platform.messages->Clear();
        w->RidgePolylineSet();
        EXPECT_EQ(LastBox(), "同一レベルにしてください");
        EXPECT_EQ(platform.messages->asked().size(), 1u);
        EXPECT_EQ(MemberCount(kind::kMune, 3), 0);
        EXPECT_TRUE(w->Input().points.empty());
    }
}

TEST_F(RidgeToolTest, ChainLevelsFollowThePitch) {
    Loop();
    Options(true, 0, false);
    // The first ridge's own levels differ; "No" takes the end level.
    MemberRec first = Ridge(1);
    first.p1 = -0.15f;
    first.p2 = 0.1f;
    MemberSet(kind::kMune, 3, 1, first);
    Picked({1, 2, 3, 4});
    platform.messages->QueueAnswer(kResNo);
    w->RidgeChainLevelSet();
    ASSERT_GE(platform.messages->asked().size(), 2u);
    EXPECT_EQ(platform.messages->asked()[0].title, "棟ﾚﾍﾞﾙ計算");
    EXPECT_EQ(LastBox(), "4ヶの棟レベルを設定しました");
    ExpectLine(Ridge(1), {2, 2, 6, 2, 0.1f, 0.1f, 0}, "first");
    // Along X, south/east: on from the larger x, rising 0.4 a metre in +Y.
    ExpectLine(Ridge(2), {6, 2, 6, 4, 0.1f, 0.9f, 0}, "second");
    ExpectLine(Ridge(3), {2, 4, 6, 4, 0.9f, 0.9f, 0}, "third");
    ExpectLine(Ridge(4), {2, 2, 2, 4, 0.1f, 0.9f, 0}, "fourth");
    EXPECT_TRUE(w->Input().chain.empty());
    EXPECT_EQ(w->ui.Panel("cmd"), "棟ﾚﾍﾞﾙ設定(元に戻す)");
}

TEST_F(RidgeToolTest, ChainThatBreaksOffChangesNothing) {
    Loop();
    Options(true, 0, false);
    Picked({1, 2, 4, 3});
    w->RidgeChainLevelSet();
    EXPECT_EQ(LastBox(),
              "2 番目と 3 番目の端点が一致せず連続しません。\r\n端点を修正ください。\r\n"
              "または、ﾔﾈ面の方向指定が異なります。");
    EXPECT_EQ(platform.messages->asked().back().title, "棟ﾚﾍﾞﾙ計算");
    EXPECT_EQ(Ridge(2).p2, 0);
    EXPECT_EQ(w->ui.Panel("cmd"), "");
    EXPECT_TRUE(w->Input().chain.empty());
    // A diagonal first ridge.
    Add(kind::kMune, 3, Rec(2, 2, 4, 4));
    Picked({5, 1, 2});
    w->RidgeChainLevelSet();
    EXPECT_EQ(LastBox(), "1 番目の材が斜めでは棟ﾚﾍﾞﾙ計算は出来ません。");
}

TEST_F(RidgeToolTest, RoofPlaneOverAnotherFacingIsCancelled) {
    Loop();
    PolyRec south;
    PolyMemberSet(kind::kYanemem, 3, 1, south);
    w->YanememPointsSet(1, "1,2,3,4");
    PolyMemberGet(kind::kYanemem, 3, 1, south);
    south.i3 = 3;
    PolyMemberSet(kind::kYanemem, 3, 1, south);
    // Falling along X to the east over the same ridges.
    Options(false, 0, true);
    Picked({1, 2, 3, 4});
    w->RoofPlaneFromChain(0);
    EXPECT_EQ(LastBox(),
              "屋根面No1と重複\r\n面が異なりますので屋根面設定をキャンセルします\r\n"
              "屋根面を再設定ください");
    EXPECT_EQ(MemberNextNo(kind::kYanemem, 3), 2);
    EXPECT_TRUE(w->Input().chain.empty());
    // The same facing reuses the plane; the list starts at the lowest ridge
    // across the fall (x constant: ridge 2, then 4).
    Options(true, 0, true);
    Picked({1, 2, 3, 4});
    w->RoofPlaneFromChain(0);
    EXPECT_EQ(LastBox(), "屋根面方向:\r\n南面として追加します");
    EXPECT_EQ(MemberNextNo(kind::kYanemem, 3), 2);
    EXPECT_EQ(YaneMemText(3, 1), "1,2,3,4");
}

TEST_F(RidgeToolTest, NoRidgeAcrossTheFallMakesNoPlane) {
    Put(kind::kMune, 3, {Rec(2, 2, 6, 2), Rec(6, 2, 4, 4), Rec(4, 4, 2, 2)});
    Options(false, 0, true);
    Picked({1, 2, 3});
    w->RoofPlaneFromChain(0);
    EXPECT_EQ(LastBox(),
              "屋根面の流れ方向に直交する棟がありません。\r\n屋根面設定をキャンセルします");
    EXPECT_EQ(MemberNextNo(kind::kYanemem, 3), 1);
    // "軒先": a dummy plane.
    Options(true, 2, true);
    Picked({1, 2, 3});
    w->RoofPlaneFromChain(0);
    EXPECT_EQ(LastBox(), "ﾀﾞﾐｰとして追加します");
    PolyRec plane;
    ASSERT_TRUE(PolyMemberGet(kind::kYanemem, 3, 1, plane));
    EXPECT_EQ(plane.i3, 0);
    EXPECT_EQ(YaneMemText(3, 1), "1,2,3");
}

TEST_F(RidgeToolTest, ChainPickedWithTheMouseSetsTheLevels) {
    Loop();
    Options(true, 0, false);
    w->Toolbar2_ButtonClick("point");
    // Shift-clicks on the midpoints pick the ridges; the first again closes.
    Click(4, 2, 1);
    Click(6, 3, 1);
    Click(4, 4, 1);
    Click(2, 3, 1);
    EXPECT_EQ(w->Input().chain, (std::vector<int32_t>{1, 2, 3, 4}));
    Click(4, 2);
    EXPECT_EQ(LastBox(), "4ヶの棟レベルを設定しました");
    EXPECT_FLOAT_EQ(Ridge(2).p2, 0.65f);
}

// A roof face is picked line by line where each line is handy: a
// Shift+click within the pick distance (0.2 m) anywhere along a line takes
// it, at a quarter of its length as at its midpoint, and the message pane
// names the line by where it lies. A click farther off takes nothing, says
// so and keeps the lines picked so far.
TEST_F(RidgeToolTest, FaceLinesPickedAnywhereAlongThem) {
    Loop();
    Kind(kind::kYanemem, 3);
    Options(true, 0, true);
    w->Toolbar2_ButtonClick("point");
    const std::string msg = "その位置に線がありません";
    const struct {
        float x, y;
        std::vector<int32_t> chain;
        bool missed;
    } clicks[] = {
        {3, 2, {1}, false},          // ridge 1 (2,2)-(6,2) a quarter along
        {4, 3, {1}, true},           // the middle of the loop: 1 m from any line
        {6.15f, 2.5f, {1, 2}, false},  // ridge 2, 0.15 m beside it
        {5, 4.25f, {1, 2}, true},    // 0.25 m beside ridge 3: too far
        {5, 4, {1, 2, 3}, false},    // ridge 3 a quarter from its end
        {2, 3.5f, {1, 2, 3, 4}, false},
    };
    for (const auto& c : clicks) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        Click(c.x, c.y, 1);
        EXPECT_EQ(In().chain, c.chain);
        const std::string pane = w->ui.Control("txtMsg").text;
        EXPECT_EQ(pane.find(msg) != std::string::npos, c.missed) << pane;
        EXPECT_NE(pane.find("(" + std::to_string(c.chain.size()) + " 本)"), std::string::npos) << pane;
    }
    // The last line taken by its place: ridge 4 from (2, 4) to (2, 2), off
    // the axes, measured from the first axis at 1.82: 2 - 1.82 = 0.180,
    // 4 - 1.82 = 2.180.
    const std::string pane = w->ui.Control("txtMsg").text;
    EXPECT_NE(pane.find("取った線: No.4 (X=0.180, Y=2.180)～(X=0.180, Y=0.180)"), std::string::npos)
        << pane;
}

}  // namespace
}  // namespace zel::test
