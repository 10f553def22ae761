// The property panel: captions per kind and level, the information label,
// the specification list and what a choice from it writes.
#include <gtest/gtest.h>

#include "document/vqdezedado.h"
#include "horizontal/vqhorizon.h"
#include "list_fixture.h"
#include "project/vqgene.h"
#include "walls/vqejiku.h"

namespace zel::test {
namespace {

// Checks the property panel through the core's named controls: Show picks a level and a member
// kind, then captions, visibility, list entries and field texts are read back by name.
// Specifications live in the open document, so a test adds or clears them before Show, which fills
// the lists from them. To test a choice, the list handlers are called directly and the fields they
// write are compared.
VQGene& Gene() { return *Document()->Gene(); }
VQEJiku& Walls() { return *Document()->VIVozorud(); }

TEST_F(ListTest, ColumnOnTheTopStoreyCannotBeThroughColumn) {
    // Level 2 is the top storey of this plan, so field 0, the through-column switch, is locked; on
    // level 1 it opens.
    Show(2, kind::kColm);
    EXPECT_FALSE(Enabled(FieldName(0)));
    EXPECT_TRUE(Shown("lblGird"));
    EXPECT_EQ(w->ui.Control("lblGird").text,
              "ﾌﾟﾛﾊﾟﾃｨ：\r\n天端ﾚﾍﾞﾙ "
              "m\r\n通し柱の設定は最上階では設定できません。下階で設定ください。\r\n"
              "負値は下階の通し柱設定済み");
    EXPECT_FALSE(Shown("lstProperty"));
    Show(1, kind::kColm);
    EXPECT_TRUE(Enabled(FieldName(0)));
    EXPECT_EQ(w->ui.Control("lblGird").text,
              "ﾌﾟﾛﾊﾟﾃｨ：\r\n通し柱 = 1  管柱 = 0\r\n天端ﾚﾍﾞﾙ m\r\n"
              "通し柱 = 1～2階の通し柱設定(上階柱Noに自動置換）\r\n負値は下階の通し柱設定済み");
    EXPECT_EQ(Caption(3), "柱頭位置Y");
    EXPECT_FALSE(Shown(FieldName(4)));
}

TEST_F(ListTest, GroundBeamsShowTwoFieldsAndNoSpeciesList) {
    // On level 1 a beam is a ground beam with just width and depth; the same kind on level 2 gets
    // the species and size lists.
    Show(1, kind::kGird);
    EXPECT_EQ(Caption(0), "地中梁巾");
    EXPECT_EQ(Caption(1), "地中梁背");
    EXPECT_TRUE(Shown(FieldName(1)));
    EXPECT_FALSE(Shown(FieldName(2)));
    EXPECT_FALSE(Shown("fraWood"));
    // The label also quotes the foundation's standard section, 120 by 650, which stands in when
    // both fields are 0.
    EXPECT_EQ(w->ui.Control("lblGird").text,
              "地中梁断面として設定 mm\r\n巾 = 0 背 = 0 のとき\r\n基礎標準設定値を採用\r\n巾 =  "
              "120\r\n背 =  650");
    // Beams above: the species, width and depth lists with their captions.
    Show(2, kind::kGird);
    EXPECT_TRUE(Shown("fraWood"));
    EXPECT_EQ(w->ui.Control("lblWood(0)").text, "樹種");
    EXPECT_EQ(Items("lstWoodName"), (std::vector<std::string>{"すぎ", "べいまつ"}));
    EXPECT_EQ(Items("lstGB").front(), "105");
    EXPECT_EQ(Caption(4), "終点ﾚﾍﾞﾙ m");
}

TEST_F(ListTest, SpecificationListsByKind) {
    // The first part of the record becomes the list entry. One floor is there already, so these
    // two get 2 and 3 and the dummy 4.
    Gene().FinishFlor().Add("フローリング,300,300,300,1,令84条,0");
    Gene().FinishFlor().Add("土間,500,500,500,1,令84条,0");
    Show(1, kind::kEyuka);
    EXPECT_EQ(Items("lstProperty"),
              (std::vector<std::string>{"1:畳敷", "2:フローリング", "3:土間", "4: ダミー"}));
    EXPECT_TRUE(Shown("lstProperty"));
    EXPECT_TRUE(Shown("cmbRoom"));
    // Roofs and walls have the dummy entry too.
    Show(3, kind::kEyane);
    EXPECT_EQ(Items("lstProperty"),
              (std::vector<std::string>{"1:瓦ぶき(ふき土なし)", "2: ダミー"}));
    Show(1, kind::kWall);
    EXPECT_EQ(Items("lstProperty"),
              (std::vector<std::string>{"1:窯業系サイディング", "2: ダミー"}));
    // Choosing a wall finish takes the storey height into both height fields.
    w->ui.ListIndex("lstProperty", 0);
    // The handler is given no index, so the list's selection has to be set first.
    lstProperty_Click(*w);
    EXPECT_EQ(Field(0), "1");
    // The storey height of 2.9 m, written with a leading blank that belongs to the expected text.
    EXPECT_EQ(Field(1), " 2.9");
    EXPECT_EQ(Field(2), " 2.9");
    // Quasi-bearing walls: "H" and the multiplier with two decimals.
    Show(1, kind::kPEwall);
    EXPECT_EQ(Items("lstProperty").front(), "H1: 木ずり (0.50)");
    EXPECT_EQ(Items("lstProperty").size(), 7u);
}

// The message pane speaks of the mode chosen: the bearing-wall
// specification under the pointer does not stay in the seismic floor or the
// beam mode; the ridge mode gives its own line.
TEST_F(ListTest, MessagePaneFollowsTheMode) {
    Show(1, kind::kEwall);
    lstProperty_MouseMove(*w, 1);
    // A backward search from position 0 can match at the start alone, so this is a test for a
    // prefix.
    ASSERT_EQ(w->ui.Control("txtMsg").text.rfind("基準法用:", 0), 0u) << w->ui.Control("txtMsg").text;
    struct Mode {
        int16_t level, kind;
        // An empty string means that the pane must be empty.
        const char* start;
    };
    const Mode modes[] = {{1, kind::kEyuka, ""},
                          {2, kind::kGird, ""},
                          {3, kind::kMune, "棟レベルの一括設定は"}};
    for (const Mode& m : modes) {
        SCOPED_TRACE(m.kind);
        // Puts the wall hint back before each mode, so that every case starts from a filled pane.
        Show(1, kind::kEwall);
        lstProperty_MouseMove(*w, 1);
        Show(m.level, m.kind);
        const std::string& text = w->ui.Control("txtMsg").text;
        // Needs its own branch: an empty prefix is found at 0 in any text, so the search would
        // pass even with the old hint still there.
        if (*m.start == '\0')
            EXPECT_EQ(text, "");
        else
            EXPECT_EQ(text.rfind(m.start, 0), 0u) << text;
    }
}

TEST_F(ListTest, FreeBraceDirectionKeepsOneOrTwo) {
    Walls().BraceCountClear();
    // Index 0 appends, so the entries become 1 to 3. The fourth part is the direction: 1 here is
    // fixed, and -1 in the third record leaves it to the user.
    Walls().BraceListSet(0, "片筋かい,1.5,3,1,0,45x90");
    Walls().BraceListSet(0, "合板,2.5,0,0,1,合板");
    Walls().BraceListSet(0, "筋かい自由,2.0,3,-1,0,向き自由");
    Show(1, kind::kEwall);
    EXPECT_EQ(Items("lstProperty"), (std::vector<std::string>{"1: 片筋かい (1.5)", "2: 合板 (2.5)",
                                                              "3: 筋かい自由 (2.0)"}));
    struct Case {
        const char* typed;
        const char* after;
    };
    // A typed 1 or 2 survives the choice of the free brace; 0 and 3 lie outside that range and
    // become 1.
    for (const Case& c : {Case{"1", "1"}, Case{"2", "2"}, Case{"0", "1"}, Case{"3", "1"}}) {
        FieldSet(*w, 1, c.typed);
        w->ui.ListIndex("lstProperty", 2);
        lstProperty_Click(*w);
        EXPECT_EQ(Field(0), "3");
        EXPECT_EQ(Field(1), c.after) << c.typed;
    }
    // A fixed direction replaces the typed one.
    FieldSet(*w, 1, "2");
    w->ui.ListIndex("lstProperty", 0);
    lstProperty_Click(*w);
    EXPECT_EQ(Field(1), "1");
}

TEST_F(ListTest, KindWithoutSpecificationsGoesBackToTheLastAccepted) {
    Gene().FinishFlor().CountClear();
    // Makes the wall the last accepted kind, the one to fall back to when the floor is refused.
    Show(2, kind::kWall);
    platform.messages->Clear();
    Show(2, kind::kFlor);
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes().front(),
              "床の仕様ﾃﾞｰﾀが登録されていません。\r\n仕様ﾃﾞｰﾀ登録をしてから配置ください");
    // Both the kind and its list are the wall's again, so the panel does not keep a half-made
    // switch.
    EXPECT_EQ(w->Member(), kind::kWall);
    EXPECT_EQ(Items("lstProperty"),
              (std::vector<std::string>{"1:窯業系サイディング", "2: ダミー"}));
}

TEST_F(ListTest, DiaphragmListsAndTheirFields) {
    VQHorizon& h = *Document()->VQHorizon();
    h.CountClear();
    // The second part picks the list: 1 the floors, 2 the roofs, 3 the braces. The third is the
    // value that is summed.
    h.SiyouListSet(0, "合板24,1,3.92,構造用合板 24mm");
    h.SiyouListSet(0, "垂木,2,1.6,たる木");
    h.SiyouListSet(0, "火打ち,3, 0.39,鋼製火打ち`一行");
    // The backquote in the record stands for a line break in the description.
    EXPECT_EQ(h.Siyou(3), "鋼製火打ち\r\n一行");
    Show(2, kind::kYukaGousei);
    EXPECT_TRUE(Shown("fraWood"));
    EXPECT_EQ(w->ui.Control("lblWood(2)").text, "火打ち");
    // Entries keep their number from the common table, so the brace is 3 although it comes first
    // in its own list. Index 0 is the entry for none.
    EXPECT_EQ(Items("lstWoodName"), (std::vector<std::string>{"なし", "1:合板24"}));
    EXPECT_EQ(Items("lstGB"), (std::vector<std::string>{"なし", "2:垂木"}));
    EXPECT_EQ(Items("lstGH"), (std::vector<std::string>{"なし", "3:火打ち"}));
    EXPECT_TRUE(Enabled(FieldName(1)));
    // Floor and brace: their values summed into field 0.
    lstWoodName_Click(*w, 1);
    lstGH_Click(*w, 1);
    EXPECT_EQ(Field(1), "1");
    EXPECT_EQ(Field(2), "3");
    // 3.92 for the floor and 0.39 for the brace; choosing none for the brace afterwards leaves
    // 3.92.
    EXPECT_EQ(Field(0), "4.31");
    lstGH_Click(*w, 0);
    EXPECT_EQ(Field(0), "3.92");
    // An empty list is read from the current file first.
    TempDir files;
    WriteFileBytes(files.File("one.hor"),
                   "HORIZON = HORIZON\r\n\r\n\r\n[Data]\r\nF1,1, 3.92,x\r\nEOF\r\n");
    // The setting names the current file. The table is cleared next, because the file is read when
    // the table is empty.
    platform.settings->Save("HORIZON", "FileName", files.File("one.hor"));
    Document()->VQHorizon()->CountClear();
    Show(2, kind::kYukaGousei);
    EXPECT_EQ(Items("lstWoodName"), (std::vector<std::string>{"なし", "1:F1"}));
    // Without any specification (no file either) both number fields are
    // disabled.
    platform.settings->Save("HORIZON", "FileName", files.File("none.hor"));
    // The file named now was not written, so the table stays empty after the attempt to read it.
    Document()->VQHorizon()->CountClear();
    Show(2, kind::kYukaGousei);
    EXPECT_FALSE(Enabled(FieldName(1)));
    EXPECT_FALSE(Enabled(FieldName(2)));
}

TEST_F(ListTest, CaptionsOfTheWeightEditions) {
    // Set before Show, because the captions depend on the edition: here field 0 of a wall is a
    // unit weight and the finish list is hidden.
    CurrentAppType = kAppVedodiza;
    Show(1, kind::kWall);
    EXPECT_EQ(Caption(0), "単位重量");
    EXPECT_FALSE(Shown("lstProperty"));
    EXPECT_EQ(w->ui.Control("lblGird").text,
              "ﾌﾟﾛﾊﾟﾃｨ : 単位重量\r\nﾌﾟﾛﾊﾟﾃｨ : 始点側H(m)\r\nﾌﾟﾛﾊﾟﾃｨ : 終点側H(m)\r\n"
              "ﾌﾟﾛﾊﾟﾃｨ : X移動量(m)\r\nﾌﾟﾛﾊﾟﾃｨ : Y移動量(m)");
    Show(2, kind::kEbalc);
    EXPECT_EQ(Caption(1), "片持ち = 0");
}

}  // namespace
}  // namespace zel::test
