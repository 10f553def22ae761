// The set-up of the axis table from the module and the stored spacings.
#include <gtest/gtest.h>

#include "model/axis_table.h"
#include "model/file_versions.h"
#include "model_fixture.h"
#include "test_support.h"

namespace zel::test {
namespace {

// Entries from axis -3 on.
JikuTable Table(std::vector<float> x, std::vector<float> y) {
    JikuTable t;
    t.pos[0] = std::move(x);
    t.pos[1] = std::move(y);
    return t;
}

float At(const JikuTable& t, int dir, int index) {
    return t.pos[static_cast<size_t>(dir)][static_cast<size_t>(index - JikuTable::kFirst)];
}

}  // namespace

TEST(AxisTableTest, StoredSpacingsBecomePositions) {
    struct Case {
        const char* what;
        std::vector<float> stored;  // axes -3 .. 4
        std::vector<float> want;    // axes -3 .. 4 after the set-up
    } cases[] = {
        {"all on the module",
         {0, 0, 0, 0, 0, 0, 0, 0},
         {0, 0, 0.91f, 1.82f, 2.73f, 3.64f, 4.55f, 5.46f}},
        {"axis 3 off the module",
         {0, 0, 0, 0, 0, 0, 1.365f, 0},
         {0, 0, 0.91f, 1.82f, 2.73f, 3.64f, 5.005f, 5.915f}},
        {"a spacing of 0 is one module",
         {0, 0, 0, 0, 1.5f, 0, 0.455f, 0},
         {0, 0, 0.91f, 1.82f, 3.32f, 4.23f, 4.685f, 5.595f}},
        // An axis that would not lie beyond the one before it moves one module on.
        {"negative spacing",
         {0, 0, 0, 0, 0, 0, -1.365f, 0},
         {0, 0, 0.91f, 1.82f, 2.73f, 3.64f, 4.55f, 5.46f}},
        {"rounded to millimetres",
         {0, 0, 0, 0, 0.33333f, 0, 0, 0},
         {0, 0, 0.91f, 1.82f, 2.153f, 3.063f, 3.973f, 4.883f}},
    };
    for (const Case& c : cases) {
        JikuTable t = Table(c.stored, c.stored);
        std::array<float, 2> origin{0, 0};
        ASSERT_TRUE(JikuTableSetUp(t, 0.91f, origin, false)) << c.what;
        // An origin of 0 is two modules; the table covers 100 m: 110 axes.
        EXPECT_FLOAT_EQ(origin[0], 1.82f);
        EXPECT_EQ(t.Last(), 110) << c.what;
        for (int i = -3; i <= 4; ++i)
            EXPECT_FLOAT_EQ(At(t, 0, i), c.want[static_cast<size_t>(i + 3)])
                << c.what << " axis " << i;
        EXPECT_FLOAT_EQ(At(t, 0, 110), At(t, 0, 4) + 106 * 0.91f) << c.what;
    }
}

TEST(AxisTableTest, SetUpIsAFixedPointAndKeepsStoredAxes) {
    // A table of 150 axes with a spacing at axis 140 (beyond 100 m) keeps it.
    std::vector<float> stored(154, 0.0f);
    stored[140 + 3] = 2.0f;
    JikuTable t = Table(stored, std::vector<float>(154, 0.0f));
    std::array<float, 2> origin{2.5f, -1.0f};
    ASSERT_TRUE(JikuTableSetUp(t, 1.0f, origin, false));
    EXPECT_EQ(t.Last(), 150);
    EXPECT_FLOAT_EQ(origin[0], 2.5f);
    EXPECT_FLOAT_EQ(At(t, 0, 0), 2.5f);
    EXPECT_FLOAT_EQ(At(t, 1, -1), -2.0f);
    EXPECT_FLOAT_EQ(At(t, 0, 140) - At(t, 0, 139), 2.0f);
    const JikuTable once = t;
    ASSERT_TRUE(JikuTableSetUp(t, 1.0f, origin, false));
    EXPECT_EQ(t.pos, once.pos);

    // The reset rebuilds the table at the module alone.
    ASSERT_TRUE(JikuTableSetUp(t, 2.0f, origin, true));
    EXPECT_EQ(t.Last(), 50);
    EXPECT_FLOAT_EQ(At(t, 0, 3), 2.5f + 6.0f);
}

TEST(AxisTableTest, UnusableModulesChangeNothing) {
    for (float module : {0.0f, -0.91f, 0.001f}) {
        JikuTable t = Table({0, 0, 0, 0, 1.2f}, {0, 0, 0, 0, 0});
        const JikuTable before = t;
        std::array<float, 2> origin{0, 0};
        std::string why;
        EXPECT_FALSE(JikuTableSetUp(t, module, origin, false, &why)) << module;
        EXPECT_EQ(t.pos, before.pos);
        EXPECT_FLOAT_EQ(origin[0], 0.0f);
        EXPECT_FALSE(why.empty());
    }
}

class AxisModuleSetTest : public ModelTest {};

TEST_F(AxisModuleSetTest, ModelTableAndOrigin) {
    ScriptedPlatform platform;
    ReadFileVersions() = {};
    gModel.ModuleLength = 0.91f;
    gModel.Axes = Table({0, 0, 0, 0, 0, 1.82f}, {0, 0, 0, 0, 0, 0});
    EXPECT_EQ(JikuModuleSet(0), -1);
    EXPECT_FLOAT_EQ(gModel.AxisOrigin[0], 1.82f);
    EXPECT_FLOAT_EQ(At(gModel.Axes, 0, 2), 1.82f + 0.91f + 1.82f);
    EXPECT_TRUE(platform.messages->asked().empty());

    gModel.ModuleLength = 0;
    EXPECT_EQ(JikuModuleSet(-1), 0);
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].text, "ﾓｼﾞｭｰﾙが設定されていません。");
    EXPECT_EQ(platform.messages->asked()[0].title, "軸間隔の標準設定");
    ReadFileVersions() = {};
}

}  // namespace zel::test
