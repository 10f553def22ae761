/*
 * Builds and drives the beam section design dialog, with a batch calculation tab and a tab for
 * individually registered beams. The widgets hold only what is shown: the calculation, its result
 * rows and the chosen storey live in the GirdDesign object, which reports back through callbacks
 * set in Build. The constructor makes that object, then the controls, then loads the values. Open
 * then shows the window and runs the first calculation. User actions change the design object or
 * its rows, after which the list is rebuilt from them. Closing goes through one path that asks
 * about unsaved sections before the owner's callback runs.
 */
#include "members/forms/frmgird.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/jobmsg.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "document/vqdezedado.h"
#include "loads/cross_beam_check.h"
#include "materials/list_fillers.h"
#include "materials/vqdatabase.h"
#include "members/gird_design.h"
#include "members/gird_register.h"
#include "members/vqbeam.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "platform/qt/boxchecks.h"
#include "platform/qt/formops.h"
#include "platform/qt/listops.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_progress.h"
#include "print/chapter_job.h"
#include "project/vqgene.h"

namespace zel {

namespace {

constexpr const char* kCrLf = "\r\n";

QString Q(const std::string& s) { return ToQ(s); }
std::string S(const QString& s) { return FromQ(s); }

// Set by Open and not by the constructor, so a dialog that was only constructed is not returned by
// Current. As a QPointer it reads as null once the dialog is destroyed.
QPointer<frmGird> gCurrent;

// The box is made without a parent. It gets one when its layout is attached to a widget, and is
// deleted together with that widget.
QLineEdit* Box(const char* name, int width = 60) {
    auto* b = new QLineEdit;
    b->setObjectName(name);
    b->setMaximumWidth(width);
    return b;
}

QPushButton* Button(const char* name, const char* caption) {
    auto* b = new QPushButton(ToQ(caption));
    b->setObjectName(name);
    // Push buttons in a QDialog are auto-default, so Enter pressed in a line edit would click one
    // of them and could start a calculation.
    b->setAutoDefault(false);
    return b;
}

// FormLoad joins the entries with line breaks into the read-only comment box. Neighbouring
// literals without a comma form one entry, so the commas decide where a line ends. The second
// entry explains the load code digit by digit: 10001 means a distributed fixed load plus a
// concentrated load from a bearing wall.
const char* const kComment[] = {
    "荷重の項目が、00000の場合 固定(積載含む)、積雪とも荷重は作用していません。",
    "1の位  :固定(積載)分布荷重  10の位:固定(積載)集中荷重  100の位:積雪分布荷重  "
    "1000の位:積雪集中荷重  10000の位:耐力壁集中荷重  の荷重が作用していることを示しています。",
    "判定が 負値の場合、最大背でも断面不足を示す。",
    "Gno.は梁番号を示し、負値は片持梁番号を示す。",
    "判定　0:無荷重(最小断面)　1：長期曲げ  2:長期せん断  3:長期積雪曲げ  4:長期積雪せん断  "
    "5:短期積雪曲げ  6:短期積雪せん断  7：長期たわみ  8:長期積雪たわみ  9:短期積雪たわみ  "
    "10：(G+LL+K)曲げ  11:(G+LL+K)せん断  12:(G+LL+K)たわみ  13：(G+LL+0.35S+K)曲げ  "
    "14:(G+LL+0.35S+K)せん断  15:(G+LL+0.35S+K)たわみ",
    "断面が確定したら「断面ﾃﾞｰﾀ保存」を実行ください。"
    "断面検討の詳細を印刷するには、個別ﾃﾞｰﾀとして登録されている必要があります。"};

const char* const kCalcLegend =
    "   Noの * は受梁  minD=(計算最小背または指定背)  δと判定はminDによる  判定( "
    ")内は応力度比または撓み比";

// Backspace arrives as a character too and has to pass, or the user could not delete what was
// typed.
bool Digits(QChar c) { return c.isDigit() || c == QChar('\b'); }

// An empty box is always accepted; otherwise a number within the range.
bool InRange(QLineEdit* b, double lo, double hi, bool whole, bool loOpen = false) {
    // Text that is not a number is refused. With `whole` set, 12.5 fails because its integer part
    // 12 differs from it. With `loOpen` the lower limit itself is refused: for the range 0 to 1, 0
    // fails while 0.7 and 1 pass.
    const QString t = b->text().trimmed();
    if (t.isEmpty()) return true;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok) return false;
    if (whole && v != static_cast<double>(static_cast<long long>(v))) return false;
    return (loOpen ? v > lo : v >= lo) && v <= hi;
}

// Collects what the design core needs from the open document. Without a document the environment
// stays as constructed, which is why the form tests the project and beam pointers before using
// them.
GirdDesignEnv DocumentEnv() {
    GirdDesignEnv env;
    VQdezeDado* doc = Document();
    if (!doc) return env;
    env.project = doc;
    env.beam = doc->VQGird();
    env.colm = doc->VQColm();
    env.bendWall = doc->BendWall();
    // The two error callbacks look the document up at each call instead of capturing the pointer.
    // If no document is open by then, reading gives 0 and setting does nothing.
    env.calcError = [] {
        VQdezeDado* d = Document();
        return d ? d->CalcError() : int16_t{0};
    };
    env.calcErrorSet = [](int16_t v) {
        if (VQdezeDado* d = Document()) d->CalcError(v);
    };
    return env;
}

}  // namespace

// The order matters: Build hangs its callbacks on design_, and FormLoad fills the controls Build
// has made. A given `env` is copied into the design object; otherwise the open document supplies
// the values.
frmGird::frmGird(QWidget* parent, const GirdDesignEnv* env) : QDialog(parent) {
    setObjectName("frmGird");
    setWindowTitle(Q("梁断面算定"));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint & ~Qt::WindowContextHelpButtonHint);
    design_ = std::make_unique<GirdDesign>(env ? *env : DocumentEnv());
    Build();
    FormLoad();
}

frmGird::~frmGird() {
    if (gCurrent == this) gCurrent = nullptr;
}

frmGird* frmGird::Current() { return gCurrent.data(); }

// The dialog deletes itself when closed, so the returned pointer must not be kept beyond that;
// Current gives null from then on.
frmGird* frmGird::Show(QWidget* owner, int16_t minimum, std::function<void()> closed,
                       std::function<void()> memberDesignOff) {
    auto* d = new frmGird(owner);
    d->Open(minimum, std::move(closed), std::move(memberDesignOff));
    return d;
}

// Prepares a constructed dialog, shows it and runs the first calculation before returning. A
// nonzero `minimum` ticks the minimum section search, and that tick also reaches the design core
// through the toggled signal.
void frmGird::Open(int16_t minimum, std::function<void()> closed,
                   std::function<void()> memberDesignOff) {
    setAttribute(Qt::WA_DeleteOnClose);
    closed_ = std::move(closed);
    memberDesignOff_ = std::move(memberDesignOff);
    gCurrent = this;
    chkMin->setChecked(minimum != 0);
    FitOnScreen(this, sizeHint().expandedTo(QSize(1040, 720)), parentWidget());
    // The size is recorded after the fit to the screen and before show, because resizeEvent forces
    // the window back to it as soon as sizeKept_ is set.
    FormSizeGet(this, width_, height_);
    sizeKept_ = true;
    show();
    // closeEvent refuses to close a disabled window, so the dialog cannot be closed and deleted
    // while the first calculation is still running in it.
    setEnabled(false);
    AllCalc(0);
    setEnabled(true);
}

void frmGird::Build() {
    auto* top = new QVBoxLayout(this);
    auto* upper = new QHBoxLayout;

    fraKai = new QGroupBox(Q("階(&F)        標準 BxD   樹種No"));
    fraKai->setObjectName("fraKai");
    auto* kl = new QGridLayout(fraKai);
    // The storey arrays are used from 1 to 3 and index 0 stays unused. Storey s stands for beam
    // level s + 1 in the design core, so button 2 shows level 3.
    for (int s = 1; s <= 3; ++s) {
        optKai[s] = new QRadioButton;
        optKai[s]->setObjectName(QString("optKai%1").arg(s));
        txtKaiBD[s] = GreyBox(Box("txtKaiBD", 90));
        txtKaiBD[s]->setObjectName(QString("txtKaiBD%1").arg(s));
        txtMaterial[s] = GreyBox(Box("txtMaterial", 40));
        txtMaterial[s]->setObjectName(QString("txtMaterial%1").arg(s));
        kl->addWidget(optKai[s], s - 1, 0);
        kl->addWidget(txtKaiBD[s], s - 1, 1);
        kl->addWidget(txtMaterial[s], s - 1, 2);
    }
    upper->addWidget(fraKai);

    fraWood = new QGroupBox(Q("樹種・断面(&W)"));
    fraWood->setObjectName("fraWood");
    auto* wl = new QGridLayout(fraWood);
    cmbWoodName = new QComboBox;
    cmbWoodName->setObjectName("cmbWoodName");
    cmbWoodName->setToolTip(Q("樹種を選択してください"));
    cmbWoodName->setMinimumWidth(180);
    cmbGB = new QComboBox;
    cmbGB->setObjectName("cmbGB");
    cmbGB->setToolTip(Q("梁巾を選定してください"));
    cmbGH = new QComboBox;
    cmbGH->setObjectName("cmbGH");
    cmbGH->setToolTip(Q("梁成を選択してください"));
    auto* lblGB = new QLabel(Q("梁巾mm(&B)"));
    lblGB->setBuddy(cmbGB);
    auto* lblGH = new QLabel(Q("梁背mm(&D)"));
    lblGH->setBuddy(cmbGH);
    txtGBD[0] = Box("txtGBD0");
    txtGBD[1] = Box("txtGBD1");
    chkStanderdCalc = new QCheckBox(Q("再計算"));
    chkStanderdCalc->setObjectName("chkStanderdCalc");
    chkList = new QCheckBox(Q("指定をﾘｽﾄに"));
    chkList->setObjectName("chkList");
    cmdStanderdBD = Button("cmdStanderdBD", "階標準断面設定(&K)");
    cmdGBChange = Button("cmdGBChange", "巾を一括変更");
    cmdGDChange = Button("cmdGDChange", "背を一括変更");
    wl->addWidget(cmbWoodName, 0, 0, 1, 2);
    wl->addWidget(lblGB, 0, 2);
    wl->addWidget(cmbGB, 0, 3);
    wl->addWidget(lblGH, 0, 4);
    wl->addWidget(cmbGH, 0, 5);
    wl->addWidget(new QLabel(Q("指定巾 mm")), 1, 0);
    wl->addWidget(txtGBD[0], 1, 1);
    wl->addWidget(new QLabel(Q("指定背 mm")), 1, 2);
    wl->addWidget(txtGBD[1], 1, 3);
    wl->addWidget(chkStanderdCalc, 1, 4);
    wl->addWidget(chkList, 1, 5);
    wl->addWidget(cmdStanderdBD, 2, 0, 1, 2);
    wl->addWidget(cmdGBChange, 2, 2, 1, 2);
    wl->addWidget(cmdGDChange, 2, 4, 1, 2);
    upper->addWidget(fraWood, 1);
    top->addLayout(upper);

    SSTab1 = new QTabWidget;
    SSTab1->setObjectName("SSTab1");
    // ---- 一括計算
    auto* batch = new QWidget;
    auto* bl = new QVBoxLayout(batch);
    lblCalc = new QLabel;
    lblCalc->setObjectName("lblCalc");
    bl->addWidget(lblCalc);
    lstViewGird = new QTreeWidget;
    lstViewGird->setObjectName("lstViewGird");
    lstViewGird->setRootIsDecorated(false);
    lstViewGird->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstViewGird->setUniformRowHeights(true);
    lstViewGird->setMinimumHeight(260);
    ListViewSelKeep(lstViewGird);
    bl->addWidget(lstViewGird, 1);
    auto* b1 = new QHBoxLayout;
    cmdReCalcGird = Button("cmdReCalcGird", "階別再計算(&C)");
    cmdCrossG = Button("cmdCrossG", "直交梁背・巾ﾁｪｯｸ(&T)");
    cmdMin2D = Button("cmdMin2D", "Dで再計算(&D)");
    cmdEditBD[1] = Button("cmdEditBD1", "個別変更(&L)");
    cmdEditBD[0] = Button("cmdEditBD0", "判定比による一括変更(&P)");
    cmdCalcReg = Button("cmdCalcReg", "個別検討に登録(&R)");
    cmdKentei = Button("cmdKentei", "梁検定比(&G)");
    cmdBDStore = Button("cmdBDStore", "断面ﾃﾞｰﾀ保存(&S)");
    for (QPushButton* b : {cmdReCalcGird, cmdCrossG, cmdMin2D, cmdEditBD[1], cmdEditBD[0],
                           cmdCalcReg, cmdKentei, cmdBDStore})
        b1->addWidget(b);
    // Until a list is shown there is nothing to store or recalculate.
    for (QPushButton* b : {cmdBDStore, cmdEditBD[0], cmdEditBD[1], cmdReCalcGird})
        b->setEnabled(false);
    bl->addLayout(b1);
    auto* b2 = new QHBoxLayout;
    // Ratios 1 and 2 steer the batch change, while box 0 is the limit for registration beside its
    // check box. The defaults 0.8 and 0 make ratio 1 the larger, which the help text describes as
    // taking everything from 0.8 up; 0.8 and 0.9 would name a band.
    txtStressValue[1] = Box("txtStressValue1", 50);
    txtStressValue[2] = Box("txtStressValue2", 50);
    txtStressValue[0] = Box("txtStressValue0", 50);
    txtStressValue[1]->setText("0.8");
    txtStressValue[2]->setText("0");
    txtStressValue[0]->setText("0.7");
    chkStress = new QCheckBox(Q("判定比登録"));
    chkStress->setObjectName("chkStress");
    chkMin = new QCheckBox(Q("最小断面検索"));
    chkMin->setObjectName("chkMin");
    chkAllCalcD = new QCheckBox(Q("Dを変更"));
    chkAllCalcD->setObjectName("chkAllCalcD");
    chkZu = new QCheckBox(Q("図表示"));
    chkZu->setObjectName("chkZu");
    b2->addWidget(new QLabel(Q("判定比 1")));
    b2->addWidget(txtStressValue[1]);
    b2->addWidget(new QLabel(Q("判定比 2")));
    b2->addWidget(txtStressValue[2]);
    b2->addWidget(txtStressValue[0]);
    b2->addWidget(chkStress);
    b2->addSpacing(12);
    b2->addWidget(chkMin);
    b2->addWidget(chkAllCalcD);
    b2->addWidget(chkZu);
    b2->addSpacing(12);
    // The position in this table is the option number handed to GirdSectionStore: 0 stores the
    // larger of D and minD, 1 stores minD and 2 stores D. Reordering the captions would change
    // what gets saved.
    const char* const saves[] = {"DとminDの大を保存", "minD保存", "Dの保存"};
    // Radio buttons with the same parent exclude one another. These three share the batch page, so
    // they do not interfere with the storey buttons, which sit in their own frame.
    for (int i = 0; i < 3; ++i) {
        optSave[i] = new QRadioButton(Q(saves[i]));
        optSave[i]->setObjectName(QString("optSave%1").arg(i));
        b2->addWidget(optSave[i]);
    }
    optSave[0]->setChecked(true);
    b2->addStretch(1);
    bl->addLayout(b2);
    txtComment = new QPlainTextEdit;
    txtComment->setObjectName("txtComment");
    txtComment->setReadOnly(true);
    txtComment->setTabChangesFocus(true);
    txtComment->setMaximumHeight(90);
    bl->addWidget(txtComment);
    SSTab1->addTab(batch, Q("一括計算"));

    // ---- 個別検討
    auto* ind = new QWidget;
    auto* il = new QVBoxLayout(ind);
    fraReg = new QGroupBox(Q("梁 両端座標(&G)     軸番号表示"));
    fraReg->setObjectName("fraReg");
    auto* rl = new QGridLayout(fraReg);
    lblRegData = new QLabel(Q("登録データ"));
    lblRegData->setObjectName("lblRegData");
    lstView = new QTreeWidget;
    lstView->setObjectName("lstView");
    lstView->setRootIsDecorated(false);
    lstView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListViewSelKeep(lstView);
    rl->addWidget(lblRegData, 0, 0);
    rl->addWidget(lstView, 1, 0, 6, 1);
    txtGird = GreyBox(Box("txtGird"));
    txtGname = GreyBox(Box("txtGname", 90));
    rl->addWidget(new QLabel("No."), 1, 1);
    rl->addWidget(txtGird, 1, 2);
    rl->addWidget(new QLabel(Q("梁名")), 1, 3);
    rl->addWidget(txtGname, 1, 4);
    const char* const xy[] = {"X1", "Y1", "X2", "Y2"};
    // Places the four coordinates two to a row: i = 0 (X1) goes to row 2 with its label in column
    // 1, and i = 3 (Y2) to row 3 with its label in column 3. Each box stands one column right of
    // its label.
    for (int i = 0; i < 4; ++i) {
        txtGerdXY[i] = GreyBox(Box("txtGerdXY"));
        txtGerdXY[i]->setObjectName(QString("txtGerdXY%1").arg(i));
        rl->addWidget(new QLabel(xy[i]), 2 + i / 2, 1 + (i % 2) * 2);
        rl->addWidget(txtGerdXY[i], 2 + i / 2, 2 + (i % 2) * 2);
    }
    txtB = Box("txtB");
    txtD = Box("txtD");
    txtWno = Box("txtWno");
    rl->addWidget(new QLabel("B"), 4, 1);
    rl->addWidget(txtB, 4, 2);
    rl->addWidget(new QLabel("D"), 4, 3);
    rl->addWidget(txtD, 4, 4);
    rl->addWidget(new QLabel(Q("樹種")), 5, 1);
    rl->addWidget(txtWno, 5, 2);
    cmdBDChange = Button("cmdBDChange", "樹種・断面変更");
    rl->addWidget(cmdBDChange, 5, 3, 1, 2);
    cmdDelLine = Button("cmdDelLine", "削除(&D)");
    chkAllDel = new QCheckBox(Q("すべて削除"));
    chkAllDel->setObjectName("chkAllDel");
    cmdGirdPrint = Button("cmdGirdPrint", "選択印刷(&P)");
    cmdAllPrint = Button("cmdAllPrint", "全印刷(&O)");
    auto* rb = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{cmdDelLine, chkAllDel, cmdGirdPrint, cmdAllPrint})
        rb->addWidget(w);
    rl->addLayout(rb, 6, 1, 1, 4);
    il->addWidget(fraReg, 1);

    fraWind = new QGroupBox(
        Q("耐風梁　　　耐風梁としての巾・背は一般指定と逆寸法とします"));
    fraWind->setObjectName("fraWind");
    auto* fw = new QGridLayout(fraWind);
    txtKai = Box("txtKai", 40);
    txtGno = Box("txtGno", 50);
    txtHiutiSpan = Box("txtHiutiSpan", 60);
    fw->addWidget(new QLabel(Q("階")), 0, 0);
    fw->addWidget(txtKai, 0, 1);
    fw->addWidget(new QLabel(Q("梁番号")), 0, 2);
    fw->addWidget(txtGno, 0, 3);
    fw->addWidget(new QLabel(Q("火打ち内ｽﾊﾟﾝ(m)")), 0, 4);
    fw->addWidget(txtHiutiSpan, 0, 5);
    fw->addWidget(
        new QLabel(Q("無指定は指定梁両端長さとします。指定あるとき平均ｽﾊﾟﾝで検討します")), 0, 6,
        1, 4);
    const char* const bd[] = {"指定断面", "最小断面", "ﾘｽﾄ"};
    auto* ob = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        optBD[i] = new QRadioButton(Q(bd[i]));
        optBD[i]->setObjectName(QString("optBD%1").arg(i));
        ob->addWidget(optBD[i]);
    }
    optBD[0]->setChecked(true);
    chkCanty = new QCheckBox(Q("片持"));
    chkCanty->setObjectName("chkCanty");
    ob->addWidget(chkCanty);
    for (int i = 0; i < 4; ++i) {
        txtWindXY[i] = Box("txtWindXY");
        txtWindXY[i]->setObjectName(QString("txtWindXY%1").arg(i));
        ob->addWidget(new QLabel(xy[i]));
        ob->addWidget(txtWindXY[i]);
    }
    cmdXYChange = Button("cmdXYChange", "座標変換");
    chkChange = new QCheckBox(Q("軸番号 > 絶対値座標変換"));
    chkChange->setObjectName("chkChange");
    ob->addWidget(cmdXYChange);
    ob->addWidget(chkChange);
    fw->addLayout(ob, 1, 0, 1, 10);
    const char* const wb[] = {"追加・修正", "削除", "印刷"};
    auto* wbl = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        cmdWindBeam[i] = Button("cmdWindBeam", wb[i]);
        cmdWindBeam[i]->setObjectName(QString("cmdWindBeam%1").arg(i));
        wbl->addWidget(cmdWindBeam[i]);
    }
    wbl->addStretch(1);
    fw->addLayout(wbl, 2, 0, 1, 10);
    ListView1 = new QTreeWidget;
    ListView1->setObjectName("ListView1");
    ListView1->setRootIsDecorated(false);
    ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListViewSelKeep(ListView1);
    fw->addWidget(ListView1, 3, 0, 1, 10);
    il->addWidget(fraWind, 1);
    SSTab1->addTab(ind, Q("個別検討"));
    top->addWidget(SSTab1, 1);

    auto* bottom = new QHBoxLayout;
    lblMsg = new QLabel;
    lblMsg->setObjectName("lblMsg");
    lblMsg->setWordWrap(true);
    lblMsg->setMinimumHeight(32);
    MessageBlue(true);
    bottom->addWidget(lblMsg, 1);
    cmdGerdExit = Button("cmdGerdExit", "終了(&X)");
    bottom->addWidget(cmdGerdExit);
    top->addLayout(bottom);

    // Keys and checks of the boxes.
    for (QLineEdit* b : {txtB, txtD, txtGBD[0], txtGBD[1]}) KeyFilterInstall(b, Digits, {});
    LeaveCheckInstall(txtB, [this] { return InRange(txtB, 1, 200, true); });
    for (QLineEdit* b : {txtD, txtGBD[0], txtGBD[1]})
        LeaveCheckInstall(b, [b] { return InRange(b, 1, 1000, true); });
    // The upper limit is read when the check runs, not here, because the species list is still
    // empty until FormLoad has filled it.
    LeaveCheckInstall(txtWno, [this] { return InRange(txtWno, 1, SpeciesCount(), false); });
    for (int i : {0, 1})
        LeaveCheckInstall(txtStressValue[static_cast<size_t>(i)], [this, i] {
            return InRange(txtStressValue[static_cast<size_t>(i)], 0, 1, false, true);
        });
    // Unlike the other two ratios this one may be 0, which is also its default.
    LeaveCheckInstall(txtStressValue[2], [this] { return InRange(txtStressValue[2], 0, 1e9, false); });

    // Help texts of the message line.
    Hint(fraKai, "階を選択してください。");
    Hint(txtB, "梁巾を mm 単位で入力 または ﾘｽﾄから選択してください。");
    Hint(txtD, "梁成を mm 単位で入力 または ﾘｽﾄから選択してください。");
    Hint(txtWno, "梁使用樹種番号を入力 または ﾘｽﾄから選択してください。");
    Hint(txtGird, "ﾃﾞｰﾀ番号:変更不可");
    Hint(txtGname, "梁名称:変更不可");
    for (QLineEdit* b : txtGerdXY) Hint(b, "座標値:変更不可");
    for (int s = 1; s <= 3; ++s) Hint(txtKaiBD[s], "ﾀﾞﾌﾞﾙｸﾘｯｸで階標準断面設定を解除します。");
    Hint(cmdGerdExit, "終了します。");
    Hint(cmdStanderdBD, std::string("選択階の標準断面(最小)・樹種を設定またはｵﾌﾟｼｮﾝにより再計算します。") +
                            kCrLf + "梁ﾃﾞｰﾀの変更は行いません。最小断面変更以外はｵﾌﾟｼｮﾝによる");
    // The text of these two buttons depends on the list check box, so eventFilter chooses it when
    // the mouse arrives. The empty entry is still needed, since widgets without an entry are
    // skipped there.
    Hint(cmdGBChange, "");
    Hint(cmdGDChange, "");
    Hint(cmdReCalcGird, "現在の梁ﾃﾞｰﾀ(入力ﾌｫｰﾑでの樹種・断面設定)で再計算します。");
    Hint(cmdCrossG, std::string("全階の直交梁背・巾の異なるものをその最大値に変更して再計算します。") +
                        kCrLf + "複数回チェックする必要な場合があります。");
    Hint(cmdMin2D, "minD < D の背をDで検定比を再計算します。");
    Hint(cmdEditBD[0], std::string("判定比が指定を超えているものを指定判定比以内になるように"
                                   "最小断面を再計算します。") +
                           kCrLf);
    Hint(cmdEditBD[1], "上の表の選択ﾃﾞｰﾀの樹種または断面を選択ﾘｽﾄに変更して"
                       "指定背以上の最小断面を再計算します。");
    Hint(txtStressValue[0],
         "判定比登録にﾁｪｯｸﾏｰｸの付くときの入力値以上(1.0未満の正値)を登録します。");
    const std::string ratioHint =
        std::string("判定比１の入力値以上(1.0未満の正値)の判定比をそれ以下となる最小背を再検索します。") +
        kCrLf + "判定比１から判定比２(1.0未満の正値)の範囲のものを判定比１以下となる最小背を再検索します。" +
        kCrLf + "判定比１>判定比２のとき　判定比１以上すべて";
    Hint(txtStressValue[1], ratioHint);
    Hint(txtStressValue[2], ratioHint);
    Hint(cmdCalcReg, std::string("上のﾘｽﾄで選択されているもので、荷重の作用しているもの") + kCrLf +
                         "または検定比が指定を超えるものを個別検討に登録します。");
    Hint(cmdKentei, "検定比をﾌﾟﾚﾋﾞｭｰします。");
    Hint(cmdBDStore, std::string("一括計算断面ﾃﾞｰﾀをminDで保存します。") + kCrLf +
                         "保存されていない場合、伏図などでは設定断面を採用します。");
    const std::string rows =
        std::string("連続行選択合：最初の行を選択して、最後の行を「Shift」キーを押しながら選択する。") +
        kCrLf + "ランダム行選択：最初の行を選択して、以後は「Ctrl」キーを押しながら選択する。";
    Hint(lstViewGird, rows);
    // Over the rows the mouse events go to the viewport of the list and not to the list widget, so
    // both need the text.
    Hint(lstViewGird->viewport(), rows);
    Hint(lstView, rows);
    Hint(lstView->viewport(), rows);
    Hint(cmdDelLine, "左のﾘｽﾄの選択ﾃﾞｰﾀを削除します。");
    Hint(cmdGirdPrint, "ﾘｽﾄの選択ﾃﾞｰﾀの梁の計算結果を印刷ﾌﾟﾚﾋﾞｭｰ表示します。");
    Hint(cmdAllPrint, "ﾘｽﾄの全ﾃﾞｰﾀの梁の計算結果を印刷ﾌﾟﾚﾋﾞｭｰ表示します。");
    Hint(optBD[0], "梁入力設定断面を採用します");
    Hint(optBD[1], "一括計算の梁巾と梁背の minD を採用します");
    Hint(optBD[2], "樹種・断面の梁巾・梁背のﾘｽﾄ選択によります");
    // The window itself, the two frames of the second tab and the tab
    // control clear the line.
    for (QObject* o : std::initializer_list<QObject*>{fraReg, fraWind, SSTab1->tabBar()})
        Hint(static_cast<QWidget*>(o), "");

    for (int s = 1; s <= 3; ++s) {
        // `clicked` comes only from the user. Calls to setChecked elsewhere in the form therefore
        // do not refill the list, and code that selects a storey must set selectedStorey or refill
        // the list itself.
        connect(optKai[s], &QRadioButton::clicked, this, [this, s] { optKai_Click(s); });
        // Needed for the double click that cancels the standard section. Hint has installed the
        // same filter already; Qt does not call it twice for that.
        txtKaiBD[s]->installEventFilter(this);
    }
    // currentIndexChanged also fires when code changes the selection, so SpeciesSelect updates the
    // species number and the frame title through this connection.
    connect(cmbWoodName, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this] { cmbWoodName_Click(); });
    connect(lstViewGird, &QTreeWidget::itemSelectionChanged, this,
            [this] { SelectedRowsSpecies(); });
    // `activated` fires only on a choice by the user, so preselecting the general width and depth
    // in FormLoad does not write into the boxes of the second tab.
    connect(cmbGB, QOverload<int>::of(&QComboBox::activated), this, [this] { cmbGB_Click(); });
    connect(cmbGH, QOverload<int>::of(&QComboBox::activated), this, [this] { cmbGH_Click(); });
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int t) { SSTab1_Click(t); });
    connect(chkAllCalcD, &QCheckBox::toggled, this,
            [this](bool on) { design_->chkAllCalcD = on; });
    connect(chkMin, &QCheckBox::toggled, this, [this](bool on) { design_->chkMin = on; });
    connect(cmdCrossG, &QPushButton::clicked, this, [this] { cmdCrossG_Click(); });
    connect(cmdReCalcGird, &QPushButton::clicked, this, [this] { cmdReCalcGird_Click(); });
    connect(cmdKentei, &QPushButton::clicked, this, [this] { cmdKentei_Click(); });
    connect(cmdBDStore, &QPushButton::clicked, this, [this] { cmdBDStore_Click(); });
    connect(cmdGerdExit, &QPushButton::clicked, this, [this] { cmdGerdExit_Click(); });
    CancelButtonsSet(this, {cmdGerdExit});

    // From here on the design core can lock the form, write messages and have the list redrawn
    // without knowing the widgets. The callbacks capture this dialog, which owns the core.
    design_->lock = [this](bool on) { Lock(on); };
    design_->messageRed = [this](bool red) { MessageBlue(!red); };
    design_->message = [this](const std::string& t) {
        lblMsg->setText(Q(t));
        // Painted at once, because a running calculation does not return to the event loop that
        // would otherwise draw the new text.
        lblMsg->repaint();
    };
    design_->listChanged = [this] { GirdListShow(); };
    design_->progress = MakeProgressTarget(lblMsg);
    RegTabConnect();
}

// Registers the message line text of a widget. A second call for the same widget replaces the
// text.
void frmGird::Hint(QWidget* w, const std::string& text) {
    hints_[w] = text;
    w->installEventFilter(this);
}

void frmGird::MessageBlue(bool blue) {
    lblMsg->setStyleSheet(blue ? "color: #0000ff;" : "color: #ff0000;");
}

// Besides disabling the frames, busy_ stops the hover texts and makes closeEvent refuse. Qt keeps
// override cursors on a stack, so each Lock(true) needs exactly one Lock(false) or the wait cursor
// stays.
void frmGird::Lock(bool on) {
    busy_ = on;
    fraKai->setEnabled(!on);
    fraWood->setEnabled(!on);
    SSTab1->setEnabled(!on);
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

int16_t frmGird::SpeciesCount() const { return static_cast<int16_t>(cmbWoodName->count()); }

// Species numbers start at 1 and list rows at 0, so species 3 is row 2. Any number outside the
// list, 0 included, clears the selection.
void frmGird::SpeciesSelect(int16_t n) {
    cmbWoodName->setCurrentIndex(n >= 1 && n <= SpeciesCount() ? n - 1 : -1);
}

void frmGird::SelectedRowsSpecies() {
    // The header names the species of the rows chosen, so that it is never
    // read as the species of beams that have another.
    int16_t species = 0;
    // Once set it stays set: rows with species 3, 5, 5 are mixed although the last two agree. Rows
    // without a species number are passed over, and with nothing selected the species stays 0,
    // which clears the header.
    bool mixed = false;
    for (const QTreeWidgetItem* it : lstViewGird->selectedItems()) {
        const auto n = static_cast<int16_t>(it->text(kGlWood).toInt());
        if (n < 1) continue;
        if (species != 0 && species != n) mixed = true;
        species = n;
    }
    SpeciesSelect(mixed ? int16_t{0} : species);
}

void frmGird::FormLoad() {
    GirdDesign& d = *design_;
    // Makes the close question appear until the sections have been stored with the save button.
    d.stored = false;
    txtComment->setPlainText(Q([] {
        std::string t;
        for (const char* l : kComment) t += std::string(t.empty() ? "" : kCrLf) + l;
        return t;
    }()));
    lblCalc->setText(Q(kCalcLegend));

    const int16_t storeys = gModel.StoreyCount;
    // Names the beam level on top of each storey, so the last one in use is the roof. With two
    // storeys, button 1 is 2F and button 2 is RF; the third gets an empty caption and is disabled
    // below.
    const char* const one[] = {"RF", "", ""};
    const char* const two[] = {"2F", "RF", ""};
    const char* const three[] = {"2F", "3F", "RF"};
    const char* const* names = storeys <= 1 ? one : storeys == 2 ? two : three;
    for (int s = 1; s <= 3; ++s) {
        optKai[s]->setText(Q(names[s - 1]));
        // The first storey stays available even when the model reports no storeys.
        const bool on = s <= std::max<int16_t>(storeys, 1);
        optKai[s]->setEnabled(on);
        txtKaiBD[s]->setEnabled(on);
        txtMaterial[s]->setEnabled(on);
    }
    VQdezeDado* doc = Document();
    VQGene* gene = d.Env().project ? d.Env().project->Gene() : nullptr;
    // Has to follow the loop above, which would enable the button again. The two text boxes of
    // that storey are left as they are.
    if (gene && gene->MixStructure() != 0 && gene->Mix2Flor() != 1) optKai[1]->setEnabled(false);
    (void)doc;
    if (!d.loaded) {
        // Starts on the top storey, limited to the three buttons: a count of 0 gives 1 and a count
        // of 5 gives 3. The storey is stored by hand because setChecked does not raise `clicked`.
        const int s = std::clamp<int>(storeys, 1, 3);
        optKai[s]->setChecked(true);
        d.selectedStorey = static_cast<int16_t>(s);
    }

    VQBeam* beam = d.Beam();
    for (int s = 1; s <= 3; ++s) {
        txtKaiBD[s]->clear();
        txtMaterial[s]->clear();
        const int16_t level = static_cast<int16_t>(s + 1);
        // A width of 0 means that the storey has no standard section, and its boxes stay empty.
        // txtKaiBD_DblClick writes this same 0 to cancel a standard.
        if (beam && beam->KaiB(level) != 0) {
            txtKaiBD[s]->setText(QString::number(beam->KaiB(level)) + "x" +
                                 QString::number(beam->KaiD(level)));
            txtMaterial[s]->setText(QString::number(beam->KaiMaterial(level)));
        }
    }

    // The batch core: general species and section, ratio limits, run set-up.
    d.Load();
    ListControl widths, depths;
    HariBListSet(widths, "");
    HariDListSet(depths, "");
    for (const std::string& w : widths.items) cmbGB->addItem(Q(w));
    for (const std::string& h : depths.items) cmbGH->addItem(Q(h));
    // A value missing from the list falls back to the first row, and an empty list gets no
    // selection.
    auto select = [](QComboBox* c, int16_t v) {
        const int i = c->findText(QString::number(v));
        c->setCurrentIndex(i >= 0 ? i : (c->count() > 0 ? 0 : -1));
    };
    select(cmbGB, d.GeneralB());
    select(cmbGH, d.GeneralD());

    VQdatabase* db = MaterialDatabase();
    // Without a database the count is 0, so a general species of 1 or more counts as unregistered.
    // Species 1 then replaces it in the design core as well, and the user is told.
    const int16_t count = db ? db->Wood().WoodCount() : 0;
    int16_t species = d.GeneralSpecies();
    if (count < species) {
        species = 1;
        d.GeneralSpecies(1);
        MsgBox("一般事項「梁」の使用材料で、ﾃﾞｰﾀﾍﾞｰｽに登録されていない樹種が使用されています。");
    }
    // Kept before cmbWoodName_Click can overwrite it; the plain title returns whenever no species
    // is selected.
    woodCaption_ = fraWood->title();
    ListControl woods;
    WoodNameListSet(woods, std::to_string(species), 1);
    {
        // The first item added to an empty combo box becomes current and would raise
        // currentIndexChanged in the middle of filling.
        const QSignalBlocker block(cmbWoodName);
        for (const std::string& w : woods.items) cmbWoodName->addItem(Q(w));
    }
    // No row is chosen yet: the header names no species.
    SpeciesSelect(0);
    // Called directly because an empty species list leaves the index at -1, and then no signal
    // would clear the number box.
    cmbWoodName_Click();

    // The batch list columns.
    const auto& headers = GirdListHeaders();
    QStringList h;
    for (const char* t : headers) h << Q(t);
    lstViewGird->clear();
    lstViewGird->setColumnCount(kGlColumns);
    lstViewGird->setHeaderLabels(h);
    SetListViewTag(lstViewGird, "");
    QHeaderView* hv = lstViewGird->header();
    hv->setStretchLastSection(false);
    for (int c = 0; c < kGlColumns; ++c) {
        int w = 62;
        if (c == kGlNo) w = 44;
        if (c == kGlKai) w = 36;
        if (c == kGlSpan || c == kGlLoad || c == kGlDelta || c == kGlJudge) w = 80;
        if (c == kGlB || c == kGlD) w = 44;
        lstViewGird->setColumnWidth(c, w);
        // Columns from kGlSpan on are right-aligned. GirdListShow applies the same limit to the
        // rows, so the two must change together.
        lstViewGird->headerItem()->setTextAlignment(
            c, c >= kGlSpan ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    }
    // Hidden columns are still filled for each row, so code can read the index and beam number
    // from an item.
    lstViewGird->setColumnHidden(kGlIndex, true);
    lstViewGird->setColumnHidden(kGlGno, true);
    SSTab1->setCurrentIndex(0);
    // setCurrentIndex raises no signal when tab 0 is already current, so the button states are set
    // by this direct call.
    SSTab1_Click(0);
    // Until now optKai_Click would only have noted the storey; from here on it refills the list
    // too.
    d.loaded = true;
    chkAllCalcD->setChecked(d.chkAllCalcD);
}

// Copies both check boxes into the core, runs it, then redraws the batch list and the registered
// list. The D box is read back afterwards so that it shows the flag the core ended with. Open
// passes mode 0 and the storey recalculation passes 1.
void frmGird::AllCalc(int16_t mode) {
    design_->chkMin = chkMin->isChecked();
    design_->chkAllCalcD = chkAllCalcD->isChecked();
    design_->AllCalc(mode);
    chkAllCalcD->setChecked(design_->chkAllCalcD);
    GirdListShow();
    RegListShow();
}

// Rebuilds the whole list from the rows of the core, also when the core reports a change through
// listChanged. Selected rows are lost, so code that needs the selection must read it beforehand.
void frmGird::GirdListShow() {
    const auto& rows = design_->ListRows();
    lstViewGird->setUpdatesEnabled(false);
    lstViewGird->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<int>(rows.size()));
    for (const GirdListRow& r : rows) {
        auto* it = new QTreeWidgetItem;
        for (int c = 0; c < kGlColumns; ++c) {
            it->setText(c, Q(r.text[static_cast<size_t>(c)]));
            if (c >= kGlSpan) it->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        }
        // A ratio over 1 in red.
        const std::string& j = r.text[kGlJudge];
        // The ratio follows ":(" in the judgement text: for "1:(1.05)" the part from "1.05)" on is
        // read and the row turns red. A ratio of exactly 1 stays black, as does a row without the
        // mark.
        const size_t p = j.find(":(");
        if (p != std::string::npos && Val(j.substr(p + 2)) > 1)
            for (int c = 0; c < kGlColumns; ++c) it->setForeground(c, QBrush(QColor(255, 0, 0)));
        items << it;
    }
    lstViewGird->addTopLevelItems(items);
    lstViewGird->setUpdatesEnabled(true);
    // On the other tab this is left out; SSTab1_Click does it when the user comes back to the
    // batch tab.
    if (SSTab1->currentIndex() == 0) SelectedRowsSpecies();
    // A list level above 0 means a storey has been listed, and only then do the store and
    // recalculation buttons become usable. They are not switched off again here.
    const bool any = design_->ListLevel() > 0;
    if (any)
        for (QPushButton* b : {cmdBDStore, cmdEditBD[0], cmdEditBD[1], cmdReCalcGird})
            b->setEnabled(true);
}

void frmGird::optKai_Click(int s) {
    design_->selectedStorey = static_cast<int16_t>(s);
    if (!design_->loaded) return;
    // The storey is chosen: the hint asking for one has done its work.
    lblMsg->clear();
    // The refilled list has no row chosen, so the header names no species;
    // the storey's standard species stays in its own box of the storey frame.
    design_->GirdListFill(static_cast<int16_t>(s + 1));
}

// Cancels the standard section both on screen and in the beam data. Both are needed, since
// GirdFormClose later passes the box texts on to the design core.
void frmGird::txtKaiBD_DblClick(int s) {
    txtKaiBD[s]->clear();
    txtMaterial[s]->clear();
    if (VQBeam* b = design_->Beam()) {
        const int16_t level = static_cast<int16_t>(s + 1);
        b->KaiB(level, 0);
        b->KaiD(level, 0);
        b->KaiMaterial(level, 0.0f);
    }
}

// Shows the number and strengths of the current species. Without a material database the number is
// still set, but the frame title stays unchanged.
void frmGird::cmbWoodName_Click() {
    const int i = cmbWoodName->currentIndex();
    if (i < 0) {
        txtWno->clear();
        fraWood->setTitle(woodCaption_);
        return;
    }
    const int16_t n = static_cast<int16_t>(i + 1);
    txtWno->setText(QString::number(n));
    VQdatabase* db = MaterialDatabase();
    if (!db) return;
    const VQ_Wood& w = db->Wood();
    fraWood->setTitle(Q("< 基準強度 >" + std::string(" Fb = ") + ShortestText(w.Fb(n)) +
                        " N/cm^2" + "    Fs = " + ShortestText(w.Fs(n)) + " N/cm^2" +
                        "    E = " + ShortestText(w.Young(n)) + " kN/cm^2"));
}

namespace {
// A width not less than the depth moves the depth list on to the largest
// following depth that does not exceed the width.
void DepthFollowsWidth(QComboBox* gb, QComboBox* gh) {
    // Relies on depths in ascending order, as the search stops at the first one above the width.
    // With depths 105, 120, 150, 180, width 150 and depth 120, the selection moves to 150; a depth
    // of 180 would be left alone. Setting the index from code does not raise `activated`, so
    // cmbGH_Click is not entered again.
    const int b = gb->currentText().toInt();
    int i = gh->currentIndex();
    if (i < 0 || b < gh->currentText().toInt()) return;
    while (i + 1 < gh->count() && gh->itemText(i + 1).toInt() <= b) ++i;
    gh->setCurrentIndex(i);
}
}  // namespace

void frmGird::cmbGB_Click() {
    txtB->setText(cmbGB->currentText());
    DepthFollowsWidth(cmbGB, cmbGH);
    txtD->setText(cmbGH->currentText());
}

void frmGird::cmbGH_Click() {
    txtD->setText(cmbGH->currentText());
    DepthFollowsWidth(cmbGB, cmbGH);
    // Read again because the depth just chosen may have been moved on: 105 chosen with a width of
    // 120 becomes 120 if the list has it.
    txtD->setText(cmbGH->currentText());
}

// These buttons sit in the species frame above the tabs, so changing the tab does not hide them.
// They are disabled here while the second tab is shown.
void frmGird::SSTab1_Click(int tab) {
    const bool batch = tab == 0;
    for (QPushButton* b : {cmdStanderdBD, cmdGBChange, cmdGDChange}) b->setEnabled(batch);
    if (batch) SelectedRowsSpecies();
}

void frmGird::cmdCrossG_Click() {
    GirdDesign& d = *design_;
    std::string text;
    {
        BusyCursor busy;
        // Puts the minD sections in place with option 1 before the crossing beams are compared. An
        // empty text from the check means there is nothing to change.
        d.GirdSectionStore(1, false);
        lblMsg->setText(Q("断面チェック中..."));
        lblMsg->repaint();
        text = CrossGirdBDCheck(0);
        lblMsg->clear();
    }
    if (text.empty()) {
        MsgBox("OKです");
        return;
    }
    const int a = MsgBox(std::string("小さい梁を変更　：　「はい」") + kCrLf + kCrLf +
                             "結果を表示　：　「いいえ」" + kCrLf + "ｷｬﾝｾﾙ　：　「ｷｬﾝｾﾙ」",
                         kYesNoCancel + kInformation, "直交梁背・巾ﾁｪｯｸ");
    // Yes enlarges the smaller beams named in the text, then refreshes the list and the registered
    // data. No only shows the text as an NG message, and cancel does neither.
    if (a == kResYes) {
        BusyCursor busy;
        lblMsg->setText(Q("直交梁背・巾ﾁｪｯｸ中..."));
        lblMsg->repaint();
        d.CrossGirdCheck(text);
        const int16_t level = d.SelectedLevel();
        // Level and button differ by one, so level 3 checks button 2. This raises no `clicked`,
        // hence the explicit refill of the list below.
        optKai[static_cast<size_t>(level - 1)]->setChecked(true);
        d.GirdListFill(level);
        RegFromRows(d);
        lblMsg->clear();
    } else if (a == kResNo) {
        ErrJobStart();
        ErrNgMsg(home::kRun, text);
        ErrJobEnd();
    }
}

// Clears the species and section carried by the rows of the chosen level, ordinary beams and
// cantilevers alike, and then runs mode 1. The button's help text promises a calculation with the
// input form's values, so choices made in the list are not kept. Rows are numbered from 1.
void frmGird::cmdReCalcGird_Click() {
    GirdDesign& d = *design_;
    const int16_t level = d.SelectedLevel();
    optKai[static_cast<size_t>(level - 1)]->setChecked(true);
    {
        BusyCursor busy;
        for (int32_t r = 1; r <= d.GirdRowCount(level); ++r) {
            GirdResultRow& g = d.GirdRow(level, r);
            g.species = 0;
            g.B = g.D = 0;
        }
        for (int32_t r = 1; r <= d.CantiRowCount(level); ++r) {
            GirdResultRow& g = d.CantiRow(level, r);
            g.species = 0;
            g.B = g.D = 0;
        }
    }
    AllCalc(1);
}

void frmGird::cmdKentei_Click() {
    BusyCursor busy;
    // Done before processEvents below, which would otherwise let a click start another action
    // during the preview.
    for (QWidget* w : std::initializer_list<QWidget*>{SSTab1, fraWood, fraKai, cmdGerdExit})
        w->setEnabled(false);
    JobMsgStart(MakeProgressTarget(lblMsg));
    ErrJobStart();
    // The minD sections are stored first, since the ratio list and the diagram both follow from
    // this point.
    design_->GirdSectionStore(1, false);
    QApplication::processEvents();
    int16_t page = -1;
    if (chkZu->isChecked())
        StressZuHook(page, reinterpret_cast<intptr_t>(this), "", 0);
    else
        if (VQBeam* beam = design_->Beam())
            beam->PrintStressList(page, reinterpret_cast<intptr_t>(this), "");
    // The two jobs end in the reverse order of their start, so the error job lies wholly inside
    // the message job.
    ErrJobEnd();
    JobMsgEnd();
    for (QWidget* w : std::initializer_list<QWidget*>{SSTab1, fraWood, fraKai, cmdGerdExit})
        w->setEnabled(true);
}

void frmGird::cmdBDStore_Click() {
    GirdDesign& d = *design_;
    std::string text = "一括計算断面ﾃﾞｰﾀを保存しました。";
    {
        BusyCursor busy;
        // A disabled window refuses to close, which protects the dialog until the sections are
        // stored. It is enabled again before the message box opens.
        setEnabled(false);
        int16_t option = 0;
        for (int16_t i = 0; i < 3; ++i)
            if (optSave[static_cast<size_t>(i)]->isChecked()) option = i;
        // A true result means that beams supporting bearing walls have changed. The user is then
        // told which checks to repeat, and the owner is notified through memberDesignOff_ if it
        // gave a callback.
        if (d.GirdSectionStore(option, true)) {
            text += std::string(kCrLf) + kCrLf + "耐力壁支持梁が変更されました" + kCrLf +
                    "曲げ影響、耐力壁壁長さ、水平時軸力などの再検討が必要です。";
            if (memberDesignOff_) memberDesignOff_();
        }
        BendGirdRegister(d);
        setEnabled(true);
    }
    MsgBox(text);
    // From now on closing no longer asks whether to save.
    d.stored = true;
}

void frmGird::cmdGerdExit_Click() { close(); }

// Escape reaches a dialog as reject, which would hide it without a question. Going through close
// brings it to the save question in closeEvent.
void frmGird::reject() { close(); }

// Returns false if the user cancels, and the window then stays open. If the sections are already
// stored, no question is asked and the answer counts as No.
bool frmGird::GirdFormClose() {
    GirdDesign& d = *design_;
    int answer = kResNo;
    if (!d.stored) {
        answer = MsgBox("断面ﾃﾞｰﾀを保存しますか？", kYesNoCancel + kInformation);
        if (answer == kResCancel || answer == 0) return false;
    }
    int16_t option = 0;
    for (int16_t i = 0; i < 3; ++i)
        if (optSave[static_cast<size_t>(i)]->isChecked()) option = i;
    // The core expects the storeys from index 0 while the boxes start at 1. The texts are handed
    // over whatever the answer was, so the standard sections are passed on after a No as well.
    std::array<std::string, 3> bd, material;
    for (int s = 1; s <= 3; ++s) {
        bd[static_cast<size_t>(s - 1)] = S(txtKaiBD[s]->text());
        material[static_cast<size_t>(s - 1)] = S(txtMaterial[s]->text());
    }
    if (d.GirdFormClose(answer, option, bd, material)) {
        if (memberDesignOff_) memberDesignOff_();
        MsgBox(std::string("耐力壁支持梁が変更されました") + kCrLf +
               "曲げ影響、耐力壁壁長さ、水平時軸力などの再検討が必要です。");
    }
    return true;
}

void frmGird::closeEvent(QCloseEvent* event) {
    // A further close event after the decision goes straight through, so neither the save question
    // nor the owner's callback comes twice.
    if (finished_) {
        QDialog::closeEvent(event);
        return;
    }
    // Not while a run lets window events through.
    if (busy_ || !isEnabled() || !GirdFormClose()) {
        event->ignore();
        return;
    }
    finished_ = true;
    // Hidden before the base handler runs, because QDialog::closeEvent calls reject on a visible
    // dialog, and reject here calls close again.
    hide();
    // Cleared before the callback, so the owner already sees no current dialog while it handles
    // the closing.
    if (gCurrent == this) gCurrent = nullptr;
    if (closed_) closed_();
    QDialog::closeEvent(event);
}

void frmGird::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The window keeps the size it was loaded with.
    if (sizeKept_ && !isMinimized() && (width() != width_ || height() != height_))
        FormSizeSet(this, width_, height_);
}

bool frmGird::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (int s = 1; s <= 3; ++s)
            if (watched == txtKaiBD[s]) {
                txtKaiBD_DblClick(s);
                // The event is consumed, so the line edit does not also select a word on the
                // double click.
                return true;
            }
    }
    // During a run the message line shows progress, which a hover text would overwrite.
    if (!busy_ && (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove)) {
        auto it = hints_.find(watched);
        if (it != hints_.end()) {
            std::string t = it->second;
            if (watched == cmdGBChange)
                t = chkList->isChecked() ? "入力巾を梁巾ﾘｽﾄ入力巾に一括変更計算します。"
                                         : "梁巾ﾘｽﾄを入力巾に一括変更計算します。";
            else if (watched == cmdGDChange)
                t = chkList->isChecked() ? "入力背梁を背ﾘｽﾄに一括変更計算します。"
                                         : "梁背ﾘｽﾄを入力背に一括変更計算します。";
            lblMsg->setText(Q(t));
        }
    }
    // Apart from the double click handled above, events pass on, so the widgets keep their normal
    // mouse behaviour.
    return QDialog::eventFilter(watched, event);
}

}  // namespace zel
