// The homes of the findings: for each check, the report chapters that show
// what it judges, by the codes of the report's chapter list
// (report/print_list.h), in order. A finding stands below the last block of
// the first of them the report prints; with none printed (left out, or not
// in the print type) it stands on the result page alone. Every raise names
// one of these (common/vqerror.h).
#pragma once

#include "common/finding.h"

namespace zel::home {

// The run itself, no chapter's check: a file, an input refused, the
// program. The result page alone.
inline constexpr FindingHome kRun{"計算処理結果"};

// 1. 一般事項 (types 1 and 3 print it whole as "1. 一般事項").
inline constexpr FindingHome kBuildingOutline{"建物概要", 3};
inline constexpr FindingHome kMaterials{"使用材料 および 許容応力度", 5, 3};
inline constexpr FindingHome kAssumedLoads{"仮定荷重", 6, 3};
// A finish or load weighing 0: where the finishes are named, else the loads.
inline constexpr FindingHome kFinishWeights{"建物概要・仮定荷重", 3, 6};
inline constexpr FindingHome kPlanFigure{"略伏図", 7};

// The Article 46 wall quantities, and the roof kind they are worked out with.
inline constexpr FindingHome kRei46Walls{"令46条の壁量", 14};
inline constexpr FindingHome kRoofKind{"令46条の壁量・建物概要", 14, 3};
inline constexpr FindingHome kWallLengths{"耐力壁の配置と有効壁長 Ld の算定", 11};
inline constexpr FindingHome kProjectedAreas{"見付面積の算定", 12, 33, 16};
inline constexpr FindingHome kFloorAreas{"床面積の算定", 13, 32, 15};
// The housing-performance grades judged by the wall quantities.
inline constexpr FindingHome kHousingGrades{"品確法の割増判定", 53};
// The side strips of the four-division method.
inline constexpr FindingHome kWallBalance{"壁率比", 36, 14};

// 3. The vertical frames against horizontal forces.
inline constexpr FindingHome kWallSpecs{"耐力壁の仕様", 34, 10};
inline constexpr FindingHome kQuasiWalls{"準耐力壁の仕様", 58, 34};
inline constexpr FindingHome kWallsOnBeams{"梁上に載る耐力壁の剛性低減率の検討", 39};
inline constexpr FindingHome kSeismicWeights{"地震力用重量の算定", 15};
inline constexpr FindingHome kWindForces{"風圧力の算定", 16};
inline constexpr FindingHome kEccentricity{"耐力と偏心率の算定", 17, 18, 20};
inline constexpr FindingHome kSeismicCheck{"地震層せん断力の検定", 18};
inline constexpr FindingHome kWindCheck{"風圧力の検定", 20, 18};

// 4. The diaphragms and the end joints of horizontal members.
inline constexpr FindingHome kDiaphragms{"水平構面の検討", 19, 21, 57};
// A floor or roof section's check against one force: that force's study.
inline constexpr FindingHome kDiaphragmsSeismic{"水平構面の地震力に対する検討", 19, 57};
inline constexpr FindingHome kDiaphragmsWind{"水平構面の風圧力に対する検討", 21, 57};

// 5. The design of the parts.
inline constexpr FindingHome kVerticalAxial{"鉛直荷重時柱軸力の算定", 23, 51};
inline constexpr FindingHome kHorizontalAxial{"水平荷重時柱軸力の算定", 24, 52};
inline constexpr FindingHome kColumns{"柱の標準検討", 48, 25};
inline constexpr FindingHome kColumnSections{"柱の個別断面算定", 49, 48, 25};
inline constexpr FindingHome kBeamRatios{"梁の検定比表", 41, 26};
inline constexpr FindingHome kBeams{"梁の個別断面算定", 42, 41, 26};
inline constexpr FindingHome kJoists{"根太の設計", 27};
inline constexpr FindingHome kRafters{"垂木の設計", 28};
inline constexpr FindingHome kPurlins{"母屋の設計", 29};
inline constexpr FindingHome kPullOut{"引き抜き力と接合部金物", 55, 38, 30};
inline constexpr FindingHome kSillAnchors{"土台・アンカーボルトの検討", 56};
inline constexpr FindingHome kFoundation{"基礎の設計", 31};

// The zone-wise study of an irregular plan.
inline constexpr FindingHome kZoneStudy{"鉛直構面・水平構面のゾーン別検討", 600};

}  // namespace zel::home
