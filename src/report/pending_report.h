// SEAM: stand-ins of the report for routines that have not landed.
#pragma once

namespace zel::pending {}  // namespace zel::pending
