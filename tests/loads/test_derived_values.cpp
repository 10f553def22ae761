// Values derived from the model that later calculations share: finish rows
// with loads, wall settings in the plan, walls on an axis, seismic-floor
// extent and numbering, short kind names, live loads and the members
// lying on a segment.
#include <gtest/gtest.h>

#include <string>

#include "../model/model_fixture.h"
#include "common/apptype.h"
#include "document/vqdezedado.h"
#include "loads/derived_values.h"
#include "loads/input_checks.h"
#include "materials/vqdatabase.h"
#include "project/vqgene.h"
#include "test_support.h"

namespace zel::test {
namespace {

class DerivedValueTest : public ModelTest {
protected:
    VQGene gene;
    void SetUp() override {
        ModelTest::SetUp();
        CurrentAppType = 4;
        gCheckContext = InputCheckContext{};
        gene.FinishFlor().Add("畳敷,340,340,340,1,,0");
        gene.FinishFlor().Add("吹抜け,0,0,0,0,,0");
        gene.FinishRoof().Add("瓦ぶき,640,640,640,0,,2");
        gene.FinishRoof().Add("軒天,640,0,640,0,,1");  // no frame load
    }
    void TearDown() override {
        gCheckContext = InputCheckContext{};
        CurrentAppType = 0;
        ModelTest::TearDown();
    }
    static PolyRec Poly(std::initializer_list<std::pair<float, float>> pts, float p1,
                        float p2 = 0) {
        PolyRec p;
        size_t i = 0;
        for (const auto& [x, y] : pts) {
            p.x[i] = x;
            p.y[i] = y;
            ++i;
        }
        p.p1 = p1;
        p.p2 = p2;
        return p;
    }
};

TEST_F(DerivedValueTest, FinishRowsWithLoads) {
    EXPECT_EQ(FinishDamyIndex(kind::kRoof, 1, &gene), 1);
    EXPECT_EQ(FinishDamyIndex(kind::kEyane3, 2, &gene), -2);
    EXPECT_EQ(FinishDamyIndex(kind::kEyuka, 2, &gene), -2);
    EXPECT_EQ(FinishDamyIndex(kind::kFlor, 1, &gene), 1);
    EXPECT_EQ(FinishDamyIndex(kind::kColm, 1, &gene), 0);
    // Other application types read the value as a unit weight.
    CurrentAppType = 1;
    EXPECT_EQ(FinishDamyIndex(kind::kRoof, 2, &gene), 2);
    EXPECT_EQ(FinishDamyIndex(99, 7, nullptr), 7);
}

TEST_F(DerivedValueTest, SeismicFloorExtentAndNumbering) {
    float lo = 0, hi = 5.5f;
    // A storage floor and one without finish loads: no ordinary floor.
    Put(kind::kEyuka, 2, {Rec(1, 1, 4, 3, 1, 1), Rec(0.5f, 1, 2, 2, 2)});
    EYukaExtent(2, 3, lo, hi, &gene);
    EXPECT_EQ(lo, 9999.0f);
    EXPECT_EQ(hi, 5.5f);
    MemberSet(kind::kEyuka, 2, 3, Rec(2, 0.5f, 6, 2, 1));
    PolyMemberSet(kind::kEyuka3, 2, 1, Poly({{1, 3}, {7, 3}, {7, 6}}, 1));
    EYukaExtent(2, 3, lo, hi, &gene);
    EXPECT_EQ(lo, 1.0f);
    EXPECT_EQ(hi, 7.0f);
    hi = 0;
    EYukaExtent(2, 1, lo, hi, &gene);
    EXPECT_EQ(lo, 0.5f);
    EXPECT_EQ(hi, 6.0f);

    MemberSet(kind::kEyuka, 2, 4, Rec(6, 0.5f, 8, 2, 1, 1));
    EYukaNumbering(2, &gene);
    const MemberArray& r = gMembers.plain[kind::kEyuka];
    EXPECT_EQ(r.At(2, 1).p4, 1.0f);  // storage floors
    EXPECT_EQ(r.At(2, 4).p4, 2.0f);
    EXPECT_EQ(r.At(2, 3).p4, 1.0f);  // ordinary floors
    EXPECT_EQ(r.At(2, 2).p4, 0.0f);  // no finish loads: no number
    EXPECT_EQ(gMembers.polys[kind::kEyuka3].At(2, 1).i3, 2);
}

TEST_F(DerivedValueTest, WallSettingsInThePlan) {
    Put(kind::kEwall, 1, {Rec(1, 1, 1, 3, 1, 0), Rec(1, 1, 3, 1, 1, 3)});
    Put(kind::kEwall, 2, {Rec(1, 1, 1, 3, 1, 0), Rec(1, 1, 3, 3, 1, 0)});
    EXPECT_EQ(BraceHoukouExist(), 0);
    EXPECT_EQ(KaidakaSaExist(), 0);
    EXPECT_EQ(NaNaMeEwallFind(), 2);  // storey 2's wall 2
    EXPECT_EQ(KeisyaEwallFind(), 0);
    MemberSet(kind::kEwall, 2, 1, Rec(1, 1, 1, 3, 1, 2, 0, 0, 0.1f));
    EXPECT_EQ(BraceHoukouExist(), 1);
    EXPECT_EQ(KeisyaEwallFind(), 1);
    // A deleted wall's height difference does not count, a stored one does.
    MemberSet(kind::kPEwall, 1, 1, Rec(9999, 1, 1, 3, 1, 1, -0.2f));
    EXPECT_EQ(KaidakaSaExist(), 0);
    MemberSet(kind::kPEwall, 1, 3, Rec(5, 1, 5, 3, 1, 1, -0.2f));
    EXPECT_EQ(KaidakaSaExist(), 1);
}

TEST_F(DerivedValueTest, LoadCasesAndEccentricitySwitches) {
    VQdezeDado doc;
    Put(kind::kEwall, 1, {Rec(1, 1, 1, 3, 1, 1)});
    doc.CalcCondition_V(5, 1);
    EXPECT_EQ(KaryokuCaseCount(&doc, 1), 4);
    EXPECT_EQ(KaryokuCaseCount(&doc, 0), 1);
    EXPECT_EQ(KaryokuCaseCount(nullptr, 1), 1);
    // Types 2 and 4 always consider one-sided braces; type 1 may not.
    CurrentAppType = 1;
    doc.CalcCondition_V(5, 0);
    EXPECT_EQ(KaryokuCaseCount(&doc, 1), 1);
    EXPECT_EQ(HensinConditionCode(&doc), 0);
    doc.CalcCondition_Hensin(2, 1);  // sets condition 0 with it
    EXPECT_EQ(HensinConditionCode(&doc), 1 + 4);
    EXPECT_EQ(UnitStiffnessRad(), 150);
    EXPECT_EQ(BaseStrengthPo(), 1960.0f);
}

TEST_F(DerivedValueTest, WallOnAnAxisLine) {
    // Wall 1 has no height at either end; wall 2 stands on x = 3.
    Put(kind::kWall, 2, {Rec(3, 0, 3, 4, 1, 0, 0), Rec(3, 4, 3, 8, 1, 0, 2.5f)});
    EXPECT_EQ(WallOnAxisFind(2, 1, 3.0005f, 0), 2);
    EXPECT_EQ(WallOnAxisFind(2, 1, 3.002f, 0), 0);
    EXPECT_EQ(WallOnAxisFind(2, 2, 3.0f, 0), 0);
    // Handrails on request; level 1 takes those of level 2.
    Put(kind::kBwall, 2, {Rec(0.5f, 5, 6, 5, 0, 1.1f, 1.1f)});
    EXPECT_EQ(WallOnAxisFind(1, 2, 5.0f, 0), 0);
    EXPECT_EQ(WallOnAxisFind(1, 2, 5.0f, 1), 1);
}

TEST_F(DerivedValueTest, ShortKindNames) {
    std::array<std::string, 25> n;
    MemberShortNameSet(n);
    EXPECT_EQ(n[1], "ﾊｼﾗ");
    EXPECT_EQ(n[8], "補ｶﾍﾞ");
    EXPECT_EQ(n[24], "ﾌﾞﾝﾌﾟ");
    EXPECT_EQ(n[4], "");
    EXPECT_EQ(n[15], "");
    gModel.MixStructureKind = 1;
    MemberShortNameSet(n);
    EXPECT_EQ(n[15], "Sﾊｼﾗ");
    EXPECT_EQ(n[16], "Sﾊﾘ");
    gModel.MixStructureKind = 2;
    MemberShortNameSet(n);
    EXPECT_EQ(n[15], "RCﾊｼﾗ");
    EXPECT_EQ(n[16], "RCﾊﾘ");
}

TEST_F(DerivedValueTest, LiveLoadsOfTheDatabase) {
    std::array<int16_t, 3> ll{-1, -1, -1};
    EXPECT_EQ(LLValuesGet(1, ll), 0);  // no database: untouched
    EXPECT_EQ(ll[0], -1);
    ASSERT_TRUE(MaterialDatabaseLoad(std::string(ZEL_TEST_DATA) + "/../../database/sample.vdb"));
    LLValuesGet(1, ll);  // dwelling rooms: floor slab, frame, seismic
    EXPECT_EQ(ll, (std::array<int16_t, 3>{1800, 1300, 600}));
    MaterialDatabaseReset();
}

TEST_F(DerivedValueTest, MembersOnASegment) {
    // Beam 1 on columns at x = 3, 5 and 7; cantilever 1 from its tip at x = 1
    // to its fixed end on the beam's start.
    Put(kind::kColm, 1, {Rec(3, 1), Rec(5, 1), Rec(7, 1)});
    Put(kind::kGird, 2, {Rec(3, 1, 7, 1)});
    Put(kind::kCgrd, 2, {Rec(1, 1, 3, 1)});
    EXPECT_EQ(GirdSpanMatch(2, 1, Rec(3, 1, 7, 1)), 1);
    EXPECT_EQ(GirdSpanMatch(2, 1, Rec(5, 1, 7, 1)), 1);
    EXPECT_EQ(GirdSpanMatch(2, 1, Rec(4, 1, 6, 1)), 0);
    EXPECT_EQ(GirdSpanMatch(2, -1, Rec(1, 1, 3, 1)), -1);

    EXPECT_EQ(FindMixMember(2, Rec(4, 1, 6, 1)), 1);
    EXPECT_EQ(FindMixMember(2, Rec(1.5f, 1, 2.5f, 1)), -1);
    EXPECT_EQ(FindMixMember(2, Rec(4, 2, 6, 2)), 0);
    EXPECT_EQ(FindMixMember(1, Rec(1.5f, 1, 2.5f, 1)), 0);  // no cantilevers on level 1
    // An RC beam of a mixed structure with a timber second floor.
    gModel.MixStructureKind = 2;
    gModel.Mix2FlorKind = 1;
    Put(kind::kRcGird, 2, {Rec(3, 4, 7, 4)});
    EXPECT_EQ(FindMixMember(2, Rec(4, 4, 5, 4)), 1001);
}

TEST_F(DerivedValueTest, WallSpreadAndSideEndText) {
    Put(kind::kEwall, 1, {Rec(1, 0, 1, 2), Rec(4, 0, 4, 2), Rec(2, 0, 3, 1), Rec(0.5f, 5, 6, 5)});
    EXPECT_EQ(EwallSpread(1, 1), 3.0f);
    EXPECT_EQ(EwallSpread(1, 2), 5.0f - 0.5f);
    gCheckContext.walls.quaterEwCheck = [] { return std::string("側端部\r\n"); };
    gCheckContext.walls.keisyaJikuFactor = [](int16_t, int32_t w, float& o) {
        o = 0;
        return w == 2 ? 0.0f : 1.0f;
    };
    EXPECT_EQ(EwallQuaterCheck(), "側端部\r\n耐力壁60度未満で無効データ\r\n 1F-No.2(0.000)\r\n");
}

}  // namespace
}  // namespace zel::test
