// The Article 46 wall-quantity check: required lengths against earthquake
// and wind per timber storey and direction, the shortfalls, and the texts
// of the report page.
#include "walls/vqrei46.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/apptype.h"
#include "common/mended_finding.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/verdict_ratio.h"
#include "common/vqerror.h"
#include "common/vqmylib_text.h"
#include "loads/factor_texts.h"
#include "materials/structure.h"
#include "model/wooddata.h"
#include "model/zoning.h"
#include "project/project_data.h"
#include "project/vqgene.h"
#include "walls/vqejiku.h"
#include "walls/wall_format.h"
#include "walls/wall_mends.h"

namespace zel {

namespace {

using namespace walltext;

const std::string kNone = "******";

std::string V7(double v) { return VQmyLib::ValFormat(v, "0.000", 7, 2); }
// Existing over required, right in 7: passes at exist >= required, and the
// figure never reads the other way.
std::string RatioV7(double exist, double required) {
    // Divides without a check, so callers must first make sure that the required length is not 0.
    return VQmyLib::ChrFormat(
        VerdictRatioText(exist / required, 3, exist >= required, RatioSense::kCapacity), 7, 2);
}
bool ZoneRun() { return gModel.ZoneCalcOn != 0; }
bool Irregular() { return gModel.ZoningSetting > 0; }
// CurrentZone counts from 0, while the zone tables and the messages count from 1.
int16_t ZoneNo() { return static_cast<int16_t>(gModel.CurrentZone + 1); }
bool InStoreys(int16_t s) { return s >= 1 && s <= 3; }

}  // namespace

// ---- projected areas --------------------------------------------------------------

float VQRei46::ReiWax(int16_t storey) const {
    if (!InStoreys(storey)) return 0;
    // During a zone run the area comes from the zone's data, and the array for the whole building
    // is left aside.
    return ZoneRun() ? GetZoneReiWax(storey, ZoneNo()) : reiWax_[static_cast<size_t>(storey)];
}

void VQRei46::ReiWax(int16_t storey, float area) {
    // In a zone run of an irregular building the write is dropped, and the document is not marked
    // changed.
    if (!InStoreys(storey) || (ZoneRun() && Irregular())) return;
    reiWax_[static_cast<size_t>(storey)] = area;
    DocumentChanged(owner_);
}

float VQRei46::ReiWay(int16_t storey) const {
    if (!InStoreys(storey)) return 0;
    return ZoneRun() ? GetZoneReiWay(storey, ZoneNo()) : reiWay_[static_cast<size_t>(storey)];
}

void VQRei46::ReiWay(int16_t storey, float area) {
    if (!InStoreys(storey) || (ZoneRun() && Irregular())) return;
    reiWay_[static_cast<size_t>(storey)] = area;
    DocumentChanged(owner_);
}

float VQRei46::ReiWax_ZH(int16_t storey) const {
    if (!InStoreys(storey)) return 0;
    float sum = 0;
    // Adds the areas from the top storey down to the one asked for: with 12 on storey 3 and 20 on
    // storey 2, storey 2 gets 32. A storey above the storey count gets 0.
    for (int16_t s = static_cast<int16_t>(std::min<int>(gModel.StoreyCount, 3)); s >= storey; --s)
        sum += ReiWax(s);
    return sum;
}

float VQRei46::ReiWay_ZH(int16_t storey) const {
    if (!InStoreys(storey)) return 0;
    float sum = 0;
    for (int16_t s = static_cast<int16_t>(std::min<int>(gModel.StoreyCount, 3)); s >= storey; --s)
        sum += ReiWay(s);
    return sum;
}

float VQRei46::StdWind() {
    // The value is fetched on first use and then kept, so the wind texts can be asked for before
    // Calc has run. Calc fetches it anew each time it gets as far as the unit lengths.
    if (stdWind_ == 0 && owner_ && owner_->Gene()) stdWind_ = owner_->Gene()->StanderdWindLn();
    return stdWind_;
}

std::string VQRei46::ReiWLnX(int16_t storey) {
    if (!InStoreys(storey)) return "";
    std::string& t = texts_[static_cast<size_t>(storey)].windX;
    t = V7(ReiWax_ZH(storey) * StdWind() / 100.0);
    // The number is read back from the text, so the check compares with the very figure the page
    // prints. An area of 32.5 and a wind value of 50 give 32.5 * 50 / 100 = 16.25.
    windReqX_[static_cast<size_t>(storey)] = static_cast<float>(Val(t));
    return t;
}

std::string VQRei46::ReiWLnY(int16_t storey) {
    if (!InStoreys(storey)) return "";
    std::string& t = texts_[static_cast<size_t>(storey)].windY;
    t = V7(ReiWay_ZH(storey) * StdWind() / 100.0);
    windReqY_[static_cast<size_t>(storey)] = static_cast<float>(Val(t));
    return t;
}

// ---- texts -------------------------------------------------------------------------

const VQRei46::StoreyTexts& VQRei46::Texts(int16_t storey) const {
    // Static because a reference is returned. The initialisers must match the number of fields in
    // StoreyTexts, or the last ones would be empty instead of showing the placeholder.
    static const StoreyTexts kEmpty{kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone,
                                    kNone, kNone, kNone, kNone, kNone, kNone, kNone};
    return InStoreys(storey) ? texts_[static_cast<size_t>(storey)] : kEmpty;
}

const std::string& VQRei46::UnitText(int16_t slot, int16_t roof) const {
    static const std::string kNo = kNone;
    if (slot < 1 || slot > 3 || roof < 1 || roof > 2) return kNo;
    const std::string& t = unitTexts_[static_cast<size_t>(slot)][static_cast<size_t>(roof)];
    // Calc empties these texts at its start, so a run that ends early shows the placeholder here
    // too.
    return t.empty() ? kNo : t;
}

std::string VQRei46::ZoneIn(const char* joint) const {
    return ZoneRun() ? "ゾーンNo." + std::to_string(ZoneNo()) + joint : "";
}

// ---- the check ---------------------------------------------------------------------

ReiUnitWallGrid VQRei46::BaseUnits(VQGene& gene, int16_t storeys) const {
    ReiUnitWallGrid u;
    // The unit lengths held by the wall lines replace the table only while jisinSnow_ is 0. EUnit
    // takes the storey before the roof kind, whereas the grid takes the roof kind first.
    if (jiku_ && jiku_->EUnitFlag() != 0 && jisinSnow_ == 0) {
        for (int16_t k = 1; k <= 2; ++k)
            for (int16_t s = 1; s <= 3; ++s) u.at(k, s) = jiku_->EUnit(storeys, s, k);
    } else {
        u = ReiUnitWallArray(storeys, gene.YaneKind(), gene.SnowHeight() / 100.0f, jisinSnow_);
    }
    return u;
}

double VQRei46::SeismicLn(double area, double unitTimesM) {
    // In millionths the product is exact, so a half is a true half and not
    // whatever the binary form of the two factors makes of it; a required
    // length is not rounded down on a half.
    const long long a = std::llround(RoundHalfEven(area, 3) * 1000);
    const long long u = std::llround(RoundHalfEven(unitTimesM, 3) * 1000);
    // For example 10.5 and 0.333 become 10500 * 333 = 3496500; the quotient is 3496 and the
    // remainder 500, so the result is 3.497.
    const long long p = a * u;
    // The sign is taken off first, so that the remainder is never negative and a half moves away
    // from zero on both sides.
    const long long sign = p < 0 ? -1 : 1;
    long long q = (p * sign) / 1000;
    const long long r = (p * sign) % 1000;
    if (r >= 500) ++q;
    return static_cast<double>(sign * q) / 1000.0;
}

float VQRei46::JisinLn(int16_t storey) {
    VQGene* gene = owner_ ? owner_->Gene() : nullptr;
    if (!gene || !jiku_ || !InStoreys(storey)) return 0;
    const int16_t roof = gene->YaneKind();
    // Only roof kinds 1 and 2 have a row in the grid of unit lengths.
    if (roof != 1 && roof != 2) return 0;
    const int16_t storeys = static_cast<int16_t>(std::clamp<int>(gModel.StoreyCount, 1, 3));
    const ReiUnitWallGrid u = BaseUnits(*gene, storeys);
    // The factor's text is thrown away here; Calc is what fills factorText_ for the report. This
    // method gives the length of one storey without touching the stored results, and unlike Calc
    // it does not call YukaCalc before reading the floor area.
    std::string text;
    const float M = EZoneFactorText(*gene, jiku_->EUnitFlag(), jisinSnow_, text, 1);
    const float area = static_cast<float>(RoundHalfEven(jiku_->YukaArea(storey), 3));
    return static_cast<float>(SeismicLn(area, u.at(roof, storey) * M));
}

std::string VQRei46::DataCheck() {
    VQGene* gene = owner_ ? owner_->Gene() : nullptr;
    // With this setting a missing projected area does not stop Calc, which then leaves out the
    // wind check for that storey and direction.
    if (gene && gene->Rei46Out() == 1) return "";
    std::string t;
    const int top =
        std::clamp<int>(gModel.TopStorey > 0 ? gModel.TopStorey : gModel.StoreyCount, 0, 3);
    for (int16_t s = static_cast<int16_t>(top); s >= gModel.FirstWoodStorey; --s) {
        // The product is 0 as soon as one of the two directions has no area, so one message covers
        // both.
        if (ReiWax(s) * ReiWay(s) != 0) continue;
        if (Irregular())
            t += std::to_string(s) + "階(ｿﾞｰﾝ" + std::to_string(ZoneNo()) +
                 ")の見付面積が 0 である。";
        else
            t += std::to_string(s) + "階の見付面積が 0 である。";
        t += kCrLf;
    }
    return t;
}

// Returns 1 when the check could not be carried out and 0 when it was, also if walls are short.
// Callers learn of shortfalls from shortfalls_ and the reported findings, not from the result.
int16_t VQRei46::Calc(int16_t msgMode, bool /*recalc*/) {
    const bool messages = msgMode != 0;
    // Leaves before anything is cleared, so the results of the previous run are still held after
    // this return.
    if (Irregular() && gModel.ZoneRecordCount <= 0) {
        ErrNgMended(home::kRei46Walls, "不整形指定でｿﾞｰﾝﾃﾞｰﾀがない", mend::kZones);
        return 1;
    }
    // Everything is reset before the input is checked, so a run that stops below shows
    // placeholders and no figures of an earlier run.
    texts_ = {};
    unitTexts_ = {};
    for (StoreyTexts& t : texts_)
        for (std::string* f :
             {&t.area, &t.reqX, &t.reqY, &t.existX, &t.existY, &t.ratioX, &t.ratioY, &t.awX, &t.awY,
              &t.sumAwX, &t.sumAwY, &t.windX, &t.windY, &t.windRatioX, &t.windRatioY})
            *f = kNone;
    windReqX_ = windReqY_ = {};
    shortfalls_.clear();
    const std::string missing = DataCheck();
    if (!missing.empty()) {
        ErrNgMsg(home::kRei46Walls, Mended(missing, mend::kProjectedAreas));
        return 1;
    }
    VQGene* gene = owner_ ? owner_->Gene() : nullptr;
    if (!gene || !jiku_) return 1;
    const int16_t roof = gene->YaneKind();
    if (roof == 0) {
        ErrFatalMsg(home::kRoofKind, Mended("屋根種別が設定されていない", mend::kRoofKind) + kCrLf,
                    kErrCaption);
        return 1;
    }
    const int16_t storeys = static_cast<int16_t>(std::clamp<int>(gModel.StoreyCount, 1, 3));
    const int16_t first = static_cast<int16_t>(std::clamp<int>(gModel.FirstWoodStorey, 1, 3));
    const int16_t top = static_cast<int16_t>(
        std::clamp<int>(gModel.TopStorey > 0 ? gModel.TopStorey : gModel.StoreyCount, 0, 3));
    // Storeys to be checked, both ends included: first 2 and top 3 give 2. A top below the first
    // timber storey gives 0 instead of a negative count.
    const int timber = std::max(0, top - first + 1);

    // Floor areas.
    int16_t counted = jiku_->YukaCalc(0);
    // Too few storeys with a floor area end the run only when messages are on; a silent run goes
    // on with what there is.
    if (counted < timber && messages) return 1;
    std::array<float, 4> area{};
    bool all = true;
    for (int16_t s = 1; s <= storeys; ++s) area[static_cast<size_t>(s)] = jiku_->YukaArea(s);
    for (int16_t s = first; s <= top; ++s) all &= area[static_cast<size_t>(s)] > 0;
    if (!all) {
        counted = jiku_->YukaCalc(0);
        if (messages && counted < timber) return 1;
    }

    // The wall lengths read below are results of this calculation, so it has to come first. A
    // negative result means failure.
    if (jiku_->Calc(0, 0, 0) < 0) {
        ErrFatalMsg(home::kRei46Walls, Mended("令用耐力壁長の計算でエラー", mend::kWallsFirst),
                    kErrCaption);
        return 1;
    }
    std::array<float, 4> existX{}, existY{};
    bool walls = true;
    for (int16_t s = first; s <= top; ++s) {
        // In ReiEWLength direction 2 goes to X and 1 to Y.
        existX[static_cast<size_t>(s)] = jiku_->ReiEWLength(s, 2);
        existY[static_cast<size_t>(s)] = jiku_->ReiEWLength(s, 1);
        // A storey with walls in one direction only gives a product of 0 and ends the run, so past
        // this point each checked storey has a length in both directions.
        walls &= existX[static_cast<size_t>(s)] * existY[static_cast<size_t>(s)] > 0;
    }
    if (!walls) {
        ErrFatalMsg(home::kRei46Walls,
                    Mended(ZoneIn("で") + "耐力壁がないか、壁量が 0 の階がある。", mend::kNoWalls),
                    kErrCaption);
        return 1;
    }

    // Unit lengths [roof 1..2][storey 1..3] and the multiplier.
    ReiUnitWallGrid u = BaseUnits(*gene, storeys);
    multiplier_ = EZoneFactorText(*gene, jiku_->EUnitFlag(), jisinSnow_, factorText_, 1);
    const float M = multiplier_;
    for (int16_t slot = 1; slot <= 3; ++slot) {
        // The slots run from the top down: slot 1 is storey 3 and slot 3 is storey 1.
        const int16_t s = static_cast<int16_t>(4 - slot);
        auto& t = unitTexts_[static_cast<size_t>(slot)];
        // A unit length of 0 for roof kind 1 marks a storey without a value, and both roof kinds
        // then get the placeholder.
        if (u.at(1, s) == 0) {
            t[1] = t[2] = kNone;
            continue;
        }
        for (int16_t k = 1; k <= 2; ++k) {
            t[static_cast<size_t>(k)] = F3(u.at(k, s));
            // The raised value is added in brackets only when the multiplier exceeds 1: 0.29 with
            // 1.5 shows 0.435 beside it.
            if (M > 1)
                t[static_cast<size_t>(k)] += "(" + F3(static_cast<double>(u.at(k, s)) * M) + ")";
        }
    }
    stdWind_ = gene->StanderdWindLn();
    // Must follow the texts above, which need the bare unit lengths. From here on the grid
    // includes the multiplier, so the storey loop must not apply it again.
    for (int16_t k = 1; k <= 2; ++k)
        for (int16_t s = 1; s <= 3; ++s) u.at(k, s) *= M;
    nobeArea_ = 0;

    const std::string zone = ZoneIn("で");
    // A storey short of walls: the finding, and the line its page prints;
    // the mend line gives what the walls have beside what they need.
    const auto shortOf = [&](const char* dir, const char* load, int16_t s, double need,
                             double exist) {
        const std::string t = zone + "令46の" + dir + "方向の" + load +
                              "に対する設計壁量が不足しています( " + std::to_string(s) +
                              " F 必要L=" + F3(need) + " )";
        shortfalls_.push_back(t);
        ErrFatalMsg(Finding(home::kRei46Walls, Mended(t, mend::Rei46Short(s, dir, exist, need)),
                            {s, dir}, {t}),
                    kErrCaption);
    };
    for (int16_t s = top; s >= first; --s) {
        const size_t si = static_cast<size_t>(s);
        StoreyTexts& t = texts_[si];
        const double L = SeismicLn(area[si], u.at(roof, s));
        nobeArea_ += area[si];
        const float ax = ReiWax(s), ay = ReiWay(s);
        // Without a required length there is nothing to divide by; the seismic texts of the storey
        // keep their placeholders.
        if (L > 0) {
            t.reqX = t.reqY = V7(L);
            t.existX = V7(existX[si]);
            t.existY = V7(existY[si]);
            t.ratioX = RatioV7(existX[si], L);
            t.ratioY = RatioV7(existY[si], L);
            for (auto [exist, dir] : {std::pair{existX[si], "X"}, std::pair{existY[si], "Y"}})
                if (exist < L) shortOf(dir, "地震", s, L, exist);
        }
        auto wind = [&](float aw, float sumAw, float req, float exist, std::string& awText,
                        std::string& sumText, std::string& ratioText, const char* dir) {
            awText = V7(aw);
            sumText = V7(sumAw);
            // With nothing required the ratio keeps its placeholder, which also avoids a division
            // by 0.
            if (req != 0) ratioText = RatioV7(exist, req);
            if (exist < req) shortOf(dir, "風圧力", s, req, exist);
        };
        if (ax != 0) {
            // Called for its effect: it fills windX and windReqX_ for the storey, and the next
            // line reads the latter. Swapping the two lines would check against the 0 set at the
            // start of the run.
            ReiWLnX(s);
            wind(ax, ReiWax_ZH(s), windReqX_[si], existX[si], t.awX, t.sumAwX, t.windRatioX, "X");
        }
        if (ay != 0) {
            ReiWLnY(s);
            wind(ay, ReiWay_ZH(s), windReqY_[si], existY[si], t.awY, t.sumAwY, t.windRatioY, "Y");
        }
        t.area = V7(area[si]);
        // When Rei46Out is 1, DataCheck lets zero areas pass, and this message is what tells the
        // user about them.
        if (ax * ay == 0 && messages)
            ErrFatalMsg(home::kProjectedAreas,
                        Mended(zone + std::to_string(s) + " 階の令用見付面積が設定されていない",
                               mend::kProjectedAreas),
                        kErrCaption);
    }
    // The sum covers the checked storeys only. Rounding it first keeps a tiny excess from
    // counting: 500.0004 becomes 500 and passes. Going over the limit is reported but does not
    // change the result.
    if ((CurrentAppType == 1 || CurrentAppType == 3) && RoundHalfEven(nobeArea_, 3) > 500.0)
        ErrFatalMsg(home::kFloorAreas,
                    Mended("延べ面積が 500㎡ を超えている　" + F3(nobeArea_), mend::kFloorArea500),
                    kErrCaption);
    return 0;
}

}  // namespace zel
