#include "document/project_state.h"

#include "horizontal/mituke_model.h"
#include "horizontal/wind_force.h"
#include "horizontal/wind_items.h"

namespace zel {

void ProjectStateReset() {
    // The switches are the project file's (WINDCALCANS_*); the table is read
    // again from the project's lines when it is next needed.
    WindForceReset();
    WindItemTableReset();
    MitukeModelReset();
}

}  // namespace zel
