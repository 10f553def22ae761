#include "members/vqcolm.h"

#include <algorithm>

#include "common/numrules.h"
#include "common/vqmylib_text.h"
#include "materials/vqdatabase.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "project/vqgene.h"

namespace zel {

double VQColm::RoundWhole(float v) { return RoundHalfEven(v); }

bool VQColm::InStorey(int16_t k) { return k >= 1 && k <= 3 && k <= gModel.StoreyCount; }

std::string VQColm::PartMaterial(int32_t part) const {
    if (!owner_ || !owner_->Gene()) return "";
    std::string name;
    int16_t index = 0, pit = 0;
    float b = 0, d = 0;
    if (owner_->Gene()->GetMaterial(part, name, index, b, d, pit) == 0) return "";
    return name;
}

int16_t VQColm::WoodIndex(const std::string& name) const {
    VQdatabase* db = MaterialDatabase();
    return db && !name.empty() ? db->Wood().NameIndex(name) : int16_t{0};
}

std::string VQColm::ColmMaterial() const {
    return colmMaterial_.empty() ? PartMaterial(2) : colmMaterial_;
}
void VQColm::ColmMaterial(const std::string& name) {
    colmMaterial_ = name;
    DocumentChanged(owner_);
}
std::string VQColm::GirdMaterial() const {
    return girdMaterial_.empty() ? PartMaterial(3) : girdMaterial_;
}
void VQColm::GirdMaterial(const std::string& name) {
    girdMaterial_ = name;
    DocumentChanged(owner_);
}

std::string VQColm::DodaiMaterial() const {
    return dodaiMaterial_.empty() ? PartMaterial(1) : dodaiMaterial_;
}

void VQColm::DodaiMaterial(const std::string& name) {
    std::string text = name;
    size_t colon = text.find(':');
    if (colon != std::string::npos) text = VQmyLib::DelSpace(text.substr(colon + 1), 2);
    const int16_t index = WoodIndex(text);
    if (index <= 0) return;
    dodaiMaterial_ = text;
    DocumentChanged(owner_);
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
int16_t Mm(float v) {
    const double r = RoundHalfEven(v);
    return r >= -32768 && r <= 32767 ? static_cast<int16_t>(r) : int16_t{0};
}
}  // namespace

int16_t VQColm::ColmKaiB(int16_t k) {
    if (!InStorey(k)) return 0;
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
        if (hozoB_ == 0) hozoB_ = Mm(colmB_ / 4);
        hozoKaiB_[k] = hozoB_;
    }
    return hozoKaiB_[k];
}
void VQColm::HozoKaiB(int16_t k, float mm) {
    if (!InStorey(k) || !(mm < ColmKaiB(k))) return;
    hozoKaiB_[k] = Mm(mm);
    DocumentChanged(owner_);
}

int16_t VQColm::HozoKaiD(int16_t k) {
    if (!InStorey(k)) return 0;
    if (hozoKaiD_[k] == 0) {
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
    if (colmKaiMaterial_[k] == 0) colmKaiMaterial_[k] = WoodIndex(ColmMaterial());
    return colmKaiMaterial_[k];
}
void VQColm::ColmKaiMaterial(int16_t k, int16_t index) {
    if (!InStorey(k)) return;
    colmKaiMaterial_[k] = index;
    DocumentChanged(owner_);
}

int16_t VQColm::GirdKaiMaterial(int16_t k) {
    if (!InStorey(k)) return 0;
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

void VQColm::NGdata(const NGRecord& values, int16_t storey, int16_t no) {
    NGRecord r = values;
    r[0] = storey;
    r[1] = no;
    DocumentChanged(owner_);
    for (NGRecord& old : ngData_)
        if (old[0] == storey && old[1] == no) {
            old = r;
            return;
        }
    ngData_.push_back(r);
}

int16_t VQColm::NGCount(int16_t storey) const {
    int16_t n = 0;
    for (const NGRecord& r : ngData_)
        if (storey == 0 || r[0] == storey) ++n;
    return n;
}

void VQColm::NGdataClear(int16_t storey) {
    std::erase_if(ngData_, [storey](const NGRecord& r) { return storey == 0 || r[0] == storey; });
    DocumentChanged(owner_);
}

int16_t VQColm::GetColmMaterial(int16_t storey) const {
    int16_t n = 0;
    for (int16_t k = 1; k <= 3; ++k)
        if ((storey == 0 || storey == k) && colmKaiMaterial_[k] != 0) ++n;
    return n;
}

void VQColm::ColmMaterialClear() {
    colmMaterial_.clear();
    colmKaiMaterial_.fill(0);
    DocumentChanged(owner_);
}

// ---- column axial forces ----

namespace {

bool AxialStorey(int16_t s) { return s >= 1 && s <= 3 && s <= gModel.StoreyCount; }

size_t AxialIndex(int16_t c, int16_t s, int16_t d, int16_t dirs, int32_t columns, int32_t k) {
    return ((static_cast<size_t>(c - 1) * 3 + static_cast<size_t>(s - 1)) * dirs +
            static_cast<size_t>(d - 1)) *
               static_cast<size_t>(columns) +
           static_cast<size_t>(k - 1);
}

}  // namespace

void VQColm::Grow(std::vector<int32_t>& store, int32_t& columns, int16_t dirs, int32_t column) {
    if (column <= columns && !store.empty()) return;
    const int32_t n = std::max(column, columns);
    std::vector<int32_t> grown(static_cast<size_t>(4) * 3 * dirs * n, 0);
    if (!store.empty())
        for (int16_t c = 1; c <= 4; ++c)
            for (int16_t s = 1; s <= 3; ++s)
                for (int16_t d = 1; d <= dirs; ++d)
                    for (int32_t k = 1; k <= columns; ++k)
                        grown[AxialIndex(c, s, d, dirs, n, k)] =
                            store[AxialIndex(c, s, d, dirs, columns, k)];
    store.swap(grown);
    columns = n;
}

void VQColm::ColmLNReSet() {
    int32_t most = 0;
    for (int16_t s = gModel.FirstWoodStorey; s <= gModel.TopStorey; ++s)
        most = std::max(most, MemberCount(kind::kColm, s));
    ln_.clear();
    lnColumns_ = std::max(most, 1);
    Grow(ln_, lnColumns_, 1, lnColumns_);
}

void VQColm::ColmLN(int16_t t, int16_t s, int32_t k, int32_t force) {
    if (t < 1 || t > kLtypeCount || !AxialStorey(s) || k < 1) return;
    Grow(ln_, lnColumns_, 1, k);
    ln_[AxialIndex(t, s, 1, 1, lnColumns_, k)] = force;
}

int32_t VQColm::ColmLN(int16_t t, int16_t s, int32_t k) const {
    if (t == 13) return ColmLN(1, s, k) + ColmLN(3, s, k);  // G + P2
    if (t < 1 || t > kLtypeCount || !AxialStorey(s) || k < 1 || k > lnColumns_ || ln_.empty())
        return 0;
    return ln_[AxialIndex(t, s, 1, 1, lnColumns_, k)];
}

void VQColm::ColmVNReSet() {
    vn_.clear();
    vnColumns_ = 10;
    Grow(vn_, vnColumns_, 2, vnColumns_);
}

void VQColm::ColmVN(int16_t c, int16_t s, int16_t d, int32_t k, int32_t force) {
    if (c < 1 || c > kStypeCount || !AxialStorey(s) || (d != 1 && d != 2) || k < 1) return;
    Grow(vn_, vnColumns_, 2, k);
    vn_[AxialIndex(c, s, d, 2, vnColumns_, k)] = force;
}

int32_t VQColm::ColmVN(int16_t c, int16_t s, int16_t d, int32_t k) const {
    if (c < 1 || c > kStypeCount || !AxialStorey(s) || (d != 1 && d != 2) || k < 1 ||
        k > vnColumns_ || vn_.empty())
        return 0;
    return vn_[AxialIndex(c, s, d, 2, vnColumns_, k)];
}

}  // namespace zel
