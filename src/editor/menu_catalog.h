// The main window's menus and toolbar buttons as the program defines them:
// names (control arrays as "name(index)"), parents, captions as stored,
// and their state at load. The window builds its widgets from these lists.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zel {

enum MenuFlag : uint8_t {
    kMenuSeparator = 1,  // a "-" line
    kMenuCheckable = 2,
    kMenuChecked = 4,
    kMenuHidden = 8,
    kMenuDisabled = 16,
    kMenuPopup = 32,  // a top-level menu shown only at the mouse, not on the bar
};

struct MenuDef {
    std::string name;
    std::string parent;  // "" for a menu of the menu bar
    std::string caption;
    uint8_t flags = 0;
    std::string shortcut;  // "Ctrl+S" or ""
    std::string tip;       // the status bar's text while the pointer is on it
};

// What the status bar says of a greyed item.
inline constexpr const char* kNoMultiplierCalcTip =
    "倍率の計算はありません。壁倍率・床倍率は耐力壁・水平構面の仕様編集で設定してください";
inline constexpr const char* kAxialForcesFirstTip = "先に軸力・金物一貫計算を実行してください";
inline constexpr const char* kDetailedHardwareTip =
    "設計条件の柱脚柱頭接合部が「詳細計算法による。」のため使えません";
inline constexpr const char* kMixedFoundationTip = "混構造の建物では使えません";
// "根太の計算をしない" ... of the design conditions, by member (0 joists,
// 1 rafters, 2 purlins).
std::string OmittedMemberTip(int member);

// Every item, parents before their children, each list in menu order.
const std::vector<MenuDef>& MenuCatalog();

// "name(index)".
std::string MenuName(const std::string& base, int index);

// The caption of "XY基準ｻｲﾌｨｯｸｽ(&F)" once it shows the suffix base: the
// base, and the item's letter kept.
std::string XYBaseCaption(int16_t base);

struct ButtonDef {
    std::string key;
    std::string tooltip;
    bool separator = false;
    // Buttons of one group release each other (0: none).
    int group = 0;
    // A button that stays down until pressed again.
    bool check = false;
    // Hidden until a rule shows it.
    bool hidden = false;
};

// The toolbar buttons a menu item stands for, so that the keyboard reaches
// them: the storeys under 表示, the member kinds under 入力支援. The item is
// shown and greyed with its button and does what a click on it does.
struct ButtonMenu {
    std::string key;   // of Toolbar1
    std::string menu;  // "mnuKaiSub(0)", "mnuKindSub(5)"
};
const std::vector<ButtonMenu>& ButtonMenus();
// The menu item of a Toolbar1 button; "" for none.
const std::string& ButtonMenuOf(const std::string& key);

// Toolbar1, left to right; Toolbar2, top to bottom.
const std::vector<ButtonDef>& Toolbar1Catalog();
const std::vector<ButtonDef>& Toolbar2Catalog();

// Status-bar panels by key, in order.
const std::vector<std::string>& StatusPanelKeys();

}  // namespace zel
