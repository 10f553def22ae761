/*
 * Lists beams that are deeper than the beam or cantilever carrying their end, and cantilevers that
 * continue a beam with another width or depth. CrossGirdBDCheck picks the range of levels and
 * LevelCheck appends one line per finding to a shared string. A difference in section counts only
 * when GirdJointLevelCheck also confirms the joint. References are signed: positive for a beam,
 * negative for a cantilever.
 */
#include "loads/cross_beam_check.h"

#include "common/numrules.h"
#include "materials/list_fillers.h"
#include "model/level_relations.h"
#include "model/member_lookup.h"
#include "model/model_store.h"
#include "model/screen_terms.h"
#include "model/wooddata.h"

namespace zel {

namespace {

const char* kCrLf = "\r\n";

std::string N(float v) { return ShortestText(v); }

// Depth (or with width, width) of a beam (ref > 0) or cantilever (ref < 0).
bool Section(int level, int32_t ref, float& width, float& depth) {
    // When the member is missing, width and depth stay untouched and the callers skip the finding.
    MemberRec m;
    if (MemberGet(ref < 0 ? kind::kCgrd : kind::kGird, level, ref < 0 ? -ref : ref, m) == 0)
        return false;
    width = m.p2;
    depth = m.p3;
    return true;
}

void LevelCheck(int16_t i, std::string& out) {
    // Applies to level 2 only, where an end with an RcHariAtPoint hit is not compared.
    const bool rcUnder = i == 2 && gModel.MixStructureKind != 0 && gModel.Mix2FlorKind == 1;
    EachUsedMember(kind::kGird, i, [&](int32_t j, const MemberRec& g) {
        const float b = g.p2, d = g.p3;
        const std::string head = LevelNameF(i);
        for (const int16_t e : {int16_t{1}, int16_t{2}}) {
            if (rcUnder && RcHariAtPoint(e == 1 ? g.x1 : g.x2, e == 1 ? g.y1 : g.y2) > 0) continue;
            // Starts at the beam's own level and is read again after the search, as the support
            // may lie on another one.
            int f = i;
            const GirdRef c = GirdEndSupportGird(i, j, e, f);
            float cw = 0, cd = 0;
            // Only a strictly deeper beam counts: H=300 on H=240 goes on to the joint check, 240
            // on 240 does not.
            if (c == 0 || !Section(f, c, cw, cd) || !(d > cd)) continue;
            if (!GirdJointLevelCheck(f, c, j, e, i)) continue;
            const std::string tail = " " + LevelNameF(f) + kCrLf;
            if (c > 0)
                out += head + " GNo." + std::to_string(j) + " H=" + N(d) + " GNo." +
                       std::to_string(c) + " H=" + N(cd) + tail;
            else if (e == 1)
                out += head + " GNo." + std::to_string(j) + " H=" + N(d) + " 片持ちNo." +
                       std::to_string(c) + " H=" + N(cd) + tail;
            else
                out += head + "  GNo." + std::to_string(j) + "  H=" + N(d) + " 片持ちNo." +
                       std::to_string(c) + "  H=" + N(cd) + tail;
        }
        // The second search runs only if the first finds nothing, so a beam gets at most one line
        // for a continuing cantilever.
        std::optional<int32_t> found = ContinueMemberFind(i, j, -2, 1);
        if (!found) found = ContinueMemberFind(i, j, -2, 2);
        if (!found) return;
        const int32_t c = -*found;
        float cw = 0, cd = 0;
        // Unlike at the supports, any difference counts here, shallower or deeper, in depth or in
        // width.
        if (!Section(i, -c, cw, cd) || (cd == d && cw == b)) return;
        if (!GirdJointLevelCheck(i, j, -c, 2, i)) return;
        out += head + "  GNo." + std::to_string(j) + "  H=" + N(d) + "  片持ちNo." +
               std::to_string(c) + "  H=" + N(cd);
        if (cw != b)
            out += " 巾違い " + head + "  GNo." + std::to_string(j) + "  B=" + N(b) +
                   "  片持ちNo." + std::to_string(c) + "  B=" + N(cw);
        out += kCrLf;
    });
}

}  // namespace

std::string CrossGirdBDCheck(int16_t level) {
    const int16_t top = static_cast<int16_t>(gModel.StoreyCount + 1);
    int16_t from = level, to = level;
    // Example: three storeys with FirstWoodStorey 1 cover levels 2 to 4.
    if (level == 0) {
        from = gModel.MixStructureKind != 0 && gModel.Mix2FlorKind == 1
                   ? int16_t{2}
                   : static_cast<int16_t>(gModel.FirstWoodStorey + 1);
        to = top;
    } else if (level < 2 || level > top) {
        return "";
    }
    std::string out;
    for (int16_t i = from; i <= to; ++i) LevelCheck(i, out);
    return out;
}

}  // namespace zel
