/*
 * Turns the text of a frame line into a span on the plan and draws the elevation of that line into
 * an ElevationSink. A text goes through JikuLineParse and JikuLineSpan, which scans the model for
 * the line's extent, and the result drives JikuFrameDraw. That method draws the level column, then
 * storey by storey hands members to JikuLevelDraw, JikuGirdDraw and JikuColmWallDraw, with
 * JikuPostDraw for the columns left over, and ends with the sill and the axis row. The drawing
 * helpers read sink, JikuSegment and JikuDir, so JikuFrameDraw has to set these first. Plan
 * coordinates are in metres and become page units through x = (c - start) * scale + x0.
 */
#include "cad/jiku_frame.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/apptype.h"
#include "common/numrules.h"
#include "horizontal/mituke_model.h"
#include "horizontal/wind_force.h"
#include "model/axis_coord.h"
#include "model/axis_table.h"
#include "model/cadfunc.h"
#include "model/level_relations.h"
#include "model/member_index.h"
#include "model/member_lookup.h"
#include "model/member_search.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "model/zone_levels.h"
#include "model/zoning.h"

namespace zel {

namespace {

float R2(float v) { return RoundHalfEvenF(v, 2); }
// Plan coordinates are compared after rounding to three decimals, so that float noise from sums
// and conversions does not part two members on the same line.
float R3(float v) { return RoundHalfEvenF(v, 3); }
// Rounds the difference, not the two values: 1.0004 and 1.0006 are equal here, although R3 would
// turn them into 1.000 and 1.001.
bool Eq3(float a, float b) { return R3(a - b) == 0.0f; }

std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return "";
    const auto e = s.find_last_not_of(' ');
    return s.substr(b, e - b + 1);
}

int16_t TopStorey() { return gModel.StoreyCount; }

// The first storey of the wind work: 2 for a mixed structure whose lowest
// storey is not calculated.
int16_t WindStart() {
    // The call has to come before the read of WindStartKai below. A value under 1 is raised to 1,
    // so callers can use the result as a storey number.
    WindStartKaiSet();
    return gMituke.WindStartKai < 1 ? int16_t{1} : gMituke.WindStartKai;
}

// Index 0 is the height from the ground to the first level, index i the height of storey i. An
// index outside the table counts as height 0.
float StoreyHeight(int i) {
    return i >= 0 && i < static_cast<int>(gModel.StoreyHeights.size())
               ? gModel.StoreyHeights[static_cast<size_t>(i)]
               : 0.0f;
}

// The sign of ref tells the table: -5 is slot 5 of kCgrd, 5 is slot 5 of kGird, and 0 means no
// member. The record in out may be used only after a true result.
bool GirdRec(int level, int32_t ref, MemberRec& out) {
    if (ref == 0) return false;
    return MemberGet(ref < 0 ? kind::kCgrd : kind::kGird, level, std::abs(ref), out) != 0 &&
           IsUsedSlot(out.x1);
}

// Calls f for the used slots of a kind's level up to the first slot whose
// x1 is 0 or beyond 9999.
template <typename F>
void Scan(int k, int level, F f) {
    // Slot numbers count from 1 while the array counts from 0, and f gets the slot number. A slot
    // that is neither empty nor used is passed over and the scan goes on. A return inside f skips
    // that member but does not stop the scan.
    const MemberArray& a = gMembers.plain[static_cast<size_t>(k)];
    if (!a.HasLevel(level)) return;
    const MemberRec* s = a.LevelData(level);
    for (int32_t i = 1; i <= a.Capacity(); ++i) {
        const MemberRec& m = s[i - 1];
        if (IsEmptySlot(m.x1) || m.x1 > 9999.0f) return;
        if (IsUsedSlot(m.x1)) f(i, m);
    }
}

// Scan for the members whose widened box meets the box (x0, y0)-(x1, y1),
// in number order: through the member grid when one is open, so that a
// frame line looks only at what stands near it. f must do nothing for a
// member away from the box.
template <typename F>
void ScanBox(int k, int level, IndexShape shape, float x0, float y0, float x1, float y1, F f) {
    // With no grid open the box and shape play no part and f sees the used slots of the whole
    // level, so f has to repeat its own position test.
    if (!MemberIndexActive()) {
        Scan(k, level, f);
        return;
    }
    EachUsedMemberNear(k, level, shape, x0, y0, x1, y1, f);
}

// The box of the frame line y = p (direction 1) or x = p (direction 2)
// across the whole plan.
constexpr float kFar = 1e6f;
// The box has no thickness across the line: direction 1 with p = 3.64 gives (-1e6, 3.64)-(1e6,
// 3.64). Members a rounding step away are still found because the search widens their boxes.
void LineBox(int16_t direction, float p, float& x0, float& y0, float& x1, float& y1) {
    const bool d1 = direction == 1;
    x0 = d1 ? -kFar : p;
    x1 = d1 ? kFar : p;
    y0 = d1 ? p : -kFar;
    y1 = d1 ? p : kFar;
}

// A value under 10 gets a blank after the hyphen, so 3.64 becomes "X- 3.64" and 12.5 becomes
// "X-12.5". The texts are compared and stored as they are, so the blank is part of the label.
std::string Hyphened(char kind, float v) {
    std::string t(1, kind);
    t += v < 10.0f ? "- " : "-";
    t += ShortestText(v);
    return t;
}

}  // namespace

// ---- frame-line texts ----------------------------------------------------

std::string JikuLineLabel(char kind, float position) {
    return Hyphened(kind, RoundHalfEvenF(position, 4));
}

// The four numbers stand in the order in which JikuLineParse reads them back: x1, y1, x2, y2,
// parted by slashes and without the blank used for X and Y lines.
std::string JikuDiagonalLabel(float x1, float y1, float x2, float y2) {
    return "Z-" + ShortestText(RoundHalfEvenF(x1, 4)) + "/" + ShortestText(RoundHalfEvenF(y1, 4)) +
           "/" + ShortestText(RoundHalfEvenF(x2, 4)) + "/" + ShortestText(RoundHalfEvenF(y2, 4));
}

bool JikuLineParse(const std::string& text, JikuLine& out) {
    // Cleared first, so that a text that cannot be read leaves a default line and not the values
    // of an earlier call.
    out = JikuLine{};
    const auto hyphen = text.find('-');
    if (hyphen == std::string::npos || text.empty()) return false;
    const char k = text[0];
    const std::string rest = text.substr(hyphen + 1);
    if (k == 'X' || k == 'Y') {
        out.kind = k;
        // A Y line has a fixed y and runs along X, which is direction 1; an X line runs along Y,
        // direction 2.
        out.direction = k == 'Y' ? 1 : 2;
        out.position = static_cast<float>(Val(rest));
        return true;
    }
    if (k != 'Z') return false;
    float v[4] = {};
    size_t at = 0;
    // Three slashes are required: "Z-1/2/3" fails at the third number, as no slash follows it. The
    // fourth number runs to the end of the text or to a further slash, and what follows that is
    // ignored.
    for (int i = 0; i < 4; ++i) {
        const auto slash = rest.find('/', at);
        if (i < 3 && slash == std::string::npos) return false;
        v[i] = static_cast<float>(Val(rest.substr(at, slash == std::string::npos ? std::string::npos
                                                                                  : slash - at)));
        at = slash == std::string::npos ? rest.size() : slash + 1;
    }
    out.kind = 'Z';
    out.x1 = v[0];
    out.y1 = v[1];
    out.x2 = v[2];
    out.y2 = v[3];
    // The longer run decides along which axis the diagonal is drawn: (0,0)-(4,3) gives direction
    // 1. With equal runs, at 45 degrees, the result is 2.
    out.direction = std::fabs(v[2] - v[0]) > std::fabs(v[3] - v[1]) ? 1 : 2;
    out.position = v[0];
    return true;
}

std::vector<std::string> JikuLineSplit(const std::string& list) {
    std::vector<std::string> out;
    size_t at = 0;
    // The bound includes list.size(), so an empty list or one ending in a comma gets one last pass
    // with an empty entry, which the blank test drops. "X- 1,,Y- 2," gives two entries, each kept
    // with its inner and outer blanks.
    while (at <= list.size()) {
        const auto comma = list.find(',', at);
        std::string e = list.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        if (!Trim(e).empty()) out.push_back(e);
        if (comma == std::string::npos) break;
        at = comma + 1;
    }
    return out;
}

// ---- frame lines of the plan --------------------------------------------

std::string GridLineList() {
    std::string list;
    for (int pass = 0; pass < 2; ++pass) {
        const bool xLines = pass == 0;
        std::vector<float> values;
        for (int storey = 1; storey <= TopStorey(); ++storey) {
            for (int k : {kind::kEwall, kind::kPEwall}) {
                Scan(k, storey, [&](int32_t, const MemberRec& w) {
                    const bool straight = xLines ? R3(w.x1) == R3(w.x2) : R3(w.y1) == R3(w.y2);
                    // A wall counts for the pass whose coordinate is the same at both ends; a wall
                    // with p5 other than 0 gives no line.
                    if (straight && w.p5 == 0.0f) values.push_back(xLines ? w.x1 : w.y1);
                });
            }
        }
        // Coordinate 0 is moved to 9999 so that the sort puts it at the end, where the loop below
        // stops. It gets no label, in keeping with JikuLineSpan, which refuses position 0.
        for (float& v : values)
            if (v == 0.0f) v = 9999.0f;
        std::sort(values.begin(), values.end());
        // After the sort equal labels are neighbours, so comparing with the last one is enough.
        // Positions that differ beyond the fourth decimal fall into one label.
        std::string last;
        for (float v : values) {
            if (v >= 9999.0f) break;
            const std::string e = JikuLineLabel(xLines ? 'X' : 'Y', v);
            // Whole entries compared: "X-12" is not "X-12.5".
            if (e == last) continue;
            last = e;
            list += e + ",";
        }
    }
    // Diagonals are added only to a list that already has an axis-parallel line. Both parts end
    // each entry with a comma, so exactly one comma is left to remove.
    if (!list.empty()) {
        list += DiagonalLineList();
        list.pop_back();
    }
    return list;
}

std::string DiagonalLineList() {
    std::string list;
    const MemberArray& walls = gMembers.plain[kind::kWall];
    const int first = WindStart();
    const int top = TopStorey();
    if (!walls.Created()) return list;
    for (int32_t i = 1; i <= walls.Capacity(); ++i) {
        int b = 0;
        MemberRec seg;
        int16_t code = 0;
        for (int level = first; level <= top; ++level) {
            // A missing level or an empty slot ends the search for this wall number, while a slot
            // merely not in use lets it go on to the next level.
            if (!walls.HasLevel(level)) break;
            const MemberRec& w = walls.At(level, i);
            if (IsEmptySlot(w.x1)) break;
            if (!IsUsedSlot(w.x1)) continue;
            const int16_t d = MemberDirection(w);
            // Direction codes 1, 2 and 9 give no diagonal line. The first level with another code
            // supplies the segment to start from.
            if (d > 2 && d != 9) {
                b = level;
                seg = w;
                code = d;
                break;
            }
        }
        if (b == 0) continue;
        // The relation is tested against this fixed copy while seg grows. Testing against seg
        // would make the outcome depend on the order in which the walls are scanned.
        const MemberRec base = seg;
        for (int level = b + 1; level <= top; ++level) {
            Scan(kind::kWall, level, [&](int32_t, const MemberRec& k) {
                if (MemberDirection(k) != code || std::abs(MemberRelation(base, k)) <= 6) return;
                if (k.x1 < seg.x1 || k.y1 < seg.y1) {
                    seg.x1 = k.x1;
                    seg.y1 = k.y1;
                }
                if (k.x2 > seg.x2 || k.y2 > seg.y2) {
                    seg.x2 = k.x2;
                    seg.y2 = k.y2;
                }
            });
        }
        list += JikuDiagonalLabel(seg.x1, seg.y1, seg.x2, seg.y2) + ",";
    }
    return list;
}

// position goes in as the coordinate of the line and comes back as the start of its extent. With
// columns at 1.82 and 9.1 on the line it returns 7.28 and sets position to 1.82. When nothing
// stands on the line it returns 0 and leaves position alone.
float GridLineExtent(int16_t direction, float& position) {
    const float p = R2(position);
    bool found = false;
    float lo = 0, hi = 0;
    // The first value sets both ends. Starting from 0 instead would stretch the extent of a plan
    // that lies away from the origin back to 0.
    auto widen = [&](float v) {
        if (!found) {
            lo = hi = v;
            found = true;
        } else {
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    };
    const bool d1 = direction == 1;
    float bx0 = 0, by0 = 0, bx1 = 0, by1 = 0;
    LineBox(direction, position, bx0, by0, bx1, by1);
    for (int storey = 1; storey <= TopStorey(); ++storey) {
        ScanBox(kind::kColm, storey, IndexShape::kPoint, bx0, by0, bx1, by1,
                [&](int32_t, const MemberRec& c) {
                    if (R2(d1 ? c.y1 : c.x1) == p) widen(d1 ? c.x1 : c.y1);
                });
    }
    // Beams on top of a storey are stored one level higher, hence storey + 1. They are read from
    // the first storey of the wind work, while the columns above are read from storey 1.
    for (int storey = WindStart(); storey <= TopStorey(); ++storey) {
        ScanBox(kind::kGird, storey + 1, IndexShape::kSegment, bx0, by0, bx1, by1,
                [&](int32_t, const MemberRec& g) {
            const float a1 = R2(d1 ? g.y1 : g.x1), a2 = R2(d1 ? g.y2 : g.x2);
            // A kGird beam widens the extent when it lies on the line or when its ends stand on
            // either side of it. The kCgrd members below count only when they lie on the line.
            if ((a1 == a2 && a1 == p) || (a1 < p && a2 > p)) {
                widen(d1 ? g.x1 : g.y1);
                widen(d1 ? g.x2 : g.y2);
            }
        });
        ScanBox(kind::kCgrd, storey + 1, IndexShape::kSegment, bx0, by0, bx1, by1,
                [&](int32_t, const MemberRec& g) {
            const float a1 = R2(d1 ? g.y1 : g.x1), a2 = R2(d1 ? g.y2 : g.x2);
            if (a1 == a2 && a1 == p) {
                widen(std::min(d1 ? g.x1 : g.y1, d1 ? g.x2 : g.y2));
                widen(std::max(d1 ? g.x1 : g.y1, d1 ? g.x2 : g.y2));
            }
        });
    }
    if (!found) return 0.0f;
    position = lo;
    return hi - lo;
}

// Finds the first axis that is not before the position, to three decimals, and returns its number,
// counted from 1. With axes at 0, 0.91 and 1.82, position 1.0 gives the axis at 1.82. A position
// past the table gives the last axis, and an unknown direction or an empty table gives 0.
int16_t AxisIndexFrom(int16_t axisDirection, float position) {
    if (axisDirection != 0 && axisDirection != 1) return 0;
    const std::vector<float>& v = gModel.Axes.pos[static_cast<size_t>(axisDirection)];
    const int base = gModel.XYBase;
    const int last = gModel.Axes.Last();
    int16_t lastNo = 0;
    // Every elevation asks: the table read in place, up to the first axis
    // not in it.
    for (int index = 1 - base; index <= last; ++index) {
        const int at = index - JikuTable::kFirst;
        if (at < 0 || at >= static_cast<int>(v.size())) break;
        lastNo = static_cast<int16_t>(index + base);
        if (RoundHalfEvenF(v[static_cast<size_t>(at)] - position, 3) >= 0.0f) return lastNo;
    }
    return lastNo;
}

float GirdDepthAtPoint(int level, float x, float y, int16_t side) {
    // With these application types the depth is 0 at every point, so JikuGirdDraw draws the column
    // it finds under a crossing member without regard to beams along the line.
    if (CurrentAppType == 1 || CurrentAppType == 3) return 0.0f;
    // The beams meeting the point as GirdSidesAtPoint finds them (ends or
    // passing through), those along X on side 1 and along Y on side 2;
    // through the member grid when one is open.
    float d = 0;
    EachUsedMemberNear(kind::kGird, level, IndexShape::kSegment, x, y, x, y,
                       [&](int32_t, const MemberRec& g) {
                           const int16_t dir = MemberDirection(g);
                           if (dir == 3 || dir == 4 || PointOnMember(g, x, y) == 0) return;
                           const bool alongY = dir == 1;
                           if ((side == 1 && alongY) || (side == 2 && !alongY)) return;
                           d = std::max(d, g.p3);
                       });
    return d;
}

bool JikuLineSpan(const std::string& text, JikuLine& line, float& start, float& length) {
    if (!JikuLineParse(text, line)) return false;
    // A stored list read from a file: a position no plan can hold is no line.
    for (float v : {line.position, line.x1, line.y1, line.x2, line.y2})
        if (!std::isfinite(v) || std::fabs(v) > kMaxAxisPosition) return false;
    if (line.kind == 'Z') {
        if (line.x1 == 0.0f) return false;
        // For a diagonal, start and length are measured along the drawing axis, not along the
        // slope: (1,1)-(5,4) has direction 1, start 1 and length 4, although the segment itself is
        // 5 long.
        start = line.direction == 1 ? line.x1 : std::min(line.y1, line.y2);
        length = line.direction == 1 ? std::fabs(line.x2 - line.x1) : std::fabs(line.y2 - line.y1);
        return true;
    }
    if (line.position == 0.0f) return false;
    // start is both input and output of GridLineExtent, so it must hold the line's position before
    // the call. If no member is found it keeps that position, length is 0 and the line still
    // counts as readable.
    start = line.position;
    length = GridLineExtent(line.direction, start);
    return true;
}

// Keeps the result of the model scans, so that one line can be drawn in several pieces through the
// second JikuFrameDraw without scanning again. It holds as long as the model does not change.
JikuLineSpanned JikuLineSpanOf(const std::string& text) {
    JikuLineSpanned s;
    s.ok = JikuLineSpan(text, s.line, s.start, s.length);
    return s;
}

std::vector<float> JikuLevelHeights(float scale, bool widthFlag) {
    const int n = gModel.StoreyCount;
    // Entry 0 is the ground, entry 1 the lowest level and entry i + 1 the top of storey i. There
    // are at least two entries, so y[1] exists even with no storeys.
    std::vector<float> y(static_cast<size_t>(std::max(n, 0) + 2), 0.0f);
    y[1] = StoreyHeight(0) * scale;
    for (int i = 1; i <= n; ++i) {
        float h = StoreyHeight(i);
        // Without member widths a storey is drawn at least 2.8 m high. Heights 0.5, 2.9 and 2.7 at
        // scale 10 give levels 5, 34 and 62; with widths the last one is 61.
        if (!widthFlag && h < 2.8f) h = 2.8f;
        y[static_cast<size_t>(i + 1)] = y[static_cast<size_t>(i)] + h * scale;
    }
    return y;
}

// ---- one elevation -------------------------------------------------------

float JikuFrame::Along(float x, float y, int16_t direction) const {
    // For a diagonal line the direction handed around is a member direction code and not 1 or 2,
    // so JikuDir decides which coordinate runs along the drawing.
    if (Diagonal()) return JikuDir == 1 ? x : y;
    return direction == 1 ? x : y;
}

float JikuFrame::JikuFrameDraw(ElevationSink& out, const std::string& text, float pageX,
                               float pageY, float scale, float from, float to, bool widthFlag,
                               bool nameFlag) {
    return JikuFrameDraw(out, JikuLineSpanOf(text), pageX, pageY, scale, from, to, widthFlag,
                         nameFlag);
}

float JikuFrame::JikuFrameDraw(ElevationSink& out, const JikuLineSpanned& span, float pageX,
                               float pageY, float scale, float from, float to, bool widthFlag,
                               bool nameFlag) {
    sink = &out;
    // Cleared before the early return, so that the segment of a diagonal drawn earlier does not
    // carry over to this line.
    JikuSegment = MemberRec{};
    if (!span.ok) return 0.0f;
    const JikuLine& line = span.line;
    const float start = span.start, length = span.length;
    int16_t direction = line.direction;
    if (line.kind == 'Z') {
        JikuSegment.x1 = line.x1;
        JikuSegment.y1 = line.y1;
        JikuSegment.x2 = line.x2;
        JikuSegment.y2 = line.y2;
        JikuDir = line.direction;
        // The ends are put in order before the direction code is taken, because the code is read
        // from the order of the ends. From here on direction holds this code for a diagonal.
        MemberOrder(JikuSegment);
        direction = MemberDirection(JikuSegment);
    }
    // The drawing only reads the model: the searches may use the member grid.
    MemberIndexScope index;
    const float saved = out.FontSize();
    out.FontSize(7);
    out.Origin(pageX, pageY);

    const float module = gModel.ModuleLength;
    const int16_t axisDir = (line.kind == 'Z' ? JikuDir : line.direction) == 1 ? 0 : 1;
    // A value of 100 or more for to means that the piece has no right cut, and from = 0 that it
    // has no left cut. The other methods use the same two marks.
    const int16_t last = AxisIndexFrom(axisDir, to >= 100.0f ? start + length : to);
    int first = 0;
    float moved = 0;
    if (from > 0.0f) {
        first = static_cast<int>(std::lround(JikuPosition(axisDir, from)));
        // A later piece is shifted left by whole metres: from 9.1 and start 1.0 give 8.1, cut to
        // 8, which is 80 page units at scale 10.
        moved = static_cast<float>(Fix(from - start)) * scale;
    } else {
        first = static_cast<int>(std::lround(JikuPosition(axisDir, start)));
        const double rest = std::fmod(static_cast<double>(start), static_cast<double>(module));
        // A start that is not a multiple of the module needs the axis before it as well. Two tests
        // are needed because the remainder of a float that is a multiple can come out near 0 or
        // near the module. Start 1.0 with module 0.91 leaves 0.09, so first steps back by one.
        if (module > 0.0f && RoundHalfEven(rest, 3) != 0.0 &&
            RoundHalfEven(rest - module, 3) != 0.0)
            --first;
    }
    // Keeps a - XYBase in the axis row from going below 0.
    first = std::max(first, static_cast<int>(gModel.XYBase));
    // Room for the level column at the left: module 0.91 and scale 10 give 18.2 + 4.55 = 22.75
    // units. The plan coordinate start falls on this x, and callers get it back as the result.
    const float x0 = 2.0f * module * scale + 5.0f * module;

    // The level column at the unmoved origin.
    out.Pen(1);
    const std::vector<float> lv = JikuLevelHeights(scale, widthFlag);
    const int n = gModel.StoreyCount;
    const int startKai = std::max<int>(1, gModel.FirstWoodStorey);
    out.Line(0, 0, 0, lv.back());
    for (int l = 1; l <= n + 1; ++l) {
        const float y = lv[static_cast<size_t>(l)];
        out.Line(0, y, 10, y);
        const float below = l == 1 ? 0.0f : lv[static_cast<size_t>(l - 1)];
        // The text shows the real storey height, not the drawn one: a storey of 2.7 m raised to
        // 2.8 m for the drawing is still marked 2,700.
        const float h = l == 1 ? StoreyHeight(0) : StoreyHeight(l - 1);
        out.Text(HeightText(h), 1, below, l == 1 ? 10 : 20, y, 3);
        std::string name;
        // The order of the tests matters. If the wood starts at storey 1, level 1 takes the sill
        // name; if it starts at storey 2, level 1 is "1FL" and level 2 takes the sill name.
        if (l == n + 1)
            name = "桁天端";
        else if (l == startKai)
            name = "土台天端";
        else if (l == 1)
            name = "1FL";
        else
            name = std::to_string(l) + "F梁天端";
        out.Text(name, 0, y, 15, y, 2);
    }
    // Done after the level column, which has to stay at the left of the page. As the origin is now
    // moved to the left, the ground line starts at x = moved, which is the old origin again.
    if (moved != 0.0f) out.Origin(pageX - moved, pageY);

    // Members, storey by storey, then the sill level.
    out.FontSize(saved);
    // Half the column width, or 0 when members are drawn as single lines. The helpers have no flag
    // for this and test h > 0 instead.
    const float h = widthFlag ? kHalfWidth : 0.0f;
    // The members on top of storey i are those of level i + 1. They lie between lv[i], their base,
    // and lv[i + 1], their top.
    for (int i = startKai; i <= n; ++i) {
        out.Pen(widthFlag ? 2 : 3);
        JikuLevelDraw(i + 1, direction, line.position, scale, lv[static_cast<size_t>(i)],
                      lv[static_cast<size_t>(i + 1)], x0, h, from, to, start, nameFlag);
        JikuPostDraw(i, direction, line.position, lv[static_cast<size_t>(i)],
                     lv[static_cast<size_t>(i + 1)], from, to, x0, scale, h, start);
    }
    if (gModel.MixStructureKind != 0 && n >= 1)
        JikuRcGirdDraw(direction, line.position, scale, lv[1], lv[2], x0, h, from, to, start);
    // The sill is the level startKai itself, so base and top are the same height. JikuLevelDraw
    // and JikuGirdDraw know it by its level number and draw no columns under it.
    out.Pen(widthFlag ? 2 : 3);
    JikuLevelDraw(startKai, direction, line.position, scale, lv[static_cast<size_t>(startKai)],
                  lv[static_cast<size_t>(startKai)], x0, h, from, to, start, nameFlag);

    // The axis row.
    out.FontSize(scale < 10.0f && saved > 6.0f ? 6.0f : 7.0f);
    out.Pen(1);
    // Follows the last axis drawn, since the loop can end early when JikuAxisPos finds no axis.
    // The ground line ends one module past this position, or past start if no axis was drawn.
    float lastPos = start;
    const AxisNames& axes = AxisNamesOf(axisDir);
    for (int a = first; a <= last; ++a) {
        float pos = 0;
        if (!JikuAxisPos(axisDir, a - gModel.XYBase, pos)) break;
        lastPos = pos;
        const auto at = static_cast<size_t>(a - gModel.XYBase - JikuTable::kFirst);
        const float x = (pos - start) * scale + x0;
        out.Line(x, -10, x, -8);
        out.Text(axes.names[at], x - 5, -11, x + 5, -11, 7);
        float next = 0;
        if (a < last && JikuAxisPos(axisDir, a + 1 - gModel.XYBase, next)) {
            const float xn = (next - start) * scale + x0;
            out.Line(x, -10, xn, -10);
            out.Text(axes.spacings[at], x, -10, xn, -10, 1);
        }
    }
    // The ground line.
    out.Line(moved, 0, (lastPos + module - start) * scale + x0, 0);
    out.FontSize(saved);
    return x0;
}

// The text is kept per height, compared exactly. The reference points into a list that a later
// call can clear or move, so it has to be used before the next call.
const std::string& JikuFrame::HeightText(float height) {
    for (const auto& [h, text] : heightTexts_)
        if (h == height) return text;
    // A house has a few storey heights: the list stays short.
    if (heightTexts_.size() >= 16) heightTexts_.clear();
    heightTexts_.emplace_back(height, FormatNumber(RoundHalfEven(height * 1000.0, 0), "#,###"));
    return heightTexts_.back().second;
}

const JikuFrame::AxisNames& JikuFrame::AxisNamesOf(int16_t axisDirection) {
    // Names and spacings are kept for each direction and built again when the table, its last axis
    // or the base has changed. spacings[i] is the distance in mm from axis i to the next, such as
    // "910" for 0.91 m; the last entry stays empty as no axis follows it.
    AxisNames& n = axisNames_[axisDirection == 1 ? 1 : 0];
    const std::vector<float>& pos = gModel.Axes.pos[axisDirection == 1 ? 1 : 0];
    // A name depends on the whole table (the last axis bounds the search)
    // and the numbering's base.
    if (n.pos != pos || n.last != gModel.Axes.Last() || n.base != gModel.XYBase ||
        n.names.size() != pos.size()) {
        n.pos = pos;
        n.last = gModel.Axes.Last();
        n.base = gModel.XYBase;
        n.names.clear();
        n.names.reserve(pos.size());
        for (const float p : pos) n.names.push_back(Trim(JikuName(axisDirection, p)));
        n.spacings.assign(pos.size(), "");
        for (size_t i = 0; i + 1 < pos.size(); ++i)
            n.spacings[i] = FormatNumber(RoundHalfEven((pos[i + 1] - pos[i]) * 1000.0, 0), "0");
    }
    return n;
}

void JikuFrame::JikuLevelDraw(int level, int16_t direction, float position, float scale,
                              float baseY, float topY, float x0, float h, float from, float to,
                              float start, bool nameFlag) {
    const int firstWood = std::max<int>(1, gModel.FirstWoodStorey);
    const float p = R3(position);
    const float f = R3(from), t = R3(to);
    // Decides how a member appears and passes it on in two forms: c1 and c2 for one that lies
    // along the line, -c and c for one that crosses it. JikuGirdDraw tells the two apart by the
    // negative start.
    auto place = [&](const MemberRec& m, int32_t ref) {
        if (sink) sink->Pump();
        const bool sloped = R3(m.p5 - m.p4) != 0.0f;
        if (Diagonal()) {
            const RelationCode r = MemberRelation(JikuSegment, m);
            // Relation codes beyond 6 in either sign are drawn as lying on the diagonal line and
            // -1 as crossing it. Other codes draw nothing.
            if (std::abs(r) > 6) {
                const float a = JikuDir == 1 ? m.x1 : std::min(m.y1, m.y2);
                const float b = JikuDir == 1 ? m.x2 : std::max(m.y1, m.y2);
                JikuGirdDraw(level, position, direction, a, baseY, b, topY, from, to, x0, scale, h,
                             ref, start, nameFlag);
            } else if (r == -1) {
                float ix = 0, iy = 0;
                SegmentIntersectRec(SegmentOf(JikuSegment), m, ix, iy);
                const float c = JikuDir == 1 ? ix : iy;
                JikuGirdDraw(level, position, direction, -c, baseY, c, topY, from, to, x0, scale, h,
                             ref, start, nameFlag);
            }
            return;
        }
        const bool d1 = direction == 1;
        const float a1 = R3(d1 ? m.y1 : m.x1), a2 = R3(d1 ? m.y2 : m.x2);
        const float c1 = d1 ? m.x1 : m.y1, c2 = d1 ? m.x2 : m.y2;
        if (a1 == p && a2 == p) {
            // Drops a member that ends before the piece or begins after it. One that reaches into
            // the piece is kept whole here and cut in JikuGirdDraw.
            if (R3(c2) < f || (t < 100.0f && R3(c1) > t)) return;
            JikuGirdDraw(level, position, direction, c1, baseY, c2, topY, from, to, x0, scale, h,
                         ref, start, nameFlag);
            return;
        }
        const bool within = R3(c2) >= f && (t >= 100.0f || R3(c2) <= t);
        // One end is open, so that of two beams meeting on the line just one gives a section. For
        // direction 1 and p = 3.64 the beam from 0 to 3.64 is drawn and the one from 3.64 to 7.28
        // is not. For direction 2 it is the other way round.
        const bool crosses = d1 ? (a1 < p && p <= a2) : (a1 <= p && p < a2);
        if (!within || !crosses) return;
        // True when the member goes on past the line and does not end on it. A sloped member of
        // this sort is left out if no column of the storey below stands on it.
        const bool steep = d1 ? a2 > p : a1 < p;
        if (sloped && steep && level >= 2 && ColmOnMember(level - 1, m) == 0) return;
        JikuGirdDraw(level, position, direction, -c1, baseY, c1, topY, from, to, x0, scale, h, ref,
                     start, nameFlag);
    };
    // A member on or across an axis-parallel line lies in the line's box; a
    // diagonal line looks at them all.
    float bx0 = -kFar, by0 = -kFar, bx1 = kFar, by1 = kFar;
    if (!Diagonal()) LineBox(direction, position, bx0, by0, bx1, by1);
    auto scan = [&](int k, auto f) {
        if (Diagonal())
            Scan(k, level, f);
        else
            ScanBox(k, level, IndexShape::kSegment, bx0, by0, bx1, by1, f);
    };
    scan(kind::kGird, [&](int32_t i, const MemberRec& m) {
        // At the lowest wood level every beam is placed. Above it a beam with p4 or p5 of 10 or
        // more is left out.
        if (level == firstWood || (level > firstWood && m.p4 < 10.0f && m.p5 < 10.0f))
            place(m, i);
    });
    if (level <= firstWood) return;
    scan(kind::kCgrd, [&](int32_t i, const MemberRec& c) {
        // The ends are exchanged on a copy, because place takes c1 as the left end and c2 as the
        // right. JikuGirdDraw reads the stored record again and exchanges the end levels itself
        // through its reversed flag.
        MemberRec m = c;
        const int16_t d = MemberDirection(c);
        if (d == 5 || d == 7) std::swap(m.y1, m.y2);
        if (d == 6 || d == 8) std::swap(m.x1, m.x2);
        place(m, -i);
    });
}

void JikuFrame::JikuGirdDraw(int level, float position, int16_t direction, float startCoord,
                             float baseY, float endCoord, float topY, float from, float to,
                             float x0, float s, float h, int32_t ref, float start, bool nameFlag) {
    MemberRec m;
    if (!GirdRec(level, ref, m)) return;
    ElevationSink& out = *sink;
    const int firstWood = std::max<int>(1, gModel.FirstWoodStorey);
    const bool sill = level == firstWood;
    const bool canti = ref < 0;
    const bool widths = h > 0.0f;
    const int16_t code = MemberDirection(m);
    const bool reversed = canti && (code == 5 || code == 6 || code == 7 || code == 8);
    const float zone = ZoneGirdLevel(static_cast<int16_t>(level), ref) * s;
    const int16_t pen = widths ? 2 : 3;

    // Depth and label.
    float depth = 0;
    std::string label;
    if (widths) {
        MemberRec shown = m;
        int32_t shownRef = ref;
        if (!sill) {
            // Above the sill, a member found by this call one level up lends its size to the depth
            // and label; the position still comes from m.
            const int32_t above = GirdSameLevelAbove(level, ref);
            MemberRec a;
            if (above != 0 && GirdRec(level + 1, above, a)) {
                shown = a;
                shownRef = above;
            }
        }
        // Back to the cantilever's own size. The reference is made positive because the label
        // below is written only for a positive one.
        if (canti && options.cantiOwnSize) {
            shown = m;
            shownRef = -ref;
        }
        // p3 is in mm: 240 at scale 10 gives a depth of 2.4 units.
        depth = shown.p3 / 1000.0f * s;
        if (shownRef > 0) label = ShortestText(shown.p2) + "x" + ShortestText(shown.p3);
        // A sill is drawn 0.12 m deep and without a label. It keeps its own size only in a mixed
        // structure with Mix2FlorKind 1, for a kGird member along which RcHariAlongGird finds
        // nothing.
        if (sill && !(gModel.MixStructureKind != 0 && gModel.Mix2FlorKind == 1 && ref > 0 &&
                      RcHariAlongGird(ref) == 0)) {
            depth = 0.12f * s;
            label.clear();
        }
    }
    const bool d1 = Diagonal() ? JikuDir == 1 : direction == 1;

    if (startCoord < 0.0f) {
        // A member crossing the line: its section.
        const float c = -startCoord;
        float top = topY;
        if (!sill) {
            if (canti) {
                top += m.p4 * s;
            } else {
                const float len = MemberLength(m);
                float lvl = m.p4;
                if (len > 0.0f)
                    lvl = d1 ? m.p5 + (m.p4 - m.p5) / len * (position - m.y2)
                             : m.p4 + (m.p5 - m.p4) / len * (position - m.x1);
                top += lvl * s;
            }
        }
        top += zone;
        float dd = widths ? depth : 0.0f;
        if (!widths) dd = 0;
        bool column = false;
        float headOffset = 0;
        if (!sill) {
            const float px = d1 ? c : position, py = d1 ? position : c;
            const float cx = Diagonal() ? (JikuDir == 1 ? c : 0) : px;
            const int32_t col = Diagonal() ? 0 : ColmAtPoint(cx, py, level - 1);
            // The column is drawn here only if no beam along the drawing meets the point. Where
            // there is one, JikuColmWallDraw draws the column under that beam, and it would
            // otherwise appear twice.
            if (col != 0 && GirdDepthAtPoint(level, px, py, direction) <= 0.0f) {
                MemberRec cr;
                MemberGet(kind::kColm, level - 1, col, cr);
                const float foot =
                    baseY + ZoneColmFootLevel(static_cast<int16_t>(level - 1), col, direction) * s;
                if (cr.p2 != 0.0f && !options.cad) {
                    top += cr.p2 * s;
                    dd = 0;
                }
                headOffset = d1 ? cr.p3 : cr.p4;
                column = true;
                out.Pen(pen);
                const float xl = (c - h - start) * s + x0, xr = (c + h - start) * s + x0;
                if (headOffset == 0.0f) {
                    if (widths) {
                        out.Line(xl, foot, xl, top - dd);
                        out.Line(xr, foot, xr, top - dd);
                    } else {
                        out.Line(xr, foot, xr, top);
                    }
                } else {
                    const float xh = (c + h + headOffset - start) * s + x0;
                    out.Line(xh, top, xl, foot);
                    if (widths) out.Line(xh, top - 2 * h * s, xl, foot - 2 * h * s);
                }
            }
        }
        if (headOffset == 0.0f) {
            // Without a column the section takes kHalfWidth, so that in single-line mode, where h
            // and the depth are 0, a short dash still marks the crossing member. With a column or
            // options.cad it takes h.
            const float half = column || options.cad ? h : kHalfWidth;
            const float xl = (c - half - start) * s + x0, xr = (c + half - start) * s + x0;
            out.Pen(pen);
            out.Line(xl, top, xr, top);
            out.Line(xl, top - dd, xr, top - dd);
            out.Line(xl, top, xl, top - dd);
            out.Line(xr, top, xr, top - dd);
            out.Line(xl, top, xr, top - dd);
            out.Line(xl, top - dd, xr, top);
        }
        return;
    }

    // A member along the line: the columns and walls under it first.
    float N = 0, M = 0;
    if (!sill) {
        JikuColmWallDraw(level, m.x1, m.y1, m.x2, m.y2, baseY, topY, ref, from, to, x0, s, h, start,
                         depth, nameFlag);
        // JikuColmWallDraw changes the pen, so it is set again.
        out.Pen(pen);
        // N and M are the head offsets of the columns at the two ends, along the drawing. The
        // beam's ends move with them so that it meets leaning columns; cantilevers and diagonal
        // lines keep 0.
        if (!canti && !Diagonal()) {
            MemberRec cr;
            const int32_t cs = ColmAtPoint(m.x1, m.y1, level - 1);
            if (cs != 0 && MemberGet(kind::kColm, level - 1, cs, cr)) N = d1 ? cr.p3 : cr.p4;
            const int32_t ce = ColmAtPoint(m.x2, m.y2, level - 1);
            if (ce != 0 && MemberGet(kind::kColm, level - 1, ce, cr)) M = d1 ? cr.p3 : cr.p4;
        }
    }
    const bool cutLeft = from > 0.0f && R3(startCoord) < R3(from);
    const bool cutRight = to < 100.0f && R3(endCoord) > R3(to);
    // In a piece after the first, a member that starts inside and runs over the right end gives up
    // its label. The next piece, where it is cut at the left, writes it.
    if (from > 0.0f && !cutLeft && cutRight) label.clear();
    const bool beamAbove = !sill && !canti;
    // A beam above the sill fits between the column faces, while sills and cantilevers reach over
    // them. With h = 0.06 a member from 1.82 to 5.46 runs from 1.88 to 5.40 as a beam and from
    // 1.76 to 5.52 as a sill.
    const float left = cutLeft    ? (from - start) * s + x0
                       : beamAbove ? (startCoord + h - start + N) * s + x0
                                   : (startCoord - h - start + N) * s + x0;
    const float right = cutRight   ? (to - start + M) * s + x0
                        : beamAbove ? (endCoord - h - start + M) * s + x0
                                    : (endCoord + h - start + M) * s + x0;
    float yS = topY, yE = topY;
    if (!sill) {
        // p4 belongs to the stored first end. For a reversed cantilever that end is on the right,
        // so the two levels change places.
        yS = topY + (reversed ? m.p5 : m.p4) * s;
        yE = topY + (reversed ? m.p4 : m.p5) * s;
    }
    yS += zone;
    yE += zone;
    // For an uncut beam, adding 2h restores the length between its axes. It is therefore dropped
    // for having no length, not for being shorter than a column is wide.
    if (RoundHalfEvenF(right + 2 * h * s - left, 3) <= 0.0f) return;
    out.Pen(pen);
    // Reported after the length test, so a dropped member does not count, nor does a crossing one,
    // which has returned earlier.
    out.MemberDrawn();
    out.Line(left, yS, right, yE);
    if (!widths) return;
    out.Line(left, yS - depth, right, yE - depth);
    if (options.zaiBDOut == 1 && !label.empty()) out.SizeLabel(label, left, yS, right, yS - depth);
    // The ends of a sill are closed only where the line itself is not cut; at a cut the outline
    // stays open.
    if (sill) {
        if (from == 0.0f) out.Line(left, yS, left, yS - depth);
        if (to >= 100.0f) out.Line(right, yE, right, yE - depth);
    }
    if (canti) out.Line(left, yS, left, yS - depth);
}

void JikuFrame::JikuColmWallDraw(int level, float x1, float y1, float x2, float y2, float baseY,
                                 float topY, int32_t ref, float from, float to, float x0, float s,
                                 float h, float start, float depth, bool nameFlag) {
    ElevationSink& out = *sink;
    MemberRec member;
    if (!GirdRec(level, ref, member)) return;
    MemberRec seg;
    seg.x1 = x1;
    seg.y1 = y1;
    seg.x2 = x2;
    seg.y2 = y2;
    // A cantilever can be stored running backwards, so its ends are put in order before the
    // columns are looked up. The direction code of seg used further down relies on this too.
    if (ref < 0) MemberOrder(seg);
    const bool alongY = Eq3(seg.x1, seg.x2);
    const bool alongX = !alongY && Eq3(seg.y1, seg.y2);
    const int storey = level - 1;
    const bool widths = h > 0.0f;
    const int16_t colPen = widths ? 2 : 3;
    const int16_t lineDir = alongX ? 1 : alongY ? 2 : (JikuDir == 1 ? 1 : 2);
    std::vector<int32_t> cols;
    ColumnsOnLine(seg.x1, seg.y1, seg.x2, seg.y2, static_cast<int16_t>(storey), cols);
    const float len = MemberLength(member);
    const bool sloped = member.p4 != 0.0f || member.p5 != 0.0f;
    const float zone = ZoneGirdLevel(static_cast<int16_t>(level), ref);
    // Each column is drawn first, then the wall that starts at it. The last column starts no wall,
    // except when it is the only one on the member.
    for (size_t k = 0; k < cols.size(); ++k) {
        MemberRec c;
        if (cols[k] < 1 || !MemberGet(kind::kColm, storey, cols[k], c)) continue;
        out.Pump();
        const float along = Along(c.x1, c.y1, lineDir);
        const float N = alongY ? c.p4 : alongX ? c.p3 : 0.0f;
        float top = topY;
        if (sloped && N == 0.0f) {
            // Under a sloped beam an upright column ends on the slope: p4 = 0, p5 = 0.9 and length
            // 3.6 put the head of a column at 1.8 up by 0.45 m. Otherwise the column's own p2
            // gives the head.
            const float dist = std::hypot(c.x1 - member.x1, c.y1 - member.y1);
            top += (len > 0.0f ? member.p4 + (member.p5 - member.p4) * dist / len : member.p4) * s;
        } else {
            top += c.p2 * s;
        }
        top += zone * s;
        const float foot =
            baseY + ZoneColmFootLevel(static_cast<int16_t>(storey), cols[k], lineDir) * s;
        const bool atEnd = (Eq3(c.x1, seg.x1) && Eq3(c.y1, seg.y1)) ||
                           (Eq3(c.x1, seg.x2) && Eq3(c.y1, seg.y2));
        const bool inPiece = R3(along) >= R3(from) && (to >= 100.0f || R3(along) <= R3(to));
        if (inPiece) {
            // A column at an end of the member runs up to its top, as the beam stops at its face.
            // One in between ends at the beam's underside.
            const float head = atEnd ? top : top - depth;
            out.Pen(colPen);
            const float xl = (along - h - start) * s + x0, xr = (along + h - start) * s + x0;
            const float shift = N * s;
            out.Line(xl, foot, xl + shift, head);
            if (widths) {
                out.Line(xr, foot, xr + shift, head);
                // The line across the head is left out when a column goes on above, p1 is over 0
                // and this is not the top storey. The foot is closed at the lowest wood storey
                // only.
                const int32_t above = ColmAboveFind(storey, cols[k]);
                const bool through = above != 0 && c.p1 > 0.0f && storey < gModel.StoreyCount;
                if (!through) out.Line(xl + shift, head, xr + shift, head);
                if (storey == std::max<int>(1, gModel.FirstWoodStorey)) out.Line(xl, foot, xr, foot);
            }
            const int32_t cg = CgrdEndFind(level, c.x1, c.y1);
            MemberRec cr;
            // A cantilever whose code has the same parity as the segment's runs along the drawing
            // and is drawn by its own JikuGirdDraw call. One of the other parity is seen end on
            // and gets a crossed section here.
            if (cg != 0 && MemberGet(kind::kCgrd, level, cg, cr) &&
                (MemberDirection(cr) % 2) != (MemberDirection(seg) % 2)) {
                const float cd = widths ? cr.p3 / 1000.0f * s : 0.0f;
                out.Line(xl, top, xr, top);
                out.Line(xl, top - cd, xr, top - cd);
                out.Line(xl, top, xl, top - cd);
                out.Line(xr, top, xr, top - cd);
                out.Line(xl, top, xr, top - cd);
                out.Line(xl, top - cd, xr, top);
            }
        }
        // A wall whose column lies outside the piece belongs to another piece.
        if (inPiece && (k + 1 < cols.size() || cols.size() == 1)) {
            // The wall starting at this column along the member.
            SideList ew{}, pw{};
            EwallAtColm(storey, cols[k], ew, 8);
            if (options.quasiWalls) PEwallAtColm(storey, cols[k], pw, 8);
            // For a diagonal the walls are in entries 5 and 7. They are copied to 1 and 3 so that
            // the choice below works for both cases.
            if (Diagonal()) {
                ew[1] = ew[3] = ew[5] != 0 ? ew[5] : ew[7];
                pw[1] = pw[3] = pw[5] != 0 ? pw[5] : pw[7];
            }
            const size_t first = alongY ? 3 : 1, second = alongY ? 1 : 3;
            int32_t e = ew[first] != 0 ? ew[first] : ew[second];
            // The second wall is taken from the same side as the first, so that the joined name
            // belongs to one panel. It is chosen on its own only when neither side has a kEwall
            // wall.
            int32_t q = ew[first] != 0 ? pw[first] : (ew[second] != 0 ? pw[second] : 0);
            if (e == 0) q = pw[first] != 0 ? pw[first] : pw[second];
            MemberRec w, qw;
            const bool hasE = e != 0 && MemberGet(kind::kEwall, storey, e, w);
            const bool hasQ = q != 0 && MemberGet(kind::kPEwall, storey, q, qw);
            if (!hasE && (!hasQ || options.cad)) continue;
            const MemberRec& wall = hasE ? w : qw;
            const float wallEnd = Along(wall.x2, wall.y2, lineDir);
            const float wallStart = Along(wall.x1, wall.y1, lineDir);
            // A wall with no extent along the drawing stands across it and has no panel to show.
            if (Eq3(wallEnd, wallStart)) continue;
            std::string name;
            // Joins the names for p1 and p2 with "+", leaving out the second when p2 is 0 or its
            // name is empty. With wall name A and the names B and C the label becomes "(A+B+C)".
            auto upperLower = [&](const MemberRec& r) {
                std::string t =
                    options.hinBraceName ? options.hinBraceName(static_cast<int16_t>(r.p1)) : "";
                const std::string lo =
                    options.hinBraceName && r.p2 != 0.0f
                        ? options.hinBraceName(static_cast<int16_t>(r.p2))
                        : "";
                if (!lo.empty()) t += "+" + lo;
                return t;
            };
            if (hasE) {
                name = options.braceName ? options.braceName(static_cast<int16_t>(w.p1)) : "";
                if (hasQ) name += "+" + upperLower(qw);
            } else {
                name = upperLower(qw);
            }
            if (!name.empty()) name = "(" + name + ")";
            // The top of the panel: the beam over the wall, else this member.
            const int32_t wallRef = hasE ? e : -q;
            // A reference of 1000 or more is not read as a member and leaves the panel's level at
            // 0.
            int32_t over = GirdAlongMember(level, wall);
            if (over == 0) over = ref;
            MemberRec ob;
            float lvl = 0;
            if (over < 1000 && GirdRec(level, over, ob)) {
                int32_t pick = over;
                lvl = over < 0 ? ZoneLevelMin(ob.zone, static_cast<int16_t>(level - 1))
                               : ZoneGirdLevelPick(static_cast<int16_t>(level), pick, wallRef, 0);
                if (lvl == 0.0f && Eq3(ob.p4, ob.p5)) lvl = ob.p4;
                // In a shared zone the panel stays under the lowest of the three levels: p4 = 0,
                // p5 = -0.3 and lvl = 0 give -0.3.
                if (ZoneShared(wall.zone)) lvl = std::min({member.p4, member.p5, lvl});
            }
            const float panelTop = topY + lvl * s - (widths ? depth : 0.0f);
            int32_t under = level - 1 >= 1 ? GirdAlongMember(level - 1, wall) : 0;
            const float panelBottom =
                baseY + (under != 0 ? ZoneGirdLevelPick(static_cast<int16_t>(level - 1), under,
                                                        wallRef, 1) * s
                                    : 0.0f);
            if (ZoneShared(member.zone) && !Eq3(member.p4, lvl)) continue;
            const float left = (along + h - start) * s + x0;
            const float right = (wallEnd - h - start) * s + x0;
            out.Pen(1);
            if (hasE && (to >= 100.0f || R3(wallEnd) <= R3(to))) {
                // 1 is a brace rising from left to right, 2 one falling, 3 both. They are drawn
                // only when the wall ends inside the piece, since a cut brace would have the wrong
                // slope.
                const int16_t brace = static_cast<int16_t>(w.p2);
                if (brace == 1 || brace == 3) out.Line(left, panelBottom, right, panelTop);
                if (brace == 2 || brace == 3) out.Line(left, panelTop, right, panelBottom);
            }
            // A name whose middle lies past the piece's end would stand
            // beyond its frame: the next piece names that wall.
            const bool named = to >= 100.0f || R3((along + wallEnd) / 2.0f) <= R3(to);
            if (nameFlag && !name.empty() && named) {
                // In a panel less than 15 units high the name stands 3 units above the bottom: a
                // panel from 0 to 12 has it at 3, one from 0 to 28 at 14.
                const float mid = panelTop - panelBottom < 15.0f ? panelBottom + 3.0f
                                                                 : (panelTop + panelBottom) / 2.0f;
                out.WallLabel(name, left, mid, right);
            }
            out.Pen(colPen);
        }
    }
}

void JikuFrame::JikuPostDraw(int storey, int16_t direction, float position, float baseY,
                             float topY, float from, float to, float x0, float s, float h,
                             float start) {
    // Storey 1 and the top storey get no columns from here, only those in between.
    if (storey < 2 || storey >= gModel.StoreyCount) return;
    ElevationSink& out = *sink;
    const bool d1 = direction == 1;
    const float p = R3(position);
    // The columns on the line lie in its box (a diagonal line's: the box of
    // its segment).
    float bx0 = 0, by0 = 0, bx1 = 0, by1 = 0;
    if (Diagonal()) {
        bx0 = JikuSegment.x1, by0 = JikuSegment.y1, bx1 = JikuSegment.x2, by1 = JikuSegment.y2;
    } else {
        LineBox(direction, position, bx0, by0, bx1, by1);
    }
    ScanBox(kind::kColm, storey, IndexShape::kPoint, bx0, by0, bx1, by1,
            [&](int32_t no, const MemberRec& c) {
        if (Diagonal()) {
            // Only the columns standing on the diagonal line.
            if (PointOnMember(JikuSegment, c.x1, c.y1) == 0) return;
        } else {
            if (R3(d1 ? c.y1 : c.x1) != p) return;
            const float a = R3(d1 ? c.x1 : c.y1);
            if (a < R3(from) || (to < 100.0f && a > R3(to))) return;
        }
        bool hidden = false;
        ScanBox(kind::kGird, storey + 1, IndexShape::kSegment, c.x1, c.y1, c.x1, c.y1,
                [&](int32_t, const MemberRec& g) {
            // The scan cannot be stopped from inside, so once the column is hidden the remaining
            // beams are passed over.
            if (hidden) return;
            const int16_t on = PointOnMember(g, c.x1, c.y1);
            if (on == 0) return;
            // Columns under a beam along the line are already drawn by JikuColmWallDraw. A column
            // for which PointOnMember gives 2 is left out as well.
            const bool along = !Diagonal() && (d1 ? (Eq3(g.y1, p) && Eq3(g.y2, p))
                                                  : (Eq3(g.x1, p) && Eq3(g.x2, p)));
            if (along || on == 2) hidden = true;
        });
        if (hidden) return;
        const float c1 = Along(c.x1, c.y1, direction);
        const float foot =
            baseY + ZoneColmFootLevel(static_cast<int16_t>(storey), no, direction) * s;
        const float top = topY + c.p2 * s;
        // No pen is set in this method; the lines take the one left by JikuLevelDraw, so the order
        // of the two calls in JikuFrameDraw matters.
        out.Line((c1 - h - start) * s + x0, foot, (c1 - h - start) * s + x0, top);
        if (h > 0.0f) out.Line((c1 + h - start) * s + x0, foot, (c1 + h - start) * s + x0, top);
    });
}

void JikuFrame::JikuRcGirdDraw(int16_t direction, float position, float s, float, float topY,
                               float x0, float, float from, float to, float start) {
    ElevationSink& out = *sink;
    const bool d1 = direction == 1;
    const float p = R3(position);
    Scan(kind::kRcGird, 2, [&](int32_t, const MemberRec& g) {
        const float a1 = R3(d1 ? g.y1 : g.x1), a2 = R3(d1 ? g.y2 : g.x2);
        const float c2 = d1 ? g.x2 : g.y2;
        const bool within = R3(c2) >= R3(from) && (to >= 100.0f || R3(c2) <= R3(to));
        const bool crosses = d1 ? (a1 < p && p <= a2) : (a1 <= p && p < a2);
        if (!within || !crosses) return;
        const float c = d1 ? g.x1 : g.y1;
        // A girder in a shared zone is lifted by its own p3, others by the lowest level of their
        // zone.
        const float lift = (ZoneShared(g.zone) ? g.p3 : ZoneLevelMin(g.zone, 1)) * s;
        // The section has a fixed size, 0.2 m wide and 0.3 m deep, and starts 0.12 m down, which
        // is the depth drawn for a sill. With topY = 34, scale 10 and no lift it reaches from 32.8
        // down to 29.8.
        const float top = topY - 0.12f * s + lift, bottom = top - 0.3f * s;
        const float xl = (c - 0.1f - start) * s + x0, xr = (c + 0.1f - start) * s + x0;
        out.Line(xl, top, xr, top);
        out.Line(xl, bottom, xr, bottom);
        out.Line(xl, top, xl, bottom);
        out.Line(xr, top, xr, bottom);
    });
}

}  // namespace zel
