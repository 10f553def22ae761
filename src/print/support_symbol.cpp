/*
 * Draws the support marks of the beam figures as plain strokes through VqPrint's VqLine.
 * SupportSymbol picks the figure by support kind and hands the pin and the inclined fixed end to
 * the two helpers, which can also be called directly. Nothing is stored here, and unknown kinds or
 * sides draw nothing.
 */
#include "print/support_symbol.h"

#include "print/vq_print.h"

namespace zel {

void PinSymbol(VqPrint& p, float x, float y) {
    p.VqLine(x, y, x + 1, y + 2, 0);
    p.VqLine(x + 1, y + 2, x - 1, y + 2, 0);
    p.VqLine(x - 1, y + 2, x, y, 0);
}

void FixedSymbol(VqPrint& p, float x, float y, int16_t side) {
    if (side == 0 || side == 2) {
        // The sign mirrors the hatching: with side 2 the x offsets run to the left, while the
        // support line itself stays at x.
        const float s = side == 0 ? 1.0f : -1.0f;
        p.VqLine(x, y - 2, x, y + 2, 0);
        p.VqLine(x + s, y - 2, x + 2 * s, y - 1, 0);
        p.VqLine(x, y - 2, x + 2 * s, y, 0);
        p.VqLine(x, y - 1, x + 2 * s, y + 1, 0);
        p.VqLine(x, y, x + 2 * s, y + 2, 0);
        p.VqLine(x, y + 1, x + s, y + 2, 0);
    } else if (side == 1) {
        // The inclined face is centred on (x + 5, y - 5), where the member line of kind 3 ends,
        // not on (x, y).
        p.VqLine(x + 3, y - 7, x + 7, y - 3, 0);
        p.VqLine(x + 3, y - 7, x + 5, y - 7, 0);
        p.VqLine(x + 4, y - 6, x + 6, y - 6, 0);
        p.VqLine(x + 5, y - 5, x + 7, y - 5, 0);
        p.VqLine(x + 6, y - 4, x + 8, y - 4, 0);
        p.VqLine(x + 7, y - 3, x + 8, y - 3, 0);
    }
}

void SupportSymbol(VqPrint& p, float x, float y, int16_t kind) {
    switch (kind) {
        case 1:
        case 15:
            PinSymbol(p, x, y);
            break;
        case 2:
        case 16:
        case -2:
        case -16:
            p.VqLine(x + 3, y - 5, x - 3, y + 5, 0);
            break;
        case 3:
            p.VqLine(x, y, x + 5, y - 5, 0);
            FixedSymbol(p, x, y, 1);
            break;
        case -1:
            p.VqLine(x, y, x + 0.5f, y + 1, 0);
            p.VqLine(x + 0.5f, y + 1, x - 0.5f, y + 1, 0);
            p.VqLine(x - 0.5f, y + 1, x, y, 0);
            break;
        default:
            break;
    }
}

}  // namespace zel
