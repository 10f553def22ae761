#include "print/support_symbol.h"

#include "print/vq_print.h"

namespace zel {

void SupportSymbol(VqPrint& p, float x, float y, int16_t kind) {
    constexpr float r = 1.5f;
    switch (kind) {
        case 1:
        case 15:
            p.VqLine(x, y, x - r, y + 2 * r);
            p.VqLine(x - r, y + 2 * r, x + r, y + 2 * r);
            p.VqLine(x + r, y + 2 * r, x, y);
            break;
        case 2:
        case 16:
            p.CircleB(x, y + r, r);
            break;
        case 3:
            p.Box(x - r, y, x + r, y + 2 * r);
            break;
        case 0:
            p.VqLine(x - r, y - r, x + r, y + r);
            p.VqLine(x - r, y + r, x + r, y - r);
            break;
        default:
            break;
    }
}

}  // namespace zel
