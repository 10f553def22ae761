// Rules on the sources that no compiler checks: <regex> only in the tests'
// pattern unit (the one unit built with GCC 12's false warning inside it
// turned off), and every benchmark's files in the temporary folder of its
// own process (two runs at once never share one). Each walks every file of
// its folders, so a new file is held to them too.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

namespace fs = std::filesystem;

fs::path CheckoutRoot() { return fs::path(ZEL_TEST_DATA).parent_path().parent_path(); }

// Source files under a folder of the checkout, with the texts of each that
// contain `what`, as "path: text".
std::vector<std::string> FilesSaying(const std::string& folder,
                                     const std::vector<std::string>& what,
                                     const std::vector<std::string>& except, int* walked) {
    std::vector<std::string> found;
    for (const auto& e : fs::recursive_directory_iterator(CheckoutRoot() / folder)) {
        const std::string ext = e.path().extension().string();
        if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        const std::string rel = fs::relative(e.path(), CheckoutRoot()).generic_string();
        if (std::find(except.begin(), except.end(), rel) != except.end()) continue;
        ++*walked;
        const std::string text = zel::test::ReadFileBytes(e.path().string());
        for (const std::string& w : what)
            if (text.find(w) != std::string::npos) found.push_back(rel + ": " + w);
    }
    return found;
}

TEST(SourceRules, RegularExpressionsOnlyInTheTestsPatternUnit) {
    int walked = 0;
    for (const char* folder : {"tests", "src", "fuzz"}) {
        const auto found = FilesSaying(folder, {"<regex>", "std::regex"},
                                       {"tests/support/text_pattern.cpp", "tests/support/text_pattern.h",
                                        "tests/layers/test_source_rules.cpp"}, &walked);
        EXPECT_TRUE(found.empty()) << "use test::Pattern (tests/support/text_pattern.h): "
                                   << ::testing::PrintToString(found);
    }
    EXPECT_GT(walked, 500);
}

TEST(SourceRules, EveryBenchmarkWritesInTheFolderOfItsOwnProcess) {
    int walked = 0;
    const auto found = FilesSaying("bench", {"temp_directory_path", "\"/tmp", "mkstemp", "tmpnam"},
                                   {"bench/bench_folder.h"}, &walked);
    EXPECT_TRUE(found.empty()) << "use bench::BenchFolder() (bench/bench_folder.h): "
                               << ::testing::PrintToString(found);
    EXPECT_GT(walked, 20);
}

}  // namespace
