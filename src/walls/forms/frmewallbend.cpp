/*
 * Lets the user see walls on beams, change the beams and calculate the reduction factors. The
 * constructor builds the widgets and fills both lists from the document's VQBendWall. A click on a
 * beam copies its cells into the inputs, the edit button writes the inputs to the model for the
 * selected beams and reads their cells back, and the calculation takes the beam rows from the list
 * as shown. If it prints, the factor columns of the wall list are refreshed. Column positions are
 * the shared agreement between filling, clicking, editing and calculating.
 */
#include "walls/forms/frmewallbend.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>

#include "common/numrules.h"
#include "common/qt/vqmylib_widgets.h"
#include "document/vqdezedado.h"
#include "materials/list_fillers.h"
#include "materials/vqdatabase.h"
#include "model/model_store.h"
#include "platform/qt/formops.h"
#include "platform/qt/listops.h"
#include "platform/qt/modal_exec.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_progress.h"
#include "project/vqgene.h"
#include "walls/bend_dialog.h"
#include "walls/vqbendwall.h"

namespace zel {

namespace {

// The last column must not stretch, or the widths that ColumnsSet works out would not hold.
QTreeWidget* ListMake(QWidget* parent) {
    auto* l = new QTreeWidget(parent);
    l->setRootIsDecorated(false);
    l->setAllColumnsShowFocus(true);
    l->header()->setStretchLastSection(false);
    return l;
}

// The index is set after the items because Qt selects the first item added to an empty box by
// itself. A listIndex of -1 therefore still ends with nothing chosen.
void ComboFill(QComboBox* box, const ListControl& list) {
    box->clear();
    for (const std::string& s : list.items) box->addItem(ToQ(s));
    box->setCurrentIndex(list.listIndex);
}

// Columns of w each after the fixed ones (form units), the rest of the width
// shared out as the list's width allows.
void ColumnsSet(QTreeWidget* list, const QStringList& names, const QList<double>& twips) {
    list->setColumnCount(static_cast<int>(names.size()));
    list->setHeaderLabels(names);
    // twips needs one entry per name. No column gets narrower than 24 pixels, whatever the width
    // calculation yields.
    for (int i = 0; i < names.size(); ++i)
        list->setColumnWidth(i, std::max(24, TwipsToPixels(list, twips[i])));
}

// Column 0 is left blank for the row number, so cell k of a row lands in column k + 1. Rows are
// appended; callers clear the list first and renumber it afterwards.
void RowsFill(QTreeWidget* list, const std::vector<BendRow>& rows) {
    for (const BendRow& r : rows) {
        QStringList cells{""};
        for (const std::string& c : r) cells << ToQ(c);
        list->addTopLevelItem(new QTreeWidgetItem(cells));
    }
}

// The list's width before the first layout: the fixed form's less its margins
// (the beam list sits in a frame as well).
double ListWidthTwips(QTreeWidget* list, double inset) {
    // Reads the window's width, so the dialog must have its final size before the lists are
    // filled.
    return PixelsToTwips(list, list->window()->width()) - inset;
}

}  // namespace

// Builds the form, then loads it. Sizing comes before the list filling because the column widths
// derive from the window width, and the combo boxes are filled from the project's defaults.
frmEwallBend::frmEwallBend(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::CustomizeWindowHint) {
    setObjectName("frmEwallBend");
    setWindowTitle("梁上耐力壁の低減係数の算定");
    setFont(QFont("IPAGothic", 9));

    Label1 = new QLabel("(&E) 横架材の曲げの影響を考慮するべき耐力壁", this);
    LstView = ListMake(this);
    LstView->setSelectionMode(QAbstractItemView::SingleSelection);
    Label1->setBuddy(LstView);
    fraGird = new QGroupBox("(&G) 当該耐力壁を支持する梁", this);
    LstViewGird = ListMake(fraGird);
    LstViewGird->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* lblB = new QLabel("梁巾(&B)", fraGird);
    cmbGB = new QComboBox(fraGird);
    cmbGB->setToolTip("梁巾を選定してください");
    lblB->setBuddy(cmbGB);
    auto* Label2 = new QLabel("梁背(&D)", fraGird);
    cmbGH = new QComboBox(fraGird);
    cmbGH->setToolTip("梁成を選択してください");
    Label2->setBuddy(cmbGH);
    auto* lblJyusyu = new QLabel("樹種(&J)", fraGird);
    cmbJyusyu = new QComboBox(fraGird);
    lblJyusyu->setBuddy(cmbJyusyu);
    lblMix = new QLabel("混構造梁 EI(kN･cm2/10^6)", fraGird);
    txtMixEI = new QLineEdit(fraGird);
    txtMixEI->setMaximumWidth(100);
    cmdEditBD = new QPushButton("断面・樹種変更(&D)", fraGird);
    // Without mouse tracking Qt sends move events only while a button is held, and the hint in
    // eventFilter would not follow the plain pointer.
    cmdEditBD->setMouseTracking(true);
    cmdEditBD->installEventFilter(this);
    cmdCalc = new QPushButton("計算 (&C)", this);
    cmdExit = new QPushButton("終了 (&X)", this);
    lblMsg = new QLabel(this);
    lblMsg->setStyleSheet("color: blue");
    lblMsg->setMinimumHeight(22);

    auto* edits = new QGridLayout;
    edits->addWidget(lblB, 0, 0);
    edits->addWidget(cmbGB, 0, 1);
    edits->addWidget(Label2, 0, 2);
    edits->addWidget(cmbGH, 0, 3);
    edits->addWidget(lblJyusyu, 0, 4);
    edits->addWidget(cmbJyusyu, 0, 5);
    edits->addWidget(lblMix, 1, 0, 1, 2);
    edits->addWidget(txtMixEI, 1, 2);
    edits->addWidget(cmdEditBD, 1, 4, 1, 2);
    auto* gird = new QVBoxLayout(fraGird);
    gird->addWidget(LstViewGird, 1);
    gird->addLayout(edits);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblMsg, 1);
    buttons->addWidget(cmdCalc);
    buttons->addWidget(cmdExit);
    auto* all = new QVBoxLayout(this);
    all->addWidget(Label1);
    all->addWidget(LstView, 1);
    all->addWidget(fraGird, 1);
    all->addLayout(buttons);
    resize(TwipsToPixels(this, 9210), TwipsToPixels(this, 5220) * 3 / 2);
    // The fixed size also keeps the column widths fitting, as they are worked out once per
    // filling.
    setFixedSize(size());
    cmdCalc->setDefault(true);
    CancelButtonsSet(this, {cmdExit});

    connect(LstViewGird, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { LstViewGird_ItemClick(item); });
    connect(cmdEditBD, &QPushButton::clicked, this, [this] { cmdEditBD_Click(); });
    connect(cmdCalc, &QPushButton::clicked, this, [this] { cmdCalc_Click(); });
    // Leaving needs no saving step, since the beam edits are already in the model.
    connect(cmdExit, &QPushButton::clicked, this, [this] { accept(); });

    // Form load.
    const bool mixed = gModel.MixStructureKind != 0;
    lblMix->setVisible(mixed);
    txtMixEI->setVisible(mixed);
    const VQGene* gene = Document() ? Document()->Gene() : nullptr;
    ListControl species;
    WoodNameListSet(species, "", 0);
    if (gene) {
        // The project's number counts from 1 and the list index from 0. A number outside the list
        // leaves the index that WoodNameListSet chose.
        const int16_t first = gene->WoodBuiFirst(3, "");
        if (first >= 1 && first <= static_cast<int>(species.items.size()))
            species.listIndex = first - 1;
    }
    ComboFill(cmbJyusyu, species);
    std::string width = "120";
    if (gene) {
        std::string bd = gene->WoodBuiBD(gene->WoodBuiNoIndex(3, ""));
        // Lower case lets one search find both x and X: "105X240" gives the width "105". Text
        // without an x keeps the default 120.
        for (char& c : bd) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (const size_t x = bd.find('x'); x != std::string::npos) width = bd.substr(0, x);
    }
    ListControl list;
    HariBListSet(list, width);
    ComboFill(cmbGB, list);
    HariDListSet(list, "240");
    ComboFill(cmbGH, list);
    EwallListSet();
    GirdListSet();
}

// Null without a document, which is why the callers test it before use.
VQBendWall* frmEwallBend::Bend() const { return Document() ? Document()->BendWall() : nullptr; }

// Fills the wall list. With no walls it returns before clearing, so the list stays as it was.
void frmEwallBend::EwallListSet() {
    VQBendWall* bw = Bend();
    if (!bw) return;
    VQdezeDado* doc = Document();
    const std::vector<BendRow> rows = BendWallRows(*bw, doc->VIVozorud(), doc);
    if (bw->BendWallCount() == 0) return;
    // Hidden while it is rebuilt, so the rows are not painted one by one.
    LstView->setVisible(false);
    LstView->clear();
    // The two fixed columns take 800 and the other ten together 10 w, as the -150 and +150 cancel
    // out. At a window width of 9210, w is (9210 - 400 - 1200) / 10 = 761, and the columns take
    // 8410 of the 8810 available.
    const double w = RoundHalfEven((ListWidthTwips(LstView, 400) - 1200) / 10, 0);
    ColumnsSet(LstView,
               {"No", "階", "En", "Hn", "X1", "Y1", "X2", "Y2", "倍率", "倍率", "左/上", "右/下"},
               {400, 400, w - 150, w - 150, w, w, w, w, w, w, w + 150, w + 150});
    RowsFill(LstView, rows);
    LstView->setVisible(true);
    ListViewRenumber(LstView);
}

void frmEwallBend::GirdListSet() {
    VQBendWall* bw = Bend();
    if (!bw || bw->BendGirdCount() == 0) return;
    LstViewGird->setVisible(false);
    LstViewGird->clear();
    // Eight columns get this width though the divisor is 7; the larger deduction of 1900 makes up
    // for it. At 9210, w is 944 and the total is 800 + 8 * 944 = 8352, within the 8510 left after
    // the inset.
    const double w = RoundHalfEven((ListWidthTwips(LstViewGird, 700) - 1900) / 7, 0);
    ColumnsSet(LstViewGird, {"No", "階", "Gn", "X1", "Y1", "X2", "Y2", "B", "D", "樹種"},
               {400, 400, w, w, w, w, w, w, w, w});
    RowsFill(LstViewGird, BendGirdRows(*bw));
    LstViewGird->setVisible(true);
    ListViewRenumber(LstViewGird);
}

// Matches row i to wall number i + 1, so the list must keep the order in which it was filled.
// Columns 10 and 11 take the values of the two ends; the other cells stay.
void frmEwallBend::FactorListSet() {
    VQBendWall* bw = Bend();
    if (!bw) return;
    for (int i = 0; i < LstView->topLevelItemCount(); ++i) {
        const auto n = static_cast<int16_t>(i + 1);
        LstView->topLevelItem(i)->setText(10, ToQ(BendFactorText(bw->EwallValue(n, 1))));
        LstView->topLevelItem(i)->setText(11, ToQ(BendFactorText(bw->EwallValue(n, 2))));
    }
}

// Copies the clicked beam into the inputs. The last column has two meanings: for references below
// 1000 it is read as a species number from 1, for the others it is E·I, used if the structure is
// mixed.
void frmEwallBend::LstViewGird_ItemClick(QTreeWidgetItem* item) {
    if (!item) return;
    VQmyLib::ListBoxIndex(cmbGB, FromQ(item->text(7)));
    VQmyLib::ListBoxIndex(cmbGH, FromQ(item->text(8)));
    const int storey = item->text(1).toInt();
    const int ref = item->text(2).toInt();
    const bool mixed = gModel.MixStructureKind != 0;
    const double value = Val(FromQ(item->text(9)));
    if (ref < 1000) {
        const int n = static_cast<int>(value);
        // A value outside the species list, such as a large E·I, leaves the species choice alone.
        if (n >= 1 && n <= cmbJyusyu->count()) cmbJyusyu->setCurrentIndex(n - 1);
        if (ref < 0 && mixed && storey == 2)
            txtMixEI->setText(QString::number(static_cast<long long>(value)));
    } else if (mixed) {
        txtMixEI->setText(item->text(9));
    }
}

void frmEwallBend::cmdEditBD_Click() {
    const auto b = static_cast<float>(Val(FromQ(cmbGB->currentText())));
    const auto d = static_cast<float>(Val(FromQ(cmbGH->currentText())));
    const auto species = static_cast<int16_t>(cmbJyusyu->currentIndex() + 1);
    const auto ei = static_cast<float>(Val(FromQ(txtMixEI->text())));
    if (b == 0 || d == 0 || species == 0) return;
    // selectedItems returns a list of its own, so deselecting inside the loop does not upset the
    // iteration.
    for (QTreeWidgetItem* item : LstViewGird->selectedItems()) {
        const auto storey = static_cast<int16_t>(item->text(1).toInt());
        const GirdRef ref = item->text(2).toInt();
        const BendEdit r = BendGirdEdit(storey, ref, b, d, species, ei);
        // A refused beam keeps its old cells but is deselected like the others, and the loop goes
        // on with the next one.
        if (r == BendEdit::kEiRefused) VQmyLib::MsgLabelShow("30000以下で入力", lblMsg, true);
        if (r == BendEdit::kSection || r == BendEdit::kEi) {
            // The cells are read back from the model rather than copied from the inputs, so the
            // list shows what was really stored. The three cells go to columns 7 to 9.
            const BendRow cells = BendGirdCells(storey, ref);
            for (int k = 0; k < 3; ++k) item->setText(7 + k, ToQ(cells[static_cast<size_t>(k)]));
        }
        item->setSelected(false);
    }
    // The beams were edited in the model: the project counts as changed.
    DocumentChanged(Document());
}

// Checks the beams and runs the calculation. A failed check, a missing VQBendWall or a run that
// did not print leaves the factors on screen unchanged.
void frmEwallBend::cmdCalc_Click() {
    std::vector<BendRow> rows;
    for (int i = 0; i < LstViewGird->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = LstViewGird->topLevelItem(i);
        BendRow r;
        // Starts at column 1 to drop the row number, which restores the cell order RowsFill was
        // given.
        for (int c = 1; c < item->columnCount(); ++c) r.push_back(FromQ(item->text(c)));
        rows.push_back(std::move(r));
    }
    if (!WoodIndexCheck(rows)) return;
    VQBendWall* bw = Bend();
    if (!bw) return;
    bool printed = false;
    {
        // The inner block ends the busy cursor before the factor columns are written.
        BusyCursor busy;
        printed = BendCalcJob(*bw, calcFlag_, reinterpret_cast<intptr_t>(this),
                              MakeProgressTarget(lblMsg));
    }
    if (printed) FactorListSet();
}

bool frmEwallBend::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cmdEditBD &&
        (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove))
        lblMsg->setText("木造梁は、樹種を選択。混構造梁はE*Iを30000以下で入力してください。");
    // The event is passed on, so the button still reacts normally to the pointer.
    return QDialog::eventFilter(watched, event);
}

void frmEwallBend::Run(QWidget* owner) {
    frmEwallBend form(owner);
    // The flag goes to BendCalcJob unchanged when the user calculates.
    form.CalcFlag(0);
    ModalExec(&form);
}

}  // namespace zel
