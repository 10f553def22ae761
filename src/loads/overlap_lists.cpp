/*
 * Scans the used members of one kind and level, tests each against a segment, rectangle or point,
 * and collects the numbers of those that hit as text. All the number lists go through one append
 * that keeps each number single. A kind that does not fit the function gives an empty text, the
 * same answer as no hit. The last function instead compares the area members of a kind in pairs,
 * level by level, and writes one report line per overlapping pair.
 */
#include "loads/overlap_lists.h"

#include "model/cadfunc.h"
#include "model/member_relation.h"
#include "model/model_store.h"
#include "model/polygon.h"
#include "model/screen_terms.h"
#include "model/wooddata.h"

namespace zel {

namespace {

// Adds a number to the list unless it is there already.
void Add(std::string& list, int32_t n) {
    const std::string line = std::to_string(n) + "\r\n";
    // The number is matched together with its line end, at the start of the text or right after a
    // line feed, so 2 is not found in "12" or "21".
    if (list.compare(0, line.size(), line) == 0 || list.find("\n" + line) != std::string::npos)
        return;
    list += line;
}

// Null for a kind below 1 or past the plain arrays; the callers turn null into an empty text.
const MemberArray* ArrayOf(int16_t k) {
    if (k < 1 || k >= static_cast<int16_t>(gMembers.plain.size())) return nullptr;
    return &gMembers.plain[static_cast<size_t>(k)];
}

}  // namespace

std::string OverlapLineList(int16_t level, int16_t k, int32_t member, const MemberRec& seg,
                            int16_t skip) {
    const MemberArray* a = ArrayOf(k);
    // A number below 1 passes, because the segment is handed over separately.
    if (!a || (member >= 1 && member > a->Capacity())) return "";
    std::string list;
    EachUsedMember(k, level, [&](int32_t i, const MemberRec& m) {
        if (i == member && skip == 1) return;
        if (MemberOverlapTest(m, seg) != 0) Add(list, i);
    });
    return list;
}

std::string OverlapAreaList(int16_t level, int16_t k, int32_t member, const MemberRec& given,
                            int16_t take, int16_t shrink) {
    const MemberArray* a = ArrayOf(k);
    if (!a) return "";
    MemberRec r = given;
    if (member > 0 && take == 1) {
        if (!a->Has(level, member)) return "";
        r = a->At(level, member);
    }
    // The shrink below raises point 1 and lowers point 2, which draws the rectangle in only if
    // point 1 is the low corner, so the ordering comes first.
    MemberOrder(r, -1);
    if (shrink) {
        // A side from 1.000 to 2.000 becomes 1.002 to 1.998, which takes the corners off an edge
        // shared with a neighbour.
        r.x1 += 0.002f;
        r.y1 += 0.002f;
        r.x2 -= 0.002f;
        r.y2 -= 0.002f;
    }
    const float cx[] = {r.x1, r.x2, r.x2, r.x1};
    const float cy[] = {r.y1, r.y1, r.y2, r.y2};
    std::string list;
    EachUsedMember(k, level, [&](int32_t i, const MemberRec& m) {
        if (take == 1 && i == member) return;
        for (int c = 0; c < 4; ++c)
            if (PointInMemberRect(m, cx[c], cy[c]) == 0) {
                Add(list, i);
                return;
            }
    });
    return list;
}

std::string SamePointList(int16_t level, int16_t k, int32_t skip, float x, float y) {
    if (!ArrayOf(k)) return "";
    std::string list;
    EachUsedMember(k, level, [&](int32_t i, const MemberRec& m) {
        if (i != skip && SamePointAt(m.x1, m.y1, x, y, 3)) Add(list, i);
    });
    return list;
}

std::string PolygonAtPointList(int16_t level, int16_t k, float x, float y, int16_t edge) {
    if (k < 0 || k > kind::kMaxKind || !IsPolygonKind(k)) return "";
    std::string list;
    EachUsedPoly(k, level, [&](int32_t i, const PolyRec& p) {
        const int16_t at = PointInPolyMember(p, x, y);
        // Result 1 is inside; negative results count only when edge is 1.
        if (at == 1 || (edge == 1 && at < 0)) Add(list, i);
    });
    return list;
}

std::string RectAtPointList(int16_t level, int16_t k, float x, float y, int16_t edge) {
    if (!ArrayOf(k)) return "";
    std::string list;
    EachUsedMember(k, level, [&](int32_t i, const MemberRec& m) {
        if (PointInMemberRect(m, x, y, edge != 0) == 0) Add(list, i);
    });
    return list;
}

std::string AreaMemberDupCheck(int16_t k) {
    const MemberArray* a = ArrayOf(k);
    if (!a || !a->Created()) return "";
    std::string out;
    for (int level = a->LevelLo(); level <= a->LevelHi(); ++level) {
        std::vector<std::pair<int32_t, MemberRec>> ms;
        EachUsedMember(k, level, [&](int32_t i, const MemberRec& m) { ms.emplace_back(i, m); });
        for (size_t j = 0; j < ms.size(); ++j) {
            MemberRec rj = ms[j].second;
            MemberOrder(rj, -1);
            const SegmentRec sj = SegmentOf(rj);
            for (size_t q = j + 1; q < ms.size(); ++q) {
                // For this kind the sign of p2 splits the members into two groups, and pairs
                // across the groups are not compared.
                if (k == kind::kEyuka && ((ms[j].second.p2 > 0) != (ms[q].second.p2 > 0))) continue;
                // Corners of k in order, however it was drawn.
                MemberRec mk = ms[q].second;
                MemberOrder(mk, -1);
                const int16_t c1 = PointInsideRect(sj, mk.x1, mk.y1);
                const int16_t c2 = PointInsideRect(sj, mk.x1, mk.y2);
                const int16_t c3 = PointInsideRect(sj, mk.x2, mk.y1);
                const int16_t c4 = PointInsideRect(sj, mk.x2, mk.y2);
                // An edge can cross the rectangle with both ends outside. With j from 2 to 4 both
                // ways and the other from 1 to 5 in x and 3 to 6 in y, the lower edge has no
                // corner in j, yet runs through it.
                const bool overlap = c1 == 0 || c2 == 0 || c3 == 0 || c4 == 0 ||
                                     (c1 == 1 && c3 == 2) || (c2 == 1 && c4 == 2) ||
                                     (c1 == 4 && c2 == 8) || (c3 == 4 && c4 == 8);
                if (!overlap) continue;
                out += LevelName(level) + " " + MemberKindNameOf(k) + ":No." +
                       std::to_string(ms[j].first) + " と " + std::to_string(ms[q].first) +
                       " と重複\r\n";
            }
        }
    }
    return out;
}

}  // namespace zel
