// The column section design dialog: the storey standard values and checks,
// the storey-wide change and the registered/NG list of the columns.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace zel {

class VQColm;
struct StoreyStandard;

class FrmColm : public QDialog {
    Q_OBJECT
public:
    // The column design of the open project unless another is given.
    explicit FrmColm(QWidget* parent = nullptr, VQColm* colm = nullptr);
    ~FrmColm() override;

    // Shows the dialog modeless over the owner; `closed` runs once it has
    // closed.
    static FrmColm* Show(QWidget* owner, std::function<void()> closed);

    void FrmColmRedimention();
    void cmbKai0_Click();
    void cmbMaterial_Click(int index);
    void cmdKaiBDChange_Click();
    void cmdPreview_Click();
    void cmdStress_Click();
    void cmdNGdel_Click();
    // The Shift press on the delete button.
    void CheckListPurge();
    void cmdReg_Click();
    void cmdCPchange_Click();
    void cmdClomNo_Click();
    void cmdExit_Click();
    void lstViewColm_Click(QTreeWidgetItem* row);
    void SSTab1_Click(int tab);
    void StandardListRefresh(int16_t storey);
    void JudgeRowShow();
    void CheckListFillShow();

    QComboBox* cmbMaterial[3]{};
    QLineEdit* ColmB = nullptr;
    QLineEdit* ColmD = nullptr;
    QLineEdit* hozoBD[2]{};
    QLineEdit* ColmFc = nullptr;
    QLineEdit* ColmFb = nullptr;
    QLineEdit* ColmFs = nullptr;
    QLineEdit* GerdFm = nullptr;
    QLineEdit* DodaiFm = nullptr;
    QLineEdit* ColmA = nullptr;
    QLineEdit* ColmZ = nullptr;
    QComboBox* cmbKai[2]{};
    QPushButton* cmdKaiBDChange = nullptr;
    QCheckBox* chkDodai = nullptr;
    QCheckBox* chkGirdFm = nullptr;
    QPushButton* cmdStress = nullptr;
    QTabWidget* SSTab1 = nullptr;
    QTreeWidget* lstView = nullptr;
    QLabel* lblNG = nullptr;
    QPushButton* cmdPreview = nullptr;
    QTreeWidget* lstViewColm = nullptr;
    QCheckBox* chkngmsg = nullptr;
    QLabel* lblJudge = nullptr;
    QComboBox* cmbNG = nullptr;
    QPushButton* cmdNGdel = nullptr;
    QPushButton* cmdReg = nullptr;
    QCheckBox* chkChange[6]{};
    QLineEdit* txtB = nullptr;
    QLineEdit* txtD = nullptr;
    QComboBox* cmbGH = nullptr;
    QLineEdit* txtHB = nullptr;
    QLineEdit* txtHD = nullptr;
    QCheckBox* chkStanderd = nullptr;
    QPushButton* cmdCPchange = nullptr;
    QPushButton* cmdClomNo = nullptr;
    QCheckBox* chkallreg = nullptr;
    QLabel* lblMsg = nullptr;
    QPushButton* cmdExit = nullptr;

    std::function<void()> closed;

protected:
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    void FormLoad();
    bool StoreyValuesLoad(int16_t storey);
    void ColumnListShow(int16_t storey);
    void ColumnRowShow(QTreeWidgetItem* row, int16_t storey, int32_t column);
    void SpeciesSelect(QComboBox* list, int16_t species);
    StoreyStandard StandardOf(int16_t storey) const;
    void StoreyBeamSpeciesSet(int16_t storey, int16_t species);
    void Finish();
    // Texts of the message line while the mouse is over a control; most
    // are not shown while the preview is made.
    void HoversSet();
    void HoverSet(QWidget* w, const std::string& text, bool whenBusy);
    void HoverSet(QWidget* w, std::function<std::string()> text, bool whenBusy);
    struct Hover {
        QObject* widget;
        std::function<std::string()> text;
        bool whenBusy;
    };
    std::vector<Hover> hover_;
    bool closing_ = false;

    VQColm* colm_ = nullptr;
    int16_t first_ = 1;
    int16_t storeys_ = 0;
    bool busy_ = false;
    bool closedSent_ = false;
    // Working values per storey (index 0 unused).
    std::vector<int16_t> colmMaterial_, girdMaterial_, colmB_, hozoB_, hozoD_;
    std::vector<float> girdHei_, qw_;
    std::vector<int32_t> nlMax_, nsMax_;
};

}  // namespace zel
