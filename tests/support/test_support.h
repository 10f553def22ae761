// Shared helpers of the test executables.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/platform.h"

namespace zel::test {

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

}  // namespace zel::test
