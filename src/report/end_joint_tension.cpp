/*
 * Builds, storey by storey, the text giving the shear capacity of the floor above between
 * neighbouring bearing-wall lines and, under the standard method, the tension Tn at the ends of
 * the horizontal members. EndJointTension reads the line positions from the wall-line object, runs
 * its calculation first when it holds no lines, and asks YukaGouseiLineValue for the figures of a
 * span. EndJointSideLine turns the terms of one side into a printed sum, and the smaller sum
 * becomes the span's capacity. The texts go back in the caller's list, the messages go out through
 * ErrNgMsg.
 */
#include "report/end_joint_tension.h"

#include <algorithm>
#include <cmath>

#include "common/apptype.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "document/vqdezedado.h"
#include "loads/floor_rigidity.h"
#include "model/axis_coord.h"
#include "model/cadfunc.h"
#include "model/wooddata.h"
#include "walls/vqejiku.h"

namespace zel {

namespace {

const std::string kCrLf = "\r\n";

// CurrentZone counts from 0 and is printed from 1. An empty result means no zone calculation; the
// message builders below test for it to choose their wording.
std::string ZoneNo() {
    return gModel.ZoneCalcOn != 0 ? "ゾーンNo." + std::to_string(gModel.CurrentZone + 1) : "";
}

// The label of a wall line: X lines (direction 2) stand on the Y axes.
std::string LineLabel(int16_t direction, float position) {
    return JikuName(direction == 2 ? int16_t{1} : int16_t{0}, std::fabs(position));
}

}  // namespace

std::string EndJointSideLine(const std::string& side, const std::vector<float>& values,
                             const std::vector<float>& lengths, double& sum) {
    sum = 0;
    double covered = 0;
    std::string line = "     " + side + "：";
    // Unequal lists are cut to the shorter one, so neither is read past its end.
    const size_t n = std::min(values.size(), lengths.size());
    for (size_t i = 0; i < n; ++i) {
        const size_t k = i + 1;
        // The break comes before terms 7, 14 and so on: with 8 terms the first line holds six and
        // the second two.
        if (k > 1) line += k % 7 == 0 ? kCrLf + "    " + " + " : std::string(" + ");
        line += FormatNumber(values[i], "0.00") + " * " + FormatNumber(lengths[i], "0.000");
        sum += static_cast<double>(values[i]) * lengths[i];
        covered += lengths[i];
    }
    line += " = " + FormatNumber(sum, "0.000");
    // With 6 or 13 terms the next one would have opened a new line, so the break follows the sum
    // instead.
    if ((n + 1) % 7 == 0) line += kCrLf + "    ";
    // The lengths decide, not the sum: a side with length but no capacity still returns its line,
    // ending in 0.000, and so counts as present for the caller.
    return covered > 0 ? line : std::string();
}

int16_t EndJointTension(std::vector<std::string>& texts) {
    VQdezeDado* doc = Document();
    VQEJiku* jiku = doc ? doc->VIVozorud() : nullptr;
    const int16_t first = std::max<int16_t>(gModel.FirstWoodStorey, 1);
    const int16_t top = gModel.TopStorey > 0 ? gModel.TopStorey : gModel.StoreyCount;
    // Sized before the first return, so the caller can index by storey even after a failure; entry
    // 0 stays empty.
    texts.assign(static_cast<size_t>(std::max<int16_t>(top, 0)) + 1, std::string());
    if (!jiku) return 0;
    const std::string zone = ZoneNo();
    auto tooFewLines = [&](int16_t s) {
        const std::string what = " 階に有効な耐力壁線がない、または１つしかない。";
        ErrNgMsg(home::kDiaphragms, zone.empty() ? std::to_string(s) + what : zone + "の" + std::to_string(s) + what + "。");
        return int16_t{0};
    };
    const bool standard = doc->CalcCondition_H() == 0;
    std::vector<float> P;
    if (jiku->EWallLineCount() == 0) {
        jiku->Calc(CurrentAppType, 0, 0);
        // Said, not only given up: the figure would lose its texts silently.
        if (jiku->ZoneXYPos(first, 2, P, 0) == 0) return tooFewLines(first);
    }
    for (int16_t s = first; s <= top; ++s) {
        std::string& text = texts[static_cast<size_t>(s)];
        const auto level = static_cast<int16_t>(s + 1);
        // Direction 2 has to come first: it assigns the storey's text and direction 1 appends to
        // it.
        for (const int16_t d : {int16_t{2}, int16_t{1}}) {
            const int16_t m = jiku->ZoneXYPos(s, d, P, 0);
            int16_t lines = 0;
            // Positions count from 1, and an entry of 900 or more in absolute value is not taken
            // as a wall line.
            for (int16_t i = 1; i <= m && static_cast<size_t>(i) < P.size(); ++i)
                if (std::fabs(P[static_cast<size_t>(i)]) < 900) ++lines;
            if (lines <= 1) return tooFewLines(s);
            const std::string dirName = d == 2 ? "X方向" : "Y方向";
            if (d == 2)
                text = dirName + kCrLf + kCrLf;
            else
                text += dirName + kCrLf + kCrLf;
            for (int16_t l = 1; l <= m - 1; ++l) {
                const float p1 = P[static_cast<size_t>(l)];
                const float p2 = P[static_cast<size_t>(l) + 1];
                if (std::fabs(p2) >= 900) continue;
                const double L = PlanSpan(std::fabs(p1), std::fabs(p2));
                float w = 0;
                double e = 0;
                int16_t countA = 1, countB = 0;
                std::vector<float> a, la, b, lb;
                const double lmin = YukaGouseiLineValue(level, d, std::fabs(p1), std::fabs(p2), w,
                                                        e, countA, countB, a, la, b, lb);
                const double Q = static_cast<double>(w) * lmin;
                // Written as a negation so that a NaN is refused along with zero and negative
                // values. Such a span gets a message but no text.
                if (!(Q > 0)) {
                    const std::string what = std::to_string(level) + "F に床剛性が０の区間がある";
                    ErrNgMsg(home::kDiaphragms, zone.empty() ? dirName + " " + what : zone + "の" + what);
                    continue;
                }
                // The lists keep entry 0 unused.
                auto items = [](const std::vector<float>& v, int16_t count) {
                    // The count is held to what the list really has: a count of 3 on a list of 3
                    // entries, the first unused, gives 2 items.
                    if (count <= 0 || v.size() < 2) return std::vector<float>();
                    const size_t end = std::min<size_t>(v.size(), static_cast<size_t>(count) + 1);
                    return std::vector<float>(v.begin() + 1, v.begin() + static_cast<std::ptrdiff_t>(end));
                };
                double sumA = 0, sumB = 0;
                bool hasA = false, hasB = false;
                // The function leaves a list untouched when its side has no member.
                if (a.size() > 1) {
                    text += LineLabel(d, p1) + kCrLf;
                    const std::string lineA = EndJointSideLine("A", items(a, countA), items(la, countA), sumA);
                    if (!lineA.empty()) {
                        text += lineA + kCrLf;
                        hasA = true;
                    }
                }
                if (b.size() > 1) {
                    const std::string lineB = EndJointSideLine("B", items(b, countB), items(lb, countB), sumB);
                    if (!lineB.empty()) {
                        text += lineB + kCrLf;
                        hasB = true;
                    }
                }
                // A side without diaphragm along the cut does not bound the
                // span: the other side's sum is the minimum then.
                double minimum = RoundHalfEven(sumA - sumB, 3) > 0 ? sumB : sumA;
                if (!hasB) minimum = sumA;
                if (!hasA) minimum = sumB;
                text += "     区間最小許容耐力 " + FormatNumber(minimum, "0.000") + kCrLf;
                if (!standard) continue;
                // Tested at the three decimals that are printed, so the formula below cannot show
                // a division by 0.000.
                if (!(RoundHalfEven(e, 3) > 0)) {
                    // The openings take the whole cut: no length to spread Q over.
                    const std::string what = std::to_string(level) + "F の " + LineLabel(d, p1) + "-" +
                                             LineLabel(d, p2) +
                                             " 間は床の有効長さが０のため Tn を算定できない";
                    ErrNgMsg(home::kDiaphragms, zone.empty() ? dirName + " " + what : zone + "の" + what);
                    continue;
                }
                // With Q = 12, e = 4 and L = 3.64 this gives 12 / 4 * 3.64 / 2 = 5.46, below the
                // limit of 7.5 (7500 N) tested below.
                const double tn = Q / e * L / 2;
                text += "     横架材継手・仕口の必要引張耐力 Tn = " + FormatNumber(Q, "0.000") + " / " +
                        FormatNumber(e, "0.000") + " * " + FormatNumber(L, "0.000") +
                        " / 2 = " + FormatNumber(tn, "0.00") + kCrLf;
                if (tn > 7.5) {
                    const std::string what = "横架材端部接合部の引張が7500Nを超えています(標準計算法)";
                    ErrNgMsg(home::kDiaphragms, zone.empty() ? what : zone + "で" + what);
                }
            }
            text += LineLabel(d, P[static_cast<size_t>(std::max<int16_t>(m - 1, 0))]) + kCrLf + kCrLf;
        }
    }
    return 1;
}

}  // namespace zel
