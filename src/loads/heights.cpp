/*
 * Works out building, storey and wall heights from the model's storey heights, zone levels, beams
 * and ridges, and converts zone codes to and from text. FloorLevels switches BuildingHeightsGet,
 * EwallHeight, MemberStoreyHeight and ZoneLevelRiseMax between a short answer and one that reads
 * the levels. The storey heights share one pattern: the plain height, plus the level offset at the
 * top, less the offset at the foot. BuildingHeightsGet also writes its results into the VQGene it
 * is given, so calling it changes the general items.
 */
#include "loads/heights.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/numrules.h"
#include "model/cadfunc.h"
#include "model/member_lookup.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "model/zone_assign.h"
#include "model/zone_levels.h"
#include "model/zoning.h"
#include "project/project_file.h"
#include "project/vqgene.h"

namespace zel {

namespace {

bool FloorLevels() { return gModel.ZoningSetting >= 2; }

// An index outside the table gives 0, so callers may sum or look up storeys without checking the
// range first.
float H(int i) {
    return i >= 0 && i < static_cast<int>(gModel.StoreyHeights.size())
               ? gModel.StoreyHeights[static_cast<size_t>(i)]
               : 0.0f;
}

// Level offset of a beam (n), cantilever (-n) or RC beam (1000 + n, offset 0)
// when both ends agree; false when they do not or the member is missing.
bool EvenOffset(int16_t level, GirdRef r, float& offset, int16_t& mask) {
    offset = 0;
    mask = 0;
    if (r > 1000) return true;
    MemberRec m;
    if (MemberGet(r < 0 ? kind::kCgrd : kind::kGird, level, std::abs(r), m) == 0) return false;
    // A sloping beam has no single level, so the caller gets false and gives up on a height.
    if (!ZeroAt(m.p4 - m.p5, 3)) return false;
    offset = m.p4;
    mask = m.zone;
    return true;
}

// The higher end of a ridge.
float RidgeTop(const MemberRec& r) { return RoundTo(r.p2 - r.p1, 3) > 0.0f ? r.p2 : r.p1; }

}  // namespace

// Without floor levels, CalcNokiH must run before the four heights are read from the general
// items. With them, the eaves height is built up from the ground, and the ridge is then added in
// full for the maximum and by half for the seismic height: eaves 6.5 and ridge 1.8 give 8.3 and
// 7.4.
void BuildingHeightsGet(VQGene& g, float& eaves, float& maximum, float& seismic, float& wood) {
    if (!FloorLevels()) {
        g.CalcNokiH();
        eaves = g.NokiHei();
        maximum = g.MaxHei();
        seismic = g.EarthHei();
        wood = g.WoodStructHei();
        return;
    }
    const int16_t storeys = gModel.StoreyCount;
    const auto roof = static_cast<int16_t>(storeys + 1);
    float e = g.GLHeight();
    for (int i = 0; i <= storeys; ++i) e += H(i);
    float m = e, s = e;
    const float w0 = e;

    // The zone rising highest at the top, and its group.
    float c = 0;
    int16_t group = 0;
    if (storeys >= 2)
        EachUsedMember(kind::kZoning, 1, [&](int32_t, const MemberRec& z) {
            const float v = storeys == 3 ? z.p4 : z.p5;
            if (v > c) {
                c = v;
                group = z.zone;
            }
        });
    // The group number is a bit position in the members' zone masks; the clamp keeps the shift
    // within a positive 16-bit value.
    const int16_t bit = static_cast<int16_t>(1 << std::clamp<int>(group, 0, 14));
    if (c > 0) {
        e += c;
        m += c;
        s = e;
        float f = 0;
        EachUsedMember(kind::kGird, roof, [&](int32_t, const MemberRec& b) {
            // Only level beams of the highest zone's group can raise the eaves; f starts at 0, so
            // beams below the reference level do not lower them.
            if (ZeroAt(b.p4 - b.p5, 3) && (b.zone & bit) != 0) f = std::max(f, b.p5);
        });
        e += f;
        m += f;
        s = e;
    }

    float rh = 0;
    EachUsedMember(kind::kMune, roof, [&](int32_t, const MemberRec& r) {
        // With no raised zone found, group is 0 and the ridges of every zone count.
        if (group == 0 || (r.zone & bit) != 0) rh = std::max(rh, RidgeTop(r));
    });
    // Either the ridge height found here is stored in the general items, or the roof height
    // already held there replaces it.
    if (g.Yanekoubai() > 0)
        g.YaneHeight(rh);
    else
        rh = g.YaneHeight();
    m += rh;
    s += rh / 2;

    float w = w0;
    if (g.MixStructure() == 2) {
        float lowest = 10;
        EachUsedMember(kind::kZoning, 1,
                       [&](int32_t, const MemberRec& z) { lowest = std::min(lowest, z.p2); });
        // A zone level below zero lengthens the wooden part: a lowest value of -0.3 adds 0.3. The
        // start value 10 leaves the height alone when there are no zones.
        if (lowest < 0) w += std::fabs(lowest);
    }
    g.WoodStructHei(w);
    g.NokiHei(e);
    g.MaxHei(m);
    g.EarthHei(s);
    eaves = e;
    maximum = m;
    seismic = s;
    wood = w;
}

// A plain height of 2.9 with zone offsets of 0.3 at the top and 0.1 at the foot gives 3.1. Index 0
// has no level below it, so nothing is taken off.
float GroupStoreyHeight(int16_t code, int16_t i) {
    const int16_t zone = MaskZoneNo(code);
    float h = H(i) + ZoneGroupLevel(zone, i);
    if (i > 0) h -= ZoneGroupLevel(zone, static_cast<int16_t>(i - 1));
    return h;
}

float ZoneStoreyHeight(int16_t n, int16_t i) {
    float h = H(i) + ZoneLevelTableGet(n, i);
    if (i > 0) h -= ZoneLevelTableGet(n, static_cast<int16_t>(i - 1));
    return h;
}

float MemberStoreyHeight(int16_t s, int32_t column) {
    if (!FloorLevels()) return H(s);
    return H(s) + ZoneColmTopLevel(s, column) - ZoneColmFootLevel(s, column, 2);
}

// Takes the storey height, adds the level t of the beams above and subtracts the level u of those
// below. A missing first beam or a sloping one makes the result 0, which callers must read as
// undetermined.
float EwallHeight(int16_t s, int32_t w) {
    if (s == 0 || w == 0) return 0;
    MemberRec wall;
    if (MemberGet(w > 0 ? kind::kEwall : kind::kPEwall, s, std::abs(w), wall) == 0) return 0;
    float h0 = GroupStoreyHeight(wall.zone, s);
    if (!FloorLevels()) return h0;

    // The beams over the wall: the lower top of the two.
    const auto above = static_cast<int16_t>(s + 1);
    const GirdRef b1 = GirdAlongMember(above, wall);
    if (b1 == 0) return 0;
    float off = 0;
    int16_t mask = 0;
    if (!EvenOffset(above, b1, off, mask)) return 0;
    float t = b1 > 1000 ? 0.0f : off + ZoneLevelMin(mask, s);
    // Passing b1 asks for another beam along the wall; finding none is allowed, and b1 alone then
    // decides.
    const GirdRef b2 = GirdAlongMember(above, wall, b1);
    if (b2 != 0) {
        if (!EvenOffset(above, b2, off, mask)) return 0;
        t = std::min(t, b2 > 1000 ? 0.0f : off + ZoneLevelMin(mask, s));
    }

    // The beams under it: the higher of the two and their zones.
    float u = 0;
    bool lastFound = b2 != 0;
    if (s == 1) {
        u = ZoneLevelMax(wall.zone, 0);
    } else {
        const GirdRef c1 = GirdAlongMember(s, wall);
        if (c1 == 0) return 0;
        if (!EvenOffset(s, c1, off, mask)) return 0;
        u = off;
        const float z1 = c1 > 1000 ? 0.0f : ZoneLevelMax(mask, static_cast<int16_t>(s - 1));
        float z2 = 0;
        const GirdRef c2 = GirdAlongMember(s, wall, c1);
        if (c2 != 0) {
            if (!EvenOffset(s, c2, off, mask)) return 0;
            u = std::max(u, off);
            z2 = c2 > 1000 ? 0.0f : ZoneLevelMax(mask, static_cast<int16_t>(s - 1));
        }
        // The larger beam offset and the larger zone level are chosen independently, so they may
        // come from different beams.
        u += std::max(z1, z2);
        lastFound = c2 != 0;
    }
    // With a second beam found and u at zero, the plain storey height replaces the zone's: 2.9
    // with t = -0.1 gives 2.8.
    if (lastFound && u == 0.0f) h0 = H(s);
    return h0 + t - u;
}

float ZoneLevelRiseMax(int16_t n, int16_t q) {
    if (!FloorLevels()) return 0;
    if (n > gModel.ZoneCount) return -10;
    float best = 0;
    bool any = false;
    EachUsedMember(kind::kZoning, 1, [&](int32_t r, const MemberRec& z) {
        if (n != 0 && r != n) return;
        const float v[4] = {z.p1, z.p2, z.p3, z.p4};
        float sum = 0;
        // Levels add up from index 0: values 0.2, 0.1 and 0.3 give 0.3 for q = 1 and 0.6 for q =
        // 2.
        for (int i = 0; i <= std::min<int>(q, 3); ++i) sum += v[i];
        best = any ? std::max(best, sum) : sum;
        any = true;
    });
    return best > 0 ? best : 0.0f;
}

int16_t ZoneNoToCode(const std::string& text) {
    int32_t code = 0;
    size_t pos = 0;
    while (true) {
        const size_t plus = text.find('+', pos);
        const std::string part =
            TrimText(text.substr(pos, plus == std::string::npos ? plus : plus - pos));
        const auto n = static_cast<int>(Val(part));
        // Numbers outside 0 to 14 are skipped; bit 14 is the highest that keeps the code positive
        // in 16 bits.
        if (n >= 0 && n < 15) code += 1 << n;
        if (plus == std::string::npos) break;
        pos = plus + 1;
    }
    return static_cast<int16_t>(code);
}

std::string ZoneNoText(int16_t code) {
    std::string out;
    for (int b = 0; b < 15; ++b) {
        if ((code & (1 << b)) == 0) continue;
        if (!out.empty()) out += " + ";
        out += std::to_string(b);
    }
    return out;
}

std::string ZoneCodeBinary(const std::string& value) {
    if (!IsNumeric(value)) return "";
    // Fractions are dropped first, so 10.7 becomes 10 and gives "1010"; zero and negative values
    // give "0".
    auto v = static_cast<int64_t>(std::floor(Val(value)));
    if (v <= 0) return "0";
    std::string out;
    // Remainders come out lowest digit first, hence the insertion at the front.
    for (; v > 0; v /= 2) out.insert(out.begin(), static_cast<char>('0' + v % 2));
    return out;
}

}  // namespace zel
