// Beam design. Owned by the project document; its setters
// of project data mark the document changed. The calculation itself comes
// with its own work.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "project/doc_property.h"

namespace zel {

class FieldSink;
class VQColm;
class VqPrint;

// One distributed-load row of a load case; all zero is an empty cell.
struct GirdWRow {
    float w = 0;     // line load used by the calculation (N/m)
    float we = 0;    // unit load
    float wi = 0;    // loaded width or wall height (m)
    float a = 0;     // start (m)
    float b = 0;     // length (m)
    float kind = 0;  // source kind
    bool Empty() const { return w == 0 && we == 0 && wi == 0 && a == 0 && b == 0 && kind == 0; }
};

// One point-load row of a load case; all zero is an empty cell.
struct GirdPRow {
    float P = 0;       // N
    float a = 0;       // position from the span's start (m)
    float column = 0;  // column of the storey above at that point (kind 1)
    float kind = 0;
    bool Empty() const { return P == 0 && a == 0 && column == 0 && kind == 0; }
};

// What the section checks of one span read: the unreduced section, the
// allowable stresses and Young's modulus of the species at its depth, the
// span and the end shear factors.
struct GirdCheckState {
    float A = 0, Z = 0, I = 0;                 // cm2, cm3, cm4
    float fbL = 0, fsL = 0, fbS = 0, fsS = 0;  // N/cm2
    float E = 0;                               // kN/cm2
    float L = 0;                               // m
    float sa = 1, sb = 1;                      // end shear factors
};

// Load sums of one combination: largest moment (N m), end shears (N; Qa
// the one shear of a cantilever) and deflection numerator (kN cm3).
struct GirdSums {
    float Mmax = 0;
    int32_t Qa = 0, Qb = 0;
    float dP = 0;
    GirdSums& operator+=(const GirdSums& o) {
        Mmax += o.Mmax;
        Qa += o.Qa;
        Qb += o.Qb;
        dP += o.dP;
        return *this;
    }
};

class VQBeam {
public:
    // The deflection limits come from the material database, its zeros
    // replaced by the defaults.
    explicit VQBeam(ProjectData* owner = nullptr);

    int16_t StartKai() const { return startKai_; }
    // Lowest timber storey of the beam ratio list: 1 or 2 only.
    void StartKai(int16_t storey) {
        if (storey == 1 || storey == 2) startKai_ = storey;
    }

    // Individually registered beams (1-based), each as its ten-field text.
    std::vector<std::string> Records() const;
    // A lone record at x1 = 0 is an emptied list's blank slot: none.
    int16_t Count() const {
        return records_.size() == 1 && records_[0].x1 == 0 ? int16_t{0}
                                                           : static_cast<int16_t>(records_.size());
    }
    // Registered beams of a level (0: every level).
    int16_t OptionCount(int16_t level) const;
    // Removes the level's registered beams (0: everything, as CountClear);
    // the remaining count.
    int16_t OptionKaiDel(int16_t level);
    // Checks a record text and appends it; the new count, 0 when refused.
    int16_t Add(const std::string& record);
    // True when the text is a registered-beam record; its fields come back
    // with the member number made to agree with the name.
    static bool DataCheck(const std::string& record, std::vector<std::string>& fields);
    // First registered beam of that level and number on that segment (3 decimals); 0 none.
    int16_t DataIndex(int16_t level, float x1, float y1, float x2, float y2, int32_t number) const;
    bool Delete(int16_t index);
    // "species,B,D" into slot index; the index, 0 outside the list.
    int16_t BDJ_DataSet(const std::string& text, int16_t index);
    std::string ListString(int16_t index) const;
    std::string Name(int16_t index) const;
    void Name(int16_t index, const std::string& name);
    int16_t Kai(int16_t index) const;
    int16_t Jyusyu(int16_t index) const;
    // The beam or cantilever lying along the slot's segment now; 0 none.
    int32_t GirdNo(int16_t index) const;
    int16_t IsName(const std::string& name) const;
    // The list made anew from the texts.
    void DataReSet(const std::vector<std::string>& texts);
    // End points and name of slot index, the name following the member now
    // lying there; "" outside the list.
    std::string GirdCenterPos(int16_t index, float& x1, float& y1, float& x2, float& y2);
    // Registered beams moved or missing in the plan; with reset they follow
    // the plan (missing ones removed). Number of findings.
    int16_t OptionGirdCheck(std::string& message, bool reset);
    // The members renumbered by the open: renumber(kind, level, number)
    // gives a member's new number (0: the open could not read the member).
    // Each record keeps naming the beam it named, its name with it; the
    // wind-resisting beams likewise. A record of a member the open could
    // not read would name another: it is left out, and named in the list
    // returned; so is one that replaced(kind, level, number, x1, y1, x2, y2)
    // tells was written for a member whose number a later line took.
    std::vector<std::string> NumbersFollow(
        const std::function<int32_t(int16_t, int16_t, int32_t)>& renumber,
        const std::function<bool(int16_t, int16_t, int32_t, float, float, float, float)>&
            replaced = {});

    // Wind-resisting beams, one record text each.
    const std::vector<std::string>& WindBeams() const { return windBeams_; }
    // Replaces the record of the same level, number and segment (its index)
    // or appends (0).
    int16_t WindBeamAdd(int16_t level, int32_t number, float H, int16_t species, int16_t B,
                        int16_t D, float brace, float ratio, float x1, float y1, float x2, float y2,
                        int16_t canti);
    int16_t WindBeamDel(int16_t level, int32_t number);
    // Removes the record at index (1-based): two records of one beam on
    // different stretches are told apart.
    void WindBeamRemove(int16_t index);
    std::string WindBeamData(int16_t index) const;
    int16_t WindBeamCount() const { return static_cast<int16_t>(windBeams_.size()); }
    // A stored record text; fewer than twelve fields are ignored.
    void WindBeamDataSet(const std::string& record);
    // Bending, shear and deflection under the wind on the beam; the
    // governing ratio, -1 when the species is not registered. span: 0 takes
    // the beam's length and hands it back.
    float WindBeamCalc(int16_t level, int32_t number, int16_t species, int16_t B, int16_t D,
                       float H, float brace, float x1, float y1, float x2, float y2, int16_t canti,
                       std::string& text, float& span, std::string& name);
    // Prints every wind-resisting beam on the chapter's engine; its page count.
    int16_t WindBeamOut();
    // Wind-resisting beams whose wall or beam changed; with reset they follow
    // the plan. Number of lines added.
    int16_t OptionWindBeamCheck(std::string& message, bool reset);
    void CountClear() {
        records_.clear();
        windBeams_.clear();
    }
    // Standard width, depth and species by beam level: width and depth for
    // levels 2 .. storeys + 1, species for 1 .. storeys + 1; other levels
    // read 0 and are not set.
    int16_t KaiB(int16_t level) const;
    void KaiB(int16_t level, int16_t value);
    int16_t KaiD(int16_t level) const;
    void KaiD(int16_t level, int16_t value);
    // The species setter also sets the species under the columns of that
    // storey when it changes. The getter of an unset species asks the general items' member
    // part, keeps the answer and returns 0 this once.
    int16_t KaiMaterial(int16_t level);
    void KaiMaterial(int16_t level, float value);
    // The species as a project file stores it, for the reader: the columns
    // get it afterwards, whatever the order of the file's lines.
    void KaiMaterialRead(int16_t level, float value);
    // Hands every level's species that is set to the columns.
    void KaiMaterialToColumns();

    // Deflection limits G+L1, G+P+0.7S, G+L1+S, G+L2+K, G+L2+0.35S+K.
    int16_t Delta(int index) const { return delta_[static_cast<size_t>(index)]; }
    std::string GetDeltaValue() const;
    // Fields 1..5 set the limits; a missing or unreadable field keeps its limit.
    int16_t LetDeltaValue(const std::string& text);
    // Ratio limits of the minimum-section search: ML, QL, DL, MS, QS, DS.
    float StressMin(int index) const { return stressMin_[static_cast<size_t>(index)]; }
    std::string GetStressMinValue() const;
    int16_t LetStressMinValue(const std::string& text);
    // Appends the beam lines.
    void Save(std::string& out) const;

    // ---- loads of a span from the load work files ----
    static constexpr int16_t kLoadCases = 4;
    // Prepares a calculation run: the work-file index, the shear-area
    // condition, the snow mode and factors, the short kind names.
    void start();
    // Rebuilds the per-storey record ranges from the column-load files.
    void PFileIndexSearch();
    // Record range of a load case and storey: which 1 first, 2 last; 0 none.
    int16_t UtiwakeIndex(int loadCase, int which, int storey) const;
    // -n on cantilever n of the level, 1 on a beam, 0 otherwise.
    int32_t BeamType(int16_t level, float x1, float y1, float x2, float y2) const;
    // Collects the record numbers of the span of storey s; true when any.
    bool GetUtiwake(int16_t storey, float x1, float y1, float x2, float y2, int32_t ref);
    // Builds the distributed and point-load lists of the span; true when any row.
    bool SearchGerdData(int16_t storey, float x1, float y1, float x2, float y2, int32_t ref);
    // 1 beam span, 2 cantilever, 0 none (of the last collection).
    int16_t GirdKind() const { return girdKind_; }
    void GirdKind(int16_t kind) { girdKind_ = kind; }
    int16_t UtiwakeRows() const { return static_cast<int16_t>(utiwake_.size()); }
    // Record number of a row (1-based) and load case; 0 empty.
    int16_t Utiwake(int row, int loadCase) const;
    int16_t GirdWLoadRows() const { return static_cast<int16_t>(wLoad_.size()); }
    const GirdWRow& GirdWLoad(int row, int loadCase) const;
    int16_t GirdPLoadRows() const { return static_cast<int16_t>(pLoad_.size()); }
    const GirdPRow& GirdPLoad(int row, int loadCase) const;
    // Distinct point-load positions of every case.
    const std::vector<float>& GirdPositions() const { return positions_; }
    // Span length of the current segment; clips wall rows.
    float SpanLength() const { return check_.L; }
    void SpanLength(float L) { check_.L = L; }
    // Short kind name of the load lists (1..24).
    const std::string& MemberShortName(int kind) const;
    int16_t SnowMode() const { return snowMode_; }
    float SnowFactorL() const { return snowL_; }
    float SnowFactorS() const { return snowS_; }
    // Snow mode and factors as a caller without a project run sets them.
    void SnowModeSet(int16_t mode, float fL, float fS) {
        snowMode_ = mode;
        snowL_ = fL;
        snowS_ = fS;
    }
    float ShearCondition() const { return shearCondition_; }

    // ---- section checks ----
    // 0 full texts; -1 checks without texts; 1 minimum-section search.
    int16_t SearchBDMode() const { return searchBDMode_; }
    void SearchBDMode(int16_t mode) { searchBDMode_ = mode; }
    GirdCheckState& CheckState() { return check_; }
    const GirdCheckState& CheckState() const { return check_; }
    // Name of the span in check messages; empty: level and end points.
    void GirdCheckName(const std::string& name) { checkName_ = name; }
    // Check of one combination (case 1, 2/-2, 3, -1, -3); the case comes back
    // as the governing check (1 bending, 2 shear, 3 deflection). Text in
    // mode 0 only.
    std::string GirdCheckText(int16_t& checkCase, float Mmax, int32_t Qa, int32_t Qb, float deltaP,
                              float iFactor, float zFactor, float& ratio);
    // Z factor of the span for joint notches; the I factor and the text
    // through the outs.
    float GirdZIReduction(int16_t level, float x1, float y1, float x2, float y2, float depth,
                          int32_t ref, float& iFactor, std::string& text);
    // Effective shear-area factor at a point of beam n.
    float GirdShearFactor(int16_t level, int32_t beamNo, float x, float y) const;
    // Sets the end shear factors of the span.
    void GirdShearFactorSet(int16_t level, int32_t ref, float x1, float y1, float x2, float y2);
    // Allowable-stress text for a five-digit load code.
    std::string GirdAllowText(int32_t loadCode, int16_t species, int16_t depth) const;
    // Short-term allowable stresses and Young's modulus (kN/cm2) of a
    // species at a depth, with their text; "" for an unknown species.
    std::string GirdShortStress(int16_t species, int16_t depth, float& fb, float& fs,
                                float& young) const;
    // 1-based position of the first largest entry; 0 when all are -100000 or less.
    static int16_t RatioMaxIndex(const std::vector<float>& ratios, float& largest);
    void Delta(int index, int16_t value) { delta_[static_cast<size_t>(index)] = value; }

    // ---- calculation of one span ----
    using GirdWRows = std::vector<std::array<GirdWRow, kLoadCases + 1>>;
    using GirdPRows = std::vector<std::array<GirdPRow, kLoadCases + 1>>;
    // Load lists handed in by a caller that made its own (index 1 G, 2 L1,
    // 3 L2, 4 S).
    void GirdLoadsSet(GirdWRows w, GirdPRows p) {
        wLoad_ = std::move(w);
        pLoad_ = std::move(p);
    }
    // Deflection numerator of a simple beam under w (N/m) from a over b, in
    // N cm3 (not yet divided by 1000).
    static float DeltaW(float w, float a, float b, float L);
    // Stresses of one line load / point load on the current span.
    GirdSums UniformLoadStress(float w, float a, float b, float wd) const;
    GirdSums PointLoadStress(int32_t P, float a, int32_t Pd) const;
    // Sums 0 G+L1 (deflection of G+L2), 1 G+L1+fL S, 2 G+L1+S, 3 G+L2,
    // 4 G+L2+fS S of the current lists; the load code without K.
    int32_t GirdCaseSums(std::array<GirdSums, 5>& sums) const;
    // Calculation of the span set up and loaded: its text in mode 0.
    std::string OneGirdCalc(int16_t species, float zFactor, float iFactor, int16_t& judge,
                            int32_t& loadCode, int16_t& foundD, int16_t B, int16_t& D,
                            float& LDelta, float& ratio, int16_t kFlag);
    // One span or cantilever: its text, "OK", "NoLoad" or "Err".
    std::string OneGird(int16_t storey, float x1, float y1, float x2, float y2,
                        const std::string& name, int16_t B, int16_t D, int16_t species,
                        int32_t ref, int16_t& judge, int32_t& loadCode, int16_t& foundD,
                        float& LDelta, float& ratio);
    // Judgment code x 10000 + load code; D becomes the found depth (0 after
    // "NoLoad" or "Err").
    int32_t CalcGirdBD(int16_t storey, float x1, float y1, float x2, float y2, int16_t species,
                       int16_t B, int16_t& D, float& LDelta, float& ratio, int32_t ref);
    // Lines of the chapter text (uplift: moment and deflection in brackets).
    std::string GirdStressLine(const std::string& label, double load, double bracket,
                               const GirdSums& s, float iFactor, bool uplift) const;
    std::string GirdStressTotal(const GirdSums& s, float iFactor) const;
    std::string GirdStressHeader() const;
    // The forces of bearing-wall columns of the storey above standing inside
    // the span as short-term point loads on the base sums: the text, empty
    // and the outputs untouched when no column stands on the span.
    std::string GirdKCase(const GirdSums& base, float zFactor, float iFactor, GirdSums& out,
                          float& ratio, int16_t& check, int16_t& sense);
    // The same forces without text, the largest of each sum over the four
    // cases and directions, for the span set up last; true when any moment.
    bool GirdKEnvelope(float x1, float y1, float x2, float y2, int16_t level, GirdSums& out) const;
    // Where the column forces of the horizontal cases come from.
    void ColumnTable(VQColm* colm) { colm_ = colm; }
    // Load-list part of the chapter text, with the first stress header.
    std::string GirdLoadListText() const;
    // Unreduced section and allowable stresses of the species at a depth
    // into the check state.
    void GirdSectionSet(int16_t species, int16_t B, int16_t D);

    // ---- minimum-section search ----
    struct GirdSectionRow {
        float A = 0, Z = 0, I = 0, depth = 0;
    };
    // Builds the standard columns (width below 1) or column 0 for a width.
    void GirdSectionTable(int16_t width);
    const GirdSectionRow& GirdSectionAt(int k, int x) const { return table_[k][x]; }
    // Judgment code, section index and governing ratio of the five sums
    // (Mmax in N cm); the deflections come back in cm, all 0 but the
    // governing one. -1 after an error in the final evaluation.
    int16_t MinSectionSearch(int16_t& judge, std::array<GirdSums, 5>& sums, int16_t B,
                             int16_t species, int16_t D, float zFactor, float iFactor,
                             float& deltaRatio, float& ratio);
    // Deflections of the five numerators in place; position (1..5) of the
    // largest deflection ratio.
    int16_t GirdDeltaRatioMax(std::array<float, 5>& d, float EI, float& ratio) const;

    // Beam spans carrying a wall on a beam: a span of the level is listed
    // once (end points compared at 3 decimals) with the member's name and
    // section from the plan. The list lives as long as the document.
    void BendGirdAdd(float x1, float y1, float x2, float y2, int16_t level, int32_t number);
    int16_t BendGirdCount() const { return static_cast<int16_t>(bendGirds_.size()); }
    // Entry i (1-based) as name, level, species, B, D and number; "" outside.
    std::string BendGirdText(int16_t i) const;
    // Entry with the segment of registered beam index; 0 none.
    int16_t BendGirdOptionIndex(int16_t index) const;
    // Entry of that level and number covering the span; 0 none.
    int16_t BendGirdNo(int16_t level, int32_t number, float x1, float y1, float x2, float y2) const;
    // Section of every entry of that level and number; largerOnly keeps a
    // deeper depth.
    void BendGirdBDChange(int16_t level, int32_t number, int16_t b, int16_t d, int16_t species,
                          int16_t largerOnly);
    // Print order: top level first, then by direction and position.
    void BendGirdSort();

    // The registered beams and the beams carrying bearing walls as a whole:
    // what the beam dialog writes sections into, to be put back when the
    // user keeps none of them.
    struct Registrations;
    Registrations RegistrationsTake() const;
    // Puts back the sections they had; entries added or removed since are
    // the user's registrations and stay. Marks the project only for a change.
    void RegistrationsPut(const Registrations& r);

    // The project document the beams belong to; null for a free object.
    ProjectData* Owner() const { return owner_; }

    // ---- beam ratio list (rows: members/gird_ratio.h) ----
    // The chapter; the engine's page count, 0 when its own job fails to open.
    int16_t PrintStressList(int16_t& startPage, intptr_t window, const std::string& title);
    // Rows of every beam (canti 0) or cantilever (1) of the level from y.
    void GirdStressList(int16_t level, float& y, int16_t canti);
    // Prints the rows of one member from y; y comes back below them.
    void GirdRatioCalc(int16_t level, int32_t number, int16_t canti, float& y);
    std::string GirdLegend();
    // Column headings 5 mm below the current line, then an empty line.
    void GirdTableHeader();
    // "n : name" lines of the species in use.
    std::string GirdMaterialList();

    // ---- individual beam chapter ----
    // Registered beams, then the beams carrying bearing walls, then the
    // wind-resisting beams on the report's job; the engine's page count.
    int16_t GirdOptionOut(intptr_t window, const std::string& title);
    // Block of registered beam (wallFlag 0) or bearing-wall entry (1)
    // index; its governing ratio, 0 when nothing was printed.
    float GirdPrint(int16_t index, int16_t wallFlag);
    // Load diagram of the beam whose loads were read last.
    void GirdLoadDraw(float x0, float y, float levelDiff);

    // ---- stress diagram of a frame line ----
    // Member number (negative: cantilever) of the level span by span on the
    // engine's drawing origin: x, y the member's start on its beam line
    // (mm, y upward), scale mm per m, load type 0 .. 4 (G+L1, with long-term
    // snow, G+L1+S, G+L2+K, with seismic snow), from..to the elevation's
    // extent along the line (plan metres).
    void OneGirdStress(VqPrint& prn, int16_t level, int32_t number, float unusedA, float unusedB,
                       float x, float y, float scale, int16_t loadType, float from, float to);

    // While one is alive, each load case's breakdown file is looked at once
    // (path, size, time): a run over many beams reads files that nothing
    // writes meanwhile. Nested batches share the outermost one.
    class CaseFileBatch {
    public:
        explicit CaseFileBatch(VQBeam& beam);
        ~CaseFileBatch();
        CaseFileBatch(const CaseFileBatch&) = delete;
        CaseFileBatch& operator=(const CaseFileBatch&) = delete;

    private:
        VQBeam& beam_;
    };

private:
    struct GirdRecord {
        int16_t level = 0;
        std::string name;
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        int16_t species = 0, b = 0, d = 0, number = 0;
        bool operator==(const GirdRecord&) const = default;
    };
    static std::string ListString(const GirdRecord& r);
    void GirdRecordStore(size_t slot, const std::vector<std::string>& fields);
    bool LevelOk(int16_t level, int16_t lowest) const;

    ProjectData* owner_;
    int16_t startKai_ = 1;
    std::vector<GirdRecord> records_;
    std::vector<std::string> windBeams_;
    struct BendGird {
        int16_t level = 0;
        std::string name;
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        int16_t species = 0, b = 0, d = 0;
        int32_t number = 0;
        bool operator==(const BendGird&) const = default;
    };
    std::vector<BendGird> bendGirds_;

public:
    struct Registrations {
        std::vector<GirdRecord> records;
        std::vector<BendGird> bendGirds;
    };

private:
    std::array<int16_t, 5> kaiB_{}, kaiD_{}, kaiMaterial_{};
    std::array<int16_t, 5> delta_{600, 300, 225, 300, 225};
    std::array<float, 6> stressMin_{1, 1, 1, 1, 1, 1};

    // Decoded load-breakdown file of a case, kept while the file is unchanged.
    struct CaseRecords;
    const CaseRecords* CaseFile(int loadCase);
    const CaseRecords* CaseFileRead(int loadCase);
    std::string CheckLabel() const;

    std::array<std::array<std::array<int16_t, 4>, 3>, kLoadCases + 1> index_{};
    bool indexBuilt_ = false;
    std::vector<std::shared_ptr<CaseRecords>> caseFiles_;
    // The open batches, and the answer of each case's file in the batch.
    int caseBatches_ = 0;
    std::array<bool, kLoadCases + 1> caseChecked_{};
    std::array<const CaseRecords*, kLoadCases + 1> caseAnswer_{};
    std::vector<std::array<int16_t, kLoadCases + 1>> utiwake_;
    std::vector<std::array<GirdWRow, kLoadCases + 1>> wLoad_;
    std::vector<std::array<GirdPRow, kLoadCases + 1>> pLoad_;
    std::vector<float> positions_;
    int16_t girdKind_ = 0;
    int32_t cantiNo_ = 0;
    float p2x_ = 0, p2y_ = 0;
    std::array<std::string, 25> shortNames_{};
    bool shortNamesSet_ = false;
    int16_t snowMode_ = 0;
    float snowL_ = 0, snowS_ = 0;
    float shearCondition_ = 0.5f;
    int16_t searchBDMode_ = 0;
    GirdCheckState check_;
    std::string checkName_;
    int16_t checkLevel_ = 0;
    float seg_[4] = {0, 0, 0, 0};
    int16_t species_ = 0;
    VQColm* colm_ = nullptr;
    std::array<std::array<GirdSectionRow, 5>, 14> table_{};
    bool tableBuilt_ = false;
};

// Field `field` of each wind-resisting beam as the list holds it (3 the
// pressure height H, 5 the width, 6 the depth), for the data check; named
// by `item`, the field's tag and the beam ("2G1").
void WindBeamValues(const VQBeam& b, int field, const char* item, FieldSink& out);

}  // namespace zel
