/*
 * Edits the colour table of the drawing in a dialog and keeps it in the settings. A click on a
 * sample, slider or preview changes only working colours; cmdColorSet_Click copies one of them
 * into the form's table, and cmdOK_Click saves that table if it is marked as changed. Which slot
 * is meant follows from the option and the selected list index through Entry. The background has
 * its own pair of working colours, baseColour and rgbBase, beside memColour and rgbColour for the
 * other slots.
 */
#include "editor/app_prof.h"

#include <map>

#include "common/datatag.h"
#include "common/numrules.h"
#include "platform/platform.h"
#include "project/project_file.h"

namespace zel {

namespace {

constexpr const char* kSection = "Cad";
constexpr const char* kRange = "0から255までの値";

// Right-aligns to three columns, 7 becoming "  7". The size test prevents the unsigned subtraction
// from wrapping for longer numbers.
std::string Three(int v) {
    std::string s = std::to_string(v);
    return std::string(s.size() < 3 ? 3 - s.size() : 0, ' ') + s;
}

}  // namespace

// Keys run from "1" to kColourSlots; element 0 of the table is not saved.
void CadColorTableSave(const CadColorTable& table) {
    SettingsStore& s = Platform::Settings();
    for (int i = 1; i <= kColourSlots; ++i)
        s.Save(kSection, std::to_string(i), std::to_string(table[static_cast<size_t>(i)]));
    s.Save(kSection, "Count", std::to_string(kColourSlots));
}

const std::array<int32_t, 48>& ColourSamples() {
    static const std::array<int32_t, 48> kSamples = {
        0xFFFFFF, 0xC0C0FF, 0xC0E0FF, 0xC0FFFF, 0xC0FFC0, 0xFFFFC0, 0xFFC0C0, 0xFFC0FF,
        0xE0E0E0, 0x8080FF, 0x80C0FF, 0x80FFFF, 0x80FF80, 0xFFFF80, 0xFF8080, 0xFF80FF,
        0xC0C0C0, 0x0000FF, 0x0080FF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFF0000, 0xFF00FF,
        0x808080, 0x0000C0, 0x0040C0, 0x00C0C0, 0x00C000, 0xC0C000, 0xC00000, 0xC000C0,
        0x404040, 0x000080, 0x004080, 0x008080, 0x008000, 0x808000, 0x800000, 0x800080,
        0x000001, 0x000040, 0x404080, 0x004040, 0x004000, 0x404000, 0x400000, 0x400040};
    return kSamples;
}

// Red is in the lowest byte: 0x8080FF gives 255, 128, 128, a light red. RgbColour is the inverse
// for parts from 0 to 255.
std::array<int, 3> ColourRgb(int32_t c) { return {c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF}; }

int32_t RgbColour(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// The table slot being edited, or 0 when the index lies outside the list; a caller must test for 0
// before using it as an index.
int16_t AppProfForm::Entry() const {
    const auto& list = option == 0 ? ColourMemberList() : ColourEditorList();
    const int i = option == 0 ? memIndex : selIndex;
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].slot
                                                       : int16_t{0};
}

void AppProfForm::FormLoad() {
    changed = orgEnabled = CadColorTableGet(table, 0);
    memIndex = selIndex = 0;
    option = 0;
    // Set here because EntryShow fills the background pair only when the background itself is the
    // selected entry.
    baseColour = rgbBase = table[slot::kBackground];
    EntryShow();
}

void AppProfForm::EntryShow() {
    const int16_t e = Entry();
    if (e <= 0) return;
    const int32_t c = table[static_cast<size_t>(e)];
    if (e == slot::kBackground) {
        baseColour = rgbBase = c;
    } else {
        memColour = c;
    }
    ColourShow(c, 0);
}

void AppProfForm::Option1_Click(int16_t index) {
    option = index == 1 ? 1 : 0;
    EntryShow();
}

void AppProfForm::cmbMem_Click(int index) {
    if (index < 0 || index >= static_cast<int>(ColourMemberList().size())) return;
    memIndex = index;
    EntryShow();
}

void AppProfForm::cmbSelect_Click(int index) {
    if (index < 0 || index >= static_cast<int>(ColourEditorList().size())) return;
    selIndex = index;
    EntryShow();
}

// Changes the working colour and its labels only; the table keeps its colour until
// cmdColorSet_Click.
void AppProfForm::picColorList_Click(int index) {
    if (index < 0 || index >= 48) return;
    const int32_t c = ColourSamples()[static_cast<size_t>(index)];
    if (Entry() == slot::kBackground) {
        baseColour = c;
    } else {
        memColour = c;
    }
    ColourShow(c, 0);
}

// Mode 2 moves the sliders, which pass through txtRGB_Change and so rebuild rgbColour as well.
void AppProfForm::picMem_Click() { ColourShow(memColour, 2); }

void AppProfForm::hsColor_Change(int index, int value) {
    if (index < 0 || index > 2) return;
    sliders[static_cast<size_t>(index)] = value;
    txtRGB_Change(index, std::to_string(value));
}

bool AppProfForm::txtRGB_Change(int index, const std::string& text) {
    if (index < 0 || index > 2) return false;
    const std::string t = TrimText(text);
    const double v = Val(t);
    // The range is tested before the cast, so the cast stays within int. "12.5" and "300" are both
    // refused with a message, leaving the earlier text and rgbColour in place.
    if (!IsNumeric(t) || v < 0 || v > 255 || v != static_cast<int>(v)) {
        MsgBox(kRange);
        return false;
    }
    txtRGB[static_cast<size_t>(index)] = t;
    sliders[static_cast<size_t>(index)] = static_cast<int>(v);
    // Rebuilt from all three texts: 255, 128 and 0 give 255 + 128 * 256 = 33023. While ColourShow
    // sets the parts one by one, the colour is a mixture until the third is in.
    rgbColour = RgbColour(static_cast<int>(Val(txtRGB[0])), static_cast<int>(Val(txtRGB[1])),
                          static_cast<int>(Val(txtRGB[2])));
    return true;
}

void AppProfForm::picRGB_Click() {
    memColour = rgbColour;
    ColourShow(memColour, 0);
}

void AppProfForm::picRGBbase_Click() {
    baseColour = rgbBase;
    if (Entry() == slot::kBackground) ColourShow(baseColour, 0);
}

void AppProfForm::picBase_Click() { rgbBase = baseColour; }

void AppProfForm::ColourShow(int32_t colour, int mode) {
    const std::array<int, 3> rgb = ColourRgb(colour);
    switch (mode) {
        case 0:
            lblRGB = Three(rgb[0]) + " " + Three(rgb[1]) + " " + Three(rgb[2]);
            lblRGBlong = std::to_string(colour);
            break;
        case 1:
            for (size_t i = 0; i < 3; ++i)
                txtRGB_Change(static_cast<int>(i), std::to_string(rgb[i]));
            break;
        case 2:
            for (size_t i = 0; i < 3; ++i) hsColor_Change(static_cast<int>(i), rgb[i]);
            break;
        default:
            break;
    }
}

void AppProfForm::cmdColorSet_Click() {
    const int16_t e = Entry();
    if (e <= 0) return;
    // Background and other slots draw on different working colours, so a sample chosen for one
    // does not leak into the other.
    table[static_cast<size_t>(e)] = e == slot::kBackground ? baseColour : memColour;
    changed = orgEnabled = true;
}

// Takes effect at once, without waiting for cmdOK_Click. The stored keys must go before the table
// is read again, or the saved colours would return. Clearing the changed mark keeps cmdOK_Click
// from writing the table back into the settings.
void AppProfForm::cmdOrg_Click() {
    CadColorDefaults(table);
    SettingsStore& s = Platform::Settings();
    for (int i = 1; i <= 40; ++i) s.DeleteKey(kSection, std::to_string(i));
    s.DeleteSection(kSection);
    CadColorTableGet(table, 0);
    EntryShow();
    baseColour = table[slot::kBackground];
    changed = orgEnabled = false;
}

void AppProfForm::cmdOK_Click() {
    if (changed) CadColorTableSave(table);
}

std::string AppProfForm::HelpLine(const std::string& control) const {
    static const std::map<std::string, std::string> kLines = {
        {"cmdCancel", "設定せず 終了します。"},
        {"cmdColorSet", "選択されている部材などの色の確定設定します。"},
        {"cmdOK", "設定を保存して 終了します。"},
        {"Option1(0)", "部材 荷重の色を設定します。"},
        {"Option1(1)", "選択部材などの色を設定します。"},
        {"picColorList", "ｸﾘｯｸすると 伏図の色以外の部材などの色に設定します。"},
        {"picMem", "伏図の色以外の設定されている色です。左ｸﾘｯｸでｶﾗｰ調整に設定"},
        {"picRGB", "部材などの色。左ｸﾘｯｸで右の部材などの色を変更します。"},
        {"picRGBbase", "伏図の色。左ｸﾘｯｸで右の伏図の色を変更します。"},
        {"txtRGB", kRange},
    };
    // Kept out of the table because its text depends on CrossHairPreview at the time of the call,
    // while the static table is built only once.
    if (control == "picBase")
        return CrossHairPreview() ? "十字ｶｰｿﾙの色（選択色と伏図の色の組み合せ色になります)"
                                  : "伏図の設定されている色です。左ｸﾘｯｸでｶﾗｰ調整の伏図に設定";
    const auto it = kLines.find(control);
    return it == kLines.end() ? std::string() : it->second;
}

}  // namespace zel
