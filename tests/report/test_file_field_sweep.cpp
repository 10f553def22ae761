// Every number field of every key the project readers take, set in turn to
// 0, -1, 1e30 and a text that is not a number, as a file may hold them:
// the open skips or names the line by its number, or the data check of the
// combined run and of the print stops on the field's finding by name, or
// the value lies inside the field's rule, or (for a field whose reason says
// it reaches no result) the whole report and every work file equal those of
// the unchanged house. The house is the two-storey sample with a line of
// each key it lacks (tests/data/file_fields/sample_2_extra.txt). A field a
// rule holds is settled on a house where its rule is in force: the first
// house, a second one with the options on that put more rules in force
// (sample_2_live.txt), or a third with those the second cannot hold
// together (sample_2_more.txt); a probe no house settles is a fault, never
// "the same document" or a run equal to the house's. The keys of a mixed
// structure's own records, which the sample cannot hold, are probed on a
// house of that structure (the first house with its first storey not of
// wood). The
// outcomes are counted by the kind of what holds the field.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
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

    // `file`'s lines in place of the first line of their key (a line
    // without a key goes on the list of the line before it; "-KEY" removes
    // the key's first line).
    static void Options(std::vector<std::string>& lines, const char* file) {
        std::vector<std::string> options;
        SplitLines(ReadFileBytes(std::string(ZEL_TEST_DATA) + "/file_fields/" + file), options);
        auto last = lines.end();
        for (const std::string& o : options) {
            if (o.empty() || o[0] == '#') continue;
            const bool removed = o[0] == '-';
            const std::string key = removed ? TrimText(o.substr(1)) : KeyOf(o);
            if (key.empty()) {
                // On the list of the line before.
                EXPECT_NE(last, lines.end()) << o;
                if (last != lines.end()) last = lines.insert(last + 1, o);
                continue;
            }
            last = std::find_if(lines.begin(), lines.end(),
                                [&](const std::string& l) { return KeyOf(l) == key; });
            EXPECT_NE(last, lines.end()) << o;
            if (last == lines.end()) continue;
            // The old line's list goes with it.
            while (last + 1 != lines.end() && KeyOf(*(last + 1)).empty() &&
                   (last + 1)->find('=') != std::string::npos)
                lines.erase(last + 1);
            if (removed) {
                lines.erase(last);
                last = lines.end();
            } else {
                *last = o;
            }
        }
    }

    // The sample's lines with the extra lines in: a member record after
    // the DIM line of its kind, any other line before the member part; the
    // first `houses` files of options over it.
    static std::vector<std::string> House(int houses) {
        std::vector<std::string> lines, extra;
        SplitLines(Cp932ToUtf8(ReadFileBytes(Source() + "/sample/sample_2.vqh")).text, lines);
        SplitLines(ReadFileBytes(std::string(ZEL_TEST_DATA) + "/file_fields/sample_2_extra.txt"),
                   extra);
        for (std::string e : extra) {
            if (e.empty() || e[0] == '#') continue;
            if (e[0] == '~' || e[0] == '-') {
                // In place of the sample's line of the same key, storey and
                // number, or that line removed.
                const bool removed = e[0] == '-';
                e.erase(0, 1);
                const std::string head = e.substr(0, e.find(',', e.find(',') + 1) + 1);
                auto at = std::find_if(lines.begin(), lines.end(),
                                       [&](const std::string& l) { return l.rfind(head, 0) == 0; });
                EXPECT_NE(at, lines.end()) << e;
                if (at == lines.end()) continue;
                if (removed)
                    lines.erase(at);
                else
                    *at = e;
                continue;
            }
            const std::string key = KeyOf(e);
            if (key.empty()) continue;
            const FileKeyInfo* k = FileKeyExact(key);
            EXPECT_NE(k, nullptr) << e;
            if (!k) continue;
            std::string after = "F-CEILNG-H";
            bool before = true;
            if (k->key == FileKey::kMemberRecord) {
                after = std::string(MemberKindInfoOf(k->kind).key) + "DIM";
                before = false;
            }
            auto at = std::find_if(lines.begin(), lines.end(),
                                   [&](const std::string& l) { return KeyOf(l) == after; });
            EXPECT_NE(at, lines.end()) << e;
            if (at == lines.end()) continue;
            // After the records already there.
            if (!before)
                while (at + 1 != lines.end() && KeyOf(*(at + 1)) == key) ++at;
            lines.insert(before ? at : at + 1, e);
        }
        for (const char* options : {"sample_2_live.txt", "sample_2_more.txt"}) {
            if (houses-- == 0) return lines;
            Options(lines, options);
        }
        return lines;
    }

    void SetUp() override {
        run_ = std::make_unique<EveryPrintTypeRun>(Source(), work_.File("work"));
        ASSERT_TRUE(run_->loaded);
        house_ = House(0);
        live_ = House(1);
        more_ = House(2);
        mixed_ = Mixed(house_);
    }
    void TearDown() override { run_.reset(); }

    // The first house as a mixed structure: its first storey not of wood,
    // the wooden walls and columns there left out, a column and a beam of
    // the first storey's own.
    static std::vector<std::string> Mixed(std::vector<std::string> lines) {
        std::erase_if(lines, [](const std::string& l) {
            const std::string key = KeyOf(l);
            return (key == "EWALL-F" || key == "PEWALL-F" || key == "COLM-F") &&
                   l.find("=1,") != std::string::npos;
        });
        for (std::string& l : lines)
            if (KeyOf(l) == "STRUCT") l = "STRUCT =専用住宅,2,1,0.91,0.4";
        for (const auto& [dim, record] :
             {std::pair{"RCHARIDIM", "RCHARI-F =2,1,1.82,1.82,9.1,1.82,0,0,0,0,0,0"},
              std::pair{"RCHASIRADIM", "RCHASIRA-F =1,1,1.82,1.82,0,0,0,0,0,0,0,0"}}) {
            const auto at = std::find_if(lines.begin(), lines.end(),
                                         [&](const std::string& l) { return KeyOf(l) == dim; });
            if (at != lines.end()) lines.insert(at + 1, record);
        }
        return lines;
    }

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
        kOwnValue,
        kZeroStandard,
        kSameDocument,
        kPending
    };

    // What the open and the doors make of one probe of `house`.
    Outcome Classify(const Probe& p, const std::vector<std::string>& house,
                     const std::string& baseText, std::string& why) {
        const std::vector<std::string> lines = Changed(house, {p});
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
        // A text the readers take as the value it reads as (an older wind
        // list's note as 0) lies inside when that value does.
        const bool number = IsNumeric(p.value);
        if (!number || std::fabs(v) < 1e20)
            for (const FileFieldEntry* e : FileFieldsOf(p.key, p.field)) {
                if (e->why != FieldWhy::kRule) continue;
                FileFieldValues values;
                FileFieldValuesOf(*e, *Document(), values);
                for (const FileFieldValue& held : values)
                    if ((number ? held.value == DesignValueOf(static_cast<float>(v))
                                : held.shown == p.value) &&
                        FileFieldRule(*e, *Document(), held.storey).Accepts(held.value))
                        return Outcome::kInside;
            }
        // A 0 the entry says the readers take as the program's standard:
        // settled where the data check sees that standard and its rule
        // takes it.
        if (number && v == 0)
            for (const FileFieldEntry* e : FileFieldsOf(p.key, p.field)) {
                if (e->why != FieldWhy::kRule || std::isnan(e->zeroReadsAs)) continue;
                FileFieldValues values;
                FileFieldValuesOf(*e, *Document(), values);
                for (const FileFieldValue& held : values)
                    if (held.value == DesignValueOf(static_cast<float>(e->zeroReadsAs)) &&
                        FileFieldRule(*e, *Document(), held.storey).Accepts(held.value))
                        return Outcome::kZeroStandard;
            }
        // A probe that reads as the value the house holds changed nothing:
        // the house itself passes every rule.
        {
            const std::string& l = house[p.line];
            const std::vector<std::string> f = SplitFields(l.substr(l.find('=') + 1));
            const std::string own = TrimText(f[static_cast<size_t>(p.field - 1)]);
            if (own == p.value ||
                (IsNumeric(own) && IsNumeric(p.value) && Val(own) == Val(p.value)))
                return Outcome::kOwnValue;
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
    void Differing(const std::vector<std::string>& house, const std::vector<Probe>& pending,
                   const Output& base, std::vector<std::string>& out) {
        if (pending.empty()) return;
        const Output o = Run(Changed(house, pending));
        if (o == base) return;
        if (pending.size() == 1) {
            out.push_back(Describe(pending[0]) +
                          ": the run differs from the house's: " + FirstDifference(base, o));
            return;
        }
        const auto mid = pending.begin() + static_cast<long>(pending.size() / 2);
        Differing(house, {pending.begin(), mid}, base, out);
        Differing(house, {mid, pending.end()}, base, out);
    }

    TempDir work_;
    std::unique_ptr<EveryPrintTypeRun> run_;
    std::vector<std::string> house_, live_, more_, mixed_;
    int files_ = 0, runs_ = 0;
};

// What holds a field: a rule, an input check, a dialog, or a reason that
// says the value reaches no result ("" then). A result every run works out
// again reaches none, whatever rule keeps the stored one sane.
std::string HeldBy(const std::vector<const FileFieldEntry*>& entries) {
    for (const FileFieldEntry* e : entries)
        if (e->why == FieldWhy::kResult) return "";
    for (FieldWhy w : {FieldWhy::kRule, FieldWhy::kInputCheck, FieldWhy::kDialog})
        for (const FileFieldEntry* e : entries)
            if (e->why == w)
                return w == FieldWhy::kRule         ? "a rule"
                       : w == FieldWhy::kInputCheck ? "an input check"
                                                    : "a dialog";
    return "";
}

// The line of `house` that is the `nth` line of `key` (SIZE_MAX: none).
size_t NthLineOf(const std::vector<std::string>& house, const std::string& key, size_t nth) {
    for (size_t i = 0, n = 0; i < house.size(); ++i)
        if (KeyOf(house[i]) == key && n++ == nth) return i;
    return SIZE_MAX;
}

TEST_F(FileFieldSweep, EveryNumberFieldIsSkippedRefusedOrReachesNoResult) {
    // Each house as it stands opens without a word and passes every rule.
    std::string baseText, liveText, moreText, mixedText;
    for (auto [house, text] :
         {std::pair{&house_, &baseText}, std::pair{&live_, &liveText},
          std::pair{&more_, &moreText}, std::pair{&mixed_, &mixedText}}) {
        ASSERT_EQ(ProjectOpenFile(Write(*house)), -1);
        EXPECT_EQ(Document()->ReadWarnings(), std::vector<std::string>{});
        EXPECT_EQ(DesignValueFindings(*Document()), std::vector<std::string>{});
        *text = Document()->StoredText();
        ASSERT_FALSE(text->empty());
        DocumentSet(nullptr);
    }

    // The fields a rule, an input check or a dialog holds whose probes
    // neither house settles, by what holds them.
    std::map<std::string, std::set<std::string>> unsettled;
    // Anything but the same document or a run still to compare.
    auto settled = [](Outcome o) { return o != Outcome::kSameDocument && o != Outcome::kPending; };
    std::map<std::string, std::vector<Probe>> pending;  // by value
    std::vector<std::string> faults;
    std::map<std::string, int> tally;
    // A line of `home`: the first house, whose probes the others settle
    // where it cannot, or the mixed-structure house alone.
    auto probe = [&](size_t line, const FileKeyInfo& k, const std::vector<std::string>& home) {
        const bool first = &home == &house_;
        const std::string& homeText = first ? baseText : mixedText;
        const std::vector<std::string> fields =
            SplitFields(home[line].substr(home[line].find('=') + 1));
        for (int f = 1; f <= static_cast<int>(fields.size()); ++f) {
            std::vector<const FileFieldEntry*> entries = FileFieldsOf(k.text, f);
            // A member record's entries for another storey than the line's.
            if (k.key == FileKey::kMemberRecord)
                std::erase_if(entries, [&](const FileFieldEntry* e) {
                    return e->storey != 0 && e->storey != std::atoi(fields[0].c_str());
                });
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
            const std::string held = HeldBy(entries);
            const std::string kind = held.empty() ? "a reason of no result" : held;
            static const char* const kOutcomes[] = {"the house no longer opens",
                                                    "the house refused at the open by name",
                                                    "skipped by the open",
                                                    "moved with the whole house by the open",
                                                    "the beam list's mark of no record",
                                                    "refused by name",
                                                    "inside its rule",
                                                    "the house's own value",
                                                    "a 0 read as the program's standard",
                                                    "the same document",
                                                    "run as the house"};
            for (const char* value : kProbes) {
                const Probe p{line, f, value, std::string(k.text)};
                std::string why;
                Outcome outcome = Classify(p, home, homeText, why);
                std::string where = first ? "" : " on the mixed-structure house";
                if (!settled(outcome) && !held.empty() && first) {
                    // The same line of the houses with the options on.
                    const size_t nth = static_cast<size_t>(
                        std::count_if(house_.begin(), house_.begin() + static_cast<long>(line),
                                      [&](const std::string& l) { return KeyOf(l) == p.key; }));
                    for (auto [other, text, name] :
                         {std::tuple{&live_, &liveText, " on the second house"},
                          std::tuple{&more_, &moreText, " on the third house"}}) {
                        const size_t there = NthLineOf(*other, p.key, nth);
                        if (there == SIZE_MAX ||
                            f > static_cast<int>(SplitFields((*other)[there].substr(
                                                                 (*other)[there].find('=') + 1))
                                                     .size()))
                            continue;
                        std::string whyThere;
                        const Outcome o =
                            Classify({there, f, value, p.key}, *other, *text, whyThere);
                        DocumentSet(nullptr);
                        if (settled(o)) {
                            outcome = o;
                            why = whyThere;
                            where = name;
                            break;
                        }
                    }
                }
                if (!settled(outcome) && !held.empty()) {
                    where = first ? ", settled on no house"
                                  : " on the mixed-structure house (not run), settled on no house";
                    unsettled[kind].insert(p.key + " " + std::to_string(f));
                    // A value a rule, an input check or a dialog holds
                    // that no house settles: the reader kept another
                    // without a word, or no house puts the rule, the check
                    // or the dialog's bound in force.
                    const std::string fault = outcome == Outcome::kSameDocument
                                                  ? "the open kept another value without a word"
                                                  : "the value kept, no finding on any house";
                    faults.push_back(Describe(p) + ": held by " + kind +
                                     ", settled on no house: " + fault);
                    ++tally[kind + ", a fault: " + fault];
                    continue;
                }
                // The mixed house's runs are never compared (see below).
                if (!first && outcome == Outcome::kPending && held.empty()) where += " (not run)";
                ++tally[kind + ": " + kOutcomes[int(outcome)] + where];
                switch (outcome) {
                    case Outcome::kOpenFailed:
                        faults.push_back(Describe(p) + ": the house no longer opens: " + why);
                        break;
                    case Outcome::kPending:
                        if (!why.empty()) faults.push_back(Describe(p) + ": " + why);
                        // The mixed house's print stops at the storey not of
                        // wood: its probes are settled above or on no house.
                        if (first) pending[p.value].push_back(p);
                        break;
                    default:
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
            // A mixed structure's own record, on the house of that structure.
            if (const size_t there = NthLineOf(mixed_, std::string(k.text), 0); there != SIZE_MAX) {
                probe(there, k, mixed_);
                continue;
            }
            faults.push_back(std::string(k.text) + ": no line in the house");
            continue;
        }
        for (size_t line : lines) probe(line, k, house_);
    }
    // The rest in one run per value, the house's own run beside them.
    const Output base = Run(house_);
    ASSERT_FALSE(base.report.empty()) << run_->AskedAll();
    for (const auto& [value, probes] : pending) Differing(house_, probes, base, faults);

    std::string summary;
    for (const auto& [what, n] : tally) summary += what + ": " + std::to_string(n) + "\n";
    for (const auto& [kind, fields] : unsettled) {
        summary += "held by " + kind + ", settled on no house:";
        for (const std::string& field : fields) summary += " " + field + ",";
        summary += "\n";
    }
    std::string text;
    for (const std::string& f : faults) text += f + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << text << summary;
    std::printf("%s%d runs\n", summary.c_str(), runs_);
}

// A 0 of the zone factor Z (what a new project holds) and of the
// foundation's safety factor reads as the standard 1.0 and 1.5 of the
// sample, which holds those: the same report and work files, Z printed as
// 1.00; a save after the run writes the 0 back.
TEST_F(FileFieldSweep, StoredZeroFactorsRunAsTheStandardAndSaveAsZero) {
    std::vector<std::string> zero = house_;
    for (std::string& l : zero) {
        if (l == "EZONE =一般地域,1,1,0.2") l = "EZONE =一般地域,1,0,0.2";
        else if (l == "KISO =1,9,1.5") l = "KISO =1,9,0";
    }
    ASSERT_NE(zero, house_);
    const Output standard = Run(house_);
    const Output o = Run(zero);
    ASSERT_FALSE(o.report.empty()) << run_->AskedAll();
    EXPECT_TRUE(o == standard) << FirstDifference(standard, o);
    EXPECT_TRUE(std::any_of(o.report.begin(), o.report.end(), [](const std::string& t) {
        return t.find("Z = 1.00") != std::string::npos;
    }));
    // The run leaves the document open: its save holds the 0s.
    ASSERT_EQ(ProjectOpenFile(Write(zero)), -1);
    EXPECT_EQ(Document()->ReadWarnings(), std::vector<std::string>{});
    EXPECT_EQ(DesignValueFindings(*Document()), std::vector<std::string>{});
    const std::string saved = work_.File("zero_saved.vqh");
    std::string path = saved;
    ASSERT_EQ(Document()->Save(path), -1);
    std::vector<std::string> lines;
    SplitLines(Cp932ToUtf8(ReadFileBytes(saved)).text, lines);
    for (const char* key : {"EZONE", "KISO"}) {
        const size_t at = NthLineOf(lines, key, 0);
        ASSERT_NE(at, SIZE_MAX) << key;
        EXPECT_EQ(lines[at], zero[NthLineOf(zero, key, 0)]);
    }
    DocumentSet(nullptr);
}

}  // namespace
}  // namespace zel::test
