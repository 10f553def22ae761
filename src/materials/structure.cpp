#include "materials/structure.h"

#include <cmath>
#include <exception>
#include <stdexcept>

#include "common/numrules.h"
#include "common/unit_texts.h"
#include "common/vqerror.h"
#include "common/vqmylib_text.h"
#include "model/cadfunc.h"
#include "platform/platform.h"

namespace zel {

namespace {

const char* const kCrLf = "\r\n";

std::string F(double v, const char* pattern) { return FormatNumber(v, pattern); }

// Constants of the terrain roughness categories 1..4.
struct Roughness {
    float zb, zg, alpha, gf10, gf40;
    const char* gf10Text;
    const char* gf40Text;
    const char* gfHead;
    const char* numeral;
};
const Roughness kRoughness[4] = {
    {5, 250, 0.10f, 2.0f, 1.8f, "H <= 10  ∴ Gf = 2.0", "H >= 40  ∴ Gf = 1.8",
     "  ∴ Gf = 2.0 - 0.2 * ", "Ⅰ"},
    {5, 350, 0.15f, 2.2f, 2.0f, "H <= 10  ∴ Gf = 2.2", "H >= 40  ∴ Gf = 2.0",
     "  ∴ Gf = 2.2 - 0.2 * ", "Ⅱ"},
    {5, 450, 0.20f, 2.5f, 2.1f, "H <= 10  ∴ Gf = 2.5", "H >= 40  ∴ Gf = 2.1",
     "  ∴ Gf = 2.5 - 0.4 * ", "Ⅲ"},
    {10, 550, 0.27f, 3.1f, 2.3f, "H <= 10  ∴ Gf = 3.1", "H >= 40  ∴ Gf = 2.3",
     "  ∴ Gf = 3.1 - 0.8 * ", "Ⅳ"},
};

const Roughness* RoughnessOf(int16_t c) { return c >= 1 && c <= 4 ? &kRoughness[c - 1] : nullptr; }

// Positive wind force coefficient of a roof of angle theta (degrees).
double RoofPlusLine(double theta) {
    if (theta <= 10) return 0;
    if (theta <= 30) return 0.2 * (theta - 10) / 20;
    if (theta <= 45) return 0.2 + 0.2 * (theta - 30) / 15;
    return 0.4 + 0.4 * (theta - 45) / 45;
}

// Worst negative peak external pressure coefficient over the roof zones of
// the wind-load notification for roof coverings: zone 3 runs -4.3 (10°) to
// -3.2 (20°), zone 4 runs -3.2 (10°), -5.4 (20°), -3.2 (30°); values between
// are interpolated linearly.
double RoofPeakMinusLine(double theta) {
    if (theta <= 10) return -4.3;
    if (theta >= 30) return -3.2;
    if (theta <= 20) {
        const double zone3 = -4.3 + 1.1 * (theta - 10) / 10;
        const double zone4 = -3.2 - 2.2 * (theta - 10) / 10;
        return std::min(zone3, zone4);
    }
    return -5.4 + 2.2 * (theta - 20) / 10;
}

std::string StepError(const std::exception& e) {
    return std::string("速度圧計算    ") + e.what() + kCrLf;
}

float& Slot(std::vector<float>& v, long i) {
    if (i < 0 || i >= static_cast<long>(v.size()))
        throw std::out_of_range("配列の添字が範囲外です。");
    return v[static_cast<size_t>(i)];
}

}  // namespace

// ---- Seismic ----------------------------------------------------------------

float NaturalPeriodT(float H, float Hw) {
    if (H == 0) return 0;
    if (RoundHalfEven(static_cast<double>(Hw) - H, 3) > 0) return 0;
    return static_cast<float>(H * (0.02 + 0.01 * Hw / H));
}

std::string NaturalPeriodText(float H, float Hw) {
    if (H == 0) return "";
    const double diff = RoundHalfEven(static_cast<double>(Hw) - H, 3);
    if (diff > 0) return "";
    const float T = NaturalPeriodT(H, Hw);
    if (diff == 0) return "0.03 * " + F(H, "0.000") + " = " + F(T, "0.000") + " sec";
    return "( 0.02 + 0.01 * " + F(Hw, "0.000") + " / " + F(H, "0.000") + " ) * " + F(H, "0.000") +
           " = " + F(T, "0.000") + " sec";
}

float VibrationRt(int16_t groundType, float T) {
    float tc = 0;
    if (groundType == 1) tc = 0.4f;
    if (groundType == 2) tc = 0.6f;
    if (groundType == 3) tc = 0.8f;
    if (tc == 0) return 0;
    if (T < tc) return 1;
    if (T < 2 * tc) {
        const double r = static_cast<double>(T) / tc - 1;
        return static_cast<float>(1 - 0.2 * r * r);
    }
    return static_cast<float>(1.6 * tc / T);
}

float EccentricityFe(float Re) {
    if (Re <= 0.15f) return 1.0f;
    if (Re >= 0.30f) return 1.5f;
    return static_cast<float>(RoundHalfEven(1 + (Re - 0.15) * 0.5 / 0.15, 3));
}

// ---- Article 46 ---------------------------------------------------------------

float ReiUnitWallTable(int16_t storeys, int16_t roofWeight, int16_t storey) {
    if (roofWeight != 1 && roofWeight != 2) return 0;
    const bool light = roofWeight == 1;
    switch (storeys) {
        case 1:
            return light ? 0.11f : 0.15f;
        case 2:
            if (storey == 1) return light ? 0.29f : 0.33f;
            if (storey == 2) return light ? 0.15f : 0.21f;
            return 0;
        case 3:
            if (storey == 1) return light ? 0.46f : 0.50f;
            if (storey == 2) return light ? 0.34f : 0.39f;
            if (storey == 3) return light ? 0.18f : 0.24f;
            return 0;
        default:
            return 0;
    }
}

float ReiUnitWallSnow(int16_t storeys, int16_t storey, float snowDepth) {
    float e = 0, f = 0;
    if (storeys == 1) {
        e = 0.25f, f = 0.14f;
    } else if (storeys == 2) {
        if (storey == 1) e = 0.43f, f = 0.14f;
        if (storey == 2) e = 0.33f, f = 0.18f;
    } else if (storeys == 3) {
        if (storey == 1) e = 0.60f, f = 0.14f;
        if (storey == 2) e = 0.51f, f = 0.17f;
        if (storey == 3) e = 0.35f, f = 0.20f;
    }
    const float depth = snowDepth > 1 ? snowDepth : 1.0f;
    return e + f * (depth - 1);
}

float ReiUnitWallCalc(int16_t storeys, int16_t roofWeight, int16_t storey, float snowDepth,
                      int16_t snowyArea) {
    const float v = (snowDepth < 1 || snowyArea == 0)
                        ? ReiUnitWallTable(storeys, roofWeight, storey)
                        : ReiUnitWallSnow(storeys, storey, snowDepth);
    return static_cast<float>(RoundHalfEven(static_cast<double>(v) + 0.004, 2));
}

ReiUnitWallGrid ReiUnitWallArray(int16_t storeys, int16_t /*roofKind*/, float snowDepth,
                                 int16_t snowyArea) {
    ReiUnitWallGrid g;
    for (int16_t i = 1; i <= storeys && i <= 3; ++i) {
        g.at(1, i) = ReiUnitWallCalc(storeys, 1, i, snowDepth, snowyArea);
        g.at(2, i) = ReiUnitWallCalc(storeys, 2, i, snowDepth, snowyArea);
    }
    return g;
}

// ---- Wind -----------------------------------------------------------------------

float ExposureFactorEr(int16_t category, float H, std::string& text) {
    const Roughness* r = RoughnessOf(category);
    if (!r) {
        MsgBox("風圧力に対する粗度区分が不適当です", kOkOnly);
        return 0;
    }
    text = "Zb = " + F(r->zb, "0") + " m" + "   Zg = " + F(r->zg, "0") + " m" +
           "   α = " + F(r->alpha, "0.00") + "    H = " + F(H, "0.000") + " m";
    double er;
    if (r->zb >= H) {
        er = 1.7 * std::pow(static_cast<double>(r->zb) / r->zg, static_cast<double>(r->alpha));
        text += " <= Zb   ∴Er =1.7 * (Zb / Zg)^α = ";
    } else {
        er = 1.7 * std::pow(static_cast<double>(H) / r->zg, static_cast<double>(r->alpha));
        text += " > Zb   ∴Er =1.7 * (H / Zg)^α = ";
    }
    text += F(er, "0.000");
    return static_cast<float>(er);
}

float PeakWindEr(int16_t category, float H) {
    std::string unused;
    return ExposureFactorEr(category == 4 ? 3 : category, H, unused);
}

float GustFactorGf(int16_t category, float H, std::string& text) {
    text = "ガスト影響係数   ";
    const Roughness* r = RoughnessOf(category);
    if (!r) return 0;
    if (H <= 10) {
        text += r->gf10Text;
        return r->gf10;
    }
    if (H >= 40) {
        text += r->gf40Text;
        return r->gf40;
    }
    const double t = (static_cast<double>(H) - 10) / 30;
    const double gf = r->gf10 - (static_cast<double>(r->gf10) - r->gf40) * t;
    text += r->gfHead + F(t, "0.000") + " = " + F(gf, "0.000");
    return static_cast<float>(gf);
}

float VelocityPressure(int16_t category, float H, float Vo, std::string& text) {
    const Roughness* r = RoughnessOf(category);
    text = std::string("地表面粗度区分 ") + (r ? r->numeral : "") + "  Vo = " + ShortestText(Vo) +
           " m/sec" + kCrLf;
    std::string line;
    const float er = ExposureFactorEr(category, H, line);
    text += line + kCrLf;
    const float gf = GustFactorGf(category, H, line);
    text += line + kCrLf;
    const double e = RoundHalfEven(static_cast<double>(er) * er * gf, 3);
    text += "E = Er^2 * Gf =" + F(er, "0.000") + "^2 * " + F(gf, "0.00") + " = " + F(e, "0.000") +
            kCrLf;
    const double q = RoundHalfEven(0.6 * e * Vo * Vo, 0);
    text += "速度圧 q = 0.6 * E * Vo^2 = " + F(q, "0") + UnitText[kUnitNm2];
    return static_cast<float>(q);
}

float HeightFactorKz(int16_t category, float H, float Z) {
    const Roughness* r = RoughnessOf(category);
    if (!r) return 0;
    if (r->zb >= H) return 1.0f;
    const double base = Z <= r->zb ? static_cast<double>(r->zb) / H : static_cast<double>(Z) / H;
    return static_cast<float>(std::pow(base, 2.0 * r->alpha));
}

int16_t WindVoIndex(float Vo) {
    try {
        return static_cast<int16_t>(CLng(static_cast<double>(Vo) - 30) / 2);
    } catch (const std::exception&) {
        return 0;
    }
}

WindTables& SharedWindTables() {
    static WindTables tables;
    return tables;
}

std::string VelocityPressureCalc(const WindPressureInput& in, std::string& text) {
    WindTables& t = SharedWindTables();
    std::string errors;
    const long n = in.storeyCount;
    double z = 0;
    float H = 0;
    int16_t c = in.category;
    float vo = in.vo;
    std::string qText;
    auto step = [&](auto&& body) {
        try {
            body();
        } catch (const std::exception& e) {
            errors += StepError(e);
        }
    };
    step([&] {
        if (n < 1) {
            t.storeyMidHeights.clear();
            t.kz.clear();
            throw std::runtime_error("階数が0です。");
        }
        t.storeyMidHeights.assign(static_cast<size_t>(n + 2), 0.0f);
        t.kz.assign(static_cast<size_t>(2 * n + 1), 0.0f);
    });
    step([&] {
        if (in.storeyHeights.empty()) throw std::runtime_error("階高がありません。");
        z = in.storeyHeights[0];
        if (in.calcGL) z += in.groundLevel;
    });
    step([&] {
        if (!in.earthHeight) throw std::runtime_error("建物高さが求められません。");
        H = in.earthHeight();
        if (in.storeEarthHeight) in.storeEarthHeight(H);
    });
    step([&] {
        if (c < 1 || c > 4) c = 3;
        if (vo < 30 || vo > 46) vo = 34;
    });
    step([&] {
        const float q = VelocityPressure(c, H, vo, qText);
        Slot(t.kz, 2 * n) = q;
    });
    step([&] {
        for (long i = 1; i <= n; ++i) {
            if (static_cast<size_t>(i) >= in.storeyHeights.size())
                throw std::runtime_error("階高がありません。");
            const double h = in.storeyHeights[static_cast<size_t>(i)];
            z += h / 2;
            Slot(t.storeyMidHeights, i) = static_cast<float>(z);
            Slot(t.kz, 2 * i - 1) = HeightFactorKz(c, H, static_cast<float>(z));
            z += h / 2;
            if (i >= 2) Slot(t.kz, 2 * i - 2) = Slot(t.kz, 2 * i - 1);
        }
    });
    step([&] { Slot(t.storeyMidHeights, n + 1) = static_cast<float>(z + in.roofHeight / 2.0); });
    text = qText;
    return errors;
}

float RoofWindCoefPlus(float pitch, int16_t cantilever) {
    const double theta = RoundHalfEven(KoubaiAngle(pitch), 3);
    double v = RoundHalfEven(RoofPlusLine(theta), 3);
    if (cantilever) v += 0.8;
    return static_cast<float>(v);
}

float RoofWindCoefMinus(float pitch, int16_t cantilever) {
    const double theta = RoundHalfEven(KoubaiAngle(pitch), 3);
    double mag;
    if (theta <= 10)
        mag = 1.0;
    else if (theta <= 30)
        mag = RoundHalfEven((270 - 7 * theta) / 200, 3);
    else if (theta <= 45)
        mag = RoundHalfEven((45 - theta) / 50, 3);
    else
        mag = 0;
    if (cantilever) mag += 0.8;
    return mag == 0 ? 0.0f : static_cast<float>(-mag);
}

float RoofPeakWindCoef(float pitch, int16_t positive, int16_t category, float H) {
    const double theta = RoundHalfEven(KoubaiAngle(pitch), 2);
    if (positive) {
        double g5 = 0, g40 = 0;
        if (category == 1) g5 = 2.2, g40 = 1.9;
        if (category == 2) g5 = 2.6, g40 = 2.1;
        if (category == 3 || category == 4) g5 = 3.1, g40 = 2.3;
        double g;
        if (H <= 5)
            g = g5;
        else if (H >= 40)
            g = g40;
        else
            g = g5 - (g5 - g40) * (H - 5) / 35;
        return static_cast<float>(RoofPlusLine(theta) * g + 0.5);
    }
    return static_cast<float>(RoofPeakMinusLine(theta) + 0.5);
}

float RoofForceCoef(float pitch, std::string& text) {
    const double theta = RoundHalfEven(KoubaiAngle(pitch), 2);
    const double cf = RoundHalfEven(RoofPlusLine(theta) + 0.5, 3);
    if (theta > 10 && theta <= 30)
        text = "0.2 / 20 * ( " + F(theta, "0.00") + " - 10 ) " + "+ 0.5 = " + F(cf, "0.000");
    else if (theta > 45)
        text = "0.4 / 45 * ( " + F(theta, "0.00") + " - 45 ) + 0.4 " + "+ 0.5 = " + F(cf, "0.000");
    else
        text = F(cf, "0.000");
    return static_cast<float>(cf);
}

// ---- Complete operations ------------------------------------------------------------

int16_t SeismicShearAi(float Z, int16_t groundType, float H, float Hw, float Co,
                       const std::vector<float>& weights, SeismicShearResult& out) {
    if (Z < 0.7f || Z > 1.0f) return 2;
    if (groundType < 1 || groundType > 3) return 3;
    if (!(H > 0 && H <= 60) || H < Hw) return 4;
    if (weights.empty() || weights[0] <= 0) return 5;
    out = SeismicShearResult{};
    out.T = NaturalPeriodT(H, Hw);
    out.Rt = VibrationRt(groundType, out.T);
    const double t = out.T;
    for (float wi : weights) {
        const double w = RoundHalfEven(wi, 0);
        const double a = w / RoundHalfEven(weights[0], 0);
        const double ai = a > 0 ? 1 + (1 / std::sqrt(a) - a) * 2 * t / (1 + 3 * t) : 0;
        const double ci = static_cast<double>(Z) * out.Rt * ai * Co;
        out.alpha.push_back(static_cast<float>(a));
        out.Ai.push_back(static_cast<float>(ai));
        out.Ci.push_back(static_cast<float>(ci));
        out.Qi.push_back(static_cast<float>(w * ci));
    }
    return 0;
}

namespace {
void CentreOf(const std::vector<float>& d, const std::vector<float>& pos, float& sum, float& l,
              float& kr) {
    double sd = 0, sdx = 0, sdx2 = 0;
    for (size_t i = 0; i < d.size(); ++i) {
        sd += d[i];
        sdx += static_cast<double>(d[i]) * pos[i];
        sdx2 += static_cast<double>(d[i]) * pos[i] * pos[i];
    }
    const double centre = sd != 0 ? sdx / sd : 0;
    sum = static_cast<float>(sd);
    l = static_cast<float>(centre);
    kr = static_cast<float>(sdx2 - sd * centre * centre);
}
}  // namespace

int16_t RigidityCentre(const std::vector<float>& dx, const std::vector<float>& posX,
                       const std::vector<float>& dy, const std::vector<float>& posY,
                       RigidityResult& out) {
    if (dx.size() != posX.size()) return 2;
    if (dy.size() != posY.size()) return 4;
    CentreOf(dx, posX, out.sumDx, out.ly, out.krx);
    CentreOf(dy, posY, out.sumDy, out.lx, out.kry);
    return 0;
}

int16_t RigidityCentreText(const std::vector<float>& dx, const std::vector<float>& posX,
                           const std::vector<float>& dy, const std::vector<float>& posY,
                           RigidityResult& out, std::string& text) {
    const int16_t status = RigidityCentre(dx, posX, dy, posY, out);
    if (status != 0) return status;
    text = "Lx = " + F(out.lx, "0.000") + kCrLf + "Ly = " + F(out.ly, "0.000") + kCrLf +
           "Kx = " + F(out.sumDx, "0.00") + kCrLf + "Ky = " + F(out.sumDy, "0.00");
    return 0;
}

EccentricityResult EccentricityRatio(float kr, float kx, float ky, float ex, float ey) {
    EccentricityResult r;
    if (kx > 0 && kr >= 0) r.rex = static_cast<float>(std::sqrt(static_cast<double>(kr) / kx));
    if (ky > 0 && kr >= 0) r.rey = static_cast<float>(std::sqrt(static_cast<double>(kr) / ky));
    if (r.rex > 0) r.Rex = static_cast<float>(std::fabs(ey) / r.rex);
    if (r.rey > 0) r.Rey = static_cast<float>(std::fabs(ex) / r.rey);
    return r;
}

float StoreyValueSum(const std::vector<float>& values, int16_t storeyCount, float start) {
    double sum = start;
    for (int i = 0; i <= storeyCount; ++i) {
        if (static_cast<size_t>(i) >= values.size() || values[static_cast<size_t>(i)] == 0)
            return 0;
        sum += values[static_cast<size_t>(i)];
    }
    return static_cast<float>(sum);
}

// ---- Allowable stresses -----------------------------------------------------------

namespace {
// The stresses, and what their text shows: the table's fb and fs, the depth
// factor and whether it applies.
bool TimberAllowCalc(const WoodStrengths& wood, int16_t row, TimberStresses& out, float depth,
                     double& fb, double& fs, double& kd, int16_t& glulam) {
    if (row < 1 || row > wood.WoodCount()) return false;
    fb = wood.Fb(row);
    fs = wood.Fs(row);
    const float young = wood.Young(row);
    glulam = 0;
    kd = wood.WoodDFactor(row, static_cast<int16_t>(RoundHalfEven(depth, 0)), glulam);
    out.fbLong = static_cast<float>(fb * 1.1 * kd / 3);
    out.fsLong = static_cast<float>(fs * 1.1 / 3);
    out.fbShort = static_cast<float>(fb * 2 * kd / 3);
    out.fsShort = static_cast<float>(fs * 2 / 3);
    out.young = young;
    return true;
}
}  // namespace

bool TimberAllowValues(const WoodStrengths& wood, int16_t row, TimberStresses& out, float depth) {
    double fb = 0, fs = 0, kd = 1;
    int16_t glulam = 0;
    return TimberAllowCalc(wood, row, out, depth, fb, fs, kd, glulam);
}

std::string TimberAllowStress(const WoodStrengths& wood, int16_t row, int16_t mask,
                              TimberStresses& out, float depth) {
    double fb = 0, fs = 0, kd = 1;
    int16_t glulam = 0;
    if (!TimberAllowCalc(wood, row, out, depth, fb, fs, kd, glulam)) return "";
    const float young = out.young;

    const std::string fbText = F(fb, "0") + (glulam ? " * " + F(kd, "0.00") : std::string());
    const std::string fsText = F(fs, "0");
    auto stress = [](double v) { return F(v, "0") + " N/cm^2" + kCrLf; };
    std::string t = "使用材料   " + wood.Name(row) + kCrLf + kCrLf;
    if (glulam) t += "集成材寸法調整係数 = " + F(kd, "0.00") + kCrLf;
    if (mask % 10 == 1) {
        t += "長期 fb = 1.1 * " + fbText + " / 3 = " + stress(out.fbLong);
        t += "長期 fs = 1.1 * " + fsText + " / 3 = " + stress(out.fsLong);
    }
    if ((mask / 10) % 10 == 1) {
        t += "長期積雪 fb = 1.3 * 1.1 * " + fbText + " / 3 = " + stress(1.3 * out.fbLong);
        t += "長期積雪 fs = 1.3 * 1.1 * " + fsText + " / 3 = " + stress(1.3 * out.fsLong);
    }
    if ((mask / 100) % 10 == 1) {
        t += "短期 fb = 2 * " + fbText + " / 3 = " + stress(out.fbShort);
        t += "短期 fs = 2 * " + fsText + " / 3 = " + stress(out.fsShort);
    }
    if ((mask / 1000) % 10 == 1) {
        t += "短期積雪 fb = 0.8 * 2 * " + fbText + " / 3 = " + stress(0.8 * out.fbShort);
        t += "短期積雪 fs = 0.8 * 2 * " + fsText + " / 3 = " + stress(0.8 * out.fsShort);
    }
    t += "E = " + F(static_cast<double>(young) * 1000, "#,###") + " N/cm^2";
    return t;
}

float ConcreteAllowComp(float Fc) { return Fc / 3; }
float ConcreteAllowTension(float Fc) { return Fc / 30; }

float ConcreteAllowShear(int16_t Fc) {
    return Fc <= 21 ? static_cast<float>(Fc / 30.0) : static_cast<float>(0.49 + Fc / 100.0);
}

float ConcreteAllowBond(int16_t Fc, int16_t position) {
    if (position == 1) return static_cast<float>(Fc <= 22.5 ? Fc / 15.0 : 0.9 + 2.0 * Fc / 75);
    if (position == 2) return static_cast<float>(Fc <= 22.5 ? Fc / 10.0 : 1.35 + Fc / 25.0);
    return 0;
}

float RebarAllowTension(float F, float diameter) {
    const double v = F / 1.5;
    const double cap = diameter <= 28 ? 215 : 195;
    return static_cast<float>(std::min(v, cap));
}

float RebarAllowShear(int16_t F) { return static_cast<float>(std::min(F / 1.5, 195.0)); }

// ---- Section properties and the simple-beam check -------------------------------------

void SectionValues(int16_t B, int16_t D, float& A, float& Z, float& I) {
    const float a = static_cast<float>(0.01 * B * D);
    Z = VQmyLib::Round(static_cast<float>(static_cast<double>(a) * D / 60), 141);
    const double d10 = D / 10.0;
    I = VQmyLib::Round(static_cast<float>(d10 * d10 * d10 * B / 120), 142);
    A = VQmyLib::Round(a, 140);
}

std::string SectionProperties(int16_t B, int16_t D, float zFactor, float iFactor, float& A,
                              float& Z, float& I, const std::string& text) {
    SectionValues(B, D, A, Z, I);

    std::string t = std::to_string(B) + " * " + std::to_string(D);
    if (!text.empty()) {
        t += kCrLf + text;
    } else {
        if (zFactor < 1) t += "     Z低減 = " + F(zFactor, "0.00");
        if (iFactor < 1) t += "     I低減 = " + F(iFactor, "0.00");
    }
    t += kCrLf;
    t += " A = " + F(B / 10.0, "0.0") + " * " + F(D / 10.0, "0.0") + " = " + F(A, "0") + " cm^2" +
         kCrLf;
    t += " Z = " + F(Z, "0");
    if (zFactor < 1)
        t += " * " + F(zFactor, "0.00") + " = " + F(static_cast<double>(Z) * zFactor, "0");
    t += std::string(" cm^3") + kCrLf;
    t += " I = " + F(I, "0");
    if (iFactor < 1)
        t += " * " + F(iFactor, "0.00") + " = " + F(static_cast<double>(I) * iFactor, "0");
    t += " cm^4";
    return t;
}

int16_t SimpleBeamCheck(const FindingHome& home, float L, float w, int16_t type, float fb,
                        float fs, float E, float A, float Z, float I, BeamCheckResult& out,
                        std::string& label, float limitN, const std::string& mend) {
    const bool cantilever = type == 1;
    const double l = L, wl = w;
    const double l4 = std::pow(100.0 * l, 4);
    out.M = VQmyLib::Round(static_cast<float>(cantilever ? wl * l * l / 2 : wl * l * l / 8), 52);
    out.Q = VQmyLib::Round(static_cast<float>(cantilever ? wl * l : wl * l / 2), 52);
    if (E == 0 || I == 0) return 0;
    const double delta =
        cantilever ? (wl / 100) * l4 / 8 / E / I : 5 * (wl / 100) * l4 / 384 / E / I;
    out.deflection = static_cast<float>(delta);

    const std::string name = label;
    // A ratio against a zero section or stress cannot be formed: that is a
    // failed check, never a silent pass.
    if (Z == 0 || A == 0 || fb == 0 || fs == 0) {
        ErrFatalMsg(home,
                    (name == "No" ? std::string() : name + "で") +
                        "断面係数、断面積または許容応力度が0のため応力度を検定できません。",
                    "エラーメッセージ");
        return 0;
    }
    const float bend = VQmyLib::Round(static_cast<float>(out.M * 100.0 / Z / fb), 52);
    const float shear = VQmyLib::Round(static_cast<float>(1.5 * out.Q / A / fs), 52);
    if (name == "No") return 1;
    out.bendRatio = bend;
    out.shearRatio = shear;

    const std::string blank = std::string(kCrLf) + kCrLf;
    // A ratio printed as 1.00 fails as the check counts it, and reads so
    // ("1.00 ≧ 1.0", never "1.00 > 1.0").
    auto judge = [](float r) { return r < 1.0f ? " < 1.0" : r == 1.0f ? " ≧ 1.0" : " > 1.0"; };
    std::string t;
    t += "M = " + F(w, "0.0") + " * " + F(L, "0.000") + (cantilever ? "^2 / 2 = " : "^2 / 8 = ") +
         F(out.M, "0.00") + " N･m" + blank;
    t += "Q = " + F(w, "0.0") + " * " + F(L, "0.000") + (cantilever ? " = " : " / 2 = ") +
         F(out.Q, "0.00") + " N" + blank;
    const std::string bendLine = "σb/fb = " + F(out.M * 100.0, "0") + " / ( " + F(Z, "0.0") +
                                 " * " + F(fb, "0") + " ) = " + F(bend, "0.00") + judge(bend);
    const std::string shearLine = "τ/fs = 1.5 * " + F(out.Q, "0.0") + " / ( " + F(A, "0.0") +
                                  " * " + F(fs, "0") + " ) = " + F(shear, "0.00") + judge(shear);
    t += bendLine + blank + shearLine + blank;
    // A finding with its mend is two lines, which the collector keeps
    // unmarked: it carries its own mark, as a one-line finding gets it.
    const std::string before = mend.empty() ? std::string() : std::string("●");
    const std::string after = mend.empty() ? std::string() : std::string(kCrLf) + mend;
    const FindingSubject subject{0, name};
    auto raise = [&](const char* what, const std::string& line) {
        ErrNgMsg(Finding(home, before + name + what + after, subject, {line}));
    };
    if (bend >= 1.0f) raise("で曲げ応力度がｵｰﾊﾞｰしている。", bendLine);
    if (shear >= 1.0f) raise("でせん断応力度がｵｰﾊﾞｰしている。", shearLine);
    out.over = bend >= 1.0f || shear >= 1.0f;
    if (limitN > 0) {
        int32_t k;
        try {
            k = CLng(100.0 * l / delta);
        } catch (const std::exception&) {
            // No deflection to speak of (no load): nothing to print or check.
            label = t;
            return 1;
        }
        if (cantilever)
            t += "δ = " + F(wl / 100, "0.000") + " * " + F(100 * l, "0.0") + "^4 / ( 8 * " +
                 F(E, "0") + " * " + F(I, "0.0") + " ) = ";
        else
            t += "δ = 5 * " + F(wl / 100, "0.000") + " * " + F(100 * l, "0.0") + "^4 / ( 384 * " +
                 F(E, "0") + " * " + F(I, "0.0") + " ) = ";
        t += F(delta, "0.000") + " cm";
        // Against its limit on the line below, as the beam texts print it
        // (the formula line leaves no room beside it).
        const std::string deflectionLine = "δ / L = " + F(delta, "0.000") + " / " +
                                           F(100 * l, "0.0") + " = 1 / " + F(k, "0") +
                                           (k < limitN    ? " > 1 / "
                                            : k == limitN ? " ≦ 1 / "
                                                          : " < 1 / ") +
                                           F(limitN, "0");
        t += std::string(kCrLf) + deflectionLine;
        if (k < limitN) {
            raise("でたわみが制限値をｵｰﾊﾞｰしている。", deflectionLine);
            out.over = true;
        }
    }
    label = t;
    return 1;
}

}  // namespace zel
