// The mend lines of the member chapters' findings: what the user opens and
// sets to mend each, one wording for every place that raises it.
#pragma once

namespace zel::mend {

// A beam without its species or section.
inline constexpr const char* kBeamSection =
    "  (その階の 梁 で一覧から選び、ﾌﾟﾛﾊﾟﾃｨの 樹種番号・巾・背 を設定してください)";
// A cantilever likewise.
inline constexpr const char* kCantiSection =
    "  (その階の 片持梁 で一覧から選び、ﾌﾟﾛﾊﾟﾃｨの 樹種番号・巾・背 を設定してください)";
// A beam whose span finds no support.
inline constexpr const char* kBeamSupport =
    "  (梁の端を受ける柱を一つ下の階に 柱 ボタンで置くか、端が他の梁に載るように梁を入力"
    "してください)";
// A species whose strengths are 0.
inline constexpr const char* kBeamStrength =
    "  (ﾂｰﾙ(O) → ﾃﾞｰﾀﾍﾞｰｽ編集(D) で樹種の基準強度 Fb・Fs を確かめるか、梁の樹種番号を変えてください)";
// Section losses that leave no section.
inline constexpr const char* kSectionLoss =
    "  (編集(E) → 設計条件(U) の断面欠損の低減係数を確かめてください)";
// A shear area of an end that leaves no section.
inline constexpr const char* kShearArea =
    "  (編集(E) → 設計条件(U) の梁せん断有効断面積の割合を確かめてください)";
// The loads or results of the combined run are missing or broken.
inline constexpr const char* kRerun =
    "  (計算(C) → 軸力・金物一貫計算(A) をやり直してから、もう一度計算・印刷してください)";
// A registered beam that is no longer where it was registered.
inline constexpr const char* kRegistered =
    "  (計算(C) → 部材計算(M) → 梁(G) の個別検討の一覧でその梁を削除し、登録し直してください)";
// A beam whose calculation failed.
inline constexpr const char* kBeamData =
    "  (その梁の樹種・巾・背と、梁を受ける柱・梁、載る荷重を確かめてください)";
// Beams that cross with different depths or widths.
inline constexpr const char* kCrossBeams =
    "  (交わる梁の背・巾が違います。仕口を確かめ、必要ならその階の 梁 で背・巾を揃えてください)";
// The standard column of a storey fails.
inline constexpr const char* kColumnStandard =
    "  (計算(C) → 部材計算(M) → 柱(C) で NG の階の柱を 個別算定登録 し、個別算定で樹種・断面を"
    "決めてください)";
// The materials of the columns, beams or sills are not set.
inline constexpr const char* kColumnMaterials =
    "  (編集(E) → 一般事項(G) の 使用材料 で柱・梁・土台の樹種と断面を設定してください)";

}  // namespace zel::mend
