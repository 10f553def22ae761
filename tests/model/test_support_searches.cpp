// Columns above columns and beams carrying beam ends.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/answer_window.h"
#include "common/apptype.h"
#include "common/numrules.h"
#include "document/vqdezedado.h"
#include "model/level_relations.h"
#include "model/member_lookup.h"
#include "model/model_reset.h"
#include "model_fixture.h"
#include "test_support.h"

namespace zel::test {
namespace {

class SupportSearchTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        CurrentAppType = 1;
        ResetAnswerWindow();
    }
    void TearDown() override {
        DocumentSet(nullptr);
        ResetAnswerWindow();
        AppTypeStateReset();
        ModelTest::TearDown();
    }
    static void BeamSectionOption(int16_t on) {
        if (!Document()) CalcObjectNew();
        Document()->ZaiBDOut(on);
    }
    static RecordingAnswerWindow& Shown() {
        return dynamic_cast<RecordingAnswerWindow&>(Answers());
    }
};

TEST_F(SupportSearchTest, CalcObjectNewReplacesTheDocument) {
    CalcObjectNew();
    VQdezeDado* first = Document();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->Gene(), nullptr);
    EXPECT_NE(first->VIVozorud(), nullptr);
    first->ZaiBDOut(1);
    CalcObjectNew();
    ASSERT_NE(Document(), nullptr);
    EXPECT_NE(Document(), first);
    EXPECT_NE(Document()->Gene(), nullptr);
    EXPECT_EQ(Document()->ZaiBDOut(), 0);  // nothing kept from the old one
}

TEST_F(SupportSearchTest, ColumnAboveAColumn) {
    Put(kind::kColm, 1, {Rec(2, 2), Rec(4, 2)});
    Put(kind::kColm, 2, {Rec(4, 2), Rec(2, 2)});
    EXPECT_EQ(ColmAboveFind(1, 1), 2);
    EXPECT_EQ(ColmAboveFind(1, 2), 1);
    // The top storey has nothing above it; a missing column has nothing either.
    EXPECT_EQ(ColmAboveFind(2, 1), 0);
    EXPECT_EQ(ColmAboveFind(1, 5), 0);
    MemberSet(kind::kColm, 1, 3, Rec(6, 2));
    EXPECT_EQ(ColmAboveFind(1, 3), 0);
}

TEST_F(SupportSearchTest, BeamSectionOptionLetsBeamsInterruptTheColumn) {
    Put(kind::kColm, 1, {Rec(2, 2), Rec(4, 2), Rec(6, 2)});
    Put(kind::kColm, 2, {Rec(2, 2), Rec(4, 2), Rec(6, 2)});
    // A beam of level 2 passes through column 1's head and ends at column 2's.
    Put(kind::kGird, 2, {Rec(1, 2, 4, 2)});
    // A cantilever of level 2 has its fixed end at column 3's head.
    Put(kind::kCgrd, 2, {Rec(6, 1, 6, 2)});

    BeamSectionOption(0);
    EXPECT_EQ(ColmAboveFind(1, 1), 1);
    EXPECT_EQ(ColmAboveFind(1, 3), 3);

    BeamSectionOption(1);
    EXPECT_EQ(ColmAboveFind(1, 1), 0);  // the beam passes through
    EXPECT_EQ(ColmAboveFind(1, 2), 2);  // the beam only ends there
    EXPECT_EQ(ColmAboveFind(1, 3), 0);  // the cantilever holds the point

    // In the allowable-stress applications the option is always on.
    CurrentAppType = 2;
    Document()->ZaiBDOut(0);
    EXPECT_EQ(ColmAboveFind(1, 1), 0);
}

TEST_F(SupportSearchTest, BeamAtTheColumnHeadLevelOnASplitLevelPlan) {
    BeamSectionOption(1);  // a new document resets the zoning setting
    // Zone 2 lies at the sill level and 0.6 m up at level 2.
    gMembers.plain[kind::kZoning].Reset(1, 1, 2);
    MemberRec zr = Rec(1, 1, 5, 5, 0, 0.6f, 0, 0);
    zr.zone = 1;
    gMembers.plain[kind::kZoning].At(1, 1) = zr;
    gModel.ZoningSetting = 2;
    MemberRec c = Rec(2, 2);
    c.zone = 2;
    Put(kind::kColm, 1, {c});
    Put(kind::kColm, 2, {c});
    MemberRec b = Rec(1, 2, 4, 2);
    b.zone = 2;
    Put(kind::kGird, 2, {b});
    // The beam lies at the column head's offset (0.6), so it interrupts.
    EXPECT_EQ(ColmAboveFind(1, 1), 0);
    // A beam of the standard zone lies at 0 there, not at the head.
    b.zone = 1;
    MemberSet(kind::kGird, 2, 1, b);
    EXPECT_EQ(ColmAboveFind(1, 1), 1);
}

TEST_F(SupportSearchTest, ColumnsOnAnAxisWithHeadOffsets) {
    Put(kind::kColm, 1, {Rec(1, 2), Rec(3, 2), Rec(5, 4), Rec(3, 2.5f)});
    std::vector<int32_t> out{42};
    EXPECT_EQ(ColmOnJikuList(1, 1, 2, out), 0);
    EXPECT_EQ(out, std::vector<int32_t>{42});  // untouched without an offset
    MemberRec c2 = Rec(3, 2, 0, 0, 0, 0, 0.05f);
    MemberSet(kind::kColm, 1, 2, c2);
    EXPECT_EQ(ColmOnJikuList(1, 1, 2, out), 2);
    EXPECT_EQ(out, (std::vector<int32_t>{1, 2}));
    // Direction 2 is the line x = c; a y offset counts as well.
    MemberRec c3 = Rec(5, 4, 0, 0, 0, 0, 0, -0.03f);
    MemberSet(kind::kColm, 1, 3, c3);
    EXPECT_EQ(ColmOnJikuList(1, 2, 5, out), 1);
    EXPECT_EQ(out, std::vector<int32_t>{3});
    EXPECT_EQ(ColmOnJikuList(1, 3, 5, out), 0);
}

TEST_F(SupportSearchTest, BeamEndOnAColumnOrOnABeam) {
    // Beam 1 ends at (5, 1), where cross beam 2 passes through.
    Put(kind::kGird, 2, {Rec(1, 1, 5, 1), Rec(5, 0.5f, 5, 3)});
    int lv = -1;
    EXPECT_EQ(GirdEndSupportGird(2, 1, 2, lv), 2);
    EXPECT_EQ(lv, 2);
    // Its start rests on nothing.
    EXPECT_EQ(GirdEndSupportGird(2, 1, 1, lv), 0);
    // A column under the end carries it, cross beam or not.
    Put(kind::kColm, 1, {Rec(5, 1)});
    EXPECT_EQ(GirdEndSupportGird(2, 1, 2, lv), 0);
    // A column whose head is dropped to its own floor does not.
    MemberSet(kind::kColm, 1, 1, Rec(5, 1, 0, 0, 0, -2.9f));
    EXPECT_EQ(GirdEndSupportGird(2, 1, 2, lv), 2);
    MemberSet(kind::kColm, 1, 1, Rec(5, 1, 0, 0, 0, -1.0f));
    EXPECT_EQ(GirdEndSupportGird(2, 1, 2, lv), 0);
}

TEST_F(SupportSearchTest, BeamEndContinuedInLineIsNotCarried) {
    // Beam 2 starts where beam 1 ends and runs on: it does not carry the end.
    Put(kind::kGird, 2, {Rec(1, 1, 5, 1), Rec(5, 1, 8, 1)});
    int lv = 0;
    EXPECT_EQ(GirdEndSupportGird(2, 1, 2, lv), 0);
    // The beam itself is never its own support.
    Put(kind::kGird, 3, {Rec(1, 1, 5, 1)});
    EXPECT_EQ(GirdEndSupportGird(3, 1, 1, lv), 0);
}

TEST_F(SupportSearchTest, LoweredEndSitsOnTheLevelBelow) {
    // Beam 1 of level 2 drops 3.0 m to its end, below the level under it.
    Put(kind::kGird, 2, {Rec(1, 1, 5, 1, 0, 0, 0, 0, -3.0f), Rec(1, 3, 8, 3)});
    Put(kind::kGird, 1, {Rec(5, 0.5f, 5, 4)});
    int lv = 0;
    EXPECT_EQ(GirdEndSupportGird(2, 1, 2, lv), 1);
    EXPECT_EQ(lv, 1);
    // Its start is the higher end and stays on level 2.
    Put(kind::kGird, 2, {Rec(1, 1, 5, 1, 0, 0, 0, 0, -3.0f), Rec(1, 0.5f, 1, 4)});
    EXPECT_EQ(GirdEndSupportGird(2, 1, 1, lv), 2);
    EXPECT_EQ(lv, 2);
    // A small drop keeps the end on its own level.
    Put(kind::kGird, 2, {Rec(1, 1, 5, 1, 0, 0, 0, 0, -0.3f), Rec(5, 0.5f, 5, 4)});
    EXPECT_EQ(GirdEndSupportGird(2, 1, 2, lv), 2);
    EXPECT_EQ(lv, 2);
}

TEST_F(SupportSearchTest, MixedStructureSecondLevel) {
    gModel.MixStructureKind = 1;
    gModel.Mix2FlorKind = 1;
    Put(kind::kGird, 2, {Rec(1, 1, 5, 1)});
    // A cantilever through the end point counts, unless its p1 is 50 or more.
    Put(kind::kCgrd, 2, {Rec(5, 0.5f, 5, 3, 10)});
    int lv = 0;
    EXPECT_EQ(GirdEndSupportGird(2, 1, 2, lv), -1);
    MemberSet(kind::kCgrd, 2, 1, Rec(5, 0.5f, 5, 3, 50));
    EXPECT_EQ(GirdEndSupportGird(2, 1, 2, lv), 0);
    // An RC beam is found first and never counts.
    Put(kind::kRcGird, 2, {Rec(5, 0.5f, 5, 3)});
    MemberSet(kind::kCgrd, 2, 1, Rec(5, 0.5f, 5, 3, 10));
    EXPECT_EQ(GirdEndSupportGird(2, 1, 2, lv), 0);
}

}  // namespace
}  // namespace zel::test
