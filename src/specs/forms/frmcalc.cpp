/*
 * Shows the options of the hold-down hardware calculation, checks them as they are typed and
 * starts the print. KanamonoDataShow fills the controls from the project, Read gathers them back
 * into a ShdOptions, and KanamonoDataStore writes that to the project when the end button is used.
 * The print button follows the project's hardware method: 0 prints the hardware table here, 1
 * hands over to the owner's combined calculation. One label serves both for progress and for the
 * help lines of the mouse, and busy_ keeps the help out while the table is calculated.
 */
#include "specs/forms/frmcalc.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <utility>

#include "common/datatag.h"
#include "common/vqerror.h"
#include "document/vqdezedado.h"
#include "platform/qt/boxchecks.h"
#include "platform/qt/formops.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_progress.h"
#include "project/design_rules.h"
#include "project/vqgene.h"
#include "specs/shd_dialog.h"
#include "specs/vqshd.h"

namespace zel {

namespace {
// Takes the position and size in twips and scales them to the pixels of `parent`. That argument
// serves the scaling only, so the widget must already have been constructed with its parent.
// Returning w with its own type lets creation, placing and assignment stand in one expression.
template <class W>
W* Place(QWidget* parent, W* w, double x, double y, double width, double height) {
    w->setGeometry(TwipsToPixels(parent, x), TwipsToPixels(parent, y), TwipsToPixels(parent, width),
                   TwipsToPixels(parent, height));
    return w;
}
}  // namespace

// The texts and ticks given to the controls here are only starting values: KanamonoDataShow at the
// end replaces them from the project, and they remain when there is no document.
FrmCalc::FrmCalc(QWidget* owner, CombinedCalc combined, std::function<void()> closed)
    : QDialog(owner), combined_(std::move(combined)), closed_(std::move(closed)) {
    setObjectName("FrmCalc");
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint &
                   ~Qt::WindowContextHelpButtonHint);
    QFont f(QStringLiteral("ＭＳ ゴシック"));
    f.setPointSize(9);
    setFont(f);
    // Without tracking, moves over the form would arrive only with a button held, and the help
    // line would not be cleared.
    setMouseTracking(true);

    chkKanamono = Place(this, new QCheckBox("金物自動選定", this), 300, 120, 1700, 300);
    chkKanamono->setChecked(true);
    Label1 = Place(this, new QLabel("余裕引き抜き力(単位N)", this), 2100, 120, 1950, 300);
    txtPlus = Place(this, new QLineEdit("500", this), 4080, 60, 700, 330);
    chkMJ = Place(this, new QCheckBox("MJ", this), 4860, 60, 700, 300);
    chkKanamonoC =
        Place(this, new QCheckBox("直交隣接柱軸力を考慮する", this), 300, 480, 3000, 300);
    fraBook = Place(this, new QGroupBox("（標準計算法 の場合のみ）", this), 180, 780, 5550, 780);
    Place(fraBook, new QLabel("出隅 β", fraBook), 180, 360, 780, 300);
    txtKanamonoB2 = Place(fraBook, new QLineEdit("0.8", fraBook), 960, 300, 600, 330);
    Place(fraBook, new QLabel("出隅以外 β", fraBook), 1680, 360, 1200, 300);
    txtKanamonoB1 = Place(fraBook, new QLineEdit("0.5", fraBook), 2880, 300, 600, 330);
    Place(fraBook, new QLabel("独立耐力壁β", fraBook), 3660, 360, 1140, 300);
    txtKanamonoB3 = Place(fraBook, new QLineEdit("1.0", fraBook), 4800, 300, 600, 330);
    cmdCalc = Place(this, new QPushButton("金物印刷 (&P)", this), 4320, 1680, 1410, 420);
    Command3 = Place(this, new QPushButton("終  了 (&X)", this), 4320, 2160, 1410, 420);
    lblMsg = Place(this, new QLabel(this), 180, 1740, 3975, 735);
    lblMsg->setWordWrap(true);
    lblMsg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblMsg->setStyleSheet("color: blue;");

    // The controls that have a help line in eventFilter; a control added there must be added here
    // too.
    for (QWidget* w : {static_cast<QWidget*>(chkKanamono), static_cast<QWidget*>(chkKanamonoC),
                       static_cast<QWidget*>(txtKanamonoB1), static_cast<QWidget*>(txtKanamonoB2),
                       static_cast<QWidget*>(txtKanamonoB3), static_cast<QWidget*>(Command3)})
        w->installEventFilter(this);
    // A box left holding no number would be selected with 0.
    LeaveCheckInstall(txtPlus, [this] { return InputNumCheck(FromQ(txtPlus->text())) == 0; });
    // The β the general items refuse is refused here too: the hardware
    // table is not printed with it.
    const std::pair<QLineEdit*, DesignItem> betas[] = {{txtKanamonoB1, DesignItem::kBeta1},
                                                       {txtKanamonoB2, DesignItem::kBeta2},
                                                       {txtKanamonoB3, DesignItem::kBeta3}};
    for (const auto& beta : betas) {
        QLineEdit* box = beta.first;
        const DesignItem item = beta.second;
        // `box` and `item` are captured by value because the check runs long after this loop and
        // its local table are gone.
        LeaveCheckInstall(
            box, [box, item] { return DesignRuleOf(item).InputCheck(FromQ(box->text())) == 0; });
    }

    connect(cmdCalc, &QPushButton::clicked, this, &FrmCalc::cmdCalc_Click);
    connect(Command3, &QPushButton::clicked, this, &FrmCalc::Command3_Click);

    resize(TwipsToPixels(this, 5970), TwipsToPixels(this, 2640));
    setFixedSize(size());
    chkMJ->hide();
    chkMJ->setChecked(false);
    // Comes last, since it writes into the boxes created above.
    KanamonoDataShow();
}

// A non-null result implies that a document is open; KanamonoDataStore relies on this when it uses
// `doc` without a test of its own.
VQShd* FrmCalc::Shd() const { return Document() ? Document()->SHDKanamono() : nullptr; }

// Overwrites whatever stands in the controls with the project's values, and does nothing without a
// document or its hardware data.
void FrmCalc::KanamonoDataShow() {
    VQdezeDado* doc = Document();
    VQShd* shd = Shd();
    if (!doc || !shd) return;
    const ShdOptions o = ShdOptionsShow(*shd, doc->Gene());
    chkKanamono->setChecked(o.kanamono);
    chkKanamonoC->setChecked(o.vl);
    txtKanamonoB1->setText(ToQ(o.beta1));
    txtKanamonoB2->setText(ToQ(o.beta2));
    txtKanamonoB3->setText(ToQ(o.beta3));
    txtPlus->setText(ToQ(o.plus));
    const int16_t method = doc->CalcCondition_Kanamono();
    // The β belong to method 0, so under another method they are shown but cannot be edited.
    for (QLineEdit* box : {txtKanamonoB1, txtKanamonoB2, txtKanamonoB3})
        box->setEnabled(method == 0);
    setWindowTitle(ToQ(ShdCaption(method)));
}

namespace {
// Passes the numbers on as the text typed, with no conversion here.
ShdOptions Read(const FrmCalc& f) {
    ShdOptions o;
    o.kanamono = f.chkKanamono->isChecked();
    o.vl = f.chkKanamonoC->isChecked();
    o.beta1 = FromQ(f.txtKanamonoB1->text());
    o.beta2 = FromQ(f.txtKanamonoB2->text());
    o.beta3 = FromQ(f.txtKanamonoB3->text());
    o.plus = FromQ(f.txtPlus->text());
    return o;
}
}  // namespace

void FrmCalc::KanamonoDataStore() {
    VQdezeDado* doc = Document();
    if (VQShd* shd = Shd()) ShdOptionsStore(*shd, doc->Gene(), Read(*this));
}

// A method other than 0 or 1 prints nothing, but the label and the options are still refreshed.
// The inner block ends the life of `busy` before that refresh.
void FrmCalc::cmdCalc_Click() {
    VQdezeDado* doc = Document();
    VQShd* shd = Shd();
    if (!doc || !shd) return;
    const auto window = reinterpret_cast<intptr_t>(this);
    ErrJobStart();
    {
        BusyCursor busy;
        const int16_t method = doc->CalcCondition_Kanamono();
        if (method == 1) {
            // Calling an empty std::function would throw, so an owner that gave no combined
            // calculation simply gets no print.
            if (combined_) combined_(MakeProgressTarget(lblMsg), window);
        } else if (method == 0) {
            // From here the label belongs to the progress text; without the flag a mouse move over
            // the dialog would clear or replace it.
            busy_ = true;
            lblMsg->setText("計算中．．．");
            ShdPrintJob(*shd, doc->Gene(), Read(*this), window, MakeProgressTarget(lblMsg));
        }
    }
    busy_ = false;
    lblMsg->clear();
    KanamonoDataShow();
    ErrJobEnd();
}

// The only way out that stores the options: Escape and the close box go straight to closeEvent and
// drop the edits.
void FrmCalc::Command3_Click() {
    KanamonoDataStore();
    close();
}

void FrmCalc::reject() {
    // Escape ends the dialog as its close box does, so that the unload runs.
    close();
}

void FrmCalc::closeEvent(QCloseEvent* event) {
    // Not QDialog's own, which would reject, that is close, once more.
    event->accept();
    setResult(QDialog::Rejected);
    if (closed_) {
        // Moved out and emptied before the call, so that the callback runs once even if it leads
        // to another close of this dialog.
        auto closed = std::move(closed_);
        closed_ = nullptr;
        closed();
    }
}

void FrmCalc::mouseMoveEvent(QMouseEvent* event) {
    // Over the form itself no help line.
    // (a move over a control without tracking comes here too).
    if (!busy_ && !childAt(event->position().toPoint())) lblMsg->clear();
    QDialog::mouseMoveEvent(event);
}

// Only watches: the event goes on to the base class, so the controls keep their normal behaviour.
// For the two check boxes the text follows the present state and tells what changing it would do.
// A control without a text leaves the label as it is.
bool FrmCalc::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (!busy_ && (type == QEvent::Enter || type == QEvent::MouseMove)) {
        const char* text = nullptr;
        if (watched == chkKanamono)
            text = chkKanamono->isChecked() ? "金物を自動選定しないとき ﾁｪｯｸﾏｰｸをはずしてください。"
                                            : "金物を自動選定するとき ﾁｪｯｸﾏｰｸを付けてください。";
        else if (watched == chkKanamonoC)
            text = chkKanamonoC->isChecked()
                       ? "直交隣接柱軸力を考慮しないとき ﾁｪｯｸﾏｰｸをはずしてください。"
                       : "直交隣接柱軸力を考慮するとき ﾁｪｯｸﾏｰｸを付けてください。";
        else if (watched == txtKanamonoB1)
            text = "内部耐力壁の低減係数 βを入力してください。";
        else if (watched == txtKanamonoB2)
            text = "端部耐力壁の低減係数 βを入力してください。";
        else if (watched == txtKanamonoB3)
            text = "独立耐力壁の低減係数 βを入力してください。";
        else if (watched == Command3)
            text = "終了します。";
        if (text) lblMsg->setText(text);
    }
    return QDialog::eventFilter(watched, event);
}

// The dialog deletes itself once closed, so the returned pointer must not be used after `closed`
// has run. This needs the heap object made here, not one on the stack.
FrmCalc* FrmCalc::Show(QWidget* owner, CombinedCalc combined, std::function<void()> closed) {
    auto* form = new FrmCalc(owner, std::move(combined), std::move(closed));
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->setModal(false);
    form->show();
    return form;
}

}  // namespace zel
