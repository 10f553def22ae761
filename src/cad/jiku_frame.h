// Framing elevations (軸組図) without a medium: the frame lines of the plan
// and their text form, the extent of a line, its axis range, and the drawing
// of one elevation (level column, axis row, ground line and the members
// standing on the line) as lines and texts in elevation millimetres, x to
// the right and y upward from the ground line. The printed report, the DXF
// drawing and the Jw_cad file each put the same drawing out through their
// own ElevationSink.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/records.h"

namespace zel {

// ---- frame-line texts ----------------------------------------------------

// "X-" (the line x = position) or "Y-" (y = position) and the position as
// the shortest text of its value rounded to 4 decimals; below 10 a blank
// follows the hyphen ("X- 3.64", "X-12.5"). kind is 'X' or 'Y'.
std::string JikuLineLabel(char kind, float position);
// "Z-" x1 "/" y1 "/" x2 "/" y2, each rounded to 4 decimals.
std::string JikuDiagonalLabel(float x1, float y1, float x2, float y2);

// One frame line read from its text.
struct JikuLine {
    char kind = 0;           // 'X', 'Y' or 'Z'
    int16_t direction = 0;   // 1: elevation along plan X ("Y-" lines), 2: along plan Y
    float position = 0;      // x of an "X-" line, y of a "Y-" line
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // the segment of a "Z-" line
};
// False when the text names no line: no "-", a first character other than
// X, Y or Z, or a "Z-" text without four numbers. Blanks after the hyphen
// are allowed ("X- 3.64" and "X-3.64" read alike).
bool JikuLineParse(const std::string& text, JikuLine& out);
// The entries of a comma-joined list, empty entries dropped.
std::vector<std::string> JikuLineSplit(const std::string& list);

// ---- frame lines of the plan --------------------------------------------

// Every line carrying a straight bearing or quasi-bearing wall: X lines,
// then Y lines, then the diagonal lines; comma-joined; empty when no
// axis-parallel line exists.
std::string GridLineList();
// The diagonal lines of the walls (kind 6), each followed by ",".
std::string DiagonalLineList();
// Length (m) of what stands on the line (direction 1 for y = position, 2
// for x = position); position becomes the line's start. 0 when nothing
// stands on it (position unchanged).
float GridLineExtent(int16_t direction, float& position);
// Number of the first axis of the direction (0 X, 1 Y) at or beyond the
// position; the last axis number when none is.
int16_t AxisIndexFrom(int16_t axisDirection, float position);
// Largest depth (mm) of the beams of the level meeting at the point: side 1
// those along X, 2 along Y, other values all. 0 for application types 1, 3.
float GirdDepthAtPoint(int level, float x, float y, int16_t side);

// Start (plan coordinate along the elevation) and length of a line; false
// when the text names no line or its position is 0.
bool JikuLineSpan(const std::string& text, JikuLine& line, float& start, float& length);

// A line of a list with its span, found once for a chapter that draws the
// line again and again (ok false: the text names no line).
struct JikuLineSpanned {
    JikuLine line;
    float start = 0, length = 0;
    bool ok = false;
};
JikuLineSpanned JikuLineSpanOf(const std::string& text);

// ---- the output of an elevation -----------------------------------------

// Alignment codes of texts as the print engine places them in a box:
// horizontal (code mod 3) / 2, vertical (code div 3) / 2; with y upward a
// code 0..2 stands on y1, 6..8 hangs from y2.
class ElevationSink {
public:
    virtual ~ElevationSink() = default;
    // The point of the page (paper mm, y downward) that becomes (0, 0).
    virtual void Origin(float pageX, float pageY) = 0;
    virtual void Pen(int16_t width) = 0;
    virtual float FontSize() const = 0;
    virtual void FontSize(float points) = 0;
    virtual void Line(float x1, float y1, float x2, float y2) = 0;
    virtual void Text(const std::string& text, float x1, float y1, float x2, float y2,
                      int16_t align) = 0;
    // The text on a white box (over the lines beneath it).
    virtual void BoxText(const std::string& text, float x1, float y1, float x2, float y2,
                         int16_t align) = 0;
    // Lets pending events run (once per beam and per column).
    virtual void Pump() {}
    // The size label of a member along the line whose top runs at yTop and
    // underside at yBottom between left and right; the page hangs it under
    // the member.
    virtual void SizeLabel(const std::string& label, float left, float /*yTop*/, float right,
                           float yBottom) {
        BoxText(label, left, yBottom - 1, right, yBottom - 1, 7);
    }
    // A member along the line was drawn (CAD files count them).
    virtual void MemberDrawn() {}
    // The name of a wall, centred on the height mid between the faces of
    // the columns at its ends (left, right).
    virtual void WallLabel(const std::string& text, float left, float mid, float right) {
        BoxText(text, left, mid, right, mid, 4);
    }
};

// What the drawing reads besides the model.
struct ElevationOptions {
    int16_t zaiBDOut = 1;        // beam sizes written under the beams
    bool quasiWalls = false;     // quasi-bearing walls counted
    std::function<std::string(int16_t)> braceName;     // bearing-wall specification
    std::function<std::string(int16_t)> hinBraceName;  // quasi-bearing-wall specification
    // Brace kind of a bearing-wall specification (0 lath or boards only).
    std::function<int16_t(int16_t)> braceKind;
    // The floor plan's legends: the number of bearing-wall specifications,
    // the formatted row of one, and the hardware list text (zai: the table
    // of the application types that list hardware by member).
    std::function<int16_t()> braceCount;
    std::function<std::string(int16_t)> braceRow;
    std::function<std::string(bool zai)> hardwareList;
    // CAD files: sections as wide as the columns, a column under a section
    // reaching its underside, quasi-bearing walls only beside a bearing wall.
    bool cad = false;
    // A cantilever labelled and drawn with its own size (DXF).
    bool cantiOwnSize = false;
};

// The drawer of one elevation. Its state (the segment and direction of a
// diagonal line) is rewritten for every line.
class JikuFrame {
public:
    static constexpr float kHalfWidth = 0.06f;

    ElevationOptions options;

    // Draws the line's elevation with (pageX, pageY) as the origin of its
    // ground line; scale in mm per m; from..to the piece (0 and 100: the
    // whole line). Returns the x of the line's start; 0 when the text names
    // no line.
    float JikuFrameDraw(ElevationSink& out, const std::string& text, float pageX, float pageY,
                        float scale, float from, float to, bool widthFlag, bool nameFlag);
    // The same with the line's span as JikuLineSpanOf found it.
    float JikuFrameDraw(ElevationSink& out, const JikuLineSpanned& span, float pageX, float pageY,
                        float scale, float from, float to, bool widthFlag, bool nameFlag);

    // The member drawers (also used by the stress diagrams).
    void JikuLevelDraw(int level, int16_t direction, float position, float scale, float baseY,
                       float topY, float x0, float h, float from, float to, float start,
                       bool nameFlag);
    void JikuGirdDraw(int level, float position, int16_t direction, float startCoord, float baseY,
                      float endCoord, float topY, float from, float to, float x0, float scale,
                      float h, int32_t ref, float start, bool nameFlag);
    void JikuColmWallDraw(int level, float x1, float y1, float x2, float y2, float baseY,
                          float topY, int32_t ref, float from, float to, float x0, float scale,
                          float h, float start, float depth, bool nameFlag);
    void JikuPostDraw(int storey, int16_t direction, float position, float baseY, float topY,
                      float from, float to, float x0, float scale, float h, float start);
    void JikuRcGirdDraw(int16_t direction, float position, float scale, float baseY, float topY,
                        float x0, float h, float from, float to, float start);

    // The diagonal line being drawn (x1 = 0 for an axis-parallel line).
    MemberRec JikuSegment{};
    int16_t JikuDir = 0;

    // The sink of the current drawing (set by JikuFrameDraw; callers of the
    // member drawers alone set it first).
    ElevationSink* sink = nullptr;

private:
    float Along(float x, float y, int16_t direction) const;
    bool Diagonal() const { return JikuSegment.x1 != 0.0f; }
    // The axis row's names of a direction by place in the axis table, and
    // the spacing (mm) after each axis: every elevation names the same
    // axes, the table rarely changes.
    struct AxisNames {
        std::vector<float> pos;
        int last = 0, base = 0;
        std::vector<std::string> names, spacings;
    };
    AxisNames axisNames_[2];
    const AxisNames& AxisNamesOf(int16_t axisDirection);
    // The level column's storey heights as texts, by height (m).
    std::vector<std::pair<float, std::string>> heightTexts_;
    const std::string& HeightText(float height);
};

// Heights of the levels of an elevation (mm above the ground line): index
// 1 the sill top, i + 1 the top of storey i; a storey below 2.8 m is drawn
// 2.8 m high without member widths.
std::vector<float> JikuLevelHeights(float scale, bool widthFlag);

}  // namespace zel
