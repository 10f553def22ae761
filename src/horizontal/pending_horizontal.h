// SEAM: the steps of the projected-area model whose work has not landed;
// the model reaches them only through this file. Each does nothing until its
// work replaces it:
//   faces of walls, ridges and handrails, roof planes: KaiOutlineFaceSet,
//       TesuriCoverFlag, YaneMenMitukeSet, ZoneMuneFilter, MuneSlopeFaceFix,
//       TesuriSpanSplit, TesuriJointSplit, WallFaceComplete, WallOutsideFlag
//   the roof-height question of the input checks: RoofHeightCheck
//   the outer-wall thickness: WallThickApply
#pragma once

#include <cstdint>

namespace zel::pending {

inline void KaiOutlineFaceSet(int16_t) {}
inline void TesuriCoverFlag() {}
inline void YaneMenMitukeSet() {}
inline void ZoneMuneFilter() {}
inline void MuneSlopeFaceFix() {}
inline void TesuriSpanSplit() {}
inline void TesuriJointSplit() {}
inline void WallFaceComplete() {}
inline void WallOutsideFlag(int16_t) {}
inline void RoofHeightCheck() {}
inline void WallThickApply() {}

}  // namespace zel::pending
