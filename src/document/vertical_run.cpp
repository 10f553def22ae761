// The vertical load run: every load case traced storey by storey from the
// top down onto the columns, the column forces carried down as point loads,
// the per-case work files, the combination files and the breakdown texts.
#include <cmath>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "common/app_folders.h"
#include "common/jobmsg.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "common/vqmylib_files.h"
#include "document/chain_files.h"
#include "document/chain_steps.h"
#include "document/load_context.h"
#include "document/vqdezedado.h"
#include "foundation/vqkiso.h"
#include "loads/area_loads.h"
#include "loads/area_place.h"
#include "loads/axial_tables.h"
#include "loads/line_loads.h"
#include "loads/point_loads.h"
#include "loads/trace_context.h"
#include "loads/work_files.h"
#include "members/vqcolm.h"
#include "model/member_index.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "project/vqgene.h"
#include "walls/vqejiku.h"

namespace zel {

namespace {

constexpr const char* kRunCaption = "鉛直荷重　柱軸力の算定　";

// Names the member being worked on in the third line. The first line is taken back from
// JobMsg0Get, so callers need not carry it.
void Show(const std::string& line2, const std::string& label, int32_t n) {
    JobMsgShow(JobMsg0Get(), line2, label + std::to_string(n));
}

// A copy of a line or rectangle member drawn the other way round turned to
// run up or right.
MemberRec Normalised(const MemberRec& m) {
    MemberRec c = m;
    // Just the copy is turned; the stored member keeps its drawn ends.
    if (MemberDirection(c) > 4) MemberOrder(c);
    return c;
}

// The roof assignment (its second value): 0, 1, -1, or any other (never traced).
bool Assignment(float v, float want) { return v == want; }

}  // namespace

// Roofs drawn at this level that CalcPnn places one level up. A level outside the lists gives an
// empty list, so callers can loop without a check. The reference shows the live list, which the
// next RoofMemberListBuild refills.
const std::vector<int32_t>& VQdezeDado::RoofListUp(int16_t level) const {
    static const std::vector<int32_t> none;
    return level >= 0 && level < static_cast<int16_t>(roofUp_.size()) ? roofUp_[level] : none;
}

// Roofs that CalcPnn places at their own level, after its area members and after the roofs raised
// from the level below.
const std::vector<int32_t>& VQdezeDado::RoofListDown(int16_t level) const {
    static const std::vector<int32_t> none;
    return level >= 0 && level < static_cast<int16_t>(roofDown_.size()) ? roofDown_[level] : none;
}

// Sorts the roofs with assignment 1 or -1 into the up and down lists; those with 0 are left to
// StoreyAreaLoadDistribute. A rectangle is kept by its number and a polygon by 1000 plus its
// number, so polygon 7 becomes 1007. CalcPnn tells them apart at 1000, so rectangle numbers must
// stay below it.
void VQdezeDado::RoofMemberListBuild() {
    for (auto& l : roofUp_) l.clear();
    for (auto& l : roofDown_) l.clear();
    // The levels run to one above the top storey and end at 4: two storeys give levels 2 and 3.
    // Both lists are indexed without a check here and need slots up to 4.
    const int16_t top = std::min<int16_t>(static_cast<int16_t>(gModel.StoreyCount + 1), 4);
    for (int16_t L = 2; L <= top; ++L) {
        EachUsedMember(kind::kRoof, L, [&](int32_t n, const MemberRec& m) {
            if (Assignment(m.p2, 1)) roofUp_[L].push_back(n);
            if (Assignment(m.p2, -1)) roofDown_[L].push_back(n);
        });
        EachUsedPoly(kind::kYane3, L, [&](int32_t n, const PolyRec& p) {
            if (Assignment(p.p2, 1)) roofUp_[L].push_back(1000 + n);
            if (Assignment(p.p2, -1)) roofDown_[L].push_back(1000 + n);
        });
    }
}

// Places the load of one polygon: 1 when done, 0 after a fatal message naming its kind, level and
// number. The caller decides what a 0 means for its sum.
int16_t VQdezeDado::PolygonPlace(const PolyRec& p, int16_t level, int16_t k, int32_t unit,
                                 int32_t n) {
    if (PolygonAreaLoadPlace(p, level, k, unit, n) != -1) return 1;
    ErrFatalMsg(home::kVerticalAxial, MemberKindNameOf(k) + ":" + std::to_string(level) + "階 No." + std::to_string(n) +
                    " の割りつけﾃﾞｰﾀが不正か、支持部材が見付かりません",
                "エラーメッセージ");
    return 0;
}

// Places the loads drawn at framing level L for case c and returns their sum. Roofs, floors and
// balconies count in whichever case is asked for; walls, line loads and point loads of the level
// count in kCaseG alone. Level 1 gives 0 here, and its line and point loads are taken by
// StoreyWallLoadDistribute.
int32_t VQdezeDado::StoreyAreaLoadDistribute(int16_t L, int16_t c) {
    if (L <= 1) return 0;
    const AreaLoadSource& src = gLoadTrace.source;
    const std::string line2 = StoreyLine(L);
    int32_t total = 0;
    int32_t unit = 0;
    // Rectangles and polygons of the area kinds; roofs only with assignment 0.
    auto rects = [&](int16_t k, const char* label, bool roof) {
        EachUsedMember(k, L, [&](int32_t n, const MemberRec& m) {
            const MemberRec r = Normalised(m);
            if (roof && !Assignment(r.p2, 0)) return;
            Show(line2, label, n);
            // The weight is worked out before the placement, which takes the unit passed through
            // this call. A member without weight in this case is not placed.
            const int32_t w = AreaMemberLoad(src, k, L, n, r.p1, unit, c);
            if (w == 0) return;
            AreaLoadPlace(r, L, k, unit);
            total += w;
        });
    };
    auto polys = [&](int16_t k, const char* label, bool roof) {
        EachUsedPoly(k, L, [&](int32_t n, const PolyRec& p) {
            if (roof && !Assignment(p.p2, 0)) return;
            Show(line2, label, n);
            const int32_t w = AreaMemberLoad(src, k, L, n, p.p1, unit, c);
            if (w == 0) return;
            // A polygon that could not be placed stays out of the sum.
            if (PolygonPlace(p, L, k, unit, n) != 0) total += w;
        });
    };
    rects(kind::kRoof, "屋根   No.", true);
    polys(kind::kYane3, "屋根(多)   No.", true);
    rects(kind::kFlor, "床     No.", false);
    polys(kind::kYuka3, "床(多)   No.", false);
    rects(kind::kBalc, "ﾊﾞﾙｺﾆｰ No.", false);
    polys(kind::kBalc3, "ﾊﾞﾙｺﾆｰ(多)   No.", false);
    // The members below load the structure in kCaseG alone, so any other case ends here.
    if (c != kCaseG) return total;
    // Line loads are turned to run up or right; the two wall kinds are placed as drawn.
    auto lines = [&](int16_t k, const char* label, bool normalise) {
        EachUsedMember(k, L, [&](int32_t n, const MemberRec& m) {
            const MemberRec r = normalise ? Normalised(m) : m;
            Show(line2, label, n);
            const int32_t w = LineMemberWeight(r, k, unit);
            if (w == 0) return;
            LineLoadPlace(r, L, k, n, unit, 0);
            total += w;
        });
    };
    lines(kind::kBwall, "手摺壁 No.", false);
    lines(kind::kTumakabe, "補助壁 No.", false);
    lines(kind::kWload, "線荷重     No.", true);
    EachUsedMember(kind::kPload, L, [&](int32_t n, const MemberRec& m) {
        Show(line2, "集中荷重     No.", n);
        const int32_t P = PointLoadValue(m);
        PointLoadTransfer(P, m.x1, m.y1, L, kind::kPload, static_cast<int16_t>(n), 0, false, 0.0f);
        total += P;
    });
    return total;
}

// Places the walls of storey s and returns their weight. Storey 1 also takes the auxiliary walls,
// line loads and point loads of level 1, which StoreyAreaLoadDistribute leaves out. With a mixed
// structure its beams at level 2 and its columns at level 1 are added last, again in the pass for
// storey 1, so they are counted once.
int32_t VQdezeDado::StoreyWallLoadDistribute(int16_t s) {
    const std::string line2 = StoreyLine(s);
    int32_t total = 0;
    int32_t unit = 0;
    auto lines = [&](int16_t k, int16_t level, int16_t placeKind, const char* label, bool normalise,
                     const std::string& l2) {
        // The kind k selects the members and their weight, placeKind is the kind handed to the
        // placement.
        EachUsedMember(k, level, [&](int32_t n, const MemberRec& m) {
            const MemberRec r = normalise ? Normalised(m) : m;
            Show(l2, label, n);
            const int32_t w = LineMemberWeight(r, k, unit);
            if (w == 0) return;
            LineLoadPlace(r, level, placeKind, n, unit, 0);
            total += w;
        });
    };
    lines(kind::kWall, s, kind::kWall, "壁     No.", true, line2);
    lines(kind::kInwall, s, kind::kInwall, "内壁     No.", true, line2);
    if (s != 1) return total;
    lines(kind::kTumakabe, 1, kind::kTumakabe, "補助壁 No.", false, line2);
    lines(kind::kWload, 1, kind::kWload, "線荷重     No.", true, line2);
    EachUsedMember(kind::kPload, 1, [&](int32_t n, const MemberRec& m) {
        Show(line2, "集中荷重     No.", n);
        const int32_t P = PointLoadValue(m);
        if (P == 0) return;
        PointLoadTransfer(P, m.x1, m.y1, 1, kind::kPload, static_cast<int16_t>(n), 0, false, 0.0f);
        total += P;
    });
    if (!Gene() || Gene()->MixStructure() == 0) return total;
    const std::string mix2 = "2階　";
    lines(kind::kRcGird, 2, kind::kRcGird, "混構造梁 No.", false, mix2);
    EachUsedMember(kind::kCgrd, 2, [&](int32_t n, const MemberRec& m) {
        // The rounded p1 decides: 49.4 becomes 49 and is skipped, 49.5 becomes 50 and is placed.
        // The weight is worked out as kCgrd, but the load is placed under kRcGird like the beams
        // above.
        if (std::lround(m.p1) < 50) return;
        Show(mix2, "混構造梁 No.", n);
        const int32_t w = LineMemberWeight(m, kind::kCgrd, unit);
        if (w == 0) return;
        LineLoadPlace(m, 2, kind::kRcGird, n, unit, 0);
        total += w;
    });
    EachUsedMember(kind::kRcColm, 1, [&](int32_t n, const MemberRec& m) {
        Show(mix2, "混構造柱     No.", n);
        // The load is p1 times the height of storey 1, rounded: p1 10 and height 280 give 2800.
        const int32_t P = RoundN(static_cast<double>(m.p1) * gModel.StoreyHeights[1]);
        if (P == 0) return;
        PointLoadTransfer(P, m.x1, m.y1, 1, kind::kRcColm, static_cast<int16_t>(n), 0, false, 0.0f);
        total += P;
    });
    return total;
}

// Traces the vertical cases one after another, writes their files and then the combinations.
// Returns 1 when finished, 0 when the input is refused or an error stops the run, and -1 when a
// TracingError ends it. Within a case the storeys must run from the top down, because the column
// forces summed for one storey are point loads for the next one below.
int16_t VQdezeDado::CalcPnn(int16_t mode) {
    // At most three storeys are traced, even if the model has more.
    const int16_t storeys = std::min<int16_t>(gModel.StoreyCount, 3);
    const int16_t lowest = LowestTracedStorey(*this);
    VQGene* gene = Gene();
    // Leaves without a message, and with the files and totals of an earlier run still in place.
    if (!gene || storeys < 1) return 0;

    // Snow grade 2 asks for a snow load before anything is touched.
    if (VIVozorud() && VIVozorud()->SnowRank() == 2) {
        // Height times unit weight: 100 and 30 give 3000. A product that rounds to 0 is refused as
        // no snow load.
        const int32_t snow =
            RoundN(static_cast<double>(gene->SnowHeight()) * gene->SnowUnitWeight());
        if (snow == 0) {
            MsgBox(
                "積雪等級が 2 と設定されていますが\r\n積雪量または単位重量が設定されていません。",
                kOkOnly);
            return 0;
        }
        // Yes switches both snow settings on; any other answer goes on with them unchanged. The
        // question has to come before the case count below, which depends on Snow35S.
        if (gene->SnowCheck() == 0 &&
            MsgBox("積雪等級が 2 "
                   "と設定されていますが\r\n積雪を考慮しない設定になっています。\r\n考慮しますか?",
                   kYesNo + kExclamation) == kResYes) {
            gene->SnowCheck(1);
            Snow35S(1);
        }
    }

    LoadContextsFromDocument(*this);
    const int16_t cases = VerticalCaseCount(Snow35S());
    // A snow case of an earlier run must not enter the combinations.
    if (cases < 4) ChainFilesDelete(ChainFiles::VerticalCase(4));
    // The totals are those of this run only.
    for (size_t c = 1; c < ColumnForceTotals.size(); ++c)
        for (int16_t s = 1; s <= storeys; ++s) ColumnForceTotals[c][static_cast<size_t>(s)] = 0;

    // The number of column slots at a level. It sizes the rows of A and fixes the length of a
    // storey's block in the total file.
    const int32_t N = gMembers.plain[kind::kColm].Capacity();
    const MemberArray& colms = gMembers.plain[kind::kColm];
    // One table for the whole run, by storey and case. The weights are added into its cells, so it
    // must start at zero and is not cleared between cases.
    StoreyWeights W{};
    bool fatal = false;
    // The tracing only reads the members: every support search may use the
    // member grid.
    const MemberIndexScope index;
    try {
        if (zel::VQColm* colm = VQColm()) colm->ColmLNReSet();
        RoofMemberListBuild();
        // A[s][slot] of the case being traced.
        std::vector<std::vector<int32_t>> A(static_cast<size_t>(storeys) + 2,
                                            std::vector<int32_t>(static_cast<size_t>(N) + 1, 0));
        for (int16_t c = 1; c <= cases; ++c) {
            // The table is reused, so the column forces of the case before must go first.
            for (auto& row : A) std::fill(row.begin(), row.end(), 0);
            const std::string line1 = kRunCaption + LtypeName(c);
            JobMsgShow(line1, "", "");
            LoadWorkFilesOpen(WorkFilePath(WorkFileName(kVerticalBreakdownName, c)),
                              WorkFilePath(WorkFileName(kVerticalColumnName, c)));
            // Both record numbers start again at 1, because a case opens its own pair of work
            // files.
            int32_t firstBreakdown = 1;
            int32_t firstColumnLoad = 1;
            // In the pass for storey 2, up is 3: the loads of framing level 3 are brought down
            // onto the columns of storey 2.
            for (int16_t s = storeys; s >= lowest; --s) {
                gLoadWork.pass = 0;
                const auto up = static_cast<int16_t>(s + 1);
                const std::string line2 = StoreyLine(s);
                JobMsgShow(line1, line2, "");
                int32_t& w = W[static_cast<size_t>(s)][static_cast<size_t>(c)];
                w += StoreyAreaLoadDistribute(up, c);
                int32_t unit = 0;
                // Roofs drawn at level s counted with the framing above.
                for (const int32_t ref : RoofListUp(s)) {
                    // A roof drawn at level 3 with assignment 1 is met here in the pass for storey
                    // 3 and placed at level 4. With assignment -1 it is met in the loop further
                    // down, in the pass for storey 2, and placed at level 3.
                    if (ref < 1000) {
                        const MemberRec r = Normalised(gMembers.plain[kind::kRoof].At(s, ref));
                        Show(line2, "屋根   No.", ref);
                        const int32_t wt =
                            AreaMemberLoad(gLoadTrace.source, kind::kRoof, s, ref, r.p1, unit, c);
                        if (wt != 0) {
                            AreaLoadPlace(r, up, kind::kRoof, unit);
                            w += wt;
                        }
                    } else {
                        const int32_t n = ref - 1000;
                        const PolyRec& p = gMembers.polys[kind::kYane3].At(s, n);
                        Show(line2, "屋根(多)   No.", n);
                        const int32_t wt =
                            AreaMemberLoad(gLoadTrace.source, kind::kYane3, s, n, p.p1, unit, c);
                        // A failed placement does not stop the tracing; the flag makes the run
                        // return 0 after the last case.
                        if (wt != 0 && PolygonPlace(p, up, kind::kYane3, unit, n) == 0)
                            fatal = true;
                        w += wt;
                    }
                    CalcErrorTest(*this);
                }
                // Roofs of the framing above placed after its area members.
                for (const int32_t ref : RoofListDown(up)) {
                    if (ref < 1000) {
                        const MemberRec r = Normalised(gMembers.plain[kind::kRoof].At(up, ref));
                        Show(line2, "屋根   No.", ref);
                        const int32_t wt =
                            AreaMemberLoad(gLoadTrace.source, kind::kRoof, up, ref, r.p1, unit, c);
                        AreaLoadPlace(r, up, kind::kRoof, unit);
                        w += wt;
                    } else {
                        const int32_t n = ref - 1000;
                        const PolyRec& p = gMembers.polys[kind::kYane3].At(up, n);
                        Show(line2, "屋根(多)   No.", n);
                        const int32_t wt =
                            AreaMemberLoad(gLoadTrace.source, kind::kYane3, up, n, p.p1, unit, c);
                        if (PolygonPlace(p, up, kind::kYane3, unit, n) == 0) fatal = true;
                        w += wt;
                    }
                    CalcErrorTest(*this);
                }
                // The columns of the storey above come down as point loads.
                if (s < storeys && colms.HasLevel(up)) {
                    // The top storey has no columns above it to bring down. For a lower one, the
                    // row of A for the level above was filled in the pass before.
                    for (int32_t j = 1; j <= N; ++j) {
                        const MemberRec& col = colms.At(up, j);
                        // Columns fill their slots without gaps, so the first empty slot ends the
                        // level.
                        if (IsEmptySlot(col.x1)) break;
                        const int32_t P = A[static_cast<size_t>(up)][static_cast<size_t>(j)];
                        if (P == 0) continue;
                        Show(line2, "柱     No.", j);
                        PointLoadTransfer(P, col.x1, col.y1, up, kind::kColm,
                                          static_cast<int16_t>(j), 0, false, 0.0f);
                        CalcErrorTest(*this);
                    }
                }
                // Wall weight counts in kCaseG alone. The walls must be placed before the transfer
                // below, which works on the breakdown records gathered so far.
                if (c == kCaseG) w += StoreyWallLoadDistribute(s);
                // Handles the records this storey has added, from firstBreakdown to the current
                // count. If the top storey ends at record 40, the next one starts at 41.
                LoadTransferIterate(up, firstBreakdown, gLoadWork.breakdownCount, line1, line2);
                firstBreakdown = gLoadWork.breakdownCount + 1;
                // Walls and line loads may have met a load they cannot place.
                CalcErrorTest(*this);
                // What reached the columns of the storey.
                StoreyColumnSum(firstColumnLoad, A[static_cast<size_t>(s)], s,
                                [&](int32_t count, int32_t running) {
                                    JobMsgShow(line1, line2,
                                               "当階柱軸力 計算中  " + std::to_string(count) +
                                                   "   <---   " + std::to_string(running));
                                });
                StoreyMarkWrite(s, 0);
                // Moved on after the storey's sum and mark, so that the next storey does not add
                // up these column loads again.
                firstColumnLoad = gLoadWork.columnCount + 1;
            }
            // The breakdown and column files of the case are finished before its totals are
            // written.
            LoadWorkFilesClose();

            std::vector<int32_t> nc;
            nc.reserve(static_cast<size_t>(storeys) * static_cast<size_t>(N));
            zel::VQColm* colm = VQColm();
            for (int16_t s = 1; s <= storeys; ++s) {
                for (int32_t k = 1; k <= N; ++k) {
                    const int32_t a = A[static_cast<size_t>(s)][static_cast<size_t>(k)];
                    // Shown for columns 1, 65, 129 and so on, not for each one.
                    if (k % 64 == 1)
                        JobMsgShow(line1,
                                   "柱軸力 ファイル作成中 " + std::to_string(s) + "階　柱 No." +
                                       std::to_string(k),
                                   "");
                    // The list holds N entries for storey 1, then N for storey 2: with N 100,
                    // column 3 of storey 2 stands at index 102. Storeys below the lowest traced
                    // one are written as 0, so that the positions stay fixed.
                    nc.push_back(a);
                    ColumnForceTotals[static_cast<size_t>(c)][static_cast<size_t>(s)] += a;
                    if (colm) colm->ColmLN(c, s, k, a);
                }
            }
            std::string error;
            // A failed write is thrown, not returned, so that the cleanup at the end of the run
            // takes place.
            if (!TotalFileWrite(WorkFilePath(WorkFileName(kVerticalTotalName, c)), nc, &error))
                throw LoadWorkFileError(error);
            Nuprint(W, mode, c);
        }
    } catch (const TracingError&) {
        // The work files may still be open when the tracing breaks off, so they are given up
        // before the deletion. The files of the finished cases go too: a partly traced run must
        // not leave results to be combined.
        LoadWorkFilesAbandon();
        ChainFilesDelete(ChainFiles::Vertical(cases));
        return -1;
    } catch (const std::exception& e) {
        LoadWorkFilesAbandon();
        // Unlike a TracingError, this failure is reported here with its own text and returns 0.
        ErrNgMsg(home::kVerticalAxial, e.what());
        ChainFilesDelete(ChainFiles::Vertical(cases));
        return 0;
    }

    // The case files are already written at this point, but a fatal error from the tracing holds
    // back the combinations.
    if (fatal || (ErrCollector() && !ErrCollector()->VQ_FatalError().empty())) return 0;
    AxialTable T;
    if (ColmAxialTableRead(1, T) == 0) return 0;
    if (!CombinationFilesWrite(T, storeys, N)) return 0;
    // Left to the end, since it follows the finished combinations; a mixed structure goes without
    // it.
    if (gene->MixStructure() == 0 && Kiso()) Kiso()->ColmWPCalc();
    return 1;
}

}  // namespace zel
