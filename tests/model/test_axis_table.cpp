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

// A file saved with the axes a far-out view had appended (MODULEDIM up to
// 7654, every spacing the module) opens without the axes beyond 2000 m; a
// spacing of the file's own or an axis of the cover beyond it still
// refuses the table, naming the axis.
TEST(AxisTableTest, TrailingModuleAxesBeyondTheLimitAreDropped) {
    gModel.XYBase = 1;
    const std::vector<float> plain(7654 + 4, 0.0f);
    JikuTable t = Table(plain, plain);
    t.stored = 7654;
    std::array<float, 2> origin{1.82f, 1.82f};
    AxisDropped dropped;
    ASSERT_TRUE(JikuTableSetUp(t, 0.91f, origin, false, nullptr, &dropped));
    // 1.82 + 2195 x 0.91 = 1999.27 m; axis 2196 lies at 2000.18 m.
    EXPECT_EQ(t.Last(), 2195);
    EXPECT_EQ(t.pos[1].size(), t.pos[0].size());
    EXPECT_EQ(t.stored, 2195);
    EXPECT_EQ(dropped.first, 2196);
    EXPECT_EQ(dropped.last, 7654);
    EXPECT_NEAR(At(t, 0, 2195), 1999.27f, 1e-3f);

    struct Case {
        const char* what;
        std::vector<float> x;
        std::array<float, 2> origin;
        const char* axis;  // named in the refusal
    } cases[] = {
        {"without leave to drop", plain, {1.82f, 1.82f}, "（X2197 : 2000.180 m）"},
        {"a spacing of the file beyond 2000 m", plain, {1.82f, 1.82f}, "（X2197 : 2000.180 m）"},
        {"the cover beyond 2000 m", std::vector<float>(114, 0.0f), {1990, 1.82f},
         "（X12 : 2000.010 m）"},
    };
    cases[1].x[3000 + 3] = 1.0f;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        JikuTable u = Table(c.x, std::vector<float>(c.x.size(), 0.0f));
        const JikuTable before = u;
        std::array<float, 2> o = c.origin;
        std::string why;
        EXPECT_FALSE(JikuTableSetUp(u, 0.91f, o, false, &why, i == 0 ? nullptr : &dropped))
            << c.what;
        EXPECT_EQ(u.pos, before.pos) << c.what;
        EXPECT_EQ(why, std::string("軸の位置が 2000 m を超えるため軸を設定できません。") + c.axis)
            << c.what;
    }
}

// What a save writes of the table: the axes read or set up, and any axis
// beyond them whose spacing is not the module; not the module axes the view
// appended after them.
TEST(AxisTableTest, StoredLastLeavesOutAppendedModuleAxes) {
    JikuTable t;
    std::array<float, 2> origin{0, 0};
    ASSERT_TRUE(JikuTableSetUp(t, 0.91f, origin, true));
    EXPECT_EQ(t.stored, 110);
    EXPECT_EQ(JikuStoredLast(t, 0.91f), 110);
    for (auto& d : t.pos)
        for (int i = 0; i < 40; ++i) d.push_back(d.back() + 0.91f);
    EXPECT_EQ(t.Last(), 150);
    EXPECT_EQ(JikuStoredLast(t, 0.91f), 110);
    // A spacing set beyond them is the project's: written with what leads to it.
    for (size_t s = 125 + 3; s < t.pos[1].size(); ++s) t.pos[1][s] += 0.5f;
    EXPECT_EQ(JikuStoredLast(t, 0.91f), 125);
    // A table of unknown origin is written whole.
    t.stored = -1;
    EXPECT_EQ(JikuStoredLast(t, 0.91f), 150);
    EXPECT_TRUE(JikuSpacingStored(0.912, 0.91f));
    EXPECT_FALSE(JikuSpacingStored(0.911, 0.91f));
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
