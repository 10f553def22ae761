// Rafter design: the roof rafters checked as single-span members under the
// long-term roof load, snow and wind, case by case, and their chapter.
#pragma once

#include "members/secondary_member.h"

namespace zel {

class VQTaruki : public SecondaryMemberData {
public:
    explicit VQTaruki(ProjectData* owner = nullptr);

    float RoofWeight();
    void RoofWeight(const float& value) { Store(roofWeight_, value); }
    float WindLoad();
    void WindLoad(const float& value) { Store(windLoad_, value); }
    float PeakWindLoad();
    void PeakWindLoad(const float& value) { Store(peak_.q, value); }
    float TopEr() const { return peak_.er; }
    void TopEr(const float& value) {
        if (value > 0) Store(peak_.er, value);
    }
    float Yanekoubai();
    void Yanekoubai(const float& value) { Store(yanekoubai_, value); }
    // Stored values without their defaults (the project file's).
    float RoofWeightStored() const { return roofWeight_; }
    float WindLoadStored() const { return windLoad_; }
    float YanekoubaiStored() const { return yanekoubai_; }
    // Design options of their own: no change of the project.
    int16_t SnowCheck() const { return snowCheck_; }
    void SnowCheck(int16_t value) { snowCheck_ = value; }
    int16_t KoubaiCheck() const { return koubaiCheck_; }
    void KoubaiCheck(int16_t value) { koubaiCheck_ = value; }
    int16_t Delta_GL() const { return Delta(0); }
    void Delta_GL(int16_t v) { Delta(0, v); }
    int16_t Delta_07S() const { return Delta(1); }
    void Delta_07S(int16_t v) { Delta(1, v); }
    int16_t Delta_GPS() const { return Delta(2); }
    void Delta_GPS(int16_t v) { Delta(2, v); }
    int16_t Delta_GPW() const { return Delta(3); }
    void Delta_GPW(int16_t v) { Delta(3, v); }

    // A listed case may be replaced by any text.
    int16_t AddData(const std::string& record, int16_t row) override;
    void AddDataInit() override;
    // A 13-field "標準垂木" (the dialog writes 16).
    bool InitialCase(int16_t n) override;
    // The standard rafter's species, section and spacing from the project's
    // member parts (5); without that part 45 x 90 at half the module.
    void GetTarukiMaterial();
    // Prepares the chapter; 1 when the standard rafter's species is
    // registered, else 0 (with the message).
    int16_t Calc();
    // Checks case n: the span (negative for a cantilever), the case name,
    // the calculation text and the wind text ("" without wind load).
    void Calc2(int16_t n, float& span, std::string& name, std::string& text, std::string& wind);
    // The chapter "垂木の設計"; the page count, 0 when nothing was printed.
    int16_t PrintOut(int16_t startPage, intptr_t window, const std::string& title);

    // What the last Calc and Calc2 worked with (report and tests).
    int16_t SnowMode() const { return snowMode_; }
    float Mu() const { return mu_; }
    float SlopedLength() const { return slopedLength_; }
    float PeakCoefMinus() const { return peak_.cMinus; }
    float PeakCoefPlus() const { return peak_.cPlus; }

protected:
    // The standard case of the project as it stands: the standard rafter
    // at 1.5 modules, half a module apart, on the project's roof load.
    std::string StandardCaseText();
    float SpanDefault() override { return Module(); }
    float PitDefault() override { return Module() / 2; }
    CaseLayout Layout() const override { return {8, 9, 6, 7}; }

private:
    void TarukiCalcInit();
    float RoofWeightDefault();

    float roofWeight_ = 0, windLoad_ = 0, windDefault_ = 0;
    float yanekoubai_ = 0;
    int16_t snowCheck_ = 0, koubaiCheck_ = 0;
    int16_t snowMode_ = 0;
    float mu_ = 1, slopedLength_ = 0;
    // The peak wind of the last preparation.
    RoofPeakWind peak_;
};

// The roof load of the standard rafter or purlin: the slab load of roof
// finish 1 and the slab live load of its live-load row (N/m²).
float RoofWeightOfProject(VQGene* gene);

}  // namespace zel
