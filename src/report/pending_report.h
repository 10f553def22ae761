// SEAM: stand-in for the print dialog that holds the report's print engine
// (gVQprn): start-up hands the engine over here and the report's job opener
// takes it from here.
#pragma once

#include <memory>

namespace zel {
class VqPrint;
}

namespace zel::pending {

// Hands the report's print engine to the print dialog.
void PrintEngineSet(std::unique_ptr<VqPrint> engine);
// The engine handed over, or null.
VqPrint* PrintEngine();

}  // namespace zel::pending
