// Hostile list files of the four kinds (bearing walls, quasi-walls, joints,
// diaphragms) through the editors' "開く" and the readers: refused with the
// file and the reason and nothing changed, or read with every entry in its
// place; the memo line whole; the backup never costs the user's file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "common/fileio.h"
#include "horizontal/horizon_editor.h"
#include "horizontal/vqhorizon.h"
#include "spec_fixture.h"
#include "specs/spec_editor.h"
#include "specs/spec_files.h"
#include "specs/vqshd.h"
#include "walls/vqejiku.h"

namespace zel::test {
namespace {

namespace fs = std::filesystem;

// One list kind: its extension, its editor, and its reader as the project
// uses it (the count read, 0 when refused) with the name of entry i.
struct Kind {
    const char* ext;
    std::function<std::unique_ptr<SpecListEditor>()> editor;
    const char* refusal;
    // Reads the file into a list that holds one entry "前" first.
    std::function<int(const std::string& path, std::vector<std::string>& names)> read;
    const char* overflowField;  // the field of the entry of overflow.<ext>
    const char* entry;          // the name of the good entry of the fixtures
};

template <class Count, class Name>
int ReadInto(int16_t result, Count count, Name name, std::vector<std::string>& names) {
    names.clear();
    for (int16_t i = 1; i <= count(); ++i) names.push_back(name(i));
    return result == 0 ? 0 : count();
}

const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds = {
        {"vqe", [] { return std::make_unique<SpecListEditor>(BraceEditorKind(), nullptr); },
         "耐力壁仕様設定ファイルではありません。",
         [](const std::string& p, std::vector<std::string>& names) {
             VQEJiku j;
             j.BraceListSet(0, "前,1,0,0,0,");
             const int16_t r = j.BraceListRead(p);
             return ReadInto(
                 r, [&] { return j.BraceCount(); }, [&](int16_t i) { return j.BraceName(i); },
                 names);
         },
         "壁倍率", "A"},
        {"hin", [] { return std::make_unique<SpecListEditor>(HinBraceEditorKind(), nullptr); },
         "準耐力壁仕様設定ファイルではありません。",
         [](const std::string& p, std::vector<std::string>& names) {
             VQEJiku j;
             j.HinBraceList(0, "前,1,0,s,0,0,0");
             const int16_t r = j.HinBraceListRead(p);
             return ReadInto(
                 r, [&] { return j.HinBraceCount(); },
                 [&](int16_t i) { return j.HinBraceName(i); }, names);
         },
         "区分", "合板"},
        {"vqj", [] { return std::make_unique<SpecListEditor>(SigutiEditorKind(), nullptr); },
         "仕口仕様設定ファイルではありません。",
         [](const std::string& p, std::vector<std::string>& names) {
             VQEJiku j;
             j.SigutiListSet(0, "前,1,2,(は),s");
             const int16_t r = j.SigutiListRead(p);
             return ReadInto(
                 r, [&] { return j.SigutiCount(); }, [&](int16_t i) { return j.SigutiName(i); },
                 names);
         },
         "許容引張耐力", "L字"},
        {"hor", [] { return std::make_unique<HorizonListEditor>(nullptr); },
         "水平構面仕様設定ファイルではありません。",
         [](const std::string& p, std::vector<std::string>& names) {
             VQHorizon h;
             h.SiyouListSet(0, "前,1,1,s");
             std::string path = p;
             const bool r = h.SiyouListRead(path);
             return ReadInto(
                 r ? -1 : 0, [&] { return h.Count(); }, [&](int16_t i) { return h.Name(i); },
                 names);
         },
         "⊿Qa", "床1"},
    };
    return kinds;
}

class ListHostileTest : public SpecTest {
protected:
    // A copy of a fixture of tests/data/specs/hostile, which the failure
    // paths may replace.
    std::string Fixture(const std::string& name) {
        const std::string path = dir.File(name);
        fs::copy_file(DataPath("specs/hostile/" + name), path, fs::copy_options::overwrite_existing);
        return path;
    }
    void Clear() {
        platform.messages->Clear();
        answers->shown.clear();
    }
};

// "開く" on a file that cannot be a list used to end the program (an
// exception out of the first-lines reader) or wait for ever (a pipe).
TEST_F(ListHostileTest, OpenRefusesBrokenFilesOfEveryKindAndChangesNothing) {
    for (const Kind& k : Kinds()) {
        const std::string ext = k.ext;
        const std::string pipe = dir.File("pipe." + ext);
        ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
        const std::string folder = dir.File("folder." + ext);
        fs::create_directory(folder);
        struct Case {
            std::string path;
            const char* reason;  // null: the refusal alone
        } cases[] = {
            {Fixture("empty." + ext), "ファイルが空です。"},
            {Fixture("one_line." + ext), "2 行目（メモの行）がありません。"},
            {Fixture("bad_cp932." + ext), " の 2 行目に CP932 でない文字があります。"},
            {pipe, "は通常のファイルではありません"},
            {folder, "はフォルダーです。"},
            {Fixture(ext == "vqe" ? "memo_data.hin" : "memo_data.vqe"), nullptr},
        };
        for (const Case& c : cases) {
            Clear();
            auto editor = k.editor();
            editor->m_EndType = 3;
            std::string memo = "前のメモ";
            EXPECT_FALSE(editor->SiyouFileCheck(c.path, memo)) << c.path;
            EXPECT_EQ(memo, "前のメモ") << c.path;
            EXPECT_EQ(editor->m_EndType, 3) << c.path;
            ASSERT_EQ(platform.messages->asked().size(), 1u) << c.path;
            const std::string box = platform.messages->asked()[0].text;
            EXPECT_EQ(box.rfind(c.path + "\r\n" + k.refusal, 0), 0u) << box;
            if (c.reason) {
                EXPECT_NE(box.find(c.reason), std::string::npos) << box;
            }
        }
        fs::remove(pipe);
    }
}

// The memo line has no key: a memo holding "=" lost everything before it,
// and a memo "[Data]" turned the comment lines into entries.
TEST_F(ListHostileTest, MemoIsTheWholeSecondLineAndNeverTheDataMarker) {
    for (const Kind& k : Kinds()) {
        const std::string ext = k.ext;
        auto editor = k.editor();
        std::string memo;
        ASSERT_TRUE(editor->SiyouFileCheck(Fixture("memo_equals." + ext), memo)) << ext;
        EXPECT_EQ(memo, "幅=105 (A=B)") << ext;
        ASSERT_TRUE(editor->SiyouFileCheck(Fixture("memo_data." + ext), memo)) << ext;
        EXPECT_EQ(memo, "[Data]") << ext;

        std::vector<std::string> names;
        EXPECT_EQ(k.read(Fixture("memo_data." + ext), names), 1) << ext;
        EXPECT_EQ(names, std::vector<std::string>{k.entry}) << ext;
        // A marker with blanks after it is the marker.
        EXPECT_EQ(k.read(Fixture("data_blank." + ext), names), 1) << ext;
        EXPECT_EQ(names, std::vector<std::string>{k.entry}) << ext;
    }
    EXPECT_EQ(Boxes(), "");
    EXPECT_EQ(Shown(), "");
}

// A number beyond its field read as 0 without a word: a wall got
// multiplier 0. The entry keeps its place, empty, and the user is told
// which file, line and field.
TEST_F(ListHostileTest, NumbersBeyondTheirFieldAreRefusedByEntry) {
    for (const Kind& k : Kinds()) {
        const std::string ext = k.ext;
        Clear();
        const std::string path = Fixture("overflow." + ext);
        std::vector<std::string> names;
        EXPECT_EQ(k.read(path, names), 2) << ext;
        EXPECT_EQ(names, (std::vector<std::string>{"", k.entry})) << ext;
        EXPECT_NE(Shown().find(path + " の 5 行目（仕様No.1）は" + k.overflowField +
                               "の値が範囲を超えているため、この仕様を読み込みませんでした。"),
                  std::string::npos)
            << Shown();
    }
    // Each kind's field of the bearing-wall list, both layouts.
    struct Case {
        const char* line;
        const char* field;
    } cases[] = {{"A,2,32768,1,0,s", "筋かい等"},  {"A,2,3,-32769,0,s", "方向"},
                 {"A,2,3,1,1e9,s", "ﾎﾞｰﾄﾞ類"},     {"A,-4e38,3,1,0,s", "壁倍率"},
                 {"A,2,99999,3,s", "方向"},        {"A,2,1,1e10,s", "筋かい等"}};
    for (const Case& c : cases) {
        answers->shown.clear();
        VQEJiku j;
        ASSERT_EQ(j.BraceListRead(Write("a.vqe", std::string("EWALLLIST\n[Data]\n") + c.line +
                                                     "\nB,2,0,0,0,s\nEOF\n")),
                  -1);
        EXPECT_EQ(j.BraceName(1), "") << c.line;
        EXPECT_FLOAT_EQ(j.BraceValue(2), 2.0f);
        EXPECT_NE(Shown().find(std::string("は") + c.field + "の値が範囲を超えている"),
                  std::string::npos)
            << c.line << Shown();
    }
    // The joint list: the N field is named for its value, and said once.
    for (const auto& [line, said] :
         {std::pair{"A,1e39,3,(は),s", "はNの値が範囲を超えている"},
          std::pair{"A,1,1e39,(は),s", "は許容引張耐力の値が範囲を超えている"}}) {
        answers->shown.clear();
        VQEJiku j;
        ASSERT_EQ(j.SigutiListRead(
                      Write("a.vqj", std::string("SIGUTI = SIGUTI\nメモ\n略称,Nの値\n[Data]\n") +
                                         line + "\nB,1,2,(は),s\nEOF\n")),
                  -1)
            << line << Boxes();
        EXPECT_EQ(j.SigutiName(1), "") << line;
        EXPECT_EQ(j.SigutiName(2), "B") << line;
        EXPECT_NE(Shown().find(said), std::string::npos) << line << Shown();
        EXPECT_EQ(Shown().find("の値の値"), std::string::npos) << Shown();
    }
}

// The project keeps each entry on one line that its reader takes up to
// 1 MiB: a list reader that took a 2 MB entry let the project save a file
// it then refused to open.
TEST_F(ListHostileTest, AnEntryTooLongForTheProjectIsRefusedByEveryReader) {
    const std::string tags[] = {"EWALLLIST2", "HINBRACE = HINBRACE", "SIGUTI = SIGUTI",
                                "HORIZON = HORIZON"};
    for (size_t n = 0; n < Kinds().size(); ++n) {
        const Kind& k = Kinds()[n];
        Clear();
        const std::string path =
            Write(std::string("long.") + k.ext, tags[n] + "\nメモ\n[Data]\nA,1,1," +
                                                    std::string(2u << 20, 'x') + "\nEOF\n");
        std::vector<std::string> names;
        EXPECT_EQ(k.read(path, names), 0) << k.ext;
        EXPECT_NE(Boxes().find(path + " の 4 行目が長すぎます"), std::string::npos) << Boxes();
        EXPECT_EQ(Shown(), "") << "no backup over a file that was refused";
    }
}

// The backup of the failure path went over the user's file (and over a pipe
// or folder of that name) and kept nothing of it.
TEST_F(ListHostileTest, TheBackupKeepsTheUsersFileAside) {
    Ship({"jikugumi.org", "siguti.org"});
    const std::string path = Write("mine.vqe", "EWALLLIST2\n自分のメモ\n[Data]\nEOF\n");
    const std::string mine = ReadFileBytes(path);
    WriteFileBytes(path + ".bak", "older copy");
    VQEJiku j;
    EXPECT_EQ(j.BraceListRead(path), 0);
    EXPECT_EQ(ReadFileBytes(path), ReadFileBytes(Shipped("jikugumi.org")));
    EXPECT_EQ(ReadFileBytes(path + ".bak"), "older copy") << "an older copy stays";
    EXPECT_EQ(ReadFileBytes(path + ".bak2"), mine);
    EXPECT_NE(Shown().find("元のファイルは " + path + ".bak2 として残してあります。"),
              std::string::npos)
        << Shown();

    // Only a regular file is replaced.
    const std::string pipe = dir.File("pipe.vqj");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    const std::string folder = dir.File("folder.vqj");
    fs::create_directory(folder);
    for (const std::string& p : {pipe, folder}) {
        answers->shown.clear();
        EXPECT_EQ(j.SigutiListRead(p), 0);
        EXPECT_FALSE(fs::is_regular_file(p)) << p;
        EXPECT_NE(Shown().find(p), std::string::npos) << Shown();
        EXPECT_NE(Shown().find("バックアップでは置き換えていません。"), std::string::npos);
    }
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_TRUE(fs::is_empty(folder));
}

// "EOF" ended the comment wherever it stood, and a "`" typed in the comment
// came back as a line break.
TEST_F(ListHostileTest, PlacementCommentKeepsItsText) {
    std::string comment, error;
    ASSERT_EQ(KanamonoCommentRead(Fixture("comment_eof_word.vqs"), comment, &error), -1) << error;
    EXPECT_EQ(comment, "GEOFOAM 断熱材\r\n二行目");

    const std::string typed = "柱脚`A` 金物\r\n2行目";
    const std::string path = dir.File("typed.vqs");
    ASSERT_TRUE(WriteFileAtomic(path, Utf8ToCp932(KanamonoCommentFileText(typed) + "\r\n").text));
    ASSERT_EQ(KanamonoCommentRead(path, comment, &error), -1);
    EXPECT_EQ(comment, "柱脚｀A｀ 金物\r\n2行目");

    // A folder or pipe is said, not "not found".
    EXPECT_EQ(KanamonoCommentRead(dir.path(), comment, &error), 0);
    EXPECT_NE(error.find("はフォルダーです。"), std::string::npos) << error;
    // A comment the project file could not hold on its line.
    const std::string huge =
        Write("huge.vqs", "金物配置基準\n" + std::string(600u << 10, 'x') + "\n" +
                              std::string(600u << 10, 'y') + "\n");
    EXPECT_EQ(KanamonoCommentRead(huge, comment, &error), 0);
    EXPECT_NE(error.find("金物配置基準が長すぎます"), std::string::npos) << error;
}

}  // namespace
}  // namespace zel::test
