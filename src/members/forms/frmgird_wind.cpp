// The wind-resisting beams of the tab "個別検討": adding or replacing one,
// deleting, printing, the coordinate conversion of the boxes and a list
// line copied into them.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include "common/numrules.h"
#include "members/forms/frmgird.h"
#include "members/gird_design.h"
#include "members/gird_wind.h"
#include "members/vqbeam.h"
#include "platform/platform.h"
#include "platform/qt/formops.h"
#include "platform/qt/qt_platform.h"
#include "print/chapter_job.h"

namespace zel {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kTitle = "耐風梁";
// The order must match the captions set in RegTabConnect and the cells of each entry in WindLines,
// which WindListShow copies by position. The four coordinates must stay adjacent for kWX1 + k.
enum WindColumn { kWNo, kWKai, kWGno, kWH, kWWood, kWB, kWD, kWBrace, kWRatio, kWX1, kWY1, kWX2, kWY2, kWCanti };

// The last selected line, searched from the end; -1 none.
int LastSelected(QTreeWidget* l) {
    for (int i = l->topLevelItemCount() - 1; i >= 0; --i)
        if (l->topLevelItem(i)->isSelected()) return i;
    return -1;
}

}  // namespace

// Button 0 checks and stores a beam, 1 deletes one and 2 prints. The index is captured by value
// because the loop variable is gone when a click arrives.
void frmGird::WindConnect() {
    for (int i = 0; i < 3; ++i)
        connect(cmdWindBeam[static_cast<size_t>(i)], &QPushButton::clicked, this,
                [this, i] { cmdWindBeam_Click(i); });
    connect(cmdXYChange, &QPushButton::clicked, this, [this] { cmdXYChange_Click(); });
    connect(ListView1, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* it) { ListView1_Click(ListView1->indexOfTopLevelItem(it)); });
}

// The rebuild drops the selection, so LastSelected gives -1 until the user selects a line again.
void frmGird::WindListShow() {
    ListView1->clear();
    QList<QTreeWidgetItem*> items;
    for (const std::vector<std::string>& w : design_->WindLines) {
        auto* it = new QTreeWidgetItem;
        for (size_t c = 0; c < w.size(); ++c) it->setText(static_cast<int>(c), ToQ(w[c]));
        items << it;
    }
    ListView1->addTopLevelItems(items);
}

// The line counts from 0 here, unlike in RegRowShow. Species, width and depth are not copied into
// the input boxes.
void frmGird::ListView1_Click(int line) {
    QTreeWidgetItem* it = ListView1->topLevelItem(line);
    // An index outside the list gives null and leaves the boxes alone.
    if (!it) return;
    txtKai->setText(it->text(kWKai));
    txtGno->setText(it->text(kWGno));
    for (int k = 0; k < 4; ++k) txtWindXY[static_cast<size_t>(k)]->setText(it->text(kWX1 + k));
    txtHiutiSpan->setText(it->text(kWBrace));
    chkCanty->setChecked(Val(FromQ(it->text(kWCanti))) != 0);
    // The boxes now hold absolute coordinates.
    chkChange->setChecked(false);
}

// The check mark tells which form the boxes hold: set for axis positions, clear for absolute
// coordinates. The conversion needs the old state, so the mark flips only afterwards, and a second
// press converts back.
void frmGird::cmdXYChange_Click() {
    std::array<std::string, 4> xy;
    for (size_t k = 0; k < 4; ++k) xy[k] = FromQ(txtWindXY[k]->text());
    const std::array<std::string, 4> out = WindXYConvert(xy, chkChange->isChecked());
    for (size_t k = 0; k < 4; ++k) txtWindXY[k]->setText(ToQ(out[k]));
    chkChange->setChecked(!chkChange->isChecked());
}

void frmGird::cmdWindBeam_Click(int index) {
    GirdDesign& d = *design_;
    VQBeam* beam = d.Beam();
    if (!beam) return;
    if (index == 1) {
        // With several lines selected only the lowest one is removed, and without a question.
        const int line = LastSelected(ListView1);
        if (line < 0) {
            MsgBox("選択されていません。", kOkOnly, kTitle);
            return;
        }
        WindBeamRemoveLine(d, static_cast<size_t>(line));
        WindListShow();
        return;
    }
    // Opening codes above 10 mean failure, and the handler then leaves with the list unchanged.
    if (index == 2) {
        if (!ChapterJobOpen || !ChapterEngine ||
            ChapterJobOpen(-1, reinterpret_cast<intptr_t>(this), "梁断面算定") > 10)
            return;
        int16_t pages = 0;
        {
            BusyCursor busy;
            pages = beam->WindBeamOut();
        }
        // The document is ended only when at least one page was made.
        if (pages > 0) ChapterEngine().EndDoc();
        // The print wrote the ratios back into the records.
        WindLinesRefresh(d);
        // Must follow the refresh, because it draws from WindLines.
        WindListShow();
        return;
    }
    // The boxes are passed on as text; WindBeamCheck judges them and puts any objection in
    // w.refusal.
    WindBeamInput in;
    in.level = FromQ(txtKai->text());
    in.number = FromQ(txtGno->text());
    in.brace = FromQ(txtHiutiSpan->text());
    for (size_t k = 0; k < 4; ++k) in.xy[k] = FromQ(txtWindXY[k]->text());
    in.axis = chkChange->isChecked();
    in.canti = chkCanty->isChecked();
    // The marked option gives 1 or 2; anything else counts as 0.
    in.source = optBD[1]->isChecked() ? 1 : optBD[2]->isChecked() ? 2 : 0;
    // An empty choice gives 0 here, as it does for the width and depth below.
    in.listSpecies = static_cast<int16_t>(cmbWoodName->currentIndex() + 1);
    in.listB = cmbGB->currentIndex() < 0 ? int16_t{0}
                                         : static_cast<int16_t>(Val(FromQ(cmbGB->currentText())));
    in.listD = cmbGH->currentIndex() < 0 ? int16_t{0}
                                         : static_cast<int16_t>(Val(FromQ(cmbGH->currentText())));
    WindBeamCalcResult w;
    {
        BusyCursor busy;
        w = WindBeamCheck(d, in);
    }
    // A cantilever found at the level is one whatever follows.
    if (w.number < 0) chkCanty->setChecked(true);
    // A refusal ends the handler before the question, so nothing is stored.
    if (!w.refusal.empty()) {
        MsgBox(w.refusal, kOkOnly, kTitle);
        return;
    }
    // Only the wording of the question depends on the selection; the checked result is stored by
    // the same call either way.
    const bool replacing = LastSelected(ListView1) >= 0;
    const std::string q = "検定比：" + FormatNumber(w.ratio, "0.00") + kCrLf +
                          (replacing ? "修正登録しますか？" : "追加登録(同一は修正)しますか？");
    if (MsgBox(q, kYesNo, "耐風梁計算") != kResYes) return;
    WindBeamStore(d, w);
    WindListShow();
}

}  // namespace zel
