// The DXF drawing writer: entity primitives, layer registration and the
// LAYER table, the header template, the LTYPE and STYLE tables and the
// assembly of a drawing, read back by an independent reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/fileio.h"
#include "dxf_check.h"
#include "dxf_fixture.h"

namespace zel::test {
namespace {

namespace fs = std::filesystem;

// The fixture runs a primitive against a file of its own and returns the written items as text,
// and it picks single values out of that text by their group code. The tests can so compare the
// exact output of one call without assembling a whole drawing.
class DxfWriterTest : public DxfTest {
protected:
    // The items one call of a primitive writes.
    template <typename F>
    std::string Written(F f) {
        DxfFile file;
        // EXPECT is used because gtest's ASSERT macros return without a value and do not compile
        // in a function that returns a string.
        EXPECT_TRUE(file.Open(dir.File("items.txt")));
        f(file);
        // The file must be closed before it is read back, so that buffered items have reached it
        // and a failed write is reported.
        EXPECT_TRUE(file.Close());
        // The writer's output is CP932; converting it lets the tests compare with plain UTF-8
        // literals.
        return Cp932ToUtf8(ReadFileBytes(dir.File("items.txt"))).text;
    }
    // The value line after the n-th line equal to code.
    static std::string ValueOf(const std::string& items, const std::string& code, int n = 1) {
        std::vector<std::string> lines;
        SplitLines(items, lines);
        for (size_t i = 0; i + 1 < lines.size(); ++i)
            if (lines[i] == code && --n == 0) return lines[i + 1];
        return "<none>";
    }
};

TEST_F(DxfWriterTest, LineAndCircleItems) {
    VQDxf d;
    // A number starts with a blank or its minus sign and ends with a blank, as in 7 and -910 here.
    // Groups 10 and 20 hold the start, 11 and 21 the end.
    EXPECT_EQ(
        Written([&](DxfFile& f) { d.DxfLineOut(f, "HARI-2", 1820, 0, 1820.5f, -910, "DOT", 7); }),
        "  0\r\nLINE\r\n  8\r\nHARI-2\r\n  6\r\nDOT\r\n 62\r\n 7 \r\n 10\r\n 1820 \r\n 20\r\n"
        " 0 \r\n 11\r\n 1820.5 \r\n 21\r\n-910 \r\n");
    // Without a line type and colour neither is written.
    EXPECT_EQ(
        Written([&](DxfFile& f) { d.DxfLineOut(f, "A", 1, 2, 3, 4, "", 0); }),
        "  0\r\nLINE\r\n  8\r\nA\r\n 10\r\n 1 \r\n 20\r\n 2 \r\n 11\r\n 3 \r\n 21\r\n 4 \r\n");
    // The third number goes out unchanged as group 40, which DXF defines as the radius of a
    // circle.
    EXPECT_EQ(Written([&](DxfFile& f) {
                  d.DxfCircleOut(f, "HASIRA-1", 1820, 3640, 100, "CONTINUOUS", 1);
              }),
              "  0\r\nCIRCLE\r\n  8\r\nHASIRA-1\r\n  6\r\nCONTINUOUS\r\n 62\r\n 1 \r\n 10\r\n"
              " 1820 \r\n 20\r\n 3640 \r\n 40\r\n 100 \r\n");
    // Seven significant digits at most; small values in exponent form.
    EXPECT_EQ(ValueOf(Written([&](DxfFile& f) {
                          d.DxfCircleOut(f, "A", 1234567.8f, 0.00001f, 1.0f / 3, "", 0);
                      }),
                      " 10"),
              " 1234568 ");
    // One call covers three number forms: negative zero loses its sign, 0.00001 goes to exponent
    // form, and a third is cut to seven digits.
    const std::string small =
        Written([&](DxfFile& f) { d.DxfCircleOut(f, "A", -0.0f, 0.00001f, 1.0f / 3, "", 0); });
    EXPECT_EQ(ValueOf(small, " 10"), " 0 ");
    EXPECT_EQ(ValueOf(small, " 20"), " 1E-05 ");
    EXPECT_EQ(ValueOf(small, " 40"), " 0.3333333 ");
}

TEST_F(DxfWriterTest, TextIsPlacedAlongItsSegment) {
    VQDxf d;
    d.FontSize(3);
    d.FontWidth(0.7f);
    // Size 3 at scale 50 gives the text height 150 written under group 40.
    d.DrawScale(50);
    // Three full-width characters: n = 6 bytes, w = 6 x 3 x 0.7 x 50 / 2 = 315 mm.
    EXPECT_EQ(Written([&](DxfFile& f) {
                  // Line type DOT and colour 5 are passed but do not appear in the TEXT items, and
                  // the empty style name is written as STANDARD. The start is 1000 - 315 = 685.
                  d.DxfTextOut(f, "T-1", "DOT", "", 5, 0, 0, 1000, 0, "木造梁", 0, 2);
              }),
              "  0\r\nTEXT\r\n  8\r\nT-1\r\n 10\r\n 685 \r\n 20\r\n 0 \r\n 40\r\n 150 \r\n  1\r\n"
              "木造梁\r\n 50\r\n 0 \r\n 41\r\n 0.7 \r\n  7\r\nSTANDARD\r\n");
    // Placement chooses the point along the segment, and the offset moves the text square to it.
    // With w = 315, placement 1 starts at 500 - 157.5 = 342.5. The segment runs along x, so an
    // offset changes y alone.
    const struct {
        int16_t placement;
        float offset;
        const char* x;
        const char* y;
    } along[] = {
        {0, 0, " 0 ", " 0 "},      // the start
        {1, 0, " 342.5 ", " 0 "},  // the midpoint less w / 2
        {2, 0, " 685 ", " 0 "},    // the end less w
        {3, 0, " 500 ", " 0 "},    // the midpoint itself
        {0, 20, " 0 ", " 20 "},    // to the left of start -> end
        {2, -20, " 685 ", "-20 "},
    };
    for (const auto& c : along) {
        const std::string items = Written([&](DxfFile& f) {
            d.DxfTextOut(f, "T-1", "", "S2", 0, 0, 0, 1000, 0, "木造梁", c.offset, c.placement);
        });
        EXPECT_EQ(ValueOf(items, " 10"), c.x) << c.placement << " " << c.offset;
        EXPECT_EQ(ValueOf(items, " 20"), c.y) << c.placement << " " << c.offset;
        // A style name that is given replaces STANDARD under group 7.
        EXPECT_EQ(ValueOf(items, "  7"), "S2");
    }
    // A half-width text counts one byte a character: "AB1" is 157.5 mm long.
    EXPECT_EQ(ValueOf(Written([&](DxfFile& f) {
                          d.DxfTextOut(f, "T", "", "", 0, 0, 0, 1000, 0, "AB1", 0, 2);
                      }),
                      " 10"),
              " 842.5 ");
}

TEST_F(DxfWriterTest, AngleOfAnUpwardSegmentIsTheSingleRightAngleInDegrees) {
    VQDxf d;
    d.FontSize(3);
    d.FontWidth(0.7f);
    d.DrawScale(50);
    // The segment runs straight up from the origin, so the angle is a right angle and the offset
    // of 10 shows in x.
    const std::string items =
        Written([&](DxfFile& f) { d.DxfTextOut(f, "T", "", "", 0, 0, 0, 0, 1000, "X", 10, 0); });
    // theta = pi / 2 in single precision, 1.5707963705062866; x 180 /
    // 3.141592654 in double precision gives 90.0000024927266.
    EXPECT_EQ(ValueOf(items, " 50"), " 90.0000024927266 ");
    // A positive offset goes to the left of the direction: x - 10 sin(theta).
    EXPECT_EQ(ValueOf(items, " 10"), "-10 ");
}

// A line end inside a text would end its value line, and what follows would
// be read as group codes of their own.
TEST_F(DxfWriterTest, ControlCharactersInValuesBecomeBlanks) {
    VQDxf d;
    d.DrawScale(50);
    const std::string items = Written([&](DxfFile& f) {
        // The text holds a forged group 0 with the value LINE. If its line ends got through, a
        // reader would take it for the start of another entity.
        d.DxfTextOut(f, "T\n1", "", "ST\tYLE", 0, 0, 0, 1000, 0, "梁\r\n  0\r\nLINE\x7f", 0, 0);
        d.DxfLineOut(f, "A\rB", 0, 0, 1, 1, "DO\x1bT", 1);
    });
    // Each control character becomes one blank. CR LF gives two, which with the two blanks before
    // the 0 make four.
    EXPECT_EQ(ValueOf(items, "  1"), "梁    0  LINE ");
    EXPECT_EQ(ValueOf(items, "  8"), "T 1");
    EXPECT_EQ(ValueOf(items, "  7"), "ST YLE");
    // The second group 8 belongs to the line, as the first one is the layer of the text.
    EXPECT_EQ(ValueOf(items, "  8", 2), "A B");
    EXPECT_EQ(ValueOf(items, "  6"), "DO T");
    // The text writes 9 pairs of code and value, 18 lines, and the line writes 8 pairs, 16 lines.
    // An extra line end from a value would change the sum.
    EXPECT_EQ(std::count(items.begin(), items.end(), '\n'), 18 + 16);
    // A character CP932 cannot hold is written as "?".
    EXPECT_EQ(DxfValueText("a😀b"), "a?b");
    // The result is already in CP932 bytes, so it must not be converted again before it is
    // written.
    EXPECT_EQ(DxfValueText("壁"), Utf8ToCp932("壁").text);
}

TEST_F(DxfWriterTest, LayersAreRegisteredOnceAndTabledByLevel) {
    // Two storeys make levels 1 to 3 valid in the layer table, the third being the roof.
    gModel.StoreyCount = 2;
    VQDxf d;
    DxfFile f;
    ASSERT_TRUE(d.EntitiesBegin(f, dir.File("x.dxf")));
    // A new list is not empty: it holds one empty entry until the first layer is registered.
    EXPECT_EQ(d.LayerList(), std::vector<std::string>{""});
    d.LayerRegister("HARI-2", 1, "CONTINUOUS");
    d.LayerRegister("HASIRA-1", 1, "CONTINUOUS");
    // Name, colour and line type match the first call, so nothing is added. The next call differs
    // in colour alone and does get an entry.
    d.LayerRegister("HARI-2", 1, "CONTINUOUS");
    d.LayerRegister("HARI-2", 3, "CONTINUOUS");
    d.LayerRegister("HARI-5", 1, "CONTINUOUS");
    d.LayerRegister("FG-0", 2, "DOT");
    d.LayerRegister("TITLE", 7, "DASHED");
    f.Close();
    // The top layer is the first one registered, not the first in the table, where level 0 leads.
    EXPECT_EQ(d.TopLayer(), "HARI-2");
    // Seven calls less one repeat make six, and the first layer took the place of the empty entry.
    // The layer table writes this 6 under group 70, although HARI-5 gets no entry there.
    ASSERT_EQ(d.LayerList().size(), 6u);
    EXPECT_EQ(d.LayerList()[0],
              "  0\r\nLAYER\r\n  2\r\nHARI-2\r\n70\r\n 64\r\n62\r\n1\r\n6\r\nCONTINUOUS");
    // Builds the expected table entry. Unlike an item of LayerList it ends with a line end,
    // because in the table another item follows it.
    auto entry = [](const std::string& name, int colour, const std::string& type) {
        return "  0\r\nLAYER\r\n  2\r\n" + name + "\r\n70\r\n 64\r\n62\r\n" +
               std::to_string(colour) + "\r\n6\r\n" + type + "\r\n";
    };
    // Level 0 (the digit 0 or none) first, then levels 1 to storeys + 1 in
    // the order of registration; HARI-5 lies above the roof level.
    EXPECT_EQ(d.LayerTableMake(), "  0\r\nTABLE\r\n  2\r\nLAYER\r\n 70\r\n 6\r\n" +
                                      entry("FG-0", 2, "DOT") + entry("TITLE", 7, "DASHED") +
                                      entry("HASIRA-1", 1, "CONTINUOUS") +
                                      entry("HARI-2", 1, "CONTINUOUS") +
                                      entry("HARI-2", 3, "CONTINUOUS") + "  0\r\nENDTAB");
    // The framing elevation's own table: every entry in registration order.
    const std::string elevation = d.ElevationLayerTableMake();
    EXPECT_TRUE(elevation.starts_with("  0\r\nTABLE\r\n  2\r\nLAYER\r\n 70\r\n 16\r\n" +
                                      entry("HARI-2", 1, "CONTINUOUS") +
                                      entry("HASIRA-1", 1, "CONTINUOUS")));
    // This table does not sort out by level, so HARI-5 is in it although the plan's table leaves
    // it out.
    EXPECT_NE(elevation.find(entry("HARI-5", 1, "CONTINUOUS")), std::string::npos);

    // A new drawing starts the list again.
    ASSERT_TRUE(d.EntitiesBegin(f, dir.File("x.dxf")));
    f.Close();
    // The names of the previous drawing are gone; what is left is the empty entry, which the table
    // counts as 1 but does not write.
    EXPECT_EQ(d.TopLayer(), "");
    EXPECT_EQ(d.LayerTableMake(), "  0\r\nTABLE\r\n  2\r\nLAYER\r\n 70\r\n 1\r\n  0\r\nENDTAB");
}

TEST_F(DxfWriterTest, SeventeenLayersOfOneLevelAreAllTabled) {
    gModel.StoreyCount = 2;
    VQDxf d;
    DxfFile f;
    ASSERT_TRUE(d.EntitiesBegin(f, dir.File("x.dxf")));
    // The names run from LA-2 to LQ-2, so the 17 layers all fall on level 2.
    for (int i = 0; i < 17; ++i)
        d.LayerRegister("L" + std::string(1, char('A' + i)) + "-2", 1, "DOT");
    f.Close();
    const std::string t = d.LayerTableMake();
    // LQ-2 is the seventeenth and last layer, the one a limit of 16 per level would lose.
    EXPECT_NE(t.find("LQ-2"), std::string::npos);
    EXPECT_TRUE(t.starts_with("  0\r\nTABLE\r\n  2\r\nLAYER\r\n 70\r\n 17\r\n"));
}

TEST_F(DxfWriterTest, HeaderTakesScalePaperAndDate) {
    VQDxf d;
    d.DrawScale(50);
    d.PaperSize(2);
    d.PaperSize(7);  // ignored
    EXPECT_EQ(d.PaperSize(), 2);
    EXPECT_EQ(d.PaperWidth(), 594);
    EXPECT_EQ(d.PaperHeight(), 420);
    // The time is taken before and after the header is made. The creation time must lie between
    // the two, so the test does not depend on the clock.
    const double before = VQDxf::AutoCadTime(DxfDateTime::Now());
    const std::string h = d.DXFHeader();
    const double after = VQDxf::AutoCadTime(DxfDateTime::Now());
    ASSERT_FALSE(h.empty());
    EXPECT_TRUE(h.starts_with("  0\r\nSECTION\r\n  2\r\nHEADER\r\n"));
    EXPECT_TRUE(h.ends_with("\r\n  0\r\nENDSEC"));
    EXPECT_NE(h.find("$ACADVER\r\n  1\r\nAC1009\r\n"), std::string::npos);
    EXPECT_NE(h.find("$DWGCODEPAGE\r\n  3\r\nANSI_932\r\n"), std::string::npos);
    // A2 is 594 x 420 mm: at 1/50, 29700 x 21000 drawing millimetres.
    EXPECT_NE(h.find("$LIMMAX\r\n 10\r\n29700\r\n 20\r\n21000\r\n"), std::string::npos);
    EXPECT_NE(h.find("$LTSCALE\r\n 40\r\n50\r\n"), std::string::npos);
    EXPECT_NE(h.find("$DIMSCALE\r\n 40\r\n50\r\n"), std::string::npos);
    // The first layer is known only when the entities are written.
    EXPECT_NE(h.find("$CLAYER\r\n  8\r\n#TOPLAYER#\r\n"), std::string::npos);
    const size_t at = h.find("$TDCREATE\r\n 40\r\n");
    // Without this stop a missing entry would send a meaningless position into substr.
    ASSERT_NE(at, std::string::npos);
    // The searched text is 9 + 2 + 3 + 2 = 16 characters long, so the number starts at + 16, and
    // stod stops at the line end after it.
    const double created = std::stod(h.substr(at + 16));
    // The tolerance of 1e-6 day is about 0.09 seconds and covers the rounding of the written
    // number.
    EXPECT_GE(created, before - 1e-6);
    EXPECT_LE(created, after + 1e-6);

    // Sizes 0 to 5 are A0 to A5 in landscape. At 1/50, A0 is 1189 x 50 = 59450 by 841 x 50 =
    // 42050. Size 2 is checked above.
    const struct {
        int16_t size;
        const char* width;
        const char* height;
    } papers[] = {{0, "59450", "42050"},
                  {1, "42050", "29700"},
                  {3, "21000", "14850"},
                  {4, "14850", "10500"},
                  {5, "10500", "7400"}};
    for (const auto& p : papers) {
        // One object makes the header again for each size, so a call must not leave an earlier
        // size in the text it fills in.
        d.PaperSize(p.size);
        const std::string t = d.DXFHeader();
        EXPECT_NE(t.find(std::string("$LIMMAX\r\n 10\r\n") + p.width + "\r\n 20\r\n" + p.height),
                  std::string::npos)
            << p.size;
    }
}

TEST_F(DxfWriterTest, JulianDateCountsDaysFrom1980) {
    // 1980-01-01 00:00 is day 2444240 in this count.
    EXPECT_DOUBLE_EQ(VQDxf::AutoCadTime({1980, 1, 1, 0, 0, 0}), 2444240.0);
    // 20 years with five leap days (1980 to 1996): 7305 days; noon adds 0.5.
    EXPECT_DOUBLE_EQ(VQDxf::AutoCadTime({2000, 1, 1, 12, 0, 0}), 2444240.0 + 7305 + 0.5);
    // 1980 is a leap year: January and February have 31 + 29 = 60 days. The time of day is added
    // as a fraction of a day.
    EXPECT_DOUBLE_EQ(VQDxf::AutoCadTime({1980, 3, 1, 6, 30, 36}),
                     2444240.0 + 60 + 6 / 24.0 + 30 / 1440.0 + 36 / 86400.0);
}

TEST_F(DxfWriterTest, TemplateIsCutAfterItsEndsecAndKeepsOtherPlaceholders) {
    WriteFileBytes(
        Template(),
        "  0\r\nSECTION\r\n  2\r\nHEADER\r\n#OTHER#\r\n#SCALE#\r\n  0\r\nENDSEC\r\n\r\n");
    VQDxf d;
    d.DrawScale(100);
    // The blank line after ENDSEC is dropped with the last line end, the scale is filled in, and a
    // placeholder the writer does not know stays as it stands.
    EXPECT_EQ(d.DXFHeader(), "  0\r\nSECTION\r\n  2\r\nHEADER\r\n#OTHER#\r\n100\r\n  0\r\nENDSEC");
}

TEST_F(DxfWriterTest, BuiltInTablesAndTheirNames) {
    VQDxf d;
    // The name is changed first to show that making the built-in table sets the names back to
    // those the table defines.
    d.LineName(1, "X");
    const std::string ltype = Cp932ToUtf8(d.LtypeTableMake()).text;
    EXPECT_EQ(d.LineName(1), "CONTINUOUS");
    EXPECT_TRUE(ltype.starts_with(
        "0\r\nTABLE\r\n2\r\nLTYPE\r\n70\r\n5\r\n0\r\nLTYPE\r\n2\r\nCONTINUOUS\r\n70\r\n64\r\n3\r\n"
        "実線\r\n72\r\n65\r\n73\r\n0\r\n40\r\n0.0\r\n0\r\nLTYPE\r\n2\r\nDASHED\r\n70\r\n64\r\n3\r\n"
        "--  --  --  --  --  --  --  --\r\n72\r\n65\r\n73\r\n2\r\n40\r\n2.5\r\n49\r\n1.25\r\n49\r\n"
        "-1.25\r\n0\r\nLTYPE\r\n2\r\nDOT\r\n"));
    // Group 73 counts the dashes and gaps and group 40 is their total length: for DIVIDE four
    // parts of 12.5, 2.5, 2.5 and 2.5 make 20.0. A gap is negative.
    EXPECT_TRUE(ltype.ends_with(
        "2\r\nDIVIDE\r\n70\r\n64\r\n3\r\n----------  --  ----------  --\r\n72\r\n65\r\n73\r\n4\r\n"
        "40\r\n20.0\r\n49\r\n12.5\r\n49\r\n-2.5\r\n49\r\n2.5\r\n49\r\n-2.5\r\n0\r\nENDTAB"));
    EXPECT_EQ(
        d.StyleTableMake(),
        "  0\r\nTABLE\r\n  2\r\nSTYLE\r\n 70\r\n    1\r\n  0\r\nSTYLE\r\n  2\r\nSTANDARD\r\n"
        " 70\r\n    64\r\n 40\r\n0.0\r\n 41\r\n1.0\r\n 42\r\n0.0\r\n 50\r\n0.0\r\n 71\r\n    0\r\n"
        "  3\r\nTXT\r\n  4\r\nBIGFONT\r\n  0\r\nENDTAB");
    // The empty middle table leaves no blank line, which a reader would take for a group code.
    EXPECT_EQ(VQDxf::DXFTables("L", "", "Y"),
              "  0\r\nSECTION\r\n  2\r\nTABLES\r\nL\r\nY\r\n  0\r\nENDSEC");
}

TEST_F(DxfWriterTest, TableFilesReplaceTheBuiltInTables) {
    // Five line types, their names the line after each entry's first "2".
    std::string ltype = "  0\r\nTABLE\r\n  2\r\nLTYPE\r\n 70\r\n5\r\n";
    // The names have mixed case to show that they are stored in capitals, while the table text
    // itself goes out unchanged.
    for (const char* n : {"solid", "Hidden", "CENTER", "PHANTOM", "DOT2"})
        ltype += std::string("  0\r\nLTYPE\r\n  2\r\n") + n + "\r\n 70\r\n64\r\n  3\r\n線\r\n";
    ltype += "  0\r\nENDTAB\r\n";
    WriteFileBytes(dir.File("lt.dxf"), Utf8ToCp932(ltype).text);
    WriteFileBytes(dir.File("st.dxf"), "  0\r\nTABLE\r\n  2\r\nSTYLE\r\n  0\r\nENDTAB\r\n\r\n");
    VQDxf d;
    d.LtypeFileName(dir.File("lt.dxf"));
    d.StyleFileName(dir.File("st.dxf"));
    // Without the line ends after its last line.
    EXPECT_EQ(d.LtypeTableMake(), Utf8ToCp932(ltype.substr(0, ltype.size() - 2)).text);
    // The names now come from the file, so a line type chosen by number refers to an entry this
    // table holds.
    EXPECT_EQ(d.LineCount(), 5);
    EXPECT_EQ(d.LineName(1), "SOLID");
    EXPECT_EQ(d.LineName(2), "HIDDEN");
    EXPECT_EQ(d.LineName(5), "DOT2");
    // The file ends in two line ends, and both are cut.
    EXPECT_EQ(d.StyleTableMake(), "  0\r\nTABLE\r\n  2\r\nSTYLE\r\n  0\r\nENDTAB");
}

// A table that cannot be built stops the drawing with its message and the
// file at fault; the target keeps its bytes and no entity file is left.
TEST_F(DxfWriterTest, RefusedTablesStopTheDrawing) {
    // This table is one entry short of the five line types that the settings number.
    const std::string four =
        "0\r\nLTYPE\r\n2\r\nA\r\n0\r\nLTYPE\r\n2\r\nB\r\n0\r\nLTYPE\r\n2\r\nC\r\n"
        "0\r\nLTYPE\r\n2\r\nD\r\n0\r\nENDTAB";
    WriteFileBytes(dir.File("four.dxf"), four);
    WriteFileBytes(dir.File("empty.dxf"), "");
    // Table files whose words would end the drawing's sections early.
    std::string five = "  0\r\nTABLE\r\n  2\r\nLTYPE\r\n";
    for (const char* n : {"A", "B", "C", "D", "E"})
        five += std::string("  0\r\nLTYPE\r\n  2\r\n") + n + "\r\n";
    WriteFileBytes(dir.File("ltype_eof.dxf"), five + "  0\r\nEOF\r\n  0\r\nENDTAB\r\n");
    WriteFileBytes(dir.File("style_endsec.dxf"),
                   "  0\r\nTABLE\r\n  2\r\nSTYLE\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n"
                   "  0\r\nENDTAB\r\n");
    WriteFileBytes(dir.File("style_bare.dxf"), "  0\r\nSTYLE\r\n  2\r\nSTANDARD\r\n");
    WriteFileBytes(dir.File("style_odd.dxf"), "  0\r\nTABLE\r\n  2\r\nSTYLE\r\n  0\r\n");
    WriteFileBytes(dir.File("style_two.dxf"),
                   "  0\r\nTABLE\r\n  2\r\nSTYLE\r\n  0\r\nendtab\r\n  0\r\nTABLE\r\n"
                   "  0\r\nENDTAB\r\n");
    // An empty template text keeps the shipped template, a dash removes it, and other text
    // replaces it. The expected message names the file at fault, and for bad table contents also
    // the reason.
    const struct {
        const char* what;
        std::string templateText;  // "-" removes it
        std::string ltypeFile, styleFile;
        std::string message;
    } cases[] = {
        {"no template", "-", "", "", "伏図作成でヘッダーの定義で失敗しました。\r\n" + Template()},
        {"template of ten characters", "ENDSEC\r\n\r\n", "", "",
         "伏図作成でヘッダーの定義で失敗しました。\r\n" + Template()},
        {"ENDSEC not at the end", "  0\r\nENDSEC\r\n  0\r\nSECTION\r\n", "", "",
         "伏図作成でヘッダーの定義で失敗しました。\r\n" + Template()},
        {"four line types", "", dir.File("four.dxf"), "",
         "伏図作成で線の定義で失敗しました。\r\n" + dir.File("four.dxf")},
        {"line-type file missing", "", dir.File("gone.dxf"), "",
         "伏図作成で線の定義で失敗しました。\r\n" + dir.File("gone.dxf")},
        {"style file missing", "", "", dir.File("gone.dxf"),
         "伏図作成で文字ｽﾀｲﾙの定義で失敗しました。\r\n" + dir.File("gone.dxf")},
        {"style file empty", "", "", dir.File("empty.dxf"),
         "伏図作成で文字ｽﾀｲﾙの定義で失敗しました。\r\n" + dir.File("empty.dxf")},
        {"EOF inside the line types", "", dir.File("ltype_eof.dxf"), "",
         "伏図作成で線の定義で失敗しました。\r\n" + dir.File("ltype_eof.dxf") +
             "\r\n26 行目の \"EOF\" は表（TABLE～ENDTAB）の中に置けません。"},
        {"ENDSEC inside the styles", "", "", dir.File("style_endsec.dxf"),
         "伏図作成で文字ｽﾀｲﾙの定義で失敗しました。\r\n" + dir.File("style_endsec.dxf") +
             "\r\n6 行目の \"ENDSEC\" は表（TABLE～ENDTAB）の中に置けません。"},
        {"styles without their table", "", "", dir.File("style_bare.dxf"),
         "伏図作成で文字ｽﾀｲﾙの定義で失敗しました。\r\n" + dir.File("style_bare.dxf") +
             "\r\n表が 0 / TABLE で始まっていません。"},
        {"a group code without its value", "", "", dir.File("style_odd.dxf"),
         "伏図作成で文字ｽﾀｲﾙの定義で失敗しました。\r\n" + dir.File("style_odd.dxf") +
             "\r\n5 行目のグループコードに値の行がありません。"},
        {"two tables in one file", "", "", dir.File("style_two.dxf"),
         "伏図作成で文字ｽﾀｲﾙの定義で失敗しました。\r\n" + dir.File("style_two.dxf") +
             "\r\n6 行目の \"endtab\" は表（TABLE～ENDTAB）の中に置けません。"},
    };
    const std::string target = dir.File("old.dxf");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The boxes of the previous case must go, or the count of one below would not hold.
        platform.messages->Clear();
        // Each case starts from the shipped template, because an earlier one may have removed or
        // replaced it.
        fs::copy_file(ShippedTemplate(), Template(), fs::copy_options::overwrite_existing);
        if (c.templateText == "-") fs::remove(Template());
        if (!c.templateText.empty() && c.templateText != "-")
            WriteFileBytes(Template(), c.templateText);
        // Known bytes in the target make it visible if a refused drawing has already opened or
        // emptied it.
        WriteFileBytes(target, "old drawing");
        VQDxf d;
        d.LtypeFileName(c.ltypeFile);
        d.StyleFileName(c.styleFile);
        EXPECT_EQ(d.VQDataBackOut(target), -1);
        ASSERT_EQ(Asked().size(), 1u);
        EXPECT_EQ(Asked()[0].text, c.message);
        EXPECT_EQ(ReadFileBytes(target), "old drawing");
        EXPECT_FALSE(fs::exists(EntitiesFile()));
        // The line types in force stay.
        EXPECT_EQ(d.LineName(1), "CONTINUOUS");
        // A refused line-type file must not leave its own names in the settings, or the codes
        // would point to types no drawing defines.
        EXPECT_EQ(d.LineCount(), 5);
    }
    // The message depends on the drawing as well as the table: the same line-type failure names
    // the foundation plan here and the floor plan above.
    EXPECT_STREQ(DxfTableMessage(DxfDrawing::kFoundationPlan, DxfTable::kLtype),
                 "基礎伏図作成で線の定義で失敗しました。");
    EXPECT_STREQ(DxfTableMessage(DxfDrawing::kFramingElevation, DxfTable::kLayer),
                 "軸組図作成でレイヤーの定義で失敗しました。");
}

TEST_F(DxfWriterTest, FailedWriteLeavesTheTargetAndNoEntityFile) {
    gModel.StoreyCount = 1;
    // One column gives the drawing an entity, so there is something to write before the failure.
    Put(kind::kColm, 1, {Rec(1, 1)});
    // A folder in the place of the target.
    fs::create_directories(dir.File("taken.dxf"));
    VQDxf d;
    // A file that cannot be written gives its own return value and a text in LastError, in
    // contrast to a refused table, which returns -1 and shows a box.
    EXPECT_EQ(d.VQDataBackOut(dir.File("taken.dxf")), VQDxf::kFileAccessError);
    EXPECT_NE(d.LastError().find("taken.dxf"), std::string::npos) << d.LastError();
    EXPECT_FALSE(fs::exists(EntitiesFile()));
    // A full disk while the target is written.
    const std::string target = dir.File("full.dxf");
    WriteFileBytes(target, "old drawing");
    // The limit of 600 bytes makes the write break off part-way. The old drawing must survive, so
    // the target cannot be overwritten in place.
    WithFileSizeLimit(600, [&] { EXPECT_EQ(d.VQDataBackOut(target), VQDxf::kFileAccessError); });
    EXPECT_EQ(ReadFileBytes(target), "old drawing");
    EXPECT_FALSE(fs::exists(EntitiesFile()));
    // No work folder to write the entities into.
    WorkFolder = dir.File("gone");
    EXPECT_EQ(d.VQDataBackOut(target), VQDxf::kFileAccessError);
    EXPECT_EQ(ReadFileBytes(target), "old drawing");
    // None of the three file errors raised a box; the caller has to report them.
    EXPECT_TRUE(Asked().empty());
}

// A drawing as the floor plans assemble one, read back by ezdxf.
TEST_F(DxfWriterTest, AssembledDrawingReadsBackInAnIndependentReader) {
    gModel.StoreyCount = 2;
    gModel.ModuleLength = 0.91f;
    gModel.AxisOrigin = {1.82f, 1.82f};
    VQDxf d;
    d.DrawScale(100);
    d.PaperSize(3);
    d.FontSize(3);
    d.FontWidth(0.7f);
    // The tables are made before the entity file is opened, so a refused table stops the work
    // early. DrawingFinish joins them to the entities later.
    ASSERT_TRUE(d.DrawingTablesMake(DxfDrawing::kFloorPlan));
    // The module length and axis origin of the model must be set before this call, which derives
    // the offsets checked below. The origin of 1.82 m becomes 1820 mm.
    d.JikuOffGroup(0, 0, 0);
    // 5 modules less the origin: 4.55 - 1.82 m.
    EXPECT_NEAR(d.DrawOffX(), 2.73f, 1e-6);
    EXPECT_NEAR(d.DrawOffY(), 2.73f, 1e-6);
    EXPECT_FLOAT_EQ(d.JikuOffX(), 1820);
    EXPECT_FLOAT_EQ(d.JikuOffY(), 1820);
    EXPECT_FLOAT_EQ(d.JikuOffZ(), 0);
    const std::string target = dir.File("平面.dxf");
    DxfFile f;
    ASSERT_TRUE(d.EntitiesBegin(f, target));
    // The title carries line ends and a forged LINE entity. It must come back as one text and add
    // nothing to the entity count.
    const std::string title = "東山 邸\r\n  0\r\nLINE";
    std::vector<std::string> texts;
    // Two storeys give the levels 1 to 3, the last being the roof.
    for (int level = 1; level <= 3; ++level) {
        const std::string n = std::to_string(level);
        d.DxfLineOut(f, "HARI-" + n, 0, 0, 7280, 0, "CONTINUOUS", 1);
        d.DxfLineOut(f, "KABE-" + n, 0, 0, 0, 5460, "DASHED", 7);
        d.DxfCircleOut(f, "HASIRA-" + n, 0, 0, 100, "CONTINUOUS", 1);
        // Writing an entity does not register its layer, so the caller does both. HARI-1 comes
        // first and so becomes the current layer of the header.
        d.LayerRegister("HARI-" + n, 1, "CONTINUOUS");
        d.LayerRegister("KABE-" + n, 7, "DASHED");
        d.LayerRegister("HASIRA-" + n, 1, "CONTINUOUS");
        d.DxfTextOut(f, "MOJI-" + n, "", d.FontName(0), 0, 0, 0, 7280, 0, n + "階 伏図", 300, 1);
        d.LayerRegister("MOJI-" + n, 7, "CONTINUOUS");
        texts.push_back(n + "階 伏図");
    }
    d.DxfTextOut(f, "MOJI-0", "", "", 0, 0, -1000, 7280, -1000, title, 0, 0);
    d.LayerRegister("MOJI-0", 7, "CONTINUOUS");
    texts.push_back("東山 邸    0  LINE");
    // The entity file is still open here: DrawingFinish takes it over, builds the target from it
    // and removes it.
    ASSERT_EQ(d.DrawingFinish(f, target, DxfDrawing::kFloorPlan), 0);
    EXPECT_FALSE(fs::exists(EntitiesFile()));

    const std::string bytes = ReadFileBytes(target);
    EXPECT_TRUE(bytes.ends_with("  0\r\nENDSEC\r\n 0 \r\nEOF\r\n\r\n"));
    // The header was made before a layer was known; its placeholder now holds the first registered
    // layer.
    EXPECT_NE(bytes.find("$CLAYER\r\n  8\r\nHARI-1\r\n"), std::string::npos);
    const size_t tables = bytes.find("  0\r\nSECTION\r\n  2\r\nTABLES\r\n0\r\nTABLE\r\n2\r\nLTYPE");
    const size_t entities = bytes.find("  0\r\nSECTION\r\n  2\r\nENTITIES\r\n");
    ASSERT_NE(tables, std::string::npos);
    EXPECT_NE(bytes.find("ENDSEC\r\n  0\r\nSECTION\r\n  2\r\nTABLES\r\n"), std::string::npos);
    EXPECT_LT(tables, entities);

    // Three levels with four entities each, and the title, make 13.
    const DxfReadBack r = ExpectEzdxfReads(target, 3 * 4 + 1, texts);
    // If the reader failed there may be no entities to index, and the failure is already recorded.
    if (!r.ok) return;
    for (const char* layer : {"HARI-1", "KABE-3", "HASIRA-2", "MOJI-0", "MOJI-3"})
        EXPECT_TRUE(r.HasLayer(layer)) << layer;
    // Entities come back in the order written, so index 1 is the wall line of level 1 and index 3
    // its text.
    const DxfEntityRead& text = r.entities[3];
    EXPECT_EQ(text.type, "TEXT");
    ASSERT_EQ(text.at.size(), 4u);
    EXPECT_DOUBLE_EQ(text.at[2], 300);  // 3 mm at 1/100
    // Centred: "1階 伏図" is 8 bytes, 8 x 3 x 0.7 x 100 / 2 = 840 mm long, so
    // it starts 420 mm before the midpoint, 300 mm above the segment.
    EXPECT_NEAR(text.at[0], 3640 - 420, 1e-3);
    EXPECT_NEAR(text.at[1], 300, 1e-3);
    EXPECT_EQ(r.entities[1].linetype, "DASHED");
    EXPECT_EQ(r.entities[1].color, 7);
}

TEST_F(DxfWriterTest, KeptBlocksGoBeforeTheEntitiesOfAFloorPlan) {
    gModel.StoreyCount = 1;
    Put(kind::kColm, 1, {Rec(1, 1)});
    VQDxf d;
    // The text has no line end after ENDSEC; the writer must add it, or the next section would run
    // on in the same line.
    d.BlocksText("  0\r\nSECTION\r\n  2\r\nBLOCKS\r\n  0\r\nENDSEC");
    const std::string target = dir.File("b.dxf");
    ASSERT_EQ(d.VQDataBackOut(target), 0);
    const std::string bytes = ReadFileBytes(target);
    EXPECT_NE(
        bytes.find("ENDTAB\r\n  0\r\nENDSEC\r\n  0\r\nSECTION\r\n  2\r\nBLOCKS\r\n  0\r\nENDSEC\r\n"
                   "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n"),
        std::string::npos);
    // The one column is the one entity expected, so the block section must not add to the count.
    ExpectEzdxfReads(target, 1);
}

}  // namespace
}  // namespace zel::test
