// The member-part tab's rules without a window: sections, row commands
// with their questions, the write-back.
#include <gtest/gtest.h>

#include "../project/project_fixture.h"
#include "document/gene_wood.h"
#include "members/vqbeam.h"

namespace zel {
namespace {

using test::ProjectTest;

// Drives the member-part rows through a full round trip with no window: rows are copied out of the
// project's general data, edited by row commands, then written back. An edit touches only the
// copied list, so the project changes when the rows are stored. Questions raised during an edit
// are answered from a queue on the scripted platform, so an answer has to be queued before the
// command runs.
class GeneWoodTest : public ProjectTest {
protected:
    void SetUp() override {
        ProjectTest::SetUp();
        doc = NewDocument(4, 2);
        g = doc->Gene();
        // Here the kind comes first and no number is given; the copied rows put a number and name
        // ahead of it, so the second entry reads back as "2,梁,3,105x240,1,0".
        g->WoodBuiReSet({"1,土台,120x120,2,0", "3,梁,105x240,1,0"});
        TheEditHistory().Clear();
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> t;
        for (const auto& a : platform.messages->asked()) t.push_back(a.text);
        return t;
    }
    // Positions count from 0 while rows store them from 1: kindPos 2 becomes kind 3 and species 2
    // becomes 3. A kindPos above 5 would read past the table; a negative one leaves the kind text
    // empty.
    static WoodFields F(const std::string& no, const std::string& name, int kindPos,
                        const std::string& section, int species, const std::string& pitch = "") {
        WoodFields f;
        f.number = no;
        f.name = name;
        f.kindPos = kindPos;
        f.section = section;
        f.speciesPos = species;
        f.pitch = pitch;
        const char* kinds[] = {"土台", "柱", "梁", "根太", "垂木", "母屋"};
        if (kindPos >= 0) f.kindText = kinds[kindPos];
        return f;
    }
    std::unique_ptr<VQdezeDado> doc;
    VQGene* g = nullptr;
    UndoMenuItem u, r;
};

TEST_F(GeneWoodTest, Sections) {
    for (const char* ok : {"120x240", "120X240-1"}) EXPECT_TRUE(WoodSectionValid(ok)) << ok;
    for (const char* bad : {"120x", "x240", "120*240", "", "0x240"})
        EXPECT_FALSE(WoodSectionValid(bad)) << bad;
}

TEST_F(GeneWoodTest, AddChangeDeleteAndWriteBack) {
    ListRows rows = WoodRowsOf(*g);
    ASSERT_EQ(rows.rows.size(), 2u);
    EXPECT_EQ(RowTextOf(rows.rows[1]), "2,梁,3,105x240,1,0");

    auto res = WoodRowEdit(*doc, kRowAdd, F("1", "梁2", 2, "120x300", 2, "455"), rows, u, r);
    ASSERT_TRUE(res.done);
    EXPECT_EQ(res.number, 3);
    EXPECT_EQ(RowTextOf(rows.rows[2]), "3,梁2,3,120x300,3,");  // no pitch for a beam
    // Surrounding blanks do not make a name distinct, so this collides with row 2.
    EXPECT_FALSE(WoodRowEdit(*doc, kRowAdd, F("1", " 梁 ", 2, "120x300", 0), rows, u, r).done);
    EXPECT_EQ(Texts().back(), "同一名称のデータは登録できません。");
    platform.messages->Clear();
    EXPECT_FALSE(WoodRowEdit(*doc, kRowAdd, F("1", "根太", 3, "45x60", 0, "0"), rows, u, r).done);
    EXPECT_EQ(Texts(), std::vector<std::string>{"根太は、その間隔を入力ください\r\n"});

    // Still three, because both refused adds left the list alone; the beam's blank pitch reads
    // back as 0.
    EXPECT_EQ(WoodRowsStore(*g, rows), 3);
    EXPECT_EQ(g->WoodBuiPit(3), 0);
    EXPECT_EQ(g->WoodBuiMaterialIndex(3), 3);
    EXPECT_EQ(g->WoodBuiBuiNo(3), 3);

    // A change beyond the rows only beeps.
    res = WoodRowEdit(*doc, kRowChange, F("9", "x", 2, "120x300", 0), rows, u, r);
    EXPECT_FALSE(res.done);
    EXPECT_TRUE(res.beep);
}

TEST_F(GeneWoodTest, ChangingABeamAsksAboutRegisteredBeams) {
    VQBeam& beam = *doc->VQGird();
    struct Case {
        int answer;
        bool changed;
        bool kept;
    };
    const Case cases[] = {{kResYes, true, false}, {kResNo, true, true}, {kResCancel, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // The No and Cancel answers leave the beam registered, and the next Add must return 1.
        beam.CountClear();
        ASSERT_EQ(beam.Add("2,G1,1,1,4.64,1,1,105,240,1"), 1);
        ListRows rows = WoodRowsOf(*g);
        platform.messages->Clear();
        platform.messages->QueueAnswer(c.answer);
        const auto res = WoodRowEdit(*doc, kRowChange, F("2", "梁", 2, "120x270", 0), rows, u, r);
        EXPECT_EQ(res.done, c.changed);
        ASSERT_FALSE(Texts().empty());
        EXPECT_EQ(platform.messages->asked()[0].title, "梁材種");
        EXPECT_EQ(Texts()[0],
                  "個別検討が登録されています。すべて変更(要再登録)=「はい」　個別を除く="
                  "「いいえ」　変更しない=「ｷｬﾝｾﾙ」");
        EXPECT_EQ(beam.Count() > 0, c.kept);
        // Cancel runs last and still finds 105x240, since the earlier passes never stored their
        // edited copies.
        EXPECT_EQ(rows.rows[1][3], c.changed ? "120x270" : "105x240");
    }
}

TEST_F(GeneWoodTest, DeletingTheOnlyRowKeepsTheProjectRows) {
    g->WoodBuiReSet({"1,土台,120x120,2,0"});
    ListRows rows = WoodRowsOf(*g);
    platform.messages->QueueAnswer(kResYes);
    ASSERT_TRUE(WoodRowEdit(*doc, kRowDelete, F("1", "", 0, "", 0), rows, u, r).done);
    EXPECT_EQ(Texts().back(),
              "登録がすべて削除されます。\r\nこのﾃﾞｰﾀがないと計算出来ません。\r\nよろしいですか");
    EXPECT_TRUE(rows.rows.empty());
    // Storing an empty list returns 0 and leaves the project's single row in place.
    EXPECT_EQ(WoodRowsStore(*g, rows), 0);
    EXPECT_EQ(g->WoodBuiCount(), 1);
}

}  // namespace
}  // namespace zel
