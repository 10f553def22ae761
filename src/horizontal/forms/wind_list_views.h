// The two list views of the projected-area dialog: the wind items of the
// current zone and the projected-area model of one direction.
#pragma once

#include <cstdint>
#include <vector>

#include "horizontal/wind_lists.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace zel {

// Hides the list, clears its columns, rows and tag and adds the item
// columns 1 to 13.
void WindItemListHeaders(QTreeWidget* view);
// The items of a storey (0: every wind storey), numbered, shown.
void WindItemListFill(int16_t storey, QTreeWidget* view);
// The texts of one row of the list, column 0 first.
WindListRow WindItemListRowGet(const QTreeWidgetItem* item);
// Replaces the list's rows by these, keeping its columns.
void WindItemListRowsSet(QTreeWidget* view, const std::vector<WindListRow>& rows);
// Code 2 or 4 direction 2, 1 or 3 direction 1; nothing when the list shows
// that direction already. Stays hidden while there is no model.
void MitukeListFill(int16_t code, QTreeWidget* view);

}  // namespace zel
