/*
 * Turns the ridge lines of a storey's roofs, seen in elevation, into upright strips with a bottom,
 * a top and an extra thickness. RoofSegmentCut fills gRoofStrips.cut with one band's pieces and
 * cuts them at its limit; callers take borders from the piece ends, and RoofStripCut finds the
 * heights at which pieces cross two borders. The Article 46 path gets strips through an output
 * list, while the wind path collects them in gRoofStrips.strips for RoofStripItemsAdd. The order
 * is binding: cut, open a RoofCutScope, slice, use. The cut list starts at slot 1, and U(1) = 0
 * marks an empty record.
 */
#include "horizontal/roof_strips.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>

#include "common/mended_finding.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "horizontal/mituke_roofs.h"
#include "horizontal/mituke_span_index.h"
#include "horizontal/visible_pieces.h"
#include "horizontal/wall_sections.h"
#include "horizontal/wind_force.h"
#include "horizontal/wind_items.h"
#include "horizontal/wind_links.h"
#include "loads/derived_values.h"
#include "model/cadfunc.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "model/zoning.h"
#include "project/vqgene.h"
#include "walls/wall_mends.h"

namespace zel {

// Both paths share this state and each RoofSegmentCut overwrites the cut list, so its pieces have
// to be used before the next band, side or storey is cut.
RoofStripState gRoofStrips;

namespace {

using mituke::Eq3;
using mituke::R3;

float Interp(float a, float za, float b, float zb, float at) {
    // An upright piece has no slope to follow, so it returns the first value instead of dividing
    // by 0.
    if (b == a) return za;
    return za + (zb - za) * (at - a) / (b - a);
}

// Leaves corners 3 and 4 as they were, so LineClose has to follow.
void EndsSwap(WindMitukeRec& r) {
    std::swap(r.U[1], r.U[2]);
    std::swap(r.V[1], r.V[2]);
    std::swap(r.Z[1], r.Z[2]);
}

// Vertices 3 and 4 of a line are its ends 2 and 1.
void LineClose(WindMitukeRec& r) {
    r.U[3] = r.U[2], r.V[3] = r.V[2], r.Z[3] = r.Z[2];
    r.U[4] = r.U[1], r.V[4] = r.V[1], r.Z[4] = r.Z[1];
}

// One crossing of a strip border by a roof line.
struct Crossing {
    float z = 0;
    // Face flag of the crossing piece: 1 or 3 counts for the windward side, 2 or 3 for the leeward
    // side.
    int16_t s = 0;
    // Ridge member number from U(6), kept so that the offset and slope can be looked up later.
    int32_t ridge = 0;
};

// The lowest and highest crossing of a border over those that count.
struct Extent {
    bool found = false;
    float bottom = 0, top = 0;
    int32_t bottomRidge = 0, topRidge = 0;
};

// On equal heights the first crossing keeps its ridge number. When no crossing counts, found stays
// false and the heights stay 0.
template <typename Counts>
Extent ExtentOf(const std::vector<Crossing>& list, Counts counts) {
    Extent e;
    for (const Crossing& c : list) {
        if (!counts(c)) continue;
        if (!e.found || c.z < e.bottom) e.bottom = c.z, e.bottomRidge = c.ridge;
        if (!e.found || c.z > e.top) e.top = c.z, e.topRidge = c.ridge;
        e.found = true;
    }
    // Heights closer than 0.002 become one, so no sliver is left between them; both ridge numbers
    // stay as found.
    if (e.found && std::fabs(e.top - e.bottom) < 0.002f) e.bottom = e.top;
    return e;
}

// Offset (third value) of a ridge member of the level.
float RidgeOffset(int16_t level, int32_t ridge) {
    MemberRec m;
    // A missing ridge number or a member that is not found counts as no offset.
    if (ridge <= 0 || !MemberGet(kind::kMune, level, ridge, m)) return 0.0f;
    return m.p3;
}

bool RidgeSloped(int16_t level, int32_t ridge) {
    MemberRec m;
    if (ridge <= 0 || !MemberGet(kind::kMune, level, ridge, m)) return false;
    return !Eq3(m.p1, m.p2);
}

// A mono-pitch group that slopes across the elevation of the direction.
bool Across(int16_t g, int16_t j) {
    return ((g == 1 || g == 2) && j == 1) || ((g == 3 || g == 4) && j == 2);
}

}  // namespace

namespace {

// The order of the selection sort below (at each position the first
// strictly smallest start of the rest changes places with it), through a
// tree of minima, when the rounded comparison orders the starts as ranks
// do: the starts fall into groups, equal within (every two of a group
// compare equal) and ordered between. False, and the list untouched,
// otherwise (a NaN, or starts chained a hair apart).
bool SelectionSortByStart(std::vector<WindMitukeRec>& list) {
    // The result has to match the swaps of the plain sort, which differ from a stable sort: starts
    // 2a, 2b, 1 become 1, 2b, 2a, because the 1 changes places with 2a. RoofStripCut takes depths
    // from the last piece that counts, so another order among equals could change them.
    const size_t n = list.size() - 1;  // records 1..n
    if (n < 3) return false;
    std::vector<std::pair<float, size_t>> starts;
    starts.reserve(n);
    for (size_t i = 1; i <= n; ++i) {
        if (!std::isfinite(list[i].U[1])) return false;
        starts.emplace_back(list[i].U[1], i);
    }
    std::sort(starts.begin(), starts.end());
    // rank[record]: its group. The comparison is monotonic in the
    // difference, so the ends of a group and of neighbouring groups decide.
    std::vector<int32_t> rank(n + 1, 0);
    size_t first = 0;
    int32_t group = 0;
    for (size_t i = 0; i < n; ++i) {
        if (i > 0) {
            const float lo = starts[i - 1].first, hi = starts[i].first;
            // The difference is compared both ways. Clearly above starts a new group, equal both
            // ways stays in the group, and a mixed answer means there is no ranking.
            const int up = mituke::Cmp(hi - lo, 4), down = mituke::Cmp(lo - hi, 4);
            if (up > 0 && down < 0) {
                ++group;
                first = i;
            } else if (up != 0 || down != 0) {
                return false;
            }
            // Neighbours can be equal while the two ends of their group are not. Such a chain has
            // no ranking either, and the plain sort decides.
            const float a = starts[first].first, b = hi;
            if (mituke::Cmp(b - a, 4) != 0 || mituke::Cmp(a - b, 4) != 0) return false;
        }
        rank[starts[i].second] = group;
    }
    std::vector<int32_t> at(n);  // the rank of the record now at position k + 1
    for (size_t k = 0; k < n; ++k) at[k] = rank[k + 1];
    size_t size = 1;
    while (size < n) size *= 2;
    constexpr size_t kNone = static_cast<size_t>(-1);
    std::vector<size_t> tree(2 * size, kNone);  // leaf k: position k + 1 while unplaced
    // The smaller rank wins, and on equal ranks the lower position, which is the record the plain
    // scan would find first.
    auto better = [&](size_t a, size_t b) {
        if (a == kNone) return b;
        if (b == kNone) return a;
        return at[b] < at[a] || (at[b] == at[a] && b < a) ? b : a;
    };
    auto update = [&](size_t k) {
        // Starts at the parent of the leaf and ends at the root, so one change costs the height of
        // the tree and not a scan of the rest.
        for (k = (k + size) / 2; k >= 1; k /= 2) tree[k] = better(tree[2 * k], tree[2 * k + 1]);
    };
    for (size_t k = 0; k < n; ++k) tree[size + k] = k;
    for (size_t k = size - 1; k >= 1; --k) tree[k] = better(tree[2 * k], tree[2 * k + 1]);
    for (size_t p = 0; p + 1 < n; ++p) {
        // The root gives the position of the record to place next. Leaf p is emptied because
        // position p is final after this step and must not be chosen again.
        const size_t best = tree[1];
        tree[size + p] = kNone;
        if (best != p) {
            std::swap(list[p + 1], list[best + 1]);
            std::swap(at[p], at[best]);
            update(best);  // holds the record from p now
        }
        update(p);
    }
    return true;
}

}  // namespace

// With turn, pieces are also put left to right and empty records go to the back. Without it just
// the order changes, which the split list needs because its Kind carries an index.
void CutPieceSort(std::vector<WindMitukeRec>& list, bool turn) {
    if (list.size() <= 1) return;
    if (turn)
        for (size_t i = 1; i < list.size(); ++i) {
            WindMitukeRec& r = list[i];
            if (r.U[1] == 0.0f) {
                // 999 sorts empty records behind the real starts. The last loop sets them back to
                // 0 with Kind 0, so readers testing either value pass over them.
                r.U[1] = 999.0f;
            } else if (R3(r.U[1] - r.U[2]) > 0.0f) {
                EndsSwap(r);
                LineClose(r);
            }
        }
    // Selection sort: equal starts keep their order.
    if (SelectionSortByStart(list)) {
        // done in n log n
    } else
    for (size_t p = 1; p + 1 < list.size(); ++p) {
        size_t best = p;
        for (size_t q = p + 1; q < list.size(); ++q)
            if (mituke::Cmp(list[q].U[1] - list[best].U[1], 4) < 0) best = q;
        if (best != p) std::swap(list[p], list[best]);
    }
    if (turn)
        for (size_t i = 1; i < list.size(); ++i)
            if (list[i].U[1] == 999.0f) list[i].U[1] = 0.0f, list[i].Kind = 0;
}

// Collects the ridge pieces of one level and direction in the current zone: level a + 1 for band
// 1, level a for band 2. It works on copies, so the changed face flag below does not reach
// gMituke.
void RoofSegmentCollect(int16_t a, int16_t j, int16_t band, int16_t side, RoofPath path) {
    std::vector<WindMitukeRec>& cut = gRoofStrips.cut;
    cut.assign(1, WindMitukeRec{});
    const int16_t L = static_cast<int16_t>(band == 1 ? a + 1 : a);
    const int16_t top = MitukeTopStorey();
    const size_t below = static_cast<size_t>(std::clamp<int>(L - 1, 0, 5));
    const size_t axis = static_cast<size_t>(j);
    for (int32_t i = 1; i <= gMituke.Upper(); ++i) {
        WindMitukeRec r = gMituke.At(i);
        if (r.Kind != kind::kMune || r.Kai != L || r.Houkou != j || !InCurrentZone(r.ZoneCode))
            continue;
        const int16_t F = r.FaceFlag, K = r.RoofKind;
        bool take = false;
        // For Article 46 a piece beyond the walls of the storey below, or above the top storey, is
        // taken for either side. Elsewhere its roof kind has to suit the side: kinds 1 and 2 go
        // with sides 1 and 2, kinds 3 and 4 with side + 2, so kind 4 goes with side 2. Where the
        // kind slopes across the elevation, an equal face flag is enough too.
        if (F > 0 && K > 0 && path == RoofPath::kRei) {
            if (R3(r.U[1] - gMituke.WallMaxPos[below][axis]) >= 0.0f ||
                R3(r.U[2] - gMituke.WallMinPos[below][axis]) <= 0.0f || L == top + 1)
                take = true;
            else if (K == 1 || K == 2)
                take = side == K || (side == F && j == 1);
            else if (K == 3 || K == 4)
                take = K == side + 2 || (j == 2 && side == F);
        } else if (F > 0) {
            take = true;
        } else if (F < 0 && K > 0 && path == RoofPath::kWind) {
            take = true;
            // Negative flags are taken for wind alone. The sign goes because RoofStripCut passes
            // over faces not above 0.
            r.FaceFlag = static_cast<int16_t>(-F);
        }
        if (take) cut.push_back(r);
    }
    CutPieceSort(cut, true);
}

// Band 1 keeps the part of a piece below the line H, band 2 the part above it. The line stands on
// the next floor for band 1 and on the storey's own floor for band 2. With the next floor at 3.2,
// band 1 of Article 46 ends at 3.2 + 1.35 = 4.55.
void RoofSegmentCut(int16_t a, int16_t j, int16_t band, int16_t side, RoofPath path) {
    const int16_t top = MitukeTopStorey();
    const bool wind = path == RoofPath::kWind;
    float H;
    if (band == 2)
        H = MitukeFL(a) + (wind ? MitukeSH(a) / 2 : 1.35f);
    else if (a == top)
        H = 13.0f;
    else
        H = MitukeFL(static_cast<int16_t>(a + 1)) +
            (wind ? MitukeSH(static_cast<int16_t>(a + 1)) / 2 : 1.35f);
    RoofSegmentCollect(a, j, band, side, path);
    std::vector<WindMitukeRec>& cut = gRoofStrips.cut;
    std::vector<WindMitukeRec> split{WindMitukeRec{}};
    const int16_t levelIndex = static_cast<int16_t>(band == 2 ? a - 1 : a);
    for (size_t i = 1; i < cut.size(); ++i) {
        WindMitukeRec& r = cut[i];
        if (r.Kind == 0 || r.U[1] == 0.0f) continue;
        const bool firstLow = R3(r.Z[1] - r.Z[2]) <= 0.0f;
        // The ends are named by height, so the rules below hold for either slope: t and u are
        // position and height of the lower end, v and w of the higher.
        const size_t lo = firstLow ? 1 : 2, hi = firstLow ? 2 : 1;
        const float t = r.U[lo], u = r.Z[lo], v = r.U[hi], w = r.Z[hi];
        const float offset = MitukeZoneOffset(r.ZoneCode, levelIndex);
        // The zone's offset shifts the line, so pieces of different zones may be cut at different
        // heights.
        const float G = H + offset;
        enum { kKeep, kDrop, kSplit } act = kKeep;
        // Pieces wholly below the line go, crossing ones are split, higher ones stay. A sloping
        // piece whose low end lies on the line is split at that very end, which lets it take part
        // in the closing edges below.
        if (band == 2) {
            if (!Eq3(u, w))
                act = R3(G - w) >= 0.0f ? kDrop : (R3(G - u) >= 0.0f ? kSplit : kKeep);
            else
                act = R3(G - u) < 0.0f ? kKeep : kDrop;
        } else if (R3(w - G) <= 0.0f) {
            act = kKeep;
        } else if (a < top) {
            act = R3(G - u) > 0.0f ? kSplit : kDrop;
        } else {
            // In the top storey a piece reaching above the line stays whole.
            act = kKeep;
            if (R3(u - 3.0f - (13.0f + offset)) > 0.0f)
                ErrNgMended(home::kWindForces, "屋根高さが 13.0m を超えています。",
                            mend::kRoofHeight);
        }
        if (act == kDrop) {
            // The record is emptied but not erased, so the indices held by the split list stay
            // valid.
            r.U[1] = 0.0f;
            continue;
        }
        if (act == kKeep) continue;
        // Crossing by proportion: ends at 2.0 and 6.0 with heights 5.0 and 7.0 and the line at 6.0
        // give c = 2.0 + 1.0 / 2.0 * 4.0 = 4.0. A split needs ends of different height, so the
        // divisor is not 0.
        const float c = t + (G - u) / (w - u) * (v - t);
        const float vc = Interp(t, r.V[lo], v, r.V[hi], c);
        // The end that is cut away. The closing step needs it to see whether two pieces were
        // joined there.
        const float farU = band == 2 ? t : v, farZ = band == 2 ? u : w;
        if (band == 2) {
            r.U[lo] = c, r.Z[lo] = G, r.V[lo] = vc;
        } else {
            r.U[hi] = c, r.Z[hi] = G, r.V[hi] = vc;
        }
        if (Eq3(t, v)) r.Z[5] = 0.0f;
        LineClose(r);
        WindMitukeRec s = r;
        if (R3(s.U[1] - s.U[2]) > 0.0f) {
            EndsSwap(s);
            LineClose(s);
        }
        // In the split copy Kind holds the piece's index in cut, negative for band 1, and U(7) and
        // V(7) hold the lost end. The piece in cut keeps its own Kind.
        s.Kind = static_cast<int16_t>(band == 2 ? i : -static_cast<int32_t>(i));
        s.U[7] = farU;
        s.V[7] = farZ;
        split.push_back(s);
    }
    // Closing edges along the cut between neighbouring split pieces.
    if (split.size() > 2) {
        // Sorted by start without turning; the split records keep their Kind.
        CutPieceSort(split, false);
        for (size_t k = 1; k + 1 < split.size(); ++k) {
            const WindMitukeRec& r = split[k];
            const WindMitukeRec& s = split[k + 1];
            // The end at the cut line: the lower end of a band-B part, the
            // higher of a band-A part.
            auto cutPoint = [](const WindMitukeRec& x) {
                const bool firstLow = R3(x.Z[1] - x.Z[2]) <= 0.0f;
                // The sign of Kind tells the band. For Kind -3 with heights 4 and 6 the first end
                // is the low one, the two tests differ, and end 2, the higher, is taken.
                const size_t e = (x.Kind > 0) == firstLow ? 1 : 2;
                return std::array<float, 2>{x.U[e], x.Z[e]};
            };
            const auto P = cutPoint(r), Q = cutPoint(s);
            // Cuts at different heights, as two zone offsets can give, are not joined by a level
            // edge.
            if (!Eq3(P[1], Q[1])) continue;
            bool wanted = false;
            // Two pieces that met at their lost ends get an edge between their cut points.
            // Otherwise the pieces touching the lost ends decide: different lookup results or one
            // shared level piece still ask for an edge, nothing at either end does not.
            if (Eq3(r.U[7], s.U[7]) && Eq3(r.V[7], s.V[7])) {
                wanted = true;
            } else {
                const int32_t g = CutPieceAtPoint(r.U[7], r.V[7], std::abs(r.Kind));
                const int32_t h = CutPieceAtPoint(s.U[7], s.V[7], std::abs(s.Kind));
                if (g != h)
                    wanted = true;
                else if (g > 0)
                    wanted =
                        Eq3(cut[static_cast<size_t>(g)].Z[1], cut[static_cast<size_t>(g)].Z[2]);
            }
            if (!wanted || Eq3(P[0], Q[0])) continue;
            // The edge takes zone, face, roof kind and ridge number from the left piece, so
            // slicing treats it as part of that roof. Appending to cut leaves r and s valid, as
            // they refer to split.
            WindMitukeRec e;
            e.Kind = kind::kMune;
            e.Kai = r.Kai;
            e.Houkou = r.Houkou;
            e.ZoneCode = r.ZoneCode;
            e.U[1] = P[0], e.Z[1] = P[1];
            e.U[2] = Q[0], e.Z[2] = Q[1];
            e.V[1] = r.V[1], e.V[2] = r.V[2];
            LineClose(e);
            e.FaceFlag = r.FaceFlag;
            e.RoofKind = r.RoofKind;
            e.U[6] = r.U[6];
            cut.push_back(e);
        }
    }
    // Sorting comes last because the split records find their pieces by index. With no pieces the
    // list still gets a default record in slot 1.
    if (cut.size() > 1)
        CutPieceSort(cut, true);
    else
        cut.assign(2, WindMitukeRec{});
}

// Compares both ends of each piece at 3 decimals and returns the first match by index, 0 for none.
// The asking piece is excluded so that it does not find itself.
int32_t CutPieceAtPoint(float u, float z, int32_t excluded) {
    const std::vector<WindMitukeRec>& cut = gRoofStrips.cut;
    for (size_t i = 1; i < cut.size(); ++i) {
        if (static_cast<int32_t>(i) == excluded) continue;
        const WindMitukeRec& r = cut[i];
        for (size_t e : {size_t{1}, size_t{2}})
            if (Eq3(r.U[e], u) && Eq3(r.Z[e], z)) return static_cast<int32_t>(i);
    }
    return 0;
}

// Wall positions join the roof ends as borders, so a strip does not run across a wall line. The
// values 0 and 999 close the row; a listed position of 999 or more ends the reading and one not
// above 0 is left out. With simple sections one span from -100 to 100 takes their place.
std::vector<float> StripBreakpointsInit(int16_t storey, int16_t direction) {
    if (gRoofStrips.simpleSections) return {-100.0f, 100.0f};
    std::vector<float> out{0.0f};
    for (float p : WallLinePositionList(direction, storey)) {
        if (p >= 999.0f) break;
        if (p > 0.0f) out.push_back(R3(p));
    }
    out.push_back(999.0f);
    return out;
}

bool BreakpointKnown(const std::vector<float>& borders, float u) {
    return std::any_of(borders.begin(), borders.end(), [&](float b) { return Eq3(b, u); });
}

// Two values equal at 3 decimals lie closer than this.
constexpr float kEq3Reach = 0.002f;

// list_ keeps the order of arrival, sorted_ holds the finite values for the lookup. Callers finish
// adding before they sort the list.
BreakpointList::BreakpointList(std::vector<float> first) : list_(std::move(first)) {
    for (float b : list_)
        if (std::isfinite(b)) sorted_.insert(b);
}

bool BreakpointList::Known(float u) const {
    // Neither a NaN nor an infinity is equal to anything.
    if (!std::isfinite(u)) return false;
    // Looking up the exact value would miss borders that are equal only after rounding. The window
    // yields the candidates and Eq3 decides.
    for (auto it = sorted_.lower_bound(u - kEq3Reach);
         it != sorted_.end() && *it <= u + kEq3Reach; ++it)
        if (Eq3(*it, u)) return true;
    return false;
}

void BreakpointList::Add(float u) {
    if (Known(u)) return;
    // A value that is not finite is never known, so it is appended each time.
    list_.push_back(u);
    if (std::isfinite(u)) sorted_.insert(u);
}

void BreakpointSort(std::vector<float>& borders) {
    // In list order, each border left drops the later ones equal to it at 3
    // decimals (a dropped one is 9999 and drops nothing): the neighbours by
    // value are the only ones that can be equal.
    std::vector<std::pair<float, size_t>> byValue;
    for (size_t i = 0; i < borders.size(); ++i)
        if (std::isfinite(borders[i])) byValue.emplace_back(borders[i], i);
    std::sort(byValue.begin(), byValue.end());
    for (size_t i = 0; i < borders.size(); ++i) {
        const float v = borders[i];
        // A border of 0 and values from 9000 up drop nothing.
        if (v == 0.0f || v >= 9000.0f || !std::isfinite(v)) continue;
        auto it = std::lower_bound(byValue.begin(), byValue.end(),
                                   std::pair<float, size_t>{v - kEq3Reach, 0});
        // For 3.64, 1.82, 3.6402 the first turns the third into 9999, and sorting and trimming
        // leave 1.82, 3.64. The closing border 999 lies below 9000 and stays.
        for (; it != byValue.end() && it->first <= v + kEq3Reach; ++it)
            if (it->second > i && Eq3(borders[it->second], v)) borders[it->second] = 9999.0f;
    }
    std::sort(borders.begin(), borders.end());
    while (!borders.empty() && borders.back() >= 9000.0f) borders.pop_back();
}

// Returns the index of the first auxiliary wall of the level whose span holds both strip ends, 0
// for none. A strip covered by two walls side by side does not count.
int32_t AuxWallOverStrip(int16_t level, float left, float right) {
    if (gMituke.TumaKabeCount == 0) return 0;
    for (int32_t i = 1; i <= gMituke.Upper(); ++i) {
        const WindMitukeRec& r = gMituke.At(i);
        if (r.Kind != kind::kTumakabe || r.Kai != level) continue;
        const float lo = std::min(r.U[1], r.U[2]), hi = std::max(r.U[1], r.U[2]);
        if (R3(left - lo) >= 0.0f && R3(hi - left) >= 0.0f && R3(right - lo) >= 0.0f &&
            R3(hi - right) >= 0.0f)
            return i;
    }
    return 0;
}

namespace {

// The cut pieces by span, and per group and wind side the last piece that
// counts (0 none); null when no scope is open.
struct CutIndex {
    MitukeSpanIndex spans;
    std::map<std::pair<int16_t, bool>, size_t> last;
};
std::unique_ptr<CutIndex> gCutIndex;

}  // namespace

// Indexes the pieces by their present position, so the cut list must not change while the scope is
// open. Scopes must not overlap either: they share one global index, which the end of a scope
// clears.
RoofCutScope::RoofCutScope() {
    gCutIndex = std::make_unique<CutIndex>();
    const std::vector<WindMitukeRec>& cut = gRoofStrips.cut;
    for (size_t i = 1; i < cut.size(); ++i)
        gCutIndex->spans.Add(static_cast<int32_t>(i), cut[i].U[1], cut[i].U[2]);
    gCutIndex->spans.Build();
}

RoofCutScope::~RoofCutScope() { gCutIndex.reset(); }

// Makes the strips between two borders from the heights at which pieces cross them. The ungrouped
// pass takes roof kind 0, the grouping pass runs once per direction 1 to 4 found on isolated
// planes and returns 0 if there is none. Otherwise the result is the number made by this call for
// Article 46, but the size of the shared list for wind, earlier calls included.
int32_t RoofStripCut(int16_t L, int16_t j, float left, float right, std::vector<WindMitukeRec>& out,
                     bool grouping, RoofPath path, int16_t side) {
    std::vector<int16_t> groups;
    if (!grouping) {
        groups.push_back(0);
    } else {
        std::set<int16_t> seen;
        EachUsedPoly(kind::kYanemem, L, [&](int32_t i, const PolyRec& plane) {
            const std::vector<int32_t> ridges = YaneMenRidges(L, i);
            // A plane without a direction is already the ungrouped pass.
            if (plane.i3 >= 1 && plane.i3 <= 4 && YaneMenIsolated(L, i, ridges) != 0 &&
                seen.insert(plane.i3).second)
                groups.push_back(plane.i3);
        });
        if (groups.empty()) return 0;
    }
    const bool BF =
        (path == RoofPath::kRei ? gWindForce.reiWindHoukou : gWindForce.windWindHoukou) != 0;
    int32_t made = 0;
    // Holds the last thickness with a size above 0.01 met at a crossing and carries over from one
    // group to the next.
    float extra = 0.0f;
    const std::vector<WindMitukeRec>& cut = gRoofStrips.cut;
    // Only a piece spanning a border can cross it: with a table, those
    // near either border, in order.
    std::vector<int32_t> near;
    if (gCutIndex) {
        std::vector<int32_t> more;
        gCutIndex->spans.Query(left, left, near);
        gCutIndex->spans.Query(right, right, more);
        near.insert(near.end(), more.begin(), more.end());
        // Restores list order, as a full scan would go: of equal crossings the first is kept, and
        // the last thickness wins. A piece near both borders must appear once.
        std::sort(near.begin(), near.end());
        near.erase(std::unique(near.begin(), near.end()), near.end());
    }
    for (const int16_t g : groups) {
        std::vector<Crossing> lefts, rights;
        float d1 = 0, d2 = 0;
        auto counts = [&](const WindMitukeRec& r, int16_t& s) {
            s = r.FaceFlag;
            // Without the two-sided setting, face 2 and upright pieces do not count.
            if (!BF && (s == 2 || Eq3(r.U[1], r.U[2]))) s = 0;
            return !(r.RoofKind != g || s <= 0 || r.U[1] == 0.0f || R3(r.U[2] - r.U[1]) == 0.0f);
        };
        if (gCutIndex) {
            // The depths are those of the last piece that counts, wherever it is.
            const auto known = gCutIndex->last.find({g, BF});
            // The last counting piece may lie far from these borders, so it is searched in the
            // whole list from the back. The result is kept per group and setting for the borders
            // still to come.
            size_t last = 0;
            if (known != gCutIndex->last.end()) {
                last = known->second;
            } else {
                for (size_t i = cut.size(); i-- > 1 && last == 0;) {
                    int16_t s = 0;
                    if (counts(cut[i], s)) last = i;
                }
                gCutIndex->last[{g, BF}] = last;
            }
            if (last > 0) d1 = cut[last].V[1], d2 = cut[last].V[2];
        }
        const size_t n = gCutIndex ? near.size() : cut.size() - 1;
        for (size_t c = 0; c < n; ++c) {
            const size_t i = gCutIndex ? static_cast<size_t>(near[c]) : c + 1;
            const WindMitukeRec& r = cut[i];
            int16_t s = 0;
            if (!counts(r, s)) continue;
            if (!gCutIndex) d1 = r.V[1], d2 = r.V[2];
            // Only a piece spanning a border can cross it.
            const float lo = std::min(r.U[1], r.U[2]) - 0.001f,
                        hi = std::max(r.U[1], r.U[2]) + 0.001f;
            const bool atLeft = left >= lo && left <= hi, atRight = right >= lo && right <= hi;
            if (!atLeft && !atRight) continue;
            MemberRec line;
            // Position serves as x and height as y, so intersecting the piece with a long upright
            // line at the border gives its height there.
            line.x1 = R3(r.U[1]), line.y1 = R3(r.Z[1]), line.x2 = R3(r.U[2]), line.y2 = R3(r.Z[2]);
            auto add = [&](std::vector<Crossing>& list, float at, int16_t lo, int16_t hi) {
                MemberRec v;
                v.x1 = v.x2 = at;
                v.y1 = -1000.0f;
                v.y2 = 1000.0f;
                float x = 0, y = 0;
                const int16_t cls = MemberIntersect(line, v, x, y);
                if (cls < lo || cls > hi) return;
                const float z = R3(y);
                // Pieces meeting at the border with the same height and face count once, and the
                // first gives the ridge number.
                for (const Crossing& c : list)
                    if (c.z == z && c.s == s) return;
                list.push_back({z, s, static_cast<int32_t>(r.U[6])});
                if (std::fabs(r.Z[5]) > 0.01f) extra = r.Z[5];
            };
            if (atLeft) add(lefts, left, 1, 4);
            if (atRight) add(rights, right, 2, 5);
        }
        if (lefts.empty() || rights.empty()) continue;
        // A single crossing needs face 1 or 3, in a grouped pass too. Among several, a grouped
        // pass takes whatever face they have. The leeward search does the same with 2 or 3 and
        // finds nothing without the two-sided setting.
        auto windward = [&](const std::vector<Crossing>& list) {
            if (list.size() == 1) {
                Extent e;
                if (list[0].s == 1 || list[0].s == 3)
                    e = {true, list[0].z, list[0].z, list[0].ridge, list[0].ridge};
                return e;
            }
            return ExtentOf(list, [&](const Crossing& c) { return g > 0 || c.s == 1 || c.s == 3; });
        };
        auto leeward = [&](const std::vector<Crossing>& list) {
            Extent e;
            if (!BF) return e;
            if (list.size() == 1) {
                if (list[0].s == 2 || list[0].s == 3)
                    e = {true, list[0].z, list[0].z, list[0].ridge, list[0].ridge};
                return e;
            }
            return ExtentOf(list, [&](const Crossing& c) { return g > 0 || c.s == 2 || c.s == 3; });
        };
        Extent wl = windward(lefts), wr = windward(rights);
        Extent ll = leeward(lefts), lr = leeward(rights);
        int16_t group = g;
        // The bottom is raised to the top, so the strip has no height and its area comes from the
        // thickness alone. The code then carries group 0.
        if (Across(g, j)) {
            for (Extent* e : {&wl, &wr, &ll, &lr}) e->bottom = e->top, e->bottomRidge = e->topRidge;
            group = 0;
        }
        // A bottom at height 0 is read as no roof and makes no strip.
        const bool hasW = wl.found && wr.found && wl.bottom != 0.0f && wr.bottom != 0.0f;
        const bool hasL = ll.found && lr.found && ll.bottom != 0.0f && lr.bottom != 0.0f;
        auto strip = [&](Extent el, Extent er, int16_t face) {
            // In the other direction a group's strip gets a level bottom at the higher end: 5.2
            // and 5.6 both become 5.6.
            if (group > 0 && R3(std::fabs(el.bottom - er.bottom)) > 0.01f &&
                ((j == 2 && (group == 1 || group == 2)) || (j == 1 && (group == 3 || group == 4))))
                el.bottom = er.bottom = std::max(el.bottom, er.bottom);
            RoofStrip st;
            st.left = left, st.right = right;
            st.bottomLeft = el.bottom, st.topLeft = el.top;
            // A right bottom within 0.002 of the left one is set equal, so the later tests for a
            // level bottom accept it.
            st.bottomRight = std::fabs(er.bottom - el.bottom) < 0.002f ? el.bottom : er.bottom;
            st.topRight = er.top;
            st.extra = extra;
            if (BF) {
                st.extra = 0.0f;
                // With the two-sided setting the thickness is the first ridge offset above 0, the
                // left border before the right and the bottom before the top.
                for (int32_t ridge : {el.bottomRidge, el.topRidge, er.bottomRidge, er.topRidge}) {
                    const float o = RidgeOffset(L, ridge);
                    if (o > 0.0f) {
                        st.extra = o;
                        break;
                    }
                }
            }
            // A wall face standing under a sloping ridge.
            if (!Eq3(wl.top, wl.bottom) && !Eq3(wr.top, wr.bottom) &&
                RidgeSloped(L, wl.bottomRidge)) {
                // An auxiliary wall over the strip takes its place, so its heights go to 0.
                // Otherwise the tiny thickness is a mark that RoofStripItemsAdd reads as a wall
                // and multiplies by 10000: 0.15 travels as 0.000015. Without a thickness 0.00001
                // still sets the mark and comes back as 0.1.
                if (AuxWallOverStrip(L, left, right) != 0)
                    st.bottomLeft = st.topLeft = st.bottomRight = st.topRight = 0.0f;
                else
                    st.extra = extra != 0.0f ? extra / 10000.0f : 0.00001f;
            }
            st.depth1 = d1, st.depth2 = d2;
            // Group 3 with face 1 gives 301; readers take it apart with / 100 and % 100.
            st.code = static_cast<int16_t>(group * 100 + face);
            return st;
        };
        std::vector<RoofStrip> made2;
        if (hasW) {
            made2.push_back(strip(wl, wr, 1));
            // A group sloping across the elevation with a strip on one face gets the same strip on
            // the other. The face 1 strip comes first in either case.
            if (!hasL && Across(g, j)) {
                RoofStrip copy = made2.back();
                copy.code = static_cast<int16_t>(group * 100 + 2);
                made2.push_back(copy);
            }
        }
        if (hasL) {
            RoofStrip st = strip(ll, lr, 2);
            if (!hasW && Across(g, j)) {
                RoofStrip copy = st;
                copy.code = static_cast<int16_t>(group * 100 + 1);
                made2.push_back(copy);
            }
            made2.push_back(st);
        }
        for (size_t k = 0; k < made2.size() && k < 2; ++k) {
            const RoofStrip& st = made2[k];
            if (path == RoofPath::kRei) {
                if (k == 1 && !(st.left > 0.0f)) continue;
                WindMitukeRec rec;
                rec.Kind = kind::kMune;
                rec.Houkou = j;
                rec.Kai = L;
                rec.U[1] = st.left, rec.U[2] = st.right;
                rec.Z[1] = st.bottomLeft, rec.Z[4] = st.topLeft;
                rec.Z[2] = st.bottomRight, rec.Z[3] = st.topRight;
                rec.Z[5] = st.extra;
                rec.V[1] = st.depth1, rec.V[2] = st.depth2;
                // The side asked for replaces the strip's own face, because RoofStripHidden
                // compares it with the faces of the walls.
                rec.FaceFlag = side;
                out.push_back(rec);
                ++made;
            } else {
                gRoofStrips.strips.push_back(st);
            }
        }
    }
    return path == RoofPath::kRei ? made : static_cast<int32_t>(gRoofStrips.strips.size());
}

// Runs the wind path for one band, from cutting to wind items. Sorting puts empty records last, so
// an empty first piece means there is nothing to slice.
void RoofItemsMake(int16_t a, int16_t j, int16_t band, int16_t side) {
    RoofSegmentCut(a, j, band, side, RoofPath::kWind);
    const std::vector<WindMitukeRec>& cut = gRoofStrips.cut;
    if (cut.size() < 2 || cut[1].U[1] == 0.0f) return;
    BreakpointList found(StripBreakpointsInit(a, j));
    for (size_t i = 1; i < cut.size(); ++i) {
        const WindMitukeRec& r = cut[i];
        // Records emptied by the cut have Kind 0 and must not give a border.
        if (r.Kind <= 0 || r.FaceFlag % 100 <= 0 || !(r.U[1] > 0.0f)) continue;
        found.Add(R3(r.U[1]));
        if (!Eq3(r.U[2], r.U[1])) found.Add(R3(r.U[2]));
    }
    std::vector<float>& borders = found.List();
    BreakpointSort(borders);
    // RoofStripCut appends on the wind path, so strips of the previous band have to go first.
    gRoofStrips.strips.clear();
    const int16_t level = static_cast<int16_t>(band == 1 ? a + 1 : a);
    std::vector<WindMitukeRec> none;
    const RoofCutScope byBorder;
    for (size_t k = 0; k + 1 < borders.size(); ++k) {
        if (borders[k + 1] > 9000.0f) break;
        RoofStripCut(level, j, borders[k], borders[k + 1], none, false, RoofPath::kWind, side);
        RoofStripCut(level, j, borders[k], borders[k + 1], none, true, RoofPath::kWind, side);
    }
    if (!gRoofStrips.strips.empty()) RoofStripItemsAdd(a, j, band);
}

namespace {

// With walls, only the pieces of the list whose span meets the strip's, in
// slot order: a wall spanning the strip meets it.
void StripOnWallTop(int16_t a, int16_t j, RoofStrip& st, const MitukeSpanIndex* walls) {
    // A strip with a sloping bottom is left as it is.
    if (!Eq3(st.bottomLeft, st.bottomRight)) return;
    const WindDocObjects doc = WindDoc();
    const int16_t side = static_cast<int16_t>(st.code % 100);
    const std::vector<WindMitukeRec>& list = VisiblePieceTable(a, j);
    std::vector<int32_t> near;
    if (walls) walls->Query(st.left, st.right, near);
    const size_t n = walls ? near.size() : list.size();
    for (size_t c = 0; c < n; ++c) {
        const WindMitukeRec& p = list[walls ? static_cast<size_t>(near[c]) : c];
        if (!VisiblePieceUsed(p) || p.Kind != kind::kWall || p.FaceFlag != side) continue;
        MemberRec m;
        const auto no = static_cast<int32_t>(p.U[6]);
        if (!MemberGet(kind::kWall, a, no, m) ||
            FinishDamyIndex(kind::kWall, static_cast<int16_t>(RoundTo(m.p1, 0)), doc.gene) <= 0)
            continue;
        // The wall has to span the whole strip, and the first that does ends the search.
        if (R3(p.U[1] - st.left) > 0.0f || R3(st.right - p.U[2]) > 0.0f) continue;
        // The wall item reaches its top: the roof counts from there.
        st.bottomLeft = p.Z[4];
        st.bottomRight = p.Z[3];
        if (doc.gene && doc.gene->Yanekoubai() > 0.0f) st.extra = 0.0f;
        return;
    }
}

}  // namespace

void RoofStripOnWallTop(int16_t a, int16_t j, RoofStrip& st) { StripOnWallTop(a, j, st, nullptr); }

// Reads the strips as copies, so the shared list changes its order but not its values. Strips with
// the same left border keep the order in which they were made.
void RoofStripItemsAdd(int16_t a, int16_t j, int16_t band) {
    std::vector<RoofStrip>& strips = gRoofStrips.strips;
    std::stable_sort(strips.begin(), strips.end(),
                     [](const RoofStrip& x, const RoofStrip& y) { return x.left < y.left; });
    const WindDocObjects doc = WindDoc();
    const float pitch = doc.gene ? doc.gene->Yanekoubai() : 0.0f;
    // The walls of the storey by span; the list stays as it is meanwhile.
    MitukeSpanIndex walls;
    const std::vector<WindMitukeRec>& list = VisiblePieceTable(a, j);
    for (size_t k = 0; k < list.size(); ++k)
        if (VisiblePieceUsed(list[k]) && list[k].Kind == kind::kWall)
            walls.Add(static_cast<int32_t>(k), list[k].U[1], list[k].U[2]);
    walls.Build();
    for (RoofStrip st : strips) {
        StripOnWallTop(a, j, st, &walls);
        const float t = R3(std::fabs(st.right - st.left));
        float hL = R3(std::fabs(st.topLeft - st.bottomLeft));
        float hR = R3(std::fabs(st.bottomRight - st.topRight));
        float c = pitch;
        int16_t kindCode = kind::kMune;
        float g;
        if (hL != 0.0f || hR != 0.0f) {
            if (st.extra != 0.0f) {
                const float A = std::fabs(st.extra);
                // A size up to 0.001 is the mark set by RoofStripCut: the item becomes a wall with
                // pitch 0 and gets its thickness back, 0.000015 * 10000 = 0.15. A larger value is
                // a plain thickness and raises both ends.
                if (A > 0.001f) {
                    hL += A, hR += A;
                } else {
                    kindCode = kind::kWall;
                    c = 0.0f;
                    hL += 10000.0f * A, hR += 10000.0f * A;
                }
            }
            // Centroid of the trapezoid: left 2, width 3 and heights 0 and 1 give 2 + 3 * 2 / 3 /
            // 1 = 4. One height is above 0 in this branch, so the divisor is too.
            g = st.left + t * (hL + 2 * hR) / 3 / (hL + hR);
        } else {
            // A strip without height shows its thickness alone. The pitch stays for groups 3 and 4
            // in direction 1 and for groups 1 and 2 in direction 2; otherwise it is 0.
            const int m = st.code / 100;
            if (m < 1 || (j == 1 && m <= 2) || (j == 2 && m > 2)) c = 0.0f;
            hL = hR = std::fabs(st.extra);
            g = st.left + t / 2;
        }
        // Without height and thickness, or without width, no item is added.
        if (R3(t * (hL + hR)) == 0.0f) continue;
        WindItemAdd(a, j, kindCode, band, t, hL, hR, c, g, st.code, (st.depth1 + st.depth2) / 2);
    }
}

}  // namespace zel
