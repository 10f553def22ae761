// The wordings of the mend lines wall_mends.h declares, built from their
// storey, direction and values; the places that raise the findings only
// call them.
#include "walls/wall_mends.h"

#include "common/numrules.h"

namespace zel::mend {

namespace {

std::string F3(double v) { return FormatNumber(v, "0.000"); }

std::string Storey(int16_t storey) { return std::to_string(storey) + "F"; }

constexpr const char* kWallButton = "その階に切り替え、耐 ボタンで入力します";

}  // namespace

std::string MoreWalls(int16_t storey, const std::string& direction) {
    return "  (" + Storey(storey) + " の " + direction +
           "方向の耐力壁を増やすか、倍率の高い仕様に変えてください。" + kWallButton + ")";
}

std::string MoreWallsBoth(int16_t storey) {
    return "  (" + Storey(storey) +
           " の X方向・Y方向の耐力壁を増やすか、倍率の高い仕様に変えてください。耐 ボタンで入力します)";
}

std::string Rei46Short(int16_t storey, const std::string& direction, double existing,
                       double required) {
    // One line: the sentence above names the storey and what is required.
    return "  (存在壁量 L=" + F3(existing) + "、あと " + F3(required - existing) + " 足りません。" +
           Storey(storey) + " に切り替え、耐 ボタンで " + direction + "方向の耐力壁を足してください)";
}

std::string WallSide(int16_t storey, const std::string& direction, bool wind, float force,
                     float rigidity, bool soft) {
    // Walls along Y stand at X positions: their sides are left and right;
    // walls along X, lower and upper.
    const bool alongY = direction == "Y";
    const bool towardLarge = rigidity > force;
    const char* stiff = alongY ? (towardLarge ? "右側" : "左側") : (towardLarge ? "上側" : "下側");
    const char* lacking =
        alongY ? (towardLarge ? "左側" : "右側") : (towardLarge ? "下側" : "上側");
    const std::string centres = "(剛心 " + std::string(alongY ? "Lx" : "Ly") + "=" +
                                F3(rigidity) + "、" + (wind ? "風圧力の中心 " : "重心 ") +
                                F3(force) + ")";
    // A soft storey needs more walls: on the side that lacks them, so that
    // its eccentricity does not grow; with the centres together (as printed)
    // neither side lacks them.
    if (soft && F3(rigidity) == F3(force))
        return "  (" + Storey(storey) + " の " + direction +
               "方向の耐力壁を増やすか、倍率の高い仕様に変えてください。\r\n   剛心と重心が重なって"
               "います " + centres + "。\r\n   両側に同じだけ足してください。" + kWallButton + ")";
    if (soft)
        return "  (" + Storey(storey) + " の " + direction +
               "方向の耐力壁を増やすか、倍率の高い仕様に変えてください。\r\n   足すのは" +
               lacking + "です " + centres + "。" + kWallButton + ")";
    return "  (" + Storey(storey) + " の " + direction + "方向の耐力壁は" + stiff + "に寄っています " +
           centres + "。\r\n   " + lacking + "に " + direction + "方向の耐力壁を足すか、" + stiff +
           "の壁を減らしてください。" + kWallButton + ")";
}

std::string Unbalanced(int16_t storey, const std::string& direction) {
    return "  (" + Storey(storey) + " の " + direction +
           "方向の耐力壁の配置が片寄っています。剛心が重心から離れている向きと反対の側に\r\n   " +
           direction + "方向の耐力壁を足してください。" + kWallButton + ")";
}

std::string EccentricityUnworked(int16_t storey) {
    return "  (" + Storey(storey) +
           " の偏心率を計算するため、編集(E) → 設計条件(U) → 地震力の割増・剛性率 の\r\n"
           "   「地震力時の偏芯を考慮」にﾁｪｯｸを付けてください)";
}

std::string SecondLine(int16_t storey, const std::string& direction) {
    return "  (" + Storey(storey) + " の " + direction +
           "方向の耐力壁が 1 つの通りだけです。耐 ボタンでほかの通りにも " + direction +
           "方向の耐力壁を入力してください)";
}

std::string UpperCover(bool allBalconies) {
    const std::string balcony = allBalconies ? "地バ" : "地バ（ﾌﾟﾛﾊﾟﾃｨの 出隅判定 = 1）";
    return "  (「屋根面積」は、上の階の 地床 と、その階に入力した 地屋 と " + balcony +
           " を合わせた、\r\n   下の階の床を上から覆う面積です。上の階が小さいところ"
           "（下屋・ﾛｰｼﾞｱ）の上は、上の階に切り替え、\r\n   地屋 で屋根を、ﾊﾞﾙｺﾆｰなら " +
           balcony + " を入力してください)";
}

std::string SideEnd(int16_t storey, const std::string& direction, const std::string& side) {
    return "  (" + Storey(storey) + " の" + side + "端部分（外周から 1/4 の範囲）に、耐 ボタンで " +
           direction + "方向の耐力壁を足してください)";
}

}  // namespace zel::mend
