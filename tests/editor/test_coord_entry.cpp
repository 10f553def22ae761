// Typed coordinates in the position panel: the modes and what they show,
// "変換" through the registration, the bulk offset, the plan limit and
// refused text, the measures of a member, and the through-column setting.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "common/numrules.h"
#include "editor/coord_entry.h"
#include "editor/kind_sort.h"
#include "list_fixture.h"
#include "model/axis_coord.h"
#include "model/cadfunc.h"

namespace zel::test {
namespace {

class CoordEntryTest : public ListTest {
protected:
    void SetUp() override {
        ListTest::SetUp();
        w->view.focus = [this](const std::string& name) { focused.push_back(name); };
        w->list.beep = [this] { ++beeps; };
    }
    std::string Box(int i) { return w->ui.Control(MenuName("txtPos", i)).text; }
    void Type(int i, const std::string& text) { w->ui.ControlText(MenuName("txtPos", i), text); }
    // The member of a row shown in the panel, as a click on the row does.
    void Pick(int16_t level, int16_t kind, int32_t row) {
        Show(level, kind);
        Click(row);
    }
    const MemberRec& At(int16_t kind, int16_t level, int32_t no) {
        return gMembers.plain[static_cast<size_t>(kind)].At(level, no);
    }
    // The start points of a kind's members on a level: "変換" sorts the
    // kind, so members are found by place, not by number.
    std::multiset<std::pair<float, float>> Starts(int16_t kind, int16_t level) {
        std::multiset<std::pair<float, float>> s;
        for (int32_t no = 1; no <= MemberCount(kind, level); ++no) {
            const MemberRec& m = At(kind, level, no);
            if (IsUsedSlot(m.x1)) s.insert({RoundTo(m.x1, 4), RoundTo(m.y1, 4)});
        }
        return s;
    }
    bool Has(int16_t kind, int16_t level, float x, float y) {
        return Starts(kind, level).count({RoundTo(x, 4), RoundTo(y, 4)}) == 1;
    }
    std::vector<std::string> focused;
    int beeps = 0;
};

float Axis(int number) { return 1.82f + 0.91f * static_cast<float>(number - 1); }

TEST_F(CoordEntryTest, ModesShowTheSegmentAndTheHelpLines) {
    ASSERT_EQ(gModel.XYBase, 1);
    EXPECT_EQ(PosModeHelp(kPosRelative), "X1-Y1 を原点とした値での入力を絶対座標値に変換します");
    EXPECT_EQ(PosModeCaption(kPosAxis), "(&J) ﾓｼﾞｭｰﾙ変換");
    // Beam 1 of level 2 runs from (1.82, 1.82) to (3.64, 1.82).
    Pick(2, kind::kGird, 1);
    const MemberRec& b = At(kind::kGird, 2, 1);
    ASSERT_FLOAT_EQ(b.x1, Axis(1));
    // No mode chosen yet: axis numbers, and the first option selected.
    EXPECT_EQ(PosPanelMode(*w), kPosAxis);
    EXPECT_EQ(Box(0), "1.0000");
    EXPECT_EQ(Box(2), FormatNumber(JikuPosition(0, b.x2), "0.0000"));
    optPos_Click(*w, kPosAbsolute);
    EXPECT_EQ(Box(0), "1.8200");
    EXPECT_EQ(Box(2), FormatNumber(b.x2, "0.0000"));
    optPos_Click(*w, kPosRelative);
    EXPECT_EQ(Box(0), "0.0000");
    optPos_Click(*w, kPosOffset);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Box(i), "0.0000") << i;
}

TEST_F(CoordEntryTest, PointKindsShowOnlyTheirPointAndBulkFollowsTheKind) {
    Pick(1, kind::kColm, 2);
    EXPECT_FALSE(Enabled("txtPos(2)"));
    EXPECT_FALSE(Enabled("txtPos(3)"));
    // Column 2 stands at (1.82, 3.64): axes X1 and Y3.
    EXPECT_EQ(Box(0), "1.0000");
    EXPECT_EQ(Box(1), "3.0000");
    EXPECT_EQ(Box(2), "");
    // Offsets of many members at once: not for columns, for floors.
    optPos_Click(*w, kPosOffset);
    EXPECT_FALSE(Enabled("chkMulti"));
    Pick(1, kind::kFlor, 1);
    EXPECT_TRUE(Enabled("txtPos(2)"));
    optPos_Click(*w, kPosOffset);
    EXPECT_TRUE(Enabled("chkMulti"));
    optPos_Click(*w, kPosAbsolute);
    EXPECT_FALSE(Enabled("chkMulti"));
    // Roof planes are not typed in: the whole frame rests.
    Show(3, kind::kYanemem);
    EXPECT_FALSE(Enabled("fraPos(1)"));
    Show(1, kind::kGird);
    EXPECT_TRUE(Enabled("fraPos(1)"));
}

TEST_F(CoordEntryTest, AxisNumberPlacesThePointOnTheAxis) {
    struct Case {
        int16_t mode;
        const char* x;
        const char* y;
        float absX, absY;
    };
    const Case cases[] = {
        // Axis X3, half way between Y2 and Y3.
        {kPosAxis, "3.0", "2.5", Axis(3), Axis(2) + 0.455f},
        {kPosAbsolute, "4.55", "2.73", 4.55f, 2.73f},
        // From the crossing X1-Y1 at (1.82, 1.82).
        {kPosRelative, "0.91", "1.82", Axis(2), Axis(3)},
        // Added to the column's own point (1.82, 3.64).
        {kPosOffset, "0.91", "-0.91", Axis(2), Axis(2)},
    };
    for (const Case& c : cases) {
        Pick(1, kind::kColm, 2);
        ASSERT_TRUE(Has(kind::kColm, 1, Axis(1), Axis(3)));
        optPos_Click(*w, c.mode);
        Type(0, c.x);
        Type(1, c.y);
        const size_t count = Starts(kind::kColm, 1).size();
        cmdEdit_Click(*w, 0);
        EXPECT_TRUE(Has(kind::kColm, 1, c.absX, c.absY)) << c.mode;
        EXPECT_FALSE(Has(kind::kColm, 1, Axis(1), Axis(3))) << c.mode;
        EXPECT_EQ(Starts(kind::kColm, 1).size(), count) << c.mode;
        EXPECT_EQ(w->ui.Panel("cmd"), "座標値変換(元に戻す)");
        // Back for the next case.
        for (int32_t no = 1; no <= MemberCount(kind::kColm, 1); ++no) {
            MemberRec m = At(kind::kColm, 1, no);
            if (RoundTo(m.x1, 4) != RoundTo(c.absX, 4) || RoundTo(m.y1, 4) != RoundTo(c.absY, 4))
                continue;
            m.x1 = Axis(1);
            m.y1 = Axis(3);
            MemberSet(kind::kColm, 1, no, m);
        }
        KindSort(kind::kColm);
    }
}

TEST_F(CoordEntryTest, BulkOffsetMovesEverySelectedMemberOnce) {
    // Level 3 holds two purlins from the file; two more are added.
    for (float y : {4.0f, 5.0f})
        MemberSet(kind::kMoya, 3, MemberNextNo(kind::kMoya, 3), Rec(2.73f, y, 6.37f, y));
    Pick(3, kind::kMoya, 1);
    Click(2, 2);
    Click(3, 2);
    // The three selected members, and what the offsets make of them.
    std::multiset<std::pair<float, float>> expected = Starts(kind::kMoya, 3);
    ASSERT_EQ(expected.size(), 4u);
    for (int32_t row = 1; row <= 3; ++row) {
        int16_t k = 0;
        int32_t no = 0;
        ASSERT_TRUE(ListRowMember(*w, row, k, no));
        const MemberRec& m = At(k, 3, no);
        expected.erase(expected.find({RoundTo(m.x1, 4), RoundTo(m.y1, 4)}));
        expected.insert({RoundTo(m.x1 + 0.91f, 4), RoundTo(m.y1 + 0.5f, 4)});
    }
    optPos_Click(*w, kPosOffset);
    ASSERT_TRUE(Enabled("chkMulti"));
    w->ui.ControlValue("chkMulti", 1);
    Type(0, "0.91");
    Type(1, "0.5");
    Type(2, "0.91");
    Type(3, "0.5");
    cmdEdit_Click(*w, 0);
    EXPECT_EQ(Starts(kind::kMoya, 3), expected);
    EXPECT_EQ(w->ui.Control("chkMulti").value, 0);
    EXPECT_FALSE(Enabled("chkMulti"));
}

TEST_F(CoordEntryTest, RefusedBoxesBeepKeepTheFocusAndChangeNothing) {
    Pick(2, kind::kGird, 1);
    const MemberRec before = At(kind::kGird, 2, 1);
    optPos_Click(*w, kPosAbsolute);
    struct Case {
        int box;
        std::string text;
        std::string message;
        bool beep;
    };
    const Case cases[] = {
        // 100 m past the origin offset (1.82) is outside the plan in X ...
        {0, "101.82", "入力値が大きすぎます。", true},
        // ... while Y may reach it.
        {3, "101.83", "入力値が大きすぎます。", true},
        {1, "1.8a", "不適当な文字が含まれています。　数値で入力してください。", false},
    };
    for (const Case& c : cases) {
        Pick(2, kind::kGird, 1);
        Type(c.box, c.text);
        focused.clear();
        beeps = 0;
        platform.messages->Clear();
        EXPECT_EQ(CoordEntryApply(*w), 0) << c.text;
        EXPECT_EQ(Boxes(), (std::vector<std::string>{c.message})) << c.text;
        EXPECT_EQ(focused, (std::vector<std::string>{MenuName("txtPos", c.box)})) << c.text;
        EXPECT_EQ(beeps, c.beep ? 1 : 0) << c.text;
        EXPECT_FLOAT_EQ(At(kind::kGird, 2, 1).x1, before.x1);
        EXPECT_FLOAT_EQ(At(kind::kGird, 2, 1).y2, before.y2);
    }
    // Y at exactly 100 m past its origin still lies in the plan.
    EXPECT_EQ(XYinputCheck(5, 101.82f), 0);
    EXPECT_EQ(XYinputCheck(101.82f, 5), 1);
    // An axis the table does not hold is outside the plan too.
    Pick(2, kind::kGird, 1);
    optPos_Click(*w, kPosAxis);
    Type(2, "500");
    platform.messages->Clear();
    EXPECT_EQ(CoordEntryApply(*w), 0);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"入力値が大きすぎます。"}));
    EXPECT_FLOAT_EQ(At(kind::kGird, 2, 1).x2, before.x2);
}

TEST_F(CoordEntryTest, MeasuresOfLinesRectanglesAndPolygons) {
    auto label = [&] { return w->ui.Control("lblKabeL").text; };
    auto unit = [&] { return w->ui.Control("lblUnit").text; };
    const int32_t sloped = MemberNextNo(kind::kGird, 1);
    MemberSet(kind::kGird, 1, sloped, Rec(2, 2, 5, 6, 1, 105, 240));
    MemberSet(kind::kGird, 1, sloped + 1, Rec(2, 2, 5, 2, 1, 105, 240));
    MemberMeasureShow(*w, kind::kGird, sloped);
    EXPECT_EQ(label(), "5.0000  ( 1.3333 )");
    EXPECT_EQ(unit(), "長さ(m) 巾高比");
    MemberMeasureShow(*w, kind::kGird, sloped + 1);
    EXPECT_EQ(label(), "3.0000");
    EXPECT_EQ(unit(), "長さ (m)");
    // Beyond the used members nothing changes.
    MemberMeasureShow(*w, kind::kGird, sloped + 5);
    EXPECT_EQ(label(), "3.0000");

    const int32_t floor = MemberNextNo(kind::kEyuka, 1);
    MemberSet(kind::kEyuka, 1, floor, Rec(1, 1, 4, 3, 1));
    MemberMeasureShow(*w, kind::kEyuka, floor);
    EXPECT_EQ(label(), "w :3.0000 h :2.0000");
    EXPECT_EQ(unit(), "巾高さ (m)");
    EXPECT_EQ(w->ui.Panel("mode"), "");

    PolyRec p = Poly({{2, 2}, {4, 2}, {4, 5}, {2, 2}});
    p.area = 3;
    p.gx = 3.3333f;
    p.gy = 3;
    PolyMemberSet(kind::kEyuka3, 1, 1, p);
    MemberMeasureShow(*w, kind::kEyuka3, 1);
    EXPECT_EQ(label(), "A :3.0000 Gx:3.3333 Gy:3.0000");
    EXPECT_EQ(unit(), "面積/Gx/Gy");

    // Columns show no measure; zones show in the status bar.
    gModel.ZoningSetting = 1;
    MemberRec c = At(kind::kColm, 1, 3);
    c.zone = 5;
    MemberSet(kind::kColm, 1, 3, c);
    MemberMeasureShow(*w, kind::kColm, 3);
    EXPECT_EQ(label(), "");
    EXPECT_EQ(unit(), "");
    EXPECT_EQ(w->ui.Panel("mode"), "ｿﾞｰﾝ:0 + 2");
}

TEST_F(CoordEntryTest, ThroughColumns) {
    auto link = [&](int16_t level, int32_t no) { return At(kind::kColm, level, no).p1; };
    // The top storey has no column above.
    Pick(2, kind::kColm, 2);
    FieldSet(*w, 0, "1");
    ThroughColumnSet(*w);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"この柱は通し柱に出来ません"}));
    EXPECT_EQ(link(2, 2), 0);
    EXPECT_EQ(Field(0), "0");

    // Three storeys: column 1 runs through storeys 1 and 2 already.
    gModel.StoreyCount = 3;
    gModel.TopStorey = 3;
    const MemberRec& lower = At(kind::kColm, 1, 1);
    ASSERT_EQ(link(1, 1), 1);
    ASSERT_EQ(link(2, 1), -1);
    const int32_t top = MemberNextNo(kind::kColm, 3);
    MemberSet(kind::kColm, 3, top, Rec(lower.x1, lower.y1));
    platform.messages->Clear();
    Pick(2, kind::kColm, 1);
    FieldSet(*w, 0, "1");
    ThroughColumnSet(*w);
    EXPECT_EQ(Boxes(),
              (std::vector<std::string>{"この柱は1-2F の通し柱に設定されています(3層不可)"}));
    EXPECT_EQ(Field(0), "-1");
    EXPECT_EQ(link(2, 1), -1);
    EXPECT_EQ(link(3, top), 0);

    // A free column of storey 2 links to the one above, and back.
    platform.messages->Clear();
    MemberSet(kind::kColm, 3, top + 1, Rec(At(kind::kColm, 2, 2).x1, At(kind::kColm, 2, 2).y1));
    Pick(2, kind::kColm, 2);
    FieldSet(*w, 0, "1");
    ThroughColumnSet(*w);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(link(2, 2), top + 1);
    EXPECT_EQ(link(3, top + 1), -2);
    EXPECT_EQ(Row(2)[1], std::to_string(top + 1));
    // Cleared again from the upper column: the lower one lets go.
    Pick(3, kind::kColm, top + 1);
    FieldSet(*w, 0, "0");
    ThroughColumnSet(*w);
    EXPECT_EQ(link(3, top + 1), 0);
    EXPECT_EQ(link(2, 2), 0);
}

}  // namespace
}  // namespace zel::test
