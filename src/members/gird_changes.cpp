/*
 * Changes the sections of the beams in the design's open list and recalculates them: by a new
 * standard size, by selected rows, by swapping one size for another, by stress ratio, or by the
 * stored depth. Rows are named by signed references, positive for spans and negative for
 * cantilevers. Each recalculation sets the beam's search mode, which stays in force until the next
 * change, then runs the rows, registers them and refills the list in that order. The pick
 * functions only gather the rows for the matching calculation, except that EditRowsPick already
 * writes the new section into them.
 */
#include "members/gird_changes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/jobmsg.h"
#include "common/numrules.h"
#include "members/gird_design.h"
#include "members/gird_register.h"
#include "members/vqbeam.h"
#include "members/vqcolm.h"
#include "model/wooddata.h"
#include "walls/vqbendwall.h"

namespace zel {

namespace {

// Sizes are stored as floats, so they are rounded to whole numbers before being compared or passed
// on.
int16_t Whole(float v) { return static_cast<int16_t>(std::lround(v)); }

// Reference 2 is the second span row and -2 the second cantilever row; 0 or a number past the
// table gives null. The pointer leads into the design's own rows, so writing through it changes
// the design.
GirdResultRow* RowOf(GirdDesign& d, int16_t level, int32_t ref) {
    if (ref > 0 && ref <= d.GirdRowCount(level)) return &d.GirdRow(level, ref);
    if (ref < 0 && -ref <= d.CantiRowCount(level)) return &d.CantiRow(level, -ref);
    return nullptr;
}

// References of the listed rows that are calculated (not sill rows).
std::vector<int32_t> ListedRefs(GirdDesign& d) {
    std::vector<int32_t> out;
    for (const GirdListRow& r : d.ListRows()) {
        const int32_t index = static_cast<int32_t>(Val(r.text[kGlIndex]));
        // Only references that lead to a row are kept, which is why callers use RowOf on them
        // without testing for null.
        if (index != 0 && index < 1000 && RowOf(d, d.ListLevel(), index)) out.push_back(index);
    }
    return out;
}

// The registered beam at the row's place follows its section.
void RegisteredFollow(GirdDesign& d, int16_t level, const GirdResultRow& g) {
    VQBeam* beam = d.Beam();
    if (!beam) return;
    const int16_t idx = beam->DataIndex(level, g.x1, g.y1, g.x2, g.y2, g.number);
    // The larger of the two depths is registered: D 240 with minD 300 gives 300. Both the beam
    // data and a beam that carries a bending wall get this depth, so the two stay alike.
    const int16_t depth = Whole(std::max(g.D, g.minD));
    if (idx != 0)
        beam->BDJ_DataSet(std::to_string(g.species) + "," + std::to_string(Whole(g.B)) + "," +
                              std::to_string(depth),
                          idx);
    if (beam->BendGirdNo(level, g.number, g.x1, g.y1, g.x2, g.y2) > 0)
        beam->BendGirdBDChange(level, g.number, Whole(g.B), depth, g.species, 0);
}

constexpr const char* kCrLf = "\r\n";

// The largest whole minD over the rows of a beam (negative: cantilever).
int16_t DeepestPiece(GirdDesign& d, int16_t level, int32_t number) {
    int16_t deepest = 0;
    auto take = [&](const GirdResultRow& g) {
        if (g.x1 != 0 && g.number == number) deepest = std::max(deepest, Whole(g.minD));
    };
    if (number > 0) {
        // Bounded by the used count as well as the table size, so unused rows at the end are not
        // read. Pieces of 180, 240 and 210 give 240; a beam without a counted piece gives 0.
        for (int32_t r = 1; r <= d.GirdRowsUsed(level) && r <= d.GirdRowCount(level); ++r)
            take(d.GirdRow(level, r));
    } else {
        for (int32_t r = 1; r <= d.CantiRowsUsed(level) && r <= d.CantiRowCount(level); ++r)
            take(d.CantiRow(level, r));
    }
    return deepest;
}

void Message(GirdDesign& d, const std::string& t) {
    if (d.message) d.message(t);
}

}  // namespace

bool StanderdSpeciesDiffers(GirdDesign& d, int16_t level, int16_t species) {
    VQColm* colm = d.Env().colm;
    // At the top level, or without column data, there is nothing to compare with and the answer is
    // false.
    return colm && level < gModel.StoreyCount && species != colm->GirdKaiMaterial(level);
}

// Only stores the standard size for the level; the listed beams keep their sections until
// StanderdBDCalc runs.
void StanderdBDSet(GirdDesign& d, int16_t level, int16_t B, int16_t D, int16_t species) {
    VQBeam* beam = d.Beam();
    if (!beam) return;
    beam->KaiB(level, B);
    beam->KaiD(level, D);
    beam->KaiMaterial(level, species);
}

bool StanderdBDCalc(GirdDesign& d, int16_t level, int16_t B, int16_t D, int16_t species) {
    VQBeam* beam = d.Beam();
    // Works only on the level whose list is open and filled; otherwise it returns false before
    // anything is changed.
    if (!beam || d.ListRows().empty() || d.ListLevel() != level) return false;
    const std::vector<int32_t> refs = ListedRefs(d);
    beam->SearchBDMode(1);
    // The standard is the least section: each row is searched from it.
    int16_t depth = D;
    for (size_t i = 0; i < refs.size(); ++i) {
        Message(d, std::to_string(i + 1) + "No.");
        d.GirdRowCalc(level, refs[i], B, depth, species, false);
    }
    // The pieces of a beam were searched one by one: the deepest one sets
    // the beam's depth, or a shallower piece would be stored for it.
    for (int32_t ref : refs) {
        const int16_t number = RowOf(d, level, ref)->number;
        int16_t b = B, dd = DeepestPiece(d, level, number), s = species;
        d.SameGirdUnify(level, number, b, dd, s);
    }
    Message(d, "直交梁計算");
    // Crossing beams are checked once every piece has its final depth. The rows are then
    // registered before the list is filled again, and stored is cleared because the results are
    // new.
    d.CrossGirdCheck("");
    Message(d, "");
    RegFromRows(d);
    d.GirdListFill(level);
    d.stored = false;
    return true;
}

GirdEditPick EditRowsPick(GirdDesign& d, const std::vector<bool>& selected, int16_t B, int16_t D,
                          int16_t species) {
    // taken holds row references but unchangedLines holds positions in the list. With two selected
    // pieces of one beam going from 105x180 to 120x240, the first is taken and sets both, so the
    // second lands in unchangedLines.
    GirdEditPick pick;
    const int16_t level = d.ListLevel();
    VQBendWall* walls = d.Env().bendWall;
    const std::vector<GirdListRow>& list = d.ListRows();
    // A selection shorter than the list leaves the remaining rows unselected.
    for (size_t i = 0; i < list.size() && i < selected.size(); ++i) {
        if (!selected[i]) continue;
        const int32_t ref = static_cast<int32_t>(Val(list[i].text[kGlIndex]));
        GirdResultRow* g = ref != 0 && ref < 1000 ? RowOf(d, level, ref) : nullptr;
        if (!g) continue;
        // Checked in list order: a piece that an earlier one of its beam
        // already set counts as unchanged.
        if (Whole(g->B) == B && g->species == species && Whole(g->D) == D &&
            Whole(g->minD) == D) {
            pick.unchangedLines.push_back(i);
            continue;
        }
        pick.taken.push_back(ref);
        // A beam that supports a bending wall is taken and counted but keeps its old section for
        // now; EditRowsCalc writes it. Its other selected pieces are therefore taken too, so walls
        // counts rows, not beams.
        if (walls && walls->BendGirdIndex(level, g->number) >= 1) {
            ++pick.walls;
            continue;
        }
        const int32_t number = g->number;
        const bool canti = ref < 0;
        // Every piece with the same number in the same table gets the new section, selected or
        // not, since a beam has one section over its length.
        auto set = [&](GirdResultRow& o) {
            if (o.number != number) return;
            o.minD = D;
            o.D = D;
            o.B = B;
            o.species = species;
        };
        if (canti) {
            for (int32_t r = 1; r <= d.CantiRowsUsed(level) && r <= d.CantiRowCount(level); ++r)
                set(d.CantiRow(level, r));
        } else {
            for (int32_t r = 1; r <= d.GirdRowsUsed(level) && r <= d.GirdRowCount(level); ++r)
                set(d.GirdRow(level, r));
        }
    }
    return pick;
}

// The closing question appears only when rows were taken, and an empty pick gives an empty text.
std::string EditRowsReport(const GirdEditPick& pick) {
    std::string t;
    if (!pick.unchangedLines.empty())
        t = std::to_string(pick.unchangedLines.size()) +
            "ｹのﾃﾞｰﾀは同一条件または同一梁最大背以下です。変更を省略。";
    if (pick.walls > 0) {
        if (!t.empty()) t += kCrLf;
        t += std::to_string(pick.walls) + "ｹの耐力壁支持梁を変更します。" + kCrLf +
             "曲げ影響、耐力壁壁長さ、水平時軸力などの再検討が必要です。";
    }
    if (!t.empty()) t += kCrLf;
    if (!pick.taken.empty())
        t += std::to_string(pick.taken.size()) + "ｹのﾃﾞｰﾀを再計算(同一梁も再計算)" + "します。" +
             kCrLf + "よろしいですか";
    return t;
}

int32_t EditRowsCalc(GirdDesign& d, const GirdEditPick& pick, int16_t B, int16_t D,
                     int16_t species) {
    VQBeam* beam = d.Beam();
    if (!beam) return 0;
    const int16_t level = d.ListLevel();
    // Mode -1 recalculates with the given depth instead of searching one, and the mode goes back
    // to 0, the one that writes texts, at the end.
    beam->SearchBDMode(-1);
    int32_t over = 0;
    int16_t depth = D;
    for (int32_t ref : pick.taken) {
        GirdResultRow* g = RowOf(d, level, ref);
        if (!g) continue;
        if (d.GirdRowCalc(level, ref, B, depth, species, false) > 0) {
            if (ref > 0) {
                g->B = B;
                g->species = species;
            }
            g->D = depth;
        }
        // Counts rows over a ratio of 1, exactly 1 being within the limit; what the unifying of
        // the beam's other pieces returns is added on top.
        if (g->ratio > 1) ++over;
        int16_t b = B, dd = depth, s = species;
        over += d.SameGirdUnify(level, g->number, b, dd, s);
    }
    d.CrossGirdCheck("");
    beam->SearchBDMode(0);
    RegFromRows(d);
    d.GirdListFill(level);
    return over;
}

// A fromB other than 0 makes this a change of breadth; otherwise rows are matched and changed by
// depth. Returns how many matching rows were recalculated.
int32_t ListSizeChange(GirdDesign& d, int16_t level, int16_t fromB, int16_t fromD, int16_t toB,
                       int16_t toD) {
    VQBeam* beam = d.Beam();
    if (!beam || d.ListRows().empty() || level != d.ListLevel() || (fromB == 0 && fromD == 0))
        return 0;
    beam->SearchBDMode(-1);
    // The rows matching before any change: the pieces a change makes follow
    // are still changed in their own turn.
    std::vector<int32_t> matching;
    for (int32_t ref : ListedRefs(d)) {
        const GirdResultRow* g = RowOf(d, level, ref);
        if (g->x1 != 0 && (fromB != 0 ? Whole(g->B) == fromB : Whole(g->minD) == fromD))
            matching.push_back(ref);
    }
    int32_t n = 0;
    for (int32_t ref : matching) {
        GirdResultRow* g = RowOf(d, level, ref);
        int16_t B = fromB != 0 ? toB : Whole(g->B);
        int16_t D = fromB != 0 ? Whole(g->minD) : toD;
        // The depth never falls below the breadth: a 105x105 beam widened to 120 becomes 120x120.
        D = std::max(D, B);
        const int16_t species = g->species;
        d.GirdRowCalc(level, ref, B, D, species, false);
        int16_t b = B, dd = D, s = species;
        d.SameGirdUnify(level, g->number, b, dd, s);
        RegisteredFollow(d, level, *g);
        ++n;
    }
    if (fromD != 0) d.CrossGirdCheck("");
    RegFromRows(d);
    d.GirdListFill(level);
    return n;
}

GirdRatioPick RatioRowsPick(GirdDesign& d, float r1, float r2) {
    GirdRatioPick pick;
    if (r1 == r2) return pick;
    const int16_t level = d.ListLevel();
    const std::vector<int32_t> refs = ListedRefs(d);
    for (int32_t ref : refs) {
        const GirdResultRow* g = RowOf(d, level, ref);
        // With r1 above r2 there is no upper limit, so 1.0 and 0 take every row over 1.0.
        // Otherwise the lower end is left out and the upper kept: 0.8 and 1.0 take 1.0 but not
        // 0.8.
        const bool take = r1 > r2 ? g->ratio > r1 : g->ratio > r1 && g->ratio <= r2;
        if (take) pick.taken.push_back(ref);
    }
    for (int32_t ref : refs) {
        if (std::find(pick.taken.begin(), pick.taken.end(), ref) != pick.taken.end()) continue;
        const GirdResultRow* g = RowOf(d, level, ref);
        // Pairs each remaining piece with the first taken row of its beam, which it will follow.
        // The signs must agree so that a span is not tied to a cantilever.
        for (int32_t t : pick.taken)
            if (RowOf(d, level, t)->number == g->number && (t < 0) == (ref < 0)) {
                pick.same.emplace_back(ref, t);
                break;
            }
    }
    return pick;
}

void RatioRowsChange(GirdDesign& d, const GirdRatioPick& pick, float r1) {
    VQBeam* beam = d.Beam();
    if (!beam) return;
    const int16_t level = d.ListLevel();
    // r1 stands in for all six stress limits during the search, as in "0.9,0.9,0.9,0.9,0.9,0.9".
    std::string limits;
    for (int i = 0; i < 6; ++i) limits += (i ? "," : "") + ShortestText(r1);
    beam->LetStressMinValue(limits);
    beam->SearchBDMode(1);
    for (int32_t ref : pick.taken) {
        GirdResultRow* g = RowOf(d, level, ref);
        int16_t D = Whole(g->minD);
        d.GirdRowCalc(level, ref, Whole(g->B), D, g->species, false);
    }
    // The other pieces take over the section of their lead row, so they run after every lead has
    // been searched and with searching off.
    beam->SearchBDMode(-1);
    for (const auto& [ref, t] : pick.same) {
        const GirdResultRow* lead = RowOf(d, level, t);
        int16_t D = Whole(lead->minD);
        d.GirdRowCalc(level, ref, Whole(lead->B), D, lead->species, false);
    }
    // The saved limits must be back before the crossing beams are checked, or that check would
    // still run with r1.
    std::string saved;
    for (int i = 0; i < 6; ++i) saved += (i ? "," : "") + ShortestText(d.StressSaved()[static_cast<size_t>(i)]);
    beam->LetStressMinValue(saved);
    d.CrossGirdCheck("");
    RegFromRows(d);
    d.GirdListFill(level);
}

std::vector<int32_t> Min2DRows(GirdDesign& d) {
    std::vector<int32_t> out;
    for (int32_t ref : ListedRefs(d)) {
        const GirdResultRow* g = RowOf(d, d.ListLevel(), ref);
        // For example minD 210 under a stored D of 240; such a row can be recalculated with 240 by
        // Min2DCalc.
        if (g->minD < g->D) out.push_back(ref);
    }
    return out;
}

int32_t Min2DCalc(GirdDesign& d, const std::vector<int32_t>& rows) {
    VQBeam* beam = d.Beam();
    if (!beam) return 0;
    const int16_t level = d.ListLevel();
    beam->SearchBDMode(-1);
    const std::string total = std::to_string(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        JobMsgShow("Dで再計算中", "梁本数 " + total + " <-- " + std::to_string(i + 1), "");
        GirdResultRow* g = RowOf(d, level, rows[i]);
        // The references come from the caller, so one that no longer leads to a row is skipped.
        if (!g) continue;
        int16_t D = Whole(g->D);
        if (d.GirdRowCalc(level, rows[i], 0, D, 0, false) > 0) {
            int16_t b = Whole(g->B), dd = 0, s = g->species;
            d.SameGirdUnify(level, g->number, b, dd, s);
        }
    }
    d.CrossGirdCheck("");
    RegFromRows(d);
    d.GirdListFill(level);
    // Counted last and over the whole list, not just the given rows, because unifying and the
    // crossing check may have touched others.
    int32_t over = 0;
    for (int32_t ref : ListedRefs(d)) {
        const GirdResultRow* g = RowOf(d, level, ref);
        if (g->minD > g->D) ++over;
    }
    return over;
}

}  // namespace zel
