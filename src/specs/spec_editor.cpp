/*
 * Edits lists of wall and joint specifications that live either in a list file or in the open
 * project. A kind record supplies the texts, flags and columns, so one editor class serves the
 * different lists. Entries are read into a private working list, split into table rows for
 * editing, and joined back into comma-separated records for saving to a file, storing in the
 * project or printing. The table rows hold the edits; the working list holds what was loaded, and
 * is lent to the print chapter for a moment. Loading must follow the choice of mode, and the
 * changed flag guards a switch of mode while edits are unsaved.
 */
#include "specs/spec_editor.h"

#include <algorithm>

#include "common/app_folders.h"
#include "common/apptype.h"
#include "common/datatag.h"
#include "common/fileio.h"
#include "common/numrules.h"
#include "common/progfolder.h"
#include "common/vqmylib_files.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "print/chapter_job.h"
#include "project/project_file.h"
#include "specs/list_text.h"
#include "specs/spec_files.h"
#include "specs/vqshd.h"
#include "walls/vqejiku.h"

namespace zel {

namespace {

const char* const kCrLf = "\r\n";

std::string Trim(const std::string& s) { return TrimText(s); }

// Keeps empty fields, since positions carry the meaning: "a,,b" gives three fields, "a," gives
// two, and an empty text gives one empty field. The result therefore has at least one element.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> out;
    size_t pos = 0;
    for (;;) {
        const size_t comma = text.find(',', pos);
        out.push_back(text.substr(pos, comma == std::string::npos ? comma : comma - pos));
        if (comma == std::string::npos) return out;
        pos = comma + 1;
    }
}

// Joins all cells, the row number in front included. The undo history stores rows in this form.
std::string RowText(const std::vector<std::string>& row) {
    std::string t;
    for (size_t i = 0; i < row.size(); ++i) {
        if (i > 0) t += ",";
        t += row[i];
    }
    return t;
}

// Rows may be shorter than the column count, so reading past the end yields an empty text instead
// of an invalid access.
std::string CellOf(const std::vector<std::string>& row, size_t i) {
    return i < row.size() ? row[i] : std::string();
}

}  // namespace

// The record is built once, on the first call, and filled by position: an added or moved field has
// to be matched in the other kinds too. The two closing lists are column headings and widths and
// must stay the same length. Cell 0 of a table row is the number, so cell 2 here is the wall
// multiplier.
const SpecEditorKind& BraceEditorKind() {
    static const SpecEditorKind k{
        SpecListId::kBrace,
        "建築基準法施行令第46条の耐力壁の仕様",
        "耐力壁の仕様設定",
        "EWALLLIST2",
        "耐力壁の仕様ﾌｧｲﾙの選択",
        "耐力壁仕様ﾌｧｲﾙ(*.vqe)|*.vqe|旧耐力壁仕様(*.dat)|*.dat",
        "耐力壁仕様保存",
        "耐力壁仕様ﾌｧｲﾙ(*.vqe)|*.vqe",
        "耐力壁仕様設定ファイルではありません。",
        "database/sample.vqe",
        "サンプル耐力壁仕様",
        "耐力壁の仕様が登録されていません。",
        "耐力壁仕様登録",
        "左のﾌｧｲﾙの仕様ﾘｽﾄを表示します。編集ください。",
        "ﾌﾟﾛｼﾞｪｸﾄ用の仕様ﾘｽﾄを表示します。編集ください。",
        "耐力壁の仕様",
        kind::kEwall,
        "既存ﾃﾞｰﾀの耐力壁の指定仕様が変更されます。",
        false,
        false,
        false,
        false,
        nullptr,
        false,
        {"No", "略称", "壁倍率", "筋かい等", "方向", "ﾎﾞｰﾄﾞ類", "仕様名"},
        {500, 800, 750, 900, 550, 900, 3300},
    };
    return k;
}

// The section name does double duty: it is the settings section for registered files and the word
// SiyouFileCheck looks for in a file's first line. This kind carries a message for printing an
// empty list, which makes Print stop early.
const SpecEditorKind& HinBraceEditorKind() {
    static const SpecEditorKind k{
        SpecListId::kHinBrace,
        "品確法の準耐力壁・腰壁等の仕様",
        "準耐力壁・腰壁等の仕様  倍率",
        "HINBRACE",
        "品確法準耐力壁仕様",
        "品確法準耐力壁仕様ﾌｧｲﾙ(*.hin)|*.hin",
        "準耐力壁仕様保存",
        "品確法準耐力壁仕様ﾌｧｲﾙ(*.hin)|*.hin",
        "準耐力壁仕様設定ファイルではありません。",
        "database/sample.hin",
        "サンプル品確法準耐力壁仕様",
        "準耐力壁の仕様が登録されていません。",
        "準耐力壁仕様登録",
        "左のﾌｧｲﾙの仕様ﾘｽﾄを表示します。編集ください。",
        "ﾌﾟﾛｼﾞｪｸﾄ用の仕様ﾘｽﾄを表示します。編集ください。",
        "品確法耐力壁長算定",
        kind::kPEwall,
        "既存ﾃﾞｰﾀの準耐力壁の指定仕様が変更されます。",
        true,
        true,
        true,
        true,
        "準耐力壁の仕様が設定されていません。",
        false,
        {"No", "略称", "倍率", "区分", "仕様", "開口高", "下地高", "内法高"},
        {500, 800, 600, 600, 1000, 800, 800, 800},
    };
    return k;
}

// Cell 2 is the N value and cell 3 the allowable tension, the two columns SortBeforeWrite chooses
// between. Reordering these headings means changing the column numbers there and in the automatic
// sorts.
const SpecEditorKind& SigutiEditorKind() {
    static const SpecEditorKind k{
        SpecListId::kSiguti,
        "告示１４６０の柱の仕口または接合金物",
        "仕口 ﾘｽﾄ",
        "SIGUTI",
        "仕口仕様",
        "金物仕様ﾌｧｲﾙ(*.vqj)|*.vqj",
        "金物仕様保存",
        "金物仕様ﾌｧｲﾙ(*.vqj)|*.vqj",
        "仕口仕様設定ファイルではありません。",
        "database/sample.vqj",
        "サンプル仕口金物",
        "仕口の仕様が登録されていません。",
        "金物仕様登録",
        "左のﾌｧｲﾙの仕口ﾘｽﾄを表示します。編集ください。",
        "ﾌﾟﾛｼﾞｪｸﾄ用の仕口ﾘｽﾄを表示します。編集ください。",
        "金物仕様",
        kind::kColm,
        "",
        true,
        true,
        true,
        true,
        nullptr,
        true,
        {"No", "略称", "Nの値 ", "許容引張耐力", "告示区分", "金物の仕様"},
        {500, 1000, 800, 1200, 600, 3000},
    };
    return k;
}

// Pads to five characters so that comparing texts gives numeric order: 1.4 becomes " 1.40", which
// sorts before "10.00" because a space precedes a digit. This holds for values from 0 to 99.99, as
// longer texts get no padding.
std::string SigutiNumberText(const std::string& text) {
    std::string t = FormatNumber(Val(text), "0.00");
    if (t.size() < 5) t.insert(0, 5 - t.size(), ' ');
    return t;
}

// ---- registered files ----

std::vector<SpecFileRow> SpecFileListLoad(const SpecEditorKind& kind) {
    SettingsStore& s = Platform::Settings();
    // A missing or non-numeric count is taken as 0 and leads to the sample row below.
    const int count = static_cast<int>(Val(s.Get(kind.section, "Count", "0")));
    std::vector<SpecFileRow> rows;
    // Settings entries are numbered from 1. The path goes to full form and back so that
    // differently written stored paths come out in one spelling.
    for (int n = 1; n <= count; ++n)
        rows.push_back({FullPathToRel(RelPathToFull(s.Get(kind.section, "File" + std::to_string(n)))),
                        s.Get(kind.section, "Memo" + std::to_string(n))});
    // With nothing registered the list offers the sample file delivered in the program folder. The
    // row is not written to the settings until the list is stored.
    if (rows.empty()) rows.push_back({ProgramFolder() + "/" + kind.sampleFile, kind.sampleMemo});
    return rows;
}

// Rows with a blank path are skipped and the rest numbered without gaps, which the loader's run
// from 1 to Count depends on. Returns how many were stored.
int SpecFileListStore(const SpecEditorKind& kind, const std::vector<SpecFileRow>& rows) {
    SettingsStore& s = Platform::Settings();
    const int old = static_cast<int>(Val(s.Get(kind.section, "Count", "0")));
    int j = 0;
    for (const SpecFileRow& r : rows) {
        if (Trim(r.path).empty()) continue;
        ++j;
        s.Save(kind.section, "File" + std::to_string(j), FullPathToRel(RelPathToFull(Trim(r.path))));
        s.Save(kind.section, "Memo" + std::to_string(j), BreaksToMark(r.memo));
    }
    // Removes entries left over from a longer earlier list: with 5 stored before and 3 now,
    // numbers 4 and 5 are deleted. If the list grew, the loop does not run.
    for (int n = j + 1; n <= std::max(old, j); ++n) {
        s.DeleteKey(kind.section, "File" + std::to_string(n));
        s.DeleteKey(kind.section, "Memo" + std::to_string(n));
    }
    // Dropping the key for an empty list makes the next load read 0 and show the sample row again.
    if (j > 0)
        s.Save(kind.section, "Count", std::to_string(j));
    else
        s.DeleteKey(kind.section, "Count");
    return j;
}

std::string SpecFileListStoredText(int stored) {
    return stored == 0 ? "登録を削除しました。"
                       : std::to_string(stored) + "個のﾌｧｲﾙを登録しました。";
}

// ---- cells and records ----

std::string SpecValueText(float value) {
    std::string t = ShortestText(value);
    if (t.find('.') == std::string::npos && t.find('E') == std::string::npos) t += ".0";
    return t;
}

// Produces the cells that follow the row number. Line breaks are turned into their placeholder
// before the split and restored afterwards in the kinds that show them. Resizing pads short
// entries with empty cells, so later code can rely on the column positions; an empty entry gives
// no cells at all.
std::vector<std::string> SpecCellsOfEntry(SpecListId list, const std::string& entry) {
    if (entry.empty()) return {};
    std::vector<std::string> f = Split(BreaksToMark(entry));
    switch (list) {
        case SpecListId::kBrace:
            f.resize(6);
            // A missing or non-numeric multiplier reads as 0 and shows as "0.0".
            f[1] = SpecValueText(static_cast<float>(Val(f[1])));
            f[5] = MarkToBreaks(f[5]);
            break;
        case SpecListId::kHinBrace:
            // A line with more fields than the columns shows the first seven.
            // A number no single-precision value holds (the reader refused its
            // entry) is shown as it stands.
            f.resize(7);
            if (!FloatFieldOverflows(f[1])) f[1] = SpecValueText(static_cast<float>(Val(f[1])));
            for (std::string& c : f) c = MarkToBreaks(c);
            break;
        case SpecListId::kHorizon:
            f.resize(4);
            break;
        case SpecListId::kSiguti:
            // A line with more fields than the columns shows the first five.
            f.resize(5);
            // The padded form is needed in both number columns, since either can become the sort
            // key.
            f[1] = SigutiNumberText(f[1]);
            f[2] = SigutiNumberText(f[2]);
            for (std::string& c : f) c = MarkToBreaks(c);
            break;
    }
    return f;
}

// The reverse of SpecCellsOfEntry: cell 0, the row number, is left out because position in the
// list replaces it. Line breaks become placeholders so that a record stays on one line of the
// file.
std::string SpecRecordOfRow(SpecListId list, const std::vector<std::string>& row) {
    if (list == SpecListId::kHinBrace) {
        // A typed record: numbers in their shortest form, the class whole;
        // a number beyond its field stays as it was written.
        auto number = [&](size_t i) {
            const std::string cell = CellOf(row, i);
            return FloatFieldOverflows(cell) ? cell
                                             : ShortestText(static_cast<float>(Val(cell)));
        };
        const std::string kubun = CellOf(row, 3);
        // Seven fields are written whatever the row's length, with missing text cells empty and
        // missing numbers taken as zero. The class is rounded half to even, so 2.5 is stored as 2
        // and 3.5 as 4.
        return BreaksToMark(CellOf(row, 1)) + "," + number(2) + "," +
               (CodeFieldOverflows(kubun)
                    ? kubun
                    : std::to_string(static_cast<int>(RoundHalfEven(Val(kubun))))) +
               "," +
               BreaksToMark(CellOf(row, 4)) + "," + number(5) + "," + number(6) + "," + number(7);
    }
    std::string r;
    // Starts at 1 to skip the row number; a row holding nothing else gives an empty record.
    for (size_t i = 1; i < row.size(); ++i) {
        if (i > 1) r += ",";
        r += BreaksToMark(row[i]);
    }
    return r;
}

// ---- the editor ----

SpecListEditor::SpecListEditor(const SpecEditorKind& kind, VQEJiku* project)
    : kind_(kind), project_(project), work_(std::make_unique<VQEJiku>()) {
    // The history is shared with the main window: this editor steps only
    // through its own edits, and the window gets its steps back on close.
    outerHistory_ = TheEditHistory();
    // Runs after the outer history has been saved, as clearing first would lose the main window's
    // steps.
    UndoClear(undoItem, redoItem);
    FileListShow();
}

// Puts the saved history back as a whole, so steps recorded during the editor's life do not
// outlast it.
SpecListEditor::~SpecListEditor() { TheEditHistory() = outerHistory_; }

// Compares paths in their relative form, so the same file written two ways counts as a duplicate.
// Returns the message to show, or an empty text when the row was added. The settings are untouched
// until FileListReg runs.
std::string SpecListEditor::FileListAdd(const std::string& path, const std::string& memo) {
    const std::string name = FullPathToRel(path);
    for (const SpecFileRow& r : files)
        if (FullPathToRel(RelPathToFull(Trim(r.path))) == name)
            return name + "は、すでに存在します。異なる名前を付けてください。";
    files.push_back({name, BreaksToMark(memo)});
    return "";
}

void SpecListEditor::FileListDelete(std::vector<int> selected) {
    // Highest index first, so an erase does not shift the rows still to be removed: for 1 and 3,
    // row 3 goes first and row 1 keeps its index.
    std::sort(selected.rbegin(), selected.rend());
    for (int i : selected)
        if (i >= 0 && i < static_cast<int>(files.size())) files.erase(files.begin() + i);
    // A deletion is stored at once and silently, together with any rows added but not yet
    // registered.
    FileListReg(false);
}

int SpecListEditor::FileListReg(bool message) {
    const int stored = SpecFileListStore(kind_, files);
    if (message) MsgBox(SpecFileListStoredText(stored));
    return stored;
}

// Tests run from the general to the specific: readable, not empty, at least two lines, then the
// tag in the first line. The memo is filled in when all of them pass, so a refused file leaves the
// caller's text as it was.
bool SpecListEditor::SiyouFileCheck(const std::string& path, std::string& memo) {
    // Nothing of the editor changes until the file has passed.
    auto refuse = [&](const std::string& why) {
        MsgBox(path + kCrLf + kind_.refusal + (why.empty() ? "" : kCrLf + why));
        return false;
    };
    std::string text, why;
    if (!ReadListText(path, text, why)) return refuse(why);
    if (text.empty()) return refuse("ファイルが空です。");
    if (text.find_first_of("\r\n") == std::string::npos)
        return refuse("2 行目（メモの行）がありません。");
    const std::string first(FirstLine(text));
    bool ok = false;
    switch (kind_.list) {
        case SpecListId::kBrace:
            // The prefix accepts both the older tag and "EWALLLIST2"; the test further down tells
            // them apart and gives the older form a fixed memo.
            ok = first.rfind("EWALLLIST", 0) == 0;
            break;
        case SpecListId::kHinBrace:
        case SpecListId::kSiguti:
        case SpecListId::kHorizon: {
            // Only the part before the equals sign is compared, ignoring ASCII case: "Siguti = x"
            // gives "SIGUTI" and passes. Without an equals sign the whole line is taken.
            const std::size_t eq = first.find('=');
            ok = AsciiUpper(Trim(first.substr(0, eq))).find(kind_.section) != std::string::npos;
            break;
        }
    }
    if (!ok) return refuse("");
    // The memo line carries no key: all of it is the memo.
    if (kind_.list == SpecListId::kBrace && first.rfind("EWALLLIST2", 0) != 0)
        memo = "旧耐力壁仕様設定ファイル";
    else
        memo = MarkToBreaks(ListMemoLine(text));
    m_EndType = 0;
    return true;
}

// Does not save anything itself: it reports the answer and leaves the saving to the caller. With
// no pending edits it returns 7, the message box code for No, without asking. Answering No drops
// the changed flag, which lets the caller move on.
int SpecListEditor::SaveCheck() {
    if (!changed) return 7;
    const int answer = MsgBox(std::string("ﾌｧｲﾙまたはﾌﾟﾛｼﾞｪｸﾄ用に保存してください。") + kCrLf +
                                  kCrLf + "    保存しない場合 「いいえ」",
                              kYesNoCancel + kInformation);
    if (answer == kResNo) changed = false;
    return answer;
}

bool SpecListEditor::ModeChoose(int16_t mode) {
    // SaveCheck has to be evaluated first, because it may clear the flag tested after it. Yes and
    // Cancel both keep the present mode, so the user can save before switching.
    if (SaveCheck() != kResNo && changed) return false;
    m_ProjEdit = mode;
    return true;
}

// The horizontal kind has no working list here and counts as empty.
int16_t SpecListEditor::WorkCount() const {
    switch (kind_.list) {
        case SpecListId::kBrace:
            return work_->BraceCount();
        case SpecListId::kHinBrace:
            return work_->HinBraceCount();
        case SpecListId::kSiguti:
            return work_->SigutiCount();
        case SpecListId::kHorizon:
            break;
    }
    return 0;
}

std::string SpecListEditor::WorkEntry(int16_t i) const {
    switch (kind_.list) {
        case SpecListId::kBrace:
            return work_->BraceList(i);
        case SpecListId::kHinBrace:
            return work_->HinBraceList(i);
        case SpecListId::kSiguti:
            return work_->SigutiList(i);
        case SpecListId::kHorizon:
            break;
    }
    return "";
}

// Replaces the whole working list. Index 0 stands for appending, so the clear must come first or
// the new records would follow the old ones.
void SpecListEditor::WorkSet(const std::vector<std::string>& records) {
    VQEJiku& w = *work_;
    switch (kind_.list) {
        case SpecListId::kBrace:
            w.BraceCountClear();
            for (const std::string& r : records) w.BraceListSet(0, r);
            break;
        case SpecListId::kHinBrace:
            w.HinBraceCountClear();
            for (const std::string& r : records) w.HinBraceList(0, r);
            break;
        case SpecListId::kSiguti:
            w.SigutiCountClear();
            for (const std::string& r : records) w.SigutiListSet(0, r);
            break;
        case SpecListId::kHorizon:
            break;
    }
}

// Mode 1 loads from a file, mode 2 from the project, and any other mode shows what the working
// list already holds. An empty source still returns true, after a message, because the user may
// type entries in directly. False means the file was not found or there was nothing to show in the
// last case.
bool SpecListEditor::EntryTabLoad(const std::string& txtFile) {
    bool none = false;
    if (m_ProjEdit == 1) {
        currentFile = RelPathToFull(txtFile);
        if (!VQmyLib::ExistFile(currentFile, false)) {
            MsgBox(currentFile + "が見つかりません。");
            return false;
        }
        const int16_t read = WorkRead(currentFile);
        if (read != 0 && WorkCount() > 0) {
            // Copies the file into the work folder before any edit can overwrite it; UndoOverwrite
            // later restores from this copy.
            m_UndoFile =
                VQmyLib::MkFullPathName(WorkFolder, VQmyLib::MkFileName(currentFile, true));
            CopyFileAtomic(currentFile, m_UndoFile);
            SiyouListShow();
        } else {
            none = true;
        }
    } else if (m_ProjEdit == 2) {
        const std::vector<std::string> records = ProjectRecords();
        if (records.empty()) {
            none = true;
        } else {
            // The records pass through the working list because SiyouListShow builds the table
            // from there.
            WorkSet(records);
            SiyouListShow();
        }
    } else {
        return SiyouListShow();
    }
    if (none)
        MsgBox(std::string(kind_.notRegistered) + kCrLf +
               "直接入力するか、前ﾍﾟｰｼﾞに戻って既存ﾌｧｲﾙを選択して「ﾌｧｲﾙ編集」で編集ください。");
    return true;
}

int16_t SpecListEditor::WorkRead(const std::string& file) {
    // Read into a fresh copy: a failed read leaves the list as it was.
    auto fresh = std::make_unique<VQEJiku>();
    int16_t read = 0;
    switch (kind_.list) {
        case SpecListId::kBrace:
            read = fresh->BraceListRead(file);
            break;
        case SpecListId::kHinBrace:
            read = fresh->HinBraceListRead(file);
            break;
        case SpecListId::kSiguti:
            read = fresh->SigutiListRead(file);
            break;
        case SpecListId::kHorizon:
            break;
    }
    // The previous list moves into the local pointer and is released on return. A result of 0
    // means nothing was read, and then no swap takes place.
    if (read != 0) std::swap(work_, fresh);
    return read;
}

// For joints this can change the project as well as read it, since JointProjectLoad may fill one
// of its two lists from the other. Entries are numbered from 1, and blank ones are left out.
std::vector<std::string> SpecListEditor::ProjectRecords() {
    std::vector<std::string> records;
    if (!project_ || (kind_.list == SpecListId::kSiguti && !JointProjectLoad())) return records;
    const int16_t n = kind_.list == SpecListId::kBrace      ? project_->BraceCount()
                      : kind_.list == SpecListId::kHinBrace ? project_->HinBraceCount()
                                                            : project_->SigutiCount();
    for (int16_t i = 1; i <= n; ++i) {
        const std::string e = kind_.list == SpecListId::kBrace      ? project_->BraceList(i)
                              : kind_.list == SpecListId::kHinBrace ? project_->HinBraceList(i)
                                                                    : project_->SigutiList(i);
        if (!e.empty()) records.push_back(BreaksToMark(e));
    }
    return records;
}

// The project's joint list and hardware list brought in step; false when
// both are empty.
bool SpecListEditor::JointProjectLoad() {
    VQShd* shd = project_->ShdLink();
    const int16_t n = project_->SigutiCount();
    if (n > 0) {
        // The joint list takes precedence: if the counts differ, the hardware list is rebuilt from
        // it. Equal counts are taken as being in step, without comparing the contents.
        if (shd && shd->KanamonoCount() != n) {
            shd->CountClear();
            for (int16_t i = 1; i <= n; ++i)
                if (const std::string e = project_->SigutiList(i); !e.empty())
                    shd->KanamonoAdd(e, VQShd::kJointFileOrder);
        }
        return true;
    }
    if (!shd || shd->KanamonoCount() == 0) return false;
    // Values the hardware list does not hold (N value, class) read -1.
    project_->SigutiCountClear();
    // Builds a record in the joint file's field order: short name, N value, tension, class,
    // specification. A name A with value 5.1 becomes "A,-1,5.1,-1," followed by its specification.
    for (int16_t i = 1; i <= shd->KanamonoCount(); ++i)
        project_->SigutiListSet(0, shd->KanamonoKigou(i) + ",-1," +
                                       ShortestText(shd->KanamonoValue(i)) + ",-1," +
                                       BreaksToMark(shd->KanamonoSiyou(i)));
    return true;
}

// Discards the table and rebuilds it from the working list, so edits not yet stored are lost. Rows
// are cleared before the empty check, which leaves a blank table when it returns false.
bool SpecListEditor::SiyouListShow() {
    rows.rows.clear();
    const int16_t n = WorkCount();
    if (n == 0) {
        MsgBox("ﾌｧｲﾙまたはﾌﾟﾛｼﾞｪｸﾄの編集のいずれかを選択ください。");
        return false;
    }
    for (int16_t i = 1; i <= n; ++i) {
        std::vector<std::string> row{std::to_string(i)};
        for (std::string& c : SpecCellsOfEntry(kind_.list, WorkEntry(i))) row.push_back(c);
        rows.rows.push_back(std::move(row));
    }
    if (kind_.autoSort) SortRows(2);
    return true;
}

// Cell 0 must equal the row's position plus one after any insertion, removal or reordering. It
// also guarantees that a row has at least one cell, which code starting at the second cell needs.
void SpecListEditor::Renumber() {
    for (size_t i = 0; i < rows.rows.size(); ++i) {
        if (rows.rows[i].empty()) rows.rows[i].push_back("");
        rows.rows[i][0] = std::to_string(i + 1);
    }
}

void SpecListEditor::HistoryStep(const std::string& before, const std::string& after,
                                 int16_t kind) {
    UndoMenuSet(before, after, kind, undoItem, redoItem);
}

// Kind 0 changes a row, 1 adds one, and any other value deletes the selected rows. Returns the
// 1-based row to show, 0 when refused or after a delete, and -1 for a change outside the table.
// The number is checked for all kinds, but only a change uses it to pick the row.
int SpecListEditor::SiyouDataEdit(int16_t kind, const std::string& number,
                                  const std::string& refusal, const std::vector<std::string>& cells,
                                  const std::vector<int>& selected) {
    // Rounds half to even: "2.5" means row 2, while "0.4" becomes 0 and is refused like text that
    // is not a number.
    const double value = IsNumeric(Trim(number)) ? RoundHalfEven(Val(number)) : 0;
    if (value == 0) {
        MsgBox("番号が不適当です。", kCritical, "ﾃﾞｰﾀ登録");
        return 0;
    }
    const int n = static_cast<int>(value);
    const std::string name = Trim(cells.empty() ? std::string() : cells[0]);
    auto nameOf = [](const std::vector<std::string>& row) { return Trim(CellOf(row, 1)); };
    if (kind == 1) {
        for (const auto& row : rows.rows)
            if (nameOf(row) == name && !name.empty()) {
                MsgBox("同一略称のデータの追加はできません。", kInformation, kind_.entryTitle);
                return 0;
            }
    }
    // The caller passes its objection to the typed fields as text. Deleting uses none of those
    // fields, so the objection does not block it.
    if (kind != 2 && !refusal.empty()) {
        MsgBox(refusal, kInformation, kind_.entryTitle);
        return 0;
    }
    std::string before, after;
    int shown = 0;
    if (kind == 0) {
        if (n < 1 || n > static_cast<int>(rows.rows.size())) {
            return -1;  // the window beeps
        }
        for (size_t i = 0; i < rows.rows.size(); ++i)
            if (static_cast<int>(i) != n - 1 && nameOf(rows.rows[i]) == name) {
                MsgBox("同一略称に変更できません。", kInformation, kind_.entryTitle);
                return 0;
            }
        // Kinds that keep no history start afresh with each edit, so just the latest one can be
        // undone.
        if (!kind_.keepsHistory) UndoClear(undoItem, redoItem);
        std::vector<std::string>& row = rows.rows[static_cast<size_t>(n - 1)];
        before = RowText(row);
        // Keeps the number cell and drops the old cells, so a shorter new set leaves no remains of
        // the former entry.
        row.resize(1);
        for (const std::string& c : cells) row.push_back(c);
        after = RowText(row);
        shown = n;
    } else if (kind == 1) {
        if (!kind_.keepsHistory) UndoClear(undoItem, redoItem);
        // A lone row without a name counts as a placeholder and is replaced, so the first real
        // entry gets number 1. Kinds that keep history append instead, unless the table is empty.
        const bool reuse = rows.rows.empty() || (!kind_.keepsHistory && rows.rows.size() == 1 &&
                                                 nameOf(rows.rows[0]).empty());
        if (reuse)
            rows.rows.assign(1, {"1"});
        else
            rows.rows.push_back({std::to_string(rows.rows.size() + 1)});
        std::vector<std::string>& row = rows.rows.back();
        for (const std::string& c : cells) row.push_back(c);
        after = RowText(row);
        shown = static_cast<int>(rows.rows.size());
    } else {
        if (!rows.rows.empty()) {
            if (!kind_.keepsHistory) UndoClear(undoItem, redoItem);
            std::vector<int> order = selected;
            // Descending order keeps the remaining indexes valid during erasing, and removing
            // duplicates stops an index selected twice from taking the following row too. The
            // saved lines are therefore in reverse: deleting rows 2 and 4 stores row 4 first.
            std::sort(order.rbegin(), order.rend());
            order.erase(std::unique(order.begin(), order.end()), order.end());
            for (int i : order) {
                if (i < 0 || i >= static_cast<int>(rows.rows.size())) continue;
                // One line a row: the rows' own line breaks as the placeholder.
                if (!before.empty()) before += "\n";
                before += BreaksToMark(RowText(rows.rows[static_cast<size_t>(i)]));
                rows.rows.erase(rows.rows.begin() + i);
            }
            Renumber();
            // The list as it stands goes into the project at once, but only
            // while the project's list is the one edited.
            if (kind_.deleteWritesProject && m_ProjEdit == 2 && !rows.rows.empty())
                ProjectStore(SiyouListGet());
        }
        changed = true;
    }
    // The pair of texts tells the kinds of edit apart: a change has both, an add has no earlier
    // text, and a delete has no later text. UndoApply relies on this to recognise deletes.
    HistoryStep(before, after, kind);
    changed = true;
    Renumber();
    if (kind_.autoSort && !rows.rows.empty()) {
        // The entry takes its place by N value; the fields show it there.
        const std::vector<std::string> edited =
            shown > 0 ? rows.rows[static_cast<size_t>(shown - 1)] : std::vector<std::string>{};
        // Sorting renumbers the rows, so the copy taken beforehand is searched for by its cells
        // from the second on, and the returned number follows the entry to its new place.
        SortRows(2);
        if (shown > 0)
            for (size_t i = 0; i < rows.rows.size(); ++i)
                if (std::equal(rows.rows[i].begin() + 1, rows.rows[i].end(), edited.begin() + 1,
                               edited.end()))
                    shown = static_cast<int>(i + 1);
    }
    return shown;
}

// Takes and returns 0-based positions, unlike the 1-based number of SiyouDataEdit. A move past
// either end changes nothing and returns the row unchanged, so the selection can stay on it.
int SpecListEditor::RowMove(int row, int step) {
    const int to = row + step;
    if (row < 0 || to < 0 || row >= static_cast<int>(rows.rows.size()) ||
        to >= static_cast<int>(rows.rows.size()))
        return row;
    std::swap(rows.rows[static_cast<size_t>(row)], rows.rows[static_cast<size_t>(to)]);
    Renumber();
    changed = true;
    return to;
}

bool SpecListEditor::SortChoose(int16_t option) {
    sortOption = option;
    int32_t walls = 0;
    // Adds up members of this list's kind over all storeys. The warning concerns specifications
    // already assigned, so a model without such members is sorted without asking.
    for (int s = 1; s <= gModel.StoreyCount; ++s) walls += MemberCount(kind_.wallKind, s);
    if (walls > 0 && MsgBox(std::string(kind_.sortWarning) + kCrLf + "実行しますか？",
                            kYesNoCancel + kExclamation) != kResYes)
        return false;
    // The option doubles as the column: 1 sorts by short name and 2 by the first value column.
    // Other options leave the order alone.
    if (option == 1 || option == 2) SiyouListSort(option);
    return true;
}

void SpecListEditor::SortRows(int column) {
    // Keys are compared as text, not as numbers, which is why joint values are padded beforehand.
    // The stable sort keeps rows with equal keys in their existing order.
    std::stable_sort(rows.rows.begin(), rows.rows.end(), [column](const auto& a, const auto& b) {
        return CellOf(a, static_cast<size_t>(column)) < CellOf(b, static_cast<size_t>(column));
    });
    Renumber();
}

// Marks the list as changed, which SortRows does not do: sorting merely for display must not bring
// up the save question.
void SpecListEditor::SiyouListSort(int column) {
    SortRows(column);
    changed = true;
}

void SpecListEditor::SortBeforeWrite(int16_t) {
    if (!kind_.autoSort) return;
    // Two application types order joints by allowable tension, the others by N value. The table
    // itself is reordered, so screen and output agree.
    SiyouListSort(CurrentAppType == kAppQWood || CurrentAppType == kAppVqwood ? 3 : 2);
}

// Direction 1 undoes and any other value redoes. Deletes are handled here because one step may
// cover several rows; changes and adds go to UndoListApply. The entry is examined before UndoPop,
// since the pop moves the position.
int SpecListEditor::UndoApply(int16_t direction) {
    EditHistory& h = TheEditHistory();
    const int16_t at = direction == 1 ? h.undoPosition() : h.redoPosition();
    int shown = 0;
    if (at >= 1 && at <= h.count() && h.entry(at).after.empty() && !h.entry(at).before.empty()) {
        // A delete: each line is a row of its own.
        std::string before, after;
        UndoPop(direction, before, after);
        std::vector<std::string> lines;
        for (size_t p = 0;;) {
            const size_t e = before.find('\n', p);
            lines.push_back(before.substr(p, e == std::string::npos ? e : e - p));
            if (e == std::string::npos) break;
            p = e + 1;
        }
        // The lines were stored highest row first, so reading them backwards restores the original
        // order among them. The split comes before MarkToBreaks, as a restored line break would
        // look like the end of a row.
        for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
            const std::vector<std::string> fields = RowFieldsOf(MarkToBreaks(*it));
            if (direction == 1) {
                // Restored rows go to the end of the table, not to their former places; the empty
                // first cell is filled by Renumber.
                std::vector<std::string> row{""};
                row.insert(row.end(), fields.begin(), fields.end());
                rows.rows.push_back(std::move(row));
                shown = static_cast<int>(rows.rows.size());
            } else {
                // Numbers may have changed since the delete, so the row is found by its other
                // cells and the first match is removed.
                for (size_t i = 0; i < rows.rows.size(); ++i)
                    if (std::vector<std::string>(rows.rows[i].begin() + 1, rows.rows[i].end()) ==
                        fields) {
                        rows.rows.erase(rows.rows.begin() + static_cast<long>(i));
                        break;
                    }
            }
        }
    } else {
        shown = UndoListApply(direction, rows);
    }
    Renumber();
    if (kind_.autoSort) SortRows(2);
    undoItem.enabled = UndoEnabled();
    redoItem.enabled = RedoEnabled();
    return shown;
}

std::vector<std::string> SpecListEditor::SiyouListGet() const {
    std::vector<std::string> records;
    for (const auto& row : rows.rows) records.push_back(SpecRecordOfRow(kind_.list, row));
    return records;
}

// The layout mirrors what SiyouFileCheck expects: tag on the first line, memo on the second.
// Explanatory lines follow, then the data mark, the records and the end mark. A memo of several
// lines is folded into placeholders, otherwise its second line would be read as something else.
std::string SpecListEditor::FileText(const std::vector<std::string>& records,
                                     const std::string& memo) const {
    std::vector<std::string> lines;
    switch (kind_.list) {
        case SpecListId::kBrace:
            lines.push_back(kBraceFileTag);
            lines.push_back(BreaksToMark(memo));
            lines.insert(lines.end(), kBraceFileComment.begin(), kBraceFileComment.end());
            break;
        case SpecListId::kHinBrace:
            lines.push_back(kHinBraceFileTag);
            lines.push_back(BreaksToMark(memo));
            lines.insert(lines.end(), kHinBraceFileComment.begin(), kHinBraceFileComment.end());
            break;
        case SpecListId::kSiguti:
            lines.push_back(kSigutiFileTag);
            lines.push_back(BreaksToMark(memo));
            lines.insert(lines.end(), kSigutiFileComment.begin(), kSigutiFileComment.end());
            break;
        case SpecListId::kHorizon:
            lines.push_back("HORIZON = HORIZON");
            lines.push_back(BreaksToMark(memo));
            lines.push_back("略称,区分(1:床　2:ﾔﾈ　3:火打ち),⊿Qaの値,仕様 の順に並ぶ");
            break;
    }
    lines.push_back(kDataMark);
    lines.insert(lines.end(), records.begin(), records.end());
    lines.push_back(kEndMark);
    std::string text;
    // Line breaks go between lines, so the text ends directly after the end mark.
    for (size_t i = 0; i < lines.size(); ++i) text += (i ? kCrLf : "") + lines[i];
    return text;
}

// The model is marked as changed and the end type set to 3 after a successful store, so a refusal
// leaves both as they were.
bool SpecListEditor::ProjectStore(const std::vector<std::string>& records) {
    if (!ProjectListStore(records)) return false;
    gModel.DataChangedState = 2;
    m_EndType = 3;
    return true;
}

bool SpecListEditor::ProjectListStore(const std::vector<std::string>& records) {
    if (!project_) return false;
    switch (kind_.list) {
        case SpecListId::kHorizon:
            return false;
        case SpecListId::kBrace:
            project_->BraceCountClear();
            // Positions start at 1 and follow the table order. The list was cleared just before,
            // so a shorter new list leaves no old entries behind.
            for (size_t i = 0; i < records.size(); ++i)
                project_->BraceListSet(static_cast<int16_t>(i + 1), records[i]);
            if (!currentFile.empty()) project_->BraceListFileName(currentFile);
            break;
        case SpecListId::kHinBrace:
            project_->HinBraceCountClear();
            for (size_t i = 0; i < records.size(); ++i)
                project_->HinBraceList(static_cast<int16_t>(i + 1), records[i]);
            if (!currentFile.empty()) project_->HinBraceListFileName(currentFile);
            break;
        case SpecListId::kSiguti:
            project_->SigutiCountClear();
            for (size_t i = 0; i < records.size(); ++i)
                project_->SigutiListSet(static_cast<int16_t>(i + 1), records[i]);
            if (!currentFile.empty()) project_->SigutiListFileName(currentFile);
            project_->KanamonoComment(KanamonoCommentMarked(comment));
            // The hardware list is rebuilt from the same records, keeping its count in step with
            // the joint list, which is the condition JointProjectLoad tests. The comment goes to
            // both for the same reason.
            if (VQShd* shd = project_->ShdLink()) {
                shd->CountClear();
                for (const std::string& r : records) shd->KanamonoAdd(r, VQShd::kJointFileOrder);
                shd->KanamonoComment(KanamonoCommentMarked(comment));
            }
            break;
    }
    return true;
}

// End type 1 overwrites the current file, 2 asks for a new name and 3 stores in the project.
// Returns true only if something was written; a cancelled dialog, an empty table or a write error
// gives false.
bool SpecListEditor::SiyouListSave(int16_t endType, const std::string& memo) {
    std::string target;
    if (endType == 1) {
        target = currentFile;
        if (target.empty()) endType = 2;  // nothing to overwrite: ask for a name
    }
    if (endType == 2) {
        for (;;) {
            // The user's list: not among the program's own files.
            target = VQmyLib::ShowSaveFileDlg(kind_.saveFilter, kind_.saveTitle,
                                              UserFilesFolder(), 1, "");
            if (!target.empty()) break;
            if (MsgBox(std::string("ｷｬﾝｾﾙされました") + kCrLf + "再度実行しますか？",
                       kYesNo + kInformation, "保存ﾌｧｲﾙ名の設定") != kResYes)
                return false;
        }
    }
    // Runs before the records are collected, so the output has the chosen order. For kinds with
    // automatic sorting the next call sorts again and its column becomes the main key.
    if (sortOption == 1 || sortOption == 2) SiyouListSort(sortOption);
    SortBeforeWrite(endType);
    const std::vector<std::string> records = SiyouListGet();
    bool written = false;
    // An empty table is not written, so an existing file or project list is not replaced by
    // nothing.
    if (!records.empty()) {
        if (endType == 3) {
            written = ProjectStore(records);
        } else {
            try {
                VQmyLib::TextFileSave(target, FileText(records, memo));
                written = true;
            } catch (const std::exception& e) {
                MsgBox(e.what(), kExclamation, kind_.saveTitle);
            }
        }
        // Must come after the sorts above, which set the flag themselves. After a failed write it
        // stays set, and SaveCheck still asks.
        if (written) changed = false;
    }
    if (endType == 1) {
        m_EndType = kind_.endTypeByCommand ? 1 : 0;
        // Undoing the overwrite is offered only while the copy made by EntryTabLoad exists.
        undoSaveEnabled = !m_UndoFile.empty() && VQmyLib::ExistFile(m_UndoFile, false);
    } else if (endType == 2) {
        m_EndType = kind_.endTypeByCommand ? 2 : 0;
    }
    return written;
}

// Puts the copy made at loading back over the current file, leaving the table as it is. The offer
// is withdrawn first, so it lasts for one attempt per overwrite.
bool SpecListEditor::UndoOverwrite() {
    undoSaveEnabled = false;
    if (m_UndoFile.empty() || currentFile.empty()) return false;
    std::string error;
    if (!CopyFileAtomic(m_UndoFile, currentFile, &error)) {
        MsgBox(error, kExclamation);
        return false;
    }
    return true;
}

// Once the job is open, the paths out of here end it with AbortDoc or EndDoc. An open result above
// 10 counts as a refusal and needs no closing. The optional question comes after the empty check,
// so the user is not asked about a print that cannot happen.
bool SpecListEditor::Print(intptr_t window, const std::function<void(VQEJiku&)>& chapter,
                           const std::function<bool()>& ask) {
    if (ChapterJobOpen(-1, window, kind_.printTitle) > 10) return false;
    // A job left open would swallow the next print: stopping abandons it.
    if (kind_.printEmpty && rows.rows.empty()) {
        MsgBox(kind_.printEmpty);
        ChapterEngine().AbortDoc();
        return false;
    }
    if (ask && !ask()) {
        ChapterEngine().AbortDoc();
        return false;
    }
    std::vector<std::string> kept;
    // Copies the loaded entries because the chapter reads the working list, which is filled with
    // the edited rows for the print and put back afterwards. Printing thus shows unsaved edits
    // without making them the loaded state.
    for (int16_t i = 1; i <= WorkCount(); ++i) kept.push_back(BreaksToMark(WorkEntry(i)));
    SortBeforeWrite(0);
    WorkSet(SiyouListGet());
    if (chapter) chapter(*work_);
    ChapterEngine().EndDoc();
    WorkSet(kept);
    return true;
}

}  // namespace zel
