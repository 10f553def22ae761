/*
 * Runs the modeless Qt dialog in which the user edits and calculates a building's foundation. The
 * widgets are not handed to the calculation functions: FormGet copies them into a KisoForm, a step
 * changes that copy, and FormPut writes it back, with Run tying the three together. While a step
 * runs, active_ points at its copy, so that Refresh, reached through the file-wide pointer gOpen,
 * changes the copy and not the widgets. The project objects are fetched from the document at each
 * use, and handlers do nothing when they are missing. Build must come before FormLoad, which fills
 * the lists and loads the values.
 */
#include "foundation/forms/frmkiso.h"

#include <QApplication>
#include <QTreeWidget>
#include <algorithm>
#include <utility>
#include <vector>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/answer_window.h"
#include "common/datatag.h"
#include "common/jobmsg.h"
#include "common/numrules.h"
#include "common/vqerror.h"
#include "document/vqdezedado.h"
#include "foundation/vqkiso.h"
#include "materials/vqdatabase.h"
#include "platform/platform.h"
#include "platform/qt/boxchecks.h"
#include "platform/qt/formops.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_progress.h"
#include "project/vqgene.h"
#include "report/figures/plan_figure.h"

namespace zel {

namespace {

// Set by the constructor to the newest form and cleared when that form closes or is destroyed, so
// it is null whenever Refresh has nothing to update.
frmKiso* gOpen = nullptr;

QLineEdit* Box(QWidget* parent, const char* text = "", int width = 70) {
    auto* b = new QLineEdit(QString::fromUtf8(text), parent);
    b->setFixedWidth(width);
    b->setAlignment(Qt::AlignRight);
    return b;
}

// Tab moves the focus to the next control here instead of typing a tab character into the formula.
QPlainTextEdit* Formula(QWidget* parent) {
    auto* b = new QPlainTextEdit(parent);
    b->setTabChangesFocus(true);
    b->setMinimumHeight(48);
    return b;
}

QLabel* Label(const char* text, QWidget* parent) { return new QLabel(QString::fromUtf8(text), parent); }

std::string Text(const QLineEdit* b) { return FromQ(b->text()); }
// Multi-line boxes hold CR LF line ends, as the foundation object's texts.
std::string Text(const QPlainTextEdit* b) {
    // Qt returns the text with a bare LF at each line end, so a CR is put before it: "a", LF, "b"
    // comes out as "a", CR, LF, "b". The Put overload for these boxes takes the CR out again.
    std::string s = FromQ(b->toPlainText()), out;
    for (char c : s) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}
// Writes only when the text differs, because setText moves the cursor to the end and drops the
// undo history even for an equal string. FormPut calls this for its line edits after every step,
// so most calls should leave the box alone.
void Put(QLineEdit* b, const std::string& s) {
    if (Text(b) != s) b->setText(ToQ(s));
}
// Compares without CR, since the box itself holds LF only. With the CR left in, a text of several
// lines would look changed each time and setPlainText would reset the cursor and the undo history.
void Put(QPlainTextEdit* b, const std::string& s) {
    std::string plain;
    for (char c : s)
        if (c != '\r') plain += c;
    if (FromQ(b->toPlainText()) != plain) b->setPlainText(ToQ(plain));
}
// Signals are blocked because currentIndexChanged also fires for changes made by code; otherwise
// FormPut would start cmbKiso_Click and with it another Run. A position past the end selects
// nothing: in a list of 3 entries, 2 picks the last and 3 becomes -1.
void Put(QComboBox* c, int position) {
    QSignalBlocker block(c);
    c->setCurrentIndex(position < c->count() ? position : -1);
}
// Blocked for the same reason: toggled fires for setChecked too, and chkSnow would start its step
// again from inside FormPut. The handlers that pass a check to the foundation object are therefore
// not run by this call either.
void Put(QCheckBox* c, bool on) {
    QSignalBlocker block(c);
    c->setChecked(on);
}

}  // namespace

// Kind 0 draws the inverted T and any other value the slab with its beam. Mouse tracking delivers
// moves even when no button is pressed.
KisoSketch::KisoSketch(int kind, QWidget* parent) : QWidget(parent), kind_(kind) {
    setMinimumSize(180, 130);
    setMouseTracking(true);
}

void KisoSketch::paintEvent(QPaintEvent*) {
    QPainter g(this);
    g.setPen(QPen(palette().color(QPalette::WindowText), 1));
    const int w = width(), h = height();
    const int gl = h / 3;
    // Ground level.
    g.drawLine(4, gl, w - 4, gl);
    const int mid = w / 2;
    if (kind_ == 0) {
        // Inverted T: base slab and upstand.
        const int base = h - 20, bt = 16, up = 18;
        g.drawRect(mid - 60, base - bt, 120, bt);
        g.drawRect(mid - up / 2, 14, up, base - bt - 14);
    } else {
        // Slab with the ground beam at its edge, deepened below ground.
        const int slab = gl + 22, d = 12, beam = 22;
        g.drawRect(mid - beam, 14, beam, h - 24 - 14);
        g.drawRect(mid, slab, w / 2 - 10, d);
    }
}

// The order matters: Build creates the widgets that FormLoad reads and fills, and gOpen is set in
// between so that a Refresh made during loading finds this form. The size is fixed last, once the
// texts and the shown frame have settled the layout. The callback is kept for closeEvent.
frmKiso::frmKiso(QWidget* owner, std::function<void()> closed)
    : QDialog(owner), closed_(std::move(closed)) {
    setObjectName("frmKiso");
    setWindowTitle("基礎の算定");
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint &
                   ~Qt::WindowContextHelpButtonHint);
    setMouseTracking(true);
    Build();
    gOpen = this;
    FormLoad();
    adjustSize();
    setFixedSize(size());
    FormSizeGet(this, width_, height_);
}

// The comparison protects a newer form: if another one has been created since, gOpen belongs to it
// and must stay.
frmKiso::~frmKiso() {
    if (gOpen == this) gOpen = nullptr;
}

// Null when no form is open, and already null once closeEvent has run, even if the object has yet
// to be deleted.
frmKiso* frmKiso::Current() { return gOpen; }

// Brings the form up to date after the foundation object has changed. During a Run the change has
// to go into that Run's copy, because the FormPut at its end would overwrite anything written
// straight to the widgets. Outside a Run it makes its own round trip from widgets to copy and
// back. Without an open form or a foundation object it does nothing.
void frmKiso::Refresh(int16_t group) {
    frmKiso* f = gOpen;
    VQKiso* kiso = f ? f->Kiso() : nullptr;
    if (!kiso) return;
    if (f->active_) {
        KisoFormRefreshInto(*kiso, group, *f->active_);
        return;
    }
    KisoForm form = f->FormGet();
    KisoFormRefreshInto(*kiso, group, form);
    f->FormPut(form);
}

// Returns null without a document, as Kiso does, so callers test the result before using it.
VQGene* frmKiso::Gene() const {
    VQdezeDado* doc = Document();
    return doc ? doc->Gene() : nullptr;
}

VQKiso* frmKiso::Kiso() const {
    VQdezeDado* doc = Document();
    return doc ? doc->Kiso() : nullptr;
}

// Creates the widgets tab by tab, then the controls below the tabs, and connects signals and event
// filters last, so that setting the starting values raises no handler. Qt's parent-child ownership
// deletes the widgets together with the form.
void frmKiso::Build() {
    SSTab1 = new QTabWidget(this);
    // Without tracking, the event filter would see moves over the tab widget only while a button
    // is held, and stale help text would stay in lblMsg.
    SSTab1->setMouseTracking(true);
    // All eight tabs in sight.
    SSTab1->setUsesScrollButtons(false);

    // ---- tab 0: kind, sections, materials ----
    auto* tab0 = new QWidget;
    cmbKiso = new QComboBox(tab0);
    cmbKisoF = new QComboBox(tab0);
    cmbCon = new QComboBox(tab0);
    cmbBar = new QComboBox(tab0);
    cmbBase = new QComboBox(tab0);
    cmbFG = new QComboBox(tab0);
    txtGspan = Box(tab0);
    // The texts passed to Box are starting values; FormGet reads them as they are if nothing has
    // overwritten them.
    txtGMH = Box(tab0, "410");
    txtKaburiU = Box(tab0, "50");
    txtKaburiD = Box(tab0, "70");
    auto* lists = new QGridLayout;
    int r = 0;
    // Puts a caption and its control on grid row r and moves r on, so the order of the calls below
    // is the order on screen.
    const auto row = [&](const char* caption, QWidget* w) {
        auto* l = Label(caption, tab0);
        l->setBuddy(w);
        lists->addWidget(l, r, 0);
        lists->addWidget(w, r, 1);
        ++r;
    };
    row("基礎種別", cmbKiso);
    row("長期許容支持力度", cmbKisoF);
    row("ｺﾝｸﾘｰﾄ 設計強度 ", cmbCon);
    row("鉄筋種別", cmbBar);
    row("ﾍﾞｰｽ配筋", cmbBase);
    row("地中梁主筋", cmbFG);
    row("地中梁ｽﾊﾟﾝ (m)", txtGspan);
    row("曲げ有効成 (mm)", txtGMH);
    row("上筋芯ｶﾌﾞﾘ(mm)", txtKaburiU);
    row("下筋芯ｶﾌﾞﾘ(mm)", txtKaburiD);
    // After ten rows r is 10, the empty row under the last control; giving it the stretch keeps
    // the rows together at the top.
    lists->setRowStretch(r, 1);

    // A foundation kind's frame: its sketch, then each box under its label.
    using Rows = std::vector<std::pair<const char*, QLineEdit*>>;
    // Lays out one frame, which must already exist in fraKiso. The sketch spans six rows in column
    // 0, with labels in column 1 and boxes in column 2. Five pairs fill rows 0 to 4, so row 5 is
    // free for a caller that adds to the returned grid.
    const auto sketchGrid = [this](int kind, const Rows& rows) {
        auto* g = new QGridLayout(fraKiso[kind]);
        g->addWidget(new KisoSketch(kind, fraKiso[kind]), 0, 0, 6, 1);
        int i = 0;
        for (const auto& [name, box] : rows) {
            auto* l = Label(name, fraKiso[kind]);
            l->setBuddy(box);
            g->addWidget(l, i, 1);
            g->addWidget(box, i++, 2);
        }
        return g;
    };
    fraKiso[0] = new QGroupBox("布基礎　単位 (mm)　", tab0);
    txtKisoB = Box(fraKiso[0], "500");
    txtKisoBD = Box(fraKiso[0], "180");
    txtKisoTB = Box(fraKiso[0], "160");
    txtKisoNH = Box(fraKiso[0], "180");
    txtKisoTH = Box(fraKiso[0], "400");
    sketchGrid(0, {{"ﾍﾞｰｽ幅", txtKisoB},
                   {"ﾍﾞｰｽ厚さ", txtKisoBD},
                   {"立上り巾", txtKisoTB},
                   {"土かぶり", txtKisoNH},
                   {"GL立上り", txtKisoTH}});
    fraKiso[1] = new QGroupBox("ﾍﾞﾀ基礎　単位 (mm)　", tab0);
    txtBetaMH = Box(fraKiso[1], "400");
    txtBetaD = Box(fraKiso[1], "150");
    txtBetaTB = Box(fraKiso[1], "150");
    txtBetaTH = Box(fraKiso[1], "350");
    txtBetaFH = Box(fraKiso[1], "200");
    txtBeta3W = Box(fraKiso[1], "800");
    // Kept as a member, unlike the other labels of this frame, because FormPut shows and hides it
    // together with txtBeta3W.
    lblBeta3W = Label("標準巾", fraKiso[1]);
    lblBeta3W->setBuddy(txtBeta3W);
    {
        auto* g = sketchGrid(1, {{"GL立上り", txtBetaMH},
                                 {"ｽﾗﾌﾞ厚さ", txtBetaD},
                                 {"地中梁巾", txtBetaTB},
                                 {"ｽﾗﾌﾞ上立上り", txtBetaTH},
                                 {"根入れ", txtBetaFH}});
        // Row 5 is the one that the five pairs above leave free beside the sketch.
        g->addWidget(lblBeta3W, 5, 1);
        g->addWidget(txtBeta3W, 5, 2);
    }
    lblBeta = new QLabel(tab0);
    lblBeta->setWordWrap(true);
    {
        auto* frames = new QVBoxLayout;
        // The two frames share one place; only the kind's is shown.
        frames->addWidget(fraKiso[0]);
        frames->addWidget(fraKiso[1]);
        frames->addStretch();
        auto* top = new QHBoxLayout;
        top->addLayout(lists);
        top->addLayout(frames);
        auto* v = new QVBoxLayout(tab0);
        v->addLayout(top);
        v->addWidget(lblBeta);
    }

    // ---- tab 1: weights, ground reactions, formulas ----
    auto* tab1 = new QWidget;
    txtTotalW = Box(tab1, "", 90);
    txtSnowS = Box(tab1, "", 90);
    txtSnowL = Box(tab1, "", 90);
    txtFeL = Box(tab1);
    txtFSs = Box(tab1);
    txtFLs = Box(tab1);
    txtFa = Box(tab1, "1.5");
    chkFGw = new QCheckBox("基礎自重を精算する", tab1);
    chkFGb = new QCheckBox("防湿ｺﾝｸﾘｰﾄなどの重量を考慮する。(kN/m2)", tab1);
    txtFGb = Box(tab1);
    chk1FLoad = new QCheckBox("1F床荷重を考慮する。(kN/m2)", tab1);
    txt1FLoad = Box(tab1);
    txtFm = Box(tab1, "", 90);
    txtFL = Formula(tab1);
    txtFt = Box(tab1, "", 90);
    txtFW = Formula(tab1);
    txtBetaA = Box(tab1, "", 90);
    txtBeta = Formula(tab1);
    // The four pairs start without a parent because they end up on different tabs: 0 to 2 go to
    // tab 1 and 3 to tab 2. The index is also what their handlers pass on to CalcChangeFlag and
    // KisoAutoCalc, so changing the order here changes which formula a button sets.
    for (size_t i = 0; i < 4; ++i) {
        chkCalcChange[i] = new QCheckBox(i == 3 ? "未使用　　　　　計算式を変更しない" : "計算式を変更しない", nullptr);
        cmdAutoCalc[i] = new QPushButton("計算式設定", nullptr);
    }
    {
        auto* v = new QVBoxLayout(tab1);
        auto* weights = new QGridLayout;
        weights->addWidget(Label("建物重量 (kN)", tab1), 0, 0);
        weights->addWidget(Label("短期積雪", tab1), 0, 1);
        weights->addWidget(Label("長期積雪", tab1), 0, 2);
        weights->addWidget(txtTotalW, 1, 0);
        weights->addWidget(txtSnowS, 1, 1);
        weights->addWidget(txtSnowL, 1, 2);
        weights->addWidget(Label("設計地反力       (kN/m2)", tab1), 2, 0, 1, 3);
        weights->addWidget(txtFeL, 3, 0);
        weights->addWidget(txtFSs, 3, 1);
        weights->addWidget(txtFLs, 3, 2);
        auto* factor = Label("地反力検討に対する安全率", tab1);
        factor->setBuddy(txtFa);
        weights->addWidget(factor, 0, 3);
        weights->addWidget(txtFa, 1, 3);
        weights->setColumnStretch(4, 1);
        v->addLayout(weights);
        auto* options = new QGridLayout;
        options->addWidget(chkFGw, 0, 0);
        options->addWidget(chkFGb, 1, 0);
        options->addWidget(txtFGb, 1, 1);
        options->addWidget(chk1FLoad, 2, 0);
        options->addWidget(txt1FLoad, 2, 1);
        options->setColumnStretch(2, 1);
        v->addLayout(options);
        const char* captions[] = {"布基礎立上り延長計算式　(m)", "基礎重量計算式 (布：kN/m  ﾍﾞﾀ：kN/m^2)",
                                  "ﾍﾞﾀ基礎面積計算式 (m^2)"};
        // These arrays run in parallel with captions and with the first three entries of
        // chkCalcChange and cmdAutoCalc. Index 1, for example, joins txtFt, txtFW and the second
        // check box and button, so a reordering has to be made in all of them.
        QLineEdit* values[] = {txtFm, txtFt, txtBetaA};
        QPlainTextEdit* formulas[] = {txtFL, txtFW, txtBeta};
        for (size_t i = 0; i < 3; ++i) {
            auto* head = new QHBoxLayout;
            auto* l = Label(captions[i], tab1);
            l->setBuddy(formulas[i]);
            head->addWidget(l);
            head->addStretch();
            head->addWidget(values[i]);
            chkCalcChange[i]->setParent(tab1);
            cmdAutoCalc[i]->setParent(tab1);
            head->addWidget(chkCalcChange[i]);
            head->addWidget(cmdAutoCalc[i]);
            v->addLayout(head);
            v->addWidget(formulas[i]);
        }
    }

    // ---- tab 2: overturning and the short-term check ----
    auto* tab2 = new QWidget;
    chkKisoTM = new QCheckBox("転倒ﾓｰﾒﾝﾄを考慮して短期を計算する。", tab2);
    chkCalcChange[3]->setParent(tab2);
    cmdAutoCalc[3]->setParent(tab2);
    txtMo = Box(tab2, "", 90);
    txtML = Box(tab2, "6.0");
    txtMmL = Box(tab2, "10.0");
    txtMt = Formula(tab2);
    txtScomment = Formula(tab2);
    txtFeS = Box(tab2, "", 90);
    lblFeS = Label("短期設計地反力", tab2);
    lblFeS->setBuddy(txtFeS);
    {
        auto* g = new QGridLayout(tab2);
        g->addWidget(chkKisoTM, 0, 0, 1, 2);
        g->addWidget(chkCalcChange[3], 0, 2, 1, 2);
        auto* lMo = Label("転倒ﾓｰﾒﾝﾄ", tab2);
        lMo->setBuddy(txtMo);
        g->addWidget(lMo, 1, 0);
        g->addWidget(txtMo, 1, 1);
        auto* lML = Label("転倒検討ｽﾊﾟﾝ (m)", tab2);
        lML->setBuddy(txtML);
        g->addWidget(lML, 2, 0);
        g->addWidget(txtML, 2, 1);
        auto* lMmL = Label("転倒ﾓｰﾒﾝﾄ負担長さ ( m )", tab2);
        lMmL->setBuddy(txtMmL);
        g->addWidget(lMmL, 3, 0);
        g->addWidget(txtMmL, 3, 1);
        g->addWidget(cmdAutoCalc[3], 3, 3);
        g->addWidget(txtMt, 4, 0, 1, 4);
        auto* lS = Label("短期検討追加コメント", tab2);
        lS->setBuddy(txtScomment);
        g->addWidget(lS, 5, 0);
        g->addWidget(txtScomment, 6, 0, 1, 4);
        g->addWidget(lblFeS, 7, 0);
        g->addWidget(txtFeS, 7, 1);
        g->setColumnStretch(2, 1);
    }

    SSTab1->addTab(tab0, "基礎形状・材料");
    SSTab1->addTab(tab1, "基礎重量・地反力");
    SSTab1->addTab(tab2, "転倒ﾓｰﾒﾝﾄ・短期");
    checkSL = new QCheckBox("短期も検討する", this);
    const char* kinds[] = {"地中梁", "ﾌｰﾁﾝｸﾞ", "ﾍﾞﾀ基礎", "引き抜き", "ﾌｰﾁﾝｸﾞ巾"};
    // The added tabs follow the three fixed ones and take positions 3 to 7. SSTab1_Click relies on
    // this when it subtracts 3 to find k, so a tab inserted before them would shift the match.
    for (int k = 0; k < 5; ++k) SSTab1->addTab(BuildAddTab(k), kinds[k]);

    chkVtFGCalcType = new QCheckBox("地中梁の水平時応力を連続梁として算定する", this);
    chkSnow = new QCheckBox("長期積雪荷重を考慮する", this);
    cmdPrint = new QPushButton("基礎の設計(&R)", this);
    cmdExit = new QPushButton("終了 (&X)", this);
    lblMsg = new QLabel(this);
    lblMsg->setWordWrap(true);
    lblMsg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblMsg->setStyleSheet("color: red;");
    // Reserves the room while the label is still empty; the constructor fixes the window size
    // before a message has been shown, so the window cannot grow for one later.
    lblMsg->setMinimumHeight(36);

    auto* all = new QVBoxLayout(this);
    all->addWidget(SSTab1);
    auto* below = new QHBoxLayout;
    auto* options = new QVBoxLayout;
    options->addWidget(chkVtFGCalcType);
    options->addWidget(chkSnow);
    below->addLayout(options);
    below->addStretch();
    below->addWidget(cmdPrint);
    below->addWidget(cmdExit);
    all->addLayout(below);
    all->addWidget(lblMsg);

    // The formula texts and the boxes written as text go into lines of
    // comma-separated values.
    for (QWidget* w : {static_cast<QWidget*>(txtFL), static_cast<QWidget*>(txtFW),
                       static_cast<QWidget*>(txtBeta), static_cast<QWidget*>(txtMt),
                       static_cast<QWidget*>(txtFGb), static_cast<QWidget*>(txtFa)})
        CommaKeyRefuse(w);
    LeaveCheckInstall(txtBetaFH, [this] { return InputNumCheck(Text(txtBetaFH), 120, 1000, 0) == 0; });
    CancelButtonsSet(this, {cmdExit});

    // currentIndexChanged reports changes made by code as well as by the user. That is why fill
    // and Put block signals while they touch the combo boxes.
    connect(cmbKiso, &QComboBox::currentIndexChanged, this, &frmKiso::cmbKiso_Click);
    connect(cmbKisoF, &QComboBox::currentIndexChanged, this, &frmKiso::cmbKisoF_Click);
    connect(chkSnow, &QCheckBox::toggled, this, [this] { chkSnow_Click(); });
    connect(chk1FLoad, &QCheckBox::toggled, this, [this](bool on) {
        if (VQKiso* k = Kiso()) k->Kiso1FLoad(on ? 1 : 0);
    });
    // i is captured by value, so each pair keeps its own index after the loop has ended.
    for (size_t i = 0; i < 4; ++i) {
        connect(chkCalcChange[i], &QCheckBox::toggled, this, [this, i](bool on) {
            if (VQKiso* k = Kiso()) k->CalcChangeFlag(static_cast<int16_t>(i), on ? 1 : 0);
        });
        connect(cmdAutoCalc[i], &QPushButton::clicked, this,
                [this, i] { cmdAutoCalc_Click(static_cast<int>(i)); });
    }
    // Uses clicked, not toggled, so only an action of the user can bring up the question in
    // chkKisoTM_Click; setChecked does not emit clicked.
    connect(chkKisoTM, &QCheckBox::clicked, this, [this] { chkKisoTM_Click(); });
    // textEdited is sent for the user's typing but not for setText, so values written by FormPut
    // are not sent back to the foundation object. The same holds for txtMmL below.
    connect(txtML, &QLineEdit::textEdited, this, [this] {
        if (VQKiso* k = Kiso()) k->TentouSpan(static_cast<float>(Val(Text(txtML))));
    });
    connect(txtMmL, &QLineEdit::textEdited, this, [this] {
        if (VQKiso* k = Kiso()) k->TentouWidth(static_cast<float>(Val(Text(txtMmL))));
    });
    // Qt passes only the new position, so tab_ remembers the old one. It is updated before the
    // call because SSTab1_Click may turn the change down and set tab_ back to 0.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int) {
        const int previous = tab_;
        tab_ = SSTab1->currentIndex();
        SSTab1_Click(previous);
    });
    connect(cmdPrint, &QPushButton::clicked, this, &frmKiso::cmdPrint_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmKiso::cmdExit_Click);

    AddConnect();
    txtScomment->installEventFilter(this);
    SSTab1->installEventFilter(this);
    // The lists get mouse events on their viewports, so the filter is placed there as well as on
    // the widget around each list. eventFilter uses both to clear the help line.
    for (int k = 0; k < 5; ++k) {
        fraKadd[k]->installEventFilter(this);
        LstView[k]->viewport()->setMouseTracking(true);
        LstView[k]->viewport()->installEventFilter(this);
        if (QWidget* frame = LstView[k]->parentWidget()) frame->installEventFilter(this);
    }
    // HelpText decides which widgets are watched, so a control gets its help by being given a text
    // there. The search has to come after all tabs are built, since it finds only children that
    // exist by now.
    for (QWidget* w : findChildren<QWidget*>()) {
        if (HelpText(w)) {
            w->setMouseTracking(true);
            w->installEventFilter(this);
            // A multi-line box gets the mouse on its viewport.
            if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
                plain->viewport()->setMouseTracking(true);
                plain->viewport()->installEventFilter(this);
            }
        }
    }
}

// Fills the lists first and loads the project values second. Put turns a position beyond the end
// of a list into "nothing selected", so values loaded into empty combo boxes would be lost.
void frmKiso::FormLoad() {
    VQGene* gene = Gene();
    VQKiso* kiso = Kiso();
    if (VQdatabase* db = MaterialDatabase()) {
        // Database entries count from 1 and combo positions from 0, so position 0 shows entry 1.
        // Signals are blocked because the first item added to an empty combo box becomes the
        // current one and would report a change.
        const auto fill = [](QComboBox* c, int16_t count, auto name, auto data) {
            QSignalBlocker block(c);
            c->clear();
            for (int16_t i = 1; i <= count; ++i) c->addItem(ToQ(name(i)), data(i));
        };
        const auto none = [](int16_t) { return QVariant(); };
        fill(cmbKiso, db->KisoNameCount(), [db](int16_t i) { return db->KisoName(i); }, none);
        // Each entry of this list also carries its database value, rounded to a whole number, as
        // item data; the other lists pass none and carry an empty QVariant.
        fill(cmbKisoF, db->KisoFCount(), [db](int16_t i) { return db->KisoFName(i); },
             [db](int16_t i) { return QVariant(static_cast<int>(RoundHalfEven(db->KisoFValue(i)))); });
        fill(cmbCon, db->ConcreteCount(), [db](int16_t i) { return db->ConcreteName(i); }, none);
        fill(cmbBar, db->BarCount(), [db](int16_t i) { return db->BarName(i); }, none);
        fill(cmbFG, db->FGBarCount(), [db](int16_t i) { return db->FGBarName(i); }, none);
        fill(cmbBase, db->BaseBarCount(), [db](int16_t i) { return db->BaseBarName(i); }, none);
    }
    lblBeta->setText(
        "●ﾍﾞﾀ基礎の自重自動算定では、埋め戻し土の重量を考慮しません。考慮する場合は、防湿の重量として"
        "入力ください。\nﾍﾞﾀ基礎のﾌｰﾁﾝｸﾞの断面設計では最大算定巾による片持ｽﾗﾌﾞとして参考検討し、出力しま"
        "す。支持条件など必要に応じ、個別検討でﾃﾞｰﾀを設定ください。転倒を考慮する場合も、短期については"
        "検討しません。\nﾍﾞﾀ基礎の底面積は、最下階の床面積と外壁延長*地中梁巾/2の和として自動計算します。"
        "必要に応じて修正ください。\n●布基礎の延長は、最下階の梁として入力されたものを布基礎として自動計"
        "算します。必要に応じて修正ください。\n●長期に対して柱軸力のばらつきを考慮して設定された安全率を"
        "乗じて検討します。");
    // Without a project the form still opens, with its material lists filled and the starting
    // texts from Build in its boxes.
    if (!gene || !kiso) return;
    list_ = KisoDataListLoad(*kiso);
    posMode_ = {-1, -1};
    ErrJobStart();
    // The three steps share one copy, so each sees what the ones before it set, and the widgets
    // change once at the end. KisoKindChange takes the kind from the copy, since the combo box
    // still shows the old one at this point.
    Run([&](KisoForm& f) {
        KisoSnowOpen(*gene, *kiso, f);
        GetKisoCls(*gene, *kiso, f);
        KisoKindChange(*gene, *kiso, f, f.cmbKiso);
    });
    {
        // With the signal blocked, the currentChanged handler does not run, so tab_ has to be set
        // by hand to match.
        QSignalBlocker block(SSTab1);
        SSTab1->setCurrentIndex(0);
        tab_ = 0;
    }
    // The texts are taken out and the collector emptied before the job ends. They wait in
    // loadMessages_ until Show has made the form visible and can present them over it.
    if (VQError* c = ErrCollector()) {
        loadMessages_ = c->GetErrMsg(1);
        if (!loadMessages_.empty()) c->ErrClear();
    }
    ErrJobEnd();
}

// Copies the widgets into a plain struct for the calculation steps. Numbers stay as the text in
// the boxes, unchecked, and combo positions count from 0 with -1 for no selection.
KisoForm frmKiso::FormGet() const {
    KisoForm f;
    // The kind counts from 1 and 0 means none chosen, so combo position 1 gives kind 2.
    f.KisoKind = static_cast<int16_t>(cmbKiso->currentIndex() >= 0 ? cmbKiso->currentIndex() + 1 : 0);
    f.cmbKiso = cmbKiso->currentIndex();
    f.cmbKisoF = cmbKisoF->currentIndex();
    f.cmbCon = cmbCon->currentIndex();
    f.cmbBar = cmbBar->currentIndex();
    f.cmbBase = cmbBase->currentIndex();
    f.cmbFG = cmbFG->currentIndex();
    f.txtGspan = Text(txtGspan);
    f.txtGMH = Text(txtGMH);
    f.txtKaburiU = Text(txtKaburiU);
    f.txtKaburiD = Text(txtKaburiD);
    f.txtKisoB = Text(txtKisoB);
    f.txtKisoBD = Text(txtKisoBD);
    f.txtKisoTB = Text(txtKisoTB);
    f.txtKisoNH = Text(txtKisoNH);
    f.txtKisoTH = Text(txtKisoTH);
    f.txtBetaMH = Text(txtBetaMH);
    f.txtBetaD = Text(txtBetaD);
    f.txtBetaTB = Text(txtBetaTB);
    f.txtBetaTH = Text(txtBetaTH);
    f.txtBetaFH = Text(txtBetaFH);
    f.txtBeta3W = Text(txtBeta3W);
    f.txtTotalW = Text(txtTotalW);
    f.txtSnowS = Text(txtSnowS);
    f.txtSnowL = Text(txtSnowL);
    f.txtFeL = Text(txtFeL);
    f.txtFSs = Text(txtFSs);
    f.txtFLs = Text(txtFLs);
    f.txtFa = Text(txtFa);
    f.chkFGw = chkFGw->isChecked();
    f.chkFGb = chkFGb->isChecked();
    f.txtFGb = Text(txtFGb);
    f.chk1FLoad = chk1FLoad->isChecked();
    f.txt1FLoad = Text(txt1FLoad);
    f.txtFm = Text(txtFm);
    f.txtFL = Text(txtFL);
    f.txtFt = Text(txtFt);
    f.txtFW = Text(txtFW);
    f.txtBetaA = Text(txtBetaA);
    f.txtBeta = Text(txtBeta);
    for (size_t i = 0; i < 4; ++i) f.chkCalcChange[i] = chkCalcChange[i]->isChecked();
    f.chkKisoTM = chkKisoTM->isChecked();
    f.txtMo = Text(txtMo);
    f.txtMt = Text(txtMt);
    f.txtML = Text(txtML);
    f.txtMmL = Text(txtMmL);
    f.txtScomment = Text(txtScomment);
    f.txtFeS = Text(txtFeS);
    f.chkVtFGCalcType = chkVtFGCalcType->isChecked();
    f.chkSnow = chkSnow->isChecked();
    f.checkSL = checkSL->isChecked();
    f.fraKiso = fraKiso[1]->isVisibleTo(this) ? 1 : 0;
    f.beta3WShown = txtBeta3W->isVisibleTo(this);
    f.cmdAutoCalc0 = cmdAutoCalc[0]->isEnabled();
    f.cmdAutoCalc2 = cmdAutoCalc[2]->isEnabled();
    f.txtFmEnabled = txtFm->isEnabled();
    f.txtBetaAEnabled = txtBetaA->isEnabled();
    f.txtFeSEnabled = txtFeS->isEnabled();
    return f;
}

// Writes a copy back to the widgets without starting the combo and check box handlers, since Put
// blocks their signals. KisoKind is not written: the next FormGet derives it again from cmbKiso. A
// field added to KisoForm needs a line both here and in FormGet, or a step's change to it would be
// lost.
void frmKiso::FormPut(const KisoForm& f) {
    Put(cmbKiso, f.cmbKiso);
    Put(cmbKisoF, f.cmbKisoF);
    Put(cmbCon, f.cmbCon);
    Put(cmbBar, f.cmbBar);
    Put(cmbBase, f.cmbBase);
    Put(cmbFG, f.cmbFG);
    Put(txtGspan, f.txtGspan);
    Put(txtGMH, f.txtGMH);
    Put(txtKaburiU, f.txtKaburiU);
    Put(txtKaburiD, f.txtKaburiD);
    Put(txtKisoB, f.txtKisoB);
    Put(txtKisoBD, f.txtKisoBD);
    Put(txtKisoTB, f.txtKisoTB);
    Put(txtKisoNH, f.txtKisoNH);
    Put(txtKisoTH, f.txtKisoTH);
    Put(txtBetaMH, f.txtBetaMH);
    Put(txtBetaD, f.txtBetaD);
    Put(txtBetaTB, f.txtBetaTB);
    Put(txtBetaTH, f.txtBetaTH);
    Put(txtBetaFH, f.txtBetaFH);
    Put(txtBeta3W, f.txtBeta3W);
    Put(txtTotalW, f.txtTotalW);
    Put(txtSnowS, f.txtSnowS);
    Put(txtSnowL, f.txtSnowL);
    Put(txtFeL, f.txtFeL);
    Put(txtFSs, f.txtFSs);
    Put(txtFLs, f.txtFLs);
    Put(txtFa, f.txtFa);
    Put(chkFGw, f.chkFGw);
    Put(chkFGb, f.chkFGb);
    Put(txtFGb, f.txtFGb);
    Put(chk1FLoad, f.chk1FLoad);
    Put(txt1FLoad, f.txt1FLoad);
    Put(txtFm, f.txtFm);
    Put(txtFL, f.txtFL);
    Put(txtFt, f.txtFt);
    Put(txtFW, f.txtFW);
    Put(txtBetaA, f.txtBetaA);
    Put(txtBeta, f.txtBeta);
    for (size_t i = 0; i < 4; ++i) Put(chkCalcChange[i], f.chkCalcChange[i]);
    Put(chkKisoTM, f.chkKisoTM);
    Put(txtMo, f.txtMo);
    Put(txtMt, f.txtMt);
    Put(txtML, f.txtML);
    Put(txtMmL, f.txtMmL);
    Put(txtScomment, f.txtScomment);
    Put(txtFeS, f.txtFeS);
    Put(chkVtFGCalcType, f.chkVtFGCalcType);
    Put(chkSnow, f.chkSnow);
    Put(checkSL, f.checkSL);
    fraKiso[0]->setVisible(f.fraKiso == 0);
    fraKiso[1]->setVisible(f.fraKiso == 1);
    // The label follows its box, so a hidden box leaves no caption behind.
    txtBeta3W->setVisible(f.beta3WShown);
    lblBeta3W->setVisible(f.beta3WShown);
    cmdAutoCalc[0]->setEnabled(f.cmdAutoCalc0);
    cmdAutoCalc[2]->setEnabled(f.cmdAutoCalc2);
    txtFm->setEnabled(f.txtFmEnabled);
    txtBetaA->setEnabled(f.txtBetaAEnabled);
    txtFeS->setEnabled(f.txtFeSEnabled);
    lblFeS->setEnabled(f.txtFeSEnabled);
}

// Hands a step a copy of the form and writes the result back once the step returns. The earlier
// value of active_ is kept and put back, so it is null again after an outermost Run. A step should
// change the copy only, because FormPut replaces what the widgets show with it.
void frmKiso::Run(const std::function<void(KisoForm&)>& step) {
    KisoForm form = FormGet();
    KisoForm* outer = active_;
    active_ = &form;
    step(form);
    active_ = outer;
    FormPut(form);
}

// The signal arrives after the change, so the copy made by Run already holds the new position. An
// index of -1, sent when the selection is cleared, is ignored.
void frmKiso::cmbKiso_Click(int index) {
    VQGene* gene = Gene();
    VQKiso* kiso = Kiso();
    if (index < 0 || !gene || !kiso) return;
    Run([&](KisoForm& f) { KisoKindChange(*gene, *kiso, f, index); });
}

// Stores the choice in both project objects, counting from 1, so the first entry is saved as 1.
// Nothing on the form depends on it here, so no Run is made.
void frmKiso::cmbKisoF_Click(int index) {
    VQGene* gene = Gene();
    VQKiso* kiso = Kiso();
    if (index < 0 || !gene || !kiso) return;
    gene->KisoFIndex(static_cast<int16_t>(index + 1));
    kiso->KisoFJiban(static_cast<int16_t>(index + 1));
}

void frmKiso::chkSnow_Click() {
    VQGene* gene = Gene();
    VQKiso* kiso = Kiso();
    if (!gene || !kiso) return;
    Run([&](KisoForm& f) { KisoSnowClick(*gene, *kiso, f); });
}

// Asks only when the check is being taken away; setting it needs no answer. The user's click has
// already cleared the box, so the answer "no" has to put the check back.
void frmKiso::chkKisoTM_Click() {
    if (chkKisoTM->isChecked()) return;
    const int answer = MsgBox("塔状比検討に必要です。検討を省略しますか?",
                              kYesNo | kInformation | kDefaultButton2, "塔状比検討");
    if (answer == kResNo) Put(chkKisoTM, true);
}

// Reads list_ again and resets posMode_ as FormLoad does, then runs the automatic calculation for
// the formula with this index, 0 to 3, collecting its messages as one job.
void frmKiso::cmdAutoCalc_Click(int index) {
    VQGene* gene = Gene();
    VQKiso* kiso = Kiso();
    if (!gene || !kiso) return;
    list_ = KisoDataListLoad(*kiso);
    posMode_ = {-1, -1};
    ErrJobStart();
    Run([&](KisoForm& f) { KisoAutoCalc(*gene, *kiso, f, index); });
    ErrJobEnd();
}

// Called after the tab has changed. Leaving tab 0 with kind 2 or 3, which are combo positions 1
// and 2, requires BetaSizeCheck to pass; if it does not, tab 0 comes back with signals blocked, so
// this method is not entered again.
void frmKiso::SSTab1_Click(int previous) {
    const int kind = cmbKiso->currentIndex() + 1;
    if (previous == 0 && (kind == 2 || kind == 3) && !BetaSizeCheck(FormGet())) {
        QSignalBlocker block(SSTab1);
        SSTab1->setCurrentIndex(0);
        tab_ = 0;
        return;
    }
    // Tabs 3 to 7 hold the added data, so tab 5 shows list 2; the first three tabs need no
    // refresh.
    if (const int now = SSTab1->currentIndex(); now >= 3) AddDataListShow(now - 3);
}

// Besides locking the controls, this turns cmdPrint into the sign that a run is going on:
// mouseMoveEvent and eventFilter look at its enabled state before clearing lblMsg.
void frmKiso::Controls(bool enabled) {
    for (QWidget* w : {static_cast<QWidget*>(cmdPrint), static_cast<QWidget*>(cmdExit),
                       static_cast<QWidget*>(SSTab1), static_cast<QWidget*>(chkVtFGCalcType),
                       static_cast<QWidget*>(chkSnow)})
        w->setEnabled(enabled);
}

// Stores the form in the foundation object and then checks the stored data, so KisoDataCheck runs
// only if SetKisoCls accepted the boxes. Returns true when both succeed. Problems found are shown
// after Run has ended, when the widgets already hold the final copy.
bool frmKiso::PrintCheck() {
    VQGene* gene = Gene();
    VQKiso* kiso = Kiso();
    if (!gene || !kiso) return false;
    bool written = false;
    std::string found;
    Run([&](KisoForm& f) {
        written = SetKisoCls(*gene, *kiso, f);
        if (written) found = KisoDataCheck(*kiso, f);
    });
    if (!written) return false;
    if (!found.empty()) {
        Answers().AnswerSet("基礎の計算", found, this, 0);
        return false;
    }
    return true;
}

// Checks and stores the input first and leaves the form unlocked if that fails. Otherwise it locks
// the controls, opens the message job and the progress display, prints, and closes them in reverse
// order before unlocking.
void frmKiso::cmdPrint_Click() {
    {
        BusyCursor busy;
        if (!PrintCheck()) return;
    }
    Controls(false);
    lblMsg->setText("基礎の計算中...");
    ErrJobStart();
    if (VQError* c = ErrCollector()) c->SetCaption("基礎の計算");
    // Progress texts go to lblMsg, which Controls leaves enabled.
    JobMsgStart(MakeProgressTarget(lblMsg));
    {
        BusyCursor busy;
        PrintPlanFigure(-1, reinterpret_cast<intptr_t>(this), "基礎の計算", -3, 1);
    }
    JobMsgEnd();
    ErrJobEnd();
    Controls(true);
    // The foundation object is fetched anew after the run, and its three ground reaction values
    // replace the texts shown on tab 1.
    if (VQKiso* kiso = Kiso()) {
        Put(txtFeL, ShortestText(kiso->KisoFValue()));
        Put(txtFSs, ShortestText(kiso->KisoFSnowS()));
        Put(txtFLs, ShortestText(kiso->KisoFSnowL()));
    }
    lblMsg->clear();
}

// Stores the boxes and then the added data before closing; the added data is written only when
// SetKisoCls has accepted the boxes. Without a project there is nothing to store and the form just
// closes.
void frmKiso::cmdExit_Click() {
    VQGene* gene = Gene();
    VQKiso* kiso = Kiso();
    if (gene && kiso) {
        bool written = false;
        Run([&](KisoForm& f) { written = SetKisoCls(*gene, *kiso, f); });
        // A refused box stays in front of the user rather than being lost.
        if (!written) return;
        AddDataStore(*kiso, list_);
    }
    close();
}

// Esc ends up here. The base version would hide the dialog without a close event, so the callback
// would not be called and WA_DeleteOnClose would not take effect.
void frmKiso::reject() { close(); }

// Does not call QDialog::closeEvent, which calls reject and would lead back to close. This handler
// stores no values; that is done in cmdExit_Click before it closes.
void frmKiso::closeEvent(QCloseEvent* event) {
    event->accept();
    setResult(QDialog::Rejected);
    hide();
    // Cleared before the callback runs, so a callback that opens another form does not have that
    // form's gOpen wiped.
    if (gOpen == this) gOpen = nullptr;
    if (closed_) {
        // Moved into a local and emptied first, so a second close event, even one caused by the
        // callback itself, does not call it again.
        auto closed = std::move(closed_);
        closed_ = nullptr;
        closed();
    }
}

// Reached for moves over the form's own surface; childAt returns null only where no control lies
// under the pointer, and there the help text is out of date.
void frmKiso::mouseMoveEvent(QMouseEvent* event) {
    // The progress text of a print run stays.
    if (cmdPrint->isEnabled() && !childAt(event->position().toPoint())) lblMsg->clear();
    QDialog::mouseMoveEvent(event);
}

// Gives the help text for a control, or null if it has none. Build uses the null to leave a widget
// unwatched, and OverHelp uses it to tell whether the pointer is over a control with help. The
// results are string literals, so callers may keep the pointer.
const char* frmKiso::HelpText(const QObject* w) const {
    if (w == chkFGw) return "基礎自重を精算する場合 ﾁｪｯｸﾏｰｸをつけてください。";
    if (w == chkFGb)
        return "防湿ｺﾝｸﾘｰﾄなどの重量を考慮するとき ﾁｪｯｸﾏｰｸを付け その単位面積あたり重量を入力してください。";
    if (w == chkKisoTM)
        return "転倒ﾓｰﾒﾝﾄを考慮して短期を計算、塔状比検討する場合 ﾁｪｯｸﾏｰｸをつけてください。";
    if (w == cmdExit) return "終了します。";
    if (w == cmdPrint) return "計算結果をﾌﾟﾚﾋﾞｭｰします。";
    if (w == cmdAutoCalc[0])
        return "「計算式を変更しない」にかかわらず、基礎延べ長さの計算式を自動算定し、設計地反力を計算します。";
    if (w == cmdAutoCalc[1]) return "「計算式を変更しない」にかかわらず、基礎自重計算式を自動算定します。";
    if (w == cmdAutoCalc[2])
        return "「計算式を変更しない」にかかわらず、ﾍﾞﾀ基礎面積計算式を自動算定し、設計地反力を計算します。";
    if (w == cmdAutoCalc[3]) return "底版下を基点とした設計外力による転倒ﾓｰﾒﾝﾄを自動算定します。";
    if (w == txtMt) return "転倒ﾓｰﾒﾝﾄの計算式を入力してください。";
    if (w == txtMo)
        return "転倒ﾓｰﾒﾝﾄの最大値が設定されています。必要なら下の算定式とも修正してください。";
    if (w == txtML) return "転倒ﾓｰﾒﾝﾄ検討のｽﾊﾟﾝを入力ください。";
    if (w == txtMmL) return "転倒ﾓｰﾒﾝﾄの負担長さを入力ください。";
    if (w == txt1FLoad)
        return "ﾁｪｯｸが付いていて未設定(空または 0)の場合、1F地震床No1の基礎用を考慮します";
    if (w == txtFa) return "安全率を入力してください。";
    if (w == txtFGb) return "防湿ｺﾝｸﾘｰﾄなどの重量を考慮する場合その単位面積あたり重量を入力してください。";
    if (w == txtTotalW) return "建物重量 (kN)";
    if (w == txtFL) return "基礎延べ長さの計算式を入力してください。";
    if (w == txtFm) return "基礎延べ長さを入力してください。";
    if (w == txtFW) return "基礎自重計算式を入力してください。";
    if (w == txtFt) return "基礎の単位長さあたりの重量 (kN/m)を入力してください。";
    if (w == txtGspan) return "計算結果による最大地中梁ｽﾊﾟﾝ。";
    if (w == txtGMH) return "地中梁の曲げ有効成をﾐﾘﾒｰﾄﾙ単位で入力してください。";
    if (w == txtKaburiU || w == txtKaburiD)
        return "地中梁ﾍﾞｰｽ共通　芯ｶﾌﾞﾘをﾐﾘﾒｰﾄﾙ単位で入力してください。";
    if (w == txtKisoB) return "ﾍﾞｰｽ幅をﾐﾘﾒｰﾄﾙ単位で入力してください。300以上";
    if (w == txtKisoBD) return "ﾍﾞｰｽ厚さをﾐﾘﾒｰﾄﾙ単位で入力してください。";
    if (w == txtKisoTB) return "立ち上がり巾をﾐﾘﾒｰﾄﾙ単位で入力してください。";
    if (w == txtKisoNH) return "土かぶりをﾐﾘﾒｰﾄﾙ単位で入力してください。";
    if (w == txtKisoTH) return "GLからの立ち上がり高さをﾐﾘﾒｰﾄﾙ単位で入力してください。";
    for (int k = 0; k < 5; ++k) {
        if (w == cmdAdd[k][0]) return "入力値の変更をﾘｽﾄに表示します。";
        if (w == cmdAdd[k][1]) return "入力値のﾃﾞｰﾀをﾘｽﾄに追加します。";
        if (w == cmdAdd[k][2]) return "ﾘｽﾄの選択ﾃﾞｰﾀを削除します。";
        if (w == cmdPreView[k]) return "個別検討結果をﾌﾟﾚﾋﾞｭｰします。";
        if (w == txtAddName[k]) return "個別検討のﾀｲﾄﾙを入力してください。";
        if (w == txtAddComment[k]) return "個別検討のｺﾒﾝﾄを入力してください。";
    }
    if (w == cmdEdit[0]) return "絶対座標値に変換します。";
    if (w == cmdEdit[1]) return "絶対座標値に変換し、区間長さを設定します。";
    if (w == cmdWn) return "長期(ΣWL)、短期の最大(ΣWS)の区間の柱軸力の合計を表示します。";
    static const char* const kG[] = {"地中梁の地反力 (kN/2) を入力してください。",
                                     "地中梁のｽﾊﾟﾝ (m) を入力してください。",
                                     "地中梁巾 (mm) を入力してください。",
                                     "地中梁背 (mm) を入力してください。",
                                     "偏心量 (m) を入力してください。",
                                     "偏心するときその直交支持間隔 (m) を入力してください。",
                                     "支持条件 (1-3) を入力してください。"};
    static const char* const kF[] = {"地反力 (kN/m2) を入力してください。",
                                     "ﾍﾞｰｽ厚さ (mm) を入力してください。",
                                     "ﾍﾞｰｽうで長さ (m) を入力してください。"};
    static const char* const kB[] = {"Xの寸法を入力してください。", "Yの寸法を入力してください。",
                                     "ﾍﾞｰｽ厚さ (mm) を入力してください。",
                                     "地反力 (kN/m2) を入力してください。",
                                     "地反力 (kN/m2) を入力してください。",
                                     "支持条件 (1-6) を入力してください。"};
    // Serves two sets of boxes: all six texts for txtVtadd, and the first four, the start and end
    // coordinates, for txtKFBadd, whose fifth box has its own text below.
    static const char* const kV[] = {"始点Xの座標を入力してください。", "始点Yの座標を入力してください。",
                                     "終点Xの座標を入力してください。", "終点Yの座標を入力してください。",
                                     "梁巾 (mm) を入力してください。", "梁背 (mm) を入力してください。"};
    for (size_t i = 0; i < 7; ++i)
        if (w == txtKGadd[i]) return kG[i];
    for (size_t i = 0; i < 3; ++i)
        if (w == txtKFadd[i]) return kF[i];
    // The loop limits must match the lengths of the tables; kB and kV both have six entries, so
    // one loop covers them.
    for (size_t i = 0; i < 6; ++i) {
        if (w == txtKBadd[i]) return kB[i];
        if (w == txtVtadd[i]) return kV[i];
    }
    for (size_t i = 0; i < 4; ++i)
        if (w == txtKFBadd[i]) return kV[i];
    if (w == txtKFBadd[4])
        return "ﾌｰﾁﾝｸﾞ巾 (mm) を入力してください。負値のとき偏心基礎として算定します。";
    return nullptr;
}

bool frmKiso::OverHelp(QEvent* event) const {
    // A move that a control under the tab passed on keeps that control's text.
    if (event->type() != QEvent::MouseMove) return false;
    // The position is relative to SSTab1, which holds because eventFilter calls this only when
    // SSTab1 is the watched object.
    QWidget* under = SSTab1->childAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    // childAt returns the innermost widget, which may be a part such as a viewport without help of
    // its own, so the search climbs through the parents up to the tab widget.
    for (QWidget* w = under; w && w != SSTab1; w = w->parentWidget())
        if (HelpText(w)) return true;
    return false;
}

// Keeps the help line in step with the pointer and stores the short-term comment when its box
// loses the focus. Events are handed on to the base class in each case, so the controls behave as
// usual.
bool frmKiso::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();

    if (watched == txtScomment && type == QEvent::FocusOut) {
        // Saved on leaving the box, not at each key, with CR LF line ends added by Text.
        if (VQKiso* k = Kiso()) k->SComment(Text(txtScomment));
    } else if (type == QEvent::Enter || type == QEvent::MouseMove) {
        const QObject* control = watched;
        // Moves over a multi-line box arrive from its viewport, while HelpText knows the box
        // itself, so the viewport is exchanged for its parent.
        if (auto* plain = qobject_cast<QPlainTextEdit*>(watched->parent());
            plain && plain->viewport() == watched)
            control = plain;
        bool isList = false;
        for (int k = 0; k < 5; ++k)
            isList = isList || watched == LstView[k]->viewport() || watched == LstView[k]->parentWidget();
        // A help text takes precedence. Without one, the frames of the added tabs, the lists and
        // the bare tab area clear the line; the lists and the tab area do so only while no run is
        // going on.
        if (const char* text = HelpText(control))
            lblMsg->setText(text);
        else if (std::find(fraKadd.begin(), fraKadd.end(), watched) != fraKadd.end())
            lblMsg->clear();
        else if (isList && cmdPrint->isEnabled())
            lblMsg->clear();
        else if (watched == SSTab1 && cmdPrint->isEnabled() && !OverHelp(event))
            lblMsg->clear();
    }
    return QDialog::eventFilter(watched, event);
}

// Creates a form on each call and returns it without waiting for it to close. The form deletes
// itself when closed, so the caller must not delete it or use the pointer after that; Current
// gives the open form or null.
frmKiso* frmKiso::Show(QWidget* owner, std::function<void()> closed) {
    auto* form = new frmKiso(owner, std::move(closed));
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->setModal(false);
    form->show();
    if (!form->loadMessages_.empty()) {
        // The load messages are shown after show(), so their window opens over a visible form. The
        // member is cleared explicitly because a moved-from string has no guaranteed content.
        const std::string text = std::move(form->loadMessages_);
        form->loadMessages_.clear();
        Answers().AnswerSet("基礎データ", text, form, 1);
    }
    return form;
}

}  // namespace zel
