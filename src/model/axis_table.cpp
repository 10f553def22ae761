#include "model/axis_table.h"

#include <algorithm>
#include <cmath>

#include "common/numrules.h"
#include "model/project_members.h"
#include "model/wooddata.h"
#include "platform/platform.h"

namespace zel {

namespace {

constexpr const char* kNoModule = "ﾓｼﾞｭｰﾙが設定されていません。";

}  // namespace

bool JikuTableSetUp(JikuTable& table, float module, std::array<float, 2>& origin, bool reset,
                    std::string* error, AxisDropped* dropped) {
    if (dropped) *dropped = AxisDropped{};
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
    std::array<float, 2> o = origin;
    for (float& v : o)
        if (v == 0.0f) v = 2 * module;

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

    // Positions are worked out in double and rounded to millimetres step by
    // step: summing singles drifts by a millimetre within a hundred axes,
    // and then a save writes spacings that the next open reads otherwise.
    const double m = module;
    auto mm = [](double v) { return RoundHalfEven(v, 3); };
    std::array<std::vector<double>, 2> q;
    for (size_t d = 0; d < q.size(); ++d) {
        std::vector<double>& p = q[d];
        if (!reset) p.assign(table.pos[d].begin(), table.pos[d].end());
        p.resize(size, 0.0);
        auto at = [&](int index) -> double& {
            return p[static_cast<size_t>(index - JikuTable::kFirst)];
        };
        if (at(0) == 0.0) {
            at(-3) = 0.0;
            at(0) = mm(o[d]);
            at(-1) = mm(at(0) - m);
            at(-2) = mm(at(-1) - m);
            for (int i = 1; i <= last; ++i) at(i) = mm(at(i - 1) + (at(i) != 0.0 ? at(i) : m));
        }
        // An axis that does not lie beyond the one before it moves one module on.
        for (int i = -1; i < last; ++i)
            if (mm(at(i) - at(i + 1)) >= 0.0) at(i + 1) = mm(at(i) + m);
        for (double& v : p) v = mm(v);
    }

    // Beyond kMaxAxisPosition a single no longer holds millimetres, and the
    // spacings a save writes would not read back.
    int beyond = last + 1, beyondDir = 0;
    int lastSpaced = 0;  // the last axis whose spacing is not the module
    for (size_t d = 0; d < q.size(); ++d) {
        for (int i = JikuTable::kFirst; i <= last; ++i) {
            const double v = q[d][static_cast<size_t>(i - JikuTable::kFirst)];
            if (!(std::fabs(v) <= kMaxAxisPosition) && i < beyond) {
                beyond = i;
                beyondDir = static_cast<int>(d);
            }
            if (i >= 1 && JikuSpacingStored(v - q[d][static_cast<size_t>(i - 1 - JikuTable::kFirst)],
                                            module))
                lastSpaced = std::max(lastSpaced, i);
        }
    }
    if (beyond <= last) {
        // Axes at the module spacing after the cover and after every
        // spacing of the file's own hold nothing but their count.
        if (dropped && beyond > std::max(n, lastSpaced)) {
            *dropped = AxisDropped{beyond, last};
            last = beyond - 1;
            for (auto& p : q) p.resize(static_cast<size_t>(last - JikuTable::kFirst + 1));
        } else {
            if (error) {
                const double v = q[static_cast<size_t>(beyondDir)]
                                  [static_cast<size_t>(beyond - JikuTable::kFirst)];
                *error = "軸の位置が " + FormatNumber(kMaxAxisPosition, "0") +
                         " m を超えるため軸を設定できません。（" + (beyondDir == 0 ? "X" : "Y") +
                         std::to_string(beyond + gModel.XYBase) + " : " +
                         (std::isfinite(v) ? FormatNumber(v, "0.000") + " m" : std::string("-")) +
                         "）";
            }
            return false;
        }
    }
    for (size_t d = 0; d < q.size(); ++d)
        table.pos[d].assign(q[d].begin(), q[d].end());  // to singles
    table.stored = reset || table.stored < 0 ? last : std::min(std::max(table.stored, n), last);
    origin = o;
    return true;
}

int16_t JikuModuleSet(int16_t reset, std::string* error, std::string* note) {
    std::string why;
    AxisDropped dropped;
    if (!JikuTableSetUp(gModel.Axes, gModel.ModuleLength, gModel.AxisOrigin, reset != 0, &why,
                        note ? &dropped : nullptr)) {
        if (error)
            *error = why;
        else
            MsgBox(why, kCritical, "軸間隔の標準設定");
        return 0;
    }
    if (note) {
        note->clear();
        if (dropped.first > 0) {
            auto range = [&](const char* d) {
                return std::string(d) + std::to_string(dropped.first + gModel.XYBase) + " から " +
                       d + std::to_string(dropped.last + gModel.XYBase) + " まで";
            };
            *note = "標準間隔の軸 " + range("X") + "、" + range("Y") + " は位置が " +
                    FormatNumber(kMaxAxisPosition, "0") +
                    " m を超えるため読み込みませんでした。";
        }
    }
    return -1;
}

bool JikuSpacingStored(double spacing, float module) {
    // Positions hold millimetres: their difference, rounded to them, is the
    // spacing itself and not the error of two singles; rounded again so
    // that a difference of exactly 1 mm is not written.
    const double d = RoundHalfEven(spacing, 3);
    return RoundHalfEven(std::fabs(d - module), 6) > 0.001;
}

int JikuStoredLast(const JikuTable& table, float module) {
    const int last = table.Last();
    if (table.stored < 0 || table.stored >= last) return last;
    int out = std::max(table.stored, 0);
    for (const auto& p : table.pos)
        for (int i = last; i > out; --i) {
            const size_t s = static_cast<size_t>(i - JikuTable::kFirst);
            if (s < p.size() && JikuSpacingStored(static_cast<double>(p[s]) - p[s - 1], module)) {
                out = i;
                break;
            }
        }
    return out;
}

}  // namespace zel
