/*
 * Turns a failed horizontal-force check into a Japanese message and files it with advice on which
 * walls to add. The text is built first from the kind, storey, direction, limit and value; the
 * filing step then appends the mend line and picks the severity. For eccentricity the limit may be
 * replaced before the text is built, so message and severity agree. No check is made here whether
 * the value really fails: callers decide that.
 */
#include "walls/ewall_ng_msg.h"

#include <cstdlib>

#include "common/mended_finding.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "model/wooddata.h"
#include "walls/wall_mends.h"

namespace zel {

namespace {

bool Eccentricity(EwallNgKind kind) { return std::abs(kind) == 4 || std::abs(kind) == 5; }

}  // namespace

std::string EwallNgText(EwallNgKind kind, int16_t caseNo, int16_t storey,
                        const std::string& direction, float limit, float value) {
    std::string t = std::to_string(storey) + " 階の" + direction + "方向の";
    // Zones are stored from 0 and shown from 1. The prefix appears only with zoning on and a
    // current zone other than 0.
    if (gModel.ZoningSetting > 0 && gModel.CurrentZone != 0)
        t += "ゾーニングNo." + std::to_string(gModel.CurrentZone + 1) + ":";
    const std::string v = FormatNumber(value, "0.00");
    const std::string caseText = caseNo > 0 ? "[CASE " + std::to_string(caseNo) + " ]" : "";
    switch (kind) {
        case 1:
            t += "層間変形角が 1/" + ShortestText(limit) + " を超えている。< 1/" + v + " >";
            break;
        case 2:
        case -2:
            t += std::string(kind == 2 ? "地震力" : "風圧力") + caseText +
                 "の許容耐力に対する検定比が 1 を超えている。 < " + v + " > ";
            // For shear, limit carries no threshold but a marker: above 1 it is printed as the
            // grade, below 0 it means the increased seismic calculation, and from 0 to 1 it adds
            // nothing.
            if (limit > 1)
                t += "(品確法等級 " + ShortestText(limit) + " )";
            else if (limit < 0)
                t += "(地震割り増し計算)";
            break;
        case 3:
            t += "剛性率が 0.6以下。< " + v + " > ";
            break;
        case 4:
        case -4:
        case 5:
        case -5:
            t += std::string(kind > 0 ? "地震力" : "風圧力") +
                 (std::abs(kind) == 5 ? "[令用]" : "") + "に対する偏心率が " + ShortestText(limit) +
                 " を超えている。< " + v + " > ";
            // Kinds 5 and -5 print no case number, even when one is passed.
            if (std::abs(kind) == 4) t += caseText;
            break;
        default:
            break;
    }
    return t;
}

void ErrEwallNgMsg(const FindingHome& home, EwallNgKind kind, int16_t caseNo, int16_t storey,
                   const std::string& direction, float limit, float value,
                   std::vector<std::string> shows, CentresAcross centres) {
    constexpr float kLooseLimit = 0.3f;
    const auto below = [](double a, double b) { return RoundHalfEven(a - b, 3) < 0; };
    // With a limit of 0.15, a value of 0.35 is reported against 0.3 and becomes an error, while
    // 0.2 keeps 0.15 and becomes a check message. This must come before the text is built, which
    // prints the limit.
    if (Eccentricity(kind) && below(kLooseLimit, value)) limit = kLooseLimit;
    std::string t = EwallNgText(kind, caseNo, storey, direction, limit, value);
    // Every kind is mended by the walls of that storey and direction; where
    // the centres are known, on the side that lacks them.
    const bool sided = centres.known && (Eccentricity(kind) || kind == 3);
    if (sided)
        t += "\r\n" + mend::WallSide(storey, direction, kind < 0, centres.force, centres.rigidity,
                                     kind == 3);
    else
        t += "\r\n" + (Eccentricity(kind) ? mend::Unbalanced(storey, direction)
                                          : mend::MoreWalls(storey, direction));
    const Finding f(home, t, {storey, direction}, std::move(shows));
    // Reads the limit as possibly raised above, so only an eccentricity that stayed under a
    // stricter limit gets the milder message.
    if (Eccentricity(kind) && below(limit, kLooseLimit))
        ErrCheckMsg(f);
    else
        ErrFatalMsg(f, "エラーメッセージ");
}

void ErrMultiplierAbove7() {
    ErrFatalMsg(home::kWallSpecs, Mended("壁倍率が 7.0 を超えている", mend::kMultiplierAbove7),
                "エラーメッセージ");
}

}  // namespace zel
