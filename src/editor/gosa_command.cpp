/*
 * Asks for confirmation, then snaps member coordinates for the chosen scope. Index 3 goes row by
 * row through SelectedRowsSnap, where RowMember turns a list row into a record kind and number;
 * the other indices hand the work to GosaSnapAll. The change runs inside the caller's frame if
 * there is one, and refresh comes last, after the data has changed.
 */
#include "editor/gosa_command.h"

#include <set>

#include "common/numrules.h"
#include "model/axis_coord.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "platform/platform.h"

namespace zel {

namespace {

constexpr const char* kTitle = "誤差収拾";

// Area kinds whose list rows name their record form in the last column.
bool IsTaggedAreaKind(int k) { return (k >= 17 && k <= 22) || k == 25 || k == 26; }

// Kind and number of a selected row; number 0 skips the row.
void RowMember(int16_t current, const GosaRow& row, int& kind, int32_t& no) {
    const int base = current > 30 ? current - 30 : current;
    if (!IsTaggedAreaKind(base)) {
        kind = current;
        no = row.row;
        return;
    }
    // With current 18 or 48 the base is 18: the tag "矩/3" gives kind 18, number 3, and "多/2" gives
    // kind 48, number 2. A tag without a slash gives number 0.
    kind = row.tag.rfind("矩", 0) == 0 ? base : base + 30;
    const size_t slash = row.tag.find('/');
    no = slash == std::string::npos ? 0 : static_cast<int32_t>(Val(row.tag.substr(slash + 1)));
}

void SelectedRowsSnap(const GosaCommand& c) {
    std::set<int> changed;
    for (const GosaRow& row : c.selectedRows) {
        int k = 0;
        int32_t no = 0;
        RowMember(c.kind, row, k, no);
        if (no > 0 && IsPolygonKind(k)) {
            PolyRec p;
            if (PolyMemberGet(k, c.level, no, p) && IsUsedSlot(p.x[0])) {
                GosaSnapPoly(p);
                PolyMemberSet(k, c.level, no, p);
                changed.insert(k);
            }
        } else if (no > 0) {
            MemberRec r;
            if (MemberGet(k, c.level, no, r) && IsUsedSlot(r.x1)) {
                GosaSnapMember(k, r);
                MemberSet(k, c.level, no, r);
                changed.insert(k);
            }
        }
        if (c.rowDeselect) c.rowDeselect(row.row);
    }
    // Sorted after the loop, once per touched kind: the row numbers refer to the order the records
    // had when they were selected.
    for (int k : changed) MemberSort(static_cast<int16_t>(k), 0);
}

}  // namespace

int16_t mnuGosaSub_Click(int16_t index, const GosaCommand& c) {
    static const char* const kScopes[] = {"全階・全部材", "現在階・全部材", "現在階・現在部材",
                                          "選択部材"};
    if (index < 0 || index > 3) return 0;
    if (MsgBox(std::string(kScopes[index]) + "の、誤差収拾を行います", kYesNo + kInformation,
               kTitle) != kResYes)
        return 0;
    // Holds references to index and c, so the frame has to call it before returning.
    const std::function<bool()> run = [&] {
        if (index == 3) {
            SelectedRowsSnap(c);
        } else {
            GosaSnapAll(index == 0 ? 0 : c.level, index == 2 ? c.kind : 0);
            MemberSort(0, 0);
        }
        return true;
    };
    if (c.frame)
        c.frame(kTitle, run);
    else
        run();
    if (c.refresh) c.refresh();
    return 1;
}

}  // namespace zel
