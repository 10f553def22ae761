/*
 * Shows the state of a ZoneCheckForm in a window and hands the user's actions to it. Handlers
 * follow one pattern: Take copies the typed fields and the selected rows into the state, a state
 * method does the work, and Show rebuilds the widgets from the result. Rows are known by their
 * position in the list, which matches state_.rows because Show adds them in that order. showing_
 * keeps changes made by the program from being treated as the user's, and closing_ keeps the exit
 * from running twice.
 */
#include "editor/forms/frmzonecheck.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "editor/cadin.h"
#include "platform/qt/formops.h"
#include "platform/qt/modal_exec.h"
#include "platform/qt/qt_platform.h"

namespace zel {

frmZoneCheck::frmZoneCheck(CadIn& window, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::CustomizeWindowHint),
      state_(&window) {
    setWindowTitle("ゾーン区画確認");
    setFont(QFont("IPAGothic", 9));
    // The window deletes itself once closed, so it has to be created with new, as FormShow does.
    setAttribute(Qt::WA_DeleteOnClose);

    cmbMember = new QComboBox(this);
    cmbMember->setFont(QFont("IPAGothic", 10));  // fixed pitch: the names line up
    cmbMember->setMaxVisibleItems(20);
    chkMuluti = new QCheckBox("複数ｿﾞｰﾝのみ表示", this);

    ListView1 = new QTreeWidget(this);
    ListView1->setColumnCount(8);
    ListView1->setHeaderLabels(
        {"No", "ｺｰﾄﾞ", "部材", "階", "ﾃﾞｰﾀ番号", "区分", "設定区分", "種別"});
    ListView1->setRootIsDecorated(false);
    ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListView1->setAllColumnsShowFocus(true);
    ListView1->header()->setStretchLastSection(false);
    ListView1->setMinimumSize(520, 300);

    auto* zoneBox = new QGroupBox("ｿﾞｰﾝ番号", this);
    txtZone = new QLineEdit("0", zoneBox);
    txtZone->setMaximumWidth(120);
    chkAll = new QCheckBox("すべてのﾃﾞｰﾀ", zoneBox);
    cmdZoneSet = new QPushButton("ｿﾞｰﾝ設定", zoneBox);
    auto* zoneGrid = new QGridLayout(zoneBox);
    zoneGrid->addWidget(txtZone, 0, 0);
    zoneGrid->addWidget(chkAll, 0, 1);
    zoneGrid->addWidget(cmdZoneSet, 0, 2);
    zoneGrid->addWidget(new QLabel("標準ｿﾞｰﾝのとき ：0　　その他：同一ﾚﾍﾞﾙ番号", zoneBox), 1, 0, 1,
                        3);
    zoneGrid->addWidget(new QLabel("所属区分=標準(0) + ( 同一ﾚﾍﾞﾙ番号)", zoneBox), 2, 0, 1, 3);
    zoneGrid->addWidget(new QLabel("複数ｿﾞｰﾝ共通はｿﾞｰﾝ番号をｺﾝﾏ区切りで入力", zoneBox), 3, 0, 1, 3);

    auto* addBox = new QGroupBox(this);
    txtKai = new QLineEdit(addBox);
    txtKai->setMaximumWidth(50);
    txtDno = new QLineEdit(addBox);
    txtDno->setMaximumWidth(70);
    cmdEdit[0] = new QPushButton("追加", addBox);
    cmdEdit[1] = new QPushButton("削除", addBox);
    auto* addRow = new QHBoxLayout(addBox);
    addRow->addWidget(new QLabel("階", addBox));
    addRow->addWidget(txtKai);
    addRow->addWidget(new QLabel("ﾃﾞｰﾀ番号", addBox));
    addRow->addWidget(txtDno);
    addRow->addWidget(cmdEdit[0]);
    addRow->addWidget(cmdEdit[1]);
    addRow->addStretch();

    lblMsg = new QLabel(this);
    lblMsg->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblMsg->setMinimumHeight(22);
    cmdExit[0] = new QPushButton("設定終了", this);
    cmdExit[1] = new QPushButton("ｷｬﾝｾﾙ終了", this);

    auto* top = new QHBoxLayout;
    top->addWidget(cmbMember, 1);
    top->addWidget(chkMuluti);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblMsg, 1);
    bottom->addWidget(cmdExit[0]);
    bottom->addWidget(cmdExit[1]);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(ListView1, 1);
    layout->addWidget(zoneBox);
    layout->addWidget(addBox);
    layout->addLayout(bottom);
    CancelButtonsSet(this, {cmdExit[1]});

    connect(cmbMember, &QComboBox::activated, this, [this](int index) {
        if (showing_) return;
        Take();
        state_.ChoiceSet(index);
        Show();
    });
    // toggled also fires when setChecked changes the box from code, as Show does, so without the
    // showing_ test Show would call itself again through this handler.
    connect(chkMuluti, &QCheckBox::toggled, this, [this](bool on) {
        if (showing_) return;
        Take();
        state_.MultiOnlySet(on);
        Show();
    });
    // There is no Show here, because rebuilding the list would drop the selection the user is
    // making. Only the button's enabled state is brought up to date.
    connect(ListView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) {
        Take();
        state_.RowClick(ListView1->indexOfTopLevelItem(item));
        cmdZoneSet->setEnabled(state_.zoneSetEnabled);
    });
    connect(cmdZoneSet, &QPushButton::clicked, this, [this] {
        Take();
        // Remembered before ZoneSet works on the state. Show rebuilds the list from that state, so
        // the row number and the enabled flag are put back after it, and the button has to be
        // enabled by hand.
        const int clicked = state_.clickedRow;
        if (state_.ZoneSet()) {
            Show();
            // The row stays the one clicked.
            state_.clickedRow = clicked;
            state_.zoneSetEnabled = true;
            cmdZoneSet->setEnabled(true);
        }
    });
    connect(cmdEdit[0], &QPushButton::clicked, this, [this] {
        Take();
        // When RowAdd returns false the list is not rebuilt, and the selection stays as it was.
        if (state_.RowAdd()) Show();
    });
    connect(cmdEdit[1], &QPushButton::clicked, this, [this] {
        Take();
        state_.RowsDelete();
        Show();
    });
    connect(cmdExit[0], &QPushButton::clicked, this, [this] { cmdExit_Click(0); });
    connect(cmdExit[1], &QPushButton::clicked, this, [this] { cmdExit_Click(1); });
}

frmZoneCheck* frmZoneCheck::FormShow(CadIn& window, QWidget* owner,
                                     const std::vector<MemberCode>& list, int32_t check,
                                     int16_t modal) {
    auto* f = new frmZoneCheck(window, owner);
    // Ticking the box would otherwise fire the toggled handler and run Take and Show before the
    // state has received its list.
    f->showing_ = true;
    f->chkMuluti->setChecked(true);
    f->showing_ = false;
    // The state must be filled before Show reads it, and Show must run before adjustSize so that
    // the size fits the contents.
    f->state_.FormShow(list, check);
    f->Show();
    f->adjustSize();
    if (const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Centred across the screen, a tenth of the way down: an area 1080 high puts the top 108
        // below its upper edge.
        f->move(area.left() + (area.width() - f->width()) / 2, area.top() + area.height() / 10);
    }
    // Only 1 waits for the window to close, and then nullptr is returned since the window is
    // finished. With other values the caller gets a pointer that is valid only until the window
    // closes.
    if (modal == 1) {
        ModalExec(f);
        return nullptr;
    }
    f->setModal(false);
    f->show();
    return f;
}

void frmZoneCheck::Take() {
    state_.zoneText = FromQ(txtZone->text());
    state_.kaiText = FromQ(txtKai->text());
    state_.dnoText = FromQ(txtDno->text());
    state_.all = chkAll->isChecked();
    // Emptied first, so the set holds just the present selection and no row numbers from an
    // earlier list.
    state_.selected.clear();
    for (QTreeWidgetItem* item : ListView1->selectedItems())
        state_.selected.insert(ListView1->indexOfTopLevelItem(item));
}

void frmZoneCheck::Show() {
    // Held until the end of the method, because setting the check box below emits its signal.
    showing_ = true;
    if (cmbMember->count() != static_cast<int>(state_.choices.size())) {
        cmbMember->clear();
        for (const ZoneCheckForm::Choice& c : state_.choices)
            cmbMember->addItem(ToQ(c.text), static_cast<int>(c.kind));
    }
    cmbMember->setCurrentIndex(state_.choice);
    chkMuluti->setChecked(state_.multiOnly);
    ListView1->clear();
    for (const ZoneCheckRow& r : state_.rows) {
        QStringList cells;
        for (const std::string& c : r.cells) cells << ToQ(c);
        ListView1->addTopLevelItem(new QTreeWidgetItem(cells));
    }
    for (int c = 0; c < ListView1->columnCount(); ++c) {
        ListView1->resizeColumnToContents(c);
        // Adds 12 pixels to the fitted width, so that neighbouring columns do not touch.
        ListView1->setColumnWidth(c, ListView1->columnWidth(c) + 12);
    }
    lblMsg->setText(ToQ(state_.message));
    cmdZoneSet->setEnabled(state_.zoneSetEnabled);
    showing_ = false;
}

void frmZoneCheck::cmdExit_Click(int index) {
    Take();
    // The state can refuse the exit by returning false, and the window then stays open with its
    // contents. Index 0 is "設定終了" and 1 is "ｷｬﾝｾﾙ終了".
    if (!state_.Exit(index)) return;
    // Must precede close(), since closeEvent would otherwise run Exit(1) on top of the exit just
    // made.
    closing_ = true;
    close();
}

void frmZoneCheck::closeEvent(QCloseEvent* event) {
    // The close box and Escape leave as "ｷｬﾝｾﾙ終了" does.
    if (!closing_) {
        Take();
        // The result is not looked at: a close from the title bar goes through whatever Exit
        // returns.
        state_.Exit(1);
        closing_ = true;
    }
    // Runs on both paths, after Exit has been called by cmdExit_Click or just above.
    state_.Unload();
    event->accept();
}

// Does not call QDialog::reject: the window closes through close() in cmdExit_Click, so closeEvent
// and its Unload are reached on Escape as well.
void frmZoneCheck::reject() {
    if (!closing_) cmdExit_Click(1);
}

}  // namespace zel
