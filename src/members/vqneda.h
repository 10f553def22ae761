// Floor-joist design: joists checked as single-span members under a floor
// load of the load combination each case names, and their chapter.
#pragma once

#include "members/secondary_member.h"

namespace zel {

class VQNeda : public SecondaryMemberData {
public:
    explicit VQNeda(ProjectData* owner = nullptr);

    float Weight();
    void Weight(const float& value) { Store(weight_, value); }
    float WeightStored() const { return weight_; }
    // A limit set to 0 shows the database's value (its default where that
    // is 0 too), and the check takes the limit shown.
    int16_t Delta_GL() const { return LimitShown(0); }
    void Delta_GL(int16_t v) { Delta(0, v); }
    int16_t Delta_07S() const { return LimitShown(1); }
    void Delta_07S(int16_t v) { Delta(1, v); }
    int16_t Delta_GPS() const { return LimitShown(2); }
    void Delta_GPS(int16_t v) { Delta(2, v); }

    void AddDataInit() override;
    // The standard case this object made (the dialog writes the same ten
    // fields, so a case read from a file is taken as entered).
    bool InitialCase(int16_t n) override;
    // The standard joist's species, section and spacing from the project's
    // member parts (4) when no species is set; then 50 x 105 where unset.
    void GetNedaMaterial();
    // Checks case n. text in: the label of the check messages ("" for
    // "根太"); out: the case's report text ("" when it was skipped).
    void Calc2(int16_t n, float& span, std::string& text);
    // The chapter "根太の設計"; the page count, 0 when nothing was printed.
    int16_t PrintOut(int16_t startPage, intptr_t window, const std::string& title);
    // The longest span (m) of the floor (20) or balcony (21) panels that
    // carry a finish and a support on both sides; 0 for none, -1 for another
    // kind.
    static float NedaMaxSpan(int16_t kind, VQGene* gene);

protected:
    float SpanDefault() override;
    // The standard joist's spacing of the member parts where it has one,
    // as GetNedaMaterial takes it, else half a module: the same before and
    // after a report took it.
    float PitDefault() override;
    CaseLayout Layout() const override { return {7, 8, 5, 6}; }
    // Only with a section.
    bool StandardListed() override { return BDb() * BDd() > 0; }

private:
    int16_t LimitShown(size_t i) const;
    void NedaCalcInit();
    float WeightDefault();
    // The standard case of the project as it stands: the standard joist
    // over the longest floor span (a module without floors) on the
    // project's floor load.
    std::string StandardCaseText();

    float weight_ = 0;
};

}  // namespace zel
