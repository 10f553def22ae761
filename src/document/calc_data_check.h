// What is missing or inconsistent in the input before a calculation or a
// print (wind data, projected-area figures, wood species, beam and
// foundation settings, seismic-weight data), and the fixed sequence of the
// horizontal calculation steps. They work on the open project.
#pragma once

#include <cstdint>
#include <string>

namespace zel {

class VQdezeDado;

// Mode 1 the print and calculation check (everything), 2 the data-check
// command, -1 the horizontal axial-force command, 0 the plain calculation
// commands. 1 when the text is empty, else 0 (0 with an empty text when
// the printer check stops).
int16_t CalcDataCheck(std::string& text, int16_t mode);
// The number of registered species when every column uses one, else 0.
int16_t ColmWoodNoValid();
// 1 when every storey's column species is a registered one; 0 otherwise
// or when the database holds no species.
int16_t ColmKaiWoodValid();
// 1 when a sill-check row uses another species than the sill's or an
// unregistered one, else 0.
int16_t DodaiWoodCheck();
// Projected areas, seismic weights, wind, bearing walls and seismic force
// of the current zone for a document: 0 when every step ran, else the
// failing step's code.
int16_t RunCalcSteps(VQdezeDado& doc);

}  // namespace zel
