// What joist, rafter and purlin design share: the standard member (span,
// pitch, material, section), the named check cases with their list
// operations, the deflection limits, the material summaries of the report
// and the frame of their chapters. Owned by the project document; setters of
// project data mark the document changed. A getter whose value is 0 gives
// the member's default and keeps it (no change of the project).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/finding.h"
#include "project/doc_property.h"

namespace zel {

class FieldSink;
class VQGene;
class VqPrint;
class WoodStrengths;
struct AreaLoadSource;

// Field positions (1-based) of a case record that the material summaries read.
struct CaseLayout {
    int speciesNumber;  // row of the species table
    int speciesName;
    int width;  // B, mm
    int depth;  // D, mm
};

// The fields of a case record, split at ","; a missing field reads "".
class CaseFields {
public:
    explicit CaseFields(const std::string& record);
    size_t Count() const { return f_.size(); }
    const std::string& Text(int n) const;  // field n, 1-based
    float Num(int n) const;                // lenient: no number reads 0
    int16_t Whole(int n) const;            // rounded to a whole number, halves to even

private:
    std::vector<std::string> f_;
};

class SecondaryMemberData {
public:
    // limits: the deflection limits as the material database holds them, a 0
    // replaced by the default at the same place.
    SecondaryMemberData(ProjectData* owner, std::vector<int16_t> limits,
                        const std::vector<int16_t>& defaults);
    virtual ~SecondaryMemberData() = default;

    float Span();
    void Span(const float& value) { Store(span_, value); }
    float Pit();
    void Pit(const float& value) { Store(pit_, value); }
    ZEL_DOC_PROP(std::string, Material, material_)
    float BDb();
    void BDb(const float& value) { Store(bdb_, value); }
    float BDd();
    void BDd(const float& value) { Store(bdd_, value); }

    // ---- check cases, numbered from 1 ----
    const std::vector<std::string>& AddDataList() const { return cases_; }
    int16_t AddCount() const { return static_cast<int16_t>(cases_.size()); }
    void AddDataClear() {
        cases_.clear();
        DocumentChanged(owner_);
    }
    // Case n; "" outside the list.
    std::string GetAddData(int16_t n) const;
    // The name (first field) of case n; "" outside the list.
    std::string AddDataName(int16_t n) const;
    // Row 0 appends, a row in the list replaces; a text equal to a listed
    // case is refused. The row used, 0 when refused.
    virtual int16_t AddData(const std::string& record, int16_t row);
    // Removes case n; the number of cases left (0 when n is not a case).
    int16_t AddDataDel(int16_t n);
    // Appends the standard case of the project.
    virtual void AddDataInit() = 0;

    // ---- material summaries of the report ----
    // The list text with one line per species and section of the cases
    // appended (once each); the standard case is made first when there is none.
    std::string UseMatrialList(const std::string& list);
    // The largest species number of the cases; 0 without cases.
    int16_t UseMaterialMaxIndex() const;

    // The deflection limits as whole numbers joined by ","; the setter takes
    // them in the same order, a missing or unreadable field keeping its limit.
    std::string GetDeltaValue() const;
    void LetDeltaValue(const std::string& text);
    int16_t Delta(size_t index) const { return index < delta_.size() ? delta_[index] : int16_t{0}; }
    void Delta(size_t index, int16_t value) {
        if (index < delta_.size()) delta_[index] = value;
    }

    // Stored values without their defaults.
    float SpanStored() const { return span_; }
    float PitStored() const { return pit_; }
    float BDbStored() const { return bdb_; }
    float BDdStored() const { return bdd_; }

protected:
    template <class T>
    void Store(T& field, const T& value) {
        field = value;
        DocumentChanged(owner_);
    }
    // Defaults of the getters (0: none).
    virtual float SpanDefault() { return 0; }
    virtual float PitDefault() { return 0; }
    virtual float SectionDefault() { return 0; }
    virtual CaseLayout Layout() const = 0;
    // Whether the material list shows the standard member.
    virtual bool StandardListed() { return true; }
    // Only the duplicate check differs between the kinds.
    int16_t AddDataChecked(const std::string& record, int16_t row, bool checkReplace);
    // Stores a value found by a look-up or a calculation: no change of the
    // project.
    void SetSpanRaw(float v) { span_ = v; }
    void SetPitRaw(float v) { pit_ = v; }
    void SetMaterialRaw(const std::string& v) { material_ = v; }
    void SetBDRaw(float b, float d) {
        bdb_ = b;
        bdd_ = d;
    }

    // ---- what the calculations read of the project ----
    VQGene* Gene() const;
    float Module() const;
    // Snow mode and the source of the roof-shape factor.
    AreaLoadSource LoadSource() const;
    // Row of the species name in the material database; 0 when none.
    static int16_t SpeciesIndex(const std::string& name);
    static int16_t SpeciesCount();
    static const WoodStrengths& Wood();
    // The system factor of a design condition (1 plywood or better 1.25,
    // 2 other 1.15, else 1) and its report wording.
    static float SystemFactor(int16_t condition);
    static const char* SystemFactorText(int16_t condition);
    // The project's velocity pressure, rounded to a whole number.
    float VelocityPressureDefault() const;
    // The species and section of the project's member part (5 rafters, 6
    // purlins) taken as the standard member, and its pitch; false when the
    // project has none.
    bool PartMaterial(int16_t part, int16_t& pit);

    // ---- the chapter frame ----
    // Opens the chapter's own job for a negative start page; false when the
    // opener failed (nothing to print).
    static bool ChapterOpen(int16_t startPage, intptr_t window, const std::string& jobTitle);
    // The title at the left margin as a bookmark; the default heading
    // (no bookmark) without one.
    static void ChapterHeading(VqPrint& p, const std::string& title, const std::string& heading);
    // The section of a case: the name and its figure beside the text.
    static void CaseName(VqPrint& p, const std::string& name);
    static bool NearBottom(VqPrint& p, float mm);
    // A case without a section or a modulus cannot be checked: the NG
    // message "<label>：[ <name> ] ..." and the text the chapter prints for
    // it, so that it is shown as not checked rather than left out.
    static std::string NotChecked(const FindingHome& home, const std::string& label,
                                  const std::string& name, float L, float B, float D, float E,
                                  const std::string& fault = "");
    // Why a stored case cannot be checked whatever its section: a span of 0
    // or less, or a negative load (N/m²); "" when neither.
    static std::string InputFault(float L, float load);

    // Scale (mm per m) of a case's span figure, drawn in a fixed box beside
    // its text: 10, less where the run or the rise would pass 30 mm. The
    // span is level, or along the slope.
    static float SketchScale(float span, float slope, bool alongSlope);
    // The top of a rafter or purlin chapter: a new page where less than
    // 120 mm is left, else 20 mm below what stands, and the heading.
    // The heading on a page with `room` mm left below it (else a new page).
    static void RoofChapterTop(VqPrint& p, const std::string& title, const std::string& heading,
                               float room = 120);
    // The height a case block needs: its lines below a blank one.
    static float RoofCaseHeight(const VqPrint& p, const std::string& text);
    // A rafter or purlin case: its name, its span figure at `scale` and its
    // text beside them.
    static void RoofCaseBlock(VqPrint& p, const std::string& name, float span, float slope,
                              float scale, const std::string& text);

    ProjectData* owner_;

private:
    float span_ = 0, pit_ = 0, bdb_ = 0, bdd_ = 0;
    std::string material_;
    std::vector<std::string> cases_;
    std::vector<int16_t> delta_;
};

// Section properties of the checks: A (cm²), I (cm⁴) and Z (cm³) of B × D
// (mm), each cut to one decimal, Z from the cut I.
struct CaseSection {
    float A = 0, I = 0, Z = 0;
};
CaseSection CaseSectionOf(float B, float D);
// The section line of a case's text: "B * D = 45 * 90   A = …   Z = …   I = …".
std::string CaseSectionText(float B, float D, const CaseSection& s);
// The text of one check of a case (label: what it checks), "" when the
// check could not be made; `over` tells whether it failed.
std::string CaseCheckText(const FindingHome& home, float L, float w, int16_t canti, float fb,
                          float fs, float E, const CaseSection& s, int16_t limit,
                          const std::string& label, bool* over = nullptr);

// ---- what the rafter and purlin checks share ----

// Fields 1 to 8 of a rafter or purlin case: the name, the span, the pitch
// or load width (m; above 10 read as mm), the roof load, the velocity
// pressure, the section and the species row.
struct RoofCaseHead {
    std::string name;
    float L = 0, width = 0, G = 0, q = 0, B = 0, D = 0;
    int16_t species = 0;
};
RoofCaseHead RoofCaseHeadOf(const CaseFields& f);

// The peak wind on a roof of the slope (寸): Vo, the exposure factor Er,
// the peak pressure 0.6 Er² Vo² and the peak coefficients, each rounded as
// printed.
struct RoofPeakWind {
    float vo = 0, er = 0, q = 0, cMinus = 0, cPlus = 0;
};
RoofPeakWind RoofPeakWindOf(VQGene& g, float slope);
// Er of a case's pressure line: the peak one, else the project's exposure
// factor.
float RoofWindEr(VQGene* g, bool peak, float peakEr);

// The snow case of a rafter or purlin: long-term in a heavy-snow area, else
// short-term, with the project's share of that term where the member
// checks with shares. wL the roof load, wS0 the whole snow (N/m).
struct RoofSnow {
    bool heavy = false;
    float share = 0;        // %, of the term checked
    float w = 0;            // roof and snow, N/m
    int16_t selector = 1;   // the allowable stresses the checks take
};
RoofSnow RoofSnowOf(VQGene* g, float wL, float wS0, int16_t snowCheck);
// The block "[ 長期 ]": the roof load G on the width, and the check's text.
std::string RoofLongText(float G, float width, float wL, const std::string& check);
// The block "[ 積雪時 ]": the term, the sum of the load and the check's text.
std::string RoofSnowText(const RoofSnow& snow, float mu, int16_t snowCheck, float wL, float gamma,
                         float depth, float width, const std::string& check);
// The block "[ 風圧力 ]": the pressure, the uplift and, where it was checked
// and exceeds the uplift, the downward pressure.
struct RoofWindCase {
    bool peak = false;
    float er = 0, vo = 0, q = 0, G = 0, width = 0;
    float cMinus = 0, wUp = 0;
    std::string up;  // the uplift check's text
    float cPlus = 0, wDown = 0;
    std::string down;  // the downward check's text
    bool downRan = false;
    bool downOver = false;  // the downward check failed
};
std::string RoofWindText(const RoofWindCase& c);

// The kinds of the case dialogs.
enum class SecondaryKind { kJoist, kRafter, kPurlin };

// The record text of a dialog's boxes, given in record order (check boxes
// as "0"/"1", the species as its row and name); "" when a required field is
// empty, the width, depth or span is not above 0, the roof or floor load is
// negative, a name holds a comma or neither the peak mode nor a non-zero
// negative coefficient is set (rafters and purlins).
std::string SecondaryCaseText(SecondaryKind kind, const std::vector<std::string>& fields);
// The fields of a record as the dialog's boxes take them, padded to the
// record's length: the peak flag of a 13-field text is "1", the load kind
// of a 9-field joist text "0".
std::vector<std::string> SecondaryCaseFields(SecondaryKind kind, const std::string& record);

// Field `at` (1-based) of every case for the data check, each named by
// its member and case ("根太 [ 標準 ] のスパン"); a blank field is none.
void CaseFieldValues(const SecondaryMemberData& m, const char* member, int at, const char* item,
                     FieldSink& out);

}  // namespace zel
