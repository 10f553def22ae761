// The colour dialog frmAppProf ("伏図入力部材色設定") without its window:
// the editor's colour table being edited, the two lists of entries, the 48
// samples, the red, green and blue values, the member sample on the plan
// sample, and the store of the table in settings section "Cad". The Qt
// dialog (editor/forms/frmappprof.h) shows it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "editor/kind_table.h"

namespace zel {

// Writes entries 1..70 as keys "1".."70" of section "Cad" and Count 70.
void CadColorTableSave(const CadColorTable& table);

// The 48 colour samples, eight to a row (0x00BBGGRR).
const std::array<int32_t, 48>& ColourSamples();

// Red, green and blue of a colour and back.
std::array<int, 3> ColourRgb(int32_t colour);
int32_t RgbColour(int red, int green, int blue);

class AppProfForm {
public:
    // The table with the stored colours; "標準に戻す" only when some were
    // stored; the member list on "柱".
    void FormLoad();
    // 0 the member list, 1 the other list: only that list is enabled, its
    // entry shown again.
    void Option1_Click(int16_t index);
    void cmbMem_Click(int index);
    void cmbSelect_Click(int index);
    // A sample: the plan sample for the background entry, else the member
    // sample.
    void picColorList_Click(int index);
    // The member sample's colour to the sliders (and so to the fields and
    // the mixed colour).
    void picMem_Click();
    // A slider moved: its field follows.
    void hsColor_Change(int index, int value);
    // A field changed: the mixed colour follows. Outside 0..255 (or no
    // number) refused with "0から255までの値"; false then.
    bool txtRGB_Change(int index, const std::string& text);
    // The mixed colour to the member sample.
    void picRGB_Click();
    // The plan colour of the adjustment frame to the plan sample, and back.
    void picRGBbase_Click();
    void picBase_Click();
    // "部材別色設定": the entry takes the sample's colour.
    void cmdColorSet_Click();
    // "標準に戻す": the defaults, in the store at once.
    void cmdOrg_Click();
    // "設定終了": stored when changed.
    void cmdOK_Click();
    // The help line of a control by name ("cmdCancel", "picColorList", …).
    std::string HelpLine(const std::string& control) const;

    // The entry the lists stand on (a slot of the table).
    int16_t Entry() const;
    // True while the other list stands on "十字ｶｰｿﾙ": the plan sample shows
    // the cross-hair preview.
    bool CrossHairPreview() const { return option == 1 && Entry() == slot::kCrossHair; }

    CadColorTable table{};
    int16_t option = 0;
    int memIndex = 0, selIndex = 0;
    int32_t memColour = 0;   // picMem
    int32_t baseColour = 0;  // picBase (the plan)
    int32_t rgbBase = 0;     // picRGBbase
    int32_t rgbColour = 0;   // picRGB (the mixed colour)
    std::array<int, 3> sliders{};
    std::array<std::string, 3> txtRGB{};
    std::string lblRGB, lblRGBlong;
    bool changed = false;
    bool orgEnabled = false;

private:
    // 0 the labels, 1 the fields, 2 the sliders.
    void ColourShow(int32_t colour, int mode);
    void EntryShow();
};

}  // namespace zel
