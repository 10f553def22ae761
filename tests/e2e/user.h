// The user of the end-to-end test: reads the screen and acts on it as a
// person does — menus by their captions, keys and clicks on the widgets —
// and meets the windows that come up from a script. A window that comes up
// and is not the next one in the script fails the test, named by its text,
// and is closed.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QTreeWidget>
#include <deque>
#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QListWidget;
class QMainWindow;
class QTabWidget;
class QWidget;

namespace zel::e2e {

// What a window shows, for messages: class, title and texts.
std::string Describe(QWidget* w);

class User {
public:
    User();
    ~User();
    User(const User&) = delete;
    User& operator=(const User&) = delete;

    // ---- the script of windows, met in this order ----
    // A message box whose text contains `text`, answered with `button`.
    void ExpectBox(const std::string& text, QMessageBox::StandardButton button);
    // The question box with the program's own button captions (frmInfo)
    // whose text contains `text`, answered with the button `button`.
    void ExpectQuestion(const std::string& text, const std::string& button);
    // A window of class T, handled by `act`, which must close it: a modal one
    // when it comes up, one that does not block at ScriptDone.
    template <class T>
    void ExpectDialog(const std::string& what, std::function<void(T&)> act) {
        Expect(
            what, [](QWidget* w) { return qobject_cast<T*>(w) != nullptr; },
            [act](QWidget* w) { act(*qobject_cast<T*>(w)); });
    }
    // The file choice: types `path` into the name box and presses Enter.
    // `title` is the dialog's caption as the program sets it ("" where it
    // sets none, and the dialog shows its own).
    // With `type`, the entry of the file-type list that holds it (as
    // "*.vqh") is chosen first, as the user does for a file the first type
    // does not show.
    void ExpectFileDialog(const std::string& title, const std::string& path,
                          const std::string& type = "");
    // Fails for every scripted window that has not come up, and for any
    // window besides the main window still open.
    void ScriptDone();

    // ---- hands ----
    // Clicks through the menu bar of `window` along the captions (the '&'
    // of a mnemonic and runs of blanks do not count); every item on the way
    // must be visible and enabled. Waits for the command to end, then
    // checks the script. False when an item was not there to click.
    bool Menu(QMainWindow& window, const std::vector<std::string>& captions);
    // The same in a dialog's own menu bar.
    bool Menu(QWidget& dialog, const std::vector<std::string>& captions);
    // Whether the last item along the captions is enabled, as the user sees
    // it greyed out or not; the items on the way must be there.
    static bool MenuItemEnabled(QMainWindow& window, const std::vector<std::string>& captions);
    // Clicks the button of a toolbar of the window whose tool tip (what the
    // user reads when pointing at it) is `tip`; it must be visible and
    // enabled. Waits for the command to end. False when it was not there.
    bool Button(QMainWindow& window, const std::string& tip);
    // Keys pressed in a window, brought to the front first (its shortcuts
    // answer only then).
    static void Keys(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    // A left click on a widget at a point, the mouse first moved there,
    // with the keys held (Shift to add to a pick).
    static void ClickAt(QWidget* w, QPoint at, Qt::KeyboardModifiers modifiers = {});
    // A click on the row of a tree list.
    static void ClickRow(QTreeWidget* list, int row);
    // Replaces the text of a box as typed: a click into it, Ctrl+A, the
    // keys (text outside ASCII arrives committed by the input method).
    static void Type(QWidget* box, const QString& text);
    // Replaces the text of a box in one go, as pasted.
    static void Paste(QWidget* box, const QString& text);
    // Leaves a box with Tab, so that its check runs.
    static void Leave(QWidget* box);
    static void Click(QWidget* w);
    // Clicks the entry of a list box that reads `entry`.
    static void Pick(QListWidget* list, const QString& entry);
    // Clicks the tab of that caption.
    static void Tab(QTabWidget* tabs, const QString& caption);
    // Picks the entry of a drop-down list with the keyboard.
    static void Choose(QComboBox* list, const QString& entry);
    // Lets the program finish what the last action started.
    static void Settle();
    // Moves the display's pointer to `global` and waits until it is there.
    static void PointerMove(const QPoint& global);
    // Points at `at` of a widget shown (an item of an open menu): the
    // display's pointer moved there and the widget told of it. On a display
    // the widget first hears what the display told it before (where the
    // pointer stood when it opened), however late that comes.
    static void PointInto(QWidget* w, const QPoint& at);

    // ---- eyes ----
    // Writes a picture of the screen to the shot folder, under a real
    // display only (or when ZEL_E2E_SHOTS names a folder); never with
    // ZEL_E2E_NO_SHOTS set.
    void Shot(const std::string& name);
    static void ShotFolder(const std::string& folder);

private:
    struct Expected {
        std::string what;
        std::function<bool(QWidget*)> matches;
        std::function<void(QWidget*)> act;
    };
    void Expect(const std::string& what, std::function<bool(QWidget*)> matches,
                std::function<void(QWidget*)> act);
    void Tick();
    void Meet(QWidget* w);
    void Unexpected(QWidget* w);
    bool MenuPath(const QList<QAction*>& top, const std::vector<std::string>& captions,
                  const std::string& where);

    QObject context_;
    std::deque<Expected> script_;
    std::vector<QPointer<QWidget>> met_;
    int unexpected_ = 0;
    int shots_ = 0;
};

}  // namespace zel::e2e
