// Values a project file holds beyond what the calculation can take: the
// shipped two-storey sample changed by one line stops every calculation and
// print door by the item's name, never with an internal text and never with
// a clean end; the project still opens so that the value can be mended.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../project/project_fixture.h"
#include "common/app_folders.h"
#include "common/vqerror.h"
#include "document/calc_data_check.h"
#include "document/design_value_check.h"
#include "document/load_context.h"
#include "document/project_open.h"
#include "loads/input_checks.h"
#include "loads/roof_checks.h"
#include "loads/work_files.h"
#include "members/vqcolm.h"
#include "model/extents.h"
#include "model/wooddata.h"
#include "platform/encoding.h"
#include "project/vqgene.h"
#include "sample_change_fixture.h"

namespace zel::test {
namespace {

class FileValueRulesTest : public SampleChangeTest {};

struct FileValueLine {
    const char* from;
    const char* to;
    const char* finding;
};

const char* const kRoof1 = "ROOF-F =3,1,1.82,1.82,9.1,4.55,1,0,0,0,0,0";
const char* const kFloor1 = "FLOR-F =2,1,1.82,1.82,9.1,2.73,1,0,0,0,0,0";
const char* const kJoist = "NEDA2 =床根太,1.820,303,2140,45,120,1,すぎ 無等級,0,0";
const char* const kRafter = "TARUKI2 =標準垂木,1.365,0.455,640,0,45,60,1,すぎ 無等級,20,0,4,0";
const char* const kPurlin = "MOYA2 =標準母屋,1.820,1.365,640,380,90,90,1,すぎ 無等級,0,20,0,6.971";
const char* const kPlane1 =
    "YANEMEM-F =3,1,0,0,3,4,0,0,0,0,0,1,0,0,2,0,0,7,0,0,6,0,0,0,0,0,0,0,0,0,0,0,0";
const char* const kBeam2 = "GERD-F =2,2,5.46,1.82,5.46,7.28,4,150,450,0,0,0";

// One line each, and the finding it must give. The sample's zone 1 is
// 一般地域 of Z = 1.0; it lists one roof and one floor finish (rows 1..2 with
// the store-room row), ten ridges.
// clang-format off
const FileValueLine kFileValueLines[] = {
    // The seismic zone factor: the zone's own value from the zone list.
    {"EZONE =一般地域,1,1,0.2", "EZONE =一般地域,1,0.1,0.2",
     "地域係数 Z (一般地域) が範囲外です (0.1 : 1)"},
    {"EZONE =一般地域,1,1,0.2", "EZONE =一般地域,1,-1,0.2",
     "地域係数 Z (一般地域) が範囲外です (-1 : 1)"},
    {"EZONE =一般地域,1,1,0.2", "EZONE =一般地域,1,0.7,0.2",
     "地域係数 Z (一般地域) が範囲外です (0.7 : 1)"},
    {"EZONE =一般地域,1,1,0.2", "EZONE =特殊地域,5,-0.5,0.2",
     "地域係数 Z が範囲外です (-0.5 : 0 を超え 10 以下)"},
    {"EZONE =一般地域,1,1,0.2", "EZONE =一般地域,9,1,0.2",
     "地震地域が範囲外です (9 : 0～5 の整数)"},
    // A load area's finish row below the list, as one beyond it.
    {kRoof1, "ROOF-F =3,1,1.82,1.82,9.1,4.55,0,0,0,0,0,0",
     "R階 屋根荷重:No.1 の仕様番号が範囲外です (0 : 1～2 の整数)"},
    {kRoof1, "ROOF-F =3,1,1.82,1.82,9.1,4.55,-1,0,0,0,0,0",
     "R階 屋根荷重:No.1 の仕様番号が範囲外です (-1 : 1～2 の整数)"},
    {kFloor1, "FLOR-F =2,1,1.82,1.82,9.1,2.73,0,0,0,0,0,0",
     "2階 床荷重:No.1 の仕様番号が範囲外です (0 : 1～2 の整数)"},
    // Joist, rafter and purlin cases with a pitch or a load of 0.
    {kJoist, "NEDA2 =床根太,1.820,0,2140,45,120,1,すぎ 無等級,0,0",
     "根太 [ 床根太 ] の根太間隔が範囲外です (0 : 0 を超え 10000 以下)"},
    {kJoist, "NEDA2 =床根太,1.820,303,0,45,120,1,すぎ 無等級,0,0",
     "根太 [ 床根太 ] の荷重が範囲外です (0 : 0 を超え 30000 以下)"},
    {kRafter, "TARUKI2 =標準垂木,1.365,0,640,0,45,60,1,すぎ 無等級,20,0,4,0",
     "垂木 [ 標準垂木 ] の垂木間隔が範囲外です (0 : 0 を超え 10000 以下)"},
    {kRafter, "TARUKI2 =標準垂木,1.365,0.455,0,0,45,60,1,すぎ 無等級,20,0,4,0",
     "垂木 [ 標準垂木 ] の荷重が範囲外です (0 : 0 を超え 30000 以下)"},
    {kPurlin, "MOYA2 =標準母屋,1.820,1.365,0,380,90,90,1,すぎ 無等級,0,20,0,6.971",
     "母屋 [ 標準母屋 ] の荷重が範囲外です (0 : 0 を超え 30000 以下)"},
    {kJoist, "NEDA2 =床根太,1.820,303,2140,45,120,0,すぎ 無等級,0,0",
     "根太 [ 床根太 ] の樹種番号が範囲外です (0 : 1～32767 の整数)"},
    // The foundation: its factor, sizes and soil row.
    {"KISO =1,9,1.5", "KISO =1,9,-1.5",
     "長期地反力検討に対する安全率が範囲外です (-1.5 : 1.0～10.0)"},
    {"KISODIM =500,180,160,180,400", "KISODIM =1e30,180,160,180,400",
     "ﾍﾞｰｽ幅 B が範囲外です (1E+30 : 0 を超え 5000 以下)"},
    {"KISODIM =500,180,160,180,400", "KISODIM =-500,180,160,180,400",
     "ﾍﾞｰｽ幅 B が範囲外です (-500 : 0 を超え 5000 以下)"},
    {"KISO =1,9,1.5", "KISO =1,-1,1.5", "許容地耐力度が範囲外です (-1 : 0～32767 の整数)"},
    // A roof plane's ridge slots: whole numbers within the ridge store.
    {kPlane1, "YANEMEM-F =3,1,0,0,3,4,0,0,0,0,0,1,0,0,3e9,0,0,7,0,0,6,0,0,0,0,0,0,0,0,0,0,0,0",
     "R階 屋根面:No.1 の棟番号が範囲外です (3000000000 : 1～10 の整数)"},
    {kPlane1, "YANEMEM-F =3,1,0,0,3,4,0,0,0,0,0,1,0,0,1e38,0,0,7,0,0,6,0,0,0,0,0,0,0,0,0,0,0,0",
     "R階 屋根面:No.1 の棟番号が範囲外です (1E+38 : 1～10 の整数)"},
    {kPlane1, "YANEMEM-F =3,1,0,0,3,4,0,0,0,0,0,1,0,0,2.5,0,0,7,0,0,6,0,0,0,0,0,0,0,0,0,0,0,0",
     "R階 屋根面:No.1 の棟番号が範囲外です (2.5 : 1～10 の整数)"},
    {kPlane1, "YANEMEM-F =3,1,0,0,3,3e9,0,0,0,0,0,1,0,0,2,0,0,7,0,0,6,0,0,0,0,0,0,0,0,0,0,0,0",
     "R階 屋根面:No.1 の棟の数が範囲外です (3000000000 : 0～21 の整数)"},
    // What an internal text stopped before.
    {"YANE =4.000,2.000,0.942", "YANE =4.000,9,0.942", "屋根種別が範囲外です (9 : 0,1,2)"},
    {kBeam2, "GERD-F =2,2,5.46,1.82,5.46,7.28,4,150,1e30,0,0,0",
     "2階 梁:No.2 のせいが範囲外です (1E+30 : 0～3000)"},
    // One rule for the sill top: the eaves are worked out from it.
    {"HEIGHT =0.4,2.9,2.8", "HEIGHT =0,2.9,2.8", "土台天端高さが範囲外です (0 : 0 を超え 5 以下)"},
};
// clang-format on

TEST_F(FileValueRulesTest, SampleAsShippedPassesEveryRule) {
    ASSERT_EQ(ProjectOpenFile(std::string(ZEL_TEST_DATA) + "/../../sample/sample_2.vqh"), -1);
    EXPECT_EQ(DesignValueFindings(*Document()), std::vector<std::string>{});
}

// Each door a calculation or a print passes: the data check of the combined
// run and of the print, the checks before the chain, and the chain itself,
// which stops with the finding before anything is worked out.
TEST_F(FileValueRulesTest, RefusedFileValueStopsEveryDoorByName) {
    for (const FileValueLine& c : kFileValueLines) {
        SCOPED_TRACE(c.to);
        OpenChanged(c.from, c.to);
        ExpectStoppedAtEveryDoor(c.finding);
        DocumentSet(nullptr);
    }
}

// A ridge slot beyond any store opened as it stands: the plan's outline and
// the roof checks find no such ridge, and no conversion goes out of range
// (the sanitized build stops on one).
TEST_F(FileValueRulesTest, RidgeSlotBeyondTheStoreIsNoRidge) {
    for (const char* slot : {"3e9", "1e38", "-3e9"}) {
        SCOPED_TRACE(slot);
        OpenChanged(kPlane1, std::string("YANEMEM-F =3,1,0,0,3,4,0,0,0,0,0,1,0,0,") + slot +
                                 ",0,0,7,0,0,6,0,0,0,0,0,0,0,0,0,0,0,0");
        PointList outline(0);
        EXPECT_EQ(YaneMemPointList(3, 1, outline), 0);
        EXPECT_NE(MuneListCheck(3, YaneMemText(3, 1)).find("無効データがある"), std::string::npos);
        DocumentSet(nullptr);
    }
}

// A column whose own length (its storey's height less the beam over it,
// with its own offset) is gone is said by name with the rule the data check
// holds the storey's standard column to, never dropped from the check.
TEST_F(FileValueRulesTest, ColumnWithoutLengthIsSaidByName) {
    OpenChanged("COLM-F =1,1,1.82,1.82,0,0,0,0,0,0,0,0", "COLM-F =1,1,1.82,1.82,0,0,0,-3,0,0,0,0");
    // The storey's standard column is as long as ever: the door lets it by.
    EXPECT_EQ(DesignValueFindings(*Document()), std::vector<std::string>{});
    ErrJobStart();
    Document()->VQColm()->CalcAll(1, 0);
    const std::string fatal = ErrCollector()->VQ_FatalError();
    EXPECT_NE(fatal.find("1F No.1  柱の長さ (階高 - 梁せい) が範囲外です ("), std::string::npos)
        << fatal;
    EXPECT_NE(fatal.find(" : 0 を超える値)"), std::string::npos) << fatal;
    EXPECT_NE(Document()->VQColm()->NGstring(1, 1).find("柱の長さが 0 以下"), std::string::npos);
    ErrCollectorResetForTest();
}

}  // namespace
}  // namespace zel::test
