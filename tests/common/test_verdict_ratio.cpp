// The printed figure of a checked ratio never reads the other way than its
// verdict.
#include <gtest/gtest.h>

#include "common/verdict_ratio.h"

namespace zel::test {
namespace {

TEST(VerdictRatio, TwoDecimalsAtTheEdges) {
    struct Case {
        double ratio;
        const char* capacity;  // existing / required: passes at 1 or more
        const char* demand;    // demand / capacity: passes at 1 or less
    };
    // A shortfall printed "1.00" gets its third decimal; a third decimal
    // that still reads 1.000 is cut towards the failing side.
    const Case cases[] = {
        {0.994, "0.99", "0.99"},   {0.995, "0.995", "1.00"}, {0.999, "0.999", "1.00"},
        {1.000, "1.00", "1.00"},   {1.004, "1.00", "1.004"}, {0.9996, "0.999", "1.00"},
        {1.0004, "1.00", "1.001"}, {1.25, "1.25", "1.25"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VerdictRatioText(c.ratio, 2, c.ratio >= 1, RatioSense::kCapacity), c.capacity)
            << c.ratio;
        EXPECT_EQ(VerdictRatioText(c.ratio, 2, c.ratio <= 1, RatioSense::kDemand), c.demand)
            << c.ratio;
    }
    // Three decimals: 0.9996 short of 1 reads 0.9996.
    EXPECT_EQ(VerdictRatioText(0.9996, 3, false, RatioSense::kCapacity), "0.9996");
    EXPECT_EQ(VerdictRatioText(0.994, 3, false, RatioSense::kCapacity), "0.994");
}

}  // namespace
}  // namespace zel::test
