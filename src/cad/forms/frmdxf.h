// The DXF conversion settings dialog: colours, line-type names, the member
// line codes, block names and table files of a settings object; saves and
// opens ".dxd" settings files and registers one for every later object.
#pragma once

#include <QDialog>
#include <array>
#include <map>
#include <memory>
#include <string>

#include "cad/dxf_dialog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace zel {

class VQDxf;

class frmDXF : public QDialog {
    Q_OBJECT
public:
    // dxf: the object to edit (null: the project document's, or a new one
    // without a document).
    explicit frmDXF(QWidget* parent = nullptr, VQDxf* dxf = nullptr);
    ~frmDXF() override;

    // Shows the dialog modally over the owner.
    static void Run(QWidget* owner);

    QTabWidget* SSTab1;
    // tab 0
    QListWidget* lstVQcolor;
    QListWidget* lstDXFcolor;
    QLabel* lblVQcolor;
    QLineEdit* txtDXFColor;
    QPushButton* cmdColorApply;
    QPushButton* cmdAllCol;
    // tab 1
    std::array<QLineEdit*, 5> txtLine{};
    QLabel* lblLineMsg;
    // tab 2
    QListWidget* lstMember;
    QListWidget* lstLine;
    QGroupBox* fraMember;
    QComboBox* cmbLineType;
    QComboBox* cmbColor;
    QLineEdit* txtMember;
    QPushButton* cmdMemberApply;
    // tab 3 (hidden)
    QGroupBox* fraBlock;
    std::array<QLineEdit*, 2> txtColm{};
    QLineEdit* txtTuka;
    // tab 4
    QLineEdit* txtStyle;
    QLineEdit* txtLtype;
    QLineEdit* txtBlockStyleFile;
    std::array<QPushButton*, 3> cmdStyleOpen{};
    QLabel* lblLayer;
    QLineEdit* txtLayer;
    // buttons and labels
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    QPushButton* cmdSave;
    QPushButton* cmdStanderd;
    QPushButton* cmdOpen;
    QCheckBox* chkReg;
    QLabel* lblReg;
    QLabel* lblFile;
    QLabel* lblMsg;

    // The file being edited ("" none).
    std::string EditFile;
    DxfDialogState state;
    VQDxf& Dxf() { return *dxf_; }

    void cmdOK_Click();
    void cmdCancel_Click();
    // True when the settings were written to a file.
    bool cmdSave_Click();
    void cmdOpen_Click();
    void cmdStanderd_Click();
    void cmdStyleOpen_Click(int index);
    void cmdMemberApply_Click();
    void cmdColorApply_Click();
    void cmdAllCol_Click();
    void lstMember_Click();
    // Empties a row of the code list: the kind then has no member line code.
    void lstLine_Clear(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    // Boxes and lists from the dialog's copy; allCodes shows all 29 codes.
    void Refill(bool allCodes);
    void FileLabel();
    // The boxes' texts into the dialog's copy (before it is applied).
    void BoxesToState();
    std::string ChkRegText() const;
    void Hint(QWidget* w, const std::string& text);
    bool BlockNameLeave(QLineEdit* box, bool lettersOnly);

    std::unique_ptr<VQDxf> own_;
    VQDxf* dxf_ = nullptr;
    std::map<QObject*, std::string> hints_;
};

}  // namespace zel
