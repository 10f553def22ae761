// Brace symbols, wall names, hardware marks and axis chains of the floor
// plan, and their DXF and Jw_cad writers.
#include "cad/floor_marks.h"

#include <cmath>
#include <cstdio>

#include "cad/jwcad.h"
#include "cad/vqdxf.h"
#include "common/apptype.h"
#include "common/vqmylib_text.h"
#include "model/axis_coord.h"
#include "model/cadfunc.h"
#include "model/member_lookup.h"
#include "model/model_store.h"
#include "model/vqcad.h"
#include "model/wooddata.h"
#include "platform/platform.h"

namespace zel {

namespace {

// Leaves kind at its default, which the legend writers draw as a line because it is neither text
// nor circle.
PlanItem LineOf(const SegmentRec& s) {
    PlanItem it;
    it.x1 = s.x1;
    it.y1 = s.y1;
    it.x2 = s.x2;
    it.y2 = s.y2;
    return it;
}

PlanItem LineOf(float x1, float y1, float x2, float y2) { return LineOf({x1, y1, x2, y2}); }

// Model coordinates are metres, so points less than a millimetre apart count as the same.
bool Near(float a, float b) { return std::fabs(a - b) < 0.001f; }

std::string Trimmed(const std::string& s) {
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Jw_cad numbers its layers and layer groups with one hexadecimal digit, so 10 must be written as
// A.
std::string Hex(int v) {
    char b[16];
    std::snprintf(b, sizeof b, "%X", v);
    return b;
}

}  // namespace

// Draws each braced wall as a figure between two of the parallel lines made from it, l1 and l5.
// Which figure depends on the wall's direction code p2 and on houkou, which swaps codes 1 and 2. A
// code outside 0 to 3 draws nothing.
PlanItems BraceSymbolItems(const PlanGeometry& g, int16_t level,
                           const std::function<int16_t(int16_t)>& braceKind, int16_t houkou) {
    PlanItems out;
    EachPlanSlot(kind::kEwall, level, [&](int32_t, const MemberRec& m) {
        const auto spec = static_cast<int16_t>(std::lround(m.p1));
        // Without a braceKind function no wall gets a symbol; a wall whose specification has no
        // brace kind is passed over too.
        if (spec <= 0 || !braceKind || braceKind(spec) <= 0) return;
        SegmentRec seg{g.X(m.x1), g.Y(m.y1), g.X(m.x2), g.Y(m.y2)};
        SegmentRec s;
        SegmentExtend(seg, s, 200.0f, 3);
        std::vector<SegmentRec> l(7);
        ParallelLinesMake(s, l, g.beamWidth / 2.0f, 5);
        const SegmentRec& l1 = l[0];
        const SegmentRec& l5 = l[4];
        const auto d = static_cast<int>(std::lround(m.p2));
        // A triangle on l5 with its upright at the start of the wall and the slope falling to the
        // far end. The next case is its mirror image, with the upright at the end.
        if ((d == 1 && houkou == 0) || (d == 2 && houkou == 1)) {
            out.push_back(LineOf(l5));
            out.push_back(LineOf(l1.x1, l1.y1, l5.x1, l5.y1));
            out.push_back(LineOf(l1.x1, l1.y1, l5.x2, l5.y2));
        } else if ((d == 2 && houkou == 0) || (d == 1 && houkou == 1)) {
            out.push_back(LineOf(l5));
            out.push_back(LineOf(l1.x2, l1.y2, l5.x2, l5.y2));
            out.push_back(LineOf(l5.x1, l5.y1, l1.x2, l1.y2));
        } else if (d == 3) {
            // Code 3 closes the outline between l1 and l5 and adds one diagonal from the start of
            // l1 to the end of l5.
            out.push_back(LineOf(l5));
            out.push_back(LineOf(l1.x1, l1.y1, l5.x1, l5.y1));
            out.push_back(LineOf(l1.x1, l1.y1, l5.x2, l5.y2));
            out.push_back(LineOf(l1));
            out.push_back(LineOf(l1.x2, l1.y2, l5.x2, l5.y2));
        } else if (d == 0) {
            // Code 0 has no direction to show, so the parallel lines are drawn without any slope.
            for (const SegmentRec& r : l) out.push_back(LineOf(r));
        }
    });
    return out;
}

// Gives one text item for each wall on the level, even one without a specification or name, which
// shows as "()". The wall itself is the text's base line.
PlanItems EwallNameItems(const PlanGeometry& g, int16_t level,
                         const std::function<std::string(int16_t)>& braceName) {
    PlanItems out;
    EachPlanSlot(kind::kEwall, level, [&](int32_t, const MemberRec& m) {
        const auto spec = static_cast<int16_t>(std::lround(m.p1));
        PlanItem it = LineOf(g.X(m.x1), g.Y(m.y1), g.X(m.x2), g.Y(m.y2));
        it.kind = PlanItem::kText;
        it.text = "(" + (spec > 0 && braceName ? braceName(spec) : std::string()) + ")";
        // Half the beam plus half a millimetre on paper: a beam of 120 at 1:100 gives 60 + 50 =
        // 110.
        it.offset = g.beamWidth / 2.0f + 0.5f * static_cast<float>(g.scale);
        out.push_back(it);
    });
    return out;
}

// Finds the labelled columns of a storey and where their marks stand. A label holding "HD", or the
// label "+", is moved by h from the column's centre towards a member that meets it; other labels
// stay on the centre, as does a mark with no member to follow.
std::vector<HardwareMark> HardwareMarks(const PlanGeometry& g, int16_t storey,
                                        const HardwareLabels& labels, const std::string& side,
                                        float h, bool jw) {
    std::vector<HardwareMark> out;
    EachPlanSlot(kind::kColm, storey, [&](int32_t i, const MemberRec& c) {
        const std::string& entry = labels.At(i, storey);
        std::string label;
        // For Jw_cad an empty entry or "---" leaves the column out here; for DXF HardwareLabelText
        // gets every entry and an empty result leaves it out.
        if (!jw || (!entry.empty() && entry != "---")) label = HardwareLabelText(entry, side, "");
        if (label.empty()) return;
        float dx = 0, dy = 0;
        if (label.find("HD") != std::string::npos || label == "+") {
            // The first member meeting the column, in this order, takes the mark.
            bool xs = false, ys = false, xe = false, ye = false;
            EachPlanSlot(kind::kEwall, storey, [&](int32_t, const MemberRec& w) {
                // A wall is sorted by which of its recorded ends touches the column, not by
                // comparing coordinates. A slanting wall is neither alongX nor alongY and so never
                // moves a mark.
                const bool alongX = Near(w.y1, w.y2), alongY = Near(w.x1, w.x2);
                const bool starts = Near(w.x1, c.x1) && Near(w.y1, c.y1);
                const bool ends = Near(w.x2, c.x1) && Near(w.y2, c.y1);
                xs = xs || (starts && alongX);
                ys = ys || (starts && alongY);
                xe = xe || (ends && alongX);
                ye = ye || (ends && alongY);
            });
            SideList sides{};
            GirdSidesAtPoint(storey, c.x1, c.y1, sides, 0, 4);
            // Sides 1 to 4 of the girders are used as +x, -x, +y and -y, but they are asked in the
            // order 1, 3, 2, 4. A column where one wall along x ends and one along y starts
            // therefore has its mark moved to +y.
            if (xs || sides[1] != 0) {
                dx = h;
            } else if (ys || sides[3] != 0) {
                dy = h;
            } else if (xe || sides[2] != 0) {
                dx = -h;
            } else if (ye || sides[4] != 0) {
                dy = -h;
            }
        }
        out.push_back({i, g.X(c.x1) + dx, g.Y(c.y1) + dy, label});
    });
    return out;
}

// Lays out the dimensions and names of one row of axes. Mode 2 takes the axes of direction 0 and
// runs along x from b at height c; any other mode runs along y from c at the position b. The
// result is empty when there is no second axis to measure to, and the writers then draw nothing.
AxisChain AxisChainOf(int16_t scale, float fontSize, float b, float c, int16_t mode, bool jw) {
    AxisChain out;
    const int16_t dir = mode == 2 ? 0 : 1;
    const float S = static_cast<float>(scale);
    // Distances on paper times the scale: at 1:100 gap is 1400 and half is 700, and a font size of
    // 3 makes th 300.
    const float gap = 14.0f * S, half = gap / 2.0f, th = fontSize * S;
    int n = gModel.Axes.Last();
    const int extent = dir == 0 ? gModel.ExtentAxisX : gModel.ExtentAxisY;
    // An extent of 0 means no limit; one beyond the last axis is ignored.
    if (extent > 0 && extent < n) n = extent;
    float p0 = 0;
    if (n < 1 || !JikuAxisPos(dir, 0, p0)) return out;
    std::vector<float> at{mode == 2 ? b : c};
    std::vector<float> pos{p0};
    for (int k = 1; k <= n; ++k) {
        float p = 0, q = 0;
        // The chain stops at the first axis without a position, so at and pos stay the same length
        // and in step.
        if (!JikuAxisPos(dir, k, p) || !JikuAxisPos(dir, k - 1, q)) break;
        // Each step is metres turned into millimetres, rounded to a thousandth so that float noise
        // in the difference does not reach the drawing: axes at 0.91 and 1.82 give 910.
        at.push_back(at.back() + std::round((p - q) * 1000.0f * 1000.0f) / 1000.0f);
        pos.push_back(p);
    }
    const size_t last = at.size() - 1;
    if (last == 0) return out;
    for (size_t k = 0; k < last; ++k) {
        // Neighbouring dimensions share a point. Only the first takes 3; the later ones take 2,
        // since their starting point is already the end of the one before.
        const int16_t ends = k == 0 ? int16_t{3} : int16_t{2};
        if (mode == 2)
            out.dims.push_back({at[k], c, at[k + 1], c, -gap, ends});
        else
            out.dims.push_back({b, at[k], b, at[k + 1], gap, ends});
    }
    for (size_t k = 0; k <= last; ++k) {
        const std::string name = Trimmed(JikuName(dir, pos[k]));
        // The names under the horizontal chain stand one text height lower in DXF than in Jw_cad;
        // the vertical chain places them alike for both.
        if (mode == 2)
            out.labels.push_back({at[k], jw ? c - gap : c - gap - th, name});
        else
            out.labels.push_back({b - gap, at[k] - th / 2.0f, name});
    }
    // The last dimension runs over the whole chain, from the first axis to the last one reached.
    if (mode == 2)
        out.dims.push_back({b, c - half, at[last], c - half, -half, 3});
    else
        out.dims.push_back({b - half, c, b - half, at[last], half, 3});
    return out;
}

// ---- DXF ----

namespace {

// Asks for walls, not for symbols: a level whose walls have no brace still answers true.
bool HasBearingWall(int16_t level) {
    bool any = false;
    EachPlanSlot(kind::kEwall, level, [&](int32_t, const MemberRec&) { any = true; });
    return any;
}

}  // namespace

void BraceFuseWrite(VQDxf& w, DxfFile& f, int16_t level) {
    const std::string layer = "EWALL-" + std::to_string(level);
    // A member code holds the line type in its hundreds and the colour in the rest: 203 is line
    // type 2 with colour 3. The other DXF writers here split it the same way.
    const int16_t code = w.MemberLine(kind::kEwall);
    const std::string lt = w.LineName(code / 100);
    const int16_t colour = w.Color(code % 100);
    for (const PlanItem& it : BraceSymbolItems(PlanGeometryOf(w), level, w.JikuOptions().braceKind,
                                               w.FuseBraceHoukouValue()))
        w.DxfLineOut(f, layer, it.x1, it.y1, it.x2, it.y2, lt, colour);
    // Registered even when no symbol was drawn, because EwallNameWrite puts its texts on this same
    // layer and does not register it.
    if (HasBearingWall(level)) w.LayerRegister(layer, colour, lt);
}

void BraceFuseWrite(jwcad& w, JwFile& f, int16_t level) {
    const PlanItems items = BraceSymbolItems(PlanGeometryOf(w), level, w.JikuOptions().braceKind,
                                             w.FuseBraceHoukouValue());
    if (!HasBearingWall(level)) return;
    // The layer and pen commands act on what follows them in the file, so they must come before
    // the lines.
    f.Put("ly3 1");
    f.Put(JwTextClean("lynｽｼﾞｶｲ-" + std::to_string(level)));
    w.JwPenWrite(f, 4);
    for (const PlanItem& it : items) f.Put(w.JwLineText(it.x1, it.y1, it.x2, it.y2));
}

void EwallNameWrite(VQDxf& w, DxfFile& f, int16_t level) {
    const std::string layer = "EWALL-" + std::to_string(level);
    for (const PlanItem& it : EwallNameItems(PlanGeometryOf(w), level, w.JikuOptions().braceName))
        w.DxfTextOut(f, layer, "", "STANDARD", 0, it.x1, it.y1, it.x2, it.y2, it.text, it.offset,
                     1);
}

void EwallNameWrite(jwcad& w, JwFile& f, int16_t level) {
    const PlanItems items = EwallNameItems(PlanGeometryOf(w), level, w.JikuOptions().braceName);
    // Every wall gives an item, so an empty list means a level without walls, and no layer
    // commands are left behind for it.
    if (items.empty()) return;
    f.Put("ly4 1");
    f.Put(JwTextClean("lyn耐力壁名-" + std::to_string(level)));
    for (const PlanItem& it : items)
        f.Put(w.JwAlignText(it.text, it.x1, it.y1, it.x2, it.y2, it.offset, 1));
}

// Draws two circles on each mark, a leader 400 up and 100 across, and the label 50 beyond its end.
// These sizes are drawing units and do not grow with the scale. The side "f" selects the
// foundation layer, which KisoFuseBody registers before calling.
void KanamonoFuseWrite(VQDxf& w, DxfFile& f, int16_t storey, const HardwareLabels& labels,
                       const std::string& side) {
    const bool kiso = side == "f";
    const std::string layer = kiso ? std::string("SHD-0") : "SHD-" + std::to_string(storey);
    const int16_t code = w.MemberLine(kind::kEwall);
    const std::string lt = w.LineName(code / 100);
    const int16_t colour = w.Color(code % 100);
    const float S = static_cast<float>(w.DrawScale());
    // Half a text height downwards, which centres the label on the leader's end: a font size of 3
    // at 1:100 gives -150.
    const float down = -w.FontSize() * S / 2.0f;
    for (const HardwareMark& m :
         HardwareMarks(PlanGeometryOf(w), storey, labels, side, w.KisoHDAnchorPosValue(), false)) {
        w.DxfCircleOut(f, layer, m.x, m.y, 12.5f, lt, colour);
        w.DxfCircleOut(f, layer, m.x, m.y, 25.0f, lt, colour);
        w.DxfLineOut(f, layer, m.x, m.y, m.x, m.y + 400.0f, lt, colour);
        w.DxfLineOut(f, layer, m.x, m.y + 400.0f, m.x + 100.0f, m.y + 400.0f, lt, colour);
        w.DxfTextOut(f, layer, "", w.FontName(0), 0, m.x + 150.0f, m.y + 400.0f, m.x + 1150.0f,
                     m.y + 400.0f, m.label, down, 0);
    }
}

// Same figure as in DXF, but the circles follow the scale: at 1:100 their radii are 20 and 40. The
// layer is chosen and named even when no column has a mark.
void KanamonoFuseWrite(jwcad& w, JwFile& f, int16_t storey, const HardwareLabels& labels,
                       const std::string& side) {
    const bool kiso = side == "f";
    const float S = static_cast<float>(w.DrawScale());
    const float down = -w.FontSize() * S / 2.0f;
    f.Put(kiso ? std::string("ly1 1") : "ly" + Hex(6) + " 1");
    f.Put(JwTextClean("lyn金物-" + std::to_string(kiso ? gModel.FirstWoodStorey : storey)));
    for (const HardwareMark& m :
         HardwareMarks(PlanGeometryOf(w), storey, labels, side, w.KisoHDAnchorPosValue(), true)) {
        // The circles and the leader use different pens, so the pen has to be set again for each
        // mark.
        w.JwPenWrite(f, 18);
        f.Put(w.JwCircleText(m.x, m.y, 0.2f * S));
        f.Put(w.JwCircleText(m.x, m.y, 0.4f * S));
        w.JwPenWrite(f, 17);
        f.Put(w.JwLineText(m.x, m.y, m.x, m.y + 400.0f));
        f.Put(w.JwLineText(m.x, m.y + 400.0f, m.x + 100.0f, m.y + 400.0f));
        f.Put(w.JwAlignText(m.label, m.x + 150.0f, m.y + 400.0f, m.x + 1150.0f, m.y + 400.0f, down,
                            0));
    }
}

void JikuDimWrite(VQDxf& w, DxfFile& f, const std::string& layer) {
    // The chain starts five modules from the drawing's zero in both directions; a module of 0.91 m
    // gives 4550.
    const float grid = 5.0f * gModel.ModuleLength * 1000.0f;
    const float th = w.FontSize() * static_cast<float>(w.DrawScale());
    for (const int16_t mode : {int16_t{2}, int16_t{1}}) {
        const AxisChain ch =
            mode == 2 ? AxisChainOf(w.DrawScale(), w.FontSize(), grid, w.JikuOffY(), 2, false)
                      : AxisChainOf(w.DrawScale(), w.FontSize(), w.JikuOffX(), grid, 1, false);
        for (const ChainDim& d : ch.dims)
            w.DxfDimLineOut(f, layer, d.x1, d.y1, d.x2, d.y2, d.e, d.ends, "", "CONTINUOUS", 0);
        for (const ChainLabel& l : ch.labels) {
            // The names under the horizontal chain are centred on their axis by a base line
            // reaching th to both sides. Those beside the vertical chain end at l.x, so that long
            // names grow away from the plan.
            if (mode == 2)
                w.DxfTextOut(f, layer, "", "STANDARD", 0, l.x - th, l.y, l.x + th, l.y, l.text, 0,
                             1);
            else
                w.DxfTextOut(f, layer, "", "STANDARD", 0, l.x - th, l.y, l.x, l.y, l.text, 0, 2);
        }
    }
}

void JikuDimWrite(jwcad& w, JwFile& f) {
    // The chains start where axis 0 falls in the plan and stand 40 mm on paper outside it, 4000 at
    // 1:100. An axis 0 that cannot be found leaves the position at 0, and AxisChainOf then gives
    // an empty chain.
    const PlanGeometry g = PlanGeometryOf(w);
    float ax = 0, ay = 0;
    JikuAxisPos(0, 0, ax);
    JikuAxisPos(1, 0, ay);
    const float x0 = g.X(ax), y0 = g.Y(ay);
    const float S = static_cast<float>(w.DrawScale());
    for (const int16_t mode : {int16_t{2}, int16_t{1}}) {
        const AxisChain ch =
            mode == 2 ? AxisChainOf(w.DrawScale(), w.FontSize(), x0, y0 - 40.0f * S, 2, true)
                      : AxisChainOf(w.DrawScale(), w.FontSize(), x0 - 40.0f * S, y0, 1, true);
        for (const ChainDim& d : ch.dims)
            w.JwDimLineText(f, d.x1, d.y1, d.x2, d.y2, d.e, d.ends, "");
        for (const ChainLabel& l : ch.labels) f.Put(w.JwTextCmd(l.text, l.x, l.y, 1));
    }
}

// ---- legends ----

namespace {

// Texts carry pen 0, which stands for no member kind; the legend writers deal with texts before
// they look at the pen.
void Text(std::vector<LegendEntry>& out, float x, float y, const std::string& t) {
    PlanItem it;
    it.kind = PlanItem::kText;
    it.x1 = x;
    it.y1 = y;
    it.text = t;
    out.push_back({0, it});
}

void Line(std::vector<LegendEntry>& out, int pen, float x1, float y1, float x2, float y2) {
    out.push_back({pen, LineOf(x1, y1, x2, y2)});
}

void Box(std::vector<LegendEntry>& out, int pen, float x, float y, float e) {
    Line(out, pen, x - e, y - e, x + e, y - e);
    Line(out, pen, x + e, y - e, x + e, y + e);
    Line(out, pen, x + e, y + e, x - e, y + e);
    Line(out, pen, x - e, y + e, x - e, y - e);
}

void Ring(std::vector<LegendEntry>& out, int pen, float x, float y, float r) {
    PlanItem it;
    it.kind = PlanItem::kCircle;
    it.x1 = x;
    it.y1 = y;
    // A circle has no second point, so x2 carries its radius; the writers read it from there.
    it.x2 = r;
    out.push_back({pen, it});
}

}  // namespace

// Builds the symbol legend as rows going down from (x0, y0), texts at x0 and symbols around sx.
// The pen of each symbol is its member kind, which DXF turns into a line type and colour and
// Jw_cad into a pen.
std::vector<LegendEntry> SymbolLegend(const LegendLayout& a, bool jw) {
    std::vector<LegendEntry> out;
    const float S = static_cast<float>(a.scale);
    const float e = a.clmB / 2.0f, l = a.fontSize * S / 2.0f;
    // A row is one column width plus 2 mm on paper: a column of 105 at 1:100 gives 105 + 200 =
    // 305.
    const float p = 2.0f * e + 2.0f * S, r = 1.5f * a.beamWidth / 2.0f;
    const float sx = a.x0 + 20.0f * l;
    const int16_t storeys = gModel.StoreyCount;
    const bool woodFirst = gModel.FirstWoodStorey == 1;
    float y = a.y0;
    Text(out, a.x0, y, "伏図凡例");
    // Moves y down one row and returns the height of the text's middle, where the row's symbol is
    // centred. An empty text still takes up its row.
    auto row = [&](const std::string& text) {
        y -= p;
        if (!text.empty()) Text(out, a.x0, y, text);
        return y + l;
    };
    float c = row("柱");
    Box(out, kind::kColm, sx, c, e);
    // With neither a wooden first storey nor more than two storeys the row has no words, but its
    // symbol is still drawn.
    c = row(woodFirst ? "通し柱 1-2F" : storeys > 2 ? "通し柱 2-3F" : "");
    Box(out, kind::kColm, sx, c, e);
    Ring(out, kind::kColm, sx, c, r + 20.0f);
    Ring(out, kind::kColm, sx, c, r);
    // Only a building with both pairs of storeys needs this row; its single ring tells it from the
    // double ring above.
    if (storeys > 2 && woodFirst) {
        c = row(jw ? "通し柱　2-3F" : "通し柱 2-3F");
        Box(out, kind::kColm, sx, c, e);
        Ring(out, kind::kColm, sx, c, r + 20.0f);
    }
    c = row("下階柱");
    Line(out, kind::kColm, sx - e, c - e, sx + e, c + e);
    Line(out, kind::kColm, sx - e, c + e, sx + e, c - e);
    // The brace figure stands on the text's base line, so the returned middle is not used. It is
    // 10 mm by 2 mm on paper with its upright at the left.
    row("筋かい");
    Line(out, kind::kEwall, sx - 5 * S, y, sx + 5 * S, y);
    Line(out, kind::kEwall, sx - 5 * S, y + 2 * S, sx + 5 * S, y);
    Line(out, kind::kEwall, sx - 5 * S, y, sx - 5 * S, y + 2 * S);
    const float left = sx - 5 * S - 5 * l, right = sx + 5 * S + l;
    // The figure stays as it is and the two words change sides with houkou, matching the way
    // BraceSymbolItems swaps direction codes 1 and 2.
    Text(out, a.houkou == 0 ? left : right, y, "柱脚");
    Text(out, a.houkou == 0 ? right : left, y, "柱頭");
    c = row("束");
    if (a.tukaFlag == 1) {
        Ring(out, kind::kTuka, sx, c, e);
    } else {
        Box(out, kind::kTuka, sx, c, e);
    }
    const std::pair<const char*, int> lines[] = {{"床根太", kind::kFlor},
                                                 {"ﾊﾞﾙｺﾆｰ根太", kind::kBalc},
                                                 {"母屋", kind::kMoya},
                                                 {"棟", kind::kMune}};
    for (const auto& [text, pen] : lines) {
        c = row(text);
        Line(out, pen, sx - 5 * S, c, sx + 10 * S, c);
    }
    return out;
}

// Lists only the specifications that walls use, below eleven fixed lines. When none is in use the
// result is empty without the heading, which the writers take as nothing to draw. A missing count
// function counts as no specifications.
std::vector<std::string> EwallLegendLines(const std::function<int16_t()>& count,
                                          const std::function<std::string(int16_t)>& row) {
    std::vector<std::string> rows;
    const int16_t n = count ? count() : int16_t{0};
    for (int16_t i = 1; i <= n; ++i)
        if (EwallSiyouInUse(i) > 0) rows.push_back(row ? row(i) : std::string());
    if (rows.empty()) return {};
    std::vector<std::string> out{"耐力壁の仕様",
                                 "    筋かい区分",
                                 "     0 :   木ずり・ボード類 ",
                                 "     1 :   15x90の筋かい",
                                 "     2 :   30x90の筋かい",
                                 "     3 :   45x90の筋かい",
                                 "     4 :   90x90の筋かい",
                                 "     5 :   鉄筋の筋かい",
                                 "",
                                 "略称    壁倍率  筋かい区分  仕様",
                                 ""};
    out.insert(out.end(), rows.begin(), rows.end());
    return out;
}

// The heading comes first and is there even for an empty list. The loop relies on TokenGet1 taking
// each token off rest; otherwise it would not end.
std::vector<std::string> KanamonoLegendLines(const std::string& list) {
    std::vector<std::string> out{"柱頭柱脚接合部金物の仕様"};
    std::string rest = list;
    while (!rest.empty()) out.push_back(VQmyLib::TokenGet1(rest, "\r\n"));
    return out;
}

namespace {

// The legend's settings of a writer, its corner at (x0, y0).
template <typename Writer>
LegendLayout LegendOf(const Writer& w, float x0, float y0) {
    LegendLayout a;
    a.x0 = x0;
    a.y0 = y0;
    a.scale = w.DrawScale();
    a.fontSize = w.FontSize();
    a.clmB = w.ClmB();
    a.beamWidth = w.DrawGirdB();
    a.tukaFlag = w.TukaFlag();
    a.houkou = w.FuseBraceHoukouValue();
    return a;
}

LegendLayout DxfLegendAt(const VQDxf& w) {
    // The legend starts in the middle of the paper's width, 30 mm below its top edge: on 420 by
    // 297 at 1:100 that is (21000, 26700).
    const float S = static_cast<float>(w.DrawScale());
    return LegendOf(w, static_cast<float>(w.PaperWidth()) * S / 2.0f,
                    (static_cast<float>(w.PaperHeight()) - 30.0f) * S);
}

LegendLayout JwLegendAt(const jwcad& w) {
    // The corner lies left of and below the drawing's zero: at 1:100 it is (-5004, -3001).
    const float S = static_cast<float>(w.DrawScale());
    return LegendOf(w, -40.0f * S / 1000.0f - 50.0f * S, -10.0f * S / 1000.0f - 30.0f * S);
}

void DxfText(VQDxf& w, DxfFile& f, const std::string& layer, float x, float y,
             const std::string& t) {
    // The end point one unit to the right only gives the text a level direction.
    w.DxfTextOut(f, layer, "", "STANDARD", 0, x, y, x + 1.0f, y, t, 0, 0);
}

void DxfLines(VQDxf& w, DxfFile& f, const std::string& layer,
              const std::vector<std::string>& lines) {
    const LegendLayout a = DxfLegendAt(w);
    // One text height and half a millimetre on paper: a font size of 3 at 1:100 moves each line
    // down 350. JwLines spaces its lines alike.
    const float pitch = (a.fontSize + 0.5f) * static_cast<float>(a.scale);
    float y = a.y0;
    for (const std::string& t : lines) {
        DxfText(w, f, layer, a.x0, y, t);
        y -= pitch;
    }
}

void JwLines(jwcad& w, JwFile& f, int group, const std::string& name,
             const std::vector<std::string>& lines) {
    const LegendLayout a = JwLegendAt(w);
    const float pitch = (a.fontSize + 0.5f) * static_cast<float>(a.scale);
    // The group is chosen and named before the texts, since they go to whichever group is current.
    f.Put("lg" + Hex(group));
    f.Put(JwTextClean("lgn" + name));
    float y = a.y0;
    for (const std::string& t : lines) {
        f.Put(w.JwTextCmd(t, a.x0, y, 0));
        y -= pitch;
    }
}

bool ZaiHardware() { return CurrentAppType == 1 || CurrentAppType == 3; }

}  // namespace

void FuseHanreiWrite(VQDxf& w, DxfFile& f) {
    const std::string layer = "F-HANREI";
    for (const LegendEntry& en : SymbolLegend(DxfLegendAt(w), false)) {
        const PlanItem& it = en.item;
        if (it.kind == PlanItem::kText) {
            DxfText(w, f, layer, it.x1, it.y1, it.text);
            continue;
        }
        // The pen is the member kind here, so a symbol in the legend looks like the member in the
        // plan.
        const int16_t code = w.MemberLine(en.pen);
        const std::string lt = w.LineName(code / 100);
        const int16_t colour = w.Color(code % 100);
        if (it.kind == PlanItem::kCircle)
            w.DxfCircleOut(f, layer, it.x1, it.y1, it.x2, lt, colour);
        else
            w.DxfLineOut(f, layer, it.x1, it.y1, it.x2, it.y2, lt, colour);
    }
}

void FuseHanreiWrite(jwcad& w, JwFile& f) {
    f.Put("lg5");
    f.Put(JwTextClean("lgn伏図凡例"));
    const std::vector<LegendEntry> entries = SymbolLegend(JwLegendAt(w), true);
    // Remembers the pen last written so that a pen command goes out only when it changes; -1
    // matches no pen. The first entry is the heading, after which pen 1 is set.
    int pen = -1;
    for (size_t i = 0; i < entries.size(); ++i) {
        const PlanItem& it = entries[i].item;
        if (it.kind == PlanItem::kText) {
            f.Put(w.JwTextCmd(it.text, it.x1, it.y1, 0));
            if (i == 0) {
                w.JwPenWrite(f, 1);
                pen = 1;
            }
            continue;
        }
        if (entries[i].pen != pen) {
            pen = entries[i].pen;
            w.JwPenWrite(f, static_cast<JwPenSlot>(pen));
        }
        if (it.kind == PlanItem::kCircle)
            f.Put(w.JwCircleText(it.x1, it.y1, it.x2));
        else
            f.Put(w.JwLineText(it.x1, it.y1, it.x2, it.y2));
    }
}

int16_t EwallHanreiWrite(VQDxf& w, DxfFile& f) {
    const ElevationOptions& o = w.JikuOptions();
    const std::vector<std::string> lines = EwallLegendLines(o.braceCount, o.braceRow);
    if (lines.empty()) return 0;
    DxfLines(w, f, "W-HANREI", lines);
    // Less the eleven fixed lines of EwallLegendLines, this is the number of specifications
    // listed: 14 lines give 3. A line added to or taken from that heading must change the number
    // here and in the Jw_cad writer.
    return static_cast<int16_t>(lines.size() - 11);
}

int16_t EwallHanreiWrite(jwcad& w, JwFile& f) {
    const ElevationOptions& o = w.JikuOptions();
    const std::vector<std::string> lines = EwallLegendLines(o.braceCount, o.braceRow);
    if (lines.empty()) return 0;
    JwLines(w, f, 6, "耐力壁仕様", lines);
    return static_cast<int16_t>(lines.size() - 11);
}

void KanamonoHanreiWrite(VQDxf& w, DxfFile& f) {
    const ElevationOptions& o = w.JikuOptions();
    // Without a hardwareList function the heading is still written, alone.
    DxfLines(w, f, "K-HANREI",
             KanamonoLegendLines(o.hardwareList ? o.hardwareList(ZaiHardware()) : std::string()));
}

void KanamonoHanreiWrite(jwcad& w, JwFile& f) {
    const ElevationOptions& o = w.JikuOptions();
    JwLines(w, f, 7, "金物仕様",
            KanamonoLegendLines(o.hardwareList ? o.hardwareList(ZaiHardware()) : std::string()));
}

// ---- foundation plan ----

namespace {
constexpr const char* kNoStemWidth = "基礎立ち上がり巾が０です。";
constexpr const char* kNoAnchorPos = "ｱﾝｶｰ位置不明のため省略します。";
}  // namespace

// Draws both faces of the foundation wall under each girder of the first wooden storey, half the
// width to either side: a width of 120 puts them 60 from the girder's line. The ends are adjusted
// by the same half width.
PlanItems StemWallItems(const PlanGeometry& g, float width) {
    PlanItems out;
    EachPlanSlot(kind::kGird, gModel.FirstWoodStorey, [&](int32_t, const MemberRec& m) {
        const SegmentRec seg{g.X(m.x1), g.Y(m.y1), g.X(m.x2), g.Y(m.y2)};
        for (const float side : {width / 2.0f, -width / 2.0f}) {
            SegmentRec o, s;
            SegmentOffset(seg, o, side);
            SegmentExtend(o, s, width / 2.0f, 3);
            out.push_back(LineOf(s));
        }
    });
    return out;
}

// Puts a circle of radius 15 at both ends of each bearing wall, after SegmentExtend has moved them
// by the distance at. Walls meeting at a column each give their own circle; none are merged.
PlanItems AnchorItems(const PlanGeometry& g, float at) {
    PlanItems out;
    EachPlanSlot(kind::kEwall, gModel.FirstWoodStorey, [&](int32_t, const MemberRec& m) {
        SegmentRec s;
        SegmentExtend({g.X(m.x1), g.Y(m.y1), g.X(m.x2), g.Y(m.y2)}, s, at, 3);
        for (const auto& [x, y] : {std::pair{s.x1, s.y1}, std::pair{s.x2, s.y2}}) {
            PlanItem it;
            it.kind = PlanItem::kCircle;
            it.x1 = x;
            it.y1 = y;
            it.x2 = 15.0f;
            out.push_back(it);
        }
    });
    return out;
}

// Draws the foundation plan into an open drawing: wall faces, hardware, anchors, then the axis
// chains. A width of 0 stops it before anything is drawn, while a missing anchor position leaves
// out the anchors alone and the chains still follow.
void KisoFuseBody(VQDxf& w, DxfFile& f, const HardwareLabels& labels) {
    const float F = w.KisoFGWidthValue();
    if (F == 0) {
        MsgBox(kNoStemWidth);
        return;
    }
    const PlanGeometry g = PlanGeometryOf(w);
    const int16_t beam = w.MemberLine(kind::kGird);
    w.LayerRegister("FG-0", w.Color(beam % 100), w.LineName(beam / 100));
    for (const PlanItem& it : StemWallItems(g, F))
        w.DxfLineOut(f, "FG-0", it.x1, it.y1, it.x2, it.y2, w.LineName(beam / 100),
                     w.Color(beam % 100));
    // The value 0 is the one that draws the hardware.
    if (w.SHDDraw() == 0) {
        const int16_t code = w.MemberLine(kind::kEwall);
        w.LayerRegister("SHD-0", w.Color(code % 100), w.LineName(code / 100));
        KanamonoFuseWrite(w, f, gModel.FirstWoodStorey, labels, "f");
    }
    const float a = w.KisoAnchorPosValue();
    if (a > 0) {
        const int16_t code = w.MemberLine(kind::kColm);
        w.LayerRegister("ANCHR-0", w.Color(code % 100), w.LineName(code / 100));
        for (const PlanItem& it : AnchorItems(g, a))
            w.DxfCircleOut(f, "ANCHR-0", it.x1, it.y1, it.x2, w.LineName(code / 100),
                           w.Color(code % 100));
    } else {
        MsgBox(kNoAnchorPos);
    }
    JikuDimWrite(w, f, "ANCHR-0");
}

// Follows the order of the DXF body, with the group and title first. Each part chooses its own
// layer before its lines, so moving a part means moving its layer commands with it.
void KisoFuseBody(jwcad& w, JwFile& f, const HardwareLabels& labels) {
    const float F = w.KisoFGWidthValue();
    if (F / 2.0f == 0) {
        MsgBox(kNoStemWidth);
        return;
    }
    const PlanGeometry g = PlanGeometryOf(w);
    const float S = static_cast<float>(w.DrawScale());
    const float tx = -40.0f * S / 1000.0f, ty = -10.0f * S / 1000.0f;
    f.Put("lg0 1");
    f.Put(JwTextClean("lgn基礎"));
    // The second point is only one unit away and sets the direction of the title.
    f.Put(w.JwSegmentText("基  礎  伏  図", tx, ty, tx + 1.0f, ty, 0, 0));
    f.Put("lt1");
    f.Put("lc1");
    f.Put("ly0 1");
    f.Put("lynFG");
    for (const PlanItem& it : StemWallItems(g, F)) f.Put(w.JwLineText(it.x1, it.y1, it.x2, it.y2));
    if (w.SHDDraw() == 0) KanamonoFuseWrite(w, f, gModel.FirstWoodStorey, labels, "f");
    const float a = w.KisoAnchorPosValue();
    if (a > 0) {
        f.Put("ly2 1");
        f.Put(JwTextClean("lynｱﾝｶｰ"));
        for (const PlanItem& it : AnchorItems(g, a)) f.Put(w.JwCircleText(it.x1, it.y1, it.x2));
    } else {
        MsgBox(kNoAnchorPos);
    }
    // The hardware leaves its own pen behind and JikuDimWrite sets none itself, so the pen is put
    // back to 1 first.
    w.JwPenWrite(f, 1);
    JikuDimWrite(w, f);
}

// Adds the plan to a drawing the caller has already opened and will finish; the width is therefore
// checked again in the body.
void VQDxf::KisoFuseZu(DxfFile& f, const HardwareLabels& labels) {
    if (fuseProgress_) fuseProgress_(0);
    KisoFuseBody(*this, f, labels);
}

// Writes a whole drawing file. The tables must be made and the entities begun before the plan goes
// in, and DrawingFinish closes the file and gives the result. A failure to open returns
// kFileAccessError.
int32_t VQDxf::KisoFuseZu(const std::string& path, const HardwareLabels& labels) {
    lastError_.clear();
    if (path.empty()) return kPlanRefused;
    // Refused before anything is made, so that no empty drawing replaces
    // the file.
    if (KisoFGWidthValue() == 0) {
        MsgBox(kNoStemWidth);
        return kPlanRefused;
    }
    if (!DrawingTablesMake(DxfDrawing::kFoundationPlan)) return kPlanRefused;
    JikuOffGroup(0, 0, 0);
    DxfFile f;
    if (!EntitiesBegin(f, path)) return kFileAccessError;
    KisoFuseZu(f, labels);
    return DrawingFinish(f, path, DxfDrawing::kFoundationPlan);
}

void jwcad::KisoFuseZu(JwFile& f, const HardwareLabels& labels) {
    if (fuseProgress_) fuseProgress_(0);
    KisoFuseBody(*this, f, labels);
}

// Collects the commands in f and writes them only at Save, so a refusal before that leaves an
// existing file alone. Returns 0 when saved and 75 when Save fails, with lastError_ handed to it
// for the reason.
int16_t jwcad::KisoFuseZu(const std::string& path, const HardwareLabels& labels) {
    lastError_.clear();
    if (path.empty()) return kPlanRefused;
    if (KisoFGWidthValue() / 2.0f == 0) {
        MsgBox(kNoStemWidth);
        return kPlanRefused;
    }
    JwFile f;
    // A font number of 0 means none was chosen, and 2 is used instead.
    f.Put("cn" + std::to_string(fontNo_ == 0 ? 2 : fontNo_));
    KisoFuseZu(f, labels);
    if (!f.Save(path, &lastError_)) return 75;
    return 0;
}

}  // namespace zel
