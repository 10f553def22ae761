/*
 * Cuts, classifies, copies and removes the elevation pieces held in the shared model gMituke,
 * whose records are numbered from 1. Ridge pieces are split at the ends of the walls one storey
 * down, lower ridges and handrails take a face flag from the walls they overlap, some ridge ends
 * are copied with another flag, and roof pieces inside closed wall loops are freed. The steps talk
 * to each other through Kind, FaceFlag and the U, V, Z vertices of the records. Wall flags and the
 * wall extents WallMinPos and WallMaxPos are read here but not computed, so they must be filled
 * beforehand.
 */
#include "horizontal/mituke_cover.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <set>
#include <tuple>
#include <utility>
#include <string>
#include <vector>

#include "common/mended_finding.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "horizontal/mituke_span_index.h"
#include "model/cadfunc.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "walls/wall_mends.h"

namespace zel {

namespace {

using mituke::Eq3;
using mituke::R3;
using mituke::Sign;

bool HasLength(const WindMitukeRec& r) { return !Eq3(r.U[1], r.U[2]); }

// Height of the top edge (vertex 4 to vertex 3) at u.
float TopAt(const WindMitukeRec& r, float u) {
    const float du = r.U[3] - r.U[4];
    // A top edge without width would divide by zero, so vertex 4 gives the height. Otherwise the
    // edge is treated as an endless line: from 5 at u 2 to 7 at u 6, u 3 gives 5.5.
    if (R3(du) == 0.0f) return r.Z[4];
    return r.Z[4] + (r.Z[3] - r.Z[4]) * (u - r.U[4]) / du;
}

}  // namespace

// Cuts the line from vertex 1 to vertex 2 down to ua..ub by interpolating V and Z. The remaining
// slots, vertices 3 and 4 among them, are copied as they are. For U 0 to 10 and Z 3 to 8, the part
// 2 to 6 gets Z 4 and 6.
WindMitukeRec MitukeLinePart(const WindMitukeRec& r, float ua, float ub) {
    WindMitukeRec p = r;
    const float du = r.U[2] - r.U[1];
    auto at = [&](const std::array<float, 8>& a, float u) {
        return du == 0.0f ? a[1] : a[1] + (a[2] - a[1]) * (u - r.U[1]) / du;
    };
    p.U[1] = ua;
    p.V[1] = at(r.V, ua);
    p.Z[1] = at(r.Z, ua);
    p.U[2] = ub;
    p.V[2] = at(r.V, ub);
    p.Z[2] = at(r.Z, ub);
    return p;
}

namespace {

// Turns a piece so that U(1) <= U(2): vertices 1 and 2, and 3 and 4, change
// places.
void TurnUp(WindMitukeRec& r) {
    // Written as a negation so that a NaN in U leaves the piece as it is. Swapping 3 and 4 as well
    // keeps the top edge above the right ends.
    if (!(r.U[1] > r.U[2])) return;
    for (std::array<float, 8>* a : {&r.U, &r.V, &r.Z}) {
        std::swap((*a)[1], (*a)[2]);
        std::swap((*a)[3], (*a)[4]);
    }
}

bool IsKind(const WindMitukeRec& r, int16_t k) { return r.Kind == k; }

// Direction code of the ridge member behind a ridge piece.
int16_t RidgeDirection(const WindMitukeRec& r) {
    // Slot 6 of U holds the member's number as a float, hence the rounding. A member that is not
    // found gives 0, which OnOneLine accepts as no direction.
    MemberRec m;
    if (!MemberGet(kind::kMune, r.Kai, static_cast<int32_t>(RoundTo(r.U[6], 0)), m)) return 0;
    return MemberDirection(m);
}

// The same or the opposite direction code.
bool OnOneLine(int16_t a, int16_t b) {
    if (a < 1 || a > 8 || b < 1 || b > 8) return false;
    // The opposite code lies four steps on in the ring 1 to 8: 2 pairs with 6, and 7 wraps round
    // to 3.
    return a == b || (a + 4 - 1) % 8 + 1 == b;
}

}  // namespace

// Mode 1 tells whether two pieces overlap in U, giving 1 or 0. Modes 2 and 3 give the sign of p
// minus q, by the smaller V and by the height of the top edge. An unknown mode gives 0, which in
// modes 2 and 3 also means equal.
int16_t MitukeCompare(int16_t mode, const WindMitukeRec& p, const WindMitukeRec& q) {
    switch (mode) {
        case 1: {
            if (!HasLength(p) || !HasLength(q)) return 0;
            const float p1 = std::min(p.U[1], p.U[2]), p2 = std::max(p.U[1], p.U[2]);
            const float q1 = std::min(q.U[1], q.U[2]), q2 = std::max(q.U[1], q.U[2]);
            // Pieces that only touch do not overlap: 0 to 4 and 4 to 6 give 0.
            if (R3(p1 - q2) >= 0.0f || R3(q1 - p2) >= 0.0f) return 0;
            return 1;
        }
        case 2:
            return Sign(R3(std::min(p.V[1], p.V[2]) - std::min(q.V[1], q.V[2])));
        case 3: {
            const bool pLen = HasLength(p), qLen = HasLength(q);
            // A piece without length has one u only, so the other's top edge is measured at that
            // u; if both lack length, their vertex 4 heights are compared.
            if (!pLen) return Sign(R3(p.Z[4] - (qLen ? TopAt(q, p.U[1]) : q.Z[4])));
            if (!qLen) return Sign(R3(TopAt(p, q.U[1]) - q.Z[4]));
            MemberRec a, b;
            // The top edges are passed as plan members, with U as x and Z as y, to reuse the
            // member intersection.
            a.x1 = p.U[4], a.y1 = p.Z[4], a.x2 = p.U[3], a.y2 = p.Z[3];
            b.x1 = q.U[4], b.y1 = q.Z[4], b.x2 = q.U[3], b.y2 = q.Z[3];
            float x = 0, y = 0;
            switch (MemberIntersect(a, b, x, y)) {
                case 2:
                case 3:
                case 4:
                    return Sign(R3(y - (R3(q.U[1] - x) < 0.0f ? q.Z[3] : q.Z[4])));
                case 1:
                case 6:
                    return Sign(R3(p.Z[3] - q.Z[3]));
                case 5:
                case 7:
                    return Sign(R3(p.Z[4] - q.Z[4]));
                default:
                    return 0;
            }
        }
        default:
            return 0;
    }
}

int16_t SpanClip(float a, float b, float& u1, float& z1, float& u2, float& z2, float& u3, float& z3,
                 float& u4, float& z4) {
    u3 = z3 = u4 = z4 = 0.0f;
    if (R3(u1 - b) >= 0.0f) return span_clip::kAfter;
    if (R3(u2 - a) <= 0.0f) return span_clip::kBefore;
    // This must come before zAt is used, since zAt divides by the length.
    if (R3(u2 - u1) == 0.0f) return span_clip::kNoLength;
    // The ends are overwritten below, so the interpolation works from copies of the original line.
    const float su1 = u1, sz1 = z1, su2 = u2, sz2 = z2;
    auto zAt = [&](float u) { return sz1 + (sz2 - sz1) * (u - su1) / (su2 - su1); };
    const bool startIn = R3(u1 - a) >= 0.0f, endIn = R3(u2 - b) <= 0.0f;
    // The span covers the whole line, so nothing is left and both pairs are zero.
    if (startIn && endIn) {
        u1 = z1 = u2 = z2 = 0.0f;
        return span_clip::kInside;
    }
    if (startIn) {
        u1 = b;
        z1 = zAt(b);
        return span_clip::kTail;
    }
    if (endIn) {
        u2 = a;
        z2 = zAt(a);
        return span_clip::kHead;
    }
    u2 = a;
    z2 = zAt(a);
    u3 = b;
    z3 = zAt(b);
    u4 = su2;
    z4 = sz2;
    if (R3(u4 - u3) == 0.0f) u3 = z3 = u4 = z4 = 0.0f;
    return span_clip::kBoth;
}

// Turns the stored record so that U rises, even when nothing is then clipped, but cuts nothing
// from it. The remaining ends go to rests, and cutting is left to the caller.
int16_t MitukeSpanClip(int32_t index, float a, float b, SpanRests& rests) {
    WindMitukeRec& r = gMituke.At(index);
    TurnUp(r);
    rests = {};
    rests.u1 = r.U[1];
    rests.z1 = r.Z[1];
    rests.u2 = r.U[2];
    rests.z2 = r.Z[2];
    const int16_t code = SpanClip(a, b, rests.u1, rests.z1, rests.u2, rests.z2, rests.u3, rests.z3,
                                  rests.u4, rests.z4);
    // V is interpolated at each remaining u. The second pair of u stays 0 unless both sides
    // remain, so v3 and v4 have a meaning only with kBoth.
    if (code > 0) {
        const float du = r.U[2] - r.U[1];
        auto vAt = [&](float u) {
            return du == 0.0f ? r.V[1] : r.V[1] + (r.V[2] - r.V[1]) * (u - r.U[1]) / du;
        };
        rests.v1 = vAt(rests.u1);
        rests.v2 = vAt(rests.u2);
        rests.v3 = vAt(rests.u3);
        rests.v4 = vAt(rests.u4);
    }
    return code;
}

// Splits ridge pieces at the ends of the walls one storey down in the same direction, so that each
// ends up either over such a wall span or clear of it. No length is lost: a ridge 0 to 10 over a
// wall 3 to 6 becomes 3 to 6 in place, with 0 to 3 and 6 to 10 appended. Passes repeat until one
// cuts nothing, because an appended piece may still cross another wall.
void MuneWallSplit() {
    MitukeModelState& m = gMituke;
    struct Span {
        int16_t kai, houkou;
        float a, b;
    };
    std::vector<int32_t> near;
    for (;;) {
        // The wall spans in index order; a ridge clear of a span by more
        // than the comparison's rounding is not clipped by it.
        std::vector<Span> walls;
        // Per storey and direction; a clip only shortens the ridge, so the
        // walls near its first span are all it can meet.
        std::map<std::pair<int16_t, int16_t>, MitukeSpanIndex> byLine;
        // A wall of the same span as one before it clips nothing the first
        // has not clipped (a ridge piece lies inside, before or after that
        // span from then on): houses side by side give many.
        std::set<std::tuple<int16_t, int16_t, float, float>> seen;
        for (int32_t k = 1; k <= m.Upper(); ++k) {
            const WindMitukeRec& w = m.At(k);
            if (!IsKind(w, kind::kWall)) continue;
            const Span span{w.Kai, w.Houkou, std::min(w.U[1], w.U[2]), std::max(w.U[1], w.U[2])};
            // A NaN would break the ordering of the set, so spans that are not finite skip the
            // duplicate test.
            if (std::isfinite(span.a) && std::isfinite(span.b) &&
                !seen.emplace(span.kai, span.houkou, span.a, span.b).second)
                continue;
            // The index stores the position in walls, which is the size before the push, so these
            // two lines must keep their order.
            byLine[{w.Kai, w.Houkou}].Add(static_cast<int32_t>(walls.size()), w.U[1], w.U[2]);
            walls.push_back(span);
        }
        for (auto& [key, index] : byLine) index.Build();
        std::vector<WindMitukeRec> copies;
        for (int32_t i = 1; i <= m.Upper(); ++i) {
            if (!IsKind(m.At(i), kind::kMune)) continue;
            const auto line = byLine.find({static_cast<int16_t>(m.At(i).Kai - 1), m.At(i).Houkou});
            if (line == byLine.end()) continue;
            line->second.Query(m.At(i).U[1], m.At(i).U[2], near);
            for (int32_t n : near) {
                const Span& w = walls[static_cast<size_t>(n)];
                const WindMitukeRec& ridge = m.At(i);
                if (w.kai != ridge.Kai - 1 || w.houkou != ridge.Houkou) continue;
                const float lo = std::min(ridge.U[1], ridge.U[2]);
                const float hi = std::max(ridge.U[1], ridge.U[2]);
                // The candidates were found with the span the ridge had before this loop, and an
                // earlier wall may have shortened it, so each is tested again on the current ends.
                if (lo - w.b > 0.001f || w.a - hi > 0.001f) continue;
                SpanRests rests;
                const int16_t code = MitukeSpanClip(i, w.a, w.b, rests);
                const WindMitukeRec r = m.At(i);  // turned up by the clip
                switch (code) {
                    case span_clip::kTail:
                        // The part over the wall goes to the copies and the free part stays in the
                        // record, where the walls still to come in this pass can cut it.
                        copies.push_back(MitukeLinePart(r, r.U[1], w.b));
                        m.At(i) = MitukeLinePart(r, w.b, r.U[2]);
                        break;
                    case span_clip::kHead:
                        copies.push_back(MitukeLinePart(r, w.a, r.U[2]));
                        m.At(i) = MitukeLinePart(r, r.U[1], w.a);
                        break;
                    case span_clip::kBoth:
                        // Here the covered middle stays in the record and both free ends are
                        // copied; they meet the other walls in the next pass.
                        copies.push_back(MitukeLinePart(r, r.U[1], w.a));
                        copies.push_back(MitukeLinePart(r, w.b, r.U[2]));
                        m.At(i) = MitukeLinePart(r, w.a, w.b);
                        break;
                    default:
                        break;
                }
            }
        }
        if (copies.empty()) return;
        // Appending waits until the pass is over, so the record count does not change under the
        // loop.
        MitukeAppend(copies);
    }
}

namespace {

// While LowerFaceSet runs (it changes only face flags): the walls and
// handrails per storey and direction.
const std::map<std::pair<int16_t, int16_t>, MitukeSpanIndex>* gFacingIndex = nullptr;

}  // namespace

// Looks for a wall or handrail of storey s and direction h that overlaps the piece in U. Gives 0
// when there is none, a negative number for a piece that reaches the edge of this one's V range or
// lies outside it, and otherwise the positive number of the nearest. Callers that need only the
// record take the absolute value.
int32_t NearestFacing(int32_t index, int16_t k, int16_t h, int16_t s) {
    const MitukeModelState& m = gMituke;
    const WindMitukeRec& a = m.At(index);
    const float vmin = std::min(a.V[1], a.V[2]), vmax = std::max(a.V[1], a.V[2]);
    int32_t best = 0;
    float bestDist = std::numeric_limits<float>::max();
    std::vector<int32_t> near;
    // With the index set, only the pieces near this span are visited; without it the whole model
    // is scanned. The tests below are the same for both.
    if (gFacingIndex) {
        const auto line = gFacingIndex->find({s, h});
        if (line == gFacingIndex->end()) return 0;
        line->second.Query(a.U[1], a.U[2], near);
    }
    const size_t n = gFacingIndex ? near.size() : static_cast<size_t>(m.Upper());
    for (size_t c = 0; c < n; ++c) {
        const int32_t j = gFacingIndex ? near[c] : static_cast<int32_t>(c) + 1;
        if (j == index) continue;
        const WindMitukeRec& p = m.At(j);
        if (p.Houkou != h || p.Kai != s) continue;
        // Handrails count only above the first storey.
        if (!(p.Kind == kind::kWall || (p.Kind == kind::kBwall && s > 1))) continue;
        if (MitukeCompare(1, a, p) == 0) continue;
        // The first such piece ends the search, whatever its distance. With a V range of 2 to 6, a
        // piece at 1 to 3 returns at once, while one at 3 to 4 is weighed with distance 1. If both
        // V of this piece are equal, the first overlapping one is always returned.
        if (R3(p.V[1] - vmin) <= 0.0f || R3(p.V[2] - vmin) <= 0.0f || R3(p.V[1] - vmax) >= 0.0f ||
            R3(p.V[2] - vmax) >= 0.0f)
            return -j;
        if (k == kind::kBwall && p.Kind != kind::kBwall) continue;
        const float d = std::min(std::fabs(p.V[1] - vmin), std::fabs(p.V[2] - vmin));
        if (d < bestDist) {
            bestDist = d;
            best = j;
        }
    }
    return best;
}

// Derives the face flag of a lower ridge or handrail from the pieces it overlaps in U. A result of
// 0 means no decision. A ridge gets 0 or a negative flag, while a handrail keeps the sign of the
// piece it was matched with.
int16_t LowerFaceFind(int32_t index, int16_t k, int16_t h, int16_t s) {
    const MitukeModelState& m = gMituke;
    const WindMitukeRec a = m.At(index);
    const size_t si = static_cast<size_t>(std::clamp<int>(s, 0, 5));
    const size_t hi = static_cast<size_t>(std::clamp<int>(h, 1, 2));
    // A ridge wholly outside the wall extent of its storey has no wall to take a flag from.
    if (k == kind::kMune &&
        (R3(a.U[1] - m.WallMaxPos[si][hi]) >= 0.0f || R3(a.U[2] - m.WallMinPos[si][hi]) <= 0.0f))
        return 0;
    const int32_t fi = std::abs(NearestFacing(index, k, h, s));
    if (fi == 0) return 0;
    const WindMitukeRec f = m.At(fi);
    if (k == kind::kBwall) {
        switch (MitukeCompare(2, a, f)) {
            case 1:
                return static_cast<int16_t>(2 * Sign(f.FaceFlag));
            case -1:
                return 0;
            default: {
                const int16_t af = static_cast<int16_t>(std::abs(f.FaceFlag));
                // Flags 5 and 6 turn into 2 and 1 with the sign kept, so -5 gives -2.
                if (af == 5 || af == 6) return static_cast<int16_t>(Sign(f.FaceFlag) * (7 - af));
                return f.FaceFlag;
            }
        }
    }
    int16_t t = 0;
    // A ridge also looks at the storey below. If nothing overlaps there, t stays 0 and so does the
    // result.
    const int32_t gi = std::abs(NearestFacing(index, k, h, static_cast<int16_t>(s - 1)));
    if (gi != 0) {
        const WindMitukeRec g = m.At(gi);
        if (MitukeCompare(2, a, g) == 0) {
            t = g.FaceFlag;
        } else if (Eq3(f.V[1], g.V[1])) {
            t = a.FaceFlag;
        } else {
            // The flag comes from whichever of the two lies farther from the ridge in V; at equal
            // distance the lower storey's is taken.
            t = std::fabs(g.V[1] - a.V[1]) < std::fabs(f.V[1] - a.V[1]) ? f.FaceFlag : g.FaceFlag;
        }
    }
    const int16_t at = static_cast<int16_t>(std::abs(t));
    if (at == 5 || at == 6) return static_cast<int16_t>(at - 7);
    if (at == 3) {
        // V runs along the other direction, so flag 3 is settled by that direction's wall extent:
        // 3 - 1 = 2 and 3 - 2 = 1.
        const size_t e = static_cast<size_t>(3 - hi);
        const float maxE = m.WallMaxPos[si][e], minE = m.WallMinPos[si][e];
        if (h == 1) {
            if (R3(a.V[1] - maxE) >= 0.0f || R3(a.V[2] - maxE) >= 0.0f) return -2;
            if (R3(a.V[1] - minE) <= 0.0f || R3(a.V[2] - minE) <= 0.0f) return -1;
            return -3;
        }
        // In direction 2 V is measured against the extent as 100 - V, so 30 becomes 70. The
        // results at the maximum and minimum are therefore the reverse of those for direction 1.
        const float x1 = 100.0f - a.V[1], x2 = 100.0f - a.V[2];
        if (R3(x1 - maxE) >= 0.0f || R3(x2 - maxE) >= 0.0f) return -1;
        if (R3(x1 - minE) <= 0.0f || R3(x2 - minE) <= 0.0f) return -2;
        return -3;
    }
    return static_cast<int16_t>(-at);
}

// Writes the flags found by LowerFaceFind for ridges and handrails up to the top storey. The index
// built first spares NearestFacing a scan of the whole model for each piece.
void LowerFaceSet() {
    MitukeModelState& m = gMituke;
    const int16_t top = MitukeTopStorey();
    std::map<std::pair<int16_t, int16_t>, MitukeSpanIndex> facing;
    for (int32_t j = 1; j <= m.Upper(); ++j) {
        const WindMitukeRec& p = m.At(j);
        if (p.Kind == kind::kWall || p.Kind == kind::kBwall)
            facing[{p.Kai, p.Houkou}].Add(j, p.U[1], p.U[2]);
    }
    for (auto& [key, index] : facing) index.Build();
    // The pointer refers to a local map, so it is cleared on every way out, an exception included.
    struct Scope {
        explicit Scope(const std::map<std::pair<int16_t, int16_t>, MitukeSpanIndex>* i) {
            gFacingIndex = i;
        }
        ~Scope() { gFacingIndex = nullptr; }
    } scope(&facing);
    for (int32_t i = 1; i <= m.Upper(); ++i) {
        const WindMitukeRec& r = m.At(i);
        if ((r.Kind != kind::kMune && r.Kind != kind::kBwall) || r.Kai > top) continue;
        const int16_t f = LowerFaceFind(i, r.Kind, r.Houkou, r.Kai);
        // Flags are written as the loop goes, so a piece matched with an earlier handrail reads
        // that handrail's new flag.
        if (f != 0) m.At(i).FaceFlag = f;
    }
}

// Finds sets of three ridge pieces on one span just outside the wall extent, with flags 1 and 2
// mixed two to one, and appends a copy of each with the flag exchanged.
void LowerMuneEndCopy() {
    MitukeModelState& m = gMituke;
    const int16_t top = MitukeTopStorey();
    std::vector<WindMitukeRec> copies;
    for (int32_t c = 1; c < m.Upper(); ++c) {
        WindMitukeRec cr = m.At(c);
        if (cr.Kind != kind::kMune || cr.Kai > top || !HasLength(cr)) continue;
        // Only the local copy is turned. The others are compared as stored, so one running the
        // opposite way does not join the group.
        TurnUp(cr);
        const size_t d = static_cast<size_t>(std::clamp<int>(cr.Kai, 0, 5));
        const size_t h = static_cast<size_t>(std::clamp<int>(cr.Houkou, 1, 2));
        int caseNo = 0;
        // Case 1 is a piece that ends where the walls begin, case 2 one that begins where they
        // end.
        if (Eq3(cr.U[2], m.WallMinPos[d][h]))
            caseNo = 1;
        else if (Eq3(cr.U[1], m.WallMaxPos[d][h]))
            caseNo = 2;
        if (caseNo == 0 || cr.FaceFlag < 1) continue;
        std::vector<WindMitukeRec> group{cr};
        // Only later records are gathered, so a set of exactly three is handled once, from its
        // first member.
        for (int32_t j = c + 1; j <= m.Upper() && group.size() < 3; ++j) {
            const WindMitukeRec& o = m.At(j);
            if (o.Kind == kind::kMune && o.Kai == cr.Kai && o.Houkou == cr.Houkou &&
                Eq3(o.U[1], cr.U[1]) && Eq3(o.U[2], cr.U[2]))
                group.push_back(o);
        }
        if (group.size() != 3) continue;
        int leeward = 0, windward = 0;
        for (const WindMitukeRec& g : group) {
            leeward += g.FaceFlag == 2 ? 1 : 0;
            windward += g.FaceFlag == 1 ? 1 : 0;
        }
        if (!((leeward == 2 && windward == 1) || (leeward == 1 && windward == 2))) continue;
        int match = 0;
        for (const WindMitukeRec& g : group) {
            // Case 2 compares the heights crosswise. In case 1 the piece matches itself, so the
            // count is at least 1; a count of 3 means that all have the same slope and is
            // rejected.
            const bool same = caseNo == 1 ? Eq3(g.Z[1], cr.Z[1]) && Eq3(g.Z[2], cr.Z[2])
                                          : Eq3(g.Z[1], cr.Z[2]) && Eq3(g.Z[2], cr.Z[1]);
            match += same ? 1 : 0;
        }
        if (match != 1 && match != 2) continue;
        for (WindMitukeRec g : group) {
            // 3 - 1 = 2 and 3 - 2 = 1, which swaps the two flags.
            g.FaceFlag = static_cast<int16_t>(3 - g.FaceFlag);
            copies.push_back(g);
        }
    }
    if (!copies.empty()) MitukeAppend(copies);
}

// Looks at ridge pieces that reach past the walls one storey down and gathers those meeting at the
// outer end. A group of three may gain one copy with the other flag; in a group of five the piece
// itself may be set to flag 3.
void HipEndFaceCopy() {
    MitukeModelState& m = gMituke;
    std::vector<WindMitukeRec> copies;
    for (int32_t di = 1; di < m.Upper(); ++di) {
        if (m.At(di).Kind != kind::kMune) continue;
        WindMitukeRec d = m.At(di);
        TurnUp(d);
        const size_t below = static_cast<size_t>(std::clamp<int>(d.Kai - 1, 0, 5));
        const size_t h = static_cast<size_t>(std::clamp<int>(d.Houkou, 1, 2));
        int end = 0;
        if (R3(d.U[1] - m.WallMinPos[below][h]) < 0.0f)
            end = 1;
        else if (R3(d.U[2] - m.WallMaxPos[below][h]) > 0.0f)
            end = 2;
        if (end == 0) continue;
        const size_t e = static_cast<size_t>(end);
        const float pu = d.U[e], pv = d.V[e], pz = d.Z[e];
        std::vector<int32_t> group{di};
        for (int32_t j = 1; j <= m.Upper() && group.size() < 5; ++j) {
            if (j == di) continue;
            const WindMitukeRec& o = m.At(j);
            if (o.Kind != kind::kMune || o.Kai != d.Kai || o.Houkou != d.Houkou) continue;
            // Each coordinate may match either end of the other piece, so stored pieces need not
            // be turned first.
            if ((Eq3(o.U[1], pu) || Eq3(o.U[2], pu)) && (Eq3(o.V[1], pv) || Eq3(o.V[2], pv)) &&
                (Eq3(o.Z[1], pz) || Eq3(o.Z[2], pz)))
                group.push_back(j);
        }
        std::vector<int16_t> dirs;
        for (int32_t g : group) dirs.push_back(RidgeDirection(m.At(g)));
        if (group.size() == 3) {
            // The piece must be the odd one of the three: if it runs on in line with another,
            // nothing is copied.
            if (OnOneLine(dirs[0], dirs[1]) || OnOneLine(dirs[0], dirs[2])) continue;
            int a = -1, b = -1, windward = 0, leeward = 0;
            for (int i = 0; i < 3; ++i) {
                const int16_t f = m.At(group[static_cast<size_t>(i)]).FaceFlag;
                if (f == 0 || f == 1) {
                    ++windward;
                    if (a < 0) a = i;
                } else if (f == 2) {
                    ++leeward;
                    if (b < 0) b = i;
                }
            }
            if (a < 0 || b < 0) continue;
            // The positions add up to 0 + 1 + 2 = 3, so with a = 0 and b = 2 the remaining piece
            // is 1.
            const int c = 3 - a - b;  // the piece left over
            const WindMitukeRec& pa = m.At(group[static_cast<size_t>(a)]);
            const WindMitukeRec& pb = m.At(group[static_cast<size_t>(b)]);
            const WindMitukeRec& pc = m.At(group[static_cast<size_t>(c)]);
            if (windward > leeward) {
                if ((Eq3(pb.Z[1], pc.Z[1]) || Eq3(pb.Z[2], pc.Z[1])) && Eq3(pb.Z[2], pc.Z[2])) {
                    WindMitukeRec copy = pa;
                    copy.FaceFlag = 2;
                    copies.push_back(copy);
                    continue;
                }
            }
            // Reached when flag 2 is not outnumbered, and also when the height test above fails.
            if ((Eq3(pa.Z[1], pc.Z[1]) || Eq3(pa.Z[2], pc.Z[1])) && Eq3(pa.Z[2], pc.Z[2])) {
                WindMitukeRec copy = pb;
                copy.FaceFlag = 1;
                copies.push_back(copy);
            }
        } else if (group.size() == 5) {
            bool line = false;
            for (size_t i = 1; i < 5; ++i) line |= OnOneLine(dirs[0], dirs[i]);
            // This takes effect at once, so groups formed later in the loop see flag 3, which
            // counts on neither side.
            if (!line) m.At(di).FaceFlag = 3;
        }
    }
    // The copies join the model only now, so they cannot enlarge the groups counted above.
    for (const WindMitukeRec& c : copies) {
        m.Grow(m.Upper() + 1);
        m.At(m.Upper()) = c;
    }
}

// Chains the walls of storey s with a flag above 4 into one closed polygon and returns its corner
// count, or 0. The walls used get a negative flag, which keeps them out of the next call, so
// repeated calls give one loop after another. When the result is 0 the flags are as before.
int InnerLoopPolygon(int16_t s, PointList& polygon) {
    MitukeModelState& m = gMituke;
    polygon = PointList(1);
    std::vector<int32_t> list;
    for (int32_t i = 1; i <= m.Upper(); ++i) {
        const WindMitukeRec& r = m.At(i);
        if (r.Kind == kind::kWall && r.Kai == s && r.FaceFlag > 4) list.push_back(i);
    }
    if (list.size() < 3) return 0;
    auto end = [&](int32_t i, int k) {
        const auto p = MitukePlanPoint(m.At(i), k);
        return Point{R3(p[0]), R3(p[1])};
    };
    auto same = [](Point a, Point b) { return Eq3(a.x, b.x) && Eq3(a.y, b.y); };
    Point p = end(list[0], 1), q = end(list[0], 2);
    if (q.x < p.x || (q.x == p.x && q.y < p.y)) std::swap(p, q);
    std::vector<Point> points{p, q};
    Point current = q;
    std::vector<bool> used(list.size(), false);
    // The first wall's flag is negated only once the loop closes, so undo need not restore it.
    used[0] = true;
    std::vector<int32_t> negated;
    auto undo = [&] {
        for (int32_t i : negated) m.At(i).FaceFlag = static_cast<int16_t>(-m.At(i).FaceFlag);
    };
    // A pass that takes no piece ends the search: the chain does not close.
    for (bool progress = true; progress;) {
        progress = false;
        // The walls are in no chain order, so the list is gone through again as long as a pass
        // adds a piece.
        for (size_t k = 1; k < list.size(); ++k) {
            if (used[k]) continue;
            const Point e1 = end(list[k], 1), e2 = end(list[k], 2);
            Point next;
            if (same(e1, current))
                next = e2;
            else if (same(e2, current))
                next = e1;
            else
                continue;
            used[k] = true;
            progress = true;
            m.At(list[k]).FaceFlag = static_cast<int16_t>(-m.At(list[k]).FaceFlag);
            negated.push_back(list[k]);
            points.push_back(next);
            current = next;
            if (!same(current, points.front())) continue;
            // The start point is in the list twice here, so three points are just two walls
            // running out and back, which enclose nothing.
            if (points.size() <= 3) {
                undo();
                return 0;
            }
            m.At(list[0]).FaceFlag = static_cast<int16_t>(-m.At(list[0]).FaceFlag);
            // Drops the repeated start point: four walls give five points and four corners.
            points.pop_back();
            for (const Point& pt : points) polygon.Add(pt.x, pt.y);
            return polygon.Count();
        }
    }
    undo();
    ErrNgMended(home::kProjectedAreas,
                MitukeZonePrefix() + std::to_string(s) +
                    "階 中庭まわりの外壁が閉じていないため、中庭内の屋根と手摺を除けませんでした。",
                mend::kOuterWalls);
    return 0;
}

// Frees ridges and handrails of each storey from the second up that lie within a wall loop one
// storey down. The inner loop ends because each loop found takes its walls out of the search.
void InnerLoopRoofRemove() {
    MitukeModelState& m = gMituke;
    bool any = false;
    for (int16_t i = 2; i <= MitukeTopStorey(); ++i) {
        PointList polygon;
        while (InnerLoopPolygon(static_cast<int16_t>(i - 1), polygon) > 0) {
            any = true;
            // A piece with an end well outside the loop's box is outside the
            // loop: only the others are tested point by point.
            const bool boxed = polygon.Count() > 0;
            float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            if (boxed) {
                x0 = x1 = polygon[polygon.first].x;
                y0 = y1 = polygon[polygon.first].y;
                for (int k = polygon.first; k <= polygon.Upper(); ++k) {
                    x0 = std::min(x0, polygon[k].x);
                    x1 = std::max(x1, polygon[k].x);
                    y0 = std::min(y0, polygon[k].y);
                    y1 = std::max(y1, polygon[k].y);
                }
            }
            auto beyond = [&](const std::array<float, 2>& p) {
                return boxed && (p[0] < x0 - 0.01f || p[0] > x1 + 0.01f || p[1] < y0 - 0.01f ||
                                 p[1] > y1 + 0.01f);
            };
            for (int32_t j = 1; j <= m.Upper(); ++j) {
                WindMitukeRec& r = m.At(j);
                if ((r.Kind != kind::kMune && r.Kind != kind::kBwall) || r.Kai != i ||
                    r.Houkou == 0 || std::abs(r.FaceFlag) >= 4)
                    continue;
                // The test is made in plan, so the elevation vertices are first turned back into
                // plan points.
                const auto a = MitukePlanPoint(r, 1), b = MitukePlanPoint(r, 2);
                if (beyond(a) || beyond(b)) continue;
                const int16_t c1 = PointInPolygon(polygon, R3(a[0]), R3(a[1]));
                const int16_t c2 = PointInPolygon(polygon, R3(b[0]), R3(b[1]));
                auto onBoundary = [](int16_t c) { return c >= 100; };
                auto onEdge = [](int16_t c) { return c >= 1000; };
                // A piece goes when both ends are inside, when one is inside and the other has a
                // code of 100 or more, or when both codes reach 1000. Two ends with codes from 100
                // to 999 leave it in place. Only Kind changes, so record numbers stay valid.
                if ((c1 == 1 && c2 == 1) || (c1 == 1 && onBoundary(c2)) ||
                    (onBoundary(c1) && c2 == 1) || (onEdge(c1) && onEdge(c2)))
                    r.Kind = kMitukeFree;
            }
        }
    }
    if (!any) return;
    // Undoes the marks of the closed loops, so -5 becomes 5 again. This has to wait until every
    // storey is done, or the same loop would be found again.
    for (int32_t j = 1; j <= m.Upper(); ++j)
        if (m.At(j).FaceFlag < -4) m.At(j).FaceFlag = static_cast<int16_t>(-m.At(j).FaceFlag);
}

}  // namespace zel
