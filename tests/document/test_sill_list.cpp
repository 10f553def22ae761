/*
 * Checks the list of sill rows a document keeps as comma-separated text, from adding, replacing
 * and deleting rows to the text written on save. Row numbers start at 1, so 0 is free to mean
 * "append" as an argument and "refused" as a result. The tests that derive standard rows first
 * register a member part through Gene(), because section and species come from it.
 */
#include "../project/project_fixture.h"
#include "members/vqcolm.h"

namespace zel::test {
namespace {

using SillListTest = ProjectTest;

TEST_F(SillListTest, RowsAreUniqueAndNumberedFromOne) {
    VQdezeDado doc;
    EXPECT_EQ(doc.DodaiAddData("A,150,300,120,120,1,すぎ", 0), 1);
    EXPECT_EQ(doc.DodaiAddData("B,150,0,120,120,1,すぎ", 0), 2);
    EXPECT_EQ(doc.DodaiAddData("A,150,300,120,120,1,すぎ", 0), 0);
    EXPECT_EQ(doc.DodaiAddCount(), 2);
    EXPECT_EQ(doc.DodaiAddData("B,150,0,120,120,1,すぎ", 2), 0);  // same text in place
    EXPECT_EQ(doc.DodaiAddData("C,100,0,105,105,2,ひのき", 2), 2);
    EXPECT_EQ(doc.DodaiAddData("D", 3), 0);  // beyond the rows
    EXPECT_EQ(doc.DodaiAddData("D", -1), 0);
    EXPECT_EQ(doc.GetDodaiAddData(2), "C,100,0,105,105,2,ひのき");
    // The index is the sixth field of the row, here the 2 before ひのき; a row number outside the
    // list gives 0 or an empty text.
    EXPECT_EQ(doc.DodaiAddDataJyusyuIndex(2), 2);
    EXPECT_EQ(doc.DodaiAddDataName(2), "C");
    EXPECT_EQ(doc.DodaiAddDataJyusyuIndex(0), 0);
    EXPECT_EQ(doc.DodaiAddDataName(5), "");
    doc.DodaiAddClear();
    EXPECT_EQ(doc.GetDodaiAddData(1), "");
    EXPECT_EQ(doc.DodaiAddDataJyusyuIndex(1), 0);
}

TEST_F(SillListTest, DeletingRenumbersTheRest) {
    VQdezeDado doc;
    doc.DodaiAddData("A", 0);
    doc.DodaiAddData("B", 0);
    doc.DodaiAddData("C", 0);
    // The result is the number of rows left, so 0 comes back both for a row that does not exist
    // and for deleting the last one.
    EXPECT_EQ(doc.DodaiAddDataDel(1), 2);
    EXPECT_EQ(doc.DodaiAddCount(), 2);
    EXPECT_EQ(doc.GetDodaiAddData(1), "B");
    EXPECT_EQ(doc.GetDodaiAddData(2), "C");
    EXPECT_EQ(doc.DodaiAddDataDel(3), 0);
    EXPECT_EQ(doc.DodaiAddDataDel(2), 1);
    EXPECT_EQ(doc.DodaiAddDataDel(1), 0);
    EXPECT_EQ(doc.DodaiAddCount(), 0);
    EXPECT_EQ(doc.DodaiAddData("A", 0), 1);  // the emptied list takes rows again
}

TEST_F(SillListTest, ListCopiesNonBlankRows) {
    VQdezeDado doc;
    std::vector<std::string> rows{"untouched"};
    EXPECT_EQ(doc.DodaiAddDataList(rows, false), 0);
    EXPECT_EQ(rows.size(), 1u);
    doc.DodaiAddData("A", 0);
    doc.DodaiAddData("B", 0);
    EXPECT_EQ(doc.DodaiAddDataList(rows, false), 2);
    // Rows are appended behind what the vector already holds: "untouched" stays at 0, A goes to 1
    // and B to 2.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2], "B");
}

TEST_F(SillListTest, StandardRowsFromTheFirstMemberPart) {
    auto doc = NewDocument(4, 2);
    ASSERT_TRUE(doc->Gene()->WoodBuiAdd("1,土台,105X105,2,0"));
    doc->DodaiAddDataInit();
    ASSERT_EQ(doc->DodaiAddCount(), 2);
    // 105X105 gives width and depth, and species 2 gives ひのき; the two rows differ only in name and
    // in 300 against 0.
    EXPECT_EQ(doc->GetDodaiAddData(1), "標準土台 中間部,150,300,105,105,2,ひのき");
    EXPECT_EQ(doc->GetDodaiAddData(2), "標準土台 端部,150,0,105,105,2,ひのき");
    EXPECT_EQ(doc->Gene()->DodaiB(), 105);
    EXPECT_EQ(doc->Gene()->DodaiD(), 105);
    EXPECT_EQ(doc->Gene()->DodaiIndex(), 2);
    doc->DodaiAddDataInit();
    // A second call must not add the standard rows again.
    EXPECT_EQ(doc->DodaiAddCount(), 2);
}

TEST_F(SillListTest, StandardRowsFallBackTo120) {
    auto doc = NewDocument(4, 2);
    // "x" holds no section to read, so width and depth both become 120.
    ASSERT_TRUE(doc->Gene()->WoodBuiAdd("1,土台,x,1,0"));
    doc->DodaiAddDataInit();
    EXPECT_EQ(doc->GetDodaiAddData(1), "標準土台 中間部,150,300,120,120,1,すぎ");
    EXPECT_EQ(doc->Gene()->DodaiB(), 120);
}

TEST_F(SillListTest, MaterialTextListsEachSpeciesAndSectionOnce) {
    auto doc = NewDocument(4, 2);
    ASSERT_TRUE(doc->Gene()->WoodBuiAdd("1,土台,120x120,3,0"));
    const std::string text = doc->DodaiUseMaterial("");
    EXPECT_EQ(doc->DodaiAddCount(), 2);  // the empty list got the standard rows
    const std::string line = "べいまつ" + std::string(24, ' ') + "120x120";
    // Both standard rows share species and section, so they give one line; a heading that is not
    // empty goes on its own line above.
    EXPECT_EQ(text, line + "\r\n");
    EXPECT_EQ(doc->DodaiUseMaterial("材料"), "材料\r\n" + line + "\r\n");
}

TEST_F(SillListTest, SavedLinesContinueUnderTheKey) {
    VQdezeDado doc;
    EXPECT_EQ(doc.DodaiSaveText(), "");
    doc.DodaiAddData("A,1", 0);
    doc.DodaiAddData("B,2", 0);
    // Only the first row carries the key; later ones start with " =".
    EXPECT_EQ(doc.DodaiSaveText(), "DODAIA =A,1\r\n =B,2\r\n");
}

}  // namespace
}  // namespace zel::test
