/*
 * Builds the projected-area model in gMituke, keeps its records in order and finds them by storey,
 * kind and member. MitukeModelMake runs the whole sequence: levels and space, wall, handrail and
 * roof pieces, faces, cuts, then the final sort and checks. New pieces enter through MitukeAppend,
 * which fills free records and sorts, so a record index held across an append or sort may point to
 * another piece. Searches scan the records unless a MitukeIndexScope is open, which lets them use
 * a key table.
 */
#include "horizontal/mituke_model.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "common/apptype.h"
#include "common/mended_finding.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "horizontal/mituke_cover.h"
#include "horizontal/mituke_faces.h"
#include "horizontal/mituke_pieces.h"
#include "horizontal/mituke_roofs.h"
#include "horizontal/wall_thick.h"
#include "horizontal/wind_input_check.h"
#include "horizontal/wind_links.h"
#include "model/cadfunc.h"
#include "model/member_index.h"
#include "model/model_store.h"
#include "model/outline_loops.h"
#include "model/wooddata.h"
#include "model/zone_levels.h"
#include "model/zoning.h"
#include "platform/platform.h"
#include "walls/vqrei46.h"
#include "walls/wall_mends.h"

namespace zel {

// Records count from 1; record 0 is a placeholder that the sort leaves in front.
MitukeModelState gMituke;

void MitukeModelReset() { gMituke = MitukeModelState{}; }

// The limit of 3 keeps the roof entry at top + 1 inside the six-entry level array.
int16_t MitukeTopStorey() { return std::clamp<int16_t>(gModel.TopStorey, 0, 3); }

// Empty without zone calculation, so callers can put it before a message unconditionally. Zones
// are shown from 1: CurrentZone 0 reads ゾーンNo.1の.
std::string MitukeZonePrefix() {
    if (gModel.ZoneCalcOn == 0) return "";
    return "ゾーンNo." + std::to_string(gModel.CurrentZone + 1) + "の";
}

float MitukeZoneOffset(int16_t mask, int16_t levelIndex) {
    if (gModel.ZoningSetting < 2) return 0.0f;
    // A member shared by zones stands at the level of the zone being built.
    if (ZoneShared(mask) && gModel.ZoneCalcOn != 0 && InCurrentZone(mask))
        return ZoneLevelMax(static_cast<int16_t>(1 << std::clamp<int>(gModel.CurrentZone, 0, 14)),
                            levelIndex);
    // A member of one zone, or one shared but not built for the current zone, takes the highest
    // level among the zones in its own mask.
    return ZoneLevelMax(mask, levelIndex);
}

std::array<float, 6> KaiLevelMake() {
    MitukeModelState& m = gMituke;
    m.MitukeOrigin = gModel.AxisOrigin;
    const int16_t top = MitukeTopStorey();
    std::array<float, 6> level{};
    // Levels start from a base of 3 m. Heights 0.5, 2.8 and 2.6 with a roof of 1.8 give 3.5, 6.3,
    // 8.9 and 10.7; entries above the roof stay 0. Whoever draws or measures from the ground must
    // take the 3 m off again.
    float h = 3.0f;
    for (int16_t i = 0; i <= top; ++i) {
        h += gModel.StoreyHeights[static_cast<size_t>(i)];
        level[static_cast<size_t>(i)] = h;
    }
    level[static_cast<size_t>(top + 1)] = level[static_cast<size_t>(top)] + gModel.RoofHeight;
    m.MitukeLevel = level;
    return level;
}

namespace {

// One of these signs is enough for MitukeAppend to overwrite the record, so a piece in use needs a
// direction other than 0.
bool IsFree(const WindMitukeRec& r) {
    return r.Kind == kMitukeFree || r.Kind == 0 || r.Houkou == 0;
}

// MitukeSort frees every record whose kind is missing here, so a new kind of piece has to be added
// to this list.
bool IsModelKind(int16_t k) {
    return k == kind::kWall || k == kind::kBwall || k == kind::kTumakabe || k == kind::kMune;
}

}  // namespace

namespace {

// active lasts as long as the outermost scope; built turns false when the records may have moved,
// and the next search rebuilds the table.
struct KeyTable {
    bool active = false, built = false;
    // (storey, kind, member) -> record indexes, ascending.
    std::map<std::tuple<int16_t, int16_t, float>, std::vector<int32_t>> records;
};
KeyTable gKeys;

void KeyTableBuild() {
    gKeys.records.clear();
    // Going upward keeps each index list ascending, which the binary search in MitukeIndexFind
    // depends on. A NaN member is left out also because it would break the ordering the map needs.
    for (int32_t i = 1; i <= gMituke.Upper(); ++i) {
        const WindMitukeRec& r = gMituke.At(i);
        if (std::isnan(r.U[6])) continue;  // equal to no member
        // -0 and 0 are one member.
        gKeys.records[{r.Kai, r.Kind, r.U[6] == 0.0f ? 0.0f : r.U[6]}].push_back(i);
    }
    gKeys.built = true;
}

}  // namespace

int32_t MitukeFreeCount() {
    int32_t n = 0;
    for (int32_t i = 1; i <= gMituke.Upper(); ++i) n += IsFree(gMituke.At(i)) ? 1 : 0;
    return n;
}

void MitukeAppend(const std::vector<WindMitukeRec>& list) {
    MitukeModelState& m = gMituke;
    const int32_t need = static_cast<int32_t>(list.size());
    const int32_t free = MitukeFreeCount();
    // A batch that does not fit grows the model rather than being lost.
    if (free < need) m.Grow(m.Upper() + need - free);
    size_t k = 0;
    for (int32_t i = 1; i <= m.Upper() && k < list.size(); ++i)
        if (IsFree(m.At(i))) m.At(i) = list[k++];
    MitukeSort();
}

int32_t MitukeSort() {
    MitukeModelState& m = gMituke;
    // Sorting moves records, so the indexes in the key table no longer hold.
    gKeys.built = false;
    for (int32_t i = 1; i <= m.Upper(); ++i)
        if (!IsModelKind(m.At(i).Kind)) m.At(i).Kind = kMitukeFree;
    // The six keys of the model's order (free records keep theirs), rounded
    // once per piece rather than at every comparison; the same stable sort
    // of the same keys, by position.
    struct Key {
        int16_t kind, houkou, kai, face;
        float u, v;
    };
    const size_t n = m.WindMituke.empty() ? 0 : m.WindMituke.size() - 1;
    std::vector<Key> keys(n);
    for (size_t i = 0; i < n; ++i) {
        const WindMitukeRec& r = m.WindMituke[i + 1];
        // Rounded values give a consistent order where a tolerance would not: 1.0001 and 1.0004
        // both become 1.000, and the next key decides.
        keys[i] = {r.Kind, r.Houkou, r.Kai, r.FaceFlag, RoundTo(r.U[1], 3), RoundTo(r.V[1], 3)};
    }
    std::vector<int32_t> order(n);
    for (size_t i = 0; i < n; ++i) order[i] = static_cast<int32_t>(i);
    std::stable_sort(order.begin(), order.end(), [&](int32_t ia, int32_t ib) {
        const Key& a = keys[static_cast<size_t>(ia)];
        const Key& b = keys[static_cast<size_t>(ib)];
        // Pieces in use have kinds below kMitukeFree, so ascending kind gathers the free records
        // at the end. Those compare equal and keep their order. Within a kind, direction ascends
        // while storey, position and face descend.
        if (a.kind != b.kind) return a.kind < b.kind;
        if (a.kind == kMitukeFree) return false;
        if (a.houkou != b.houkou) return a.houkou < b.houkou;
        if (a.kai != b.kai) return a.kai > b.kai;
        if (a.u != b.u) return a.u > b.u;
        if (a.v != b.v) return a.v > b.v;
        return a.face > b.face;
    });
    bool moved = false;
    // A model already in order is not copied.
    for (size_t i = 0; i < n && !moved; ++i) moved = order[i] != static_cast<int32_t>(i);
    if (moved) {
        std::vector<WindMitukeRec> sorted;
        sorted.reserve(n + 1);
        sorted.push_back(m.WindMituke[0]);
        for (const int32_t i : order) sorted.push_back(m.WindMituke[static_cast<size_t>(i) + 1]);
        m.WindMituke.swap(sorted);
    }
    // The last record of a kind below free marks the end of the used part, since the free ones now
    // follow it.
    for (int32_t i = m.Upper(); i >= 1; --i) {
        if (m.At(i).Kind < kMitukeFree) {
            m.MitukeUsedCount = i;
            break;
        }
    }
    m.MitukeMadeFlag = 1;
    return m.MitukeUsedCount;
}


// Just the outermost scope switches the table on and drops it; an inner one changes nothing.
// Storey, kind and member of the records must not be altered inside a scope without a sort, or
// searches would answer from old keys. Direction and face may change, as neither is in the key.
MitukeIndexScope::MitukeIndexScope() : outer_(!gKeys.active) {
    if (outer_) {
        gKeys.active = true;
        gKeys.built = false;
    }
}

MitukeIndexScope::~MitukeIndexScope() {
    if (outer_) gKeys = KeyTable{};
}

// The search begins after start, so passing the last result back gives the next piece of the
// member, and 0 means there are no more. Direction 0 accepts both. With or without the table the
// result is the lowest matching index.
int32_t MitukeIndexFind(int16_t kai, int16_t kindCode, int32_t member, int16_t houkou,
                        int32_t start) {
    const MitukeModelState& m = gMituke;
    if (gKeys.active) {
        if (!gKeys.built) KeyTableBuild();
        const auto it = gKeys.records.find({kai, kindCode, static_cast<float>(member)});
        if (it == gKeys.records.end()) return 0;
        const std::vector<int32_t>& list = it->second;
        for (auto i = std::upper_bound(list.begin(), list.end(), std::max(start, 0));
             i != list.end(); ++i)
            if (houkou == 0 || m.At(*i).Houkou == houkou) return *i;
        return 0;
    }
    for (int32_t i = std::max(start, 0) + 1; i <= m.Upper(); ++i) {
        const WindMitukeRec& r = m.At(i);
        if (r.Kai != kai || r.Kind != kindCode) continue;
        if (r.U[6] != static_cast<float>(member)) continue;  // stored whole
        if (houkou != 0 && r.Houkou != houkou) continue;
        return i;
    }
    return 0;
}

// Says nothing when each piece in use has a face.
void FaceUnsetReport() {
    int32_t n = 0;
    // Free and removed records keep their storey; only pieces in use count.
    for (int32_t i = 1; i <= gMituke.Upper(); ++i) {
        const WindMitukeRec& r = gMituke.At(i);
        if (IsModelKind(r.Kind) && r.Kai != 0 && r.FaceFlag == 0) ++n;
    }
    if (n <= 0) return;
    std::string text;
    if (gModel.ZoningSetting != 0)
        text = "ゾーンNo" + std::to_string(gModel.CurrentZone + 1) + " で ";
    text += std::to_string(n) + "ヶの風上風下が設定できませんでした" + "\r\n" +
            "データをチェックください";
    MsgBox(text, kOkOnly);
}

void MitukeModelMake() {
    MitukeModelState& m = gMituke;
    const WindDocObjects doc = WindDoc();
    // Leaves before anything is reset, so an earlier model stays as it was.
    if (EasyMode != 0 && doc.rei46 && doc.rei46->MitukeCalcFlag() != 0 &&
        doc.rei46->MitukeZuFlag() == 0)
        return;

    // The floor outline of each storey is asked for by several steps.
    const OutlineScope outlines;
    KaiLevelMake();
    m.MitukeMadeFlag = 0;
    m.MitukeCount = 0;
    m.MitukeUsedCount = 0;
    m.KataNagareFlag = 0;
    m.TumaKabeCount = 0;

    const int16_t top = MitukeTopStorey();
    // Roof lines over storey i belong to level i + 1, walls and handrails to level i. The sum
    // sizes the first allocation.
    int32_t total = 0;
    // A level the kind does not have counts -1: nothing.
    auto count = [](int16_t k, int level) { return std::max<int32_t>(MemberCount(k, level), 0); };
    for (int16_t i = 1; i <= top; ++i)
        total += count(kind::kMune, i + 1) + count(kind::kWall, i) + count(kind::kBwall, i);
    // The model is emptied even when there are no members, so a figure or a sum never works with
    // the pieces of an earlier run.
    m.WindMituke.assign(1, WindMitukeRec{});
    for (auto& row : m.WallMinPos) row.fill(0.0f);
    for (auto& row : m.WallMaxPos) row.fill(0.0f);
    if (total <= 0) return;
    // Room for three records per member, as cuts and gable walls add pieces: 30 members get 90. A
    // later append can still grow it.
    m.Grow(3 * total);

    const int32_t walls = WallMitukeMake();
    if (walls == 0) {
        ErrNgMended(home::kProjectedAreas, MitukeZonePrefix() + "壁データがない", mend::kOuterWalls);
        return;
    }
    // The handrails are made first, as the argument, and their result is handed to the roof lines.
    MuneMitukeMake(TesuriMitukeMake(walls));

    {
        // From here the steps only read the members: points are matched
        // through a grid, roof planes looked up as read once.
        const MemberIndexScope index;
        const RoofPlaneScope planes;
        {
            // The traces set faces only.
            const MitukeIndexScope keys;
            // The outline walks come before the steps that cover, cut and complete, so
            // WallFaceComplete meets just the faces still unset by then.
            for (int16_t s = m.WindStartKai; s <= top; ++s) KaiOutlineFaceSet(s);
        }
        TesuriCoverFlag();
        YaneMenMitukeSet();
        ZoneMuneFilter();
        MuneSlopeFaceFix();
        MuneWallSplit();
        TesuriSpanSplit();
        TesuriJointSplit();
        LowerFaceSet();
        LowerMuneEndCopy();
        HipEndFaceCopy();
        InnerLoopRoofRemove();
        TumaKabeMitukeMake();
        WallFaceComplete();
    }
    for (int16_t s = m.WindStartKai; s <= top; ++s) WallOutsideFlag(s);
    // Faces and positions are sort keys and the steps above change them, so the order has to be
    // restored before the counts and checks.
    MitukeSort();
    if (!m.MitukeNotice.empty()) {
        // The notice is taken out of the model before the box opens, so it is shown once.
        const std::string notice = m.MitukeNotice;
        m.MitukeNotice.clear();
        MsgBox(notice, kOkOnly);
    }
    RoofHeightCheck();
    // Counts all records, free ones included; MitukeUsedCount holds the used part.
    m.MitukeCount = m.Upper();
    FaceUnsetReport();
    WallThickApply();
}

}  // namespace zel
