/*
 * Builds message text for stored levels and plan coordinates from the current state of gModel,
 * keeping nothing between calls. Level names depend on the storey count. Position names first
 * search the axes and fall back to the coordinate text when none matches.
 */
#include "model/screen_terms.h"

#include <optional>

#include "common/numrules.h"
#include "model/axis_coord.h"
#include "model/cadfunc.h"
#include "model/wooddata.h"

namespace zel {

namespace {

bool IsRoofLevel(int16_t level) {
    // With no storeys set, level 1 is not taken for the roof; with 2 storeys, level 3 is.
    return gModel.StoreyCount >= 1 && level == gModel.StoreyCount + 1;
}

const char* Letter(int16_t direction) { return direction == 0 ? "X" : "Y"; }

// The labelled axis (index 0 up to the last, as the rulers draw them) a
// coordinate lies on, to the millimetre.
std::optional<int> AxisAt(int16_t direction, float p) {
    if (direction != 0 && direction != 1) return std::nullopt;
    const int last = gModel.Axes.Last();
    int lo = 0, hi = last;
    // Halving the range relies on axis positions ascending with the index.
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        float at = 0;
        if (!JikuAxisPos(direction, mid, at)) return std::nullopt;
        // Rounding first lets stored singles differ slightly: an axis at 7.280 matches 7.2803,
        // since -0.0003 rounds to 0.
        const float d = RoundTo(at - p, 3);
        if (d == 0.0f) return mid;
        if (d < 0.0f)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return std::nullopt;
}

std::string AxisLabel(int16_t direction, int index) {
    // The number shown is the index shifted by XYBase: index 7 with base 1 reads X8.
    return Letter(direction) + std::to_string(index + gModel.XYBase) + " 通り";
}

std::string CoordPart(int16_t direction, float p) {
    return std::string(Letter(direction)) + "=" + ScreenCoordText(direction, p);
}

}  // namespace

std::string LevelName(int16_t level) {
    return IsRoofLevel(level) ? "R階" : std::to_string(level) + "階";
}

std::string LevelNameF(int16_t level) {
    return IsRoofLevel(level) ? "RF" : std::to_string(level) + "F";
}

std::string LevelLabel(int16_t level, std::string_view label) {
    constexpr std::string_view kKai = "階";
    if (label.substr(0, kKai.size()) == kKai)
        return LevelName(level) + std::string(label.substr(kKai.size()));
    if (label.substr(0, 1) == "F") return LevelNameF(level) + std::string(label.substr(1));
    // Other labels get the plain number, even at the roof level.
    return std::to_string(level) + std::string(label);
}

std::string ScreenCoordText(int16_t direction, float p) {
    return FormatNumber(ScreenCoord(direction, p), "0.000");
}

std::string PlanPositionName(int16_t direction, float p) {
    const std::optional<int> axis = AxisAt(direction, p);
    if (!axis) return CoordPart(direction, p);
    return AxisLabel(direction, *axis) + " (" + CoordPart(direction, p) + ")";
}

std::string PlanPointName(float x, float y) {
    // Each direction is looked up separately, so one may show an axis and the other a coordinate.
    auto part = [](int16_t d, float p) {
        const std::optional<int> axis = AxisAt(d, p);
        return axis ? AxisLabel(d, *axis) : CoordPart(d, p);
    };
    return "(" + part(0, x) + ", " + part(1, y) + ")";
}

}  // namespace zel
