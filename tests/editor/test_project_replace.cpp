// Every command that puts another project in place of the open one, over a
// changed project, with a replacement that fails or is cancelled: the
// project stays as the user left it — file, name, change mark, edition,
// undo step, wind switches, what a save writes — and 保存 then writes the
// change. A recent entry whose file is gone is refused before anything is
// asked.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "cadin_fixture.h"
#include "common/fileio.h"
#include "document/reg_files.h"
#include "editor/settings_commands.h"
#include "horizontal/wind_force.h"
#include "model/model_store.h"
#include "project/vqgene.h"

namespace zel::test {
namespace {

namespace fs = std::filesystem;

std::string ReplaceSource(const std::string& path) {
    return std::string(ZEL_TEST_DATA) + "/../../" + path;
}

class ProjectReplaceTest : public CadInTest {
protected:
    void SetUp() override {
        CadInTest::SetUp();
        ASSERT_TRUE(MaterialDatabaseLoad(ReplaceSource("database/sample.vdb")));
        Load();
        house = dir.File("邸.vqh");
        fs::copy_file(ReplaceSource("sample/sample_2.vqh"), house);
        // Cut inside a line, after the header the file choice reads.
        const std::string whole = ReadFileBytes(house);
        cut = dir.File("切れた邸.vqh");
        WriteFileBytes(cut, whole.substr(0, whole.size() / 2));
        ASSERT_NE(cut.back(), '\n');
    }
    void TearDown() override {
        CadInTest::TearDown();
        WindForceReset();
    }

    // The house opened and changed as a user changes it: its name in the
    // general items, the windward/leeward split of the wind, a command
    // with its step to take back.
    void Changed() {
        CurrentAppType = kAppNone;
        ASSERT_EQ(w->AppFileOpen(house, house), 1);
        ASSERT_EQ(CurrentAppType, kAppQWood);
        ASSERT_TRUE(w->BackUpSave("テスト変更"));
        Document()->Gene()->Project("変更した邸");
        gWindForce.windWindHoukou = 1;
        gModel.DataChangedState = 2;
        w->MeCaptionSet();
        text = Document()->StoredText();
        ASSERT_NE(text.find("WINDCALCANS_WIND"), std::string::npos);
        caption = w->ui.Caption();
        bytes = ReadFileBytes(house);
        members = MemberCount(kind::kColm, 1);
        ASSERT_GT(members, 0);
        platform.messages->Clear();
    }

    // The project as Changed() left it.
    void Kept(const std::string& what) {
        SCOPED_TRACE(what);
        ASSERT_NE(Document(), nullptr);
        EXPECT_EQ(Document()->FileName(), house);
        EXPECT_EQ(Document()->Gene()->Project(), "変更した邸");
        EXPECT_EQ(Document()->StoredText(), text);
        EXPECT_EQ(gModel.DataChangedState, 2);
        EXPECT_EQ(CurrentAppType, kAppQWood);
        EXPECT_EQ(EasyMode, 0);
        EXPECT_EQ(w->EditingEnabled(), -1);
        EXPECT_EQ(gWindForce.windWindHoukou, 1);
        EXPECT_EQ(MemberCount(kind::kColm, 1), members);
        EXPECT_EQ(w->cmdUndo.kind, 1);
        EXPECT_EQ(w->ui.Panel("cmd"), "テスト変更(元に戻す)");
        ASSERT_NE(w->ui.Button(UiBar::kToolbar1, "undo"), nullptr);
        EXPECT_TRUE(w->ui.Button(UiBar::kToolbar1, "undo")->enabled);
        EXPECT_EQ(w->ui.Caption(), caption);
        EXPECT_TRUE(w->ui.Control("picDraw").enabled);
        EXPECT_TRUE(w->SaveTimer().Interval() > 0);
        EXPECT_EQ(ReadFileBytes(house), bytes);
    }

    bool Told(const std::string& part) const {
        for (const auto& a : platform.messages->asked())
            if (a.text.find(part) != std::string::npos) return true;
        return false;
    }
    bool SaveAsked() const { return Told("を保存しますか"); }

    // The item of the recent list that holds the file.
    std::string RecentItem(const std::string& file) {
        w->MruListSet();
        for (int i = 1; i <= 10; ++i)
            if (w->ui.Menu(MenuName("mnuFileMru", i)).tag == file) return MenuName("mnuFileMru", i);
        return "";
    }

    std::string house, cut, text, caption, bytes;
    int32_t members = 0;
};

// One row a command: what it is answered and given, the command, and
// whether the save question comes before it.
struct ReplaceCase {
    const char* name;
    std::function<void()> run;
    const char* told;  // a text shown on the way ("" none)
    bool saveAsked = true;
};

TEST_F(ProjectReplaceTest, AFailedOrCancelledReplacementKeepsTheProject) {
    const std::string settings = ProgramFolder() + "/database/sample3new.vqi";
    const auto geneCancelled = [](const GeneOpenRequest&) { return int16_t{0}; };
    const std::vector<ReplaceCase> cases = {
        {"ﾃﾞｰﾀﾌｧｲﾙを開く, a cut file",
         [&] {
             platform.messages->QueueAnswer(kResNo);
             w->dialogs.fileSelect = [&](int16_t) {
                 CurrentAppType = kAppNone;
                 w->AppFileOpen(cut, cut);
             };
             w->MenuClick("mnuFileOpen(2)");
         },
         "ファイルが途中で切れています。"},
        {"ﾃﾞｰﾀﾌｧｲﾙを開く, cancelled",
         [&] {
             platform.messages->QueueAnswer(kResNo);
             w->dialogs.fileSelect = [](int16_t) { CurrentAppType = kAppNone; };
             w->MenuClick("mnuFileOpen(2)");
         },
         ""},
        {"ﾃﾝﾌﾟﾚｰﾄを開く, 一般事項 cancelled",
         [&] {
             platform.messages->QueueAnswer(kResNo);
             w->dialogs.geneOpen = geneCancelled;
             w->dialogs.fileSelect = [&](int16_t) {
                 CurrentAppType = kAppVqwood;
                 w->NewStart(settings, 0);
             };
             w->MenuClick("mnuFileOpen(1)");
         },
         ""},
        {"ﾊﾞｯｸｱｯﾌﾟﾃﾞｰﾀﾌｧｲﾙを開く, a cut backup",
         [&] {
             const std::string backup = w->BackUpFileName();
             const std::string whole = ReadFileBytes(backup);
             WriteFileBytes(backup, whole.substr(0, whole.size() / 2));
             platform.messages->QueueAnswer(kResNo);
             platform.fileDialogs->QueueAnswer(backup);
             w->MenuClick("mnuFileOpen(4)");
         },
         "ファイルが途中で切れています。"},
        {"a recent entry, a cut file",
         [&] {
             MruListAdd(cut);
             const std::string item = RecentItem(cut);
             ASSERT_FALSE(item.empty());
             platform.messages->QueueAnswer(kResNo);
             w->MenuClick(item);
         },
         "ファイルが途中で切れています。"},
        {"a recent entry, its file deleted",
         [&] {
             const std::string gone = dir.File("消えた邸.vqh");
             fs::copy_file(house, gone);
             MruListAdd(gone);
             const std::string item = RecentItem(gone);
             ASSERT_FALSE(item.empty());
             fs::remove(gone);
             w->MenuClick(item);
             EXPECT_EQ(platform.messages->asked().size(), 1u);
             // Gone from a folder that is there: off the list.
             EXPECT_EQ(RecentItem(gone), "");
         },
         "\r\n削除されているか、ﾌｧｲﾙが見つかりません。\r\nﾘｽﾄから削除しました。", false},
        {"新規作成 VEDODIZA, 一般事項 cancelled",
         [&] {
             platform.messages->QueueAnswer(kResNo);
             w->dialogs.geneOpen = geneCancelled;
             w->MenuClick("mnuFileNewSub(0)");
         },
         ""},
        {"新規作成 VIVOZORUD, 一般事項 cancelled",
         [&] {
             platform.messages->QueueAnswer(kResNo);
             w->dialogs.geneOpen = geneCancelled;
             w->MenuClick("mnuFileNewSub(1)");
         },
         ""},
        {"新規作成 Q-WOOD, 一般事項 cancelled",
         [&] {
             platform.messages->QueueAnswer(kResNo);
             w->dialogs.geneOpen = geneCancelled;
             w->MenuClick("mnuFileNewSub(2)");
         },
         ""},
        {"新規作成 VQWOOD, 一般事項 cancelled",
         [&] {
             platform.messages->QueueAnswer(kResNo);
             w->dialogs.geneOpen = geneCancelled;
             w->FileButtonClick("yellownew");
         },
         ""},
        {"簡易版新規作成 VEDODIZA, 一般事項 cancelled",
         [&] {
             platform.messages->QueueAnswer(kResNo);
             w->dialogs.geneOpen = geneCancelled;
             w->MenuClick("mnuFileNewSub1(0)");
         },
         ""},
        {"簡易版新規作成 VIVOZORUD, 一般事項 cancelled",
         [&] {
             platform.messages->QueueAnswer(kResNo);
             w->dialogs.geneOpen = geneCancelled;
             w->MenuClick("mnuFileNewSub1(1)");
         },
         ""},
        {"ﾃﾞｰﾀﾌｧｲﾙ読み込み, a cut file",
         [&] {
             platform.messages->QueueAnswer(kResYes);  // 破棄されます
             platform.fileDialogs->QueueAnswer(cut);
             w->mnuDataRead_Click();
         },
         "ファイルが途中で切れています。", false},
        {"DXFﾌｧｲﾙ読み込み, a drawing without a member",
         [&] {
             const std::string dxf = dir.File("a.dxf");
             WriteFileBytes(dxf, "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n");
             platform.messages->QueueAnswer(kResYes);
             platform.fileDialogs->QueueAnswer(dxf);
             w->mnuDXFRead_Click();
         },
         "部材がありません。", false},
        {"JWﾌｧｲﾙ読み込み, not a file from Jw_cad",
         [&] {
             const std::string jw = dir.File("jw");
             fs::create_directories(jw);
             for (const char* name : {"jw_win.exe", "vq_jw.bat", "jw_vq.bat"})
                 WriteFileBytes(jw + "/" + name, "x");
             WriteFileBytes(jw + "/jwtovq.vqj", "x\r\n");
             platform.settings->Save("JW", "InitDir", jw);
             platform.messages->QueueAnswer(kResYes);
             w->mnuJWRead_Click();
         },
         "JWから渡されたファイルの読み込みに失敗しました。", false},
        {"旧ﾃﾞｰﾀｺﾝﾊﾞｰﾀｰ, a file without a reader",
         [&] {
             const std::string san = dir.File("a.san");
             WriteFileBytes(san, "x");
             platform.messages->QueueAnswer(kResYes);
             platform.fileDialogs->QueueAnswer(san);
             w->MenuClick("mnuDataConv(1)");
         },
         "旧ﾃﾞｰﾀﾌｧｲﾙの読み込みに失敗しました。", false},
        {"ｱﾌﾟﾘ変更保存, the file cannot be written",
         [&] {
             const std::string target = dir.File("読み取り専用.zah");
             WriteFileBytes(target, "old");
             ASSERT_EQ(chmod(target.c_str(), 0444), 0);
             platform.fileDialogs->QueueAnswer(target, 2);
             // The weights initialised for the wall edition, then the save fails.
             platform.messages->QueueAnswer(kResYes);
             AppChangeSave(*w);
             EXPECT_EQ(ReadFileBytes(target), "old");
         },
         "読み取り専用のファイルです", false},
        {"a project file on the command line, a cut file",
         [&] {
             platform.messages->QueueAnswer(kResNo);
             EXPECT_EQ(w->CommandLineOpen(cut), 0);
         },
         "ファイルが途中で切れています。"},
    };
    for (const ReplaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        Changed();
        c.run();
        Kept(c.name);
        EXPECT_EQ(SaveAsked(), c.saveAsked);
        if (*c.told) {
            EXPECT_TRUE(Told(c.told)) << platform.messages->asked().back().text;
        }
        // A new plan cancelled over a project does not say that editing stops.
        EXPECT_FALSE(Told("ﾃﾞｰﾀ編集は出来ません"));
        w->dialogs.fileSelect = nullptr;
        w->dialogs.geneOpen = nullptr;

        // 保存 writes the project with its change.
        w->mnuFileSave_Click();
        const std::string saved = Cp932ToUtf8(ReadFileBytes(house)).text;
        EXPECT_NE(saved.find("変更した邸"), std::string::npos);
        EXPECT_NE(saved.find("WINDCALCANS_WIND ="), std::string::npos);
        EXPECT_EQ(gModel.DataChangedState, 0);
        fs::copy_file(ReplaceSource("sample/sample_2.vqh"), house,
                      fs::copy_options::overwrite_existing);
    }
}

// A recent entry whose storage is not there now (its folder is missing) or
// whose file is no project stays on the list: told, with the way to remove
// it, before anything is asked.
TEST_F(ProjectReplaceTest, RecentEntryOfMissingStorageOrNoProjectIsToldAndKept) {
    const std::string notProject = dir.File("メモ.vqh");
    WriteFileBytes(notProject, "memo\r\n");
    for (const std::string& file : {dir.File("外付け/邸.vqh"), notProject}) {
        SCOPED_TRACE(file);
        Changed();
        auto& s = *platform.settings;
        s.Save("MRU", "Count", "1");
        s.Save("MRU", "F1", file);
        s.Save("MRU", "P1", "外の邸");
        const std::string item = RecentItem(file);
        ASSERT_FALSE(item.empty());
        w->MenuClick(item);
        ASSERT_EQ(platform.messages->asked().size(), 1u);
        EXPECT_EQ(platform.messages->asked()[0].text,
                  file +
                      "\r\n削除されているか、ﾌｧｲﾙが不適当です。\r\n「ﾃﾞｰﾀﾌｧｲﾙを開く」で削除しておいて"
                      "ください。");
        EXPECT_EQ(RecentItem(file), item);
        Kept("kept");
    }
}

// The replacements that come about still replace: the project before goes
// with its undo step, and the new one is unchanged.
TEST_F(ProjectReplaceTest, AReplacementThatComesAboutTakesThePlaceAndTheUndoStep) {
    const std::string other = dir.File("別の邸.vqh");
    fs::copy_file(DataPath("project/type4.vqh"), other);
    Changed();
    platform.messages->QueueAnswer(kResNo);
    w->dialogs.fileSelect = [this, &other](int16_t) {
        CurrentAppType = kAppNone;
        w->AppFileOpen(other, other);
    };
    w->MenuClick("mnuFileOpen(2)");
    EXPECT_EQ(Document()->FileName(), other);
    EXPECT_EQ(CurrentAppType, kAppVqwood);
    EXPECT_EQ(gModel.DataChangedState, 0);
    EXPECT_EQ(w->cmdUndo.kind, 0);
    EXPECT_EQ(w->ui.Panel("cmd"), "");
    EXPECT_EQ(ReadFileBytes(house), bytes);

    // A new plan confirmed.
    Changed();
    platform.messages->QueueAnswer(kResNo);
    w->dialogs.geneOpen = [](const GeneOpenRequest&) {
        Document()->Gene()->Project("新築邸");
        return int16_t{1};
    };
    w->MenuClick("mnuFileNewSub(3)");
    EXPECT_EQ(Document()->FileName(), "");
    EXPECT_EQ(Document()->Gene()->Project(), "新築邸");
    EXPECT_EQ(CurrentAppType, kAppVqwood);
    EXPECT_EQ(w->EditingEnabled(), -1);
    EXPECT_EQ(w->DataFile(), "");
    EXPECT_EQ(w->cmdUndo.kind, 0);
    EXPECT_EQ(MemberCount(kind::kColm, 1), 0);
    EXPECT_EQ(gWindForce.windWindHoukou, 0);
}

// A new plan never saved, then 開く: first the question whether to save it
// at all, as for a named project; only はい goes on to the name. いいえ opens
// the other file with nothing written, ｷｬﾝｾﾙ keeps the plan.
TEST_F(ProjectReplaceTest, AnUnsavedNewPlanIsAskedBeforeItsName) {
    const std::string other = dir.File("別の邸.vqh");
    fs::copy_file(DataPath("project/type4.vqh"), other);
    const std::string named = dir.File("新築邸.vqh");
    for (const int answer : {kResCancel, kResNo, kResYes}) {
        SCOPED_TRACE(answer);
        CurrentAppType = kAppNone;
        ASSERT_EQ(w->AppFileOpen(house, house), 1);
        gModel.DataChangedState = 0;
        w->dialogs.geneOpen = [](const GeneOpenRequest&) {
            Document()->Gene()->Project("新築邸");
            return int16_t{1};
        };
        w->MenuClick("mnuFileNewSub(3)");
        ASSERT_EQ(Document()->FileName(), "");
        platform.messages->Clear();
        const size_t dialogsBefore = platform.fileDialogs->asked().size();
        platform.messages->QueueAnswer(answer);
        if (answer == kResYes) platform.fileDialogs->QueueAnswer(named);
        w->dialogs.fileSelect = [this, &other](int16_t) {
            CurrentAppType = kAppNone;
            w->AppFileOpen(other, other);
        };
        w->MenuClick("mnuFileOpen(2)");
        ASSERT_FALSE(platform.messages->asked().empty());
        EXPECT_EQ(platform.messages->asked()[0].title, "保存確認");
        EXPECT_NE(platform.messages->asked()[0].text.find("を保存しますか"), std::string::npos);
        EXPECT_EQ(platform.fileDialogs->asked().size() - dialogsBefore,
                  answer == kResYes ? 1u : 0u);
        EXPECT_EQ(fs::exists(named), answer == kResYes);
        if (answer == kResCancel) {
            EXPECT_EQ(Document()->FileName(), "");
            EXPECT_EQ(Document()->Gene()->Project(), "新築邸");
        } else {
            EXPECT_EQ(Document()->FileName(), other);
        }
    }
}

// A save killed between writing and renaming left its temporary copy beside
// the house: the next 保存 of the house removes it.
TEST_F(ProjectReplaceTest, TheNextSaveRemovesATemporaryCopyAKilledSaveLeft) {
    Changed();
    const std::string leftover = house + TempFileMark() + "k1LLed";
    WriteFileBytes(leftover, bytes.substr(0, bytes.size() / 3));
    const std::string other = dir.File("別.vqh") + TempFileMark() + "k1LLed";
    WriteFileBytes(other, "another file's");
    w->mnuFileSave_Click();
    EXPECT_FALSE(fs::exists(leftover));
    EXPECT_TRUE(fs::exists(other));
    EXPECT_NE(Cp932ToUtf8(ReadFileBytes(house)).text.find("変更した邸"), std::string::npos);
}

}  // namespace
}  // namespace zel::test
