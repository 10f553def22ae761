/*
 * Fills list controls with timber section sizes and wood species, marking the entry that matches
 * the current value, and answers two position questions about the members in the model store. The
 * size lists come from fixed tables, while the species list is read from the material database
 * each time it is filled. The member searches change nothing in the store and report their hits as
 * slot numbers counted from 1.
 */
#include "materials/list_fillers.h"

#include <cmath>

#include "common/numrules.h"
#include "materials/vqdatabase.h"
#include "model/cadfunc.h"
#include "model/member_index.h"
#include "model/model_store.h"
#include "platform/platform.h"

namespace zel {

namespace {

constexpr const char* kWidths[] = {"105", "120", "135", "150"};
constexpr const char* kDepths[] = {"105", "120", "135", "150", "180", "210", "240",
                                   "270", "300", "330", "360", "390", "420", "450"};

}  // namespace

// The comparison is on exact text, so "120" finds its entry but "120.0" does not. Without a match
// listIndex is left as it was.
void ListValueSelect(ListControl& list, const std::string& value) {
    for (size_t i = 0; i < list.items.size(); ++i) {
        if (list.items[i] == value) {
            list.listIndex = static_cast<int>(i);
            return;
        }
    }
}

void HariBListSet(ListControl& list, const std::string& value) {
    list.Clear();
    for (const char* w : kWidths) list.AddItem(w);
    ListValueSelect(list, value);
}

void HariDListSet(ListControl& list, const std::string& value) {
    list.Clear();
    for (const char* d : kDepths) list.AddItem(d);
    ListValueSelect(list, value);
}

namespace {

// Species 1..n of the material database at index 0..n-1; none without one.
std::vector<std::string> WoodSpeciesNames() {
    std::vector<std::string> names;
    if (VQdatabase* db = MaterialDatabase())
        for (int16_t n = 1; n <= db->Wood().WoodCount(); ++n)
            names.push_back(db->Wood().WoodName(n));
    return names;
}

}  // namespace

// With display above 0 an entry reads as the name, " : " and the species number; otherwise it is
// the name alone.
void WoodNameListSet(ListControl& list, const std::string& value, int16_t display) {
    list.Clear();
    const std::vector<std::string> names = WoodSpeciesNames();
    for (size_t i = 0; i < names.size(); ++i) {
        const int32_t no = static_cast<int32_t>(i + 1);
        list.AddItem(display > 0 ? names[i] + " : " + std::to_string(no) : names[i], no);
    }
    // A numeric value is taken as a species number, so "3" selects index 2. The range is checked
    // on the double, before the cast to int, so a huge number ends in the message.
    if (IsNumeric(value)) {
        const double n = Val(value);
        if (n <= 0) return;
        if (n > static_cast<double>(names.size())) {
            MsgBox("ﾃﾞｰﾀﾍﾞｰｽに登録されていない樹種が使用されています。\r\n樹種を修正ください。",
                   kOkOnly);
            return;
        }
        list.listIndex = static_cast<int>(n) - 1;
        return;
    }
    // Compares with the bare names because the list entries may carry a number suffix. If a name
    // occurs twice, the later one is selected.
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == value) list.listIndex = static_cast<int>(i);
}

std::vector<int32_t> WallAtColmList(int level, int32_t colmNo) {
    std::vector<int32_t> found;
    MemberRec c;
    if (MemberGet(kind::kColm, level, colmNo, c) == 1 && IsUsedSlot(c.x1)) {
        const MemberArray& walls = gMembers.plain[kind::kWall];
        if (walls.HasLevel(level)) {
            for (int32_t i = 1; i <= walls.Capacity(); ++i) {
                const MemberRec& w = walls.At(level, i);
                if (IsUsedSlot(w.x1) && PointOnMember(w, c.x1, c.y1) != 0) found.push_back(i);
            }
        }
    }
    // The result is never empty: a single 0 stands for no wall found, which also covers an unused
    // column.
    if (found.empty()) found.push_back(0);
    return found;
}

// Returns the cantilever's slot number negated, so slot 7 gives -7. Mode 1 looks at the beam's
// start, any other mode at its end.
std::optional<int32_t> ContinueMemberFind(int level, int32_t girdNo, int16_t code, int16_t mode) {
    if (code != -2) return std::nullopt;
    MemberRec g;
    if (MemberGet(kind::kGird, level, girdNo, g) != 1 || !IsUsedSlot(g.x1)) return std::nullopt;
    const int16_t dir = MemberDirection(g);
    const MemberArray& a = gMembers.plain[kind::kCgrd];
    if (!a.HasLevel(level)) return std::nullopt;
    auto continues = [&](int32_t i) {
        MemberRec c = a.At(level, i);
        if (!IsUsedSlot(c.x1) || c.zone != g.zone) return false;
        // Cantilevers of a mixed structure's level 2 carry a weight, not a species.
        if (level == 2 && c.p1 >= 50.0f) return false;
        if (MemberOrder(c) != dir) return false;
        // At the beam's start the cantilever ends there; at its end the
        // cantilever starts there (in standard order a continuation never
        // shares its end point with the beam's end).
        return mode == 1 ? c.p5 == g.p4 && SamePoint(c.x2, c.y2, g.x1, g.y1)
                         : c.p4 == g.p5 && SamePoint(c.x1, c.y1, g.x2, g.y2);
    };
    // A continuation has an end at the beam's: the member grid, when one is
    // open, narrows the cantilevers to those near it.
    const float px = mode == 1 ? g.x1 : g.x2, py = mode == 1 ? g.y1 : g.y2;
    std::vector<int32_t> near;
    // When the query succeeds its candidates are final, even if there are none; the full scan
    // below runs only when it returns false.
    if (MemberIndexQueryWhole(kind::kCgrd, level, IndexShape::kSegment, px, py, px, py, near)) {
        for (const int32_t i : near)
            if (continues(i)) return -i;
        return std::nullopt;
    }
    for (int32_t i = 1; i <= a.Capacity(); ++i)
        if (continues(i)) return -i;
    return std::nullopt;
}

}  // namespace zel
