// What the calculations keep of the open project outside its document.
#pragma once

namespace zel {

// Drops what the calculations keep of a project outside its document: the
// wind-force run with its windward/leeward switches, the wind item table
// and the projected-area model. Runs where a project begins (every open and
// every new project makes its document first) and where one is closed, so
// that nothing of one project reaches the next; a cache bound to the open
// project is dropped here too.
void ProjectStateReset();

}  // namespace zel
