// Horizontal diaphragm check. Owned by the project document; its setters
// of project data mark the document changed. The calculation itself comes
// with its own work.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "project/doc_property.h"
#include "walls/wall_links.h"

namespace zel {

// The wind force of one wall-line section of a storey and direction: start
// and end positions (m; negative before the first wall line, end 999 open
// beyond the last, both 0 without sections), force Qw (N), moment M about
// the plan origin (N·m) and the printable block of its item lines.
struct WindSectionData {
    float start = 0, end = 0;
    int32_t qw = 0, m = 0;
    std::string text;
};

class VQHorizon {
public:
    explicit VQHorizon(ProjectData* owner = nullptr) : owner_(owner) {}

    // Diaphragm type list.
    const std::vector<std::string>& SiyouList() const { return siyou_; }
    int16_t Count() const { return static_cast<int16_t>(siyou_.size()); }
    void CountClear() { siyou_.clear(); }
    // The list's file; the empty text clears it, a missing file is ignored.
    const std::string& SiyouListFileName() const { return siyouFile_; }
    void SiyouListFileName(const std::string& name);
    void SiyouListSet(int16_t, const std::string& row) {
        siyou_.push_back(row);
        DocumentChanged(owner_);
    }
    // Fields of specification n (empty or 0 outside 1..Count): the short
    // name, the class (1 floor, 2 sloped roof, 3 horizontal brace), the unit
    // allowable shear ⊿Qa (kN/m) and the description with its line breaks.
    std::string Name(int16_t n) const;
    int16_t Kubun(int16_t n) const;
    float Value(int16_t n) const;
    std::string Siyou(int16_t n) const;
    // Appends HORIZONCOUNT and HORIZONLIST.
    void Save(std::string& out) const;

    // ---- wall lines handed over by the bearing-wall analysis ----
    // Stores line `line` (from 1) of a case or slot 0..4, storey 1..3 and
    // direction 1 (Y) or 2 (X), growing the table; a negative slot clears
    // it. Other indexes are ignored.
    void SetHorizonLine(int16_t slot, int16_t storey, int16_t direction, int16_t line,
                        const HorizonLineRec& rec);
    // The line, null when none was stored there.
    const HorizonLineRec* HorizonLine(int16_t slot, int16_t storey, int16_t direction,
                                      int16_t line) const;
    // The largest line number received.
    int16_t HorizonLineCount() const { return lineCount_; }

    // ---- section and line weights handed over by the seismic weights ----
    // Storey 0 resets both tables to one record per storey and takes the
    // record counts (countX, countY); otherwise stores record `record`
    // (from 1) of storey 1..3 in direction 1 (Y) or 2 (X), growing the
    // table and its count. Other directions are ignored.
    void SetZoneWeight(int16_t storey, int16_t direction, int16_t record,
                       const ZoneWeightItem& item);
    // The record; null outside the table.
    const ZoneWeightItem* ZoneWeight(int16_t storey, int16_t direction, int16_t record) const;
    int16_t ZoneWeightCount(int16_t direction) const {
        return direction == 1 || direction == 2 ? weightCount_[static_cast<size_t>(direction)] : 0;
    }

    // ---- wind sections handed over by the wind force ----
    // Level 0 resets both tables (count2 and count1 their entry counts,
    // at least one entry); otherwise stores entry `entry` (from 0) of level
    // 1..4 and direction 1 or 2, growing the table and its count.
    void SetWindZone(int16_t level, int16_t direction, int16_t entry, const WindSectionData& rec);
    // The entry; null outside the table.
    const WindSectionData* WindZone(int16_t level, int16_t direction, int16_t entry) const;
    // Runs the wind force of the application type; 1 when it computed,
    // the section sums and moments by direction (1 Y, 2 X).
    int16_t WindZone(std::array<double, 3>& sums, std::array<double, 3>& moments);
    // The chapter of the wind force by wall-line section; its pages, 0
    // when nothing was printed.
    int16_t WindZonePrintOut(int16_t startPage, intptr_t window, const std::string& title);
    // Entry count of a direction.
    int16_t WindZoneCount(int16_t direction) const {
        return direction == 1 || direction == 2 ? windCount_[static_cast<size_t>(direction)] : 0;
    }

private:
    // Field k (from 0) of row n, trimmed; "" outside.
    std::string Field(int16_t n, size_t k) const;

    ProjectData* owner_;
    std::vector<std::string> siyou_;
    // [case or slot 0..4][storey 1..3][direction 1..2], line n at index n - 1.
    std::array<std::array<std::array<std::vector<HorizonLineRec>, 3>, 4>, 5> lines_{};
    int16_t lineCount_ = 0;
    // [direction 1..2][level 1..4], entry e at index e.
    std::array<std::array<std::vector<WindSectionData>, 5>, 3> wind_{};
    std::array<int16_t, 3> windCount_{};
    // [direction 1..2][storey 1..3], record r at index r - 1.
    std::array<std::array<std::vector<ZoneWeightItem>, 4>, 3> weights_{};
    std::array<int16_t, 3> weightCount_{};
    std::string siyouFile_;
};

}  // namespace zel
