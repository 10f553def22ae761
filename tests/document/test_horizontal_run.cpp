// The horizontal axial forces of the bearing walls (types 2 and 4) and the
// wall quantities carried down for the N-value method (types 1 and 3).
#include "chain_fixture.h"
#include "members/vqcolm.h"
#include "walls/vqejiku.h"

namespace zel::test {
namespace {

class HorizontalRunTest : public ChainTest {
protected:
    void SetUp() override {
        ChainTest::SetUp();
        SmallHouse();
        // Seismic floors give each storey its outline.
        for (int lv : {1, 2}) Put(kind::kEyuka, lv, {Rec(1, 1, 5, 5, 1)});
        VQEJiku& j = *doc->VIVozorud();
        j.BraceListSet(0, "合板,1.5,0,0,1,");
        j.BraceListSet(0, "土壁,0.5,0,0,0,");
    }
    // Record ((s - 1) 2 + (d - 1)) N + c of NV.10 + case.
    static int32_t Nv(int16_t k, int16_t s, int16_t d, int32_t c) {
        std::vector<int32_t> v;
        EXPECT_TRUE(TotalFileRead(WorkFilePath("NV.10" + std::to_string(k)), v));
        const int32_t n = gMembers.plain[kind::kColm].Capacity();
        const size_t i = static_cast<size_t>(((s - 1) * 2 + (d - 1)) * n + c - 1);
        return i < v.size() ? v[i] : INT32_MIN;
    }
    static std::vector<ColumnLoadIndexRecord> Pl(int16_t k) {
        std::string bytes;
        EXPECT_TRUE(RecordFileReadAll(WorkFilePath("PL.10" + std::to_string(k)),
                                      kColumnLoadRecordLength, bytes));
        std::vector<ColumnLoadIndexRecord> v;
        for (size_t at = 0; at < bytes.size(); at += kColumnLoadRecordLength)
            v.push_back(DecodeColumnLoad(bytes.data() + at));
        return v;
    }
};

// A wall of multiplier 1.5 along y = 1 on each storey, between the corner
// columns (β 0.8): Po H m = 1960 x 2.9 x 1.5 = 8526 N on storey 1 and
// 1960 x 2.8 x 1.5 = 8232 N on storey 2, which comes down on the columns
// below.
TEST_F(HorizontalRunTest, WallForcesByHand) {
    for (int s : {1, 2}) Put(kind::kEwall, s, {Rec(1, 1, 5, 1, 1)});
    ASSERT_EQ(doc->CalcEwv(1), 1) << Collected(ErrMsgKind::Fatal) << Collected(ErrMsgKind::Ng);
    // Case 1: Fe = R(-F βe), Fs = R(F βs) with F = -R(m Po H).
    EXPECT_EQ(Nv(1, 2, 2, 1), -6586);
    EXPECT_EQ(Nv(1, 2, 2, 2), 6586);
    EXPECT_EQ(Nv(1, 1, 2, 1), -6586 - 6821);
    EXPECT_EQ(Nv(1, 1, 2, 2), 6586 + 6821);
    EXPECT_EQ(Nv(1, 1, 1, 1), 0);  // no wall along y
    // Case 2 the other sense; cases 3 and 4 without β.
    EXPECT_EQ(Nv(2, 1, 2, 1), 6586 + 6821);
    EXPECT_EQ(Nv(3, 2, 2, 1), -8232);
    EXPECT_EQ(Nv(3, 1, 2, 2), 8232 + 8526);
    EXPECT_EQ(Nv(4, 1, 2, 1), 8232 + 8526);
    EXPECT_EQ(doc->VQColm()->ColmVN(3, 1, 2, 2), 8232 + 8526);
    EXPECT_EQ(doc->VQColm()->ColmVN(1, 2, 2, 1), -6586);
    // Without brace directions cases 2 and 4 have no heading but are written.
    EXPECT_EQ(doc->StypeName(2, 1), "");
    EXPECT_TRUE(Exists("VL.102"));
    EXPECT_TRUE(Exists("VL.104"));
    // Every storey closes with its mark in both directions, X first: the
    // source kind is the direction, the source number the mark's own record.
    std::vector<std::pair<int16_t, int16_t>> marks;
    const auto pl = Pl(1);
    for (size_t i = 0; i < pl.size(); ++i)
        if (pl[i].column >= 1000) {
            marks.push_back({pl[i].column, pl[i].sourceKind});
            EXPECT_EQ(pl[i].sourceNo, static_cast<int16_t>(i + 1));
            EXPECT_EQ(pl[i].force, 0);
        }
    EXPECT_EQ(marks, (std::vector<std::pair<int16_t, int16_t>>{
                         {2000, 2}, {1000, 2}, {2000, 1}, {1000, 1}}));
    // The wall's end forces: kind 4, the wall's number.
    EXPECT_EQ(pl[0].sourceKind, kind::kEwall);
    EXPECT_EQ(pl[0].sourceNo, 1);
    EXPECT_EQ(pl[0].force, -6586);
}

TEST_F(HorizontalRunTest, BraceAgainstTheLoadLosesOneFromItsMultiplier) {
    // Multiplier 0.5 with brace direction -3: nothing in case 1, all in case 3.
    Put(kind::kEwall, 1, {Rec(1, 1, 5, 1, 2, -3)});
    ASSERT_EQ(doc->CalcEwv(1), 1);
    EXPECT_EQ(Nv(1, 1, 2, 1), 0);
    EXPECT_EQ(Nv(1, 1, 2, 2), 0);
    EXPECT_EQ(Nv(3, 1, 2, 1), -2842);
    EXPECT_EQ(Nv(3, 1, 2, 2), 2842);
}

TEST_F(HorizontalRunTest, EndForceFromTheUnscaledStartForce) {
    // From the corner (β 0.8) to a column on the edge (β 0.5).
    MemberSet(kind::kColm, 1, 5, Rec(3, 1));
    Put(kind::kEwall, 1, {Rec(1, 1, 3, 1, 1)});
    ASSERT_EQ(doc->CalcEwv(1), 1);
    // F = -R(1.5 x 1960 x 2.9) = -8526: Fs = R(-6820.8), Fe = R(4263).
    EXPECT_EQ(Nv(1, 1, 2, 1), -6821);
    EXPECT_EQ(Nv(1, 1, 2, 5), 4263);
}

TEST_F(HorizontalRunTest, WallEndWithoutAColumnIsReported) {
    // The wall ends at (1, 3), where no column stands.
    Put(kind::kEwall, 1, {Rec(1, 1, 1, 3, 1)});
    ASSERT_EQ(doc->CalcEwv(1), 1);
    bool zero = false;
    for (const auto& r : Pl(3))
        if (r.column == 0 && r.sourceKind == kind::kEwall) {
            zero = true;
            EXPECT_EQ(r.force, 8526);
        }
    EXPECT_TRUE(zero);  // the record keeps column 0
    EXPECT_EQ(Nv(3, 1, 1, 1), -8526);
    EXPECT_NE(Collected(ErrMsgKind::Ng).find("1F 耐力壁 No.1 : 端部に柱がないため、軸力 8526 N"),
              std::string::npos)
        << Collected(ErrMsgKind::Ng);
}

TEST_F(HorizontalRunTest, OpenOutlineStopsTheRunAndRemovesTheCaseFiles) {
    ASSERT_EQ(doc->CalcPnn(0), 1);
    WriteFileBytes(WorkFilePath("keep.txt"), "x");
    gMembers.plain[kind::kEyuka].At(2, 1).x1 = 999;  // deleted
    EXPECT_EQ(doc->CalcEwv(1), -1);
    EXPECT_NE(Collected(ErrMsgKind::Fatal).find("2F 地震床まわりの閉じたデータの作成エラー"),
              std::string::npos);
    for (const char* n : {"NC.101", "NL.101", "GP1.100", "PL.101", "QL.101", "NV.101"})
        EXPECT_FALSE(Exists(n)) << n;
    EXPECT_TRUE(Exists("keep.txt"));
}

TEST_F(HorizontalRunTest, MixedStructureLeavesTheFirstStoreyOut) {
    // A timber storey 2 over a first storey of another structure.
    doc->Gene()->MixStructure(1);
    for (int s : {1, 2}) Put(kind::kEwall, s, {Rec(1, 1, 5, 1, 1)});
    ASSERT_EQ(doc->CalcEwv(1), 1) << Collected(ErrMsgKind::Fatal);
    EXPECT_EQ(Nv(3, 2, 2, 1), -8232);
    for (int32_t c = 1; c <= 4; ++c) EXPECT_EQ(Nv(3, 1, 2, c), 0) << c;
}

class ZaiEwvTest : public HorizontalRunTest {
protected:
    void SetUp() override {
        HorizontalRunTest::SetUp();
        CurrentAppType = 1;
        // Every end factor 1.0.
        doc->Gene()->beta1(1.0f);
        doc->Gene()->beta2(1.0f);
    }
};

TEST_F(ZaiEwvTest, SecondStoreyWallsCarriedDown) {
    Put(kind::kEwall, 2, {Rec(1, 1, 5, 1, 1)});
    Put(kind::kEwall, 1, {Rec(1, 5, 5, 5, 1)});  // first-storey walls add nothing
    ASSERT_EQ(doc->CalcZaiEwv(), 1);
    EXPECT_EQ(Nv(1, 2, 2, 1), 1500);
    EXPECT_EQ(Nv(1, 2, 2, 2), -1500);
    EXPECT_EQ(Nv(2, 2, 2, 1), -1500);
    EXPECT_EQ(Nv(2, 2, 2, 2), 1500);
    // Storey 1 has only what came down.
    EXPECT_EQ(Nv(1, 1, 2, 1), 1500);
    EXPECT_EQ(Nv(1, 1, 2, 2), -1500);
    EXPECT_EQ(Nv(1, 1, 2, 3), 0);
    EXPECT_FALSE(Exists("NV.103"));
    EXPECT_EQ(Lines(Text("VL.101"))[0], "　Ｘ→方向");
}

TEST_F(ZaiEwvTest, NothingCarriedWithoutFirstStoreyColumns) {
    Put(kind::kEwall, 2, {Rec(1, 1, 5, 1, 1)});
    for (int32_t c = 1; c <= 4; ++c) gMembers.plain[kind::kColm].At(1, c) = MemberRec{};
    ASSERT_EQ(doc->CalcZaiEwv(), 1);
    EXPECT_EQ(Nv(1, 2, 2, 1), 1500);
    EXPECT_EQ(Nv(1, 1, 2, 1), 0);
}

}  // namespace
}  // namespace zel::test
