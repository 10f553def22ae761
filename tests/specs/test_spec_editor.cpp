// The specification list editor without a window: registered files, the
// modes and the entry tab's loading, entry edits with their history, the
// writes to files and into the project, the undo copy and the print frame.
#include <algorithm>

#include "common/app_folders.h"
#include "common/edit_history.h"
#include "member_builders.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "print/chapter_job.h"
#include "spec_fixture.h"
#include "specs/spec_editor.h"
#include "walls/vqejiku.h"

namespace zel {
namespace {

// Doubles as the settings section that holds the registered files (File1, Memo1, Count, FileName)
// and as the word on the first line of a list file.
const char* const kSection = "EWALLLIST2";

// Editing() opens a list that List() wrote through ModeChoose(1) and then EntryTabLoad(), in that
// order, since a load without a mode is refused. Tests then change rows with SiyouDataEdit, whose
// first argument is 0 to change, 1 to add and 2 to delete, and write them with SiyouListSave,
// where 1 overwrites the file, 2 saves as another file and 3 stores into the project.
class SpecEditorTest : public test::SpecTest {
protected:
    void SetUp() override {
        SpecTest::SetUp();
        WorkFolder = work.path();
        // The history and the model's changed state are global; steps left by an earlier test
        // would upset the UndoEnabled() and count() checks.
        TheEditHistory().Clear();
        gModel.DataChangedState = 0;
    }
    void TearDown() override {
        // The print hooks capture locals of the test by reference, so they must be emptied before
        // another test could call them.
        ChapterJobOpen = {};
        ChapterEngine = {};
        gModel.DataChangedState = 0;
        SpecTest::TearDown();
    }
    // A bearing-wall list file of the rows (UTF-8, one record a line).
    std::string List(const std::string& name, const std::vector<std::string>& records) {
        // Three lines come before the records: the kind of list, the memo and the [Data] mark. EOF
        // closes them.
        std::string text = "EWALLLIST2\nテスト\n[Data]\n";
        for (const std::string& r : records) text += r + "\n";
        return Write(name, text + "EOF\n");
    }
    // An editor in file editing of the list, its entry tab loaded.
    std::unique_ptr<SpecListEditor> Editing(const std::string& path, VQEJiku* project = nullptr) {
        auto e = std::make_unique<SpecListEditor>(BraceEditorKind(), project);
        // EXPECT rather than ASSERT, because an ASSERT can only return from a void function; a
        // failed load is reported and the editor is still handed back.
        EXPECT_TRUE(e->ModeChoose(1));
        EXPECT_TRUE(e->EntryTabLoad(path));
        return e;
    }
    std::vector<std::string> Names(const SpecListEditor& e) {
        std::vector<std::string> n;
        // Cell 0 is the running row number, so the short name is cell 1; a row without that cell
        // counts as an empty name.
        for (const auto& r : e.rows.rows) n.push_back(r.size() > 1 ? r[1] : "");
        return n;
    }
    // Six cells without the row number, which the editor puts in front itself: a stored row has
    // seven, with the multiplier at index 2.
    static std::vector<std::string> Cells(const std::string& name, const std::string& value) {
        return {name, value, "1", "1", "0", "仕様 " + name};
    }
    // Holds the undo copy. That copy takes the list's own file name, so it needs a folder other
    // than the list's.
    test::TempDir work;
};

// The multipliers rise from 0.5 to 2.5, so the file order is also the order of a sort by
// multiplier; MovesAndSorts relies on this.
const std::vector<std::string> kFive = {
    "木ずり,0.5,0,0,2,木ずり片面", "筋15,1,1,1,0,筋かい15x90",  "筋30,1.5,2,1,0,筋かい30x90",
    "筋45,2,3,1,0,筋かい45x90",    "合板,2.5,0,0,1,構造用合板",
};

// ---- registered files -----------------------------------------------------

TEST_F(SpecEditorTest, SampleRowRegisteredAndRowsDeleted) {
    SpecListEditor e(BraceEditorKind(), nullptr);
    // With nothing registered the editor still offers one row, the sample list, which is not in
    // the settings until FileListReg stores it.
    ASSERT_EQ(e.files.size(), 1u);
    EXPECT_EQ(e.files[0].path, prog.path() + "/database/sample.vqe");
    EXPECT_EQ(e.files[0].memo, "サンプル耐力壁仕様");
    EXPECT_EQ(e.FileListReg(true), 1);
    // A file under the program folder is stored relative to it, while one elsewhere keeps its full
    // path, as File1 does further down.
    EXPECT_EQ(platform.settings->Get(kSection, "File1"), "..\\database\\sample.vqe");
    EXPECT_EQ(platform.settings->Get(kSection, "Count"), "1");
    EXPECT_NE(Boxes().find("1個のﾌｧｲﾙを登録しました。"), std::string::npos);

    // A second file with a two-line memo, then the first one deleted: the
    // store follows at once and says nothing.
    const std::string other = List("other.vqe", kFive);
    // An empty result means the file was added; otherwise the result is the text of the refusal.
    EXPECT_EQ(e.FileListAdd(other, "一行目\n二行目"), "");
    // The memo has to fit on one line of the store, so its line break becomes a backquote.
    EXPECT_EQ(e.files.back().memo, "一行目`二行目");
    // The same file again, also in another spelling of the program folder.
    EXPECT_EQ(e.FileListAdd(other, ""),
              other + "は、すでに存在します。異なる名前を付けてください。");
    EXPECT_NE(e.FileListAdd(prog.path() + "/database/sample.vqe", ""), "");
    platform.messages->Clear();
    e.FileListDelete({0});
    EXPECT_TRUE(platform.messages->asked().empty());
    EXPECT_EQ(platform.settings->Get(kSection, "Count"), "1");
    // The remaining file moves up to number 1, and no File2 key may be left beyond the count.
    EXPECT_EQ(platform.settings->Get(kSection, "File1"), other);
    EXPECT_EQ(platform.settings->Get(kSection, "Memo1"), "一行目`二行目");
    EXPECT_FALSE(platform.settings->Has(kSection, "File2"));

    // Every row gone: the registrations go, the user's default file stays.
    platform.settings->Save(kSection, "FileName", other);
    e.FileListDelete({0});
    EXPECT_EQ(e.FileListReg(true), 0);
    EXPECT_NE(Boxes().find("登録を削除しました。"), std::string::npos);
    EXPECT_FALSE(platform.settings->Has(kSection, "Count"));
    EXPECT_FALSE(platform.settings->Has(kSection, "File1"));
    EXPECT_EQ(platform.settings->Get(kSection, "FileName"), other);
    // With nothing registered the sample row shows again.
    EXPECT_EQ(SpecFileListLoad(BraceEditorKind()).size(), 1u);
}

TEST_F(SpecEditorTest, OpenedFilesAndMissingFiles) {
    SpecListEditor e(BraceEditorKind(), nullptr);
    std::string memo = "before";
    // A value other than 0, to show that an accepted file resets it and a refused one does not
    // touch it.
    e.m_EndType = 3;
    EXPECT_TRUE(e.SiyouFileCheck(Write("a.vqe", "EWALLLIST2\n一行`二行\n[Data]\nEOF\n"), memo));
    EXPECT_EQ(memo, "一行\r\n二行");
    EXPECT_EQ(e.m_EndType, 0);
    // The older heading without the 2 is accepted too; its memo is a fixed text, not the file's
    // second line.
    EXPECT_TRUE(e.SiyouFileCheck(Write("old.dat", "EWALLLIST\nx\n"), memo));
    EXPECT_EQ(memo, "旧耐力壁仕様設定ファイル");
    memo = "kept";
    e.m_EndType = 3;
    EXPECT_FALSE(e.SiyouFileCheck(Write("b.vqe", "HINBRACE = HINBRACE\n"), memo));
    EXPECT_EQ(memo, "kept");
    EXPECT_EQ(e.m_EndType, 3);
    EXPECT_NE(Boxes().find("耐力壁仕様設定ファイルではありません。"), std::string::npos);

    // File editing of a registered file that was deleted.
    platform.messages->Clear();
    ASSERT_TRUE(e.ModeChoose(1));
    EXPECT_FALSE(e.EntryTabLoad(dir.File("gone.vqe")));
    EXPECT_EQ(Boxes(), dir.File("gone.vqe") + "が見つかりません。\n");
    // No mode: the entry tab sends the user back.
    SpecListEditor none(BraceEditorKind(), nullptr);
    platform.messages->Clear();
    EXPECT_FALSE(none.EntryTabLoad(""));
    EXPECT_EQ(Boxes(), "ﾌｧｲﾙまたはﾌﾟﾛｼﾞｪｸﾄの編集のいずれかを選択ください。\n");
}

TEST_F(SpecEditorTest, SaveQuestionKeepsOrDrops) {
    auto e = Editing(List("l.vqe", kFive));
    e->changed = true;
    // Yes does not save by itself: the edits stay marked as changed and the caller still has to
    // write them. Of the three answers only No drops the mark.
    for (int answer : {kResYes, kResCancel}) {
        platform.messages->QueueAnswer(answer);
        EXPECT_EQ(e->SaveCheck(), answer);
        EXPECT_TRUE(e->changed);
    }
    platform.messages->Clear();
    platform.messages->QueueAnswer(kResCancel);
    EXPECT_FALSE(e->ModeChoose(2));
    // Cancel stops the change of mode before anything is switched, so file editing (1) stays in
    // force.
    EXPECT_EQ(e->m_ProjEdit, 1);
    EXPECT_EQ(platform.messages->asked()[0].text,
              "ﾌｧｲﾙまたはﾌﾟﾛｼﾞｪｸﾄ用に保存してください。\r\n\r\n    保存しない場合 「いいえ」");
    platform.messages->QueueAnswer(kResNo);
    EXPECT_TRUE(e->ModeChoose(2));
    EXPECT_FALSE(e->changed);
}

// ---- entry edits ------------------------------------------------------------

TEST_F(SpecEditorTest, EditsOnEmptyAndFullLists) {
    // SiyouDataEdit returns the row number, from 1, of an added or changed row, 0 after a delete
    // or a refusal, and -1 for a change on an empty list.
    SpecListEditor e(BraceEditorKind(), nullptr);
    // Change and delete on an empty list leave it empty.
    EXPECT_EQ(e.SiyouDataEdit(0, "1", "", Cells("a", "1.0"), {}), -1);
    EXPECT_EQ(e.SiyouDataEdit(2, "1", "", {}, {0}), 0);
    EXPECT_TRUE(e.rows.rows.empty());
    // The first addition is row 1.
    EXPECT_EQ(e.SiyouDataEdit(1, "7", "", Cells("a", "1.0"), {}), 1);
    ASSERT_EQ(e.rows.rows.size(), 1u);
    // The number asked for was 7, but an empty list has no such place; the row is numbered by
    // where it lands.
    EXPECT_EQ(e.rows.rows[0][0], "1");
    // Refusals: the number, a name in use, the editor's own checks.
    struct Refused {
        int16_t kind;
        const char* number;
        // The result of the entry fields' own check; when not empty it is shown as it stands and
        // the edit is refused.
        const char* refusal;
        const char* name;
        const char* message;
    };
    const Refused cases[] = {
        {1, "0", "", "b", "番号が不適当です。"},
        {1, "x", "", "b", "番号が不適当です。"},
        {1, "1", "", "a", "同一略称のデータの追加はできません。"},
        {1, "1", "略称は省略できません。", "", "略称は省略できません。"},
        {0, "1", "仕様が不適当です。", "a", "仕様が不適当です。"},
    };
    for (const Refused& c : cases) {
        // Cleared for each case so that the size check proves exactly one box per refusal.
        platform.messages->Clear();
        EXPECT_EQ(e.SiyouDataEdit(c.kind, c.number, c.refusal, Cells(c.name, "1.0"), {}), 0);
        ASSERT_EQ(platform.messages->asked().size(), 1u) << c.message;
        EXPECT_EQ(platform.messages->asked()[0].text, c.message);
    }
    EXPECT_EQ(e.rows.rows.size(), 1u);
    EXPECT_EQ(e.SiyouDataEdit(1, "1", "", Cells("b", "2.0"), {}), 2);
    platform.messages->Clear();
    EXPECT_EQ(e.SiyouDataEdit(0, "2", "", Cells("a", "2.0"), {}), 0);
    EXPECT_EQ(platform.messages->asked()[0].text, "同一略称に変更できません。");
    EXPECT_EQ(platform.messages->asked()[0].title, "耐力壁仕様登録");
    EXPECT_EQ(e.SiyouDataEdit(0, "2", "", Cells("c", "2.0"), {}), 2);
    EXPECT_EQ(Names(e), (std::vector<std::string>{"a", "c"}));
    // One step only: the change undone gives b back, the add before it stays.
    EXPECT_EQ(e.UndoApply(1), 2);
    EXPECT_EQ(Names(e), (std::vector<std::string>{"a", "b"}));
    // The step is already undone, so a second undo finds nothing: it returns 0 and leaves the rows
    // alone.
    EXPECT_EQ(e.UndoApply(1), 0);
    EXPECT_EQ(Names(e), (std::vector<std::string>{"a", "b"}));
}

TEST_F(SpecEditorTest, DeletesOfSeveralRowsAndOfNone) {
    auto e = Editing(List("l.vqe", kFive));
    ASSERT_EQ(e->rows.rows.size(), 5u);
    // Reset by hand so that the check below can only pass if the empty delete sets it again.
    e->changed = false;
    // Nothing selected: nothing removed, no step, but changed.
    EXPECT_EQ(e->SiyouDataEdit(2, "1", "", {}, {}), 0);
    EXPECT_EQ(e->rows.rows.size(), 5u);
    EXPECT_FALSE(UndoEnabled());
    EXPECT_TRUE(e->changed);
    // Two rows at once: one step, undone as two rows, redone as two.
    EXPECT_EQ(e->SiyouDataEdit(2, "1", "", {}, {1, 3}), 0);
    // The indices count from 0 in the list as it was before the delete: 1 and 3 are 筋15 and 筋45.
    // Were 3 applied after row 1 had gone, 合板 would be lost instead.
    EXPECT_EQ(Names(*e), (std::vector<std::string>{"木ずり", "筋30", "合板"}));
    EXPECT_EQ(TheEditHistory().count(), 1);
    EXPECT_EQ(e->undoItem.caption, "削除(元に戻す)");
    e->UndoApply(1);
    // Both sides are sorted because only the set of names is checked here, not the places where
    // the restored rows land.
    auto names = Names(*e);
    std::sort(names.begin(), names.end());
    auto all = std::vector<std::string>{"木ずり", "筋15", "筋30", "筋45", "合板"};
    std::sort(all.begin(), all.end());
    EXPECT_EQ(names, all);
    // Whatever their order, the restored rows must be numbered 1 to 5 without gaps.
    for (size_t i = 0; i < e->rows.rows.size(); ++i)
        EXPECT_EQ(e->rows.rows[i][0], std::to_string(i + 1));
    e->UndoApply(0);
    EXPECT_EQ(Names(*e), (std::vector<std::string>{"木ずり", "筋30", "合板"}));
}

TEST_F(SpecEditorTest, MovesAndSorts) {
    auto e = Editing(List("l.vqe", kFive));
    EXPECT_EQ(e->RowMove(0, -1), 0);  // nothing above the first row
    // RowMove returns the index, from 0, at which the row ends up; at the edge of the list that is
    // where it already was.
    EXPECT_EQ(e->RowMove(0, 1), 1);
    EXPECT_EQ(Names(*e)[0], "筋15");
    // A building with a bearing wall asks first; declined, the list stays
    // but the next save sorts it by the multiplier.
    ModelStateReset();
    gModel.StoreyCount = 1;
    test::Put(kind::kEwall, 1, {test::Rec(1, 1, 2.82f, 1, 1)});
    ASSERT_EQ(MemberCount(kind::kEwall, 1), 1);
    const auto asIs = Names(*e);
    platform.messages->QueueAnswer(kResNo);
    EXPECT_FALSE(e->SortChoose(2));
    EXPECT_NE(Boxes().find("既存ﾃﾞｰﾀの耐力壁の指定仕様が変更されます。\r\n実行しますか？"),
              std::string::npos);
    EXPECT_EQ(Names(*e), asIs);
    // The declined sort is still remembered: 筋15 (1), moved above 木ずり (0.5), goes back below it on
    // this save.
    ASSERT_TRUE(e->SiyouListSave(1, ""));
    EXPECT_EQ(Names(*e), (std::vector<std::string>{"木ずり", "筋15", "筋30", "筋45", "合板"}));
    // By the short name, without a question once the walls are gone.
    ModelStateReset();
    platform.messages->Clear();
    EXPECT_TRUE(e->SortChoose(1));
    EXPECT_TRUE(platform.messages->asked().empty());
    // The order follows the UTF-8 bytes of the names: 合 starts with E5, 木 with E6 and 筋 with E7.
    EXPECT_EQ(Names(*e), (std::vector<std::string>{"合板", "木ずり", "筋15", "筋30", "筋45"}));
}

// ---- writing ------------------------------------------------------------------

TEST_F(SpecEditorTest, OverwriteAndItsUndo) {
    const std::string path = List("l.vqe", kFive);
    const std::string before = test::ReadFileBytes(path);
    auto e = Editing(path);
    EXPECT_EQ(e->m_UndoFile, work.File("l.vqe"));
    // The copy is taken on loading, before any edit, which is what lets UndoOverwrite bring back
    // the exact bytes.
    EXPECT_EQ(test::ReadFileBytes(e->m_UndoFile), before);
    e->SiyouDataEdit(1, "1", "", Cells("新", "2.25"), {});
    ASSERT_TRUE(e->SiyouListSave(1, "メモ\n二行"));
    EXPECT_FALSE(e->changed);
    EXPECT_TRUE(e->undoSaveEnabled);
    EXPECT_EQ(e->m_EndType, 0);
    const std::string text = Cp932ToUtf8(test::ReadFileBytes(path)).text;
    // 27 is the length of the first two lines in UTF-8 bytes: 10 + 2 for the heading, then 6 + 1 +
    // 6 + 2 for the memo with its backquote.
    EXPECT_EQ(text.substr(0, 27), "EWALLLIST2\r\nメモ`二行\r\n");
    EXPECT_NE(text.find("[Data]\r\n木ずり,0.5,0,0,2,木ずり片面\r\n"), std::string::npos);
    EXPECT_NE(text.find("新,2.25,1,1,0,仕様 新\r\nEOF\r\n"), std::string::npos);
    ASSERT_TRUE(e->UndoOverwrite());
    EXPECT_EQ(test::ReadFileBytes(path), before);
    EXPECT_FALSE(e->undoSaveEnabled);

    // Saved unchanged, multipliers stay as they were written.
    const std::string listed = List("m.vqe", {"甲,2.25,0,0,1,合板", "乙,2.5,0,0,1,合板"});
    // 2.25 would show any rounding to one decimal, and 2.5 any padding to two.
    auto m = Editing(listed);
    EXPECT_EQ(m->rows.rows[0][2], "2.25");
    EXPECT_EQ(m->rows.rows[1][2], "2.5");
    ASSERT_TRUE(m->SiyouListSave(1, ""));
    const std::string saved = Cp932ToUtf8(test::ReadFileBytes(listed)).text;
    EXPECT_NE(saved.find("甲,2.25,0,0,1,合板\r\n乙,2.5,0,0,1,合板\r\n"), std::string::npos);
}

TEST_F(SpecEditorTest, EmptyListsAreNeverWritten) {
    VQEJiku project;
    project.BraceListSet(0, "古,1,0,0,0,古い仕様");
    const std::string path = List("l.vqe", {"木ずり,0.5,0,0,2,木ずり片面"});
    const std::string before = test::ReadFileBytes(path);
    auto e = Editing(path, &project);
    e->SiyouDataEdit(2, "1", "", {}, {0});
    ASSERT_TRUE(e->rows.rows.empty());
    // Both targets refuse an empty list, so neither the file nor the project's one entry is
    // replaced by nothing.
    EXPECT_FALSE(e->SiyouListSave(1, ""));
    EXPECT_FALSE(e->SiyouListSave(3, ""));
    EXPECT_EQ(test::ReadFileBytes(path), before);
    EXPECT_EQ(project.BraceCount(), 1);
    // The delete is still unsaved, so the mark must stay for the save question.
    EXPECT_TRUE(e->changed);
}

TEST_F(SpecEditorTest, SaveAsCancelledAndIntoTheProject) {
    VQEJiku project;
    project.BraceListSet(0, "古,1,0,0,0,古い仕様");
    const std::string path = List("l.vqe", kFive);
    auto e = Editing(path, &project);
    platform.fileDialogs->QueueAnswer(std::nullopt);
    // Answers the offer to try again after the cancelled file dialog; No ends the save with false.
    platform.messages->QueueAnswer(kResNo);
    EXPECT_FALSE(e->SiyouListSave(2, ""));
    EXPECT_NE(Boxes().find("ｷｬﾝｾﾙされました\r\n再度実行しますか？"), std::string::npos);
    EXPECT_EQ(platform.fileDialogs->asked()[0].title, "耐力壁仕様保存");

    // Save as: another file, the current one stays.
    platform.fileDialogs->QueueAnswer(dir.File("copy.vqe"));
    EXPECT_TRUE(e->SiyouListSave(2, ""));
    EXPECT_EQ(e->currentFile, path);
    EXPECT_EQ(SpecListEditor(BraceEditorKind(), nullptr).Kind().list, SpecListId::kBrace);

    ASSERT_TRUE(e->SiyouListSave(3, ""));
    EXPECT_EQ(e->m_EndType, 3);
    EXPECT_EQ(gModel.DataChangedState, 2);
    // The project's list is replaced, not extended: five entries, with 古 gone.
    ASSERT_EQ(project.BraceCount(), 5);
    EXPECT_EQ(project.BraceName(1), "木ずり");
    EXPECT_EQ(project.BraceName(5), "合板");
    EXPECT_FLOAT_EQ(project.BraceValue(5), 2.5f);
}

TEST_F(SpecEditorTest, ProjectEditingTakesTheProjectsEntries) {
    VQEJiku project;
    project.BraceListSet(0, "甲,1.5,2,1,0,一行`二行");
    project.BraceListSet(0, "乙,2.5,0,0,1,合板");
    SpecListEditor e(BraceEditorKind(), &project);
    ASSERT_TRUE(e.ModeChoose(2));
    ASSERT_TRUE(e.EntryTabLoad(""));
    ASSERT_EQ(e.rows.rows.size(), 2u);
    // A project record becomes cells with the row number in front and the backquote turned into a
    // real line break; SiyouListGet reverses both.
    EXPECT_EQ(e.rows.rows[0],
              (std::vector<std::string>{"1", "甲", "1.5", "2", "1", "0", "一行\r\n二行"}));
    EXPECT_EQ(e.SiyouListGet()[0], "甲,1.5,2,1,0,一行`二行");
    // An empty project list: the user is told and may type entries in.
    VQEJiku empty;
    SpecListEditor f(BraceEditorKind(), &empty);
    ASSERT_TRUE(f.ModeChoose(2));
    platform.messages->Clear();
    // True although there is nothing to load: an empty project list is a valid start for typing,
    // unlike a missing file.
    EXPECT_TRUE(f.EntryTabLoad(""));
    EXPECT_EQ(Boxes(),
              "耐力壁の仕様が登録されていません。\r\n直接入力するか、前ﾍﾟｰｼﾞに戻って既存ﾌｧｲﾙを選択"
              "して「ﾌｧｲﾙ編集」で編集ください。\n");
}

TEST_F(SpecEditorTest, PrintOpensTheJobAndEndsIt) {
    auto e = Editing(List("l.vqe", kFive));
    // Left unsaved on purpose: a count of 4 below shows that the print takes the editor's rows and
    // not the file's five.
    e->SiyouDataEdit(2, "1", "", {}, {0});
    std::string title;
    VqPrint engine;
    ChapterJobOpen = [&](int16_t start, intptr_t, const std::string& t) {
        title = t;
        std::string name = t, printer;
        int32_t first = 1;
        PrintMode mode = kPrintPreview;
        // A negative start opens the job and passes on the engine's result; 0 means it opened, and
        // other calls just report success.
        return start < 0 ? engine.VqPrintStart(0, name, "", 9, mode, first, printer) : int16_t{0};
    };
    // The editor must reach the same engine that the job was opened on, or the check that the job
    // is closed would prove nothing.
    ChapterEngine = [&]() -> VqPrint& { return engine; };
    int16_t printed = 0;
    EXPECT_TRUE(e->Print(0, [&](VQEJiku& work) { printed = work.BraceCount(); }));
    EXPECT_EQ(title, "耐力壁の仕様");
    EXPECT_EQ(printed, 4);  // the rows as they stand
    EXPECT_FALSE(engine.JobOpen());
    // A job that cannot open prints nothing.
    ChapterJobOpen = [](int16_t, intptr_t, const std::string&) { return int16_t{11}; };
    printed = 0;
    EXPECT_FALSE(e->Print(0, [&](VQEJiku& work) { printed = work.BraceCount(); }));
    EXPECT_EQ(printed, 0);
}

TEST_F(SpecEditorTest, TheWindowsHistoryComesBack) {
    UndoPush("window before", "window after");
    {
        // The editor sets the window's steps aside while it lives and puts them back when
        // destroyed, hence the inner block. Its own added row must not remain in the history
        // afterwards.
        SpecListEditor e(BraceEditorKind(), nullptr);
        EXPECT_FALSE(UndoEnabled());
        e.SiyouDataEdit(1, "1", "", Cells("a", "1.0"), {});
        EXPECT_TRUE(UndoEnabled());
    }
    ASSERT_EQ(TheEditHistory().count(), 1);
    EXPECT_EQ(TheEditHistory().entry(1).before, "window before");
}

TEST(SpecValueText, AtLeastOneDecimal) {
    EXPECT_EQ(SpecValueText(2.5f), "2.5");
    EXPECT_EQ(SpecValueText(2.25f), "2.25");
    // A whole number gets ".0", while further decimals are kept as they are, as in 2.25.
    EXPECT_EQ(SpecValueText(7), "7.0");
    EXPECT_EQ(SpecValueText(0.5f), "0.5");
}

}  // namespace
}  // namespace zel
