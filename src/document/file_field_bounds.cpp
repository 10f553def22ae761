// The file-field rule table (file_field_rules.cpp) as the readers and the
// check apply it: the entries of a key and of a field, what the open asks
// of each field of a key (worked out once a key), the refusal of a line
// whose field a rule or a single's range refuses, and an entry's rule with
// its bounds. The rows of the table are file_field_rules.cpp's.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/field_values.h"
#include "common/numrules.h"
#include "document/file_field_rules.h"
#include "model/file_keys.h"

namespace zel {

namespace {

// Keys are ASCII: folded here, not by the locale.
std::string UpperKey(std::string_view key) {
    std::string u(key);
    for (char& c : u)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return u;
}

// The entries of each key (in upper case), in table order.
const std::unordered_map<std::string, std::vector<const FileFieldEntry*>>& EntriesByKey() {
    static const auto index = [] {
        std::unordered_map<std::string, std::vector<const FileFieldEntry*>> m;
        for (const FileFieldEntry& e : FileFieldTable()) m[UpperKey(e.key)].push_back(&e);
        return m;
    }();
    return index;
}

bool Covers(const FileFieldEntry& e, int field) {
    return field >= e.first && (e.last == 0 || field <= e.last);
}

}  // namespace

const FileFieldEntry* FileFieldOf(std::string_view key, int field) {
    const auto& index = EntriesByKey();
    const auto it = index.find(UpperKey(key));
    if (it == index.end()) return nullptr;
    for (const FileFieldEntry* e : it->second)
        if (Covers(*e, field)) return e;
    return nullptr;
}

std::vector<const FileFieldEntry*> FileFieldsOf(std::string_view key, int field) {
    std::vector<const FileFieldEntry*> out;
    const auto& index = EntriesByKey();
    const auto it = index.find(UpperKey(key));
    if (it == index.end()) return out;
    for (const FileFieldEntry* e : it->second)
        if (Covers(*e, field)) out.push_back(e);
    return out;
}

namespace {

// The rule of each entry held to its bounds alone, made once: the open
// asks it of a value line after line.
const DesignRule& BoundsRuleOf(const FileFieldEntry& e) {
    static const auto rules = [] {
        const FileFieldEntries& table = FileFieldTable();
        std::vector<DesignRule> out;
        out.reserve(table.size());
        for (const FileFieldEntry& t : table) out.push_back(FileFieldBoundsRule(t));
        return out;
    }();
    return rules[static_cast<size_t>(&e - FileFieldTable().data())];
}

bool NumberField(const FileFieldEntry& e) {
    return (e.why == FieldWhy::kRule || e.why == FieldWhy::kSwitch ||
            e.why == FieldWhy::kSameValue) &&
           !e.textRead;
}

// A key's fields as the open asks them: one slot a field up to the last
// field any entry names, and the last slot for every field after it, which
// only the entries open to the end of the line cover.
struct KeyFields {
    std::vector<FieldAtOpen> byField;
    std::vector<std::vector<const FileFieldEntry*>> rules;  // owns the rules of byField
};

KeyFields FieldsOf(const std::vector<const FileFieldEntry*>& entries) {
    KeyFields k;
    int last = 1;
    for (const FileFieldEntry* e : entries) last = std::max({last, e->first, e->last});
    k.byField.resize(static_cast<size_t>(last) + 1);
    k.rules.resize(k.byField.size());
    for (size_t i = 0; i < k.byField.size(); ++i) {
        const int field = static_cast<int>(i + 1);
        FieldAtOpen& slot = k.byField[i];
        std::vector<const FileFieldEntry*>& rules = k.rules[i];
        bool first = true;
        for (const FileFieldEntry* e : entries) {
            if (!Covers(*e, field)) continue;
            if (first) slot.held = e->why != FieldWhy::kText && e->why != FieldWhy::kVersion;
            // The entries after one that needs no number are not asked.
            if (!NumberField(*e)) break;
            if (first) slot.number = true;
            first = false;
            if (e->atOpen) rules.push_back(e);
        }
        slot.rules = rules;
    }
    return k;
}

// The fields of each key of the readers' list, by its place in the list.
const std::vector<KeyFields>& FieldsByKeyInfo() {
    static const auto byInfo = [] {
        const std::vector<FileKeyInfo>& list = FileKeyList();
        const auto& index = EntriesByKey();
        std::vector<KeyFields> out;
        out.reserve(list.size());
        static const std::vector<const FileFieldEntry*> none;
        for (const FileKeyInfo& key : list) {
            const auto it = index.find(UpperKey(key.text));
            out.push_back(FieldsOf(it == index.end() ? none : it->second));
        }
        return out;
    }();
    return byInfo;
}

}  // namespace

std::span<const FieldAtOpen> FileFieldsAtOpen(const FileKeyInfo& key) {
    if (const size_t place = FileKeyPlace(key); place != SIZE_MAX)
        return FieldsByKeyInfo()[place].byField;
    // A key of no list: by its text, worked out each time.
    static thread_local KeyFields other;
    const auto& index = EntriesByKey();
    const auto it = index.find(UpperKey(key.text));
    static const std::vector<const FileFieldEntry*> none;
    other = FieldsOf(it == index.end() ? none : it->second);
    return other.byField;
}

std::string FileFieldRefusal(VQdezeDado& doc, const FileKeyInfo& key,
                             const std::vector<std::string_view>& fields) {
    const std::span<const FieldAtOpen> byField = FileFieldsAtOpen(key);
    // The first field holding a number beyond a single's range: told only
    // when no field is refused by its rule.
    size_t beyond = fields.size();
    for (size_t i = 0; i < fields.size(); ++i) {
        const std::string_view t = FieldSink::Trimmed(fields[i]);
        if (t.empty()) continue;
        const int field = static_cast<int>(i + 1);
        const FieldAtOpen& slot = FieldAtOpenOf(byField, i + 1);
        // A field past the line's layout or a text field is read by no
        // number reading.
        if (beyond == fields.size() && slot.held && BeyondSingle(t)) beyond = i;
        if (!slot.number) continue;
        if (!IsNumeric(t))
            return std::to_string(field) + " 番目の値 " + std::string(t) + " は数値ではありません";
        if (slot.rules.empty()) continue;
        const double v = Val(t);
        for (const FileFieldEntry* e : slot.rules) {
            // A rule of bounds alone is the same for every project: made once.
            if (!e->rule && BoundsRuleOf(*e).Accepts(v)) continue;
            DesignRule r = FileFieldRule(*e, doc, 0);
            if (!r.Accepts(v)) {
                r.name += " " + FileFieldTag(key.text, field);
                return r.Finding(v);
            }
        }
    }
    if (beyond == fields.size()) return "";
    const std::string_view t = FieldSink::Trimmed(fields[beyond]);
    return std::to_string(beyond + 1) + " 番目の値 " + std::string(t) +
           (SpellsNonFinite(t) ? " は数値ではありません" : " は範囲外です");
}

DesignRule FileFieldRule(const FileFieldEntry& e, VQdezeDado& doc, int16_t storey) {
    return e.rule ? e.rule(doc, storey) : FileFieldBoundsRule(e);
}

DesignRule FileFieldBoundsRule(const FileFieldEntry& e) {
    DesignRule r;
    r.name = std::string(e.text);
    r.lower = e.bounds.lower;
    r.lowerOpen = e.bounds.lowerOpen;
    r.upper = e.bounds.upper;
    r.whole = e.bounds.whole;
    return r;
}

}  // namespace zel
