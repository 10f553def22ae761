// Bearing-wall analysis: wall lines, effective lengths, eccentricity, and the
// three specification lists of the project. Owned by the project document;
// its setters of project data mark the document changed. The wall-line
// calculation comes with its own work.
#pragma once

#include <array>
#include <cstdint>

#include "project/doc_property.h"
#include "walls/spec_records.h"

namespace zel {

class VQGene;
class VQShd;

class VQEJiku {
public:
    explicit VQEJiku(ProjectData* owner = nullptr, VQShd* shd = nullptr)
        : owner_(owner), shd_(shd) {}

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
    ZEL_DOC_PROP(bool, QuaterCheck, quaterCheck_)

    // ---- specification lists (code in src/specs/) ----

    // The hardware list that SigutiListRead refills and VqiSigutiSet keeps in
    // step: the owning document's; an editor's working copy links the open
    // project's (or none).
    void ShdLink(VQShd* shd) { shd_ = shd; }
    VQShd* ShdLink() const { return shd_; }

    // Storing one entry line (project reader, editors). Index 0 appends; an
    // empty line does nothing; line breaks in the line are kept as the
    // placeholder in the raw line.
    void BraceListSet(int16_t index, const std::string& line);
    void HinBraceList(int16_t index, const std::string& line);
    void SigutiListSet(int16_t index, const std::string& line);

    // Bearing-wall entry i: 0 or empty outside 1..count; while the list is
    // empty the current file is read first.
    std::string BraceName(int16_t i);
    float BraceValue(int16_t i);
    int16_t BraceKubun(int16_t i);
    int16_t BraceHoukou(int16_t i);
    int16_t BraceBoard(int16_t i);
    std::string BraceSiyou(int16_t i);
    // The entry in the six-field layout of the current files.
    std::string BraceList(int16_t i);
    // Joint entry i, read lazily as above; SigutiList gives the raw line and
    // SigutiRecord the parsed entry (null outside 1..count).
    std::string SigutiName(int16_t i);
    std::string SigutiList(int16_t i);
    const SigutiSpec* SigutiRecord(int16_t i);
    // Quasi-wall entry i (never read lazily); HinBraceList gives the raw line.
    std::string HinBraceName(int16_t i) const;
    float HinBraceValue(int16_t i) const;
    float HinBraceWH(int16_t i) const;
    float HinBraceBH(int16_t i) const;
    float HinBraceOH(int16_t i) const;
    std::string HinBraceSiyou(int16_t i) const;
    std::string HinBraceList(int16_t i) const;

    int16_t BraceCount() const { return brace_.count; }
    int16_t HinBraceCount() const { return hinBrace_.count; }
    int16_t SigutiCount() const { return siguti_.count; }
    // Count to 0; the arrays stay until the next store.
    void BraceCountClear();
    void HinBraceCountClear();
    void SigutiCountClear();
    // Empties the quasi-wall arrays and sizes them 1..max.
    void HinBraceListReset(int16_t max);

    // Current files: the settings value, else the held name when its file
    // exists, else the sample under the program folder. The setters ignore
    // a name whose file does not exist; an empty name clears the held one.
    std::string BraceListFileName();
    void BraceListFileName(const std::string& name);
    std::string HinBraceListFileName();
    void HinBraceListFileName(const std::string& name);
    std::string SigutiListFileName();
    void SigutiListFileName(const std::string& name);

    // List files: -1 read, 0 not (the list is left as it was). An empty name
    // reads the current file, and only while the list is empty.
    int16_t BraceListRead(const std::string& fileName);
    int16_t HinBraceListRead(const std::string& fileName);
    int16_t SigutiListRead(const std::string& fileName);
    static const char* HinBraceTopLine() { return "HINBRACE"; }
    static const char* SigutiTopLine() { return "SIGUTI"; }
    // Reads every empty list from its current file; -1 when every read made
    // succeeded.
    int16_t ListDataRead();

    // Wall specifications of the older project format into the list.
    void VqiEWallSet(const VQGene* gene);
    // Joint list and hardware list in step; the number of entries that agree.
    int16_t VqiSigutiSet();
    // Appends the list keys and both switches to the project text; -1.
    int16_t Save(std::string& out);

    // The hardware-placement comment, kept with the placeholder for each
    // line break.
    const std::string& KanamonoComment() const { return kanamonoComment_; }
    void KanamonoComment(const std::string& text);

private:
    // Entry i of a lazily read list; null outside 1..count.
    const BraceSpec* BraceEntry(int16_t i);

    ProjectData* owner_;
    VQShd* shd_;
    int16_t rankE1_ = 0, rankE2_ = 0, windRank_ = 0, snowRank_ = 0;
    std::string kanamonoComment_;
    bool quaterCheck_ = false;
    SpecList<BraceSpec> brace_;
    SpecList<HinBraceSpec> hinBrace_;
    SpecList<SigutiSpec> siguti_;
    int16_t calcPEwall_ = 0, calcKEwall_ = 0, calcSEwall_ = 0, calcREwall_ = 0;
};

}  // namespace zel
