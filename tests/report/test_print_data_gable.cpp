// The print data check stops on a gable end without its gable wall, as the
// projected-area commands do: its report would print projected areas that
// leave the gable triangle out.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/answer_window.h"
#include "common/apptype.h"
#include "platform/platform.h"
#include "report/print_data_check.h"
#include "test_support.h"

namespace zel {
namespace {

class PrintGableCheckTest : public ::testing::Test {
protected:
    void SetUp() override { kept = CurrentAppType; }
    void TearDown() override { CurrentAppType = kept; }
    // Every other finding passes; the gable check says `gable`.
    int16_t Run(int16_t appType, const std::string& gable) {
        CurrentAppType = appType;
        PrintDataSources in;
        in.areaErrors = [] { return std::string(); };
        in.inputCheck = [](int16_t) { return std::string(); };
        in.windDataCount = [] { return int16_t{1}; };
        in.floorRigidityCheck = [] { return std::string(); };
        in.bendDataCheck = [] { return int16_t{1}; };
        in.projectedAreas = [] { return 12.5f; };
        in.storeys = [] { return int16_t{3}; };
        in.gableWalls = [gable] { return gable; };
        loaded = 0;
        PrintDataCheckTarget t;
        t.dialogLoad = [this] { ++loaded; };
        return PrintDataCheck(std::make_shared<RecordingProgressTarget>(), t, in);
    }

    test::ScriptedPlatform platform;
    int16_t kept = 0;
    int loaded = 0;
};

TEST_F(PrintGableCheckTest, MissingGableWallStopsThePrint) {
    const std::string gable =
        "3F X方向 X=9.100 の妻側に妻壁がありません\r\n  妻側の三角形が見付面積に入りません。\r\n";
    for (int16_t app : {1, 2, 3, 4}) {
        SCOPED_TRACE(app);
        platform.messages->Clear();
        EXPECT_EQ(Run(app, gable), 0);
        EXPECT_EQ(loaded, 0);
        ASSERT_EQ(platform.messages->asked().size(), 1u);
        EXPECT_EQ(platform.messages->asked()[0].text, gable);
        EXPECT_EQ(platform.messages->asked()[0].title, "印刷");
        // With its gable walls entered the print goes on, asking nothing.
        platform.messages->Clear();
        EXPECT_EQ(Run(app, ""), 1);
        EXPECT_EQ(loaded, 1);
        EXPECT_TRUE(platform.messages->asked().empty());
    }
}

}  // namespace
}  // namespace zel
