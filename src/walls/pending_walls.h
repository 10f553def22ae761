// SEAM: stand-ins for what the wall-line calculation needs of work that has
// not landed; the walls reach it only through this file:
//   WallCalcLinks defaults  -> walls on beams, seismic weights, wind forces
//                              (their answers: "not computed"; wall_links.h)
//   QuaterEwCheck           -> the four-division check's side-end text
//                              that the input checks read (none)
#pragma once

#include <cstdint>
#include <string>

namespace zel {

namespace pending {

// Storeys whose side-end strips hold no bearing wall; "" for none.
std::string QuaterEwCheck();

}  // namespace pending
}  // namespace zel
