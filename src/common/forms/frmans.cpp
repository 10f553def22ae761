#include "common/forms/frmans.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/fileio.h"
#include "common/print_job_state.h"
#include "common/vqmylib_files.h"
#include "platform/encoding.h"
#include "platform/platform.h"
#include "platform/qt/formops.h"
#include "platform/qt/qt_platform.h"

namespace zel {

namespace {

QPointer<frmAns>& Current() {
    static QPointer<frmAns> window;
    return window;
}

// Nested modal displays of the window; closing it ends them all.
std::vector<QPointer<QEventLoop>>& ModalLoops() {
    static std::vector<QPointer<QEventLoop>> loops;
    return loops;
}

// The button's caption without an input line: with its letter, as the
// other windows' buttons have one.
const char* const kCloseCaption = "閉じる(&C)";

// A caption as read, without the letter in brackets.
QString CaptionRead(QString caption) {
    caption.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
    return caption.remove('&');
}

QString ToDisplay(const std::string& text) {
    QString t = ToQ(text);
    t.replace("\r\n", "\n");
    return t;
}

// A text file of the program folder: a missing file is reported and reads
// as empty.
std::string ReadProgramTextFile(const std::string& fileName) {
    return VQmyLib::TexTFileRead(
        FromQ(QDir(QCoreApplication::applicationDirPath()).filePath(ToQ(fileName))));
}

// A print job is waiting and something was printed on it: ending it shows
// the preview or prints.
bool PrintJobReady() {
    return PrintJobWaiting == -1 && PrintJobEndHook && PrintJobHasOutputHook &&
           PrintJobHasOutputHook();
}

}  // namespace

frmAns::frmAns()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
    setObjectName("frmAns");
    setFont(QFont("IPAGothic", 9));

    txtAns = new QPlainTextEdit(this);
    txtAns->setTabChangesFocus(true);
    txtAns->setObjectName("txtAns");
    txtAns->setReadOnly(true);
    txtAns->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtAns->setMinimumSize(60, 40);

    txtInput = new QLineEdit(this);
    txtInput->setObjectName("txtInput");
    txtInput->hide();
    txtInput->installEventFilter(this);

    lblMsg = new QLabel(this);
    lblMsg->setObjectName("lblMsg");
    QPalette blue = lblMsg->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    lblMsg->setPalette(blue);

    Command1 = new QPushButton("OK", this);
    Command1->setObjectName("Command1");
    Command1->setFixedSize(TwipsToPixels(this, kButtonWidth), TwipsToPixels(this, kButtonHeight));
    connect(Command1, &QPushButton::clicked, this, &frmAns::Command1_Click);

    const int margin = TwipsToPixels(this, kTextLeft);
    auto* row = new QHBoxLayout;
    row->addWidget(lblMsg);
    row->addWidget(txtInput);
    row->addStretch(1);
    row->addWidget(Command1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(margin);
    layout->addWidget(txtAns, 1);
    layout->addLayout(row);

    resize(
        TwipsToPixels(this, kDesignWidth),
        TwipsToPixels(this, kTextLeft + kDesignTextHeight + kTextLeft + kButtonHeight + kTextLeft));

    // loading; the close box, Alt+F4 and Escape act as the button
    unLoadFlag_ = true;
    isLoaded_ = true;
    fileView_ =
        txtAns->palette().color(QPalette::Base) == txtAns->palette().color(QPalette::Button);
    txtAns->clear();
}

frmAns* frmAns::Instance() {
    auto& w = Current();
    if (!w) w = new frmAns();
    return w;
}

frmAns* frmAns::LoadedInstance() {
    auto& w = Current();
    return (w && w->isLoaded_) ? w.data() : nullptr;
}

std::string frmAns::AnswerSet(const std::string& caption, const std::string& text, QWidget* owner,
                              int16_t modal) {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    setWindowTitle(ToQ(caption));
    txtAns->setPlainText(ToDisplay(text));
    Command1->setText(txtInput->isHidden() ? kCloseCaption : "OK");
    if (text.empty()) return text;

    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    if (modal == 1 && HasMinButton(this)) MinButtonToggle(this);

    if (owner == this) owner = nullptr;
    if (parentWidget() != owner) setParent(owner, windowFlags());
    // Sized to the text and centred on the window that asked, so that it
    // covers neither the menu bar nor runs off a small screen.
    ApplyFit();

    // a modeless window cannot be used while another one is modal
    QWidget* modalNow = QApplication::activeModalWidget();
    ShowNow(modal == 1 || (modalNow && modalNow != this));
    return text;
}

void frmAns::FileShow(const std::string& fileName, const std::string& caption) {
    fileView_ = true;
    QPalette p = txtAns->palette();
    p.setColor(QPalette::Base, p.color(QPalette::Button));
    txtAns->setPalette(p);
    unLoadFlag_ = false;

    const std::string text = ReadProgramTextFile(fileName);
    QPointer<frmAns> self(this);
    if (!self || !isLoaded_) return;
    setWindowTitle(ToQ(caption));
    txtAns->setPlainText(ToDisplay(text));
    Command1->setText(txtInput->isHidden() ? kCloseCaption : "OK");
    ApplyFit();
    ShowNow(true);
}

frmAns::FitSize frmAns::FitToText(double w, double h, double screenHeight, double share) {
    FitSize f{kDesignTextWidth, 0, kDesignWidth, 0};
    // Two thirds of the screen by default, so that a list of findings is
    // read whole where it can be (a quarter showed a handful of thirty lines).
    const double most = screenHeight * share;
    const double b = 2.0 * kTextLeft + w;
    if (b >= kDesignWidth) {
        // room for the scroll bar when the text will scroll
        const double bar = h > most ? 250 : 0;
        f.textWidth = w + bar;
        f.windowWidth = b + bar;
    }
    f.textHeight = h > 1469 ? std::min(h, most) : 1470;
    const double buttonTop = kTextLeft + f.textHeight + 120;
    f.windowHeight = buttonTop + kButtonHeight + 500;
    return f;
}

void frmAns::ApplyFit() {
    const QFontMetrics fm(txtAns->font());
    const QRect r =
        fm.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), Qt::TextExpandTabs, txtAns->toPlainText());
    const QScreen* s = screen();
    const double screenHeight = PixelsToTwips(this, s ? s->geometry().height() : 768);
    const FitSize f =
        FitToText(PixelsToTwips(this, r.width()), PixelsToTwips(this, r.height()), screenHeight,
                  fileView_ ? 0.25 : 2.0 / 3);
    // the old window height counted the title bar; here the frame is outside
    const int margin = TwipsToPixels(this, kTextLeft);
    const QRect area = AvailableArea(parentWidget() ? parentWidget() : this);
    // A box sized to its text holds it beside its frame, margins and
    // scroll bar (always shown), so that its lines do not wrap.
    int fitted = TwipsToPixels(this, f.textWidth);
    if (2.0 * kTextLeft + PixelsToTwips(this, r.width()) >= kDesignWidth) {
        const int margins = static_cast<int>(std::ceil(txtAns->document()->documentMargin()));
        fitted = std::max(fitted, r.width() + 2 * txtAns->frameWidth() + 2 * margins +
                                      txtAns->verticalScrollBar()->sizeHint().width() + 2);
    }
    // Within the screen; a text cut by it scrolls.
    const int textWidth = std::clamp(fitted, 60, std::max(60, area.width() - 2 * margin - 16));
    // The box holds its text beside its frame and margins, or it would
    // scroll by a line where the text was meant to show whole.
    const int margins = static_cast<int>(std::ceil(txtAns->document()->documentMargin()));
    const int textHeight =
        std::min(TwipsToPixels(this, f.textHeight) +
                     (fileView_ ? 0
                                : 2 * txtAns->frameWidth() + 2 * margins +
                                      QFontMetrics(txtAns->font()).lineSpacing()),
                 std::max(40, area.height() - 3 * margin - Command1->height() - 40));
    if (fileView_) {
        txtAns->setFixedSize(textWidth, textHeight);
    } else {
        // A message window the user may still make larger.
        txtAns->setMinimumSize(60, 40);
        txtAns->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    FitOnScreen(this,
                QSize(std::max(TwipsToPixels(this, f.windowWidth), textWidth + 2 * margin),
                      margin + textHeight + margin + Command1->height() + margin),
                parentWidget());
    // A text longer than the box says how long it is.
    if (!fileView_) {
        const int lines = txtAns->document()->blockCount();
        const int room = (textHeight - 2 * txtAns->frameWidth() - 2 * margins) /
                         std::max(1, QFontMetrics(txtAns->font()).lineSpacing());
        const bool scrolls = lines > room;
        if (scrolls)
            lblMsg->setText(QString("全 %1 行です。続きはｽｸﾛｰﾙしてください。").arg(lines));
        else if (lblMsg->text().startsWith("全 "))
            lblMsg->clear();
    }
}

void frmAns::ShowNow(bool modal) {
    const Qt::WindowModality wanted = modal ? Qt::ApplicationModal : Qt::NonModal;
    if (windowModality() != wanted) {
        if (isVisible()) hide();
        setWindowModality(wanted);
    }
    show();
    raise();
    activateWindow();
    if (!modal) return;
    QEventLoop loop;
    ModalLoops().push_back(&loop);
    QPointer<frmAns> self(this);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    if (isVisible()) loop.exec();
    auto& loops = ModalLoops();
    loops.erase(std::remove(loops.begin(), loops.end(), &loop), loops.end());
}

void frmAns::Command1_Click() {
    if (fileView_) {
        close();
        return;
    }
    QPointer<frmAns> self(this);
    if (PrintJobReady()) {
        try {
            PrintJobEndHook();  // the preview or printout; it closes this window
        } catch (...) {
        }
    }
    if (!self || !isLoaded_) return;
    if (!close()) showMinimized();
}

void frmAns::Unload() {
    if (isLoaded_) close();
}

bool frmAns::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtInput && event->type() == QEvent::FocusOut)
        inputText_ = FromQ(txtInput->text());
    return QWidget::eventFilter(watched, event);
}

void frmAns::keyPressEvent(QKeyEvent* event) {
    // Escape, and Return as on the window's one button (a text read
    // through closes with either).
    const int key = event->key();
    if ((key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!txtInput->isHidden()) inputText_ = FromQ(txtInput->text());
        Command1_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmAns::closeEvent(QCloseEvent* event) {
    // The close box and Alt+F4 take the button's way, which may end a print
    // job first; the window then closes itself.
    if (event->spontaneous() && !closing_) {
        event->ignore();
        // A close cannot start inside this one.
        QTimer::singleShot(0, this, [this] { Command1_Click(); });
        return;
    }
    event->accept();
    if (closing_) return;
    closing_ = true;
    isLoaded_ = false;
    fileView_ = false;
    for (auto& loop : ModalLoops())
        if (loop) loop->quit();
    if (Current() == this) Current() = nullptr;
    deleteLater();
}

void frmAns::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !isMinimized() || !isLoaded_) return;
    if (!PrintJobReady()) return;
    PrintJobWaiting = 0;
    QPointer<frmAns> self(this);
    try {
        PrintJobEndHook();
    } catch (...) {
    }
    if (self && self->isLoaded_)
        QTimer::singleShot(0, self, [self] {
            if (self) self->setWindowState(self->windowState() & ~Qt::WindowMinimized);
        });
}

void frmAns::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (PrintJobReady() && !isMinimized())
        lblMsg->setText("最小化または「" + CaptionRead(Command1->text()) +
                        "」でﾌﾟﾚﾋﾞｭｰ表示します。");
}

std::string QtAnswerWindow::AnswerSet(const std::string& caption, const std::string& text,
                                      FormRef owner, int16_t modal) {
    // the owner may have gone since the core was given it
    QWidget* o = nullptr;
    if (owner) {
        for (QWidget* w : QApplication::allWidgets())
            if (static_cast<const void*>(w) == owner) o = w;
    }
    return frmAns::Instance()->AnswerSet(caption, text, o, modal);
}

bool QtAnswerWindow::IsLoaded() const { return frmAns::LoadedInstance() != nullptr; }

void QtAnswerWindow::Unload() {
    if (frmAns* w = frmAns::LoadedInstance()) w->Unload();
}

void InstallQtAnswerWindow() { InstallAnswerWindow(std::make_shared<QtAnswerWindow>()); }

}  // namespace zel
