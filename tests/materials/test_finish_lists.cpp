/*
 * Feeds comma-separated rows into the finish-load lists for roofs, floors, walls, ceilings and
 * balconies and into the live-load list, then reads back counts, fields and saved text. Rows are
 * numbered from 1. The lists are local to each test, but CurrentAppType is shared, so the test
 * that changes it has to reset it before it ends.
 */
#include <gtest/gtest.h>

#include "common/apptype.h"
#include "materials/finish_lists.h"
#include "test_support.h"

namespace zel {
namespace {

TEST(FinishLists, RoofAddRefusesADuplicate) {
    VQRoof roof;
    EXPECT_TRUE(roof.Add("瓦ぶき,640,640,640,0,令84条,2"));
    EXPECT_FALSE(roof.Add("瓦ぶき,640,640,640,0,令84条,2"));
    EXPECT_FALSE(roof.Add(" 瓦ぶき ,1,1,1,0,,1"));  // same name once trimmed
    EXPECT_EQ(roof.Count(), 1);
    EXPECT_EQ(roof.ListString(1), "瓦ぶき,640,640,640,0,令84条,2");
    roof.SetFinishKind(1, 3);  // only 1 and 2 are roof kinds
    EXPECT_EQ(roof.FinishKind(1), 2);
    roof.SetFinishKind(1, 1);
    EXPECT_EQ(roof.FinishKind(1), 1);
}

TEST(FinishLists, FloorRowChecks) {
    VQFlor flor;
    const struct {
        const char* text;
        bool ok;
    } cases[] = {
        {"畳敷,340,340,340,1,,0", true},
        {"畳敷,340,340,340,1,", false},   // six fields
        {",340,340,340,1,,0", false},     // empty name
        {"   ,340,340,340,1,,0", false},  // only spaces
        {"", false},
        {"a,1,1,1,1,,0,extra", false},
    };
    for (const auto& c : cases) EXPECT_EQ(flor.DataCheck(c.text), c.ok) << c.text;

    flor.Add("  板張  ,150,150.5,151.5,1,根太含む,0");
    ASSERT_EQ(flor.Count(), 1);
    EXPECT_EQ(flor.Name(1), "板張");
    EXPECT_EQ(flor.IsFinish("板張"), 1);
    // 150.5 lies halfway and goes to the even 150, and 151.5 goes to 152. Rounding halves up would
    // give 151 here.
    EXPECT_EQ(flor.FrameLoad(1), 150);  // halves to even
    EXPECT_EQ(flor.JisinLoad(1), 152);
    // Names are compared after trimming, so different loads do not make this a new row.
    flor.Add(" 板張,1,1,1,1,,0");
    EXPECT_EQ(flor.Count(), 1);
    // A load beyond 16 bits refuses the row; a field with no number is 0.
    flor.Add("床,40000,abc,1e3,2,,0");
    EXPECT_EQ(flor.Count(), 1);
    // Differs from the refused row only in its first load, so it was 40000 that refused it and not
    // "abc". "1e3" is read in exponent form as 1000.
    flor.Add("床,0,abc,1e3,2,,0");
    ASSERT_EQ(flor.Count(), 2);
    EXPECT_EQ(flor.SlabLoad(2), 0);
    EXPECT_EQ(flor.FrameLoad(2), 0);
    EXPECT_EQ(flor.JisinLoad(2), 1000);
}

TEST(FinishLists, WallsAndCeilingsHaveFewerFields) {
    VQWall wall;
    wall.SetClsKeyName("WLOAD");
    wall.Add("ｻｲﾃﾞｨﾝｸﾞ,200,200,下地含む,0");
    EXPECT_EQ(wall.ListString(1), "ｻｲﾃﾞｨﾝｸﾞ,200,200,下地含む,0");
    std::string out;
    wall.Save(out);
    EXPECT_EQ(out, "WLOAD =ｻｲﾃﾞｨﾝｸﾞ,200,200,下地含む,0\r\n");
    VQInWall in;
    in.Add("繊維板張,100,100,,0");
    EXPECT_EQ(in.IsFinish("  繊維板張 "), 1);
    VQCeiling ceiling;
    ceiling.Add("さお縁,令84条,0");
    EXPECT_EQ(ceiling.ListString(1), "さお縁,令84条,0");
    // A ceiling row has three fields, so a load after the name, as in a wall row, fails the check.
    EXPECT_FALSE(ceiling.DataCheck("さお縁,100,令84条,0"));
}

TEST(FinishLists, DamyIndexRules) {
    VQRoof roof;  // rule A
    roof.Add("a,0,100,100,0,,1");
    roof.Add("b,0,0,100,0,,1");
    EXPECT_EQ(roof.DamyIndex(0), 0);
    EXPECT_EQ(roof.DamyIndex(1), 1);
    EXPECT_EQ(roof.DamyIndex(2), -2);
    EXPECT_EQ(roof.DamyIndex(5), -2);  // beyond: minus the last row
    EXPECT_EQ(roof.NoDamyCount(), 2);

    VQFlor flor;  // rule B: the floor load counts in types 2 and 4 only
    flor.Add("f,0,100,100,1,,0");
    // Row 1 is zero in its first load only. Types 2 and 4 count that load and give -1, while types
    // 1 and 3 pass over it and give 1. An index beyond the list follows the type too: -1 or 0.
    for (int16_t type : {2, 4}) {
        CurrentAppType = type;
        EXPECT_EQ(flor.DamyIndex(1), -1);
        EXPECT_EQ(flor.DamyIndex(3), -1);
    }
    for (int16_t type : {1, 3}) {
        CurrentAppType = type;
        EXPECT_EQ(flor.DamyIndex(1), 1);
        EXPECT_EQ(flor.DamyIndex(3), 0);
    }
    AppTypeStateReset();
    EXPECT_EQ(flor.DamyIndex(0), 0);

    VQBalc balc;  // rule C
    balc.Add("b1,100,100,100,1,,0");
    balc.Add("b2,100,0,100,1,,0");
    EXPECT_EQ(balc.DamyIndex(1), 1);
    EXPECT_EQ(balc.DamyIndex(2), -2);
    EXPECT_EQ(balc.DamyIndex(3), -3);  // one beyond: that number negated
    EXPECT_EQ(balc.DamyIndex(-1), 0);
}

TEST(FinishLists, BalconyRowBeyondTheListIsReported) {
    test::ScriptedPlatform platform;
    VQBalc balc;
    balc.Add("b1,100,100,100,8,,0");
    EXPECT_EQ(balc.LiveLoad(1), 8);
    EXPECT_EQ(balc.JisinLoad(4), 0);
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].text,
              "ﾊﾞﾙｺﾆｰ仕上げ荷重番号： 4 は、登録されていません。");
    // Deleting a balcony row removes it at once.
    balc.Add("b2,1,1,1,0,,0");
    EXPECT_TRUE(balc.Delete(1));
    EXPECT_EQ(balc.Count(), 1);
    EXPECT_EQ(balc.Name(1), "b2");
}

TEST(FinishLists, DeletedNeighboursLeaveOnSave) {
    VQFlor flor;
    flor.DataReSet({"a,1,1,1,0,,0", "b,2,2,2,0,,0", "c,3,3,3,0,,0", "d,4,4,4,0,,0"});
    EXPECT_TRUE(flor.Delete(2));
    EXPECT_TRUE(flor.Delete(3));
    EXPECT_FALSE(flor.Delete(9));
    // Deleting a floor row only blanks it, so later rows keep their numbers until Save.
    EXPECT_EQ(flor.Count(), 4);
    EXPECT_EQ(flor.ListString(2), "");
    std::string out;
    flor.Save(out);
    // Save drops both blanked rows although they are adjacent; a loop that steps on after erasing
    // would skip the second. The key stands before the first row only, and "d" moves up to row 2.
    EXPECT_EQ(out, "FLOR =a,1,1,1,0,,0\r\n =d,4,4,4,0,,0\r\n");
    EXPECT_EQ(flor.Count(), 2);
    EXPECT_EQ(flor.Name(2), "d");
    VQFlor empty;
    std::string none;
    empty.Save(none);
    EXPECT_EQ(none, "");
}

TEST(FinishLists, LiveLoads) {
    VQLL ll;
    EXPECT_EQ(ll.LLAdd("居室,1800,1300,600"), RowAddResult::kAdded);
    EXPECT_EQ(ll.LLAdd("居室,1800,1300,600"), RowAddResult::kAdded);  // names may repeat
    EXPECT_EQ(ll.LLAdd("居室,1800,1300"), RowAddResult::kRefused);
    // Too few fields is a refusal, while a load beyond 16 bits is an error. Neither adds a row, so
    // the count stays 2.
    EXPECT_EQ(ll.LLAdd("倉庫,40000,1,1"), RowAddResult::kError);
    EXPECT_EQ(ll.LLCount(), 2);
    EXPECT_EQ(ll.LLList(2), "居室,1800,1300,600");
    ll.LLDel(1);
    std::string out;
    ll.Save(out);
    EXPECT_EQ(out, "LL =居室,1800,1300,600\r\n");
    EXPECT_EQ(ll.Modify(), -1);
}

}  // namespace
}  // namespace zel
