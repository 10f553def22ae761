// Member data normalisation after the member arrays were filled from outside.
#pragma once

#include <cstdint>

namespace zel {

// Flag 0 after a drawing import: drawing millimetres become model metres
// from the plan origin, and imported members get their default values.
// Flag 1 after a project-file read. Both then clear the ground-beam sections
// of files that recorded no version and sort every kind. -1 on success, 0
// after an error (the arrays may then be partly converted).
int16_t MemberCoordNormalize(int16_t flag);

// A drawing coordinate (millimetres) in model metres from the origin
// (metres), as flag 0 converts it.
float DrawingMetres(float millimetres, float origin = 0);

}  // namespace zel
