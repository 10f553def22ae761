// Copies of the open plan laid side by side, for the benchmarks that run
// a shipped sample house at a larger size.
#pragma once

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "document/vqdezedado.h"
#include "members/vqbeam.h"
#include "model/model_store.h"
#include "model/wooddata.h"

namespace zel::bench {

// Lays copies - 1 more copies of the open plan beside it, five to a row,
// each shifted by the plan's extent and two modules, whole modules in all,
// so that every copy stays on the axes; each row two modules further along
// than the one before, so that the gable ends of two rows never share a
// wall line (the print command's gable check takes the top storey as one
// building and would ask for one gable wall across both rows). The
// temporary lines are copied too: they give the gable walls their faces.
// The sort after the copy numbers the members anew: the beams registered
// for individual design and the wind beams are bound again to the beams
// they lie on, as the beam dialog binds them before a print. The program
// prints such a house as it is.
// The shift along a row of copy c's row.
inline float RowShift(int c, float module) { return 2 * module * static_cast<float>(c / 5); }

inline void CopySideBySide(int copies) {
    if (copies <= 1) return;
    float maxX = 0, maxY = 0;
    for (int k = 1; k <= kind::kMaxKind; ++k) {
        if (k == kind::kTempPoint || k == kind::kTempLine || k == kind::kZoning ||
            k == kind::kSpanPoint || k == kind::kYanemem)
            continue;
        const MemberKindInfo& info = MemberKindInfoOf(k);
        for (int lv = info.levelLo; lv <= info.levelHi; ++lv) {
            if (IsPlainKind(k))
                EachUsedMember(k, lv, [&](int32_t, const MemberRec& m) {
                    maxX = std::max({maxX, m.x1, m.x2});
                    maxY = std::max({maxY, m.y1, m.y2});
                });
            else if (IsPolygonKind(k))
                EachUsedPoly(k, lv, [&](int32_t, const PolyRec& p) {
                    for (std::size_t v = 0; v < p.x.size() && p.x[v] != 0.0f; ++v) {
                        maxX = std::max(maxX, p.x[v]);
                        maxY = std::max(maxY, p.y[v]);
                    }
                });
        }
    }
    const float module = gModel.ModuleLength > 0 ? gModel.ModuleLength : 0.91f;
    const float dx = std::ceil(maxX / module + 2) * module;
    const float dy = std::ceil(maxY / module + 2) * module;
    // A roof plane lists its ridges by number: the copy of a plane lists
    // the copies of its ridges (the ridges, kind 11, are copied before the
    // planes, kind 14, and keep their numbers).
    struct Ridges {
        std::map<int32_t, int32_t> index;  // own number -> place among the own ones
        int32_t first = 0;                 // number of the first copy
    };
    std::map<int, Ridges> ridges;
    for (int k = 1; k <= kind::kMaxKind; ++k) {
        if (k == kind::kTempPoint || k == kind::kZoning || k == kind::kSpanPoint)
            continue;
        const MemberKindInfo& info = MemberKindInfoOf(k);
        for (int lv = info.levelLo; lv <= info.levelHi; ++lv) {
            if (IsPlainKind(k)) {
                std::vector<MemberRec> own;
                EachUsedMember(k, lv, [&](int32_t no, const MemberRec& m) {
                    if (k == kind::kMune)
                        ridges[lv].index[no] = static_cast<int32_t>(own.size());
                    own.push_back(m);
                });
                int32_t next = MemberNextNo(k, lv);
                if (k == kind::kMune) ridges[lv].first = next;
                for (int c = 1; c < copies; ++c) {
                    const float ox = dx * static_cast<float>(c % 5) + RowShift(c, module);
                    const float oy = dy * static_cast<float>(c / 5);
                    for (MemberRec m : own) {
                        m.x1 += ox;
                        m.y1 += oy;
                        if (info.form != MemberForm::kPoint) {
                            m.x2 += ox;
                            m.y2 += oy;
                        }
                        MemberSet(k, lv, next++, m);
                    }
                }
            } else if (IsPolygonKind(k)) {
                std::vector<PolyRec> own;
                EachUsedPoly(k, lv, [&](int32_t, const PolyRec& p) { own.push_back(p); });
                int32_t next = static_cast<int32_t>(own.size()) + 1;
                for (int c = 1; c < copies; ++c) {
                    const float ox = dx * static_cast<float>(c % 5) + RowShift(c, module);
                    const float oy = dy * static_cast<float>(c / 5);
                    for (PolyRec p : own) {
                        if (k == kind::kYanemem) {
                            const Ridges& r = ridges[lv];
                            const int32_t perCopy = static_cast<int32_t>(r.index.size());
                            auto renumber = [&](float& e) {
                                const auto it = r.index.find(static_cast<int32_t>(e));
                                if (it != r.index.end())
                                    e = static_cast<float>(r.first + (c - 1) * perCopy +
                                                           it->second);
                            };
                            for (std::size_t v = 0; v < p.x.size(); ++v) {
                                renumber(p.x[v]);
                                renumber(p.y[v]);
                                renumber(p.z[v]);
                            }
                            p.gx += ox;
                            p.gy += oy;
                            PolyMemberSet(k, lv, next++, p);
                            continue;
                        }
                        for (std::size_t v = 0; v < p.x.size() && p.x[v] != 0.0f; ++v) {
                            p.x[v] += ox;
                            p.y[v] += oy;
                        }
                        p.gx += ox;
                        p.gy += oy;
                        PolyMemberSet(k, lv, next++, p);
                    }
                }
            }
        }
    }
    MemberSort(0, 0);
    if (VQdezeDado* doc = Document())
        if (VQBeam* beams = doc->VQGird()) {
            std::string moved;
            beams->OptionGirdCheck(moved, true);
            beams->OptionWindBeamCheck(moved, true);
        }
}

}  // namespace zel::bench
