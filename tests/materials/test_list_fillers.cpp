/*
 * Checks the helpers that fill selection lists with timber sizes and wood species, and the
 * searches for walls at a column and for the cantilever that continues a beam. The species tests
 * install a shared material database before each test and reset it afterwards, while the search
 * tests put member records into the model first. List positions count from 0, but species and
 * member numbers count from 1.
 */
#include <gtest/gtest.h>

#include <memory>

#include "../model/model_fixture.h"
#include "materials/list_fillers.h"
#include "materials/vqdatabase.h"
#include "test_support.h"

namespace zel::test {
namespace {

TEST(ListFillers, StandardSizesAndSelection) {
    ListControl l;
    HariDListSet(l, "240");
    ASSERT_EQ(l.items.size(), 14u);
    EXPECT_EQ(l.items.front(), "105");
    EXPECT_EQ(l.items.back(), "450");
    EXPECT_EQ(l.listIndex, 6);
    HariDListSet(l, "200");  // not a standard depth
    EXPECT_EQ(l.listIndex, -1);
    HariBListSet(l, "120");
    EXPECT_EQ(l.items, (std::vector<std::string>{"105", "120", "135", "150"}));
    EXPECT_EQ(l.listIndex, 1);
    ListValueSelect(l, "999");  // no match keeps the selection
    EXPECT_EQ(l.listIndex, 1);
}

class WoodListTest : public ::testing::Test {
protected:
    ScriptedPlatform platform_;
    void SetUp() override {
        auto db = std::make_unique<VQdatabase>();
        // Rows 2 and 4 are identical, so a lookup by name has to choose between them. The table
        // keeps both, hence the count of 4.
        db->Wood().WoodReSet(
            {"すぎ,1770,1350,2220,180,600,700", "ひのき,2070,1620,2670,210,780,900",
             "べいまつ,2220,1770,2820,240,900,1000", "ひのき,2070,1620,2670,210,780,900"});
        ASSERT_EQ(db->Wood().WoodCount(), 4);
        // The pointer is given away here, so the count has to be checked before this line.
        MaterialDatabaseSet(std::move(db));
    }
    void TearDown() override { MaterialDatabaseReset(); }
};

TEST_F(WoodListTest, ByNumberAndByName) {
    ListControl l;
    // Number 0 selects nothing and raises no message, unlike a number beyond the table.
    WoodNameListSet(l, "0", 0);
    EXPECT_EQ(l.items.size(), 4u);
    EXPECT_EQ(l.listIndex, -1);
    EXPECT_TRUE(platform_.messages->asked().empty());

    WoodNameListSet(l, "3", 1);
    EXPECT_EQ(l.listIndex, 2);
    EXPECT_EQ(l.items[2], "べいまつ : 3");
    EXPECT_EQ(l.itemData[2], 3);

    WoodNameListSet(l, "ひのき", 0);  // the last of two with that name
    EXPECT_EQ(l.listIndex, 3);
    WoodNameListSet(l, "なら", 0);
    EXPECT_EQ(l.listIndex, -1);
}

TEST_F(WoodListTest, NumberBeyondTheTableIsReported) {
    ListControl l;
    WoodNameListSet(l, "5", 0);  // species count + 1
    EXPECT_EQ(l.listIndex, -1);
    ASSERT_EQ(platform_.messages->asked().size(), 1u);
    EXPECT_EQ(platform_.messages->asked()[0].text,
              "ﾃﾞｰﾀﾍﾞｰｽに登録されていない樹種が使用されています。\r\n樹種を修正ください。");
    EXPECT_EQ(platform_.messages->asked()[0].style, kOkOnly);
}

class MemberSearchTest : public ModelTest {};

TEST_F(MemberSearchTest, WallsUnderAColumn) {
    // Walls 1 and 2 leave (1, 1) along x and along y, and wall 3 runs from (1, 2) to (3, 2). A
    // single 0 in the result means that no wall was found, also for column 9, which was never put.
    Put(kind::kWall, 1, {Rec(1, 1, 3, 1), Rec(1, 1, 1, 3), Rec(1, 2, 3, 2)});
    Put(kind::kColm, 1, {Rec(1, 1), Rec(2, 1.002f), Rec(2, 2)});
    EXPECT_EQ(WallAtColmList(1, 1), (std::vector<int32_t>{1, 2}));  // at both walls' start
    EXPECT_EQ(WallAtColmList(1, 2), (std::vector<int32_t>{0}));     // 2 mm beside the line
    EXPECT_EQ(WallAtColmList(1, 3), (std::vector<int32_t>{3}));     // inside
    EXPECT_EQ(WallAtColmList(1, 9), (std::vector<int32_t>{0}));
}

TEST_F(MemberSearchTest, CantileverContinuingABeam) {
    MemberRec beam = Rec(2, 1, 4, 1, 1, 105, 240, 0.1f, 0.2f);
    beam.zone = 1;
    MemberRec before = Rec(1, 1, 2, 1, 1, 105, 240, 0, 0.1f);  // ends at the start
    before.zone = 1;
    MemberRec after = Rec(5, 1, 4, 1, 1, 105, 240, 0.2f, 0);  // drawn backwards
    after.zone = 1;
    Put(kind::kGird, 2, {beam});
    Put(kind::kCgrd, 2, {after, before});
    // The last argument picks the beam end, 1 for the start and 2 for the end. The result is the
    // cantilever's number negated: "before" is the second record, so -2.
    EXPECT_EQ(ContinueMemberFind(2, 1, -2, 1), std::optional<int32_t>(-2));
    // At the end: the cantilever reversed into standard order starts there.
    MemberRec fwd = Rec(4, 1, 5, 1, 1, 105, 240, 0.2f, 0);
    fwd.zone = 1;
    Put(kind::kCgrd, 2, {fwd, before});
    EXPECT_EQ(ContinueMemberFind(2, 1, -2, 2), std::optional<int32_t>(-1));
    EXPECT_EQ(ContinueMemberFind(2, 1, -1, 2), std::nullopt);
    EXPECT_EQ(ContinueMemberFind(2, 7, -2, 2), std::nullopt);

    fwd.zone = 2;  // another zone
    before.zone = 2;
    // The braces copy the records, so a changed zone takes effect only with a new Put.
    Put(kind::kCgrd, 2, {fwd, before});
    EXPECT_EQ(ContinueMemberFind(2, 1, -2, 2), std::nullopt);
    EXPECT_EQ(ContinueMemberFind(2, 1, -2, 1), std::nullopt);

    // The zone matches again, so only p1 can now prevent the match that gave -2 above.
    before.zone = 1;
    before.p1 = 50;  // a weight on a mixed structure's level 2, not a species
    Put(kind::kCgrd, 2, {fwd, before});
    EXPECT_EQ(ContinueMemberFind(2, 1, -2, 1), std::nullopt);
}

}  // namespace
}  // namespace zel::test
