// The redraw of one level of the plan: the seismic area layers, the base
// axis lines, the current kind over the framing, outlines, room names, the
// temporary members, grid and rulers; the area fills and overlaps, the pick
// marks, arrows and column marks the other routines share.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <limits>
#include <map>
#include <tuple>

#include "common/numrules.h"
#include "document/vqdezedado.h"
#include "editor/cadin.h"
#include "loads/derived_values.h"
#include "loads/panel_supports.h"
#include "model/axis_coord.h"
#include "model/cadfunc.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "platform/platform.h"

namespace zel {

namespace {

constexpr int32_t kGrey = kColourDarkGrey;

// A finish value as the finish lists take it.
int16_t FinishNumber(float v) {
    // Written as a negated comparison so that NaN is refused too; it would fail a plain range test
    // unnoticed. 12.7 gives 12, and 40000 gives 0 instead of overflowing the cast.
    if (!(std::fabs(v) < 32767.0f)) return 0;
    return static_cast<int16_t>(v);
}

// The vertices of a polygon record up to the first whose x is 0.
int VertexCount(const PolyRec& r) {
    int n = 0;
    while (n < 7 && r.x[static_cast<size_t>(n)] != 0.0f) ++n;
    return n;
}

// FNV-1a over the values a support search reads.
struct Fingerprint {
    uint64_t h = 1469598103934665603ull;
    void Add(uint32_t v) {
        // Bytes go in from the lowest up, by shifting, so the hash does not depend on the byte
        // order of the machine.
        for (int i = 0; i < 4; ++i) {
            h ^= (v >> (8 * i)) & 0xFF;
            h *= 1099511628211ull;
        }
    }
    void Add(float f) {
        uint32_t v = 0;
        // The bit pattern is hashed, not the value: 0.0 and -0.0 differ, which costs at most a
        // needless new search.
        std::memcpy(&v, &f, sizeof v);
        Add(v);
    }
    void Add(const MemberRec& m) {
        for (float f : {m.x1, m.y1, m.x2, m.y2, m.p1, m.p2, m.p3, m.p4, m.p5}) Add(f);
        Add(static_cast<uint32_t>(static_cast<uint16_t>(m.zone)));
    }
};

// What the support searches of panels read besides the panel itself: the
// beams, cantilevers, purlins and mixed-structure beams of every level and
// the zone state.
uint64_t SupportFingerprint() {
    Fingerprint f;
    for (int k : {kind::kGird, kind::kCgrd, kind::kMoya, kind::kRcGird}) {
        const MemberArray& a = gMembers.plain[static_cast<size_t>(k)];
        // Added before the Created check, so the records of one kind cannot pass for those of the
        // next.
        f.Add(static_cast<uint32_t>(k));
        if (!a.Created()) continue;
        for (int lv = a.LevelLo(); lv <= a.LevelHi(); ++lv) {
            f.Add(static_cast<uint32_t>(lv));
            EachUsedMember(k, lv, [&](int32_t no, const MemberRec& m) {
                f.Add(static_cast<uint32_t>(no));
                f.Add(m);
            });
        }
    }
    for (int v : {gModel.MixStructureKind, gModel.Mix2FlorKind, gModel.ZoningSetting,
                  gModel.CurrentZone, gModel.ZoneCalcOn})
        f.Add(static_cast<uint32_t>(v));
    return f.h;
}

}  // namespace

// The support line counts of the panels drawn, valid while the fingerprint
// of what the search reads is the same.
struct PanelSupportMemo {
    // Counts are keyed by kind, level and record number; each holds the hash of the panel it was
    // made for and the number of lines found.
    uint64_t fingerprint = 0;
    std::map<std::tuple<int16_t, int16_t, int32_t>, std::pair<uint64_t, int16_t>> counts;
};

// Drops all counts as soon as one hashed beam or setting has changed. It walks the framing of all
// levels, so it is meant to run once before a batch of panels and not for each panel.
void CadIn::PanelSupportMemoCheck() {
    if (!supportMemo_) supportMemo_ = std::make_shared<PanelSupportMemo>();
    const uint64_t now = SupportFingerprint();
    if (now == supportMemo_->fingerprint) return;
    supportMemo_->counts.clear();
    supportMemo_->fingerprint = now;
}

int16_t CadIn::PanelSupportLines(int16_t k, int16_t level, int32_t no, const MemberRec& panel) {
    // The framing is checked here only when no memo exists yet. A caller with several panels runs
    // PanelSupportMemoCheck first, as SeismicAreaDraw does; without it, counts from before a beam
    // was moved would be returned.
    if (!supportMemo_) PanelSupportMemoCheck();
    PanelSupportMemo& memo = *supportMemo_;
    Fingerprint own;
    own.Add(panel);
    const auto key = std::make_tuple(k, level, no);
    const auto it = memo.counts.find(key);
    // The panel's own hash is compared as well, since the fingerprint does not cover panels: one
    // that was moved or resized under the same number is searched again and its entry replaced.
    if (it != memo.counts.end() && it->second.first == own.h) return it->second.second;
    const int16_t count = PanelSupportCount(k, level, no);
    memo.counts[key] = {own.h, count};
    return count;
}

// ---- the redraw of a level ----

void CadIn::DrawSanFlor(int16_t level) {
    // Level 0 stands for the level being edited.
    if (level == 0) level = kaiNo_;
    if (!Document() || gModel.ModuleLength * gModel.StoreyCount == 0 || level == 0 ||
        member_ == kind::kSpanPoint)
        return;
    PlanCanvas& c = Canvas();
    // Clear empties the overlay, and a cross drawn there goes with it, so the remembered position
    // is zeroed too.
    plan.crossX = plan.crossY = 0;
    c.Clear();
    c.DrawModeSet(PenMode::kCopyPen);
    c.DrawWidth(1);
    c.FillStyleSet(FillStyle::kTransparent);

    // The order from here on is the stacking order: solid fills come first, because they would
    // hide lines, names and marks drawn before them.
    AreaLayersDraw(level);
    OffsetLinesDraw();
    const int16_t k = member_;
    if ((k >= 17 && k <= 22) || k == 25 || k == 26) {
        // The kind itself is drawn again below, over everything drawn
        // before it; drawing it here as well would change no pixel.
        DrawMemberKind(static_cast<int16_t>(k + 30), level);
    } else if (k > 30) {
        DrawMemberKind(k, level);
        DrawMemberKind(static_cast<int16_t>(k - 30), level);
    }
    ContextMembersDraw();
    OtherMembersDraw(level);
    // Kinds 47 to 52 were drawn above together with their counterpart 30 lower: 50 first, then 20.
    // Drawing 50 again here would lay it over 20. Kind 20 takes the other branch, 50 above and
    // then 20 here.
    if (k < 47 || k > 52) {
        if (k == kind::kYanemem) DrawMemberKind(kind::kMune, level);
        DrawMemberKind(k, level);
    }
    AreaOutlinesDraw(level);
    RoomNameDraw(level);
    TempMembersDraw();
    GridDraw();
    ScaleBarsDraw(2);
    InputReset();
}

// Each layer covers the ones before it, so the floor of the level itself ends on top and the zones
// lie at the bottom. AreaRectFill takes the level first and PolyKindFill the kind first; both are
// int16_t, so swapped arguments would compile unnoticed.
void CadIn::AreaLayersDraw(int16_t level) {
    ZoningDraw();
    if (level > 1) {
        AreaRectFill(static_cast<int16_t>(level - 1), kind::kEyuka, Colour(slot::kBelow));
        PolyKindFill(kind::kEyuka3, static_cast<int16_t>(level - 1), Colour(slot::kBelow));
    }
    AreaRectFill(level, kind::kEyane, Colour(19));
    PolyKindFill(kind::kEyane3, level, Colour(19));
    AreaRectFill(level, kind::kEbalc, Colour(18));
    PolyKindFill(kind::kEbalc3, level, Colour(48));
    AreaRectFill(level, kind::kEyuka, Colour(17));
    PolyKindFill(kind::kEyuka3, level, Colour(17));
}

void CadIn::AreaRectFill(int16_t level, int16_t k, int32_t colour) {
    PlanCanvas& c = Canvas();
    c.PenPush();
    c.FillStyleSet(FillStyle::kSolid);
    c.ForeColor(colour);
    c.FillColor(colour);
    VQdezeDado* doc = Document();
    VQGene* gene = doc ? doc->Gene() : nullptr;
    EachUsedMember(k, level, [&](int32_t, const MemberRec& m) {
        // A rectangle is filled only when its finish number gives a positive index; the others
        // keep just the outline drawn later.
        if (FinishDamyIndex(k, FinishNumber(m.p1), gene) > 0) c.BoxFill(m.x1, m.y1, m.x2, m.y2);
    });
    c.PenPop();
}

void CadIn::PolyKindFill(int16_t k, int16_t level, int32_t colour) {
    // Zero asks for the default colour, so black, which is also 0, cannot be requested here.
    if (colour == 0) colour = level < kaiNo_ ? Colour(slot::kBelow) : Colour(k);
    const bool current = k == member_ || k == member_ + 30;
    EachUsedPoly(k, level, [&](int32_t no, const PolyRec& p) {
        PolyFillDraw(k, level, no, colour);
        // The negative number makes the mark show it in brackets: record 3 appears as "(3)".
        if (current && level == kaiNo_) MemberMarkDraw(p.gx, p.gy, -no);
    });
}

void CadIn::PolyFillDraw(int16_t k, int16_t level, int32_t no, int32_t colour) {
    // Kinds 48 and 49 are filled from level 2 up; a kind not listed here draws nothing.
    const bool filled =
        k == 47 || k == 50 || k == 51 || k == 52 || ((k == 48 || k == 49) && level >= 2);
    if (!filled) return;
    PolyRec r;
    if (!PolyMemberGet(k, level, no, r) || IsEmptySlot(r.x[0]) || IsDeletedSlot(r.x[0])) return;
    const int n = VertexCount(r);
    if (n < 2) return;
    std::vector<float> xs(r.x.begin(), r.x.begin() + n), ys(r.y.begin(), r.y.begin() + n);
    // The first vertex is repeated at the end so that the list handed over is closed.
    xs.push_back(r.x[0]);
    ys.push_back(r.y[0]);
    PlanCanvas& c = Canvas();
    c.PenPush();
    c.ForeColor(colour);
    c.FillColor(colour);
    c.FillStyleSet(FillStyle::kSolid);
    c.Polygon(xs, ys);
    c.PenPop();
    // The selected colour is the signal for edges and vertex numbers; other fills get their
    // outlines from AreaOutlinesDraw.
    if (colour == Colour(slot::kSelected)) PolyEdgesDraw(r, colour);
}

void CadIn::PolyEdgesDraw(const PolyRec& r, int32_t colour) {
    const int n = VertexCount(r);
    PlanCanvas& c = Canvas();
    c.PenPush();
    c.ForeColor(colour);
    for (int i = 0; i + 1 < n; ++i) c.Line(r.x[i], r.y[i], r.x[i + 1], r.y[i + 1]);
    // A list that does not end on its first vertex is closed all the same.
    if (n > 2 && !SamePointAt(r.x[0], r.y[0], r.x[n - 1], r.y[n - 1], 3))
        c.Line(r.x[n - 1], r.y[n - 1], r.x[0], r.y[0]);
    c.PenPop();
    PolyVertexNoDraw(r, colour);
}

void CadIn::PolyVertexNoDraw(const PolyRec& r, int32_t colour) {
    // Numbers belong to the selected polygon, which is recognised by its colour, so callers can
    // pass any outline through PolyEdgesDraw without numbering it.
    if (colour != Colour(slot::kSelected)) return;
    const int n = VertexCount(r);
    if (n == 0) return;
    PlanCanvas& c = Canvas();
    c.PenPush();
    c.ForeColor(colour);
    c.Dot(r.x[0], r.y[0], colour);
    c.Text(r.x[0], r.y[0], "No1");
    for (int i = 1; i < n; ++i) {
        // A closing vertex that lies on the first would print over "No1". A square stored with
        // five points is therefore numbered No1 to No4.
        if (SamePointAt(r.x[0], r.y[0], r.x[i], r.y[i], 3)) continue;
        c.Text(r.x[i], r.y[i], "No" + std::to_string(i + 1));
    }
    c.PenPop();
}

void CadIn::PolyOutlineDraw(int16_t k) {
    // With kind 20 chosen, the outlines of kind 50 turn red too, but they get their numbers here
    // only when 50 itself is chosen.
    const bool current = k == member_ || k == member_ + 30;
    const int32_t colour = current ? kColourRed : kGrey;
    EachUsedPoly(k, kaiNo_, [&](int32_t no, const PolyRec& p) {
        PolyEdgesDraw(p, colour);
        if (k == member_) MemberMarkDraw(p.gx, p.gy, no);
    });
}

void CadIn::AreaRectOutline(int16_t k) {
    PlanCanvas& c = Canvas();
    c.PenPush();
    c.DrawStyle(PenStyle::kDot);
    c.ForeColor(kGrey);
    c.FillStyleSet(FillStyle::kTransparent);
    EachUsedMember(k, kaiNo_, [&](int32_t, const MemberRec& m) { c.Box(m.x1, m.y1, m.x2, m.y2); });
    c.PenPop();
}

void CadIn::AreaOutlinesDraw(int16_t level) {
    AreaRectOutline(kind::kEyuka);
    PolyOutlineDraw(kind::kEyuka3);
    if (level > 1) {
        AreaRectOutline(kind::kEbalc);
        AreaRectOutline(kind::kEyane);
        PolyOutlineDraw(kind::kEbalc3);
        PolyOutlineDraw(kind::kEyane3);
    }
    const int16_t k = member_;
    // The polygons belonging to the chosen rectangle kind are outlined last, over the other
    // outlines: 25 or 55 both bring out kind 55.
    for (int16_t rect : {20, 21, 22, 25, 26})
        if (k == rect || k == rect + 30) PolyOutlineDraw(static_cast<int16_t>(rect + 30));
}

void CadIn::OffsetLinesDraw() {
    PlanCanvas& c = Canvas();
    c.PenPush();
    c.ForeColor(kGrey);
    c.DrawWidth(1);
    // Left plus width and top plus height give the far edges whatever the sign, so the lines cross
    // the whole surface even with a negative height.
    const double left = c.ScaleLeft(), right = left + c.ScaleWidth();
    const double top = c.ScaleTop(), bottom = top + c.ScaleHeight();
    for (int16_t d = 0; d <= 1; ++d) {
        float origin = 0, before = 0;
        // A direction whose axis 0 is missing or not above zero gets no lines at all.
        if (!JikuAxisPos(d, 0, origin) || !(origin > 0)) continue;
        JikuAxisPos(d, -1, before);
        // Axis 0 is drawn solid and axis -1 dotted; direction 0 gives upright lines, direction 1
        // level ones.
        for (const auto& [p, style] :
             {std::pair{origin, PenStyle::kSolid}, std::pair{before, PenStyle::kDot}}) {
            c.DrawStyle(style);
            if (d == 0) {
                c.Line(p, static_cast<float>(top), p, static_cast<float>(bottom));
            } else {
                c.Line(static_cast<float>(left), p, static_cast<float>(right), p);
            }
        }
    }
    c.PenPop();
}

void CadIn::OtherMembersDraw(int16_t level) {
    if (ui.Menu("mnuAnyMemberSub(0)").checked) DrawMemberKind(kind::kEwall, level);
    if (ui.Menu("mnuAnyMemberSub(1)").checked) DrawMemberKind(kind::kInwall, level);
}

void CadIn::RoomNameDraw(int16_t level) {
    if (roomList.empty()) return;
    PlanCanvas& c = Canvas();
    c.PenPush();
    c.ForeColor(kColourBlack);
    // Must be set before the names are measured, as TextWidth and TextHeight use the pen's font
    // size.
    c.FontSize(8);
    auto name = [&](float room, float cx, float cy) {
        const double idx = RoundHalfEven(room, 0);
        // Room numbers count from 1, so 1 takes the first name of the list. Zero, negative, NaN
        // and numbers past the end draw nothing.
        if (!(idx > 0) || idx > static_cast<double>(roomList.size())) return;
        const std::string& text = roomList[static_cast<size_t>(idx) - 1];
        // Text is placed by its top-left corner, so the point moves half the width left and half
        // the height up to centre the name.
        c.Text(static_cast<float>(cx - c.TextWidth(text) / 2),
               static_cast<float>(cy + c.TextHeight(text) / 2), text);
    };
    EachUsedMember(kind::kEyuka, level, [&](int32_t, const MemberRec& m) {
        name(m.p3, (m.x1 + m.x2) / 2, (m.y1 + m.y2) / 2);
    });
    EachUsedPoly(kind::kEyuka3, level, [&](int32_t, const PolyRec& p) { name(p.p3, p.gx, p.gy); });
    c.PenPop();
}

void CadIn::ZoningDraw() {
    if (gModel.ZoningSetting <= 0) return;
    PlanCanvas& c = Canvas();
    c.PenPush();
    c.ForeColor(kColourBlack);
    c.FillColor(zoneFillColours[3]);
    int16_t drawn = 0;
    EachUsedMember(kind::kZoning, 1, [&](int32_t, const MemberRec& m) {
        // The first zone drawn has hatch 4 whatever its number; later ones take 3 plus the zone,
        // so zone 2 gives 5. Results outside 2 to 7, such as 8 for zone 5, fall back to the
        // diagonal cross.
        const int hatch = drawn == 0 ? 4 : 3 + m.zone;
        c.FillStyleSet(hatch >= 2 && hatch <= 7 ? static_cast<FillStyle>(hatch)
                                                : FillStyle::kDiagonalCross);
        c.Box(m.x1, m.y1, m.x2, m.y2);
        ++drawn;
    });
    c.PenPop();
    // The number of zones drawn goes back to the model, so this redraw also changes model state.
    // With zoning off, the early return leaves the old count.
    gModel.ZoneRecordCount = drawn;
}

// ---- filled panels and their overlaps ----

void CadIn::SeismicAreaDraw(int16_t k) {
    const int16_t level = kaiNo_;
    if ((k == 18 || k == 21 || k == 19 || k == 22) && level == 1) return;
    int fillSlot = slot::kFloorFill;
    if (k == 18 || k == 21) fillSlot = slot::kBalconyFill;
    if (k == 19 || k == 22) fillSlot = slot::kRoofFill;
    PlanCanvas& c = Canvas();
    // Collected once because the panels are gone through three times: plain fill, support check
    // and overlap pairs.
    std::vector<std::pair<int32_t, MemberRec>> panels;
    EachUsedMember(k, level, [&](int32_t no, const MemberRec& m) { panels.emplace_back(no, m); });
    c.PenPush();
    c.FillStyleSet(FillStyle::kSolid);
    for (const auto& [no, m] : panels) BoxFillDraw(m.x1, m.y1, m.x2, m.y2, Colour(fillSlot));
    // Runs after all plain fills, so that no neighbour's fill can cover a panel found to have two
    // or more support lines. Its colour slot is the kind less 3: 17 for kind 20.
    if (k >= 20 && k <= 22) {
        PanelSupportMemoCheck();
        for (const auto& [no, m] : panels) {
            if (PanelSupportLines(k, level, no, m) <= 1) continue;
            BoxFillDraw(m.x1, m.y1, m.x2, m.y2, Colour(k - 3));
            c.PenPush();
            c.ForeColor(kColourBlack);
            c.DrawWidth(2);
            c.FillStyleSet(FillStyle::kTransparent);
            c.Box(m.x1, m.y1, m.x2, m.y2);
            c.PenPop();
        }
    }
    // Every panel against every later one; pairs whose x ranges lie apart
    // cannot overlap and are left out.
    std::vector<std::pair<float, float>> spans;
    for (const auto& [no, m] : panels)
        spans.emplace_back(std::min(m.x1, m.x2), std::max(m.x1, m.x2));
    for (size_t i = 0; i < panels.size(); ++i)
        for (size_t j = i + 1; j < panels.size(); ++j) {
            // Spans of 1 to 3 and 3 to 5 only touch and are skipped. This spares the ordering and
            // rounding in AreaOverlapTest for most distant pairs.
            if (spans[j].first >= spans[i].second || spans[i].first >= spans[j].second) continue;
            AreaOverlapTest(panels[i].second, panels[j].second, 1);
        }
    c.PenPop();
    // The solid fills have covered the axis lines and the surrounding members, so both are drawn
    // again on top.
    OffsetLinesDraw();
    ContextMembersDraw();
}

// Takes copies, since MemberOrder rearranges the corners and the stored records must stay as they
// are. The comparisons need x1 and y1 to be the lower values in both.
int16_t CadIn::AreaOverlapTest(MemberRec a, MemberRec b, int16_t draw) {
    MemberOrder(a, -1);
    MemberOrder(b, -1);
    // Rounding to 3 decimals absorbs float noise: an overlap of 0.0004 counts as touching, one of
    // 0.002 as a real overlap.
    auto apart = [](float d) { return RoundTo(d, 3) >= 0.0f; };
    // Touching counts as apart.
    if (apart(b.x1 - a.x2) || apart(a.x1 - b.x2) || apart(b.y1 - a.y2) || apart(a.y1 - b.y2))
        return 0;
    // The common part runs from the larger lower corner to the smaller upper one: x ranges 1 to 4
    // and 3 to 6 share 3 to 4.
    const float x1 = std::max(a.x1, b.x1), y1 = std::max(a.y1, b.y1);
    const float x2 = std::min(a.x2, b.x2), y2 = std::min(a.y2, b.y2);
    if (x1 == 0 || y1 == 0 || x2 == 0 || y2 == 0) return 0;
    if (draw == 1) BoxFillDraw(x1, y1, x2, y2, Colour(slot::kOverlap));
    return 1;
}

// ---- marks, arrows and points ----

void CadIn::MemberMarkDraw(float x, float y, int32_t number) {
    // The product is zero when either coordinate is, so a point lying on x = 0 or y = 0 gets no
    // mark.
    if (x * y == 0) return;
    PlanCanvas& c = Canvas();
    c.PenPush();
    const float h = plan.markSize;
    c.ForeColor(Colour(slot::kSelected));
    c.BoxFill(x - h, y - h, x + h, y + h);
    if (number != 0) {
        c.ForeColor(kColourBlack);
        const std::string text =
            number > 0 ? std::to_string(number) : "(" + std::to_string(-number) + ")";
        c.Text(x + 0.1f, y - 0.1f, text);
    }
    c.PenPop();
}

void CadIn::ArrowLineDraw(float x1, float y1, float x2, float y2, float length, float width,
                          int16_t ends, int32_t colour) {
    PlanCanvas& c = Canvas();
    c.PenPush();
    c.ForeColor(colour);
    c.Line(x1, y1, x2, y2);
    // A scale of 0 counts as 100, which leaves length and width as given; 200 doubles both.
    const float s = (scale_ == 0 ? 100 : scale_) / 100;
    const float len = length * s, half = width * s / 2;
    // The heads turned with the line: its unit vector gives cosine and sine.
    const double d = std::hypot(x2 - x1, y2 - y1);
    // A line without length has no direction; its heads are then drawn as if it ran along x.
    const float ca = d > 0 ? static_cast<float>((x2 - x1) / d) : 1.0f;
    const float sa = d > 0 ? static_cast<float>((y2 - y1) / d) : 0.0f;
    // Two strokes leave the tip, one to each side. For a line from (0, 0) to (10, 0) with len 1
    // and half 0.5, the start head ends at (1, 0.5) and (1, -0.5), and the negative length turns
    // the end head back to x = 9.
    auto head = [&](float px, float py, float along) {
        for (float side : {half, -half})
            c.Line(px, py, px + along * ca - side * sa, py + along * sa + side * ca);
    };
    if (ends == 1 || ends == 3) head(x1, y1, len);
    if (ends == 2 || ends == 3) head(x2, y2, -len);
    c.PenPop();
}

void CadIn::LineArrayDraw(int16_t level, int16_t k, int32_t colour) {
    PlanCanvas& c = Canvas();
    c.PenPush();
    c.ForeColor(colour);
    EachUsedMember(k, level, [&](int32_t, const MemberRec& m) { c.Line(m.x1, m.y1, m.x2, m.y2); });
    c.PenPop();
}

void CadIn::ColumnMarksDraw(int16_t level, int32_t colour) {
    PlanCanvas& c = Canvas();
    c.PenPush();
    c.ForeColor(colour);
    c.FillStyleSet(FillStyle::kTransparent);
    if (level >= 2) {
        // In a mixed structure the columns under level 2 come from the kRcColm records of level 1
        // and not from kColm.
        if (gModel.MixStructureKind != 0 && level == 2) {
            RcColumnMarksDraw(colour);
        } else {
            EachUsedMember(kind::kColm, level - 1,
                           [&](int32_t, const MemberRec& m) { c.Circle(m.x1, m.y1, 0.2f); });
        }
    }
    const float h = plan.columnHalf;
    EachUsedMember(kind::kColm, level, [&](int32_t, const MemberRec& m) {
        // Set again for each column, because the circle of the one before may have left the pen
        // blue or red.
        c.ForeColor(colour);
        c.Box(m.x1 - h, m.y1 - h, m.x1 + h, m.y1 + h);
        if (m.p1 == 0) return;
        c.ForeColor(m.p1 > 0 ? kColourBlue : kColourRed);
        c.Circle(m.x1, m.y1, 0.22f);
    });
    c.PenPop();
}

void CadIn::RcColumnMarksDraw(int32_t colour) {
    if (gModel.MixStructureKind == 0) return;
    PlanCanvas& c = Canvas();
    c.PenPush();
    c.ForeColor(colour);
    c.FillStyleSet(FillStyle::kTransparent);
    EachUsedMember(kind::kRcColm, 1,
                   [&](int32_t, const MemberRec& m) { c.Circle(m.x1, m.y1, 0.2f); });
    c.PenPop();
}

void CadIn::DuplicatePointMark(int16_t k) {
    if (k != kind::kColm && k != kind::kTuka && k != kind::kRcColm) return;
    // Points by their coordinates at 3 decimals; the later occurrences are marked.
    std::vector<std::pair<std::pair<int64_t, int64_t>, const MemberRec*>> points;
    EachUsedMember(k, kaiNo_, [&](int32_t, const MemberRec& m) {
        // Whole thousandths compare exactly where floats might not: 1.2341 and 1.2344 both become
        // 1234. The pointers refer to the visited records, which must stay in place until the
        // circles are drawn.
        points.push_back({{std::llround(m.x1 * 1000.0), std::llround(m.y1 * 1000.0)}, &m});
    });
    // A stable sort keeps points of equal position in the order they were visited, so the first
    // occurrence stays unmarked and each later one gets a circle.
    std::stable_sort(points.begin(), points.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    PlanCanvas& c = Canvas();
    c.PenPush();
    c.DrawWidth(2);
    c.ForeColor(kColourBlack);
    c.FillStyleSet(FillStyle::kTransparent);
    for (size_t i = 1; i < points.size(); ++i)
        if (points[i].first == points[i - 1].first)
            c.Circle(points[i].second->x1, points[i].second->y1, 0.22f);
    c.PenPop();
}

void CadIn::BoxFillDraw(float x1, float y1, float x2, float y2, int32_t colour) {
    PlanCanvas& c = Canvas();
    c.PenPush();
    c.ForeColor(colour);
    c.BoxFill(x1, y1, x2, y2);
    c.PenPop();
}

int32_t CadIn::TmpLoadValueDataDraw(const std::vector<MemberRec>& lines, int32_t colour) {
    PlanCanvas& c = Canvas();
    int32_t n = 0;
    c.PenPush();
    // The catch lets PenPop below run even when a line fails, so the pen stack stays balanced; the
    // lines drawn until then are still counted.
    try {
        c.ForeColor(colour == 0 ? kColourBlue : colour);
        c.DrawModeSet(PenMode::kCopyPen);
        c.DrawWidth(2);
        for (const MemberRec& m : lines) {
            // Zero or NaN in x1 marks an entry to leave out. A negative x1 is drawn by its
            // magnitude, so -3.5 starts at 3.5.
            if (!(std::fabs(m.x1) > 0)) continue;
            c.Line(std::fabs(m.x1), m.y1, m.x2, m.y2);
            ++n;
        }
    } catch (const std::exception& e) {
        MsgBox(std::string("TmpLoadValueDataDraw : ") + e.what());
    }
    c.PenPop();
    return n;
}

int32_t CadIn::CandidatePolysDraw(const std::vector<PolyRec>& polys, int32_t colour) {
    PlanCanvas& c = Canvas();
    int32_t n = 0;
    c.PenPush();
    // Sends the edges to the persistent picture even when the caller had been drawing in
    // exclusive-or; PenPop brings the former mode back.
    c.DrawModeSet(PenMode::kCopyPen);
    c.DrawWidth(2);
    c.ForeColor(colour == 0 ? kColourBlue : colour);
    // The edges only: a candidate is no selected member to number.
    for (const PolyRec& p : polys) {
        if (p.x[0] == 0) continue;
        const int v = VertexCount(p);
        for (int i = 0; i + 1 < v; ++i) c.Line(p.x[i], p.y[i], p.x[i + 1], p.y[i + 1]);
        // Adds the closing edge unless the last vertex already lies on the first; two vertices
        // stay a single line.
        if (v > 2 && !SamePointAt(p.x[0], p.y[0], p.x[v - 1], p.y[v - 1], 3))
            c.Line(p.x[v - 1], p.y[v - 1], p.x[0], p.y[0]);
        // Counts polygons with a first vertex, not edges, so one with a single point is counted
        // although nothing shows.
        ++n;
    }
    c.PenPop();
    return n;
}

}  // namespace zel
