// Purlin design: purlins checked as level single-span members carrying the
// roof over the rafter span, case by case, and their chapter.
#pragma once

#include "members/secondary_member.h"

namespace zel {

class VQMoya : public SecondaryMemberData {
public:
    explicit VQMoya(ProjectData* owner = nullptr);

    float RoofWeight();
    void RoofWeight(const float& value) { Store(roofWeight_, value); }
    float WindLoad();
    void WindLoad(const float& value) { Store(windLoad_, value); }
    float TarukiSpan();
    void TarukiSpan(const float& value) { Store(tarukiSpan_, value); }
    float RoofWeightStored() const { return roofWeight_; }
    float WindLoadStored() const { return windLoad_; }
    float TarukiSpanStored() const { return tarukiSpan_; }
    int16_t SnowCheck() const { return snowCheck_; }
    void SnowCheck(int16_t value) { snowCheck_ = value; }
    int16_t KoubaiCheck() const { return koubaiCheck_; }
    void KoubaiCheck(int16_t value) { koubaiCheck_ = value; }

    void AddDataInit() override;
    // A 13-field "標準母屋" (the dialog writes 16).
    bool InitialCase(int16_t n) override;
    // The standard purlin's species and section from the project's member
    // parts (6); without that part 105 x 105.
    void GetMoyaMaterial();
    // Checks case n: the span (negative for a cantilever), the case name
    // and the text (the wind part included).
    void Calc2(int16_t n, float& span, std::string& name, std::string& text);
    // The chapter "母屋の設計"; the page count, 0 when nothing was printed.
    int16_t PrintOut(int16_t startPage, intptr_t window, const std::string& title);

    int16_t SnowMode() const { return snowMode_; }
    float Mu() const { return mu_; }
    float CoefMinus() const { return peak_.cMinus; }
    float CoefPlus() const { return peak_.cPlus; }
    float Er() const { return peak_.er; }

protected:
    float SpanDefault() override { return 2 * Module(); }
    float SectionDefault() override { return 105; }
    CaseLayout Layout() const override { return {8, 9, 6, 7}; }

private:
    void MoyaCalcInit();
    // The standard case of the project as it stands: the standard purlin
    // on the project's roof load and the peak pressure of the preparation.
    std::string StandardCaseText();

    float roofWeight_ = 0, windLoad_ = 0, windDefault_ = 0, tarukiSpan_ = 0;
    int16_t snowCheck_ = 0, koubaiCheck_ = 0;
    float slope_ = 0;
    int16_t snowMode_ = 0;
    float mu_ = 1;
    // The peak wind of the last preparation; a 16-field case sets the
    // coefficients.
    RoofPeakWind peak_;
};

}  // namespace zel
