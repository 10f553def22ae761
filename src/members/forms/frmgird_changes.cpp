// Section changes of the beam design dialog: the storey standard, one
// width or depth replaced on the listed level, the ratio-based re-search,
// the change of selected rows and the recalculation with the entered
// depths.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include "common/jobmsg.h"
#include "common/numrules.h"
#include "common/vqerror.h"
#include "members/forms/frmgird.h"
#include "members/gird_changes.h"
#include "members/gird_design.h"
#include "members/gird_register.h"
#include "platform/platform.h"
#include "platform/qt/formops.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_progress.h"

namespace zel {

namespace {

constexpr const char* kCrLf = "\r\n";

// Gives one flag for each top-level row in list order, so element i answers for list line i; an
// empty list gives an empty vector. cmdEditBD1_Click passes the flags to EditRowsPick, which so
// needs no widget.
std::vector<bool> Selection(QTreeWidget* l) {
    std::vector<bool> s(static_cast<size_t>(l->topLevelItemCount()), false);
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        s[static_cast<size_t>(i)] = l->topLevelItem(i)->isSelected();
    return s;
}

// A fraction is cut off, not rounded: 120.7 becomes 120. The result must fit 16 bits.
int16_t Whole(const QString& t) { return static_cast<int16_t>(Val(FromQ(t))); }

}  // namespace

// RegTabConnect calls this as part of its own set-up. It must run once, since a second connect
// would run every handler twice per click.
void frmGird::ChangesConnect() {
    connect(cmdStanderdBD, &QPushButton::clicked, this, [this] { cmdStanderdBD_Click(); });
    connect(cmdEditBD[1], &QPushButton::clicked, this, [this] { cmdEditBD1_Click(); });
    connect(cmdGBChange, &QPushButton::clicked, this, [this] { cmdGBDChange_Click(0); });
    connect(cmdGDChange, &QPushButton::clicked, this, [this] { cmdGBDChange_Click(1); });
    connect(cmdEditBD[0], &QPushButton::clicked, this, [this] { cmdEditBD0_Click(); });
    connect(cmdMin2D, &QPushButton::clicked, this, [this] { cmdMin2D_Click(); });
}

// Stores width, depth and species from the three lists as the standard of the selected level. The
// three checks come first because the code below reads the current entry of each list without
// testing it again.
void frmGird::cmdStanderdBD_Click() {
    GirdDesign& d = *design_;
    if (cmbGH->currentIndex() < 0) {
        MsgBox("梁背を選択ください");
        return;
    }
    if (cmbGB->currentIndex() < 0) {
        MsgBox("梁巾を選択ください");
        return;
    }
    if (cmbWoodName->currentIndex() < 0) {
        MsgBox("樹種を選択ください");
        return;
    }
    // The level counts from 1 but the arrays of level widgets count from 0, so level 2 uses
    // element 1.
    const int16_t level = d.SelectedLevel();
    const int s = level - 1;
    optKai[static_cast<size_t>(s)]->setChecked(true);
    const int16_t B = Whole(cmbGB->currentText());
    const int16_t D = Whole(cmbGH->currentText());
    const int16_t species = static_cast<int16_t>(cmbWoodName->currentIndex() + 1);
    // The question appears only when the species differs from what StanderdSpeciesDiffers compares
    // it with. Any answer but yes leaves before the standard is written.
    if (StanderdSpeciesDiffers(d, level, species) &&
        MsgBox(std::string("柱で指定されている梁の階標準樹種と異なります。") + kCrLf +
                   "柱の再計算をしてください。" + kCrLf + kCrLf + "変更しますか",
               kYesNo + kInformation, "梁の階標準樹種-変更") != kResYes)
        return;
    // Disabled only after the last early return, so no path leaves the dialog locked.
    setEnabled(false);
    txtKaiBD[static_cast<size_t>(s)]->setText(QString::number(B) + "x" + QString::number(D));
    txtMaterial[static_cast<size_t>(s)]->setText(QString::number(species));
    StanderdBDSet(d, level, B, D, species);
    // Without the check mark the standard is stored and nothing is recalculated. With it, listed
    // rows are recalculated against the new standard; an empty list has none to work on, so
    // AllCalc runs instead.
    if (chkStanderdCalc->isChecked()) {
        if (!d.ListRows().empty()) {
            BusyCursor busy;
            StanderdBDCalc(d, level, B, D, species);
            RegListShow();
        } else {
            AllCalc(1);
        }
    }
    setEnabled(true);
}

// Replaces one size by another on the listed level: which 0 works on widths, 1 on depths. The list
// gives the old size and the text box the new one.
void frmGird::cmdGBDChange_Click(int which) {
    GirdDesign& d = *design_;
    QComboBox* list = which == 0 ? cmbGB : cmbGH;
    if (list->currentIndex() < 0) return;
    int16_t from = static_cast<int16_t>(Val(FromQ(list->currentText())));
    int16_t to = static_cast<int16_t>(Val(FromQ(txtGBD[static_cast<size_t>(which)]->text())));
    const char* word = which == 0 ? "巾" : "背";
    if (to == 0) {
        MsgBox(std::string(word) + "を入力ください。");
        return;
    }
    if (to == from) {
        MsgBox(std::string(word) + "ﾘｽﾄと入力" + word + "が同じです。");
        return;
    }
    // The check mark reverses the direction. With 105 in the list and 120 in the box, 105 becomes
    // 120; when checked, 120 becomes 105. The messages below report the swapped values.
    if (chkList->isChecked()) std::swap(from, to);
    const int16_t level = d.ListLevel();
    int32_t n = 0;
    {
        // The inner block ends the busy cursor before the result message opens.
        BusyCursor busy;
        setEnabled(false);
        // The dimension that is not being replaced is passed as a pair of zeros.
        n = which == 0 ? ListSizeChange(d, level, from, 0, to, 0)
                       : ListSizeChange(d, level, 0, from, 0, to);
        RegListShow();
        lblMsg->clear();
        setEnabled(true);
    }
    // With no match the flag d.stored keeps its value, because nothing was changed.
    if (n == 0) {
        MsgBox(std::to_string(from) + "を " + std::to_string(to) + " に変更するものはありません");
        return;
    }
    d.stored = false;
    MsgBox(std::to_string(n) + "ｹ と その他同一梁の" + word + " " + std::to_string(from) + " を " +
           std::to_string(to) + " に変更しました。");
}

// Works in two steps: RatioRowsPick collects the rows by the two limits, and after the user's yes
// RatioRowsChange works on that same pick. Both steps run inside one error job, which is closed on
// every path.
void frmGird::cmdEditBD0_Click() {
    GirdDesign& d = *design_;
    const float r1 = static_cast<float>(Val(FromQ(txtStressValue[1]->text())));
    const float r2 = static_cast<float>(Val(FromQ(txtStressValue[2]->text())));
    ErrJobStart();
    const GirdRatioPick pick = RatioRowsPick(d, r1, r2);
    if (pick.taken.empty()) {
        MsgBox("判定比が大きいものはありません");
    } else {
        // With three rows taken and two of the same beam, the question reads "3ヶ
        // 同一梁2ヶあります。変更しますか？".
        std::string q = std::to_string(pick.taken.size()) + "ヶ";
        if (!pick.same.empty()) q += "  同一梁" + std::to_string(pick.same.size()) + "ヶ";
        q += "あります。変更しますか？";
        if (MsgBox(q, kYesNo + kInformation) == kResYes) {
            BusyCursor busy;
            setEnabled(false);
            RatioRowsChange(d, pick, r1);
            RegListShow();
        }
    }
    ErrJobEnd();
    lstViewGird->clearSelection();
    setEnabled(true);
    d.stored = false;
}

// Gives the selected rows the chosen section. EditRowsPick sorts the selection into rows to change
// and unchanged lines, EditRowsReport words the question, and EditRowsCalc does the change after a
// yes.
void frmGird::cmdEditBD1_Click() {
    GirdDesign& d = *design_;
    // A list without a choice counts as 0, which the tests below refuse.
    const int16_t D = cmbGH->currentIndex() < 0 ? int16_t{0} : Whole(cmbGH->currentText());
    const int16_t B = cmbGB->currentIndex() < 0 ? int16_t{0} : Whole(cmbGB->currentText());
    const int16_t species = static_cast<int16_t>(cmbWoodName->currentIndex() + 1);
    // The species list names the chosen rows' species; none is chosen while
    // their species differ, and then the user picks the one to give them.
    const bool chosen = !lstViewGird->selectedItems().isEmpty();
    // The chain reports only the first missing entry; the next test then repeats the conditions as
    // the gate for the work.
    if (D <= 0) MsgBox("梁背を選択ください");
    else if (B <= 0) MsgBox("梁巾を選択ください");
    else if (species <= 0 && chosen) MsgBox("樹種を選択ください");
    if (D > 0 && B > 0 && (species > 0 || !chosen)) {
        const GirdEditPick pick = EditRowsPick(d, Selection(lstViewGird), B, D, species);
        // Lines that would not change lose their selection before the report opens, so the list
        // then marks the remaining ones.
        for (size_t line : pick.unchangedLines)
            if (QTreeWidgetItem* it = lstViewGird->topLevelItem(static_cast<int>(line)))
                it->setSelected(false);
        if (pick.taken.empty() && pick.unchangedLines.empty()) {
            MsgBox(std::string("選択されていないかもしれません") + kCrLf +
                   "条件に合う選択ﾃﾞｰﾀはありません");
        } else {
            const std::string report = EditRowsReport(pick);
            // When all that was picked is unchanged, the report is a plain notice with nothing to
            // confirm.
            if (pick.taken.empty()) {
                MsgBox(report);
            } else if (MsgBox(report, kYesNo + kInformation) == kResYes) {
                // Called before the calculation, and only if the pick counts at least one wall and
                // a callback has been set.
                if (pick.walls > 0 && memberDesignOff_) memberDesignOff_();
                int32_t over = 0;
                {
                    BusyCursor busy;
                    setEnabled(false);
                    over = EditRowsCalc(d, pick, B, D, species);
                    RegListShow();
                }
                if (over > 0) MsgBox("検定比が 1.0　を超えたものがあります。");
            }
        }
    }
    lstViewGird->clearSelection();
    setEnabled(true);
    d.stored = false;
}

// Finds the rows first, asks with their count, and hands the same rows to Min2DCalc, so the number
// confirmed is the number passed on. Each early return after the lock must enable the dialog
// again.
void frmGird::cmdMin2D_Click() {
    GirdDesign& d = *design_;
    if (d.ListRows().empty()) return;
    setEnabled(false);
    const std::vector<int32_t> rows = Min2DRows(d);
    if (rows.empty()) {
        MsgBox("最小断面が小さいものはありません");
        setEnabled(true);
        return;
    }
    if (MsgBox(std::to_string(rows.size()) + "ヶあります。変更しますか？", kYesNo + kInformation) !=
        kResYes) {
        setEnabled(true);
        return;
    }
    {
        BusyCursor busy;
        // Progress goes to lblMsg between this call and JobMsgEnd, so the two must stay paired.
        JobMsgStart(MakeProgressTarget(lblMsg));
        const int32_t over = Min2DCalc(d, rows);
        JobMsgEnd();
        RegListShow();
        d.stored = false;
        if (over > 0)
            MsgBox("指定断面が最小断面以下のものが " + std::to_string(over) + " ヶあります。");
    }
    setEnabled(true);
}

}  // namespace zel
