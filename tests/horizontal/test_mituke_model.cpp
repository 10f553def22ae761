// The projected-area model: level array, build order and messages, the
// array services, the elevation pieces of walls, handrails, ridges and
// auxiliary walls, and the clipping and covering steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>

#include "document/vqdezedado.h"
#include "horizontal/mituke_cover.h"
#include "horizontal/mituke_pieces.h"
#include "walls/vqrei46.h"
#include "wind_fixture.h"

namespace zel {
namespace {

using test::ModelOf;
using test::Piece;
using test::Put;
using test::Rec;

class MitukeModelTest : public test::WindModelTest {
protected:
    // A storey-1 box 9.1 x 7.28 m from (1, 1): seismic floor and four walls
    // 2.9 m high, stored south, east, north, west.
    void Box() {
        Put(17, 1, {Rec(1, 1, 10.1f, 8.28f)});
        Put(6, 1,
            {Rec(1, 1, 10.1f, 1, 1, 2.9f, 2.9f), Rec(10.1f, 1, 10.1f, 8.28f, 1, 2.9f, 2.9f),
             Rec(1, 8.28f, 10.1f, 8.28f, 1, 2.9f, 2.9f), Rec(1, 1, 1, 8.28f, 1, 2.9f, 2.9f)});
    }
    // Walls of a storey as (x1, y1, x2, y2) in model order.
    static std::vector<std::tuple<float, float, float, float>> Walls(int storey) {
        std::vector<std::tuple<float, float, float, float>> out;
        EachUsedMember(6, storey, [&](int32_t, const MemberRec& w) {
            out.emplace_back(w.x1, w.y1, w.x2, w.y2);
        });
        return out;
    }
    // The collected message lines, without the blank ones and the mend
    // lines.
    static std::vector<std::string> Lines() {
        std::vector<std::string> out;
        std::string text = Messages();
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find("\r\n", start);
            if (end == std::string::npos) end = text.size();
            // A finding's mend lines below it are indented.
            if (end > start && text[start] != ' ') out.push_back(text.substr(start, end - start));
            start = end + 2;
        }
        return out;
    }
    std::vector<std::string> BoxesWith(const std::string& part) const {
        std::vector<std::string> out;
        for (const std::string& b : Boxes())
            if (b.find(part) != std::string::npos) out.push_back(b);
        return out;
    }
};

TEST_F(MitukeModelTest, LevelArrayAddsTheStoreyHeightsToTheDrawingBase) {
    gModel.AxisOrigin = {1.82f, 0.91f};
    const auto level = KaiLevelMake();
    // 3 + 0.5 = 3.5; + 2.9 = 6.4; + 2.8 = 9.2; + roof 1.5 = 10.7.
    EXPECT_FLOAT_EQ(level[0], 3.5f);
    EXPECT_FLOAT_EQ(level[1], 6.4f);
    EXPECT_FLOAT_EQ(level[2], 9.2f);
    EXPECT_FLOAT_EQ(level[3], 10.7f);
    EXPECT_EQ(gMituke.MitukeLevel, level);
    EXPECT_FLOAT_EQ(gMituke.MitukeOrigin[0], 1.82f);
    EXPECT_FLOAT_EQ(gMituke.MitukeOrigin[1], 0.91f);
}

TEST_F(MitukeModelTest, WallsOnlyGiveWallPiecesInModelOrderWithTheFreeRecordsLast) {
    OneStorey();
    Box();
    MitukeModelMake();
    const auto used = Used();
    ASSERT_EQ(used.size(), 4u);
    for (const WindMitukeRec& r : used) EXPECT_EQ(r.Kind, 6);
    EXPECT_EQ(gMituke.MitukeUsedCount, 4);
    EXPECT_EQ(gMituke.MitukeMadeFlag, 1);
    // Sized three times the walls and handrails; every record after the
    // last one in use is free.
    EXPECT_EQ(gMituke.MitukeCount, 12);
    for (int32_t i = 5; i <= gMituke.Upper(); ++i) EXPECT_EQ(gMituke.At(i).Kind, kMitukeFree);
    // Houkou 1 first, then by U(1) and V(1) descending: north, south, west
    // (V = 100 - 1), east (V = 100 - 10.1).
    EXPECT_EQ(used[0].Houkou, 1);
    EXPECT_FLOAT_EQ(used[0].V[1], 8.28f);
    EXPECT_FLOAT_EQ(used[1].V[1], 1.0f);
    EXPECT_EQ(used[2].Houkou, 2);
    EXPECT_FLOAT_EQ(used[2].V[1], 99.0f);
    EXPECT_FLOAT_EQ(used[3].V[1], 89.9f);
    // The north wall: from x 1 to 10.1, bottom on the floor of storey 1
    // (3.5), top 3.5 + 2.9 = 6.4 at both ends, vertex 5 = vertex 1.
    const WindMitukeRec& north = used[0];
    EXPECT_FLOAT_EQ(north.U[1], 1.0f);
    EXPECT_FLOAT_EQ(north.U[2], 10.1f);
    EXPECT_FLOAT_EQ(north.Z[1], 3.5f);
    EXPECT_FLOAT_EQ(north.Z[2], 3.5f);
    EXPECT_FLOAT_EQ(north.Z[3], 6.4f);
    EXPECT_FLOAT_EQ(north.Z[4], 6.4f);
    EXPECT_FLOAT_EQ(north.U[5], north.U[1]);
    EXPECT_FLOAT_EQ(north.U[6], 3.0f);  // wall No.3
    // Wall extent of storey 1.
    EXPECT_FLOAT_EQ(gMituke.WallMinPos[1][1], 1.0f);
    EXPECT_FLOAT_EQ(gMituke.WallMaxPos[1][1], 10.1f);
    EXPECT_FLOAT_EQ(gMituke.WallMinPos[1][2], 1.0f);
    EXPECT_FLOAT_EQ(gMituke.WallMaxPos[1][2], 8.28f);
    EXPECT_TRUE(UsedOf(11).empty());
    EXPECT_EQ(Messages(), "");
}

TEST_F(MitukeModelTest, DiagonalWallGivesOnePiecePerElevation) {
    OneStorey();
    Box();
    MemberSet(6, 1, 5, Rec(2, 2, 5, 6, 1, 2.9f, 2.9f));
    MitukeModelMake();
    std::vector<WindMitukeRec> diagonal;
    for (const WindMitukeRec& r : UsedOf(6))
        if (r.U[1] == 2.0f && r.Houkou == 1) diagonal.push_back(r);
    for (const WindMitukeRec& r : UsedOf(6))
        if (r.U[1] == 2.0f && r.Houkou == 2) diagonal.push_back(r);
    ASSERT_EQ(diagonal.size(), 2u);
    EXPECT_FLOAT_EQ(diagonal[0].U[6], diagonal[1].U[6]);
    EXPECT_FLOAT_EQ(diagonal[0].U[2], 5.0f);   // x from 2 to 5
    EXPECT_FLOAT_EQ(diagonal[1].U[2], 6.0f);   // y from 2 to 6
    EXPECT_FLOAT_EQ(diagonal[1].V[1], 98.0f);  // 100 - 2
}

TEST_F(MitukeModelTest, EasyModeWithAreasFromTheFormulasLeavesTheModelAlone) {
    VQRei46 rei46;
    WindDocumentHook = [&] {
        WindDocObjects o;
        o.rei46 = &rei46;
        return o;
    };
    OneStorey();
    Box();
    ModelOf({Piece(6, 1, 1, 0, 0, 5, 0, 3, 6, 6, 1)});
    EasyMode = 1;
    rei46.MitukeCalcFlag(1);
    MitukeModelMake();
    ASSERT_EQ(gMituke.Upper(), 1);
    EXPECT_FLOAT_EQ(gMituke.At(1).U[2], 5.0f);
    // With the elevation flag on, the model is built.
    rei46.MitukeZuFlag(1);
    MitukeModelMake();
    EXPECT_EQ(UsedOf(6).size(), 4u);
}

TEST_F(MitukeModelTest, NoWallPieceReportsAndSkipsTheRest) {
    OneStorey();
    Put(17, 1, {Rec(1, 1, 10.1f, 8.28f)});
    Put(11, 2, {Rec(1, 4.64f, 10.1f, 4.64f, 1.5f, 1.5f)});
    MitukeModelMake();
    EXPECT_TRUE(Used().empty());  // the ridge made no piece either
    EXPECT_EQ(Lines(), (std::vector<std::string>{"●壁データがない"}));

    // Under zone calculation, with the walls in another zone.
    ErrCollectorResetForTest();
    ErrJobStart();
    Box();
    for (int kindCode : {6, 17})
        for (int32_t i = 1; i <= (kindCode == 6 ? 4 : 1); ++i) {
            MemberRec m;
            MemberGet(kindCode, 1, i, m);
            m.zone = kindCode == 6 ? 4 : 6;  // the floor is shared with zone 1
            MemberSet(kindCode, 1, i, m);
        }
    gModel.ZoneCalcOn = 1;
    gModel.CurrentZone = 1;
    MitukeModelMake();
    EXPECT_TRUE(Used().empty());
    EXPECT_EQ(Lines(), (std::vector<std::string>{"●ゾーンNo.2の壁データがない"}));
}

TEST_F(MitukeModelTest, StoreyWithoutWallsOrOutlineIsReported) {
    VQRei46 rei46;
    WindDocumentHook = [&] {
        WindDocObjects o;
        o.rei46 = &rei46;
        return o;
    };
    Box();  // storey 2 has no walls
    MitukeModelMake();
    EXPECT_EQ(Messages(), "");  // only while the elevation is drawn
    rei46.MitukeZuFlag(1);
    MitukeModelMake();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"●2F の壁ﾃﾞｰﾀがありません。"}));
    EXPECT_TRUE(Messages().starts_with(
        "●2F の壁ﾃﾞｰﾀがありません。\r\n  (その階に切り替え、壁 ボタンで外壁を外周に"))
        << Messages();
    EXPECT_EQ(UsedOf(6).size(), 4u);  // storey 1 goes on

    ErrCollectorResetForTest();
    ErrJobStart();
    Put(6, 2, {Rec(1, 1, 10.1f, 1, 1, 2.8f, 2.8f)});  // no seismic floor on level 2
    MitukeModelMake();
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{"●2F の地震床まわりの外周線が作成できませんでした。"}));
}

TEST_F(MitukeModelTest, WallRunningPastAnOutlineCornerIsSplitThereForGood) {
    OneStorey();
    // The plan of the case (0, 0)-(9.1, 0) with its corner at (5.46, 0),
    // moved by (1, 1) as plans lie off the origin. L-shaped floor.
    Put(17, 1, {Rec(1, 1, 6.46f, 8.28f), Rec(6.46f, 4, 10.1f, 8.28f)});
    Put(6, 1, {Rec(1, 1, 10.1f, 1, 1, 2.9f, 3.9f)});
    MitukeModelMake();
    ASSERT_EQ(Walls(1).size(), 2u);
    MemberRec a, b;
    ASSERT_TRUE(MemberGet(6, 1, 1, a));
    ASSERT_TRUE(MemberGet(6, 1, 2, b));
    if (a.x1 > b.x1) std::swap(a, b);
    EXPECT_FLOAT_EQ(a.x2, 6.46f);
    EXPECT_FLOAT_EQ(b.x1, 6.46f);
    EXPECT_FLOAT_EQ(b.x2, 10.1f);
    // 2.9 + (3.9 - 2.9) x 5.46 / 9.1 = 3.5 at the corner.
    EXPECT_NEAR(a.p3, 3.5f, 1e-5);
    EXPECT_NEAR(b.p2, 3.5f, 1e-5);
    EXPECT_FLOAT_EQ(a.p2, 2.9f);
    EXPECT_FLOAT_EQ(b.p3, 3.9f);
    // The part beyond the corner stands outside the floor: it faces both
    // ways, twice; the part along the outline is windward.
    int outside = 0;
    for (const WindMitukeRec& r : UsedOf(6)) {
        if (r.U[1] == 6.46f) {
            ++outside;
            EXPECT_EQ(r.FaceFlag, 3);
        } else {
            EXPECT_EQ(r.FaceFlag, 1);
        }
    }
    EXPECT_EQ(outside, 2);
    // Built again: nothing more to split.
    MitukeModelMake();
    EXPECT_EQ(Walls(1).size(), 2u);
}

TEST_F(MitukeModelTest, WallBetweenTwoOutlineCornersIsNeverSplit) {
    OneStorey();
    // A notch in the south side: corners at (4, 1) and (7, 1) on the wall.
    Put(17, 1, {Rec(1, 1, 4, 8), Rec(4, 3, 7, 8), Rec(7, 1, 10.1f, 8)});
    Put(6, 1, {Rec(1, 1, 10.1f, 1, 1, 2.9f, 2.9f)});
    MitukeModelMake();
    EXPECT_EQ(Walls(1).size(), 1u);
}

TEST_F(MitukeModelTest, WallDrawnNorthToSouthStartsItsPieceAtTheSouthEnd) {
    OneStorey();
    Put(17, 1, {Rec(1, 1, 10.1f, 8.28f)});
    Put(6, 1, {Rec(1, 8.28f, 1, 1, 1, 2.0f, 2.9f)});
    MitukeModelMake();
    const auto walls = UsedOf(6);
    ASSERT_EQ(walls.size(), 1u);
    EXPECT_EQ(walls[0].Houkou, 2);
    EXPECT_FLOAT_EQ(walls[0].U[1], 1.0f);
    EXPECT_FLOAT_EQ(walls[0].U[2], 8.28f);
    // The top of the southern end (the wall's end 2, 2.9 m) is vertex 4.
    EXPECT_FLOAT_EQ(walls[0].Z[4], 6.4f);
    EXPECT_FLOAT_EQ(walls[0].Z[3], 5.5f);
}

TEST_F(MitukeModelTest, LevelRidgeAlongXGivesOnePieceARisingOneTwo) {
    OneStorey();
    Box();
    Put(11, 2, {Rec(1, 4.64f, 10.1f, 4.64f, 1.5f, 1.5f, -0.2f)});
    MitukeModelMake();
    auto ridges = UsedOf(11);
    ASSERT_EQ(ridges.size(), 1u);
    EXPECT_EQ(ridges[0].Houkou, 1);
    EXPECT_EQ(ridges[0].Kai, 2);
    EXPECT_FLOAT_EQ(ridges[0].Z[1], 7.9f);  // 6.4 + 1.5
    EXPECT_FLOAT_EQ(ridges[0].Z[5], -0.2f);
    EXPECT_FLOAT_EQ(ridges[0].Z[6], 7.9f);
    EXPECT_EQ(ridges[0].FaceFlag, 1);  // running right, level

    MemberSet(11, 2, 1, Rec(1, 4.64f, 10.1f, 4.64f, 0.5f, 1.5f));
    MitukeModelMake();
    ridges = UsedOf(11);
    ASSERT_EQ(ridges.size(), 2u);
    EXPECT_EQ(ridges[0].Houkou, 1);
    EXPECT_EQ(ridges[1].Houkou, 2);
    EXPECT_FLOAT_EQ(ridges[1].U[1], 4.64f);  // seen end-on
    EXPECT_FLOAT_EQ(ridges[1].U[2], 4.64f);
    EXPECT_FLOAT_EQ(ridges[1].Z[6], 7.9f);
    // Rising to the right: leeward in the profile, windward in Houkou 1.
    EXPECT_EQ(ridges[0].FaceFlag, 1);
    EXPECT_EQ(ridges[1].FaceFlag, 2);
}

TEST_F(MitukeModelTest, OldRidgeLevelIsNoticedOncePerBuildThatRaisesIt) {
    const std::string notice =
        "棟のレベルが旧バージョンの設定になっている。　　通常レベルに変更ください。";
    OneStorey();
    Box();
    Put(11, 2, {Rec(1, 4.64f, 10.1f, 4.64f, -10, 1.5f), Rec(1, 1, 1, 8.28f, 1.5f, -12)});
    MitukeModelMake();
    EXPECT_EQ(BoxesWith(notice).size(), 1u);
    EXPECT_TRUE(gMituke.MitukeNotice.empty());
    MemberSet(11, 2, 1, Rec(1, 4.64f, 10.1f, 4.64f, 1.5f, 1.5f));
    MemberSet(11, 2, 2, Rec(1, 1, 1, 8.28f, 1.5f, 1.5f));
    MitukeModelMake();
    EXPECT_EQ(BoxesWith(notice).size(), 1u);
    MemberSet(11, 2, 1, Rec(1, 4.64f, 10.1f, 4.64f, -10, 1.5f));
    MitukeModelMake();
    EXPECT_EQ(BoxesWith(notice).size(), 2u);
}

TEST_F(MitukeModelTest, AuxiliaryWallNeedsATemporaryLineAlongIt) {
    OneStorey();
    Box();
    Put(8, 2, {Rec(1, 1, 10.1f, 1, 0, 1.0f, 1.2f, 0, 0)});
    MitukeModelMake();
    EXPECT_TRUE(UsedOf(8).empty());
    EXPECT_EQ(gMituke.TumaKabeCount, 0);

    Put(28, 2, {Rec(1, 1, 10.1f, 1, 3)});
    MitukeModelMake();
    const auto aux = UsedOf(8);
    ASSERT_EQ(aux.size(), 1u);
    EXPECT_EQ(gMituke.TumaKabeCount, 1);
    EXPECT_EQ(aux[0].Houkou, 1);
    EXPECT_EQ(aux[0].Kai, 2);
    EXPECT_EQ(aux[0].FaceFlag, 1);       // code 3 - 2
    EXPECT_FLOAT_EQ(aux[0].Z[1], 6.4f);  // on the floor of level 2
    EXPECT_FLOAT_EQ(aux[0].Z[4], 7.4f);
    EXPECT_FLOAT_EQ(aux[0].Z[3], 7.6f);
    EXPECT_FLOAT_EQ(aux[0].U[5], 0.0f);  // no vertex 5

    // A line along another wall adds nothing.
    MemberSet(28, 2, 1, Rec(1, 8.28f, 10.1f, 8.28f, 3));
    MitukeModelMake();
    EXPECT_TRUE(UsedOf(8).empty());
}

TEST_F(MitukeModelTest, RoofLinePastTheWallBelowIsSplitAtTheWallEnd) {
    OneStorey();
    Box();
    // Eaves line in front of the south wall, running 1.9 m past its end.
    Put(11, 2, {Rec(1, 0.5f, 12, 0.5f, 0.3f, 0.3f)});
    MitukeModelMake();
    auto ridges = UsedOf(11);
    ASSERT_EQ(ridges.size(), 2u);
    std::sort(ridges.begin(), ridges.end(),
              [](const auto& a, const auto& b) { return a.U[1] < b.U[1]; });
    EXPECT_FLOAT_EQ(ridges[0].U[1], 1.0f);
    EXPECT_FLOAT_EQ(ridges[0].U[2], 10.1f);
    EXPECT_FLOAT_EQ(ridges[1].U[1], 10.1f);
    EXPECT_FLOAT_EQ(ridges[1].U[2], 12.0f);
    for (const auto& r : ridges) {
        EXPECT_EQ(r.FaceFlag, 1);
        EXPECT_FLOAT_EQ(r.V[1], 0.5f);
        EXPECT_FLOAT_EQ(r.Z[1], 6.7f);
        EXPECT_FLOAT_EQ(r.Z[2], 6.7f);
    }
}

// A ridge piece is cut at the ends of the walls of the storey below it in
// its elevation: a wall of the same span as one before it (a house behind
// the first) cuts nothing more, a wall of another span (1 to 5.55) once
// more at its end, and a wall of the same span on another storey or in the
// other elevation not at all.
TEST_F(MitukeModelTest, RidgeIsCutAtTheEndsOfEveryWallSpanBelowIt) {
    const WindMitukeRec ridge = Piece(11, 2, 1, 0, 0.5f, 12, 0.5f, 0, 6.7f, 6.7f, 1);
    const auto wall = [](int16_t kai, int16_t houkou, float u1, float u2, float v) {
        return Piece(6, kai, houkou, u1, v, u2, v, 0, 2.9f, 2.9f, 1);
    };
    const struct {
        const char* what;
        std::vector<WindMitukeRec> walls;
        std::vector<float> cuts;
    } cases[] = {
        {"one wall", {wall(1, 1, 1, 10.1f, 1)}, {0, 1, 10.1f, 12}},
        {"the same span behind it", {wall(1, 1, 1, 10.1f, 1), wall(1, 1, 1, 10.1f, 10)},
         {0, 1, 10.1f, 12}},
        {"a narrower one behind it", {wall(1, 1, 1, 10.1f, 1), wall(1, 1, 1, 5.55f, 10)},
         {0, 1, 5.55f, 10.1f, 12}},
        {"the narrower one first", {wall(1, 1, 1, 5.55f, 10), wall(1, 1, 1, 10.1f, 1)},
         {0, 1, 5.55f, 10.1f, 12}},
        {"another storey, the other elevation",
         {wall(1, 1, 1, 10.1f, 1), wall(2, 1, 1, 5.55f, 10), wall(1, 2, 1, 5.55f, 10)},
         {0, 1, 10.1f, 12}},
        {"the same span first on another storey, then below it",
         {wall(2, 1, 1, 5.55f, 10), wall(1, 2, 1, 5.55f, 10), wall(1, 1, 1, 5.55f, 1)},
         {0, 1, 5.55f, 12}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<WindMitukeRec> recs = c.walls;
        recs.push_back(ridge);
        ModelOf(recs, 8);
        MuneWallSplit();
        std::vector<float> cuts;
        for (const auto& r : UsedOf(11)) {
            cuts.push_back(std::min(r.U[1], r.U[2]));
            cuts.push_back(std::max(r.U[1], r.U[2]));
        }
        std::sort(cuts.begin(), cuts.end());
        cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
        EXPECT_EQ(cuts, c.cuts);
        EXPECT_EQ(UsedOf(11).size(), c.cuts.size() - 1);
    }
}

TEST_F(MitukeModelTest, SpanClipCasesAndTheirRests) {
    struct Case {
        float u1, z1, u2, z2;
        int16_t code;
        float r1, rz1, r2, rz2, r3, rz3, r4, rz4;
    };
    // Against the span [2, 4].
    const Case cases[] = {
        {0, 0, 10, 5, 4, 0, 0, 2, 1, 4, 2, 10, 5},  // both rests: 0-2 and 4-10
        {4, 1, 6, 1, -1, 4, 1, 6, 1, 0, 0, 0, 0},   // at or beyond the end
        {0, 1, 2, 1, -2, 0, 1, 2, 1, 0, 0, 0, 0},   // at or before the start
        {3, 1, 3, 2, 0, 3, 1, 3, 2, 0, 0, 0, 0},    // no length
        {2, 1, 4, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0},    // within
        {3, 0, 5, 2, 2, 4, 1, 5, 2, 0, 0, 0, 0},    // rest beyond the span
        {1, 0, 3, 2, 3, 1, 0, 2, 1, 0, 0, 0, 0},    // rest before the span
    };
    for (const Case& c : cases) {
        float u1 = c.u1, z1 = c.z1, u2 = c.u2, z2 = c.z2, u3 = 9, z3 = 9, u4 = 9, z4 = 9;
        EXPECT_EQ(SpanClip(2, 4, u1, z1, u2, z2, u3, z3, u4, z4), c.code) << c.u1 << "-" << c.u2;
        EXPECT_FLOAT_EQ(u1, c.r1);
        EXPECT_FLOAT_EQ(z1, c.rz1);
        EXPECT_FLOAT_EQ(u2, c.r2);
        EXPECT_FLOAT_EQ(z2, c.rz2);
        EXPECT_FLOAT_EQ(u3, c.r3);
        EXPECT_FLOAT_EQ(z3, c.rz3);
        EXPECT_FLOAT_EQ(u4, c.r4);
        EXPECT_FLOAT_EQ(z4, c.rz4);
    }
}

TEST_F(MitukeModelTest, SpanClipOfAModelPieceTurnsItAndInterpolatesTheDepth) {
    // A ridge drawn from U 10 to 0, depth from 5 to 0.
    ModelOf({Piece(11, 2, 1, 10, 5, 0, 0, 0, 8, 6, 1)});
    SpanRests r;
    EXPECT_EQ(MitukeSpanClip(1, 2, 4, r), 4);
    EXPECT_FLOAT_EQ(gMituke.At(1).U[1], 0.0f);  // turned
    EXPECT_FLOAT_EQ(gMituke.At(1).Z[1], 6.0f);
    EXPECT_FLOAT_EQ(r.u2, 2.0f);
    EXPECT_FLOAT_EQ(r.z2, 6.4f);
    EXPECT_FLOAT_EQ(r.v2, 1.0f);
    EXPECT_FLOAT_EQ(r.u3, 4.0f);
    EXPECT_FLOAT_EQ(r.v3, 2.0f);
    EXPECT_FLOAT_EQ(r.v4, 5.0f);
}

TEST_F(MitukeModelTest, CompareBySpanDepthAndTopHeight) {
    const WindMitukeRec front = Piece(6, 1, 1, 0, 1, 4, 1, 3, 6, 6, 1);
    const WindMitukeRec back = Piece(6, 1, 1, 1, 3, 5, 3, 3, 5, 7, 1);
    const WindMitukeRec level = Piece(6, 1, 1, 4, 1, 8, 1, 3, 6, 6, 1);
    EXPECT_EQ(MitukeCompare(1, front, back), 1);
    EXPECT_EQ(MitukeCompare(1, front, level), 0);  // touching spans
    EXPECT_EQ(MitukeCompare(2, front, back), -1);
    EXPECT_EQ(MitukeCompare(2, back, front), 1);
    EXPECT_EQ(MitukeCompare(2, front, level), 0);  // same depth
    // Top edges: 6 level against 5 rising to 7 from U 1 to 5, crossing at
    // U 3 within the first edge; the second starts before it: 6 - 7 < 0.
    EXPECT_EQ(MitukeCompare(3, front, back), -1);
    // A piece without length against the rising edge at U 2: 6 - 5.5 > 0.
    const WindMitukeRec post = Piece(6, 1, 1, 2, 2, 2, 2, 3, 6, 6, 1);
    EXPECT_EQ(MitukeCompare(3, post, back), 1);
    EXPECT_EQ(MitukeCompare(1, post, back), 0);
}

TEST_F(MitukeModelTest, LowerRoofAtTheDepthOfTheWallBelowTakesMinusItsFace) {
    gMituke.WallMinPos[2][1] = 2;
    gMituke.WallMaxPos[2][1] = 8;
    gMituke.WallMinPos[2][2] = 3;
    gMituke.WallMaxPos[2][2] = 7;
    ModelOf({Piece(6, 2, 1, 2, 3, 8, 3, 6.4f, 9.2f, 9.2f, 1, 1),
             Piece(6, 1, 1, 0, 1, 10, 1, 3.5f, 6.4f, 6.4f, 2, 1),
             Piece(11, 2, 1, 1, 1, 9, 1, 0, 6.6f, 6.6f, 1, 1)});
    EXPECT_EQ(LowerFaceFind(3, 11, 1, 2), -2);
    LowerFaceSet();
    EXPECT_EQ(gMituke.At(3).FaceFlag, -2);
    // A ridge beyond the wall extent of its storey keeps its face.
    ModelOf({Piece(6, 2, 1, 2, 3, 8, 3, 6.4f, 9.2f, 9.2f, 1, 1),
             Piece(11, 2, 1, 8, 1, 9, 1, 0, 6.6f, 6.6f, 1, 1)});
    EXPECT_EQ(LowerFaceFind(2, 11, 1, 2), 0);
}

TEST_F(MitukeModelTest, HandrailInFrontOfAWallTakesItsFace) {
    ModelOf({Piece(6, 2, 1, 2, 3, 8, 3, 6.4f, 9.2f, 9.2f, 6, 1),
             Piece(7, 2, 1, 3, 3, 7, 3, 6.4f, 7.5f, 7.5f, 1, 1)});
    // Same depth: the courtyard face 6 reads as windward.
    EXPECT_EQ(LowerFaceFind(2, 7, 1, 2), 1);
}

// A square courtyard (4, 3)-(6, 5) of storey 1 whose walls carry the inner
// faces: south and west 6, north and east 5.
std::vector<WindMitukeRec> Courtyard() {
    return {Piece(6, 1, 1, 4, 3, 6, 3, 3.5f, 6.4f, 6.4f, 6, 1),
            Piece(6, 1, 2, 3, 94, 5, 94, 3.5f, 6.4f, 6.4f, 5, 2),
            Piece(6, 1, 1, 4, 5, 6, 5, 3.5f, 6.4f, 6.4f, 5, 3),
            Piece(6, 1, 2, 3, 96, 5, 96, 3.5f, 6.4f, 6.4f, 6, 4)};
}

TEST_F(MitukeModelTest, CourtyardRemovesTheRoofLinesAndHandrailsInsideIt) {
    std::vector<WindMitukeRec> recs = Courtyard();
    recs.push_back(Piece(11, 2, 1, 4.5f, 4, 5.5f, 4, 0, 7, 7, 1, 1));          // inside
    recs.push_back(Piece(11, 2, 1, 4, 3, 6, 3, 0, 7, 7, 1, 2));                // on an edge
    recs.push_back(Piece(7, 2, 1, 4.5f, 3, 4.5f, 4, 6.4f, 7.5f, 7.5f, 1, 1));  // edge to inside
    recs.push_back(Piece(11, 2, 1, 1, 1, 3, 1, 0, 7, 7, 1, 3));                // outside
    ModelOf(recs);
    InnerLoopRoofRemove();
    EXPECT_EQ(gMituke.At(5).Kind, kMitukeFree);
    EXPECT_EQ(gMituke.At(6).Kind, 11);  // both ends on vertices
    EXPECT_EQ(gMituke.At(7).Kind, kMitukeFree);
    EXPECT_EQ(gMituke.At(8).Kind, 11);
    // The courtyard walls keep their inner faces.
    EXPECT_EQ(gMituke.At(1).FaceFlag, 6);
    EXPECT_EQ(gMituke.At(2).FaceFlag, 5);
    EXPECT_EQ(gMituke.At(3).FaceFlag, 5);
    EXPECT_EQ(gMituke.At(4).FaceFlag, 6);
    EXPECT_EQ(Messages(), "");
}

TEST_F(MitukeModelTest, CourtyardPolygonClosesItsChainAndAnOpenChainEnds) {
    ModelOf(Courtyard());
    PointList polygon;
    ASSERT_EQ(InnerLoopPolygon(1, polygon), 4);
    EXPECT_FLOAT_EQ(polygon[1].x, 4.0f);
    EXPECT_FLOAT_EQ(polygon[1].y, 3.0f);
    for (int32_t i = 1; i <= 4; ++i) EXPECT_LT(gMituke.At(i).FaceFlag, -4);

    // Without its east wall the chain never closes: the search ends, no
    // polygon, the faces as they were and a warning with the storey.
    ModelOf({Piece(6, 1, 1, 4, 3, 6, 3, 3.5f, 6.4f, 6.4f, 6, 1),
             Piece(6, 1, 1, 4, 5, 6, 5, 3.5f, 6.4f, 6.4f, 5, 3),
             Piece(6, 1, 2, 3, 96, 5, 96, 3.5f, 6.4f, 6.4f, 6, 4)});
    EXPECT_EQ(InnerLoopPolygon(1, polygon), 0);
    EXPECT_EQ(gMituke.At(1).FaceFlag, 6);
    EXPECT_EQ(gMituke.At(2).FaceFlag, 5);
    EXPECT_EQ(gMituke.At(3).FaceFlag, 6);
    EXPECT_NE(Messages().find("1階 中庭まわりの外壁が閉じていない"), std::string::npos)
        << Messages();
    // The removal step ends too and changes nothing.
    InnerLoopRoofRemove();
    EXPECT_EQ(gMituke.At(1).FaceFlag, 6);
}

TEST_F(MitukeModelTest, AppendGrowsTheModelWhenTheBatchDoesNotFit) {
    ModelOf({Piece(6, 1, 1, 0, 0, 5, 0, 3, 6, 6, 1)}, 2);
    std::vector<WindMitukeRec> batch;
    for (int i = 0; i < 5; ++i)
        batch.push_back(Piece(7, 2, 1, static_cast<float>(i), 0, i + 1.0f, 0, 6, 7, 7, 1, i + 1));
    ASSERT_EQ(MitukeFreeCount(), 2);
    MitukeAppend(batch);
    EXPECT_EQ(UsedOf(7).size(), 5u);
    EXPECT_EQ(UsedOf(6).size(), 1u);
    EXPECT_EQ(gMituke.MitukeUsedCount, 6);
    EXPECT_EQ(MitukeFreeCount(), 0);
    // Room enough: copied into the free records, nothing grows.
    gMituke.Grow(10);
    MitukeAppend({Piece(11, 3, 1, 0, 0, 1, 0, 0, 9, 9, 1)});
    EXPECT_EQ(gMituke.Upper(), 10);
    EXPECT_EQ(UsedOf(11).size(), 1u);
}

TEST_F(MitukeModelTest, SortOrdersFullyByTheSixKeys) {
    // By U(1) alone: records 2, 0, 3, 1 come out 3, 2, 1, 0 (descending),
    // with a free record among them going last.
    WindMitukeRec free;
    free.Kind = kMitukeFree;
    ModelOf({Piece(6, 1, 1, 2, 0, 9, 0, 3, 6, 6, 1), free, Piece(6, 1, 1, 0, 0, 9, 0, 3, 6, 6, 1),
             Piece(6, 1, 1, 3, 0, 9, 0, 3, 6, 6, 1), Piece(6, 1, 1, 1, 0, 9, 0, 3, 6, 6, 1)});
    EXPECT_EQ(MitukeSort(), 4);
    for (int32_t i = 1; i <= 4; ++i) EXPECT_FLOAT_EQ(gMituke.At(i).U[1], 4.0f - i);
    EXPECT_EQ(gMituke.At(5).Kind, kMitukeFree);

    // A random table against a reference: kind, direction, storey
    // descending, U(1) and V(1) descending at 3 decimals, face descending;
    // removed and foreign kinds become free; ties keep their order.
    std::mt19937 rng(7);
    auto pick = [&](std::initializer_list<float> v) {
        return *(v.begin() + std::uniform_int_distribution<size_t>(0, v.size() - 1)(rng));
    };
    std::vector<WindMitukeRec> table;
    for (int i = 0; i < 300; ++i) {
        WindMitukeRec r;
        r.Kind = static_cast<int16_t>(pick({6, 7, 8, 11, 999, 0, 5}));
        r.Houkou = static_cast<int16_t>(pick({1, 2}));
        r.Kai = static_cast<int16_t>(pick({1, 2, 3}));
        r.U[1] = pick({1.0f, 1.0004f, 2.5f, 3.0f});
        r.V[1] = pick({0.5f, 7.0f, 7.0002f});
        r.FaceFlag = static_cast<int16_t>(pick({-1, 1, 2, 3}));
        r.U[6] = static_cast<float>(i);  // identity for the comparison
        table.push_back(r);
    }
    gMituke.WindMituke.assign(1, WindMitukeRec{});
    gMituke.WindMituke.insert(gMituke.WindMituke.end(), table.begin(), table.end());
    MitukeSort();
    auto key = [](const WindMitukeRec& r) {
        const bool free = !(r.Kind == 6 || r.Kind == 7 || r.Kind == 8 || r.Kind == 11);
        if (free) return std::make_tuple(1, 0, 0, 0.0, 0.0, 0);
        return std::make_tuple(0, r.Kind * 10 + r.Houkou, -r.Kai,
                               -std::round(static_cast<double>(r.U[1]) * 1000),
                               -std::round(static_cast<double>(r.V[1]) * 1000), -r.FaceFlag);
    };
    std::vector<WindMitukeRec> expected = table;
    std::stable_sort(expected.begin(), expected.end(),
                     [&](const auto& a, const auto& b) { return key(a) < key(b); });
    int32_t lastUsed = 0;
    for (size_t i = 0; i < expected.size(); ++i) {
        const WindMitukeRec& got = gMituke.At(static_cast<int32_t>(i + 1));
        EXPECT_FLOAT_EQ(got.U[6], expected[i].U[6]) << "record " << i + 1;
        if (got.Kind != kMitukeFree)
            lastUsed = static_cast<int32_t>(i + 1);
        else
            EXPECT_TRUE(std::get<0>(key(expected[i])) == 1);
    }
    EXPECT_EQ(gMituke.MitukeUsedCount, lastUsed);
}

TEST_F(MitukeModelTest, IndexFindByStoreyKindMemberAndDirection) {
    ModelOf({Piece(6, 1, 1, 0, 0, 5, 0, 3, 6, 6, 1, 4), Piece(6, 1, 2, 0, 95, 5, 95, 3, 6, 6, 1, 4),
             Piece(6, 2, 2, 0, 95, 5, 95, 3, 6, 6, 1, 4)});
    EXPECT_EQ(MitukeIndexFind(1, 6, 4, 0, 0), 1);
    EXPECT_EQ(MitukeIndexFind(1, 6, 4, 0, 1), 2);
    EXPECT_EQ(MitukeIndexFind(1, 6, 4, 2, 0), 2);
    EXPECT_EQ(MitukeIndexFind(2, 6, 4, 1, 0), 0);
    EXPECT_EQ(MitukeIndexFind(1, 7, 4, 0, 0), 0);
    EXPECT_EQ(MitukeIndexFind(1, 6, 5, 0, 0), 0);
}

TEST_F(MitukeModelTest, UnsetFacesAreCountedAndShown) {
    WindMitukeRec removed = Piece(6, 1, 1, 0, 0, 5, 0, 3, 6, 6, 0);
    removed.Kind = kMitukeFree;  // a removed piece keeps its storey
    ModelOf({Piece(6, 1, 1, 0, 0, 5, 0, 3, 6, 6, 0), Piece(11, 2, 1, 0, 0, 5, 0, 3, 6, 6, 0),
             Piece(6, 1, 2, 0, 0, 5, 0, 3, 6, 6, 1), removed},
            2);
    FaceUnsetReport();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0], "2ヶの風上風下が設定できませんでした\r\nデータをチェックください");
    gModel.ZoningSetting = 1;
    gModel.CurrentZone = 1;
    FaceUnsetReport();
    EXPECT_EQ(Boxes()[1],
              "ゾーンNo2 で 2ヶの風上風下が設定できませんでした\r\nデータをチェックください");
    gMituke.At(1).FaceFlag = 2;
    gMituke.At(2).FaceFlag = -1;
    FaceUnsetReport();
    EXPECT_EQ(Boxes().size(), 2u);
}

TEST_F(MitukeModelTest, TheDocumentHandsItsObjectsToTheWindCalculations) {
    CalcObjectNew();
    const VQdezeDado* doc = Document();
    ASSERT_NE(doc, nullptr);
    const WindDocObjects objects = WindDoc();
    EXPECT_EQ(objects.gene, doc->Gene());
    EXPECT_EQ(objects.rei46, doc->Rei46());
    EXPECT_EQ(objects.wind, doc->Wind());
    DocumentSet(nullptr);
    EXPECT_EQ(WindDoc().rei46, nullptr);
}

}  // namespace
}  // namespace zel
