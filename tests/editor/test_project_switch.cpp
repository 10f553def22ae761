// One project after another in one run of the program: what the second
// project's wind items, wind force and joist drawing come to is what they
// come to when it is opened first, and a file that fails to open leaves the
// project open before with its own wind switches.
#include <gtest/gtest.h>

#include <string>

#include "cadin_fixture.h"
#include "document/project_open.h"
#include "horizontal/mituke_model.h"
#include "horizontal/wind_force.h"
#include "horizontal/wind_items.h"
#include "members/vqneda.h"
#include "mituke_dump.h"

namespace zel::test {
namespace {

std::string SourceFile(const std::string& path) { return std::string(ZEL_TEST_DATA) + "/../../" + path; }

class ProjectSwitchTest : public CadInTest {
protected:
    void SetUp() override {
        CadInTest::SetUp();
        ASSERT_TRUE(MaterialDatabaseLoad(SourceFile("database/sample.vdb")));
        Load();
    }
    void TearDown() override {
        CadInTest::TearDown();
        WindForceReset();
        WindItemTableReset();
        MitukeModelReset();
    }
    void OpenFile(const std::string& path) {
        CurrentAppType = 0;
        ASSERT_EQ(w->AppFileOpen(path), 1) << path;
    }
    // The wind items made afresh from the plan, and the wind force of them
    // as the report prints it.
    static std::string WindOf() {
        MitukeModelMake();
        WindAreaDataMake(1);
        const std::string items = WindItemDump();
        return items + "\n----\n" + WindForceCalc(CurrentAppType);
    }
};

// A project whose file turns the windward/leeward split on, then the
// shipped three-storey house, which has it off.
TEST_F(ProjectSwitchTest, TheSecondProjectsWindIsThatOfItsOwn) {
    OpenFile(SourceFile("sample/sample_3.vqh"));
    const std::string first = WindOf();
    ASSERT_NE(first.find("1階 X方向"), std::string::npos) << first;

    OpenFile(DataPath("roundtrip/type4_3f.vqh"));
    EXPECT_NE(gWindForce.windWindHoukou, 0);
    const std::string split = WindOf();
    EXPECT_NE(split, first);

    OpenFile(SourceFile("sample/sample_3.vqh"));
    EXPECT_EQ(gWindForce.windWindHoukou, 0);
    EXPECT_EQ(WindOf(), first);
}

// A file that cannot be opened: the project before stays as it was, its
// wind split and the lines that keep it in its file too.
TEST_F(ProjectSwitchTest, AFailedOpenLeavesTheWindSwitchesOfTheOpenProject) {
    OpenFile(DataPath("roundtrip/type4_3f.vqh"));
    const std::string before = WindOf();
    ASSERT_NE(gWindForce.windWindHoukou, 0);
    ASSERT_NE(gWindForce.reiWindHoukou, 0);
    platform.messages->Clear();
    const int16_t edition = CurrentAppType;
    CurrentAppType = 0;
    EXPECT_NE(w->AppFileOpen(DataPath("project/truncated.vqh")), 1);
    // The edition the three-storey project is open in (cleared above only
    // for the open): under another the save refuses its third storey.
    CurrentAppType = edition;
    EXPECT_FALSE(platform.messages->asked().empty());
    EXPECT_NE(gWindForce.windWindHoukou, 0);
    EXPECT_NE(gWindForce.reiWindHoukou, 0);
    EXPECT_EQ(WindOf(), before);
    std::string saved = dir.File("saved.vqh");
    ASSERT_EQ(Document()->Save(saved), -1);
    const std::string text = ReadFileBytes(saved);
    EXPECT_NE(text.find("WINDCALCANS_REI =1,2,1,2,1,1,1,1,1,1,1,1\r\n"), std::string::npos);
    EXPECT_NE(text.find("WINDCALCANS_WIND ="), std::string::npos);
}

// A house without a joist case draws its joists at the member list's joist
// spacing, before a report made the case and after, and at half a module
// where the list gives none.
TEST_F(ProjectSwitchTest, JoistSpacingIsTheMemberListsWhateverRanBefore) {
    std::string text = ReadFileBytes(SourceFile("sample/sample_2.vqh"));
    for (const char* key : {"NEDA =", "NEDA2 =", "NEDADELTA ="}) {
        const size_t at = text.find(std::string("\r\n") + key);
        ASSERT_NE(at, std::string::npos) << key;
        text.erase(at, text.find("\r\n", at + 2) - at);
    }
    const std::string listed = Utf8ToCp932(" =4,根太,45x120,1,303\r\n").text;
    ASSERT_NE(text.find(listed), std::string::npos);
    const std::string withList = dir.File("with_list.vqh");
    WriteFileBytes(withList, text);
    std::string none = text;
    none.replace(none.find(listed), listed.size(), Utf8ToCp932(" =4,根太,45x120,1,0\r\n").text);
    const std::string withoutPitch = dir.File("without_pitch.vqh");
    WriteFileBytes(withoutPitch, none);

    for (const auto& [file, pitch] : {std::pair{withList, 0.303f}, {withoutPitch, 0.455f}}) {
        OpenFile(file);
        VQNeda& joists = *Document()->Neda();
        ASSERT_EQ(joists.AddCount(), 0) << file;
        EXPECT_FLOAT_EQ(joists.Pit(), pitch) << file << ": the floor plan before a report";
        // The report's joist chapter makes the standard case.
        joists.AddDataInit();
        EXPECT_FLOAT_EQ(joists.Pit(), pitch) << file << ": after the report";
        EXPECT_EQ(CaseFields(joists.GetAddData(1)).Text(3),
                  std::to_string(static_cast<int>(pitch * 1000 + 0.5f)))
            << file;
    }
}

}  // namespace
}  // namespace zel::test
