// Load work files: record layouts, the two writers, the foundation flag,
// file names and the 16-bit record range.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/vqkiso.h"
#include "loads/work_files.h"
#include "test_support.h"

namespace zel::test {
namespace {

// Bytes written out by hand, little-endian; singles given by their bits.
struct Bytes {
    std::string s;
    Bytes& i16(uint16_t v) {
        s += static_cast<char>(v & 0xFF);
        s += static_cast<char>(v >> 8);
        return *this;
    }
    Bytes& i32(uint32_t v) {
        for (int k = 0; k < 4; ++k) s += static_cast<char>((v >> (8 * k)) & 0xFF);
        return *this;
    }
};
constexpr uint32_t k0_25 = 0x3E800000, k0_5 = 0x3F000000, k1_0 = 0x3F800000, k1_5 = 0x3FC00000,
                   k2_0 = 0x40000000, k2_5 = 0x40200000, k4_0 = 0x40800000, kM0_5 = 0xBF000000;

SupportPoint Pt(float x, float y, int16_t kind, int16_t no) { return SupportPoint{x, y, kind, no}; }

class WorkFilesTest : public ::testing::Test {
protected:
    TempDir dir;
    void SetUp() override {
        gLoadWork.recordLimit = kWorkFileRecordLimit;
        gLoadWork.foundationAdd = nullptr;
        LoadWorkFilesOpen(dir.File("NQL.101"), dir.File("NPL.101"));
    }
    void TearDown() override { LoadWorkFilesAbandon(); }
    std::string Closed(const char* name) {
        LoadWorkFilesClose();
        return ReadFileBytes(dir.File(name));
    }
};

TEST_F(WorkFilesTest, BreakdownRecordIsTheSixtyFourBytesOfTheLayout) {
    LoadRecordWrite(20, Pt(1.5f, 2.0f, 1, 3), Pt(4.0f, 2.0f, 2, 7), 2000, 1.0f, 0.5f, 2.0f, 0.0f,
                    2.5f, 1500, 2500, -3, 0, 0.25f);
    // clang-format off
    const std::string expected = Bytes{}
        .i16(20)                                      // Ltype
        .i32(k1_5).i32(k2_0).i16(1).i16(3)            // point i: x, y, kind, member
        .i32(k4_0).i32(k2_0).i16(2).i16(7)            // point j
        .i32(2000)                                    // we
        .i32(k1_0).i32(k0_5).i32(k2_0).i32(0).i32(k2_5)  // wi, a, b, c, L
        .i32(1500).i32(2500)                          // Qa, Qb
        .i16(0xFFFD)                                  // ReNo -3
        .i32(k0_25)                                   // level
        .s;
    // clang-format on
    ASSERT_EQ(expected.size(), 64u);
    const std::string bytes = Closed("NQL.101");
    EXPECT_EQ(bytes, expected);
    const LoadBreakdownRecord r = DecodeBreakdown(bytes.data());
    EXPECT_EQ(r.Ltype, 20);
    EXPECT_EQ(r.j.no, 7);
    EXPECT_EQ(r.ReNo, -3);
    EXPECT_EQ(r.L, 2.5f);
    EXPECT_EQ(r.level, 0.25f);
}

TEST_F(WorkFilesTest, ColumnRecordsAndTheStoreyMarkerNumberedByThemselves) {
    ColumnLoadRecordWrite(5, 12000, 1, 0, 9, 0);
    ColumnLoadRecordWrite(6, -700, 2, 3, -41, 0);
    // The marker passes the counter itself: its own record number, 3.
    ColumnLoadRecordWrite(2000, 11300, 0, 3, kOwnRecordNumber, 0);
    EXPECT_EQ(gLoadWork.columnCount, 3);
    // clang-format off
    const std::string expected = Bytes{}
        .i16(5).i32(12000).i16(1).i16(0).i16(9)
        .i16(6).i32(static_cast<uint32_t>(-700)).i16(2).i16(3).i16(0xFFD7)
        .i16(2000).i32(11300).i16(0).i16(3).i16(3)
        .s;
    // clang-format on
    const std::string bytes = Closed("NPL.101");
    ASSERT_EQ(bytes.size(), 36u);
    EXPECT_EQ(bytes, expected);
    const ColumnLoadIndexRecord r = DecodeColumnLoad(bytes.data() + 24);
    EXPECT_EQ(r.column, 2000);
    EXPECT_EQ(r.sourceNo, 3);
}

TEST_F(WorkFilesTest, TotalsAreFourBytesEach) {
    const std::string path = dir.File("NC.101");
    ASSERT_TRUE(TotalFileWrite(path, {1, -2, 70000}));
    EXPECT_EQ(ReadFileBytes(path), Bytes{}.i32(1).i32(0xFFFFFFFE).i32(70000).s);
    std::vector<int32_t> back;
    ASSERT_TRUE(TotalFileRead(path, back));
    EXPECT_EQ(back, (std::vector<int32_t>{1, -2, 70000}));
    WriteFileBytes(path, "12345");
    std::string error;
    EXPECT_FALSE(TotalFileRead(path, back, &error));
    EXPECT_EQ(back.size(), 3u);
}

TEST_F(WorkFilesTest, ZeroLoadWritesNothing) {
    LoadRecordWrite(20, Pt(1, 1, 1, 1), Pt(2, 1, 1, 2), 0, 1.0f, 0, 1, 0, 1, 0, 0, 0, 0, 0);
    EXPECT_EQ(gLoadWork.breakdownCount, 0);
    LoadRecordWrite(20, Pt(1, 1, 1, 1), Pt(2, 1, 1, 2), 100, 1.0f, 0, 1, 0, 1, 50, 50, 0, 0, 0);
    EXPECT_EQ(gLoadWork.breakdownCount, 1);
    EXPECT_EQ(Closed("NQL.101").size(), 64u);
}

TEST_F(WorkFilesTest, FoundationFlagHandsLoadsToTheFoundationAndTouchesNoFile) {
    VQKiso kiso;
    gLoadWork.foundationAdd = [&kiso](int32_t m, int32_t load) { kiso.ColmWPAdd(m, load); };
    LoadRecordWrite(24, Pt(1, 1, 1, 4), Pt(3, 1, 1, 5), 500, 1.0f, 0, 2, 0, 2, 600, 400, 0, 1, 0);
    // A cantilever's Qb is its number, not a force.
    LoadRecordWrite(24, Pt(3, 1, 1, 5), Pt(4, 1, 0, 0), 500, 1.0f, 0, 1, 0, -1, 500, 9, 0, 1, 0);
    ColumnLoadRecordWrite(4, 1000, 23, 0, 2, 1);
    ColumnLoadRecordWrite(0, 777, 23, 0, 2, 1);  // no column: nowhere to go
    EXPECT_EQ(gLoadWork.breakdownCount, 0);
    EXPECT_EQ(gLoadWork.columnCount, 0);
    EXPECT_EQ(kiso.ColmWP(4), 1600);
    EXPECT_EQ(kiso.ColmWP(5), 900);
    EXPECT_EQ(kiso.ColmWP(9), 0);
    EXPECT_EQ(kiso.ColmWPAddFlag(), 1);
    EXPECT_EQ(Closed("NQL.101"), "");
    EXPECT_EQ(ReadFileBytes(dir.File("NPL.101")), "");
}

TEST_F(WorkFilesTest, CantileverRecordKeepsItsNumberInQb) {
    LoadRecordWrite(20, Pt(3, 1, 1, 5), Pt(4.5f, 1, 0, 0), 2000, 1.0f, 0, 1.5f, 0, -1.5f, 3000, 12,
                    0, 0, 0);
    const LoadBreakdownRecord r = DecodeBreakdown(Closed("NQL.101").data());
    EXPECT_EQ(r.j.kind, 0);
    EXPECT_EQ(r.Qb, 12);
    EXPECT_EQ(r.L, -1.5f);
}

TEST_F(WorkFilesTest, NamesOfTheCaseFiles) {
    EXPECT_EQ(WorkFileName(kVerticalBreakdownName, 1), "NQL.101");
    EXPECT_EQ(WorkFileName(kVerticalBreakdownName, 4), "NQL.104");
    EXPECT_EQ(WorkFileName(kVerticalColumnName, 2), "NPL.102");
    EXPECT_EQ(WorkFileName(kVerticalTotalName, 3), "NC.103");
    EXPECT_EQ(WorkFileName(kHorizontalBreakdownName, 2), "QL.102");
    // Case 4 (snow) only with the snow combination.
    EXPECT_EQ(VerticalCaseCount(0), 3);
    EXPECT_EQ(VerticalCaseCount(1), 4);
}

TEST_F(WorkFilesTest, OpeningACaseReplacesItsOldFiles) {
    LoadRecordWrite(20, Pt(1, 1, 1, 1), Pt(2, 1, 1, 2), 100, 1.0f, 0, 1, 0, 1, 50, 50, 0, 0, 0);
    LoadWorkFilesClose();
    LoadWorkFilesOpen(dir.File("NQL.101"), dir.File("NPL.101"));
    EXPECT_EQ(gLoadWork.breakdownCount, 0);
    EXPECT_EQ(Closed("NQL.101"), "");
}

TEST_F(WorkFilesTest, RunEndsBeforeARecordBeyondTheSixteenBitRange) {
    gLoadWork.recordLimit = 3;
    for (int k = 0; k < 3; ++k)
        LoadRecordWrite(20, Pt(1, 1, 1, 1), Pt(2, 1, 1, 2), 100, 1, 0, 1, 0, 1, 50, 50, 0, 0, 0);
    try {
        LoadRecordWrite(20, Pt(1, 1, 1, 1), Pt(2, 1, 1, 2), 100, 1, 0, 1, 0, 1, 50, 50, 0, 0, 0);
        FAIL() << "no error";
    } catch (const LoadWorkFileError& e) {
        EXPECT_NE(std::string(e.what()).find("NQL.101"), std::string::npos);
    }
    for (int k = 0; k < 3; ++k) ColumnLoadRecordWrite(1, 10, 1, 0, 1, 0);
    EXPECT_THROW(ColumnLoadRecordWrite(1000, 0, 0, 1, kOwnRecordNumber, 0), LoadWorkFileError);
    EXPECT_EQ(gLoadWork.breakdownCount, 3);
    EXPECT_EQ(Closed("NQL.101").size(), 3u * 64u);
    EXPECT_EQ(ReadFileBytes(dir.File("NPL.101")).size(), 3u * 12u);
}

TEST_F(WorkFilesTest, WritingWithoutOpenFilesIsAnError) {
    LoadWorkFilesClose();
    EXPECT_THROW(
        LoadRecordWrite(20, Pt(1, 1, 1, 1), Pt(2, 1, 1, 2), 100, 1, 0, 1, 0, 1, 50, 50, 0, 0, 0),
        LoadWorkFileError);
    EXPECT_THROW(ColumnLoadRecordWrite(1, 10, 1, 0, 1, 0), LoadWorkFileError);
    // The foundation flag without a foundation to take the loads.
    EXPECT_THROW(ColumnLoadRecordWrite(1, 10, 1, 0, 1, 1), LoadWorkFileError);
}

}  // namespace
}  // namespace zel::test
