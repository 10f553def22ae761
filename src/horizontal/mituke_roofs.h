// Roof planes in the projected-area model: a plane sharing no ridge with
// another is a mono-pitch roof (its lines face both ways in profile, its end
// profiles are added over the walls, tall walls under its high side are
// split at the roof), ridges shared by planes face both ways, and a level
// without planes takes its faces from its seismic-roof outline.
#pragma once

#include <cstdint>
#include <vector>

#include "horizontal/mituke_model.h"
#include "model/polygon.h"

namespace zel {

// A rectangle (x0, y0)-(x1, y1).
struct MitukeBox {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// While one is alive, the roof planes of each level are read once, on first
// use: their ridge lists, outlines and the planes listing each ridge, which
// YaneMenRidges, YaneMenIsolated, MuneYaneMenCount and YaneMenKindAt then
// look up instead of reading every plane again. The members must not
// change meanwhile (the steps of the model that open one only read them).
class RoofPlaneScope {
public:
    RoofPlaneScope();
    ~RoofPlaneScope();
    RoofPlaneScope(const RoofPlaneScope&) = delete;
    RoofPlaneScope& operator=(const RoofPlaneScope&) = delete;

private:
    bool outer_;
};

// A roof plane as the scope read it.
struct RoofPlane {
    int32_t no = 0;
    int16_t i3 = 0;
    std::vector<int32_t> ridges;
    PointList outline;  // empty when its ridges make none
    // The outline's box, widened beyond the tolerances of the point tests.
    MitukeBox near;
};
// The level's roof planes in number order; null when no scope is open.
const std::vector<RoofPlane>* RoofPlanesOf(int16_t level);

// The roof steps of every level from the first wind storey + 1.
void YaneMenMitukeSet();
void LevelYaneMenSet(int16_t level);
// Ridge numbers of a roof plane; empty when it lists none.
std::vector<int32_t> YaneMenRidges(int16_t level, int32_t plane);
// 1 when no other plane of the level lists a ridge of the list.
int16_t YaneMenIsolated(int16_t level, int32_t plane, const std::vector<int32_t>& ridges);
void KataNagareSet(int16_t level, int32_t plane);
// The box of the storey's wall ends inside the rectangle (each bound kept
// where no end was found).
void WallBoxInRect(int16_t storey, MitukeBox& box);
void KataNagareMuneSet(int16_t level, int16_t direction, const std::vector<int32_t>& ridges,
                       float cx, float cy, const MitukeBox& wallBox);
// Splits the tall walls under the roof at the height of the lowest one; the
// lower parts into out, their number.
int32_t KataNagareWallSplit(int16_t level, const PointList& roof, const MitukeBox& roofBox,
                            int16_t direction, std::vector<WindMitukeRec>& out);
float LowestWallUnderRoof(const PointList& roof, int16_t storey, int32_t wall,
                          const MitukeBox& roofBox);
int32_t KataNagareMuneClip(int16_t level, const std::vector<int32_t>& ridges,
                           const MitukeBox& wallBox, int16_t direction,
                           std::vector<WindMitukeRec>& out);
void YaneMenMuneFace(int16_t level, const std::vector<int32_t>& planes);
// Number of planes of the level listing the ridge.
int16_t MuneYaneMenCount(int16_t level, int32_t ridge);
void MuneJointFace(int16_t level, int16_t houkou);
// Pieces of the level, kind and direction other than `excluded` with a
// vertex at one of the two given vertices: +index sloping, -index level.
int32_t MitukeEndNeighbours(int16_t level, int16_t kind, const std::array<float, 3>& v1,
                            const std::array<float, 3>& v2, int16_t houkou, int32_t excluded,
                            std::vector<int32_t>& out);
void LowerMuneWallFace(int16_t level);
void MuneBackFace(int16_t level);
// Under the plan-zoning setting, removes the ridges of planes outside the
// current zone or without a direction.
void ZoneMuneFilter();

}  // namespace zel
