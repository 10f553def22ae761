// The mouse on the plan canvas, driven by scripted events in model
// coordinates: input modes, the snapping front and the cross snap, the
// collection and checking of input points, shapes that are complete, select
// mode with picking and dragging, window commands, the rulers, the input
// toolbar and the member kind switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "canvas_input_fixture.h"
#include "common/numrules.h"
#include "editor/bulk_commands.h"
#include "editor/coord_entry.h"
#include "editor/jiku_set.h"
#include "foundation/vqkiso.h"
#include "members/vqbeam.h"
#include "members/vqcolm.h"
#include "model/axis_coord.h"
#include "model/cadfunc.h"
#include "model/model_store.h"
#include "model/screen_terms.h"
#include "model/store_range.h"
#include "model/vqcad.h"
#include "project/vqgene.h"

namespace zel::test {
namespace {

constexpr UiBar kSecondBar = UiBar::kToolbar2;

using MouseTest = CanvasInputTest;

// ---- shapes that are complete ----

TEST_F(MouseTest, PolygonOfSixSidesIsRefusedButRoofsHaveSix) {
    const std::vector<std::pair<float, float>> hexagon{
        {Axis(1), Axis(1)}, {Axis(3), Axis(1)}, {Axis(4), Axis(2)}, {Axis(3), Axis(3)},
        {Axis(1), Axis(3)}, {Axis(0), Axis(2)}, {Axis(1), Axis(1)}};
    // A polygon seismic floor: the seventh click (the sixth side) is refused.
    Kind(kind::kEyuka);
    w->Toolbar2_ButtonClick("bline");
    ASSERT_EQ(w->Member(), kind::kEyuka3);
    for (auto [x, y] : hexagon) Click(x, y);
    EXPECT_EQ(Boxes().back(), "多角形は5辺以下としてください。");
    EXPECT_EQ(In().count, 0);
    EXPECT_EQ(MemberCount(kind::kEyuka3, 1), 0);

    // A polygon roof takes the same six sides.
    platform.messages->Clear();
    Kind(kind::kRoof, 3);
    w->Toolbar2_ButtonClick("bline");
    ASSERT_EQ(w->Member(), kind::kYane3);
    for (auto [x, y] : hexagon) Click(x, y);
    // With "auto" down the outline goes to the automatic allocation, which
    // cuts only triangles and quadrilaterals.
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes().back(), "三角形または台形となるように分けてください。");
    EXPECT_EQ(MemberCount(kind::kYane3, 3), 0);
}

TEST_F(MouseTest, RoofPolygonBeyondTheRecordIsRefusedAndNothingChanges) {
    Kind(kind::kRoof, 3);
    w->Toolbar2_ButtonClick("bline");
    const int32_t before = MemberCount(kind::kYane3, 3);
    // Seven sides: the record has no slot for the closing vertex.
    const std::vector<std::pair<float, float>> heptagon{
        {Axis(1), Axis(0)}, {Axis(3), Axis(0)}, {Axis(4), Axis(1)}, {Axis(4), Axis(3)},
        {Axis(2), Axis(4)}, {Axis(0), Axis(3)}, {Axis(0), Axis(1)}, {Axis(1), Axis(0)}};
    for (auto [x, y] : heptagon) Click(x, y);
    EXPECT_EQ(Boxes().back(), "多角形は6辺以下としてください。");
    EXPECT_EQ(In().count, 0);
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(MemberCount(kind::kYane3, 3), before);
}

TEST_F(MouseTest, RidgePolylineClosesOnlyOnItsFirstPoint) {
    Kind(kind::kMune, 3);
    w->Toolbar2_ButtonClick("bline");
    ASSERT_EQ(w->InputShape(), 2);
    const int32_t ridges = MemberCount(kind::kMune, 3);
    Click(Axis(1), Axis(1));
    Click(Axis(3), Axis(1));
    Click(Axis(3), Axis(3));
    Click(Axis(1), Axis(3));
    EXPECT_TRUE(Boxes().empty());
    // Near the first point but off it after snapping: still open.
    Click(Axis(1), Axis(2));
    EXPECT_TRUE(Boxes().empty());
    platform.messages->QueueAnswer(kResNo);
    Click(Axis(1), Axis(1));
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0], "5 ヶの棟を作成しました\r\n\r\n追加しますか");
    EXPECT_EQ(MemberCount(kind::kMune, 3), ridges);
    EXPECT_TRUE(In().points.empty());
}

TEST_F(MouseTest, RidgeFirstEdgeMustNotBeDiagonal) {
    Kind(kind::kMune, 3);
    w->Toolbar2_ButtonClick("bline");
    Click(Axis(1), Axis(1));
    Click(Axis(2), Axis(2));
    EXPECT_EQ(Boxes().back(), "第１線は斜め方向は許されません。X方向またはY方向であること");
    EXPECT_EQ(In().count, 0);
}

TEST_F(MouseTest, ModifierClosesAPolygonAndTheSeventhVertexStaysInTheList) {
    Kind(kind::kEyuka);
    w->Toolbar2_ButtonClick("bline");
    Click(Axis(1), Axis(1));
    Click(Axis(3), Axis(1));
    Click(Axis(3), Axis(3));
    Click(Axis(1), Axis(3), 1);  // Shift on the fourth vertex
    // Stored: vertex 4 of the record repeats vertex 0.
    ASSERT_EQ(MemberCount(kind::kEyuka3, 1), 1);
    PolyRec p;
    ASSERT_TRUE(PolyMemberGet(kind::kEyuka3, 1, 1, p));
    EXPECT_EQ(p.x[3], Axis(1));
    EXPECT_EQ(p.y[3], Axis(3));
    EXPECT_EQ(p.x[4], Axis(1));
    EXPECT_EQ(p.y[4], Axis(1));
    EXPECT_NEAR(p.area, 1.82f * 1.82f, 1e-3);
    EXPECT_EQ(In().count, 0);

    // Drive the input points directly to look at the buffers.
    w->InputReset();
    w->InputShape(8);
    const float xs[] = {Axis(1), Axis(3), Axis(3), Axis(1)};
    const float ys[] = {Axis(1), Axis(1), Axis(3), Axis(3)};
    for (int i = 0; i < 4; ++i) w->InputPointAdd(1, i == 3 ? 1 : 0, xs[i], ys[i]);
    EXPECT_EQ(In().count, 4);
    EXPECT_EQ(In().poly.x[4], Axis(1));
    EXPECT_EQ(In().poly.y[4], Axis(1));
    ASSERT_EQ(In().points.size(), 5u);
    EXPECT_EQ(In().points[4].x, Axis(1));

    // A ridge polyline of eight points: the eighth has no slot in the record.
    w->InputReset();
    w->InputShape(2);
    for (int i = 0; i < 8; ++i) w->InputPointAdd(1, 0, Axis(static_cast<float>(i)), Axis(1));
    ASSERT_EQ(In().points.size(), 8u);
    EXPECT_EQ(In().points[7].x, Axis(7));
    EXPECT_EQ(In().poly.x[6], Axis(6));
    EXPECT_EQ(In().count, 8);
    // The hint box lists the vertices given so far, as the screen counts
    // them: seven modules from axis 0.
    EXPECT_NE(w->ui.Control("txtMsg").text.find("No7  X=6.3700  Y=0.9100"), std::string::npos);
}

TEST_F(MouseTest, TwoPointsCompleteALineAndOneAPoint) {
    Kind(kind::kGird);
    Click(Axis(12), Axis(10));
    EXPECT_EQ(In().count, 1);
    Click(Axis(14), Axis(10));
    EXPECT_NE(MemberFindByXY(kind::kGird, 1, Axis(12), Axis(10), Axis(14), Axis(10)), 0);
    Kind(kind::kColm);
    const int32_t columns = MemberCount(kind::kColm, 1);
    Click(Axis(12), Axis(10));
    EXPECT_EQ(MemberCount(kind::kColm, 1), columns + 1);
    // A right click abandons a line begun.
    Kind(kind::kGird);
    Click(Axis(12), Axis(10));
    w->picDraw_MouseUp(2, 0, Axis(13), Axis(10));
    EXPECT_EQ(In().count, 0);
}

// ---- snapping ----

TEST_F(MouseTest, FortyFiveDegreeInput) {
    Kind(kind::kGird);
    w->Toolbar2_ButtonClick("deg45");
    ASSERT_EQ(In().deg45, 4);
    w->InputPointAdd(1, 0, 10, 10);
    struct Case {
        float dx, dy, wantX, wantY;
    };
    const Case cases[] = {
        {1.0f, 0.45f, 10.45f, 10.45f},  // diagonal: the smaller step both ways
        {1.0f, 0.40f, 11.0f, 10.0f},    // horizontal
        {1.0f, 2.5f, 10.0f, 12.5f},     // vertical
        {1.0f, 0.41f, 11.0f, 10.0f},    // slope 0.41: horizontal
        {1.0f, 0.43f, 10.43f, 10.43f},  // slope 0.43: diagonal
        {-1.0f, -2.41f, 10.0f, 7.59f},  // slope 2.41: vertical
        {0.004f, 1.0f, 10.0f, 11.0f},   // dx rounds to 0
    };
    for (const Case& c : cases) {
        float x = 10 + c.dx, y = 10 + c.dy;
        w->Deg45Fit(x, y);
        EXPECT_NEAR(x, c.wantX, 1e-5) << c.dx << "," << c.dy;
        EXPECT_NEAR(y, c.wantY, 1e-5) << c.dx << "," << c.dy;
    }
    // The redraw that follows a completed input ends the mode.
    w->DrawSanFlor(0);
    EXPECT_EQ(In().deg45, 0);
    EXPECT_FALSE(w->ui.ButtonPressed(kSecondBar, "deg45"));
}

TEST_F(MouseTest, ClickSnapsToMemberPointThenGridThenFraction) {
    Kind(kind::kGird);
    // Near the column at X1-Y1 (1.82, 1.82): its point.
    float x = 1.9f, y = 1.7f;
    w->SnapPoint(x, y, 0, 0);
    EXPECT_FLOAT_EQ(x, 1.82f);
    EXPECT_FLOAT_EQ(y, 1.82f);
    // Away from members: the grid of half intervals.
    x = Axis(12) + 0.3f;
    y = Axis(10) + 0.1f;
    w->SnapPoint(x, y, 0, 0);
    EXPECT_NEAR(x, Axis(12.5f), 1e-4);
    EXPECT_NEAR(y, Axis(10), 1e-4);
    // X snap keeps y from the grid step, takes x from the fraction.
    w->Toolbar2_ButtonClick("xsnap");
    EXPECT_EQ(In().snapMode, 1);
    EXPECT_TRUE(w->ui.ButtonPressed(kSecondBar, "xsnap"));
    EXPECT_FALSE(w->ui.ButtonPressed(kSecondBar, "dot"));
    w->Toolbar2_ButtonClick("dot");
    EXPECT_EQ(In().snapMode, 0);
}

TEST_F(MouseTest, CrossSnapTakesTheFractionWithinThreeMillimetres) {
    Kind(kind::kGird);
    w->Toolbar2_ButtonClick("crosssnap");
    ASSERT_EQ(In().crossSnap, 1);
    struct Case {
        float offset, wantX;
    };
    // A vertical beam just off axis 9 (10.01) crossing a horizontal beam.
    for (const Case c : {Case{0.002f, Axis(9)}, Case{0.004f, Axis(9) + 0.004f}}) {
        ModelStateReset();
        MemberKindNameSet();
        w->AppFileOpen(DataPath("project/two_storey.vqh"));
        Kind(kind::kGird);
        Add(kind::kGird, 1, Seg(Axis(9) + c.offset, Axis(8), Axis(9) + c.offset, Axis(12)));
        Add(kind::kGird, 1, Seg(Axis(8), Axis(10), Axis(11), Axis(10)));
        float x = Axis(9) - 0.05f, y = Axis(10) + 0.05f;
        w->SnapPoint(x, y, 0, 0);
        EXPECT_NEAR(x, c.wantX, 1e-5) << c.offset;
        EXPECT_NEAR(y, Axis(10), 1e-5) << c.offset;
    }
}

TEST_F(MouseTest, CrossSnapDropsTheCollinearPieceOfAnotherKind) {
    Kind(kind::kGird);
    // Beam A and a temporary line T on one line, beam B across them.
    Add(kind::kGird, 1, Seg(Axis(10), Axis(10), Axis(12), Axis(10)));       // A: 1 new
    Add(kind::kTempLine, 1, Seg(Axis(12), Axis(10), Axis(14), Axis(10)));   // T
    Add(kind::kGird, 1, Seg(Axis(11.9f), Axis(8), Axis(11.9f), Axis(12)));  // B
    const int32_t a = MemberFindByXY(kind::kGird, 1, Axis(10), Axis(10), Axis(12), Axis(10));
    const int32_t b = MemberFindByXY(kind::kGird, 1, Axis(11.9f), Axis(8), Axis(11.9f), Axis(12));
    w->Toolbar2_ButtonClick("cut");
    float x = Axis(12) - 0.02f, y = Axis(10) + 0.03f;
    EXPECT_EQ(w->SnapCrossCalc(x, y, 0, 0), 1);
    EXPECT_NEAR(x, Axis(11.9f), 1e-4);
    EXPECT_NEAR(y, Axis(10), 1e-4);
    // The split is offered on the two beams.
    EXPECT_EQ(Boxes().back(), "梁 No." + std::to_string(a) + " と  No." + std::to_string(b) +
                                  " を検索しました\r\nよろしいですか");
    EXPECT_EQ(platform.messages->asked().back().title,
              "梁 No." + std::to_string(a) + "と No." + std::to_string(b) + " の分割");
    // Both beams are cut at the crossing.
    for (const auto& [x1, y1, x2, y2] :
         {std::array<float, 4>{Axis(10), Axis(10), Axis(11.9f), Axis(10)},
          {Axis(11.9f), Axis(10), Axis(12), Axis(10)},
          {Axis(11.9f), Axis(8), Axis(11.9f), Axis(10)},
          {Axis(11.9f), Axis(10), Axis(11.9f), Axis(12)}})
        EXPECT_GT(MemberFindByXY(kind::kGird, 1, x1, y1, x2, y2), 0) << x1 << " " << y1;
    EXPECT_EQ(w->ui.Panel("cmd"), "梁 の分割(元に戻す)");

    // A single candidate gives no crossing: the point is the fraction.
    x = Axis(13) + 0.04f;
    y = Axis(10) + 0.06f;
    EXPECT_EQ(w->SnapCrossCalc(x, y, 0, 0), 0);
    w->Toolbar2_ButtonClick("cut");
    w->Toolbar2_ButtonClick("crosssnap");
    x = Axis(13) + 0.04f;
    y = Axis(10) + 0.06f;
    w->SnapPoint(x, y, 0, 0);
    EXPECT_NEAR(x, Axis(13), 1e-4);
    EXPECT_NEAR(y, Axis(10), 1e-4);
}

TEST_F(MouseTest, CrossButtonIsReleasedByTheClickAndDrawsNothing) {
    Kind(kind::kGird);
    w->Toolbar2_ButtonClick("point");
    ASSERT_EQ(w->EditMode(), 0);
    w->Toolbar2_ButtonClick("cross");
    EXPECT_EQ(w->EditMode(), 1);  // the button wakes input mode
    EXPECT_EQ(In().snapMode, 3);
    Click(Axis(12), Axis(10));
    EXPECT_FALSE(w->ui.ButtonPressed(kSecondBar, "cross"));
    EXPECT_EQ(In().count, 0);
}

// ---- checks of input points ----

TEST_F(MouseTest, RoofsMayStartTwoModulesBeforeTheBaseAxis) {
    Kind(kind::kEyane, 3);
    const float base = Axis(0), module = 0.91f;
    EXPECT_EQ(w->InputPointCheck(base - module, base - module), 0);
    // Two modules before the base axis lies the plan's left edge, x = 0,
    // where the member store ends a level's list: up to it, not on it.
    EXPECT_EQ(w->InputPointCheck(base - 2 * module + 0.001f, base), 0);
    EXPECT_EQ(w->InputPointCheck(base - 2 * module, base), 1);
    EXPECT_EQ(w->InputPointCheck(base - 2 * module - 0.001f, base), 1);
    ASSERT_EQ(AnswerLog().shown.size(), 2u);
    EXPECT_EQ(AnswerLog().shown[0].caption, MemberKindNameOf(kind::kEyane) + "入力");
    EXPECT_EQ(AnswerLog().shown[0].text,
              "この点は作図範囲の外です（X = -1.820 m）。\r\n作図範囲は、原点から X が -1.820 m を超え "
              "98.180 m 未満、Y が -1.820 m を超え 98.180 m 未満です。");
    EXPECT_EQ(AnswerLog().shown[1].text, "基準軸より2ﾓｼﾞｭｰﾙ以内に作図ください\r\n");
    // Other kinds start at the base axis.
    Kind(kind::kGird);
    EXPECT_EQ(w->InputPointCheck(base - 0.001f, base), 1);
    EXPECT_EQ(AnswerLog().shown.back().text, "基準軸以上に作図ください");
}

TEST_F(MouseTest, PointsOutsideTheZoneOrTheSeismicAreaAreRefused) {
    // A bearing wall needs a seismic floor under it.
    Kind(kind::kEwall);
    Click(Axis(12), Axis(2));
    ASSERT_EQ(AnswerLog().shown.size(), 1u);
    EXPECT_EQ(AnswerLog().shown[0].text, "地震床荷重の中に作図ください");
    EXPECT_EQ(AnswerLog().shown[0].caption, MemberKindNameOf(kind::kEwall) + "入力");
    EXPECT_EQ(In().count, 0);
    Click(Axis(2), Axis(2));
    EXPECT_EQ(In().count, 1);
    // Zone 1 is the rectangle of zone field 1 (widened by 2 mm).
    MemberRec z = Seg(Axis(0), Axis(0), Axis(4), Axis(6));
    z.zone = 1;
    MemberSet(kind::kZoning, 1, 1, z);
    gModel.CurrentZone = 1;
    w->InputReset();
    EXPECT_EQ(w->InputPointCheck(Axis(4) + 0.002f, Axis(2)), 0);
    EXPECT_EQ(w->InputPointCheck(Axis(5), Axis(2)), 1);
    EXPECT_EQ(AnswerLog().shown.back().text, "ｿﾞｰﾝ番号：1 の範囲内に作図ください");
}

// ---- select mode ----

TEST_F(MouseTest, MovedBeamKeepsItsDirectionAndLength) {
    Kind(kind::kGird);
    Add(kind::kGird, 1, Seg(Axis(12), Axis(12), Axis(14), Axis(10)));  // down-right
    const int32_t no = MemberFindByXY(kind::kGird, 1, Axis(12), Axis(12), Axis(14), Axis(10));
    w->Toolbar2_ButtonClick("point");
    // Pick by the midpoint, take it there again, drag it two axes right and up.
    Click(Axis(13), Axis(11));
    EXPECT_EQ(In().selected, no);
    EXPECT_EQ(In().pickState, 1);
    w->picDraw_MouseDown(1, 0, Axis(13), Axis(11));
    EXPECT_EQ(In().dragKind, 3);
    w->picDraw_MouseMove(1, 0, Axis(14), Axis(12));
    EXPECT_EQ(In().pickState, 3);
    EXPECT_TRUE(In().ghostShown);
    w->picDraw_MouseUp(1, 0, Axis(15) + 0.05f, Axis(13) - 0.04f);
    MemberRec m;
    ASSERT_EQ(MemberGet(kind::kGird, 1, no, m), 1);
    EXPECT_NEAR(m.x1, Axis(14), 1e-4);
    EXPECT_NEAR(m.y1, Axis(14), 1e-4);
    EXPECT_NEAR(m.x2, Axis(16), 1e-4);
    EXPECT_NEAR(m.y2, Axis(12), 1e-4);
    EXPECT_EQ(SegmentDirection(m.x1, m.y1, m.x2, m.y2), 4);
    EXPECT_EQ(w->ui.Panel("cmd"), "選択データ(元に戻す)");
    EXPECT_EQ(In().pickState, 0);
    EXPECT_EQ(gModel.DataChangedState, 2);
    // The command undo puts it back.
    w->Toolbar1_ButtonClick("undo");
    ASSERT_EQ(MemberGet(kind::kGird, 1, no, m), 1);
    EXPECT_NEAR(m.x1, Axis(12), 1e-4);
    EXPECT_NEAR(m.y1, Axis(12), 1e-4);
}

TEST_F(MouseTest, DraggedEndMovesToTheReleasePoint) {
    Kind(kind::kGird);
    Add(kind::kGird, 1, Seg(Axis(12), Axis(10), Axis(16), Axis(10)));
    const int32_t no = MemberFindByXY(kind::kGird, 1, Axis(12), Axis(10), Axis(16), Axis(10));
    w->Toolbar2_ButtonClick("point");
    Click(Axis(14), Axis(10));
    ASSERT_EQ(In().selected, no);
    // Three clicks: pick, the end to move, its new place.
    Click(Axis(15.8f), Axis(10));
    EXPECT_EQ(In().dragKind, 2);
    Click(Axis(17), Axis(10));
    MemberRec m;
    ASSERT_EQ(MemberGet(kind::kGird, 1, no, m), 1);
    EXPECT_NEAR(m.x1, Axis(12), 1e-4);
    EXPECT_NEAR(m.x2, Axis(17), 1e-4);
}

TEST_F(MouseTest, ColumnCarryingABearingWallCannotBeDragged) {
    Kind(kind::kColm);
    w->Toolbar2_ButtonClick("point");
    // The column at X1-Y1 carries bearing wall 3.
    Click(Axis(0), Axis(0));
    ASSERT_LT(In().selected, 0);
    MemberRec before;
    const int32_t no = -In().selected;
    MemberGet(kind::kColm, 1, no, before);
    w->picDraw_MouseDown(1, 0, Axis(0), Axis(0));
    w->picDraw_MouseMove(1, 0, Axis(1), Axis(0));
    EXPECT_EQ(Boxes().back(),
              "耐力壁 付きの柱です。\r\n移動は出来ません。\r\n先に耐力壁を削除ください。");
    EXPECT_EQ(platform.messages->asked().back().title, "柱移動");
    w->picDraw_MouseUp(1, 0, Axis(1), Axis(0));
    MemberRec after;
    MemberGet(kind::kColm, 1, no, after);
    EXPECT_EQ(after.x1, before.x1);
}

TEST_F(MouseTest, WindowCommandTakesTheSecondCornerWhereTheButtonComesUp) {
    Kind(kind::kGird);
    // A range delete of the shown level, as its menu item starts it.
    w->plan.zoomEditMode = w->EditMode();
    w->plan.zoomInputShape = w->InputShape();
    w->EditMode(-6);
    w->InputShape(5);
    Click(Axis(1), Axis(1));
    w->picDraw_MouseDown(1, 0, Axis(3), Axis(3));
    w->picDraw_MouseMove(1, 0, Axis(4), Axis(4));
    auto inside = [&](int32_t& outside) {
        int32_t in = 0;
        outside = 0;
        EachUsedMember(kind::kColm, 1, [&](int32_t, const MemberRec& m) {
            const bool i = m.x1 >= Axis(1) && m.x1 <= Axis(5) && m.y1 >= Axis(1) && m.y1 <= Axis(6);
            ++(i ? in : outside);
        });
        return in;
    };
    int32_t outsideBefore = 0, outsideAfter = 0;
    ASSERT_GT(inside(outsideBefore), 0);
    platform.messages->Clear();
    w->picDraw_MouseUp(1, 0, Axis(5), Axis(6));
    // The window reaches from the first corner to where the button came up.
    ASSERT_FALSE(platform.messages->asked().empty());
    EXPECT_EQ(platform.messages->asked()[0].title, "現在の階・全部材の削除");
    EXPECT_EQ(inside(outsideAfter), 0);
    EXPECT_EQ(outsideAfter, outsideBefore);
    EXPECT_EQ(w->EditMode(), 1);
    EXPECT_EQ(w->InputShape(), 1);
}

TEST_F(MouseTest, ZoomWindowFromTheToolbarComesBackToInput) {
    Kind(kind::kGird);
    w->Toolbar2_ButtonClick("enlarge");
    EXPECT_EQ(w->EditMode(), -1);
    Click(Axis(1), Axis(1));
    Click(Axis(5), Axis(4));
    EXPECT_FALSE(w->ui.ButtonPressed(kSecondBar, "enlarge"));
    EXPECT_EQ(w->EditMode(), 1);
    EXPECT_EQ(w->InputShape(), 1);
    EXPECT_LT(w->plan.width, 10);
}

TEST_F(MouseTest, RulersPanButNotBeyondTheExtent) {
    w->plan.originX = 10;
    w->ZoomDrawPic(1);
    const double left = w->plan.left, width = w->plan.width;
    w->picScale_MouseUp(0, 1, 0, static_cast<float>(left + 0.9 * width), 0.5f);
    EXPECT_NEAR(w->plan.originX, left + 2 * 0.91, 1e-4);
    w->picScale_MouseUp(0, 1, 0, static_cast<float>(w->plan.left + 0.1 * w->plan.width), 0.5f);
    EXPECT_NEAR(w->plan.originX, left, 1e-4);
    // A view whose right edge lies beyond 100 m does not go further right.
    w->plan.originX = 100 - static_cast<float>(width) + 1;
    w->ZoomDrawPic(1);
    const float origin = w->plan.originX;
    w->picScale_MouseUp(0, 1, 0, static_cast<float>(w->plan.left + 0.9 * w->plan.width), 0.5f);
    EXPECT_EQ(w->plan.originX, origin);
    // The corner box: back to 1/100 at the origin.
    w->picScale_MouseUp(2, 1, 0, 0, 0);
    EXPECT_EQ(w->plan.originX, 0);
    EXPECT_EQ(w->Scale(), 100);
    // Shift on a ruler opens the axis spacing of the interval under it.
    int shown = 0;
    w->dialogs.jikuSet = [&](JikuSetForm& f) {
        ++shown;
        EXPECT_EQ(f.optXY, 0);
        EXPECT_EQ(f.listIndex, 3);  // the interval between axes 3 and 4
        EXPECT_EQ(f.txtJikuNo, "4");
    };
    w->picScale_MouseUp(0, 1, 1, Axis(3.5f), 0.5f);
    EXPECT_EQ(shown, 1);
}

// A point is named by one coordinate of the screen wherever it shows: the
// status bar, the position panel in relative mode, the texts of messages
// and of the plan's range. A click on axis 0 reads 0 in each, before and
// after the offset change moves the plan and its axes.
TEST_F(MouseTest, StatusBarPanelAndMessagesShowOneCoordinate) {
    Kind(kind::kGird);
    w->picDraw_MouseMove(0, 0, Axis(0), Axis(0));
    EXPECT_EQ(w->ui.Panel("x1"), " X1 = 0.0000");
    EXPECT_EQ(w->ui.Panel("y1"), " Y1 = 0.0000");

    // ｵﾌｾｯﾄ変更 to 2.73 (three modules) in X and 0.91 in Y: the plan and
    // its axes move by +0.91 and -0.91.
    platform.messages->QueueInput(std::string("2.73"));
    platform.messages->QueueInput(std::string("0.91"));
    OffsetChangeCommand(*w);
    float x0 = 0, y0 = 0;
    ASSERT_TRUE(JikuAxisPos(0, 0, x0));
    ASSERT_TRUE(JikuAxisPos(1, 0, y0));
    ASSERT_FLOAT_EQ(x0, 2.73f);
    ASSERT_FLOAT_EQ(y0, 0.91f);
    optPos_Click(*w, kPosRelative);
    ASSERT_EQ(PosPanelMode(*w), kPosRelative);
    struct Case {
        float i, j;  // axis numbers (with fraction) in X and Y
        const char* x;
        const char* y;  // as the screen shows them: modules of 0.91 m from axis 0
    };
    const Case cases[] = {
        {0, 0, "0.0000", "0.0000"},
        {2, 3, "1.8200", "2.7300"},
        {2.5f, 0.5f, "2.2750", "0.4550"},
        {-1, -1, "-0.9100", "-0.9100"},
    };
    for (const Case& c : cases) {
        const float x = x0 + 0.91f * c.i, y = y0 + 0.91f * c.j;
        w->picDraw_MouseMove(0, 0, x, y);
        EXPECT_EQ(w->ui.Panel("x1"), std::string(" X1 = ") + c.x) << c.i;
        EXPECT_EQ(w->ui.Panel("y1"), std::string(" Y1 = ") + c.y) << c.j;
        PosPanelSet(*w, x, y, x, y);
        EXPECT_EQ(w->ui.Control("txtPos(0)").text, c.x) << c.i;
        EXPECT_EQ(w->ui.Control("txtPos(1)").text, c.y) << c.j;
        // Messages and the range texts at three decimals.
        const std::string x3 = std::string(c.x).substr(0, std::string(c.x).size() - 1);
        const std::string y3 = std::string(c.y).substr(0, std::string(c.y).size() - 1);
        EXPECT_EQ(ScreenCoordText(0, x), x3) << c.i;
        EXPECT_EQ(ScreenCoordText(1, y), y3) << c.j;
        StoreRangeFinding f;
        f.fault = PointFault::kXLow;
        f.x = x;
        f.y = y;
        EXPECT_EQ(StoreRangeText(f), "この点は作図範囲の外です（X = " + x3 + " m）。");
        f.fault = PointFault::kYLow;
        EXPECT_EQ(StoreRangeText(f), "この点は作図範囲の外です（Y = " + y3 + " m）。");
    }
}

TEST_F(MouseTest, RubberBandAndStatusFollowTheMouse) {
    Kind(kind::kGird);
    RecordingCanvas& c = dynamic_cast<RecordingCanvas&>(w->Canvas());
    // The status bar counts from axis 0 as the position panel does:
    // 12 modules of 0.91 m.
    w->picDraw_MouseMove(0, 0, Axis(12), Axis(10));
    EXPECT_EQ(w->ui.Panel("x1"), " X1 = 10.9200");
    EXPECT_EQ(w->ui.Panel("y1"), " Y1 = 9.1000");
    EXPECT_EQ(w->ui.Panel("x2"), "");
    Click(Axis(12), Axis(10));
    w->picDraw_MouseMove(0, 0, Axis(13), Axis(11));
    w->picDraw_MouseMove(0, 0, Axis(14), Axis(11));
    EXPECT_EQ(w->ui.Panel("x1"), " X1 = 10.9200");
    EXPECT_EQ(w->ui.Panel("x2"), " X2 = 12.7400");
    EXPECT_EQ(w->ui.Panel("y2"), " Y2 = 10.0100");
    // One band in the overlay, from the cursor to the first point.
    int bands = 0;
    for (const CanvasItem& i : c.Overlay())
        if (i.kind == CanvasItem::Kind::kLine && i.width == 2) {
            ++bands;
            EXPECT_FLOAT_EQ(i.x1, Axis(14));
            EXPECT_FLOAT_EQ(i.x2, Axis(12));
        }
    EXPECT_EQ(bands, 1);
}

// ---- input toolbar and pop-up menu ----

TEST_F(MouseTest, SelectAndInputModesThroughToolbarAndPopup) {
    Kind(kind::kGird);
    w->Toolbar2_ButtonClick("point");
    EXPECT_EQ(w->EditMode(), 0);
    EXPECT_EQ(w->Member(), kind::kGird);
    EXPECT_EQ(w->ui.Menu("mnuPopSelect").caption, "入力ﾓｰﾄﾞに変更(&P)");
    w->mnuPopSelect_Click();
    EXPECT_EQ(w->EditMode(), 1);
    EXPECT_TRUE(w->ui.ButtonPressed(kSecondBar, "inmode"));
    EXPECT_EQ(w->ui.Menu("mnuPopSelect").caption, "選択ﾓｰﾄﾞに変更(&P)");
    // Polygon input is refused for kinds without a polygon form.
    w->Toolbar2_ButtonClick("bline");
    EXPECT_EQ(Boxes().back(), "梁 は、多角形入力モードは出来ません");
    EXPECT_FALSE(w->ui.ButtonPressed(kSecondBar, "bline"));
    // The column-delete options belong to walls.
    EXPECT_FALSE(w->ui.Menu("mnuColmDel(0)").enabled);
    Kind(kind::kEwall);
    w->ColmDelOptionSet();
    EXPECT_TRUE(w->ui.Menu("mnuColmDel(0)").enabled);
    w->MenuClick("mnuColmDel(1)");
    EXPECT_EQ(w->ui.Control("chkColmDel(1)").value, 1);
    // A right press shows the pop-up menu.
    int shown = 0;
    w->view.popupMenu = [&shown] { ++shown; };
    w->picDraw_MouseDown(2, 0, Axis(3), Axis(3));
    EXPECT_EQ(shown, 1);
}

TEST_F(MouseTest, PopupDeleteRemovesTheSelectedMember) {
    Kind(kind::kGird);
    Add(kind::kGird, 1, Seg(Axis(12), Axis(10), Axis(14), Axis(10)));
    const int32_t no = MemberFindByXY(kind::kGird, 1, Axis(12), Axis(10), Axis(14), Axis(10));
    w->Toolbar2_ButtonClick("point");
    Click(Axis(13), Axis(10));
    ASSERT_EQ(In().selected, no);
    w->MenuClick("mnuPopDel");
    EXPECT_EQ(w->ui.Panel("cmd"), "データ削除(元に戻す)");
    EXPECT_EQ(MemberFindByXY(kind::kGird, 1, Axis(12), Axis(10), Axis(14), Axis(10)), 0);
    EXPECT_EQ(In().selected, 0);
}

TEST_F(MouseTest, DataShowGestureOnTheUpperToolbar) {
    ASSERT_FALSE(w->ui.Menu("mnuDataShow").visible);
    w->Toolbar1_MouseUp(2, 7, 950, 1000);
    EXPECT_FALSE(w->ui.Menu("mnuDataShow").visible);
    w->Toolbar1_MouseUp(2, 3, 850, 1000);
    EXPECT_FALSE(w->ui.Menu("mnuDataShow").visible);
    w->Toolbar1_MouseUp(2, 7, 850, 1000);
    EXPECT_TRUE(w->ui.Menu("mnuDataShow").visible);
}

// ---- kind switch ----

TEST_F(MouseTest, SwitchToSelectionKeepsTheKind) {
    Kind(kind::kGird);
    ASSERT_EQ(w->EditMode(), 1);
    w->MemberSelect(30);
    EXPECT_EQ(w->Member(), kind::kGird);
    EXPECT_EQ(w->EditMode(), 0);
    EXPECT_EQ(w->CrossHair(), 0);
}

TEST_F(MouseTest, RoomListOnlyForSeismicFloors) {
    w->MemberSelect(kind::kEyuka3);
    EXPECT_TRUE(w->ui.Control("cmbRoom").visible);
    // Chosen by its own button, a polygon kind is entered as a polygon.
    EXPECT_EQ(w->Member(), kind::kEyuka3);
    EXPECT_EQ(w->InputShape(), 2);
    EXPECT_TRUE(w->ui.ButtonPressed(kSecondBar, "bline"));
    w->Toolbar2_ButtonClick("boxline");
    w->MemberSelect(kind::kFlor);
    EXPECT_FALSE(w->ui.Control("cmbRoom").visible);
    EXPECT_EQ(w->Member(), kind::kFlor);
    EXPECT_EQ(w->InputShape(), 7);
}

TEST_F(MouseTest, LineMakingItemsFollowTheKind) {
    const char* items[] = {"mnuLineMake(0)",     "mnuLineMake(1)", "mnuLineMake(2)",
                           "mnuLineMake(3)",     "mnuLineMake(4)", "mnuLineMake(5)",
                           "mnuMuneLevelChange", "mnuWallHChange"};
    struct Case {
        int16_t kind;
        std::vector<std::string> on;
    };
    const Case cases[] = {
        {kind::kMune, {"mnuLineMake(3)", "mnuLineMake(4)", "mnuMuneLevelChange"}},
        {kind::kWall, {"mnuLineMake(0)", "mnuWallHChange"}},
        {kind::kBwall, {"mnuLineMake(5)"}},
        {kind::kGird, {}},
    };
    for (const Case& c : cases) {
        w->MemberSelect(c.kind);
        for (const char* item : items) {
            const bool want = std::find(c.on.begin(), c.on.end(), item) != c.on.end();
            EXPECT_EQ(w->ui.Menu(item).enabled, want) << c.kind << " " << item;
        }
    }
}

TEST_F(MouseTest, RidgeCaptionShowsThePitchAndWallsTheirNote) {
    Document()->Gene()->Yanekoubai(4.5f);
    w->MemberSelect(kind::kMune);
    EXPECT_EQ(w->ui.Control("fraPos(0)").text, "棟  屋根勾配：4.5 寸");
    w->MemberSelect(kind::kWall);
    // The finish and the dummy entry of the specification list.
    EXPECT_EQ(w->ui.Control("fraPos(0)").text, "壁  上階の切り妻部分を含む高さで設定  登録数:2");
}

TEST_F(MouseTest, BeamQuestionAfterNoStaysOffAboveButNotOnLevelOne) {
    Document()->VQGird()->Add("2,G1,1.82,1.82,3.64,1.82,1,105,180");
    Document()->Kiso()->AddDataAppend("3,0,1.82,1.82,3.64,1.82,120,600,引抜,");
    const std::string question = "個別検討登録ﾃﾞｰﾀがあり、";
    auto asked = [&] {
        int n = 0;
        for (const std::string& t : Boxes())
            if (t.rfind(question, 0) == 0) ++n;
        return n;
    };
    w->KaiChange(2);
    platform.messages->QueueAnswer(kResNo);
    EXPECT_EQ(w->OptionDataConfirm(), 7);
    EXPECT_EQ(asked(), 1);
    w->MemberSelect(kind::kGird);
    EXPECT_EQ(asked(), 1);
    w->MemberSelect(kind::kEyuka);
    w->KaiChange(1);
    platform.messages->QueueAnswer(kResCancel);
    w->MemberSelect(kind::kGird);
    EXPECT_EQ(asked(), 2);
    // Yes deletes the interval checks of the foundation.
    platform.messages->QueueAnswer(kResYes);
    EXPECT_EQ(w->OptionDataConfirm(), 0);
    EXPECT_EQ(Document()->Kiso()->OptionVtCount(), 0);
    EXPECT_EQ(w->OptionDataConfirm(), 0);
    EXPECT_EQ(asked(), 3);
}

TEST_F(MouseTest, ColumnQuestionGuardsThePick) {
    VQColm::NGRecord r{};
    r[15] = 1;
    Document()->VQColm()->NGdata(r, 1, 3);
    Kind(kind::kColm);  // asks once on the switch (Yes by default clears)
    EXPECT_EQ(Document()->VQColm()->NGCount(1), 0);
    Document()->VQColm()->NGdata(r, 1, 3);
    platform.messages->QueueAnswer(kResCancel);
    EXPECT_EQ(w->MemberPick(Axis(2), Axis(0), 0), 0);
    platform.messages->QueueAnswer(kResNo);
    EXPECT_EQ(w->ColmNoChangeConfirm(), 7);
    // Asked no more: the pick finds the column.
    EXPECT_NE(w->MemberPick(Axis(2), Axis(0), 0), 0);
}

TEST_F(MouseTest, SpecificationCountsByKind) {
    VQGene* g = Document()->Gene();
    EXPECT_EQ(w->SpecCount(kind::kEyuka), g->FinishFlor().Count());
    EXPECT_EQ(w->SpecCount(kind::kEyane3), g->FinishRoof().Count());
    EXPECT_EQ(w->SpecCount(kind::kEwall), 1);
    EXPECT_EQ(w->SpecCount(kind::kPEwall), 7);
    EXPECT_EQ(w->SpecCount(kind::kYukaGousei), 1);
    EXPECT_EQ(w->SpecCount(kind::kColm), -1);
    EXPECT_EQ(w->SpecCount(kind::kCgrd), -1);  // not mixed
}

}  // namespace
}  // namespace zel::test
