// Support search of the load tracing: the support list of beams,
// cantilevers, purlins and mixed-structure members; the members carrying a
// panel or segment.
#include <gtest/gtest.h>

#include <vector>

#include "../model/model_fixture.h"
#include "loads/support_search.h"

namespace zel::test {
namespace {

class SupportSearchListTest : public ModelTest {
protected:
    struct E {
        float x, y;
        int16_t kind, no;
    };
    // The support list as (x, y, kind, number) up to its used count.
    static std::vector<E> Entries() {
        std::vector<E> v;
        for (int32_t n = 1; n <= SupportCount(); ++n) {
            const SupportPoint p = SupportEntry(n);
            v.push_back({p.x, p.y, p.kind, p.no});
        }
        return v;
    }
    static void ExpectList(std::initializer_list<E> expected) {
        const std::vector<E> v = Entries();
        ASSERT_EQ(v.size(), expected.size());
        size_t i = 0;
        for (const E& e : expected) {
            EXPECT_FLOAT_EQ(v[i].x, e.x) << "entry " << i + 1;
            EXPECT_FLOAT_EQ(v[i].y, e.y) << "entry " << i + 1;
            EXPECT_EQ(v[i].kind, e.kind) << "entry " << i + 1;
            EXPECT_EQ(v[i].no, e.no) << "entry " << i + 1;
            ++i;
        }
    }
    static void Collect(int16_t k, int32_t ref, int16_t level) {
        SupportPointsCollect(k, ref, level);
    }
};

TEST_F(SupportSearchListTest, ColumnsUnderABeamInOrderNearOnesCountOnce) {
    Put(kind::kGird, 2, {Rec(1, 1, 5, 1)});
    // Columns of storey 1; the one 5 mm beyond column 2 is found later and dropped.
    Put(kind::kColm, 1, {Rec(5, 1), Rec(3, 1), Rec(3.005f, 1), Rec(1, 1), Rec(3, 2)});
    Collect(kind::kGird, 1, 2);
    ExpectList({{1, 1, 1, 4}, {3, 1, 1, 2}, {5, 1, 1, 1}});
}

TEST_F(SupportSearchListTest, BeamEndsRestOnOtherBeamsByRelation) {
    // Beam 1 runs up from (2, 1) to (2, 3); beam 2 tries each relation.
    struct Row {
        MemberRec other;
        bool carried;
        float y;  // the end of beam 1 carried
    };
    const Row rows[] = {
        {Rec(2, 1, 4, 1), false, 0},  // code 1: its start at the other's start
        {Rec(1, 1, 2, 1), false, 0},  // code 2: its start at the other's end
        {Rec(2, 3, 4, 3), true, 3},   // code 4: its end at the other's start
        {Rec(1, 3, 2, 3), true, 3},   // code 5: its end at the other's end
        {Rec(1, 3, 3, 3), true, 3},   // code 6: its end inside the other
        {Rec(1, 1, 3, 1), true, 1},   // code 3: its start inside the other
        {Rec(1, 2, 3, 2), false, 0},  // crossing
    };
    for (const Row& r : rows) {
        ModelStateReset();
        ModelInit(-1);
        gModel.StoreyCount = 2;
        Put(kind::kGird, 2, {Rec(2, 1, 2, 3), r.other});
        Collect(kind::kGird, 1, 2);
        if (r.carried) {
            ExpectList({{2, r.y, 2, 2}});
        } else {
            EXPECT_EQ(SupportCount(), 0) << r.other.x1 << "," << r.other.y1;
        }
    }
}

TEST_F(SupportSearchListTest, CantileversCarryBeamEndsAndTipsInside) {
    Put(kind::kGird, 2, {Rec(1, 2, 5, 2)});
    // Cantilever 1 ends where the beam starts (code 4 of the cantilever);
    // cantilever 2's tip lies inside the beam.
    Put(kind::kCgrd, 2, {Rec(1, 1, 1, 3), Rec(3, 2, 3, 1)});
    Put(kind::kColm, 1, {Rec(5, 2)});
    Collect(kind::kGird, 1, 2);
    ExpectList({{1, 2, 3, 1}, {3, 2, 3, 2}, {5, 2, 1, 1}});
}

TEST_F(SupportSearchListTest, DownRightBeamListsItsSupportsByX) {
    Put(kind::kGird, 2, {Rec(1, 4, 4, 1)});
    Put(kind::kColm, 1, {Rec(4, 1), Rec(1, 4), Rec(2, 3)});
    Collect(kind::kGird, 1, 2);
    ExpectList({{1, 4, 1, 2}, {2, 3, 1, 3}, {4, 1, 1, 1}});
    // An up-right one by y.
    Put(kind::kGird, 2, {Rec(1, 1, 4, 4)});
    Put(kind::kColm, 1, {Rec(4, 4), Rec(1, 1), Rec(2, 2)});
    Collect(kind::kGird, 1, 2);
    ExpectList({{1, 1, 1, 2}, {2, 2, 1, 3}, {4, 4, 1, 1}});
}

TEST_F(SupportSearchListTest, CantileverFixedEndOnAColumnBeforeACantileverBeforeABeam) {
    // Cantilever 1 from its tip (1, 2) to its fixed end (2, 2).
    Put(kind::kCgrd, 2, {Rec(1, 2, 2, 2), Rec(2, 1, 2, 3)});
    Put(kind::kGird, 2, {Rec(2, 0.5f, 2, 4)});
    EXPECT_TRUE(CantiSupportPoint(1, 2));
    ExpectList({{2, 2, 3, 2}});
    Put(kind::kColm, 1, {Rec(2, 2)});
    int32_t ref = -1;
    SupportPointsCollect(kind::kGird, ref, 2);
    ExpectList({{2, 2, 1, 1}});
    // Nothing under the fixed end.
    Put(kind::kCgrd, 2, {Rec(5, 2, 6, 2)});
    EXPECT_FALSE(CantiSupportPoint(1, 2));
    EXPECT_EQ(SupportCount(), 0);
}

TEST_F(SupportSearchListTest, CantileverOnTheGroundLevelHasNoSupport) {
    Put(kind::kCgrd, 2, {Rec(1, 2, 2, 2)});
    Put(kind::kColm, 1, {Rec(2, 2)});
    EXPECT_FALSE(CantiSupportPoint(1, 1));
    Collect(kind::kCgrd, 1, 1);
    EXPECT_EQ(SupportCount(), 0);
}

TEST_F(SupportSearchListTest, PurlinOnStrutsAPurlinAndACantilever) {
    Put(kind::kMoya, 3, {Rec(1, 2, 5, 2), Rec(5, 1, 5, 3)});
    Put(kind::kTuka, 3, {Rec(2, 2), Rec(1, 2)});
    // A cantilever at the purlin's start, where strut 2 stands too.
    Put(kind::kCgrd, 3, {Rec(1, 1, 1, 2)});
    Collect(kind::kMoya, 1, 3);
    ExpectList({{1, 2, 12, 2}, {2, 2, 12, 1}, {5, 2, 13, 2}});
}

TEST_F(SupportSearchListTest, MixedStructureMembersOnRcColumnsAndBeams) {
    gModel.MixStructureKind = 1;
    gModel.FirstWoodStorey = 2;
    // A timber beam of level 2 resting at its end on beam 2 (code 6), with
    // an RC column 5 mm from that end: the RC column stays.
    Put(kind::kGird, 2, {Rec(1, 1, 3, 1), Rec(3, 0, 3, 2)});
    Put(kind::kRcColm, 1, {Rec(1, 1), Rec(2.995f, 1)});
    Collect(kind::kGird, 1, 2);
    ExpectList({{1, 1, 15, 1}, {2.995f, 1, 15, 2}});
    // An RC beam on RC columns; a reference below 1000 is raised.
    Put(kind::kRcGird, 2, {Rec(1, 4, 5, 4)});
    Put(kind::kRcColm, 1, {Rec(1, 4), Rec(5, 4)});
    int32_t ref = 1;
    SupportPointsCollect(kind::kRcGird, ref, 2);
    EXPECT_EQ(ref, 1001);
    ExpectList({{1, 4, 15, 1}, {5, 4, 15, 2}});
    // With one RC support only, what was found is the answer.
    Put(kind::kRcColm, 1, {Rec(1, 4), Rec(999, 4)});
    EXPECT_EQ(GirdSupportPointsMix(1001, 2), 1);
    ExpectList({{1, 4, 15, 1}});
    // Without any RC column the list stays empty.
    gMembers.plain[kind::kRcColm].Reset(1, 1, 2);
    EXPECT_EQ(GirdSupportPointsMix(1001, 2), 0);
}

TEST_F(SupportSearchListTest, GroundBeamIsNotCompletedByTheSecondFloor) {
    // Beam 1 of level 1 on one column; beam 1 of level 2 (another member)
    // has a cantilever at its start.
    Put(kind::kGird, 1, {Rec(1, 1, 5, 1)});
    Put(kind::kColm, 1, {Rec(1, 1)});
    Put(kind::kGird, 2, {Rec(1, 3, 5, 3)});
    Put(kind::kCgrd, 2, {Rec(1, 2, 1, 3)});
    Collect(kind::kGird, 1, 1);
    ExpectList({{1, 1, 1, 1}});
}

class SupportSearchPanelTest : public ModelTest {};

TEST_F(SupportSearchPanelTest, RoofPanelTakesThePurlinFirst) {
    // Panel of direction 3 (up-right): carried by members along x.
    Put(kind::kGird, 3, {Rec(1, 3, 5, 3)});
    Put(kind::kMoya, 3, {Rec(1, 2, 5, 2)});
    std::vector<int32_t> no;
    std::vector<int16_t> k;
    EXPECT_EQ(SupportSearch(Rec(1, 1, 5, 4), kind::kRoof, 3, no, k, 0, 0), 1);
    ASSERT_EQ(no.size(), 2u);
    EXPECT_EQ(no[0], 1);
    EXPECT_EQ(k[0], kind::kMoya);
    // A floor panel does not look at purlins; members along y do not carry it.
    no.clear();
    k.clear();
    Put(kind::kGird, 3, {Rec(2, 1, 2, 4), Rec(1, 3, 5, 3)});
    EXPECT_EQ(SupportSearch(Rec(1, 1, 5, 4), kind::kFlor, 3, no, k, 0, 0), 1);
    EXPECT_EQ(no[0], 2);
    EXPECT_EQ(k[0], kind::kGird);
    // Purlins only.
    no.clear();
    k.clear();
    EXPECT_EQ(SupportSearch(Rec(1, 1, 5, 4), kind::kFlor, 3, no, k, 0, 13), 0);
}

TEST_F(SupportSearchPanelTest, SegmentEndsOnTheMembersTheyMeet) {
    // A wall segment from (2, 1) to (2, 3) between beams along x.
    Put(kind::kGird, 2, {Rec(1, 3, 4, 3), Rec(1, 1, 4, 1)});
    std::vector<int32_t> no;
    std::vector<int16_t> k;
    SupportSearch(Rec(2, 1, 2, 3), kind::kWall, 2, no, k, 0, 0);
    EXPECT_EQ(no[0], 2);  // its start inside beam 2 (code 3)
    EXPECT_EQ(no[1], 1);  // its end inside beam 1 (code 6)
    EXPECT_EQ(PanelSupportTest(Rec(1, 2, 4, 2), Rec(2, 1, 2, 3)), -1);
    EXPECT_EQ(PanelSupportTest(Rec(2, 1, 2, 5), Rec(2, 1, 2, 3)), 0);
}

TEST_F(SupportSearchPanelTest, SplitLevelCandidatesOverSeveralZonesMustBeLevelAtAZoneLevel) {
    gModel.ZoningSetting = 2;
    gMembers.plain[kind::kZoning].Reset(1, 1, 3);
    MemberRec z1 = Rec(20, 20, 21, 21, 0, 0.3f), z2 = Rec(22, 22, 23, 23, 0, 0.6f);
    z1.zone = 1;
    z2.zone = 2;
    gMembers.plain[kind::kZoning].At(1, 1) = z1;
    gMembers.plain[kind::kZoning].At(1, 2) = z2;
    // Beam over zones 1 and 2 (mask 6) at 0.45: neither zone's level.
    MemberRec b = Rec(1, 3, 5, 3, 0, 105, 240, 0.45f, 0.45f);
    b.zone = 6;
    Put(kind::kGird, 2, {b});
    std::vector<int32_t> no;
    std::vector<int16_t> k;
    EXPECT_EQ(SupportSearch(Rec(1, 1, 5, 4), kind::kFlor, 2, no, k, 0, 0), 0);
    b.p4 = b.p5 = 0.6f;
    Put(kind::kGird, 2, {b});
    EXPECT_EQ(SupportSearch(Rec(1, 1, 5, 4), kind::kFlor, 2, no, k, 0, 0), 1);
    b.p5 = 0.3f;  // sloped
    Put(kind::kGird, 2, {b});
    no.assign(2, 0);
    EXPECT_EQ(SupportSearch(Rec(1, 1, 5, 4), kind::kFlor, 2, no, k, 0, 0), 0);
}

TEST_F(SupportSearchPanelTest, RoofCarriersKeepOnlyThoseOverTheWallsBelow) {
    // Walls of storey 2 along y at x = 1 and x = 9, along x at y = 1 and 9.
    Put(kind::kWall, 2,
        {Rec(1, 1, 1, 9), Rec(9, 1, 9, 9), Rec(1, 1, 9, 1), Rec(1, 9, 9, 9), Rec(5, 1, 5, 9)});
    Put(kind::kGird, 3, {Rec(1, 2, 1, 8), Rec(3, 2, 3, 8), Rec(5, 2, 5, 8)});
    std::vector<int32_t> no{1, 2, 3, 4};
    std::vector<int16_t> k{kind::kGird, kind::kGird, kind::kGird, kind::kMoya};
    EXPECT_EQ(SupportListFilter(3, no, k), 3);
    EXPECT_EQ(no, (std::vector<int32_t>{1, 3, 4}));
    EXPECT_EQ(k, (std::vector<int16_t>{kind::kGird, kind::kGird, kind::kMoya}));
    // One beam and a purlin: nothing filtered.
    no = {2, 4};
    k = {kind::kGird, kind::kMoya};
    EXPECT_EQ(SupportListFilter(3, no, k), 2);
    EXPECT_EQ(no.size(), 2u);
}

}  // namespace
}  // namespace zel::test
