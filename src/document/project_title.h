// The project's title as captions and page headers show it.
#pragma once

#include <cstdint>
#include <string>

namespace zel {

// The title for captions and page headers: the given project text, or the
// project name of the general items when it is empty, with "工事" or " 邸"
// completed; "" without a project or a name. The second argument is not
// read (callers pass 0 or 1).
std::string ProjectTitle(const std::string& project, int16_t flag);
// The bare name of the last ProjectTitle (other captions use it).
extern std::string ProjectTitleName;

}  // namespace zel
