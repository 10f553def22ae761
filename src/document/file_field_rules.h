// What the calculation takes from a project file, field by field: the rule
// a field is held to, or why it needs none. The data check before every
// calculation and print walks this table (document/design_value_check.h):
// each entry with a rule is checked from here, so a rule changed here
// changes what the program refuses. The keys are those of the readers'
// list (model/file_keys.h); a test walks that list against this table.
#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/field_values.h"
#include "project/design_rules.h"

namespace zel {

class VQdezeDado;
struct FileKeyInfo;

// Why a field needs no rule; each kind is a claim its test proves.
enum class FieldWhy : int16_t {
    kRule,        // held by the entry's rule
    kText,        // a text: a name, a comment, a file name or a note
    kVersion,     // the file's tag or version, compared as a text
    kResult,      // worked out again on every run: the stored value reaches no result
    kPrintOnly,   // what the report prints or leaves out, never a number of a check
    kSwitch,      // a choice among codes: any other reads as the code the text names
    kCount,       // a count or the size of a store: held by its reader's count rule
    kPlace,       // a record's storey and number: held by the member reader's range rule
    kPosition,    // a position on the plan: held by the store's range rule of the open
    kAxes,        // the plan's axes: held by the axis set-up of the open
    kInputCheck,  // held by the input check the text names, which every door runs
    kDialog,      // any value the dialog the text names takes
    kSpecList,    // a row of a specification list: held by the list's own reader
    kSameValue,   // a value another field holds too: the text is that field's rule's item
};

// One value the project holds for a field, as the data check sees it.
using FileFieldValue = HeldValue;
using FileFieldValues = HeldValues;

// A range a rule holds a field to: lower .. upper, the lower bound itself
// refused when open; whole numbers only when whole.
struct FileFieldBounds {
    double lower = 0, upper = 0;
    bool lowerOpen = false;
    bool whole = false;
};

struct FileFieldEntry {
    std::string_view key;  // as the file spells it; member records end in "-F"
    int first = 1;         // 1-based fields of the line's value
    int last = 0;          // 0: to the end of the line
    FieldWhy why = FieldWhy::kRule;
    // With a rule: the item as its finding names it. Else why none is
    // needed, naming the dialog or the check where the kind asks for one.
    std::string_view text;
    // With a rule: the rule a value of storey `storey` (0: none) is held
    // to (nullptr: the bounds, by the item's name), and the values the
    // project holds now, none where the field is not in use (nullptr: the
    // field as the project holds it, each by its member or line), handed
    // to a sink that names only the values it keeps.
    DesignRule (*rule)(VQdezeDado& doc, int16_t storey) = nullptr;
    void (*values)(VQdezeDado& doc, FieldSink& out) = nullptr;
    // With a rule: a value it refuses, for the test that proves the rule.
    std::string_view refused;
    FileFieldBounds bounds;
    // A choice the readers would take as another one: the open skips a line
    // whose field the rule refuses, by its number, since nothing after it
    // sees the value as the file holds it.
    bool atOpen = false;
    // The readers take a field that is not a number (a list of entries read
    // as the calculation reads them, or a field that keeps the value it
    // had): the open keeps the line, and the data check sees the field as
    // the readers hold it.
    bool textRead = false;
    // With a rule and neither a rule function nor values: a record its
    // dialog's own check holds whole, box by box; the findings as that
    // check tells them, each naming the record and the field.
    void (*told)(VQdezeDado& doc, std::vector<std::string>& out) = nullptr;
    // A member record's entry for the records of this storey alone (0:
    // every storey), where a field means another thing there.
    int16_t storey = 0;
    // With a rule: the value the readers and the calculation take a 0 of
    // this field as, the "not set" of new projects and older files (NaN: a
    // 0 is a value like any other). The data check sees that value.
    double zeroReadsAs = std::numeric_limits<double>::quiet_NaN();
};

// The rule of an entry with a rule.
DesignRule FileFieldRule(const FileFieldEntry& e, VQdezeDado& doc, int16_t storey);
// The rule of an entry held to its bounds alone (no rule function): the
// same for every project and storey.
DesignRule FileFieldBoundsRule(const FileFieldEntry& e);
// The values of an entry with a rule, as the project holds them now.
void FileFieldValuesOf(const FileFieldEntry& e, VQdezeDado& doc, FileFieldValues& out);

using FileFieldEntries = std::vector<FileFieldEntry>;

// The findings of the values the project holds that the rules of `table`
// refuse, in table order, each once. Each entry's rule is made once a
// storey, and a value's name only for a value its rule refuses.
std::vector<std::string> FileFieldFindings(VQdezeDado& doc, const FileFieldEntries& table);

const FileFieldEntries& FileFieldTable();

// The entry that covers field `field` (1-based) of `key` first; nullptr
// when none. The key in any case.
const FileFieldEntry* FileFieldOf(std::string_view key, int field);
// Every entry that covers it.
std::vector<const FileFieldEntry*> FileFieldsOf(std::string_view key, int field);

// What the readers kept of the general part and the calculation sections
// of `lines` (a project file's, numbered from 1) where a field a rule holds
// reads otherwise in the project now: one text a line, naming the field,
// the file's value and the one kept. Lines in `named` were named already.
std::vector<std::string> FileFieldKeptNotes(VQdezeDado& doc,
                                            const std::vector<std::string_view>& lines,
                                            const std::vector<size_t>& named);

// The lines of `refused` (line from 1, key) that no reader took for their
// count of values, told in `warnings` (the one that begins with the line's
// tag) with what the project holds of the key instead.
void FileFieldHeldInstead(VQdezeDado& doc,
                          const std::vector<std::pair<size_t, const FileKeyInfo*>>& refused,
                          std::vector<std::string>& warnings);

// What the open asks of one field of a line of a key of the readers' list
// (model/file_keys.h), worked out once from the entries that cover it.
struct FieldAtOpen {
    // A number the readers need: a text that is not one refuses the line.
    bool number = false;
    // A field a number reading keeps (not a text or the file's version).
    bool held = false;
    // The rules of the choices refused at the open, in table order.
    std::span<const FileFieldEntry* const> rules;
};
// The fields of a line of `key` as the open asks them, looked up once for
// the line: slot i for field i + 1, the last slot for every field after.
std::span<const FieldAtOpen> FileFieldsAtOpen(const FileKeyInfo& key);
inline const FieldAtOpen& FieldAtOpenOf(std::span<const FieldAtOpen> key, size_t field) {
    return key[(field < key.size() ? field : key.size()) - 1];
}

// Why the readers do not take a line of `key` with these fields: a field
// the table holds to a rule or to codes that is not a number ("3 番目の値
// abc は数値ではありません"), or a choice its rule refuses at the open;
// else a field a number reading keeps that holds a value no field can (a
// number beyond the range of a single, "3 番目の値 1e39 は範囲外です", or
// a text the platform reads as not finite, "… は数値ではありません"):
// anything kept from it would be saved as a text the reader refuses.
// "" when nothing is wrong.
std::string FileFieldRefusal(VQdezeDado& doc, const FileKeyInfo& key,
                             const std::vector<std::string_view>& fields);

// What a field's finding names besides its item: "[HOSEIWEIGHT 1番目]".
inline std::string FileFieldTag(std::string_view key, int field) { return FieldTag(key, field); }

// A rule that takes any number, for the test that shows the check reads
// the table.
DesignRule AnyNumberRule(VQdezeDado& doc, int16_t storey);

}  // namespace zel
