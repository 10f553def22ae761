// SEAM: what the calculation chains of the document need of work that has
// not landed; the chains reach it only through this file:
//   MemberShortNameSet -> the derived values of the input checks
//   ReportPrinting     -> the print dialog's printing flag
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zel::pending {

// Short kind names of the breakdown texts, entries 1..24 (15 and 16 by the
// mixed-structure kind).
void MemberShortNameSet(std::array<std::string, 25>& names);

// Non-zero while the report's print dialog prints (the breakdown check then
// reaches the collector only above 0.05 %).
int16_t& ReportPrinting();

}  // namespace zel::pending
