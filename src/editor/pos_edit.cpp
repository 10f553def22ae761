/*
 * Turns the vertices of one stored polygon into editable text and back again. ShowForm keeps the
 * key of the member and fills the rows through PosEditShow, which converts the stored plan
 * coordinates to the chosen mode; PosEditApply reads the boxes in that same mode, so optPos must
 * not change without the rows being filled again. All edits are made on a local copy of the
 * record, and the store is written only after every box and the whole outline have passed. Overlap
 * findings are reported but do not stop the write. Closing sorts the kind and redraws the level.
 */
#include "editor/pos_edit.h"

#include <algorithm>
#include <cmath>

#include "common/numrules.h"
#include "editor/cadin.h"
#include "editor/coord_entry.h"
#include "model/axis_coord.h"
#include "model/model_store.h"
#include "model/overlap.h"
#include "model/polygon.h"
#include "model/store_range.h"
#include "model/wooddata.h"
#include "platform/platform.h"

namespace zel {

namespace {

std::string BoxName(bool y, size_t i) { return MenuName(y ? "txtPos3Y" : "txtPos3X", int(i)); }

}  // namespace

void PosEditForm::ShowForm(int16_t kind, int16_t level, int32_t no, int16_t overlap, int16_t mode) {
    kind_ = kind;
    level_ = level;
    no_ = no;
    overlap_ = overlap;
    // A mode outside 0 to 3 falls back to axis input.
    optPos = mode >= 0 && mode <= 3 ? mode : int16_t{kPosAxis};
    lblMsg.clear();
    focus.clear();
    PosEditShow();
}

void PosEditForm::optPos_Click(int16_t mode) {
    if (mode < 0 || mode > 3) return;
    optPos = mode;
    PosEditShow();
}

void PosEditForm::optPos_MouseMove(int16_t mode) { lblMsg = PosModeHelp(mode); }

void PosEditForm::PosEditShow() {
    PolyRec p;
    // Without a member the rows and enabled flags stay as they were.
    if (no_ <= 0 || !PolyMemberGet(kind_, level_, no_, p)) return;
    for (size_t i = 0; i < 6; ++i) {
        txtPos3X[i] = txtPos3Y[i] = "0";
        enabledX[i] = p.x[i] != 0.0f;
        enabledY[i] = p.y[i] != 0.0f;
    }
    if (optPos < 0 || optPos > 3) optPos = kPosAxis;
    // Offsets start from nothing, so the rows keep their "0" and applying them unchanged moves no
    // vertex.
    if (optPos == kPosOffset) return;
    for (size_t i = 0; i < 6; ++i) {
        // A vertex counts as used only when its x is above 0; the other rows keep "0". In the mode
        // that is neither relative nor axis, x and y go into the boxes unconverted.
        if (!(p.x[i] > 0)) continue;
        float x = p.x[i], y = p.y[i], x2 = 0, y2 = 0;
        if (optPos == kPosRelative) {
            JikuCoordConvert(2, x, y, x2, y2);
        } else if (optPos == kPosAxis) {
            JikuCoordConvert(0, x, y, x2, y2);
        }
        txtPos3X[i] = ShortestText(x);
        txtPos3Y[i] = ShortestText(y);
    }
}

int16_t PosEditForm::PosEditApply() {
    focus.clear();
    PolyRec rec;
    if (no_ <= 0 || !PolyMemberGet(kind_, level_, no_, rec)) return 0;
    if (optPos < 0 || optPos > 3) optPos = kPosAxis;
    // A refusal names its box; the member is only written at the end.
    auto refuse = [&](bool y, size_t i) {
        focus = BoxName(y, i);
        return int16_t{0};
    };
    // XYinputCheck answers 0 for a good point. A result of 2 puts the focus on the y box, any
    // other on the x box.
    auto check = [&](size_t i, float x, float y) {
        const int16_t r = XYinputCheck(x, y);
        if (r != 0) focus = BoxName(r == 2, i);
        return r == 0;
    };
    for (size_t i = 0; i < 6; ++i) {
        float x = 0, y = 0;
        if (!CoordBoxRead(txtPos3X[i], x)) return refuse(false, i);
        if (optPos == kPosOffset) {
            if (!CoordBoxRead(txtPos3Y[i], y)) return refuse(true, i);
            // An unused vertex is not moved, but both its boxes must still hold readable numbers.
            if (!(rec.x[i] > 0)) continue;
            // The moved vertex keeps to the plan in both directions.
            const float nx = rec.x[i] + x, ny = rec.y[i] + y;
            if (!check(i, nx, ny)) return 0;
            rec.x[i] = nx;
            rec.y[i] = ny;
            continue;
        }
        // The y box of such a row is not read. Rows 0 to 2 keep the vertex the member had; the
        // later rows take the first vertex, which is already the new one because row 0 is read
        // first.
        if (!(x > 0)) {
            // An emptied row closes the polygon with its first vertex.
            if (i > 2) {
                rec.x[i] = rec.x[0];
                rec.y[i] = rec.y[0];
            }
            continue;
        }
        if (!CoordBoxRead(txtPos3Y[i], y)) return refuse(true, i);
        if (optPos == kPosRelative) {
            float x2 = 0, y2 = 0;
            // The reverse of the conversion with 2 in PosEditShow; x and y themselves come back
            // converted.
            JikuCoordConvert(-2, x, y, x2, y2);
        } else if (optPos == kPosAxis) {
            // Axis values are checked twice: here as typed, and below as plan coordinates.
            if (!check(i, x, y)) return 0;
            const float ax = JikuToAbs(0, x), ay = JikuToAbs(1, y);
            // An axis the table does not hold lies outside the plan.
            if (ax <= 0 || ay <= 0) {
                MsgBox("入力値が大きすぎます。");
                // The y box gets the focus only when x was found and y alone was not.
                return refuse(ay <= 0 && ax > 0, i);
            }
            x = ax;
            y = ay;
        }
        if (!check(i, x, y)) return 0;
        rec.x[i] = x;
        rec.y[i] = y;
    }
    // The record has a seventh place for the closing vertex, needed when all six rows are taken.
    if (rec.x[5] != 0.0f) {
        rec.x[6] = rec.x[0];
        rec.y[6] = rec.y[0];
    }
    PointFault fault = PointFault::kNone;
    if (const int v = StoreFaultVertex(rec, &fault); v >= 0) {
        const auto i = static_cast<size_t>(v);
        MsgBox(StoreRangeReport({{kind_, level_, no_, v, fault, rec.x[i], rec.y[i], 0}}),
               kOkOnly | kExclamation);
        // The closing vertex, index 6, has no box of its own, so a fault there points to the last
        // row.
        focus = BoxName(fault == PointFault::kYLow || fault == PointFault::kYHigh,
                        std::min<size_t>(i, 5));
        return 0;
    }
    std::string found;
    const bool seismicRoof = kind_ == kind::kEyane3;
    // Bit 2 of the setting asks for the check of seismic roofs, bit 1 for that of the other kinds.
    if ((seismicRoof && (overlap_ & 2) != 0) || (!seismicRoof && (overlap_ & 1) != 0))
        found = PolygonOverlapCheck(kind_, level_, no_, rec);
    float cx = 0, cy = 0;
    const float area = PolyMemberCentroid(rec, cx, cy);
    // Either turning of the outline gives its area.
    if (area != 0.0f) {
        rec.area = std::fabs(area);
        rec.gx = cx;
        rec.gy = cy;
    }
    PolyMemberSet(kind_, level_, no_, rec);
    gModel.DataChangedState = 2;
    if (window) {
        window->DrawSanFlor(level_);
        window->DrawOneSan(kind_, level_, no_, 2);
    }
    if (!found.empty()) {
        lblMsg = found;
        return -1;
    }
    return 1;
}

void PosEditForm::cmdExit_Click() {
    // The sort comes before the redraw, so the plan is drawn from the sorted store.
    MemberSort(kind_, 0);
    if (window) window->DrawSanFlor(level_);
}

}  // namespace zel
