/*
 * Keeps a record for each interface element and tells one listener when a setter changes it. The
 * constructor seeds menus, toolbar buttons and status panels from the catalogues, while other
 * controls and lists come into being when first written. Setters compare before storing, so a
 * repeated value reaches no listener; ListSet is the exception and notifies regardless. Changes to
 * Toolbar1 buttons can also pass on to menu items, so one call may produce several notifications.
 */
#include "editor/ui_state.h"

#include <stdexcept>

namespace zel {

namespace {

// The box the lines of a run are shown over.
constexpr const char* kRunLinesBox = "txtMsg";

// Gives the button map, the group map and the order list the same keys, which lets later code look
// up a group for any button it has found.
void FillBar(const std::vector<ButtonDef>& defs, std::map<std::string, UiButton>& buttons,
             std::map<std::string, int>& groups, std::vector<std::string>& order) {
    for (const ButtonDef& d : defs) {
        // A separator without a key could not be addressed, and several of them would share the ""
        // entry of the maps. Named separators are kept like buttons.
        if (d.separator && d.key.empty()) continue;
        UiButton b;
        b.key = d.key;
        b.tooltip = d.tooltip;
        b.visible = !d.hidden;
        buttons[d.key] = b;
        groups[d.key] = d.group;
        order.push_back(d.key);
    }
}

}  // namespace

// The order of the steps matters: the button menus are settled last because they read the finished
// Toolbar1 and overwrite the visible and enabled flags taken from the menu catalogue. No listener
// is attached yet, so nothing is notified.
UiState::UiState() {
    for (const MenuDef& d : MenuCatalog()) {
        UiMenu m;
        m.name = d.name;
        m.caption = d.caption;
        m.visible = !(d.flags & kMenuHidden);
        m.enabled = !(d.flags & kMenuDisabled);
        m.checked = (d.flags & kMenuChecked) != 0;
        m.tip = d.tip;
        menus_[d.name] = m;
    }
    FillBar(Toolbar1Catalog(), bar1_.buttons, bar1_.groups, bar1_.order);
    FillBar(Toolbar2Catalog(), bar2_.buttons, bar2_.groups, bar2_.order);
    for (const ButtonMenu& m : ButtonMenus()) {
        const UiButton* b = Button(UiBar::kToolbar1, m.key);
        // If the toolbar has no such button, b is null and the menu item ends up both hidden and
        // disabled.
        menus_[m.menu].visible = b && b->visible;
        menus_[m.menu].enabled = b && b->enabled;
    }
    for (const std::string& key : StatusPanelKeys()) panels_[key] = "";
}

const UiMenu& UiState::Menu(const std::string& name) const {
    auto it = menus_.find(name);
    if (it == menus_.end()) throw std::out_of_range("no menu item " + name);
    return it->second;
}

// The writable twin of Menu, used by the menu setters. It throws instead of inserting, so a
// misspelt name cannot add a menu item.
UiMenu& UiState::MenuRef(const std::string& name) {
    auto it = menus_.find(name);
    if (it == menus_.end()) throw std::out_of_range("no menu item " + name);
    return it->second;
}

// The return leaves the calling setter, not just the macro, so statements after it run only when
// the value has changed. The field is stored before the listener is called, so a listener that
// reads the state back sees the new value.
#define ZEL_UI_SET(obj, field, value, notify) \
    do {                                      \
        if ((obj).field == (value)) return;   \
        (obj).field = (value);                \
        if (listener_) listener_->notify;     \
    } while (0)

void UiState::MenuVisible(const std::string& name, bool on) {
    UiMenu& m = MenuRef(name);
    ZEL_UI_SET(m, visible, on, MenuChanged(m));
}
void UiState::MenuEnabled(const std::string& name, bool on) {
    UiMenu& m = MenuRef(name);
    ZEL_UI_SET(m, enabled, on, MenuChanged(m));
}
void UiState::MenuChecked(const std::string& name, bool on) {
    UiMenu& m = MenuRef(name);
    ZEL_UI_SET(m, checked, on, MenuChanged(m));
}
void UiState::MenuCaption(const std::string& name, const std::string& caption) {
    UiMenu& m = MenuRef(name);
    ZEL_UI_SET(m, caption, caption, MenuChanged(m));
}
void UiState::MenuTag(const std::string& name, const std::string& tag) {
    UiMenu& m = MenuRef(name);
    ZEL_UI_SET(m, tag, tag, MenuChanged(m));
}

void UiState::MenuTip(const std::string& name, const std::string& tip) {
    UiMenu& m = MenuRef(name);
    ZEL_UI_SET(m, tip, tip, MenuChanged(m));
}

const UiButton* UiState::Button(UiBar bar, const std::string& key) const {
    const Bar& b = BarRef(bar);
    auto it = b.buttons.find(key);
    return it == b.buttons.end() ? nullptr : &it->second;
}

UiButton* UiState::ButtonRef(UiBar bar, const std::string& key) {
    Bar& b = BarRef(bar);
    auto it = b.buttons.find(key);
    return it == b.buttons.end() ? nullptr : &it->second;
}

bool UiState::ButtonVisible(UiBar bar, const std::string& key) const {
    const UiButton* b = Button(bar, key);
    return b && b->visible;
}

bool UiState::ButtonPressed(UiBar bar, const std::string& key) const {
    const UiButton* b = Button(bar, key);
    return b && b->pressed;
}

void UiState::ButtonVisible(UiBar bar, const std::string& key, bool on) {
    UiButton* b = ButtonRef(bar, key);
    if (!b) return;
    // With an unchanged flag the function ends here, and the linked menu item keeps whatever state
    // it has.
    ZEL_UI_SET(*b, visible, on, ButtonChanged(bar, *b));
    // The menu item of a storey or kind button comes and goes with it.
    if (bar == UiBar::kToolbar1)
        if (const std::string& menu = ButtonMenuOf(key); !menu.empty()) MenuVisible(menu, on);
}

void UiState::ButtonEnabled(UiBar bar, const std::string& key, bool on) {
    UiButton* b = ButtonRef(bar, key);
    if (!b) return;
    ZEL_UI_SET(*b, enabled, on, ButtonChanged(bar, *b));
    // The Edit menu's undo and redo (Ctrl+Z, Ctrl+Y) follow the buttons.
    if (bar == UiBar::kToolbar1 && (key == "undo" || key == "redo"))
        MenuEnabled(key == "undo" ? "mnuEditUndo" : "mnuEditRedo", on);
    // Undo and redo go by fixed menu names above; this step covers the buttons that ButtonMenuOf
    // links to a menu item. An empty name means there is no linked item.
    if (bar == UiBar::kToolbar1)
        if (const std::string& menu = ButtonMenuOf(key); !menu.empty()) MenuEnabled(menu, on);
}

void UiState::ButtonPressed(UiBar bar, const std::string& key, bool on) {
    UiButton* b = ButtonRef(bar, key);
    if (!b) return;
    Bar& r = BarRef(bar);
    // FillBar stored a group for each button, so this lookup of a known key adds nothing to the
    // map.
    const int group = r.groups[key];
    // Group 0 stands for no group: such buttons toggle freely. In any other group the pressed
    // neighbours are released and notified first, so the listener does not see two of them down
    // while the press is carried out. Releasing a button leaves its neighbours alone.
    if (on && group != 0) {
        for (auto& [k, other] : r.buttons) {
            if (k == key || r.groups[k] != group || !other.pressed) continue;
            other.pressed = false;
            if (listener_) listener_->ButtonChanged(bar, other);
        }
    }
    ZEL_UI_SET(*b, pressed, on, ButtonChanged(bar, *b));
}

void UiState::ButtonTooltip(UiBar bar, const std::string& key, const std::string& text) {
    UiButton* b = ButtonRef(bar, key);
    if (!b) return;
    ZEL_UI_SET(*b, tooltip, text, ButtonChanged(bar, *b));
}

std::vector<std::string> UiState::ButtonKeys(UiBar bar) const { return BarRef(bar).order; }

// Reading creates no entry. An untouched name yields a shared default that is visible, enabled and
// has empty text and an empty name, so Controls() stays limited to names that were written.
const UiControl& UiState::Control(const std::string& name) const {
    auto it = controls_.find(name);
    if (it != controls_.end()) return it->second;
    static const UiControl fresh;
    return fresh;
}

// Adds the control on first use and gives it its name, which the listener needs to find the
// widget. A first write equal to the default, such as visible = true, adds the entry without a
// notification.
UiControl& UiState::ControlRef(const std::string& name) {
    auto [it, added] = controls_.try_emplace(name);
    if (added) it->second.name = name;
    return it->second;
}

void UiState::ControlVisible(const std::string& name, bool on) {
    UiControl& c = ControlRef(name);
    ZEL_UI_SET(c, visible, on, ControlChanged(c));
}
void UiState::ControlEnabled(const std::string& name, bool on) {
    UiControl& c = ControlRef(name);
    ZEL_UI_SET(c, enabled, on, ControlChanged(c));
}
void UiState::ControlText(const std::string& name, const std::string& text) {
    // This comes before the comparison below, so writing the text the box already holds still
    // removes the run lines.
    if (name == kRunLinesBox) RunLinesSet("");
    UiControl& c = ControlRef(name);
    ZEL_UI_SET(c, text, text, ControlChanged(c));
}

void UiState::ControlValue(const std::string& name, int value) {
    UiControl& c = ControlRef(name);
    ZEL_UI_SET(c, value, value, ControlChanged(c));
}

const ListControl& UiState::List(const std::string& name) const {
    auto it = lists_.find(name);
    if (it != lists_.end()) return it->second;
    static const ListControl empty;
    return empty;
}

// Replaces entries and chosen index together, without comparing, so even an identical list is
// announced.
void UiState::ListSet(const std::string& name, const ListControl& list) {
    ListControl& l = lists_[name];
    l = list;
    if (listener_) listener_->ListChanged(name, l);
}

void UiState::ListIndex(const std::string& name, int index) {
    ListControl& l = lists_[name];
    // With three entries the indexes -1 to 2 are accepted. The size is cast to int because an
    // unsigned comparison would turn -1 into a huge number and reject it.
    if (index < -1 || index >= static_cast<int>(l.items.size()) || l.listIndex == index) return;
    l.listIndex = index;
    if (listener_) listener_->ListChanged(name, l);
}

const std::string& UiState::Panel(const std::string& key) const {
    auto it = panels_.find(key);
    if (it != panels_.end()) return it->second;
    static const std::string none;
    return none;
}

// The set of panels is fixed by the constructor, so find is used here where operator[] would add a
// new one.
void UiState::PanelSet(const std::string& key, const std::string& text) {
    auto it = panels_.find(key);
    if (it == panels_.end() || it->second == text) return;
    it->second = text;
    if (listener_) listener_->PanelChanged(key, text);
}

void UiState::CaptionSet(const std::string& caption) {
    if (caption_ == caption) return;
    caption_ = caption;
    if (listener_) listener_->CaptionChanged(caption_);
}

void UiState::RunLinesSet(const std::string& text) {
    if (runLines_ == text) return;
    runLines_ = text;
    if (listener_) listener_->RunLinesChanged(runLines_);
}

#undef ZEL_UI_SET

}  // namespace zel
