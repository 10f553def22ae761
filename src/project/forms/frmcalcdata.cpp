/*
 * Runs the modal dialog of the design conditions, eight tabs over one working copy of the
 * settings, f_. The tab builders tie check boxes and text boxes to fields of f_ by pointer, and
 * InitSet then fills f_ from the document. A click changes f_, often through one of its rule
 * methods, after which Ruled repaints the controls from f_ and shows the messages the rule left.
 * Typed text goes into f_ at once and is checked when the box is left or OK is pressed. The
 * document is written in cmdOK_Click, through CalcDataReSet, so Cancel just drops f_ with the
 * form.
 */
#include "project/forms/frmcalcdata.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <optional>

#include "common/apptype.h"
#include "common/datatag.h"
#include "common/numrules.h"
#include "common/qt/vqmylib_widgets.h"
#include "document/vqdezedado.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "platform/qt/boxchecks.h"
#include "platform/qt/formops.h"
#include "platform/qt/modal_exec.h"
#include "platform/qt/qt_platform.h"
#include "project/design_rules.h"
#include "project/vqgene.h"

namespace zel {

namespace {

// Stored texts break lines with CR LF while a Qt label wants a bare LF, so the pairs are turned
// here, after the conversion to QString. The notes FormShow takes from f_ pass through this.
QString Q(const std::string& s) {
    QString t = ToQ(s);
    t.replace("\r\n", "\n");
    return t;
}

// setLayout moves the widgets already placed in the layout from the page to the group box.
// Disabling or hiding the frame in FormShow therefore acts on its contents too.
QGroupBox* Frame(QWidget* parent, const char* title, QLayout* layout) {
    auto* g = new QGroupBox(title, parent);
    g->setLayout(layout);
    return g;
}

// Fills out[0], out[1] and so on in caption order, so the array behind out must hold at least as
// many buttons as there are captions. The position is also the number the click handlers hand to
// f_. Each call makes its own QButtonGroup, which keeps sets of buttons on the same page from
// switching each other off.
void Radios(QWidget* parent, QLayout* layout, std::initializer_list<const char*> captions,
            QRadioButton** out) {
    auto* group = new QButtonGroup(parent);
    int i = 0;
    for (const char* c : captions) {
        out[i] = new QRadioButton(c, parent);
        group->addButton(out[i], i);
        layout->addWidget(out[i]);
        ++i;
    }
}

}  // namespace

// The tabs must be built before InitSet, because FormShow writes to the widgets of all of them.
// The title bar gets no close button, which leaves OK, Cancel and the Esc key as the ways out.
frmCalcData::frmCalcData(QWidget* parent) : QDialog(parent) {
    setObjectName("frmCalcData");
    setWindowTitle("設計条件");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    auto* top = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    SSTab1->setUsesScrollButtons(false);
    // The order of these calls fixes the page numbers, counted from 0. FormShow hides pages by
    // them through f_.tabVisible, and the start page below is chosen by them. BuildHardwareTab
    // must also run before BuildLoadsTab, which connects a text box the former creates.
    SSTab1->addTab(BuildVerticalTab(), "鉛直構面");
    SSTab1->addTab(BuildHorizontalTab(), "水平構面");
    SSTab1->addTab(BuildHardwareTab(), "柱脚柱頭接合部/地中梁");
    SSTab1->addTab(BuildDeflectionTab(), "根太・垂木(母屋)のたわみ /土台・ｱﾝｶｰﾎﾞﾙﾄ");
    SSTab1->addTab(BuildBeamTab(), "梁の断面欠損・たわみ");
    SSTab1->addTab(BuildSeismicTab(), "地震力の割増・剛性率");
    SSTab1->addTab(BuildLoadsTab(), "地震力・風圧力・積雪");
    SSTab1->addTab(BuildShapeTab(), "特殊形状");
    top->addWidget(SSTab1);
    lblMsg = new QLabel(this);
    lblMsg->setObjectName("lblMsg");
    lblMsg->setWordWrap(true);
    // Room for two lines is kept from the start, so a short message does not make the dialog jump.
    // With a font 16 pixels high that is 16 * 2 + 6 = 38 pixels.
    lblMsg->setMinimumHeight(lblMsg->fontMetrics().height() * 2 + 6);
    lblMsg->setFrameShape(QFrame::StyledPanel);
    top->addWidget(lblMsg);
    auto* exits = new QHBoxLayout;
    exits->addStretch();
    cmdOK = new QPushButton("OK", this);
    cmdCancel = new QPushButton("ｷｬﾝｾﾙ", this);
    cmdOK->setDefault(true);
    exits->addWidget(cmdOK);
    exits->addWidget(cmdCancel);
    top->addLayout(exits);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    CloseMenuRemove(this);

    QApplication::setOverrideCursor(Qt::WaitCursor);
    InitSet();
    VQdezeDado* doc = Document();
    // Set once here and not in FormShow, since it depends on the project's structure and not on a
    // box of this dialog. Without a mixed structure the label stays empty.
    lblMixNote->setText(doc && doc->Gene() && doc->Gene()->MixStructure() != 0
                            ? "混構造では木造部との重量比を考慮します\nよって、上の条件にかかわらず"
                              "、1階の混構造部分の地震用重量が算定できるよう\n"
                              "「2階床」「壁」「混構造梁」「混構造柱」を設定ください\n2階床を木造と"
                              "する場合、「混構造梁」「混構造柱」(壁式ではﾀﾞﾐｰ)は必須です"
                            : "");
    // Page 6 is the one for seismic force, wind and snow; application types 1 and 3 start there,
    // the others on the first page. It comes after InitSet, when the pages to be hidden are
    // already hidden.
    SSTab1->setCurrentIndex(CurrentAppType == 1 || CurrentAppType == 3 ? 6 : 0);
    f_.loaded = true;
    QApplication::restoreOverrideCursor();
}

// True only after OK; Cancel, Esc and a missing document or Gene give false. The form lives on the
// stack, so the result has to be read before the function returns.
bool frmCalcData::Run(QWidget* owner) {
    if (!Document() || !Document()->Gene()) return false;
    frmCalcData form(owner);
    ModalExec(&form);
    return form.ReturnType == 1;
}

// Assigns into the existing f_ instead of making a new object, because boxes_, texts_ and the
// click handlers hold pointers to its fields. The loaded flag belongs to the form's life and not
// to the project's data, so it is carried over the refill.
void frmCalcData::InitSet() {
    VQdezeDado* doc = Document();
    if (!doc || !doc->Gene()) return;
    const bool loaded = f_.loaded;
    f_ = CalcDataInit(*doc);
    f_.loaded = loaded;
    FormShow();
}

// Enter presses the default button without moving the focus, so the leave check of the box being
// edited may not have run. Its text is already in f_ by then, and without this check a refused
// value would be written to the document. A failed check leaves the dialog open.
void frmCalcData::cmdOK_Click() {
    // The box being edited must take its value first.
    if (QWidget* focus = QApplication::focusWidget();
        focus && checks_.contains(focus) && focus->isVisible())
        if (!checks_.value(focus)()) return;
    VQdezeDado* doc = Document();
    if (doc && doc->Gene()) {
        // The note is information, not a refusal: the dialog still closes as OK after it has been
        // read.
        const std::string note = CalcDataReSet(*doc, f_);
        if (!note.empty()) MsgBox(note);
    }
    gModel.DataChangedState = 2;
    ReturnType = 1;
    accept();
}

// Calls QDialog::reject by its full name. The form's own reject leads back here, so a plain
// reject() would recurse without end.
void frmCalcData::cmdCancel_Click() {
    ReturnType = 0;
    QDialog::reject();
}

// Qt calls this for the Esc key, which thus sets ReturnType just as the Cancel button does.
void frmCalcData::reject() { cmdCancel_Click(); }

// ---------------------------------------------------------------------------

QCheckBox* frmCalcData::Box(QWidget* parent, const char* caption, CalcBox& box,
                            std::function<void(bool)> rule) {
    // The address of the field is kept for the life of the form, so box must be a member of f_ and
    // not a temporary. With a rule given, the rule alone decides what the click does to f_;
    // without one the state is stored as it is. Ruled then repaints, so a box whose rule did not
    // take the click springs back to the value in f_.
    auto* w = new QCheckBox(caption, parent);
    boxes_.push_back({w, &box});
    CalcBox* b = &box;
    // The clicked signal comes from the user and not from setChecked, so repainting in FormShow
    // cannot start a rule again.
    connect(w, &QCheckBox::clicked, this, [this, b, rule](bool on) {
        if (rule)
            rule(on);
        else
            b->on = on;
        Ruled();
    });
    return w;
}

QLineEdit* frmCalcData::Text(QWidget* parent, std::string& text, std::function<bool()> check) {
    // Two doors use the same check. Leaving the box runs it through LeaveCheckInstall, and
    // cmdOK_Click finds it in checks_ for the box that still has the focus. The text reaches f_ at
    // each keystroke, checked or not, so a check judges a value that is already stored.
    auto* w = new QLineEdit(parent);
    w->setMaximumWidth(90);
    w->setAlignment(Qt::AlignRight);
    texts_.push_back({w, &text});
    std::string* t = &text;
    // textEdited is not sent for setText, so a text written by FormShow is not copied back into
    // f_.
    connect(w, &QLineEdit::textEdited, this, [w, t] { *t = FromQ(w->text()); });
    if (check) {
        checks_.insert(w, check);
        // A box that has gone out of sight, on another tab or in a hidden frame, passes unchecked;
        // otherwise the user could be held by a box that cannot be seen. checks_ keeps the bare
        // check, and cmdOK_Click asks for visibility itself.
        LeaveCheckInstall(w, [w, check] { return !w->isVisible() || check(); });
    }
    return w;
}

// Brings the bound controls in line with f_, which is the one source of their state. It is run
// after each rule, because one click may change, lock or hide boxes on other tabs. A new field
// that a rule can change needs a binding or a line here, or the screen will fall behind f_.
void frmCalcData::FormShow() {
    showing_ = true;
    for (const BoxBinding& b : boxes_) {
        b.widget->blockSignals(true);
        b.widget->setChecked(b.box->on);
        b.widget->setEnabled(b.box->open);
        b.widget->setVisible(b.box->shown);
        b.widget->blockSignals(false);
    }
    // Only a differing text is written, since setText would move the cursor and drop the selection
    // of a box being edited.
    for (const TextBinding& t : texts_)
        if (FromQ(t.widget->text()) != *t.text) t.widget->setText(ToQ(*t.text));
    // An index in range ends with just that button on: checking it makes its QButtonGroup release
    // the former one, and this works although the signals are blocked. Index 1 of three buttons
    // gives off, on, off.
    auto radio = [](auto& buttons, int index) {
        for (size_t i = 0; i < buttons.size(); ++i) {
            buttons[i]->blockSignals(true);
            buttons[i]->setAutoExclusive(false);
            buttons[i]->setChecked(static_cast<int>(i) == index);
            buttons[i]->setAutoExclusive(true);
            buttons[i]->blockSignals(false);
        }
    };
    radio(opt2F, f_.opt2F);
    radio(OptKanamono, f_.optKanamono);
    radio(optTaruki, f_.optTaruki);
    radio(optNeda, f_.optNeda);
    radio(optEpValue, f_.optEpValue);
    radio(optPlan, f_.optPlan);
    radio(optElevation, f_.optElevation);
    for (QRadioButton* r : opt2F) r->setEnabled(f_.opt2FOpen);
    for (QRadioButton* r : optElevation) r->setEnabled(f_.elevationOpen);
    // These flags count only while the frame around the boxes is open as well, because Qt keeps
    // the children of a disabled group box disabled.
    for (int i = 0; i < 3; ++i) txtCelingH[i]->setEnabled(f_.celingOpen[static_cast<size_t>(i)]);
    fraCeling->setEnabled(f_.celingFrameOpen);
    fraMix->setVisible(f_.mixFrameShown);
    fraFuse->setVisible(f_.fuseFrameShown);
    fraFuse->setEnabled(f_.fuseFrameOpen);
    fraQuasi->setEnabled(f_.quasiFrameOpen);
    lblFuseNote->setText(Q(f_.fuseNote));
    lblHorizonNote->setText(Q(f_.horizonNote));
    lblGirdLossNote->setText(Q(f_.girdLossNote));
    fraHensin->setEnabled(f_.hensinFrameOpen);
    txtNejire->setVisible(f_.nejireShown);
    lblNejire->setVisible(f_.nejireShown);
    lblSujikai->setText(Q(f_.sujikaiNote));
    fraRadian->setEnabled(f_.radianFrameOpen);
    fraEp->setEnabled(f_.epFrameOpen);
    lblRei46->setText(Q(f_.rei46Note));
    fraWallThick->setEnabled(f_.wallThickFrameOpen);
    fraSnow->setEnabled(f_.snowFrameOpen);
    fraSnow->setVisible(f_.snowFrameShown);
    fraZai->setEnabled(f_.zaiFrameOpen);
    fraZai->setVisible(f_.zaiFrameShown);
    // Application types 2 and 4 keep the label enabled whatever the flag says.
    lblPlus->setEnabled(f_.plusLabelOpen || CurrentAppType == 2 || CurrentAppType == 4);
    fraSkip->setEnabled(f_.skipFrameOpen);
    lblPrintNote->setText(Q(f_.printNote));
    for (int t = 0; t < 8; ++t) SSTab1->setTabVisible(t, f_.tabVisible[static_cast<size_t>(t)]);
    showing_ = false;
}

// The controls are repainted first, so the user reads the messages with their effect already on
// the screen.
void frmCalcData::Ruled() {
    FormShow();
    MessagesShow();
}

// The messages a rule has left in f_ are shown in turn, in their stored order. The wait cursor is
// set and restored once for each, as Qt stacks override cursors and an unmatched one would stay.
void frmCalcData::MessagesShow() {
    for (const std::string& m : f_.TakeMessages()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        VQmyLib::MsgLabelShow(m, lblMsg, true);
        QApplication::restoreOverrideCursor();
    }
}

// Watches the boxes on which the builders installed it: the six vertical-plane boxes and
// chkZaiFinish. The event always goes on to the base class, so the boxes still react to the mouse
// as usual.
bool frmCalcData::eventFilter(QObject* watched, QEvent* event) {
    if (watched == chkZaiFinish && event->type() == QEvent::Enter)
        VQmyLib::MsgLabelShow("仕上げ入力優先の場合、チェックなしとする", lblMsg, false);
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < 6; ++i)
            if (watched == chkVertical[i]) {
                const auto* m = static_cast<QMouseEvent*>(event);
                // The filter sees the release before the check box does. Queuing lets the box
                // finish its click first, so SetVertical has run by the time VerticalReleased is
                // called. The state of Shift is copied now, because the event no longer exists
                // when the queued call is made.
                QMetaObject::invokeMethod(
                    this,
                    [this, i, shift = (m->modifiers() & Qt::ShiftModifier) != 0] {
                        f_.VerticalReleased(i, shift);
                        Ruled();
                    },
                    Qt::QueuedConnection);
            }
    }
    return QDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// tabs

QWidget* frmCalcData::BuildVerticalTab() {
    auto* page = new QWidget;
    auto* box = new QVBoxLayout(page);
    auto* mix = new QVBoxLayout;
    auto* floors = new QHBoxLayout;
    Radios(page, floors, {"RCなどの版", "木造床"}, opt2F.data());
    auto* fra2F = Frame(page, "混構造の2F床の構造", floors);
    mix->addWidget(fra2F);
    // Radio buttons are not in boxes_, so each set needs its own connection here and its own line
    // in FormShow.
    for (int i = 0; i < 2; ++i)
        connect(opt2F[i], &QRadioButton::clicked, this, [this, i] {
            f_.SetOpt2F(i);
            Ruled();
        });
    chkMix1F = Box(page, "1階軸力を出力する", f_.chkMix1F, [this](bool on) { f_.SetMix1F(on); });
    chkMixWind1F = Box(page, "1F 風圧力を算定する", f_.chkMixWind1F);
    mix->addWidget(chkMix1F);
    mix->addWidget(chkMixWind1F);
    lblMixNote = new QLabel(page);
    lblMixNote->setWordWrap(true);
    mix->addWidget(lblMixNote);
    fraMix = Frame(page, "混構造", mix);
    box->addWidget(fraMix);
    auto* fuse = new QVBoxLayout;
    const char* fuseCaptions[] = {"伏図を出力", "軸組図を出力", "軸組図で梁断面を出力"};
    for (int i = 0; i < 3; ++i) {
        chkFuseJiku[i] = Box(page, fuseCaptions[i], f_.chkFuseJiku[static_cast<size_t>(i)]);
        fuse->addWidget(chkFuseJiku[i]);
    }
    lblFuseNote = new QLabel(page);
    lblFuseNote->setWordWrap(true);
    fuse->addWidget(lblFuseNote);
    fraFuse = Frame(page, "VEDODIZA・VIVOZORUD 　伏図・軸組図の出力", fuse);
    box->addWidget(fraFuse);

    const char* vertical[] = {"準耐力壁を考慮する",
                              "腰壁、垂壁を考慮する ( 準耐力壁は必須 )",
                              "詳細計算法鉛直構面を考慮する",
                              "下部横架材の曲げを考慮する",
                              "混構造の横架材の曲げの影響を考慮する(両端ﾋﾟﾝ)",
                              "片筋かいを考慮する"};
    for (int i = 0; i < 6; ++i) {
        chkVertical[i] = Box(page, vertical[i], f_.chkVertical[static_cast<size_t>(i)],
                             [this, i](bool on) { f_.SetVertical(i, on); });
        // The filter is needed in addition to the click rule, since the clicked signal does not
        // tell whether Shift was held.
        chkVertical[i]->installEventFilter(this);
    }
    auto* quasi = new QVBoxLayout;
    quasi->addWidget(chkVertical[0]);
    quasi->addWidget(chkVertical[1]);
    fraQuasi = Frame(page, "準耐力壁・腰壁、垂壁", quasi);
    box->addWidget(fraQuasi);
    box->addWidget(chkVertical[4]);
    for (int i : {2, 3, 5}) box->addWidget(chkVertical[i]);  // hidden carriers
    chkQuaterEWall = Box(page, "側端部壁量をチェックしない", f_.chkQuaterEWall);
    box->addWidget(chkQuaterEWall);
    auto* celing = new QHBoxLayout;
    const char* storeys[] = {"1 F", "2 F", "3 F"};
    for (int i = 0; i < 3; ++i) {
        // The height must lie above 0 and below its own storey's height, both ends refused: with a
        // storey of 2.8 m, 2.4 is taken and 2.8 is not. Boxes count from 0 and storeys from 1,
        // hence i + 1. The storey heights are read from f_ at the moment of the check, after
        // InitSet has filled them.
        txtCelingH[i] = Text(page, f_.txtCelingH[static_cast<size_t>(i)], [this, i] {
            const double v = Val(FromQ(txtCelingH[i]->text()));
            if (!(v > 0) || !(v < f_.ctx.storeyHeights[static_cast<size_t>(i + 1)])) {
                MsgBox("正の階高未満");
                return false;
            }
            return true;
        });
        celing->addWidget(new QLabel(storeys[i], page));
        celing->addWidget(txtCelingH[i]);
    }
    fraCeling = Frame(page, "階別天井高　( 単位 m )", celing);
    box->addWidget(fraCeling);
    box->addStretch();
    return page;
}

QWidget* frmCalcData::BuildHorizontalTab() {
    auto* page = new QWidget;
    auto* box = new QVBoxLayout(page);
    // Both boxes go through SetHorizontal, so a click on one can also settle the state of the
    // other before the repaint.
    chkHorizontal[0] = Box(page, "横架材端部接合部の検討を詳細計算法で行う", f_.chkHorizontal[0],
                           [this](bool on) { f_.SetHorizontal(0, on); });
    chkHorizontal[1] =
        Box(page,
            "水平構面の構造計算を省略できる条件を満たす場合、省略検討する。この場合、"
            "横架材接合部の検討は省略する",
            f_.chkHorizontal[1], [this](bool on) { f_.SetHorizontal(1, on); });
    box->addWidget(chkHorizontal[0]);
    box->addWidget(chkHorizontal[1]);
    lblHorizonNote = new QLabel(page);
    lblHorizonNote->setWordWrap(true);
    box->addWidget(lblHorizonNote);
    box->addStretch();
    return page;
}

QWidget* frmCalcData::BuildHardwareTab() {
    auto* page = new QWidget;
    auto* box = new QVBoxLayout(page);
    auto* methods = new QVBoxLayout;
    Radios(page, methods, {"標準計算法により検討する。", "詳細計算法による。"}, OptKanamono.data());
    for (int i = 0; i < 2; ++i)
        connect(OptKanamono[i], &QRadioButton::clicked, this, [this, i] {
            f_.SetKanamono(i);
            Ruled();
        });
    chkAddN = Box(page, "直交耐力壁線の軸力を考慮する", f_.chkAddN);
    methods->addWidget(chkAddN);
    box->addWidget(Frame(page, "柱脚柱頭接合部", methods));
    auto* plus = new QHBoxLayout;
    plus->addWidget(new QLabel("柱金物選択の余裕引き抜き力(単位N)", page));
    // Only created and placed here. Its binding and leave check are set up in BuildLoadsTab
    // together with its twin txtPlus[0], because the handler needs both boxes; it is not made with
    // Text for that reason.
    txtPlus[1] = new QLineEdit(page);
    txtPlus[1]->setMaximumWidth(90);
    txtPlus[1]->setAlignment(Qt::AlignRight);
    plus->addWidget(txtPlus[1]);
    plus->addStretch();
    box->addLayout(plus);
    chkVtFGCalcType = Box(page, "地中梁の水平時応力を連続梁として算定する", f_.chkVtFGCalcType);
    box->addWidget(chkVtFGCalcType);
    box->addStretch();
    return page;
}

QWidget* frmCalcData::BuildDeflectionTab() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    const char* fojyo[] = {"根太の計算をしない",     "垂木の計算をしない",     "母屋の計算をしない",
                           "土台の曲げ計算をしない", "ｱﾝｶｰﾎﾞﾙﾄの計算をしない", "甲乙梁なし"};
    auto* omit = new QVBoxLayout;
    for (int i = 0; i < 6; ++i) {
        chkFojyo[i] = Box(page, fojyo[i], f_.chkFojyo[static_cast<size_t>(i)]);
        omit->addWidget(chkFojyo[i]);
    }
    chkGirdFm = Box(page, "梁の少量のめり込みを許容する", f_.chkGirdFm);
    chkDodai = Box(page, "(土台) 最下階の少量のめり込みを許容する", f_.chkDodai);
    omit->addWidget(chkGirdFm);
    omit->addWidget(chkDodai);
    grid->addLayout(omit, 0, 0, 2, 1);
    // The joists' limits (9 .. 11) are always checked: 0 is refused.
    auto limit = [this, page](size_t i) {
        // Lower bound 0.0 by itself lets 0 in, so the joists pass it as a forbidden value as well.
        // For i = 7 a typed 0 is taken, for i = 9 it is refused.
        return Text(page, f_.txtDelta[i], [this, i] {
            const std::optional<double> zero = i >= 9 ? std::optional<double>(0.0) : std::nullopt;
            return InputNumCheck(FromQ(txtDelta[i]->text()), 0.0, std::nullopt, zero) == 0;
        });
    };
    // Builds one frame of three system-factor buttons and a column of limits. The txtDelta array
    // is shared with the beam tab: 0 to 4 are the beams', 5 to 8 the rafters' and 9 to 11 the
    // joists'. The number of labels decides how many boxes are made, so a label added to the
    // rafters would run into index 9, the first of the joists.
    auto member = [&](const char* title, QRadioButton** opts, size_t first, size_t count,
                      std::initializer_list<const char*> labels, int* option) {
        auto* l = new QGridLayout;
        auto* row = new QVBoxLayout;
        Radios(page, row,
               {"システム係数を考慮しない", "構造用合板または同等以上の面材", "その他の面材"},
               opts);
        // The choice is stored straight through the pointer, with no rule and no repaint. option
        // must point into f_, as the handler outlives this call.
        for (int k = 0; k < 3; ++k)
            connect(opts[k], &QRadioButton::clicked, this, [option, k] { *option = k; });
        l->addLayout(row, 0, 0, 1, 2);
        size_t i = first;
        int r = 1;
        for (const char* label : labels) {
            txtDelta[i] = limit(i);
            l->addWidget(new QLabel(label, page), r, 0);
            l->addWidget(txtDelta[i], r, 1);
            ++i;
            ++r;
        }
        Q_UNUSED(count);
        return Frame(page, title, l);
    };
    grid->addWidget(
        member("垂木・母屋", optTaruki.data(), 5, 4,
               {"長期　G+LL", "長期　G+LL+0.7S", "短期　G+LL+S", "短期　G+LL+W"}, &f_.optTaruki),
        0, 1);
    grid->addWidget(member("根太", optNeda.data(), 9, 3,
                           {"長期　G+LL", "長期　G+LL+0.7S", "短期　G+LL+S"}, &f_.optNeda),
                    1, 1);
    grid->setRowStretch(2, 1);
    return page;
}

QWidget* frmCalcData::BuildBeamTab() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    auto* stress = new QGridLayout;
    const char* stressLabels[] = {"長期曲げ", "長期せん断", "長期たわみ",
                                  "短期曲げ", "短期せん断", "短期たわみ"};
    for (int i = 0; i < 6; ++i) {
        // A ratio above 0 and up to 1 is taken: 0.9 and 1 pass, 0 and 1.01 are refused with a beep
        // and no message. The conditions are written with the text test first, so a text that is
        // not a number is refused whatever value Val gives it.
        txtStress[i] = Text(page, f_.txtStress[static_cast<size_t>(i)], [this, i] {
            const std::string t = FromQ(txtStress[i]->text());
            const double v = Val(t);
            if (!IsNumeric(t) || !(v > 0) || v > 1) {
                QApplication::beep();
                return false;
            }
            return true;
        });
        // The six boxes fill two blocks of three rows, long-term on the left and short-term on the
        // right. For i = 4 the label goes to row 1, column 2 and its box to column 3.
        stress->addWidget(new QLabel(stressLabels[i], page), i % 3, (i / 3) * 2);
        stress->addWidget(txtStress[i], i % 3, (i / 3) * 2 + 1);
    }
    grid->addWidget(Frame(page, "最小断面検索制限検定比", stress), 0, 0);
    auto* delta = new QGridLayout;
    const char* deltaLabels[] = {"長期　G+LL", "長期　G+LL+0.7S", "短期　G+LL+S", "短期　G+LL+K",
                                 "短期　G+LL+0.35S+K"};
    for (int i = 0; i < 5; ++i) {
        txtDelta[i] = Text(page, f_.txtDelta[static_cast<size_t>(i)], [this, i] {
            const std::string t = FromQ(txtDelta[i]->text());
            if (InputNumCheck(t, 0.0) != 0) return false;
            // The box holds the denominator of the deflection ratio, so a larger number is the
            // stricter limit. For the first load case 600, that is 1/600, passes and 400 is
            // refused; the other four cases have only the lower bound 0.
            if (i == 0 && Val(t) < 500) {
                MsgBox("1/500以上であることが必要");
                return false;
            }
            return true;
        });
        delta->addWidget(new QLabel(deltaLabels[i], page), i, 0);
        delta->addWidget(txtDelta[i], i, 1);
    }
    grid->addWidget(Frame(page, "たわみ制限", delta), 0, 1);
    auto* shear = new QHBoxLayout;
    shear->addWidget(new QLabel("有効断面積の割合", page));
    // A negative share would make the end shears pass by a negative ratio.
    txtShearA = Text(page, f_.txtShearA,
                     [this] { return InputNumCheck(FromQ(txtShearA->text()), 0.0) == 0; });
    shear->addWidget(txtShearA);
    grid->addWidget(Frame(page, "せん断の低減係数", shear), 1, 0);
    auto* loss = new QGridLayout;
    chkGirdLoss = Box(page, "断面欠損を考慮する", f_.chkGirdLoss);
    loss->addWidget(chkGirdLoss, 0, 0, 1, 2);
    const char* lossLabels[] = {"根太・甲乙梁", "大入れ蟻掛け", "短ほぞ差し"};
    for (int i = 0; i < 3; ++i) {
        // No bounds are passed for these factors, unlike the other boxes of this tab.
        txtGirdLoss[i] = Text(page, f_.txtGirdLoss[static_cast<size_t>(i)], [this, i] {
            return InputNumCheck(FromQ(txtGirdLoss[i]->text())) == 0;
        });
        loss->addWidget(new QLabel(lossLabels[i], page), 1 + i, 0);
        loss->addWidget(txtGirdLoss[i], 1 + i, 1);
    }
    lblGirdLossNote = new QLabel(page);
    lblGirdLossNote->setWordWrap(true);
    loss->addWidget(lblGirdLossNote, 4, 0, 1, 2);
    grid->addWidget(Frame(page, "断面係数の低減係数", loss), 1, 1);
    grid->setRowStretch(2, 1);
    return page;
}

QWidget* frmCalcData::BuildSeismicTab() {
    auto* page = new QWidget;
    auto* box = new QVBoxLayout(page);
    auto* hensin = new QGridLayout;
    const char* captions[] = {"地震力時の偏芯を考慮", "風圧力時の偏芯を考慮", "令46も考慮",
                              "令46も考慮"};
    for (int i = 0; i < 4; ++i) {
        chkHensin[i] = Box(page, captions[i], f_.chkHensin[static_cast<size_t>(i)],
                           [this, i](bool on) { f_.SetHensin(i, on); });
        // Filled column by column: boxes 0 and 1 stand in the first column, with 2 beside 0 and 3
        // beside 1. The two equal captions therefore belong to the seismic row and the wind row.
        hensin->addWidget(chkHensin[i], i % 2, i / 2);
    }
    lblNejire = new QLabel("偏芯率判定基準", page);
    txtNejire = Text(page, f_.txtNejire, [this] {
        const std::string t = FromQ(txtNejire->text());
        // The bounds come from the shared rule table and not from numbers here, so the dialog and
        // the data check before a calculation cannot drift apart.
        if (!IsNumeric(t) || !DesignRuleOf(DesignItem::kEccentricityLimit).Accepts(Val(t))) {
            QApplication::beep();
            return false;
        }
        return true;
    });
    hensin->addWidget(lblNejire, 2, 0);
    hensin->addWidget(txtNejire, 2, 1);
    fraHensin = Frame(page, "偏芯率 ", hensin);
    box->addWidget(fraHensin);
    auto* ep = new QVBoxLayout;
    Radios(page, ep,
           {"偏芯率0.15以下でもねじり補正率で検討する",
            "偏芯率判定基準 0.15超のみねじり補正率で検討する", "Feによる地震力割増",
            "標準せん断力係数を0.3以上とする（地震特殊地域　不可)"},
           optEpValue.data());
    for (int i = 0; i < 4; ++i)
        connect(optEpValue[i], &QRadioButton::clicked, this, [this, i] {
            // SetEpValue works on f_ as a whole, so the repaint after it covers boxes outside this
            // frame too.
            f_.SetEpValue(i);
            Ruled();
        });
    fraEp = Frame(page, "偏芯率 0.15 超による割増  ( S62-告示1899号 )", ep);
    box->addWidget(fraEp);
    chkKaberitu =
        Box(page, "壁率比を省略", f_.chkKaberitu, [this](bool on) { f_.SetKaberitu(on); });
    box->addWidget(chkKaberitu);
    chkSujikai = Box(page, "筋かい比率による割増", f_.chkSujikai);
    box->addWidget(chkSujikai);
    lblSujikai = new QLabel(page);
    lblSujikai->setWordWrap(true);
    box->addWidget(lblSujikai);
    auto* radian = new QVBoxLayout;
    chkRadian = Box(page, "剛性率を計算する", f_.chkRadian, [this](bool on) { f_.SetRadian(on); });
    radian->addWidget(chkRadian);
    fraRadian = Frame(page, "剛性率の計算", radian);
    box->addWidget(fraRadian);
    box->addStretch();
    return page;
}

QWidget* frmCalcData::BuildLoadsTab() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    auto* rei = new QVBoxLayout;
    chkRei46 = Box(page, "令46の検討を省略", f_.chkRei46);
    rei->addWidget(chkRei46);
    lblRei46 = new QLabel(page);
    lblRei46->setWordWrap(true);
    rei->addWidget(lblRei46);
    grid->addLayout(rei, 0, 0, 1, 2);
    auto* thick = new QHBoxLayout;
    chkWallThick = Box(page, "外壁の厚みを考慮する(単位 m)", f_.chkWallThick);
    txtWallThick = Text(page, f_.txtWallThick, [this] {
        // Metres, from 0 to 0.3: a wall of 0.15 is taken, while 150 typed as millimetres is
        // refused.
        return InputNumCheck(FromQ(txtWallThick->text()), 0.0, 0.3) == 0;
    });
    thick->addWidget(chkWallThick);
    thick->addWidget(txtWallThick);
    fraWallThick =
        Frame(page, "見付面積・風圧力                芯間寸法に加算する値(0～0.3m)", thick);
    grid->addWidget(fraWallThick, 1, 0, 1, 2);
    auto* snow = new QVBoxLayout;
    const char* snowCaptions[] = {"積雪荷重を地震重量に考慮する", "断面算定に積雪を考慮する",
                                  "令46地震力に対する必要壁量において多雪地域の必要壁量を採用する",
                                  "屋根勾配60°超を低減しない(長期短期とも)"};
    for (int i = 0; i < 4; ++i) {
        chkSnow[i] = Box(page, snowCaptions[i], f_.chkSnow[static_cast<size_t>(i)],
                         [this, i](bool on) { f_.SetSnow(i, on); });
        snow->addWidget(chkSnow[i]);
    }
    fraSnow = Frame(page, "積雪荷重", snow);
    grid->addWidget(fraSnow, 2, 0, 1, 2);
    auto* zai = new QVBoxLayout;
    chkZaiFinish = Box(page, "荷重重量設定による", f_.chkZaiFinish);
    // The filter shows a hint in the message line when the mouse enters this box.
    chkZaiFinish->installEventFilter(this);
    chkZaiSujikai = Box(page, "筋かい方向を考慮", f_.chkZaiSujikai);
    chkWind = Box(page, "風圧力を算定しない", f_.chkWind, [this](bool on) { f_.SetWind(on); });
    chkEasyZH = Box(page, "地震力・風圧力を算定しないﾓｰﾄﾞで起動する。", f_.chkEasyZH,
                    [this](bool on) { f_.SetEasyZH(on); });
    for (QCheckBox* c : {chkZaiFinish, chkZaiSujikai, chkWind, chkEasyZH}) zai->addWidget(c);
    fraZai = Frame(page, "VEDODIZA ・VIVOZORUD     特殊形状のとき「精算」必須", zai);
    grid->addWidget(fraZai, 3, 0, 1, 2);
    auto* plus = new QHBoxLayout;
    lblPlus = new QLabel("柱金物選択の余裕引き抜き力(単位N)", page);
    txtPlus[0] = new QLineEdit(page);
    txtPlus[0]->setMaximumWidth(90);
    txtPlus[0]->setAlignment(Qt::AlignRight);
    plus->addWidget(lblPlus);
    plus->addWidget(txtPlus[0]);
    plus->addStretch();
    grid->addLayout(plus, 4, 0, 1, 2);
    grid->setRowStretch(5, 1);
    // The two spare pull-out boxes copy each other when left.
    for (int i = 0; i < 2; ++i) {
        // Bound by hand in place of Text, and done here because both boxes exist only now. The
        // entries in texts_ let FormShow fill them like the others.
        texts_.push_back({txtPlus[i], &f_.txtPlus[static_cast<size_t>(i)]});
        connect(txtPlus[i], &QLineEdit::textEdited, this,
                [this, i] { f_.txtPlus[static_cast<size_t>(i)] = FromQ(txtPlus[i]->text()); });
        LeaveCheckInstall(txtPlus[i], [this, i] {
            // 1 - i names the other box, 0 for 1 and 1 for 0. Its field in f_ has to be written as
            // well as its text, because setText sends no textEdited. Returning true lets the focus
            // go whatever was typed.
            f_.txtPlus[static_cast<size_t>(1 - i)] = f_.txtPlus[static_cast<size_t>(i)];
            txtPlus[1 - i]->setText(txtPlus[i]->text());
            return true;
        });
    }
    return page;
}

QWidget* frmCalcData::BuildShapeTab() {
    auto* page = new QWidget;
    auto* box = new QVBoxLayout(page);
    auto* skip = new QVBoxLayout;
    const char* skipCaptions[] = {"1) ｿﾞｰﾝ別床面積を出力する", "2) ｿﾞｰﾝ別見付面積を出力する",
                                  "3) ｿﾞｰﾝ別令46検討表を出力する"};
    for (int i = 0; i < 3; ++i) {
        chkSkipPrint[i] = Box(page, skipCaptions[i], f_.chkSkipPrint[static_cast<size_t>(i)],
                              [this, i](bool on) { f_.SetSkipPrint(i, on); });
        skip->addWidget(chkSkipPrint[i]);
    }
    lblPrintNote = new QLabel(page);
    lblPrintNote->setWordWrap(true);
    skip->addWidget(lblPrintNote);
    fraSkip = Frame(page, "不整形の印刷条件   ", skip);
    box->addWidget(fraSkip);
    auto* plan = new QHBoxLayout;
    Radios(page, plan, {"不整形ではない", "不整形でｿﾞｰﾆﾝｸﾞを考慮"}, optPlan.data());
    box->addWidget(Frame(page, "平面不整形", plan));
    auto* elevation = new QHBoxLayout;
    Radios(page, elevation, {"不整形ではない", "ｽｷｯﾌﾟﾌﾛｱ"}, optElevation.data());
    box->addWidget(Frame(page, "立面不整形", elevation));
    // One loop serves both sets because each has two buttons; a third option in either would need
    // a loop of its own.
    for (int i = 0; i < 2; ++i) {
        connect(optPlan[i], &QRadioButton::clicked, this, [this, i] {
            f_.SetPlan(i);
            Ruled();
        });
        connect(optElevation[i], &QRadioButton::clicked, this, [this, i] {
            f_.SetElevation(i);
            Ruled();
        });
    }
    box->addStretch();
    return page;
}

}  // namespace zel
