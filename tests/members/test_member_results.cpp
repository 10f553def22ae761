// Member results a checking engineer recalculates by hand: the joist span
// between the two supports of a floor panel, checks that must fail rather
// than pass by vanishing, and the limits the checks use.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../document/chain_fixture.h"
#include "document/project_open.h"
#include "members/vqneda.h"

namespace zel::test {
namespace {

class MemberResultTest : public ChainTest {
protected:
    void SetUp() override {
        ChainTest::SetUp();
        // Floor finish 2 carries a slab load: a floor the joists are designed for.
        Gene().FinishFlor().Add("床2,600,600,600,2,,0");
    }
    VQGene& Gene() { return *doc->Gene(); }
};

// The standard joist's span is the distance between the two members that
// carry a floor panel: beams along X at y = 1 and y = 3.73 carry the panel
// between them (spanning in y), 3.73 - 1 = 2.73 m. A panel with a beam on
// one side only has no span: it is not counted (it used to count the
// beam's coordinate, 1 m, as the span).
TEST_F(MemberResultTest, JoistSpanIsTheDistanceBetweenTheTwoSupports) {
    Put(kind::kGird, 2, {Rec(1, 1, 4, 1), Rec(1, 3.73f, 4, 3.73f)});
    Put(kind::kFlor, 2, {Rec(1, 1, 4, 3.73f, 2)});
    // The seismic floor reaches beyond the panel: the far support is looked for.
    Put(kind::kEyuka, 2, {Rec(1, 1, 4, 6.46f, 1)});
    EXPECT_NEAR(VQNeda::NedaMaxSpan(kind::kFlor, &Gene()), 2.73f, 1e-5f);

    // The far beam gone: one side only.
    MemberSet(kind::kGird, 2, 2, Rec(1, 9.1f, 4, 9.1f));
    EXPECT_EQ(VQNeda::NedaMaxSpan(kind::kFlor, &Gene()), 0.0f);

    // Carried by a beam on the axis at 0 m and one at 2.73 m: 2.73, the
    // support at 0 m found like any other.
    Put(kind::kGird, 2, {Rec(1, 0, 4, 0), Rec(1, 2.73f, 4, 2.73f)});
    Put(kind::kFlor, 2, {Rec(1, 0, 4, 2.73f, 2)});
    Put(kind::kEyuka, 2, {Rec(1, 0, 4, 5.46f, 1)});
    EXPECT_NEAR(VQNeda::NedaMaxSpan(kind::kFlor, &Gene()), 2.73f, 1e-5f);
}

// The two-storey sample house: its floor panels (y 1.82 .. 4.55 and
// 4.55 .. 7.28) are carried by the beams at y = 1.82 and y = 7.28,
// 7.28 - 1.82 = 5.46 m apart. The panel by the far wall finds a beam on one
// side only and gives no span (it used to give its coordinate, 7.28).
class SampleJoistTest : public ProjectTest {
protected:
    void SetUp() override {
        ProjectTest::SetUp();
        const std::string source = std::string(ZEL_TEST_DATA) + "/../..";
        ASSERT_TRUE(MaterialDatabaseLoad(source + "/database/sample.vdb"));
        ASSERT_EQ(ProjectOpenFile(source + "/sample/sample_2.vqh"), -1);
    }
    void TearDown() override {
        DocumentSet(nullptr);
        AppTypeStateReset();
        ProjectTest::TearDown();
    }
};

TEST_F(SampleJoistTest, SampleJoistSpanIsTheBeamDistance) {
    VQdezeDado& d = *Document();
    ASSERT_NE(d.Neda(), nullptr);
    EXPECT_NEAR(VQNeda::NedaMaxSpan(kind::kFlor, d.Gene()), 5.46f, 1e-5f);
    d.Neda()->Span(0);
    EXPECT_NEAR(d.Neda()->Span(), 5.46f, 1e-5f);
}

}  // namespace
}  // namespace zel::test
