// SEAM: what the calculation chains of the document need of work that has
// not landed; the chains reach it only through this file:
//   ReportPrinting     -> the print dialog's printing flag
#pragma once

#include <cstdint>

namespace zel::pending {

// Non-zero while the report's print dialog prints (the breakdown check then
// reaches the collector only above 0.05 %).
int16_t& ReportPrinting();

}  // namespace zel::pending
