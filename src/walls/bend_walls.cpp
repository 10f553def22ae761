// Walls on beams: their collection, the beams that carry them, the data
// checks and the factor queries.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "loads/calc_checks.h"
#include "loads/derived_values.h"
#include "loads/input_checks.h"
#include "loads/support_search.h"
#include "loads/wall_checks.h"
#include "model/member_index.h"
#include "model/member_search.h"
#include "model/zone_levels.h"
#include "model/zoning.h"
#include "project/vqgene.h"
#include "walls/bend_detail.h"
#include "walls/vqbendwall.h"
#include "walls/vqejiku.h"
#include "walls/wall_format.h"

namespace zel {

using namespace bend;
using walltext::kCrLf;

namespace {

// Storey and member numbers in the messages all pass through here. int16_t arguments widen to
// int64_t, so the Japanese texts below can be joined with plain + on strings.
std::string S(int64_t v) { return std::to_string(v); }

// One pass of the diminishing-gap exchange: gaps from (n + 1) / 2 down to 1,
// one sweep per gap. `after(a, b)` tells that a must follow b.
template <typename T, typename After>
bool GapPass(std::vector<T>& list, After after) {
    // The last usable index, since the records start at 1. With five records the gaps are 3, 2, 1;
    // with none or one nothing is compared, and even a wholly empty vector is harmless.
    const int n = static_cast<int>(list.size()) - 1;  // entry 0 unused
    bool changed = false;
    for (int gap = (n + 1) / 2; gap >= 1; --gap)
        for (int i = 1; i + gap <= n; ++i)
            if (after(list[static_cast<size_t>(i)], list[static_cast<size_t>(i + gap)])) {
                // Only pairs for which `after` is true are exchanged, so equal records are left
                // where they meet. Swaps across a wide gap can still carry a record past its
                // equals, so do not rely on the input order of ties.
                std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(i + gap)]);
                changed = true;
            }
    return changed;
}

// Equality at three decimals. Coordinates and storeys are floats, so a difference of 0.0004 counts
// as none.
bool Eq3(double a, double b) { return RoundHalfEven(a - b, 3) == 0; }

}  // namespace

VQBendWall::VQBendWall(ProjectData* owner) : owner_(owner) { BendWallInit(); }

// A count of -1 means nothing has been collected yet, as distinct from 0, which means no wall
// stands on a beam. Each list keeps a blank entry 0, so wall and beam indices start at 1 and an
// index of 0 can mean "not found".
void VQBendWall::BendWallInit() {
    wallCount_ = -1;
    girdCount_ = 0;
    calculated_ = 0;
    walls_.assign(1, MemberRec{});
    girds_.assign(1, MemberRec{});
    factors_.assign(1, MemberRec{});
}

// Reads the options afresh, so it has to run before quasiUse_ is tested. The spandrel option
// forces the quasi-wall option on: with options valued 1, quasiUse_ is 0 for neither, 1 for quasi
// walls alone and 2 whenever spandrels count. Without an owner both are off.
void VQBendWall::Switches() {
    oneSided_ = BraceHoukouExist();
    quasiOn_ = owner_ ? owner_->CalcCondition_V(0) : 0;
    spandrelOn_ = owner_ ? owner_->CalcCondition_V(1) : 0;
    if (spandrelOn_ != 0) quasiOn_ = 1;
    quasiUse_ = static_cast<int16_t>(quasiOn_ + spandrelOn_);
}

// Fetches the member behind an entry. In walls_, p1 is the storey, p2 the bearing wall number and
// p3 the quasi wall number, overwriting what the copied member held there. The bearing wall wins
// when both numbers are set; false means an entry out of range or a member that could not be read.
bool VQBendWall::WallRecord(int16_t entry, MemberRec& w) const {
    if (entry < 1 || entry >= static_cast<int16_t>(walls_.size())) return false;
    const MemberRec& e = walls_[static_cast<size_t>(entry)];
    const int16_t s = CInt(e.p1);
    if (e.p2 > 0) return MemberGet(kind::kEwall, s, CLng(e.p2), w) != 0;
    return MemberGet(kind::kPEwall, s, CLng(e.p3), w) != 0;
}

// Where a quasi wall belongs to the entry, its ends replace those of the bearing wall; if it
// cannot be read, the entry's own ends stay. The index is not checked here, so the caller must
// pass a valid entry.
MemberRec VQBendWall::EntryEnds(int16_t entry) const {
    MemberRec w = walls_[static_cast<size_t>(entry)];
    MemberRec q;
    if (w.p3 > 0 && MemberGet(kind::kPEwall, CInt(w.p1), CLng(w.p3), q) != 0) {
        w.x1 = q.x1;
        w.y1 = q.y1;
        w.x2 = q.x2;
        w.y2 = q.y2;
    }
    return w;
}

// ---- collection -------------------------------------------------------------

bool VQBendWall::EndSupported(int16_t s, float h, float x, float y) const {
    // Decides whether one wall end is carried from the storey below, by a column or, failing that,
    // by a bearing or quasi wall through the point. h is the level the top of that column has to
    // match.
    const int16_t below = static_cast<int16_t>(s - 1);
    bool ok = false;
    // A column found here settles the matter: if its drop differs from h at three decimals, the
    // end is unsupported and the walls below are not tried.
    if (const int32_t c = ColmAtPoint(x, y, below); c > 0) {
        ok = RoundHalfEven(static_cast<double>(ColumnDrop(below, c)) - h, 3) == 0;
    } else {
        for (int k : {kind::kEwall, kind::kPEwall}) {
            EachUsedMemberNearWhile(k, below, IndexShape::kSegment, x, y, x, y,
                                    [&](int32_t, const MemberRec& w) {
                                        // Returning false ends the walk at the first wall that
                                        // really contains the point; the grid only offers walls
                                        // near it.
                                        ok = PointOnMember(w, x, y) != 0;
                                        return !ok;
                                    });
            if (ok) break;
        }
    }
    if (!ok || s != 3) return ok;
    // A storey-3 wall needs the first timber storey under the point as well.
    const int16_t first = gModel.FirstWoodStorey;
    // Here below is 2, so the extra test matters only when timber starts at storey 1. With timber
    // from storey 2 the first result already covers it.
    if (first >= below) return ok;
    for (int k : {kind::kEwall, kind::kPEwall}) {
        bool on = false;
        EachUsedMemberNearWhile(k, first, IndexShape::kSegment, x, y, x, y,
                                [&](int32_t, const MemberRec& w) {
                                    on = PointOnMember(w, x, y) != 0;
                                    return !on;
                                });
        if (on) return true;
    }
    // No wall in the first timber storey carries the point, so a column must, and with no drop at
    // all, whatever h was for the storey below.
    const int32_t c = ColmAtPoint(x, y, first);
    return c > 0 && ColumnDrop(first, c) == 0;
}

// Collects the walls with at least one unsupported end, from the top storey down, then sorts them
// and finds their beams. Returns 0 when there are none, the count when every beam was found, and
// the negated count when the beam search failed, such as -4 for four walls.
int16_t VQBendWall::BendEwallSet() {
    Switches();
    firstStorey_ = 2;
    if (Mixed()) {
        const bool rcCols = UsedCount(kind::kRcColm, 1) > 0;
        // In a mixed structure storey 2 is included only if one of the two options asks for it and
        // storey 1 has RC columns; otherwise the collection starts at storey 3.
        const bool asked = owner_ && (owner_->Mix1FOut() != 0 || owner_->CalcCondition_V(4) != 0);
        if (!(asked && rcCols)) firstStorey_ = 3;
    }
    walls_.assign(1, MemberRec{});
    const int16_t top = gModel.StoreyCount;
    auto zoneLevel = [](int16_t s, const MemberRec& w) -> float {
        return ZoneShared(w.zone) ? ZoneLevelMax(w.zone, static_cast<int16_t>(s - 1)) : 0.0f;
    };
    // The collection only reads the members: the walls and columns under a
    // wall's ends are found through the member grid.
    {
        const MemberIndexScope index;
        for (int16_t s = top; s >= firstStorey_; --s) {
            EachUsedMember(kind::kEwall, s, [&](int32_t i, const MemberRec& w) {
                const float h = zoneLevel(s, w);
                // Both ends must be supported for a wall to be left out; one end hanging on a beam
                // is enough to list it.
                if (EndSupported(s, h, w.x1, w.y1) && EndSupported(s, h, w.x2, w.y2)) return;
                MemberRec e = w;
                e.p1 = s;
                e.p2 = static_cast<float>(i);
                e.p3 = 0;
                if (quasiUse_ > 0 && jiku_) {
                    // The quasi wall along this wall joins its entry rather than getting its own,
                    // and only when it has a value. One entry then stands for both.
                    const int32_t q = PEwallAlongEwall(s, i);
                    if (q > 0 && jiku_->HinEWValue(s, q) != 0) e.p3 = static_cast<float>(q);
                }
                walls_.push_back(e);
            });
            if (quasiUse_ > 0 && jiku_) {
                EachUsedMember(kind::kPEwall, s, [&](int32_t i, const MemberRec& w) {
                    // Quasi walls tied to a bearing wall were dealt with in the walk above. Only
                    // those standing alone with a positive value get their own entry, with p2 left
                    // at 0 to mark them.
                    if (jiku_->ExistEwallNo(s, i) != 0 || !(jiku_->HinEWValue(s, i) > 0)) return;
                    const float h = zoneLevel(s, w);
                    if (EndSupported(s, h, w.x1, w.y1) && EndSupported(s, h, w.x2, w.y2)) return;
                    MemberRec e = w;
                    e.p1 = s;
                    e.p2 = 0;
                    e.p3 = static_cast<float>(i);
                    walls_.push_back(e);
                });
            }
        }
    }
    wallCount_ = static_cast<int16_t>(walls_.size() - 1);
    if (wallCount_ == 0) return 0;
    // The factors share the index of walls_, so both lists must have the same size. They are still
    // blank here, which is why sorting the walls afterwards cannot mismatch them.
    factors_.assign(walls_.size(), MemberRec{});
    SortBendWall();
    return BendWallGird() < 1 ? static_cast<int16_t>(-wallCount_) : wallCount_;
}

// Orders the walls by storey from the top, then direction, then position along x for direction 1
// or y for the others, then the other coordinate. Each pass swaps only records that tie on the
// earlier keys, so the order of the passes must be kept.
bool VQBendWall::SortBendWall() {
    const int n = static_cast<int>(walls_.size()) - 1;
    std::vector<std::pair<MemberRec, int16_t>> list(static_cast<size_t>(n) + 1);
    // The direction is worked out once and travels with its record, so the passes need not derive
    // it at each comparison.
    for (int i = 1; i <= n; ++i)
        list[static_cast<size_t>(i)] = {walls_[static_cast<size_t>(i)],
                                        Direction(walls_[static_cast<size_t>(i)])};
    using E = std::pair<MemberRec, int16_t>;
    auto along = [](const E& e) { return e.second == 1 ? e.first.x1 : e.first.y1; };
    auto other = [](const E& e) { return e.second == 1 ? e.first.y1 : e.first.x1; };
    auto same = [](const E& a, const E& b) {
        return Eq3(a.first.p1, b.first.p1) && a.second == b.second && a.second <= 8;
    };
    bool changed = GapPass(list, [](const E& a, const E& b) { return a.first.p1 < b.first.p1; });
    changed |= GapPass(list, [](const E& a, const E& b) {
        return Eq3(a.first.p1, b.first.p1) && a.second > b.second;
    });
    changed |=
        GapPass(list, [&](const E& a, const E& b) { return same(a, b) && along(a) > along(b); });
    changed |= GapPass(list, [&](const E& a, const E& b) {
        return same(a, b) && Eq3(along(a), along(b)) && other(a) > other(b);
    });
    for (int i = 1; i <= n; ++i) {
        MemberRec& e = walls_[static_cast<size_t>(i)];
        e = list[static_cast<size_t>(i)].first;
        // Done after the passes, so such an entry has been placed by its stored coordinates and
        // not by the zeros.
        if (e.x1 >= 999.0f) e.x1 = e.y1 = e.x2 = e.y2 = 0;
    }
    return changed;
}

// Storeys run from the top down and references upwards within a storey. Cantilevers have negative
// references and so come first, then ordinary beams, then the mixed-structure beams above 1000.
bool VQBendWall::SortBendGird() {
    bool changed =
        GapPass(girds_, [](const MemberRec& a, const MemberRec& b) { return a.p1 < b.p1; });
    changed |= GapPass(girds_, [](const MemberRec& a, const MemberRec& b) {
        return Eq3(a.p1, b.p1) && a.p2 > b.p2;
    });
    return changed;
}

// Adds a beam once and returns the message for missing section data, or an empty string. The sign
// and size of ref tell the kind: 5 is beam 5, -5 cantilever 5, and 1005 mixed-structure beam 5.
// The beam is added even when its data is missing; the text is what makes the caller fail.
std::string VQBendWall::BendGirdRegist(int16_t s, GirdRef ref, int32_t wall, int32_t quasi) {
    if (ref > 1000 && !(owner_ && (owner_->CalcCondition_V(4) != 0 ||
                                   (owner_->Gene() && owner_->Gene()->Mix2Flor() == 1))))
        return "";
    // A beam already listed keeps the wall and quasi wall numbers of its first registration.
    if (BendGirdIndex(s, ref) > 0) return "";
    MemberRec e;
    e.p1 = s;
    e.p2 = static_cast<float>(ref);
    e.p3 = static_cast<float>(wall);
    e.p4 = static_cast<float>(quasi);
    girds_.push_back(e);
    MemberRec g;
    BeamRecord(s, ref, g);
    std::string t;
    if (ref > 1000) {
        if (g.p2 == 0) t = S(s) + " 階  No." + S(ref - 1000) + "  混構造梁のEIが設定されていません";
    } else if (ref > 0) {
        // The product is zero if either value is missing, so one test covers both.
        if (g.p1 * g.p2 == 0) t = S(s) + " 階  No." + S(ref) + "  梁の断面が設定されていません";
    } else if (!Mixed()) {
        if (g.p1 * g.p2 == 0)
            t = S(s) + " 階  No." + S(-ref) + "  片持梁の断面が設定されていません";
    } else if (s == 2) {
        // In a mixed structure a cantilever is checked at storey 2 only, and there by p2 alone; at
        // other storeys it is added without a message.
        if (g.p2 == 0) t = S(s) + " 階  No." + S(-ref) + "  片持梁ののEIが設定されていません";
    }
    return t.empty() ? t : t + kCrLf + kCrLf;
}

// Builds the beam list in two rounds: the beams under each wall, then the beams that carry those
// beams. The messages are gathered and filed together, and any text turns the returned count
// negative.
int16_t VQBendWall::BendWallGird() {
    girds_.assign(1, MemberRec{});
    if (wallCount_ <= 0) {
        girdCount_ = 0;
        return 0;
    }
    std::string text;
    for (int16_t i = 1; i <= wallCount_; ++i) {
        const MemberRec& e = walls_[static_cast<size_t>(i)];
        const int16_t s = CInt(e.p1);
        const int32_t wallNo = CLng(e.p2), quasiNo = CLng(e.p3);
        MemberRec w;
        if (!WallRecord(i, w)) continue;
        const GirdRef g = GirdAlongMember(s, w);
        if (g == 0) {
            text += S(s) + "F" +
                    (wallNo > 0 ? "耐力壁 No." + S(wallNo) : "準耐力壁 No." + S(quasiNo)) +
                    " の支持梁がありません" + kCrLf;
            continue;
        }
        text += BendGirdRegist(s, g, wallNo, quasiNo);
        MemberRec b;
        if (BeamRecord(s, g, b) && PointOnMember(b, w.x2, w.y2) == 0) {
            // The first beam ends before the wall does, so the one under the far end is looked up
            // in the wall's own direction. A cantilever may take that place unless the first beam
            // is a mixed-structure one.
            GirdRef next = GirdThroughPoint(w.x2, w.y2, s, 0, MemberDirection(w), false, 0);
            if (next == 0 && g < 1000) {
                const int32_t c = CantiThroughPoint(w.x2, w.y2, s, 0);
                next = c > 0 ? -c : 0;
            }
            if (next != 0) text += BendGirdRegist(s, next, wallNo, quasiNo);
        }
    }
    // The beams the ends of each listed beam rest on; beams added here are
    // not visited in turn.
    const size_t listed = girds_.size();
    for (size_t k = 1; k < listed; ++k) {
        // A copy and not a reference: BendGirdRegist appends to girds_ inside this loop, which may
        // move its storage while e is still being read.
        const MemberRec e = girds_[k];
        const int16_t s = CInt(e.p1);
        const GirdRef ref = CLng(e.p2);
        if (ref < 0) continue;
        MemberRec b;
        if (!BeamRecord(s, ref, b)) continue;
        // Fills the support list read on the next line, so the two calls belong together. Fewer
        // than two supports give no pair of ends to follow.
        if (BendGirdSupport(ref, s) <= 1) continue;
        const std::vector<SpanPointRec> pts = SupportList();
        // A beam that carries another's end is looked for across it: direction 2 under a beam of
        // direction 1, otherwise direction 1.
        const int16_t dir = Direction(b) == 1 ? 2 : 1;
        for (const SpanPointRec* p : {&pts.front(), &pts.back()}) {
            // An end on a column needs no further beam. A mixed-structure beam accepts only an RC
            // column for this; an ordinary column does not stop the search.
            if (p->kind == support::kRcColumn || (ref < 1000 && p->kind == support::kColumn))
                continue;
            GirdRef next = GirdThroughPoint(p->x, p->y, s, 0, dir, false, ref);
            if (next == 0) {
                const int32_t c = CantiThroughPoint(p->x, p->y, s, 0);
                next = c > 0 ? -c : 0;
            }
            // The wall numbers of the carried beam are handed on, so the new entry can still be
            // traced to the wall that brought it in.
            if (next != 0) text += BendGirdRegist(s, next, CLng(e.p3), CLng(e.p4));
        }
    }
    const int16_t n = static_cast<int16_t>(girds_.size() - 1);
    if (!text.empty()) {
        ErrNgMsg(home::kWallsOnBeams, text);
        // The negative count marks failure but keeps the size, so BendGirdKai and BendGirdNo can
        // still read the list. It is left in the order of registration.
        girdCount_ = static_cast<int16_t>(-n);
        return girdCount_;
    }
    girdCount_ = n;
    if (n > 0) SortBendGird();
    return n;
}

// ---- checks -----------------------------------------------------------------

std::string VQBendWall::BendSuportCheck() {
    // Checks each listed wall on its own and files all failures as one message; an empty return
    // means none. It needs the lists from BendEwallSet.
    std::string text;
    for (int16_t i = 1; i <= wallCount_; ++i) {
        const MemberRec& e = walls_[static_cast<size_t>(i)];
        const int16_t s = CInt(e.p1);
        const std::string who = e.p2 > 0 ? S(s) + " 階 耐力壁No." + S(CLng(e.p2))
                                         : S(s) + " 階 準耐力壁No." + S(CLng(e.p3));
        BendBeamList beams;
        const int16_t r = BendWallGirdList(s, i, beams);
        if (r == 1) {
            std::vector<SpanPointRec> pts;
            int32_t left = 0, right = 0;
            // Without any support there is nothing to trim, so the wall is reported once and the
            // loop moves on.
            if (BendSupportSet(s, beams, pts, left, right) == 0) {
                text += who + " の支点が見付からない" + kCrLf;
                continue;
            }
            std::vector<int16_t> group{i};
            // The wall is tried as a group of one; a result of 0 means no usable support was left.
            if (BendSupportTrim(group, pts) == 0)
                text += who + " の支点が無効(" + S(s - 1) + " 階 梁曲げ不可)" + kCrLf;
        } else if (r == 0) {
            text += who + " の支持梁が見付からない" + kCrLf;
        }
    }
    if (!text.empty()) ErrNgMsg(home::kWallsOnBeams, text);
    return text;
}

// Returns 1 when the calculation may go on or there is a single storey, 2 when no wall stands on a
// beam, 0 when a storey lacks walls or needed quasi walls, -1 when beams are missing or could not
// be found, and -2 when supports failed.
int16_t VQBendWall::BendDataCheck() {
    const int16_t top = gModel.StoreyCount;
    if (top <= 1) {
        wallCount_ = 0;
        return 1;
    }
    std::string t;
    for (int16_t n = top; n >= 2; --n)
        if (UsedCount(kind::kEwall, n) == 0) t += S(n) + "F の耐力壁がない。" + kCrLf;
    if (!t.empty()) {
        ErrNgMsg(home::kWallsOnBeams, t);
        return 0;
    }
    bool failed = false;
    const VQGene* gene = owner_ ? owner_->Gene() : nullptr;
    for (int16_t n = top; n >= 2; --n) {
        // Apart from storey 2 of a mixed structure, each storey from 2 up needs a timber beam. A
        // missing one does not end the loop, so one message names all such storeys.
        if (!(n == 2 && Mixed())) {
            if (UsedCount(kind::kGird, n) == 0) {
                t += S(n) + "F の梁がない。(曲げの影響)" + kCrLf;
                failed = true;
            }
            continue;
        }
        if (owner_ && owner_->CalcCondition_V(4) != 0) {
            if (UsedCount(kind::kRcGird, 2) > 0) {
                // Faults in the beam data are filed here but do not set failed; only the absence
                // of beams does.
                const std::string c = MemberDataCheck(kind::kRcGird);
                if (!c.empty()) ErrNgMsg(home::kWallsOnBeams, c);
            } else {
                t += std::string("混構造の横架材の曲げの影響を考慮する指定で、混構造梁がない。") +
                     kCrLf;
                failed = true;
            }
        }
        if (gene && gene->Mix2Flor() == 1) {
            const std::string c = MemberDataCheck(kind::kGird);
            if (!c.empty()) ErrNgMsg(home::kWallsOnBeams, c);
        }
    }
    if (failed) {
        ErrNgMsg(home::kWallsOnBeams, t);
        return -1;
    }
    // BendEwallSet reads the switches too, but the quasi-wall check just below needs them before
    // that.
    Switches();
    if (quasiUse_ > 0) {
        for (int16_t n = top; n >= 2; --n)
            if (UsedCount(kind::kPEwall, n) == 0) t += S(n) + "F の準耐力壁がない。" + kCrLf;
        if (!t.empty()) {
            ErrNgMsg(home::kWallsOnBeams, t);
            return 0;
        }
        if (jiku_) jiku_->HinEWcheck();
    }
    const int16_t r = BendEwallSet();
    if (r == 0) {
        wallCount_ = 0;
        return 2;
    }
    if (r < 0) return -1;
    return BendSuportCheck().empty() ? 1 : -2;
}

// Failures of BendDataCheck are moved down by one, so 0, -1 and -2 become -1, -2 and -3. That
// frees 0 to mean "go on"; 1 means no walls to treat or messages on the input or overlaps.
int16_t VQBendWall::CalcBendClick() {
    const int16_t r = BendDataCheck();
    if (r <= 0) return static_cast<int16_t>(r - 1);
    if (wallCount_ == 0) return 1;
    if (wallCount_ < 0) return -4;
    std::string input =
        MemberDataCheck(kind::kGird) + MemberDataCheck(kind::kCgrd) + EwallDataCheck();
    const VQGene* gene = owner_ ? owner_->Gene() : nullptr;
    if (Mixed() && ((owner_ && owner_->Mix1FOut() != 0) || (gene && gene->Mix2Flor() == 1)))
        input += MemberDataCheck(kind::kRcGird);
    const std::string overlap = OverlapCheck(std::vector<int16_t>{4, 5, 2, 3, 1, 16, 15});
    if (input.empty() && overlap.empty()) return 0;
    ErrNgMsg(home::kWallsOnBeams, input + overlap);
    return 1;
}

// ---- queries ----------------------------------------------------------------

int16_t VQBendWall::BendWallKai(int16_t i) const {
    // Gives 0 for an index out of range and also before or without a collection, when the count is
    // -1 or 0.
    return wallCount_ > 0 && i >= 1 && i <= wallCount_ ? CInt(walls_[static_cast<size_t>(i)].p1)
                                                       : 0;
}
int32_t VQBendWall::BendWallNo(int16_t i) const {
    return wallCount_ > 0 && i >= 1 && i <= wallCount_ ? CLng(walls_[static_cast<size_t>(i)].p2)
                                                       : 0;
}
int32_t VQBendWall::BendPWallNo(int16_t i) const {
    return wallCount_ > 0 && i >= 1 && i <= wallCount_ ? CLng(walls_[static_cast<size_t>(i)].p3)
                                                       : 0;
}
int16_t VQBendWall::BendGirdKai(int16_t i) const {
    // The count is negative after a failed search, hence the absolute value; the wall queries
    // above ask for a positive count instead.
    const int n = std::abs(girdCount_);
    return i >= 1 && i <= n ? CInt(girds_[static_cast<size_t>(i)].p1) : 0;
}
GirdRef VQBendWall::BendGirdNo(int16_t i) const {
    const int n = std::abs(girdCount_);
    return i >= 1 && i <= n ? CLng(girds_[static_cast<size_t>(i)].p2) : 0;
}

int16_t VQBendWall::BendGirdIndex(int16_t storey, GirdRef ref) const {
    // Walks the vector itself because BendGirdRegist calls this while the list is growing, before
    // girdCount_ is set.
    for (size_t k = 1; k < girds_.size(); ++k)
        if (CInt(girds_[k].p1) == storey && CLng(girds_[k].p2) == ref)
            return static_cast<int16_t>(k);
    return 0;
}

// Returns the stored factor unrounded. An index outside the factors files a message and gives 0,
// while a direction other than 1 or 2 gives 1, no reduction.
float VQBendWall::EwallValue(int16_t i, int16_t direction) {
    if (i < 1 || i >= static_cast<int16_t>(factors_.size())) {
        ErrNgMsg(home::kWallsOnBeams, "曲げの影響でｴﾗｰ。曲げの影響を再検討ください。");
        return 0;
    }
    const MemberRec& f = factors_[static_cast<size_t>(i)];
    if (direction == 1) return f.p1;
    // The second factor counts only with one-sided braces; otherwise both directions share the
    // first.
    if (direction == 2) return oneSided_ != 0 ? f.p2 : f.p1;
    return 1;
}

// Looks up a wall by number, a quasi wall by its negated number: -12 finds the entry with p3 = 12,
// even one shared with a bearing wall. Walls not listed, storey 1 and an uncalculated state all
// give 1.
float VQBendWall::EWallNoValue(int16_t storey, WallRef wall, int16_t direction) {
    if (calculated_ == 0 || storey <= 1) return 1;
    // The single pass without one-sided braces takes the positive factor.
    if (direction == 0) direction = 1;
    for (int16_t i = 1; i <= wallCount_; ++i) {
        const MemberRec& e = walls_[static_cast<size_t>(i)];
        if (CInt(e.p1) != storey) continue;
        if ((wall > 0 && CLng(e.p2) == wall) || (wall < 0 && CLng(e.p3) == -wall)) {
            const float v = EwallValue(i, direction);
            // Bending never raises a wall's value, so 1.2 becomes 1, while 0.8764 is given as
            // 0.876. The -1 of an invalid wall passes through.
            return v > 1 ? 1.0f : RoundHalfEvenF(v, 3);
        }
    }
    return 1;
}

// Sets both factors to -1, which the queries return as it is, so callers can tell an invalid wall
// from a reduced one. The entry must exist in both lists.
void VQBendWall::MarkInvalid(int16_t entry) {
    MemberRec& f = factors_[static_cast<size_t>(entry)];
    f.p1 = f.p2 = -1;
    const MemberRec& e = walls_[static_cast<size_t>(entry)];
    const int16_t s = CInt(e.p1);
    ErrNgMsg(home::kWallsOnBeams, e.p2 > 0 ? S(s) + " 階 耐力壁No." + S(CLng(e.p2)) + " の支点が無効 "
                      : S(s) + " 階 準耐力壁No." + S(CLng(e.p3)) + " の支点が無効");
}

}  // namespace zel
