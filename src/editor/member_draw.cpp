// The drawing of members on the plan canvas: every member of one kind at a
// level, one member on its own (normal, exclusive-or, selected), the grey
// context of the current kind, the temporary points and lines, and the
// marks of line members that overlap on one line.
#include <algorithm>
#include <cmath>
#include <exception>
#include <tuple>

#include "common/numrules.h"
#include "document/vqdezedado.h"
#include "editor/cadin.h"
#include "model/cadfunc.h"
#include "model/model_store.h"
#include "model/wooddata.h"

namespace zel {

namespace {

constexpr int32_t kGrey = kColourDarkGrey;
constexpr float kArrowHead = 0.2f;
constexpr float kWallHead = 0.1f;
// As long as the radius of the circles drawn at the columns and wall ends (0.1), so a shortened
// wall line stops at the rim of the circle instead of running to its centre.
constexpr float kWallShorten = 0.1f;
// Distance of each of the two parallel lines from the wall's axis; with both sides drawn they
// stand 0.14 apart.
constexpr float kQuasiOffset = 0.07f;

// A working copy of a member's line, so pulling in or shifting it for the drawing leaves the
// stored member alone.
struct Seg {
    float x1, y1, x2, y2;
};

// The segment with both ends pulled in by d along it.
Seg Shortened(const MemberRec& m, float d) {
    const double len = std::hypot(m.x2 - m.x1, m.y2 - m.y1);
    // Written as not greater than 0 so that a NaN length is caught as well as zero; either would
    // spoil the division below, and the ends come back unchanged.
    if (!(len > 0)) return {m.x1, m.y1, m.x2, m.y2};
    const float ux = static_cast<float>((m.x2 - m.x1) / len);
    const float uy = static_cast<float>((m.y2 - m.y1) / len);
    // With d = 0.1 the line (0,0)-(4,0) becomes (0.1,0)-(3.9,0); the midpoint stays where it was.
    return {m.x1 + ux * d, m.y1 + uy * d, m.x2 - ux * d, m.y2 - uy * d};
}

// The segment moved by d to the right of its direction (left for d < 0).
Seg Offset(const Seg& s, float d) {
    const double len = std::hypot(s.x2 - s.x1, s.y2 - s.y1);
    if (!(len > 0)) return s;
    // The unit normal (dy, -dx) times d: for (0,0)-(2,0) and d = 0.07 the shift is (0, -0.07),
    // which lies to the right of the direction when y points up.
    const float nx = static_cast<float>((s.y2 - s.y1) / len) * d;
    const float ny = static_cast<float>(-(s.x2 - s.x1) / len) * d;
    return {s.x1 + nx, s.y1 + ny, s.x2 + nx, s.y2 + ny};
}

// Without an open document the quasi walls count as hidden. The drawing of a kind, of one member
// and of the context all ask here, so they agree.
bool QuasiWallsShown() {
    VQdezeDado* doc = Document();
    return doc && doc->CalcCondition_V(0) != 0;
}

// Any lineStyle other than 1 or 2 gives a solid line.
PenStyle StyleOf(const MemberKindRow& row) {
    return row.lineStyle == 2   ? PenStyle::kDot
           : row.lineStyle == 1 ? PenStyle::kDash
                                : PenStyle::kSolid;
}

// The polygon forms of the area kinds.
bool PolygonAreaKind(int k) { return (k >= 47 && k <= 52) || k == 55 || k == 56; }

// The ridge numbers of a roof plane: they stand in the vertex slots, x for
// entries 1..7, y for 8..14, z for 15..21; p1 holds how many are used.
std::vector<int32_t> RoofPlaneRidges(const PolyRec& p) {
    std::vector<int32_t> out;
    // The three rows of seven slots hold 21 numbers, so a larger count must not reach the indexing
    // below, and a negative one means none.
    const int n = std::clamp(static_cast<int>(p.p1), 0, 21);
    for (int i = 0; i < n; ++i) {
        // Entry i = 9 lies in the second row (y) at index 9 % 7 = 2.
        const std::array<float, 7>& row = i < 7 ? p.x : i < 14 ? p.y : p.z;
        const int32_t no = static_cast<int32_t>(row[static_cast<size_t>(i % 7)]);
        // Slots with 0 or less are skipped, so the result can be shorter than the count in p1.
        if (no > 0) out.push_back(no);
    }
    return out;
}

// DrawMemberKind tests this right after the column kind, so a number added here no longer reaches
// the branches below it there. DrawOneSan asks in its default case, after the kinds that have a
// case of their own.
bool IsArrowKind(int k) {
    switch (k) {
        case 2:
        case 3:
        case 6:
        case 7:
        case 8:
        case 10:
        case 11:
        case 13:
        case 16:
        case 17:
        case 18:
        case 19:
        case 20:
        case 21:
        case 22:
        case 24:
        case 25:
        case 26:
            return true;
        default:
            return false;
    }
}

}  // namespace

// ---- one kind ----

void CadIn::DrawMemberKind(int16_t k, int16_t level) {
    // Both checks and the range check below come before PenPush, so an early return leaves the
    // canvas attributes balanced.
    if (k == 0 || level == 0) return;
    // The sign of k is dropped: -3 draws the same kind as 3.
    k = static_cast<int16_t>(std::abs(k));
    if (k >= kKindTableSize) return;
    PlanCanvas& c = Canvas();
    const MemberKindRow& row = kindTable[static_cast<size_t>(k)];
    const int32_t own = Colour(k);
    // Paired with the PenPop at the end. There is no return in between, and the catch leads on to
    // the pop, so a failed drawing gives the attributes back too.
    c.PenPush();
    try {
        c.DrawModeSet(PenMode::kCopyPen);
        c.DrawStyle(StyleOf(row));
        c.DrawWidth(row.penWidth);
        if (k == kind::kColm) {
            c.FillStyleSet(FillStyle::kTransparent);
            const float h = plan.columnHalf;
            EachUsedMember(k, level, [&](int32_t no, const MemberRec& m) {
                c.ForeColor(own);
                // A square of side 2h centred on the column's point.
                c.BoxFill(m.x1 - h, m.y1 - h, m.x1 + h, m.y1 + h);
                // The number is written in black, which is why the loop sets the kind's own colour
                // again for each column.
                c.ForeColor(kColourBlack);
                c.Text(m.x1 + 0.1f, m.y1 - 0.1f, std::to_string(no));
            });
            DuplicatePointMark(k);
        } else if (IsArrowKind(k)) {
            // Comes before the arrows, so the arrows and numbers are put on the canvas after the
            // areas.
            if (k >= 19 && k <= 22) SeismicAreaDraw(k);
            // Kinds whose own colour is a fill draw their arrows in red.
            const bool red =
                k == 8 || k == 10 || k == 16 || (k >= 17 && k <= 19) || k == 25 || k == 26;
            const int32_t colour = red ? kColourRed : own;
            EachUsedMember(k, level, [&](int32_t no, const MemberRec& m) {
                // A beam whose p3 is 10 is drawn black here; DrawOneSan tests the same value and
                // draws it dashed without heads.
                const bool dummyBeam = k == kind::kGird && m.p3 == 10;
                ArrowLineDraw(m.x1, m.y1, m.x2, m.y2, kArrowHead, kArrowHead, 2,
                              dummyBeam ? kColourBlack : colour);
                MemberMarkDraw((m.x1 + m.x2) / 2, (m.y1 + m.y2) / 2, no);
            });
            LineOverlapMark(k);
        } else if (k == kind::kEwall || k == kind::kPEwall) {
            // Asking for either of the two wall kinds gives the same picture: walls, quasi walls
            // and columns. It is member_, not k, that decides which of them gets its own colour,
            // pen width and numbers; the other is grey.
            c.FillStyleSet(FillStyle::kTransparent);
            const bool ewallCurrent = member_ == kind::kEwall;
            const int32_t wallColour = ewallCurrent ? Colour(kind::kEwall) : kGrey;
            EachUsedMember(kind::kEwall, level, [&](int32_t no, const MemberRec& m) {
                c.DrawWidth(ewallCurrent ? kindTable[kind::kEwall].penWidth : 2);
                const Seg s = Shortened(m, kWallShorten);
                // The sign of p2 plays no part: -2 gives head type 2. A rounded value of 0, or of
                // 4 and more, falls to the plain line.
                const int16_t head = static_cast<int16_t>(RoundHalfEven(std::fabs(m.p2), 0));
                if (head >= 1 && head <= 3) {
                    ArrowLineDraw(s.x1, s.y1, s.x2, s.y2, kWallHead, kWallHead, head, wallColour);
                } else {
                    c.ForeColor(wallColour);
                    c.Line(s.x1, s.y1, s.x2, s.y2);
                }
                if (ewallCurrent) MemberMarkDraw((m.x1 + m.x2) / 2, (m.y1 + m.y2) / 2, no);
            });
            if (QuasiWallsShown()) {
                const bool current = member_ == kind::kPEwall;
                c.ForeColor(current ? Colour(kind::kPEwall) : kGrey);
                c.DrawWidth(current ? kindTable[kind::kPEwall].penWidth : 1);
                EachUsedMember(kind::kPEwall, level, [&](int32_t no, const MemberRec& m) {
                    const Seg s = Shortened(m, kWallShorten);
                    // p1 stands for the left side and p2 for the right side, each drawn when its
                    // value is above 0. With neither, the wall has no line, yet it still gets its
                    // number while its kind is current.
                    if (m.p1 > 0) {
                        const Seg o = Offset(s, -kQuasiOffset);
                        c.Line(o.x1, o.y1, o.x2, o.y2);
                    }
                    if (m.p2 > 0) {
                        const Seg o = Offset(s, kQuasiOffset);
                        c.Line(o.x1, o.y1, o.x2, o.y2);
                    }
                    if (current) MemberMarkDraw((m.x1 + m.x2) / 2, (m.y1 + m.y2) / 2, no);
                });
            }
            // Circles at the columns, which the wall lines pulled in by 0.1 just touch. Levels
            // above the storey count get none.
            if (level <= gModel.StoreyCount) {
                c.ForeColor(Colour(kind::kColm));
                c.DrawWidth(1);
                // The style from the kind's table row may be dashed or dotted, so it is set to
                // solid for the circles.
                c.DrawStyle(PenStyle::kSolid);
                EachUsedMember(kind::kColm, level,
                               [&](int32_t, const MemberRec& m) { c.Circle(m.x1, m.y1, 0.1f); });
            }
            LineOverlapMark(k);
        } else if (k == kind::kInwall) {
            if (member_ == kind::kInwall) {
                EachUsedMember(k, level, [&](int32_t no, const MemberRec& m) {
                    ArrowLineDraw(m.x1, m.y1, m.x2, m.y2, kArrowHead, kArrowHead, 2, own);
                    MemberMarkDraw((m.x1 + m.x2) / 2, (m.y1 + m.y2) / 2, no);
                });
            } else {
                c.ForeColor(kColourLightGrey);
                c.DrawWidth(1);
                const float h = plan.columnHalf;
                EachUsedMember(k, level, [&](int32_t, const MemberRec& m) {
                    const Seg s{m.x1, m.y1, m.x2, m.y2};
                    // While another kind is being edited, the wall is a pair of lines, each
                    // columnHalf from its axis, so the strip is as wide as the column box.
                    for (float d : {-h, h}) {
                        const Seg o = Offset(s, d);
                        c.Line(o.x1, o.y1, o.x2, o.y2);
                    }
                });
            }
            LineOverlapMark(k);
        } else if (k == kind::kTuka || k == kind::kRcColm) {
            // Filled in the kind's own colour, whatever fill an earlier
            // drawing left behind.
            c.FillStyleSet(FillStyle::kSolid);
            c.FillColor(own);
            EachUsedMember(k, level, [&](int32_t no, const MemberRec& m) {
                c.ForeColor(own);
                c.Circle(m.x1, m.y1, 0.1f);
                c.ForeColor(kColourBlack);
                c.Text(m.x1 + 0.1f, m.y1 - 0.1f, std::to_string(no));
            });
            DuplicatePointMark(k);
        } else if (k == kind::kPload || k == kind::kTempPoint) {
            c.ForeColor(k == kind::kPload ? own : Colour(kind::kTempPoint));
            EachUsedMember(k, level, [&](int32_t no, const MemberRec& m) {
                // The two diagonals of a 0.2 square: a point at (3,2) gets (2.9,1.9)-(3.1,2.1) and
                // (2.9,2.1)-(3.1,1.9).
                c.Line(m.x1 - 0.1f, m.y1 - 0.1f, m.x1 + 0.1f, m.y1 + 0.1f);
                c.Line(m.x1 - 0.1f, m.y1 + 0.1f, m.x1 + 0.1f, m.y1 - 0.1f);
                c.ForeColor(kColourBlack);
                c.Text(m.x1 + 0.1f, m.y1 - 0.1f, std::to_string(no));
                // Back from the black of the number, as the cross of the next point uses the
                // colour in force.
                c.ForeColor(k == kind::kPload ? own : Colour(kind::kTempPoint));
            });
        } else if (k == kind::kTempLine) {
            TempLinesDraw(level, member_ == kind::kTempLine);
        } else if (PolygonAreaKind(k)) {
            PolyKindFill(k, level, 0);
            // Put on after the fills, so that a filled area does not cover the column marks.
            ColumnMarksDraw(level, Colour(slot::kFraming));
        }
    } catch (const std::exception&) {
        // A drawing that fails ends here; the canvas keeps its attributes.
    }
    c.PenPop();
}

void CadIn::TempLinesDraw(int16_t level, bool numbered) {
    PlanCanvas& c = Canvas();
    c.PenPush();
    const MemberKindRow& row = kindTable[kind::kTempLine];
    c.DrawWidth(row.penWidth);
    EachUsedMember(kind::kTempLine, level, [&](int32_t no, const MemberRec& m) {
        // Colour and style are set again for each line, because the end circles below switch the
        // style to solid.
        c.ForeColor(Colour(kind::kTempLine));
        c.DrawStyle(StyleOf(row));
        c.FillStyleSet(FillStyle::kTransparent);
        c.Line(m.x1, m.y1, m.x2, m.y2);
        if (numbered) MemberMarkDraw((m.x1 + m.x2) / 2, (m.y1 + m.y2) / 2, no);
        c.DrawStyle(PenStyle::kSolid);
        c.Circle(m.x1, m.y1, 0.05f);
        c.Circle(m.x2, m.y2, 0.05f);
        // The second point gets an extra, larger ring around its 0.05 circle, which tells the end
        // of the line from its start.
        c.Circle(m.x2, m.y2, 0.08f);
    });
    c.PenPop();
}

// ---- one member ----

void CadIn::DrawOneSan(int16_t k, int16_t level, int32_t no, int16_t mode) {
    if (k == 0 || level == 0 || k >= kKindTableSize) return;
    PlanCanvas& c = Canvas();
    const MemberKindRow& row = kindTable[static_cast<size_t>(k)];
    int32_t colour = Colour(k);
    if (mode == 0) {
        // Two or more selected rows in the list take priority over the fixed colours of single
        // kinds. A mode other than 0, 1 or 2 keeps the kind's own colour.
        if (ListSelectedCount() >= 2) {
            colour = Colour(slot::kSelected);
        } else if (k == kind::kPEwall) {
            colour = kGrey;
        } else if (k == 10 || (k >= 17 && k <= 19)) {
            colour = kColourRed;
        }
    } else if (mode == 1) {
        colour = kGrey;
    } else if (mode == 2) {
        colour = Colour(slot::kSelected);
    }
    const bool polygon = IsPolygonKind(k);
    MemberRec m;
    PolyRec p;
    if (polygon) {
        // A polygon slot is judged by its first x; an empty or deleted one draws nothing.
        if (!PolyMemberGet(k, level, no, p) || IsEmptySlot(p.x[0]) || IsDeletedSlot(p.x[0])) return;
    } else {
        // Zoning members are kept at level 1 whatever level is shown, so the lookup uses that
        // level.
        const int16_t arrayLevel = k == kind::kZoning ? 1 : level;
        // The plain-kind test must stay first: it keeps a number that has no member array from
        // reaching MemberArrayRef.
        if (!IsPlainKind(k) || !MemberArrayRef(k).HasLevel(arrayLevel)) return;
        if (!MemberGet(k, arrayLevel, no, m) || !IsUsedSlot(m.x1)) return;
    }
    // The last of the early returns; all stand before PenPush.
    if (k == kind::kPEwall && !QuasiWallsShown()) return;

    c.PenPush();
    try {
        // With the exclusive-or pen a second identical call takes the member off the canvas again.
        // Mode 1 therefore uses a fixed grey that does not depend on the selection.
        c.DrawModeSet(mode == 1 ? PenMode::kXorPen : PenMode::kCopyPen);
        c.DrawWidth(mode == 2 ? 2 : row.penWidth);
        c.DrawStyle(StyleOf(row));
        c.ForeColor(colour);
        c.FillStyleSet(FillStyle::kTransparent);
        const float h = plan.columnHalf;
        auto cross = [&] {
            c.Line(m.x1 - 0.1f, m.y1 - 0.1f, m.x1 + 0.1f, m.y1 + 0.1f);
            c.Line(m.x1 - 0.1f, m.y1 + 0.1f, m.x1 + 0.1f, m.y1 - 0.1f);
        };
        // Leaves the style at solid, so the cases call it after their own lines; called before, it
        // would turn a dashed member solid.
        auto ends = [&] {
            c.DrawStyle(PenStyle::kSolid);
            c.Circle(m.x1, m.y1, 0.1f);
            c.Circle(m.x2, m.y2, 0.1f);
        };
        switch (k) {
            case 1:
            case 15:
                c.BoxFill(m.x1 - h, m.y1 - h, m.x1 + h, m.y1 + h);
                break;
            case 4: {
                const Seg s = Shortened(m, kWallShorten);
                c.Line(s.x1, s.y1, s.x2, s.y2);
                ends();
                break;
            }
            case 5: {
                const Seg s = Shortened(m, kWallShorten);
                // Both lines are drawn here whatever p1 and p2 hold, while DrawMemberKind leaves
                // out a side without a value.
                for (float d : {-kQuasiOffset, kQuasiOffset}) {
                    const Seg o = Offset(s, d);
                    c.Line(o.x1, o.y1, o.x2, o.y2);
                }
                ends();
                break;
            }
            case 10:
            case 25:
            case 26:
                ArrowLineDraw(m.x1, m.y1, m.x2, m.y2, kArrowHead, kArrowHead, 2, colour);
                // The two points are opposite corners, so the arrow runs along the diagonal of the
                // box.
                c.Box(m.x1, m.y1, m.x2, m.y2);
                break;
            case 12:
                c.FillStyleSet(FillStyle::kSolid);
                c.FillColor(colour);
                c.Circle(m.x1, m.y1, 0.1f);
                break;
            case 14: {
                // A roof plane has no outline of its own here: it is shown by its ridges, each
                // drawn as selected (mode 2) whatever mode was asked for. Each nested call pushes
                // and pops its own attributes.
                for (int32_t ridge : RoofPlaneRidges(p)) DrawOneSan(kind::kMune, level, ridge, 2);
                break;
            }
            case 23:
            case 27:
                cross();
                break;
            case 24:
            case 28:
            case 29:
                c.Line(m.x1, m.y1, m.x2, m.y2);
                break;
            case 47:
            case 48:
            case 49:
                PolyFillDraw(k, level, no, colour);
                break;
            case 50:
            case 51:
            case 52:
            case 55:
            case 56: {
                for (int i = 0; i + 1 < 7 && p.x[static_cast<size_t>(i + 1)] != 0; ++i)
                    c.Line(p.x[i], p.y[i], p.x[i + 1], p.y[i + 1]);
                break;
            }
            default:
                // Dashed and without arrowheads, to stand apart from an ordinary beam.
                if (k == kind::kGird && m.p3 == 10) {
                    c.DrawStyle(PenStyle::kDash);
                    c.Line(m.x1, m.y1, m.x2, m.y2);
                } else if (IsArrowKind(k) || k == 9) {
                    ArrowLineDraw(m.x1, m.y1, m.x2, m.y2, kArrowHead, kArrowHead, 2, colour);
                }
                break;
        }
        // Each kind listed here is a line member, so m is filled and the midpoint is valid;
        // polygon and point kinds are left out.
        const bool labelled = (k >= 2 && k <= 9) || k == 11 || k == 13 || (k >= 16 && k <= 22);
        if (labelled) MemberMarkDraw((m.x1 + m.x2) / 2, (m.y1 + m.y2) / 2, no);
    } catch (const std::exception&) {
        // Ends the drawing of this member; the attributes come back below.
    }
    c.PenPop();
}

// ---- context and temporary members ----

void CadIn::ContextMembersDraw() {
    // Level and kind come from the editor's state, not from arguments; the kind being edited
    // decides which neighbours are added below.
    const int16_t L = kaiNo_, K = member_;
    const int16_t n = gModel.StoreyCount;
    const bool mixed = gModel.MixStructureKind != 0;
    const int32_t framing = Colour(slot::kFraming);
    PlanCanvas& c = Canvas();
    c.PenPush();
    c.DrawModeSet(PenMode::kCopyPen);
    c.DrawStyle(PenStyle::kSolid);
    c.FillStyleSet(FillStyle::kTransparent);
    // Puts the style back to solid but leaves the width, so code after a call to lines has to set
    // its own width.
    auto lines = [&](int16_t k, int32_t colour, int16_t width, PenStyle style) {
        c.DrawWidth(width);
        c.DrawStyle(style);
        LineArrayDraw(L, k, colour);
        c.DrawStyle(PenStyle::kSolid);
    };
    auto boxesWithDiagonals = [&](int16_t k) {
        c.ForeColor(kGrey);
        EachUsedMember(k, L, [&](int32_t, const MemberRec& m) {
            c.DrawWidth(2);
            c.Box(m.x1, m.y1, m.x2, m.y2);
            c.DrawWidth(1);
            c.Line(m.x1, m.y1, m.x2, m.y2);
            c.Line(m.x1, m.y2, m.x2, m.y1);
        });
    };
    if (L > 1) {
        c.DrawWidth(1);
        // At level 2 of a mixed structure, unless Mix2FlorKind is 1, the kRcGird members stand in
        // for the kGird ones.
        const bool rcBeams = L == 2 && mixed && gModel.Mix2FlorKind != 1;
        LineArrayDraw(L, rcBeams ? kind::kRcGird : kind::kGird, framing);
        LineArrayDraw(L, kind::kCgrd, framing);
        ColumnMarksDraw(L, framing);
        c.ForeColor(kGrey);
        EachUsedMember(kind::kTuka, L,
                       [&](int32_t, const MemberRec& m) { c.Circle(m.x1, m.y1, 0.1f); });
        lines(kind::kMoya, kGrey, 1, PenStyle::kDash);
        lines(kind::kMune, kGrey, 1, PenStyle::kDot);
        // These two kinds serve as context for each other: while one is edited, the other shows as
        // grey boxes with both diagonals.
        if (K == kind::kYukaGousei && L <= n) boxesWithDiagonals(kind::kKaidan);
        if (K == kind::kKaidan && L <= n) boxesWithDiagonals(kind::kYukaGousei);
    }
    // The helpers above may have left a width of 2.
    c.DrawWidth(1);
    if (L >= 1 && L <= n) {
        // On the lowest level of a mixed structure, circles of radius 0.2 for kRcColm take the
        // place of the column marks.
        if (L == 1 && mixed) {
            c.ForeColor(framing);
            EachUsedMember(kind::kRcColm, L,
                           [&](int32_t, const MemberRec& m) { c.Circle(m.x1, m.y1, 0.2f); });
        } else {
            ColumnMarksDraw(L, framing);
        }
        LineArrayDraw(L, kind::kWall, framing);
    }
    LineArrayDraw(L, kind::kTumakabe, framing);
    if (K == kind::kColm) {
        lines(kind::kEwall, kGrey, 2, PenStyle::kSolid);
        if (QuasiWallsShown()) lines(kind::kPEwall, kGrey, 2, PenStyle::kSolid);
        // Level 1 beams are missing so far, as the framing block above runs for levels over 1.
        if (L == 1) lines(kind::kGird, framing, 2, PenStyle::kSolid);
    } else if ((K == kind::kGird || K == kind::kRcGird) && L > 1) {
        // The same members were drawn thin in the framing colour above; this puts them on again in
        // grey with width 2.
        lines(kind::kCgrd, kGrey, 2, PenStyle::kSolid);
    } else if (K == kind::kCgrd) {
        if (L == 2 && mixed) {
            lines(kind::kRcGird, kGrey, 2, PenStyle::kSolid);
        } else if (L > 1) {
            lines(kind::kGird, kGrey, 2, PenStyle::kSolid);
        }
    }
    c.PenPop();
}

void CadIn::TempMembersDraw() {
    const int16_t L = kaiNo_;
    PlanCanvas& c = Canvas();
    c.PenPush();
    const MemberKindRow& row = kindTable[kind::kTempPoint];
    c.DrawWidth(row.penWidth);
    c.DrawStyle(StyleOf(row));
    c.ForeColor(Colour(kind::kTempPoint));
    // The points get no numbers here; DrawMemberKind writes them when the kind itself is drawn.
    EachUsedMember(kind::kTempPoint, L, [&](int32_t, const MemberRec& m) {
        c.Line(m.x1 - 0.1f, m.y1 - 0.1f, m.x1 + 0.1f, m.y1 + 0.1f);
        c.Line(m.x1 - 0.1f, m.y1 + 0.1f, m.x1 + 0.1f, m.y1 - 0.1f);
    });
    c.PenPop();
    // Follows the PenPop because TempLinesDraw pushes and pops for itself.
    TempLinesDraw(L, member_ == kind::kTempLine);
    if (member_ == kind::kZoning)
        EachUsedMember(kind::kZoning, 1, [&](int32_t no, const MemberRec& m) {
            MemberMarkDraw((m.x1 + m.x2) / 2, (m.y1 + m.y2) / 2, no);
        });
}

// ---- overlaps on one line ----

void CadIn::LineOverlapMark(int16_t k) {
    // Callers pass whatever kind they have just drawn; a kind not listed here returns without
    // marks.
    if (!((k >= 2 && k <= 9) || k == 13 || k == 16)) return;
    // Vertical and horizontal members by their line; sorted along it, each
    // is compared with the later ones that start before it ends.
    struct Run {
        int16_t direction;
        // The common coordinate in whole thousandths: 3.64 and 3.6400001 both become 3640, so
        // members on one line compare equal exactly. The field at keeps the unrounded value for
        // drawing.
        int64_t line;
        float start, end, at;
    };
    std::vector<Run> runs;
    // Reads the current level, kaiNo_, and not a level handed in by the caller.
    EachUsedMember(k, kaiNo_, [&](int32_t, const MemberRec& rec) {
        // MemberOrder gets a copy, so the stored member keeps its ends as they are.
        MemberRec m = rec;
        const int16_t d = MemberOrder(m);
        // A member counts as vertical when its x values agree to three decimals, and the branch
        // below does the same for y. Slanted members never enter the comparison.
        if (d == 1 && RoundTo(m.x1 - m.x2, 3) == 0) {
            runs.push_back({1, std::llround(RoundTo(m.x1, 3) * 1000.0), m.y1, m.y2, m.x1});
        } else if (d == 2 && RoundTo(m.y1 - m.y2, 3) == 0) {
            runs.push_back({2, std::llround(RoundTo(m.y1, 3) * 1000.0), m.x1, m.x2, m.y1});
        }
    });
    if (runs.size() < 2) return;
    // Both breaks in the pair loop rely on this order: first by direction, then by line, then by
    // start.
    std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) {
        return std::tie(a.direction, a.line, a.start) < std::tie(b.direction, b.line, b.start);
    });
    PlanCanvas& c = Canvas();
    c.PenPush();
    c.DrawWidth(2);
    c.DrawStyle(PenStyle::kSolid);
    c.ForeColor(kColourBlack);
    c.FillStyleSet(FillStyle::kTransparent);
    constexpr float w = 0.15f;
    for (size_t i = 0; i < runs.size(); ++i) {
        const Run& a = runs[i];
        for (size_t j = i + 1; j < runs.size(); ++j) {
            const Run& b = runs[j];
            if (b.direction != a.direction || b.line != a.line) break;
            // The starts ascend, so once b begins at or after the end of a, the later ones do too.
            // Members that merely touch are no overlap: 0 to 3.64 and 3.64 to 5.46 differ by 0.
            if (!(RoundTo(a.end - b.start, 3) > 0)) break;
            // Only b is passed over here, because a later member with the same start may reach
            // further.
            if (!(RoundTo(b.end - a.start, 3) > 0)) continue;
            // The shared stretch: 0 to 4 and 3 to 6 give 3 to 4, boxed 0.15 to either side of the
            // line. Each overlapping pair gets its own box.
            const float from = std::max(a.start, b.start), to = std::min(a.end, b.end);
            if (a.direction == 1) {
                c.Box(a.at - w, from, a.at + w, to);
            } else {
                c.Box(from, a.at - w, to, a.at + w);
            }
        }
    }
    c.PenPop();
}

}  // namespace zel
