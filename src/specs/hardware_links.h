// What the column-joint hardware asks of the project's other calculation
// objects: the column axial forces of the column design, the seismic storey
// shears, the wall analysis and the detailed method of the diaphragm class.
// The project document answers for its objects; without an answer every
// force is 0 and the detailed method does not run.
#pragma once

#include <cstdint>
#include <string>

namespace zel {

class VQEJiku;

class HardwareLinks {
public:
    virtual ~HardwareLinks() = default;
    // Long-term axial force of a column (N, compression positive); code 13
    // is G + P2.
    virtual int32_t ColmLN(int16_t code, int16_t storey, int32_t column) = 0;
    // Wall-induced axial force of a column for case 1 or 2 and direction 2
    // (X) or 1 (Y) (N, upward negative).
    virtual int32_t ColmVN(int16_t loadCase, int16_t storey, int16_t direction, int32_t column) = 0;
    // Seismic storey shear (N).
    virtual int32_t EQ(int16_t storey) = 0;
    // The project's wall analysis; null without one.
    virtual VQEJiku* Jiku() = 0;
    // Carries the storey-2 wall quantities down through the beams into the
    // wall-induced forces of the storey-1 columns (N-value method).
    virtual int16_t CalcZaiEwv() = 0;
    // TD (end 1) or TU (end 2) of a column by the detailed method for
    // direction 2 (X) or 1 (Y) and sense 1..2, whole N; the brace-top flag.
    virtual int32_t ColmTDU(int16_t storey, int16_t direction, int16_t sense, int32_t column,
                            int16_t end) = 0;
    virtual float CV(int16_t storey, int16_t direction, int32_t column) = 0;
    // The hardware switches and β taken from the general items, and the
    // hardware table of the detailed method printed after its study.
    virtual void HardwareSettings() = 0;
    virtual int16_t HardwareTable(int16_t startPage, intptr_t window) = 0;
    // Hands the wall lines to the diaphragm class and runs the detailed
    // method there; its page count (0 when it only computed).
    virtual int16_t DetailedCalc(int16_t startPage, intptr_t window, const std::string& title) = 0;
};

}  // namespace zel
