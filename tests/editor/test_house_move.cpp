// Whole-building move, module change and the coordinate error collection
// command.
#include <gtest/gtest.h>

#include "document/vqdezedado.h"
#include "editor/gosa_command.h"
#include "editor/house_move.h"
#include "editor/module_change.h"
#include "foundation/vqkiso.h"
#include "horizontal/vqwind.h"
#include "members/vqbeam.h"
#include "model/axis_table.h"
#include "model/model_reset.h"
#include "module_project_fixture.h"
#include "project/vqgene.h"
#include "test_support.h"

namespace zel::test {
namespace {

using HouseMoveTest = ModuleProjectTest;

// With kMove, two zero distances end the command with a notice and a return of 0. The same zeros
// under kShift are accepted, because there the first two arguments are positions and the distance
// is the last argument.
TEST_F(HouseMoveTest, ZeroMoveIsRefused) {
    Put(kind::kColm, 1, {Rec(3, 3)});
    EXPECT_EQ(HouseMoveExec(0, 0, CoordTransform::kMove, 1), 0);
    ASSERT_EQ(Asked().size(), 1u);
    EXPECT_EQ(Asked()[0].text, "移動値が 両方向とも ゼロですので終了します。");
    EXPECT_EQ(Asked()[0].title, "建物全体移動");
    EXPECT_EQ(Asked()[0].style, kInformation);
    // A shift with both positions 0 changes nothing, and says it ran.
    EXPECT_EQ(HouseMoveExec(0, 0, CoordTransform::kShift, 1, 10.5f), 6);
    EXPECT_FLOAT_EQ(gMembers.plain[kind::kColm].At(1, 1).x1, 3);
    EXPECT_EQ(Asked().size(), 1u);  // no data of other calculations: no question
}

// Every record starts at known coordinates and the move differs by direction, 1.0 in x and 0.5 in
// y, so a mix-up of the two would show in the results.
TEST_F(HouseMoveTest, MoveCarriesEveryKindButRoofPlanes) {
    Put(kind::kColm, 1, {Rec(3, 3)});
    Put(kind::kGird, 2, {Rec(3, 3, 6, 3)});
    Put(kind::kPload, 2, {Rec(4, 4, 4, 4, 1000)});
    Put(kind::kWload, 2, {Rec(3, 5, 6, 5, 500)});
    Put(kind::kTempPoint, 2, {Rec(2, 2)});
    Put(kind::kTempLine, 2, {Rec(2, 2, 3, 2)});
    Put(kind::kZoning, 1, {Rec(2, 2, 8, 8)});
    PolyRec roof;  // vertex slots of a roof plane hold ridge numbers
    roof.x = {1, 2, 3, 0, 0, 0, 0};
    PolyMemberSet(kind::kYanemem, 2, 1, roof);
    // The triangle's stored area and centre: 2 m² at (10/3, 8/3).
    PolyRec floor = Poly({{2, 2}, {4, 2}, {4, 4}});
    floor.area = 2;
    floor.gx = 10.0f / 3;
    floor.gy = 8.0f / 3;
    PolyMemberSet(kind::kYuka3, 2, 1, floor);

    ASSERT_EQ(HouseMoveExec(1.0f, 0.5f, CoordTransform::kMove, 1), 6);
    const auto& p = gMembers.plain;
    EXPECT_FLOAT_EQ(p[kind::kColm].At(1, 1).x1, 4);
    EXPECT_EQ(p[kind::kColm].At(1, 1).x2, 0);  // a column's second point stays unused
    EXPECT_FLOAT_EQ(p[kind::kGird].At(2, 1).x2, 7);
    EXPECT_FLOAT_EQ(p[kind::kPload].At(2, 1).y2, 4.5f);
    // p1 is the load itself, not a coordinate, and must come through the move unchanged.
    EXPECT_FLOAT_EQ(p[kind::kPload].At(2, 1).p1, 1000);
    EXPECT_FLOAT_EQ(p[kind::kWload].At(2, 1).x1, 4);
    EXPECT_FLOAT_EQ(p[kind::kTempPoint].At(2, 1).y1, 2.5f);
    EXPECT_FLOAT_EQ(p[kind::kTempLine].At(2, 1).x2, 4);
    EXPECT_FLOAT_EQ(p[kind::kZoning].At(1, 1).y2, 8.5f);
    // The slot still reads 2. Treating the ridge number as metres would have made it 3 and tied
    // the roof plane to another ridge.
    EXPECT_FLOAT_EQ(gMembers.polys[kind::kYanemem].At(2, 1).x[1], 2);
    const PolyRec& f = gMembers.polys[kind::kYuka3].At(2, 1);
    EXPECT_FLOAT_EQ(f.x[2], 5);
    EXPECT_FLOAT_EQ(f.area, 2);  // the stored area kept, the centre carried
    // The centre goes with the outline: 10/3 + 1.0 = 4.3333 in x and 8/3 + 0.5 = 3.1667 in y.
    EXPECT_NEAR(f.gx, 4.3333f, 1e-4);
    EXPECT_NEAR(f.gy, 3.1667f, 1e-4);
    EXPECT_EQ(gModel.DataChangedState, 2);
}

// A shift moves only what lies at or past the given position. With position 4.55 and distance
// 10.5, the beam's start at 3.64 stays while its end goes from 5.46 to 15.96, so the beam is
// stretched rather than carried.
TEST_F(HouseMoveTest, ShiftByAnySpacing) {
    Put(kind::kGird, 2, {Rec(3.64f, 2.73f, 5.46f, 2.73f)});
    PolyMemberSet(kind::kYuka3, 2, 1, Poly({{2, 2}, {4.55f, 2}, {4.55f, 4}}));
    ASSERT_EQ(HouseMoveExec(4.55f, 0, CoordTransform::kShift, 0, 10.5f), 6);
    const MemberRec& b = gMembers.plain[kind::kGird].At(2, 1);
    EXPECT_FLOAT_EQ(b.x1, 3.64f);
    EXPECT_FLOAT_EQ(b.x2, 15.96f);
    const PolyRec& f = gMembers.polys[kind::kYuka3].At(2, 1);
    // The comparison includes the position: 4.55 + 10.5 = 15.05.
    EXPECT_FLOAT_EQ(f.x[1], 15.05f);  // a vertex at the position itself
    EXPECT_FLOAT_EQ(f.x[0], 2);
    // Only some corners moved: a new outline, its area worked out again
    // (13.05 * 2 / 2 = 13.05).
    EXPECT_NEAR(f.area, 13.05, 1e-4);
}

TEST_F(HouseMoveTest, OtherCalculationsAreWarnedOf) {
    Put(kind::kColm, 1, {Rec(3, 3)});
    // Wind data and foundation data each add their own paragraph to the warning. Setting both
    // shows that they are joined into one question and not asked one after the other.
    Document()->Wind()->AddWindData("1,2,3");
    Document()->Kiso()->AddDataAppend("1,1");
    platform.messages->QueueAnswer(kResNo);
    EXPECT_EQ(HouseMoveExec(1, 1, CoordTransform::kMove, 1), 0);
    ASSERT_EQ(Asked().size(), 1u);
    EXPECT_EQ(Asked()[0].text,
              "風圧力用ﾃﾞｰﾀが設定されています。\r\n"
              "風圧力の重心位置が変わることになりますので、必ず再設定してください。\r\n\r\n"
              "基礎個別検討ﾃﾞｰﾀが設定されています。\r\n"
              "削除される場合がありますので、必ず再設定してください。\r\n"
              "\r\n実行しますか");
    EXPECT_EQ(Asked()[0].title, "建物全体移動");
    // No is answered before any coordinate is touched, so the column is still at 3 and the return
    // value is 0.
    EXPECT_FLOAT_EQ(gMembers.plain[kind::kColm].At(1, 1).x1, 3);
    // Without the warning flag nothing is asked.
    EXPECT_EQ(HouseMoveExec(1, 1, CoordTransform::kMove, 0), 6);
    EXPECT_EQ(Asked().size(), 1u);
}

// The corner is taken separately in x and y, so it need not be a point of any member. Here x comes
// from the second end of a beam (2.5) and y from a floor vertex (1.5). The roof records reach down
// to 1 and 0.5 and would win if they were counted.
TEST_F(HouseMoveTest, PlanMinCornerTakesEveryEndAndVertex) {
    float x = 0, y = 0;
    // With no members at all the corner is (0, 0).
    PlanMinCorner(x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    Put(kind::kColm, 1, {Rec(4, 4), Rec(3.5f, 5)});
    Put(kind::kGird, 2, {Rec(5, 6, 2.5f, 6)});
    PolyMemberSet(kind::kEyuka3, 1, 1, Poly({{6, 6}, {7, 6}, {6.5f, 1.5f}}));
    PolyMemberSet(kind::kEyane3, 2, 1, Poly({{1, 1}, {2, 1}, {2, 2}}));  // roofs left out
    Put(kind::kRoof, 2, {Rec(0.5f, 0.5f, 3, 3)});
    PlanMinCorner(x, y);
    EXPECT_FLOAT_EQ(x, 2.5f);
    EXPECT_FLOAT_EQ(y, 1.5f);
}

// The three answers run in sequence on one project: No stores only the module, Cancel leaves that
// value alone, and Yes also rebuilds the axes.
TEST_F(HouseMoveTest, ModuleChangeWithoutMembers) {
    platform.messages->QueueAnswer(kResNo);
    EXPECT_EQ(ModuleChange(1.0f), kResNo);
    ASSERT_EQ(Asked().size(), 1u);
    EXPECT_EQ(Asked()[0].text,
              "既存ﾃﾞｰﾀは存在しませんが、ﾓｼﾞｭｰﾙを変更しますか\r\n"
              "「いいえ」はﾓｼﾞｭｰﾙ寸法値の変更のみ行います。ｸﾞﾘｯﾄﾞ、軸間の変更も行いません。");
    EXPECT_EQ(Asked()[0].style, kYesNoCancel + kInformation);
    EXPECT_FLOAT_EQ(Document()->Gene()->Module(), 1.0f);
    EXPECT_FLOAT_EQ(Axis(0, 3), 4.55f);  // the grid stays

    platform.messages->QueueAnswer(kResCancel);
    EXPECT_EQ(ModuleChange(1.2f), kResCancel);
    // Still the 1.0 stored by the earlier No; the cancelled 1.2 never arrives.
    EXPECT_FLOAT_EQ(Document()->Gene()->Module(), 1.0f);

    platform.messages->QueueAnswer(kResYes);
    EXPECT_EQ(ModuleChange(1.0f), kResYes);
    // Axis 0 stays at 1.82, so axis 3 becomes 1.82 + 3 * 1.0 = 4.82. The module was already 1.0
    // before this call, so Yes rebuilds the grid even when the value itself does not change.
    EXPECT_FLOAT_EQ(Axis(0, 3), 4.82f);  // rebuilt from axis 0 at the new module
    EXPECT_EQ(gModel.Axes.Last(), 100);
}

TEST_F(HouseMoveTest, ModuleChangeCarriesMembersOverOnTheAxes) {
    // An irregular spacing (axis 4 at 1.2 past axis 3) and auxiliary lines.
    for (auto& dir : gModel.Axes.pos)
        for (size_t i = 4 + 3; i < dir.size(); ++i) dir[i] += 0.29f;
    gModel.AuxLinesX = {3.0f, 4.0f};
    gModel.AuxLinesY = {3.0f};
    // The beam starts on axis 3 in x and axis 1 in y. Its end is 0.6 into the 1.2 spacing, which
    // is axis coordinate 3.5, and a third of the way from axis 1 to axis 2, which is 1.3333. These
    // fractions, not the metres, are what the change has to keep.
    Put(kind::kGird, 2, {Rec(4.55f, 2.73f, 4.55f + 0.6f, 2.73f + 0.91f / 3)});
    Put(kind::kColm, 1, {Rec(4.55f, 2.73f)});
    platform.messages->QueueAnswer(kResYes);
    EXPECT_EQ(ModuleChange(1.0f), kResYes);
    ASSERT_EQ(Asked().size(), 1u);
    // rfind with position 0 tests only the beginning of the text, as the message goes on after
    // this part; a phrase from the rest is looked for below.
    EXPECT_EQ(Asked()[0].text.rfind("既存ﾃﾞｰﾀが存在します。\r\n"
                                    "既存ﾃﾞｰﾀをﾓｼﾞｭｰﾙｸﾞﾘｯﾄﾞに合わせる変更をしますか?\r\n\r\n"
                                    "「いいえ」はﾓｼﾞｭｰﾙ寸法値の変更のみ行います。",
                                    0),
              0u);
    EXPECT_NE(Asked()[0].text.find("（軒先などのｵﾌｾｯﾄ入力値など）"), std::string::npos);
    // Every spacing is the new module; members keep their axis coordinates.
    EXPECT_FLOAT_EQ(Axis(0, 4) - Axis(0, 3), 1.0f);
    const MemberRec& b = gMembers.plain[kind::kGird].At(2, 1);
    EXPECT_FLOAT_EQ(b.x1, 1.82f + 3.0f);
    // Half of the old 1.2 spacing becomes half of the new 1.0 spacing: 1.82 + 3.5 = 5.32.
    EXPECT_FLOAT_EQ(b.x2, 1.82f + 3.5f);
    EXPECT_FLOAT_EQ(b.y1, 1.82f + 1.0f);
    EXPECT_NEAR(b.y2, 1.82f + 1.0f + 1.0f / 3, 1e-4);
    // The unused second point must stay 0 and not be converted as if it were a position on the
    // axes.
    EXPECT_EQ(gMembers.plain[kind::kColm].At(1, 1).x2, 0);
    // The auxiliary lines are not converted to the new grid; each list is reset to a single 0.
    EXPECT_EQ(gModel.AuxLinesX, std::vector<float>{0});
    EXPECT_EQ(gModel.AuxLinesY, std::vector<float>{0});
    EXPECT_FLOAT_EQ(Document()->Gene()->Module(), 1.0f);
    // The module is held both in the document's general data and in gModel, and the two have to
    // agree after the change.
    EXPECT_FLOAT_EQ(gModel.ModuleLength, 1.0f);
}

// The beam begins one module before axis 0, at 1.82 - 0.91 = 0.91, so the module change first has
// to move the whole building. That move can ask its own question, which makes two answers for one
// call.
TEST_F(HouseMoveTest, ModuleChangeMovesTheBuildingOntoTheBaseAxes) {
    Put(kind::kGird, 2, {Rec(0.91f, 2.73f, 3.64f, 2.73f)});  // from axis -1
    // This beam calculation record is the data of another calculation that makes the move ask.
    ASSERT_EQ(Document()->VQGird()->Add("2,G1,0.91,2.73,3.64,2.73,1,105,240,1"), 1);
    platform.messages->QueueAnswer(kResYes);  // the module change
    platform.messages->QueueAnswer(kResNo);   // the move's warning
    // Refusing the move cancels the module change as well: the result is 0, and the beam, the axes
    // and the module all keep their old values.
    EXPECT_EQ(ModuleChange(1.0f), 0);
    ASSERT_EQ(Asked().size(), 2u);
    EXPECT_EQ(Asked()[1].title, "建物全体移動");
    EXPECT_FLOAT_EQ(gMembers.plain[kind::kGird].At(2, 1).x1, 0.91f);
    EXPECT_FLOAT_EQ(Axis(0, 3), 4.55f);
    EXPECT_FLOAT_EQ(Document()->Gene()->Module(), 0.91f);

    platform.messages->QueueAnswer(kResYes);
    platform.messages->QueueAnswer(kResYes);
    EXPECT_EQ(ModuleChange(1.0f), kResYes);
    const MemberRec& b = gMembers.plain[kind::kGird].At(2, 1);
    EXPECT_FLOAT_EQ(b.x1, 1.82f);         // one old module on: axis 0
    // The end moves from 3.64 to 4.55, which is axis 3 on the old grid, and then to 4.82 on the
    // new one.
    EXPECT_FLOAT_EQ(b.x2, 1.82f + 3.0f);  // axis 3
}

// A module of 0 would put all axes on one position, so it is refused with a notice before any
// question, and members, module and grid stay as they were.
TEST_F(HouseMoveTest, ModuleChangeRefusesAModuleWithoutAxes) {
    Put(kind::kColm, 1, {Rec(4.55f, 4.55f)});
    EXPECT_EQ(ModuleChange(0.0f), 0);
    ASSERT_EQ(Asked().size(), 1u);
    EXPECT_EQ(Asked()[0].text, "ﾓｼﾞｭｰﾙが設定されていません。");
    EXPECT_FLOAT_EQ(gMembers.plain[kind::kColm].At(1, 1).x1, 4.55f);
    EXPECT_FLOAT_EQ(Document()->Gene()->Module(), 0.91f);
    EXPECT_FLOAT_EQ(Axis(0, 3), 4.55f);
}

// Sets up beams and floors with some coordinates 0.0004 off an axis, spread over two levels and
// both record forms. Each test then sees from the values still off which members a scope left out.
class GosaCommandTest : public HouseMoveTest {
protected:
    void SetUp() override {
        HouseMoveTest::SetUp();
        gModel.AxisSnap = {2, 2};
        Put(kind::kGird, 2,
            {Rec(3.6404f, 2.73f, 5.46f, 2.7304f), Rec(3.6404f, 3.64f, 5.46f, 3.64f)});
        Put(kind::kGird, 3, {Rec(3.6404f, 2.73f, 5.46f, 2.73f)});
        Put(kind::kEyuka, 2,
            {Rec(2.7304f, 2.73f, 4.55f, 3.64f), Rec(5.4604f, 2.73f, 6.37f, 3.64f)});
        PolyMemberSet(kind::kEyuka3, 2, 1,
                      Poly({{2.7304f, 2.73f}, {3.64f, 2.73f}, {3.64f, 3.64f}}));
        PolyMemberSet(kind::kEyuka3, 2, 2,
                      Poly({{5.4604f, 2.73f}, {6.37f, 2.73f}, {6.37f, 3.64f}}));
        command.level = 2;
        // Stands in for the window's command frame: it notes the title and runs the work at once.
        // An empty title list therefore means that the command never got as far as its work.
        command.frame = [this](const std::string& title, const std::function<bool()>& run) {
            titles.push_back(title);
            run();
        };
        command.rowDeselect = [this](int32_t row) { deselected.push_back(row); };
        command.refresh = [this] { ++refreshed; };
    }
    GosaCommand command;
    std::vector<std::string> titles;
    std::vector<int32_t> deselected;
    int refreshed = 0;
};

// The question comes before the frame, so No leaves no title, no refresh and no corrected
// coordinate.
TEST_F(GosaCommandTest, NoChangesNothing) {
    platform.messages->QueueAnswer(kResNo);
    EXPECT_EQ(mnuGosaSub_Click(0, command), 0);
    ASSERT_EQ(Asked().size(), 1u);
    EXPECT_EQ(Asked()[0].text, "全階・全部材の、誤差収拾を行います");
    EXPECT_EQ(Asked()[0].title, "誤差収拾");
    EXPECT_EQ(Asked()[0].style, kYesNo + kInformation);
    EXPECT_TRUE(titles.empty());
    EXPECT_EQ(refreshed, 0);
    EXPECT_FLOAT_EQ(gMembers.plain[kind::kGird].At(2, 1).x1, 3.6404f);
}

// Menu index 2 takes the current level and kind, so the level 3 beam and the level 2 floor keep
// their errors. Index 0 then reaches both other levels and other kinds, polygons included.
TEST_F(GosaCommandTest, ScopesOfTheMenu) {
    command.kind = kind::kGird;
    platform.messages->QueueAnswer(kResYes);
    EXPECT_EQ(mnuGosaSub_Click(2, command), 1);
    EXPECT_EQ(Asked()[0].text, "現在階・現在部材の、誤差収拾を行います");
    EXPECT_EQ(titles, std::vector<std::string>{"誤差収拾"});
    EXPECT_EQ(refreshed, 1);
    EXPECT_FLOAT_EQ(gMembers.plain[kind::kGird].At(2, 1).x1, 3.64f);
    EXPECT_FLOAT_EQ(gMembers.plain[kind::kGird].At(2, 1).y2, 2.73f);
    EXPECT_FLOAT_EQ(gMembers.plain[kind::kGird].At(3, 1).x1, 3.6404f);
    EXPECT_FLOAT_EQ(gMembers.plain[kind::kEyuka].At(2, 1).x1, 2.7304f);

    platform.messages->QueueAnswer(kResYes);
    EXPECT_EQ(mnuGosaSub_Click(0, command), 1);
    EXPECT_FLOAT_EQ(gMembers.plain[kind::kGird].At(3, 1).x1, 3.64f);
    EXPECT_FLOAT_EQ(gMembers.polys[kind::kEyuka3].At(2, 2).x[0], 5.46f);
}

TEST_F(GosaCommandTest, SelectedRowsOnly) {
    command.kind = kind::kEyuka;
    // For this kind the row text picks the record: 矩/2 is rectangle 2 and 多/1 is polygon 1. 矩
    // without a number corrects neither floor checked below, but its row is deselected like the
    // others.
    command.selectedRows = {{2, "矩/2"}, {3, "多/1"}, {4, "矩"}};
    platform.messages->QueueAnswer(kResYes);
    EXPECT_EQ(mnuGosaSub_Click(3, command), 1);
    EXPECT_EQ(Asked()[0].text, "選択部材の、誤差収拾を行います");
    EXPECT_EQ(deselected, (std::vector<int32_t>{2, 3, 4}));
    EXPECT_FLOAT_EQ(gMembers.plain[kind::kEyuka].At(2, 1).x1, 2.7304f);
    EXPECT_FLOAT_EQ(gMembers.plain[kind::kEyuka].At(2, 2).x1, 5.46f);
    EXPECT_FLOAT_EQ(gMembers.polys[kind::kEyuka3].At(2, 1).x[0], 2.73f);
    EXPECT_FLOAT_EQ(gMembers.polys[kind::kEyuka3].At(2, 2).x[0], 5.4604f);
    EXPECT_FLOAT_EQ(gMembers.plain[kind::kGird].At(2, 1).x1, 3.6404f);

    // Other kinds: the row number is the member number; the kind is sorted
    // afterwards, so the beams are told apart by their y.
    command.kind = kind::kGird;
    // Row 2 means beam 2, the one at y 3.64, whatever the text says.
    command.selectedRows = {{2, "x"}};
    platform.messages->QueueAnswer(kResYes);
    EXPECT_EQ(mnuGosaSub_Click(3, command), 1);
    auto beamAt = [](float y) {
        for (int32_t no = 1; no <= 2; ++no)
            if (gMembers.plain[kind::kGird].At(2, no).y1 == y)
                return gMembers.plain[kind::kGird].At(2, no);
        // A beam that is not found gives a blank record, whose x1 of 0 fails the checks below.
        return MemberRec{};
    };
    EXPECT_FLOAT_EQ(beamAt(2.73f).x1, 3.6404f);
    EXPECT_FLOAT_EQ(beamAt(3.64f).x1, 3.64f);
}

}  // namespace
}  // namespace zel::test
