// The beam design dialog without its window: the result rows of the batch,
// the batch list as text, the copies of the beam arrays taken when the
// dialog opens, and the batch calculation over them. The dialog shows what
// this holds and drives it from its buttons.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "members/vqbeam.h"
#include "model/records.h"
#include "model/wooddata.h"

namespace zel {

class ProgressTarget;
class ProjectData;
class VQBeam;
class VQBendWall;
class VQColm;
class VQGene;

// One calculated piece of a beam, or one cantilever.
struct GirdResultRow {
    int16_t reg = 0;      // non-zero: a registered individual beam
    int16_t species = 0;  // wood species number
    float loadCode = 0;   // five-digit load presence code
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float rcMark = 0;     // 1000 + beam number: lies on an RC beam, never calculated
    float judge = 0;      // governing check; negative: short even at the deepest section
    float receiving = 0;  // first beam of the level ending inside this piece
    float B = 0;
    float D = 0;          // depth the piece was calculated with
    float delta = 0;      // span over deflection
    float minD = 0;       // depth found by the search, or the depth used
    float ratio = 0;
    int16_t number = 0;   // member number; negative for a cantilever
    int16_t listRow = 0;  // row of the batch list showing it; 0 none
};

// Columns of the batch list.
enum GirdListColumn : int {
    kGlNo,
    kGlKai,
    kGlGNo,
    kGlX1,
    kGlY1,
    kGlX2,
    kGlY2,
    kGlSpan,
    kGlLoad,
    kGlWood,
    kGlB,
    kGlD,
    kGlMinD,
    kGlDelta,
    kGlJudge,
    kGlIndex,
    kGlGno,
    kGlColumns
};
// Column headers of the batch list.
const std::array<const char*, kGlColumns>& GirdListHeaders();

struct GirdListRow {
    std::array<std::string, kGlColumns> text;
};

// One line of the registered-beam list (members/gird_register.h).
struct GirdRegLine {
    int16_t index = 0;  // slot of the registered beam it came from
    int16_t level = 0;
    std::string name;
    std::array<std::string, 4> axis;  // axis labels of the end points
    int16_t species = 0, B = 0, D = 0;
    int32_t ref = 0;  // result row; negative a cantilever row
    float ratio = 0;
    int32_t number = 0;
};

// What the batch reaches outside the beam object. The calculation-error
// flag is the project document's; the batch reads and resets it.
struct GirdDesignEnv {
    ProjectData* project = nullptr;
    VQBeam* beam = nullptr;
    VQColm* colm = nullptr;
    VQBendWall* bendWall = nullptr;
    std::function<int16_t()> calcError;
    std::function<void(int16_t)> calcErrorSet;
};

// Standard width, depth and species of a level (general beam section and
// species where the level sets none; 105 x 150 without either).
struct GirdStandard {
    int16_t B = 0, D = 0, species = 0;
};

class GirdDesign {
public:
    explicit GirdDesign(GirdDesignEnv env);
    ~GirdDesign();
    GirdDesign(const GirdDesign&) = delete;
    GirdDesign& operator=(const GirdDesign&) = delete;

    // ---- state the dialog sets ----
    bool chkMin = false;       // "最小断面検索"
    bool chkAllCalcD = false;  // "Dを変更"
    int16_t selectedStorey = 0;
    bool loaded = false;
    bool stored = false;       // after "断面ﾃﾞｰﾀ保存" until the next section change
    bool keepDepth = false;    // Yes to the batch's start-depth question, one run long
    // Where the batch shows its progress (the dialog's message line).
    std::shared_ptr<ProgressTarget> progress;
    // The dialog locks its frames while a run lasts, colours its message
    // line and mirrors the list; all optional.
    std::function<void(bool)> lock;
    std::function<void(bool)> messageRed;
    std::function<void(const std::string&)> message;
    std::function<void()> listChanged;

    // ---- loading and closing ----
    // The general beam species and section, the ratio limits, the beam
    // object's run set-up, empty tables and the opening copies.
    void Load();
    // Takes the opening copies of the beam and cantilever arrays and of
    // the registered beams.
    void OpeningCopyTake();
    // Puts the opening copies back; nothing else of the project is touched.
    void OpeningCopyRestore();
    // Closing once the question is answered (kResYes or kResNo; asked only
    // while nothing is stored): Yes writes the sections with the save
    // option, No puts the opening copies back. The storey standards typed
    // as "BxD" with their species go to the beam object whatever the
    // answer. True when a beam carrying bearing walls changed.
    bool GirdFormClose(int answer, int16_t saveOption, const std::array<std::string, 3>& kaiBD,
                       const std::array<std::string, 3>& material);
    const MemberArray& OpeningGird() const { return openGird_; }
    const MemberArray& OpeningCanti() const { return openCanti_; }
    // The general beam species (member part 3) and its section text read
    // as width x depth (0 for a part missing).
    int16_t GeneralSpecies() const { return generalSpecies_; }
    void GeneralSpecies(int16_t s) { generalSpecies_ = s; }
    int16_t GeneralB() const { return generalB_; }
    int16_t GeneralD() const { return generalD_; }
    // Ratio limits of the beam object as they were at loading.
    const std::array<float, 6>& StressSaved() const { return stressSaved_; }

    // ---- levels ----
    int16_t SelectedLevel();
    // Levels of a run over all levels: first and last.
    int16_t FirstLevel() const;
    int16_t LastLevel() const;

    // ---- the batch ----
    // mode 0: every beam level; otherwise the selected level.
    void AllCalc(int16_t mode);
    // 1 done; 0 when the calculation-error flag was raised by the span lists.
    int16_t KaiAllCalc(int16_t level, bool search);
    GirdStandard KaiStandardSection(int16_t level);
    // Ratio of the last piece calculated. ref: new, beam number (negative a
    // cantilever); otherwise a row (negative a cantilever row). D in/out.
    float GirdRowCalc(int16_t level, int32_t ref, int16_t B, int16_t& D, int16_t species,
                      bool isNew);
    // All rows of one beam (negative: cantilever) to one section; targets
    // 0 are taken from the rows. Number of recalculated rows over ratio 1.
    int16_t SameGirdUnify(int16_t level, int32_t number, int16_t& B, int16_t& D,
                          int16_t& species);
    // The orthogonal-beam check's findings made consistent (empty: run it).
    void CrossGirdCheck(const std::string& text);
    // Sections into the model's members (option 0 larger of D and minD,
    // 1 minD, 2 D); with report, true when a beam carrying bearing walls
    // changed against the opening copy.
    bool GirdSectionStore(int16_t option, bool report);
    // Level 0 clears the list; otherwise the rows of that level.
    void GirdListFill(int16_t level);
    float GirdListRowSet(int16_t level, int32_t ref, int16_t listRow, float span);

    // ---- tables ----
    // Row n (1-based) of a level; grows the table.
    GirdResultRow& GirdRow(int16_t level, int32_t n);
    GirdResultRow& CantiRow(int16_t level, int32_t n);
    int32_t GirdRowCount(int16_t level) const;
    int32_t CantiRowCount(int16_t level) const;
    // Rows used in the last calculation of the level.
    int32_t GirdRowsUsed(int16_t level) const;
    int32_t CantiRowsUsed(int16_t level) const;
    std::vector<MemberRec> PieceList;
    // The registered-beam list as the dialog shows it.
    std::vector<GirdRegLine> RegLines;
    // Set once the list was built from the records: before that an empty
    // list says nothing about them.
    bool RegListBuilt = false;
    // The wind-resisting beam list as the dialog shows it, a line of texts
    // each (members/gird_register.h).
    std::vector<std::vector<std::string>> WindLines;
    const std::vector<GirdListRow>& ListRows() const { return list_; }
    int16_t ListLevel() const { return listLevel_; }
    // The text that the batch sends to the collector for rows over ratio 1,
    // with its mend line (`searched`: after the minimum-depth search).
    std::string OverRatioText(bool searched = false) const;

    VQBeam* Beam() const { return env_.beam; }
    const GirdDesignEnv& Env() const { return env_; }

private:
    using Table = std::vector<std::vector<GirdResultRow>>;
    GirdResultRow& Row(Table& t, int16_t level, int32_t n);
    GirdResultRow* RowRef(int16_t level, int32_t ref);
    VQGene* Gene() const;
    bool Mixed() const;
    int16_t Mix2Flor() const;
    bool CalcErrorRaised() const;
    void CalcErrorReset();
    void Progress(const std::string& l0, const std::string& l1, const std::string& l2);
    float MemberDepthNow(int16_t level, int32_t number) const;
    float OpeningDepth(int16_t level, int32_t number) const;
    void RegisteredFromRows(int16_t first, int16_t last);

    // The rows of every level by member number (row numbers descending), for
    // a run of unifications that adds and renumbers no row; with the row
    // counts it was made at, so that a changed table falls back to the walk.
    struct RowsByNumber {
        std::map<std::pair<int16_t, int32_t>, std::vector<int32_t>> rows;
        std::vector<int32_t> girdCounts, cantiCounts;
    };
    RowsByNumber RowsByNumberMake();
    // The rows of a number as SameGirdUnify walks them; false when the index
    // does not answer for the level.
    bool RowsOfNumber(int16_t level, int32_t number, std::vector<int32_t>& out);
    const RowsByNumber* rowsByNumber_ = nullptr;

    GirdDesignEnv env_;
    Table gird_, canti_;
    std::vector<int32_t> girdUsed_, cantiUsed_;
    MemberArray openGird_, openCanti_;
    // The registered beams and those carrying bearing walls as they were:
    // the batch writes its sections into them too.
    std::optional<VQBeam::Registrations> openRegistered_;
    std::array<float, 6> stressSaved_{};
    int16_t generalSpecies_ = 0, generalB_ = 0, generalD_ = 0;
    GirdStandard standard_;
    int16_t searchMode_ = -1;
    std::vector<GirdListRow> list_;
    int16_t listLevel_ = 0;
};

}  // namespace zel
