// Every field the project readers take has a rule of the data check or a
// listed reason why it needs none; every rule listed refuses by its name.
// The keys are those the readers compare (read from their source), the
// member records of every kind, and the fields those of the shipped samples
// and of their saved text hold.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../project/project_fixture.h"
#include "common/app_folders.h"
#include "common/numrules.h"
#include "document/design_value_check.h"
#include "document/file_field_rules.h"
#include "document/project_open.h"
#include "loads/work_files.h"
#include "model/wooddata.h"
#include "platform/encoding.h"
#include "project/project_file.h"
#include "sample_change_fixture.h"

namespace zel::test {
namespace {

std::string Source(const std::string& path) {
    std::ifstream in(std::string(ZEL_TEST_DATA) + "/../../" + path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return s;
}

// The keys the project readers compare a line's key with.
std::set<std::string> ReaderKeys() {
    std::set<std::string> keys;
    for (const char* file :
         {"src/document/project_open.cpp", "src/document/calc_sections.cpp",
          "src/document/calc_condition_lines.cpp", "src/model/project_members.cpp"}) {
        const std::string text = Source(file);
        EXPECT_FALSE(text.empty()) << file;
        for (const std::string compared : {"key == \"", "SameUpper(key, \""})
            for (size_t at = text.find(compared); at != std::string::npos;
                 at = text.find(compared, at + 1)) {
                const size_t from = at + compared.size(), to = text.find('"', from);
                if (to != std::string::npos) keys.insert(Upper(text.substr(from, to - from)));
            }
    }
    MemberKindNameSet();
    for (int k = 1; k <= kind::kMaxKind; ++k) {
        const char* name = MemberKindInfoOf(k).key;
        if (!name || !*name) continue;
        keys.insert(std::string(name) + "-F");
        if (k != kind::kZoning) keys.insert(std::string(name) + "DIM");
    }
    return keys;
}

struct KeyLine {
    std::string key;
    std::vector<std::string> fields;
};

// The lines of a project text, a line without a key under the key before.
std::vector<KeyLine> KeyLinesOf(const std::string& text) {
    std::vector<std::string> lines;
    SplitLines(text, lines);
    std::vector<KeyLine> out;
    std::string key;
    for (const std::string& l : lines) {
        const size_t eq = l.find('=');
        if (eq == std::string::npos) continue;
        const std::string k = TrimText(l.substr(0, eq));
        if (!k.empty()) key = Upper(k);
        out.push_back({key, SplitFields(l.substr(eq + 1))});
    }
    return out;
}

class FileFieldRulesTest : public SampleChangeTest {};

TEST_F(FileFieldRulesTest, EveryEntryHasARuleOrAReason) {
    for (const FileFieldEntry& e : FileFieldTable()) {
        SCOPED_TRACE(std::string(e.key) + " " + std::to_string(e.first));
        EXPECT_NE(e.rule.empty(), e.reason.empty());
        EXPECT_GE(e.first, 1);
        EXPECT_TRUE(e.last == 0 || e.last >= e.first);
    }
}

// Each key a reader takes, and each number field the samples and their
// saved text hold under such a key.
TEST_F(FileFieldRulesTest, EveryReaderKeyAndFieldIsCovered) {
    const std::set<std::string> keys = ReaderKeys();
    ASSERT_GT(keys.size(), 150u);
    for (const std::string& k : keys) EXPECT_NE(FileFieldOf(k, 1), nullptr) << k;
    for (const char* sample : {"sample_2.vqh", "sample_3.vqh"}) {
        ASSERT_EQ(ProjectOpenFile(std::string(ZEL_TEST_DATA) + "/../../sample/" + sample), -1);
        const std::string saved = Document()->StoredText();
        ASSERT_FALSE(saved.empty());
        for (const std::string& text : {Sample(sample), saved})
            for (const KeyLine& l : KeyLinesOf(text)) {
                if (!keys.count(l.key)) continue;
                for (size_t i = 0; i < l.fields.size(); ++i) {
                    if (!IsNumeric(TrimText(l.fields[i]))) continue;
                    EXPECT_NE(FileFieldOf(l.key, static_cast<int>(i + 1)), nullptr)
                        << sample << ": " << l.key << " field " << i + 1;
                }
            }
        DocumentSet(nullptr);
    }
}

// A rule listed is one the data check holds: its field of the first line of
// the sample set to the value given, the check names the rule's item.
TEST_F(FileFieldRulesTest, EveryListedRuleRefusesByName) {
    const std::string text = Sample("sample_2.vqh");
    const std::vector<KeyLine> lines = KeyLinesOf(text);
    int proved = 0;
    for (const FileFieldEntry& e : FileFieldTable()) {
        if (e.rule.empty() || e.refused.empty()) continue;
        SCOPED_TRACE(std::string(e.key) + " " + std::to_string(e.first) + " = " +
                     std::string(e.refused));
        // The line as the file has it.
        std::vector<std::string> raw;
        SplitLines(text, raw);
        std::string from;
        for (const std::string& l : raw) {
            const size_t eq = l.find('=');
            if (eq != std::string::npos &&
                Upper(TrimText(l.substr(0, eq))) == Upper(std::string(e.key))) {
                from = l;
                break;
            }
        }
        if (from.empty()) continue;  // a key the sample lacks
        const size_t eq = from.find('=');
        std::vector<std::string> f = SplitFields(from.substr(eq + 1));
        ASSERT_GE(f.size(), static_cast<size_t>(e.first));
        f[static_cast<size_t>(e.first - 1)] = std::string(e.refused);
        std::string to = from.substr(0, eq + 1);
        for (size_t i = 0; i < f.size(); ++i) to += (i ? "," : "") + f[i];
        std::string changed = text;
        changed.replace(changed.find(from), from.size(), to);
        WriteFileBytes(dir.File("changed.vqh"), Utf8ToCp932(changed).text);
        ASSERT_EQ(ProjectOpenFile(dir.File("changed.vqh")), -1);
        const std::vector<std::string> findings = DesignValueFindings(*Document());
        bool named = false;
        for (const std::string& finding : findings)
            named = named || finding.find(std::string(e.rule)) != std::string::npos;
        EXPECT_TRUE(named) << to << "\n" << (findings.empty() ? "(no finding)" : findings[0]);
        ++proved;
        DocumentSet(nullptr);
    }
    EXPECT_GT(proved, 40);
}

}  // namespace
}  // namespace zel::test
