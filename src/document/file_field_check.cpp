// The walk of the field table over the values a project holds: the data
// check before every calculation and print (document/design_value_check.h).
#include <algorithm>
#include <cctype>
#include <cmath>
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

void StoredLinesOf(VQdezeDado& doc, std::string& text, StoredLines& out) {
    if (doc.Gene()) doc.Gene()->SaveText(text);
    doc.CalcSectionsSaveText(text);
    const std::string_view all(text);
    // The rows of the key in force: a line with no key of its own goes on
    // with the one before.
    std::vector<std::string_view>* rows = nullptr;
    const auto line = [&](std::string_view l) {
        const size_t eq = l.find('=');
        if (eq == std::string_view::npos) return;
        std::string_view k = l.substr(0, eq);
        const size_t b = k.find_first_not_of(" \t\r\n");
        if (b != std::string_view::npos) {
            k = k.substr(b, k.find_last_not_of(" \t\r\n") - b + 1);
            rows = &out[UpperKey(k)];
        } else if (!rows) {
            rows = &out[""];
        }
        rows->push_back(l.substr(eq + 1));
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
            line(all.substr(start, cr));
            start = at + 1 < all.size() && all[at + 1] == '\n' ? at + 2 : at + 1;
        } else {
            line(all.substr(start, end - start));
            start = end + 1;
        }
    }
}

// The lines of one walk, made when the first entry asks for them.
class WalkLines {
public:
    explicit WalkLines(VQdezeDado& doc) : doc_(doc) {}
    const StoredLines& Get() {
        if (!made_) {
            made_ = true;
            StoredLinesOf(doc_, text_, lines_);
        }
        return lines_;
    }

private:
    VQdezeDado& doc_;
    bool made_ = false;
    std::string text_;
    StoredLines lines_;
};

// Fields first..last of every line of the entry's key.
void StoredValues(const FileFieldEntry& e, const StoredLines& lines, FieldSink& out) {
    const auto it = lines.find(UpperKey(e.key));
    if (it == lines.end()) return;
    const std::vector<std::string_view>& rows = it->second;
    for (size_t r = 0; r < rows.size(); ++r) {
        const std::string_view row = rows[r];
        size_t start = 0;
        for (int f = 1; e.last == 0 || f <= e.last; ++f) {
            const size_t comma = row.find(',', start);
            const size_t end = comma == std::string_view::npos ? row.size() : comma;
            if (f >= e.first) {
                const std::string_view text = row.substr(start, end - start);
                if (!FieldSink::Trimmed(text).empty()) {
                    out.AddText(text, [&] {
                        std::string name = std::string(e.text) + " " + FileFieldTag(e.key, f);
                        if (rows.size() > 1) name += " (" + std::to_string(r + 1) + "件目)";
                        return name;
                    });
                }
            }
            if (comma == std::string_view::npos) break;
            start = comma + 1;
        }
    }
}

void ValuesInto(const FileFieldEntry& e, VQdezeDado& doc, WalkLines& lines, FieldSink& out) {
    if (e.values) {
        e.values(doc, out);
        return;
    }
    const FileKeyInfo* k = FileKeyExact(e.key);
    if (k && k->key == FileKey::kMemberRecord) {
        MemberFieldValues(k->kind, e.first, e.last, e.text, e.key, out);
        return;
    }
    StoredValues(e, lines.Get(), out);
}

// Two fields holding one value are told once.
void Tell(std::vector<std::string>& out, std::string finding) {
    if (std::find(out.begin(), out.end(), finding) == out.end()) out.push_back(std::move(finding));
}

// The check of one entry: keeps a value its rule refuses, the rule made
// once for each storey its values name.
class RuleSink : public FieldSink {
public:
    RuleSink(const FileFieldEntry& e, VQdezeDado& doc, std::vector<std::string>& out)
        : e_(e), doc_(doc), out_(out) {}

protected:
    bool Wants(double value, int16_t storey) override { return !RuleOf(storey).Accepts(value); }
    void Keep(HeldValue v) override {
        DesignRule r = RuleOf(v.storey);
        if (!v.name.empty()) r.name = std::move(v.name);
        Tell(out_, v.shown.empty() ? r.Finding(v.value, v.storey) : r.Finding(v.shown, v.storey));
    }

private:
    const DesignRule& RuleOf(int16_t storey) {
        for (const auto& [s, r] : rules_)
            if (s == storey) return r;
        rules_.emplace_back(storey, FileFieldRule(e_, doc_, storey));
        return rules_.back().second;
    }

    const FileFieldEntry& e_;
    VQdezeDado& doc_;
    std::vector<std::string>& out_;
    std::vector<std::pair<int16_t, DesignRule>> rules_;
};

}  // namespace

void FileFieldValuesOf(const FileFieldEntry& e, VQdezeDado& doc, FileFieldValues& out) {
    WalkLines lines(doc);
    FieldList list(out);
    ValuesInto(e, doc, lines, list);
}

std::vector<std::string> FileFieldFindings(VQdezeDado& doc, const FileFieldEntries& table) {
    std::vector<std::string> out;
    if (!doc.Gene()) return out;
    WalkLines lines(doc);
    for (const FileFieldEntry& e : table) {
        if (e.why != FieldWhy::kRule) continue;
        if (e.told) {
            std::vector<std::string> told;
            e.told(doc, told);
            for (std::string& f : told) Tell(out, std::move(f));
            continue;
        }
        RuleSink sink(e, doc, out);
        ValuesInto(e, doc, lines, sink);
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
    // The file's lines of each key, with their numbers.
    std::unordered_map<std::string, std::vector<std::pair<size_t, std::string_view>>> rows;
    std::string key;
    const FileKeyInfo* info = nullptr;  // the key's, looked up once
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::string_view view = lines[n];
        const size_t eq = view.find('=');
        if (eq == std::string_view::npos) continue;
        // Member records, the most of the file, are the member reader's:
        // their run passed over at once.
        if (IsMemberRecordKey(view.substr(0, eq))) {
            key.clear();
            info = nullptr;
            n = MemberRunEnd(lines, n, eq) - 1;
            continue;
        }
        const std::string_view k = FieldSink::Trimmed(view.substr(0, eq));
        // A key spelt otherwise than the save writes it is read by the
        // general part's reader alone, which tells its own.
        if (!k.empty()) {
            key = FileKeyExact(k) ? UpperKey(k) : std::string();
            info = key.empty() ? nullptr : FileKeyAnyCase(key);
        }
        if (!info || info->part == FileKeyPart::kMembers) continue;
        rows[key].emplace_back(n + 1, view.substr(eq + 1));
    }
    std::string storedText;
    StoredLines stored;
    StoredLinesOf(doc, storedText, stored);
    std::vector<std::pair<size_t, std::string>> notes;
    for (const auto& [k, file] : rows) {
        const auto it = stored.find(k);
        // A list the save writes in another order or length is its
        // reader's to tell.
        if (it == stored.end() || it->second.size() != file.size()) continue;
        const std::string_view text = FileKeyAnyCase(k)->text;
        for (size_t r = 0; r < file.size(); ++r) {
            const size_t lineNo = file[r].first;
            if (std::find(named.begin(), named.end(), lineNo) != named.end()) continue;
            // Field by field along both lines, as views: most lines hold
            // what was kept.
            std::string_view fileRest = file[r].second, keptRest = it->second[r];
            // A line written back as it stands kept every value.
            if (fileRest == keptRest) continue;
            for (size_t i = 0;; ++i) {
                const size_t fc = fileRest.find(','), kc = keptRest.find(',');
                const std::string_view t = FieldSink::Trimmed(fileRest.substr(0, fc)),
                                       s = FieldSink::Trimmed(keptRest.substr(0, kc));
                if (!t.empty() && t != s && !ReadsAs(std::string(t), std::string(s)) &&
                    RuleHeld(text, static_cast<int>(i + 1))) {
                    notes.emplace_back(lineNo, LineTag(lineNo) + std::string(text) + " の " +
                                                   std::to_string(i + 1) + " 番目の値 " +
                                                   std::string(t) + " は取り込めず、" +
                                                   std::string(s) + " としました");
                    break;
                }
                if (fc == std::string_view::npos || kc == std::string_view::npos) break;
                fileRest.remove_prefix(fc + 1);
                keptRest.remove_prefix(kc + 1);
            }
        }
    }
    std::sort(notes.begin(), notes.end());
    for (auto& [n, t] : notes) out.push_back(std::move(t));
    return out;
}

DesignRule AnyNumberRule(VQdezeDado&, int16_t) {
    DesignRule r;
    r.name = "任意の数値";
    return r;
}

}  // namespace zel
