/*
 * Lets the user edit two sets of special seismic values: unit wall lengths by roof weight and
 * storey, and a zone factor with its use factor and further multiplier. The constructor builds the
 * boxes and FormLoad fills them from the open document's general items and wall analysis. OK and
 * the window's close button both pass through StoreValues, which checks, asks and writes back,
 * while Cancel and Esc skip it. mOKCancel carries the outcome to the caller, and its value 0 tells
 * closeEvent that nothing has been decided yet.
 */
#include "horizontal/forms/frmezone.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/apptype.h"
#include "common/datatag.h"
#include "common/numrules.h"
#include "document/vqdezedado.h"
#include "platform/platform.h"
#include "platform/qt/boxchecks.h"
#include "platform/qt/formops.h"
#include "platform/qt/modal_exec.h"
#include "platform/qt/qt_platform.h"
#include "project/design_rules.h"
#include "project/vqgene.h"
#include "walls/vqejiku.h"

namespace zel {

namespace {

constexpr const char* kZoneTab = "地震地域係数が特殊な地域";
constexpr const char* kUnitTab = "単位壁量が特殊地域";

double Num(const QLineEdit* box) { return Val(FromQ(box->text())); }

// A factor of 0 or less counts as unset and shows as the neutral 1.00, so it does not pull the
// product of the factors down to 0.
std::string Factor(float v) { return FormatNumber(v > 0 ? v : 1.0f, "0.00"); }

}  // namespace

frmEZone::frmEZone(QWidget* parent) : QDialog(parent) {
    setObjectName("frmEZone");
    setWindowTitle("地震特殊地域の設定");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    tabs = new QTabWidget(this);

    // Tab 0: the special unit wall lengths.
    auto* unit = new QWidget(tabs);
    auto* unitBox = new QVBoxLayout(unit);
    chkUnit = new QCheckBox("令の地震用単位壁量の特殊な地域の設定値を採用", unit);
    unitBox->addWidget(chkUnit);
    auto* roofs = new QHBoxLayout;
    const char* roofCaptions[] = {"軽い屋根　m/㎡", "重い屋根　m/㎡"};
    for (size_t r = 0; r < 2; ++r) {
        auto* frame = new QGroupBox(roofCaptions[r], unit);
        auto* grid = new QGridLayout(frame);
        const char* columns[] = {"3階建て", "2階建て", "平屋建て"};
        for (int c = 0; c < 3; ++c) grid->addWidget(new QLabel(columns[c], frame), 0, c + 1);
        const char* rows[] = {"３階", "２階", "１階"};
        for (int s = 0; s < 3; ++s) grid->addWidget(new QLabel(rows[s], frame), s + 1, 0);
        auto box = [&](int row, int col) {
            auto* b = new QLineEdit(frame);
            b->setMaximumWidth(70);
            grid->addWidget(b, row, col);
            // A unit length of 0 or less may not be left.
            LeaveCheckInstall(b, [b] { return Num(b) > 0; });
            return b;
        };
        // Storey s goes to grid row 4 - s and array index s - 1: storey 3 lands on row 1, storey 1
        // on row 3. The two-storey column starts on row 2 and the single storey sits on row 3, so
        // the ground floors line up beside their label.
        for (int s = 3; s >= 1; --s) txtEUnit3[r][static_cast<size_t>(s - 1)] = box(4 - s, 1);
        for (int s = 2; s >= 1; --s) txtEUnit2[r][static_cast<size_t>(s - 1)] = box(4 - s, 2);
        txtEUnit1[r] = box(3, 3);
        roofs->addWidget(frame);
    }
    unitBox->addLayout(roofs);
    tabs->addTab(unit, kUnitTab);

    // Tab 1: the factors of a special seismic zone.
    auto* zone = new QWidget(tabs);
    auto* zoneBox = new QVBoxLayout(zone);
    chkEZone = new QCheckBox("特殊地域", zone);
    zoneBox->addWidget(chkEZone);
    fraZone = new QGroupBox(zone);
    auto* grid = new QGridLayout(fraZone);
    auto field = [&](const char* caption, int row) {
        grid->addWidget(new QLabel(caption, fraZone), row, 0);
        auto* b = new QLineEdit(fraZone);
        grid->addWidget(b, row, 1);
        return b;
    };
    txtZoneName = field("地域名称", 0);
    txtEzoneValue = field("地震地域係数", 1);
    txtBuildFactor = field("建物用途係数", 2);
    txtEzoneComment = field("その他考慮する倍率の名称/ｺﾒﾝﾄ", 3);
    txtSpecial = field("その倍率", 4);
    LeaveCheckInstall(txtEzoneValue, [b = txtEzoneValue] { return Num(b) > 0; });
    // Above 0 without a word; above its most (where the seismic forces it
    // makes could no longer be printed) with the bound.
    LeaveCheckInstall(txtBuildFactor, [b = txtBuildFactor] {
        const double v = Num(b);
        return v > 0 && InputNumCheck(ShortestTextD(v), 0.0, kUseFactorMost, 0.0) == 0;
    });
    // Its further factor, multiplied in as I is: any number up to the same most.
    LeaveCheckInstall(txtSpecial, [b = txtSpecial] {
        const double v = Num(b);
        return !(v > kOtherFactorMost) ||
               InputNumCheck(ShortestTextD(v), 0.0, kOtherFactorMost) == 0;
    });
    zoneBox->addWidget(fraZone);
    tabs->addTab(zone, kZoneTab);

    cmdOK = new QPushButton("OK", this);
    cmdCancel = new QPushButton("Cancel", this);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    // Keeps EUnitFlag in step with the box, because StoreValues hands the field, not the box, to
    // the wall analysis.
    connect(chkUnit, &QCheckBox::toggled, this, [this](bool on) { EUnitFlag = on ? 1 : 0; });
    lblMsg = new QLabel(this);
    lblMsg->setObjectName("lblMsg");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* top = new QVBoxLayout(this);
    top->addWidget(tabs);
    top->addLayout(buttons);
    top->addWidget(lblMsg);

    // The map is also the list of widgets to watch: each key gets the event filter below, and
    // eventFilter looks the hint up by widget. A further hint needs only an entry here.
    help_ = {{cmdCancel, "設定せず フォームを閉じます。"},
             {cmdOK, "設定してフォームを閉じます。"},
             {txtBuildFactor, "建物用途係数を入力してください。"},
             {txtEzoneValue, "地域係数を入力してください。"},
             {txtZoneName, "地域名称を入力してください。"},
             {fraZone, QString(kZoneTab) + "の係数・倍率はすべて掛け合わされます "}};
    for (QObject* o : help_.keys()) o->installEventFilter(this);
    tabs->tabBar()->installEventFilter(this);
    installEventFilter(this);
    for (QLineEdit* b : {txtZoneName, txtEzoneValue, txtBuildFactor}) SelectAllOnFocus(b);
    // Comes last, since it writes into boxes that must already exist, and its ticks reach
    // EUnitFlag through the connection made above.
    FormLoad();
}

void frmEZone::FormLoad() {
    mOKCancel = 0;
    VQdezeDado* doc = Document();
    VQGene* g = doc ? doc->Gene() : nullptr;
    VQEJiku* j = doc ? doc->VIVozorud() : nullptr;
    if (g) {
        txtZoneName->setText(ToQ(g->EZoneSpecialName().empty() ? std::string("地震地域係数")
                                                               : g->EZoneSpecialName()));
        txtEzoneValue->setText(ToQ(Factor(g->EZoneValue())));
        txtBuildFactor->setText(ToQ(Factor(g->EBuildFactor())));
        txtSpecial->setText(ToQ(Factor(g->EZoneOtherFactor())));
        txtEzoneComment->setText(ToQ(g->EZoneComment()));
        // StoreValues writes the factors but not this index; the state of the box leaves the
        // dialog through `special` in Run.
        chkEZone->setChecked(g->EZoneIndex() == 5);
    }
    if (j) {
        for (size_t r = 0; r < 2; ++r) {
            const auto roof = static_cast<int16_t>(r + 1);
            for (int16_t s = 1; s <= 3; ++s)
                txtEUnit3[r][static_cast<size_t>(s - 1)]->setText(
                    ToQ(ShortestText(j->EUnit(3, s, roof))));
            for (int16_t s = 1; s <= 2; ++s)
                txtEUnit2[r][static_cast<size_t>(s - 1)]->setText(
                    ToQ(ShortestText(j->EUnit(2, s, roof))));
            txtEUnit1[r]->setText(ToQ(ShortestText(j->EUnit(1, 1, roof))));
        }
        chkUnit->setChecked(j->EUnitFlag() != 0);
        EUnitFlag = j->EUnitFlag() != 0 ? 1 : 0;
    }
    // Application types 1 and 3 open on the unit wall lengths, the others on the zone factors.
    tabs->setCurrentIndex(CurrentAppType == 1 || CurrentAppType == 3 ? 0 : 1);
}

// The form lives on the stack, so its boxes can still be read after the modal run. `special` is
// set after a cancel too, and so has to be read together with the returned mOKCancel.
int16_t frmEZone::Run(QWidget* owner, bool& special) {
    frmEZone form(owner);
    ModalExec(&form);
    special = form.chkEZone->isChecked() || form.chkUnit->isChecked();
    return form.mOKCancel;
}

// Takes each roof as a whole: a zero in one of its six boxes skips all six, while the other roof
// is still written. A return of 0 can therefore follow a partial store. Without a wall analysis it
// returns 0 and shows no message.
int16_t frmEZone::UnitCheck() {
    VQdezeDado* doc = Document();
    VQEJiku* j = doc ? doc->VIVozorud() : nullptr;
    if (!j) return 0;
    j->EUnitFlag(chkUnit->isChecked() ? 1 : 0);
    std::string failure;
    for (size_t r = 0; r < 2; ++r) {
        // Fixed order: 0 to 2 are the storeys of three, 3 and 4 those of two, 5 the single storey.
        // Hence s - 1 and s + 2 as indexes below: storey 2 of two is box 4.
        const std::array<QLineEdit*, 6> boxes = {txtEUnit3[r][0], txtEUnit3[r][1], txtEUnit3[r][2],
                                                 txtEUnit2[r][0], txtEUnit2[r][1], txtEUnit1[r]};
        bool zero = false;
        for (QLineEdit* b : boxes) zero |= Num(b) == 0;
        if (zero) {
            failure = r == 0 ? "軽い屋根の単位壁量の０は、許されません。"
                             : "単位壁量の０は、許されません。";
            continue;
        }
        const auto roof = static_cast<int16_t>(r + 1);
        for (int16_t s = 1; s <= 3; ++s)
            j->EUnit(3, s, roof, static_cast<float>(Num(boxes[static_cast<size_t>(s - 1)])));
        for (int16_t s = 1; s <= 2; ++s)
            j->EUnit(2, s, roof, static_cast<float>(Num(boxes[static_cast<size_t>(s + 2)])));
        j->EUnit(1, 1, roof, static_cast<float>(Num(boxes[5])));
    }
    if (!failure.empty()) {
        MsgBox(failure, kExclamation, "特殊地域地震単位壁量");
        return 0;
    }
    return 1;
}

// The factors are written only after their limits and the question below have passed. The wall
// lengths come second, so a refusal there finds the zone factors already stored. With the zone box
// unticked the general items stay untouched.
bool frmEZone::StoreValues(bool fromOk) {
    VQdezeDado* doc = Document();
    VQGene* g = doc ? doc->Gene() : nullptr;
    bool stored = false;
    if (chkEZone->isChecked()) {
        // A use factor past its most, typed and closed without leaving its box.
        if (Num(txtBuildFactor) > kUseFactorMost &&
            InputNumCheck(ShortestTextD(Num(txtBuildFactor)), 0.0, kUseFactorMost, 0.0) != 0) {
            tabs->setCurrentIndex(1);
            txtBuildFactor->setFocus();
            return false;
        }
        if (Num(txtSpecial) > kOtherFactorMost &&
            InputNumCheck(ShortestTextD(Num(txtSpecial)), 0.0, kOtherFactorMost) != 0) {
            tabs->setCurrentIndex(1);
            txtSpecial->setFocus();
            return false;
        }
        // Use 1.25, zone 0.8 and further 1.0 give 1.0, which asks; after Yes the factors are
        // written but `stored` stays false, and mOKCancel becomes 1. With zone 1.0 the product is
        // 1.25, nothing is asked and mOKCancel becomes 11.
        const double product = Num(txtBuildFactor) * Num(txtEzoneValue) * Num(txtSpecial);
        if (product <= 1.0 &&
            MsgBox("係数が1.0以下ですがよろしいですか", kYesNoCancel | kInformation) != kResYes) {
            tabs->setCurrentIndex(1);
            return false;
        }
        const std::string name = FromQ(txtZoneName->text());
        EZoneSpecialName = name.empty() ? "地震地域係数" : name;
        EBuildFactor = static_cast<float>(Num(txtBuildFactor));
        EZoneValue = static_cast<float>(Num(txtEzoneValue));
        EZoneComment = FromQ(txtEzoneComment->text());
        EZoneOtherFactor = static_cast<float>(Num(txtSpecial));
        if (g) {
            g->EZoneSpecialName(EZoneSpecialName);
            g->EBuildFactor(EBuildFactor);
            g->EZoneValue(EZoneValue);
            g->EZoneComment(EZoneComment);
            g->EZoneOtherFactor(EZoneOtherFactor);
        }
        stored = product > 1.0;
    }
    VQEJiku* j = doc ? doc->VIVozorud() : nullptr;
    if (chkUnit->isChecked()) {
        // On this path mOKCancel is still 0, so a closing window ends as Rejected.
        if (UnitCheck() == 0) {
            tabs->setCurrentIndex(0);
            // A closing window still closes, without a result.
            return !fromOk;
        }
        if (j) j->EUnitFlag(EUnitFlag);
    } else {
        // Only the flag is cleared; the lengths held by the wall analysis stay as they are.
        EUnitFlag = 0;
        if (j) j->EUnitFlag(0);
    }
    mOKCancel = static_cast<int16_t>(10 * (stored ? 1 : 0) + 1);
    return true;
}

void frmEZone::cmdOK_Click() {
    if (StoreValues(true)) done(QDialog::Accepted);
}

void frmEZone::cmdCancel_Click() {
    mOKCancel = -1;
    done(QDialog::Rejected);
}

// QDialog calls this on Esc; going through Cancel leaves -1 instead of the undecided 0.
void frmEZone::reject() { cmdCancel_Click(); }

// OK and Cancel have set mOKCancel before they finish, so only a close with nothing decided stores
// here. A false from StoreValues, for a factor over its limit or a question not answered Yes,
// keeps the window open.
void frmEZone::closeEvent(QCloseEvent* event) {
    if (mOKCancel == 0 && !StoreValues(false)) {
        event->ignore();
        return;
    }
    event->accept();
    done(mOKCancel > 0 ? QDialog::Accepted : QDialog::Rejected);
}

bool frmEZone::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter) {
        if (watched == this) {
            lblMsg->clear();
        } else if (watched == tabs->tabBar()) {
            // Pointing at the tab bar also moves the focus to the first box of the page shown: the
            // third storey under the light roof, or the zone name.
            if (tabs->currentIndex() == 0) {
                txtEUnit3[0][2]->setFocus();
                lblMsg->setText(QString(kUnitTab) + "の単位壁量(m/m^2)を入力");
            } else {
                txtZoneName->setFocus();
            }
        } else if (help_.contains(watched)) {
            lblMsg->setText(help_.value(watched));
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace zel
