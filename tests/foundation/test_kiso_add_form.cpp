// The individual checks of the foundation dialog without its window: the
// record check, the record texts, the lists handed to the foundation
// object, the ground-beam test of an interval and the interval panels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../walls/wall_fixture.h"
#include "foundation/kiso_add_form.h"
#include "foundation/vqkiso.h"
#include "loads/axial_tables.h"
#include "member_builders.h"
#include "model/axis_coord.h"
#include "model/axis_table.h"

namespace zel::test {
namespace {

class KisoAddFormTest : public WallTest {
protected:
    VQKiso& K() { return *doc->Kiso(); }
    std::string Check(int16_t kind, const std::string& record) { return AddDataCheck(K(), kind, record); }
    size_t Asked(const std::string& text) {
        size_t n = 0;
        for (const auto& a : platform.messages->asked()) n += a.text == text;
        return n;
    }
};

// A mat panel "2,0,X,Y,D,w1,w2,support,title,comment".
std::string Mat(const char* x, const char* y, const char* w1, const char* w2, const char* s) {
    return std::string("2,0,") + x + "," + y + ",200," + w1 + "," + w2 + "," + s + ",版,";
}

TEST_F(KisoAddFormTest, MatPanelChecks) {
    struct Case {
        std::string record;
        const char* found;
    };
    const std::vector<Case> cases = {
        {Mat("4.0", "3.0", "5", "0", "2"), "支持辺が不明です。\r\n"},
        {Mat("-4.0", "3.0", "5", "0", "2"), ""},
        {Mat("-4.0", "3.0", "5", "0", "1"), "三辺固定版以外は X Y 寸法に負値は許されません。\r\n"},
        {Mat("4.0", "3.0", "5", "0", "4"), "一方向版は Y寸法をゼロに設定ください。\r\n"},
        {Mat("4.0", "0", "5", "0", "4"), ""},
        // Single-layer bars: support -1 is support 1.
        {Mat("4.0", "3.0", "5", "7", "-1"), ""},
        {Mat("-4.0", "3.0", "5", "0", "-1"), "三辺固定版以外は X Y 寸法に負値は許されません。\r\n"},
        // The same load written two ways is no unequal load.
        {Mat("-4.0", "3.0", "5", "5.0", "2"), ""},
        {Mat("-4.0", "3.0", "5", "6", "2"), "四辺固定版以外は不等分布荷重は許されません。\r\n"},
        // A two-way panel longer than twice its width has no slab moments.
        {Mat("2.0", "4.5", "5", "0", "1"),
         "辺長比が2.0を超える版は一方向版(支持条件 4～6)としてください。\r\n"},
        {Mat("2.0", "4.0", "5", "0", "1"), ""},
        {Mat("4.0", "0", "5", "0", "7"), "支持条件が不適当です。\r\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(Check(2, c.record), c.found) << c.record;
    // The foundation is a strip: that alone.
    EXPECT_EQ(Check(1, Mat("4.0", "0", "5", "0", "7")), "布基礎に設定されています。\r\n");
}

TEST_F(KisoAddFormTest, OtherKindsChecks) {
    struct Case {
        int16_t kind;
        const char* record;
        const char* found;
    };
    const std::vector<Case> cases = {
        {1, "0,0,20,1.82,160,410,0.1,0,1,梁,,", "偏心量が設定されているが間隔がゼロです。\r\n"},
        {1, "0,0,20,1.82,160,410,0,0.91,1,梁,,", "間隔が設定されているが偏心量がゼロです。\r\n"},
        {1, "0,-1,20,1.82,100,0,0,0,4,梁,,",
         "長期、短期の区別が設定されていません。\r\n地中梁巾が120未満です。\r\n"
         "地中梁背が設定されていないかゼロです。\r\n支持条件が不適当です。\r\n"},
        {1, "1,0,50,140,0.1,ﾌｰﾁﾝｸﾞ,",
         "ﾌｰﾁﾝｸﾞ厚さが150未満です。\r\nﾌｰﾁﾝｸﾞ巾が0.18m未満です。\r\n"},
        {1, "3,1,0,0,1,1,160,410,引き抜き,",
         "始点Xが設定されていないかゼロです。\r\n始点Yが設定されていないかゼロです。\r\n"},
        {2, "4,1,1.82,3.64,5.46,3.64,500,0,0,3.64,巾,", "ﾍﾞﾀ基礎に設定されています。\r\n"},
        // No column stands on the interval: its long-term total is 0.
        {1, "4,1,1.82,3.64,5.46,3.64,500,0,0,3.64,巾,",
         "指定区間(1.82,3.64)-(5.46,3.64)の柱軸力がゼロです。\r\n"},
        {1, "", "ﾃﾞｰﾀがありません。\r\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(Check(c.kind, c.record), c.found) << c.record;
}

TEST_F(KisoAddFormTest, RecordTexts) {
    EXPECT_EQ(AddDataRecord(0, 1, {"20", "1.82", "160", "410", "0", "0", "1"}, "梁A", "一行目\r\n二行目"),
              "0,1,20,1.82,160,410,0,0,1,梁A,一行目`二行目,");
    EXPECT_EQ(AddDataRecord(1, 0, {"50", "180", "0.5"}, "F1", "注"), "1,0,50,180,0.5,F1,注");
    EXPECT_EQ(AddDataRecord(3, 1, {"0.91", "0.91", "4.55", "0.91", "160", "410"}, "V", ""),
              "3,1,0.91,0.91,4.55,0.91,160,410,V,");
}

// Deleting row 2 of 3 leaves the former rows 1 and 3 as rows 1 and 2, and
// as the foundation object's records 1 and 2.
TEST_F(KisoAddFormTest, DeletedRowIsPackedAndStored) {
    KisoDataList list;
    for (const char* t : {"一", "二", "三"})
        list[1].push_back(AddDataRecord(1, 0, {"50", "180", "0.5"}, t, ""));
    AddDataStore(K(), list);
    ASSERT_EQ(K().AddCount(), 3);
    list[1][1].clear();
    AddListPack(list, 1);
    ASSERT_EQ(list[1].size(), 2u);
    EXPECT_EQ(list[1][1], "1,0,50,180,0.5,三,");
    AddDataStore(K(), list);
    ASSERT_EQ(K().AddCount(), 2);
    EXPECT_EQ(K().GetAddData(1), "1,0,50,180,0.5,一,");
    EXPECT_EQ(K().GetAddData(2), "1,0,50,180,0.5,三,");
    // The records come back into the lists by kind.
    const KisoDataList loaded = KisoDataListLoad(K());
    EXPECT_EQ(loaded[1], list[1]);
}

// Mat records do not fit a strip foundation: they are listed with their
// finding, and stay through a switch to a strip and back.
TEST_F(KisoAddFormTest, MatRecordsSurviveASwitchToStripAndBack) {
    KisoDataList list;
    list[2].push_back(Mat("4.0", "3.0", "5", "0", "1"));
    list[0].push_back(AddDataRecord(0, 0, {"20", "1.82", "160", "410", "0", "0", "1"}, "梁", ""));
    AddDataStore(K(), list);
    EXPECT_EQ(AddDataFindings(K(), 1, list, 2), "ﾍﾞﾀ基礎 [版] : 布基礎に設定されています。\r\n");
    EXPECT_EQ(AddDataFindings(K(), 1, list, 0), "");
    AddDataStore(K(), list);
    KisoDataList again = KisoDataListLoad(K());
    ASSERT_EQ(again[2].size(), 1u);
    EXPECT_EQ(AddDataFindings(K(), 2, again, 2), "");
    // Kind order: the ground beam first.
    EXPECT_EQ(K().GetAddData(2), Mat("4.0", "3.0", "5", "0", "1"));
}

TEST_F(KisoAddFormTest, IntervalMustRunAlongGroundBeams) {
    Put(kind::kGird, 1, {Rec(0.91f, 0.91f, 2.73f, 0.91f), Rec(2.73f, 0.91f, 4.55f, 0.91f)});
    EXPECT_TRUE(KisoGirdCheck(K(), 0.91f, 0.91f, 2.73f, 0.91f));
    // Over both beams, and given from its other end.
    EXPECT_TRUE(KisoGirdCheck(K(), 0.91f, 0.91f, 4.55f, 0.91f));
    EXPECT_TRUE(KisoGirdCheck(K(), 4.55f, 0.91f, 0.91f, 0.91f));
    EXPECT_EQ(Asked("指定区間に連続する地中梁がありません"), 0u);
    EXPECT_FALSE(KisoGirdCheck(K(), 0.91f, 0.91f, 5.46f, 0.91f));
    EXPECT_FALSE(KisoGirdCheck(K(), 0.91f, 1.82f, 2.73f, 1.82f));
    EXPECT_EQ(Asked("指定区間に連続する地中梁がありません"), 2u);
    // A point is no interval and says nothing.
    EXPECT_FALSE(KisoGirdCheck(K(), 0.91f, 0.91f, 0.91f, 0.91f));
    EXPECT_EQ(Asked("指定区間に連続する地中梁がありません"), 2u);
}

TEST_F(KisoAddFormTest, FootingWidthPanelLengthOrArea) {
    EXPECT_EQ(KaddLengthText(2, 2, 2, 6, 5), "12.000");
    EXPECT_EQ(KaddLengthText(2, 2, 2, 6, 2), "4.000");
    // A strip: the diagonal's length, 5.
    EXPECT_EQ(KaddLengthText(1, 2, 2, 6, 5), "5.000");
}

TEST_F(KisoAddFormTest, CoordinatesGoToAxisFormAndBack) {
    gModel.ModuleLength = 0.91f;
    gModel.XYBase = 1;
    ASSERT_EQ(JikuModuleSet(-1), -1);
    const std::array<std::string, 4> start = {"1.82", "0.91", "5.005", "0.91"};
    const auto axis = KaddPosConvert(start, 1, 0);
    EXPECT_NE(axis, start);
    EXPECT_EQ(KaddPosConvert(axis, 0, 1), start);
    // Without a mode yet nothing is converted.
    EXPECT_EQ(KaddPosConvert(start, -1, 0), start);
}

}  // namespace
}  // namespace zel::test
