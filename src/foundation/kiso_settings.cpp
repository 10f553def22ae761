// The foundation object's settings taken over from the general items, its
// section sizes, the values kept with their formula texts and the loads.
#include <cmath>
#include <utility>

#include "common/apptype.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "foundation/vqkiso.h"
#include "loads/axial_tables.h"
#include "materials/vqdatabase.h"
#include "project/project_file.h"
#include "project/vqgene.h"

namespace zel {

namespace {

void Fatal(const std::string& text) {
    // Without a collector the message is dropped, so callers must still go by the return value.
    if (VQError* c = ErrCollector()) c->VQ_FatalError(home::kFoundation, text);
}

// A text kept in a line of comma-separated values: a comma would shift
// every later value of the line.
std::string LineText(const std::string& text) { return FieldText(text); }

int16_t FcOf(const VQdatabase* db, int16_t index) {
    const float fc = db ? db->ConcreteValue(index) : 0.0f;
    // A value that does not fit 16 bits becomes 0 and is then treated like a material that was not
    // set.
    return std::fabs(fc) < 32767.0f ? static_cast<int16_t>(RoundHalfEven(fc)) : int16_t{0};
}

// The refusal naming each value that is 0 and where the user sets it.
std::string MissingText(float bearing, int16_t fc, float bar) {
    std::string missing;
    // Each unset value adds its name to the list, and if all are set the result is an empty text.
    for (const auto& [unset, name] : {std::pair{bearing == 0, "許容地耐力度 (地耐力)"},
                                      std::pair{fc == 0, "ｺﾝｸﾘｰﾄ F28"},
                                      std::pair{bar == 0, "鉄筋の種類"}})
        if (unset) missing += std::string(missing.empty() ? "" : "、") + name;
    if (missing.empty()) return "";
    return "基礎用使用材料取得に失敗しました : " + missing +
           " が設定されていません。一般事項設定の「基礎」で設定してください。";
}

}  // namespace

// Makes the same test as GetKisoGene but stores nothing and raises no error, so it can be asked
// beforehand. Without a database all three values count as 0 and are all named.
std::string VQKiso::MaterialsMissing() const {
    const VQGene* g = owner_ ? owner_->Gene() : nullptr;
    // As the take-over: these buildings need none of the three.
    if (!g || g->MixStructure() != 0 || CurrentAppType == kAppVedodiza ||
        CurrentAppType == kAppVivozorud)
        return "";
    const VQdatabase* db = MaterialDatabase();
    return MissingText(db ? db->KisoFValue(g->KisoFIndex()) : 0.0f,
                       FcOf(db, g->ConcreteIndex()),
                       db ? db->BarValue(g->SteelBarIndex()) : 0.0f);
}

// Copies the general items into the object and returns 1 when the three materials are there or are
// not needed. It returns 0 without general items, or after a fatal message naming what is unset.
int16_t VQKiso::GetKisoGene() {
    VQGene* g = owner_ ? owner_->Gene() : nullptr;
    if (!g) return 0;
    // These cases succeed before anything is copied, so the members and geneLoaded_ keep their
    // former values.
    if (g->MixStructure() != 0 || CurrentAppType == kAppVedodiza ||
        CurrentAppType == kAppVivozorud)
        return 1;
    const VQdatabase* db = MaterialDatabase();
    kisoFLong_ = db ? db->KisoFValue(g->KisoFIndex()) : 0.0f;
    // The short-term bearing value is derived as twice the long-term one: 30 gives 60.
    kisoFShort_ = 2 * kisoFLong_;
    kisoTMcheck_ = g->KisoTMcheck();
    concreteIndex_ = g->ConcreteIndex();
    concreteFc_ = FcOf(db, concreteIndex_);
    steelIndex_ = g->SteelBarIndex();
    steelF_ = db ? db->BarValue(steelIndex_) : 0.0f;
    kisoWCheck_ = g->KisoWCheck();
    kisoBousitu_ = g->KisoBousitu();
    kisoBousituWeight_ = g->KisoBousituWeight();
    // A factor of 1 or less is not taken over, and the member keeps what it had.
    if (const float factor = g->KisoFFactor(); factor > 1.0f) kisoFFactor_ = factor;
    kisoSyubetu_ = g->KisoNameIndex();
    // KisoSizeLoad branches on kisoSyubetu_, so the kind has to be stored first. It reports a size
    // failure itself; the return value here depends on the materials alone.
    KisoSizeLoad();
    // The product is zero as soon as one of the three is, which tests them together.
    if (kisoFShort_ * static_cast<float>(concreteFc_) * steelF_ != 0) {
        kanamonoMode_ = owner_->CalcCondition_Kanamono();
        geneLoaded_ = 1;
        return 1;
    }
    Fatal(MissingText(kisoFLong_, concreteFc_, steelF_));
    return 0;
}

// Fills the nuno members for the current kind. Kind 1 reads the general items, turning a width of
// 450 into 0.45 and the other sizes from 150 into 15.
int16_t VQKiso::KisoSizeLoad() {
    if (kisoSyubetu_ == 1) {
        if (const VQGene* g = owner_ ? owner_->Gene() : nullptr) {
            nunoB_ = g->BaseWidth() / 1000;
            nunoBD_ = g->BaseDepth() / 10;
            nunoTB_ = g->BaseT() / 10;
            nunoTH_ = g->BaseH() / 10;
            nunoNH_ = g->BaseF() / 10;
        }
    } else {
        // The other kinds copy their own sizes into the nuno members, so code such as
        // NunoWidthCheck can read nunoTB_ whatever the kind is. The width is held to at least 0.3.
        nunoBD_ = betaD_;
        nunoTB_ = betaTB_;
        nunoTH_ = betaTH_;
        nunoNH_ = betaFH_;
        if (nunoB_ < 0.3f) nunoB_ = 0.3f;
    }
    // One size of zero makes the whole product zero, so a single test covers all five.
    if (nunoTB_ * nunoBD_ * nunoNH_ * nunoTH_ * nunoB_ > 0) return 1;
    Fatal("基礎サイズ取得に失敗しました");
    return 0;
}

int16_t VQKiso::KisoSize(int16_t kind, std::array<float, 6>& sizes) {
    sizes.fill(0);
    if (kind == 1) {
        // KisoSizeLoad looks at the member and not at an argument, so the kind is switched to 1
        // for the call and then put back. The nuno members keep the values loaded by it.
        const int16_t stored = kisoSyubetu_;
        kisoSyubetu_ = 1;
        KisoSizeLoad();
        kisoSyubetu_ = stored;
        sizes = {0, nunoB_ * 1000, nunoBD_ * 10, nunoTB_ * 10, nunoTH_ * 10, nunoNH_ * 10};
    } else {
        sizes = {0, betaMH_ * 10, betaD_ * 10, betaTB_ * 10, betaTH_ * 10, betaFH_ * 10};
    }
    // Slot 0 is always 0 and is left out of the test.
    for (size_t i = 1; i < sizes.size(); ++i)
        if (sizes[i] == 0) return 0;
    return 1;
}

void VQKiso::SetDt(float dt1, float dt2) {
    dt1_ = dt1;
    dt2_ = dt2;
    DocumentChanged(owner_);
}

// ---- values with formula texts ----

std::string VQKiso::FLengthStr() {
    // An empty text means the length was not calculated yet, so the calculation is run on first
    // request.
    if (flengthStr_.empty()) BaseLengthCalc(-1);
    return MarkToBreaks(flengthStr_);
}

void VQKiso::SetFLength(float value, const std::string& text) {
    flength_ = value;
    flengthStr_ = LineText(text);
    DocumentChanged(owner_);
}

std::string VQKiso::FbetaAStr() const { return MarkToBreaks(fbetaAStr_); }

void VQKiso::SetBetaA(float value, const std::string& text) {
    fbetaA_ = value;
    fbetaAStr_ = LineText(text);
    DocumentChanged(owner_);
}

void VQKiso::Fweight(float value) {
    // One setter serves two members, chosen by the current kind; the kind must be set before the
    // weight.
    if (kisoSyubetu_ == 1)
        nunoWeight_ = value;
    else
        kisoWeightArea_ = value;
    DocumentChanged(owner_);
}

std::string VQKiso::KisoWeightStr() const {
    return MarkToBreaks(kisoSyubetu_ == 1 ? nunoWeightStr_ : betaWeightStr_);
}

void VQKiso::KisoWeightStr(const std::string& text) {
    (kisoSyubetu_ == 1 ? nunoWeightStr_ : betaWeightStr_) = LineText(text);
    DocumentChanged(owner_);
}

float VQKiso::TentouMoment() {
    // Slot 1 belongs to kind 1 and slot 2 to the other kinds together. A stored moment of 0 stands
    // for not yet calculated.
    const size_t k = kisoSyubetu_ == 1 ? 1 : 2;
    if (tentouMoment_[k] == 0) {
        // A kept moment comes back without being stored for the kind.
        const float kept = MtCalc(-1);
        if (tentouMoment_[k] == 0) return kept;
    }
    return tentouMoment_[k];
}

std::string VQKiso::TentouMomentStr(int16_t replace) {
    const size_t k = kisoSyubetu_ == 1 ? 1 : 2;
    if (tentouMomentStr_[k].empty()) MtCalc(-1);
    // With -1 the breaks are restored for display; other values give the text as stored.
    return replace == -1 ? MarkToBreaks(tentouMomentStr_[k]) : tentouMomentStr_[k];
}

void VQKiso::SetMt(float moment, const std::string& text, float span, float width) {
    const size_t k = kisoSyubetu_ == 1 ? 1 : 2;
    tentouMoment_[k] = moment;
    // This text is stored with its breaks already restored, after LineText has dealt with the
    // commas.
    tentouMomentStr_[k] = MarkToBreaks(LineText(text));
    tentouSpan_ = span;
    tentouWidth_ = width;
    DocumentChanged(owner_);
}

std::string VQKiso::MtValueStr() const { return MarkToBreaks(mtValueStr_); }

int16_t VQKiso::CalcChangeFlag(int16_t i) const {
    // An index outside 0 to 3 reads as 0, and the setter ignores it.
    return i >= 0 && i < 4 ? calcChangeFlag_[static_cast<size_t>(i)] : int16_t{0};
}

void VQKiso::CalcChangeFlag(int16_t i, int16_t flag) {
    if (i < 0 || i >= 4) return;
    calcChangeFlag_[static_cast<size_t>(i)] = flag;
    DocumentChanged(owner_);
}

std::string VQKiso::SComment() const { return MarkToBreaks(sComment_); }

void VQKiso::SComment(const std::string& text) {
    // Breaks are turned into marks on storing and back on reading, so the comment stays on one
    // line while kept.
    sComment_ = BreaksToMark(text);
    DocumentChanged(owner_);
}

// ---- loads ----

float VQKiso::TotalW() {
    // Zero means not yet known, so the sum is formed at first use, in kN: 120000 and 80000 give
    // 200. Setting 0 has it formed again.
    if (totalW_ == 0)
        totalW_ = static_cast<float>(
            (static_cast<double>(ColumnForceTotals[1][0]) + ColumnForceTotals[2][0]) / 1000.0);
    return totalW_;
}

void VQKiso::TotalW(float v) {
    totalW_ = v;
    DocumentChanged(owner_);
}

float VQKiso::SnowWL() {
    if (snowWL_ == 0) {
        const VQGene* g = owner_ ? owner_->Gene() : nullptr;
        // The long-term snow case adds a share of the snow load, 70 percent if there are no
        // general items. With a total of 200 and snow of 30000 the result is 200 + 21 = 221.
        const float percent = g ? g->SnowLpercent() : 70.0f;
        snowWL_ = TotalW() + static_cast<float>(ColumnForceTotals[4][1] / 1000.0 * percent / 100.0);
    }
    return snowWL_;
}

void VQKiso::SnowWL(float v) {
    snowWL_ = v;
    DocumentChanged(owner_);
}

float VQKiso::SnowWS() {
    // The short-term case adds the full snow load, 230 for the same figures. Once kept, the sum
    // does not follow a later change of TotalW until it is set to 0.
    if (snowWS_ == 0) snowWS_ = TotalW() + static_cast<float>(ColumnForceTotals[4][1] / 1000.0);
    return snowWS_;
}

void VQKiso::SnowWS(float v) {
    snowWS_ = v;
    DocumentChanged(owner_);
}

}  // namespace zel
