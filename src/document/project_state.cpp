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
    ProjectGlobals g = CopyBesideMembers();
    g.members = gMembers;
    g.membersHeld = true;
    return g;
}

ProjectGlobals ProjectGlobals::CopyBesideMembers() {
    ProjectGlobals g;
    g.membersHeld = false;
    g.model = gModel;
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

void ProjectGlobals::MembersTake() {
    if (membersHeld) return;
    members = std::move(gMembers);
    membersHeld = true;
    // The arrays of the kinds stay uncreated until the read resets them;
    // the others (never made by the program) stay what they were.
    gMembers = MemberStore{};
    for (size_t k = 0; k < members.plain.size(); ++k)
        if (!IsPlainKind(static_cast<int>(k))) gMembers.plain[k] = members.plain[k];
    for (size_t k = 0; k < members.polys.size(); ++k)
        if (!IsPolygonKind(static_cast<int>(k))) gMembers.polys[k] = members.polys[k];
}

void ProjectGlobals::PutBackMoving() {
    if (membersHeld) {
        gMembers = std::move(members);
        membersHeld = false;
    }
    const ProjectGlobals& g = *this;
    g.PutBack();
}

void ProjectGlobals::PutBack() const {
    gModel = model;
    if (membersHeld) gMembers = members;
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
