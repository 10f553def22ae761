/*
 * Sends a concentrated force down to whatever carries it and records the result. A transfer first
 * finds the carrying member; a column takes the whole force at once, while any other member has
 * its supports gathered into the shared support list and the force turned into reactions at them.
 * Those reactions are stored as breakdown records, which the iteration reads back and sends
 * through the same transfer, so records written in one pass are the input of the next. The pass
 * number in gLoadWork must be set before a transfer, because column records carry it.
 */
#include "loads/point_loads.h"

#include <cmath>
#include <cstdlib>

#include "common/jobmsg.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "loads/beam_loads.h"
#include "loads/support_search.h"
#include "loads/trace_context.h"
#include "loads/work_files.h"
#include "model/cadfunc.h"
#include "model/member_lookup.h"
#include "model/member_search.h"
#include "model/screen_terms.h"
#include "model/wooddata.h"
#include "model/zone_levels.h"
#include "platform/platform.h"

namespace zel {

namespace {

bool SplitLevel() { return gModel.ZoningSetting >= 2; }

// Reads only the first entry, so it is meaningful only after the supports have been collected. An
// x of exactly 0 or from 9999 up counts as no support.
bool NoSupport() {
    const SupportPoint s1 = SupportEntry(1);
    return s1.x == 0.0f || s1.x >= 9999.0f;
}

float Dist(float x1, float y1, float x2, float y2) { return PointDistance(x1, y1, x2, y2, 4); }

}  // namespace

bool MemberBelowPoint(float x, float y, int16_t level, float offset, int16_t& kind, int32_t& member,
                      int16_t mode) {
    member = 0;
    // Storey whose columns stand below the level: level 5 gives 4, levels 0 and 1 give 1, and a
    // negative level names the storey directly, -3 giving 3.
    const int16_t cs = level < 0 ? static_cast<int16_t>(-level) : level < 2 ? 1 : level - 1;
    // 1. A column under the point.
    int32_t col = 0;
    // Mode -1 passes both branches by, so beams and cantilevers are tried before any column.
    if (mode >= 0 && (mode == 1 || level > gModel.TopStorey)) {
        col = ColmAtPoint(x, y, cs);
        // With split levels a column counts here only if its zone's level agrees with the offset;
        // an offset of 0 skips this test.
        if (col > 0 && SplitLevel() && offset != 0.0f) {
            const MemberRec& c = gMembers.plain[kind::kColm].At(cs, col);
            if (!ZeroAt(ZoneLevelMin(c.zone, static_cast<int16_t>(level - 1)) - offset, 3)) col = 0;
        }
    } else if (mode == 0) {
        col = ColmAtPoint(x, y, level);
    }
    if (col > 0) {
        member = col;
        kind = gModel.MixStructureKind != 0 && level == 2 ? kind::kRcColm : kind::kColm;
        return true;
    }
    // 2. Cantilever, beam, purlin, any column at the point.
    if (level >= 2) {
        if (const int32_t c = CantiThroughPoint(x, y, level, offset); c > 0) {
            member = c;
            kind = kind::kCgrd;
            return true;
        }
    }
    // One return value codes three kinds: above 1000 an RC beam (1005 is RC beam 5), negative a
    // cantilever, other positive values a beam. The test for 1000 must therefore come before the
    // one for positive values.
    const int32_t g = GirdThroughPoint(x, y, level, offset, 0, std::abs(mode) != 1, 0);
    if (g > 1000) {
        member = g - 1000;
        kind = kind::kRcGird;
        return true;
    }
    if (g < 0) {
        member = -g;
        kind = kind::kCgrd;
        return true;
    }
    if (g > 0) {
        member = g;
        kind = kind::kGird;
        return true;
    }
    if (level >= 2) {
        if (const int32_t p = PurlinThroughPoint(x, y, level); p > 0) {
            member = p;
            kind = kind::kMoya;
            return true;
        }
    }
    // Last resort, without the zone level test, so a column rejected or passed by above can still
    // take the load when nothing else is found.
    if (const int32_t c = ColmAtPoint(x, y, cs); c > 0) {
        member = c;
        kind = kind::kColm;
        return true;
    }
    kind = 0;
    return false;
}

void PointLoadTransfer(int32_t P, float x, float y, int16_t L, int16_t k, int16_t n, int16_t flag,
                       bool iter, float lv) {
    if (P == 0 || x == 0.0f) return;
    // The support list is shared between transfers, so it is cleared on entry and again on the
    // exits after it has been filled.
    SupportListReset(2);
    int16_t mode = 1;
    float offset = lv;
    // 2. A column of the storey above standing on a column.
    if (k == kind::kColm && L >= 2 && !iter) {
        const MemberArray& ca = gMembers.plain[kind::kColm];
        if (ca.Has(L, n)) offset = ZoneLevelOfMember(L, ca.At(L, n).zone);
        const int32_t below = ColmAtPoint(x, y, L - 1);
        if (below > 0) {
            const MemberRec& b = ca.At(L - 1, below);
            // Under split levels a nonzero p2 of the lower column prevents the direct hand-over
            // and starts a search that prefers beams; otherwise the lower column takes the force
            // without any search.
            if (SplitLevel() && b.p2 != 0.0f) {
                mode = -1;
            } else {
                ColumnLoadRecordWrite(static_cast<int16_t>(below), P, k, gLoadWork.pass, n, flag);
                return;
            }
        }
    }
    if (k == kind::kRcColm && L == 1) mode = 0;
    if (iter) offset = lv;

    int16_t found = k;
    int32_t member = 0;
    if (!MemberBelowPoint(x, y, L, offset, found, member, mode)) {
        LoadElementError(L, k, n, "支持材がない");
        LoadLost(L, k, n, P);
        return;
    }
    if (found == kind::kColm || found == kind::kTuka || found == kind::kRcColm) {
        ColumnLoadRecordWrite(static_cast<int16_t>(member), P, k, gLoadWork.pass, n, flag);
        return;
    }
    int32_t ref = member;
    SupportPointsCollect(found, ref, L);
    if (found == kind::kGird) CrossBeamSupportAdd(L, member);
    if (NoSupport()) {
        LoadElementError(L, found, member, "支点がない");
        LoadLost(L, found, member, P);
        SupportListReset(2);
        return;
    }
    const std::vector<SupportPoint>& s = SupportList();
    if (found == kind::kCgrd) {
        const MemberRec& c = gMembers.plain[kind::kCgrd].At(L, member);
        const SupportPoint s1 = SupportEntry(1);
        const float Lc = Dist(c.x1, c.y1, s1.x, s1.y);
        const float a = Dist(c.x1, c.y1, x, y);
        // Distances run from the cantilever's first end, and the whole force goes to the first
        // support. With Lc 2 and a 0.5 the record holds 0.5, 1.5 and a span of -2. The place of
        // the second reaction holds the member number here.
        LoadRecordWrite(k, s1, SupportEntry(2), P, 0.0f, a, Lc - a, 0.0f, -Lc, P, member, n, flag,
                        lv);
        SupportListReset(2);
        return;
    }
    // A beam, purlin or RC beam: the span holding the point.
    const int32_t count = SupportCount();
    // The first span containing the point wins, so a load exactly on an inner support falls in the
    // span before it, with b = 0 and all of P going to that support.
    for (int32_t i = 1; i < count; ++i) {
        const SupportPoint si = s[static_cast<size_t>(i - 1)];
        const SupportPoint sj = s[static_cast<size_t>(i)];
        if (PointOnSegment(si.x, si.y, sj.x, sj.y, x, y) == 0) continue;
        const float span = Dist(si.x, si.y, sj.x, sj.y);
        if (span == 0.0f) {
            LoadElementError(L, found, member, "支点間距離がゼロ");
            LoadLost(L, found, member, P);
            SupportListReset(2);
            return;
        }
        const float a = Dist(si.x, si.y, x, y);
        const float b = span - a;
        // Lever rule: P 1000 at a = 1 on a span of 4 gives Qa 750 and Qb 250. Each side is rounded
        // separately, so the sum can differ slightly from P.
        const int32_t Qa = RoundN(static_cast<double>(P) * b / span);
        const int32_t Qb = RoundN(static_cast<double>(P) * a / span);
        LoadRecordWrite(k, si, sj, P, 0.0f, a, b, 0.0f, span, Qa, Qb, n, flag, lv);
        SupportListReset(2);
        return;
    }
    // On the member but between none of its supports.
    LoadLost(L, found, member, P, "荷重点が支点間にない");
    SupportListReset(2);
}

void LoadTransferIterate(int16_t level, int32_t first, int32_t last, const std::string& progress1,
                         const std::string& progress2) {
    int16_t pass = 1;
    const int32_t given = last - first;
    bool converged = false;
    char rec[kBreakdownRecordLength];
    // The limit ends the loop when members keep passing load among themselves and new records
    // never stop.
    while (pass <= 200) {
        gLoadWork.pass = pass;
        int32_t running = 0;
        for (int32_t r = first; r <= last; ++r) {
            ++running;
            JobMsgShow(progress1, progress2,
                       LevelName(level) + "　再帰計算回数 " + std::to_string(pass) + "：" +
                           std::to_string(given) + " <--- " + std::to_string(running));
            std::string error;
            if (!gLoadWork.breakdown.Get(r, rec, &error))
                throw LoadWorkFileError(error.empty() ? "荷重の作業ファイルを読めませんでした。"
                                                      : error);
            const LoadBreakdownRecord b = DecodeBreakdown(rec);
            // The reaction's support kind becomes the source kind, its sign dropped; a zero
            // reaction or a zero kind ends the path here.
            if (b.Qa != 0 && b.i.kind != 0)
                PointLoadTransfer(b.Qa, b.i.x, b.i.y, level,
                                  static_cast<int16_t>(std::abs(b.i.kind)), static_cast<int16_t>(r),
                                  0, true, b.level);
            if (b.Qb != 0 && b.j.kind != 0)
                PointLoadTransfer(b.Qb, b.j.x, b.j.y, level,
                                  static_cast<int16_t>(std::abs(b.j.kind)),
                                  static_cast<int16_t>(-r), 0, true, b.level);
        }
        if (gLoadWork.breakdownCount == last) {
            converged = true;
            break;
        }
        ++pass;
        // The next pass covers only the records just appended: after 1 to 10 with a count of 14 it
        // reads 11 to 14.
        first = last + 1;
        last = gLoadWork.breakdownCount;
    }
    if (!converged) ErrNgMsg(home::kVerticalAxial, "再帰計算で収斂しない  データを確認して軸力計算を再計算すること");
}

}  // namespace zel
