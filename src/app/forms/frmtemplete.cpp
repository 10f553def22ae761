#include "app/forms/frmtemplete.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <vector>

#include "app/template_logic.h"
#include "common/app_folders.h"
#include "common/apptype.h"
#include "common/datatag.h"
#include "common/fileio.h"
#include "common/vqmylib_files.h"
#include "document/reg_files.h"
#include "platform/platform.h"
#include "platform/print_output.h"
#include "platform/qt/formops.h"
#include "platform/qt/listops.h"
#include "platform/qt/qt_platform.h"

namespace zel {

namespace {

constexpr const char* kTitle = "ﾌｧｲﾙの選択";
constexpr int kListLimit[2] = {10, 20};
const char* const kSection[2] = {"Prof", "MRU"};
// The tab widget's page of each control index: recent files first.
int PageOf(int index) { return index == kTabTemplates ? 1 : 0; }
int IndexOf(int page) { return page == 0 ? kTabRecent : kTabTemplates; }

QString Joined(const std::string& a) {
    QString s = ToQ(a);
    s.replace("\r\n", "\n");
    return s;
}

// A file box that starts with a separator holds the rest of a path.
std::string JoinPath(const std::string& folder, std::string file) {
    while (!file.empty() && (file[0] == '/' || file[0] == '\\')) file.erase(0, 1);
    return VQmyLib::MkFullPathName(folder, file);
}

}  // namespace

// ---------------------------------------------------------------------------
// AppButton

AppButton::AppButton(QWidget* parent) : QWidget(parent) {
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
}

void AppButton::setText(const QString& text) {
    text_ = text;
    update();
}

void AppButton::setSunken(bool sunken) {
    sunken_ = sunken;
    update();
}

void AppButton::setTextColor(const QColor& c) {
    textColor_ = c;
    update();
}

QSize AppButton::sizeHint() const {
    const QFontMetrics fm(font());
    return {fm.horizontalAdvance(text_) + 24, fm.height() + 14};
}

void AppButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int m = std::max(1, TwipsToPixels(this, 20));
    const int w = std::max(1, TwipsToPixels(this, 3));
    const QColor white(255, 255, 255), grey(128, 128, 128);
    const QRect r = rect().adjusted(m, m, -m - 1, -m - 1);
    QPen light(sunken_ ? grey : white, w), dark(sunken_ ? white : grey, w);
    p.setPen(light);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(dark);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(textColor_);
    p.drawText(rect(), Qt::AlignCenter, text_);
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        p.drawRect(r.adjusted(w + 1, w + 1, -w - 1, -w - 1));
    }
}

void AppButton::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() == Qt::NoModifier &&
        (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
         event->key() == Qt::Key_Enter)) {
        emit clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

void AppButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

// ---------------------------------------------------------------------------
// frmTemplete

frmTemplete::frmTemplete(TemplateHost* host, QWidget* parent) : QDialog(parent), host_(host) {
    setWindowTitle(kTitle);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    fraApp = new QGroupBox("ｱﾌﾟﾘｹｰｼｮﾝの選択", this);
    fraApp->setObjectName("fraApp");
    auto* appRow = new QHBoxLayout(fraApp);
    for (int i = 0; i < 4; ++i) {
        Picture1[i] = new AppButton(fraApp);
        Picture1[i]->setObjectName(QString("Picture1_%1").arg(i));
        appRow->addWidget(Picture1[i]);
        connect(Picture1[i], &AppButton::clicked, this, [this, i] { AppButtonSelect(i); });
    }

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName("SSTab1");
    BuildTab(kTabRecent);
    BuildTab(kTabTemplates);
    connect(SSTab1, &QTabWidget::currentChanged, this,
            [this](int page) { LstView[IndexOf(page)]->setFocus(); });

    lblmsg = new QLabel("設定ﾌｧｲﾙを選択してください。", this);
    lblmsg->setObjectName("lblmsg");
    lblmsg->setStyleSheet("color: blue;");
    lblmsg->setMinimumHeight(lblmsg->fontMetrics().height() * 2 + 4);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraApp);
    layout->addWidget(SSTab1, 1);
    layout->addWidget(lblmsg);

    // Escape takes ｷｬﾝｾﾙ's path (application type 0) like the button.
    CancelButtonsSet(this, {cmdExit[kTabRecent], cmdExit[kTabTemplates]});

    HintSet(fraApp, "ｸﾘｯｸし凹表示にするとﾌｧｲﾙ選択のﾀﾞｲｱﾛｸﾞで優先表示します。");
    for (auto* b : Picture1) HintSet(b, "ｸﾘｯｸし凹表示にするとﾌｧｲﾙ選択のﾀﾞｲｱﾛｸﾞで優先表示します。");
    HintSet(cmdOK[0],
            "新規ﾌﾟﾛｼﾞｪｸﾄの設定ﾌｧｲﾙとして左のﾌｧｲﾙを読み込み、編集フォームを開きます。\n"
            "設定ﾌｧｲﾙの編集のみで終わる場合、「ｷｬﾝｾﾙ」で終了のこと");
    HintSet(cmdOK[1], "新規ﾌﾟﾛｼﾞｪｸﾄのﾃﾞｰﾀﾌｧｲﾙとして左のﾌｧｲﾙを読み込みます。");
    for (int i = 0; i < 2; ++i) {
        HintSet(cmdExit[i], "設定ﾌｧｲﾙの編集終了で終わる場合、「ｷｬﾝｾﾙ」で終了のこと");
        HintSet(cmdFileOpen[i], "既存設定ﾌｧｲﾙ選択のﾀﾞｲｱﾛｸﾞを開きますので選択してください。");
        HintSet(cmdDel[i], "選択されている行のﾃﾞｰﾀを削除します。");
        HintSet(LstView[i], "ﾌｧｲﾙを選択してください。");
        HintSet(fraSummary[i], "");
    }
    HintSet(cmdIniEdit, "");  // filled on entry: names the file
    HintSet(cmdReg, "左の表に表示されているﾌｧｲﾙﾘｽﾄを再登録します。");
    HintSet(cmdAddTable, "表示されているﾌｧｲﾙを上の表に追加します。");
    HintSet(cmdRowUp, "選択行のデータを上に移動します。");
    HintSet(cmdRowDn, "選択行のデータを下に移動します。");

    FormLoad();
}

frmTemplete::~frmTemplete() = default;

void frmTemplete::BuildTab(int i) {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    const bool tpl = i == kTabTemplates;
    const QString n = QString::number(i);

    auto* title = new QLabel(tpl ? "登録されているﾃﾝﾌﾟﾚｰﾄﾌｧｲﾙﾘｽﾄ" : "ﾌｧｲﾙﾘｽﾄ", page);
    LstView[i] = new QTreeWidget(page);
    LstView[i]->setObjectName("LstView_" + n);
    LstView[i]->setRootIsDecorated(false);
    LstView[i]->setSelectionMode(QAbstractItemView::ExtendedSelection);
    LstView[i]->setHeaderLabels(tpl ? QStringList{"No", "ﾌｧｲﾙ名", "ﾒﾓ"}
                                    : QStringList{"No", "ﾌﾟﾛｼﾞｪｸﾄ名", "ﾌｧｲﾙ名"});
    LstView[i]->setColumnWidth(0, TwipsToPixels(this, 500));
    LstView[i]->setMinimumWidth(TwipsToPixels(this, 6000));
    // Each text column takes half of the rest.
    const int rest = (LstView[i]->minimumWidth() - TwipsToPixels(this, 850)) / 2;
    LstView[i]->setColumnWidth(1, rest);
    LstView[i]->setColumnWidth(2, rest);
    SetHideSelection(LstView[i], false);
    connect(LstView[i], &QTreeWidget::itemClicked, this, [this, i](QTreeWidgetItem* item) {
        RowShow(i, LstView[i]->indexOfTopLevelItem(item) + 1);
    });

    fraSummary[i] = new QGroupBox(tpl ? "ﾌｧｲﾙ概要" : "ﾌﾟﾛｼﾞｪｸﾄ概要", page);
    auto* sg = new QGridLayout(fraSummary[i]);
    txtFolder[i] = new QLineEdit(fraSummary[i]);
    txtIniFile[i] = new QLineEdit(fraSummary[i]);
    txtMemo[i] = new QPlainTextEdit(fraSummary[i]);
    txtKaisuu[i] = new QLineEdit(fraSummary[i]);
    txtFolder[i]->setObjectName("txtFolder_" + n);
    txtIniFile[i]->setObjectName("txtIniFile_" + n);
    txtMemo[i]->setObjectName("txtMemo_" + n);
    txtKaisuu[i]->setObjectName("txtKaisuu_" + n);
    for (auto* e : {txtFolder[i], txtIniFile[i], txtKaisuu[i]}) e->setReadOnly(true);
    txtMemo[i]->setReadOnly(!tpl);
    txtMemo[i]->setTabChangesFocus(true);
    txtMemo[i]->setMaximumHeight(txtMemo[i]->fontMetrics().height() * 4 + 10);
    sg->addWidget(new QLabel("ﾌｫﾙﾀﾞｰ"), 0, 0);
    sg->addWidget(txtFolder[i], 0, 1);
    sg->addWidget(new QLabel("ﾌｧｲﾙ"), 1, 0);
    sg->addWidget(txtIniFile[i], 1, 1);
    sg->addWidget(new QLabel("ﾒﾓ"), 2, 0, Qt::AlignTop);
    sg->addWidget(txtMemo[i], 2, 1);
    sg->addWidget(new QLabel("階数"), 3, 0);
    sg->addWidget(txtKaisuu[i], 3, 1);

    auto button = [&](const char* text, const QString& name) {
        auto* b = new QPushButton(text, page);
        b->setObjectName(name);
        b->setAutoDefault(false);
        return b;
    };
    cmdFileOpen[i] = button("ﾌｧｲﾙを開く (&O)...", "cmdFileOpen_" + n);
    cmdDel[i] = button("削除 (&D)", "cmdDel_" + n);
    cmdOK[i] = button("OK", "cmdOK_" + n);
    cmdExit[i] = button("ｷｬﾝｾﾙ", "cmdExit_" + n);
    // Enter answers the shown tab's OK (a page's buttons are hidden with it).
    cmdOK[i]->setDefault(true);
    connect(cmdFileOpen[i], &QPushButton::clicked, this, [this, i] { cmdFileOpen_Click(i); });
    connect(cmdDel[i], &QPushButton::clicked, this, [this, i] { cmdDel_Click(i); });
    connect(cmdOK[i], &QPushButton::clicked, this, [this, i] { cmdOK_Click(i); });
    connect(cmdExit[i], &QPushButton::clicked, this, [this, i] { cmdExit_Click(i); });

    auto* side = new QVBoxLayout;
    side->addWidget(cmdFileOpen[i]);
    side->addWidget(cmdDel[i]);
    if (tpl) {
        cmdIniEdit = button("ﾌｧｲﾙの編集 (&E)...", "cmdIniEdit");
        cmdAddTable = button("表に追加 (&A)", "cmdAddTable");
        cmdReg = button("登録(&R)", "cmdReg");
        cmdRowUp = button("↑", "cmdRowUp");
        cmdRowDn = button("↓", "cmdRowDn");
        connect(cmdIniEdit, &QPushButton::clicked, this, [this] { cmdIniEdit_Click(); });
        connect(cmdAddTable, &QPushButton::clicked, this, [this] { cmdAddTable_Click(); });
        connect(cmdReg, &QPushButton::clicked, this, [this] { cmdReg_Click(); });
        connect(cmdRowUp, &QPushButton::clicked, this, [this] { cmdRowUp_Click(); });
        connect(cmdRowDn, &QPushButton::clicked, this, [this] { cmdRowDn_Click(); });
        connect(txtIniFile[i], &QLineEdit::textChanged, this, [this] { EditButtonFollow(); });
        side->addWidget(cmdIniEdit);
        side->addWidget(cmdAddTable);
        side->addWidget(cmdReg);
        auto* moves = new QHBoxLayout;
        moves->addWidget(cmdRowUp);
        moves->addWidget(cmdRowDn);
        side->addLayout(moves);
    } else {
        fraZai = new QGroupBox("DUDUDA・ROVEZUZ", page);
        fraZai->setObjectName("fraZai");
        auto* zl = new QVBoxLayout(fraZai);
        optEasyZH[0] = new QRadioButton("精算する", fraZai);
        optEasyZH[1] = new QRadioButton("精算しない", fraZai);
        optEasyZH[0]->setObjectName("optEasyZH_0");
        optEasyZH[1]->setObjectName("optEasyZH_1");
        zl->addWidget(optEasyZH[0]);
        zl->addWidget(optEasyZH[1]);
        side->addWidget(fraZai);
        connect(txtIniFile[i], &QLineEdit::textChanged, this, [this] { EasyFrameFollow(); });
    }
    side->addStretch(1);
    side->addWidget(cmdOK[i]);
    side->addWidget(cmdExit[i]);

    grid->addWidget(title, 0, 0);
    grid->addWidget(LstView[i], 1, 0);
    grid->addWidget(fraSummary[i], 2, 0);
    grid->addLayout(side, 0, 1, 3, 1);
    grid->setRowStretch(1, 1);
    SSTab1->insertTab(PageOf(i), page, tpl ? "新規のためのﾃﾝﾌﾟﾚｰﾄの選択" : "最近使ったﾌｧｲﾙ");
}

void frmTemplete::HintSet(QWidget* w, const QString& text) {
    hints_[w] = text;
    w->installEventFilter(this);
}

bool frmTemplete::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter) {
        if (watched == cmdIniEdit) {
            lblmsg->setText("既存ﾃﾞｰﾀのあるとき、破棄されます。\n選択されている設定ﾌｧｲﾙ( " +
                            txtIniFile[0]->text() + " )の編集ﾌｫｰﾑを表示します。");
        } else if (hints_.contains(watched)) {
            lblmsg->setText(hints_.value(watched));
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmTemplete::AppTypeButtonSet() {
    QFont font(ToQ(ReportFontFamily("ＭＳ Ｐゴシック")));
    font.setPointSizeF(14.25);
    font.setItalic(true);
    for (int i = 0; i < 4; ++i) {
        Picture1[i]->setFont(font);
        Picture1[i]->setTextColor(Qt::blue);
        Picture1[i]->setText(ToQ(AppTagList[static_cast<std::size_t>(i + 1)]));
        Picture1[i]->setSunken(false);
    }
}

void frmTemplete::OpenType(int16_t mode) {
    openType_ = mode;
    SSTab1->setTabVisible(PageOf(kTabRecent), mode == 0);
    EditButtonFollow();
}

void frmTemplete::AppButtonSelect(int button) {
    if (button < 0 || button > 3) return;
    if (button != selected_) {
        if (selected_ >= 0) Picture1[selected_]->setSunken(false);
        Picture1[button]->setSunken(true);
        selected_ = button;
    }
    EditButtonFollow();
}

void frmTemplete::EditButtonFollow() {
    cmdIniEdit->setEnabled(!txtIniFile[kTabTemplates]->text().isEmpty());
}

void frmTemplete::EasyFrameFollow() {
    const QString f = txtIniFile[kTabRecent]->text();
    const bool on = !f.isEmpty() && !f.contains(".vqh");
    fraZai->setEnabled(on);
    optEasyZH[0]->setEnabled(on);
    optEasyZH[1]->setEnabled(on);
}

void frmTemplete::FormLoad() {
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            cmdIniEdit->setEnabled(false);
            cmdAddTable->setEnabled(false);
            AppTypeButtonSet();
            optEasyZH[EasyMode == 1 ? 1 : 0]->setChecked(true);
            ListsFill();
            EasyFrameFollow();
            if (LstView[kTabTemplates]->topLevelItemCount() > 0) RowShow(kTabTemplates, 1);
            AppButtonSelect(3);
            return;
        } catch (const std::exception&) {
        }
    }
    MsgBox("ｱﾌﾟﾘｹｰｼｮﾝの実行環境を再設定ください", kExclamation, kTitle);
}

void frmTemplete::ListsFill() {
    for (int i = 0; i < 2; ++i) {
        std::vector<std::string> files, memos;
        RegFileListRead(kSection[i], files, memos);
        QTreeWidget* list = LstView[i];
        list->clear();
        for (std::size_t k = 1; k < files.size(); ++k) {
            if (files[k].empty()) continue;
            if (list->topLevelItemCount() >= kListLimit[i]) break;
            // Full paths on screen; the store keeps the program folder's
            // files as "..\".
            const QString file = ToQ(files[k]);
            QString memo = ToQ(memos[k]);
            memo.replace(kLineBreakMark, " ");
            auto* item = new QTreeWidgetItem(list);
            item->setText(1, i == kTabTemplates ? file : memo);
            item->setText(2, i == kTabTemplates ? memo : file);
        }
        ListViewRenumber(list);
        SetListViewTag(list, "");
    }
}

void frmTemplete::TabShow(int index) { SSTab1->setCurrentIndex(PageOf(index)); }

void frmTemplete::SummaryFill(int i, const std::string& folder, const std::string& file,
                              int16_t storeys, const std::string& memo,
                              const std::string& version) {
    txtKaisuu[i]->setText(QString::number(storeys));
    txtFolder[i]->setText(ToQ(folder));
    txtIniFile[i]->setText(ToQ(file));
    txtMemo[i]->setPlainText(Joined(SummaryMemo(memo, version)));
}

void frmTemplete::SummaryClear(int i) {
    txtKaisuu[i]->clear();
    txtFolder[i]->clear();
    txtIniFile[i]->clear();
    txtMemo[i]->clear();
}

void frmTemplete::EasyOptionFromFile(const std::string& path) {
    const std::string ext = VQmyLib::PathExt(path);
    const QString e = ToQ(ext).toLower();
    if (!e.endsWith("zah") && !e.endsWith("hai")) return;
    optEasyZH[FileIsEasyMode(path) ? 1 : 0]->setChecked(true);
}

std::string frmTemplete::SummaryPath(int i) const {
    return JoinPath(FromQ(txtFolder[i]->text()), FromQ(txtIniFile[i]->text()));
}

void frmTemplete::RowShow(int i, int row) {
    QTreeWidgetItem* item = LstView[i]->topLevelItem(row - 1);
    if (!item) return;
    const std::string path = RelPathToFull(FromQ(item->text(FileColumn(i))));
    int icon = 0;
    const std::string problem = ListedFileProblem(path, icon);
    if (!problem.empty()) {
        MsgBox(problem, icon);
        return;
    }
    std::string memo, version, tag;
    const int16_t storeys = FileHeaderProbe(path, memo, version, tag);
    if (storeys > 0) {
        SummaryFill(i, VQmyLib::MkDrvDirName(path), VQmyLib::MkFileName(path, true), storeys, memo,
                    version);
    }
    EasyOptionFromFile(path);
    const int button = AppButtonOfTag(tag);
    if (button >= 0) AppButtonSelect(button);
    cmdAddTable->setEnabled(false);
    EditButtonFollow();
}

void frmTemplete::cmdFileOpen_Click(int i) {
    const std::string path = FileOpenDialog(i == kTabRecent, SelectedAppType(), "");
    if (path.empty()) return;
    const std::string refusal = TempleteExtRefusal(path, i);
    if (!refusal.empty()) {
        MsgBox(refusal, kInformation, kTitle);
        return;
    }
    std::string memo, version, tag;
    const int16_t storeys = FileHeaderProbe(path, memo, version, tag);
    const int button = TempleteOpenButton(path, tag);
    if (storeys <= 0 || button < 0) {
        MsgBox(TempleteNotAppFile(path, i), kCritical, kTitle);
        return;
    }
    const std::string folder = VQmyLib::MkDrvDirName(path);
    SummaryFill(i, folder, path.substr(std::min(folder.size(), path.size())), storeys, memo,
                version);
    EasyOptionFromFile(path);
    AppButtonSelect(button);
    if (i == kTabTemplates) {
        const bool on = !txtIniFile[i]->text().isEmpty();
        cmdIniEdit->setEnabled(on);
        cmdAddTable->setEnabled(on);
    }
}

void frmTemplete::cmdAddTable_Click() {
    const std::string folder = FromQ(txtFolder[kTabTemplates]->text());
    if (FileAPI::DriveTypeGet(folder) != 2) {
        MsgBox(
            folder + " はﾊｰﾄﾞﾃﾞｨｽｸ以外のﾄﾞﾗｲﾌﾞのﾌｧｲﾙが指定されています。\r\n追加登録はできません。",
            kExclamation, "ﾌｧｲﾙﾘｽﾄの追加");
        return;
    }
    const QString path = ToQ(SummaryPath(kTabTemplates));
    QTreeWidget* list = LstView[kTabTemplates];
    QTreeWidgetItem* row = nullptr;
    for (int k = 0; k < list->topLevelItemCount(); ++k) {
        if (list->topLevelItem(k)->text(1) == path) row = list->topLevelItem(k);
    }
    if (row) {
        if (MsgBox(FromQ(path) + "は、すでに存在します。変更しますか？", kInformation + kYesNo,
                   "ﾃﾝﾌﾟﾚｰﾄ追加") != kResYes)
            return;
    } else {
        row = new QTreeWidgetItem(list);
        row->setText(0, QString::number(list->topLevelItemCount()));
    }
    row->setText(1, path);
    row->setText(2, txtMemo[kTabTemplates]->toPlainText().section('\n', 0, 0));
    SetListViewTag(list, "1");
}

void frmTemplete::cmdRowUp_Click() {
    QTreeWidget* list = LstView[kTabTemplates];
    if (ListViewRowUp(list) && list->topLevelItemCount() > 0) SetListViewTag(list, "1");
}

void frmTemplete::cmdRowDn_Click() {
    QTreeWidget* list = LstView[kTabTemplates];
    if (ListViewRowDown(list) && list->topLevelItemCount() > 0) SetListViewTag(list, "1");
}

void frmTemplete::cmdDel_Click(int i) {
    QTreeWidget* list = LstView[i];
    bool removed = false;
    for (int k = list->topLevelItemCount() - 1; k >= 0; --k) {
        QTreeWidgetItem* item = list->topLevelItem(k);
        if (!item->isSelected()) continue;
        if (MsgBox(FromQ(item->text(FileColumn(i))) + " を削除します。よろしいですか",
                   kInformation + kYesNo) != kResYes)
            continue;
        delete list->takeTopLevelItem(k);
        removed = true;
    }
    if (removed) {
        ListViewRenumber(list);
        SetListViewTag(list, "1");
        ListSave(i, i == kTabRecent);
    }
    SummaryClear(i);
}

void frmTemplete::ListSave(int i, bool message) {
    QTreeWidget* list = LstView[i];
    if (ListViewTag(list).isEmpty()) return;
    std::vector<std::string> files{""}, memos{""};
    for (int k = 0; k < list->topLevelItemCount(); ++k) {
        const QTreeWidgetItem* item = list->topLevelItem(k);
        QString memo = item->text(i == kTabTemplates ? 2 : 1);
        memo.replace("\r\n", kLineBreakMark).replace("\n", kLineBreakMark);
        files.push_back(FullPathToRel(FromQ(item->text(FileColumn(i)))));
        memos.push_back(FromQ(memo));
    }
    try {
        if (files.size() == 1) {
            Platform::Settings().DeleteSection(kSection[i]);
        } else {
            RegFileListSave(files, memos, kSection[i]);
        }
    } catch (const std::exception&) {
    }
    SetListViewTag(list, "");
    if (message) {
        MsgBox(files.size() == 1 ? std::string("登録を削除しました。")
                                 : std::to_string(files.size() - 1) + "個のﾌｧｲﾙを登録しました。");
    }
}

void frmTemplete::cmdReg_Click() { ListSave(kTabTemplates, true); }

void frmTemplete::cmdOK_Click(int i) {
    if (txtFolder[i]->text().isEmpty() || txtIniFile[i]->text().isEmpty()) {
        MsgBox("ﾌｧｲﾙを選択ください。");
        return;
    }
    const std::string folder = FromQ(txtFolder[i]->text());
    const std::string path = SummaryPath(i);
    int icon = 0;
    if (!VQmyLib::ExistFile(path, false)) {
        MsgBox(ListedFileProblem(path, icon), icon);
        return;
    }
    const int16_t code = FileAppTag(path);
    if (i == kTabTemplates) {
        if (code == kTagNone || code == kTagReadError) {
            MsgBox(path + "\r\n削除されているか、ﾌｧｲﾙが見つかりません。\r\nﾘｽﾄから削除ください。");
            return;
        }
        if (code >= kTagDatabase) {
            MsgBox("このｱﾌﾟﾘｹｰｼｮﾝの設定ﾌｧｲﾙではありません。\r\n", kExclamation, "ｱﾌﾟﾘｹｰｼｮﾝの選択");
            return;
        }
    }
    // "VQWOOD-S" files open as VQWOOD on every path.
    const int16_t type = AppTypeOfTag(code);
    if (i == kTabRecent && type == kAppNone) {
        MsgBox(path + " は、\r\nｱﾌﾟﾘｹｰｼｮﾝのﾌｧｲﾙでないか、ﾌｧｲﾙが壊れています。", kCritical);
        return;
    }
    hide();
    if (i == kTabTemplates) {
        AppButtonSelect(AppButtonOfType(type));
        CurrentAppType = type;
        Platform::Settings().Save("File", "TempPath", folder);
        if (host_) host_->NewStart(path);
    } else {
        Platform::Settings().Save("File", "DataPath", folder);
        EasyMode = optEasyZH[1]->isChecked() ? 1 : 0;
        if (host_) host_->AppFileOpen(path);
    }
    accept();
}

void frmTemplete::cmdExit_Click(int) {
    CurrentAppType = 0;
    reject();
}

void frmTemplete::done(int result) {
    // However the dialog ends, changed lists go back to the store.
    ListSave(kTabRecent, false);
    ListSave(kTabTemplates, false);
    QDialog::done(result);
}

void frmTemplete::cmdIniEdit_Click() {
    if (!host_) return;
    const std::string path = SummaryPath(kTabTemplates);
    if (host_->ProjectHasFile() &&
        MsgBox("既存ﾃﾞｰﾀを破棄しますか", kInformation + kYesNo) != kResYes)
        return;
    const int16_t type = AppTypeOfTag(FileAppTag(path));
    if (type == kAppNone) return;
    CurrentAppType = type;
    if (!host_->VqiStart(path)) return;
    editPath_ = path;
    const std::string copy = VQmyLib::FileDirChange(path, WorkFolder);
    CopyFileAtomic(path, copy);
    host_->BackUpSet(copy, path);

    cmdOK[kTabTemplates]->setEnabled(false);
    cmdExit[kTabTemplates]->setEnabled(false);
    hide();
    const int result = host_->GeneEdit("ﾃﾝﾌﾟﾚｰﾄの編集  [ " + path + " ]", path);
    cmdOK[kTabTemplates]->setEnabled(true);
    cmdExit[kTabTemplates]->setEnabled(true);

    if (result == 1) {
        std::string saved;
        if (host_->ProjectHasFile()) {
            const int answer =
                MsgBox(path +
                           "\r\n保存しますか\r\n上書き保存 = はい\r\n名前を付けて保存 = "
                           "いいえ\r\n保存しない = キャンセル",
                       kInformation + kYesNoCancel, "設定ﾌｧｲﾙの編集");
            if (answer == kResYes) {
                if (host_->GeneSave(path)) saved = path;
                host_->ReUndoCmdSet("ﾃﾝﾌﾟﾚｰﾄの編集", 5);
            } else if (answer == kResNo) {
                for (;;) {
                    const std::string name = VQmyLib::ShowSaveFileDlg(
                        kFilterSettings, "名前を付けて保存", DataFolder, 1, "");
                    if (!name.empty()) {
                        if (host_->GeneSave(name)) saved = name;
                        break;
                    }
                    if (MsgBox("ｷｬﾝｾﾙされました\r\n再度実行しますか？", kInformation + kYesNo,
                               "設定ﾌｧｲﾙの編集保存") == kResNo)
                        break;
                }
                host_->ReUndoCmdSet("", 0);
            }
        }
        if (!saved.empty()) {
            std::string memo, version, tag;
            const int16_t storeys = FileHeaderProbe(saved, memo, version, tag);
            SummaryFill(kTabTemplates, VQmyLib::MkDrvDirName(saved),
                        VQmyLib::MkFileName(saved, true), storeys, memo, version);
            cmdAddTable->setEnabled(true);
        }
    } else {
        MsgBox("設定ﾌｧｲﾙ編集はｷｬﾝｾﾙ終了されました。");
    }
    show();
    host_->DocumentRelease();
}

}  // namespace zel
