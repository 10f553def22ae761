// The Article 46 projected areas with their formula lines, and the
// outer-wall thickness in the model. Levels of the fixture: floors 3.5,
// 6.4, 9.2 (storeys 2.9 and 2.8 m).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "common/numrules.h"
#include "common/vqmylib_text.h"
#include "editor/mune_make.h"
#include "document/vqdezedado.h"
#include "horizontal/rei_mituke.h"
#include "horizontal/visible_pieces.h"
#include "horizontal/vqwind.h"
#include "horizontal/wall_sections.h"
#include "horizontal/wall_thick.h"
#include "horizontal/wind_force.h"
#include "horizontal/wind_items.h"
#include "model/outline_loops.h"
#include "project/vqgene.h"
#include "walls/vqrei46.h"
#include "wind_fixture.h"

namespace zel {
namespace {

using test::ModelOf;
using test::Piece;
using test::Put;
using test::Rec;

class ReiMitukeTest : public test::WindModelTest {
protected:
    void SetUp() override {
        WindModelTest::SetUp();
        WindItemTableReset();
        WindForceReset();
        gWallSections = WallSectionState{};
        gVisiblePieces = VisiblePieceState{};
        CalcObjectNew();
        doc = Document();
        KaiLevelMake();
    }
    void TearDown() override {
        DocumentSet(nullptr);
        WindItemTableReset();
        WindForceReset();
        gWallSections = WallSectionState{};
        gVisiblePieces = VisiblePieceState{};
        WindModelTest::TearDown();
    }
    // A box 9.1 x 7.28 m from (1, 1) on each storey: walls of the storey
    // height on its seismic floor.
    static void TwoStoreyBox() {
        for (int storey : {1, 2}) {
            const float h = storey == 1 ? 2.9f : 2.8f;
            Put(17, storey, {Rec(1, 1, 10.1f, 8.28f)});
            Put(6, storey,
                {Rec(1, 1, 10.1f, 1, 1, h, h), Rec(10.1f, 1, 10.1f, 8.28f, 1, h, h),
                 Rec(1, 8.28f, 10.1f, 8.28f, 1, h, h), Rec(1, 1, 1, 8.28f, 1, h, h)});
        }
    }
    // The ridge-line dialog's gable roof over the box (ridge along X at
    // y = 4.64, 3.64 x 0.4 = 1.456 m above the wall tops, eaves level 0,
    // thickness 0.15): eaves 1 and 4, verges 2, 3 (east) and 5, 6 (west),
    // ridge 7; with `walls` also the gable walls, their temporary lines and
    // the two roof planes.
    void GableRoof(bool walls) {
        doc->Gene()->Yanekoubai(4);
        std::vector<MemberRec> lines;
        ASSERT_EQ(MuneAutoMake(Rec(1, 1, 10.1f, 1), Rec(1, 1, 1, 8.28f), {0, 4, 0, 4}, 0, lines,
                               true, 0.15f),
                  7);
        int32_t no = 1;
        for (const MemberRec& m : lines) MemberSet(kind::kMune, 3, no++, m);
        Put(19, 3, {Rec(1, 1, 10.1f, 8.28f)});
        if (!walls) return;
        Put(kind::kTumakabe, 3,
            {Rec(10.1f, 1, 10.1f, 4.64f, 0, 0, 1.456f), Rec(10.1f, 4.64f, 10.1f, 8.28f, 0, 1.456f, 0),
             Rec(1, 1, 1, 4.64f, 0, 0, 1.456f), Rec(1, 4.64f, 1, 8.28f, 0, 1.456f, 0)});
        Put(kind::kTempLine, 3, {Rec(10.1f, 1, 10.1f, 8.28f, 1), Rec(1, 1, 1, 8.28f, 2)});
        for (auto [plane, direction, ridges] :
             {std::tuple{1, 3, std::array<float, 4>{1, 2, 7, 6}},
              std::tuple{2, 4, std::array<float, 4>{3, 4, 5, 7}}}) {
            PolyRec f;
            for (size_t k = 0; k < 4; ++k) f.x[k] = ridges[k];
            f.p1 = 4;
            f.i3 = static_cast<int16_t>(direction);
            PolyMemberSet(kind::kYanemem, 3, plane, f);
        }
    }
    // A formula line as the report shows it.
    static std::string Line(const std::string& label, const std::string& expr,
                            const std::string& area) {
        return label + " " + VQmyLib::ChrFormat(expr, 50, 0) + " = " +
               VQmyLib::ChrFormat(area, 8, 2) + "\r\n";
    }
    static std::string Total(const std::string& area) {
        return std::string(59, ' ') + std::string(14, '-') + "\r\n" + std::string(63, ' ') +
               VQmyLib::ChrFormat(area, 8, 2) + "\r\n\r\n";
    }
    VQdezeDado* doc = nullptr;
};

TEST_F(ReiMitukeTest, BoxWithWallsOnlyGivesTheBandsAboveTheLinesByHand) {
    TwoStoreyBox();
    MitukeModelMake();
    ReiBandAreas areas{};
    std::string x, y;
    EXPECT_EQ(ReiMitukeSikiMake(areas, x, y), 11);
    // Wind in Y, the south wall 9.1 wide: storey 2 above 6.4 + 1.35 (2.8 -
    // 1.35 = 1.45 m); storey 1 above 3.5 + 1.35 (1.55 m) and 1.35 m of
    // storey 2's wall.
    EXPECT_FLOAT_EQ(areas[2][1], 13.195f);
    EXPECT_FLOAT_EQ(areas[1][1], 12.285f + 14.105f);
    EXPECT_EQ(y, "2階\r\n" + Line("ｶﾍﾞ2F上: ", "9.100 * 1.450", "13.195") + Total("13.195") +
                     "1階\r\n" + Line("ｶﾍﾞ2F下: ", "9.100 * 1.350", "12.285") +
                     Line("ｶﾍﾞ1F上: ", "9.100 * 1.550", "14.105") + Total("26.390"));
    // Wind in X, the east wall 7.28 wide.
    EXPECT_FLOAT_EQ(areas[2][2], 7.28f * 1.45f);
    EXPECT_NEAR(areas[1][2], 7.28f * (1.35f + 1.55f), 1e-4);
    // Stored in the Article 46 object, whose check adds the storeys above.
    VQRei46& rei = *doc->Rei46();
    EXPECT_FLOAT_EQ(rei.ReiWay(1), areas[1][1]);
    EXPECT_FLOAT_EQ(rei.ReiWax(2), areas[2][2]);
    EXPECT_NEAR(rei.ReiWay_ZH(1), 13.195f + 26.39f, 1e-3);
    EXPECT_EQ(rei.MitukeSikiY(), y);
    EXPECT_EQ(rei.MitukeSikiX(), x);
    EXPECT_EQ(WindSideTable(1, 1, 0), 1);
    EXPECT_EQ(WindSideTable(1, 2, 0), 1);
}

// Wind in X sees the gable ends of the box. Storey 2: the east wall above
// 6.4 + 1.35, 7.28 x 1.45 = 10.556; the gable above the wall top, two
// triangles of 3.64 x 1.456 / 2 = 2.650 (2.64992), when the gable walls are
// entered. Without them the band keeps the wall and the verge strips only.
TEST_F(ReiMitukeTest, GableEndCountsItsTriangleOnceItsWallsAreEntered) {
    TwoStoreyBox();
    GableRoof(false);
    MitukeModelMake();
    ReiBandAreas areas{};
    std::string x, y;
    ASSERT_GT(ReiMitukeSikiMake(areas, x, y), 0);
    EXPECT_EQ(x.find("補ｶﾍﾞ"), std::string::npos) << x;
    const float without = areas[2][2];
    EXPECT_LT(without, 10.556f + 2.0f) << x;

    GableRoof(true);
    MitukeModelMake();
    ASSERT_GT(ReiMitukeSikiMake(areas, x, y), 0);
    const std::string triangle = Line("補ｶﾍﾞ  : ", "3.640 * 1.456 / 2 ", "2.650");
    ASSERT_NE(x.find(triangle), std::string::npos) << x;
    EXPECT_NE(x.find(triangle, x.find(triangle) + 1), std::string::npos) << x;
    EXPECT_NE(x.find(Line("ｶﾍﾞ2F上: ", "7.280 * 1.450", "10.556")), std::string::npos) << x;
    EXPECT_NEAR(areas[2][2], 10.556f + 2 * 2.650f, 1e-3) << x;
    // Storey 1 is not touched: 7.28 x (1.35 + 1.55).
    EXPECT_NEAR(areas[1][2], 7.28f * 2.9f, 1e-3);
    EXPECT_EQ(doc->Rei46()->ReiWax(2), areas[2][2]);

    // The wind items of X: the two triangles of the windward (east) gable,
    // items of the roof level counted for storey 2.
    WindItemTableReset();
    ASSERT_GT(WindAreaDataMake(1), 0);
    float gable = 0;
    int n = 0;
    for (int32_t s = 1; s <= gWindItems.capacity; ++s) {
        const WindItem it = WindItemGet(3, 2, s);
        if (it.xy == 0 || std::abs(it.kubun) != kind::kTumakabe) continue;
        gable += it.w * (it.h1 + it.h2) / 2;
        ++n;
    }
    EXPECT_EQ(n, 2);
    EXPECT_NEAR(gable, 2 * 3.64f * 1.456f / 2, 1e-3);
}

// The eaves side (wind in Y) of a roof whose eaves line lies 0.15 below the
// wall tops (9.05; ridge 9.05 + 1.456 = 10.506): the wall item of storey 2
// reaches the wall top (9.1 x (2.8 - 1.4) = 12.74), so the roof counts from
// there, 9.1 x (10.506 - 9.2) = 9.1 x 1.306 = 11.885, on the wind path as in
// the Article 46 formulas; the band between eaves and wall top is not
// counted twice.
TEST_F(ReiMitukeTest, RoofStripsStartAtTheWallTopOnBothPaths) {
    CurrentAppType = 1;  // finishes as given: the walls have finish 1
    TwoStoreyBox();
    doc->Gene()->Yanekoubai(4);
    std::vector<MemberRec> lines;
    ASSERT_EQ(MuneAutoMake(Rec(1, 1, 10.1f, 1), Rec(1, 1, 1, 8.28f), {0, 4, 0, 4}, -0.15f, lines,
                           true, 0.15f),
              7);
    int32_t no = 1;
    for (const MemberRec& m : lines) MemberSet(kind::kMune, 3, no++, m);
    Put(19, 3, {Rec(1, 1, 10.1f, 8.28f)});
    MitukeModelMake();
    ReiBandAreas areas{};
    std::string x, y;
    ASSERT_GT(ReiMitukeSikiMake(areas, x, y), 0);
    EXPECT_NE(y.find(Line("ﾔﾈ     : ", "9.100 * 1.306", "11.885")), std::string::npos) << y;

    WindItemTableReset();
    ASSERT_GT(WindAreaDataMake(1), 0);
    float roof = 0, wall = 0;
    for (int32_t s = 1; s <= gWindItems.capacity; ++s) {
        const WindItem it = WindItemGet(2, 1, s);
        if (it.xy == 0) continue;
        const float a = it.w * (it.h1 + it.h2) / 2;
        if (it.kubun == kind::kMune) roof += a;
        if (it.kubun == kind::kWall) wall += a;
    }
    EXPECT_NEAR(wall, 9.1f * 1.4f, 1e-3);
    EXPECT_NEAR(roof, 9.1f * 1.306f, 1e-3);
}

TEST_F(ReiMitukeTest, TheLargerSideIsChosenEqualTotalsTakeSideOne) {
    TwoStoreyBox();
    gWindForce.reiWindHoukou = 1;
    MitukeModelMake();
    ReiBandAreas areas{};
    std::string x, y;
    // The box is the same seen from either side.
    EXPECT_EQ(ReiMitukeSikiMake(areas, x, y), 11);
    // One storey whose north wall (leeward in direction 1) stands 0.5 m
    // higher than the south wall: 9.1 x 2.05 against 9.1 x 1.55.
    OneStorey();
    KaiLevelMake();
    ModelOf({Piece(6, 1, 1, 1, 1, 10.1f, 1, 3.5f, 6.4f, 6.4f, 1),
             Piece(6, 1, 1, 1, 8.28f, 10.1f, 8.28f, 3.5f, 6.9f, 6.9f, 2),
             Piece(6, 1, 2, 1, 89.9f, 8.28f, 89.9f, 3.5f, 6.4f, 6.4f, 1)});
    gMituke.MitukeUsedCount = 3;
    EXPECT_EQ(ReiMitukeSikiMake(areas, x, y), 12);
    EXPECT_EQ(WindSideTable(1, 1, 0), 2);
    EXPECT_EQ(WindSideTable(1, 2, 0), 1);
    EXPECT_FLOAT_EQ(areas[1][1], 18.655f);
    EXPECT_EQ(y, "1階\r\n" + Line("ｶﾍﾞ1F上: ", "9.100 * 2.050", "18.655") + Total("18.655"));
}

TEST_F(ReiMitukeTest, FormulasAndSidesComeBackFromTheProjectFile) {
    OneStorey();
    KaiLevelMake();
    gWindForce.reiWindHoukou = 1;
    ModelOf({Piece(6, 1, 1, 1, 1, 10.1f, 1, 3.5f, 6.4f, 6.4f, 1),
             Piece(6, 1, 1, 1, 8.28f, 10.1f, 8.28f, 3.5f, 6.9f, 6.9f, 2)});
    gMituke.MitukeUsedCount = 2;
    ReiBandAreas areas{};
    std::string x, y;
    ASSERT_EQ(ReiMitukeSikiMake(areas, x, y), 12);
    const std::string text = doc->Rei46Save() + doc->WindSave();
    CalcObjectNew();
    doc = Document();
    EXPECT_EQ(WindSideTable(1, 1, 0), 1);
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find("\r\n", at);
        doc->CalcSectionLineRead(text.substr(at, end - at));
        at = end + 2;
    }
    EXPECT_EQ(doc->Rei46()->MitukeSikiY(), y);
    EXPECT_EQ(WindSideTable(1, 1, 0), 2);
    EXPECT_EQ(gWindForce.reiWindHoukou, 1);
}

TEST_F(ReiMitukeTest, NoModelLeavesTheArticle46ObjectAlone) {
    doc->Rei46()->ReiWay(1, 5.0f);
    ReiBandAreas areas{};
    std::string x, y;
    EXPECT_EQ(ReiMitukeSikiMake(areas, x, y), 0);
    EXPECT_FLOAT_EQ(doc->Rei46()->ReiWay(1), 5.0f);
}

TEST_F(ReiMitukeTest, ShortWallOfTheStoreyAboveCountsItsRealArea) {
    // A storey-2 wall only 1.0 m high, 4 m wide: a negative line of 0.35 m
    // and the full 1.35 m band, 4.0 m² in all.
    VisiblePieceTable(2, 1).assign(1, Piece(6, 2, 1, 1, 1, 5, 1, 6.4f, 7.4f, 7.4f, 1));
    float area = 0;
    const std::string t = ReiWallSikiMake(1, 1, 6, 1, area, 1);
    EXPECT_FLOAT_EQ(area, 4.0f);
    EXPECT_EQ(t, "ｶﾍﾞ2F下: -" + VQmyLib::ChrFormat("4.000 * 0.350", 50, 0) + " = " +
                     VQmyLib::ChrFormat("-1.400", 8, 2) + "\r\n" +
                     Line("ｶﾍﾞ2F下: ", "4.000 * 1.350", "5.400"));
}

TEST_F(ReiMitukeTest, GableWallsCountWholeWhereTheRoofSlopesAcross) {
    // A triangle 4 m wide, 1.5 m high above the top storey (level 3).
    for (int16_t roofKind : {3, 1}) {
        WindMitukeRec g = Piece(6, 3, 1, 1, 1, 5, 1, 9.2f, 9.2f, 10.7f, 1);
        g.RoofKind = roofKind;
        VisiblePieceTable(3, 1).assign(1, g);
        float area = 0;
        const std::string t = ReiWallSikiMake(3, 1, 6, 2, area, 1);
        if (roofKind == 3) {
            EXPECT_EQ(t, "");
            EXPECT_EQ(area, 0.0f);
        } else {
            EXPECT_EQ(t, Line("ｶﾍﾞ3F　: ", "4.000 * 1.500 / 2 ", "3.000"));
        }
    }
}

TEST_F(ReiMitukeTest, FormulaForms) {
    struct Case {
        float a, b, w, e;
        const char* expr;
        float area;
    };
    const Case cases[] = {
        {1.2f, 1.2f, 2, 0, "2.000 * 1.200", 2.4f},
        {0, 1.5f, 4, 0, "4.000 * 1.500 / 2 ", 3.0f},
        {1.5f, 0, 4, 0.2f, "4.000 * 1.500 / 2  + 4.000 * 0.200", 3.8f},
        {1, 2, 2, 0, "2.000 * ( 1.000 + 2.000 ) / 2 ", 3.0f},
        {1, 2, 2, 0.25f, "2.000 * ( 1.000 + 2.000 ) / 2 + 2.000 * 0.250", 3.5f},
        {1, 1, 2, 0.25f, "2.000 * ( 1.000 + 0.250 )", 2.5f},
        {0, 0, 2, 0.25f, "2.000 * 0.250", 0.5f},
    };
    for (const Case& c : cases) {
        float area = 0;
        const std::string t = AreaSikiMake(area, c.a, c.b, c.w, c.e);
        EXPECT_FLOAT_EQ(area, c.area) << c.expr;
        EXPECT_EQ(t, " " + VQmyLib::ChrFormat(c.expr, 50, 0) + " = " +
                         VQmyLib::ChrFormat(FormatNumber(c.area, "0.000"), 8, 2))
            << c.expr;
    }
    float area = 1;
    EXPECT_EQ(AreaSikiMake(area, 0, 0, 2, 0), "");
    EXPECT_EQ(area, 0.0f);
}

// ---- outer-wall thickness ----

class WallThickTest : public ReiMitukeTest {
protected:
    // Model pieces of the storey's walls (and handrails) as given; the
    // outline of its seismic floors.
    static std::vector<std::pair<float, float>> Offset(const std::vector<WindMitukeRec>& recs) {
        ModelOf(recs);
        PointList polygon;
        const int16_t o = KaiOutlinePolygon(1, polygon);
        EXPECT_NE(o, 0);
        WallThickOffset(1, polygon, o, 0.075f);
        std::vector<std::pair<float, float>> out;
        for (int32_t i = 1; i <= gMituke.Upper(); ++i) {
            EXPECT_EQ(gMituke.At(i).U[4], gMituke.At(i).U[1]);
            EXPECT_EQ(gMituke.At(i).U[3], gMituke.At(i).U[2]);
            out.emplace_back(gMituke.At(i).U[1], gMituke.At(i).U[2]);
        }
        return out;
    }
};

TEST_F(WallThickTest, RectangleGrowsAtItsConvexCornersLShapeShrinksAtTheInnerOne) {
    Put(17, 1, {Rec(1, 1, 10.1f, 8.28f)});
    // South wall (Houkou 1) and east wall (Houkou 2: U = y).
    auto grown = Offset({Piece(6, 1, 1, 1, 1, 10.1f, 1, 3.5f, 6.4f, 6.4f, 1),
                         Piece(6, 1, 2, 1, 100 - 10.1f, 8.28f, 100 - 10.1f, 3.5f, 6.4f, 6.4f, 1)});
    EXPECT_NEAR(grown[0].first, 0.925f, 1e-5);
    EXPECT_NEAR(grown[0].second, 10.175f, 1e-5);
    EXPECT_NEAR(grown[1].first, 0.925f, 1e-5);
    EXPECT_NEAR(grown[1].second, 8.355f, 1e-5);
    // An L: (1, 1)-(10, 5) and (1, 5)-(5, 9); the wall along y = 5 from the
    // inner corner (5, 5) to (10, 5).
    Put(17, 1, {Rec(1, 1, 10, 5), Rec(1, 5, 5, 9)});
    auto l = Offset({Piece(6, 1, 1, 5, 5, 10, 5, 3.5f, 6.4f, 6.4f, 2)});
    EXPECT_NEAR(l[0].first, 5.075f, 1e-5);
    EXPECT_NEAR(l[0].second, 10.075f, 1e-5);
}

TEST_F(WallThickTest, HandrailEndsOutsideMoveOutOnTheOutlineIn) {
    Put(17, 1, {Rec(1, 1, 10.1f, 8.28f)});
    auto h = Offset({Piece(7, 1, 1, 2, 0.3f, 6, 0.3f, 3.5f, 4.6f, 4.6f, 1),
                     Piece(7, 1, 1, 3, 1, 6, 1, 3.5f, 4.6f, 4.6f, 1),
                     Piece(7, 1, 1, 3, 3, 6, 3, 3.5f, 4.6f, 4.6f, 1)});
    EXPECT_NEAR(h[0].first, 1.925f, 1e-5);
    EXPECT_NEAR(h[0].second, 6.075f, 1e-5);
    EXPECT_NEAR(h[1].first, 3.075f, 1e-5);
    EXPECT_NEAR(h[1].second, 5.925f, 1e-5);
    EXPECT_FLOAT_EQ(h[2].first, 3.0f);
    EXPECT_FLOAT_EQ(h[2].second, 6.0f);
}

TEST_F(WallThickTest, ZoneBoundaryEndsStayAndZeroThicknessChangesNothing) {
    MemberRec floor = Rec(1, 1, 10.1f, 8.28f);
    floor.zone = 2;
    Put(17, 1, {floor});
    // Zone 1 from x 1 to 5.55: the wall's west end lies on its corner.
    MemberRec z = Rec(1, 1, 5.55f, 8.28f);
    z.zone = 1;
    Put(29, 1, {z});
    gModel.ZoneCalcOn = 1;
    gModel.CurrentZone = 1;
    WindMitukeRec w = Piece(6, 1, 1, 1, 1, 10.1f, 1, 3.5f, 6.4f, 6.4f, 1);
    w.ZoneCode = 2;
    EXPECT_EQ(ZoneEdgeFree(2, 1, 1), 0);
    EXPECT_EQ(ZoneEdgeFree(2, 10.1f, 1), 1);
    EXPECT_EQ(ZoneEdgeFree(4, 1, 1), 1);
    auto kept = Offset({w});
    EXPECT_FLOAT_EQ(kept[0].first, 1.0f);
    EXPECT_NEAR(kept[0].second, 10.175f, 1e-5);
    // The model build takes the thickness of the wind data.
    gModel.ZoneCalcOn = 0;
    TwoStoreyBox();
    for (float t : {0.0f, 0.15f}) {
        doc->Wind()->WallThick(t);
        MitukeModelMake();
        const int32_t i = MitukeIndexFind(1, 6, 1, 1, 0);
        ASSERT_GT(i, 0);
        EXPECT_NEAR(gMituke.At(i).U[1], 1.0f - t / 2, 1e-5) << t;
        EXPECT_NEAR(gMituke.At(i).U[2], 10.1f + t / 2, 1e-5) << t;
    }
}

}  // namespace
}  // namespace zel
