// The merging of a weak wall line into a neighbouring one.
#include "walls/hin_move.h"

#include <cmath>

#include "common/numrules.h"
#include "model/axis_coord.h"
#include "walls/vqejiku.h"

namespace zel {

namespace {

// Entries count from 1, so 0 and Count() + 1 are both outside.
bool InTable(const WallLineState& w, int16_t line) { return line >= 1 && line <= w.lines.Count(); }

bool Within(int16_t storey, int16_t slot) {
    return storey >= 1 && storey <= kWallStoreys && slot >= 1 && slot <= 4;
}

using MergeTable = std::vector<std::array<std::array<int16_t, kWallStoreys + 1>, 5>>;

// Indexed by line, slot, storey. The table grows on demand and new cells start at 0, which means
// no merge. Growing can move the storage, so use the returned reference at once and do not hold it
// across another call.
int16_t& MergeCell(MergeTable& t, int16_t storey, int16_t slot, int16_t line) {
    if (line >= static_cast<int>(t.size())) t.resize(static_cast<size_t>(line) + 1);
    return t[static_cast<size_t>(line)][static_cast<size_t>(slot)][static_cast<size_t>(storey)];
}

}  // namespace

// The order of the tests decides which reason wins when several apply. LineMove leaves a positive
// jiku on the receiving line, so a b that already holds a merge ends at 3 before its Ld or kind is
// looked at.
int16_t VQEJiku::LineMoveable(int16_t storey, int16_t slot, int16_t a, int16_t b) const {
    const EWallLineInfo* ra = w_.lines.At(storey, slot, a);
    const EWallLineInfo* rb = w_.lines.At(storey, slot, b);
    if (rb && rb->jiku > 0) return 3;
    if (ra && ra->kind > 1) return 1;
    // A missing entry counts as Ld 0. Equal lines pass: 3.0 into 3.0 is allowed, 3.1 into 3.0
    // gives 2.
    if ((ra ? ra->ld : 0.0f) > (rb ? rb->ld : 0.0f)) return 2;
    if (rb && rb->kind > 1) return -1;
    if (MergePartner(storey, slot, b) > 0) return 4;
    return 0;
}

void VQEJiku::LineMove(int16_t storey, int16_t slot, int16_t a, int16_t b, int16_t n) {
    // A line outside the table would be recorded against no line at all.
    if (!Within(storey, slot) || !InTable(w_, a) || !InTable(w_, b)) return;
    MergePartner(storey, slot, b, a);
    MergePartner(storey, slot, a, static_cast<int16_t>(-b));
    MergeCell(w_.merge, storey, slot, a) = static_cast<int16_t>(-n);
    MergeCell(w_.merge, storey, slot, b) = n;
    w_.lines.At(storey, slot, b)->jiku = a;
    w_.lines.At(storey, slot, a)->jiku = static_cast<int16_t>(-b);
}

void VQEJiku::LineMoveDel(int16_t storey, int16_t slot, int16_t a, int16_t b) {
    if (!Within(storey, slot)) return;
    // Both ends are cleared, since one left behind would still name a partner. An end below 1 is
    // skipped and the other is cleared all the same.
    for (int16_t line : {b, a}) {
        if (line < 1) continue;
        MergePartner(storey, slot, line, 0);
        MergeCell(w_.merge, storey, slot, line) = 0;
        if (EWallLineInfo* r = w_.lines.At(storey, slot, line)) r->jiku = 0;
    }
}

std::vector<HinMoveRow> HinMoveRows(const VQEJiku& jiku, int16_t storey, int16_t slot) {
    std::vector<HinMoveRow> rows;
    const int16_t n = jiku.EWallLineCount();
    // Y-direction lines stand at x positions and take the X labels.
    const int16_t labels = slot == 2 ? 1 : 0;
    for (int16_t i = 1; i <= n; ++i) {
        const float ld = jiku.EWallLineLd(storey, slot, i, 0);
        if (!(ld > 0)) continue;
        HinMoveRow r;
        // The list number counts listed rows while entry keeps the table index: if entry 2 has no
        // Ld, entries 1 and 3 are listed as 1 and 2.
        r.no = std::to_string(rows.size() + 1);
        const float pos = jiku.EWallLinePos(storey, slot, i, 0);
        r.label = JikuName(labels, pos);
        r.pitch = i < n ? FormatNumber(std::fabs(pos - jiku.EWallLinePos(storey, slot, i + 1, 0)),
                                       "0.000")
                        : "*****";
        r.ld = FormatNumber(ld, "0.000");
        r.kind = std::to_string(jiku.EWallLineAB(storey, slot, i));
        const int16_t no = jiku.EWallLineNo(storey, slot, i);
        r.merge = no < 0 ? "*" : std::to_string(no);
        r.entry = i;
        rows.push_back(std::move(r));
    }
    return rows;
}

HinMoveCheck HinMoveTest(const VQEJiku& jiku, int16_t storey, int16_t slot,
                         const std::vector<HinMoveRow>& rows, int n, int j) {
    const int count = static_cast<int>(rows.size());
    if (j < 1 || j > count) return HinMoveCheck::kRangeDestination;
    if (n < 1 || n > count) return HinMoveCheck::kRangeSource;
    const int16_t a = rows[static_cast<size_t>(n - 1)].entry;
    const int16_t b = rows[static_cast<size_t>(j - 1)].entry;
    // Positions are kept in single precision: compare them to the millimetre.
    const double len = RoundHalfEven(jiku.LinePosLen(storey, slot, a, b), 3);
    // After rounding, 1.0004 m counts as 1.000 and passes, 1.001 m is refused, and 0.0004 m counts
    // as the same position.
    if (len > 1.0) return HinMoveCheck::kTooFar;
    if (len == 0) return HinMoveCheck::kSamePosition;
    switch (jiku.LineMoveable(storey, slot, a, b)) {
        case 1:
            return HinMoveCheck::kIsBearing;
        case 2:
            return HinMoveCheck::kLargerLd;
        case 3:
            return HinMoveCheck::kMovedAlready;
        case 4:
            return HinMoveCheck::kHoldsMerge;
        case -1:
            return HinMoveCheck::kAsk;
        default:
            return HinMoveCheck::kOk;
    }
}

std::string HinMoveMessage(HinMoveCheck c) {
    switch (c) {
        case HinMoveCheck::kRangeDestination:
            return "移動先はリストのNoで 1 から最大No以下を指定ください";
        case HinMoveCheck::kTooFar:
            return "1m以上離れています。";
        case HinMoveCheck::kSamePosition:
            return "同一位置または耐力壁線が分割されています。";
        case HinMoveCheck::kIsBearing:
            return "耐力壁線の条件を満たしています。移動できません。";
        case HinMoveCheck::kLargerLd:
            return "壁量の大きい方を移動できません。";
        case HinMoveCheck::kMovedAlready:
            return "移動済みです。移動できません。";
        case HinMoveCheck::kHoldsMerge:
            return "移動先は合算済みです。複数合算できません。";
        case HinMoveCheck::kAsk:
            return "すでに移動先は、耐力壁線の条件を満たしています。\r\n移動しますか？";
        // kOk and kRangeSource share the empty text, so a caller has to compare the enum to tell
        // them apart.
        default:
            return "";
    }
}

}  // namespace zel
