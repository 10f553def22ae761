// Bearing-wall analysis: wall lines, effective lengths, eccentricity. Owned by the project
// document; its setters of project data mark the document changed. The calculation itself comes
// with its own work.
#pragma once

#include <array>
#include <cstdint>

#include "project/doc_property.h"

namespace zel {

class VQEJiku {
public:
    explicit VQEJiku(ProjectData* owner = nullptr) : owner_(owner) {}

    // Wall switches from elements 0, 1, 2 and 4 of the design-condition array.
    void CalcDataSet(const std::array<int16_t, 6>& switches) {
        CalcPEwall(switches[0]);
        CalcKEwall(switches[1]);
        CalcSEwall(switches[2]);
        CalcREwall(switches[4]);
    }
    int16_t CalcPEwall() const { return calcPEwall_; }
    void CalcPEwall(int16_t value) {
        calcPEwall_ = value;
        DocumentChanged(owner_);
    }
    int16_t CalcKEwall() const { return calcKEwall_; }
    void CalcKEwall(int16_t value) {
        calcKEwall_ = value;
        DocumentChanged(owner_);
    }
    int16_t CalcSEwall() const { return calcSEwall_; }
    void CalcSEwall(int16_t value) {
        calcSEwall_ = value;
        DocumentChanged(owner_);
    }
    int16_t CalcREwall() const { return calcREwall_; }
    void CalcREwall(int16_t value) {
        calcREwall_ = value;
        DocumentChanged(owner_);
    }

    ZEL_DOC_PROP(int16_t, RankE1, rankE1_)
    ZEL_DOC_PROP(int16_t, RankE2, rankE2_)
    ZEL_DOC_PROP(int16_t, WindRank, windRank_)
    ZEL_DOC_PROP(int16_t, SnowRank, snowRank_)
    ZEL_DOC_PROP(std::string, KanamonoComment, kanamonoComment_)
    ZEL_DOC_PROP(bool, QuaterCheck, quaterCheck_)
    // Bracing, quasi-bracing and joint type lists.
    const std::vector<std::string>& BraceList() const { return brace_; }
    const std::vector<std::string>& HinBraceList() const { return hinBrace_; }
    const std::vector<std::string>& SigutiList() const { return siguti_; }
    void BraceCountClear() { brace_.clear(); }
    void HinBraceCountClear() { hinBrace_.clear(); }
    void SigutiCountClear() { siguti_.clear(); }
    void BraceListSet(int16_t, const std::string& row) { Append(brace_, row); }
    void HinBraceList(int16_t, const std::string& row) { Append(hinBrace_, row); }
    void SigutiListSet(int16_t, const std::string& row) { Append(siguti_, row); }
    // Appends the bracing and type-list lines of the general part.
    void Save(std::string& out) const;

private:
    void Append(std::vector<std::string>& list, const std::string& row) {
        list.push_back(row);
        DocumentChanged(owner_);
    }
    ProjectData* owner_;
    int16_t rankE1_ = 0, rankE2_ = 0, windRank_ = 0, snowRank_ = 0;
    std::string kanamonoComment_;
    bool quaterCheck_ = false;
    std::vector<std::string> brace_, hinBrace_, siguti_;
    int16_t calcPEwall_ = 0, calcKEwall_ = 0, calcSEwall_ = 0, calcREwall_ = 0;
};

}  // namespace zel
