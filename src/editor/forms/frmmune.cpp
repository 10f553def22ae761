/*
 * Collects the values for making a ridge line and hands them to a MuneForm, which keeps the state
 * and decides. FormToBoxes() fills the widgets once at the end of construction, and BoxesToForm()
 * brings the typed values back just before the form creates the line. The roof choice does not
 * wait for that: each change goes to the form at once and returns a new number for txtNo. The
 * dialog ends when the form reports success or when the user closes it, and the closing way runs
 * the form's own close handler.
 */
#include "editor/forms/frmmune.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/boxchecks.h"
#include "platform/qt/formops.h"
#include "platform/qt/modal_exec.h"
#include "platform/qt/qt_platform.h"

namespace zel {

namespace {

// The width is in pixels and fixed, so a layout with room to spare does not stretch the box.
QLineEdit* Box(QWidget* parent, int width) {
    auto* b = new QLineEdit(parent);
    b->setFixedWidth(width);
    b->setAlignment(Qt::AlignRight);
    return b;
}

QLabel* Note(const char* text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    return l;
}

}  // namespace

frmMune::frmMune(MuneForm& form, QWidget* parent) : QDialog(parent), form_(form) {
    setObjectName("frmMune");
    setWindowTitle("棟ﾗｲﾝ作成");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* top = new QVBoxLayout(this);

    auto* head = new QHBoxLayout;
    txtKai = Box(this, 40);
    txtKai->setReadOnly(true);
    // Read-only alone would still let Tab or a click put the cursor here; without focus the box is
    // skipped.
    txtKai->setFocusPolicy(Qt::NoFocus);
    txtKai->setToolTip("変更不可");
    cmbERoof = new QComboBox(this);
    cmbERoof->setMinimumWidth(90);
    txtNo = Box(this, 40);
    lblMax = new QLabel(this);
    head->addWidget(new QLabel("階", this));
    head->addWidget(txtKai);
    head->addSpacing(8);
    head->addWidget(new QLabel("地震屋根", this));
    head->addWidget(cmbERoof);
    head->addWidget(new QLabel("No", this));
    head->addWidget(txtNo);
    head->addSpacing(8);
    head->addWidget(lblMax);
    head->addStretch();
    top->addLayout(head);

    // The pitch of each side beside its side of the roof sketch.
    top->addWidget(new QLabel("屋根勾配を寸の正で入力", this));
    auto* sketch = new QGridLayout;
    // By reference, so that the new boxes land in the member array and not in a copy of each
    // pointer.
    for (auto& s : txtSlope) s = Box(this, 60);
    auto* roof = new QFrame(this);
    roof->setFrameShape(QFrame::Box);
    roof->setLineWidth(2);
    roof->setMinimumSize(160, 90);
    auto* roofLabel = new QLabel("屋根", roof);
    auto* roofLayout = new QVBoxLayout(roof);
    roofLayout->addWidget(roofLabel, 0, Qt::AlignCenter);
    // The indexes run round the sketch from the left side: 0 left, 1 bottom, 2 right, 3 top. The
    // grid cell must match the index, as the form receives the pitches by index.
    sketch->addWidget(txtSlope[3], 0, 1, Qt::AlignCenter);
    sketch->addWidget(txtSlope[0], 1, 0, Qt::AlignVCenter);
    sketch->addWidget(roof, 1, 1);
    sketch->addWidget(txtSlope[2], 1, 2, Qt::AlignVCenter);
    sketch->addWidget(txtSlope[1], 2, 1, Qt::AlignCenter);
    auto* sketchRow = new QHBoxLayout;
    sketchRow->addStretch();
    sketchRow->addLayout(sketch);
    sketchRow->addStretch();
    top->addLayout(sketchRow);
    top->addWidget(Note("屋根勾配が入力された軒先を「軒先ﾚﾍﾞﾙ」とするゼロ入力は壁面とする", this));

    auto* values = new QGridLayout;
    txtLx = Box(this, 70);
    txtAtumi = Box(this, 70);
    values->addWidget(new QLabel("軒先ﾚﾍﾞﾙ(m)", this), 0, 0);
    values->addWidget(txtLx, 0, 1);
    values->addWidget(Note("階のﾚﾍﾞﾙ（床、梁天端）を基準として±設定。", this), 0, 2);
    values->addWidget(new QLabel("厚み(m)", this), 1, 0);
    values->addWidget(txtAtumi, 1, 1);
    Check1 = new QCheckBox("軒先を含む", this);
    values->addWidget(Check1, 2, 0, 1, 2);
    values->setColumnStretch(2, 1);
    top->addLayout(values);
    top->addWidget(Note("選択地震屋根が矩形のとき「軒先を含む」場合軒先ﾃﾞｰﾀを作成する。", this));
    top->addWidget(Note("地震屋根Noがゼロのとき階全体で矩形ならば全体で作成します。", this));

    auto* exits = new QHBoxLayout;
    exits->addStretch();
    cmdMune = new QPushButton("作成", this);
    cmdClose = new QPushButton("閉じる", this);
    cmdMune->setDefault(true);
    exits->addWidget(cmdMune);
    exits->addWidget(cmdClose);
    top->addLayout(exits);

    // This signal also comes when the program changes the index, which is why FormToBoxes() blocks
    // it while filling.
    connect(cmbERoof, &QComboBox::currentIndexChanged, this, [this] { cmbERoof_Click(); });
    connect(cmdMune, &QPushButton::clicked, this, [this] { cmdMune_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    // A negative pitch keeps the focus in its box.
    for (QLineEdit* s : txtSlope)
        LeaveCheckInstall(s, [s] { return MuneForm::SlopeAccepted(FromQ(s->text())); });
    // txtKai is left out because it never takes the focus.
    for (QLineEdit* b :
         {txtNo, txtSlope[0], txtSlope[1], txtSlope[2], txtSlope[3], txtLx, txtAtumi})
        b->installEventFilter(this);
    CancelButtonsSet(this, {cmdClose});
    QWidget* order[] = {cmbERoof, txtNo,    txtSlope[0], txtSlope[1], txtSlope[2], txtSlope[3],
                        txtLx,    txtAtumi, Check1,      cmdMune,     cmdClose};
    // setTabOrder() links one pair at a time, so the pairs must be given from first to last: 11
    // widgets make 10 calls.
    for (size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);

    FormToBoxes();
}

// The selection is queued instead of made at once: a mouse click that brings the focus goes on to
// place the cursor, which would undo it. Tying the call to the box drops it if the box is
// destroyed first. The event itself is passed on, so the box still handles its focus as usual.
bool frmMune::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        // Every box selects its text on entry.
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            QMetaObject::invokeMethod(
                box, [box] { TextSelectAll(box); }, Qt::QueuedConnection);
    }
    return QDialog::eventFilter(watched, event);
}

void frmMune::Run(QWidget* owner, MuneForm& form) {
    frmMune dialog(form, owner);
    // Centred on the main window as the other dialogs, not over its menu bar.
    FitOnScreen(&dialog, dialog.sizeHint(), owner);
    ModalExec(&dialog);
}

void frmMune::FormToBoxes() {
    txtKai->setText(ToQ(form_.txtKai));
    // Filling an empty list makes the first added entry current, which would send index 0 to the
    // form as if the user had chosen it, before cmbIndex is read below.
    cmbERoof->blockSignals(true);
    cmbERoof->clear();
    for (const std::string& e : form_.cmbERoof) cmbERoof->addItem(ToQ(e));
    cmbERoof->setCurrentIndex(form_.cmbIndex);
    cmbERoof->blockSignals(false);
    txtNo->setText(ToQ(form_.txtNo));
    for (size_t i = 0; i < 4; ++i) txtSlope[i]->setText(ToQ(form_.txtSlope[i]));
    txtLx->setText(ToQ(form_.txtLx));
    txtAtumi->setText(ToQ(form_.txtAtumi));
    Check1->setChecked(form_.Check1);
    lblMax->setText(ToQ(form_.lblMax));
}

// The storey is left out as it cannot be edited, and the roof choice because cmbERoof_Click() has
// already reported it.
void frmMune::BoxesToForm() {
    form_.txtNo = FromQ(txtNo->text());
    for (size_t i = 0; i < 4; ++i) form_.txtSlope[i] = FromQ(txtSlope[i]->text());
    form_.txtLx = FromQ(txtLx->text());
    form_.txtAtumi = FromQ(txtAtumi->text());
    form_.Check1 = Check1->isChecked();
}

// Only the number is written back. The other boxes may hold typed text the form has not seen yet,
// and a full FormToBoxes() would overwrite it.
void frmMune::cmbERoof_Click() {
    form_.cmbERoof_Click(cmbERoof->currentIndex());
    txtNo->setText(ToQ(form_.txtNo));
}

void frmMune::cmdMune_Click() {
    BoxesToForm();
    // On false the dialog stays open with the entries as typed, ready to be corrected. accept()
    // does not pass through reject(), so a successful run skips the form's close handler.
    if (form_.cmdMune_Click()) accept();
}

void frmMune::cmdClose_Click() {
    // Must come before the form's handler, so that a reject() during it does not run the closing
    // steps twice.
    closing_ = true;
    form_.cmdClose_Click();
    txtNo->clear();
    QDialog::reject();
}

// Esc arrives here as well, since QDialog turns it into reject().
void frmMune::reject() {
    // The close box takes the way of "閉じる".
    if (!closing_) cmdClose_Click();
}

}  // namespace zel
