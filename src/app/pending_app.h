// SEAM: stand-ins for what other parts of the program provide but that is
// not in the tree yet: the axis-number base of the editor and the print
// dialog that holds the report's print engine. Each routine here is to be
// replaced by the real one once it lands; nothing else should grow here.
#pragma once

#include <cstdint>
#include <memory>

namespace zel {
class VqPrint;
}

namespace zel::pending {

// The editor's axis-number base (XYBase).
void XYBaseSet(int16_t base);
// Hands the report's print engine to the print dialog (gVQprn).
void PrintEngineSet(std::unique_ptr<VqPrint> engine);
// The engine handed over, or null.
VqPrint* PrintEngine();

}  // namespace zel::pending
