#include <gtest/gtest.h>

#include <stdexcept>

#include "common/answer_window.h"
#include "common/datatag.h"
#include "common/progfolder.h"
#include "test_support.h"

namespace zel {
namespace {

TEST(FileTypeGet, KeyAndMemoOfTheHeadLines) {
    struct Case {
        std::string bytes;  // CP932
        std::string key, memo;
    };
    const Case cases[] = {
        {"Database = Database\r\nMemo = a`b\r\n", "DATABASE", "a`b"},
        {"vqwood=VQWOOD\r\nmemo=  spaced  \r\n", "VQWOOD", "spaced"},
        {"NO EQUALS\r\n  line two  \r\n", "NO EQUALS", "  line two  "},  // unchanged without "="
        {"k = v\nm = x = y\n", "K", "x = y"},                            // LF ends lines too
        {"k = v\r\n\r\n", "K", ""},
    };
    test::TempDir d;
    for (const auto& c : cases) {
        test::WriteFileBytes(d.File("f.txt"), c.bytes);
        std::string memo = "old";
        EXPECT_EQ(FileTypeGet(d.File("f.txt"), memo), c.key) << c.bytes;
        EXPECT_EQ(memo, c.memo) << c.bytes;
    }
}

TEST(FileTypeGet, Cp932FixtureAndFailures) {
    std::string memo;
    EXPECT_EQ(FileTypeGet(test::DataPath("files/database.vdb"), memo), "DATABASE");
    EXPECT_EQ(memo, "サンプル`データベース");
    EXPECT_THROW(FileTypeGet(test::DataPath("files/none.vdb"), memo), std::runtime_error);
    EXPECT_THROW(FileTypeGet(test::DataPath("files/one_line.vdb"), memo), std::runtime_error);
    EXPECT_THROW(FileTypeGet(test::DataPath("files/empty.vqh"), memo), std::runtime_error);
}

TEST(InputNumCheck, RefusesWithTheMessage) {
    using L = std::optional<double>;
    struct Case {
        std::string text;
        L lower, upper, forbidden;
        int want;
        std::string message;  // empty: accepted silently
    };
    const std::string notNumber = "不適当な文字が含まれています。　数値で入力してください。";
    const Case cases[] = {
        {"abc", 0.0, 10.0, 0.0, -1, notNumber},
        {"", std::nullopt, std::nullopt, std::nullopt, -1, notNumber},
        {"1,000", std::nullopt, std::nullopt, std::nullopt, -1, notNumber},
        {"5", 0.0, 10.0, 0.0, 0, ""},
        {"0", 0.0, 10.0, 0.0, -1, "0 の入力は許されません。"},
        {"12", 0.0, 10.0, std::nullopt, -1,
         "入力値は 12 です。\r\n10 より小さい値としてください。"},
        {"0.1", 0.2, 5.0, std::nullopt, -1,
         "入力値は 0.1 です。\r\n0.2 より大きい値としてください。"},
        {"6", 0.0, 5.0, std::nullopt, -1, "入力値は 6 です。\r\n5 より小さい値としてください。"},
        {"10", 0.0, 10.0, std::nullopt, 0, ""},  // the bounds themselves are accepted
        {"0", 0.0, 10.0, std::nullopt, 0, ""},
        {"-99999", std::nullopt, 10.0, 0.0, 0, ""},  // no lower bound: any number
        {" 2.5 ", 0.0, std::nullopt, std::nullopt, 0, ""},
        {"0", 0.0, std::nullopt, 0.0, -1, "0 の入力は許されません。"},  // forbidden without upper
        {"1e999", 0.0, 10.0, std::nullopt, -1, notNumber},
    };
    for (const auto& c : cases) {
        test::ScriptedPlatform p;
        EXPECT_EQ(InputNumCheck(c.text, c.lower, c.upper, c.forbidden), c.want) << c.text;
        if (c.message.empty()) {
            EXPECT_TRUE(p.messages->asked().empty()) << c.text;
        } else {
            ASSERT_EQ(p.messages->asked().size(), 1u) << c.text;
            EXPECT_EQ(p.messages->asked()[0].text, c.message);
            EXPECT_EQ(p.messages->asked()[0].style, kOkOnly);
            EXPECT_EQ(p.messages->asked()[0].title, "");
        }
    }
}

TEST(CommaKeyCheck, DropsOnlyTheComma) {
    test::ScriptedPlatform p;
    int key = ',';
    EXPECT_EQ(CommaKeyCheck(key), 0);
    EXPECT_EQ(key, 0);
    ASSERT_EQ(p.messages->asked().size(), 1u);
    EXPECT_EQ(p.messages->asked()[0].text, "ｺﾝﾏはﾃﾞｰﾀ区切りに使用されていますので、禁止文字です。");
    for (int k : {int('.'), int('1'), int('a'), 8, 13}) {
        int other = k;
        EXPECT_EQ(CommaKeyCheck(other), k);
        EXPECT_EQ(other, k);
    }
    EXPECT_EQ(p.messages->asked().size(), 1u);
}

TEST(SmallOperations, BuiKindNameAndVarArrayMin) {
    const char* names[] = {"", "土台", "柱", "梁", "根太", "垂木", "母屋", ""};
    for (int i = 0; i <= 7; ++i) EXPECT_EQ(BuiKindName(i), names[i]) << i;
    EXPECT_EQ(BuiKindName(-1), "");
    EXPECT_DOUBLE_EQ(VarArrayMin({3, 1.5, 7}), 1.5);
    EXPECT_DOUBLE_EQ(VarArrayMin({}), 1e10);
    EXPECT_DOUBLE_EQ(VarArrayMin({2e10}), 1e10);
    EXPECT_DOUBLE_EQ(VarArrayMin({-4, 0}), -4);
}

TEST(LineWrapText, ShortLinesBlanksAndEmptyLines) {
    const std::string line100(100, 'x');
    EXPECT_EQ(LineWrapText(line100, 100), line100);
    // Trimming stops at the line break: the blank before it and the break
    // left after removing one at the end stay (callers cut them).
    EXPECT_EQ(LineWrapText("  a   =  b  \r\n\r\n\r\nc + d\r\n", 100), "a = b \r\nc + d\r\n");
    EXPECT_EQ(LineWrapText("a\r\n\r\n\r\n\r\nb", 100), "a\r\nb");
    EXPECT_EQ(LineWrapText("応力度　=　1.5", 100), "応力度　=　1.5");  // full-width blanks stay
}

TEST(LineWrapText, LongLinesBreakBeforeOperators) {
    // Width 10. "aaaa+bbbb=cccc-dd": the last operator "-" (15) is beyond the
    // width, so the search goes on from 12: "=" at 10. Rest "=cccc-dd" is
    // shorter than the width.
    EXPECT_EQ(FormulaLineBreak("aaaa+bbbb=cccc-dd", 10), "aaaa+bbbb\r\n=cccc-dd");
    // The rest "=ccccccccc-dd" is again too long; its "-" (11) is beyond the
    // width and the search from 8 finds only the leading "=": it stays whole.
    EXPECT_EQ(FormulaLineBreak("aaaa+bbbb=ccccccccc-dd", 10), "aaaa+bbbb\r\n=ccccccccc-dd");
    // A rest within the width is appended as it is.
    EXPECT_EQ(FormulaLineBreak("a+b=c-d", 10), "a+b=c\r\n-d");
    // No operator, or only one at the front: the line stays whole.
    EXPECT_EQ(FormulaLineBreak("abcdefghijklmno", 10), "abcdefghijklmno");
    EXPECT_EQ(FormulaLineBreak("=bcdefghijklmno", 10), "=bcdefghijklmno");
    // Through LineWrapText, with a short line after it.
    EXPECT_EQ(LineWrapText("aaaa+bbbb=cccc-dd\r\nx=1", 10), "aaaa+bbbb\r\n=cccc-dd\r\nx=1");
    // Widths count characters, not bytes.
    EXPECT_EQ(LineWrapText("応力+応力=応力-応", 10), "応力+応力=応力-応");
}

TEST(AnsShow, ShowsModalUnderTheCaption) {
    auto window = std::make_shared<RecordingAnswerWindow>();
    InstallAnswerWindow(window);
    EXPECT_EQ(AnsShow("柱入力", "★ 重複しています"), "★ 重複しています");
    ASSERT_EQ(window->shown.size(), 1u);
    EXPECT_EQ(window->shown[0].caption, "柱入力");
    EXPECT_EQ(window->shown[0].modal, 1);
    ResetAnswerWindow();
}

class RelativePaths : public ::testing::Test {
protected:
    void SetUp() override { SetProgramFolder("/opt/zelwood"); }
    void TearDown() override { SetProgramFolder(""); }
};

TEST_F(RelativePaths, RoundTripBelowTheProgramFolder) {
    const std::string inside = "/opt/zelwood/database/wall.lst";
    // The form stored files have, so that an open and a save keep it.
    EXPECT_EQ(FullPathToRel(inside), "..\\database\\wall.lst");
    EXPECT_EQ(RelPathToFull(FullPathToRel(inside)), inside);
    for (const std::string outside : {"/home/u/wall.lst", "/opt/zelwood2/wall.lst",
                                      "/opt/ZELWOOD/wall.lst", "/x/opt/zelwood/wall.lst"}) {
        EXPECT_EQ(FullPathToRel(outside), outside);
        EXPECT_EQ(RelPathToFull(FullPathToRel(outside)), outside);
    }
}

TEST_F(RelativePaths, OldFormsOfStoredFiles) {
    const std::pair<std::string, std::string> cases[] = {
        {"..\\database\\wall.lst", "/opt/zelwood/database/wall.lst"},
        {"..database\\wall.lst", "/opt/zelwood/database/wall.lst"},
        {"../database/wall.lst", "/opt/zelwood/database/wall.lst"},
        {"..", "/opt/zelwood/"},
        {"C:\\data\\wall.lst", "C:\\data\\wall.lst"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(RelPathToFull(c.first), c.second) << c.first;
}

}  // namespace
}  // namespace zel
