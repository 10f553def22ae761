// The mend lines of the wall-quantity, seismic and wind findings: each of
// their lines fits the report whole. Findings print in 9 pt, the result page
// over 170 mm: 170 / (9 x 0.3528 / 2) = 107 half-width places; a wider line
// is broken by the printer and read as a line of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/encoding.h"
#include "walls/wall_mends.h"

namespace zel::test {
namespace {

TEST(WallMends, EveryLineFitsTheReportWhole) {
    // The widest figures each can carry: storey 3, lengths of 123.456 m.
    const std::vector<std::string> mends = {
        mend::kWindData,         mend::kProjectedAreas,      mend::kMultiplierAbove7,
        mend::kRoofKind,         mend::kRoofFinishKind,      mend::kSeismicFloors,
        mend::kStorageFloors,    mend::kSeismicWeightData,   mend::kUnitWeight,
        mend::kWallsFirst,       mend::kNoWalls,             mend::kFloorArea500,
        mend::kRoofHeight,       mend::kZones,               mend::kOuterWalls,
        mend::kThreeCrossing,    mend::kSeismicFactors,      mend::kProjectedData,
        mend::kCorrectedWeight,  mend::kElevatorWalls,       mend::kWallSpecMissing,
        mend::kQuasiOpening,     mend::kSeismicFloorOutline,
        mend::MoreWalls(3, "X"), mend::MoreWallsBoth(3),     mend::Rei46Short(3, "Y", 123.456, 234.567),
        mend::WallSide(3, "Y", true, 123.456f, 234.567f, false),
        mend::WallSide(3, "X", false, 123.456f, 234.567f, true),
        mend::WallSide(3, "X", false, 123.456f, 123.456f, true),
        mend::Unbalanced(3, "Y"), mend::SecondLine(3, "X"), mend::SideEnd(3, "Y", "右側"),
        mend::UpperCover(false),  mend::UpperCover(true),      mend::EccentricityUnworked(3),
    };
    for (const std::string& m : mends) {
        SCOPED_TRACE(m);
        // One "  (" line, the lines that carry it on indented by three.
        EXPECT_TRUE(m.starts_with("  (")) << m;
        EXPECT_TRUE(m.ends_with(")")) << m;
        for (std::size_t from = 0; from <= m.size();) {
            std::size_t end = m.find("\r\n", from);
            if (end == std::string::npos) end = m.size();
            const std::string line = m.substr(from, end - from);
            EXPECT_LE(Cp932Length(line), 106) << line;
            if (from > 0) {
                EXPECT_TRUE(line.starts_with("   ")) << line;
            }
            from = end + 2;
        }
    }
}

// The side named is the one the walls lack: across from the centre of
// rigidity, seen from the centre of weight; with the two together (to the
// printed places) neither.
TEST(WallMends, ASoftStoreysWallsGoWhereTheyAreLacking) {
    const struct {
        const char* direction;
        float force, rigidity;
        const char* says;
    } cases[] = {
        {"Y", 3.640f, 4.000f, "足すのは左側です"},
        {"Y", 3.640f, 3.000f, "足すのは右側です"},
        {"X", 2.730f, 3.000f, "足すのは下側です"},
        {"X", 2.730f, 2.000f, "足すのは上側です"},
        {"X", 2.730f, 2.7302f, "剛心と重心が重なっています (剛心 Ly=2.730、重心 2.730)。\r\n   両側に同じだけ足して"},
        {"Y", 3.640f, 3.640f, "剛心と重心が重なっています (剛心 Lx=3.640、重心 3.640)。\r\n   両側に同じだけ足して"},
    };
    for (const auto& c : cases) {
        const std::string m = mend::WallSide(1, c.direction, false, c.force, c.rigidity, true);
        EXPECT_NE(m.find(c.says), std::string::npos) << m;
        EXPECT_EQ(m.find("足すのは") != std::string::npos, std::string(c.says).starts_with("足すのは")) << m;
    }
}

}  // namespace
}  // namespace zel::test
