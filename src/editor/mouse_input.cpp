// The mouse on the plan canvas: press, release and move by edit mode, the
// collection and checking of input points, the rubber band, dragging a
// picked member and the clicks on the rulers.
#include <algorithm>
#include <cmath>
#include <exception>

#include "common/datatag.h"
#include "common/numrules.h"
#include "editor/coord_entry.h"
#include "editor/range_commands.h"
#include "editor/cadin.h"
#include "model/axis_coord.h"
#include "model/member_lookup.h"
#include "model/model_store.h"
#include "model/store_range.h"
#include "model/wooddata.h"
#include "platform/platform.h"

namespace zel {

namespace {

constexpr UiBar kBar2 = UiBar::kToolbar2;
constexpr int16_t kLeft = 1;
constexpr int16_t kRight = 2;
// Panning stops once the view reaches beyond this (m).
constexpr float kPlanExtent = 100.0f;

// The position starts at 0, so an axis for which JikuAxisPos writes nothing reads as 0.
float AxisAt(int16_t d, int index) {
    float p = 0;
    JikuAxisPos(d, index, p);
    return p;
}

std::string Coord(float v) { return FormatNumber(v, "0.0000"); }

// Draws an exclusive-or figure and keeps the item it became, so that it
// can be taken away again; false when drawing took an equal figure away.
template <typename F>
bool XorDraw(PlanCanvas& c, CanvasItem& kept, F draw) {
    // The count before and after drawing tells whether the figure was added. If it did not grow,
    // the last overlay item belongs to something else, so kept stays untouched and false tells the
    // caller that it has nothing to erase later.
    const size_t before = c.Overlay().size();
    draw();
    if (c.Overlay().size() <= before) return false;
    kept = c.Overlay().back();
    return true;
}

// Takes a kept exclusive-or figure away by drawing it again, unless a
// redraw has cleared it already.
template <typename F>
void XorErase(PlanCanvas& c, const CanvasItem& kept, F draw) {
    // The item is looked up by equality first, because drawing a figure that is no longer there
    // would add it instead of removing it. The draw passed in must repeat the kept figure exactly,
    // under the same pen.
    const std::vector<CanvasItem>& o = c.Overlay();
    if (std::find(o.begin(), o.end(), kept) != o.end()) draw();
}

// The rubber band of a shape from the anchor to (x, y).
void BandFigure(PlanCanvas& c, int16_t shape, float ax, float ay, float x, float y) {
    switch (shape) {
        case 3:
        case 4:
            // No kind is entered as an ellipse: both are circles through the point.
            c.Circle(ax, ay, std::hypot(x - ax, y - ay));
            break;
        case 5:
        case 6:
        case 7: {
            // Shape 6 is forced to a square by the longer side, keeping the quadrant of the
            // cursor. From anchor (1, 1), the cursor at (4, 2) gives dx 3 and dy 1, so y becomes
            // 4; at (4, 0) it becomes -2.
            if (shape == 6) {
                const float dx = std::fabs(x - ax), dy = std::fabs(y - ay);
                if (dx >= dy) {
                    y = ay + (y >= ay ? dx : -dx);
                } else {
                    x = ax + (x >= ax ? dy : -dy);
                }
            }
            c.Box(ax, ay, x, y);
            break;
        }
        default:
            c.Line(x, y, ax, ay);
            break;
    }
}

bool IsRectGhostKind(int k) { return k == 10 || (k >= 17 && k <= 19) || k == 25 || k == 26; }

}  // namespace

// ---- canvas events ----

void CadIn::picDraw_MouseDown(int16_t button, int16_t shift, float x, float y) {
    // A right press opens the menu in every edit mode and adds no point. Its release still reaches
    // picDraw_MouseUp, which may abandon a shape there.
    if (button == kRight) {
        PopMenuShow(shift);
        return;
    }
    // Errors during a press are ignored: the canvas stays usable.
    try {
        // Only select mode and the negative window modes act on the press. Mode 1 takes its points
        // on the release, through InputMouseUp, so a press in it does nothing here.
        if (input_.editMode == 0) {
            SelectMouseDown(button, shift, x, y);
        } else if (input_.editMode < 0) {
            InputPointAdd(button, shift, x, y);
        }
    } catch (const std::exception&) {
    }
}

void CadIn::picDraw_MouseUp(int16_t button, int16_t shift, float x, float y) {
    CadInputState& in = input_;
    if (in.editMode == 0) {
        SelectDragEnd(button, shift, x, y);
        return;
    }
    if (in.editMode == 1) {
        InputMouseUp(button, shift, x, y);
        return;
    }
    // From here on the mode is neither select nor point input; without a first corner there is no
    // window to finish.
    if (in.count < 1) return;
    // A window: the second corner is where the button comes up.
    RubberBandDraw(x, y, 1);
    in.x2 = x;
    in.y2 = y;
    // With a two-point shape the first press leaves the count at 1, so its release only notes a
    // provisional corner and returns. The release after the second press finds 2 and runs the
    // command.
    if (in.count != 2) return;
    const int16_t mode = in.editMode;
    // Each range command answers to a block of three mode values: -9 moves, -6 deletes and -3
    // deforms, while -1 alone zooms.
    if (mode >= -10 && mode <= -8) {
        RangeMove(*this);
    } else if (mode >= -7 && mode <= -5) {
        AreaDeleteRun(*this);
    } else if (mode >= -4 && mode <= -2) {
        RangeDeform(*this);
    } else if (mode == -1) {
        ZoomToWindow(in.x1, in.y1, in.x2, in.y2);
        ui.ButtonPressed(kBar2, "enlarge", false);
    }
    // The mode and shape kept in plan come back after every window command, not only after the
    // zoom. They are assigned last, so whatever InputCancel leaves in the two fields is replaced.
    InputCancel(1);
    in.editMode = plan.zoomEditMode;
    in.inputShape = plan.zoomInputShape;
}

void CadIn::picDraw_MouseMove(int16_t button, int16_t, float x, float y) {
    CadInputState& in = input_;
    if (in.editMode == 1) {
        CrossCursorFollow();
        CrossCursorDraw(x, y);
    }
    if (in.editMode != 0) {
        const int16_t shape = in.inputShape;
        // Among the shapes being entered only the single line is passed through Deg45Fit, and only
        // while deg45 is 4. The cross drawn above at the raw cursor is then drawn once more before
        // the band.
        if (shape == 1 && in.count == 1) {
            if (in.deg45 == 4) {
                Deg45Fit(x, y);
                CrossCursorDraw(x, y);
            }
            RubberBandDraw(x, y, 1);
        } else if ((shape == 2 || shape == 8) && in.count >= 1) {
            // A polyline has a band at any count from 1 up, since it can always take another
            // vertex. The shapes 3 to 7 have one only while their second point is still open.
            RubberBandDraw(x, y, 1);
        } else if (shape >= 3 && shape <= 7 && in.count == 1) {
            RubberBandDraw(x, y, 1);
        }
        // The status bar: the cursor, or the first point and the cursor.
        if (in.count == 0) {
            ui.PanelSet("x1", " X1 = " + Coord(ScreenCoord(0, x)));
            ui.PanelSet("y1", " Y1 = " + Coord(ScreenCoord(1, y)));
            ui.PanelSet("x2", "");
            ui.PanelSet("y2", "");
        } else {
            // InputPointAdd moves x1, y1 to the latest vertex of a polyline, so for that shape the
            // two pairs show the edge being drawn and not its first vertex.
            ui.PanelSet("x1", " X1 = " + Coord(ScreenCoord(0, in.x1)));
            ui.PanelSet("y1", " Y1 = " + Coord(ScreenCoord(1, in.y1)));
            ui.PanelSet("x2", " X2 = " + Coord(ScreenCoord(0, x)));
            ui.PanelSet("y2", " Y2 = " + Coord(ScreenCoord(1, y)));
        }
        return;
    }
    // Select mode.
    if (in.count == 1 && in.dragKind != 3) {
        if (in.deg45 == 4) {
            Deg45Fit(x, y);
        } else {
            RubberBandDraw(x, y, 1);
        }
        return;
    }
    if (in.dragKind == 3 && (in.pickState == 2 || in.pickState == 3)) {
        // A negative selected number marks a picked column that must not move. The return comes
        // before pickState can become 3, so the release does not see a drag.
        if (in.selected < 0) {
            MsgBox("耐力壁 付きの柱です。\r\n移動は出来ません。\r\n先に耐力壁を削除ください。",
                   kOkOnly | kCritical, "柱移動");
            DrawSanFlor(kaiNo_);
            return;
        }
        // Moving with the button held is a drag.
        if ((button & kLeft) != 0) in.pickState = 3;
        DragGhostMove(x, y);
    }
}

void CadIn::InputMouseUp(int16_t button, int16_t shift, float x, float y) {
    CadInputState& in = input_;
    // A right click abandons the shape being entered.
    if (button == kRight) {
        // InputPointAdd handles the right button by resting the whole input, so the coordinates
        // passed here are not stored. With nothing begun the click has no effect.
        if (in.count >= 1) InputPointAdd(button, shift, x, y);
        return;
    }
    // Snapping comes before the check, so that the point judged is the point stored. The last
    // input point goes along as the reference.
    SnapPoint(x, y, in.x1, in.y1);
    // A refused point has already been reported and the input reset inside InputPointCheck, so
    // nothing more may be added here.
    if (InputPointCheck(x, y) == 1) return;
    // With one of these tools down the click only releases both buttons and gives no point. A
    // refused point has returned above and leaves them down.
    if (ui.ButtonPressed(kBar2, "cross") || ui.ButtonPressed(kBar2, "cut")) {
        ui.ButtonPressed(kBar2, "cross", false);
        ui.ButtonPressed(kBar2, "cut", false);
        return;
    }
    InputPointAdd(button, shift, x, y);
    // The shape is examined after the point has been added, so in.count already includes it.
    InputShapeCheck(x, y);
}

// ---- input points ----

int16_t CadIn::InputPointAdd(int16_t button, int16_t shift, float x, float y) {
    CadInputState& in = input_;
    PlanCanvas& c = Canvas();
    const int16_t shape = in.inputShape;
    // A shape outside 1 to 8 is in neither group: no point is stored and the count comes back
    // unchanged.
    const bool twoPoints = shape == 1 || (shape >= 3 && shape <= 7);
    const bool multiPoint = shape == 2 || shape == 8;
    // A right click on a shape begun abandons it.
    if ((twoPoints || multiPoint) && in.count >= 1 && button == kRight) {
        InputReset();
        return 0;
    }
    if (twoPoints) {
        if (in.count == 0) {
            in.x1 = x;
            in.y1 = y;
            in.count = 1;
        } else {
            // Once both points are there, a further call replaces the second one and the count
            // stays at 2.
            in.x2 = x;
            in.y2 = y;
            in.count = 2;
        }
    } else if (multiPoint) {
        if (in.count == 0) {
            // Vertices of an earlier polyline must go first, because the lists below are filled by
            // index from 0.
            InputPointsClear();
            in.points.push_back({x, y});
            in.poly.x[0] = x;
            in.poly.y[0] = y;
            in.x1 = x;
            in.y1 = y;
            in.count = 1;
        } else {
            // The count of vertices so far is also the index of the new one. The arrays of poly
            // take the indices 0 to 6 only; the points list grows as needed and holds every
            // vertex.
            const int16_t n = in.count;
            if (n <= 6) {
                in.poly.x[static_cast<size_t>(n)] = x;
                in.poly.y[static_cast<size_t>(n)] = y;
            }
            if (static_cast<int>(in.points.size()) <= n)
                in.points.resize(static_cast<size_t>(n) + 1);
            in.points[static_cast<size_t>(n)] = {x, y};
            // The edge just given stays on the plan until the next redraw.
            const Point& from = in.points[static_cast<size_t>(n - 1)];
            c.PenPush();
            c.DrawModeSet(PenMode::kCopyPen);
            c.ForeColor(kColourBlue);
            c.DrawWidth(2);
            c.DrawStyle(PenStyle::kSolid);
            c.Line(from.x, from.y, x, y);
            c.PenPop();
            // The band of the edge ends at the new vertex: it starts anew there.
            RubberBandDraw(x, y, 0);
            // The new vertex becomes the anchor of the next band and the reference for the next
            // snap.
            in.x1 = x;
            in.y1 = y;
            // Without a modifier key the vertices given so far are listed in the message box. With
            // one, the polyline is closed, but only from the fourth vertex on; before that the
            // vertex is simply added.
            if (shift == 0) {
                std::string list;
                for (int16_t i = 0; i <= n; ++i) {
                    const Point& p = in.points[static_cast<size_t>(i)];
                    list += "No" + std::to_string(i) + "  X=" + Coord(ScreenCoord(0, p.x)) +
                            "  Y=" + Coord(ScreenCoord(1, p.y)) + "\r\n";
                }
                ui.ControlText("txtMsg", list);
            } else if (n > 2) {
                // Closing repeats the first vertex behind the last. With vertices 0 to 3, n is 3
                // and index 4 receives the copy, in poly only while that index is at most 6. The
                // copy is not counted: in.count becomes 4.
                if (n < 6) {
                    in.poly.x[static_cast<size_t>(n) + 1] = in.poly.x[0];
                    in.poly.y[static_cast<size_t>(n) + 1] = in.poly.y[0];
                }
                in.points.resize(static_cast<size_t>(n) + 2);
                in.points[static_cast<size_t>(n) + 1] = in.points[0];
                in.closed = true;
            }
            in.count = static_cast<int16_t>(n + 1);
        }
    }
    c.CurrentXY(x, y);
    return in.count;
}

bool CadIn::DrawingLimitRefuses(int16_t k, float x, float y, bool rounded, std::string& text) {
    // The limits apply to the low side of each direction only. The text is filled in for accepted
    // points too, so it has a meaning only together with a true result.
    float lx = 0, ly = 0;
    if (k == 11 || k == 19 || k == 22 || k == 49 || k == 52) {
        // Ridges and roofs may start two modules before the base axes.
        lx = AxisAt(0, -1) - gModel.ModuleLength;
        ly = AxisAt(1, -1) - gModel.ModuleLength;
        text = "基準軸より2ﾓｼﾞｭｰﾙ以内に作図ください\r\n";
    } else if (k >= 27 && k <= 29) {
        // These kinds may be drawn anywhere from the first axis of the table onwards, also before
        // the base axes.
        lx = AxisAt(0, JikuTable::kFirst);
        ly = AxisAt(1, JikuTable::kFirst);
        text = "作図範囲の外です\r\n";
    } else {
        lx = AxisAt(0, 0);
        ly = AxisAt(1, 0);
        text = "基準軸以上に作図ください";
    }
    // Rounding the distance forgives small float errors: a point 0.0004 m before the limit rounds
    // to 0 and passes, one 0.001 m before it is refused. The other form compares exactly.
    if (rounded) return RoundTo(x - lx, 3) < 0 || RoundTo(y - ly, 3) < 0;
    return x < lx || y < ly;
}

int16_t CadIn::InputPointCheck(float x, float y) {
    // The checks run in a fixed order and the first refusal decides the message; the later texts
    // are not used. A result of 1 means that the whole input has been reset, not just this point.
    CadInputState& in = input_;
    const int16_t k = member_;
    bool refused = false;
    std::string text;
    // The first point of an input against the drawing limit, compared at 3 decimals.
    if (in.count == 0) refused = DrawingLimitRefuses(k, x, y, true, text);
    // Every point where the store can hold it.
    if (const PointFault f = StorePointFault(x, y); !refused && f != PointFault::kNone) {
        refused = true;
        text = StoreRangeReport({{0, kaiNo_, 0, 0, f, x, y, 0}});
    }
    if (!refused && gModel.CurrentZone > 0) {
        // The rectangles forming the current zone, widened by 2 mm.
        bool inside = false;
        // One rectangle around the point is enough; the rest of the walk then returns at once. The
        // corners may be stored in any order, hence min and max. A zone without rectangles refuses
        // every point.
        EachUsedMember(kind::kZoning, 1, [&](int32_t, const MemberRec& m) {
            if (inside || m.zone != gModel.CurrentZone) return;
            const float lo = std::min(m.x1, m.x2) - 0.002f, hi = std::max(m.x1, m.x2) + 0.002f;
            const float bo = std::min(m.y1, m.y2) - 0.002f, to = std::max(m.y1, m.y2) + 0.002f;
            inside = x >= lo && x <= hi && y >= bo && y <= to;
        });
        if (!inside) {
            refused = true;
            text = "ｿﾞｰﾝ番号：" + std::to_string(gModel.CurrentZone) + " の範囲内に作図ください";
        }
    }
    if (!refused) {
        // The result is the kind whose area the point must lie in, or 0 when nothing is required.
        // It also indexes the kind table for the name in the message.
        const int16_t need = JisinAreaFind(k, kaiNo_, x, y);
        if (need != 0) {
            refused = true;
            text = kindTable[static_cast<size_t>(need)].name + "の中に作図ください";
        }
    }
    if (!refused) {
        const std::string found = DuplicateInputMsg(x, y, in.selected);
        if (!found.empty()) {
            refused = true;
            text = found;
        }
    }
    if (!refused) return 0;
    InputAnsShow(text, 0);
    return 1;
}

void CadIn::InputAnsShow(const std::string& text, int16_t moving) {
    // The plan is redrawn and the input reset before the message appears, so no half-entered shape
    // stays behind it. The moving flag changes only the title.
    const std::string title = MemberKindNameOf(member_) + (moving != 0 ? "移動" : "入力");
    DrawSanFlor(kaiNo_);
    InputReset();
    AnsShow(title, text);
}

// ---- rubber band and drag ghost ----

void CadIn::RubberBandDraw(float x, float y, int16_t draw) {
    CadInputState& in = input_;
    PlanCanvas& c = Canvas();
    c.PenPush();
    // Erasing the old band and drawing the new one share this pen, since an exclusive-or figure
    // disappears only when it is repeated unchanged.
    c.DrawModeSet(PenMode::kXorPen);
    c.ForeColor(Colour(slot::kRubberBand));
    c.DrawWidth(2);
    c.DrawStyle(PenStyle::kSolid);
    c.FillStyleSet(FillStyle::kTransparent);
    // The old band is rebuilt from the shape, anchor and end saved when it was drawn. The input
    // state may have changed since, for instance when a polyline moved its anchor to a new vertex.
    if (in.bandShown) {
        XorErase(c, in.bandItem,
                 [&] { BandFigure(c, in.bandShape, in.bandAx, in.bandAy, in.bandX, in.bandY); });
        in.bandShown = false;
    }
    if (draw == 1 && in.count >= 1) {
        const int16_t shape = in.inputShape;
        const float ax = in.x1, ay = in.y1;
        // bandShown stays false if the drawing cancelled an equal figure already in the overlay,
        // as there is then no band to erase next time.
        in.bandShown = XorDraw(c, in.bandItem, [&] { BandFigure(c, shape, ax, ay, x, y); });
        in.bandShape = shape;
        in.bandAx = ax;
        in.bandAy = ay;
        in.bandX = x;
        in.bandY = y;
    }
    c.PenPop();
    c.CurrentXY(x, y);
}

namespace {

void GhostFigure(PlanCanvas& c, int k, const MemberRec& g, float columnHalf) {
    if (k == kind::kColm) {
        // A column is a square centred on its first point; its second point is ignored. With a
        // half width of 0.06 at (2, 3) the box runs from (1.94, 2.94) to (2.06, 3.06).
        c.Box(g.x1 - columnHalf, g.y1 - columnHalf, g.x1 + columnHalf, g.y1 + columnHalf);
    } else if (IsRectGhostKind(k)) {
        c.Box(g.x1, g.y1, g.x2, g.y2);
    } else if (k == kind::kTuka || k == kind::kRcColm || k == kind::kTempPoint) {
        // These kinds are points, so the ghost is a small circle of fixed radius around the first
        // point.
        c.Circle(g.x1, g.y1, 0.1f);
    } else {
        c.Line(g.x1, g.y1, g.x2, g.y2);
    }
}

}  // namespace

void CadIn::DragGhostMove(float x, float y) {
    CadInputState& in = input_;
    PlanCanvas& c = Canvas();
    switch (in.pickState) {
        case 1:
            // In state 1 the position is only noted, as the base from which a later move is
            // measured.
            in.lastX = x;
            in.lastY = y;
            c.CurrentXY(x, y);
            break;
        case 2:
        case 3: {
            c.PenPush();
            c.DrawModeSet(PenMode::kXorPen);
            // Exclusive-or with the background: black over the plan.
            c.ForeColor(kColourBlack);
            c.DrawWidth(1);
            c.DrawStyle(PenStyle::kSolid);
            c.FillStyleSet(FillStyle::kTransparent);
            // The ghost must be erased before its coordinates change, because the erasing figure
            // is built from in.ghost as it was last drawn.
            if (in.ghostShown)
                XorErase(c, in.ghostItem,
                         [&] { GhostFigure(c, member_, in.ghost, plan.columnHalf); });
            // The ghost advances by the cursor's step since the last event, equally at both ends,
            // so it keeps its length and direction. Going from x 2.0 to 2.3 adds 0.3 to x1 and x2.
            const float dx = x - in.lastX, dy = y - in.lastY;
            in.ghost.x1 += dx;
            in.ghost.y1 += dy;
            in.ghost.x2 += dx;
            in.ghost.y2 += dy;
            in.ghostShown = XorDraw(c, in.ghostItem,
                                    [&] { GhostFigure(c, member_, in.ghost, plan.columnHalf); });
            c.PenPop();
            // Without this update the next event would add the whole distance again and the ghost
            // would run ahead of the cursor.
            in.lastX = x;
            in.lastY = y;
            break;
        }
        case 4:
            // State 4 ends the pick: a ghost still on the plan is removed and the drag state is
            // cleared, while in.ghost keeps its last coordinates.
            if (in.ghostShown) {
                c.PenPush();
                c.DrawModeSet(PenMode::kXorPen);
                c.ForeColor(kColourBlack);
                c.DrawWidth(1);
                c.DrawStyle(PenStyle::kSolid);
                c.FillStyleSet(FillStyle::kTransparent);
                XorErase(c, in.ghostItem,
                         [&] { GhostFigure(c, member_, in.ghost, plan.columnHalf); });
                c.PenPop();
            }
            in.ghostShown = false;
            in.count = 0;
            in.pickState = 0;
            break;
        default:
            break;
    }
}

// ---- select mode ----

void CadIn::SelectDragEnd(int16_t, int16_t shift, float x, float y) {
    CadInputState& in = input_;
    if (in.count == 0 && in.pickState == 0) return;
    const int16_t k = member_;
    const bool cut = ui.ButtonPressed(kBar2, "cut");
    // A change of coordinates follows in three cases: two points are given, the member was
    // dragged, or a member is selected with the cut button down. Otherwise the release is only a
    // pick, which matters for the chain kinds alone.
    if (!(in.count == 2 || in.pickState == 3 || (in.selected != 0 && cut))) {
        // Ridges picked one after another with Shift; the first one picked
        // again closes the chain.
        if ((k == kind::kMune || k == kind::kYanemem) && in.selected > 0 && in.pickState == 1) {
            if ((shift & 1) != 0) {
                // A chain a polyline left is no picked chain.
                if (!in.chainPicking) in.chain.clear();
                in.chainPicking = true;
                // Picking a line twice with Shift does not enter it twice; the order of first
                // picks is the order of the chain.
                if (std::find(in.chain.begin(), in.chain.end(), in.selected) == in.chain.end())
                    in.chain.push_back(in.selected);
                RoofChainHint();
            } else if (in.chainPicking && in.chain.size() > 2 && in.selected == in.chain.front()) {
                // Reached by a click without Shift on the first line of a chain of at least three.
                // After Shift picks of 4, 7 and 9, a plain click on 4 lands here: ridges get their
                // levels set, the other kind makes a roof plane.
                if (k == kind::kMune) {
                    RidgeChainLevelSet();
                } else {
                    RoofPlaneFromChain(0);
                }
            } else {
                // A plain click only shows the line: the help line says how
                // a face is picked.
                RoofChainHint();
            }
        }
        return;
    }
    if (k > 30 || in.selected > 1000) {
        MsgBox("多角形ﾃﾞｰﾀのﾏｳｽによる座標変更は出来ません", kOkOnly | kExclamation);
        InputCancel(1);
        return;
    }
    // The sign of the selected number is only a mark, so the member is addressed by the absolute
    // value. Zero means that nothing is selected.
    const int32_t no = std::abs(in.selected);
    if (no == 0) return;
    SnapPoint(x, y, in.x1, in.y1);
    MemberRec seg = in.picked;
    if (in.dragKind == 3) {
        // The member keeps its length and direction; it moves by as much as
        // its midpoint, where it was taken, moved.
        const float mx = (seg.x1 + seg.x2) / 2, my = (seg.y1 + seg.y2) / 2;
        // Taken from (1, 1)-(3, 1) and released at (2.5, 2), the midpoint (2, 1) moves by (0.5, 1)
        // and the member becomes (1.5, 2)-(3.5, 2).
        const float dx = x - mx, dy = y - my;
        seg.x1 = RoundTo(seg.x1 + dx, 4);
        seg.y1 = RoundTo(seg.y1 + dy, 4);
        seg.x2 = RoundTo(seg.x2 + dx, 4);
        seg.y2 = RoundTo(seg.y2 + dy, 4);
    } else if (in.dragKind == 1) {
        // With dragKind 1 the first end was dragged and x1, y1 holds the fixed second end. Putting
        // the new point first keeps the direction of the member.
        seg.x1 = x;
        seg.y1 = y;
        seg.x2 = in.x1;
        seg.y2 = in.y1;
    } else {
        seg.x1 = in.x1;
        seg.y1 = in.y1;
        seg.x2 = x;
        seg.y2 = y;
    }
    // The input state now describes the new segment as if both of its points had been entered.
    in.x1 = seg.x1;
    in.y1 = seg.y1;
    in.x2 = seg.x2;
    in.y2 = seg.y2;
    in.count = 2;
    // The duplicate test looks at the first end of the new segment and receives the number of the
    // member being moved.
    const std::string found = DuplicateInputMsg(seg.x1, seg.y1, no);
    if (!found.empty()) {
        InputAnsShow("移動出来ません。\r\n\r\n" + found, 1);
        return;
    }
    // The kind's arrays are kept for the command undo; a refused move drops them again.
    const bool stored = KindUndoRun("選択データ", [&] {
        bool swapped = false;
        return MemberRegister(k, kaiNo_, no, seg.x1, seg.y1, seg.x2, seg.y2, swapped, false);
    });
    if (!stored) {
        DrawSanFlor(kaiNo_);
        return;
    }
    CalcmemberEnabled(0);
    in.count = 0;
    if (k == kind::kEwall || k == kind::kPEwall) MemberMeasureShow(*this, k, no);
    MemberRec now;
    // The list row is found through the stored member: it is read back and picked again at its
    // midpoint. If either step gives nothing, the old number is used.
    const bool kept = MemberGet(k, kaiNo_, no, now) != 0;
    const int32_t found2 = kept ? MemberPick((now.x1 + now.x2) / 2, (now.y1 + now.y2) / 2, 0) : 0;
    const int32_t row = ListRowOfMember(found2 != 0 ? found2 : no);
    // With a modifier key held the plan is not redrawn at this point.
    if (shift == 0) DrawSanFlor(kaiNo_);
    gModel.DataChangedState = 2;
    in.pickState = 0;
    in.dragKind = 0;
    in.ghostShown = false;
    if (row > 0) {
        zel::ListViewDataSet(*this);
        zel::ListRowActivate(*this, row, 0);
    }
}

// ---- rulers ----

void CadIn::picScale_MouseUp(int16_t index, int16_t button, int16_t shift, float x, float y) {
    // Shift on a ruler edits the axis spacing under the cursor instead of panning. The left button
    // passes 0 to the dialog and any other button 1; outside every interval nothing opens.
    if ((shift & 1) != 0 && (index == 0 || index == 1)) {
        const int16_t d = index;
        const int16_t g = JikuIntervalFind(d == 0 ? x : y, d);
        if (g >= 1) JikuSetDialog(d, button == kLeft ? 0 : 1, g);
        return;
    }
    const float module = gModel.ModuleLength;
    if (index == 2) {
        PlanHomeView();
        ZoomMenuCheck(1);
        return;
    }
    const double width = plan.width, height = plan.height;
    if (index == 0) {
        // Written this way the test also turns away a width that is not a number, before the
        // division.
        if (!(width > 0)) return;
        const double f = (x - plan.left) / width;
        // The outer fifths of the ruler pan by two modules and the middle does nothing. With left
        // 0 and width 20, a click at 3 gives 0.15 and pans towards smaller x, one at 17 gives 0.85
        // and pans the other way.
        if (f < 0.2) {
            plan.originX = static_cast<float>(plan.left + ZuOffX() - 2 * module);
        } else if (f > 0.8) {
            if (plan.left + width > kPlanExtent) return;
            plan.originX = static_cast<float>(plan.left + ZuOffX() + 2 * module);
        } else {
            return;
        }
    } else if (index == 1) {
        if (!(height > 0)) return;
        // The vertical fraction counts down from the top edge. With bottom 0 and height 10, a
        // click at y 9 gives 0.1 and moves the view up.
        const double top = plan.bottom + height;
        const double f = (top - y) / height;
        if (f < 0.2) {
            if (top > kPlanExtent) return;
            plan.originY = static_cast<float>(plan.bottom + ZuOffY() + 2 * module);
        } else if (f > 0.8) {
            plan.originY = static_cast<float>(plan.bottom + ZuOffY() - 2 * module);
        } else {
            return;
        }
    } else {
        return;
    }
    // Only a changed origin reaches this redraw; the clicks without effect have returned above.
    ZoomDrawPic(1);
}

}  // namespace zel
