// The main window: the menu bar, the upper toolbar Toolbar1, the member list
// and property area fraProp, the plan canvas picDraw with its rulers
// picScale(0..2), the input toolbar Toolbar2 along the right edge and the
// status bar. It builds its widgets from the menu and toolbar lists of the
// core, mirrors the core's state (CadIn::ui) and hands every click to the
// core; it holds no rule of its own.
#pragma once

#include <QMainWindow>
#include <array>
#include <map>
#include <string>

#include "editor/cadin.h"
#include "editor/forms/plan_canvas_widget.h"

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QStatusBar;
class QTimer;
class QToolBar;
class QTreeWidget;

namespace zel {

class PropertyFrame;
class RunLinesView;

class frmCadIn : public QMainWindow, private UiListener {
    Q_OBJECT
public:
    explicit frmCadIn(const CadInStart& start, QWidget* parent = nullptr);
    ~frmCadIn() override;

    CadIn& Core() { return core_; }

    // Opens a project given on the command line into the editor; 1 when opened.
    int16_t OpenProject(const std::string& path);

    QAction* MenuAction(const std::string& name) const;
    QMenu* Menu(const std::string& name) const;
    QAction* ButtonAction(UiBar bar, const std::string& key) const;
    QLabel* StatusPanel(const std::string& key) const;
    // The canvas pop-up menu "mnuPop".
    QMenu* PopupMenu() const { return popup_; }

    // The areas placed by MainWindowLayout. picDraw is the plan canvas and
    // picScale(0..2) the rulers and their corner box; fraPos(0), fraPos(1)
    // carry an empty layout into which the panel puts its widgets.
    QToolBar* Toolbar1 = nullptr;
    QToolBar* Toolbar2 = nullptr;
    QFrame* fraBorder = nullptr;
    QFrame* fraProp = nullptr;
    PlanCanvasWidget* picDraw = nullptr;
    std::array<PlanCanvasWidget*, 3> picScale{};
    QStatusBar* sbStatusBar = nullptr;
    QTreeWidget* LstView = nullptr;
    QLabel* lblKabeL = nullptr;
    QLabel* lblUnit = nullptr;
    std::array<QGroupBox*, 2> fraPos{};
    QPlainTextEdit* txtMsg = nullptr;
    // The lines of a run in progress, over txtMsg while the run writes them.
    RunLinesView* RunLines() const { return runLines_; }
    // "ﾃﾞｰﾀ数:" under the member list.
    QLabel* lblMemCount = nullptr;
    // The widgets of the member list and the property panel.
    PropertyFrame* Panel() const { return props_; }

    // Places the areas for the window's size (Form_Resize).
    void MainWindowLayout();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The first paint: what waits for it (the printer's name) follows.
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    void BuildToolbars();
    void BuildAreas();
    void BuildStatusBar();
    void MenuHints();
    // The status bar's message panel shows the status tip of the item the
    // pointer is on, else the program's own message.
    void MenuHintShow(const QAction* action);
    ScreenInfo ScreenNow() const;
    void MirrorAll();
    // Gives a toolbar button its picture, once, as it first shows.
    void ButtonPicture(const std::string& key, QAction* action);
    QSize iconSize_;
    // Shows a separator only between two visible buttons.
    void SeparatorsTidy(UiBar bar);
    QToolBar* BarOf(UiBar bar) const { return bar == UiBar::kToolbar1 ? Toolbar1 : Toolbar2; }

    void MenuChanged(const UiMenu& menu) override;
    void ButtonChanged(UiBar bar, const UiButton& button) override;
    void ControlChanged(const UiControl& control) override;
    void PanelChanged(const std::string& key, const std::string& text) override;
    void CaptionChanged(const std::string& caption) override;
    void ListChanged(const std::string& name, const ListControl& list) override;
    void RunLinesChanged(const std::string& text) override;

    CadIn core_;
    std::map<std::string, QAction*> menuActions_;
    std::map<std::string, QMenu*> menus_;
    std::map<std::string, QAction*> bar1_, bar2_;
    std::map<std::string, QLabel*> panels_;
    QMenu* popup_ = nullptr;
    PropertyFrame* props_ = nullptr;
    RunLinesView* runLines_ = nullptr;
    QWidget* central_ = nullptr;
    // The size of central_ the areas were last laid out for.
    QSize laidOutFor_;
    QTimer* clock_ = nullptr;
    bool ending_ = false;
    bool loaded_ = false;
    bool painted_ = false;
};

}  // namespace zel
