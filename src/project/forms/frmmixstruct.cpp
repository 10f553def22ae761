/*
 * Loads and edits three settings of a mixed structure. The constructor connects the toggle
 * handlers before it sets the controls, so loading stored values runs the same handlers as a
 * user's click. A change of the storey kind or of the flag goes to the project at once. The floor
 * choice is read only at OK, when MixStructStore writes all three settings together.
 */
#include "project/forms/frmmixstruct.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "document/vqdezedado.h"
#include "project/gene_edit.h"
#include "project/project_file.h"
#include "project/vqgene.h"

namespace zel {

namespace {

// Null without a document or without its gene, so callers test the result before each use.
VQGene* Gene() { return Document() ? Document()->Gene() : nullptr; }

// Fills opts in display order, so the array index is the option number used by the handlers. The
// frame owns the buttons, layout and group through Qt parenting.
QGroupBox* OptionFrame(QWidget* parent, const char* title, std::array<QRadioButton*, 2>& opts,
                       const char* first, const char* second) {
    auto* frame = new QGroupBox(title, parent);
    auto* box = new QVBoxLayout(frame);
    auto* group = new QButtonGroup(frame);
    opts[0] = new QRadioButton(first, frame);
    opts[1] = new QRadioButton(second, frame);
    for (QRadioButton* o : opts) {
        group->addButton(o);
        box->addWidget(o);
    }
    return frame;
}

}  // namespace

frmMixStruct::frmMixStruct(QWidget* parent) : QDialog(parent) {
    setObjectName("frmMixStruct");
    setWindowTitle("混構造の設定");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    auto* top = new QVBoxLayout(this);
    top->addWidget(OptionFrame(this, "1階の架構の種別", optKouzou, "１階鉄骨造", "１階RC造"));
    top->addWidget(OptionFrame(this, "2F床の構造", opt2F, "RCなどの版", "木造床"));
    chk593 = new QCheckBox("告示593指定建築物", this);
    top->addWidget(chk593);
    auto* exits = new QHBoxLayout;
    exits->addStretch();
    const char* captions[] = {"設定終了", "ｷｬﾝｾﾙ"};
    for (int i = 0; i < 2; ++i) {
        cmdExit[i] = new QPushButton(captions[i], this);
        connect(cmdExit[i], &QPushButton::clicked, this, [this, i] { cmdExit_Click(i); });
        exits->addWidget(cmdExit[i]);
    }
    cmdExit[0]->setDefault(true);
    top->addLayout(exits);

    // Load: the click rules run as the options are set.
    for (int i = 0; i < 2; ++i)
        connect(optKouzou[i], &QRadioButton::toggled, this, [this, i](bool on) {
            // A change of choice toggles both buttons. Only the one going on may store its index,
            // or the one going off would store its own as well.
            if (on) optKouzou_Click(i);
        });
    connect(chk593, &QCheckBox::toggled, this, [this] { chk593_Click(); });
    // setChecked emits toggled only on a change, so a stored 0 writes nothing back.
    chk593->setChecked(ProjectFile().kokuji593 != 0);
    if (VQGene* g = Gene()) {
        // The stored kind is one above the option index: 1 checks option 0, 2 checks option 1, and
        // 0 leaves both unchecked.
        if (g->MixStructure() > 0) optKouzou[g->MixStructure() - 1]->setChecked(true);
        opt2F[g->Mix2Flor() == 1 ? 1 : 0]->setChecked(true);
    }
}

void frmMixStruct::optKouzou_Click(int index) {
    if (VQGene* g = Gene()) g->MixStructure(static_cast<int16_t>(index + 1));
}

void frmMixStruct::chk593_Click() { ProjectFile().kokuji593 = chk593->isChecked() ? 1 : 0; }

void frmMixStruct::cmdExit_Click(int index) {
    if (index == 0) {
        if (VQGene* g = Gene()) {
            // -1 when neither kind is checked; MixStructStore turns it into the stored 0.
            const int kouzou = optKouzou[0]->isChecked() ? 0 : optKouzou[1]->isChecked() ? 1 : -1;
            MixStructStore(*g, kouzou, opt2F[0]->isChecked() ? 0 : 1, chk593->isChecked());
        }
        accept();
        return;
    }
    // Qualified on purpose: the override of reject calls this method, so an unqualified call would
    // never end.
    QDialog::reject();
}

// Esc and the window's close box arrive here and take the same path as the cancel button.
void frmMixStruct::reject() { cmdExit_Click(1); }

}  // namespace zel
