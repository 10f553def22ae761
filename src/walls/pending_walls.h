// SEAM: stand-ins for what the wall-line calculation needs of work that has
// not landed; the walls reach it only through this file:
//   WallCalcLinks defaults  -> wind forces
//                              (their answers: "not computed"; wall_links.h)
#pragma once

namespace zel {}  // namespace zel
