// The member list: columns and widths, rows and tags per kind, selection
// by scripted clicks and keys, deletion order, the row made current.
#include <gtest/gtest.h>

#include "common/edit_history.h"
#include "editor/pos_edit.h"
#include "list_fixture.h"
#include "model/axis_coord.h"
#include "project/vqgene.h"

namespace zel::test {
namespace {

TEST_F(ListTest, ColumnWidthsShareTheListWidthAfterNo) {
    Show(2, kind::kGird);
    List().width = 4455;
    ListColumnsSet(*w, {0, 1, 2, 3});
    ASSERT_EQ(List().columns.size(), 5u);
    EXPECT_EQ(List().columns[0].title, "No");
    EXPECT_EQ(List().columns[0].width, 400);
    for (size_t i = 1; i < 5; ++i)
        EXPECT_EQ(List().columns[i].width, 926) << i;  // (4455 - 750) / 4
    EXPECT_EQ(List().columns[1].title, "樹種番号");
    EXPECT_EQ(List().columns[4].title, "始点ﾚﾍﾞﾙ m");

    // -3: the labels 0 to 2, widths as for four columns.
    ListColumnsSet(*w, int16_t{-3});
    EXPECT_EQ(Titles(), (std::vector<std::string>{"No", "樹種番号", "巾 mm", "背 mm"}));
    EXPECT_EQ(List().columns[3].width, 926);
    // 3: the labels 0 to 3.
    ListColumnsSet(*w, int16_t{3});
    EXPECT_EQ(List().columns.size(), 5u);
    EXPECT_EQ(List().rows.size(), 0u);

    // Mixed entries: a field number and fixed texts.
    ListColumnsSet(*w, {0, "X", "矩(多)/No"});
    EXPECT_EQ(Titles(), (std::vector<std::string>{"No", "樹種番号", "X", "矩(多)/No"}));
    EXPECT_EQ(List().columns[1].width, 1235);
}

TEST_F(ListTest, BeamListOfLevelTwo) {
    Show(2, kind::kGird);
    EXPECT_EQ(Titles(),
              (std::vector<std::string>{"No", "樹種番号", "巾 mm", "背 mm", "始点ﾚﾍﾞﾙ m"}));
    ASSERT_EQ(List().Count(), 32);
    EXPECT_EQ(Row(1), (std::vector<std::string>{"1", "1", "105", "240", "0"}));
    EXPECT_EQ(w->ui.Control("lblMemCount").text, "ﾃﾞｰﾀ数:32");
    // Row 1 is the current member: its values in the fields, the row selected.
    EXPECT_EQ(Field(0), "1");
    EXPECT_EQ(Field(2), "240");
    EXPECT_EQ(Field(3), "0");
    EXPECT_EQ(w->ui.Control("txtDataNo").text, "1");
    EXPECT_TRUE(List().Selected(1));
    EXPECT_EQ(w->ui.List("lstGH").listIndex >= 0, true);
    EXPECT_EQ(w->ui.List("lstGH").items[static_cast<size_t>(w->ui.List("lstGH").listIndex)], "240");
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(ListTest, EmptyKindShowsTheHeaderAndTheDefaultsUnderNumberOne) {
    Show(2, kind::kEv);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"No", "重量"}));
    EXPECT_EQ(List().Count(), 0);
    EXPECT_EQ(w->ui.Control("lblMemCount").text, "ﾃﾞｰﾀ数:0");
    ListRowActivate(*w, 5, 0);
    EXPECT_EQ(w->ui.Control("txtDataNo").text, "1");
    EXPECT_EQ(Field(0), " 5500");  // EV on the top storey
    // A row past the end of a filled list: the defaults under the next number.
    Show(2, kind::kGird);
    ListRowActivate(*w, 40, 0);
    EXPECT_EQ(w->ui.Control("txtDataNo").text, "33");
    EXPECT_EQ(Field(1), " 105");
}

TEST_F(ListTest, AreaRowsCarryTagsRectanglesFirst) {
    for (int i = 1; i <= 3; ++i)
        MemberSet(kind::kEyuka, 2, i, Rec(1.82f * i, 1.82f, 1.82f * i + 1.82f, 3.64f, 1, 0, 0));
    PolyMemberSet(kind::kEyuka3, 2, 1, Poly({{1, 5}, {3, 5}, {2, 6}}, 0, 1));
    PolyMemberSet(kind::kEyuka3, 2, 2, Poly({{4, 5}, {6, 5}, {5, 6}}, 0, 2));
    Show(2, kind::kEyuka);
    EXPECT_EQ(Titles(),
              (std::vector<std::string>{"No", "仕様番号", "天井高(m)", "室名", "矩(多)/No"}));
    EXPECT_EQ(Tags(), (std::vector<std::string>{"矩/1", "矩/2", "矩/3", "多/1", "多/2"}));
    EXPECT_EQ(Row(5)[0], "5");
    EXPECT_EQ(Row(5)[3], "2");  // the polygon's third value, its room

    int16_t k = 0;
    int32_t no = 0;
    EXPECT_EQ(ListRowKindNo(*w, 4, k, no), 1);
    EXPECT_EQ(k, kind::kEyuka3);
    EXPECT_EQ(no, 1);
    EXPECT_EQ(ListRowKindNo(*w, 2, k, no), 1);
    EXPECT_EQ(k, kind::kEyuka);
    EXPECT_EQ(no, 2);
    EXPECT_EQ(ListRowKindNo(*w, 9, k, no), 0);
    EXPECT_EQ(w->ListRowOfMember(1002), 5);
    EXPECT_EQ(w->ListRowOfMember(3), 3);
    // With the polygon kind current the tags name the same members.
    w->Member(kind::kEyuka3);
    EXPECT_EQ(ListTagKind(*w, "矩"), kind::kEyuka);
    EXPECT_EQ(ListTagKind(*w, "多"), kind::kEyuka3);
    EXPECT_EQ(ListTagKind(*w, "x"), 0);
}

TEST_F(ListTest, DeletingAPolygonRowDeletesThePolygon) {
    // Floors of level 2: rectangles 1 and 2 from the fixture, one polygon.
    PolyMemberSet(kind::kYuka3, 2, 1, Poly({{1, 8}, {3, 8}, {2, 9}}));
    Show(2, kind::kFlor);
    ASSERT_EQ(Tags(), (std::vector<std::string>{"矩/1", "矩/2", "多/1"}));
    Click(3);
    ListDelete(*w);
    EXPECT_EQ(Tags(), (std::vector<std::string>{"矩/1", "矩/2"}));
    EXPECT_EQ(MemberCount(kind::kFlor, 2), 2);
    PolyRec p;
    EXPECT_FALSE(PolyMemberGet(kind::kYuka3, 2, 1, p) && IsUsedSlot(p.x[0]));
    EXPECT_EQ(gModel.DataChangedState, 2);
}

TEST_F(ListTest, DeletionRunsFromTheLastSelectedRow) {
    Show(2, kind::kGird);
    TheEditHistory().Clear();
    Click(2);
    Click(5, 2);  // Ctrl
    ListDelete(*w);
    ASSERT_EQ(TheEditHistory().count(), 2);
    // Beam 5 was deleted first, then beam 2.
    EXPECT_NE(TheEditHistory().entry(1).before.find(",5,3.64,3.64,"), std::string::npos)
        << TheEditHistory().entry(1).before;
    EXPECT_NE(TheEditHistory().entry(2).before.find(",2,1.82,3.64,"), std::string::npos)
        << TheEditHistory().entry(2).before;
    EXPECT_EQ(List().Count(), 30);

    // A kind whose slots close up: deleting the first row first would shift
    // the second one.
    for (int i = 1; i <= 6; ++i) MemberSet(kind::kEv, 1, i, Rec(i, 1, i + 0.5f, 1.5f, 100.0f * i));
    Show(1, kind::kEv);
    Click(2);
    Click(5, 2);
    ListDelete(*w);
    std::vector<float> left;
    EachUsedMember(kind::kEv, 1, [&](int32_t, const MemberRec& m) { left.push_back(m.p1); });
    EXPECT_EQ(left, (std::vector<float>{100, 300, 400, 600}));
}

TEST_F(ListTest, SelectionByClicksKeysAndTheRightButton) {
    Show(2, kind::kGird);
    Click(3);
    EXPECT_EQ(List().SelectedRows(), (std::vector<int32_t>{3}));
    EXPECT_EQ(w->ui.Control("txtDataNo").text, "3");
    // Ctrl keeps the earlier selections.
    Click(5, 2);
    Click(7, 2);
    EXPECT_EQ(List().SelectedRows(), (std::vector<int32_t>{3, 5, 7}));
    EXPECT_EQ(ListSelectedCount(*w), 3);
    // "変換" only for one selected row.
    EXPECT_FALSE(Enabled("cmdEdit(0)"));
    // A right click on a selected row deselects only that row.
    LstView_MouseUp(*w, 5, 2, 0);
    EXPECT_EQ(List().SelectedRows(), (std::vector<int32_t>{3, 7}));
    // A click without Ctrl selects only the new row.
    Click(9);
    EXPECT_EQ(List().SelectedRows(), (std::vector<int32_t>{9}));
    EXPECT_TRUE(Enabled("cmdEdit(0)"));
    // Shift: the range from the last plain click.
    Click(12, 1);
    EXPECT_EQ(List().SelectedRows(), (std::vector<int32_t>{9, 10, 11, 12}));
    // The keys: Ctrl held makes the list multi-select; the arrows move.
    LstView_KeyDown(*w, 17, 2);
    EXPECT_TRUE(List().multiSelect);
    LstView_KeyUp(*w, 17, 0);
    EXPECT_FALSE(List().multiSelect);
    LstView_KeyDown(*w, 40, 0);
    EXPECT_EQ(List().SelectedRows(), (std::vector<int32_t>{10}));
    EXPECT_EQ(Field(0), "1");
    // Canvas selection with Shift keeps the rows selected.
    ListMultiSelect(*w, true);
    ListRowSelect(*w, 20);
    EXPECT_EQ(List().SelectedRows(), (std::vector<int32_t>{10, 20}));
    ListSelectNone(*w);
    EXPECT_TRUE(List().SelectedRows().empty());
}

TEST_F(ListTest, ColumnsPerKindAndLevel) {
    // Columns on level 1 have fixed titles whatever the labels say.
    Show(1, kind::kColm);
    EXPECT_EQ(Titles(),
              (std::vector<std::string>{"No", "通し柱", "天端ﾚﾍﾞﾙ", "X移動量", "Y移動量"}));
    EXPECT_EQ(Caption(1), "天端ﾚﾍﾞﾙ m");
    EXPECT_EQ(List().Count(), 20);
    // Ground beams: one column, two fields.
    Show(1, kind::kGird);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"No", "地中梁巾"}));
    // Purlins: axis labels of both ends.
    Show(3, kind::kMoya);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"No", "X1", "Y1", "X2", "Y2"}));
    ASSERT_EQ(List().Count(), 2);
    EXPECT_EQ(Row(1)[1], JikuName(0, 1.82f));
    EXPECT_EQ(Row(1)[2], JikuName(1, 3.185f));
    EXPECT_EQ(Row(1)[2].back(), '\'');
}

TEST_F(ListTest, FieldsWithoutAColumnShowTheMembersValues) {
    // A bearing wall's 傾斜寸法 has no column: the field shows the stored
    // value, so that a property set does not write 0 over it.
    MemberRec m = gMembers.plain[kind::kEwall].At(1, 2);
    m.p4 = 1;
    m.p5 = 1.2f;
    MemberSet(kind::kEwall, 1, 2, m);
    Show(1, kind::kEwall);
    Click(2);
    EXPECT_EQ(Field(3), "1");
    EXPECT_EQ(Field(4), "1.2");
    Click(1);
    EXPECT_EQ(Field(4), "0");
}

TEST_F(ListTest, AxisCellsTakeThePrimeOnlyBeyondAHundredthOfTheInterval) {
    float x2 = 0;
    ASSERT_TRUE(JikuAxisPos(0, 2, x2));
    MemberSet(kind::kTuka, 3, 1, Rec(x2 + 0.005f, x2));
    MemberSet(kind::kTuka, 3, 2, Rec(x2 + 0.05f, x2));
    Show(3, kind::kTuka);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"No", "X", "Y"}));
    EXPECT_EQ(Row(1)[1], "X3");  // the fixture numbers axes from 1
    EXPECT_EQ(Row(2)[1].back(), '\'');
}

TEST_F(ListTest, ZoningByFloorLevelsShowsTwoLevelColumnsAndThreeFields) {
    gModel.ZoningSetting = 2;
    MemberSet(kind::kZoning, 1, 1, Rec(1, 1, 4, 4, 0.1f, 0.2f, 0.3f));
    Show(1, kind::kZoning);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"No", "土台ﾚﾍﾞﾙ", "2FL"}));
    EXPECT_TRUE(Shown(FieldName(2)));
    EXPECT_FALSE(Shown(FieldName(3)));
    EXPECT_EQ(Caption(2), "3FL");
    EXPECT_EQ(Row(1), (std::vector<std::string>{"1", "0.1", "0.2"}));
    // Bit value 2 with zones as well.
    gModel.ZoningSetting = 3;
    Show(1, kind::kZoning);
    EXPECT_EQ(List().columns.size(), 3u);
    gModel.ZoningSetting = 1;
    Show(1, kind::kZoning);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"No", "同一番号"}));
}

TEST_F(ListTest, RoofPlanesWithFewerThanThreeRidgesAreNotListed) {
    PolyRec two, three;
    two.x = {1, 2};
    two.p1 = 2;
    three.x = {3, 4, 5};
    three.p1 = 3;
    PolyMemberSet(kind::kYanemem, 3, 1, two);
    PolyMemberSet(kind::kYanemem, 3, 2, three);
    Show(3, kind::kYanemem);
    ASSERT_EQ(List().Count(), 1);
    EXPECT_EQ(Row(1), (std::vector<std::string>{"2", "3,4,5"}));
    int16_t k = 0;
    int32_t no = 0;
    ASSERT_TRUE(ListRowMember(*w, 1, k, no));
    EXPECT_EQ(no, 2);
}

// Any refused row asks to check the properties, naming the storey, the
// kind, the members (by their tags here), the property and why, and how it
// is mended; a rebuild of the same list finding the same says it no more.
TEST_F(ListTest, AnyRefusedRowAsksToCheckTheProperties) {
    const std::string ask = "プロパティをチェックください\r\n";
    const std::string mend =
        "\r\n  (一覧で行を選び、ﾌﾟﾛﾊﾟﾃｨの 仕様番号 を設定して ﾌﾟﾛﾊﾟﾃｲ設定 を押してください)";
    // Floors of type 4: one finish and its dummy, so 5 is beyond the list.
    MemberSet(kind::kEyuka, 1, 1, Rec(1, 1, 3, 3, 5));
    MemberSet(kind::kEyuka, 1, 2, Rec(3, 1, 5, 3, 6));
    Show(1, kind::kEyuka);
    EXPECT_EQ(
        Boxes(),
        (std::vector<std::string>{
            ask + "1F 地震床荷重 矩/1, 矩/2 の 仕様番号: 登録リスト以上の数値 は許されません" +
            mend}));
    // The same list again: nothing new to say.
    platform.messages->Clear();
    ListViewDataSet(*w);
    EXPECT_TRUE(Boxes().empty());
    // Two refused polygon rows and no rectangle: those two.
    platform.messages->Clear();
    MemberSet(kind::kEyuka, 1, 1, Rec(1, 1, 3, 3, 1));
    MemberSet(kind::kEyuka, 1, 2, Rec(3, 1, 5, 3, 1));
    PolyRec a = Poly({{1, 5}, {3, 5}, {2, 6}}), b = Poly({{4, 5}, {6, 5}, {5, 6}});
    a.p1 = b.p1 = 7;
    PolyMemberSet(kind::kEyuka3, 1, 1, a);
    PolyMemberSet(kind::kEyuka3, 1, 2, b);
    ListViewDataSet(*w);
    EXPECT_EQ(
        Boxes(),
        (std::vector<std::string>{
            ask + "1F 地震床荷重 多/1, 多/2 の 仕様番号: 登録リスト以上の数値 は許されません" +
            mend}));
    platform.messages->Clear();
    a.p1 = b.p1 = 1;
    PolyMemberSet(kind::kEyuka3, 1, 1, a);
    PolyMemberSet(kind::kEyuka3, 1, 2, b);
    ListViewDataSet(*w);
    EXPECT_TRUE(Boxes().empty());
    // A dummy (0, confirmed when it was drawn) is no refused row.
    MemberSet(kind::kEyuka, 1, 3, Rec(5, 1, 7, 3, 0));
    ListViewDataSet(*w);
    EXPECT_TRUE(Boxes().empty());
    // Refused again after a clean list: said again.
    MemberSet(kind::kEyuka, 1, 3, Rec(5, 1, 7, 3, 5));
    ListViewDataSet(*w);
    EXPECT_EQ(Boxes().size(), 1u);
}

// Beams as a drawing read gives them, species, width and depth all 0: the
// box names every empty property of them, not the species alone, and the
// mend sets them in one step. A beam with its section but no species is
// named for the species only.
TEST_F(ListTest, RefusedBeamsNameEveryEmptyProperty) {
    // The level's beams these three alone.
    for (int32_t n = MemberCount(kind::kGird, 2); n >= 1; --n) MemberSet(kind::kGird, 2, n, MemberRec{});
    MemberSet(kind::kGird, 2, 1, Rec(1, 1, 3, 1, 0, 0, 0));
    MemberSet(kind::kGird, 2, 2, Rec(3, 1, 5, 1, 0, 0, 0));
    MemberSet(kind::kGird, 2, 3, Rec(5, 1, 7, 1, 0, 120, 240));
    Show(2, kind::kGird);
    const std::vector<std::string> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0],
              "プロパティをチェックください\r\n"
              "2F 梁 No.1, No.2, No.3 の 樹種番号: ゼロ以下 は許されません\r\n"
              "2F 梁 No.1, No.2 の 巾・背: 0 (未設定)\r\n"
              "  (一覧で行を選び、ﾌﾟﾛﾊﾟﾃｨの 樹種番号・巾・背 を設定して ﾌﾟﾛﾊﾟﾃｲ設定 を押してください)");
}

TEST_F(ListTest, RowAppendOfANewMember) {
    Show(2, kind::kGird);
    MemberSet(kind::kGird, 2, 33, Rec(1, 1, 2, 1));
    FieldSet(*w, 0, "2");
    FieldSet(*w, 1, "120");
    FieldSet(*w, 2, "270");
    std::vector<std::string> texts;
    EXPECT_EQ(ListRowTextsGet(*w, texts), 0);
    EXPECT_EQ(texts, (std::vector<std::string>{"2", "120", "270", "0", "0"}));
    ListRowAppend(*w, 33, 1, 1, 2, 1, texts, 1, 0);
    ASSERT_EQ(List().Count(), 33);
    EXPECT_EQ(Row(33), (std::vector<std::string>{"33", "2", "120", "270", "0"}));
    EXPECT_FLOAT_EQ(gMembers.plain[kind::kGird].At(2, 33).p3, 270);
    EXPECT_EQ(w->ui.Control("lblMemCount").text, "ﾃﾞｰﾀ数:33");
    // Out of step: a beep and no row.
    int beeps = 0;
    List().beep = [&] { ++beeps; };
    ListRowAppend(*w, 40, 1, 1, 2, 1, texts, 0, 0);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(List().Count(), 33);
    // Tagged kinds always append; a species of 0 is refused for a beam.
    FieldSet(*w, 0, "0");
    EXPECT_EQ(ListRowTextsGet(*w, texts), 1);
}

TEST_F(ListTest, RowTextsFlagDummiesAndRefusals) {
    Show(1, kind::kWall);
    FieldSet(*w, 0, "0");
    std::vector<std::string> texts;
    EXPECT_EQ(ListRowTextsGet(*w, texts), -1);
    FieldSet(*w, 0, "-1");
    EXPECT_EQ(ListRowTextsGet(*w, texts), 1);
    FieldSet(*w, 0, "1");
    EXPECT_EQ(ListRowTextsGet(*w, texts), 0);
    EXPECT_EQ(texts.size(), 5u);
    Show(1, kind::kPEwall);
    FieldSet(*w, 0, "0");
    FieldSet(*w, 1, "2");
    EXPECT_EQ(ListRowTextsGet(*w, texts), 0);
    FieldSet(*w, 1, "0");
    EXPECT_EQ(ListRowTextsGet(*w, texts), 1);
}

TEST_F(ListTest, DeleteButtonRegistersTheUndoPointAndRedraws) {
    Show(2, kind::kGird);
    Click(4);
    cmdEdit_Click(*w, 1);
    EXPECT_EQ(List().Count(), 31);
    EXPECT_EQ(w->ui.Panel("cmd"), "データ削除(元に戻す)");
    EXPECT_EQ(w->cmdUndo.kind, 2);
    // "変換" of a polygon row opens the position-edit dialog for it.
    PolyMemberSet(kind::kYuka3, 2, 1, Poly({{1, 8}, {3, 8}, {2, 9}}));
    Show(2, kind::kFlor);
    Click(3);
    int16_t editedKind = 0;
    int32_t editedNo = 0;
    w->dialogs.posEdit = [&](PosEditForm& f) {
        editedKind = f.Kind();
        editedNo = f.No();
    };
    cmdEdit_Click(*w, 0);
    EXPECT_EQ(editedKind, kind::kYuka3);
    EXPECT_EQ(editedNo, 1);
}

}  // namespace
}  // namespace zel::test
