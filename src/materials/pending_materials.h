// SEAM: what the formulas call of other areas, in one place: the shared
// rounding codes and error collector, and a stand-in for the area-load unit
// text that the main window sets.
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

inline const std::string& AreaLoadUnitText() {
    static const std::string text = " N/㎡";
    return text;
}

}  // namespace zel::pending
