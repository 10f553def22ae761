// The finish-load tab's rules without a window: kinds, the working copy,
// the row checks and commands, the write-back.
#include <gtest/gtest.h>

#include "project/gene_lists.h"
#include "project_fixture.h"

namespace zel {
namespace {

using test::ProjectTest;

// Every test starts with a fresh document, its Gene and an empty undo history. g points into doc,
// so it must not be used once doc is replaced or released.
class GeneListsTest : public ProjectTest {
protected:
    void SetUp() override {
        ProjectTest::SetUp();
        doc = NewDocument(4, 2);
        g = doc->Gene();
        // Cleared last, so nothing recorded while the document was set up is in the history when
        // the test body starts.
        TheEditHistory().Clear();
    }
    // The texts asked since the last Clear(), in order. Comparing the whole vector also catches a
    // second message nobody expected.
    std::vector<std::string> Texts() const {
        std::vector<std::string> t;
        for (const auto& a : platform.messages->asked()) t.push_back(a.text);
        return t;
    }
    // Fields 0..7 of the entry row.
    static std::array<std::string, 8> F(const std::string& no, const std::string& name,
                                        const std::string& slab, const std::string& frame,
                                        const std::string& jisin, const std::string& ll = "",
                                        const std::string& note = "",
                                        const std::string& kind = "") {
        return {no, name, slab, frame, jisin, ll, note, kind};
    }
    // Edits rows in place. The undo and redo items are fixture members, so a test can look at
    // their captions after the call.
    ListRowEditResult Edit(int16_t kind, int op, const std::array<std::string, 8>& f,
                           ListRows& rows) {
        return FinishRowEdit(kind, op, f, rows, u, r);
    }
    std::unique_ptr<VQdezeDado> doc;
    VQGene* g = nullptr;
    UndoMenuItem u, r;
};

TEST_F(GeneListsTest, KindsOfTheCombo) {
    EXPECT_EQ(FinishKindEntries(false).size(), 8u);
    const auto mixed = FinishKindEntries(true);
    ASSERT_EQ(mixed.size(), 10u);
    // The two extra kinds are not both added at the end: a mixed-structure beam sits at index 6,
    // and the last entry, index 9, has kind 10.
    EXPECT_STREQ(mixed[6].text, "混構造梁");
    EXPECT_EQ(mixed[9].kind, 10);
    // The help text depends on kind and field together: field 3 asks for a weight per unit length
    // under kind 9 but for a plain weight under kind 10.
    EXPECT_EQ(FinishFieldHelp(9, 3), "架構用単位長さあたりの重量を入力してください。");
    EXPECT_EQ(FinishFieldHelp(10, 3), "架構用の重量を入力してください。");
    EXPECT_EQ(FinishFieldHelp(1, 4), "地震用単位面積あたりの重量を入力してください。");
}

TEST_F(GeneListsTest, AddFillsRowOneThenAppends) {
    ListRows rows;
    // 5 is typed into an empty list, yet the row lands at 1 and its first cell is rewritten to
    // match.
    auto res = Edit(1, kRowAdd, F("5", "瓦", "900", "900", "880", "0", "", "2"), rows);
    ASSERT_TRUE(res.done);
    EXPECT_EQ(res.number, 1);
    ASSERT_EQ(rows.rows.size(), 1u);
    // The empty note still takes its place between two commas, so the 2 stays the eighth field.
    EXPECT_EQ(RowTextOf(rows.rows[0]), "1,瓦,900,900,880,0,,2");
    EXPECT_EQ(u.caption.empty(), false);
    // Row 1 already exists here. An add does not overwrite it but goes to row 2, and the next one
    // to row 3.
    Edit(1, kRowAdd, F("1", "ｽﾚｰﾄ", "700", "700", "680", "0", "", "2"), rows);
    res = Edit(1, kRowAdd, F("1", "金属板", "300", "300", "280", "0", "", "1"), rows);
    EXPECT_EQ(res.number, 3);  // appended, whatever number was typed
    EXPECT_EQ(rows.rows[2][1], "金属板");

    platform.messages->Clear();
    // Everything but the number 0 is acceptable, so the message can only come from the number.
    EXPECT_FALSE(Edit(1, kRowAdd, F("0", "x", "1", "1", "1", "0", "", "1"), rows).done);
    EXPECT_EQ(Texts(), std::vector<std::string>{"番号が不適当です。"});
    EXPECT_EQ(platform.messages->asked()[0].title, "ﾃﾞｰﾀ登録");
    platform.messages->Clear();
    // Blanks around a name do not make it a new one: " 瓦 " collides with row 1, and the list keeps
    // its three rows.
    EXPECT_FALSE(Edit(1, kRowAdd, F("4", " 瓦 ", "1", "1", "1", "0", "", "1"), rows).done);
    EXPECT_EQ(Texts(), std::vector<std::string>{"同一名称のデータは登録できません。"});
    EXPECT_EQ(rows.rows.size(), 3u);

    // A change may not take another row's name either.
    platform.messages->Clear();
    EXPECT_FALSE(Edit(1, kRowChange, F("3", "瓦", "300", "300", "280", "0", "", "1"), rows).done);
    EXPECT_EQ(Texts(), std::vector<std::string>{"同一名称のデータは登録できません。"});
    EXPECT_TRUE(
        Edit(1, kRowChange, F("3", "金属板", "310", "300", "280", "0", "", "1"), rows).done);
    EXPECT_EQ(rows.rows[2][2], "310");
}

TEST_F(GeneListsTest, RowChecksAndMixedStructureLimits) {
    // The check does not stop at the first gap. It joins one line for each missing field, each
    // ending in a line break, and a 0 counts as missing.
    EXPECT_EQ(FinishRowCheck(1, F("1", "", "0", "0", "0", "0", "", "0")),
              "名称の省略はできません\r\n床用荷重を省略はできません\r\n"
              "屋根種別 ( 1 ,2 )を省略はできません\r\n架構用荷重を省略はできません\r\n"
              "地震用荷重を省略はできません\r\n");
    // The same "0" in the live-load field went unreported for kind 1 above; kind 2 requires it.
    EXPECT_EQ(FinishRowCheck(2, F("1", "a", "1", "1", "1", "0")),
              "積載荷重番号を省略はできません\r\n");
    EXPECT_EQ(FinishRowCheck(6, F("1", "a", "", "", "")), "");
    EXPECT_EQ(FinishRowCheck(8, F("1", "a", "", "60", "")), "");  // no seismic field

    struct Case {
        const char* weight;
        const char* ei;
        bool done;
    };
    // The weight must be at least 50 and the second value from 1 to 30000. Each refused case
    // breaks just one limit: 49 the weight, 30001 and 0 the other.
    const Case cases[] = {
        {"49", "100", false}, {"50", "30000", true}, {"50", "30001", false}, {"50", "0", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.weight) + "/" + c.ei);
        // A new list for each case; otherwise the row accepted for 50/30000 would make the next
        // case fail on its duplicate name.
        ListRows rows;
        EXPECT_EQ(Edit(7, kRowAdd, F("1", "RC梁", "", c.weight, c.ei), rows).done, c.done);
    }
    platform.messages->Clear();
    ListRows rows;
    Edit(7, kRowAdd, F("1", "RC梁", "", "49", "100"), rows);
    EXPECT_EQ(platform.messages->asked()[0].title, "混構造梁・柱ﾃﾞｰﾀ登録");

    // Zero passes for 1 and is refused for 3, while text that is no number and 30001 are refused
    // even for 1.
    EXPECT_FALSE(FinishNumberRefused(1, "0"));
    platform.messages->Clear();
    EXPECT_TRUE(FinishNumberRefused(3, "0"));
    EXPECT_EQ(Texts(), std::vector<std::string>{"0 の入力は許されません。"});
    EXPECT_TRUE(FinishNumberRefused(1, "abc"));
    EXPECT_TRUE(FinishNumberRefused(1, "30001"));
}

TEST_F(GeneListsTest, DeletingTheLastRowAsks) {
    for (int16_t kind : {1, 3}) {
        SCOPED_TRACE(kind);
        ListRows rows;
        Edit(kind, kRowAdd, F("1", "a", "1", "1", "1", "1", "", "1"), rows);
        platform.messages->Clear();
        // Just one answer is queued. It refuses the first delete and leaves the row; the second
        // delete no longer meets a No and empties the list.
        platform.messages->QueueAnswer(kResNo);
        EXPECT_FALSE(Edit(kind, kRowDelete, F("1", "a", "", "", ""), rows).done);
        EXPECT_EQ(
            Texts(),
            std::vector<std::string>{
                kind == 1
                    ? "登録がすべて削除されます。\r\n屋根 は、1つは登録ください\r\nよろしいですか"
                    : "登録がすべて削除されます。\r\nよろしいですか"});
        EXPECT_EQ(platform.messages->asked()[0].title, "仕上げ登録");
        EXPECT_EQ(rows.rows.size(), 1u);
        EXPECT_TRUE(Edit(kind, kRowDelete, F("1", "a", "", "", ""), rows).done);
        EXPECT_TRUE(rows.rows.empty());
    }
}

TEST_F(GeneListsTest, WriteBackKeepsKindsAndSecondValues) {
    // Stored again without an edit, the row must come back letter for letter, including the
    // trailing 3.
    g->FinishWall().AddRow("ｻｲﾃﾞｨﾝｸﾞ,600,640,下地,3");
    ListRows rows = FinishRowsOf(*g, 4);
    ASSERT_EQ(rows.rows.size(), 1u);
    EXPECT_EQ(FinishRowsStore(*g, 4, rows), 1);
    EXPECT_EQ(g->FinishWall().ListString(1), "ｻｲﾃﾞｨﾝｸﾞ,600,640,下地,3");

    g->RCS_C() = {"RC柱,900,123,,2"};
    // The edit supplies only a name and 950. The 123 and the trailing 2 are not part of it, so the
    // store has to carry them over from the old entry.
    rows = FinishRowsOf(*g, 8);
    ASSERT_TRUE(Edit(8, kRowChange, F("1", "RC柱A", "", "950", ""), rows).done);
    EXPECT_EQ(FinishRowsStore(*g, 8, rows), 1);
    EXPECT_EQ(g->RCS_C()[0], "RC柱A,950,123,,2");

    g->FinishCeiling().AddRow("さお縁,令84条,0");
    rows = FinishRowsOf(*g, 6);
    // The surplus cell gives the row a length FinishRowsOf did not produce; the row is still
    // stored and counted.
    rows.rows[0].push_back("extra");
    EXPECT_EQ(FinishRowsStore(*g, 6, rows), 1);
    EXPECT_EQ(g->FinishCeiling().ListString(1), "さお縁,,0");  // "さお縁,," read back

    // An empty working copy empties the list.
    EXPECT_EQ(FinishRowsStore(*g, 4, ListRows{}), 0);
    EXPECT_EQ(g->FinishWall().Count(), 0);
    // Kind 0 stands for no list, so nothing is stored and the count is 0 although rows holds a
    // row.
    EXPECT_EQ(FinishRowsStore(*g, 0, rows), 0);
}

}  // namespace
}  // namespace zel
