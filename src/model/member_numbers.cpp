// The member numbers an open changed, followed: the gaps a read left in a
// level (a line it skipped, a number the file lacks), the sort after the
// read that closes them and orders the level by place, the roof faces'
// ridges that follow their ridges' numbers, a record's number as it is
// after all that, what the user is told of it, and whether a record of the
// project was written for a member a later line replaced. The project's
// records themselves follow in their own areas.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/numrules.h"
#include "model/member_part_reader.h"
#include "model/normalise.h"
#include "model/project_members.h"
#include "model/sort.h"

namespace zel {

namespace memberpart {

void PartReader::GapsClosed() {
    for (int k = 1; k < static_cast<int>(s_.plain.size()); ++k) {
        const MemberArray& a = s_.plain[static_cast<size_t>(k)];
        if (!IsPlainKind(k) || !a.Created()) continue;
        for (int lv = a.LevelLo(); lv <= a.LevelHi(); ++lv) {
            const MemberRec* r = a.LevelData(lv);
            // As MarkGaps left the level (MixedStructureFilter clears
            // whole levels): the count it found.
            const int li = lv - a.LevelLo();
            auto last =
                li < kUsedLevels
                    ? usedAt_[static_cast<size_t>(k)][static_cast<size_t>(li)]
                    : static_cast<int32_t>(MemberSlotsUsed(r, static_cast<size_t>(a.Capacity())));
            // As the sort tells them: empty and deleted slots close up.
            const auto gap = [](float x1) { return IsEmptySlot(x1) || IsDeletedSlot(x1); };
            while (last > 0 && gap(r[last - 1].x1)) --last;
            MemberNumbersClosed c;
            c.kind = static_cast<MemberKind>(k);
            c.level = static_cast<int16_t>(lv);
            c.last = last;
            for (int32_t i = 0; i + 1 < last; ++i)
                if (gap(r[i].x1)) c.gaps.push_back(i + 1);
            if (!c.gaps.empty()) report.closed.push_back(std::move(c));
        }
    }
}

size_t PartReader::UsedSlots(int k, int lv, const MemberArray& a) const {
    const int li = lv - a.LevelLo();
    if (li < kUsedLevels)
        return static_cast<size_t>(usedAt_[static_cast<size_t>(k)][static_cast<size_t>(li)]);
    return MemberSlotsUsed(a.LevelData(lv), static_cast<size_t>(a.Capacity()));
}

// The sort after the read orders each level by place, so that a file whose
// lines number the members otherwise (written by hand) has them
// renumbered, as the gaps close up; the ridges drop one of no length. Each
// used slot carries its number through the sort in p5 (which no sort
// reads), put back afterwards; the levels whose numbers changed are in
// `closed` with each number's new one.
void SortedNumbers(std::vector<MemberNumbersClosed>& closed, const PartReader& read) {
    struct Level {
        MemberKind kind;
        int level;
        std::vector<float> p5;  // by slot, as read
        std::vector<uint8_t> used;
    };
    std::vector<Level> levels;
    for (int k = 1; k < static_cast<int>(gMembers.plain.size()); ++k) {
        MemberArray& a = gMembers.plain[static_cast<size_t>(k)];
        if (!IsPlainKind(k) || !a.Created()) continue;
        for (int lv = a.LevelLo(); lv <= a.LevelHi(); ++lv) {
            const size_t n = read.UsedSlots(k, lv, std::as_const(a));
            if (n == 0) continue;
            MemberRec* r = a.LevelData(lv);
            Level l{static_cast<MemberKind>(k), lv, std::vector<float>(n), std::vector<uint8_t>(n)};
            for (size_t i = 0; i < n; ++i) {
                l.p5[i] = r[i].p5;
                l.used[i] = IsUsedSlot(r[i].x1);
                r[i].p5 = std::bit_cast<float>(static_cast<uint32_t>(i + 1));
            }
            levels.push_back(std::move(l));
        }
    }
    MemberCoordNormalize(1);  // its result is not the read's
    for (Level& l : levels) {
        MemberArray& a = gMembers.plain[static_cast<size_t>(l.kind)];
        const int sorted = a.SortedAs();
        MemberRec* r = a.LevelData(l.level);
        const size_t n = l.p5.size();
        // Most levels of a file the program wrote: every slot where it was,
        // used as it was. Nothing then changed number.
        bool same = true;
        for (size_t j = 0; j < n && same; ++j)
            same = std::bit_cast<uint32_t>(r[j].p5) == j + 1 &&
                   IsUsedSlot(r[j].x1) == (l.used[j] != 0);
        if (same) {
            for (size_t j = 0; j < n; ++j) r[j].p5 = l.p5[j];
            a.SortedAsSet(sorted);
            continue;
        }
        std::vector<int32_t> now(n, 0);
        for (size_t j = 0; j < n; ++j) {
            const auto tag = std::bit_cast<uint32_t>(r[j].p5);
            if (tag == 0 || tag > n) continue;  // a slot the sort emptied
            if (IsUsedSlot(r[j].x1)) now[tag - 1] = static_cast<int32_t>(j + 1);
            r[j].p5 = l.p5[tag - 1];
        }
        a.SortedAsSet(sorted);
        bool changed = false;
        for (size_t i = 0; i < n && !changed; ++i)
            changed = now[i] != (l.used[i] ? static_cast<int32_t>(i + 1) : 0);
        if (!changed) continue;
        auto c = std::find_if(closed.begin(), closed.end(), [&](const MemberNumbersClosed& x) {
            return x.kind == l.kind && x.level == l.level;
        });
        if (c == closed.end()) {
            c = closed.insert(closed.end(), MemberNumbersClosed{});
            c->kind = l.kind;
            c->level = static_cast<int16_t>(l.level);
            for (size_t i = 0; i < n; ++i)
                if (l.used[i]) c->last = static_cast<int32_t>(i + 1);
        }
        // Beyond the close-up: a member whose number is not its number less
        // the gaps below it.
        for (size_t i = 0; i < n && !c->reordered; ++i) {
            if (!l.used[i]) continue;
            const auto no = static_cast<int32_t>(i + 1);
            const auto below = std::lower_bound(c->gaps.begin(), c->gaps.end(), no);
            c->reordered = now[i] != no - static_cast<int32_t>(below - c->gaps.begin());
        }
        c->now = std::move(now);
    }
}

// The roof faces' ridge slots follow their ridges' numbers. A slot whose
// ridge the open could not read names no ridge (0) and is named: the face
// then fails its check rather than take another ridge. The list is a ring
// of ridges, so a face whose first ridge went starts at the next one (a
// first slot of 0 would mean no face); a face with no ridge left is left out.
void RidgesFollow(const std::vector<MemberNumbersClosed>& closed, std::vector<std::string>& gone) {
    if (closed.empty()) return;
    PolyArray& faces = gMembers.polys[kind::kYanemem];
    if (!faces.Created()) return;
    for (int lv = faces.LevelLo(); lv <= faces.LevelHi(); ++lv) {
        PolyRec* f = faces.LevelData(lv);
        for (int32_t i = 0; i < faces.Capacity(); ++i) {
            if (!IsUsedSlot(f[i].x[0])) continue;
            const float count = f[i].p1;
            const int n = count >= 21.0f ? 21 : count >= 0.0f ? static_cast<int>(count) : 0;
            const auto slot = [&](int e) -> float& {
                const size_t at = static_cast<size_t>(e % 7);
                return e < 7 ? f[i].x[at] : e < 14 ? f[i].y[at] : f[i].z[at];
            };
            const std::string face =
                "屋根面ﾃﾞｰﾀ " + std::to_string(lv) + " 階 No." + std::to_string(i + 1);
            std::vector<std::string> lost;
            for (int e = 0; e < n; ++e) {
                float& ridge = slot(e);
                if (!(ridge >= 1.0f && ridge <= 1.0e9f)) continue;
                const auto no = static_cast<int32_t>(ridge);
                const int32_t now =
                    MemberNumberAfterClose(closed, kind::kMune, static_cast<int16_t>(lv), no);
                if (now == no) continue;
                if (now == 0) lost.push_back(face + " の棟 No." + ShortestText(ridge));
                ridge = static_cast<float>(now);
            }
            if (lost.empty()) continue;
            int first = 0;
            while (first < n && slot(first) == 0.0f) ++first;
            if (first == n) {
                f[i].x[0] = kDeletedX;
                gone.push_back(face);
                continue;
            }
            if (first > 0) {
                std::vector<float> ring(static_cast<size_t>(n));
                for (int e = 0; e < n; ++e) ring[static_cast<size_t>(e)] = slot((e + first) % n);
                for (int e = 0; e < n; ++e) slot(e) = ring[static_cast<size_t>(e)];
            }
            for (std::string& g : lost) gone.push_back(std::move(g));
        }
    }
}

}  // namespace memberpart

using memberpart::SectionName;

int32_t MemberNumberAfterClose(const std::vector<MemberNumbersClosed>& closed, MemberKind kind,
                               int16_t level, int32_t no) {
    for (const MemberNumbersClosed& c : closed) {
        if (c.kind != kind || c.level != level) continue;
        if (no >= 1 && static_cast<size_t>(no) <= c.now.size())
            return c.now[static_cast<size_t>(no - 1)];
        const auto below = std::lower_bound(c.gaps.begin(), c.gaps.end(), no);
        if (below != c.gaps.end() && *below == no) return 0;
        return no - static_cast<int32_t>(below - c.gaps.begin());
    }
    return no;
}

std::string MemberCloseText(const std::vector<MemberNumbersClosed>& closed,
                            const std::string& along) {
    if (closed.empty()) return "";
    const bool gaps = std::any_of(closed.begin(), closed.end(),
                                  [](const MemberNumbersClosed& c) { return !c.gaps.empty(); });
    std::string t = gaps ? "部材番号に欠番があったため、その後の部材の番号を詰めました"
                         : "部材の番号を付け直しました";
    t += along.empty() ? "。\r\n" : "（" + along + "の部材番号も合わせました）。\r\n";
    const auto listed = [](const std::vector<std::string>& items) {
        std::string s;
        for (size_t i = 0; i < items.size() && i < 10; ++i) s += (i ? "、" : "") + items[i];
        if (items.size() > 10) s += " ほか " + std::to_string(items.size() - 10) + " 個";
        return s;
    };
    for (const MemberNumbersClosed& c : closed) {
        std::vector<std::string> missing;
        for (const int32_t g : c.gaps) missing.push_back(std::to_string(g));
        const auto now = [&](int32_t no) {
            return std::to_string(MemberNumberAfterClose(closed, c.kind, c.level, no));
        };
        t += std::string(SectionName(c.kind)) + "-F " + std::to_string(c.level) + " 階：";
        if (!c.reordered) {
            // The first number after the first run of missing ones.
            int32_t first = c.gaps.front() + 1;
            while (std::binary_search(c.gaps.begin(), c.gaps.end(), first)) ++first;
            t += "部材番号 " + listed(missing) + " がないため、" + std::to_string(first) + "～" +
                 std::to_string(c.last) + " を " + now(first) + "～" + now(c.last) +
                 " としました。\r\n";
            continue;
        }
        // Each member whose number changed, the ones the sort dropped, and
        // whether the gaps and drops tell every change.
        std::vector<std::string> moved, dropped;
        std::vector<int32_t> out = c.gaps;
        bool order = false;
        for (size_t i = 0; i < c.now.size(); ++i) {
            const auto no = static_cast<int32_t>(i + 1);
            if (std::binary_search(c.gaps.begin(), c.gaps.end(), no) || c.now[i] == no) continue;
            if (c.now[i] == 0) {
                // A gap past the last record is no member either.
                if (no <= c.last) {
                    dropped.push_back(std::to_string(no));
                    out.insert(std::upper_bound(out.begin(), out.end(), no), no);
                }
                continue;
            }
            moved.push_back(std::to_string(no) + " を " + std::to_string(c.now[i]));
        }
        for (size_t i = 0; i < c.now.size() && !order; ++i) {
            const auto no = static_cast<int32_t>(i + 1);
            if (c.now[i] == 0) continue;
            const auto below = std::lower_bound(out.begin(), out.end(), no) - out.begin();
            order = c.now[i] != no - static_cast<int32_t>(below);
        }
        if (!missing.empty()) t += "部材番号 " + listed(missing) + " がなく、";
        if (!dropped.empty()) t += "長さのない部材 " + listed(dropped) + " を除き、";
        if (order) t += "部材を位置の順に並べたため、";
        t += moved.empty() ? std::string("部材番号は変わりません")
                           : "部材番号 " + listed(moved) + " としました";
        t += "。\r\n";
    }
    return t;
}

bool MemberReplacedAt(const MemberReadReport& report, MemberKind kind, int16_t level, int32_t no,
                      float x1, float y1, float x2, float y2) {
    const auto same = [](float a, float b) { return RoundHalfEven(double(a) - b, 3) == 0.0; };
    const bool two = HoldsSecondPoint(kind);
    const auto at = [&](const MemberRec& r) {
        if (!two) return same(r.x1, x1) && same(r.y1, y1);
        return (same(r.x1, x1) && same(r.y1, y1) && same(r.x2, x2) && same(r.y2, y2)) ||
               (same(r.x1, x2) && same(r.y1, y2) && same(r.x2, x1) && same(r.y2, y1));
    };
    for (const MemberReadReport::Replaced& r : report.replaced)
        if (r.kind == kind && r.level == level && r.no == no && at(r.earlier) && !at(r.later))
            return true;
    return false;
}

}  // namespace zel
