/*
 * Keeps the wind items of the current zone in a table with one list of slots per storey 1..4 and
 * direction 1..2, and moves them between the table and the stored lines. WindItemRead fills the
 * table from the lines and WindItemSave writes it back, while WindAreaDataMake has items made
 * through WindItemAdd, then sorts and saves them. All lists have the same number of slots, and a
 * slot whose xy is 0 is empty. Sorting moves items between slots, so a slot number taken before a
 * sort may mean another item after it. Centroids include the plan origin in the table but not in
 * the lines.
 */
#include "horizontal/wind_items.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

#include "common/apptype.h"
#include "common/numrules.h"
#include "horizontal/mituke_model.h"
#include "horizontal/roof_strips.h"
#include "horizontal/visible_pieces.h"
#include "horizontal/vqwind.h"
#include "horizontal/wind_links.h"
#include "model/cadfunc.h"
#include "model/wooddata.h"
#include "model/zoning.h"
#include "project/project_file.h"
#include "project/vqgene.h"
#include "walls/vqejiku.h"

namespace zel {

WindItemTableState gWindItems;

void WindItemTableReset() { gWindItems = WindItemTableState{}; }

namespace {

bool Zoned() { return gModel.ZoningSetting != 0; }
// CurrentZone counts from 0, the numbers passed to the zone line functions from 1.
int16_t ZoneNo() { return static_cast<int16_t>(gModel.CurrentZone + 1); }

std::vector<WindItem>& List(int16_t kai, int16_t xy) {
    return gWindItems.lists[static_cast<size_t>(kai)][static_cast<size_t>(xy)];
}

// Slots count from 1 outside the lists and from 0 inside them. This check guards WindItemGet,
// WindItemPut and WindItemXYSet.
bool SlotOk(int16_t kai, int16_t xy, int32_t slot) {
    return kai >= 1 && kai <= 4 && (xy == 1 || xy == 2) && slot >= 1 &&
           slot <= gWindItems.capacity && gWindItems.sized;
}

// While the wind items are made, where WindItemAdd is the only edit after
// the table is emptied: per list the filled slots by centroid and the empty
// slots, so that an add neither compares nor searches every slot.
struct AddIndex {
    // active spans the making of the items; built tells that the lists below match the table. The
    // index is built at the first add that needs it and dropped by Empty.
    bool active = false, built = false;
    struct Lists {
        std::map<int64_t, std::vector<int32_t>> byG;  // 0-based slots
        std::vector<int32_t> odd;                     // slots with no finite centroid
        std::set<int32_t> empty;
    };
    std::array<std::array<Lists, 3>, 5> lists;
};
// WindItemPut, WindItemXYSet and the sort do not update this index, so they must not run while it
// is active.
AddIndex gAdd;

// Equal centroids are at most 0.001 apart: the item is in its bucket or a
// neighbour.
int64_t GBucket(float g) {
    // Buckets are 0.01 wide, so near values can fall on both sides of a border: 2.3399 gives 233
    // and 2.3401 gives 234. The clamp keeps the quotient within int64_t; a g that is not finite
    // must not come here.
    return static_cast<int64_t>(std::floor(std::clamp(static_cast<double>(g), -1e12, 1e12) / 0.01));
}

AddIndex::Lists& AddLists(int16_t kai, int16_t xy) {
    return gAdd.lists[static_cast<size_t>(kai)][static_cast<size_t>(xy)];
}

void AddFilled(AddIndex::Lists& x, int32_t slot, float g) {
    if (std::isfinite(g))
        x.byG[GBucket(g)].push_back(slot);
    else
        x.odd.push_back(slot);
}

void AddIndexBuild() {
    for (int16_t k = 1; k <= 4; ++k)
        for (int16_t d = 1; d <= 2; ++d) {
            AddIndex::Lists& x = AddLists(k, d);
            x = AddIndex::Lists{};
            const std::vector<WindItem>& l = List(k, d);
            for (size_t i = 0; i < l.size(); ++i) {
                if (l[i].xy == 0)
                    x.empty.insert(static_cast<int32_t>(i));
                else
                    AddFilled(x, static_cast<int32_t>(i), l[i].g);
            }
        }
    gAdd.built = true;
}

// Every list to n slots, keeping the items.
void Resize(int32_t n) {
    for (int16_t k = 1; k <= 4; ++k)
        for (int16_t d = 1; d <= 2; ++d) {
            std::vector<WindItem>& l = List(k, d);
            // The new slots are noted before the resize, while l.size() still gives the old count:
            // growing from 4 to 6 adds the 0-based slots 4 and 5.
            if (gAdd.built)
                for (size_t i = l.size(); i < static_cast<size_t>(n); ++i)
                    AddLists(k, d).empty.insert(static_cast<int32_t>(i));
            l.resize(static_cast<size_t>(n));
        }
    gWindItems.capacity = n;
    gWindItems.sized = true;
}

// One empty slot per list.
void Empty() {
    gAdd.built = false;
    for (int16_t k = 1; k <= 4; ++k)
        for (int16_t d = 1; d <= 2; ++d) List(k, d).assign(1, WindItem{});
    // One slot exists but N is 0, so the first add compares nothing and takes slot 1 without
    // growing the lists.
    gWindItems.capacity = 1;
    gWindItems.N = 0;
    gWindItems.sized = true;
}

int16_t ToInt16(double v) {
    try {
        return CInt(v);
    } catch (const std::overflow_error&) {
        return 0;
    }
}

// A whole number of a field: false when it is none.
bool WholeField(const std::string& f, int16_t& out) {
    // Failing here makes WindItemParse reject the line, as for direction and storey; WholeOrZero
    // instead lets a bad field count as 0.
    if (!IsNumeric(f)) return false;
    try {
        out = CInt(Val(f));
    } catch (const std::overflow_error&) {
        return false;
    }
    return true;
}

float RealField(const std::string& f) {
    if (!IsNumeric(f)) return 0.0f;
    const double v = Val(f);
    // The limit lies below the largest float, so the cast cannot overflow; larger or non-finite
    // values become 0.
    return std::isfinite(v) && std::fabs(v) < 3.0e38 ? static_cast<float>(v) : 0.0f;
}

int16_t WholeOrZero(const std::string& f) { return IsNumeric(f) ? ToInt16(Val(f)) : int16_t{0}; }

// Decides whether WindItemAdd drops an item as a duplicate. The depth takes part, so like faces at
// different depths stay separate items.
bool Equal(const WindItem& a, const WindItem& b) {
    auto same = [](float x, float y) { return mituke::Eq3(x, y); };
    return a.xy == b.xy && a.kai == b.kai && same(a.ab, b.ab) && same(a.w, b.w) &&
           same(a.h1, b.h1) && same(a.h2, b.h2) && same(a.c, b.c) && same(a.g, b.g) &&
           same(a.depth, b.depth) && a.houkou == b.houkou && a.kubun == b.kubun;
}

// The order a selection sort gives (at each position the first strictly
// smallest key of the rest changes places with it), over the slots `at` of
// a list, found through a tree of minima: n log n, the same order.
class SelectionOrder {
public:
    SelectionOrder(std::vector<WindItem>& l, std::vector<size_t> at, std::vector<double> keys)
        : l_(l), at_(std::move(at)), key_(std::move(keys)) {
        // The leaves start at size_, the smallest power of two that holds all positions; node i
        // has the children 2i and 2i + 1, and node 1 names the position with the smallest key.
        // Five keys give size_ 8, leaves 8..12 in use and 13..15 left at kNone.
        size_ = 1;
        while (size_ < at_.size()) size_ *= 2;
        tree_.assign(2 * size_, kNone);
        for (size_t i = 0; i < at_.size(); ++i) tree_[size_ + i] = i;
        for (size_t i = size_ - 1; i >= 1; --i) tree_[i] = Better(tree_[2 * i], tree_[2 * i + 1]);
    }
    void Run() {
        // Positions up to p are out of the tree, so the root names the smallest key behind p. Keys
        // 3, 1, 2: at p = 0 the 1 changes places with the 3, giving 1, 3, 2; at p = 1 the 2
        // changes places with the 3, giving 1, 2, 3. An equal key does not cause an exchange.
        for (size_t p = 0; p + 1 < at_.size(); ++p) {
            Remove(p);
            const size_t best = tree_[1];
            if (best == kNone || !(key_[best] < key_[p])) continue;
            std::swap(l_[at_[p]], l_[at_[best]]);
            // The item from p now stands at best, so its key moves there and the path above that
            // leaf is worked out again. key_[p] may stay stale because position p is not looked at
            // again.
            key_[best] = key_[p];
            Update(best);
        }
    }

private:
    static constexpr size_t kNone = static_cast<size_t>(-1);
    size_t Better(size_t a, size_t b) const {
        if (a == kNone) return b;
        if (b == kNone) return a;
        return key_[b] < key_[a] ? b : a;  // ties: the earlier slot
    }
    void Fix(size_t leaf) {
        for (size_t i = (size_ + leaf) / 2; i >= 1; i /= 2)
            tree_[i] = Better(tree_[2 * i], tree_[2 * i + 1]);
    }
    void Remove(size_t i) {
        tree_[size_ + i] = kNone;
        Fix(i);
    }
    void Update(size_t i) { Fix(i); }

    // Refers to the caller's list, which is sorted in place; positions and keys are copies of its
    // own.
    std::vector<WindItem>& l_;
    std::vector<size_t> at_;
    std::vector<double> key_;
    size_t size_ = 1;
    std::vector<size_t> tree_;
};

// Sorts ascending by key, so callers negate a key to get a descending order. Only the slots in at
// exchange items, and they must be given in rising order. Keys are read once, before the first
// exchange.
template <typename Key>
void SelectionSortBy(std::vector<WindItem>& l, std::vector<size_t> at, Key key) {
    if (at.size() < 2) return;
    std::vector<double> keys;
    keys.reserve(at.size());
    for (size_t i : at) keys.push_back(key(l[i]));
    SelectionOrder(l, std::move(at), std::move(keys)).Run();
}

std::vector<size_t> FirstSlots(size_t n) {
    std::vector<size_t> at(n);
    for (size_t i = 0; i < n; ++i) at[i] = i;
    return at;
}

// Within one band group, items at one centroid (to 1 mm) ordered deepest
// first, as the selection pass does: the item at each slot changes places
// with the first strictly deeper later item at its centroid.
void DeepestFirst(std::vector<WindItem>& l, const std::vector<size_t>& at) {
    auto same3 = [](float a, float b) { return mituke::Eq3(a, b); };
    // Later slots of the group by centroid, to find the near ones quickly.
    std::multimap<float, size_t> byG;
    // Position 0 is left out because the index holds only the positions behind the current one.
    for (size_t u = 1; u < at.size(); ++u) byG.emplace(l[at[u]].g, u);
    // Several items can share a centroid, so the entry is found by its position as well. g must be
    // the value it was entered under.
    auto erase = [&](float g, size_t u) {
        for (auto [it, end] = byG.equal_range(g); it != end; ++it)
            if (it->second == u) {
                byG.erase(it);
                return;
            }
    };
    std::vector<size_t> near;
    for (size_t t = 0; t + 1 < at.size(); ++t) {
        if (t > 0) erase(l[at[t]].g, t);
        const WindItem& p = l[at[t]];
        near.clear();
        // The window is a little wider than the 1 mm comparison so that rounding cannot hide a
        // candidate; same3 makes the decision.
        for (auto it = byG.lower_bound(p.g - 0.002f); it != byG.end() && it->first <= p.g + 0.002f;
             ++it)
            near.push_back(it->second);
        // The index yields centroid order. Sorting by position lets the earliest of equally deep
        // items win: behind an item of depth 1, two of depth 3 leave the first of them chosen.
        std::sort(near.begin(), near.end());
        size_t best = t;
        for (size_t u : near)
            if (same3(l[at[u]].g, p.g) && l[at[u]].depth > l[at[best]].depth) best = u;
        if (best == t) continue;
        // The entry must go before the exchange, while the slot still shows its old centroid.
        // Afterwards the item moved back to best is entered under its own centroid, which may
        // differ slightly.
        erase(l[at[best]].g, best);
        std::swap(l[at[t]], l[at[best]]);
        byG.emplace(l[at[best]].g, best);
    }
}

}  // namespace

// The plan's current origin: the lines stay right when the origin moves.
float WindItemOrigin(int16_t xy) { return gModel.AxisOrigin[xy == 1 ? 0 : 1]; }

// Writes eleven fields in the order WindItemParse reads them. The depth is not among them, so it
// does not survive a save and a read.
std::string WindItemLine(const WindItem& it, float origin) {
    // Negative zero compares equal to 0 and is written as plain 0.
    auto s = [](float v) { return ShortestText(v == 0.0f ? 0.0f : v); };
    return std::to_string(it.xy) + "," + std::to_string(it.kai) + "," + std::to_string(it.kubun) +
           "," + s(it.ab) + "," + s(it.w) + "," + s(it.h1) + "," + s(it.h2) + "," + s(it.c) + "," +
           s(static_cast<float>(it.g - origin)) + "," + std::to_string(it.houkou) + "," +
           std::to_string(it.kata);
}

bool WindItemParse(const std::string& line, WindItem& it, float origin) {
    const std::vector<std::string> f = SplitFields(line);
    // Nine fields are required. The side is read from ten fields on and the mono-pitch code only
    // with exactly eleven. The caller's item is assigned at the end, so a rejected line leaves it
    // untouched.
    if (f.size() < 9) return false;
    WindItem r;
    if (!WholeField(f[0], r.xy) || !WholeField(f[1], r.kai)) return false;
    if (r.xy < 1 || r.xy > 2 || r.kai < 1 || r.kai > 4) return false;
    r.kubun = WholeOrZero(f[2]);
    r.ab = RealField(f[3]);
    r.w = RealField(f[4]);
    r.h1 = RealField(f[5]);
    r.h2 = RealField(f[6]);
    r.c = RealField(f[7]);
    // Reverses the subtraction in WindItemLine: 1.5 in the line and an origin of 2.0 give 3.5 in
    // the table.
    r.g = static_cast<double>(RealField(f[8])) + origin;
    if (f.size() >= 10) r.houkou = WholeOrZero(f[9]);
    if (f.size() == 11) r.kata = WholeOrZero(f[10]);
    it = r;
    return true;
}

void WindItemAdd(int16_t kai, int16_t xy, int16_t kubun, int16_t ab, float w, float h1, float h2,
                 float c, float g, int16_t side, float depth) {
    // A zero storey, direction, section or band code means there is nothing to add, and the call
    // ends without a message.
    if (kai == 0 || xy == 0 || kubun == 0 || ab == 0) return;
    if (kai < 1 || kai > 4 || xy < 1 || xy > 2) return;
    WindItemTableState& t = gWindItems;
    if (!t.sized) Empty();
    WindItem it;
    it.xy = xy;
    it.kai = kai;
    it.kubun = kubun;
    it.ab = ab;
    it.w = w;
    it.h1 = h1;
    it.h2 = h2;
    it.c = c;
    it.g = g;
    it.depth = depth;
    // A covered face keeps its sign; the mono-pitch code is the hundreds.
    it.houkou = static_cast<int16_t>((side < 0 ? -1 : 1) * (std::abs(side) % 100));
    // A side of -201 is split into houkou -1 and mono-pitch code 2.
    it.kata = static_cast<int16_t>(std::abs(side) / 100);
    std::vector<WindItem>& l = List(kai, xy);
    // N and capacity are shared by all lists, so n bounds the search but does not tell how many
    // items this list holds.
    const int32_t n = std::min(t.capacity, t.N);
    int32_t slot = 0;
    if (gAdd.active && std::isfinite(g)) {
        if (!gAdd.built) AddIndexBuild();
        AddIndex::Lists& x = AddLists(kai, xy);
        auto equalIn = [&](const std::vector<int32_t>& slots) {
            for (int32_t i : slots)
                if (i < n && Equal(l[static_cast<size_t>(i)], it)) return true;
            return false;
        };
        // Equal centroids can lie in neighbouring buckets, so three are searched. Slots without a
        // finite centroid have no bucket and are compared one by one.
        const int64_t b = GBucket(g);
        for (int64_t k = b - 1; k <= b + 1; ++k) {
            const auto found = x.byG.find(k);
            if (found != x.byG.end() && equalIn(found->second)) return;
        }
        if (equalIn(x.odd)) return;
        // The set is ordered, so its first entry is the lowest empty slot, the same one the plain
        // search below would find.
        if (!x.empty.empty() && *x.empty.begin() < n) slot = *x.empty.begin() + 1;
    } else {
        for (int32_t i = 0; i < n; ++i)
            if (Equal(l[static_cast<size_t>(i)], it)) return;
        for (int32_t i = 0; i < n && slot == 0; ++i)
            if (l[static_cast<size_t>(i)].xy == 0) slot = i + 1;
    }
    if (slot == 0) {
        slot = n + 1;
        // Growing keeps the vector object, so the reference l stays good, but its elements may
        // move; a reference to an element may be taken only after this point. With N and capacity
        // at 3, slot 4 makes every list four slots long.
        if (slot > t.capacity) Resize(slot);
        t.N = slot;
    }
    if (gAdd.active) {
        if (!gAdd.built) AddIndexBuild();
        AddIndex::Lists& x = AddLists(kai, xy);
        const WindItem& old = l[static_cast<size_t>(slot - 1)];
        if (old.xy != 0) {  // overwritten: no longer found by its centroid
            auto drop = [&](std::vector<int32_t>& v) {
                v.erase(std::remove(v.begin(), v.end(), slot - 1), v.end());
            };
            if (std::isfinite(old.g)) {
                const auto found = x.byG.find(GBucket(old.g));
                if (found != x.byG.end()) drop(found->second);
            } else {
                drop(x.odd);
            }
        }
        // The index has to follow each store: the slot leaves the empty ones and is entered under
        // the new centroid, so that the next add can find it as a duplicate.
        x.empty.erase(slot - 1);
        AddFilled(x, slot - 1, g);
    }
    l[static_cast<size_t>(slot - 1)] = it;
    // The table holds an item again, so WindItemSave may replace the stored lines.
    t.clearedUnread = false;
}

void WindItemAddLine(const std::string& line) {
    WindItem it;
    const std::vector<std::string> f = SplitFields(line);
    if (!WindItemParse(line, it, WindItemOrigin(f.empty() || f[0] != "2" ? 1 : 2))) return;
    // Packs side and mono-pitch code the way WindItemAdd takes them apart: houkou -1 and kata 2
    // become -201.
    const int16_t side = static_cast<int16_t>((it.houkou < 0 ? -1 : 1) *
                                              (std::abs(it.kata) * 100 + std::abs(it.houkou)));
    WindItemAdd(it.kai, it.xy, it.kubun, static_cast<int16_t>(RoundTo(it.ab, 0)), it.w, it.h1,
                it.h2, it.c, it.g, side, 0);
}

int32_t WindItemCount() {
    // The first use reads the stored lines. Otherwise the result is the number of slots per list,
    // empty ones included, not the number of items.
    if (!gWindItems.sized) return WindItemRead();
    return gWindItems.capacity;
}

bool WindItemLinesStored() {
    if (Zoned()) return !ZoneWindLineText(ZoneNo()).empty();
    const VQWind* wind = WindDoc().wind;
    return wind && wind->WindDataCount() > 0;
}

int32_t WindItemRead() {
    KaiLevelMake();
    WindItemTableState& t = gWindItems;
    Empty();
    t.clearedUnread = false;
    std::string text;
    if (Zoned()) {
        text = ZoneWindLineText(ZoneNo());
    } else if (const VQWind* wind = WindDoc().wind) {
        text = wind->GetWindAreaData();
    }
    if (text.empty()) return 0;
    // Each list fills its slots in the order of the lines. A rejected line does not advance the
    // counter and so leaves no gap.
    std::array<std::array<int32_t, 3>, 5> counter{};
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find("\r\n", start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        // At the last line end equals the text size, so start passes it and the loop ends, with or
        // without a closing CR LF.
        start = end + 2;
        if (line.empty()) continue;
        const std::vector<std::string> f = SplitFields(line);
        int16_t xy = 0;
        // The direction is needed before the line is parsed because it selects the origin to add
        // to the centroid.
        if (f.empty() || !WholeField(f[0], xy) || (xy != 1 && xy != 2)) continue;
        WindItem it;
        if (!WindItemParse(line, it, WindItemOrigin(xy))) continue;
        int32_t& c = counter[static_cast<size_t>(it.kai)][static_cast<size_t>(it.xy)];
        ++c;
        if (c > t.capacity) Resize(c);
        List(it.kai, it.xy)[static_cast<size_t>(c - 1)] = it;
    }
    // N becomes the length of the longest list; shorter lists are filled up with empty slots.
    t.N = t.capacity;
    if (t.N <= 0) return 0;
    WindItemSort();
    return t.N;
}

void WindItemSave() {
    WindItemTableState& t = gWindItems;
    // A table emptied by a plan edit and not read since holds none of the
    // user's items: the stored lines stay.
    if (t.clearedUnread) return;
    // A table not set up yet is read first, so that the clearing below does not run before the
    // stored items are in it.
    if (WindItemCount() == 0) return;
    VQWind* wind = WindDoc().wind;
    if (Zoned())
        ZoneWindLineClear(ZoneNo());
    else if (wind)
        wind->WindDataClear();
    else
        return;
    int16_t n = 0;
    // The order of the stored lines: direction 2 before 1, storeys from 4 down to 1, then by slot.
    // Empty slots are skipped, so the line numbers have no gaps.
    for (int16_t d = 2; d >= 1; --d)
        for (int16_t k = 4; k >= 1; --k)
            for (const WindItem& it : List(k, d)) {
                if (it.xy != 1 && it.xy != 2) continue;
                const std::string line = WindItemLine(it, WindItemOrigin(it.xy));
                ++n;
                if (Zoned())
                    ZoneWindLineAdd(ZoneNo(), line);
                else
                    wind->WindData(n, line);
            }
}

// Gives the lowest empty slot, or adds one to every list when this one is full; 0 for a storey or
// direction out of range. The slot is not reserved: it counts as empty until WindItemPut fills it.
int32_t WindItemFreeSlot(int16_t kai, int16_t xy) {
    if (kai < 1 || kai > 4 || (xy != 1 && xy != 2)) return 0;
    WindItemTableState& t = gWindItems;
    if (!t.sized) Empty();
    const std::vector<WindItem>& l = List(kai, xy);
    for (int32_t i = 0; i < t.capacity; ++i)
        if (l[static_cast<size_t>(i)].xy == 0) return i + 1;
    Resize(t.capacity + 1);
    return t.capacity;
}

WindItem WindItemGet(int16_t kai, int16_t xy, int32_t slot) {
    if (!SlotOk(kai, xy, slot)) return {};
    return List(kai, xy)[static_cast<size_t>(slot - 1)];
}

void WindItemPut(int16_t kai, int16_t xy, int32_t slot, const WindItem& item) {
    if (!SlotOk(kai, xy, slot)) return;
    List(kai, xy)[static_cast<size_t>(slot - 1)] = item;
    gWindItems.clearedUnread = false;
}

// Value 0 frees the slot; the other fields stay but no longer count.
void WindItemXYSet(int16_t kai, int16_t xy, int32_t slot, int16_t value) {
    if (!SlotOk(kai, xy, slot)) return;
    List(kai, xy)[static_cast<size_t>(slot - 1)].xy = value;
    gWindItems.clearedUnread = false;
}

void WindItemSort() {
    WindItemTableState& t = gWindItems;
    if (!t.sized) return;
    // All slots take part, so items behind a gap are found as well. The first pass then moves the
    // empty ones to the end, as their key 0 is larger than -1 or -2.
    t.N = t.capacity;
    const size_t n = static_cast<size_t>(t.N);
    // Items first (direction code descending), then by section code
    // descending; walls by band; every band by centroid; at one centroid the
    // deepest first.
    for (int16_t k = 4; k >= 1; --k)
        for (int16_t d = 1; d <= 2; ++d)
            SelectionSortBy(List(k, d), FirstSlots(n), [](const WindItem& it) { return -it.xy; });
    for (int16_t k = 1; k <= 4; ++k)
        for (int16_t d = 1; d <= 2; ++d) {
            std::vector<WindItem>& l = List(k, d);
            size_t used = 0;
            while (used < n && (l[used].xy == 1 || l[used].xy == 2)) ++used;
            // The sign is left out, so an item of kind -6 sorts with those of kind 6.
            SelectionSortBy(l, FirstSlots(used),
                            [](const WindItem& it) { return -std::abs(it.kubun); });
            std::vector<size_t> walls;
            for (size_t i = 0; i < used; ++i)
                if (std::abs(l[i].kubun) == 6 && l[i].ab > 0) walls.push_back(i);
            SelectionSortBy(l, std::move(walls), [](const WindItem& it) { return it.ab; });
            // Groups of one section code and one whole band; the passes
            // below only exchange items of one group.
            std::map<std::pair<int, float>, std::vector<size_t>> groups;
            // Slots of a group need not be adjacent; its items change places only among the slots
            // the group already holds. Band 0 is left out and keeps its place, and so is NaN,
            // which would upset the order of the map keys.
            for (size_t i = 0; i < used; ++i) {
                const float band = RoundTo(l[i].ab, 0);
                if (band != 0.0f && !std::isnan(band)) groups[{std::abs(l[i].kubun), band}].push_back(i);
            }
            for (auto& [key, at] : groups)
                SelectionSortBy(l, at, [](const WindItem& it) { return it.g; });
            // Must follow the centroid pass, which would otherwise undo the order by depth.
            for (auto& [key, at] : groups) DeepestFirst(l, at);
        }
}

// Leaves clearedUnread as it is, so a save after this call can clear the stored lines;
// WindItemsClear sets the mark that prevents it.
void WindItemTableEmpty() { Empty(); }

void WindItemsClear() {
    Empty();
    // Holds back WindItemSave until the table is read again or an item is added, put or marked.
    gWindItems.clearedUnread = true;
    gMituke.MitukeUsedCount = 0;
}

int32_t WindAreaDataMake(int16_t /*flag*/) {
    const WindDocObjects doc = WindDoc();
    const int16_t app = CurrentAppType == 5 ? int16_t{4} : CurrentAppType;
    const bool simple = (app == 1 || app == 3) && !(doc.wind && doc.wind->ZoneCut());
    int16_t first = 1;
    const int16_t mixed = doc.gene ? doc.gene->MixStructure() : gModel.MixStructureKind;
    // With a mixed structure the items start at storey 2, unless Calc1F gives 1.
    if (mixed != 0) first = doc.wind && doc.wind->Calc1F() == 1 ? 1 : 2;
    // The bearing-wall lines the sections need.
    if (doc.ejiku && doc.ejiku->EWallLineCount() == 0) {
        const int16_t top = MitukeTopStorey();
        const int16_t print = doc.wind && doc.wind->Gx(top) > 0 ? int16_t{0} : int16_t{1};
        doc.ejiku->Calc(app, print, 1);
    }
    // Only WindItemAdd changes the table from here to the sort.
    struct AddScope {
        AddScope() { gAdd.active = true; }
        ~AddScope() { gAdd = AddIndex{}; }
    };
    // An optional lets the scope end before the sort, while its destructor still drops the index
    // on the early return below.
    std::optional<AddScope> adding;
    adding.emplace();
    if (VisiblePieceMake(simple, first) == 0) return 0;
    // The side matters to the Article 46 cut only.
    for (int16_t xy = 1; xy <= 2; ++xy)
        for (int16_t s = MitukeTopStorey(); s >= first; --s) {
            RoofItemsMake(s, xy, 1, 1);
            if (s > 1) RoofItemsMake(s, xy, 2, 1);
        }
    // The index must be gone before the sort, which moves items to other slots without telling it.
    adding.reset();
    // When no item was made, the function ends before the save and the stored lines stay.
    if (gWindItems.N <= 0) return 0;
    WindItemSort();
    WindItemSave();
    return gWindItems.N;
}

}  // namespace zel
