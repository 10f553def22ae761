// The standard order of the member arrays, the support table and point
// lists. Every sort also tidies: empty and deleted slots go to the end and
// deleted slots become empty.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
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

// Keys fed in position order, one group at a time (Restart between groups):
// ok stays true only while OrderWithTies of each group fed so far leaves it
// as it is: keys a ascending, and b ascending within each run of a (as it
// forms them); no key NaN that a sort compares (it may place a NaN
// anywhere). A false answer only costs the sort.
struct TieOrderCheck {
    bool ok = true;
    float runStart = std::numeric_limits<float>::quiet_NaN();  // NaN: no run yet
    float lastA = -std::numeric_limits<float>::infinity();
    float lastB = 0.0f;

    void Restart() {
        runStart = std::numeric_limits<float>::quiet_NaN();
        lastA = -std::numeric_limits<float>::infinity();
    }
    void Add(float a, float b) {
        // False for a NaN a as well.
        if (!(a >= lastA)) {
            ok = false;
        } else if (std::fabs(a - runStart) < 0.001f) {
            // Within a run: b of the run's earlier key is compared too, so
            // a NaN on either side fails.
            if (!(b >= lastB)) ok = false;
        } else {
            runStart = a;
        }
        lastA = a;
        lastB = b;
    }
};

// The same check for the positions 0..n-1 of one group.
template <typename KeyA, typename KeyB>
bool InOrderWithTies(size_t n, KeyA a, KeyB b) {
    TieOrderCheck check;
    for (size_t i = 0; i < n && check.ok; ++i) check.Add(a(i), b(i));
    return check.ok;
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

// The slots up to the last one that is not empty (x1 == +-0), read eight
// at a time from the end: most of an array is empty slots.
size_t MemberSlotsUsed(const MemberRec* recs, size_t n);

// Orders every level of a line or rectangle member array. Mode -1: full
// order (members turned to run up, right, up-right or down-right; by
// direction, then position); mode 1: only empty and deleted slots to the end.
// Each sort here answers whether it moved a record; `unchanged`, when
// given, whether it left every slot exactly as it was (then the same sort
// again would too).
bool MemberArraySort(MemberArray& a, int16_t mode, bool* unchanged = nullptr);

// Orders every level of the model's roof-panel array (kind 22).
bool RoofArraySort(bool* unchanged = nullptr);

// Orders every level of a point array by position: x1 ascending, x1 equal
// within 0.001 by y1. Positions are first rounded to 4 decimals; empty and
// deleted (999 or more) points end each level and are cleared.
bool PointListSort(MemberArray& a, bool* unchanged = nullptr);

// Orders every level of one polygon kind's array by the x of the first
// vertex; 1, or 0 for a kind that is not a polygon area kind.
int16_t PolygonArraySort(int kind);

// Orders the support table (mode 0 by y then x, 1 by x) and cuts it to its
// used entries (at least one entry remains).
void SpanTableSort(int16_t mode);

}  // namespace zel
