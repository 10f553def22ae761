// What the main window shows, as plain state that the commands set and the
// tests read: menu items by name, toolbar buttons and status panels by key,
// other controls by name, and the caption. The window mirrors every change
// through the listener; it holds no rule of its own.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "editor/menu_catalog.h"
#include "materials/list_fillers.h"

namespace zel {

struct UiMenu {
    std::string name;
    std::string caption;
    std::string tag;
    bool visible = true;
    bool enabled = true;
    bool checked = false;
    // What the status bar says while the pointer is on the item: for a
    // greyed item, why and what to do first.
    std::string tip;
};

struct UiButton {
    std::string key;
    std::string tooltip;
    bool visible = true;
    bool enabled = true;
    bool pressed = false;
};

// A control other than a menu or a button: the toolbars as a whole, the
// canvas and rulers, the frames and boxes of the panel ("Toolbar1",
// "picDraw", "fraPos(0)", "txtMsg" ...). Any name may be used; the window
// applies it to its widget of that object name.
struct UiControl {
    std::string name;
    std::string text;
    int value = 0;  // a check box's state
    bool visible = true;
    bool enabled = true;
};

enum class UiBar { kToolbar1 = 1, kToolbar2 = 2 };

class UiListener {
public:
    virtual ~UiListener() = default;
    virtual void MenuChanged(const UiMenu& menu) = 0;
    virtual void ButtonChanged(UiBar bar, const UiButton& button) = 0;
    virtual void ControlChanged(const UiControl& control) = 0;
    virtual void PanelChanged(const std::string& key, const std::string& text) = 0;
    virtual void CaptionChanged(const std::string& caption) = 0;
    // The entries or the chosen entry of a list box or combo box.
    virtual void ListChanged(const std::string& /*name*/, const ListControl& /*list*/) {}
    // The lines of a run in progress over the message box ("" none).
    virtual void RunLinesChanged(const std::string& /*text*/) {}
};

class UiState {
public:
    UiState();

    // ---- menus (unknown names throw std::out_of_range) ----
    const UiMenu& Menu(const std::string& name) const;
    const UiMenu& Menu(const std::string& base, int index) const {
        return Menu(MenuName(base, index));
    }
    bool HasMenu(const std::string& name) const { return menus_.count(name) > 0; }
    void MenuVisible(const std::string& name, bool on);
    void MenuEnabled(const std::string& name, bool on);
    void MenuChecked(const std::string& name, bool on);
    void MenuCaption(const std::string& name, const std::string& caption);
    void MenuTag(const std::string& name, const std::string& tag);
    void MenuTip(const std::string& name, const std::string& tip);

    // ---- toolbar buttons (an unknown key is ignored: a kind without a button) ----
    // Null for a key the bar does not have.
    const UiButton* Button(UiBar bar, const std::string& key) const;
    bool ButtonVisible(UiBar bar, const std::string& key) const;
    bool ButtonPressed(UiBar bar, const std::string& key) const;
    void ButtonVisible(UiBar bar, const std::string& key, bool on);
    void ButtonEnabled(UiBar bar, const std::string& key, bool on);
    // Pressing a button of a group releases the others of its group.
    void ButtonPressed(UiBar bar, const std::string& key, bool on);
    void ButtonTooltip(UiBar bar, const std::string& key, const std::string& text);
    // Keys in toolbar order (the named separators "sp1".."sp3" included).
    std::vector<std::string> ButtonKeys(UiBar bar) const;

    // ---- other controls ----
    const UiControl& Control(const std::string& name) const;
    // Every control a rule has touched, by name.
    const std::map<std::string, UiControl>& Controls() const { return controls_; }
    void ControlVisible(const std::string& name, bool on);
    void ControlEnabled(const std::string& name, bool on);
    void ControlText(const std::string& name, const std::string& text);
    void ControlValue(const std::string& name, int value);

    // ---- list boxes and combo boxes by name ("lstProperty", "cmbRoom") ----
    // An unknown name is an empty list with nothing chosen.
    const ListControl& List(const std::string& name) const;
    const std::map<std::string, ListControl>& Lists() const { return lists_; }
    void ListSet(const std::string& name, const ListControl& list);
    // Chooses entry i (from 0; -1 none); outside the entries nothing changes.
    void ListIndex(const std::string& name, int index);

    // ---- status panels (an unknown key is ignored) ----
    const std::string& Panel(const std::string& key) const;
    void PanelSet(const std::string& key, const std::string& text);

    const std::string& Caption() const { return caption_; }
    void CaptionSet(const std::string& caption);

    // ---- the lines of a run in progress, shown over the message box
    // "txtMsg" ("" none): a run writes them many times a second, and the
    // box would lay its text out anew each time. Any text written to the
    // box itself takes their place, as the run's next line would. ----
    const std::string& RunLines() const { return runLines_; }
    void RunLinesSet(const std::string& text);

    // The one window that mirrors this state (null: none).
    void Listen(UiListener* listener) { listener_ = listener; }

private:
    struct Bar {
        std::map<std::string, UiButton> buttons;
        std::map<std::string, int> groups;
        std::vector<std::string> order;
    };
    UiMenu& MenuRef(const std::string& name);
    UiButton* ButtonRef(UiBar bar, const std::string& key);
    UiControl& ControlRef(const std::string& name);
    Bar& BarRef(UiBar bar) { return bar == UiBar::kToolbar1 ? bar1_ : bar2_; }
    const Bar& BarRef(UiBar bar) const { return bar == UiBar::kToolbar1 ? bar1_ : bar2_; }

    std::map<std::string, UiMenu> menus_;
    Bar bar1_, bar2_;
    std::map<std::string, UiControl> controls_;
    std::map<std::string, ListControl> lists_;
    std::map<std::string, std::string> panels_;
    std::string caption_;
    std::string runLines_;
    UiListener* listener_ = nullptr;
};

}  // namespace zel
