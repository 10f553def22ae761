/*
 * Holds three tables of results passed in by other calculations: wall lines, zone weights and wind
 * sections. Setters check the indexes, widen the vector to fit and copy the record in; getters
 * repeat the check and return a pointer into the vector, or null. A special first index (negative
 * slot, storey 0 or level 0) empties a table before a new run. Such a pointer lasts only until a
 * later set call grows or resets its table.
 */
#include "horizontal/vqhorizon.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "common/numrules.h"
#include "project/project_file.h"

namespace zel {

void VQHorizon::SetHorizonLine(int16_t slot, int16_t storey, int16_t direction, int16_t line,
                               const HorizonLineRec& rec) {
    // Must come before the range check, which tests only slot > 4 and would let a negative index
    // through.
    if (slot < 0) {
        for (auto& c : lines_)
            for (auto& s : c)
                for (auto& d : s) d.clear();
        lineCount_ = 0;
        return;
    }
    if (slot > 4 || storey < 1 || storey > 3 || direction < 1 || direction > 2 || line < 1) return;
    auto& v = lines_[static_cast<size_t>(slot)][static_cast<size_t>(storey)]
                    [static_cast<size_t>(direction)];
    if (static_cast<int>(v.size()) < line) v.resize(static_cast<size_t>(line));
    v[static_cast<size_t>(line - 1)] = rec;
    // One maximum shared by all slots, storeys and directions; a particular table may be shorter.
    lineCount_ = std::max(lineCount_, line);
}

const HorizonLineRec* VQHorizon::HorizonLine(int16_t slot, int16_t storey, int16_t direction,
                                             int16_t line) const {
    if (slot < 0 || slot > 4 || storey < 1 || storey > 3 || direction < 1 || direction > 2 ||
        line < 1)
        return nullptr;
    const auto& v = lines_[static_cast<size_t>(slot)][static_cast<size_t>(storey)]
                          [static_cast<size_t>(direction)];
    return line <= static_cast<int>(v.size()) ? &v[static_cast<size_t>(line - 1)] : nullptr;
}

void VQHorizon::SetZoneWeight(int16_t storey, int16_t direction, int16_t record,
                              const ZoneWeightItem& item) {
    if (storey == 0) {
        // direction and record carry the counts of directions 2 and 1.
        weightCount_[2] = std::max<int16_t>(direction, 0);
        weightCount_[1] = std::max<int16_t>(record, 0);
        // Only one blank record is kept per storey whatever the count: after a count of 4, record
        // 2 reads as null until a set call grows the table.
        for (size_t d = 1; d <= 2; ++d)
            for (auto& s : weights_[d]) s.assign(1, {});
        return;
    }
    if (storey < 1 || storey > 3 || (direction != 1 && direction != 2) || record < 1) return;
    const size_t d = static_cast<size_t>(direction);
    if (record > weightCount_[d]) weightCount_[d] = record;
    // All storeys of the direction grow together, so a record set for one storey reads as a
    // default in the others.
    for (auto& s : weights_[d])
        if (static_cast<int>(s.size()) < record) s.resize(static_cast<size_t>(record));
    weights_[d][static_cast<size_t>(storey)][static_cast<size_t>(record - 1)] = item;
}

const ZoneWeightItem* VQHorizon::ZoneWeight(int16_t storey, int16_t direction,
                                            int16_t record) const {
    if (storey < 1 || storey > 3 || (direction != 1 && direction != 2) || record < 1)
        return nullptr;
    const auto& s = weights_[static_cast<size_t>(direction)][static_cast<size_t>(storey)];
    return record <= static_cast<int>(s.size()) ? &s[static_cast<size_t>(record - 1)] : nullptr;
}

void VQHorizon::SetWindZone(int16_t level, int16_t direction, int16_t entry,
                            const WindSectionData& rec) {
    if (level == 0) {
        // direction and entry carry the counts of directions 2 and 1.
        windCount_[2] = std::max<int16_t>(direction, 0);
        windCount_[1] = std::max<int16_t>(entry, 0);
        // Entries run from 0 to the count inclusive, hence the extra element: a count of 3 gives
        // entries 0..3, a count of 0 gives 0..1.
        for (size_t d = 1; d <= 2; ++d)
            for (auto& l : wind_[d])
                l.assign(static_cast<size_t>(std::max<int16_t>(windCount_[d], 1)) + 1, {});
        return;
    }
    if (level < 1 || level > 4 || (direction != 1 && direction != 2) || entry < 0) return;
    const size_t d = static_cast<size_t>(direction);
    // The count is the highest entry index, not the number of elements.
    if (entry > windCount_[d]) windCount_[d] = entry;
    for (auto& l : wind_[d])
        if (static_cast<int>(l.size()) <= entry) l.resize(static_cast<size_t>(entry) + 1);
    wind_[d][static_cast<size_t>(level)][static_cast<size_t>(entry)] = rec;
}

const WindSectionData* VQHorizon::WindZone(int16_t level, int16_t direction, int16_t entry) const {
    if (level < 1 || level > 4 || (direction != 1 && direction != 2) || entry < 0) return nullptr;
    const auto& l = wind_[static_cast<size_t>(direction)][static_cast<size_t>(level)];
    return entry < static_cast<int>(l.size()) ? &l[static_cast<size_t>(entry)] : nullptr;
}

}  // namespace zel
