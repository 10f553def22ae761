// What the readers of the general part and the calculation sections refuse
// before any of their handlers sees a line besides the field rules'
// (document/file_field_rules.h): a second line of a key of one, and lines
// whose key no reader takes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/file_keys.h"

namespace zel {

// MemberRecordRunEnd (document/project_open.h) over the lines of the
// whole-project open that is running, each run's end found once for all
// its readers; over other lines, found again.
size_t MemberRunEnd(const std::vector<std::string_view>& lines, size_t n, size_t eq);

// Why no reader of a whole-project open takes a line of `key` as the file
// spells it ("" when one does): the calculation sections' keys and the
// member part's are matched with regard to case, the general part's in any.
std::string KeyNotTaken(std::string_view key);

// A key that is not the rows of a list holds one line, which a second
// would overwrite: a second keyed line of it is named and not read, as a
// second STRUCT line is, and the first holds.
class OneLineKeys {
public:
    // Why the keyed line of `key` is not read; "" for its first line and
    // for a key of lines of any count.
    std::string Again(const FileKeyInfo& key);

private:
    std::vector<bool> seen_;
};

// Why a line of `count` values of a key whose reader takes a given count
// is not read ("" when the count fits, or the key takes any count).
std::string CountRefusal(const FileKeyInfo& key, size_t count, int storeys);

// Names the lines of a whole-project file that no reader takes, with the
// lines that continue their lists; one pass over the file in order.
class LinesNotTaken {
public:
    explicit LinesNotTaken(std::vector<std::string>& out) : out_(out) {}
    // Line n (from 0) with its first '=' at eq: true when no reader takes
    // it. A line that holds a value is named.
    bool Line(size_t n, std::string_view line, size_t eq);
    // The same, with the line's key (trimmed) looked up already: `exact`
    // is FileKeyExact of it.
    bool Line(size_t n, std::string_view line, size_t eq, std::string_view key,
              const FileKeyInfo* exact);
    // Lines n..end-1, member records of the one key before eq: each named
    // when no reader takes that key.
    void Run(const std::vector<std::string_view>& lines, size_t n, size_t end, size_t eq);

private:
    void Name(size_t n, std::string_view line, size_t eq);
    std::vector<std::string>& out_;
    std::string key_;  // the key of the lines no reader takes; "" while read
    std::string why_;
};

}  // namespace zel
