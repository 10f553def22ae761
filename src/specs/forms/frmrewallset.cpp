/*
 * Edits bearing-wall entries on top of SpecListFrame, pairing text boxes with drop-down lists. The
 * text boxes hold the values that are checked and stored; the lists only write codes into them
 * through their index-changed handlers. Those handlers also run when code moves a list, so
 * SiyouDataShow and ComboListSet block signals or set the text afterwards where a handler would
 * overwrite it. The frame calls FieldsBuild once, SiyouDataShow for a chosen row, and FieldCells
 * followed by EntryRefusal when an entry is changed or added.
 */
#include "specs/forms/frmrewallset.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include "common/numrules.h"
#include "common/qt/vqmylib_widgets.h"
#include "document/vqdezedado.h"
#include "platform/platform.h"
#include "platform/qt/boxchecks.h"
#include "platform/qt/listops.h"
#include "platform/qt/modal_exec.h"
#include "platform/qt/qt_platform.h"
#include "specs/spec_entries.h"
#include "walls/vqejiku.h"

namespace zel {

namespace {

// Evenly spaced by 0.5 from 0.5 on, which SiyouDataShow relies on: position i stands for (i + 1) /
// 2. Adding or removing a value in the middle breaks that calculation.
const char* const kValues[] = {"0.5", "1.0", "1.5", "2.0", "2.5",
                               "3.0", "3.5", "4.0", "4.5", "5.0"};
// The position is the code: cmbKubun_Click writes the index into the text box, so the order must
// match the numbers in the captions.
const char* const kKubun[] = {"0 : 筋かい なし",  "1 : 筋かい 15x90", "2 : 筋かい 30x90",
                              "3 : 筋かい 45x90", "4 : 筋かい 90x90", "5 : 鉄筋筋かい",
                              "6 : 土壁",         "7 : 面格子壁",     "8 : 落とし込み板壁"};
// For the first four the position equals the code. The last one sits at position 4 but stands for
// -1, so its code is kept as item data.
const char* const kHoukou[] = {"0 : 筋かい なし", "1 : 始点側が下", "2 : 終点側が下",
                               "3 : たすき掛け", "-1: 未定義"};
const char* const kBoards[] = {"0 : ﾎﾞｰﾄﾞ類なし", "1 : 木ずり以外のﾎﾞｰﾄﾞ類", "2 : 木ずり"};

// Selects an item in code; a position outside the list selects nothing.
void ComboSelect(QComboBox* c, int position) {
    c->setCurrentIndex(position >= 0 && position < c->count() ? position : -1);
}

}  // namespace

// FormLoad runs here because it calls the virtual FieldsBuild, which the base constructor could
// not reach in this class.
frmREwallSet::frmREwallSet(VQEJiku* project, QWidget* parent)
    : SpecListFrame(BraceEditorKind(), project, parent) {
    setObjectName("frmREwallSet");
    FormLoad();
}

// A null project is passed when no document is open. The form is still alive when its results are
// copied after the modal loop.
SpecEditorResult frmREwallSet::Run(QWidget* owner) {
    VQdezeDado* doc = Document();
    frmREwallSet form(doc ? doc->VIVozorud() : nullptr, owner);
    ModalExec(&form);
    return {form.m_EndType(), form.m_UndoFile(), form.m_ProjEdit()};
}

// Adds rows 1 to 8 below the frame's No. field. The brace code and its direction are read-only
// boxes filled from their lists, while the wall factor may also be typed.
void frmREwallSet::FieldsBuild(QGridLayout* grid) {
    QWidget* page = txtNo->parentWidget();
    auto line = [page](const char* name) {
        auto* box = new QLineEdit(page);
        box->setObjectName(name);
        return box;
    };
    auto combo = [page](const char* name) {
        auto* c = new QComboBox(page);
        c->setObjectName(name);
        return c;
    };
    // Puts the label, the box and, where there is one, its list into columns 0, 1 and 2 of a row.
    auto row = [&](int r, const char* label, QWidget* box, QWidget* list = nullptr) {
        grid->addWidget(new QLabel(label, page), r, 0);
        grid->addWidget(box, r, 1);
        if (list) grid->addWidget(list, r, 2);
    };
    txtMark = line("txtMark");
    row(1, "略称", txtMark);
    txtEValue = line("txtEValue");
    cmbEValue = combo("cmbEValue");
    row(2, "壁倍率", txtEValue, cmbEValue);
    txtKubun = line("txtKubun");
    txtKubun->setReadOnly(true);
    cmbKubun = combo("cmbKubun");
    row(3, "筋かい等", txtKubun, cmbKubun);
    txtBraceH = line("txtBraceH");
    txtBraceH->setReadOnly(true);
    cmbHoukou = combo("cmbHoukou");
    row(4, "筋かい方向", txtBraceH, cmbHoukou);
    const char* boardLabels[] = {"ﾎﾞｰﾄﾞ類(外)", "ﾎﾞｰﾄﾞ類(内)"};
    for (size_t i = 0; i < 2; ++i) {
        txtBoard[i] = line(i == 0 ? "txtBoard0" : "txtBoard1");
        cmbBoard[i] = combo(i == 0 ? "cmbBoard0" : "cmbBoard1");
        row(5 + static_cast<int>(i), boardLabels[i], txtBoard[i], cmbBoard[i]);
    }
    txtEsiyou = new QPlainTextEdit(page);
    txtEsiyou->setObjectName("txtEsiyou");
    txtEsiyou->setTabChangesFocus(true);
    txtEsiyou->setMaximumHeight(60);
    grid->addWidget(new QLabel("軸組仕様", page), 7, 0);
    grid->addWidget(txtEsiyou, 7, 1, 1, 2);
    lblMsg1 = new QLabel(page);
    lblMsg1->setObjectName("lblMsg1");
    lblMsg1->setStyleSheet("color: blue;");
    lblMsg1->setWordWrap(true);
    grid->addWidget(lblMsg1, 8, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    ComboListSet();

    // currentIndexChanged also fires when code changes the index, but not when the same item is
    // chosen again. SiyouDataShow has to allow for both.
    connect(cmbEValue, &QComboBox::currentIndexChanged, this, [this] { cmbEValue_Click(); });
    connect(cmbKubun, &QComboBox::currentIndexChanged, this, [this] { cmbKubun_Click(); });
    connect(cmbHoukou, &QComboBox::currentIndexChanged, this, [this] { cmbHoukou_Click(); });
    for (int i = 0; i < 2; ++i)
        connect(cmbBoard[static_cast<size_t>(i)], &QComboBox::currentIndexChanged, this,
                [this, i] { cmbBoard_Click(i); });
    CommaKeyRefuse(txtMark);
    CommaKeyRefuse(txtEsiyou);
    // Moving to a list or closing the form skips the leave checks, so an unfinished entry does not
    // trap the focus.
    auto intoList = [this] {
        QWidget* to = QApplication::focusWidget();
        return to == LstView || to == lstViewFile || !isVisible();
    };
    // A refused mark keeps the focus and shows its reason in the hint line with a beep; the wall
    // factor below uses a message box instead.
    LeaveCheckInstall(txtMark, [this, intoList] {
        if (intoList() || BraceMarkAccepted(FromQ(txtMark->text()))) return true;
        lblMsg->setText("耐力壁の略称を 半角文字 4文字以下で入力してください。");
        QApplication::beep();
        return false;
    });
    LeaveCheckInstall(txtEValue, [this, intoList] {
        if (intoList() || BraceValueAccepted(FromQ(txtEValue->text()))) return true;
        MsgBox("耐力壁の壁倍率は(正の7.0以下)");
        return false;
    });

    HintSet(LstView,
            "選択するとその行の編集可能です。筋かい区分ﾎﾞｰﾄﾞ類では筋かい方向はゼロに固定。");
    HintSet(cmdCopy, "ﾃﾞｰﾀの変更を修正登録します。");
    HintSet(cmdAdd, "入力された耐力壁仕様を上のリストに追加します。略称同一不可");
    HintSet(txtMark, "耐力壁の略称を 半角文字 4文字以下で入力してください。");
    HintSet(txtEValue,
            "耐力壁の壁倍率を入力(7.0以下)、または ( 0.5 - 5.0 )の 0.5 "
            "刻みの値を右のﾘｽﾄから選択してください。");
    HintSet(txtKubun,
            "筋かい等 : 以下でないもの = 0  15x90=1  30x90=2  45x90=3  90x90=4  鉄筋=5  "
            "土壁=6  面格子壁=7  落とし込み板壁=8\n"
            " 筋かいの区分を右のﾘｽﾄから選択してください。");
    HintSet(txtBraceH,
            "筋かい方向 : 筋かいなし = 0   始点側が下 = 1  終点側が下 = 2  たすき掛け = 3\n"
            "未定義 = -1(片筋かいのみ、プロパティ指定で変更可能)\n"
            " 筋かいの方向を右のﾘｽﾄから選択してください。");
    for (QLineEdit* b : txtBoard)
        HintSet(b,
                "ﾎﾞｰﾄﾞ類なし=0  木ずり以外のﾎﾞｰﾄﾞ類=1  木ずり=2\n"
                " ボード類の種別を右のﾘｽﾄから選択してください。");
    HintSet(txtEsiyou, "耐力壁の仕様を入力してください。");
}

// Signals stay blocked while the lists are filled, because clearing a list and adding its first
// item move the current index, and the handlers would write those passing values into the text
// boxes. Each list ends with nothing selected.
void frmREwallSet::ComboListSet() {
    for (QComboBox* c : {cmbEValue, cmbKubun, cmbHoukou, cmbBoard[0], cmbBoard[1]}) {
        c->blockSignals(true);
        c->clear();
    }
    for (const char* v : kValues) cmbEValue->addItem(v);
    for (int i = 0; i < static_cast<int>(std::size(kKubun)); ++i) cmbKubun->addItem(kKubun[i], i);
    for (int i = 0; i < 5; ++i) cmbHoukou->addItem(kHoukou[i], i < 4 ? i : -1);
    for (QComboBox* c : cmbBoard)
        for (int i = 0; i < 3; ++i) c->addItem(kBoards[i], i);
    for (QComboBox* c : {cmbEValue, cmbKubun, cmbHoukou, cmbBoard[0], cmbBoard[1]}) {
        c->setCurrentIndex(-1);
        c->blockSignals(false);
    }
    lblMsg1->setText(
        "壁倍率は、筋かい等 + ﾎﾞｰﾄﾞ類外 + ﾎﾞｰﾄﾞ類内の合計値を入力\n"
        "その他は各ﾘｽﾄを選択またはその定数を設定のこと。土壁・面格子壁・落とし込み板壁の場合木ずり"
        "以"
        "外のﾎﾞｰﾄﾞ類があっても剛性計算では1/120とする");
}

// Index -1, used to clear the selection, leaves the typed value in place.
void frmREwallSet::cmbEValue_Click() {
    if (cmbEValue->currentIndex() >= 0) txtEValue->setText(cmbEValue->currentText());
}

void frmREwallSet::cmbKubun_Click() {
    const int i = cmbKubun->currentIndex();
    if (i < 0) return;
    txtKubun->setText(QString::number(i));
    // Code 0 has no brace, so the direction is forced to 0 as well. The list is moved with signals
    // blocked and the text is written directly.
    if (i == 0) {
        cmbHoukou->blockSignals(true);
        cmbHoukou->setCurrentIndex(0);
        cmbHoukou->blockSignals(false);
        txtBraceH->setText("0");
    }
}

void frmREwallSet::cmbHoukou_Click() {
    const int i = cmbHoukou->currentIndex();
    if (i < 0) return;
    // The item data is used and not the index, since position 4 stands for -1.
    if (cmbKubun->currentIndex() > 0) {
        txtBraceH->setText(QString::number(cmbHoukou->itemData(i).toInt()));
        return;
    }
    // Without a brace the direction is always 0.
    cmbHoukou->blockSignals(true);
    cmbHoukou->setCurrentIndex(0);
    cmbHoukou->blockSignals(false);
    txtBraceH->setText("0");
}

void frmREwallSet::cmbBoard_Click(int index) {
    const int i = cmbBoard[static_cast<size_t>(index)]->currentIndex();
    if (i >= 0) txtBoard[static_cast<size_t>(index)]->setText(QString::number(i));
}

// Shows row n, counted from 1, in the fields; a number outside the list is ignored. The copy of
// the row is padded to seven cells, so short rows show empty fields and the list itself is not
// changed.
void frmREwallSet::SiyouDataShow(int n) {
    const auto& rows = Editor().rows.rows;
    if (n < 1 || n > static_cast<int>(rows.size())) return;
    std::vector<std::string> row = rows[static_cast<size_t>(n - 1)];
    row.resize(7);
    txtNo->setText(QString::number(n));
    txtMark->setText(ToQ(row[1]));
    // A multiple of 0.5 from 0.5 to 5.0 is chosen in the list: 2.5 gives steps 5 and position 4,
    // which is "2.5". A value such as 2.3 gives 4.6, is not whole, and goes into the text box
    // only.
    const double v = Val(row[2]);
    const double steps = v * 2;
    if (v >= 0.5 && v <= 5.0 && steps == std::floor(steps)) {
        // Clearing the selection first makes the second call a real change. Without it, a row with
        // the same factor as the last one would fire no signal and txtEValue would keep what was
        // typed.
        cmbEValue->setCurrentIndex(-1);
        cmbEValue->setCurrentIndex(static_cast<int>(steps) - 1);
    } else {
        txtEValue->setText(ToQ(ShortestTextD(v)));
    }
    // Codes outside their lists (a file edited by hand) show as typed.
    const int kubun = static_cast<int>(Val(row[3]));
    ComboSelect(cmbKubun, kubun);
    // Set after ComboSelect, whose handler may have written the index here, so the stored text
    // wins.
    txtKubun->setText(ToQ(row[3]));
    // Called directly because the signal does not fire if the list was already at this position,
    // and code 0 must still reset the direction. For a code outside the list the index is -1 and
    // the call returns at once.
    cmbKubun_Click();
    const int houkou = static_cast<int>(Val(row[4]));
    if (kubun != 0) {
        // The handler must not run here: with a brace code outside the list it would find no
        // selection in cmbKubun and set the direction to 0. A negative direction selects position
        // 4, the undefined entry.
        cmbHoukou->blockSignals(true);
        ComboSelect(cmbHoukou, houkou < 0 ? 4 : houkou);
        cmbHoukou->blockSignals(false);
        txtBraceH->setText(ToQ(row[4]));
    }
    // Both board codes share one number: the units are the outer side, the tens the inner side. 21
    // gives 1 outside and 2 inside.
    const int board = static_cast<int>(Val(row[5]));
    for (size_t i = 0; i < 2; ++i) {
        const int code = i == 0 ? board % 10 : board / 10;
        ComboSelect(cmbBoard[i], code);
        txtBoard[i]->setText(QString::number(code));
    }
    txtEsiyou->setPlainText(ToQ(row[6]));
    ListViewRowSelect(LstView, n);
}

// The values are passed by position, outer board before inner board, so their order must stay the
// same as in EntryRefusal.
std::vector<std::string> frmREwallSet::FieldCells() {
    return BraceCells({FromQ(txtMark->text()), FromQ(txtEValue->text()), FromQ(txtKubun->text()),
                       FromQ(txtBraceH->text()), FromQ(txtBoard[0]->text()),
                       FromQ(txtBoard[1]->text()),
                       FromQ(txtEsiyou->toPlainText().replace('\n', "\r\n"))});
}

// The kind is not used: changed and added entries go through the same check.
std::string frmREwallSet::EntryRefusal(int16_t) {
    return BraceEntryRefusal({FromQ(txtMark->text()), FromQ(txtEValue->text()),
                              FromQ(txtKubun->text()), FromQ(txtBraceH->text()),
                              FromQ(txtBoard[0]->text()), FromQ(txtBoard[1]->text()),
                              FromQ(txtEsiyou->toPlainText())});
}

void frmREwallSet::ChapterPrint(VQEJiku& work, int16_t outputType) {
    work.SujikaiPrintOut(-1, static_cast<intptr_t>(winId()), outputType, 0);
}

void frmREwallSet::mouseDoubleClickEvent(QMouseEvent* event) {
    // The direction of a steel brace may be typed.
    if (SSTab1->currentIndex() == 1 && cmbKubun->currentIndex() == 5) {
        txtBraceH->setReadOnly(false);
        txtBraceH->setStyleSheet("background-color: rgb(192, 255, 255);");
    }
    SpecListFrame::mouseDoubleClickEvent(event);
}

}  // namespace zel
