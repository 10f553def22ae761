// SEAM: see pending_report.h.
#include "report/pending_report.h"

namespace zel::pending {}  // namespace zel::pending
