// The dialogs of typed coordinates without their windows: the axis spacing,
// the polygon's vertices and the whole-building move.
#include <gtest/gtest.h>

#include <cmath>

#include "editor/coord_entry.h"
#include "editor/jiku_set.h"
#include "editor/move_form.h"
#include "editor/pos_edit.h"
#include "model/axis_table.h"
#include "module_project_fixture.h"

namespace zel::test {
namespace {

const char* const kTooLarge = "入力値が大きすぎます。";
const char* const kNotANumber = "不適当な文字が含まれています。　数値で入力してください。";

// Module 0.91 m: axis index i lies at 1.82 + 0.91 i; XYBase 1 numbers it i + 1.
class CoordDialogTest : public ModuleProjectTest {
protected:
    void SetUp() override {
        ModuleProjectTest::SetUp();
        gModel.XYBase = 1;
    }
    const MemberRec& Colm(int no) { return gMembers.plain[kind::kColm].At(1, no); }
};

// ---- axis spacing ----

class JikuSetTest : public CoordDialogTest {
protected:
    void SetUp() override {
        CoordDialogTest::SetUp();
        // Columns on X2, X3 and X4 (indices 1, 2, 3).
        Put(kind::kColm, 1, {Rec(2.73f, 1.82f), Rec(3.64f, 1.82f), Rec(4.55f, 1.82f)});
        form.FormLoad();
    }
    // "設定 (&V)" on interval `number` (as shown: X2-X3 is 2).
    bool Set(const std::string& number, const std::string& distance) {
        form.txtJikuNo = number;
        form.txtJikuL = distance;
        return form.cmdOK_Click();
    }
    JikuSetForm form;
};

TEST_F(JikuSetTest, ListsTheIntervalsByTheirShownNumbers) {
    EXPECT_EQ(form.lblMsg,
              "軸(X,Y)の選択し 軸間隔ﾘｽﾄから基準軸を選択するか軸番号を入力し "
              "軸間距離を入力してください。");
    ASSERT_GE(form.lstJiku.size(), 10u);
    EXPECT_EQ(form.lstJiku[0], "X 1- 2 : 0.910");
    EXPECT_EQ(form.lstJiku[9], "X10-11 : 0.910");
    // The list stops before 100 m from the plan's corner.
    EXPECT_LE(1.82 + 0.91 * static_cast<double>(form.lstJiku.size()), 100.0);
    form.lstJiku_Click(2);
    EXPECT_EQ(form.txtJikuNo, "3");
    form.optXY_Click(1);
    EXPECT_EQ(form.lstJiku[0], "Y 1- 2 : 0.910");
    gModel.XYBase = 0;
    form.JikuListFill();
    EXPECT_EQ(form.lstJiku[0], "Y 0- 1 : 0.910");
}

TEST_F(JikuSetTest, RefusalsChangeNothing) {
    const std::vector<float> axes = gModel.Axes.pos[0];
    struct Case {
        const char* number;
        const char* distance;
        const char* message;
    };
    const Case cases[] = {
        {"", "1", "軸間を選択ください。"},
        {"2", "0", "軸間距離を m 単位で入力してください。"},
        {"2", "-0.5", "軸間距離を m 単位で入力してください。"},
        // 1.5 modules is 1.365.
        {"2", "1.366",
         "軸間距離はﾓｼﾞｭｰﾙ寸法程度としてください。\r\n"
         "大きい軸間が多い場合、伏図形式図で乱れる場合があります"},
    };
    for (const Case& c : cases) {
        platform.messages->Clear();
        EXPECT_FALSE(Set(c.number, c.distance)) << c.distance;
        EXPECT_EQ(Boxes(), (std::vector<std::string>{c.message})) << c.distance;
        EXPECT_EQ(gModel.Axes.pos[0], axes);
    }
    // The question answered No.
    platform.messages->Clear();
    platform.messages->QueueAnswer(kResNo);
    EXPECT_FALSE(Set("2", "1.365"));
    EXPECT_EQ(gModel.Axes.pos[0], axes);
    EXPECT_FLOAT_EQ(Colm(2).x1, 3.64f);
}

TEST_F(JikuSetTest, WiderIntervalMovesTheFollowingAxesAndMembers) {
    ASSERT_TRUE(Set("2", "1.365"));
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    const auto& ask = platform.messages->asked()[0];
    EXPECT_EQ(ask.text,
              "X No.2 の間隔が変更されました。\r\n以降を移動します。\r\n\r\n\r\n設定しますか?");
    EXPECT_EQ(ask.title, "データの移動確認");
    EXPECT_EQ(ask.style, kYesNo | kInformation);
    EXPECT_FLOAT_EQ(Axis(0, 1), 2.73f);
    EXPECT_FLOAT_EQ(Axis(0, 2), 3.64f + 0.455f);
    EXPECT_FLOAT_EQ(Axis(0, 3), 4.55f + 0.455f);
    // The member before the old axis X3 stays; those at or beyond it move.
    EXPECT_FLOAT_EQ(Colm(1).x1, 2.73f);
    EXPECT_FLOAT_EQ(Colm(2).x1, 4.095f);
    EXPECT_FLOAT_EQ(Colm(3).x1, 5.005f);
    EXPECT_FLOAT_EQ(Colm(3).y1, 1.82f);
    EXPECT_EQ(form.lstJiku[1], "X 2- 3 : 1.365");
    EXPECT_EQ(form.lstJiku[2], "X 3- 4 : 0.910");
    EXPECT_TRUE(form.changed);
    EXPECT_EQ(gModel.DataChangedState, 2);
}

TEST_F(JikuSetTest, WithoutMovingTheFollowingAxesTheNextIntervalShrinks) {
    form.chkMove = false;
    ASSERT_TRUE(Set("2", "1.365"));
    EXPECT_NE(platform.messages->asked()[0].text.find("区間内ﾃﾞｰﾀのみ変更します。"),
              std::string::npos);
    EXPECT_FLOAT_EQ(Axis(0, 2), 4.095f);
    EXPECT_FLOAT_EQ(Axis(0, 3), 4.55f);
    EXPECT_EQ(form.lstJiku[2], "X 3- 4 : 0.455");
    EXPECT_EQ(form.lstJiku[3], "X 4- 5 : 0.910");
    // The data beyond the old axis moves all the same.
    EXPECT_FLOAT_EQ(Colm(3).x1, 5.005f);
}

TEST_F(JikuSetTest, MembersStayWhenTheDataIsNotMoved) {
    form.chkDataMove = false;
    ASSERT_TRUE(Set("2", "1.365"));
    EXPECT_FLOAT_EQ(Axis(0, 2), 4.095f);
    EXPECT_FLOAT_EQ(Colm(2).x1, 3.64f);
    EXPECT_FLOAT_EQ(Colm(3).x1, 4.55f);
}

TEST_F(JikuSetTest, TheSameDistanceChangesNothing) {
    const std::vector<float> axes = gModel.Axes.pos[0];
    ASSERT_TRUE(Set("2", "0.91"));
    EXPECT_EQ(gModel.Axes.pos[0], axes);
    EXPECT_FLOAT_EQ(Colm(2).x1, 3.64f);
    EXPECT_FALSE(form.changed);
}

TEST_F(JikuSetTest, YIntervalMovesOnlyYCoordinates) {
    MemberSet(kind::kColm, 1, 4, Rec(3.64f, 3.64f));
    MemberSet(kind::kColm, 1, 5, Rec(3.64f, 4.55f));
    form.optXY_Click(1);
    ASSERT_TRUE(Set("3", "0.455"));
    EXPECT_NE(platform.messages->asked()[0].text.find("Y No.3"), std::string::npos);
    EXPECT_FLOAT_EQ(Axis(1, 3), 4.55f - 0.455f);
    EXPECT_FLOAT_EQ(Colm(4).x1, 3.64f);
    EXPECT_FLOAT_EQ(Colm(4).y1, 3.64f);  // before the old axis Y4
    EXPECT_FLOAT_EQ(Colm(5).x1, 3.64f);
    EXPECT_FLOAT_EQ(Colm(5).y1, 4.095f);
    EXPECT_FLOAT_EQ(Axis(0, 3), 4.55f);
}

TEST_F(JikuSetTest, ANextIntervalOfZeroOrLessIsRefused) {
    // X4 lies 0.3 past X3: a wider X2-X3 would pass it.
    gModel.Axes.pos[0][static_cast<size_t>(3 - JikuTable::kFirst)] = 3.94f;
    const std::vector<float> axes = gModel.Axes.pos[0];
    form.chkMove = false;
    EXPECT_FALSE(Set("2", "1.3"));
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"軸間距離を m 単位で入力してください。"}));
    EXPECT_EQ(gModel.Axes.pos[0], axes);
    EXPECT_FLOAT_EQ(Colm(2).x1, 3.64f);
    // Exactly onto the next axis is refused too; short of it passes.
    EXPECT_FALSE(Set("2", "1.21"));
    EXPECT_TRUE(Set("2", "1.2"));
    EXPECT_EQ(form.lstJiku[2], "X 3- 4 : 0.010");
}

TEST_F(JikuSetTest, AuxiliaryLinesSortWithTheEmptyOnesLast) {
    gModel.AuxLinesX = {0, 3.2f, 0, 1.5f};
    gModel.AuxLinesY = {2, 0, 1};
    form.cmdExit_Click();
    EXPECT_EQ(gModel.AuxLinesX, (std::vector<float>{1.5f, 3.2f, 0, 0}));
    EXPECT_EQ(gModel.AuxLinesY, (std::vector<float>{1, 2, 0}));
}

// ---- the polygon's vertices ----

class PosEditTest : public CoordDialogTest {
protected:
    // A six-vertex floor polygon of level 1: an L of 3 m by 2 m less 1 m by 1 m.
    void SetUp() override {
        CoordDialogTest::SetUp();
        PolyRec p = Poly({{2, 2}, {5, 2}, {5, 3}, {4, 3}, {4, 4}, {2, 4}});
        p.area = 99;  // stale, to see it recomputed
        PolyMemberSet(kind::kEyuka3, 1, 1, p);
    }
    PolyRec Get(int16_t k = kind::kEyuka3, int16_t level = 1, int32_t no = 1) {
        PolyRec p;
        EXPECT_TRUE(PolyMemberGet(k, level, no, p));
        return p;
    }
    PosEditForm form;
};

TEST_F(PosEditTest, RowsInEachModeAndTheHelpLines) {
    form.ShowForm(kind::kEyuka3, 1, 1, 1, kPosAbsolute);
    EXPECT_EQ(form.txtPos3X[1], "5");
    EXPECT_EQ(form.txtPos3Y[4], "4");
    EXPECT_TRUE(form.enabledX[5]);
    form.optPos_Click(kPosAxis);
    // Axis numbers: x = 4 lies 0.36 / 0.91 past X3 (3.64); x = 5 lies
    // 0.45 / 0.91 = 0.4945 past X4, within 1 % of a half, which it snaps to.
    EXPECT_EQ(form.txtPos3X[3], "3.3956");
    EXPECT_EQ(form.txtPos3X[1], "4.5");
    form.optPos_Click(kPosRelative);
    EXPECT_EQ(form.txtPos3X[0], "0.18");
    form.optPos_Click(kPosOffset);
    for (const std::string& t : form.txtPos3X) EXPECT_EQ(t, "0");
    form.optPos_MouseMove(kPosRelative);
    EXPECT_EQ(form.lblMsg, "X1-Y1 を原点とした値での入力を絶対座標値に変換します");
    form.optPos_MouseMove(kPosAbsolute);
    EXPECT_EQ(form.lblMsg, "伏図左下を０，０とする絶対座標入力");
    // A triangle leaves its last rows disabled.
    PolyMemberSet(kind::kEyuka3, 1, 2, Poly({{2, 5}, {3, 5}, {2, 6}}));
    form.ShowForm(kind::kEyuka3, 1, 2, 1, kPosAbsolute);
    EXPECT_TRUE(form.enabledX[2]);
    EXPECT_FALSE(form.enabledX[3]);
    EXPECT_FALSE(form.enabledY[5]);
}

TEST_F(PosEditTest, EmptiedRowsCloseTheTriangle) {
    form.ShowForm(kind::kEyuka3, 1, 1, 0, kPosAbsolute);
    for (size_t i = 3; i < 6; ++i) form.txtPos3X[i] = form.txtPos3Y[i] = "";
    EXPECT_EQ(form.PosEditApply(), 1);
    const PolyRec p = Get();
    for (int i = 3; i < 7; ++i) {
        EXPECT_FLOAT_EQ(p.x[i], 2) << i;
        EXPECT_FLOAT_EQ(p.y[i], 2) << i;
    }
    // (2,2) (5,2) (5,3): half of 3 by 1, centroid at the mean of the corners.
    EXPECT_FLOAT_EQ(p.area, 1.5f);
    EXPECT_NEAR(p.gx, 4, 1e-4);
    EXPECT_NEAR(p.gy, 2.3333, 1e-4);
    EXPECT_EQ(gModel.DataChangedState, 2);
}

TEST_F(PosEditTest, ZeroOffsetsKeepTheVerticesAndRecomputeTheArea) {
    form.ShowForm(kind::kEyuka3, 1, 1, 0, kPosOffset);
    EXPECT_EQ(form.PosEditApply(), 1);
    const PolyRec p = Get();
    EXPECT_FLOAT_EQ(p.x[3], 4);
    EXPECT_FLOAT_EQ(p.y[4], 4);
    // 3 x 2 less 1 x 1; centroid (6 x (3.5, 3) - 1 x (4.5, 3.5)) / 5.
    EXPECT_FLOAT_EQ(p.area, 5);
    EXPECT_NEAR(p.gx, 3.3, 1e-4);
    EXPECT_NEAR(p.gy, 2.9, 1e-4);
    // The sixth vertex gets its closing copy.
    EXPECT_FLOAT_EQ(p.x[6], 2);
    EXPECT_FLOAT_EQ(p.y[6], 2);
    // Offsets move every vertex.
    form.txtPos3X = {"0.5", "0.5", "0.5", "0.5", "0.5", "0.5"};
    EXPECT_EQ(form.PosEditApply(), 1);
    EXPECT_FLOAT_EQ(Get().x[0], 2.5f);
    EXPECT_FLOAT_EQ(Get().y[0], 2);
    EXPECT_NEAR(Get().gx, 3.8, 1e-4);
}

TEST_F(PosEditTest, AxisNumbersAndRelativeValues) {
    form.ShowForm(kind::kEyuka3, 1, 1, 0, kPosAxis);
    form.txtPos3X[0] = "1";
    form.txtPos3Y[0] = "1.5";
    EXPECT_EQ(form.PosEditApply(), 1);
    EXPECT_FLOAT_EQ(Get().x[0], 1.82f);
    EXPECT_FLOAT_EQ(Get().y[0], 2.275f);
    form.optPos_Click(kPosRelative);
    form.txtPos3X[1] = "3";
    form.txtPos3Y[1] = "0.5";
    EXPECT_EQ(form.PosEditApply(), 1);
    EXPECT_FLOAT_EQ(Get().x[1], 4.82f);
    EXPECT_FLOAT_EQ(Get().y[1], 2.32f);
}

TEST_F(PosEditTest, RefusedRowsKeepTheFocusAndThePolygon) {
    const PolyRec before = Get();
    struct Case {
        int16_t mode;
        size_t row;
        const char* x;
        const char* y;
        const char* message;
        const char* focus;
    };
    const Case cases[] = {
        {kPosAbsolute, 2, "101.82", "3", kTooLarge, "txtPos3X(2)"},
        {kPosAbsolute, 2, "5", "101.83", kTooLarge, "txtPos3Y(2)"},
        {kPosAbsolute, 1, "5a", "2", kNotANumber, "txtPos3X(1)"},
        {kPosAbsolute, 1, "5", "2,5", kNotANumber, "txtPos3Y(1)"},
        // An axis the table does not hold.
        {kPosAxis, 4, "3", "999", kTooLarge, "txtPos3Y(4)"},
        // Offsets: the moved vertex keeps to the plan in Y as well.
        {kPosOffset, 4, "0", "98", kTooLarge, "txtPos3Y(4)"},
        {kPosOffset, 0, "99.82", "0", kTooLarge, "txtPos3X(0)"},
    };
    for (const Case& c : cases) {
        form.ShowForm(kind::kEyuka3, 1, 1, 0, c.mode);
        form.txtPos3X[c.row] = c.x;
        form.txtPos3Y[c.row] = c.y;
        platform.messages->Clear();
        EXPECT_EQ(form.PosEditApply(), 0) << c.x << " " << c.y;
        EXPECT_EQ(Boxes(), (std::vector<std::string>{c.message})) << c.x << " " << c.y;
        EXPECT_EQ(form.focus, c.focus) << c.x << " " << c.y;
        const PolyRec now = Get();
        EXPECT_EQ(now.x, before.x);
        EXPECT_EQ(now.y, before.y);
        EXPECT_FLOAT_EQ(now.area, 99);
    }
}

TEST_F(PosEditTest, OverlapsAreCheckedByTheSetting) {
    // A seismic floor rectangle and a seismic roof rectangle of level 2, and
    // a polygon of each kind lying over them.
    Put(kind::kEyuka, 2, {Rec(10, 10, 14, 14, 1)});
    Put(kind::kEyane, 2, {Rec(20, 10, 24, 14, 1)});
    PolyMemberSet(kind::kEyuka3, 2, 1, Poly({{11, 11}, {13, 11}, {13, 13}}));
    PolyMemberSet(kind::kEyane3, 2, 1, Poly({{21, 11}, {23, 11}, {23, 13}}));
    struct Case {
        int16_t kind;
        int16_t setting;
        int16_t result;
    };
    const Case cases[] = {
        {kind::kEyuka3, 1, -1}, {kind::kEyuka3, 2, 1},  {kind::kEyuka3, 3, -1},
        {kind::kEyane3, 1, 1},  {kind::kEyane3, 2, -1}, {kind::kEyane3, 0, 1},
    };
    for (const Case& c : cases) {
        form.ShowForm(c.kind, 2, 1, c.setting, kPosAbsolute);
        EXPECT_EQ(form.PosEditApply(), c.result) << c.kind << " " << c.setting;
        EXPECT_EQ(form.lblMsg.empty(), c.result == 1) << c.kind << " " << c.setting;
    }
}

// ---- the whole-building move ----

class MoveFormTest : public CoordDialogTest {
protected:
    bool Move(const std::string& dx, const std::string& dy) {
        platform.messages->Clear();
        form.txtXY = {dx, dy};
        form.cmdMove_Click();
        return form.MoveAnswer() == 1;
    }
    MoveForm form;
};

TEST_F(MoveFormTest, NothingToMove) {
    EXPECT_FALSE(Move("1", "0"));
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].text, "移動するﾃﾞｰﾀはありません。");
    EXPECT_EQ(platform.messages->asked()[0].title, "建物全体移動");
    EXPECT_EQ(platform.messages->asked()[0].style, kInformation);
}

TEST_F(MoveFormTest, AmountsAndTheAxisZeroCheck) {
    // The least X lies 0.4 m past axis 0 (1.82), the least Y 1 m past it.
    Put(kind::kColm, 1, {Rec(2.22f, 2.82f), Rec(5, 5)});
    const char* const kX = "軒先を除くXの最小が 基準軸未満となる移動は出来ません\r\n";
    const char* const kY = "軒先を除くYの最小が 基準軸未満となる移動は出来ません";
    struct Case {
        const char* dx;
        const char* dy;
        std::string message;
    };
    const Case cases[] = {
        {"5.01", "0", "移動量が大きすぎます"},
        {"0", "5.01", "移動量が大きすぎます"},
        // Large negative amounts pass the amount check; axis 0 stops them.
        {"-6", "0", kX},
        {"-0.5", "0", kX},
        {"0", "-1.01", kY},
        {"-0.5", "-1.5", std::string(kX) + kY},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(Move(c.dx, c.dy)) << c.dx << " " << c.dy;
        EXPECT_EQ(Boxes(), (std::vector<std::string>{c.message})) << c.dx << " " << c.dy;
        EXPECT_EQ(platform.messages->asked()[0].style, kExclamation);
        EXPECT_FLOAT_EQ(Colm(1).x1, 2.22f);
    }
    // Onto axis 0 exactly, and 5 m up.
    EXPECT_TRUE(Move("-0.4", "5"));
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"移動を完了しました。"}));
    EXPECT_FLOAT_EQ(Colm(1).x1, 1.82f);
    EXPECT_FLOAT_EQ(Colm(1).y1, 7.82f);
    EXPECT_FLOAT_EQ(Colm(2).x1, 4.6f);
    // A later refusal takes the answer back; the moved flag itself stays.
    EXPECT_FALSE(Move("-1", "0"));
    EXPECT_TRUE(Move("0.5", ""));
}

TEST_F(MoveFormTest, LettersAreRefusedWithTheFocusOnTheBox) {
    Put(kind::kColm, 1, {Rec(3, 3)});
    EXPECT_FALSE(Move("1", "1m"));
    EXPECT_EQ(Boxes(), (std::vector<std::string>{kNotANumber}));
    EXPECT_EQ(form.focus, "txtXY(1)");
    EXPECT_FLOAT_EQ(Colm(1).x1, 3);
}

}  // namespace
}  // namespace zel::test
