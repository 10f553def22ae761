// The parts of the general-items dialog that reach the document's
// calculation objects, without a window: the foundation tab (carried both
// in the general items and the foundation object) and the specification
// lists of the assumption tab.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zel {

class VQdezeDado;

// The foundation tab's values; list indexes are 0-based (-1 none), sizes mm.
struct GeneKisoTab {
    int kind = -1, bearing = -1, concrete = -1, bar = -1, mainBar = -1, baseBar = -1;
    std::array<float, 5> strip{};  // B, BD, TB, NH, TH
    std::array<float, 5> beta{};   // MH, D, TB, TH, FH
    std::array<float, 2> gmh{};    // effective depth, strip and mat frames
    float beta3w = 0;
    bool hensin = false;
    std::string hensinText;
    bool tm = false, vt = false, weight = false, bousitu = false;
    std::string bousituText, factorText, load1FText;
    bool load1F = false, vtFG = false;
};

// KisoDataSet: what the tab shows (sizes of 0 keep the form's defaults).
// The moisture-proof weight is brought in line: the larger of the two
// copies wins and the other takes it.
GeneKisoTab GeneKisoLoad(VQdezeDado& doc);
// GeneDataReSet (6): the checks, then both copies written. 1 accepted,
// 0 refused with its message.
int16_t GeneKisoCommit(VQdezeDado& doc, const GeneKisoTab& t);

// Specification counts: bearing walls, joint hardware, quasi-bearing walls,
// diaphragms (index 1..4 at 0..3).
std::array<int16_t, 4> GeneSpecCounts(VQdezeDado& doc);
// "削除" of list 1..4: the list emptied with no file name, so that it is
// read afresh when next used; the document is marked modified when the
// dialog edits the open project. The count label's text.
std::string GeneSpecListClear(VQdezeDado& doc, int index, int16_t openType);

}  // namespace zel
