/*
 * Runs the common part of the dialogs that edit calculation cases of a secondary member. Each case
 * is a text record in the member data: choosing one splits it into fields for the boxes, and
 * adding or changing one joins the boxes into a record again. StrengthBoxesSet must come before
 * LoadCommon, which already shows the strengths of the chosen species. Hints and progress share
 * the one label lblMsg, with busy_ deciding which of them is shown. Both ways of closing end in
 * Finish, which acts once.
 */
#include "members/forms/frmsecondary.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/datatag.h"
#include "common/numrules.h"
#include "common/qt/vqmylib_widgets.h"
#include "materials/list_fillers.h"
#include "materials/vqdatabase.h"
#include "platform/platform.h"
#include "platform/qt/boxchecks.h"
#include "platform/qt/formops.h"
#include "platform/qt/qt_platform.h"

namespace zel {

namespace {
constexpr const char* kMissing = "データの不備があります。チェックしてください。";
constexpr const char* kStressUnit = " N/c㎡";
}  // namespace

// Creates the shared widgets and their connections but no layout; FrameAssemble places them later.
SecondaryCaseDialog::SecondaryCaseDialog(SecondaryKind kind, QWidget* parent)
    : QDialog(parent), kind_(kind) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // Qt deletes the dialog after it closes, so an owner must not keep using its pointer.
    setAttribute(Qt::WA_DeleteOnClose);
    // Without tracking, mouseMoveEvent would come only while a button is held and the form's hint
    // would not appear.
    setMouseTracking(true);
    setFont(QFont("IPAGothic", 9));
    txtName = Box("txtName");
    CommaKeyRefuse(txtName);
    // A pasted name loses its commas: they would split the case record.
    connect(txtName, &QLineEdit::textEdited, this, [this](const QString& text) {
        // Pasting "a,b" leaves "ab". Calling setText does not emit textEdited, so this handler
        // does not call itself.
        if (!text.contains(',')) return;
        QString kept = text;
        kept.remove(',');
        txtName->setText(kept);
        int code = ',';
        CommaKeyCheck(code);
    });
    chkCanti = new QCheckBox("片持として検討", this);
    chkCanti->setObjectName("chkCanti");
    cmbWood = new QComboBox(this);
    cmbWood->setObjectName(kind == SecondaryKind::kJoist ? "cmbWood" : "cmbWoodName");
    lstAdd = new QListWidget(this);
    lstAdd->setObjectName("lstAdd");
    // Several cases can be deleted together, while a change works on the current one.
    lstAdd->setSelectionMode(QAbstractItemView::ExtendedSelection);
    const char* captions[] = {"追加(&A)", "削除(&D)", "変更(&C)"};
    for (int i = 0; i < 3; ++i) {
        cmdAddData[static_cast<size_t>(i)] =
            Button(QString("cmdAddData%1").arg(i).toLatin1().constData(), captions[i]);
        connect(cmdAddData[static_cast<size_t>(i)], &QPushButton::clicked, this,
                [this, i] { cmdAddData_Click(i); });
    }
    lblMsg = new QLabel(this);
    lblMsg->setObjectName("lblMsg");
    lblMsg->setStyleSheet("color: blue;");
    lblMsg->setWordWrap(true);
    // Room for two lines is reserved, so a wrapped hint does not resize the dialog.
    lblMsg->setMinimumHeight(lblMsg->fontMetrics().height() * 2 + 4);
    connect(lstAdd, &QListWidget::currentRowChanged, this, [this] { lstAdd_Click(); });
    connect(cmbWood, &QComboBox::currentIndexChanged, this, [this] { cmbWood_Click(); });
}

QLineEdit* SecondaryCaseDialog::Box(const char* name, const QString& text) {
    auto* b = new QLineEdit(text, this);
    b->setObjectName(name);
    return b;
}

QPushButton* SecondaryCaseDialog::Button(const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    // Keeps Enter in a text box from pressing a button.
    b->setAutoDefault(false);
    return b;
}

QGridLayout* SecondaryCaseDialog::CaseFrame() {
    auto* g = new QGridLayout;
    g->addWidget(new QLabel("検討ﾘｽﾄ", this), 0, 0);
    g->addWidget(lstAdd, 1, 0, 1, 3);
    for (int i = 0; i < 3; ++i) g->addWidget(cmdAddData[static_cast<size_t>(i)], 2, i);
    return g;
}

// Call once, after the derived fields and both buttons exist: it installs the dialog's top layout,
// which can be set only once.
void SecondaryCaseDialog::FrameAssemble(QGridLayout* fields, QPushButton* print, QPushButton* end) {
    auto* top = new QVBoxLayout(this);
    auto* cols = new QHBoxLayout;
    cols->addLayout(fields);
    auto* right = new QVBoxLayout;
    right->addLayout(CaseFrame());
    right->addWidget(print);
    right->addWidget(end);
    cols->addLayout(right);
    top->addLayout(cols);
    top->addWidget(lblMsg);
    // Holds the dialog at the size its layout asks for, so the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    CancelButtonsSet(this, {end});
    HoverFixed(end, "終了します。");
}

void SecondaryCaseDialog::StrengthBoxesSet(QLineEdit* fb, QLineEdit* fs, QLineEdit* young,
                                           const char* youngLead) {
    // StrengthsShow relies on this order: bending, shear, Young's modulus.
    strengths_ = {fb, fs, young};
    // The tail closes a bracket, so youngLead has to bring the opening one, as the two texts below
    // do.
    const std::string tail = std::string(kStressUnit) + " )  変更はﾃﾞｰﾀﾍﾞｰｽでしてください。";
    HoverFixed(young, ToQ(youngLead + tail));
    HoverFixed(fb, ToQ("曲げに対する基準強度。 ( " + tail));
    HoverFixed(fs, ToQ("せん断に対する基準強度。 ( " + tail));
}

void SecondaryCaseDialog::StrengthsShow(float fb, float fs, float young) {
    strengths_[0]->setText(ToQ(ShortestText(fb)));
    strengths_[1]->setText(ToQ(ShortestText(fs)));
    strengths_[2]->setText(ToQ(ShortestText(young)));
}

// The run is synchronous. While it lasts busy_ keeps the fixed hints from replacing the progress
// text.
void SecondaryCaseDialog::CalculatingRun(const std::function<void()>& run) {
    Acted();
    busy_ = true;
    lblMsg->setText("計算中．．．");
    run();
    busy_ = false;
    lblMsg->clear();
}

void SecondaryCaseDialog::NumberBoxes(std::initializer_list<QLineEdit*> boxes) {
    for (QLineEdit* box : boxes) {
        box->setAlignment(Qt::AlignRight);
        LeaveCheckInstall(box, [this, box] {
            const std::string text = FromQ(box->text());
            // Returning true lets the focus leave. Empty and numeric texts pass, "abc" does not;
            // once the dialog is closing everything passes, so a wrong entry cannot hold it.
            if (closing_ || text.empty() || IsNumeric(text)) return true;
            VQmyLib::MsgLabelShow("数値で入力してください。", lblMsg, true);
            return false;
        });
    }
}

// The text is a function evaluated at each hover, so it can follow the dialog's state. If a widget
// is registered twice, the later text wins, because eventFilter walks through all the entries.
void SecondaryCaseDialog::HoverSet(QWidget* w, std::function<QString()> text) {
    hover_.emplace_back(w, std::move(text));
    w->installEventFilter(this);
    w->setMouseTracking(true);
}

void SecondaryCaseDialog::HoverFixed(QWidget* w, const QString& text) {
    // While busy the label gets its own text back, which leaves the progress message standing.
    HoverSet(w, [this, text] { return busy_ ? lblMsg->text() : text; });
}

bool SecondaryCaseDialog::eventFilter(QObject* watched, QEvent* event) {
    // The hint follows the pointer and the focus alike, so that it speaks of
    // the box being typed into.
    if (event->type() == QEvent::Enter || event->type() == QEvent::FocusIn) {
        for (const auto& [w, text] : hover_)
            if (w == watched) lblMsg->setText(text());
    }
    // The event goes on to the widget; the hint does not consume it.
    return QDialog::eventFilter(watched, event);
}

void SecondaryCaseDialog::mouseMoveEvent(QMouseEvent* event) {
    // Over the form itself a running calculation keeps its message, except in the joist dialog,
    // which shows the form hint even then.
    lblMsg->setText(busy_ && kind_ != SecondaryKind::kJoist ? QString("計算中．．．")
                                                               : ToQ(formHint_));
    QDialog::mouseMoveEvent(event);
}

// Fills the dialog from the member data: species list first, then the strengths, then the cases,
// since showing the first case selects a species in the filled list.
void SecondaryCaseDialog::LoadCommon() {
    SecondaryMemberData* m = Member();
    ListControl woods;
    WoodNameListSet(woods, m ? m->Material() : std::string(), 0);
    // Filling would fire the change signal along the way; it is blocked and the handler is called
    // once afterwards.
    cmbWood->blockSignals(true);
    cmbWood->clear();
    for (const std::string& w : woods.items) cmbWood->addItem(ToQ(w));
    cmbWood->setCurrentIndex(woods.listIndex);
    cmbWood->blockSignals(false);
    cmbWood_Click();
    // A member without cases is initialised before the list is filled.
    if (m && m->AddCount() == 0) m->AddDataInit();
    CaseListFill();
}

// Rebuilds the list from the member data. Case numbers count from 1 and are kept in each item's
// user data; without member data the list stays empty.
void SecondaryCaseDialog::CaseListFill() {
    SecondaryMemberData* m = Member();
    lstAdd->blockSignals(true);
    lstAdd->clear();
    for (int16_t n = 1; m && n <= m->AddCount(); ++n) {
        auto* item = new QListWidgetItem(ToQ(m->AddDataName(n)), lstAdd);
        item->setData(Qt::UserRole, static_cast<int>(n));
    }
    // Starting from no current row makes the selection of row 0 below a real change, so its signal
    // arrives and shows the case.
    lstAdd->setCurrentRow(-1);
    lstAdd->blockSignals(false);
    // Selecting the first case shows it.
    if (lstAdd->count() > 0) lstAdd->setCurrentRow(0);
}

void SecondaryCaseDialog::lstAdd_Click() {
    QListWidgetItem* item = lstAdd->currentItem();
    SecondaryMemberData* m = Member();
    if (!item || !m) return;
    const auto n = static_cast<int16_t>(item->data(Qt::UserRole).toInt());
    const std::string record = m->GetAddData(n);
    if (n == 0 || record.empty()) return;
    const std::vector<std::string> fields = SecondaryCaseFields(kind_, record);
    // Counts the fields of the record itself, so FieldsToBoxes receives that number beside the
    // split fields.
    const size_t present = CaseFields(record).Count();
    FieldsToBoxes(fields, present);
    // The species by its row.
    const size_t speciesAt = kind_ == SecondaryKind::kJoist ? 6 : 7;
    // The record counts species from 1, so 3 selects list index 2. The field after it holds the
    // name, used in the message when the number is outside the list.
    const double row = Val(fields[speciesAt]);
    if (row > 0 && row <= cmbWood->count()) {
        cmbWood->setCurrentIndex(static_cast<int>(row) - 1);
    } else {
        MsgBox(fields[speciesAt + 1] + "：ﾃﾞｰﾀﾍﾞｰｽに登録されていない樹種が使用されています。" +
               "\r\n" + "樹種を修正ください。");
    }
}

void SecondaryCaseDialog::cmbWood_Click() {
    const int i = cmbWood->currentIndex();
    VQdatabase* db = MaterialDatabase();
    if (i < 0 || !db) return;
    const auto n = static_cast<int16_t>(i + 1);
    const VQ_Wood& w = db->Wood();
    // A database row without a name leaves the strengths shown before.
    if (w.Wood(n).empty()) return;
    // Young's modulus is shown a thousandfold: a stored 7 appears as 7000.
    StrengthsShow(w.Fb(n), w.Fs(n), w.Young(n) * 1000);
}

std::string SecondaryCaseDialog::SpeciesRow() const {
    // Counts from 1 as the record does; no choice gives "0".
    return std::to_string(cmbWood->currentIndex() + 1);
}

std::string SecondaryCaseDialog::SpeciesName() const { return FromQ(cmbWood->currentText()); }

void SecondaryCaseDialog::CheckSet(QCheckBox* box, const std::string& field) {
    // Only the value 1 sets the mark, matching what Checked writes.
    box->setChecked(Val(field) == 1);
}

std::string SecondaryCaseDialog::Checked(const QCheckBox* box) {
    return box->isChecked() ? "1" : "0";
}

// Index 0 adds a case, 1 deletes the selected ones and 2 changes the current one. The member data
// is altered first and the list follows it.
void SecondaryCaseDialog::cmdAddData_Click(int index) {
    SecondaryMemberData* m = Member();
    if (!m) return;
    Acted();
    // Gives the record text, or an empty one after telling the user, so the callers simply return
    // on empty.
    auto build = [&]() {
        const std::string text = SecondaryCaseText(kind_, BoxFields());
        if (text.empty()) {
            QApplication::beep();
            MsgBox(kMissing);
        }
        return text;
    };
    if (index == 0) {
        const std::string text = build();
        if (text.empty()) return;
        // The 0 asks for a new case rather than a replacement; a returned 0 means the same case is
        // already listed.
        const int16_t n = m->AddData(text, 0);
        if (n == 0) {
            MsgBox("同一データは、追加できません。");
            return;
        }
        auto* item = new QListWidgetItem(ToQ(m->AddDataName(n)), lstAdd);
        item->setData(Qt::UserRole, static_cast<int>(n));
        // The boxes already hold this case, so selecting its item must not load them again.
        lstAdd->blockSignals(true);
        lstAdd->clearSelection();
        lstAdd->setCurrentItem(item);
        lstAdd->blockSignals(false);
    } else if (index == 1) {
        // Runs from the bottom because each deletion moves the later cases up. With rows 1 and 3
        // selected, case 4 goes first and case 2 still has its number.
        for (int r = lstAdd->count() - 1; r >= 0; --r)
            if (lstAdd->item(r)->isSelected()) m->AddDataDel(static_cast<int16_t>(r + 1));
        if (m->AddCount() == 0) m->AddDataInit();
        CaseListFill();
    } else if (index == 2) {
        QListWidgetItem* item = lstAdd->currentItem();
        if (!item) return;
        const std::string text = build();
        if (text.empty()) return;
        const auto n = static_cast<int16_t>(item->data(Qt::UserRole).toInt());
        const int16_t done = m->AddData(text, n);
        // Rafters take any text; the others refuse a listed one.
        if (kind_ == SecondaryKind::kRafter) return;
        if (done == 0) {
            MsgBox("同一データには、変更できません。");
            return;
        }
        // Row 0 may already be current, and setting it again would send no signal; the test below
        // therefore calls the handler directly in that case.
        item->setText(ToQ(m->AddDataName(done)));
        // The first case selected, and shown.
        if (lstAdd->currentRow() == 0)
            lstAdd_Click();
        else
            lstAdd->setCurrentRow(0);
    }
}

void SecondaryCaseDialog::done(int result) {
    // Set before the base call, so the leave checks let the focus go while the dialog closes.
    closing_ = true;
    // Deletion on close is deferred by Qt, so Finish can still use the object.
    QDialog::done(result);
    Finish();
}

void SecondaryCaseDialog::closeEvent(QCloseEvent* event) {
    closing_ = true;
    QDialog::closeEvent(event);
    // A close that was refused leaves the dialog open, so the end must not be reported.
    if (event->isAccepted()) Finish();
}

void SecondaryCaseDialog::Finish() {
    // Both closing paths may come here for one dialog; the flag lets the callbacks run once.
    if (closedSent_) return;
    closedSent_ = true;
    // The restore runs only if acted_ is not set, and before closed, so the listener finds the
    // restored state.
    if (!acted_ && restore_) restore_();
    restore_ = nullptr;
    if (closed) closed();
}

}  // namespace zel
