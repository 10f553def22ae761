// The axis numbering base and the plan origin through the whole-project
// open and save.
#include <gtest/gtest.h>

#include "../project/project_fixture.h"
#include "document/project_open.h"
#include "member_builders.h"
#include "model/axis_coord.h"
#include "model/model_store.h"
#include "model/normalise.h"

namespace zel::test {
namespace {

// Opens and saves a type-4 project with altered axis base and origin lines and checks what arrives
// in gModel. Fixture edits the sample's text and writes it to the temporary folder; the tests open
// that path, where -1 means success and 0 refusal. The tests put chosen values into gModel before
// an open, so a value left over from earlier cannot pass for one that was read.
class AxisOriginTest : public ProjectTest {
protected:
    void TearDown() override {
        DocumentSet(nullptr);
        ProjectTest::TearDown();
    }
    // The type-4 fixture with its XYBASE and OFFSET lines replaced ("" drops
    // the line).
    std::string Fixture(const std::string& xyBase, const std::string& offset) {
        std::string text = ReadFileBytes(DataPath("project/type4.vqh"));
        auto replace = [&](const std::string& line, const std::string& by) {
            const size_t at = text.find(line);
            EXPECT_NE(at, std::string::npos) << line;
            // The 2 added to the length takes the CR LF along with the line, so an empty
            // replacement leaves no blank line. EXPECT_NE does not stop the test: if the line is
            // absent, replace throws std::out_of_range.
            text.replace(at, line.size() + 2, by.empty() ? "" : by + "\r\n");
        };
        replace("XYBASE =1", xyBase);
        replace("OFFSET = 1.82,1.82", offset);
        const std::string path = dir.File("axes.vqh");
        WriteFileBytes(path, text);
        return path;
    }
    TempDir dir;
};

TEST_F(AxisOriginTest, BaseAndOriginSurviveSaveAndReopen) {
    gModel.XYBase = 1;
    ASSERT_EQ(ProjectOpenFile(Fixture("XYBASE =0", "OFFSET = 2.73,1.5")), -1);
    EXPECT_EQ(gModel.XYBase, 0);
    EXPECT_FLOAT_EQ(gModel.AxisOrigin[0], 2.73f);
    EXPECT_FLOAT_EQ(gModel.AxisOrigin[1], 1.5f);
    float axis0 = 0;
    ASSERT_TRUE(JikuAxisPos(0, 0, axis0));
    EXPECT_FLOAT_EQ(axis0, 2.73f);
    EXPECT_EQ(JikuName(0, 2.73f), "X0");

    std::string saved = dir.File("saved.vqh");
    ASSERT_EQ(Document()->Save(saved), -1);
    const std::string text = ReadFileBytes(saved);
    EXPECT_NE(text.find("XYBASE =0\r\n"), std::string::npos);
    EXPECT_NE(text.find("OFFSET = 2.73,1.5\r\n"), std::string::npos);

    // Base and origin are spoilt here so that the second open has to bring them back from the
    // saved file.
    gModel.XYBase = 1;
    gModel.AxisOrigin = {};
    ASSERT_EQ(ProjectOpenFile(saved), -1);
    EXPECT_EQ(gModel.XYBase, 0);
    EXPECT_FLOAT_EQ(gModel.AxisOrigin[0], 2.73f);
    EXPECT_FLOAT_EQ(gModel.AxisOrigin[1], 1.5f);

    // A drawing read afterwards converts from the same origin (millimetres).
    gModel.AxisOrigin = {2730, 1500};
    // Less the origin, 5460 - 2730 = 2730 mm and 3320 - 1500 = 1820 mm, which become 2.73 and 1.82
    // in metres.
    MemberSet(kind::kColm, 1, 1, Rec(5460, 3320));
    ASSERT_EQ(MemberCoordNormalize(0), -1);
    EXPECT_FLOAT_EQ(gModel.AxisOrigin[0], 2.73f);
    EXPECT_FLOAT_EQ(gMembers.plain[kind::kColm].At(1, 1).x1, 2.73f);
    EXPECT_FLOAT_EQ(gMembers.plain[kind::kColm].At(1, 1).y1, 1.82f);
}

TEST_F(AxisOriginTest, FileWithoutTheLineKeepsTheBaseInUse) {
    const std::string path = Fixture("", "");
    // Both bases are tried on one file, since a fixed default would still pass with one of them.
    for (int16_t base : {0, 1}) {
        gModel.XYBase = base;
        ASSERT_EQ(ProjectOpenFile(path), -1);
        EXPECT_EQ(gModel.XYBase, base);
        // A file without an origin has it two modules from the plan's corner.
        EXPECT_FLOAT_EQ(gModel.AxisOrigin[0], 2 * gModel.ModuleLength);
        EXPECT_FLOAT_EQ(gModel.AxisOrigin[1], 2 * gModel.ModuleLength);
    }
}

// The refused file holds base 0 and origin 2.73, both different from the values set here, so the
// checks notice an open that fails but leaves what it has read in the model.
TEST_F(AxisOriginTest, FailedOpenKeepsBaseAndOrigin) {
    gModel.XYBase = 1;
    gModel.AxisOrigin = {1.82f, 1.82f};
    // A table starting after axis 0 is refused.
    EXPECT_EQ(ProjectOpenFile(Fixture("XYBASE =0", "OFFSET = 2.73,1.5\r\nMODULEDIM = 5,10")), 0);
    EXPECT_EQ(gModel.XYBase, 1);
    EXPECT_FLOAT_EQ(gModel.AxisOrigin[0], 1.82f);
}

}  // namespace
}  // namespace zel::test
