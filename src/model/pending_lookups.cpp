// SEAM: see pending_lookups.h.
#include "model/pending_lookups.h"

#include <algorithm>
#include <cmath>

#include "common/numrules.h"
#include "model/cadfunc.h"
#include "model/model_store.h"
#include "model/wooddata.h"

namespace zel::pending {

int16_t JikuIntervalFind(float p, int16_t direction) {
    if (direction != 0 && direction != 1) return 0;
    const std::vector<float>& v = gModel.Axes.pos[static_cast<size_t>(direction)];
    const int n = static_cast<int>(v.size()) - 1 + JikuTable::kFirst;  // last axis index
    if (n < 1) return 0;
    auto pos = [&](int i) { return v[static_cast<size_t>(i - JikuTable::kFirst)]; };
    if (RoundTo(p - pos(0), 3) <= 0.0f) return 0;
    if (RoundTo(p - pos(n), 3) >= 0.0f) return static_cast<int16_t>(n - 1);
    int low = 0, high = n;
    for (int step = 0; step < 21; ++step) {
        const int mid = (low + high) / 2;
        int c;
        if (RoundTo(pos(mid) - p, 3) > 0.0f) {
            high = mid;
            c = low;
        } else {
            c = mid;
        }
        const bool upper = high - c == 1;
        const float o = upper ? pos(c) : pos(c - 1);
        const float u = upper ? pos(c + 1) : pos(c);
        const float below = RoundTo(o - p, 3);
        if (below <= 0.0f && u > p) return static_cast<int16_t>(below < 0.0f ? c + 1 : c);
        low = c;
    }
    return 0;
}

}  // namespace zel::pending
