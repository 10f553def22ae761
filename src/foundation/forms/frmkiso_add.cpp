// Tabs 3 to 7 of the foundation dialog: the individual checks of ground
// beams, footings, mat-slab panels, uplift and footing-width intervals.
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <stdexcept>

#include "common/answer_window.h"
#include "common/jobmsg.h"
#include "common/numrules.h"
#include "common/vqerror.h"
#include "document/vqdezedado.h"
#include "foundation/forms/frmkiso.h"
#include "foundation/vqkiso.h"
#include "platform/platform.h"
#include "platform/qt/boxchecks.h"
#include "platform/qt/formops.h"
#include "platform/qt/listops.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_progress.h"
#include "project/project_file.h"

namespace zel {

namespace {

// Captions of one tab. The boxes stand in record order, so box i belongs to record field i + 2,
// after the kind (field 0) and the mode (field 1). The columns begin at field 1, so each tab has
// one more column than it has boxes: 8 columns for 7 boxes on the ground-beam tab.
struct KindLayout {
    const char* frame;
    const char* panel;
    std::vector<const char*> boxes;
    std::vector<const char*> columns;  // after "No": field 1 onward
};

const KindLayout& Layout(int kind) {
    // Built at the first call and shared from then on. The index is used unchecked, so kind must
    // be 0 to 4.
    static const KindLayout kinds[5] = {
        {"地中梁 個別検討ﾃﾞｰﾀﾘｽﾄ",
         "必要データ   支持条件（ 両端固定 ：1　両端ﾋﾟﾝ ：2　左端ﾋﾟﾝ右端固定 ：3 ）",
         {"w (kN/m)", "ｽﾊﾟﾝ (m)", "B (mm)", "D (mm)", "偏芯量 (m)", "間隔 (m)", "支持条件"},
         {"長短", "荷重", "ｽﾊﾟﾝ", "B", "D", "偏心量", "間隔", "支持条件"}},
        {"ﾌｰﾁﾝｸﾞ 個別検討ﾃﾞｰﾀﾘｽﾄ", "必要データ", {"w (kN/m2)", "D (mm)", "うで長さ L (m)"},
         {"長短", "荷重", "D", "L"}},
        {"ﾍﾞﾀ基礎 個別検討ﾃﾞｰﾀﾘｽﾄ",
         "支持条件( 四辺固定 ：1　三辺固定 ：2　二辺固定 ：3  両端固定 ：4　両端ﾋﾟﾝ ：5　左端ﾋﾟﾝ右端固定 ：6）",
         {"X (m)", "Y (m)", "D(mm)", "w1 (kN/m2)", "w2 (kN/m2)", "支持条件"},
         {"長短", "Lx", "Ly", "D", "w1", "w2", "支持条件"}},
        {"引き抜き 個別検討ﾃﾞｰﾀﾘｽﾄ",
         "必要データ  　　　　　　　引き抜きを検討する区間を絶対座標値で入力ください。",
         {"X1", "Y1", "X2", "Y2", "B(mm)", "D(mm)"},
         {"", "X1", "Y1", "X2", "Y2", "B", "D"}},
        {"ﾌｰﾁﾝｸﾞ巾  個別検討ﾃﾞｰﾀﾘｽﾄ",
         "必要データ　　ﾌｰﾁﾝｸﾞ巾を再検討する区間を絶対座標値で入力ください。",
         {"X1", "Y1", "X2", "Y2", "B (mm)", "ΣWL", "ΣWS", "L (m)          A(m2)"},
         {"", "X1", "Y1", "X2", "Y2", "B", "WL", "WS", "L"}},
    };
    return kinds[kind];
}

std::string Text(const QLineEdit* b) { return FromQ(b->text()); }
// A plain-text box separates its lines with \n alone; each one becomes \r\n here, so "a\nb" gives
// "a\r\nb". AddDataRowShow does the reverse when it fills the box.
std::string Text(const QPlainTextEdit* b) {
    std::string out;
    for (char c : FromQ(b->toPlainText())) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}
void Beeps(int n) {
    for (int i = 0; i < n; ++i) QApplication::beep();
}

}  // namespace

// Gives the five differently sized arrays one common form, so that records are read and written by
// a single loop. Entry i goes with record field i + 2; a kind outside 0 to 4 gives an empty list.
std::vector<QLineEdit*> frmKiso::AddBoxes(int kind) const {
    switch (kind) {
        case 0:
            return {txtKGadd.begin(), txtKGadd.end()};
        case 1:
            return {txtKFadd.begin(), txtKFadd.end()};
        case 2:
            return {txtKBadd.begin(), txtKBadd.end()};
        case 3:
            return {txtVtadd.begin(), txtVtadd.end()};
        case 4:
            return {txtKFBadd.begin(), txtKFBadd.end()};
        default:
            return {};
    }
}

// Creates the controls of one tab and lays them out, but connects no buttons or lists. AddConnect
// does that for all five kinds at once and dereferences their pointers, so each tab has to be
// built before it runs.
QWidget* frmKiso::BuildAddTab(int k) {
    const KindLayout& lay = Layout(k);
    auto* page = new QWidget;
    auto* frame = new QGroupBox(QString::fromUtf8(lay.frame), page);
    // With mouse tracking Qt delivers move events while no button is held, which the dialog's
    // mouse handling would otherwise miss over this frame.
    frame->setMouseTracking(true);
    txtDno[k] = new QLineEdit(frame);
    txtDno[k]->setFixedWidth(50);
    txtAddName[k] = new QLineEdit(frame);
    txtAddComment[k] = new QPlainTextEdit(frame);
    // Tab then leaves the comment for the next control instead of being typed into the text.
    txtAddComment[k]->setTabChangesFocus(true);
    txtAddComment[k]->setMaximumHeight(48);
    fraKadd[k] = new QGroupBox(QString::fromUtf8(lay.panel), frame);
    fraKadd[k]->setMouseTracking(true);
    // The order is the action number that AddConnect passes to AddDataEdit: 0 change, 1 add, 2
    // delete.
    const char* captions[] = {"変更(&C)", "追加(&A)", "削除(&D)"};
    for (size_t b = 0; b < 3; ++b) cmdAdd[k][b] = new QPushButton(captions[b], frame);
    cmdPreView[k] = new QPushButton("ﾌﾟﾚﾋﾞｭｰ", frame);
    LstView[k] = new QTreeWidget(frame);
    LstView[k]->setRootIsDecorated(false);
    LstView[k]->setMouseTracking(true);
    LstView[k]->setSelectionBehavior(QAbstractItemView::SelectRows);

    auto* panel = new QGridLayout(fraKadd[k]);
    int col = 0;
    // Kinds 0 to 2 choose between long-term and short-term. The button index is the value stored
    // in record field 1, and long-term is checked from the start so that a mode is set before the
    // first click.
    if (k <= 2) {
        auto& opt = k == 0 ? optKLS : k == 1 ? optFLS : optBLS;
        auto* group = new QButtonGroup(fraKadd[k]);
        opt[0] = new QRadioButton("長期", fraKadd[k]);
        opt[1] = new QRadioButton("短期", fraKadd[k]);
        opt[0]->setChecked(true);
        group->addButton(opt[0]);
        group->addButton(opt[1]);
        panel->addWidget(opt[0], 0, 0);
        panel->addWidget(opt[1], 1, 0);
        col = 1;
    } else {
        // Kinds 3 and 4 choose how coordinates are typed in. No button is checked here; until
        // ListShow picks the absolute mode, AddDataMode returns -1 and posMode_ stays -1.
        auto& opt = k == 3 ? optPos : optFBLS;
        auto* group = new QButtonGroup(fraKadd[k]);
        const char* modes[] = {k == 3 ? "(&J) 軸番号入力" : "&J) 軸番号入力", "(&L) 絶対値入力",
                               "(&K) 相対値入力"};
        for (size_t m = 0; m < 3; ++m) {
            opt[m] = new QRadioButton(modes[m], fraKadd[k]);
            group->addButton(opt[m]);
            panel->addWidget(opt[m], static_cast<int>(m), 0);
        }
        // The arrays that exist only for the two coordinate tabs are indexed by panel, which is
        // kind - 3.
        cmdEdit[static_cast<size_t>(k - 3)] = new QPushButton("座標値変更 (&E)", fraKadd[k]);
        panel->addWidget(cmdEdit[static_cast<size_t>(k - 3)], 3, 0);
        col = 1;
    }
    std::vector<QLineEdit*> boxes;
    for (size_t i = 0; i < lay.boxes.size(); ++i) {
        auto* box = new QLineEdit(fraKadd[k]);
        box->setFixedWidth(70);
        box->setAlignment(Qt::AlignRight);
        boxes.push_back(box);
        auto* label = new QLabel(QString::fromUtf8(lay.boxes[i]), fraKadd[k]);
        label->setBuddy(box);
        // Four boxes go below each other, then the next pair of grid columns begins. Box 5 lands
        // in row 1 with its label in column 3 and its edit field in column 4, column 0 being taken
        // by the radio buttons.
        const int r = static_cast<int>(i % 4) , c = col + 2 * static_cast<int>(i / 4);
        panel->addWidget(label, r, c);
        panel->addWidget(box, r, c + 1);
        // The boxes go into a line of comma-separated values.
        CommaKeyRefuse(box);
    }
    // The target arrays are sized by KisoAddBoxCount, while the number copied comes from the
    // caption table. Both must agree for a kind; an extra caption would write past the end of its
    // array.
    switch (k) {
        case 0:
            std::copy(boxes.begin(), boxes.end(), txtKGadd.begin());
            break;
        case 1:
            std::copy(boxes.begin(), boxes.end(), txtKFadd.begin());
            break;
        case 2:
            std::copy(boxes.begin(), boxes.end(), txtKBadd.begin());
            lblBtasprt = new QLabel(
                "4辺固定の不等分布荷重はX寸法に対して入力のこと。\n3辺固定のとき支持辺の寸法を負値で入力のこと。"
                "  不等分布荷重は、4辺固定のみ有効。ｼﾝｸﾞﾙ配筋のとき支持条件を負値で入力のこと。",
                fraKadd[k]);
            lblBtasprt->setWordWrap(true);
            // Row 4 is the first one free below the four rows of boxes.
            panel->addWidget(lblBtasprt, 4, 0, 1, 7);
            break;
        case 3:
            std::copy(boxes.begin(), boxes.end(), txtVtadd.begin());
            break;
        case 4:
            std::copy(boxes.begin(), boxes.end(), txtKFBadd.begin());
            cmdWn = new QPushButton("軸力検索", fraKadd[k]);
            panel->addWidget(cmdWn, 4, 0);
            panel->addWidget(new QLabel("(ﾍﾞﾀ基礎のとき下左から右上の対角点で指示ください)", fraKadd[k]),
                             4, 1, 1, 5);
            // The check box is only moved into this panel, not created, so it has to exist before
            // tab 4 is built.
            checkSL->setParent(fraKadd[k]);
            panel->addWidget(checkSL, 5, 0);
            checkSL->hide();
            break;
        default:
            break;
    }
    // Title and comment are fields of the same comma-separated record as the values, so a typed
    // comma would shift the fields after it.
    CommaKeyRefuse(txtAddName[k]);
    CommaKeyRefuse(txtAddComment[k]);

    QStringList headers{"No"};
    for (const char* c : lay.columns) headers << QString::fromUtf8(c);
    // Two more columns take the title and the comment from the record and stay hidden. The
    // ground-beam list has "No", 8 columns and these two, so indexes 9 and 10 are hidden.
    headers << "" << "";
    LstView[k]->setHeaderLabels(headers);
    LstView[k]->setColumnHidden(headers.size() - 1, true);
    LstView[k]->setColumnHidden(headers.size() - 2, true);
    // Field 1 is the input mode here and has an empty heading. The column is hidden rather than
    // left out, so that the column number remains equal to the field number.
    if (k >= 3) LstView[k]->setColumnHidden(1, true);

    auto* head = new QHBoxLayout;
    auto* lNo = new QLabel("No.", frame);
    lNo->setBuddy(txtDno[k]);
    head->addWidget(lNo);
    head->addWidget(txtDno[k]);
    auto* lName = new QLabel("検討ﾀｲﾄﾙ", frame);
    lName->setBuddy(txtAddName[k]);
    head->addWidget(lName);
    head->addWidget(txtAddName[k], 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : cmdAdd[k]) buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(cmdPreView[k]);
    auto* v = new QVBoxLayout(frame);
    v->addLayout(head);
    auto* lComment = new QLabel("ｺﾒﾝﾄ", frame);
    lComment->setBuddy(txtAddComment[k]);
    v->addWidget(lComment);
    v->addWidget(txtAddComment[k]);
    v->addWidget(fraKadd[k]);
    v->addLayout(buttons);
    v->addWidget(LstView[k], 1);
    auto* outer = new QVBoxLayout(page);
    outer->addWidget(frame);
    return page;
}

// Wires the controls of all five tabs to their handlers. The loop variables are captured by value,
// so each button keeps its own kind and action.
void frmKiso::AddConnect() {
    for (int k = 0; k < 5; ++k) {
        for (int b = 0; b < 3; ++b)
            connect(cmdAdd[k][static_cast<size_t>(b)], &QPushButton::clicked, this,
                    [this, k, b] { AddDataEdit(b, k); });
        connect(cmdPreView[k], &QPushButton::clicked, this, [this, k] { cmdPreView_Click(k); });
        // The row handed on counts from 1, like the number shown in the No. box.
        connect(LstView[k], &QTreeWidget::itemClicked, this, [this, k](QTreeWidgetItem* item) {
            AddDataRowShow(k, LstView[k]->indexOfTopLevelItem(item) + 1);
        });
    }
    // The signal is clicked, not toggled: code that calls setChecked on a mode button must not
    // start a coordinate conversion. Such code therefore sets posMode_ and the button states
    // itself.
    for (int panel = 0; panel < 2; ++panel) {
        auto& opt = panel == 0 ? optPos : optFBLS;
        for (int m = 0; m < 3; ++m)
            connect(opt[static_cast<size_t>(m)], &QRadioButton::clicked, this,
                    [this, panel, m] { optPos_Click(panel, m); });
        connect(cmdEdit[static_cast<size_t>(panel)], &QPushButton::clicked, this,
                [this, panel] { cmdEdit_Click(panel); });
    }
    connect(cmdWn, &QPushButton::clicked, this, &frmKiso::cmdWn_Click);
    connect(checkSL, &QCheckBox::toggled, this, [this](bool on) {
        if (VQKiso* k = Kiso()) k->GetNSLflag(on ? 1 : 0);
    });
}

// The result goes unchanged into record field 1. The -1 for no choice is what AddDataBoxCheck
// refuses as a missing long/short-term setting.
int16_t frmKiso::AddDataMode(int kind) const {
    if (kind >= 0 && kind <= 2) {
        const auto& opt = kind == 0 ? optKLS : kind == 1 ? optFLS : optBLS;
        return opt[0]->isChecked() ? 0 : opt[1]->isChecked() ? 1 : -1;
    }
    if (kind == 3 || kind == 4) {
        const auto& opt = kind == 3 ? optPos : optFBLS;
        for (int16_t m = 0; m < 3; ++m)
            if (opt[static_cast<size_t>(m)]->isChecked()) return m;
    }
    return -1;
}

// ListShow hides the list while filling it, so after an exception the list is made visible again
// before the message appears.
void frmKiso::AddDataListShow(int kind) {
    if (kind < 0 || kind > 4) return;
    try {
        ListShow(kind);
    } catch (const std::exception&) {
        LstView[kind]->show();
        MsgBox(KisoAddKindName(kind) + "のﾃﾞｰﾀでｴﾗｰ\r\nﾃﾞｰﾀを再設定ください。");
    }
}

// Fills the list from list_, resets the coordinate mode, reports misfitting records once and puts
// the first record into the boxes. It may throw; AddDataListShow is the entry that catches.
void frmKiso::ListShow(int kind) {
    QTreeWidget* list = LstView[kind];
    list->hide();
    list->clear();
    if (kind >= 3) {
        const size_t panel = static_cast<size_t>(kind - 3);
        (kind == 3 ? optPos : optFBLS)[1]->setChecked(true);
        // Stored coordinates are absolute, so the tab returns to mode 1. setChecked does not run
        // optPos_Click, hence the mode and the buttons it governs are set by hand here.
        posMode_[panel] = 1;
        cmdAdd[kind][0]->setEnabled(true);
        cmdAdd[kind][1]->setEnabled(true);
        if (kind == 4) cmdWn->setEnabled(true);
    }
    const int columns = static_cast<int>(Layout(kind).columns.size());
    for (const std::string& r : list_[static_cast<size_t>(kind)]) {
        if (r.empty()) continue;
        const std::vector<std::string> f = SplitFields(r);
        auto* item = new QTreeWidgetItem(list);
        // Column c shows field c, the two beyond the visible columns being title and comment. The
        // test against f.size() lets a record with fewer fields leave its last columns empty.
        for (int c = 1; c <= columns + 2 && c < static_cast<int>(f.size()); ++c)
            item->setText(c, ToQ(f[static_cast<size_t>(c)]));
    }
    ListViewRenumber(list);
    list->show();
    // Records that no longer fit stay until the user deletes them; they are
    // named once, with why.
    if (!findingsShown_[static_cast<size_t>(kind)]) {
        // Set before the check runs, so that a check ending in an exception is not repeated each
        // time the tab is shown.
        findingsShown_[static_cast<size_t>(kind)] = true;
        if (VQKiso* kiso = Kiso()) {
            // The combo box counts from 0 and the foundation kind from 1: 1 is a strip footing, 2
            // a mat, 3 a moisture-proof mat.
            const auto foundationKind = static_cast<int16_t>(cmbKiso->currentIndex() + 1);
            const std::string found = AddDataFindings(*kiso, foundationKind, list_, kind);
            if (!found.empty()) Answers().AnswerSet("基礎データ", found, this, 0);
        }
    }
    // With no records this returns at once and the boxes keep their text.
    AddDataRowShow(kind, 1);
}

// Puts record number row, counted from 1, into the boxes. A row outside the list or an emptied
// record changes nothing.
void frmKiso::AddDataRowShow(int kind, int row) {
    if (kind < 0 || kind > 4) return;
    const auto& rows = list_[static_cast<size_t>(kind)];
    if (row < 1 || row > static_cast<int>(rows.size()) || rows[static_cast<size_t>(row - 1)].empty())
        return;
    const std::vector<std::string> f = SplitFields(rows[static_cast<size_t>(row - 1)]);
    // A field missing at the end of a record reads as empty text, so its box is cleared and keeps
    // nothing from the record shown before.
    const auto field = [&](size_t i) { return i < f.size() ? f[i] : std::string(); };
    txtDno[kind]->setText(QString::number(row));
    const int mode = static_cast<int>(Val(field(1)));
    if (kind <= 2) {
        auto& opt = kind == 0 ? optKLS : kind == 1 ? optFLS : optBLS;
        // Another stored value leaves the radio buttons as they are, as it would index past the
        // two of them.
        if (mode == 0 || mode == 1) opt[static_cast<size_t>(mode)]->setChecked(true);
    } else {
        // Stored coordinates are absolute.
        (kind == 3 ? optPos : optFBLS)[1]->setChecked(true);
        // The boxes are about to hold absolute values; a later mode click converts from the mode
        // noted here.
        posMode_[static_cast<size_t>(kind - 3)] = 1;
    }
    const std::vector<QLineEdit*> boxes = AddBoxes(kind);
    // For footings the three boxes take fields 2 to 4, and below them the title is field 5 and the
    // comment field 6.
    for (size_t i = 0; i < boxes.size(); ++i) boxes[i]->setText(ToQ(field(i + 2)));
    txtAddName[kind]->setText(ToQ(field(boxes.size() + 2)));
    // The record keeps its line breaks as marks so that it stays one line. They are turned back
    // here and the \r dropped, since the plain-text box needs only \n.
    std::string comment = MarkToBreaks(field(boxes.size() + 3)), plain;
    for (char c : comment)
        if (c != '\r') plain += c;
    txtAddComment[kind]->setPlainText(ToQ(plain));
}

// Applies the change, add or delete button to the lists, then writes all kinds to the foundation
// object and rebuilds this tab's list. A refused entry returns before the lists are touched.
void frmKiso::AddDataEdit(int action, int kind) {
    VQKiso* kiso = Kiso();
    if (!kiso || kind < 0 || kind > 4) return;
    auto& rows = list_[static_cast<size_t>(kind)];
    const int row = static_cast<int>(Val(Text(txtDno[kind])));
    if (action == 0 || action == 1) {
        std::vector<std::string> values;
        for (QLineEdit* b : AddBoxes(kind)) values.push_back(Text(b));
        const int16_t mode = AddDataMode(kind);
        // The check gets a record without title and comment, because it looks only at the mode and
        // the values: for example "1,0,10,150,0.6,".
        std::string start = std::to_string(kind) + "," + std::to_string(mode) + ",";
        for (const std::string& v : values) start += v + ",";
        const auto foundationKind = static_cast<int16_t>(cmbKiso->currentIndex() + 1);
        const std::string found = AddDataCheck(*kiso, foundationKind, start);
        if (!found.empty()) {
            MsgBox(found);
            return;
        }
        // For kinds 3 and 4 the first four values are the two end points. KisoGirdCheck shows its
        // own message when no beam runs along them, so nothing is added here.
        if (kind >= 3 && !KisoGirdCheck(*kiso, static_cast<float>(Val(values[0])),
                                        static_cast<float>(Val(values[1])),
                                        static_cast<float>(Val(values[2])),
                                        static_cast<float>(Val(values[3]))))
            return;
        const std::string record =
            AddDataRecord(kind, mode, values, Text(txtAddName[kind]), Text(txtAddComment[kind]));
        if (action == 1) {
            // Adding ignores the No. box: the new record goes to the end of its kind.
            rows.push_back(record);
        } else if (row >= 1 && row <= static_cast<int>(rows.size())) {
            // A change needs the number of an existing record; otherwise three beeps are the only
            // answer and nothing is stored.
            rows[static_cast<size_t>(row - 1)] = record;
        } else {
            Beeps(3);
            return;
        }
    } else {
        if (row < 1) {
            QApplication::beep();
            return;
        }
        if (row > static_cast<int>(rows.size())) {
            Beeps(3);
            return;
        }
        // The record is emptied and then packed away, so those after it move up: deleting number 2
        // of 3 makes the third one number 2.
        rows[static_cast<size_t>(row - 1)].clear();
        AddListPack(list_, kind);
    }
    AddDataStore(*kiso, list_);
    // The list again, its rows numbered, none selected.
    QTreeWidget* list = LstView[kind];
    // AddDataStore has packed the lists in place, so rows holds no empty record and needs no test
    // for one, unlike in ListShow.
    list->clear();
    const int columns = static_cast<int>(Layout(kind).columns.size());
    for (const std::string& r : rows) {
        const std::vector<std::string> f = SplitFields(r);
        auto* item = new QTreeWidgetItem(list);
        for (int c = 1; c <= columns + 2 && c < static_cast<int>(f.size()); ++c)
            item->setText(c, ToQ(f[static_cast<size_t>(c)]));
    }
    ListViewRenumber(list);
}

// Rewrites the four coordinate boxes from one input mode to another. It does not touch posMode_,
// which the caller must update afterwards.
void frmKiso::KaddPosConvert(int panel, int16_t from, int16_t to) {
    QLineEdit* const* boxes = panel == 0 ? txtVtadd.data() : txtKFBadd.data();
    const std::array<std::string, 4> in = {Text(boxes[0]), Text(boxes[1]), Text(boxes[2]),
                                           Text(boxes[3])};
    // The zel:: is needed: inside the class the plain name finds this member function instead of
    // the free one.
    const std::array<std::string, 4> out = zel::KaddPosConvert(in, from, to);
    for (size_t i = 0; i < 4; ++i) boxes[i]->setText(ToQ(out[i]));
    if (panel == 1) {
        // The length or area is of the absolute points.
        const std::array<std::string, 4> abs = to == 1 ? out : zel::KaddPosConvert(out, to, 1);
        // On the footing-width panel the last box shows a length or an area depending on the
        // foundation kind, so it is worked out again at each conversion.
        const auto kind = static_cast<int16_t>(cmbKiso->currentIndex() + 1);
        txtKFBadd[7]->setText(ToQ(KaddLengthText(kind, static_cast<float>(Val(abs[0])),
                                                 static_cast<float>(Val(abs[1])),
                                                 static_cast<float>(Val(abs[2])),
                                                 static_cast<float>(Val(abs[3])))));
    }
}

void frmKiso::optPos_Click(int panel, int mode) {
    const size_t p = static_cast<size_t>(panel);
    // posMode_ still tells which mode the boxes are in, so the conversion has to come before the
    // new mode is noted. In the other order both modes would be equal and the numbers would stay
    // unconverted.
    KaddPosConvert(panel, posMode_[p], static_cast<int16_t>(mode));
    posMode_[p] = static_cast<int16_t>(mode);
    const int kind = panel + 3;
    // Records carry absolute coordinates: only then can they be stored.
    cmdAdd[kind][0]->setEnabled(mode == 1);
    cmdAdd[kind][1]->setEnabled(mode == 1);
    // cmdWn_Click reads the boxes as absolute coordinates, so the search is open only in that
    // mode.
    if (panel == 1) cmdWn->setEnabled(mode == 1);
}

// Brings the boxes back to absolute values from whichever mode they are in, which opens change and
// add again. setChecked does not trigger optPos_Click, so its follow-up steps are repeated here.
void frmKiso::cmdEdit_Click(int panel) {
    const size_t p = static_cast<size_t>(panel);
    KaddPosConvert(panel, posMode_[p], 1);
    posMode_[p] = 1;
    (panel == 0 ? optPos : optFBLS)[1]->setChecked(true);
    cmdAdd[panel + 3][0]->setEnabled(true);
    cmdAdd[panel + 3][1]->setEnabled(true);
    if (panel == 1) cmdWn->setEnabled(true);
}

void frmKiso::cmdWn_Click() {
    VQKiso* kiso = Kiso();
    if (!kiso) return;
    const float x1 = static_cast<float>(Val(Text(txtKFBadd[0]))),
                y1 = static_cast<float>(Val(Text(txtKFBadd[1]))),
                x2 = static_cast<float>(Val(Text(txtKFBadd[2]))),
                y2 = static_cast<float>(Val(Text(txtKFBadd[3])));
    if (!KisoGirdCheck(*kiso, x1, y1, x2, y2)) return;
    // Box 5 gets the first total and box 6 the same total plus the largest of the four further
    // values. They stay ordinary input that the user can overwrite before storing.
    const std::array<float, 2> w = KisoAxialTotals(*kiso, x1, y1, x2, y2);
    txtKFBadd[5]->setText(ToQ(ShortestText(w[0])));
    txtKFBadd[6]->setText(ToQ(ShortestText(w[1])));
}

// Writes the dialog's boxes to the foundation object, then prints the chapter part of this kind.
// Past the first test there is no early return, so ErrJobStart is matched by ErrJobEnd on each
// branch.
void frmKiso::cmdPreView_Click(int kind) {
    VQGene* gene = Gene();
    VQKiso* kiso = Kiso();
    if (!gene || !kiso || kind < 0 || kind > 4) return;
    BusyCursor busy;
    ErrJobStart();
    bool written = false;
    Run([&](KisoForm& f) { written = SetKisoCls(*gene, *kiso, f); });
    if (VQError* c = ErrCollector()) c->SetCaption("基礎の計算");
    const int foundationKind = cmbKiso->currentIndex() + 1;
    // Part number by kind: ground beams print as 3, footings as 2, mat panels as 5, uplift as 4,
    // footing width as 6.
    static const int16_t kPart[] = {3, 2, 5, 4, 6};
    if (!written) {
        // The refused box has said why.
    } else if (kind == 2 && foundationKind == 1) {
        // Mat panels are previewed only for foundation kind 2; kinds 1 and 3 each get their own
        // message instead of a print.
        MsgBox("布基礎に設定されています。");
    } else if (kind == 2 && foundationKind == 3) {
        MsgBox("防湿ﾍﾞﾀ基礎に設定されています。");
    } else {
        JobMsgStart(MakeProgressTarget(lblMsg));
        kiso->PrintOut2(-1, reinterpret_cast<intptr_t>(this), kPart[kind], "");
        JobMsgEnd();
        lblMsg->clear();
        if (kind >= 3) {
            // For the two coordinate kinds the records are read back from the foundation object
            // after the print, so the tab shows what it now holds. All five lists are replaced,
            // but only this tab is redrawn.
            list_ = KisoDataListLoad(*kiso);
            AddDataListShow(kind);
        }
    }
    ErrJobEnd();
}

}  // namespace zel
