// A file the program saved, opened and saved again, gives the same bytes:
// for every project file under tests/data and sample/ (found in the
// folders, not listed), for the same files with every key of the file-field
// table they lack added from a file that has it, and with every line given
// more values than it has. Through the program's own open and save, ten
// saves each.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../project/project_fixture.h"
#include "document/file_field_rules.h"
#include "document/project_open.h"
#include "members/vqbeam.h"

namespace zel::test {
namespace {

namespace fs = std::filesystem;

std::string KeyUpper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return s;
}

// Every project file of the test data and the shipped samples.
std::vector<std::string> ProjectFiles() {
    std::vector<std::string> out;
    for (const std::string& root :
         {std::string(ZEL_TEST_DATA), std::string(ZEL_TEST_DATA) + "/../../sample"})
        for (const auto& e : fs::recursive_directory_iterator(root)) {
            const std::string ext = KeyUpper(e.path().extension().string());
            if (e.is_regular_file() && (ext == ".VQH" || ext == ".ZAH" || ext == ".HAI"))
                out.push_back(fs::path(e.path()).lexically_normal().string());
        }
    std::sort(out.begin(), out.end());
    return out;
}

// The keys the readers take, as the file-field table lists them.
std::set<std::string> TableKeys() {
    std::set<std::string> keys;
    for (const FileFieldEntry& e : FileFieldTable()) keys.insert(KeyUpper(std::string(e.key)));
    return keys;
}

// A file's lines (UTF-8) in groups: a keyed line and the lines without a
// key that go on its list.
struct KeyGroup {
    std::string key;  // upper case; "" for the lines before the first key
    std::vector<std::string> lines;
};

std::string KeyOf(const std::string& line) {
    const size_t eq = line.find('=');
    return eq == std::string::npos ? std::string() : KeyUpper(TrimText(line.substr(0, eq)));
}

std::vector<KeyGroup> GroupsOf(const std::string& utf8) {
    std::vector<std::string> lines;
    SplitLines(utf8, lines);
    std::vector<KeyGroup> out(1);
    for (const std::string& l : lines) {
        const std::string k = KeyOf(l);
        if (!k.empty()) out.push_back({k, {}});
        out.back().lines.push_back(l);
    }
    return out;
}

std::string GroupsText(const std::vector<KeyGroup>& groups) {
    std::string t;
    for (const KeyGroup& g : groups)
        for (const std::string& l : g.lines) t += l + "\r\n";
    return t;
}

bool HoldsKey(const std::vector<KeyGroup>& groups, const std::string& key) {
    return std::any_of(groups.begin(), groups.end(),
                       [&](const KeyGroup& g) { return g.key == key; });
}

// The count of a member kind's records ("COLMDIM") for its record key
// ("COLM-F"); "" for any other key.
std::string DimKeyOf(const std::string& key) {
    return key.size() > 2 && key.substr(key.size() - 2) == "-F"
               ? key.substr(0, key.size() - 2) + "DIM"
               : std::string();
}

// `file` with every key of `keys` it lacks, each taken with its list from
// the first file of `donors` that has it, after the key it follows there;
// records come with the donor's count of them.
std::string WithEveryKey(const std::vector<KeyGroup>& file, const std::set<std::string>& keys,
                         const std::vector<std::vector<KeyGroup>>& donors) {
    std::vector<KeyGroup> out = file;
    for (const std::string& key : keys) {
        if (HoldsKey(out, key)) continue;
        for (const std::vector<KeyGroup>& donor : donors) {
            const auto at = std::find_if(donor.begin(), donor.end(),
                                         [&](const KeyGroup& g) { return g.key == key; });
            if (at == donor.end()) continue;
            // After the nearest key before it in the donor that the file has.
            auto where = out.end();
            for (auto before = at; before != donor.begin();) {
                --before;
                const auto found = std::find_if(out.begin(), out.end(), [&](const KeyGroup& g) {
                    return !g.key.empty() && g.key == before->key;
                });
                if (found != out.end()) {
                    where = found + 1;
                    break;
                }
            }
            const std::string dim = DimKeyOf(key);
            const auto donorDim = std::find_if(donor.begin(), donor.end(),
                                               [&](const KeyGroup& g) { return g.key == dim; });
            if (!dim.empty() && donorDim != donor.end()) {
                const auto ownDim = std::find_if(out.begin(), out.end(),
                                                 [&](const KeyGroup& g) { return g.key == dim; });
                if (ownDim != out.end()) {
                    *ownDim = *donorDim;
                    where = ownDim + 1;
                } else {
                    where = out.insert(where, *donorDim) + 1;
                }
            }
            out.insert(where, *at);
            break;
        }
    }
    return GroupsText(out);
}

// `file` with two more values on every line of a key the readers take but
// the type tag of its first line, the member records (whose readers refuse
// a record of another count) and the keys `kept`.
std::string WithMoreValues(const std::vector<KeyGroup>& file, const std::set<std::string>& keys,
                           const std::set<std::string>& kept) {
    std::vector<KeyGroup> out = file;
    for (size_t i = 0; i < out.size(); ++i) {
        KeyGroup& g = out[i];
        if (!keys.count(g.key) || kept.count(g.key) || !DimKeyOf(g.key).empty()) continue;
        const bool tag = i == 1 && file[0].lines.empty();
        for (size_t l = tag ? 1 : 0; l < g.lines.size(); ++l) g.lines[l] += ",0,0";
    }
    return GroupsText(out);
}

// The line a refusal of the open names ("12 行目: …"), 0 for none.
size_t RefusedLine(const std::string& message) {
    const size_t at = message.find(" 行目");
    if (at == std::string::npos) return 0;
    size_t from = at;
    while (from > 0 && message[from - 1] >= '0' && message[from - 1] <= '9') --from;
    return from < at ? static_cast<size_t>(std::stoul(message.substr(from, at - from))) : 0;
}


class SaveFixedPointTest : public ProjectTest {
protected:
    void TearDown() override {
        DocumentSet(nullptr);
        ProjectTest::TearDown();
    }
    // Opens `path`; the open project saved; false when the open refused it.
    bool OpenSave(const std::string& path, const std::string& to, std::string& saved) {
        if (ProjectOpenFile(path) != -1) return false;
        std::string target = to;
        EXPECT_EQ(Document()->Save(target), -1) << path;
        saved = ReadFileBytes(target);
        return true;
    }
    // The first save of `path`, then `saves` times open and save again: each
    // gives the first save's bytes. False when `path` does not open.
    bool FixedPoint(const std::string& path, int saves) {
        const std::string ext = fs::path(path).extension().string();
        std::string first;
        if (!OpenSave(path, dir.File("save0" + ext), first)) return false;
        for (int i = 1; i <= saves; ++i) {
            std::string again;
            const std::string from = dir.File("save" + std::to_string(i - 1) + ext);
            const std::string to = dir.File("save" + std::to_string(i) + ext);
            EXPECT_TRUE(OpenSave(from, to, again)) << "save " << i - 1 << " does not open";
            if (again != first) {
                ADD_FAILURE() << "save " << i
                              << " differs from the first: " << FirstDifference(first, again);
                break;
            }
        }
        return true;
    }
    static std::string FirstDifference(const std::string& a, const std::string& b) {
        std::vector<std::string> x, y;
        SplitLines(Utf8(a), x);
        SplitLines(Utf8(b), y);
        for (size_t i = 0; i < std::max(x.size(), y.size()); ++i) {
            const std::string l = i < x.size() ? x[i] : "(none)",
                              r = i < y.size() ? y[i] : "(none)";
            if (l != r)
                return "line " + std::to_string(i + 1) + "\n first: " + l + "\n  then: " + r;
        }
        return "(line ends)";
    }
    std::string Written(const std::string& name, const std::string& utf8) {
        const std::string path = dir.File(name);
        WriteFileBytes(path, Utf8ToCp932(utf8).text);
        return path;
    }
    TempDir dir;
};

TEST_F(SaveFixedPointTest, EveryProjectFileWithEveryKeyAndMoreValues) {
    const int saves = 10;
    const std::set<std::string> keys = TableKeys();
    ASSERT_GT(keys.size(), 150u);
    // The files the program opens are the donors of the keys.
    std::vector<std::string> opened;
    std::vector<std::vector<KeyGroup>> donors;
    for (const std::string& path : ProjectFiles()) {
        SCOPED_TRACE(path);
        if (ProjectOpenFile(path) != -1) continue;
        opened.push_back(path);
        donors.push_back(GroupsOf(Utf8(ReadFileBytes(path))));
    }
    ASSERT_GT(opened.size(), 15u);
    // Each key the readers take is in a file to take it from.
    for (const std::string& key : keys) {
        const bool held =
            std::any_of(donors.begin(), donors.end(),
                        [&](const std::vector<KeyGroup>& d) { return HoldsKey(d, key); });
        EXPECT_TRUE(held) << key << ": no project file under tests/data holds this key";
    }
    for (size_t i = 0; i < opened.size(); ++i) {
        const std::string& path = opened[i];
        const std::string ext = fs::path(path).extension().string();
        {
            SCOPED_TRACE(path);
            EXPECT_TRUE(FixedPoint(path, saves));
        }
        {
            SCOPED_TRACE(path + " with every key");
            const std::string every = Written("every" + ext, WithEveryKey(donors[i], keys, donors));
            EXPECT_TRUE(FixedPoint(every, saves)) << "not opened";
        }
        {
            SCOPED_TRACE(path + " with more values");
            // A line whose reader refuses the values added must say why;
            // it keeps its own values, and the rest is tried. The line is
            // the one the refusal names, else the one without whose added
            // values the file opens.
            std::set<std::string> kept;
            for (;;) {
                const std::string text = WithMoreValues(donors[i], keys, kept);
                platform.messages->Clear();
                if (FixedPoint(Written("more" + ext, text), saves)) break;
                const std::string why = platform.messages->asked().empty()
                                            ? std::string()
                                            : platform.messages->asked()[0].text;
                ASSERT_FALSE(why.empty()) << "refused without a word";
                std::vector<std::string> lines;
                SplitLines(text, lines);
                const size_t n = RefusedLine(why);
                std::string key = n >= 1 && n <= lines.size() ? KeyOf(lines[n - 1]) : "";
                for (const KeyGroup& g : donors[i]) {
                    if (!key.empty()) break;
                    if (g.key.empty() || kept.count(g.key)) continue;
                    std::set<std::string> tried = kept;
                    tried.insert(g.key);
                    if (ProjectOpenFile(Written("try" + ext, WithMoreValues(donors[i], keys, tried))) ==
                        -1)
                        key = g.key;
                }
                if (key.empty() || !kept.insert(key).second) {
                    ADD_FAILURE() << "refused, and no line of added values is why: " << why;
                    break;
                }
            }
        }
    }
}

// The individual-design beam line of twelve values: its member number
// (the tenth value) is the one the name gives, in the first session as
// after a reopen, and no beam is reported moved.
TEST_F(SaveFixedPointTest, TheBeamLineOfTwelveValues) {
    std::string text =
        Utf8(ReadFileBytes(std::string(ZEL_TEST_DATA) + "/../../sample/sample_2.vqh"));
    const std::string from = "VQGIRD =2,2G2,5.46,1.82,5.46,7.28,4,150,450,2\r\n";
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, from.size(), "VQGIRD =2,2G2,5.46,1.82,5.46,7.28,4,150,450,0,0,0\r\n");
    const std::string path = Written("beam.vqh", text);
    for (int session = 1; session <= 2; ++session) {
        SCOPED_TRACE("session " + std::to_string(session));
        ASSERT_EQ(ProjectOpenFile(session == 1 ? path : dir.File("beam1.vqh")), -1);
        ASSERT_EQ(Document()->VQGird()->Records().size(), 1u);
        EXPECT_EQ(Document()->VQGird()->Records()[0], "2,2G2,5.46,1.82,5.46,7.28,4,150,450,2");
        std::string moved;
        EXPECT_EQ(Document()->VQGird()->OptionGirdCheck(moved, false), 0) << moved;
        std::string target = dir.File("beam" + std::to_string(session) + ".vqh");
        ASSERT_EQ(Document()->Save(target), -1);
    }
    EXPECT_TRUE(ReadFileBytes(dir.File("beam1.vqh")) == ReadFileBytes(dir.File("beam2.vqh")));
}

}  // namespace
}  // namespace zel::test
