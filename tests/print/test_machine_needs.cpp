// A test that needs a PDF tool or the database folder: skipped where the
// machine lacks it, but failed in CI, where a skip would hide that the
// report was never checked.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "test_support.h"

namespace zel::test {
namespace {

// The CI variable set (or removed) for one test, restored after it.
class CiVariableFor {
public:
    explicit CiVariableFor(const char* value) {
        if (const char* was = std::getenv("CI")) was_ = was;
        if (value)
            setenv("CI", value, 1);
        else
            unsetenv("CI");
    }
    ~CiVariableFor() {
        if (was_)
            setenv("CI", was_->c_str(), 1);
        else
            unsetenv("CI");
    }
    CiVariableFor(const CiVariableFor&) = delete;
    CiVariableFor& operator=(const CiVariableFor&) = delete;

private:
    std::optional<std::string> was_;
};

void NeedsAMissingTool() { ZEL_NEEDS(false, "pdftotext missing"); }
void NeedsAPresentTool() { ZEL_NEEDS(true, "pdftotext missing"); }

// What a needing test records, caught before it reaches the running test.
void RecordedBy(void (*needs)(), ::testing::TestPartResultArray& results) {
    ::testing::ScopedFakeTestPartResultReporter catcher(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
    needs();
}

TEST(MachineNeedsTest, MissingFailsInCiAndSkipsElsewhere) {
    struct Case {
        const char* ci;  // nullptr: not set
        bool fails;
    };
    const Case cases[] = {
        {"true", true}, {"1", true}, {nullptr, false}, {"", false}, {"0", false}, {"false", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ci ? c.ci : "(not set)");
        CiVariableFor ci(c.ci);
        EXPECT_EQ(InCi(), c.fails);
        ::testing::TestPartResultArray missing, present;
        RecordedBy(&NeedsAMissingTool, missing);
        ASSERT_EQ(missing.size(), 1);
        const ::testing::TestPartResult& r = missing.GetTestPartResult(0);
        EXPECT_EQ(r.fatally_failed(), c.fails);
        EXPECT_EQ(r.skipped(), !c.fails);
        EXPECT_NE(std::string(r.message()).find("pdftotext missing"), std::string::npos)
            << r.message();
        if (c.fails) {
            EXPECT_NE(std::string(r.message()).find("missing in CI"), std::string::npos)
                << r.message();
        }
        // A tool that is there records nothing, in CI or not.
        RecordedBy(&NeedsAPresentTool, present);
        EXPECT_EQ(present.size(), 0);
    }
}

// The CI script sets the variable itself: whoever runs it, a missing tool
// fails there.
TEST(MachineNeedsTest, CiScriptSetsTheVariable) {
    const std::string script = ReadFileBytes(std::string(ZEL_TEST_DATA) + "/../../.ci/run");
    EXPECT_NE(script.find("\nexport CI=true\n"), std::string::npos) << script;
}

}  // namespace
}  // namespace zel::test
