// Shared code formulas of the building rules: seismic period and factors,
// Article 46 wall lengths, wind velocity pressure and roof wind coefficients,
// allowable stresses, section properties and the simple-beam check.
// Formula routines hand back their report text with the value; an empty text
// means nothing to print.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/finding.h"

namespace zel {

// ---- Seismic ----------------------------------------------------------------

float NaturalPeriodT(float H, float Hw);
std::string NaturalPeriodText(float H, float Hw);
float VibrationRt(int16_t groundType, float T);
float EccentricityFe(float Re);

// ---- Article 46 wall lengths (m per m² of floor) ------------------------------

float ReiUnitWallTable(int16_t storeys, int16_t roofWeight, int16_t storey);
float ReiUnitWallSnow(int16_t storeys, int16_t storey, float snowDepth);
float ReiUnitWallCalc(int16_t storeys, int16_t roofWeight, int16_t storey, float snowDepth,
                      int16_t snowyArea);

// [roof weight 1..2][storey 1..3], numbered from 1 through at().
struct ReiUnitWallGrid {
    std::array<std::array<float, 3>, 2> v{};
    float at(int roofWeight, int storey) const { return v.at(roofWeight - 1).at(storey - 1); }
    float& at(int roofWeight, int storey) { return v.at(roofWeight - 1).at(storey - 1); }
};
ReiUnitWallGrid ReiUnitWallArray(int16_t storeys, int16_t roofKind, float snowDepth,
                                 int16_t snowyArea);

// ---- Wind -------------------------------------------------------------------

float ExposureFactorEr(int16_t category, float H, std::string& text);
float PeakWindEr(int16_t category, float H);
float GustFactorGf(int16_t category, float H, std::string& text);
float VelocityPressure(int16_t category, float H, float Vo, std::string& text);
float HeightFactorKz(int16_t category, float H, float Z);
int16_t WindVoIndex(float Vo);

// What VelocityPressureCalc reads of the building model, the general items
// and the wind calculation.
struct WindPressureInput {
    int16_t storeyCount = 0;
    std::vector<float> storeyHeights;  // [0] sill-top height, [i] storey i
    float groundLevel = 0;
    bool calcGL = false;  // "平均 GLを基準とする"
    float roofHeight = 0;
    int16_t category = 3;  // WZoneSodoKubun
    float vo = 34;         // WZoneVoValue
    // Recomputes the heights of the general items and gives EarthHei.
    std::function<float()> earthHeight;
    // Stores H as the height of the earth part in the model (may be empty).
    std::function<void(float)> storeEarthHeight;
};

// The shared wind tables, numbered from 1 (element 0 unused).
struct WindTables {
    std::vector<float> storeyMidHeights;  // WindStoreyMidHeights, 1..n+1
    std::vector<float> kz;                // WindKzTable, 1..2n; [2n] holds q
};
WindTables& SharedWindTables();

// Fills the shared wind tables; returns the collected error text (empty when
// all went well); text receives the velocity-pressure report text.
std::string VelocityPressureCalc(const WindPressureInput& in, std::string& text);

float RoofWindCoefPlus(float pitch, int16_t cantilever);
float RoofWindCoefMinus(float pitch, int16_t cantilever);
// category and H are WZoneSodoKubun and EarthHei of the general items.
float RoofPeakWindCoef(float pitch, int16_t positive, int16_t category, float H);
float RoofForceCoef(float pitch, std::string& text);

// ---- Complete operations kept with the module --------------------------------

struct SeismicShearResult {
    float T = 0, Rt = 0;
    std::vector<float> alpha, Ai, Ci, Qi;  // per storey, [0] = storey 1
};
// weights: cumulative storey weights Wi (N), [0] = storey 1 (the total).
int16_t SeismicShearAi(float Z, int16_t groundType, float H, float Hw, float Co,
                       const std::vector<float>& weights, SeismicShearResult& out);

struct RigidityResult {
    float sumDx = 0, sumDy = 0;  // ΣD of each direction
    float lx = 0, ly = 0;        // centre of rigidity
    float krx = 0, kry = 0;      // ΣD·x² − ΣD·l²
};
// Walls of the X direction stand at positions y, those of Y at positions x.
int16_t RigidityCentre(const std::vector<float>& dx, const std::vector<float>& posX,
                       const std::vector<float>& dy, const std::vector<float>& posY,
                       RigidityResult& out);
int16_t RigidityCentreText(const std::vector<float>& dx, const std::vector<float>& posX,
                           const std::vector<float>& dy, const std::vector<float>& posY,
                           RigidityResult& out, std::string& text);

struct EccentricityResult {
    float rex = 0, rey = 0;  // elastic radii
    float Rex = 0, Rey = 0;  // eccentricity ratios
};
// kr: torsional stiffness KR; kx, ky: ΣD; ex, ey: distances between the
// centres of gravity and rigidity.
EccentricityResult EccentricityRatio(float kr, float kx, float ky, float ex, float ey);

float StoreyValueSum(const std::vector<float>& values, int16_t storeyCount, float start);

// ---- Allowable stresses ---------------------------------------------------------

// What the stress lines read of the wood species table.
class WoodStrengths {
public:
    virtual ~WoodStrengths() = default;
    virtual int16_t WoodCount() const = 0;
    virtual std::string Name(int16_t row) const = 0;
    virtual float Fb(int16_t row) const = 0;
    virtual float Fs(int16_t row) const = 0;
    virtual float Young(int16_t row) const = 0;  // kN/cm²
    virtual float WoodDFactor(int16_t row, int16_t depth, int16_t& glulam) const = 0;
};

struct TimberStresses {
    float fbLong = 0, fsLong = 0, fbShort = 0, fsShort = 0, young = 0;
};
// mask digits (units, tens, hundreds, thousands): long, long snow, short, short snow.
std::string TimberAllowStress(const WoodStrengths& wood, int16_t row, int16_t mask,
                              TimberStresses& out, float depth);
// The same stresses without the text, for a caller that reads none (a
// section search tries many); false (out untouched) for a row not in the
// table.
bool TimberAllowValues(const WoodStrengths& wood, int16_t row, TimberStresses& out, float depth);

float ConcreteAllowComp(float Fc);
float ConcreteAllowTension(float Fc);
float ConcreteAllowShear(int16_t Fc);
float ConcreteAllowBond(int16_t Fc, int16_t position);
float RebarAllowTension(float F, float diameter);
float RebarAllowShear(int16_t F);

// ---- Section properties and the simple-beam check --------------------------------

std::string SectionProperties(int16_t B, int16_t D, float zFactor, float iFactor, float& A,
                              float& Z, float& I, const std::string& text);
// A, Z and I of SectionProperties without its text.
void SectionValues(int16_t B, int16_t D, float& A, float& Z, float& I);

struct BeamCheckResult {
    float M = 0, Q = 0, bendRatio = 0, shearRatio = 0, deflection = 0;
    bool over = false;  // a stress or the deflection exceeded its limit (an NG was filed)
};
// type 0 simple beam, 1 cantilever; label in, report text out (unless "No");
// limitN: deflection limit span/n, 0 or less for none. Returns 1 when the
// values were computed, 0 when a check could not be made. mend, when given,
// is the line after each finding: where the user mends it. The findings
// stand in `home`, each with the line of the text that shows it.
int16_t SimpleBeamCheck(const FindingHome& home, float L, float w, int16_t type, float fb,
                        float fs, float E, float A, float Z, float I, BeamCheckResult& out,
                        std::string& label, float limitN, const std::string& mend = "");

}  // namespace zel
