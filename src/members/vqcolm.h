// Column design and the column axial-force table. Owned by the project
// document; its setters of project data mark the document changed. The
// calculation comes with its own work.
#pragma once

#include <cstdint>
#include <string>

#include "project/doc_property.h"

namespace zel {

class VQColm {
public:
    explicit VQColm(ProjectData* owner = nullptr) : owner_(owner) {}

    // Species name of the sill; when empty, that of member part 1 (sill).
    std::string DodaiMaterial() const;
    // Takes the text after the first ":" when there is one; only a species
    // the wood table knows is taken, and its index goes to the general items.
    void DodaiMaterial(const std::string& name);

    ZEL_DOC_PROP(std::string, ColmMaterial, colmMaterial_)
    ZEL_DOC_PROP(std::string, GirdMaterial, girdMaterial_)
    ZEL_DOC_PROP(float, ColmB, colmB_)
    ZEL_DOC_PROP(float, ColmD, colmD_)
    ZEL_DOC_PROP(float, HozoB, hozoB_)
    ZEL_DOC_PROP(float, HozoD, hozoD_)
    ZEL_DOC_STOREY_PROP(float, GirdHei, girdHei_)
    ZEL_DOC_STOREY_PROP(float, ColmQw, colmQw_)
    ZEL_DOC_STOREY_PROP(float, ColmQc, colmQc_)
    ZEL_DOC_STOREY_PROP(float, ColmKaiB, colmKaiB_)
    ZEL_DOC_STOREY_PROP(float, HozoKaiB, hozoKaiB_)
    ZEL_DOC_STOREY_PROP(float, HozoKaiD, hozoKaiD_)
    ZEL_DOC_STOREY_PROP(int16_t, ColmKaiMaterial, colmKaiMaterial_)
    ZEL_DOC_STOREY_PROP(int16_t, GirdKaiMaterial, girdKaiMaterial_)
    ZEL_DOC_PROP(int16_t, DodaiFmCheck, dodaiFmCheck_)
    ZEL_DOC_PROP(int16_t, GirdFmCheck, girdFmCheck_)
    // Individually checked columns: 26 values each, storey and record
    // number first. A record of the same storey and number is replaced.
    using NGRecord = std::array<float, 26>;
    const std::vector<NGRecord>& GetNGdata() const { return ngData_; }
    void NGdata(const NGRecord& values, int16_t storey, int16_t no);

private:
    ProjectData* owner_;
    std::string dodaiMaterial_;
    std::string colmMaterial_, girdMaterial_;
    float colmB_ = 0, colmD_ = 0, hozoB_ = 0, hozoD_ = 0;
    std::array<float, 4> girdHei_{}, colmQw_{}, colmQc_{}, colmKaiB_{}, hozoKaiB_{}, hozoKaiD_{};
    std::array<int16_t, 4> colmKaiMaterial_{}, girdKaiMaterial_{};
    int16_t dodaiFmCheck_ = 0, girdFmCheck_ = 0;
    std::vector<NGRecord> ngData_;
};

}  // namespace zel
