// The commands of the property panel: the property set, the one-field set,
// the initialisations, the roof-plane and zone-number stores, the pick
// lists and the hints.
#include <gtest/gtest.h>

#include "document/vqdezedado.h"
#include "list_fixture.h"
#include "model/extents.h"
#include "project/vqgene.h"
#include "walls/vqejiku.h"

namespace zel::test {
namespace {

// Reads beam no of level 2 out of gMembers at the time of the call, so a check made after a
// command sees the stored record and not the text in the panel's fields.
const MemberRec& Beam(int no) { return gMembers.plain[kind::kGird].At(2, no); }

TEST_F(ListTest, PropertySetWritesEverySelectedRow) {
    Show(2, kind::kGird);
    // The selection is emptied first so that the command meets its refusal: one box, and beam 1
    // keeps its height of 240 although field 2 already holds 300.
    ListSelectNone(*w);
    FieldSet(*w, 2, "300");
    cmdProperty_Click(*w);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"選択されていません。ﾘｽﾄを選択ください。"}));
    EXPECT_FLOAT_EQ(Beam(1).p3, 240);

    Click(2);
    // The 2 as second argument adds the row to the selection instead of starting a new one, which
    // is how rows 2, 4 and 6 come to be selected together.
    Click(4, 2);
    Click(6, 2);
    // Fields 0 to 3 go to p1 to p4 in that order, so the height 300 in field 2 is looked for in p3
    // below.
    FieldSet(*w, 0, "2");
    FieldSet(*w, 1, "120");
    FieldSet(*w, 2, "300");
    FieldSet(*w, 3, "0.1");
    // The no-selection box above has to go, or the empty box list expected after the set would
    // prove nothing.
    platform.messages->Clear();
    cmdProperty_Click(*w);
    EXPECT_TRUE(Boxes().empty());
    for (int no : {2, 4, 6}) {
        EXPECT_FLOAT_EQ(Beam(no).p1, 2) << no;
        EXPECT_FLOAT_EQ(Beam(no).p2, 120) << no;
        EXPECT_FLOAT_EQ(Beam(no).p3, 300) << no;
        EXPECT_FLOAT_EQ(Beam(no).p4, 0.1f) << no;
    }
    // Beam 3 lies between selected rows and must keep its value: the set goes by the selected
    // rows, not by the range from the first to the last.
    EXPECT_FLOAT_EQ(Beam(3).p3, 240);
    EXPECT_EQ(Row(6), (std::vector<std::string>{"6", "2", "120", "300", "0.1"}));
    // The last row written is shown; every row deselected afterwards.
    EXPECT_EQ(w->ui.Control("txtDataNo").text, "6");
    EXPECT_TRUE(List().SelectedRows().empty());
    EXPECT_EQ(w->ui.Panel("cmd"), "ﾌﾟﾛﾊﾟﾃｨ設定(元に戻す)");
    // One command undo gives the three beams their values back.
    w->Toolbar1_ButtonClick("undo");
    for (int no : {2, 4, 6}) {
        EXPECT_FLOAT_EQ(Beam(no).p1, 1) << no;
        EXPECT_FLOAT_EQ(Beam(no).p3, 240) << no;
        EXPECT_FLOAT_EQ(Beam(no).p4, 0) << no;
    }
    EXPECT_TRUE(Enabled("cmdProperty"));
}

// A list row is not a member number. Row 2 here is polygon 1 of kEyuka3, listed after rectangle 1
// of kEyuka, and the set has to find the right store and number from the row.
TEST_F(ListTest, PolygonRowsStoreIntoTheirPolygons) {
    PolyMemberSet(kind::kEyuka3, 2, 1, Poly({{1, 8}, {3, 8}, {2, 9}}));
    Show(2, kind::kEyuka);
    ASSERT_EQ(Tags(), (std::vector<std::string>{"矩/1", "多/1"}));
    Click(2);
    FieldSet(*w, 0, "1");
    FieldSet(*w, 1, "1.2");
    FieldSet(*w, 2, "2");
    cmdProperty_Click(*w);
    PolyRec p;
    ASSERT_TRUE(PolyMemberGet(kind::kEyuka3, 2, 1, p));
    EXPECT_FLOAT_EQ(p.p2, 1.2f);
    EXPECT_FLOAT_EQ(p.p3, 2);
    // The rectangle that shares number 1 with the polygon stays at 0; a set that took the number
    // but the wrong store would put 1.2 here.
    EXPECT_FLOAT_EQ(gMembers.plain[kind::kEyuka].At(2, 1).p2, 0);
}

TEST_F(ListTest, OneFieldIntoManyRows) {
    Show(2, kind::kWall);
    Click(1);
    Click(2, 2);
    FieldSet(*w, 3, "0.5");
    // The arguments are the label's index, the mouse button (2 is the right one) and the Shift
    // state. Label 3 sends field 3, which walls keep in p4, so the refused 0.5 must not show up
    // there.
    lblProperty_MouseDown(*w, 3, 2, 0);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{
                           "X移動量(m)は０以外設定しません。\r\n個別にﾌﾟﾛﾊﾟﾃｨ設定してください"}));
    EXPECT_FLOAT_EQ(gMembers.plain[kind::kWall].At(2, 1).p4, 0);
    // 0 goes in without any check.
    MemberRec m = gMembers.plain[kind::kWall].At(2, 2);
    // Wall 2 is given an offset of 0.3 beforehand, so that the 0 written below has something to
    // overwrite and the check cannot pass on an untouched record.
    m.p4 = 0.3f;
    MemberSet(kind::kWall, 2, 2, m);
    platform.messages->Clear();
    // Row 1 is selected alone, then multiple selection is switched on so that row 2 joins it
    // instead of replacing it.
    ListRowSelect(*w, 1);
    ListMultiSelect(*w, true);
    ListRowSelect(*w, 2);
    FieldSet(*w, 3, "0");
    lblProperty_MouseDown(*w, 3, 2, 0);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_FLOAT_EQ(gMembers.plain[kind::kWall].At(2, 2).p4, 0);
    // With Shift every row; heights go in with any value.
    FieldSet(*w, 1, "2.5");
    lblProperty_MouseDown(*w, 1, 2, 1);
    // Wall 14 was never selected, so finding 2.5 in it shows that Shift made the set reach beyond
    // the selected rows.
    EXPECT_FLOAT_EQ(gMembers.plain[kind::kWall].At(2, 14).p2, 2.5f);
    // Bearing walls: their specification and direction one by one only.
    Show(1, kind::kEwall);
    Click(1);
    lblProperty_MouseDown(*w, 0, 2, 0);
    EXPECT_EQ(Boxes().back(), "個別にﾌﾟﾛﾊﾟﾃｨ設定してください");
}

TEST_F(ListTest, InitialisationOfBeamsResetsTheLevels) {
    MemberRec b = Beam(1);
    b.p4 = 0.2f;
    b.p5 = -0.1f;
    MemberSet(kind::kGird, 2, 1, b);
    Show(2, kind::kGird);
    // The queued No belongs to the first run, which must leave the level at 0.2. The second run
    // queues no answer and goes through.
    platform.messages->QueueAnswer(kResNo);
    cmdPropInit_Click(*w);
    EXPECT_FLOAT_EQ(Beam(1).p4, 0.2f);
    platform.messages->Clear();
    // The initialisation takes usable field values and fills in the rest: wood number 2 is stored
    // as entered, while the width of 0 becomes the default beam width.
    FieldSet(*w, 0, "2");
    FieldSet(*w, 1, "0");
    FieldSet(*w, 2, "0");
    cmdPropInit_Click(*w);
    ASSERT_FALSE(platform.messages->asked().empty());
    EXPECT_EQ(platform.messages->asked()[0].text, "梁 のﾌﾟﾛﾊﾟﾃｨを初期化しますか?");
    EXPECT_EQ(platform.messages->asked()[0].title, "ﾌﾟﾛﾊﾟﾃｨの初期化");
    EXPECT_FLOAT_EQ(Beam(1).p1, 2);
    EXPECT_FLOAT_EQ(Beam(1).p2, w->memberDefaults.beamWidth);
    EXPECT_FLOAT_EQ(Beam(1).p4, 0);
    EXPECT_FLOAT_EQ(Beam(1).p5, 0);
    EXPECT_FLOAT_EQ(Beam(20).p5, 0);
    EXPECT_EQ(w->ui.Panel("cmd"), "ﾌﾟﾛﾊﾟﾃｨの初期化(元に戻す)");
}

TEST_F(ListTest, WeightInitialisationVisitsTheLevelsOfEachKind) {
    // Walls, handrails and auxiliary walls with a first value of 5 on every
    // level their arrays hold.
    for (int16_t lv = 1; lv <= 3; ++lv) {
        if (lv <= 2) MemberSet(kind::kWall, lv, 15, Rec(1, 9, 2, 9, 5));
        // The handrail array need not hold level 1, so the write asks HasLevel first, and the
        // level 1 check below does the same.
        if (gMembers.plain[kind::kBwall].HasLevel(lv))
            MemberSet(kind::kBwall, lv, 1, Rec(1, 9, 2, 9, 5));
        MemberSet(kind::kTumakabe, lv, 1, Rec(1, 9, 2, 9, 5));
    }
    MemberSet(kind::kWall, 3, 1, Rec(1, 9, 2, 9, 5));
    Show(1, kind::kColm);
    platform.messages->QueueAnswer(kResYes);
    WeightPropInit(*w);
    EXPECT_EQ(platform.messages->asked().back().title, "重量仕様プロパティ初期化");
    auto first = [](int k, int lv, int no) {
        return gMembers.plain[static_cast<size_t>(k)].At(lv, no).p1;
    };
    // A value of 1 means the level was visited and 5 that it was passed over: walls are reset on
    // levels 1 and 2 but not 3, handrails on 2 and 3 but not 1, auxiliary walls on all three.
    EXPECT_FLOAT_EQ(first(kind::kWall, 1, 15), 1);
    EXPECT_FLOAT_EQ(first(kind::kWall, 2, 15), 1);
    EXPECT_FLOAT_EQ(first(kind::kWall, 3, 1), 5);
    if (gMembers.plain[kind::kBwall].HasLevel(1)) {
        EXPECT_FLOAT_EQ(first(kind::kBwall, 1, 1), 5);
    }
    EXPECT_FLOAT_EQ(first(kind::kBwall, 2, 1), 1);
    EXPECT_FLOAT_EQ(first(kind::kBwall, 3, 1), 1);
    for (int lv = 1; lv <= 3; ++lv) EXPECT_FLOAT_EQ(first(kind::kTumakabe, lv, 1), 1) << lv;
    // The command works through other kinds and levels, yet the columns of level 1 shown before it
    // must still be the ones shown after it.
    EXPECT_EQ(w->Member(), kind::kColm);
    EXPECT_EQ(w->KaiNo(), 1);
}

TEST_F(ListTest, ZoneNumberBeyondTheZonesNamesTheFirstRefused) {
    gModel.ZoningSetting = 1;
    MemberRec a = Rec(1, 1, 4, 4), b = Rec(4, 1, 8, 4);
    a.zone = 1;
    b.zone = 2;
    MemberSet(kind::kZoning, 1, 1, a);
    MemberSet(kind::kZoning, 1, 2, b);
    Show(1, kind::kZoning);
    ASSERT_EQ(List().Count(), 2);
    EXPECT_EQ(Row(2)[1], "2");
    // With zones 1 and 2 in use, 4 is refused and the stored 1 stays, while 3, the next number
    // after the highest in use, is accepted below.
    FieldSet(*w, 0, "4");
    platform.messages->Clear();
    PropertyRowWrite(*w, 1, 0);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"4 以上に設定できません"}));
    EXPECT_EQ(gMembers.plain[kind::kZoning].At(1, 1).zone, 1);
    FieldSet(*w, 0, "3");
    PropertyRowWrite(*w, 1, 0);
    EXPECT_EQ(gMembers.plain[kind::kZoning].At(1, 1).zone, 3);
}

TEST_F(ListTest, RoofPlaneCommands) {
    // Three ridges of level 3 meeting end to end at equal heights.
    Put(kind::kMune, 3, {Rec(1, 1, 5, 1), Rec(5, 1, 3, 4), Rec(3, 4, 1, 1)});
    PolyRec plane;
    plane.x = {1, 2, 3};
    plane.p1 = 3;
    PolyMemberSet(kind::kYanemem, 3, 1, plane);
    Show(3, kind::kYanemem);
    ASSERT_EQ(List().Count(), 1);
    // Nothing selected.
    platform.messages->Clear();
    cmdProperty_Click(*w);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"選択されていません。ﾘｽﾄを選択ください。"}));
    // A refused ridge list: its finding and nothing stored.
    Click(1);
    // There is no ridge 9 on this level. The direction in field 1 is valid by itself, but the
    // refusal covers the whole row, so i3 stays 0 as well.
    FieldSet(*w, 0, "1,9,2");
    FieldSet(*w, 1, "3");
    platform.messages->Clear();
    cmdProperty_Click(*w);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"屋根面棟リスト指定番号の棟が無効データがある"}));
    PolyRec now;
    ASSERT_TRUE(PolyMemberGet(kind::kYanemem, 3, 1, now));
    EXPECT_EQ(now.i3, 0);
    // Accepted: the list stored, the direction set.
    Click(1);
    FieldSet(*w, 0, "3,1,2");
    // Ridges 1, 2 and 3 close a triangle, each starting where the one before ends, so 3,1,2 is the
    // same loop begun at another ridge. The list is stored in the order entered.
    FieldSet(*w, 1, "3");
    cmdProperty_Click(*w);
    EXPECT_EQ(YaneMemText(3, 1), "3,1,2");
    ASSERT_TRUE(PolyMemberGet(kind::kYanemem, 3, 1, now));
    EXPECT_EQ(now.i3, 3);
    // The direction into every plane with Shift on label 1.
    FieldSet(*w, 1, "2");
    lblProperty_MouseDown(*w, 1, 2, 1);
    ASSERT_TRUE(PolyMemberGet(kind::kYanemem, 3, 1, now));
    EXPECT_EQ(now.i3, 2);
    // The ridge list through label 0: a trailing comma is dropped.
    Click(1);
    // The leading blank is dropped along with the trailing comma.
    FieldSet(*w, 0, " 2,3,1,");
    lblProperty_MouseDown(*w, 0, 2, 0);
    EXPECT_EQ(YaneMemText(3, 1), "2,3,1");
    // Another plane listing the same ridges is a duplicate.
    PolyMemberSet(kind::kYanemem, 3, 2, plane);
    // Plane 2 was written straight into the store, so the list is filled again before a row is
    // clicked.
    ListViewDataSet(*w);
    Click(1);
    FieldSet(*w, 0, "1,2,3");
    platform.messages->Clear();
    lblProperty_MouseDown(*w, 0, 2, 0);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"No1\r\n屋根面No2と重複\r\n"}));
    // The refused duplicate leaves the list accepted before it in place.
    EXPECT_EQ(YaneMemText(3, 1), "2,3,1");
}

TEST_F(ListTest, PickListsWriteTheirFields) {
    Show(2, kind::kGird);
    // Pick list positions count from 0 and wood numbers from 1, so position 1 gives "2". The width
    // and height lists write the text of the entry picked instead.
    lstWoodName_Click(*w, 1);
    lstGB_Click(*w, 2);
    lstGH_Click(*w, 3);
    EXPECT_EQ(Field(0), "2");
    EXPECT_EQ(Field(1), "135");
    EXPECT_EQ(Field(2), "150");
    // Position -1 means no entry is picked, and the field keeps its text.
    lstGH_Click(*w, -1);
    EXPECT_EQ(Field(2), "150");
    // Mixed-structure beams: weight and EI as whole numbers.
    Document()->Gene()->RCS_G().push_back("RC梁,2400.4,12000,");
    // The second and third parts of the row go to fields 0 and 1, 2400.4 losing its fraction on
    // the way.
    lstMixGerd_Click(*w, 0);
    EXPECT_EQ(Field(0), "2400");
    EXPECT_EQ(Field(1), "12000");
    EXPECT_EQ(Field(4), "0");
    // Rooms.
    Show(2, kind::kEyuka);
    EXPECT_EQ(Items("cmbRoom"), (std::vector<std::string>{"居間", "寝室"}));
    // Room numbers count from 1 as well, so position 1 is room 2.
    cmbRoom_Click(*w, 1);
    EXPECT_EQ(Field(2), "2");
    // The column-delete boxes mirror their pop-up items.
    Show(1, kind::kEwall);
    EXPECT_TRUE(Enabled("chkColmDel(0)"));
    // The box is set before the click because the handler is given only the index and takes the
    // state to mirror from the control.
    w->ui.ControlValue("chkColmDel(1)", 1);
    chkColmDel_Click(*w, 1);
    EXPECT_TRUE(w->ui.Menu("mnuColmDel(1)").checked);
    Show(1, kind::kWall);
    EXPECT_FALSE(Enabled("chkColmDel(0)"));
}

TEST_F(ListTest, ThroughColumnToggle) {
    Show(1, kind::kColm);
    Click(2);
    FieldSet(*w, 0, "0");
    cmdProperty_MouseDown(*w, 1, 1);
    EXPECT_EQ(Field(0), "2");  // the column above at the same point
    // The link is stored at once, both ways.
    EXPECT_FLOAT_EQ(gMembers.plain[kind::kColm].At(1, 2).p1, 2);
    // The sign tells the two ends of a link apart: the lower column holds the upper one's number
    // as it is, and the upper one holds the lower one's number negated. Both columns are No 2
    // here, hence 2 and -2.
    EXPECT_FLOAT_EQ(gMembers.plain[kind::kColm].At(2, 2).p1, -2);
    EXPECT_EQ(Row(2)[1], "2");
    // A right click on the label releases the link, and both ends must return to 0, or one column
    // would still point at the other.
    lblProperty_MouseDown(*w, 0, 2, 0);
    EXPECT_EQ(Field(0), "0");
    EXPECT_FLOAT_EQ(gMembers.plain[kind::kColm].At(1, 2).p1, 0);
    EXPECT_FLOAT_EQ(gMembers.plain[kind::kColm].At(2, 2).p1, 0);
    // Brace direction of a bearing wall.
    Show(1, kind::kEwall);
    FieldSet(*w, 1, "1");
    lblProperty_MouseDown(*w, 1, 2, 0);
    EXPECT_EQ(Field(1), "2");
    // The toggle swaps the low end of a single brace, 1 to 2. Direction 3 is crossed bracing,
    // which has no other side, so it stays.
    FieldSet(*w, 1, "3");
    PropToggle(*w);
    EXPECT_EQ(Field(1), "3");
}

TEST_F(ListTest, HintsOfFieldsAndSpecifications) {
    auto hint = [&] { return w->ui.Control("txtMsg").text; };
    // Level 3 gets only the general lines of the hint; on level 1 a line naming the storeys the
    // column would join is added.
    Show(3, kind::kColm);
    txtProperty_MouseMove(*w, 0);
    EXPECT_EQ(hint(), "通常ゼロ\r\n通し柱設定:1(上階柱Noに自動置換） 解除：0");
    Show(1, kind::kColm);
    txtProperty_MouseMove(*w, 0);
    EXPECT_EQ(hint(),
              "通常ゼロ\r\n通し柱設定:1(上階柱Noに自動置換） 解除：0\r\n1～2階の通し柱設定");
    PolyRec plane;
    plane.x = {3, 4, 5};
    plane.p1 = 3;
    PolyMemberSet(kind::kYanemem, 3, 1, plane);
    Show(3, kind::kYanemem);
    Click(1);
    EXPECT_EQ(Field(0), "3,4,5");
    txtProperty_MouseMove(*w, 0);
    EXPECT_EQ(hint(), "屋根面を構成する棟番号を水平な棟から左周りでコンマ区切り\r\n3,4,5");
    txtProperty_MouseMove(*w, 1);
    EXPECT_EQ(hint(), "東面：1　西面：2　南面：3　北面：4　ﾀﾞﾐｰ：0");

    VQEJiku& e = *Document()->VIVozorud();
    e.BraceCountClear();
    // Index 0 appends, so after the clearing these two are entries 1 and 2, the numbers the hints
    // go by.
    e.BraceListSet(0, "片筋かい,1.5,3,1,0,45x90片");
    e.BraceListSet(0, "たすき,3.0,3,3,11,45x90たすき掛け 両面ボード");
    Show(1, kind::kEwall);
    // Here the position counts from 1, unlike in the pick list clicks, so 2 is the crossed brace.
    // Its own remark closes the hint.
    lstProperty_MouseMove(*w, 2);
    EXPECT_EQ(hint(),
              "基準法用:\r\n45x90の筋かい /方向：たすき掛け\r\n両面ﾎﾞｰﾄﾞ類\r\n45x90たすき掛け "
              "両面ボード");
    lstProperty_MouseMove(*w, 3);  // below the last entry: unchanged
    EXPECT_EQ(hint(),
              "基準法用:\r\n45x90の筋かい /方向：たすき掛け\r\n両面ﾎﾞｰﾄﾞ類\r\n45x90たすき掛け "
              "両面ボード");
    txtProperty_MouseMove(*w, 1);
    EXPECT_EQ(hint(),
              "筋かい方向を設定ください。\r\n0 : ボード類(引張)     1 : 始点側が下\r\n"
              "2 : 終点側が下         3 : たすき掛け\r\n");
    txtProperty_MouseMove(*w, 4);
    EXPECT_EQ(
        hint(),
        "傾斜軸組のとき 柱脚に対する柱頭の傾斜寸法を入力。左または下は負値。斜め壁は傾斜不可。");
    Show(1, kind::kPEwall);
    lstProperty_MouseMove(*w, 2);
    EXPECT_EQ(hint(),
              "準耐力壁:\r\nJAS構造用合板（特類 厚さ7.5mm以上）N50釘 @150mm以下\r\n"
              "  開口高:0.0000  下地高:0.0000  内法高:0.0000");
    // Help lines of the buttons and labels.
    Show(1, kind::kWall);
    cmdPropInit_MouseMove(*w);
    EXPECT_EQ(hint(),
              "すべてのﾌﾟﾛﾊﾟﾃｲを標準値に初期化します。 (高さは階の高さ)\r\n"
              "Shiftキーを押しながら右クリックで仕様番号のみ初期化します");
    lblProperty_MouseMove(*w, 2);
    EXPECT_EQ(hint(), "右ｸﾘｯｸで複数選択部材に終点側H(m)ﾌﾟﾛﾊﾟﾃｨ一括設定");
    txtProperty_MouseMove(*w, 0);
    EXPECT_EQ(hint(), "仕様番号を設定ください。");
}

}  // namespace
}  // namespace zel::test
