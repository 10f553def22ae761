#include "model/axis_table.h"

#include <algorithm>
#include <cmath>

#include "common/numrules.h"
#include "model/project_members.h"
#include "platform/platform.h"

namespace zel {

namespace {

constexpr const char* kNoModule = "ﾓｼﾞｭｰﾙが設定されていません。";

}  // namespace

bool JikuTableSetUp(JikuTable& table, float module, std::array<float, 2>& origin, bool reset,
                    std::string* error) {
    if (!(module > 0.0f) || !std::isfinite(module)) {
        if (error) *error = kNoModule;
        return false;
    }
    const double wanted = RoundHalfEven(static_cast<double>(kAxisCoverLength) / module);
    if (wanted > kMaxAxisIndex) {
        if (error)
            *error =
                "ﾓｼﾞｭｰﾙ " + FormatNumber(module, "0.000") + " が小さすぎて軸を設定できません。";
        return false;
    }
    const int n = static_cast<int>(wanted);
    for (float& o : origin)
        if (o == 0.0f) o = 2 * module;

    // A table that was never set up starts at 100 axes; a stored one keeps
    // every axis it has, so that no stored spacing is dropped.
    int last = table.Last();
    if (reset)
        last = n;
    else if (last <= 1)
        last = std::max(n, static_cast<int>(kAxisCoverLength));
    else
        last = std::max(last, n);
    const size_t size = static_cast<size_t>(last - JikuTable::kFirst + 1);
    for (auto& dir : table.pos) {
        if (reset) dir.clear();
        dir.resize(size, 0.0f);
    }

    for (size_t d = 0; d < table.pos.size(); ++d) {
        std::vector<float>& p = table.pos[d];
        auto at = [&](int index) -> float& {
            return p[static_cast<size_t>(index - JikuTable::kFirst)];
        };
        if (at(0) == 0.0f) {
            at(-3) = 0.0f;
            at(0) = origin[d];
            at(-1) = at(0) - module;
            at(-2) = at(-1) - module;
            for (int i = 1; i <= last; ++i) at(i) = at(i - 1) + (at(i) != 0.0f ? at(i) : module);
        }
        // An axis that does not lie beyond the one before it moves one module on.
        for (int i = -1; i < last; ++i)
            if (RoundHalfEven(static_cast<double>(at(i)) - at(i + 1), 3) >= 0.0)
                at(i + 1) = at(i) + module;
        for (float& v : p) v = RoundHalfEvenF(v, 3);
    }
    return true;
}

int16_t JikuModuleSet(int16_t reset, std::string* error) {
    std::string why;
    if (!JikuTableSetUp(gModel.Axes, gModel.ModuleLength, gModel.AxisOrigin, reset != 0, &why)) {
        if (error)
            *error = why;
        else
            MsgBox(why, kCritical, "軸間隔の標準設定");
        return 0;
    }
    return -1;
}

}  // namespace zel
