#include "test_support.h"

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zel::test {

std::string DataPath(const std::string& name) { return std::string(ZEL_TEST_DATA) + "/" + name; }

TempDir::TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "zeltest-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

ScriptedPlatform::ScriptedPlatform()
    : messages(std::make_shared<ScriptedMessages>()),
      settings(std::make_shared<MemorySettings>()),
      fileDialogs(std::make_shared<ScriptedFileDialogs>()),
      events(std::make_shared<CountingPump>()),
      desktop(std::make_shared<RecordingDesktop>()) {
    Platform::Install({messages, settings, fileDialogs, events, desktop});
}

ScriptedPlatform::~ScriptedPlatform() { Platform::Reset(); }

void ScriptedPlatform::InstallTestPrinter(const std::shared_ptr<ScriptedPrintOutput>& out) {
    out->printers = {{"TestPrinter", PaperInfo{210, 297, 4, 4, 4, 4}}};
    PlatformServices s{messages, settings, fileDialogs, events, desktop};
    s.printOutput = out;
    s.fontMetrics = std::make_shared<FixedPitchMetrics>();
    Platform::Install(s);
}

std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

void WithFileSizeLimit(long bytes, const std::function<void()>& f) {
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = static_cast<rlim_t>(bytes);
    setrlimit(RLIMIT_FSIZE, &small);
    f();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
}

}  // namespace zel::test
