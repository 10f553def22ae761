// Tabs 0 and 4 of the general-items dialog: project name, cover texts,
// designer and office; design basis, design-policy comment and reference
// books.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/datatag.h"
#include "common/numrules.h"
#include "common/progfolder.h"
#include "document/partial_read.h"
#include "document/project_title.h"
#include "document/vqdezedado.h"
#include "materials/vqdatabase.h"
#include "platform/platform.h"
#include "platform/qt/boxchecks.h"
#include "platform/qt/listops.h"
#include "platform/qt/qt_platform.h"
#include "project/forms/frmgene.h"
#include "project/gene_cover.h"
#include "project/project_file.h"
#include "project/vqgene.h"

namespace zel {

namespace {

// Qt's text box separates lines with a bare \n, while the texts handed on from here use CR LF.
// "a\nb" in the box leaves as "a\r\nb". PlainSet is the way back, so text that came from one of
// these two should go through the other.
std::string PlainText(const QPlainTextEdit* box) {
    return FromQ(box->toPlainText().replace('\n', "\r\n"));
}

// Turns CR LF into the \n that the box works with. setPlainText fires textChanged, so filling one
// of the txtGene boxes this way also sets its "changed" property, and the next leave check stores
// the text as if it had been typed.
void PlainSet(QPlainTextEdit* box, const std::string& crlf) {
    QString t = ToQ(crlf);
    t.replace("\r\n", "\n");
    box->setPlainText(t);
}

// Enter in the combo adds its text to the combo's own list.
class BookKeys : public QObject {
public:
    // The combo is the parent, so Qt deletes the filter together with it and combo_ cannot outlive
    // its target.
    explicit BookKeys(QComboBox* combo) : QObject(combo), combo_(combo) {}

protected:
    // Takes Enter on either key and lets other events pass. Returning true ends the handling of
    // the key here, so it does not go on to trigger something else in the dialog.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        const QString text = combo_->currentText();
        // Empty text and text that is already in the list are not added. The match is exact and
        // case-sensitive, so "Steel" and "steel" become two entries.
        if (!text.isEmpty() && combo_->findText(text, Qt::MatchExactly) < 0) combo_->addItem(text);
        // The entry is selected whether it is new or old, because cmdBookAdd_Click refuses to work
        // while the combo has no current index.
        combo_->setCurrentIndex(combo_->findText(text, Qt::MatchExactly));
        return true;
    }

private:
    QComboBox* combo_;
};

}  // namespace

// Creates the widgets first and connects the combos near the end, so that filling the lists does
// not run the click handlers on half-built boxes. Values are not loaded here; CoverLoad does that
// for the designer and office parts.
QWidget* frmGene::BuildCoverTab() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    txtProject = new QLineEdit(page);
    txtProject->setObjectName("txtProject");
    CommaKeyRefuse(txtProject);
    SelectAllOnFocus(txtProject);
    auto* lblProject = new QLabel("建築物の名称(&P)", page);
    lblProject->setBuddy(txtProject);
    chkHouse_Tei = new QCheckBox("邸を付加", page);
    // clicked comes from the user and not from setChecked, so showing a stored value in the box
    // does not write it back to the project.
    connect(chkHouse_Tei, &QCheckBox::clicked, this, [this] {
        if (VQGene* g = Gene()) g->Project_Tei(chkHouse_Tei->isChecked() ? 1 : 0);
    });
    LeaveCheckInstall(txtProject, [this] {
        // The captions' form of the name; an empty name stays empty.
        if (!txtProject->text().trimmed().isEmpty()) {
            // The box is rewritten first and then read back for the store, so the project holds
            // exactly the text that is shown.
            txtProject->setText(ToQ(ProjectTitle(FromQ(txtProject->text()), 0)));
            if (VQGene* g = Gene()) g->Project(FromQ(txtProject->text()));
        }
        return true;
    });
    grid->addWidget(lblProject, 0, 0);
    grid->addWidget(txtProject, 0, 1, 1, 2);
    grid->addWidget(chkHouse_Tei, 0, 3);

    const char* labels[] = {"ﾒﾓ (&M)", "計算書ﾀｲﾄﾙ(&T)", "構造計算を行った者(&D)"};
    // Position i keeps its meaning in txtGene (0 memo, 1 title, 2 designer block), while this
    // table decides the place on the page: the title stands in row 1, above the memo in row 2.
    // Moving a box means changing the row, not the index, because the leave check below chooses
    // the setter by index.
    const int rows[] = {2, 1, 3};
    for (int i = 0; i < 3; ++i) {
        txtGene[i] = new QPlainTextEdit(page);
        txtGene[i]->setTabChangesFocus(true);
        CommaKeyRefuse(txtGene[i]);
        auto* label = new QLabel(labels[i], page);
        label->setBuddy(txtGene[i]);
        grid->addWidget(label, rows[i], 0, Qt::AlignTop);
        grid->addWidget(txtGene[i], rows[i], 1, 1, 3);
        connect(txtGene[i], &QPlainTextEdit::textChanged, this,
                [this, i] { txtGene[i]->setProperty("changed", true); });
        LeaveCheckInstall(txtGene[i], [this, i] {
            // Without an edit since the last store there is nothing to write. The property is also
            // set by changes made from code, since textChanged does not tell them apart from
            // typing.
            if (!txtGene[i]->property("changed").toBool()) return true;
            txtGene[i]->setProperty("changed", false);
            VQGene* g = Gene();
            if (!g) return true;
            const std::string text = PlainText(txtGene[i]);
            // Memo and designer block pass through BreaksToMark, which replaces their line breaks
            // for storage; the title is stored as PlainText returns it.
            if (i == 0) g->TopPageMemo(BreaksToMark(text));
            if (i == 1) g->TopPageTitle(text);
            if (i == 2) g->TopPageDesigner(BreaksToMark(text));
            return true;
        });
    }
    txtGene[2]->setFont(QFont("IPAGothic"));  // the block's columns are counted in characters
    // Height is text lines plus 14 pixels for frame and margins: with a 16 pixel line the title
    // gets 30 pixels and the three-line memo below gets 62.
    txtGene[1]->setMaximumHeight(txtGene[1]->fontMetrics().height() + 14);
    txtGene[0]->setMaximumHeight(txtGene[0]->fontMetrics().height() * 3 + 14);
    cmdDesigner = new QPushButton("表紙  設計者事務所", page);
    connect(cmdDesigner, &QPushButton::clicked, this, [this] { DesignerTextMake(); });
    grid->addWidget(cmdDesigner, 4, 3);

    // designer
    auto* fraDesigner = new QGroupBox(page);
    auto* d = new QGridLayout(fraDesigner);
    cmbDesigner = new QComboBox(fraDesigner);
    cmbDesigner->setEditable(true);
    cmbLicence = new QComboBox(fraDesigner);
    // An entry's position is the licence number that cmbLicence_Click puts into txtDesigner[1],
    // and DesignerStore passes the same table to ProjectRecordOf. Reordering the table changes the
    // meaning of numbers already stored.
    for (const char* l : kDesignerLicences) cmbLicence->addItem(l);
    // Qt selects the first item added to an empty combo; -1 takes that back so that no licence
    // appears chosen.
    cmbLicence->setCurrentIndex(-1);
    // The boxes stand in the order of the record's fields: name, licence number, authority,
    // registration number. Code that builds a record walks this array from front to back, so the
    // two hidden boxes must stay in it.
    for (int i = 0; i < 4; ++i) {
        txtDesigner[i] = new QLineEdit(fraDesigner);
        CommaKeyRefuse(txtDesigner[i]);
    }
    txtDesigner[0]->hide();  // carries the list's text
    txtDesigner[1]->hide();  // carries the qualification index
    CommaKeyRefuse(cmbDesigner->lineEdit());
    cmdDBreg[0] = new QPushButton("設計者登録", fraDesigner);
    d->addWidget(new QLabel("構造計算を行った者", fraDesigner), 0, 0);
    d->addWidget(cmbDesigner, 0, 1, 1, 3);
    d->addWidget(cmdDBreg[0], 0, 4);
    d->addWidget(new QLabel("資格", fraDesigner), 1, 0);
    d->addWidget(cmbLicence, 1, 1);
    d->addWidget(txtDesigner[2], 1, 2);
    auto* reg = new QHBoxLayout;
    reg->addWidget(new QLabel("登録第", fraDesigner));
    reg->addWidget(txtDesigner[3]);
    reg->addWidget(new QLabel("号", fraDesigner));
    d->addLayout(reg, 1, 3, 1, 2);
    grid->addWidget(fraDesigner, 5, 0, 1, 4);

    // office
    auto* fraOffice = new QGroupBox(page);
    auto* o = new QGridLayout(fraOffice);
    cmbOffice = new QComboBox(fraOffice);
    cmbOffice->setEditable(true);
    CommaKeyRefuse(cmbOffice->lineEdit());
    cmbOfficeLicence = new QComboBox(fraOffice);
    for (const char* l : kOfficeLicences) cmbOfficeLicence->addItem(l);
    cmbOfficeLicence->setCurrentIndex(-1);
    // Same scheme as the designer boxes, with seven fields: name, licence number, authority,
    // registration number, postal code, address, telephone. Boxes 0 and 1 are hidden because the
    // two combos stand for them on the page.
    for (int i = 0; i < 7; ++i) {
        txtOffice[i] = new QLineEdit(fraOffice);
        CommaKeyRefuse(txtOffice[i]);
    }
    txtOffice[0]->hide();
    txtOffice[1]->hide();
    cmdDBreg[1] = new QPushButton("１つの   事務所のみ保存", fraOffice);
    o->addWidget(new QLabel("建築士事務所", fraOffice), 0, 0);
    o->addWidget(cmbOffice, 0, 1, 1, 3);
    o->addWidget(cmdDBreg[1], 0, 4);
    o->addWidget(cmbOfficeLicence, 1, 1);
    auto* oreg = new QHBoxLayout;
    oreg->addWidget(new QLabel("登録", fraOffice));
    oreg->addWidget(txtOffice[2]);
    oreg->addWidget(new QLabel("知事登録第", fraOffice));
    oreg->addWidget(txtOffice[3]);
    oreg->addWidget(new QLabel("号", fraOffice));
    o->addLayout(oreg, 1, 2, 1, 3);
    o->addWidget(new QLabel("郵便番号", fraOffice), 2, 0);
    o->addWidget(txtOffice[4], 2, 1);
    o->addWidget(new QLabel("所在地", fraOffice), 3, 0);
    o->addWidget(txtOffice[5], 3, 1, 1, 4);
    o->addWidget(new QLabel("電話番号", fraOffice), 4, 0);
    o->addWidget(txtOffice[6], 4, 1);
    grid->addWidget(fraOffice, 6, 0, 1, 4);
    grid->setRowStretch(7, 1);

    // The name combos use activated, which a selection made by code does not fire; DesignerListSet
    // and OfficeListSet therefore call the click methods themselves. The licence combos use
    // currentIndexChanged, so a licence set by code updates the hidden number box too.
    connect(cmbDesigner, &QComboBox::activated, this, [this] { cmbDesigner_Click(); });
    connect(cmbLicence, &QComboBox::currentIndexChanged, this, [this] { cmbLicence_Click(); });
    connect(cmbOffice, &QComboBox::activated, this, [this] { cmbOffice_Click(); });
    connect(cmbOfficeLicence, &QComboBox::currentIndexChanged, this,
            [this] { cmbOfficeLicence_Click(); });
    for (int i = 0; i < 2; ++i)
        connect(cmdDBreg[i], &QPushButton::clicked, this, [this, i] { cmdDBreg_Click(i); });

    HelpSet(txtProject, "建築物の名称を入力してください。表紙および各ﾍﾟｰｼﾞのﾍｯﾀﾞｰに使用します。");
    HelpSet(txtGene[0], "この設定ﾌｧｲﾙに関する覚え書きなど");
    HelpSet(txtGene[1], "既定値は ’構造計算書’ です。");
    HelpSet(txtGene[2], "設計者が 表紙の下部に印刷されます。");
    HelpSet(cmdDBreg[0], "設計者のﾃﾞｰﾀﾍﾞｰｽへの登録");
    HelpSet(cmdDBreg[1], "事務所ﾃﾞｰﾀﾍﾞｰｽへの登録(１つのみ)");
    HelpClear(page);
    HelpClear(fraDesigner);
    HelpClear(fraOffice);

    setTabOrder(txtProject, chkHouse_Tei);
    setTabOrder(chkHouse_Tei, txtGene[1]);
    setTabOrder(txtGene[1], txtGene[0]);
    setTabOrder(txtGene[0], txtGene[2]);
    setTabOrder(txtGene[2], cmdDesigner);
    setTabOrder(cmdDesigner, cmbDesigner);
    setTabOrder(cmbDesigner, cmdDBreg[0]);
    setTabOrder(cmdDBreg[0], cmbLicence);
    setTabOrder(cmbLicence, txtDesigner[2]);
    setTabOrder(txtDesigner[2], txtDesigner[3]);
    setTabOrder(txtDesigner[3], cmbOffice);
    setTabOrder(cmbOffice, cmdDBreg[1]);
    setTabOrder(cmdDBreg[1], cmbOfficeLicence);
    for (int i = 2; i < 6; ++i) setTabOrder(txtOffice[i], txtOffice[i + 1]);
    setTabOrder(cmbOfficeLicence, txtOffice[2]);
    return page;
}

QWidget* frmGene::BuildPolicyTab() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    lblHousin = new QLabel(page);
    lblHousin->setWordWrap(true);
    grid->addWidget(new QLabel("基本方針", page), 0, 0, Qt::AlignTop);
    grid->addWidget(lblHousin, 0, 1, 1, 3);
    txtKatei = new QPlainTextEdit(page);
    txtKatei->setTabChangesFocus(true);
    QFont fixed("IPAGothic");
    txtKatei->setFont(fixed);
    CommaKeyRefuse(txtKatei);
    // Unlike the boxes of the cover tab, this one has no "changed" test: KateiStore runs at each
    // leave check, even for text that was not touched.
    LeaveCheckInstall(txtKatei, [this] {
        KateiStore();
        return true;
    });
    // Column ruler for the text box below. The ten full-width characters of the caption fill
    // columns 1 to 20, nine dots fill 21 to 29, and the 3 stands at column 30; the last 9 marks
    // column 90. It lines up as long as both widgets share the same fixed-width font, and a
    // changed caption must keep its width of 20.
    auto* ruler = new QLabel(
        "設計方針追加コメント.........3.........4.........5.........6.........7.........8........."
        "9",
        page);
    ruler->setFont(fixed);
    grid->addWidget(ruler, 1, 0, 1, 4);
    grid->addWidget(txtKatei, 2, 0, 1, 4);

    auto* books = new QGroupBox("参考図書", page);
    auto* b = new QGridLayout(books);
    lstBook = new QListWidget(books);
    cmbBook = new QComboBox(books);
    cmbBook->setEditable(true);
    // Turns off Qt's own insertion of typed text, so that adding it is left to BookKeys with its
    // test for duplicates.
    cmbBook->setInsertPolicy(QComboBox::NoInsert);
    cmbBook->lineEdit()->installEventFilter(new BookKeys(cmbBook));
    CommaKeyRefuse(cmbBook->lineEdit());
    cmdBookAdd = new QPushButton("参考図書追加", books);
    cmdBookDel = new QPushButton("削除", books);
    cmdBookUp = new QPushButton("↑", books);
    cmdBookDn = new QPushButton("↓", books);
    cmdNoteRead = new QPushButton("ﾃﾞｰﾀ読込(&R)", books);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* p : {cmdBookDel, cmdBookUp, cmdBookDn, cmdNoteRead}) buttons->addWidget(p);
    buttons->addStretch();
    b->addWidget(lstBook, 0, 0);
    b->addLayout(buttons, 0, 1);
    b->addWidget(new QLabel("ﾃﾞｰﾀﾍﾞｰｽ", books), 1, 0);
    b->addWidget(cmbBook, 2, 0);
    b->addWidget(cmdBookAdd, 2, 1);
    grid->addWidget(books, 3, 0, 1, 4);
    grid->setRowStretch(3, 1);
    connect(cmdBookAdd, &QPushButton::clicked, this, [this] { cmdBookAdd_Click(); });
    connect(cmdBookDel, &QPushButton::clicked, this, [this] { cmdBookDel_Click(); });
    connect(cmdBookUp, &QPushButton::clicked, this, [this] { cmdBookUp_Click(); });
    connect(cmdBookDn, &QPushButton::clicked, this, [this] { cmdBookDn_Click(); });
    connect(cmdNoteRead, &QPushButton::clicked, this, [this] { cmdNoteRead_Click(); });

    HelpSet(
        txtKatei,
        "基本方針・一般事項各設定・設計条件の設定以外の設計方針などがある時 入力してください。");
    HelpSet(lstBook, "参考にする図書。");
    HelpSet(cmdBookAdd,
            "選択されている図書を上のﾘｽﾄに追加します。\r\n"
            "ない場合、下のﾘｽﾄに入力してﾘﾀｰﾝｷｰを押してください。");
    HelpSet(cmdBookDel, "選択されている図書を削除します。");
    HelpSet(cmdBookUp, "選択行を上に移動します。");
    HelpSet(cmdBookDn, "選択行を下に移動します。");
    HelpClear(page);
    HelpClear(books);
    setTabOrder(txtKatei, lstBook);
    setTabOrder(lstBook, cmdBookDel);
    setTabOrder(cmdBookDel, cmdBookUp);
    setTabOrder(cmdBookUp, cmdBookDn);
    setTabOrder(cmdBookDn, cmdNoteRead);
    setTabOrder(cmdNoteRead, cmbBook);
    setTabOrder(cmbBook, cmdBookAdd);
    return page;
}

// Tab 0 and tab 4 values of the loading.
void frmGene::CoverLoad() {
    // Needs an open project: g is used below without a null test.
    VQGene* g = Gene();
    const auto d = RecordFields(g->Designer(), 4);
    const auto o = RecordFields(g->Office(), 7);
    // These copies must be filled before the two list methods run, because those end in the click
    // methods, which rebuild the project's own record from designer_ and office_.
    std::copy(d.begin(), d.end(), designer_.begin());
    std::copy(o.begin(), o.end(), office_.begin());
    // With no designer or no office to select, these calls also clear txtGene[2]. A caller that
    // fills the designer block from the project has to do so afterwards.
    DesignerListSet();
    OfficeListSet();
    PlainSet(txtKatei, MarkToBreaks(g->CalcComment()));
    lstBook->clear();
    // Book numbers run from 1 up to and including NoteCount, here and in the database loop below.
    for (int16_t i = 1; i <= g->NoteCount(); ++i) lstBook->addItem(ToQ(g->NoteBook(i)));
    // List and project agree at this point, so the flag starts clean; the add, delete and move
    // buttons raise it.
    bookChanged = false;
    cmbBook->clear();
    if (VQdatabase* db = MaterialDatabase())
        for (int16_t i = 1; i <= db->NoteCount(); ++i) cmbBook->addItem(ToQ(db->NoteName(i)));
    // Takes back the automatic selection of the first book, so the add button does nothing until a
    // book is chosen.
    cmbBook->setCurrentIndex(-1);
}

// Rebuilds the list from the project's record and the database, selects the project's own designer
// by name and then fills the boxes. It also runs after a registration, where it replaces what was
// typed with the values of the selected entry.
void frmGene::DesignerListSet() {
    VQGene* g = Gene();
    if (!g) return;
    cmbDesigner->clear();
    const auto entries = DesignerListEntries(g->Designer(), MaterialDatabase());
    // The item data tells cmbDesigner_Click where the record comes from: a positive number is a
    // record number in the database, zero or less means the project's own record.
    for (const GeneListEntry& e : entries) cmbDesigner->addItem(ToQ(e.name), e.data);
    const std::string own = RecordFields(g->Designer(), 4)[0];
    // Entry 0 stands for no designer and stays selected when the project names none or the name is
    // not found. The search starts at 1 and stops at the first match, so with the same name at 2
    // and 4 entry 2 wins.
    int pick = 0;
    for (int i = 1; i < cmbDesigner->count() && !own.empty(); ++i)
        if (FromQ(cmbDesigner->itemText(i)) == own) {
            pick = i;
            break;
        }
    cmbDesigner->setCurrentIndex(pick);
    // setCurrentIndex does not fire activated, so the boxes would keep their old contents without
    // this call.
    cmbDesigner_Click();
}

void frmGene::OfficeListSet() {
    VQGene* g = Gene();
    if (!g) return;
    cmbOffice->clear();
    const auto entries = OfficeListEntries(g->Office(), MaterialDatabase());
    for (const GeneListEntry& e : entries) cmbOffice->addItem(ToQ(e.name), e.data);
    // A project with an office of its own selects entry 1, the place directly after the empty
    // entry. The values come from office_, which must already match g->Office().
    if (!g->Office().empty()) {
        for (int i = 0; i < 7; ++i) txtOffice[i]->setText(ToQ(office_[i]));
        cmbOffice->setCurrentIndex(1);
    } else {
        cmbOffice->setCurrentIndex(0);
    }
    cmbOffice_Click();
}

void frmGene::cmbDesigner_Click() {
    const int index = cmbDesigner->currentIndex();
    // Entry 0 and no selection both mean that no designer is wanted. The cover's designer block
    // goes too, since it would still name the earlier person.
    if (index <= 0) {
        for (QLineEdit* t : txtDesigner) t->clear();
        cmbLicence->setCurrentIndex(-1);
        txtGene[2]->clear();
        return;
    }
    const int data = cmbDesigner->itemData(index).toInt();
    std::string record;
    // Joins the copied fields into one comma-separated record, so both sources go through the same
    // splitting below. A comma inside a field would shift the fields after it.
    if (data <= 0) {
        for (size_t k = 0; k < 4; ++k) record += (k ? "," : "") + designer_[k];
    } else {
        VQdatabase* db = MaterialDatabase();
        record = db ? db->Designer(static_cast<int16_t>(data)) : "";
        // A record that is not found leaves the boxes with their previous contents; the user just
        // gets the message.
        if (record.empty()) {
            MsgBox(FromQ(cmbDesigner->itemText(index)) + " はﾃﾞｰﾀﾍﾞｰｽに見付かりません");
            return;
        }
    }
    const auto f = RecordFields(record, 4);
    txtDesigner[0]->setText(ToQ(f[0]));
    // Field 1 may hold the licence as a number or as its text: "0" selects the first entry by
    // position, other text is looked up in the list. Text that is not listed gives -1, no licence.
    if (IsNumeric(f[1]))
        cmbLicence->setCurrentIndex(static_cast<int>(Val(f[1])));
    else
        cmbLicence->setCurrentIndex(cmbLicence->findText(ToQ(f[1])));
    // Has to come after the licence is set. A change of licence runs cmbLicence_Click, which
    // overwrites this box, so the opposite order would lose the authority from the record.
    txtDesigner[2]->setText(ToQ(f[2]));
    txtDesigner[3]->setText(ToQ(f[3]));
}

// The first licence has a fixed authority, which is filled in; changing to another one empties the
// box for typing. Box 1 follows the index, and with nothing selected it receives "-1".
void frmGene::cmbLicence_Click() {
    const int index = cmbLicence->currentIndex();
    txtDesigner[2]->setText(index == 0 ? "国土交通大臣" : "");
    txtDesigner[1]->setText(QString::number(index));
}

void frmGene::cmbOffice_Click() {
    const int index = cmbOffice->currentIndex();
    if (index <= 0) {
        for (QLineEdit* t : txtOffice) t->clear();
        cmbOfficeLicence->setCurrentIndex(-1);
        txtGene[2]->clear();
        return;
    }
    VQGene* g = Gene();
    std::string record;
    // While the project has an office record, its fields are used whichever entry above 0 is
    // picked. The database is asked just for a project without one, and there the list position
    // serves as the office number, so entry 1 reads office 1.
    if (g && !g->Office().empty()) {
        for (size_t k = 0; k < 7; ++k) record += (k ? "," : "") + office_[k];
    } else if (VQdatabase* db = MaterialDatabase()) {
        record = db->Office(static_cast<int16_t>(index));
    }
    const auto f = RecordFields(record, 7);
    txtOffice[0]->setText(ToQ(f[0]));
    if (IsNumeric(f[1]))
        cmbOfficeLicence->setCurrentIndex(static_cast<int>(Val(f[1])));
    else
        cmbOfficeLicence->setCurrentIndex(cmbOfficeLicence->findText(ToQ(f[1])));
    for (int k = 2; k < 7; ++k) txtOffice[k]->setText(ToQ(f[static_cast<size_t>(k)]));
}

void frmGene::cmbOfficeLicence_Click() {
    // Keeps field 1 of the office record in step with the list. It leaves the authority box alone,
    // so in cmbOffice_Click the order of licence and other fields does not matter.
    txtOffice[1]->setText(QString::number(cmbOfficeLicence->currentIndex()));
}

// Button 0 adds the designer to the database, button 1 replaces its one office. Both collect the
// boxes into a record after RegistrationRefusal has passed them. This writes the database, not the
// project; DesignerStore and OfficeStore do the latter.
void frmGene::cmdDBreg_Click(int index) {
    VQdatabase* db = MaterialDatabase();
    if (!db) return;
    if (index == 0) {
        // A name typed into the combo is not copied to the hidden box until now, and the loop
        // below reads the box.
        txtDesigner[0]->setText(cmbDesigner->currentText());
        std::vector<std::string> f;
        for (QLineEdit* t : txtDesigner) f.push_back(FromQ(t->text()));
        // RegistrationRefusal reports the refused field through focus. Fields 0 and 1 lead to the
        // combos, as their own boxes are hidden and cannot take the focus; other numbers index the
        // array directly, so a refusal must come with a valid field number.
        int focus = -1;
        const std::string refusal = RegistrationRefusal(f, focus, "資格種別選択ください。");
        if (!refusal.empty()) {
            MsgBox(refusal);
            if (focus == 1)
                cmbLicence->setFocus();
            else if (focus == 0)
                cmbDesigner->setFocus();
            else
                txtDesigner[focus]->setFocus();
            return;
        }
        std::string record;
        for (size_t k = 0; k < f.size(); ++k) record += (k ? "," : "") + f[k];
        // A result of zero or less is reported as an identical registration, and then nothing is
        // saved.
        if (db->DesignersAdd(record) > 0) {
            std::string target;
            db->Save(target);
            MsgBox("登録しました");
            DesignerListSet();
        } else {
            MsgBox("同一登録あり");
        }
        return;
    }
    // The database keeps a single office in slot 1, so saving overwrites the registered one. The
    // question has No as its default button, and a careless Enter keeps the old office.
    if (!db->OfficeName().empty()) {
        const std::string q = db->OfficeName() + "\r\n\r\nがデータベースに登録されています\r\n" +
                              "更新登録されます \r\nよろしいですか?";
        if (MsgBox(q, kYesNo + kDefaultButton2 + kInformation, "事務所登録") != kResYes) return;
    }
    txtOffice[0]->setText(cmbOffice->currentText());
    std::vector<std::string> f;
    for (QLineEdit* t : txtOffice) f.push_back(FromQ(t->text()));
    int focus = -1;
    const std::string refusal = RegistrationRefusal(f, focus, "登録種別選択ください。");
    if (!refusal.empty()) {
        MsgBox(refusal);
        if (focus == 1)
            cmbOfficeLicence->setFocus();
        else if (focus == 0)
            cmbOffice->setFocus();
        else
            txtOffice[focus]->setFocus();
        return;
    }
    std::string record;
    for (size_t k = 0; k < f.size(); ++k) record += (k ? "," : "") + f[k];
    db->SetOffice(1, record);
    std::string target;
    db->Save(target);
}

void frmGene::DesignerTextMake() {
    // Emptied before the check, so when items are missing the box stays blank and does not show a
    // block that no longer fits the entries.
    txtGene[2]->clear();
    DesignerBlockItems b;
    b.name = FromQ(cmbDesigner->currentText());
    b.licence = FromQ(cmbLicence->currentText());
    b.authority = FromQ(txtDesigner[2]->text());
    b.number = FromQ(txtDesigner[3]->text());
    b.office = FromQ(cmbOffice->currentText());
    b.officeAuthority = FromQ(txtOffice[2]->text());
    b.officeNumber = FromQ(txtOffice[3]->text());
    b.postal = FromQ(txtOffice[4]->text());
    b.address = FromQ(txtOffice[5]->text());
    b.phone = FromQ(txtOffice[6]->text());
    std::vector<std::string> missing;
    // The qualified name is required: inside the class, the plain name finds this method, which
    // takes no arguments, and hides the free function.
    const std::string block = zel::DesignerTextMake(b, missing);
    if (!missing.empty()) {
        std::string text = "以下が不明\r\n";
        for (const std::string& m : missing) text += m + "\r\n";
        MsgBox(text);
        return;
    }
    // Fills the box without touching the project. The change marks the box as edited, and its
    // leave check does the storing.
    PlainSet(txtGene[2], block);
}

void frmGene::DesignerStore() {
    VQGene* g = Gene();
    if (!g) return;
    std::vector<std::string> f;
    for (QLineEdit* t : txtDesigner) f.push_back(FromQ(t->text()));
    // The name is taken from the combo and not from box 0, which may still hold the entry selected
    // before the user typed another name.
    g->Designer(ProjectRecordOf(FromQ(cmbDesigner->currentText()), f, kDesignerLicences));
}

void frmGene::OfficeStore() {
    VQGene* g = Gene();
    if (!g) return;
    std::vector<std::string> f;
    for (QLineEdit* t : txtOffice) f.push_back(FromQ(t->text()));
    g->Office(ProjectRecordOf(FromQ(cmbOffice->currentText()), f, kOfficeLicences));
}

void frmGene::KateiStore() {
    VQGene* g = Gene();
    if (!g) return;
    // The text is brought into the form that KateiText gives, shown again and stored from the same
    // string, so box and project cannot differ. Setting the text puts the cursor at the start and
    // drops the box's own undo steps.
    const std::string text = KateiText(PlainText(txtKatei));
    PlainSet(txtKatei, text);
    g->CalcComment(BreaksToMark(text));
}

void frmGene::cmdBookAdd_Click() {
    // Works once an entry is current; text typed while none is selected must first be taken into
    // the list with Enter. A book already in lstBook is not refused and appears twice.
    if (cmbBook->currentIndex() < 0) return;
    lstBook->addItem(cmbBook->currentText());
    bookChanged = true;
}

void frmGene::cmdBookDel_Click() {
    const int row = lstBook->currentRow();
    if (row < 0) return;
    // takeItem hands the item over to the caller, so it must be deleted here.
    delete lstBook->takeItem(row);
    bookChanged = true;
}

void frmGene::cmdBookUp_Click() {
    // The flag is raised whenever a row is selected, even when the row is at the edge and cannot
    // move further.
    if (ListBoxItemUp(lstBook) > 0 || lstBook->currentRow() >= 0) bookChanged = true;
}

void frmGene::cmdBookDn_Click() {
    if (ListBoxItemDown(lstBook) > 0 || lstBook->currentRow() >= 0) bookChanged = true;
}

void frmGene::cmdNoteRead_Click() {
    const std::string path = DatabaseFileChoose("参考図書ﾃﾞｰﾀ読込", kSettingsThenProjects);
    // A cancelled choice or a failed read leaves the list and its flag as they were.
    if (path.empty() || !PartialRead(IniNoteRead, path)) return;
    // The list is rebuilt from the project after the read, which replaces rows edited here but not
    // yet stored. List and project then agree, so the flag is lowered.
    lstBook->clear();
    VQGene* g = Gene();
    for (int16_t i = 1; g && i <= g->NoteCount(); ++i) lstBook->addItem(ToQ(g->NoteBook(i)));
    bookChanged = false;
}

}  // namespace zel
