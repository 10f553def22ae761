// The report's print dialog "ZEL-WOOD 印刷": the chapter list of the print
// type, the output conditions, the print settings and the print run. It is
// loaded once and only hidden when closed, so its state outlives each use;
// its logic without widgets is the core's WoodPrint (report/wood_print.h).
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QVBoxLayout;

namespace zel {

class JikuListTab;
class WoodPrint;
class WoodPrintSettings;

class frmWoodPrint : public QDialog {
    Q_OBJECT
public:
    explicit frmWoodPrint(QWidget* parent = nullptr);

    // The core state shown by this dialog (the program's one).
    WoodPrint& Core() const;

    // Tabs of SSTab1.
    static constexpr int kTabItems = 0;     // "印刷項目"
    static constexpr int kTabCover = 1;     // "表紙ﾀｲﾄﾙ・設計者"
    static constexpr int kTabOut1 = 2;      // "出力条件1"
    static constexpr int kTabJiku = 3;      // "出力条件(略軸組図)"
    static constexpr int kTabMargin = 4;    // "ﾏｰｼﾞﾝ設定 "
    static constexpr int kTabLogo = 5;      // "ﾛｺﾞﾏｰｸ"
    static constexpr int kTabSiori = 6;     // "しおり"

    // ---- chapter list (first tab) ----
    // At load: the print-type options of the application type and storeys.
    void PrintTypeLoad();
    void PrintJobType(int16_t type);
    int16_t PrintJobType() const;
    // Rebuilds the chapter list and the page column and shows them.
    void PrintListSet();
    // The core's list, type options and messages shown in the controls.
    void PrintListShow();
    void OptionsShow();
    // The page column emptied: one row " " for every chapter row.
    void PageListReset();

    // ---- output conditions (tab "出力条件1") ----
    void GetOutCondition();
    void SetOutCondition();
    void OutConditionShow();
    void OutConditionRead();
    void cmdPrintOK_Click();

    // ---- top area ----
    QGroupBox* fraMsg = nullptr;
    QLabel* lblMsg = nullptr;
    QLabel* lblPage = nullptr;
    // How the report comes out: "ﾌﾟﾚﾋﾞｭｰ" (0, the start), "全ﾍﾟｰｼﾞ一括印刷"
    // (1), "即印刷" (2).
    QWidget* fraMode = nullptr;
    std::array<QRadioButton*, 3> optMode{};
    // Place for the logo and bookmark boxes after the print-mode options.
    QHBoxLayout* msgControlsBox = nullptr;
    // Place beside the message frame for the plan-figure scale frame.
    QHBoxLayout* topSideBox = nullptr;

    QTabWidget* SSTab1 = nullptr;
    std::array<QWidget*, 7> tabPage{};

    // ---- tab 0 "印刷項目" ----
    QGroupBox* fraPrint = nullptr;
    std::array<QRadioButton*, 3> optPrintType{};
    QButtonGroup* grpPrintType = nullptr;
    QCheckBox* chkEasyZH = nullptr;
    QListWidget* lstPrintList = nullptr;  // item data (Qt::UserRole): ChapterCode
    QListWidget* lstpageNo = nullptr;     // one row per chapter row
    QPushButton* cmdPrint = nullptr;      // "印刷 (&P)"
    QPushButton* cmdExit = nullptr;       // "終了 (&X)" / "中止 (&X)"
    QPushButton* cmdPageSelect = nullptr; // hidden
    // Place for the printer box, its "常に使用" box, "白ぬき文字" and the
    // cover date options.
    QVBoxLayout* printerBox = nullptr;

    // ---- tab 2 "出力条件1" ----
    std::array<QCheckBox*, 2> chkRei46{};
    std::array<QCheckBox*, 4> chkNL{};
    QGroupBox* fraNS = nullptr;  // zero size, never shown
    std::array<QCheckBox*, 4> chkNS{};
    QGroupBox* fraMix1F = nullptr;
    QCheckBox* chkMix1F = nullptr;
    std::array<QRadioButton*, 3> optClmStress{};
    std::array<QRadioButton*, 3> optGirdStress{};
    std::array<QCheckBox*, 6> chkStress{};
    QLabel* lblXYbase = nullptr;
    QCheckBox* chkXYbase = nullptr;  // zero size
    QPushButton* cmdPrintOK = nullptr;  // "適用 (&A)"

    // ---- below the tabs ----
    QPlainTextEdit* txtMsg = nullptr;

    // Printer, margins, logo, cover texts and date, bookmarks, scale.
    WoodPrintSettings* settings = nullptr;
    // The frame lines of the framing elevations (tab "出力条件(略軸組図)").
    JikuListTab* jikuTab = nullptr;

protected:
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void BuildTop(QVBoxLayout* root);
    void BuildItemsTab();
    void BuildOut1Tab();
    void optPrintType_Click(int index);
    void chkEasyZH_Click();
    void optClmStress_Click(int index);
    void optGirdStress_Click(int index);
    void chkNL_Click(int index);
    void chkNS_Click(int index);
    bool FirstTabInUse() const;

    bool showing_ = false;  // controls being set from the core: no events
};

}  // namespace zel
