/*
 * Computes rectangles only and touches no window. WindowPlacement turns saved settings into a
 * start position, falling back to the work area when they are unusable, and MinimumSizeRule
 * enlarges a window that is too small. MainWindowLayout divides the client area from the outside
 * in: bars first, then the side panels, then rulers and canvas with what is left.
 */
#include "editor/window_layout.h"

#include <algorithm>

#include "common/numrules.h"

namespace zel {

// Each direction is handled by itself, and a window is moved only in a direction in which it grew.
// With a work area ending at 14000, a window at top 6000 and height 5000 grows to 10000, would end
// at 16000, and so moves up to 4000.
TwipRect MinimumSizeRule(TwipRect w, const TwipRect& wa) {
    if (w.height < kMainWindowMinHeight) {
        w.height = kMainWindowMinHeight;
        if (w.bottom() > wa.bottom()) w.top = wa.bottom() - kMainWindowMinHeight;
    }
    if (w.width < kMainWindowMinWidth) {
        w.width = kMainWindowMinWidth;
        if (w.right() > wa.right()) w.left = wa.right() - kMainWindowMinWidth;
    }
    return w;
}

namespace {

// Reachable: a stretch of the window's top edge (its title bar) of at least
// one inch lies on the screen.
bool Reachable(const TwipRect& w, const TwipRect& s) {
    // Negative when the two lie side by side without touching. A window starting at 13000 on a
    // screen ending at 15000 overlaps by 2000 and passes; starting at 14000 it has 1000 and fails.
    const double overlap = std::min(w.right(), s.right()) - std::max(w.left, s.left);
    return overlap >= 1440 && w.top >= s.top && w.top <= s.bottom() - 300;
}

}  // namespace

TwipRect WindowPlacement(const std::string& width, const std::string& left, const std::string& top,
                         const std::string& height, const TwipRect& workArea,
                         const std::vector<TwipRect>& screens) {
    // Starting from the work area lets an empty text keep that field's default, while one
    // non-numeric text discards all four values.
    TwipRect r = workArea;
    const std::string* texts[] = {&width, &left, &top, &height};
    double* fields[] = {&r.width, &r.left, &r.top, &r.height};
    for (int i = 0; i < 4; ++i) {
        if (texts[i]->empty()) continue;
        if (!IsNumeric(*texts[i])) return workArea;
        *fields[i] = Val(*texts[i]);
    }
    if (r.width <= 0 || r.height <= 0) return workArea;
    // The conditional yields a temporary vector in both cases, and the const reference keeps it
    // alive for the loop.
    const std::vector<TwipRect>& areas =
        screens.empty() ? std::vector<TwipRect>{workArea} : screens;
    for (const TwipRect& s : areas)
        if (Reachable(r, s)) return r;
    return workArea;
}

LayoutResult MainWindowLayout(const LayoutInput& in) {
    LayoutResult o;
    const double a = in.innerWidth;
    // The height left for the middle band, reduced by each bar that is shown. With inner height
    // 10000, border 60, toolbar 400 and status bar 300 it becomes 9240; the band starts at 460 and
    // ends at 9700, where the status bar begins. A hidden bar keeps its all-zero rectangle.
    double b = in.innerHeight - in.borderHeight;
    double c = 0;
    if (in.toolbarShown) {
        o.toolbar1 = {0, 0, a, in.toolbarHeight};
        b -= in.toolbarHeight;
        c = in.toolbarHeight;
    }
    o.border = {0, c, a, in.borderHeight};
    if (in.statusShown) {
        b -= in.statusHeight;
        o.statusBar = {0, in.innerHeight - in.statusHeight, a, in.statusHeight};
    }
    const double d = c + in.borderHeight;
    o.prop = {0, d, in.propWidth, b};
    o.toolbar2 = {a - in.toolbar2Width, d, in.toolbar2Width, b};

    const double e = o.prop.left + in.propWidth + 2 * in.py;
    const double f = e + 2 * in.py;
    // At 15 twips per pixel the canvas ends 30 twips left of Toolbar2, and the ruler below it ends
    // 30 twips above the end of the band.
    const double W = a - e - 60 - in.rulerWidth - in.toolbar2Width;
    const double H = b - in.rulerHeight - 2 * in.py;
    o.yRuler = {f + in.py, d + in.px, in.rulerWidth, H};
    const double l = f + in.rulerWidth;
    const double m = d + in.py;
    o.canvas = {l, m, W, H};
    o.corner = {l - in.rulerWidth + in.py, m + H - in.px, in.rulerWidth, in.rulerHeight};
    o.xRuler = {l, o.corner.top, W, in.rulerHeight};

    // Inside fraProp, from the bottom up.
    const double ph = b;
    // Each top is derived from the area beneath it, so this order must stay. The message box
    // leaves 50 twips free below itself.
    o.txtMsg = {0, ph - 1350, in.propWidth, 1300};
    o.convFrame = {0, o.txtMsg.top - 50 - in.convFrameHeight, in.propWidth, in.convFrameHeight};
    o.propFrame = {0, o.convFrame.top - 50 - in.propFrameHeight, in.propWidth, in.propFrameHeight};
    o.lblKabeL = {0, o.propFrame.top - 350, in.propWidth / 2, in.labelHeight};
    o.lblUnit = {in.propWidth / 2, o.lblKabeL.top + 40, in.propWidth / 2, in.labelHeight};
    // The list takes the remaining height, held at 0 when a low window leaves none.
    o.lstView = {0, in.listTop, in.propWidth, std::max(0.0, o.lblKabeL.top - 50 - in.listTop)};
    return o;
}

}  // namespace zel
