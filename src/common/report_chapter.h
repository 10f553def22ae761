// The report chapters a check can name for its findings, by the codes of
// the report's chapter list: a check names where its findings stand, the
// report puts them at the end of that chapter (report/print_run.cpp).
#pragma once

#include <cstdint>

namespace zel::report_chapter {

// 1.(1) 建物概要 (of types 1 and 3: "1. 一般事項" with the loads): the
// finishes and the roof.
inline constexpr int16_t kBuildingOutline = 3;
// 1.(4) 仮定荷重: the load table.
inline constexpr int16_t kAssumedLoads = 6;
// The Article 46 wall quantities (required Ln against Ld).
inline constexpr int16_t kRei46Walls = 14;
// The walls' strength and eccentricity by direction.
inline constexpr int16_t kEccentricity = 17;
// The storey shear check of the seismic force.
inline constexpr int16_t kSeismicCheck = 18;
// The wind-force check.
inline constexpr int16_t kWindCheck = 20;

}  // namespace zel::report_chapter
