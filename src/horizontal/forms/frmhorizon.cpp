/*
 * Edits a list of horizontal-plane specifications by filling in the hooks of the shared list
 * frame. FieldsBuild adds the entry's own boxes, SiyouDataShow copies a chosen row into them, and
 * FieldCells and EntryRefusal pass their contents to functions that make or refuse a row. The rows
 * themselves belong to the HorizonListEditor handed to the base class.
 */
#include "horizontal/forms/frmhorizon.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include "common/datatag.h"
#include "common/numrules.h"
#include "document/vqdezedado.h"
#include "horizontal/horizon_editor.h"
#include "horizontal/vqhorizon.h"
#include "platform/platform.h"
#include "platform/qt/boxchecks.h"
#include "platform/qt/formops.h"
#include "platform/qt/listops.h"
#include "platform/qt/modal_exec.h"
#include "platform/qt/qt_platform.h"
#include "project/project_file.h"

namespace zel {

frmHorizon::frmHorizon(VQHorizon* project, QWidget* parent)
    : SpecListFrame(std::make_unique<HorizonListEditor>(project), parent) {
    setObjectName("frmHorizon");
    for (QRadioButton* r : optSort) r->hide();
    // The base is complete by now, so virtual hooks reached from FormLoad resolve to this class's
    // overrides; inside the base constructor they would not.
    FormLoad();
}

SpecEditorResult frmHorizon::Run(QWidget* owner) {
    VQdezeDado* doc = Document();
    frmHorizon form(doc ? doc->VQHorizon() : nullptr, owner);
    ModalExec(&form);
    return {form.m_EndType(), form.m_UndoFile(), form.m_ProjEdit()};
}

// The unchecked cast holds because the constructor gives the frame a HorizonListEditor.
HorizonListEditor& frmHorizon::Horizon() { return static_cast<HorizonListEditor&>(Editor()); }

void frmHorizon::FieldsBuild(QGridLayout* grid) {
    // Needs the frame to have made txtNo already, as the new boxes go on the same page.
    QWidget* page = txtNo->parentWidget();
    auto labelled = [&](const char* caption, QWidget* box, int row) {
        auto* l = new QLabel(caption, page);
        l->setBuddy(box);
        grid->addWidget(l, row, 0);
        grid->addWidget(box, row, 1);
    };
    txtKigou = new QLineEdit(page);
    txtKigou->setObjectName("txtKigou");
    txtKigou->setMaxLength(15);
    labelled("略称 (&J)", txtKigou, 1);
    cmbKubun = new QComboBox(page);
    cmbKubun->setObjectName("cmbKubun");
    cmbKubun->addItems({"床", "ﾔﾈ", "火打ち"});
    cmbKubun->setCurrentIndex(-1);
    labelled("区分(&K)", cmbKubun, 2);
    txtVN = new QLineEdit(page);
    txtVN->setObjectName("txtVN");
    txtVN->setMaxLength(35);
    labelled("(&V) ⊿Qa kN/m", txtVN, 3);
    txtSiyou = new QPlainTextEdit(page);
    txtSiyou->setObjectName("txtSiyou");
    txtSiyou->setTabChangesFocus(true);
    txtSiyou->setMaximumHeight(60);
    grid->addWidget(new QLabel("水平構面の仕様", page), 4, 0);
    grid->addWidget(txtSiyou, 4, 1, 1, 2);
    lblMsg1 = new QLabel("保存時「区分」でｿｰﾄします", page);
    lblMsg1->setStyleSheet("color: blue;");
    grid->addWidget(lblMsg1, 2, 2);
    grid->setColumnStretch(1, 1);
    for (QWidget* w : {static_cast<QWidget*>(txtKigou), static_cast<QWidget*>(txtNo),
                       static_cast<QWidget*>(txtSiyou), static_cast<QWidget*>(txtVN)})
        CommaKeyRefuse(w);
    // Moving to either list, or hiding the form, passes unchecked, so an unfinished value does not
    // stop the user from picking another row.
    LeaveCheckInstall(txtVN, [this] {
        QWidget* to = QApplication::focusWidget();
        if (to == LstView || to == lstViewFile || !isVisible()) return true;
        return InputNumCheck(FromQ(txtVN->text()), 0, 10, 0) == 0;
    });
    HintSet(LstView, "選択するとその行のﾃﾞｰﾀ編集可能です。");
    HintSet(cmdAdd, "リストに水平構面仕様を追加します。略記号の同一は許されません。");
    HintSet(cmdCopy, "変更登録します。");
    HintSet(txtKigou, "水平構面略記号を入力してください。自動選定で使用します。");
}

// n counts from 1, and a number outside the list leaves the boxes alone.
void frmHorizon::SiyouDataShow(int n) {
    const auto& rows = Editor().rows.rows;
    if (n < 1 || n > static_cast<int>(rows.size())) return;
    std::vector<std::string> row = rows[static_cast<size_t>(n - 1)];
    // Pads a short row, on a copy, so that columns 1 to 4 can be read below.
    row.resize(5);
    txtNo->setText(QString::number(n));
    txtKigou->setText(ToQ(row[1]));
    txtVN->setText(ToQ(row[3]));
    // The row holds the kind from 1, the combo from 0: a stored 2 selects index 1, ﾔﾈ.
    if (const int kubun = static_cast<int>(Val(row[2])); kubun > 0)
        cmbKubun->setCurrentIndex(kubun - 1);
    txtSiyou->setPlainText(ToQ(MarkToBreaks(row[4])).replace("\r\n", "\n"));
}

std::vector<std::string> frmHorizon::FieldCells() {
    std::vector<std::string> cells =
        HorizonCells(FromQ(txtKigou->text()), cmbKubun->currentIndex(), FromQ(txtVN->text()),
                     FromQ(txtSiyou->toPlainText().replace('\n', "\r\n")));
    // The cells begin one column later than the rows shown, so cells[2] is the value SiyouDataShow
    // takes from row[3]. It goes back into the box, which then shows what is registered.
    txtVN->setText(ToQ(cells[2]));
    return cells;
}

std::string frmHorizon::EntryRefusal(int16_t) {
    return HorizonEntryRefusal(FromQ(txtKigou->text()), cmbKubun->currentIndex(),
                               FromQ(txtVN->text()), FromQ(txtSiyou->toPlainText()));
}

void frmHorizon::Print(int16_t) {
    BusyCursor hourglass;
    Editor().Print(static_cast<intptr_t>(winId()), [this](VQEJiku&) {
        int16_t mark = -1;
        Horizon().List().SiyouPrint(false, "", mark);
    });
}

void frmHorizon::ChapterPrint(VQEJiku&, int16_t) {}

}  // namespace zel
