// The project the drawing-reader targets read into, and what a read may
// leave in it.
#pragma once

#include <tuple>
#include <vector>

#include "common/apptype.h"
#include "model/axis_coord.h"
#include "model/model_reset.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "support/fuzz_support.h"

namespace zel::fuzz {

using MemberRow = std::tuple<int, int, int32_t, float, float, float, float>;

inline std::vector<MemberRow> AllMembers() {
    std::vector<MemberRow> rows;
    for (int k = 1; k <= 29; ++k) {
        const MemberArray& a = gMembers.plain[static_cast<size_t>(k)];
        if (!a.Created()) continue;
        for (int lv = a.LevelLo(); lv <= a.LevelHi(); ++lv)
            for (int32_t i = 1; i <= a.Capacity(); ++i) {
                const MemberRec& r = a.At(lv, i);
                if (r.x1 != 0.0f) rows.emplace_back(k, lv, i, r.x1, r.y1, r.x2, r.y2);
            }
    }
    return rows;
}

// An allowable-stress project of two storeys with a column and a beam.
inline void TwoStoreyProject() {
    CurrentAppType = kAppVqwood;
    ModelInit(1);
    gModel.StoreyCount = 2;
    gModel.ModuleLength = 0.91f;
    MemberSet(kind::kColm, 1, 1, MemberRec{1.82f, 1.82f});
    MemberSet(kind::kGird, 2, 1, MemberRec{1.82f, 1.82f, 3.64f, 1.82f});
}

// A read project's members; the storey check after a read is answered No,
// so that it deletes none of them.
inline void KeepEveryMemberRead() { gYesNoCancel = kResNo; }

// Every member read is in the project, counted as the store reads its
// lists (used slots up to a level's end) once the editor has snapped the
// plan to the axes, as it does after every read.
inline void CheckMembersHeld(int32_t read) {
    gModel.AxisSnap = {2, 2};
    GosaSnapAll(0, 0);
    if (MemberTotalCount(1) != read)
        Fail("a read drawing left another number of members than it read");
}

// Kinds a drawing can give, and finite coordinates with a module above 0.
inline void CheckReadMembers() {
    static const std::vector<int> kinds = {1,  2,  3,  4,  5,  6,  7,  10, 11,
                                           12, 13, 17, 18, 19, 20, 21, 22};
    for (const MemberRow& r : AllMembers()) {
        bool known = false;
        for (int k : kinds) known = known || std::get<0>(r) == k;
        if (!known) Fail("a read drawing left a member of a kind no drawing gives");
        for (float v : {std::get<3>(r), std::get<4>(r), std::get<5>(r), std::get<6>(r)})
            if (!(v == v) || v > 3.4e38f || v < -3.4e38f) Fail("a coordinate that is no number");
    }
    if (!(gModel.ModuleLength > 0)) Fail("a module of 0 or less");
}

}  // namespace zel::fuzz
