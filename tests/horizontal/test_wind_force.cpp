// Wind force coefficients, the windward side and the wind force of the
// storeys and wall-line sections, with hand calculations.
#include <gtest/gtest.h>

#include <cmath>

#include <string>

#include "../walls/wall_fixture.h"
#include "common/vqmylib_text.h"
#include "document/vqdezedado.h"
#include "horizontal/vqhorizon.h"
#include "horizontal/vqwind.h"
#include "horizontal/wall_sections.h"
#include "horizontal/wind_force.h"
#include "horizontal/wind_items.h"
#include "materials/structure.h"
#include "model/axis_coord.h"
#include "model/axis_table.h"
#include "model/zoning.h"
#include "platform/encoding.h"
#include "wind_fixture.h"

namespace zel {
namespace {

using test::Put;
using test::Rec;

// A text as the report counts its columns: CP932 bytes.
std::string Cols(const std::string& utf8) { return Utf8ToCp932(utf8).text; }

// Items of a document's wind data, with velocity-pressure tables set by
// hand: storey mid-heights 4.95 / 7.8, kz 0.75 (storey 1) and 0.9 (storey
// 2), q as the test needs.
class WindForceTest : public test::WindModelTest {
protected:
    void SetUp() override {
        WindModelTest::SetUp();
        WindItemTableReset();
        WindForceReset();
        gWallSections = WallSectionState{};
        CalcObjectNew();
        doc = Document();
        gModel.AxisOrigin = {1.82f, 1.82f};
        Tables(50);
        WindItemsClear();
        // A model that counts as built: the wall extent of storey 1.
        gMituke.MitukeMadeFlag = 1;
        gMituke.MitukeUsedCount = 1;
        gMituke.WallMinPos[1] = {0, 1.82f, 1.82f};
        gMituke.WallMaxPos[1] = {0, 10.92f, 9.1f};
    }
    void TearDown() override {
        DocumentSet(nullptr);
        WindItemTableReset();
        WindForceReset();
        gWallSections = WallSectionState{};
        WindModelTest::TearDown();
    }
    static void Tables(float q) {
        gWindForce.tables.storeyMidHeights = {0, 4.95f, 7.8f, 10.15f};
        gWindForce.tables.kz = {0, 0.75f, 0.9f, 0.9f, q};
    }
    // An item at gRel from the origin of its direction.
    static void Item(int16_t kai, int16_t xy, int16_t kubun, int16_t ab, float w, float h1,
                     float h2, float c, float gRel, int16_t side) {
        WindItemAdd(kai, xy, kubun, ab, w, h1, h2, c, gRel + WindItemOrigin(xy), side, 0);
    }
    VQWind& wind() { return *doc->Wind(); }
    VQHorizon& horizon() { return *doc->VQHorizon(); }
    std::string Run(int16_t appType = 2) {
        WindItemSave();
        return WindForceRun(appType);
    }
    VQdezeDado* doc = nullptr;
};

TEST_F(WindForceTest, ItemForceAndMomentRoundHalvesToEven) {
    OneStorey();
    doc->CalcCondition_Hensin(1, 1);
    // A = 0.5 x (1.0 + 1.0) / 2 = 0.5 m²; C = 0.5 given; q = 50:
    // A·C·q = 12.5 → Qw = 12; at g' = 2.5 m, 12 x 2.5 = 30 → M = 30.
    Item(1, 1, 6, 2, 0.5f, 1.0f, 1.0f, -0.5f, 2.5f, 1);
    ASSERT_FALSE(Run().empty());
    EXPECT_EQ(wind().YKaiWindP(1), 12);
    EXPECT_EQ(wind().YWindP(1), 12);
    EXPECT_FLOAT_EQ(wind().Gx(1), 2.5f);  // 30 / 12
    EXPECT_FLOAT_EQ(KaiMitukeArea(1, 1), 0.5f);
    const WindSectionData* s = horizon().WindZone(1, 1, 0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->qw, 12);
    EXPECT_EQ(s->m, 30);
    // Label, 14 blanks without sections, Z (band B: its own mid-height),
    // C, kz, w, h1, h2, A, Qw, g', M; the rule and the totals in the same
    // columns.
    const std::string line = "ｶﾍﾞ    " + std::string(14, ' ') +
                             "4.950  0.500   1.000   0.500   1.000   1.000   0.500      12"
                             "   2.500      30\r\n";
    EXPECT_EQ(s->text.substr(0, line.size()), line);
    const std::string totals = s->text.substr(s->text.rfind("\r\n", s->text.size() - 3) + 2);
    EXPECT_EQ(totals, std::string(73, ' ') + "      12" + std::string(8, ' ') + "      30\r\n");
    EXPECT_NE(s->text.find(std::string(14, ' ') + std::string(86, '-') + "\r\n"),
              std::string::npos);
}

TEST_F(WindForceTest, CoefficientsBySideKindAndBand) {
    std::string text;
    const float roof4 = RoofForceCoef(4, text);
    struct Case {
        const char* what;
        int16_t level, kubun, ab;
        float c;
        int16_t side, s;
        bool on;
        float C, kz;
    };
    // Two storeys: the roof level is 3; kz(1) = 0.75.
    const Case cases[] = {
        {"wall, switch off", 1, 6, 2, 0, 1, 1, false, 0.8f * 0.75f + 0.4f, 0.75f},
        {"wall windward", 1, 6, 2, 0, 1, 1, true, 0.6f, 0.75f},
        {"wall leeward", 1, 6, 2, 0, 2, 1, true, 0.4f, 0.75f},
        {"wall FB", 1, 6, 2, 0, 3, 3, true, 1.0f, 0.75f},
        {"given coefficient", 1, 6, 2, -1.3f, 2, 1, true, 1.3f, 1.0f},
        {"verge off", 3, 11, 1, 0, 2, 1, false, 1.2f, 1.0f},
        {"verge windward", 3, 11, 1, 0, 1, 1, true, 0.8f, 1.0f},
        {"verge leeward", 3, 11, 1, 0, 2, 1, true, 0.4f, 1.0f},
        {"4寸 roof windward", 3, 11, 1, 4, 1, 1, true, roof4 - 0.5f, 1.0f},
        {"4寸 roof leeward", 3, 11, 1, 4, 2, 1, true, 0.5f, 1.0f},
        {"4寸 roof off", 3, 11, 1, 4, 2, 1, false, roof4, 1.0f},
        {"covered, no mono-pitch: leeward", 1, 6, 2, 0, -1, 1, true, 0.4f, 0.75f},
        {"band A on the top storey", 2, 6, 1, 0, 1, 1, true, 0.8f, 1.0f},
    };
    for (const Case& t : cases) {
        WindItemsClear();
        gWindForce.windWindHoukou = t.on ? 1 : 0;
        WindItemAdd(t.level, 1, t.kubun, t.ab, 1, 1, 1, t.c, 5, t.side, 0);
        float kz = 0;
        EXPECT_FLOAT_EQ(WindItemSideRole(t.level, 1, 1, t.s, kz), t.C) << t.what;
        EXPECT_FLOAT_EQ(kz, t.kz) << t.what;
    }
    // A covered wall of a mono-pitch roof keeps its negative role: nothing,
    // unless its coefficient is given.
    WindItemsClear();
    gWindForce.windWindHoukou = 1;
    WindItemAdd(1, 1, 6, 2, 1, 1, 1, 0, 5, -301, 0);
    WindItemAdd(1, 1, 6, 2, 1, 1, 1, -0.9f, 5, -301, 0);
    float kz = 0;
    EXPECT_FLOAT_EQ(WindItemSideRole(1, 1, 1, 1, kz), 0.0f);
    EXPECT_FLOAT_EQ(WindItemSideRole(1, 1, 2, 1, kz), 0.9f);
}

// Three storeys of 2.9, 2.8 and 2.8 m on a 0.5 m sill, H = 10 m, terrain III
// (Zb 5 m, α 0.2): kz = (Zb / H)^0.4 = 0.758 up to 5 m, so for the mid-heights
// of storeys 1 and 2 (1.95 and 4.8 m); (7.6 / 10)^0.4 = 0.896 for storey 3.
// The lower half of a storey-3 wall is counted in storey 2's band but stands
// at storey 3's height: its C is 0.8 x 0.896 + 0.4 = 1.117, not 1.006.
TEST_F(WindForceTest, BandAItemsTakeKzAtTheirOwnHeight) {
    gModel.StoreyCount = 3;
    gModel.TopStorey = 3;
    gModel.StoreyHeights = {0.5f, 2.9f, 2.8f, 2.8f, 0.0f};
    const float low = std::pow(5.0f / 10.0f, 0.4f), high = std::pow(7.6f / 10.0f, 0.4f);
    EXPECT_NEAR(low, 0.758f, 5e-4);
    EXPECT_NEAR(high, 0.896f, 5e-4);
    gWindForce.tables.storeyMidHeights = {0, 1.95f, 4.8f, 7.6f, 9.75f};
    gWindForce.tables.kz = {0, low, low, low, high, high, 50};
    gWindForce.windWindHoukou = 0;
    // South faces, 9.1 m wide: storey 3's wall below its mid-height (band A
    // of storey 2) and storey 2's own wall above it, 1.4 m each.
    Item(2, 1, -6, 1, 9.1f, 1.4f, 1.4f, 0, 4.55f, 1);
    Item(2, 1, 6, 2, 9.1f, 1.4f, 1.4f, 0, 4.55f, 1);
    float kz = 0;
    EXPECT_NEAR(WindItemSideRole(2, 1, 1, 1, kz), 0.8f * high + 0.4f, 1e-6);
    EXPECT_FLOAT_EQ(kz, high);
    EXPECT_NEAR(WindItemSideRole(2, 1, 2, 1, kz), 0.8f * low + 0.4f, 1e-6);
    EXPECT_FLOAT_EQ(kz, low);
    // A band-A item of the top storey is the roof's: fixed values, kz 1.
    Item(3, 1, 8, 1, 2, 1, 1, 0, 4.55f, 1);
    EXPECT_FLOAT_EQ(WindItemSideRole(3, 1, 1, 1, kz), 1.2f);
    EXPECT_FLOAT_EQ(kz, 1.0f);
    // Storey 2's force, q = 50: 12.74 x 1.1168 x 50 = 711.4 -> 711 and
    // 12.74 x 1.0063 x 50 = 641.0 -> 641.
    ASSERT_FALSE(Run().empty());
    EXPECT_EQ(wind().YKaiWindP(2), 711 + 641);
}

// Items of the roof level (coefficient 0: 0.8 windward, 0.4 leeward, 1.2
// both, 0 none; with the switch off 1.2 for any role) from a mono-pitch roof
// plane (code in the hundreds: 1 east, 2 west, 3 south, 4 north). A roof
// line seen in profile over the walls counts only on the side the roof
// falls to; walls of the plane swap roles for side 2.
TEST_F(WindForceTest, MonoPitchItemsTakeTheirRoleFromTheFall) {
    // The walls of the roof level span x 1.82..10.92 and y 1.82..9.1.
    gMituke.WallMinPos[3] = {0, 1.82f, 1.82f};
    gMituke.WallMaxPos[3] = {0, 10.92f, 9.1f};
    struct Case {
        const char* what;
        int16_t kubun, direction;
        float g;        // position of the item along its direction
        int16_t side;   // code as made: mono-pitch x 100 + face
        int16_t s;      // the side asked for
        bool on;
        float C;
    };
    const Case cases[] = {
        // Falling east (1), seen in profile with wind in X (direction 2).
        {"east: windward line, asked from the east", 11, 2, 5, 101, 1, true, 0.8f},
        {"east: leeward line, asked from the east", 11, 2, 5, 102, 1, true, 0.0f},
        {"east: windward line, asked from the west", 11, 2, 5, 101, 2, true, 0.4f},
        {"east: leeward line, asked from the west", 11, 2, 5, 102, 2, true, 0.0f},
        {"west: leeward line, asked from the west", 11, 2, 5, 202, 2, true, 0.0f},
        {"west: windward line, asked from the west", 11, 2, 5, 201, 2, true, 0.8f},
        {"switch off: the side asked", 11, 2, 5, 101, 1, false, 1.2f},
        {"switch off: the other side", 11, 2, 5, 102, 1, false, 0.0f},
        {"beyond the walls: as made", 11, 2, 0.5f, 102, 1, true, 0.4f},
        {"not in profile: as made", 11, 1, 5, 102, 1, true, 0.4f},
        // Falling south (3) or north (4), in profile with wind in Y.
        {"south: windward line, asked from the south", 11, 1, 5, 301, 1, true, 0.8f},
        {"south: leeward line, asked from the south", 11, 1, 5, 302, 1, true, 0.0f},
        {"south: windward line, asked from the north", 11, 1, 5, 301, 2, true, 0.4f},
        {"north: windward line, asked from the north", 11, 1, 5, 401, 2, true, 0.8f},
        {"north: leeward line, asked from the north", 11, 1, 5, 402, 2, true, 0.0f},
        // Walls of the plane: side 2 swaps windward and leeward.
        {"wall of an east plane, side 1", 6, 2, 5, 101, 1, true, 0.8f},
        {"wall of an east plane, side 2", 6, 2, 5, 101, 2, true, 0.4f},
        // No plane: the face asked is windward, the other leeward.
        {"no plane, the face asked", 11, 1, 5, 2, 2, true, 0.8f},
        {"no plane, the other face", 11, 1, 5, 1, 2, true, 0.4f},
        {"no plane, both faces asked as FB", 6, 1, 5, 3, 3, true, 1.2f},
    };
    for (const Case& t : cases) {
        WindItemsClear();
        gWindForce.windWindHoukou = t.on ? 1 : 0;
        WindItemAdd(3, t.direction, t.kubun, 1, 1, 1, 1, 0, t.g, t.side, 0);
        float kz = 0;
        EXPECT_FLOAT_EQ(WindItemSideRole(3, t.direction, 1, t.s, kz), t.C) << t.what;
    }
}

TEST_F(WindForceTest, WindwardSideIsTheOneWithTheLargerTotal) {
    gWindForce.windWindHoukou = 1;
    // Storey 1 (kz 0.75, q 50), A = 2 m² facing 1 and 4 m² facing 2:
    // side 1: 2 x 0.6 x 50 = 60 and 4 x 0.4 x 50 = 80, total 140;
    // side 2: 2 x 0.4 x 50 = 40 and 4 x 0.6 x 50 = 120, total 160.
    Item(1, 1, 6, 2, 2, 1, 1, 0, 3, 1);
    Item(1, 1, 6, 2, 4, 1, 1, 0, 6, 2);
    // Not in the choice: no side, a covered one, both heights negative,
    // the roof level.
    Item(1, 1, 6, 2, 50, 1, 1, 0, 7, 0);
    Item(1, 1, 6, 2, 50, 1, 1, 0, 8, -1);
    Item(1, 1, 6, 2, 50, -1, -1, 0, 9, 1);
    Item(3, 1, 11, 1, 50, 1, 1, 0, 9, 1);
    WindItemSave();
    WindItemRead();
    EXPECT_EQ(WindwardSideFind(1), 2);
    // Equal totals choose side 1.
    WindItemsClear();
    Item(1, 1, 6, 2, 2, 1, 1, 0, 3, 1);
    Item(1, 1, 6, 2, 2, 1, 1, 0, 6, 2);
    EXPECT_EQ(WindwardSideFind(1), 1);
}

TEST_F(WindForceTest, MarksFollowTheChosenSide) {
    gWindForce.windWindHoukou = 1;
    Item(1, 1, 6, 2, 2, 1, 1, 0, 3, 1);
    Item(1, 1, 6, 2, 4, 1, 1, 0, 6, 2);
    Item(2, 1, 6, 2, 4, 1, 1, 0, 6, 3);
    ASSERT_FALSE(Run().empty());
    EXPECT_EQ(WindSideTable(2, 1, 0), 2);
    const std::string& t1 = horizon().WindZone(1, 1, 0)->text;
    // Side 2 is windward: the item facing 2 is "F".
    EXPECT_NE(t1.find("ｶﾍﾞB "), std::string::npos);
    EXPECT_NE(t1.find("ｶﾍﾞF "), std::string::npos);
    EXPECT_LT(t1.find("ｶﾍﾞB "), t1.find("ｶﾍﾞF "));  // slot order: the one facing 1 first
    EXPECT_NE(horizon().WindZone(2, 1, 0)->text.find("ｶﾍﾞFB"), std::string::npos);
    // Storey 1: 2 x 0.4 x 50 = 40 and 4 x 0.6 x 50 = 120.
    EXPECT_EQ(wind().YKaiWindP(1), 160);
}

TEST_F(WindForceTest, RoofLevelCountsInTheTopStoreyAndReachesTheSectionsTwice) {
    OneStorey();
    // Storey 1 wall: 9.1 x 2.9 = 26.39 m², C = 0.8 x 0.75 + 0.4 = 1.0, q 50
    // → 1319.5 → 1320 (half to even), g' 4.55 → 6006.
    // Roof (level 2): 9.1 x 1.5 / 2 = 6.825 m², verge 1.2 → 409.5 → 410,
    // g' 4.55 → 1865.5 → 1866.
    Item(1, 1, 6, 2, 9.1f, 2.9f, 2.9f, 0, 4.55f, 1);
    Item(2, 1, 11, 1, 9.1f, 0, 1.5f, 0, 4.55f, 1);
    ASSERT_FALSE(Run().empty());
    EXPECT_EQ(wind().YKaiWindP(1), 1730);
    EXPECT_EQ(wind().YWindP(1), 1730);
    EXPECT_FLOAT_EQ(wind().Gx(1), (6006.0f + 1866.0f) / 1730.0f);
    EXPECT_FLOAT_EQ(KaiMitukeArea(1, 1), 26.39f + 6.825f);
    const WindSectionData* roof = horizon().WindZone(2, 1, 0);
    const WindSectionData* top = horizon().WindZone(1, 1, 0);
    ASSERT_NE(roof, nullptr);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(roof->qw, 410);
    EXPECT_EQ(top->qw, 1730);
    EXPECT_EQ(top->m, 7872);
    // The top storey's text: the roof line, a rule, its own line, a rule
    // and the totals.
    EXPECT_EQ(top->text.find("ｹﾗﾊﾞ"), 0u);
    EXPECT_NE(top->text.find("ｶﾍﾞ"), std::string::npos);
    EXPECT_NE(top->text.find("    1730\r\n"), std::string::npos);
}

TEST_F(WindForceTest, ZeroCoefficientAddsAreaButNoForceAndNoLine) {
    OneStorey();
    gWindForce.windWindHoukou = 1;
    Item(1, 1, 6, 2, 2, 1, 1, 0, 3, 1);
    Item(1, 1, 6, 2, 3, 1, 1, 0, 5, -301);  // covered, mono-pitch: 0
    ASSERT_FALSE(Run().empty());
    EXPECT_FLOAT_EQ(KaiMitukeArea(1, 1), 5.0f);
    const std::string& text = horizon().WindZone(1, 1, 0)->text;
    size_t lines = 0;
    for (size_t at = text.find("ｶﾍﾞ"); at != std::string::npos; at = text.find("ｶﾍﾞ", at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u);
}

TEST_F(WindForceTest, GivenCoefficientPrintsItAndKzOne) {
    OneStorey();
    Item(1, 2, 6, 2, 1, 1, 1, -1.3f, 3, 1);
    ASSERT_FALSE(Run().empty());
    const std::string& text = horizon().WindZone(1, 2, 0)->text;
    EXPECT_EQ(Cols(text).substr(21, 20), "4.950  1.300   1.000");
}

TEST_F(WindForceTest, StoreyWithoutForceIsReportedWithZeros) {
    Item(1, 1, 6, 2, 2, 1, 1, 0, 3, 1);
    Item(1, 2, 6, 2, 2, 1, 1, 0, 3, 1);
    wind().YKaiWindP(2, 999);
    ASSERT_FALSE(Run().empty());
    EXPECT_NE(Messages().find("●2階の風圧力が　0　です。"), std::string::npos) << Messages();
    EXPECT_EQ(Messages().find("1階の風圧力"), std::string::npos);
    EXPECT_EQ(wind().YKaiWindP(2), 0);
    EXPECT_EQ(wind().YWindP(2), 0);
    EXPECT_EQ(wind().XWindP(2), 0);
    EXPECT_FLOAT_EQ(wind().Gx(2), 0);
    // Storey 1 carries only its own: 2 x 1.0 x 50 = 100.
    EXPECT_EQ(wind().YWindP(1), 100);
    // Under zone calculation the zone comes first; not in the easy mode.
    ErrCollectorResetForTest();
    ErrJobStart();
    gModel.ZoneCalcOn = 1;
    gModel.CurrentZone = 0;
    WindForceRun(2);
    EXPECT_NE(Messages().find("●ゾーンNo.1の2階の風圧力が　0　です。"), std::string::npos);
    ErrCollectorResetForTest();
    ErrJobStart();
    EasyMode = 1;
    WindForceRun(2);
    EXPECT_EQ(Messages().find("風圧力が"), std::string::npos);
}

TEST_F(WindForceTest, VelocityPressureErrorLeavesTheResultsAlone) {
    wind().YWindP(1, 777);
    gModel.StoreyCount = 0;  // no storey to find a pressure for
    EXPECT_EQ(WindForceCalc(2), "");
    gModel.StoreyCount = 2;
    EXPECT_EQ(wind().YWindP(1), 777);
    EXPECT_EQ(horizon().WindZoneCount(1), 0);
    EXPECT_EQ(
        Messages().find("風圧力の計算でエラー\r\n\r\n風圧力算定用ﾃﾞｰﾀ を確認ください。\r\n\r\n"),
        0u)
        << Messages();
}

TEST_F(WindForceTest, FirstWindStoreyOfAMixedStructure) {
    WindStartKaiSet();
    EXPECT_EQ(gMituke.WindStartKai, 1);
    doc->Gene()->MixStructure(1);
    ProjectFile().windLowestStorey = 0;
    WindStartKaiSet();
    EXPECT_EQ(gMituke.WindStartKai, 2);
    ProjectFile().windLowestStorey = 1;
    WindStartKaiSet();
    EXPECT_EQ(gMituke.WindStartKai, 1);
    ProjectFile() = {};
}

TEST_F(WindForceTest, WindwardSideTableHoldsOneForANewProject) {
    for (int16_t t = 0; t <= 1; ++t)
        for (int16_t z = 0; z <= 5; ++z)
            for (int16_t d = 1; d <= 2; ++d) EXPECT_EQ(wind().WindSideOption(t, z, d), 1);
    wind().WindSideOption(1, 2, 1, 2);
    EXPECT_EQ(WindSideTable(2, 1, 2), 2);
    EXPECT_EQ(WindSideTable(3, 1, 2), 0);
}

TEST_F(WindForceTest, TheSwitchCopiesFollowTheProjectKeys) {
    const auto sides = [&] {
        std::string out;
        for (const char* key : {"WINDCALCANS_REI", "WINDCALCANS_WIND"}) {
            const std::string text = doc->WindSave();
            const size_t at = text.find(key);
            out += at == std::string::npos ? "-" : text.substr(at, text.find("\r\n", at) - at);
            out += "|";
        }
        return out;
    };
    EXPECT_EQ(sides(), "-|-|");
    doc->CalcSectionLineRead("WINDCALCANS_WIND =1,2,1,1,1,1,1,1,1,1,1,1");
    EXPECT_EQ(gWindForce.windWindHoukou, 1);
    EXPECT_EQ(gWindForce.reiWindHoukou, 0);
    EXPECT_EQ(sides(), "-|WINDCALCANS_WIND =1,2,1,1,1,1,1,1,1,1,1,1|");
    // A new document starts with both off.
    CalcObjectNew();
    doc = Document();
    EXPECT_EQ(gWindForce.windWindHoukou, 0);
}

// ---- sections from the bearing-wall lines ----

struct NoBendLinks : WallCalcLinks {
    int16_t BendDataCheck() override { return 1; }
};

class WindSectionTest : public test::WallTest {
protected:
    void SetUp() override {
        WallTest::SetUp();
        jiku().Links(&links);
        WindItemTableReset();
        WindForceReset();
        gWallSections = WallSectionState{};
        gModel.AxisOrigin = {0, 0};
        gWindForce.tables.storeyMidHeights = {0, 4.95f, 7.8f, 10.15f};
        gWindForce.tables.kz = {0, 1.0f, 1.0f, 1.0f, 100};
        gMituke.MitukeMadeFlag = 1;
        gMituke.MitukeUsedCount = 1;
        Storeys(1);
        Put(17, 1, {Rec(0.91f, 0.91f, 9.1f, 7.28f)});
        // Lines along y at x = 0.91, 4.55 and 9.1; along x at y = 0.91, 7.28.
        BraceSpecs({"構造用合板,2.5,0,0,1,"});
        Put(4, 1,
            {Rec(0.91f, 0.91f, 0.91f, 3.64f, 1), Rec(4.55f, 0.91f, 4.55f, 3.64f, 1),
             Rec(9.1f, 0.91f, 9.1f, 3.64f, 1), Rec(0.91f, 0.91f, 3.64f, 0.91f, 1),
             Rec(0.91f, 7.28f, 3.64f, 7.28f, 1)});
        Columns(1);
        gModel.ModuleLength = 0.91f;
        JikuModuleSet(-1);
        WindItemsClear();
    }
    void TearDown() override {
        WindItemTableReset();
        WindForceReset();
        gWallSections = WallSectionState{};
        WallTest::TearDown();
    }
    // A wall item of storey 1 in direction 1 at x = g, 1 m² and C 1.0:
    // 100 N.
    static void At(float g) { WindItemAdd(1, 1, 6, 2, 1, 1, 1, -1, g, 1, 0); }
    const WindSectionData* Section(int16_t j) { return doc->VQHorizon()->WindZone(1, 1, j); }
    NoBendLinks links;
};

TEST_F(WindSectionTest, ItemsFallIntoTheSectionsBetweenTheWallLines) {
    At(0.5f);   // before the first line
    At(4.55f);  // on a line: the section that starts there
    At(5.0f);
    At(9.5f);  // beyond the last line
    WindItemSave();
    ASSERT_FALSE(WindForceRun(4).empty());
    const WindSectionData* s0 = Section(0);
    ASSERT_NE(s0, nullptr);
    EXPECT_FLOAT_EQ(s0->start, -0.91f);
    EXPECT_FLOAT_EQ(s0->end, -0.91f);
    EXPECT_EQ(s0->qw, 100);
    const std::string x1 = JikuName(0, 0.91f), x2 = JikuName(0, 4.55f), x3 = JikuName(0, 9.1f);
    ASSERT_FALSE(x1.empty());
    ASSERT_NE(x2, x3);
    EXPECT_EQ(Cols(s0->text).substr(7, 14), Cols(VQmyLib::ChrFormat(x1 + "通り", 14, 0)));
    const WindSectionData* s2 = Section(2);
    ASSERT_NE(s2, nullptr);
    EXPECT_FLOAT_EQ(s2->start, 4.55f);
    EXPECT_FLOAT_EQ(s2->end, 9.1f);
    EXPECT_EQ(s2->qw, 200);
    EXPECT_EQ(Cols(s2->text).substr(7, 14), VQmyLib::ChrFormat("(" + x2 + "-" + x3 + ")", 14, 0));
    // Only the first line of a section carries the name.
    EXPECT_EQ(Cols(s2->text).substr(Cols(s2->text).find("\r\n") + 2 + 7, 14), std::string(14, ' '));
    const WindSectionData* s3 = Section(3);
    ASSERT_NE(s3, nullptr);
    EXPECT_FLOAT_EQ(s3->end, 999);
    EXPECT_EQ(Cols(s3->text).substr(7, 14), Cols(VQmyLib::ChrFormat(x3 + "通り", 14, 0)));
    EXPECT_EQ(doc->Wind()->YKaiWindP(1), 400);
}

TEST_F(WindSectionTest, SimpleTypesOnARegularPlanHaveNoSections) {
    At(0.5f);
    At(5.0f);
    WindItemSave();
    ASSERT_FALSE(WindForceRun(1).empty());
    const WindSectionData* s0 = Section(0);
    ASSERT_NE(s0, nullptr);
    EXPECT_EQ(s0->qw, 200);
    EXPECT_FLOAT_EQ(s0->start, 0);
    EXPECT_FLOAT_EQ(s0->end, 0);
    EXPECT_EQ(Cols(s0->text).substr(7, 14), std::string(14, ' '));
}

TEST_F(WindSectionTest, LowestStoreyOfAMixedStructureHasNoSectionRow) {
    doc->Gene()->MixStructure(1);
    gModel.MixStructureKind = 1;
    gModel.FirstWoodStorey = 2;
    Storeys(2);
    gModel.FirstWoodStorey = 2;
    Put(4, 2,
        {Rec(0.91f, 0.91f, 0.91f, 3.64f, 1), Rec(9.1f, 0.91f, 9.1f, 3.64f, 1),
         Rec(0.91f, 0.91f, 3.64f, 0.91f, 1), Rec(0.91f, 7.28f, 3.64f, 7.28f, 1)});
    Put(17, 2, {Rec(0.91f, 0.91f, 9.1f, 7.28f)});
    Columns(2);
    At(5.0f);
    WindItemSave();
    ASSERT_FALSE(WindForceRun(4).empty());
    const int16_t last = static_cast<int16_t>(WallLinePositionList(1, 1).size() - 1);
    const WindSectionData* s = Section(last);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->qw, 100);
    EXPECT_FLOAT_EQ(s->start, 0);
    EXPECT_FLOAT_EQ(s->end, 999);
    EXPECT_EQ(Cols(s->text).substr(7, 14), std::string(14, ' '));
}

}  // namespace
}  // namespace zel

namespace zel {
namespace {

// The items made from the drawing of a two-storey box 9.1 x 7.28 m with a
// gable roof (eaves 9.2, ridge 10.7 over 0.5..10.6), switch off.
TEST_F(WindForceTest, ItemsMadeFromTheDrawingGiveTheStoreyAreasByHand) {
    for (int storey : {1, 2}) {
        const float h = storey == 1 ? 2.9f : 2.8f;
        Put(17, storey, {Rec(1, 1, 10.1f, 8.28f)});
        Put(6, storey,
            {Rec(1, 1, 10.1f, 1, 1, h, h), Rec(10.1f, 1, 10.1f, 8.28f, 1, h, h),
             Rec(1, 8.28f, 10.1f, 8.28f, 1, h, h), Rec(1, 1, 1, 8.28f, 1, h, h)});
    }
    Put(19, 3, {Rec(0.5f, 0.5f, 10.6f, 8.78f)});
    Put(11, 3,
        {Rec(0.5f, 0.5f, 10.6f, 0.5f, 0, 0), Rec(0.5f, 4.64f, 10.6f, 4.64f, 1.5f, 1.5f),
         Rec(0.5f, 8.78f, 10.6f, 8.78f, 0, 0), Rec(0.5f, 0.5f, 0.5f, 4.64f, 0, 1.5f),
         Rec(10.6f, 0.5f, 10.6f, 4.64f, 0, 1.5f), Rec(0.5f, 4.64f, 0.5f, 8.78f, 1.5f, 0),
         Rec(10.6f, 4.64f, 10.6f, 8.78f, 1.5f, 0)});
    MitukeModelMake();
    ASSERT_GT(WindAreaDataMake(1), 0);
    const std::string lines = wind().GetWindAreaData();
    ASSERT_FALSE(lines.empty());
    // Read back and written again: the same lines.
    EXPECT_GT(WindItemRead(), 0);
    WindItemSave();
    EXPECT_EQ(wind().GetWindAreaData(), lines);
    ASSERT_FALSE(Run().empty());
    // Wind in Y (members along X), the south faces: storey 2 takes its wall
    // above 6.4 + 1.4 (9.1 x 1.4) and the roof whole (10.1 x 1.5); storey 1
    // its wall above 3.5 + 1.45 (9.1 x 1.45) and storey 2's wall below its
    // mid-height (9.1 x 1.4).
    EXPECT_NEAR(KaiMitukeArea(2, 1), 9.1f * 1.4f + 10.1f * 1.5f, 1e-3);
    EXPECT_NEAR(KaiMitukeArea(1, 1), 9.1f * 1.45f + 9.1f * 1.4f, 1e-3);
    // Wind in X: the east walls, 7.28 wide; the verges add no area.
    EXPECT_NEAR(KaiMitukeArea(2, 2), 7.28f * 1.4f, 1e-3);
    EXPECT_NEAR(KaiMitukeArea(1, 2), 7.28f * (1.45f + 1.4f), 1e-3);
    // q = 50. Storey 2: wall 12.74 x (0.8 x 0.9 + 0.4) x 50 = 713.44 -> 713;
    // the roof in strips at the wall lines 1 and 10.1, verges (C 1.2):
    // 0.5 x 1.5 x 1.2 x 50 = 45 twice and 9.1 x 1.5 x 1.2 x 50 = 819.
    EXPECT_EQ(wind().YKaiWindP(2), 713 + 45 + 819 + 45);
    // Storey 1: its own wall (kz 0.75, C 1.0) 13.195 x 50 = 659.75 -> 660;
    // storey 2's wall below its mid-height stands at storey 2's height (kz
    // 0.9, C 1.12), 12.74 x 1.12 x 50 = 713.44 -> 713; the shear adds
    // storey 2.
    EXPECT_EQ(wind().YKaiWindP(1), 660 + 713);
    EXPECT_EQ(wind().YWindP(1), 660 + 713 + 1622);
}

}  // namespace
}  // namespace zel
