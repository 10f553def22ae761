// The design-conditions dialog without its window: a plain record of its
// controls (value, open, shown), the filling from the document and its
// objects, the option rules that keep the controls consistent, and the
// write-back. The window shows the record and passes each click on.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zel {

class VQdezeDado;

struct CalcBox {
    bool on = false;
    bool open = true;   // enabled
    bool shown = true;  // visible
};

// What the option rules read of the building.
struct CalcDataContext {
    int16_t appType = 4;
    int16_t mix = 0;  // VQGene.MixStructure
    int16_t snowZone = 0;
    float snowHeight = 0;
    int16_t ezoneIndex = 0;
    float noki = 0, maxHei = 0;
    int16_t storeys = 2;
    std::array<int16_t, 4> storedHensin{};
    int16_t storedMituke = 0;
    std::array<float, 4> storeyHeights{};  // general items' FLHeight 0..3
};

class CalcDataForm {
public:
    // ---- controls, by tab ----
    std::array<bool, 8> tabVisible{true, true, true, true, true, true, true, true};
    // tab 0
    int opt2F = 0;
    bool opt2FOpen = true;
    CalcBox chkMix1F, chkMixWind1F;
    std::array<CalcBox, 6> chkVertical;
    CalcBox chkQuaterEWall;
    std::array<std::string, 3> txtCelingH{"", "", ""};
    std::array<bool, 3> celingOpen{true, true, true};
    bool celingFrameOpen = true;
    std::array<CalcBox, 3> chkFuseJiku;
    bool fuseFrameShown = false, fuseFrameOpen = true;
    bool mixFrameShown = true;
    bool quasiFrameOpen = true;
    std::string mixNote, fuseNote;
    // tab 1
    std::array<CalcBox, 2> chkHorizontal;
    std::string horizonNote;
    // tab 2
    int optKanamono = 0;
    CalcBox chkAddN, chkVtFGCalcType;
    std::array<std::string, 2> txtPlus{"1000", "1000"};
    // tab 3
    std::array<CalcBox, 6> chkFojyo;
    CalcBox chkGirdFm, chkDodai;
    int optTaruki = -1, optNeda = -1;
    std::array<std::string, 12> txtDelta;
    // tab 4
    std::array<std::string, 6> txtStress;
    std::string txtShearA = "0.5";
    CalcBox chkGirdLoss;
    std::array<std::string, 3> txtGirdLoss;
    std::string girdLossNote;
    // tab 5
    std::array<CalcBox, 4> chkHensin;
    bool hensinFrameOpen = true;
    std::string txtNejire = "0.15";
    bool nejireShown = false;
    CalcBox chkKaberitu, chkSujikai, chkRadian;
    bool radianFrameOpen = true;
    int optEpValue = -1;
    bool epFrameOpen = true;
    std::string sujikaiNote;
    // tab 6
    CalcBox chkRei46, chkWallThick;
    std::string txtWallThick = "0.15";
    bool wallThickFrameOpen = true;
    std::array<CalcBox, 4> chkSnow;
    bool snowFrameOpen = true, snowFrameShown = true;
    CalcBox chkZaiFinish, chkZaiSujikai, chkWind, chkEasyZH;
    bool zaiFrameOpen = true, zaiFrameShown = false;
    bool plusLabelOpen = true;
    std::string rei46Note, printNote;
    // tab 7
    std::array<CalcBox, 3> chkSkipPrint;
    bool skipFrameOpen = true;
    int optPlan = 0, optElevation = 0;
    bool elevationOpen = true;

    CalcDataContext ctx;
    // CalcDataLoaded: rules show their messages only once loaded.
    bool loaded = false;

    CalcDataForm();

    // ---- the controls' clicks: each sets the value and runs its rule
    // when the value changes (as a click, or a value set by the filling) ----
    void SetEasyZH(bool on);
    void SetWind(bool on);
    void SetKaberitu(bool on);
    void SetHensin(int i, bool on);
    void SetEpValue(int option);
    void SetRadian(bool on);
    void SetVertical(int i, bool on);
    // The mouse released over a vertical-frame box (types 2 and 4).
    void VerticalReleased(int i, bool shift);
    void SetMix1F(bool on);
    void SetOpt2F(int option);
    void SetHorizontal(int i, bool on);
    void SetKanamono(int option);
    void SetSnow(int i, bool on);
    void SetPlan(int option);
    void SetElevation(int option);
    void SetSkipPrint(int i, bool on);
    // Plain boxes without a rule.
    static void Set(CalcBox& box, bool on) { box.on = on; }

    // Label messages the rules gave since the last call (shown in red for
    // five seconds each, most with the hourglass).
    std::vector<std::string> TakeMessages();

    bool Irregular() const { return optPlan == 1 || optElevation == 1; }

private:
    void Message(const std::string& text);
    std::vector<std::string> messages_;
};

// The eccentricity limit as the box shows it: the stored value within
// (0, 0.3], else "0.15".
std::string NejireText(float stored);
// InitSet: the record filled from the document and its objects.
CalcDataForm CalcDataInit(VQdezeDado& doc);
// CalcDataReSet: the record written back; the message to show at the end
// ("" for none).
std::string CalcDataReSet(VQdezeDado& doc, CalcDataForm& f);

}  // namespace zel
