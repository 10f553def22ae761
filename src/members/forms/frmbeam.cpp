/*
 * Builds and runs a modal dialog that turns the texts of its boxes (module, species, strengths,
 * member width) into a beam load table file, then previews that file or registers it with the
 * project. The constructor creates the widgets, connects them and ends with FormLoad, which fills
 * the boxes from the material database and the open document. The boxes are the shared state: each
 * file command joins its path afresh from txtDir and txtFile. busy_ keeps a progress message from
 * being replaced by hover texts, and closing_ switches off the number checks on the way out.
 */
#include "members/forms/frmbeam.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/app_folders.h"
#include "common/datatag.h"
#include "common/numrules.h"
#include "common/progfolder.h"
#include "common/qt/vqmylib_widgets.h"
#include "common/vqmylib_files.h"
#include "document/vqdezedado.h"
#include "materials/list_fillers.h"
#include "materials/vqdatabase.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "platform/qt/boxchecks.h"
#include "platform/qt/formops.h"
#include "platform/qt/modal_exec.h"
#include "platform/qt/qt_platform.h"
#include "project/gene_edit.h"
#include "project/project_file.h"
#include "project/vqgene.h"
#include "report/beam_table_print.h"
#include "report/open_print_job.h"

namespace zel {

namespace {

const char* const kTitle = "梁許容荷重表作成";
const char* const kFilter = "梁許容荷重表(*.vqg)|*.vqg";
const char* const kDialogTitle = "梁許容荷重ﾌｧｲﾙ";
const char* const kPrompt = "ﾃﾞｨﾚｸﾄﾘｰ名 ﾌｧｲﾙ名を入力または参照設定してください。";
const char* const kCrLf = "\r\n";

// Where the dialog for existing tables opens; a new table starts in the user's files folder
// instead.
std::string TableFolder() { return ProgramFolder() + "/database"; }

}  // namespace

frmBeam::frmBeam(QWidget* parent) : QDialog(parent) {
    setObjectName("frmBeam");
    setWindowTitle(kTitle);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // Without tracking, mouseMoveEvent would arrive only while a button is held, and a hover text
    // would stay after the pointer has left its box.
    setMouseTracking(true);
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    int row = 0;
    // Adds one grid row and moves row on, so the order of the calls is the order on screen. The
    // label is returned so that a caller whose box is a container can point the shortcut at the
    // field inside it.
    auto labelled = [&](const char* caption, QWidget* box, QWidget* beside = nullptr) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(box);
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1);
        if (beside) grid->addWidget(beside, row, 2);
        ++row;
        return label;
    };

    Module = new QLineEdit(this);
    Module->setObjectName("Module");
    Module->setAlignment(Qt::AlignRight);
    Label1 = labelled("&M  ﾓｼﾞｭｰﾙ(m)", Module);

    fraWood = new QFrame(this);
    fraWood->setFrameShape(QFrame::NoFrame);
    auto* woodLayout = new QHBoxLayout(fraWood);
    woodLayout->setContentsMargins(0, 0, 0, 0);
    cmbWood = new QComboBox(fraWood);
    cmbWood->setObjectName("cmbWood");
    cmbWood->setEditable(true);
    // A typed name must not join the list: cmbWood_Click uses the list index as the index into
    // species_.
    cmbWood->setInsertPolicy(QComboBox::NoInsert);
    cmbWood->setMinimumWidth(200);
    woodLayout->addWidget(cmbWood);
    auto* woodLabel = labelled("&W  使用材料", fraWood);
    // The frame takes no typing, so the Alt key must lead to the combo box inside it.
    woodLabel->setBuddy(cmbWood);

    const char* strengths[] = {"Fb (&B)", "Fs (&S)", "Young(&Y)"};
    for (size_t i = 0; i < Mf.size(); ++i) {
        Mf[i] = new QLineEdit(this);
        Mf[i]->setObjectName(QString("Mf%1").arg(i));
        Mf[i]->setAlignment(Qt::AlignRight);
        Mf[i]->setStyleSheet("background-color: #ffff80;");
        labelled(strengths[i], Mf[i]);
    }
    cmdCalc = new QPushButton("荷重表作成 (&C)", this);
    // row already stands past the strength rows: module 0, wood 1, strengths 2 to 4, so row is 5
    // and the button starts at 5 - 3 = 2 and spans three rows.
    grid->addWidget(cmdCalc, row - 3, 2, 3, 1);

    auto* gb = new QWidget(this);
    auto* gbLayout = new QHBoxLayout(gb);
    gbLayout->setContentsMargins(0, 0, 0, 0);
    txtGB = new QLineEdit(gb);
    txtGB->setObjectName("txtGB");
    txtGB->setAlignment(Qt::AlignRight);
    cmbGB = new QComboBox(gb);
    cmbGB->setObjectName("cmbGB");
    gbLayout->addWidget(txtGB);
    gbLayout->addWidget(cmbGB);
    labelled("&Z  部材巾(mm)", gb)->setBuddy(txtGB);

    txtDir = new QLineEdit(this);
    txtDir->setObjectName("txtDir");
    txtDir->setMinimumWidth(320);
    cmdFile[1] = new QPushButton("新規ﾌｧｲﾙ参照(&N) ", this);
    labelled("ﾃﾞｲﾚｸﾄﾘｰ(&D)", txtDir, cmdFile[1]);
    txtFile = new QLineEdit(this);
    txtFile->setObjectName("txtFile");
    cmdFile[0] = new QPushButton("既存ﾌｧｲﾙ参照(&O) ", this);
    labelled("ﾌｧｲﾙ名 (&F)", txtFile, cmdFile[0]);
    txtMemo = new QLineEdit(this);
    txtMemo->setObjectName("txtMemo");
    labelled("既存ﾌｧｲﾙﾒﾓ", txtMemo);
    top->addLayout(grid);

    auto rule = [this] {
        auto* line = new QFrame(this);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        return line;
    };
    top->addWidget(rule());
    lblmsg = new QLabel(this);
    lblmsg->setObjectName("lblmsg");
    lblmsg->setStyleSheet("color: red;");
    // Room for two lines from the start, so a message that wraps once does not push the buttons
    // down.
    lblmsg->setMinimumHeight(lblmsg->fontMetrics().height() * 2);
    lblmsg->setWordWrap(true);
    top->addWidget(lblmsg);
    top->addWidget(rule());

    auto* buttons = new QHBoxLayout;
    // R: C is the create button's.
    cmdFileChange = new QPushButton("ﾌﾟﾛｼﾞｪｸﾄ用に変更(&R)", this);
    cmdPrint = new QPushButton("ﾌﾟﾚﾋﾞｭｰ(&P)", this);
    cmdExit = new QPushButton("終 了(&X)", this);
    // A click on it leaves a refused box without its check.
    cmdExit->setFocusPolicy(Qt::TabFocus);
    buttons->addWidget(cmdFileChange);
    buttons->addStretch();
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdExit);
    top->addLayout(buttons);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    CancelButtonsSet(this, {cmdExit});
    // An auto-default button of a QDialog is pressed by Enter in a line edit; here Enter in a box
    // must not start a calculation or close the dialog.
    for (QPushButton* b : {cmdCalc, cmdFile[0], cmdFile[1], cmdFileChange, cmdPrint, cmdExit})
        b->setAutoDefault(false);

    connect(cmdCalc, &QPushButton::clicked, this, [this] { cmdCalc_Click(); });
    connect(cmdFile[0], &QPushButton::clicked, this, [this] { cmdFile_Click(0); });
    connect(cmdFile[1], &QPushButton::clicked, this, [this] { cmdFile_Click(1); });
    connect(cmdFileChange, &QPushButton::clicked, this, [this] { cmdFileChange_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
    // activated comes from the user's choice alone, so code that selects a species must call
    // cmbWood_Click itself. The width list below uses currentIndexChanged, which also answers to
    // setCurrentIndex.
    connect(cmbWood, &QComboBox::activated, this, [this] { cmbWood_Click(); });
    connect(cmbGB, &QComboBox::currentIndexChanged, this, [this] { cmbGB_Click(); });

    for (QLineEdit* box : {Module, Mf[0], Mf[1], Mf[2], txtGB})
        LeaveCheckInstall(box, [this, box] { return NumberLeave(box); });

    // The returned function runs at hover time, so the text follows what txtFile holds at that
    // moment and not what it held here.
    auto named = [this](const char* text) { return [this, text] { return NamedOrPrompt(text); }; };
    HoverSet(cmdCalc, named("上記のﾌｧｲﾙ名で梁許容荷重表を作成します。"));
    HoverSet(cmdPrint, named("上記のﾌｧｲﾙの梁許容荷重表を印刷します。"));
    HoverSet(cmdFileChange, named("上記のﾌｧｲﾙをﾌﾟﾛｼﾞｪｸﾄ設定ﾌｧｲﾙに登録して以後これを使用します。"));
    auto fixed = [](const char* text) { return [text] { return QString(text); }; };
    HoverSet(cmdFile[0], fixed("ﾌｧｲﾙ設定ﾀﾞｲｱｺﾞﾅﾙを開きます"));
    HoverSet(cmdFile[1], fixed("ﾌｧｲﾙ設定ﾀﾞｲｱｺﾞﾅﾙを開きます"));
    HoverSet(cmdExit, fixed("終了します。"));
    HoverSet(fraWood, fixed("材種を選択してください"));
    HoverSet(Mf[0], fixed("曲げに対する基準強度を設定してください"));
    HoverSet(Mf[1], fixed("せん断に対する基準強度を設定してください"));
    HoverSet(Mf[2], fixed("Young係数を設定してください"));
    HoverSet(Module, fixed("ﾓｼﾞｭｰﾙをﾒｰﾄﾙ単位で設定してください"));
    HoverSet(txtGB, fixed("部材巾をﾐﾘﾒｰﾄﾙ単位で設定してください"));
    HoverSet(txtDir, fixed("デイレクトリーを設定してください"));
    HoverSet(txtFile, fixed("ﾌｧｲﾙ名を設定してください。"));

    // Tab order is chained pair by pair, 16 widgets giving 15 calls, and needs every widget to
    // exist already. A new widget must be put in this list or it falls outside the chain.
    QWidget* order[] = {Module,  cmbWood,       Mf[0],    Mf[1],      Mf[2],   cmdCalc,
                        txtGB,   cmbGB,         txtDir,   cmdFile[1], txtFile, cmdFile[0],
                        txtMemo, cmdFileChange, cmdPrint, cmdExit};
    for (size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
    FormLoad();
}

// The form lives on the stack, so its result fields can still be read after the modal loop has
// ended. A registered file wins over a written one.
std::string frmBeam::Run(QWidget* owner) {
    frmBeam form(owner);
    ModalExec(&form);
    return form.registered.empty() ? form.written : form.registered;
}

// Fills the lists and start values. With no species in the database it stops after the message,
// leaving the strengths and the module empty, so the width list and the register button are dealt
// with before that point.
void frmBeam::FormLoad() {
    txtFile->clear();
    txtDir->clear();
    ListControl widths;
    HariBListSet(widths, "105");
    // The first item added to an empty combo box becomes current and would fire the signal; it is
    // held back until the list is complete.
    cmbGB->blockSignals(true);
    cmbGB->clear();
    for (const std::string& w : widths.items) cmbGB->addItem(ToQ(w));
    cmbGB->blockSignals(false);
    // Passing through -1 makes the next call a real change even when the wanted entry is 0, which
    // filling has already selected. Without it txtGB would stay empty.
    cmbGB->setCurrentIndex(-1);
    cmbGB->setCurrentIndex(widths.listIndex);
    species_.clear();
    if (VQdatabase* db = MaterialDatabase()) {
        const VQ_Wood& wood = db->Wood();
        // The database counts species from 1 and species_ from 0. Young's modulus is held there in
        // thousands: 7 is shown as 7000.
        for (int16_t i = 1; i <= wood.WoodCount(); ++i)
            species_.push_back({wood.WoodName(i), wood.Fb(i), wood.Fs(i), wood.Young(i) * 1000});
    }
    const VQdezeDado* doc = Document();
    const VQGene* g = doc ? doc->Gene() : nullptr;
    // Registering needs a project with a name that is not blank.
    cmdFileChange->setEnabled(g && !TrimText(g->Project()).empty());
    if (species_.empty()) {
        MsgBox("木材樹種名がデータベースに登録されていないか ファイルが壊れています。");
        return;
    }
    for (const Species& s : species_) cmbWood->addItem(ToQ(s.name));
    cmbWood->setCurrentIndex(0);
    cmbWood_Click();
    // A document without a positive module gives the default, shown as 0.910.
    const float module = g ? GeneModuleShown(g->Module()) : 0;
    Module->setText(ToQ(FormatNumber(module > 0 ? module : 0.91, "0.000")));
}

// The texts go in by position, so their order must match the fields of BeamTableInput. They are
// passed unparsed.
BeamTableInput frmBeam::Inputs() const {
    return {FromQ(Module->text()), FromQ(cmbWood->currentText()), FromQ(Mf[0]->text()),
            FromQ(Mf[1]->text()),  FromQ(Mf[2]->text()),          FromQ(txtGB->text())};
}

std::string frmBeam::FullPath() const {
    return VQmyLib::MkFullPathName(FromQ(txtDir->text()), FromQ(txtFile->text()));
}

// Copies the strengths of the chosen species into boxes that stay editable. With no entry chosen
// the strengths are left as they are.
void frmBeam::cmbWood_Click() {
    const int i = cmbWood->currentIndex();
    if (i < 0 || i >= static_cast<int>(species_.size())) return;
    const Species& s = species_[static_cast<size_t>(i)];
    Mf[0]->setText(ToQ(StrText(s.fb)));
    Mf[1]->setText(ToQ(StrText(s.fs)));
    Mf[2]->setText(ToQ(StrText(s.young)));
}

void frmBeam::cmbGB_Click() {
    if (cmbGB->currentIndex() >= 0) txtGB->setText(cmbGB->currentText());
}

void frmBeam::ModuleShow() {
    Module->setText(ToQ(FormatNumber(Val(FromQ(Module->text())), "0.000")));
}

// True lets the focus go, false keeps it in the box. An empty box passes here, since cmdCalc_Click
// asks for missing inputs itself.
bool frmBeam::NumberLeave(QLineEdit* box) {
    const std::string text = FromQ(box->text());
    if (closing_) return true;
    if (!text.empty() && !IsNumeric(text)) {
        VQmyLib::MsgLabelShow("数値で入力してください。", lblmsg, true);
        return false;
    }
    if (box == Module && !text.empty()) ModuleShow();
    return true;
}

bool frmBeam::CalGerd() {
    std::string error;
    // The member hides the free function of the same name; without zel:: this would not reach the
    // one that writes the table.
    if (zel::CalGerd(Inputs(), FullPath(), error)) return true;
    MsgBox(error, kExclamation, kTitle);
    return false;
}

// Goes through the checks from inputs to file and leaves at the first that fails, so nothing is
// written until the inputs, folder, extension and overwriting are all settled.
void frmBeam::cmdCalc_Click() {
    const BeamTableInput in = Inputs();
    if (const std::string missing = BeamTableMissingInputs(in); !missing.empty()) {
        MsgBox(missing, kOkOnly, kTitle);
        return;
    }
    ModuleShow();
    // Without a file there is nothing to write to: say so, as the preview does.
    if (txtDir->text().isEmpty() || txtFile->text().isEmpty()) {
        QApplication::beep();
        lblmsg->setText(kPrompt);
        return;
    }
    // A width outside the depth list has no first column: nothing to write.
    if (BeamTableFirstDepth(in.width) < 0) {
        MsgBox("部材巾 " + in.width + " は梁せいの一覧にありません。" + kCrLf +
                   "105,120,135,150 などの梁せいの値を設定してください。",
               kExclamation, kTitle);
        return;
    }
    const std::string dir = FromQ(txtDir->text());
    if (!VQmyLib::ExistDir(dir)) {
        MsgBox(dir + " のﾌｫﾙﾀﾞｰが見つかりません", kExclamation);
        return;
    }
    const std::string file = FromQ(txtFile->text());
    if (VQmyLib::PathExt(file) != "vqg") {
        if (MsgBox(file + " の拡張子が不適当です。" + kCrLf + "変更してよろしいですか", kYesNo,
                   kTitle) != kResYes)
            return;
        txtFile->setText(ToQ(BeamTableFileName(file)));
    }
    // Taken after the extension may have been changed, so the question about overwriting concerns
    // the name that will really be written.
    const std::string path = FullPath();
    if (VQmyLib::ExistFile(path, false) &&
        MsgBox(path + " は、既に存在します。" + kCrLf + "上書きしますか？", kYesNo + kExclamation,
               kTitle) != kResYes)
        return;
    busy_ = true;
    lblmsg->setText("梁許容荷重表作成中 ...");
    // The event loop does not run during the calculation, so the message must be painted now.
    lblmsg->repaint();
    bool ok = false;
    {
        // The block ends the wait cursor before a success message opens.
        BusyCursor hourglass;
        ModuleShow();
        ok = CalGerd();
    }
    lblmsg->clear();
    if (ok) {
        // Set on success alone, because Run hands it to the caller as the table that was written.
        written = path;
        MsgBox(path + kCrLf + "梁許容荷重表作成しました。", kOkOnly, kTitle);
        txtMemo->setText(ToQ(TableFileMemo(path)));
    }
    busy_ = false;
}

// Index 1 asks for a new name and repeats until a path is given or the user declines to retry;
// index 0 picks an existing file, where cancelling simply leaves the boxes alone.
void frmBeam::cmdFile_Click(int index) {
    std::string path;
    int filterIndex = 1;
    if (index == 1) {
        for (;;) {
            // A new table is the user's file: it starts where the project is.
            path = VQmyLib::ShowSaveFileDlg(kFilter, kDialogTitle, UserFilesFolder(), 1, "");
            if (!path.empty()) break;
            if (MsgBox(std::string("ｷｬﾝｾﾙされました") + kCrLf + "再度実行しますか？", kYesNo,
                       "保存ﾌｧｲﾙ名の設定") != kResYes)
                return;
        }
    } else {
        path = VQmyLib::ShowOpenFileDlg(kFilter, kDialogTitle, TableFolder(), filterIndex);
        if (path.empty()) return;
    }
    FileChosen(path);
}

// Splits the path into the two boxes and takes the member width from the table's memo: for a memo
// ending in "=105" the text after the first equals sign is looked up in the width list.
void frmBeam::FileChosen(const std::string& path) {
    txtDir->setText(ToQ(VQmyLib::MkDrvDirName(path)));
    txtFile->setText(ToQ(BeamTableFileName(VQmyLib::MkFileName(path, true))));
    const std::string memo = TableFileMemo(path);
    txtMemo->setText(ToQ(memo));
    if (const size_t eq = memo.find('='); eq != std::string::npos) {
        const int i = cmbGB->findText(ToQ(TrimText(memo.substr(eq + 1))));
        if (i >= 0) cmbGB->setCurrentIndex(i);
        // Selecting the entry that is already current fires no signal, so a width typed by hand
        // would survive without this call.
        cmbGB_Click();
    }
}

void frmBeam::cmdFileChange_Click() {
    if (txtDir->text().isEmpty() || txtFile->text().isEmpty()) {
        lblmsg->setText("ﾌｧｲﾙを選択してください。");
        return;
    }
    const std::string path = FullPath();
    VQdezeDado* doc = Document();
    VQGene* g = doc ? doc->Gene() : nullptr;
    if (!g || !VQmyLib::ExistFile(path, false)) {
        MsgBox("ﾌｧｲﾙが不適当です。", kInformation, "梁許容荷重表");
        return;
    }
    // The project receives the path from FullPathToRel, while registered keeps the full one for
    // the caller of Run.
    g->GirdFile(FullPathToRel(path));
    doc->Modify(-1);
    gModel.DataChangedState = 2;
    registered = path;
}

void frmBeam::cmdPrint_Click() {
    if (txtDir->text().isEmpty() || txtFile->text().isEmpty()) {
        QApplication::beep();
        lblmsg->setText(kPrompt);
        return;
    }
    BusyCursor hourglass;
    std::string path = FullPath();
    if (!VQmyLib::ExistFile(path, false)) {
        QApplication::beep();
        lblmsg->setText("ﾃﾞｨﾚｸﾄﾘｰ名 ﾌｧｲﾙ名が不適当です。");
        return;
    }
    busy_ = true;
    lblmsg->setText("印刷中 ...");
    lblmsg->repaint();
    int16_t start = -1;
    auto window = static_cast<intptr_t>(winId());
    // The print job is closed only when the table reports a positive result.
    if (PrintBeamLoadTable(start, window, path, "") > 0) ReportPrintEngine().EndDoc();
    lblmsg->setText("印刷を終了しました。");
    busy_ = false;
}

void frmBeam::cmdExit_Click() {
    // Set before the dialog closes, so that a box losing the focus with a bad number does not
    // object.
    closing_ = true;
    accept();
}

// QDialog leads both Escape and the close box here, so the number checks are switched off for them
// too.
void frmBeam::reject() {
    closing_ = true;
    QDialog::reject();
}

QString frmBeam::NamedOrPrompt(const char* named) const {
    return txtFile->text().isEmpty() ? QString(kPrompt) : QString(named);
}

// The filter is needed because Enter events go to the child widget and not to the dialog.
void frmBeam::HoverSet(QWidget* w, std::function<QString()> text) {
    hover_.emplace_back(w, std::move(text));
    w->installEventFilter(this);
    w->setMouseTracking(true);
}

// Watches without consuming: the event goes on to the widget whether or not a text was shown.
bool frmBeam::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter && !busy_) {
        for (const auto& [w, text] : hover_)
            if (w == watched) lblmsg->setText(text());
    }
    return QDialog::eventFilter(watched, event);
}

void frmBeam::mouseMoveEvent(QMouseEvent* event) {
    if (!busy_) lblmsg->clear();
    QDialog::mouseMoveEvent(event);
}

}  // namespace zel
