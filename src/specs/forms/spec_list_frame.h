// The frame the three list editors (walls, joints, diaphragms) share: the file tab of registered
// list files, the entry tab with its list, buttons and sort options, the menus, hints and closing.
// Each editor adds its entry fields.
#pragma once

#include <QDialog>
#include <QHash>
#include <array>
#include <memory>
#include <string>

#include "specs/spec_editor.h"

class QAction;
class QButtonGroup;
class QGridLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;

namespace zel {

class VQEJiku;

class SpecListFrame : public QDialog {
    Q_OBJECT
public:
    SpecListFrame(const SpecEditorKind& kind, VQEJiku* project, QWidget* parent = nullptr);
    // On an editor of another kind of list.
    SpecListFrame(std::unique_ptr<SpecListEditor> editor, QWidget* parent = nullptr);
    ~SpecListFrame() override;

    SpecListEditor& Editor() { return *editor_; }
    int16_t m_ProjEdit() const { return editor_->m_ProjEdit; }
    int16_t m_EndType() const { return editor_->m_EndType; }
    const std::string& m_UndoFile() const { return editor_->m_UndoFile; }

    // ---- file tab ----
    void FileListShow();
    void FileListSelect(int n);
    void cmdOpen_Click();
    void cmdFileAdd_Click();
    void cmdFiledel_Click();
    void cmdReg_Click();
    void cmdFileEdit_Click();
    void cmdProjEdit_Click();
    // ---- entry tab ----
    void TabChanged(int tab);
    void SiyouListShow();
    void SiyouDataEdit(int16_t kind);
    void cmdListMove(int step);
    void optSort_Click(int option);
    void UndoRedo(int16_t direction);
    void SiyouListSave(int16_t endType);
    void mnuUndoSave_Click();
    void mnuClose_Click();
    virtual void Print(int16_t outputType);

    QTabWidget* SSTab1 = nullptr;
    QTreeWidget* lstViewFile = nullptr;
    QLineEdit* txtFile = nullptr;
    QPlainTextEdit* txtMemo = nullptr;
    QPushButton* cmdFiledel = nullptr;
    QPushButton* cmdReg = nullptr;
    QPushButton* cmdOpen = nullptr;
    QPushButton* cmdFileAdd = nullptr;
    QPushButton* cmdFileEdit = nullptr;
    QPushButton* cmdProjEdit = nullptr;
    QTreeWidget* LstView = nullptr;
    QLineEdit* txtNo = nullptr;
    QPushButton* cmdCopy = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdDel = nullptr;
    QPushButton* cmdListUp = nullptr;
    QPushButton* cmdListDn = nullptr;
    std::array<QRadioButton*, 3> optSort{};
    QLabel* lblMsg = nullptr;
    QMenu* mnuFile = nullptr;
    QAction* mnuOpen = nullptr;
    QAction* mnuSave = nullptr;
    QAction* mnuSaveAs = nullptr;
    QAction* mnuProjSave = nullptr;
    QMenu* mnuPrint = nullptr;
    QAction* mnuUndoSave = nullptr;
    QAction* mnuClose = nullptr;
    QAction* mnuUndo = nullptr;
    QAction* mnuRedo = nullptr;

protected:
    // The editor's fields, below the list of the entry tab.
    virtual void FieldsBuild(QGridLayout* grid) = 0;
    // Row n (1-based) into the fields.
    virtual void SiyouDataShow(int n) = 0;
    // The fields as the row's cells 1.., and the refusal of the entry
    // checks (empty when they pass) for kind 0 change or 1 add.
    virtual std::vector<std::string> FieldCells() = 0;
    virtual std::string EntryRefusal(int16_t kind) = 0;
    // The chapter of the working copy for the print command.
    virtual void ChapterPrint(VQEJiku& work, int16_t outputType) = 0;
    // The largest entry number the number field takes.
    virtual double NumberLimit() const { return 1000; }
    // Checks of the editor before a change or an addition (kind 0, 1).
    virtual bool EditAllowed(int16_t) { return true; }
    // Call at the end of the editor's constructor.
    void FormLoad();
    void HintSet(QWidget* w, const QString& hint);
    QString formTag_;

    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    void BuildFileTab();
    void BuildEntryTab();
    void BuildMenus(QWidget* bar);
    void RowsToList();
    void ListClick();
    void MenuUndoSync();
    std::vector<int> SelectedRows() const;
    bool ModeChoose(int16_t mode, const QString& suffix);

    std::unique_ptr<SpecListEditor> editor_;
    QGridLayout* entryGrid_ = nullptr;
    QHash<QObject*, QString> hints_;
    bool closing_ = false;
    bool loading_ = false;
};

}  // namespace zel
