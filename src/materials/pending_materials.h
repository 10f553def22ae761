// SEAM: what the formulas call of other areas, in one place: the shared
// rounding codes and error collector.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/numrules.h"
#include "common/vqerror.h"
#include "common/vqmylib_text.h"

namespace zel::pending {

// Rounding by code: the shared VQmyLib rounding.
inline float VqRound(float x, int16_t code) { return VQmyLib::Round(x, code); }

// Warnings ("●") and fatal errors ("★") of the running command.
inline void NgMsg(const std::string& text) { ErrNgMsg(text); }
inline void FatalMsg(const std::string& text, const std::string& caption) {
    ErrFatalMsg(text, caption);
}

}  // namespace zel::pending
