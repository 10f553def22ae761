// The direction of use between the areas of src/: every `#include "area/..."`
// points to the same area or a lower one, no areas include each other in a
// loop, and no two files in src/ share a name. The order is the one the
// areas build on each other in; a new area must be placed here first.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"
#include "text_pattern.h"

namespace {

namespace fs = std::filesystem;

// Core areas from the lowest up; areas on one row are side by side and may not
// include each other.
const std::vector<std::vector<std::string>> kCoreTiers = {
    {"platform"},  // service interfaces, code pages, the page record of the printer
    {"common"},    // helpers and the state every area reads
    {"model"},     // the building model and its searches
    {"materials", "print"},
    {"project"},  // general items and design conditions: what every calculation reads
    {"loads"},    // the calculations, in the order of their subsystems
    {"walls"},
    {"specs"},
    {"horizontal"},
    {"foundation"},
    {"members"},
    {"cad"},       // drawing exchange, owned by the document like a calculation
    {"document"},  // the project document, whole-project open and save
    {"report"},    // report chapters and the job opener, reading the document
    {"editor"},
    {"app"},
};

// Every forms/ and qt/ folder is GUI: above every core area, in the same
// order among themselves.
const std::set<std::string> kGuiFolders = {"forms", "qt"};

// The executable's own file: it belongs to no library and wires the Qt
// implementations into the core, so it sits above everything.
const std::string kProgramFile = "app/main.cpp";

// Includes against the order that are allowed, each with its reason. Keep
// this empty where possible: a lower area reaches a higher one through a hook
// or interface it declares itself.
struct Exception {
    std::string file;     // path under src/
    std::string include;  // the included path
    std::string reason;
};
const std::vector<Exception> kExceptions = {};

struct Include {
    std::string file;  // path under src/
    int line = 0;
    std::string target;  // the included path
};

// Area of a path under src/: "model", or "materials/forms" for a GUI folder.
std::string AreaOf(const std::string& path) {
    if (path == kProgramFile) return "program";
    const auto slash = path.find('/');
    if (slash == std::string::npos) return "";
    const std::string area = path.substr(0, slash);
    const auto next = path.find('/', slash + 1);
    if (next != std::string::npos) {
        const std::string folder = path.substr(slash + 1, next - slash - 1);
        if (kGuiFolders.count(folder)) return area + "/" + folder;
    }
    return area;
}

// Rank of an area, two areas of one tier having the same rank; nothing for
// an area the order does not know.
std::optional<int> RankOf(const std::string& area) {
    const int guiBase = static_cast<int>(kCoreTiers.size());
    if (area == "program") return 2 * guiBase;
    const auto slash = area.find('/');
    const std::string core = area.substr(0, slash);
    for (int i = 0; i < guiBase; ++i) {
        const auto& tier = kCoreTiers[static_cast<size_t>(i)];
        if (std::find(tier.begin(), tier.end(), core) != tier.end())
            return slash == std::string::npos ? i : guiBase + i;
    }
    return std::nullopt;
}

bool Excepted(const Include& inc) {
    for (const auto& e : kExceptions)
        if (e.file == inc.file && e.include == inc.target) return true;
    return false;
}

std::string Where(const Include& inc) {
    return "src/" + inc.file + ":" + std::to_string(inc.line) + " includes \"" + inc.target + "\"";
}

// What is wrong with the includes: unknown areas, includes against the
// order, loops between areas. Empty when everything points down.
std::vector<std::string> Problems(const std::vector<Include>& includes) {
    std::vector<std::string> out;
    std::map<std::string, std::set<std::string>> uses;  // area -> areas it includes
    for (const auto& inc : includes) {
        const std::string from = AreaOf(inc.file);
        const std::string to = AreaOf(inc.target);
        const auto rf = RankOf(from);
        const auto rt = RankOf(to);
        if (!rf || !rt || to == "program") {
            out.push_back(Where(inc) + ": area \"" + (rf ? to : from) +
                          "\" has no place in the order of areas");
            continue;
        }
        if (from == to) continue;
        uses[from].insert(to);
        if (*rt < *rf || Excepted(inc)) continue;
        out.push_back(Where(inc) + ": " + from + " may not include " + to +
                      (*rt == *rf ? " (side by side)" : " (a higher area)"));
    }
    // Loops, including those that exceptions would let in.
    std::map<std::string, int> state;  // 1 on the path, 2 done
    std::vector<std::string> path;
    std::function<void(const std::string&)> visit = [&](const std::string& a) {
        state[a] = 1;
        path.push_back(a);
        for (const auto& b : uses[a]) {
            if (state[b] == 1) {
                std::string loop;
                for (auto it = std::find(path.begin(), path.end(), b); it != path.end(); ++it)
                    loop += *it + " -> ";
                out.push_back("loop of includes: " + loop + b);
            } else if (state[b] == 0) {
                visit(b);
            }
        }
        path.pop_back();
        state[a] = 2;
    };
    for (const auto& [a, _] : uses)
        if (state[a] == 0) visit(a);
    return out;
}

fs::path SourceRoot() { return fs::path(ZEL_TEST_DATA).parent_path().parent_path() / "src"; }

std::vector<fs::path> SourceFiles() {
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(SourceRoot()))
        if (e.is_regular_file()) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Every `#include "..."` of src/ with a folder in its path.
std::vector<Include> SourceIncludes() {
    static const zel::test::Pattern kLine(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Include> out;
    for (const auto& path : SourceFiles()) {
        const std::string rel = fs::relative(path, SourceRoot()).generic_string();
        std::ifstream in(path);
        std::string text;
        int line = 0;
        while (std::getline(in, text)) {
            ++line;
            const auto m = kLine.Search(text);
            if (m && (*m)[1].find('/') != std::string::npos) out.push_back({rel, line, (*m)[1]});
        }
    }
    return out;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
}

TEST(IncludeOrder, EveryIncludeOfSrcPointsDown) {
    const auto includes = SourceIncludes();
    ASSERT_GT(includes.size(), 100u) << "no sources found under " << SourceRoot();
    const auto problems = Problems(includes);
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

TEST(IncludeOrder, EveryExceptionHasAReasonAndIsStillNeeded) {
    const auto includes = SourceIncludes();
    for (const auto& e : kExceptions) {
        EXPECT_FALSE(e.reason.empty()) << e.file << " -> " << e.include;
        const bool used = std::any_of(includes.begin(), includes.end(), [&](const Include& i) {
            return i.file == e.file && i.target == e.include;
        });
        EXPECT_TRUE(used) << "no longer needed: " << e.file << " -> " << e.include;
    }
}

TEST(IncludeOrder, EveryAreaOfSrcHasItsPlace) {
    for (const auto& e : fs::directory_iterator(SourceRoot())) {
        if (!e.is_directory()) continue;
        const std::string area = e.path().filename().string();
        EXPECT_TRUE(RankOf(area).has_value()) << "src/" << area << " is not in the order";
    }
}

// The map of src/ for a newcomer (doc/src_map.md) lists the areas in the
// order above, a row of the table a tier, and every file and name it
// gives is one that src/ has.
TEST(SourceMap, NamesEveryAreaInTheOrderOfUseAndOnlyWhatSrcHas) {
    const fs::path map = SourceRoot().parent_path() / "doc" / "src_map.md";
    std::ifstream in(map);
    ASSERT_TRUE(in) << map;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    static const zel::test::Pattern kRow(R"re(^\| (`[a-z]+`(?: \\\| `[a-z]+`)*) \|)re");
    static const zel::test::Pattern kTick(R"re(`([^`]+)`)re");
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (const auto row = kRow.Search(line)) {
            rows.emplace_back();
            for (const auto& m : kTick.FindAll((*row)[1])) rows.back().push_back(m[1]);
        }
    EXPECT_EQ(rows, kCoreTiers);

    // What src/ holds: its files by path and name, and its text (with the
    // build's, which names the libraries).
    std::set<std::string> paths, names;
    std::string sources;
    std::ifstream build(SourceRoot().parent_path() / "CMakeLists.txt");
    sources.append(std::istreambuf_iterator<char>(build), std::istreambuf_iterator<char>());
    for (const auto& path : SourceFiles()) {
        paths.insert(fs::relative(path, SourceRoot()).generic_string());
        names.insert(path.filename().string());
        std::ifstream f(path);
        sources.append(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    // A path under src/ ("editor/file_menu.cpp"), not the tail of another.
    static const zel::test::Pattern kPath(R"re((?:^|[^/\w])([a-z]+/\w+\.(?:cpp|h))\b)re");
    for (const auto& m : kPath.FindAll(text)) EXPECT_TRUE(paths.count(m[1])) << m[1];
    for (const auto& m : kTick.FindAll(text)) {
        std::string name = m[1];
        if (name.find_first_of("/* ") != std::string::npos) continue;  // a folder, a family
        if (name.find('.') != std::string::npos) {
            EXPECT_TRUE(names.count(name)) << name;
            continue;
        }
        // A routine of a class: the name after its class, as defined.
        if (const auto colons = name.find("::"); colons != std::string::npos)
            EXPECT_NE(sources.find(name + "("), std::string::npos) << name;
        else
            EXPECT_NE(sources.find(name), std::string::npos) << name;
    }
}

TEST(IncludeOrder, NoTwoFilesOfSrcShareAName) {
    std::map<std::string, std::vector<std::string>> byName;
    for (const auto& path : SourceFiles())
        byName[path.filename().string()].push_back(
            fs::relative(path, SourceRoot()).generic_string());
    for (const auto& [name, paths] : byName)
        EXPECT_EQ(paths.size(), 1u) << name << ": " << Joined(paths);
}

// Classes and structs a file defines at namespace scope, outside unnamed
// namespaces, qualified by their namespace ("zel::ListColumn"). Two of one
// name in two files break the one-definition rule: the linker keeps one
// set of their inline members, and the other file's objects get the wrong
// layout.
std::vector<std::string> TypeDefinitions(std::istream& in) {
    static const zel::test::Pattern kNamed(R"re(^namespace\s+([A-Za-z_][\w:]*)\s*\{)re");
    static const zel::test::Pattern kUnnamed(R"re(^namespace\s*\{)re");
    static const zel::test::Pattern kClose(R"re(^\}\s*//\s*namespace)re");
    static const zel::test::Pattern kType(
        R"re(^(?:struct|class)\s+(\w+)(?:\s+final)?\s*(?::(?!:)[^;{]*)?\{)re");
    std::vector<std::string> names;
    std::vector<std::string> scopes;  // "" for an unnamed namespace
    std::string text;
    while (std::getline(in, text)) {
        if (text.empty() || !std::strchr("nsc}", text[0])) continue;  // only lines that can match
        if (const auto named = kNamed.Search(text)) {
            scopes.push_back((*named)[1]);
        } else if (kUnnamed.Found(text)) {
            scopes.push_back("");
        } else if (kClose.Found(text)) {
            if (!scopes.empty()) scopes.pop_back();
        } else if (const auto type = kType.Search(text)) {
            if (std::find(scopes.begin(), scopes.end(), "") != scopes.end()) continue;
            std::string name;
            for (const auto& s : scopes) name += s + "::";
            names.push_back(name + (*type)[1]);
        }
    }
    return names;
}

TEST(IncludeOrder, NoTwoTypesOfSrcShareAName) {
    std::map<std::string, std::vector<std::string>> byName;
    for (const auto& path : SourceFiles()) {
        std::ifstream in(path);
        for (const auto& name : TypeDefinitions(in))
            byName[name].push_back(fs::relative(path, SourceRoot()).generic_string());
    }
    ASSERT_GT(byName.size(), 100u);
    for (const auto& [name, paths] : byName)
        EXPECT_EQ(paths.size(), 1u) << name << ": " << Joined(paths);
}

TEST(IncludeOrder, TypeDefinitionsSkipUnnamedNamespacesAndDeclarations) {
    std::istringstream in(
        "namespace zel {\n"
        "class CadIn;\n"
        "struct ListColumn {\n"
        "struct ScriptedTimers::State {\n"
        "    struct Inner {\n"
        "};\n"
        "namespace {\n"
        "struct Local {\n"
        "};\n"
        "}  // namespace\n"
        "class Frame final : public QDialog {\n"
        "namespace pending {\n"
        "struct Calcs {\n"
        "}  // namespace pending\n"
        "}  // namespace zel\n");
    EXPECT_EQ(TypeDefinitions(in),
              (std::vector<std::string>{"zel::ListColumn", "zel::Frame", "zel::pending::Calcs"}));
}

// The checker itself, on made-up includes.
TEST(IncludeOrder, CheckerFindsUpwardIncludesAndLoops) {
    struct Case {
        const char* what;
        std::vector<Include> includes;
        std::vector<std::string> problems;  // texts each problem contains, in order
    };
    const std::vector<Case> cases = {
        {"down, within an area, GUI to core, program to GUI",
         {{"model/a.cpp", 1, "common/b.h"},
          {"model/a.cpp", 2, "model/c.h"},
          {"walls/forms/f.cpp", 3, "document/d.h"},
          {"print/qt/p.cpp", 4, "platform/qt/q.h"},
          {"app/main.cpp", 5, "platform/qt/q.h"}},
         {}},
        {"up", {{"model/a.cpp", 7, "document/d.h"}}, {"model may not include document"}},
        {"side by side", {{"print/a.cpp", 1, "materials/m.h"}}, {"(side by side)"}},
        {"core to GUI", {{"app/a.cpp", 1, "common/forms/f.h"}}, {"app may not include"}},
        {"GUI up the order",
         {{"platform/qt/a.cpp", 1, "print/qt/p.h"}},
         {"platform/qt may not include print/qt"}},
        {"unknown area", {{"gadgets/a.cpp", 1, "model/m.h"}}, {"\"gadgets\" has no place"}},
        {"loop",
         {{"walls/a.cpp", 1, "members/m.h"}, {"members/m.cpp", 1, "walls/a.h"}},
         {"walls may not include members", "loop of includes: members -> walls -> members"}},
    };
    for (const auto& c : cases) {
        const auto got = Problems(c.includes);
        ASSERT_EQ(got.size(), c.problems.size()) << c.what << "\n" << Joined(got);
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_NE(got[i].find(c.problems[i]), std::string::npos) << c.what << ": " << got[i];
    }
}

}  // namespace
