// The checks of the building model before the projected areas are drawn
// from it, and the roof height offered from the ridges.
#include <gtest/gtest.h>

#include "horizontal/wind_input_check.h"
#include "project/vqgene.h"
#include "walls/vqrei46.h"
#include "wind_fixture.h"

namespace zel {
namespace {

using test::Put;
using test::Rec;

// Two storeys 4.55 by 3.64 m; the seismic floors of both and their four
// outer walls, a flat roof unless a test pitches it.
class WindInputCheckTest : public test::WindModelTest {
protected:
    void SetUp() override {
        WindModelTest::SetUp();
        gene.Yanekoubai(0);
        WindDocumentHook = [this] {
            WindDocObjects d;
            d.gene = &gene;
            d.rei46 = &rei;
            return d;
        };
        for (int s = 1; s <= 2; ++s) {
            Put(kind::kEyuka, s, {Rec(1.82f, 1.82f, 6.37f, 5.46f)});
            Put(kind::kWall, s,
                {Rec(1.82f, 1.82f, 6.37f, 1.82f), Rec(6.37f, 1.82f, 6.37f, 5.46f),
                 Rec(1.82f, 5.46f, 6.37f, 5.46f), Rec(1.82f, 1.82f, 1.82f, 5.46f)});
        }
        Put(kind::kEyane, 3, {Rec(1.82f, 1.82f, 6.37f, 5.46f)});
    }
    static std::string Check(int16_t& flag) {
        flag = 0;
        return WindInputCheck(flag);
    }
    VQGene gene;
    VQRei46 rei;
};

TEST_F(WindInputCheckTest, ClosedStoreysGiveNothing) {
    int16_t flag = 9;
    EXPECT_EQ(Check(flag), "");
    EXPECT_EQ(flag, 0);
}

TEST_F(WindInputCheckTest, AMissingWallOpensTheOutline) {
    // Storey 2 loses its wall along Y at x = 1.82: three walls are reported
    // too, although they stand.
    MemberSet(kind::kWall, 2, 4, MemberRec{});
    int16_t flag = 0;
    const std::string text = Check(flag);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(text,
              "2階の壁ﾃﾞｰﾀが設定されていますでしょうか\r\n"
              "2F 外壁が閉じていない可能性があります  外周=16.38  外壁=12.74\r\n"
              "検索された壁\r\n"
              "2F No.1  4.55\r\n"
              "2F No.2  3.64\r\n"
              "2F No.3  4.55\r\n"
              "\r\n");
}

TEST_F(WindInputCheckTest, PitchedRoofAsksForRidges) {
    gene.Yanekoubai(4);
    int16_t flag = 0;
    const std::string text = Check(flag);
    EXPECT_NE(text.find("棟ﾃﾞｰﾀが設定されていますでしょうか\r\n"), std::string::npos) << text;
    // The flat roof asks nothing of ridges.
    gene.Yanekoubai(0);
    EXPECT_EQ(Check(flag), "");
}

TEST_F(WindInputCheckTest, EasyModeWithoutTheFigureChecksNothing) {
    EasyMode = 1;
    MemberSet(kind::kWall, 1, 1, MemberRec{});
    int16_t flag = 0;
    EXPECT_EQ(WindInputCheck(flag), "");
    EXPECT_EQ(flag, 0);
    // Asked to check all the same, the missing wall is found.
    flag = 1;
    EXPECT_NE(WindInputCheck(flag), "");
}

// The caller's zone state survives the checks, which walk every zone.
TEST_F(WindInputCheckTest, ZoneStateIsKept) {
    gModel.ZoningSetting = 1;
    Put(kind::kZoning, 1, {Rec(1.82f, 1.82f, 4.0f, 5.46f)});
    gModel.ZoneCalcOn = 1;
    gModel.CurrentZone = 1;
    gModel.TopStorey = 1;
    int16_t flag = 0;
    WindInputCheck(flag);
    EXPECT_EQ(gModel.ZoneCalcOn, 1);
    EXPECT_EQ(gModel.CurrentZone, 1);
    EXPECT_EQ(gModel.TopStorey, 1);
}

TEST_F(WindInputCheckTest, RoofHeightFromTheRidges) {
    // Ridges reaching 7.2 m, one with an offset of -0.1: 7.3 against 7.0.
    gene.YaneHeight(7.0f);
    Put(kind::kMune, 3, {Rec(2, 3, 6, 3, 7.2f, 7.2f, -0.1f), Rec(2, 2, 2, 3, 6.0f, 7.2f, 0)});
    platform.messages->QueueAnswer(kResNo);
    RoofHeightCheck();
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    const auto& box = platform.messages->asked()[0];
    EXPECT_EQ(box.title, "屋根高さ確認");
    EXPECT_EQ(box.text,
              "一般事項設定の屋根高さ　: 7.000\r\n棟ﾃﾞｰﾀの屋根高さ　: 7.300  と異なります。\r\n"
              "変更しますか");
    EXPECT_FLOAT_EQ(gene.YaneHeight(), 7.0f);
    platform.messages->QueueAnswer(kResYes);
    RoofHeightCheck();
    EXPECT_FLOAT_EQ(gene.YaneHeight(), 7.3f);
    // Nothing is asked under zone calculation or in the easy mode.
    gene.YaneHeight(7.0f);
    const size_t asked = platform.messages->asked().size();
    gModel.ZoneCalcOn = 1;
    RoofHeightCheck();
    gModel.ZoneCalcOn = 0;
    EasyMode = 1;
    RoofHeightCheck();
    EXPECT_EQ(platform.messages->asked().size(), asked);
}

}  // namespace
}  // namespace zel
