/*
 * Edits the list of quasi bearing-wall specifications on top of the shared SpecListFrame, adding
 * the seven entry boxes, their checks and the print. Run opens it modally on the project's data
 * and returns how it ended. A row travels from the editor's list into the boxes by SiyouDataShow,
 * and back through Fields, from which the cells and the refusal texts are made. The number of
 * storeys, read once at construction, decides whether the print can include the storey-dependent
 * values.
 */
#include "specs/forms/frmhinewall.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "common/datatag.h"
#include "document/vqdezedado.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "platform/qt/boxchecks.h"
#include "platform/qt/formops.h"
#include "platform/qt/listops.h"
#include "platform/qt/modal_exec.h"
#include "platform/qt/qt_platform.h"
#include "walls/vqejiku.h"

namespace zel {

// `storeys` and cmdViewData are set before FormLoad, which stands last. A storey count below 0 is
// taken as 0, so that later tests need only ask for more than 0.
frmHinEWall::frmHinEWall(VQEJiku* project, QWidget* parent)
    : SpecListFrame(HinBraceEditorKind(), project, parent) {
    setObjectName("frmHinEWall");
    storeys = gModel.StoreyCount > 0 ? gModel.StoreyCount : int16_t{0};
    cmdViewData = {cmdCopy, cmdAdd, cmdDel};
    FormLoad();
}

// Without a document the form gets a null project. The results are read after the modal loop has
// ended, while the form is still alive on the stack.
SpecEditorResult frmHinEWall::Run(QWidget* owner) {
    VQdezeDado* doc = Document();
    frmHinEWall form(doc ? doc->VIVozorud() : nullptr, owner);
    ModalExec(&form);
    return {form.m_EndType(), form.m_UndoFile(), form.m_ProjEdit()};
}

void frmHinEWall::FieldsBuild(QGridLayout* grid) {
    QWidget* page = txtNo->parentWidget();
    // `box` points to the member pointer itself, so the loop below can create each line edit and
    // store it in its member.
    struct Field {
        QLineEdit** box;
        const char* name;
        const char* label;
        const char* hint;
    };
    const Field fields[] = {
        {&txtMark, "txtMark", "略称", "略称を入力ください。"},
        {&txtEValue, "txtEValue", "壁倍率", "壁仕様による基本倍率を入力ください。"},
        {&txtKubun, "txtKubun", "区分",
         "告示区分　0=木摺り  1=JAS構造用合板 2=構造用合板 3=パーテイクルボード 4=石膏ボード"},
        {&txtSiyou, "txtSiyou", "仕様", "準耐力壁の仕様を入力ください。"},
        {&txtWh, "txtWh", "開口高さ",
         "準耐力壁として算入するための開口部の控除高さ( 単位 m "
         ")を入力ください。ゼロ または省略された場合、無開口とします。"},
        {&txtBh, "txtBh", "下地高さ",
         "天井高など下地としての全体高さ( 単位 m )を入力ください。ゼロ "
         "または省略された場合、階別天井高さとします。-1　のとき "
         "階高-0.1mとします。負値入力は、階高-|入力値|とします。"},
        {&txtOh, "txtOh", "横架材内法高さ",
         "横架材内法高さ( 単位 m )を入力ください。\nゼロ または省略された場合、階高-0.1mとします。"
         "負値入力は、階高-|入力値|とします。"},
    };
    int row = 1;
    for (const Field& f : fields) {
        *f.box = new QLineEdit(page);
        (*f.box)->setObjectName(f.name);
        grid->addWidget(new QLabel(f.label, page), row, 0);
        grid->addWidget(*f.box, row++, 1);
        CommaKeyRefuse(*f.box);
        HintSet(*f.box, f.hint);
    }
    lblMsg1 = new QLabel("下地高さ・横架材内法高さがともに-1のとき壁倍率とする", page);
    lblMsg1->setObjectName("lblMsg1");
    lblMsg1->setStyleSheet("color: blue;");
    grid->addWidget(lblMsg1, row, 0, 1, 2);
    grid->setColumnStretch(1, 1);

    // True when the focus goes to one of the two lists or the form is hidden; the checks then let
    // the box go. Otherwise a wrong number would keep the user from picking another row, which
    // refills the boxes anyway. It has to be evaluated at the moment of leaving, hence a function
    // and not a value.
    auto intoList = [this] {
        QWidget* to = QApplication::focusWidget();
        return to == LstView || to == lstViewFile || !isVisible();
    };
    // `intoList` is copied into each check, since the local one ends with this method. The value
    // must lie between 0 and 5.
    LeaveCheckInstall(txtEValue, [this, intoList] {
        return intoList() || InputNumCheck(FromQ(txtEValue->text()), 0, 5, 0) == 0;
    });
    LeaveCheckInstall(txtKubun, [this, intoList] {
        return intoList() || InputNumCheck(FromQ(txtKubun->text())) == 0;
    });
    LeaveCheckInstall(txtWh, [this, intoList] {
        return intoList() || InputNumCheck(FromQ(txtWh->text()), 0) == 0;
    });
    HintSet(LstView, "選択するとその行の編集可能です。");
    HintSet(cmdCopy, "ﾃﾞｰﾀの変更を修正登録します。");
    HintSet(cmdAdd, "入力された準耐力壁仕様を上のリストに追加します。略称同一不可");
}

// Rows count from 1, so n = 3 shows rows[2]; an n outside the list changes nothing.
void frmHinEWall::SiyouDataShow(int n) {
    const auto& rows = Editor().rows.rows;
    if (n < 1 || n > static_cast<int>(rows.size())) return;
    std::vector<std::string> row = rows[static_cast<size_t>(n - 1)];
    // Works on a copy, so the stored row keeps its length. A row of 5 cells fills the boxes up to
    // txtSiyou from cells 1 to 4, and the three height boxes become blank.
    row.resize(8);
    txtNo->setText(QString::number(n));
    QLineEdit* boxes[] = {txtMark, txtEValue, txtKubun, txtSiyou, txtWh, txtBh, txtOh};
    // Cell 0 has no box here, hence the shift by one; the order of `boxes` must follow the order
    // of the cells.
    for (size_t i = 0; i < 7; ++i) boxes[i]->setText(ToQ(row[i + 1]));
    ListViewRowSelect(LstView, n);
}

// The braces fill the struct by position, so this order must match its members; the texts are
// passed unconverted.
HinBraceEntryFields frmHinEWall::Fields() const {
    return {FromQ(txtMark->text()),  FromQ(txtEValue->text()), FromQ(txtKubun->text()),
            FromQ(txtSiyou->text()), FromQ(txtWh->text()),     FromQ(txtBh->text()),
            FromQ(txtOh->text())};
}

std::vector<std::string> frmHinEWall::FieldCells() { return HinBraceCells(Fields()); }

std::string frmHinEWall::EntryRefusal(int16_t) { return HinBraceEntryRefusal(Fields()); }

// Judges the two heights together, as the leave checks do not cover them; the reason is shown
// before false is returned.
bool frmHinEWall::EditAllowed(int16_t) {
    const std::string refusal = HinBraceHeightRefusal(FromQ(txtBh->text()), FromQ(txtOh->text()));
    if (refusal.empty()) return true;
    MsgBox(refusal, kInformation, FromQ(windowTitle()));
    return false;
}

// Hands the editor two callbacks, one that prints and one that says whether to. With storeys set
// the second agrees at once without asking; without them the user's answer decides.
void frmHinEWall::Print(int16_t) {
    BusyCursor hourglass;
    Editor().Print(
        static_cast<intptr_t>(winId()), [this](VQEJiku& work) { ChapterPrint(work, 0); },
        [this] {
            // Without storey heights the storey-dependent values are left out.
            return storeys > 0 ||
                   MsgBox(
                       std::string("階高が設定されていません。\r\n") +
                           "「はい」で壁倍率計算を省略して出力します。\r\n「いいえ」で終了します。",
                       kYesNo + kInformation, "準耐力壁の仕様のプレビュー") == kResYes;
        });
}

void frmHinEWall::ChapterPrint(VQEJiku& work, int16_t) {
    // Mode 0 is what a yes to the question in Print leads to: a print without the storey-dependent
    // values. With storeys it is -1.
    int16_t mode = storeys > 0 ? -1 : 0;
    std::string title;
    work.PEwallValuePrint(-1, static_cast<intptr_t>(winId()), mode, title);
}

}  // namespace zel
