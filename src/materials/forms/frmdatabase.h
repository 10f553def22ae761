// The material database editor: registered database files, editing one
// database on fourteen data tabs, saving it and choosing the database the
// program uses afterwards.
#pragma once

#include <QDialog>
#include <QHash>
#include <QSet>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/undo_list.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;

namespace zel {

class VQdatabase;

// What the main window reads after the editor has closed.
struct DatabaseEditorResult {
    std::string destination;  // backup copy taken by 編集; "" after 上書き保存を元に戻す
    bool projectDatabase = false;
};

class frmDataBase : public QDialog {
    Q_OBJECT
public:
    explicit frmDataBase(QWidget* parent = nullptr);
    ~frmDataBase() override;

    // Shows the editor modally over the owner.
    static DatabaseEditorResult ShowEditor(QWidget* owner);

    enum class SaveResult { kSaved, kGoOn, kFailed };
    enum RowCommand { kRowChange = 0, kRowAdd = 1, kRowDelete = 2 };

    // --- file tab and files ---
    void cmdOpen_Click();
    void cmdEdit_Click();
    void cmdRegist_Click();
    void cmdFileAdd_Click();
    void cmdFileDel_Click();
    // Empty target: ask with the save dialog.
    SaveResult DatabaseSave(const std::string& target);
    void mnuSave_Click();
    void mnuSaveAs_Click();
    void mnuUndoSave_Click();
    // The closing steps; false when the user chose to stay.
    bool EditorCloseApply();
    DatabaseEditorResult Result() const;

    // --- data tabs ---
    void TabGridFill(int grid);
    void GridRowToBoxes(int grid, int row);
    void TabShow(int tab);
    bool TabCommit(int tab);
    void GridRowEdit(int grid, int command);
    void UndoApply(int16_t direction);

    // --- finish tab ---
    void FinishKindClick();
    void FinishDataSet(int16_t kind, int16_t unused = 0);
    void FinishReg(int16_t kind);
    void FinishRowEdit(int command);
    void FinishGridSetup();
    void FinishRowToBoxes(int row);
    void FinishButton_Click(int command);
    void cmdAlign_Click();

    // --- reference books, designers, office ---
    void BookCommand(int command);      // 0 追加 1 削除 2 ｺﾋﾟｰ 3 ↑ 4 ↓
    void DesignerCommand(int command);  // 0 登録 1 変更 2 削除
    void OfficeCommand(int command);

    // The rows of a grid as the core keeps them (k columns after No.).
    ListRows GridRows(int grid) const;

    // --- state ---
    std::unique_ptr<VQdatabase> editDb;
    std::string EditedFile;
    std::string m_Destination;
    int16_t modified = 0;
    int currentTab = 0;
    int16_t currentFinishKind = 0;
    int16_t pendingFinishKind = 0;
    bool deltaChanged = false;
    bool bookChanged = false;

    // --- controls ---
    QTabWidget* DatabaseEditorTab = nullptr;
    QLabel* lblMsg = nullptr;
    QAction* mnuSave = nullptr;
    QAction* mnuSaveAs = nullptr;
    QAction* mnuUndoSave = nullptr;
    QAction* mnuClose = nullptr;
    QAction* mnuUndo = nullptr;
    QAction* mnuRedo = nullptr;
    std::array<QTreeWidget*, 12> lvwData{};
    // file tab
    QLineEdit* txtFile = nullptr;
    QPlainTextEdit* txtMemo = nullptr;
    QPushButton* cmdOpen = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdRegist = nullptr;
    std::array<QPushButton*, 4> cmdFile{};  // 追加 削除 ↑ ↓
    QCheckBox* chkDefault = nullptr;
    QCheckBox* chkProject = nullptr;
    // grid tabs: No. box first, then one box per column; buttons 追加 変更 削除 ↑ ↓
    std::array<std::vector<QLineEdit*>, 12> txtData;
    std::array<std::array<QPushButton*, 5>, 12> cmdRow{};
    // finish tab: boxes No., 名称, 床用, 架構用, 地震用, LL, 内訳, 種別
    QListWidget* lstKind = nullptr;
    QComboBox* cmbLL = nullptr;
    std::array<QLineEdit*, 8> txtFinish{};
    std::array<QLabel*, 8> lblFinish{};
    std::array<QPushButton*, 5> cmdFinish{};
    QPlainTextEdit* txtNote = nullptr;
    QLineEdit* txtWidth = nullptr;
    QPushButton* cmdAlign = nullptr;
    // reference books
    QListWidget* lstBook = nullptr;
    QLineEdit* txtBook = nullptr;
    std::array<QPushButton*, 5> cmdBook{};
    // deflection limits
    std::array<QLineEdit*, 12> txtDelta{};
    // designers and office
    QListWidget* lstDesigner = nullptr;
    QLineEdit* txtDesignerName = nullptr;
    QComboBox* cmbQual = nullptr;
    QLineEdit* txtAuthority = nullptr;
    QLineEdit* txtRegNo = nullptr;
    std::array<QPushButton*, 3> cmdDesigner{};
    QListWidget* lstOffice = nullptr;
    QComboBox* cmbOfficeQual = nullptr;
    QLineEdit* txtPref = nullptr;
    QLineEdit* txtOfficeNo = nullptr;
    QLineEdit* txtOfficeName = nullptr;
    QLineEdit* txtPost = nullptr;
    QLineEdit* txtAddress = nullptr;
    QLineEdit* txtTel = nullptr;
    std::array<QPushButton*, 3> cmdOffice{};

    // Escape, the close box and 閉じる: the closing steps, then the window
    // closes; it stays open when the user chose to.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildFileTab();
    void BuildGridTab(int grid, const QStringList& labels, const QStringList& notes);
    void BuildFinishTab();
    void BuildBookTab();
    void BuildDeltaTab();
    void BuildDesignerTab();
    void HelpSet(QWidget* w, const QString& text);
    void FormOpen();
    void EditStateClear();
    void MenuUndoSync();
    void TabChanged(int tab);
    void FileRowClick();
    // The value boxes of a grid that pass their checks; false after the
    // message, with the focus in the refused box.
    bool GridBoxesValid(int grid);
    bool FinishBoxesValid();
    bool CommaFree(QWidget* box);
    void RowsToGrid(int grid, const ListRows& rows);
    int GridColumns(int grid) const;
    void DesignerListsFill();
    void GridMoved(int grid);
    void BooksChanged();
    void DeltaEdited();
    // The help text of the control that has the focus (none: empty).
    void FocusHelpShow();

    QHash<QObject*, QString> help_;
    QSet<QObject*> selectAllOnFocus_;
    bool building_ = true;
    bool closed_ = false;
};

}  // namespace zel
