// Article 46 wall-quantity check: the effective wall length of every timber
// storey and direction against the required lengths for earthquake and
// wind, the texts of the report page and the projected areas and switches
// the project file keeps. Owned by the project document; its setters of
// project data mark the document changed.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "materials/structure.h"
#include "project/doc_property.h"

namespace zel {

class VQEJiku;
class VQGene;
class VqPrint;

class VQRei46 {
public:
    explicit VQRei46(ProjectData* owner = nullptr) : owner_(owner) {}
    // The project's bearing-wall analysis, which the check asks.
    void JikuLink(VQEJiku* jiku) { jiku_ = jiku; }

    // ---- the check ----
    // 0 on success, 1 on failure (the reason filed); msgMode not 0 also
    // wants every area. The recalculation switch has no effect.
    int16_t Calc(int16_t msgMode, bool recalc = false);
    // Missing projected areas, one line per storey; "" when complete or
    // the check is omitted.
    std::string DataCheck();
    // The report page; the pages printed (0 when its own job cannot open).
    int16_t ReiTable(int16_t startPage, intptr_t window, const std::string& title);
    // The elevator lines of the page.
    void ReiEVout(VqPrint& prn);
    // Total floor area of the timber storeys of the last check.
    float NobeArea() const { return nobeArea_; }
    // Required seismic wall length of a storey as the check forms it (unit
    // lengths, special lengths, heavy snow and multiplier) from the floor
    // areas the analysis holds; 0 without them.
    float JisinLn(int16_t storey);

    // ---- projected areas (the zone's while a zone-wise run is on) ----
    float ReiWax(int16_t storey) const;
    void ReiWax(int16_t storey, float area);
    float ReiWay(int16_t storey) const;
    void ReiWay(int16_t storey, float area);
    // ΣAw: the bands of the storey and every storey above.
    float ReiWax_ZH(int16_t storey) const;
    float ReiWay_ZH(int16_t storey) const;
    float ReiA_X(int16_t storey) const { return ReiWax_ZH(storey); }
    // Required wind length as its report text ("0.000", 7 wide); later
    // uses read the number back from the text.
    std::string ReiWLnX(int16_t storey);
    std::string ReiWLnY(int16_t storey);

    // ---- switches ----
    // Heavy-snow rule of the seismic requirement: on (1) for any value not 0.
    int16_t JisinSnow() const { return jisinSnow_; }
    void JisinSnow(int16_t value) {
        jisinSnow_ = value != 0 ? 1 : 0;
        DocumentChanged(owner_);
    }
    ZEL_DOC_PROP(int16_t, MitukeZuFlag, mitukeZuFlag_)
    ZEL_DOC_PROP(std::string, MitukeSikiX, mitukeSikiX_)
    ZEL_DOC_PROP(std::string, MitukeSikiY, mitukeSikiY_)
    ZEL_DOC_PROP(int16_t, MitukeZoneFlag, mitukeZoneFlag_)
    // 1 when the projected areas serve the Article 46 check alone; 0 or 1 only.
    int16_t MitukeCalcFlag() const { return mitukeCalcFlag_; }
    void MitukeCalcFlag(int16_t value) {
        // The projected-area command resets it before every form: no change.
        if ((value != 0 && value != 1) || value == mitukeCalcFlag_) return;
        mitukeCalcFlag_ = value;
        DocumentChanged(owner_);
    }

    // ---- report texts of the last check ("******" where not computed) ----
    struct StoreyTexts {
        std::string area, reqX, reqY, existX, existY, ratioX, ratioY;
        std::string awX, awY, sumAwX, sumAwY, windX, windY, windRatioX, windRatioY;
    };
    const StoreyTexts& Texts(int16_t storey) const;
    // Unit lengths by slot 1 (storey 3), 2 (storey 2), 3 (storey 1).
    const std::string& UnitText(int16_t slot, int16_t roof) const;
    float Multiplier() const { return multiplier_; }
    const std::string& FactorText() const { return factorText_; }
    // Required seismic length of a storey: floor area times unit length
    // (with its multiplier), each a figure of 3 decimals, their product
    // rounded once to 3 decimals. Every route to that figure takes it here.
    static double SeismicLn(double area, double unitTimesM);

private:
    // Unit lengths before the multiplier: the special ones or the table.
    ReiUnitWallGrid BaseUnits(VQGene& gene, int16_t storeys) const;
    float StdWind();
    std::string ZoneIn(const char* joint) const;
    void Rei46Table3(VqPrint& prn, int16_t roofKind) const;
    void PrintValues(VqPrint& prn, bool three) const;

    ProjectData* owner_;
    VQEJiku* jiku_ = nullptr;
    int16_t jisinSnow_ = 0;
    std::array<float, 4> reiWax_{}, reiWay_{};
    int16_t mitukeZuFlag_ = 0, mitukeZoneFlag_ = 0, mitukeCalcFlag_ = 0;
    std::string mitukeSikiX_, mitukeSikiY_;

    float stdWind_ = 0;
    float multiplier_ = 1;
    std::string factorText_;
    float nobeArea_ = 0;
    std::array<StoreyTexts, 4> texts_{};
    std::array<std::array<std::string, 3>, 4> unitTexts_{};  // [slot 1..3][roof 1..2]
    std::array<float, 4> windReqX_{}, windReqY_{};
    // The storeys short of walls as the last Calc found them, in its words:
    // the page prints these findings.
    std::vector<std::string> shortfalls_;
};

}  // namespace zel
