// The one move of the whole plan, and the records of the project's
// calculations that name a place on it. Every path that moves the plan
// without asking the user to set data again goes through here: the open's
// move of a plan outside the store's range (its members and axes moved by
// the member reader with model/whole_move.h, the records here once the whole
// file is read) and ｵﾌｾｯﾄ変更; a drawing read, which makes a new plan, drops
// the records instead. One table lists the records, so that a record added
// to it moves, settles and drops on every path.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

class VQdezeDado;

// A plan coordinate of a record: direction 0 (x) or 1 (y) and its value,
// which the visitor may change.
using PlaceVisit = std::function<void(int16_t direction, float& value)>;

struct PlacedRecordKind {
    std::string_view key;  // the project file's key of its lines
    // The fields (1-based) of a line that hold plan positions.
    int first = 0, last = 0;
    // Positions measured from axis 0 (the wind items, the wind centres):
    // they move with the axes and are not visited.
    bool fromAxisZero = false;
    std::string_view name;  // as the open's box names the data
    int (*count)(const VQdezeDado&);
    // Every plan coordinate the records hold; null with fromAxisZero.
    void (*places)(VQdezeDado&, const PlaceVisit&);
    void (*drop)(VQdezeDado&);
};

// Every kind of record that names a place on the plan or a member of it.
const std::vector<PlacedRecordKind>& PlacedRecordKinds();

// ｵﾌｾｯﾄ変更: the members, the axes and auxiliary lines (and the origin when
// moveOrigin; the command sets it as typed), and every placed record of the
// open document by (dx, dy); then everything as the next open reads it.
void PlanMove(float dx, float dy, bool moveOrigin = true);

// The open's move: the member reader moved the members and axes by whole
// modules; the document's records follow, and are left as the next open
// reads them (call once the axes are set up).
void PlacedRecordsMove(VQdezeDado& doc, std::array<float, 2> moved);

// Each placed record's positions snapped and written as the next open reads
// them, on the axes now.
void PlacedRecordsAsReread(VQdezeDado& doc);

// A drawing read: none of the discarded plan's placed records stays.
void PlacedRecordsDrop(VQdezeDado& doc);

// The names of the kinds of records the document holds that a move takes
// along, "、"-joined; "" when none.
std::string PlacedRecordsNames(const VQdezeDado& doc, bool fromAxisZero);

}  // namespace zel
