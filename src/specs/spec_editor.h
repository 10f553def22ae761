// What the wall, joint and diaphragm list editors do without a window: the registered list files in
// the settings store, the choice of what to edit, the entry rows with their edits and history
// records, the writes to a file or into the project, the undo copy of an overwritten file and the
// print frame. The bearing-wall, quasi-bearing-wall and joint-hardware editors share it, told apart
// by a SpecEditorKind.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/edit_history.h"
#include "common/undo_list.h"

namespace zel {

class VQEJiku;

// The lists the editors keep.
enum class SpecListId : int16_t { kBrace = 1, kHinBrace = 2, kSiguti = 3, kHorizon = 4 };

// The points in which the editors differ.
struct SpecEditorKind {
    SpecListId list;
    const char* caption;
    const char* entryTab;
    const char* section;  // settings section of the registered files
    const char* openTitle;
    const char* openFilter;
    const char* saveTitle;
    const char* saveFilter;
    const char* refusal;     // of an opened file of another kind
    const char* sampleFile;  // under the program folder
    const char* sampleMemo;
    const char* notRegistered;  // first line
    const char* entryTitle;     // title of the entry messages
    const char* fileEditHint;
    const char* projEditHint;
    const char* printTitle;
    int16_t wallKind;          // member kind whose list entries a sort renumbers
    const char* sortWarning;   // first line of that question
    bool keepsHistory;         // several undo steps (else one)
    bool deleteWritesProject;  // a delete in project editing stores the list at once
    bool endTypeByCommand;     // m_EndType 1 / 2 after a file write (else 0)
    bool noModeStays;          // the entry tab without a mode stays in front
    const char* printEmpty;    // refusal of a print with no entry (null: none)
    bool autoSort;  // sorted by N value after every edit, by the design's key before writes
    std::vector<const char*> headers;
    std::vector<int> widths;  // form units
};

const SpecEditorKind& BraceEditorKind();
const SpecEditorKind& HinBraceEditorKind();
const SpecEditorKind& SigutiEditorKind();

// A joint's N value or capacity as its cell shows it: two decimals,
// right-aligned in five characters (" 0.50", "10.00").
std::string SigutiNumberText(const std::string& text);

// A registered list file as the file tab shows it: the path as stored (the
// program folder as "..") and the memo with line breaks as the placeholder.
struct SpecFileRow {
    std::string path;
    std::string memo;
};

// The registered files of the section; the sample file alone when none is.
std::vector<SpecFileRow> SpecFileListLoad(const SpecEditorKind& kind);
// Stores the rows with a path as File1.., Memo1.., Count; the new keys are
// written first and only the old keys beyond them removed, so that other
// keys of the section (the user's default FileName) stay. The number stored.
int SpecFileListStore(const SpecEditorKind& kind, const std::vector<SpecFileRow>& rows);
// The message of "登録": how many were registered, or that none is.
std::string SpecFileListStoredText(int stored);

// Multiplier text of a cell: the shortest text with at least one decimal
// ("2.5", "2.25", "7.0").
std::string SpecValueText(float value);

// The cells 1.. of an entry row from an entry of the list, and the record
// of a row (cells 1.. joined by ",", line breaks as the placeholder).
std::vector<std::string> SpecCellsOfEntry(SpecListId list, const std::string& entry);
std::string SpecRecordOfRow(SpecListId list, const std::vector<std::string>& row);

// The editor's state and its commands. Messages go through MsgBox.
class SpecListEditor {
public:
    explicit SpecListEditor(const SpecEditorKind& kind, VQEJiku* project);
    virtual ~SpecListEditor();
    SpecListEditor(const SpecListEditor&) = delete;
    SpecListEditor& operator=(const SpecListEditor&) = delete;

    const SpecEditorKind& Kind() const { return kind_; }
    // The project's list (null without an open project).
    VQEJiku* Project() const { return project_; }
    // Whether project editing can be chosen.
    virtual bool ProjectEditable() const { return project_ != nullptr; }
    VQEJiku& Work() { return *work_; }

    // ---- public results the caller reads ----
    int16_t m_ProjEdit = 0;
    int16_t m_EndType = 0;
    std::string m_UndoFile;

    bool changed = false;
    std::string currentFile;
    // The entry rows: column 0 the row number, then the cells.
    ListRows rows;
    int16_t sortOption = 0;  // 0 none, 1 short name, 2 multiplier
    // The placement comment of the joint editor, with real line breaks.
    std::string comment;
    UndoMenuItem undoItem, redoItem;
    bool undoSaveEnabled = false;

    // ---- file tab ----
    std::vector<SpecFileRow> files;
    void FileListShow() { files = SpecFileListLoad(kind_); }
    // Appends the path (in its stored form) and memo; the refusal when the
    // path is listed already.
    std::string FileListAdd(const std::string& path, const std::string& memo);
    // Removes the rows (0-based) and stores the list at once.
    void FileListDelete(std::vector<int> selected);
    // Stores the list; with `message` the user is told how many.
    int FileListReg(bool message);
    // A file chosen by "開く": its path and memo, or false after the refusal.
    bool SiyouFileCheck(const std::string& path, std::string& memo);

    // ---- modes and the entry tab ----
    // "ﾌｧｲﾙ編集" (1) or "ﾌﾟﾛｼﾞｪｸﾄ用編集" (2) after SaveCheck; false when the
    // user keeps the dialog open.
    bool ModeChoose(int16_t mode);
    // Loads the entry tab from its source; false when the file tab must
    // come back to the front. txtFile: the file tab's path.
    bool EntryTabLoad(const std::string& txtFile);
    // The rows from the working copy; false (after the message) when it has
    // none.
    bool SiyouListShow();
    // 7 (close or go on) unless unsaved edits are kept: 6 or 2.
    int SaveCheck();

    // ---- entry edits ----
    // kind 0 change, 1 add, 2 delete; `refusal` of the editor's entry
    // checks (empty: passed), `cells` the row's cells 1.., `selected` the
    // 0-based selected rows. The row shown afterwards, 0 for none, -1 for a
    // change of a row that is not there (the window beeps).
    int SiyouDataEdit(int16_t kind, const std::string& number, const std::string& refusal,
                      const std::vector<std::string>& cells, const std::vector<int>& selected);
    // Moves the row (0-based) up (-1) or down (1); the row it went to.
    int RowMove(int row, int step);
    // A sort option chosen: false when the user declined the warning.
    bool SortChoose(int16_t option);
    void SiyouListSort(int column);
    // The sort before a write (end type) or a print (0): by capacity in the
    // allowable-stress editions, else by N value (joint editor).
    virtual void SortBeforeWrite(int16_t endType);
    // Undo (1) or redo (0) of an entry edit; the row to show, 0 for none.
    int UndoApply(int16_t direction);

    // ---- saving and printing ----
    std::vector<std::string> SiyouListGet() const;
    // End type 1 overwrite, 2 save as, 3 into the project. False when
    // nothing was written.
    bool SiyouListSave(int16_t endType, const std::string& memo);
    // Puts the overwritten file back from the undo copy.
    bool UndoOverwrite();
    // Opens the job, makes the working copy hold the rows, prints the
    // chapter with `chapter` and ends the document; the working copy gets
    // its entries back. `ask` may still stop it after the job opened (the
    // job is then abandoned). False when nothing was printed.
    bool Print(intptr_t window, const std::function<void(VQEJiku&)>& chapter,
               const std::function<bool()>& ask = {});

protected:
    // The working copy and the project's list, which another kind of list
    // answers in a derived editor.
    virtual int16_t WorkCount() const;
    virtual std::string WorkEntry(int16_t i) const;
    virtual void WorkSet(const std::vector<std::string>& records);
    // Reads the file into the working copy; 0 (the copy unchanged) when not.
    virtual int16_t WorkRead(const std::string& file);
    // The project's non-empty entries as records; empty when none.
    virtual std::vector<std::string> ProjectRecords();
    virtual bool ProjectListStore(const std::vector<std::string>& records);
    void Renumber();

private:
    void HistoryStep(const std::string& before, const std::string& after, int16_t kind);
    void SortRows(int column);
    bool JointProjectLoad();
    bool ProjectStore(const std::vector<std::string>& records);
    std::string FileText(const std::vector<std::string>& records, const std::string& memo) const;

    const SpecEditorKind& kind_;
    VQEJiku* project_;
    std::unique_ptr<VQEJiku> work_;
    EditHistory outerHistory_;
};

}  // namespace zel
