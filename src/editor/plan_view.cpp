// The view of the plan canvas: the canvases themselves, the scale and zoom
// commands, the grid pitches, the scale panel, the rulers, the cross-hair
// and the other commands of the view menu.
#include <algorithm>
#include <cmath>

#include "common/apptype.h"
#include "common/numrules.h"
#include "document/vqdezedado.h"
#include "editor/axis_view.h"
#include "editor/cadin.h"
#include "editor/menu_catalog.h"
#include "editor/settings_commands.h"
#include "model/axis_coord.h"
#include "model/extents.h"
#include "model/member_snap.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "report/figures/plan_figure.h"
#include "report/print_settings.h"

namespace zel {

namespace {

constexpr UiBar kBar2 = UiBar::kToolbar2;

// A free scale above this would show kilometres of empty plan and let the
// grid and the rulers run away.
constexpr float kLargestFreeScale = 10000;
// One notch of the wheel, and how close it may come (1/5: a joint fills
// the view).
constexpr float kWheelStep = 1.25f;
constexpr float kClosestWheelScale = 5;

// Gives 0 when JikuAxisPos leaves p as it was, since p starts at 0.
float AxisPos(int16_t direction, int index) {
    float p = 0;
    JikuAxisPos(direction, index, p);
    return p;
}

}  // namespace

// ---- the canvases ----

void CadIn::CanvasAttach(PlanCanvas* draw, PlanCanvas* xRuler, PlanCanvas* yRuler,
                         PlanCanvas* corner) {
    // A null argument falls back to the canvas or ruler that CadIn owns, so Canvas() and Ruler()
    // have something to draw on without a window. The background colour is set again below because
    // the canvas may be a new one.
    canvas_ = draw ? draw : ownCanvas_.get();
    rulers_ = {xRuler ? xRuler : ownRulers_[0].get(), yRuler ? yRuler : ownRulers_[1].get(),
               corner ? corner : ownRulers_[2].get()};
    canvas_->BackColor(Colour(slot::kBackground));
}

// Slots count from 1, so slot 0, a negative slot and one above kColourSlots give black instead of
// reading outside the table.
int32_t CadIn::Colour(int s) const {
    if (s < 1 || s > kColourSlots) return kColourBlack;
    return colours[static_cast<size_t>(s)];
}

void CadIn::MemberKindTableSet() {
    // The zel:: is needed: inside this method the bare name finds the method itself, not the free
    // function that fills the table.
    zel::MemberKindTableSet(kindTable);
    CadColorTableGet(colours, 0);
    Canvas().BackColor(Colour(slot::kBackground));
}

// ---- scale and zoom ----

void CadIn::CanvasClear() {
    // Canvas and rulers are cleared together, because their scales change together in ZoomDrawPic
    // and ZoomToWindow.
    Canvas().Clear();
    for (int i = 0; i < 3; ++i) Ruler(i).Clear();
    // The clear took the cross-hair with it.
    plan.crossX = plan.crossY = 0;
}

// Builds the view from the kept origin and scale_, then copies what the canvas reports into plan,
// which the wheel, the pan and the cross-hair work from. With redraw 1 the level is drawn as well;
// with 0 only the view and the rulers are set, unless a large plan is sent to the fit.
void CadIn::ZoomDrawPic(int16_t redraw) {
    PlanCanvas& c = Canvas();
    CanvasClear();
    const float s = scale_ == 0 ? 100 : scale_;
    // Pixels to centimetres of screen, to metres, to metres of plan. A canvas 800 pixels high at
    // 40 pixels per cm is 20 cm or 0.2 m, which at 1/100 shows 20 m. The width follows from the
    // pixel ratio, so both directions have the same scale.
    const double height = c.HeightPixels() / c.PixelsPerCm() / 100.0 * s;
    const double width = height * c.WidthPixels() / std::max(1, c.HeightPixels());
    // Only a plan of more than 20 axes both ways is tested, and only on a canvas that is shown.
    // When the view ends before the second axis past the extent, the fit replaces it. The fit goes
    // through ZoomToWindow, which does not call back into this method.
    if (redraw == 0 && gModel.ExtentAxisX > 20 && gModel.ExtentAxisY > 20 &&
        (width < AxisPos(0, gModel.ExtentAxisX + 2) ||
         height < AxisPos(1, gModel.ExtentAxisY + 2)) &&
        (!view.canvasShown || view.canvasShown())) {
        mnuZoomScale_Click(3);
        return;
    }
    // The kept origin includes the plan offset while the canvas coordinates do not, so the offset
    // comes off here. ZoomToWindow and WheelZoom add it when they store an origin.
    const float left = plan.originX - ZuOffX();
    const float bottom = plan.originY - ZuOffY();
    CanvasScaleSet(s, c, left, bottom);
    plan.left = c.ScaleLeft();
    plan.width = c.ScaleWidth();
    // The canvas height is negative because y grows upwards. With top 20 and height -20,
    // plan.height becomes 20 and plan.bottom 0.
    plan.height = -c.ScaleHeight();
    plan.bottom = c.ScaleTop() + c.ScaleHeight();
    // Each ruler shares the canvas scale along its own direction and runs from 0 to 1 across it,
    // so its ticks line up with the plan.
    Ruler(0).ScaleSet(plan.left, 0, plan.left + plan.width, 1);
    Ruler(1).ScaleSet(0, plan.bottom + plan.height, 1, plan.bottom);
    ScaleBarsDraw(2);
    ScalePanelSet("scale");
    MarkSizeSet();
    if (redraw == 1) DrawSanFlor(kaiNo_);
}

// An index outside 0 to 5 clears all the marks; WheelZoom passes -1, as its scale belongs to no
// menu item.
void CadIn::ZoomMenuCheck(int16_t index) {
    for (int i = 0; i <= 5; ++i) ui.MenuChecked(MenuName("mnuZoomScale", i), i == index);
}

// The items that only choose a scale leave the switch by break and share the redraw at the end.
// The fit and the zoom window return early, since ZoomToWindow or PlanHomeView does the drawing
// for them.
void CadIn::mnuZoomScale_Click(int16_t index) {
    ZoomMenuCheck(index);
    switch (index) {
        case 0:
            scale_ = 200;
            break;
        case 1:
            scale_ = 100;
            break;
        case 2:
            scale_ = 50;
            break;
        case 3: {
            // ZoomToWindow puts the edit mode and input shape back from these two fields, so they
            // must hold the current values before it is called.
            plan.zoomEditMode = input_.editMode;
            plan.zoomInputShape = input_.inputShape;
            // No extent kept: perhaps drawn since the plan was new.
            if (gModel.ExtentAxisX <= 0 || gModel.ExtentAxisY <= 0) {
                int16_t ax = 0, ay = 0;
                PlanExtentCalc(ax, ay);
                // Nothing drawn yet: the origin and the first axes rather
                // than one module filling the view.
                if (ax <= 0 || ay <= 0) {
                    PlanHomeView();
                    return;
                }
            }
            // The window starts one module in, not at 0, because ZoomToWindow refuses a corner
            // coordinate of 0. It ends at the second axis past the extent, which leaves a margin
            // around the building.
            const float module = gModel.ModuleLength;
            ZoomToWindow(module, module, AxisPos(0, gModel.ExtentAxisX + 2),
                         AxisPos(1, gModel.ExtentAxisY + 2));
            return;
        }
        case 4:
            // Nothing is drawn yet: the mode is put aside and the canvas waits for a window to be
            // given. ZoomToWindow brings the mode back.
            plan.zoomEditMode = input_.editMode;
            plan.zoomInputShape = input_.inputShape;
            input_.inputShape = 5;
            input_.editMode = -1;
            return;
        case 5: {
            const float now = scale_ == 0 ? 100 : scale_;
            const std::string prompt =
                "縮尺(1/###)の分母値 ### を入力ください。(1/50以下)\r\n現在 1/" +
                FormatNumber(now, "0") + " に設定されています。";
            const std::optional<std::string> answer =
                Platform::Messages().InputBox(prompt, "スケール変更", "");
            if (!answer || answer->empty()) return;
            // Text that is no number becomes 0 and is dropped by the next test without a message,
            // as an empty answer is.
            const double v = IsNumeric(*answer) ? Val(*answer) : 0;
            if (!(v > 0)) return;
            if (v > kLargestFreeScale) {
                MsgBox("縮尺の分母値は " + FormatNumber(kLargestFreeScale, "0") +
                           " 以下としてください。",
                       kOkOnly | kExclamation, "スケール変更");
                return;
            }
            // 1/50 is the closest scale this item gives: an entry of 30 becomes 50, one of 80
            // stays 80. The wheel may go closer.
            scale_ = v > 50 ? static_cast<float>(v) : 50.0f;
            plan.freeScale = scale_;
            break;
        }
        default:
            return;
    }
    MarkSizeSet();
    ZoomDrawPic(1);
    CrossCursorSet(0);
    ScalePanelSet("scale");
}

void CadIn::PlanHomeView() {
    // The view the rulers' corner box brings back: X0 and Y0 two modules in.
    plan.originX = plan.originY = 0;
    scale_ = 100;
    ZoomDrawPic(1);
    CrossCursorSet(0);
}

void CadIn::PlanFit() {
    // A canvas not yet shown has no size: the fit would be to a pixel, and
    // the view at that scale reaches kilometres beyond the building.
    planFitPending_ = view.canvasShown && !view.canvasShown();
    if (!planFitPending_) mnuZoomScale_Click(3);
}

// Makes up for a fit that PlanFit had to put off. The flag is cleared before the test, so the fit
// is tried once and is dropped when no application type is set or no extent is known.
void CadIn::CanvasShown() {
    if (!planFitPending_) return;
    planFitPending_ = false;
    if (CurrentAppType != 0 && gModel.ExtentAxisX > 0 && gModel.ExtentAxisY > 0)
        mnuZoomScale_Click(3);
}

// Shows the window between two corners given in any order. The corners are snapped to the grid,
// the window is widened to the shape of the canvas, and scale_ is worked out from the result.
void CadIn::ZoomToWindow(float x1, float y1, float x2, float y2) {
    // The mode comes back before any test, so a window that is refused still ends the zoom mode.
    input_.editMode = plan.zoomEditMode;
    input_.inputShape = plan.zoomInputShape;
    if (x1 == 0 || y1 == 0 || x2 == 0 || y2 == 0 || x1 == x2) return;
    float left = GridSnapX(std::min(x1, x2), plan.gridPitX);
    float right = GridSnapX(std::max(x1, x2), plan.gridPitX);
    float bottom = GridSnapY(std::min(y1, y2), plan.gridPitY);
    float top = GridSnapY(std::max(y1, y2), plan.gridPitY);
    // A window smaller than the grid pitch can snap to no width or height, which would give a
    // scale of nothing.
    if (!(right > left) || !(top > bottom)) return;
    PlanCanvas& c = Canvas();
    const double canvasW = std::max(1, c.WidthPixels()), canvasH = std::max(1, c.HeightPixels());
    const double w = right - left, h = top - bottom;
    // The shorter direction grows equally on both sides, so the window keeps its middle. On a
    // canvas of 800 by 400 pixels, a window 10 wide and 2 high has 0.5 > 0.2 and grows by (10 *
    // 0.5 - 2) / 2 = 1.5 above and below, to 10 by 5.
    if (canvasH / canvasW > h / w) {
        const double grow = (w * canvasH / canvasW - h) / 2;
        bottom = static_cast<float>(bottom - grow);
        top = static_cast<float>(top + grow);
    } else {
        const double grow = (h * canvasW / canvasH - w) / 2;
        left = static_cast<float>(left - grow);
        right = static_cast<float>(right + grow);
    }
    CanvasClear();
    c.ScaleSet(left, top, right, bottom);
    // A redraw (a resize of the window) keeps this view.
    plan.originX = left + ZuOffX();
    plan.originY = bottom + ZuOffY();
    plan.left = left;
    plan.bottom = bottom;
    plan.width = right - left;
    plan.height = top - bottom;
    Ruler(0).ScaleSet(left, 0, right, 1);
    Ruler(1).ScaleSet(0, top, 1, bottom);
    CrossCursorSet(0);
    // Plan width over screen width, both in cm. A view of 20 m on 800 pixels at 40 pixels per cm
    // is 2000 cm on 20 cm, so 1/100.
    scale_ = static_cast<float>((right - left) * 100.0 / (canvasW / c.PixelsPerCm()));
    ScaleBarsDraw(2);
    // Index 1 is one part per module, the coarsest pitch that still draws a grid.
    if (scale_ > 250) GridPitSet(1);
    MarkSizeSet();
    ScalePanelSet("scale");
    DrawSanFlor(kaiNo_);
}

// Positive steps zoom in. The plan point under the pointer stays where it is on the screen,
// because its distances to the left and bottom edges shrink or grow by the same factor as the
// view.
void CadIn::WheelZoom(float x, float y, int16_t steps) {
    if (CurrentAppType == 0 || steps == 0 || !(plan.width > 0) || !(plan.height > 0)) return;
    const float now = scale_ == 0 ? 100 : scale_;
    const float next = std::clamp(static_cast<float>(now * std::pow(kWheelStep, -steps)),
                                  kClosestWheelScale, kLargestFreeScale);
    if (next == now) return;
    // One step from 1/100 gives 1/80 and f = 0.8. With the pointer at x = 10, the left edge at 0
    // and a width of 20, the new left is 10 - 10 * 0.8 = 2 and the width 16, so the pointer is
    // still halfway across.
    const double f = next / now;
    plan.originX = static_cast<float>(x - (x - plan.left) * f + ZuOffX());
    plan.originY = static_cast<float>(y - (y - plan.bottom) * f + ZuOffY());
    scale_ = next;
    ZoomMenuCheck(-1);
    ZoomDrawPic(1);
    CrossCursorSet(0);
}

void CadIn::PlanPan(int dxPixels, int dyPixels) {
    if (CurrentAppType == 0 || (dxPixels == 0 && dyPixels == 0)) return;
    const PlanCanvas& c = Canvas();
    if (!(plan.width > 0) || !(plan.height > 0)) return;
    // The plan follows the pointer: the view moves the other way.
    plan.originX = static_cast<float>(plan.originX - dxPixels * plan.width / c.WidthPixels());
    // The sign differs from x because pixels count downwards and the plan upwards. On a canvas of
    // 800 pixels showing 20 m, a drag of 80 pixels moves the origin by 2 m.
    plan.originY = static_cast<float>(plan.originY + dyPixels * plan.height / c.HeightPixels());
    ZoomDrawPic(1);
    CrossCursorSet(0);
}

// ---- grid ----

void CadIn::GridPitSet(int16_t index) {
    for (int i = 0; i <= 6; ++i) ui.MenuChecked(MenuName("mnuGridPit", i), i == index);
    ui.MenuChecked("mnuViewGrid", index > 0);
    plan.gridPit = index;
    // Both directions take the same pitch. The X call may clear the grid mark while Y still holds
    // 0; the Y call comes last, when X already has the new index, and leaves the mark right.
    mnuGridPitX_Click(index);
    mnuGridPitY_Click(index);
    ScalePanelSet("scale");
}

void CadIn::mnuGridPit_Click(int16_t index) {
    GridPitSet(index);
    DrawSanFlor(kaiNo_);
}

void CadIn::mnuGridPitX_Click(int16_t index) { GridPitOneSet(0, index); }

void CadIn::mnuGridPitY_Click(int16_t index) { GridPitOneSet(1, index); }

// Sets the pitch of one direction (0 is X, otherwise Y) and leaves the other alone. The grid
// counts as shown only when both pitches are above 0, and the pitch is also kept in the model's
// AxisSnap.
void CadIn::GridPitOneSet(int16_t direction, int16_t index) {
    const std::string base = direction == 0 ? "mnuGridPitX" : "mnuGridPitY";
    for (int i = 0; i <= 6; ++i) ui.MenuChecked(MenuName(base, i), i == index);
    int16_t& own = direction == 0 ? plan.gridPitX : plan.gridPitY;
    const int16_t other = direction == 0 ? plan.gridPitY : plan.gridPitX;
    ui.MenuChecked("mnuViewGrid", index > 0 && other > 0);
    own = index;
    ScalePanelSet("scale");
    gModel.AxisSnap[static_cast<size_t>(direction)] = index;
    DrawSanFlor(kaiNo_);
}

void CadIn::mnuGridSub_Click() { DrawSanFlor(kaiNo_); }

void CadIn::mnuViewGrid_Click() {
    // Only the mark changes. The pitches stay, so ZoomToWindow still snaps to a grid that is
    // hidden.
    ui.MenuChecked("mnuViewGrid", !ui.Menu("mnuViewGrid").checked);
    DrawSanFlor(kaiNo_);
}

void CadIn::GridDraw() {
    if (!ui.Menu("mnuViewGrid").checked) return;
    PlanCanvas& c = Canvas();
    // Dots closer than a few pixels would only grey the plan: then the
    // axes alone, and nothing when even they crowd together.
    const double pixelsPerMetre = c.WidthPixels() / std::max(1e-6, std::fabs(c.ScaleWidth()));
    const double pitch = gModel.ModuleLength * pixelsPerMetre;
    // Keeps a division whose dots are at least 4 pixels apart and otherwise falls back to the
    // module. With a module of 20 pixels, 5 parts are 4 pixels apart and stay; 6 parts would be
    // 3.3 apart and become 1. A pitch of 0 passes through.
    auto parts = [&](int16_t n) {
        if (n <= 0) return n;
        return static_cast<int16_t>(pitch / n >= 4 ? n : 1);
    };
    if (pitch < 4) return;
    const AxisRange range = AxisVisibleRange(c);
    c.PenPush();
    GridDotDraw(parts(plan.gridPitX), parts(plan.gridPitY), c, range);
    c.PenPop();
}

void CadIn::ScalePanelSet(const std::string& name) {
    if (name != "scale") return;
    const float s = scale_ == 0 ? 100 : scale_;
    // The panel shows a whole number, so a scale of 80.4 from a zoom window reads 1/80; scale_
    // itself keeps its fraction.
    std::string text = "1/" + FormatNumber(RoundHalfEven(s, 0), "0");
    const int16_t x = plan.gridPitX, y = plan.gridPitY;
    // One entry when both pitches agree, two when they differ. If either is 0, the text stays at
    // the scale alone.
    if (x == y && x > 0) {
        text += "  Grid:1/" + std::to_string(x);
    } else if (x != y && x > 0 && y > 0) {
        text += "  GridX:1/" + std::to_string(x) + "  GridY:1/" + std::to_string(y);
    }
    ui.PanelSet("scale", text);
}

// 0 draws the X ruler, 1 the Y ruler, 2 both.
void CadIn::ScaleBarsDraw(int16_t which) {
    const float s = scale_ == 0 ? 100 : scale_;
    if (which == 0 || which == 2) AxisRulerDraw(kRulerX, Ruler(0), s, 1);
    if (which == 1 || which == 2) AxisRulerDraw(kRulerY, Ruler(1), s, 1);
}

// ---- cross-hair ----

void CadIn::CrossCursorDraw(float x, float y) {
    // The XOR pen takes lines away when they are drawn a second time in the same place. So the old
    // cross-hair is drawn again at the kept position before the new one goes on; plan.crossX and
    // plan.crossY must match what is on the canvas, and both at 0 stand for none.
    PlanCanvas& c = Canvas();
    const bool shown = plan.crossX != 0 || plan.crossY != 0;
    const bool active = ui.Control("picDraw").enabled && crossHair_ != 0 && otherWindow_ == 0 &&
                        input_.editMode != 0;
    // A cross-hair once drawn is always taken away again, also when the
    // canvas has gone to rest in the meantime.
    if (!active && !shown) return;
    const double left = c.ScaleLeft(), right = left + c.ScaleWidth();
    const double top = c.ScaleTop(), bottom = top + c.ScaleHeight();
    // The y scale runs downwards from top to bottom, so the two are sorted before the pointer is
    // tested against them.
    const double lo = std::min(top, bottom), hi = std::max(top, bottom);
    auto draw = [&](float px, float py) {
        c.Line(static_cast<float>(left), py, static_cast<float>(right), py);
        c.Line(px, static_cast<float>(lo), px, static_cast<float>(hi));
    };
    c.PenPush();
    c.ForeColor(Colour(slot::kCrossHair));
    c.DrawWidth(1);
    c.DrawStyle(PenStyle::kSolid);
    c.DrawModeSet(PenMode::kXorPen);
    if (shown) draw(plan.crossX, plan.crossY);
    const bool inside = x > left && x < right && y > lo && y < hi;
    if (active && inside) {
        draw(x, y);
        plan.crossX = x;
        plan.crossY = y;
    } else {
        plan.crossX = plan.crossY = 0;
    }
    c.PenPop();
}

// ---- other commands of the view menu ----

void CadIn::mnuAnyMemberSub_Click(int16_t index) {
    const std::string name = MenuName("mnuAnyMemberSub", index);
    ui.MenuChecked(name, !ui.Menu(name).checked);
    DrawSanFlor(kaiNo_);
}

void CadIn::mnuXY_Click() {
    if (XYBaseToggle(*this) != kResYes) return;
    ui.MenuCaption("mnuXY", XYBaseCaption(gModel.XYBase));
    ScaleBarsDraw(2);
    if (member_ == 1 || member_ == 12 || member_ == 13 || member_ == 26)
        zel::ListViewDataSet(*this);
    DocumentChanged(Document());
}

// Returns the help text for the pointer over a ruler: index 0 the X ruler, 1 the Y ruler, 2 the
// corner box. Another index gives an empty text.
std::string CadIn::picScale_MouseMove(int16_t index, int16_t, int16_t, float x, float y) {
    if (index == 2) return "クリックで1/100再描画";
    if (index != 0 && index != 1) return "";
    CrossCursorDraw(0, 0);
    const int16_t d = index;
    const float p = d == 0 ? x : y;
    const std::string letter = d == 0 ? "X" : "Y";
    const int16_t g = JikuIntervalFind(p, d);
    if (g <= 0) {
        const float off = d == 0 ? ZuOffX() : ZuOffY();
        return letter + " 原点" + FormatNumber(AxisPos(d, 0) + off, "0.0000");
    }
    // Interval g lies between axes g - 1 and g, and the text gives its length and then its start.
    // With axis 1 at 1.0 and axis 2 at 2.5, a pointer between them reads "X2 = 1.5000 : 1.0000".
    const float start = AxisPos(d, g - 1);
    return letter + std::to_string(g) + " = " + FormatNumber(AxisPos(d, g) - start, "0.0000") +
           " : " + FormatNumber(start, "0.0000");
}

void CadIn::mnuPrintScaleSet(int16_t index) {
    // The old mark is cleared while GetPrintScale still names it, so this must come before
    // SetPrintScale. Clearing before checking also keeps the mark when the same scale is chosen
    // again.
    ui.MenuChecked(MenuName("mnuPrintScale", GetPrintScale()), false);
    ui.MenuChecked(MenuName("mnuPrintScale", index), true);
    SetPrintScale(index);
}

}  // namespace zel
