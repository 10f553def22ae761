/*
 * Holds the column settings by storey and turns them into the strengths a column calculation
 * reads. A per-storey value of 0 means unset: several getters fill it on first read from the
 * project-wide value or the material names, so reading can change the object. Calc drives the
 * preparation: start reads modes, section and heights, then the column, beam and sill steps write
 * the shared stress_ entries before StarderdCalc runs. The sill step comes after the column step
 * and rewrites the first timber storey's Fm, which the column step took from the sill value held
 * until then.
 */
#include "members/vqcolm.h"

#include <algorithm>

#include "common/field_values.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "common/vqmylib_text.h"
#include "loads/area_loads.h"
#include "loads/derived_values.h"
#include "materials/vqdatabase.h"
#include "members/vqbeam.h"
#include "model/member_values.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "project/design_rules.h"
#include "project/vqgene.h"

namespace zel {

double VQColm::RoundWhole(float v) { return RoundHalfEven(v); }

// Guards the per-storey arrays: storeys count from 1, with 3 as the ceiling even when the model
// has more. Setters that fail this test return without marking the document.
bool VQColm::InStorey(int16_t k) { return k >= 1 && k <= 3 && k <= gModel.StoreyCount; }

// Callers pass 1 for the sill, 2 for the column and 3 for the beam. Without an owner or general
// items the answer is empty, which WoodIndex turns into 0.
std::string VQColm::PartMaterial(int32_t part) const {
    if (!owner_ || !owner_->Gene()) return "";
    std::string name;
    int16_t index = 0, pit = 0;
    float b = 0, d = 0;
    if (owner_->Gene()->GetMaterial(part, name, index, b, d, pit) == 0) return "";
    return name;
}

// Width of the member the storey's columns stand on: the sill for the first timber storey, a beam
// above it. A sill without any known width gives 0, while the beam branch always ends in a
// positive width.
float VQColm::UnderWidth(int16_t storey) const {
    if (storey == std::max<int16_t>(gModel.FirstWoodStorey, 1)) {
        const VQGene* g = owner_ ? owner_->Gene() : nullptr;
        if (!g) return 0.0f;
        if (g->DodaiB() > 0) return g->DodaiB();
        std::string name;
        int16_t index = 0, pit = 0;
        float b = 0, d = 0;
        return g->GetMaterial(1, name, index, b, d, pit) != 0 && b > 0 ? b : 0.0f;
    }
    if (beam_ && beam_->KaiB(storey) > 0) return beam_->KaiB(storey);
    // No standard width set: the beams the storey is designed with, never
    // the column's own face.
    const VQGene* g = owner_ ? owner_->Gene() : nullptr;
    std::string name;
    int16_t index = 0, pit = 0;
    float b = 0, d = 0;
    if (g && g->GetMaterial(3, name, index, b, d, pit) != 0 && b > 0) return b;
    return 105.0f;
}

int16_t VQColm::WoodIndex(const std::string& name) const {
    VQdatabase* db = MaterialDatabase();
    return db && !name.empty() ? db->Wood().NameIndex(name) : int16_t{0};
}

// An empty own name means the general items decide, so the answer follows them until a name is
// set.
std::string VQColm::ColmMaterial() const {
    return colmMaterial_.empty() ? PartMaterial(2) : colmMaterial_;
}
void VQColm::ColmMaterial(const std::string& name) {
    colmMaterial_ = name;
    GetColmMaterial(0);
    DocumentChanged(owner_);
}
std::string VQColm::GirdMaterial() const {
    return girdMaterial_.empty() ? PartMaterial(3) : girdMaterial_;
}
void VQColm::GirdMaterial(const std::string& name) {
    girdMaterial_ = name;
    GetGirdMaterial(0);
    DocumentChanged(owner_);
}

int16_t VQColm::DodaiSpecies() const {
    // The project's sill species first: the general items and the sill
    // dialog change it without passing here, and the column checks and
    // their tables must not each keep a species of their own.
    VQdatabase* db = MaterialDatabase();
    const VQGene* g = owner_ ? owner_->Gene() : nullptr;
    // An index outside the wood list is passed over, and the search goes on with the name stored
    // here.
    if (db && g && g->DodaiIndex() >= 1 && g->DodaiIndex() <= db->Wood().WoodCount())
        return g->DodaiIndex();
    // A stored name settles the answer: if it is not in the wood list, the general items' sill
    // part is not asked.
    if (!dodaiMaterial_.empty()) return WoodIndex(dodaiMaterial_);
    if (!g) return 0;
    std::string name;
    int16_t index = 0, pit = 0;
    float b = 0, d = 0;
    return g->GetMaterial(1, name, index, b, d, pit) != 0 ? index : int16_t{0};
}

std::string VQColm::DodaiMaterial() const {
    const int16_t index = DodaiSpecies();
    VQdatabase* db = MaterialDatabase();
    if (db && index >= 1 && index <= db->Wood().WoodCount()) return db->Wood().WoodName(index);
    return dodaiMaterial_.empty() ? PartMaterial(1) : dodaiMaterial_;
}

// Accepts a plain name or a list entry such as "3 : name", of which the part after the first colon
// counts. A name without a wood index changes nothing.
void VQColm::DodaiMaterial(const std::string& name) {
    std::string text = name;
    size_t colon = text.find(':');
    if (colon != std::string::npos) text = VQmyLib::DelSpace(text.substr(colon + 1), 2);
    const int16_t index = WoodIndex(text);
    if (index <= 0) return;
    dodaiMaterial_ = text;
    DocumentChanged(owner_);
    // DodaiSpecies reads the general items first, so without this the old index there would hide
    // the new name.
    if (owner_ && owner_->Gene()) owner_->Gene()->DodaiIndex(index);
}

void VQColm::ColmB(const float& mm) {
    colmB_ = mm;
    DocumentChanged(owner_);
}
void VQColm::ColmD(const float& mm) {
    colmD_ = mm;
    DocumentChanged(owner_);
}
void VQColm::HozoB(int16_t mm) {
    hozoB_ = mm;
    DocumentChanged(owner_);
}
void VQColm::HozoD(int16_t mm) {
    hozoD_ = mm;
    DocumentChanged(owner_);
}

void VQColm::GirdHei(int16_t k, float m) {
    if (!InStorey(k)) return;
    girdHei_[k] = m;
    DocumentChanged(owner_);
}

namespace {
// Rounds to whole millimetres, halves to even: 104.5 gives 104, 105.5 gives 106. NaN and values
// outside int16 give 0, which the getters read as unset.
int16_t Mm(float v) {
    const double r = RoundHalfEven(v);
    return r >= -32768 && r <= 32767 ? static_cast<int16_t>(r) : int16_t{0};
}
}  // namespace

int16_t VQColm::ColmKaiB(int16_t k) {
    if (!InStorey(k)) return 0;
    // The first read copies the project-wide width. A later ColmB no longer reaches this storey,
    // but setting the storey to 0 makes the next read copy again.
    if (colmKaiB_[k] == 0) colmKaiB_[k] = Mm(colmB_);
    return colmKaiB_[k];
}
void VQColm::ColmKaiB(int16_t k, float mm) {
    if (!InStorey(k)) return;
    colmKaiB_[k] = Mm(mm);
    DocumentChanged(owner_);
}

int16_t VQColm::HozoKaiB(int16_t k) {
    if (!InStorey(k)) return 0;
    if (hozoKaiB_[k] == 0) {
        // Default is a quarter of the column width: 105 / 4 = 26.25 gives 26. It is kept in hozoB_
        // too, so storeys read later get the same value.
        if (hozoB_ == 0) hozoB_ = Mm(colmB_ / 4);
        hozoKaiB_[k] = hozoB_;
    }
    return hozoKaiB_[k];
}
void VQColm::HozoKaiB(int16_t k, float mm) {
    // The value must be smaller than the storey's column width; the negated comparison also
    // refuses NaN.
    if (!InStorey(k) || !(mm < ColmKaiB(k))) return;
    hozoKaiB_[k] = Mm(mm);
    DocumentChanged(owner_);
}

int16_t VQColm::HozoKaiD(int16_t k) {
    if (!InStorey(k)) return 0;
    if (hozoKaiD_[k] == 0) {
        // Five sixths of the column width: 105 x 5 / 6 = 87.5 rounds to the even 88.
        if (hozoD_ == 0) hozoD_ = Mm(colmB_ * 5 / 6);
        hozoKaiD_[k] = hozoD_;
    }
    return hozoKaiD_[k];
}
void VQColm::HozoKaiD(int16_t k, float mm) {
    if (!InStorey(k) || !(mm < ColmKaiB(k))) return;
    hozoKaiD_[k] = Mm(mm);
    DocumentChanged(owner_);
}

int16_t VQColm::ColmKaiMaterial(int16_t k) {
    if (!InStorey(k)) return 0;
    // Once found, the index stays when the material name changes; ColmMaterialClear or the setter
    // with 0 makes it be looked up again.
    if (colmKaiMaterial_[k] == 0) colmKaiMaterial_[k] = WoodIndex(ColmMaterial());
    return colmKaiMaterial_[k];
}
void VQColm::ColmKaiMaterial(int16_t k, int16_t index) {
    if (!InStorey(k)) return;
    colmKaiMaterial_[k] = index;
    DocumentChanged(owner_);
}

// For the first timber storey a known sill species is returned without being stored. The stored
// index serves the storeys above, and the first one only while no sill species is found.
int16_t VQColm::GirdKaiMaterial(int16_t k) {
    if (!InStorey(k)) return 0;
    // The first timber storey's columns bear on the sill: its species is
    // the sill's, even when the sill changed after this was stored.
    if (k == std::max<int16_t>(gModel.FirstWoodStorey, 1)) {
        if (const int16_t sill = DodaiSpecies(); sill > 0) return sill;
    }
    if (girdKaiMaterial_[k] == 0)
        girdKaiMaterial_[k] =
            WoodIndex(k == gModel.FirstWoodStorey ? DodaiMaterial() : GirdMaterial());
    return girdKaiMaterial_[k];
}
void VQColm::GirdKaiMaterial(int16_t k, int16_t index) {
    if (!InStorey(k)) return;
    girdKaiMaterial_[k] = index;
    DocumentChanged(owner_);
}

void VQColm::DodaiFmCheck(int16_t value) {
    if (value != 0 && value != 1) return;
    dodaiFmCheck_ = value;
    DocumentChanged(owner_);
}
void VQColm::GirdFmCheck(int16_t value) {
    if (value != 0 && value != 1) return;
    girdFmCheck_ = value;
    DocumentChanged(owner_);
}

void VQColm::ColmMaterialClear() {
    colmMaterial_.clear();
    // The indices must go with the name, or each storey would keep the species it had already
    // looked up.
    colmKaiMaterial_.fill(0);
    DocumentChanged(owner_);
}

// ---- preparing a calculation ----

namespace {

// Halves to even, as the strengths are rounded.
float Whole(double v) { return static_cast<float>(RoundHalfEven(v)); }

std::string AsciiLower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace

void VQColm::SujikaiExist() { braceMode_ = BraceHoukouExist(); }

// Returns 1 after a full preparation, 0 after an error and also after a modesOnly call, which
// refreshes the hardware, brace and snow modes but leaves section and heights alone.
int16_t VQColm::start(int16_t modesOnly) {
    try {
        hardwareMethod_ = owner_ ? owner_->CalcCondition_Kanamono() : int16_t{0};
        SujikaiExist();
        snowMode_ = 0;
        snowL_ = snowS_ = 0.0f;
        if (owner_ && owner_->Gene())
            SnowFactorsGet(AreaLoadSourceOf(*owner_->Gene(), owner_->Snow35S(),
                                            owner_->KoubaiCheck(), 0),
                           snowMode_, snowL_, snowS_);
        if (modesOnly != 0) return 0;
        // Only a section with a zero side is replaced. Lower-casing lets "120X105" split like
        // "120x105", into width 120 and depth 105; a text without an x leaves both sides as they
        // were.
        if (colmB_ * colmD_ == 0.0f && owner_ && owner_->Gene()) {
            const VQGene& g = *owner_->Gene();
            const std::string bd = AsciiLower(g.WoodBuiBD(g.WoodBuiNoIndex(2, "")));
            const size_t x = bd.find('x');
            if (x != std::string::npos) {
                colmB_ = static_cast<float>(Val(bd.substr(0, x)));
                colmD_ = static_cast<float>(Val(bd.substr(x + 1)));
            }
        }
        GetHeight();
        return 1;
    } catch (const std::exception& e) {
        ErrNgMsg(home::kColumns, std::string("ColmCls Start Error : ") + e.what());
        return 0;
    }
}

void VQColm::GetHeight() {
    // Cleared first so that storeys no longer timber, or no longer present, do not keep an old
    // height.
    kaiHeight_.fill(0.0f);
    for (int16_t k = std::max<int16_t>(gModel.FirstWoodStorey, 1);
         k <= std::min<int16_t>(gModel.StoreyCount, 3); ++k)
        kaiHeight_[k] = gModel.StoreyHeights[static_cast<size_t>(k)];
}

// Storey 0 means every timber storey. The first step that fails ends the chain, so the later ones
// do not run; its name is reported only when message is not 0.
int16_t VQColm::Calc(int16_t message, int16_t storey) {
    const char* missing = nullptr;
    start(0);
    if (GetColmMaterial(storey) == 0) missing = "柱材料ﾃﾞｰﾀ";
    else if (gModel.FirstWoodStorey < gModel.StoreyCount && !GetGirdMaterial(storey))
        missing = "梁材料ﾃﾞｰﾀ";
    else if (!GetDodaiMaterial()) missing = "土台材料ﾃﾞｰﾀ";
    else if (GetColmMaxN(storey) == 0) missing = "最大軸力ﾃﾞｰﾀ";
    if (missing) {
        if (message != 0) ErrNgMsg(home::kColumns, std::string("柱計算ﾃﾞｰﾀ取得エラー : ") + missing);
        return 0;
    }
    StarderdCalc(0);
    return 1;
}

// Keeps Fm and its third as a whole number: 500 / 3 gives 167. The storey is not checked here, so
// callers must have passed InStorey.
void VQColm::SetStoreyFm(int16_t k, float fm) {
    stress_[k].Fm = fm;
    stress_[k].fm = Whole(static_cast<double>(fm) / 3.0);
}

// For one storey the result is 1 or 0. For all, it is the number of valid storeys when none
// failed; otherwise only valid storeys above the first with a beam species count. With three
// storeys and no species on the first, the result can still be 2, and Calc goes on.
int16_t VQColm::GetColmMaterial(int16_t storey) {
    VQdatabase* db = MaterialDatabase();
    const int16_t first = std::max<int16_t>(gModel.FirstWoodStorey, 1);
    const int16_t top = std::min<int16_t>(gModel.StoreyCount, 3);
    const int16_t from = storey == 0 ? first : storey;
    const int16_t to = storey == 0 ? top : storey;
    int16_t valid = 0, validWithBeam = 0, examined = 0;
    for (int16_t j = from; j <= to; ++j) {
        if (!InStorey(j)) continue;
        ++examined;
        const int16_t species = ColmKaiMaterial(j);
        // The storey was already counted as examined, so skipping it makes the totals differ; its
        // earlier stresses stay in place.
        if (species <= 0 || !db) continue;
        const VQ_Wood& w = db->Wood();
        ColmStress& st = stress_[j];
        // Long-term is 1.1/3 and short-term 2/3 of the base strength: 2000 gives 733 and 1333.
        auto longTerm = [](float f) { return Whole(static_cast<double>(f) * 1.1 / 3.0); };
        auto shortTerm = [](float f) { return Whole(static_cast<double>(f) * 2.0 / 3.0); };
        st.fcL = longTerm(w.Fc(species));
        st.fbL = longTerm(w.Fb(species));
        st.fsL = longTerm(w.Fs(species));
        st.fcS = shortTerm(w.Fc(species));
        st.fbS = shortTerm(w.Fb(species));
        st.fsS = shortTerm(w.Fs(species));
        // One strength of 0 makes the product 0, so a single test covers all three.
        const double product = RoundHalfEven(RoundHalfEven(double(st.fcL) * st.fbL) * st.fsL);
        const bool ok = product > 0;
        if (ok) ++valid;
        if (j == first) {
            stress_[j].Fm = dodaiFm_;
            stress_[j].fm = Whole(dodaiFm_ / 3.0);
        } else {
            // The beam level with the storey's own number lies under its columns. Without a
            // species Fm becomes 0 here; in Calc, GetGirdMaterial sets it afterwards if it finds
            // one.
            const int16_t under = beam_ ? beam_->KaiMaterial(j) : int16_t{0};
            SetStoreyFm(j, under > 0 ? w.Fm(under) : 0.0f);
            if (under > 0 && ok) ++validWithBeam;
        }
    }
    if (storey != 0) return valid > 0 ? int16_t{1} : int16_t{0};
    return valid == examined ? valid : validWithBeam;
}

// With storey 0 the search starts above the first timber storey, which has a sill and no beam.
// Asked for that storey alone, it takes the sill's Fm and counts as found. One storey found is
// enough for true.
bool VQColm::GetGirdMaterial(int16_t storey) {
    VQdatabase* db = MaterialDatabase();
    const int16_t first = std::max<int16_t>(gModel.FirstWoodStorey, 1);
    const int16_t from = storey == 0 ? static_cast<int16_t>(first + 1) : storey;
    const int16_t to = storey == 0 ? std::min<int16_t>(gModel.StoreyCount, 3) : storey;
    bool any = false;
    for (int16_t k = from; k <= to; ++k) {
        if (!InStorey(k)) continue;
        if (k == first) {
            SetStoreyFm(k, dodaiFm_);
            any = true;
            continue;
        }
        int16_t species = beam_ ? beam_->KaiMaterial(k) : int16_t{0};
        if (species == 0 && owner_ && owner_->Gene()) {
            std::string name;
            int16_t index = 0, pit = 0;
            float b = 0, d = 0;
            if (owner_->Gene()->GetMaterial(3, name, index, b, d, pit) != 0 && index > 0) {
                species = index;
                // Handing the species to the beams lets them and the column checks use the same
                // one.
                if (beam_) beam_->KaiMaterial(k, species);
            }
        }
        if (species <= 0) continue;
        SetStoreyFm(k, db ? db->Wood().Fm(species) : 0.0f);
        any = true;
    }
    return any;
}

// On failure the previous sill strength stays. dodaiFm3_ is the unrounded third, unlike the fm
// that SetStoreyFm stores.
bool VQColm::GetDodaiMaterial() {
    const int16_t index = DodaiSpecies();
    VQdatabase* db = MaterialDatabase();
    if (index <= 0 || !db) return false;
    dodaiFm_ = db->Wood().Fm(index);
    dodaiFm3_ = dodaiFm_ / 3.0f;
    // The columns of the first timber storey bear on it: their bearing
    // strength is current even when the column stresses were derived first.
    const int16_t first = std::max<int16_t>(gModel.FirstWoodStorey, 1);
    if (InStorey(first)) SetStoreyFm(first, dodaiFm_);
    return true;
}

// Gives the data check the storey height less GirdHei: 2.8 and 0.15 give 2.65. Storeys below the
// first timber one or above the top give nothing.
void ColumnLengthValues(const VQColm& colm, int16_t s, FieldSink& out) {
    if (!MemberDesignEdition()) return;
    if (s < std::max<int16_t>(gModel.FirstWoodStorey, 1) || s > gModel.StoreyCount) return;
    const float h = gModel.StoreyHeights[static_cast<size_t>(s)];
    // A height its own rule refuses yields no length, since the difference would rest on a bad
    // value.
    if (!DesignRuleOf(DesignItem::kStoreyHeight).Accepts(DesignValueOf(h))) return;
    // Three decimals remove the noise of float heights, where 2.8 is held as slightly less.
    out.Add(RoundHalfEven(static_cast<double>(h) - colm.GirdHei(s), 3), "", s);
}

}  // namespace zel
