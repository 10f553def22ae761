// Members read from a CAD drawing, kept apart from the model until the read
// is accepted: a refused or broken drawing leaves the project as it was.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/axis_table.h"
#include "model/project_members.h"
#include "model/records.h"

namespace zel {

// A drawing with more members of a kind on a level than a project holds.
struct DrawingFullError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class DrawingImport {
public:
    // Highest level a drawing can name (one character of a layer name).
    static constexpr int kMaxLevel = 9;
    // Largest distance of a drawing's point from its zero (drawing
    // millimetres): the plan the axis system holds.
    static constexpr double kMaxCoordinate = kMaxAxisPosition * 1000.0;

    // Most members of one kind on one level: what a project file holds.
    static constexpr int32_t kMaxMembers = kMaxSectionCapacity;

    // Whether a drawing read takes a member of the kind on the level: the
    // levels each kind may stand on, one table for both readers; a
    // wall-quantity program (wallOnly) takes no framing kinds.
    static bool Takes(int kind, int level, bool wallOnly);

    // The line of the file the members added next come from, named when
    // one of them cannot be kept.
    void SourceLine(size_t line) { line_ = line; }
    // Appends a member (drawing millimetres) to a kind and level; false,
    // appending nothing, when that level of the kind holds kMaxMembers.
    bool Add(int kind, int level, float x1, float y1, float x2 = 0, float y2 = 0);
    int32_t Count(int kind, int level) const;
    bool Empty() const { return items_.empty(); }
    // Members of every kind and level.
    int32_t Size() const { return static_cast<int32_t>(items_.size()); }
    // Why the next member of the kind and level was refused (Japanese).
    static std::string FullText(int kind, int level);

    // The reference point of the drawing (drawing millimetres); it lands on
    // the grid origin.
    void Reference(float x, float y) {
        refX_ = x;
        refY_ = y;
        hasRef_ = true;
    }
    bool HasReference() const { return hasRef_; }

    // What the reader tells the user to do when a member lands where the
    // project cannot hold it (the last line of that refusal).
    void WayOut(std::string text) { wayOut_ = std::move(text); }

    // Why a member cannot be kept once the reference point lands on the
    // grid origin, the drawing has moved in as a whole by whole modules
    // where such a move brings every point inside, and the plan is snapped
    // to the axes (Japanese, naming the line, the point and the coordinate
    // as drawn, then the way out); empty when every one can. Either end of
    // a line counts: the store keeps a point only where StorePointFault
    // finds nothing. module as for Commit.
    std::string StoreFault(float module);

    // Puts the members into freshly emptied member arrays and converts them
    // to metres: a point at the reference point lands on the grid origin,
    // two modules from axis 0; without one, drawing millimetres are model
    // millimetres. module is the module length the drawing asked for (0:
    // keep the model's). The plan is snapped to the axes as the editor
    // snaps it after a read, and what the store then holds must be what was
    // read. Then the storey data check: -1 read, 2 read but the check was
    // cancelled, 0 when a member cannot be kept or the conversion failed
    // (the model is then put back as it was, and why says why).
    int16_t Commit(float module, std::string* why = nullptr);
    // What the user is told of a drawing that Commit moved as a whole (by
    // whole modules, with the axes) to bring every member into the plan;
    // "" when it moved none.
    const std::string& MoveText() const { return moveText_; }

private:
    struct Item {
        int16_t kind, level;
        MemberRec rec;
        size_t line;
    };
    // Where the reference point (and the whole move) takes a drawing's x
    // and y (millimetres).
    float ShiftX(float module) const;
    float ShiftY(float module) const;
    // Each point of each member: the item, the point (0, 1), drawing
    // millimetres and metres as Commit converts them; stops when f returns
    // false (false then).
    using PointVisit =
        std::function<bool(const Item&, int, float xmm, float ymm, float x, float y)>;
    bool EachPoint(float module, const PointVisit& f) const;
    // The fewest whole modules that move every point inside the plan, the
    // axis snap after the read included, into steps_; none when no such move
    // brings every point in.
    void WholeMoveFind(float module);
    std::vector<Item> items_;
    // counts_[kind][level]
    std::array<std::array<int32_t, kMaxLevel + 1>, 30> counts_{};
    float refX_ = 0, refY_ = 0;
    bool hasRef_ = false;
    size_t line_ = 0;
    std::string wayOut_;
    // The whole modules the drawing moves by in x and y to lie inside the
    // plan, worked out by Commit before anything else.
    std::array<int, 2> steps_{};
    std::string moveText_;
};

}  // namespace zel
