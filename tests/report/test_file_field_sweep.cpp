// Every number field of every key the project readers take, set in turn to
// 0, -1, 1e30 and a text that is not a number, as a file may hold them:
// the open skips the line by its number, or the data check of the combined
// run and of the print stops on the field's finding by name, or the value
// lies inside the field's rule, or (for a field whose reason says it
// reaches no result) the whole report and every work file equal those of
// the unchanged house. The house is the two-storey sample with a line of
// each key it lacks (tests/data/file_fields/sample_2_extra.txt).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/fileio.h"
#include "common/numrules.h"
#include "document/calc_data_check.h"
#include "document/design_value_check.h"
#include "document/file_field_rules.h"
#include "document/project_open.h"
#include "document/vqdezedado.h"
#include "members/vqbeam.h"
#include "model/file_keys.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "page_guard_run.h"
#include "platform/encoding.h"
#include "project/project_file.h"
#include "report/report_pages.h"
#include "sample_house.h"

namespace zel::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kProbes[] = {"0", "-1", "1e30", "abc"};

struct Probe {
    size_t line;  // 0-based line of the house
    int field;    // 1-based
    std::string value;
    std::string key;
};

std::string Describe(const Probe& p) {
    return p.key + " field " + std::to_string(p.field) + " = " + p.value + " (line " +
           std::to_string(p.line + 1) + ")";
}

// The key of a line as the file spells it ("" for a line without one).
std::string KeyOf(const std::string& line) {
    const size_t eq = line.find('=');
    return eq == std::string::npos ? std::string() : TrimText(line.substr(0, eq));
}

// The lines with each probe's field set to its value.
std::vector<std::string> Changed(std::vector<std::string> lines, const std::vector<Probe>& probes) {
    for (const Probe& p : probes) {
        std::string& l = lines[p.line];
        const size_t eq = l.find('=');
        std::vector<std::string> f = SplitFields(l.substr(eq + 1));
        f[static_cast<size_t>(p.field - 1)] = p.value;
        std::string to = l.substr(0, eq + 1);
        for (size_t i = 0; i < f.size(); ++i) to += (i ? "," : "") + f[i];
        l = to;
    }
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string t;
    for (const std::string& l : lines) t += l + "\r\n";
    return t;
}

// What a field's findings name: the items of its rules.
std::vector<std::string> RuleItems(const std::string& key, int field) {
    std::vector<std::string> items;
    for (const FileFieldEntry* e : FileFieldsOf(key, field))
        if (e->why == FieldWhy::kRule || e->why == FieldWhy::kSameValue)
            items.emplace_back(e->text);
    return items;
}

bool Probed(FieldWhy why) {
    switch (why) {
        case FieldWhy::kText:
        case FieldWhy::kVersion:
        // Held by the open's range and count rules, which their own tests walk.
        case FieldWhy::kPlace:
        case FieldWhy::kPosition:
        case FieldWhy::kCount:
        case FieldWhy::kAxes:
            return false;
        default:
            return true;
    }
}

class FileFieldSweep : public ::testing::Test {
protected:
    static std::string Source() { return std::string(ZEL_TEST_DATA) + "/../.."; }

    static std::vector<std::string> House() { return SampleHouseLines(); }

    void SetUp() override {
        run_ = std::make_unique<EveryPrintTypeRun>(Source(), work_.File("work"));
        ASSERT_TRUE(run_->loaded);
        house_ = House();
    }
    void TearDown() override { run_.reset(); }

    std::string Write(const std::vector<std::string>& lines) {
        const std::string file = work_.File("house_" + std::to_string(files_++) + ".vqh");
        WriteFileBytes(file, Utf8ToCp932(Joined(lines)).text);
        return file;
    }

    // The whole report of the print type 一貫印刷 and every work file.
    struct Output {
        std::vector<std::string> report;
        std::map<std::string, std::string> files;
        bool operator==(const Output&) const = default;
    };
    Output Run(const std::vector<std::string>& lines) {
        const std::string file = Write(lines);
        const std::string folder = work_.File("run_" + std::to_string(runs_++));
        fs::create_directories(folder);
        const std::string kept = WorkFolder;
        WorkFolder = folder;
        Output o;
        for (const auto& [type, doc] : run_->Print(file, "一貫印刷"))
            for (const PrintPage& p : doc.pages)
                for (std::string t : PageTexts(p)) o.report.push_back(Masked(t, folder, file));
        for (const auto& e : fs::directory_iterator(folder))
            if (e.is_regular_file())
                o.files[e.path().filename().string()] =
                    Masked(ReadFileBytes(e.path().string()), folder, file);
        WorkFolder = kept;
        return o;
    }
    static std::string Masked(std::string s, const std::string& folder, const std::string& file) {
        for (const std::string& from :
             {folder, file, fs::path(file).filename().string(), fs::path(file).stem().string()})
            for (size_t at = s.find(from); !from.empty() && at != std::string::npos;
                 at = s.find(from, at))
                s.replace(at, from.size(), "<x>");
        return s;
    }

    enum class Outcome {
        kOpenFailed,
        kRefusedAtOpen,
        kSkipped,
        kMoved,
        kEmptyMark,
        kRefused,
        kInside,
        kSameDocument,
        kPending
    };

    // What the open and the doors make of one probe.
    Outcome Classify(const Probe& p, const std::string& baseText, std::string& why) {
        const std::vector<std::string> lines = Changed(house_, {p});
        const std::string file = Write(lines);
        const size_t asked = run_->messages->asked().size();
        if (ProjectOpenFile(file) != -1) {
            // The file refused whole, by the line's key: a line the house
            // cannot be placed without (STRUCT).
            const auto& a = run_->messages->asked();
            const std::string tag = std::to_string(p.line + 1) + " 行目";
            std::vector<std::string> names = RuleItems(p.key, p.field);
            names.push_back(p.key);
            names.push_back(tag);
            for (size_t i = asked; i < a.size(); ++i)
                for (const std::string& n : names)
                    if (a[i].text.find(n) != std::string::npos) return Outcome::kRefusedAtOpen;
            for (size_t i = asked; i < a.size(); ++i) why += a[i].text + " / ";
            return Outcome::kOpenFailed;
        }
        const std::string tag = std::to_string(p.line + 1) + " 行目";
        for (const std::string& w : Document()->ReadWarnings())
            if (w.find(tag) != std::string::npos) return Outcome::kSkipped;
        // One beam record starting at x = 0 is how the list writes that it
        // holds none: read so, as a file with no beam record.
        if (p.key == "VQGIRD" && p.field == 3 && IsNumeric(p.value) && Val(p.value) == 0 &&
            Document()->VQGird() && Document()->VQGird()->Count() == 0)
            return Outcome::kEmptyMark;
        // A position outside the plan: the open moves the whole house, this
        // record with it, and says so.
        for (size_t i = asked; i < run_->messages->asked().size(); ++i)
            if (run_->messages->asked()[i].text.find("建物全体（部材・通り芯・補助線）を") !=
                std::string::npos)
                return Outcome::kMoved;
        const std::vector<std::string> items = RuleItems(p.key, p.field);
        const std::vector<std::string> findings = DesignValueFindings(*Document());
        for (const std::string& f : findings)
            for (const std::string& item : items)
                if (f.find(item) != std::string::npos) {
                    // The doors of the combined run and of the print.
                    std::string text;
                    for (int16_t door : {1, 2})
                        if (CalcDataCheck(text, door) != 0 ||
                            text.find("★" + f) == std::string::npos) {
                            why = "door " + std::to_string(door) + " let it by: " + text;
                            return Outcome::kPending;
                        }
                    return Outcome::kRefused;
                }
        if (!findings.empty()) why = "findings that name another item: " + findings[0];
        // A value the field's rule takes; never 1e30, which no dialog takes
        // (a rule turned into "any number" fails here).
        const double v = Val(p.value);
        if (IsNumeric(p.value) && std::fabs(v) < 1e20)
            for (const FileFieldEntry* e : FileFieldsOf(p.key, p.field)) {
                if (e->why != FieldWhy::kRule) continue;
                FileFieldValues values;
                FileFieldValuesOf(*e, *Document(), values);
                for (const FileFieldValue& held : values)
                    if (held.value == DesignValueOf(static_cast<float>(v)) &&
                        FileFieldRule(*e, *Document(), held.storey).Accepts(held.value))
                        return Outcome::kInside;
            }
        if (Document()->StoredText() == baseText) return Outcome::kSameDocument;
        return Outcome::kPending;
    }

    // The probes of `pending` whose run differs from the house's, found by
    // halving: one run for a set that changes nothing.
    static std::string FirstDifference(const Output& a, const Output& b) {
        for (size_t i = 0; i < a.report.size() && i < b.report.size(); ++i)
            if (a.report[i] != b.report[i])
                return "\"" + a.report[i] + "\" / \"" + b.report[i] + "\"";
        if (a.report.size() != b.report.size())
            return "pages of " + std::to_string(a.report.size()) + " / " +
                   std::to_string(b.report.size()) + " texts";
        for (const auto& [name, bytes] : a.files) {
            const auto it = b.files.find(name);
            if (it == b.files.end() || it->second != bytes) return "work file " + name;
        }
        return "a work file more";
    }

    // The probes of `pending` whose run differs from the house's, found by
    // halving: one run for a set that changes nothing.
    void Differing(const std::vector<Probe>& pending, const Output& base,
                   std::vector<std::string>& out) {
        if (pending.empty()) return;
        const Output o = Run(Changed(house_, pending));
        if (o == base) return;
        if (pending.size() == 1) {
            out.push_back(Describe(pending[0]) +
                          ": the run differs from the house's: " + FirstDifference(base, o));
            return;
        }
        const auto mid = pending.begin() + static_cast<long>(pending.size() / 2);
        Differing({pending.begin(), mid}, base, out);
        Differing({mid, pending.end()}, base, out);
    }

    TempDir work_;
    std::unique_ptr<EveryPrintTypeRun> run_;
    std::vector<std::string> house_;
    int files_ = 0, runs_ = 0;
};

TEST_F(FileFieldSweep, EveryNumberFieldIsSkippedRefusedOrReachesNoResult) {
    // The house as it stands opens without a word and passes every rule.
    ASSERT_EQ(ProjectOpenFile(Write(house_)), -1);
    EXPECT_EQ(Document()->ReadWarnings(), std::vector<std::string>{});
    EXPECT_EQ(DesignValueFindings(*Document()), std::vector<std::string>{});
    const std::string baseText = Document()->StoredText();
    ASSERT_FALSE(baseText.empty());

    std::map<std::string, std::vector<Probe>> pending;  // by value
    std::vector<std::string> faults;
    std::map<std::string, int> tally;
    auto probe = [&](size_t line, const FileKeyInfo& k) {
        const std::vector<std::string> fields =
            SplitFields(house_[line].substr(house_[line].find('=') + 1));
        for (int f = 1; f <= static_cast<int>(fields.size()); ++f) {
            const std::vector<const FileFieldEntry*> entries = FileFieldsOf(k.text, f);
            if (entries.empty()) {
                faults.push_back(std::string(k.text) + " field " + std::to_string(f) +
                                 ": no entry");
                continue;
            }
            bool ruled = false;
            for (const FileFieldEntry* e : entries) ruled = ruled || e->why == FieldWhy::kRule;
            if (!ruled && !Probed(entries[0]->why)) {
                ++tally["not a number or held by a range or count rule"];
                continue;
            }
            for (const char* value : kProbes) {
                const Probe p{line, f, value, std::string(k.text)};
                std::string why;
                switch (Classify(p, baseText, why)) {
                    case Outcome::kOpenFailed:
                        faults.push_back(Describe(p) + ": the house no longer opens: " + why);
                        break;
                    case Outcome::kRefusedAtOpen:
                        ++tally["the house refused at the open by name"];
                        break;
                    case Outcome::kSkipped:
                        ++tally["skipped by the open"];
                        break;
                    case Outcome::kEmptyMark:
                        ++tally["the beam list's mark of no record"];
                        break;
                    case Outcome::kMoved:
                        ++tally["moved with the whole house by the open"];
                        break;
                    case Outcome::kRefused:
                        ++tally["refused by name"];
                        break;
                    case Outcome::kInside:
                        ++tally["inside its rule"];
                        break;
                    case Outcome::kSameDocument:
                        ++tally["the same document"];
                        break;
                    case Outcome::kPending:
                        if (!why.empty()) faults.push_back(Describe(p) + ": " + why);
                        pending[p.value].push_back(p);
                        break;
                }
            }
        }
        DocumentSet(nullptr);
    };
    for (const FileKeyInfo& k : FileKeyList()) {
        // The first line of the key; of a member record, the first of each
        // storey too, whose fields may mean other things (a ground beam's).
        std::vector<size_t> lines;
        std::set<std::string> levels;
        for (size_t i = 0; i < house_.size(); ++i) {
            if (KeyOf(house_[i]) != k.text) continue;
            const std::string level = SplitFields(house_[i].substr(house_[i].find('=') + 1))[0];
            if (lines.empty() || (k.key == FileKey::kMemberRecord && !levels.count(level)))
                lines.push_back(i);
            levels.insert(level);
        }
        if (lines.empty()) {
            // A zoning record belongs to a plan divided into zones, which
            // the house is not: its fields are those of every record.
            if (k.kind == kind::kZoning) {
                ++tally["a zoning record, not in a plan without zones"];
                continue;
            }
            faults.push_back(std::string(k.text) + ": no line in the house");
            continue;
        }
        for (size_t line : lines) probe(line, k);
    }
    // The rest in one run per value, the house's own run beside them.
    const Output base = Run(house_);
    ASSERT_FALSE(base.report.empty()) << run_->AskedAll();
    for (const auto& [value, probes] : pending) {
        tally["run as the house"] += static_cast<int>(probes.size());
        Differing(probes, base, faults);
    }
    std::string summary;
    for (const auto& [what, n] : tally) summary += what + ": " + std::to_string(n) + "\n";
    std::string text;
    for (const std::string& f : faults) text += f + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << text << summary;
    std::printf("%s%d runs\n", summary.c_str(), runs_);
}

}  // namespace
}  // namespace zel::test
