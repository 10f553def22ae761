// The standard order of the member arrays, the support table and point
// lists. Every sort also tidies: empty and deleted slots go to the end and
// deleted slots become empty.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <vector>

#include "common/numrules.h"
#include "model/wooddata.h"

namespace zel {

namespace sort_detail {

// Orders idx by key a ascending; runs whose a lie within 0.001 of the run's
// first are then ordered by key b.
template <typename KeyA, typename KeyB>
void OrderWithTies(std::vector<size_t>& idx, KeyA a, KeyB b) {
    std::stable_sort(idx.begin(), idx.end(), [&](size_t i, size_t j) { return a(i) < a(j); });
    size_t start = 0;
    while (start < idx.size()) {
        size_t end = start + 1;
        while (end < idx.size() && std::fabs(a(idx[end]) - a(idx[start])) < 0.001f) ++end;
        if (end - start > 1)
            std::stable_sort(idx.begin() + static_cast<std::ptrdiff_t>(start),
                             idx.begin() + static_cast<std::ptrdiff_t>(end),
                             [&](size_t i, size_t j) { return b(i) < b(j); });
        start = end;
    }
}

// True only when OrderWithTies of the positions 0..n-1 leaves them as they
// are: keys a ascending, and b ascending within each run of a (as it forms
// them); no key NaN that a sort compares (it may place a NaN anywhere). A
// false answer only costs the sort.
template <typename KeyA, typename KeyB>
bool InOrderWithTies(size_t n, KeyA a, KeyB b) {
    for (size_t i = 0; i < n; ++i)
        if (std::isnan(a(i)) || (i > 0 && a(i) < a(i - 1))) return false;
    size_t start = 0;
    while (start < n) {
        size_t end = start + 1;
        while (end < n && std::fabs(a(end) - a(start)) < 0.001f) ++end;
        if (end - start > 1) {
            for (size_t i = start; i < end; ++i)
                if (std::isnan(b(i)) || (i > start && b(i) < b(i - 1))) return false;
        }
        start = end;
    }
    return true;
}

// Applies a permutation to n records; true when it is not the identity.
template <typename T>
bool Permute(T* recs, const std::vector<size_t>& idx) {
    bool moved = false;
    for (size_t i = 0; i < idx.size(); ++i) moved |= idx[i] != i;
    if (!moved) return false;
    std::vector<T> copy(recs, recs + idx.size());
    for (size_t i = 0; i < idx.size(); ++i) recs[i] = copy[idx[i]];
    return true;
}

}  // namespace sort_detail

// Sorts one run of point-like records by position: x ascending, x equal
// within 0.001 by y. xOf/yOf give references to a record's x and y.
template <typename T, typename XOf, typename YOf>
bool PointRunSort(T* recs, size_t n, XOf xOf, YOf yOf) {
    for (size_t i = 0; i < n; ++i) {
        float& x = xOf(recs[i]);
        float& y = yOf(recs[i]);
        if (x == 0.0f) {
            x = 9999.0f;
            y = 9999.0f;
        } else {
            x = RoundHalfEvenF(x, 4);
            y = RoundHalfEvenF(y, 4);
        }
    }
    bool moved = false;
    // A run already in order (a file just read, a second sort) is left as it is.
    if (!sort_detail::InOrderWithTies(
            n, [&](size_t i) { return xOf(recs[i]); }, [&](size_t i) { return yOf(recs[i]); })) {
        std::vector<size_t> idx(n);
        std::iota(idx.begin(), idx.end(), size_t{0});
        sort_detail::OrderWithTies(
            idx, [&](size_t i) { return xOf(recs[i]); }, [&](size_t i) { return yOf(recs[i]); });
        moved = sort_detail::Permute(recs, idx);
    }
    // Empty (9999) and deleted (999 or more) entries now end the run and are
    // cleared; a point far out on the plan is a point like any other.
    for (size_t i = n; i-- > 0;) {
        if (!(xOf(recs[i]) >= 999.0f)) break;
        xOf(recs[i]) = 0.0f;
        yOf(recs[i]) = 0.0f;
    }
    return moved;
}

// Orders every level of a line or rectangle member array. Mode -1: full
// order (members turned to run up, right, up-right or down-right; by
// direction, then position); mode 1: only empty and deleted slots to the end.
bool MemberArraySort(MemberArray& a, int16_t mode);

// Orders every level of the model's roof-panel array (kind 22).
bool RoofArraySort();

// PointListSort of a member array (x1, y1), every level.
bool PointListSort(MemberArray& a);

// Orders every level of one polygon kind's array by the x of the first
// vertex; 1, or 0 for a kind that is not a polygon area kind.
int16_t PolygonArraySort(int kind);

// Orders the support table (mode 0 by y then x, 1 by x) and cuts it to its
// used entries (at least one entry remains).
void SpanTableSort(int16_t mode);

}  // namespace zel
