// The floor plan's member geometry, shared by both writers, and the DXF
// and Jw_cad floor-plan files.
#include "cad/floor_plan.h"

#include <cmath>
#include <cstdio>

#include "cad/floor_marks.h"
#include "cad/jwcad.h"
#include "cad/vqdxf.h"
#include "common/apptype.h"
#include "common/numrules.h"
#include "loads/derived_values.h"
#include "loads/tracing_searches.h"
#include "model/cadfunc.h"
#include "model/member_lookup.h"
#include "model/outline.h"
#include "model/wooddata.h"
#include "platform/platform.h"

namespace zel {

namespace {

// Both SanWrite methods show this text and refuse to draw when the beam drawing width or the
// column width is zero.
constexpr const char* kZeroSizeMessage = "梁描画巾または柱巾が０です。";

// EachPlanSlot for drawers that need no member number.
template <typename F>
void EachMember(int kind, int level, F&& f) {
    EachPlanSlot(kind, level, [&](int32_t, const MemberRec& m) { f(m); });
}

// plain matters to the DXF writer alone, which puts such a line out with an empty line type and
// colour 0. JwItems draws plain lines like the others.
PlanItem Line(float x1, float y1, float x2, float y2, bool plain = false) {
    PlanItem it;
    it.x1 = x1;
    it.y1 = y1;
    it.x2 = x2;
    it.y2 = y2;
    it.plain = plain;
    return it;
}

// The radius travels in x2, where both writers read it back. y2 has no meaning for a circle.
PlanItem Circle(float x, float y, float r) {
    PlanItem it;
    it.kind = PlanItem::kCircle;
    it.x1 = x;
    it.y1 = y;
    it.x2 = r;
    return it;
}

// c is half the side, so callers pass half a column or strut width. The four lines run round the
// square, each starting where the last one ended.
void Square(PlanItems& out, float X, float Y, float c) {
    out.push_back(Line(X - c, Y - c, X + c, Y - c));
    out.push_back(Line(X + c, Y - c, X + c, Y + c));
    out.push_back(Line(X + c, Y + c, X - c, Y + c));
    out.push_back(Line(X - c, Y + c, X - c, Y - c));
}

// Through-column code of the column of the storey standing at a point; 0
// for none.
float ThroughCodeAt(float x, float y, int storey) {
    // The array ColmAtPoint searches (RC columns under a mixed structure).
    const int k = storey == 1 && gModel.MixStructureKind != 0 ? kind::kRcColm : kind::kColm;
    // The point is in model coordinates, not drawing millimetres, so callers pass the member's own
    // x and y. A level without columns or a number outside 1 to Capacity() gives 0, which keeps
    // At() within the array.
    const MemberArray& a = gMembers.plain[static_cast<size_t>(k)];
    if (!a.HasLevel(storey)) return 0;
    const int32_t n = ColmAtPoint(x, y, storey);
    if (n < 1 || n > a.Capacity()) return 0;
    return a.At(storey, n).p1;
}

// Gives the one-digit form the Jw_cad layer and layer group commands take: 10 becomes "A". A value
// above 15 would need two digits.
std::string Hex(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%X", static_cast<unsigned>(v));
    return buf;
}

// The finish is stored as a float and is rounded to a whole number before the lookup.
// FinishDamyIndexHook, when set, replaces the standard lookup completely. JoistItems treats a
// result of 0 or less as no finish.
int16_t FinishIndexOf(int kind, float finish) {
    const auto n = static_cast<int16_t>(RoundHalfEven(finish));
    if (FinishDamyIndexHook) return FinishDamyIndexHook(static_cast<int16_t>(kind), n);
    return FinishDamyIndex(static_cast<int16_t>(kind), n, nullptr);
}

// The beam size label of a member: own depth or the level's standard one,
// then "x" and the own width or the common one.
std::string SizeLabel(const MemberRec& m, const std::string& depth, const std::string& width,
                      bool widths) {
    // Zero in p3 or p2 means the member has no size of its own. With p3 = 240, p2 = 0 and a common
    // width of "105" the label is "240x105", or just "240" when widths is false.
    std::string s = m.p3 != 0 ? ShortestText(m.p3) : depth;
    if (widths) s += "x" + (m.p2 != 0 ? ShortestText(m.p2) : width);
    return s;
}

}  // namespace

// ---- hardware labels ----

HardwareLabels::HardwareLabels(int32_t columns, int16_t firstStorey, int16_t lastStorey)
    : columns_(columns > 0 ? columns : 0), first_(firstStorey), last_(lastStorey) {
    // The table holds one row of columns per storey, so 10 columns on storeys 1 to 2 give 20
    // labels. With no columns or a reversed storey range it stays empty.
    if (last_ >= first_ && columns_ > 0)
        text_.resize(static_cast<size_t>(columns_) * static_cast<size_t>(last_ - first_ + 1));
}

// Returns a reference, so a lookup outside the table answers a static empty string that outlives
// the call. Columns count from 1: with 10 columns and first storey 1, column 3 of storey 2 is at 1
// * 10 + 2 = 12.
const std::string& HardwareLabels::At(int32_t column, int16_t storey) const {
    static const std::string kNone;
    if (!Has(column, storey)) return kNone;
    return text_[static_cast<size_t>(storey - first_) * static_cast<size_t>(columns_) +
                 static_cast<size_t>(column - 1)];
}

// Uses the same index as At. A column or storey outside the table changes nothing and returns
// false.
bool HardwareLabels::Set(int32_t column, int16_t storey, const std::string& label) {
    if (!Has(column, storey)) return false;
    text_[static_cast<size_t>(storey - first_) * static_cast<size_t>(columns_) +
          static_cast<size_t>(column - 1)] = label;
    return true;
}

// ---- member geometry ----

bool PlanHasSecondaryMembers() { return CurrentAppType == 2 || CurrentAppType == 4; }

// Sizes are halved because Square and Circle measure from the centre. With clmFlag 1 the column is
// a bare circle and gets no through-column mark.
PlanItems ColumnItems(const PlanGeometry& g, int16_t storey) {
    PlanItems out;
    const float c = g.clmB / 2.0f;
    const float r = 1.5f * g.beamWidth / 2.0f;
    EachMember(kind::kColm, storey, [&](const MemberRec& m) {
        const float X = g.X(m.x1), Y = g.Y(m.y1);
        if (g.clmFlag == 1) {
            out.push_back(Circle(X, Y, c));
            return;
        }
        Square(out, X, Y, c);
        // p1 is the through-column code, 0 for an ordinary column. A positive code gives two
        // circles on storey 1 and one above it; a negative code gives two on storeys 1 and 2. With
        // a beam width of 120 the radii are 90 and 110.
        if (m.p1 == 0) return;
        // A double circle: a column running through storeys 1 and 2.
        out.push_back(Circle(X, Y, r));
        if (storey == 1 || (m.p1 < 0 && storey == 2)) out.push_back(Circle(X, Y, r + 20.0f));
    });
    return out;
}

// Draws a diagonal cross over the column's square. The DXF writer passes the storey below the
// level being drawn, so the crosses show the columns standing underneath.
PlanItems LowerColumnItems(const PlanGeometry& g, int16_t storey) {
    PlanItems out;
    const float c = g.clmB / 2.0f;
    EachMember(kind::kColm, storey, [&](const MemberRec& m) {
        const float X = g.X(m.x1), Y = g.Y(m.y1);
        out.push_back(Line(X - c, Y - c, X + c, Y + c));
        out.push_back(Line(X - c, Y + c, X + c, Y - c));
    });
    return out;
}

// The beam's centre line is lengthened by half the beam width, then offset to both sides to give
// its two edges. For a width of 120 the edges lie 60 either side of the axis. Columns of storey
// number level decide which ends are closed.
PlanItems BeamItems(const PlanGeometry& g, int16_t level, bool endMarks) {
    PlanItems out;
    const float h = g.beamWidth / 2.0f;
    EachMember(kind::kGird, level, [&](const MemberRec& m) {
        const SegmentRec drawn{g.X(m.x1), g.Y(m.y1), g.X(m.x2), g.Y(m.y2)};
        SegmentRec s, a, b;
        SegmentExtend(drawn, s, h, 3);
        SegmentOffset(s, a, h);
        SegmentOffset(s, b, -h);
        out.push_back(Line(a.x1, a.y1, a.x2, a.y2));
        out.push_back(Line(b.x1, b.y1, b.x2, b.y2));
        if (!endMarks) return;
        // The column is looked up with the model coordinates, while the closing line joins the
        // drawn edges. Only a code that rounds to a negative value closes the end, and each end is
        // tested by itself.
        if (RoundHalfEven(ThroughCodeAt(m.x1, m.y1, level)) < 0)
            out.push_back(Line(a.x1, a.y1, b.x1, b.y1, true));
        if (RoundHalfEven(ThroughCodeAt(m.x2, m.y2, level)) < 0)
            out.push_back(Line(a.x2, a.y2, b.x2, b.y2, true));
    });
    return out;
}

PlanItems CantileverItems(const PlanGeometry& g, int16_t level) {
    PlanItems out;
    const float w = g.beamWidth;
    EachMember(kind::kCgrd, level, [&](const MemberRec& m) {
        const SegmentRec drawn{g.X(m.x1), g.Y(m.y1), g.X(m.x2), g.Y(m.y2)};
        SegmentRec s, a, b;
        // The negative length shortens the cantilever by half the beam width, where BeamItems
        // lengthens the beam.
        SegmentExtend(drawn, s, -w / 2.0f, 3);
        SegmentOffset(s, a, w / 2.0f);
        // b is measured from a, not from the axis, so a full width back puts it half a width on
        // the other side. Changing the first offset moves both edges.
        SegmentOffset(a, b, -w);
        out.push_back(Line(a.x1, a.y1, a.x2, a.y2));
        out.push_back(Line(b.x1, b.y1, b.x2, b.y2));
        // The cross line closes the end at the member's first point; the other end stays open.
        out.push_back(Line(a.x1, a.y1, b.x1, b.y1, true));
    });
    return out;
}

PlanItems BeamSizeItems(const PlanGeometry& g, int16_t level, const std::string& depth,
                        const std::string& width, bool widths) {
    PlanItems out;
    // Half the beam width reaches the beam's edge, and 0.5 times the scale adds half a millimetre
    // on paper. A width of 120 at scale 100 gives 60 + 50 = 110.
    const float offset = g.beamWidth / 2.0f + 0.5f * static_cast<float>(g.scale);
    EachMember(kind::kGird, level, [&](const MemberRec& m) {
        PlanItem it = Line(g.X(m.x1), g.Y(m.y1), g.X(m.x2), g.Y(m.y2));
        // The item keeps the beam's end points as its base segment, so the writers can set the
        // text along the beam at this offset.
        it.kind = PlanItem::kText;
        it.text = SizeLabel(m, depth, width, widths);
        it.offset = offset;
        out.push_back(std::move(it));
    });
    return out;
}

PlanItems LineItems(const PlanGeometry& g, int16_t level, int kind) {
    PlanItems out;
    EachMember(kind, level, [&](const MemberRec& m) {
        out.push_back(Line(g.X(m.x1), g.Y(m.y1), g.X(m.x2), g.Y(m.y2)));
    });
    return out;
}

// tukaB is the full width of the mark: the diameter of the circle for tukaFlag 1, otherwise the
// side of the square.
PlanItems StrutItems(const PlanGeometry& g, int16_t level) {
    PlanItems out;
    const float t = g.tukaB / 2.0f;
    EachMember(kind::kTuka, level, [&](const MemberRec& m) {
        const float X = g.X(m.x1), Y = g.Y(m.y1);
        if (g.tukaFlag == 1) {
            out.push_back(Circle(X, Y, t));
        } else {
            Square(out, X, Y, t);
        }
    });
    return out;
}

// Lays joists at the pitch along a panel's line (x1, y1)-(x2, y2), each spanning from a to b
// across it. The inputs are model coordinates and the items drawing millimetres, so two positions
// advance together: p by step for the tests and X or Y by s for the drawing. Both must be stepped
// even when a joist is skipped.
PlanItems NedaLinesItems(const PlanGeometry& g, int16_t level, float x1, float y1, float x2,
                         float y2, float a, float b) {
    PlanItems out;
    const float s = g.nedaPit * 1000.0f;
    const float step = s / 1000.0f;
    // Written as a negated comparison so that a NaN pitch is refused as well as zero or a negative
    // one. Without a positive step the walk along the panel could not advance.
    if (!(step > 0)) return out;
    const float h = g.beamWidth / 2.0f;
    // A joist lying on a beam (or cantilever, or RC beam) is not drawn.
    auto onBeam = [&](float tx1, float ty1, float tx2, float ty2) {
        // The probe is a temporary member that FindMixMember compares with the members of the
        // level. Callers pull its ends in by 0.1, so it does not reach the supports at a and b.
        MemberRec test;
        test.x1 = tx1;
        test.y1 = ty1;
        test.x2 = tx2;
        test.y2 = ty2;
        return FindMixMember(level, test) != 0;
    };
    // Direction 3 is the case where the joists are spaced along x and run in y. The other case
    // swaps the axes.
    if (SegmentDirection(x1, y1, x2, y2) == 3) {
        const double n = RoundHalfEven(static_cast<double>((x2 - x1) / step));
        float p = x1;
        float X = g.X(x1);
        // n is rounded and can be one too many, so p is tested as well. A length of 1.1 at a step
        // of 0.4 gives 2.75, rounded to 3; p takes 0, 0.4 and 0.8, and 1.2 ends the loop with
        // three joists.
        for (double k = 0; k <= n && p <= x2; ++k) {
            // The drawn line is shortened by half a beam width at both ends, so it stops at the
            // faces of the supporting beams instead of their axes.
            if (!onBeam(p, a + 0.1f, p, b - 0.1f))
                out.push_back(Line(X, g.Y(a) + h, X, g.Y(b) - h));
            p += step;
            X += s;
        }
        return out;
    }
    // This walk climbs from y2 to y1, so y1 must be the upper end. A panel given the other way
    // round yields no joists.
    if (y1 < y2) return out;
    const double n = RoundHalfEven(static_cast<double>((y1 - y2) / step));
    float p = y2;
    float Y = g.Y(y2);
    for (double k = 0; k <= n && p <= y1; ++k) {
        if (!onBeam(a + 0.1f, p, b - 0.1f, p)) out.push_back(Line(g.X(a) + h, Y, g.X(b) - h, Y));
        p += step;
        Y += s;
    }
    return out;
}

// Returns one list per panel, leaving out panels that yield no joists. The writers can therefore
// take an entry as having something to draw.
std::vector<PlanItems> JoistItems(const PlanGeometry& g, int16_t level, int kind,
                                  bool withoutFinish) {
    std::vector<PlanItems> out;
    EachMember(kind, level, [&](const MemberRec& m) {
        // The flag skips panels without a finish; it does not select them. The Jw_cad writer
        // passes true and the DXF writer false, so the two files can show different joists.
        if (withoutFinish && FinishIndexOf(kind, m.p1) <= 0) return;
        float a = 0, b = 0;
        // a and b are filled in by this call and are used only when both supports were found. A
        // span of 0.1 or less is also passed over.
        if (!PanelSupportExtent(m, static_cast<int16_t>(kind), level, a, b).Both() ||
            !(std::fabs(b - a) > 0.1f))
            return;
        PlanItems items = NedaLinesItems(g, level, m.x1, m.y1, m.x2, m.y2, a, b);
        if (!items.empty()) out.push_back(std::move(items));
    });
    return out;
}

// ---- DXF ----

namespace {

// Puts the items on a DXF layer of a member kind; registers the layer when
// register is set and something was written.
void DxfItems(VQDxf& w, DxfFile& f, const PlanItems& items, const std::string& base, int level,
              int kind, bool registered) {
    const std::string layer = base + "-" + std::to_string(level);
    // The member code packs two numbers: the hundreds pick the line type and the last two digits
    // the colour. A code of 203 would mean line type 2 and colour 3.
    const int16_t code = w.MemberLine(kind);
    const std::string lineType = w.LineName(code / 100);
    const int16_t colour = w.Color(code % 100);
    for (const PlanItem& it : items) {
        switch (it.kind) {
            case PlanItem::kLine:
                if (it.plain) {
                    w.DxfLineOut(f, layer, it.x1, it.y1, it.x2, it.y2, "", 0);
                } else {
                    w.DxfLineOut(f, layer, it.x1, it.y1, it.x2, it.y2, lineType, colour);
                }
                break;
            case PlanItem::kCircle:
                w.DxfCircleOut(f, layer, it.x1, it.y1, it.x2, lineType, colour);
                break;
            case PlanItem::kText:
                w.DxfTextOut(f, layer, "", "STANDARD", 0, it.x1, it.y1, it.x2, it.y2, it.text,
                             it.offset, 1);
                break;
        }
    }
    if (registered && !items.empty()) w.LayerRegister(layer, colour, lineType);
}

}  // namespace

// Writes the levels into a file whose entities section SanWrite has already begun. kai_ picks one
// level, or all of them when it is 0. The top level is one above the last storey, for the roof:
// two storeys give levels 1 to 3.
void VQDxf::FusezuBodyWrite(DxfFile& f, const HardwareLabels& labels) {
    const PlanGeometry g = PlanGeometryOf(*this);
    const int16_t storeys = gModel.StoreyCount;
    const int16_t top = static_cast<int16_t>(storeys + 1);
    const int16_t from = kai_ == 0 ? int16_t{1} : kai_;
    const int16_t to = kai_ == 0 ? top : kai_;
    for (int16_t L = from; L <= to; ++L) {
        if (fuseProgress_) fuseProgress_(L);
        DxfItems(*this, f, ColumnItems(g, L), "HASIRA", L, kind::kColm, true);
        // The columns of the storey below go on this level's own layer, so level 2 shows storey 1
        // on "SITAC-2". Level 1 has nothing below it.
        if (L > 1)
            DxfItems(*this, f, LowerColumnItems(g, static_cast<int16_t>(L - 1)), "SITAC", L,
                     kind::kColm, true);
        DxfItems(*this, f, BeamItems(g, L, true), "HARI", L, kind::kGird, true);
        // Cantilevers share the beams' layer and pen, and leave the registering to the beam call
        // above.
        DxfItems(*this, f, CantileverItems(g, L), "HARI", L, kind::kGird, false);
        if (girdHDraw_ == 1 && L != gModel.FirstWoodStorey && !GirdH(L).empty() &&
            (girdHDraw_ != 0 || girdBDraw_ != 0))
            DxfItems(*this, f, BeamSizeItems(g, L, GirdH(L), girdB_, girdBDraw_ == 1), "HARI", L,
                     kind::kGird, false);
        if (PlanHasSecondaryMembers()) {
            DxfItems(*this, f, LineItems(g, L, kind::kMoya), "MOYA", L, kind::kMoya, true);
            DxfItems(*this, f, StrutItems(g, L), "TUKA", L, kind::kTuka, true);
            for (const PlanItems& p : JoistItems(g, L, kind::kFlor, false))
                DxfItems(*this, f, p, "FNEDA", L, kind::kFlor, true);
            for (const PlanItems& p : JoistItems(g, L, kind::kBalc, false))
                DxfItems(*this, f, p, "BNEDA", L, kind::kBalc, true);
        }
        BraceFuseWrite(*this, f, L);
        if (ewDraw_ == 1) EwallNameWrite(*this, f, L);
        DxfItems(*this, f, LineItems(g, L, kind::kMune), "MUNE", L, kind::kMune, true);
        // Hardware marks belong to storeys, so the roof level has none. A shdDraw_ of 0 is the
        // value that turns them on. Their layer takes the colour and line type of the bearing
        // walls.
        if (L <= storeys && shdDraw_ == 0) {
            KanamonoFuseWrite(*this, f, L, labels, "notkiso");
            const int16_t code = MemberLine(kind::kEwall);
            LayerRegister("SHD-" + std::to_string(L), Color(code % 100), LineName(code / 100));
        }
        JikuDimWrite(*this, f, "AXIS-" + std::to_string(L));
    }
    // The legends appear once, after the roof level, and also when the roof is the only level
    // asked for.
    if (to == top) {
        FuseHanreiWrite(*this, f);
        EwallHanreiWrite(*this, f);
        KanamonoHanreiWrite(*this, f);
    }
}

int32_t VQDxf::SanWrite(const std::string& path, const HardwareLabels& labels) {
    lastError_.clear();
    if (path.empty()) return kPlanRefused;
    // The product is zero when either width is. The test comes before any table or file is made,
    // so a refusal leaves no output begun.
    if (drawGirdBHalf_ * clmB_ == 0) {
        MsgBox(kZeroSizeMessage);
        return kPlanRefused;
    }
    JikuOffGroup(0, 0, 0);
    // The tables are made before the file is opened, so a failure here does not touch the path.
    // The foundation plan, when wanted, comes before the levels, and DrawingFinish must come last.
    if (!DrawingTablesMake(DxfDrawing::kFloorPlan)) return kPlanRefused;
    DxfFile f;
    if (!EntitiesBegin(f, path)) return kFileAccessError;
    if (kisoSame_ == 1) KisoFuseZu(f, labels);
    FusezuBodyWrite(f, labels);
    return DrawingFinish(f, path, DxfDrawing::kFloorPlan);
}

// ---- Jw_cad ----

namespace {

// Items carry no layer or pen of their own here. The caller selects both first, and they hold for
// what follows in the file.
void JwItems(const jwcad& w, JwFile& f, const PlanItems& items) {
    for (const PlanItem& it : items) {
        switch (it.kind) {
            case PlanItem::kLine:
                f.Put(w.JwLineText(it.x1, it.y1, it.x2, it.y2));
                break;
            case PlanItem::kCircle:
                f.Put(w.JwCircleText(it.x1, it.y1, it.x2));
                break;
            case PlanItem::kText:
                // The text's end points are divided by 1000, while its offset and the coordinates
                // of lines and circles go in undivided.
                f.Put(w.JwSegmentText(it.text, it.x1 / 1000.0f, it.y1 / 1000.0f, it.x2 / 1000.0f,
                                      it.y2 / 1000.0f, it.offset, 1));
                break;
        }
    }
}

// Selects the layer by its hexadecimal digit and then names it, so the name applies to the layer
// just chosen.
void JwLayer(JwFile& f, int number, const std::string& name) {
    f.Put("ly" + Hex(number) + " 1");
    f.Put(JwTextClean("lyn" + name));
}

bool HasLevel(int kind, int level) {
    return gMembers.plain[static_cast<size_t>(kind)].HasLevel(level);
}

}  // namespace

// Collects the whole drawing in f and saves it at the end, so nothing reaches the path before all
// levels are done. The foundation plan follows the levels here, unlike in the DXF file.
int16_t jwcad::SanWrite(const std::string& path, const HardwareLabels& labels) {
    lastError_.clear();
    if (path.empty()) return kPlanRefused;
    if (drawGirdBHalf_ * clmB_ == 0) {
        MsgBox(kZeroSizeMessage);
        return kPlanRefused;
    }
    const PlanGeometry g = PlanGeometryOf(*this);
    const float S = static_cast<float>(drawScale_);
    // Places the level title 40 mm left of and 10 mm below the origin on paper. At scale 100 this
    // is -4 and -1 in metres, the unit the title call takes.
    const float tx = -40.0f * S / 1000.0f, ty = -10.0f * S / 1000.0f;
    if (fontNo_ == 0) fontNo_ = 2;
    JwFile f;
    std::string hs = "hs";
    // Jw_cad has 16 layer groups, each with its own scale; all get the same one so the levels
    // match.
    for (int i = 0; i < 16; ++i) hs += " " + std::to_string(drawScale_);
    f.Put(hs);
    f.Put("cn" + std::to_string(fontNo_));
    const int16_t storeys = gModel.StoreyCount;
    const int16_t top = static_cast<int16_t>(storeys + 1);
    const int16_t from = kai_ == 0 ? int16_t{1} : kai_;
    const int16_t to = kai_ == 0 ? top : kai_;
    const auto& arr = gMembers.plain;
    for (int16_t L = from; L <= to; ++L) {
        if (fuseProgress_) fuseProgress_(L);
        // Each level gets a layer group of its own, which lets the same layer numbers be used
        // again on the next level.
        f.Put("lg" + Hex(L));
        f.Put("lgn" + std::to_string(L) + "階");
        f.Put(JwSegmentText(std::to_string(L) + " 階  伏  図", tx, ty, tx + 1.0f, ty, 0, 0));
        ColmFuseWrite(f, L, -1);
        // The storey below is passed as a negative number: level 3 passes -2.
        if (L > 1) ColmFuseWrite(f, static_cast<int16_t>(1 - L), -1);
        if (HasLevel(kind::kGird, L)) {
            JwLayer(f, 1, "ﾊﾘ-" + std::to_string(L));
            JwPenWrite(f, kind::kGird);
            // Jw_cad closes beam ends only below the roof level.
            JwItems(*this, f, BeamItems(g, L, L < storeys));
        }
        if (HasLevel(kind::kCgrd, L)) {
            JwLayer(f, 2, "片持-" + std::to_string(L));
            JwPenWrite(f, kind::kCgrd);
            JwItems(*this, f, CantileverItems(g, L));
        }
        if (girdHDraw_ == 1 && L != gModel.FirstWoodStorey) {
            JwLayer(f, 5, "梁BD-" + std::to_string(L));
            if (!GirdH(L).empty() && (girdHDraw_ != 0 || girdBDraw_ != 0))
                JwItems(*this, f, BeamSizeItems(g, L, GirdH(L), girdB_, girdBDraw_ == 1));
        }
        if (PlanHasSecondaryMembers()) {
            LineMemberWrite(f, L, arr[kind::kMoya], kind::kMoya, 0);
            TukaFuseWrite(f, L, 0);
            for (const int k : {kind::kFlor, kind::kBalc}) {
                if (!HasLevel(k, L)) continue;
                // The kind number serves twice, less one as the layer number and unchanged as the
                // pen slot. Renumbering the kinds would move both.
                JwLayer(f, k - 1, std::string(KindJwName(k)) + std::to_string(L));
                JwPenWrite(f, static_cast<JwPenSlot>(k));
                for (const PlanItems& p : JoistItems(g, L, k, true)) JwItems(*this, f, p);
            }
        }
        BraceFuseWrite(*this, f, L);
        if (ewDraw_ == 1) EwallNameWrite(*this, f, L);
        LineMemberWrite(f, L, arr[kind::kMune], kind::kMune, 0);
        if (L <= storeys && shdDraw_ == 0) KanamonoFuseWrite(*this, f, L, labels, "notkiso");
        // Selects a pen again so that the axis chains do not inherit the one left by the last
        // member drawn.
        JwPenWrite(f, 1);
        JikuDimWrite(*this, f);
    }
    if (kisoSame_ == 1) KisoFuseZu(f, labels);
    if (to == top) {
        FuseHanreiWrite(*this, f);
        EwallHanreiWrite(*this, f);
        KanamonoHanreiWrite(*this, f);
    }
    // A failed save returns 75 and leaves the reason in lastError_; success returns 0.
    if (!f.Save(path, &lastError_)) return 75;
    return 0;
}

}  // namespace zel
