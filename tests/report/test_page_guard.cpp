// Every page of the whole report of the shipped sample houses, in every print
// type the print dialog offers, read from the recorded document: no text
// outside the print area, no text over text, no drawing outside the area,
// what the text says (report_text_check.h); and the contents and outline
// keep every "(n)" row under its chapter.
#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <set>

#include "../print/pdf_tools.h"
#include "common/hook.h"
#include "print/chapter_job.h"
#include "page_guard_run.h"
#include "print/qt/print_painter.h"
#include "editor/house_move.h"

namespace zel::test {
namespace {

class PageGuardTest : public ::testing::Test {
protected:
    // A copy of a shipped sample, as shipped: it holds the beam registered
    // for individual design that the report asks for.
    std::string SampleWithBeam(const std::string& name) {
        const std::string bytes = ReadFileBytes(Source() + "/sample/" + name);
        EXPECT_NE(bytes.find("\nVQGIRD ="), std::string::npos) << name;
        const std::string file = work.File(name);
        WriteFileBytes(file, bytes);
        return file;
    }
    static std::string Source() { return std::string(ZEL_TEST_DATA) + "/../.."; }

    // No "(n)" heading of the outline stands at chapter level.
    static void ExpectSubHeadingsNested(const std::string& label, const PrintDocument& doc) {
        for (const PrintBookmark& b : doc.bookmarks) {
            std::string t = b.title;
            while (t.starts_with("　")) t.erase(0, 3);
            if (t.starts_with("(") && t.size() > 1 &&
                std::isdigit(static_cast<unsigned char>(t[1]))) {
                EXPECT_GE(b.level, 1) << label << ": " << b.title;
            }
        }
    }

    // With ZEL_GUARD_PDF_DIR set, the documents are also written there as
    // PDF files, for a look at the pages.
    static void KeepPdfs(const std::string& house, const EveryPrintTypeRun::Documents& docs) {
        const char* dir = std::getenv("ZEL_GUARD_PDF_DIR");
        if (!dir) return;
        for (std::size_t i = 0; i < docs.size(); ++i) {
            std::string error;
            EXPECT_TRUE(RenderPrintPdf(docs[i].second,
                                       std::string(dir) + "/" + house + "-" + std::to_string(i) + ".pdf",
                                       &error))
                << error;
        }
    }

    TempDir work;
};

TEST_F(PageGuardTest, TwoStoreySampleEveryPrintType) {
    EveryPrintTypeRun run(Source(), work.path());
    ASSERT_TRUE(run.loaded);
    const auto docs = run.Print(SampleWithBeam("sample_2.vqh"));
    // 一貫印刷, 壁量印刷 and 在来型印刷.
    ASSERT_EQ(docs.size(), 3u);
    for (const auto& [type, doc] : docs) {
        EXPECT_GT(doc.pages.size(), 10u) << type;
        ExpectSubHeadingsNested(type, doc);
    }
    EXPECT_EQ(run.Asked("出力を省略します").size(), 0u) << run.Asked("出力を省略します")[0];
    ExpectEveryPageGuarded("sample_2", docs);
    KeepPdfs("sample_2", docs);

    // The integrated report as a PDF: in its outline each "(n)" under its
    // chapter, as "(1) 耐力壁の仕様" under "2. 令46条の検討" and "3. …".
    ZEL_NEEDS(HaveTool("qpdf"), "qpdf missing");
    const std::string pdf = work.File("report.pdf");
    std::string error;
    ASSERT_TRUE(RenderPrintPdf(docs[0].second, pdf, &error)) << error;
    const QJsonArray top =
        QJsonDocument::fromJson(
            QByteArray::fromStdString(RunTool("qpdf --json --json-key=outlines '" + pdf + "'")))
            .object()
            .value("outlines")
            .toArray();
    ASSERT_FALSE(top.isEmpty());
    int specs = 0;
    for (const QJsonValue& v : top) {
        const QJsonObject chapter = v.toObject();
        const QString title = chapter.value("title").toString().trimmed();
        EXPECT_FALSE(title.startsWith("(")) << title.toStdString() << " at chapter level";
        for (const QJsonValue& k : chapter.value("kids").toArray()) {
            const QString sub = k.toObject().value("title").toString().trimmed();
            if (sub == "(1) 耐力壁の仕様") {
                ++specs;
                EXPECT_TRUE(title.contains("令46条の検討") || title.contains("鉛直構面の検討"))
                    << title.toStdString();
            }
        }
    }
    EXPECT_EQ(specs, 2);
}

TEST_F(PageGuardTest, ThreeStoreySampleEveryPrintType) {
    EveryPrintTypeRun run(Source(), work.path());
    ASSERT_TRUE(run.loaded);
    const auto docs = run.Print(SampleWithBeam("sample_3.vqh"));
    // The conventional print is not offered for three storeys.
    ASSERT_EQ(docs.size(), 2u);
    for (const auto& [type, doc] : docs) {
        EXPECT_GT(doc.pages.size(), 10u) << type;
        ExpectSubHeadingsNested(type, doc);
    }
    ExpectEveryPageGuarded("sample_3", docs);
    KeepPdfs("sample_3", docs);
}

// The three-storey sample with corrected weights of 250 000, 150 000 and
// 30 000 N for storeys 1 to 3: the weight chapter and the seismic chapter
// print them a storey a line beside the worked-out 218425, 134585 and
// 51561 N, in columns and inside the print area (on one line the last
// figure stood past the paper's edge); the third storey's, below its
// worked-out weight, is a finding shown by its line. Every print type
// guarded.
TEST_F(PageGuardTest, ThreeStoreySampleWithCorrectedWeightsEveryPrintType) {
    EveryPrintTypeRun run(Source(), work.path());
    ASSERT_TRUE(run.loaded);
    const std::string file = work.File("corrected_3.vqh");
    WriteFileBytes(file, LinesEdited(ReadFileBytes(Source() + "/sample/sample_3.vqh"),
                                     [](const std::string& l) -> std::string {
                                         return l.starts_with("HensinEpValue =")
                                                    ? "HOSEIWEIGHT =250000,150000,30000\r\n" + l
                                                    : l;
                                     }));
    const auto docs = run.Print(file);
    ASSERT_EQ(docs.size(), 2u) << run.AskedAll();
    ExpectEveryPageGuarded("corrected_3", docs);
    KeepPdfs("corrected_3", docs);
    const std::string under(26, ' ');  // "補正した地震用重量 ΣWi : " in columns
    const std::vector<std::string> lines = {"補正した地震用重量 ΣWi : 3F  30000 N (算定値  51561 N)",
                                            under + "2F 150000 N (算定値 134585 N)",
                                            under + "1F 250000 N (算定値 218425 N)"};
    const PrintDocument& full = docs[0].second;
    ASSERT_EQ(docs[0].first, "一貫印刷");
    const auto places = report_text::LinesFrom(full, "補正した地震用重量 ΣWi :", lines.size());
    ASSERT_EQ(places.size(), 2u);
    for (const auto& place : places) EXPECT_EQ(place, lines);
    EXPECT_NE(report_text::ResultPageText(full).find(
                  report_text::FindingKey("●3 階の補正した地震用重量 ΣWi = 30000 N は算定値 51561 N より小さい")),
              std::string::npos);
}

// The two-storey sample printed with every output the dialog's output
// conditions offer ticked and applied, as a user sets them: the
// projected-area and floor-area figures, every load and every case of the
// axial-force breakdowns, the stress diagrams always and for every load
// combination. Every page of every print type guarded.
TEST_F(PageGuardTest, EveryOptionalTableEveryPrintType) {
    EveryPrintTypeRun run(Source(), work.path());
    ASSERT_TRUE(run.loaded);
    run.outConditions = [](frmWoodPrint& d) {
        const auto tick = [](QCheckBox* c) {
            if (c && c->isEnabled() && !c->isChecked()) c->click();
        };
        for (QCheckBox* c : d.chkRei46) tick(c);
        for (QCheckBox* c : d.chkNL) tick(c);
        for (QCheckBox* c : d.chkNS) tick(c);
        for (QCheckBox* c : d.chkStress) tick(c);
        tick(d.chkMix1F);
        d.optClmStress[0]->click();
        d.optGirdStress[0]->click();
        QTest::mouseClick(d.cmdPrintOK, Qt::LeftButton);
    };
    const auto docs = run.Print(SampleWithBeam("sample_2.vqh"));
    ASSERT_EQ(docs.size(), 3u) << run.AskedAll();
    ExpectEveryPageGuarded("every_option", docs);
    KeepPdfs("every_option", docs);
    // The breakdowns of every load and case are there, none left out.
    bool live = false, section = false, omitted = false;
    for (const auto& page : docs[0].second.pages)
        for (const std::string& t : PageTexts(page)) {
            live = live || t.find("( 架構用LL P1 )") != std::string::npos;
            section = section || t.find("断面算定用　Ｘ→方向") != std::string::npos;
            omitted = omitted || t.find("出力省略") != std::string::npos;
        }
    EXPECT_FALSE(omitted);
    EXPECT_TRUE(live);
    EXPECT_TRUE(section);
}

// The two-storey sample saved as a wall-quantity (.zah) and as a
// housing-performance (.hai) project with ｱﾌﾟﾘ変更保存: every page of their
// prints, as for the integrated editions. The .hai project prints its own
// chapter "品確法耐力壁の配置と有効壁長 Ld の算定" as the dialog opens (type
// 3); clicking the option again keeps type 3 (though it has no
// quasi-bearing walls), so there is the one print.
TEST_F(PageGuardTest, ConvertedSampleEveryEdition) {
    for (const auto& [target, prints] :
         {std::pair{"converted.zah", 1u}, std::pair{"converted.hai", 1u}}) {
        SCOPED_TRACE(target);
        EveryPrintTypeRun run(Source(), work.path());
        ASSERT_TRUE(run.loaded);
        const auto docs =
            run.Print(run.Converted(SampleWithBeam("sample_2.vqh"), work.File(target)));
        ASSERT_EQ(docs.size(), prints);
        for (const auto& [type, doc] : docs) {
            EXPECT_GT(doc.pages.size(), 10u) << type;
            ExpectSubHeadingsNested(type, doc);
            // The option clicked again still prints the housing chapter.
            bool housing = false;
            for (const auto& page : doc.pages)
                for (const std::string& t : PageTexts(page))
                    housing = housing || t.find("品確法耐力壁の配置と有効壁長") != std::string::npos;
            EXPECT_EQ(housing, std::string(target) == "converted.hai") << type;
        }
        ExpectEveryPageGuarded(std::string("sample_2 ") + target, docs);
        KeepPdfs(std::string("sample_2-") + target, docs);
    }
}

// Houses the samples are not: a one-storey 3.64 x 2.73 m house whose 2.73 m
// sides have 1.365 m bays, braced in every bay, and a one-storey house
// 18.2 m long whose frame lines the elevations cut into pieces. Every print
// type, and the small house also as a housing-performance project.
TEST_F(PageGuardTest, SmallAndLongHousesEveryPrintType) {
    for (const char* house : {"small_house.vqh", "long_house.vqh"}) {
        SCOPED_TRACE(house);
        EveryPrintTypeRun run(Source(), work.path());
        ASSERT_TRUE(run.loaded);
        const std::string file = work.File(house);
        WriteFileBytes(file, ReadFileBytes(std::string(ZEL_TEST_DATA) + "/report/" + house));
        const auto docs = run.Print(file);
        // One storey: the conventional print too.
        ASSERT_EQ(docs.size(), 3u) << run.AskedAll();
        for (const auto& [type, doc] : docs) EXPECT_GT(doc.pages.size(), 5u) << type;
        ExpectEveryPageGuarded(house, docs);
        KeepPdfs(house, docs);
    }
    EveryPrintTypeRun run(Source(), work.path());
    ASSERT_TRUE(run.loaded);
    const std::string file = work.File("small.vqh");
    WriteFileBytes(file, ReadFileBytes(std::string(ZEL_TEST_DATA) + "/report/small_house.vqh"));
    const auto docs = run.Print(run.Converted(file, work.File("small.hai")));
    ASSERT_EQ(docs.size(), 1u);
    ExpectEveryPageGuarded("small.hai", docs);
    KeepPdfs("small.hai", docs);
}

// The two-storey sample whose roof diaphragm is rated 0.39 kN/m: its check
// fails in the X and the Y span of RF, against the seismic force and the
// wind, each span a finding of its own with its place, in its section once
// and on the result page. Every print type guarded.
TEST_F(PageGuardTest, DiaphragmFailingInTwoSpansEveryPrintType) {
    EveryPrintTypeRun run(Source(), work.path());
    ASSERT_TRUE(run.loaded);
    const std::string file = work.File("weak_roof.vqh");
    WriteFileBytes(file, LinesEdited(ReadFileBytes(Source() + "/sample/sample_2.vqh"),
                                     [](const std::string& l) -> std::string {
                                         const std::string rf = "YUKAGOUSEI-F =3,1,1.82,1.82,9.1,7.28,3.92,";
                                         return l.starts_with(rf) ? rf.substr(0, rf.size() - 5) + "0.39," + l.substr(rf.size())
                                                                  : l;
                                     }));
    const auto docs = run.Print(file);
    ASSERT_EQ(docs.size(), 3u) << run.AskedAll();
    ExpectEveryPageGuarded("weak_roof", docs);
    KeepPdfs("weak_roof", docs);
    // Each span fails under the seismic force and under the wind: four
    // findings, each standing in its section of chapter 4.
    for (const auto& [type, doc] : docs) {
        if (type.find("一貫") == std::string::npos) continue;
        std::vector<std::string> spans;
        for (const PrintFinding& f : doc.findings)
            if (f.text.find("存在水平構面倍率が不足している部分があります。") != std::string::npos &&
                !f.more.empty()) {
                spans.push_back(f.home + " " + report_text::Squeezed(f.more.front()));
                EXPECT_TRUE(report_text::PathHolds(report_text::SectionPath(doc, static_cast<std::size_t>(f.page), f.y),
                                                   f.home.find("地震力") != std::string::npos ? "(1) 地震力に対する検討" : "(2) 風圧力に対する検討"))
                    << f.home << " " << f.more.front();
            }
        std::sort(spans.begin(), spans.end());
        EXPECT_EQ(spans, (std::vector<std::string>{
                             "水平構面の地震力に対する検討 (RFX方向Y0通り(Y=0.000)～Y6通り(Y=5.460)の区間:",
                             "水平構面の地震力に対する検討 (RFY方向X0通り(X=0.000)～X8通り(X=7.280)の区間:",
                             "水平構面の風圧力に対する検討 (RFX方向Y0通り(Y=0.000)～Y6通り(Y=5.460)の区間:",
                             "水平構面の風圧力に対する検討 (RFY方向X0通り(X=0.000)～X8通り(X=7.280)の区間:"}))
            << type;
    }
}

// The pull-out table as printed: its rows by page (each row its
// cells left to right), the header rows, the findings in red.
struct PullOutPages {
    struct Row {
        float y;
        std::vector<std::string> cells;
    };
    struct Page {
        std::size_t page;
        std::vector<float> headers;
        std::vector<Row> rows;  // "No. n" rows
        std::vector<std::pair<float, std::string>> findings;
        float last = 0;  // the last text's y
    };
    std::vector<Page> pages;
    float foot = 0;

    explicit PullOutPages(const PrintDocument& doc) {
        std::size_t from = doc.pages.size(), to = doc.pages.size();
        for (std::size_t i = 0; i < doc.bookmarks.size(); ++i)
            if (doc.bookmarks[i].title.find("引き抜き力の算定と接合部金物") != std::string::npos) {
                from = static_cast<std::size_t>(doc.bookmarks[i].page);
                if (i + 1 < doc.bookmarks.size()) to = static_cast<std::size_t>(doc.bookmarks[i + 1].page);
            }
        for (std::size_t p = from; p <= to && p < doc.pages.size(); ++p) {
            std::map<float, std::vector<const PrintTextItem*>> lines;
            report_text::EachText(doc, [&](std::size_t q, const PrintTextItem& t) {
                if (q == p && !report_text::Trimmed(t.text).empty()) lines[t.y].push_back(&t);
            });
            Page page{p, {}, {}, {}, 0};
            for (auto& [y, items] : lines) {
                std::stable_sort(items.begin(), items.end(),
                                 [](const PrintTextItem* a, const PrintTextItem* b) { return a->x < b->x; });
                std::vector<std::string> cells;
                for (const PrintTextItem* t : items) cells.push_back(report_text::Trimmed(t->text));
                page.last = y;
                if (cells.front() == "柱 No." && cells.back() == "使用金物") {
                    page.headers.push_back(y);
                    EXPECT_EQ(cells, (std::vector<std::string>{"柱 No.", "係数 β", "X →", "X ←", "Y ↑", "Y ↓",
                                                               "Vsmax", "長期 N", "緊結力 Vt", "使用金物"}))
                        << "p." << p + 1;
                } else if (cells.front().starts_with("No. ")) {
                    page.rows.push_back({y, cells});
                } else if (items.front()->color != kPrintBlack && report_text::IsFinding(cells.front())) {
                    page.findings.push_back({y, cells.front()});
                }
            }
            if (!page.headers.empty() || !page.findings.empty()) pages.push_back(page);
            foot = doc.pages[p].areaTop + doc.pages[p].areaHeight;
        }
    }
};

// The two-storey sample whose strongest registered hold-down takes 25 kN
// instead of 30 kN: a column of 1F needs more than the strongest ("+"), and
// the finding that says so closes the pull-out table. As shipped, 1F has
// 14 columns; with a column on every free point of its 0.91 m grid (and
// half a bay apart along two rows) and a beam over each line of them, 63:
// its rows fill the page they start on to the foot and the finding cannot
// stand below them there. Read from the pages, in both: the column a row
// marks "+" is the one whose Vt (Vsmax - N) with the 0.5 kN added exceeds
// 25 kN; each page of the table has the header over its rows and never ends
// with it; the finding stands once, in the section whose heading precedes
// its "+" row, right below the table's last row (with the frame cut back
// to the rows); where the rows run to the foot, their tail goes on the
// next page under a copy of the header. Every print type guarded, each
// printed twice alike.
TEST_F(PageGuardTest, PullOutTableReachingThePageFootEveryPrintType) {
    // In half bays (0.455 m): the inside of the 0.91 m grid, the two free
    // points on the sides, and two rows between the grid's rows; none in
    // the middle of a braced wall or a bay in from it (the house of
    // ColumnNumbersClearOfBracedWallLabelsEveryPrintType has those).
    std::vector<std::pair<int, int>> added;
    for (int y = 6; y <= 14; y += 2)
        for (int x = 6; x <= 18; x += 2)
            if (x != 6 || (y != 6 && y != 14)) added.push_back({x, y});
    added.insert(added.end(), {{4, 10}, {20, 10}});
    for (int y : {9, 11})
        for (int x = 6; x <= 18; x += 2) added.push_back({x, y});
    ASSERT_EQ(added.size(), 49u);
    const auto at = [](int halves) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%.3f", 0.455 * halves);
        return std::string(buf);
    };
    const std::string shipped = ReadFileBytes(Source() + "/sample/sample_2.vqh");
    const auto weakHoldDown = [](const std::string& l) {
        const auto c = l.find(",5.6,30,");
        return c == std::string::npos ? l : l.substr(0, c) + ",5.6,25," + l.substr(c + 8);
    };
    const auto manyColumns = [&](const std::string& line) {
        const std::string l = weakHoldDown(line);
        if (l == "COLMDIM = 14") return std::string("COLMDIM = 64");
        if (l == "GERDDIM = 10") return std::string("GERDDIM = 15");
        // The beam registered for individual design keeps its number in
        // the file: the open renumbers it with the beams it sorts by place.
        std::string out = l;
        if (l.starts_with("GERD-F =2,9,")) {
            const std::array<int, 6> lines = {6, 8, 10, 14, 16, 18};
            for (std::size_t i = 0; i < lines.size(); ++i)
                out += "\r\nGERD-F =2," + std::to_string(10 + i) + "," + at(lines[i]) + ",1.82," +
                       at(lines[i]) + ",7.28,4,120,270,0,0,0";
        }
        if (l.starts_with("COLM-F =1,14,"))
            for (std::size_t i = 0; i < added.size(); ++i)
                out += "\r\nCOLM-F =1," + std::to_string(15 + i) + "," + at(added[i].first) + "," +
                       at(added[i].second) + ",0,0,0,0,0,0,0,0";
        return out;
    };
    const std::string finding = "●登録されている最大引き抜き金物を超える引き抜きを生じる柱がある。";
    const struct {
        const char* house;
        std::function<std::string(const std::string&)> edit;
        std::size_t rows1F;
        bool toFoot;
    } houses[] = {{"weak_hold_down", weakHoldDown, 14, false}, {"pull_out_to_foot", manyColumns, 63, true}};
    for (const auto& h : houses) {
        SCOPED_TRACE(h.house);
        EveryPrintTypeRun run(Source(), work.path());
        ASSERT_TRUE(run.loaded);
        const std::string file = work.File(std::string(h.house) + ".vqh");
        WriteFileBytes(file, LinesEdited(shipped, h.edit));
        const auto docs = run.Print(file);
        ASSERT_EQ(docs.size(), 3u) << run.AskedAll();
        ExpectEveryPageGuarded(h.house, docs);
        KeepPdfs(h.house, docs);
        ASSERT_EQ(docs[0].first, "一貫印刷");
        const PrintDocument& doc = docs[0].second;
        const PullOutPages table(doc);
        ASSERT_FALSE(table.pages.empty());

        // Each row's hardware from its own Vt, by hand: over 25 kN with the
        // 0.5 kN added, "+"; Vt = Vsmax - N.
        std::size_t rows = 0, over = 0;
        for (const auto& page : table.pages)
            for (const auto& row : page.rows) {
                ++rows;
                ASSERT_GE(row.cells.size(), 9u) << row.cells.front();
                const long vs = std::stol(row.cells[6]), n = std::stol(row.cells[7]), vt = std::stol(row.cells[8]);
                EXPECT_EQ(vt, vs - n) << row.cells.front();
                const bool plus = row.cells.size() == 10 && row.cells[9] == "+";
                EXPECT_EQ(plus, vt + 500 > 25000) << row.cells.front() << " Vt " << vt;
                over += plus;
            }
        EXPECT_EQ(rows, 10 + h.rows1F);  // 2F's 10 and 1F's
        EXPECT_GT(over, 0u);

        std::size_t told = 0;
        for (std::size_t i = 0; i < table.pages.size(); ++i) {
            const auto& page = table.pages[i];
            SCOPED_TRACE("p." + std::to_string(page.page + 1));
            // The header over the page's rows, and the page goes on below it.
            if (!page.rows.empty()) {
                ASSERT_FALSE(page.headers.empty());
                EXPECT_LT(page.headers.front(), page.rows.front().y);
            }
            EXPECT_GT(page.last, page.headers.empty() ? 0 : page.headers.back());
            for (const auto& [y, text] : page.findings) {
                if (text != finding) continue;
                ++told;
                // Right below the table's last row, on its page.
                EXPECT_EQ(i + 1, table.pages.size());
                ASSERT_FALSE(page.rows.empty());
                EXPECT_GT(y, page.rows.back().y);
                EXPECT_LT(y - page.rows.back().y, 10.0f) << "the finding apart from its rows";
                EXPECT_TRUE(report_text::PathHolds(report_text::SectionPath(doc, page.page, y),
                                                   "(2) 引き抜き力の算定と接合部金物"));
            }
            for (const auto& row : page.rows) {
                if (row.cells.back() != "+") continue;
                EXPECT_TRUE(report_text::PathHolds(report_text::SectionPath(doc, page.page, row.y),
                                                   "(2) 引き抜き力の算定と接合部金物"));
            }
        }
        EXPECT_EQ(told, 1u);
        // And nowhere else in the chapters.
        std::size_t anywhere = 0;
        report_text::EachText(doc, [&](std::size_t p, const PrintTextItem& t) {
            anywhere += p < report_text::ResultPage(doc) && report_text::Trimmed(t.text) == finding;
        });
        EXPECT_EQ(anywhere, 1u);

        // 1F's table starts a page of its own; on that page its rows and the
        // finding below them (as far below the last row as it is printed, a
        // row high) would run past the foot, at the pitch printed.
        const auto& first1F = table.pages[1];
        const auto& closing = table.pages.back();
        ASSERT_GE(first1F.rows.size(), 2u);
        ASSERT_FALSE(closing.findings.empty());
        ASSERT_FALSE(closing.rows.empty());
        const float pitch = first1F.rows[1].y - first1F.rows[0].y;
        const float below = closing.findings.back().first - closing.rows.back().y;
        const bool past = first1F.rows.front().y + pitch * static_cast<float>(h.rows1F) + below > table.foot;
        EXPECT_EQ(past, h.toFoot);
        EXPECT_EQ(table.pages.size(), h.toFoot ? 3u : 2u);
    }
}

// The two-storey sample with the pull-out worked out by the detailed method
// (by wall line, with the lever arm of the storeys above): every page of
// every print type guarded, the name of each wall line apart from its
// working, and each lever arm "H上 = ΣMmq / Qmq" worked out as printed.
TEST_F(PageGuardTest, DetailedPullOutMethodEveryPrintType) {
    EveryPrintTypeRun run(Source(), work.path());
    ASSERT_TRUE(run.loaded);
    const std::string file = work.File("detailed.vqh");
    WriteFileBytes(file, LinesEdited(ReadFileBytes(Source() + "/sample/sample_2.vqh"), [](const std::string& l) {
                       const std::string standard = "CALCDATA1 =,0,3, 1, 1, 0, 0,0,1, 0, 0,1,0,0";
                       return l == standard ? standard.substr(0, standard.size() - 3) + "1,0" : l;
                   }));
    const auto docs = run.Print(file);
    ASSERT_EQ(docs.size(), 3u) << run.AskedAll();
    ExpectEveryPageGuarded("detailed", docs);
    KeepPdfs("detailed", docs);
    ASSERT_EQ(docs[0].first, "一貫印刷");
    int arms = 0;
    report_text::EachText(docs[0].second, [&](std::size_t, const PrintTextItem& t) {
        const std::string s = report_text::Trimmed(t.text);
        if (!s.starts_with("H上 = ")) return;
        double m = 0, q = 0, h = 0;
        ASSERT_EQ(std::sscanf(s.c_str() + std::string("H上 = ").size(), "%lf / %lf = %lf", &m, &q, &h), 3) << s;
        EXPECT_NEAR(h, m / q, 0.0005) << s;
        ++arms;
    });
    EXPECT_GT(arms, 0);
}

// The one-storey house moved 9.1 m along X after it was opened (as the
// whole-building move does, its extent not worked out again): 12.74 m wide,
// it gets the outline plan in 1.(1), in its first print as in the one
// after (the guarded run prints each type twice and compares them).
TEST_F(PageGuardTest, HouseMovedAfterOpeningPrintsTheSameTwice) {
    EveryPrintTypeRun run(Source(), work.path());
    ASSERT_TRUE(run.loaded);
    // Its registered beam names its place, which the move leaves: named
    // where the beam comes to stand.
    const std::string file = work.File("moved.vqh");
    WriteFileBytes(file, LinesEdited(ReadFileBytes(std::string(ZEL_TEST_DATA) + "/report/small_house.vqh"),
                                     [](const std::string& l) {
                                         const std::string beam = "VQGIRD =2,2G3,1.82,1.82,5.46,1.82,";
                                         return l.starts_with(beam) ? "VQGIRD =2,2G3,10.92,1.82,14.56,1.82," + l.substr(beam.size()) : l;
                                     }));
    CurrentAppType = 0;
    ASSERT_EQ(run.w->AppFileOpen(file), 1);
    ASSERT_EQ(HouseMoveExec(9.1f, 0, CoordTransform::kMove, 0), 6);
    const auto docs = run.PrintOpen("一貫印刷");
    ASSERT_EQ(docs.size(), 1u) << run.AskedAll();
    ExpectEveryPageGuarded("moved", docs);
    bool outline = false;
    for (const PrintBookmark& b : docs.front().second.bookmarks)
        outline = outline || b.title.find("概略平面図") != std::string::npos;
    EXPECT_TRUE(outline);
}

// The numbers of the columns a plan draws in circles, read from the page:
// a text of digits centred in a circle. Each with what covers it: another
// text's ink, or a filled box or shape drawn after it.
struct CircledNumbers {
    struct Number {
        std::size_t page;
        std::string text;
        std::vector<std::string> coveredBy;
    };
    std::vector<Number> numbers;

    explicit CircledNumbers(const PrintDocument& doc) {
        constexpr float tolerance = 0.05f;
        const auto meets = [&](const page_guard::InkBox& a, float x1, float y1, float x2, float y2) {
            return std::min(a.x2, x2) - std::max(a.x1, x1) > tolerance &&
                   std::min(a.y2, y2) - std::max(a.y1, y1) > tolerance;
        };
        for (std::size_t p = 0; p < doc.pages.size(); ++p) {
            const auto& items = doc.pages[p].items;
            std::vector<std::pair<float, float>> circles;
            for (const PrintItem& item : items)
                if (const auto* c = std::get_if<PrintShapeItem>(&item); c && c->kind == PrintShapeItem::Ellipse)
                    circles.push_back({(c->x1 + c->x2) / 2, (c->y1 + c->y2) / 2});
            for (std::size_t i = 0; i < items.size(); ++i) {
                const auto* t = std::get_if<PrintTextItem>(&items[i]);
                page_guard::InkBox ink;
                if (!t || t->text.empty() || !std::all_of(t->text.begin(), t->text.end(), ::isdigit) ||
                    !page_guard::Ink(*t, ink))
                    continue;
                const float cx = (ink.x1 + ink.x2) / 2, cy = (ink.y1 + ink.y2) / 2;
                if (std::none_of(circles.begin(), circles.end(), [&](const auto& c) {
                        return std::abs(c.first - cx) < 0.3f && std::abs(c.second - cy) < 0.3f;
                    }))
                    continue;
                Number n{p, t->text, {}};
                for (std::size_t j = 0; j < items.size(); ++j) {
                    if (j == i) continue;
                    if (const auto* o = std::get_if<PrintTextItem>(&items[j])) {
                        page_guard::InkBox b;
                        if (o->color != kPrintWhite && page_guard::Ink(*o, b) && meets(ink, b.x1, b.y1, b.x2, b.y2))
                            n.coveredBy.push_back("text \"" + o->text + "\"");
                        continue;
                    }
                    const auto* r = std::get_if<PrintRectItem>(&items[j]);
                    const auto* sh = std::get_if<PrintShapeItem>(&items[j]);
                    if (j < i || !((r && r->filled) || (sh && sh->filled))) continue;
                    page_guard::ItemBox(items[j], [&](float x1, float y1, float x2, float y2) {
                        if (meets(ink, x1, y1, x2, y2)) n.coveredBy.push_back("a filled box drawn after it");
                    });
                }
                numbers.push_back(std::move(n));
            }
        }
    }
};

// The two-storey sample with five more columns on 1F where a braced wall's
// label stood over a column's number in the column-joint plan of the
// conventional print: a bay in from the two walls of X0 at their
// mid-height, in the middle of an X wall of Y0 and of Y6, and in the middle
// of a Y wall of X0 (a beam of 2F over X1 carries them). Every print type
// guarded (no text over text), and every circled number on every page
// covered by no other text and no box filled after it; the plan of 1F in
// chapter 11 shows them all, so the check is live there.
TEST_F(PageGuardTest, ColumnNumbersClearOfBracedWallLabelsEveryPrintType) {
    EveryPrintTypeRun run(Source(), work.path());
    ASSERT_TRUE(run.loaded);
    const std::vector<std::pair<const char*, const char*>> added = {
        {"2.73", "2.73"}, {"2.73", "6.37"}, {"2.73", "1.82"}, {"4.55", "7.28"}, {"1.82", "2.73"}};
    const std::string file = work.File("labels.vqh");
    WriteFileBytes(file, LinesEdited(ReadFileBytes(Source() + "/sample/sample_2.vqh"), [&](const std::string& l) {
                       if (l == "COLMDIM = 14") return "COLMDIM = " + std::to_string(14 + added.size());
                       if (l.starts_with("COLM-F =1,14,")) {
                           std::string out = l;
                           for (std::size_t i = 0; i < added.size(); ++i)
                               out += "\r\nCOLM-F =1," + std::to_string(15 + i) + "," + added[i].first + "," +
                                      added[i].second + ",0,0,0,0,0,0,0,0";
                           return out;
                       }
                       if (l == "GERDDIM = 10") return std::string("GERDDIM = 11");
                       // The beam registered for individual design keeps its
                       // number in the file: the open renumbers it with the
                       // beams it sorts by place.
                       if (l.starts_with("GERD-F =2,9,")) return l + "\r\nGERD-F =2,10,2.73,1.82,2.73,7.28,4,120,270,0,0,0";
                       return l;
                   }));
    const auto docs = run.Print(file);
    ASSERT_EQ(docs.size(), 3u) << run.AskedAll();
    ExpectEveryPageGuarded("labels", docs);
    KeepPdfs("labels", docs);
    const std::size_t columns1F = 14 + added.size();
    for (const auto& [type, doc] : docs) {
        SCOPED_TRACE(type);
        std::size_t from = doc.pages.size(), to = doc.pages.size();
        for (std::size_t i = 0; i < doc.bookmarks.size(); ++i)
            if (doc.bookmarks[i].title.find("柱の仕口金物の選定") != std::string::npos) {
                from = static_cast<std::size_t>(doc.bookmarks[i].page);
                if (i + 1 < doc.bookmarks.size()) to = static_cast<std::size_t>(doc.bookmarks[i + 1].page);
            }
        std::set<std::string> shown;
        for (const auto& n : CircledNumbers(doc).numbers) {
            EXPECT_TRUE(n.coveredBy.empty()) << "p." << n.page + 1 << " column " << n.text << " under "
                                             << n.coveredBy.front();
            if (n.page >= from && n.page <= to) shown.insert(n.text);
        }
        if (type != "在来型印刷") continue;
        for (std::size_t no = 1; no <= columns1F; ++no) EXPECT_TRUE(shown.count(std::to_string(no))) << no;
    }
}

// The text checks of the guarded run, each on the fault it names and on its
// mend: a table of small documents, one page of chapters and a result page.
TEST(ReportTextSelfTest, EachCheckFindsItsFaultAndPassesItsMend) {
    ScriptedPlatform mine;
    mine.InstallTestPrinter(std::make_shared<ScriptedPrintOutput>());
    const auto doc = [](std::vector<std::string> marks, std::vector<std::string> texts,
                        std::vector<std::string> result = {}) {
        PrintDocument d;
        PrintPage page;
        page.areaLeft = 10, page.areaTop = 20, page.areaWidth = 190, page.areaHeight = 250;
        float y = 20;
        for (const std::string& t : texts) {
            PrintTextItem item;
            item.x = 10, item.y = y, item.text = t, item.sizePt = 9;
            page.items.push_back(item);
            y += 4;
        }
        page.frameFrom = page.items.size();
        d.pages.push_back(page);
        for (const std::string& m : marks) {
            int level = 0;
            for (std::size_t at = 0; m.compare(at, 3, "　") == 0; at += 3) ++level;
            d.bookmarks.push_back({m, 0, level, 20});
        }
        if (!result.empty()) {
            PrintPage last = page;
            last.items.clear();
            y = 30;
            for (const std::string& t : result) {
                PrintTextItem item;
                item.x = 10, item.y = y, item.text = t, item.sizePt = 9;
                last.items.push_back(item);
                y += 10;
            }
            last.frameFrom = last.items.size();
            d.pages.push_back(last);
            d.bookmarks.push_back({"計算処理結果", 1, 0, 0});
        }
        return d;
    };
    const std::vector<std::string> chapter3 = {"　3. 水平力に対する鉛直構面の検討",
                                               "　　(1) 耐力壁の仕様",
                                               "　　(8) 鉛直構面応力図および検定比図",
                                               "　5. 各部の設計", "　　5.1 軸力の算定",
                                               "　　　(5) 水平荷重時柱軸力一覧表"};
    const std::string spec = "略称  壁倍率  区分  ﾎﾞｰﾄﾞ類  仕様";
    const std::string missing = "転倒ｽﾊﾟﾝ　または　その負担巾が設定されていません。";
    const struct {
        const char* what;
        PrintDocument d;
        std::string finding;  // "" none
    } cases[] = {
        {"a reference by another name",
         doc(chapter3, {"     ΣV ・ ΣVp は「鉛直構面の応力図・検定比図」参照"}),
         "reference to no heading of this report: 「鉛直構面の応力図・検定比図」"},
        {"a reference to a chapter the report has not",
         doc(chapter3, {"令46の耐力壁を示す。　準耐力壁は「品確法耐力壁の配置と有効壁長 Ld の算定」参照"}),
         "reference to no heading of this report"},
        {"a reference by number and title",
         doc(chapter3, {"     ΣV ・ ΣVp は「3.(8) 鉛直構面応力図および検定比図」参照",
                        "柱の引き抜き力は「5.1(5) 水平荷重時柱軸力一覧表」金物算定用参照"}),
         ""},
        {"a heading twice under one chapter",
         doc({"　3. 水平力に対する鉛直構面の検討", "　　(1) 耐力壁の仕様", "　　(1) 耐力壁の仕様",
              "　　(2) 地震力用重量の算定"},
             {}),
         "contents: \"(1) 耐力壁の仕様\" twice under \"3. 水平力に対する鉛直構面の検討\""},
        {"one title under two chapters", doc(chapter3 , {}), ""},
        {"a finding no chapter shows", doc({}, {"転倒モーメント"}, {"●" + missing}),
         "finding without its line in a chapter: \"●" + missing},
        {"a finding its chapter shows", doc({}, {"未検討 : " + missing}, {"●" + missing}), ""},
        {"a chapter left out", doc({}, {}, {"●5.3 梁の設計 : 出力を省略しました。"}), ""},
        {"a name run into its multiplier",
         doc({}, {spec, "筋かい45x902.0    3(1)    0     S"}),
         "column 2 of \"" + spec + "\" has no value under it"},
        {"a heading not over its columns",
         doc({}, {spec, "筋かい45x90 2.0    3(1)    0     S"}),
         "column 2 of \"" + spec + "\" has no value under it"},
        {"a row under its heading",
         doc({}, {"略称      壁倍率  区分  ﾎﾞｰﾄﾞ類  仕様", "筋かい45x90 2.0    3(1)    0     S",
                  "                                 構造用合板"}),
         ""},
        {"a note below the rows",
         doc({}, {spec, " ", "AB      2.5    3(1)   10     S", " ", " ",
                  "Ｎの値が 5.6 を超える場合は、許容耐力が N x 5.3 以上となる金物を使用する。"}),
         ""},
        {"two notations of square metres", doc({}, {"σe' = 25.00 kN/m = 50.00 kN/m^2"}),
         "unit written \"m^2\""},
        {"a square metre as m2", doc({}, {"平均負担面積2.5m2以下"}), "unit written \"m2\""},
        {"a moment with the full-width dot", doc({}, {"曲げ(N・m)"}), "unit written \"N・m\""},
        {"full-width digits", doc({}, {"令４６条に定める壁量の算定"}), "unit written \"令４６\""},
        {"the report's notations",
         doc({}, {"50.00 kN/㎡ < fe' = 38.30 kN/㎡", "τ = 9.5 < fs = 105 N/cm^2", "A = 80.000 ㎡",
                  "M = 4.500  kN･m", "fb = 1034 N/m㎡"}),
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> found = ReportTextFindings("doc", c.d);
        if (c.finding.empty()) {
            EXPECT_TRUE(found.empty()) << found.front();
            continue;
        }
        ASSERT_EQ(found.size(), 1u) << (found.empty() ? "" : found[1]);
        EXPECT_NE(found[0].find(c.finding), std::string::npos) << found[0];
    }
}

// The checks of where findings stand and of thin pages, each on the fault
// it names and on its mend: small documents of a few pages, with headings
// where the report prints them and findings in red as the report adds them.
TEST(ReportTextSelfTest, FindingPlacesAndThinPagesFindTheirFault) {
    struct Line {
        std::size_t page;
        float y;
        std::string text;
        PrintColor color = kPrintBlack;
    };
    struct Mark {
        std::string title;
        std::size_t page;
        float y;
    };
    // A block a printer marked: its page, its top and its heading's foot.
    struct Kept {
        std::size_t page;
        float top, headBottom;
    };
    const auto doc = [](const std::vector<Mark>& marks, const std::vector<Line>& lines,
                        const std::vector<Kept>& blocks = {}) {
        PrintDocument d;
        for (const Line& l : lines) {
            while (d.pages.size() <= l.page) {
                PrintPage page;
                page.areaLeft = 10, page.areaTop = 20, page.areaWidth = 190, page.areaHeight = 250;
                d.pages.push_back(page);
            }
            PrintTextItem item;
            item.x = 10, item.y = l.y, item.text = l.text, item.sizePt = 9, item.color = l.color;
            d.pages[l.page].items.push_back(item);
        }
        for (PrintPage& page : d.pages) page.frameFrom = page.items.size();
        for (const Kept& b : blocks) d.pages[b.page].blocks.push_back({b.top, b.headBottom});
        for (const Mark& m : marks) {
            int level = 0;
            for (std::size_t at = 0; m.title.compare(at, 3, "　") == 0; at += 3) ++level;
            d.bookmarks.push_back({m.title, static_cast<int>(m.page), level, m.y});
        }
        return d;
    };
    constexpr PrintColor red = 255;
    const std::string quarter = "●1F Y方向 四分割法の壁率比 0.042 < 0.5";
    const std::string eccentric = "1F Y方向 偏心率を算定できません（耐力壁線が2つ以上必要です）";
    const std::string weight =
        "●屋根仕上げ 瓦ぶき(ふき土なし) は重量が 0 のまま使われています。";
    const std::vector<Mark> two = {{"　2. 令46条の検討", 0, 20},
                                   {"　　(5) 令46条に定める所要壁長", 0, 30},
                                   {"　3. 水平力に対する鉛直構面の検討", 1, 30}};
    const std::vector<Mark> three = {{"　3. 水平力に対する鉛直構面の検討", 0, 20},
                                     {"　　(3) 地震力用重量の算定", 0, 25},
                                     {"　　(5) 加力方向別耐力壁の耐力と偏心率の算定", 0, 60}};
    const std::vector<Mark> one = {{"　1. 一般事項", 0, 20},
                                   {"　　(1) 建物概要", 0, 25},
                                   {"　　(2) 設計方針", 0, 60}};
    // A chapter, a result page going on to a second page (its lines there
    // given), the contents.
    const std::string diaphragm = "存在水平構面倍率が不足している部分があります。";
    const std::string continued = "**********　　計算処理結果 (続き)　　**********";
    const auto resultGoingOn = [&](std::vector<Line> second) {
        std::vector<Line> lines = {{0, 20, "1F Y方向 3.920 1.210 > 1.0"},
                                   {0, 30, diaphragm},
                                   {1, 10, "**********　　計算処理結果　　**********"},
                                   {1, 250, "★" + diaphragm}};
        lines.insert(lines.end(), second.begin(), second.end());
        float y = 10;
        for (const char* t : {"目    次", "4. 水平構面の検討  ----------  1",
                              "計算処理結果  ----------------  2 / 3"}) {
            lines.push_back({3, y, t});
            y += 10;
        }
        return doc({{"　4. 水平構面の検討", 0, 20}, {"計算処理結果", 1, 0}, {"目次", 3, 0}}, lines);
    };
    const std::vector<Line> sketch = {{0, 20, "地中梁の計算"}, {0, 30, "左外スパン"},
                                      {0, 30, "内スパン"},    {0, 30, "右外スパン"},
                                      {0, 45, "(QL)"},       {0, 35, "MC"}};
    // The notice as the print records it: home 1.(1), else 1.(4).
    const auto homed = [&](PrintDocument d, float y) {
        d.chapters = {{3, "(1) 建物概要", 0, 0}, {4, "(2) 設計方針", 0, 0}};
        PrintFinding f;
        f.text = weight;
        f.home = "建物概要・仮定荷重";
        f.homeCodes = {3, 6};
        f.page = 0;
        f.y = y;
        d.findings.push_back(f);
        return d;
    };
    const std::vector<Line> headerAtFoot = {
        {0, 20, "5.7 柱の引き抜き力"}, {0, 30, "柱の引き抜き力は水平荷重時柱軸力一覧表による"},
        {0, 40, "No.1   1.00   3200   2900"}, {0, 260, "柱 No."}, {0, 260, "係数 β"},
        {0, 260, "X →"}, {0, 260, "使用金物"}, {1, 10, "No.2   1.00   3100   2800"},
        {1, 15, "No.3   1.00   1200   1800"}, {1, 20, "No.4   1.00   1100   1700"}};
    const struct {
        const char* what;
        PrintDocument d;
        std::vector<std::string> finding;  // none: passes
    } cases[] = {
        {"a finding alone above the next section's heading",
         doc(two, {{0, 30, "(5) 令46条に定める所要壁長"}, {0, 40, "1F  X  1.20"},
                   {1, 20, quarter, red}, {1, 30, "3. 水平力に対する鉛直構面の検討"},
                   {1, 40, "(1) 耐力壁の仕様"}}),
         {"finding opening the page, apart from the block it closes: \"" + quarter}},
        {"the finding below its chapter's last block",
         doc(two, {{0, 30, "(5) 令46条に定める所要壁長"}, {0, 40, "2F  X  1.10"}, {1, 10, "1F  X  1.20"},
                   {1, 20, quarter, red}, {1, 30, "3. 水平力に対する鉛直構面の検討"},
                   {1, 40, "(1) 耐力壁の仕様"}}),
         {}},
        {"a finding in the chapter that worked it out",
         doc(three, {{0, 25, "(3) 地震力用重量の算定"}, {0, 40, "★" + eccentric, red},
                     {0, 60, "(5) 加力方向別耐力壁の耐力と偏心率の算定"}, {0, 70, eccentric}}),
         {"finding in a chapter other than its check's: \"★" + eccentric +
              "\" under \"(3) 地震力用重量の算定\", said by \"(5)"}},
        {"the finding its own chapter says",
         doc(three, {{0, 25, "(3) 地震力用重量の算定"}, {0, 40, "Wi = 26122"},
                     {0, 60, "(5) 加力方向別耐力壁の耐力と偏心率の算定"}, {0, 70, eccentric}}),
         {}},
        {"a notice under a chapter that does not show its value",
         homed(doc(one, {{0, 25, "(1) 建物概要"}, {0, 30, "屋根 : 瓦ぶき(ふき土なし)"},
                         {0, 60, "(2) 設計方針"}, {0, 70, weight, red}}),
               70),
         {"finding in a chapter other than its home \"(1) 建物概要\": \"" + weight}},
        {"the notice with the finishes",
         homed(doc(one, {{0, 25, "(1) 建物概要"}, {0, 30, "屋根 : 瓦ぶき(ふき土なし)"},
                         {0, 35, weight, red}, {0, 60, "(2) 設計方針"},
                         {0, 70, "構造計算の方針"}}),
               35),
         {}},
        {"a sketch torn over pages",
         doc({{"　6. 基礎の設計", 0, 20}},
             {{0, 20, "6. 基礎の設計"}, {0, 30, "地中梁の計算"}, {0, 240, "左外スパン"},
              {1, 5, "(QL)"}, {1, 10, "MC"}, {2, 5, "MR(QR)"}}),
         {"a page holding only \"(QL)\", \"MC\"", "a page holding only \"MR(QR)\""}},
        {"the sketch on one page", doc({{"　6. 基礎の設計", 0, 20}}, sketch), {}},
        {"a finding printed twice",
         homed(doc(one, {{0, 25, "(1) 建物概要"}, {0, 30, "屋根 : 瓦ぶき(ふき土なし)"},
                         {0, 35, weight, red}, {0, 45, weight, red}, {0, 60, "(2) 設計方針"},
                         {0, 70, "構造計算の方針"}}),
               35),
         {"finding printed 2 times with its own lines in its chapter \"(1) 建物概要\": \"" + weight}},
        {"a page ending with a table's header",
         doc({{"　5.7 柱の引き抜き力", 0, 20}}, headerAtFoot, {{0, 260, 265}}),
         {"p.1: page ending with the heading of a block: \"柱 No.\", \"係数 β\", \"X →\", \"使用金物\""}},
        // One text spaced inside, as a text table's header prints.
        {"a header of one text at the foot",
         doc({{"　13. 品確法耐力壁の配置と有効壁長 Ld の算定", 0, 20}},
             {{0, 20, "13. 品確法耐力壁の配置と有効壁長 Ld の算定"}, {0, 30, "Y0 : 2.0 * 5.460"},
              {0, 250, "耐力壁線種別とその間隔および必要床倍率の検討 :  合算による種別    間隔"},
              {0, 255, "(通)    壁長(m)　　　　　床長"}, {0, 260, " "},
              {1, 10, "X0 : 14.560 >= 0.6 * 5.460( 4.0 ) --> ●"},
              {1, 15, "X8 : 14.560 >= 0.6 * 5.460( 4.0 ) --> ●"},
              {1, 20, "Y0 : 10.920 >= 0.6 * 7.280( 4.0 ) --> ●"},
              {1, 25, "Y6 : 10.920 >= 0.6 * 7.280( 4.0 ) --> ●"}},
             {{0, 250, 265}}),
         {"p.1: page ending with the heading of a block: \"(通)    壁長(m)　　　　　床長\""}},
        // Texts alone make no header: the guard reads what the printer marked.
        {"the same texts unmarked", doc({{"　5.7 柱の引き抜き力", 0, 20}}, headerAtFoot), {}},
        {"the header with its rows",
         doc({{"　5.7 柱の引き抜き力", 0, 20}},
             {{0, 20, "5.7 柱の引き抜き力"}, {0, 30, "柱の引き抜き力は水平荷重時柱軸力一覧表による"},
              {0, 40, "No.1   1.00   3200   2900"}, {1, 5, "柱 No."}, {1, 5, "係数 β"},
              {1, 5, "X →"}, {1, 5, "使用金物"}, {1, 10, "No.2   1.00   3100   2800"},
              {1, 15, "No.3   1.00   1200   1800"}, {1, 20, "No.4   1.00   1100   1700"}},
             {{1, 5, 10}}),
         {}},
        {"a result page continued with a finding's mend line",
         resultGoingOn({{2, 10, continued}, {2, 20, "  (RF Y方向 Y1 ～ Y4 の区間:"},
                        {2, 30, "★" + diaphragm}}),
         {"p.3: result page continued with a finding's tail: \"  (RF Y方向"}},
        {"a result page continued without its title", resultGoingOn({{2, 10, "★" + diaphragm}}),
         {"p.3: result page continued without its title"}},
        {"the result page going on under its title",
         resultGoingOn({{2, 10, continued}, {2, 20, "★" + diaphragm}}), {}},
        {"a page ending with a heading and a case's heading",
         doc({{"　3. 水平力に対する鉛直構面の検討", 0, 20}, {"　　(6) 地震層せん断力の算定", 0, 262}},
             {{0, 20, "3. 水平力に対する鉛直構面の検討"}, {0, 30, "Qi : 層せん断力(N)"},
              {0, 40, "Pi = Ld * Po"}, {0, 260, "(6) 地震層せん断力の算定"},
              {1, 10, "地震力算定表"}, {1, 20, "2  51560  51560  1.000"}, {1, 30, "1  135401"},
              {1, 255, "Case 2 [ →↓方向 ]"}, {2, 10, "2  51560 / 60000 = 0.86"},
              {2, 20, "1  135401 / 150000 = 0.90"}, {2, 30, "Qi/Pi の検定"}},
             {{1, 255, 255}}),
         {"p.1: page ending with a heading: \"(6) 地震層せん断力の算定\"",
          "p.2: page ending with the heading of a block: \"Case 2 [ →↓方向 ]\""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> found = ReportTextFindings("doc", c.d);
        std::string all;
        for (const std::string& f : found) all += f + "\n";
        EXPECT_EQ(found.size(), c.finding.size()) << all;
        for (const std::string& f : c.finding) EXPECT_NE(all.find(f), std::string::npos) << f << "\n" << all;
    }
}

// The guard says what it looked at: a page the engine did not lay out is
// not looked at but counted, and the faults of a page it did are named.
TEST(PageGuardSelfTest, CountsWhatItSkipsAndNamesWhatItChecks) {
    ScriptedPlatform mine;
    mine.InstallTestPrinter(std::make_shared<ScriptedPrintOutput>());
    PrintDocument doc;
    PrintPage laid;
    laid.areaLeft = 10, laid.areaTop = 20, laid.areaWidth = 100, laid.areaHeight = 200;
    PrintTextItem a;
    a.x = 20, a.y = 30, a.text = "重なり", a.sizePt = 10;
    PrintTextItem b = a;
    b.x = 22;
    laid.items = {a, b, PrintLineItem{5, 30, 50, 30}};
    laid.frameFrom = laid.items.size();
    PrintPage plain;
    plain.items = {a, b};
    doc.pages = {laid, plain};
    const PageGuardReport r = PageGuardRun(doc, "doc");
    EXPECT_EQ(r.pagesChecked, 1u);
    EXPECT_EQ(r.pagesSkipped, std::vector<std::size_t>{2});
    ASSERT_EQ(r.findings.size(), 2u);
    EXPECT_NE(r.findings[0].find("doc p.1"), std::string::npos);
    EXPECT_NE(r.findings[0].find("drawing outside the print area"), std::string::npos);
    EXPECT_NE(r.findings[1].find("text over text"), std::string::npos);
}

// A text that runs past the print area's right edge: the words past it are
// named with their boxes, the words inside are not; the same text 40 pt
// (14.1 mm) further left is inside.
TEST(PageGuardSelfTest, NamesTheWordsPastTheEdge) {
    ScriptedPlatform mine;
    mine.InstallTestPrinter(std::make_shared<ScriptedPrintOutput>());
    // 9 pt fixed pitch: a half-width column 1.5875 mm; "3F 218425 N)" is
    // 12 columns. From 11 columns left of the edge, its last word "N)"
    // stands from 198.4 to 201.6 mm.
    const float column = 9 * 25.4f / 72 / 2;
    const auto doc = [&](float x) {
        PrintDocument d;
        PrintPage page;
        page.areaLeft = 10, page.areaTop = 20, page.areaWidth = 190, page.areaHeight = 250;
        PrintTextItem t;
        t.x = x, t.y = 40, t.text = "3F 218425 N)", t.sizePt = 9;
        page.items = {t};
        page.frameFrom = 1;
        d.pages = {page};
        return d;
    };
    const auto past = PageGuardFindings(doc(200 - 11 * column), "doc");
    ASSERT_EQ(past.size(), 1u);
    EXPECT_NE(past[0].find("word outside the print area: \"N)\""), std::string::npos) << past[0];
    EXPECT_NE(past[0].find("x 198.4-201.6"), std::string::npos) << past[0];
    const auto cut = PageGuardFindings(doc(200 - 6 * column), "doc");
    ASSERT_EQ(cut.size(), 2u);
    EXPECT_NE(cut[0].find("\"218425\""), std::string::npos) << cut[0];
    EXPECT_NE(cut[1].find("\"N)\""), std::string::npos) << cut[1];
    EXPECT_TRUE(PageGuardFindings(doc(200 - 6 * column - 40 * 25.4f / 72), "doc").empty());
}

// The run installs the program's wiring and services of its own; once it
// ends, the process is as it found it, for the tests that run after it in
// the same process.
TEST_F(PageGuardTest, RunLeavesTheProcessAsItFoundIt) {
    const auto hookStates = [] {
        std::vector<std::string> v;
        for (const HookBase* h : AllHooks())
            v.push_back(std::string(h->Name()) + (h->Installed() ? " filled" : " empty"));
        std::sort(v.begin(), v.end());
        return v;
    };
    ScriptedPlatform mine;
    StressZuHook = [](int16_t&, intptr_t, const std::string&, int16_t) -> int16_t { return 77; };
    CurrentAppType = 3;
    const auto before = hookStates();
    const std::string folder = ProgramFolder();
    {
        EveryPrintTypeRun run(Source(), work.path());
        ASSERT_TRUE(run.loaded);
        EXPECT_NE(hookStates(), before) << "the run installs the program's hooks";
        EXPECT_NE(&Platform::Messages(), mine.messages.get());
    }
    EXPECT_EQ(hookStates(), before);
    int16_t start = 1;
    ASSERT_TRUE(StressZuHook);
    EXPECT_EQ(StressZuHook(start, 0, "", 0), 77);
    EXPECT_EQ(&Platform::Messages(), mine.messages.get());
    EXPECT_EQ(CurrentAppType, 3);
    EXPECT_EQ(ProgramFolder(), folder);
    StressZuHook = nullptr;
    CurrentAppType = 0;
}

}  // namespace
}  // namespace zel::test
