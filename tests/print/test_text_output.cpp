// Line output, placed text and tables of the print engine.
#include "platform/encoding.h"
#include "print_fixture.h"

namespace zel::test {
namespace {

constexpr float kTenLines = 42 * 25.4f / 300;

TEST_F(PrintFixture, OneLineOutOfEmptyTextAdvancesWithoutContent) {
    ASSERT_EQ(Start(), 0);
    prn->CarriageReturnHeight = 1.5f;
    prn->OneLineOut("");
    EXPECT_FLOAT_EQ(prn->CurrentY(), kTenLines * 1.5f);
    EXPECT_FALSE(prn->PageHasContent());
    prn->OneLineOut("本文");
    EXPECT_TRUE(prn->PageHasContent());
    EXPECT_FLOAT_EQ(prn->CurrentY(), kTenLines * 3.0f);
    // OutOneLine advances by the line height alone.
    prn->OutOneLine(5, 50, "行");
    EXPECT_FLOAT_EQ(prn->CurrentY(), 50 + kTenLines);
    EXPECT_EQ(prn->CurrentX(), 0);
}

TEST_F(PrintFixture, TableLineDrawsTheLinesItsListsAndFlagAsk) {
    struct Case {
        std::vector<float> rows, cols;
        int16_t tate;
        int horizontals;
        std::vector<float> verticalXs;  // in the print area
    } cases[] = {
        {{5}, {10, 20, 30}, 3, 0, {0, 10, 30, 60}},  // one row: no horizontals at all
        {{5, 5}, {10, 20}, 0, 3, {10}},
        {{5, 5}, {10, 20}, 1, 3, {0, 10}},
        {{5, 5}, {10, 20}, 2, 3, {10, 30}},
        {{5, 5}, {10, 20}, 3, 3, {0, 10, 30}},
        {{5, 5}, {30}, 0, 3, {}},  // one column: no inner verticals
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tate);
        ASSERT_EQ(Start(), 0);
        prn->TableLine(0, 10, c.rows, c.cols, c.tate, 0);
        int horizontals = 0;
        std::vector<float> xs;
        for (const auto& l : ItemsOf<PrintLineItem>(Page())) {
            if (l.y1 == l.y2) {
                ++horizontals;
            } else {
                EXPECT_FLOAT_EQ(l.y1, 15 + 10);
                EXPECT_FLOAT_EQ(l.y2, 15 + 10 + 5 * c.rows.size());
                xs.push_back(l.x1 - 20);
            }
        }
        std::sort(xs.begin(), xs.end());
        EXPECT_EQ(horizontals, c.horizontals);
        EXPECT_EQ(xs, c.verticalXs);
        prn->AbortDoc();
    }
}

TEST_F(PrintFixture, DashedTableLinesComeOutInDashes) {
    ASSERT_EQ(Start(), 0);
    // 10.4 mm dashed with 1 mm dashes: 1.7 at both ends and three of 1 between.
    prn->TypeLine(0, 0, 10.4f, 0, 1);
    ASSERT_EQ(ItemsOf<PrintLineItem>(Page()).size(), 1u);
    const auto lines = LineDashes(ItemsOf<PrintLineItem>(Page())[0]);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_NEAR(lines.front().x2 - lines.front().x1, 1.7, 1e-4);
    EXPECT_NEAR(lines.back().x2 - lines.back().x1, 1.7, 1e-4);
    for (std::size_t i = 1; i + 1 < lines.size(); ++i)
        EXPECT_NEAR(lines[i].x2 - lines[i].x1, 1.0, 1e-4);
    prn->TypeLine(0, 0, 10, 0, 5);  // unknown type: nothing
    EXPECT_EQ(ItemsOf<PrintLineItem>(Page()).size(), 1u);
}

TEST_F(PrintFixture, PrintTextWrapsAtTheByteWidth) {
    ASSERT_EQ(Start(), 0);
    // 180 mm / 1.7611 mm = 102 bytes a line.
    prn->PrintText(std::string(250, 'A'), prn->PrintAreaX());
    auto texts = PageTexts(Page());
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].size(), 102u);
    EXPECT_EQ(texts[1].size(), 102u);
    EXPECT_EQ(texts[2].size(), 46u);
    EXPECT_FLOAT_EQ(prn->CurrentY(), 3 * kTenLines);
    EXPECT_EQ(prn->CurrentX(), 0);
    prn->AbortDoc();

    // Double-byte characters are never split: 51 kanji (102 bytes) a line,
    // a half-width letter in front pushes one kanji to the next line.
    ASSERT_EQ(Start(), 0);
    std::string kanji;
    for (int i = 0; i < 60; ++i) kanji += "木";
    prn->OneLinePrint("A" + kanji);  // wider than the area: wrapped
    texts = PageTexts(Page());
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(Cp932Length(texts[0]), 101);
    EXPECT_EQ(texts[1], std::string(kanji, 0, 10 * 3));
}

TEST_F(PrintFixture, PrintTextCannotLoopWithoutAPrintArea) {
    std::string doc = "x", printer;
    int32_t start = 0;
    PrintMode mode = kPrintPreview;
    ASSERT_EQ(prn->VqPrintStart(0, doc, "", 10, mode, start, printer), 0);
    float l = 0, t = 0, r = 0, b = 300;  // nothing left of the page height
    prn->SetMargin(l, t, r, b);
    ASSERT_LE(prn->PrintAreaY(), 0);
    prn->PrintText(std::string(1000, 'A'), 180);
    SUCCEED();
}

TEST_F(PrintFixture, OutPutPositionsAndPageBreak) {
    ASSERT_EQ(Start(), 0);
    prn->CarriageReturnHeight = 1.5f;
    prn->OutPut(10, 20, "ABCD");  // 4 half-width = 7.056 mm -> 83 dots
    const float w = 83 * 25.4f / 300;
    EXPECT_FLOAT_EQ(prn->CurrentX(), w);
    EXPECT_FLOAT_EQ(prn->CurrentY(), 20 + kTenLines * 1.5f);
    EXPECT_FLOAT_EQ(prn->PrintY(), 20 + kTenLines * 1.5f + kTenLines);
    // y past the area: the text goes to the top of the next page at x.
    prn->OutPut(30, 275, "次頁");
    EXPECT_EQ(prn->CurrentPageNo(), 1);
    const auto texts = ItemsOf<PrintTextItem>(Page());
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_FLOAT_EQ(texts[0].x, 20 + 30);
    EXPECT_FLOAT_EQ(texts[0].y, 15);
}

// A text of blocks (a beam's table, a column's pull-out lines): a block
// whose tail would pass the page foot starts the next page, and a heading
// alone on its line goes with the block it heads. A block taller than a page
// breaks where the page ends.
TEST_F(PrintFixture, OutPutBlocksKeepsEachBlockOnOnePage) {
    ASSERT_EQ(Start(), 0);
    const std::string a = "1G1\r\n\r\n     a1\r\n     a2\r\n\r\n";
    const std::string b = "X方向\r\n\r\n柱　No. 14\r\n     b1\r\n     b2\r\n     b3\r\n";
    // Room for the first block and the heading, not for the second block.
    prn->OutPutBlocks(0, prn->PrintAreaY() - 7 * kTenLines, a + b);
    EXPECT_EQ(prn->CurrentPageNo(), 1);
    ASSERT_EQ(Doc().pages.size(), 1u);
    for (const char* t : {"1G1", "     a1", "     a2"}) EXPECT_TRUE(HasText(Doc().pages[0], t)) << t;
    for (const char* t : {"X方向", "柱　No. 14", "     b1", "     b3"}) {
        EXPECT_FALSE(HasText(Doc().pages[0], t)) << t;
        EXPECT_TRUE(HasText(Page(), t)) << t;
    }
    const auto texts = ItemsOf<PrintTextItem>(Page());
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].text, "X方向");
    EXPECT_FLOAT_EQ(texts[0].y, 15);
    prn->AbortDoc();

    // At the top of a page nothing moves; a block longer than a page goes
    // on over the break.
    ASSERT_EQ(Start(), 0);
    std::string tall = "1G9\r\n";
    const int lines = static_cast<int>(prn->PrintAreaY() / kTenLines) + 5;
    for (int i = 0; i < lines; ++i) tall += "     row\r\n";
    prn->OutPutBlocks(0, 0, tall);
    EXPECT_EQ(prn->CurrentPageNo(), 1);
    ASSERT_EQ(Doc().pages.size(), 1u);
    EXPECT_TRUE(HasText(Doc().pages[0], "1G9"));
    prn->AbortDoc();
}

TEST_F(PrintFixture, OutPutAAlignsAndNeverDropsContent) {
    ASSERT_EQ(Start(), 0);
    prn->OutPutA("ABCD", 100, 10, 3);
    EXPECT_TRUE(Page().items.empty());
    const float w = 83 * 25.4f / 300;
    prn->OutPutA("ABCD", 100, 10, 1);
    prn->OutPutA("ABCD", 100, 20, 2);
    auto texts = ItemsOf<PrintTextItem>(Page());
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_FLOAT_EQ(texts[0].x, 20 + 100 - w / 2);
    EXPECT_FLOAT_EQ(texts[1].x, 20 + 100 - w);
    EXPECT_EQ(prn->CurrentY(), 0);  // positions unchanged
    prn->OutPutA("", 100, 30, 0);
    EXPECT_TRUE(prn->PageHasContent());
    prn->EndPage();
    EXPECT_EQ(prn->CurrentPageNo(), 1);
}

TEST_F(PrintFixture, AlignedCellsAndBoxPrint) {
    ASSERT_EQ(Start(), 0);
    prn->AlignRowPrint("上\r\n\r\n下\r\n", 0, 0, 20, 5, 4);
    auto texts = ItemsOf<PrintTextItem>(Page());
    ASSERT_EQ(texts.size(), 2u);  // the empty middle cell prints nothing
    const float em = kTenLines;
    const float kw = 42 * 25.4f / 300;  // one kanji: 3.528 mm = 42 dots
    EXPECT_FLOAT_EQ(texts[0].x, 20 + (20 - kw) / 2);
    EXPECT_FLOAT_EQ(texts[0].y, 15 + (5 - em) / 2);
    EXPECT_FLOAT_EQ(texts[1].y, 15 + 10 + (5 - em) / 2);

    prn->BoxPrint("注", 50, 50, 60, 60, 0, 0x00FFFF);
    const auto rects = ItemsOf<PrintRectItem>(Page());
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_TRUE(rects[0].filled);
    EXPECT_FALSE(rects[0].outline);
    EXPECT_EQ(rects[0].fillColor, 0x00FFFFu);
    EXPECT_FLOAT_EQ(rects[0].x1, 20 + 50 - 0.5f);
    EXPECT_FLOAT_EQ(rects[0].x2, 20 + 50 + kw + 0.5f);
}

TEST(ValFormat, PadsAndCutsAsAligned) {
    struct Case {
        double v;
        const char* fmt;
        int n, align;
        const char* want;
    } cases[] = {
        {12.5, "0.0", 6, 2, "  12.5"},     {12.5, "0.0", 6, 0, "12.5  "},
        {12.5, "0.0", 7, 1, " 12.5  "},    {12345.5, "0.0", 4, 2, "45.5"},
        {12345.5, "0.0", 4, 0, "12345.5"},
    };
    for (const auto& c : cases) EXPECT_EQ(VqPrint::ValFormat(c.v, c.fmt, c.n, c.align), c.want);
}

TEST(TabCheck, ExpandsToMultiplesOfTheByteCount) {
    std::string t = "\tA";
    VqPrint::TabCheck(t, 8);
    EXPECT_EQ(t, "        A");
    t = "木造\tX";  // 4 bytes in front
    VqPrint::TabCheck(t, 8);
    EXPECT_EQ(t, "木造    X");
}

TEST_F(PrintFixture, TemplatePageIsPlayedAndEndsThePage) {
    TempDir dir;
    const auto conv = Utf8ToCp932(
        "; "
        "荷重表\r\nTEXT,Text1,0,0,100,10,12,0,見出し\r\nLINE,0,10,100,10,1\r\nBOX,0,0,100,50,"
        "1\r\n");
    ASSERT_TRUE(conv.ok);
    WriteFileBytes(dir.File("t.prp"), conv.text);
    WriteFileBytes(dir.File("bad.prp"), "TEXT,only,two\r\n");
    ASSERT_EQ(Start(), 0);
    EXPECT_EQ(prn->DoroLoadReport(-5, 5, dir.File("bad.prp")), kPrTemplateUnreadable);
    EXPECT_EQ(prn->DoroLoadReport(-5, 5, dir.File("missing.prp")), kPrTemplateUnreadable);
    ASSERT_EQ(prn->DoroLoadReport(-5, 5, dir.File("t.prp")), 0);
    prn->RepSetFontSize("Text1", 9);
    prn->RepSetText("Text1", "3.1 軸力の算定");
    prn->PlayDoroReport();
    EXPECT_EQ(prn->CurrentPageNo(), 1);
    ASSERT_EQ(Doc().pages.size(), 1u);
    const auto texts = ItemsOf<PrintTextItem>(Doc().pages[0]);
    const auto it = std::find_if(texts.begin(), texts.end(),
                                 [](const auto& t) { return t.text == "3.1 軸力の算定"; });
    ASSERT_NE(it, texts.end());
    EXPECT_FLOAT_EQ(it->sizePt, 9);
    EXPECT_FLOAT_EQ(it->x, 20 - 5);
    EXPECT_EQ(ItemsOf<PrintRectItem>(Doc().pages[0]).size(), 1u);
}

}  // namespace
}  // namespace zel::test
