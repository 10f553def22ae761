// The window commands (range delete, range move, parametric deform) from
// their menu items through the window drawn on the canvas; their workers
// on small plans; split and cross adjustment; and the bulk changes: the
// whole-building move, the offset, wall heights and ridge levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "common/answer_window.h"
#include "common/numrules.h"
#include "document/vqdezedado.h"
#include "editor/bulk_commands.h"
#include "editor/move_form.h"
#include "editor/range_commands.h"
#include "horizontal/wind_force.h"
#include "horizontal/vqwind.h"
#include "list_fixture.h"
#include "model/axis_coord.h"
#include "model/cadfunc.h"
#include "model/polygon.h"
#include "walls/vqejuryo.h"

namespace zel::test {
namespace {

// The two-storey house lies within 1.82 .. 9.1 m; the members of these
// tests stand apart from it, from 20 m on.
class RangeTest : public ListTest {
protected:
    RecordingAnswerWindow& AnswerLog() { return dynamic_cast<RecordingAnswerWindow&>(Answers()); }
    const MemberRec& At(int16_t k, int16_t level, int32_t no) {
        return gMembers.plain[static_cast<size_t>(k)].At(level, no);
    }
    int32_t Add(int16_t k, int16_t level, const MemberRec& m) {
        const int32_t no = MemberNextNo(k, level);
        MemberSet(k, level, no, m);
        return no;
    }
    // The member of a kind and level whose points are these (3 decimals).
    bool Has(int16_t k, int16_t level, float x1, float y1, float x2, float y2) {
        MemberRec m;
        m.x1 = x1;
        m.y1 = y1;
        m.x2 = x2;
        m.y2 = y2;
        return MemberSameFind(k, level, m) > 0;
    }
    bool HasPoint(int16_t k, int16_t level, float x, float y) {
        bool found = false;
        EachUsedMember(k, level, [&](int32_t, const MemberRec& m) {
            found =
                found || (RoundTo(m.x1, 3) == RoundTo(x, 3) && RoundTo(m.y1, 3) == RoundTo(y, 3));
        });
        return found;
    }
    // A menu item, then the window dragged from corner to corner.
    void Window(const std::string& item, float x1, float y1, float x2, float y2) {
        w->MenuClick(item);
        // A click at the first corner, then the button pressed and let go
        // at the second.
        w->picDraw_MouseDown(1, 0, x1, y1);
        w->picDraw_MouseUp(1, 0, x1, y1);
        w->picDraw_MouseDown(1, 0, x2, y2);
        w->picDraw_MouseUp(1, 0, x2, y2);
    }
    std::vector<std::string> Titles() {
        std::vector<std::string> t;
        for (const auto& a : platform.messages->asked()) t.push_back(a.title);
        return t;
    }
};

TEST_F(RangeTest, RecordTestsOfTheWindow) {
    const SegmentRec r{20, 20, 24, 24};
    struct Case {
        MemberRec m;
        bool point;
        int16_t moved, deformed;
        MemberRec afterMove, afterDeform;
    };
    const Case cases[] = {
        // Wholly inside: both ways the whole member moves.
        {Rec(21, 21, 23, 21), false, -1, -1, Rec(22, 21.5f, 24, 21.5f), Rec(22, 21.5f, 24, 21.5f)},
        // One end outside: no move; the deform moves the inside end only.
        {Rec(22, 22, 26, 22), false, 0, -1, Rec(22, 22, 26, 22), Rec(23, 22.5f, 26, 22)},
        // Both outside.
        {Rec(25, 25, 27, 25), false, 0, 0, Rec(25, 25, 27, 25), Rec(25, 25, 27, 25)},
        // A column on the window's edge counts as inside.
        {Rec(24, 20), true, -1, -1, Rec(25, 20.5f), Rec(25, 20.5f)},
    };
    for (const Case& c : cases) {
        MemberRec m = c.m, d = c.m;
        EXPECT_EQ(LineMoveInRect(m, r, 1, 0.5f, c.point), c.moved) << c.m.x1;
        EXPECT_EQ(LineDeformInRect(d, r, 1, 0.5f), c.deformed) << c.m.x1;
        EXPECT_EQ(SegmentOf(m).x1, c.afterMove.x1);
        EXPECT_EQ(SegmentOf(m).y2, c.afterMove.y2);
        EXPECT_EQ(SegmentOf(d).x1, c.afterDeform.x1);
        EXPECT_EQ(SegmentOf(d).x2, c.afterDeform.x2);
    }
}

TEST_F(RangeTest, DeleteOnTheShownLevelKeepsWhatReachesOut) {
    Show(1, kind::kGird);
    Add(kind::kGird, 1, Rec(21, 21, 23, 21));
    Add(kind::kGird, 1, Rec(22, 22, 26, 22));
    Add(kind::kColm, 1, Rec(24, 20));
    Add(kind::kColm, 1, Rec(25, 20));
    Add(kind::kGird, 2, Rec(21, 21, 23, 21));
    const int32_t beams = MemberCount(kind::kGird, 1);
    platform.messages->QueueAnswer(kResYes);
    Window("mnuAreaDelSub(1)", 20, 20, 24, 24);
    ASSERT_FALSE(platform.messages->asked().empty());
    EXPECT_EQ(platform.messages->asked()[0].text,
              "現在の階の指定範囲内の全部材を削除します。\r\n\r\n削除しますか？");
    EXPECT_EQ(platform.messages->asked()[0].title, "現在の階・全部材の削除");
    EXPECT_FALSE(Has(kind::kGird, 1, 21, 21, 23, 21));
    EXPECT_TRUE(Has(kind::kGird, 1, 22, 22, 26, 22));
    EXPECT_EQ(MemberCount(kind::kGird, 1), beams - 1);
    EXPECT_FALSE(HasPoint(kind::kColm, 1, 24, 20));

    EXPECT_TRUE(HasPoint(kind::kColm, 1, 25, 20));
    EXPECT_TRUE(Has(kind::kGird, 2, 21, 21, 23, 21));  // another level
    EXPECT_EQ(w->ui.Panel("cmd"), "範囲一括削除(元に戻す)");
    // Back to drawing afterwards.
    EXPECT_EQ(w->EditMode(), 1);
}

TEST_F(RangeTest, DeleteOnAllLevelsReachesTheRoofLevel) {
    Show(1, kind::kGird);
    for (int16_t level = 1; level <= 3; ++level) Add(kind::kTempPoint, level, Rec(22, 22));
    Window("mnuAreaDelSub(0)", 20, 20, 24, 24);
    EXPECT_NE(platform.messages->asked()[0].text.find(
                  "耐力壁の両端いずれかが指定範囲外の場合、耐力壁付柱なしとなります。"),
              std::string::npos);
    for (int16_t level = 1; level <= 3; ++level)
        EXPECT_FALSE(HasPoint(kind::kTempPoint, level, 22, 22)) << level;
    // A three-storey plan reaches its level 4.
    EXPECT_EQ(gModel.StoreyCount, 2);
}

TEST_F(RangeTest, DeletedPolygonsAndZonesDoNotHideTheNextOnes) {
    Show(1, kind::kFlor);
    PolyMemberSet(kind::kYuka3, 1, 1, Poly({{21, 21}, {23, 21}, {22, 23}}));
    PolyMemberSet(kind::kYuka3, 1, 2, Poly({{31, 21}, {33, 21}, {32, 23}}));
    // A polygon with one vertex outside is kept.
    PolyMemberSet(kind::kYuka3, 1, 3, Poly({{21, 21}, {26, 21}, {22, 23}}));
    Window("mnuAreaDelSub(2)", 20, 20, 24, 24);
    // The two left are both still found in the level's list.
    std::vector<float> seconds;
    EachUsedPoly(kind::kYuka3, 1, [&](int32_t, const PolyRec& p) { seconds.push_back(p.x[1]); });
    std::sort(seconds.begin(), seconds.end());
    EXPECT_EQ(seconds, (std::vector<float>{26, 33}));
}

TEST_F(RangeTest, MoveAsksTheShiftsAndMovesWhatLiesWhollyInside) {
    Show(1, kind::kGird);
    Add(kind::kGird, 1, Rec(21, 21, 23, 21));
    Add(kind::kGird, 1, Rec(22, 22, 26, 22));
    // A polygon floor half inside: its inside vertices move, its area and
    // label point follow.
    PolyMemberSet(kind::kYuka3, 1, 1, Poly({{22, 21}, {26, 21}, {26, 23}, {22, 23}}));
    platform.messages->QueueInput("0.5");
    platform.messages->QueueInput("");
    Window("mnuAreaMoveSub(1)", 20, 20, 24, 24);
    EXPECT_EQ(platform.messages->asked()[0].text,
              "現在の階の指定範囲内の全部材を移動します。\r\n"
              "部材・指定移動量によっては、斜め材などとなる場合があります。\r\n\r\n移動しますか？");
    ASSERT_EQ(platform.messages->prompts().size(), 2u);
    EXPECT_EQ(platform.messages->prompts()[0].text,
              "X方向の移動量( 単位 : m )を入力ください\r\n左方向移動は、負値で入力");
    EXPECT_EQ(platform.messages->prompts()[1].text,
              "Y方向の移動量( 単位 : m )を入力ください\r\n下方向移動は、負値で入力");
    EXPECT_TRUE(Has(kind::kGird, 1, 21.5f, 21, 23.5f, 21));
    EXPECT_TRUE(Has(kind::kGird, 1, 22, 22, 26, 22));
    PolyRec p;
    ASSERT_TRUE(PolyMemberGet(kind::kYuka3, 1, 1, p));
    EXPECT_EQ(p.x[0], 22.5f);
    EXPECT_EQ(p.x[1], 26);
    // (22.5, 21) (26, 21) (26, 23) (22.5, 23): 3.5 by 2, centre (24.25, 22).
    EXPECT_FLOAT_EQ(p.area, 7);
    EXPECT_NEAR(p.gx, 24.25, 1e-4);
    EXPECT_NEAR(p.gy, 22, 1e-4);
    EXPECT_EQ(w->ui.Panel("cmd"), "範囲一括移動(元に戻す)");
}

TEST_F(RangeTest, MoveOfTheCurrentKindLeavesTheOtherKinds) {
    Show(2, kind::kFlor);
    Add(kind::kFlor, 2, Rec(21, 21, 23, 23, 1));
    PolyMemberSet(kind::kYuka3, 2, 1, Poly({{21, 21}, {23, 21}, {22, 23}}));
    Add(kind::kGird, 2, Rec(21, 22, 23, 22));
    platform.messages->QueueInput("1");
    platform.messages->QueueInput("1");
    Window("mnuAreaMoveSub(2)", 20, 20, 24, 24);
    EXPECT_EQ(platform.messages->asked()[0].title, "現在の階・現在部材の移動");
    EXPECT_TRUE(Has(kind::kFlor, 2, 22, 22, 24, 24));
    PolyRec p;
    ASSERT_TRUE(PolyMemberGet(kind::kYuka3, 2, 1, p));
    EXPECT_EQ(p.x[0], 22);
    EXPECT_TRUE(Has(kind::kGird, 2, 21, 22, 23, 22));
}

TEST_F(RangeTest, RefusedOrEmptyMovesChangeNothing) {
    Show(1, kind::kGird);
    Add(kind::kGird, 1, Rec(21, 21, 23, 21));
    struct Case {
        int answer;
        const char* dx;
        const char* dy;
        std::vector<std::string> boxes;
    };
    const std::string question = "現在の階の指定範囲内の全部材を移動します。";
    const Case cases[] = {
        {kResNo, "1", "1", {}},
        {kResYes, "0", "", {}},
        // Letters would be read as 0: the number check says so.
        {kResYes, "1m", "", {"不適当な文字が含まれています。　数値で入力してください。"}},
    };
    for (const Case& c : cases) {
        platform.messages->Clear();
        platform.messages->QueueAnswer(c.answer);
        platform.messages->QueueInput(std::string(c.dx));
        platform.messages->QueueInput(std::string(c.dy));
        Window("mnuAreaMoveSub(1)", 20, 20, 24, 24);
        EXPECT_TRUE(Has(kind::kGird, 1, 21, 21, 23, 21)) << c.dx;
        std::vector<std::string> rest;
        for (size_t i = 1; i < platform.messages->asked().size(); ++i)
            rest.push_back(platform.messages->asked()[i].text);
        EXPECT_EQ(rest, c.boxes) << c.dx;
        EXPECT_NE(w->ui.Panel("cmd"), "範囲一括移動(元に戻す)");
        EXPECT_EQ(w->EditMode(), 1);
    }
}

TEST_F(RangeTest, DeformStretchesWhatCrossesTheBand) {
    Show(1, kind::kWall);
    // A band taller than wide: the shift is asked in X.
    Add(kind::kWall, 1, Rec(20, 21, 23, 21, 0, 2.7f, 2.7f));
    Add(kind::kWall, 1, Rec(22, 22, 23, 22, 0, 2.7f, 2.7f));
    Add(kind::kWall, 1, Rec(25, 23, 27, 23, 0, 2.7f, 2.7f));
    platform.messages->QueueInput("0.91");
    Window("mnuParaKai(1)", 21.5f, 20, 24, 25);
    ASSERT_EQ(platform.messages->prompts().size(), 1u);
    EXPECT_EQ(platform.messages->prompts()[0].text,
              "X方向の移動量( 単位 : m )を入力ください\r\n左方向移動は、負値で入力");
    EXPECT_EQ(platform.messages->asked()[0].text,
              "現在の階の指定範囲内の全部材をﾊﾟﾗﾒﾄﾘｯｸ変形します。\r\n"
              "部材・指定変形量によっては、斜め材などとなる場合があります。\r\n\r\n"
              "ﾊﾟﾗﾒﾄﾘｯｸ変形しますか？");
    EXPECT_TRUE(Has(kind::kWall, 1, 20, 21, 23.91f, 21));
    EXPECT_TRUE(Has(kind::kWall, 1, 22.91f, 22, 23.91f, 22));
    EXPECT_TRUE(Has(kind::kWall, 1, 25, 23, 27, 23));
    EXPECT_EQ(w->ui.Panel("cmd"), "パラメトリック変形(元に戻す)");
}

TEST_F(RangeTest, WallsBringTheRecalculationLineColumnsDoNot) {
    CurrentAppType = kAppQWood;
    Show(1, kind::kWall);
    Add(kind::kWall, 1, Rec(21, 21, 23, 21, 0, 2.7f, 2.7f));
    AnswerLog().shown.clear();
    Window("mnuAreaDelSub(2)", 20, 20, 24, 24);
    ASSERT_FALSE(AnswerLog().shown.empty());
    EXPECT_EQ(AnswerLog().shown.back().caption, "範囲一括削除");
    EXPECT_EQ(
        AnswerLog().shown.back().text.rfind(
            "★令見付面積、風圧力用面積のﾃﾞｰﾀを再計算ください。(屋根面データ再設定とも)\r\n", 0),
        0u);
    Show(1, kind::kColm);
    Add(kind::kColm, 1, Rec(22, 22));
    AnswerLog().shown.clear();
    Window("mnuAreaDelSub(2)", 20, 20, 24, 24);
    for (const auto& s : AnswerLog().shown) EXPECT_EQ(s.text.find("★"), std::string::npos);
    EXPECT_FALSE(HasPoint(kind::kColm, 1, 22, 22));
}

TEST_F(RangeTest, SplitAndCrossAdjustmentAtAPoint) {
    Show(3, kind::kMune);
    // A sloping ridge from level 1.0 to 2.0, and one across it.
    const int32_t a = Add(kind::kMune, 3, Rec(20, 21, 24, 21, 1.0f, 2.0f));
    const int32_t b = Add(kind::kMune, 3, Rec(22, 19, 22, 23, 1.5f, 1.5f));
    MemberSplitCross(*w, a, b, At(kind::kMune, 3, a), At(kind::kMune, 3, b), 22, 21, "cut");
    // Cut at the middle: the level there is 1.5 on both pieces.
    MemberRec m;
    m.x1 = 20, m.y1 = 21, m.x2 = 22, m.y2 = 21;
    int32_t n = MemberSameFind(kind::kMune, 3, m);
    ASSERT_GT(n, 0);
    EXPECT_FLOAT_EQ(At(kind::kMune, 3, n).p1, 1.0f);
    EXPECT_FLOAT_EQ(At(kind::kMune, 3, n).p2, 1.5f);
    m.x1 = 22, m.x2 = 24;
    n = MemberSameFind(kind::kMune, 3, m);
    ASSERT_GT(n, 0);
    EXPECT_FLOAT_EQ(At(kind::kMune, 3, n).p1, 1.5f);
    EXPECT_FLOAT_EQ(At(kind::kMune, 3, n).p2, 2.0f);
    EXPECT_TRUE(Has(kind::kMune, 3, 22, 19, 22, 21));
    EXPECT_TRUE(Has(kind::kMune, 3, 22, 21, 22, 23));

    // Cross adjustment with the point in the first quarter of A: its start
    // moves there with the level found along it (1.0 + 0.25 x 1.0).
    const int32_t c = Add(kind::kMune, 3, Rec(30, 21, 34, 21, 1.0f, 2.0f));
    const int32_t d = Add(kind::kMune, 3, Rec(31, 19, 31, 23, 1.5f, 1.5f));
    MemberSplitCross(*w, c, d, At(kind::kMune, 3, c), At(kind::kMune, 3, d), 31, 21, "cross");
    m.x1 = 31, m.y1 = 21, m.x2 = 34, m.y2 = 21;
    n = MemberSameFind(kind::kMune, 3, m);
    ASSERT_GT(n, 0);
    EXPECT_FLOAT_EQ(At(kind::kMune, 3, n).p1, 1.25f);
    EXPECT_FLOAT_EQ(At(kind::kMune, 3, n).p2, 2.0f);
    // B's start half moves to the point too.
    EXPECT_TRUE(Has(kind::kMune, 3, 31, 21, 31, 23));

    // A point before A's start lengthens A at its start.
    const int32_t e = Add(kind::kMune, 3, Rec(41, 21, 44, 21, 1.0f, 1.0f));
    const int32_t f = Add(kind::kMune, 3, Rec(40, 19, 40, 23, 1.0f, 1.0f));
    MemberSplitCross(*w, e, f, At(kind::kMune, 3, e), At(kind::kMune, 3, f), 40, 21, "cross");
    EXPECT_TRUE(Has(kind::kMune, 3, 40, 21, 44, 21));
    EXPECT_TRUE(Has(kind::kMune, 3, 40, 19, 40, 23));
}

// ---- bulk changes ----

TEST_F(RangeTest, OffsetAnswers) {
    Show(1, kind::kColm);
    const float x0 = gModel.AxisOrigin[0], y0 = gModel.AxisOrigin[1];
    const MemberRec col = At(kind::kColm, 1, 1);
    struct Case {
        const char* x;
        const char* y;
        const char* box;
        float newX, newY;
    };
    // Three modules of 0.91 m: 2.73.
    const Case cases[] = {
        {"2.8", "", "ｵﾌｾｯﾄ寸法はﾓｼﾞｭｰﾙの3倍以下としてください。", x0, y0},
        {"", "-2.8", "ｵﾌｾｯﾄ寸法はﾓｼﾞｭｰﾙの3倍以下としてください。", x0, y0},
        {"2.7a", "", "不適当な文字が含まれています。　数値で入力してください。", x0, y0},
        {"", "", "", x0, y0},
        {"-1", "", "", x0, y0},
        {"2.7", "-1", "", 2.7f, y0},
    };
    for (const Case& c : cases) {
        platform.messages->Clear();
        platform.messages->QueueInput(std::string(c.x));
        platform.messages->QueueInput(std::string(c.y));
        OffsetChangeCommand(*w);
        EXPECT_EQ(Boxes(), c.box[0] ? std::vector<std::string>{c.box} : std::vector<std::string>{})
            << c.x << "/" << c.y;
        EXPECT_FLOAT_EQ(gModel.AxisOrigin[0], c.newX) << c.x << "/" << c.y;
        EXPECT_FLOAT_EQ(gModel.AxisOrigin[1], c.newY) << c.x << "/" << c.y;
    }
    EXPECT_EQ(
        platform.messages->prompts()[0].text,
        "現在の X方向の ｵﾌｾｯﾄ寸法は、" + FormatNumber(x0, "0.0000") + " に設定されています。");
    // The plan moved with its axes.
    EXPECT_FLOAT_EQ(At(kind::kColm, 1, 1).x1, col.x1 + 2.7f - x0);
    EXPECT_FLOAT_EQ(At(kind::kColm, 1, 1).y1, col.y1);
    float axis0 = 0;
    ASSERT_TRUE(JikuAxisPos(0, 0, axis0));
    EXPECT_FLOAT_EQ(axis0, 2.7f);
    EXPECT_EQ(w->ui.Panel("cmd"), "ｵﾌｾｯﾄ変更(元に戻す)");
}

TEST_F(RangeTest, WallHeights) {
    Show(1, kind::kWall);
    const int32_t a = Add(kind::kWall, 1, Rec(21, 21, 23, 21, 0, 2.7f, 2.7f));
    const int32_t b = Add(kind::kWall, 1, Rec(21, 22, 23, 22, 0, 2.7f, 0.2f));
    // Below zero for wall b: refused, nothing changes.
    platform.messages->QueueInput("-0.3");
    WallHeightChangeCommand(*w);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"負値 は許されません"}));
    EXPECT_FLOAT_EQ(At(kind::kWall, 1, a).p2, 2.7f);
    MemberRec m = At(kind::kWall, 1, b);
    m.p3 = 2.7f;
    MemberSet(kind::kWall, 1, b, m);
    platform.messages->Clear();
    platform.messages->QueueInput("-0.3");
    WallHeightChangeCommand(*w);
    EXPECT_FLOAT_EQ(At(kind::kWall, 1, a).p2, 2.4f);
    EXPECT_FLOAT_EQ(At(kind::kWall, 1, a).p3, 2.4f);
    EXPECT_FLOAT_EQ(At(kind::kWall, 1, b).p3, 2.4f);
    EXPECT_EQ(Boxes(),
              (std::vector<std::string>{"壁高さを変更しました。\r\n\r\n"
                                        "令見付面積、風圧力用面積のﾃﾞｰﾀを再計算ください。"}));
    EXPECT_EQ(w->ui.Panel("cmd"), "壁高さ一括変更(元に戻す)");
}

TEST_F(RangeTest, RidgeLevelsOfEachLevelAgainstItsOwnStoreys) {
    // Storey 1 of 2.9 m, storey 2 of 2.8 m (the two-storey file).
    const float h1 = gModel.StoreyHeights[1], h2 = gModel.StoreyHeights[2];
    ASSERT_GT(h1, 0);
    ASSERT_GT(h2, 0);
    // Only the ridges of this test.
    for (int16_t level : {2, 3})
        for (int32_t no = MemberCount(kind::kMune, level); no >= 1; --no)
            MemberSet(kind::kMune, level, no, MemberRec{});
    Show(2, kind::kMune);
    const int32_t low = Add(kind::kMune, 2, Rec(21, 21, 23, 21, 0.5f, 0.5f));
    const int32_t high = Add(kind::kMune, 3, Rec(21, 21, 23, 21, 1.0f, 1.0f));
    // Beyond the shown storey's height: refused before any backup.
    const std::string backup = w->BackUpFileName();
    std::filesystem::remove(backup);
    platform.messages->QueueInput(std::to_string(h2 + 0.1f));
    MuneLevelChangeCommand(*w, 0);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"階高を越える変更はできません"}));
    EXPECT_FALSE(std::filesystem::exists(backup));
    // Down by half of storey 1 less 0.1 past level 2's ridges: level 2
    // goes below the middle of storey 1; level 3, a storey higher, does not.
    const float v = -(0.5f + h1 / 2 + 0.1f);
    ASSERT_GE(1.0f + v + h2 / 2, 0);
    platform.messages->Clear();
    platform.messages->QueueInput(FormatNumber(v, "0.000"));
    MuneLevelChangeCommand(*w, 0);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_TRUE(Boxes()[0].ends_with("\r\n\r\n地震屋根の範囲を階の中央で分けてください"));
    EXPECT_FLOAT_EQ(At(kind::kMune, 2, low).p1, 0.5f);
    EXPECT_FLOAT_EQ(At(kind::kMune, 3, high).p1, 1.0f);
    // Only the shown level (3): its own storey takes it.
    Show(3, kind::kMune);
    platform.messages->Clear();
    platform.messages->QueueInput(FormatNumber(v, "0.000"));
    MuneLevelChangeCommand(*w, 1);
    EXPECT_EQ(Boxes(),
              (std::vector<std::string>{"棟ﾚﾍﾞﾙを変更しました。\r\n\r\n"
                                        "令見付面積、風圧力用面積のﾃﾞｰﾀを再計算ください。"}));
    EXPECT_NEAR(At(kind::kMune, 3, high).p1, 1.0f + v, 1e-4);
    EXPECT_FLOAT_EQ(At(kind::kMune, 2, low).p1, 0.5f);
    EXPECT_EQ(w->ui.Panel("cmd"), "棟ﾚﾍﾞﾙ一括変更(元に戻す)");
}

TEST_F(RangeTest, WholeBuildingMoveResetsTheCentroids) {
    VQdezeDado* doc = Document();
    ASSERT_NE(doc, nullptr);
    doc->Wind()->WindData(1, "1,1,0,0,0,0,0,0,0,0,0");
    doc->Wind()->Gx(gModel.TopStorey, 4);
    doc->Wind()->Gy(gModel.TopStorey, 5);
    doc->Ejuryo()->JyuusinX(gModel.FirstWoodStorey, 4);
    doc->Ejuryo()->JyuusinY(gModel.FirstWoodStorey, 5);
    int windShown = 0;
    // The window opens with both copies of the windward/leeward switch on.
    gWindForce.reiWindHoukou = 0;
    gWindForce.windWindHoukou = 0;
    std::pair<int16_t, int16_t> switches{-1, -1};
    w->dialogs.windAfterMove = [&] {
        ++windShown;
        switches = {gWindForce.reiWindHoukou, gWindForce.windWindHoukou};
    };
    const MemberRec col = At(kind::kColm, 1, 5);
    w->dialogs.houseMove = [&](MoveForm& f) {
        f.txtXY = {"0.91", "0"};
        f.cmdMove_Click();
    };
    HouseMoveCommand(*w);
    EXPECT_FLOAT_EQ(At(kind::kColm, 1, 5).x1, col.x1 + 0.91f);
    EXPECT_EQ(windShown, 1);
    ASSERT_GT(gModel.TopStorey, 1);
    EXPECT_EQ(switches, (std::pair<int16_t, int16_t>{1, 1}));
    EXPECT_EQ(doc->Wind()->Gx(gModel.TopStorey), 0);
    EXPECT_EQ(doc->Wind()->Gy(gModel.TopStorey), 0);
    EXPECT_EQ(doc->Ejuryo()->JyuusinX(gModel.FirstWoodStorey), 0);
    EXPECT_EQ(doc->Ejuryo()->JyuusinY(gModel.FirstWoodStorey), 0);
    EXPECT_EQ(w->ui.Panel("cmd"), "建物全体移動(元に戻す)");
    // Closed without a move: nothing registered, the centroids untouched.
    doc->Wind()->Gx(gModel.TopStorey, 4);
    w->CmdUndoClear();
    w->dialogs.houseMove = [](MoveForm&) {};
    HouseMoveCommand(*w);
    EXPECT_EQ(doc->Wind()->Gx(gModel.TopStorey), 4);
    EXPECT_NE(w->ui.Panel("cmd"), "建物全体移動(元に戻す)");
}

}  // namespace
}  // namespace zel::test
