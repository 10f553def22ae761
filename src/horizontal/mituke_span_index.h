// Buckets of model pieces by their span along the elevation (U), for the
// steps that would otherwise compare every piece with every other. It only
// narrows: callers keep their exact tests and visit the candidates in index
// order, so results are those of a full scan.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zel {

class MitukeSpanIndex {
public:
    // Spans are widened by this much beyond every tolerance of the exact
    // tests (those compare at 3 decimals).
    static constexpr float kMargin = 0.01f;

    // Adds piece `index` spanning lo..hi (either order). Indexes must be
    // added in ascending order (a piece may be added more than once, as
    // each of its ends) for the queries to return them so, each once.
    void Add(int32_t index, float lo, float hi) {
        if (hi < lo) std::swap(lo, hi);
        spans_.push_back({index, lo - kMargin, hi + kMargin});
    }

    // Builds the buckets; call after the last Add.
    void Build() {
        cells_.clear();
        wide_.clear();
        if (spans_.empty()) return;
        float lo = 0, hi = 0;
        bool any = false;
        for (const Span& s : spans_) {
            if (!Finite(s)) continue;
            lo = any ? std::min(lo, s.lo) : s.lo;
            hi = any ? std::max(hi, s.hi) : s.hi;
            any = true;
        }
        // About one piece per bucket on average, never more than 4 per piece.
        const size_t n = spans_.size();
        origin_ = lo;
        const double extent = std::max(static_cast<double>(hi) - lo, 1e-3);
        width_ = static_cast<float>(std::max(extent / static_cast<double>(n), 1e-3));
        count_ = static_cast<int32_t>(std::min<double>(extent / width_, 4.0 * n)) + 1;
        cells_.assign(static_cast<size_t>(count_), {});
        for (size_t k = 0; k < n; ++k) {
            const Span& s = spans_[k];
            if (!Finite(s)) {
                wide_.push_back(static_cast<int32_t>(k));
                continue;
            }
            const int32_t c0 = Cell(s.lo), c1 = Cell(s.hi);
            if (c1 - c0 > 64) {  // a long piece: checked by every query
                wide_.push_back(static_cast<int32_t>(k));
                continue;
            }
            for (int32_t c = c0; c <= c1; ++c) cells_[static_cast<size_t>(c)].push_back(
                static_cast<int32_t>(k));
        }
    }

    // Pieces whose widened span meets lo..hi, in ascending index order.
    void Query(float lo, float hi, std::vector<int32_t>& out) const {
        out.clear();
        if (!std::isfinite(lo) || !std::isfinite(hi)) {  // NaN meets everything
            for (const Span& s : spans_) out.push_back(s.index);
            out.erase(std::unique(out.begin(), out.end()), out.end());
            return;
        }
        if (hi < lo) std::swap(lo, hi);
        scratch_.clear();
        if (!cells_.empty() && !(hi < origin_ - width_)) {
            const int32_t c0 = Cell(lo), c1 = Cell(hi);
            for (int32_t c = c0; c <= c1; ++c)
                for (int32_t k : cells_[static_cast<size_t>(c)]) scratch_.push_back(k);
        }
        for (int32_t k : wide_) scratch_.push_back(k);
        std::sort(scratch_.begin(), scratch_.end());
        scratch_.erase(std::unique(scratch_.begin(), scratch_.end()), scratch_.end());
        for (int32_t k : scratch_) {
            const Span& s = spans_[static_cast<size_t>(k)];
            // A span with a NaN end meets everything.
            if (!Finite(s) || (!(s.hi < lo) && !(s.lo > hi))) out.push_back(s.index);
        }
        out.erase(std::unique(out.begin(), out.end()), out.end());
    }

private:
    struct Span {
        int32_t index;
        float lo, hi;
    };
    static bool Finite(const Span& s) { return std::isfinite(s.lo) && std::isfinite(s.hi); }
    int32_t Cell(float v) const {
        const double c = std::floor((static_cast<double>(v) - origin_) / width_);
        if (!(c >= 0)) return 0;  // also NaN
        return static_cast<int32_t>(std::min<double>(c, count_ - 1));
    }

    std::vector<Span> spans_;
    std::vector<std::vector<int32_t>> cells_;
    std::vector<int32_t> wide_;
    mutable std::vector<int32_t> scratch_;
    float origin_ = 0, width_ = 1;
    int32_t count_ = 0;
};

// Pieces by their box in the plane of an elevation (U, V), for the steps
// whose exact test needs the two pieces near each other in both directions
// (a shared length, ends that meet): a span along U alone finds every piece
// of a row of a long plan. Like the span index it only narrows.
class MitukeBoxIndex {
public:
    explicit MitukeBoxIndex(float cell = 1.0f)
        : cell_(std::isfinite(cell) && cell > 1e-3f ? cell : 1.0f) {}

    // Adds piece `index` by the box of (u1, v1)-(u2, v2) widened by margin.
    // Indexes must be added in ascending order (a piece may be added more
    // than once) for the queries to return them so, each once.
    void Add(int32_t index, float u1, float v1, float u2, float v2, float margin) {
        const Box b{index, std::min(u1, u2) - margin, std::min(v1, v2) - margin,
                    std::max(u1, u2) + margin, std::max(v1, v2) + margin};
        const int32_t k = static_cast<int32_t>(boxes_.size());
        boxes_.push_back(b);
        int64_t u0 = 0, v0 = 0, u9 = 0, v9 = 0;
        if (!Cells(b.u0, b.v0, b.u1, b.v1, 64, u0, v0, u9, v9)) {  // NaN, far out or long
            wide_.push_back(k);
            return;
        }
        for (int64_t cu = u0; cu <= u9; ++cu)
            for (int64_t cv = v0; cv <= v9; ++cv) cells_.push_back({{cu, cv}, k});
    }

    // Call after the last Add.
    void Build() { std::sort(cells_.begin(), cells_.end()); }

    // Pieces whose widened box meets the box (u1, v1)-(u2, v2), ascending,
    // each once.
    void Query(float u1, float v1, float u2, float v2, std::vector<int32_t>& out) const {
        out.clear();
        const float a = std::min(u1, u2), b = std::min(v1, v2);
        const float c = std::max(u1, u2), d = std::max(v1, v2);
        auto meets = [&](const Box& x) {
            return !(x.u1 < a) && !(x.u0 > c) && !(x.v1 < b) && !(x.v0 > d);
        };
        int64_t u0 = 0, v0 = 0, u9 = 0, v9 = 0;
        if (!Cells(a, b, c, d, 4096, u0, v0, u9, v9)) {
            for (const Box& x : boxes_) out.push_back(x.index);  // NaN meets everything
        } else {
            for (int64_t cu = u0; cu <= u9; ++cu) {
                auto it = std::lower_bound(cells_.begin(), cells_.end(),
                                           std::pair{std::pair{cu, v0}, int32_t{0}});
                for (; it != cells_.end() && it->first.first == cu && it->first.second <= v9;
                     ++it)
                    if (meets(boxes_[static_cast<size_t>(it->second)]))
                        out.push_back(boxes_[static_cast<size_t>(it->second)].index);
            }
            for (const int32_t k : wide_) {
                const Box& x = boxes_[static_cast<size_t>(k)];
                if (meets(x) || !std::isfinite(x.u0 + x.u1 + x.v0 + x.v1))
                    out.push_back(x.index);
            }
        }
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
    }

private:
    struct Box {
        int32_t index;
        float u0, v0, u1, v1;
    };
    bool Cells(float a, float b, float c, float d, int64_t most, int64_t& u0, int64_t& v0,
               int64_t& u9, int64_t& v9) const {
        const double p = std::floor(static_cast<double>(a) / cell_),
                     q = std::floor(static_cast<double>(b) / cell_),
                     r = std::floor(static_cast<double>(c) / cell_),
                     t = std::floor(static_cast<double>(d) / cell_);
        if (!(std::fabs(p) < 1e9) || !(std::fabs(q) < 1e9) || !(std::fabs(r) < 1e9) ||
            !(std::fabs(t) < 1e9) || !((r - p + 1) * (t - q + 1) <= static_cast<double>(most)))
            return false;
        u0 = static_cast<int64_t>(p);
        v0 = static_cast<int64_t>(q);
        u9 = static_cast<int64_t>(r);
        v9 = static_cast<int64_t>(t);
        return true;
    }

    double cell_;
    std::vector<Box> boxes_;
    std::vector<std::pair<std::pair<int64_t, int64_t>, int32_t>> cells_;
    std::vector<int32_t> wide_;
};

// Pieces by span in cells of a fixed width, for a list that is filled
// while it is searched. Like the index above it only narrows; a slot given
// a new span is simply added again.
class MitukeSpanGrid {
public:
    static constexpr float kMargin = MitukeSpanIndex::kMargin;

    explicit MitukeSpanGrid(float width = 1.0f)
        : width_(std::isfinite(width) && width > 1e-3f ? width : 1.0f) {}

    void Add(int32_t index, float lo, float hi) {
        if (hi < lo) std::swap(lo, hi);
        int64_t c0 = 0, c1 = 0;
        // NaN, far out or long: met by every query.
        if (!Cells(lo - kMargin, hi + kMargin, 64, c0, c1)) {
            wide_.push_back(index);
            return;
        }
        for (int64_t c = c0; c <= c1; ++c) cells_[c].push_back(index);
    }

    // Pieces whose widened span may meet lo..hi, ascending, each once;
    // false when the query cannot be narrowed (a NaN or very long span):
    // the caller then scans everything.
    bool Query(float lo, float hi, std::vector<int32_t>& out) const {
        out.clear();
        if (hi < lo) std::swap(lo, hi);
        int64_t c0 = 0, c1 = 0;
        if (!Cells(lo, hi, 4096, c0, c1)) return false;
        for (int64_t c = c0; c <= c1; ++c) {
            const auto at = cells_.find(c);
            if (at != cells_.end()) out.insert(out.end(), at->second.begin(), at->second.end());
        }
        out.insert(out.end(), wide_.begin(), wide_.end());
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
        return true;
    }

private:
    bool Cells(float lo, float hi, int64_t most, int64_t& c0, int64_t& c1) const {
        const double a = std::floor(static_cast<double>(lo) / width_),
                     b = std::floor(static_cast<double>(hi) / width_);
        if (!(std::fabs(a) < 1e12) || !(std::fabs(b) < 1e12) || !(b - a <= most)) return false;
        c0 = static_cast<int64_t>(a);
        c1 = static_cast<int64_t>(b);
        return true;
    }

    double width_;
    std::unordered_map<int64_t, std::vector<int32_t>> cells_;
    std::vector<int32_t> wide_;
};

}  // namespace zel
