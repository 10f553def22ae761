// The tab "個別検討" of the beam design dialog: the registered beams, their
// registration from the batch list, section changes, deleting and printing.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include "common/jobmsg.h"
#include "common/numrules.h"
#include "common/vqerror.h"
#include "members/forms/frmgird.h"
#include "members/gird_design.h"
#include "members/gird_register.h"
#include "members/vqbeam.h"
#include "model/axis_coord.h"
#include "model/screen_terms.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "platform/qt/formops.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_progress.h"
#include "print/chapter_job.h"
#include "project/project_data.h"

namespace zel {

namespace {

constexpr const char* kCrLf = "\r\n";

// The order must match the captions in RegTabConnect. The four coordinates must stay adjacent
// because they are reached as kRX1 + k, and kRColumns must stay last, since its value, 13, is the
// column count.
enum RegColumn { kRNo, kRKai, kRName, kRX1, kRY1, kRX2, kRY2, kRWood, kRB, kRD, kRIndex, kRRatio, kRGno, kRColumns };

// RegListShow adds one item per registered line in order, so for lstView element i answers for
// d.RegLines[i].
std::vector<bool> Selection(QTreeWidget* l) {
    std::vector<bool> s(static_cast<size_t>(l->topLevelItemCount()), false);
    for (int i = 0; i < l->topLevelItemCount(); ++i) s[static_cast<size_t>(i)] = l->topLevelItem(i)->isSelected();
    return s;
}

}  // namespace

// Prepares both lists of the tab, then wires the buttons of the section changes and the wind beams
// too. Call it once, or each click would be handled twice.
void frmGird::RegTabConnect() {
    QStringList h;
    for (const char* t : {"No", "階", "梁名称", "X1", "Y1", "X2", "Y2", "樹種", "B", "D", "Dindex",
                          "検定比", "Gno"})
        h << ToQ(t);
    lstView->setColumnCount(kRColumns);
    lstView->setHeaderLabels(h);
    lstView->header()->setStretchLastSection(false);
    lblRegData->setText(ToQ("登録データ : 0"));
    QStringList wh;
    // These 14 captions must keep the order of WindColumn, by which a clicked line is read back.
    for (const char* t : {"No", "階", "梁番号", "受圧高さ", "樹種", "巾", "背", "火打ち内ｽﾊﾟﾝ",
                          "検定比", "X1", "Y1", "X2", "Y2", "片持"})
        wh << ToQ(t);
    ListView1->setColumnCount(static_cast<int>(wh.size()));
    ListView1->setHeaderLabels(wh);
    connect(cmdCalcReg, &QPushButton::clicked, this, [this] { cmdCalcReg_Click(); });
    connect(cmdBDChange, &QPushButton::clicked, this, [this] { cmdBDChange_Click(); });
    connect(cmdDelLine, &QPushButton::clicked, this, [this] { cmdDelLine_Click(); });
    connect(cmdGirdPrint, &QPushButton::clicked, this, [this] { cmdGirdPrint_Click(); });
    connect(cmdAllPrint, &QPushButton::clicked, this, [this] { cmdAllPrint_Click(); });
    // RegRowShow counts lines from 1, hence the added one.
    connect(lstView, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* it) { RegRowShow(lstView->indexOfTopLevelItem(it) + 1); });
    ChangesConnect();
    WindConnect();
}

// Rebuilds the registered list from d.RegLines and the wind list with it. Clearing the list drops
// its selection, so a handler that needs the selected lines has to read them before calling this.
void frmGird::RegListShow() {
    const GirdDesign& d = *design_;
    lstView->clear();
    // Common width (list width - 850 twips) / 11; the name twice as wide.
    const int common = std::max(36, (lstView->width() - 57) / 11);
    // A list 717 pixels wide gives (717 - 57) / 11 = 60 per column and 120 for the name; a narrow
    // one stops at 36.
    for (int c = 0; c < kRColumns; ++c) lstView->setColumnWidth(c, common);
    lstView->setColumnWidth(kRNo, 30);
    lstView->setColumnWidth(kRName, common * 2);
    // Dindex and Gno are filled for every line but stay out of the user's sight.
    lstView->setColumnHidden(kRIndex, true);
    lstView->setColumnHidden(kRGno, true);
    QList<QTreeWidgetItem*> items;
    for (size_t i = 0; i < d.RegLines.size(); ++i) {
        const GirdRegLine& l = d.RegLines[i];
        auto* it = new QTreeWidgetItem;
        it->setText(kRNo, QString::number(i + 1));
        it->setText(kRKai, ToQ(LevelNameF(l.level)));
        it->setText(kRName, ToQ(l.name));
        for (int k = 0; k < 4; ++k) it->setText(kRX1 + k, ToQ(l.axis[static_cast<size_t>(k)]));
        it->setText(kRWood, QString::number(l.species));
        it->setText(kRB, QString::number(l.B));
        it->setText(kRD, QString::number(l.D));
        it->setText(kRIndex, QString::number(l.ref));
        it->setText(kRRatio, ToQ(FormatNumber(l.ratio, "0.00")));
        it->setText(kRGno, QString::number(l.number));
        items << it;
    }
    // Adding all items in one call spares the view an update for each row.
    lstView->addTopLevelItems(items);
    WindListShow();
    lblRegData->setText(ToQ("登録データ : " + std::to_string(d.RegLines.size())));
    // Showing the first line can replace a width or depth typed into the boxes, so callers read
    // those before the rebuild.
    if (!d.RegLines.empty()) RegRowShow(1);
}

// Copies one registered line into the entry boxes. The line counts from 1; a number outside the
// list, such as 0 for an item that is not found, changes nothing.
void frmGird::RegRowShow(int line) {
    GirdDesign& d = *design_;
    if (line < 1 || line > static_cast<int>(d.RegLines.size())) return;
    txtGird->setText(QString::number(line));
    const GirdRegLine& l = d.RegLines[static_cast<size_t>(line - 1)];
    // One level above the storey count is accepted: with three storeys, levels 1 to 4 pass. The
    // line number is already shown by then.
    if (l.level < 1 || l.level > gModel.StoreyCount + 1) return;
    const GirdResultRow* g = RegLineRow(d, l);
    // Without a result row there are no coordinates to show, so the user is told and the other
    // boxes keep their contents.
    if (!g) {
        MsgBox("No. " + std::to_string(line) + " のﾃﾞｰﾀが不適当です");
        return;
    }
    txtGname->setText(ToQ(l.name));
    // Works on copies, so the conversion leaves the stored result row as it is.
    float x1 = g->x1, y1 = g->y1, x2 = g->x2, y2 = g->y2;
    JikuFractionCoord(x1, y1, x2, y2);
    const float xy[] = {x1, y1, x2, y2};
    for (int k = 0; k < 4; ++k) txtGerdXY[static_cast<size_t>(k)]->setText(ToQ(FormatNumber(xy[k], "0.000")));
    // Species 1 is list row 0. A number outside the list leaves the choice as it was.
    if (l.species >= 1 && l.species <= cmbWoodName->count()) cmbWoodName->setCurrentIndex(l.species - 1);
    txtB->setText(QString::number(l.B));
    txtD->setText(QString::number(l.D));
}

// Registers rows of the batch list in two steps. RegCalc prepares the registration and returns the
// question; a yes completes it with RegFromRows, any other answer goes to RegCalcDecline with the
// same ask. An empty question text means that no row qualified.
void frmGird::cmdCalcReg_Click() {
    GirdDesign& d = *design_;
    const bool byRatio = chkStress->isChecked();
    const float limit = static_cast<float>(Val(FromQ(txtStressValue[0]->text())));
    setEnabled(false);
    GirdRegAsk ask = RegCalc(d, Selection(lstViewGird), byRatio, limit);
    if (!ask.text.empty()) {
        const std::string q = ask.text + kCrLf + kCrLf + "よろしいですか";
        if (MsgBox(q, kYesNo + kInformation) == kResYes) {
            BusyCursor busy;
            RegFromRows(d);
        } else {
            RegCalcDecline(d, ask);
        }
    } else {
        MsgBox("選択されていないか条件に合うものがありません");
    }
    lstViewGird->clearSelection();
    RegListShow();
    setEnabled(true);
}

// Gives every selected registered line the entered section, one line at a time through
// RegRowsSectionSet, and rebuilds the list once at the end.
void frmGird::cmdBDChange_Click() {
    GirdDesign& d = *design_;
    if (d.RegLines.empty()) return;
    const int16_t B = static_cast<int16_t>(Val(FromQ(txtB->text())));
    const int16_t D = static_cast<int16_t>(Val(FromQ(txtD->text())));
    const int16_t species = static_cast<int16_t>(Val(FromQ(txtWno->text())));
    // All three values must be non-zero before any line is touched.
    if (B == 0 || D == 0 || species == 0) {
        MsgBox("巾、背または樹種を設定ください。");
        return;
    }
    const std::vector<bool> sel = Selection(lstView);
    if (std::find(sel.begin(), sel.end(), true) == sel.end()) {
        MsgBox("ﾃﾞｰﾀ行を選択ください。");
        return;
    }
    int16_t over = 0;
    {
        BusyCursor busy;
        setEnabled(false);
        for (size_t i = 0; i < sel.size() && i < d.RegLines.size(); ++i) {
            if (!sel[i]) continue;
            // A line whose result row cannot be found is skipped and the rest go on.
            GirdResultRow* g = RegLineRow(d, d.RegLines[i]);
            if (!g) continue;
            // A depth under the row's minimum needs consent: 180 against a minimum of 210 asks,
            // 210 does not.
            if (D < g->minD) {
                // The wait cursor is lifted for the question and set again afterwards, so that the
                // busy cursor still finds its override when the block ends.
                QApplication::restoreOverrideCursor();
                const int a = MsgBox("指定断面:" + std::to_string(D) + " は最小断面:" +
                                         ShortestText(g->minD) + " より小さいです。" + kCrLf +
                                         "よろしいですか？",
                                     kYesNo + kInformation, "断面変更");
                QApplication::setOverrideCursor(Qt::WaitCursor);
                // Any answer but yes ends the loop. Lines already handled keep the new section,
                // later ones stay untouched.
                if (a != kResYes) break;
            }
            // The counts returned for the lines add up, and one message after the loop covers them
            // all.
            over = static_cast<int16_t>(over + RegRowsSectionSet(d, i, B, D, species));
        }
        setEnabled(true);
    }
    RegListShow();
    if (over > 0) MsgBox("検定比が1.0を超えたものがあります。");
}

void frmGird::cmdDelLine_Click() {
    GirdDesign& d = *design_;
    if (d.RegLines.empty()) return;
    setEnabled(false);
    if (chkAllDel->isChecked()) {
        RegAllDelete(d);
        // The mark is cleared after use, so the next press deletes only selected lines unless the
        // user sets it again.
        chkAllDel->setChecked(false);
    } else {
        RegRowsDelete(d, Selection(lstView));
    }
    RegListShow();
    setEnabled(true);
}

namespace {
// Opens the dialog's own print job; false when it could not be opened.
bool RegJobOpen(QWidget* w) {
    // Both hooks are tested before the call, since either may be unset. A result of 10 or less
    // counts as opened.
    return ChapterJobOpen && ChapterEngine &&
           ChapterJobOpen(-1, reinterpret_cast<intptr_t>(w), "梁断面算定") <= 10;
}
}  // namespace

// Prints all registered beams. The print job is opened before anything is locked or started, so a
// refusal needs no clean-up. RegListToBeam has to fill the beam object before BendGirdSectionPass
// and the output work on it.
void frmGird::cmdAllPrint_Click() {
    GirdDesign& d = *design_;
    VQBeam* beam = d.Beam();
    if (d.RegLines.empty() || !beam) return;
    if (!RegJobOpen(this)) return;
    BusyCursor busy;
    // The tab is disabled before processEvents below, which would otherwise let a waiting click
    // start a second print from inside this one.
    SSTab1->setEnabled(false);
    beam->SearchBDMode(0);
    JobMsgStart(MakeProgressTarget(lblMsg));
    ErrJobStart();
    QApplication::processEvents();
    RegListToBeam(d);
    BendGirdSectionPass(d);
    // The collector is fetched after ErrJobStart and may be null, in which case no caption is set.
    if (VQError* e = ErrCollector()) e->SetCaption("梁部材計算");
    beam->GirdOptionOut(reinterpret_cast<intptr_t>(this), "");
    SSTab1->setEnabled(true);
    ErrJobEnd();
    JobMsgEnd();
}

// Follows the same path as cmdAllPrint_Click, but hands the selection to RegPrintSelected.
void frmGird::cmdGirdPrint_Click() {
    GirdDesign& d = *design_;
    VQBeam* beam = d.Beam();
    if (d.RegLines.empty() || !beam) return;
    if (!RegJobOpen(this)) return;
    BusyCursor busy;
    SSTab1->setEnabled(false);
    JobMsgStart(MakeProgressTarget(lblMsg));
    ErrJobStart();
    if (VQError* e = ErrCollector()) e->SetCaption("梁部材計算");
    beam->SearchBDMode(0);
    RegListToBeam(d);
    BendGirdSectionPass(d);
    // True only when a project is present and its condition 3 is above zero.
    const bool bending = d.Env().project && d.Env().project->CalcCondition_V(3) > 0;
    RegPrintSelected(d, Selection(lstView), bending);
    // Only the ratio cells are rewritten from d.RegLines. A full rebuild through RegListShow would
    // also reload the entry boxes.
    for (size_t i = 0; i < d.RegLines.size() && static_cast<int>(i) < lstView->topLevelItemCount(); ++i)
        lstView->topLevelItem(static_cast<int>(i))->setText(kRRatio, ToQ(FormatNumber(d.RegLines[i].ratio, "0.00")));
    // Cleared only now, because the print call above still had to read the selection.
    lstView->clearSelection();
    SSTab1->setEnabled(true);
    ErrJobEnd();
    JobMsgEnd();
}

}  // namespace zel
