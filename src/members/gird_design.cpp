/*
 * Sizes the beams and cantilevers of a building level by level and keeps the results as table
 * rows, one per span piece. AllCalc drives the batch: KaiAllCalc cuts beams into pieces,
 * GirdRowCalc has the beam object check or search them, and SameGirdUnify gives the pieces of one
 * member one section. GirdSectionStore carries the rows into the member model, CrossGirdCheck
 * deepens beams that meet deeper ones, and GirdListFill turns the rows of one level into list
 * text. Load has to run first, since it takes the copy of the sections that closing with "No" puts
 * back.
 */
#include "members/gird_design.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>

#include "common/jobmsg.h"
#include "common/mended_finding.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "loads/check_places.h"
#include "members/member_mends.h"
#include "loads/beam_checks.h"
#include "loads/cross_beam_check.h"
#include "loads/trace_context.h"
#include "members/gird_register.h"
#include "members/vqbeam.h"
#include "members/vqcolm.h"
#include "model/axis_coord.h"
#include "model/cadfunc.h"
#include "model/level_relations.h"
#include "model/member_index.h"
#include "model/member_lookup.h"
#include "model/model_store.h"
#include "model/screen_terms.h"
#include "platform/platform.h"
#include "project/project_data.h"
#include "project/vqgene.h"
#include "walls/vqbendwall.h"

namespace zel {

namespace {

constexpr const char* kCrLf = "\r\n";

std::string S(long long v) { return std::to_string(v); }
std::string F(double v, const char* pattern) { return FormatNumber(v, pattern); }
// Halves round away from zero, so 119.5 becomes 120; sections are compared as whole numbers
// through this.
int16_t Whole(float v) { return static_cast<int16_t>(std::lround(v)); }

std::string LowerAscii(std::string t) {
    // The cast to unsigned char is required: tolower is undefined for negative values, which the
    // bytes of Japanese text can be.
    for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return t;
}

// Width and depth of a section text "BxD" or "BxD-..." (0 for a part missing).
void SectionParse(const std::string& text, int16_t& b, int16_t& d) {
    // Both parts start at 0, which KaiStandardSection reads as "not set", so text without an x is
    // no error. "120x240-2" gives 120 and 240.
    b = d = 0;
    const std::string t = LowerAscii(text);
    const size_t x = t.find('x');
    if (x == std::string::npos) return;
    b = static_cast<int16_t>(Int(Val(t.substr(0, x))));
    std::string rest = t.substr(x + 1);
    const size_t dash = rest.find('-');
    if (dash != std::string::npos) rest = rest.substr(0, dash);
    d = static_cast<int16_t>(Int(Val(rest)));
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    size_t p = 0;
    // The test is <= so that text ending in a line break yields a last empty line, and empty text
    // yields one empty line; the reader of the lines has to skip those.
    while (p <= text.size()) {
        size_t e = text.find('\n', p);
        std::string l = text.substr(p, e == std::string::npos ? std::string::npos : e - p);
        if (!l.empty() && l.back() == '\r') l.pop_back();
        out.push_back(l);
        if (e == std::string::npos) break;
        p = e + 1;
    }
    return out;
}

// Blank runs collapsed (the ideographic blank counts as one), split at blanks.
std::vector<std::string> Tokens(const std::string& text) {
    std::vector<std::string> out;
    std::string cur;
    // The ideographic blank is three bytes in UTF-8, so it is compared as a string and skipped
    // three bytes at a time.
    const std::string ideo = "\xE3\x80\x80";
    for (size_t i = 0; i < text.size();) {
        const bool blank = text[i] == ' ' || text[i] == '\t' || text.compare(i, 3, ideo) == 0;
        if (blank) {
            if (!cur.empty()) out.push_back(cur);
            cur.clear();
            i += text[i] == ' ' || text[i] == '\t' ? 1 : 3;
        } else {
            cur += text[i++];
        }
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

double After(const std::string& token, const std::string& mark) {
    // A missing mark gives 0, which callers treat as "no value"; "h=240" with the mark "=" gives
    // 240.
    const size_t p = token.find(mark);
    return p == std::string::npos ? 0 : Val(token.substr(p + mark.size()));
}

bool Used(const MemberRec& m) { return IsUsedSlot(m.x1); }

// Guard that runs its action on every way out.
template <typename F>
struct Finally {
    F f;
    ~Finally() { f(); }
};
template <typename F>
Finally(F) -> Finally<F>;

}  // namespace

const std::array<const char*, kGlColumns>& GirdListHeaders() {
    // The order has to match the kGl column indexes, through which GirdListRowSet writes its
    // cells.
    static const std::array<const char*, kGlColumns> h{
        "No", "階", "GNo.", "X1", "Y1", "X2", "Y2", "Span", "荷重",
        "樹種", "B", "D", "minD", "δ", "判定", "index", "Gno"};
    return h;
}

GirdDesign::GirdDesign(GirdDesignEnv env) : env_(std::move(env)) {}

GirdDesign::~GirdDesign() = default;

// ---- state ----

VQGene* GirdDesign::Gene() const { return env_.project ? env_.project->Gene() : nullptr; }

// The project's own setting wins; the global model is asked only when there is no project to ask.
bool GirdDesign::Mixed() const {
    const VQGene* g = Gene();
    return g ? g->MixStructure() != 0 : gModel.MixStructureKind != 0;
}

int16_t GirdDesign::Mix2Flor() const {
    const VQGene* g = Gene();
    return g ? g->Mix2Flor() : gModel.Mix2FlorKind;
}

// An error can be raised in the load trace or by the environment's own flag; either one stops the
// batch.
bool GirdDesign::CalcErrorRaised() const {
    if (gLoadTrace.calcError != 0) return true;
    return env_.calcError && env_.calcError() != 0;
}

// Both flags are cleared together. One left standing would make KaiAllCalc give up at its first
// beam on the next run.
void GirdDesign::CalcErrorReset() {
    gLoadTrace.calcError = 0;
    if (env_.calcErrorSet) env_.calcErrorSet(0);
}

void GirdDesign::Progress(const std::string& l0, const std::string& l1, const std::string& l2) {
    JobMsgShow(l0, l1, l2);
}

// Levels are one above storeys, so storey 1 is level 2. A selection below 1 is corrected in the
// field itself, not just in the result.
int16_t GirdDesign::SelectedLevel() {
    if (selectedStorey < 1) selectedStorey = 1;
    return static_cast<int16_t>(selectedStorey + 1);
}

// The batch starts at level 2 for a mixed structure with Mix2Flor 1, even when the first wooden
// storey lies higher.
int16_t GirdDesign::FirstLevel() const {
    return Mixed() && Mix2Flor() == 1 ? int16_t{2}
                                      : static_cast<int16_t>(gModel.FirstWoodStorey + 1);
}

int16_t GirdDesign::LastLevel() const { return static_cast<int16_t>(gModel.StoreyCount + 1); }

// ---- tables ----

GirdResultRow& GirdDesign::Row(Table& t, int16_t level, int32_t n) {
    // The table grows to fit, so asking for a row creates it. n must not be negative, and a
    // reference got here may dangle once a later call grows the table.
    const size_t l = static_cast<size_t>(std::max<int16_t>(level, 0));
    if (t.size() <= l) t.resize(l + 1);
    std::vector<GirdResultRow>& rows = t[l];
    if (rows.size() <= static_cast<size_t>(n)) rows.resize(static_cast<size_t>(n) + 1);
    return rows[static_cast<size_t>(n)];
}

GirdResultRow& GirdDesign::GirdRow(int16_t level, int32_t n) { return Row(gird_, level, n); }
GirdResultRow& GirdDesign::CantiRow(int16_t level, int32_t n) { return Row(canti_, level, n); }

int32_t GirdDesign::GirdRowCount(int16_t level) const {
    const size_t l = static_cast<size_t>(std::max<int16_t>(level, 0));
    // Rows count from 1 and slot 0 is unused, so a table of size 6 holds 5 rows.
    return l < gird_.size() && !gird_[l].empty() ? static_cast<int32_t>(gird_[l].size() - 1) : 0;
}

int32_t GirdDesign::CantiRowCount(int16_t level) const {
    const size_t l = static_cast<size_t>(std::max<int16_t>(level, 0));
    return l < canti_.size() && !canti_[l].empty() ? static_cast<int32_t>(canti_[l].size() - 1)
                                                   : 0;
}

// The rows the last batch of the level filled. This can be below GirdRowCount, because a rerun
// restarts this count without shrinking the table.
int32_t GirdDesign::GirdRowsUsed(int16_t level) const {
    const size_t l = static_cast<size_t>(std::max<int16_t>(level, 0));
    return l < girdUsed_.size() ? girdUsed_[l] : 0;
}

int32_t GirdDesign::CantiRowsUsed(int16_t level) const {
    const size_t l = static_cast<size_t>(std::max<int16_t>(level, 0));
    return l < cantiUsed_.size() ? cantiUsed_[l] : 0;
}

// A positive reference is a beam row, a negative one a cantilever row. Unlike GirdRow this never
// grows the table: 0 or a number out of range gives null.
GirdResultRow* GirdDesign::RowRef(int16_t level, int32_t ref) {
    if (ref > 0 && ref <= GirdRowCount(level)) return &GirdRow(level, ref);
    if (ref < 0 && -ref <= CantiRowCount(level)) return &CantiRow(level, -ref);
    return nullptr;
}

// The depth in the member model at this moment, including what the batch has already stored;
// OpeningDepth gives the one before. Negative numbers are cantilevers.
float GirdDesign::MemberDepthNow(int16_t level, int32_t number) const {
    MemberRec m;
    if (number == 0) return 0;
    if (MemberGet(number < 0 ? kind::kCgrd : kind::kGird, level, std::abs(number), m) == 0)
        return 0;
    return m.p3;
}

float GirdDesign::OpeningDepth(int16_t level, int32_t number) const {
    // Read from the copy taken at loading, so the list can still show the old depth after the
    // batch has overwritten the model.
    const MemberArray& a = number < 0 ? openCanti_ : openGird_;
    const int32_t n = std::abs(number);
    return a.Has(level, n) ? a.At(level, n).p3 : 0.0f;
}

// ---- loading and closing ----

void GirdDesign::Load() {
    stored = false;
    if (VQGene* g = Gene()) {
        generalSpecies_ = g->WoodBuiFirst(3, "");
        // Without a matching table row the index is 0, the text stays empty and the general
        // section becomes 0 x 0; KaiStandardSection then falls back to its fixed sizes.
        const int16_t row = g->WoodBuiNoIndex(3, "");
        SectionParse(row > 0 ? g->WoodBuiBD(row) : std::string(), generalB_, generalD_);
    }
    if (VQBeam* b = env_.beam) {
        // The six minimum stresses are read before start() is called on the beam object.
        for (int i = 0; i < 6; ++i) stressSaved_[static_cast<size_t>(i)] = b->StressMin(i);
        b->start();
    }
    gird_.clear();
    canti_.clear();
    girdUsed_.clear();
    cantiUsed_.clear();
    list_.clear();
    listLevel_ = 0;
    if (const std::string moved = WindListFill(*this); !moved.empty()) MsgBox(moved);
    // The copy is taken last, after the tables are cleared and the wind list is filled, so it is
    // the state a later "No" returns to.
    OpeningCopyTake();
}

void GirdDesign::OpeningCopyTake() {
    // Besides the restore, this copy supplies the opening depths of the list and the sections
    // against which GirdSectionStore reports a change.
    openGird_ = gMembers.plain[static_cast<size_t>(kind::kGird)];
    openCanti_ = gMembers.plain[static_cast<size_t>(kind::kCgrd)];
    openRegistered_.reset();
    // Without a beam object the registrations stay unset, and the restore then leaves them alone.
    if (env_.beam) openRegistered_ = env_.beam->RegistrationsTake();
}

void GirdDesign::OpeningCopyRestore() {
    // Only what differs goes back, so that a dialog that changed nothing
    // leaves the project as it was.
    auto restore = [](int k, const MemberArray& copy) {
        const MemberArray& now = gMembers.plain[static_cast<size_t>(k)];
        // Extents are compared before slots, so the loops below read only slots that both arrays
        // have; the first difference ends them.
        bool same = now.Created() == copy.Created() && now.LevelLo() == copy.LevelLo() &&
                    now.LevelHi() == copy.LevelHi() && now.Capacity() == copy.Capacity();
        for (int l = copy.LevelLo(); same && l <= copy.LevelHi(); ++l)
            for (int32_t i = 1; same && i <= copy.Capacity(); ++i) {
                const MemberRec &a = now.At(l, i), &b = copy.At(l, i);
                same = a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 &&
                       a.p1 == b.p1 && a.p2 == b.p2 && a.p3 == b.p3 && a.p4 == b.p4 &&
                       a.p5 == b.p5 && a.zone == b.zone;
            }
        if (!same) MemberArraySet(k, copy);
    };
    restore(kind::kGird, openGird_);
    restore(kind::kCgrd, openCanti_);
    // "No" keeps none of the sections the batch wrote into the registered
    // beams either.
    if (env_.beam && openRegistered_) env_.beam->RegistrationsPut(*openRegistered_);
}

bool GirdDesign::GirdFormClose(int answer, int16_t saveOption,
                               const std::array<std::string, 3>& kaiBD,
                               const std::array<std::string, 3>& material) {
    // The result is true only when "Yes" stored sections that GirdSectionStore reports as changed.
    // Any answer other than "Yes" or "No" neither stores nor restores, and neither happens once
    // stored is set.
    bool changed = false;
    if (!stored) {
        if (answer == kResYes) {
            // The sections are stored first, so that the two registration steps after it start
            // from the final values in the model.
            changed = GirdSectionStore(saveOption, true);
            RegListToBeam(*this);
            BendGirdRegister(*this);
        } else if (answer == kResNo) {
            OpeningCopyRestore();
        }
    }
    if (VQBeam* b = env_.beam) {
        // The standard sections are taken over whatever the answer was. Storey s goes to level s +
        // 1, and a text without an x leaves that level's standard as it is.
        for (int16_t s = 1; s <= 3; ++s) {
            const std::string& t = kaiBD[static_cast<size_t>(s - 1)];
            if (LowerAscii(t).find('x') == std::string::npos) continue;
            const size_t x = LowerAscii(t).find('x');
            const int16_t level = static_cast<int16_t>(s + 1);
            b->KaiB(level, static_cast<int16_t>(Int(Val(t.substr(0, x)))));
            // For "105x240" the x is at position 3, so 105 comes from the part before it and 240
            // from the part after it.
            b->KaiD(level, static_cast<int16_t>(Int(Val(t.substr(x + 1)))));
            b->KaiMaterial(level, static_cast<float>(Val(material[static_cast<size_t>(s - 1)])));
        }
    }
    loaded = false;
    return changed;
}

// ---- the batch ----

void GirdDesign::AllCalc(int16_t mode) {
    // Mode 0 runs all levels from FirstLevel to LastLevel; another mode runs the selected level
    // only. The job and message starts here are matched by the ends in the guard below.
    ErrJobStart();
    JobMsgStart(progress);
    if (lock) lock(true);
    // Runs on the early return without a beam object and on exceptions too, so the dialog is
    // unlocked in each case. The answer about the minimum depth holds for this one run.
    Finally done{[this] {
        keepDepth = false;
        JobMsgEnd();
        ErrJobEnd();
        if (lock) lock(false);
    }};
    // Every span looks up its neighbours: through a grid on a large plan.
    // The batch changes sections only, never where members lie.
    const MemberIndexScope index;
    try {
        int16_t from = FirstLevel(), to = LastLevel();
        if (mode != 0) from = to = SelectedLevel();
        VQBeam* beam = env_.beam;
        if (!beam) return;
        const VQBeam::CaseFileBatch caseFiles(*beam);
        // Asked only when a search is wanted and beams are registered. "Yes" makes KaiAllCalc
        // start from each beam's present depth instead of the standard one, so the present depth
        // becomes the minimum.
        if (chkMin && beam->Count() > 0)
            keepDepth = MsgBox(std::string("個別検討が登録されています") + kCrLf +
                                   "現在の設定背を最小背としますか？" + kCrLf + kCrLf +
                                   "現在より小さい背を検索する場合、「いいえ」を押してください",
                               kYesNo + kInformation, "最小検索確認") == kResYes;
        if (env_.colm) env_.colm->SujikaiExist();
        // The first pass only prepares the second: its sections are stored in the model, so that
        // the second pass calculates beams whose neighbours already have their new sizes. Its
        // return values are not needed.
        for (int16_t l = from; l <= to; ++l) KaiAllCalc(l, chkMin);
        GirdSectionStore(1, false);
        if (messageRed) messageRed(true);
        int16_t ok = 0;
        // Only the second pass counts. Each level that runs through adds 1, so levels 2 to 4 have
        // to give 3 for the batch to go on.
        for (int16_t l = from; l <= to; ++l) ok = static_cast<int16_t>(ok + KaiAllCalc(l, chkMin));
        GirdSectionStore(1, false);
        JobMsgEnd();
        if (messageRed) messageRed(false);
        if (ok == to - from + 1) {
            if (message) message("直交梁背・巾ﾁｪｯｸ中...");
            // Order matters from here: the cross check may still deepen rows, so the store, the
            // list, the registered beams and the ratio report all follow it.
            CrossGirdCheck("");
            GirdSectionStore(1, false);
            if (message) message("");
            // A run over all levels shows the top level, a single-level run the selected one.
            GirdListFill(mode != 0 ? SelectedLevel() : LastLevel());
            RegisteredFromRows(from, to);
            const std::string left = RegListFill(*this);
            if (!left.empty()) ErrInfoMsg(left);
            // The ratio report covers all levels of the table, so it is left to the run that has
            // just recalculated them all.
            if (mode == 0) {
                const std::string over = OverRatioText(chkMin);
                if (!over.empty()) ErrNgMsg(home::kBeamRatios, over);
            }
        } else if (CalcErrorRaised()) {
            ErrNgMended(home::kBeamRatios, "一括計算でエラー : 梁検定を終了ください", mend::kRerun);
            CalcErrorReset();
        }
    } catch (const std::exception& e) {
        ErrFatalMsg(home::kBeamRatios, std::string("梁の一括計算でエラー : ") + e.what(), "");
        // An exception may have jumped over the reset in the normal path, so the red message is
        // switched off here as well.
        if (messageRed) messageRed(false);
    }
}

// Each part falls back by itself: the level's own value, then the general one, then 105 x 150. A
// level with width 120 and no depth, over a general 105 x 180, gets 120 x 180. The species has no
// fixed fallback and can stay 0.
GirdStandard GirdDesign::KaiStandardSection(int16_t level) {
    GirdStandard s;
    VQBeam* beam = env_.beam;
    if (beam) {
        s.B = beam->KaiB(level);
        s.D = beam->KaiD(level);
    }
    if (s.B == 0) s.B = generalB_;
    if (s.D == 0) s.D = generalD_;
    if (s.B == 0) s.B = 105;
    if (s.D == 0) s.D = 150;
    s.species = beam ? beam->KaiMaterial(level) : int16_t{0};
    if (s.species == 0) s.species = generalSpecies_;
    return s;
}

int16_t GirdDesign::KaiAllCalc(int16_t level, bool search) {
    VQBeam* beam = env_.beam;
    if (!beam) return 0;
    standard_ = KaiStandardSection(level);
    // Mode 1 searches for a section, mode -1 checks the given one; GirdRowCalc may still switch
    // from -1 to a search when the check fails.
    beam->SearchBDMode(search ? int16_t{1} : int16_t{-1});
    const std::string title = "梁の断面算定";
    const std::string levelText = " " + LevelName(level) + "　 ";
    const size_t l = static_cast<size_t>(level);
    if (girdUsed_.size() <= l) girdUsed_.resize(l + 1, 0);
    if (cantiUsed_.size() <= l) cantiUsed_.resize(l + 1, 0);
    // The row counter restarts, so this run overwrites the level's rows from row 1 on.
    girdUsed_[l] = 0;

    const MemberArray& beams = gMembers.plain[static_cast<size_t>(kind::kGird)];
    const int32_t n = MemberCount(kind::kGird, level);
    const bool rcLevel = level == 2 && Mix2Flor() == 1;
    std::vector<char> onRc(static_cast<size_t>(n) + 1, 0);
    int32_t last = 0;
    for (int32_t i = 1; i <= n; ++i) {
        const MemberRec g = beams.At(level, i);
        // The first empty slot ends the members, while a deleted one is only skipped; last
        // therefore still counts deleted numbers.
        if (IsEmptySlot(g.x1)) break;
        last = i;
        if (IsDeletedSlot(g.x1)) continue;
        Progress(title, levelText, "梁     No." + S(i));
        // A beam lying along an RC beam is not calculated. Its row keeps the ends and a mark of
        // 1000 plus the number, 1007 for beam 7, by which the store skips it and the list shows it
        // without a section.
        if (rcLevel && RcHariAlongGird(i) != 0) {
            onRc[static_cast<size_t>(i)] = 1;
            GirdResultRow& r = GirdRow(level, ++girdUsed_[l]);
            r = GirdResultRow{};
            r.x1 = g.x1;
            r.y1 = g.y1;
            r.x2 = g.x2;
            r.y2 = g.y2;
            r.rcMark = static_cast<float>(1000 + i);
            r.number = static_cast<int16_t>(i);
            continue;
        }
        // Fills PieceList, from which GirdRowCalc makes one row per piece; nothing may change the
        // list between the two calls.
        const int32_t pieces = GirdSpanList(level, i, PieceList);
        // A raised error abandons the level. The 0 leaves AllCalc's sum short, so no list is
        // filled.
        if (CalcErrorRaised()) return 0;
        // A beam the batch cannot calculate is not in its list: named, so
        // that its absence is not taken for a pass.
        const std::string left = LevelNameF(level) + " 梁No." + S(i) + " は";
        if (pieces < 1) {
            ErrNgMended(home::kBeamRatios,
                        left + "スパンが求まらないため算定されていません（梁の一覧にありません）",
                        "  " + MemberPlaceName(kind::kGird, level, i) + "\r\n" + mend::kBeamSupport);
            continue;
        }
        // The member's own width is kept and only a missing one comes from the standard. A search
        // begins at the standard depth unless the present depth is to be the minimum; a plain
        // check takes the member's depth.
        const int16_t B = g.p2 != 0 ? Whole(g.p2) : standard_.B;
        int16_t D = search && !keepDepth ? standard_.D : Whole(g.p3);
        const int16_t species = Whole(g.p1);
        if (species * B > 0 && D > 0)
            GirdRowCalc(level, i, B, D, species, true);
        else
            ErrNgMended(home::kBeamRatios,
                        left + "樹種または断面が 0 のため算定されていません（梁の一覧にありません）",
                        "  " + MemberPlaceName(kind::kGird, level, i) + "\r\n" + mend::kBeamSection);
    }

    // On level 2 of a mixed structure cantilevers are calculated only when both Mix1FOut and
    // Mix2Flor are 1; above it, or without a mixed structure, they always are.
    const bool cantis = level > 2 || !Mixed() ||
                        (env_.project && env_.project->Mix1FOut() == 1 && Mix2Flor() == 1);
    if (cantis) {
        cantiUsed_[l] = 0;
        const MemberArray& cs = gMembers.plain[static_cast<size_t>(kind::kCgrd)];
        const int32_t m = MemberCount(kind::kCgrd, level);
        for (int32_t i = 1; i <= m; ++i) {
            const MemberRec c = cs.At(level, i);
            if (IsEmptySlot(c.x1)) break;
            // Species from 50 up are left out here, and SameGirdUnify applies the same bound to
            // cantilever rows.
            if (IsDeletedSlot(c.x1) || c.p1 >= 50) continue;
            Progress(title, levelText, "片持梁     No." + S(i));
            // A cantilever is not cut into spans: its own record is the one piece. The negative
            // reference makes its row number equal its slot number.
            PieceList.assign(1, c);
            int16_t D = Whole(c.p3);
            const int16_t B = Whole(c.p2), species = Whole(c.p1);
            if (species * B > 0 && D > 0)
                GirdRowCalc(level, -i, B, D, species, true);
            else
                ErrNgMended(home::kBeamRatios,
                            LevelNameF(level) + " 片持梁No." + S(i) +
                                " は樹種または断面が 0 のため算定されていません（梁の一覧にありません）",
                            "  " + MemberPlaceName(kind::kCgrd, level, i) + "\r\n" +
                                mend::kCantiSection);
        }
    }

    beam->SearchBDMode(-1);
    // The unifications below add no row: each finds its rows by number.
    const RowsByNumber rowsIndex = RowsByNumberMake();
    // The pointer leads to a local index, so the guard has to clear it before this method returns.
    rowsByNumber_ = &rowsIndex;
    Finally rowsDone{[&] { rowsByNumber_ = nullptr; }};
    for (int32_t i = 1; i <= last; ++i) {
        if (onRc[static_cast<size_t>(i)]) continue;
        Progress("同一梁の変更中...", "梁数 " + S(n) + " <-- " + S(i), "");
        // Zeros ask SameGirdUnify to take the section from the rows themselves.
        int16_t b = 0, d = 0, s = 0;
        SameGirdUnify(level, i, b, d, s);
    }
    CrossGirdCheck("");
    for (int32_t i = 1; i <= CantiRowsUsed(level); ++i) {
        int16_t b = 0, d = 0, s = 0;
        SameGirdUnify(level, -i, b, d, s);
    }
    return 1;
}

// Works in two ways. With isNew set, ref is a member number and each entry of PieceList gets its
// row; without it, ref is a row number and that row alone is recalculated. D is also an output: a
// deeper section found here is handed back. The result is the ratio of the row calculated last, or
// 0 when there is no such row.
float GirdDesign::GirdRowCalc(int16_t level, int32_t ref, int16_t B, int16_t& D, int16_t species,
                              bool isNew) {
    VQBeam* beam = env_.beam;
    if (ref == 0 || !beam) return 0;
    const size_t l = static_cast<size_t>(level);
    if (girdUsed_.size() <= l) girdUsed_.resize(l + 1, 0);
    if (cantiUsed_.size() <= l) cantiUsed_.resize(l + 1, 0);
    const size_t pieces = isNew ? PieceList.size() : 1;
    int32_t first = 0, lastRow = 0;
    float result = 0;
    for (size_t k = 0; k < pieces; ++k) {
        int32_t rowNo = 0;
        GirdResultRow* row = nullptr;
        if (isNew && ref >= 1) {
            // Beam rows are appended, so a beam of three pieces takes three rows in sequence;
            // first and lastRow remember that range for the levelling below.
            rowNo = ++girdUsed_[l];
            row = &GirdRow(level, rowNo);
        } else if (isNew) {
            rowNo = -ref;
            // Cantilever rows sit at their member number, so the used count is the highest number
            // reached, gaps included.
            cantiUsed_[l] = std::max(cantiUsed_[l], rowNo);
            row = &CantiRow(level, rowNo);
        } else {
            row = RowRef(level, ref);
            if (!row) return 0;
            rowNo = std::abs(ref);
        }
        if (isNew) row->number = static_cast<int16_t>(ref);
        if (first == 0) first = rowNo;
        lastRow = rowNo;

        float x1 = row->x1, y1 = row->y1, x2 = row->x2, y2 = row->y2;
        if (isNew) {
            const MemberRec& p = PieceList[k];
            x1 = p.x1;
            y1 = p.y1;
            x2 = p.x2;
            y2 = p.y2;
        }
        int16_t b = B, sp = species;
        if (!isNew) {
            // In a recalculation a zero means "as the row has it", which lets a caller change one
            // value and keep the others.
            if (b == 0) b = Whole(row->B);
            if (D == 0) D = Whole(row->D);
            if (sp == 0) sp = row->species;
        }
        const int32_t number = row->number;
        int16_t judge = 0, found = 0;
        int32_t code = 0;
        float delta = 0, ratio = 0;
        std::string r = beam->OneGird(static_cast<int16_t>(level - 1), x1, y1, x2, y2, "", b, D,
                                      sp, number, judge, code, found, delta, ratio);
        // A section that fails in check mode is searched once, then the mode goes back to -1. D
        // takes the depth found, so following pieces and the caller continue with it.
        if (r == "OK" && ratio > 1 && beam->SearchBDMode() == -1) {
            beam->SearchBDMode(1);
            r = beam->OneGird(static_cast<int16_t>(level - 1), x1, y1, x2, y2, "", b, D, sp,
                              number, judge, code, found, delta, ratio);
            beam->SearchBDMode(-1);
            if (r == "OK") D = found;
        }
        if (r == "OK") {
            // Results are written only on "OK" or "NoLoad"; any other answer leaves the row's
            // earlier values standing.
            row->x1 = x1;
            row->y1 = y1;
            row->x2 = x2;
            row->y2 = y2;
            row->loadCode = static_cast<float>(code);
            row->judge = judge;
            row->B = b;
            row->species = sp;
            row->ratio = ratio;
            row->delta = delta;
            row->minD = found;
            if (code >= 10000) beam->BendGirdAdd(x1, y1, x2, y2, level, number);
            // D shows the depth the member has in the model, while minD holds the depth the
            // calculation found. A recalculation moves D only while chkAllCalcD is set.
            if (isNew)
                row->D = MemberDepthNow(level, number);
            else if (chkAllCalcD)
                row->D = D;
        } else if (r == "NoLoad") {
            // A span without load has nothing to judge: ratio and load code become 0 and minD
            // takes the present or given depth, so storing minD does not shrink the beam.
            row->loadCode = 0;
            row->x1 = x1;
            row->y1 = y1;
            row->x2 = x2;
            row->y2 = y2;
            row->B = b;
            row->delta = 0;
            row->species = sp;
            row->judge = 0;
            row->ratio = 0;
            if (isNew) {
                row->D = MemberDepthNow(level, number);
                row->minD = row->D;
            } else {
                row->minD = D;
            }
        }
        result = row->ratio;
    }
    // Every piece of a beam takes the depth its most demanding piece needs.
    if (isNew && ref >= 1 && first < lastRow) {
        // Pieces needing 180, 240 and 210 give mx 240, and the first and third are recalculated
        // with 240. The inner calls take row numbers with isNew off and so do one row each, which
        // ends the recursion.
        int16_t mx = 0;
        for (int32_t i = first; i <= lastRow; ++i)
            mx = std::max(mx, Whole(GirdRow(level, i).minD));
        const int16_t saved = beam->SearchBDMode();
        // Check mode keeps the common depth: a search could settle on a smaller section for a
        // lightly loaded piece.
        beam->SearchBDMode(-1);
        for (int32_t i = first; i <= lastRow; ++i) {
            const GirdResultRow& row = GirdRow(level, i);
            if (Whole(row.minD) >= mx) continue;
            int16_t d = mx;
            result = GirdRowCalc(level, i, Whole(row.B), d, row.species, false);
        }
        beam->SearchBDMode(saved);
    }
    return result;
}

// Maps level and member number to rows. Rows are entered from the highest down, the order in which
// SameGirdUnify scans without the index, so both ways give the same result. The row counts are
// kept to notice a table that has grown since.
GirdDesign::RowsByNumber GirdDesign::RowsByNumberMake() {
    RowsByNumber index;
    for (size_t l = 0; l < gird_.size() || l < canti_.size(); ++l) {
        const auto level = static_cast<int16_t>(l);
        const int32_t g = GirdRowCount(level), c = CantiRowCount(level);
        index.girdCounts.push_back(g);
        index.cantiCounts.push_back(c);
        for (int32_t r = g; r >= 1; --r) index.rows[{level, GirdRow(level, r).number}].push_back(r);
        for (int32_t r = c; r >= 1; --r) {
            const int32_t n = CantiRow(level, r).number;
            // A cantilever's rows are asked for by its negative number.
            if (n < 0) index.rows[{level, n}].push_back(r);
        }
    }
    return index;
}

// False means that the index is absent or out of date and the caller has to scan the table; true
// with an empty list means that the member has no rows.
bool GirdDesign::RowsOfNumber(int16_t level, int32_t number, std::vector<int32_t>& out) {
    out.clear();
    const RowsByNumber* index = rowsByNumber_;
    const auto l = static_cast<size_t>(std::max<int16_t>(level, 0));
    if (!index || l >= index->girdCounts.size() ||
        index->girdCounts[l] != GirdRowCount(level) ||
        index->cantiCounts[l] != CantiRowCount(level))
        return false;
    const auto it = index->rows.find({level, number});
    if (it == index->rows.end()) return true;
    const bool canti = number < 0;
    // Each indexed row is checked against its present number, since a row can be refilled without
    // changing the counts.
    for (const int32_t r : it->second)
        if ((canti ? CantiRow(level, r) : GirdRow(level, r)).number != number) return false;
    out = it->second;
    return true;
}

// Gives the rows of one member one section and recalculates them. Zeros in B, D or species are
// filled in and handed back to the caller. The result is the number of recalculated rows whose
// ratio is above 1, 0 also when nothing had to change.
int16_t GirdDesign::SameGirdUnify(int16_t level, int32_t number, int16_t& B, int16_t& D,
                                  int16_t& species) {
    VQBeam* beam = env_.beam;
    if (!beam || number == 0) return 0;
    const bool canti = number < 0;
    std::vector<int32_t> rows;
    if (RowsOfNumber(level, number, rows)) {
        // The index holds cantilever rows of all species, so the bound that the scan below applies
        // is applied here afterwards.
        if (canti)
            std::erase_if(rows, [&](int32_t r) { return CantiRow(level, r).species >= 50; });
    } else if (canti) {
        const int32_t n = CantiRowCount(level);
        for (int32_t r = n; r >= 1; --r) {
            const GirdResultRow& g = CantiRow(level, r);
            if (g.number == number && g.species < 50) rows.push_back(r);
        }
    } else {
        for (int32_t r = GirdRowCount(level); r >= 1; --r)
            if (GirdRow(level, r).number == number) rows.push_back(r);
    }
    auto rowAt = [&](int32_t r) -> GirdResultRow& {
        return canti ? CantiRow(level, r) : GirdRow(level, r);
    };
    std::vector<int32_t> kept;
    for (const int32_t r : rows) {
        GirdResultRow& g = rowAt(r);
        // Rows already at the section need no work. With D 0 and beam rows of 240 and 180, the
        // first one sets D to 240, so the second is kept and raised; a third one at 240 would be
        // skipped.
        if (Whole(g.minD) == D && Whole(g.B) == B && g.species == species) continue;
        kept.push_back(r);
        if (!canti) {
            if (D == 0) D = Whole(g.minD);
            if (B == 0) B = Whole(g.B);
            if (species == 0) species = g.species;
        }
    }
    if (kept.empty()) return 0;
    // Cantilever rows do not fill in missing values above, so theirs come from the member record.
    if (species == 0 || B == 0) {
        MemberRec m;
        if (MemberGet(canti ? kind::kCgrd : kind::kGird, level, std::abs(number), m) != 0) {
            if (species == 0) species = Whole(m.p1);
            if (B == 0) B = Whole(m.p2);
        }
    }
    if (D == 0) {
        // Still without a depth, the deepest of the kept rows decides, as none of them may go
        // below its own minimum.
        for (const int32_t r : kept) D = std::max(D, Whole(rowAt(r).minD));
        for (const int32_t r : kept) rowAt(r).minD = D;
    }
    if (B > 0 && D > 0 && species > 0) {
        // A span that is also registered gets the same species, width and depth; index 0 means it
        // is not registered.
        const std::string bdj = S(species) + "," + S(B) + "," + S(D);
        for (const int32_t r : kept) {
            GirdResultRow& g = rowAt(r);
            g.B = B;
            g.minD = D;
            g.species = species;
            const int16_t idx = beam->DataIndex(level, g.x1, g.y1, g.x2, g.y2, g.number);
            if (idx > 0) {
                beam->BDJ_DataSet(bdj, idx);
                if (beam->BendGirdOptionIndex(idx) != 0)
                    beam->BendGirdBDChange(level, g.number, B, D, species, 0);
            }
        }
    }
    const int16_t saved = beam->SearchBDMode();
    beam->SearchBDMode(-1);
    int16_t over = 0;
    for (const int32_t r : kept) {
        const int32_t ref = canti ? -r : r;
        PieceList.assign(1, MemberRec{});
        // A fresh copy per row: if one row fails and is searched deeper, that depth does not carry
        // over to the next row or to the caller's D.
        int16_t d = D;
        GirdRowCalc(level, ref, B, d, species, false);
        const GirdResultRow& g = rowAt(r);
        // A row shown in the list has its text renewed at the same time, and the ratio comes back
        // from there; other rows are judged directly.
        if (g.listRow > 0 && level == listLevel_) {
            if (GirdListRowSet(level, ref, g.listRow, 0) > 1) ++over;
        } else if (g.ratio > 1) {
            ++over;
        }
    }
    beam->SearchBDMode(saved);
    return over;
}

void GirdDesign::CrossGirdCheck(const std::string& text) {
    const bool remembered = chkAllCalcD;
    // While this is set a recalculated row also moves its D, so the deepened section shows as the
    // beam's depth. The guard restores the setting if an exception leaves the loop.
    chkAllCalcD = true;
    Finally back{[&] { chkAllCalcD = remembered; }};
    // Deepening one beam can make it differ from another one it meets, so the check is repeated
    // until it reports nothing, at most four times. A text passed in replaces the check of the
    // first pass only.
    for (int pass = 0; pass < 4; ++pass) {
        GirdSectionStore(1, false);
        const std::string t = pass == 0 && !text.empty() ? text : CrossGirdBDCheck(0);
        if (t.empty()) break;
        for (std::string line : Lines(t)) {
            // The remark from "same" on is cut off, and the width part is read and cut as well, so
            // that only the fixed tokens remain to be counted.
            const size_t same = line.find("same");
            if (same != std::string::npos) line = line.substr(0, same);
            float w1 = 0, w2 = 0;
            const size_t wide = line.find("巾違い");
            if (wide != std::string::npos) {
                const std::string part = line.substr(wide);
                line = line.substr(0, wide);
                const size_t b1 = part.find("B=");
                if (b1 != std::string::npos) {
                    w1 = static_cast<float>(Val(part.substr(b1 + 2)));
                    const size_t b2 = part.find("B=", b1 + 2);
                    if (b2 != std::string::npos) w2 = static_cast<float>(Val(part.substr(b2 + 2)));
                }
            }
            const std::vector<std::string> tok = Tokens(line);
            // The tokens are level, first beam, its depth, second beam, its depth, and perhaps the
            // second beam's level. "3 No.5 h=240 No.8 h=180" gives level 3, beam 5 with 240 and
            // beam 8 with 180. Lines with fewer tokens are skipped.
            if (tok.size() < 5) continue;
            auto number = [](const std::string& t) {
                const int32_t n = static_cast<int32_t>(std::abs(Int(After(t, "."))));
                // The mark 片 stands for a cantilever, which the tables and SameGirdUnify know by
                // its negative number.
                return t.find("片") != std::string::npos ? -n : n;
            };
            const int16_t L1 = static_cast<int16_t>(Val(tok[0].substr(0, 1)));
            // Without a sixth token both beams lie on the first level.
            const int16_t L2 = tok.size() >= 6 ? static_cast<int16_t>(Val(tok[5])) : L1;
            const int32_t g1 = number(tok[1]), g2 = number(tok[3]);
            const int16_t h1 = static_cast<int16_t>(Int(After(tok[2], "=")));
            const int16_t h2 = static_cast<int16_t>(Int(After(tok[4], "=")));
            if (g1 == 0 || g2 == 0 || h1 <= 0 || h2 <= 0) continue;
            auto speciesOf = [](int16_t level, int32_t g) -> int16_t {
                MemberRec m;
                if (MemberGet(g < 0 ? kind::kCgrd : kind::kGird, level, std::abs(g), m) == 0)
                    return 0;
                return Whole(m.p1);
            };
            // The wider of the two widths, or 0 when the line names none; SameGirdUnify then keeps
            // the beam's own width.
            int16_t w = static_cast<int16_t>(std::max(w1, w2));
            // The shallower beam takes the deeper one's depth and keeps its own species: with 240
            // against 180 the second goes to 240.
            if (h2 < h1) {
                int16_t d = h1, s = speciesOf(L2, g2);
                SameGirdUnify(L2, g2, w, d, s);
            } else if (h1 < h2) {
                int16_t d = h2, s = speciesOf(L1, g1);
                SameGirdUnify(L1, g1, w, d, s);
            }
        }
    }
    chkAllCalcD = remembered;
    // The fourth pass can still change rows after its own store, so they are stored once more.
    GirdSectionStore(1, false);
}

// Option 0 stores the larger of D and minD for beams, 1 stores minD, and other values store D. The
// result is true only with report set and when a beam that belongs to a bending wall differs from
// its opening section.
bool GirdDesign::GirdSectionStore(int16_t option, bool report) {
    VQBeam* beam = env_.beam;
    bool changed = false;
    auto write = [&](int k, int16_t level, int32_t number, int16_t sp, int16_t b, int16_t d) {
        MemberRec m;
        if (MemberGet(k, level, std::abs(number), m) == 0 || !Used(m)) return;
        // The comparison is with the opening copy, not with the present record, because the batch
        // has already written its interim sections into the model.
        if (report && !changed && env_.bendWall &&
            env_.bendWall->BendGirdIndex(level, number) != 0) {
            const MemberArray& open = k == kind::kCgrd ? openCanti_ : openGird_;
            if (!open.Has(level, std::abs(number))) {
                changed = true;
            } else {
                const MemberRec& o = open.At(level, std::abs(number));
                changed = Whole(o.p1) != sp || Whole(o.p2) != b || Whole(o.p3) != d;
            }
        }
        // An unchanged member is not written again, but the beam object is told the section in
        // either case.
        if (m.p1 != sp || m.p2 != b || m.p3 != d) {
            m.p1 = sp;
            m.p2 = b;
            m.p3 = d;
            MemberSet(k, level, std::abs(number), m);
        }
        if (beam) beam->BendGirdBDChange(level, number, b, d, sp, 0);
    };
    const int16_t top = LastLevel();
    for (int16_t level = FirstLevel(); level <= top; ++level) {
        const int32_t n = GirdRowCount(level);
        for (int32_t r = 1; r <= n; ++r) {
            const GirdResultRow& g = GirdRow(level, r);
            // Rows marked as lying on an RC beam have no calculated section to store.
            if (g.rcMark >= 1000) continue;
            const int16_t D = Whole(g.D), minD = Whole(g.minD);
            const int16_t depth = option == 0 ? std::max(D, minD) : option == 1 ? minD : D;
            const int16_t b = Whole(g.B);
            // Skips a row with any value missing. The product needs 64 bits: species 20, width
            // 300, depth 450 and number 1000 already give 2,700,000,000, beyond a 32-bit integer.
            if (static_cast<int64_t>(g.species) * b * depth * g.number == 0) continue;
            write(kind::kGird, level, g.number, g.species, b, depth);
        }
    }
    // Cantilevers ignore the option and take the larger of D and minD, and they start at the first
    // wooden storey whatever FirstLevel says.
    for (int16_t level = static_cast<int16_t>(gModel.FirstWoodStorey + 1); level <= top; ++level) {
        const int32_t n = CantiRowCount(level);
        for (int32_t r = 1; r <= n; ++r) {
            const GirdResultRow& g = CantiRow(level, r);
            const int16_t depth = std::max(Whole(g.D), Whole(g.minD));
            const int16_t b = Whole(g.B);
            if (g.species * b == 0 || depth * g.number == 0) continue;
            write(kind::kCgrd, level, g.number, g.species, b, depth);
        }
    }
    return report && changed;
}

void GirdDesign::GirdListFill(int16_t level) {
    list_.clear();
    // Level 0 or below means "no list": the text is emptied and the window is still told.
    listLevel_ = level > 0 ? level : int16_t{0};
    if (level <= 0) {
        if (listChanged) listChanged();
        return;
    }
    // Receiving beams are looked up through the grid.
    const MemberIndexScope index;
    const bool receiving = level > gModel.FirstWoodStorey;
    auto clearOtherRows = [](Table& t, int16_t keep) {
        // Rows of other levels must lose their line numbers, or a later recalculation could take
        // them for rows on display.
        for (size_t l = 0; l < t.size(); ++l)
            if (static_cast<int16_t>(l) != keep)
                for (GirdResultRow& r : t[l]) r.listRow = 0;
    };
    clearOtherRows(gird_, level);
    clearOtherRows(canti_, level);
    for (int32_t r = 1; r <= GirdRowCount(level); ++r) {
        GirdResultRow& g = GirdRow(level, r);
        g.listRow = 0;
        // A zero x1 marks a row never filled, which gets no line.
        if (g.x1 == 0) continue;
        list_.push_back({});
        const int16_t row = static_cast<int16_t>(list_.size());
        g.listRow = row;
        GirdListRowSet(level, r, row, 0);
        g.receiving = 0;
        if (!receiving) continue;
        // Remembers the first beam with an end at position 2 along this row's span, that is, one
        // the row receives. The last loop turns this into the star after the line number.
        g.receiving = static_cast<float>(FirstSlotNear(
            kind::kGird, level, IndexShape::kSegment, g.x1, g.y1, g.x2, g.y2,
            [&g](int32_t, const MemberRec& m) {
                return PointOnSegment(g.x1, g.y1, g.x2, g.y2, m.x1, m.y1) == 2 ||
                       PointOnSegment(g.x1, g.y1, g.x2, g.y2, m.x2, m.y2) == 2;
            }));
    }
    for (int32_t r = 1; r <= CantiRowCount(level); ++r) {
        GirdResultRow& g = CantiRow(level, r);
        g.listRow = 0;
        if (g.x1 == 0) continue;
        list_.push_back({});
        const int16_t row = static_cast<int16_t>(list_.size());
        g.listRow = row;
        // Cantilevers follow the beams in the same list and are told apart by their negative row
        // reference.
        GirdListRowSet(level, -r, row, 0);
        g.receiving = 0;
    }
    // Numbers are written once all lines exist, and the stars only after that, since this
    // assignment would overwrite them.
    for (size_t i = 0; i < list_.size(); ++i) list_[i].text[kGlNo] = S(static_cast<long long>(i + 1));
    for (int32_t r = 1; r <= GirdRowCount(level); ++r) {
        const GirdResultRow& g = GirdRow(level, r);
        if (g.listRow > 0 && g.receiving > 0 && g.rcMark < 1000)
            list_[static_cast<size_t>(g.listRow - 1)].text[kGlNo] += "*";
    }
    if (listChanged) listChanged();
}

// Writes one line of text and returns the row's ratio, which SameGirdUnify judges. The ratio is
// returned even when nothing is written, for a row of another level or a line outside the list; a
// missing row gives 0.
float GirdDesign::GirdListRowSet(int16_t level, int32_t ref, int16_t listRow, float span) {
    GirdResultRow* g = RowRef(level, ref);
    if (!g) return 0;
    if (level != listLevel_ || ref == 0 || listRow < 1 ||
        listRow > static_cast<int16_t>(list_.size()))
        return g->ratio;
    std::array<std::string, kGlColumns>& t = list_[static_cast<size_t>(listRow - 1)].text;
    t[kGlKai] = LevelNameF(level);
    t[kGlGNo] = S(g->number);
    if (level <= gModel.StoreyCount && g->number > 0 && GirdSameLevelAbove(level, g->number) != 0)
        t[kGlGNo] += "*";
    t[kGlX1] = JikuName(0, g->x1);
    t[kGlY1] = JikuName(1, g->y1);
    t[kGlX2] = JikuName(0, g->x2);
    t[kGlY2] = JikuName(1, g->y2);
    if (g->rcMark < 1000) {
        // A span of 0 asks for the distance between the row's ends: differences of 3 and 4 print
        // as 5.000.
        if (span == 0)
            span = static_cast<float>(std::hypot(static_cast<double>(g->x2) - g->x1,
                                                 static_cast<double>(g->y2) - g->y1));
        // Load code 0 is what "NoLoad" leaves in a row, so such a line shows dashes instead of a
        // ratio.
        const bool loaded = g->loadCode > 0;
        t[kGlSpan] = F(span, "0.000");
        t[kGlLoad] = F(g->loadCode, "00000");
        t[kGlWood] = S(g->species);
        t[kGlB] = ShortestText(g->B);
        // The present depth appears only while chkAllCalcD is set; otherwise the column shows the
        // depth the member had at opening, beside the new minD.
        t[kGlD] = ShortestText(chkAllCalcD ? g->D : OpeningDepth(level, g->number));
        t[kGlMinD] = ShortestText(g->minD);
        t[kGlDelta] = loaded ? "1/" + F(g->delta, "0") : "-----";
        t[kGlJudge] = loaded ? F(g->judge, "0") + ":(" + F(g->ratio, "0.00") + ")" : "-----";
        // The hidden index holds the table row, negative for cantilevers, not the line number; it
        // leads from a list line back to its row.
        t[kGlIndex] = S(ref);
        t[kGlGno] = S(g->number);
        if (g->loadCode >= 10000 && env_.beam)
            env_.beam->BendGirdAdd(g->x1, g->y1, g->x2, g->y2, level, g->number);
    } else {
        t[kGlSpan] = "土台";
        for (int c = kGlLoad; c <= kGlJudge; ++c) t[static_cast<size_t>(c)] = " ";
        // The offset of 1000 tells lines without a section apart from normal rows: row 7 is
        // written as 1007.
        t[kGlIndex] = S(ref + 1000);
        t[kGlGno] = S(g->number);
    }
    return g->ratio;
}

// Brings registered beams in line with the rows of the given levels, with the larger of D and minD
// as depth. Spans that are not registered are passed over.
void GirdDesign::RegisteredFromRows(int16_t first, int16_t last) {
    VQBeam* beam = env_.beam;
    if (!beam || beam->Count() == 0) return;
    auto pass = [&](int16_t level, const GirdResultRow& g) {
        if (g.x1 == 0 || g.number == 0) return;
        const int16_t idx = beam->DataIndex(level, g.x1, g.y1, g.x2, g.y2, g.number);
        if (idx == 0) return;
        const int16_t b = Whole(g.B), d = std::max(Whole(g.D), Whole(g.minD));
        std::vector<std::string> f;
        const std::string text = beam->ListString(idx);
        size_t p = 0;
        while (true) {
            const size_t e = text.find(',', p);
            f.push_back(text.substr(p, e == std::string::npos ? std::string::npos : e - p));
            if (e == std::string::npos) break;
            p = e + 1;
        }
        // Counted from 0, fields 6, 7 and 8 of the registered text are species, width and depth; a
        // missing field reads as 0. Nothing is written when all three agree already.
        auto field = [&](size_t i) { return i < f.size() ? static_cast<int64_t>(Val(f[i])) : 0; };
        if (field(6) != g.species || field(7) != b || field(8) != d)
            beam->BDJ_DataSet(S(g.species) + "," + S(b) + "," + S(d), idx);
    };
    for (int16_t level = first; level <= last; ++level) {
        for (int32_t r = 1; r <= GirdRowCount(level); ++r) pass(level, GirdRow(level, r));
        for (int32_t r = 1; r <= CantiRowCount(level); ++r) pass(level, CantiRow(level, r));
    }
}

std::string GirdDesign::OverRatioText(bool searched) const {
    std::string out;
    // GirdRow and CantiRow can grow the table and so are not const. The loops stay within the row
    // counts, so nothing grows here.
    auto& self = const_cast<GirdDesign&>(*this);
    for (int16_t level = 2; level <= LastLevel(); ++level) {
        for (int32_t r = 1; r <= GirdRowCount(level); ++r) {
            const GirdResultRow& g = self.GirdRow(level, r);
            if (g.x1 != 0 && g.ratio > 1)
                out += kCrLf + LevelNameF(level) + " No." + S(r) + " (GNo." + S(g.number) + ")";
        }
        for (int32_t r = 1; r <= CantiRowCount(level); ++r) {
            const GirdResultRow& g = self.CantiRow(level, r);
            if (g.x1 != 0 && g.ratio > 1)
                out += kCrLf + LevelNameF(level) + " No." + S(r) + " (cGNo." +
                       S(std::abs(g.number)) + ")";
        }
    }
    // An empty text tells AllCalc that there is nothing to report.
    if (out.empty()) return out;
    // The search deepens a beam as far as the list goes: what is left is
    // its width, its wood or its span.
    const char* mend =
        searched ? "  (最小断面検定をする で最も大きい背まで探しても足りない梁です。その梁の巾を"
                   "大きくするか樹種を変え、梁の一覧で選んで 個別検討に登録 するか、梁の下に柱を"
                   "入れてｽﾊﾟﾝを短くしてください)"
                 : "  (計算(C) → 部材計算(M) → 梁(G) → 最小断面検定をする で背を探すか、その梁の"
                   "巾・背を大きくしてください)";
    return "以下の梁の検定比が 1 を超えています" + out + kCrLf + mend;
}

}  // namespace zel
