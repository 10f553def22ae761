// A house file holding lines the open does not read, as a user meets it:
// the program started with the file says which lines and why in its answer
// window; saved as, the file holds none of them and opens without a word.
#include <QMessageBox>
#include <QPushButton>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/forms/frmtemplete.h"
#include "app/template_logic.h"
#include "common/fileio.h"
#include "common/forms/frmans.h"
#include "editor/forms/frmcadin.h"
#include "end_to_end.h"
#include "platform/encoding.h"
#include "test_support.h"

namespace zel::e2e {
namespace {

namespace fs = std::filesystem;

class EndToEndOpenSays : public EndToEnd {};

TEST_F(EndToEndOpenSays, LinesTheOpenDoesNotReadAreNamed) {
    const std::string folder = HomeFile("読めない行");
    const std::string house = folder + "/house.vqh", saved = folder + "/saved.vqh";
    // sample_2 with, by line: a beam record in lower case, a number beyond
    // any field, a column of level "abc", and a second OFFSET line.
    const std::vector<std::pair<std::string, std::string>> edits = {
        {"VQGIRD =2,2G2,", "vqgird =2,2G2,5.46,1.82,5.46,7.28,4,150,450,2"},
        {"CALCDATAGIRDLOSS =", "CALCDATAGIRDLOSS =1e39,0.25,0.15"},
        {"COLM-F =1,3,", "COLM-F =abc,3,1.82,5.46,0,0,0,0,0,0,0,0"},
        {"OFFSET =", "OFFSET = 2.73,2.73"},
    };
    Phase(1, "opened: the lines named; saved as", [&] {
        std::vector<std::string> lines;
        SplitLines(
            Cp932ToUtf8(test::ReadFileBytes(std::string(ZEL_SOURCE_DIR) + "/sample/sample_2.vqh"))
                .text,
            lines);
        // A column check record on column 5 of storey 1 (3.64, 1.82), after
        // the skipped column 3: its column is column 4 once the open has
        // closed the numbers up.
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].rfind("VQGIRD =", 0) == 0) {
                lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i),
                             "VQCOLMNG =1,5,120,120,1,0,1,30,90,0,0,0,0,0,0,0,0,0,0,0,0,0,0,3.64,"
                             "1.82,0");
                break;
            }
        // The second OFFSET line goes after the first; the others replace
        // the line they start as.
        size_t edited = 0;
        for (const auto& [from, to] : edits)
            for (size_t i = 0; i < lines.size(); ++i)
                if (lines[i].rfind(from, 0) == 0) {
                    if (from == "OFFSET =")
                        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i) + 1, to);
                    else
                        lines[i] = to;
                    ++edited;
                    break;
                }
        ASSERT_EQ(edited, edits.size());
        // Each edited line's number in the file as written.
        std::vector<size_t> at;
        for (const auto& [from, to] : edits)
            for (size_t i = 0; i < lines.size(); ++i)
                if (lines[i] == to) {
                    at.push_back(i + 1);
                    break;
                }
        ASSERT_EQ(at.size(), edits.size());
        std::string text;
        for (const std::string& l : lines) text += l + "\r\n";
        fs::create_directories(folder);
        test::WriteFileBytes(house, Utf8ToCp932(text).text);

        const auto said = AnswerText("the lines the open did not read");
        Start("\"" + house + "\"");
        user().ScriptDone();
        EXPECT_NE(said->find("の次の行は読み込めませんでした。"), std::string::npos) << *said;
        const std::vector<std::string> why = {
            "vqgird : キーの大文字と小文字が VQGIRD と違うため読み込めません",
            "CALCDATAGIRDLOSS : 1 番目の値 1e39 は範囲外です",
            "COLM-F の階の値「abc」が数値でないため読み飛ばしました。",
            "OFFSET の行が二つ以上あるため読み飛ばしました。",
        };
        for (size_t i = 0; i < why.size(); ++i) {
            const size_t line = at[i];
            EXPECT_NE(said->find(std::to_string(line) + " 行目"), std::string::npos)
                << line << "\n" << *said;
            EXPECT_NE(said->find(why[i]), std::string::npos) << why[i] << "\n" << *said;
        }
        EXPECT_NE(said->find("COLM-F 1 階：部材番号 3 がないため、4～14 を 3～13 としました。"),
                  std::string::npos)
            << *said;
        user().ExpectFileDialog("保存ﾌｧｲﾙ名の設定", saved);
        EXPECT_TRUE(user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "名前を付けて保存(&A)..."}));
        user().ScriptDone();
        Quit();
    });
    Phase(2, "the save opened: nothing to say", [&] {
        const std::string text = Cp932ToUtf8(test::ReadFileBytes(saved)).text;
        EXPECT_EQ(text.find("vqgird"), std::string::npos);
        EXPECT_EQ(text.find("VQGIRD =2"), std::string::npos);
        EXPECT_NE(text.find("CALCDATAGIRDLOSS =0.1,0.25,0.15\r\n"), std::string::npos);
        EXPECT_NE(text.find("\r\nOFFSET = 1.82,1.82\r\n"), std::string::npos);
        // The columns after the skipped one one number down, as the file
        // held them; the check record still on its column.
        for (const char* column : {"COLM-F =1,2,1.82,3.64,", "COLM-F =1,3,1.82,7.28,",
                                   "COLM-F =1,4,3.64,1.82,", "COLM-F =1,13,9.1,7.28,",
                                   "COLM-F =2,3,1.82,7.28,"})
            EXPECT_NE(text.find(std::string("\r\n") + column), std::string::npos) << column;
        EXPECT_EQ(text.find("COLM-F =1,14,"), std::string::npos);
        const size_t record = text.find("\r\nVQCOLMNG =1,4,120,");
        ASSERT_NE(record, std::string::npos) << text;
        EXPECT_EQ(text.substr(text.find("\r\n", record + 2) - 12, 12), ",3.64,1.82,0");
        Start("\"" + saved + "\"");
        user().ScriptDone();
        EXPECT_EQ(frmAns::LoadedInstance(), nullptr);
        Quit();
    });
    Phase(3, "the file chosen in ﾃﾞｰﾀﾌｧｲﾙを開く: the same lines named", [&] {
        Start("\"" + saved + "\"");
        user().ScriptDone();
        std::shared_ptr<std::string> said = std::make_shared<std::string>();
        user().ExpectDialog<frmTemplete>("the file choice", [&](frmTemplete& t) {
            user().ExpectFileDialog("", house);
            said = AnswerText("the lines the open did not read");
            User::Click(t.cmdFileOpen[kTabRecent]);
            User::Click(t.cmdOK[kTabRecent]);
        });
        EXPECT_TRUE(user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "ﾃﾞｰﾀﾌｧｲﾙを開く(&L)"}));
        user().ScriptDone();
        for (const char* why : {"vqgird : キーの大文字と小文字が VQGIRD と違うため読み込めません",
                                "CALCDATAGIRDLOSS : 1 番目の値 1e39 は範囲外です",
                                "COLM-F の階の値「abc」が数値でないため読み飛ばしました。",
                                "OFFSET の行が二つ以上あるため読み飛ばしました。",
                                "COLM-F 1 階：部材番号 3 がないため、4～14 を 3～13 としました。"})
            EXPECT_NE(said->find(why), std::string::npos) << why << "\n" << *said;
        Quit();
    });
}

// A ridge line the open skips, as a user meets it: the answer window names
// the line, the ridges closed up, and the roof face whose ridge slot now
// names no ridge; saved as, the face lists its other ridges under their new
// numbers and the empty slot.
TEST_F(EndToEndOpenSays, ARoofFacesSkippedRidgeIsNamed) {
    const std::string folder = HomeFile("棟の行");
    const std::string house = folder + "/house.vqh", saved = folder + "/saved.vqh";
    Phase(1, "opened: the ridge line and the face named; saved as", [&] {
        std::vector<std::string> lines;
        SplitLines(
            Cp932ToUtf8(test::ReadFileBytes(std::string(ZEL_SOURCE_DIR) + "/sample/sample_2.vqh"))
                .text,
            lines);
        // Ridge 6 of level 3, the last of face 1 (ridges 1, 2, 7, 6).
        size_t at = 0;
        for (size_t i = 0; i < lines.size() && at == 0; ++i)
            if (lines[i].rfind("MUNE-F =3,6,", 0) == 0) {
                lines[i] = "MUNE-F =abc,6,1.82,1.82,1.82,4.55,-0.15,0.942,0.15,0,0,0";
                at = i + 1;
            }
        ASSERT_NE(at, 0u);
        std::string text;
        for (const std::string& l : lines) text += l + "\r\n";
        fs::create_directories(folder);
        test::WriteFileBytes(house, Utf8ToCp932(text).text);

        const auto said = AnswerText("the ridge line the open did not read");
        Start("\"" + house + "\"");
        user().ScriptDone();
        for (const std::string& why :
             {std::to_string(at) + " 行目", std::string("MUNE-F の階の値「abc」が数値でないため"),
              std::string("MUNE-F 3 階：部材番号 6 がないため、7～7 を 6～6 としました。"),
              std::string("読み込めなかった部材のデータのため、次は読み込みませんでした。"),
              std::string("屋根面ﾃﾞｰﾀ 3 階 No.1 の棟 No.6")})
            EXPECT_NE(said->find(why), std::string::npos) << why << "\n" << *said;
        user().ExpectFileDialog("保存ﾌｧｲﾙ名の設定", saved);
        EXPECT_TRUE(user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "名前を付けて保存(&A)..."}));
        user().ScriptDone();
        Quit();
    });
    Phase(2, "the save: face 1 without the skipped ridge; opened without a word", [&] {
        const std::string text = Cp932ToUtf8(test::ReadFileBytes(saved)).text;
        // Ridges 1 and 2 as they were, ridge 7 now 6, the slot of ridge 6 empty.
        EXPECT_NE(text.find("\r\nYANEMEM-F =3,1,0,0,3,4,0,0,0,0,0,1,0,0,2,0,0,6,0,0,0,"),
                  std::string::npos)
            << text;
        EXPECT_EQ(text.find("MUNE-F =3,7,"), std::string::npos);
        Start("\"" + saved + "\"");
        user().ScriptDone();
        EXPECT_EQ(frmAns::LoadedInstance(), nullptr);
        Quit();
    });
}

}  // namespace
}  // namespace zel::e2e
