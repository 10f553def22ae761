// The project-file lines of the design conditions: CALCDATA and the lines
// that go with it. Two of their fields belong to the seismic weights and the
// bearing-wall specifications.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/numrules.h"
#include "document/vqdezedado.h"
#include "model/file_keys.h"
#include "model/member_text.h"
#include "walls/vqejiku.h"
#include "walls/vqejuryo.h"

namespace zel {

namespace {

// A field read as a number; false when it is missing or not a number.
bool FieldNumber(const std::vector<std::string_view>& f, int64_t index, double& out) {
    // The readers below work out indexes from counts written in the line itself, so an index may
    // be negative or past the end. `out` is set only on success, which lets a setting keep its
    // former value when its field is bad.
    if (index < 0 || index >= static_cast<int64_t>(f.size())) return false;
    const std::string_view t = fields::Trim(f[static_cast<size_t>(index)]);
    if (t.empty() || !IsNumeric(t)) return false;
    out = Val(t);
    return true;
}

bool FieldInt16(const std::vector<std::string_view>& f, int64_t index, int16_t& out) {
    double v = 0;
    if (!FieldNumber(f, index, v)) return false;
    // Rounded before the range test, so the test sees the value that will be stored: 32767.4
    // becomes 32767 and is taken, 32767.6 becomes 32768 and is refused. Halves go to the even
    // number, 2.5 to 2 and 3.5 to 4.
    v = RoundHalfEven(v);
    if (v < -32768.0 || v > 32767.0) return false;
    out = static_cast<int16_t>(v);
    return true;
}

// Index fields: an unreadable number counts as 0.
int64_t IndexField(const std::vector<std::string_view>& f, int64_t index) {
    double v = 0;
    // The limit keeps the cast defined and the sums of indexes far from overflow, whatever the
    // file holds.
    if (!FieldNumber(f, index, v) || v < -1e6 || v > 1e6) return 0;
    return static_cast<int64_t>(RoundHalfEven(v));
}

// Written with a leading blank when not negative.
std::string Signed(int16_t v) { return v >= 0 ? " " + std::to_string(v) : std::to_string(v); }

const std::string kCrLf = "\r\n";

}  // namespace

// ---- project-file lines ----

std::string VQdezeDado::CalcDataSaveText() {
    // Each field appended in place: no text made and copied per field.
    std::string s = "CALCDATA =0,5";
    const auto add = [&s](std::string_view t) {
        s += ',';
        s += t;
    };
    // The "0,5" at the head gives the first and last index of these values, and the "0,0" after
    // them is a second pair of bounds. CalcDataLineRead finds the later fields from both pairs, so
    // a change in the number of values needs the pair changed with it.
    for (int16_t v : condV_) add(Signed(v));
    s += ",0,0";
    add(Signed(condH_));
    add(std::to_string(condG_));
    add(std::to_string(condNeda_));
    add(std::to_string(condTaruki_));
    add(ShortestText(condShear_));
    add(std::to_string(snow35S_));
    add(std::to_string(ejuryo_ ? ejuryo_->SnowWei() : 0));
    s += kCrLf;
    s += "CALCDATAGIRDLOSS =";
    // The three values are entries 1 to 3; the reader shifts by one to match.
    s += ShortestText(condGValue_[1]);
    add(ShortestText(condGValue_[2]));
    add(ShortestText(condGValue_[3]));
    s += kCrLf;
    s += "CALCDATA1 =,0,3";
    // The text before these values starts with an empty field, which the reader's positions count
    // as field 0. The 3 in field 2 is the last index of this group, and the "0,1" further on
    // bounds the two values that follow it.
    for (int16_t v : condHensin_) add(Signed(v));
    s += ",0,1";
    add(Signed(condSoukan_));
    add(Signed(condGouseiRitu_));
    s += ",1";
    add(std::to_string(condKanamono_));
    add(std::to_string(condKanamonoN_));
    s += kCrLf;
    s += "HORIZONCALC = ";
    s += std::to_string(condHorizon_);
    s += kCrLf;
    return s;
}

std::string VQdezeDado::CalcOptionSaveText(const std::string& key) const {
    if (key == "HINCALCDATA")
        return "HINCALCDATA =" + Signed(condV_[0]) + "," + Signed(condV_[1]) + kCrLf;
    if (key == "FOJOCALC") {
        std::string s = "FOJOCALC =";
        for (size_t i = 0; i < fojyoCalc_.size(); ++i)
            s += (i ? "," : "") + std::to_string(fojyoCalc_[i]);
        return s + kCrLf;
    }
    // This option and KABERITUCALC are written only when they are 1. An empty text, also given for
    // an unknown key, means there is no line to save.
    if (key == "SNOW60CHECK") return koubaiCheck_ == 1 ? "SNOW60CHECK =1" + kCrLf : "";
    if (key == "Mix1FOut") return "Mix1FOut =" + std::to_string(mix1FOut_) + kCrLf;
    if (key == "KABERITUCALC") return condKaberitu_ == 1 ? "KABERITUCALC = 1" + kCrLf : "";
    return "";
}

// True means that the key belongs here, not that its fields were good: a missing or unreadable
// field leaves its setting as it was. False leaves the line to the caller.
bool VQdezeDado::CalcDataLineRead(const std::string& key, const std::string& value) {
    std::vector<std::string_view> f;
    fields::Split(value, ',', f);
    const int64_t count = static_cast<int64_t>(f.size());
    int16_t v = 0;
    const FileKeyInfo* taken = FileKeyExact(key);
    const FileKey k = taken ? taken->key : FileKey::kNone;
    if (k == FileKey::kCalcData) {
        int64_t lo = IndexField(f, 0);
        int64_t hi = IndexField(f, 1);
        // The bounds come from the file, so the index is also held to 0 to 5 and to the fields
        // present; a last index of 9 cannot write past the array.
        for (int64_t i = std::max<int64_t>(lo, 0); i <= hi && i <= 5 && i + 2 < count; ++i)
            if (FieldInt16(f, i + 2, v)) condV_[static_cast<size_t>(i)] = v;
        if (ejiku_) ejiku_->CalcDataSet(condV_);
        // The rest of the line moves with the two upper bounds. For a saved line n is 5, field 9
        // gives m = 0, and condH_ is read from field 10, the shear value from field 14 and the
        // snow settings from 15 and 16.
        const int64_t n = hi;
        const int64_t m = IndexField(f, n + 4);
        if (FieldInt16(f, n + 5 + m, v)) condH_ = v;
        if (FieldInt16(f, n + m + 6, v)) CalcCondition_G(v);
        if (FieldInt16(f, n + m + 7, v)) condNeda_ = v;
        if (FieldInt16(f, n + m + 8, v)) condTaruki_ = v;
        double shear = 0;
        if (FieldNumber(f, n + m + 9, shear)) condShear_ = static_cast<float>(shear);
        // A line of 15 fields ends with the shear value; the two snow settings then stay as they
        // are.
        if (count <= 15) return true;
        if (FieldInt16(f, n + m + 10, v)) snow35S_ = v;
        if (FieldInt16(f, n + m + 11, v) && ejuryo_) ejuryo_->SnowWei(v);
        return true;
    }
    if (k == FileKey::kCalcDataGirdLoss) {
        for (int64_t i = 0; i < 3; ++i) {
            double g = 0;
            if (FieldNumber(f, i, g))
                condGValue_[static_cast<size_t>(i + 1)] = static_cast<float>(g);
        }
        return true;
    }
    if (k == FileKey::kCalcData1) {
        // For a saved line a is 3, the bounds 0 and 1 stand in fields 7 and 8, and the two values
        // in 9 and 10. Then b is 10, which puts the hardware settings in fields 12 and 13.
        const int64_t a = IndexField(f, 2);
        const int64_t lo = IndexField(f, a + 4);
        const int64_t hi = IndexField(f, a + 5);
        for (int64_t j = lo; j <= hi && j <= 1; ++j) {
            if (j < 0 || !FieldInt16(f, a + 6 + (j - lo), v)) continue;
            if (j == 0)
                condSoukan_ = v;
            else
                condGouseiRitu_ = v;
        }
        const int64_t b = a + hi + 6;
        // A stored 2 is taken as 0 before it reaches the setter.
        if (FieldInt16(f, b + 2, v)) CalcCondition_Kanamono(v == 2 ? int16_t{0} : v);
        if (FieldInt16(f, b + 3, v)) condKanamonoN_ = v;
        return true;
    }
    if (k == FileKey::kHorizonCalc) {
        if (FieldInt16(f, 0, v)) CalcCondition_Horizon(v);
        return true;
    }
    if (k == FileKey::kKaberituCalc) {
        if (FieldInt16(f, 0, v)) CalcCondition_Kaberitu(v);
        return true;
    }
    if (k == FileKey::kHinCalcData) {
        // These are the first two values that CALCDATA also sets, so when a file has both lines
        // the one read later decides.
        for (int64_t i = 0; i < 2; ++i)
            if (FieldInt16(f, i, v)) condV_[static_cast<size_t>(i)] = v;
        return true;
    }
    if (k == FileKey::kFojoCalc) {
        for (int64_t i = 0; i < 6; ++i)
            if (FieldInt16(f, i, v)) fojyoCalc_[static_cast<size_t>(i)] = v;
        return true;
    }
    if (k == FileKey::kSnow60Check) {
        if (FieldInt16(f, 0, v)) KoubaiCheck(v);
        return true;
    }
    if (k == FileKey::kMix1FOut) {
        if (FieldInt16(f, 0, v)) mix1FOut_ = v;
        return true;
    }
    return false;
}

}  // namespace zel
