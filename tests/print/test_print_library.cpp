// Routines of the print library that the engine and the report call by
// name: shapes, hatch brushes, template fields, recorded drawings
// (metafiles) and the printer routines.
#include "platform/encoding.h"
#include "print_fixture.h"

namespace zel::test {
namespace {

struct LibraryTest : PrintFixture {
    PrintLibrary& Lib() { return prn->Library(); }
    void SetUp() override {
        PrintFixture::SetUp();
        ASSERT_EQ(Start(), 0);
    }
    std::vector<PrintShapeItem> Shapes() const { return ItemsOf<PrintShapeItem>(Page()); }
};

TEST_F(LibraryTest, TrianglesParallelogramsAndQuadranglesAreClosedOutlines) {
    // The library's origin is the print area's top-left (20, 15).
    Lib().PR_Triangle(0, 0, 10, 0, 0, 10);
    Lib().PR_Parallel(0, 0, 10, 0, 15, 5);  // fourth corner P1 + P3 - P2 = (5, 5)
    Lib().PR_Quadrangle(0, 0, 4, 0, 4, 4, 0, 4);
    const auto s = Shapes();
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].points, (std::vector<float>{20, 15, 30, 15, 20, 25}));
    EXPECT_EQ(s[1].points, (std::vector<float>{20, 15, 30, 15, 35, 20, 25, 20}));
    EXPECT_EQ(s[2].points.size(), 8u);
    for (const auto& shape : s) {
        EXPECT_EQ(shape.kind, PrintShapeItem::Polygon);
        EXPECT_TRUE(shape.outline);
        EXPECT_FALSE(shape.filled);
    }
}

TEST_F(LibraryTest, FillsTakeTheCurrentBrushAndHatchStyles) {
    struct Case {
        int32_t style;
        bool filled;
        int hatch;
    } cases[] = {{kPrBrushNone, false, 0},
                 {kPrBrushSolid, true, 0},
                 {4, true, 4},
                 {5, true, 5},
                 {7, true, 7},
                 {8, true, 2}};
    // The plan figures select pen -5 before their fills: no outline.
    Lib().PR_SetPen(kPrPenNone);
    for (const Case& c : cases) {
        Lib().PR_SetBrush(c.style, kPrintWhite);
        Lib().PR_TriangleFill(0, 0, 10, 0, 0, 10);
        Lib().PR_QuadrangleFill(0, 0, 10, 0, 10, 10, 0, 10);
        Lib().PR_BoxFill(0, 0, 10, 10);
    }
    const auto shapes = Shapes();
    const auto rects = ItemsOf<PrintRectItem>(Page());
    // A fill without brush and without pen draws nothing at all.
    ASSERT_EQ(shapes.size(), 10u);
    ASSERT_EQ(rects.size(), 5u);
    for (std::size_t i = 1; i < std::size(cases); ++i) {
        for (const PrintShapeItem& s : {shapes[2 * (i - 1)], shapes[2 * (i - 1) + 1]}) {
            EXPECT_TRUE(s.filled) << cases[i].style;
            EXPECT_FALSE(s.outline);
            EXPECT_EQ(s.hatch, cases[i].hatch) << cases[i].style;
            EXPECT_EQ(s.fillColor, kPrintWhite);
        }
        EXPECT_EQ(rects[i - 1].hatch, cases[i].hatch) << cases[i].style;
    }
    EXPECT_EQ(shapes[0].points.size(), 6u);
    EXPECT_EQ(shapes[1].points.size(), 8u);
}

TEST_F(LibraryTest, EngineShapesGoThroughTheNamedRoutines) {
    prn->Parallel(0, 0, 10, 0, 15, 5);
    prn->TriangleFill(0, 0, 10, 0, 0, 10, FillPen{kPrintWhite, 5, 0, kPrPenNone, 1});
    const auto s = Shapes();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].points.size(), 8u);
    EXPECT_FLOAT_EQ(prn->CurrentGraphicsY(), 10);
    EXPECT_EQ(s[1].hatch, 5);
}

TEST_F(LibraryTest, CirclesRoundBoxesAndPiesOpenOrFilled) {
    struct Case {
        const char* what;
        void (*draw)(PrintLibrary&);
        PrintShapeItem::Kind kind;
        float x1, y1, x2, y2, corner, start, span;
        bool filled;
    };
    // From the print area's top-left (20, 15): the circle and pie around
    // (10, 20) of radius 5 span (25, 30) to (35, 40).
    const Case cases[] = {
        {"circle", [](PrintLibrary& l) { l.PR_Circle(10, 20, 5); }, PrintShapeItem::Ellipse, 25, 30,
         35, 40, 0, 0, 0, false},
        {"filled circle", [](PrintLibrary& l) { l.PR_CircleFill(10, 20, 5); },
         PrintShapeItem::Ellipse, 25, 30, 35, 40, 0, 0, 0, true},
        {"round box", [](PrintLibrary& l) { l.PR_RoundBox(1, 2, 11, 12, 1.5f); },
         PrintShapeItem::RoundRect, 21, 17, 31, 27, 1.5f, 0, 0, false},
        {"filled round box", [](PrintLibrary& l) { l.PR_RoundBoxFill(1, 2, 11, 12, 1.5f); },
         PrintShapeItem::RoundRect, 21, 17, 31, 27, 1.5f, 0, 0, true},
        {"pie", [](PrintLibrary& l) { l.PR_Pie(10, 20, 5, 30, 120); }, PrintShapeItem::Pie, 25, 30,
         35, 40, 0, 30, 90, false},
        {"filled pie", [](PrintLibrary& l) { l.PR_PieFill(10, 20, 5, 30, 120); },
         PrintShapeItem::Pie, 25, 30, 35, 40, 0, 30, 90, true},
    };
    Lib().PR_SetPen(3);
    Lib().PR_SetBrush(kPrBrushSolid, kPrintWhite);
    for (const Case& c : cases) c.draw(Lib());
    const auto s = Shapes();
    ASSERT_EQ(s.size(), std::size(cases));
    for (std::size_t i = 0; i < s.size(); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(s[i].kind, c.kind) << c.what;
        EXPECT_FLOAT_EQ(s[i].x1, c.x1) << c.what;
        EXPECT_FLOAT_EQ(s[i].y1, c.y1) << c.what;
        EXPECT_FLOAT_EQ(s[i].x2, c.x2) << c.what;
        EXPECT_FLOAT_EQ(s[i].y2, c.y2) << c.what;
        EXPECT_FLOAT_EQ(s[i].cornerMm, c.corner) << c.what;
        EXPECT_FLOAT_EQ(s[i].startDeg, c.start) << c.what;
        EXPECT_FLOAT_EQ(s[i].spanDeg, c.span) << c.what;
        // Pen 3 is 3 dots of 300 a inch: 0.254 mm.
        EXPECT_TRUE(s[i].outline) << c.what;
        EXPECT_NEAR(s[i].penWidthMm, 0.254f, 1e-5) << c.what;
        EXPECT_EQ(s[i].filled, c.filled) << c.what;
        EXPECT_EQ(s[i].fillColor, kPrintWhite) << c.what;
        EXPECT_TRUE(s[i].points.empty()) << c.what;
    }
}

struct TemplateTest : LibraryTest {
    TempDir dir;
    std::string Write(const std::string& utf8) {
        const auto c = Utf8ToCp932(utf8);
        EXPECT_TRUE(c.ok);
        WriteFileBytes(dir.File("t.prp"), c.text);
        return dir.File("t.prp");
    }
};

TEST_F(TemplateTest, FieldsTakeFontAlignColourPenBrushAndVisibility) {
    const std::string file = Write(
        "TEXT,Title,0,0,100,10,12,0,見出し\r\n"
        "TEXT,Hidden,0,10,100,20,9,0,消える\r\n"
        "BOX,0,20,100,40,1,Frame\r\n"
        "LINE,0,40,100,40,1\r\n");
    ASSERT_EQ(Lib().PR_LoadReport(file, 10, 5), kPrOk);
    Lib().PR_RepSetFont("Title", "ＭＳ ゴシック", kFontBold);
    Lib().PR_RepSetTextAlign("Title", 2);
    Lib().PR_RepSetColor("Title", 0x0000FF);
    Lib().PR_RepSetVisible("Hidden", false);
    Lib().PR_RepSetPen("Frame", 3);
    Lib().PR_RepSetBrush("Frame", kPrBrushSolid, 0x00FF00);
    Lib().PR_RepSetText("Nobody", "x");  // an unknown field changes nothing
    float x1 = -1, y1 = -1, x2 = -1, y2 = -1;
    EXPECT_EQ(Lib().PR_RepGetPos("Frame", x1, y1, x2, y2), kPrOk);
    EXPECT_EQ(std::vector<float>({x1, y1, x2, y2}), (std::vector<float>{0, 20, 100, 40}));
    EXPECT_EQ(Lib().PR_RepGetPos("Nobody", x1, y1, x2, y2), kPrBadArgument);
    EXPECT_FLOAT_EQ(x1, 0);  // left alone
    Lib().PR_PlayReport();

    const auto texts = ItemsOf<PrintTextItem>(Page());
    ASSERT_EQ(texts.size(), 1u);
    const PrintTextItem& t = texts[0];
    EXPECT_EQ(t.text, "見出し");
    EXPECT_EQ(t.face, "ＭＳ ゴシック");
    EXPECT_EQ(t.style, kFontBold);
    EXPECT_EQ(t.color, 0x0000FFu);
    // Right-aligned in the field: 3 full-width characters of 12 pt.
    EXPECT_NEAR(t.x, 20 + 10 + 100 - 3 * 12 * 25.4 / 72, 1e-3);
    const auto rects = ItemsOf<PrintRectItem>(Page());
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_TRUE(rects[0].filled);
    EXPECT_EQ(rects[0].fillColor, 0x00FF00u);
    EXPECT_NEAR(rects[0].penWidthMm, 3 * 25.4 / 300, 1e-5);
    EXPECT_EQ(ItemsOf<PrintLineItem>(Page()).size(), 1u);
    // The library's own font is back after the template.
    EXPECT_EQ(Lib().FontFace(), kDefaultFontFace);
}

// A template's patterned line is drawn on the page alone: one reaching far
// beyond it (a hand-written or damaged template) ends at the page's edge,
// its pieces the few the page holds, not a number without end; one wholly
// off the page, or with an end beyond a single's range, draws nothing. A line on the page keeps its pieces as they
// are (dashes of 2 with gaps of 1, from its start).
TEST_F(TemplateTest, APatternedLineIsDrawnOnThePageAlone) {
    const std::string file = Write(
        "LINE,0,0,10.4,0,-1\r\n"
        "LINE,0,50,1e30,50,-1\r\n"
        "LINE,0,55,1e52,55,-1\r\n"
        "LINE,0,60,-1e52,1e52,-2\r\n"
        "LINE,1e30,1e30,2e30,2e30,-3\r\n"
        "LINE,0,70,nan,70,-4\r\n");
    ASSERT_EQ(Lib().PR_LoadReport(file, 0, 0), kPrOk);
    Lib().PR_PlayReport();
    const PrintPage& page = Page();
    const auto lines = ItemsOf<PrintLineItem>(page);
    size_t onFirst = 0, onSecond = 0, onThird = 0;
    for (const PrintLineItem& l : lines) {
        for (const float x : {l.x1, l.x2}) {
            EXPECT_GE(x, 0.0f);
            EXPECT_LE(x, page.widthMm);
        }
        for (const float y : {l.y1, l.y2}) {
            EXPECT_GE(y, 0.0f);
            EXPECT_LE(y, page.heightMm);
        }
        onFirst += l.y1 == 15.0f;   // the print area's top, 15 mm down
        onSecond += l.y1 == 65.0f;
        onThird += l.y1 == 70.0f;
    }
    // 1e52 is beyond a single: an end that is no number draws nothing.
    EXPECT_EQ(onThird, 0u);
    // 10.4 mm: dashes at 0-2, 3-5, 6-8, 9-10.4.
    EXPECT_EQ(onFirst, 4u);
    // From the print area's left (20 mm) to the page's right: one piece
    // each 3 mm.
    const auto whole = static_cast<size_t>((page.widthMm - 20) / 3);
    EXPECT_GE(onSecond, whole);
    EXPECT_LE(onSecond, whole + 1);
    EXPECT_LT(lines.size(), 2000u);
}

TEST_F(LibraryTest, RecordedDrawingPlaysBackScaledIntoItsRectangle) {
    TempDir dir;
    const std::string file = dir.File("fig.zmf");
    prn->EndDoc();
    ASSERT_EQ(prn->StartMetaFile(0, 100, 50), kPrOk);  // 100 × 50 mm
    prn->SetMetaFileName(file);
    prn->SetPen(1);
    prn->PRLine(0, 0, 100, 50);
    prn->SetFontSize(10);
    prn->OutOneLine(10, 10, "通り芯, X1");
    prn->QuadrangleFill(0, 0, 10, 0, 10, 10, 0, 10, FillPen{kPrintWhite, 7, 0, kPrPenNone, 1});
    ASSERT_TRUE(prn->EndDoc());
    EXPECT_TRUE(out->delivered.empty());  // the drawing is no print job
    const auto bytes = ReadFileBytes(file);
    ASSERT_EQ(bytes.rfind("ZELMETA,1,100,50", 0), 0u) << bytes;

    ASSERT_EQ(Start(), 0);
    prn->MetaFile(file, 10, 20, 60, 45);  // half size
    const auto lines = ItemsOf<PrintLineItem>(Page());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_FLOAT_EQ(lines[0].x1, 20 + 10);
    EXPECT_FLOAT_EQ(lines[0].y1, 15 + 20);
    EXPECT_FLOAT_EQ(lines[0].x2, 20 + 60);
    EXPECT_FLOAT_EQ(lines[0].y2, 15 + 45);
    const auto texts = ItemsOf<PrintTextItem>(Page());
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "通り芯, X1");
    EXPECT_FLOAT_EQ(texts[0].sizePt, 5);
    const auto shapes = ItemsOf<PrintShapeItem>(Page());
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0].hatch, 7);
    EXPECT_FLOAT_EQ(shapes[0].points[2], 20 + 10 + 5);
    EXPECT_FLOAT_EQ(prn->CurrentGraphicsY(), 45);
}

TEST_F(LibraryTest, BrokenRecordedDrawingLeavesThePageAlone) {
    TempDir dir;
    const std::string good = "ZELMETA,1,10,10\r\nL,0,0,10,10,0,0\r\n";
    const std::pair<const char*, std::string> files[] = {
        {"missing.zmf", ""},
        {"empty.zmf", "\x01"},
        {"head.zmf", "ZELMETA,2,10,10\r\n"},
        {"size.zmf", "ZELMETA,1,0,10\r\n"},
        {"nan.zmf", good + "L,0,0,nan,1,0,0\r\n"},
        {"kind.zmf", good + "S,9,0,0,1,1,0,0,0,1,0,0,0,0,0\r\n"},
        {"odd.zmf", good + "S,0,0,0,1,1,0,0,0,1,0,0,0,0,0,1\r\n"},
        {"short.zmf", good + "R,0,0,1\r\n"},
        {"junk.zmf", good + "Q,1,2\r\n"},
    };
    for (const auto& [name, bytes] : files) {
        if (!bytes.empty()) WriteFileBytes(dir.File(name), bytes);
        const auto before = Page().items.size();
        EXPECT_EQ(Lib().PR_MetaFile(dir.File(name), 0, 0, 10, 10), kPrMetaFileUnreadable) << name;
        EXPECT_EQ(Page().items.size(), before) << name;
    }
    WriteFileBytes(dir.File("good.zmf"), good);
    EXPECT_EQ(Lib().PR_MetaFile(dir.File("good.zmf"), 0, 0, 10, 10), kPrOk);
}

TEST_F(LibraryTest, PrinterHandleSetupAndStoredSetting) {
    // Printers: TestPrinter, PDF.
    EXPECT_EQ(Lib().PR_GetPrinterDC(), 1);  // the job's printer
    out->choice = kPdfPrinterName;
    EXPECT_EQ(Lib().PR_PrinterSetupDlg(0), 1);
    EXPECT_EQ(out->choiceAsked, std::vector<std::string>{"TestPrinter"});
    EXPECT_EQ(Lib().PR_GetPrinterDC(), 2);
    EXPECT_EQ(Lib().PR_PrinterSetupDlg(0), 0);  // cancelled: kept
    EXPECT_EQ(Lib().CurrentPrinter(), kPdfPrinterName);

    TempDir dir;
    ASSERT_EQ(Lib().PR_SavePrinterSetting(dir.File("p.set")), kPrOk);
    out->choice = "TestPrinter";
    Lib().PR_PrinterSetupDlg(0);
    ASSERT_EQ(Lib().PR_LoadPrinterSetting(dir.File("p.set")), kPrOk);
    EXPECT_EQ(Lib().CurrentPrinter(), kPdfPrinterName);
    WriteFileBytes(dir.File("gone.set"), "PRINTER =Removed\r\n");
    EXPECT_EQ(Lib().PR_LoadPrinterSetting(dir.File("gone.set")), kPrNoPrinter);
    EXPECT_EQ(Lib().PR_LoadPrinterSetting(dir.File("none.set")), kPrSettingUnreadable);
    EXPECT_EQ(Lib().CurrentPrinter(), kPdfPrinterName);

    // A job on a handle's printer.
    prn->AbortDoc();
    EXPECT_EQ(Lib().PR_StartDC(0, 9, "x", kPrModeBase), kPrNoPrinter);
    ASSERT_EQ(Lib().PR_StartDC(0, 1, "x", kPrModeBase), kPrOk);
    Lib().PR_Output(0, 0, "本文");
    ASSERT_EQ(Lib().PR_EndDoc(), kPrOk);
    ASSERT_EQ(out->delivered.size(), 1u);
    EXPECT_EQ(out->delivered[0].printer, "TestPrinter");
}

}  // namespace
}  // namespace zel::test
