// What the sill dialog does to the project's sill-check list, without a
// window: its load, the row shown for a selection, the row text built from
// the inputs and the add, change and delete of rows. The dialog itself
// holds nothing: every change goes straight into the document.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "materials/list_fillers.h"

namespace zel {

class VQdezeDado;

// The inputs of the dialog as typed; species -1 when none is selected.
struct DodaiInput {
    std::string name, left, right, b, d;
    int species = -1;  // entry of the species list, from 0
    std::string speciesName;
};

// One row of the list as the dialog shows it.
struct DodaiListRow {
    std::string name;
    int16_t row = 0;
};

// What the dialog shows when it loads.
struct DodaiFormState {
    ListControl species;  // the database's species, the sill's selected
    std::string b, d;     // the sill section of the general items (mm)
    std::vector<DodaiListRow> rows;
};

// Load: the sill species and section of the general items (taken from
// member part 1 and stored when the section is 0 x 0) and the rows of the
// list, seeded with the two standard rows when it is empty.
DodaiFormState DodaiFormLoad(VQdezeDado& doc);

// The rows of the list, 1..n.
std::vector<DodaiListRow> DodaiListRows(const VQdezeDado& doc);

// The fields of row `row` for the boxes; species the entry to select (-1:
// the row's species is not in the database, and the message has been shown).
struct DodaiRowFields {
    bool shown = false;  // false: no such row
    std::string name, left, right, b, d;
    int species = -1;
};
DodaiRowFields DodaiRowShow(const VQdezeDado& doc, int16_t row, int speciesCount);

// The row text of the inputs: name, left, right, B, D, species number,
// species name. Incomplete input, two distances of 0 and a comma in a
// field are refused with a message; the text is then empty.
std::string DodaiDataMake(const DodaiInput& in);

// Appends the row; its number, or 0 after "同一データは、追加できません。".
int16_t DodaiRowAdd(VQdezeDado& doc, const std::string& text);
// Replaces row `row`; the row number, or 0 after "同一データには、変更できません。".
int16_t DodaiRowChange(VQdezeDado& doc, int16_t row, const std::string& text);
// Deletes the rows at the list positions (from 0); an emptied list gets the
// two standard rows again. The rows left.
std::vector<DodaiListRow> DodaiRowsDelete(VQdezeDado& doc, std::vector<int> positions);

}  // namespace zel
