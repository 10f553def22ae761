// Wind forces on the projected areas. Owned by the project document; its setters
// of project data mark the document changed. The calculation itself comes
// with its own work.
#pragma once

#include <cstdint>

#include "project/doc_property.h"

namespace zel {

class VQWind {
public:
    explicit VQWind(ProjectData* owner = nullptr) : owner_(owner) {}

    ZEL_DOC_PROP(float, WallThick, wallThick_)
    // Projected-area, coefficient and centre texts of storey k, part i (0, 1).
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
    ZEL_DOC_STOREY_PROP(float, XWindP, xWindP_)
    ZEL_DOC_STOREY_PROP(float, XKaiWindP, xKaiWindP_)
    ZEL_DOC_STOREY_PROP(float, YWindP, yWindP_)
    ZEL_DOC_STOREY_PROP(float, YKaiWindP, yKaiWindP_)
    ZEL_DOC_PROP(int16_t, CalcType, calcType_)
    // Wind-side options: table 0 Article 46, 1 wind; zone 0..5; direction 1, 2.
    int16_t WindSideOption(int16_t table, int16_t zone, int16_t dir) const {
        return SideOk(table, zone, dir) ? side_[table][zone][dir - 1] : 0;
    }
    void WindSideOption(int16_t table, int16_t zone, int16_t dir, int16_t v) {
        if (!SideOk(table, zone, dir)) return;
        side_[table][zone][dir - 1] = v;
        DocumentChanged(owner_);
    }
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
    // Wind items of the standard zone (WIND_ZONEDATA records).
    const std::vector<std::string>& WindData() const { return windData_; }
    // Appends an item line; a nine-field line gets the two last fields 1, 0.
    // An empty line empties the list.
    void AddWindData(const std::string& record);
    // Appends the WIND_ZONEDATA lines (nothing without items).
    void SaveZoneData(std::string& out) const;

private:
    using Texts = std::array<std::array<std::string, 2>, 4>;
    static std::string Text(const Texts& t, int16_t k, int16_t i) {
        return k >= 1 && k <= 3 && (i == 0 || i == 1) ? t[k][i] : "";
    }
    void Text(Texts& t, int16_t k, int16_t i, const std::string& v) {
        if (k < 1 || k > 3 || (i != 0 && i != 1)) return;
        t[k][i] = v;
        DocumentChanged(owner_);
    }
    static bool SideOk(int16_t t, int16_t z, int16_t d) {
        return t >= 0 && t <= 1 && z >= 0 && z <= 5 && (d == 1 || d == 2);
    }
    static bool OptOk(int16_t i, int16_t d) { return i >= 1 && i <= 3 && (d == 1 || d == 2); }

    ProjectData* owner_;
    float wallThick_ = 0;
    Texts xMituke_, yMituke_, xKeisuu_, yKeisuu_, xGy_, yGx_;
    std::array<float, 4> xWindP_{}, xKaiWindP_{}, yWindP_{}, yKaiWindP_{};
    int16_t calcType_ = 0;
    std::array<std::array<std::array<int16_t, 2>, 6>, 2> side_{};
    using Options = std::array<std::array<int16_t, 3>, 4>;
    static constexpr Options kAllOn{{{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}}};
    Options wallOpt_ = kAllOn, tesuriOpt_ = kAllOn;
    std::vector<std::string> windData_;
};

}  // namespace zel
