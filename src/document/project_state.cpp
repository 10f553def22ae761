#include "document/project_state.h"

#include "common/apptype.h"
#include "document/vqdezedado.h"
#include "horizontal/mituke_model.h"
#include "horizontal/wind_items.h"
#include "model/member_index.h"

namespace zel {

void ProjectStateReset() {
    // The switches are the project file's (WINDCALCANS_*); the table is read
    // again from the project's lines when it is next needed.
    WindForceReset();
    WindItemTableReset();
    MitukeModelReset();
}

ProjectGlobals ProjectGlobals::Copy() {
    ProjectGlobals g;
    g.model = gModel;
    g.members = gMembers;
    g.zones = Zones();
    g.links = ReadFileVersions();
    g.file = ProjectFile();
    g.appType = CurrentAppType;
    g.easy = EasyMode;
    g.skipPrint = SkipPrintFlags;
    g.windForce = gWindForce;
    g.columnTotals = ColumnForceTotals;
    return g;
}

void ProjectGlobals::PutBack() const {
    gModel = model;
    gMembers = members;
    // An index made of the members in between must not be taken for theirs.
    ++gMemberEdits;
    Zones() = zones;
    ReadFileVersions() = links;
    ProjectFile() = file;
    CurrentAppType = appType;
    EasyMode = easy;
    SkipPrintFlags = skipPrint;
    gWindForce = windForce;
    ColumnForceTotals = columnTotals;
}

}  // namespace zel
