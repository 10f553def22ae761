// The main window's Jw_cad read: a file that cannot be read is refused with
// the command's text, the file and the reason, and the project stays as it
// was; a readable one replaces the project's members.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <tuple>
#include <vector>

#include "cad/drawing_import.h"
#include "cadin_fixture.h"
#include "model/model_store.h"
#include "platform/encoding.h"

namespace zel::test {
namespace {

namespace fs = std::filesystem;

// kind, level, slot, x1, y1, x2, y2 of every member.
std::vector<std::tuple<int, int, int32_t, float, float, float, float>> ProjectMembers() {
    std::vector<std::tuple<int, int, int32_t, float, float, float, float>> rows;
    for (int k = 1; k <= 29; ++k) {
        const MemberArray& a = gMembers.plain[static_cast<size_t>(k)];
        if (!a.Created()) continue;
        for (int lv = a.LevelLo(); lv <= a.LevelHi(); ++lv)
            for (int32_t i = 1; i <= a.Capacity(); ++i) {
                const MemberRec& r = a.At(lv, i);
                if (r.x1 != 0.0f) rows.emplace_back(k, lv, i, r.x1, r.y1, r.x2, r.y2);
            }
    }
    return rows;
}

class JwReadCommandTest : public CadInTest {
protected:
    void SetUp() override {
        CadInTest::SetUp();
        Open("project/members.vqh");
        platform.messages->Clear();
        jw = dir.File("jw");
        fs::create_directories(jw);
        for (const char* name : {"jw_win.exe", "vq_jw.bat", "jw_vq.bat"})
            WriteFileBytes(jw + "/" + name, "x");
        platform.settings->Save("JW", "InitDir", jw);
    }
    // The command over a project with members: yes to dropping them.
    void Read() {
        platform.messages->QueueAnswer(kResYes);
        w->mnuJWRead_Click();
    }
    const std::vector<ScriptedMessages::Asked>& Asked() const { return platform.messages->asked(); }
    std::string File() const { return jw + "/jwtovq.vqj"; }
    std::string jw;
};

TEST_F(JwReadCommandTest, AFileThatCannotBeReadIsToldWithItsReasonAndChangesNothing) {
    const auto before = ProjectMembers();
    ASSERT_FALSE(before.empty());
    const std::string dataFile = w->DataFile();
    const std::string members = "lg1\r\nly0\r\nci 910 910 105\r\n";
    // One beam more on level 2 than a project holds.
    std::string tooMany = "hq\r\nlg2\r\nly1\r\n";
    for (int32_t i = 0; i <= DrawingImport::kMaxMembers; ++i) {
        const std::string y = std::to_string(1000 + i % 5000);
        tooMany += std::to_string(1000 + i / 5000 * 2000) + " " + y + " " +
                   std::to_string(2000 + i / 5000 * 2000) + " " + y + "\r\n";
    }
    struct Case {
        const char* what;
        std::string bytes;  // "<folder>" and "<pipe>" put one in the file's place
        std::string why;
    };
    const Case cases[] = {
        {"empty", "", "ファイルが空です。"},
        {"UTF-8 with its mark", "\xEF\xBB\xBFhq\r\n" + members,
         "UTF-8 のファイルです（JW から渡されるファイルは CP932 のテキストです）。"},
        {"UTF-16", std::string("\xFF\xFEh\0q\0", 6),
         "UTF-16 のファイルです（JW から渡されるファイルは CP932 のテキストです）。"},
        {"a NUL byte", "hq\r\n" + members + std::string("ci 1\0 2 3", 9),
         "5 行目に NUL 文字があります（テキストのファイルではありません）。"},
        {"a line over 4096 bytes", "hq\r\n" + members + std::string(4097, '1'),
         "5 行目が長すぎます（4096 バイトまで）。"},
        {"hp with too few fields", "hq\r\n" + members + "hp 0 0 0",
         "5 行目の項目が足りません（hp は 5 項目必要です）。"},
        {"a coordinate out of range", "hq\r\n" + members + "ci 3e38 0 105",
         "5 行目の数値 \"3e38\" が範囲外です（±2000000 mm まで）。"},
        {"no readable member", "hq\r\nlg0\r\nly0\r\nci 910 910 105\r\n",
         "部材がありません（レイヤグループ 1～4 の部材の線と円を読み込みます）。"},
        {"more beams on a level than a project holds", tooMany,
         "梁（ﾚﾍﾞﾙ 2）の部材が 32768 本目で上限の 32767 本を超えました。"
         "同じ種類の部材は 1 つのﾚﾍﾞﾙに 32767 本までです。"},
        {"a folder in its place", "<folder>", "ファイル \"" + File() + "\" はフォルダーです。"},
        {"a pipe in its place", "<pipe>",
         "ファイル \"" + File() + "\" は通常のファイルではありません（パイプや装置など）。"},
    };
    for (const Case& c : cases) {
        fs::remove_all(File());
        if (c.bytes == "<folder>")
            fs::create_directory(File());
        else if (c.bytes == "<pipe>")
            ASSERT_EQ(::mkfifo(File().c_str(), 0600), 0);
        else
            WriteFileBytes(File(), c.bytes);
        platform.messages->Clear();
        // An edit to undo before: a refused read keeps it.
        w->cmdUndo.kind = 1;
        Read();
        EXPECT_EQ(w->cmdUndo.kind, 1) << c.what;
        ASSERT_EQ(Asked().size(), 2u) << c.what;  // the question, then the refusal
        EXPECT_EQ(Asked()[1].text, "JWから渡されたファイルの読み込みに失敗しました。\r\n\r\n" +
                                       File() + "\r\n" + c.why)
            << c.what;
        EXPECT_EQ(ProjectMembers(), before) << c.what;
        EXPECT_EQ(w->DataFile(), dataFile) << c.what;
        EXPECT_TRUE(w->ui.Menu("mnuFile").enabled) << c.what;
    }
    // Nothing there at all: the command's own text.
    fs::remove_all(File());
    platform.messages->Clear();
    Read();
    EXPECT_EQ(Asked().back().text, "JWから渡されたファイルがありません。");
    EXPECT_EQ(ProjectMembers(), before);
}

// A column drawn in group 0 between levels 1 and 2 (where the dialog puts
// no level) stays out of level 1: the house reads its seven members.
TEST_F(JwReadCommandTest, TheHouseWithAGroupZeroColumnReadsItsSevenMembers) {
    fs::copy_file(DataPath("cad/jw/group_zero_circle.vqj"), File());
    w->cmdUndo.kind = 1;
    Read();
    EXPECT_EQ(w->cmdUndo.kind, 0);  // the edits were of the project replaced
    ASSERT_GE(Asked().size(), 2u);
    EXPECT_EQ(Asked()[1].text.rfind(File() + " を読み込みました。", 0), 0u) << Asked()[1].text;
    EXPECT_EQ(ProjectMembers().size(), 7u);
    EXPECT_EQ(MemberCount(kind::kColm, 1), 2);
    EXPECT_EQ(w->DataFile(), File());
}

}  // namespace
}  // namespace zel::test
