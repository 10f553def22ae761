// Shared helpers of the test executables.
#pragma once

#include <gtest/gtest.h>

#include <QPoint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "platform/platform.h"

class QWidget;

// tests/data of this checkout; compiled into test_support.cpp alone, so the
// other test files do not depend on where the checkout lies.
const char* ZelTestDataRoot();
#ifndef ZEL_TEST_DATA
#define ZEL_TEST_DATA (::ZelTestDataRoot())
#endif

namespace zel::test {

// Whether the suite runs in CI (the CI variable set, as .ci/run is run).
inline bool InCi() {
    const char* v = std::getenv("CI");
    return v && *v && std::string(v) != "0" && std::string(v) != "false";
}

// A test that needs something of the machine (a PDF tool, the database
// folder beside the built program) is skipped where it is missing, except
// in CI, where the machine must have it and the test fails instead.
#define ZEL_NEEDS(present, what)                                            \
    do {                                                                    \
        if (!(present)) {                                                   \
            if (::zel::test::InCi()) FAIL() << "missing in CI: " << (what); \
            GTEST_SKIP() << (what);                                         \
        }                                                                   \
    } while (0)

// The sample database the program ships.
inline const std::string kSampleVdb = std::string(ZEL_TEST_DATA) + "/../../database/sample.vdb";

// Path of a fixture under tests/data.
std::string DataPath(const std::string& name);

// A fresh temporary folder, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Installs scripted services for one test and gives access to them.
struct ScriptedPlatform {
    ScriptedPlatform();
    ~ScriptedPlatform();
    // Adds one A4 test printer delivering to `out`, with fixed-pitch font
    // metrics, to these services.
    void InstallTestPrinter(const std::shared_ptr<ScriptedPrintOutput>& out);
    std::shared_ptr<ScriptedMessages> messages;
    std::shared_ptr<MemorySettings> settings;
    std::shared_ptr<ScriptedFileDialogs> fileDialogs;
    std::shared_ptr<CountingPump> events;
    std::shared_ptr<RecordingDesktop> desktop;
};

std::string ReadFileBytes(const std::string& path);
// Runs f while every write beyond `bytes` bytes of a file fails, as on a
// full disk.
void WithFileSizeLimit(long bytes, const std::function<void()>& f);
void WriteFileBytes(const std::string& path, const std::string& bytes);
// `bytes` with each CRLF line passed through `edit`; a line that comes back
// empty is dropped.
std::string LinesEdited(const std::string& bytes,
                        const std::function<std::string(const std::string&)>& edit);

// Window helpers that behave alike under offscreen Qt and on an X display,
// where activation and pointer moves come back from the server later.
//
// Activates the window of `w` and waits until the application reports it
// as its active window, so that keys sent next reach it.
testing::AssertionResult ActivateAndWait(QWidget* w, int timeoutMs = 2000);
// Moves the mouse pointer over `w` (its centre unless `at`) and waits until
// the move has been delivered to `w` or a child of it.
testing::AssertionResult MouseMoveAndWait(QWidget* w, QPoint at = QPoint(), int timeoutMs = 2000);

}  // namespace zel::test
