// Hand entry of wind items: the registrations of the projected-area
// dialog's input boxes on the item list and the stored item lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "horizontal/vqwind.h"
#include "horizontal/wind_item_entry.h"
#include "horizontal/wind_items.h"
#include "horizontal/wind_lists.h"
#include "wind_fixture.h"

namespace zel {
namespace {

class WindItemEntryTest : public test::WindModelTest {
protected:
    void SetUp() override {
        WindModelTest::SetUp();
        WindItemTableReset();
        gModel.AxisOrigin = {1.82f, 0.91f};
        WindDocumentHook = [this] {
            return WindDocObjects{nullptr, nullptr, &wind, nullptr, nullptr, nullptr, {}, {}, {}};
        };
    }
    void TearDown() override {
        WindItemTableReset();
        WindModelTest::TearDown();
    }
    // The stored lines as the list shows them after a fresh read.
    WindItemListState Listed() {
        WindItemRead();
        return {WindItemListRows(0), {}};
    }
    // The stored lines, sorted: the order of a write-back is the table's.
    std::vector<std::string> Stored() const {
        std::vector<std::string> out;
        for (int16_t i = 1; i <= wind.WindDataCount(); ++i) out.push_back(wind.WindData(i));
        std::sort(out.begin(), out.end());
        return out;
    }
    bool HasLine(const std::string& line) const {
        const std::vector<std::string> s = Stored();
        return std::find(s.begin(), s.end(), line) != s.end();
    }
    static WindItemBoxes Boxes(std::vector<std::string> texts) {
        WindItemBoxes b;
        for (size_t i = 0; i < texts.size() && i < b.box.size(); ++i) b.box[i] = texts[i];
        b.bandCombo = "A";
        return b;
    }
    std::string LastBox() const {
        const auto& asked = platform.messages->asked();
        return asked.empty() ? "" : asked.back().text;
    }
    VQWind wind;
};

// A two-storey house: a roof along X on storey 2 and walls of storeys 1 and
// 2 along Y, as lines (g less the origin).
void ThreeItems(VQWind& wind) {
    wind.WindData(1, "2,2,11,1,7.28,0.5,1.2,4,3.64,1,0");
    wind.WindData(2, "1,2,6,1,9.1,1.4,1.4,0,4.55,1,0");
    wind.WindData(3, "1,1,6,1,9.1,2.9,2.9,0,4.55,1,0");
}

TEST_F(WindItemEntryTest, AddOnAnEmptyListFillsTheFirstRow) {
    WindItemListState list;
    WindItemBoxes b = Boxes({"", "X", "1", "ｶﾍﾞ", "A", "9.1", "2.9", "2.9", "0", "4.55", "F", "0"});
    ASSERT_TRUE(WindItemRegister(kItemAdd, b, list));
    ASSERT_EQ(list.rows.size(), 1u);
    EXPECT_EQ(list.rows[0], (WindListRow{"1", "X", "1", "ｶﾍﾞ", "A", "9.100", "2.900", "2.900",
                                         "0.000", "4.550", "F", "0", "1", ""}));
    EXPECT_EQ(b.box[0], "1");
    // g typed against the origin of direction X's items (y, 0.91) and stored so.
    EXPECT_EQ(Stored(), (std::vector<std::string>{"2,1,6,1,9.1,2.9,2.9,0,4.55,1,0"}));
    // A second one goes after it.
    b = Boxes({"", "1", "2", "ﾃｽﾘ", "2", "3.64", "1.1", "1.1", "0", "2", "B", "0"});
    ASSERT_TRUE(WindItemRegister(kItemAdd, b, list));
    ASSERT_EQ(list.rows.size(), 2u);
    EXPECT_EQ(list.rows[1][1], "Y");
    EXPECT_EQ(list.rows[1][4], "B");
    EXPECT_EQ(list.rows[1][0], "2");
    EXPECT_EQ(Stored().size(), 2u);
}

TEST_F(WindItemEntryTest, RefusedBoxesStoreNothing) {
    ThreeItems(wind);
    const std::vector<std::string> before = Stored();
    const struct {
        int16_t op;
        std::vector<std::string> boxes;
        const char* message;
    } cases[] = {
        {kItemAdd, {"", "Z", "1", "ｶﾍﾞ"}, "方向が不適当です。　 "},
        {kItemDelete, {"", "", "1"}, "方向が不適当です。　 "},
        {kItemAdd, {"", "X", "0", "ｶﾍﾞ"}, "階が不適当です。　 "},
        {kItemAdd, {"", "X", "abc", "ｶﾍﾞ"}, "階が不適当です。　 "},
        // Beyond the roof of a three-storey building the table has no storey.
        {kItemAdd, {"", "X", "5", "ﾃｽﾘ"}, "階が不適当です。　 "},
        {kItemAdd, {"", "X", "4", "ﾔﾈ"}, "ﾃｽﾘ以外4階に配置できません。　 "},
        {kItemChange, {"3", "Y", "4", "ｶﾍﾞ"}, "ﾃｽﾘ以外4階に配置できません。　 "},
        // Row 2 is a storey-2 wall along Y.
        {kItemChange,
         {"2", "Y", "3", "ｶﾍﾞ", "A", "9.1", "1.4", "1.4", "0", "4.55", "F", "0"},
         "方向または階の変更は、出来ません。\r\n追加および削除で処理ください"},
        {kItemChange,
         {"2", "X", "2", "ｶﾍﾞ"},
         "方向または階の変更は、出来ません。\r\n追加および削除で処理ください"},
        {kItemInsert, {"", "X", "1", "ｶﾍﾞ"}, "挿入行を選択ください。　 "},
    };
    for (const auto& c : cases) {
        WindItemListState list = Listed();
        const std::vector<WindListRow> rows = list.rows;
        WindItemBoxes b = Boxes(c.boxes);
        EXPECT_FALSE(WindItemRegister(c.op, b, list)) << c.message;
        EXPECT_EQ(LastBox(), c.message);
        EXPECT_EQ(list.rows, rows) << c.message;
        EXPECT_EQ(Stored(), before) << c.message;
    }
    const auto& asked = platform.messages->asked();
    EXPECT_EQ(asked[0].title, "ﾃﾞｰﾀ登録");
    EXPECT_EQ(asked[0].style, kCritical);
    EXPECT_EQ(asked.back().style, kExclamation);
    // A handrail may stand on the roof of a three-storey building.
    WindItemListState list = Listed();
    WindItemBoxes b = Boxes({"", "X", "4", "ﾃｽﾘ", "A", "3.64", "1.1", "1.1", "0", "1", "F", "0"});
    EXPECT_TRUE(WindItemRegister(kItemAdd, b, list));
    EXPECT_TRUE(HasLine("2,4,7,1,3.64,1.1,1.1,0,1,1,0"));
}

TEST_F(WindItemEntryTest, ChangeOfAMonoPitchRoofStoresSideAndCode) {
    ThreeItems(wind);
    WindItemListState list = Listed();
    ASSERT_EQ(list.rows[0][3], "ﾔﾈ");
    WindItemBoxes b;
    WindItemBoxesFromRow(list.rows[0], b);
    b.box[5] = "8.19";
    b.box[10] = "B";
    b.box[11] = "2";
    ASSERT_TRUE(WindItemRegister(kItemChange, b, list));
    const WindItem it = WindItemGet(2, 2, 1);
    EXPECT_EQ(it.kata * 100 + it.houkou, 202);
    EXPECT_FLOAT_EQ(it.w, 8.19f);
    EXPECT_FLOAT_EQ(it.g, 3.64f + 0.91f);
    EXPECT_TRUE(HasLine("2,2,11,1,8.19,0.5,1.2,4,3.64,2,2"));
    EXPECT_EQ(list.rows[0][5], "8.190");
    EXPECT_EQ(list.rows[0][10], "B");
    // The boxes now hold the codes of kind and band.
    EXPECT_EQ(b.box[3], "11");
    EXPECT_EQ(b.box[4], "1");
    // A side that is neither F nor B leaves side and mono-pitch code alone.
    b.box[10] = "FB";
    b.box[11] = "4";
    ASSERT_TRUE(WindItemRegister(kItemChange, b, list));
    EXPECT_TRUE(HasLine("2,2,11,1,8.19,0.5,1.2,4,3.64,2,2"));
}

TEST_F(WindItemEntryTest, ChangeKeepsTheKindsTheBoxCannotName) {
    // A wall seen from above and an auxiliary wall.
    wind.WindData(1, "1,2,-6,1,9.1,1.4,1.4,0,4.55,1,0");
    wind.WindData(2, "1,2,8,2,2,1,1,0,1,2,0");
    WindItemListState list = Listed();
    for (int n : {1, 2}) {
        WindItemBoxes b;
        WindItemBoxesFromRow(list.rows[static_cast<size_t>(n - 1)], b);
        b.box[6] = "1.5";
        ASSERT_TRUE(WindItemRegister(kItemChange, b, list));
    }
    EXPECT_TRUE(HasLine("1,2,-6,1,9.1,1.5,1.4,0,4.55,1,0"));
    EXPECT_TRUE(HasLine("1,2,8,2,2,1.5,1,0,1,2,0"));
    // A band box naming no band takes the combo's.
    WindItemBoxes b;
    WindItemBoxesFromRow(list.rows[0], b);
    b.box[4] = "?";
    b.bandCombo = "B";
    ASSERT_TRUE(WindItemRegister(kItemChange, b, list));
    EXPECT_EQ(list.rows[0][4], "B");
    EXPECT_EQ(b.box[4], "2");
}

TEST_F(WindItemEntryTest, DeleteClearsTheSelectedItemsAndRenumbers) {
    ThreeItems(wind);
    WindItemListState list = Listed();
    // Rows 1 (storey 2, X) and 3 (storey 1, Y).
    list.selected = {3, 1};
    WindItemBoxes b = Boxes({"", "X"});
    ASSERT_TRUE(WindItemRegister(kItemDelete, b, list));
    ASSERT_EQ(list.rows.size(), 1u);
    EXPECT_EQ(list.rows[0][0], "1");
    EXPECT_EQ(list.rows[0][2], "2");
    EXPECT_EQ(list.rows[0][1], "Y");
    EXPECT_TRUE(list.selected.empty());
    EXPECT_EQ(Stored(), (std::vector<std::string>{"1,2,6,1,9.1,1.4,1.4,0,4.55,1,0"}));
}

TEST_F(WindItemEntryTest, InsertGoesAfterTheFirstSelectedRow) {
    ThreeItems(wind);
    WindItemListState list = Listed();
    list.selected = {2, 3};
    WindItemBoxes b = Boxes({"", "Y", "2", "ﾔﾈ", "B", "9.1", "0.3", "1.5", "3", "4.55", "B", "3"});
    ASSERT_TRUE(WindItemRegister(kItemInsert, b, list));
    ASSERT_EQ(list.rows.size(), 4u);
    EXPECT_EQ(b.box[0], "3");
    EXPECT_EQ(list.rows[2][3], "ﾔﾈ");
    EXPECT_EQ(list.rows[2][12], "2");  // the next slot of storey 2 along Y
    EXPECT_EQ(list.rows[3][0], "4");
    // The mono-pitch code typed is kept with the side.
    EXPECT_EQ(WindItemGet(2, 1, 2).kata, 3);
    EXPECT_EQ(WindItemGet(2, 1, 2).houkou, 2);
    EXPECT_EQ(Stored().size(), 4u);
}

TEST_F(WindItemEntryTest, SizesThatAreNoNumberStoreZero) {
    WindItemListState list;
    WindItemBoxes b = Boxes({"", "2", "1", "6", "1", "abc", "2.9", "", "0", "1", "1", "x"});
    ASSERT_TRUE(WindItemRegister(kItemAdd, b, list));
    EXPECT_EQ(list.rows[0][5], "0.000");
    EXPECT_EQ(list.rows[0][3], "ｶﾍﾞ");
    EXPECT_EQ(list.rows[0][10], "F");
    EXPECT_EQ(Stored(), (std::vector<std::string>{"2,1,6,1,0,2.9,0,0,1,1,0"}));
}

TEST_F(WindItemEntryTest, BoxCodes) {
    const struct {
        const char* text;
        int16_t dir, kind, band, side;
    } cases[] = {{"1", 1, 0, 1, 1},   {"2", 2, 0, 2, 2},   {"X", 2, 0, 0, 0},
                 {"Y", 1, 0, 0, 0},   {"A", 0, 0, 1, 0},   {"B", 0, 0, 2, 2},
                 {"F", 0, 0, 0, 1},   {"*F", 0, 0, 0, 1},  {"ｶﾍﾞ", 0, 6, 0, 0},
                 {"7", 0, 7, 0, 0},   {"ﾔﾈ", 0, 11, 0, 0}, {"その他", 0, 24, 0, 0},
                 {"24", 0, 24, 0, 0}, {"", 0, 0, 0, 0},    {"6", 0, 6, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(WindItemDirCode(c.text), c.dir) << c.text;
        EXPECT_EQ(WindItemKindCode(c.text), c.kind) << c.text;
        EXPECT_EQ(WindItemBandCode(c.text), c.band) << c.text;
        EXPECT_EQ(WindItemSideCode(c.text), c.side) << c.text;
    }
}

}  // namespace
}  // namespace zel
