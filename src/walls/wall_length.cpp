// The effective wall length Ld of every line for one loading-direction pass:
// bearing walls along the axes, oblique bearing walls, quasi-walls, and the
// line lengths the floor diaphragm above covers.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "common/jobmsg.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "loads/floor_rigidity.h"
#include "model/cadfunc.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "model/zoning.h"
#include "walls/ewall_ng_msg.h"
#include "walls/vqejiku.h"

namespace zel {

namespace {

// Turns walls into effective lengths per line entry, each term being multiplier times length times
// factor, and builds the matching sum as text in ldText. Walls along Y go to slot 1 and walls
// along X to slot 2; the pass with caseArg 2 uses slots 3 and 4 instead. EWallLengthCalc comes
// first and hands oblique walls to EWallNaNaMeCalc, then PEWallLengthCalc adds the quasi-walls to
// the same entries. The passes need the line extents gathered and the line table cleared
// beforehand, and LineYukaLengthSet needs the positions they store.
constexpr const char* kErrCaption = "エラーメッセージ";

// One term of an Ld text: "2.50 * 1.820", with " * 0.850" for a factor.
std::string SingleTerm(float alpha, float length, float factor, bool withFactor) {
    // The multiplier shows 2 decimals although callers calculate with 3.
    std::string t = FormatNumber(alpha, "0.00") + " * " + FormatNumber(length, "0.000");
    if (withFactor) t += " * " + FormatNumber(factor, "0.000");
    return t;
}

void AppendTerm(std::string& text, const std::string& term) {
    if (!text.empty()) text += " + ";
    text += term;
}

// Summed lengths of the walls grouped by multiplier step 1..10 (0.5 .. 5.0)
// by storey and line entry.
using Grouping = std::array<std::vector<std::array<double, 11>>, 4>;

}  // namespace

// Gives the entry a wall adds to and refreshes its geometry. The position comes from the wall, so
// the last wall handled sets it, while the ends come from the gathered extents of the whole line.
EWallLineInfo& VQEJiku::LineOfWall(int16_t storey, int slot, int entry, int16_t direction,
                                   const MemberRec& wall) {
    // The table must reach this entry before a reference into it is taken.
    w_.lines.Widen(entry);
    EWallLineInfo& r = *w_.lines.At(storey, slot, entry);
    const MemberRec& x = *w_.extents.At(storey, direction, entry);
    // Direction 1 runs along Y, so its line is placed by x: a wall at x = 3.64 gives pos 3.64, and
    // y1 and y2 span the line.
    r.pos = direction == 1 ? wall.x1 : wall.y1;
    if (direction == 1) {
        r.x1 = r.x2 = r.pos;
        r.y1 = x.y1;
        r.y2 = x.y2;
    } else {
        r.y1 = r.y2 = r.pos;
        r.x1 = x.x1;
        r.x2 = x.x2;
    }
    return r;
}

int16_t VQEJiku::EWallLengthCalc(int16_t caseArg, int16_t /*printFlag*/, int16_t mode) {
    // The negative-direction pass writes slots 3 and 4 in either mode, so
    // that its lengths never add to those of the positive one.
    const int offset = caseArg == 2 ? 2 : 0;
    // Only mode 1 applies the bend and reduction factors; in other modes the factor stays 1 and
    // the multiplier is capped at 5.0.
    const bool normal = mode == 1;
    try {
        std::array<Grouping, 3> group{};  // by direction pass 1 (Y), 2 (X)
        // Grows the row on demand, new sums starting at 0. A later call may move the row, so the
        // returned reference is for immediate use only.
        auto groupAt = [&](int k, int s, int e) -> std::array<double, 11>& {
            auto& v = group[static_cast<size_t>(k)][static_cast<size_t>(s)];
            if (static_cast<int>(v.size()) <= e) v.resize(static_cast<size_t>(e) + 1);
            return v[static_cast<size_t>(e)];
        };
        bool oblique = false;
        for (int16_t k = 1; k <= 2; ++k)
            for (int16_t s = FirstStorey(); s <= TopStoreyOfGroup(); ++s)
                EachUsedMemberWhile(kind::kEwall, s, [&](int32_t i, const MemberRec& w) {
                    int16_t d = MemberDirection(w);
                    if (d > 2) {
                        oblique = true;
                        return false;
                    }
                    // Direction 0 matches neither pass, which leaves out walls of other zones.
                    if (!InCurrentZone(w.zone)) d = 0;
                    if (d != k) return true;
                    float F = 1;
                    if (normal && w_.g != 0) {
                        // A factor of 0 files an error and a negative one does not; in both cases
                        // the wall adds nothing.
                        F = Link().EWallNoValue(s, i, caseArg);
                        if (F == 0)
                            ErrFatalMsg(home::kWallsOnBeams, std::to_string(s) + "階 耐力壁No." + std::to_string(i) +
                                            "低減係数エラー",
                                        kErrCaption);
                        if (F < 0) F = 0;
                        // The ordinary reduction is asked only when the bend factor is exactly 1,
                        // so the two are never multiplied together.
                        if (F == 1) F = EwallReductionFactor(s, i, caseArg, 1);
                    }
                    if (!(F > 0)) return true;
                    // Rounded before use, so that a value such as 2.5 compares exactly in the
                    // half-step test below.
                    float a = RoundHalfEvenF(EwallBairituGet(CInt(w.p1), caseArg, s, i), 3);
                    if (!normal && a > 5.0f) a = 5.0f;
                    const float L = RoundHalfEvenF(MemberLength(w), 4);
                    // The search returns the entry of the line the wall belongs to, 0 when there
                    // is none; such a wall is passed over without a message.
                    const int16_t e = SearchEWallLine(s, i, k);
                    if (e == 0 || a == 0 || L == 0) return true;
                    EWallLineInfo& r = LineOfWall(s, k + offset, e, k, w);
                    r.wallDir = k;
                    const double twice = 2.0 * a;
                    // Unreduced walls with a multiplier on a half step from 0.5 to 5.0 are pooled
                    // by twice that multiplier: 2.5 goes to step 5. A multiplier of 2.7 gives 5.4
                    // and becomes a term of its own.
                    if (F == 1 && twice == std::floor(twice) && twice >= 1 && twice <= 10) {
                        groupAt(k, s, e)[static_cast<size_t>(twice)] += L;
                    } else {
                        r.ld += a * L * F;
                        AppendTerm(r.ldText, SingleTerm(a, L, F, F != 1));
                    }
                    return true;
                });
        if (oblique) EWallNaNaMeCalc(caseArg, mode);

        for (int16_t k = 1; k <= 2; ++k)
            for (int16_t s = FirstStorey(); s <= TopStoreyOfGroup(); ++s) {
                const auto& rows = group[static_cast<size_t>(k)][static_cast<size_t>(s)];
                for (int e = 1; e < static_cast<int>(rows.size()); ++e) {
                    std::string text;
                    // Fetched again here because the grouping above kept only the entry number.
                    EWallLineInfo* r = w_.lines.At(s, k + offset, e);
                    for (int j = 1; j <= 10 && r; ++j) {
                        if (!(rows[static_cast<size_t>(e)][static_cast<size_t>(j)] > 0)) continue;
                        // The pooled length is rounded once, before multiplying, so the value
                        // agrees with the printed term. Walls of 1.820 and 0.910 at step 5 give
                        // 2.730, the text "2.5 * 2.730" and an addition of 6.825.
                        const double sum =
                            RoundHalfEven(rows[static_cast<size_t>(e)][static_cast<size_t>(j)], 3);
                        r->ld += static_cast<float>(sum * j / 2);
                        AppendTerm(text, FormatNumber(j / 2.0, "0.0") + " * " +
                                             FormatNumber(sum, "0.000"));
                    }
                    // Pooled terms go in front of the single ones, as in "2.5 * 2.730 + 2.70 *
                    // 0.910".
                    if (!text.empty())
                        r->ldText = r->ldText.empty() ? text : text + " + " + r->ldText;
                }
            }
        return 0;
    } catch (const std::exception& e) {
        // No mend: a fault of the program, not of the input; the text names the step.
        ErrNgMsg(home::kWallLengths, std::string("EWallLengthCalc:") + e.what());
        return 1;
    }
}

// Shares an oblique wall between both directions by the squares of its cosine and sine, and places
// each share at the midpoint of the wall.
void VQEJiku::EWallNaNaMeCalc(int16_t caseArg, int16_t mode) {
    const int offset = caseArg == 2 ? 2 : 0;
    const bool normal = mode == 1;
    for (int16_t s = FirstStorey(); s <= TopStoreyOfGroup(); ++s)
        EachUsedMemberWhile(kind::kEwall, s, [&](int32_t i, const MemberRec& w) {
            const int16_t d = MemberDirection(w);
            // Walls along the axes have directions 1 and 2 and were handled by the caller.
            if (d <= 2 || !InCurrentZone(w.zone)) return true;
            const float dx = w.x2 - w.x1, dy = w.y2 - w.y1;
            const double c = VectorCos(dx, dy), sn = VectorSin(dx, dy);
            float bend = 1;
            if (w_.g != 0) {
                bend = Link().EWallNoValue(s, i, caseArg);
                if (bend == 0)
                    ErrFatalMsg(home::kWallsOnBeams, 
                        std::to_string(s) + "階 耐力壁No." + std::to_string(i) + "低減係数エラー",
                        kErrCaption);
                // A wall whose reduction failed does not count.
                if (!(bend > 0)) return true;
            }
            const float F = (bend == 1 && normal) ? EwallReductionFactor(s, i, caseArg, 1) : 1.0f;
            if (F == 0) return true;
            float a = RoundHalfEvenF(EwallBairituGet(CInt(w.p1), caseArg, s, i), 3);
            if (!normal && a > 5.0f) a = 5.0f;
            const float L = RoundHalfEvenF(MemberLength(w), 4);
            // The squares add up to 1, so the shares add up to the wall length, apart from
            // rounding. A wall with dx = 3 and dy = 4 has length 5, giving lx = 5 * 0.36 = 1.8 and
            // ly = 5 * 0.64 = 3.2.
            const float lx = RoundHalfEvenF(static_cast<float>(L * c * c), 3);
            const float ly = RoundHalfEvenF(static_cast<float>(L * sn * sn), 3);
            const float mx = (w.x1 + w.x2) / 2, my = (w.y1 + w.y2) / 2;
            // One search serves both slots: the entry number found for direction 2 is also used in
            // the Y slot.
            const int16_t e = SearchEWallLine(s, i, 2);
            if (e == 0 || a == 0 || L == 0) return true;
            w_.lines.Widen(e);
            EWallLineInfo& rx = *w_.lines.At(s, 2 + offset, e);
            rx.ld = a * lx * F;
            rx.ldText = SingleTerm(a, lx, F, F != 1);
            // Slot 2 lies along X and is placed by the midpoint's y; slot 1 below is placed by its
            // x.
            rx.pos = my;
            // A direction above 2 stays in the entry and marks it as coming from an oblique wall.
            rx.wallDir = d;
            rx.x1 = mx;
            rx.y1 = my;
            EWallLineInfo& ry = *w_.lines.At(s, 1 + offset, e);
            ry.ld = a * ly * F;
            ry.ldText = SingleTerm(a, ly, F, F != 1);
            ry.pos = mx;
            ry.wallDir = d;
            ry.x1 = mx;
            ry.y1 = my;
            return true;
        });
}

// Returns 0 on success and 1 when an exception ends the work; what was added up to then stays in
// the lines.
int16_t VQEJiku::PEWallLengthCalc(int16_t caseArg) {
    // Keeps the first message line that is already showing; the text below is used only when that
    // line is empty.
    const std::string line0 = JobMsg0Get();
    JobMsgShow(line0.empty() ? "準耐力壁壁長の計算中..." : line0, "", "");
    const int offset = caseArg == 2 ? 2 : 0;
    try {
        bool oblique = false;
        // The bend factor and reduction of a quasi-wall; 0 when it does not
        // count. The wall under it is checked against the 7.0 limit.
        auto factor = [&](int16_t s, int32_t i, float a, int32_t& under) -> float {
            // The number of the bearing wall at the same place; values below 1 mean there is none.
            under = ExistEwallNo(s, i);
            float B = 1;
            if (w_.g != 0) {
                // Over a bearing wall the factor of that wall applies; otherwise the quasi-wall is
                // asked for under its negated number.
                B = Link().EWallNoValue(s, under >= 1 ? under : -i, caseArg);
                if (B == 0)
                    ErrFatalMsg(home::kWallsOnBeams, 
                        std::to_string(s) + "階 準耐力壁No." + std::to_string(i) + "低減係数エラー",
                        kErrCaption);
                if (!(B > 0)) return 0;
            }
            const float F = B == 1 ? EwallReductionFactor(s, -i, caseArg, 1) : 1.0f;
            if (F != 0 && under >= 1) {
                MemberRec w;
                MemberGet(kind::kEwall, s, under, w);
                // The two multipliers are added: 5.0 with 2.5 gives 7.5 and raises the error,
                // while exactly 7.0 passes. The quasi-wall still counts after the message.
                if (EwallBairituGet(CInt(w.p1), caseArg, s, under) + a > 7.0f)
                    ErrMultiplierAbove7();
            }
            return F;
        };
        for (int16_t j = 1; j <= 2; ++j)
            for (int16_t s = FirstStorey(); s <= TopStoreyOfGroup(); ++s)
                EachUsedMemberWhile(kind::kPEwall, s, [&](int32_t i, const MemberRec& q) {
                    int16_t d = MemberDirection(q);
                    if (d > 2) {
                        oblique = true;
                        return false;
                    }
                    // Quasi-walls of type 2 count only while calcKEwall_ is set; direction 0 takes
                    // the others out of both passes.
                    if (!InCurrentZone(q.zone) || (HinEwallType(s, i) == 2 && calcKEwall_ == 0))
                        d = 0;
                    if (d != j) return true;
                    // The unrounded value goes into the limit check, the one rounded to 3 decimals
                    // into the length.
                    const float raw = HinEWValue(s, i);
                    int32_t under = 0;
                    const float F = factor(s, i, raw, under);
                    if (F == 0) return true;
                    const float a = RoundHalfEvenF(raw, 3);
                    const float L = RoundHalfEvenF(MemberLength(q), 4);
                    // The negated number matches the way the gathering entered quasi-walls.
                    const int16_t e = SearchEWallLine(s, -i, d);
                    if (e == 0 || a == 0 || L == 0) return true;
                    EWallLineInfo& r = LineOfWall(s, offset + d, e, d, q);
                    // Adds to what the bearing walls of this line already gave, so it must run
                    // after their pass.
                    r.ld += L * a * F;
                    // The factor is printed only if it differs from 1 at 3 decimals: 0.9996 is
                    // left out of the text, though the sum uses it in full.
                    AppendTerm(r.ldText, SingleTerm(a, L, F, RoundHalfEvenF(F, 3) != 1));
                    return true;
                });
        // Oblique quasi-walls share out like oblique bearing walls, onto the
        // lines of their midpoints.
        if (oblique)
            for (int16_t s = FirstStorey(); s <= TopStoreyOfGroup(); ++s)
                EachUsedMemberWhile(kind::kPEwall, s, [&](int32_t i, const MemberRec& q) {
                    const int16_t d = MemberDirection(q);
                    if (d <= 2 || !InCurrentZone(q.zone)) return true;
                    // The same type rule as for the straight quasi-walls, repeated because this
                    // walk does not go through that test.
                    if (HinEwallType(s, i) == 2 && calcKEwall_ == 0) return true;
                    const float raw = HinEWValue(s, i);
                    int32_t under = 0;
                    const float F = factor(s, i, raw, under);
                    if (F == 0) return true;
                    const float a = RoundHalfEvenF(raw, 3);
                    const float L = RoundHalfEvenF(MemberLength(q), 4);
                    const float dx = q.x2 - q.x1, dy = q.y2 - q.y1;
                    const double c = VectorCos(dx, dy), sn = VectorSin(dx, dy);
                    const float lx = RoundHalfEvenF(static_cast<float>(L * c * c), 3);
                    const float ly = RoundHalfEvenF(static_cast<float>(L * sn * sn), 3);
                    const float mx = (q.x1 + q.x2) / 2, my = (q.y1 + q.y2) / 2;
                    const int16_t e = SearchEWallLine(s, -i, 2);
                    if (e == 0 || a == 0 || L == 0) return true;
                    // Must come before the loop, which takes a reference into the table for each
                    // slot.
                    w_.lines.Widen(e);
                    const bool withF = RoundHalfEvenF(F, 3) != 1;
                    for (int k = 1; k <= 2; ++k) {
                        EWallLineInfo& r = *w_.lines.At(s, k + offset, e);
                        // Slot 1 holds lines along Y and takes the sine share; slot 2 takes the
                        // cosine share.
                        const float part = k == 1 ? ly : lx;
                        r.ld += a * part * F;
                        AppendTerm(r.ldText, SingleTerm(a, part, F, withF));
                        r.pos = k == 1 ? mx : my;
                        r.x1 = mx;
                        r.y1 = my;
                        // A direction already set by an earlier wall of the entry is kept.
                        if (r.wallDir == 0) r.wallDir = d;
                    }
                    return true;
                });
        // The order of the lines may no longer hold once quasi-walls have set positions of their
        // own.
        WallLineSort();
        return 0;
    } catch (const std::exception&) {
        return 1;
    }
}

// Stores for each wall line the length the floor above covers, measured at the line's own
// position.
void VQEJiku::LineYukaLengthSet() {
    const int top = std::min<int>(gModel.StoreyCount, kWallStoreys);
    for (int16_t slot = 1; slot <= 2; ++slot)
        for (int16_t s = FirstStorey(); s <= top; ++s)
            for (int e = 1; e <= w_.lines.Count(); ++e) {
                EWallLineInfo& r = *w_.lines.At(s, slot, e);
                // Entries that hold no wall line, or whose position is outside 0 up to but not
                // including 900, keep the lineLen they have.
                if (!IsWallLine(r) || !(r.pos >= 0 && r.pos < 900)) continue;
                float average = 0;
                double width = 0;
                // The floor resting on storey s is level s + 1, so walls of storey 1 read level 2.
                // The position is passed twice because the range is a single line.
                YukaGouseiLineValue(static_cast<int16_t>(s + 1), slot, r.pos, r.pos, average, width);
                float len = static_cast<float>(width);
                // A negative width reports a stretch without floor rigidity; after the message the
                // line counts as uncovered, with length 0.
                if (len < 0) {
                    ErrNgMsg(home::kDiaphragms, std::string(slot == 1 ? "Y方向 " : "X方向 ") + std::to_string(s + 1) +
                             "F に床剛性が０の区間がある");
                    len = 0;
                }
                r.lineLen = len;
                // The negative-direction entry gets the same length, as the floor does not depend
                // on the loading direction.
                w_.lines.At(s, slot + 2, e)->lineLen = len;
            }
}

}  // namespace zel
