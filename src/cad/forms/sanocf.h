// The drawing-file dialog "図面 ﾌｧｲﾙ 作成": the floor plans, the foundation
// plan and the framing elevations as DXF or Jw_cad files. Its rules live in
// DrawForm (cad/draw_settings.h); the window keeps the controls in step.
#pragma once

#include <QDialog>
#include <array>
#include <memory>

#include "cad/draw_settings.h"
#include "cad/jiku_frame.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace zel {

class VQDxf;
class jwcad;

class sanocf : public QDialog {
    Q_OBJECT
public:
    // dxf: the project's writer (it keeps its settings between openings);
    // nedaPit: the project's joist spacing (m).
    sanocf(VQDxf& dxf, float nedaPit, QWidget* parent = nullptr);
    // The wall specification names the framing elevations write.
    void JikuNames(const ElevationOptions& names);
    ~sanocf() override;

    // Shows the dialog modally for the open project.
    static void Run(QWidget* owner);

    const DrawForm& Form() const { return form_; }

    void cmdFusezu_Click();
    void cmdKisoFuse_Click();
    void cmdJikugumi_Click();
    void cmdJikuAdd_Click();
    void cmdJikuDel_Click();
    void cmdLineSet_Click();
    void cmdLineStanderd_Click();
    void cmbMem_Click();

    std::array<QRadioButton*, 2> optOut{};
    QPushButton *cmdFusezu = nullptr, *cmdKisoFuse = nullptr, *cmdJikugumi = nullptr;
    QCheckBox *chkFileName = nullptr, *chkWork = nullptr, *chkReg = nullptr;
    QPushButton *cmdHelp = nullptr, *cmdExit = nullptr;
    QLabel* lblMsg = nullptr;
    QTabWidget* SSTab1 = nullptr;

    QComboBox *cmbPaper = nullptr, *cmbScale = nullptr, *cmbFontNo = nullptr, *cmbKai = nullptr;
    QLineEdit *txtChrSize = nullptr, *txtChrD = nullptr, *txtChrW = nullptr;
    std::array<QLineEdit*, 3> txtOff{};
    QCheckBox *chkKiso = nullptr, *chkSHD = nullptr, *chkKai = nullptr;

    QCheckBox *chkMemB = nullptr, *chkMemH = nullptr, *chkClm = nullptr, *chkTuka = nullptr;
    QCheckBox *chkEwall = nullptr, *chkRayer = nullptr;
    QLineEdit *txtMemB = nullptr, *txtColmB = nullptr, *txtGB = nullptr, *txtTuka = nullptr;
    QLineEdit* txtLayerN = nullptr;
    std::array<QLineEdit*, 3> txtMemH{};
    std::array<QRadioButton*, 2> optBrace{};

    QLineEdit *txtKisoB = nullptr, *txtKisoA = nullptr, *txtKisoHA = nullptr;

    QLineEdit* txtJiku = nullptr;
    std::array<QRadioButton*, 2> optXY{};
    std::array<QCheckBox*, 3> chkOffSet{};
    QPushButton *cmdJikuAdd = nullptr, *cmdJikuDel = nullptr;
    QListWidget* lstJiku = nullptr;
    QLabel* lblJikuCount = nullptr;
    QComboBox* cmbGroup = nullptr;

    QComboBox *cmbMem = nullptr, *cmbLine = nullptr, *cmbColor = nullptr;
    QPushButton *cmdLineSet = nullptr, *cmdLineStanderd = nullptr;

protected:
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    void ControlsFromForm();
    void FormFromControls();
    void JikuListShow();
    void Help(QWidget* w, const char* text);
    DrawWriters Writers();

    VQDxf& dxf_;
    std::unique_ptr<jwcad> jw_;
    DrawForm form_;
    bool offSetGuard_ = false;
    bool closed_ = false;
};

}  // namespace zel
