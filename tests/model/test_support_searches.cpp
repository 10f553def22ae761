// Columns above columns, beams carrying beam ends, and the bulk settlement of
// beam levels against bearing-wall height differences.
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
#include "model/pending_model.h"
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
        pending::EwallDataCheckHook() = nullptr;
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

// ---- settling beam levels against bearing-wall height differences --------

class KaiDiffTest : public SupportSearchTest {
protected:
    void SetUp() override {
        SupportSearchTest::SetUp();
        // Storey 1: bearing wall 1 lowered 0.3 m, a quasi-bearing wall along it,
        // and beam 1 of level 2 over them at the standard level.
        Put(kind::kEwall, 1, {Rec(1, 1, 4, 1, 1, 0, -0.3f)});
        Put(kind::kPEwall, 1, {Rec(1, 1, 4, 1, 1, 1, -0.3f)});
        Put(kind::kGird, 2, {Rec(1, 1, 4, 1)});
        gModel.DataChangedState = 0;
        // The check reports the beam and the quasi-wall mismatches as the
        // bearing-wall check writes them, beside an unrelated finding.
        pending::EwallDataCheckHook() = [this] {
            ++checks;
            std::string t = "1階 耐力壁:No. 1\r\n仕様が設定されていません\r\n";
            const MemberRec& w = gMembers.plain[kind::kEwall].At(1, 1);
            const GirdRef d = GirdLevelDiffer(2, 1, w.p3);
            if (d > 0)
                t += "1階 耐力壁:No.1 の上梁ﾚﾍﾞﾙと耐力壁の階高差が合わない(Gno=" +
                     std::to_string(d) + ")\r\n";
            if (d == -1) t += "1階 耐力壁:No.1 の上梁に勾配が付いている\r\n";
            if (RoundHalfEvenF(w.p3 - gMembers.plain[kind::kPEwall].At(1, 1).p3, 3) != 0.0f)
                t += "1階 耐力壁:No.1 と同一個所の準耐力壁の階高差が合わない\r\n";
            return t;
        };
    }
    const MemberRec& Wall() { return gMembers.plain[kind::kEwall].At(1, 1); }
    const MemberRec& Quasi() { return gMembers.plain[kind::kPEwall].At(1, 1); }
    const MemberRec& Beam() { return gMembers.plain[kind::kGird].At(2, 1); }
    int checks = 0;
    ScriptedPlatform platform;
};

TEST_F(KaiDiffTest, BeamLevelTakesTheWallDifference) {
    EwallKaiDiffSet(1);
    EXPECT_FLOAT_EQ(Beam().p4, -0.3f);
    EXPECT_FLOAT_EQ(Beam().p5, -0.3f);
    EXPECT_FLOAT_EQ(Wall().p3, -0.3f);
    EXPECT_EQ(gModel.DataChangedState, 1);
    EXPECT_EQ(checks, 2);
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].text, "梁レベル・耐力壁階高差を設定しました");
    EXPECT_TRUE(Shown().shown.empty());
}

TEST_F(KaiDiffTest, WallDifferenceTakesTheBeamLevel) {
    EwallKaiDiffSet(0);
    EXPECT_EQ(Wall().p3, 0.0f);
    EXPECT_EQ(Quasi().p3, 0.0f);  // the quasi-bearing wall along it follows
    EXPECT_EQ(Beam().p4, 0.0f);
    EXPECT_EQ(gModel.DataChangedState, 1);
    ASSERT_EQ(platform.messages->asked().size(), 1u);
}

TEST_F(KaiDiffTest, UnsettledMismatchesAreShown) {
    // The quasi-bearing wall differs: the beam is not moved to the wall.
    MemberSet(kind::kPEwall, 1, 1, Rec(1, 1, 4, 1, 1, 1, -0.2f));
    gModel.DataChangedState = 0;
    EwallKaiDiffSet(1);
    EXPECT_EQ(Beam().p4, 0.0f);
    EXPECT_EQ(Beam().p5, 0.0f);
    EXPECT_EQ(gModel.DataChangedState, 1);
    EXPECT_TRUE(platform.messages->asked().empty());
    ASSERT_EQ(Shown().shown.size(), 1u);
    EXPECT_EQ(Shown().shown[0].caption, "梁レベル・耐力壁階高差");
    EXPECT_EQ(Shown().shown[0].text,
              "1階 耐力壁:No.1 の上梁ﾚﾍﾞﾙと耐力壁の階高差が合わない(Gno=1)\r\n"
              "1階 耐力壁:No.1 と同一個所の準耐力壁の階高差が合わない\r\n");
}

TEST_F(KaiDiffTest, OnlyQuasiWallFindingsChangeNothingButMarkTheData) {
    pending::EwallDataCheckHook() = [] {
        return std::string("1階 耐力壁:No.1 と同一個所の準耐力壁の階高差が合わない\r\n");
    };
    for (int16_t mode : {0, 1}) {
        gModel.DataChangedState = 0;
        EwallKaiDiffSet(mode);
        EXPECT_FLOAT_EQ(Wall().p3, -0.3f);
        EXPECT_FLOAT_EQ(Quasi().p3, -0.3f);
        EXPECT_EQ(Beam().p4, 0.0f);
        EXPECT_EQ(gModel.DataChangedState, 1);
    }
    EXPECT_EQ(Shown().shown.size(), 2u);
}

TEST_F(KaiDiffTest, SlopedBeamKeepsTheWallAsItIs) {
    MemberSet(kind::kGird, 2, 1, Rec(1, 1, 4, 1, 0, 0, 0, 0, -0.1f));
    pending::EwallDataCheckHook() = [] {
        return std::string("1階 耐力壁:No.1 の上梁ﾚﾍﾞﾙと耐力壁の階高差が合わない(Gno=1)\r\n");
    };
    EwallKaiDiffSet(0);
    EXPECT_FLOAT_EQ(Wall().p3, -0.3f);
    EXPECT_FLOAT_EQ(Beam().p5, -0.1f);
}

TEST_F(KaiDiffTest, NoHeightFindingStopsAtOnce) {
    pending::EwallDataCheckHook() = [this] {
        ++checks;
        return std::string("1階 耐力壁:No.1 の上梁がない\r\n");
    };
    EwallKaiDiffSet(1);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(gModel.DataChangedState, 0);
    EXPECT_TRUE(platform.messages->asked().empty());
    EXPECT_TRUE(Shown().shown.empty());
    EXPECT_EQ(Beam().p4, 0.0f);
}

TEST_F(KaiDiffTest, StaleOrMalformedFindingsAreLeftAlone) {
    pending::EwallDataCheckHook() = [] {
        return std::string(
            "1階 耐力壁:No.7 の上梁ﾚﾍﾞﾙと耐力壁の階高差が合わない(Gno=1)\r\n"
            "1階 耐力壁:No.1 の上梁ﾚﾍﾞﾙと耐力壁の階高差が合わない(Gno=9)\r\n"
            "9階 耐力壁:No.1 の上梁ﾚﾍﾞﾙと耐力壁の階高差が合わない(Gno=1)\r\n"
            "1階 耐力壁:No.1 の上梁ﾚﾍﾞﾙと耐力壁の階高差が合わない(Gno=)\r\n");
    };
    EwallKaiDiffSet(1);
    EXPECT_EQ(Beam().p4, 0.0f);
    EXPECT_FLOAT_EQ(Wall().p3, -0.3f);
    EXPECT_EQ(gModel.DataChangedState, 1);
}

// Two walls of storey 2 under two beams of level 3, settled in one run.
TEST_F(KaiDiffTest, EveryReportedWallIsSettled) {
    Put(kind::kEwall, 2, {Rec(1, 1, 4, 1, 1, 0, 0.2f), Rec(1, 5, 4, 5, 1, 0, -0.15f)});
    Put(kind::kGird, 3, {Rec(1, 1, 4, 1), Rec(1, 5, 4, 5)});
    pending::EwallDataCheckHook() = [] {
        std::string t;
        for (int32_t n : {1, 2}) {
            const MemberRec& w = gMembers.plain[kind::kEwall].At(2, n);
            const GirdRef d = GirdLevelDiffer(3, n, w.p3);
            if (d > 0)
                t += "2階 耐力壁:No." + std::to_string(n) +
                     " の上梁ﾚﾍﾞﾙと耐力壁の階高差が合わない(Gno=" + std::to_string(d) + ")\r\n";
        }
        return t;
    };
    EwallKaiDiffSet(1);
    EXPECT_FLOAT_EQ(gMembers.plain[kind::kGird].At(3, 1).p4, 0.2f);
    EXPECT_FLOAT_EQ(gMembers.plain[kind::kGird].At(3, 2).p5, -0.15f);
    ASSERT_EQ(platform.messages->asked().size(), 1u);
}

}  // namespace
}  // namespace zel::test
