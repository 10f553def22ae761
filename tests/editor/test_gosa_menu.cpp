// The coordinate error collection as the main window runs it.
#include <gtest/gtest.h>

#include <filesystem>

#include "cadin_fixture.h"
#include "member_builders.h"
#include "model/axis_coord.h"
#include "model/model_store.h"

namespace zel::test {
namespace {

TEST_F(CadInTest, GosaMenuRunsInTheCommandFrame) {
    Open("project/type4.vqh");
    const std::string backup = w->BackUpFileName();
    // The backup file has to be gone first, since its presence is how the test tells whether the
    // command ran.
    std::filesystem::remove(backup);
    gModel.AxisSnap = {2, 2};
    float axis2 = 0;
    ASSERT_TRUE(JikuAxisPos(0, 2, axis2));
    // Only x1 is off, 0.0004 past axis 2, so one coordinate shows the correction.
    MemberSet(kind::kGird, 2, 1, Rec(axis2 + 0.0004f, axis2, axis2 + 0.91f, axis2));
    gModel.DataChangedState = 0;

    platform.messages->QueueAnswer(kResNo);
    w->MenuClick("mnuGosaSub(0)");
    EXPECT_FALSE(std::filesystem::exists(backup));
    EXPECT_EQ(gModel.DataChangedState, 0);

    // After Yes, the run leaves a backup, an undo entry of kind 1 and a raised changed state,
    // besides the corrected x1.
    platform.messages->QueueAnswer(kResYes);
    w->MenuClick("mnuGosaSub(0)");
    EXPECT_TRUE(std::filesystem::exists(backup));
    EXPECT_EQ(w->ui.Panel("cmd"), "誤差収拾(元に戻す)");
    EXPECT_EQ(w->cmdUndo.kind, 1);
    EXPECT_EQ(gModel.DataChangedState, 2);
    EXPECT_FLOAT_EQ(gMembers.plain[kind::kGird].At(2, 1).x1, axis2);
}

}  // namespace
}  // namespace zel::test
