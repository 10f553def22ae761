/*
 * Fills a tab page with the controls for a list of axis lines and keeps that list in step with a
 * state object. The free functions of the core do the list work on state_; the methods here gather
 * input, call them and then redraw through Show, which rebuilds the list widget, the count and the
 * Delete button from state_. The widgets hold no data of their own, so a change to state_ becomes
 * visible only after Show runs.
 */
#include "report/forms/jiku_list_tab.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/numrules.h"
#include "platform/platform.h"

namespace zel {

// The page is the parent of this object and of the controls, so Qt deletes them with it and
// nothing here needs a delete.
JikuListTab::JikuListTab(QWidget* page) : QObject(page) {
    auto* root = new QVBoxLayout(page);
    fraJiku = new QGroupBox("略軸組図", page);
    fraJiku->setObjectName("fraJiku");
    root->addWidget(fraJiku);
    root->addStretch(1);
    auto* grid = new QGridLayout(fraJiku);

    auto* left = new QVBoxLayout;
    auto* posRow = new QHBoxLayout;
    posRow->addWidget(new QLabel("通りの位置", fraJiku));
    txtJiku = new QLineEdit(fraJiku);
    txtJiku->setObjectName("txtJiku");
    posRow->addWidget(txtJiku);
    left->addLayout(posRow);
    auto* fraXY = new QGroupBox("方向別", fraJiku);
    fraXY->setObjectName("fraXY");
    auto* xyBox = new QHBoxLayout(fraXY);
    auto* xyGroup = new QButtonGroup(this);
    const char* xy[2] = {"Ｘ通", "Ｙ通"};
    for (int i = 0; i < 2; ++i) {
        optXY[i] = new QRadioButton(xy[i], fraXY);
        optXY[i]->setObjectName(QString("optXY%1").arg(i));
        xyGroup->addButton(optXY[i], i);
        xyBox->addWidget(optXY[i]);
    }
    optXY[0]->setChecked(true);
    left->addWidget(fraXY);
    const char* modes[3] = {"軸番号指定とします。(小数可）", "X1-Y1(X0-Y0)を原点としての位置で示す。",
                            "絶対座標値で位置を示す。"};
    // These boxes are in no button group, so several can be ticked at once; cmdJikuAdd_Click
    // settles which one counts.
    for (int i = 0; i < 3; ++i) {
        chkOffSet[i] = new QCheckBox(modes[i], fraJiku);
        chkOffSet[i]->setObjectName(QString("chkOffSet%1").arg(i));
        left->addWidget(chkOffSet[i]);
    }
    chkOffSet[0]->setChecked(true);
    left->addWidget(new QLabel("梁成は 伏図 の梁成を採用します。", fraJiku));
    left->addStretch(1);
    grid->addLayout(left, 0, 0);

    auto* mid = new QVBoxLayout;
    lstJiku = new QListWidget(fraJiku);
    lstJiku->setObjectName("lstJiku");
    lstJiku->setMinimumWidth(140);
    mid->addWidget(lstJiku, 1);
    lblJikuCount = new QLabel(fraJiku);
    lblJikuCount->setObjectName("lblJikuCount");
    mid->addWidget(lblJikuCount);
    txtTori = new QLineEdit(fraJiku);
    txtTori->setObjectName("txtTori");
    txtTori->setReadOnly(true);
    mid->addWidget(txtTori);
    grid->addLayout(mid, 0, 1);

    auto* buttons = new QVBoxLayout;
    cmdJikuAdd = new QPushButton("追加", fraJiku);
    cmdJikuAdd->setObjectName("cmdJikuAdd");
    cmdJikuDel = new QPushButton("削除", fraJiku);
    cmdJikuDel->setObjectName("cmdJikuDel");
    cmdWallLine = new QPushButton("耐力壁通り", fraJiku);
    cmdWallLine->setObjectName("cmdWallLine");
    cmdWallLine->setToolTip("ﾘｽﾄを耐力壁通りに設定");
    cmdJikuApply = new QPushButton("適用", fraJiku);
    cmdJikuApply->setObjectName("cmdJikuApply");
    // A push button in a dialog is auto-default, so Enter typed in txtJiku could press one of
    // them; switching that off leaves Enter without such an effect.
    for (QPushButton* b : {cmdJikuAdd, cmdJikuDel, cmdWallLine, cmdJikuApply}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    grid->addLayout(buttons, 0, 2);

    connect(cmdJikuAdd, &QPushButton::clicked, this, [this] { cmdJikuAdd_Click(); });
    connect(cmdJikuDel, &QPushButton::clicked, this, [this] { cmdJikuDel_Click(); });
    connect(cmdWallLine, &QPushButton::clicked, this, [this] { JikuListSet(1); });
    connect(cmdJikuApply, &QPushButton::clicked, this, [this] { JikuListApply(); });
    // The read-only box follows clicks in the list; it is not filled when the code itself selects
    // a row.
    connect(lstJiku, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { txtTori->setText(item ? item->text() : QString()); });
    // Runs last because it needs the list, the label and the Delete button to exist.
    Show();
}

void JikuListTab::Show() {
    // Clearing also drops the current row and the selection, so a caller that wants a row selected
    // must set it after Show. Rows are added in the order of state_.entries, which makes a row
    // number an index into the entries.
    lstJiku->clear();
    for (const std::string& e : state_.entries) lstJiku->addItem(QString::fromStdString(e));
    lblJikuCount->setText(QString::fromStdString(state_.CountText()));
    cmdJikuDel->setEnabled(!state_.entries.empty());
}

void JikuListTab::JikuListSet(int16_t mode) {
    // The zel:: prefix is needed: the member of the same name hides the core function, and the
    // unqualified call with two arguments would not compile.
    zel::JikuListSet(state_, mode);
    Show();
}

void JikuListTab::JikuListJoin() { zel::JikuListJoin(state_); }

void JikuListTab::JikuListApply() { zel::JikuListApply(state_); }

void JikuListTab::cmdJikuAdd_Click() {
    const float value = static_cast<float>(Val(txtJiku->text().toStdString()));
    // The first ticked box wins: with boxes 1 and 2 ticked the mode is 1. With none ticked, -1
    // goes to the core function.
    int16_t mode = -1;
    for (int i = 0; i < 3; ++i)
        if (chkOffSet[i]->isChecked()) {
            mode = static_cast<int16_t>(i);
            break;
        }
    const JikuAddResult r = zel::JikuListAdd(state_, value, optXY[0]->isChecked(), mode);
    // A refusal and a line merely not added are told apart by the message style; both leave the
    // list widget as it was.
    if (r.refused) {
        MsgBox(r.message, kCritical, "軸組図作成");
        return;
    }
    if (!r.added) {
        MsgBox(r.message);
        return;
    }
    Show();
    // The row is looked up by its label, since the core may have placed the new entry anywhere in
    // the list.
    const auto found = lstJiku->findItems(QString::fromStdString(r.label), Qt::MatchExactly);
    if (!found.isEmpty()) lstJiku->setCurrentItem(found.front());
}

void JikuListTab::cmdJikuDel_Click() {
    const int row = lstJiku->currentRow();
    // The Delete button is enabled whenever there are entries, even with no row chosen, so a
    // missing selection is caught here. The row then serves as the index of the entry.
    if (row < 0 || lstJiku->selectedItems().isEmpty()) return;
    zel::JikuListDelete(state_, row);
    Show();
}

}  // namespace zel
