/*
 * Runs the column section check of a building: one tab holds the standard section of each storey,
 * the other the single columns of one storey. Calculation and stored column data belong to colm_;
 * the dialog keeps copies of the storey values in vectors indexed by storey number, which FormLoad
 * sizes before anything reads them. A storey-wide change passes through cmdKaiBDChange_Click into
 * colm_ and comes back through StandardListRefresh, while a change to single columns passes
 * through cmdCPchange_Click and comes back through ColumnRowShow. The standard storey list leads
 * the one on the second tab, whose index change refills the column list. Every way of closing ends
 * in Finish, which tells the owner once.
 */
#include "members/forms/frmcolm.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "common/numrules.h"
#include "common/qt/vqmylib_widgets.h"
#include "common/vqerror.h"
#include "document/vqdezedado.h"
#include "materials/vqdatabase.h"
#include "members/colm_dialog.h"
#include "members/vqcolm.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "platform/qt/boxchecks.h"
#include "platform/qt/formops.h"
#include "platform/qt/listops.h"
#include "platform/qt/qt_platform.h"
#include "print/chapter_job.h"

namespace zel {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kTitleChange = "階柱断面変更";

QString Q(const std::string& s) { return ToQ(s); }
QString Num(double v, const char* pattern) { return ToQ(FormatNumber(v, pattern)); }

// Null without a material database, so callers test it before use.
VQ_Wood* Woods() {
    VQdatabase* db = MaterialDatabase();
    return db ? &db->Wood() : nullptr;
}

// The first text is kept as the row's key, the second is shown. The order must match the values
// array in StandardListRefresh, which addresses rows by number.
const char* const kRows[][2] = {
    {"階高", "階高 (m)"},         {"梁成", "梁成 (m)"},         {"柱成", "柱成 (mm)"},
    {"ほぞB", "ほぞ B(mm)"},      {"ほぞD", "ほぞ D(mm)"},      {"速度圧", "速度圧"},
    {"風力係数", "風力係数"},     {"負担巾", "負担巾 (m)"},     {"長期", "長期 Max (N)"},
    {"短期", "短期 Max (N)"},     {"曲げ", "短期 曲げ (Nm)"},   {"判定", "判定"},
};
// Index of the last row, the verdict. The eleven rows before it, 0 to 10, hold numbers, so this is
// also the bound of the loop that writes them.
constexpr int kJudgeRow = 11;
// The least width of a storey's column of the standard list.
constexpr int kStoreyColumnWidth = 150;

}  // namespace

// Builds both tabs, connects them and then loads the data. FormLoad comes last because it selects
// entries and thereby runs handlers that write to widgets on either tab.
FrmColm::FrmColm(QWidget* parent, VQColm* colm) : QDialog(parent), colm_(colm) {
    setObjectName("FrmColm");
    setWindowTitle(Q(" 柱断面算定"));
    // The dialog deletes itself when closed, so it must be created with new, as Show does.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* top = new QVBoxLayout(this);

    auto* g = new QGridLayout;
    const auto label = [g](const char* text, int r, int c) {
        g->addWidget(new QLabel(Q(text)), r, c);
    };
    // 0 is the column's species, 1 the beam's, 2 the sill's; the handlers choose the list by these
    // numbers.
    for (int i = 0; i < 3; ++i) {
        cmbMaterial[i] = new QComboBox;
        cmbMaterial[i]->setObjectName(QString("cmbMaterial(%1)").arg(i));
    }
    label("使用材料", 0, 0);
    g->addWidget(cmbMaterial[0], 0, 1, 1, 3);
    label("柱寸法(BxD)", 1, 0);
    ColmB = new QLineEdit;
    ColmB->setObjectName("ColmB");
    ColmD = GreyBox(new QLineEdit);
    ColmD->setObjectName("ColmD");
    g->addWidget(ColmB, 1, 1);
    g->addWidget(ColmD, 1, 2);
    label("ほぞ寸法", 2, 0);
    for (int i = 0; i < 2; ++i) {
        hozoBD[i] = new QLineEdit;
        hozoBD[i]->setObjectName(QString("hozoBD(%1)").arg(i));
        g->addWidget(hozoBD[i], 2, 1 + i);
    }
    ColmFc = GreyBox(new QLineEdit);
    ColmFb = GreyBox(new QLineEdit);
    ColmFs = GreyBox(new QLineEdit);
    label("fc", 3, 0);
    g->addWidget(ColmFc, 3, 1);
    label("fb", 3, 2);
    g->addWidget(ColmFb, 3, 3);
    label("fs", 3, 4);
    g->addWidget(ColmFs, 3, 5);
    label("梁 fm", 4, 0);
    g->addWidget(cmbMaterial[1], 4, 1, 1, 3);
    GerdFm = GreyBox(new QLineEdit);
    GerdFm->setObjectName("GerdFm");
    g->addWidget(GerdFm, 4, 4);
    label("土台 fm", 5, 0);
    g->addWidget(cmbMaterial[2], 5, 1, 1, 3);
    DodaiFm = GreyBox(new QLineEdit);
    DodaiFm->setObjectName("DodaiFm");
    g->addWidget(DodaiFm, 5, 4);
    label("A", 1, 3);
    ColmA = GreyBox(new QLineEdit);
    g->addWidget(ColmA, 1, 4);
    label("Z", 1, 5);
    ColmZ = GreyBox(new QLineEdit);
    g->addWidget(ColmZ, 1, 6);
    // 0 chooses the storey of the standard values, 1 the storey whose columns are listed on the
    // second tab.
    for (int i = 0; i < 2; ++i) {
        cmbKai[i] = new QComboBox;
        cmbKai[i]->setObjectName(QString("cmbKai(%1)").arg(i));
    }
    g->addWidget(cmbKai[0], 0, 5);
    label("階", 0, 6);
    cmdKaiBDChange = new QPushButton(Q("階別一括変更"));
    cmdKaiBDChange->setObjectName("cmdKaiBDChange");
    g->addWidget(cmdKaiBDChange, 2, 4);
    label("個別登録も標準条件に変更します", 2, 5);
    top->addLayout(g);

    chkDodai = new QCheckBox(Q("(土台) 最下階の少量のめり込みを許容する"));
    chkGirdFm = new QCheckBox(Q("梁の少量のめり込みを許容する"));
    top->addWidget(chkDodai);
    top->addWidget(chkGirdFm);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(Q("めり込み条件変更のあとは再計算のこと")));
    cmdStress = new QPushButton(Q("応力・検定比図"));
    cmdStress->setObjectName("cmdStress");
    row->addWidget(cmdStress);
    top->addLayout(row);

    SSTab1 = new QTabWidget;
    SSTab1->setObjectName("SSTab1");
    auto* standard = new QWidget;
    auto* sl = new QVBoxLayout(standard);
    lstView = new QTreeWidget;
    lstView->setObjectName("lstView");
    lstView->setRootIsDecorated(false);
    sl->addWidget(lstView);
    auto* sb = new QHBoxLayout;
    lblNG = new QLabel;
    lblNG->setObjectName("lblNG");
    lblNG->setStyleSheet("color: red;");
    sb->addWidget(lblNG, 1);
    cmdPreview = new QPushButton(Q("ﾌﾟﾚﾋﾞｭｰ (&P)"));
    cmdPreview->setObjectName("cmdPreview");
    sb->addWidget(cmdPreview);
    sl->addLayout(sb);
    SSTab1->addTab(standard, Q("標準検討"));

    auto* ind = new QWidget;
    auto* il = new QVBoxLayout(ind);
    auto* ir = new QHBoxLayout;
    ir->addWidget(cmbKai[1]);
    ir->addWidget(new QLabel(Q("階")));
    chkngmsg = new QCheckBox(Q("行選択でNGメッセージ"));
    chkngmsg->setObjectName("chkngmsg");
    ir->addWidget(chkngmsg);
    lblJudge = new QLabel;
    ir->addWidget(lblJudge, 1);
    il->addLayout(ir);
    lstViewColm = new QTreeWidget;
    lstViewColm->setObjectName("lstViewColm");
    lstViewColm->setRootIsDecorated(false);
    // Several rows can be chosen, and the register, change and calculation commands work through
    // all chosen rows.
    lstViewColm->setSelectionMode(QAbstractItemView::ExtendedSelection);
    il->addWidget(lstViewColm);
    auto* nr = new QHBoxLayout;
    nr->addWidget(new QLabel(Q("個別検討登録ﾘｽﾄ")));
    cmbNG = new QComboBox;
    cmbNG->setObjectName("cmbNG");
    nr->addWidget(cmbNG, 1);
    cmdNGdel = new QPushButton(Q("登録削除(&D)"));
    cmdNGdel->setObjectName("cmdNGdel");
    nr->addWidget(cmdNGdel);
    cmdReg = new QPushButton(Q("個別算定登録"));
    cmdReg->setObjectName("cmdReg");
    nr->addWidget(cmdReg);
    il->addLayout(nr);
    auto* cr = new QHBoxLayout;
    // The position in this list is the index cmdCPchange_Click tests: 2 is the beam depth, 3 the
    // bearing species, 4 the column species, 5 the tenon. Reordering it means changing those tests
    // too.
    const char* const items[] = {"B", "D", "梁H", "受材", "柱材", "ほぞ BxD"};
    for (int i = 0; i < 6; ++i) {
        chkChange[i] = new QCheckBox(Q(items[i]));
        chkChange[i]->setObjectName(QString("chkChange(%1)").arg(i));
    }
    txtB = new QLineEdit;
    txtD = new QLineEdit;
    txtHB = new QLineEdit;
    txtHD = new QLineEdit;
    for (QLineEdit* t : {txtB, txtD, txtHB, txtHD}) t->setAlignment(Qt::AlignCenter);
    cmbGH = new QComboBox;
    for (const char* h : {"0", "105", "120", "135", "150", "180", "210", "240", "270", "300", "330",
                          "360", "390"})
        cmbGH->addItem(h);
    // Adding items has selected the first one. Starting with no choice lets cmdCPchange_Click
    // refuse a ticked beam depth for which nothing was picked.
    cmbGH->setCurrentIndex(-1);
    cr->addWidget(chkChange[0]);
    cr->addWidget(txtB);
    cr->addWidget(chkChange[1]);
    cr->addWidget(txtD);
    cr->addWidget(chkChange[2]);
    cr->addWidget(cmbGH);
    cr->addWidget(chkChange[3]);
    cr->addWidget(chkChange[4]);
    cr->addWidget(chkChange[5]);
    cr->addWidget(txtHB);
    cr->addWidget(txtHD);
    il->addLayout(cr);
    auto* br = new QHBoxLayout;
    chkStanderd = new QCheckBox(Q("階標準"));
    cmdCPchange = new QPushButton(Q("変更・登録(&C)"));
    cmdCPchange->setObjectName("cmdCPchange");
    cmdClomNo = new QPushButton(Q("個別算定(&P)"));
    cmdClomNo->setObjectName("cmdClomNo");
    chkallreg = new QCheckBox(Q("全登録算定"));
    br->addWidget(chkStanderd);
    br->addWidget(cmdCPchange);
    br->addStretch(1);
    br->addWidget(cmdClomNo);
    br->addWidget(chkallreg);
    il->addLayout(br);
    SSTab1->addTab(ind, Q("個別検討"));
    top->addWidget(SSTab1, 1);

    auto* bottom = new QHBoxLayout;
    lblMsg = new QLabel;
    lblMsg->setObjectName("lblMsg");
    bottom->addWidget(lblMsg, 1);
    cmdExit = new QPushButton(Q("終  了 (&X)"));
    cmdExit->setObjectName("cmdExit");
    cmdExit->setAutoDefault(false);
    bottom->addWidget(cmdExit);
    top->addLayout(bottom);

    // Answers to the user's choice alone; FormLoad calls the handler itself after setting the
    // index.
    connect(cmbKai[0], QOverload<int>::of(&QComboBox::activated), this, [this] { cmbKai0_Click(); });
    // Answers to changes by code as well. Index -1 has no data and gives storey 0, which
    // ColumnListShow treats as out of range and hides the list. Setting -1 and then the wanted
    // index is therefore how other methods force a refill.
    connect(cmbKai[1], QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] {
        ColumnListShow(static_cast<int16_t>(cmbKai[1]->currentData().toInt()));
    });
    for (int i = 0; i < 3; ++i)
        connect(cmbMaterial[i], QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [this, i] { cmbMaterial_Click(i); });
    // The section is square, so one side gives everything, from mm to cm² and cm³: b = 120 gives A
    // = 120 x 120 / 100 = 144.0 and Z = 144.0 x 120 / 60 = 288.0.
    connect(ColmB, &QLineEdit::textChanged, this, [this](const QString& t) {
        ColmD->setText(t);
        const double b = t.toDouble();
        ColmA->setText(Num(b * b / 100, "0.0"));
        // Z from the area as shown.
        ColmZ->setText(Num(ColmA->text().toDouble() * b / 60, "0.0"));
    });
    // clicked is not sent by setChecked, so loading the box in FormLoad does not write the value
    // back.
    connect(chkDodai, &QCheckBox::clicked, this,
            [this](bool on) { colm_->DodaiFmCheck(on ? 1 : 0); });
    connect(chkGirdFm, &QCheckBox::clicked, this,
            [this](bool on) { colm_->GirdFmCheck(on ? 1 : 0); });
    connect(cmdKaiBDChange, &QPushButton::clicked, this, [this] { cmdKaiBDChange_Click(); });
    connect(cmdPreview, &QPushButton::clicked, this, [this] { cmdPreview_Click(); });
    connect(cmdStress, &QPushButton::clicked, this, [this] { cmdStress_Click(); });
    connect(lstViewColm, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* row) { lstViewColm_Click(row); });
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) { SSTab1_Click(tab); });
    connect(cmdNGdel, &QPushButton::clicked, this, [this] { cmdNGdel_Click(); });
    cmdNGdel->installEventFilter(this);
    connect(cmdReg, &QPushButton::clicked, this, [this] { cmdReg_Click(); });
    connect(cmdCPchange, &QPushButton::clicked, this, [this] { cmdCPchange_Click(); });
    connect(cmdClomNo, &QPushButton::clicked, this, [this] { cmdClomNo_Click(); });
    // The depth follows the width while that is typed; it can still be changed by itself
    // afterwards.
    connect(txtB, &QLineEdit::textChanged, txtD, &QLineEdit::setText);
    // setChecked sends no clicked signal, so ticking the partner box does not come back here.
    // Ticking an item clears the storey-standard box, because that box would make
    // cmdCPchange_Click ignore the items.
    for (int i = 0; i < 6; ++i)
        connect(chkChange[i], &QCheckBox::clicked, this, [this, i](bool on) {
            // B and D go together.
            if (i <= 1) chkChange[1 - i]->setChecked(on);
            if (on) chkStanderd->setChecked(false);
        });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
    // Closing checks no box: the button takes no focus from one.
    cmdExit->setFocusPolicy(Qt::NoFocus);
    // True lets the focus leave the box. An empty box is accepted, as is anything once the dialog
    // is closing.
    for (QLineEdit* box : {hozoBD[0], hozoBD[1], GerdFm, DodaiFm})
        LeaveCheckInstall(box, [this, box] {
            const std::string text = FromQ(box->text());
            if (closing_ || text.empty() || IsNumeric(text)) return true;
            VQmyLib::MsgLabelShow("数値で入力してください。", lblMsg, true);
            return false;
        });
    // eventFilter needs the FocusOut of both lists to keep the chosen rows visible.
    for (QTreeWidget* list : {lstView, lstViewColm}) list->installEventFilter(this);
    HoversSet();

    FormLoad();
}

void FrmColm::HoverSet(QWidget* w, const std::string& text, bool whenBusy) {
    HoverSet(w, [text] { return text; }, whenBusy);
}

// Remembers a function and not a text, so the hint can depend on the state at hover time, as the
// one of chkngmsg does. With whenBusy it is shown during a running calculation too.
void FrmColm::HoverSet(QWidget* w, std::function<std::string()> text, bool whenBusy) {
    hover_.push_back({w, std::move(text), whenBusy});
    w->installEventFilter(this);
}

void FrmColm::HoversSet() {
    setMouseTracking(true);
    HoverSet(SSTab1, std::string(), true);
    HoverSet(cmbMaterial[0], "柱の使用材料を選択してください。", false);
    HoverSet(cmbMaterial[1], "梁の使用材料を選択してください。「梁の設計」の樹種は変更しません。", false);
    HoverSet(cmbMaterial[2], "土台の使用材料を選択してください。「土台の設計」の樹種は変更しません。",
             false);
    HoverSet(ColmB, "柱寸法（巾） mm", false);
    HoverSet(ColmD, "柱寸法（背） mm", false);
    HoverSet(ColmA, "柱の断面積 cm^2", false);
    HoverSet(ColmZ, "柱の断面係数　cm^3", false);
    HoverSet(ColmFc, "圧縮に対する長期許容応力度。(  N/c㎡ )", false);
    HoverSet(ColmFb, "曲げに対する長期許容応力度。(  N/c㎡ )", false);
    HoverSet(ColmFs, "せん断に対する長期許容応力度。 (  N/c㎡ )", false);
    HoverSet(GerdFm, std::string("梁のめりこみに対する長期許容応力度。(  N/c㎡ )") + kCrLf +
                         "変更はﾃﾞｰﾀﾍﾞｰｽでしてください。",
             false);
    HoverSet(DodaiFm, std::string("土台のめりこみに対する長期許容応力度。(  N/c㎡ )") + kCrLf +
                          "変更はﾃﾞｰﾀﾍﾞｰｽでしてください。",
             false);
    HoverSet(hozoBD[0], "ほぞ寸法（巾）を mm単位で入力してください。", false);
    HoverSet(hozoBD[1], "ほぞ寸法（高さ）を mm単位で入力してください。", false);
    HoverSet(cmdPreview, "検討結果を印刷プレビュー表示します。", false);
    HoverSet(cmdExit, "終了します。", false);
    HoverSet(cmdKaiBDChange,
             "個別検討登録をすべて削除して、柱寸法、ほぞ寸法を階別に一括変更、再計算します", true);
    HoverSet(cmdCPchange, "ﾁｪｯｸの付いた項目を変更設定します。", true);
    HoverSet(cmdClomNo,
             std::string("表の選択された柱の個別算定(複数可)を行います。") + kCrLf +
                 "全登録のとき、登録データのプレビュー",
             true);
    HoverSet(cmdNGdel,
             "個別検討ﾘｽﾄの選択された柱を削除します。　Shiftｷｰを押しながらｸﾘｯｸでOKのﾃﾞｰﾀをすべて"
             "削除します。",
             true);
    HoverSet(chkStanderd, "他の変更条件を無視します", true);
    HoverSet(
        chkngmsg,
        [this] {
            return std::string(chkngmsg->isChecked() ? "NGの種別をメッセージします"
                                                     : "NGの種別をメッセージしません");
        },
        true);
}

void FrmColm::mouseMoveEvent(QMouseEvent* event) {
    if (!busy_) lblMsg->clear();
    QDialog::mouseMoveEvent(event);
}

// Covers destruction without a close, for instance together with the owner; after a normal close
// Finish returns at once.
FrmColm::~FrmColm() { Finish(); }

// Shows the dialog without blocking the caller. The pointer is valid until the dialog closes,
// since it deletes itself then; closed is the owner's chance to drop it.
FrmColm* FrmColm::Show(QWidget* owner, std::function<void()> closed) {
    auto* d = new FrmColm(owner);
    d->closed = std::move(closed);
    // At least 760 x 620 is asked for; the size that results is then frozen.
    FitOnScreen(d, d->sizeHint().expandedTo(QSize(760, 620)), owner);
    d->setFixedSize(d->size());
    d->show();
    return d;
}

// Sizes the vectors so that a storey number is a direct index: 2 storeys give 4 slots, with 0
// unused and one spare above the top. A negative count is taken as none.
void FrmColm::FrmColmRedimention() {
    const size_t n = static_cast<size_t>(std::max<int16_t>(gModel.StoreyCount, 0)) + 2;
    colmMaterial_.assign(n, 0);
    girdMaterial_.assign(n, 0);
    colmB_.assign(n, 0);
    hozoB_.assign(n, 0);
    hozoD_.assign(n, 0);
    girdHei_.assign(n, 0);
    qw_.assign(n, 0);
    nlMax_.assign(n, 0);
    nsMax_.assign(n, 0);
}

// Loads lists, start values and the first calculation. The order matters: storey limits and
// vectors first, then the lists, then the values of colm_, and last the selection of a storey,
// which fills the boxes. Without column data it stops after the lists.
void FrmColm::FormLoad() {
    if (!colm_)
        if (VQdezeDado* doc = Document()) colm_ = doc->VQColm();
    lblJudge->setText(Q("OK(標準) NG(標準) NGOK(標準NG個別OK)"));
    storeys_ = gModel.StoreyCount;
    // Storeys below the first wooden one are left out throughout; the number is at least 1 so that
    // storey 0 can mean "all" or "none".
    first_ = std::max<int16_t>(gModel.FirstWoodStorey, 1);
    FrmColmRedimention();
    VQ_Wood* w = Woods();
    const int16_t count = w ? w->WoodCount() : 0;
    for (QComboBox* list : cmbMaterial) {
        const QSignalBlocker block(list);
        // Species n stands at list index n - 1 and carries n as its data. SpeciesSelect and the
        // change commands rely on this.
        for (int16_t n = 1; n <= count; ++n)
            list->addItem(Q(std::to_string(n) + " : " + w->WoodName(n)), n);
        list->setCurrentIndex(-1);
    }
    // Both lists start at first_, so equal indexes mean equal storeys and an index can be copied
    // from one to the other.
    for (int i = 1; i >= 0; --i) {
        const QSignalBlocker block(cmbKai[i]);
        for (int16_t k = first_; k <= storeys_; ++k)
            cmbKai[i]->addItem(QString("%1 F").arg(k), k);
        cmbKai[i]->setCurrentIndex(-1);
    }
    if (!colm_) return;
    bool unregistered = false;
    for (int16_t k = first_; k <= storeys_; ++k) {
        colmMaterial_[k] = colm_->ColmKaiMaterial(k);
        girdMaterial_[k] = colm_->GirdKaiMaterial(k);
        // A species number beyond the database cannot be looked up. One such storey is enough to
        // stop the calculation below.
        unregistered = unregistered || colmMaterial_[k] > count || girdMaterial_[k] > count;
    }
    SpeciesSelect(cmbMaterial[0], colmMaterial_[first_]);
    // The sill's species is held by name and must be turned into a number; the columns and beams
    // hold numbers.
    int16_t sill = w ? w->NameIndex(colm_->DodaiMaterial()) : 0;
    SpeciesSelect(cmbMaterial[2], sill);
    // The lowest storey bears on the sill, so the first beam species is that of the storey above.
    // With one storey there is none, and 0 selects the first entry.
    SpeciesSelect(cmbMaterial[1], first_ + 1 <= storeys_ ? girdMaterial_[first_ + 1] : 0);
    chkDodai->setChecked(colm_->DodaiFmCheck() != 0);
    chkGirdFm->setChecked(colm_->GirdFmCheck() != 0);

    // The standard-check list: its rows, then one column per storey.
    QStringList headers{Q("項目")};
    // Columns begin at storey 1 even if the wooden storeys begin higher, so that the column number
    // is the storey number. Those below first_ get no width.
    for (int16_t k = 1; k <= storeys_; ++k) headers << Q(std::to_string(k) + "階");
    lstView->setHeaderLabels(headers);
    for (const auto& r : kRows) {
        auto* item = new QTreeWidgetItem(lstView, QStringList{Q(r[1])});
        item->setData(0, Qt::UserRole, Q(r[0]));
    }
    lstView->setColumnWidth(0, 120);
    for (int16_t k = 1; k <= storeys_; ++k)
        lstView->setColumnWidth(k, k < first_ ? 0 : kStoreyColumnWidth);
    if (first_ > 1) lstView->setColumnHidden(1, true);

    // Leaves before any calculation and shows the general sizes instead. The first storey is
    // selected so that the storey-wide change the message asks for can be used straight away.
    if (unregistered) {
        MsgBox(std::string("ﾃﾞｰﾀﾍﾞｰｽに登録されていない樹種が使用されています。") + kCrLf +
               "柱・梁・土台ともすべて" + "「階別一括変更」(再設定)してください。");
        ColmB->setText(Num(colm_->ColmB(), "0.0"));
        hozoBD[0]->setText(QString::number(colm_->HozoB()));
        hozoBD[1]->setText(QString::number(colm_->HozoD()));
        const QSignalBlocker block(cmbKai[0]);
        cmbKai[0]->setCurrentIndex(0);
        cmbMaterial[0]->setCurrentIndex(0);
        return;
    }
    StoreyValuesLoad(0);
    // ErrJobStart and ErrJobEnd bracket the whole calculation. The judgement row is written again
    // after StarderdCalc, although StandardListRefresh has already written it once.
    ErrJobStart();
    if (ErrCollector()) ErrCollector()->SetCaption("柱標準検討");
    colm_->CalcAll(0);
    StandardListRefresh(0);
    colm_->StarderdCalc(0);
    JudgeRowShow();
    CheckListFillShow();
    ErrJobEnd();
    SSTab1->setCurrentIndex(0);
    cmbKai[0]->setCurrentIndex(0);
    // Setting the index by code does not send activated, so the boxes and the column list are
    // filled by this call.
    cmbKai0_Click();
}

// Species 3 selects index 2. Zero or a number beyond the list falls back to the first entry.
void FrmColm::SpeciesSelect(QComboBox* list, int16_t species) {
    list->setCurrentIndex(species >= 1 && species <= list->count() ? species - 1 : 0);
}

// Copies the values of one storey, or of all for 0, from colm_ after having it calculate. False
// means that no result was available and the copies are unchanged.
bool FrmColm::StoreyValuesLoad(int16_t storey) {
    if (!colm_ || colm_->Calc(1, storey) == 0) return false;
    VQ_Wood* w = Woods();
    for (int16_t k = first_; k <= storeys_; ++k) {
        if (storey != 0 && k != storey) continue;
        qw_[k] = colm_->ColmQw(k);
        nlMax_[k] = colm_->ColmNLMax(k);
        nsMax_[k] = colm_->ColmNSMax(k);
        girdHei_[k] = colm_->GirdHei(k);
        colmB_[k] = colm_->ColmKaiB(k);
        hozoB_[k] = colm_->HozoKaiB(k);
        hozoD_[k] = colm_->HozoKaiD(k);
        colmMaterial_[k] = colm_->ColmKaiMaterial(k);
        girdMaterial_[k] = colm_->GirdKaiMaterial(k);
        // When the wooden storeys begin above storey 1, the lowest one takes the sill's species,
        // found by its name, in place of a beam species.
        if (k == first_ && first_ > 1 && w) girdMaterial_[k] = w->NameIndex(colm_->DodaiMaterial());
        // Zero means no species set; it becomes 1, the same entry SpeciesSelect would show.
        if (colmMaterial_[k] == 0) colmMaterial_[k] = 1;
        if (girdMaterial_[k] == 0) girdMaterial_[k] = 1;
    }
    return true;
}

// Rewrites the columns of one storey, or of all for 0, and then the verdicts. If the calculation
// gives nothing, the list keeps its old texts.
void FrmColm::StandardListRefresh(int16_t storey) {
    if (!StoreyValuesLoad(storey)) return;
    for (int16_t k = first_; k <= storeys_; ++k) {
        if (storey != 0 && k != storey) continue;
        // One entry for each row of kRows before the verdict, in the same order. The 0.0 merely
        // holds the place of row 6, and the bending moment is rounded to a whole number, halves
        // going to the even one.
        const double values[] = {gModel.StoreyHeights[static_cast<size_t>(k)],
                                 girdHei_[k],
                                 static_cast<double>(colmB_[k]),
                                 static_cast<double>(hozoB_[k]),
                                 static_cast<double>(hozoD_[k]),
                                 colm_->ColmQ(k),
                                 0.0,
                                 qw_[k],
                                 static_cast<double>(nlMax_[k]),
                                 static_cast<double>(nsMax_[k]),
                                 RoundHalfEven(colm_->ColmMo(k))};
        for (int r = 0; r < kJudgeRow; ++r) {
            if (r == 6) continue;  // the force coefficient is not held by the columns
            lstView->topLevelItem(r)->setText(k, Q(ShortestText(static_cast<float>(values[r]))));
        }
    }
    JudgeRowShow();
}

// Works on all storeys even after a change to one, because the red label sums up their verdicts
// together.
void FrmColm::JudgeRowShow() {
    if (!colm_) return;
    std::vector<std::string> texts;
    for (int16_t k = first_; k <= storeys_; ++k) {
        texts.push_back(StoreyJudgeText(*colm_, k));
        lstView->topLevelItem(kJudgeRow)->setText(k, Q(texts.back()));
    }
    // The verdict lists every failed check: its column takes its whole text.
    for (int16_t k = first_; k <= storeys_; ++k) {
        // Fitted to the verdict first and then widened to the minimum, so a short text does not
        // leave a narrow column.
        lstView->resizeColumnToContents(k);
        lstView->setColumnWidth(k, std::max(kStoreyColumnWidth, lstView->columnWidth(k)));
    }
    lblNG->setText(Q(JudgeLabelText(texts)));
}

// Refills the list of registered columns. An entry's data is storey x 1000 + column number, so
// column 15 of storey 2 has 2015; a lone entry with key 0 names no column, and the red label is
// cleared with it.
void FrmColm::CheckListFillShow() {
    if (!colm_) return;
    cmbNG->clear();
    const auto list = CheckListFill(*colm_, first_, storeys_);
    for (const auto& [text, key] : list) cmbNG->addItem(Q(text), key);
    if (list.size() == 1 && list[0].second == 0) lblNG->clear();
    cmbNG->setCurrentIndex(0);
}

// Rebuilds the list for one storey. It stays hidden during the filling, and remains hidden when
// the storey is out of range, which is what index -1 of the storey list leads to.
void FrmColm::ColumnListShow(int16_t storey) {
    lstViewColm->clear();
    lstViewColm->hide();
    if (!colm_ || storey < first_ || storey > storeys_) return;
    const bool snow1 = colm_->SnowMode() == 1;
    const std::string sL = FormatNumber(colm_->SnowFactorL(), "0.00");
    const std::string sS = FormatNumber(colm_->SnowFactorS(), "0.00");
    // The positions are fixed by ColumnRowShow and by the commands that read rows back by column
    // number. Inserting a heading shifts all of these.
    lstViewColm->setHeaderLabels(
        {Q("No"), Q("B"), Q("D"), Q("柱材"), Q("梁背"), Q("受材"), Q("ほぞB"), Q("ほぞD"),
         Q("最大検定比"), Q("G+P"), Q("X"), Q("Y"), Q("W"), Q("NG"), Q("G+P+S"),
         Q(snow1 ? "G+P+" + sL + "S" : "G+P+0.7S"),
         Q(snow1 ? "G+P+" + sS + "S+X" : "G+P+X"), Q(snow1 ? "G+P+" + sS + "S+Y" : "G+P+Y"),
         Q("ﾒﾘｺﾐX"), Q("ﾒﾘｺﾐY"), Q(snow1 ? "G+P+35S" : " "), Q(" ")});
    // Columns 15 and 20 hold snow cases that apply in snow mode 1 alone. They are hidden and not
    // removed, so the numbers of the others stay the same.
    lstViewColm->setColumnHidden(15, !snow1);
    lstViewColm->setColumnHidden(20, !snow1);
    // Rows are added in column order, so row i is column i + 1; the change and calculation
    // commands count on that.
    const int32_t n = MemberCount(1, storey);
    for (int32_t no = 1; no <= n; ++no)
        ColumnRowShow(new QTreeWidgetItem(lstViewColm, QStringList{QString::number(no)}), storey,
                      no);
    lstViewColm->show();
}

// Writes one row from the values of colm_. Value v goes to list column v - 2, so 3 (B) lands in 1
// and 23 in 21. List column 8, where value 10 would fall, takes the verdict text instead.
void FrmColm::ColumnRowShow(QTreeWidgetItem* row, int16_t storey, int32_t no) {
    const auto value = [this, storey, no](int16_t v) { return colm_->ColmData(storey, v, no); };
    const auto plain = [](double v) { return Q(ShortestText(static_cast<float>(v))); };
    row->setData(0, Qt::UserRole, no + storey * 1000);
    for (int16_t v = 3; v <= 9; ++v) row->setText(v - 2, plain(value(v)));
    row->setText(8, Q(ColumnJudgeText(*colm_, storey, no)));
    for (int16_t v = 11; v <= 13; ++v) row->setText(v - 2, plain(value(v)));
    // The wall span is converted for display, so this column does not show the stored value as it
    // is.
    row->setText(12, plain(WallSpanShown(value(14))));
    for (int16_t v = 15; v <= 23; ++v) row->setText(v - 2, plain(value(v)));
}

// Registers the chosen columns for an individual check with the sizes shown in their rows. The
// test looks for "OK" anywhere in the verdict, so a text such as NGOK passes as well, while a
// plain NG is skipped.
void FrmColm::cmdReg_Click() {
    if (!colm_ || cmbKai[1]->currentIndex() < 0) return;
    const auto k = static_cast<int16_t>(cmbKai[1]->currentData().toInt());
    int count = 0;
    for (int i = 0; i < lstViewColm->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = lstViewColm->topLevelItem(i);
        if (!row->isSelected() || !row->text(8).contains("OK")) continue;
        const int32_t j = row->text(0).toInt();
        VQColm::NGRecord r{};
        r[0] = k;
        r[1] = j;
        // A record keeps value v at index v - 1, and value v stands in list column v - 2, so list
        // column c goes to r[c + 1]: the column species from 3 to r[4].
        for (int c = 1; c <= 7; ++c) r[static_cast<size_t>(c + 1)] = row->text(c).toDouble();
        const int32_t result = colm_->NGdata(r, k, j);
        row->setText(8, Q(ColumnJudgeText(*colm_, k, j)));
        // A result of 0 or less is not counted as an addition; the list is sorted and refilled
        // when at least one was made.
        if (result > 0) ++count;
    }
    if (count > 0) {
        colm_->NGDataSort();
        CheckListFillShow();
        MsgBox(std::to_string(count) + "ヶ追加しました");
    }
}

// Puts the standard values of the chosen storey into the boxes. A size still 0 for the storey is
// replaced by the general one of colm_.
void FrmColm::cmbKai0_Click() {
    if (cmbKai[0]->currentIndex() < 0 || !colm_) return;
    const auto k = static_cast<int16_t>(cmbKai[0]->currentData().toInt());
    SpeciesSelect(cmbMaterial[0], colmMaterial_[k]);
    // The lowest storey bears on the sill, so its bearing species belongs in the sill list.
    SpeciesSelect(k == first_ ? cmbMaterial[2] : cmbMaterial[1], girdMaterial_[k]);
    ColmB->setText(QString::number(colmB_[k] != 0 ? colmB_[k] : colm_->ColmD()));
    hozoBD[0]->setText(QString::number(hozoB_[k] != 0 ? hozoB_[k] : colm_->HozoB()));
    hozoBD[1]->setText(QString::number(hozoD_[k] != 0 ? hozoD_[k] : colm_->HozoD()));
    // Called directly because selecting the same species again sends no signal, and the selections
    // made before a storey was chosen were ignored by the handler.
    for (int i = 0; i < 3; ++i) cmbMaterial_Click(i);
    cmbKai[1]->setCurrentIndex(cmbKai[0]->currentIndex());
}

// Shows the long-term allowable stresses as strength x 1.1 / 3: a strength of 2070 gives 759.
// Nothing happens until both a species and a storey are chosen.
void FrmColm::cmbMaterial_Click(int index) {
    VQ_Wood* w = Woods();
    if (!w || cmbMaterial[index]->currentIndex() < 0 || cmbKai[0]->currentIndex() < 0) return;
    const auto n = static_cast<int16_t>(cmbMaterial[index]->currentData().toInt());
    if (index == 0) {
        ColmFc->setText(Num(w->Fc(n) * 1.1 / 3, "0"));
        ColmFb->setText(Num(w->Fb(n) * 1.1 / 3, "0"));
        ColmFs->setText(Num(w->Fs(n) * 1.1 / 3, "0"));
    } else {
        // The bearing stresses stay unrounded.
        (index == 1 ? GerdFm : DodaiFm)->setText(QString::number(1.1 * w->Fm(n) / 3, 'g', 15));
    }
}

// Gives a whole storey a new standard section and species. All refusals, including the answers to
// the questions, come before the first change, so a cancelled command leaves the stored data as it
// was.
void FrmColm::cmdKaiBDChange_Click() {
    if (cmbKai[0]->currentIndex() < 0 || !colm_) return;
    const auto k = static_cast<int16_t>(cmbKai[0]->currentData().toInt());
    if (k < first_ || k > storeys_) {
        MsgBox("階が不適当です。", kCritical, kTitleChange);
        return;
    }
    QComboBox* bearing = k == first_ ? cmbMaterial[2] : cmbMaterial[1];
    if (cmbMaterial[0]->currentIndex() < 0 || bearing->currentIndex() < 0) {
        MsgBox("柱使用材料、梁または土台の材料を選択ください", kCritical, kTitleChange);
        return;
    }
    // List index plus 1 is the species number, as the lists were filled.
    const auto c = static_cast<int16_t>(cmbMaterial[0]->currentIndex() + 1);
    const auto s = static_cast<int16_t>(bearing->currentIndex() + 1);
    const float B = ColmB->text().toFloat();
    const float b = hozoBD[0]->text().toFloat();
    const float d = hozoBD[1]->text().toFloat();
    if (!StoreySectionValid(B, b, d)) {
        MsgBox("柱断面または　ほぞ寸法が不適当です。", kCritical, kTitleChange);
        return;
    }
    VQdezeDado* doc = Document();
    // Without a document the sill's species is compared with itself and no question is asked. A
    // refusal puts the list back to the stored species.
    if (k == first_) {
        // The sill rows carry the sill's species of their own.
        if (s != (doc ? doc->DodaiAddDataJyusyuIndex(1) : s)) {
            const std::string q = std::string("土台の標準樹種と異なります。") + kCrLf +
                                  "土台の再計算をしてください。" + kCrLf + kCrLf + "変更しますか";
            if (MsgBox(q, kYesNo + kQuestion, "土台の標準樹種-変更") != kResYes) {
                VQ_Wood* w = Woods();
                SpeciesSelect(cmbMaterial[2], w ? w->NameIndex(colm_->DodaiMaterial()) : 0);
                return;
            }
        }
        // Done for the lowest storey even when the species is unchanged, and the sill's name is
        // stored along with its number.
        StoreyBeamSpeciesSet(k, s);
        colm_->DodaiMaterial(FromQ(bearing->currentText()));
    } else if (s != colm_->GirdKaiMaterial(k)) {
        const std::string q = std::to_string(k) + "階梁の標準樹種と異なります。" + kCrLf +
                              "梁の再計算をしてください。" + kCrLf + kCrLf + "変更しますか";
        if (MsgBox(q, kYesNo + kQuestion, "梁の標準樹種-変更") != kResYes) {
            SpeciesSelect(cmbMaterial[1], colm_->GirdKaiMaterial(k));
            return;
        }
        StoreyBeamSpeciesSet(k, s);
    }
    StoreyWideChange(*colm_, k, B, b, d, c, s, MemberCount(1, k));
    // cmdExit_Click writes these copies back to colm_, so they must follow the change; otherwise
    // leaving the dialog could bring the old species back.
    colmMaterial_[k] = c;
    girdMaterial_[k] = s;
    // The storey is often the one already listed. Going through -1 forces the column list to be
    // filled again with the recalculated values.
    cmbKai[1]->setCurrentIndex(-1);
    cmbKai[1]->setCurrentIndex(cmbKai[0]->currentIndex());
    StandardListRefresh(k);
    CheckListFillShow();
    if (VQdezeDado* doc = Document()) doc->AllClassModify(1);
}

// Sets the species of a storey's beams, and for the lowest storey writes the sill rows back as
// well. These rows are fetched first because the free function receives them together with the
// beams.
void FrmColm::StoreyBeamSpeciesSet(int16_t storey, int16_t species) {
    VQdezeDado* doc = Document();
    VQ_Wood* w = Woods();
    std::vector<std::string> rows;
    const bool sill = storey == first_ && doc && doc->DodaiAddDataList(rows, false) > 0;
    // zel:: is required: the member of the same name would hide the free function.
    zel::StoreyBeamSpeciesSet(doc ? doc->VQGird() : nullptr, storey, species, first_,
                              w ? w->WoodName(species) : std::string(), rows);
    if (!sill) return;
    // Starts at 1 because the document numbers the sill rows from 1; entry 0 is not written.
    for (size_t i = 1; i < rows.size(); ++i)
        doc->DodaiAddData(rows[i], static_cast<int16_t>(i));
}

// Prints the standard check and, if that returned a positive page, the registered columns after
// it. Without a calculation result there is nothing to show.
void FrmColm::cmdPreview_Click() {
    if (!colm_ || colm_->Calc(1, 0) == 0) return;
    ErrJobStart();
    {
        // The block ends the wait cursor before ErrJobEnd runs.
        const BusyCursor wait;
        busy_ = true;
        lblMsg->setText(Q("計算中．．．"));
        // Painted at once, as the event loop does not run while the pages are made.
        lblMsg->repaint();
        colm_->DodaiFmCheck(chkDodai->isChecked() ? 1 : 0);
        colm_->NGDataSort();
        int16_t page = -1;
        const auto window = reinterpret_cast<intptr_t>(this);
        const int16_t p = colm_->PrintOut(page, window, 1, "", 0);
        // PrintOutA receives a variable that starts from the page the first part returned, so the
        // second part continues there.
        int16_t next = p;
        if (p > 0) colm_->PrintOutA(next, window, 0, nullptr, "");
    }
    ErrJobEnd();
    busy_ = false;
    lblMsg->clear();
    lblMsg->repaint();
}

void FrmColm::cmdStress_Click() {
    ErrJobStart();
    {
        const BusyCursor wait;
        int16_t page = -1;
        StressZuHook(page, reinterpret_cast<intptr_t>(this), "柱応力図", 1);
    }
    ErrJobEnd();
}

// Changes the chosen columns of the listed storey in one of two ways: back to the storey's
// standard, or item by item as ticked. The standard way comes first and returns, so ticked items
// do not count then.
void FrmColm::cmdCPchange_Click() {
    if (!colm_ || cmbKai[1]->currentIndex() < 0) return;
    const auto k = static_cast<int16_t>(cmbKai[1]->currentData().toInt());
    if (k < first_ || k > storeys_) return;
    QComboBox* bearing = k == first_ ? cmbMaterial[2] : cmbMaterial[1];
    if (chkStanderd->isChecked()) {
        const StoreyStandard standard = StandardOf(k);
        for (int i = 0; i < lstViewColm->topLevelItemCount(); ++i) {
            QTreeWidgetItem* row = lstViewColm->topLevelItem(i);
            if (!row->isSelected()) continue;
            // Each row is restored, redrawn and deselected in turn; the registered list is rebuilt
            // once at the end.
            ColumnStandardRestore(*colm_, k, i + 1, standard);
            ColumnRowShow(row, k, i + 1);
            row->setSelected(false);
        }
        CheckListFillShow();
        return;
    }
    // Pairs each ticked item with the input it needs. The first one missing stops the command
    // before any column has been touched.
    const struct {
        bool bad;
        const char* name;
    } checks[] = {
        {chkChange[0]->isChecked() && txtB->text().isEmpty(), "柱巾"},
        {chkChange[1]->isChecked() && txtD->text().isEmpty(), "柱背"},
        {chkChange[2]->isChecked() && cmbGH->currentIndex() < 0, "梁背"},
        {chkChange[3]->isChecked() && bearing->currentIndex() < 0, "受け材"},
        {chkChange[4]->isChecked() && cmbMaterial[0]->currentIndex() < 0, "柱材"},
        {chkChange[5]->isChecked() && (txtHB->text().isEmpty() || txtHD->text().isEmpty()), "ほぞ"},
    };
    for (const auto& c : checks)
        if (c.bad) {
            MsgBox(std::string(c.name) + "ﾃﾞｰﾀが不適当です");
            return;
        }
    for (int i = 0; i < lstViewColm->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = lstViewColm->topLevelItem(i);
        if (!row->isSelected()) continue;
        const int32_t no = i + 1;
        VQColm::NGRecord r{};
        // Starts from all 26 present values, value v at r[v - 1], so that items not ticked keep
        // what the column has.
        for (int16_t v = 1; v <= 26; ++v) r[static_cast<size_t>(v - 1)] = colm_->ColmData(k, v, no);
        r[0] = k;
        r[1] = no;
        // For a column already registered, the sizes and species in r[2] to r[8] come from its
        // registration, so an earlier individual change is built upon and not undone.
        if (colm_->NGIndex(k, no) > 0)
            for (int16_t v = 3; v <= 9; ++v)
                r[static_cast<size_t>(v - 1)] = colm_->RegColmData(v, k, no);
        if (chkChange[0]->isChecked()) r[2] = txtB->text().toDouble();
        if (chkChange[1]->isChecked()) r[3] = txtD->text().toDouble();
        if (chkChange[2]->isChecked()) r[5] = cmbGH->currentText().toDouble();
        if (chkChange[3]->isChecked()) {
            const int s = bearing->currentIndex() + 1;
            // On the lowest storey the bearing part is the sill and the species is taken without
            // asking. Above it, a species that differs from the column's beam is confirmed column
            // by column; a refusal keeps the old one, but the other ticked items still apply.
            if (k == first_) {
                r[6] = s;
            } else if (s != static_cast<int>(r[6])) {
                if (MsgBox("梁指定と異なります。変更しますか?(要　梁再計算)", kYesNo + kInformation) ==
                    kResYes)
                    r[6] = s;
                else
                    row->setSelected(false);
            }
        }
        if (chkChange[4]->isChecked()) r[4] = cmbMaterial[0]->currentIndex() + 1;
        if (chkChange[5]->isChecked()) {
            r[7] = txtHB->text().toDouble();
            r[8] = txtHD->text().toDouble();
        }
        // Stored first, then calculated, and the row is drawn last because it reads its values
        // back from colm_.
        colm_->NGdata(r, k, no);
        colm_->CalcColm(r, k, no);
        ColumnRowShow(row, k, no);
        row->setSelected(false);
    }
    JudgeRowShow();
    CheckListFillShow();
    if (VQdezeDado* doc = Document()) doc->AllClassModify(1);
}

// Prints the individual check, either for all registered columns or for the rows chosen in the
// list. Each way out runs end, so that ErrJobStart is matched by ErrJobEnd.
void FrmColm::cmdClomNo_Click() {
    if (!colm_) return;
    // Optional so that the wait cursor can be dropped before a message box opens. Resetting it a
    // second time in end does nothing.
    std::optional<BusyCursor> wait(std::in_place);
    ErrJobStart();
    const auto end = [&wait] {
        wait.reset();
        ErrJobEnd();
    };
    if (chkallreg->isChecked()) {
        int16_t page = -1;
        colm_->PrintOutA(page, reinterpret_cast<intptr_t>(this), 0, nullptr, "");
        end();
        return;
    }
    const auto k = static_cast<int16_t>(cmbKai[1]->currentData().toInt());
    if (cmbKai[1]->currentIndex() < 0 || k < first_ || k > storeys_) {
        wait.reset();
        MsgBox("階が不適当です。", kCritical, "柱個別検討");
        end();
        return;
    }
    std::vector<VQColm::NGRecord> records;
    for (int i = 0; i < lstViewColm->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = lstViewColm->topLevelItem(i);
        if (!row->isSelected()) continue;
        VQColm::NGRecord r{};
        r[0] = k;
        r[1] = i + 1;
        // The record is read back from the texts of the row, list column c going to r[c + 1].
        // Columns 8 and 13, the verdict and the NG mark, are passed over, and their places r[9]
        // and r[14] are set to 0.
        for (int c = 1; c <= 7; ++c) r[static_cast<size_t>(c + 1)] = row->text(c).toDouble();
        for (int c = 9; c <= 12; ++c) r[static_cast<size_t>(c + 1)] = row->text(c).toDouble();
        for (int c = 14; c <= 17; ++c) r[static_cast<size_t>(c + 1)] = row->text(c).toDouble();
        r[9] = r[14] = 0;
        records.push_back(r);
        row->setSelected(false);
    }
    if (records.empty()) {
        wait.reset();
        MsgBox("個別算定する柱を選択ください。", kInformation,
               "個別算定   <Shift>連続選択　<Ctrl>任意選択");
        end();
        return;
    }
    colm_->PrintOutOneA(records, -1);
    end();
}

// Tells why the clicked column fails, if the user has asked for such messages. An empty text means
// there is nothing to report.
void FrmColm::lstViewColm_Click(QTreeWidgetItem* row) {
    if (!colm_ || !row || !chkngmsg->isChecked()) return;
    const int k = cmbKai[1]->currentData().toInt();
    if (cmbKai[1]->currentIndex() < 0 || k < first_ || k > storeys_) return;
    const std::string t = colm_->NGstring(static_cast<int16_t>(k), row->text(0).toInt());
    if (!t.empty()) MsgBox(t);
}

void FrmColm::SSTab1_Click(int tab) {
    // The column list follows the storey of the standard values.
    if (tab != 1) return;
    // Through -1 so that the list is filled again even when the storey is the same.
    cmbKai[1]->setCurrentIndex(-1);
    cmbKai[1]->setCurrentIndex(cmbKai[0]->currentIndex());
}

// Removes one entry from the registered list, if its kind allows it. The key is taken apart as it
// was made: 2015 / 1000 = 2 is the storey and 2015 % 1000 = 15 the column, which holds for column
// numbers up to 999. The entry with key 0 is refused.
void FrmColm::cmdNGdel_Click() {
    if (!colm_ || cmbNG->currentIndex() < 0) return;
    const int32_t key = cmbNG->currentData().toInt();
    const auto k = static_cast<int16_t>(key / 1000);
    const int32_t no = key % 1000;
    if (key <= 0 || k < first_ || k > storeys_ || no == 0) return;
    switch (CheckEntryKind(*colm_, k, no)) {
        case CheckEntry::kNG:
            MsgBox("NGまたは個別変更ﾃﾞｰﾀです。削除できません。");
            return;
        case CheckEntry::kRestore:
            // Deleting means giving the column its storey's standard again; any return other than
            // the column's own number counts as failure and leaves the lists alone.
            if (ColumnStandardRestore(*colm_, k, no, StandardOf(k)) != no) return;
            CheckListFillShow();
            // The column list is rebuilt only if it is showing the storey concerned.
            if (cmbKai[1]->currentData().toInt() == k) ColumnListShow(k);
            MsgBox("個別検討ﾃﾞｰﾀは、標準計算条件に変更して、削除しました。");
            return;
        case CheckEntry::kNone:
            // The column is no longer registered, so the list is out of date and is simply
            // refilled.
            CheckListFillShow();
            return;
    }
}

// The values go in by position: column size, column species, bearing species, tenon width, tenon
// depth. The storey must lie within the vectors.
StoreyStandard FrmColm::StandardOf(int16_t k) const {
    return StoreyStandard{colmB_[k], colmMaterial_[k], girdMaterial_[k], hozoB_[k], hozoD_[k]};
}

// Clears the registered list as far as the free function allows, which asks for each storey's
// standard through the callback. The lists are refreshed before the message, so the user reads it
// with the new state on screen.
void FrmColm::CheckListPurge() {
    if (!colm_) return;
    const CheckListPurgeResult r = zel::CheckListPurge(
        *colm_, first_, storeys_, [this](int16_t k) { return StandardOf(k); });
    CheckListFillShow();
    const int k = cmbKai[1]->currentData().toInt();
    if (k >= first_ && k <= storeys_) ColumnListShow(static_cast<int16_t>(k));
    if (!r.message.empty()) MsgBox(r.message);
}

// Handles hover texts, the lists losing the focus, and the Shift press on the delete button. Only
// that press is consumed; other events go on to their widget.
bool FrmColm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter) {
        for (const Hover& h : hover_)
            if (h.widget == watched && (h.whenBusy || !busy_)) lblMsg->setText(Q(h.text()));
    }
    if (event->type() == QEvent::FocusOut) {
        // The chosen rows stay in view while another control has the focus.
        if (watched == lstView || watched == lstViewColm)
            ListViewSelKeep(static_cast<QTreeWidget*>(watched));
    }
    // Shift alone with a press on the delete button purges the whole list;
    // the press goes no further, so no single entry is deleted as well.
    if (watched == cmdNGdel && event->type() == QEvent::MouseButtonPress) {
        const auto* e = static_cast<QMouseEvent*>(event);
        // The comparison is exact: with Ctrl held as well, the press counts as an ordinary click.
        if (e->button() == Qt::LeftButton && e->modifiers() == Qt::ShiftModifier) {
            CheckListPurge();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The exit button writes the species of all storeys and the sill setting back to colm_ before
// closing. The close box and Escape go straight to closeEvent and do not pass here.
void FrmColm::cmdExit_Click() {
    if (colm_) {
        for (int16_t k = first_; k <= storeys_; ++k) {
            colm_->ColmKaiMaterial(k, colmMaterial_[k]);
            colm_->GirdKaiMaterial(k, girdMaterial_[k]);
        }
        colm_->DodaiFmCheck(chkDodai->isChecked() ? 1 : 0);
    }
    close();
}

void FrmColm::closeEvent(QCloseEvent* event) {
    // Set before anything is hidden, so that a box losing the focus does not refuse its content.
    closing_ = true;
    Finish();
    QDialog::closeEvent(event);
}

// Escape is turned into a close, so that it runs closeEvent and with it Finish. QDialog's own
// reject would end the dialog without that event.
void FrmColm::reject() { close(); }

// Reached from closeEvent and again from the destructor. The flag is set before the callback runs,
// so a callback that closes the dialog cannot come back in.
void FrmColm::Finish() {
    if (closedSent_) return;
    closedSent_ = true;
    // Must come before QDialog::closeEvent: for a visible dialog that calls reject, which here
    // leads back to close, and the dialog would refuse to go away.
    hide();
    if (closed) closed();
}

}  // namespace zel
