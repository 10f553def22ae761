// The column dialog's decisions without its window: the storey judgement
// and its red line, the registered/NG list and the storey-wide change with
// its refusals. The house: two storeys of four すぎ columns 105 x 105
// (tenon 30 x 90) with light loads; a heavy one on 1F No.4 fails
// (25000 N against Na 24541.65 N).
#include "../document/chain_fixture.h"
#include "members/colm_dialog.h"
#include "members/vqcolm.h"

namespace zel::test {
namespace {

class ColmDialogTest : public ChainTest {
protected:
    VQColm& C() { return *doc->VQColm(); }
    void House(int32_t heavy = 5000) {
        for (const char* r : {"1,土台,105x105,3", "2,柱,105x105,1", "3,梁,105x240,3"})
            ASSERT_TRUE(doc->Gene()->WoodBuiAdd(r));
        for (int lv : {1, 2}) Put(kind::kColm, lv, {Rec(1, 1), Rec(5, 1), Rec(1, 5), Rec(5, 5)});
        for (int lv : {2, 3})
            Put(kind::kGird, lv,
                {Rec(1, 1, 5, 1), Rec(1, 5, 5, 5), Rec(1, 1, 1, 5), Rec(5, 1, 5, 5)});
        C().start(0);
        C().ColmLNReSet();
        C().ColmVNReSet();
        for (int16_t s : {1, 2})
            for (int32_t c = 1; c <= 4; ++c) {
                C().ColmLN(1, s, c, 5000);
                C().ColmVN(3, s, 2, c, 100);
            }
        C().ColmLN(1, 1, 4, heavy);
        ASSERT_EQ(C().Calc(1, 0), 1);
        C().CalcAll(0);
        C().StarderdCalc(0);
    }
};

TEST_F(ColmDialogTest, JudgeLabelOfTheStoreyTexts) {
    const struct {
        std::vector<std::string> texts;
        const char* label;
    } cases[] = {
        {{"OK", "OK"}, ""},
        {{"NG: /長期N/", "OK"}, "NG があります。個別検討してください。"},
        {{"個別検討*NG 2", "OK"}, "個別検討NG があります。再検討してください。"},
        {{"NG:個別検討済み", "NG:個別検討済み"}, "NG:個別計算済み"},
        {{"NG:個別検討済み", "OK"}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(JudgeLabelText(c.texts), c.label) << c.texts[0];
}

TEST_F(ColmDialogTest, StoreyTextsAndTheCheckList) {
    House();
    EXPECT_EQ(StoreyJudgeText(C(), 1), "OK");
    EXPECT_EQ(StoreyJudgeText(C(), 2), "OK");
    const auto empty = CheckListFill(C(), 1, 2);
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_EQ(empty[0].first, "登録なし");
    EXPECT_EQ(empty[0].second, 0);
}

TEST_F(ColmDialogTest, FailingColumnIsListedAndJudged) {
    House(25000);
    EXPECT_NE(StoreyJudgeText(C(), 1).find("/"), std::string::npos) << StoreyJudgeText(C(), 1);
    EXPECT_EQ(StoreyJudgeText(C(), 2), "OK");
    const auto list = CheckListFill(C(), 1, 2);
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list[0].first.substr(0, 10), "1F  No.  4");
    EXPECT_EQ(list[0].second, 1004);
}

// A zero width or tenon, or a tenon as wide as the column, would leave the
// storey's checks dividing by a zero section: nothing of the set is stored.
TEST_F(ColmDialogTest, StoreyWideChangeRefusesABadSectionWhole) {
    House(25000);
    const int16_t widthBefore = C().ColmKaiB(1);
    const auto records = C().OptionOutCount();
    const struct {
        float B, b, d;
    } refused[] = {{0, 30, 90}, {120, 0, 90}, {120, 30, 0}, {120, 120, 90},
                   {120, 30, 120}, {-105, -30, 90}};
    for (const auto& r : refused) {
        EXPECT_FALSE(StoreySectionValid(r.B, r.b, r.d)) << r.B << " " << r.b << " " << r.d;
        EXPECT_FALSE(StoreyWideChange(C(), 1, r.B, r.b, r.d, 1, 1, 4)) << r.B;
        EXPECT_EQ(C().ColmKaiB(1), widthBefore) << r.B;
        EXPECT_EQ(C().OptionOutCount(), records) << r.B;
    }
    EXPECT_TRUE(StoreySectionValid(105, 30, 90));
}

// The change drops the storey's records and checks it again with the new
// section: 120 x 120 passes (Na 43171 N, ratio 0.58).
TEST_F(ColmDialogTest, StoreyWideChangeStoresAndRechecks) {
    House(25000);
    ASSERT_NE(C().NGIndex(1, 4), 0);
    VQColm::NGRecord other{};
    other[2] = other[3] = 105;
    C().NGdata(other, 2, 3);
    ASSERT_NE(C().NGIndex(2, 3), 0);
    ASSERT_TRUE(StoreyWideChange(C(), 1, 120, 30, 90, C().ColmKaiMaterial(1),
                                 C().GirdKaiMaterial(1), 4));
    EXPECT_EQ(C().ColmKaiB(1), 120);
    EXPECT_EQ(C().ColmData(1, 3, 4), 120.0f);
    EXPECT_EQ(C().ColmData(1, 4, 4), 120.0f);
    EXPECT_EQ(C().NGIndex(1, 4), 0);
    EXPECT_NE(C().NGIndex(2, 3), 0);
    EXPECT_EQ(StoreyJudgeText(C(), 1), "OK");
}

}  // namespace
}  // namespace zel::test
