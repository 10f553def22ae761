// The foundation dialog "基礎の算定" without its window: the boxes as plain
// texts and flags, the fill from the general items and the foundation
// object (reconciling the two), the write-back, the kind change, the
// formula buttons and the checks before a print. The dialog copies its
// controls into a KisoForm, runs these and copies the form back.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zel {

class VQGene;
class VQKiso;

struct KisoForm {
    // The dialog's kind: 1 strip, 2 mat, 3 moisture-proof slab; 0 before the fill.
    int16_t KisoKind = 0;
    // List positions of the combos; -1 with nothing selected.
    int cmbKiso = -1, cmbKisoF = -1, cmbCon = -1, cmbBar = -1, cmbBase = -1, cmbFG = -1;

    // Tab 0 (mm unless stated); the texts are the boxes' defaults.
    std::string txtGspan;  // m, "0.000"
    std::string txtGMH = "410", txtKaburiU = "50", txtKaburiD = "70";
    std::string txtKisoB = "500", txtKisoBD = "180", txtKisoTB = "160", txtKisoNH = "180",
                txtKisoTH = "400";
    std::string txtBetaMH = "400", txtBetaD = "150", txtBetaTB = "150", txtBetaTH = "350",
                txtBetaFH = "200", txtBeta3W = "800";

    // Tab 1.
    std::string txtTotalW, txtSnowS, txtSnowL;  // kN, "0.000"
    std::string txtFeL, txtFSs, txtFLs;         // kN/m²
    std::string txtFa = "1.5";
    bool chkFGw = false, chkFGb = false;
    std::string txtFGb;
    bool chk1FLoad = false;
    std::string txt1FLoad;
    std::string txtFm, txtFL;     // strip length and formula
    std::string txtFt, txtFW;     // self-weight and formula
    std::string txtBetaA, txtBeta;  // mat area and formula
    std::array<bool, 4> chkCalcChange{};

    // Tab 2.
    bool chkKisoTM = false;
    std::string txtMo, txtMt, txtML = "6.0", txtMmL = "10.0";
    std::string txtScomment, txtFeS;

    // Below the tabs, and the hidden short-term option of the lists.
    bool chkVtFGCalcType = false, chkSnow = false, checkSL = false;

    // What the kind shows and enables.
    int fraKiso = 0;           // the section frame shown: 0 strip, 1 mat
    bool beta3WShown = false;  // the standard width of kind 3
    bool cmdAutoCalc0 = true, cmdAutoCalc2 = true;
    bool txtFmEnabled = true, txtBetaAEnabled = true, txtFeSEnabled = true;
};

// The number after the second "=" of a formula text (up to the next blank),
// 0 without a second "=".
double KisoFormulaValue(const std::string& formula);

// The default first-floor load (kN/m²): row 1 of the floor finishes, its
// frame load plus the frame live load of its live-load row; kept as the
// foundation object's load and put into the box.
float Load1FDefault(VQGene& gene, VQKiso& kiso, KisoForm& form);

// The snow option at opening: the stored one, ticked (and stored) in a
// heavy-snow area or with snow in the general items.
void KisoSnowOpen(const VQGene& gene, VQKiso& kiso, KisoForm& form);
// A click on the snow option: a heavy-snow area keeps it ticked.
void KisoSnowClick(const VQGene& gene, VQKiso& kiso, KisoForm& form);

// Fills the form and reconciles the two objects where they disagree; ends
// with the kind's list position in cmbKiso (the dialog then runs the kind
// change). May add "防湿重量変更：基礎自重再検討ください" to the collector.
void GetKisoCls(VQGene& gene, VQKiso& kiso, KisoForm& form);

// Writes the form into both objects. A weight or safety factor that is not
// a number is refused with the number message and nothing is written: false.
// The general items' eccentric-footing, eccentricity and uplift settings
// are not the dialog's and stay as they are.
bool SetKisoCls(VQGene& gene, VQKiso& kiso, KisoForm& form);

// A choice in the kind list (position; -1 does nothing). Shows
// "基礎自重など再検討ください。" when the kind is not the stored one.
void KisoKindChange(VQGene& gene, VQKiso& kiso, KisoForm& form, int index);

// The formula button i (0 length, 1 self-weight, 2 mat area, 3 overturning):
// the write-back, the formula, then the design ground reactions. False when
// the write-back refused a box.
bool KisoAutoCalc(VQGene& gene, VQKiso& kiso, KisoForm& form, int i);

// Shows a group of computed values (1 length, 2 weight, 3 area, 4 moment,
// any other the ground-beam span and the ground reactions).
void KisoFormRefreshInto(VQKiso& kiso, int16_t group, KisoForm& form);

// The mat sizes' outer total below the inner one: the message and false.
bool BetaSizeCheck(const KisoForm& form);

// The findings before a print, each ending in CR LF; "" when all is well.
std::string KisoDataCheck(VQKiso& kiso, const KisoForm& form);

}  // namespace zel
