#include "document/pending_document.h"

namespace zel::pending {

int16_t& ReportPrinting() {
    static int16_t printing = 0;
    return printing;
}

}  // namespace zel::pending
