// The general items of one project: cover texts, storeys and heights, roof,
// seismic, wind and snow data, foundation settings, hardware factors, the
// member-part list with the sill section, reference books and unit weights.
// The project document creates one and hands it out as Gene.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "materials/finish_lists.h"
#include "model/struct_line.h"

namespace zel {

// What a stored 0 of the zone factor Z and of the foundation's safety
// factor stands for (a new project's Z is 0): the calculation takes these,
// the save writes the 0 back.
inline constexpr float kStandardZoneFactor = 1.0f;
inline constexpr float kStandardFoundationFactor = 1.5f;
// A snow share of 0 is unset: the standard shares apply.
inline constexpr float kStandardSnowLongShare = 70.0f;
// The getters use these percentages for a stored share that is not above 0.
inline constexpr float kStandardSnowShortShare = 35.0f;

// A declaration is enough for the pointer kept here; the source file includes the full class.
class ProjectData;

// Getter and setter share one name, told apart by the argument. Setters that go through Store
// raise the change mark only for a real difference; some assign directly and leave the mark alone.
// In many fields 0 means unset: the getter then answers with a standard value or looks one up and
// keeps it, which is why some getters are not const. Several setters also copy their value to
// gModel or owner_, so assigning such a field directly inside the class leaves those copies
// behind.
class VQGene {
public:
    // The pointer is kept as given and is not deleted here, so the owner has to outlive this
    // object.
    explicit VQGene(ProjectData* owner = nullptr);

    // ---- change mark ----
    int16_t Modify() const { return modify_; }
    // The mark is 0 for unchanged and -1 for changed; any other value is ignored.
    void Modify(int16_t value) {
        if (value == 0 || value == -1) modify_ = value;
    }
    // Sets the mark without that check, so the caller's value stands whatever it is.
    void Cancel(int16_t value) { modify_ = value; }

    // ---- cover and project texts ----
    const std::string& Project() const { return project_; }
    void Project(const std::string& v) { Store(project_, v); }
    int16_t Project_Tei() const { return projectTei_; }
    void Project_Tei(int16_t v) { Store(projectTei_, v); }
    // Not const: an empty title is replaced by the default on the first call.
    std::string TopPageTitle();
    void TopPageTitle(const std::string& v) { Store(topPageTitle_, v); }
    const std::string& TopPageMemo() const { return topPageMemo_; }
    void TopPageMemo(const std::string& v) { Store(topPageMemo_, v); }
    const std::string& TopPageDesigner() const { return topPageDesigner_; }
    void TopPageDesigner(const std::string& v) { Store(topPageDesigner_, v); }
    const std::string& Designer() const { return designer_; }
    void Designer(const std::string& v) { Store(designer_, v); }
    const std::string& Office() const { return office_; }
    void Office(const std::string& v) { Store(office_, v); }
    const std::string& HouseAddress() const { return houseAddress_; }
    void HouseAddress(const std::string& v) { Store(houseAddress_, v); }
    const std::string& HouseUse() const { return houseUse_; }
    void HouseUse(const std::string& v) { Store(houseUse_, v); }
    std::string Kouzou();
    void Kouzou(const std::string& v);
    const std::string& Rogo() const { return rogo_; }
    void Rogo(const std::string& v);
    const std::string& JikuData() const { return jikuData_; }
    void JikuData(const std::string& v) { Store(jikuData_, v); }
    const std::string& CalcComment() const { return calcComment_; }
    void CalcComment(const std::string& v) { Store(calcComment_, v); }
    void CalcCommentAdd(const std::string& v) { Store(calcComment_, v); }
    // Keys "SNOWCOMMENT", "KISOCOMMENT", "DOATUCOMMENT", "SUIATUCOMMENT", "ETCCOMMENT".
    std::string KeyComment(const std::string& key) const;
    void KeyComment(const std::string& key, const std::string& text);
    const std::string& RoomNameList() const { return roomNameList_; }
    // Replaces the list without raising the change mark.
    void RoomNameReSet(const std::string& list) { roomNameList_ = list; }
    std::string RoomName(int16_t n) const;

    // ---- building, storeys and heights ----
    int16_t Kaisuu();
    // Outside application type 4 a count above 2 is reduced to 2, not refused.
    void Kaisuu(int16_t count);
    int16_t MixStructure() const { return mixStructure_; }
    void MixStructure(int16_t kind);
    // There is no setter of its own; MixStructure derives it from the kind.
    int16_t StartKai() const { return startKai_; }
    int16_t Mix2Flor() const { return mix2Flor_; }
    void Mix2Flor(int16_t value);
    float Module() const { return module_; }
    void Module(float value);
    float GLHeight() const { return glHeight_; }
    void GLHeight(float v) { Store(glHeight_, v); }
    const std::array<float, 4>& FLHeights() const { return flHeights_; }
    // Marks a change even when the heights are the same, unlike FLHeight(i, value). The derived
    // heights keep their old values until CalcNokiH runs again.
    void FLHeights(const std::array<float, 4>& heights) {
        flHeights_ = heights;
        modify_ = -1;
    }
    float FLHeight(int16_t i) const;
    void FLHeight(int16_t i, float value);
    float Yanekoubai() const { return yanekoubai_; }
    void Yanekoubai(float v) { Store(yanekoubai_, v); }
    int16_t YaneKind() const { return yaneKind_; }
    void YaneKind(int16_t v) { Store(yaneKind_, v); }
    float YaneHeight() const { return yaneHeight_; }
    void YaneHeight(float value);
    float NokiHei();
    // Storing 0 makes the next read compute the height again. The same holds for the setters of
    // the other derived heights below.
    void NokiHei(float v) { Store(nokiHei_, v); }
    float MaxHei();
    void MaxHei(float v) { Store(maxHei_, v); }
    float EarthHei();
    void EarthHei(float v) { Store(earthHei_, v); }
    float WoodStructHei();
    void WoodStructHei(float v) { Store(woodStructHei_, v); }
    int16_t Taika() const { return taika_; }
    void Taika(int16_t v) { Store(taika_, v); }
    int16_t Rei46Out() const { return rei46Out_; }
    // Assigned directly, so switching this output leaves the change mark as it was.
    void Rei46Out(int16_t v) {
        if (v == 0 || v == 1) rei46Out_ = v;
    }
    // Computed heights; 0, or 1000 + the index of a missing storey height.
    int16_t CalcNokiH();

    // ---- seismic zone ----
    const std::string& EZoneName() const { return eZoneName_; }
    void EZoneName(const std::string& v) { Store(eZoneName_, v); }
    int16_t EZoneIndex() const { return eZoneIndex_; }
    // 6 is stored as 5, so a later read does not return the 6 that was passed.
    void EZoneIndex(int16_t v) { Store(eZoneIndex_, static_cast<int16_t>(v == 6 ? 5 : v)); }
    // The zone factor the calculation takes: a stored 0 (a new project's,
    // "standard") reads as kStandardZoneFactor and stays 0 for the save.
    float EZoneValue() const { return eZoneValue_ == 0 ? kStandardZoneFactor : eZoneValue_; }
    void EZoneValue(float v) { Store(eZoneValue_, v); }
    float StanderdCo() const { return standerdCo_; }
    void StanderdCo(float v) { Store(standerdCo_, v); }
    const std::string& EZoneSpecialName() const { return eZoneSpecialName_; }
    void EZoneSpecialName(const std::string& v) { Store(eZoneSpecialName_, v); }
    const std::string& JibanName() const { return jibanName_; }
    void JibanName(const std::string& v) { Store(jibanName_, v); }
    // A stored 0, as in a new object, reads as 1, so a calculation can multiply by the result
    // without testing it.
    float EBuildFactor() const { return eBuildFactor_ > 1 ? eBuildFactor_ : 1.0f; }
    void EBuildFactor(float v) {
        if (v >= 1) Store(eBuildFactor_, v);
    }
    float EJibanWarimasi() const;
    // Stored even while the soft-ground flag is off, but the getter returns it only with the flag
    // at 1.
    void EJibanWarimasi(float v) {
        if (v >= 1) Store(eJibanWarimasi_, v);
    }
    int16_t NanjyakuJiban() const { return nanjyakuJiban_; }
    void NanjyakuJiban(int16_t v) {
        if (v == 0 || v == 1) Store(nanjyakuJiban_, v);
    }
    int16_t EHensinCalcFlag() const { return eHensinCalcFlag_; }
    void EHensinCalcFlag(int16_t v) {
        if (v == 0 || v == 1) Store(eHensinCalcFlag_, v);
    }
    // 0 is the unset state. The setter takes only values above 0, so it cannot bring that state
    // back.
    float EHensinRitu() const { return eHensinRitu_ == 0 ? 0.15f : eHensinRitu_; }
    void EHensinRitu(float v) {
        if (v > 0) Store(eHensinRitu_, v);
    }
    float EHensinWarimasi() const { return eHensinWarimasi_ > 1 ? eHensinWarimasi_ : 1.0f; }
    void EHensinWarimasi(float v) {
        if (v > 1) Store(eHensinWarimasi_, v);
    }
    std::string EZoneComment() const;
    void EZoneComment(const std::string& text);
    float EZoneOtherFactor() const { return eZoneOtherFactor_; }
    void EZoneOtherFactor(float v) { Store(eZoneOtherFactor_, v); }

    // ---- wind and snow ----
    const std::string& WZoneName() const { return wZoneName_; }
    void WZoneName(const std::string& v) { Store(wZoneName_, v); }
    int16_t WZoneSodoKubun() const { return wZoneSodoKubun_; }
    void WZoneSodoKubun(int16_t v) { Store(wZoneSodoKubun_, v); }
    float WZoneVoValue() const { return wZoneVoValue_; }
    // Also sets the index; WZoneVoIndex works the other way round, so whichever is called last
    // decides both.
    void WZoneVoValue(float vo);
    int16_t WZoneVoIndex() const { return wZoneVoIndex_; }
    void WZoneVoIndex(int16_t index);
    float StanderdWindLn() const { return standerdWindLn_; }
    void StanderdWindLn(float v) { Store(standerdWindLn_, v); }
    int16_t SnowCheck() const { return snowCheck_; }
    // Passed on to the owner, when there is one, on each call.
    void SnowCheck(int16_t value);
    float SnowHeight() const { return snowHeight_; }
    void SnowHeight(float v) { Store(snowHeight_, v); }
    float SnowUnitWeight() const { return snowUnitWeight_; }
    void SnowUnitWeight(float v) { Store(snowUnitWeight_, v); }
    int16_t SnowZone() const { return snowZone_; }
    void SnowZone(int16_t value);
    float SnowRoofFactor() const { return snowRoofFactor_; }
    // Assigned directly: the change mark does not follow this factor.
    void SnowRoofFactor(float v) { snowRoofFactor_ = v; }
    float SnowLpercent() const { return snowLpercent_ > 0 ? snowLpercent_ : kStandardSnowLongShare; }
    // 0 is accepted on purpose of its meaning: it returns the share to the standard one. Values
    // outside 0 to 100 are ignored, and so is NaN, which fails both comparisons.
    void SnowLpercent(float v) {
        if (v >= 0 && v <= 100) Store(snowLpercent_, v);
    }
    float SnowSpercent() const { return snowSpercent_ > 0 ? snowSpercent_ : kStandardSnowShortShare; }
    void SnowSpercent(float v) {
        if (v >= 0 && v <= 100) Store(snowSpercent_, v);
    }

    // ---- wall quantity and joint hardware ----
    float NejireValue() const { return nejireValue_; }
    // Accepts values above 0 up to and including 0.3. Anything else is dropped without notice, and
    // the earlier limit stays in force.
    void NejireValue(float v) {
        if (v > 0 && v <= 0.3f) Store(nejireValue_, v);
    }
    int16_t CalcHensin() const { return calcHensin_; }
    void CalcHensin(int16_t v) {
        if (v == 0 || v == 1) Store(calcHensin_, v);
    }
    int16_t NejireIndex() const { return nejireIndex_; }
    void NejireIndex(int16_t v) { Store(nejireIndex_, v); }
    int16_t KanamonoCheck() const { return kanamonoCheck_; }
    void KanamonoCheck(int16_t v) { Store(kanamonoCheck_, v); }
    int16_t KanamonoVLCheck() const { return kanamonoVLCheck_; }
    void KanamonoVLCheck(int16_t v) { Store(kanamonoVLCheck_, v); }
    float beta1() const { return beta1_; }
    void beta1(float v) { Store(beta1_, v); }
    float beta2() const { return beta2_; }
    void beta2(float v) { Store(beta2_, v); }
    float beta3() const { return beta3_; }
    void beta3(float v) { Store(beta3_, v); }

    // ---- foundation ----
    int16_t KisoNameIndex() const { return kisoNameIndex_; }
    // The index also goes to the owner's foundation data, and index 3 changes where BaseWidth
    // takes its answer from.
    void KisoNameIndex(int16_t index);
    int16_t KisoFIndex() const { return kisoFIndex_; }
    void KisoFIndex(int16_t index);
    // A stored 0 reads as kStandardFoundationFactor and stays 0 for the save.
    float KisoFFactor() const {
        return kisoFFactor_ == 0 ? kStandardFoundationFactor : kisoFFactor_;
    }
    // Takes only factors above 1, so the stored 0 described above cannot be set this way.
    void KisoFFactor(float factor);
    // For kind 3 this can differ from the width last set here, because the foundation's own width
    // goes first.
    float BaseWidth() const;
    void BaseWidth(float v) { Store(baseWidth_, v); }
    float BaseDepth() const { return baseDepth_; }
    void BaseDepth(float v) { Store(baseDepth_, v); }
    float BaseT() const { return baseT_; }
    void BaseT(float v) { Store(baseT_, v); }
    float BaseF() const { return baseF_; }
    void BaseF(float v) { Store(baseF_, v); }
    float BaseH() const { return baseH_; }
    void BaseH(float v) { Store(baseH_, v); }
    // Mat-slab sizes in mm (stored in cm), in the order MH, D, TB, TH, FH.
    void SetBetaSize(const std::array<float, 5>& mm);
    std::array<float, 5> GetBetaSize() const;
    int16_t KisoHensinCheck() const { return kisoHensinCheck_; }
    void KisoHensinCheck(int16_t v) { Store(kisoHensinCheck_, v); }
    float KisoHensinValue() const { return kisoHensinValue_; }
    void KisoHensinValue(float v) { Store(kisoHensinValue_, v); }
    int16_t KisoTMcheck() const { return kisoTMcheck_; }
    void KisoTMcheck(int16_t v) { Store(kisoTMcheck_, v); }
    int16_t KisoVTCheck() const { return kisoVTCheck_; }
    void KisoVTCheck(int16_t v) { Store(kisoVTCheck_, v); }
    int16_t KisoWCheck() const { return kisoWCheck_; }
    // Only 0 and 1 are stored; another number leaves the flag as it is.
    void KisoWCheck(int16_t v) {
        if (v == 0 || v == 1) Store(kisoWCheck_, v);
    }
    int16_t KisoBousitu() const { return kisoBousitu_; }
    void KisoBousitu(int16_t v) {
        if (v == 0 || v == 1) Store(kisoBousitu_, v);
    }
    float KisoBousituWeight() const { return kisoBousituWeight_; }
    void KisoBousituWeight(float v) { Store(kisoBousituWeight_, v); }
    int16_t Kiso1FLoad() const { return kiso1FLoad_; }
    void Kiso1FLoad(int16_t v) { Store(kiso1FLoad_, v); }
    float Load1F() const { return load1F_; }
    void Load1F(float v) { Store(load1F_, v); }
    int16_t ConcreteIndex() const { return concreteIndex_; }
    void ConcreteIndex(int16_t v) { Store(concreteIndex_, v); }
    int16_t SteelBarIndex() const { return steelBarIndex_; }
    void SteelBarIndex(int16_t v) { Store(steelBarIndex_, v); }
    int16_t FGBarIndex() const { return fgBarIndex_; }
    // Needs the material database to be present, as the index is checked against its bar count,
    // starting from 1.
    void FGBarIndex(int16_t v);
    int16_t BaseBarIndex() const { return baseBarIndex_; }
    void BaseBarIndex(int16_t v);

    // ---- seismic unit weights of the wall-quantity editions ----
    int16_t WeightYuka();
    // Storing 0 clears the weight, and the next read looks it up again in the settings. The other
    // weights read through WeightGet behave alike.
    void WeightYuka(int16_t v) { Store(weightYuka_, v); }
    int16_t WeightBalc();
    void WeightBalc(int16_t v) { Store(weightBalc_, v); }
    int16_t WeightYane();
    void WeightYane(int16_t v) { Store(weightYane_, v); }
    int16_t WeightWall();
    void WeightWall(int16_t v) { Store(weightWall_, v); }
    int16_t WeightInWall();
    void WeightInWall(int16_t v) { Store(weightInWall_, v); }
    int16_t WeightBWall();
    void WeightBWall(int16_t v) { Store(weightBWall_, v); }
    int16_t WeightEV();
    void WeightEV(int16_t v) { Store(weightEV_, v); }
    int16_t WeightEWallNo() const { return weightEWallNo_; }
    // Assigned directly, like ZaiFinish below: neither raises the change mark.
    void WeightEWallNo(int16_t v) { weightEWallNo_ = v; }
    int16_t ZaiFinish() const { return zaiFinish_; }
    void ZaiFinish(int16_t v) { zaiFinish_ = v; }

    // ---- member parts and sill ----
    int16_t WoodBuiCount() const { return static_cast<int16_t>(woodBui_.size()); }
    // "part number,name,section,species[,pitch]"; false when refused.
    bool WoodBuiAdd(const std::string& row);
    void WoodBuiReSet(const std::vector<std::string>& rows);
    std::string WoodBui(int16_t i) const;
    // Accepts the tab-separated text the getter returns as well as a comma-separated row. A row it
    // cannot read leaves the old one in place.
    void WoodBui(int16_t i, const std::string& row);
    std::string WoodBuiName(int16_t i) const;
    std::string WoodBuiBD(int16_t i) const;
    // Stores the section as written, without the lower-casing a parsed row gets.
    void WoodBuiBD(int16_t i, const std::string& section);
    int16_t WoodBuiMaterialIndex(int16_t i) const;
    void WoodBuiMaterialIndex(int16_t i, int16_t index);
    int16_t WoodBuiPit(int16_t i) const;
    int32_t WoodBuiBuiNo(int16_t i) const;
    // Returns the species index of the first matching row, while WoodBuiNoIndex returns the number
    // of that row. An empty name matches on the part number alone.
    int16_t WoodBuiFirst(int32_t partNo, const std::string& name) const;
    int16_t WoodBuiNoIndex(int32_t partNo, const std::string& name) const;
    void WoodBuiDel(int16_t i);
    // Row of the part number; 0 when none (outputs then unchanged).
    int16_t GetMaterial(int32_t partNo, std::string& name, int16_t& index, float& b, float& d,
                        int16_t& pit) const;
    // Both beam readers work on the section text of row 3 and give 0 when the part they look for
    // is not there.
    int16_t HariB() const;
    int16_t HariD() const;
    int16_t DodaiIndex() const { return dodaiIndex_; }
    // Refused without a material database or outside its species count. An accepted index is also
    // written into row 1 of the part list.
    void DodaiIndex(int16_t index);
    int16_t DodaiB() const { return dodaiB_; }
    void DodaiB(int16_t v);
    int16_t DodaiD() const { return dodaiD_; }
    void DodaiD(int16_t v);

    // ---- files, reference books, bearing-wall rows ----
    const std::string& KanamonoFile() const { return kanamonoFile_; }
    void KanamonoFile(const std::string& v) { Store(kanamonoFile_, v); }
    const std::string& GirdFile() const { return girdFile_; }
    void GirdFile(const std::string& v) { Store(girdFile_, v); }
    std::string GirdFileFullName() const;
    // Returns -1 for yes and 0 for no; an empty list of names counts as no.
    int16_t GirdFileExist() const;

    // Rows emptied by NoteDel are still counted, so callers that list the notes meet empty titles.
    int16_t NoteCount() const { return static_cast<int16_t>(notes_.size()); }
    void NoteAdd(const std::string& title);
    void NoteReSet(const std::vector<std::string>& titles);
    std::string NoteBook(int16_t i) const;
    // Stores the title without the comma and duplicate tests of NoteAdd. A number of 0 or below is
    // ignored.
    void NoteBook(int16_t i, const std::string& title);
    std::string NoteList(int16_t i) const { return NoteBook(i); }
    int16_t NoteDel(int16_t i);
    // Leaves the change mark alone, unlike NoteDel.
    void NoteClear() { notes_.clear(); }

    int16_t EwallCount() const { return static_cast<int16_t>(ewalls_.size()); }
    // The text has no field for houkou, so that value is set separately through EwallHoukou after
    // the row exists.
    void EwallAdd(const std::string& row);
    void EwallReSet(const std::vector<std::string>& rows);
    float EwallValue(int16_t i) const;
    void EwallValue(int16_t i, float v);
    // Given as text so that a missing row, "", can be told from a stored 0.
    std::string EwallKubun(int16_t i) const;
    void EwallKubun(int16_t i, const std::string& v);
    std::string EwallHoukou(int16_t i) const;
    void EwallHoukou(int16_t i, const std::string& v);
    std::string EwallName(int16_t i) const;
    void EwallName(int16_t i, const std::string& v);
    std::string EwallShortName(int16_t i) const;
    void EwallShortName(int16_t i, const std::string& v);

    // ---- finish-load lists of the project ----
    VQRoof& FinishRoof() { return finishRoof_; }
    VQFlor& FinishFlor() { return finishFlor_; }
    VQBalc& FinishBalc() { return finishBalc_; }
    VQWall& FinishWall() { return finishWall_; }
    VQInWall& FinishInWall() { return finishInWall_; }
    VQCeiling& FinishCeiling() { return finishCeiling_; }
    // RC-SG, RC-SC, WLOAD and PLOAD rows, kept as written.
    std::vector<std::string>& RCS_G() { return rcsG_; }
    // The caller gets the list itself, so edits made through these references bypass Store and do
    // not raise the change mark.
    std::vector<std::string>& RCS_C() { return rcsC_; }
    std::vector<std::string>& Load_W() { return loadW_; }
    std::vector<std::string>& Load_P() { return loadP_; }

    // ---- general part of the project file (gene_file.cpp) ----
    // Appends the general part (UTF-8; the caller converts at the file
    // boundary). False when a group failed; its message went to the collector.
    bool SaveText(std::string& out);
    // Writes the general part alone as a settings file: -1 written, 0 not.
    int16_t Save(const std::string& fileName);
    // Field-count check of one general line; the split fields in `fields`.
    static bool GeneListCheck(const std::string& key, const std::string& value,
                              std::vector<std::string>& fields);
    void TopPageReSet(const std::string& value);
    // The STRUCT line, read by StructLineParse; a line it refuses throws
    // std::invalid_argument and changes nothing.
    void StructureReSet(const std::string& value);
    void StructureSet(const StructLine& s);
    void FlorHeightReSet(const std::string& value);
    void YaneHeiReSet(const std::string& value);
    void EZoneReSet(const std::string& value);
    void WZoneReSet(const std::string& value);
    // The line's readers; what they read otherwise than the line holds is
    // told in the text they return ("" when all is read as it stands).
    std::string SZoneReSet(const std::string& value);
    void CalcHeiAdd(const std::string& value);
    std::string EZoneSpecialReSet(const std::string& value);
    void CalcHensinReSet(const std::string& value);
    void CalcHensinReSet1(const std::string& value);
    void CalcKanamonoReSet(const std::string& value);
    void KisoSizeReSet(const std::string& value, int16_t type);
    void KisoCalcReSet(const std::string& value);
    void KisoReSet(const std::string& value);
    void KisoCSReSet(const std::string& value);
    void BaseBarRead(const std::string& value);
    void CalcFileReSet(const std::string& value);
    void DodaiSet(const std::string& value);
    // Stored texts as they are (the getters fill defaults in).
    const std::string& TopPageTitleStored() const { return topPageTitle_; }
    int16_t KaisuuStored() const { return kaisuu_; }
    // After a read: the storey count is the STRUCT line's, whatever the
    // number of HEIGHT values, so that the save writes what the open checked.
    void KaisuuAfterRead(int16_t storeys) { kaisuu_ = storeys; }
    // Returns the 0 of an unset share, where SnowLpercent would answer 70 and make it look
    // entered.
    float SnowLpercentStored() const { return snowLpercent_; }
    float SnowSpercentStored() const { return snowSpercent_; }

    const std::string& FileName() const { return fileName_; }
    void FileName(const std::string& v) { Store(fileName_, v); }
    // Sets the name without marking a change, which FileName(v) does when the name differs.
    void start(const std::string& fileName) { fileName_ = fileName; }
    int16_t ReadFlag() const { return readFlag_; }

private:
    template <class T, class U>
    void Store(T& field, const U& value) {
        // The dialogs write back what they only show: that is no change.
        T stored = field;
        // Assigning first converts the value to the field's type, so the comparison is made on
        // what would really be stored. A double 0.1 given for a float field holding 0.1f is
        // therefore no change.
        stored = value;
        if (stored == field) return;
        field = std::move(stored);
        modify_ = -1;
    }
    // The field is passed by reference because the value found is kept in it.
    int16_t WeightGet(int16_t& field, const char* key, int16_t fallback);
    static void AppendRows(std::string& out, const char* key, const std::vector<std::string>& rows);
    // One use of a material in the building. Several rows may share a part number; the searches
    // take the first that matches.
    struct WoodBuiRow {
        int32_t no = 0;
        std::string name;
        // Section text such as "120x240" or, with a range of depths, "120x150-300".
        std::string bd;
        // Index into the wood list of the material database, counted from 1; GetMaterial treats 0
        // as no material.
        int16_t material = 0;
        // Optional in the row text; 0 when a new row does not give it.
        int16_t pit = 0;
    };
    // The fields are not in the order of the row text, which starts with value, name and short
    // name, so EwallAdd fills them one by one.
    struct EwallRow {
        std::string shortName;
        float value = 0;
        int16_t houkou = 0;
        std::string name;
        int16_t kubun = 0;
    };
    bool WoodBuiParse(const std::string& row, const std::string& sep, WoodBuiRow& out) const;
    // Both Bui and Ew return null for a number outside 1 to the count. The pointer must not be
    // kept across an add or a delete, since either may move the rows.
    const WoodBuiRow* Bui(int16_t i) const;
    WoodBuiRow* Bui(int16_t i);
    const EwallRow* Ew(int16_t i) const;
    EwallRow* Ew(int16_t i);

    // May be null, so each use needs a test first.
    ProjectData* owner_;
    int16_t modify_ = 0;

    std::string project_;
    int16_t projectTei_ = 1;
    std::string topPageTitle_, topPageMemo_, topPageDesigner_, designer_, office_;
    std::string houseAddress_, houseUse_, kouzou_, rogo_, jikuData_, calcComment_;
    // One text per key, in the order of kCommentKeys, with line breaks held as kLineBreakMark.
    std::array<std::string, 5> keyComments_;
    std::string roomNameList_;

    // May briefly exceed the limit of the application type after a read; the getter Kaisuu reduces
    // it, KaisuuStored does not.
    int16_t kaisuu_ = 0;
    int16_t mixStructure_ = 0;
    // Starts at 1, which fits the initial mixStructure_ of 0.
    int16_t startKai_ = 1;
    int16_t mix2Flor_ = 0;
    float module_ = 0;
    float glHeight_ = 0;
    // Index 0 is the height below the first storey and 1 to 3 are the storeys, as CalcNokiH adds
    // them. A 0 among those it needs stops that calculation.
    std::array<float, 4> flHeights_{};
    float yanekoubai_ = 0;
    int16_t yaneKind_ = 0;
    float yaneHeight_ = 0;
    // 0 means not computed yet. Nothing resets these when a storey or roof height changes, so
    // CalcNokiH has to be called after such a change.
    float nokiHei_ = 0, maxHei_ = 0, earthHei_ = 0, woodStructHei_ = 0;
    int16_t taika_ = 0;
    int16_t rei46Out_ = 0;

    std::string eZoneName_;
    int16_t eZoneIndex_ = 0;
    float eZoneValue_ = 0;
    float standerdCo_ = 0;
    std::string eZoneSpecialName_, jibanName_;
    // Both start below 1 and read as 1 until a larger factor is stored.
    float eBuildFactor_ = 0, eJibanWarimasi_ = 0;
    int16_t nanjyakuJiban_ = 0, eHensinCalcFlag_ = 0;
    float eHensinRitu_ = 0, eHensinWarimasi_ = 0;
    std::string eZoneComment_;
    float eZoneOtherFactor_ = 0;

    std::string wZoneName_;
    int16_t wZoneSodoKubun_ = 0;
    // Value and index are meant to be changed together through the setters, by value = index * 2 +
    // 30.
    float wZoneVoValue_ = 0;
    int16_t wZoneVoIndex_ = 0;
    float standerdWindLn_ = 0;
    int16_t snowCheck_ = 0;
    float snowHeight_ = 0, snowUnitWeight_ = 0;
    int16_t snowZone_ = 0;
    // The two shares are percentages, and 0 selects the standard ones.
    float snowRoofFactor_ = 0, snowLpercent_ = 0, snowSpercent_ = 0;

    // A new project starts with a usable limit, which lies inside the range the setter accepts.
    float nejireValue_ = 0.15f;
    int16_t calcHensin_ = 0, nejireIndex_ = 0, kanamonoCheck_ = 0, kanamonoVLCheck_ = 0;
    float beta1_ = 0.5f, beta2_ = 0.8f, beta3_ = 1.0f;

    int16_t kisoNameIndex_ = 0, kisoFIndex_ = 0;
    float kisoFFactor_ = 1.5f;
    float baseWidth_ = 0, baseDepth_ = 0, baseT_ = 0, baseF_ = 0, baseH_ = 0;
    // In centimetres, while SetBetaSize and GetBetaSize speak millimetres; code inside the class
    // that reads it directly has to allow for the factor 10.
    std::array<float, 5> betaCm_{};
    int16_t kisoHensinCheck_ = 0;
    float kisoHensinValue_ = 0;
    int16_t kisoTMcheck_ = 0, kisoVTCheck_ = 0, kisoWCheck_ = 0, kisoBousitu_ = 0;
    float kisoBousituWeight_ = 0;
    int16_t kiso1FLoad_ = 0;
    float load1F_ = 0;
    int16_t concreteIndex_ = 0, steelBarIndex_ = 0, fgBarIndex_ = 0, baseBarIndex_ = 0;

    // 0 means not looked up yet, for each weight that passes through WeightGet.
    int16_t weightYuka_ = 0, weightBalc_ = 0, weightYane_ = 0, weightWall_ = 0;
    int16_t weightInWall_ = 0, weightBWall_ = 0, weightEV_ = 0, weightEWallNo_ = 1;
    int16_t zaiFinish_ = 1;

    // Addressed from outside by row numbers from 1, so row i is element i - 1.
    std::vector<WoodBuiRow> woodBui_;
    int16_t dodaiIndex_ = 0, dodaiB_ = 0, dodaiD_ = 0;

    // girdFile_ can name several files separated by ";". The names are kept as entered and
    // expanded by RelPathToFull at each use.
    std::string kanamonoFile_, girdFile_;
    // An empty string is a deleted row that keeps its number.
    std::vector<std::string> notes_;
    std::vector<EwallRow> ewalls_;
    std::string fileName_;
    int16_t readFlag_ = 0;
    VQRoof finishRoof_;
    VQFlor finishFlor_;
    VQBalc finishBalc_;
    // The constructor gives this list its key name "WALL".
    VQWall finishWall_;
    VQInWall finishInWall_;
    VQCeiling finishCeiling_;
    std::vector<std::string> rcsG_, rcsC_, loadW_, loadP_;
};

}  // namespace zel
