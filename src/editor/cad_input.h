// The input state of the plan canvas: what the mouse routines of the main
// window keep between one event and the next (edit mode, input shape, snap
// choice, the points of the shape being entered, the picked member and its
// drag). Everything is reset by CadIn::InputReset.
#pragma once

#include <cstdint>
#include <vector>

#include "editor/plan_canvas.h"
#include "model/cadfunc.h"
#include "model/records.h"

namespace zel {

struct CadInputState {
    // 0 select, 1 input, -1 zoom window, -2..-4 parametric deform, -5..-7
    // range delete, -8..-10 range move (each triple: all levels and kinds,
    // shown level and all kinds, shown level and current kind).
    int16_t editMode = 0;
    // 0 not entered directly, 1 two-point line, 3 point, 5/7 rectangle by
    // two corners, 2/8 polygon or polyline.
    int16_t inputShape = 0;
    // 0 grid point ("dot"), 1 X only, 2 Y only, 3 crossing ("cross").
    int16_t snapMode = 0;
    // The "crosssnap" button.
    int16_t crossSnap = 0;
    // 4 while "deg45" is down, else 0.
    int16_t deg45 = 0;

    // Points collected so far, the anchor (first point, then the last
    // vertex, or the fixed end of a dragged member) and the second point.
    int16_t count = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // Multi-point input: the polygon record being built (seven vertex
    // slots) and the growing vertex list from index 0.
    PolyRec poly;
    std::vector<Point> points;
    // The input was closed with a modifier key.
    bool closed = false;

    // Select mode: 0 nothing picked, 1 picked, 2 drag started, 3 dragged,
    // 4 drag ended.
    int16_t pickState = 0;
    // 1 the start moves, 2 the end moves, 3 the whole member moves.
    int16_t dragKind = 0;
    // Selected member: 0 none; negative a column carrying bearing walls;
    // above 1000 polygon number + 1000.
    int32_t selected = 0;
    // The point a whole-member move is measured from.
    float pickX = 0, pickY = 0;
    // The picked member's segment, the ghost shown while it is dragged and
    // the last mouse position of the drag.
    MemberRec picked;
    MemberRec ghost;
    float lastX = 0, lastY = 0;
    bool ghostShown = false;
    CanvasItem ghostItem;

    // The rubber band now shown (anchor, end, shape).
    bool bandShown = false;
    float bandAx = 0, bandAy = 0, bandX = 0, bandY = 0;
    int16_t bandShape = 0;
    CanvasItem bandItem;

    // The kind remembered while the canvas is in select mode.
    int16_t rememberedKind = 0;
    // Ridges picked one after another (ridge levels, roof planes), or the
    // ridges a polyline input made; set while ridges are being picked.
    std::vector<int32_t> chain;
    bool chainPicking = false;

    // Kind switch: the last chosen kind that has a specification list (or
    // uses none); the reminders of the individual-check questions.
    int16_t lastKind = 0;
    bool columnQuestion = true;
    bool beamQuestionLevel1 = true;
    bool beamQuestionUpper = true;
};

}  // namespace zel
