// The member-part tab of the general-items dialog without its window: the
// working copy of the member-part rows, the field and row checks, the row
// commands (a changed kind may clear the individual checks that depend on
// its species) and the write-back.
#pragma once

#include <cstdint>
#include <string>

#include "common/edit_history.h"
#include "common/undo_list.h"
#include "project/gene_lists.h"

namespace zel {

class VQGene;
class VQdezeDado;

// Rows of the list view: name, part number, section, species, pitch.
ListRows WoodRowsOf(const VQGene& g);
// WoodBuiReg: the rows replace the project's rows; an empty list writes
// nothing. The project's row count afterwards.
int16_t WoodRowsStore(VQGene& g, const ListRows& rows);

// The section "BxD" (lower-case x; "-" and more may follow): B × D not 0.
bool WoodSectionValid(const std::string& section);
// Part positions 3 (根太) and 4 (垂木) have a pitch.
inline bool WoodHasPitch(int kindPos) { return kindPos == 3 || kindPos == 4; }

struct WoodFields {
    std::string number, name, section, pitch;
    int kindPos = -1;     // 0 土台 .. 5 母屋
    int speciesPos = -1;  // species row - 1
    std::string kindText;
};
// WoodRowCheck: the refusal lines (each ending in CR LF), "" to go on.
std::string WoodRowCheck(const WoodFields& f);
// WoodRowEdit with its messages and questions.
ListRowEditResult WoodRowEdit(VQdezeDado& doc, int op, const WoodFields& f, ListRows& rows,
                              UndoMenuItem& undoItem, UndoMenuItem& redoItem);

}  // namespace zel
