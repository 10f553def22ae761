// SEAM: see pending_members.h.
#include "members/pending_members.h"

#include "members/gird_design.h"
#include "members/vqbeam.h"
#include "model/wooddata.h"

namespace zel::pending {

void WindListFill(GirdDesign&) {}

}  // namespace zel::pending
