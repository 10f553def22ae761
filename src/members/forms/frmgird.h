// The beam section design dialog: storey standards, species and section
// inputs, the batch list of one level, the registered and wind-resisting
// beams. What it calculates lives in GirdDesign; the window shows it.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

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

class GirdDesign;
struct GirdDesignEnv;

class frmGird : public QDialog {
    Q_OBJECT
public:
    // env: what the batch reaches (the open project's unless given).
    explicit frmGird(QWidget* parent = nullptr, const GirdDesignEnv* env = nullptr);
    ~frmGird() override;

    // The main window's beam command: loads the dialog, shows it modeless
    // over the owner, runs the batch over every level with the minimum
    // search of the menu item, and calls `closed` once it has unloaded.
    // `memberDesignOff` switches the window's member-design commands off.
    static frmGird* Show(QWidget* owner, int16_t minimum, std::function<void()> closed,
                         std::function<void()> memberDesignOff = {});
    // What Show does once the dialog is made.
    void Open(int16_t minimum, std::function<void()> closed,
              std::function<void()> memberDesignOff = {});
    // The dialog now open, if any.
    static frmGird* Current();

    void FormLoad();
    void AllCalc(int16_t mode);
    void GirdListShow();
    void optKai_Click(int s);
    void txtKaiBD_DblClick(int s);
    void cmbWoodName_Click();
    void cmbGB_Click();
    void cmbGH_Click();
    void SSTab1_Click(int tab);
    void cmdCrossG_Click();
    void cmdReCalcGird_Click();
    void cmdKentei_Click();
    void cmdBDStore_Click();
    void cmdGerdExit_Click();
    // The registered beams of the tab "個別検討".
    void RegListShow();
    void RegRowShow(int line);
    void cmdCalcReg_Click();
    void cmdBDChange_Click();
    void cmdDelLine_Click();
    void cmdGirdPrint_Click();
    void cmdAllPrint_Click();
    // Section changes of the listed level.
    void cmdStanderdBD_Click();
    void cmdGBDChange_Click(int which);
    void cmdEditBD0_Click();
    void cmdEditBD1_Click();
    void cmdMin2D_Click();
    // The wind-resisting beams of the tab "個別検討".
    void cmdWindBeam_Click(int index);
    void cmdXYChange_Click();
    void ListView1_Click(int line);

    GirdDesign& Design() { return *design_; }

    QGroupBox* fraKai = nullptr;
    std::array<QRadioButton*, 4> optKai{};  // 1..3
    std::array<QLineEdit*, 4> txtKaiBD{};
    std::array<QLineEdit*, 4> txtMaterial{};
    QGroupBox* fraWood = nullptr;
    QComboBox* cmbWoodName = nullptr;
    QComboBox* cmbGB = nullptr;
    QComboBox* cmbGH = nullptr;
    std::array<QLineEdit*, 2> txtGBD{};
    QCheckBox* chkStanderdCalc = nullptr;
    QCheckBox* chkList = nullptr;
    QPushButton* cmdStanderdBD = nullptr;
    QPushButton* cmdGBChange = nullptr;
    QPushButton* cmdGDChange = nullptr;
    QTabWidget* SSTab1 = nullptr;
    QLabel* lblCalc = nullptr;
    QTreeWidget* lstViewGird = nullptr;
    QPushButton* cmdReCalcGird = nullptr;
    QPushButton* cmdCrossG = nullptr;
    QPushButton* cmdMin2D = nullptr;
    std::array<QPushButton*, 2> cmdEditBD{};
    QPushButton* cmdCalcReg = nullptr;
    QPushButton* cmdKentei = nullptr;
    QPushButton* cmdBDStore = nullptr;
    std::array<QLineEdit*, 3> txtStressValue{};
    QCheckBox* chkStress = nullptr;
    QCheckBox* chkMin = nullptr;
    QCheckBox* chkAllCalcD = nullptr;
    QCheckBox* chkZu = nullptr;
    std::array<QRadioButton*, 3> optSave{};
    QPlainTextEdit* txtComment = nullptr;
    QGroupBox* fraReg = nullptr;
    QTreeWidget* lstView = nullptr;
    QLabel* lblRegData = nullptr;
    QLineEdit* txtGird = nullptr;
    QLineEdit* txtGname = nullptr;
    std::array<QLineEdit*, 4> txtGerdXY{};
    QLineEdit* txtB = nullptr;
    QLineEdit* txtD = nullptr;
    QLineEdit* txtWno = nullptr;
    QPushButton* cmdBDChange = nullptr;
    QPushButton* cmdDelLine = nullptr;
    QCheckBox* chkAllDel = nullptr;
    QPushButton* cmdGirdPrint = nullptr;
    QPushButton* cmdAllPrint = nullptr;
    QGroupBox* fraWind = nullptr;
    QLineEdit* txtKai = nullptr;
    QLineEdit* txtGno = nullptr;
    QLineEdit* txtHiutiSpan = nullptr;
    std::array<QRadioButton*, 3> optBD{};
    QCheckBox* chkCanty = nullptr;
    std::array<QLineEdit*, 4> txtWindXY{};
    QPushButton* cmdXYChange = nullptr;
    QCheckBox* chkChange = nullptr;
    std::array<QPushButton*, 3> cmdWindBeam{};
    QTreeWidget* ListView1 = nullptr;
    QLabel* lblMsg = nullptr;
    QPushButton* cmdGerdExit = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void reject() override;

private:
    void Build();
    void RegTabConnect();
    void ChangesConnect();
    void WindConnect();
    void WindListShow();
    void Hint(QWidget* w, const std::string& text);
    void MessageBlue(bool blue);
    void Lock(bool on);
    // Species n in the list, none for a number outside it.
    void SpeciesSelect(int16_t n);
    // The species of the chosen batch rows, none when they differ or no row
    // is chosen.
    void SelectedRowsSpecies();
    int16_t SpeciesCount() const;
    // Closing: the question, the store or restore, the hand-back. False
    // when the user cancelled.
    bool GirdFormClose();

    std::unique_ptr<GirdDesign> design_;
    std::map<QObject*, std::string> hints_;
    std::function<void()> closed_;
    std::function<void()> memberDesignOff_;
    QString woodCaption_;
    int16_t width_ = 0, height_ = 0;
    bool sizeKept_ = false;
    bool finished_ = false;
    bool busy_ = false;
};

}  // namespace zel
