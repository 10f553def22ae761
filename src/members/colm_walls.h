// Which columns of a storey stand on which walls (kind 6), found once for
// the whole storey: the answers of WallAtColmList and ColumnsOnLine for
// every column and wall, without testing each column against each wall.
#pragma once

#include <cstdint>
#include <vector>

namespace zel {

class ColmWallIndex {
public:
    explicit ColmWallIndex(int16_t storey);
    // The walls under a column, in wall-number order (empty: none).
    const std::vector<int32_t>& WallsOf(int32_t column) const;
    // The columns on a wall, in column-number order, as far as the first
    // empty column slot.
    const std::vector<int32_t>& ColumnsOn(int32_t wall) const;

private:
    std::vector<std::vector<int32_t>> wallsOf_, columnsOn_;
};

}  // namespace zel
