// The seismic weight's index of the members near an interval of a
// directional run (VQEjuryo's own, for weight_calc and weight_members).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "model/axis_coord.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "walls/vqejuryo.h"
#include "walls/weight_rows.h"

namespace zel {

// The members of a level by where they lie along the run's direction (from
// axis 0): an interval visits those within kNear of it, in the order of
// their numbers, instead of every member of its storey, as a run has as
// many intervals as lines. The rules of a contribution stay where they
// are: this only leaves out members that no rule could take in.
class VQEjuryo::NearMembers {
public:
    explicit NearMembers(WeightCase d) : across_(d == 2 ? 1 : 0) {}

    template <typename F>
    void EachMember(int16_t kindCode, int16_t level, const WeightInterval& iv, F f) {
        const MemberArray& a = gMembers.plain[static_cast<size_t>(kindCode)];
        for (int32_t n : Numbers(Of(kindCode, level), iv)) f(n, a.At(level, n));
    }
    template <typename F>
    void EachPoly(int16_t kindCode, int16_t level, const WeightInterval& iv, F f) {
        const PolyArray& a = gMembers.polys[static_cast<size_t>(kindCode)];
        for (int32_t n : Numbers(Of(kindCode, level), iv)) f(n, a.At(level, n));
    }

private:
    // Well beyond the 0.001 m the rules round to.
    static constexpr double kNear = 0.01;
    struct Span {
        double lo, hi;
        int32_t n;
    };
    struct Spans {
        std::vector<Span> byLo;
        double longest = 0;
    };

    double U(const float* xy) const { return FromAxisZero(across_, xy[across_]); }

    const Spans& Of(int16_t kindCode, int16_t level) {
        const auto [it, made] = spans_.try_emplace({kindCode, level});
        Spans& s = it->second;
        if (!made) return s;
        auto add = [&](double lo, double hi, int32_t n) {
            s.byLo.push_back({lo, hi, n});
            s.longest = std::max(s.longest, hi - lo);
        };
        if (IsPolygonKind(kindCode)) {
            EachUsedPoly(kindCode, level, [&](int32_t n, const PolyRec& p) {
                double lo = kOpenEnd, hi = -kOpenEnd;
                for (size_t v = 0; v < p.x.size(); ++v) {
                    if (p.x[v] == 0.0f) continue;
                    const float xy[2] = {p.x[v], p.y[v]};
                    lo = std::min(lo, U(xy));
                    hi = std::max(hi, U(xy));
                }
                if (lo <= hi) add(lo, hi, n);
            });
        } else {
            const MemberForm form = MemberKindInfoOf(kindCode).form;
            EachUsedMember(kindCode, level, [&](int32_t n, const MemberRec& m) {
                const float a[2] = {m.x1, m.y1}, b[2] = {m.x2, m.y2};
                double lo = U(a), hi = lo;
                // A point, or a rectangle given by its point, stands there.
                if (form != MemberForm::kPoint && !(form == MemberForm::kRect && m.x2 * m.y2 == 0)) {
                    lo = std::min(lo, U(b));
                    hi = std::max(hi, U(b));
                }
                // A wall's piece is shifted by its offset.
                if (kindCode == kind::kWall) {
                    const double off = std::fabs(m.p4) + std::fabs(m.p5);
                    lo -= off;
                    hi += off;
                }
                add(lo, hi, n);
            });
        }
        std::sort(s.byLo.begin(), s.byLo.end(),
                  [](const Span& l, const Span& r) { return l.lo < r.lo; });
        return s;
    }

    const std::vector<int32_t>& Numbers(const Spans& s, const WeightInterval& iv) {
        const double low = WeightLow(iv) - kNear, high = WeightHigh(iv) + kNear;
        auto first = std::lower_bound(s.byLo.begin(), s.byLo.end(), low - s.longest,
                                      [](const Span& sp, double v) { return sp.lo < v; });
        numbers_.clear();
        for (auto it = first; it != s.byLo.end() && it->lo <= high; ++it)
            if (it->hi >= low) numbers_.push_back(it->n);
        std::sort(numbers_.begin(), numbers_.end());
        return numbers_;
    }

    int16_t across_;
    std::map<std::pair<int16_t, int16_t>, Spans> spans_;
    std::vector<int32_t> numbers_;
};

}  // namespace zel
