// The CI build type configures alike on every machine and in every build
// folder: a compiler cache or mold on the PATH takes no part, and a folder
// configured otherwise before (no precompiled headers, sanitizers, flags of
// its own) compiles as a fresh CI folder once configured as CI.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>

#include "test_support.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

// Stand-ins for a compiler cache and for mold, first on the PATH: the
// cache runs the compiler it is given, "mold" is lld under mold's name.
QProcessEnvironment StandInEnvironment(test::TempDir& dir) {
    const std::string bin = dir.File("bin");
    if (!fs::exists(bin)) {
        fs::create_directories(bin);
        test::WriteFileBytes(bin + "/ccache", "#!/bin/sh\nexec \"$@\"\n");
        test::WriteFileBytes(bin + "/ld.mold", "#!/bin/sh\nexec ld.lld \"$@\"\n");
        for (const char* f : {"/ccache", "/ld.mold"})
            fs::permissions(bin + f, fs::perms::owner_all);
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PATH", QString::fromStdString(bin) + ":" + env.value("PATH"));
    env.insert("CMAKE_CXX_COMPILER_LAUNCHER", "ccache");
    return env;
}

// Configures `folder` of `dir` with the project's CMakeLists and the
// arguments; returns its Ninja files (the compile rules, with any launcher,
// stand in rules.ninja), or a text in brackets when cmake failed.
std::string Configure(test::TempDir& dir, const std::string& folder, const QStringList& args) {
    const std::string out = dir.File(folder);
    QProcess cmake;
    cmake.setProcessEnvironment(StandInEnvironment(dir));
    QStringList all{"-S", QString::fromStdString(std::string(ZEL_TEST_DATA) + "/../.."), "-B",
                    QString::fromStdString(out), "-G", "Ninja"};
    cmake.start(ZEL_CMAKE, all + args);
    if (!cmake.waitForFinished(180000)) return "(cmake did not end)";
    if (cmake.exitCode() != 0)
        return "(cmake failed) " + cmake.readAllStandardError().toStdString();
    return test::ReadFileBytes(out + "/build.ninja") +
           test::ReadFileBytes(out + "/CMakeFiles/rules.ninja");
}

// The Ninja files of a folder as what they compile and link: the folder's
// own path and the names Ninja gives its dependency files (hashes of that
// path) made alike; the program-database names that g++ never uses and the
// phony aliases (whose order varies) and the inputs of cmake's own rerun
// (the modules a first configure read) left out.
std::string Rules(std::string ninja, const std::string& folder) {
    for (size_t at = ninja.find(folder); at != std::string::npos; at = ninja.find(folder, at))
        ninja.replace(at, folder.size(), "<build>");
    ninja = std::regex_replace(ninja, std::regex("CMakeFiles/d/[0-9a-f]+\\.d"), "CMakeFiles/d/*.d");
    std::istringstream in(ninja);
    std::string line, out;
    while (std::getline(in, line))
        if (line.find("_PDB = ") == std::string::npos && line.find(": phony") == std::string::npos &&
            line.find(": RERUN_CMAKE ") == std::string::npos)
            out += line + "\n";
    return out;
}

// The first line where two texts differ, for the message.
std::string FirstDifference(const std::string& a, const std::string& b) {
    std::istringstream ia(a), ib(b);
    std::string la, lb;
    for (int n = 1;; ++n) {
        const bool ha = static_cast<bool>(std::getline(ia, la));
        const bool hb = static_cast<bool>(std::getline(ib, lb));
        if (!ha && !hb) return "";
        if (!ha || !hb || la != lb)
            return "line " + std::to_string(n) + ":\n  " + (ha ? la.substr(0, 400) : "(end)") +
                   "\n  " + (hb ? lb.substr(0, 400) : "(end)");
    }
}

TEST(BuildConfig, CiBuildTypeIgnoresACompilerCacheAndMold) {
    test::TempDir dir;
    // A developer's build type uses the cache and mold ...
    const std::string dev =
        Configure(dir, "dev", {"-DCMAKE_BUILD_TYPE=RelWithDebInfo", "-DZEL_BUILD_TESTS=OFF"});
    ASSERT_NE(dev.find("build.ninja"), std::string::npos) << dev.substr(0, 2000);
    EXPECT_NE(dev.find("ccache"), std::string::npos)
        << "the stand-in ccache was not used outside CI";
    EXPECT_NE(dev.find("-fuse-ld=mold"), std::string::npos)
        << "the stand-in mold was not used outside CI";
    // ... and the CI build type neither, with precompiled headers as a
    // machine without a cache has them.
    const std::string ci = Configure(dir, "ci", {"-DCMAKE_BUILD_TYPE=CI"});
    ASSERT_NE(ci.find("build.ninja"), std::string::npos) << ci.substr(0, 2000);
    EXPECT_EQ(ci.find("ccache"), std::string::npos) << "the CI build type uses a compiler launcher";
    EXPECT_NE(ci.find("cmake_pch"), std::string::npos) << "the CI build has no precompiled headers";
    EXPECT_NE(ci.find("/Unity/unity_"), std::string::npos) << "the CI build has no unity test batches";
    EXPECT_EQ(ci.find("-fuse-ld=mold"), std::string::npos);
    EXPECT_NE(ci.find("-fuse-ld=lld"), std::string::npos);
    EXPECT_NE(ci.find("-Werror"), std::string::npos);
}

// A folder that a developer configured first (mold found, then without
// precompiled headers or unity batches, with the sanitizers and flags of
// their own), configured as CI, compiles and links what a fresh CI folder
// does: the options are the build type's, not the folder cache's.
TEST(BuildConfig, CiBuildTypeIgnoresAnEarlierConfigureOfTheFolder) {
    test::TempDir dir;
    const std::string fresh = Configure(dir, "fresh", {"-DCMAKE_BUILD_TYPE=CI"});
    ASSERT_NE(fresh.find("build.ninja"), std::string::npos) << fresh.substr(0, 2000);
    const std::string first = Configure(dir, "used", {"-DCMAKE_BUILD_TYPE=RelWithDebInfo"});
    ASSERT_NE(first.find("-fuse-ld=mold"), std::string::npos) << first.substr(0, 2000);
    const std::string second = Configure(
        dir, "used",
        {"-DCMAKE_BUILD_TYPE=RelWithDebInfo", "-DZEL_FAST_BUILD=OFF", "-DZEL_SANITIZE=ON",
         "-DZEL_UNITY_TESTS=OFF", "-DCMAKE_CXX_FLAGS=-O0 -DZEL_FROM_THE_CACHE",
         "-DCMAKE_EXE_LINKER_FLAGS=-Wl,--as-needed"});
    ASSERT_NE(second.find("-fsanitize=address"), std::string::npos) << second.substr(0, 2000);
    ASSERT_EQ(second.find("cmake_pch"), std::string::npos);
    const std::string used = Configure(dir, "used", {"-DCMAKE_BUILD_TYPE=CI"});
    ASSERT_NE(used.find("build.ninja"), std::string::npos) << used.substr(0, 2000);
    const std::string want = Rules(fresh, dir.File("fresh"));
    const std::string got = Rules(used, dir.File("used"));
    EXPECT_TRUE(got == want) << "the CI configure of a used folder differs from a fresh one at "
                             << FirstDifference(got, want);
    EXPECT_EQ(got.find("-fsanitize"), std::string::npos);
    EXPECT_EQ(got.find("ZEL_FROM_THE_CACHE"), std::string::npos);
    EXPECT_EQ(got.find("-fuse-ld=mold"), std::string::npos);
}

}  // namespace
}  // namespace zel
