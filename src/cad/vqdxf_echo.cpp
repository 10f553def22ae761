// The echo-back: the whole member model as one DXF drawing, level by level,
// to be checked in a CAD program and read back.
#include <string>

#include "cad/vqdxf.h"
#include "model/wooddata.h"

namespace zel {

namespace {

// Kinds in the order they are written at each level; the first list is left
// out after a drawing read of a wall-quantity application type.
constexpr MemberKind kFramingKinds[] = {kind::kGird, kind::kCgrd, kind::kFlor, kind::kBalc,
                                        kind::kRoof, kind::kTuka, kind::kMoya};
constexpr MemberKind kWallKinds[] = {kind::kWall,  kind::kBwall,  kind::kEyuka,
                                     kind::kEbalc, kind::kEyane,  kind::kEv,
                                     kind::kEwall, kind::kPEwall, kind::kMune};

}  // namespace

void VQDxf::LineMemberWrite(DxfFile& f, int level, const MemberArray& members, int kind) {
    if (!members.HasLevel(level)) return;
    const std::string layer = KindLayerName(kind) + "-" + std::to_string(level);
    const int16_t code = MemberLine(kind);
    const std::string lineType = LineName(code / 100);
    const int16_t colour = Color(code % 100);
    const bool circles = kind == kind::kColm || kind == kind::kTuka;
    const MemberRec* slot = members.LevelData(level);
    bool written = false;
    for (int32_t i = 0; i < members.Capacity(); ++i) {
        const MemberRec& m = slot[i];
        if (IsEmptySlot(m.x1)) break;
        // A deleted member is not in the model any more.
        if (IsDeletedSlot(m.x1)) continue;
        const float x = (m.x1 + drawOffX_) * 1000.0f;
        const float y = (m.y1 + drawOffY_) * 1000.0f;
        if (circles) {
            DxfCircleOut(f, layer, x, y, 100.0f, lineType, colour);
        } else {
            DxfLineOut(f, layer, x, y, (m.x2 + drawOffX_) * 1000.0f, (m.y2 + drawOffY_) * 1000.0f,
                       lineType, colour);
        }
        written = true;
    }
    if (written) LayerRegister(layer, colour, lineType);
}

int32_t VQDxf::VQDataBackOut(const std::string& file) {
    lastError_.clear();
    if (file.empty()) return -1;
    if (!DrawingTablesMake(DxfDrawing::kFloorPlan)) return -1;
    DxfFile f;
    if (!EntitiesBegin(f, file)) return kFileAccessError;
    for (int level = 1; level <= gModel.StoreyCount + 1; ++level) {
        auto write = [&](MemberKind k) {
            LineMemberWrite(f, level, gMembers.plain[static_cast<size_t>(k)], k);
        };
        write(kind::kColm);
        if (!wallQuantityFlag_)
            for (MemberKind k : kFramingKinds) write(k);
        for (MemberKind k : kWallKinds) write(k);
    }
    return DrawingFinish(f, file, DxfDrawing::kFloorPlan);
}

}  // namespace zel
