// The values a project holds, checked before anything is calculated or
// printed: a file may hold a value no dialog would take. The check walks
// the field table of the project file (document/file_field_rules.h), whose
// rules are those of project/design_rules.h and their own. Every
// calculation, print, data check and the member design door ask this one
// routine.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "document/file_field_rules.h"

namespace zel {

class VQdezeDado;

// One finding per refused value, naming the item and, where it has one,
// the storey ("標準せん断力係数 Co が範囲外です (0 : 0.2～1.0)"); the lengths
// worked out from the values (a column's length) are held to theirs too.
// Nothing may be calculated on such a value.
std::vector<std::string> DesignValueFindings(VQdezeDado& doc);
// The same held to the rules of `table` (a test's copy of the table).
std::vector<std::string> DesignValueFindings(VQdezeDado& doc, const FileFieldEntries& table);

// The findings as the data checks list them: each line "★" + finding + CR LF.
std::string DesignValueCheckText(VQdezeDado& doc);

// One command's run through several doors (the data check of a click, the
// combined calculation, its input checks): while one is alive, a check that
// found nothing stands for the same document until the run ends, since
// nothing between the doors of a run changes a value and a second walk
// could only find what the first let pass. A check that found something is
// walked again. Runs nest; the outermost one holds.
class DesignValueRun {
public:
    DesignValueRun();
    ~DesignValueRun();
    DesignValueRun(const DesignValueRun&) = delete;
    DesignValueRun& operator=(const DesignValueRun&) = delete;
};

// How often the table has been walked over a project in this process.
int64_t DesignValueWalks();

// What a run goes on with but a checker must see: a roof finish whose kind
// (light or heavy) is not the roof kind the wall quantities are worked
// with; a roof, floor or wall finish in use that weighs nothing.
// `roofOnly`: those of the roof finishes alone.
std::vector<std::string> DesignValueNotices(VQdezeDado& doc, bool roofOnly = false);
// The notices to the collector of the command, each a "●" line.
void DesignValueNoticesTell(VQdezeDado& doc);

}  // namespace zel
