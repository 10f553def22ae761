// Registered beams of the beam design dialog without its window: the
// registration command over the batch list, the list rebuilt from the
// records, moved beams, deleting and the selected print.
#include <algorithm>
#include <cmath>

#include "gird_fixture.h"
#include "common/vqerror.h"
#include "members/gird_register.h"

namespace zel::test {
namespace {

class GirdRegisterTest : public GirdDesignTest {
protected:
    // The three-span beam of level 2 (middle span needs 240) after the
    // batch with the search, the list on level 2.
    GirdDesign& Designed() {
        ThreeSpanBeam(180);
        WriteLoads({{Pt(1, 1), Pt(5, 1), 450, 4}, {Pt(5, 1), Pt(9, 1), 1000, 4},
                    {Pt(9, 1), Pt(13, 1), 450, 4}});
        GirdDesign& g = Open();
        g.chkMin = true;
        g.AllCalc(0);
        g.GirdListFill(2);
        return g;
    }
    static std::vector<bool> Pick(size_t n, std::initializer_list<size_t> rows) {
        std::vector<bool> s(n, false);
        for (size_t r : rows) s[r] = true;
        return s;
    }
};

// One selected piece is registered with its section; the same piece again
// is counted as registered already. The record carries the larger of D
// and minD; the list shows the axis labels and the ratio.
TEST_F(GirdRegisterTest, RegisteringASelectedPiece) {
    GirdDesign& g = Designed();
    ASSERT_EQ(g.ListRows().size(), 3u);
    GirdRegAsk ask = RegCalc(g, Pick(3, {1}), false, 0.7f);
    EXPECT_EQ(ask.text, "1ヶのデータを追加登録します。\r\n");
    ASSERT_EQ(ask.marks.size(), 1u);
    RegFromRows(g);
    ASSERT_EQ(B().Count(), 1);
    EXPECT_EQ(B().ListString(1), "2,2G1,5,1,9,1,1,120,240,1");
    ASSERT_EQ(g.RegLines.size(), 1u);
    const GirdRegLine& l = g.RegLines[0];
    EXPECT_EQ(l.name, "2G1");
    EXPECT_EQ(l.B, 120);
    EXPECT_EQ(l.D, 240);
    EXPECT_EQ(l.ref, 2);
    // The middle span by hand: 4 m, G 1000 + L1 500 N/m, 120 x 240 すぎ (Z
    // 1152, A 288, I 13820 reduced by 0.9 to 12438 (a span with joints), E
    // 700, fb 814, fs 66): bending 300000 / (1152 x 814) = 0.320, shear 4500
    // / (288 x 66) = 0.237; the deflection under G + L2 1250 N/m, 5 x 12.5
    // x 400^4 / 384 / 1000 / (700 x 12438) = 0.479 cm = L/836, governs:
    // 600 / 836 = 0.718.
    const double delta = 5 * 12.5 * std::pow(400.0, 4) / 384 / 1000 / (700 * 13820 * 0.9);
    EXPECT_NEAR(l.ratio, 600 / (400 / delta), 1e-3);
    EXPECT_EQ(g.GirdRow(2, 2).reg != 0, true);
    EXPECT_EQ(g.GirdRow(2, 1).reg, 0);

    ask = RegCalc(g, Pick(3, {1}), false, 0.7f);
    EXPECT_EQ(ask.text, "1ヶのデータは、既登録と同一部材です。ﾃﾞｰﾀを修正登録します。\r\n");
    EXPECT_TRUE(ask.marks.empty());
    ask = RegCalc(g, Pick(3, {}), false, 0.7f);
    EXPECT_EQ(ask.text, "");
}

// "判定比登録": every line whose ratio is at least the limit is taken,
// selected or not; below it only the selected ones.
TEST_F(GirdRegisterTest, RatioLimitTakesLinesUnselected) {
    struct Case {
        std::array<float, 3> ratios;
        std::initializer_list<size_t> selected;
        int added;
    };
    const Case cases[] = {{{0.69f, 0.7f, 0.95f}, {}, 2},
                          {{0.69f, 0.5f, 0.6f}, {}, 0},
                          {{0.69f, 0.5f, 0.6f}, {0}, 1}};
    for (const Case& c : cases) {
        ModelInit(-1);
        gModel.StoreyCount = 2;
        GirdDesign& g = Designed();
        for (int32_t r = 1; r <= 3; ++r) g.GirdRow(2, r).ratio = c.ratios[static_cast<size_t>(r - 1)];
        const GirdRegAsk ask = RegCalc(g, Pick(3, c.selected), true, 0.7f);
        EXPECT_EQ(static_cast<int>(ask.marks.size()), c.added) << ask.text;
        if (c.added > 0) {
            EXPECT_EQ(ask.text, std::to_string(c.added) + "ヶのデータを追加登録します。\r\n");
        }
    }
}

// Lines not registered: a beam with a same-height beam of the storey above
// is a dummy, a beam without load is not registered, a sill line neither.
TEST_F(GirdRegisterTest, DummyAndUnloadedLinesAreNotRegistered) {
    ThreeSpanBeam(180);
    Put(kind::kColm, 1, {Rec(1, 1), Rec(5, 1), Rec(9, 1), Rec(13, 1), Rec(1, 5), Rec(5, 5)});
    Put(kind::kGird, 2, {Rec(1, 1, 13, 1, 1, 120, 180), Rec(1, 5, 5, 5, 1, 120, 180)});
    // Dropped to the floor below: lies along beam 1 at its height.
    Put(kind::kGird, 3, {Rec(1, 1, 13, 1, 1, 120, 180, -100, -100)});
    WriteLoads({{Pt(1, 1), Pt(5, 1), 450, 4}, {Pt(5, 1), Pt(9, 1), 1000, 4},
                {Pt(9, 1), Pt(13, 1), 450, 4}});
    GirdDesign& g = Open();
    g.chkMin = true;
    g.AllCalc(0);
    g.GirdListFill(2);
    ASSERT_EQ(g.ListRows().size(), 4u);
    EXPECT_EQ(RowRegCheck(g, 2, g.GirdRow(2, 1)), -2);
    EXPECT_EQ(RowRegCheck(g, 2, g.GirdRow(2, 4)), 0);
    const GirdRegAsk ask = RegCalc(g, Pick(4, {0, 3}), false, 0);
    EXPECT_EQ(ask.text,
              "1ヶのデータは、荷重が作用していませんので、登録しません。"
              "1ヶのデータは、ﾀﾞﾐｰﾃﾞｰﾀですので、登録しません。");
    EXPECT_TRUE(ask.marks.empty());
}

// Declining the question takes the marks back: neither a later
// re-registration (as after a section change) nor a recalculation of the
// level registers them.
TEST_F(GirdRegisterTest, DeclinedRegistrationStaysDeclined) {
    GirdDesign& g = Designed();
    RegCalc(g, Pick(3, {1}), false, 0);
    RegFromRows(g);
    ASSERT_EQ(B().Count(), 1);
    const std::vector<std::string> before = B().Records();

    const GirdRegAsk ask = RegCalc(g, Pick(3, {0, 2}), false, 0);
    ASSERT_EQ(ask.marks.size(), 2u);
    RegCalcDecline(g, ask);
    EXPECT_EQ(g.GirdRow(2, 1).reg, 0);
    EXPECT_EQ(g.GirdRow(2, 3).reg, 0);
    RegFromRows(g);
    EXPECT_EQ(B().Records(), before);
    g.selectedStorey = 1;
    g.AllCalc(1);
    RegFromRows(g);
    EXPECT_EQ(B().Records(), before);
    EXPECT_EQ(g.RegLines.size(), 1u);
}

// A registered beam whose member moved: the batch reports it, leaves it
// out of the list and the next write-back drops it from the records.
// Before the list was ever built, writing it back keeps the records.
TEST_F(GirdRegisterTest, MovedBeamIsReportedAndDropped) {
    ThreeSpanBeam(180);
    WriteLoads({{Pt(1, 1), Pt(5, 1), 450, 4}, {Pt(5, 1), Pt(9, 1), 1000, 4},
                {Pt(9, 1), Pt(13, 1), 450, 4}});
    ASSERT_EQ(B().Add("2,2G1,5,1,9,1,1,120,240,1"), 1);
    ASSERT_EQ(B().Add("2,2G1,1,1,6,1,1,120,240,1"), 2);
    GirdDesign& g = Open();
    RegListToBeam(g);
    EXPECT_EQ(B().Count(), 2);
    g.AllCalc(0);
    const std::vector<std::string> shown = Shown();
    ASSERT_FALSE(shown.empty());
    EXPECT_NE(shown.back().find("2階 2G1 は移動されている。  個別計算登録から削除しました。"),
              std::string::npos)
        << shown.back();
    ASSERT_EQ(g.RegLines.size(), 1u);
    EXPECT_EQ(g.RegLines[0].index, 1);
    RegListToBeam(g);
    ASSERT_EQ(B().Count(), 1);
    EXPECT_EQ(B().ListString(1), "2,2G1,5,1,9,1,1,120,240,1");
}

// "すべて削除" empties the registered beams and keeps the wind-resisting
// ones; deleting a selected line writes the rest back.
TEST_F(GirdRegisterTest, DeletingKeepsWindBeams) {
    GirdDesign& g = Designed();
    RegCalc(g, Pick(3, {0, 1}), false, 0);
    RegFromRows(g);
    ASSERT_EQ(B().Count(), 2);
    B().WindBeamDataSet("2,1,2.5,1,120,240,0,0.5,1,1,13,1,0");
    ASSERT_EQ(B().WindBeamCount(), 1);
    RegRowsDelete(g, Pick(2, {0}));
    ASSERT_EQ(B().Count(), 1);
    EXPECT_EQ(B().ListString(1).substr(0, 14), "2,2G1,5,1,9,1,");
    EXPECT_EQ(g.GirdRow(2, 1).reg, 0);
    RegAllDelete(g);
    EXPECT_EQ(B().Count(), 0);
    EXPECT_TRUE(g.RegLines.empty());
    EXPECT_EQ(B().WindBeamCount(), 1);
    for (int32_t r = 1; r <= 3; ++r) EXPECT_EQ(g.GirdRow(2, r).reg, 0);
}

// A section change of a line recalculates it; a depth too small for it
// is searched deeper, and the other pieces of the beam take the section.
TEST_F(GirdRegisterTest, SectionChangeFollowsTheBeam) {
    GirdDesign& g = Designed();
    RegCalc(g, Pick(3, {1}), false, 0);
    RegFromRows(g);
    ASSERT_EQ(g.RegLines.size(), 1u);
    // 105 wide the middle span needs 240.
    EXPECT_EQ(RegRowsSectionSet(g, 0, 105, 150, 1), 0);
    EXPECT_EQ(g.RegLines[0].B, 105);
    EXPECT_EQ(g.RegLines[0].D, 240);
    EXPECT_LE(g.RegLines[0].ratio, 1.0f);
    for (int32_t r : {1, 3}) {
        EXPECT_EQ(g.GirdRow(2, r).B, 105) << r;
        EXPECT_EQ(g.GirdRow(2, r).minD, 240) << r;
    }
    EXPECT_EQ(RegRowsSectionSet(g, 0, 120, 300, 1), 0);
    RegListToBeam(g);
    EXPECT_EQ(B().ListString(1), "2,2G1,5,1,9,1,1,120,300,1");
}

// The selected print: a line whose beam is no longer registered is
// reported by its number and skipped.
TEST_F(GirdRegisterTest, SelectedPrintReportsAMissingBeam) {
    GirdDesign& g = Designed();
    RegCalc(g, Pick(3, {1}), false, 0);
    RegFromRows(g);
    ASSERT_EQ(g.RegLines.size(), 1u);
    B().DataReSet({});
    ResetAnswerWindow();
    ErrJobStart();
    RegPrintSelected(g, Pick(1, {0}), false);
    ASSERT_NE(ErrCollector(), nullptr);
    ErrJobEnd();
    const std::vector<std::string> shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("No.1 の部材座標値が見付かりません。"), std::string::npos) << shown[0];
}

}  // namespace
}  // namespace zel::test

namespace zel::test {
namespace {

// Opening the dialog after a wind-resisting beam's member was renumbered
// drops that record with its message; the record after it is still listed,
// width and depth as stored.
TEST_F(GirdDesignTest, WindBeamOfARenumberedMemberIsDropped) {
    Put(kind::kGird, 2, {Rec(1, 1, 5, 1, 1, 120, 180), Rec(1, 5, 5, 5, 1, 105, 240)});
    // The first names beam 2 on the segment of beam 1.
    B().WindBeamDataSet("2,2,1.5,1,180,120,0,0.5,1,1,5,1,0");
    B().WindBeamDataSet("2,2,1.5,1,240,105,4,0.42,1,5,5,5");
    ASSERT_EQ(B().WindBeamCount(), 2);
    platform.messages->Clear();
    GirdDesign& g = Open();
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].text,
              "耐風梁で 1ヶは移動しているので登録しませんでした");
    ASSERT_EQ(g.WindLines.size(), 1u);
    EXPECT_EQ(g.WindLines[0],
              (std::vector<std::string>{"1", "2", "2", "1.500", "1", "240", "105", "4.000", "0.42",
                                        "1.000", "5.000", "5.000", "5.000", "0"}));
    EXPECT_EQ(B().WindBeamCount(), 1);
}

// Two records of beam 2, the second on a stretch that is beam 1's now: the
// second is the one that goes, and the list and the records stay alike.
TEST_F(GirdDesignTest, MovedWindBeamIsRemovedByItsPlace) {
    Put(kind::kGird, 2, {Rec(1, 1, 5, 1, 1, 120, 180), Rec(1, 5, 5, 5, 1, 105, 240)});
    B().WindBeamDataSet("2,2,1.5,1,240,105,4,0.42,1,5,5,5");
    B().WindBeamDataSet("2,2,1.5,1,180,120,0,0.5,1,1,5,1,0");
    GirdDesign& g = Open();
    ASSERT_EQ(g.WindLines.size(), 1u);
    ASSERT_EQ(B().WindBeamCount(), 1);
    EXPECT_EQ(B().WindBeamData(1), "2,2,1.500,1,240,105,4.000,0.42,1.000,5.000,5.000,5.000,0");
    EXPECT_EQ(g.WindLines[0][10], "5.000");
}

}  // namespace
}  // namespace zel::test
