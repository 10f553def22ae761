// The Article 46 check of the current zone as one text: the safety ratios
// against wind and earthquake per storey and direction, the four-division
// part of every timber storey, and the column table of a two-storey
// building that the N-value method reads.
#include <algorithm>
#include <exception>
#include <string>

#include "common/mended_finding.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/verdict_ratio.h"
#include "common/vqerror.h"
#include "common/vqmylib_text.h"
#include "model/member_lookup.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "walls/vqejiku.h"
#include "walls/vqrei46.h"
#include "walls/wall_format.h"
#include "walls/wall_mends.h"

namespace zel {

namespace {

using namespace walltext;

// A figure of the safety ratios: rounded to 3 decimals, in its shortest form.
std::string Short(double v) { return ShortestText(static_cast<float>(RoundHalfEven(v, 3))); }

// "     OVER" marks a shortfall only: an existing length equal to the
// required one passes, as the check itself files no shortfall there.
const char* Over(double exist, double required) { return exist < required ? "     OVER" : ""; }

// The ratio of a line: 3 decimals in the shortest form, one more where
// those would read the other way than its mark.
std::string RatioShort(double exist, double required) {
    const bool ok = !(exist < required);
    const double r = exist / required;
    if ((RoundHalfEven(r, 3) >= 1.0) == ok) return Short(r);
    return ShortestTextD(Val(VerdictRatioText(r, 3, ok, RatioSense::kCapacity)));
}

}  // namespace

std::string VQEJiku::ReiWindCheck() {
    try {
        if (!rei46_) return "";
        rei46_->Calc(1);
        std::string t = std::string("風圧力に対する安全率") + kCrLf + kCrLf;
        for (int16_t d : {2, 1}) {
            const char* dir = d == 2 ? "X" : "Y";
            t += std::string(dir) + "方向" + kCrLf;
            for (int16_t s = TopStoreyOfGroup(); s >= 1; --s) {
                const std::string req = d == 2 ? rei46_->ReiWLnX(s) : rei46_->ReiWLnY(s);
                const double R = Val(req);
                const double E = ReiEWLength(s, d);
                const std::string no = std::to_string(s);
                if (R <= 0) {
                    t += no + "階  " + dir + "方向に対する必要壁量が ０です。" + kCrLf +
                         "見付面積データをチェックください。" + kCrLf;
                } else if (E != 0) {
                    t += no + "階  " + Short(E) + " / " + req + " = " + RatioShort(E, R) +
                         Over(E, R) + kCrLf + kCrLf;
                } else {
                    t += no + "階  " + dir + "方向の壁量が ０です。" + kCrLf + kCrLf;
                }
            }
        }
        return t;
    } catch (const std::exception& e) {
        // No mend: a fault of the program, not of the input; the text names the step.
        ErrFatalMsg(home::kRei46Walls, std::string("ReiWindCheck : ") + e.what(), kErrCaption);
        return "";
    }
}

std::string VQEJiku::ReiJisinCheck() {
    try {
        ReiJisin46();
        // The required length as the check forms it (special unit lengths,
        // heavy snow and multiplier), so that this text, the report page and
        // the shortfall messages agree.
        auto required = [&](int16_t s) -> double {
            return rei46_ ? rei46_->JisinLn(s) : ReiJisinLength(s);
        };
        std::string t = std::string("地震力に対する安全率") + kCrLf + kCrLf + "X方向" + kCrLf;
        const int16_t top = TopStoreyOfGroup();
        auto ratioLine = [&](int16_t s, double E, double L) {
            return std::to_string(s) + "階  " + Short(E) + " / " + Short(L) + " = " +
                   RatioShort(E, L) + Over(E, L) + kCrLf + kCrLf;
        };
        for (int16_t s = top; s >= 1; --s) {
            const double L = required(s), E = ReiEWLength(s, 2);
            if (L <= 0)
                t += std::string("   地震力に対する必要壁量が ０です。") + kCrLf +
                     "床面積データをチェックください。" + kCrLf;
            else if (E != 0)
                t += ratioLine(s, E, L);
            else
                t += std::string("   X方向の壁量が ０です。") + kCrLf + kCrLf;
        }
        t += std::string("Y方向") + kCrLf;
        for (int16_t s = top; s >= 1; --s) {
            const double L = required(s), E = ReiEWLength(s, 1);
            if (L <= 0) continue;
            if (E != 0)
                t += ratioLine(s, E, L);
            else
                t += std::string("   Y方向の壁量が ０です。") + kCrLf + kCrLf;
        }
        return t;
    } catch (const std::exception& e) {
        // No mend: a fault of the program, not of the input; the text names the step.
        ErrFatalMsg(home::kRei46Walls, std::string("ReiJisinCheck : ") + e.what(), kErrCaption);
        return "";
    }
}

std::string VQEJiku::QuaterCheckText(int16_t storey, int16_t direction) {
    std::string t1, t2, ratio;
    QuaterZoneCalc(storey, direction, t1, t2, ratio, nullptr);
    std::string t = std::to_string(storey) + "階" + kCrLf;
    if (direction == 2)
        t += std::string("X方向") + kCrLf + "上ゾーン" + kCrLf + t2 + kCrLf + "下ゾーン" + kCrLf +
             t1 + kCrLf;
    else
        t += std::string("Y方向") + kCrLf + "左ゾーン" + kCrLf + t1 + kCrLf + "右ゾーン" + kCrLf +
             t2 + kCrLf;
    return t + ratio + kCrLf + kCrLf;
}

int16_t VQEJiku::Rei46Check(std::string& text, int16_t calcSwitch) {
    text.clear();
    try {
        if (gModel.ZoningSetting > 0 && gModel.ZoneRecordCount <= 0) {
            ErrNgMended(home::kRei46Walls, " Rei46Check : 不整形設定でゾーンデータがない",
                        mend::kZones);
            return 1;
        }
        int16_t status = 0;
        if (Calc(0, 0, 0) < 0) {
            const std::string zone = gModel.ZoneCalcOn != 0 ? ZonePrefix() : "";
            ErrFatalMsg(home::kRei46Walls,
                        Mended(zone + (zone.empty() ? "" : " ") + "Rei46Check : 令用の壁量計算エラー",
                               mend::kWallsFirst),
                        kErrCaption);
            status = 1;
        }
        const std::string wind = ReiWindCheck();
        const std::string seismic = ReiJisinCheck();
        if (wind.empty() || seismic.empty()) status = 1;
        text = wind + seismic;
        for (int16_t s = TopStoreyOfGroup(); s >= FirstStorey(); --s)
            text += QuaterCheckText(s, 2) + QuaterCheckText(s, 1);
        if (calcSwitch == 0) {
            for (auto& v : colmPair_) v.clear();
            if (TopStoreyOfGroup() == 2) {
                for (int16_t s = 1; s <= 2; ++s) {
                    const int16_t other = static_cast<int16_t>(3 - s);
                    auto& table = colmPair_[static_cast<size_t>(s)];
                    const MemberArray& a = MemberArrayRef(kind::kColm);
                    table.assign(static_cast<size_t>(a.Capacity()) + 1, 0);
                    if (!a.HasLevel(s)) continue;
                    for (int32_t i = 1; i <= a.Capacity(); ++i) {
                        const MemberRec& c = a.At(s, i);
                        if (IsEmptySlot(c.x1)) break;
                        if (IsUsedSlot(c.x1))
                            table[static_cast<size_t>(i)] = ColmAtPoint(c.x1, c.y1, other);
                    }
                }
            }
        }
        return status;
    } catch (const std::exception& e) {
        // No mend: a fault of the program, not of the input; the text names the step.
        ErrFatalMsg(home::kRei46Walls, std::string("Rei46Check : ") + e.what(), kErrCaption);
        text.clear();
        return 1;
    }
}

int32_t VQEJiku::ColmPairNo(int32_t column, int16_t storey) const {
    if (storey < 1 || storey > 2) return 0;
    const auto& t = colmPair_[static_cast<size_t>(storey)];
    return column >= 1 && column < static_cast<int32_t>(t.size()) ? t[static_cast<size_t>(column)]
                                                                  : 0;
}

}  // namespace zel
