// Every page of the whole report of the shipped sample houses, in every print
// type the print dialog offers, read from the recorded document: no text
// outside the print area, no text over text, no drawing outside the area;
// and the contents and outline keep every "(n)" row under its chapter.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

#include "../print/pdf_tools.h"
#include "common/hook.h"
#include "print/chapter_job.h"
#include "page_guard_run.h"
#include "print/qt/print_painter.h"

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

    // One notation per unit across every page: kN/m^2, N/㎡, N/m㎡, N/cm^2,
    // cm^2 and ㎡, never their other forms.
    static void ExpectOneNotationPerUnit(const std::string& house,
                                         const EveryPrintTypeRun::Documents& docs) {
        std::vector<std::string> mixed;
        for (const auto& [type, doc] : docs)
            for (std::size_t p = 0; p < doc.pages.size(); ++p)
                for (const PrintItem& item : doc.pages[p].items) {
                    const auto* t = std::get_if<PrintTextItem>(&item);
                    if (!t) continue;
                    const std::string& s = t->text;
                    bool bad = false;
                    for (const char* other : {"kN/㎡", "c㎡", "mm^2", " m^2"})
                        bad = bad || s.find(other) != std::string::npos;
                    for (std::size_t at = s.find("N/m^2"); at != std::string::npos;
                         at = s.find("N/m^2", at + 1))
                        bad = bad || at == 0 || s[at - 1] != 'k';
                    if (bad)
                        mixed.push_back(house + " " + type + " p." + std::to_string(p + 1) +
                                        ": " + s);
                }
        std::string text;
        for (std::size_t i = 0; i < mixed.size() && i < 20; ++i) text += mixed[i] + "\n";
        EXPECT_TRUE(mixed.empty()) << mixed.size() << " texts:\n" << text;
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
    ExpectOneNotationPerUnit("sample_2", docs);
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
    ExpectOneNotationPerUnit("sample_3", docs);
    KeepPdfs("sample_3", docs);
}

// The two-storey sample saved as a wall-quantity (.zah) and as a
// housing-performance (.hai) project with ｱﾌﾟﾘ変更保存: every page of their
// prints, as for the integrated editions. The .hai project prints its own
// chapter "品確法耐力壁の配置と有効壁長 Ld の算定" as the dialog opens (type
// 3), and the wall-quantity print when the option is clicked (it has no
// quasi-bearing walls).
TEST_F(PageGuardTest, ConvertedSampleEveryEdition) {
    for (const auto& [target, prints] :
         {std::pair{"converted.zah", 1u}, std::pair{"converted.hai", 2u}}) {
        SCOPED_TRACE(target);
        EveryPrintTypeRun run(Source(), work.path());
        ASSERT_TRUE(run.loaded);
        const auto docs =
            run.Print(run.Converted(SampleWithBeam("sample_2.vqh"), work.File(target)));
        ASSERT_EQ(docs.size(), prints);
        for (const auto& [type, doc] : docs) {
            EXPECT_GT(doc.pages.size(), 10u) << type;
            ExpectSubHeadingsNested(type, doc);
        }
        ExpectEveryPageGuarded(std::string("sample_2 ") + target, docs);
        ExpectOneNotationPerUnit(std::string("sample_2 ") + target, docs);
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
        ExpectOneNotationPerUnit(house, docs);
        KeepPdfs(house, docs);
    }
    EveryPrintTypeRun run(Source(), work.path());
    ASSERT_TRUE(run.loaded);
    const std::string file = work.File("small.vqh");
    WriteFileBytes(file, ReadFileBytes(std::string(ZEL_TEST_DATA) + "/report/small_house.vqh"));
    const auto docs = run.Print(run.Converted(file, work.File("small.hai")));
    ASSERT_EQ(docs.size(), 2u);
    ExpectEveryPageGuarded("small.hai", docs);
    ExpectOneNotationPerUnit("small.hai", docs);
    KeepPdfs("small.hai", docs);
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
