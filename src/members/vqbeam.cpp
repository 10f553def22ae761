/*
 * Turns comma-separated girder records into typed entries and back, and holds the per-level sizes
 * and species, the deflection limits and the stress minimums saved with them. A record passes
 * DataCheck, which settles its member number, then GirdRecordStore, which fills the slot and hands
 * size and species to BendGirdBDChange; ListString writes the same ten fields for Save. The
 * per-level arrays are indexed by the level itself, so their accessors ask LevelOk first. A second
 * list, filled by BendGirdAdd from the model's members, is kept apart from the records and is not
 * written by Save.
 */
#include "members/vqbeam.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "common/numrules.h"
#include "materials/vqdatabase.h"
#include "model/member_lookup.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "project/project_data.h"
#include "project/project_file.h"
#include "project/vqgene.h"

namespace zel {

namespace {

// A field as a whole 16-bit number (leading number, 0 for none).
int16_t Whole(const std::string& f) {
    // Halves go to the even neighbour, so "2.5" reads 2 and "3.5" reads 4. The range test comes
    // before the cast: "40000" gives 0 instead of wrapping to a negative number, and a NaN fails
    // both comparisons and gives 0 too.
    const double v = RoundHalfEven(Val(TrimText(f)));
    return v >= -32768 && v <= 32767 ? static_cast<int16_t>(v) : int16_t{0};
}
// Converting a double outside the float range is undefined, so the bound just below the largest
// float is tested first; anything beyond it reads 0.
float Real(const std::string& f) {
    const double v = Val(TrimText(f));
    return std::isfinite(v) && std::fabs(v) <= 3.4e38 ? static_cast<float>(v) : 0.0f;
}
// The tenth value of a record is the beam's member number. The check and
// the reader ask this one rule: a record of more values keeps it too.
constexpr size_t kNumberField = 9;
bool HasNumberField(const std::vector<std::string>& f) { return f.size() > kNumberField; }
}  // namespace

VQBeam::VQBeam(ProjectData* owner) : owner_(owner) {
    // The order of this array fixes the places in the limits text of GetDeltaValue. A stored 0
    // means "not set" and leaves the initial value of delta_, as does a missing database.
    if (VQdatabase* db = MaterialDatabase()) {
        const std::array<int16_t, 5> stored{db->Delta_GL(), db->Delta_07S(), db->Delta_GPS(),
                                            db->Delta_GPK(), db->Delta_35S()};
        for (size_t i = 0; i < stored.size(); ++i)
            if (stored[i] != 0) delta_[i] = stored[i];
    }
}

// Splits the record into f and normalises its member number, negative for a cantilever. f is
// changed even when the answer is false, so callers may use it only after true.
bool VQBeam::DataCheck(const std::string& record, std::vector<std::string>& f) {
    f.clear();
    if (record.empty()) return false;
    f = SplitFields(record);
    f[0] = TrimText(f[0]);
    // Val gives 0 for text without a leading number, so a record whose level is 0 or unreadable is
    // refused here.
    if (Val(f[0]) == 0 || f.size() < 2 || f[1].empty()) return false;
    if (f.size() < 9) return false;
    const std::string& name = f[1];
    const bool canti = name.find("CG") != std::string::npos;
    // The number written after "G" in the name wins over the field: a
    // substring test would let the level digit of 2G3 pass for 2.
    const size_t g = name.find('G');
    // `end` runs over the digits directly after the first G: "2G3" yields "3" and "2CG12" yields
    // "12". Without a G it stays npos and the loop is skipped.
    size_t end = g == std::string::npos ? g : g + 1;
    while (end != std::string::npos && end < name.size() &&
           std::isdigit(static_cast<unsigned char>(name[end])))
        ++end;
    const std::string digits =
        g != std::string::npos && end > g + 1 ? name.substr(g + 1, end - g - 1) : std::string();
    if (HasNumberField(f)) {
        const int16_t a = Whole(f[kNumberField]);
        if (!digits.empty()) {
            f[kNumberField] = canti ? "-" + digits : digits;
        } else if (canti && a > 0) {
            // The name has no digits to offer, so the field's number stays and only its sign is
            // brought in line with the CG name: 5 becomes -5, while -5 is left alone.
            f[kNumberField] = std::to_string(-a);
        }
    } else if (!digits.empty()) {
        // An older record without its number: the name's, as the number a
        // save writes is read back, so that a reopened project keeps it.
        f.push_back(canti ? "-" + digits : digits);
    }
    return true;
}

// Overwrites an existing slot; a bad slot or a short record is ignored without a message. f should
// come from DataCheck, which has already settled the tenth field.
void VQBeam::GirdRecordStore(size_t slot, const std::vector<std::string>& f) {
    if (slot >= records_.size() || f.size() < 9) return;
    GirdRecord& r = records_[slot];
    r.level = Whole(f[0]);
    r.name = f[1];
    r.x1 = Real(f[2]);
    r.y1 = Real(f[3]);
    r.x2 = Real(f[4]);
    r.y2 = Real(f[5]);
    r.species = Whole(f[6]);
    r.b = Whole(f[7]);
    r.d = Whole(f[8]);
    if (HasNumberField(f)) {
        r.number = Whole(f[kNumberField]);
    } else {
        // Reached when neither the record nor its name gave a number: the member lying along the
        // two end points supplies it. When 0 comes back or the value does not fit 16 bits,
        // r.number stays as it was.
        MemberRec segment;
        segment.x1 = r.x1;
        segment.y1 = r.y1;
        segment.x2 = r.x2;
        segment.y2 = r.y2;
        const GirdRef along = GirdAlongMember(r.level, segment);
        if (along != 0 && along >= -32768 && along <= 32767) r.number = static_cast<int16_t>(along);
    }
    // Has to come last, because the call passes on the number and section settled above.
    BendGirdBDChange(r.level, r.number, r.b, r.d, r.species, 1);
}

int16_t VQBeam::Add(const std::string& record) {
    std::vector<std::string> f;
    // The check runs before the list grows, so a refused record leaves no empty entry. 0 means
    // refused; otherwise the result is the 1-based row.
    if (!DataCheck(record, f)) return 0;
    records_.emplace_back();
    GirdRecordStore(records_.size() - 1, f);
    DocumentChanged(owner_);
    return static_cast<int16_t>(records_.size());
}

// The field order must match what GirdRecordStore reads. The number is written even when it is 0,
// so a saved record has its tenth field on the next load.
std::string VQBeam::ListString(const GirdRecord& r) {
    return std::to_string(r.level) + "," + r.name + "," + ShortestText(r.x1) + "," +
           ShortestText(r.y1) + "," + ShortestText(r.x2) + "," + ShortestText(r.y2) + "," +
           std::to_string(r.species) + "," + std::to_string(r.b) + "," + std::to_string(r.d) + "," +
           std::to_string(r.number);
}

std::vector<std::string> VQBeam::Records() const {
    std::vector<std::string> out;
    if (Count() == 0) return out;
    for (const GirdRecord& r : records_) out.push_back(ListString(r));
    return out;
}

// Keeps indexes inside the five-element arrays and limits them to the building: with 2 storeys,
// levels up to 3 pass. `lowest` is 2 for the sizes and 1 for the species.
bool VQBeam::LevelOk(int16_t level, int16_t lowest) const {
    return level >= lowest && level <= 4 && level <= gModel.StoreyCount + 1;
}

int16_t VQBeam::KaiB(int16_t level) const { return LevelOk(level, 2) ? kaiB_[level] : 0; }
void VQBeam::KaiB(int16_t level, int16_t value) {
    if (!LevelOk(level, 2)) return;
    kaiB_[level] = value;
    DocumentChanged(owner_);
}
int16_t VQBeam::KaiD(int16_t level) const { return LevelOk(level, 2) ? kaiD_[level] : 0; }
void VQBeam::KaiD(int16_t level, int16_t value) {
    if (!LevelOk(level, 2)) return;
    kaiD_[level] = value;
    DocumentChanged(owner_);
}

int16_t VQBeam::KaiMaterial(int16_t level) {
    if (!LevelOk(level, 1)) return 0;
    if (kaiMaterial_[level] != 0) return kaiMaterial_[level];
    if (owner_ && owner_->Gene()) {
        std::string name;
        int16_t index = 0, pit = 0;
        float b = 0, d = 0;
        if (owner_->Gene()->GetMaterial(3, name, index, b, d, pit) != 0)
            kaiMaterial_[level] = index;
    }
    return 0;
}

void VQBeam::KaiMaterial(int16_t level, float value) {
    if (!LevelOk(level, 1)) return;
    const int16_t old = kaiMaterial_[level];
    // The old value is compared with the rounded one, so setting 3.2 over a stored 3 does not
    // touch the columns, although the document is still marked changed.
    KaiMaterialRead(level, value);
    // The columns take the level's species whenever it changes.
    if (owner_ && kaiMaterial_[level] != old)
        owner_->BeamSpeciesToColumns(level, kaiMaterial_[level]);
}

// Passes on the species of every valid level that has one, whether or not it changed.
// KaiMaterialRead stores without informing the columns, so values set through it reach them by
// this call.
void VQBeam::KaiMaterialToColumns() {
    if (!owner_) return;
    for (int16_t level = 1; level < static_cast<int16_t>(kaiMaterial_.size()); ++level)
        if (LevelOk(level, 1) && kaiMaterial_[level] != 0)
            owner_->BeamSpeciesToColumns(level, kaiMaterial_[level]);
}

void VQBeam::KaiMaterialRead(int16_t level, float value) {
    if (!LevelOk(level, 1)) return;
    const double v = RoundHalfEven(value);
    kaiMaterial_[level] = v >= -32768 && v <= 32767 ? static_cast<int16_t>(v) : int16_t{0};
    DocumentChanged(owner_);
}

std::string VQBeam::GetDeltaValue() const { return WholesText(delta_.data(), delta_.size()); }

int16_t VQBeam::LetDeltaValue(const std::string& text) {
    FieldWholesInto(text, delta_.data(), delta_.size());
    DocumentChanged(owner_);
    return 0;
}

std::string VQBeam::GetStressMinValue() const {
    std::string s;
    for (size_t i = 0; i < stressMin_.size(); ++i)
        s += (i ? "," : "") + ShortestText(stressMin_[i]);
    return s;
}

int16_t VQBeam::LetStressMinValue(const std::string& text) {
    const std::vector<std::string> f = SplitFields(text);
    // Each field stands alone: one that gives no number, or one too large for a float, keeps its
    // present minimum while the others are still taken.
    for (size_t i = 0; i < stressMin_.size(); ++i)
        if (const auto v = FieldNumberIf(f, i); v && std::fabs(*v) <= 3.4e38)
            stressMin_[i] = static_cast<float>(*v);
    DocumentChanged(owner_);
    return 0;
}

void VQBeam::Save(std::string& out) const {
    AppendKeyRows(out, "VQGIRD", Records());
    // Writes the entries of levels 2 to 4 only: an array holding 0,0,105,120,0 gives "105,120,0".
    auto levels = [&](const char* key, const std::array<int16_t, 5>& v) {
        out += std::string(key) + " =" + std::to_string(v[2]) + "," + std::to_string(v[3]) + "," +
               std::to_string(v[4]) + "\r\n";
    };
    levels("VQGIRDMINB", kaiB_);
    levels("VQGIRDMIND", kaiD_);
    levels("VQGIRDJYUSYU", kaiMaterial_);
    out += "VQGIRDDELTA =" + GetDeltaValue() + "\r\n";
    out += "VQGIRDSTRESSMINVALUE =" + GetStressMinValue() + "\r\n";
    AppendKeyRows(out, "WINDBEAM", windBeams_);
}

// Level 0 stands for all levels, here and in OptionKaiDel.
int16_t VQBeam::OptionCount(int16_t level) const {
    int16_t n = 0;
    for (const GirdRecord& r : records_)
        if (level == 0 || r.level == level) ++n;
    return n;
}

int16_t VQBeam::OptionKaiDel(int16_t level) {
    if (level == 0) {
        // Tested before the clearing, since afterwards it could no longer be told whether there
        // was anything to remove.
        if (!records_.empty() || !windBeams_.empty()) DocumentChanged(owner_);
        CountClear();
        return 0;
    }
    const size_t before = records_.size();
    std::erase_if(records_, [level](const GirdRecord& r) { return r.level == level; });
    if (records_.size() != before) DocumentChanged(owner_);
    return Count();
}

void VQBeam::BendGirdAdd(float x1, float y1, float x2, float y2, int16_t level, int32_t number) {
    // Coordinates count as equal when their difference rounds to 0 at three decimals, so 1.0001
    // matches 1.0. The number is not compared: for the same level and ends the first entry stays.
    // The ends are compared in order, so a swapped pair is a separate entry.
    auto same = [](float a, float b) { return RoundHalfEven(static_cast<double>(a) - b, 3) == 0; };
    for (const BendGird& g : bendGirds_)
        if (g.level == level && same(g.x1, x1) && same(g.y1, y1) && same(g.x2, x2) &&
            same(g.y2, y2))
            return;
    BendGird g;
    g.level = level;
    g.x1 = x1;
    g.y1 = y1;
    g.x2 = x2;
    g.y2 = y2;
    g.number = number;
    MemberRec m;
    bool found = false;
    // The number's range selects the kind of member. On level 2, -3 becomes "2CG3", 3 becomes
    // "2G3", and 1003 also becomes "2G3" but is looked up as number 3 among the kRcGird members,
    // under level 2 whatever `level` is.
    if (number < 0) {
        g.name = std::to_string(level) + "CG" + std::to_string(-number);
        found = MemberGet(kind::kCgrd, level, -number, m) != 0;
    } else if (number <= 1000) {
        g.name = std::to_string(level) + "G" + std::to_string(number);
        found = MemberGet(kind::kGird, level, number, m) != 0;
    } else {
        g.name = std::to_string(level) + "G" + std::to_string(number - 1000);
        found = MemberGet(kind::kRcGird, 2, number - 1000, m) != 0;
    }
    // A member that is not found is still listed, with the species and section a new BendGird
    // starts with.
    if (found) {
        g.species = CInt(m.p1);
        g.b = CInt(m.p2);
        g.d = CInt(m.p3);
    }
    bendGirds_.push_back(g);
}

// i counts from 1, and "" answers an index outside the list. The name comes before the level here,
// the reverse of ListString, so this text cannot be fed to Add.
std::string VQBeam::BendGirdText(int16_t i) const {
    if (i < 1 || i > BendGirdCount()) return "";
    const BendGird& g = bendGirds_[static_cast<size_t>(i - 1)];
    return g.name + "," + std::to_string(g.level) + "," + std::to_string(g.species) + "," +
           std::to_string(g.b) + "," + std::to_string(g.d) + "," + std::to_string(g.number);
}

}  // namespace zel
