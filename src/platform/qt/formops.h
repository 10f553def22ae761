// Window operations the old forms relied on, shared by every dialog.
#pragma once

#include <cstdint>
#include <initializer_list>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRect;
class QString;
class QSize;
class QWidget;

namespace zel {

// The program's main window (the first top-level QMainWindow), or null.
QWidget* MainWindowWidget();
// The window a new box or dialog stands over: the shown modal window, else
// the shown active one, else the main window. A window that has just closed
// may still count as active until the window system says otherwise (on a
// busy machine, for a while): a box owned by it would go when it is deleted.
QWidget* OwnerWindow();
// Moves a window to the top-left corner of another (none: the main window;
// no main window: left where it is).
void MoveToTopLeftOf(QWidget* window, QWidget* of);
// Gives a top-level window the wanted size, cut to its screen's available
// area, and centres it on another window (none: the main window; no main
// window: the screen), keeping it wholly on that area.
void FitOnScreen(QWidget* window, const QSize& wanted, QWidget* over = nullptr);
// Centres a message box or a question box on the main window, kept wholly
// on its screen; without a main window in sight, on the screen. Call it once
// the box has its size (from its showEvent, before the window appears).
void CentreOnMainWindow(QWidget* box);
// A letter pressed without Alt clicks the shown and enabled button of the
// window whose caption marks that letter ("継続(&N)"), as Alt with the
// letter does. For boxes with nothing to type into; call it after the
// captions are set.
void LetterKeysPressButtons(QWidget* window);
// A message in the main window's status bar: in its message section when
// it has one (the other sections stay in sight), else for a few seconds
// (no main window: nothing).
void StatusBarMessage(const QString& text);
// The width a window needs for the window system's title bar to show its
// title whole, with the bar's icon and buttons beside it.
int WholeTitleWidth(const QWidget* window);
// The application's style, with frame titles given room for their whole
// text: the usual style measures a title by its ink, which cuts a closing
// full-width bracket. Installed once at start-up.
void WholeFrameTitlesInstall();
// The room the application's style gives a frame's title.
int FrameTitleWidth(const QGroupBox* frame);
// The available area of the screen a window is on (the primary screen's if
// it has none yet).
QRect AvailableArea(const QWidget* window);

// Takes the close box off the window and ignores closing from the title bar,
// so that only the window's own buttons close it.
void CloseMenuRemove(QWidget* window);
// Toggles the window's minimise box without moving or resizing it.
void MinButtonToggle(QWidget* window);
bool HasMinButton(const QWidget* window);

// Escape clicks the first of `buttons` that is shown (the form's cancel
// button); while none is shown and enabled, Escape does nothing. Escape thus
// takes the button's path rather than a bare reject().
void CancelButtonsSet(QWidget* dialog, std::initializer_list<QPushButton*> buttons);

// A box that shows a value the user cannot change (from the database or
// worked out): read-only, skipped by Tab, grey as the old forms' locked boxes.
QLineEdit* GreyBox(QLineEdit* box);

// Selects the whole text of a line or text box; other controls are left alone.
void TextSelectAll(QWidget* control);
// The box's whole text is selected each time it takes the focus (after the
// click that gave it, so that the click does not undo the selection).
void SelectAllOnFocus(QWidget* box);

// The hourglass pointer for the life of the object.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// Width and height of a form; Set leaves a minimised form alone.
void FormSizeGet(const QWidget* form, int16_t& width, int16_t& height);
void FormSizeSet(QWidget* form, int16_t width, int16_t height);

// Form units (1/1440 inch) of the old layouts to pixels of the widget's screen.
int TwipsToPixels(const QWidget* w, double twips);
double PixelsToTwips(const QWidget* w, int pixels);

}  // namespace zel
