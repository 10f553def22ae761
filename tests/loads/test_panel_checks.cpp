// Checks of floor, balcony and roof panels.
#include <gtest/gtest.h>

#include "../model/model_fixture.h"
#include "common/apptype.h"
#include "loads/panel_checks.h"
#include "project/vqgene.h"
#include "test_support.h"

namespace zel::test {
namespace {

class PanelCheckTest : public ModelTest {
protected:
    VQGene gene;
    void SetUp() override {
        ModelTest::SetUp();
        CurrentAppType = 4;
        gene.FinishFlor().Add("床1,0,600,600,0,,0");
        gene.FinishFlor().Add("床2,0,600,600,0,,0");
        gene.FinishBalc().Add("バ1,0,400,400,0,,0");
        gene.FinishRoof().Add("屋1,0,900,900,0,,1");
        // Beams along y at x = 1, 3 and 5 on level 2 and on level 3.
        for (int16_t l : {2, 3})
            Put(kind::kGird, l, {Rec(1, 1, 1, 5), Rec(3, 1, 3, 5), Rec(5, 1, 5, 5)});
    }
    void TearDown() override {
        CurrentAppType = 0;
        ModelTest::TearDown();
    }
    static PolyRec Poly(std::initializer_list<Point> pts, float spec) {
        PolyRec p;
        int i = 0;
        for (const Point& v : pts) {
            p.x[static_cast<size_t>(i)] = v.x;
            p.y[static_cast<size_t>(i++)] = v.y;
        }
        p.p1 = spec;
        return p;
    }
};

TEST_F(PanelCheckTest, FloorsAcceptTheDummySpecificationAndNoMore) {
    // Direction 4 panels between x = 1 and 3: one support line... the two
    // beams: two lines. Direction 4 from x = 1 to 2 touches only beam 1.
    Put(kind::kFlor, 2, {Rec(1, 5, 2, 1, 3), Rec(1, 5, 2, 1, 4), Rec(1, 5, 2, 1, 2)});
    Put(kind::kEyuka, 2, {Rec(1, 1, 5, 5)});
    EXPECT_EQ(FlorDataCheck(0, &gene, 0), "2階 床荷重:No. 2 の仕様番号が大き過ぎます　： 4\r\n");
    // Two support lines, no support line, a shared zone.
    MemberRec z = Rec(1.5f, 5, 2.5f, 1, 1);
    z.zone = 6;
    Put(kind::kFlor, 2, {Rec(1, 5, 3, 1, 1), Rec(1.5f, 5, 2.5f, 1, 1), Rec(1, 5, 2, 1, 1), z});
    EXPECT_EQ(FlorDataCheck(0, &gene, 0),
              "2階 床荷重:No. 1   複数支持材あり\r\n"
              "2階 床荷重:No. 2 の支持材がない\r\n"
              "2階 床荷重:No. 4 の支持材がない\r\n"
              "2階 床荷重:No. 4　複数ゾーンは不可\r\n");
}

TEST_F(PanelCheckTest, SeismicFloorWithoutFloorIsReportedOnce) {
    Put(kind::kEyuka, 2, {Rec(1, 1, 5, 5), Rec(6, 1, 8, 5)});
    EXPECT_EQ(FlorDataCheck(0, &gene, 0), "2階  の 床ﾃﾞｰﾀが ｾｯﾄ されていない \r\n");
}

TEST_F(PanelCheckTest, PolygonFloorsWithSeveralOrNoSupportLines) {
    PolyRec wide = Poly({{1, 1}, {1, 5}, {5, 5}, {5, 1}, {1, 1}}, 1);
    PolyRec none = Poly({{6, 1}, {6, 5}, {8, 5}, {8, 1}, {6, 1}}, 3);
    PolyMemberSet(kind::kYuka3, 2, 1, wide);
    PolyMemberSet(kind::kYuka3, 2, 2, none);
    EXPECT_EQ(FlorDataCheck(0, &gene, 0),
              "2階 多角形床荷重:No. 1   複数支持材あり\r\n"
              "2階 多角形床荷重:No. 2 の支持材がない\r\n");
}

TEST_F(PanelCheckTest, BalconiesUpToTheirCount) {
    Put(kind::kBalc, 2, {Rec(1, 5, 2, 1, 1), Rec(1, 5, 2, 1, 2), Rec(1, 5, 2, 1, 0)});
    Put(kind::kEbalc, 2, {Rec(1, 1, 2, 5)});
    EXPECT_EQ(BalcDataCheck(0, &gene, 0),
              "2階 ﾊﾞﾙｺﾆｰ荷重:No. 2 の仕様番号が大き過ぎます　： 2\r\n"
              "2階 ﾊﾞﾙｺﾆｰ荷重:No. 3 の荷重が ｾｯﾄ されていない \r\n");
}

TEST_F(PanelCheckTest, RoofMultiSupportFindingsComeFirst) {
    Put(kind::kRoof, 3, {Rec(1, 5, 2, 1, 1), Rec(1, 5, 3, 1, 5)});
    Put(kind::kEyane, 3, {Rec(1, 1, 5, 5)});
    EXPECT_EQ(RoofDataCheck(0, &gene, 0),
              "R階 屋根荷重:No. 2   複数支持材あり\r\n"
              "  (屋根荷重は 1 本の梁・母屋で支持される範囲ごとに入力してください)\r\n"
              "\r\n"
              "R階 屋根荷重:No. 2 の仕様番号が大き過ぎます　： 5\r\n");
    // A roof without seismic roof.
    gMembers.plain[kind::kEyane].Reset(2, 4, 1);
    Put(kind::kRoof, 3, {Rec(1, 5, 2, 1, 1), Rec(999, 5, 3, 1, 5)});
    EXPECT_EQ(RoofDataCheck(0, &gene, 0), "R階  の 地震屋根ﾃﾞｰﾀが ｾｯﾄ されていない \r\n");
}

// Each support finding of a roof says how it is mended on the next line;
// findings of one kind in a row share one such line, after the last.
TEST_F(PanelCheckTest, RoofSupportFindingsSayHowToMendThem) {
    const std::string multiMend =
        "  (屋根荷重は 1 本の梁・母屋で支持される範囲ごとに入力してください)\r\n";
    const std::string noneMend =
        "  (屋根荷重の範囲内に、垂木と直交する梁・母屋を入力してください)\r\n";
    Put(kind::kEyane, 3, {Rec(1, 1, 8, 5)});
    // Two panels over beams 1 and 3 (two lines each), one between them, one
    // away from every beam, one over beam 5 alone, one away from every beam
    // with a shared zone: No. 4 and No. 6 share the mend, which comes before
    // No. 6's zone finding.
    MemberRec zoned = Rec(7, 5, 8, 1, 1);
    zoned.zone = 6;
    Put(kind::kRoof, 3,
        {Rec(1, 5, 3, 1, 1), Rec(1, 5, 3, 1, 1), Rec(1.5f, 5, 2.5f, 1, 1), Rec(6, 5, 7, 1, 1),
         Rec(4.5f, 5, 5.5f, 1, 1), zoned});
    EXPECT_EQ(RoofDataCheck(0, &gene, 0),
              "R階 屋根荷重:No. 1   複数支持材あり\r\n"
              "R階 屋根荷重:No. 2   複数支持材あり\r\n" +
                  multiMend +
                  "\r\n"
                  "R階 屋根荷重:No. 3 の支持材がない\r\n"
                  "R階 屋根荷重:No. 4 の支持材がない\r\n"
                  "R階 屋根荷重:No. 6 の支持材がない\r\n" +
                  noneMend + "R階 屋根荷重:No. 6　複数ゾーンは不可\r\n");
    // Polygonal roofs: each finding with its mend. One over two purlins,
    // one away from every member.
    gMembers.plain[kind::kRoof].Reset(2, 4, 1);
    Put(kind::kMoya, 3, {Rec(6.5f, 1, 6.5f, 5), Rec(7.5f, 1, 7.5f, 5)});
    PolyMemberSet(kind::kYane3, 3, 1, Poly({{6, 1}, {6, 5}, {8, 5}, {8, 1}, {6, 1}}, 1));
    PolyMemberSet(kind::kYane3, 3, 2, Poly({{9, 1}, {9, 5}, {10, 5}, {10, 1}, {9, 1}}, 1));
    EXPECT_EQ(RoofDataCheck(0, &gene, 0),
              "R階 多角形屋根荷重:No. 1   複数支持材あり\r\n" + multiMend +
                  "R階 多角形屋根荷重:No. 2 の支持材がない\r\n" + noneMend);
}

// The help page's section on roof loads quotes the findings as the check
// writes them and names the mends their lines give.
TEST(RoofLoadHelpTest, HelpQuotesTheFindingsAndTheirMends) {
    const std::string help =
        test::ReadFileBytes(std::string(ZEL_TEST_DATA) + "/../../help/doc/zelwood3.html");
    ASSERT_FALSE(help.empty());
    for (const char* text : {"<h2>屋根荷重とその支持材</h2>", "2階 屋根荷重:No. 1   複数支持材あり",
                             "R階 屋根荷重:No. 1   複数支持材あり",
                             "2階 屋根荷重:No. 1 の支持材がない", "自動割付", "算入階"})
        EXPECT_NE(help.find(text), std::string::npos) << text;
}

TEST_F(PanelCheckTest, PanelSizeAgainstTwoModules) {
    gModel.ModuleLength = 0.91f;
    // Direction 3 spanning exactly 1.82 m in y passes; 1.83 m does not.
    Put(kind::kFlor, 2, {Rec(1, 1, 3, 2.82f), Rec(1, 1, 3, 2.83f)});
    EXPECT_EQ(FlorDataCheck(1, &gene, 0),
              "2階 床荷重:No. 2 の荷重の大きさがﾓｼﾞｭｰﾙの2倍を超えている\r\n");
    Put(kind::kRoof, 3, {Rec(1, 5, 2.83f, 1)});
    EXPECT_EQ(RoofDataCheck(1, &gene, 0),
              "R階 ﾔﾈ荷重:No. 1 の荷重の大きさがﾓｼﾞｭｰﾙの2倍を超えている\r\n");
}

TEST_F(PanelCheckTest, TypesOneAndThreeAndTheMixedSecondFloor) {
    Put(kind::kFlor, 2, {Rec(1, 5, 2, 1, 9)});
    CurrentAppType = 1;
    EXPECT_EQ(FlorDataCheck(0, &gene, 0), "");
    CurrentAppType = 3;
    EXPECT_EQ(BalcDataCheck(0, &gene, 0), "");
    EXPECT_EQ(RoofDataCheck(0, &gene, 0), "");
    // An RC second floor with the first-storey output off: level 2 unchecked.
    CurrentAppType = 4;
    gModel.MixStructureKind = 1;
    gModel.FirstWoodStorey = 2;
    EXPECT_EQ(FlorDataCheck(0, &gene, 0), "");
    EXPECT_NE(FlorDataCheck(0, &gene, 1), "");
}

}  // namespace
}  // namespace zel::test
