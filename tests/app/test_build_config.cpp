// The CI build type configures alike on every machine: a compiler cache on
// the PATH or named in the environment takes no part, and the precompiled
// headers and unity test batches stay as on a machine without one.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <filesystem>
#include <string>

#include "test_support.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

// A folder configured by the project's CMakeLists with a stand-in ccache
// first on the PATH and CMAKE_CXX_COMPILER_LAUNCHER=ccache in the
// environment (with the tests in the CI build type); returns its Ninja files.
std::string BuildConfigNinja(test::TempDir& dir, const std::string& buildType) {
    const std::string bin = dir.File("bin"), out = dir.File("build-" + buildType);
    fs::create_directories(bin);
    test::WriteFileBytes(bin + "/ccache", "#!/bin/sh\nexec \"$@\"\n");
    fs::permissions(bin + "/ccache", fs::perms::owner_all);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PATH", QString::fromStdString(bin) + ":" + env.value("PATH"));
    env.insert("CMAKE_CXX_COMPILER_LAUNCHER", "ccache");
    QProcess cmake;
    cmake.setProcessEnvironment(env);
    cmake.start(ZEL_CMAKE, {"-S", QString::fromStdString(std::string(ZEL_TEST_DATA) + "/../.."),
                            "-B", QString::fromStdString(out), "-G", "Ninja",
                            QString::fromStdString("-DCMAKE_BUILD_TYPE=" + buildType),
                            "-DZEL_BUILD_TESTS=" + QString(buildType == "CI" ? "ON" : "OFF")});
    if (!cmake.waitForFinished(180000)) return "(cmake did not end)";
    if (cmake.exitCode() != 0)
        return "(cmake failed) " + cmake.readAllStandardError().toStdString();
    // The compile rules (with any launcher) stand in rules.ninja.
    return test::ReadFileBytes(out + "/build.ninja") +
           test::ReadFileBytes(out + "/CMakeFiles/rules.ninja");
}

TEST(BuildConfig, CiBuildTypeIgnoresACompilerCache) {
    test::TempDir dir;
    // A developer's build type uses the cache ...
    const std::string dev = BuildConfigNinja(dir, "RelWithDebInfo");
    ASSERT_NE(dev.find("build.ninja"), std::string::npos) << dev.substr(0, 2000);
    EXPECT_NE(dev.find("ccache"), std::string::npos)
        << "the stand-in ccache was not used outside CI";
    // ... and the CI build type does not, with precompiled headers as a
    // machine without a cache has them.
    const std::string ci = BuildConfigNinja(dir, "CI");
    ASSERT_NE(ci.find("build.ninja"), std::string::npos) << ci.substr(0, 2000);
    EXPECT_EQ(ci.find("ccache"), std::string::npos) << "the CI build type uses a compiler launcher";
    EXPECT_NE(ci.find("cmake_pch"), std::string::npos) << "the CI build has no precompiled headers";
    EXPECT_NE(ci.find("/Unity/unity_"), std::string::npos) << "the CI build has no unity test batches";
    EXPECT_EQ(ci.find("-fuse-ld=mold"), std::string::npos);
    EXPECT_NE(ci.find("-Werror"), std::string::npos);
}

}  // namespace
}  // namespace zel
