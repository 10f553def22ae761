/*
 * Draws the empty grid, storey numbers and captions of a two-direction table, then hands back the
 * y where the caller writes its own figures.
 */
#include "horizontal/drift_table.h"

#include <string>
#include <vector>

#include "common/numrules.h"
#include "print/vq_print.h"

namespace zel {

namespace {
float WholeMm(float v) { return static_cast<float>(RoundHalfEven(v, 0)); }
}  // namespace

float PrintDriftTable(VqPrint& p, int16_t count, float& y, int16_t mode) {
    const float pitch = 10;
    if (y + (count + 1) * pitch > p.PrintAreaY()) return WholeMm(y + (count + 1) * pitch);
    const float top = y;
    p.TableLine(5, top, std::vector<float>(static_cast<size_t>(count) + 2, pitch),
                {10, 77.5f, 77.5f}, 3, 0);
    p.SetFontSize(9);
    p.AlignPrint("階", 5, top + pitch, 15, top + 2 * pitch, 4);
    for (int16_t s = count; s >= 1; --s) {
        // The two header rows come first: with count 3, storey 3 lands at top + 20 and storey 1 at
        // top + 40.
        const float r = top + (count - s + 2) * pitch;
        p.AlignPrint(std::to_string(s), 5, r, 15, r + pitch, 4);
    }
    p.AlignPrint("Ｘ  方  向", 15, top, 92.5f, top + pitch, 4);
    p.AlignPrint("Ｙ  方  向", 92.5f, top, 170, top + pitch, 4);
    const char* head = mode == 2   ? "Qi/Pi                    層間変形角(剛性率)"
                       : mode == 1 ? "Qi/Pi                    層間変形角"
                       : mode == 0 ? "Qi/Pi"
                                   : "";
    // A mode other than 0, 1 or 2 leaves the second header row blank, but the grid is still drawn.
    if (*head) {
        p.AlignPrint(head, 15, top + pitch, 92.5f, top + 2 * pitch, 4);
        p.AlignPrint(head, 92.5f, top + pitch, 170, top + 2 * pitch, 4);
    }
    y = top + (count + 2) * pitch;
    return WholeMm(top + 2 * pitch);
}

}  // namespace zel
