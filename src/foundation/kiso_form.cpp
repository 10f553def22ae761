/*
 * Moves foundation design data between the general items (VQGene), the foundation object (VQKiso)
 * and the boxes of a KisoForm, and starts the calculations behind the form's buttons. GetKisoCls
 * settles differences between the two objects and fills most boxes; KisoKindChange then fills the
 * length, area, weight and moment boxes that suit the chosen kind. SetKisoCls goes the other way,
 * and KisoAutoCalc runs it first so that a calculation works on what the form shows. The length,
 * area, weight and moment are each held as a number with a formula text beside it, and
 * KisoDataCheck compares several of these pairs. Weights come from the global ColumnForceTotals,
 * which must be filled before GetKisoCls runs.
 */
#include "foundation/kiso_form.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "common/datatag.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "foundation/vqkiso.h"
#include "loads/axial_tables.h"
#include "materials/vqdatabase.h"
#include "platform/platform.h"
#include "project/vqgene.h"

namespace zel {

namespace {

constexpr const char* kCrLf = "\r\n";

std::string S(float v) { return ShortestText(v); }

// The lenient reading of a box: its leading number, 0 for none.
float Num(const std::string& text) {
    const double v = Val(text);
    // The range test comes before the cast because converting a double outside the float range is
    // undefined; such a value, like an infinity or NaN, reads as 0.
    return std::isfinite(v) && std::fabs(v) <= FLT_MAX ? static_cast<float>(v) : 0.0f;
}

// The strict reading: a whole number text that fits a single, or nothing.
std::optional<float> Strict(const std::string& text) {
    // IsNumeric has to pass first: strtod alone would accept a text such as "12abc" as 12.
    if (!IsNumeric(text)) return std::nullopt;
    const double v = std::strtod(text.c_str(), nullptr);
    if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) return std::nullopt;
    return static_cast<float>(v);
}

int16_t Flag(bool on) { return on ? int16_t{1} : int16_t{0}; }

// A combo position from a stored index: none while nothing is set, so
// that an unset value is neither shown as the first row nor written back.
int Position(int16_t index) { return index > 0 ? index - 1 : -1; }

}  // namespace

double KisoFormulaValue(const std::string& formula) {
    const size_t first = formula.find('=');
    // Starting two past the first sign skips the character right behind it, so in "A==5" the
    // second sign is not seen and the result is 0.
    const size_t from = first == std::string::npos ? 1 : first + 2;
    if (from >= formula.size()) return 0;
    const size_t second = formula.find('=', from);
    if (second == std::string::npos) return 0;
    // The search for the closing blank starts three past the sign, so a blank in the first two
    // places does not end the number. With "=5 m" no later blank is found, the rest "5 m" is
    // taken, and Val reads its leading 5.
    const size_t blank = second + 3 < formula.size() ? formula.find(' ', second + 3) : std::string::npos;
    const std::string number = blank == std::string::npos
                                   ? formula.substr(second + 1)
                                   : formula.substr(second + 1, blank - second - 1);
    return Val(number);
}

// Derives the first-floor load from row 1 of the floor finishes: frame load plus the live load
// looked up in the material database, divided by 1000. Without a database the live load is left
// out, and without floor rows the load is 0. The box and kiso are overwritten in every case, so
// callers test for a missing load first; gene is not written here.
float Load1FDefault(VQGene& gene, VQKiso& kiso, KisoForm& form) {
    const VQFlor& floor = gene.FinishFlor();
    float load = 0;
    if (floor.Count() >= 1) {
        double n = floor.FrameLoad(1);
        if (VQdatabase* db = MaterialDatabase()) n += db->LL().LLFrame(floor.LiveLoad(1));
        load = static_cast<float>(n / 1000.0);
    }
    form.txt1FLoad = S(load);
    kiso.Load1F(load);
    return load;
}

// Turns the snow check on when the zone is 1 or the general items ask for it, and never turns a
// set check off. The tick and the stored flag change together.
void KisoSnowOpen(const VQGene& gene, VQKiso& kiso, KisoForm& form) {
    form.chkSnow = kiso.SnowCheck() != 0;
    if (kiso.SnowCheck() == 0 && (gene.SnowZone() == 1 || gene.SnowCheck() == 1)) {
        form.chkSnow = true;
        kiso.SnowCheck(1);
    }
}

void KisoSnowClick(const VQGene& gene, VQKiso& kiso, KisoForm& form) {
    // In zone 1 the tick cannot be removed: it is set again before the flag is stored.
    if (gene.SnowZone() == 1) form.chkSnow = true;
    kiso.SnowCheck(Flag(form.chkSnow));
}

// Fills the form and brings gene and kiso into line on the way, so opening the form can change
// both objects. The order of the steps matters: the weight warning in step 5 must compare the
// loads before step 6 makes them equal, and the effective depth in step 6 adds up boxes filled in
// step 3. txtFt, which SetKisoCls insists on, is not filled here but by KisoKindChange.
void GetKisoCls(VQGene& gene, VQKiso& kiso, KisoForm& form) {
    // 1. Building weights from the foundation-level load sums (N).
    const double g = ColumnForceTotals[1][0], p1 = ColumnForceTotals[2][0],
                 s = ColumnForceTotals[4][0];
    const double w = (g + p1) / 1000.0;
    // Only the given percentage of the snow load counts here, while the next figure takes all of
    // it. With g + p1 = 100000, s = 10000 and 70 percent, w is 100, wl is 107 and ws is 110.
    const double wl = w + s * (static_cast<double>(gene.SnowLpercent()) / 100.0) / 1000.0;
    const double ws = w + s / 1000.0;
    form.txtTotalW = FormatNumber(w, "0.000");
    form.txtSnowL = FormatNumber(wl, "0.000");
    form.txtSnowS = FormatNumber(ws, "0.000");
    kiso.TotalW(static_cast<float>(w));
    kiso.SnowWL(static_cast<float>(wl));
    kiso.SnowWS(static_cast<float>(ws));

    // 2. Bearing row and kind: the foundation object's; while it has none,
    // the general items' (no row when neither was ever set).
    const int16_t row =
        kiso.KisoFJibanStored() != 0 ? kiso.KisoFJibanStored() : gene.KisoFIndex();
    // This is true only when the row came from the foundation object. A row taken from the general
    // items is just shown here, and reaches kiso when SetKisoCls writes the combo back.
    if (row != 0 && gene.KisoFIndex() != row) {
        gene.KisoFIndex(row);
        kiso.KisoFJiban(row);
    }
    form.cmbKisoF = Position(row);
    int16_t kind = kiso.KisoSyubetu();
    if (kind == 0) kind = gene.KisoNameIndex();
    // With no kind in either object, kind 1 is chosen and stored in both, so the size step below
    // always has a kind to work with.
    if (kind == 0) kind = 1;
    if (kiso.KisoSyubetu() != kind || gene.KisoNameIndex() != kind) {
        gene.KisoNameIndex(kind);
        kiso.KisoSyubetu(kind);
    }
    form.KisoKind = kind;

    // 3. Sizes of the kind; a box keeps its text for a size of 0.
    std::array<float, 6> size{};
    const auto put = [](std::string& box, float mm) {
        if (mm > 0) box = S(mm);
    };
    if (kind == 1) {
        if (kiso.KisoSize(1, size) == 1) {
            // Sizes [1..5]: width, thickness, upstand width, upstand height, cover.
            if (gene.BaseWidth() != size[1]) gene.BaseWidth(size[1]);
            if (gene.BaseDepth() != size[2]) gene.BaseDepth(size[2]);
            if (gene.BaseT() != size[3]) gene.BaseT(size[3]);
            if (gene.BaseH() != size[4]) gene.BaseH(size[4]);
            if (gene.BaseF() != size[5]) gene.BaseF(size[5]);
        } else {
            // Slot 0 stays unused so that these values sit in the same places 1 to 5 that KisoSize
            // fills, and the put calls below serve both sources.
            size = {0, gene.BaseWidth(), gene.BaseDepth(), gene.BaseT(), gene.BaseH(), gene.BaseF()};
        }
        put(form.txtKisoB, size[1]);
        put(form.txtKisoBD, size[2]);
        put(form.txtKisoTB, size[3]);
        put(form.txtKisoTH, size[4]);
        put(form.txtKisoNH, size[5]);
    } else {
        if (kiso.KisoSize(kind, size) != 1) {
            // Here the general items only supply missing sizes; unlike kind 1, sizes found in kiso
            // are not copied back to gene.
            const std::array<float, 5> b = gene.GetBetaSize();
            size = {0, b[0], b[1], b[2], b[3], b[4]};
        }
        put(form.txtBetaMH, size[1]);
        put(form.txtBetaD, size[2]);
        put(form.txtBetaTB, size[3]);
        put(form.txtBetaTH, size[4]);
        put(form.txtBetaFH, size[5]);
        if (kind == 3) form.txtBeta3W = S(kiso.BaseWidth());
    }

    // 4. Overturning and self-weight flags: the one set wins, the
    // foundation object's when both are.
    const auto flag = [](int16_t mine, int16_t theirs) { return mine != 0 ? mine : theirs; };
    const int16_t tm = flag(kiso.KisoTMcheck(), gene.KisoTMcheck());
    if (gene.KisoTMcheck() != tm) gene.KisoTMcheck(tm);
    if (kiso.KisoTMcheck() != tm) kiso.KisoTMcheck(tm);
    form.chkKisoTM = tm != 0;
    const int16_t wc = flag(kiso.KisoWCheck(), gene.KisoWCheck());
    if (gene.KisoWCheck() != wc) gene.KisoWCheck(wc);
    if (kiso.KisoWCheck() != wc) kiso.KisoWCheck(wc);
    // Step 5 reads this tick, so it has to be set before the warning is decided.
    form.chkFGw = wc != 0;

    // 5. A kept weight formula computed with other loads than the general items'.
    if (form.chkFGw && !kiso.KisoWeightStr().empty() &&
        (kiso.Load1F() != gene.Load1F() || kiso.KisoBousituWeight() != gene.KisoBousituWeight()))
        ErrNgMsg(home::kRun, "防湿重量変更：基礎自重再検討ください");

    // 6. First-floor load, moisture-proof concrete, factor, materials, depth.
    form.chk1FLoad = kiso.Kiso1FLoad() == 1 || gene.Kiso1FLoad() == 1;
    if (form.chk1FLoad) {
        // A load already in kiso is raised to the general items' one if that is larger. When kiso
        // has 0, the load is derived afresh from the floor data, whatever gene holds.
        if (kiso.Load1F() != 0) {
            const float load = std::max(kiso.Load1F(), gene.Load1F());
            kiso.Load1F(load);
            form.txt1FLoad = S(load);
        } else {
            Load1FDefault(gene, kiso, form);
        }
    }
    const int16_t moist = flag(kiso.KisoBousitu(), gene.KisoBousitu());
    if (gene.KisoBousitu() != moist) gene.KisoBousitu(moist);
    if (kiso.KisoBousitu() != moist) kiso.KisoBousitu(moist);
    form.chkFGb = moist != 0;
    // The weights are levelled only while the concrete is switched on; otherwise each object keeps
    // its own and the box shows the one in kiso.
    if (moist == 1) {
        const float weight = std::max(kiso.KisoBousituWeight(), gene.KisoBousituWeight());
        if (gene.KisoBousituWeight() != weight) gene.KisoBousituWeight(weight);
        if (kiso.KisoBousituWeight() != weight) kiso.KisoBousituWeight(weight);
    }
    form.txtFGb = S(kiso.KisoBousituWeight());
    // Taking the larger value lets a set one win over an unset 0: 0 and 3 give 3. When both are
    // set the larger still wins, not the foundation object's as with the flags above.
    const float factor = std::max(kiso.KisoFFactor(), gene.KisoFFactor());
    if (gene.KisoFFactor() != factor) gene.KisoFFactor(factor);
    if (kiso.KisoFFactor() != factor) kiso.KisoFFactor(factor);
    form.txtFa = S(factor);

    // The four material indexes follow the same larger-wins rule, so rows 2 and 5 end as 5 in both
    // objects. Position then turns 5 into combo position 4, and an unset 0 into -1.
    const int16_t con = std::max(kiso.ConcreteIndex(), gene.ConcreteIndex());
    if (gene.ConcreteIndex() != con) gene.ConcreteIndex(con);
    if (kiso.ConcreteIndex() != con) kiso.ConcreteIndex(con);
    form.cmbCon = Position(con);
    const int16_t bar = std::max(kiso.SteelIndex(), gene.SteelBarIndex());
    if (gene.SteelBarIndex() != bar) gene.SteelBarIndex(bar);
    if (kiso.SteelIndex() != bar) kiso.SteelIndex(bar);
    form.cmbBar = Position(bar);
    const int16_t base = std::max(kiso.BaseCalcBarIndex(), gene.BaseBarIndex());
    if (gene.BaseBarIndex() != base) gene.BaseBarIndex(base);
    if (kiso.BaseCalcBarIndex() != base) kiso.BaseCalcBarIndex(base);
    form.cmbBase = Position(base);
    const int16_t fg = std::max(kiso.FGCalcBarIndex(), gene.FGBarIndex());
    if (gene.FGBarIndex() != fg) gene.FGBarIndex(fg);
    if (kiso.FGCalcBarIndex() != fg) kiso.FGCalcBarIndex(fg);
    form.cmbFG = Position(fg);

    // The box shows ten times the stored depth, and SetKisoCls divides by 10 again. With nothing
    // stored, the depth is summed from the size boxes: for kind 1, 400 + 240 + 150 gives 790.
    if (kiso.FGMomentH() > 0)
        form.txtGMH = S(kiso.FGMomentH() * 10);
    else if (kind == 1)
        form.txtGMH = S(Num(form.txtKisoTH) + Num(form.txtKisoNH) + Num(form.txtKisoBD));
    else
        form.txtGMH = S(Num(form.txtBetaD) + Num(form.txtBetaTH));

    // 7. Overturning, span, covers and the remaining options.
    form.txtMo = S(kiso.TentouMoment());
    form.txtMt = kiso.TentouMomentStr(-1);
    if (kiso.TentouSpan() > 0) form.txtML = S(kiso.TentouSpan());
    if (kiso.TentouWidth() > 0) form.txtMmL = S(kiso.TentouWidth());
    form.txtScomment = kiso.SComment();
    form.chkKisoTM = kiso.KisoTMcheck() != 0;
    // An unset span is shown as two modules, so a module of 0.91 gives 1.820. It is not stored
    // until SetKisoCls reads the box.
    const float span = kiso.FGSpan() != 0 ? kiso.FGSpan() : 2 * gene.Module();
    form.txtGspan = FormatNumber(span, "0.000");
    form.txtKaburiU = S(kiso.Dt1());
    form.txtKaburiD = S(kiso.Dt2());
    form.checkSL = kiso.GetNSLflag() != 0;
    form.chkVtFGCalcType = kiso.VtFGCalcType() != 0;
    for (int16_t i = 0; i < 4; ++i) form.chkCalcChange[static_cast<size_t>(i)] = kiso.CalcChangeFlag(i) != 0;
    if (kind >= 1 && kind <= 3) form.cmbKiso = kind - 1;
}

// Writes the form back to both objects. A false return means txtFt or txtFa was not a number and
// neither object has been changed; the other boxes are read leniently, with 0 for unreadable text.
bool SetKisoCls(VQGene& gene, VQKiso& kiso, KisoForm& form) {
    // The two boxes read strictly are checked before anything is written.
    const std::optional<float> weight = Strict(form.txtFt);
    if (!weight) {
        InputNumCheck(form.txtFt);
        return false;
    }
    const std::optional<float> factor = Strict(form.txtFa);
    if (!factor) {
        InputNumCheck(form.txtFa);
        return false;
    }

    // The general items' foundation conditions shown here.
    gene.KisoTMcheck(Flag(form.chkKisoTM));
    gene.KisoWCheck(Flag(form.chkFGw));
    gene.KisoBousitu(Flag(form.chkFGb));
    gene.KisoBousituWeight(Num(form.txtFGb));
    gene.KisoFFactor(*factor);

    // The reverse of Position: combo position 0 is stored as 1, and no selection (-1) becomes 0,
    // the unset index. The guards below keep a stored index when nothing is selected.
    const auto index = [](int position) { return static_cast<int16_t>(position + 1); };
    if (form.cmbKisoF >= 0) gene.KisoFIndex(index(form.cmbKisoF));
    if (form.cmbKiso >= 0) gene.KisoNameIndex(index(form.cmbKiso));
    if (form.cmbCon >= 0) gene.ConcreteIndex(index(form.cmbCon));
    if (form.cmbBar >= 0) gene.SteelBarIndex(index(form.cmbBar));
    if (form.cmbBase >= 0) gene.BaseBarIndex(index(form.cmbBase));
    if (form.cmbFG >= 0) gene.FGBarIndex(index(form.cmbFG));

    // The sizes go into the general items' size line as numbers, so that
    // the line reads back as the foundation object holds them.
    const auto line = [](float a, float b, float c, float d, float e) {
        return S(a) + "," + S(b) + ", " + S(c) + ", " + S(d) + ", " + S(e);
    };
    // The kind in kiso comes from KisoKind while gene took its kind from the combo above;
    // KisoKindChange sets the two together, so they must not be changed separately. With KisoKind
    // 0 the kind and sizes in kiso stay as they are.
    if (form.KisoKind > 0) {
        kiso.KisoSyubetu(form.KisoKind);
        if (form.KisoKind == 1) {
            const float b = Num(form.txtKisoB), bd = Num(form.txtKisoBD), tb = Num(form.txtKisoTB),
                        nh = Num(form.txtKisoNH), th = Num(form.txtKisoTH);
            kiso.SetKisoSize(b, bd, tb, nh, th);
            gene.KisoSizeReSet(line(b, bd, tb, nh, th), 1);
        } else {
            const std::array<float, 5> mm = {Num(form.txtBetaMH), Num(form.txtBetaD),
                                             Num(form.txtBetaTB), Num(form.txtBetaTH),
                                             Num(form.txtBetaFH)};
            kiso.SetBetaSize(mm);
            gene.KisoSizeReSet(line(mm[0], mm[1], mm[2], mm[3], mm[4]), 2);
            if (form.KisoKind == 3) kiso.BaseWidth(Num(form.txtBeta3W));
        }
    }

    kiso.KisoBousituWeight(Num(form.txtFGb));
    kiso.KisoBousitu(Flag(form.chkFGb));
    kiso.KisoWCheck(Flag(form.chkFGw));
    kiso.KisoTMcheck(Flag(form.chkKisoTM));

    if (form.cmbBar >= 0) kiso.SteelIndex(index(form.cmbBar));
    if (form.cmbCon >= 0) kiso.ConcreteIndex(index(form.cmbCon));
    if (form.cmbKisoF >= 0) kiso.KisoFJiban(index(form.cmbKisoF));
    // These two are written without a guard: an empty combo stores 0, the unset index.
    kiso.BaseCalcBarIndex(index(form.cmbBase));
    kiso.FGCalcBarIndex(index(form.cmbFG));
    kiso.KisoFFactor(*factor);
    kiso.VtFGCalcType(Flag(form.chkVtFGCalcType));

    kiso.Kiso1FLoad(Flag(form.chk1FLoad));
    gene.Kiso1FLoad(kiso.Kiso1FLoad());
    // Must run before the box is read on the next line, because Load1FDefault puts its result into
    // that box. Both objects then end with the same load, which is what the warning in GetKisoCls
    // compares.
    if (form.chk1FLoad && Num(form.txt1FLoad) == 0) Load1FDefault(gene, kiso, form);
    kiso.Load1F(Num(form.txt1FLoad));
    gene.Load1F(kiso.Load1F());

    kiso.FGMomentH(Num(form.txtGMH) / 10);
    kiso.Fweight(*weight);
    // An empty formula box does not erase the kept formula. The length and area below go further:
    // with an empty formula their number is not stored either, so the pair that KisoKindChange
    // blanks for the current kind survives in kiso.
    if (!form.txtFW.empty()) kiso.KisoWeightStr(form.txtFW);
    kiso.TotalW(Num(form.txtTotalW));
    kiso.SnowWL(Num(form.txtSnowL));
    kiso.SnowWS(Num(form.txtSnowS));
    if (!form.txtFL.empty()) kiso.SetFLength(Num(form.txtFm), form.txtFL);
    // Rounded to three places, matching the "0.000" format in which the span is shown.
    kiso.FGSpan(RoundHalfEvenF(Num(form.txtGspan), 3));
    if (!form.txtBeta.empty()) kiso.SetBetaA(Num(form.txtBetaA), form.txtBeta);
    kiso.SetDt(Num(form.txtKaburiU), Num(form.txtKaburiD));
    kiso.SetMt(Num(form.txtMo), form.txtMt, Num(form.txtML), Num(form.txtMmL));
    return true;
}

// Switches the form and both objects to the kind at a combo index of 0 to 2, then fills the
// figures that kind uses; other indexes, including -1 for no selection, are ignored. Kind 2 works
// with the base area, kinds 1 and 3 with the foundation length.
void KisoKindChange(VQGene& gene, VQKiso& kiso, KisoForm& form, int index) {
    if (index < 0 || index > 2) return;
    const auto kind = static_cast<int16_t>(index + 1);
    // Compared before the new kind is stored below, otherwise the message asking to reconsider the
    // self-weight could never appear.
    if (kind != kiso.KisoSyubetu()) MsgBox("基礎自重など再検討ください。");
    form.fraKiso = index == 0 ? 0 : 1;
    form.beta3WShown = index == 2;
    form.cmbKiso = index;
    form.KisoKind = kind;
    gene.KisoNameIndex(kind);
    kiso.KisoSyubetu(kind);

    form.txtBetaAEnabled = true;
    form.txtFmEnabled = true;
    if (kind == 2) {
        form.txtFL.clear();
        form.txtFmEnabled = false;
        form.cmdAutoCalc0 = false;
        form.cmdAutoCalc2 = true;
        // The load is filled in ahead of the area and weight calculations further down. Kind 1
        // gets no default here.
        if (Num(form.txt1FLoad) == 0) Load1FDefault(gene, kiso, form);
        if (kiso.FbetaAStr().empty()) kiso.BetaAreaCalc(-1);
        form.txtBeta = kiso.FbetaAStr();
        form.txtBetaA = S(kiso.FbetaA());
    } else {
        form.cmdAutoCalc0 = true;
        form.cmdAutoCalc2 = false;
        form.txtBeta.clear();
        form.txtBetaAEnabled = false;
        // The getter computes and keeps a formula when there is none.
        form.txtFL = kiso.FLengthStr();
        // Read after the formula, since the getter above may only just have computed the length.
        form.txtFm = S(kiso.Flength());
        if (kind == 3 && Num(form.txt1FLoad) == 0) Load1FDefault(gene, kiso, form);
    }
    // An existing weight formula is kept even when the kind has changed, which is why the message
    // above asks for another look at it.
    if (kiso.KisoWeightStr().empty()) kiso.FGweightCalc(-1);
    form.txtFW = kiso.KisoWeightStr();
    form.txtFt = S(kiso.KisoWeight());
    form.txtMt = kiso.TentouMomentStr(-1);
    form.txtMo = S(kiso.TentouMoment());
    form.txtFeSEnabled = kind != 2;
}

// Copies results from kiso to the boxes of one group without storing any box: 1 length, 2 weight,
// 3 area, 4 overturning moment, and for other numbers the span and the bearing results.
void KisoFormRefreshInto(VQKiso& kiso, int16_t group, KisoForm& form) {
    switch (group) {
        case 1:
            form.txtFm = S(kiso.Flength());
            form.txtFL = kiso.FLengthStr();
            break;
        case 2:
            form.txtFt = S(kiso.KisoWeight());
            form.txtFW = kiso.KisoWeightStr();
            break;
        case 3:
            form.txtBetaA = S(kiso.FbetaA());
            form.txtBeta = kiso.FbetaAStr();
            break;
        case 4:
            form.txtMo = S(kiso.TentouMoment());
            form.txtMt = kiso.TentouMomentStr(-1);
            break;
        default:
            form.txtGspan = FormatNumber(kiso.FGSpan(), "0.000");
            form.txtFeL = S(kiso.KisoFValue());
            form.txtFSs = S(kiso.KisoFSnowS());
            form.txtFLs = S(kiso.KisoFSnowL());
            // A value of 0 or less leaves the old text in the box.
            if (kiso.KisoSFValue() > 0) form.txtFeS = S(kiso.KisoSFValue());
            break;
    }
}

// Handles the calculation buttons: 0 length, 1 weight, 2 base area, 3 overturning moment. The form
// is stored first so that the calculation sees the current entries; a false return means a bad
// index or a rejected number, and nothing was calculated.
bool KisoAutoCalc(VQGene& gene, VQKiso& kiso, KisoForm& form, int i) {
    if (i < 0 || i > 3) return false;
    if (!SetKisoCls(gene, kiso, form)) return false;
    const auto keep = [&](size_t k) { return form.chkCalcChange[k]; };
    if (i == 0) {
        // The figure on the form is kept only if its keep box is ticked and both number and
        // formula are present; a gap in either forces a new calculation.
        if (form.txtFL.empty() || form.txtFm.empty() || !keep(0))
            form.txtFm = S(kiso.BaseLengthCalc(-1));
        form.txtFL = kiso.FLengthStr();
        // A length of 0 only brings up a message; the page results are still worked out and the
        // call returns true.
        if (Num(form.txtFm) == 0) MsgBox("基礎の立ち上がり部のﾃﾞｰﾀ(１階梁）が設定されていません");
    } else if (i == 1) {
        if (form.txtFt.empty() || form.txtFW.empty() || !keep(1)) kiso.FGweightCalc(-1);
        form.txtFW = kiso.KisoWeightStr();
        form.txtFt = S(kiso.KisoWeight());
    } else if (i == 2) {
        // The length row's box decides here too, as in the check before a print.
        if (form.txtBetaA.empty() || form.txtBeta.empty() || !keep(0))
            form.txtBetaA = S(kiso.BetaAreaCalc(-1));
        form.txtBeta = kiso.FbetaAStr();
    } else {
        // The moment's keep box is unused: the button always computes.
        const int16_t kept = kiso.CalcChangeFlag(3);
        // The stored flag is 0 just while MtCalc runs and is put back afterwards, so the button
        // does not lose the setting.
        if (kept != 0) kiso.CalcChangeFlag(3, 0);
        kiso.MtCalc(-1);
        if (kept != 0) kiso.CalcChangeFlag(3, kept);
        form.txtMt = kiso.TentouMomentStr(-1);
        form.txtMo = S(kiso.TentouMoment());
    }
    // Runs after the chosen figure is settled and before the four results are read, so that the
    // boxes show values from this calculation.
    kiso.Fpage1Calc();
    form.txtFeL = S(kiso.KisoFValue());
    form.txtFSs = S(kiso.KisoFSnowS());
    form.txtFLs = S(kiso.KisoFSnowL());
    if (kiso.KisoSFValue() > 0) form.txtFeS = S(kiso.KisoSFValue());
    return true;
}

// Requires the outer height, FH + MH, to be no less than the inner one, TH + D. Equal sums such as
// 250 + 300 and 400 + 150 pass.
bool BetaSizeCheck(const KisoForm& form) {
    const double outer = static_cast<double>(Num(form.txtBetaFH)) + Num(form.txtBetaMH);
    const double inner = static_cast<double>(Num(form.txtBetaTH)) + Num(form.txtBetaD);
    // Rounding the difference first lets a shortfall of up to half a unit pass: -0.5 rounds to 0,
    // while -0.6 rounds to -1 and is reported.
    if (RoundHalfEven(outer - inner) < 0) {
        MsgBox("外部合計寸法が内部より小さいです", kOkOnly, "べた基礎寸法");
        return false;
    }
    return true;
}

// Collects its findings as lines that each end in CR LF; an empty result means there were none. It
// shows no message itself and leaves the form unchanged.
std::string KisoDataCheck(VQKiso& kiso, const KisoForm& form) {
    std::string out;
    const auto add = [&out](const char* text) {
        out += text;
        out += kCrLf;
    };
    // The formula value is narrowed to float before comparing, because the box was read as a
    // float: 0.1 as a double is not equal to 0.1f.
    const auto same = [](double a, float b) { return static_cast<float>(a) == b; };
    // A bearing, concrete or bar never set cannot be designed with.
    if (const std::string missing = kiso.MaterialsMissing(); !missing.empty()) add(missing.c_str());
    // A kept weight is tested in two stages: its formula must end in the number shown, and only
    // then is that number compared with a fresh calculation. At most one of the two messages is
    // added.
    if (form.chkCalcChange[1]) {
        const float shown = Num(form.txtFt);
        if (same(KisoFormulaValue(form.txtFW), shown)) {
            if (shown != kiso.FGweightCalc(0)) add("基礎重量  が 計算条件と異なる。");
        } else {
            add("基礎重量式と値  が 異なる。");
        }
    }
    if (form.chkCalcChange[0]) {
        // Position 1 is kind 2, checked by area; other positions are checked by length. Both
        // depend on keep box 0, as in KisoAutoCalc.
        if (form.cmbKiso == 1) {
            if (!same(KisoFormulaValue(form.txtBeta), Num(form.txtBetaA)))
                add("ﾍﾞﾀ基礎面積式と値 が 異なる。");
        } else if (!same(KisoFormulaValue(form.txtFL), Num(form.txtFm))) {
            add("基礎延長式と値 が 異なる。");
        }
    }
    // An empty or unreadable factor reads as 0 and is therefore reported as well.
    if (Num(form.txtFa) < 1) add("長期地反力検討に対する安全率が 1.0 未満になっている。");
    if (form.chkFGb && Num(form.txtFGb) == 0) add("防湿ｺﾝｸﾘｰﾄなどの重量が 0 になっている。");
    if (Num(form.txtGMH) == 0) add("曲げ有効成   が 0 になっている。");
    if (Num(form.txtKisoBD) == 0) add("布基礎底版厚さが 0 になっている。");
    if (Num(form.txtKisoNH) == 0) add("土かぶり厚さが 0 になっている。");
    if (Num(form.txtKisoTB) == 0) add("立ち上がり巾が 0 になっている。");
    if (Num(form.txtKisoTH) == 0) add("GLからの立ち上がり高さが 0 になっている。");
    // The span and the load width matter only to the overturning check, so zeros there are not
    // reported while it is off.
    if (form.chkKisoTM) {
        if (Num(form.txtML) == 0) add("転倒ﾓｰﾒﾝﾄ検討のｽﾊﾟﾝが 0 になっている。");
        if (Num(form.txtMmL) == 0) add("転倒ﾓｰﾒﾝﾄの負担長さが 0 になっている。");
    }
    return out;
}

}  // namespace zel
