/*
 * Builds the widgets of the print dialog and carries values between them and the shared WoodPrint
 * state, which lives outside the dialog. A click on a print type goes to the core first, then
 * PrintListShow copies the result back into the controls. The output conditions travel by
 * OutConditionRead and SetOutCondition towards the core, and by GetOutCondition and
 * OutConditionShow back to the tab. While controls are being filled showing_ is true, and the
 * handlers of the options and check boxes return at once. The page column is reset to one row per
 * chapter row, so that both lists can scroll together.
 */
#include "report/forms/frmwoodprint.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "model/wooddata.h"
#include "report/forms/jiku_list_tab.h"
#include "report/forms/wood_print_settings.h"
#include "report/wood_print.h"

namespace zel {

namespace {
// fromStdString decodes UTF-8, so the core's texts have to be in that encoding to show correctly.
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

// The order matters: the pages must exist before the Build methods and JikuListTab put widgets on
// them, and OptionsShow writes to widgets of both the top area and the first tab.
// WoodPrintSettings receives the whole dialog, so it is made once the layouts reserved for its
// boxes are there. The widgets have Qt parents and are deleted with the dialog.
frmWoodPrint::frmWoodPrint(QWidget* parent) : QDialog(parent) {
    setObjectName("frmWoodPrint");
    setWindowTitle("ZEL-WOOD 印刷");
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* root = new QVBoxLayout(this);
    BuildTop(root);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName("SSTab1");
    // Every tab caption in view: the dialog takes the width they need.
    SSTab1->setUsesScrollButtons(false);
    const char* captions[7] = {"印刷項目", "表紙ﾀｲﾄﾙ・設計者", "出力条件1", "出力条件(略軸組図)",
                               "ﾏｰｼﾞﾝ設定 ", "ﾛｺﾞﾏｰｸ", "しおり"};
    // The index is the tab number behind the kTab constants, so a caption moved in the array must
    // move its constant too: i = 3 makes the page that kTabJiku hands to JikuListTab.
    for (int i = 0; i < 7; ++i) {
        tabPage[i] = new QWidget(SSTab1);
        tabPage[i]->setObjectName(QString("tabPage%1").arg(i));
        SSTab1->addTab(tabPage[i], captions[i]);
    }
    // Tabs 1, 4, 5 and 6 (cover texts, margins, logo, bookmarks) are filled
    // by the print settings, tab 3 by the frame-line list.
    BuildItemsTab();
    BuildOut1Tab();
    jikuTab = new JikuListTab(tabPage[kTabJiku]);
    root->addWidget(SSTab1, 1);

    txtMsg = new QPlainTextEdit(this);
    txtMsg->setObjectName("txtMsg");
    txtMsg->setReadOnly(true);
    txtMsg->setMaximumHeight(70);
    txtMsg->setTabChangesFocus(true);
    root->addWidget(txtMsg);

    // Without tracking Qt reports mouse moves only while a button is held. The setting is per
    // widget, so the tab widget and the first page need it too for plain hovering to reach
    // mouseMoveEvent.
    setMouseTracking(true);
    SSTab1->setMouseTracking(true);
    tabPage[kTabItems]->setMouseTracking(true);
    // The chapters' jobs belong to this window.
    Core().window = static_cast<intptr_t>(winId());
    // Fills the type options and the messages only; the chapter rows come with PrintListShow.
    OptionsShow();
    settings = new WoodPrintSettings(*this);
    settings->Load();
    jikuTab->JikuListSet(0);
}

// A const method can return a changeable reference here because the state is no member of the
// dialog. Whoever calls WoodPrintState() works on the same object.
WoodPrint& frmWoodPrint::Core() const { return WoodPrintState(); }

// Besides the message frame this leaves two layouts, topSideBox and msgControlsBox, open for
// widgets added later. The frame has stretch 1, so it takes the width that later neighbours leave
// over.
void frmWoodPrint::BuildTop(QVBoxLayout* root) {
    topSideBox = new QHBoxLayout;
    fraMsg = new QGroupBox("ﾒｯｾｰｼﾞ", this);
    fraMsg->setObjectName("fraMsg");
    auto* box = new QVBoxLayout(fraMsg);
    lblMsg = new QLabel(fraMsg);
    lblMsg->setObjectName("lblMsg");
    lblMsg->setMinimumWidth(320);
    box->addWidget(lblMsg);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel("Page :", fraMsg));
    lblPage = new QLabel(fraMsg);
    lblPage->setObjectName("lblPage");
    lblPage->setMinimumWidth(50);
    row->addWidget(lblPage);
    fraMode = new QWidget(fraMsg);
    // The print run finds this frame by its object name to lock it, and the options below by
    // "optMode0" to "optMode2" to read the mode. Renaming one cuts that link without a compile
    // error.
    fraMode->setObjectName("fraMode");
    auto* modes = new QHBoxLayout(fraMode);
    modes->setContentsMargins(0, 0, 0, 0);
    auto* modeGroup = new QButtonGroup(fraMode);
    const char* modeNames[3] = {"ﾌﾟﾚﾋﾞｭｰ", "全ﾍﾟｰｼﾞ一括印刷", "即印刷"};
    for (int i = 0; i < 3; ++i) {
        optMode[i] = new QRadioButton(modeNames[i], fraMode);
        optMode[i]->setObjectName(QString("optMode%1").arg(i));
        modeGroup->addButton(optMode[i], i);
        modes->addWidget(optMode[i]);
    }
    optMode[0]->setChecked(true);
    row->addWidget(fraMode);
    // The logo and bookmark boxes of the print run go here.
    msgControlsBox = new QHBoxLayout;
    row->addLayout(msgControlsBox);
    row->addStretch(1);
    box->addLayout(row);
    topSideBox->addWidget(fraMsg, 1);
    // The plan-figure scale frame "伏図形式縮尺" goes to the right of it.
    root->addLayout(topSideBox);
}

// Lays out the type options, the two lists side by side and the button row. The layout printerBox
// stays empty here and is filled from elsewhere.
void frmWoodPrint::BuildItemsTab() {
    auto* page = tabPage[kTabItems];
    auto* box = new QVBoxLayout(page);
    fraPrint = new QGroupBox(page);
    fraPrint->setObjectName("fraPrint");
    auto* pbox = new QVBoxLayout(fraPrint);
    auto* types = new QHBoxLayout;
    grpPrintType = new QButtonGroup(this);
    grpPrintType->setExclusive(true);
    const char* names[3] = {"一貫印刷", "壁量印刷", "在来型印刷"};
    for (int i = 0; i < 3; ++i) {
        optPrintType[i] = new QRadioButton(names[i], fraPrint);
        optPrintType[i]->setObjectName(QString("optPrintType%1").arg(i));
        grpPrintType->addButton(optPrintType[i], i);
        types->addWidget(optPrintType[i]);
        // clicked reports a user's click or a call of click(), but not setChecked, so OptionsShow
        // can move the selection without starting this handler.
        connect(optPrintType[i], &QRadioButton::clicked, this,
                [this, i] { optPrintType_Click(i); });
    }
    types->addStretch(1);
    pbox->addLayout(types);
    chkEasyZH = new QCheckBox("精算しないﾓｰﾄﾞで印刷する。", fraPrint);
    chkEasyZH->setObjectName("chkEasyZH");
    connect(chkEasyZH, &QCheckBox::clicked, this, [this] { chkEasyZH_Click(); });
    pbox->addWidget(chkEasyZH);

    auto* lists = new QHBoxLayout;
    lists->setSpacing(0);
    lstPrintList = new QListWidget(fraPrint);
    lstPrintList->setObjectName("lstPrintList");
    lstPrintList->setMinimumSize(420, 300);
    lstpageNo = new QListWidget(fraPrint);
    lstpageNo->setObjectName("lstpageNo");
    lstpageNo->setFixedWidth(70);
    // The hidden bar still holds a value and a range, so the connections below can drive it.
    // Without focus the column leaves the keyboard to the chapter list.
    lstpageNo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstpageNo->setFocusPolicy(Qt::NoFocus);
    // The two lists scroll together.
    connect(lstPrintList->verticalScrollBar(), &QScrollBar::valueChanged,
            lstpageNo->verticalScrollBar(), &QScrollBar::setValue);
    // The two connections do not chase each other: valueChanged is sent only when the value really
    // changes, so the setValue that comes back with the same number ends the round.
    connect(lstpageNo->verticalScrollBar(), &QScrollBar::valueChanged,
            lstPrintList->verticalScrollBar(), &QScrollBar::setValue);
    lists->addWidget(lstPrintList, 1);
    lists->addWidget(lstpageNo);
    pbox->addLayout(lists, 1);
    box->addWidget(fraPrint, 1);

    auto* bottom = new QHBoxLayout;
    // The printer box, "常に使用", "白ぬき文字" and the cover date options.
    printerBox = new QVBoxLayout;
    bottom->addLayout(printerBox, 1);
    cmdPageSelect = new QPushButton("すべて選択", page);
    cmdPageSelect->setObjectName("cmdPageSelect");
    cmdPageSelect->hide();
    bottom->addWidget(cmdPageSelect);
    // Neither this button nor cmdExit is connected here; RunControls in frmwoodprint_run.cpp takes
    // their clicks.
    cmdPrint = new QPushButton("印刷 (&P)", page);
    cmdPrint->setObjectName("cmdPrint");
    cmdExit = new QPushButton("終了 (&X)", page);
    cmdExit->setObjectName("cmdExit");
    bottom->addWidget(cmdPrint);
    bottom->addWidget(cmdExit);
    box->addLayout(bottom);
}

// Builds two columns of conditions and a bottom row across both. The loads and directions report
// through clicked, the stress options through toggled; the remaining boxes have no handler and are
// read when "適用 (&A)" is pressed.
void frmWoodPrint::BuildOut1Tab() {
    auto* page = tabPage[kTabOut1];
    auto* grid = new QGridLayout(page);

    auto* left = new QVBoxLayout;
    chkRei46[0] = new QCheckBox("見付図を出力する", page);
    chkRei46[1] = new QCheckBox("床面積の算定図を出力する", page);
    for (int i = 0; i < 2; ++i) {
        chkRei46[i]->setObjectName(QString("chkRei46%1").arg(i));
        left->addWidget(chkRei46[i]);
    }
    auto* fraNL = new QGroupBox(page);
    fraNL->setObjectName("fraNL");
    auto* nlBox = new QVBoxLayout(fraNL);
    const char* nl[4] = {"固定荷重", "架構用積載荷重", "地震用積載荷重", "積雪荷重"};
    for (int i = 0; i < 4; ++i) {
        chkNL[i] = new QCheckBox(nl[i], fraNL);
        chkNL[i]->setObjectName(QString("chkNL%1").arg(i));
        nlBox->addWidget(chkNL[i]);
        connect(chkNL[i], &QCheckBox::clicked, this, [this, i] { chkNL_Click(i); });
    }
    left->addWidget(fraNL);
    // The horizontal breakdown choices keep their frame of zero size.
    fraNS = new QGroupBox(page);
    fraNS->setObjectName("fraNS");
    auto* nsBox = new QVBoxLayout(fraNS);
    const char* ns[4] = {"金物用→↑方向", "金物用←↓方向", "断面用→↑方向", "断面用←↓方向"};
    for (int i = 0; i < 4; ++i) {
        chkNS[i] = new QCheckBox(ns[i], fraNS);
        chkNS[i]->setObjectName(QString("chkNS%1").arg(i));
        nsBox->addWidget(chkNS[i]);
        connect(chkNS[i], &QCheckBox::clicked, this, [this, i] { chkNS_Click(i); });
    }
    // The hidden boxes still take part in the round trip: OutConditionShow sets them and
    // OutConditionRead reads them back, so an NS flag of 1 is still 1 after "適用 (&A)".
    fraNS->hide();
    left->addWidget(fraNS);

    fraMix1F = new QGroupBox("混構造の1階の軸力", page);
    fraMix1F->setObjectName("fraMix1F");
    auto* mixBox = new QVBoxLayout(fraMix1F);
    chkMix1F = new QCheckBox("出力する", fraMix1F);
    chkMix1F->setObjectName("chkMix1F");
    mixBox->addWidget(chkMix1F);
    mixBox->addWidget(new QLabel("ただし2階木造床、1方向版のときのみ", fraMix1F));
    left->addWidget(fraMix1F);
    left->addStretch(1);
    grid->addLayout(left, 0, 0);

    auto* right = new QVBoxLayout;
    auto* fraClm = new QGroupBox("柱応力図", page);
    fraClm->setObjectName("fraClmStress");
    auto* clmBox = new QVBoxLayout(fraClm);
    auto* clmGroup = new QButtonGroup(this);
    const char* clm[3] = {"常に出力する", "個別検討のある場合のみ出力する", "常に出力しない"};
    for (int i = 0; i < 3; ++i) {
        optClmStress[i] = new QRadioButton(clm[i], fraClm);
        optClmStress[i]->setObjectName(QString("optClmStress%1").arg(i));
        clmGroup->addButton(optClmStress[i], i);
        clmBox->addWidget(optClmStress[i]);
        // A change of choice sends toggled twice, once for the button going off and once for the
        // one going on; the test lets the second through. toggled also follows setChecked, which
        // is why the handler has to look at showing_.
        connect(optClmStress[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) optClmStress_Click(i);
        });
    }
    right->addWidget(fraClm);
    auto* fraGird = new QGroupBox("梁応力図", page);
    fraGird->setObjectName("fraGirdStress");
    auto* girdBox = new QVBoxLayout(fraGird);
    auto* girdGroup = new QButtonGroup(this);
    const char* gird[3] = {"常に出力する", "指定荷重のみ出力", "常に出力しない"};
    for (int i = 0; i < 3; ++i) {
        optGirdStress[i] = new QRadioButton(gird[i], fraGird);
        optGirdStress[i]->setObjectName(QString("optGirdStress%1").arg(i));
        girdGroup->addButton(optGirdStress[i], i);
        girdBox->addWidget(optGirdStress[i]);
        connect(optGirdStress[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) optGirdStress_Click(i);
        });
    }
    right->addWidget(fraGird);
    auto* fraStress = new QGroupBox("応力図出力荷重組み合わせ", page);
    fraStress->setObjectName("fraStress");
    auto* stressBox = new QGridLayout(fraStress);
    const char* st[6] = {"G + P", "G + P + 0.7S", "G + P + S", "G + P + K", "G + P + 0.35S + K",
                         "G + P + 0.35S + W"};
    for (int i = 0; i < 6; ++i) {
        chkStress[i] = new QCheckBox(st[i], fraStress);
        chkStress[i]->setObjectName(QString("chkStress%1").arg(i));
        // Fills column by column with three rows: i = 4, "G + P + 0.35S + K", goes to row 1,
        // column 1.
        stressBox->addWidget(chkStress[i], i % 3, i / 3);
    }
    right->addWidget(fraStress);
    right->addStretch(1);
    grid->addLayout(right, 0, 1);

    auto* bottom = new QHBoxLayout;
    lblXYbase = new QLabel(page);
    lblXYbase->setObjectName("lblXYbase");
    bottom->addWidget(lblXYbase);
    // Kept at zero size: the suffix is saved only where the code ticks it.
    chkXYbase = new QCheckBox("現在の設定を標準ｻﾌｨｯｸｽとする。", page);
    chkXYbase->setObjectName("chkXYbase");
    chkXYbase->hide();
    bottom->addWidget(chkXYbase);
    bottom->addStretch(1);
    cmdPrintOK = new QPushButton("適用 (&A)", page);
    cmdPrintOK->setObjectName("cmdPrintOK");
    connect(cmdPrintOK, &QPushButton::clicked, this, [this] { cmdPrintOK_Click(); });
    bottom->addWidget(cmdPrintOK);
    grid->addLayout(bottom, 1, 0, 1, 2);
}

// ---- chapter list ----

void frmWoodPrint::PrintTypeLoad() {
    // The chapter list is not touched here; PrintListSet has to follow when its rows should match.
    Core().PrintTypeLoad();
    OptionsShow();
}

// Changes the type in the core and shows the options again. The rows of the list stay those of the
// former type until PrintListSet is called, as WoodPrintDialogRun does next.
void frmWoodPrint::PrintJobType(int16_t type) {
    Core().PrintJobType(type);
    OptionsShow();
}

int16_t frmWoodPrint::PrintJobType() const { return Core().PrintJobType(); }

// The core goes first because PrintListShow merely copies what List() holds at that moment.
void frmWoodPrint::PrintListSet() {
    Core().PrintListSet();
    PrintListShow();
}

// Copies the type options and messages from the core. showing_ is a plain flag, not a counter: a
// call from inside OutConditionShow would clear it on return and let the rest of that method
// trigger handlers.
void frmWoodPrint::OptionsShow() {
    const WoodPrint& c = Core();
    showing_ = true;
    for (int i = 0; i < 3; ++i) optPrintType[i]->setEnabled(c.optEnabled[i]);
    optPrintType[2]->setText(Q(c.optZaiCaption));
    optPrintType[2]->setVisible(c.optZaiVisible);
    // An exclusive group refuses to uncheck its checked button. With the rule lifted for the loop,
    // an optSelected outside 0 to 2, such as -1, leaves all three options off.
    grpPrintType->setExclusive(false);
    for (int i = 0; i < 3; ++i) optPrintType[i]->setChecked(i == c.optSelected);
    grpPrintType->setExclusive(true);
    chkEasyZH->setChecked(c.chkEasyZH != 0);
    chkEasyZH->setEnabled(c.chkEasyZHEnabled);
    lblMsg->setText(Q(c.lblMsg));
    fraMsg->setTitle(Q(c.fraMsgCaption));
    showing_ = false;
}

// Rebuilds the rows from the core's list and drops the former ones, with their selection and page
// texts.
void frmWoodPrint::PrintListShow() {
    const WoodPrint& c = Core();
    lstPrintList->clear();
    lblPage->clear();
    for (const ChapterRow& r : c.List()) {
        // Given the list as parent, the item appends itself and belongs to the list. The code
        // stored with it is what the print run later reads through RowCode.
        auto* item = new QListWidgetItem(Q(r.text), lstPrintList);
        item->setData(Qt::UserRole, int(r.code));
    }
    // Must follow the loop, since it counts the chapter rows just added.
    PageListReset();
    cmdPageSelect->setText("すべて選択");
    OptionsShow();
}

// Rows holding a blank are added instead of leaving the column empty, so both scroll bars cover
// the same number of rows: 12 chapters give 12 blank rows. The run writes its page texts into them
// later.
void frmWoodPrint::PageListReset() {
    lstpageNo->clear();
    for (int i = 0; i < lstPrintList->count(); ++i) lstpageNo->addItem(" ");
}

// Clicking the option that is already selected comes here as well, because clicked is sent for it
// too.
void frmWoodPrint::optPrintType_Click(int index) {
    if (showing_) return;
    Core().optPrintType_Click(int16_t(index));
    PrintListShow();
}

// The box has already changed when clicked arrives, so isChecked gives the new state.
// PrintListShow then sets the box from the core again, and the core's value wins if it differs.
void frmWoodPrint::chkEasyZH_Click() {
    if (showing_) return;
    Core().chkEasyZH_Click(chkEasyZH->isChecked() ? 1 : 0);
    PrintListShow();
}

// ---- output conditions ----

bool frmWoodPrint::FirstTabInUse() const {
    // Either condition is enough: a hidden tab that is still enabled counts as in use, and the
    // answer is false only when it is both hidden and disabled.
    return SSTab1->isTabVisible(kTabItems) || SSTab1->isTabEnabled(kTabItems);
}

// The core learns along with the choice whether the chapter list is in use. If it is, the list is
// shown again, which also resets the page column.
void frmWoodPrint::optClmStress_Click(int index) {
    if (showing_) return;
    Core().optClmStress_Click(int16_t(index), FirstTabInUse());
    if (FirstTabInUse()) PrintListShow();
}

// Takes the same path as the column choice, for the beam diagrams.
void frmWoodPrint::optGirdStress_Click(int index) {
    if (showing_) return;
    Core().optGirdStress_Click(int16_t(index), FirstTabInUse());
    if (FirstTabInUse()) PrintListShow();
}

// The core can refuse the change by returning false, and the box is then ticked again. setChecked
// sends no clicked, so the correction does not come back here.
void frmWoodPrint::chkNL_Click(int index) {
    if (showing_) return;
    if (!Core().chkNL_Click(int16_t(index), chkNL[index]->isChecked() ? 1 : 0))
        chkNL[index]->setChecked(true);
}

// Refusal works as for the loads. The frame of these boxes is hidden, so a mouse click cannot
// reach them.
void frmWoodPrint::chkNS_Click(int index) {
    if (showing_) return;
    if (!Core().chkNS_Click(int16_t(index), chkNS[index]->isChecked() ? 1 : 0))
        chkNS[index]->setChecked(true);
}

// The core's step comes first because OutConditionShow copies from Core().out.
void frmWoodPrint::GetOutCondition() {
    Core().GetOutCondition();
    OutConditionShow();
}

// Passes on nothing from the controls but the suffix box. OutConditionRead has to run before it,
// or the latest ticks are not yet in Core().out.
void frmWoodPrint::SetOutCondition() { Core().SetOutCondition(chkXYbase->isChecked()); }

// Copies Core().out into the tab. The guard is needed above all for the stress options, whose
// toggled signal also follows setChecked.
void frmWoodPrint::OutConditionShow() {
    const OutConditions& o = Core().out;
    showing_ = true;
    chkRei46[0]->setChecked(o.MitukeZuFlag != 0);
    chkRei46[1]->setChecked(o.MensekiZu != 0);
    for (int i = 0; i < 4; ++i) {
        chkNL[i]->setChecked(o.NL[i] != 0);
        chkNS[i]->setChecked(o.NS[i] != 0);
    }
    // Only a mixed structure has a first storey of its own to print.
    chkMix1F->setEnabled(gModel.MixStructureKind != 0);
    // Relies on the enabled state set just before. With MixStructureKind 0 and Mix1FOut 1 the box
    // shows unticked, and the next OutConditionRead stores 0.
    chkMix1F->setChecked(chkMix1F->isEnabled() && o.Mix1FOut != 0);
    // A value outside 0 to 2 checks nothing, so the group keeps the button it had.
    if (o.ColmStressOut >= 0 && o.ColmStressOut < 3) optClmStress[o.ColmStressOut]->setChecked(true);
    if (o.GirdStressOut >= 0 && o.GirdStressOut < 3) optGirdStress[o.GirdStressOut]->setChecked(true);
    for (int i = 0; i < 6; ++i) chkStress[i]->setChecked(o.StressOut[i] != 0);
    lblXYbase->setText(Q(XYbaseCaption()));
    showing_ = false;
}

// The reverse of OutConditionShow; ticks are stored as 1 or 0 whatever nonzero value was there
// before.
void frmWoodPrint::OutConditionRead() {
    OutConditions& o = Core().out;
    o.MitukeZuFlag = chkRei46[0]->isChecked() ? 1 : 0;
    o.MensekiZu = chkRei46[1]->isChecked() ? 1 : 0;
    for (int i = 0; i < 4; ++i) {
        o.NL[i] = chkNL[i]->isChecked() ? 1 : 0;
        o.NS[i] = chkNS[i]->isChecked() ? 1 : 0;
    }
    o.Mix1FOut = chkMix1F->isEnabled() && chkMix1F->isChecked() ? 1 : 0;
    // If no button of a group is checked, its value in Core().out stays as it was.
    for (int i = 0; i < 3; ++i) {
        if (optClmStress[i]->isChecked()) o.ColmStressOut = int16_t(i);
        if (optGirdStress[i]->isChecked()) o.GirdStressOut = int16_t(i);
    }
    for (int i = 0; i < 6; ++i) o.StressOut[i] = chkStress[i]->isChecked() ? 1 : 0;
}

// The order carries the data: controls into Core().out, then the core's own step, then a rebuild
// of the chapter list under the new conditions. A hidden first tab skips the rebuild.
void frmWoodPrint::cmdPrintOK_Click() {
    OutConditionRead();
    SetOutCondition();
    if (SSTab1->isTabVisible(kTabItems)) PrintListSet();
}

// Runs for moves over the first tab that the widget under the pointer passes on. As it can come
// very often, it refreshes the message label alone and not all options.
void frmWoodPrint::mouseMoveEvent(QMouseEvent* e) {
    if (SSTab1->currentIndex() == kTabItems) {
        Core().IdleMessage();
        lblMsg->setText(Q(Core().lblMsg));
    }
    QDialog::mouseMoveEvent(e);
}

}  // namespace zel
