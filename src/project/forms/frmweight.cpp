/*
 * Edits eight weight texts and the named sets that can fill them. Each combo box entry carries as
 * item data the number by which sets_ knows its set, and selecting an entry copies that set's
 * values into the fields. Adding and deleting go through sets_ and then adjust the combo box to
 * match. Only OK stores the fields in the project and calls Save on the sets.
 */
#include "project/forms/frmweight.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/apptype.h"
#include "document/vqdezedado.h"
#include "platform/platform.h"
#include "platform/qt/modal_exec.h"
#include "platform/qt/qt_platform.h"
#include "project/vqgene.h"

namespace zel {

frmWeight::frmWeight(QWidget* parent) : QDialog(parent) {
    setObjectName("frmWeight");
    setWindowTitle("単位重量の初期値");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    auto* top = new QVBoxLayout(this);
    top->addWidget(new QLabel("地震用単位面積当たり重量 ( 単位 N/㎡ )  ", this));
    auto* grid = new QGridLayout;
    const char* labels[] = {"床 ",  "ﾊﾞﾙｺﾆｰ", "屋根", "外壁",
                            "手摺", "内壁",   "EV",   "耐力壁の既定番号"};
    for (int i = 0; i < 8; ++i) {
        txtWeight[i] = new QLineEdit(this);
        txtWeight[i]->setAlignment(Qt::AlignRight);
        txtWeight[i]->setMaximumWidth(90);
        // Four rows, filled downwards, with a label and a field column for each half: index 5
        // lands in row 1, with its label in column 2 and its field in column 3.
        grid->addWidget(new QLabel(labels[i], this), i % 4, (i / 4) * 2);
        grid->addWidget(txtWeight[i], i % 4, (i / 4) * 2 + 1);
    }
    top->addLayout(grid);
    auto* fixed = new QLabel(
        "EVの値は無視され 最上階 5500 その他7000に固定されています。ﾌﾟﾛﾊﾟﾃｲで変更ください。", this);
    fixed->setWordWrap(true);
    top->addWidget(fixed);
    lblNote = new QLabel(this);
    lblNote->setWordWrap(true);
    top->addWidget(lblNote);
    auto* sets = new QGridLayout;
    txtWeightName = new QLineEdit(this);
    cmbReg = new QComboBox(this);
    cmdRegAdd = new QPushButton("追加保存", this);
    cmdRegDel = new QPushButton("削除", this);
    sets->addWidget(new QLabel("名称", this), 0, 0);
    sets->addWidget(txtWeightName, 0, 1);
    sets->addWidget(cmdRegAdd, 0, 2);
    sets->addWidget(cmbReg, 1, 1);
    sets->addWidget(cmdRegDel, 1, 2);
    top->addLayout(sets);
    auto* exits = new QHBoxLayout;
    exits->addStretch();
    cmdOK = new QPushButton("OK", this);
    cmdCancel = new QPushButton("ｷｬﾝｾﾙ", this);
    cmdOK->setDefault(true);
    exits->addWidget(cmdOK);
    exits->addWidget(cmdCancel);
    top->addLayout(exits);

    // The connections have to be made before FormLoad, whose last step fills the fields through
    // this signal.
    connect(cmbReg, &QComboBox::currentIndexChanged, this, [this] { cmbReg_Click(); });
    connect(cmdRegAdd, &QPushButton::clicked, this, [this] { cmdRegAdd_Click(); });
    connect(cmdRegDel, &QPushButton::clicked, this, [this] { cmdRegDel_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    QWidget* order[] = {txtWeight[0], txtWeight[1], txtWeight[2], txtWeight[3],  txtWeight[4],
                        txtWeight[5], txtWeight[6], txtWeight[7], txtWeightName, cmdRegAdd,
                        cmbReg,       cmdRegDel,    cmdOK,        cmdCancel};
    // Links neighbours only, so the loop stops one short of the end.
    for (size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
    FormLoad();
}

// ok is set only by cmdOK_Click, so every other way of closing the dialog returns false.
bool frmWeight::Run(QWidget* owner) {
    frmWeight form(owner);
    ModalExec(&form);
    return form.ok;
}

void frmWeight::FormLoad() {
    lblNote->setText(
        "重量は、地震力算定の「固定」+「積載」+"
        "「積雪」の合計値で、建設地の条件に合う荷重としてください");
    // The sets are read and the project's own weights handed over before ListEntries is asked for
    // the entries.
    sets_.Read();
    if (VQdezeDado* doc = Document(); doc && doc->Gene()) sets_.ProjectTextSet(*doc->Gene());
    // The first addItem on an empty combo box selects it and would run cmbReg_Click while the list
    // is still being built.
    cmbReg->blockSignals(true);
    cmbReg->clear();
    for (const WeightSets::Entry& e : sets_.ListEntries(EasyMode != 0))
        cmbReg->addItem(ToQ(e.text), e.data);
    cmbReg->blockSignals(false);
    // Filling the box has already made entry 0 current, so selecting 0 again would emit nothing.
    // Going through -1, which cmbReg_Click ignores, makes the next line a real change that loads
    // the fields.
    cmbReg->setCurrentIndex(-1);
    cmbReg->setCurrentIndex(0);
}

void frmWeight::cmbReg_Click() {
    const int i = cmbReg->currentIndex();
    // -1 means nothing is selected, as during the reset in FormLoad or with an empty list.
    if (i < 0) return;
    const auto values = sets_.Show(cmbReg->itemData(i).toInt());
    // A value the set does not hold leaves the text of its field as it is.
    for (size_t k = 0; k < values.size(); ++k)
        if (values[k]) txtWeight[k]->setText(ToQ(*values[k]));
}

void frmWeight::cmdRegAdd_Click() {
    std::array<std::string, 8> fields;
    for (size_t k = 0; k < 8; ++k) fields[k] = FromQ(txtWeight[k]->text());
    int added = 0;
    // Add answers with the reason for a refusal, or an empty text on success. The number of the
    // new set then comes back in added and becomes the item data of its entry.
    const std::string refusal = sets_.Add(FromQ(txtWeightName->text()), fields, added);
    if (!refusal.empty()) {
        MsgBox(refusal);
        return;
    }
    // Placed before "ﾌｧｲﾙﾃﾞｰﾀ", which stays last.
    const int file = cmbReg->findData(WeightSets::kFileEntry);
    // Inserting above the current row moves the current index and emits the signal, which would
    // reload the fields over what the user has typed.
    cmbReg->blockSignals(true);
    // With the file entry at row 2, the new set takes row 2 and the file entry moves to 3. Without
    // a file entry the set goes to the end.
    cmbReg->insertItem(file < 0 ? cmbReg->count() : file, txtWeightName->text(), added);
    cmbReg->blockSignals(false);
}

void frmWeight::cmdRegDel_Click() {
    const int i = cmbReg->currentIndex();
    if (i < 0) return;
    const int data = cmbReg->itemData(i).toInt();
    // The project and file entries are told apart by their item data, not by row, because added
    // sets shift the rows.
    if (data == WeightSets::kProjectEntry) {
        MsgBox("ﾌﾟﾛｼﾞｪｸﾄ用は削除できません");
        return;
    }
    if (data == WeightSets::kFileEntry) {
        MsgBox("ﾌｧｲﾙﾃﾞｰﾀは削除できません");
        return;
    }
    if (MsgBox(FromQ(cmbReg->itemText(i)) + " を削除しますか?", kYesNo + kInformation,
               "単位重量保存") != kResYes)
        return;
    // Uses the number read before the prompt; after removeItem the row i would belong to another
    // entry.
    sets_.Delete(data);
    cmbReg->removeItem(i);
    // Ends on the first entry, whichever row Qt made current after the removal.
    cmbReg->setCurrentIndex(0);
}

void frmWeight::cmdOK_Click() {
    std::array<std::string, 8> fields;
    for (size_t k = 0; k < 8; ++k) fields[k] = FromQ(txtWeight[k]->text());
    // Without a document or gene the weights are not stored, but the sets are still saved and the
    // dialog still reports OK.
    if (VQdezeDado* doc = Document(); doc && doc->Gene())
        WeightSets::StoreWeights(*doc->Gene(), fields);
    sets_.Save();
    ok = true;
    accept();
}

void frmWeight::cmdCancel_Click() { QDialog::reject(); }

// Esc and the close box count as cancel.
void frmWeight::reject() { cmdCancel_Click(); }

}  // namespace zel
