// SEAM: what the calculation chains of the document need of calculations
// that have not landed; each entry stands for one routine of its owner, and
// the work that brings the real routine calls it instead and deletes its
// entry here:
//   printWallSpecTable -> the report's wall type (仕様) table
// Unset, the printers print nothing (page 0).
#pragma once

#include <cstdint>
#include <string>

#include "common/hook.h"

namespace zel::pending {

// The report printers the wall-path chapters call; each takes the start
// page (0 continues the open report) and gives the page reached.
struct WallPrints {
    Hook<int16_t(const std::string& title, const std::string& subTitle, int16_t type, int16_t flag)>
        printWallSpecTable{"pending::WallPrints.printWallSpecTable", HookFill::kPending};
};

WallPrints& Prints();
// Every entry empty again (tests).
void ChainReset();

}  // namespace zel::pending
