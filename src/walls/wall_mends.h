// The mend lines of the wall-quantity, seismic and wind findings: what the
// user adds or changes, on which storey and direction, and where (menu path
// or button), one wording for every place that raises it. Each is the
// indented "  (…)" line (or lines) that stands below a finding.
#pragma once

#include <cstdint>
#include <string>

namespace zel::mend {

// The wind data (projected areas and their items) not made yet; two lines,
// each short enough for the report's message page.
inline constexpr const char* kWindData =
    "  (編集(E) → 見付面積・風圧力(W) で「見付面積計算式設定」、\r\n"
    "   「計算ﾃﾞｰﾀ作成」の順に押してください)";
// Projected areas of the Article 46 check not made yet.
inline constexpr const char* kProjectedAreas =
    "  (見付面積は 編集(E) → 見付面積・風圧力(W) の「見付面積計算式設定」を押して作ります。\r\n"
    "   作ってから、もう一度計算してください)";
// A bearing wall and the quasi-wall on it together above multiplier 7.0.
inline constexpr const char* kMultiplierAbove7 =
    "  (耐力壁とそこに重なる準耐力壁の倍率の和が 7.0 を超えています。その階の 耐 か 準 で\r\n"
    "   倍率の低い仕様に変えてください。倍率は ﾂｰﾙ(O) → 耐力壁仕様編集(E)・準耐力壁仕様編集(P)\r\n"
    "   で見られます)";
// The roof kind of the Article 46 check not chosen.
inline constexpr const char* kRoofKind =
    "  (編集(E) → 一般事項(G) の「規模 構造」タブで 軽い屋根 か 重い屋根 を選んでください)";
// A finish's roof kind against the one chosen for the wall quantities.
inline constexpr const char* kRoofFinishKind =
    "  (編集(E) → 一般事項(G) の「規模 構造」タブの屋根の種類と、「仕上げ・荷重」タブの\r\n"
    "   屋根仕上げのどちらが正しいか確かめてください)";
// A storey without seismic floor area.
inline constexpr const char* kSeismicFloors =
    "  (その階に切り替え、地床 ボタンで地震用の床を床の範囲いっぱいに入力してください)";
// The walls around an elevator short of 1.1 times the seismic quantity.
inline constexpr const char* kElevatorWalls =
    "  (各階の X方向・Y方向の耐力壁を、存在壁量が地震に対する必要壁量の 1.1 倍以上になるまで\r\n"
    "   足すか、倍率の高い仕様に変えてください。その階に切り替え、耐 ボタンで入力します)";
// A wall whose specification number is not in the list.
inline constexpr const char* kWallSpecMissing =
    "  (その階の 耐 でその耐力壁を選び、一覧で仕様を選び直して ﾌﾟﾛﾊﾟﾃｲ設定 を押すか、\r\n"
    "   ﾂｰﾙ(O) → 耐力壁仕様編集(E) で仕様を登録してください)";
// A quasi-wall specification whose opening is higher than its board.
inline constexpr const char* kQuasiOpening =
    "  (ﾂｰﾙ(O) → 準耐力壁仕様編集(P) で、その仕様の開口高を下地の高さより低くしてください)";
// The seismic floors of a storey that make no closed outline.
inline constexpr const char* kSeismicFloorOutline =
    "  (その階の 地床 が、外壁の内側で隙間なくつながった範囲になるように入力し直してください)";
// A storey whose seismic floors are all marked storage or dummy.
inline constexpr const char* kStorageFloors =
    "  (その階の 地床 のﾌﾟﾛﾊﾟﾃｨで天井高さを 0 にしてください。天井高さは「物置」にだけ設定します)";
// The data the seismic weights are worked out from.
inline constexpr const char* kSeismicWeightData =
    "  (各階に 地床 で地震用の床を、R階に 地屋 で地震用の屋根を、各階に 壁 で外壁を\r\n"
    "   入力してください)";
// A unit weight below the least one.
inline constexpr const char* kUnitWeight =
    "  (編集(E) → 一般事項(G) の「仕上げ・荷重」タブで、その部材の仕上げの重さを確かめてください)";
// The walls of the storey were not worked out, or the run stopped before.
inline constexpr const char* kWallsFirst =
    "  (その前に示されたことを直してから、もう一度計算してください)";
// A storey without bearing walls in a direction.
inline constexpr const char* kNoWalls =
    "  (その階に切り替え、耐 ボタンで X方向・Y方向の耐力壁を入力してください)";
// The Article 46 total floor area above 500 m².
inline constexpr const char* kFloorArea500 =
    "  (延べ面積 500㎡ を超える建物は、この版では計算できません。許容応力度計算の版で\r\n"
    "   計算してください)";
// A roof above 13 m.
inline constexpr const char* kRoofHeight =
    "  (編集(E) → 一般事項(G) の「規模 構造」タブの階高と屋根勾配、R階 → 棟 の高さを\r\n"
    "   確かめてください)";
// The zone data of an irregular plan.
inline constexpr const char* kZones =
    "  (計算(C) → 不整形 → 区分設定フォームの表示 で区分を設定するか、編集(E) → 一般事項(G) で\r\n"
    "   不整形の指定を外してください)";
// The outer walls of a storey, for the projected areas.
inline constexpr const char* kOuterWalls =
    "  (その階に切り替え、壁 ボタンで外壁を外周に閉じるように入力してください。耐 の耐力壁とは\r\n"
    "   別です)";
// Walls or ridges that cross at three points.
inline constexpr const char* kThreeCrossing =
    "  (その階の外壁（棟）の端が 1 点で 3 本以上つながっていないか確かめ、重なった線を消して\r\n"
    "   ください)";
// The seismic shear beyond what can be worked out.
inline constexpr const char* kSeismicFactors =
    "  (編集(E) → 一般事項(G) の「建設地」「規模 構造」タブで地域係数・用途係数などを、\r\n"
    "   「仕上げ・荷重」タブで仕上げの重さを確かめてください)";
// Too little data for the projected areas.
inline constexpr const char* kProjectedData =
    "  (各階の外壁（壁）、R階の棟と地震用の屋根（地屋）を入力してから、\r\n"
    "   編集(E) → 見付面積・風圧力(W) を開き直してください。足りないものはそこで示されます)";
// A corrected seismic weight below the one worked out.
// Read from the project file only: no dialog sets it.
inline constexpr const char* kCorrectedWeight =
    "  (補正した地震用重量はﾃﾞｰﾀﾌｧｲﾙの HOSEIWEIGHT の行の値です。算定値以上にするか、\r\n"
    "   その行を消して算定値で計算してください)";

// More walls of a storey and direction (drift, walls' ratio, storey ratio).
std::string MoreWalls(int16_t storey, const std::string& direction);
// More walls of a storey in both directions.
std::string MoreWallsBoth(int16_t storey);
// The walls of a storey and direction short of the Article 46 quantity:
// what they have (beside the required length the finding gives), what to
// add and where.
std::string Rei46Short(int16_t storey, const std::string& direction, double existing,
                       double required);
// The side of the plan that lacks walls of a direction: the rigidity centre
// lies toward the stiffer side, the walls go on the other. `force` is the
// centre of the weight (seismic) or of the wind pressure across the
// direction, `rigidity` the rigidity centre, both from the first axes (m).
// A soft storey (`soft`) is told to add walls there; an eccentric one to
// add there or take away on the stiffer side.
std::string WallSide(int16_t storey, const std::string& direction, bool wind, float force,
                     float rigidity, bool soft);
// An eccentric storey whose centres are not known.
std::string Unbalanced(int16_t storey, const std::string& direction);
// A storey whose walls of a direction stand on one line.
std::string SecondLine(int16_t storey, const std::string& direction);
// A storey's floor not covered from above by the next level's floors,
// seismic roofs and the balconies that count: what that area is, and what
// goes over a smaller upper storey. `allBalconies`: every balcony counts
// (the allowable-stress editions), else those marked 出隅判定 = 1.
std::string UpperCover(bool allBalconies);
// A storey whose eccentricity the seismic check did not work out (the
// design conditions' switch off).
std::string EccentricityUnworked(int16_t storey);
// A side-end strip of the four-division check short of walls.
std::string SideEnd(int16_t storey, const std::string& direction, const std::string& side);

}  // namespace zel::mend
