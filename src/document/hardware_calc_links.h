// What the project document answers to the column-joint hardware about its
// other calculation objects.
#pragma once

#include "specs/hardware_links.h"

namespace zel {

class VQdezeDado;

// Keeps no results of its own: each override looks the calculation object up in the document at
// the moment of the call, so an object created or replaced later is picked up without rebuilding
// this one.
class DocumentHardwareLinks : public HardwareLinks {
public:
    explicit DocumentHardwareLinks(VQdezeDado& doc) : doc_(doc) {}
    int32_t ColmLN(int16_t code, int16_t storey, int32_t column) override;
    int32_t ColmVN(int16_t loadCase, int16_t storey, int16_t direction, int32_t column) override;
    int32_t EQ(int16_t storey) override;
    VQEJiku* Jiku() override;
    int16_t CalcZaiEwv() override;
    int32_t ColmTDU(int16_t storey, int16_t direction, int16_t sense, int32_t column,
                    int16_t end) override;
    float CV(int16_t storey, int16_t direction, int32_t column) override;
    void HardwareSettings() override;
    int16_t HardwareTable(int16_t startPage, intptr_t window) override;
    int16_t DetailedCalc(int16_t startPage, intptr_t window, const std::string& title) override;

private:
    // Held by reference and not owned: the document must outlive this object.
    VQdezeDado& doc_;
};

}  // namespace zel
