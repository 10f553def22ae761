// The checks of the building model before the projected areas are drawn
// from it, and the roof height offered from the ridges.
#include <gtest/gtest.h>

#include <vector>

#include "editor/mune_make.h"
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
    // The roof lines of the ridge-line dialog over the storey-2 rectangle,
    // eaves level 0 and thickness 0.15, pitches in 寸 of the sides left,
    // lower, right, upper, stored as roof-level members 1, 2, ...
    static void RoofLines(const SidePitches& pitches) {
        std::vector<MemberRec> lines;
        ASSERT_GT(MuneAutoMake(Rec(1.82f, 1.82f, 6.37f, 1.82f), Rec(1.82f, 1.82f, 1.82f, 5.46f),
                               pitches, 0, lines, true, 0.15f),
                  0);
        int32_t no = 1;
        for (const MemberRec& m : lines) MemberSet(kind::kMune, 3, no++, m);
    }
    static void Plane(int32_t no, int16_t direction, std::initializer_list<float> ridges) {
        PolyRec f;
        int k = 0;
        for (float r : ridges) f.x[static_cast<size_t>(k++)] = r;
        f.p1 = static_cast<float>(k);
        f.i3 = direction;
        PolyMemberSet(kind::kYanemem, 3, no, f);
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
              "  (外壁は 壁 ボタンで外周に入力します。耐 の耐力壁とは別です)\r\n"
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

// A gable roof drawn with the ridge-line dialog (ridge along X at y = 3.64,
// 0.728 m high) gets a gable end over each wall along Y; each one lacking
// its gable wall stops the projected areas, saying which of the three
// pieces (auxiliary wall, temporary line, roof plane) that end lacks and
// asking only for what is missing.
TEST_F(WindInputCheckTest, GableEndsWithoutGableWallsAreFound) {
    gene.Yanekoubai(4);
    RoofLines({0, 4, 0, 4});
    // Eaves 1 and 4, verges 2, 3 (east) and 5, 6 (west), ridge 7.
    ASSERT_EQ(MemberCount(kind::kMune, 3), 7);
    const std::string west = "2F X方向 X=1.820 の妻側に妻壁がありません\r\n";
    const std::string east = "2F X方向 X=6.370 の妻側に妻壁がありません\r\n";
    const std::string none = "  (補助壁・仮線・屋根面がありません)\r\n";
    const std::string head = "  妻側の三角形が見付面積に入りません。R階に ";
    const std::string wall = "補助壁(妻壁: 下端 0、上端 屋根の高さ)";
    const std::string plane =
        "妻壁の上の屋根面(屋根面方向 東西の妻は南片流・北片流、南北の妻は東片流・西片流。"
        "屋根面 ボタンで面を囲む線を Shift を押しながら順にクリックし、最初の線をもう一度"
        "クリック)";
    const std::string tail = "を入力してください。\r\n";
    const std::string how =
        head + wall + "、それに沿う仮線(面ｺｰﾄﾞ 1:東 2:西 3:南 4:北)、" + plane + tail;
    EXPECT_EQ(GableWallCheck(), east + none + west + none + how);
    // Reported by the input check; the dialog's commands refuse.
    int16_t flag = 0;
    std::string text = Check(flag);
    EXPECT_EQ(flag, 0);
    EXPECT_NE(text.find(east + none + west + none + how), std::string::npos) << text;

    // The east gable: its two halves, on a temporary line of code 1.
    Put(kind::kTumakabe, 3,
        {Rec(6.37f, 1.82f, 6.37f, 3.64f, 0, 0, 0.728f, 0, 0),
         Rec(6.37f, 3.64f, 6.37f, 5.46f, 0, 0.728f, 0, 0, 0)});
    Put(kind::kTempLine, 3, {Rec(6.37f, 1.82f, 6.37f, 5.46f, 1)});
    // Without the roof planes the walls are not counted: the east end lacks
    // only its planes.
    EXPECT_EQ(GableWallCheck(),
              east + "  (補助壁・仮線はあります。屋根面がありません)\r\n" + west + none + how);
    // The two roof planes (south 3, north 4): the west end still lacks its
    // wall and line, and only those are asked for.
    Plane(1, 3, {1, 2, 7, 6});
    Plane(2, 4, {3, 4, 5, 7});
    const std::string wallAndLine =
        head + wall + "、それに沿う仮線(面ｺｰﾄﾞ 1:東 2:西 3:南 4:北)" + tail;
    EXPECT_EQ(GableWallCheck(),
              west + "  (屋根面はあります。補助壁・仮線がありません)\r\n" + wallAndLine);
    // Half a gable is not enough, though its line and plane are there.
    Put(kind::kTumakabe, 3,
        {Rec(6.37f, 1.82f, 6.37f, 3.64f, 0, 0, 0.728f, 0, 0),
         Rec(6.37f, 3.64f, 6.37f, 5.46f, 0, 0.728f, 0, 0, 0),
         Rec(1.82f, 1.82f, 1.82f, 3.64f, 0, 0, 0.728f, 0, 0)});
    Put(kind::kTempLine, 3,
        {Rec(6.37f, 1.82f, 6.37f, 5.46f, 1), Rec(1.82f, 1.82f, 1.82f, 5.46f, 2)});
    EXPECT_EQ(GableWallCheck(),
              west + "  (仮線・屋根面はあります。補助壁がありません)\r\n" + head + wall + tail);
    // The whole west gable without its line: only the line is asked for.
    MemberSet(kind::kTumakabe, 3, 4, Rec(1.82f, 3.64f, 1.82f, 5.46f, 0, 0.728f, 0, 0, 0));
    MemberSet(kind::kTempLine, 3, 2, MemberRec{});
    EXPECT_EQ(GableWallCheck(), west + "  (補助壁・屋根面はあります。仮線がありません)\r\n" + head +
                                    "補助壁に沿う仮線(面ｺｰﾄﾞ 1:東 2:西 3:南 4:北)" + tail);
    MemberSet(kind::kTempLine, 3, 2, Rec(1.82f, 1.82f, 1.82f, 5.46f, 2));
    EXPECT_EQ(GableWallCheck(), "");
    text = Check(flag);
    EXPECT_EQ(text.find("妻壁"), std::string::npos) << text;
}

TEST_F(WindInputCheckTest, HipRoofsAndFlatRoofsHaveNoGableEnd) {
    gene.Yanekoubai(4);
    RoofLines({4, 4, 4, 4});
    EXPECT_EQ(GableWallCheck(), "");
    // A gable roof under a flat pitch setting is not asked about.
    for (int32_t no = 1; no <= 16; ++no) MemberSet(kind::kMune, 3, no, MemberRec{});
    RoofLines({0, 4, 0, 4});
    gene.Yanekoubai(0);
    EXPECT_EQ(GableWallCheck(), "");
}

// A mono-pitch roof over the top storey entered as its four roof lines and
// no roof plane: the hint names the roof level, and no gable end is asked
// for as well.
TEST_F(WindInputCheckTest, MonoPitchHintCoversTheRoofOfTheTopStorey) {
    gene.Yanekoubai(4);
    RoofLines({0, 4, 0, 0});
    ASSERT_EQ(MemberCount(kind::kMune, 3), 4);
    int16_t flag = 0;
    const std::string text = Check(flag);
    EXPECT_NE(text.find("3Fの屋根は片流れではないですか？(要屋根面データ確認)\r\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("妻壁"), std::string::npos) << text;
    // Its roof plane entered (falling south, ridges 1 to 4): no hint.
    Plane(1, 3, {1, 2, 3, 4});
    EXPECT_EQ(Check(flag).find("片流れ"), std::string::npos);
    EXPECT_EQ(GableWallCheck(), "");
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
