/*
 * Decides which side of the building the model's wall, handrail and ridge pieces face, and stores
 * it in FaceFlag: 1 or 2 for the two sides, 5 or 6 in a courtyard, 3 for outside the outline,
 * negative when covered. Walls and ridges are traced member by member around each outline loop,
 * the side following from the direction of travel. WallFaceComplete then fills in walls the traces
 * left at 0, so it needs their results. Handrails are instead compared with the wall span and cut
 * where it ends or where another handrail meets them. The functions work on the shared gMituke
 * records, and added pieces are gathered first and appended after the scan.
 */
#include "horizontal/mituke_faces.h"

#include <algorithm>
#include <map>
#include <optional>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/mended_finding.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "horizontal/mituke_cover.h"
#include "horizontal/mituke_model.h"
#include "horizontal/mituke_pieces.h"
#include "horizontal/mituke_span_index.h"
#include "model/member_lookup.h"
#include "model/model_store.h"
#include "model/outline_loops.h"
#include "model/polygon.h"
#include "model/segment_lines.h"
#include "model/wooddata.h"
#include "walls/wall_mends.h"

namespace zel {

namespace {

using mituke::Eq3;
using mituke::R3;
using mituke::Sign;

// Segment numbers count from 1, since LoopEdgeFind uses 0 for "no edge"; callers must rule out 0
// first.
const MemberRec& Segment(const SegmentList& list, int i) {
    return list[static_cast<size_t>(i - 1)];
}

// Loop count of an outline list (1 when one trace took every segment).
int16_t LoopCount(SegmentList& list, int16_t level) {
    int16_t loops = 1;
    SegmentLoopCheck(list, level, loops, false);
    return loops;
}

// True when the member lies along a segment of the list (a relation of 7
// to 10, absolute value: both its ends on the segment's line).
bool OnListSegment(const SegmentList& list, const SegmentLines* lines, const MemberRec& m) {
    auto along = [&](const MemberRec& s) {
        if (!IsUsedSlot(s.x1)) return false;
        const int r = std::abs(MemberRelation(s, m));
        return r >= 7 && r <= 10;
    };
    // The index just narrows the candidates; each one still has to pass the same relation test as
    // in the full scan.
    if (lines) {
        std::vector<int32_t> near;
        lines->Along(m.x1, m.y1, m.x2, m.y2, near);
        for (const int32_t k : near)
            if (along(list[static_cast<size_t>(k)])) return true;
        return false;
    }
    for (const MemberRec& s : list)
        if (along(s)) return true;
    return false;
}

// Of several members meeting at a point, keeps those along a segment of the
// list; true when exactly one is left.
bool KeepAlong(int16_t kindCode, int16_t level, const SegmentList& list,
               std::vector<int32_t>& found, const SegmentLines* lines = nullptr) {
    std::vector<int32_t> along;
    // Entries are signed member numbers, the sign telling which end meets the point. It is dropped
    // for the lookup but kept in the result, because the traces need it to find the far end.
    for (int32_t j : found) {
        MemberRec m;
        MemberGet(kindCode, level, std::abs(j), m);
        if (OnListSegment(list, lines, m)) along.push_back(j);
    }
    found = along;
    return found.size() == 1;
}

// The courtyard offset turns sides 1 and 2 into faces 5 and 6.
void SetFace(int32_t index, int16_t side, bool inner) {
    gMituke.At(index).FaceFlag = static_cast<int16_t>(side + (inner ? 4 : 0));
}

void CrossingWarning(int16_t storey) {
    ErrNgMended(home::kProjectedAreas,
                MitukeZonePrefix() + std::to_string(storey) + "階外壁で3点交差の可能性あり",
                mend::kThreeCrossing);
}

// The storey's wall pieces.
int32_t WallPieces(int16_t s) {
    int32_t pieces = 0;
    for (int32_t i = 1; i <= gMituke.Upper(); ++i)
        pieces += gMituke.At(i).Kind == kind::kWall && gMituke.At(i).Kai == s ? 1 : 0;
    return pieces;
}

int32_t WallCount(int16_t storey) { return std::max<int32_t>(MemberCount(kind::kWall, storey), 0); }

// Face of the first model record of a wall; 0 when it has none.
int16_t FirstFace(int16_t storey, int32_t wall) {
    const int32_t i = MitukeIndexFind(storey, kind::kWall, wall, 0, 0);
    return i > 0 ? gMituke.At(i).FaceFlag : int16_t{0};
}

// One of the walls meeting at a point, as the face completion picks it: the
// walls without a face dropped when there are several, then each dropped
// whose next entry is a lower-numbered wall; the first left, 0 for none.
int32_t WallChosenAt(int16_t storey, std::vector<int32_t> list) {
    // A single wall is kept even without a face; with several, those without one go first, and if
    // none has a face the result is 0.
    if (list.size() > 1)
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](int32_t j) { return FirstFace(storey, std::abs(j)) == 0; }),
                   list.end());
    if (list.size() > 1) {
        std::vector<int32_t> kept;
        // Each entry is compared with its neighbour in the list as it was before this pass. From
        // 7, -3, 5 the 7 is dropped because 3 follows, -3 and 5 stay, and -3 is returned. The last
        // entry has no follower, so something is left.
        for (size_t i = 0; i < list.size(); ++i)
            if (!(i + 1 < list.size() && std::abs(list[i + 1]) < std::abs(list[i])))
                kept.push_back(list[i]);
        list = kept;
    }
    return list.empty() ? 0 : list.front();
}

}  // namespace

void KaiOutlineFaceSet(int16_t s) {
    SegmentList outline;
    if (OutlineSegmentsGet(s, kind::kWall, outline) <= 0) return;
    const int16_t loops = LoopCount(outline, s);
    // The traces set faces only: the wall pieces stay as many.
    const SegmentLines lines(outline);
    const int32_t pieces = WallPieces(s);
    // Loop 1 is taken as the outer outline without a test; the further loops are checked against
    // its polygon, and those inside are traced as courtyards.
    WallFaceTrace(outline, s, 1, false, &lines, pieces);
    if (loops < 2) return;
    PointList polygon;
    LoopPolygonMake(outline, polygon, s);
    for (int16_t i = 2; i <= loops; ++i)
        WallFaceTrace(outline, s, i, LoopInsideOutline(outline, polygon, s, i), &lines, pieces);
}

void WallFaceTrace(const SegmentList& outline, int16_t s, int16_t b, bool inner) {
    // Looks for the edge first so that the model is not scanned for the piece count when the loop
    // does not exist.
    if (LoopEdgeFind(outline, 0, s, b, 0) == 0) return;
    WallFaceTrace(outline, s, b, inner, nullptr, WallPieces(s));
}

// Walks from wall to wall around loop b, starting at vertex 2 of the wall on the loop's first
// edge, until it returns to the start, runs out of walls or meets an ambiguous junction. A
// rectangle walked right, up, left, down, with direction codes up to 3, gets faces 1, 1, 2, 2 when
// inner is false. Faces set before an early return stay set.
void WallFaceTrace(const SegmentList& outline, int16_t s, int16_t b, bool inner,
                   const SegmentLines* lines, int32_t pieces) {
    const int edge = LoopEdgeFind(outline, 0, s, b, 0);
    if (edge == 0) return;
    const int32_t start = WallOnSegmentFind(s, Segment(outline, edge));
    if (start == 0) return;
    MemberRec g;
    MemberGet(kind::kWall, s, start, g);
    float o = g.x2, r = g.y2;
    // Signs of the previous wall's run along x and y. The start wall's are reversed against the
    // walk, which does no harm: later tests ask just whether they are zero.
    int16_t u = Sign(R3(g.x1 - g.x2)), v = Sign(R3(g.y1 - g.y2));
    const int32_t w = MitukeIndexFind(s, kind::kWall, start, 0, 0);
    if (w == 0) {
        // No mend: a fault of the program, not of the input; the text names the step.
        ErrNgMsg(home::kProjectedAreas, MitukeZonePrefix() + std::to_string(s) +
                 "階壁 WindMitukeのインデックスエラー:" + std::to_string(start));
        return;
    }
    int16_t side = inner ? 2 : 1;
    SetFace(w, side, inner);
    int32_t current = start;
    std::vector<int32_t> found;
    for (int32_t steps = 1;; ++steps) {
        MembersAtPoint(s, kind::kWall, current, o, r, found);
        if (found.empty()) return;
        // At a branching point the walk goes on only if exactly one of the walls lies along the
        // outline; none or several end it with a warning.
        if (found.size() > 1 && !KeepAlong(kind::kWall, s, outline, found, lines)) {
            CrossingWarning(s);
            return;
        }
        // A walk that slips into a cycle not containing the start would run forever. With 10 wall
        // pieces it is cut off at step 21.
        if (steps > 2 * pieces) {
            CrossingWarning(s);
            return;
        }
        const int32_t n = found.front();
        const int32_t next = std::abs(n);
        if (next == start) return;
        MemberRec m;
        MemberGet(kind::kWall, s, next, m);
        // A negative entry meets the point with its vertex 2, so the walk leaves through vertex 1;
        // a positive one is the other way round.
        const float t = n < 0 ? m.x1 : m.x2, h = n < 0 ? m.y1 : m.y2;
        const int16_t d = MemberDirection(m);
        const int32_t e = MitukeIndexFind(s, kind::kWall, next, 0, 0);
        if (e > 0) {
            int16_t f = Sign(R3(t - o)), gg = Sign(R3(h - r));
            // For direction codes above 3 the y sign is reversed when the record found belongs to
            // direction 1. MuneFaceTrace has the same rule, there tied to mode 1.
            if (d > 3 && gMituke.At(e).Houkou == 1) gg = static_cast<int16_t>(-gg);
            // The walk around a courtyard sees its walls from the other side, so both signs are
            // reversed: a run to the right gives f = -1 and, with the offset, face 6.
            if (inner) {
                f = static_cast<int16_t>(-f);
                gg = static_cast<int16_t>(-gg);
            }
            // A negative sign means side 2. Side 1 needs movement along both axes between this
            // wall and the last, that is a corner: f = 1 after a vertical wall gives 1, while f =
            // 1 after another horizontal wall fits neither test and keeps the current side.
            if (f == -1 || gg == -1)
                side = 2;
            else if ((f != 0 || u != 0) && (gg != 0 || v != 0))
                side = 1;
            SetFace(e, side, inner);
            u = f;
            v = gg;
        }
        // The walk moves on even if the wall has no model record; side and signs then stay as the
        // last recorded wall left them.
        o = t;
        r = h;
        current = next;
    }
}

void MuneOutlineFaceSet(int16_t a) {
    if (std::max<int32_t>(MemberCount(kind::kMune, a), 0) == 0) return;
    SegmentList outline;
    if (OutlineSegmentsGet(a, kind::kMune, outline) <= 0) return;
    const int16_t loops = LoopCount(outline, a);
    const MitukeIndexScope keys;  // the traces set faces only
    MuneFaceTrace(outline, a, 1, false, 0);
    if (loops < 2) return;
    PointList polygon;
    LoopPolygonMake(outline, polygon, a);
    for (int16_t i = 2; i <= loops; ++i)
        MuneFaceTrace(outline, a, i, LoopInsideOutline(outline, polygon, a, i), 0);
}

// Follows the ridge loop twice, once per direction: the mode selects both the starting edge and
// the direction whose records receive the face. A mode without an edge, a start ridge or a record
// is passed over and the other still runs.
void MuneFaceTrace(const SegmentList& list, int16_t a, int16_t b, bool inner, int16_t roofKind) {
    int32_t ridgePieces = 0;
    for (int32_t i = 1; i <= gMituke.Upper(); ++i)
        ridgePieces += gMituke.At(i).Kind == kind::kMune && gMituke.At(i).Kai == a ? 1 : 0;
    for (int16_t mode = 1; mode <= 2; ++mode) {
        const int edge = LoopEdgeFind(list, 0, a, b, mode);
        if (edge == 0) continue;
        const MemberRec& es = Segment(list, edge);
        const float lo = std::min(es.x1, es.x2), hi = std::max(es.x1, es.x2);
        // As in the wall trace, later steps ask just whether these are zero, so their reversed
        // sense does not matter.
        int16_t r = Sign(R3(lo - hi)), t = Sign(R3(es.y1 - es.y2));
        const int32_t start = MuneAtEdgeEnd(a, es, hi, es.y2);
        if (start == 0) continue;
        const int32_t c = MitukeIndexFind(a, kind::kMune, start, mode, 0);
        if (c == 0) {
            // No mend: a fault of the program, not of the input; the text names the step.
            ErrNgMsg(home::kProjectedAreas, MitukeZonePrefix() + std::to_string(a) +
                     "階棟 WindMitukeのインデックスエラー:" + std::to_string(start));
            continue;
        }
        int16_t side = inner ? 2 : 1;
        SetFace(c, side, inner);
        gMituke.At(c).RoofKind = roofKind;
        MemberRec u;
        MemberGet(kind::kMune, a, start, u);
        float pa = u.x2, pb = u.y2;
        int32_t current = start;
        std::vector<int32_t> found;
        // A chain that neither closes nor ends is cut off after twice the
        // level's ridge pieces.
        for (int32_t steps = 1;; ++steps) {
            if (steps > 2 * ridgePieces) {
                ErrNgMended(home::kProjectedAreas,
                            MitukeZonePrefix() + std::to_string(a) + "階棟で3点交差の可能性あり",
                            mend::kThreeCrossing);
                break;
            }
            MembersAtPoint(a, kind::kMune, current, pa, pb, found);
            if (found.empty()) break;
            // Unlike the wall trace, an ambiguous junction ends the walk without a warning; faces
            // already given remain.
            if (found.size() > 1 && !KeepAlong(kind::kMune, a, list, found)) break;
            const int32_t n = found.front();
            const int32_t next = std::abs(n);
            if (next == start) break;
            MemberRec m;
            MemberGet(kind::kMune, a, next, m);
            const float fv = n < 0 ? m.x1 : m.x2, fw = n < 0 ? m.y1 : m.y2;
            const int16_t dir = MemberDirection(m);
            const int32_t j = MitukeIndexFind(a, kind::kMune, next, mode, 0);
            int16_t k = Sign(R3(fv - pa)), l = Sign(R3(fw - pb));
            int16_t mm = dir > 3 && mode == 1 ? static_cast<int16_t>(-l) : l;
            if (inner) {
                k = static_cast<int16_t>(-k);
                mm = static_cast<int16_t>(-mm);
            }
            if (k == -1 || mm == -1)
                side = 2;
            else if ((k != 0 || r != 0) && (mm != 0 || t != 0))
                side = 1;
            // A ridge may have no record for this direction. The walk still goes through it and,
            // unlike the wall trace, also takes over its signs.
            if (j > 0) SetFace(j, side, inner);
            r = k;
            t = mm;
            pa = fv;
            pb = fw;
            current = next;
        }
    }
}

// Tells whether a wall leaves the outline and therefore shows both faces: 0 when both ends lie on
// outline segments or the wall cannot be read, 1 when one end does not, 2 when neither does. A
// positive result becomes -1 when EyukaOnSegment reports something on the wall's line. With lines
// given, the index preselects the segments.
int16_t WallBothFaceCheck(int16_t s, int32_t w, const SegmentList& outline,
                          const SegmentLines* lines) {
    MemberRec wall;
    if (!MemberGet(kind::kWall, s, w, wall)) return 0;
    int16_t S = 0, E = 0;
    // Per end: 0 no contact yet, 1 or 2 on a segment, 3 merely on the line beyond one. The 3 is
    // set only over 0, so a segment further on in the list cannot undo a contact already found.
    auto update = [](int16_t& v, PointPosCode code) {
        const int c = code % 10;
        if (code >= 10 && c == 0) return;  // off the line
        if (c == 1 || c == 5)
            v = 1;
        else if (c >= 2 && c <= 4)
            v = 2;
        else if ((c == 6 || c == 7) && v == 0)
            v = 3;
    };
    // Only a segment with an end of the wall on it (ends included) gives a
    // positive relation; the others are passed over.
    std::vector<int32_t> near;
    if (lines) lines->At({{wall.x1, wall.y1}, {wall.x2, wall.y2}}, near);
    const size_t n = lines ? near.size() : outline.size();
    for (size_t c = 0; c < n; ++c) {
        const MemberRec& seg = outline[lines ? static_cast<size_t>(near[c]) : c];
        if (!IsUsedSlot(seg.x1)) continue;
        const RelationCode rel = MemberRelation(seg, wall);
        if (rel == 10) {
            S = E = 1;
            break;
        }
        if (rel <= 0) continue;
        update(S, PointLineSide(seg.x1, seg.y1, seg.x2, seg.y2, wall.x1, wall.y1));
        update(E, PointLineSide(seg.x1, seg.y1, seg.x2, seg.y2, wall.x2, wall.y2));
        if (S == 1 && E == 1) break;
    }
    int16_t result;
    // Examples for (S, E): (1, 2) gives 0, (2, 0) and (1, 3) give 1, (0, 0) and (3, 3) give 2.
    if ((S == 1 || S == 2) && (E == 1 || E == 2))
        result = 0;
    else if ((S == 0) != (E == 0))
        result = 1;
    else if (S == 0 && E == 0)
        result = 2;
    else if (S == 3 && E == 3)
        result = 2;
    else
        result = 1;  // one end on the outline, the other on its line beyond
    if (result > 0 && EyukaOnSegment(s, wall.x1, wall.y1, wall.x2, wall.y2, 1) != 0) result = -1;
    return result;
}

// Fills wall faces in four passes: from the neighbour in number, from the walls at both ends, from
// a record of the same wall number above the top storey, and last by doubling walls that leave the
// outline. The doubling comes last because it overwrites whatever face was found before.
void WallFaceComplete() {
    MitukeModelState& m = gMituke;
    // The wall number is kept as a float in U[6], so it is rounded before use as an index.
    auto wallOf = [&](int32_t i) { return static_cast<int32_t>(RoundTo(m.At(i).U[6], 0)); };
    std::vector<int32_t> pending;
    for (int32_t i = 1; i <= m.Upper(); ++i)
        if (m.At(i).Kind == kind::kWall && m.At(i).Kai != 0 && m.At(i).FaceFlag == 0)
            pending.push_back(i);
    // An optional lets the index scope end before the function does: it is reset ahead of the
    // doubling pass, which appends records.
    std::optional<MitukeIndexScope> keys;  // while only faces are set
    keys.emplace();
    std::stable_sort(pending.begin(), pending.end(),
                     [&](int32_t a, int32_t b) { return m.At(a).Kai < m.At(b).Kai; });

    std::vector<int32_t> still;
    for (int32_t i : pending) {
        const int16_t s = m.At(i).Kai;
        const int32_t d = wallOf(i);
        MemberRec wd, other;
        if (!MemberGet(kind::kWall, s, d, wd)) continue;
        int16_t face = 0;
        // Wall 5 takes the face of wall 4 if 4 ends where 5 starts, else of wall 6 if 6 starts
        // where 5 ends. Faces set here are seen by the walls that follow, so a face can spread
        // along a numbered chain within this one pass.
        if (d > 1 && MemberGet(kind::kWall, s, d - 1, other) &&
            SamePointAt(other.x2, other.y2, wd.x1, wd.y1, 3))
            face = FirstFace(s, d - 1);
        if (face <= 0 && d < WallCount(s) && MemberGet(kind::kWall, s, d + 1, other) &&
            SamePointAt(other.x1, other.y1, wd.x2, wd.y2, 3))
            face = FirstFace(s, d + 1);
        if (face > 0)
            m.At(i).FaceFlag = face;
        else
            still.push_back(i);
    }
    for (int32_t i : still) {
        const int16_t s = m.At(i).Kai;
        const int32_t d = wallOf(i);
        MemberRec wd;
        if (!MemberGet(kind::kWall, s, d, wd)) continue;
        std::vector<int32_t> atStart, atEnd;
        MembersAtPoint(s, kind::kWall, d, wd.x1, wd.y1, atStart);
        MembersAtPoint(s, kind::kWall, d, wd.x2, wd.y2, atEnd);
        const int32_t a = WallChosenAt(s, atStart), b = WallChosenAt(s, atEnd);
        if (a == 0 || b == 0) continue;
        const int16_t f = FirstFace(s, std::abs(a)), fb = FirstFace(s, std::abs(b));
        // When the walls at both ends face alike, this one gets the opposite side: 1 and 1 give 2.
        // When they differ, the sign of the entry at the start point decides between the face of
        // that wall and its opposite.
        if (fb == f)
            m.At(i).FaceFlag = static_cast<int16_t>(3 - f);
        else if (fb < 1)
            continue;
        else
            m.At(i).FaceFlag = a > 0 ? static_cast<int16_t>(3 - f) : f;
    }
    keys.reset();

    const int16_t top = MitukeTopStorey();
    for (int32_t i = 1; i <= m.Upper(); ++i) {
        WindMitukeRec& r = m.At(i);
        if (r.Kind != kind::kWall || r.Kai <= top || r.FaceFlag != 0) continue;
        for (int32_t j = 1; j <= m.Upper(); ++j) {
            const WindMitukeRec& o = m.At(j);
            // Above the top storey the first other record with the same direction and wall number
            // that has a face is copied.
            if (j != i && o.Kind == kind::kWall && o.Houkou == r.Houkou && o.U[6] == r.U[6] &&
                o.FaceFlag != 0) {
                r.FaceFlag = o.FaceFlag;
                break;
            }
        }
    }

    for (int16_t s = 1; s <= top; ++s) {
        SegmentList outline;
        if (OutlineSegmentsGet(s, kind::kWall, outline) <= 0) continue;
        const SegmentLines lines(outline);
        std::vector<WindMitukeRec> copies;
        for (int32_t i = 1; i <= m.Upper(); ++i) {
            WindMitukeRec& r = m.At(i);
            if (r.Kind != kind::kWall || r.Kai != s) continue;
            // Results of 0 and -1 both keep the wall single; from 1 upwards the record becomes
            // face 1 and a copy takes face 2.
            if (WallBothFaceCheck(s, wallOf(i), outline, &lines) <= 0) continue;
            r.FaceFlag = 1;
            WindMitukeRec copy = r;
            copy.FaceFlag = 2;
            copies.push_back(copy);
        }
        // Appended after the scan because the loop reads Upper() afresh each round and would
        // otherwise examine the copies too.
        if (!copies.empty()) MitukeAppend(copies);
    }
}

// Gives face 3 to a wall piece with at least one end outside the storey's outline polygon,
// replacing an earlier face. Without an outline or polygon the faces stay as they are.
void WallOutsideFlag(int16_t s) {
    SegmentList outline;
    if (OutlineSegmentsGet(s, kind::kWall, outline) <= 0) return;
    // The count is not needed here; the call stands before LoopPolygonMake as in the outline
    // traces, which also check the loops first.
    LoopCount(outline, s);
    PointList polygon;
    if (LoopPolygonMake(outline, polygon, s) <= 0) return;
    float minX, minY, maxX, maxY;
    PolygonBounds(polygon, minX, minY, maxX, maxY);
    for (int32_t i = 1; i <= gMituke.Upper(); ++i) {
        WindMitukeRec& r = gMituke.At(i);
        if (r.Kind != kind::kWall || r.Kai != s) continue;
        for (int k = 1; k <= 2; ++k) {
            const auto p = MitukePlanPoint(r, k);
            if (PointInPolygonRay(polygon, RoundTo(p[0], 4), RoundTo(p[1], 4), minX, minY, maxX,
                                  maxY, 1) == 2) {
                r.FaceFlag = 3;
                break;
            }
        }
    }
}

namespace {

// The wall span of storey a in direction h: [WallMinPos, WallMaxPos].
void WallSpan(int16_t a, int16_t h, float& lo, float& hi) {
    const size_t s = static_cast<size_t>(std::clamp<int>(a, 0, 5));
    const size_t d = static_cast<size_t>(std::clamp<int>(h, 1, 2));
    lo = gMituke.WallMinPos[s][d];
    hi = gMituke.WallMaxPos[s][d];
}

// The handrail piece between ua and ub: both vertices of an end move, the
// depth interpolated along U.
WindMitukeRec RailPart(const WindMitukeRec& r, float ua, float ub) {
    // Heights are not touched. A rail from U 0 to 4 with V 2 to 4, cut to 1 and 3, gets V 2.5 and
    // 3.5. Passing the ends in reverse order turns the piece round. With no length along U the
    // depth of vertex 1 serves for both ends.
    WindMitukeRec p = r;
    const float du = r.U[2] - r.U[1];
    auto vAt = [&](float u) {
        return du == 0.0f ? r.V[1] : r.V[1] + (r.V[2] - r.V[1]) * (u - r.U[1]) / du;
    };
    p.U[1] = p.U[4] = p.U[5] = ua;
    p.V[1] = p.V[4] = p.V[5] = vAt(ua);
    p.U[2] = p.U[3] = ub;
    p.V[2] = p.V[3] = vAt(ub);
    return p;
}

// Taking the absolute value first makes repeated marking harmless: a piece at -1 stays at -1.
int16_t Covered(int16_t face) { return static_cast<int16_t>(-std::abs(face)); }

}  // namespace

void TesuriCoverFlag() {
    for (int32_t i = 1; i <= gMituke.Upper(); ++i) {
        WindMitukeRec& r = gMituke.At(i);
        if (r.Kind != kind::kBwall) continue;
        float lo, hi;
        WallSpan(r.Kai, r.Houkou, lo, hi);
        const float u1 = std::min(r.U[1], r.U[2]), u2 = std::max(r.U[1], r.U[2]);
        // Ends that touch the wall span at three decimals count as inside; a rail reaching past it
        // on either side keeps its face.
        if (R3(u1 - lo) >= 0.0f && R3(u2 - hi) <= 0.0f) r.FaceFlag = Covered(r.FaceFlag);
    }
}

void TesuriSpanSplit() {
    MitukeModelState& m = gMituke;
    std::vector<WindMitukeRec> copies;
    for (int32_t i = 1; i <= m.Upper(); ++i) {
        if (m.At(i).Kind != kind::kBwall) continue;
        WindMitukeRec r = m.At(i);
        // SpanClip is given U(1) <= U(2), so a reversed rail is turned in this local copy; the
        // record itself changes just when a cut is made.
        if (r.U[1] > r.U[2]) r = RailPart(r, r.U[2], r.U[1]);
        float a, b;
        WallSpan(r.Kai, r.Houkou, a, b);
        // The heights are dummies: just the returned code is used, and the parts are built by
        // RailPart from the uncut rail.
        float u1 = r.U[1], z1 = 0, u2 = r.U[2], z2 = 0, u3, z3, u4, z4;
        switch (SpanClip(a, b, u1, z1, u2, z2, u3, z3, u4, z4)) {
            // Walls 2 to 8 and a rail 5 to 10: the copy 5 to 8 is marked covered and the record
            // keeps the free part 8 to 10. The head case mirrors this.
            case span_clip::kTail: {
                WindMitukeRec copy = RailPart(r, r.U[1], b);
                copy.FaceFlag = Covered(copy.FaceFlag);
                copies.push_back(copy);
                m.At(i) = RailPart(r, b, r.U[2]);
                break;
            }
            case span_clip::kHead: {
                WindMitukeRec copy = RailPart(r, a, r.U[2]);
                copy.FaceFlag = Covered(copy.FaceFlag);
                copies.push_back(copy);
                m.At(i) = RailPart(r, r.U[1], a);
                break;
            }
            // Here the record keeps the covered middle: a rail 0 to 10 over walls 2 to 8 becomes 2
            // to 8, with free copies 0 to 2 and 8 to 10.
            case span_clip::kBoth:
                copies.push_back(RailPart(r, r.U[1], a));
                copies.push_back(RailPart(r, b, r.U[2]));
                m.At(i) = RailPart(r, a, b);
                m.At(i).FaceFlag = Covered(r.FaceFlag);
                break;
            // Rails wholly inside, wholly outside or without length are left unchanged; marking
            // the inside ones is the work of TesuriCoverFlag.
            default:
                break;
        }
    }
    if (!copies.empty()) MitukeAppend(copies);
}

// Cuts a handrail where one of another direction on the same level joins it between its ends. A
// rail from (0, 0) to (4, 0) joined by one from (2, 0) to (2, 1) keeps 0 to 2 and gets a copy 2 to
// 4.
void TesuriJointSplit() {
    MitukeModelState& m = gMituke;
    std::vector<WindMitukeRec> copies;
    // The handrails of each level by the x and the y extent of their
    // members. Both ends of a crossing handrail fall within c's span only
    // if its extent meets c's along the axis the position is measured on
    // (x for a line level at 3 decimals, else y). Kinds, levels and members
    // stay as they are below; only the ends of p change.
    struct Rails {
        MitukeSpanIndex xs, ys;
    };
    std::map<int16_t, Rails> byLevel;
    for (int32_t q = 1; q <= m.Upper(); ++q) {
        const WindMitukeRec& rq = m.At(q);
        MemberRec t;
        if (rq.Kind != kind::kBwall ||
            !MemberGet(kind::kBwall, rq.Kai, static_cast<int32_t>(RoundTo(rq.U[6], 0)), t))
            continue;
        Rails& rails = byLevel[rq.Kai];
        rails.xs.Add(q, t.x1, t.x2);
        rails.ys.Add(q, t.y1, t.y2);
    }
    for (auto& [level, rails] : byLevel) {
        rails.xs.Build();
        rails.ys.Build();
    }
    std::vector<int32_t> near;
    for (int32_t p = 1; p <= m.Upper(); ++p) {
        if (m.At(p).Kind != kind::kBwall) continue;
        const int16_t level = m.At(p).Kai;
        MemberRec c;
        if (!MemberGet(kind::kBwall, level, static_cast<int32_t>(RoundTo(m.At(p).U[6], 0)), c))
            continue;
        const int16_t dc = MemberDirection(c);
        // The entry exists and is built, since this piece passed the same kind and member tests in
        // the indexing loop.
        const Rails& rails = byLevel[level];
        if (ZeroAt(c.y2 - c.y1, 3))
            rails.xs.Query(c.x1, c.x2, near);
        else
            rails.ys.Query(c.y1, c.y2, near);
        for (const int32_t q : near) {
            const WindMitukeRec& rq = m.At(q);
            if (q == p || rq.Kind != kind::kBwall || rq.Kai != level) continue;
            MemberRec t;
            if (!MemberGet(kind::kBwall, level, static_cast<int32_t>(RoundTo(rq.U[6], 0)), t) ||
                MemberDirection(t) == dc)
                continue;
            // Position classes along c's line, the side dropped.
            const int c1 = PointLineSide(c.x1, c.y1, c.x2, c.y2, t.x1, t.y1, nullptr, true) % 10;
            const int c2 = PointLineSide(c.x1, c.y1, c.x2, c.y2, t.x2, t.y2, nullptr, true) % 10;
            // Both ends of the other rail must fall in the same class, and that class must lie
            // between the ends of c, so a joint at a corner makes no cut.
            if (c1 != c2 || c1 < 2 || c1 > 4) continue;
            const float at = m.At(p).Houkou == 1 ? t.x1 : t.y1;
            WindMitukeRec copy = m.At(p);
            copy.U[1] = copy.U[4] = copy.U[5] = at;
            copies.push_back(copy);
            m.At(p).U[2] = m.At(p).U[3] = at;
            // One cut per piece and run: the copies are appended after the loop, so they are not
            // cut again here.
            break;
        }
    }
    if (!copies.empty()) MitukeAppend(copies);
}

// Corrects ridge pieces whose traced face disagrees with the side MuneSlopeSide gives, limited to
// direction codes 2 and 6 in direction 2 and codes 1 and 5 in direction 1. Pieces of face 3 are
// left out.
void MuneSlopeFaceFix() {
    for (int32_t i = 1; i <= gMituke.Upper(); ++i) {
        WindMitukeRec& r = gMituke.At(i);
        if (r.Kind != kind::kMune || r.FaceFlag == 3) continue;
        MemberRec ridge;
        if (!MemberGet(kind::kMune, r.Kai, static_cast<int32_t>(RoundTo(r.U[6], 0)), ridge))
            continue;
        const int16_t d = MemberDirection(ridge);
        if (d != 1 && d != 2 && d != 5 && d != 6) continue;
        const int16_t f = MuneSlopeSide(r.Houkou, d, Sign(R3(ridge.p2 - ridge.p1)));
        const bool endOn =
            (r.Houkou == 2 && (d == 2 || d == 6)) || (r.Houkou == 1 && (d == 1 || d == 5));
        // Exchanges 1 and 2 and keeps the sign, so a covered -1 becomes -2; a piece without a face
        // stays at 0.
        if (f != std::abs(r.FaceFlag) && endOn)
            r.FaceFlag = static_cast<int16_t>(Sign(r.FaceFlag) * (3 - std::abs(r.FaceFlag)));
    }
}

}  // namespace zel
