#include <gtest/gtest.h>

#include "common/edit_history.h"
#include "model/member_lookup.h"
#include "model/vqcad.h"
#include "model_fixture.h"
#include "test_support.h"

namespace zel::test {
namespace {

class VqcadTest : public ModelTest {
protected:
    ScriptedPlatform platform_;
    void SetUp() override {
        ModelTest::SetUp();
        TheEditHistory().Clear();
    }
    void TearDown() override {
        TheEditHistory().Clear();
        ModelTest::TearDown();
    }
    static MemberRec Get(int k, int level, int32_t no) {
        MemberRec m;
        MemberGet(k, level, no, m);
        return m;
    }
};

TEST_F(VqcadTest, ColumnUnderABearingWallEndIsRefusedUntilTheWallIsGone) {
    Put(kind::kColm, 1, {Rec(1, 1), Rec(2.82f, 1)});
    Put(kind::kEwall, 1, {Rec(1, 1, 2.82f, 1)});
    DeleteSet(kind::kColm, 1, 2, 0, 0, 1);
    ASSERT_EQ(platform_.messages->asked().size(), 1u);
    const auto& box = platform_.messages->asked()[0];
    EXPECT_EQ(box.text, "1F No.2の柱は、耐力壁 No.1 付きの柱です。\r\n先に耐力壁を削除ください");
    EXPECT_EQ(box.title, "柱削除");
    EXPECT_EQ(box.style, kCritical);
    EXPECT_EQ(Get(kind::kColm, 1, 2).x1, 2.82f);
    EXPECT_EQ(TheEditHistory().count(), 0);

    DeleteSet(kind::kEwall, 1, 1, 0, 0, 1);
    DeleteSet(kind::kColm, 1, 2, 0, 0, 1);
    EXPECT_EQ(Get(kind::kColm, 1, 2).x1, 9999.0f);
    ASSERT_EQ(TheEditHistory().count(), 2);
    EXPECT_EQ(TheEditHistory().entry(2).before, "1/1,2,2.82,1,0,0,0,0,0,0,0,0");
    EXPECT_EQ(TheEditHistory().entry(2).after, "");
}

TEST_F(VqcadTest, ColumnUnderAQuasiBearingWallNamesThatWall) {
    Put(kind::kColm, 2, {Rec(1, 1)});
    Put(kind::kPEwall, 2, {Rec(1, 3, 1, 1)});  // ends at the column
    DeleteSet(kind::kColm, 2, 1, 0, 0, 1);
    ASSERT_EQ(platform_.messages->asked().size(), 1u);
    EXPECT_EQ(platform_.messages->asked()[0].text,
              "2F No.1の柱は、準耐力壁 No.1 付きの柱です。\r\n先に準耐力壁を削除ください");
    EXPECT_EQ(Get(kind::kColm, 2, 1).x1, 1.0f);
}

TEST_F(VqcadTest, WallWithEndColumnsKeepsTheColumnAnotherWallStillUses) {
    Put(kind::kColm, 1, {Rec(1, 1), Rec(2.82f, 1)});
    Put(kind::kEwall, 1, {Rec(1, 1, 2.82f, 1), Rec(2.82f, 1, 2.82f, 2.82f)});
    DeleteSet(kind::kEwall, 1, 1, 1, 1, 1);
    EXPECT_EQ(Get(kind::kEwall, 1, 1).x1, 9999.0f);
    EXPECT_EQ(ColmAtPoint(1, 1, 1), 0);
    EXPECT_NE(ColmAtPoint(2.82f, 1, 1), 0);
    ASSERT_EQ(TheEditHistory().count(), 1);
    // Two lines, each headed by its kind so that the undo restores both.
    EXPECT_EQ(TheEditHistory().entry(1).before,
              "4/1,1,1,1,2.82,1,0,0,0,0,0,0\r\n1/1,1,1,1,0,0,0,0,0,0,0,0");
}

TEST_F(VqcadTest, WallWithBothEndsFreeTakesBothColumnsAndAQuasiWallKeepsOne) {
    Put(kind::kColm, 1, {Rec(1, 1), Rec(2, 1), Rec(3, 1)});
    Put(kind::kEwall, 1, {Rec(1, 1, 2, 1)});
    Put(kind::kPEwall, 1, {Rec(3, 1, 3, 2)});
    DeleteSet(kind::kEwall, 1, 1, 1, 1, 1);
    ASSERT_EQ(TheEditHistory().count(), 1);
    const std::string& undo = TheEditHistory().entry(1).before;
    EXPECT_EQ(std::count(undo.begin(), undo.end(), '\n'), 2);
    EXPECT_EQ(ColmAtPoint(3, 1, 1), 1);  // the columns were sorted again

    Put(kind::kEwall, 1, {Rec(3, 1, 4, 1)});
    Put(kind::kColm, 1, {Rec(3, 1), Rec(4, 1)});
    TheEditHistory().Clear();
    DeleteSet(kind::kEwall, 1, 1, 1, 1, 0);  // not recorded
    EXPECT_EQ(TheEditHistory().count(), 0);
    EXPECT_NE(ColmAtPoint(3, 1, 1), 0);  // the quasi-bearing wall starts there
    EXPECT_EQ(ColmAtPoint(4, 1, 1), 0);
}

TEST_F(VqcadTest, RidgesCloseUpAndBeamsAreMarkedDeleted) {
    Put(kind::kMune, 2, {Rec(1, 1, 2, 1), Rec(1, 2, 2, 2), Rec(1, 3, 2, 3)});
    DeleteSet(kind::kMune, 2, 2, 0, 0, 1);
    EXPECT_EQ(Get(kind::kMune, 2, 2).y1, 3.0f);
    EXPECT_EQ(Get(kind::kMune, 2, 3).x1, 0.0f);

    Put(kind::kGird, 2, {Rec(1, 1, 2, 1), Rec(1, 2, 2, 2)});
    DeleteSet(kind::kGird, 2, 1, 0, 0, 1);
    EXPECT_EQ(Get(kind::kGird, 2, 1).x1, 9999.0f);
    EXPECT_EQ(Get(kind::kGird, 2, 1).y1, 1.0f);

    PolyRec p;
    p.x = {1, 2, 2, 0, 0, 0, 0};
    p.y = {1, 1, 2, 0, 0, 0, 0};
    PolyMemberSet(kind::kYuka3, 2, 1, p);
    DeleteSet(kind::kYuka3, 2, 1, 0, 0, 1);
    PolyRec q;
    PolyMemberGet(kind::kYuka3, 2, 1, q);
    EXPECT_EQ(q.x[0], 9999.0f);
    ASSERT_EQ(TheEditHistory().count(), 3);
    EXPECT_EQ(TheEditHistory().entry(3).before.substr(0, 3), "50/");
}

// Kinds whose deletion empties the slot: the members after it must stay in
// reach of every scan (and of the file writer), zone rectangles included.
TEST_F(VqcadTest, EmptiedSlotLeavesNoHoleInTheLevel) {
    struct Case {
        int kind;
        int level;
    };
    const Case cases[] = {{kind::kEv, 1},     {kind::kRcColm, 1},    {kind::kRcGird, 2},
                          {kind::kEyuka, 1},  {kind::kEbalc, 2},     {kind::kEyane, 3},
                          {kind::kPload, 2},  {kind::kWload, 2},     {kind::kYukaGousei, 2},
                          {kind::kKaidan, 1}, {kind::kTempPoint, 1}, {kind::kTempLine, 4},
                          {kind::kZoning, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Put(c.kind, c.level, {Rec(1, 1, 2, 2), Rec(3, 1, 4, 2), Rec(5, 1, 6, 2)});
        DeleteSet(c.kind, c.level, 2, 0, 0, 1);
        std::vector<float> seen;
        const MemberArray& a = gMembers.plain[static_cast<size_t>(c.kind)];
        for (int32_t i = 1; i <= a.Capacity(); ++i) {
            const MemberRec& m = a.At(c.level, i);
            if (m.x1 == 0.0f) break;
            seen.push_back(m.x1);
        }
        EXPECT_EQ(seen, (std::vector<float>{1, 5}));
        EXPECT_EQ(MemberCount(c.kind, c.level), 2);
        // The last member is simply emptied.
        DeleteSet(c.kind, c.level, 2, 0, 0, 1);
        EXPECT_EQ(Get(c.kind, c.level, 2).x1, 0.0f);
    }
}

TEST_F(VqcadTest, NothingHappensForNumberZeroOrAnEmptySlot) {
    Put(kind::kGird, 2, {Rec(1, 1, 2, 1)});
    DeleteSet(kind::kGird, 2, 0, 0, 0, 1);
    DeleteSet(kind::kGird, 2, 5, 0, 0, 1);
    DeleteSet(kind::kGird, 9, 1, 0, 0, 1);
    EXPECT_EQ(Get(kind::kGird, 2, 1).x1, 1.0f);
    EXPECT_EQ(TheEditHistory().count(), 0);
    EXPECT_TRUE(platform_.messages->asked().empty());
}

TEST_F(VqcadTest, WallEndSearchesAndColumnPlacing) {
    Put(kind::kEwall, 1, {Rec(1, 1, 2, 1), Rec(2, 1, 2, 2)});
    EXPECT_EQ(EwallEndFind(1, 2, 1, 0, 0), 1);  // the first wall ends there
    EXPECT_EQ(EwallEndFind(1, 2, 1, 0, 1), 2);  // start only: the second starts there
    EXPECT_EQ(EwallEndFind(1, 2, 1, 2, 1), 0);
    EXPECT_EQ(PEwallEndFind(1, 2, 1, 0, 0), 0);

    Put(kind::kColm, 1, {Rec(1, 1, 0, 0, 3), Rec(9999, 1, 0, 0, -2)});
    EXPECT_EQ(ColumnFindOrAdd(1, 1.0005f, 1), 1);
    EXPECT_EQ(Get(kind::kColm, 1, 1).p1, 3.0f);  // other values untouched
    EXPECT_EQ(ColumnFindOrAdd(1, 3, 3), 2);      // the deleted slot is reused
    EXPECT_EQ(Get(kind::kColm, 1, 2).p1, 0.0f);
    const int32_t cap = gMembers.plain[kind::kColm].Capacity();
    for (int32_t i = 3; i <= cap; ++i) MemberSet(kind::kColm, 1, i, Rec(static_cast<float>(i), 5));
    EXPECT_EQ(ColumnFindOrAdd(1, 7, 7), cap + 1);
    EXPECT_EQ(Get(kind::kColm, 1, cap + 1).x1, 7.0f);
}

TEST_F(VqcadTest, EndPointsAndFindByCoordinates) {
    Put(kind::kColm, 1, {Rec(1, 2, 8, 8)});
    Put(kind::kGird, 2, {Rec(1, 1, 2, 1), Rec(1, 2, 3, 2)});
    float x1, y1, x2, y2;
    ASSERT_TRUE(MemberEndPoints(kind::kColm, 1, 1, x1, y1, x2, y2));
    EXPECT_EQ(x2, 1.0f);
    EXPECT_EQ(y2, 2.0f);
    ASSERT_TRUE(MemberEndPoints(kind::kGird, 2, 2, x1, y1, x2, y2));
    EXPECT_EQ(x2, 3.0f);
    EXPECT_FALSE(MemberEndPoints(kind::kGird, 2, 3, x1, y1, x2, y2));
    EXPECT_EQ(x1, 0.0f);
    EXPECT_FALSE(MemberEndPoints(kind::kYuka3, 2, 1, x1, y1, x2, y2));
    EXPECT_FALSE(MemberEndPoints(kind::kGird, 99, 1, x1, y1, x2, y2));

    EXPECT_EQ(MemberFindByXY(kind::kGird, 2, 1.0004f, 2, 3, 2), 2);
    EXPECT_EQ(MemberFindByXY(kind::kGird, 2, 1.001f, 2, 3, 2), 0);
}

TEST(HardwareLabel, TopFootAndFoundationSides) {
    struct Case {
        const char* text;
        const char* side;
        const char* option;
        const char* label;
    };
    const Case cases[] = {
        {"HD-20/HD-25", "t", "", "HD-20/HD-25"},
        {"/HD-25", "t", "", "---/HD-25"},
        {"HD-20/", "t", "", "HD-20/---"},
        {"A/HD-25", "f", "", "HD-25"},
        {"A/B", "f", "", ""},
        {"A/ + ", "f", "", " + "},
        {"HP-15x/HP-20y", "t", "1", "-1/-2"},
        {"A/TK3x", "f", "1", "3"},
        {"A/B", "f", "1", "A/B"},
        {"HD-10", "t", "", "HD-10"},
        {"HD-10", "f", "", "HD-10"},
        {"C", "f", "", ""},
        {"`C", "t", "", ""},
        {"HD-10(通し)", "t", "", "HD-10柱頭"},
        {"", "t", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HardwareLabelText(c.text, c.side, c.option), c.label)
            << c.text << " side " << c.side << " option " << c.option;
    }
}

}  // namespace
}  // namespace zel::test
