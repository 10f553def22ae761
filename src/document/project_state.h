// What the calculations keep of the open project outside its document.
#pragma once

#include <array>
#include <cstdint>

#include "horizontal/wind_force.h"
#include "loads/axial_tables.h"
#include "model/file_versions.h"
#include "model/wooddata.h"
#include "model/zoning.h"
#include "project/project_file.h"

namespace zel {

// Drops what the calculations keep of a project outside its document: the
// wind-force run with its windward/leeward switches, the wind item table
// and the projected-area model. Runs where a project begins (every open and
// every new project makes its document first) and where one is closed, so
// that nothing of one project reaches the next; a cache bound to the open
// project is dropped here too.
void ProjectStateReset();

// The open project's part that lives outside its document: the model and
// its members and zones, what the member part carried, the file's globals,
// the application type and simplified mode, the report's skip flags, the
// windward/leeward switches and the column force sums. A read or a new
// plan overwrites all of it (a new document alone clears the last three),
// so whoever may have to put the project back copies it first.
struct ProjectGlobals {
    ModelState model;
    MemberStore members;
    ZoneStore zones;
    FileVersions links;
    ProjectFileState file;
    int16_t appType = 0, easy = 0;
    std::array<int16_t, 4> skipPrint{};
    WindForceState windForce;
    ColumnForceTable columnTotals{};

    // Whether members holds the store to put back (a read that takes it
    // over itself may not have come to that).
    bool membersHeld = true;

    static ProjectGlobals Copy();
    // The same without the members: a read that resets them takes them
    // over then (MembersTake) instead of a copy of them all.
    static ProjectGlobals CopyBesideMembers();
    // The open store moved here, for a read that resets every array of a
    // member kind at once (ModelInit): until then they stay uncreated.
    void MembersTake();
    // Everything back as copied; the member caches start afresh.
    void PutBack() const;
    // The same, the members moved back, not copied.
    void PutBackMoving();
};

}  // namespace zel
