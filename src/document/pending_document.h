// SEAM: what the calculation chains of the document need of calculations
// that have not landed; each entry stands for one routine of its owner, and
// the work that brings the real routine calls it instead and deletes its
// entry here:
//   ReportPrinting     -> the print dialog's printing flag
//   shdCalc            -> the column-joint hardware selection (VQShd.Calc)
// Unset, the selection answers "failed".
#pragma once

#include <cstdint>

#include "common/hook.h"

namespace zel::pending {

// Non-zero while the report's print dialog prints (the breakdown check then
// reaches the collector only above 0.05 %).
int16_t& ReportPrinting();

struct ChainCalcs {
    // Hardware selection with its message flag: non-zero on success.
    Hook<int16_t(int16_t msgFlag)> shdCalc{"pending::ChainCalcs.shdCalc", HookFill::kPending};
};

ChainCalcs& Chain();
// Every entry empty again (tests).
void ChainReset();

}  // namespace zel::pending
