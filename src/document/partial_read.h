// Reading single groups of settings (finish-load lists, reference books,
// member-use wood table, foundation settings) from another settings or
// project file into the general items of the open project.
#pragma once

#include <cstdint>
#include <string>

#include "common/answer_window.h"

namespace zel {

// Each reads the whole file first and changes nothing when it cannot
// (error then says which file and why, in Japanese, and the result is
// false). Without a project document nothing is read.
bool IniFinishRead(const std::string& path, std::string* error = nullptr);
bool IniNoteRead(const std::string& path, std::string* error = nullptr);
bool IniWoodBuiRead(const std::string& path, std::string* error = nullptr);
bool IniKisoRead(const std::string& path, std::string* error = nullptr);

// Asks for a file and runs the four readers on it; the floor-finish count
// afterwards, 0 when cancelled.
int16_t IniAddRead(FormRef owner);

}  // namespace zel
