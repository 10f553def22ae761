// The program-wide edit history: one list of (before, after) text pairs that
// the list editors and the plan editor record into and step back through.
// Applying a step is the caller's business.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zel {

// What the core knows of an undo or redo menu item: its caption and whether
// it is enabled. The window copies it onto its own item.
struct UndoMenuItem {
    std::string caption;
    bool enabled = false;
};

// Edit kinds of UndoMenuSet.
enum : int16_t { kEditChange = 0, kEditAdd = 1, kEditDelete = 2 };

// The history keeps a cursor: entries 1..cursor are applied, the rest were
// undone and can be redone. The next undo takes entry `cursor`, the next redo
// entry `cursor + 1`; a push drops every undone entry.
class EditHistory {
public:
    struct Entry {
        std::string before;
        std::string after;
    };

    // The count is a 16-bit number; beyond it the oldest entry is dropped.
    static constexpr int16_t kMaxEntries = INT16_MAX;

    int16_t Push(const std::string& before, const std::string& after);
    // direction 1: undo, any other value: redo. Returns the entry number taken
    // (0 when none; the texts are then left untouched).
    int16_t Pop(int16_t direction, std::string& before, std::string& after);
    bool CanUndo() const { return cursor_ > 0; }
    bool CanRedo() const { return cursor_ < count(); }
    void Clear();

    int16_t count() const { return static_cast<int16_t>(entries_.size()); }
    // Entry that the next undo takes; 0 when nothing is left to undo.
    int16_t undoPosition() const { return cursor_; }
    // Entry that the next redo takes; 0 or above count when nothing can be redone.
    int16_t redoPosition() const {
        return entries_.empty() ? 0 : static_cast<int16_t>(cursor_ + 1);
    }
    // Entry n, 1-based.
    const Entry& entry(int16_t n) const { return entries_.at(static_cast<size_t>(n - 1)); }

private:
    std::vector<Entry> entries_;
    int16_t cursor_ = 0;
};

// The one instance shared by the editors.
EditHistory& TheEditHistory();

int16_t UndoPush(const std::string& before, const std::string& after);
int16_t UndoPop(int16_t direction, std::string& before, std::string& after);
bool UndoEnabled();
bool RedoEnabled();
// Records an edit (unless both texts are empty) and sets the two menu items:
// captions by kind, enabled by the history's state.
void UndoMenuSet(const std::string& before, const std::string& after, int16_t kind,
                 UndoMenuItem& undoItem, UndoMenuItem& redoItem);
// Empties the history and resets both menu items.
void UndoClear(UndoMenuItem& undoItem, UndoMenuItem& redoItem);

}  // namespace zel
