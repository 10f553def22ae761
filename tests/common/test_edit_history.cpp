/*
 * Checks the history of before and after texts behind the undo and redo menu items. UndoPush,
 * UndoPop, UndoMenuSet and UndoClear all work on the one history that TheEditHistory returns, so
 * the fixture empties it around each test. Entries are numbered from 1. UndoPop takes 1 for undo
 * and 0 for redo, and returns the number of the entry it used, or 0 when there is none. Fixed
 * sequences come first, then random ones against a simple model, and last the full history on an
 * instance of its own.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "common/edit_history.h"

namespace zel {
namespace {

class EditHistoryTest : public ::testing::Test {
protected:
    // Cleared on both sides of a test, because the history outlives the fixture object and steps
    // left in it would shift the entry numbers.
    void SetUp() override { UndoClear(undo, redo); }
    void TearDown() override { UndoClear(undo, redo); }

    // Entry i gets the texts "b" and "a" followed by i, so a popped text tells which entry it came
    // from.
    static void PushN(int n) {
        for (int i = 1; i <= n; ++i) {
            UndoPush("b" + std::to_string(i), "a" + std::to_string(i));
        }
    }
    // For tests that only need to move the position; the texts are thrown away.
    static int16_t Pop(int16_t dir) {
        std::string b, a;
        return UndoPop(dir, b, a);
    }

    UndoMenuItem undo, redo;
};

TEST_F(EditHistoryTest, UndoUndoRedoWalksBackAndForward) {
    PushN(3);
    std::string b, a;
    EXPECT_EQ(UndoPop(1, b, a), 3);
    EXPECT_EQ(b, "b3");
    EXPECT_EQ(a, "a3");
    EXPECT_EQ(UndoPop(1, b, a), 2);
    // Two undos have left the position at 1, so the redo applies entry 2 and moves the position to
    // 2.
    EXPECT_EQ(UndoPop(0, b, a), 2);
    EXPECT_EQ(b, "b2");
    // After the redo of entry 2 the next undo takes entry 2 again, the next
    // redo entry 3: nothing is applied twice.
    const EditHistory& h = TheEditHistory();
    EXPECT_EQ(h.undoPosition(), 2);
    EXPECT_EQ(h.redoPosition(), 3);
    EXPECT_EQ(UndoPop(1, b, a), 2);
    EXPECT_EQ(UndoPop(0, b, a), 2);
    EXPECT_EQ(UndoPop(0, b, a), 3);
    EXPECT_EQ(UndoPop(0, b, a), 0);
    EXPECT_FALSE(RedoEnabled());
    EXPECT_TRUE(UndoEnabled());
}

TEST_F(EditHistoryTest, PushAfterEverythingUndoneRestartsAtEntryOne) {
    PushN(3);
    for (int i = 0; i < 3; ++i) Pop(1);
    EXPECT_FALSE(UndoEnabled());
    // With all three steps undone the position is 0, so the new step becomes entry 1 and the old
    // three are gone.
    EXPECT_EQ(UndoPush("x", "y"), 1);
    EXPECT_EQ(TheEditHistory().count(), 1);
    EXPECT_FALSE(RedoEnabled());
    std::string b, a;
    EXPECT_EQ(UndoPop(1, b, a), 1);
    EXPECT_EQ(b, "x");
}

TEST_F(EditHistoryTest, PushAfterPartialUndoDropsUndoneStepsAndDisablesRedo) {
    PushN(3);
    Pop(1);  // entry 3 undone
    // Undoing entry 3 leaves the position at 2. The new step takes number 3 and replaces the
    // undone one, so the count stays 3.
    EXPECT_EQ(UndoPush("n", "m"), 3);
    const EditHistory& h = TheEditHistory();
    EXPECT_EQ(h.count(), 3);
    EXPECT_EQ(h.entry(3).before, "n");
    EXPECT_FALSE(RedoEnabled());
    std::string b, a;
    EXPECT_EQ(UndoPop(0, b, a), 0);
    // The refused redo just before must not have moved the position.
    EXPECT_EQ(UndoPop(1, b, a), 3);
    EXPECT_EQ(a, "m");
    EXPECT_EQ(UndoPop(1, b, a), 2);
    EXPECT_EQ(a, "a2");
}

// The texts are written only when an entry is found, so callers must look at the returned number
// before using them.
TEST_F(EditHistoryTest, PopOnEmptyHistoryLeavesTextsUntouched) {
    std::string b = "keep-b", a = "keep-a";
    EXPECT_EQ(UndoPop(1, b, a), 0);
    EXPECT_EQ(UndoPop(0, b, a), 0);
    EXPECT_EQ(b, "keep-b");
    EXPECT_EQ(a, "keep-a");
    EXPECT_FALSE(UndoEnabled());
    EXPECT_FALSE(RedoEnabled());
}

TEST_F(EditHistoryTest, MenuCaptionsByKind) {
    struct Case {
        int16_t kind;
        const char* undoCaption;
        const char* redoCaption;
    };
    const Case cases[] = {
        {kEditChange, "変更(元に戻す)", "変更(やり直し)"},
        {kEditAdd, "追加(元に戻す)", "追加(やり直し)"},
        {kEditDelete, "削除(元に戻す)", "削除(やり直し)"},
    };
    for (const Case& c : cases) {
        UndoClear(undo, redo);
        // A delete passes an empty after text and is still recorded; only two empty texts together
        // record nothing.
        UndoMenuSet("1,a", c.kind == kEditDelete ? "" : "1,b", c.kind, undo, redo);
        EXPECT_EQ(undo.caption, c.undoCaption);
        EXPECT_EQ(redo.caption, c.redoCaption);
        EXPECT_TRUE(undo.enabled);
        EXPECT_FALSE(redo.enabled);
        EXPECT_EQ(TheEditHistory().count(), 1);
    }
    // A deleted row keeps its before text and an empty after text.
    EXPECT_EQ(TheEditHistory().entry(1).after, "");

    // An unknown kind records the step but keeps the captions.
    UndoMenuSet("2,a", "2,b", 7, undo, redo);
    // The caption is the one left by the last case of the loop, so this check depends on the
    // delete case standing last.
    EXPECT_EQ(undo.caption, "削除(元に戻す)");
    EXPECT_EQ(TheEditHistory().count(), 2);

    // Two empty texts record nothing and reset the captions.
    UndoMenuSet("", "", kEditAdd, undo, redo);
    EXPECT_EQ(undo.caption, "元に戻す");
    EXPECT_EQ(redo.caption, "やり直し");
    // Only the captions are reset here. The two recorded steps remain, so undo stays enabled,
    // unlike after UndoClear.
    EXPECT_TRUE(undo.enabled);
    EXPECT_EQ(TheEditHistory().count(), 2);
}

TEST_F(EditHistoryTest, ClearResetsCaptionsAndDisablesBoth) {
    PushN(2);
    // One undo of two steps leaves something to undo and something to redo, so the clear has both
    // to disable.
    Pop(1);
    UndoClear(undo, redo);
    EXPECT_EQ(undo.caption, "元に戻す");
    EXPECT_EQ(redo.caption, "やり直し");
    EXPECT_FALSE(undo.enabled);
    EXPECT_FALSE(redo.enabled);
    EXPECT_EQ(TheEditHistory().count(), 0);
    EXPECT_EQ(TheEditHistory().undoPosition(), 0);
    EXPECT_EQ(TheEditHistory().redoPosition(), 0);
}

// Any sequence of pushes, undos and redos behaves like a vector of steps with
// a cursor: undo returns the step before the cursor, redo the one after it,
// and a push drops everything after the cursor.
TEST_F(EditHistoryTest, RandomSequencesMatchReferenceModel) {
    // The seed is fixed and the generator's output is defined by the standard, so a failing
    // sequence comes back on the next run.
    std::mt19937 rng(20240611);
    for (int run = 0; run < 200; ++run) {
        UndoClear(undo, redo);
        std::vector<std::string> model;
        size_t cursor = 0;
        int serial = 0;
        // The model has no size limit, while the history drops its oldest entry at kMaxEntries.
        // The step count must stay low enough that a run cannot reach that limit.
        for (int step = 0; step < 60; ++step) {
            const int op = static_cast<int>(rng() % 3);
            // The "?" marks show whether a refused pop has touched the texts.
            std::string b = "?", a = "?";
            if (op == 0) {
                const std::string text = std::to_string(++serial);
                // Undone steps are cut off before the new one is added: steps 1, 2, 3 with the
                // cursor at 1 become 1, 4 with the cursor at 2.
                model.resize(cursor);
                model.push_back(text);
                cursor = model.size();
                ASSERT_EQ(UndoPush("b" + text, "a" + text), static_cast<int16_t>(cursor));
            } else if (op == 1) {
                const int16_t r = UndoPop(1, b, a);
                if (cursor == 0) {
                    ASSERT_EQ(r, 0);
                    ASSERT_EQ(b, "?");
                } else {
                    // Undo returns the entry number before the cursor moves down; redo below moves
                    // the cursor up first and returns the new value.
                    ASSERT_EQ(r, static_cast<int16_t>(cursor));
                    ASSERT_EQ(b, "b" + model[cursor - 1]);
                    ASSERT_EQ(a, "a" + model[cursor - 1]);
                    --cursor;
                }
            } else {
                const int16_t r = UndoPop(0, b, a);
                if (cursor == model.size()) {
                    ASSERT_EQ(r, 0);
                    ASSERT_EQ(a, "?");
                } else {
                    ++cursor;
                    ASSERT_EQ(r, static_cast<int16_t>(cursor));
                    ASSERT_EQ(a, "a" + model[cursor - 1]);
                }
            }
            const EditHistory& h = TheEditHistory();
            ASSERT_EQ(h.count(), static_cast<int16_t>(model.size()));
            ASSERT_EQ(UndoEnabled(), cursor > 0);
            ASSERT_EQ(RedoEnabled(), cursor < model.size());
            ASSERT_EQ(h.undoPosition(), static_cast<int16_t>(cursor));
            // The whole content is compared after every step, so a wrong entry shows at once and
            // not only when it is popped.
            for (size_t i = 0; i < model.size(); ++i) {
                ASSERT_EQ(h.entry(static_cast<int16_t>(i + 1)).after, "a" + model[i]);
            }
        }
    }
}

TEST_F(EditHistoryTest, FullHistoryDropsOldestEntry) {
    EditHistory h;
    for (int i = 1; i <= EditHistory::kMaxEntries; ++i) h.Push(std::to_string(i), "");
    EXPECT_EQ(h.count(), EditHistory::kMaxEntries);
    // A push onto a full history moves every entry down by one, so the former entry 2 is now entry
    // 1 and the count is unchanged. Entry numbers kept from before such a push no longer fit.
    EXPECT_EQ(h.Push("new", ""), EditHistory::kMaxEntries);
    EXPECT_EQ(h.count(), EditHistory::kMaxEntries);
    EXPECT_EQ(h.entry(1).before, "2");
    std::string b, a;
    EXPECT_EQ(h.Pop(1, b, a), EditHistory::kMaxEntries);
    EXPECT_EQ(b, "new");
}

}  // namespace
}  // namespace zel
