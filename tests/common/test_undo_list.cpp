#include <gtest/gtest.h>

#include "common/edit_history.h"
#include "common/undo_list.h"

namespace zel {
namespace {

class UndoListTest : public ::testing::Test {
protected:
    void SetUp() override { UndoClear(undo, redo); }
    void TearDown() override { UndoClear(undo, redo); }
    UndoMenuItem undo, redo;
};

using Rows = std::vector<std::vector<std::string>>;

TEST_F(UndoListTest, ChangeAddAndDeleteUndoneAndRedone) {
    ListRows list{{{"1", "床", "600"}, {"2", "屋根", "900"}}};
    // Row 2 changed from 900 to 950 (texts carry their row number).
    list.rows[1][2] = "950";
    UndoMenuSet("2,屋根,900", "2,屋根,950", kEditChange, undo, redo);
    EXPECT_EQ(UndoListApply(1, list), 2);
    EXPECT_EQ(list.rows, (Rows{{"1", "床", "600"}, {"2", "屋根", "900"}}));
    EXPECT_EQ(UndoListApply(0, list), 2);
    EXPECT_EQ(list.rows[1][2], "950");

    // Row 3 added.
    list.rows.push_back({"3", "壁", "400"});
    UndoMenuSet("", "3,壁,400", kEditAdd, undo, redo);
    EXPECT_EQ(UndoListApply(1, list), 0);
    EXPECT_EQ(list.rows.size(), 2u);
    EXPECT_EQ(UndoListApply(0, list), 3);
    EXPECT_EQ(list.rows.back(), (std::vector<std::string>{"3", "壁", "400"}));

    // Row 1 deleted; matched by its fields, whatever its number.
    list.rows.erase(list.rows.begin());
    UndoMenuSet("1,床,600", "", kEditDelete, undo, redo);
    EXPECT_EQ(UndoListApply(1, list), 3);
    EXPECT_EQ(list.rows.back()[1], "床");
    EXPECT_EQ(UndoListApply(0, list), 3);
    EXPECT_EQ(list.rows.size(), 2u);

    // The whole chain backwards: nothing is applied twice.
    EXPECT_EQ(UndoListApply(1, list), 3);  // delete undone
    EXPECT_EQ(UndoListApply(1, list), 0);  // add undone
    EXPECT_EQ(UndoListApply(1, list), 2);  // change undone
    EXPECT_EQ(list.rows.size(), 2u);
    EXPECT_EQ(UndoListApply(1, list), 0);  // history exhausted
}

TEST_F(UndoListTest, DeletingTheOnlyRowReusesThePlaceholder) {
    ListRows list{{{"1", "", ""}}};  // the empty row the editor shows
    UndoMenuSet("1,床,600", "", kEditDelete, undo, redo);
    EXPECT_EQ(UndoListApply(1, list), 1);
    EXPECT_EQ(list.rows, (Rows{{"1", "床", "600"}}));
}

TEST_F(UndoListTest, NothingToDo) {
    ListRows list{{{"1", "床", "600"}}};
    EXPECT_EQ(UndoListApply(1, list), 0);  // empty history
    UndoMenuSet("1,壁,1", "1,壁,2", kEditChange, undo, redo);
    EXPECT_EQ(UndoListApply(1, list), 0);  // no row matches
    EXPECT_EQ(list.rows, (Rows{{"1", "床", "600"}}));
    EXPECT_EQ(UndoListApply(2, list), 0);  // not a direction
}

}  // namespace
}  // namespace zel
