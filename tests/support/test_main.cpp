// Test entry: an offscreen QApplication for the widget tests and a private
// settings folder, so no test touches the user's real settings.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/heap_keep.h"

// Leaks inside the system libraries that the offscreen widgets load are not
// ours; the sanitizer build reads this list.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libstdc++.so\nleak:libfontconfig.so\n";
}

int main(int argc, char** argv) {
    zel::HeapKeepForReuse();  // as the program does at start
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    std::string cfg = (std::filesystem::temp_directory_path() / "zeltest-config-XXXXXX").string();
    if (mkdtemp(cfg.data())) setenv("XDG_CONFIG_HOME", cfg.c_str(), 1);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int rc = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(cfg, ec);
    return rc;
}
