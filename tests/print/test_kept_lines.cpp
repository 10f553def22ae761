// Lines that close a section stand with its last block, never on their own
// above the next section; the page frame stays black whatever colour the
// page's text was left in; a table cell too wide breaks within its column.
#include "print_fixture.h"

namespace zel::test {
namespace {

constexpr PrintColor kFindingRed = 255;

// The report area's texts of a page (its frame aside).
std::vector<PrintTextItem> KeptAreaTexts(const PrintPage& page) {
    std::vector<PrintTextItem> v;
    for (std::size_t i = 0; i < page.items.size() && i < page.frameFrom; ++i)
        if (const auto* t = std::get_if<PrintTextItem>(&page.items[i]); t && !t->bookmark)
            v.push_back(*t);
    return v;
}

const PrintTextItem* KeptFind(const std::vector<PrintTextItem>& texts, const std::string& text) {
    for (const PrintTextItem& t : texts)
        if (t.text == text) return &t;
    return nullptr;
}

struct KeptLinesTest : PrintFixture {
    // A section: its heading, a paragraph of `rows` lines, a blank line and
    // a last block of three lines, from y.
    void Section(float y, int rows) {
        prn->SetFontSize(9);
        prn->OutOneLine(0, y, "(3) 見出し");
        prn->PageMarker("(3) 見出し", y, 1);
        for (int i = 0; i < rows; ++i)
            prn->OutOneLine(0, prn->CurrentY(), "本文 " + std::to_string(i));
        prn->OutOneLine(0, prn->CurrentY() + prn->LineHeight(), "末尾 1");
        prn->OutOneLine(0, prn->CurrentY(), "末尾 2");
        prn->OutOneLine(0, prn->CurrentY(), "末尾 3");
    }
    // Paragraph lines that leave less than `room` mm under the last block.
    int RowsLeaving(float room) const {
        return static_cast<int>((prn->PrintAreaY() - room) / prn->LineHeight()) - 5;
    }
};

TEST_F(KeptLinesTest, ClosingLinesStandBelowTheLastBlockOnItsPage) {
    const std::vector<std::string> findings = {"●所見 1", "●所見 2"};
    // Room below the section: on its page, red, the next output below them.
    ASSERT_EQ(Start(), 0);
    Section(0, 10);
    prn->OutLinesKept(findings, kFindingRed, 0);
    EXPECT_TRUE(Doc().pages.empty());
    auto texts = KeptAreaTexts(Page());
    const PrintTextItem* f = KeptFind(texts, "●所見 1");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->color, kFindingRed);
    EXPECT_GT(f->y, KeptFind(texts, "末尾 3")->y);
    EXPECT_EQ(KeptFind(texts, "●所見 2")->color, kFindingRed);
    EXPECT_GT(prn->CurrentY(), f->y - prn->Library().OriginY());
    EXPECT_EQ(prn->Library().PR_FontColor(), kPrintBlack);
    prn->AbortDoc();

    // A full page: the last block (from its blank line) moves to the next
    // page and the findings follow it there; the heading and the paragraph
    // stay, and the page's frame is black.
    ASSERT_EQ(Start(), 0);
    prn->SetFontSize(9);
    Section(0, RowsLeaving(0));
    ASSERT_GT(prn->CurrentY() + 2 * prn->LineHeight() + 5, prn->PrintAreaY());
    prn->OutLinesKept(findings, kFindingRed, 0);
    ASSERT_EQ(Doc().pages.size(), 1u);
    const auto first = KeptAreaTexts(Doc().pages[0]);
    EXPECT_NE(KeptFind(first, "(3) 見出し"), nullptr);
    EXPECT_NE(KeptFind(first, "本文 0"), nullptr);
    EXPECT_EQ(KeptFind(first, "末尾 1"), nullptr);
    for (std::size_t i = Doc().pages[0].frameFrom; i < Doc().pages[0].items.size(); ++i)
        if (const auto* t = std::get_if<PrintTextItem>(&Doc().pages[0].items[i])) {
            EXPECT_EQ(t->color, kPrintBlack) << t->text;
        }
    texts = KeptAreaTexts(Page());
    ASSERT_GE(texts.size(), 5u);
    EXPECT_EQ(texts[0].text, "末尾 1");
    EXPECT_FLOAT_EQ(texts[0].y, prn->Library().OriginY());
    EXPECT_EQ(texts[3].text, "●所見 1");
    EXPECT_GT(texts[3].y, texts[2].y);
    prn->AbortDoc();

    // A section that ended its page: the findings go onto that page when
    // they fit below its last block; the page being composed stays empty.
    ASSERT_EQ(Start(), 0);
    Section(0, 10);
    prn->EndPage();
    prn->OutLinesKept(findings, kFindingRed, 0);
    ASSERT_EQ(Doc().pages.size(), 1u);
    const PrintPage& ended = Doc().pages[0];
    const auto onIt = KeptAreaTexts(ended);
    ASSERT_NE(KeptFind(onIt, "●所見 2"), nullptr);
    EXPECT_GT(KeptFind(onIt, "●所見 1")->y, KeptFind(onIt, "末尾 3")->y);
    EXPECT_TRUE(Page().items.empty());
    EXPECT_FALSE(prn->PageHasContent());
    prn->AbortDoc();

    // ... and when they do not fit there, its last block comes over with
    // them; what the section printed before stays on its page.
    ASSERT_EQ(Start(), 0);
    prn->SetFontSize(9);
    Section(0, RowsLeaving(0));
    prn->EndPage();
    prn->OutLinesKept(findings, kFindingRed, 0);
    ASSERT_EQ(Doc().pages.size(), 1u);
    EXPECT_EQ(KeptFind(KeptAreaTexts(Doc().pages[0]), "末尾 1"), nullptr);
    EXPECT_NE(KeptFind(KeptAreaTexts(Doc().pages[0]), "本文 0"), nullptr);
    texts = KeptAreaTexts(Page());
    ASSERT_GE(texts.size(), 5u);
    EXPECT_EQ(texts[0].text, "末尾 1");
    EXPECT_EQ(texts[4].text, "●所見 2");
    prn->AbortDoc();

    // A section from an earlier page than the one ended: nothing of it to
    // stand with, the findings open the next page as before.
    ASSERT_EQ(Start(), 0);
    Section(0, 10);
    prn->EndPage();
    prn->OutLinesKept(findings, kFindingRed, 1);
    EXPECT_EQ(KeptAreaTexts(Doc().pages[0]).size(), 14u);
    EXPECT_NE(KeptFind(KeptAreaTexts(Page()), "●所見 1"), nullptr);
    prn->AbortDoc();
}

// Blocks a chapter keeps together, with findings that do not fit below
// them: a case (its heading, its rows, its closing lines after a blank line)
// goes to the next page whole; a table under its header too tall to go
// whole leaves its header with rows, and its tail goes on under a copy of
// the header; a table at a page's top whose rows part from the header by a
// blank line keeps its first row there.
TEST_F(KeptLinesTest, BlocksGoWholeOrUnderACopyOfTheirHeading) {
    const std::vector<std::string> findings = {"★所見 1", "  (見直してください)"};
    const float pitch = 9 * 25.4f / 72;
    {
        SCOPED_TRACE("a case at the page's foot");
        ASSERT_EQ(Start(), 0);
        prn->SetFontSize(9);
        prn->OutOneLine(0, 0, "(6) 見出し");
        prn->PageMarker("(6) 見出し", 0, 1);
        float y = prn->CurrentY();
        while (y < prn->PrintAreaY() - 68) {
            prn->OutOneLine(0, y, "本文");
            y = prn->CurrentY();
        }
        prn->BlockStart(y + 5);
        prn->OutOneLine(5, y + 5, "Case 4 [ ←↓方向 ]");
        for (int r = 0; r < 4; ++r) prn->OutOneLine(20, y + 15 + 10.0f * r, "2  30000 / 9000 = 3.33");
        prn->OutOneLine(5, y + 58, "2F : Re = 0.100");
        ASSERT_GT(prn->CurrentMaxY() + 2 * pitch + 5, prn->PrintAreaY());
        prn->OutLinesKept(findings, kFindingRed, 0);
        ASSERT_EQ(Doc().pages.size(), 1u);
        EXPECT_EQ(KeptFind(KeptAreaTexts(Doc().pages[0]), "Case 4 [ ←↓方向 ]"), nullptr);
        const auto texts = KeptAreaTexts(Page());
        ASSERT_GE(texts.size(), 8u);
        EXPECT_EQ(texts[0].text, "Case 4 [ ←↓方向 ]");
        EXPECT_NE(KeptFind(texts, "2F : Re = 0.100"), nullptr);
        EXPECT_GT(KeptFind(texts, "★所見 1")->y, KeptFind(texts, "2F : Re = 0.100")->y);
        prn->AbortDoc();
    }
    for (const bool atTop : {false, true}) {
        SCOPED_TRACE(atTop ? "a table at the page's top" : "a table too tall to go whole");
        ASSERT_EQ(Start(), 0);
        prn->SetFontSize(9);
        float top = 0;
        if (!atTop) {
            prn->OutOneLine(0, 0, "(2) 見出し");
            prn->PageMarker("(2) 見出し", 0, 1);
            top = prn->CurrentY() + 2;
        }
        prn->BlockStart(top, top + 7);
        prn->VqLine(0, top, prn->PrintAreaX(), top);
        prn->VqLine(0, top + 7, prn->PrintAreaX(), top + 7);
        prn->OutOneLine(0, top + 2, "柱 No.");
        prn->OutOneLine(40, top + 2, "使用金物");
        // At the top, a blank line parts the header from the rows: a block
        // of rows under it alone would move whole.
        float y = top + (atTop ? 15 : 8);
        int rows = 0;
        while (y + 4 <= prn->PrintAreaY()) {
            prn->OutOneLine(0, y, "No." + std::to_string(++rows));
            prn->OutOneLine(40, y, "引寄せ20kN");
            y += 4;
        }
        prn->EndPage();
        prn->OutLinesKept(findings, kFindingRed, 0);
        ASSERT_EQ(Doc().pages.size(), 1u);
        const auto first = KeptAreaTexts(Doc().pages[0]);
        ASSERT_NE(KeptFind(first, "柱 No."), nullptr);
        EXPECT_NE(KeptFind(first, "No.1"), nullptr) << "the header alone on its page";
        const auto next = KeptAreaTexts(Page());
        ASSERT_GE(next.size(), 4u);
        EXPECT_EQ(next[0].text, "柱 No.");
        EXPECT_EQ(next[1].text, "使用金物");
        EXPECT_EQ(next[2].text.substr(0, 3), "No.");
        EXPECT_EQ(KeptFind(next, "No." + std::to_string(rows))->color, kPrintBlack);
        EXPECT_GT(KeptFind(next, "★所見 1")->y, KeptFind(next, "No." + std::to_string(rows))->y);
        // Every row once.
        for (int r = 1; r <= rows; ++r)
            EXPECT_EQ((KeptFind(first, "No." + std::to_string(r)) != nullptr) +
                          (KeptFind(next, "No." + std::to_string(r)) != nullptr),
                      1)
                << r;
        prn->AbortDoc();
    }
}

// A table's header that would end a page with its rows on the next: the
// header the printer marks goes on to the next page with its rows, under a
// group's marked heading above it too; unmarked, the page breaks where the
// line did not fit. A text table marks its header as it prints (a header
// past the foot goes with its mark), a framed table's row that does not fit
// breaks the page with BreakPage and goes on below the header moved.
TEST_F(KeptLinesTest, MarkedHeaderAtThePageFootGoesOnWithItsRows) {
    const std::string table = "見出し 1\r\n見出し 2\r\n\r\n行 1\r\n行 2\r\n行 3";
    // Paragraph lines leaving room for `lines` more at the foot.
    const auto fill = [&](int lines) {
        prn->SetFontSize(9);
        prn->OutOneLine(0, 0, "本文 0");
        const float pitch = prn->LineHeight();
        int n = 1;
        while (prn->CurrentY() + pitch * static_cast<float>(lines + 1) <= prn->PrintAreaY())
            prn->OutOneLine(0, prn->CurrentY(), "本文 " + std::to_string(n++));
        return n;
    };
    const struct {
        const char* what;
        bool marked, group;
        // The texts that open the next page, and the last text of the first.
        std::vector<std::string> next;
        std::string last;
    } cases[] = {
        {"marked", true, false, {"見出し 1", "見出し 2", "行 1"}, "本文"},
        {"under a group's heading", true, true, {"2 階", "見出し 1", "見出し 2", "行 1"}, "本文"},
        {"unmarked", false, false, {"行 1", "行 2"}, "見出し 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(Start(), 0);
        fill(c.group ? 3 : 2);
        if (c.group) {
            prn->BlockStart(prn->CurrentY());
            prn->OutOneLine(0, prn->CurrentY(), "2 階");
        }
        if (c.marked)
            prn->OutPutTable(0, prn->CurrentY(), table);
        else
            prn->OutPutBox(0, prn->CurrentY(), table);
        ASSERT_EQ(Doc().pages.size(), 1u);
        const auto first = KeptAreaTexts(Doc().pages[0]);
        std::vector<std::string> inked;
        for (const PrintTextItem& t : KeptAreaTexts(Page()))
            if (t.text != " ") inked.push_back(t.text);
        inked.resize(std::min(inked.size(), c.next.size()));
        EXPECT_EQ(inked, c.next);
        std::string last;
        for (const PrintTextItem& t : first)
            if (t.text != " ") last = t.text;
        EXPECT_EQ(last.substr(0, c.last.size()), c.last);
        // Each line below the one before it.
        const auto next = KeptAreaTexts(Page());
        for (std::size_t i = 1; i < next.size(); ++i) EXPECT_GT(next[i].y, next[i - 1].y) << next[i].text;
        prn->AbortDoc();
    }

    SCOPED_TRACE("a framed table's header");
    ASSERT_EQ(Start(), 0);
    fill(3);
    const float top = prn->CurrentY();
    prn->BlockStart(top, top + 7);
    prn->VqLine(0, top, prn->PrintAreaX(), top);
    prn->AlignPrint("柱 No.", 0, top, 30, top + 7, 4);
    prn->AlignPrint("使用金物", 30, top, 90, top + 7, 4);
    prn->VqLine(0, top + 7, prn->PrintAreaX(), top + 7);
    float y = top + 8;
    ASSERT_GT(y + 8, prn->PrintAreaY());
    prn->BreakPage(y);
    ASSERT_EQ(Doc().pages.size(), 1u);
    EXPECT_EQ(KeptFind(KeptAreaTexts(Doc().pages[0]), "柱 No."), nullptr);
    const auto atTop = KeptAreaTexts(Page());
    const PrintTextItem* head = KeptFind(atTop, "柱 No.");
    ASSERT_NE(head, nullptr);
    // At the new page's top, the next row below it.
    EXPECT_LT(head->y - prn->Library().OriginY(), 7.0f);
    EXPECT_GE(y, 6.99f);
    prn->OutOneLine(0, y, "No.1");
    EXPECT_GT(KeptFind(KeptAreaTexts(Page()), "No.1")->y, head->y);
    prn->AbortDoc();

    // Nothing marked: the plain break, the row at the top.
    ASSERT_EQ(Start(), 0);
    fill(1);
    y = prn->CurrentY();
    prn->BreakPage(y);
    EXPECT_EQ(y, 0.0f);
    EXPECT_TRUE(Page().items.empty());
    prn->AbortDoc();
}

// A table whose column rules were drawn on to the page's foot before its
// rows were known (the pull-out table): a finding after it stands right
// under its last row, and the rules end there, on the table's page when the
// finding fits below the rows, else on the page the table's tail goes to.
TEST_F(KeptLinesTest, TableFrameRunOnToTheFootEndsWithItsRows) {
    const std::vector<std::string> findings = {"●所見 1"};
    const auto table = [&](bool full) {
        SCOPED_TRACE(full ? "rows to the foot" : "rows to the middle");
        ASSERT_EQ(Start(), 0);
        prn->SetFontSize(8);
        prn->OutOneLine(0, 0, "(2) 見出し");
        prn->PageMarker("(2) 見出し", 0, 1);
        const float top = prn->CurrentY() + 2;
        prn->BlockStart(top, top + 7);
        prn->VqLine(0, top, prn->PrintAreaX(), top);
        prn->VqLine(0, top + 7, prn->PrintAreaX(), top + 7);
        for (const float x : {30.0f, 60.0f, 90.0f}) prn->VqLine(x, top, x, prn->PrintAreaY() + 1);
        prn->OutOneLine(0, top + 2, "柱 No.");
        prn->OutOneLine(95, top + 2, "使用金物");
        const int rows = full ? static_cast<int>((prn->PrintAreaY() - top - 8) / 4) : 10;
        for (int r = 0; r < rows; ++r) {
            prn->OutOneLine(0, top + 8 + 4.0f * static_cast<float>(r), "No." + std::to_string(r + 1));
            prn->OutOneLine(95, top + 8 + 4.0f * static_cast<float>(r), "引寄せ20kN");
        }
        prn->EndPage();
        prn->OutLinesKept(findings, kFindingRed, 0);
        const PrintPage& closing = full ? Page() : Doc().pages.back();
        ASSERT_EQ(Doc().pages.size(), 1u);
        const auto texts = KeptAreaTexts(closing);
        const PrintTextItem* last = KeptFind(texts, "No." + std::to_string(rows));
        const PrintTextItem* finding = KeptFind(texts, "●所見 1");
        ASSERT_NE(last, nullptr);
        ASSERT_NE(finding, nullptr);
        EXPECT_GT(finding->y, last->y);
        EXPECT_LT(finding->y - last->y, 10.0f) << "the finding below an empty frame";
        int rules = 0;
        for (std::size_t i = 0; i < closing.items.size() && i < closing.frameFrom; ++i)
            if (const auto* l = std::get_if<PrintLineItem>(&closing.items[i]); l && l->x1 == l->x2) {
                ++rules;
                EXPECT_LE(std::max(l->y1, l->y2), last->y + last->sizePt * 25.4f / 72 + 0.5f)
                    << "the frame runs on below the rows";
            }
        EXPECT_GE(rules, 3);
    };
    for (const bool full : {false, true}) {
        table(full);
        if (prn->JobOpen()) prn->AbortDoc();
    }
}

// Text left red when a page ends: the header, footer and page number are
// black, and the text after them red again.
TEST_F(KeptLinesTest, PageFrameIsBlackWhateverTheTextColour) {
    ASSERT_EQ(Start(), 0);
    prn->SetFooter("Page -- &P --");
    prn->OutOneLine(0, 0, "本文");
    prn->SetFontColor(kFindingRed);
    prn->OutOneLine(0, prn->CurrentY(), "●所見");
    prn->EndPage();
    const PrintPage& page = Doc().pages[0];
    int frame = 0;
    for (std::size_t i = page.frameFrom; i < page.items.size(); ++i)
        if (const auto* t = std::get_if<PrintTextItem>(&page.items[i]); t && !t->text.empty()) {
            EXPECT_EQ(t->color, kPrintBlack) << t->text;
            ++frame;
        }
    EXPECT_GT(frame, 0);
    prn->OutOneLine(0, 0, "●続き");
    EXPECT_EQ(KeptAreaTexts(Page()).back().color, kFindingRed);
    prn->AbortDoc();
}

// A cell as wide as its column or narrower is one line; wider, it breaks
// before its " / " (else at blanks) and every line ends within the column.
TEST_F(KeptLinesTest, CellWiderThanItsColumnBreaksWithinIt) {
    ASSERT_EQ(Start(), 0);
    prn->SetFontSize(9);
    const float em = 9 * 25.4f / 72;
    const std::string wide = "16190 * 算定不能 (≧1.000) / 10702 ≧ 1.51 > 1.0";  // 48 columns
    ASSERT_FLOAT_EQ(prn->TextWidth(wide), 48 * em / 2);
    const struct {
        std::string text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {wide, 48 * em / 2, {wide}},
        {wide, 72.5f, {"16190 * 算定不能 (≧1.000)", "/ 10702 ≧ 1.51 > 1.0"}},
        {"1234 5678 9012", 5 * em / 2, {"1234", "5678", "9012"}},
    };
    float y = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::size_t from = Page().items.size();
        prn->CellPrint(c.text, 20, y, 20 + c.width, y + 10, 3);
        std::vector<PrintTextItem> got;
        for (std::size_t i = from; i < Page().items.size(); ++i)
            if (const auto* t = std::get_if<PrintTextItem>(&Page().items[i])) got.push_back(*t);
        ASSERT_EQ(got.size(), c.lines.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].text, c.lines[i]);
            EXPECT_LE(prn->TextWidth(got[i].text), c.width + 0.01f);
            if (i > 0) {
                EXPECT_GT(got[i].y, got[i - 1].y);
            }
        }
        y += 12;
    }
    prn->AbortDoc();
}

}  // namespace
}  // namespace zel::test
