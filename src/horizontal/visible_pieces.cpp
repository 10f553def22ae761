/*
 * Builds, for each level and direction, the list of wall and handrail pieces that count in the
 * projected view, starting from the records in gMituke. VisiblePieceMake resets the shared lists
 * in gVisiblePieces, adds walls and handrails level by level, and then has the wall items made
 * from the result. Every piece goes in through VisiblePieceAdd, which drops it, frees the pieces
 * it displaces, and reuses free slots before growing the list. Handrails are then cut against the
 * walls already in their list, so from level 2 up to the top storey the walls must go in first. A
 * fill scope adds a span index and a free-slot heap that speed up these steps; without one, the
 * same steps scan whole lists.
 */
#include "horizontal/visible_pieces.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "common/mended_finding.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "horizontal/mituke_cover.h"
#include "horizontal/mituke_span_index.h"
#include "horizontal/roof_strips.h"
#include "horizontal/wall_items.h"
#include "horizontal/wall_sections.h"
#include "horizontal/wind_items.h"
#include "model/cadfunc.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "model/zoning.h"
#include "platform/platform.h"
#include "walls/wall_mends.h"

namespace zel {

// Indexed by level 1 to 4 and direction 1 to 2. The entries at index 0 are not handed out by
// VisiblePieceTable, but they are reset and resized with the rest.
VisiblePieceState gVisiblePieces;

namespace {

using mituke::Eq3;
using mituke::R3;
using mituke::Sign;

// Stands in for a list when level or direction is out of range. VisiblePieceAdd recognises it by
// its address and stores nothing in it.
std::vector<WindMitukeRec> gNoList;

bool IsRoofLine(const WindMitukeRec& r) { return r.Kind == kind::kMune; }

// Linear value at u on the edge (ua, za)-(ub, zb).
float At(float ua, float za, float ub, float zb, float u) {
    // An edge with no width would divide by zero, so its first height serves for any u.
    if (R3(ub - ua) == 0.0f) return za;
    return za + (zb - za) * (u - ua) / (ub - ua);
}

// Corners 1 and 2 are the ends of the bottom edge, 4 and 3 those of the top edge, with 4 above 1
// and 3 above 2.
float BottomAt(const WindMitukeRec& r, float u) { return At(r.U[1], r.Z[1], r.U[2], r.Z[2], u); }
float TopAt(const WindMitukeRec& r, float u) { return At(r.U[4], r.Z[4], r.U[3], r.Z[3], u); }
float DepthAt(const WindMitukeRec& r, float u) { return At(r.U[1], r.V[1], r.U[2], r.V[2], u); }

// The part of piece r between ua and ub with the given bottom and top
// heights at its ends.
WindMitukeRec Part(const WindMitukeRec& r, float ua, float ub, float b1, float b2, float t1,
                   float t2) {
    // Starts from a full copy, so kind, zone, level and face carry over; a part taken from a freed
    // record would therefore be free too.
    WindMitukeRec p = r;
    // Corner 5 repeats corner 1 to close the outline, so both must be set together.
    p.U[1] = p.U[4] = p.U[5] = ua;
    p.U[2] = p.U[3] = ub;
    // Depth is read along the bottom edge and given to the top corners as well.
    p.V[1] = p.V[4] = p.V[5] = DepthAt(r, ua);
    p.V[2] = p.V[3] = DepthAt(r, ub);
    p.Z[1] = p.Z[5] = b1;
    p.Z[2] = b2;
    p.Z[4] = t1;
    p.Z[3] = t2;
    return p;
}

// Where f(u) - g(u), linear on [ua, ub], changes sign strictly inside.
void CrossingAdd(float ua, float ub, float fa, float fb, float ga, float gb,
                 std::vector<float>& cuts) {
    const float da = fa - ga, db = fb - gb;
    // A difference of zero at an end is no cut, because the ends bound the interval already. It
    // also keeps the divisor below from being zero, as da and db then have opposite signs.
    if (R3(da) == 0.0f || R3(db) == 0.0f || (da > 0) == (db > 0)) return;
    // Example: on [0, 3] with da = 2 and db = -1 the cut falls at 0 + 3 * 2 / 3 = 2.
    cuts.push_back(ua + (ub - ua) * da / (da - db));
}

// The parts of r within [ua, ub] between lower(u) and upper(u), each
// a linear function given by its end values; a part where upper > lower.
template <typename Lo, typename Hi>
void BetweenParts(const WindMitukeRec& r, float ua, float ub, Lo lower, Hi upper,
                  const std::vector<float>& extraCuts, std::vector<WindMitukeRec>& out) {
    std::vector<float> cuts{ua, ub};
    // Cuts on or outside the ends are dropped, so they make no empty intervals.
    for (float c : extraCuts)
        if (R3(c - ua) > 0.0f && R3(ub - c) > 0.0f) cuts.push_back(c);
    std::sort(cuts.begin(), cuts.end());
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        const float a = cuts[i], b = cuts[i + 1];
        if (R3(b - a) <= 0.0f) continue;
        // The caller passes the crossings as cuts, so the sign of upper - lower does not change
        // within an interval and the middle decides for all of it. Testing an end instead could
        // hit a crossing, where the difference is zero.
        const float mid = (a + b) / 2;
        if (R3(upper(mid) - lower(mid)) <= 0.0f) continue;
        out.push_back(Part(r, a, b, lower(a), lower(b), upper(a), upper(b)));
    }
}

// Compares span and heights only; depth is left out because Part derives it from the same record.
bool SameWhole(const WindMitukeRec& part, const WindMitukeRec& h) {
    return Eq3(part.U[1], h.U[1]) && Eq3(part.U[2], h.U[2]) && Eq3(part.Z[1], h.Z[1]) &&
           Eq3(part.Z[2], h.Z[2]) && Eq3(part.Z[3], h.Z[3]) && Eq3(part.Z[4], h.Z[4]);
}

bool SameVertices(const WindMitukeRec& p, const WindMitukeRec& q) {
    // A roof line is described by its first two corners, so the others are not compared.
    const int n = IsRoofLine(p) ? 2 : 4;
    for (size_t k = 1; k <= static_cast<size_t>(n); ++k)
        if (!Eq3(p.U[k], q.U[k]) || !Eq3(p.V[k], q.V[k]) || !Eq3(p.Z[k], q.Z[k])) return false;
    return true;
}

// While a fill scope is open: per list the slots by every span they have
// held, and the free slots as a heap (an entry is checked when taken). A
// slot freed from outside VisiblePieceAdd makes the free slots unknown
// until the next add looks them up again.
struct ListIndex {
    // Spans are added but not taken out when a slot is freed or refilled, so a query can return
    // slots that no longer match. Whoever uses the result must look at the record itself.
    MitukeSpanGrid spans;
    std::vector<int32_t> free;
    bool freeKnown = false;
};
struct FillIndex {
    std::array<std::array<ListIndex, 3>, 5> lists;
    std::vector<int32_t> near;
};
std::unique_ptr<FillIndex> gFill;

// Null means no scope is open or the list has no index; callers then fall back to scanning the
// list.
ListIndex* IndexOf(int16_t level, int16_t direction) {
    if (!gFill || level < 1 || level > 4 || direction < 1 || direction > 2) return nullptr;
    return &gFill->lists[static_cast<size_t>(level)][static_cast<size_t>(direction)];
}

void FreePush(ListIndex& index, int32_t slot) {
    index.free.push_back(slot);
    // With std::greater the smallest slot is at the front, so the heap gives the same slot as a
    // scan from the start would.
    std::push_heap(index.free.begin(), index.free.end(), std::greater<>());
}

// Marks all lists, because HandrailWallClip and RoofPieceCheck free a record by reference and know
// neither its list nor its slot.
void FreeSlotsUnknown() {
    if (!gFill) return;
    for (auto& row : gFill->lists)
        for (ListIndex& l : row) l.freeKnown = false;
}

// The first free slot of the list, or -1.
int32_t FirstFree(std::vector<WindMitukeRec>& list, ListIndex* index) {
    if (!index) {
        for (size_t s = 0; s < list.size(); ++s)
            if (!VisiblePieceUsed(list[s])) return static_cast<int32_t>(s);
        return -1;
    }
    if (!index->freeKnown) {
        // Clearing first also discards entries pushed while the free slots were unknown, so
        // nothing is listed twice after the rebuild.
        index->free.clear();
        for (size_t s = 0; s < list.size(); ++s)
            if (!VisiblePieceUsed(list[s])) index->free.push_back(static_cast<int32_t>(s));
        std::make_heap(index->free.begin(), index->free.end(), std::greater<>());
        index->freeKnown = true;
    }
    // The slot returned has already left the heap, so the caller must fill it. Entries that are in
    // use again are simply thrown away here.
    while (!index->free.empty()) {
        const int32_t s = index->free.front();
        std::pop_heap(index->free.begin(), index->free.end(), std::greater<>());
        index->free.pop_back();
        if (s < static_cast<int32_t>(list.size()) && !VisiblePieceUsed(list[static_cast<size_t>(s)]))
            return s;
    }
    return -1;
}

}  // namespace

VisiblePieceFillScope::VisiblePieceFillScope() {
    if (gFill) return;  // nested: the outer index serves
    owner_ = true;
    // Must exist before the loops below, since IndexOf returns null without it.
    gFill = std::make_unique<FillIndex>();
    // Cells about as wide as the model's pieces of each list.
    std::array<std::array<std::array<double, 2>, 3>, 5> sum{};
    for (int32_t i = 1; i <= gMituke.Upper(); ++i) {
        const WindMitukeRec& r = gMituke.At(i);
        if ((r.Kind != kind::kWall && r.Kind != kind::kTumakabe && r.Kind != kind::kBwall) ||
            r.Kai < 1 || r.Kai > 4 || r.Houkou < 1 || r.Houkou > 2)
            continue;
        const double len = std::fabs(static_cast<double>(r.U[2]) - r.U[1]);
        // One infinite or NaN length would spoil the average for the whole list.
        if (!std::isfinite(len)) continue;
        auto& s = sum[static_cast<size_t>(r.Kai)][static_cast<size_t>(r.Houkou)];
        s[0] += len;
        s[1] += 1;
    }
    for (int16_t level = 1; level <= 4; ++level)
        for (int16_t dir = 1; dir <= 2; ++dir) {
            const auto& s = sum[static_cast<size_t>(level)][static_cast<size_t>(dir)];
            ListIndex& index = *IndexOf(level, dir);
            // The cell width is the mean piece length: two pieces of 2 and 4 give 3. A list
            // without pieces gets 1, which avoids dividing by zero.
            index.spans = MitukeSpanGrid(s[1] > 0 ? static_cast<float>(s[0] / s[1]) : 1.0f);
            const std::vector<WindMitukeRec>& list = VisiblePieceTable(level, dir);
            // Pieces already in the lists are indexed as well, or adds within the scope would not
            // be compared with them.
            for (size_t k = 0; k < list.size(); ++k)
                if (VisiblePieceUsed(list[k]))
                    index.spans.Add(static_cast<int32_t>(k), list[k].U[1], list[k].U[2]);
        }
}

VisiblePieceFillScope::~VisiblePieceFillScope() {
    if (owner_) gFill.reset();
}

std::vector<WindMitukeRec>& VisiblePieceTable(int16_t level, int16_t direction) {
    if (level < 1 || level > 4 || (direction != 1 && direction != 2)) {
        gNoList.clear();
        return gNoList;
    }
    return gVisiblePieces.lists[static_cast<size_t>(level)][static_cast<size_t>(direction)];
}

int32_t VisiblePieceMake(bool simpleSections, int16_t firstStorey) {
    WindItemTableEmpty();
    // Each list restarts with a single blank record, which the first add can fill without growing
    // the list.
    for (auto& row : gVisiblePieces.lists)
        for (auto& l : row) l.assign(1, WindMitukeRec{});
    gVisiblePieces.capacity = 0;
    gRoofStrips.simpleSections = simpleSections;
    // The old results are already cleared here, so a model without data leaves empty tables and a
    // count of 0.
    if (gMituke.MitukeUsedCount == 0) {
        std::string text = "見付面積算定のためのﾃﾞｰﾀが不足している可能性があります。";
        if (gModel.ZoneCalcOn != 0)
            text = "ゾーンNo." + std::to_string(gModel.CurrentZone + 1) + "で" + text;
        ErrNgMended(home::kProjectedAreas, text, mend::kProjectedData);
        return 0;
    }
    WallLineSectionMake();
    const int16_t top = MitukeTopStorey();
    {
        // The block ends the scope, and with it the index, before the wall items are made.
        const VisiblePieceFillScope filling;
        for (int16_t j = 1; j <= 2; ++j) {
            // At top + 1 the handrails go in before the walls, so the walls added there later do
            // not cut them. With top = 4 this is level 5, which has no list, and nothing is added.
            LevelHandrailPiecesAdd(static_cast<int16_t>(top + 1), j);
            for (int16_t k = 1; k <= top; ++k) {
                LevelWallPiecesAdd(k, j);
                if (k >= 2) LevelHandrailPiecesAdd(k, j);
            }
            LevelWallPiecesAdd(static_cast<int16_t>(top + 1), j);
        }
    }
    WallItemsMake(firstStorey);
    return WindItemCount();
}

void LevelWallPiecesAdd(int16_t level, int16_t direction) {
    // Works on copies because the start is altered for sorting and gMituke must stay as it is.
    std::vector<WindMitukeRec> copies;
    for (int32_t i = 1; i <= gMituke.Upper(); ++i) {
        const WindMitukeRec& r = gMituke.At(i);
        if ((r.Kind != kind::kWall && r.Kind != kind::kTumakabe) || r.Houkou != direction ||
            r.Kai != level || !InCurrentZone(r.ZoneCode))
            continue;
        copies.push_back(r);
        // A start of exactly 0 becomes 999, sorts to the end and is left out below, like any start
        // of 900 or more.
        if (copies.back().U[1] == 0.0f) copies.back().U[1] = 999.0f;
    }
    // Stable: equal starts keep the model's order.
    std::stable_sort(
        copies.begin(), copies.end(),
        [](const WindMitukeRec& a, const WindMitukeRec& b) { return R3(a.U[1] - b.U[1]) < 0.0f; });
    for (const WindMitukeRec& r : copies)
        if (r.U[1] < 900.0f) VisiblePieceAdd(r);
}

void VisiblePieceAdd(const WindMitukeRec& p) {
    if (p.Kind == kind::kTumakabe && AuxWallOnFigureLine(p) == 1) return;
    // A zero in any of the three fields means the record belongs to no list or is free.
    if (p.Kai * p.Houkou * p.Kind == 0) return;
    std::vector<WindMitukeRec>& list = VisiblePieceTable(p.Kai, p.Houkou);
    if (&list == &gNoList) return;
    ListIndex* index = IndexOf(p.Kai, p.Houkou);
    // True when p stays out; q may give way.
    auto hidden = [&](size_t slot) {
        WindMitukeRec& q = list[slot];
        if (!VisiblePieceUsed(q) || q.Houkou != p.Houkou || q.FaceFlag != p.FaceFlag ||
            q.Kind != p.Kind || q.Kai != p.Kai)
            return false;
        if (SameVertices(p, q)) return true;
        const int16_t o = VisiblePieceOverlap(p, q);
        if (o == 1) return true;
        if (o == -1) {
            q.Kind = 0;
            if (index) FreePush(*index, static_cast<int32_t>(slot));
        }
        return false;
    };
    // Only a piece whose span meets p's can show it or give way: with an
    // index, those in slot order.
    if (index && index->spans.Query(p.U[1], p.U[2], gFill->near)) {
        for (int32_t slot : gFill->near)
            if (slot < static_cast<int32_t>(list.size()) && hidden(static_cast<size_t>(slot)))
                return;
    } else {
        for (size_t slot = 0; slot < list.size(); ++slot)
            if (hidden(slot)) return;
    }
    const int32_t slot = FirstFree(list, index);
    if (slot >= 0) {
        list[static_cast<size_t>(slot)] = p;
        // The slot's earlier spans stay in the index beside the new one; hidden() sorts out
        // matches that no longer apply.
        if (index) index->spans.Add(slot, p.U[1], p.U[2]);
        return;
    }
    list.push_back(p);
    const int32_t n = static_cast<int32_t>(list.size());
    if (index) index->spans.Add(n - 1, p.U[1], p.U[2]);
    // Every list keeps the common capacity.
    if (n > gVisiblePieces.capacity) {
        gVisiblePieces.capacity = n;
        for (int16_t level = 0; level < 5; ++level)
            for (int16_t dir = 0; dir < 3; ++dir) {
                auto& l = gVisiblePieces.lists[static_cast<size_t>(level)][static_cast<size_t>(dir)];
                const int32_t old = static_cast<int32_t>(l.size());
                if (old >= n) continue;
                l.resize(static_cast<size_t>(n));
                if (ListIndex* other = IndexOf(level, dir))
                    for (int32_t s = old; s < n; ++s) FreePush(*other, s);
            }
    }
}

// Returns 1 when p is to stay out, -1 when q gives way and 0 when both stay. VisiblePieceAdd
// passes the new piece as p and the stored one as q.
int16_t VisiblePieceOverlap(const WindMitukeRec& p, const WindMitukeRec& q) {
    // Spans that only touch at an end do not overlap.
    if (R3(p.U[2] - q.U[1]) <= 0.0f || R3(p.U[1] - q.U[2]) >= 0.0f) return 0;
    // A span reaching past the other at both ends wins, whatever the zones and heights.
    if (R3(p.U[1] - q.U[1]) < 0.0f && R3(q.U[2] - p.U[2]) < 0.0f) return -1;
    if (R3(q.U[1] - p.U[1]) < 0.0f && R3(p.U[2] - q.U[2]) < 0.0f) return 1;
    if (p.ZoneCode != q.ZoneCode) {
        // From here the spans overlap partly or share an end. Between different zones the piece in
        // a shared zone gives way, p first if both are shared.
        if (ZoneShared(p.ZoneCode)) return 1;
        if (ZoneShared(q.ZoneCode)) return -1;
        return 0;
    }
    const int16_t a = Sign(R3(p.Z[4] - q.Z[4])), b = Sign(R3(p.Z[3] - q.Z[3]));
    // Equal tops count against p, so the stored piece keeps its place.
    if (a <= 0 && b <= 0) return 1;
    if (a == 1 && b == 1) return -1;
    // The tops cross, so the higher end of each is compared. With p going from 2 to 5 and q from 4
    // to 3, 5 beats 4 and q gives way; a tie keeps q.
    if (a == -1 && b == 1) return R3(p.Z[3] - q.Z[4]) > 0.0f ? -1 : 1;
    if (a == 1 && b == 0) return -1;
    if (a == 1 && b == -1) return R3(p.Z[4] - q.Z[3]) > 0.0f ? -1 : 1;
    return -1;  // a = 0, b = 1
}

int16_t AuxWallOnFigureLine(const WindMitukeRec& p) {
    const auto a = MitukePlanPoint(p, 1), b = MitukePlanPoint(p, 2);
    int16_t found = 0;
    // Returning false ends the walk at the first matching line, since one is enough.
    EachUsedMemberWhile(kind::kTempLine, p.Kai, [&](int32_t, const MemberRec& line) {
        if (std::abs(SegmentRelation(a[0], a[1], b[0], b[1], line.x1, line.y1, line.x2, line.y2)) >
                6 &&
            line.p1 < 0.0f) {
            found = 1;
            return false;
        }
        return true;
    });
    return found;
}

// Works in two stages: handrails are cut by the walls until hardly any new parts arise, then those
// judged hidden behind a wall are removed. A list without handrails is left early.
void LevelHandrailPiecesAdd(int16_t level, int16_t direction) {
    for (int32_t i = 1; i <= gMituke.Upper(); ++i) {
        const WindMitukeRec& r = gMituke.At(i);
        if (r.Kind == kind::kBwall && r.Kai == level && r.Houkou == direction &&
            InCurrentZone(r.ZoneCode))
            VisiblePieceAdd(r);
    }
    std::vector<WindMitukeRec>& list = VisiblePieceTable(level, direction);
    if (std::none_of(list.begin(), list.end(),
                     [](const WindMitukeRec& r) { return r.Kind == kind::kBwall; }))
        return;
    // Only a wall whose span meets a handrail's can cut or hide it; the
    // walls keep their slots while the handrails are compared with them.
    MitukeSpanIndex walls;
    std::vector<int32_t> near;
    auto wallsIndex = [&] {
        walls = MitukeSpanIndex{};
        for (size_t w = 0; w < list.size(); ++w)
            if (list[w].Kind == kind::kWall)
                walls.Add(static_cast<int32_t>(w), list[w].U[1], list[w].U[2]);
        walls.Build();
    };
    std::vector<WindMitukeRec> work;
    for (int passes = 0;;) {
        // Parts are collected and added only after the loop, because adding can resize the list
        // and invalidate the references passed to HandrailWallClip.
        work.clear();
        wallsIndex();
        for (size_t h = 0; h < list.size(); ++h) {
            if (list[h].Kind != kind::kBwall) continue;
            walls.Query(list[h].U[1], list[h].U[2], near);
            for (const int32_t at : near) {
                const auto w = static_cast<size_t>(at);
                if (w == h || list[w].Kind != kind::kWall || list[w].FaceFlag != list[h].FaceFlag)
                    continue;
                const int16_t r = HandrailWallClip(list[w], list[h], 1, work);
                // A handrail cut away has nothing left to compare.
                if (r == 1 || list[h].Kind != kind::kBwall) break;
            }
        }
        // The list may grow while the work list is added.
        for (const WindMitukeRec& r : work) VisiblePieceAdd(r);
        // A single part ends the passes, as does none; two or more are compared with the walls
        // again. After the fifth such pass a message is shown and the work goes on with what is
        // there.
        if (work.size() <= 1) break;
        if (++passes >= 5) {
            MsgBox("手摺ﾃﾞｰﾀの見付用ﾃﾞｰﾀ作成で収斂しませんでした", kOkOnly);
            break;
        }
    }
    wallsIndex();
    for (size_t h = 0; h < list.size(); ++h) {
        if (list[h].Kind != kind::kBwall) continue;
        walls.Query(list[h].U[1], list[h].U[2], near);
        for (const int32_t at : near) {
            const auto w = static_cast<size_t>(at);
            if (w == h || list[w].Kind != kind::kWall || list[w].FaceFlag != list[h].FaceFlag)
                continue;
            if (MitukeCompare(3, list[h], list[w]) == -1 &&
                HandrailHiddenRemove(level, direction, static_cast<int32_t>(h + 1), list[w].U[1],
                                     list[w].U[2]) == 1)
                break;
        }
    }
}

// Replaces h by the parts of it that w leaves visible, appended to work. Returns 0 when the clip
// is not made or h comes through whole, otherwise 1 or -1, with h freed in both cases.
int16_t HandrailWallClip(WindMitukeRec& w, WindMitukeRec& h, int16_t flag,
                         std::vector<WindMitukeRec>& work) {
    if ((IsRoofLine(w) || IsRoofLine(h)) && RoofPieceCheck(w, h) == 0) return 0;
    if (MitukeCompare(1, w, h) == 0) return 0;
    const int16_t d = MitukeCompare(2, w, h);
    int16_t result = 1;
    // A nonzero flag cuts even when the second comparison gives 1 and reports that as -1; with
    // flag 0 such a pair is left alone.
    if (flag != 0) {
        result = d == 1 ? -1 : 1;
    } else if (d == 1) {
        return 0;
    }
    const float wa = std::min(w.U[1], w.U[2]), wb = std::max(w.U[1], w.U[2]);
    const float ha = std::min(h.U[1], h.U[2]), hb = std::max(h.U[1], h.U[2]);
    const bool line = IsRoofLine(h);
    // Heights of the handrail (a line has one edge) and of the wall.
    auto hBot = [&](float u) { return BottomAt(h, u); };
    auto hTop = [&](float u) { return line ? BottomAt(h, u) : TopAt(h, u); };
    auto wBot = [&](float u) { return BottomAt(w, u); };
    auto wTop = [&](float u) { return IsRoofLine(w) ? BottomAt(w, u) : TopAt(w, u); };

    std::vector<WindMitukeRec> parts;
    // What sticks out beside the wall keeps its full height. A handrail from 0 to 10 and a wall
    // from 4 to 6 leave 0 to 4 and 6 to 10.
    if (R3(wa - ha) > 0.0f)
        parts.push_back(Part(h, ha, wa, hBot(ha), hBot(wa), hTop(ha), hTop(wa)));
    if (R3(hb - wb) > 0.0f)
        parts.push_back(Part(h, wb, hb, hBot(wb), hBot(hb), hTop(wb), hTop(hb)));
    const float sa = std::max(wa, ha), sb = std::min(wb, hb);
    if (R3(sb - sa) > 0.0f) {
        std::vector<float> cuts;
        // Cutting where the handrail's top or bottom meets the wall's top keeps each part's edges
        // straight, because max(hBot, wTop) bends at such a point.
        CrossingAdd(sa, sb, hTop(sa), hTop(sb), wTop(sa), wTop(sb), cuts);
        CrossingAdd(sa, sb, hBot(sa), hBot(sb), wTop(sa), wTop(sb), cuts);
        if (line) {
            // The line where it runs above the wall's top.
            std::vector<WindMitukeRec> above;
            BetweenParts(
                h, sa, sb, [&](float u) { return wTop(u); }, [&](float u) { return hTop(u); }, cuts,
                above);
            for (WindMitukeRec& p : above) {
                // The part came back with the wall's top as its lower edge; a line has no height,
                // so both edges are set to the line itself.
                p.Z[1] = p.Z[5] = p.Z[4];
                p.Z[2] = p.Z[3];
                parts.push_back(p);
            }
        } else {
            // Keeps what rises above the wall. A handrail from 2 to 3 behind a wall top of 2.5
            // leaves 2.5 to 3.
            BetweenParts(
                h, sa, sb, [&](float u) { return std::max(hBot(u), wTop(u)); },
                [&](float u) { return hTop(u); }, cuts, parts);
        }
        const bool levelBottom = Eq3(h.Z[1], h.Z[2]);
        // Looks for a strip showing beneath the wall, but not for a level-bottomed handrail on the
        // wall's own storey.
        if (R3(w.Z[1] - h.Z[1]) > 0.0f && !(w.Kai == h.Kai && levelBottom)) {
            std::vector<float> low;
            CrossingAdd(sa, sb, hTop(sa), hTop(sb), wBot(sa), wBot(sb), low);
            CrossingAdd(sa, sb, hBot(sa), hBot(sb), wBot(sa), wBot(sb), low);
            if (line) {
                std::vector<WindMitukeRec> below;
                BetweenParts(
                    h, sa, sb, [&](float u) { return hBot(u); }, [&](float u) { return wBot(u); },
                    low, below);
                for (WindMitukeRec& p : below) {
                    p.Z[4] = p.Z[1];
                    p.Z[3] = p.Z[2];
                    parts.push_back(p);
                }
            } else {
                BetweenParts(
                    h, sa, sb, [&](float u) { return hBot(u); },
                    [&](float u) { return std::min(hTop(u), wBot(u)); }, low, parts);
            }
        }
    }
    for (const WindMitukeRec& p : parts) {
        // A part equal to h means the wall takes nothing away, so h stays in its slot.
        if (SameWhole(p, h)) return 0;
        work.push_back(p);
    }
    // Freed only now, because the parts copy h's kind. If there are no parts, the handrail is
    // hidden completely and disappears.
    h.Kind = kMitukeFree;
    FreeSlotsUnknown();
    return result;
}

// Returns 1 when clipping q by p may go on and 0 when it must not. It can free q itself even
// though it returns 0, so callers have to look at q's kind afterwards.
int16_t RoofPieceCheck(WindMitukeRec& p, WindMitukeRec& q) {
    if (p.Kind == kMitukeFree || q.Kind == kMitukeFree || Eq3(p.U[1], p.U[2])) return 0;
    const int16_t a = MitukeCompare(3, p, q), d = MitukeCompare(2, p, q),
                  s = MitukeCompare(1, p, q);
    // A q without width can't be cut into parts: it is either freed whole, when it lies strictly
    // within p's span, or left alone.
    if (Eq3(q.U[1], q.U[2])) {
        if (IsRoofLine(q) && d == -1 && R3(p.U[1] - q.U[1]) < 0.0f &&
            R3(q.U[2] - p.U[2]) < 0.0f) {
            q.Kind = kMitukeFree;
            FreeSlotsUnknown();
        }
        return 0;
    }
    if (a == 1 || IsRoofLine(p)) {
        if (d == -1 || !IsRoofLine(q)) return 1;
        if (d != 0) return 0;
        const size_t axis = q.Houkou == 1 ? 2 : 1;
        // The clamp keeps the index into WallMaxPos within 0 to 5 whatever level the record
        // carries.
        const size_t storey = static_cast<size_t>(std::clamp<int16_t>(q.Kai, 0, 5));
        if (q.Kai <= MitukeTopStorey() && s == 0 &&
            Eq3(std::min(q.V[1], q.V[2]), gMituke.WallMaxPos[storey][axis])) {
            q.Kind = kMitukeFree;
            FreeSlotsUnknown();
        }
        return 0;
    }
    return 0;
}

// Takes a slot counted from 1 and returns 1 only if it freed that handrail. Level 1 and slots
// outside the list are left untouched.
int16_t HandrailHiddenRemove(int16_t level, int16_t direction, int32_t slot, float u1, float u2) {
    if (level == 1) return 0;
    std::vector<WindMitukeRec>& list = VisiblePieceTable(level, direction);
    if (slot < 1 || slot > static_cast<int32_t>(list.size())) return 0;
    WindMitukeRec& h = list[static_cast<size_t>(slot - 1)];
    float a1 = std::min(h.U[1], h.U[2]), z1 = h.Z[1], a2 = std::max(h.U[1], h.U[2]), z2 = h.Z[2];
    float b1, y1, b2, y2;
    // The clipped end points are not used; only the verdict that the span is inside matters.
    if (SpanClip(u1, u2, a1, z1, a2, z2, b1, y1, b2, y2) != span_clip::kInside) return 0;
    h.Kind = kMitukeFree;
    FreeSlotsUnknown();
    return 1;
}

}  // namespace zel
