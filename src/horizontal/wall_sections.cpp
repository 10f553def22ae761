/*
 * Divides the storeys into the stretches between neighbouring bearing-wall lines, so that a
 * position gets a section index, its bounds and a printable name. WallLineSectionMake fills the
 * shared gWallSections from the wall lines of the wind document, WallLineSectionFind looks
 * positions up in it, and WallLineSectionName turns the bounds found into axis names. The table
 * has to be made again when the wall lines change, before the next lookup.
 */
#include "horizontal/wall_sections.h"

#include <algorithm>
#include <cmath>

#include "common/apptype.h"
#include "horizontal/mituke_model.h"
#include "horizontal/wind_links.h"
#include "model/axis_coord.h"
#include "model/cadfunc.h"
#include "model/wooddata.h"
#include "project/project_file.h"
#include "walls/vqejiku.h"

namespace zel {

WallSectionState gWallSections;

namespace {

bool Ok(int16_t d, int16_t s) { return (d == 1 || d == 2) && s >= 1 && s <= 3; }

float Diff3(float a, float b) { return RoundTo(a - b, 3); }

std::string Label(int16_t direction, float p) {
    return TrimText(JikuName(static_cast<int16_t>(direction == 1 ? 0 : 1), p));
}

}  // namespace

// The reference leads into the shared table, so its contents change with the next
// WallLineSectionMake.
const std::vector<float>& WallLinePositionList(int16_t d, int16_t s) {
    static const std::vector<float> none;
    return Ok(d, s) ? gWallSections.rows[static_cast<size_t>(d)][static_cast<size_t>(s)] : none;
}

int16_t WallLineSectionMake() {
    WallSectionState& w = gWallSections;
    // The no-sections flag is the wind force's to clear; here it is only set.
    const bool noSections = w.noSections;
    w = WallSectionState{};
    w.noSections = noSections;
    for (auto& dir : w.rows)
        for (auto& row : dir) row.assign(2, 0.0f);
    int16_t capacity = 0;
    VQEJiku* ejiku = WindDoc().ejiku;
    if (ejiku) {
        const int16_t app = CurrentAppType == 5 ? int16_t{4} : CurrentAppType;
        if (ejiku->EWallLineCount() == 0) ejiku->GetEWallLines(app);
        if (ejiku->EWallLineCount() > 0) {
            for (int16_t s = std::max<int16_t>(gModel.FirstWoodStorey, 1);
                 s <= std::min<int16_t>(MitukeTopStorey(), 3); ++s)
                for (int16_t d = 1; d <= 2; ++d) {
                    std::vector<float> pos;
                    const int16_t m = ejiku->ZoneXYPos(s, d, pos, 0);
                    // Entries 0 to m are copied below, so a list of m entries or fewer is passed
                    // over and the storey keeps its zeros.
                    if (m <= 0 || static_cast<int16_t>(pos.size()) <= m) continue;
                    auto& rows = w.rows[static_cast<size_t>(d)];
                    // The rows of a direction are widened together, so the length of row 1 stands
                    // for them all.
                    const size_t width = std::max(rows[1].size(), static_cast<size_t>(m) + 1);
                    for (auto& row : rows) row.resize(width, 0.0f);
                    for (int16_t i = 0; i <= m; ++i)
                        rows[static_cast<size_t>(s)][static_cast<size_t>(i)] =
                            pos[static_cast<size_t>(i)];
                    w.counts[static_cast<size_t>(d)][static_cast<size_t>(s)] = m;
                    capacity = std::max(capacity, m);
                }
        }
    }
    if (capacity == 0) {
        capacity = 1;
        w.noSections = true;
    }
    w.capacity = capacity;
    return capacity;
}

// With the row 0, 3, 6, 999 a position of 4 gives index 1 with the bounds 3 and 6, and 7 gives
// index 2 with 6 and 999. Without sections, or outside the table, start and end are left
// unwritten, so the caller must set them first.
int16_t WallLineSectionFind(int16_t d, int16_t s, float p, float& start, float& end) {
    const WallSectionState& w = gWallSections;
    if (w.noSections || !Ok(d, s)) return 0;
    const std::vector<float>& l = w.rows[static_cast<size_t>(d)][static_cast<size_t>(s)];
    const int16_t m = static_cast<int16_t>(l.size()) - 1;
    if (m < 1) return 0;
    auto L = [&](int i) { return l[static_cast<size_t>(i)]; };
    // Before the first wall line both bounds are that line, negated; the name then shows this one
    // axis.
    if (Diff3(p, L(1)) < 0.0f) {
        start = end = -L(1);
        return 0;
    }
    for (int16_t i = 1; i <= m; ++i) {
        const float diff = Diff3(p, L(i));
        if (diff < 0.0f) {
            start = L(i - 1) > 900.0f ? 999.0f : L(i - 1);
            end = L(i);
            return static_cast<int16_t>(i - 1);
        }
        if (diff == 0.0f) start = end = -L(i);
    }
    if (Diff3(p, L(m)) > 0.0f) {
        start = L(m - 1);
        end = 999.0f;
        return m;
    }
    return 0;
}

std::string WallLineSectionName(int16_t d, float start, float end) {
    // Without sections there is nothing to name.
    if (start == 0.0f && end == 0.0f) return "";
    const std::string a = Label(d, std::fabs(start));
    // An open last section, ending at 999, is named by its starting line alone.
    if (end > 900.0f) end = start;
    if (Diff3(std::fabs(end), std::fabs(start)) != 0.0f) return "(" + a + "-" + Label(d, end) + ")";
    return a.empty() ? "" : a + "通り";
}

}  // namespace zel
