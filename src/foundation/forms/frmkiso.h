// The foundation dialog "基礎の算定": kind, sections, materials and bar
// lists, weights, the three formula rows with their values, the overturning
// moment, and the print of the foundation plan and chapter. Not modal; it
// holds no data of its own: every value lives in the general items or the
// foundation object (the logic is in foundation/kiso_form.h).
#pragma once

#include <QDialog>
#include <QWidget>
#include <array>
#include <functional>
#include <string>

#include "foundation/kiso_add_form.h"
#include "foundation/kiso_form.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;

namespace zel {

class VQGene;
class VQKiso;

// The section sketch of a strip footing (0) or a mat slab (1).
class KisoSketch : public QWidget {
public:
    KisoSketch(int kind, QWidget* parent);
    QSize sizeHint() const override { return {200, 150}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int kind_;
};

class frmKiso : public QDialog {
    Q_OBJECT
public:
    frmKiso(QWidget* owner, std::function<void()> closed);
    ~frmKiso() override;

    // Modeless over the owner; `closed` runs when it unloads. The messages of
    // the fill come in the answer window "基礎データ" once it shows.
    static frmKiso* Show(QWidget* owner, std::function<void()> closed);
    // The open dialog, if any.
    static frmKiso* Current();
    // The computed values of a group shown again in the open dialog (the
    // foundation object's refresh).
    static void Refresh(int16_t group);

    // The boxes as the core sees them, and back.
    KisoForm FormGet() const;
    void FormPut(const KisoForm& form);

    void cmbKiso_Click(int index);
    void cmbKisoF_Click(int index);
    void chkSnow_Click();
    void chkKisoTM_Click();
    void cmdAutoCalc_Click(int index);
    void SSTab1_Click(int previous);
    void cmdPrint_Click();
    void cmdExit_Click();
    // The print's checks: false after a refused box or a finding shown.
    bool PrintCheck();

    // ---- the individual checks of tabs 3 to 7 (kinds 0 to 4) ----
    // 0 or 1 for long/short-term (kinds 0..2), the input mode (3, 4); -1 none.
    int16_t AddDataMode(int kind) const;
    void AddDataListShow(int kind);
    void AddDataRowShow(int kind, int row);
    // action 0 change, 1 add, 2 delete.
    void AddDataEdit(int action, int kind);
    // panel 0 uplift, 1 footing width; modes 0 axis, 1 absolute, 2 relative.
    void KaddPosConvert(int panel, int16_t from, int16_t to);
    void optPos_Click(int panel, int mode);
    void cmdEdit_Click(int panel);
    void cmdWn_Click();
    void cmdPreView_Click(int kind);
    const KisoDataList& DataList() const { return list_; }
    // The value boxes of a kind in record order.
    std::vector<QLineEdit*> AddBoxes(int kind) const;

    QTabWidget* SSTab1 = nullptr;
    // Tab 0.
    QComboBox* cmbKiso = nullptr;
    QComboBox* cmbKisoF = nullptr;
    QComboBox* cmbCon = nullptr;
    QComboBox* cmbBar = nullptr;
    QComboBox* cmbBase = nullptr;
    QComboBox* cmbFG = nullptr;
    QLineEdit* txtGspan = nullptr;
    QLineEdit* txtGMH = nullptr;
    QLineEdit* txtKaburiU = nullptr;
    QLineEdit* txtKaburiD = nullptr;
    std::array<QGroupBox*, 2> fraKiso{};
    QLineEdit* txtKisoB = nullptr;
    QLineEdit* txtKisoBD = nullptr;
    QLineEdit* txtKisoTB = nullptr;
    QLineEdit* txtKisoNH = nullptr;
    QLineEdit* txtKisoTH = nullptr;
    QLineEdit* txtBetaMH = nullptr;
    QLineEdit* txtBetaD = nullptr;
    QLineEdit* txtBetaTB = nullptr;
    QLineEdit* txtBetaTH = nullptr;
    QLineEdit* txtBetaFH = nullptr;
    QLineEdit* txtBeta3W = nullptr;
    QLabel* lblBeta3W = nullptr;
    QLabel* lblBeta = nullptr;
    // Tab 1.
    QLineEdit* txtTotalW = nullptr;
    QLineEdit* txtSnowS = nullptr;
    QLineEdit* txtSnowL = nullptr;
    QLineEdit* txtFeL = nullptr;
    QLineEdit* txtFSs = nullptr;
    QLineEdit* txtFLs = nullptr;
    QLineEdit* txtFa = nullptr;
    QCheckBox* chkFGw = nullptr;
    QCheckBox* chkFGb = nullptr;
    QLineEdit* txtFGb = nullptr;
    QCheckBox* chk1FLoad = nullptr;
    QLineEdit* txt1FLoad = nullptr;
    QLineEdit* txtFm = nullptr;
    QPlainTextEdit* txtFL = nullptr;
    QLineEdit* txtFt = nullptr;
    QPlainTextEdit* txtFW = nullptr;
    QLineEdit* txtBetaA = nullptr;
    QPlainTextEdit* txtBeta = nullptr;
    std::array<QCheckBox*, 4> chkCalcChange{};
    std::array<QPushButton*, 4> cmdAutoCalc{};
    // Tab 2.
    QCheckBox* chkKisoTM = nullptr;
    QLineEdit* txtMo = nullptr;
    QLineEdit* txtML = nullptr;
    QLineEdit* txtMmL = nullptr;
    QPlainTextEdit* txtMt = nullptr;
    QPlainTextEdit* txtScomment = nullptr;
    QLineEdit* txtFeS = nullptr;
    QLabel* lblFeS = nullptr;
    // Below the tabs.
    QCheckBox* chkVtFGCalcType = nullptr;
    QCheckBox* chkSnow = nullptr;
    QCheckBox* checkSL = nullptr;
    std::array<QLineEdit*, 5> txtDno{};
    std::array<QLineEdit*, 5> txtAddName{};
    std::array<QPlainTextEdit*, 5> txtAddComment{};
    std::array<QGroupBox*, 5> fraKadd{};
    // Per kind the change, add and delete buttons.
    std::array<std::array<QPushButton*, 3>, 5> cmdAdd{};
    std::array<QPushButton*, 5> cmdPreView{};
    std::array<QTreeWidget*, 5> LstView{};
    std::array<QRadioButton*, 2> optKLS{}, optFLS{}, optBLS{};
    std::array<QRadioButton*, 3> optPos{}, optFBLS{};
    std::array<QLineEdit*, KisoAddBoxCount(0)> txtKGadd{};
    std::array<QLineEdit*, KisoAddBoxCount(1)> txtKFadd{};
    std::array<QLineEdit*, KisoAddBoxCount(2)> txtKBadd{};
    std::array<QLineEdit*, KisoAddBoxCount(3)> txtVtadd{};
    std::array<QLineEdit*, KisoAddBoxCount(4)> txtKFBadd{};
    std::array<QPushButton*, 2> cmdEdit{};
    QPushButton* cmdWn = nullptr;
    QLabel* lblBtasprt = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdExit = nullptr;
    QLabel* lblMsg = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void Build();
    QWidget* BuildAddTab(int kind);
    void ListShow(int kind);
    void AddConnect();
    void FormLoad();
    // Runs a step of the core on the boxes; values the foundation object
    // shows meanwhile go into the same form.
    void Run(const std::function<void(KisoForm&)>& step);
    void Controls(bool enabled);
    const char* HelpText(const QObject* control) const;
    bool OverHelp(QEvent* event) const;
    VQGene* Gene() const;
    VQKiso* Kiso() const;

    std::function<void()> closed_;
    KisoForm* active_ = nullptr;
    std::string loadMessages_;
    int tab_ = 0;
    KisoDataList list_;
    std::array<int16_t, 2> posMode_{-1, -1};
    std::array<bool, 5> findingsShown_{};
    int16_t width_ = 0, height_ = 0;
};

}  // namespace zel
