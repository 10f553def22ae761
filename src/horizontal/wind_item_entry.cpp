/*
 * Turns the texts of the input boxes into items of the wind item table and keeps the shown list
 * rows in step with it. WindItemRegister checks direction and storey, passes one operation to
 * Change, AddOrInsert or Delete, then renumbers the rows, drops the selection and saves the table.
 * Column 12 of a row holds the item's slot and is the link from a shown row to its stored item.
 * The item is stored first and its row built from it afterwards, so the list shows the stored
 * values. When false is returned, nothing has been saved.
 */
#include "horizontal/wind_item_entry.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <stdexcept>

#include "common/numrules.h"
#include "horizontal/wind_items.h"
#include "platform/platform.h"

namespace zel {

namespace {

constexpr const char* kTitle = "ﾃﾞｰﾀ登録";
constexpr size_t kColumns = 14;  // row number, item 1..11, slot, spare

// A number too large for CLng becomes 0, which the callers treat as out of range: no such row,
// storey or slot.
int Whole(const std::string& text) {
    try {
        return CLng(Val(text));
    } catch (const std::overflow_error&) {
        return 0;
    }
}

float Real(const std::string& text) { return static_cast<float>(Val(text)); }

std::string F3(float v) { return FormatNumber(v, "0.000"); }

bool EndsWith(const std::string& text, char c) { return !text.empty() && text.back() == c; }

// 0 .. 4 as the mono-pitch combo offers; anything else is no mono-pitch roof.
int16_t MonoPitch(const std::string& text) {
    const int k = Whole(text);
    return k >= 0 && k <= 4 ? static_cast<int16_t>(k) : int16_t{0};
}

// Only these may stand above the roof of a three-storey building.
bool AllowedAboveTop(const std::string& kind) {
    return kind == "ﾃｽﾘ" || kind == "7" || kind == "その他" || kind == "24";
}

bool BlankRow(const WindListRow& row) {
    // Column 0 is skipped because a renumbered row carries its number even when it holds no item.
    // The row must have at least that column.
    return std::all_of(row.begin() + 1, row.end(), [](const std::string& t) { return t.empty(); });
}

void Sizes(WindItem& it, const WindItemBoxes& b, int16_t dir) {
    it.w = Real(b.box[5]);
    it.h1 = Real(b.box[6]);
    it.h2 = Real(b.box[7]);
    it.c = Real(b.box[8]);
    // The box gives g from the plan origin while the table holds it with the origin added: with an
    // origin of 2.0, a typed 3.5 is stored as 5.5. RowFromBoxes subtracts the origin again and
    // shows 3.500.
    it.g = static_cast<double>(Real(b.box[9])) + WindItemOrigin(dir);
}

// Columns 1..11 from the boxes, the codes shown as the list shows them and
// the sizes as they were stored (a text that is no number stores 0).
void RowFromBoxes(WindListRow& row, const WindItemBoxes& b, const WindItem& it) {
    // Columns 0 and 12 are not written here, so a changed row keeps its number and its slot.
    row.resize(kColumns);
    for (size_t i = 1; i <= 11; ++i) row[i] = b.box[i];
    row[1] = it.xy == 1 ? "Y" : "X";
    const std::string kind = WindItemKindName(it.kubun);
    // Kind 24 shows the free text given with the boxes; a kind without a name keeps the text of
    // box 3.
    if (it.kubun == 24)
        row[3] = b.otherName;
    else if (!kind.empty())
        row[3] = kind;
    row[4] = WindItemBandText(it.ab);
    row[5] = F3(it.w);
    row[6] = F3(it.h1);
    row[7] = F3(it.h2);
    row[8] = F3(it.c);
    row[9] = F3(it.g - WindItemOrigin(it.xy));
    if (b.box[10] == "1") row[10] = "F";
    if (b.box[10] == "2") row[10] = "B";
}

bool Change(WindItemBoxes& b, WindItemListState& list, int16_t dir, int storey) {
    const int n = Whole(b.box[0]);
    if (n < 1 || n > static_cast<int>(list.rows.size())) return false;
    WindListRow& row = list.rows[static_cast<size_t>(n - 1)];
    row.resize(kColumns);
    // Direction and storey choose the list that the slot counts in. With another direction or
    // storey the same slot number would mean a different item, so such a change is refused.
    if (WindItemDirCode(row[1]) != dir || Whole(row[2]) != storey) {
        MsgBox("方向または階の変更は、出来ません。\r\n追加および削除で処理ください");
        return false;
    }
    int16_t band = WindItemBandCode(b.box[4]);
    if (band == 0) band = WindItemBandCode(b.bandCombo);
    b.box[4] = std::to_string(band);
    const int16_t kind = WindItemKindCode(b.box[3]);
    b.box[3] = std::to_string(kind);

    const auto kai = static_cast<int16_t>(storey);
    // The stored item is read first and then overwritten field by field, so values without a box,
    // such as the depth, survive the change.
    const int32_t slot = Whole(row[12]);
    WindItem it = WindItemGet(kai, dir, slot);
    it.xy = dir;
    it.kai = kai;
    // An item seen from above keeps its sign while it stays the same kind.
    if (std::abs(it.kubun) != kind) it.kubun = kind;
    it.ab = band;
    Sizes(it, b, dir);
    // Only the letters F and B replace the side and the mono-pitch code; with other texts both
    // stay as stored.
    if (b.box[10] == "F" || b.box[10] == "B") {
        it.houkou = WindItemSideCode(b.box[10]);
        it.kata = MonoPitch(b.box[11]);
    }
    WindItemPut(kai, dir, slot, it);
    RowFromBoxes(row, b, it);
    return true;
}

bool AddOrInsert(int16_t op, WindItemBoxes& b, WindItemListState& list, int16_t dir, int storey) {
    // Where the row goes: the blank first row of an empty list, after the
    // last row, or after the first selected one.
    size_t at = list.rows.size();
    bool reuse = false;
    if (list.rows.size() == 1 && BlankRow(list.rows[0])) {
        at = 0;
        reuse = true;
    } else if (op == kItemInsert) {
        if (list.selected.empty()) {
            MsgBox("挿入行を選択ください。　 ", kExclamation, kTitle);
            return false;
        }
        // Selected rows count from 1, so the smallest one used as an index points just behind that
        // row: with rows 3 and 5 selected, the new row goes to index 3 and becomes row 4.
        at = static_cast<size_t>(*std::min_element(list.selected.begin(), list.selected.end()));
        at = std::min(at, list.rows.size());
    }
    const auto kai = static_cast<int16_t>(storey);
    // Called for its effect: it reads the stored lines if the table was not set up yet. Without it
    // WindItemFreeSlot would start an empty table, and the save would replace the stored items
    // with the new one alone.
    WindItemCount();
    const int32_t slot = WindItemFreeSlot(kai, dir);
    WindItem it;
    it.xy = dir;
    it.kai = kai;
    it.kubun = WindItemKindCode(b.box[3]);
    it.ab = WindItemBandCode(b.box[4]);
    Sizes(it, b, dir);
    it.houkou = WindItemSideCode(b.box[10]);
    it.kata = MonoPitch(b.box[11]);
    WindItemPut(kai, dir, slot, it);

    WindListRow row(kColumns);
    RowFromBoxes(row, b, it);
    // RowFromBoxes fills columns 1..11 only; without the slot a later change or deletion could not
    // find the item.
    row[12] = std::to_string(slot);
    if (reuse)
        list.rows[0] = row;
    else
        list.rows.insert(list.rows.begin() + static_cast<std::ptrdiff_t>(at), row);
    b.box[0] = std::to_string(at + 1);
    return true;
}

void Delete(WindItemListState& list) {
    std::vector<int> rows = list.selected;
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // From the bottom up, so that an erased row does not shift the numbers still to come. With
    // rows 2 and 4 selected, erasing 2 first would turn row 4 into row 3.
    for (auto n = rows.rbegin(); n != rows.rend(); ++n) {
        if (*n < 1 || *n > static_cast<int>(list.rows.size())) continue;
        WindListRow row = list.rows[static_cast<size_t>(*n - 1)];
        row.resize(kColumns);
        list.rows.erase(list.rows.begin() + (*n - 1));
        const int32_t slot = Whole(row[12]);
        // A blank row has no slot and nothing to remove. Otherwise direction 0 marks the slot as
        // empty: the save skips it and a later add may take it.
        if (slot > 0)
            WindItemXYSet(static_cast<int16_t>(Whole(row[2])), WindItemDirCode(row[1]), slot, 0);
    }
}

}  // namespace

int16_t WindItemDirCode(const std::string& t) {
    if (t == "1" || t == "Y") return 1;
    if (t == "2" || t == "X") return 2;
    return 0;
}

int16_t WindItemKindCode(const std::string& t) {
    if (t == "ｶﾍﾞ" || t == "6") return 6;
    if (t == "ﾃｽﾘ" || t == "7") return 7;
    if (t == "補ｶﾍﾞ" || t == "8") return 8;
    if (t == "ﾔﾈ" || t == "11") return 11;
    if (t == "その他" || t == "24") return 24;
    return 0;
}

int16_t WindItemBandCode(const std::string& t) {
    if (t == "1" || t == "A") return 1;
    if (t == "2" || t == "B") return 2;
    return 0;
}

int16_t WindItemSideCode(const std::string& t) {
    if (t == "1" || EndsWith(t, 'F')) return 1;
    if (t == "2" || EndsWith(t, 'B')) return 2;
    return 0;
}

void WindItemBoxesFromRow(const WindListRow& row, WindItemBoxes& boxes) {
    boxes.box[0] = row.empty() ? std::string() : row[0];
    for (size_t i = 1; i <= 11; ++i) boxes.box[i] = i < row.size() ? row[i] : std::string();
}

bool WindItemRegister(int16_t op, WindItemBoxes& b, WindItemListState& list) {
    if (list.rows.empty()) list.rows.push_back(WindListRow(kColumns));
    if (op != kItemRenumber) {
        const int16_t dir = WindItemDirCode(b.box[1]);
        if (dir == 0) {
            MsgBox("方向が不適当です。　 ", kCritical, kTitle);
            return false;
        }
        int storey = 0;
        // A deletion takes the storey from each selected row, so box 2 is not checked for it.
        if (op != kItemDelete) {
            storey = Whole(b.box[2]);
            // The table holds storeys 1 .. 4 (the roof of a three-storey building).
            if (storey < 1 || storey > 4) {
                MsgBox("階が不適当です。　 ", kCritical, kTitle);
                return false;
            }
            if (storey > 3 && !AllowedAboveTop(b.box[3])) {
                MsgBox("ﾃｽﾘ以外4階に配置できません。　 ", kCritical, kTitle);
                return false;
            }
        }
        switch (op) {
            case kItemChange:
                if (!Change(b, list, dir, storey)) return false;
                break;
            case kItemAdd:
            case kItemInsert:
                if (!AddOrInsert(op, b, list, dir, storey)) return false;
                break;
            case kItemDelete:
                Delete(list);
                break;
            default:
                return false;
        }
    }
    // Runs after each successful operation, since adding, inserting and deleting move rows; for
    // kItemRenumber it is the whole work besides the save.
    for (size_t i = 0; i < list.rows.size(); ++i) {
        list.rows[i].resize(kColumns);
        list.rows[i][0] = std::to_string(i + 1);
    }
    list.selected.clear();
    WindItemSave();
    return true;
}

}  // namespace zel
