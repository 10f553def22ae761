// The wind calculation from the per-storey lists (calculation type 1): the
// projected areas, coefficients and centres typed for the lower and upper
// part of every storey become forces, storey shears and their resultants.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>

#include "common/mended_finding.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "horizontal/mituke_model.h"
#include "horizontal/vqwind.h"
#include "horizontal/wind_force.h"
#include "materials/structure.h"
#include "model/wooddata.h"
#include "project/project_data.h"
#include "project/project_file.h"
#include "project/vqgene.h"
#include "walls/wall_mends.h"

namespace zel {

namespace {

// Halves to even at 3 decimals of the value as it is written: 1.2345 comes
// down to 1.234 although its single lies a hair above the half.
double Round3(float x) {
    const double v = Val(ShortestText(x)) * 1000.0;
    const double base = std::floor(v);
    // The tolerance catches halves that the multiplication leaves slightly off. 1.2355 becomes
    // 1235.5, whose base 1235 is odd, and so goes up to 1.236.
    if (std::fabs(v - base - 0.5) < 1e-6)
        return (std::fmod(base, 2.0) == 0.0 ? base : base + 1.0) / 1000.0;
    return std::round(v) / 1000.0;
}

// The entries of a list, one per line.
std::vector<std::string> Entries(const std::string& list) {
    // There is always at least one entry, and a list ending in a line break yields an empty last
    // one, which counts when the lengths of two lists are compared.
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t end = list.find("\r\n", start);
        out.push_back(
            list.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 2;
    }
    return out;
}

bool HasSin(std::string t) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // the bytes of Japanese text can be.
    for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return t.find("SIN") != std::string::npos;
}

}  // namespace

// Reads the typed lists into work_ and returns the complaints as text, empty when the lists agree.
// sinPitch_ must be set beforehand, since coefficients written with SIN are worked out here.
std::string VQWind::WindDataCheck2() {
    firstCalcKai_ = calc1F_ == 1 || ProjectFile().windLowestStorey == 1
                        ? int16_t{1}
                        : std::max<int16_t>(gModel.FirstWoodStorey, 1);
    // A single zero area is the empty state: the loops of WindCalcRun stop at the first zero, so a
    // half storey without data adds nothing.
    for (auto& dir : work_)
        for (HalfStoreyItems& t : dir) t = HalfStoreyItems{{0}, {0}, {0}, {0}, {0}};
    const bool centres = owner_ && owner_->CalcCondition_Hensin(1) > 0;
    const int16_t top = MitukeTopStorey();
    std::string out;
    for (int d = 0; d < 2; ++d) {
        const std::string name = d == 0 ? "X :" : "Y :";
        // Half storeys are numbered from the bottom, odd for the lower part and even for the
        // upper: h = 5 is the lower part of storey 3, h = 6 its upper part. work_ is filled up to
        // 6.
        for (int16_t h = static_cast<int16_t>(2 * firstCalcKai_ - 1); h <= 2 * top && h <= 6; ++h) {
            const int16_t k = static_cast<int16_t>(h / 2 + h % 2);
            const int16_t part = static_cast<int16_t>(h % 2 == 0 ? 0 : 1);
            const std::string head =
                name + " " + std::to_string(k) + "F" + (part == 0 ? " 上部" : " 下部");
            const std::string areas = d == 0 ? XMituke(k, part) : YMituke(k, part);
            const std::string coefs = d == 0 ? XKeisuu(k, part) : YKeisuu(k, part);
            const std::string cents = d == 0 ? XGy(k, part) : YGx(k, part);
            if (areas.empty()) {
                out += head + "の見付面積がない\r\n";
                continue;
            }
            const std::vector<std::string> a = Entries(areas);
            if (coefs.empty())
                out += head + "の係数がない\r\n";
            else if (Entries(coefs).size() != a.size())
                out += head + "の見付面積と係数の個数が異なる\r\n";
            // Centres are demanded only when eccentricity is calculated, but are read below
            // whenever they are given.
            if (centres) {
                if (cents.empty())
                    out += head + "の重心がない\r\n";
                else if (Entries(cents).size() != a.size())
                    out += head + "の見付面積と重心の個数が異なる\r\n";
            }
            HalfStoreyItems& t = work_[static_cast<size_t>(d)][static_cast<size_t>(h)];
            const size_t n = a.size();
            t.area.assign(n, 0.0f);
            t.coef.assign(n, 0.0f);
            t.centre.assign(n, 0.0f);
            for (size_t i = 0; i < n; ++i) t.area[i] = static_cast<float>(Val(a[i]));
            if (!coefs.empty()) {
                const std::vector<std::string> c = Entries(coefs);
                // The text of a SIN entry is not evaluated; its presence alone selects 1.3 times
                // the roof sine. A list shorter than the areas leaves zeros, but its complaint
                // already stops the calculation.
                for (size_t i = 0; i < n && i < c.size(); ++i)
                    t.coef[i] = HasSin(c[i]) ? 1.3f * sinPitch_ : static_cast<float>(Val(c[i]));
            }
            if (!cents.empty()) {
                const std::vector<std::string> g = Entries(cents);
                for (size_t i = 0; i < n && i < g.size(); ++i)
                    t.centre[i] = static_cast<float>(Val(g[i]));
            }
        }
    }
    for (auto& dir : work_)
        for (HalfStoreyItems& t : dir) {
            t.force.assign(t.area.size(), 0);
            t.moment.assign(t.area.size(), 0);
        }
    // The stored shears are cleared even when complaints are returned, so that no result of an
    // earlier run remains.
    for (int16_t k = 1; k <= 3; ++k) {
        XWindP(k, 0);
        YWindP(k, 0);
    }
    return out;
}

// Returns 0 when done, 2 when the data were rejected with a message, and 1 for an exception or for
// a storey count or pressure table that cannot be used.
int16_t VQWind::WindCalc() {
    try {
        return WindCalcRun();
    } catch (const std::exception&) {
        return 1;
    }
}

int16_t VQWind::WindCalcRun() {
    VQGene* gene = owner_ ? owner_->Gene() : nullptr;
    const float pitch = gene ? gene->Yanekoubai() : 0.0f;
    // The pitch is the rise per 10 of run, and the sine is rounded to 3 decimals: a pitch of 4
    // gives 0.3714 and so 0.371.
    sinPitch_ = static_cast<float>(
        std::floor(std::sin(std::atan(static_cast<double>(pitch) / 10.0)) * 1000.0 + 0.5) / 1000.0);
    mErr.clear();
    std::string check = WindDataCheck2();
    std::string velocity;
    // The pressures are worked out only for lists without complaints; a complaint from either step
    // ends in the same message.
    if (check.empty()) check = VelocityPressureCalc(WindPressureInputMake(), velocity);
    if (!check.empty()) {
        mErr = (gModel.ZoneCalcOn != 0 ? "ゾーンNo." + std::to_string(gModel.CurrentZone + 1) + "の"
                                       : std::string()) +
               "風圧力の計算でエラー\r\n\r\n見付面積 係数 を確認ください。\r\n\r\n" + check;
        ErrNgMsg(home::kWindForces, Mended(mErr, mend::kWindData));
        return 2;
    }
    WindTables& tables = SharedWindTables();
    const int16_t top = MitukeTopStorey();
    const int16_t count = gModel.StoreyCount;
    // Index 2 * count is read next, so the table needs one entry more than there are half storeys.
    if (tables.kz.size() < static_cast<size_t>(2 * count + 1) || count < 1) return 1;
    // The entry of the topmost half storey serves as the velocity pressure itself, while the
    // entries below it are used as ratios to it.
    const double q = RoundHalfEven(tables.kz[static_cast<size_t>(2 * count)]);

    // Storey mid-heights from the sill top (and the average ground level).
    if (gene) {
        // h runs along the floor levels. From a start of 0.5 with storeys of 2.8 and 2.7 the
        // mid-heights are 1.9 and 4.65, and the roof entry adds half the roof height to 6.0.
        float h = gene->FLHeight(0) + (calcGL_ == 1 ? gene->GLHeight() : 0.0f);
        tables.storeyMidHeights.assign(static_cast<size_t>(count) + 2, 0.0f);
        for (int16_t k = 1; k <= top; ++k) {
            tables.storeyMidHeights[static_cast<size_t>(k)] = h + gene->FLHeight(k) / 2;
            h += gene->FLHeight(k);
        }
        tables.storeyMidHeights[static_cast<size_t>(top + 1)] = h + gene->YaneHeight() / 2;
    }

    for (int16_t h = static_cast<int16_t>(2 * top); h >= 2 * firstCalcKai_ - 1 && h >= 1; --h)
        for (int d = 0; d < 2; ++d) {
            HalfStoreyItems& t =
                work_[static_cast<size_t>(d)][static_cast<size_t>(std::min<int>(h, 6))];
            for (size_t n = 0; n < t.area.size() && t.area[n] != 0.0f; ++n) {
                double C;
                // A coefficient of 0 marks a wall item, whose value follows from the height; any
                // other goes through RoofForceCoef.
                if (t.coef[n] != 0.0f) {
                    std::string text;
                    C = RoofForceCoef(t.coef[n], text);
                } else if (h == 2 * count) {
                    // The slot for this height holds the pressure and not a ratio, so the formula
                    // below cannot be used; 1.2 is what it gives for a ratio of 1.
                    C = 1.2;
                } else {
                    // A ratio of 0.9 gives 1.12.
                    C = 0.8 * tables.kz[static_cast<size_t>(h)] + 0.4;
                }
                C = Round3(static_cast<float>(C));
                t.area[n] = static_cast<float>(Round3(t.area[n]));
                // The factors are rounded before they are multiplied, and the moment uses the
                // force already rounded to a whole number. An area of 10.5 with q = 1100 and C =
                // 1.2 gives 13860, and with a centre of 3.25 a moment of 45045.
                t.force[n] = CLng(static_cast<double>(t.area[n]) * q * C);
                t.moment[n] = CLng(Round3(t.centre[n]) * t.force[n]);
            }
        }

    for (int d = 0; d < 2; ++d) {
        // The sums are kept in 64 bits and narrowed only when a storey's force and shear are
        // stored.
        std::array<int64_t, 5> force{}, moment{};
        for (int16_t k = top; k >= firstCalcKai_ && k >= 1; --k)
            for (int16_t h : {static_cast<int16_t>(2 * k), static_cast<int16_t>(2 * k - 1)}) {
                const HalfStoreyItems& t = work_[static_cast<size_t>(d)][static_cast<size_t>(h)];
                for (size_t n = 0; n < t.area.size() && t.area[n] != 0.0f; ++n) {
                    force[static_cast<size_t>(k)] += t.force[n];
                    moment[static_cast<size_t>(k)] += t.moment[n];
                }
            }
        std::array<int64_t, 5> shear{};
        // This has to run from the top down, as each storey adds the finished shear and moment of
        // the one above. Forces of 8000 and 12000 with moments of 32000 and 60000 give shears of
        // 8000 and 20000, with resultants at 4.0 and 92000 / 20000 = 4.6.
        for (int16_t k = top; k >= firstCalcKai_ && k >= 1; --k) {
            const size_t i = static_cast<size_t>(k);
            shear[i] = force[i] + (k < top ? shear[i + 1] : 0);
            if (k < top) moment[i] += moment[i + 1];
            const int32_t f = static_cast<int32_t>(force[i]), s = static_cast<int32_t>(shear[i]);
            if (d == 0) {
                XKaiWindP(k, f);
                XWindP(k, s);
            } else {
                YKaiWindP(k, f);
                YWindP(k, s);
            }
            // A storey without shear has no resultant; the storeys below
            // are still computed.
            float g = 0.0f;
            if (shear[i] != 0)
                g = static_cast<float>(static_cast<double>(moment[i]) /
                                       static_cast<double>(shear[i]));
            else
                ErrNgMended(home::kWindForces,
                            std::to_string(k) + "階の" + (d == 0 ? "X" : "Y") +
                                "方向の風圧力が 0 のため、合力の位置を 0 とします。",
                            mend::kWindData);
            // The resultant of the X wind is a Y position and that of the Y wind an X position,
            // hence the crossed names.
            if (d == 0)
                Gy(k, g);
            else
                Gx(k, g);
        }
    }
    return 0;
}

}  // namespace zel
