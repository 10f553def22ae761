// Registered beams: look-ups by slot, the re-check against the edited plan,
// and the list of beams carrying bearing walls.
#include <algorithm>
#include <cmath>

#include "common/numrules.h"
#include "loads/derived_values.h"
#include "members/vqbeam.h"
#include "model/axis_coord.h"
#include "model/cadfunc.h"
#include "model/member_lookup.h"
#include "model/model_store.h"
#include "model/screen_terms.h"
#include "model/wooddata.h"
#include "project/project_data.h"
#include "project/project_file.h"

namespace zel {

namespace {

constexpr const char* kCrLf = "\r\n";

bool Same3(float a, float b) { return RoundHalfEven(static_cast<double>(a) - b, 3) == 0; }
bool AtMost3(float a, float b) { return RoundHalfEven(static_cast<double>(a) - b, 3) <= 0; }

// The range test comes before the cast because converting a double outside 16 bits is undefined;
// such a field gives 0, so 40000 becomes 0 and not a wrapped number.
int16_t WholeField(const std::string& f) {
    const double v = RoundHalfEven(Val(TrimText(f)));
    return v >= -32768 && v <= 32767 ? static_cast<int16_t>(v) : int16_t{0};
}

MemberRec Segment(float x1, float y1, float x2, float y2) {
    MemberRec m;
    m.x1 = x1;
    m.y1 = y1;
    m.x2 = x2;
    m.y2 = y2;
    return m;
}

std::string MemberName(int16_t level, int32_t ref) {
    return std::to_string(level) + (ref < 0 ? "CG" : "G") + std::to_string(std::abs(ref));
}

}  // namespace

// Returns a 1-based slot, or 0 for none, which the slot methods below reject as out of range. The
// ends are compared in stored order, so the same beam given from its other end is not found.
int16_t VQBeam::DataIndex(int16_t level, float x1, float y1, float x2, float y2,
                          int32_t number) const {
    for (size_t i = 0; i < records_.size(); ++i) {
        const GirdRecord& r = records_[i];
        if (r.level == level && r.number == number && Same3(r.x1, x1) && Same3(r.y1, y1) &&
            Same3(r.x2, x2) && Same3(r.y2, y2))
            return static_cast<int16_t>(i + 1);
    }
    return 0;
}

bool VQBeam::Delete(int16_t index) {
    if (index < 1 || index > Count()) return false;
    records_.erase(records_.begin() + (index - 1));
    DocumentChanged(owner_);
    return true;
}

// The text holds species, b and d in that order. A missing field is stored as 0 rather than
// keeping the old value: "3,105" leaves d at 0.
int16_t VQBeam::BDJ_DataSet(const std::string& text, int16_t index) {
    if (index < 1 || index > Count()) return 0;
    const std::vector<std::string> f = SplitFields(text);
    auto at = [&](size_t i) { return i < f.size() ? WholeField(f[i]) : int16_t{0}; };
    GirdRecord& r = records_[static_cast<size_t>(index - 1)];
    r.species = at(0);
    r.b = at(1);
    r.d = at(2);
    DocumentChanged(owner_);
    return index;
}

std::string VQBeam::ListString(int16_t index) const {
    if (index < 1 || index > Count()) return "";
    return ListString(records_[static_cast<size_t>(index - 1)]);
}

std::string VQBeam::Name(int16_t index) const {
    return index < 1 || index > Count() ? std::string()
                                        : records_[static_cast<size_t>(index - 1)].name;
}

void VQBeam::Name(int16_t index, const std::string& name) {
    if (index < 1 || index > Count()) return;
    records_[static_cast<size_t>(index - 1)].name = name;
    DocumentChanged(owner_);
}

int16_t VQBeam::Kai(int16_t index) const {
    return index < 1 || index > Count() ? int16_t{0}
                                        : records_[static_cast<size_t>(index - 1)].level;
}

int16_t VQBeam::Jyusyu(int16_t index) const {
    return index < 1 || index > Count() ? int16_t{0}
                                        : records_[static_cast<size_t>(index - 1)].species;
}

// Asks the model which beam lies along the stored ends now, so the result can differ from the
// stored number once the plan was edited. An exception from the look-up reaches the caller.
int32_t VQBeam::GirdNo(int16_t index) const {
    if (index < 1 || index > Count()) return 0;
    const GirdRecord& r = records_[static_cast<size_t>(index - 1)];
    return GirdAlongMember(r.level, Segment(r.x1, r.y1, r.x2, r.y2));
}

int16_t VQBeam::IsName(const std::string& name) const {
    for (size_t i = 0; i < records_.size(); ++i)
        if (records_[i].name == name) return static_cast<int16_t>(i + 1);
    return 0;
}

// The list is emptied before the texts are read back, so a caller that filters records must
// collect the texts to keep beforehand. Slots are numbered anew.
void VQBeam::DataReSet(const std::vector<std::string>& texts) {
    records_.clear();
    for (const std::string& t : texts) Add(t);
}

// The ends are handed out before the look-up, so they are set even when it throws and "" comes
// back; a bad slot leaves them untouched. A look-up result of 0 keeps the stored name.
std::string VQBeam::GirdCenterPos(int16_t index, float& x1, float& y1, float& x2, float& y2) {
    if (index < 1 || index > Count()) return "";
    GirdRecord& r = records_[static_cast<size_t>(index - 1)];
    x1 = r.x1;
    y1 = r.y1;
    x2 = r.x2;
    y2 = r.y2;
    int32_t n = 0;
    try {
        n = GirdAlongMember(r.level, Segment(r.x1, r.y1, r.x2, r.y2));
    } catch (const std::exception&) {
        return "";
    }
    if (n != 0 && n != r.number) r.name = MemberName(r.level, n);
    return r.name;
}

// Counts moved records (another beam matches the span) in k and missing ones (no match) in j, and
// returns the sum. Without reset it just reports; with reset a moved record takes the number, name
// and section of the beam found, and a missing one is removed.
int16_t VQBeam::OptionGirdCheck(std::string& message, bool reset) {
    message.clear();
    std::string moved, missing;
    int16_t k = 0, j = 0;
    std::vector<bool> drop(records_.size(), false);
    const auto count = static_cast<size_t>(Count());
    for (size_t i = 0; i < count; ++i) {
        const GirdRecord r = records_[i];
        const int32_t c = GirdSpanMatch(r.level, r.number, Segment(r.x1, r.y1, r.x2, r.y2));
        const std::string head = LevelNameF(r.level) + ":No" + std::to_string(r.number) + " " +
                                 JikuLineName(r.x1, r.y1, r.x2, r.y2);
        if (c != 0 && c != r.number) {
            ++k;
            moved += head + " --> No" + std::to_string(c) + kCrLf;
            if (!reset) continue;
            MemberRec m;
            MemberGet(c < 0 ? kind::kCgrd : kind::kGird, r.level, std::abs(c), m);
            GirdRecord n = r;
            n.name = MemberName(r.level, c);
            n.species = CInt(m.p1);
            n.b = CInt(m.p2);
            n.d = CInt(m.p3);
            n.number = static_cast<int16_t>(std::clamp<int32_t>(c, -32768, 32767));
            GirdRecordStore(i, SplitFields(ListString(n)));
            DocumentChanged(owner_);
        } else if (c == 0) {
            ++j;
            missing += head + (reset ? std::string("(削除)") + kCrLf : std::string(kCrLf));
            if (reset) drop[i] = true;
        }
    }
    // Removal waits until the loop is over, since it renumbers the slots that i and drop rely on.
    if (reset && j > 0) {
        std::vector<std::string> keep;
        for (size_t i = 0; i < records_.size(); ++i)
            if (!drop[i]) keep.push_back(ListString(records_[i]));
        DataReSet(keep);
    }
    if (k > 0) message = std::to_string(k) + " 本の個別算定梁が移動している。" + kCrLf + moved;
    if (j > 0)
        message += std::string(kCrLf) + std::to_string(j) + " 本の個別算定梁が指定区間にない。" +
                   kCrLf + missing;
    return static_cast<int16_t>(j + k);
}

namespace {
// A beam reference as BendGirdAdd reads it: a cantilever below 0, a beam of
// the mixed structure's storey (level 2) above 1000; its kind, level and
// member number.
struct BeamRef {
    MemberKind kind;
    int16_t level;
    int32_t no;
};
// Reference 1005 at level 3 becomes the mixed structure's beam 5 at level 2, and -4 becomes
// cantilever 4 at the given level.
BeamRef BeamRefOf(int16_t level, int32_t n) {
    if (n < 0) return {kind::kCgrd, level, -n};
    if (n <= 1000) return {kind::kGird, level, n};
    return {kind::kRcGird, 2, n - 1000};
}
// Inverse of BeamRefOf: the old reference n decides the form of the new one. With now = 7, -4
// gives -7, 12 gives 7 and 1012 gives 1007.
int32_t BeamNumberOf(int32_t n, int32_t now) { return n < 0 ? -now : n <= 1000 ? now : now + 1000; }
}  // namespace

// A beam reference is split by BeamRefOf, passed to renumber and written back in its old form. A
// result of 0, or a true answer from replaced, drops the entry and adds a text to the returned
// list. replaced may be empty, but renumber is called without a test.
std::vector<std::string> VQBeam::NumbersFollow(
    const std::function<int32_t(int16_t, int16_t, int32_t)>& renumber,
    const std::function<bool(int16_t, int16_t, int32_t, float, float, float, float)>& replaced) {
    std::vector<std::string> gone;
    std::vector<bool> drop(records_.size(), false);
    for (size_t i = 0; i < records_.size(); ++i) {
        GirdRecord& r = records_[i];
        const BeamRef b = BeamRefOf(r.level, r.number);
        const bool lost =
            b.no > 0 && replaced && replaced(b.kind, b.level, b.no, r.x1, r.y1, r.x2, r.y2);
        const int32_t now = lost ? 0 : b.no > 0 ? renumber(b.kind, b.level, b.no) : b.no;
        if (now == b.no) continue;
        if (now == 0) {
            gone.push_back("梁個別検討ﾃﾞｰﾀ " + r.name);
            drop[i] = true;
            continue;
        }
        r.number = static_cast<int16_t>(BeamNumberOf(r.number, now));
        // The number after "G" in the name is the one its reader takes.
        const size_t g = r.name.find('G');
        // For "2CG12", g is 2 and end stops at 5, so just the digits 12 are replaced. A name with
        // no "G", or no digit after it, stays as it is.
        size_t end = g == std::string::npos ? g : g + 1;
        while (end != std::string::npos && end < r.name.size() && r.name[end] >= '0' &&
               r.name[end] <= '9')
            ++end;
        if (g != std::string::npos && end > g + 1)
            r.name.replace(g + 1, end - g - 1, std::to_string(now));
    }
    // A wind-resisting beam names its beam by number too (value 2), which
    // the beam design compares with the beam along its stretch.
    std::vector<bool> dropWind(windBeams_.size(), false);
    for (size_t i = 0; i < windBeams_.size(); ++i) {
        std::vector<std::string> f = SplitFields(windBeams_[i]);
        // Fields 8 to 11 hold the ends, so a shorter record cannot be checked and is kept.
        if (f.size() < 12) continue;
        const int32_t n = WholeField(f[1]);
        const BeamRef b = BeamRefOf(WholeField(f[0]), n);
        const auto at = [&](size_t i) { return static_cast<float>(Val(TrimText(f[i]))); };
        const bool lost =
            b.no > 0 && replaced && replaced(b.kind, b.level, b.no, at(8), at(9), at(10), at(11));
        const int32_t now = lost ? 0 : b.no > 0 ? renumber(b.kind, b.level, b.no) : b.no;
        if (now == b.no) continue;
        if (now == 0) {
            gone.push_back("耐風梁ﾃﾞｰﾀ " + std::to_string(b.level) + " 階 No." + f[1]);
            dropWind[i] = true;
            continue;
        }
        f[1] = std::to_string(BeamNumberOf(n, now));
        std::string joined;
        for (size_t j = 0; j < f.size(); ++j) joined += (j ? "," : "") + f[j];
        windBeams_[i] = joined;
    }
    // Closes the gaps in place and keeps the order. It runs after both loops because the flags go
    // by original position; the test to != i avoids moving an element onto itself.
    const auto kept = [](auto& list, const std::vector<bool>& out) {
        size_t to = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            if (out[i]) continue;
            if (to != i) list[to] = std::move(list[i]);
            ++to;
        }
        list.resize(to);
    };
    kept(records_, drop);
    kept(windBeams_, dropWind);
    if (!gone.empty()) DocumentChanged(owner_);
    return gone;
}

// ---- beams carrying bearing walls ----

int16_t VQBeam::BendGirdOptionIndex(int16_t index) const {
    // Leads from a slot in the registered records to one in the bearing-wall list. Level and ends
    // decide; the beam number is not compared.
    if (index < 1 || index > Count()) return 0;
    const GirdRecord& r = records_[static_cast<size_t>(index - 1)];
    for (size_t i = 0; i < bendGirds_.size(); ++i) {
        const BendGird& g = bendGirds_[i];
        if (g.level == r.level && Same3(g.x1, r.x1) && Same3(g.y1, r.y1) && Same3(g.x2, r.x2) &&
            Same3(g.y2, r.y2))
            return static_cast<int16_t>(i + 1);
    }
    return 0;
}

// Finds the entry whose stretch contains the given piece: an entry from x 0 to 3.64 covers a piece
// from 0.91 to 1.82 on the same y. Both must run from the smaller to the larger coordinate, as
// ends are not swapped here.
int16_t VQBeam::BendGirdNo(int16_t level, int32_t number, float x1, float y1, float x2,
                           float y2) const {
    const bool vertical = Same3(x1, x2);
    for (size_t i = 0; i < bendGirds_.size(); ++i) {
        const BendGird& g = bendGirds_[i];
        if (g.level != level || g.number != number) continue;
        const bool covers = vertical ? Same3(g.x1, x1) && AtMost3(g.y1, y1) && AtMost3(y2, g.y2)
                                     : Same3(g.y1, y1) && AtMost3(g.x1, x1) && AtMost3(x2, g.x2);
        if (covers) return static_cast<int16_t>(i + 1);
    }
    return 0;
}

// A beam may have several entries, and those with this level and number are changed together. With
// largerOnly set, a d of 210 leaves a stored 240, while b and species are still overwritten.
void VQBeam::BendGirdBDChange(int16_t level, int32_t number, int16_t b, int16_t d, int16_t species,
                              int16_t largerOnly) {
    for (BendGird& g : bendGirds_) {
        if (g.level != level || g.number != number) continue;
        g.b = b;
        g.species = species;
        if (largerOnly == 0 || d > g.d) g.d = d;
    }
}

VQBeam::Registrations VQBeam::RegistrationsTake() const { return {records_, bendGirds_}; }

namespace {

// Puts back the section each entry had in `was`; entries added or removed
// since are the user's registrations and stay as they are now.
template <typename Entry>
bool SectionsPut(std::vector<Entry>& now, const std::vector<Entry>& was) {
    bool changed = false;
    for (Entry& e : now)
        for (const Entry& w : was) {
            // The ends are compared exactly, without Same3, since an entry left alone since the
            // snapshot still holds the same floats. One renamed or renumbered meanwhile keeps its
            // present section.
            if (w.level != e.level || w.name != e.name || w.number != e.number ||
                w.x1 != e.x1 || w.y1 != e.y1 || w.x2 != e.x2 || w.y2 != e.y2)
                continue;
            if (e.species != w.species || e.b != w.b || e.d != w.d) {
                e.species = w.species;
                e.b = w.b;
                e.d = w.d;
                changed = true;
            }
            break;
        }
    return changed;
}

}  // namespace

void VQBeam::RegistrationsPut(const Registrations& r) {
    SectionsPut(bendGirds_, r.bendGirds);
    if (SectionsPut(records_, r.records)) DocumentChanged(owner_);
}

// Order is by level from the top down to 2, then direction, then position across, then start along
// the beam. Slots got from BendGirdNo or BendGirdOptionIndex before the call no longer hold after
// it.
void VQBeam::BendGirdSort() {
    struct Key {
        int16_t dir;
        float across, along;
        size_t at;
    };
    std::vector<BendGird> sorted;
    std::vector<bool> taken(bendGirds_.size(), false);
    for (int16_t level = gModel.StoreyCount; level >= 2; --level) {
        std::vector<Key> keys;
        for (size_t i = 0; i < bendGirds_.size(); ++i) {
            const BendGird& g = bendGirds_[i];
            if (g.level != level) continue;
            float x1 = g.x1, y1 = g.y1, x2 = g.x2, y2 = g.y2;
            int16_t dir = SegmentDirection(x1, y1, x2, y2);
            // The ends are exchanged so that a beam drawn from its far end sorts with those drawn
            // the other way. The swap is on copies; the entry keeps its own ends.
            if (dir >= 5 && dir <= 8) {
                std::swap(x1, x2);
                std::swap(y1, y2);
                dir = SegmentDirection(x1, y1, x2, y2);
            }
            const bool odd = dir % 2 == 1;
            keys.push_back({dir, odd ? x1 : y1, odd ? y1 : x1, i});
        }
        // Lines less than 0.001 apart count as one, so across values 1.8200 and 1.8204 are ordered
        // by along instead. Ties keep their earlier order through the stable sort.
        std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
            if (a.dir != b.dir) return a.dir < b.dir;
            if (std::fabs(a.across - b.across) >= 0.001f) return a.across < b.across;
            return a.along < b.along - 0.001f;
        });
        for (const Key& k : keys) {
            sorted.push_back(bendGirds_[k.at]);
            taken[k.at] = true;
        }
    }
    // Entries outside the printed levels stay, behind the others.
    for (size_t i = 0; i < bendGirds_.size(); ++i)
        if (!taken[i]) sorted.push_back(bendGirds_[i]);
    bendGirds_ = std::move(sorted);
}

}  // namespace zel
