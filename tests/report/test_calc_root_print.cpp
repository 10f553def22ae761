// The route statements: sections of the route text file, their
// placeholders, the topics of the menu and the authored files themselves.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/progfolder.h"
#include "platform/encoding.h"
#include "platform/platform.h"
#include "print/vq_print.h"
#include "report/calc_root_print.h"
#include "report/open_print_job.h"
#include "test_support.h"

namespace zel {
namespace {

using test::ReadFileBytes;
using test::ScriptedPlatform;
using test::TempDir;
using test::WriteFileBytes;

const std::string kMissingKey = " のﾃﾞｰﾀが見付かりません。";

// Each test writes its route file under a temporary program folder, calls the route functions, and
// then reads what they told through the scripted message boxes and what they printed through the
// delivered documents.
class RouteTest : public ::testing::Test {
protected:
    void SetUp() override {
        out->printers = {{"TestPrinter", PaperInfo{210, 297, 4, 4, 4, 4}}};
        PlatformServices s;
        s.printOutput = out;
        s.fontMetrics = std::make_shared<FixedPitchMetrics>();
        Platform::Install(s);
        ReportPrintEngineSet(std::make_unique<VqPrint>());
        std::filesystem::create_directories(dir.File("prog/database"));
        // Makes the temporary directory's prog the place whose database folder the topics read
        // k-20.dat and checklist.txt from; a test that writes no route file therefore meets a
        // missing one.
        SetProgramFolder(dir.File("prog"));
    }
    void TearDown() override {
        ReportPrintEngineSet(nullptr);
        SetProgramFolder(folder);
    }
    // A file of the test's own, written as the installation's are.
    std::string Write(const std::string& name, const std::string& utf8) {
        const std::string path = dir.File(name);
        WriteFileBytes(path, Utf8ToCp932(utf8).text);
        return path;
    }
    void RouteFile(const std::string& utf8) { Write("prog/database/k-20.dat", utf8); }
    std::vector<std::string> Boxes() const {
        std::vector<std::string> t;
        for (const auto& a : platform.messages->asked()) t.push_back(a.text);
        return t;
    }
    bool AnyMissingKey() const {
        for (const auto& b : Boxes())
            if (b.find(kMissingKey) != std::string::npos || b.find("(TextFileRead)") != std::string::npos)
                return true;
        return false;
    }
    // The lines printed in delivered document n, in order.
    std::vector<std::string> Printed(size_t n = 0) const {
        std::vector<std::string> lines;
        // The page's own lines: the footer and its blank lines left out.
        for (const auto& page : out->delivered.at(n).doc.pages)
            for (const auto& t : PageTexts(page)) {
                // The footer ends the wanted part of its own page only: the break leaves this
                // page's texts and the loop goes on with the next page.
                if (t.rfind("Page -- ", 0) == 0) break;
                if (t.find_first_not_of(' ') != std::string::npos) lines.push_back(t);
            }
        return lines;
    }

    ScriptedPlatform platform;
    std::shared_ptr<ScriptedPrintOutput> out = std::make_shared<ScriptedPrintOutput>();
    TempDir dir;
    // Read while the fixture is constructed, before SetUp points the program at the temporary
    // folder, so that TearDown can put the earlier value back.
    const std::string folder = ProgramFolder();
};

TEST_F(RouteTest, SectionsRunToTheNextKeyOrToTheFileEndLessOneCharacter) {
    // 見出し stands before the first key and belongs to no section. [ONE] gives its two lines without
    // the line end that comes before [Two].
    const std::string path = Write("r.dat",
                                   "見出し\r\n[ONE]\r\n一行目\r\n二行目\r\n[Two]\r\n最後\r\n");
    EXPECT_EQ(RouteSectionRead("[ONE]", path), "一行目\r\n二行目");
    // Keys are found whatever their case in the file.
    EXPECT_EQ(RouteSectionRead("[TWO]", path), "最後");
    EXPECT_EQ(RouteSectionRead("[one]", path), "一行目\r\n二行目");
    // The last section of a file without a final line end loses its last
    // character all the same.
    const std::string bare = Write("b.dat", "[A]\r\n甲乙丙");
    // What is lost is a whole character, not a byte: 丙 takes two bytes in CP932, and 甲乙 still
    // comes out readable.
    EXPECT_EQ(RouteSectionRead("[A]", bare), "甲乙");
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(RouteTest, MissingKeysAndFilesAreToldAndGiveNothing) {
    const std::string path = Write("r.dat", "[ONE]\r\n本文\r\n");
    EXPECT_EQ(RouteSectionRead("[NONE]", path), "");
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0], "[NONE]" + kMissingKey + "\r\n" + path + " をお調べください。");

    const std::string gone = dir.File("gone.dat");
    EXPECT_EQ(RouteSectionRead("[ONE]", gone), "");
    // The boxes add up over the test: one from the missing key above, then two from the missing
    // file, which is told first as a file and then as a key not found.
    ASSERT_EQ(Boxes().size(), 3u);
    EXPECT_EQ(Boxes()[1].rfind("ﾌｧｲﾙが見つかりません。(TextFileRead)", 0), 0u) << Boxes()[1];
    EXPECT_EQ(Boxes()[2], "[ONE]" + kMissingKey + "\r\n" + gone + " をお調べください。");
}

TEST_F(RouteTest, PlaceholdersAreReplacedEveryTimeInTheirOrder) {
    RouteFile(
        "[K-20]\r\n区分\r\n[K20-0]\r\n<SIYOU>と<WOOD>、再び<SIYOU>、<REI6-4>\r\n"
        "[SIYOU]\r\n仕様\r\n[WOOD]\r\n木造<MIX>\r\n[REI6-4]\r\n特例\r\n[MIX]\r\n混構造\r\n");
    // <WOOD> brings a placeholder that this topic does not replace.
    EXPECT_EQ(CalcRootText(1), "仕様と木造<MIX>、再び仕様、特例");
    EXPECT_TRUE(Boxes().empty());
    // CalcRootText gives nothing for topics 5 and 6 even though [K-20] is in the file; the next
    // test shows topic 6 printing that section through CalcRootPrint.
    EXPECT_EQ(CalcRootText(5), "");
    EXPECT_EQ(CalcRootText(6), "");
}

TEST_F(RouteTest, TopicsPrintTheirTextsAsAJobOfTheirOwn) {
    RouteFile("[K-20]\r\n区分の表\r\n[ROOT]\r\nルートの説明\r\n[K20-4]\r\n4号\r\n<SIYOU>\r\n"
              "[SIYOU]\r\n仕様規定\r\n[R81-3]\r\n未使用\r\n");
    WriteFileBytes(dir.File("prog/database/checklist.txt"),
                   Utf8ToCp932("チェックリスト\r\n□ 項目\r\n").text);
    // start goes in as a variable and is set back to -1 before each further job, so that no job
    // depends on what the one before left in it.
    int16_t start = -1;
    CalcRootPrint(0, 6, start);
    ASSERT_EQ(out->delivered.size(), 1u);
    EXPECT_EQ(Printed(0), (std::vector<std::string>{"法20条の建築物の区分による計算ルート", "区分の表"}));
    start = -1;
    CalcRootPrint(0, 0, start);
    EXPECT_EQ(Printed(1), (std::vector<std::string>{"ルートの説明"}));
    start = -1;
    CalcRootPrint(0, 4, start);
    // Topic 4 opens with the heading and the [K-20] table, then prints [K20-4] with its SIYOU
    // placeholder filled. Printed counts jobs, not topics: topics 6, 0, 4 and 7 are documents 0 to
    // 3.
    EXPECT_EQ(Printed(2), (std::vector<std::string>{"法20条の建築物の区分による計算ルート",
                                                    "区分の表", "4号", "仕様規定"}));
    start = -1;
    CalcRootPrint(0, 7, start);
    EXPECT_EQ(Printed(3), (std::vector<std::string>{"チェックリスト", "□ 項目"}));
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(RouteTest, AMissingRouteFileStillEndsItsJob) {
    int16_t start = -1;
    // No route file was written, so the section cannot be read; the job must still be closed and
    // delivered, not left open.
    CalcRootPrint(0, 1, start);
    EXPECT_TRUE(AnyMissingKey());
    EXPECT_EQ(out->delivered.size(), 1u);
}

// The installation's own files: CP932 with CR LF, every topic complete.
TEST_F(RouteTest, AuthoredFilesHoldEveryTopic) {
    const std::string database = std::string(ZEL_TEST_DATA) + "/../../database";
    for (const char* name : {"k-20.dat", "checklist.txt"}) {
        const std::string bytes = ReadFileBytes(database + "/" + name);
        ASSERT_FALSE(bytes.empty()) << name;
        EXPECT_TRUE(Cp932ToUtf8(bytes).ok) << name;
        // A byte search is enough: in CP932 the second byte of a character is never LF or CR. The
        // i > 0 keeps the look back from running before the first byte.
        for (size_t i = 0; i < bytes.size(); ++i)
            if (bytes[i] == '\n') {
                ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << name << " at " << i;
            }
        EXPECT_TRUE(bytes.ends_with("\r\n")) << name;
        std::filesystem::copy_file(database + "/" + name, dir.File(std::string("prog/database/") + name),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    size_t docs = 0;
    // Topic 5 is left out, as CalcRootText gives it no text. Topic 6 has none there either, yet it
    // prints the [K-20] table.
    for (int16_t topic : {0, 1, 2, 3, 4, 6, 7}) {
        int16_t start = -1;
        CalcRootPrint(0, topic, start);
        ASSERT_EQ(out->delivered.size(), ++docs) << topic;
        const auto lines = Printed(docs - 1);
        EXPECT_GT(lines.size(), 3u) << topic;
        for (const auto& l : lines) {
            // A '<' left in a line is a placeholder that was not replaced, and a CR left in it is
            // a line end only half taken off.
            EXPECT_EQ(l.find('<'), std::string::npos) << topic << ": " << l;
            EXPECT_EQ(l.find('\r'), std::string::npos) << topic << ": " << l;
        }
    }
    EXPECT_FALSE(AnyMissingKey()) << (Boxes().empty() ? "" : Boxes()[0]);
    EXPECT_EQ(Printed(0).at(0).find("木造建築物の計算ルート"), 0u);
}

}  // namespace
}  // namespace zel
