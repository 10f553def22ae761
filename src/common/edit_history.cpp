/*
 * Steps through recorded text pairs by moving a cursor, and keeps the undo and redo menu items in
 * line with it. The free functions all work on the single instance that TheEditHistory creates on
 * first use. Pop only hands out the texts and moves the cursor.
 */
#include "common/edit_history.h"

namespace zel {

// With three entries and the cursor at 1, entries 2 and 3 go, the new pair becomes entry 2, and 2
// is returned.
int16_t EditHistory::Push(const std::string& before, const std::string& after) {
    // Undone steps cannot be redone once a new edit is made: redoing them
    // would re-apply changes on top of the new one.
    entries_.resize(static_cast<size_t>(cursor_));
    // Dropping the oldest entry keeps the count within int16_t; the remaining entries each move
    // down one number.
    if (entries_.size() >= static_cast<size_t>(kMaxEntries)) {
        entries_.erase(entries_.begin());
    }
    entries_.push_back({before, after});
    cursor_ = count();
    return cursor_;
}

// Undo returns the cursor and then lowers it; redo raises it first. From cursor 2, an undo returns
// 2, and a redo straight after returns 2 again.
int16_t EditHistory::Pop(int16_t direction, std::string& before, std::string& after) {
    int16_t r = 0;
    if (direction == 1) {
        if (!CanUndo()) return 0;
        r = cursor_;
        cursor_ = static_cast<int16_t>(r - 1);
    } else {
        if (!CanRedo()) return 0;
        r = static_cast<int16_t>(cursor_ + 1);
        cursor_ = r;
    }
    const Entry& e = entry(r);
    before = e.before;
    after = e.after;
    return r;
}

void EditHistory::Clear() {
    entries_.clear();
    cursor_ = 0;
}

EditHistory& TheEditHistory() {
    static EditHistory history;
    return history;
}

int16_t UndoPush(const std::string& before, const std::string& after) {
    return TheEditHistory().Push(before, after);
}

int16_t UndoPop(int16_t direction, std::string& before, std::string& after) {
    return TheEditHistory().Pop(direction, before, after);
}

bool UndoEnabled() { return TheEditHistory().CanUndo(); }

bool RedoEnabled() { return TheEditHistory().CanRedo(); }

void UndoMenuSet(const std::string& before, const std::string& after, int16_t kind,
                 UndoMenuItem& undoItem, UndoMenuItem& redoItem) {
    // One empty text is still an edit and is recorded; only two empty texts mean "reset the
    // captions".
    if (!before.empty() || !after.empty()) {
        UndoPush(before, after);
        switch (kind) {
            case kEditChange:
                undoItem.caption = "変更(元に戻す)";
                redoItem.caption = "変更(やり直し)";
                break;
            case kEditAdd:
                undoItem.caption = "追加(元に戻す)";
                redoItem.caption = "追加(やり直し)";
                break;
            case kEditDelete:
                undoItem.caption = "削除(元に戻す)";
                redoItem.caption = "削除(やり直し)";
                break;
            default:
                break;  // other kinds keep the captions they have
        }
    } else {
        undoItem.caption = "元に戻す";
        redoItem.caption = "やり直し";
    }
    // Read after the push, which leaves nothing to redo.
    undoItem.enabled = UndoEnabled();
    redoItem.enabled = RedoEnabled();
}

void UndoClear(UndoMenuItem& undoItem, UndoMenuItem& redoItem) {
    TheEditHistory().Clear();
    // The history must be emptied first, so that both items come out disabled.
    UndoMenuSet("", "", kEditChange, undoItem, redoItem);
}

}  // namespace zel
