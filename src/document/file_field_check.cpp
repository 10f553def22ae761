// The walk of the field table over the values a project holds: the data
// check before every calculation and print (document/design_value_check.h).
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/field_values.h"
#include "common/fileio.h"
#include "common/numrules.h"
#include "document/file_field_rules.h"
#include "document/line_hold.h"
#include "document/project_open.h"
#include "document/vqdezedado.h"
#include "model/file_keys.h"
#include "model/member_values.h"
#include "project/project_file.h"
#include "project/vqgene.h"

namespace zel {

namespace {

std::string UpperKey(std::string_view key) {
    std::string u(key);
    for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u;
}

// The lines of the general part and the calculation sections as a save
// would write them now, by key (upper case), each as the text after its
// "=", a view into the walk's one text; fields are split where they are
// read.
using StoredLines = std::unordered_map<std::string, std::vector<std::string_view>>;

// The general part and the calculation sections as a save would write
// them now.
void SavedText(VQdezeDado& doc, std::string& text) {
    if (VQGene* gene = doc.Gene()) {
        // Written to be looked at, not saved: the general items' change
        // mark the ending question reads stays as it was.
        const int16_t changed = gene->Modify();
        gene->SaveText(text);
        gene->Modify(changed);
    }
    doc.CalcSectionsSaveText(text);
}

// The entry FileKeyAnyCase gives for the text of an entry of the list,
// found once for every entry.
const FileKeyInfo* AnyCaseOf(const FileKeyInfo& exact) {
    static const std::vector<const FileKeyInfo*> anyCase = [] {
        std::vector<const FileKeyInfo*> out;
        for (const FileKeyInfo& e : FileKeyList()) out.push_back(FileKeyAnyCase(e.text));
        return out;
    }();
    const size_t place = FileKeyPlace(exact);
    return place != SIZE_MAX ? anyCase[place] : FileKeyAnyCase(exact.text);
}

// Each line of `all` that has a "=": its key, trimmed ("" for a line that
// goes on with the key before it), and the text after the "=".
template <class Line>
void EachKeyedLine(std::string_view all, Line&& line) {
    const auto keyed = [&](std::string_view l) {
        const size_t eq = l.find('=');
        if (eq == std::string_view::npos) return;
        // The key without its blanks, trimmed in place: a key is a few
        // characters.
        const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
        size_t b = 0, e = eq;
        while (b < e && blank(l[b])) ++b;
        while (e > b && blank(l[e - 1])) --e;
        line(l.substr(b, e - b), l.substr(eq + 1));
    };
    // Lines end at CR, LF or CR LF. Each end is searched for, not each
    // character looked at: the LF, then a CR before it.
    size_t start = 0;
    while (start < all.size()) {
        const size_t lf = all.find('\n', start);
        const size_t end = lf == std::string_view::npos ? all.size() : lf;
        const size_t cr = all.substr(start, end - start).find('\r');
        if (cr != std::string_view::npos) {
            const size_t at = start + cr;
            keyed(all.substr(start, cr));
            start = at + 1 < all.size() && all[at + 1] == '\n' ? at + 2 : at + 1;
        } else {
            keyed(all.substr(start, end - start));
            start = end + 1;
        }
    }
}

void StoredLinesOf(VQdezeDado& doc, std::string& text, StoredLines& out) {
    SavedText(doc, text);
    // The rows of the key in force: a line with no key of its own goes on
    // with the one before.
    std::vector<std::string_view>* rows = nullptr;
    EachKeyedLine(text, [&](std::string_view k, std::string_view value) {
        if (!k.empty())
            rows = &out[UpperKey(k)];
        else if (!rows)
            rows = &out[""];
        rows->push_back(value);
    });
}

// Keys in any case, looked up without an upper-case copy.
constexpr char KeyCharUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }
struct AnyCaseHash {
    using is_transparent = void;
    size_t operator()(std::string_view k) const {
        size_t h = 14695981039346656037ull;
        for (char c : k) h = (h ^ static_cast<unsigned char>(KeyCharUpper(c))) * 1099511628211ull;
        return h;
    }
};
struct AnyCaseEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (KeyCharUpper(a[i]) != KeyCharUpper(b[i])) return false;
        return true;
    }
};

// What a walk over a table looks up once: where each checked entry's
// values come from, the keys whose saved lines it reads (each a slot),
// and the rule of an entry that holds its values to its bounds alone.
enum class ValuesFrom : int8_t { kOwn, kMembers, kStored };

struct WalkPlan {
    std::vector<ValuesFrom> from;                  // by entry
    std::vector<size_t> slot;                      // by entry, for kStored
    std::vector<int> kind;                         // by entry, for kMembers
    std::vector<size_t> fieldsRead;                // by slot: the last field read
    std::vector<std::optional<DesignRule>> fixed;  // by entry
    std::unordered_map<std::string, size_t, AnyCaseHash, AnyCaseEqual> slots;
};

WalkPlan PlanOf(const FileFieldEntries& table) {
    WalkPlan p;
    p.from.assign(table.size(), ValuesFrom::kOwn);
    p.slot.assign(table.size(), 0);
    p.kind.assign(table.size(), 0);
    p.fixed.resize(table.size());
    for (size_t i = 0; i < table.size(); ++i) {
        const FileFieldEntry& e = table[i];
        if (e.why != FieldWhy::kRule || e.told) continue;
        if (!e.rule) p.fixed[i] = FileFieldBoundsRule(e);
        if (e.values) continue;
        const FileKeyInfo* k = FileKeyExact(e.key);
        if (k && k->key == FileKey::kMemberRecord) {
            p.from[i] = ValuesFrom::kMembers;
            p.kind[i] = k->kind;
            continue;
        }
        p.from[i] = ValuesFrom::kStored;
        p.slot[i] = p.slots.try_emplace(UpperKey(e.key), p.slots.size()).first->second;
        p.fieldsRead.resize(p.slots.size(), 0);
        size_t& read = p.fieldsRead[p.slot[i]];
        if (e.last == 0)
            read = std::string_view::npos;
        else if (e.last > 0)
            read = std::max(read, static_cast<size_t>(e.last));
    }
    return p;
}

// Lines split at their commas: row r's fields are
// fields[start[r], start[r + 1]).
struct SplitRows {
    std::vector<std::string_view> fields;
    std::vector<size_t> start{0};

    // The fields past the first `limit` are left together in one: nothing
    // reads them.
    void Add(std::string_view row, size_t limit = std::string_view::npos) {
        size_t from = 0;
        for (size_t n = 0; n < limit; ++n) {
            const size_t comma = row.find(',', from);
            if (comma == std::string_view::npos) break;
            fields.push_back(row.substr(from, comma - from));
            from = comma + 1;
        }
        fields.push_back(row.substr(from));
        start.push_back(fields.size());
    }
    std::span<const std::string_view> Row(size_t r) const {
        return {fields.data() + start[r], fields.data() + start[r + 1]};
    }
};

// Rows [begin, end) of a split text: the lines of one key.
struct KeyRows {
    const SplitRows* split;
    size_t begin, end;
};

// The saved lines of a walk's keys, made when the first entry asks for
// them: the rest of the text is passed over. Each line is split once, the
// lines of all keys in one array, key after key.
class WalkLines {
public:
    WalkLines(VQdezeDado& doc, const WalkPlan& plan) : doc_(doc), plan_(plan) {}
    KeyRows Rows(size_t slot) {
        if (!made_) Make();
        return {&split_, start_[slot], start_[slot + 1]};
    }

private:
    void Make() {
        made_ = true;
        // The general part and the calculation sections of a house are a
        // few tens of kilobytes at most.
        text_.reserve(1 << 15);
        SavedText(doc_, text_);
        // Each kept line with its slot, in text order; a line with no key of
        // its own goes on with the one before.
        std::vector<std::pair<size_t, std::string_view>> kept;
        kept.reserve(256);
        const size_t none = plan_.slots.size();
        size_t slot = none;
        bool keyed = false;
        EachKeyedLine(text_, [&](std::string_view k, std::string_view value) {
            if (!k.empty() || !keyed) {
                keyed = true;
                const auto it = plan_.slots.find(k);
                slot = it == plan_.slots.end() ? none : it->second;
            }
            if (slot != none) kept.emplace_back(slot, value);
        });
        // Grouped by slot, each slot's lines in text order.
        start_.assign(none + 2, 0);
        for (const auto& [s, v] : kept) ++start_[s + 2];
        for (size_t s = 2; s < start_.size(); ++s) start_[s] += start_[s - 1];
        std::vector<std::pair<size_t, std::string_view>> rows(kept.size());
        for (const auto& [s, v] : kept) rows[start_[s + 1]++] = {s, v};
        split_.fields.reserve(rows.size() * 8);
        split_.start.reserve(rows.size() + 1);
        for (const auto& [s, row] : rows) split_.Add(row, plan_.fieldsRead[s]);
    }

    VQdezeDado& doc_;
    const WalkPlan& plan_;
    bool made_ = false;
    std::string text_;
    SplitRows split_;
    // Slot s's rows are rows [start_[s], start_[s + 1]) of split_.
    std::vector<size_t> start_;
};

// Fields first..last of every line of the entry's key.
void StoredValues(const FileFieldEntry& e, KeyRows rows, FieldSink& out) {
    const size_t count = rows.end - rows.begin;
    for (size_t r = 0; r < count; ++r) {
        const std::span<const std::string_view> row = rows.split->Row(rows.begin + r);
        const size_t last = e.last == 0  ? row.size()
                            : e.last < 0 ? 0
                                         : std::min(row.size(), static_cast<size_t>(e.last));
        for (size_t f = static_cast<size_t>(std::max(e.first, 1)); f <= last; ++f) {
            const std::string_view text = row[f - 1];
            if (FieldSink::Trimmed(text).empty()) continue;
            out.AddText(text, [&] {
                std::string name =
                    std::string(e.text) + " " + FileFieldTag(e.key, static_cast<int>(f));
                if (count > 1) name += " (" + std::to_string(r + 1) + "件目)";
                return name;
            });
        }
    }
}

// Two fields holding one value are told once.
void Tell(std::vector<std::string>& out, std::string finding) {
    if (std::find(out.begin(), out.end(), finding) == out.end()) out.push_back(std::move(finding));
}

// The check of one entry: keeps a value its rule refuses, the rule made
// once for each storey its values name (or the entry's own bounds).
class RuleSink : public FieldSink {
public:
    RuleSink(const FileFieldEntry& e, VQdezeDado& doc, std::vector<std::string>& out,
             const DesignRule* fixed)
        : e_(e), doc_(doc), out_(out), fixed_(fixed) {}

protected:
    bool Wants(double value, int16_t storey) override { return !RuleOf(storey).Accepts(value); }
    void Keep(HeldValue v) override {
        DesignRule r = RuleOf(v.storey);
        if (!v.name.empty()) r.name = std::move(v.name);
        Tell(out_, v.shown.empty() ? r.Finding(v.value, v.storey) : r.Finding(v.shown, v.storey));
    }

private:
    const DesignRule& RuleOf(int16_t storey) {
        if (fixed_) return *fixed_;
        // Values come storey by storey: the last rule asked is most often
        // the one.
        if (last_ < rules_.size() && rules_[last_].first == storey) return rules_[last_].second;
        return Made(storey);
    }
    const DesignRule& Made(int16_t storey) {
        for (last_ = 0; last_ < rules_.size(); ++last_)
            if (rules_[last_].first == storey) return rules_[last_].second;
        rules_.emplace_back(storey, FileFieldRule(e_, doc_, storey));
        return rules_.back().second;
    }

    const FileFieldEntry& e_;
    VQdezeDado& doc_;
    std::vector<std::string>& out_;
    const DesignRule* fixed_;
    std::vector<std::pair<int16_t, DesignRule>> rules_;
    size_t last_ = 0;
};

}  // namespace

void FileFieldValuesOf(const FileFieldEntry& e, VQdezeDado& doc, FileFieldValues& out) {
    FieldList list(out);
    if (e.values) {
        e.values(doc, list);
        return;
    }
    const FileKeyInfo* k = FileKeyExact(e.key);
    if (k && k->key == FileKey::kMemberRecord) {
        MemberFieldValues(k->kind, e.first, e.last, e.text, e.key, list);
        return;
    }
    std::string text;
    StoredLines lines;
    StoredLinesOf(doc, text, lines);
    if (const auto it = lines.find(UpperKey(e.key)); it != lines.end()) {
        SplitRows split;
        for (const std::string_view row : it->second) split.Add(row);
        StoredValues(e, {&split, 0, it->second.size()}, list);
    }
}

std::vector<std::string> FileFieldFindings(VQdezeDado& doc, const FileFieldEntries& table) {
    std::vector<std::string> out;
    if (!doc.Gene()) return out;
    // The program's own table is planned once; a test's copy each walk.
    const bool own = &table == &FileFieldTable();
    static const WalkPlan kTablePlan = PlanOf(FileFieldTable());
    const WalkPlan copyPlan = own ? WalkPlan() : PlanOf(table);
    const WalkPlan& plan = own ? kTablePlan : copyPlan;
    WalkLines lines(doc, plan);
    for (size_t i = 0; i < table.size(); ++i) {
        const FileFieldEntry& e = table[i];
        if (e.why != FieldWhy::kRule) continue;
        if (e.told) {
            std::vector<std::string> told;
            e.told(doc, told);
            for (std::string& f : told) Tell(out, std::move(f));
            continue;
        }
        RuleSink sink(e, doc, out, plan.fixed[i] ? &*plan.fixed[i] : nullptr);
        switch (plan.from[i]) {
            case ValuesFrom::kOwn:
                e.values(doc, sink);
                break;
            case ValuesFrom::kMembers:
                MemberFieldValues(plan.kind[i], e.first, e.last, e.text, e.key, sink);
                break;
            case ValuesFrom::kStored:
                StoredValues(e, lines.Rows(plan.slot[i]), sink);
                break;
        }
    }
    return out;
}

namespace {

// The file's value and the one kept read as the same number: the writers
// round to their own digits.
bool ReadsAs(const std::string& file, const std::string& kept) {
    if (!IsNumeric(kept)) return true;
    const double a = IsNumeric(file) ? Val(file) : 0.0, b = Val(kept);
    return std::fabs(a - b) <= 5e-4 * std::max(1.0, std::fabs(a));
}

bool RuleHeld(std::string_view key, int field) {
    for (const FileFieldEntry* e : FileFieldsOf(key, field))
        if (e->why == FieldWhy::kRule) return true;
    return false;
}

}  // namespace

std::vector<std::string> FileFieldKeptNotes(VQdezeDado& doc,
                                            const std::vector<std::string_view>& lines,
                                            const std::vector<size_t>& named) {
    std::vector<std::string> out;
    if (!doc.Gene()) return out;
    // A line of a key: its number in the file (or its place in the saved
    // text) and the text after its "=". The keys are the table's entries,
    // so rows of one key sort together by their entry.
    struct Row {
        const FileKeyInfo* info;
        size_t at;
        std::string_view value;
    };
    const auto byKey = [](const Row& a, const Row& b) {
        return a.info != b.info ? std::less<>()(a.info, b.info) : a.at < b.at;
    };
    // The file's lines of each key, with their numbers.
    std::vector<Row> file;
    file.reserve(256);                  // the general part and the sections of most files
    const FileKeyInfo* info = nullptr;  // the key's, looked up once
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::string_view view = lines[n];
        const size_t eq = view.find('=');
        if (eq == std::string_view::npos) continue;
        // Member records, the most of the file, are the member reader's:
        // their run passed over at once.
        if (IsMemberRecordKey(view.substr(0, eq))) {
            info = nullptr;
            n = MemberRunEnd(lines, n, eq) - 1;
            continue;
        }
        const std::string_view k = FieldSink::Trimmed(view.substr(0, eq));
        // A key spelt otherwise than the save writes it is read by the
        // general part's reader alone, which tells its own.
        if (!k.empty()) {
            const FileKeyInfo* exact = FileKeyExact(k);
            info = exact ? AnyCaseOf(*exact) : nullptr;
        }
        if (!info || info->part == FileKeyPart::kMembers) continue;
        file.push_back({info, n + 1, view.substr(eq + 1)});
    }
    // The same keys' lines as a save would write them now.
    std::string storedText;
    SavedText(doc, storedText);
    std::vector<Row> stored;
    stored.reserve(file.size());
    const FileKeyInfo* storedKey = nullptr;
    EachKeyedLine(storedText, [&](std::string_view k, std::string_view value) {
        if (!k.empty()) storedKey = FileKeyAnyCase(k);
        if (storedKey) stored.push_back({storedKey, stored.size(), value});
    });
    std::vector<std::pair<size_t, std::string>> notes;
    // A line of the file against the same key's line as the save writes it.
    const auto compare = [&](const Row& f, const Row& s) {
        const std::string_view text = f.info->text;
        const size_t lineNo = f.at;
        // A line written back as it stands kept every value.
        if (f.value == s.value) return;
        if (std::find(named.begin(), named.end(), lineNo) != named.end()) return;
        // Field by field along both lines, as views.
        std::string_view fileRest = f.value, keptRest = s.value;
        for (size_t i = 0;; ++i) {
            const size_t fc = fileRest.find(','), kc = keptRest.find(',');
            const std::string_view t = FieldSink::Trimmed(fileRest.substr(0, fc)),
                                   v = FieldSink::Trimmed(keptRest.substr(0, kc));
            if (!t.empty() && t != v && !ReadsAs(std::string(t), std::string(v)) &&
                RuleHeld(text, static_cast<int>(i + 1))) {
                notes.emplace_back(lineNo, LineTag(lineNo) + std::string(text) + " の " +
                                               std::to_string(i + 1) + " 番目の値 " +
                                               std::string(t) + " は取り込めず、" + std::string(v) +
                                               " としました");
                break;
            }
            if (fc == std::string_view::npos || kc == std::string_view::npos) break;
            fileRest.remove_prefix(fc + 1);
            keptRest.remove_prefix(kc + 1);
        }
    };
    // A file the program wrote holds the keys in the order the save writes
    // them: its lines pair up with the saved ones in place, as the sorted
    // walk below would pair them.
    const bool sameOrder = file.size() == stored.size() &&
                           std::equal(file.begin(), file.end(), stored.begin(),
                                      [](const Row& a, const Row& b) { return a.info == b.info; });
    if (sameOrder) {
        for (size_t i = 0; i < file.size(); ++i) compare(file[i], stored[i]);
    } else {
        std::sort(file.begin(), file.end(), byKey);
        std::sort(stored.begin(), stored.end(), byKey);
        auto kept = stored.begin();
        for (auto from = file.begin(); from != file.end();) {
            const FileKeyInfo* const key = from->info;
            auto to = from;
            while (to != file.end() && to->info == key) ++to;
            while (kept != stored.end() && std::less<>()(kept->info, key)) ++kept;
            auto keptEnd = kept;
            while (keptEnd != stored.end() && keptEnd->info == key) ++keptEnd;
            // A list the save writes in another order or length is its
            // reader's to tell.
            if (keptEnd - kept == to - from)
                for (auto f = from, s = kept; f != to; ++f, ++s) compare(*f, *s);
            from = to;
            kept = keptEnd;
        }
    }
    std::sort(notes.begin(), notes.end());
    for (auto& [n, t] : notes) out.push_back(std::move(t));
    return out;
}

void FileFieldHeldInstead(VQdezeDado& doc,
                          const std::vector<std::pair<size_t, const FileKeyInfo*>>& refused,
                          std::vector<std::string>& warnings) {
    if (refused.empty()) return;
    std::string text;
    StoredLines stored;
    StoredLinesOf(doc, text, stored);
    for (const auto& [lineNo, key] : refused) {
        const std::string tag = LineTag(lineNo);
        const auto w = std::find_if(warnings.begin(), warnings.end(),
                                    [&](const std::string& t) { return t.starts_with(tag); });
        if (w == warnings.end()) continue;
        const auto it = stored.find(UpperKey(key->text));
        if (it == stored.end() || it->second.empty())
            *w += "（" + std::string(key->text) + " は保存されません）";
        else
            *w += "（物件の値は " + std::string(key->text) + " =" +
                  std::string(FieldSink::Trimmed(it->second[0])) + " のままです）";
    }
}

DesignRule AnyNumberRule(VQdezeDado&, int16_t) {
    DesignRule r;
    r.name = "任意の数値";
    return r;
}

}  // namespace zel
