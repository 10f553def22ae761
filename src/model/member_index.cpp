#include "model/member_index.h"

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>

namespace zel {

uint64_t gMemberEdits = 0;

namespace {

constexpr float kCell = 2.0f;
// A member spanning more cells than this is kept apart and offered to
// every search.
constexpr int64_t kMaxCells = 64;

int64_t CellOf(float v) { return static_cast<int64_t>(std::floor(v / kCell)); }

struct Grid {
    const MemberRec* data = nullptr;  // the level's records when made
    int32_t capacity = 0;
    uint64_t edits = 0;
    // The members of each cell, in number order: where the cells holding
    // members are few against their span (a plan spread far), by key;
    // else in one array, row by row over the span (dense).
    std::unordered_map<uint64_t, std::vector<int32_t>> cells;
    bool dense = false;
    std::vector<uint32_t> denseStart;  // a cell's first entry; one more at the end
    std::vector<int32_t> denseItems;
    std::vector<int32_t> everywhere;
    int64_t loX = 0, loY = 0, hiX = -1, hiY = -1;  // cells holding members
    std::vector<uint32_t> seen;                    // by number: last query stamp
    uint32_t stamp = 0;
    bool usedPastEmpty = false;  // a used slot after the first empty one
    std::size_t DenseIndex(int64_t cx, int64_t cy) const {
        return static_cast<std::size_t>((cx - loX) * (hiY - loY + 1) + (cy - loY));
    }
};

uint64_t Key(int64_t cx, int64_t cy) {
    return (static_cast<uint64_t>(cx) << 32) ^ (static_cast<uint64_t>(cy) & 0xffffffffu);
}

struct Box {
    float x0, y0, x1, y1;
};

Box Widened(const MemberRec& m, IndexShape shape) {
    if (shape == IndexShape::kPoint)
        return {m.x1 - kIndexPointMargin, m.y1 - kIndexPointMargin, m.x1 + kIndexPointMargin,
                m.y1 + kIndexPointMargin};
    const float g = NearMargin(m);
    return {std::min(m.x1, m.x2) - g, std::min(m.y1, m.y2) - g, std::max(m.x1, m.x2) + g,
            std::max(m.y1, m.y2) + g};
}

void Make(Grid& g, const MemberArray& a, int level, IndexShape shape) {
    g = Grid{};
    g.data = a.LevelData(level);
    g.capacity = a.Capacity();
    g.edits = gMemberEdits;
    g.seen.assign(static_cast<size_t>(g.capacity) + 1, 0);
    bool any = false;
    // Each member's cells, in number order, for the layout chosen after.
    struct Placed {
        int32_t number;
        int64_t cx0, cx1, cy0, cy1;
    };
    std::vector<Placed> placed;
    std::size_t entries = 0;
    for (int32_t i = 1; i <= a.Capacity(); ++i) {
        const MemberRec& m = g.data[i - 1];
        if (IsEmptySlot(m.x1)) {
            for (int32_t j = i + 1; j <= a.Capacity() && !g.usedPastEmpty; ++j)
                g.usedPastEmpty = IsUsedSlot(g.data[j - 1].x1);
            break;
        }
        if (IsDeletedSlot(m.x1)) continue;
        const Box b = Widened(m, shape);
        if (!(std::isfinite(b.x0) && std::isfinite(b.y0) && std::isfinite(b.x1) &&
              std::isfinite(b.y1)) ||
            std::fabs(b.x0) > 1e6f || std::fabs(b.y0) > 1e6f || std::fabs(b.x1) > 1e6f ||
            std::fabs(b.y1) > 1e6f) {
            g.everywhere.push_back(i);
            continue;
        }
        const int64_t cx0 = CellOf(b.x0), cx1 = CellOf(b.x1), cy0 = CellOf(b.y0),
                      cy1 = CellOf(b.y1);
        if ((cx1 - cx0 + 1) * (cy1 - cy0 + 1) > kMaxCells) {
            g.everywhere.push_back(i);
            continue;
        }
        placed.push_back({i, cx0, cx1, cy0, cy1});
        entries += static_cast<std::size_t>((cx1 - cx0 + 1) * (cy1 - cy0 + 1));
        if (!any) {
            g.loX = cx0, g.hiX = cx1, g.loY = cy0, g.hiY = cy1;
            any = true;
        } else {
            g.loX = std::min(g.loX, cx0), g.hiX = std::max(g.hiX, cx1);
            g.loY = std::min(g.loY, cy0), g.hiY = std::max(g.hiY, cy1);
        }
    }
    if (!any) return;
    // One array over the span when it is not much larger than the entries
    // (a house, or copies of it side by side); by key otherwise.
    const int64_t span = (g.hiX - g.loX + 1) * (g.hiY - g.loY + 1);
    g.dense = span <= static_cast<int64_t>(4 * entries + 4096);
    if (g.dense) {
        g.denseStart.assign(static_cast<std::size_t>(span) + 1, 0);
        for (const Placed& p : placed)
            for (int64_t cx = p.cx0; cx <= p.cx1; ++cx)
                for (int64_t cy = p.cy0; cy <= p.cy1; ++cy) ++g.denseStart[g.DenseIndex(cx, cy) + 1];
        for (std::size_t k = 1; k < g.denseStart.size(); ++k)
            g.denseStart[k] += g.denseStart[k - 1];
        g.denseItems.resize(entries);
        std::vector<uint32_t> next(g.denseStart.begin(), g.denseStart.end() - 1);
        for (const Placed& p : placed)
            for (int64_t cx = p.cx0; cx <= p.cx1; ++cx)
                for (int64_t cy = p.cy0; cy <= p.cy1; ++cy)
                    g.denseItems[next[g.DenseIndex(cx, cy)]++] = p.number;
    } else {
        for (const Placed& p : placed)
            for (int64_t cx = p.cx0; cx <= p.cx1; ++cx)
                for (int64_t cy = p.cy0; cy <= p.cy1; ++cy)
                    g.cells[Key(cx, cy)].push_back(p.number);
    }
}

struct Indexes {
    std::map<std::tuple<int, int, int>, std::unique_ptr<Grid>> grids;
    // The grid of the last query: searches come in runs of one kind.
    std::tuple<int, int, int> lastKey{-1, -1, -1};
    Grid* last = nullptr;
};

Indexes* gIndexes = nullptr;

}  // namespace

MemberIndexScope::MemberIndexScope() : outer_(gIndexes == nullptr) {
    if (outer_) gIndexes = new Indexes;
}

MemberIndexScope::~MemberIndexScope() {
    if (outer_) {
        delete gIndexes;
        gIndexes = nullptr;
    }
}

bool MemberIndexActive() { return gIndexes != nullptr; }

namespace {
Grid* GridOf(int kind, int level, IndexShape shape);
}

bool MemberIndexQueryWhole(int kind, int level, IndexShape shape, float x0, float y0, float x1,
                           float y1, std::vector<int32_t>& out) {
    if (!MemberIndexQuery(kind, level, shape, x0, y0, x1, y1, out)) return false;
    const Grid* g = GridOf(kind, level, shape);
    if (g && g->usedPastEmpty) {
        out.clear();
        return false;
    }
    return true;
}

namespace {
Grid* GridOf(int kind, int level, IndexShape shape) {
    if (!gIndexes) return nullptr;
    const auto it = gIndexes->grids.find({kind, level, static_cast<int>(shape)});
    return it == gIndexes->grids.end() ? nullptr : it->second.get();
}
}  // namespace

bool MemberIndexQuery(int kind, int level, IndexShape shape, float x0, float y0, float x1,
                      float y1, std::vector<int32_t>& out) {
    out.clear();
    if (!gIndexes || kind < 0 || static_cast<size_t>(kind) >= gMembers.plain.size()) return false;
    if (!(std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1)))
        return false;
    // A little more than asked: the callers' own box tests add their
    // margins in another order, which may round the other way.
    x0 -= 0.01f, y0 -= 0.01f, x1 += 0.01f, y1 += 0.01f;
    const MemberArray& a = gMembers.plain[static_cast<size_t>(kind)];
    if (!a.HasLevel(level)) return true;
    const std::tuple<int, int, int> key{kind, level, static_cast<int>(shape)};
    if (!gIndexes->last || gIndexes->lastKey != key) {
        std::unique_ptr<Grid>& slot = gIndexes->grids[key];
        if (!slot) slot = std::make_unique<Grid>();
        gIndexes->last = slot.get();
        gIndexes->lastKey = key;
    }
    Grid& g = *gIndexes->last;
    // A level grown or moved since is indexed anew.
    if (g.data != a.LevelData(level) || g.capacity != a.Capacity() || g.edits != gMemberEdits)
        Make(g, a, level, shape);
    const int64_t cx0 = std::max(CellOf(x0), g.loX), cx1 = std::min(CellOf(x1), g.hiX);
    const int64_t cy0 = std::max(CellOf(y0), g.loY), cy1 = std::min(CellOf(y1), g.hiY);
    if (++g.stamp == 0) {
        std::fill(g.seen.begin(), g.seen.end(), 0);
        g.stamp = 1;
    }
    auto take = [&](int32_t i) {
        uint32_t& s = g.seen[static_cast<size_t>(i)];
        if (s == g.stamp) return;
        s = g.stamp;
        out.push_back(i);
    };
    for (const int32_t i : g.everywhere) take(i);
    if (cx0 <= cx1 && cy0 <= cy1 && g.dense) {
        for (int64_t cx = cx0; cx <= cx1; ++cx) {
            const std::size_t from = g.DenseIndex(cx, cy0), to = g.DenseIndex(cx, cy1) + 1;
            for (uint32_t k = g.denseStart[from]; k < g.denseStart[to]; ++k) take(g.denseItems[k]);
        }
    } else if (cx0 <= cx1 && cy0 <= cy1) {
        if ((cx1 - cx0 + 1) * (cy1 - cy0 + 1) > static_cast<int64_t>(g.cells.size())) {
            for (const auto& [key, list] : g.cells) {
                const auto cx = static_cast<int64_t>(static_cast<int32_t>(key >> 32));
                const auto cy = static_cast<int64_t>(static_cast<int32_t>(key & 0xffffffffu));
                if (cx < cx0 || cx > cx1 || cy < cy0 || cy > cy1) continue;
                for (const int32_t i : list) take(i);
            }
        } else {
            for (int64_t cx = cx0; cx <= cx1; ++cx)
                for (int64_t cy = cy0; cy <= cy1; ++cy) {
                    const auto it = g.cells.find(Key(cx, cy));
                    if (it == g.cells.end()) continue;
                    for (const int32_t i : it->second) take(i);
                }
        }
    }
    std::sort(out.begin(), out.end());
    return true;
}

}  // namespace zel
