// The segments of a list by the line they lie on, for the tests that take
// a point or a member against every segment of an outline (SegmentRelation,
// PointLineSide). Segments along x or y are found by their line (a sorted
// key, so that the segments of one long line are found together) and then
// by their extent along it; the others are offered to every search. It only
// narrows: callers keep their exact tests and visit the candidates in list
// order, so results are those of a scan of the whole list.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "model/records.h"

namespace zel {

class SegmentLines {
public:
    // Entries of the list that are not in use (IsUsedSlot) are left out.
    explicit SegmentLines(const std::vector<MemberRec>& list) {
        for (size_t k = 0; k < list.size(); ++k) {
            const MemberRec& s = list[k];
            if (!IsUsedSlot(s.x1)) continue;
            const int32_t i = static_cast<int32_t>(k);
            all_.push_back(i);
            int64_t c = 0;
            // Along y at one x, or along x at one y, and long enough that a
            // point on its line lies within a cell of it: the line test takes
            // a point whose distance times the length is below 0.001.
            if (s.x1 == s.x2 && std::fabs(s.y2 - s.y1) >= kMinLength && Cell(s.x1, c) &&
                std::fabs(s.y1) < kFar && std::fabs(s.y2) < kFar)
                atX_.push_back(Entry(c, i, s.y1, s.y2));
            else if (s.y1 == s.y2 && std::fabs(s.x2 - s.x1) >= kMinLength && Cell(s.y1, c) &&
                     std::fabs(s.x1) < kFar && std::fabs(s.x2) < kFar)
                atY_.push_back(Entry(c, i, s.x1, s.x2));
            else
                other_.push_back(i);
        }
        std::sort(atX_.begin(), atX_.end(), ByKey);
        std::sort(atY_.begin(), atY_.end(), ByKey);
    }

    // Ascending, each once: the list indexes (from 0) of the segments that
    // may have one of the points on them, ends included (a point on the
    // line of a segment along x or y but beyond its ends is left out).
    void At(std::initializer_list<std::pair<float, float>> points,
            std::vector<int32_t>& out) const {
        out = other_;
        for (const auto& [x, y] : points)
            if (!Meet(x, y, x, y, out)) {
                out = all_;
                return;
            }
        Tidy(out);
    }

    // The same for the segments that may share a length with the segment
    // (x1, y1)-(x2, y2): those on the line through its start whose extent
    // meets its own.
    void Along(float x1, float y1, float x2, float y2, std::vector<int32_t>& out) const {
        out = other_;
        if (!Meet(x1, y1, x2, y2, out)) out = all_;
        Tidy(out);
    }

private:
    struct Entry {
        Entry(int64_t key, int32_t index, float a, float b)
            : key(key), index(index), lo(std::min(a, b)), hi(std::max(a, b)) {
            // The end test rounds the position along the segment to 1/1000
            // of its length.
            const float margin = 0.01f + 0.001f * (hi - lo);
            lo -= margin;
            hi += margin;
        }
        int64_t key;
        int32_t index;
        float lo, hi;
    };
    static bool ByKey(const Entry& a, const Entry& b) {
        return a.key < b.key || (a.key == b.key && a.index < b.index);
    }

    static constexpr float kMinLength = 0.2f;
    static constexpr float kFar = 1e6f;
    static constexpr double kCell = 0.01;
    static bool Cell(float v, int64_t& c) {
        if (!(std::fabs(v) < kFar)) return false;
        c = static_cast<int64_t>(std::floor(v / kCell));
        return true;
    }
    // Adds the segments along y on the line through (x1, y1) whose extent
    // meets y1..y2, and those along x on the line through it meeting x1..x2;
    // false when a value is not finite or very far.
    bool Meet(float x1, float y1, float x2, float y2, std::vector<int32_t>& out) const {
        int64_t cx = 0, cy = 0;
        if (!Cell(x1, cx) || !Cell(y1, cy) || !(std::fabs(x2) < kFar) || !(std::fabs(y2) < kFar))
            return false;
        Add(atX_, cx, std::min(y1, y2), std::max(y1, y2), out);
        Add(atY_, cy, std::min(x1, x2), std::max(x1, x2), out);
        return true;
    }
    static void Add(const std::vector<Entry>& entries, int64_t c, float lo, float hi,
                    std::vector<int32_t>& out) {
        auto it = std::lower_bound(entries.begin(), entries.end(), c - 1,
                                   [](const Entry& e, int64_t k) { return e.key < k; });
        for (; it != entries.end() && it->key <= c + 1; ++it)
            if (!(it->hi < lo) && !(it->lo > hi)) out.push_back(it->index);
    }
    static void Tidy(std::vector<int32_t>& out) {
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
    }

    std::vector<Entry> atX_, atY_;
    std::vector<int32_t> other_, all_;
};

}  // namespace zel
