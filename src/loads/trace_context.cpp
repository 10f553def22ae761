/*
 * Holds the tracing run's shared context and the helpers that report dropped forces. A dropped
 * force is rounded to whole newtons, added to the shared lost total and, when a reason is given,
 * put into a warning.
 */
#include "loads/trace_context.h"

#include <cmath>
#include <limits>

#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "model/screen_terms.h"
#include "model/wooddata.h"

namespace zel {

LoadTraceContext gLoadTrace;

int32_t RoundN(double v) {
    const double r = RoundHalfEven(v);
    // Clamps before the cast, because converting a double outside the int32_t range is undefined.
    if (r >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (r <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(r);
}

void LoadLost(int16_t level, int16_t kind, int32_t number, double force,
              const std::string& reason) {
    const int32_t p = RoundN(std::fabs(force));
    // The rounded value decides, so 0.4 N leaves no trace in the total or the warnings.
    if (p == 0) return;
    gLoadTrace.lostLoad += p;
    if (reason.empty()) return;
    std::string text = LevelNameF(level) + " " + MemberKindNameOf(kind);
    if (number > 0) text += " No." + std::to_string(number);
    text += " : " + reason + "（" + std::to_string(p) + " N が伝わりません）";
    ErrNgMsg(home::kVerticalAxial, text);
}

void LoadElementError(int16_t level, int16_t kind, int32_t number, const std::string& text) {
    if (VQError* e = ErrCollector()) e->VQ_Error(level, kind, number, text);
}

}  // namespace zel
