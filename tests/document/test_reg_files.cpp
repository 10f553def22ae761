// The recent and registered file lists in the settings store, and the
// default settings file of each application type.
#include <gtest/gtest.h>

#include <filesystem>

#include "document/reg_files.h"
#include "save_fixture.h"

namespace zel::test {
namespace {

namespace fs = std::filesystem;

// Checks the recent project list ("MRU"), the registered settings list ("Prof") and the choice of
// default settings file against a settings store and a temporary program folder. Each list test
// seeds the store with Store or RegFileListSave, reads it with RegFileListRead into the shared
// files and memos, and compares both the result and what is left in the store. Sample files join a
// list only when a test has created them with Make, so the expected counts depend on which files
// exist.
class RegFilesTest : public SaveTest {
protected:
    // An existing file below the program folder.
    std::string Make(const std::string& rel) {
        const std::string p = dir.File(rel);
        fs::create_directories(fs::path(p).parent_path());
        WriteFileBytes(p, "x");
        return p;
    }
    // Writes Count first, then keys numbered from 1. The section name is compared exactly here, so
    // any spelling other than "Prof" gets the F/P keys of the recent list.
    void Store(const std::string& section,
               const std::vector<std::pair<std::string, std::string>>& e) {
        const bool prof = section == "Prof";
        platform.settings->Save(section, "Count", std::to_string(e.size()));
        for (size_t i = 0; i < e.size(); ++i) {
            const std::string k = std::to_string(i + 1);
            platform.settings->Save(section, (prof ? "File" : "F") + k, e[i].first);
            platform.settings->Save(section, (prof ? "Memo" : "P") + k, e[i].second);
        }
    }
    // Filled by RegFileListRead as parallel lists: index 0 is an empty placeholder and entry n
    // sits at index n, so the returned count is one less than the size.
    std::vector<std::string> files, memos;
};

TEST_F(RegFilesTest, RecentListDropsNonProjectsDuplicatesAndGapsThenAddsSamples) {
    Store("MRU", {{"/p/a.vqh", "A邸"},
                  {"/p/b.vqi", "設定"},
                  {"", "空"},
                  {"/P/A.VQH", "A邸 二重"},
                  {"/p/c.ZAH", "C邸"}});
    const std::string sample = Make("sample/sample_2.vqh");
    Make("sample/sample_h.hai");

    // Five stored entries leave two: the .vqi, the blank and the path differing only in case drop
    // out; the two samples bring the count to 4. The lower-case section name must find the same
    // list.
    ASSERT_EQ(RegFileListRead("mru", files, memos), 4);
    EXPECT_EQ(files, (std::vector<std::string>{"", "/p/a.vqh", "/p/c.ZAH", sample,
                                               dir.File("sample/sample_h.hai")}));
    EXPECT_EQ(memos, (std::vector<std::string>{"", "A邸", "C邸", "Q-WOOD 2F建てサンプル",
                                               "VIVOZORUD 2F建てサンプル"}));
    // The settings file and the empty entry are gone from the store.
    EXPECT_FALSE(platform.settings->Has("MRU", "F2"));
    EXPECT_FALSE(platform.settings->Has("MRU", "P2"));
    EXPECT_FALSE(platform.settings->Has("MRU", "P3"));
    // The duplicate is left out of the result, but its key stays in the store.
    EXPECT_TRUE(platform.settings->Has("MRU", "F4"));
}

TEST_F(RegFilesTest, SettingsListRoundTripsThroughTheStore) {
    // The blank at index 2 is dropped together with its memo, so "/s/two.vqi" moves up from index
    // 3 to File2.
    std::vector<std::string> f{"", "/s/one.vqi", "", "/s/two.vqi"};
    std::vector<std::string> m{"", "一", "捨", "二"};
    RegFileListSave(f, m, "PROF");
    EXPECT_EQ(platform.settings->Get("Prof", "Count"), "2");
    EXPECT_EQ(platform.settings->Get("Prof", "File2"), "/s/two.vqi");
    EXPECT_EQ(platform.settings->Get("Prof", "Memo2"), "二");

    ASSERT_EQ(RegFileListRead("Prof", files, memos), 2);
    EXPECT_EQ(files, (std::vector<std::string>{"", "/s/one.vqi", "/s/two.vqi"}));
    EXPECT_EQ(memos, (std::vector<std::string>{"", "一", "二"}));

    // Twelve entries: the section keeps ten.
    f.assign(1, "");
    m.assign(1, "");
    for (int i = 1; i <= 12; ++i) {
        f.push_back("/s/f" + std::to_string(i) + ".vqi");
        m.push_back("m" + std::to_string(i));
    }
    RegFileListSave(f, m, "Prof");
    EXPECT_EQ(RegFileListRead("Prof", files, memos), kProfLimit);
    // With index 0 unused, index 10 is the last entry kept; f11 and f12 are cut.
    EXPECT_EQ(files[10], "/s/f10.vqi");

    // The recent list the same way, under its own keys and limit.
    RegFileListSave(f, m, "MRU");
    EXPECT_EQ(platform.settings->Get("MRU", "F12"), "/s/f12.vqi");
    EXPECT_EQ(platform.settings->Get("MRU", "Count"), "12");
    EXPECT_EQ(platform.settings->Get("MRU", "P1"), "m1");
}

TEST_F(RegFilesTest, StoredRelativePathsAreExpandedAndSamplesFollow) {
    Store("Prof", {{"../database/mine.vqi", "自分"}});
    const std::string s3 = Make("database/sample3new.vqi");
    ASSERT_EQ(RegFileListRead("Prof", files, memos), 2);
    // mine.vqi is never created, so a stored entry is listed without its file existing.
    EXPECT_EQ(files[1], dir.File("database/mine.vqi"));
    EXPECT_EQ(files[2], s3);
    EXPECT_EQ(memos[2], "VQWOOD 3F建てサンプル");
}

TEST_F(RegFilesTest, OtherSectionsReadNothingAndAreOnlyDeleted) {
    platform.settings->Save("Other", "Count", "1");
    EXPECT_EQ(RegFileListRead("Other", files, memos), 0);
    // Saving to an unknown section writes no entries and also removes the Count stored above.
    RegFileListSave({"", "/x.vqi"}, {"", "x"}, "Other");
    EXPECT_TRUE(platform.settings->GetAll("Other").empty());
}

TEST_F(RegFilesTest, DefaultSettingsFileByType) {
    const std::string easy = Make("database/zaisample簡易.vqi");
    const std::string zai = Make("database/zaisample.vqi");
    const std::string q2 = Make("database/sample_2.vqi");
    struct Case {
        int16_t type;
        int16_t easy;
        std::string expected;
    };
    const Case cases[] = {
        {1, 1, easy}, {1, 0, zai}, {2, 0, q2}, {3, 0, ""},  // hinsample.vqi is missing
        {4, 0, ""},   {0, 0, ""},
    };
    for (const Case& c : cases) {
        CurrentAppType = c.type;
        EasyMode = c.easy;
        EXPECT_EQ(DefaultIniFile(), c.expected) << "type " << c.type;
    }
    // The user's own default wins, when it exists.
    CurrentAppType = 4;
    // The key is "Tmp" plus the type number. Type 4 has no built-in default, so q2 can only come
    // from this entry.
    platform.settings->Save("File", "Tmp4", q2);
    EXPECT_EQ(DefaultIniFile(), q2);
    // A stored path to a missing file is passed over, which for type 4 leaves the empty result.
    platform.settings->Save("File", "Tmp4", dir.File("gone.vqi"));
    EXPECT_EQ(DefaultIniFile(), "");
}

}  // namespace
}  // namespace zel::test
