// Visible pieces, roof cut and roof strips, wall items: what the projected
// area of each storey band is made of. Levels of the fixture: floors 3.5,
// 6.4, 9.2 (storeys 2.9 and 2.8 m), roof level 10.7.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "horizontal/mituke_model.h"
#include "horizontal/roof_strips.h"
#include "horizontal/visible_pieces.h"
#include "horizontal/wall_items.h"
#include "horizontal/wall_sections.h"
#include "horizontal/wind_force.h"
#include "horizontal/wind_items.h"
#include "model/model_store.h"
#include "wind_fixture.h"

namespace zel {
namespace {

using test::ModelOf;
using test::Piece;
using test::Put;
using test::Rec;

class WindAreaTest : public test::WindModelTest {
protected:
    void SetUp() override {
        WindModelTest::SetUp();
        WindItemTableReset();
        WindForceReset();
        gRoofStrips = RoofStripState{};
        gVisiblePieces = VisiblePieceState{};
        gWallSections = WallSectionState{};
        KaiLevelMake();
    }
    void TearDown() override {
        WindItemTableReset();
        WindForceReset();
        gRoofStrips = RoofStripState{};
        gVisiblePieces = VisiblePieceState{};
        WindModelTest::TearDown();
    }
    // The model of the records, counted as built.
    static void Model(const std::vector<WindMitukeRec>& recs) {
        ModelOf(recs);
        gMituke.MitukeUsedCount = static_cast<int32_t>(recs.size());
        gMituke.MitukeMadeFlag = 1;
    }
    static std::vector<WindMitukeRec> Visible(int16_t level, int16_t dir) {
        std::vector<WindMitukeRec> out;
        for (const WindMitukeRec& r : VisiblePieceTable(level, dir))
            if (VisiblePieceUsed(r)) out.push_back(r);
        return out;
    }
    static std::vector<WindItem> Items(int16_t kai, int16_t xy) {
        std::vector<WindItem> out;
        for (int32_t s = 1; s <= gWindItems.capacity; ++s) {
            const WindItem it = WindItemGet(kai, xy, s);
            if (it.xy != 0) out.push_back(it);
        }
        return out;
    }
    static float Area(const WindItem& it) { return it.w * (it.h1 + it.h2) / 2; }
    // The cut pieces in use.
    static std::vector<WindMitukeRec> Cut() {
        std::vector<WindMitukeRec> out;
        for (size_t i = 1; i < gRoofStrips.cut.size(); ++i)
            if (gRoofStrips.cut[i].Kind != 0 && gRoofStrips.cut[i].U[1] != 0.0f)
                out.push_back(gRoofStrips.cut[i]);
        return out;
    }
    static WindMitukeRec Line(int16_t level, float u1, float z1, float u2, float z2, int16_t face,
                              float v = 5) {
        return Piece(11, level, 1, u1, v, u2, v, 0, z1, z2, face);
    }
};

// ---- visible pieces ----

TEST_F(WindAreaTest, OverlappingWallsOfOneFaceKeepTheOneInView) {
    struct Case {
        const char* what;
        WindMitukeRec first, second;
        std::vector<float> keptTops;  // Z(4) of the pieces left, in slot order
    };
    const Case cases[] = {
        {"identical pieces enter once",
         Piece(6, 1, 1, 1, 1, 9, 1, 3.5f, 6.4f, 6.4f, 1),
         Piece(6, 1, 1, 1, 1, 9, 1, 3.5f, 6.4f, 6.4f, 1),
         {6.4f}},
        {"a shorter lower wall behind a longer one is dropped",
         Piece(6, 1, 1, 1, 1, 9, 1, 3.5f, 6.4f, 6.4f, 1),
         Piece(6, 1, 1, 2, 3, 8, 3, 3.5f, 5.0f, 5.0f, 1),
         {6.4f}},
        {"the longer wall replaces a shorter one",
         Piece(6, 1, 1, 2, 3, 8, 3, 3.5f, 5.0f, 5.0f, 1),
         Piece(6, 1, 1, 1, 1, 9, 1, 3.5f, 6.4f, 6.4f, 1),
         {6.4f}},
        {"of one span the higher replaces the lower",
         Piece(6, 1, 1, 1, 3, 9, 3, 3.5f, 5.0f, 5.0f, 1),
         Piece(6, 1, 1, 1, 1, 9, 1, 3.5f, 6.4f, 6.4f, 1),
         {6.4f}},
        {"of one span the lower stays out",
         Piece(6, 1, 1, 1, 1, 9, 1, 3.5f, 6.4f, 6.4f, 1),
         Piece(6, 1, 1, 1, 3, 9, 3, 3.5f, 5.0f, 5.0f, 1),
         {6.4f}},
        {"another face keeps both",
         Piece(6, 1, 1, 1, 1, 9, 1, 3.5f, 6.4f, 6.4f, 1),
         Piece(6, 1, 1, 1, 3, 9, 3, 3.5f, 5.0f, 5.0f, 2),
         {6.4f, 5.0f}},
        {"walls apart keep both",
         Piece(6, 1, 1, 1, 1, 4, 1, 3.5f, 6.4f, 6.4f, 1),
         Piece(6, 1, 1, 4, 1, 9, 1, 3.5f, 5.0f, 5.0f, 1),
         {6.4f, 5.0f}},
    };
    for (const Case& c : cases) {
        VisiblePieceTable(1, 1).assign(1, WindMitukeRec{});
        VisiblePieceAdd(c.first);
        VisiblePieceAdd(c.second);
        std::vector<float> tops;
        for (const WindMitukeRec& r : Visible(1, 1)) tops.push_back(r.Z[4]);
        EXPECT_EQ(tops, c.keptTops) << c.what;
    }
}

TEST_F(WindAreaTest, HandrailsAreCutByTheWallInFront) {
    // Storey-2 walls from 2 to 8 at depth 1, 6.4 to 9.2; handrails on the
    // level-2 floor at depth 1.5 (behind the wall).
    Model({Piece(6, 2, 1, 2, 1, 8, 1, 6.4f, 9.2f, 9.2f, 1),
           Piece(7, 2, 1, 2, 1.5f, 8, 1.5f, 6.4f, 7.5f, 7.5f, 1, 1),
           Piece(7, 2, 1, 0, 1.6f, 10, 1.6f, 6.4f, 7.5f, 7.5f, 1, 2)});
    LevelWallPiecesAdd(2, 1);
    LevelHandrailPiecesAdd(2, 1);
    std::vector<std::pair<float, float>> handrails;
    for (const WindMitukeRec& r : Visible(2, 1))
        if (r.Kind == 7) handrails.emplace_back(r.U[1], r.U[2]);
    // The first one vanishes; of the longer one its two ends stay.
    EXPECT_EQ(handrails, (std::vector<std::pair<float, float>>{{0, 2}, {8, 10}}));
    for (const WindMitukeRec& r : Visible(2, 1))
        if (r.Kind == 7) {
            EXPECT_FLOAT_EQ(r.Z[1], 6.4f);
            EXPECT_FLOAT_EQ(r.Z[4], 7.5f);
        }
}

TEST_F(WindAreaTest, HandrailAboveAWallKeepsThePartOverItsTop) {
    // A wall 6.4..7.0 and a handrail 6.4..7.5 over the same span: the strip
    // from 7.0 to 7.5 is left.
    Model({Piece(6, 2, 1, 2, 1, 8, 1, 6.4f, 7.0f, 7.0f, 1),
           Piece(7, 2, 1, 2, 1.5f, 8, 1.5f, 6.4f, 7.5f, 7.5f, 1)});
    LevelWallPiecesAdd(2, 1);
    LevelHandrailPiecesAdd(2, 1);
    std::vector<WindMitukeRec> rails;
    for (const WindMitukeRec& r : Visible(2, 1))
        if (r.Kind == 7) rails.push_back(r);
    ASSERT_EQ(rails.size(), 1u);
    EXPECT_FLOAT_EQ(rails[0].Z[1], 7.0f);
    EXPECT_FLOAT_EQ(rails[0].Z[4], 7.5f);
    EXPECT_FLOAT_EQ(rails[0].U[1], 2.0f);
    EXPECT_FLOAT_EQ(rails[0].U[2], 8.0f);
}

TEST_F(WindAreaTest, HiddenHandrailsAreRemovedAboveLevelOneOnly) {
    for (int16_t level : {1, 2}) {
        VisiblePieceTable(level, 1).assign(1, Piece(7, level, 1, 3, 1, 5, 1, 3.5f, 4.0f, 4.0f, 1));
        EXPECT_EQ(HandrailHiddenRemove(level, 1, 1, 2, 6), level == 1 ? 0 : 1) << level;
        EXPECT_EQ(VisiblePieceTable(level, 1)[0].Kind, level == 1 ? 7 : kMitukeFree);
    }
    // A handrail reaching past the span stays.
    VisiblePieceTable(2, 1).assign(1, Piece(7, 2, 1, 3, 1, 7, 1, 3.5f, 4.0f, 4.0f, 1));
    EXPECT_EQ(HandrailHiddenRemove(2, 1, 1, 2, 6), 0);
}

TEST_F(WindAreaTest, AuxiliaryWallOnANegativeTemporaryLineNeverEnters) {
    // Temporary lines of level 3 along y = 1: code -1 from 1 to 5, code 1
    // from 6 to 9.
    MemberRec a = Rec(1, 1, 5, 1), b = Rec(6, 1, 9, 1);
    a.p1 = -1;
    b.p1 = 1;
    Put(28, 3, {a, b});
    VisiblePieceAdd(Piece(8, 3, 1, 1, 1, 5, 1, 9.2f, 10.2f, 10.2f, 1));
    VisiblePieceAdd(Piece(8, 3, 1, 6, 1, 9, 1, 9.2f, 10.2f, 10.2f, 1));
    const auto kept = Visible(3, 1);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_FLOAT_EQ(kept[0].U[1], 6.0f);
}

TEST_F(WindAreaTest, NoModelIsReportedAndMakesNothing) {
    gMituke.MitukeUsedCount = 0;
    EXPECT_EQ(VisiblePieceMake(false, 1), 0);
    EXPECT_NE(Messages().find("見付面積算定のためのﾃﾞｰﾀが不足している可能性があります。"),
              std::string::npos);
    ErrCollectorResetForTest();
    ErrJobStart();
    gModel.ZoningSetting = 1;
    gModel.ZoneCalcOn = 1;
    gModel.CurrentZone = 1;
    EXPECT_EQ(VisiblePieceMake(false, 1), 0);
    EXPECT_NE(Messages().find("ゾーンNo.2で見付面積算定のためのﾃﾞｰﾀが不足"), std::string::npos);
}

// ---- roof cut and strips ----

TEST_F(WindAreaTest, TopStoreyRoofStaysWholeAndVeryHighRoofsAreReported) {
    // Gable of the top storey seen from the south: eaves 9.2, ridge 10.7.
    Model({Line(3, 0.5f, 9.2f, 10.6f, 9.2f, 1), Line(3, 0.5f, 10.7f, 10.6f, 10.7f, 3)});
    RoofSegmentCut(2, 1, 1, 1, RoofPath::kWind);
    const auto cut = Cut();
    ASSERT_EQ(cut.size(), 2u);
    for (const WindMitukeRec& r : cut) {
        EXPECT_FLOAT_EQ(r.U[1], 0.5f);
        EXPECT_FLOAT_EQ(r.U[2], 10.6f);
    }
    EXPECT_EQ(Messages(), "");
    // A roof line whose lower end is more than 13 m above the ground (3).
    Model({Line(3, 0.5f, 16.1f, 10.6f, 16.5f, 1)});
    RoofSegmentCut(2, 1, 1, 1, RoofPath::kWind);
    EXPECT_NE(Messages().find("屋根高さが 13.0m を超えています。"), std::string::npos);
}

TEST_F(WindAreaTest, RoofLinesAreCutAtTheBandLineAndClosedAlongIt) {
    // A lower gable of level 2 (over storey 1) from 6.4 up to 8.4 over 1..9;
    // storey 1's band A ends at storey 2's mid-height 6.4 + 1.4 = 7.8,
    // reached at 3.8 and 6.2.
    Model({Line(2, 1, 6.4f, 5, 8.4f, 1), Line(2, 5, 8.4f, 9, 6.4f, 1)});
    RoofSegmentCut(1, 1, 1, 1, RoofPath::kWind);
    auto cut = Cut();
    ASSERT_EQ(cut.size(), 3u);
    EXPECT_FLOAT_EQ(cut[0].U[1], 1.0f);
    EXPECT_NEAR(cut[0].U[2], 3.8f, 1e-4);
    EXPECT_FLOAT_EQ(cut[0].Z[2], 7.8f);
    // The closing edge between the two cut points.
    EXPECT_NEAR(cut[1].U[1], 3.8f, 1e-4);
    EXPECT_NEAR(cut[1].U[2], 6.2f, 1e-4);
    EXPECT_FLOAT_EQ(cut[1].Z[1], 7.8f);
    EXPECT_FLOAT_EQ(cut[1].Z[2], 7.8f);
    EXPECT_NEAR(cut[2].U[1], 6.2f, 1e-4);
    EXPECT_FLOAT_EQ(cut[2].U[2], 9.0f);
    // Band B of storey 2 keeps the upper parts and needs no closing edge.
    RoofSegmentCut(2, 1, 2, 1, RoofPath::kWind);
    cut = Cut();
    ASSERT_EQ(cut.size(), 2u);
    EXPECT_NEAR(cut[0].U[1], 3.8f, 1e-4);
    EXPECT_FLOAT_EQ(cut[0].Z[1], 7.8f);
    EXPECT_FLOAT_EQ(cut[0].U[2], 5.0f);
    EXPECT_FLOAT_EQ(cut[1].U[1], 5.0f);
    EXPECT_NEAR(cut[1].U[2], 6.2f, 1e-4);
}

TEST_F(WindAreaTest, LevelEavesAtTheCutHeightBelongToBandAOnly) {
    Model({Line(2, 1, 7.8f, 9, 7.8f, 1)});
    RoofSegmentCut(2, 1, 2, 1, RoofPath::kWind);
    EXPECT_TRUE(Cut().empty());
    RoofSegmentCut(1, 1, 1, 1, RoofPath::kWind);
    EXPECT_EQ(Cut().size(), 1u);
}

TEST_F(WindAreaTest, RoofSeenEndOnBecomesAVergeOfTheRidgeOffset) {
    // One level ridge line over the top storey with an offset of 0.3.
    WindMitukeRec ridge = Line(3, 1, 10.7f, 10, 10.7f, 3);
    ridge.Z[5] = 0.3f;
    Model({ridge});
    WindItemTableEmpty();
    RoofItemsMake(2, 1, 1, 1);
    const auto items = Items(2, 1);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].kubun, 11);
    EXPECT_FLOAT_EQ(items[0].ab, 1);
    EXPECT_FLOAT_EQ(items[0].c, 0);
    EXPECT_FLOAT_EQ(items[0].w, 9);
    EXPECT_FLOAT_EQ(items[0].h1, 0.3f);
    EXPECT_FLOAT_EQ(items[0].h2, 0.3f);
    EXPECT_FLOAT_EQ(items[0].g, 5.5f);
}

TEST_F(WindAreaTest, GableRoofOfTheTopStoreyGivesOneRoofItemPerStrip) {
    // Eaves 9.2 and ridge 10.7 over 0.5..10.6 (simple sections: one strip).
    Model({Line(3, 0.5f, 9.2f, 10.6f, 9.2f, 1), Line(3, 0.5f, 10.7f, 10.6f, 10.7f, 3)});
    gRoofStrips.simpleSections = true;
    WindItemTableEmpty();
    RoofItemsMake(2, 1, 1, 1);
    const auto items = Items(2, 1);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].kubun, 11);
    EXPECT_NEAR(items[0].w, 10.1f, 1e-5);
    EXPECT_NEAR(items[0].h1, 1.5f, 1e-5);
    EXPECT_NEAR(items[0].h2, 1.5f, 1e-5);
    EXPECT_NEAR(items[0].g, 5.55f, 1e-5);
}

TEST_F(WindAreaTest, StripBordersMergeWithinThreeDecimals) {
    std::vector<float> b{0, 5, 1.0001f, 1.0004f, 999, 9999};
    BreakpointSort(b);
    EXPECT_EQ(b, (std::vector<float>{0, 1.0001f, 5, 999}));
    gRoofStrips.simpleSections = true;
    EXPECT_EQ(StripBreakpointsInit(1, 1), (std::vector<float>{-100, 100}));
    gRoofStrips.simpleSections = false;
    EXPECT_EQ(StripBreakpointsInit(1, 1), (std::vector<float>{0, 999}));
}

// ---- wall items ----

TEST_F(WindAreaTest, WallsAreCutAtTheMidHeightOfTheirStorey) {
    // A full-height wall of storey 2 (6.4 to 9.2) from 1 to 10.1; a wall of
    // storey 2 whose top slopes from 7.4 to 9.2 over 12..16; a handrail on
    // the floor of storey 2.
    Model({Piece(6, 2, 1, 1, 1, 10.1f, 1, 6.4f, 9.2f, 9.2f, 1),
           Piece(6, 2, 1, 12, 1, 16, 1, 6.4f, 7.4f, 9.2f, 1),
           Piece(7, 2, 1, 3, 0.3f, 7, 0.3f, 6.4f, 7.5f, 7.5f, 1)});
    WindItemTableEmpty();
    WallItemsMake(1);
    // Storey 2, band B: the part above 7.8, 1.4 m (SH(2) / 2) of the full
    // wall; of the sloping one the triangle above the line, which it crosses
    // at 12 + 4 x 0.4 / 1.8.
    const float cross = 12 + 4 * 0.4f / 1.8f;
    float b2 = 0;
    for (const WindItem& it : Items(2, 1)) {
        EXPECT_EQ(it.kubun, 6);
        EXPECT_FLOAT_EQ(it.ab, 2);
        b2 += Area(it);
    }
    EXPECT_NEAR(b2, 9.1f * 1.4f + (16 - cross) * 1.4f / 2, 1e-4);
    // Storey 1, band A: 1.4 m of the full wall, the sloping wall's real
    // area below the line (full band less a negative triangle), the handrail
    // whole (1.1 m).
    float walls = 0, rails = 0;
    int negative = 0;
    for (const WindItem& it : Items(1, 1)) {
        EXPECT_FLOAT_EQ(it.ab, 1);
        if (it.kubun == 7) {
            rails += Area(it);
        } else {
            EXPECT_EQ(it.kubun, -6);
            walls += Area(it);
            negative += Area(it) < 0 ? 1 : 0;
        }
    }
    EXPECT_EQ(negative, 1);
    EXPECT_NEAR(rails, 4 * 1.1f, 1e-4);
    EXPECT_NEAR(walls, 9.1f * 1.4f + (cross - 12) * (1.0f + 1.4f) / 2 + (16 - cross) * 1.4f, 1e-4);
}

// An auxiliary wall of level 2 (floor 6.4, mid-height line 6.4 + 1.4 =
// 7.8), 4 m wide, top 8.0, whose bottom runs from 6.0 (below the floor line)
// to 6.8 (above it): storey 1 takes the part below the line, from the
// bottom up, 1.8 m at its left end and 1.0 m at its right,
// 4 x (1.8 + 1.0) / 2 = 5.6 m².
TEST_F(WindAreaTest, AuxiliaryWallCrossingItsFloorLineKeepsItsLowerPart) {
    WindMitukeRec aux = Piece(8, 2, 1, 1, 1, 5, 1, 6.0f, 8.0f, 8.0f, 1);
    aux.Z[2] = 6.8f;
    Model({aux});
    WindItemTableEmpty();
    WallItemsMake(1);
    const auto items = Items(1, 1);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].kubun, -8);
    EXPECT_FLOAT_EQ(items[0].ab, 1);
    EXPECT_NEAR(items[0].h1, 1.8f, 1e-4);
    EXPECT_NEAR(items[0].h2, 1.0f, 1e-4);
    EXPECT_NEAR(Area(items[0]), 5.6f, 1e-4);
    // Its bottom rising above the line on the right (to 8.2, top 9.0): cut
    // where it crosses 7.8, 1.8 / (1.8 + 0.4) of the width from the left.
    aux.Z[2] = 8.2f;
    aux.Z[3] = aux.Z[4] = 9.0f;
    Model({aux});
    WindItemTableEmpty();
    WallItemsMake(1);
    const auto cut = Items(1, 1);
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_NEAR(cut[0].w, 4 * 1.8f / 2.2f, 1e-4);
    EXPECT_NEAR(Area(cut[0]), 4 * 1.8f / 2.2f * 1.8f / 2, 1e-4);
}

TEST_F(WindAreaTest, GableWallsCountForTheTopStoreyAndLeewardFacesNeedTheSwitch) {
    // Two auxiliary walls of the roof level making a triangle 9.2..10.7 on
    // the south (windward), the same on the north (leeward).
    Model({Piece(8, 3, 1, 1, 1, 5.55f, 1, 9.2f, 9.2f, 10.7f, 1),
           Piece(8, 3, 1, 5.55f, 1, 10.1f, 1, 9.2f, 10.7f, 9.2f, 1),
           Piece(8, 3, 1, 1, 8, 5.55f, 8, 9.2f, 9.2f, 10.7f, 2),
           Piece(8, 3, 1, 5.55f, 8, 10.1f, 8, 9.2f, 10.7f, 9.2f, 2)});
    for (int16_t sides : {0, 1}) {
        gWindForce.windWindHoukou = sides;
        WindItemTableEmpty();
        WallItemsMake(1);
        const auto items = Items(3, 1);
        ASSERT_EQ(items.size(), sides ? 4u : 2u) << sides;
        float area = 0;
        for (const WindItem& it : items) {
            EXPECT_EQ(it.kubun, 8);
            EXPECT_FLOAT_EQ(it.ab, 1);
            if (!sides) {
                EXPECT_EQ(it.houkou, 1);
            }
            area += Area(it);
        }
        EXPECT_NEAR(area, (sides ? 2 : 1) * 9.1f * 1.5f / 2, 1e-4);
    }
}

}  // namespace
}  // namespace zel
