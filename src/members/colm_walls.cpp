/*
 * Finds which columns of one storey stand on which walls and answers the question from both sides.
 * The constructor does the whole search: it sorts the columns into square cells, picks for a wall
 * the columns near it and leaves the decision to PointOnMember. The two accessors read the
 * finished lists by member number, counted from 1. The lists do not follow later changes to
 * gMembers, so an index has to be built again after an edit.
 */
#include "members/colm_walls.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "model/cadfunc.h"
#include "model/model_store.h"
#include "model/wooddata.h"

namespace zel {

namespace {

// Returned by reference for unknown numbers, so it must outlive the calls; a local empty list
// would not.
const std::vector<int32_t> kNone;

constexpr double kCell = 1.0;  // m

// Unique while j stays well within half the multiplier, which the limit of 1.0e6 in Gridable
// ensures. Cell (2, 3) gives 8000077.
int64_t CellKey(int64_t i, int64_t j) { return i * 4000037 + j; }
// floor keeps the cells equal in size across zero: -0.5 belongs to cell -1, where a plain cast
// would give 0.
int64_t CellOf(double v) { return static_cast<int64_t>(std::floor(v / kCell)); }
// Coordinates the cells can hold; others are tested one by one.
bool Gridable(double v) { return std::isfinite(v) && std::fabs(v) < 1.0e6; }

}  // namespace

ColmWallIndex::ColmWallIndex(int16_t storey) {
    const MemberArray& cols = gMembers.plain[kind::kColm];
    const MemberArray& walls = gMembers.plain[kind::kWall];
    // Both lists stay empty, and the accessors then return kNone.
    if (!cols.HasLevel(storey) || !walls.HasLevel(storey)) return;
    const int32_t nc = cols.Capacity(), nw = walls.Capacity();
    wallsOf_.resize(static_cast<size_t>(std::max(nc, 0)));
    columnsOn_.resize(static_cast<size_t>(std::max(nw, 0)));

    // Columns in use by cell; a column beyond the first empty slot stands
    // on its walls but is not listed on them.
    std::unordered_map<int64_t, std::vector<int32_t>> cells;
    std::vector<int32_t> used, odd;
    int32_t listedUpTo = nc;
    for (int32_t i = 1; i <= nc; ++i) {
        const MemberRec& c = cols.At(storey, i);
        // If slot 3 is the first empty one, the limit becomes 2: column 4 still gets its walls,
        // but the walls do not list it.
        if (IsEmptySlot(c.x1) && listedUpTo == nc) listedUpTo = i - 1;
        if (!IsUsedSlot(c.x1)) continue;
        used.push_back(i);
        if (Gridable(c.x1) && Gridable(c.y1))
            cells[CellKey(CellOf(c.x1), CellOf(c.y1))].push_back(i);
        else
            odd.push_back(i);
    }
    for (int32_t w = 1; w <= nw; ++w) {
        const MemberRec& m = walls.At(storey, w);
        if (!IsUsedSlot(m.x1)) continue;
        auto test = [&](int32_t i) {
            const MemberRec& c = cols.At(storey, i);
            if (PointOnMember(m, c.x1, c.y1) == 0) return;
            wallsOf_[static_cast<size_t>(i - 1)].push_back(w);
            if (i <= listedUpTo) columnsOn_[static_cast<size_t>(w - 1)].push_back(i);
        };
        // Every point the test can accept lies in the segment's box widened
        // by the test's tolerances: across the line, along it, and the
        // slack of a position taken from a small rise.
        const float dy = m.y2 - m.y1;
        const double len = std::hypot(double(m.x2) - m.x1, double(dy));
        // A level wall 4 m long gets 0.01 + 0.002 + 0.0005 = 0.0125. Too small a margin would
        // silently lose columns that the test accepts.
        const double margin = 0.01 + 0.0005 * len + (len > 0 ? 0.002 / len : 1.0) +
                              (ZeroAt(dy, 3) ? 0.0 : 0.002 / std::fabs(dy));
        const bool boxed = Gridable(std::min(m.x1, m.x2) - margin) &&
                           Gridable(std::max(m.x1, m.x2) + margin) &&
                           Gridable(std::min(m.y1, m.y2) - margin) &&
                           Gridable(std::max(m.y1, m.y2) + margin);
        if (!boxed) {
            for (int32_t i : used) test(i);
            continue;
        }
        const int64_t i0 = CellOf(std::min(m.x1, m.x2) - margin),
                      i1 = CellOf(std::max(m.x1, m.x2) + margin),
                      j0 = CellOf(std::min(m.y1, m.y2) - margin),
                      j1 = CellOf(std::max(m.y1, m.y2) + margin);
        // With more cells to visit than columns in use, testing the columns directly is less work.
        if ((i1 - i0 + 1) * (j1 - j0 + 1) > static_cast<int64_t>(used.size())) {
            for (int32_t i : used) test(i);
        } else {
            // These columns have no cell, so the search below would miss them.
            for (int32_t i : odd) test(i);
            for (int64_t i = i0; i <= i1; ++i)
                for (int64_t j = j0; j <= j1; ++j) {
                    const auto it = cells.find(CellKey(i, j));
                    if (it != cells.end())
                        for (int32_t c : it->second) test(c);
                }
        }
        // Cells are visited by position, so the column numbers arrive out of order.
        std::sort(columnsOn_[static_cast<size_t>(w - 1)].begin(),
                  columnsOn_[static_cast<size_t>(w - 1)].end());
    }
}

const std::vector<int32_t>& ColmWallIndex::WallsOf(int32_t column) const {
    return column >= 1 && static_cast<size_t>(column) <= wallsOf_.size()
               ? wallsOf_[static_cast<size_t>(column - 1)]
               : kNone;
}

const std::vector<int32_t>& ColmWallIndex::ColumnsOn(int32_t wall) const {
    return wall >= 1 && static_cast<size_t>(wall) <= columnsOn_.size()
               ? columnsOn_[static_cast<size_t>(wall - 1)]
               : kNone;
}

}  // namespace zel
