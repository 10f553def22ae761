// What the project document answers to the wall-line calculation about its
// other calculation objects.
#pragma once

#include "walls/wall_links.h"

namespace zel {

class VQdezeDado;

class DocumentWallLinks : public WallCalcLinks {
public:
    explicit DocumentWallLinks(VQdezeDado& doc) : doc_(doc) {}
    void SetHorizonLine(int16_t slot, int16_t storey, int16_t direction, int16_t line,
                        const HorizonLineRec& rec) override;

private:
    VQdezeDado& doc_;
};

}  // namespace zel
