// The wind data of one project: the wind-item lines (or the per-storey lists
// of the older method), the wall and handrail options of the projected-area
// dialog, the settings of the wind calculation and its per-storey results.
// Owned by the project document; its setters of project data mark the
// document changed. The object reads no file: the document's reader hands
// it the values of its keys.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "project/doc_property.h"

namespace zel {

class FieldSink;

class VQWind {
public:
    explicit VQWind(ProjectData* owner = nullptr) : owner_(owner) {}

    ZEL_DOC_PROP(float, WallThick, wallThick_)
    // Projected-area, coefficient and centre lists of storey k, part
    // UPorDN (0 upper, 1 lower): empty, and not stored, above the storey
    // count or below the first calculated storey.
    std::string XMituke(int16_t k, int16_t i) const { return Text(xMituke_, k, i); }
    void XMituke(int16_t k, int16_t i, const std::string& v) { Text(xMituke_, k, i, v); }
    std::string YMituke(int16_t k, int16_t i) const { return Text(yMituke_, k, i); }
    void YMituke(int16_t k, int16_t i, const std::string& v) { Text(yMituke_, k, i, v); }
    std::string XKeisuu(int16_t k, int16_t i) const { return Text(xKeisuu_, k, i); }
    void XKeisuu(int16_t k, int16_t i, const std::string& v) { Text(xKeisuu_, k, i, v); }
    std::string YKeisuu(int16_t k, int16_t i) const { return Text(yKeisuu_, k, i); }
    void YKeisuu(int16_t k, int16_t i, const std::string& v) { Text(yKeisuu_, k, i, v); }
    std::string XGy(int16_t k, int16_t i) const { return Text(xGy_, k, i); }
    void XGy(int16_t k, int16_t i, const std::string& v) { Text(xGy_, k, i, v); }
    std::string YGx(int16_t k, int16_t i) const { return Text(yGx_, k, i); }
    void YGx(int16_t k, int16_t i, const std::string& v) { Text(yGx_, k, i, v); }

    // Storey shears (N): 0 above the storey count; the Y shear also below
    // the first calculated storey. Setters ignore storeys above the count.
    int32_t XWindP(int16_t k) const { return InCount(k) ? xWindP_[k] : 0; }
    void XWindP(int16_t k, int32_t v) { Result(xWindP_, k, v); }
    int32_t YWindP(int16_t k) const { return InCalc(k) ? yWindP_[k] : 0; }
    void YWindP(int16_t k, int32_t v) { Result(yWindP_, k, v); }
    // Storey forces (N): 0 outside the first calculated storey .. count.
    int32_t XKaiWindP(int16_t k) const { return InCalc(k) ? xKaiWindP_[k] : 0; }
    void XKaiWindP(int16_t k, int32_t v) { Result(xKaiWindP_, k, v); }
    int32_t YKaiWindP(int16_t k) const { return InCalc(k) ? yKaiWindP_[k] : 0; }
    void YKaiWindP(int16_t k, int32_t v) { Result(yKaiWindP_, k, v); }
    // Resultant positions of the storey shears (m): Gx of the Y shear, Gy
    // of the X shear.
    float Gx(int16_t k) const { return k >= 1 && k <= 3 ? gx_[k] : 0.0f; }
    void Gx(int16_t k, float v) {
        if (k >= 1 && k <= 3) gx_[k] = v;
    }
    float Gy(int16_t k) const { return k >= 1 && k <= 3 ? gy_[k] : 0.0f; }
    void Gy(int16_t k, float v) {
        if (k >= 1 && k <= 3) gy_[k] = v;
    }

    // 0 wind items and WindForceCalc, 1 per-storey lists and WindCalc.
    int16_t CalcType() const { return calcType_; }
    void CalcType(int16_t v) {
        if (v != 0 && v != 1) return;
        calcType_ = v;
        DocumentChanged(owner_);
    }
    // Heights from the average ground level (1) or the ground (0).
    int16_t CalcGL() const { return calcGL_; }
    void CalcGL(int16_t v) {
        if (v == 0 || v == 1) calcGL_ = v;
    }
    // 1: the lowest storey of a mixed structure is calculated; always 1
    // without a mixed structure.
    int16_t Calc1F() const { return calc1F_; }
    void Calc1F(int16_t v);
    // Storeys below it are outside the calculation (0: none set).
    int16_t FirstCalcKai() const { return firstCalcKai_; }
    void FirstCalcKai(int16_t k) { firstCalcKai_ = k; }
    // True for application types 2 and 4 and for plans divided into zones.
    bool ZoneCut();
    // Error text of the last per-storey calculation.
    std::string mErr;

    // Wind-side options: table 0 Article 46, 1 wind; zone 0..5; direction 1, 2.
    // The windward-side table of the wind force (one storage), 1 in every
    // entry of a new project.
    int16_t WindSideOption(int16_t table, int16_t zone, int16_t dir) const;
    void WindSideOption(int16_t table, int16_t zone, int16_t dir, int16_t v);
    // Wall and handrail options (storey 1..3, direction 1 Y, 2 X): 0 or 1,
    // on for a new project.
    int16_t MitukeWallOption(int16_t i, int16_t d) const {
        return OptOk(i, d) ? wallOpt_[i][d] : 0;
    }
    void MitukeWallOption(int16_t i, int16_t d, int16_t v) {
        if (!OptOk(i, d) || (v != 0 && v != 1)) return;
        wallOpt_[i][d] = v;
        DocumentChanged(owner_);
    }
    int16_t MitukeTesuriOption(int16_t i, int16_t d) const {
        return OptOk(i, d) ? tesuriOpt_[i][d] : 0;
    }
    void MitukeTesuriOption(int16_t i, int16_t d, int16_t v) {
        if (!OptOk(i, d) || (v != 0 && v != 1)) return;
        tesuriOpt_[i][d] = v;
        DocumentChanged(owner_);
    }

    // ---- the wind-item lines of a plan without zones ----
    int16_t WindDataCount() const { return static_cast<int16_t>(windData_.size()); }
    void WindDataClear() { windData_.clear(); }
    // Sets line n (from 1), growing the list to it; the count becomes n.
    void WindData(int16_t n, const std::string& line);
    // Line n (from 1); "" outside the list.
    std::string WindData(int16_t n) const;
    // One value of the project key: an empty line or a count flag of 0
    // empties the list; otherwise the line is kept at eleven fields and its
    // item entered into the item table.
    void AddWindData(const std::string& line, int16_t countFlag = 1);
    // Every line joined with CR LF (none after the last).
    std::string GetWindAreaData() const;
    // Appends the WIND_ZONEDATA lines; nothing without lines.
    bool SaveZoneData(std::string& out) const;
    // What the check before a calculation finds missing; "" when nothing.
    std::string WindDataCheck() const;

    // ---- the per-storey lists (calculation type 1) ----
    // Checks the lists of every half-storey and reads them into the working
    // tables; one line per fault, "" when they are sound.
    std::string WindDataCheck2();
    // The storey forces, shears and resultants from the lists: 0 done, 2 a
    // list or velocity-pressure error (filed, mErr set), 1 another fault.
    int16_t WindCalc();
    // The chapter of the storey shears against the wall capacity; the
    // pages printed, 0 for none.
    int16_t PrintOut(int16_t startPage, intptr_t window, int16_t calcType,
                     const std::string& title);
    // Whether every storey the chapter prints has its wind forces of both
    // directions worked out (above 0).
    bool StoreyForcesHeld() const;

private:
    using Texts = std::array<std::array<std::string, 2>, 4>;
    bool InCount(int16_t k) const;
    bool InCalc(int16_t k) const { return InCount(k) && k >= firstCalcKai_; }
    std::string Text(const Texts& t, int16_t k, int16_t i) const {
        return InCalc(k) && (i == 0 || i == 1) ? t[k][i] : "";
    }
    void Text(Texts& t, int16_t k, int16_t i, const std::string& v) {
        if (!InCalc(k) || (i != 0 && i != 1)) return;
        t[k][i] = v;
        DocumentChanged(owner_);
    }
    void Result(std::array<int32_t, 4>& t, int16_t k, int32_t v) {
        if (k < 1 || !InCount(k)) return;
        t[k] = v;
    }
    static bool OptOk(int16_t i, int16_t d) { return i >= 1 && i <= 3 && (d == 1 || d == 2); }

    ProjectData* owner_;
    float wallThick_ = 0;
    Texts xMituke_, yMituke_, xKeisuu_, yKeisuu_, xGy_, yGx_;
    std::array<int32_t, 4> xWindP_{}, xKaiWindP_{}, yWindP_{}, yKaiWindP_{};
    std::array<float, 4> gx_{}, gy_{};
    int16_t calcType_ = 0, calcGL_ = 0, calc1F_ = 0, firstCalcKai_ = 0;
    bool zoneCut_ = false;
    using Options = std::array<std::array<int16_t, 3>, 4>;
    static constexpr Options kAllOn{{{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}}};
    Options wallOpt_ = kAllOn, tesuriOpt_ = kAllOn;
    std::vector<std::string> windData_;

    // Working tables of a direction (0 X, 1 Y) by half-storey h (2k - 1
    // lower, 2k upper part of storey k) and item (from 0).
    struct HalfStoreyItems {
        std::vector<float> area, coef, centre;
        std::vector<int32_t> force, moment;
    };
    std::array<std::array<HalfStoreyItems, 7>, 2> work_{};
    int16_t WindCalcRun();
    int16_t PrintOutRun(int16_t startPage, intptr_t window, int16_t calcType,
                        const std::string& title);
    // Sine of the roof pitch of the last WindCalc.
    float sinPitch_ = 0;
};

// The entries of the storey lists of the wind calculation by storeys
// (method 1) for the data check, each by its storey, half and direction:
// `which` 0 the projected areas, 1 the coefficients (the roof's 1.3 sinθ
// left out), 2 the centres. An entry reads as the calculation reads it:
// the number it starts with, a text (an older list's note) as 0 and shown
// as itself.
void WindListValues(const VQWind& w, int which, FieldSink& out);

}  // namespace zel
