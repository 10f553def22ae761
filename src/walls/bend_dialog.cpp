#include "walls/bend_dialog.h"

#include <cstdlib>

#include "common/jobmsg.h"
#include "common/numrules.h"
#include "common/print_job_state.h"
#include "common/vqerror.h"
#include "materials/vqdatabase.h"
#include "model/axis_coord.h"
#include "platform/platform.h"
#include "walls/bend_detail.h"
#include "walls/vqejiku.h"

namespace zel {

using bend::BeamRecord;
using bend::Mixed;

namespace {

std::string Positive(float v) { return v > 0 ? ShortestText(v) : ""; }

BendRow Ends(const MemberRec& m) {
    return {JikuName(0, m.x1), JikuName(1, m.y1), JikuName(0, m.x2), JikuName(1, m.y2)};
}

// An RC beam, or a storey-2 cantilever of a mixed structure: edited by E·I.
bool EiBeam(int16_t storey, GirdRef ref) {
    // Reference 0 passes this test too; BendGirdEdit turns it away afterwards.
    return (ref <= 0 || ref >= 1000) && Mixed() && storey == 2;
}

}  // namespace

std::vector<BendRow> BendWallRows(VQBendWall& bw, VQEJiku* jiku, ProjectData* owner) {
    // Runs ahead of the loop, which reads the quasi-wall multipliers with HinEWValue.
    if (jiku && owner && owner->CalcCondition_V(0) == 1) jiku->HinEWcheck();
    std::vector<BendRow> rows;
    const int16_t n = bw.BendWallCount();
    for (int16_t i = 1; i <= n; ++i) {
        const MemberRec& e = bw.WallEntry(i);
        // Entries without a position get no row, so a row's place in the list can differ from its
        // entry index.
        if (!(e.x1 > 0)) continue;
        const int16_t s = bw.BendWallKai(i);
        const int32_t wall = bw.BendWallNo(i), quasi = bw.BendPWallNo(i);
        BendRow r{std::to_string(s), std::to_string(wall), std::to_string(quasi)};
        for (std::string& t : Ends(e)) r.push_back(std::move(t));
        std::string m1, m2;
        MemberRec w;
        if (jiku && wall > 0 && MemberGet(kind::kEwall, s, wall, w) != 0)
            m1 = FormatNumber(jiku->EwallBairituGet(CInt(w.p1), 0, s, wall), "0.00");
        if (jiku && quasi > 0) m2 = FormatNumber(jiku->HinEWValue(s, quasi), "0.00");
        r.insert(r.end(), {m1, m2, "", ""});
        rows.push_back(std::move(r));
    }
    return rows;
}

BendRow BendGirdCells(int16_t storey, GirdRef ref) {
    MemberRec g;
    if (!BeamRecord(storey, ref, g)) return {"", "", ""};
    // For these beams p2 holds the E·I, while for a wooden beam the same field is the width B. A
    // cantilever of a mixed structure shows it only on storey 2 and stays blank elsewhere.
    if (ref > 1000 || (ref < 0 && Mixed())) {
        if (g.p2 > 0 && (ref > 1000 || storey == 2)) return {"---", "---", ShortestText(g.p2)};
        return {"", "", ""};
    }
    return {Positive(g.p2), Positive(g.p3), Positive(g.p1)};
}

std::vector<BendRow> BendGirdRows(VQBendWall& bw) {
    std::vector<BendRow> rows;
    // The count may be negative; its size is the number of beams.
    const int16_t n = static_cast<int16_t>(std::abs(bw.BendGirdCount()));
    for (int16_t i = 1; i <= n; ++i) {
        const int16_t s = bw.BendGirdKai(i);
        const GirdRef ref = bw.BendGirdNo(i);
        MemberRec g;
        BeamRecord(s, ref, g);
        BendRow r{std::to_string(s), std::to_string(ref)};
        for (std::string& t : Ends(g)) r.push_back(std::move(t));
        for (std::string& t : BendGirdCells(s, ref)) r.push_back(std::move(t));
        rows.push_back(std::move(r));
    }
    return rows;
}

std::string BendFactorText(float value) { return value == 0 ? "???" : ShortestText(value); }

int16_t BendRowSpecies(const BendRow& row) {
    // Species is cell 8: storey, reference, four axis names, B and D come before it.
    if (row.size() < 9) return 0;
    const GirdRef ref = static_cast<GirdRef>(Val(row[1]));
    // Here cell 8 is the E·I, which would otherwise be read as a very large species number.
    if (ref > 1000 || (ref < 0 && Mixed())) return 0;
    return static_cast<int16_t>(Val(row[8]));
}

bool WoodIndexCheck(const std::vector<BendRow>& rows) {
    // Every storey: a beam of storey 3 with an unknown species would reach
    // the calculation otherwise.
    VQdatabase* db = MaterialDatabase();
    // Without a database the count is 0, so a row with any positive species is refused.
    const int16_t count = db ? db->Wood().WoodCount() : 0;
    for (const BendRow& r : rows) {
        if (BendRowSpecies(r) > count) {
            MsgBox("ﾃﾞｰﾀﾍﾞｰｽに登録されていない樹種が設定されています。\r\n樹種を修正ください。",
                   kOkOnly);
            return false;
        }
    }
    return true;
}

BendEdit BendGirdEdit(int16_t storey, GirdRef ref, float b, float d, int16_t species, float ei) {
    if (b == 0 || d == 0 || species <= 0) return BendEdit::kNone;
    MemberRec g;
    if (EiBeam(storey, ref)) {
        // Both limits are excluded, and nothing has been written at this point.
        if (!(ei > 0 && ei < 30000)) return BendEdit::kEiRefused;
        const GirdRef target = ref > 1000 ? ref : -std::abs(ref);
        if (target == 0 || !BeamRecord(storey, target, g)) return BendEdit::kNone;
        g.p2 = ei;
        if (target > 1000)
            MemberSet(kind::kRcGird, 2, target - 1000, g);
        else
            MemberSet(kind::kCgrd, storey, -target, g);
        return BendEdit::kEi;
    }
    // An RC beam reference outside the E·I edit names no wooden beam.
    if (ref >= 1000 || ref == 0 || !BeamRecord(storey, ref, g)) return BendEdit::kNone;
    g.p2 = b;
    g.p3 = d;
    g.p1 = species;
    MemberSet(ref < 0 ? kind::kCgrd : kind::kGird, storey, std::abs(ref), g);
    return BendEdit::kSection;
}

bool BendCalcJob(VQBendWall& bw, int16_t& calcFlag, intptr_t window,
                 std::shared_ptr<ProgressTarget> progress) {
    ErrJobStart();
    JobMsgStart(std::move(progress));
    bool printed = false;
    bool run = true;
    // A fresh collection that finds no wall skips the calculation; calcFlag then keeps its value.
    if (calcFlag == 1) {
        bw.BendWallInit();
        run = bw.BendEwallSet() > 0;
    }
    if (run) printed = bw.BendEWallCalc(-1, window, "", "") > 0;
    if (printed) calcFlag = 1;
    JobMsgEnd();
    // The findings (support errors, factors of 0) belong with the chapter:
    // shown, and the chapter's preview still opens.
    const bool findings = ErrCollector() && !ErrCollector()->GetErrMsg(1).empty();
    ErrJobEnd();
    if (printed && findings && PrintJobWaiting == -1 && PrintJobEndHook) PrintJobEndHook();
    return printed;
}

}  // namespace zel
