// Record-by-record print of the load work files.
#include <gtest/gtest.h>

#include <memory>

#include "loads/inspection_print.h"
#include "loads/work_files.h"
#include "print/vq_print.h"
#include "test_support.h"

namespace zel::test {
namespace {

// Work files are written into a temporary folder, either through the real writer (VerticalCase) or
// byte by byte (Raw). InspectionPrint then reads that folder, and Lines() and Count() examine the
// document that reached the scripted print output.
class InspectionPrintTest : public ::testing::Test {
protected:
    ScriptedPlatform platform;
    std::shared_ptr<ScriptedPrintOutput> out = std::make_shared<ScriptedPrintOutput>();
    TempDir dir;

    void SetUp() override {
        out->printers = {{"TestPrinter", PaperInfo{210, 297, 4, 4, 4, 4}},
                         {kPdfPrinterName, PaperInfo{}}};
        PlatformServices s;
        s.printOutput = out;
        s.fontMetrics = std::make_shared<FixedPitchMetrics>();
        Platform::Install(s);
    }
    // Also runs after a test that stopped at a failed ASSERT, so work files left open there do not
    // carry over into the next test.
    void TearDown() override { LoadWorkFilesAbandon(); }

    // Writes the breakdown and column-load files of a vertical case.
    void VerticalCase(int16_t c, int breakdowns, int columns) {
        // Both files of the case are created even when a count is 0, which is how a test gets a
        // file that exists but has no records.
        LoadWorkFilesOpen(dir.File(WorkFileName(kVerticalBreakdownName, c)),
                          dir.File(WorkFileName(kVerticalColumnName, c)));
        // All records are alike, and kBreakdownRow is this record as printed. The fourth value of
        // each end (3 and 7) and the last two arguments do not appear in the row, so a change here
        // must be matched there.
        for (int k = 0; k < breakdowns; ++k)
            LoadRecordWrite(20, {1.5f, 2.0f, 1, 3}, {4.0f, 2.0f, 2, 7}, 2000, 1.0f, 0.5f, 2.0f,
                            0.0f, 2.5f, 1500, 2500, -3, 0, 0.0f);
        for (int k = 0; k < columns; ++k) ColumnLoadRecordWrite(5, 12000, 1, 0, 9, 0);
        LoadWorkFilesClose();
    }
    // Bypasses the record writer, for empty files, cut records and values chosen to overflow a
    // column.
    void Raw(const std::string& name, const std::string& bytes) {
        WriteFileBytes(dir.File(name), bytes);
    }
    // Every text of the delivered document but the page header and the footers.
    std::vector<std::string> Lines() const {
        // Only the latest document is read, so call this again after another print. Its pages are
        // joined into one list, and a text containing the temporary folder's path is dropped as
        // page header; body text with that path would vanish too.
        std::vector<std::string> v;
        if (out->delivered.empty()) return v;
        for (const PrintPage& p : out->delivered.back().doc.pages)
            for (const std::string& t : PageTexts(p))
                if (t.rfind("Page -- ", 0) != 0 && t.rfind("ZEL-WOOD3", 0) != 0 &&
                    t.find(dir.path()) == std::string::npos)
                    v.push_back(t);
        return v;
    }
    static int Count(const std::vector<std::string>& v, const std::string& t) {
        return static_cast<int>(std::count(v.begin(), v.end(), t));
    }
};

// The first number is the record's position in its file, the second its Ltype 20. Then come the
// two ends as x, y and member (1.5, 2.0, 1 and 4.0, 2.0, 2), and the rest from we = 2000 to ReNo =
// -3.
const std::string kBreakdownRow =
    "    1   20     1.500     2.000    1     4.000     2.000    2    2000     1.000     0.500"
    "     2.000     0.000     2.500    1500    2500      -3";

TEST_F(InspectionPrintTest, LongTermBreakdownListsEveryCaseMissingOnesEmpty) {
    VerticalCase(1, 2, 0);
    VerticalCase(2, 0, 0);  // an empty case file
    EXPECT_EQ(InspectionPrint(InspectionKind::kLongBreakdown, dir.path(), 0), "");
    ASSERT_EQ(out->delivered.size(), 1u);
    EXPECT_EQ(out->delivered[0].doc.name, "長期内訳");
    const auto v = Lines();
    ASSERT_GE(v.size(), 4u);
    EXPECT_EQ(v[0], "LoadCase 1  ( 固定荷重 G )");
    EXPECT_EQ(
        v[1],
        "  No.   Ltype    i.X       i.Y   i.m      j.X       j.Y   j.m     we       wi        "
        "a         b         c         L        Qa      Qb      ReNo");
    EXPECT_EQ(v[2], kBreakdownRow);
    EXPECT_EQ(v[3].substr(0, 5), "    2");
    // Every case gets its title and header; case 2 (empty), 3 and 4 (missing)
    // have no rows.
    for (const char* t : {"LoadCase 2  ( 架構用LL P1 )", "LoadCase 3  ( 地震用LL P2 )",
                          "LoadCase 4  ( 積雪荷重 S )"})
        EXPECT_EQ(Count(v, t), 1) << t;
    EXPECT_EQ(Count(v, kBreakdownPrintHeader), 4);
    EXPECT_EQ(v.size(), 4u * 2u + 2u + 4u * 3u);  // titles, headers, rows, 3 empty lines each
    // An empty line is printed as a single blank, three for each of the four cases.
    EXPECT_EQ(Count(v, " "), 12);
}

TEST_F(InspectionPrintTest, HorizontalPrintsSkipMissingCases) {
    Raw("QL.101", "");
    Raw("QL.102", "");
    Raw("PL.101", "");
    EXPECT_EQ(InspectionPrint(InspectionKind::kHorizontalBreakdown, dir.path(), 0), "");
    auto v = Lines();
    EXPECT_EQ(Count(v, "LoadCase 1  ( 金物算定用 →↑ )"), 1);
    EXPECT_EQ(Count(v, "LoadCase 2  ( 金物算定用 ←↓ )"), 1);
    EXPECT_EQ(Count(v, "LoadCase 3  ( 柱断面用 →↑ )"), 0);
    // Cases 1 and 2 exist as empty files and still get a header; the missing ones get neither
    // title nor header.
    EXPECT_EQ(Count(v, kBreakdownPrintHeader), 2);
    // The index print keeps the title of a missing case, nothing else.
    EXPECT_EQ(InspectionPrint(InspectionKind::kHorizontalIndex, dir.path(), 0), "");
    v = Lines();
    EXPECT_EQ(Count(v, "LoadCase 4  ( 柱断面用 ←↓ )"), 1);
    EXPECT_EQ(Count(v, kIndexPrintHeader), 1);
    EXPECT_EQ(out->delivered.back().doc.name, "水平内訳");
}

// For the long-term kinds a missing case 1 stops the whole print with a message, whereas missing
// later cases are only listed empty. An empty result does not prove that something was printed: an
// empty folder name gives one as well.
TEST_F(InspectionPrintTest, MissingFirstCaseOfALongTermPrint) {
    EXPECT_EQ(InspectionPrint(InspectionKind::kLongIndex, dir.path(), 0),
              "NPL(長期 Index) Printはありません");
    EXPECT_EQ(InspectionPrint(InspectionKind::kLongBreakdown, dir.path(), 0),
              "NQL(長期内訳) Printはありません");
    EXPECT_TRUE(out->delivered.empty());
    // No work folder: nothing at all.
    EXPECT_EQ(InspectionPrint(InspectionKind::kLongIndex, "", 0), "");
}

TEST_F(InspectionPrintTest, IndexRowsAndNumbersTooWideForTheirColumn) {
    VerticalCase(1, 0, 1);
    // One 12-byte column-load record. Bytes 6 to 9 stay zero and print as the two 0 columns
    // between the load and the last number.
    std::string big(12, '\0');
    PutInt16(big.data(), 0, 2000);
    PutInt32(big.data(), 2, -1234567890);  // 11 characters
    PutInt16(big.data(), 10, -32000);
    Raw("NPL.102", big);
    EXPECT_EQ(InspectionPrint(InspectionKind::kLongIndex, dir.path(), 0), "");
    const auto v = Lines();
    EXPECT_EQ(Count(v, "    1         5     12000         1         0         9"), 1);
    // The load column is 10 wide, so the 11 characters become ten asterisks instead of pushing the
    // later columns aside. The row number is 1 again because it restarts with the file.
    EXPECT_EQ(Count(v, "    1      2000**********         0         0    -32000"), 1);
    // Seven characters after rounding just fill the width; the next value would need eight
    // ("-123.457") and is starred out.
    EXPECT_EQ(InspectionField(-12.3456, "0.000", 7), "-12.346");
    EXPECT_EQ(InspectionField(-123.4567, "0.000", 7), "*******");
}

// Both broken files are named in one returned message while the sound case 1 is still printed. A
// broken case loses even its title, unlike case 4, which is merely missing and keeps it.
TEST_F(InspectionPrintTest, BrokenFileIsReportedAndNothingOfItPrinted) {
    VerticalCase(1, 1, 0);
    Raw("NQL.102", std::string(65, '\x7F'));  // cut in its second record
    Raw("NQL.103", std::string(12, '\0'));    // records of another length
    const std::string msg = InspectionPrint(InspectionKind::kLongBreakdown, dir.path(), 0);
    EXPECT_NE(msg.find("NQL.102"), std::string::npos);
    EXPECT_NE(msg.find("NQL.103"), std::string::npos);
    const auto v = Lines();
    EXPECT_EQ(Count(v, "LoadCase 1  ( 固定荷重 G )"), 1);
    EXPECT_EQ(Count(v, "LoadCase 2  ( 架構用LL P1 )"), 0);
    EXPECT_EQ(Count(v, "LoadCase 3  ( 地震用LL P2 )"), 0);
    EXPECT_EQ(Count(v, "LoadCase 4  ( 積雪荷重 S )"), 1);
    EXPECT_EQ(Count(v, kBreakdownRow), 1);
}

TEST_F(InspectionPrintTest, PageHeaderIsTheFirstCaseFile) {
    VerticalCase(1, 1, 1);
    EXPECT_EQ(InspectionPrint(InspectionKind::kLongIndex, dir.path(), 0), "");
    // Read from the page directly, because Lines() filters out both texts looked for here.
    const auto texts = PageTexts(out->delivered.back().doc.pages.at(0));
    EXPECT_NE(std::find(texts.begin(), texts.end(), dir.File("NPL.101")), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Page -- 1 --"), texts.end());
}

}  // namespace
}  // namespace zel::test
