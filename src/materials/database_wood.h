// The species table of the material database as the allowable stresses
// read it, for the member checks that take their stresses from it.
#pragma once

#include "materials/structure.h"

namespace zel {

// The open database's table; an empty table without a database.
const WoodStrengths& DatabaseWoodStrengths();

}  // namespace zel
