// Column records of the column object: the 26 values the column checks
// read for each column, and the wind width of a column from the walls it
// stands on.
#include <algorithm>
#include <cmath>

#include "common/numrules.h"
#include "materials/list_fillers.h"
#include "members/colm_walls.h"
#include "members/vqcolm.h"
#include "model/cadfunc.h"
#include "model/member_search.h"
#include "model/model_store.h"
#include "model/wooddata.h"

namespace zel {

namespace {

// The columns along walls that continue one another, and the first and
// last of those walls (indexes in the column's wall list).
struct WallRun {
    std::vector<int32_t> columns;
    // Both are equal for a run of one wall. The start point of the first wall and the end point of
    // the last one bound the run when the wind width is worked out.
    size_t first = 0, last = 0;
};

// A species number held in a member record; 0 for none or nonsense.
int16_t SpeciesOf(float v) {
    const double r = RoundHalfEven(v);
    return r >= 0 && r <= 32767 ? static_cast<int16_t>(r) : int16_t{0};
}

}  // namespace

// ---- records ----

void VQColm::ColmDataReSet() {
    // The lists and the column count are reset together, because Record checks against the count
    // alone before it indexes a list.
    for (auto& r : records_) r.clear();
    recordColumns_ = 0;
}

void VQColm::ColmDataGrow(int32_t columns) {
    // The lists grow but do not shrink here, and the three storeys keep the same length. Existing
    // values survive; pointers obtained from Record before a growth are no longer valid.
    if (columns <= recordColumns_) return;
    recordColumns_ = columns;
    for (int16_t s = 1; s <= 3; ++s) records_[static_cast<size_t>(s)].resize(static_cast<size_t>(columns));
}

const VQColm::ColmRecord* VQColm::Record(int16_t storey, int32_t column) const {
    if (storey < 1 || storey > 3 || column < 1 || column > recordColumns_) return nullptr;
    return &records_[static_cast<size_t>(storey)][static_cast<size_t>(column - 1)];
}

float VQColm::ColmData(int16_t storey, int16_t value, int32_t column) const {
    const ColmRecord* r = Record(storey, column);
    // A bad storey, column or value number reads as 0, so callers cannot tell it from a stored 0.
    if (!r || !InStorey(storey) || value < 1 || value > NGMemMaxConst()) return 0.0f;
    return r->v[static_cast<size_t>(value - 1)];
}

void VQColm::ColmData(int16_t storey, int16_t value, int32_t column, float v) {
    // Only values 3 to 9, the section, species, beam depth and tenon, may be changed from outside;
    // other requests are ignored. Forces and position come from RecordMake, which also overwrites
    // most of these.
    if (!InStorey(storey) || value < 3 || value > 9 || !Record(storey, column)) return;
    records_[static_cast<size_t>(storey)][static_cast<size_t>(column - 1)]
        .v[static_cast<size_t>(value - 1)] = v;
}

float VQColm::ColmDataSpanX(int16_t storey, int32_t column) const {
    const ColmRecord* r = Record(storey, column);
    return r && InStorey(storey) ? r->sx : 0.0f;
}

float VQColm::ColmDataSpanY(int16_t storey, int32_t column) const {
    const ColmRecord* r = Record(storey, column);
    return r && InStorey(storey) ? r->sy : 0.0f;
}

void VQColm::ColmDataMake(int16_t s, int32_t c) { RecordMake(s, c, nullptr); }

void VQColm::ColmDataMakeAll(int16_t s) {
    if (!InStorey(s)) return;
    const MemberArray& a = gMembers.plain[kind::kColm];
    if (!a.HasLevel(s)) return;
    // The index of walls and columns is built once for the storey and shared, instead of searching
    // the walls again for each column.
    const ColmWallIndex index(s);
    // The first empty slot ends the list. The slot number is the column number.
    for (int32_t i = 1; i <= a.Capacity() && !IsEmptySlot(a.At(s, i).x1); ++i) RecordMake(s, i, &index);
}

void VQColm::RecordMake(int16_t s, int32_t c, const ColmWallIndex* index) {
    if (!InStorey(s) || c < 1) return;
    // The list must grow before the reference below is taken, since growing moves the records.
    // Nothing further down may grow it while r is in use.
    ColmDataGrow(c);
    ColmRecord& r = records_[static_cast<size_t>(s)][static_cast<size_t>(c - 1)];
    auto set = [&r](int value, float v) { r.v[static_cast<size_t>(value - 1)] = v; };
    // Force codes are not value numbers: code 18 goes to value 12, while code 12 goes to value 17.
    // Values 6, 10, 15 and 23 are not set here and keep what they held.
    auto ln = [&](int16_t code) { return static_cast<float>(ColmLN(code, s, c)); };
    set(11, ln(11));
    set(12, ln(18));
    set(13, ln(19));
    // One search serves both forms of the width: the coded one in value 14 and the plain widths by
    // direction in sx and sy.
    const WallSpan span = SpanOf(s, c, index);
    set(14, span.Code());
    r.sx = span.sx;
    r.sy = span.sy;
    set(16, ln(15));
    set(17, ln(12));
    set(18, ln(16));
    set(19, ln(17));
    set(20, ln(snowMode_ == 1 ? 26 : 28));
    set(21, ln(snowMode_ == 1 ? 27 : 29));
    set(22, ln(20));
    set(1, s);
    set(2, static_cast<float>(c));

    // The species of the member the column stands on: the beam through its
    // point at its zone's level, else a beam or cantilever there; the
    // storey's species when that has none.
    MemberRec col;
    // A slot that is not in use still gets a record with the storey's standards, but its position
    // is set to 0.
    const bool placed = MemberGet(kind::kColm, s, c, col) == 1 && IsUsedSlot(col.x1);
    int16_t under = 0;
    float underB = 0;
    if (placed) {
        int32_t g = GirdUnderColumnTop(c, s);
        // A positive answer is a beam number and a negative one a cantilever, stored under the
        // number without its sign. Beams count only above the lowest wood storey.
        if (g == 0) g = GirdOrCantiAtPoint(col.x1, col.y1, s);
        MemberRec m;
        bool found = false;
        if (g >= 1 && g <= 999 && s > gModel.FirstWoodStorey)
            found = MemberGet(kind::kGird, s, g, m) == 1;
        else if (g < 0)
            found = MemberGet(kind::kCgrd, s, -g, m) == 1;
        if (found) {
            // Species and width fall back separately: a beam with a width but no species keeps its
            // width and takes the storey's species.
            under = SpeciesOf(m.p1);
            underB = m.p2;
        }
    }
    if (under == 0) under = GirdKaiMaterial(s);
    set(7, under);
    // The width it bears on: the beam's own, else the storey's sill or
    // standard beam.
    r.underB = underB > 0 ? underB : UnderWidth(s);
    set(3, ColmKaiB(s));
    set(4, ColmKaiB(s));
    set(8, HozoKaiB(s));
    set(9, HozoKaiD(s));
    set(5, ColmKaiMaterial(s));
    set(24, placed ? col.x1 : 0.0f);
    set(25, placed ? col.y1 : 0.0f);
    set(26, 0.0f);
}

float VQColm::GetColmWidth(int16_t storey) const {
    if (!InStorey(storey)) return 0.0f;
    const MemberArray& a = gMembers.plain[kind::kColm];
    if (!a.HasLevel(storey)) return 0.0f;
    float widest = 0.0f;
    for (int32_t i = 1; i <= a.Capacity(); ++i) {
        // Walks the slots as ColmDataMakeAll does and reads finished records; columns without one
        // do not count.
        if (IsEmptySlot(a.At(storey, i).x1)) break;
        const ColmRecord* r = Record(storey, i);
        if (!r) continue;
        widest = std::max({widest, RoundHalfEvenF(r->sx, 3), RoundHalfEvenF(r->sy, 3)});
    }
    return widest;
}

// ---- wind width ----

float VQColm::WallSpan::Code() const {
    if (!onWall) return -1.0f;
    // Rounded before the comparison, so that two widths equal to the millimetre count as equal.
    const double x = RoundHalfEven(sx, 3), y = RoundHalfEven(sy, 3);
    double code = x;
    // Packs two widths into one value: 0.91 in x alone stays 0.91, in y alone becomes 10.91, in
    // both 20.91; x = 1.82 with y = 0.91 becomes 910 + 0.182 = 910.182. The cases stay apart while
    // widths are below 10. OneColmPrint unpacks this, so both must change together.
    if (x > 0 && y > 0) code = x == y ? 20.0 + x : 1000.0 * y + x / 10.0;
    else if (y > 0) code = 10.0 + y;
    return static_cast<float>(code);
}

float VQColm::ColmWallSpan(int16_t storey, int32_t column) const {
    return ColmWallSpanXY(storey, column).Code();
}

VQColm::WallSpan VQColm::ColmWallSpanXY(int16_t s, int32_t c) const {
    return SpanOf(s, c, nullptr);
}

VQColm::WallSpan VQColm::SpanOf(int16_t s, int32_t c, const ColmWallIndex* index) const {
    WallSpan out;
    MemberRec col;
    if (MemberGet(kind::kColm, s, c, col) != 1 || !IsUsedSlot(col.x1)) return out;
    std::vector<int32_t> wallNos;
    if (index) {
        wallNos = index->WallsOf(c);
    } else {
        wallNos = WallAtColmList(s, c);
        // A list that starts with 0 means that no wall was found.
        if (!wallNos.empty() && wallNos.front() == 0) wallNos.clear();
    }
    if (wallNos.empty()) return out;
    out.onWall = true;
    std::vector<MemberRec> walls;
    // Kept in the order of wallNos, because columnsOn uses the same position in both lists.
    for (int32_t n : wallNos) {
        MemberRec w;
        MemberGet(kind::kWall, s, n, w);
        walls.push_back(w);
    }
    auto columnsOn = [&](size_t i, std::vector<int32_t>& on) {
        if (index) {
            on = index->ColumnsOn(wallNos[i]);
        } else {
            const MemberRec& w = walls[i];
            ColumnsOnLine(w.x1, w.y1, w.x2, w.y2, s, on);
        }
    };

    // Columns along each run of walls that continue one another: a wall
    // that starts where the one before it ends, in the direction of the
    // run's first wall or turning back, joins the run.
    std::vector<WallRun> runs(1);
    columnsOn(0, runs[0].columns);
    std::vector<int32_t> on;
    for (size_t i = 1; i < walls.size(); ++i) {
        const MemberRec& w = walls[i];
        const MemberRec& before = walls[i - 1];
        WallRun& run = runs.back();
        const int16_t dir1 = MemberDirection(walls[run.first]);
        const int16_t dir = MemberDirection(w);
        columnsOn(i, on);
        if (SamePoint(w.x1, w.y1, before.x2, before.y2) &&
            (dir == dir1 || std::abs(dir - dir1) > 1)) {
            // The order within a run matters, because the search for the neighbours below stops at
            // the first number above c.
            if (!(dir == dir1 || dir1 == 2 || dir == 3)) std::reverse(on.begin(), on.end());
            for (int32_t n : on)
                if (std::find(run.columns.begin(), run.columns.end(), n) == run.columns.end())
                    run.columns.push_back(n);
            run.last = i;
        } else {
            runs.push_back({on, i, i});
        }
    }

    auto pos = [s](int32_t n) {
        MemberRec m;
        MemberGet(kind::kColm, s, n, m);
        return Point{m.x1, m.y1};
    };
    for (const WallRun& run : runs) {
        const std::vector<int32_t>& g = run.columns;
        const MemberRec& startWall = walls[run.first];
        const MemberRec& endWall = walls[run.last];
        int32_t prev = 0, next = 0;
        // Neighbours are found by number and list order, not by distance: with columns 3, 5 and 8
        // and c = 5, prev is 3 and next is 8.
        for (int32_t n : g) {
            if (n > c) break;
            if (n < c) prev = std::max(prev, n);
        }
        // A column standing on the start of the run is its own neighbour there, so it carries half
        // the distance to the next one: 0.91 for a next column 1.82 away. The end of the run is
        // treated the same way.
        if (prev == 0 && SamePoint(col.x1, col.y1, startWall.x1, startWall.y1)) prev = c;
        for (int32_t n : g)
            if (n > c) {
                next = n;
                break;
            }
        if (next == 0 && SamePoint(col.x1, col.y1, endWall.x2, endWall.y2)) next = c;
        // Between two neighbours the column carries half their distance;
        // at the last column of a run, from the middle to the run's end.
        double dx = 0, dy = 0, half = 1.0;
        if (prev != 0 && next != 0) {
            const Point a = pos(prev), b = pos(next);
            dx = double(a.x) - b.x;
            dy = double(a.y) - b.y;
            half = 0.5;
        } else if (prev != 0) {
            // With columns at 0 and 1.82 and the wall ending at 2.73, the last one carries from
            // the middle, 0.91, to the end: 1.82.
            const Point a = pos(prev);
            dx = (double(a.x) + col.x1) / 2 - endWall.x2;
            dy = (double(a.y) + col.y1) / 2 - endWall.y2;
        } else if (next != 0) {
            const Point b = pos(next);
            dx = double(startWall.x1) - (double(b.x) + col.x1) / 2;
            dy = double(startWall.y1) - (double(b.y) + col.y1) / 2;
        } else {
            // With no neighbour and no run end at the column, this run gives no width; the column
            // still counts as being on a wall.
            continue;
        }
        const float span = static_cast<float>(RoundHalfEven(std::hypot(dx, dy) * half, 3));
        // An extent in x, even on a slanting run, books the full length under sx; sy is used when
        // dx is zero to three decimals. The widest run in each direction is kept, not the sum.
        if (!ZeroAt(static_cast<float>(dx), 3)) out.sx = std::max(out.sx, span);
        else out.sy = std::max(out.sy, span);
    }
    return out;
}

}  // namespace zel
