// The framing elevations of the report (軸組図): the chosen frame lines laid
// out on A4 pages, two side by side where they fit, long lines in pieces,
// each elevation drawn by the media-neutral frame of cad/jiku_frame.h onto
// the report's print engine.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "cad/jiku_frame.h"
#include "print/vq_print.h"

namespace zel {

// The frame drawn onto a print engine: the origin with y upward.
class PrintElevationSink : public ElevationSink {
public:
    explicit PrintElevationSink(VqPrint& prn) : prn_(prn) {}
    void Origin(float pageX, float pageY) override { prn_.OriginSet(pageX, pageY); }
    void Pen(int16_t width) override { prn_.SetPen(width); }
    float FontSize() const override { return prn_.FontSize(); }
    void FontSize(float points) override { prn_.SetFontSize(points); }
    void Line(float x1, float y1, float x2, float y2) override { prn_.VqLine(x1, y1, x2, y2); }
    void Text(const std::string& text, float x1, float y1, float x2, float y2,
              int16_t align) override {
        if (!text.empty()) prn_.AlignPrint(text, x1, y1, x2, y2, align);
    }
    void BoxText(const std::string& text, float x1, float y1, float x2, float y2,
                 int16_t align) override {
        if (!text.empty()) prn_.BoxPrint(text, x1, y1, x2, y2, align, kPrintWhite);
    }
    void Pump() override;
    // A name wider than its bay goes on as many lines as it needs.
    void WallLabel(const std::string& text, float left, float mid, float right) override;

private:
    VqPrint& prn_;
};

// A text cut into lines no wider than `width` mm on the engine's current
// font: at a change between half- and full-width characters or after a
// "+", never just after "(" or before ")"; a piece wider than the width
// is cut between characters. One line when it fits.
std::vector<std::string> LabelLines(VqPrint& prn, const std::string& text, float width);

class clsJikuGumi {
public:
    clsJikuGumi();

    // The chapter printer: a negative start page opens a job of its own
    // (left open for the caller). With a single-line title only the entry
    // lineIndex of the list is printed. The engine's page count, 0 when
    // nothing was printed.
    int16_t PrintJikugumiZu(int16_t& startPage, intptr_t window, const std::string& singleTitle,
                            int16_t lineIndex, const std::string& title);

    // The stress diagrams of beams (girdColm 0) or columns (1) along the
    // frame lines for every load combination switched on: the engine's page
    // count, 0 when nothing was printed, -1 when no combination is on.
    int16_t PrintStressZu(int16_t& startPage, intptr_t window, const std::string& title,
                          int16_t girdColm);
    // What one elevation piece carries: the beams and cantilevers, resp.
    // the column label stacks, with the frame of the piece drawn at x0
    // (the line's start) on the engine's origin.
    void BeamStressOnLine(const std::string& text, int16_t loadType, float x0, float scale,
                          float start, float from, float to);
    void ColumnStressOnLine(const std::string& text, int16_t loadType, float x0, float scale,
                            float start, float from, float to);

    // The frame and its drawers (the stress diagrams draw on it too).
    JikuFrame frame;
    // Level array made at creation: 3 plus the cumulative level heights.
    std::array<float, 6> KaiLevels{};
};

// The one object of the program, created on first use.
clsJikuGumi& JikuGumi();

// Millimetres per metre of the report's elevations (1/100).
inline constexpr float ElevationScale = 10.0f;

// Vertical room (mm) of one stress-diagram elevation at 1/100: the sill
// and the storeys, each at least 2.8 m, the largest zone rise and 30 mm.
float StressBlockH();
// Room (mm) above a beam's level for the values a beam stress diagram
// stacks over it.
float BeamStackH();

// The pieces of a line longer than 150 mm at the scale: (from, to) in plan
// metres, the last ending at 100 (the line's end). One piece (0, 100) for a
// shorter line.
std::vector<std::pair<float, float>> JikuPieces(float start, float length, float scale,
                                                float module);

}  // namespace zel
