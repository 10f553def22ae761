// What the DXF settings dialog edits: a copy of a settings object's tables,
// read from the object and written back into it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zel {

class VQDxf;

struct DxfDialogState {
    // Most colour slots the dialog shows.
    static constexpr size_t kMaxColours = 29;

    std::vector<int16_t> colors;            // slot i at [i - 1]
    std::array<std::string, 5> lineNames;   // the five line-type boxes
    std::array<int16_t, 29> memberLine{};   // kinds 1..29
    std::array<std::string, 3> blockNames;  // column, column below, strut
    std::string layerName;
    std::string styleFile, ltypeFile, blocksStyleFile;
};

// The object's settings into the dialog's copy; false (after the box
// "線種が不明") when the object has no line types.
bool GetDXF(const VQDxf& dxf, DxfDialogState& state);
// The dialog's copy into the object: true when every value was taken (a
// member code refused for a clash, a line-type name or a layer name
// refused gives false after its box).
bool SetDXF(VQDxf& dxf, const DxfDialogState& state);

}  // namespace zel
