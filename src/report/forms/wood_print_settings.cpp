/*
 * Builds the settings controls of the print dialog into the places the form provides and ties
 * their events to the core's save, check and apply routines. Load fills the controls from stored
 * settings, the project and the print engine, and hands the margins and the logo mark to the
 * engine. After that, user actions save single settings, while leaving the margin or cover tab
 * stores that tab's texts through TabChanged. SettingsLayout and ReportLayout switch the same
 * dialog between a reduced and a full form. Margins are shared with other code through
 * PrintDialogState.
 */
#include "report/forms/wood_print_settings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/numrules.h"
#include "common/progfolder.h"
#include "common/vqmylib_files.h"
#include "document/vqdezedado.h"
#include "model/extents.h"
#include "platform/qt/boxchecks.h"
#include "platform/qt/formops.h"
#include "platform/qt/modal_exec.h"
#include "print/mvqprint.h"
#include "report/figures/plan_figure.h"
#include "print/vq_print.h"
#include "project/vqgene.h"
#include "report/forms/frmwoodprint.h"
#include "report/open_print_job.h"
#include "report/print_settings.h"

namespace zel {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text. Turning "\n" into "\r\n" in "a\nb" finds
    // position 1 and goes on at 3; resuming at 1 would find the new "\n" again and never end. For
    // the same reason the searched text must not be empty.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Multi-line boxes hold CR LF as the settings and the project do.
std::string BoxText(const QPlainTextEdit* box) {
    // toPlainText separates lines with a bare "\n", so each one becomes CR LF here.
    return Replace(S(box->toPlainText()), "\n", "\r\n");
}
// The inverse of BoxText: CR LF text set here and read back by BoxText comes out with CR LF again.
void BoxSet(QPlainTextEdit* box, const std::string& crlf) {
    box->setPlainText(Q(Replace(crlf, "\r\n", "\n")));
}

// The hidden gesture's x on the message frame, in window units.
constexpr double kMarkerGestureTwips = 6000;
// The reduced layouts' height, window units.
constexpr double kSettingsHeightTwips = 5950;

}  // namespace

// The form is the parent and owns this object, so the reference form_ stays usable for its
// lifetime. The controls are built before the form's signals are connected, because TabChanged and
// DialogClosing read them.
WoodPrintSettings::WoodPrintSettings(frmWoodPrint& form) : QObject(&form), form_(form) {
    setObjectName("WoodPrintSettings");
    // The default handler is set before BuildTop, but the radio buttons look it up at the time of
    // the click, so a handler installed later replaces it without reconnecting.
    printScaleSet = [](int16_t option) { SetPrintScale(option); };
    BuildTop();
    BuildPrinter();
    BuildCover();
    BuildMargins();
    BuildLogo();
    BuildSiori();
    connect(form_.SSTab1, &QTabWidget::currentChanged, this, [this](int i) { TabChanged(i); });
    // The filter goes on the tab bar as well as on the tab widget, since a mouse press over the
    // bar is delivered to the bar itself.
    form_.SSTab1->tabBar()->installEventFilter(this);
    form_.SSTab1->installEventFilter(this);
    form_.fraMsg->installEventFilter(this);
    connect(&form_, &QDialog::finished, this, [this] { DialogClosing(); });
}

// ---- building ----

void WoodPrintSettings::BuildTop() {
    fraScale = new QGroupBox("伏図形式縮尺", &form_);
    fraScale->setObjectName("fraScale");
    auto* box = new QVBoxLayout(fraScale);
    auto* group = new QButtonGroup(this);
    const char* names[3] = {"おまかせ", "全て1/100", "全て1/150"};
    for (int i = 0; i < 3; ++i) {
        optScale[i] = new QRadioButton(names[i], fraScale);
        optScale[i]->setObjectName(QString("optScale%1").arg(i));
        group->addButton(optScale[i], i);
        box->addWidget(optScale[i]);
        // The clicked signal comes from the user and not from setChecked, so Load can tick the
        // stored option without calling the handler.
        connect(optScale[i], &QRadioButton::clicked, this, [this, i] {
            optScale[i]->setChecked(true);
            // Calling an empty std::function throws, hence the test in case the handler was
            // cleared.
            if (printScaleSet) printScaleSet(static_cast<int16_t>(i));
        });
    }
    form_.topSideBox->addWidget(fraScale);

    chkRogo = new QCheckBox("ﾛｺﾞ", form_.fraMsg);
    chkRogo->setObjectName("chkRogo");
    chkMarker = new QCheckBox("しおり", form_.fraMsg);
    chkMarker->setObjectName("chkMarker");
    // Hidden at first; Load shows it when the stored flag says so, and eventFilter on the hidden
    // gesture.
    chkMarker->hide();
    connect(chkMarker, &QCheckBox::clicked, this, [this] { MarkerSave(chkMarker->isChecked()); });
    form_.msgControlsBox->addWidget(chkRogo);
    form_.msgControlsBox->addWidget(chkMarker);
}

void WoodPrintSettings::BuildPrinter() {
    QWidget* page = form_.tabPage[frmWoodPrint::kTabItems];
    auto* row = new QHBoxLayout;
    cmbPrinter = new QComboBox(page);
    cmbPrinter->setObjectName("cmbPrinter");
    cmbPrinter->setMinimumWidth(220);
    // The activated signal reports a choice made by the user, so filling the list and setting its
    // index in Load does not save a printer choice.
    connect(cmbPrinter, &QComboBox::activated, this, [this](int i) { cmbPrinter_Click(i); });
    row->addWidget(cmbPrinter, 1);
    chkPrinter = new QCheckBox("常に使用", page);
    chkPrinter->setObjectName("chkPrinter");
    // Shown by the gesture in eventFilter, which also uses this hidden box's place as its target.
    chkPrinter->hide();
    connect(chkPrinter, &QCheckBox::clicked, this,
            [this] { PrinterAlwaysSave(chkPrinter->isChecked()); });
    row->addWidget(chkPrinter);
    chkBlack = new QCheckBox("白ぬき文字", page);
    chkBlack->setObjectName("chkBlack");
    connect(chkBlack, &QCheckBox::clicked, this,
            [this] { WhiteChrSave(chkBlack->isChecked(), ReportPrintEngine()); });
    row->addWidget(chkBlack);
    form_.printerBox->addLayout(row);

    fraDate = new QGroupBox(page);
    fraDate->setObjectName("fraDate");
    fraDate->setFlat(true);
    auto* dates = new QHBoxLayout(fraDate);
    dates->setContentsMargins(0, 0, 0, 0);
    auto* group = new QButtonGroup(this);
    const char* names[3] = {"日付なし", "令和年月", "令和年月日"};
    for (int i = 0; i < 3; ++i) {
        optDate[i] = new QRadioButton(names[i], fraDate);
        optDate[i]->setObjectName(QString("optDate%1").arg(i));
        group->addButton(optDate[i], i);
        dates->addWidget(optDate[i]);
        connect(optDate[i], &QRadioButton::clicked, this,
                [i] { PrintDateSave(static_cast<int16_t>(i)); });
    }
    dates->addStretch(1);
    form_.printerBox->addWidget(fraDate);
}

void WoodPrintSettings::BuildCover() {
    QWidget* page = form_.tabPage[frmWoodPrint::kTabCover];
    auto* grid = new QGridLayout(page);
    grid->addWidget(new QLabel("計算書ﾀｲﾄﾙ", page), 0, 0);
    txtCoverTitle = new QLineEdit(page);
    txtCoverTitle->setObjectName("txtCoverTitle");
    grid->addWidget(txtCoverTitle, 0, 1, 1, 3);
    const char* labels[2] = {"本計算書の設計者", "保存されている設計者"};
    for (int i = 0; i < 2; ++i) {
        // Captions and boxes alternate in the grid: for i = 0 they take rows 1 and 2, for i = 1
        // rows 3 and 4, which leaves row 5 to the buttons.
        grid->addWidget(new QLabel(labels[i], page), 1 + 2 * i, 0, 1, 4);
        txtDesigner[i] = new QPlainTextEdit(page);
        txtDesigner[i]->setObjectName(QString("txtDesigner%1").arg(i));
        txtDesigner[i]->setToolTip("事務所名 住所など 必要に応じ改行");
        // Tab moves to the next control instead of putting a tab character into the text.
        txtDesigner[i]->setTabChangesFocus(true);
        txtDesigner[i]->setMinimumHeight(90);
        grid->addWidget(txtDesigner[i], 2 + 2 * i, 0, 1, 4);
    }
    chkReg = new QCheckBox("保存", page);
    chkReg->setObjectName("chkReg");
    chkReg->setToolTip("ﾚｼﾞｽﾀｰに保存");
    cmdReg = new QPushButton("適用 (&A)", page);
    cmdReg->setObjectName("cmdReg");
    cmdReg->setToolTip("設定終了");
    cmdDesignerCopy = new QPushButton("上にｺﾋﾟｰ", page);
    cmdDesignerCopy->setObjectName("cmdDesignerCopy");
    cmdRegCancel = new QPushButton("印刷ﾍﾟｰｼﾞに", page);
    cmdRegCancel->setObjectName("cmdRegCancel");
    cmdRegCancel->setToolTip("設定せず終了");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkReg);
    buttons->addStretch(1);
    buttons->addWidget(cmdDesignerCopy);
    buttons->addWidget(cmdReg);
    buttons->addWidget(cmdRegCancel);
    grid->addLayout(buttons, 5, 0, 1, 4);
    grid->setRowStretch(6, 1);

    // The upper box is filled first and then read back through BoxText, so the core receives the
    // copied text with CR LF line ends.
    connect(cmdDesignerCopy, &QPushButton::clicked, this, [this] {
        txtDesigner[0]->setPlainText(txtDesigner[1]->toPlainText());
        CoverDesignerCopy(BoxText(txtDesigner[0]));
    });
    connect(cmdReg, &QPushButton::clicked, this, [this] {
        CoverRegister(chkReg->isChecked(), S(txtCoverTitle->text()), BoxText(txtDesigner[0]));
    });
    connect(cmdRegCancel, &QPushButton::clicked, this,
            [this] { form_.SSTab1->setCurrentIndex(frmWoodPrint::kTabItems); });
}

void WoodPrintSettings::BuildMargins() {
    QWidget* page = form_.tabPage[frmWoodPrint::kTabMargin];
    auto* box = new QVBoxLayout(page);
    auto* frame = new QGroupBox(
        "ﾏｰｼﾞﾝの設定　　用紙 A4 ﾀﾃ に限定    用紙ｻｲｽﾞ　巾 210 x 高 297", page);
    frame->setObjectName("fraMarge");
    auto* grid = new QGridLayout(frame);
    const char* labels[4] = {"上ﾏｰｼﾞﾝ(mm)", "下ﾏｰｼﾞﾝ(mm)", "左ﾏｰｼﾞﾝ(mm)", "右ﾏｰｼﾞﾝ(mm)"};
    for (int i = 0; i < 4; ++i) {
        grid->addWidget(new QLabel(labels[i], frame), i, 0);
        txtMarge[i] = new QLineEdit(frame);
        txtMarge[i]->setObjectName(QString("txtMarge%1").arg(i));
        txtMarge[i]->setMaximumWidth(80);
        grid->addWidget(txtMarge[i], i, 1);
        // MargeLeave answers whether the text of this box was accepted. The index is captured by
        // value, as the loop variable is gone when the check runs.
        LeaveCheckInstall(txtMarge[i], [this, i] { return MargeLeave(i); });
    }
    fraPrinter = new QGroupBox("ﾌﾟﾘﾝﾀｰ名", frame);
    fraPrinter->setObjectName("fraPrinter");
    auto* pgrid = new QGridLayout(fraPrinter);
    // Boxes 4 to 7 show the printer's margins in the same order as boxes 0 to 3 show the user's,
    // so box 4 + i belongs to side i. They are read-only and take no focus, because
    // SetPrinterProperty fills them and PrinterBoxes reads them back as numbers.
    for (int i = 4; i < 8; ++i) {
        pgrid->addWidget(new QLabel(labels[i - 4], fraPrinter), i - 4, 0);
        txtMarge[i] = new QLineEdit(fraPrinter);
        txtMarge[i]->setObjectName(QString("txtMarge%1").arg(i));
        txtMarge[i]->setReadOnly(true);
        txtMarge[i]->setFocusPolicy(Qt::NoFocus);
        txtMarge[i]->setMaximumWidth(80);
        pgrid->addWidget(txtMarge[i], i - 4, 1);
    }
    grid->addWidget(fraPrinter, 0, 2, 4, 1);
    box->addWidget(frame);
    auto* note = new QLabel(
        "上下はﾍｯﾀﾞｰ・ﾌｯﾀｰのためﾌﾟﾘﾝﾀｰのﾏｰｼﾞﾝより4mm以上余裕を確保してください"
        "左右は180mm以上、上下は270mm以上確保ください",
        page);
    note->setObjectName("lblMargeNote");
    note->setWordWrap(true);
    box->addWidget(note);
    box->addStretch(1);
}

void WoodPrintSettings::BuildLogo() {
    QWidget* page = form_.tabPage[frmWoodPrint::kTabLogo];
    auto* grid = new QGridLayout(page);
    grid->addWidget(new QLabel("ﾋﾞｯﾄﾏｯﾌﾟ", page), 0, 0);
    txtBitMap = new QLineEdit(page);
    txtBitMap->setObjectName("txtBitMap");
    grid->addWidget(txtBitMap, 0, 1, 1, 3);
    cmdBitMap = new QPushButton("...", page);
    cmdBitMap->setObjectName("cmdBitMap");
    grid->addWidget(cmdBitMap, 0, 4);
    const char* sizes[2] = {"巾 mm", "高さ mm"};
    for (int i = 0; i < 2; ++i) {
        grid->addWidget(new QLabel(sizes[i], page), 1, 2 * i);
        txtSize[i] = new QLineEdit(page);
        txtSize[i]->setObjectName(QString("txtSize%1").arg(i));
        txtSize[i]->setMaximumWidth(70);
        grid->addWidget(txtSize[i], 1, 2 * i + 1);
        // Unlike clicked, textChanged is also sent when code sets the text, so Load triggers the
        // preview as well.
        connect(txtSize[i], &QLineEdit::textChanged, this, [this] { RogoPreview(); });
    }
    ImageRogo = new QLabel(page);
    ImageRogo->setObjectName("ImageRogo");
    ImageRogo->setFrameShape(QFrame::Box);
    ImageRogo->setScaledContents(true);
    grid->addWidget(ImageRogo, 2, 0, 1, 5, Qt::AlignLeft);
    grid->addWidget(new QLabel("ﾛｺﾞ(説明文)", page), 3, 0);
    txtRogo = new QLineEdit(page);
    txtRogo->setObjectName("txtRogo");
    grid->addWidget(txtRogo, 3, 1, 1, 4);
    auto* order = new QHBoxLayout;
    auto* group = new QButtonGroup(this);
    const char* orders[2] = {"ﾋﾞｯﾄﾏｯﾌﾟ＋ﾛｺﾞ", "ﾛｺﾞ＋ﾋﾞｯﾄﾏｯﾌﾟ"};
    for (int i = 0; i < 2; ++i) {
        optRogo[i] = new QRadioButton(orders[i], page);
        optRogo[i]->setObjectName(QString("optRogo%1").arg(i));
        group->addButton(optRogo[i], i);
        order->addWidget(optRogo[i]);
    }
    optRogo[0]->setChecked(true);
    order->addStretch(1);
    cmdRogo = new QPushButton("適用", page);
    cmdRogo->setObjectName("cmdRogo");
    order->addWidget(cmdRogo);
    grid->addLayout(order, 4, 0, 1, 5);
    lblReplace = new QLabel(page);
    lblReplace->setObjectName("lblReplace");
    grid->addWidget(lblReplace, 5, 0, 1, 5);
    grid->setRowStretch(6, 1);
    connect(cmdBitMap, &QPushButton::clicked, this, [this] { cmdBitMap_Click(); });
    connect(txtBitMap, &QLineEdit::textChanged, this, [this] { RogoPreview(); });
    connect(cmdRogo, &QPushButton::clicked, this, [this] { cmdRogo_Click(); });
}

void WoodPrintSettings::BuildSiori() {
    QWidget* page = form_.tabPage[frmWoodPrint::kTabSiori];
    auto* grid = new QGridLayout(page);
    grid->addWidget(
        new QLabel("しおりｷｰﾜｰﾄﾞとして認識できる最小ﾌｫﾝﾄｻｲｽﾞ（ﾎﾟｲﾝﾄ）", page), 0, 0, 1, 3);
    txtSioriFont = new QLineEdit(page);
    txtSioriFont->setObjectName("txtSioriFont");
    txtSioriFont->setMaximumWidth(70);
    grid->addWidget(txtSioriFont, 1, 0);
    auto* group = new QButtonGroup(this);
    const char* styles[2] = {"太字", "斜体"};
    for (int i = 0; i < 2; ++i) {
        optSiori[i] = new QRadioButton(styles[i], page);
        optSiori[i]->setObjectName(QString("optSiori%1").arg(i));
        group->addButton(optSiori[i], i);
        grid->addWidget(optSiori[i], 2, i);
    }
    cmdSioriFont = new QPushButton("適用", page);
    cmdSioriFont->setObjectName("cmdSioriFont");
    grid->addWidget(cmdSioriFont, 3, 0);
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(2, 1);
    // Only the first button is passed on: true means bold, false means italic.
    connect(cmdSioriFont, &QPushButton::clicked, this, [this] {
        SioriFontSave(S(txtSioriFont->text()), optSiori[0]->isChecked(), ReportPrintEngine());
    });
}

// ---- load ----

void WoodPrintSettings::Load() {
    // The order of the steps below matters in places: margins are set before the logo fields, and
    // the project's mark reaches the engine before the fields are read from it.
    VqPrint& engine = ReportPrintEngine();
    // The plan's extent decides the outline plan of chapter 1.
    int16_t ax = 0, ay = 0;
    PlanExtentCalc(ax, ay);

    // One stored flag governs both the bookmark box and the bookmark tab; whether the box is
    // ticked is a separate setting.
    const bool markers = MarkerVisibleStored();
    chkMarker->setVisible(markers);
    form_.SSTab1->setTabVisible(frmWoodPrint::kTabSiori, markers);
    chkMarker->setChecked(PageMakerStored());
    chkBlack->setChecked(WhiteChrStored());

    std::vector<PrinterListItem> printers;
    // If the index is still -1 after the list is filled, the combo box shows no choice and
    // DialogClosing leaves the engine's printer alone.
    int index = -1;
    std::string wanted = engine.Printer();
    PrintDialogState().fallbackPrinter = FillPrinterList(printers, index, wanted);
    cmbPrinter->clear();
    for (const auto& p : printers) cmbPrinter->addItem(Q(p.name), p.data);
    cmbPrinter->setCurrentIndex(index);

    const auto margins = MargeTexts();
    for (int i = 0; i < 4; ++i) txtMarge[i]->setText(Q(margins[i]));

    txtCoverTitle->setText(Q(CoverTitleStored()));
    const VQdezeDado* doc = Document();
    const VQGene* gene = doc ? doc->Gene() : nullptr;
    // The project keeps the designer's lines separated by a backquote: "A`B" becomes "A\r\nB" here
    // and two lines in the box. Without a document or its data the box is emptied.
    BoxSet(txtDesigner[0], gene ? Replace(gene->TopPageDesigner(), "`", "\r\n") : "");
    BoxSet(txtDesigner[1], CoverDesignerStored());

    // The same four values go to the shared dialog state and to the engine. This must come before
    // the logo boxes are filled, since setting their texts runs RogoPreview, which reads the top
    // margin from the shared state.
    PrintMargins& m = PrintDialogState().margins;
    m.top = static_cast<float>(Val(margins[0]));
    m.bottom = static_cast<float>(Val(margins[1]));
    m.left = static_cast<float>(Val(margins[2]));
    m.right = static_cast<float>(Val(margins[3]));
    engine.SetTopMargin(m.top);
    engine.SetBottomMargin(m.bottom);
    engine.SetLeftMargin(m.left);
    engine.SetRightMargin(m.right);

    // The project's mark has to be in the engine first, because the next line derives the logo
    // boxes from the engine.
    if (gene) engine.SetRogoMark(gene->Rogo());
    const RogoFields logo = RogoFieldsFromEngine(engine);
    txtBitMap->setText(Q(logo.bitmap));
    txtSize[0]->setText(Q(logo.width));
    txtSize[1]->setText(Q(logo.height));
    txtRogo->setText(Q(logo.text));
    chkRogo->setEnabled(logo.enabled);
    chkRogo->setChecked(logo.ticked);

    // The stored value is used directly as an index, so it must lie in 0 to 2.
    optDate[PrintDateStored()]->setChecked(true);
    lblReplace->setText(Q(RogoReplaceNote()));
    txtSioriFont->setText(Q(SioriFontSizeStored()));
    // The stored style counts from 1: 1 selects bold at index 0 and 2 selects italic at index 1.
    optSiori[SioriFontStyleStored() - 1]->setChecked(true);

    // The margins are checked against a printer with zero margins, so the locked printer boxes
    // play no part. Any result other than 1 opens the dialog on the margin tab instead of the
    // first one.
    const bool sound = MargeCheck(MargeBoxTexts(), PrintMargins{0, 0, 0, 0}, engine) == 1;
    form_.SSTab1->setCurrentIndex(sound ? frmWoodPrint::kTabItems : frmWoodPrint::kTabMargin);
    // currentChanged is not sent when the index stays the same, so the remembered tab is set here
    // as well.
    lastTab_ = form_.SSTab1->currentIndex();
    const int16_t scale = GetPrintScale();
    // A value outside 0 to 2 matches no button and leaves the buttons as they are.
    if (scale >= 0 && scale <= 2) optScale[scale]->setChecked(true);
    PrintDialogState().loaded = true;
    // From here on MargeLeave also checks the margins as a set; before this the boxes may not be
    // filled yet.
    loaded_ = true;
}

// ---- layouts ----

void WoodPrintSettings::SettingsLayout(int16_t mode) {
    // The same dialog serves two purposes, so whatever is hidden here has to be shown again by
    // ReportLayout.
    form_.fraMsg->hide();
    fraScale->hide();
    QTabWidget* tabs = form_.SSTab1;
    // Showing every tab first removes what an earlier layout had hidden, so the result depends on
    // the mode alone.
    for (int i = 0; i < tabs->count(); ++i) tabs->setTabVisible(i, true);
    tabs->setTabVisible(frmWoodPrint::kTabItems, false);
    tabs->setTabVisible(frmWoodPrint::kTabSiori, false);
    if (mode == 3) {
        for (int t : {frmWoodPrint::kTabCover, frmWoodPrint::kTabOut1, frmWoodPrint::kTabLogo})
            tabs->setTabVisible(t, false);
        // The margin tab is the one opened in this mode, so its printer frame is filled now, for
        // the engine's current printer.
        SetPrinterProperty();
        tabs->setCurrentIndex(frmWoodPrint::kTabMargin);
    } else if (tabs->currentIndex() == frmWoodPrint::kTabItems) {
        tabs->setCurrentIndex(frmWoodPrint::kTabCover);
    }
    form_.resize(form_.width(), TwipsToPixels(&form_, kSettingsHeightTwips));
}

void WoodPrintSettings::ReportLayout() {
    form_.fraMsg->show();
    fraScale->show();
    QTabWidget* tabs = form_.SSTab1;
    for (int i = 0; i < tabs->count(); ++i) tabs->setTabVisible(i, true);
    // Showing all tabs also revealed the bookmark tab, so its stored visibility is applied again.
    tabs->setTabVisible(frmWoodPrint::kTabSiori, MarkerVisibleStored());
    // A tab change made by code also reaches TabChanged. If the dialog was closed on the cover
    // tab, this line is what sends its texts to the project.
    tabs->setCurrentIndex(frmWoodPrint::kTabItems);
}

// ---- printer ----

void WoodPrintSettings::SetPrinterProperty(const std::string& printer) {
    std::string name = printer;
    if (name.empty()) name = ReportPrintEngine().Printer();
    fraPrinter->setTitle(Q("ﾌﾟﾘﾝﾀｰ名 = " + name));
    const PrintMargins m = PrinterPaperMargins(name);
    const float values[4] = {m.top, m.bottom, m.left, m.right};
    // Written in the order top, bottom, left, right, which PrinterBoxes relies on when it turns
    // the texts back into numbers.
    for (int i = 0; i < 4; ++i) txtMarge[4 + i]->setText(Q(ShortestText(values[i])));
}

void WoodPrintSettings::cmbPrinter_Click(int index) {
    if (index < 0) return;
    const std::string name = S(cmbPrinter->itemText(index));
    // A nonzero result ends the handler before the printer frame and the saved choice are touched.
    if (CheckPrinter(name) != 0) return;
    SetPrinterProperty(name);
    PrinterChoiceSave(index, name, chkPrinter->isChecked());
}

void WoodPrintSettings::DialogClosing() {
    // An index of -1 means that no printer is chosen; the engine then keeps the one it has.
    if (cmbPrinter->currentIndex() >= 0)
        ReportPrintEngine().SetPrinter(S(cmbPrinter->currentText()));
}

// ---- margins ----

std::array<std::string, 4> WoodPrintSettings::MargeBoxTexts() const {
    std::array<std::string, 4> t;
    for (int i = 0; i < 4; ++i) t[i] = S(txtMarge[i]->text());
    return t;
}

// Works in two stages. The text of the box itself is checked first, and a failure returns false at
// once. Once the dialog is loaded, the four margins are then checked together against the
// printer's; that result does not change the answer, which depends on the single box.
bool WoodPrintSettings::MargeLeave(int index) {
    if (MargeInputCheck(index, S(txtMarge[index]->text())) != 0) return false;
    if (loaded_) MargeCheck(MargeBoxTexts(), PrinterBoxes(), ReportPrintEngine());
    return true;
}

PrintMargins WoodPrintSettings::PrinterBoxes() const {
    PrintMargins printer;
    // The pointers put the fields in the order of the boxes: top, bottom, left, right.
    float* fields[4] = {&printer.top, &printer.bottom, &printer.left, &printer.right};
    for (int i = 0; i < 4; ++i) *fields[i] = static_cast<float>(Val(S(txtMarge[4 + i]->text())));
    return printer;
}

// ---- logo ----

void WoodPrintSettings::cmdBitMap_Click() {
    int filterIndex = 1;
    const std::string path =
        VQmyLib::ShowOpenFileDlg("ﾋﾞｯﾄﾏｯﾌﾟ(*.bmp)|*.bmp", "ﾋﾞｯﾄﾏｯﾌﾟを開く",
                        VQmyLib::MkFullPathName(ProgramFolder(), "database"), filterIndex);
    // An empty path leaves the box unchanged. A new one fires textChanged, which redraws the
    // preview, so no call is needed here.
    if (!path.empty()) txtBitMap->setText(Q(path));
}

void WoodPrintSettings::RogoPreview() {
    const QString file = txtBitMap->text();
    QPixmap picture;
    // An empty name, a missing file and a file that cannot be read as a picture all leave the
    // pixmap null and end in the branch below, which shrinks the label to nothing.
    if (!file.isEmpty() && QFileInfo(file).isFile()) picture.load(file);
    if (picture.isNull()) {
        ImageRogo->clear();
        ImageRogo->setFixedSize(0, 0);
        return;
    }
    ImageRogo->setPixmap(picture);
    // A true-scale preview: millimetres of the page.
    const double pxPerMm = ImageRogo->logicalDpiX() / 25.4;
    float w = RogoPreviewWidth(S(txtSize[0]->text()));
    // A local copy of the margin in use, so the shared state cannot be changed through the call
    // below.
    float top = PrintDialogState().margins.top;
    float h = RogoPreviewHeight(S(txtSize[1]->text()), top,
                                static_cast<float>(Val(S(txtMarge[4]->text()))));
    // Without a usable width the picture's own pixel width is turned into millimetres, which the
    // last line turns back, so a 200-pixel picture appears about 200 pixels wide. Width and height
    // fall back separately, so giving only one of them can distort the picture.
    if (w <= 0) w = static_cast<float>(picture.width() / pxPerMm);
    if (h <= 0) h = static_cast<float>(picture.height() / pxPerMm);
    // At 96 dpi a millimetre is 96 / 25.4 = 3.78 pixels, so a 50 mm logo gets 188.98 and, cut to a
    // whole number, 188 pixels. The label scales its contents to that size.
    ImageRogo->setFixedSize(static_cast<int>(w * pxPerMm), static_cast<int>(h * pxPerMm));
}

void WoodPrintSettings::cmdRogo_Click() {
    const std::string bitmap = S(txtBitMap->text());
    const std::string text = S(txtRogo->text());
    // Order 0 puts the bitmap before the text, 1 the text before the bitmap.
    const std::string mark = RogoMarkCompose(optRogo[0]->isChecked() ? 0 : 1, bitmap,
                                             S(txtSize[0]->text()), S(txtSize[1]->text()), text);
    // The logo box of the message frame can be ticked only if the core reports that the applied
    // mark allows it.
    chkRogo->setEnabled(RogoApply(mark, bitmap, text, ReportPrintEngine()));
}

// ---- tabs and hidden gestures ----

void WoodPrintSettings::TabChanged(int index) {
    // Only a sound set is kept: a refused one would reach every later job.
    if (lastTab_ == frmWoodPrint::kTabMargin && MargeRefusal(MargeBoxTexts(), PrinterBoxes()).empty())
        MargeSave(MargeBoxTexts());
    // Runs on a switch made by the user and by code alike, so the cover texts reach the project
    // without the apply button.
    if (lastTab_ == frmWoodPrint::kTabCover)
        CoverTextsToProject(S(txtCoverTitle->text()), BoxText(txtDesigner[0]));
    // The signal names only the new tab, so the one being left has to be remembered. This stays
    // last, as the tests above need the old value.
    lastTab_ = index;
}

// Watches for two hidden gestures, both a right click with Shift: a press over the tabs reveals
// the box for always using the printer, and a release on the message frame reveals the bookmark
// controls.
bool WoodPrintSettings::eventFilter(QObject* watched, QEvent* event) {
    const bool mouse =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease;
    // The event is cast only after its type is known to be a mouse event; the && keeps the lambda
    // from running for others, where the cast would be invalid.
    const bool shift = mouse && [event] {
        auto* m = static_cast<QMouseEvent*>(event);
        return m->button() == Qt::RightButton && (m->modifiers() & Qt::ShiftModifier);
    }();
    if (event->type() == QEvent::MouseButtonPress && shift &&
        (watched == form_.SSTab1 || watched == form_.SSTab1->tabBar())) {
        // Right click with Shift over the place of "常に使用".
        auto* m = static_cast<QMouseEvent*>(event);
        // Both points are mapped to the form, because the press may come from the tab widget or
        // from its bar, each with its own origin.
        const QPoint at = static_cast<QWidget*>(watched)->mapTo(&form_, m->position().toPoint());
        const QPoint left = chkPrinter->mapTo(&form_, QPoint(0, 0));
        // Only x is compared, so the height of the click does not matter. The width comes from the
        // size hint since a hidden box may not have been laid out. With the box at 400 and a hint
        // of 80, 400 to 480 count, both ends included.
        if (at.x() >= left.x() && at.x() <= left.x() + chkPrinter->sizeHint().width()) {
            chkPrinter->show();
            PrinterAlwaysGesture(cmbPrinter->currentIndex());
        }
    } else if (event->type() == QEvent::MouseButtonRelease && shift && watched == form_.fraMsg) {
        auto* m = static_cast<QMouseEvent*>(event);
        const QPoint at = form_.fraMsg->mapTo(&form_, m->position().toPoint());
        // The limit is in twips, so it does not depend on the screen's resolution: at 15 twips to
        // a pixel, x must be greater than 400 pixels.
        if (PixelsToTwips(&form_, at.x()) > kMarkerGestureTwips) {
            chkMarker->show();
            form_.SSTab1->setTabVisible(frmWoodPrint::kTabSiori, true);
            // Saves the tick as it stands; revealing the box does not tick it.
            MarkerSave(chkMarker->isChecked());
        }
    }
    // The gestures are observed and not swallowed: the base class returns false, so the watched
    // widget still handles the event.
    return QObject::eventFilter(watched, event);
}

// ModalExec returns when the dialog is closed, and only then is the full layout put back; the next
// report run relies on that, as it uses the same dialog. Without its settings part the dialog is
// not shown at all.
void PrintConditionsRun(frmWoodPrint& dialog, int16_t mode) {
    if (!dialog.settings) return;
    dialog.settings->SettingsLayout(mode);
    ModalExec(&dialog);
    dialog.settings->ReportLayout();
}

}  // namespace zel
