/*
 * Checks that columns, beams, cantilevers, struts and purlins have the supports they need, and
 * writes a line for each one that does not. Beam checks work on flags for the two ends:
 * ColumnFlags sets those standing on columns, Propagate spreads support from beam to beam, and
 * what is still unflagged is reported. RcHariDataCheck must settle the flags of the
 * mixed-structure beams before passing them to Mix2GirdDataCheck. The cantilever and purlin checks
 * read their answers from the shared support list instead, and blank it when they finish.
 */
#include "loads/support_checks.h"

#include <cmath>
#include <functional>

#include "common/apptype.h"
#include "loads/near_test.h"
#include "loads/point_loads.h"
#include "loads/support_search.h"
#include "model/cadfunc.h"
#include "model/member_lookup.h"
#include "model/member_search.h"
#include "model/model_store.h"
#include "model/screen_terms.h"
#include "model/wooddata.h"
#include "model/zone_levels.h"

namespace zel {

namespace {

const char* kCrLf = "\r\n";

bool Mixed() { return gModel.MixStructureKind != 0; }
bool TimberSecondFloor() { return gModel.Mix2FlorKind == 1; }
// Looks at slot 1 only. A deleted member there still counts as present, because a deleted slot is
// not an empty one.
bool HasFirst(int16_t k, int16_t level) {
    const MemberArray& a = gMembers.plain[static_cast<size_t>(k)];
    return a.HasLevel(level) && a.Capacity() >= 1 && !IsEmptySlot(a.At(level, 1).x1);
}
// Counts up to the first empty slot and includes deleted ones, so the result is the highest slot
// number to visit and callers have to skip deleted slots themselves.
int32_t Used(int16_t k, int16_t level) {
    const MemberArray& a = gMembers.plain[static_cast<size_t>(k)];
    if (!a.HasLevel(level)) return 0;
    int32_t n = 0;
    while (n < a.Capacity() && !IsEmptySlot(a.At(level, n + 1).x1)) ++n;
    return n;
}
std::string Line(int16_t level, const char* label, int32_t no, const char* text) {
    return LevelLabel(level, label) + " " + std::to_string(no) + text + kCrLf;
}
// Meant for beams that are not fully carried; with both flags set it would fall through to the
// text for two missing supports.
const char* EndText(const std::array<bool, 2>& f) {
    if (f[0] && !f[1]) return " の右端支持材がない";
    if (!f[0] && f[1]) return " の左端支持材がない";
    return " の左右端支持材がない";
}

// Starting flags: a column of the storey below at each end.
EndFlags ColumnFlags(int16_t k, int16_t level) {
    const int32_t n = Used(k, level);
    // Entry 0 is unused so that the slot number is the index. Deleted slots keep both flags false
    // and are passed over later.
    EndFlags f(static_cast<size_t>(n) + 1, {false, false});
    const MemberArray& a = gMembers.plain[static_cast<size_t>(k)];
    for (int32_t i = 1; i <= n; ++i) {
        const MemberRec& m = a.At(level, i);
        if (IsDeletedSlot(m.x1)) continue;
        f[static_cast<size_t>(i)][0] = ColmAtPoint(m.x1, m.y1, level - 1) > 0;
        f[static_cast<size_t>(i)][1] = ColmAtPoint(m.x2, m.y2, level - 1) > 0;
    }
    return f;
}

// Passes over the members of kind k, setting an end's flag when a member
// collected there (kinds in order) carries it, until a pass sets nothing.
// carries(kind, number) answers with the flags as they stand.
void Propagate(int16_t k, int16_t level, EndFlags& f, const std::vector<int16_t>& collect,
               const std::function<bool(int16_t, int32_t)>& carries) {
    const MemberArray& a = gMembers.plain[static_cast<size_t>(k)];
    const int32_t n = static_cast<int32_t>(f.size()) - 1;
    std::vector<int32_t> numbers;
    std::vector<int16_t> kinds;
    // Flags only ever go from false to true, so the loop must end. Suppose beam 1 rests on beam 2,
    // beam 2 on beam 3, and beam 3 on columns. The first pass finds beam 2 not yet carried when it
    // looks at beam 1, then flags beam 2; the second pass flags beam 1 and the third changes
    // nothing. Two beams that have only each other for support stay unflagged.
    for (bool changed = true; changed;) {
        changed = false;
        for (int32_t i = 1; i <= n; ++i) {
            const MemberRec& m = a.At(level, i);
            if (IsDeletedSlot(m.x1)) continue;
            for (const int16_t e : {int16_t{2}, int16_t{1}}) {
                // A reference into the flags themselves, so a flag set here is visible to
                // `carries` for the next beam of the same pass.
                bool& flag = f[static_cast<size_t>(i)][e == 1 ? 0 : 1];
                if (flag) continue;
                // Starting from 0 makes the first collecting call drop the previous end's members;
                // the following kinds are appended behind it.
                int32_t count = 0;
                for (const int16_t ck : collect)
                    count = GirdEndCrossList(ck, m, level, e, numbers, kinds, count);
                for (int32_t c = 0; c < count && !flag; ++c)
                    if (carries(kinds[static_cast<size_t>(c)], numbers[static_cast<size_t>(c)]))
                        flag = changed = true;
            }
        }
    }
}

// A beam can carry others only when both its own ends are supported. Numbers outside the flags
// count as not carried.
bool Carried(const EndFlags& f, int32_t no) {
    return no >= 1 && static_cast<size_t>(no) < f.size() && f[static_cast<size_t>(no)][0] &&
           f[static_cast<size_t>(no)][1];
}

// In a mixed structure without a timber second floor the wooden levels begin above the first
// wooden storey; otherwise level 2 is the lowest one checked.
int16_t LowestRoofLevel() {
    return Mixed() && !TimberSecondFloor() ? static_cast<int16_t>(gModel.FirstWoodStorey + 1)
                                           : int16_t{2};
}

bool Types1Or3() { return CurrentAppType == 1 || CurrentAppType == 3; }

// A member of level 2 through the point that can carry an RC column's head.
bool Level2MemberAt(float x, float y) {
    return CantiThroughPoint(x, y, 2, 0) != 0 || GirdThroughPoint(x, y, 2, 0, 0, true, 0) != 0 ||
           PurlinThroughPoint(x, y, 2) != 0;
}

}  // namespace

int32_t GirdEndCrossList(int16_t k, const MemberRec& m, int16_t level, int16_t end,
                         std::vector<int32_t>& numbers, std::vector<int16_t>& kinds,
                         int32_t count) {
    if (count == 0) {
        numbers.clear();
        kinds.clear();
    }
    // Entries beyond `count` are cut off, so leftovers of an earlier search cannot mix with the
    // new ones.
    numbers.resize(static_cast<size_t>(count));
    kinds.resize(static_cast<size_t>(count));
    const float px = end == 1 ? m.x1 : m.x2, py = end == 1 ? m.y1 : m.y2;
    // The height of the member's end: p4 is used at the start and p5 at the end.
    const float h = ZoneLevelOfMemberEx(level, m.zone, end == 1 ? m.p4 : m.p5);
    const int16_t dir = MemberDirection(m);
    const bool zoned = gModel.ZoningSetting > 1;
    EachUsedMemberNear(k, level, IndexShape::kSegment, px, py, px, py, [&](int32_t i,
                                                                         const MemberRec& o) {
        // Members of the same direction are not supports, which also rules out the member itself.
        // The cheap nearness test comes first to save the exact one.
        if (!MayTouch(o, px, py) || MemberDirection(o) == dir || PointOnMember(o, px, py) == 0)
            return;
        if (zoned) {
            const float len = MemberLength(o);
            // Height of the crossing member at the point, interpolated along its length. With p4 =
            // 0, p5 = 0.3 and a length of 3 m, a point 1 m from its start lies 0.1 above the
            // start. A zero length skips the division.
            const float at =
                ZoneLevelOfMemberEx(level, o.zone, o.p4) +
                (len > 0 ? RoundTo(o.p5 - o.p4, 3) * PointDistance(o.x1, o.y1, px, py) / len
                         : 0.0f);
            if (!ZeroAt(at - h, 3)) return;
        }
        numbers.push_back(i);
        kinds.push_back(k);
    });
    return static_cast<int32_t>(numbers.size());
}

std::string ColmDataCheck(const SupportCheckSwitches& sw) {
    std::string out;
    const int16_t top = gModel.StoreyCount;
    const MemberArray& cols = gMembers.plain[kind::kColm];
    if (sw.zaiFuseZuOut > 0) {
        // Storey 2 is left out for a mixed structure without first-storey output, so its columns
        // are not asked for a support below.
        const int16_t lowest = Mixed() && sw.mix1FOut == 0 ? 3 : 2;
        for (int16_t s = top; s >= lowest; --s)
            EachUsedMember(kind::kColm, s, [&](int32_t n, const MemberRec& c) {
                int16_t k = kind::kColm;
                int32_t member = 0;
                if (!MemberBelowPoint(c.x1, c.y1, s, ZoneLevelOfMember(s, c.zone), k, member, 1))
                    out += Line(s, "階 柱:No.", n, " の下支持材がない");
            });
        // The support above is asked for from storey 1 on, unless a mixed structure has no columns
        // there.
        const int16_t bottom = Mixed() && !HasFirst(kind::kColm, 1) ? 2 : 1;
        for (int16_t s = top; s >= bottom; --s)
            EachUsedMember(kind::kColm, s, [&](int32_t n, const MemberRec& c) {
                if (GirdOrCantiAtPoint(c.x1, c.y1, static_cast<int16_t>(s + 1)) == 0)
                    out += Line(s, "階 柱:No.", n, " の上支持材がない");
            });
    }
    // Runs whatever the switches say. A column with p1 above 0 must find a column above it; the
    // top storey is left out as it has none over it.
    for (int16_t s = gModel.FirstWoodStorey; s <= top - 1; ++s) {
        if (!cols.HasLevel(s)) continue;
        EachUsedMember(kind::kColm, s, [&](int32_t n, const MemberRec& c) {
            if (c.p1 > 0 && ColmAboveFind(s, n) == 0)
                out += Line(s, "階 柱:No.", n, " の通し柱の設定が不正です");
        });
    }
    return out;
}

std::string GirdDataCheck(const SupportCheckSwitches& sw) {
    std::string out;
    const auto top = static_cast<int16_t>(gModel.StoreyCount + 1);
    if (Types1Or3()) {
        if (sw.zaiFuseZuOut == 0 && sw.zaiJikuGumiOut == 0) return "";
        for (int16_t l = top; l >= 1; --l)
            if (!HasFirst(kind::kGird, l)) out += LevelName(l) + "の梁がない" + kCrLf;
        // A level without beams makes the end checks pointless, so the missing levels are reported
        // alone.
        if (!out.empty()) return out;
    }
    for (int16_t l = top; l >= gModel.FirstWoodStorey + 1; --l) {
        EndFlags f = ColumnFlags(kind::kGird, l);
        // A cantilever counts as a support without looking at its own; CantiDataCheck judges that.
        // A beam counts once both its ends are flagged, and `f` is captured by reference so that
        // the answer follows the flags as they change.
        Propagate(kind::kGird, l, f, {kind::kGird, kind::kCgrd},
                  [&](int16_t k, int32_t no) { return k == kind::kCgrd || Carried(f, no); });
        for (size_t i = 1; i < f.size(); ++i) {
            if (IsDeletedSlot(gMembers.plain[kind::kGird].At(l, static_cast<int32_t>(i)).x1) ||
                Carried(f, static_cast<int32_t>(i)))
                continue;
            out += Line(l, "階 梁:No.", static_cast<int32_t>(i), EndText(f[i]));
        }
    }
    return out;
}

std::string Mix2GirdDataCheck(const EndFlags& rc) {
    if (!Mixed() || !TimberSecondFloor() || !HasFirst(kind::kGird, 2)) return "";
    EndFlags f = ColumnFlags(kind::kGird, 2);
    // A wooden beam lying along a mixed-structure beam is carried over its whole length, so both
    // ends are set before the spreading starts and it can support others from the first pass.
    for (size_t i = 1; i < f.size(); ++i)
        if (RcHariAlongGird(static_cast<int32_t>(i)) > 0) f[i] = {true, true};
    Propagate(kind::kGird, 2, f, {kind::kRcGird, kind::kCgrd, kind::kGird},
              [&](int16_t k, int32_t no) {
                  if (k == kind::kCgrd) return true;
                  // `rc` holds the final flags of the mixed-structure beams and does not change
                  // during the passes; only the wooden beams' flags grow.
                  if (k == kind::kRcGird) return Carried(rc, no);
                  return Carried(f, no);
              });
    std::string out;
    for (size_t i = 1; i < f.size(); ++i) {
        if (IsDeletedSlot(gMembers.plain[kind::kGird].At(2, static_cast<int32_t>(i)).x1) ||
            Carried(f, static_cast<int32_t>(i)))
            continue;
        out += Line(2, "階 木造梁:No.", static_cast<int32_t>(i), EndText(f[i]));
    }
    return out;
}

std::string RcHariDataCheck(const SupportCheckSwitches& sw) {
    if (!Mixed()) return "";
    const bool any = sw.mix1FOut != 0 || sw.conditionV4 != 0 || gModel.Mix2FlorKind != 0;
    if (!any) return "";
    // A setting of 1 demands mixed-structure beams. Other nonzero settings still check the beams
    // that exist but do not complain when there are none.
    if ((sw.mix1FOut == 1 || sw.conditionV4 == 1 || gModel.Mix2FlorKind == 1) &&
        !HasFirst(kind::kRcGird, 2))
        return std::string("混構造では混構造梁が必要です(曲げ・又は木造床)") + kCrLf;
    EndFlags f = ColumnFlags(kind::kRcGird, 2);
    Propagate(kind::kRcGird, 2, f, {kind::kRcGird, kind::kCgrd},
              [&](int16_t k, int32_t no) { return k == kind::kCgrd || Carried(f, no); });
    std::string out;
    for (size_t i = 1; i < f.size(); ++i) {
        const auto n = static_cast<int32_t>(i);
        if (IsDeletedSlot(gMembers.plain[kind::kRcGird].At(2, n).x1) || Carried(f, n)) continue;
        if (f[i][0] || f[i][1])
            out += Line(2, "階 混構造梁 :No.", n, EndText(f[i]));
        else
            out += Line(2, "階 混構造梁:No.", n, EndText(f[i]));
    }
    // Comes last because it needs `f` after Propagate; before that, a beam resting on another beam
    // would still look unsupported.
    if (TimberSecondFloor()) out += Mix2GirdDataCheck(f);
    return out;
}

std::string CantiDataCheck() {
    std::string out;
    for (int16_t l = static_cast<int16_t>(gModel.StoreyCount + 1); l >= 2; --l)
        EachUsedMember(kind::kCgrd, l, [&](int32_t n, const MemberRec&) {
            // The result is read from the first list entry, where x = 0 marks a blank one.
            CantiSupportPoint(n, l);
            if (SupportEntry(1).x == 0.0f)
                out += Line(l, "階 片持梁:No.", n, " の元端支持点が不明  ");
        });
    SupportListReset(2);
    return out;
}

std::string TukaDataCheck() {
    if (Types1Or3()) return "";
    std::string out;
    for (int16_t l = static_cast<int16_t>(gModel.StoreyCount + 1); l >= LowestRoofLevel(); --l) {
        EachUsedMember(kind::kTuka, l, [&](int32_t n, const MemberRec& t) {
            if (GirdOrCantiAtPoint(t.x1, t.y1, l) == 0)
                out += Line(l, "階 束:No.", n, " の支持材がない");
        });
        // Purlins without struts are reported here; MoyaDataCheck covers struts without purlins.
        if (HasFirst(kind::kMoya, l) && !HasFirst(kind::kTuka, l))
            out += LevelName(l) + " " + " の 束ﾃﾞｰﾀが ｾｯﾄ されていない " + kCrLf;
    }
    return out;
}

std::string MoyaDataCheck() {
    if (Types1Or3()) return "";
    std::string out;
    auto supported = [](float x, float y) {
        // An end counts as supported when an entry lies within 1 mm of it on both axes.
        for (const SupportPoint& e : SupportList())
            if (std::fabs(e.x - x) < 0.001f && std::fabs(e.y - y) < 0.001f) return true;
        return false;
    };
    for (int16_t l = static_cast<int16_t>(gModel.StoreyCount + 1); l >= LowestRoofLevel(); --l) {
        EachUsedMember(kind::kMoya, l, [&](int32_t n, const MemberRec& p) {
            // PurlinSupportPoints leaves the list as it is when it finds nothing, so without this
            // reset the supports of the previous purlin would be taken for this one's.
            SupportListReset(2);
            PurlinSupportPoints(n, l);
            if (!supported(p.x1, p.y1)) out += Line(l, "階 ﾓﾔ:No.", n, " 左の支持点がない");
            if (!supported(p.x2, p.y2)) out += Line(l, "階 ﾓﾔ:No.", n, " 右の支持点がない");
        });
        if (HasFirst(kind::kTuka, l) && !HasFirst(kind::kMoya, l))
            out += LevelName(l) + " " + " の ﾓﾔ ﾃﾞｰﾀが ｾｯﾄ されていない " + kCrLf;
    }
    SupportListReset(2);
    return out;
}

std::string RcColmDataCheck(const SupportCheckSwitches& sw) {
    if (!Mixed()) return "";
    // The same settings switch this check on as in RcHariDataCheck, so columns and beams of the
    // mixed storey are checked together.
    if (sw.mix1FOut == 0 && sw.conditionV4 == 0 && gModel.Mix2FlorKind == 0) return "";
    if ((sw.mix1FOut == 1 || sw.conditionV4 == 1 || gModel.Mix2FlorKind == 1) &&
        !HasFirst(kind::kRcColm, 1))
        return std::string("混構造では混構造柱が必要です(曲げ・又は木造床)") + kCrLf;
    std::string out;
    EachUsedMember(kind::kRcColm, 1, [&](int32_t n, const MemberRec& c) {
        if (!Level2MemberAt(c.x1, c.y1)) out += Line(1, "階 混構造柱:No.", n, " の上支持材がない");
    });
    return out;
}

}  // namespace zel
