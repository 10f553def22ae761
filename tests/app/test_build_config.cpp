// The CI build type configures alike on every machine and in every build
// folder: a compiler cache or mold on the PATH takes no part, and it takes
// only a fresh folder or one it configured itself with its cache unchanged;
// any other is refused and left as it was.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <cctype>
#include <filesystem>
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
    const std::string deps = "CMakeFiles/d/";
    for (size_t at = ninja.find(deps); at != std::string::npos; at = ninja.find(deps, at)) {
        at += deps.size();
        size_t end = at;
        while (end < ninja.size() && std::isxdigit(static_cast<unsigned char>(ninja[end]))) ++end;
        if (end > at && ninja.compare(end, 2, ".d") == 0) ninja.replace(at, end - at, "*");
    }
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

// Switches a developer may have left in a folder's cache: CMake's own
// (precompiled headers, position-independent code, symbol visibility,
// flags), an option of the project's, and one removed (-U).
struct CacheSwitch {
    const char* arg;
    const char* name;
};
const CacheSwitch kSwitches[] = {
    {"-DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON", "CMAKE_DISABLE_PRECOMPILE_HEADERS"},
    {"-DCMAKE_POSITION_INDEPENDENT_CODE=ON", "CMAKE_POSITION_INDEPENDENT_CODE"},
    {"-DCMAKE_CXX_VISIBILITY_PRESET=hidden", "CMAKE_CXX_VISIBILITY_PRESET"},
    {"-DCMAKE_CXX_FLAGS=-O0", "CMAKE_CXX_FLAGS"},
    {"-DZEL_SANITIZE=ON", "ZEL_SANITIZE"},
    {"-UZEL_BUILD_BENCH", "ZEL_BUILD_BENCH"},
};

// A refused configure: cmake failed, naming the entry and the way out.
void ExpectRefused(const std::string& got, const std::string& entry, const std::string& args) {
    EXPECT_TRUE(got.starts_with("(cmake failed)")) << args << ": not refused";
    EXPECT_NE(got.find(entry), std::string::npos) << args << ": the message names no " << entry
                                                  << "\n" << got.substr(0, 2000);
    EXPECT_NE(got.find("new folder"), std::string::npos) << args << "\n" << got.substr(0, 2000);
}

// A folder the CI build type configured takes the same configure again (a
// developer's second .ci/run) and compiles what it compiled; any entry of
// its cache set, changed or removed since is refused, and the folder stays
// as it was: configured once more it compiles the same again.
TEST(BuildConfig, CiBuildTypeRefusesACiFolderWhoseCacheChanged) {
    test::TempDir dir;
    const std::string first = Configure(dir, "ci", {"-DCMAKE_BUILD_TYPE=CI"});
    ASSERT_NE(first.find("build.ninja"), std::string::npos) << first.substr(0, 2000);
    ASSERT_NE(first.find("cmake_pch"), std::string::npos);
    const std::string want = Rules(first, dir.File("ci"));
    const std::string again = Configure(dir, "ci", {"-DCMAKE_BUILD_TYPE=CI"});
    ASSERT_NE(again.find("build.ninja"), std::string::npos) << again.substr(0, 2000);
    EXPECT_TRUE(Rules(again, dir.File("ci")) == want)
        << "a second CI configure differs at " << FirstDifference(Rules(again, dir.File("ci")), want);
    const std::string cache = test::ReadFileBytes(dir.File("ci") + "/CMakeCache.txt");
    for (const CacheSwitch& s : kSwitches) {
        ExpectRefused(Configure(dir, "ci", {"-DCMAKE_BUILD_TYPE=CI", s.arg}), s.name, s.arg);
        // The folder's cache is as it was, byte for byte.
        const std::string now = test::ReadFileBytes(dir.File("ci") + "/CMakeCache.txt");
        EXPECT_TRUE(now == cache) << s.arg << ": the cache changed at "
                                  << FirstDifference(now, cache);
    }
    const std::string last = Configure(dir, "ci", {"-DCMAKE_BUILD_TYPE=CI"});
    ASSERT_NE(last.find("build.ninja"), std::string::npos) << last.substr(0, 2000);
    EXPECT_TRUE(Rules(last, dir.File("ci")) == want)
        << "the CI folder after the refusals differs at "
        << FirstDifference(Rules(last, dir.File("ci")), want);
}

// A fresh folder given a switch with the CI build type is refused before
// anything is configured, and stays fresh: the CI configure then takes it.
TEST(BuildConfig, CiBuildTypeRefusesAFreshFolderGivenASwitch) {
    test::TempDir dir;
    for (const CacheSwitch& s : kSwitches) {
        if (!std::string(s.arg).starts_with("-D")) continue;
        const std::string folder = std::string("fresh_") + s.name;
        ExpectRefused(Configure(dir, folder, {"-DCMAKE_BUILD_TYPE=CI", s.arg}), s.name, s.arg);
        const std::string cache = test::ReadFileBytes(dir.File(folder) + "/CMakeCache.txt");
        EXPECT_EQ(cache.find(std::string(s.name) + ":"), std::string::npos) << s.arg;
        EXPECT_EQ(cache.find("CMAKE_CXX_COMPILER:"), std::string::npos)
            << s.arg << ": the refused configure went on";
    }
    const std::string folder = std::string("fresh_") + kSwitches[0].name;
    const std::string ci = Configure(dir, folder, {"-DCMAKE_BUILD_TYPE=CI"});
    EXPECT_NE(ci.find("cmake_pch"), std::string::npos) << ci.substr(0, 2000);
}

// A folder that a developer configured first (with CMake's switches and the
// project's own) is refused as CI and keeps its own build type, so that its
// build goes on as before.
TEST(BuildConfig, CiBuildTypeRefusesAFolderOfAnotherType) {
    test::TempDir dir;
    QStringList args{"-DCMAKE_BUILD_TYPE=RelWithDebInfo", "-DZEL_BUILD_TESTS=OFF"};
    for (const CacheSwitch& s : kSwitches)
        if (std::string(s.arg).starts_with("-D")) args << s.arg;
    const std::string dev = Configure(dir, "dev", args);
    ASSERT_NE(dev.find("build.ninja"), std::string::npos) << dev.substr(0, 2000);
    ASSERT_NE(dev.find("-fvisibility=hidden"), std::string::npos);
    const std::string ninja = test::ReadFileBytes(dir.File("dev") + "/build.ninja");
    const std::string got = Configure(dir, "dev", {"-DCMAKE_BUILD_TYPE=CI"});
    ExpectRefused(got, "RelWithDebInfo", "a RelWithDebInfo folder");
    const std::string cache = test::ReadFileBytes(dir.File("dev") + "/CMakeCache.txt");
    EXPECT_NE(cache.find("CMAKE_BUILD_TYPE:STRING=RelWithDebInfo"), std::string::npos);
    EXPECT_TRUE(test::ReadFileBytes(dir.File("dev") + "/build.ninja") == ninja)
        << "the refused configure wrote the folder's build";
}

// The build script waits while the machine is loaded (a developer's shared
// machine), except for the CI build type: .ci/run builds with every core
// whatever the load, so a busy CI machine does not build one unit at a time
// past its time. Stand-ins for cmake, ctest, nproc and dpkg-query first on
// the PATH record what the scripts ask of them.
TEST(BuildConfig, CiRunBuildsWithEveryCoreWhateverTheLoad) {
    test::TempDir dir;
    const std::string bin = dir.File("bin"), log = dir.File("calls.log");
    fs::create_directories(bin);
    const std::pair<const char*, const char*> tools[] = {
        {"cmake",
         "#!/bin/sh\n"
         "echo \"cmake $*\" >> \"$ZEL_FAKE_LOG\"\n"
         "if [ \"$1\" = -S ]; then\n"
         "  type=\n"
         "  for a in \"$@\"; do case \"$a\" in -DCMAKE_BUILD_TYPE=*) type=${a#*=};; esac; done\n"
         "  mkdir -p \"$4\" && printf 'CMAKE_BUILD_TYPE:STRING=%s\\n' \"$type\" > "
         "\"$4/CMakeCache.txt\"\n"
         "fi\n"},
        {"ctest", "#!/bin/sh\necho \"ctest $*\" >> \"$ZEL_FAKE_LOG\"\n"},
        {"nproc", "#!/bin/sh\necho 6\n"},
        {"dpkg-query", "#!/bin/sh\nprintf 'install ok installed'\n"},
    };
    for (const auto& [name, body] : tools) {
        test::WriteFileBytes(bin + "/" + name, body);
        fs::permissions(bin + "/" + name, fs::perms::owner_all);
    }
    const std::string root = std::string(ZEL_TEST_DATA) + "/../..";
    struct Case {
        const char* script;
        const char* cmakeArgs;  // nullptr: not set
        const char* folder;
        const char* build;  // the build line the script must ask for
    };
    const Case cases[] = {
        {"/.ci/run", nullptr, "ci", " --build <dir>/ci -j6\n"},
        {"/scripts/build", nullptr, "dev", " --build <dir>/dev -j6 -- -l8\n"},
        {"/scripts/build", "-DCMAKE_BUILD_TYPE=RelWithDebInfo", "rel",
         " --build <dir>/rel -j6 -- -l8\n"},
        {"/scripts/build", "-DCMAKE_BUILD_TYPE=CI", "ci2", " --build <dir>/ci2 -j6\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.script) + " " + (c.cmakeArgs ? c.cmakeArgs : ""));
        fs::remove(log);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PATH", QString::fromStdString(bin) + ":" + env.value("PATH"));
        env.insert("ZEL_FAKE_LOG", QString::fromStdString(log));
        env.insert("ZEL_BUILD_DIR", QString::fromStdString(dir.File(c.folder)));
        if (c.cmakeArgs)
            env.insert("ZEL_CMAKE_ARGS", c.cmakeArgs);
        else
            env.remove("ZEL_CMAKE_ARGS");
        QProcess run;
        run.setProcessEnvironment(env);
        run.start("bash", {QString::fromStdString(root + c.script)});
        ASSERT_TRUE(run.waitForFinished(60000));
        ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
        std::string calls = test::ReadFileBytes(log);
        const std::string base = dir.File("");
        for (size_t at = calls.find(base); at != std::string::npos; at = calls.find(base, at))
            calls.replace(at, base.size(), "<dir>/");
        EXPECT_NE(calls.find(std::string("cmake") + c.build), std::string::npos) << calls;
    }
}

// A test executable reads the program's files beside itself (the material
// database, the sample houses, the help), as the program does: a build of
// one test alone, of any build type, copies them there first, as a build of
// the program does.
TEST(BuildConfig, ATestBuiltAloneHasTheProgramsFilesBesideIt) {
    test::TempDir dir;
    const std::string one = Configure(dir, "one", {"-DCMAKE_BUILD_TYPE=RelWithDebInfo"});
    ASSERT_NE(one.find("build.ninja"), std::string::npos) << one.substr(0, 2000);
    for (const char* target : {"test_walls", "test_document", "zelwood"}) {
        SCOPED_TRACE(target);
        QProcess ninja;
        ninja.start("ninja", {"-C", QString::fromStdString(dir.File("one")), "-t", "commands",
                              target});
        ASSERT_TRUE(ninja.waitForFinished(60000));
        ASSERT_EQ(ninja.exitCode(), 0) << ninja.readAllStandardError().toStdString();
        const std::string commands = ninja.readAllStandardOutput().toStdString();
        for (const char* copied : {"/database -P", "/sample -P", "/help"})
            EXPECT_NE(commands.find(copied), std::string::npos)
                << "not copied beside the executable: " << copied;
    }
}

}  // namespace
}  // namespace zel
