// Placement of the main window and of the areas inside it, in form units of
// 1/1440 inch (twips), so that the rules read as the window was designed.
#pragma once

#include <string>
#include <vector>

namespace zel {

struct TwipRect {
    double left = 0, top = 0, width = 0, height = 0;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
    bool operator==(const TwipRect&) const = default;
};

// The window is kept at least this wide and high.
inline constexpr double kMainWindowMinWidth = 12000;
inline constexpr double kMainWindowMinHeight = 10000;

// A window smaller than the minimum grows to it, moved back so that its
// right and bottom edges stay inside the work area.
TwipRect MinimumSizeRule(TwipRect window, const TwipRect& workArea);

// The window's place at load from the settings values of section
// "frmCadIn" ("" for a missing key; the work area gives the defaults). A
// value that is no number, or a place from which the window could not be
// reached on any of the screens, gives the whole work area.
TwipRect WindowPlacement(const std::string& width, const std::string& left, const std::string& top,
                         const std::string& height, const TwipRect& workArea,
                         const std::vector<TwipRect>& screens);

struct LayoutInput {
    double innerWidth = 0, innerHeight = 0;  // client area below the menu bar
    bool toolbarShown = true;                // mnuViewToolBar
    double toolbarHeight = 0;
    bool statusShown = true;  // mnuViewStatusBar
    double statusHeight = 0;
    double borderHeight = 0;  // fraBorder
    double propWidth = 0;     // fraProp
    double rulerWidth = 0;    // picScale(1), the Y ruler
    double rulerHeight = 0;   // picScale(0) and the corner box picScale(2)
    double toolbar2Width = 0;
    double px = 15, py = 15;  // twips per pixel across and down
    // Inside fraProp: the designed heights of the property frame fraPos(0),
    // the conversion frame fraPos(1), the top of the member list and the
    // height of the wall-length label.
    double propFrameHeight = 0, convFrameHeight = 0, listTop = 0, labelHeight = 0;
};

struct LayoutResult {
    TwipRect toolbar1, border, prop, toolbar2, statusBar;
    TwipRect yRuler, xRuler, corner, canvas;
    // Inside fraProp, relative to it.
    TwipRect txtMsg, convFrame, propFrame, lblKabeL, lblUnit, lstView;
};

// The areas after a resize: toolbar on top, fraBorder under it, fraProp on
// the left, the rulers and the canvas, Toolbar2 along the right edge, the
// status bar at the bottom.
LayoutResult MainWindowLayout(const LayoutInput& in);

}  // namespace zel
