// The shift of the whole plan when the plan offset changes: axes, auxiliary
// lines and every member that holds coordinates.
#include <string>
#include <vector>

#include "common/numrules.h"
#include "document/vqdezedado.h"
#include "editor/cadin.h"
#include "editor/house_move.h"
#include "foundation/vqkiso.h"
#include "members/vqbeam.h"
#include "model/wooddata.h"

namespace zel {

namespace {

void ShiftAll(std::vector<float>& values, float d, bool skipZero) {
    for (float& v : values)
        if (!skipZero || v != 0.0f) v += d;
}

// A record text with the segment in fields at..at + 3 (x1, y1, x2, y2)
// moved; a field that is no number stays.
std::string SegmentMoved(const std::string& text, size_t at, float dx, float dy) {
    std::vector<std::string> f;
    for (size_t b = 0;;) {
        const size_t c = text.find(',', b);
        f.push_back(text.substr(b, c == std::string::npos ? std::string::npos : c - b));
        if (c == std::string::npos) break;
        b = c + 1;
    }
    for (size_t i = at; i < at + 4 && i < f.size(); ++i) {
        if (!IsNumeric(f[i])) continue;
        const double v = Val(f[i]) + ((i - at) % 2 == 0 ? dx : dy);
        f[i] = ShortestText(RoundHalfEvenF(static_cast<float>(v), 4));
    }
    std::string out;
    for (size_t i = 0; i < f.size(); ++i) out += (i ? "," : "") + f[i];
    return out;
}

// The project's own records that name a place on the plan move with it:
// the registered beams, the wind-resisting beams and the foundation's
// individual stretches, which would otherwise no longer find their member.
void DocumentShift(float dx, float dy) {
    VQdezeDado* doc = Document();
    if (!doc) return;
    if (VQBeam* b = doc->VQGird()) {
        std::vector<std::string> records;
        for (const std::string& r : b->Records()) records.push_back(SegmentMoved(r, 2, dx, dy));
        if (b->Count() > 0) b->DataReSet(records);
        std::vector<std::string> wind;
        for (const std::string& r : b->WindBeams()) wind.push_back(SegmentMoved(r, 8, dx, dy));
        for (int16_t i = b->WindBeamCount(); i >= 1; --i) b->WindBeamRemove(i);
        for (const std::string& r : wind) b->WindBeamDataSet(r);
    }
    if (VQKiso* k = doc->Kiso()) {
        const std::vector<std::string> records = k->AddDataRecords();
        for (size_t i = 0; i < records.size(); ++i) {
            const std::string& r = records[i];
            // Ground-beam stretches (kinds 3 and 4) hold a segment.
            if (!r.starts_with("3,") && !r.starts_with("4,")) continue;
            k->AddData(SegmentMoved(r, 2, dx, dy), static_cast<int16_t>(i + 1));
        }
    }
}

}  // namespace

int16_t CadIn::OffSetDataSave() {
    const float dx = gModel.ZuOff[0], dy = gModel.ZuOff[1];
    ShiftAll(gModel.Axes.pos[0], dx, false);
    ShiftAll(gModel.Axes.pos[1], dy, false);
    ShiftAll(gModel.AuxLinesX, dx, true);
    ShiftAll(gModel.AuxLinesY, dy, true);
    // The members move as in the whole-building move: every kind with plan
    // coordinates, loads, temporary members, zoning and polygons included.
    if ((dx != 0.0f || dy != 0.0f) && HouseMoveExec(dx, dy, CoordTransform::kMove, 0) == 6)
        DocumentShift(dx, dy);
    gModel.ZuOff = {};
    return 0;
}

}  // namespace zel
