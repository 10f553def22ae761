/*
 * Edits the list of joint metal entries on top of SpecListFrame and adds a tab for the placement
 * comment that is printed with them. The frame owns the list, the buttons and the saving; it calls
 * back here to build the fields, show a row, read the fields, refuse an entry and print. The
 * comment lives in Editor().comment, which follows each change of txtComment, so whatever sets the
 * text box also sets what gets saved and printed. Opening a comment file hands both comment and
 * file name to the project, while saving one hands over the file name alone.
 */
#include "specs/forms/frmkanamono.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/app_folders.h"
#include "common/datatag.h"
#include "common/numrules.h"
#include "common/progfolder.h"
#include "common/vqmylib_files.h"
#include "document/vqdezedado.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "platform/qt/boxchecks.h"
#include "platform/qt/modal_exec.h"
#include "platform/qt/qt_platform.h"
#include "project/project_file.h"
#include "project/vqgene.h"
#include "specs/spec_files.h"
#include "specs/vqshd.h"
#include "walls/vqejiku.h"

namespace zel {

namespace {

const char* const kCommentTitle = "金物配置基準ﾌｧｲﾙ";
const char* const kCommentFilter = "金物配置基準(*.vqs)|*.vqs";
const char* const kChapterTitle = "仕口金物の仕様";

// Shared by opening and saving: the text shown for a file that cannot be read as a comment and for
// a save name with another extension.
std::string CommentRefusal() {
    return std::string("有効な ﾌｧｲﾙではありません\r\n\r\n *.") + "vqs" +
           " ﾌｧｲﾙ を選択または作成してください";
}

QFont FixedFont() { return QFontDatabase::systemFont(QFontDatabase::FixedFont); }

}  // namespace

// The base constructor has already built both standard tabs and the row buttons, so they can be
// hidden here. FormLoad is called from this body and not from the base, because it calls the
// virtual FieldsBuild, which reaches this class only once the base part is complete.
frmKanamono::frmKanamono(VQEJiku* project, QWidget* parent)
    : SpecListFrame(SigutiEditorKind(), project, parent) {
    setObjectName("frmKanamono");
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint);
    // The list keeps its own order: no moves, no sort options.
    for (QWidget* w : {static_cast<QWidget*>(cmdListUp), static_cast<QWidget*>(cmdListDn),
                       static_cast<QWidget*>(optSort[0]), static_cast<QWidget*>(optSort[1]),
                       static_cast<QWidget*>(optSort[2])})
        w->hide();
    // The order matters: CommentLoad writes into txtKfile and txtComment, which exist only after
    // CommentTabBuild. The comment tab becomes the third one, so the frame's fixed tab numbers 0
    // and 1 keep their meaning.
    CommentTabBuild();
    FormLoad();
    CommentLoad();
}

// Without an open document the form gets a null project. The result is read from the form after
// the modal loop ends and before the form goes out of scope.
SpecEditorResult frmKanamono::Run(QWidget* owner) {
    VQdezeDado* doc = Document();
    frmKanamono form(doc ? doc->VIVozorud() : nullptr, owner);
    ModalExec(&form);
    return {form.m_EndType(), form.m_UndoFile(), form.m_ProjEdit()};
}

// Called once by FormLoad. Row 0 of the grid already holds the frame's txtNo, so the fields start
// at row 1, and txtNo's parent serves as the page for the new widgets.
void frmKanamono::FieldsBuild(QGridLayout* grid) {
    QWidget* page = txtNo->parentWidget();
    // Takes the member pointer by reference, so the call both creates the box and stores it in the
    // class.
    auto line = [&](QLineEdit*& box, const char* name, const char* label, int row) {
        box = new QLineEdit(page);
        box->setObjectName(name);
        auto* l = new QLabel(label, page);
        l->setBuddy(box);
        grid->addWidget(l, row, 0);
        grid->addWidget(box, row, 1);
    };
    line(txtKigou, "txtKigou", "略称 (&J)", 1);
    txtKigou->setMaxLength(15);
    txtKigou->setFont(FixedFont());
    line(txtVN, "txtVN", "Nの値    (&K)", 2);
    txtVN->setMaxLength(35);
    line(txtNValue, "txtNValue", "許容引張耐力     (単位 kN)", 3);
    line(txtKubun, "txtKubun", "告示表三区分(&N)", 4);
    txt1460 = new QPlainTextEdit(page);
    txt1460->setObjectName("txt1460");
    txt1460->setTabChangesFocus(true);
    txt1460->setMaximumHeight(60);
    grid->addWidget(new QLabel("金物の仕様", page), 5, 0);
    grid->addWidget(txt1460, 5, 1, 1, 2);
    lblMsg1 = new QLabel("Nの値で昇順ソート", page);
    lblMsg1->setStyleSheet("color: blue;");
    grid->addWidget(lblMsg1, 2, 2);
    grid->setColumnStretch(1, 1);

    // Commas are refused while typing in the free-text fields; the two number fields have range
    // checks instead.
    for (QWidget* w : {static_cast<QWidget*>(txtKigou), static_cast<QWidget*>(txtKubun),
                       static_cast<QWidget*>(txt1460)})
        CommaKeyRefuse(w);
    // A leave check passes without looking at the value when the focus goes to either list or the
    // form is no longer visible. Otherwise a half-typed number would keep the user from picking
    // another row or from closing the form.
    auto intoList = [this] {
        QWidget* to = QApplication::focusWidget();
        return to == LstView || to == lstViewFile || !isVisible();
    };
    // InputNumCheck returns 0 for an accepted number, so the comparison turns it into "may leave".
    // N is checked against 0 to 10, the tensile strength below against 0 to 50.
    LeaveCheckInstall(txtVN, [this, intoList] {
        return intoList() || InputNumCheck(FromQ(txtVN->text()), 0, 10) == 0;
    });
    LeaveCheckInstall(txtNValue, [this, intoList] {
        return intoList() || InputNumCheck(FromQ(txtNValue->text()), 0, 50) == 0;
    });
    HintSet(LstView,
            "選択するとその行のﾃﾞｰﾀ編集可能です。\nこのリストに登録されている金物が金物の自動選定で"
            "使用されます。");
    HintSet(cmdCopy, "変更登録します。");
    HintSet(
        cmdAdd,
        "リストに金物を追加します。金物名称、略記号、短期許容耐力のいずれかの同一は許されません。");
    HintSet(txtKigou, "仕口略記号を入力してください。自動選定で使用します。");
    HintSet(txtVN,
            "Nの値の上限値を入力してください。\nVEDODIZA VIVOZORUD "
            "では必須条目で、この値により金物を自動選定します。VQWOOD Q-WOOD "
            "では許容引張耐力の値により自動選定します。");
    HintSet(txtNValue,
            "金物の許容耐力を kN 単位で入力してください。\nVQWOOD Q-WOOD "
            "では必須項目で、この耐力により金物を自動選定します。VEDODIZA VIVOZORUD "
            "では Nの値により自動選定します。");
    HintSet(txtKubun, "金物名称 告示１４６０表三の区分を入力してください。");
    HintSet(txt1460, "金物の仕様を入力してください。");
}

void frmKanamono::CommentTabBuild() {
    auto* page = new QWidget;
    auto* box = new QVBoxLayout(page);
    auto* fileRow = new QHBoxLayout;
    auto* label = new QLabel("金物配置基準(&H)", page);
    txtKfile = new QLineEdit(page);
    txtKfile->setObjectName("txtKfile");
    label->setBuddy(txtKfile);
    cmdKopen = new QPushButton("開く", page);
    fileRow->addWidget(label);
    fileRow->addWidget(txtKfile, 1);
    fileRow->addWidget(cmdKopen);
    box->addLayout(fileRow);
    auto* note1 = new QLabel(
        "Q-WOOD VQWOODで金物を配置するコメントです。変更する場合、編集ください。既定値は "
        "sample.vqs です。ﾌｧｲﾙ指定のない場合は、下のコメントを直接、出力します。",
        page);
    note1->setWordWrap(true);
    note1->setStyleSheet("color: blue;");
    box->addWidget(note1);
    txtComment = new QPlainTextEdit(page);
    txtComment->setObjectName("txtComment");
    txtComment->setFont(FixedFont());
    txtComment->setTabChangesFocus(true);
    box->addWidget(txtComment, 1);
    auto* note2 = new QLabel(
        "[ sample.vqs ] 押さえ効果の係数βを一般事項の設定値と置き換える場合は、β1を##1 "
        "　β2を##2  β3を##3 と入力ください。置き換えないときは、直接数値入力してください。",
        page);
    note2->setWordWrap(true);
    note2->setStyleSheet("color: blue;");
    box->addWidget(note2);
    cmdKsave = new QPushButton("名前を付けて保存(&M)", page);
    // Push buttons in a dialog are auto-default, so Enter in txtKfile would otherwise trigger one
    // of them.
    cmdKsave->setAutoDefault(false);
    cmdKopen->setAutoDefault(false);
    box->addWidget(cmdKsave, 0, Qt::AlignRight);
    SSTab1->addTab(page, "金物配置基準");
    CommaKeyRefuse(txtComment);
    connect(cmdKopen, &QPushButton::clicked, this, [this] { cmdKopen_Click(); });
    connect(cmdKsave, &QPushButton::clicked, this, [this] { cmdKsave_Click(); });
    // Fires for text set by code as well as for typing, which is how CommentLoad and
    // cmdKopen_Click reach Editor().comment. The box separates lines with \n, the editor's comment
    // with \r\n.
    connect(txtComment, &QPlainTextEdit::textChanged, this,
            [this] { Editor().comment = FromQ(txtComment->toPlainText().replace('\n', "\r\n")); });
    HintSet(txtKfile, "金物配置基準のファイル名を右のボタンで参照、選択して 入力してください。");
    HintSet(cmdKopen, "金物配置基準ファイル選択のﾀﾞｲｱﾛｸﾞを開きます。");
    HintSet(cmdKsave, "金物配置基準を保存します。");
    HintSet(txtComment,
            "金物リストと 配置基準が 柱の引き抜きの計算のﾍﾟｰｼﾞの最初に出力されます。\n"
            "文字数の多い場合は、プレビューでページに収まっているか確認してください。");
}

// Fills the comment tab from the file named in the project. With no document, no file name or an
// unreadable file, the boxes stay as they are and no message appears.
void frmKanamono::CommentLoad() {
    const VQdezeDado* doc = Document();
    const VQGene* g = doc ? doc->Gene() : nullptr;
    if (!g || g->KanamonoFile().empty()) return;
    std::string comment;
    // The read returns 0 on failure. The project holds a relative path, so it is made full first.
    if (KanamonoCommentRead(RelPathToFull(g->KanamonoFile()), comment) == 0) return;
    txtKfile->setText(ToQ(g->KanamonoFile()));
    // Breaks are turned into \n for the text box; the textChanged handler puts the \r\n back for
    // the editor.
    txtComment->setPlainText(ToQ(MarkToBreaks(comment)).replace("\r\n", "\n"));
}

// With comment false only the file name is stored and the project's comment is left alone. Each
// target is tested on its own, so a missing one does not stop the other, but an open document is
// marked as modified in either case.
void frmKanamono::CommentToProject(const std::string& file, bool comment) {
    VQdezeDado* doc = Document();
    if (!doc) return;
    if (comment)
        if (VQShd* shd = doc->SHDKanamono()) shd->KanamonoComment(KanamonoCommentMarked(Editor().comment));
    // Stored relative; CommentLoad turns it back into a full path.
    if (VQGene* g = doc->Gene()) g->KanamonoFile(FullPathToRel(file));
    // What the project took must not be lost silently on closing.
    doc->Modify(-1);
    gModel.DataChangedState = 2;
}

void frmKanamono::cmdKopen_Click() {
    int filterIndex = 1;
    const std::string path = VQmyLib::ShowOpenFileDlg(kCommentFilter, kCommentTitle,
                                                      ProgramFolder() + "/database", filterIndex);
    if (path.empty()) return;
    std::string comment, why;
    // The file is read before anything is changed, so a refused file leaves the text box, the
    // editor and the project untouched.
    if (KanamonoCommentRead(path, comment, &why) == 0) {
        MsgBox(CommentRefusal() + "\r\n\r\n" + why);
        return;
    }
    // Must come before CommentToProject: setting the text updates Editor().comment through
    // textChanged, and that is the value CommentToProject then passes on.
    txtComment->setPlainText(ToQ(comment).replace("\r\n", "\n"));
    Editor().Work().KanamonoComment(comment);
    CommentToProject(path, true);
    txtKfile->setText(ToQ(FullPathToRel(path)));
}

void frmKanamono::cmdKsave_Click() {
    std::string path;
    // Asks again after a cancelled dialog until a name is given or the user declines to retry.
    for (;;) {
        // The user's comment file: not among the program's own files.
        path = VQmyLib::ShowSaveFileDlg(kCommentFilter, kCommentTitle, UserFilesFolder(), 1, "");
        if (!path.empty()) break;
        if (MsgBox("ｷｬﾝｾﾙされました\r\n再度実行しますか？", kYesNo + kInformation,
                   "保存ﾌｧｲﾙ名の設定") != kResYes)
            return;
    }
    std::string ext = VQmyLib::PathExt(path);
    // The extension is compared in lower case, so "VQS" is taken like "vqs". The cast to unsigned
    // char is needed because tolower is undefined for negative char values.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if ("." + ext != ".vqs") {
        MsgBox(CommentRefusal());
        return;
    }
    // A failed write ends here with the message, before the project learns the new file name.
    try {
        VQmyLib::TextFileSave(path, KanamonoCommentFileText(Editor().comment));
    } catch (const std::exception& e) {
        MsgBox(e.what(), kExclamation, kCommentTitle);
        return;
    }
    CommentToProject(path, false);
    txtKfile->setText(ToQ(FullPathToRel(path)));
}

// n counts from 1, as in the No. column; a number outside the list changes nothing.
void frmKanamono::SiyouDataShow(int n) {
    const auto& rows = Editor().rows.rows;
    if (n < 1 || n > static_cast<int>(rows.size())) return;
    // Works on a copy, so padding a short row to six cells does not alter the editor's list. Cell
    // 0 is the number, cells 1 to 5 are the fields.
    std::vector<std::string> row = rows[static_cast<size_t>(n - 1)];
    row.resize(6);
    txtNo->setText(QString::number(n));
    txtKigou->setText(ToQ(row[1]));
    txtVN->setText(ToQ(row[2]));
    txtNValue->setText(ToQ(row[3]));
    txtKubun->setText(ToQ(row[4]));
    txt1460->setPlainText(ToQ(row[5]).replace("\r\n", "\n"));
}

// Writes the normalised numbers back into the boxes before reading them, so the user sees what is
// stored. The five cells follow the order of columns 1 to 5 and leave out the number.
std::vector<std::string> frmKanamono::FieldCells() {
    txtVN->setText(ToQ(SigutiNumberText(FromQ(txtVN->text()))));
    txtNValue->setText(ToQ(SigutiNumberText(FromQ(txtNValue->text()))));
    return {FromQ(txtKigou->text()), FromQ(txtVN->text()), FromQ(txtNValue->text()),
            FromQ(txtKubun->text()), FromQ(txt1460->toPlainText().replace('\n', "\r\n"))};
}

// Returns the message for the first failing rule, or an empty string when the entry is acceptable.
// The frame calls it after FieldCells, so the numbers are already normalised, and does not call it
// for a deletion.
std::string frmKanamono::EntryRefusal(int16_t kind) {
    if (txtKigou->text().isEmpty()) return "略称は省略できません。";
    if (txtKubun->text().isEmpty()) return "告示区分は省略できません。";
    if (Val(FromQ(txtVN->text())) < 0) return "Nの値が不適当です。";
    if (Val(FromQ(txtNValue->text())) < 0) return "許容引張耐力の値が不適当です。";
    // Only an added entry is compared with the list; a changed one would match its own row. The N
    // values in column 2 are compared as text, hence the same number format and trimming as in
    // FieldCells.
    if (kind == 1) {
        const std::string n = TrimText(SigutiNumberText(FromQ(txtVN->text())));
        for (const auto& row : Editor().rows.rows)
            if (row.size() > 2 && TrimText(row[2]) == n)
                return "同一耐力のデータは登録できません。";
    }
    return "";
}

void frmKanamono::ChapterPrint(VQEJiku& work, int16_t outputType) {
    work.KanamonoComment(KanamonoCommentMarked(Editor().comment));
    const auto window = static_cast<intptr_t>(winId());
    // Type 1 prints through the work object, any other type through a separate list built below.
    if (outputType == 1) {
        std::string title = kChapterTitle;
        work.PrintDocument(Document());
        work.SigutiPrintOut(-1, window, title);
        // The work object comes from the caller, so the document set for this print is taken off
        // it again.
        work.PrintDocument(nullptr);
        return;
    }
    // The editor's own list: filling a project's list would mark the
    // project changed by a print.
    VQShd shd;
    for (const std::string& r : Editor().SiyouListGet()) shd.KanamonoAdd(r, VQShd::kJointFileOrder);
    shd.KanamonoComment(KanamonoCommentMarked(Editor().comment));
    shd.PrintDocument(Document());
    shd.SigutiPrintOut(-1, window, kChapterTitle);
}

}  // namespace zel
