// The wall-line tables, the design switches of the wall calculation and the
// read accessors of its results.
#include "walls/wall_lines.h"

#include <algorithm>
#include <cmath>

#include "common/field_values.h"
#include "common/numrules.h"
#include "materials/structure.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "project/project_data.h"
#include "project/vqgene.h"
#include "walls/vqejiku.h"

namespace zel {

// ---- tables -------------------------------------------------------------------

void WallLineTable::Reset(int n) {
    n_ = std::max(n, 0);
    // Index 0 of the storeys and slots is sized too although At refuses it, so the 1-based numbers
    // can be used as they are, without subtracting 1.
    for (auto& storey : t_)
        for (auto& slot : storey) slot.assign(static_cast<size_t>(n_), EWallLineInfo{});
}

// Grows only; a smaller n leaves the table alone. The resize may move the entries, so pointers
// taken from At before the call must be fetched again.
void WallLineTable::Widen(int n) {
    if (n <= n_) return;
    n_ = n;
    for (auto& storey : t_)
        for (auto& slot : storey) slot.resize(static_cast<size_t>(n_));
}

EWallLineInfo* WallLineTable::At(int storey, int slot, int line) {
    if (storey < 1 || storey > kWallStoreys || slot < 1 || slot > 4 || line < 1 || line > n_)
        return nullptr;
    return &t_[static_cast<size_t>(storey)][static_cast<size_t>(slot)]
              [static_cast<size_t>(line - 1)];
}

const EWallLineInfo* WallLineTable::At(int storey, int slot, int line) const {
    return const_cast<WallLineTable*>(this)->At(storey, slot, line);
}

void LineExtentList::Reset(int n) {
    n_ = std::max(n, 0);
    for (auto& storey : t_)
        for (auto& dir : storey) dir.assign(static_cast<size_t>(n_), MemberRec{});
    // The lookups hold entry numbers and coordinates of the old contents, so they go too; the next
    // search builds them anew.
    for (auto& storey : lookup_)
        for (auto& l : storey) l = Lookup{};
}

namespace {

// Lines and segments shorter than this are offered to every search: the
// side test's tolerance grows as the segment shortens.
constexpr float kLookupMinLength = 0.05f;
// How far beside a segment's line another line can still count as on it:
// the side test takes a point as on the line when |length x offset| rounds
// to 0 at 3 decimals (or is below 0.001), the offset itself rounded to 4
// decimals; for either segment of at least kLookupMinLength that is
// 0.001 / kLookupMinLength + 0.00005, here with room to spare.
constexpr float kLookupWindow = 0.001f / kLookupMinLength + 0.001f;
// Below this coordinate an empty entry (all 0) might pass a test; such
// segments take the full search.
constexpr float kLookupNearZero = 1.0f;

}  // namespace

// Builds the lookup on first use from the entries as they stand then. The indices are not checked
// here, so callers must have checked storey and direction.
LineExtentList::Lookup& LineExtentList::LookupOf(int storey, int direction) {
    Lookup& l = lookup_[static_cast<size_t>(storey)][static_cast<size_t>(direction)];
    if (!l.built) {
        l.built = true;
        // NaN marks an entry that is not in byCoord. 0 could not serve, being a possible
        // coordinate.
        l.keyOf.assign(static_cast<size_t>(n_), std::nanf(""));
        for (int i = 1; i <= n_; ++i) Place(l, storey, direction, i);
    }
    return l;
}

// Takes a line out by the key it was filed under, not by its present extents, since the caller has
// already changed those. A line appended after the build has no key yet and needs nothing more.
void LineExtentList::Unplace(Lookup& l, int line) {
    l.loose.erase(line);
    if (static_cast<size_t>(line) > l.keyOf.size()) return;
    float& key = l.keyOf[static_cast<size_t>(line - 1)];
    if (std::isnan(key)) return;
    const auto [from, to] = l.byCoord.equal_range(key);
    // Several lines may share a coordinate, so the one with this entry number has to be picked
    // from the equal keys.
    for (auto it = from; it != to; ++it)
        if (it->second == line) {
            l.byCoord.erase(it);
            break;
        }
    key = std::nanf("");
}

// Files a line in one of two places: byCoord when a single coordinate describes it exactly,
// otherwise loose, which every narrowed search returns. An entry must not be filed already, or it
// would be held twice.
void LineExtentList::Place(Lookup& l, int storey, int direction, int line) {
    // Append does not touch the lookups, so keyOf may be shorter than the list by now.
    if (l.keyOf.size() < static_cast<size_t>(n_)) l.keyOf.resize(static_cast<size_t>(n_), std::nanf(""));
    const MemberRec& e = *At(storey, direction, line);
    // Lowers the starting point of FirstEmpty when an entry before it is cleared. The test is on
    // x1 alone, as in FirstEmpty, so an entry with x1 at 0 and other extents set counts here and
    // is still filed below.
    if (e.x1 == 0) l.emptyFrom = std::min(l.emptyFrom, line);
    if (e.x1 == 0 && e.y1 == 0 && e.x2 == 0 && e.y2 == 0) return;  // empty: matches nothing
    float key = 0;
    bool exact = false;
    if (direction >= 3) {
        key = e.x1;
        exact = std::isfinite(key);
    } else {
        // Direction 1 lines run along y and are filed by x, direction 2 lines along x and filed by
        // y. A line from (5, 0) to (5, 3) in direction 1 gets key 5; from (5, 0) to (5.01, 3) its
        // ends differ and it goes to loose.
        const bool alongY = direction == 1;
        const float a = alongY ? e.x1 : e.y1, b = alongY ? e.x2 : e.y2;
        const float len = std::fabs(alongY ? e.y2 - e.y1 : e.x2 - e.x1);
        key = a;
        exact = a == b && std::isfinite(a) && len >= kLookupMinLength;
    }
    if (!exact) {
        l.loose.insert(line);
        return;
    }
    l.byCoord.emplace(key, line);
    l.keyOf[static_cast<size_t>(line - 1)] = key;
}

// Must follow each change made through At once a lookup is in use; otherwise Candidates would go
// on finding the line at its old coordinate.
void LineExtentList::Changed(int storey, int direction, int line) {
    if (storey < 1 || storey > kWallStoreys || direction < 1 || direction > 4 || line < 1 ||
        line > n_)
        return;
    Lookup& l = lookup_[static_cast<size_t>(storey)][static_cast<size_t>(direction)];
    // Nothing to correct before the first search: the build will read the changed entry itself.
    if (!l.built) return;
    // The order matters: Place overwrites the stored key, without which the old byCoord item could
    // no longer be found.
    Unplace(l, line);
    Place(l, storey, direction, line);
}

// Returning true with an empty list means that no entry can match; returning false means that
// nothing was narrowed and out is empty. Callers must tell the two apart.
bool LineExtentList::Candidates(int storey, int direction, const MemberRec& seg,
                                std::vector<int>& out) {
    out.clear();
    if (storey < 1 || storey > kWallStoreys || direction < 1 || direction > 4) return false;
    float key = 0, window = 0;
    if (direction >= 3) {
        key = seg.x1;
        window = 0.001f;
    } else {
        const bool alongY = direction == 1;
        const float a = alongY ? seg.x1 : seg.y1, b = alongY ? seg.x2 : seg.y2;
        const float len = std::fabs(alongY ? seg.y2 - seg.y1 : seg.x2 - seg.x1);
        if (a != b || len < kLookupMinLength) return false;
        key = a;
        // The window is 0.001 / 0.05 + 0.001 = 0.021, so a segment at x = 5 collects the lines
        // filed from 4.979 to 5.021.
        window = kLookupWindow;
    }
    // Empty entries are not filed, so the lookup could miss one that the full search would accept
    // near 0. A coordinate of 0.5 is therefore refused, while 1.0 is looked up.
    if (!std::isfinite(key) || std::fabs(key) < kLookupNearZero) return false;
    Lookup& l = LookupOf(storey, direction);
    for (auto it = l.byCoord.lower_bound(key - window);
         it != l.byCoord.end() && it->first <= key + window; ++it)
        out.push_back(it->second);
    out.insert(out.end(), l.loose.begin(), l.loose.end());
    // byCoord yields coordinate order and loose comes after it; sorting restores the entry order
    // in which a full walk would meet the lines. No number occurs twice, as a line is filed in one
    // place only.
    std::sort(out.begin(), out.end());
    return true;
}

int LineExtentList::FirstEmpty(int storey, int direction) {
    if (storey < 1 || storey > kWallStoreys || direction < 1 || direction > 4) return 0;
    Lookup& l = LookupOf(storey, direction);
    // Entries before emptyFrom are known to be taken, so repeated calls do not walk them again.
    for (int i = std::max(l.emptyFrom, 1); i <= n_; ++i)
        if (At(storey, direction, i)->x1 == 0) {
            l.emptyFrom = i;
            return i;
        }
    // One past the end is the number the next Append will give. With 5 full entries this stores 6,
    // and after an Append the search starts right at the new entry 6.
    l.emptyFrom = n_ + 1;
    return 0;
}

// The new entry is all 0 and matches nothing, so the lookups can stay as they are until Changed is
// called for it. Pointers from At may be invalid afterwards.
int LineExtentList::Append() {
    ++n_;
    for (auto& storey : t_)
        for (auto& dir : storey) dir.resize(static_cast<size_t>(n_));
    return n_;
}

MemberRec* LineExtentList::At(int storey, int direction, int line) {
    if (storey < 1 || storey > kWallStoreys || direction < 1 || direction > 4 || line < 1 ||
        line > n_)
        return nullptr;
    return &t_[static_cast<size_t>(storey)][static_cast<size_t>(direction)]
              [static_cast<size_t>(line - 1)];
}

const MemberRec* LineExtentList::At(int storey, int direction, int line) const {
    return const_cast<LineExtentList*>(this)->At(storey, direction, line);
}

void AlphaTable::Reset(int n, float value) {
    std::array<std::array<float, 5>, kWallStoreys + 1> row{};
    for (auto& storey : row) storey.fill(value);
    t_.assign(static_cast<size_t>(std::max(n, 0)) + 1, row);
}

void AlphaTable::Widen(int n) {
    // Rows added here start at 0, not at the value given to Reset, and have to be filled by the
    // caller.
    if (n + 1 > static_cast<int>(t_.size())) t_.resize(static_cast<size_t>(n) + 1);
}

float* AlphaTable::At(int line, int storey, int c) {
    if (line < 0 || line >= static_cast<int>(t_.size()) || storey < 1 || storey > kWallStoreys ||
        c < 0 || c > 4)
        return nullptr;
    return &t_[static_cast<size_t>(line)][static_cast<size_t>(storey)][static_cast<size_t>(c)];
}

const float* AlphaTable::At(int line, int storey, int c) const {
    return const_cast<AlphaTable*>(this)->At(line, storey, c);
}

// ---- the object and its switches -----------------------------------------------

VQEJiku::VQEJiku(ProjectData* owner, VQShd* shd) : owner_(owner), shd_(shd) {
    // Starts from the table value for each valid combination: 1 + 2 + 3 storeys times two roofs,
    // 12 values. ReiUnitWallTable takes the roof before the storey, unlike the index order of
    // eUnit_.
    for (int16_t sc = 1; sc <= 3; ++sc)
        for (int16_t st = 1; st <= sc; ++st)
            for (int16_t roof = 1; roof <= 2; ++roof)
                eUnit_[static_cast<size_t>(sc)][static_cast<size_t>(st)]
                      [static_cast<size_t>(roof - 1)] = ReiUnitWallTable(sc, roof, st);
}

// The project's value wins and refreshes the copy on each read; the copy alone answers when there
// is no owner.
int16_t VQEJiku::SwitchGet(int16_t index, int16_t& copy) {
    if (owner_) copy = owner_->CalcCondition_V(index);
    return copy;
}

void VQEJiku::SwitchSet(int16_t index, int16_t value, int16_t& copy) {
    // Other values are dropped without a trace: neither the copy nor the project changes, and the
    // document is not marked as changed.
    if (value != 0 && value != 1) return;
    copy = value;
    if (owner_) owner_->CalcCondition_V(index, value);
    DocumentChanged(owner_);
}

// Positions in the array are the project's switch indices. Those at 3 and 5 are not taken over
// here.
void VQEJiku::CalcDataSet(const std::array<int16_t, 6>& switches) {
    CalcPEwall(switches[0]);
    CalcKEwall(switches[1]);
    CalcSEwall(switches[2]);
    CalcREwall(switches[4]);
}

int16_t VQEJiku::CalcPEwall() { return SwitchGet(0, calcPEwall_); }
void VQEJiku::CalcPEwall(int16_t value) { SwitchSet(0, value, calcPEwall_); }
int16_t VQEJiku::CalcKEwall() { return SwitchGet(1, calcKEwall_); }
void VQEJiku::CalcKEwall(int16_t value) { SwitchSet(1, value, calcKEwall_); }
int16_t VQEJiku::CalcSEwall() { return SwitchGet(2, calcSEwall_); }
void VQEJiku::CalcSEwall(int16_t value) { SwitchSet(2, value, calcSEwall_); }
int16_t VQEJiku::CalcREwall() { return SwitchGet(4, calcREwall_); }
int16_t VQEJiku::CalcHEwall() { return SwitchGet(5, calcHEwall_); }

void VQEJiku::CalcREwall(int16_t value) {
    // Checked before the substitution below, since otherwise an invalid value such as 7 would be
    // turned into a valid 0 and stored when MixStructureKind is 0.
    if (value != 0 && value != 1) return;
    SwitchSet(4, gModel.MixStructureKind == 0 ? int16_t{0} : value, calcREwall_);
}

// Switch 3 is read as set unless it is 0 while switch 4 is on or Mix2Flor is 1; then the result is
// 1. Only the local copy takes the derived value, the project's switch 3 stays 0.
int16_t VQEJiku::CalcGEwall() {
    if (!owner_) return calcGEwall_;
    const int16_t v3 = owner_->CalcCondition_V(3);
    const VQGene* gene = owner_->Gene();
    if (v3 == 0 && (owner_->CalcCondition_V(4) > 0 || (gene && gene->Mix2Flor() == 1)))
        calcGEwall_ = 1;
    else
        calcGEwall_ = v3;
    return calcGEwall_;
}

// ---- values of the member part ---------------------------------------------------

float VQEJiku::HinTenjyouH(int16_t storey) const {
    if (storey < 1 || storey > 3) return 0;
    return hinTenjyouH_[static_cast<size_t>(storey)];
}

void VQEJiku::HinTenjyouH(int16_t storey, float height) {
    // Written as !(height > 0) so that NaN is refused along with 0 and negative heights.
    if (storey < 1 || storey > 3 || !(height > 0)) return;
    hinTenjyouH_[static_cast<size_t>(storey)] = height;
    DocumentChanged(owner_);
}

void VQEJiku::EUnitFlag(int16_t flag) {
    eUnitFlag_ = flag;
    DocumentChanged(owner_);
}

float VQEJiku::EUnit(int16_t storeys, int16_t storey, int16_t roof) const {
    // A storey above the building's storey count has no value: storey 3 of a 2-storey building
    // reads 0. Roofs 1 and 2 are stored at 0 and 1.
    if (storeys < 1 || storeys > 3 || storey < 1 || storey > storeys || roof < 1 || roof > 2)
        return 0;
    return eUnit_[static_cast<size_t>(storeys)][static_cast<size_t>(storey)]
                 [static_cast<size_t>(roof - 1)];
}

void VQEJiku::EUnit(int16_t storeys, int16_t storey, int16_t roof, float value) {
    if (storeys < 1 || storeys > 3 || storey < 1 || storey > storeys || roof < 1 || roof > 2 ||
        !(value > 0))
        return;
    eUnit_[static_cast<size_t>(storeys)][static_cast<size_t>(storey)]
          [static_cast<size_t>(roof - 1)] = value;
    DocumentChanged(owner_);
}

void UnitWallValues(const VQEJiku& j, FieldSink& out) {
    if (j.EUnitFlag() == 0) return;
    // Order of output: roof 1 before roof 2, within each the 3-storey values first, and storeys
    // upwards.
    for (int16_t roof = 1; roof <= 2; ++roof)
        for (int16_t sc = 3; sc >= 1; --sc)
            for (int16_t st = 1; st <= sc; ++st)
                out.Add(StoredValue(j.EUnit(sc, st, roof)), [&] {
                    return std::string(roof == 1 ? "軽い屋根" : "重い屋根") + " " +
                           std::to_string(sc) + "階建の" + std::to_string(st) + "階 指定単位壁量";
                });
}

void UnitWallSwitchValues(const VQEJiku& j, FieldSink& out) {
    out.Add(double(j.EUnitFlag()),
            [] { return "指定単位壁量の採用 " + FieldTag("EWALLUNIT321", 1); });
}

void CeilingHeightValues(const VQEJiku& j, FieldSink& out) {
    for (int16_t k = 1; k <= gModel.StoreyCount && k <= 3; ++k)
        out.Add(StoredValue(j.HinTenjyouH(k)),
                [&] { return std::to_string(k) + "階 天井高 (m) " + FieldTag("F-CEILNG-H", k); });
}

// ---- read accessors ---------------------------------------------------------------

const char* VQEJiku::EWallLineKindMark(int16_t kind) {
    // The sign is dropped, so -2 shows the same mark as 2. The magnitude adds up: 1 for outermost
    // plus 2 for sufficient gives 3, the last mark.
    static const char* const kMarks[] = {"×", "○", "◎", "●"};
    const int k = std::abs(kind);
    return k <= 3 ? kMarks[k] : "";
}

int16_t VQEJiku::EWallLineCount() const { return static_cast<int16_t>(w_.lines.Count()); }

namespace {

// Slot read by the mode of a position or Ld accessor; 0 for none.
int16_t ModeSlot(int16_t dirOrSlot, int16_t mode) {
    // Mode 0 takes the number as a slot already; modes 1 and 2 take it as a direction and pick the
    // positive or negative side. Direction 2 in mode 2 gives slot 4. A result of 0 makes the table
    // answer null.
    if (mode == 0) return dirOrSlot;
    if (mode == 1 || mode == 2) return SideSlot(dirOrSlot, mode);
    return 0;
}

float Largest(const AlphaTable& t, int storey, int cLo, int cHi) {
    // The search starts at 0 and includes row 0, so negative factors never show and the result is
    // at least 0.
    float best = 0;
    for (int line = 0; line <= t.Count(); ++line)
        for (int c = cLo; c <= cHi; ++c)
            if (const float* v = t.At(line, storey, c)) best = std::max(best, *v);
    return RoundHalfEvenF(best, 3);
}

float Alpha(const AlphaTable& t, int16_t c, int16_t storey, int16_t line) {
    if (storey < 1 || storey > kWallStoreys || c > 4 || line > t.Count()) return 1;
    if (c < 0 || line < 0) return Largest(t, storey, 1, 4);
    if (line == 0) return Largest(t, storey, c, c);
    const float* v = t.At(line, storey, c);
    return v ? *v : 1.0f;
}

float CaseValue(const CaseTable& t, int16_t storey, LoadDirCase c) {
    if (storey < 1 || storey > kWallStoreys || c < 0 || c > 4) return 0;
    return t[static_cast<size_t>(c)][static_cast<size_t>(storey)];
}

}  // namespace

bool VQEJiku::EWallLineHas(int16_t storey, int16_t slot, int16_t line) const {
    const EWallLineInfo* e = w_.lines.At(storey, slot, line);
    return e && IsWallLine(*e);
}

// 0 may mean no entry or a line standing at position 0; EWallLineHas tells them apart.
float VQEJiku::EWallLinePos(int16_t storey, int16_t dirOrSlot, int16_t line, int16_t mode) const {
    const EWallLineInfo* e = w_.lines.At(storey, ModeSlot(dirOrSlot, mode), line);
    return e ? e->pos : 0.0f;
}

float VQEJiku::EWallLineLd(int16_t storey, int16_t dirOrSlot, int16_t line, int16_t mode) const {
    if (storey == 1 && gModel.MixStructureKind != 0) return 0;
    // The entry is first tested with dirOrSlot as a slot, whatever the mode. For direction 1 in
    // mode 2 the length comes from slot 3, but only if slot 1 holds a line under the same number.
    const EWallLineInfo* own = w_.lines.At(storey, dirOrSlot, line);
    if (!own || !IsWallLine(*own)) return 0;
    const EWallLineInfo* e = w_.lines.At(storey, ModeSlot(dirOrSlot, mode), line);
    return e ? e->ld : 0.0f;
}

// Same two-step reading as EWallLineLd, but without its exclusion of storey 1.
int16_t VQEJiku::EWallLineJiku(int16_t storey, int16_t dirOrSlot, int16_t line,
                               int16_t mode) const {
    const EWallLineInfo* own = w_.lines.At(storey, dirOrSlot, line);
    if (!own || !IsWallLine(*own)) return 0;
    const EWallLineInfo* e = w_.lines.At(storey, ModeSlot(dirOrSlot, mode), line);
    return e ? e->jiku : int16_t{0};
}

EWallLineKind VQEJiku::EWallLineAB(int16_t storey, int16_t slot, int16_t line) const {
    const EWallLineInfo* e = w_.lines.At(storey, slot, line);
    return e ? e->kind : EWallLineKind{0};
}

int16_t VQEJiku::EWallLineXY(int16_t storey, int16_t slot, int16_t line) const {
    const EWallLineInfo* e = w_.lines.At(storey, slot, line);
    return e ? e->wallDir : int16_t{0};
}

int16_t VQEJiku::EWallLineNo(int16_t storey, int16_t slot, int16_t line) const {
    if (line < 1 || line >= static_cast<int>(w_.merge.size()) || slot < 1 || slot > 4 ||
        storey < 1 || storey > kWallStoreys)
        return 0;
    return w_
        .merge[static_cast<size_t>(line)][static_cast<size_t>(slot)][static_cast<size_t>(storey)];
}

float VQEJiku::XYCaseNoLineLd(int16_t storey, int16_t direction, LoadDirCase c, int16_t line,
                              float& position) const {
    const EWallLineInfo* e = w_.lines.At(storey, CaseSlot(direction, c), line);
    position = e ? e->pos : 0.0f;
    return e ? e->ld : 0.0f;
}

float VQEJiku::EWLength(int16_t storey, int16_t direction, LoadDirCase c) const {
    // Two cases share each slot: for direction 1, cases 2 and 4 both read slot 3. A direction
    // other than 1 or 2 gives slot 0 and a length of 0.
    const WallLineSlot slot = CaseSlot(direction, c);
    if (slot == 0 || storey < 1 || storey > kWallStoreys) return 0;
    return w_.slotTotal[static_cast<size_t>(slot)][static_cast<size_t>(storey)];
}

float VQEJiku::GousinX(int16_t storey, LoadDirCase c) const { return CaseValue(w_.lx, storey, c); }
float VQEJiku::GousinY(int16_t storey, LoadDirCase c) const { return CaseValue(w_.ly, storey, c); }
// A ratio or factor of a storey whose eccentricity of that kind (1 seismic,
// 2 wind) could not be worked out is no number, whatever the tables hold.
WorkedFigure VQEJiku::Worked(int16_t storey, int16_t loadKind, float value) const {
    return HensinUnknown(storey, loadKind) ? WorkedFigure::NotWorkedOut() : WorkedFigure(value);
}

WorkedFigure VQEJiku::HensinRituX(int16_t storey, LoadDirCase c) const {
    return Worked(storey, 1, CaseValue(w_.hensinX, storey, c));
}
WorkedFigure VQEJiku::HensinRituY(int16_t storey, LoadDirCase c) const {
    return Worked(storey, 1, CaseValue(w_.hensinY, storey, c));
}
WorkedFigure VQEJiku::HensinRituX_W(int16_t storey, LoadDirCase c) const {
    return Worked(storey, 2, CaseValue(w_.hensinXW, storey, c));
}
WorkedFigure VQEJiku::HensinRituY_W(int16_t storey, LoadDirCase c) const {
    return Worked(storey, 2, CaseValue(w_.hensinYW, storey, c));
}

WorkedFigure VQEJiku::ELAlphX(int16_t c, int16_t storey, int16_t line) const {
    return Worked(storey, 1, Alpha(w_.alphX, c, storey, line));
}
WorkedFigure VQEJiku::ELAlphY(int16_t c, int16_t storey, int16_t line) const {
    return Worked(storey, 1, Alpha(w_.alphY, c, storey, line));
}
WorkedFigure VQEJiku::ELAlphX_W(int16_t c, int16_t storey, int16_t line) const {
    return Worked(storey, 2, Alpha(w_.alphXW, c, storey, line));
}
WorkedFigure VQEJiku::ELAlphY_W(int16_t c, int16_t storey, int16_t line) const {
    return Worked(storey, 2, Alpha(w_.alphYW, c, storey, line));
}

float VQEJiku::OutSideWall(int16_t storey, int16_t range, int16_t bound) const {
    // An invalid bound answers -1, while an invalid range or storey answers 0.
    if (bound != 1 && bound != 2) return -1;
    if (range < 1 || range > 2 || storey < 1 || storey > kWallStoreys) return 0;
    return w_.outSide[static_cast<size_t>(bound)][static_cast<size_t>(range)]
                     [static_cast<size_t>(storey)];
}

// Both lines are read from the same slot. An entry without a wall line still counts, with its
// position of 0; only numbers outside the table give 0.
float VQEJiku::LinePosLen(int16_t storey, int16_t slot, int16_t a, int16_t b) const {
    const EWallLineInfo* ea = w_.lines.At(storey, slot, a);
    const EWallLineInfo* eb = w_.lines.At(storey, slot, b);
    if (!ea || !eb) return 0;
    return std::fabs(ea->pos - eb->pos);
}

const PointList& VQEJiku::KaiOutline(int16_t storey) const {
    // The result is a reference, so a storey out of range needs an object that outlives the call.
    static const PointList kNone(1);
    if (storey < 1 || storey > kWallStoreys) return kNone;
    return w_.outline[static_cast<size_t>(storey)];
}

int16_t VQEJiku::KaiOutlineOrient(int16_t storey) const {
    if (storey < 1 || storey > kWallStoreys) return 0;
    return w_.outlineOrient[static_cast<size_t>(storey)];
}

}  // namespace zel
