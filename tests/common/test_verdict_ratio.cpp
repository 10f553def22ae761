// The printed figure of a checked ratio never reads the other way than its
// verdict.
#include <gtest/gtest.h>

#include "common/report_chapter.h"
#include "common/verdict_ratio.h"
#include "common/vqerror.h"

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
    // Strictly: a pass off 1 never prints 1.00.
    EXPECT_EQ(VerdictRatioText(0.996, 2, true, RatioSense::kDemand, true), "0.996");
    EXPECT_EQ(VerdictRatioText(0.9996, 2, true, RatioSense::kDemand, true), "0.999");
    EXPECT_EQ(VerdictRatioText(1.0, 2, true, RatioSense::kDemand, true), "1.00");
    EXPECT_EQ(VerdictRatioText(1.004, 2, false, RatioSense::kDemand, true), "1.004");
    // Three decimals: 0.9996 short of 1 reads 0.9996.
    EXPECT_EQ(VerdictRatioText(0.9996, 3, false, RatioSense::kCapacity), "0.9996");
    EXPECT_EQ(VerdictRatioText(0.994, 3, false, RatioSense::kCapacity), "0.994");
}

TEST(VerdictRatio, AValueAgainstALimitAsPrinted) {
    // L/n against a deflection limit of 300: passes at n >= 300.
    EXPECT_EQ(VerdictValueText(299.6, 300, 0, false, RatioSense::kCapacity), "299.6");
    EXPECT_EQ(VerdictValueText(299.96, 300, 0, false, RatioSense::kCapacity), "299.9");
    EXPECT_EQ(VerdictValueText(300.4, 300, 0, true, RatioSense::kCapacity), "300");
    EXPECT_EQ(VerdictValueText(512.2, 300, 0, true, RatioSense::kCapacity), "512");
    // A demand just over its limit of 4.0.
    EXPECT_EQ(VerdictValueText(4.0004, 4.0, 3, false, RatioSense::kDemand), "4.0004");
}

TEST(VerdictRatio, BothSidesOfAComparison) {
    struct Case {
        double value, bound;
        bool passed;
        RatioSense sense;
        const char *v, *b;
        int order;
    };
    const Case cases[] = {
        // A demand just under its bound never reads equal to it.
        {29.996, 30.0, true, RatioSense::kDemand, "29.996", "30.000", -1},
        {30.0, 30.0, true, RatioSense::kDemand, "30.00", "30.00", 0},
        {30.004, 30.0, false, RatioSense::kDemand, "30.004", "30.000", 1},
        {30.0001, 30.0, false, RatioSense::kDemand, "30.0001", "30.0000", 1},
        // Beyond two more decimals: each side cut towards the verdict.
        {30.00001, 30.0, false, RatioSense::kDemand, "30.0001", "30.0000", 1},
        {30.00001, 30.0, true, RatioSense::kCapacity, "30.0001", "30.0000", 1},
        {29.99999, 30.0, false, RatioSense::kCapacity, "29.9999", "30.0000", -1},
        // A required width of 0.4504 m against 0.450 provided.
        {0.450, 0.4504, false, RatioSense::kCapacity, "0.4500", "0.4504", -1},
        {12.5, 10.25, false, RatioSense::kDemand, "12.50", "10.25", 1},
        {10.25, 12.5, true, RatioSense::kDemand, "10.25", "12.50", -1},
    };
    for (const Case& c : cases) {
        const VerdictFigures f = VerdictPairText(c.value, c.bound, 2, c.passed, c.sense);
        EXPECT_EQ(f.value, c.v) << c.value << " " << c.bound;
        EXPECT_EQ(f.bound, c.b) << c.value << " " << c.bound;
        EXPECT_EQ(f.order, c.order) << c.value << " " << c.bound;
    }
}

// One verdict gives the figure, the sign and the finding: a line never
// prints a failure its run does not count, nor the other way. Equal fails.
TEST(VerdictRatio, DemandVerdictSignFigureAndFindingAgree) {
    const struct {
        double value, bound;
        const char* line;  // figure + sign
        bool raised;
    } cases[] = {
        {73.48, 60, "73.5 > ", true},
        {60.0, 60, "60.00 ≧ ", true},
        {59.96, 60, "59.96 < ", false},  // never "60.0 < fs = 60"
        {18.4, 60, "18.4 < ", false},
    };
    for (const auto& c : cases) {
        ErrJobStart();
        const DemandVerdict v = DemandVerdict::Of(c.value, c.bound);
        EXPECT_EQ(v.Figure(1) + v.Sign(), c.line) << c.value;
        EXPECT_EQ(v.Raise(home::kFoundation, "over", "τ = …"), !c.raised);
        EXPECT_EQ(ErrCollector()->WarningError().find("over") != std::string::npos, c.raised)
            << c.value;
        // The finding carries its home and the line that shows it.
        const auto raised = ErrCollector()->RaisedSince(0);
        ASSERT_EQ(raised.size(), c.raised ? 1u : 0u);
        if (c.raised) {
            EXPECT_STREQ(raised[0].finding.home.Name(), home::kFoundation.Name());
            EXPECT_EQ(raised[0].finding.shows, std::vector<std::string>{"τ = …"});
        }
        ErrCollectorResetForTest();
    }
}

}  // namespace
}  // namespace zel::test
