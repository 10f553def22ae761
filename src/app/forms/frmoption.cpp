#include "app/forms/frmoption.h"

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/options.h"
#include "common/apptype.h"
#include "common/datatag.h"
#include "common/progfolder.h"
#include "common/vqmylib_files.h"
#include "platform/platform.h"
#include "platform/qt/formops.h"
#include "platform/qt/qt_platform.h"

namespace zel {

const char* const frmOption::kFolderHelp =
    "ﾌｫﾙﾀﾞｰを設定する場合、「...」ﾎﾞﾀﾝでﾌｫﾙﾀﾞｰを選択してﾁｪｯｸﾏｰｸを付けて「適用」を押してくださ"
    "い。ﾌｫﾙﾀﾞｰの不具合により設定を解除する場合、そのﾌｫﾙﾀﾞｰのﾁｪｯｸﾏｰｸを外して、「適用」ﾎﾞﾀﾝを押"
    "してください。";
const char* const frmOption::kFileHelp =
    "既定ﾌｧｲﾙとして設定する場合、「...」ﾎﾞﾀﾝでﾌｧｲﾙを選択してﾁｪｯｸﾏｰｸを付けて「適用」を押してくだ"
    "さい。既定ﾌｧｲﾙを解除する場合、ﾁｪｯｸﾏｰｸをはずして「適用」を押してください。";

namespace {

// One row: tick box, path label and "..." button in a grid.
void AddRow(QGridLayout* grid, int r, QCheckBox*& chk, QLabel*& lbl, QPushButton*& cmd,
            const char* caption, const QString& name, QWidget* parent) {
    chk = new QCheckBox(caption, parent);
    chk->setObjectName("chk" + name);
    lbl = new QLabel(parent);
    lbl->setObjectName("lbl" + name);
    lbl->setFrameShape(QFrame::Panel);
    lbl->setFrameShadow(QFrame::Sunken);
    lbl->setMinimumWidth(260);
    lbl->setTextInteractionFlags(Qt::TextSelectableByMouse);
    cmd = new QPushButton("...", parent);
    cmd->setObjectName("cmd" + name);
    cmd->setAutoDefault(false);
    cmd->setFixedWidth(32);
    grid->addWidget(chk, r, 0);
    grid->addWidget(lbl, r, 1);
    grid->addWidget(cmd, r, 2);
}

QPushButton* ApplyButton(QWidget* parent, int tab) {
    auto* b = new QPushButton("適用", parent);
    b->setObjectName(QString("cmdApply%1").arg(tab));
    b->setAutoDefault(false);
    return b;
}

template <std::size_t N>
std::array<OptionRowState, N> RowsOf(const std::array<QCheckBox*, N>& chk,
                                     const std::array<QLabel*, N>& lbl) {
    std::array<OptionRowState, N> rows;
    for (std::size_t i = 0; i < N; ++i) rows[i] = {FromQ(lbl[i]->text()), chk[i]->isChecked()};
    return rows;
}

}  // namespace

frmOption::frmOption(QWidget* parent) : QDialog(parent) {
    setWindowTitle("ｵﾌﾟｼｮﾝ");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName("SSTab1");

    auto* folderPage = new QWidget;
    auto* fg = new QGridLayout(folderPage);
    for (int i = 0; i < 5; ++i) {
        AddRow(fg, i, chkFolder[i], lblFolder[i], cmdFolder[i], kFolderRows[i].caption,
               QString("Folder%1").arg(i), folderPage);
        connect(cmdFolder[i], &QPushButton::clicked, this, [this, i] { FolderChoose(i); });
    }
    auto* interval = new QHBoxLayout;
    interval->addStretch(1);
    interval->addWidget(new QLabel("間隔(分)", folderPage));
    txtBackUpTime = new QLineEdit(folderPage);
    txtBackUpTime->setObjectName("txtBackUpTime");
    txtBackUpTime->setFixedWidth(60);
    interval->addWidget(txtBackUpTime);
    fg->addLayout(interval, 5, 0, 1, 3);
    cmdApply[0] = ApplyButton(folderPage, 0);
    fg->addWidget(cmdApply[0], 6, 2, 1, 1);
    SSTab1->addTab(folderPage, "ﾌｫﾙﾀﾞｰ");

    auto* filePage = new QWidget;
    auto* dg = new QGridLayout(filePage);
    for (int i = 0; i < 5; ++i) {
        AddRow(dg, i, chkFile[i], lblFile[i], cmdFile[i], kDefaultFileRows[i].caption,
               QString("File%1").arg(i), filePage);
        connect(cmdFile[i], &QPushButton::clicked, this, [this, i] { FileChoose(i); });
        chkFile[i]->installEventFilter(this);
    }
    cmdApply[1] = ApplyButton(filePage, 1);
    dg->addWidget(cmdApply[1], 5, 2);
    dg->setRowStretch(6, 1);
    SSTab1->addTab(filePage, "既定ﾌｧｲﾙ");

    auto* specPage = new QWidget;
    auto* sg = new QGridLayout(specPage);
    for (int i = 0; i < 4; ++i) {
        AddRow(sg, i, chkSpec[i], lblSpec[i], cmdSpec[i], kSpecFileRows[i].caption,
               QString("Spec%1").arg(i), specPage);
        connect(cmdSpec[i], &QPushButton::clicked, this, [this, i] { SpecChoose(i); });
        chkSpec[i]->installEventFilter(this);
        lblSpec[i]->installEventFilter(this);
    }
    cmdApply[2] = ApplyButton(specPage, 2);
    sg->addWidget(cmdApply[2], 4, 2);
    sg->setRowStretch(5, 1);
    SSTab1->addTab(specPage, "仕様ﾌｧｲﾙ");

    SSTab1->tabBar()->setAttribute(Qt::WA_Hover);
    SSTab1->tabBar()->installEventFilter(this);
    // After 適用 the tab's first row has the focus; Tab goes on from 適用
    // to the next control, 閉じる included, rather than back to that row.
    connect(cmdApply[0], &QPushButton::clicked, this, [this] {
        FolderOptionsApply();
        chkFolder[kRowDataFolder]->setFocus();
    });
    connect(cmdApply[1], &QPushButton::clicked, this, [this] {
        DefaultFilesApply();
        chkFile[kRowDatabase]->setFocus();
    });
    connect(cmdApply[2], &QPushButton::clicked, this, [this] { SpecFilesApply(); });

    lblMsg = new QLabel(this);
    lblMsg->setObjectName("lblMsg");
    lblMsg->setStyleSheet("color: blue;");
    lblMsg->setWordWrap(true);
    cmdClose = new QPushButton("閉じる", this);
    cmdClose->setObjectName("cmdClose");
    cmdClose->setAutoDefault(false);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblMsg, 1);
    bottom->addWidget(cmdClose, 0, Qt::AlignBottom);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1, 1);
    layout->addLayout(bottom);
    resize(TwipsToPixels(this, 6765), TwipsToPixels(this, 4500));

    FormLoad();
}

void frmOption::FormLoad() {
    const SettingsStore& store = Platform::Settings();
    lblMsg->setText(kFolderHelp);
    for (int i = 0; i < 5; ++i) {
        lblFolder[i]->setText(ToQ(store.Get(kFolderRows[i].section, kFolderRows[i].key, "")));
        chkFolder[i]->setChecked(!lblFolder[i]->text().isEmpty());
    }
    txtBackUpTime->setText(ToQ(store.Get("File", "BackUpTime", "10")));
    for (int i = 0; i < 5; ++i) {
        // A path stored as "..\" (below the program folder) is shown whole.
        lblFile[i]->setText(ToQ(
            RelPathToFull(store.Get(kDefaultFileRows[i].section, kDefaultFileRows[i].key, ""))));
        chkFile[i]->setChecked(!lblFile[i]->text().isEmpty());
    }
    for (int i = 0; i < 4; ++i) {
        lblSpec[i]->setText(
            ToQ(RelPathToFull(store.Get(kSpecFileRows[i].section, kSpecFileRows[i].key, ""))));
        chkSpec[i]->setChecked(!lblSpec[i]->text().isEmpty());
    }
    SSTab1->setCurrentIndex(kFolderTab);
}

void frmOption::FolderChoose(int row) {
    const std::string folder =
        VQmyLib::GetFolder(std::string(kFolderRows[row].caption) + "を選択してください。");
    if (folder.empty()) return;
    if (row == kRowWorkFolder) {
        const std::string refusal = WorkFolderRefusal(folder);
        if (!refusal.empty()) {
            MsgBox(refusal, kExclamation);
            return;
        }
        if (MsgBox("作業用ﾌｫﾙﾀﾞｰは次回起動時に空にします。\r\nよろしいですか",
                   kYesNo + kExclamation) == kResNo)
            return;
    }
    if (row == kRowJwFolder) {
        if (VQmyLib::ExistFile(VQmyLib::MkFullPathName(folder, "jw_win.exe"), false)) {
            chkFolder[row]->setChecked(true);
        } else {
            MsgBox(folder + "に JW_WIN.EXE が見つかりません。");
            chkFolder[row]->setChecked(false);
            return;
        }
    }
    lblFolder[row]->setText(ToQ(folder));
}

void frmOption::FileChoose(int row) {
    int index = 1;
    const std::string path =
        VQmyLib::ShowOpenFileDlg(kDefaultFileRows[row].filter, "ﾌｧｲﾙの選択",
                                 VQmyLib::MkFullPathName(ProgramFolder(), "database"), index);
    if (path.empty()) return;
    const std::string refusal = DefaultFileTagRefusal(row, FileAppTag(path));
    if (!refusal.empty()) {
        MsgBox(refusal);
        return;
    }
    if (!lblFile[row]->text().isEmpty() && MsgBox("変更しますか", kYesNo + kInformation) == kResNo)
        return;
    lblFile[row]->setText(ToQ(path));
}

void frmOption::SpecChoose(int row) {
    int index = 1;
    const std::string path =
        VQmyLib::ShowOpenFileDlg(kSpecFileRows[row].filter, "ﾌｧｲﾙの選択",
                                 VQmyLib::MkFullPathName(ProgramFolder(), "database"), index);
    if (path.empty()) return;
    lblSpec[row]->setText(ToQ(path));
}

void frmOption::FolderOptionsApply() {
    std::string interval = FromQ(txtBackUpTime->text());
    zel::FolderOptionsApply(RowsOf(chkFolder, lblFolder), interval);
    txtBackUpTime->setText(ToQ(interval));
    MsgBox("ﾊﾞｯｸｱｯﾌﾟを除き、ﾌｫﾙﾀﾞｰの指定は次回起動時より有効とします。");
}

void frmOption::DefaultFilesApply() {
    auto rows = RowsOf(chkFile, lblFile);
    zel::DefaultFilesApply(rows);
    for (int i = 0; i < 5; ++i) lblFile[i]->setText(ToQ(rows[i].label));
}

void frmOption::SpecFilesApply() {
    auto rows = RowsOf(chkSpec, lblSpec);
    zel::SpecFilesApply(rows);
    for (int i = 0; i < 4; ++i) lblSpec[i]->setText(ToQ(rows[i].label));
}

bool frmOption::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter || event->type() == QEvent::HoverMove) {
        if (watched == SSTab1->tabBar()) {
            lblMsg->setText(SSTab1->currentIndex() == kFolderTab ? kFolderHelp : "");
        } else if (event->type() == QEvent::Enter) {
            lblMsg->setText(kFileHelp);
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace zel
