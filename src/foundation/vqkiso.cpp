/*
 * Keeps the foundation settings of a project: setters check a value, convert it to the stored unit
 * and in many cases mark the document changed. KisoSave writes the state as text records, and
 * KisoReadA and KisoRead3 take two of them back by field position, so writer and readers must keep
 * the same field order. KisoReadA tolerates short or unreadable input, while KisoRead3 refuses it
 * with an exception. The last part gathers the foundation loads per column, which ColmWPCalc
 * clears and builds anew from the members of level 1.
 */
#include "foundation/vqkiso.h"

#include <cmath>
#include <stdexcept>

#include "common/numrules.h"
#include "loads/axial_tables.h"
#include "loads/line_loads.h"
#include "loads/point_loads.h"
#include "materials/vqdatabase.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "project/project_file.h"
#include "project/vqgene.h"

namespace zel {

namespace {

// One field read by itself: a missing or unreadable one keeps the value.
bool Number(const std::vector<std::string>& f, size_t i, float& out) {
    // The size limit keeps the conversion to float below within range.
    const std::optional<double> v = FieldNumberIf(f, i);
    if (!v || std::fabs(*v) > 3.4e38) return false;
    out = static_cast<float>(*v);
    return true;
}
bool Whole(const std::vector<std::string>& f, size_t i, int16_t& out) {
    float v = 0;
    // The range is tested before the cast, since converting a float that does not fit into int16_t
    // is undefined. A fraction is rounded, halves to even: 2.5 becomes 2.
    if (!Number(f, i, v) || std::fabs(v) > 32767.0f) return false;
    out = static_cast<int16_t>(RoundHalfEven(v));
    return true;
}
// Leading-number reading (0 when there is none).
float Leading(const std::vector<std::string>& f, size_t i) {
    // Unlike Number, this gives 0 for a missing field, so the caller's old value is overwritten.
    const double v = i < f.size() ? Val(TrimText(f[i])) : 0.0;
    return std::isfinite(v) && std::fabs(v) <= 3.4e38 ? static_cast<float>(v) : 0.0f;
}
// A field that must be there and be a number.
float Strict(const std::vector<std::string>& f, size_t i) {
    float v = 0;
    if (!Number(f, i, v)) throw std::invalid_argument("KISO3 の値が読めません");
    return v;
}
int16_t StrictWhole(const std::vector<std::string>& f, size_t i) {
    const float v = Strict(f, i);
    // Same range as Whole, but a value outside it throws instead of being skipped.
    if (std::fabs(v) > 32767.0f) throw std::invalid_argument("KISO3 の値が範囲外です");
    return static_cast<int16_t>(RoundHalfEven(v));
}

std::string S(float v) { return ShortestText(v); }

}  // namespace

void VQKiso::KisoSyubetu(int16_t kind) {
    // The general-items dialog sets the stored kind again when it only shows it.
    if (kind < 1 || kind > 3 || kind == kisoSyubetu_) return;
    kisoSyubetu_ = kind;
    DocumentChanged(owner_);
}

void VQKiso::KisoFJiban(int16_t index) {
    const VQdatabase* db = MaterialDatabase();
    // Rows count from 1. Setting the current row again is not skipped: it reads the bearing from
    // the database once more.
    if (!db || index < 1 || index > db->KisoFCount()) return;
    kisoFJiban_ = index;
    kisoFLong_ = db->KisoFValue(index);
    kisoFShort_ = 2 * kisoFLong_;
    DocumentChanged(owner_);
}

void VQKiso::KisoFFactor(float factor) {
    // Written as a negated test so that NaN is refused too.
    if (!(factor > 1.0f)) return;
    kisoFFactor_ = factor;
    DocumentChanged(owner_);
    VQGene* gene = owner_ ? owner_->Gene() : nullptr;
    // The own value is already stored here, so anything the general items call in turn sees the
    // new factor. Testing for a difference keeps two sides that agree from setting each other
    // again.
    if (gene && gene->KisoFFactor() != factor) gene->KisoFFactor(factor);
}

void VQKiso::BaseWidth(float mm) {
    // Because of the minimum, passing 0 stores 300 and does not bring back the unset state that
    // reads as 800.
    baseWidth_ = mm < 300 ? 300.0f : mm;
    DocumentChanged(owner_);
}

void VQKiso::SnowCheck(int16_t flag) {
    snowCheck_ = flag;
    DocumentChanged(owner_);
}

void VQKiso::ConcreteIndex(int16_t index) {
    const VQdatabase* db = MaterialDatabase();
    // Row 0 is accepted here, unlike in KisoFJiban, and the document is not marked changed. The
    // strength is kept as a whole number.
    if (!db || index < 0 || index > db->ConcreteCount()) return;
    concreteIndex_ = index;
    concreteFc_ = static_cast<int16_t>(RoundHalfEven(db->ConcreteValue(index)));
}

void VQKiso::SteelIndex(int16_t index) {
    const VQdatabase* db = MaterialDatabase();
    if (!db || index < 0 || index > db->BarCount()) return;
    steelIndex_ = index;
    steelF_ = db->BarValue(index);
}

void VQKiso::SetKisoSize(float b, float bd, float tb, float nh, float th) {
    // B is stored in metres and at least 0.3, the other sizes in centimetres without a minimum: b
    // = 250 gives 0.3, bd = 150 gives 15.
    nunoB_ = b / 1000 < 0.3f ? 0.3f : b / 1000;
    nunoBD_ = bd / 10;
    nunoTB_ = tb / 10;
    nunoNH_ = nh / 10;
    nunoTH_ = th / 10;
}

void VQKiso::SetBetaSize(const std::array<float, 5>& mm) {
    betaMH_ = mm[0] / 10;
    betaD_ = mm[1] / 10;
    betaTB_ = mm[2] / 10;
    betaTH_ = mm[3] / 10;
    betaFH_ = mm[4] / 10;
    // SetKisoSize writes the same member, so whichever of the two runs last decides the width.
    nunoTB_ = mm[2] / 10;  // the default ground-beam width
    DocumentChanged(owner_);
}

void VQKiso::KisoReadA(const std::string& value) {
    if (value.empty()) return;
    const std::vector<std::string> f = SplitFields(value);
    const size_t n = f.size();
    // Fewer than 17 fields change nothing. Beyond that, the number of fields decides how far the
    // reading goes, and settings past the end of a short line mostly keep their values.
    if (n <= 16) return;
    Number(f, 0, fgMomentH_);
    Number(f, 1, totalW_);
    Number(f, 2, nunoWeight_);
    nunoWeightStr_ = f[3];
    Number(f, 4, flength_);
    flengthStr_ = f[5];
    // The per-kind moments come back with KISO3.
    Number(f, 6, mtValue_);
    mtValueStr_ = f[7];
    Number(f, 8, tentouSpan_);
    Number(f, 9, tentouWidth_);
    Number(f, 10, vtAxis_);
    Whole(f, 11, vtColmNo_);
    Number(f, 12, vtSpan_);
    Number(f, 13, fgSpan_);
    Number(f, 14, hensinE_);
    Number(f, 15, fgPit_);
    Number(f, 16, nejireWidth_);
    DocumentChanged(owner_);
    if (n == 17) return;
    // Number copes with an index past the end, but a text is taken directly from f and needs its
    // own size test.
    Number(f, 17, fbetaA_);
    if (n > 18) fbetaAStr_ = f[18];
    Number(f, 19, dt1_);
    Number(f, 20, dt2_);
    if (n <= 21) return;
    // The sizes are in millimetres in the file and in centimetres here. Once field 21 exists, all
    // five are overwritten, and one that is missing or has no leading number becomes 0.
    betaTB_ = Leading(f, 21) / 10;
    betaTH_ = Leading(f, 22) / 10;
    betaD_ = Leading(f, 23) / 10;
    betaFH_ = Leading(f, 24) / 10;
    betaMH_ = Leading(f, 25) / 10;
    betaWeight_ = Leading(f, 26);
    if (n > 27) betaWeightStr_ = f[27];
    if (n <= 28) return;
    Whole(f, 28, getNSLflag_);
    if (n <= 29) return;
    // Stored as read, without the 300 minimum of the setter; a 0 reads as 800 through BaseWidth().
    baseWidth_ = Leading(f, 29);
    if (n <= 30) return;
    Whole(f, 30, vtFGCalcType_);
}

void VQKiso::KisoRead3(const std::string& value) {
    const std::vector<std::string> f = SplitFields(value);
    // Fields 0 to 10: snow flag, floor load, strip moment and text, four keep flags, mat moment
    // and text, floor load flag.
    if (f.size() < 11) throw std::invalid_argument("KISO3 の値が足りません");
    // Everything is read before anything is stored: a bad line changes nothing.
    const int16_t snow = StrictWhole(f, 0);
    const float load = Strict(f, 1);
    const float strip = Strict(f, 2);
    std::array<int16_t, 4> keep{};
    for (size_t i = 0; i < keep.size(); ++i) keep[i] = StrictWhole(f, 4 + i);
    const float mat = Strict(f, 8);
    const int16_t floorLoad = StrictWhole(f, 10);
    snowCheck_ = snow;
    load1F_ = load;
    tentouMoment_[1] = strip;
    tentouMomentStr_[1] = MarkToBreaks(f[3]);
    calcChangeFlag_ = keep;
    tentouMoment_[2] = mat;
    tentouMomentStr_[2] = MarkToBreaks(f[9]);
    kiso1FLoad_ = floorLoad;
    DocumentChanged(owner_);
}

void VQKiso::KisoSave(std::string& out) const {
    // The position in this list is the field index KisoReadA uses. Dt1(), Dt2() and BaseWidth()
    // are written through their getters, so unset values go out as 50, 70 and 800 and are ordinary
    // set values after reading.
    const std::vector<std::string> a{S(fgMomentH_),
                                     S(totalW_),
                                     S(nunoWeight_),
                                     nunoWeightStr_,
                                     S(flength_),
                                     flengthStr_,
                                     S(tentouMoment_[1]),
                                     BreaksToMark(tentouMomentStr_[1]),
                                     S(tentouSpan_),
                                     S(tentouWidth_),
                                     S(vtAxis_),
                                     std::to_string(vtColmNo_),
                                     S(vtSpan_),
                                     S(fgSpan_),
                                     S(hensinE_),
                                     S(fgPit_),
                                     S(nejireWidth_),
                                     S(fbetaA_),
                                     fbetaAStr_,
                                     S(Dt1()),
                                     S(Dt2()),
                                     S(betaTB_ * 10),
                                     S(betaTH_ * 10),
                                     S(betaD_ * 10),
                                     S(betaFH_ * 10),
                                     S(betaMH_ * 10),
                                     S(betaWeight_),
                                     betaWeightStr_,
                                     std::to_string(getNSLflag_),
                                     S(BaseWidth()),
                                     std::to_string(vtFGCalcType_)};
    std::string line = "KISOA =";
    for (size_t i = 0; i < a.size(); ++i) line += (i ? "," : "") + a[i];
    out += line + "\r\n";
    // Record 1 is written even when emptied; later emptied records are not.
    for (size_t i = 0; i < addData_.size(); ++i) {
        // Leaving out an emptied record moves the later ones up: with records 1 and 3 filled and 2
        // empty, two lines are written and the old record 3 stands second.
        if (i > 0 && addData_[i].empty()) continue;
        out += (i == 0 ? "KISO2 =" : " =") + addData_[i] + "\r\n";
    }
    // Same eleven fields in the same order as KisoRead3 expects. The texts are held with line
    // breaks and are turned back to the mark so that the record stays on one line.
    std::string k3 = "KISO3 =" + std::to_string(snowCheck_) + "," + S(load1F_) + "," +
                     S(tentouMoment_[1]) + "," + BreaksToMark(tentouMomentStr_[1]);
    for (int16_t flag : calcChangeFlag_) k3 += "," + std::to_string(flag);
    k3 += "," + S(tentouMoment_[2]) + "," + BreaksToMark(tentouMomentStr_[2]) + "," +
          std::to_string(kiso1FLoad_);
    out += k3 + "\r\n";
    out += "KISOTM =" + std::to_string(kisoTMcheck_) + "\r\n";
    // Older files have no comment line.
    if (!sComment_.empty()) out += "KISOSCOMMENT =" + sComment_ + "\r\n";
}

void VQKiso::ColmWPAdd(int32_t column, int32_t load) {
    if (load == 0 || column < 1) return;
    // The index is the column number itself, so the list grows to column + 1 entries; the new ones
    // start at 0 and existing sums stay.
    if (static_cast<size_t>(column) >= colmWP_.size())
        colmWP_.resize(static_cast<size_t>(column) + 1);
    colmWP_[static_cast<size_t>(column)] += load;
    colmWPAddFlag_ = 1;
}

int32_t VQKiso::ColmWP(int32_t column) const {
    return column >= 1 && static_cast<size_t>(column) < colmWP_.size()
               ? colmWP_[static_cast<size_t>(column)]
               : 0;
}

void VQKiso::ColmWPCalc() {
    // Starting again from 0 keeps a second run from adding the same loads twice. The extra entry
    // is for slot 0, which is not used.
    colmWP_.assign(static_cast<size_t>(gMembers.plain[kind::kColm].Capacity()) + 1, 0);
    colmWPAddFlag_ = 0;
    colmWPReady_ = 1;
    int32_t unit = 0;
    // Line loads, point loads and auxiliary walls follow in turn; a line member without weight is
    // not placed.
    EachUsedMember(kind::kWload, 1, [&](int32_t n, const MemberRec& m) {
        if (LineMemberWeight(m, kind::kWload, unit) != 0)
            LineLoadPlace(m, 1, kind::kWload, n, unit, 1);
    });
    EachUsedMember(kind::kPload, 1, [&](int32_t n, const MemberRec& m) {
        PointLoadTransfer(PointLoadValue(m), m.x1, m.y1, 1, kind::kPload, static_cast<int16_t>(n),
                          1, false, 0.0f);
    });
    EachUsedMember(kind::kTumakabe, 1, [&](int32_t n, const MemberRec& m) {
        if (LineMemberWeight(m, kind::kTumakabe, unit) != 0)
            LineLoadPlace(m, 1, kind::kTumakabe, n, unit, 1);
    });
    for (size_t c = 1; c < ColumnForceTotals.size(); ++c)
        ColumnForceTotals[c][0] = ColumnForceTotals[c][1];
    // Needs the copy above, since it reads row 0. Entries 1 and 2 are added and turned from N into
    // kN, so 120000 and 35000 give 155; a total weight set or read before is replaced.
    totalW_ = static_cast<float>(
        (static_cast<double>(ColumnForceTotals[1][0]) + ColumnForceTotals[2][0]) / 1000.0);
}

}  // namespace zel
