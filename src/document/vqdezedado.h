// The project document: the one object that stands for the open project. It
// owns every calculation object; everything else reaches them only through
// its properties. It also holds the file name, the report-output options and
// the sill check list; the general items, design conditions and changed flag
// it takes from ProjectData, which is all the calculation objects see of it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "loads/axial_tables.h"
#include "model/records.h"
#include "model/struct_line.h"
#include "project/project_data.h"

namespace zel {

struct FileKeyInfo;

class VQEjuryo;
class VQEarthP;
class VQWind;
class VQRei46;
class VQColm;
class VQShd;
class VQBeam;
class VQEJiku;
class VQHorizon;
class VQKiso;
class VQDxf;
class VQBendWall;
class DocumentWallLinks;
class DocumentHardwareLinks;
class VQNeda;
class VQTaruki;
class VQMoya;

// Zone print flags 0..3 (floor areas, projected areas, Article 46 tables by zone).
inline std::array<int16_t, 4> SkipPrintFlags{1, 1, 1, 0};

class VQdezeDado : public ProjectData {
public:
    VQdezeDado();
    ~VQdezeDado() override;
    VQdezeDado(const VQdezeDado&) = delete;
    VQdezeDado& operator=(const VQdezeDado&) = delete;

    // ---- owned calculation objects (null where the type has none) ----
    VQEjuryo* Ejuryo() const { return ejuryo_.get(); }
    VQEarthP* EarthP() const { return earthP_.get(); }
    VQWind* Wind() const { return wind_.get(); }
    VQRei46* Rei46() const { return rei46_.get(); }
    zel::VQColm* VQColm() const { return colm_.get(); }
    VQShd* SHDKanamono() const { return shd_.get(); }
    VQBeam* VQGird() const { return gird_.get(); }
    VQEJiku* VIVozorud() const { return ejiku_.get(); }
    zel::VQHorizon* VQHorizon() const { return horizon_.get(); }
    VQKiso* Kiso() const { return kiso_.get(); }
    VQDxf* DXF() const { return dxf_.get(); }
    VQBendWall* BendWall() const { return bendWall_.get(); }
    VQNeda* Neda() const { return neda_.get(); }
    VQTaruki* Taruki() const { return taruki_.get(); }
    zel::VQMoya* VQMoya() const { return moya_.get(); }

    // Creates every calculation object anew; the four member-design objects of
    // types 2 and 4 only for those types. DXF is kept.
    void SetAllClass();
    // New walls-on-beams, joist, rafter and purlin objects (change to type 2 or 4).
    void AppChangeClsSet();

    // ---- file name and changed state ----
    const std::string& FileName() const { return fileName_; }
    void FileName(const std::string& name) { fileName_ = name; }
    void FileSet(const std::string& name);
    void FileInit();
    int16_t AllClassModify() const;
    void AllClassModify(int16_t value);

    const std::string& FileVersion() const { return fileVersion_; }
    void FileVersion(const std::string& text) { fileVersion_ = text; }
    const std::string& ProjectDataBase() const override { return projectDataBase_; }
    void ProjectDataBase(const std::string& name);
    const std::string& Xbitmap() const { return xbitmap_; }
    void Xbitmap(const std::string& name);
    const std::string& Ybitmap() const { return ybitmap_; }
    void Ybitmap(const std::string& name);

    int16_t MensekiZu() const { return mensekiZu_; }
    void MensekiZu(int16_t value) { mensekiZu_ = value; }
    int16_t GaibuKaidan() const { return gaibuKaidan_; }
    void GaibuKaidan(int16_t value) { gaibuKaidan_ = value; }
    int16_t ColmStressOut() const;
    void ColmStressOut(float value);
    int16_t GirdStressOut() const { return girdStressOut_; }
    void GirdStressOut(int16_t value);
    int16_t StressOut(int16_t index) const;
    void StressOut(int16_t index, int16_t value);
    int16_t ZaiFuseZuOut() const;
    void ZaiFuseZuOut(int16_t value) { zaiFuseZuOut_ = value; }
    int16_t ZaiJikuGumiOut() const;
    void ZaiJikuGumiOut(int16_t value) { zaiJikuGumiOut_ = value; }
    int16_t ZaiBDOut() const;
    void ZaiBDOut(int16_t value) { zaiBDOut_ = value; }

    int16_t CalcError() const { return calcError_; }
    void CalcError(int16_t value) { calcError_ = value; }

    // Captions of the vertical (1 G, 2 P1, 3 P2, 4 S) and horizontal load
    // cases 1..4; empty outside.
    int16_t LtypeCount() const { return static_cast<int16_t>(longCaseTitles_.size()); }
    std::string LtypeName(int16_t loadCase) const;
    std::string HorizontalCaseTitle(int16_t loadCase) const;
    // Horizontal cases and their headings by direction (1 Y, 2 X, other
    // both), as the breakdown texts and the report print them.
    int16_t StypeCount() const { return static_cast<int16_t>(horizontalCaseTitles_.size()); }
    std::string StypeName(int16_t loadCase, int16_t direction) const;
    // Report-output flags: ls 1 long term, 2 short term; no 0..4.
    int16_t LSPrnOut(int16_t ls, int16_t no) const;
    void LSPrnOutSet(int16_t ls, int16_t no, int16_t flag);

    // Lines of the design conditions for the project file (types 2 and 4):
    // CALCDATA, CALCDATAGIRDLOSS, CALCDATA1 and HORIZONCALC, each ending in CR LF.
    std::string CalcDataSaveText();
    // The line of one of the keys HINCALCDATA, FOJOCALC, SNOW60CHECK,
    // Mix1FOut and KABERITUCALC, ending in CR LF; empty when the key is not
    // written (SNOW60CHECK and KABERITUCALC only when on).
    std::string CalcOptionSaveText(const std::string& key) const;
    // One design-condition line given by key and value text (value after
    // "="); false when the key is not one of them.
    bool CalcDataLineRead(const std::string& key, const std::string& value);

    // ---- vertical axial forces (vertical_run.cpp) ----
    // Weight placed while a storey was traced, [storey 1..3][case 1..4] (N).
    using StoreyWeights = std::array<std::array<int32_t, 5>, 4>;
    // Traces the vertical loads of every case down to the columns: the
    // column-force table of VQColm, the work files NQL, NPL, NC and NL of
    // each case and the combination files. 1 done, 0 failed, -1 a load
    // could not be placed (CalcError).
    int16_t CalcPnn(int16_t mode);
    // The area members (and, for case 1, the handrail and auxiliary walls,
    // line and point loads) of a framing level; the weight placed (N).
    int32_t StoreyAreaLoadDistribute(int16_t level, int16_t loadCase);
    // The walls of a storey (and the remaining level-1 loads and the
    // mixed-structure members for storey 1); the weight placed (N).
    int32_t StoreyWallLoadDistribute(int16_t storey);
    // The roofs counted with the framing level above (+1) and after the
    // area members of their own (-1), by framing level 2..4: a plain roof
    // by its number, a polygon roof by 1000 + its number.
    void RoofMemberListBuild();
    const std::vector<int32_t>& RoofListUp(int16_t level) const;
    const std::vector<int32_t>& RoofListDown(int16_t level) const;

    // ---- horizontal axial forces (horizontal_run.cpp) ----
    // The column forces the bearing and quasi-bearing walls cause under
    // horizontal load, carried down as the vertical loads are (types 2 and
    // 4: cases 1..4; types 1 and 3: cases 1 and 2 with no wall forces). 1
    // done, 0 failed, -1 a storey outline or a load that cannot be placed.
    int16_t CalcEwv(int16_t msgFlag);
    // Types 1 and 3: 1000 x multiplier x end factor of the second-storey
    // bearing walls carried down to the first-storey columns, cases 1 and
    // 2. 1 done, 0 failed.
    int16_t CalcZaiEwv();

    // ---- calculation chain and checks (calc_chain.cpp) ----
    // The batch chain of a calculation type: 1 vertical, 2 horizontal, 3
    // wall quantity with hardware, 4 axial forces and hardware, 5 vertical
    // and horizontal for the report, -2 horizontal for the wall-quantity
    // report. sortFlag -1 sorts every member array first. Above 0 success;
    // type 1 gives the vertical run's result.
    int16_t CalcAll(int16_t calcType, int16_t sortFlag, int16_t startPage);
    // The document's findings of the pre-calculation check (wall, joint
    // and diaphragm lists, hardware, projected areas and wind data); empty for none.
    std::string DezeDadoClsCheck();
    // The check before the wall-quantity path of types 1 and 3; `code` -1
    // stops the calculation, 1 bearing-wall findings, +10 quasi-wall ones.
    std::string ZaiDataCheck(int16_t& code);
    // The wall-quantity results of every timber storey for earthquake and
    // wind as an answer message (a step of CalcAll).
    void WallQuantitySummary();

    // ---- breakdown texts (breakdown_text.cpp) ----
    // NL.10 + case from the case's NPL and NQL files, and the check of the
    // weights placed against the column forces for the collector.
    void Nuprint(const StoreyWeights& weights, int16_t mode, int16_t loadCase);
    // VL.10 + case from the case's PL and QL files.
    void Vuprint(int16_t loadCase);

    // ---- opening and saving (project_open.cpp, calc_sections.cpp, project_save.cpp) ----
    // -1 opened, 0 not. memberFile empty: the general part only. Shows no
    // message of its own: ReadError() says why it failed, ReadWarnings()
    // which lines it skipped; the caller shows them once.
    int16_t VqiStart(const std::string& fileName, const std::string& memberFile);
    const std::string& ReadError() const { return readError_; }
    const std::vector<std::string>& ReadWarnings() const { return readWarnings_; }
    // What the open tells of a plan it moved into the store's range; ""
    // when it moved nothing.
    const std::string& ReadMoveText() const { return readMoveText_; }
    // What the open tells of member numbers it closed up; "" when none.
    const std::string& ReadCloseText() const { return readCloseText_; }
    // How far the member read moved the plan (m by direction); 0, 0 none.
    std::array<float, 2> ReadMoved() const { return readMoved_; }
    // What must be set again after the members alone moved: the wind,
    // individual beam and individual foundation data as far as they exist,
    // and every other kind of placed record the project holds (the table
    // of document/plan_move.h), each ending in CR LF (an empty line between
    // them); "" when none.
    std::string PlanMoveWarning() const;
    bool StructPreRead(const std::string& fileName);
    // Imports an old wall-quantity file (".zai") as the project, given that
    // the settings file exists ("" the program's zaisample.vqi); -1
    // imported, 0 not (zai_import.cpp).
    int16_t OldDududaStart(const std::string& oldFile, const std::string& templateFile);
    int16_t VqiRead(const std::string& fileName);
    int16_t CalcSectionRead(const std::string& fileName);
    void CalcSectionLineRead(const std::string& line);
    // The calculation sections in save order (UTF-8); false when a group failed.
    bool CalcSectionsSaveText(std::string& out);
    // -1 saved, 0 not, 2 no name given and none chosen. The name may change
    // to the file actually written; `written`, when given, gets its bytes.
    int16_t Save(std::string& fileName, std::string* written = nullptr);
    // The text a save would write now, without writing or sorting anything:
    // what tells a real change from a look (empty when it cannot be made).
    std::string StoredText();
    // Field-count rule of the fixed-count calculation keys.
    bool SectionKeyCheck(const std::string& key, const std::string& value,
                         std::vector<std::string>& fields) const;
    // Texts the calculation-section reader skipped, with the reason.
    const std::vector<std::string>& SectionWarnings() const { return sectionWarnings_; }
    std::string WindSave();
    std::string Rei46Save();
    std::string StressSave();
    void Rei46Read(const std::string& value);
    void ReiMituKeSiki(const std::string& value);
    void WindReadAx(const std::string& value);
    void WindReadAy(const std::string& value);
    void WindReadCx(const std::string& value);
    void WindReadCy(const std::string& value);
    void WindReadGx(const std::string& value);
    void WindReadGy(const std::string& value);
    void StressRead(const std::string& value);

    // ---- sill check list (sill_list.cpp) ----
    void DodaiAddClear() { dodaiCount_ = 0; }
    int16_t DodaiAddCount() const { return dodaiCount_; }
    std::string GetDodaiAddData(int16_t row) const;
    int16_t DodaiAddData(const std::string& text, int16_t row);
    int16_t DodaiAddDataJyusyuIndex(int16_t row) const;
    std::string DodaiAddDataName(int16_t row) const;
    // Copies the non-blank rows into `rows` (index 0 unused) and returns how many.
    int16_t DodaiAddDataList(std::vector<std::string>& rows, bool compact);
    int16_t DodaiAddDataDel(int16_t row);
    void DodaiAddDataInit();
    std::string DodaiUseMaterial(const std::string& text);
    // The DODAIA lines (CR LF after each); empty when there are no rows.
    std::string DodaiSaveText();

    // ---- general items handed to the calculation objects ----
    void StartKaiToBeams(int16_t startKai) override;
    void BetaSizeToFoundation(const std::array<float, 5>& mm) override;
    void BeamSpeciesToColumns(int16_t level, int16_t species) override;
    void SnowToLoads(int16_t snowCheck) override;
    void SnowZoneCleared() override;
    void KisoSyubetuToFoundation(int16_t kind) override;
    void KisoFJibanToFoundation(int16_t index) override;
    void KisoFFactorToFoundation(float factor) override;
    std::optional<float> FoundationBaseWidth() const override;
    void WallSpecSave(std::string& out) override;
    std::optional<std::array<int16_t, 4>> WallRanks() const override;
    void HorizonSave(std::string& out) override;
    int16_t MitukeCalcFlag() const override;
    int16_t SeismicEpOption() const override;

private:
    std::unique_ptr<VQEjuryo> ejuryo_;
    std::unique_ptr<VQEarthP> earthP_;
    std::unique_ptr<VQWind> wind_;
    std::unique_ptr<VQRei46> rei46_;
    std::unique_ptr<zel::VQColm> colm_;
    std::unique_ptr<VQShd> shd_;
    std::unique_ptr<VQBeam> gird_;
    std::unique_ptr<VQEJiku> ejiku_;
    // What the wall-line calculation asks of the other objects.
    std::unique_ptr<DocumentWallLinks> wallLinks_;
    std::unique_ptr<DocumentHardwareLinks> hardwareLinks_;
    std::unique_ptr<zel::VQHorizon> horizon_;
    std::unique_ptr<VQKiso> kiso_;
    std::unique_ptr<VQDxf> dxf_;
    std::unique_ptr<VQBendWall> bendWall_;
    std::unique_ptr<VQNeda> neda_;
    std::unique_ptr<VQTaruki> taruki_;
    std::unique_ptr<zel::VQMoya> moya_;

    std::string fileName_;
    std::string fileVersion_;
    std::string projectDataBase_;
    std::string xbitmap_, ybitmap_;
    int16_t mensekiZu_ = 1;
    int16_t gaibuKaidan_ = 0;
    float colmStressOut_ = 0;
    int16_t girdStressOut_ = 0;
    std::array<int16_t, 6> stressOut_{1, 1, 1, 1, 1, 1};
    int16_t zaiFuseZuOut_ = 0, zaiJikuGumiOut_ = 0, zaiBDOut_ = 0;
    int16_t calcError_ = 0;
    std::array<std::string, 4> longCaseTitles_;
    std::array<std::string, 4> horizontalCaseTitles_;
    std::array<std::array<int16_t, 3>, 5> lsPrnOut_{};       // [no][ls]
    std::array<std::vector<int32_t>, 5> roofUp_, roofDown_;  // by framing level
    int16_t PolygonPlace(const PolyRec& p, int16_t level, int16_t kind, int32_t unit, int32_t n);

    std::string EjuryoSave();
    std::string EarthPSave();
    std::string NedaSave();
    std::string TarukiSave();
    std::string MoyaSave();
    std::string ColmSave();
    std::string Colm2Save();
    std::string sectionKey_;
    // The line (from 1) the calculation sections' reader is at; 0 outside a read.
    size_t sectionLine_ = 0;
    std::vector<std::string> sectionWarnings_;
    // The open in progress: why it failed, the lines it skipped, and the
    // STRUCT line the pre-read took (line number from 1; 0 none yet).
    std::string readError_;
    std::vector<std::string> readWarnings_;
    // Lines (from 1, in order) the general reader named as not read: the
    // calculation sections' reader passes them over too.
    std::vector<size_t> generalSkipped_;
    std::string generalSkippedFile_;
    // Lines (from 1) of a key of a given count of values that held another
    // count, which no reader took: the open says what the project holds.
    std::vector<std::pair<size_t, const FileKeyInfo*>> countRefused_;
    std::string readMoveText_;
    std::string readCloseText_;
    std::array<float, 2> readMoved_{};
    StructLine structLine_;
    size_t structLineNo_ = 0;
    size_t hensinLineNo_ = 0;  // the CALCEWALL1 line read, 0 none
    // The design conditions' switches the rule requires, raised at the open
    // and named among what it read.
    void RequiredSwitchesRaise();
    // Fails the current group: the writer's message goes to the collector.
    bool SectionGroup(std::string& out, const char* caption, std::string (VQdezeDado::*writer)());

    // sill check list: rows 1..size-1 (index 0 unused)
    std::vector<std::string> dodaiRows_{""};
    int16_t dodaiCount_ = 0;
};

// The open project's document; null while none exists.
VQdezeDado* Document();
// Replaces the global document (null releases it).
void DocumentSet(std::unique_ptr<VQdezeDado> document);
// Takes the open document out of its place, nothing of it dropped: no
// document is open until it is set again (DocumentSet) or discarded.
std::unique_ptr<VQdezeDado> DocumentTake();
// Ends a document taken out, and what the checks kept of it.
void DocumentDiscard(std::unique_ptr<VQdezeDado> document);
// Installs the hooks through which lower areas read the open document (the
// start-up does, and DocumentSet again).
void DocumentHooksInstall();
// Replaces the project document by a new one with fresh calculation objects.
void CalcObjectNew();

}  // namespace zel
