// The guards of the printed report catch the faults they stand for, planted
// in a report: a finding switched off, a finding sent to another chapter, a
// finding with its mend line pushed above the next heading, a page holding
// only a ruled line or a few labels. Each plant is made on a real report
// (the two-storey sample with its floor joists 45 x 45) or on a page made
// for it; the report as printed passes the same guards.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "page_guard_run.h"
#include "verdict_check.h"

namespace zel::test {
namespace {

bool Holds(const std::vector<std::string>& faults, const std::string& part) {
    return std::any_of(faults.begin(), faults.end(),
                       [&](const std::string& f) { return f.find(part) != std::string::npos; });
}

std::string All(const std::vector<std::string>& faults) {
    std::string t;
    for (const std::string& f : faults) t += f + "\n";
    return t;
}

// A page as the engine lays it out: print area 20..200 x 15..280.
PrintPage Page() {
    PrintPage p;
    p.areaLeft = 20;
    p.areaTop = 15;
    p.areaWidth = 180;
    p.areaHeight = 265;
    p.frameFrom = 0;
    return p;
}

void Text(PrintPage& p, float y, const std::string& text, PrintColor color = kPrintBlack) {
    PrintTextItem t;
    t.x = 20;
    t.y = y;
    t.text = text;
    t.face = "ＭＳ 明朝";
    t.sizePt = 9;
    t.color = color;
    p.items.insert(p.items.begin() + static_cast<std::ptrdiff_t>(p.frameFrom), t);
    ++p.frameFrom;
}

// Cover, two chapters ("(1) 建物概要" on page 1, "(2) 設計方針" from page 2),
// the result page listing the finding, and its record.
PrintDocument TwoChapters() {
    PrintDocument d;
    d.pages.resize(4, Page());
    Text(d.pages[0], 100, "構造計算書");
    d.bookmarks.push_back({"(1) 建物概要", 1, 1, 15});
    Text(d.pages[1], 15, "(1) 建物概要");
    for (int i = 0; i < 10; ++i) Text(d.pages[1], 25 + 5.0f * i, "建物の概要 " + std::to_string(i));
    d.bookmarks.push_back({"(2) 設計方針", 2, 1, 40});
    for (int i = 0; i < 10; ++i) Text(d.pages[2], 45 + 5.0f * i, "方針 " + std::to_string(i));
    Text(d.pages[2], 40, "(2) 設計方針");
    d.bookmarks.push_back({"計算処理結果", 3, 0, 15});
    Text(d.pages[3], 25, "**********　　計算処理結果　　**********");
    Text(d.pages[3], 35, "●屋根の重量が 0 のまま使われています。");
    Text(d.pages[3], 40, "  (一般事項の「仕上げ・荷重」で見直してください)");
    d.chapters = {{3, "(1) 建物概要", 1, 1}, {4, "(2) 設計方針", 2, 2}};
    PrintFinding f;
    f.text = "●屋根の重量が 0 のまま使われています。";
    f.more = {"  (一般事項の「仕上げ・荷重」で見直してください)"};
    f.home = "建物概要";
    f.homeCodes = {3};
    d.findings.push_back(f);
    return d;
}

// The finding and its mend line below the last block of 1.(1): no fault;
// pushed to the top of the next page, above "(2) 設計方針" (both lines, or
// the finding wrapped over two): the finding opens the page.
TEST(GuardFaults, FindingWithItsMendLineAboveTheNextHeading) {
    {
        PrintDocument d = TwoChapters();
        Text(d.pages[1], 80, "●屋根の重量が 0 のまま使われています。", 255);
        Text(d.pages[1], 85, "  (一般事項の「仕上げ・荷重」で見直してください)", 255);
        d.findings[0].page = 1;
        d.findings[0].y = 80;
        const auto faults = ReportTextFindings("kept", d);
        EXPECT_TRUE(faults.empty()) << All(faults);
    }
    for (const bool wrapped : {false, true}) {
        SCOPED_TRACE(wrapped);
        PrintDocument d = TwoChapters();
        Text(d.pages[2], 15, wrapped ? "●屋根の重量が 0 のまま" : "●屋根の重量が 0 のまま使われています。", 255);
        Text(d.pages[2], 20,
             wrapped ? "使われています。" : "  (一般事項の「仕上げ・荷重」で見直してください)", 255);
        d.findings[0].page = 2;
        d.findings[0].y = 15;
        const auto faults = ReportTextFindings("pushed", d);
        // Read in order it is still 1.(1)'s tail: what is wrong is that it
        // stands apart from the block it closes.
        EXPECT_TRUE(Holds(faults, "p.3: finding opening the page")) << All(faults);
    }
}

// A page that holds nothing but a ruled line, or no more than three labels
// of at most 12 characters, is flagged; a page of more, or of longer texts,
// is not.
TEST(GuardFaults, PagesOfARuledLineOrAFewLabels) {
    const struct {
        std::vector<std::string> texts;
        const char* fault;  // "" none
    } cases[] = {
        {{}, "a page holding no text"},
        {{"(QL)"}, "a page holding only \"(QL)\""},
        {{"左外スパン", "内スパン", "右外スパン"}, "a page holding only"},
        {{"123456789012", "MC", "ML(QL)"}, "a page holding only"},
        {{"1234567890123", "MC", "ML(QL)"}, ""},
        {{"左外スパン", "内スパン", "右外スパン", "MC"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.texts.size());
        PrintDocument d = TwoChapters();
        d.pages.insert(d.pages.begin() + 2, Page());
        for (PrintBookmark& b : d.bookmarks)
            if (b.page >= 2) ++b.page;
        d.chapters[1].firstPage = d.chapters[1].lastPage = 3;
        PrintPage& p = d.pages[2];
        PrintLineItem rule;
        rule.x1 = 20;
        rule.x2 = 200;
        rule.y1 = rule.y2 = 100;
        p.items.insert(p.items.begin(), rule);
        ++p.frameFrom;
        float y = 20;
        for (const std::string& t : c.texts) Text(p, y += 5, t);
        const auto faults = ReportTextFindings("labels", d);
        EXPECT_EQ(Holds(faults, std::string("p.3: ") + c.fault), std::string(c.fault).size() > 0)
            << All(faults);
        if (std::string(c.fault).empty()) {
            EXPECT_FALSE(Holds(faults, "p.3: a page holding")) << All(faults);
        }
    }
}

class GuardFaultsOnAReport : public ::testing::Test {
protected:
    static std::string Source() { return std::string(ZEL_TEST_DATA) + "/../.."; }
    // The two-storey sample with its floor joists 45 x 45: their bending
    // and deflection fail, each with its finding, in 5.4 根太の設計.
    PrintDocument Printed() {
        EveryPrintTypeRun run(Source(), work.path());
        EXPECT_TRUE(run.loaded);
        const std::string file = work.File("thin_joists.vqh");
        WriteFileBytes(file, LinesEdited(ReadFileBytes(Source() + "/sample/sample_2.vqh"),
                                         [](const std::string& l) {
                                             const std::size_t at = l.find(",45,120,1,");
                                             if (!l.starts_with("NEDA2 =") || at == std::string::npos)
                                                 return l;
                                             return l.substr(0, at) + ",45,45,1," + l.substr(at + 10);
                                         }));
        const auto docs = run.Print(file);
        for (const auto& [type, doc] : docs)
            if (type.find("一貫") != std::string::npos) return doc;
        ADD_FAILURE() << "no integrated report";
        return {};
    }
    static std::vector<std::string> Faults(const PrintDocument& d) {
        std::vector<std::string> all = VerdictFindingFaults("joists", d);
        for (std::string& f : ReportTextFindings("joists", d)) all.push_back(std::move(f));
        return all;
    }
    static PrintFinding* Record(PrintDocument& d, const std::string& part) {
        for (PrintFinding& f : d.findings)
            if (f.text.find(part) != std::string::npos) return &f;
        return nullptr;
    }
    // Every text of the report holding `part`, recoloured or moved by `edit`.
    static void EachText(PrintDocument& d, const std::string& part,
                         const std::function<void(std::size_t, PrintTextItem&)>& edit) {
        for (std::size_t p = 0; p < d.pages.size(); ++p)
            for (PrintItem& item : d.pages[p].items)
                if (auto* t = std::get_if<PrintTextItem>(&item); t && t->text.find(part) != std::string::npos)
                    edit(p, *t);
    }
    TempDir work;
};

TEST_F(GuardFaultsOnAReport, EachPlantedFaultIsCaught) {
    const PrintDocument printed = Printed();
    ASSERT_FALSE(printed.pages.empty());
    // As printed: the guards pass.
    EXPECT_TRUE(Faults(printed).empty()) << All(Faults(printed));
    const std::string bend = "で曲げ応力度がｵｰﾊﾞｰしている。", sag = "でたわみが制限値をｵｰﾊﾞｰしている。";
    ASSERT_NE(Record(const_cast<PrintDocument&>(printed), sag), nullptr);

    // The deflection finding switched off: the check raises nothing, so
    // neither the report's record nor a line of it is there; its line
    // "δ / L = … > 1 / 600" still prints, with the bending finding beside it.
    {
        PrintDocument d = printed;
        d.findings.erase(std::remove_if(d.findings.begin(), d.findings.end(),
                                        [&](const PrintFinding& f) {
                                            return f.text.find(sag) != std::string::npos;
                                        }),
                         d.findings.end());
        EachText(d, sag, [](std::size_t, PrintTextItem& t) { t.text = " "; });
        const auto faults = Faults(d);
        EXPECT_TRUE(Holds(faults, "δ / L = 3.881 / 182.0 = 1 / 47 > 1 / 600\" with no finding of its own"))
            << All(faults);
    }
    // The bending finding sent to 5.7(3) 土台・アンカーボルトの検討: named as
    // its home there, and standing there.
    {
        PrintDocument d = printed;
        PrintFinding* f = Record(d, bend);
        ASSERT_NE(f, nullptr);
        const PrintChapterMark* sill = nullptr;
        for (const PrintChapterMark& c : d.chapters)
            if (c.code == 56) sill = &c;
        ASSERT_NE(sill, nullptr);
        f->homeCodes = {56};
        f->page = sill->lastPage;
        f->y = 270;
        EachText(d, bend, [&](std::size_t p, PrintTextItem& t) {
            if (p < report_text::ResultPage(d)) t.text = " ";
        });
        PrintTextItem moved;
        moved.x = 20;
        moved.y = 270;
        moved.text = f->text;
        moved.color = 255;
        PrintPage& last = d.pages[static_cast<std::size_t>(sill->lastPage)];
        last.items.insert(last.items.begin() + static_cast<std::ptrdiff_t>(last.frameFrom++), moved);
        const auto faults = Faults(d);
        EXPECT_TRUE(Holds(faults, "σb/fb = 26848 / ( 15.1 * 814 ) = 2.18 > 1.0\" whose finding"))
            << All(faults);
    }
    // The bending finding printed twice: its red lines again below the
    // chapter's findings.
    {
        PrintDocument d = printed;
        const PrintFinding* f = Record(d, bend);
        ASSERT_NE(f, nullptr);
        ASSERT_GE(f->page, 0);
        PrintPage& page = d.pages[static_cast<std::size_t>(f->page)];
        const PrintTextItem* first = nullptr;
        for (std::size_t i = 0; i < page.frameFrom && !first; ++i)
            if (const auto* t = std::get_if<PrintTextItem>(&page.items[i]); t && t->text == f->text)
                first = t;
        ASSERT_NE(first, nullptr);
        std::vector<PrintTextItem> copies(f->more.size() + 1, *first);
        // Below the finding and the one after it, above the next section.
        float y = f->y + 2 * 3.5f * static_cast<float>(copies.size()) + 4;
        for (std::size_t k = 0; k < copies.size(); ++k) {
            copies[k].text = k == 0 ? f->text : f->more[k - 1];
            copies[k].y = y;
            y += 3.5f;
        }
        for (const PrintTextItem& t : copies)
            page.items.insert(page.items.begin() + static_cast<std::ptrdiff_t>(page.frameFrom++), t);
        const auto faults = Faults(d);
        EXPECT_TRUE(Holds(faults, "finding printed 2 times with its own lines in its chapter \"5.4 根太の設計\": \"●根太：[ 床根太 ]で曲げ応力度"))
            << All(faults);
    }
    // The print putting a finding in another chapter than its home names:
    // the deflection finding's line moved to the sill chapter, its home
    // still 根太.
    {
        PrintDocument d = printed;
        PrintFinding* f = Record(d, sag);
        const PrintChapterMark* sill = nullptr;
        for (const PrintChapterMark& c : d.chapters)
            if (c.code == 56) sill = &c;
        ASSERT_NE(sill, nullptr);
        f->page = sill->lastPage;
        f->y = 270;
        const auto faults = Faults(d);
        EXPECT_TRUE(Holds(faults, "finding in a chapter other than its home \"5.4 根太の設計\""))
            << All(faults);
    }
}

// The two-storey sample's storey checks failing (its corrected weights ten
// times what the weights chapter works out): the storey-shear finding of
// 3.(6) given the wind check's home, standing at the end of 3.(7) of the
// same chapter 3., is caught by the line of 3.(6) that shows it failing.
TEST_F(GuardFaultsOnAReport, AFindingInAnotherSectionOfItsChapter) {
    EveryPrintTypeRun run(Source(), work.path());
    ASSERT_TRUE(run.loaded);
    const std::string file = work.File("heavy.vqh");
    WriteFileBytes(file, LinesEdited(ReadFileBytes(Source() + "/sample/sample_2.vqh"),
                                     [](const std::string& l) -> std::string {
                                         return l.starts_with("HensinEpValue =")
                                                    ? "HOSEIWEIGHT =1354010,515610\r\n" + l
                                                    : l;
                                     }));
    const auto docs = run.Print(file, "一貫印刷");
    ASSERT_EQ(docs.size(), 1u) << run.AskedAll();
    const PrintDocument& printed = docs.front().second;
    EXPECT_TRUE(Faults(printed).empty()) << All(Faults(printed));
    // Every storey-shear finding of storey 1 in X (one a loading case),
    // given the wind check's home: its red lines move from the end of 3.(6)
    // to the end of 3.(7).
    const std::string shear = "1 階のX方向の";
    PrintDocument d = printed;
    const PrintChapterMark* wind = nullptr;
    for (const PrintChapterMark& c : d.chapters)
        if (c.code == 20) wind = &c;
    ASSERT_NE(wind, nullptr);
    PrintPage& last = d.pages[static_cast<std::size_t>(wind->lastPage)];
    float y = 230;
    int moved = 0;
    for (PrintFinding& f : d.findings) {
        // The storey's shear and drift findings of 3.(6).
        if (f.text.find(shear) == std::string::npos || f.home != "地震層せん断力の検定") continue;
        ASSERT_GE(f.page, 0) << f.text;
        PrintPage& page = d.pages[static_cast<std::size_t>(f.page)];
        std::vector<PrintTextItem> lines;
        for (std::size_t i = 0; i < page.frameFrom;) {
            const auto* t = std::get_if<PrintTextItem>(&page.items[i]);
            const bool own = t && t->color != kPrintBlack && t->y >= f.y - 0.01f &&
                             t->y < f.y + 4.0f * static_cast<float>(f.more.size() + 1) &&
                             (t->text == f.text ||
                              std::find(f.more.begin(), f.more.end(), t->text) != f.more.end());
            if (!own) {
                ++i;
                continue;
            }
            lines.push_back(*t);
            page.items.erase(page.items.begin() + static_cast<std::ptrdiff_t>(i));
            --page.frameFrom;
        }
        ASSERT_FALSE(lines.empty()) << f.text;
        f.homeCodes = {20, 18};
        f.home = "風圧力の検定";
        f.page = wind->lastPage;
        f.y = y;
        for (PrintTextItem& t : lines) {
            t.y = y;
            y += 4;
            last.items.insert(last.items.begin() + static_cast<std::ptrdiff_t>(last.frameFrom++), t);
        }
        ++moved;
    }
    ASSERT_GE(moved, 2);
    const auto faults = Faults(d);
    EXPECT_TRUE(Holds(faults, "1 階のX方向の地震力[CASE 1 ]の許容耐力に対する検定比が 1 を超えている。 < 3.45 > \" apart from the line that shows it failing, in \"(6)"))
        << All(faults);
}

}  // namespace
}  // namespace zel::test
