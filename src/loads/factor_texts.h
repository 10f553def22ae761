// The explanatory lines of two factors the report prints in several
// chapters: the combined seismic factor and the roof shape factor for snow.
#pragma once

#include <cstdint>
#include <string>

namespace zel {

class ProjectData;
class VQGene;

// The product of the seismic factors in use (zone factor Zs, building-use
// factor I and the other factor in the special zone, the soil increase)
// and their text into `text`. The note on specified unit wall lengths
// (eUnitFlag set, jisinSnow 0) begins the text when `withUnitWall` is set.
// Without `withGround` the soil increase is left out of product and text
// (the seismic force applies it to the storey shears itself).
float EZoneFactorText(VQGene& gene, int16_t eUnitFlag, int16_t jisinSnow, std::string& text,
                      int16_t withUnitWall, bool withGround = true);
// The roof shape factor's text for a roof pitch in sun (rise per 10).
std::string RoofShapeFactorText(ProjectData& doc, float pitch);

}  // namespace zel
