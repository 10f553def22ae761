// Checks of the property fields, the panel check and the inclination rule.
#include <gtest/gtest.h>

#include "document/vqdezedado.h"
#include "list_fixture.h"
#include "project/vqgene.h"
#include "walls/vqejiku.h"

namespace zel::test {
namespace {

class CheckTest : public ListTest {
protected:
    // The check of field k on value v after the other fields are set.
    int16_t Check(int16_t k, const std::string& v,
                  std::initializer_list<std::pair<int, const char*>> others = {}) {
        for (auto [i, t] : others) FieldSet(*w, i, t);
        FieldSet(*w, k, v);
        for (std::string& s : w->panel.messages) s.clear();
        return PropCheck(*w, k, FieldValue(*w, k));
    }
    const std::string& Message(int k) { return w->panel.messages[static_cast<size_t>(k)]; }
};

TEST_F(CheckTest, InclinedWallNeedsSixtyDegrees) {
    Show(2, kind::kWall);                       // storey 2 is 2.8 m
    EXPECT_EQ(Check(3, "1.7", {{4, "0"}}), 1);  // 58.7°
    EXPECT_EQ(Message(3),
              "傾斜軸組としては60度以上としてください(未満は屋根とする)\r\n(絶対値1.617未満)");
    EXPECT_EQ(Check(3, "1.6", {{4, "0"}}), 0);  // 60.3°
    EXPECT_EQ(Check(3, "-1.7", {{4, "0"}}), 1);
    EXPECT_EQ(Check(4, "1.0", {{3, "0.5"}}), 1);
    EXPECT_EQ(Message(4), "XY両方向傾斜は不可");
    EXPECT_NEAR(KeisyaOffsetMax(1.7f, 2.8f), 1.6166f, 1e-4f);
    EXPECT_EQ(KeisyaOffsetMax(1.6f, 2.8f), 0.0f);
}

// The 剛 panel's ⊿Qa: the project's list holds one floor of 3.92 kN/m and
// no angle brace, so 3.92 is the most; beyond it the refusal says where the
// bound comes from and how to add a row.
TEST_F(CheckTest, DiaphragmQaBeyondTheListSaysHowToAddARow) {
    Show(2, kind::kYukaGousei);
    EXPECT_EQ(Check(0, "3.92"), 0);
    EXPECT_EQ(Check(0, "3.93"), 1);
    EXPECT_EQ(Message(0),
              "⊿Qa は 0.00～3.92 としてください\r\n"
              "上限はﾌﾟﾛｼﾞｪｸﾄの水平構面ﾘｽﾄの 床・ﾔﾈ と 火打ち の⊿Qaの最大値の和です。"
              "より大きな値は ﾂｰﾙ → 水平構面仕様編集 でﾘｽﾄに行を追加し、"
              "ﾌﾟﾛｼﾞｪｸﾄに保存してから選んでください。");
}

TEST_F(CheckTest, InclinedBearingWallFields) {
    Show(1, kind::kEwall);
    // Inclined with no offset: refused, and the frame falls back to normal.
    EXPECT_EQ(Check(4, "0", {{3, "1"}}), 1);
    EXPECT_EQ(Message(4), "傾斜指定で、傾斜寸法がゼロ");
    EXPECT_EQ(Field(3), "0");
    // Normal with an offset: the offset is refused.
    EXPECT_EQ(Check(4, "0.3", {{3, "0"}}), 1);
    EXPECT_EQ(Message(4), "非傾斜指定で、傾斜寸法が非ゼロ");
    // Another code with an offset: refused, the code becomes 1.
    EXPECT_EQ(Check(4, "0.3", {{3, "2"}}), 1);
    EXPECT_EQ(Message(4), "傾斜軸組 = 1");
    EXPECT_EQ(Field(3), "1");
    EXPECT_EQ(Check(3, "2"), 1);
    EXPECT_EQ(Message(3), "通常 = 0  傾斜軸組 = 1");
    EXPECT_EQ(Field(3), "0");
    // Column-head offsets: Y after X refuses Y and resets X.
    Show(1, kind::kColm);
    EXPECT_EQ(Check(2, "0.1", {{3, "0"}}), 0);
    EXPECT_EQ(Check(3, "0.1"), 1);
    EXPECT_EQ(Message(3), "XY両方向傾斜は不可");
    EXPECT_EQ(Field(2), "0");
}

TEST_F(CheckTest, OneInclineRuleWithTheHeightDifference) {
    // Storey 2.8 m, 階高差 -0.3: a run of 1.5 m is 59.0°, 1.4 m 60.8°.
    MemberSet(kind::kEwall, 2, 1, Rec(1.82f, 1.82f, 1.82f, 3.64f, 1, 1));
    Show(2, kind::kEwall);
    EXPECT_EQ(Check(4, "1.5", {{2, "-0.3"}, {3, "1"}}), 1);
    EXPECT_EQ(Message(4),
              "傾斜軸組としては60度以上としてください(未満は無効)\r\n(絶対値1.443未満)");
    EXPECT_EQ(Check(4, "1.4", {{2, "-0.3"}, {3, "1"}}), 0);
    Click(1);
    FieldSet(*w, 0, "1");
    FieldSet(*w, 1, "1");
    FieldSet(*w, 2, "-0.3");
    FieldSet(*w, 3, "1");
    FieldSet(*w, 4, "1.5");
    EXPECT_NE(PropertyPanelCheck(*w, 1).find(
                  "傾斜角度が60度未満です。 60度以上とするには1.443未満とする"),
              std::string::npos);
    FieldSet(*w, 4, "1.4");
    EXPECT_EQ(PropertyPanelCheck(*w, 1), "");
    EXPECT_NEAR(InclineRise(*w, -0.3f), 2.5f, 1e-6f);
    // The registration's rule check of the wall agrees, to either side.
    const MemberRec wall = Rec(1.82f, 1.82f, 1.82f, 3.64f);
    std::string text;
    for (const char* run : {"1.5", "-1.5"}) {
        FieldSet(*w, 4, run);
        w->EwallShapeCheck(2, wall, text);
        EXPECT_NE(text.find("60未満は傾斜軸組としません"), std::string::npos) << run;
    }
    FieldSet(*w, 4, "1.4");
    w->EwallShapeCheck(2, wall, text);
    EXPECT_EQ(text.find("60未満は傾斜軸組としません"), std::string::npos);
}

TEST_F(CheckTest, PanelCheckOfAnInclinedBearingWallGivesTheLimit) {
    Show(1, kind::kEwall);  // storey 1 is 2.9 m; wall 1 runs along Y
    Click(1);
    FieldSet(*w, 0, "1");
    FieldSet(*w, 1, "1");
    FieldSet(*w, 2, "0");
    FieldSet(*w, 3, "1");
    FieldSet(*w, 4, "2.0");
    const std::string found = PropertyPanelCheck(*w, 1);
    EXPECT_NE(found.find("傾斜角度が60度未満です。 60度以上とするには1.674未満とする\r\n"),
              std::string::npos)
        << found;
    // A diagonal wall cannot be inclined.
    MemberSet(kind::kEwall, 1, 6, Rec(1, 1, 2, 2, 1, 1));
    ListViewDataSet(*w);
    EXPECT_NE(PropertyPanelCheck(*w, 6).find("斜め壁を傾斜軸組と出来ません"), std::string::npos);
    // Walls: the offset of the direction they run along is refused.
    Show(1, kind::kWall);
    Click(1);  // along Y
    FieldSet(*w, 3, "0");
    FieldSet(*w, 4, "0.3");
    EXPECT_NE(PropertyPanelCheck(*w, 1).find("Y方向傾斜不可"), std::string::npos);
}

TEST_F(CheckTest, FieldChecksOfBeams) {
    Show(1, kind::kGird);
    struct Case {
        const char* width;
        const char* height;
        int16_t field;
        int16_t refused;
        const char* message;
    };
    const Case cases[] = {
        {"100", "300", 0, 1, "基礎立ち上がり巾 120 以上"},
        {"0", "0", 0, 0, ""},
        {"0", "0", 1, 0, ""},
        {"120", "250", 1, 1, "基礎立ち上がり高 300 以上"},
        {"0", "300", 0, 1, "基礎立ち上がり高設定のとき、巾も設定のこと"},
        {"120", "0", 1, 1, "基礎立ち上がり巾設定のとき、背も設定のこと"},
    };
    for (const Case& c : cases) {
        FieldSet(*w, 0, c.width);
        FieldSet(*w, 1, c.height);
        EXPECT_EQ(Check(c.field, c.field == 0 ? c.width : c.height), c.refused)
            << c.width << " " << c.height;
        EXPECT_EQ(Message(c.field), c.message);
    }
    Show(2, kind::kGird);
    EXPECT_EQ(Check(2, "90", {{1, "105"}}), 0);
    EXPECT_EQ(Message(2), "梁背として小さくないですか？");
    EXPECT_EQ(Check(2, "150", {{1, "180"}}), 1);
    EXPECT_EQ(Message(2), "巾より小さい背は設定しません");
    EXPECT_EQ(Check(0, "9"), 1);
    EXPECT_EQ(Message(0), "登録リスト以上の数値 は許されません");
    EXPECT_EQ(Field(0), "1");
    EXPECT_EQ(Check(0, "0"), 1);
    EXPECT_EQ(Message(0), "樹種番号 の ゼロ以下 は許されません");

    // A caution stops the property set: the box and nothing written.
    Click(3);
    FieldSet(*w, 0, "1");
    FieldSet(*w, 1, "105");
    FieldSet(*w, 2, "90");
    platform.messages->Clear();
    cmdProperty_Click(*w);
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].title, "ﾌﾟﾛﾊﾟﾃｨﾁｪｯｸ");
    EXPECT_EQ(platform.messages->asked()[0].text, "梁背として小さくないですか？\r\n");
    EXPECT_FLOAT_EQ(gMembers.plain[kind::kGird].At(2, 3).p3, 240);
}

TEST_F(CheckTest, CantileverWidthOfAMixedStructureAgainstTheWidestWidth) {
    gModel.MixStructureKind = 1;
    gModel.FirstWoodStorey = 2;
    Show(2, kind::kCgrd);
    ListControl widths;
    for (const char* t : {"105", "120", "150"}) widths.AddItem(t);
    w->ui.ListSet("lstGB", widths);
    EXPECT_EQ(Check(1, "120", {{0, "1"}}), 0);
    EXPECT_EQ(Check(1, "150", {{0, "1"}}), 0);
    EXPECT_EQ(Check(1, "180", {{0, "1"}}), 1);
    EXPECT_EQ(Message(1), "梁巾が大きい");
}

TEST_F(CheckTest, BoardTypeSpecificationKeepsItsDirection) {
    VQEJiku& e = *Document()->VIVozorud();
    e.BraceCountClear();
    e.BraceListSet(0, "合板,2.5,0,0,1,構造用合板");
    e.BraceListSet(0, "筋かい,1.5,3,-1,0,45x90");
    Show(1, kind::kEwall);
    EXPECT_EQ(Check(1, "1", {{0, "1"}}), 1);
    EXPECT_EQ(Message(1), "筋かい方向: ボード類は 0 以外設定できません");
    EXPECT_EQ(Field(1), "0");
    EXPECT_EQ(Check(1, "3", {{0, "2"}}), 1);
    EXPECT_EQ(Message(1), "筋かい方向は 1:始点側が下 または 2:終点側が下 以外に設定できません");
    EXPECT_EQ(Field(1), "1");
    EXPECT_EQ(Check(1, "2", {{0, "2"}}), 0);
    // The specification number: a whole number within the list.
    EXPECT_EQ(Check(0, "1.5"), 1);
    EXPECT_EQ(Message(0), "耐力壁番号:正の整数値入力　小数点以下不可");
    EXPECT_EQ(Check(0, "3"), 1);
    EXPECT_EQ(Message(0), "登録リスト以上の数値 は許されません");
}

TEST_F(CheckTest, AreaAndWeightChecks) {
    Show(2, kind::kEyuka);
    EXPECT_EQ(Check(1, "1.5"), 1);
    EXPECT_EQ(Message(1), "天井高は物置用(1.4m以下)　通常０");
    EXPECT_EQ(Field(1), "0");
    EXPECT_EQ(Check(1, "1.4"), 0);
    EXPECT_EQ(Check(2, "3"), 1);  // two room names
    EXPECT_EQ(Message(2), "室名リスト未定義は０　リスト数以下");
    EXPECT_EQ(Check(2, "2"), 0);
    // Unit weights of the weight editions: below 100 replaced by the default.
    CurrentAppType = kAppVedodiza;
    w->unitWeights[3] = 1200;
    Show(1, kind::kWall);
    EXPECT_EQ(Check(0, "50"), 1);
    EXPECT_EQ(Message(0), "単位重量  :精算しない場合も 100 以上を入力");
    EXPECT_EQ(Field(0), " 1200");
    EXPECT_EQ(Check(0, "0"), 0);
    EXPECT_EQ(Check(0, "150"), 0);
    // Handrails refuse 0 as well.
    w->unitWeights[4] = 600;
    Show(2, kind::kBwall);
    EXPECT_EQ(Check(0, "0"), 1);
    EXPECT_EQ(Field(0), " 600");
}

TEST_F(CheckTest, OtherKindsFieldChecks) {
    Document()->Gene()->FinishBalc().AddRow("FRP防水,600,600,600,3,令84条,0");
    struct Case {
        int16_t level, kind, field;
        const char* value;
        int16_t refused;
        const char* message;
    };
    const Case cases[] = {
        {2, kind::kColm, 0, "1", 1, "最上階では設定不可"},
        {1, kind::kColm, 0, "1", 0, ""},
        {1, kind::kColm, 1, "2.9", 1, "天端ﾚﾍﾞﾙ m: 上階ﾚﾍﾞﾙ以上となるものは不可"},
        {1, kind::kColm, 1, "2.8", 0, ""},
        {1, kind::kEwall, 2, "-2.9", 1, "階高以上の負値は不可"},
        {1, kind::kEwall, 2, "-2.5", 0, "高さ:0.400  こんな低い壁でいいですか？？"},
        {2, kind::kBwall, 1, "0", 1, "ゼロ以下 は許されません"},
        {1, kind::kWall, 1, "-1", 1, "始点側H(m): 負値 は許されません"},
        {1, kind::kTumakabe, 3, "3", 1, "始点下ﾚﾍﾞﾙ(m):始点上レベル超は不可"},
        {2, kind::kEbalc, 1, "2", 1, "出隅判定考慮 = 1  考慮しない = 0"},
        {3, kind::kRoof, 1, "2", 1, "通常ゼロ  大屋根などで上算入階:1　下算入階:-1"},
    };
    for (const Case& c : cases) {
        Show(c.level, c.kind);
        EXPECT_EQ(Check(c.field, c.value, {{1, "2.8"}}), c.refused) << c.kind << "/" << c.field;
        EXPECT_EQ(Message(c.field), c.message) << c.kind << "/" << c.field;
    }
}

TEST_F(CheckTest, LeavingARefusedFieldShowsItsMessageUnderTheCaption) {
    Show(2, kind::kEyuka);
    FieldSet(*w, 1, "2");
    EXPECT_FALSE(txtProperty_Validate(*w, 1));
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].title, "天井高(m)");
    EXPECT_EQ(platform.messages->asked()[0].text, "天井高は物置用(1.4m以下)　通常０");
    EXPECT_TRUE(txtProperty_Validate(*w, 1));  // corrected to 0
}

}  // namespace
}  // namespace zel::test
