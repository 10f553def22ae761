/*
 * Works on windows and controls of any form, keeping no state between calls beyond what it
 * attaches to the widgets. Key, close and focus behaviour is added by event filters that are
 * children of the widget they serve, so they die with it. Placement takes the main window as the
 * default reference, looks up the screen's free area, adds the window frame to the size and clamps
 * the result into that area. Frame titles are handled by a style set on the whole application,
 * which the title measuring then asks through the frame.
 */
#include "platform/qt/formops.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyleOptionGroupBox>
#include <QTextEdit>
#include <algorithm>
#include <vector>

namespace zel {

namespace {

// Refuses a close that comes from the window system (title bar, Alt+F4);
// close() called by the program still works.
class TitleBarCloseFilter : public QObject {
public:
    static constexpr const char* kName = "zelTitleBarCloseFilter";
    explicit TitleBarCloseFilter(QObject* parent) : QObject(parent) { setObjectName(kName); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only a close from the window system is spontaneous. Returning true also keeps the event
        // from the window's own closeEvent, so no closing code of the form runs for it.
        if (event->type() == QEvent::Close && event->spontaneous()) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Catches Escape before the dialog's own key handling, where a QDialog would reject itself. The
// buttons are held in QPointers, so one deleted while the dialog lives reads as null and is
// skipped.
class CancelKeyFilter : public QObject {
public:
    CancelKeyFilter(QWidget* dialog, std::initializer_list<QPushButton*> buttons)
        : QObject(dialog), dialog_(dialog) {
        for (QPushButton* b : buttons) buttons_.emplace_back(b);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == dialog_ && event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
                for (const auto& b : buttons_) {
                    // The first shown button decides, even when it is disabled: the key is then
                    // swallowed and no later button is tried. With a hidden first and a shown
                    // second button, the second is clicked.
                    if (b && b->isVisibleTo(dialog_)) {
                        if (b->isEnabled()) b->click();
                        return true;
                    }
                }
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* dialog_;
    std::vector<QPointer<QPushButton>> buttons_;
};

// Changing a flag hides the window and may lose its place, so visibility and geometry are read
// first and put back afterwards. A window that was hidden stays hidden. CustomizeWindowHint is set
// so that the single title bar hints are taken as given.
void SetFlagKeepingPlace(QWidget* w, Qt::WindowType flag, bool on) {
    const bool visible = w->isVisible();
    const QRect geometry = w->geometry();
    w->setWindowFlag(Qt::CustomizeWindowHint, true);
    w->setWindowFlag(flag, on);  // hides a visible window
    if (visible) {
        w->setGeometry(geometry);
        w->show();
    }
}

}  // namespace

void CancelButtonsSet(QWidget* dialog, std::initializer_list<QPushButton*> buttons) {
    dialog->installEventFilter(new CancelKeyFilter(dialog, buttons));
}

// Searches afresh on each call, so the answer follows the main window's life. Hidden top-level
// windows are found too, which is why callers that need one in sight test it themselves.
QWidget* MainWindowWidget() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w)) return w;
    return nullptr;
}

QWidget* OwnerWindow() {
    for (QWidget* w : {QApplication::activeModalWidget(), QApplication::activeWindow()})
        if (w && w->isVisible()) return w;
    QWidget* main = MainWindowWidget();
    return main && main->isVisible() ? main : nullptr;
}

void MoveToTopLeftOf(QWidget* window, QWidget* of) {
    if (!window) return;
    if (!of) of = MainWindowWidget();
    if (!of || of == window) return;
    const QWidget* top = of->window();
    // Both pos() and move() speak of the frame's corner, so the outer corners meet without any
    // allowance for the title bar.
    window->move(top->pos());
}

void StatusBarMessage(const QString& text) {
    QWidget* main = MainWindowWidget();
    auto* bar = main ? main->findChild<QStatusBar*>() : nullptr;
    if (!bar) return;
    // A passing message would cover the sections beside it.
    if (auto* msg = bar->findChild<QLabel*>("msg", Qt::FindDirectChildrenOnly)) {
        msg->setText(text);
        msg->setToolTip(text);
        return;
    }
    bar->showMessage(text, 5000);
}

int WholeTitleWidth(const QWidget* window) {
    if (!window) return 0;
    // Title bars draw in a bold face, often larger than the window's own.
    QFont font = window->font();
    font.setBold(true);
    const QFontMetrics fm(font);
    const int bar = fm.height() + 8;
    // Multiplying before dividing keeps the fifth added to the text from being lost in whole
    // numbers. A title 200 wide in a font 16 high gives a bar of 24, and 240 + 96 + 24 = 360.
    return fm.horizontalAdvance(window->windowTitle()) * 6 / 5 + 4 * bar + 24;
}

namespace {

// Widens the title's rectangle to the right, with its left edge fixed. That suits only titles
// aligned left or with no horizontal alignment set; centred and right-aligned ones keep the base
// style's rectangle.
class WholeFrameTitleStyle : public QProxyStyle {
public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        QRect r = QProxyStyle::subControlRect(control, option, part, widget);
        const auto* frame = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (control != CC_GroupBox || part != SC_GroupBoxLabel || !frame || r.isEmpty() ||
            (frame->textAlignment & Qt::AlignHorizontal_Mask & ~Qt::AlignLeft) != 0)
            return r;
        // The title's advance, not its ink: the last glyph keeps its bearing.
        const int whole = option->fontMetrics.size(Qt::TextShowMnemonic, frame->text).width() + 2;
        // The width stops at the frame's right edge. In a frame 200 wide whose title starts at 8,
        // it can grow to 199 - 8 + 1 = 192 at most.
        if (r.width() < whole) r.setWidth(std::min(whole, option->rect.right() - r.left() + 1));
        return r;
    }
};

}  // namespace

void WholeFrameTitlesInstall() {
    // A second call finds the style in place and leaves it. QApplication takes ownership of the
    // new one.
    if (dynamic_cast<WholeFrameTitleStyle*>(QApplication::style())) return;
    QApplication::setStyle(new WholeFrameTitleStyle);
}

// Fills in the title, its alignment and the frame's metrics, then asks the frame's style for the
// label's rectangle, so any widening by the style is included.
int FrameTitleWidth(const QGroupBox* frame) {
    if (!frame) return 0;
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.textAlignment = frame->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return frame->style()
        ->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame)
        .width();
}

QRect AvailableArea(const QWidget* window) {
    QScreen* screen = window ? window->screen() : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

namespace {

// The window's frame (title bar and borders) around its size; before the
// first show it is not known, so room for a usual one.
QMargins FrameOf(const QWidget* window) {
    const QMargins frame(window->geometry().left() - window->frameGeometry().left(),
                         window->geometry().top() - window->frameGeometry().top(),
                         window->frameGeometry().right() - window->geometry().right(),
                         window->frameGeometry().bottom() - window->geometry().bottom());
    // All four differences are zero while the frame is unknown. For a shown window with frame top
    // 100 and content top 130, the top margin is 30.
    return frame.isNull() ? QMargins(4, 30, 4, 4) : frame;
}

// Moves the window, frame included, to the centre of `centre`, kept within `area`.
void CentreWithin(QWidget* window, const QRect& centre, const QRect& area) {
    const QMargins frame = FrameOf(window);
    const int fw = window->width() + frame.left() + frame.right();
    const int fh = window->height() + frame.top() + frame.bottom();
    int x = centre.center().x() - fw / 2;
    int y = centre.center().y() - fh / 2;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // forbids; a window too wide for the area thus starts at its left edge. QRect's right() is one
    // less than left plus width, hence the + 1. In an area 0 to 1919, a frame 408 wide goes no
    // further than x = 1512.
    x = std::clamp(x, area.left(), std::max(area.left(), area.right() + 1 - fw));
    y = std::clamp(y, area.top(), std::max(area.top(), area.bottom() + 1 - fh));
    window->move(x, y);
}

}  // namespace

void FitOnScreen(QWidget* window, const QSize& wanted, QWidget* over) {
    if (!window) return;
    if (!over) over = MainWindowWidget();
    if (over == window) over = nullptr;
    const QRect area = AvailableArea(over ? over->window() : window);
    const QMargins frame = FrameOf(window);
    const int w = std::min(wanted.width(), area.width() - frame.left() - frame.right());
    const int h = std::min(wanted.height(), area.height() - frame.top() - frame.bottom());
    // The minimum size wins over the screen's limit. Wanting 1200 on an area 1024 wide with
    // borders of 4 gives 1016, unless the minimum is larger. The resize must come before the
    // centring, which reads the window's size.
    window->resize(std::max(w, window->minimumWidth()), std::max(h, window->minimumHeight()));
    CentreWithin(window, over ? over->window()->frameGeometry() : area, area);
}

void CentreOnMainWindow(QWidget* box) {
    if (!box) return;
    QWidget* main = MainWindowWidget();
    // A hidden or minimised main window has no useful place to centre on, and the box cannot be
    // centred on itself; in these cases the screen's area serves.
    if (main == box || (main && (!main->isVisible() || main->isMinimized()))) main = nullptr;
    const QRect area = AvailableArea(main ? main : box);
    CentreWithin(box, main ? main->frameGeometry() : area, area);
}

namespace {

// Clicks the button whose caption marks the letter pressed without Alt.
class LetterKeyFilter : public QObject {
public:
    explicit LetterKeyFilter(QWidget* window) : QObject(window), window_(window) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        // Key codes are the same for small and capital letters, but Shift, Ctrl or Alt held down
        // lets the key pass on. The keypad flag is ignored.
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || key->key() < Qt::Key_A ||
            key->key() > Qt::Key_Z)
            return QObject::eventFilter(watched, event);
        for (QAbstractButton* b : window_->findChildren<QAbstractButton*>()) {
            // For "継続(&N)" this is Alt+N, whose key part is compared with the key pressed. A
            // caption without a marked letter gives an empty sequence, which must be skipped
            // before its first element is read.
            const QKeySequence alt = QKeySequence::mnemonic(b->text());
            if (alt.isEmpty() || alt[0].key() != key->key()) continue;
            // Going on rather than stopping lets a shown button take the letter when a hidden or
            // disabled one marks the same.
            if (!b->isVisible() || !b->isEnabled()) continue;
            b->click();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* window_;
};

}  // namespace

void LetterKeysPressButtons(QWidget* window) {
    if (!window) return;
    // The key goes to the control with the focus: each one hears it first.
    auto* filter = new LetterKeyFilter(window);
    window->installEventFilter(filter);
    // Covers the controls that exist now. One added later is heard only when it leaves the key
    // unhandled and it travels up to the window, so fill the window first.
    for (QWidget* w : window->findChildren<QWidget*>()) w->installEventFilter(filter);
}

void CloseMenuRemove(QWidget* window) {
    if (!window) return;
    SetFlagKeepingPlace(window, Qt::WindowCloseButtonHint, false);
    // Found by name: the class has no meta-object of its own, so a cast
    // would take any child for it.
    if (!window->findChild<QObject*>(TitleBarCloseFilter::kName, Qt::FindDirectChildrenOnly))
        window->installEventFilter(new TitleBarCloseFilter(window));
}

void MinButtonToggle(QWidget* window) {
    if (!window) return;
    SetFlagKeepingPlace(window, Qt::WindowMinimizeButtonHint, !HasMinButton(window));
}

bool HasMinButton(const QWidget* window) {
    return window && window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint);
}

QLineEdit* GreyBox(QLineEdit* box) {
    box->setReadOnly(true);
    // Read-only alone would still let the box take the focus; this stops Tab and mouse clicks
    // alike.
    box->setFocusPolicy(Qt::NoFocus);
    box->setStyleSheet("background-color: #d4d0c8;");
    return box;
}

// A null control fails each cast, so nothing happens.
void TextSelectAll(QWidget* control) {
    if (auto* e = qobject_cast<QLineEdit*>(control)) {
        e->selectAll();
    } else if (auto* t = qobject_cast<QTextEdit*>(control)) {
        t->selectAll();
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(control)) {
        p->selectAll();
    } else if (auto* s = qobject_cast<QAbstractSpinBox*>(control)) {
        s->selectAll();
    }
}

namespace {

class SelectOnFocusFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            auto* box = qobject_cast<QWidget*>(watched);
            if (box != nullptr)
                QMetaObject::invokeMethod(
                    box, [box] { TextSelectAll(box); }, Qt::QueuedConnection);
        }
        return false;
    }
};

}  // namespace

void SelectAllOnFocus(QWidget* box) {
    if (box == nullptr) return;
    box->installEventFilter(new SelectOnFocusFilter(box));
}

// For a null form both outputs keep the values the caller gave them.
void FormSizeGet(const QWidget* form, int16_t& width, int16_t& height) {
    if (!form) return;
    width = static_cast<int16_t>(form->width());
    height = static_cast<int16_t>(form->height());
}

void FormSizeSet(QWidget* form, int16_t width, int16_t height) {
    if (!form || form->isMinimized()) return;
    form->resize(width, height);
}

int TwipsToPixels(const QWidget* w, double twips) {
    const int dpi = w ? w->logicalDpiX() : 96;
    // Adding 0.5 before the cast rounds lengths of zero or more to the nearest pixel: at 96 dpi,
    // 100 twips are 6.67 and become 7. The horizontal resolution serves for heights too.
    return static_cast<int>(twips * dpi / 1440.0 + 0.5);
}

double PixelsToTwips(const QWidget* w, int pixels) {
    const int dpi = w ? w->logicalDpiX() : 96;
    // Not rounded, and no exact way back from TwipsToPixels: at 96 dpi, 100 twips become 7 pixels,
    // which give 105 twips.
    return pixels * 1440.0 / dpi;
}

// Qt stacks override cursors, so nested objects are fine: the pointer returns to normal when the
// outermost one ends.
BusyCursor::BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
BusyCursor::~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }

}  // namespace zel
