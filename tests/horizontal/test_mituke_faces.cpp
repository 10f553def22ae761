// Windward and leeward faces of walls, ridges and handrails, roof planes
// and mono-pitch roofs in the projected-area model.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "horizontal/mituke_cover.h"
#include "horizontal/mituke_faces.h"
#include "horizontal/mituke_pieces.h"
#include "horizontal/mituke_roofs.h"
#include "model/outline_loops.h"
#include "mituke_dump.h"
#include "wind_fixture.h"

namespace zel {
namespace {

using test::ModelOf;
using test::Piece;
using test::Put;
using test::Rec;

class MitukeFacesTest : public test::WindModelTest {
protected:
    // A box 9.1 x 7.28 m from (1, 1) on a storey: seismic floor and four
    // walls of the given height, stored south, east, north, west (left to
    // right, bottom to top).
    static void Box(int storey, float height) {
        Put(17, storey, {Rec(1, 1, 10.1f, 8.28f)});
        Put(6, storey,
            {Rec(1, 1, 10.1f, 1, 1, height, height), Rec(10.1f, 1, 10.1f, 8.28f, 1, height, height),
             Rec(1, 8.28f, 10.1f, 8.28f, 1, height, height),
             Rec(1, 1, 1, 8.28f, 1, height, height)});
    }
    // The face of the model records of a member, in model order.
    static std::vector<int16_t> Faces(int16_t kindCode, int16_t kai, int32_t member,
                                      int16_t houkou = 0) {
        std::vector<int16_t> out;
        for (int32_t i = MitukeIndexFind(kai, kindCode, member, houkou, 0); i > 0;
             i = MitukeIndexFind(kai, kindCode, member, houkou, i))
            out.push_back(gMituke.At(i).FaceFlag);
        return out;
    }
    static void Plane(int16_t level, int32_t no, int16_t direction,
                      std::initializer_list<float> ridges) {
        PolyRec f;
        int k = 0;
        for (float r : ridges) f.x[static_cast<size_t>(k++)] = r;
        f.p1 = static_cast<float>(k);
        f.i3 = direction;
        PolyMemberSet(kind::kYanemem, level, no, f);
    }
    static bool MessageHas(const std::string& part) {
        return Messages().find(part) != std::string::npos;
    }
};

TEST_F(MitukeFacesTest, BoxWallsFaceWindwardSouthAndEastLeewardNorthAndWest) {
    OneStorey();
    Box(1, 2.9f);
    MitukeModelMake();
    EXPECT_EQ(Faces(6, 1, 1), (std::vector<int16_t>{1}));  // south
    EXPECT_EQ(Faces(6, 1, 2), (std::vector<int16_t>{1}));  // east
    EXPECT_EQ(Faces(6, 1, 3), (std::vector<int16_t>{2}));  // north
    EXPECT_EQ(Faces(6, 1, 4), (std::vector<int16_t>{2}));  // west
    EXPECT_TRUE(Boxes().empty());                          // no face left unset
}

TEST_F(MitukeFacesTest, TwoWallsContinuingOneSideKeepTheSameFace) {
    OneStorey();
    Put(17, 1, {Rec(1, 1, 10.1f, 8.28f)});
    Put(6, 1,
        {Rec(1, 1, 5, 1, 1, 2.9f, 2.9f), Rec(5, 1, 10.1f, 1, 1, 2.9f, 2.9f),
         Rec(10.1f, 1, 10.1f, 8.28f, 1, 2.9f, 2.9f), Rec(1, 8.28f, 6, 8.28f, 1, 2.9f, 2.9f),
         Rec(6, 8.28f, 10.1f, 8.28f, 1, 2.9f, 2.9f), Rec(1, 1, 1, 8.28f, 1, 2.9f, 2.9f)});
    MitukeModelMake();
    EXPECT_EQ(Faces(6, 1, 1), (std::vector<int16_t>{1}));
    EXPECT_EQ(Faces(6, 1, 2), (std::vector<int16_t>{1}));
    EXPECT_EQ(Faces(6, 1, 4), (std::vector<int16_t>{2}));
    EXPECT_EQ(Faces(6, 1, 5), (std::vector<int16_t>{2}));
}

TEST_F(MitukeFacesTest, CourtyardWallsTakeTheInnerFaces) {
    OneStorey();
    // Floors around a courtyard (4, 3)-(7, 6).
    Put(17, 1,
        {Rec(1, 1, 10.1f, 3), Rec(1, 6, 10.1f, 8.28f), Rec(1, 3, 4, 6), Rec(7, 3, 10.1f, 6)});
    Put(6, 1,
        {Rec(1, 1, 10.1f, 1, 1, 2.9f, 2.9f), Rec(10.1f, 1, 10.1f, 8.28f, 1, 2.9f, 2.9f),
         Rec(1, 8.28f, 10.1f, 8.28f, 1, 2.9f, 2.9f), Rec(1, 1, 1, 8.28f, 1, 2.9f, 2.9f),
         Rec(4, 3, 7, 3, 1, 2.9f, 2.9f), Rec(7, 3, 7, 6, 1, 2.9f, 2.9f),
         Rec(4, 6, 7, 6, 1, 2.9f, 2.9f), Rec(4, 3, 4, 6, 1, 2.9f, 2.9f)});
    MitukeModelMake();
    EXPECT_EQ(Faces(6, 1, 1), (std::vector<int16_t>{1}));
    EXPECT_EQ(Faces(6, 1, 3), (std::vector<int16_t>{2}));
    EXPECT_EQ(Faces(6, 1, 5), (std::vector<int16_t>{6}));  // the courtyard's lowest edge
    EXPECT_EQ(Faces(6, 1, 6), (std::vector<int16_t>{6}));
    EXPECT_EQ(Faces(6, 1, 7), (std::vector<int16_t>{5}));
    EXPECT_EQ(Faces(6, 1, 8), (std::vector<int16_t>{5}));
}

TEST_F(MitukeFacesTest, WallsAgainstTheOutlineByHowTheirEndsLie) {
    OneStorey();
    Put(17, 1, {Rec(1, 1, 10.1f, 8.28f), Rec(12, 1, 13, 3, 0, 2.2f)});  // a storage floor
    Put(6, 1,
        {Rec(1, 1, 10.1f, 1), Rec(10.1f, 4, 12, 4), Rec(11, 5, 12, 5), Rec(3, 1, 3, 5),
         Rec(12, 2, 13, 2)});
    SegmentList outline;
    ASSERT_GT(OutlineSegmentsGet(1, 6, outline), 0);
    EXPECT_EQ(WallBothFaceCheck(1, 1, outline), 0);   // along the outline
    EXPECT_EQ(WallBothFaceCheck(1, 2, outline), 1);   // one end free outside
    EXPECT_EQ(WallBothFaceCheck(1, 3, outline), 2);   // free at both ends
    EXPECT_EQ(WallBothFaceCheck(1, 4, outline), -1);  // a floor holds it
    EXPECT_EQ(WallBothFaceCheck(1, 5, outline), 2);   // a storage floor does not count
}

TEST_F(MitukeFacesTest, WallStandingOutOfTheOutlineFacesBothWays) {
    OneStorey();
    Box(1, 2.9f);
    MemberSet(6, 1, 5, Rec(10.1f, 4, 12, 4, 1, 2.9f, 2.9f));
    // The completion alone: a windward and a leeward piece.
    KaiLevelMake();
    gMituke.Grow(12);
    const int32_t n = WallMitukeMake();
    ASSERT_EQ(n, 5);
    for (int32_t i = 1; i <= n; ++i)
        if (gMituke.At(i).U[6] != 5.0f) gMituke.At(i).FaceFlag = 1;
    WallFaceComplete();
    EXPECT_EQ(Faces(6, 1, 5), (std::vector<int16_t>{2, 1}));
    // The whole build: its end lies outside the floor, both pieces face 3.
    MitukeModelMake();
    EXPECT_EQ(Faces(6, 1, 5), (std::vector<int16_t>{3, 3}));
}

TEST_F(MitukeFacesTest, HandrailPastTheWallsIsCutTheCoveredPartNegative) {
    Box(1, 2.9f);
    Box(2, 2.8f);
    // A balcony handrail of level 2 in front of the south wall of storey 2,
    // running 1.9 m past its east end.
    Put(7, 2, {Rec(1, 0.5f, 12, 0.5f, 1, 1.1f, 0)});
    MitukeModelMake();
    auto rails = UsedOf(7);
    ASSERT_EQ(rails.size(), 2u);
    std::sort(rails.begin(), rails.end(),
              [](const auto& a, const auto& b) { return a.U[1] < b.U[1]; });
    EXPECT_FLOAT_EQ(rails[0].U[1], 1.0f);
    EXPECT_FLOAT_EQ(rails[0].U[2], 10.1f);
    EXPECT_FLOAT_EQ(rails[0].U[3], 10.1f);
    EXPECT_EQ(rails[0].FaceFlag, -1);
    EXPECT_FLOAT_EQ(rails[1].U[1], 10.1f);
    EXPECT_FLOAT_EQ(rails[1].U[4], 10.1f);
    EXPECT_FLOAT_EQ(rails[1].U[2], 12.0f);
    EXPECT_EQ(rails[1].FaceFlag, 1);
    // Heights: the floor of level 2 (6.4) to 1.1 m above it.
    EXPECT_FLOAT_EQ(rails[1].Z[1], 6.4f);
    EXPECT_FLOAT_EQ(rails[1].Z[4], 7.5f);
}

TEST_F(MitukeFacesTest, HandrailWithinTheWallSpanIsCovered) {
    Box(1, 2.9f);
    Box(2, 2.8f);
    Put(7, 2, {Rec(2, 0.5f, 8, 0.5f, 1, 1.1f, 0)});
    MitukeModelMake();
    const auto rails = UsedOf(7);
    ASSERT_EQ(rails.size(), 1u);
    EXPECT_EQ(rails[0].FaceFlag, -1);
}

TEST_F(MitukeFacesTest, HandrailJoinedByAnotherIsSplitAtTheJoint) {
    gMituke.WindMituke.assign(1, WindMitukeRec{});
    Put(7, 2, {Rec(1, 0.5f, 9, 0.5f, 1, 1.1f), Rec(4, 0.5f, 4, -1, 1, 1.1f)});
    ModelOf({Piece(7, 2, 1, 1, 0.5f, 9, 0.5f, 6.4f, 7.5f, 7.5f, 1, 1),
             Piece(7, 2, 2, -1, 96, 0.5f, 96, 6.4f, 7.5f, 7.5f, 1, 2)});
    TesuriJointSplit();
    std::vector<WindMitukeRec> along;
    for (const auto& r : UsedOf(7))
        if (r.Houkou == 1) along.push_back(r);
    ASSERT_EQ(along.size(), 2u);
    std::sort(along.begin(), along.end(),
              [](const auto& a, const auto& b) { return a.U[1] < b.U[1]; });
    EXPECT_FLOAT_EQ(along[0].U[2], 4.0f);
    EXPECT_FLOAT_EQ(along[0].U[3], 4.0f);
    EXPECT_FLOAT_EQ(along[1].U[1], 4.0f);
    EXPECT_FLOAT_EQ(along[1].U[4], 4.0f);
    EXPECT_FLOAT_EQ(along[1].U[2], 9.0f);
}

// Many handrails of two levels along x, along y, slanting and drawn
// backwards on a 1 m grid, so that ends fall on, inside and just beyond
// others: the splits are those of comparing every pair, in model order.
TEST_F(MitukeFacesTest, HandrailJointsAreThoseOfThePairwiseComparison) {
    std::mt19937 rng(9);
    std::uniform_int_distribution<int> at(0, 12), len(1, 6), shape(0, 9);
    std::vector<WindMitukeRec> recs;
    for (int16_t level : {2, 3})
        for (int32_t no = 1; no <= 80; ++no) {
            float x1 = static_cast<float>(at(rng)), y1 = static_cast<float>(at(rng));
            float x2 = x1, y2 = y1;
            const int k = shape(rng);
            if (k < 4) x2 += static_cast<float>(len(rng));
            else if (k < 8) y2 += static_cast<float>(len(rng));
            else x2 += 1, y2 += static_cast<float>(len(rng));
            if (k % 3 == 0) std::swap(x1, x2), std::swap(y1, y2);
            if (no % 11 == 0) x1 += 0.0004f;  // an end a hair off the grid
            MemberSet(kind::kBwall, level, no, Rec(x1, y1, x2, y2, 1, 1.1f));
            const bool alongY = k >= 4 && k < 8;
            recs.push_back(alongY ? Piece(7, level, 2, y1, 100 - x1, y2, 100 - x1, 6.4f, 7.5f, 7.5f,
                                          1, no)
                                  : Piece(7, level, 1, x1, y1, x2, y1, 6.4f, 7.5f, 7.5f, 1, no));
        }
    ModelOf(recs);
    const MitukeModelState before = gMituke;
    // Every pair, as the joints were first found.
    MitukeModelState& m = gMituke;
    std::vector<WindMitukeRec> copies;
    for (int32_t p = 1; p <= m.Upper(); ++p) {
        if (m.At(p).Kind != kind::kBwall) continue;
        MemberRec c;
        if (!MemberGet(kind::kBwall, m.At(p).Kai, static_cast<int32_t>(m.At(p).U[6]), c)) continue;
        for (int32_t q = 1; q <= m.Upper(); ++q) {
            MemberRec t;
            if (q == p || m.At(q).Kind != kind::kBwall || m.At(q).Kai != m.At(p).Kai ||
                !MemberGet(kind::kBwall, m.At(q).Kai, static_cast<int32_t>(m.At(q).U[6]), t) ||
                MemberDirection(t) == MemberDirection(c))
                continue;
            const int c1 = PointLineSide(c.x1, c.y1, c.x2, c.y2, t.x1, t.y1, nullptr, true) % 10;
            const int c2 = PointLineSide(c.x1, c.y1, c.x2, c.y2, t.x2, t.y2, nullptr, true) % 10;
            if (c1 != c2 || c1 < 2 || c1 > 4) continue;
            const float u = m.At(p).Houkou == 1 ? t.x1 : t.y1;
            WindMitukeRec copy = m.At(p);
            copy.U[1] = copy.U[4] = copy.U[5] = u;
            copies.push_back(copy);
            m.At(p).U[2] = m.At(p).U[3] = u;
            break;
        }
    }
    ASSERT_GT(copies.size(), 10u);
    MitukeAppend(copies);
    const std::string pairwise = test::MitukeDump();
    gMituke = before;
    TesuriJointSplit();
    EXPECT_EQ(test::MitukeDump(), pairwise);
}

TEST_F(MitukeFacesTest, ThreeWallsAtAnOutlineCornerAreReported) {
    OneStorey();
    Box(1, 2.9f);
    MemberSet(6, 1, 5, Rec(10.1f, 1, 10.1f, 8.28f, 1, 2.9f, 2.9f));  // the east wall twice
    gModel.ZoneCalcOn = 0;
    MitukeModelMake();
    EXPECT_TRUE(MessageHas("●1階外壁で3点交差の可能性あり")) << Messages();
    // The faces set before the corner stay.
    EXPECT_EQ(Faces(6, 1, 1), (std::vector<int16_t>{1}));
}

TEST_F(MitukeFacesTest, MembersWithoutAModelRecordAreReported) {
    OneStorey();
    Box(1, 2.9f);
    Put(19, 2, {Rec(1, 1, 10.1f, 8.28f)});
    Put(11, 2, {Rec(1, 1, 10.1f, 1)});
    gMituke.WindMituke.assign(1, WindMitukeRec{});
    KaiOutlineFaceSet(1);
    EXPECT_TRUE(MessageHas("●1階壁 WindMitukeのインデックスエラー:1")) << Messages();
    MuneOutlineFaceSet(2);
    EXPECT_TRUE(MessageHas("●2階棟 WindMitukeのインデックスエラー:1")) << Messages();
    // With zone calculation, the zone in front.
    gModel.ZoneCalcOn = 1;
    gModel.CurrentZone = 0;
    for (int k : {6, 17}) {
        MemberRec m;
        for (int32_t i = 1; MemberGet(k, 1, i, m); ++i) {
            m.zone = 1;
            MemberSet(k, 1, i, m);
        }
    }
    KaiOutlineFaceSet(1);
    EXPECT_TRUE(MessageHas("●ゾーンNo.1の1階壁 WindMitukeのインデックスエラー:1")) << Messages();
}

TEST_F(MitukeFacesTest, RidgeChainLoopingOnItselfEndsWithAWarning) {
    OneStorey();
    // From the start ridge on the outline into a loop that never comes back.
    Put(11, 2,
        {Rec(1, 1, 5, 1), Rec(5, 1, 5, 3), Rec(5, 3, 8, 3), Rec(8, 3, 8, 5), Rec(8, 5, 5, 3)});
    SegmentList list = {Rec(1, 1, 5, 1, 1), Rec(5, 3, 8, 3, 1)};
    ModelOf({Piece(11, 2, 1, 1, 1, 5, 1, 0, 7, 7, 0, 1), Piece(11, 2, 1, 5, 3, 8, 3, 0, 7, 7, 0, 3),
             Piece(11, 2, 1, 8, 5, 5, 3, 0, 7, 7, 0, 5)});
    MuneFaceTrace(list, 2, 1, false, 0);
    EXPECT_TRUE(MessageHas("●2階棟で3点交差の可能性あり")) << Messages();
    EXPECT_EQ(gMituke.At(1).FaceFlag, 1);
}

TEST_F(MitukeFacesTest, LevelWithoutRoofPlanesTakesItsFacesFromTheSeismicRoofOutline) {
    OneStorey();
    Box(1, 2.9f);
    Put(19, 2, {Rec(0.5f, 0.5f, 10.6f, 8.78f)});
    Put(11, 2,
        {Rec(0.5f, 0.5f, 10.6f, 0.5f), Rec(10.6f, 0.5f, 10.6f, 8.78f),
         Rec(0.5f, 8.78f, 10.6f, 8.78f), Rec(0.5f, 0.5f, 0.5f, 8.78f)});
    MitukeModelMake();
    // Each eaves line is cut at the wall ends below: overhang, wall span,
    // overhang, all three facing alike.
    EXPECT_EQ(Faces(11, 2, 1), (std::vector<int16_t>{1, 1, 1}));  // south
    EXPECT_EQ(Faces(11, 2, 2), (std::vector<int16_t>{1, 1, 1}));  // east
    EXPECT_EQ(Faces(11, 2, 3), (std::vector<int16_t>{2, 2, 2}));  // north
    EXPECT_EQ(Faces(11, 2, 4), (std::vector<int16_t>{2, 2, 2}));  // west
    EXPECT_EQ(gMituke.KataNagareFlag, 0);
}

TEST_F(MitukeFacesTest, LeanToRoofSplitsTheTallNorthWallAtTheSouthWallsHeight) {
    CurrentAppType = 1;  // finish numbers stand as they are
    OneStorey();
    Put(17, 1, {Rec(1, 1, 10.1f, 8.28f)});
    // South wall 2.9 m, north wall 1.2 m taller, the side walls rising.
    Put(6, 1,
        {Rec(1, 1, 10.1f, 1, 1, 2.9f, 2.9f), Rec(10.1f, 1, 10.1f, 8.28f, 1, 2.9f, 4.1f),
         Rec(1, 8.28f, 10.1f, 8.28f, 1, 4.1f, 4.1f), Rec(1, 1, 1, 8.28f, 1, 2.9f, 4.1f)});
    // A lean-to falling to the south (南片流): eaves, verges and top line.
    Put(11, 2,
        {Rec(1, 0.5f, 10.1f, 0.5f, 0, 0), Rec(10.1f, 0.5f, 10.1f, 8.78f, 0, 1.3f),
         Rec(1, 8.78f, 10.1f, 8.78f, 1.3f, 1.3f), Rec(1, 0.5f, 1, 8.78f, 0, 1.3f)});
    Plane(2, 1, 3, {1, 2, 3, 4});
    MitukeModelMake();
    EXPECT_EQ(gMituke.KataNagareFlag, 1);
    // The north wall: storey 1 up to 3.5 + 2.9 = 6.4, the part above it
    // (6.4 to 7.6) on the roof level.
    std::vector<WindMitukeRec> north;
    for (int16_t kai : {1, 2})
        for (int32_t i = MitukeIndexFind(kai, 6, 3, 0, 0); i > 0;
             i = MitukeIndexFind(kai, 6, 3, 0, i))
            north.push_back(gMituke.At(i));
    ASSERT_EQ(north.size(), 2u);
    EXPECT_EQ(north[0].Kai, 1);
    EXPECT_FLOAT_EQ(north[0].Z[1], 3.5f);
    EXPECT_FLOAT_EQ(north[0].Z[4], 6.4f);
    EXPECT_FLOAT_EQ(north[0].Z[3], 6.4f);
    EXPECT_EQ(north[1].Kai, 2);
    EXPECT_FLOAT_EQ(north[1].Z[1], 6.4f);
    EXPECT_FLOAT_EQ(north[1].Z[4], 7.6f);
    for (const auto& w : north) {
        EXPECT_EQ(w.RoofKind, 3);
        EXPECT_NE(w.FaceFlag, 0);
    }
    // The south wall stays whole on storey 1.
    EXPECT_EQ(Faces(6, 1, 1).size(), 1u);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(MitukeFacesTest, SharedRidgeFacesBothWaysTheNorthEavesLeeward) {
    OneStorey();
    Box(1, 2.9f);
    // Gable roof: eaves 1 and 3, ridge 2, verges 4 to 7; two planes, each
    // with a direction, sharing ridge 2.
    Put(11, 2,
        {Rec(1, 0.5f, 10.1f, 0.5f, 0, 0), Rec(1, 4.64f, 10.1f, 4.64f, 1.5f, 1.5f),
         Rec(1, 8.78f, 10.1f, 8.78f, 0, 0), Rec(1, 0.5f, 1, 4.64f, 0, 1.5f),
         Rec(10.1f, 0.5f, 10.1f, 4.64f, 0, 1.5f), Rec(1, 4.64f, 1, 8.78f, 1.5f, 0),
         Rec(10.1f, 4.64f, 10.1f, 8.78f, 1.5f, 0)});
    Plane(2, 1, 3, {1, 5, 2, 4});
    Plane(2, 2, 4, {2, 7, 3, 6});
    MitukeModelMake();
    EXPECT_EQ(Faces(11, 2, 2, 1), (std::vector<int16_t>{3}));
    EXPECT_EQ(Faces(11, 2, 3, 1), (std::vector<int16_t>{2}));
    EXPECT_EQ(Faces(11, 2, 1, 1), (std::vector<int16_t>{1}));
    EXPECT_EQ(gMituke.KataNagareFlag, 0);
}

TEST_F(MitukeFacesTest, PlanesWithoutDirectionOrOutsideTheZoneLoseTheirRidgesUnderZoning) {
    Put(11, 2, {Rec(1, 1, 5, 1), Rec(5, 1, 5, 5), Rec(1, 5, 5, 5), Rec(1, 1, 1, 5)});
    Put(11, 3, {Rec(1, 1, 5, 1), Rec(5, 1, 5, 5), Rec(1, 5, 5, 5), Rec(1, 1, 1, 5)});
    Plane(2, 1, 0, {1, 2, 3, 4});
    Plane(3, 1, 3, {1, 2, 3, 4});
    MemberRec r;
    MemberGet(11, 3, 2, r);
    r.zone = 4;  // ridge 2 of level 3 in zone 2 only
    MemberSet(11, 3, 2, r);
    std::vector<WindMitukeRec> recs;
    for (int16_t level : {2, 3})
        for (int32_t m = 1; m <= 4; ++m)
            recs.push_back(Piece(11, level, 1, 1, 1, 5, 1, 0, 7, 7, 1, m));
    ModelOf(recs);
    ZoneMuneFilter();  // no plan zoning: nothing
    EXPECT_EQ(UsedOf(11).size(), 8u);
    gModel.ZoningSetting = 1;
    gModel.ZoneCalcOn = 1;
    gModel.CurrentZone = 1;
    for (int16_t level : {2, 3})
        for (int32_t m = 1; m <= 4; ++m) {
            MemberGet(11, level, m, r);
            r.zone = static_cast<int16_t>(level == 3 && m == 2 ? 4 : 2);
            MemberSet(11, level, m, r);
        }
    ZoneMuneFilter();
    const auto kept = UsedOf(11);
    ASSERT_EQ(kept.size(), 3u);
    for (const auto& k : kept) {
        EXPECT_EQ(k.Kai, 3);
        EXPECT_NE(k.U[6], 2.0f);
    }
}

TEST_F(MitukeFacesTest, RoofPlaneWithoutDirectionChangesNoFace) {
    OneStorey();
    Box(1, 2.9f);
    Put(11, 2,
        {Rec(1, 0.5f, 10.1f, 0.5f, 0, 0), Rec(10.1f, 0.5f, 10.1f, 8.78f, 0, 1.3f),
         Rec(1, 8.78f, 10.1f, 8.78f, 1.3f, 1.3f), Rec(1, 0.5f, 1, 8.78f, 0, 1.3f)});
    Plane(2, 1, 0, {1, 2, 3, 4});
    MitukeModelMake();
    // The faces of the pieces' slopes as made.
    EXPECT_EQ(Faces(11, 2, 1, 1), (std::vector<int16_t>{1}));
    EXPECT_EQ(Faces(11, 2, 3, 1), (std::vector<int16_t>{1}));
    EXPECT_EQ(gMituke.KataNagareFlag, 0);
}

TEST_F(MitukeFacesTest, TwoStoreyBoxWithAGableRoofHasEveryFaceSet) {
    Box(1, 2.9f);
    Box(2, 2.8f);
    Put(19, 3, {Rec(0.5f, 0.5f, 10.6f, 8.78f)});
    Put(11, 3,
        {Rec(0.5f, 0.5f, 10.6f, 0.5f, 0, 0), Rec(0.5f, 4.64f, 10.6f, 4.64f, 1.5f, 1.5f),
         Rec(0.5f, 8.78f, 10.6f, 8.78f, 0, 0), Rec(0.5f, 0.5f, 0.5f, 4.64f, 0, 1.5f),
         Rec(10.6f, 0.5f, 10.6f, 4.64f, 0, 1.5f), Rec(0.5f, 4.64f, 0.5f, 8.78f, 1.5f, 0),
         Rec(10.6f, 4.64f, 10.6f, 8.78f, 1.5f, 0)});
    Put(7, 2, {Rec(3, 0.3f, 7, 0.3f, 1, 1.1f, 0)});
    MitukeModelMake();
    const auto used = Used();
    EXPECT_GE(used.size(), 8u + 1u + 10u);
    for (const WindMitukeRec& r : used)
        EXPECT_NE(r.FaceFlag, 0) << "kind " << r.Kind << " level " << r.Kai << " member " << r.U[6]
                                 << " houkou " << r.Houkou;
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(Messages(), "");
}

}  // namespace
}  // namespace zel
