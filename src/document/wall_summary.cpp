#include "document/wall_summary.h"

#include "common/mended_finding.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/verdict_ratio.h"
#include "common/vqerror.h"
#include "common/vqmylib_text.h"
#include "walls/wall_mends.h"

namespace zel {

namespace {

constexpr const char* kCrLf = "\r\n";

// A value in a field of 10 columns, left-aligned: columns as printed (a
// full-width "≧" takes two), and a value as wide as the field or wider
// keeps a blank before the next.
std::string Field(const std::string& text) {
    const int width = VQmyLib::LenA(text);
    return text + std::string(static_cast<size_t>(width >= 10 ? 1 : 10 - width), ' ');
}

}  // namespace

std::string WallSummaryText(const std::vector<WallSummaryStorey>& st, bool irregular,
                            double windFactor, const std::string& factors) {
    const double K = windFactor;
    if (st.empty()) return "";
    // The conditions of the rows look at the top storey.
    const WallSummaryStorey& T = st.back();

    std::string out = std::string(kCrLf) + "壁量計算結果" + "　　　壁量は、Case 1 です。" + kCrLf;
    if (irregular)
        out += std::string("不整形では全体計算 です。") + kCrLf +
               "ゾーン別は「不整形」で別途計算ください。" + kCrLf;
    out += kCrLf;
    out += std::string(20, ' ');
    for (const WallSummaryStorey& v : st) out += std::to_string(v.storey) + " F X     Y         ";
    out += kCrLf;
    // A row: its fields when its condition holds, else "未計算".
    auto row = [&](const char* label, bool holds, const auto& fields) {
        out += label;
        if (!holds) {
            out += "未計算";
        } else {
            for (const WallSummaryStorey& v : st) out += fields(v, v.storey);
        }
        out += kCrLf;
    };
    auto pair = [](double x, double y, const char* pattern) {
        return Field(FormatNumber(x, pattern)) + Field(FormatNumber(y, pattern));
    };
    auto figure = [](const WorkedFigure& v) {
        return Field(v.Known() ? FormatNumber(v.Value(), "0.000") : "----");
    };
    // Ln / Ld of both directions; a direction without walls has no field
    // and is reported.
    auto ratio = [](double need, double ld, int16_t i, const char* dir) -> std::string {
        if (ld == 0) {
            ErrNgMended(home::kWallLengths, std::to_string(i) + "階 " + dir + "方向の壁量ゼロ",
                        mend::MoreWalls(i, dir));
            return "";
        }
        return Field(FormatNumber(need / ld, "0.00"));
    };
    // Passes when the walls carry the demand, need * alpha <= Ld, compared
    // unrounded; the figure never reads the other way. A factor not worked
    // out is at least 1: failing even so, the ratio is a lower bound ("≧");
    // else there is no verdict.
    auto judge = [](double need, double ld, const WorkedFigure& alpha) -> std::string {
        if (!(ld > 0)) return Field("?");
        if (!alpha.Known()) {
            if (!(need > ld)) return Field("----");
            return Field("≧" + VerdictRatioText(need / ld, 2, false, RatioSense::kDemand) + "NG");
        }
        const bool ok = need * alpha.Value() <= ld;
        return Field(VerdictRatioText(need / ld * alpha.Value(), 2, ok, RatioSense::kDemand) +
                     (ok ? "OK" : "NG"));
    };
    row("設計壁量 Ld         ", true,
        [&](const WallSummaryStorey& v, int16_t) { return pair(v.LdX, v.LdY, "0.000"); });
    out += kCrLf;
    row("地震力              ", true, [&](const WallSummaryStorey& v, int16_t) {
        const std::string q = std::to_string(static_cast<int64_t>(v.Qi));
        return Field(q) + Field(q);
    });
    const bool seismic = T.Qi != 0;
    row("必要壁量 Ln         ", seismic, [&](const WallSummaryStorey& v, int16_t) {
        return pair(v.Qi / 1960, v.Qi / 1960, "#.##");
    });
    row(" Ln / Ld            ", seismic, [&](const WallSummaryStorey& v, int16_t i) {
        return ratio(v.Qi / 1960, v.LdX, i, "X") + ratio(v.Qi / 1960, v.LdY, i, "Y");
    });
    row(" 重心               ", T.GX != 0,
        [&](const WallSummaryStorey& v, int16_t) { return pair(v.GX, v.GY, "0.000"); });
    row(" 剛芯               ", T.KX != 0,
        [&](const WallSummaryStorey& v, int16_t) { return pair(v.KX, v.KY, "0.000"); });
    const bool centres = T.GX * T.KX != 0;
    row(" 偏心率             ", centres, [&](const WallSummaryStorey& v, int16_t) {
        return figure(v.ReX) + figure(v.ReY);
    });
    row(" 割増率             ", centres, [&](const WallSummaryStorey& v, int16_t) {
        return figure(v.aX) + figure(v.aY);
    });
    // Twenty columns as every other label, so that its values stand under
    // their headings.
    row(" 判定               ", centres, [&](const WallSummaryStorey& v, int16_t) {
        return judge(v.Qi / 1960, v.LdX, v.aX) + judge(v.Qi / 1960, v.LdY, v.aY);
    });
    out += kCrLf;
    row("風圧力              ", true,
        [&](const WallSummaryStorey& v, int16_t) { return pair(v.QwX * K, v.QwY * K, "0"); });
    const bool wind = T.QwX * T.LdX != 0;
    row("必要壁量 Ln         ", wind, [&](const WallSummaryStorey& v, int16_t) {
        return pair(v.QwX * K / 1960, v.QwY * K / 1960, "#.##");
    });
    row(" Ln / Ld            ", wind, [&](const WallSummaryStorey& v, int16_t i) {
        return ratio(v.QwX * K / 1960, v.LdX, i, "X") + ratio(v.QwY * K / 1960, v.LdY, i, "Y");
    });
    row(" 重心               ", T.WX != 0,
        [&](const WallSummaryStorey& v, int16_t) { return pair(v.WX, v.WY, "0.000"); });
    row(" 剛芯               ", T.KX != 0,
        [&](const WallSummaryStorey& v, int16_t) { return pair(v.KX, v.KY, "0.000"); });
    row(" 偏心率             ", T.KX * T.WX != 0, [&](const WallSummaryStorey& v, int16_t) {
        return figure(v.RwX) + figure(v.RwY);
    });
    const bool windFactors = T.WX * T.LdX != 0;
    row(" 割増率             ", windFactors, [&](const WallSummaryStorey& v, int16_t) {
        return figure(v.awX) + figure(v.awY);
    });
    row(" 判定               ", windFactors, [&](const WallSummaryStorey& v, int16_t) {
        return judge(v.QwX * K / 1960, v.LdX, v.awX) + judge(v.QwY * K / 1960, v.LdY, v.awY);
    });
    if (!factors.empty()) out += kCrLf + factors;
    return out;
}

}  // namespace zel
