// Column design and the column axial-force table. Owned by the project
// document; its setters of project data mark the document changed. The
// calculation comes with its own work.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "project/doc_property.h"

namespace zel {

class VQColm {
public:
    explicit VQColm(ProjectData* owner = nullptr) : owner_(owner) {}

    // Species of the columns, of the beams under them and of the sill; an
    // unset one is that of the general items' member part 2, 3 or 1.
    std::string ColmMaterial() const;
    void ColmMaterial(const std::string& name);
    std::string GirdMaterial() const;
    void GirdMaterial(const std::string& name);
    std::string DodaiMaterial() const;
    // Takes the text after the first ":" when there is one; only a species
    // the wood table knows is taken, and its index goes to the general items.
    void DodaiMaterial(const std::string& name);
    // The sill species as set; empty while it follows member part 1.
    const std::string& DodaiMaterialSet() const { return dodaiMaterial_; }

    // Standard section (mm), read rounded.
    float ColmB() const { return static_cast<float>(RoundWhole(colmB_)); }
    void ColmB(const float& mm);
    float ColmD() const { return static_cast<float>(RoundWhole(colmD_)); }
    void ColmD(const float& mm);
    // Default tenon width and depth (mm).
    int16_t HozoB() const { return hozoB_; }
    void HozoB(int16_t mm);
    int16_t HozoD() const { return hozoD_; }
    void HozoD(int16_t mm);

    // Per-storey values, storeys 1 .. the storey count; others read 0 and are
    // not set. An unset width, tenon or species takes its default on the
    // first read and keeps it.
    float GirdHei(int16_t k) const { return InStorey(k) ? girdHei_[k] : 0.0f; }
    void GirdHei(int16_t k, float m);
    ZEL_DOC_STOREY_PROP(float, ColmQw, colmQw_)
    ZEL_DOC_STOREY_PROP(float, ColmQc, colmQc_)
    int16_t ColmKaiB(int16_t k);
    void ColmKaiB(int16_t k, float mm);
    int16_t HozoKaiB(int16_t k);
    // Only a tenon narrower than the storey's column is taken.
    void HozoKaiB(int16_t k, float mm);
    int16_t HozoKaiD(int16_t k);
    void HozoKaiD(int16_t k, float mm);
    int16_t ColmKaiMaterial(int16_t k);
    void ColmKaiMaterial(int16_t k, int16_t index);
    int16_t GirdKaiMaterial(int16_t k);
    void GirdKaiMaterial(int16_t k, int16_t index);
    // Bearing checks on the sill and on beams: 0 or 1.
    int16_t DodaiFmCheck() const { return dodaiFmCheck_; }
    void DodaiFmCheck(int16_t value);
    int16_t GirdFmCheck() const { return girdFmCheck_; }
    void GirdFmCheck(int16_t value);

    // Individually checked columns: 26 values each, storey and record
    // number first. A record of the same storey and number is replaced.
    using NGRecord = std::array<float, 26>;
    const std::vector<NGRecord>& GetNGdata() const { return ngData_; }
    void NGdata(const NGRecord& values, int16_t storey, int16_t no);
    // Records of a storey (0: all storeys).
    int16_t NGCount(int16_t storey) const;
    // Drops the records of a storey (0: all).
    void NGdataClear(int16_t storey);
    // Storeys (all with 0) whose column species was set by storey.
    int16_t GetColmMaterial(int16_t storey) const;
    // The standard and the per-storey column species are forgotten.
    void ColmMaterialClear();

    // ---- column axial forces (N), stored by the calculation chains ----
    // Vertical load types 1..4 (G, P1, P2, S); horizontal cases 1..4.
    static constexpr int16_t kLtypeCount = 4;
    static constexpr int16_t kStypeCount = 4;
    // Clears the long-term store, sized to the largest column count of the
    // timber storeys.
    void ColmLNReSet();
    // A long-term force; the store grows for a larger column number. An
    // out-of-range load type, storey or column is ignored (get: 0). The
    // getter also answers code 13, G + P2.
    void ColmLN(int16_t loadType, int16_t storey, int32_t column, int32_t force);
    int32_t ColmLN(int16_t loadType, int16_t storey, int32_t column) const;
    // Clears the wall-induced store (columns 1..10 at first).
    void ColmVNReSet();
    // A wall-induced force of a horizontal case, direction 1 (Y) or 2 (X).
    void ColmVN(int16_t loadCase, int16_t storey, int16_t direction, int32_t column, int32_t force);
    int32_t ColmVN(int16_t loadCase, int16_t storey, int16_t direction, int32_t column) const;

private:
    static double RoundWhole(float v);
    static bool InStorey(int16_t k);
    // The species of a member part of the general items ("" when none).
    std::string PartMaterial(int32_t part) const;
    int16_t WoodIndex(const std::string& name) const;
    ProjectData* owner_;
    std::string dodaiMaterial_;
    std::string colmMaterial_, girdMaterial_;
    float colmB_ = 0, colmD_ = 0;
    int16_t hozoB_ = 30, hozoD_ = 90;
    std::array<float, 4> girdHei_{}, colmQw_{}, colmQc_{};
    std::array<int16_t, 4> colmKaiB_{}, hozoKaiB_{}, hozoKaiD_{};
    std::array<int16_t, 4> colmKaiMaterial_{}, girdKaiMaterial_{};
    int16_t dodaiFmCheck_ = 0, girdFmCheck_ = 0;
    std::vector<NGRecord> ngData_;
    // [type or case 1..4][storey 1..3][direction 1..2 (one for ln_)] by column
    std::vector<int32_t> ln_, vn_;
    int32_t lnColumns_ = 10, vnColumns_ = 10;
    static void Grow(std::vector<int32_t>& store, int32_t& columns, int16_t dirs, int32_t column);
};

}  // namespace zel
