// Seismic storey forces: the storey shears Qi of the wooden storeys by the
// Ai distribution (Ci = Z · Rt · Ai · Co), their check against the bearing
// walls (Pi = Ld · 1960 N/m) with the storey drift and the stiffness ratio,
// and the report chapter. Also the project's seismic options: corrected
// storey weights, the eccentricity option and the brace-ratio option.
// Owned by the project document; its setters of project data mark the
// document changed. Results describe the last loading case calculated.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "project/doc_property.h"

namespace zel {

class FieldSink;

class VqPrint;

class VQEarthP {
public:
    explicit VQEarthP(ProjectData* owner = nullptr) : owner_(owner) {}

    // ---- the chapter (earth_chapter.cpp) ----
    // The seismic force chapter of an application type; a negative start
    // page opens a job of its own. The page being composed, 0 when nothing
    // was printed.
    int16_t PrintOut(int16_t startPage, intptr_t window, int16_t calcType,
                     const std::string& title);
    // Frame of the brace-ratio table of `kaisuu` storeys at yPos: the first
    // data row, yPos moved below the table; nothing drawn (and yPos left)
    // when it does not fit, then the bottom it would have had.
    float BetaQPtable(VqPrint& p, int16_t kaisuu, float& yPos);

    // ---- the calculation ----
    // One loading case 1..4 of an application type (the wall-quantity chain
    // passes 1): 0 success; 1 no storey weights; 2 zone factor 0; 4 heights
    // unusable.
    int16_t Calc(int16_t calcType, int16_t caseNo);
    // αi, Ai, Ci and Qi before the grade and ground factors of every storey
    // from the cumulative weights wei[1..top] (N); the status as Calc.
    int16_t WoodEarthACQi(const std::vector<int32_t>& wei, float hh, float hs, int16_t zone);
    // ΣWi of storeys 1..top: the corrected weights while they are on, else
    // the seismic weights; false at the first storey weighing 0.
    bool WeightSet();
    // ΣWi from the seismic weights (corrected ones ignored); BetaCheck.
    int16_t start();
    // Storey shear in X of the last calculation (N); 0 outside.
    int32_t EQ(int16_t storey) const;
    // CiX of the last calculation; 0 outside or before one.
    float KaiCi(int16_t storey) const;
    // The brace-ratio switch.
    int16_t BetaCheck() const { return sujikaiValue_; }

    // Why the last weight or coefficient step failed; empty after a good
    // start of Calc.
    std::string mErr;
    // Set when the chapter has been printed.
    bool CalcOK = false;

    // ---- project data ----
    // 1 while corrected storey weights are in use (SetProperty turns it on).
    int16_t JyuryouFlag() const { return jyuryouFlag_; }
    // Corrected cumulative weight of a storey (N): 0 while not in use; the
    // let is taken only while in use.
    int32_t HoseiEWeight(int16_t storey) const;
    void HoseiEWeight(int16_t storey, int32_t weight);
    // One corrected weight per storey up to the top storey, comma-separated;
    // another count changes nothing.
    void SetProperty(const std::string& list);
    // While corrected weights are in use, the lines the weight and seismic
    // chapters print: the corrected and the worked-out ΣWi, a line a
    // storey, the top storey first; none otherwise.
    std::vector<std::string> CorrectedWeightsLines() const;
    // Storey factors of the foundation check: 1.0 at first; only values
    // above 1.0 are stored.
    float BetaX(int16_t storey) const;
    void BetaX(int16_t storey, float beta);
    float BetaY(int16_t storey) const;
    void BetaY(int16_t storey, float beta);
    // Eccentricity option 0..3; other values are ignored.
    int16_t EpHensinValue() const { return epHensinValue_; }
    void EpHensinValue(int16_t value);
    // Brace-ratio increase switch; non-zero is on.
    ZEL_DOC_PROP(int16_t, SujikaiValue, sujikaiValue_)

    // ---- results of the last calculation, by storey 1..top ----
    int32_t Weight(int16_t storey) const { return At(weight_, storey); }  // ΣWi
    float Alpha(int16_t storey) const { return At(alpha_, storey); }
    float Ai(int16_t storey) const { return At(ai_, storey); }
    float CiX(int16_t storey) const { return At(ciX_, storey); }
    float CiY(int16_t storey) const { return At(ciY_, storey); }
    int32_t QiX0(int16_t storey) const { return At(qiX0_, storey); }
    int32_t QiY0(int16_t storey) const { return At(qiY0_, storey); }
    int32_t QiX(int16_t storey) const { return At(qiX_, storey); }
    int32_t QiY(int16_t storey) const { return At(qiY_, storey); }
    float CoX() const { return coX_; }
    float CoY() const { return coY_; }
    // The check lines of a storey and its drift denominator (0: none).
    std::string LineX(int16_t storey) const { return At(lineX_, storey); }
    std::string LineY(int16_t storey) const { return At(lineY_, storey); }
    int32_t DriftX(int16_t storey) const { return At(driftX_, storey); }
    int32_t DriftY(int16_t storey) const { return At(driftY_, storey); }
    // The special zone's factor text of the last calculation.
    const std::string& ZoneText() const { return zoneText_; }

    // The storey count of the model, 0 when unusable.
    static int16_t Top();
    // How many storey checks were left unworked on a seismic force of 0 since
    // the program started: a run that raised one ends short of a clean end.
    static int64_t UnworkedChecks();

private:
    template <class T>
    static T At(const std::vector<T>& v, int16_t storey) {
        return storey >= 1 && static_cast<size_t>(storey) < v.size()
                   ? v[static_cast<size_t>(storey)]
                   : T{};
    }
    // Per-storey arrays 1..top.
    void Dimension(int16_t top);
    // "ゾーンNo.n の" during a zone-wise calculation, else empty.
    static std::string ZoneHead();
    // A corrected weight below the worked-out one: a check line each such
    // storey, naming both (the corrected weights stay taken as given).
    void CorrectedWeightsCheck() const;
    // A storey's part of those lines, "1F 13540 N (算定値 135401 N)", its
    // figures right-aligned to the given widths (display columns).
    std::string CorrectedWeightOf(int16_t storey, int corrected, int worked) const;
    // The corrected ΣWi of a storey and the worked-out one ("未算定" when
    // not worked out), as those lines print them.
    std::array<std::string, 2> CorrectedWeightFigures(int16_t storey) const;
    // The weight table's frame of n rows at y (chapter): its lower edge; the
    // row pitch comes back through y.
    float WeightTableFrame(VqPrint& p, int16_t n, float& y) const;
    // The brace-ratio check after the case loop; y moves below it.
    void BraceRatioPrint(VqPrint& p, float& y);

    ProjectData* owner_;
    int16_t jyuryouFlag_ = 0;
    std::array<int32_t, 4> hoseiEWeight_{};
    std::array<float, 4> betaX_{0, 1, 1, 1}, betaY_{0, 1, 1, 1};
    int16_t epHensinValue_ = 0, sujikaiValue_ = 0;

    // ---- the last calculation ----
    std::vector<int32_t> weight_;
    std::vector<float> alpha_, ai_, ciX_, ciY_;
    std::vector<int32_t> qiX0_, qiY0_, qiX_, qiY_, driftX_, driftY_;
    std::vector<std::string> lineX_, lineY_, alphaText_;
    // Ld by loading case 0..4 and storey 1..3.
    std::array<std::array<float, 4>, 5> ldX_{}, ldY_{};
    float coX_ = 0, coY_ = 0, co_ = 0;
    float T_ = 0;
    std::string zoneText_;
    bool calculated_ = false;
    // Whether the last calculation took the seismic eccentricity into
    // account: without it no torsion factor, Fe or Re was worked out.
    bool hensinOn_ = false;
};

// ---- the values the data check holds to their rules ----

// The corrected seismic weight of each storey, where the project corrects
// them.
void CorrectedWeightValues(const VQEarthP& e, FieldSink& out);
// The overturning's seismic factors of the storeys (only an older file
// holds them), X or Y.
void EarthBetaValues(const VQEarthP& e, bool x, FieldSink& out);

}  // namespace zel
