/*
 * Pins down how a data file is told apart and opened: the tag code from its extension and first
 * line, the header probe that also yields memo, version and tag, and the mapping from code to
 * program type, extension and dialog filter. A scripted platform stands in for message boxes,
 * settings and file dialogs, so a test reads back what would have been shown. The current type,
 * the mode and the program folder outlive a single test, which is why they are put back to zero or
 * empty.
 */
#include <gtest/gtest.h>

#include "common/apptype.h"
#include "common/progfolder.h"
#include "test_support.h"

namespace zel {
namespace {

TEST(FileAppTag, CodesOfTheFirstLine) {
    struct Case {
        std::string fixture;
        int16_t want;
    };
    const Case cases[] = {
        {"files/vqwood_s_lower.vqh", 5},  // compared upper-cased
        {"files/database.vdb", 6},
        {"files/empty.vqh", 10},  // the first read fails
        {"files/summary.txt", 7},
        {"files/key_ignored.hai", 3},  // the key before "=" is not looked at
        {"files/two_storey_version.vqh", 2},
        {"files/three_storey.vqh", 4},
        {"files/no_match.vqh", 0},
    };
    test::ScriptedPlatform p;
    for (const auto& c : cases)
        EXPECT_EQ(FileAppTag(test::DataPath(c.fixture)), c.want) << c.fixture;
    // Even the empty file, whose first read fails, gives its code 10 silently; a box is kept for a
    // file that is missing.
    EXPECT_TRUE(p.messages->asked().empty());
}

// The contents would give other answers if they were read: an empty file with the extension vqh
// yields 10, yet the empty loads.san yields 4.
TEST(FileAppTag, ExtensionsDecideWithoutReading) {
    test::ScriptedPlatform p;
    test::TempDir d;
    // The length is passed because the bytes start with a zero, at which a plain literal would end
    // and leave an empty file.
    test::WriteFileBytes(d.File("old.ZAI"), std::string("\x00\x01\xff", 3));
    test::WriteFileBytes(d.File("loads.san"), "");
    EXPECT_EQ(FileAppTag(d.File("old.ZAI")), 1);
    EXPECT_EQ(FileAppTag(d.File("loads.san")), 4);
    EXPECT_TRUE(p.messages->asked().empty());
}

// The .san name shows that existence is checked before the extension decides; otherwise it would
// give 4 without a box.
TEST(FileAppTag, MissingFileIsToldAndGivesZero) {
    test::ScriptedPlatform p;
    test::TempDir d;
    for (const std::string name : {"missing.vqh", "missing.san"}) {
        p.messages->Clear();
        EXPECT_EQ(FileAppTag(d.File(name)), 0);
        ASSERT_EQ(p.messages->asked().size(), 1u);
        EXPECT_EQ(p.messages->asked()[0].text,
                  d.File(name) + "が存在しないか、ﾌｧｲﾙ名が不適当です。");
        EXPECT_EQ(p.messages->asked()[0].title, "");  // the program's title
        EXPECT_EQ(p.messages->asked()[0].style, kExclamation);
    }
}

TEST(FileAppTag, BinaryFirstLineIsNoMatch) {
    test::ScriptedPlatform p;
    test::TempDir d;
    // The first line ends after "PNG", so the "=" further on does not count as its separator.
    test::WriteFileBytes(d.File("bin.vqh"), std::string("\x89PNG\r\n\x1a\n\0\0=\xff\xfe", 14));
    EXPECT_EQ(FileAppTag(d.File("bin.vqh")), 0);
    // 2u << 20 is 2,097,152 bytes; a line that long without an end gets the same code as a failed
    // first read.
    test::WriteFileBytes(d.File("huge.vqh"), std::string(2u << 20, 'A'));  // no line end
    EXPECT_EQ(FileAppTag(d.File("huge.vqh")), 10);
}

// Codes 4 and 5 both open as type 4, and 6 to 10 open as nothing. The table is indexed by the
// code, so it must grow together with the loop's bound.
TEST(AppTypeOfTag, VariantOpensAsType4) {
    const int16_t want[] = {0, 1, 2, 3, 4, 4, 0, 0, 0, 0, 0};
    for (int16_t code = 0; code <= 10; ++code) EXPECT_EQ(AppTypeOfTag(code), want[code]) << code;
}

TEST(FileHeaderProbe, ThreeStoreyFileStopsAtStruct) {
    std::string memo, version, tag;
    EXPECT_EQ(FileHeaderProbe(test::DataPath("files/three_storey.vqh"), memo, version, tag), 3);
    EXPECT_EQ(memo, "三階建ての住宅");
    EXPECT_EQ(version, "");  // the VERSION line after STRUCT is not read
    EXPECT_EQ(tag, "VQWOOD");
}

TEST(FileHeaderProbe, VersionUntrimmedAndStructNeedsTwoCommas) {
    std::string memo, version, tag;
    EXPECT_EQ(FileHeaderProbe(test::DataPath("files/two_storey_version.vqh"), memo, version, tag),
              2);
    EXPECT_EQ(version, " 2.5 ");
    EXPECT_EQ(tag, "Q-WOOD");
    EXPECT_EQ(memo, "");
}

// -1 means the header was refused, 0 that no storey count was found or the file is missing.
TEST(FileHeaderProbe, RefusedAndMissingFiles) {
    struct Case {
        std::string fixture;
        int16_t want;
    };
    test::TempDir d;
    // The header itself is good and would give 2 storeys, so the -1 comes from the extension.
    test::WriteFileBytes(d.File("old.zai"), "VQWOOD = VQWOOD\r\nSTRUCT=1,2,0\r\n");
    test::WriteFileBytes(d.File("nostruct.vqi"), "VQWOOD = VQWOOD\r\nVERSION=3\r\n");
    // 99999999 is beyond the 32767 an int16_t can hold, and is refused rather than cut down to a
    // wrong count.
    test::WriteFileBytes(d.File("bigstruct.vqi"), "VQWOOD = VQWOOD\r\nSTRUCT=1,99999999,0\r\n");
    test::WriteFileBytes(d.File("badmemo.vqi"), "VQWOOD = VQWOOD\r\nTOPPAGE=1,2,\x81\r\n");
    const Case cases[] = {
        {test::DataPath("files/database.vdb"), -1},  // key is not VQWOOD
        {test::DataPath("files/key_ignored.hai"), -1},
        {test::DataPath("files/summary.txt"), -1},  // no "="
        {test::DataPath("files/empty.vqh"), -1},
        {test::DataPath("files/none.vqh"), 0},
        {d.File("old.zai"), -1},
        {d.File("nostruct.vqi"), 0},
        {d.File("bigstruct.vqi"), -1},
        {d.File("badmemo.vqi"), -1},
    };
    for (const auto& c : cases) {
        // Filled beforehand, so that a probe which leaves its outputs untouched is noticed.
        std::string memo = "x", version = "x", tag = "x";
        EXPECT_EQ(FileHeaderProbe(c.fixture, memo, version, tag), c.want) << c.fixture;
        // nostruct.vqi is left out because its header is accepted: its 0 only says that STRUCT
        // never came, and the texts read until then may stay.
        if (c.want <= 0 && c.fixture != d.File("nostruct.vqi")) {
            EXPECT_EQ(memo + version + tag, "") << c.fixture;
        }
    }
}

// Case does not matter, only the last extension counts ("a.vqh.bak" fails), and a dot in a
// folder's name is not taken for one.
TEST(IsProjectFileName, ExactlyTheThreeExtensions) {
    const std::pair<std::string, bool> cases[] = {
        {"/d/a.vqh", true},      {"/d/a.ZAH", true},  {"/d/a.Hai", true},     {"/d/a", false},
        {"/d/a.h", false},       {"/d/a.vq", false},  {"/d/a.vqi", false},    {"/d/a.", false},
        {"/d/a.vqh.bak", false}, {"/d.vqh/a", false}, {"C:\\d\\a.vqh", true}, {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsProjectFileName(c.first), c.second) << c.first;
}

TEST(AppTypeVocabulary, ExtensionsAndFilters) {
    EXPECT_EQ(AppTypeExtension(1), "zah");
    EXPECT_EQ(AppTypeExtension(2), "vqh");
    EXPECT_EQ(AppTypeExtension(3), "hai");
    EXPECT_EQ(AppTypeExtension(4), "vqh");
    // 5 is a tag code, not a program type, so it has no extension, though AppTagList below does
    // have an entry 5.
    EXPECT_EQ(AppTypeExtension(5), "");
    EXPECT_EQ(AppTypeFilter(1), "VEDODIZAﾃﾞｰﾀﾌｧｲﾙ(*.zah)|*.zah");
    EXPECT_EQ(AppTypeFilter(4), "VQWOOD(Q-WOOD)ﾃﾞｰﾀﾌｧｲﾙ(*.vqh)|*.vqh");
    EXPECT_EQ(AppTypeFilter(3), "VIVOZORUDﾃﾞｰﾀﾌｧｲﾙ(*.hai)|*.hai");
    std::string settings, projects;
    // Types 2 and 4 share the extension vqh, so the four types give just three project filters.
    ProjectFilters(settings, projects);
    EXPECT_EQ(settings, "ZEL-WOOD3設定ﾌｧｲﾙ(*.vqi)|*.vqi");
    EXPECT_EQ(projects,
              "VEDODIZAﾃﾞｰﾀﾌｧｲﾙ(*.zah)|*.zah|VQWOOD(Q-WOOD)ﾃﾞｰﾀﾌｧｲﾙ(*.vqh)|*.vqh|"
              "VIVOZORUDﾃﾞｰﾀﾌｧｲﾙ(*.hai)|*.hai");
    EXPECT_EQ(AppTagList[5], "VQWOOD-S");
}

TEST(AppTypeState, ResetClearsTypeAndMode) {
    CurrentAppType = 4;
    EasyMode = 1;
    AppTypeStateReset();
    EXPECT_EQ(CurrentAppType, 0);
    EXPECT_EQ(EasyMode, 0);
}

class FileOpenDialogTest : public ::testing::Test {
protected:
    void SetUp() override { SetProgramFolder("/opt/zelwood"); }
    void TearDown() override { SetProgramFolder(""); }
    test::ScriptedPlatform p;
};

TEST_F(FileOpenDialogTest, ProjectDataPreselectsTheTypesFilter) {
    const int16_t types[] = {0, 1, 2, 3, 4};
    // Filter indexes count from 1 in the order zah, vqh, hai, settings. Type 4 therefore selects
    // 2, as type 2 does, and type 0 falls back to the first.
    const int want[] = {1, 1, 2, 3, 2};
    for (int i = 0; i < 5; ++i) {
        p.fileDialogs->QueueAnswer("/data/a.vqh");
        EXPECT_EQ(FileOpenDialog(true, types[i], "開く"), "/data/a.vqh");
        const auto& r = p.fileDialogs->asked().back();
        EXPECT_EQ(r.filterIndex, want[i]) << types[i];
        EXPECT_EQ(r.filter, std::string(kFilterProjects) + "|" + kFilterSettings);
        EXPECT_EQ(r.initialDir, "/opt/zelwood/data");
        EXPECT_EQ(r.title, "開く");
    }
    // A saved folder takes precedence over the data folder below the program's.
    p.settings->Save("File", "DataPath", "/home/u/projects");
    // The loop used up its queued answers, and a dialog without one counts as cancelled and
    // returns an empty path.
    EXPECT_EQ(FileOpenDialog(true, 1, ""), "");  // cancelled
    EXPECT_EQ(p.fileDialogs->asked().back().initialDir, "/home/u/projects");
}

// Type 4 is passed but does not move the preselection: the settings filter now stands first and
// index 1 picks it.
TEST_F(FileOpenDialogTest, SettingsFilesStartInTheTemplateFolder) {
    p.fileDialogs->QueueAnswer("/opt/zelwood/database/sample3new.vqi");
    EXPECT_EQ(FileOpenDialog(false, 4, ""), "/opt/zelwood/database/sample3new.vqi");
    const auto& r = p.fileDialogs->asked().back();
    EXPECT_EQ(r.filterIndex, 1);
    EXPECT_EQ(r.filter.rfind(kFilterSettings, 0), 0u);
    EXPECT_EQ(r.initialDir, "/opt/zelwood/database");
    p.settings->Save("File", "TempPath", "/home/u/templates");
    FileOpenDialog(false, 4, "");
    EXPECT_EQ(p.fileDialogs->asked().back().initialDir, "/home/u/templates");
}

}  // namespace
}  // namespace zel
