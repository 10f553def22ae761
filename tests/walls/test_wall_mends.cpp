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
        mend::Unbalanced(3, "Y"), mend::SecondLine(3, "X"), mend::SideEnd(3, "Y", "右側"),
        mend::UpperCover(false),  mend::UpperCover(true),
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

}  // namespace
}  // namespace zel::test
