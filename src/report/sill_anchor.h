// The sill and anchor-bolt chapter: the bending check of the sill between
// anchor bolts for each row of the project's sill-check list, from which the
// allowable pull-out force of a column base follows, and the shear check of
// the anchor bolts per bearing-wall line of the first wooden storey.
#pragma once

#include <cstdint>
#include <string>

namespace zel {

// ---- sill bending ----

// One sill-check row worked out. Spans and sizes in mm as the row holds
// them, section values in cm, stresses in N/cm², Ma in N·cm, Vt in N.
struct SillBending {
    bool ok = false;  // false: an empty row, or both spans 0
    std::string name, species;
    float B = 0, D = 0;
    double fb = 0, fs = 0;  // short-term allowable stresses, whole numbers
    double b = 0, d = 0, Ao = 0, Zo = 0, Ma = 0;
    double L = 0, A = 0, a = 0;  // a = 0: a cantilever of length L
    double Vt = 0;
    bool cantilever = false;
};
SillBending SillBendingCalc(const std::string& row);

// Prints one row's check from y on; the y of the next row, 0 for an empty
// row (nothing printed).
float PrintSillBending(const std::string& row, float y);
// The sketch of a row: the sill on its anchor bolts, the column, the
// hold-down and the distances A and a (a = 0: cantilever).
void PrintSillFigure(float A, float a, float y);
// The specification notes that replace the switched-off checks, lines
// joined by CR LF.
std::string SillSpecNote();

// The chapter "土台・アンカーボルトの検討" (a chapter printer: a negative
// start page opens a job of its own). An empty title is replaced by the
// one the two skip switches give. The page count reached, 0 when nothing
// could be printed.
int16_t PrintSillAnchor(int16_t& startPage, intptr_t window, std::string& title);

// The chapter as a job of its own, as the sill dialog prints it: the wall
// lines are built first when the anchor-bolt check needs them and they are
// missing (progress on the current job message line).
int16_t SillChapterPrint(intptr_t window);

// ---- anchor bolts ----

// Bolts of a wall line (or of one oblique sill): M12 and M16 counts and the
// length of the sills under it (m).
struct AnchorBolts {
    int32_t m12 = 0, m16 = 0;
    double length = 0;
};
// Short-term shear capacity of one bolt (kN) for the sill species of the
// project: M12 and M16 of the lower or the higher strength class.
struct AnchorCapacity {
    double c12 = 7.65, c16 = 13.60;
    bool higher = false;
};
AnchorCapacity AnchorBoltCapacity();

// A wall line along Y (direction 1, position = x) or along X (2, = y).
AnchorBolts AnchorBoltCount(int16_t direction, float position);
// One oblique sill by its number.
AnchorBolts AnchorBoltCount(int32_t sill);
// The verdict of a row: the ratio Qa / A-Qa below 1.00 as printed. The
// row's "OK"/"NG" and the chapter's finding both come from it.
bool AnchorRowPasses(float ld, double aqa);
// One row of the table: label, Qa, Σl, m12, m16, A-Qa, ratio and verdict.
std::string AnchorRowText(const std::string& label, float ld, double length, int32_t m12,
                          int32_t m16, double aqa);
// What a failing row is given: "  (M12 = n   A-Qa = ...  検定比 = ... OK)",
// or "" when the row passes or fails at exactly 1.00.
std::string AnchorRemedyText(float ld, int32_t m12, int32_t m16, const AnchorCapacity& c);

// The anchor-bolt check from the engine's position; an empty title gives
// "アンカーボルトの検討".
void PrintAnchorBolts(const std::string& title);

}  // namespace zel
