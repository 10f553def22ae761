// Hand entry of wind items: the projected-area dialog's row of input boxes,
// the list rows they edit and what a registration stores in the item table.
// Kept free of widgets so that the rules run the same in tests.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "horizontal/wind_lists.h"

namespace zel {

// Boxes 0..11: "No.", "XY", "階", "種別", "A/B", "W(m)", "H1(m)", "H2(m)",
// "勾配/0", "g(m)", "風向", "片流れ"; box n matches list column n.
struct WindItemBoxes {
    std::array<std::string, 12> box;
    std::string bandCombo;  // the A/B combo's text, used when box 4 names no band
    std::string otherName;  // the list text of an item of kind 24
};

// The item list as the boxes see it: rows of texts (0 the row number, 1..11
// the item, 12 its slot) and the selected rows, counted from 1.
struct WindItemListState {
    std::vector<WindListRow> rows;
    std::vector<int> selected;
};

enum WindItemOp : int16_t {
    kItemChange = 0,    // 変更
    kItemAdd = 1,       // 追加
    kItemDelete = 2,    // 削除
    kItemInsert = 3,    // 挿入
    kItemRenumber = 4,  // renumber and write back only
};

// Codes of box texts; 0 for a text that names none.
int16_t WindItemDirCode(const std::string& text);  // "1"/"Y" 1, "2"/"X" 2
int16_t WindItemKindCode(const std::string& text);  // ｶﾍﾞ 6, ﾃｽﾘ 7, 補ｶﾍﾞ 8, ﾔﾈ 11, その他 24
int16_t WindItemBandCode(const std::string& text);  // "1"/"A" 1, "2"/"B" 2
int16_t WindItemSideCode(const std::string& text);  // ends in F, or "1": 1; ends in B, or "2": 2

// A row click: box 0 the row number, boxes 1..11 the row's columns.
void WindItemBoxesFromRow(const WindListRow& row, WindItemBoxes& boxes);

// Runs one registration on the list and the item table of the current
// zone, with its message boxes. True when it got past its checks: the rows
// are then renumbered and deselected and the table written back to the
// stored lines.
bool WindItemRegister(int16_t op, WindItemBoxes& boxes, WindItemListState& list);

}  // namespace zel
