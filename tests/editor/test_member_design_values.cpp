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
        std::string text = Cp932ToUtf8(ReadFileBytes(std::string(ZEL_TEST_DATA) +
                                                     "/../../sample/sample_2.vqh"))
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
    const std::string finding = "★積雪量が範囲外です (-100 : 0 以上)";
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
