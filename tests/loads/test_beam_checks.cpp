// Beam properties, species against the database, cantilevers continuing
// beams, the mixed-structure options, spans and the diaphragm conditions;
// and the area comparison of seismic-weight and load members.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check_fixture.h"
#include "common/apptype.h"
#include "common/vqerror.h"
#include "document/vqdezedado.h"
#include "loads/area_compare.h"
#include "loads/beam_checks.h"
#include "loads/input_checks.h"
#include "materials/vqdatabase.h"
#include "project/vqgene.h"
#include "test_support.h"

namespace zel::test {
namespace {

using BeamCheckTest = CheckTest;

TEST_F(BeamCheckTest, PropertiesGoToTheCollector) {
    Put(kind::kGird, 2, {Rec(1, 1, 5, 1, 0, 0, 240), Rec(1, 3, 5, 3, 1, 120, 240)});
    Put(kind::kCgrd, 3, {Rec(7, 1, 5, 1, 1, 0, 180)});
    ErrJobStart();
    GirdPropertyCheck();
    EXPECT_EQ(ErrCollector()->List(ErrMsgKind::Element),
              "2F 梁 No.1 樹種が設定されていない\r\n2F 梁 No.1 巾が設定されていない\r\n"
              "3F 片持梁 No.1 巾が設定されていない\r\n");
    // On the RC storeys of a mixed structure a cantilever carries EI and weight.
    ErrCollectorResetForTest();
    gModel.MixStructureKind = 2;
    gModel.FirstWoodStorey = 1;
    gModel.Mix2FlorKind = 1;
    Put(kind::kCgrd, 2, {Rec(7, 1, 5, 1, 0, 0, 180)});
    ErrJobStart();
    GirdPropertyCheck();
    const std::string e = ErrCollector()->List(ErrMsgKind::Element);
    EXPECT_NE(e.find("2F 片持梁 No.1 EIが設定されていない\r\n"), std::string::npos) << e;
    EXPECT_NE(e.find("2F 片持梁 No.1 重量が設定されていない\r\n"), std::string::npos);
}

TEST_F(BeamCheckTest, SpeciesBeyondTheDatabase) {
    ASSERT_TRUE(MaterialDatabaseLoad(std::string(ZEL_TEST_DATA) + "/../../database/sample.vdb"));
    const int16_t count = MaterialDatabase()->Wood().WoodCount();
    Put(kind::kGird, 2, {Rec(1, 1, 5, 1, static_cast<float>(count), 120, 240)});
    EXPECT_EQ(GirdWoodNoCheck(), "");
    Put(kind::kCgrd, 3, {Rec(7, 1, 5, 1, static_cast<float>(count + 1), 120, 180)});
    EXPECT_EQ(GirdWoodNoCheck(), "ﾃﾞｰﾀﾍﾞｰｽに登録されていない樹種が使用されています。\r\n登録数：" +
                                     std::to_string(count) +
                                     "  MaxNo.=" + std::to_string(count + 1));
    CurrentAppType = 1;
    EXPECT_EQ(GirdWoodNoCheck(), "");
}

TEST_F(BeamCheckTest, CantileversContinuingBeams) {
    Put(kind::kGird, 2, {Rec(1, 1, 5, 1)});
    // Cantilever 1 runs on from the beam's end; cantilever 2 stands alone.
    Put(kind::kCgrd, 2, {Rec(7, 1, 5, 1), Rec(7, 4, 9, 4)});
    EXPECT_EQ(CantiGirdCheck(), "2F  片持梁No.2 が梁の延長となっていない\r\n");
}

TEST_F(BeamCheckTest, MixedStructureWithoutRcColumns) {
    gModel.MixStructureKind = 2;
    VQdezeDado doc;
    doc.SetAllClass();
    EXPECT_FALSE(MixColmOptionCheck(&doc));  // no option on: nothing asked
    EXPECT_TRUE(platform.messages->asked().empty());
    doc.Mix1FOut(1);
    doc.CalcCondition_V(4, 1);
    doc.Gene()->Mix2Flor(1);
    platform.messages->QueueAnswer(kResNo);
    EXPECT_TRUE(MixColmOptionCheck(&doc));
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].text,
              "混構造柱が設定されていません\r\n1階軸力出力・混構造梁の曲げ影響・2階木造床\r\n"
              "を無視します\r\nよろしいですか？");
    EXPECT_EQ(doc.Mix1FOut(), 1);
    EXPECT_EQ(doc.CalcCondition_V(4), 1);
    EXPECT_EQ(doc.Gene()->Mix2Flor(), 1);
    platform.messages->QueueAnswer(kResYes);
    EXPECT_FALSE(MixColmOptionCheck(&doc));
    EXPECT_EQ(doc.Mix1FOut(), 0);
    EXPECT_EQ(doc.CalcCondition_V(4), 0);
    EXPECT_EQ(doc.Gene()->Mix2Flor(), 0);
    // An RC column on storey 1: nothing to ask.
    doc.Mix1FOut(1);
    Put(kind::kRcColm, 1, {Rec(1, 1)});
    EXPECT_FALSE(MixColmOptionCheck(&doc));
    EXPECT_EQ(platform.messages->asked().size(), 2u);
}

TEST_F(BeamCheckTest, SpansBetweenSupports) {
    Put(kind::kColm, 1, {Rec(1, 1), Rec(4.64f, 1)});
    Put(kind::kGird, 2, {Rec(1, 1, 4.64f, 1), Rec(1, 3, 5, 3)});
    std::vector<MemberRec> spans;
    ASSERT_EQ(GirdSpanList(2, 1, spans), 1);
    EXPECT_FLOAT_EQ(spans[0].p1, 3.64f);
    EXPECT_EQ(spans[0].x1, 1.0f);
    EXPECT_EQ(spans[0].x2, 4.64f);
    // A column between: two spans; the longest first in the other list.
    Put(kind::kColm, 1, {Rec(1, 1), Rec(4.64f, 1), Rec(2, 1)});
    ASSERT_EQ(GirdSpanList(2, 1, spans), 2);
    EXPECT_FLOAT_EQ(spans[0].p1, 1.0f);
    EXPECT_FLOAT_EQ(spans[1].p1, 2.64f);
    ASSERT_EQ(GirdSpanListMax(2, 1, spans), 2);
    EXPECT_FLOAT_EQ(spans[0].p3, 2.64f);
    EXPECT_EQ(spans[0].p2, 2.0f);
    // Beam 2 has no support: a warning and no span.
    ErrJobStart();
    EXPECT_EQ(GirdSpanList(2, 2, spans), 0);
    EXPECT_EQ(ErrCollector()->WarningError(), "●2F 梁No.2 のｽﾊﾟﾝ計算で支点検索ｴﾗｰ\r\n");
}

TEST_F(BeamCheckTest, DiaphragmConditions) {
    EXPECT_EQ(HorizonDataCheck(), "");
    gModel.ZoningSetting = 3;
    Put(kind::kEwall, 2, {Rec(1, 1, 1, 3), Rec(1, 1, 3, 3)});
    PolyRec p;
    p.x = {1, 3, 3};
    p.y = {1, 1, 3};
    PolyMemberSet(kind::kEyuka3, 2, 1, p);
    EXPECT_EQ(HorizonDataCheck(),
              "スキップでないこと\r\n多角形地震床がないこと\r\n斜め耐力壁がないこと\r\n");
}

// Floors of one finish number, seismic and load side.
class AreaCompareTest : public BeamCheckTest {
protected:
    VQGene gene;
    void SetUp() override {
        BeamCheckTest::SetUp();
        gene.FinishFlor().Add("畳敷,340,340,340,1,,0");
        gene.FinishRoof().Add("瓦ぶき,640,640,640,0,,2");
        gCheckContext = InputCheckContext{};
        gCheckContext.gene = &gene;
        Put(kind::kEyuka, 2, {Rec(1, 1, 5, 3.5f, 1)});  // 10.0 m²
    }
    void TearDown() override {
        gCheckContext = InputCheckContext{};
        EasyMode = 0;
        BeamCheckTest::TearDown();
    }
};

TEST_F(AreaCompareTest, SmallDifferenceIsListedOnlyWhenAsked) {
    Put(kind::kFlor, 2, {Rec(1, 1, 5, 3.525f, 1)});  // 10.1 m²
    float d = 1;
    EXPECT_EQ(MensekiCheck(kind::kFlor, 0, d, 1),
              "床\r\n仕様番号1 : 2F\r\n  地震用面積 : 10.000   ﾃﾞｰﾀ数 : 1\r\n"
              "  荷重用面積 : 10.100   ﾃﾞｰﾀ数 : 1\r\n  誤差 : 0.100\r\n\r\n");
    EXPECT_NEAR(d, 0.1f, 1e-5);
    d = 1;
    EXPECT_EQ(MensekiCheck(kind::kFlor, 0, d, 0), "");
    EXPECT_EQ(d, 0.0f);
}

TEST_F(AreaCompareTest, DifferenceOverTheToleranceStaysFlagged) {
    Put(kind::kFlor, 2, {Rec(1, 1, 5, 3.575f, 1)});  // 10.3 m²
    Put(kind::kEyuka, 3, {Rec(1, 1, 5, 3.5f, 1)});
    Put(kind::kFlor, 3, {Rec(1, 1, 5, 3.5f, 1)});  // level 3 agrees
    float d = 2;
    const std::string t = MensekiCheck(kind::kEyuka, 0, d, 0);
    EXPECT_EQ(t.substr(0, t.find("仕様番号")), "床データに地震用と荷重用で誤差があります\r\n");
    EXPECT_NEAR(d, 0.3f, 1e-5);
    EXPECT_NE(t.find("仕様番号1 : RF"), std::string::npos);  // listed though it agrees
    // A finish number outside the list is counted on neither side.
    MemberSet(kind::kFlor, 2, 1, Rec(1, 1, 5, 3.575f, 2));
    d = 1;
    EXPECT_EQ(MensekiCheck(kind::kFlor, 2, d, 1).find("荷重用面積 : 10.300"), std::string::npos);
}

TEST_F(AreaCompareTest, WhatRunsAndWhatDoesNot) {
    float d = 5;
    VQGene empty;
    gCheckContext.gene = &empty;
    EXPECT_EQ(MensekiCheck(kind::kFlor, 0, d, 1), "");  // no finish list
    EXPECT_EQ(d, 5.0f);
    gCheckContext.gene = &gene;
    EXPECT_EQ(MensekiCheck(kind::kRoof, 1, d, 1), "指定の階が不適当です。");
    EXPECT_EQ(MensekiCheck(kind::kFlor, 1, d, 1), "");  // runs: nothing on level 1
    EXPECT_EQ(MensekiCheck(kind::kColm, 0, d, 1), "");
    EXPECT_EQ(d, 0.0f);
    CurrentAppType = 1;
    EasyMode = 1;
    d = 5;
    EXPECT_EQ(MensekiCheck(kind::kFlor, 0, d, 1), "");
    EXPECT_EQ(d, 5.0f);
    EasyMode = 0;
    EXPECT_EQ(MensekiCheck(kind::kFlor, 0, d, 1), "");  // types 1 and 3 do not compare
    EXPECT_EQ(d, 0.0f);
}

TEST_F(AreaCompareTest, RoofPlanesAgainstTheSeismicRoof) {
    // A 4 x 2.5 m seismic roof on level 3 and one roof plane over ridges
    // that do not meet.
    Put(kind::kEyane, 3, {Rec(1, 1, 5, 3.5f, 1)});
    Put(kind::kRoof, 3, {Rec(1, 1, 5, 3.5f, 1)});
    Put(kind::kMune, 3, {Rec(1, 1, 5, 1), Rec(5, 2, 5, 3.5f), Rec(5, 3.5f, 1, 3.5f)});
    PolyRec p;
    p.x = {1, 2, 3};
    p.p1 = 3;
    PolyMemberSet(kind::kYanemem, 3, 1, p);
    float d = 1;
    const std::string t = MensekiCheck(kind::kYanemem, 3, d, 0);
    EXPECT_NE(t.find("R階の屋根面を構成する棟データに連続性がありません\r\n"), std::string::npos)
        << t;
    EXPECT_EQ(t.find("屋根面面積"), std::string::npos);

    // Four ridges round the same rectangle: the plane's area against a
    // seismic roof 0.3 m² larger.
    Put(kind::kMune, 3,
        {Rec(1, 1, 5, 1), Rec(5, 1, 5, 3.5f), Rec(5, 3.5f, 1, 3.5f), Rec(1, 3.5f, 1, 1)});
    p.x = {1, 2, 3, 4};
    p.p1 = 4;
    PolyMemberSet(kind::kYanemem, 3, 1, p);
    MemberSet(kind::kEyane, 3, 1, Rec(1, 1, 5, 3.575f, 1));
    d = 1;
    EXPECT_EQ(MensekiCheck(kind::kYanemem, 3, d, 0),
              "屋根データに地震用と荷重用で誤差があります\r\n仕様番号1 : RF\r\n"
              "  地震用面積 : 10.300   ﾃﾞｰﾀ数 : 1\r\n  荷重用面積 : 10.000   ﾃﾞｰﾀ数 : 1\r\n"
              "  誤差 : 0.300\r\n\r\n地震用と屋根面で誤差があります\r\n"
              "屋根面面積 : 10.000   ﾃﾞｰﾀ数 : 1\r\n誤差 : 0.300\r\n\r\n");
}

}  // namespace
}  // namespace zel::test
