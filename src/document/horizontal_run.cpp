// The horizontal axial forces: each bearing (and quasi-bearing) wall puts a
// pair of opposite forces on the columns at its ends, which are carried
// down through the building as the vertical loads are; and the wall
// quantities of the second storey carried down to the first-storey columns
// for the N-value method.
#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "common/jobmsg.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "document/chain_files.h"
#include "document/chain_steps.h"
#include "document/load_context.h"
#include "document/vqdezedado.h"
#include "loads/derived_values.h"
#include "loads/heights.h"
#include "loads/point_loads.h"
#include "loads/trace_context.h"
#include "loads/work_files.h"
#include "members/vqcolm.h"
#include "model/member_lookup.h"
#include "model/model_store.h"
#include "model/outline_loops.h"
#include "model/polygon.h"
#include "model/wooddata.h"
#include "model/zone_assign.h"
#include "project/vqgene.h"
#include "walls/outline_beta.h"
#include "walls/vqejiku.h"

namespace zel {

namespace {

const char* DirectionLabel(int16_t d) { return d == 1 ? "Ｙ方向  " : "Ｘ方向  "; }

// B[storey][direction][slot] of one case.
using ForceTable = std::vector<std::array<std::vector<int32_t>, 3>>;

// Storeys, directions and column slots count from 1, so index 0 stays unused. For 2 storeys and 40
// slots this makes 4 storey entries, each with 3 directions of 41 zeros.
ForceTable NewTable(int16_t storeys, int32_t N) {
    ForceTable B(static_cast<size_t>(storeys) + 2);
    for (auto& s : B)
        for (auto& d : s) d.assign(static_cast<size_t>(N) + 1, 0);
    return B;
}

std::vector<int32_t>& Row(ForceTable& B, int16_t s, int16_t d) {
    return B[static_cast<size_t>(s)][static_cast<size_t>(d)];
}

// What the run was doing when a run-time error stopped it.
struct Where {
    int16_t storey = 0;
    int16_t direction = 2;
};

// The extent of a wall along the loading direction: y for direction 1, x
// for 2; walls of the other direction give 0.
float Extent(const MemberRec& m, int16_t d) { return d == 1 ? m.y2 - m.y1 : m.x2 - m.x1; }

// Rounding to 3 decimals drops coordinate noise: an extent of 0.0004 becomes 0 and does not span.
// The end must lie beyond the start, since a negative extent fails too. A slanting wall can span
// both directions and is then counted in each.
bool Spans(const MemberRec& m, int16_t d) { return RoundHalfEven(Extent(m, d), 3) > 0; }

// A wall end without a column: the record keeps column 0, as its layout
// allows, and the force goes nowhere; the user is told what was lost.
void EndForceWrite(int32_t column, int32_t force, int16_t kind, int16_t storey, int32_t wall) {
    ColumnLoadRecordWrite(static_cast<int16_t>(column), force, kind, gLoadWork.pass, wall, 0);
    if (column == 0 && force != 0)
        ErrNgMsg(home::kHorizontalAxial, std::to_string(storey) + "F " + MemberKindNameOf(kind) + " No." +
                 std::to_string(wall) + " : 端部に柱がないため、軸力 " + std::to_string(force) +
                 " N を算入していません");
}

// The outline's orientation sign for the end factors: +1 for a negative
// signed area, else -1.
int16_t OutlineSign(PointList& outline) {
    float cx = 0, cy = 0, perimeter = 0;
    return PolygonAreaCentroid(outline, cx, cy, perimeter) < 0 ? 1 : -1;
}

// The column forces of a case into NV.10 + case and the column object's
// table: storey, then direction 1 and 2, then column slot.
void CaseTotalsWrite(VQdezeDado& doc, ForceTable& B, int16_t k, int16_t storeys, int32_t N,
                     const std::string& line1) {
    // The list position of a value is ((s - 1) × 2 + d - 1) × N + c - 1. With N = 10, storey 2,
    // direction 1 and column 3 land at position 22, counted from 0.
    std::vector<int32_t> nv;
    nv.reserve(static_cast<size_t>(storeys) * 2 * static_cast<size_t>(N));
    zel::VQColm* colm = doc.VQColm();
    for (int16_t s = 1; s <= storeys; ++s)
        for (int16_t d = 1; d <= 2; ++d) {
            JobMsgShow(line1, std::string("柱軸力 ファイル  ") + DirectionLabel(d) + StoreyLine(s),
                       "");
            for (int32_t c = 1; c <= N; ++c) {
                const int32_t v = Row(B, s, d)[static_cast<size_t>(c)];
                nv.push_back(v);
                if (colm) colm->ColmVN(k, s, d, c, v);
            }
        }
    std::string error;
    if (!TotalFileWrite(WorkFilePath(WorkFileName(kHorizontalTotalName, k)), nv, &error))
        throw LoadWorkFileError(error);
}

// Every per-case work file of both runs and the combinations (their names
// end in ".10" and one character).
std::vector<std::string> AllCaseFiles() {
    // Asks for four cases whatever number the run computes, so an aborted run also removes files
    // left from a run with more cases.
    std::vector<std::string> names = ChainFiles::Vertical(4);
    for (std::string& n : ChainFiles::Horizontal(4)) names.push_back(std::move(n));
    return names;
}

}  // namespace

// Works out the column axial forces of each horizontal case, for X and then Y loading. From the
// top storey down, the column forces of the storey above are transferred, the wall end forces are
// written as column records, LoadTransferIterate carries the transferred loads on, and
// StoreyColumnSum totals the records into B, which the next storey down reads. Returns 1 when
// done, 0 when an object or storey is missing or a general exception stopped it, and -1 when an
// outline cannot be made or tracing fails; with -1 the vertical and horizontal case files are
// deleted.
int16_t VQdezeDado::CalcEwv(int16_t /*msgFlag*/) {
    const int16_t storeys = std::min<int16_t>(gModel.StoreyCount, 3);
    VQGene* gene = Gene();
    VQEJiku* walls = VIVozorud();
    if (!gene || !walls || storeys < 1) return 0;
    const int16_t type = AppType();
    // Types 2 and 4 compute four cases and may include quasi-bearing walls. Other types compute
    // two, go down to storey 1, and wallForces leaves their end forces at 0.
    const bool full = type == 2 || type == 4;
    const int16_t cases = full ? 4 : 2;
    // Stays 0 unless one-sided braces exist and condition 5 is set; only then does the multiplier
    // lookup receive the case number.
    const int16_t oneWay = full && BraceHoukouExist() != 0 ? CalcCondition_V(5) : int16_t{0};
    const bool quasi = full && CalcCondition_V(0) + CalcCondition_V(1) > 0;
    const int16_t lowest = full ? LowestTracedStorey(*this) : int16_t{1};
    const int32_t N = gMembers.plain[kind::kColm].Capacity();
    const MemberArray& colms = gMembers.plain[kind::kColm];
    const double Po = BaseStrengthPo();

    LoadContextsFromDocument(*this);
    if (gModel.ZoningSetting > 1) ZoneLevelTableSet();
    // Lives outside the try block so that the handler can name the storey and direction reached.
    Where at;
    try {
        if (zel::VQColm* colm = VQColm()) colm->ColmVNReSet();
        for (int16_t k = 1; k <= cases; ++k) {
            const std::string line1 = "水平時軸力の算定  " + HorizontalCaseTitle(k);
            JobMsgShow(line1, "", "");
            ForceTable B = NewTable(storeys, N);
            LoadWorkFilesOpen(WorkFilePath(WorkFileName(kHorizontalBreakdownName, k)),
                              WorkFilePath(WorkFileName(kHorizontalColumnName, k)));
            // Both starts are reset per case, with the newly opened files, but run on through both
            // directions: they mark the first record not yet processed.
            int32_t firstBreakdown = 1;
            int32_t firstColumnLoad = 1;
            for (const int16_t d : {int16_t{2}, int16_t{1}}) {
                at.direction = d;
                // Downward order is required: row up of B has to be complete before storey s takes
                // its forces over.
                for (int16_t s = storeys; s >= lowest; --s) {
                    at.storey = s;
                    // Wall end records are stamped with this pass number, so each storey sets it
                    // back to 0 first.
                    gLoadWork.pass = 0;
                    const auto up = static_cast<int16_t>(s + 1);
                    PointList outline;
                    if (KaiOutlineMake(s, outline) == 0) {
                        ErrFatalMsg(home::kHorizontalAxial, std::to_string(s) + "F 地震床まわりの閉じたデータの作成エラー",
                                    "エラーメッセージ");
                        LoadWorkFilesAbandon();
                        ChainFilesDelete(AllCaseFiles());
                        return -1;
                    }
                    const int16_t sign = OutlineSign(outline);
                    const std::string line2 = DirectionLabel(d) + std::to_string(s) + "階  ";
                    JobMsgShow(line1, line2, "耐力壁 No.");
                    if (s < storeys && colms.HasLevel(up)) {
                        for (int32_t j = 1; j <= N; ++j) {
                            const MemberRec& col = colms.At(up, j);
                            // The scan ends at the first empty slot, so columns must fill their
                            // slots without gaps.
                            if (IsEmptySlot(col.x1)) break;
                            const int32_t P = Row(B, up, d)[static_cast<size_t>(j)];
                            if (P == 0) continue;
                            PointLoadTransfer(P, col.x1, col.y1, up, kind::kColm,
                                              static_cast<int16_t>(j), 0, false, 0.0f);
                            CalcErrorTest(*this);
                        }
                    }
                    // The end forces of one wall, from its multiplier m.
                    auto wallForces = [&](const MemberRec& m, int16_t wallKind, int32_t n,
                                          double mult, double H) {
                        const int32_t cs = ColmAtPoint(m.x1, m.y1, s);
                        const int32_t ce = ColmAtPoint(m.x2, m.y2, s);
                        int32_t Fs = 0, Fe = 0;
                        if (full) {
                            if (k <= 2) {
                                // Hardware cases: the ends' factors β by their
                                // places on the outline; one-sided braces
                                // against the load (-3) lose one from their
                                // multiplier.
                                if (wallKind == kind::kEwall && RoundN(m.p2) == -3)
                                    mult = std::max(mult - 1.0, 0.0);
                                const double bs =
                                    WallBetaByPosition(*gene, outline, m.x1, m.y1, sign);
                                const double be =
                                    WallBetaByPosition(*gene, outline, m.x2, m.y2, sign);
                                // Example for case 1 with a multiplier of 2, Po × H = 5000, and β
                                // of 0.5 at the start and 0.8 at the end: F = -10000, so Fs =
                                // -5000 and Fe = 8000. Case 2 reverses both signs. The two ends
                                // cancel out only when their factors are equal.
                                const int32_t F = RoundN((k == 1 ? -1.0 : 1.0) * mult * Po * H);
                                Fe = RoundN(-F * be);
                                Fs = RoundN(F * bs);
                            } else {
                                // Cases 3 and 4 use no end factors: with the same wall, case 3
                                // gives Fs = -10000 and Fe = 10000, and case 4 the reverse.
                                Fs = RoundN((k == 3 ? -1.0 : 1.0) * mult * Po * H);
                                Fe = -Fs;
                            }
                        }
                        EndForceWrite(cs, Fs, wallKind, s, n);
                        EndForceWrite(ce, Fe, wallKind, s, n);
                    };
                    EachUsedMember(kind::kEwall, s, [&](int32_t n, const MemberRec& m) {
                        JobMsgShow(line1, line2, "耐力壁 No." + std::to_string(n));
                        const double H = EwallHeight(s, n);
                        // Written as !(H > 0) so that a height that is not a number is left out as
                        // well.
                        if (!(H > 0) || !Spans(m, d)) return;
                        const double mult = walls->EwallBairituGet(
                            static_cast<int16_t>(RoundN(m.p1)), oneWay != 0 ? k : int16_t{0}, s, n);
                        wallForces(m, kind::kEwall, n, mult, H);
                    });
                    if (quasi) {
                        EachUsedMember(kind::kPEwall, s, [&](int32_t n, const MemberRec& m) {
                            // For a quasi-bearing wall this value takes the place of the
                            // multiplier, and the height is asked for with the negated wall
                            // number.
                            const double U = walls->HinEWValue(s, n);
                            const double H = EwallHeight(s, -n);
                            if (!(U > 0) || !(H > 0) || !Spans(m, d)) return;
                            wallForces(m, kind::kPEwall, n, U, H);
                        });
                    }
                    // Covers the breakdown records added by the transfers of this storey. It has
                    // to run before StoreyColumnSum, which would otherwise miss the loads it
                    // carries to the columns.
                    LoadTransferIterate(up, firstBreakdown, gLoadWork.breakdownCount, line1, line2);
                    firstBreakdown = gLoadWork.breakdownCount + 1;
                    CalcErrorTest(*this);
                    StoreyColumnSum(
                        firstColumnLoad, Row(B, s, d), s, [&](int32_t, int32_t running) {
                            JobMsgShow(line1, line2, "柱     No." + std::to_string(running));
                        });
                    StoreyMarkWrite(s, d);
                    // Read after StoreyMarkWrite, so the next sum begins behind whatever records
                    // this storey added.
                    firstColumnLoad = gLoadWork.columnCount + 1;
                }
            }
            LoadWorkFilesClose();
            CaseTotalsWrite(*this, B, k, storeys, N, line1);
            JobMsgShow(line1, "柱軸力内訳 ファイル作成中", "");
            Vuprint(k);
        }
    } catch (const TracingError&) {
        // Gives no message of its own and discards the case files; the handler below reports the
        // storey and direction reached, does not delete the case files and returns 0.
        LoadWorkFilesAbandon();
        ChainFilesDelete(AllCaseFiles());
        return -1;
    } catch (const std::exception& e) {
        LoadWorkFilesAbandon();
        ErrFatalMsg(home::kHorizontalAxial, "水平時計算: " + std::to_string(at.storey) + "F " +
                        DirectionLabel(at.direction) + " システムエラー : " + e.what(),
                    "エラーメッセージ");
        return 0;
    }
    return 1;
}

// Carries second-storey wall quantities, not forces, down to the first-storey columns, in two
// cases of opposite sign. It uses the same work file names and the same column table as cases 1
// and 2 of CalcEwv, so whichever ran last determines what ColmVN returns. Quantities go straight
// into B, and the transfers to the storey below come at the end of each storey's turn; the storey
// below therefore sums its records at the start of its turn, not at the end. Returns 1 when done,
// else 0.
int16_t VQdezeDado::CalcZaiEwv() {
    const int16_t storeys = std::min<int16_t>(gModel.StoreyCount, 3);
    VQGene* gene = Gene();
    VQEJiku* walls = VIVozorud();
    if (!gene || !walls || storeys < 1) return 0;
    const int16_t first = std::max<int16_t>(gene->StartKai(), 1);
    const int32_t N = gMembers.plain[kind::kColm].Capacity();
    const MemberArray& colms = gMembers.plain[kind::kColm];
    const std::string line1 = "水平時軸力の算定  ";
    // Whether the first storey has columns that can take what comes down.
    const bool firstColumns = colms.Has(1, 1) && !IsEmptySlot(colms.At(1, 1).x1);

    LoadContextsFromDocument(*this);
    Where at;
    try {
        if (zel::VQColm* colm = VQColm()) colm->ColmVNReSet();
        JobMsgShow(line1, "", "");
        for (int16_t i = 1; i <= 2; ++i) {
            ForceTable B = NewTable(storeys, N);
            LoadWorkFilesOpen(WorkFilePath(WorkFileName(kHorizontalBreakdownName, i)),
                              WorkFilePath(WorkFileName(kHorizontalColumnName, i)));
            int32_t firstBreakdown = 1;
            int32_t firstColumnLoad = 1;
            for (const int16_t d : {int16_t{2}, int16_t{1}}) {
                at.direction = d;
                for (int16_t s = storeys; s >= first; --s) {
                    at.storey = s;
                    gLoadWork.pass = 0;
                    PointList outline;
                    KaiOutlineMake(s, outline);
                    const int16_t sign = OutlineSign(outline);
                    const std::string line2 = DirectionLabel(d) + std::to_string(s) + "階  ";
                    JobMsgShow(line1, line2, "耐力壁 No.");
                    // What the storey above handed down to these columns.
                    if (s < storeys)
                        StoreyColumnSum(
                            firstColumnLoad, Row(B, s, d), s, [&](int32_t, int32_t running) {
                                JobMsgShow(line1, line2, "柱     No." + std::to_string(running));
                            });
                    EachUsedMember(kind::kEwall, s, [&](int32_t n, const MemberRec& m) {
                        // Walls of other storeys are skipped; those storeys only take part in
                        // passing quantities down.
                        if (!Spans(m, d) || s != 2) return;
                        const int32_t cs = ColmAtPoint(m.x1, m.y1, s);
                        const int32_t ce = ColmAtPoint(m.x2, m.y2, s);
                        const double mult =
                            walls->EwallBairituGet(static_cast<int16_t>(RoundN(m.p1)), i, s, n);
                        const double bs = WallBetaByPosition(*gene, outline, m.x1, m.y1, sign);
                        const double be = WallBetaByPosition(*gene, outline, m.x2, m.y2, sign);
                        // The factor 1000 keeps three decimals in a whole number. In case 1 a
                        // multiplier of 2.5 with β of 0.8 at the start and 0.5 at the end gives F
                        // = 2500, Fs = 2000 and Fe = -1250; case 2 reverses the signs.
                        const int32_t F = RoundN((i == 1 ? 1000.0 : -1000.0) * mult);
                        const int32_t Fe = RoundN(-F * be);
                        const int32_t Fs = RoundN(F * bs);
                        auto add = [&](int32_t c, int32_t f) {
                            // The range test comes first because c indexes the row directly; an
                            // end without a column is reported, unless its share is 0.
                            if (c >= 1 && c <= N)
                                Row(B, s, d)[static_cast<size_t>(c)] += f;
                            else if (f != 0)
                                ErrNgMsg(home::kHorizontalAxial, std::to_string(s) + "F " + MemberKindNameOf(kind::kEwall) +
                                         " No." + std::to_string(n) +
                                         " : 端部に柱がないため、壁量 " + std::to_string(f) +
                                         " を算入していません");
                        };
                        add(cs, Fs);
                        add(ce, Fe);
                    });
                    StoreyMarkWrite(s, d);
                    // Set before the transfers below, so the column records they produce are the
                    // ones the next storey down sums first.
                    firstColumnLoad = gLoadWork.columnCount + 1;
                    // Storey 1 hands nothing further down, and storey 2 does so only when the
                    // first storey has columns to receive it.
                    if (s > 2 || (s == 2 && firstColumns)) {
                        for (int32_t j = 1; j <= N; ++j) {
                            const int32_t v = Row(B, s, d)[static_cast<size_t>(j)];
                            if (v == 0 || !colms.Has(s, j)) continue;
                            const MemberRec& col = colms.At(s, j);
                            PointLoadTransfer(v, col.x1, col.y1, s, kind::kColm,
                                              static_cast<int16_t>(j), 0, false, 0.0f);
                        }
                        LoadTransferIterate(s, firstBreakdown, gLoadWork.breakdownCount, line1,
                                            line2);
                        firstBreakdown = gLoadWork.breakdownCount + 1;
                    }
                }
            }
            LoadWorkFilesClose();
            CaseTotalsWrite(*this, B, i, storeys, N, line1);
            JobMsgShow(line1, "柱軸力内訳 ファイル作成中", "");
            Vuprint(i);
        }
    } catch (const std::exception& e) {
        LoadWorkFilesAbandon();
        ErrFatalMsg(home::kHorizontalAxial, "水平時計算: " + std::to_string(at.storey) + "F " +
                        DirectionLabel(at.direction) + " システムエラー : " + e.what(),
                    "エラーメッセージ");
        return 0;
    }
    return 1;
}

}  // namespace zel
