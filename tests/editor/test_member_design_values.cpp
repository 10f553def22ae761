// 計算 → 部材計算 asks the same value check as every other calculation: a
// value of the project file that no dialog would take stops each design
// dialog by name before it opens.
#include <gtest/gtest.h>

#include <string>

#include "cadin_fixture.h"
#include "common/fileio.h"
#include "members/vqtaruki.h"
#include "platform/encoding.h"

namespace zel::test {
namespace {

class MemberDesignValuesTest : public CadInTest {
protected:
    RecordingAnswerWindow& AnswerLog() { return dynamic_cast<RecordingAnswerWindow&>(Answers()); }
    // sample_2.vqh with the line `from` replaced by `to`, opened in the window.
    void OpenChanged(const std::string& from, const std::string& to) {
        std::string text =
            Cp932ToUtf8(ReadFileBytes(std::string(ZEL_TEST_DATA) + "/../../sample/sample_2.vqh"))
                .text;
        const size_t at = text.find("\r\n" + from + "\r\n");
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at + 2, from.size(), to);
        WriteFileBytes(dir.File("changed.vqh"), Utf8ToCp932(text).text);
        if (!w) Load();
        CurrentAppType = 0;
        ASSERT_EQ(w->AppFileOpen(dir.File("changed.vqh")), 1);
        AnswerLog().shown.clear();
    }
};

// The snow depth of -100 that the combined run and the print refuse: every
// item of 部材計算 (columns, beams, joists, rafters, purlins, joints,
// foundation, sill) refuses it too, and no design dialog opens on it.
TEST_F(MemberDesignValuesTest, EveryDesignItemRefusesByName) {
    OpenChanged("SZONE =0,0,20,0,70,35,1", "SZONE =0,-100,20,0,70,35,1");
    Document()->FojyoCalc(4, 1);  // the sill's anchor bolts wait for nothing
    const std::string finding = "★積雪量が範囲外です (-100 : 0～1000)";
    for (int16_t index : {0, 1, 2, 3, 4, 5, 6, 7}) {
        SCOPED_TRACE(index);
        AnswerLog().shown.clear();
        EXPECT_EQ(w->MemberCalcPreCheck(index), 0);
        ASSERT_EQ(AnswerLog().shown.size(), 1u);
        EXPECT_EQ(AnswerLog().shown[0].caption, "部材計算");
        EXPECT_NE(AnswerLog().shown[0].text.find(finding), std::string::npos)
            << AnswerLog().shown[0].text;
    }
    w->mnuCalcMember_Click(3);
    w->mnuCalcGird_Click(0);
    EXPECT_TRUE(designCalls.empty());
}

// The examples of the project file the other doors refuse, one line each:
// the beam and rafter items refuse them by the same finding.
TEST_F(MemberDesignValuesTest, FileValuesOfTheOtherDoors) {
    struct Line {
        const char* from;
        const char* to;
        const char* finding;
    };
    const Line lines[] = {
        {"EZONE =一般地域,1,1,0.2", "EZONE =一般地域,1,0.1,0.2",
         "★地域係数 Z (一般地域) が範囲外です (0.1 : 1)"},
        {"ROOF-F =3,1,1.82,1.82,9.1,4.55,1,0,0,0,0,0", "ROOF-F =3,1,1.82,1.82,9.1,4.55,0,0,0,0,0,0",
         "★R階 屋根荷重:No.1 の仕様番号が範囲外です (0 : 1～2 の整数)"},
        {"KISO =1,9,1.5", "KISO =1,9,-1.5",
         "★長期地反力検討に対する安全率が範囲外です (-1.5 : 1.0～10.0)"},
        {"YANE =4.000,2.000,0.942", "YANE =4.000,9,0.942", "★屋根種別が範囲外です (9 : 0,1,2)"},
        {"GERD-F =2,2,5.46,1.82,5.46,7.28,4,150,450,0,0,0",
         "GERD-F =2,2,5.46,1.82,5.46,7.28,4,150,1e30,0,0,0",
         "★2階 梁:No.2 のせいが範囲外です (1E+30 : 0～3000)"},
    };
    for (const Line& l : lines) {
        SCOPED_TRACE(l.to);
        OpenChanged(l.from, l.to);
        for (int16_t index : {1, 3}) {
            AnswerLog().shown.clear();
            EXPECT_EQ(w->MemberCalcPreCheck(index), 0);
            ASSERT_EQ(AnswerLog().shown.size(), 1u);
            EXPECT_NE(AnswerLog().shown[0].text.find(std::string(l.finding) + "\r\n"),
                      std::string::npos)
                << AnswerLog().shown[0].text;
        }
    }
    EXPECT_TRUE(designCalls.empty());
}

// Mended, the door opens the dialog.
TEST_F(MemberDesignValuesTest, MendedValueOpensTheDialog) {
    OpenChanged("TARUKI2 =標準垂木,1.365,0.455,640,0,45,60,1,すぎ 無等級,20,0,4,0",
                "TARUKI2 =標準垂木,1.365,0,640,0,45,60,1,すぎ 無等級,20,0,4,0");
    w->mnuCalcMember_Click(3);
    EXPECT_TRUE(designCalls.empty());
    ASSERT_EQ(AnswerLog().shown.size(), 1u);
    EXPECT_NE(AnswerLog().shown[0].text.find(
                  "★垂木 [ 標準垂木 ] の垂木間隔が範囲外です (0 : 0 を超え 10000 以下)"),
              std::string::npos)
        << AnswerLog().shown[0].text;
    Document()->Taruki()->AddData("標準垂木,1.365,0.455,640,0,45,60,1,すぎ 無等級,20,0,4,0", 1);
    AnswerLog().shown.clear();
    w->mnuCalcMember_Click(3);
    ASSERT_EQ(designCalls.size(), 1u);
    EXPECT_EQ(designCalls[0].index, 3);
}

}  // namespace
}  // namespace zel::test
