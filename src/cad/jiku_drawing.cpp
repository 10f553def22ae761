/*
 * Draws framing elevations, one per requested axis line, as DXF through VQDxf or as Jw_cad text
 * through jwcad. Each JikuGumi checks the sizes and calls its JikuFrameWrite for the non-empty
 * lines. That function gets the span, axes and levels from ElevationLayoutOf, writes labels and
 * dimensions, then prints the items that ElevationMembers collects from the JikuFrame drawers
 * through a CadSink. The model is in metres and the drawing in millimetres, hence the factors of
 * 1000. Member counts travel back up, and a total of 0 leaves no drawing.
 */
#include "cad/jiku_drawing.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "cad/jwcad.h"
#include "cad/vqdxf.h"
#include "common/numrules.h"
#include "model/axis_coord.h"
#include "model/cadfunc.h"
#include "model/member_index.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "platform/encoding.h"
#include "platform/platform.h"

namespace zel {

namespace {

constexpr double kHalfPi = 1.570796326794895;

// Strips plain spaces at both ends and nothing else. An all-blank text returns early, since there
// is no last character to measure to.
std::string Trimmed(const std::string& s) {
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Upper-case without padding: 10 gives "A", but 16 gives two digits, "10".
std::string Hex(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%X", static_cast<unsigned>(v));
    return buf;
}

// A storey outside the model counts as height 0, which is also how ElevationSizesKnown recognises
// a missing height.
float StoreyH(int i) {
    return i >= 0 && i < static_cast<int>(gModel.StoreyHeights.size())
               ? gModel.StoreyHeights[static_cast<size_t>(i)]
               : 0.0f;
}

// Rounds to whole millimetres and groups the thousands, so 2730.4 becomes "2,730".
std::string LengthText(float v) { return FormatNumber(RoundHalfEven(v, 0), "#,###"); }

// The member drawers' output gathered as items.
class CadSink : public ElevationSink {
public:
    // Holds a reference, so the vector must outlive the sink.
    explicit CadSink(std::vector<ElevationItem>& items) : items_(items) {}
    void Origin(float, float) override {}
    // The width stays in force until the next call and decides whether Line treats its input as a
    // brace.
    void Pen(int16_t width) override { pen_ = width; }
    float FontSize() const override { return 7; }
    void FontSize(float) override {}
    void Line(float x1, float y1, float x2, float y2) override {
        // Pen 1 inside the member drawers draws the braces only.
        if (pen_ == 1) {
            BraceLines(x1, y1, x2, y2, items_);
            return;
        }
        items_.push_back({ElevationItem::kLine, x1, y1, x2, y2, {}});
    }
    // Both ends get y1, which keeps the text level whatever lower edge the drawer passes. BoxText
    // does the same and drops the box itself.
    void Text(const std::string& text, float x1, float y1, float x2, float, int16_t) override {
        items_.push_back({ElevationItem::kName, x1, y1, x2, y1, text});
    }
    void BoxText(const std::string& text, float x1, float y1, float x2, float,
                 int16_t) override {
        items_.push_back({ElevationItem::kName, x1, y1, x2, y1, text});
    }
    void SizeLabel(const std::string& label, float left, float yTop, float right,
                   float) override {
        // The label sits one millimetre above the member's top edge, clear of its line.
        items_.push_back({ElevationItem::kLabel, left, yTop + 1, right, yTop + 1, label});
    }
    void MemberDrawn() override { ++count; }

    int32_t count = 0;

private:
    std::vector<ElevationItem>& items_;
    int16_t pen_ = 0;
};

// The line through (px, py) along (dx, dy) cut at the sides of the box.
void ClippedLine(float px, float py, float dx, float dy, float xa, float ya, float xb, float yb,
                 std::vector<ElevationItem>& items) {
    // Points on the line are p + t * d. Each box side the line can meet gives a t, and the
    // smallest and largest valid ones bound the visible piece. The tolerance keeps hits at a
    // corner that rounding pushed slightly outside.
    constexpr float eps = 0.01f;
    float tMin = 0, tMax = 0;
    int hits = 0;
    auto take = [&](float t) {
        // The first hit sets both bounds, because the initial zeros are not real hits and must not
        // take part in the comparison.
        if (hits == 0 || t < tMin) tMin = hits == 0 ? t : std::min(tMin, t);
        if (hits == 0 || t > tMax) tMax = hits == 0 ? t : std::max(tMax, t);
        ++hits;
    };
    // A line parallel to a pair of sides never crosses them, and skipping that pair also avoids
    // dividing by zero.
    if (dx != 0.0f) {
        for (float x : {xa, xb}) {
            const float t = (x - px) / dx;
            const float y = py + t * dy;
            if (y >= ya - eps && y <= yb + eps) take(t);
        }
    }
    if (dy != 0.0f) {
        for (float y : {ya, yb}) {
            const float t = (y - py) / dy;
            const float x = px + t * dx;
            if (x >= xa - eps && x <= xb + eps) take(t);
        }
    }
    // Fewer than two hits means the line misses the box. Two hits with the same t mean it only
    // touches a corner, and nothing is drawn for that either.
    if (hits < 2 || tMax - tMin <= 0.0f) return;
    items.push_back({ElevationItem::kLine, px + tMin * dx, py + tMin * dy, px + tMax * dx,
                     py + tMax * dy, {}});
}

}  // namespace

// Adds the centre line and two parallels 50 mm to either side, cut to the centre line's bounding
// box. From (0,0) to (3000,4000) the length is 5000 and the offset (-40,30), so one parallel runs
// from about (0,83.3) to (2937.5,4000). For a level or upright line the box has no thickness, and
// only the centre line remains.
void BraceLines(float x1, float y1, float x2, float y2, std::vector<ElevationItem>& items) {
    items.push_back({ElevationItem::kLine, x1, y1, x2, y2, {}});
    const float dx = x2 - x1, dy = y2 - y1;
    const float len = std::hypot(dx, dy);
    // A line of zero length keeps its centre item but has no direction to offset from; going on
    // would divide by zero.
    if (len <= 0.0f) return;
    const float nx = -dy / len * 50.0f, ny = dx / len * 50.0f;
    const float xa = std::min(x1, x2), xb = std::max(x1, x2);
    const float ya = std::min(y1, y2), yb = std::max(y1, y2);
    ClippedLine(x1 + nx, y1 + ny, dx, dy, xa, ya, xb, yb, items);
    ClippedLine(x1 - nx, y1 - ny, dx, dy, xa, ya, xb, yb, items);
}

std::string ElevationLevelName(int level) {
    const int n = gModel.StoreyCount;
    // The order of the tests settles the overlaps. With two storeys and the first wooden storey 1,
    // level 1 is 土台天端, 2 is 2F梁天端 and 3 is 桁天端. If wood starts at storey 2, level 1 becomes 1FL
    // and level 2 becomes 土台天端.
    if (level == n + 1) return "桁天端";
    if (level == std::max<int>(1, gModel.FirstWoodStorey)) return "土台天端";
    if (level == 1) return "1FL";
    return std::to_string(level) + "F梁天端";
}

// Needs a column width and a height for storeys 1 up to the top one. Entry 0, the height below the
// first level, is not checked and may be 0.
bool ElevationSizesKnown(float clmB) {
    if (clmB == 0.0f) return false;
    for (int i = 1; i <= gModel.StoreyCount; ++i)
        if (StoreyH(i) == 0.0f) return false;
    return true;
}

bool ElevationLayoutOf(JikuFrame& frame, const std::string& text, float offZ,
                       ElevationLayout& out) {
    // Output and frame are cleared first, so a sloping line drawn earlier leaves no segment
    // behind. If the text can't be resolved the function returns false and the layout must not be
    // used.
    out = ElevationLayout{};
    frame.JikuSegment = MemberRec{};
    frame.JikuDir = 0;
    if (!JikuLineSpan(text, out.line, out.start, out.length)) return false;
    const JikuLine& line = out.line;
    out.direction = line.direction;
    // A 'Z' line runs between two free points instead of along one axis, so the frame needs the
    // segment itself. MemberOrder may swap its ends, hence the direction is taken afterwards,
    // while the label keeps the ends as they were given.
    if (line.kind == 'Z') {
        frame.JikuSegment.x1 = line.x1;
        frame.JikuSegment.y1 = line.y1;
        frame.JikuSegment.x2 = line.x2;
        frame.JikuSegment.y2 = line.y2;
        frame.JikuDir = line.direction;
        MemberOrder(frame.JikuSegment);
        out.direction = MemberDirection(frame.JikuSegment);
        out.label = "( " + Trimmed(JikuName(0, line.x1)) + " , " + Trimmed(JikuName(1, line.y1)) +
                    " ) - ( " + Trimmed(JikuName(0, line.x2)) + " , " +
                    Trimmed(JikuName(1, line.y2)) + " )";
    } else {
        out.label = Trimmed(JikuName(line.kind == 'X' ? 0 : 1, line.position));
    }
    // The axes crossing the line belong to the other direction, so a line of direction 1 is
    // labelled with axes of direction 0.
    out.axisDir = line.direction == 1 ? 0 : 1;
    const float module = gModel.ModuleLength;
    int first = static_cast<int>(std::lround(JikuPosition(out.axisDir, out.start)));
    // Finds out whether the start lies on the module grid. With a module of 0.91 and a start of
    // 2.73 the float remainder may come out near 0 or near 0.91, and both count as on the grid.
    // Any other remainder starts one axis earlier. The module test comes first, so a zero module
    // never counts.
    const double rest =
        std::fmod(static_cast<double>(out.start), static_cast<double>(module));
    if (module > 0.0f && RoundHalfEven(rest, 3) != 0.0 && RoundHalfEven(rest - module, 3) != 0.0)
        --first;
    // Stepping back must not pass the lowest axis number of the model.
    out.first = std::max(first, static_cast<int>(gModel.XYBase));
    out.last = AxisIndexFrom(out.axisDir, out.start + out.length);

    const int n = gModel.StoreyCount;
    // Levels are indexed from 1, which is why there are two more slots than storeys. With heights
    // 0.5, 2.9 and 2.8 m and no offset, levels 1 to 3 are 500, 3400 and 6200, while heights holds
    // the steps 500, 2900 and 2800 for the dimension chain.
    out.levels.assign(static_cast<size_t>(std::max(n, 0) + 2), 0.0f);
    out.levels[1] = (StoreyH(0) + offZ) * 1000.0f;
    out.heights.push_back(out.levels[1]);
    for (int i = 1; i <= n; ++i) {
        out.levels[static_cast<size_t>(i + 1)] = out.levels[static_cast<size_t>(i)] + StoreyH(i) * 1000.0f;
        out.heights.push_back(StoreyH(i) * 1000.0f);
    }
    return true;
}

int32_t ElevationMembers(JikuFrame& frame, const ElevationLayout& L, float off, float y0,
                         float clmB, std::vector<ElevationItem>& items) {
    // The sink lives on this stack, so frame.sink has to be cleared again before returning.
    CadSink sink(items);
    frame.sink = &sink;
    frame.options.zaiBDOut = 1;
    frame.options.quasiWalls = true;
    frame.options.cad = true;
    MemberIndexScope index;
    const float s = 1000.0f;
    // Half the column width, from millimetres to metres: 105 gives 0.0525.
    const float h = clmB / 2.0f / 1000.0f;
    // The drawers subtract start, so the negated offset moves the members to the right: position
    // 1.82 with offset 0.5 lands at 2320.
    const float start = -off;  // x = (c - start) * s + x0 with x0 = 0
    const int n = gModel.StoreyCount;
    const int startKai = std::max<int>(1, gModel.FirstWoodStorey);
    auto lv = [&](int i) { return y0 + L.levels[static_cast<size_t>(i)]; };
    for (int i = startKai; i <= n; ++i) {
        // The drawers may leave another pen behind in the sink. Resetting it for each level keeps
        // ordinary lines from being taken as braces.
        sink.Pen(2);
        frame.JikuLevelDraw(i + 1, L.direction, L.line.position, s, lv(i), lv(i + 1), 0, h, 0, 100,
                            start, true);
    }
    sink.Pen(2);
    // The lowest wooden level has no storey below it to draw, so the same height is passed for
    // bottom and top.
    frame.JikuLevelDraw(startKai, L.direction, L.line.position, s, lv(startKai), lv(startKai), 0,
                        h, 0, 100, start, true);
    frame.sink = nullptr;
    return sink.count;
}

// ---- DXF ----

void VQDxf::DxfPointOut(DxfFile& f, const std::string& layer, float x, float y) {
    // DXF is read in pairs, a code line followed by its value line. Leaving one out would shift
    // the meaning of everything after it.
    f.Line("  0");
    f.Line("POINT");
    f.Line("  8");
    f.Text(layer);
    f.Line(" 62");
    f.Line("  4");
    f.Line(" 10");
    f.Number(x);
    f.Line(" 20");
    f.Number(y);
}

int16_t VQDxf::DxfDimLineOut(DxfFile& f, const std::string& layer, float x1, float y1, float x2,
                             float y2, float e, int16_t ends, const std::string& text,
                             const std::string&, int16_t colour) {
    // Dimensions are always drawn solid, whatever the member line types.
    const std::string solid = "CONTINUOUS";
    DxfLineOut(f, layer, x1, y1, x2, y2, solid, colour);
    // An empty text means the measured length. ends picks the marked ends: 1 the start, 2 the end,
    // 3 both, 0 neither.
    const std::string t = text.empty() ? LengthText(std::hypot(x2 - x1, y2 - y1)) : text;
    DxfTextOut(f, layer, "", "", 0, x1, y1, x2, y2, t, static_cast<float>(drawScale_), 1);
    if (ends > 0) {
        if (ends == 1 || ends == 3) DxfPointOut(f, layer, x1, y1);
        if (ends == 2 || ends == 3) DxfPointOut(f, layer, x2, y2);
    }
    if (ends > 0 && e != 0.0f) {
        // Turns the direction a quarter clockwise, so extension lines go to the right of the
        // dimension for a positive e and to the left for a negative one. Drawn left to right, a
        // positive e points down; drawn upwards, it points right.
        const double theta = static_cast<double>(VectorAngle(x2 - x1, y2 - y1)) - 1.570796327;
        const float ex = static_cast<float>(e * std::cos(theta));
        const float ey = static_cast<float>(e * std::sin(theta));
        if (ends == 1 || ends == 3) DxfLineOut(f, layer, x1, y1, x1 + ex, y1 + ey, solid, colour);
        if (ends == 2 || ends == 3) DxfLineOut(f, layer, x2, y2, x2 + ex, y2 + ey, solid, colour);
    }
    return 3;
}

void VQDxf::DxfChainDimOut(DxfFile& f, const std::string& layer, float x, float y,
                           const std::vector<float>& values, int16_t direction, float e,
                           int16_t mode) {
    DxfPointOut(f, layer, x, y);
    if (e != 0.0f && (mode == 1 || mode == -1)) {
        if (direction == 1)
            DxfLineOut(f, layer, x, y, x + e, y, "", 0);
        else
            DxfLineOut(f, layer, x, y, x, y + e, "", 0);
    }
    // Each value moves the point on from the previous end, up for direction 1 and sideways
    // otherwise. Modes 2 and 3 dimension every step, and -3 just the last. Heights 500, 2900 and
    // 2800 in mode 2 give spans 0 to 500, 500 to 3400 and 3400 to 6200.
    for (size_t i = 0; i < values.size(); ++i) {
        const float px = x, py = y;
        if (direction == 1)
            y += values[i];
        else
            x += values[i];
        if (e == 0.0f) continue;
        if (mode == 2 || mode == 3)
            DxfDimLineOut(f, layer, px, py, x, y, e, 3, LengthText(values[i]), "", 0);
        else if (mode == -3 && i + 1 == values.size())
            DxfDimLineOut(f, layer, px, py, x, y, e, 2, LengthText(values[i]), "", 0);
    }
}

// Writes one elevation on its own layer and returns its member count. An unresolved line returns 0
// before anything is written. The text must not be empty, since its first character starts the
// layer name: an X line at index 2 gets "X-2".
int32_t VQDxf::JikuFrameWrite(DxfFile& f, int index, const std::string& text) {
    JikuFrame frame;
    frame.options = jikuOptions_;
    frame.options.cantiOwnSize = true;
    ElevationLayout L;
    if (!ElevationLayoutOf(frame, text, jikuOffZ_, L)) return 0;
    const float module = gModel.ModuleLength;
    // Leaves a margin for labels and dimensions: a module of 0.91 m puts the left edge at 1820 and
    // the ground at 4550.
    const float xL = 2.0f * module * 1000.0f;
    const float y0 = 5.0f * module * 1000.0f;
    const float S = static_cast<float>(drawScale_);
    // The spacing unit for labels and dimension rows grows with the scale, so the gaps look the
    // same on paper. A scale value of 100 makes it 700.
    const float B = 7.0f * S;
    const float off = L.line.direction == 1 ? drawOffX_ : drawOffY_;
    const std::string layer = text.substr(0, 1) + "-" + std::to_string(index);
    if (layerList_.size() < static_cast<size_t>(index) + 1) layerList_.resize(static_cast<size_t>(index) + 1);
    const int16_t code = MemberLine(1);
    // One number packs two settings, with the line type in the hundreds and the colour below: 203
    // would be type 2 and colour 3.
    LayerRegister(layer, Color(code % 100), LineName(code / 100));
    topLayer_ = DxfValueText(layer);

    DxfTextOut(f, layer, "", "", 0, xL, y0 - 4 * B, xL + 1000, y0 - 4 * B, L.label, 0, 0);
    DxfLineOut(f, layer, xL, y0, (L.start + L.length + off) * 1000.0f + 2000.0f, y0, "", 0);
    const int n = gModel.StoreyCount;
    const float top = L.levels[static_cast<size_t>(n + 1)];
    DxfChainDimOut(f, layer, xL + B, y0, L.heights, 1, 3 * B, 2);
    DxfDimLineOut(f, layer, xL, y0, xL, y0 + top, 4 * B, 2, "", "", 0);
    DxfPointOut(f, layer, xL, y0);
    DxfPointOut(f, layer, xL, y0 + top);
    for (int l = 1; l <= n + 1; ++l) {
        const float y = y0 + L.levels[static_cast<size_t>(l)];
        DxfTextOut(f, layer, "", "", 0, xL + B, y, xL + 4 * B, y, ElevationLevelName(l), S, 2);
    }
    const float xs = (L.start + off) * 1000.0f;
    DxfDimLineOut(f, layer, xs, y0 - 4 * B, xs + L.length * 1000.0f, y0 - 4 * B, -2 * B, 3, "", "",
                  0);
    const int base = gModel.XYBase;
    float firstPos = 0;
    // If the first axis lies beyond the start of the line, the piece before it gets its own
    // dimension. Rounding to three decimals stops float noise from producing a dimension of zero
    // length.
    if (JikuAxisPos(L.axisDir, L.first - base, firstPos) && RoundHalfEvenF(firstPos - L.start, 3) > 0.0f) {
        DxfPointOut(f, layer, xs, y0 - 3 * B);
        DxfDimLineOut(f, layer, xs, y0 - 3 * B, (firstPos + off) * 1000.0f, y0 - 3 * B, -B, 2, "",
                      "", 0);
    }
    for (int a = L.first; a <= L.last; ++a) {
        float pos = 0;
        if (!JikuAxisPos(L.axisDir, a - base, pos)) break;
        const float x = (pos + off) * 1000.0f;
        DxfTextOut(f, layer, "", "", 0, x - 1000, y0 - 5 * B, x + 1000, y0 - 5 * B,
                   Trimmed(JikuName(L.axisDir, pos)), S, 1);
        float next = 0;
        // The span to the next axis is skipped at the last one, so n axes get n - 1 dimensions.
        // Each marks only its far end, which is why the first axis gets a separate point.
        if (a < L.last && JikuAxisPos(L.axisDir, a + 1 - base, next))
            DxfDimLineOut(f, layer, x, y0 - 3 * B, (next + off) * 1000.0f, y0 - 3 * B, -B, 2, "",
                          "", 0);
        if (a == L.first) DxfPointOut(f, layer, x, y0 - 3 * B);
    }

    std::vector<ElevationItem> items;
    // The same offset and ground height as in the frame above must be passed, or the members would
    // not line up with their dimensions.
    const int32_t count = ElevationMembers(frame, L, off, y0, clmB_, items);
    for (const ElevationItem& it : items) {
        switch (it.kind) {
            case ElevationItem::kLine:
                DxfLineOut(f, layer, it.x1, it.y1, it.x2, it.y2, "", 0);
                break;
            case ElevationItem::kLabel:
                DxfTextOut(f, layer, "", "", 0, it.x1, it.y1, it.x2, it.y2, it.text, S, 1);
                break;
            case ElevationItem::kName:
                DxfTextOut(f, layer, "", "", 0, it.x1, it.y1, it.x2, it.y2, it.text, 0, 1);
                break;
        }
    }
    return count;
}

// Returns the members drawn, or 0 when there was nothing to draw, the drawing was refused or
// writing failed. jikuRefused_ separates the refusals from the rest.
int32_t VQDxf::JikuGumi(const std::string& path, const std::vector<std::string>& lines) {
    lastError_.clear();
    jikuRefused_ = false;
    if (lines.empty() || path.empty()) return 0;
    if (lines.size() == 1 && lines[0].empty()) return 0;
    if (lines.size() == 2 && lines[1].empty()) return 0;
    // The layers of an earlier drawing must not carry over, because this writer can produce
    // several files in its lifetime.
    layerList_.assign(1, "");
    topLayer_.clear();
    JikuOffGroup(0, 0, 0);
    if (!ElevationSizesKnown(clmB_)) {
        MsgBox(kElevationSizeMessage);
        jikuRefused_ = true;
        return 0;
    }
    if (!DrawingTablesMake(DxfDrawing::kFramingElevation)) {
        jikuRefused_ = true;
        return 0;
    }
    DxfFile f;
    if (!EntitiesBegin(f, path)) return 0;
    int32_t count = 0;
    // Every line looks up what stands on it: through the member grid, made
    // once for the drawing, which only reads the members.
    const MemberIndexScope index;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        if (jikuProgress_) jikuProgress_(lines[i]);
        count += JikuFrameWrite(f, static_cast<int>(i), lines[i]);
    }
    if (count == 0) {
        // Nothing to show: the target is left as it was.
        const std::string temp = f.Path();
        // The file is closed before it is removed, since Windows refuses to delete a file that is
        // open.
        f.Close();
        std::remove(temp.c_str());
        return 0;
    }
    const int32_t status = DrawingFinish(f, path, DxfDrawing::kFramingElevation);
    if (status == -1) jikuRefused_ = true;
    // A status of 0 is success. Any other gives 0 members, and only -1 is also recorded as a
    // refusal.
    return status == 0 ? count : 0;
}

// ---- Jw_cad ----

std::string jwcad::JwTextCmd(std::string_view text, float x, float y, int16_t alignment) const {
    const std::string clean = JwTextClean(text);
    // The width is measured on the cleaned text, as that is what gets written. With a width of 600
    // and x at 1000, centring starts the text at 700 and right alignment at 400.
    const float w = JwTextWidth(clean);
    if (alignment == 1) x -= w / 2.0f;
    if (alignment == 2) x -= w;
    return "ch " + ShortestText(x) + " " + ShortestText(y) + " 1000 0 \"" + clean;
}

void jwcad::JwPointText(JwFile& file, float x, float y) const {
    file.Put("pt " + JwNumber2(x) + " " + JwNumber2(y));
}

// Follows the rules of DxfDimLineOut for ends, the sign of e and an empty text, so both formats
// show the same dimensions. Change the two together.
int16_t jwcad::JwDimLineText(JwFile& file, float x1, float y1, float x2, float y2, float e,
                             int16_t ends, const std::string& text) const {
    file.Put("msg");
    file.Put(JwLineText(x1, y1, x2, y2));
    const std::string t = text.empty() ? LengthText(std::hypot(x2 - x1, y2 - y1)) : text;
    // A dimension text: the command word only, the text itself untouched.
    std::string cmd = JwAlignText(t, x1, y1, x2, y2, 1, 1);
    if (cmd.compare(0, 2, "ch") == 0) cmd.replace(0, 2, "cs");
    file.Put(cmd);
    if (ends > 0) {
        file.Put("pt1");
        if (ends == 1 || ends == 3) JwPointText(file, x1, y1);
        if (ends == 2 || ends == 3) JwPointText(file, x2, y2);
    }
    if (ends > 0 && e != 0.0f) {
        const double theta = static_cast<double>(VectorAngle(x2 - x1, y2 - y1)) - kHalfPi;
        const float ex = static_cast<float>(e * std::cos(theta));
        const float ey = static_cast<float>(e * std::sin(theta));
        if (ends == 1 || ends == 3) file.Put(JwLineText(x1, y1, x1 + ex, y1 + ey));
        if (ends == 2 || ends == 3) file.Put(JwLineText(x2, y2, x2 + ex, y2 + ey));
    }
    return 3;
}

// The Jw_cad twin of DxfChainDimOut, with the same meaning of direction and mode.
void jwcad::JwChainDimText(JwFile& file, float x, float y, const std::vector<float>& values,
                           int16_t direction, float e, int16_t mode) const {
    file.Put("pt1");
    JwPointText(file, x, y);
    if (e != 0.0f && (mode == 1 || mode == -1)) {
        if (direction == 1)
            file.Put(JwLineText(x, y, x + e, y));
        else
            file.Put(JwLineText(x, y, x, y + e));
    }
    for (size_t i = 0; i < values.size(); ++i) {
        const float px = x, py = y;
        if (direction == 1)
            y += values[i];
        else
            x += values[i];
        if (e == 0.0f) continue;
        if (mode == 2 || mode == 3)
            JwDimLineText(file, px, py, x, y, e, 3, LengthText(values[i]));
        else if (mode == -3 && i + 1 == values.size())
            JwDimLineText(file, px, py, x, y, e, 2, LengthText(values[i]));
    }
}

// Writes one elevation with its ground line at y = 0 and x straight from the model, so unlike the
// DXF version it adds no horizontal offset. Labels and height dimensions stand to the left, at
// -4000 for a scale value of 100.
int16_t jwcad::JikuFrameWrite(JwFile& file, int16_t layer, const std::string& text) {
    JikuFrame frame;
    frame.options = jikuOptions_;
    ElevationLayout L;
    if (!ElevationLayoutOf(frame, text, groupOffZ_, L)) return 0;
    const float S = static_cast<float>(drawScale_);
    const float B = 7.0f * S;
    const float xl = -40.0f * S;
    // The layer is a single hexadecimal digit, so it has to lie between 0 and 15; JikuGumi passes
    // a remainder of 16.
    file.Put("ly" + Hex(layer) + " 1");
    file.Put("lyn" + JwTextClean(text));
    JwPenWrite(file, 1);
    file.Put(JwAlignText(L.label, xl, -10.0f * S, xl + 1.0f, -10.0f * S, 0, 0));
    file.Put(JwLineText(xl, 0, (L.start + L.length) * 1000.0f + 2000.0f, 0));
    const int n = gModel.StoreyCount;
    const float top = L.levels[static_cast<size_t>(n + 1)];
    JwChainDimText(file, xl + B, 0, L.heights, 1, 3 * B, 2);
    JwDimLineText(file, xl, 0, xl, top, 4 * B, 2, "");
    JwPointText(file, xl, 0);
    for (int l = 1; l <= n + 1; ++l) {
        const float y = L.levels[static_cast<size_t>(l)];
        file.Put(JwAlignText(ElevationLevelName(l), xl, y, xl + 4 * B, y, 1, 2));
    }
    JwDimLineText(file, L.start * 1000.0f, -4 * B, (L.start + L.length) * 1000.0f, -4 * B, -2 * B,
                  3, "");
    const int base = gModel.XYBase;
    for (int a = L.first; a <= L.last; ++a) {
        float pos = 0;
        if (!JikuAxisPos(L.axisDir, a - base, pos)) break;
        const float x = pos * 1000.0f;
        file.Put(JwTextCmd(Trimmed(JikuName(L.axisDir, pos)), x, -5 * B, 1));
        float next = 0;
        if (a < L.last && JikuAxisPos(L.axisDir, a + 1 - base, next))
            JwDimLineText(file, x, -3 * B, next * 1000.0f, -3 * B, -B, 2, "");
        if (a == L.first) JwPointText(file, x, -3 * B);
    }
    JwPenWrite(file, 2);
    std::vector<ElevationItem> items;
    const int32_t count = ElevationMembers(frame, L, 0, 0, clmB_, items);
    for (const ElevationItem& it : items) {
        switch (it.kind) {
            case ElevationItem::kLine:
                file.Put(JwLineText(it.x1, it.y1, it.x2, it.y2));
                break;
            case ElevationItem::kLabel:
                file.Put(JwAlignText(it.text, it.x1, it.y1, it.x2, it.y2, 1, 1));
                break;
            case ElevationItem::kName:
                file.Put(JwAlignText(it.text, it.x1, it.y1, it.x2, it.y2, 0, 1));
                break;
        }
    }
    // Capped because a larger count would wrap when narrowed: 40000 would turn into -25536.
    return static_cast<int16_t>(std::min<int32_t>(count, 32767));
}

int16_t jwcad::JikuGumi(const std::string& path, const std::vector<std::string>& lines) {
    lastError_.clear();
    jikuRefused_ = false;
    if (lines.empty() || path.empty()) return 0;
    if (lines.size() == 1 && lines[0].empty()) return 0;
    if (!ElevationSizesKnown(clmB_)) {
        MsgBox(kElevationSizeMessage);
        jikuRefused_ = true;
        return 0;
    }
    if (fontNo_ == 0) fontNo_ = 2;
    // The group digit as the dialog offers it ("0".."F"); anything else is group 0.
    int group = 0;
    // The length and digit tests come first, so stoi always has something to convert and can't
    // throw. The cast is needed because isxdigit is undefined for negative characters, which bytes
    // of Japanese text can be.
    if (groupName_.size() == 1 && std::isxdigit(static_cast<unsigned char>(groupName_[0])))
        group = std::stoi(groupName_, nullptr, 16);
    JwFile f;
    f.Put("cn" + std::to_string(fontNo_));
    f.Put("lg" + Hex(group));
    f.Put("lgn軸組図");
    int32_t count = 0;
    int k = 0;
    // Every line looks up what stands on it: through the member grid, made
    // once for the drawing, which only reads the members.
    const MemberIndexScope index;
    for (const std::string& text : lines) {
        if (text.empty()) continue;
        // A group has 16 layers, so the seventeenth drawn line opens the next group: starting from
        // group 2, k = 16 switches to 3. Blank lines don't raise k and use up no layer.
        if (k > 0 && k % 16 == 0) {
            const int g = group + k / 16;
            f.Put("lg" + Hex(g));
            f.Put("lgn軸組図" + std::to_string(g));
        }
        if (jikuProgress_) jikuProgress_(text);
        count += JikuFrameWrite(f, static_cast<int16_t>(k % 16), text);
        ++k;
    }
    // The text has been gathered in memory so far, so returning here leaves any existing file
    // untouched.
    if (count == 0) return 0;
    if (!f.Save(path, &lastError_)) return 0;
    return static_cast<int16_t>(std::min<int32_t>(count, 32767));
}

}  // namespace zel
