// The rules of the projected-area dialog that need no window.
#include <gtest/gtest.h>

#include "horizontal/wind_dialog.h"
#include "horizontal/wind_force.h"
#include "project/vqgene.h"
#include "wind_fixture.h"

namespace zel {
namespace {

// Feeds the dialog's free functions small hand-made inputs and compares the numbers, messages and
// labels they return. Most cases work on local objects and arrays. The side labels instead read a
// table shared by the whole process, which WindSideTableSet fills first, so the fixture resets the
// wind-force state before and after each test.
class WindDialogRulesTest : public test::WindModelTest {
protected:
    void SetUp() override {
        WindModelTest::SetUp();
        WindForceReset();
    }
    void TearDown() override {
        WindForceReset();
        WindModelTest::TearDown();
    }
};

TEST_F(WindDialogRulesTest, VoOutsideItsRangeBecomes34) {
    VQGene gene(nullptr);
    gene.WZoneVoValue(50);
    // The call also writes the replacement back, so the stored value and its list index change
    // with it.
    EXPECT_EQ(WindVoOffered(gene), 34);
    EXPECT_EQ(gene.WZoneVoValue(), 34);
    EXPECT_EQ(gene.WZoneVoIndex(), 2);
    gene.WZoneVoValue(38);
    EXPECT_EQ(WindVoOffered(gene), 38);
    EXPECT_EQ(gene.WZoneVoIndex(), 4);
}

TEST_F(WindDialogRulesTest, TotalsFromTheTopAndAreasBack) {
    // Two storeys: 20.5 and 12.25 m².
    const std::array<float, 4> areas{0, 20.5f, 12.25f, 9.0f};
    // Entry 3 lies above the two storeys, so its 9.0 is left out: 12.25, then 20.5 + 12.25 =
    // 32.75.
    const std::array<float, 4> totals = ReiTotals(areas, 2);
    EXPECT_FLOAT_EQ(totals[2], 12.25f);  // the top storey's total is its area
    EXPECT_FLOAT_EQ(totals[1], 32.75f);
    EXPECT_FLOAT_EQ(totals[3], 0.0f);
    // A total typed for storey 1: its area is the total less the one above.
    std::array<float, 4> back{};
    ReiAreasFromTotals({0, 40.0f, 12.25f, 0}, {false, true, true, false}, 2, 2, back);
    EXPECT_FLOAT_EQ(back[2], 12.25f);
    EXPECT_FLOAT_EQ(back[1], 27.75f);
    // A disabled box above does not count.
    ReiAreasFromTotals({0, 40.0f, 12.25f, 0}, {false, true, false, false}, 2, 1, back);
    EXPECT_FLOAT_EQ(back[1], 40.0f);
}

TEST_F(WindDialogRulesTest, SwitchMismatches) {
    WindSwitchTable t(3, std::array<int16_t, 3>{});
    EXPECT_EQ(WindSwitchMismatchText(t, true), "");
    // Row 0 is the whole calculation and later rows are zones; column 1 holds 令用, column 2 風圧力.
    // Zone 1 (1, 0) agrees with row 0, while zone 2 (0, 1) differs in both columns and gives two
    // lines, added only when the flag is true.
    t[0][1] = 1;  // Article 46 with the distinction, wind force without
    t[0][2] = 0;
    t[1][1] = 1;
    t[2][2] = 1;
    EXPECT_EQ(WindSwitchMismatchText(t, false),
              "全体計算の令用と風圧力の風上風下区分が違う　令用=する　風圧力=しない\r\n");
    EXPECT_EQ(WindSwitchMismatchText(t, true),
              "全体計算の令用と風圧力の風上風下区分が違う　令用=する　風圧力=しない\r\n"
              "全体計算の令用とゾーンNo.2の風上風下区分が違う　区分：しない\r\n"
              "全体計算の風圧力とゾーンNo.2の風上風下区分が違う　区分：する\r\n");
}

TEST_F(WindDialogRulesTest, SideLabels) {
    WindSideTableSet(1, 2, 0, 0);
    WindSideTableSet(1, 1, 0, 0);
    EXPECT_EQ(WindSideLabel(1, 1, 0), "風上風下区分する　風上風下区分なし　");
    WindSideTableSet(1, 2, 0, 1);
    WindSideTableSet(1, 1, 0, 1);
    EXPECT_EQ(WindSideLabel(1, 1, 0), "風上風下区分する　X方向：東面　　Y方向：南面　　");
    // The sides set above are still 1, but with the switch off they are not shown.
    EXPECT_EQ(WindSideLabel(1, 0, 0), "風上風下区分しない　");
    WindSideTableSet(2, 2, 0, 2);
    WindSideTableSet(2, 1, 0, 2);
    EXPECT_EQ(WindSideLabel(2, 1, 0), "風上風下区分する　X方向：西面　　Y方向：北面　　");
}

TEST_F(WindDialogRulesTest, BitmapPairAndFormulaWidth) {
    EXPECT_EQ(WindBitmapCheck("", "y.bmp"), "X方向立面図ﾋﾞｯﾄﾏｯﾌﾟを設定ください。");
    EXPECT_EQ(WindBitmapCheck("x.bmp", ""), "Y方向立面図ﾋﾞｯﾄﾏｯﾌﾟを設定ください。");
    EXPECT_EQ(WindBitmapCheck("", ""), "");
    EXPECT_EQ(WindBitmapCheck("x.bmp", "y.bmp"), "");
    // 61 is the lower bound, also for text that is no number; fractions are cut off, not rounded.
    EXPECT_EQ(WindFormulaWidth("40"), 61);
    EXPECT_EQ(WindFormulaWidth("60"), 61);
    EXPECT_EQ(WindFormulaWidth("72.9"), 72);
    EXPECT_EQ(WindFormulaWidth("abc"), 61);
}

}  // namespace
}  // namespace zel
