// What the calculation takes from a project file, field by field: the rule
// the data check before every calculation and print holds the field to
// (named as its finding names the item), or why the field needs none. A
// test walks the keys the readers take against this table, so that a field
// added to a reader cannot go unruled unseen.
#pragma once

#include <string_view>
#include <vector>

namespace zel {

struct FileFieldEntry {
    std::string_view key;  // as the file spells it; member records end in "-F"
    int first = 1;         // 1-based fields of the line's value
    int last = 0;          // 0: to the end of the line
    // The item as the data check's finding names it; empty with a reason.
    std::string_view rule;
    // Why no rule is needed; empty with a rule.
    std::string_view reason;
    // With a rule: a value it refuses (for the test that proves the rule).
    std::string_view refused;
};

const std::vector<FileFieldEntry>& FileFieldTable();

// The entry that covers field `field` (1-based) of `key`; nullptr when none.
const FileFieldEntry* FileFieldOf(std::string_view key, int field);

}  // namespace zel
