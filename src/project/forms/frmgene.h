// The general-items dialog: the editor of the project's general items on
// nine tabs, opened for the open project, for a new project started from a
// settings file, and for editing a settings file.
#pragma once

#include <QDialog>
#include <QHash>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/edit_history.h"

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;
class QVBoxLayout;

namespace zel {

class VQGene;
class VQdezeDado;
struct GeneKisoTab;
struct DesignSwitches;

class frmGene : public QDialog {
    Q_OBJECT
public:
    explicit frmGene(QWidget* parent = nullptr);
    ~frmGene() override;

    // Filters of the partial reads, settings files or projects first.
    static constexpr const char* kSettingsThenProjects =
        "ZEL-WOOD設定ﾌｧｲﾙ(*.vqi)|*.vqi|VQWOOD(Q-WOOD)ﾃﾞｰﾀﾌｧｲﾙ(*.vqh)|*.vqh";
    static constexpr const char* kProjectsThenSettings =
        "VQWOOD(Q-WOOD)ﾃﾞｰﾀﾌｧｲﾙ(*.vqh)|*.vqh|ZEL-WOOD設定ﾌｧｲﾙ(*.vqi)|*.vqi";

    // ---- entry points ----
    // Edits the open project; true when the user confirmed.
    static bool Run(QWidget* owner);
    // A new project after the settings file was read: the project name
    // starts empty. True when confirmed.
    static bool RunNewProject(QWidget* owner, const std::string& iniFile);
    // Edits a settings file read into the document; 1 when confirmed.
    static int EditTemplate(QWidget* owner, const std::string& caption, const std::string& iniFile);
    // Writes the general items of the document over a settings file.
    static bool SaveTemplate(const std::string& iniFile);

    // ---- public members ----
    int16_t OpenType() const { return openType_; }
    void OpenType(int16_t value) {
        if (value == -1 || value == 0) openType_ = value;
    }
    const std::string& GeneIniFileName() const { return iniFileName_; }
    void GeneIniFileName(const std::string& name);
    void FinishTab(int16_t value) { finishTab_ = value; }
    int16_t ReturnType = 0;

    void FormLoadIni();
    void GeneIniSet(const std::string& iniFile);
    // 1 accepted, 0 refused (a message has been shown).
    int16_t GeneDataReSet(int tab);
    int16_t Save();
    std::string SaveAs();
    void GeneEndSet();
    void GeneEndCancel();
    // The rules of leaving a tab; run when the current tab changes.
    void SSTab1_Click(int previousTab);
    void CalcDataShow();
    void RoomNameShow();

    // ---- tab 1 ----
    void KaisuuListSet(int entries);
    void KaisuuSet();
    // 1 refused, 0 accepted.
    int16_t HeightCheck();
    void RoofHeightModeSet();
    void cmbKaisuu_Click(int index);
    void chkKouzou_Click();
    void cmdMixStruct_Click();
    void cmdModuleChange_Click();
    // Field checks: true when the value is taken (the focus may leave).
    bool txtModule_Validate();
    bool txtHei_Validate(int index);
    bool txtGL_Validate();
    bool txtRoof_Validate();
    bool txtYaneKobai_Validate();
    void txtUse_LostFocus();

    // ---- tab 2 ----
    void cmbArea_Click(int index);
    void cmdEZone_Click();
    bool txtCo_Validate();
    void chkNanjaku_Click();
    bool txtJibanV_Validate();
    bool txtWo_Validate();
    void chkSnow_Click(int index);
    void chkSnowZone_Click();
    bool txtSnowH_Validate();
    bool txtSnowL_Validate();
    bool txtSnowS_Validate();
    bool txtSnowW_Validate();
    bool txtSnowRoof_Validate();
    // The boxes of the site tab that move the bounds of its values.
    DesignSwitches Switches() const;
    void cmdSnowComment_Click();

    // ---- tab 0 and tab 4 ----
    void DesignerListSet();
    void OfficeListSet();
    void cmbDesigner_Click();
    void cmbLicence_Click();
    void cmbOffice_Click();
    void cmbOfficeLicence_Click();
    // 0 設計者登録, 1 事務所登録
    void cmdDBreg_Click(int index);
    // 表紙 設計者事務所
    void DesignerTextMake();
    void DesignerStore();
    void OfficeStore();
    void KateiStore();
    void cmdBookAdd_Click();
    void cmdBookDel_Click();
    void cmdBookUp_Click();
    void cmdBookDn_Click();
    void cmdNoteRead_Click();

    // ---- tab 6 ----
    void KisoDataSet();
    void cmbKiso_Click();
    bool txtKisoHensin_Validate();
    bool txtBousitu_Validate();
    void cmdKisoRead_Click();
    // The tab's values as the core takes them.
    GeneKisoTab KisoTab() const;

    // ---- tab 3 ----
    void FinishGridSet();
    void LLset();
    void FinishDataSet(int16_t kind);
    // Writes the list view back into the project's list; its row count.
    int16_t FinishReg(int16_t kind);
    void FinishRowShow(int n);
    void FinishRowEdit(int op);
    void cmbFinish_Click();
    void cmbDBfinish_Click();
    void cmdFinishRead_Click();
    void cmdLen_Click();
    int16_t FinishKindShown() const { return finishKind_; }

    // ---- tab 5 (member parts) ----
    void WoodBuiListSet();
    void WoodDataSet();
    int16_t WoodBuiReg();
    void WoodRowShow(int n);
    void WoodRowEdit(int op);
    void cmbWoodM_Click();
    void cmbWoodName_Click();
    void cmdWoodRead_Click();

    // 元に戻す (1) and やり直し (0) on the list shown.
    void UndoApply(int16_t direction);

    // ---- tab 5 (files), 7 and 8 ----
    void cmdFileNew_Click(int index);
    void cmdFileOpen_Click();
    void cmdClear_Click(int index);
    bool txtNejire_Validate();
    bool txtKanamonoB_Validate(int index);
    void optHin_Click(int frame, int index);
    void cmdWeight_Click();
    void SpecCountsShow();

    // The check of a field as leaving it runs it; true for a field without one.
    bool FieldCheck(QWidget* field);
    // Selects a tab without running the rules of leaving the current one.
    void TabSelect(int tab);

    // ---- controls ----
    QTabWidget* SSTab1 = nullptr;
    QLabel* lblMsg = nullptr;
    QAction* mnuEnd = nullptr;
    QAction* mnuCancel = nullptr;
    QAction* mnuUndo = nullptr;
    QAction* mnuRedo = nullptr;
    QAction* mnuCalcData = nullptr;
    QAction* mnuRoomName = nullptr;
    // tab 0
    QLineEdit* txtProject = nullptr;
    QCheckBox* chkHouse_Tei = nullptr;
    std::array<QPlainTextEdit*, 3> txtGene{};  // memo, title, designer block
    // tab 1
    QLineEdit* txtUse = nullptr;
    QLineEdit* txtKouzou = nullptr;
    QComboBox* cmbKaisuu = nullptr;
    QCheckBox* chkKouzou = nullptr;
    QPushButton* cmdMixStruct = nullptr;
    QCheckBox* chkTaika = nullptr;
    QGroupBox* fraKaiH = nullptr;
    QLineEdit* txtModule = nullptr;
    QPushButton* cmdModuleChange = nullptr;
    QLineEdit* txtGL = nullptr;
    std::array<QLineEdit*, 4> txtHei{};
    std::array<QLabel*, 4> lblHei{};
    QLineEdit* txtRoof = nullptr;
    QLineEdit* txtNokiH = nullptr;
    QLineEdit* txtMaxH = nullptr;
    QLabel* lblMaxH = nullptr;
    QLineEdit* txtYaneKobai = nullptr;
    std::array<QRadioButton*, 2> optRoof{};
    QLabel* lblyaneH = nullptr;
    // tab 2
    QLineEdit* txtHouseAddress = nullptr;
    std::array<QComboBox*, 3> cmbArea{};  // seismic zone, roughness, Vo
    QPushButton* cmdEZone = nullptr;
    QLineEdit* txtCo = nullptr;
    QCheckBox* chkNanjaku = nullptr;
    QLineEdit* txtJibanName = nullptr;
    QLineEdit* txtJibanV = nullptr;
    QLineEdit* txtWo = nullptr;
    std::array<QCheckBox*, 2> chkSnow{};
    QCheckBox* chkSnowZone = nullptr;
    QLineEdit* txtSnowH = nullptr;
    QLineEdit* txtSnowW = nullptr;
    QLineEdit* txtSnowL = nullptr;
    QLineEdit* txtSnowS = nullptr;
    QLineEdit* txtSnowRoof = nullptr;
    QPushButton* cmdSnowComment = nullptr;
    QComboBox* cmbDesigner = nullptr;
    QComboBox* cmbLicence = nullptr;
    std::array<QLineEdit*, 4> txtDesigner{};
    QComboBox* cmbOffice = nullptr;
    QComboBox* cmbOfficeLicence = nullptr;
    std::array<QLineEdit*, 7> txtOffice{};
    QPushButton* cmdDesigner = nullptr;
    std::array<QPushButton*, 2> cmdDBreg{};
    // tab 3
    QCheckBox* chkZaiFinish = nullptr;
    QComboBox* cmbFinish = nullptr;
    QTreeWidget* LstView = nullptr;
    std::array<QLineEdit*, 8> txtFinish{};
    std::array<QLabel*, 8> lblFinish{};
    QPlainTextEdit* txtFinishNote = nullptr;
    QComboBox* cmbLL = nullptr;
    QComboBox* cmbDBfinish = nullptr;
    QLabel* lblMix = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdCopy = nullptr;
    QPushButton* cmdDel = nullptr;
    QPushButton* cmdRowUp = nullptr;
    QPushButton* cmdRowDn = nullptr;
    QPushButton* cmdFinishRead = nullptr;
    QPushButton* cmdLen = nullptr;
    QLineEdit* txtLen = nullptr;
    // tab 4
    QLabel* lblHousin = nullptr;
    QPlainTextEdit* txtKatei = nullptr;
    QListWidget* lstBook = nullptr;
    QComboBox* cmbBook = nullptr;
    QPushButton* cmdBookAdd = nullptr;
    QPushButton* cmdBookDel = nullptr;
    QPushButton* cmdBookUp = nullptr;
    QPushButton* cmdBookDn = nullptr;
    QPushButton* cmdNoteRead = nullptr;
    bool bookChanged = false;
    // tab 5: member parts
    QLineEdit* txtBuiNo = nullptr;
    QLineEdit* txtBuiName = nullptr;
    QComboBox* cmbWoodM = nullptr;
    QLineEdit* txtWoodBD = nullptr;
    QComboBox* cmbWoodName = nullptr;
    QLineEdit* txtWoodPit = nullptr;
    std::array<QLineEdit*, 6> txtWoodF{};
    QTreeWidget* lstViewWood = nullptr;
    QPushButton* cmdWoodAdd = nullptr;
    QPushButton* cmdWoodEdit = nullptr;
    QPushButton* cmdWoodDel = nullptr;
    QPushButton* cmdWoodUp = nullptr;
    QPushButton* cmdWoodDn = nullptr;
    QPushButton* cmdWoodRead = nullptr;
    // tab 5: beam allowable-load tables
    QLineEdit* txtFile = nullptr;
    QPushButton* cmdFileOpen = nullptr;
    // tab 6
    QComboBox* cmbKiso = nullptr;
    QComboBox* cmbKisoF = nullptr;
    QComboBox* cmbConcrete = nullptr;
    QComboBox* cmbBar = nullptr;
    QComboBox* cmbMainBar = nullptr;
    QComboBox* cmbBaseBar = nullptr;
    QGroupBox* fraNuno = nullptr;
    QGroupBox* fraBeta = nullptr;
    QLineEdit* txtKisoB = nullptr;
    QLineEdit* txtKisoBD = nullptr;
    QLineEdit* txtKisoTB = nullptr;
    QLineEdit* txtKisoNH = nullptr;
    QLineEdit* txtKisoTH = nullptr;
    std::array<QLineEdit*, 2> txtGMH{};
    QLineEdit* txtBetaMH = nullptr;
    QLineEdit* txtBetaD = nullptr;
    QLineEdit* txtBetaTB = nullptr;
    QLineEdit* txtBetaTH = nullptr;
    QLineEdit* txtBetaFH = nullptr;
    QLineEdit* txtBeta3W = nullptr;
    QLabel* lblBeta3W = nullptr;
    QCheckBox* chkKisoHensin = nullptr;
    QLineEdit* txtKisoHensin = nullptr;
    QCheckBox* chkKisoTM = nullptr;
    QCheckBox* chkKisoVt = nullptr;
    QCheckBox* chkKisoWeight = nullptr;
    QCheckBox* chkKisoBousitu = nullptr;
    QLineEdit* txtBousitu = nullptr;
    QLineEdit* txtFactor = nullptr;
    QCheckBox* chk1FLoad = nullptr;
    QLineEdit* txt1FLoad = nullptr;
    QCheckBox* chkVtFGCalcType = nullptr;
    QPushButton* cmdKisoRead = nullptr;
    QPushButton* cmdKisoComment = nullptr;
    // tab 7
    std::array<QPushButton*, 5> cmdFileNew{};  // 0 beam tables (tab 5), 1..4 lists
    std::array<QLabel*, 5> lblSiyouCount{};    // 1..4
    std::array<QPushButton*, 5> cmdClear{};    // 1..4
    std::array<QCheckBox*, 4> chkHensin{};
    QLineEdit* txtNejire = nullptr;
    QLabel* lblNejire = nullptr;
    QCheckBox* chkKanamono = nullptr;
    std::array<QLineEdit*, 3> txtKanamonoB{};
    std::array<QGroupBox*, 4> fraHin{};
    std::array<QButtonGroup*, 4> optHin{};  // optHinE, optHinES, optHinW, optHinS
    // tab 8
    QGroupBox* fraWeight = nullptr;
    QPushButton* cmdWeight = nullptr;

    // ---- working state ----
    int16_t Kaisuu() const { return kaisuu_; }
    int16_t MixKind() const { return mixKind_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;
    void showEvent(QShowEvent* event) override;

private:
    VQdezeDado* Doc() const;
    VQGene* Gene() const;
    void BuildMenus();
    QWidget* BuildCoverTab();
    QWidget* BuildScaleTab();
    QWidget* BuildSiteTab();
    QWidget* BuildFinishTab();
    QWidget* BuildPolicyTab();
    QWidget* BuildMaterialTab();
    void BuildGirdFileRow(QWidget* page, QVBoxLayout* box);
    QWidget* BuildKisoTab();
    QWidget* BuildAssumeTab();
    QWidget* BuildWeightTab();
    void CoverLoad();
    void AssumeLoad();
    void KisoListsSet();
    std::vector<std::string> BookRows() const;
    void ScaleLoad();
    void SiteLoad();
    void SiteLoadForm();
    // Help text shown in the message label while the mouse is over w.
    void HelpSet(QWidget* w, const QString& text);
    void HelpClear(QWidget* w);
    // The check run when a field is left (and by FieldCheck).
    void LeaveSet(QWidget* field, std::function<bool()> check);
    void SelectAllOnFocus(QWidget* field);
    // A short right-aligned box for a number.
    QLineEdit* NumberField(QWidget* parent, const char* text = "");
    void UndoMenusApply();
    // A file chosen in the program's database folder ("" when cancelled).
    static std::string DatabaseFileChoose(const char* title, const char* filter);
    // One of the partial readers on a file; its refusal is told. True when read.
    static bool PartialRead(bool (*reader)(const std::string&, std::string*),
                            const std::string& path);
    // The help texts of a list editor's row buttons.
    void RowButtonsHelp(QWidget* add, QWidget* change, QWidget* del, QWidget* up, QWidget* down);

    int16_t openType_ = -1;
    std::string iniFileName_;
    int16_t finishTab_ = 0;
    int currentTab_ = 0;
    bool tabRulesOff_ = false;
    UndoMenuItem undoItem_, redoItem_;

    // dialog copies
    int16_t kaisuu_ = 0;
    int16_t mixKind_ = 0;
    float roofHeight_ = 0, nokiHei_ = 0, maxHei_ = 0, gl_ = 0;
    float nokiAsLoaded_ = 0;
    float pitchAsLoaded_ = 0;
    int16_t roofKind_ = 1;
    float pitch_ = 0, co_ = 0, vo_ = 34;
    int16_t zoneIndex_ = 0, sodo_ = 3;
    bool useChanged_ = false;
    struct Zone {
        std::string name;
        float factor = 0;
    };
    std::vector<Zone> zones_;
    std::array<std::string, 4> designer_;
    std::array<std::string, 7> office_;
    int kisoKind_ = 0;
    int16_t finishKind_ = 0;
    int16_t woodKind_ = 0;
    bool woodRowsLoaded_ = false;
    std::vector<std::vector<std::string>> woodKindTable_;  // part, name, section, species, pitch

    QHash<QObject*, QString> help_;
    QHash<QObject*, std::function<bool()>> checks_;
    QHash<QObject*, bool> selectAll_;
};

}  // namespace zel
