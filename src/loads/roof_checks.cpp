/*
 * Turns ridge heights, the ridge lists of roof planes and the zone numbering into finding text. A
 * height is judged on its own against half the storey heights around its level. For the lists,
 * YaneMemMuneCheck goes level by level through YaneMemListCheck, which hands the text of each
 * stored plane to MuneListCheck; there an entry becomes a number through RidgeNo and a record
 * through Ridge. The duplicate check compares lists purely as numbers and reads no ridge records.
 */
#include "loads/roof_checks.h"

#include <algorithm>

#include "common/numrules.h"
#include "model/cadfunc.h"
#include "model/extents.h"
#include "model/model_store.h"
#include "model/screen_terms.h"
#include "model/wooddata.h"
#include "model/zoning.h"
#include "project/project_file.h"

namespace zel {

namespace {

const char* kCrLf = "\r\n";

// An index outside the storey heights gives 0, so the half-storey limits built on it shrink to the
// floor itself: any negative ridge height is then reported.
float H(int i) {
    return i >= 0 && i < static_cast<int>(gModel.StoreyHeights.size())
               ? gModel.StoreyHeights[static_cast<size_t>(i)]
               : 0.0f;
}

int32_t RidgeNo(const std::string& entry) {
    // Beyond any ridge store: no ridge (and no conversion out of range).
    const double v = RoundHalfEven(Val(entry), 0);
    return v >= 1 && v <= 1.0e9 ? static_cast<int32_t>(v) : 0;
}

// The order matters: the slot is tested only after MemberGet has reported a record, and numbers
// below 1 do not reach the store.
bool Ridge(int16_t level, int32_t no, MemberRec& out) {
    return no >= 1 && MemberGet(kind::kMune, level, no, out) != 0 && IsUsedSlot(out.x1);
}

std::string LowerHalfText(int16_t s, int16_t hint) {
    std::string t = LevelName(s) + "の階高1/2以上の負値は不可:" + kCrLf + std::to_string(s) +
                    "階階高=" + FormatNumber(H(s), "0.000") + kCrLf;
    if (hint == 1) t += "地震屋根の範囲を階の中央で分けてください";
    return t;
}

// The ridge numbers of a list, for comparing lists as numbers.
std::vector<int32_t> Numbers(const std::string& list) {
    // Invalid entries stay in as 0, so the length still equals the number of entries in the text.
    std::vector<int32_t> out;
    for (const std::string& e : SplitFields(list)) out.push_back(RidgeNo(e));
    return out;
}

}  // namespace

std::string MuneLevelCheck(int16_t L, float v, float eaves, int16_t hint) {
    // Above the top storey there is no storey height to measure upwards against, so the total
    // height with the eaves takes the place of the upper limit.
    if (L > gModel.StoreyCount) {
        if (v + eaves > 13.0f) return "最高高さが 13.0m を超えます。";
        if (RoundTo(v + H(L - 1) / 2, 3) < 0.0f)
            return LowerHalfText(static_cast<int16_t>(L - 1), hint);
        return "";
    }
    std::string t;
    if (RoundTo(v + H(L - 1) / 2, 3) < 0.0f) t += LowerHalfText(static_cast<int16_t>(L - 1), hint);
    // The upper limit is half the storey height plus 0.25 m. With a storey of 2.8 m that is 1.65
    // m: a ridge at 1.65 passes and one at 1.66 is reported.
    if (RoundTo(v - 0.25f - H(L) / 2, 3) > 0.0f) {
        t += LevelName(L) + "の階高1/2(+" + "0.25" + "m)以上は不可:" + kCrLf + LevelName(L) +
             "階高=" + FormatNumber(H(L), "0.000") + kCrLf;
        if (hint == 1) t += "地震屋根の範囲を階の中央で分けてください";
    }
    return t;
}

std::string MuneListCheck(int16_t L, const std::string& list) {
    const std::vector<std::string> e = SplitFields(list);
    const auto n = static_cast<int32_t>(e.size());
    const bool zoned = gModel.ZoneCalcOn != 0;
    int32_t inZone = 0;
    if (zoned)
        for (const std::string& x : e) {
            MemberRec r;
            if (Ridge(L, RidgeNo(x), r) && InCurrentZone(r.zone)) ++inZone;
        }
    // A strict majority is needed: 2 of 3 ridges in the zone make the list count as the zone's (4
    // > 3), 2 of 4 do not (4 > 4).
    const bool listInZone = inZone * 2 > n;

    std::string out;
    const std::string head = LevelNameF(L) + " 棟:";
    int32_t compared = 0;
    bool lastInZone = false;
    for (int32_t j = 0; j + 1 < n; ++j) {
        const int32_t a = RidgeNo(e[static_cast<size_t>(j)]);
        const int32_t b = RidgeNo(e[static_cast<size_t>(j + 1)]);
        // Bad data ends the check at once, and the findings gathered from earlier pairs are not
        // returned.
        if (a < 1 || b < 1) return "屋根面棟リストに無効データがある";
        MemberRec ra, rb;
        if (!Ridge(L, a, ra)) return "屋根面棟リスト指定番号の棟が無効データがある";
        Ridge(L, b, rb);
        // With zoning on, a pair is judged by its first ridge, so a pair leading out of the zone
        // is still compared but the one after it is not.
        if (zoned && !(listInZone && InCurrentZone(ra.zone))) continue;
        const std::string na = "No" + std::to_string(a), nb = "No" + std::to_string(b);
        auto level = [&](bool aEnd, bool bEnd) {
            const float ha = aEnd ? ra.p2 : ra.p1, hb = bEnd ? rb.p2 : rb.p1;
            if (ZeroAt(ha - hb, 3)) return;
            out += head + na + (aEnd ? "の終点と" : "の始点と") + nb +
                   (bEnd ? "の終点のレベルが合わない" : "の始点のレベルが合わない") + kCrLf;
        };
        // The first coinciding pair of ends decides which heights are compared; p1 is the height
        // at a ridge's start and p2 at its end.
        if (SamePointAt(rb.x1, rb.y1, ra.x1, ra.y1, 3))
            level(false, false);
        else if (SamePointAt(rb.x2, rb.y2, ra.x1, ra.y1, 3))
            level(false, true);
        else if (SamePointAt(rb.x1, rb.y1, ra.x2, ra.y2, 3))
            level(true, false);
        else if (SamePointAt(rb.x2, rb.y2, ra.x2, ra.y2, 3))
            level(true, true);
        else
            out += head + na + "と" + nb + "の端点が合わない" + kCrLf;
        ++compared;
        // The read of ridge b is not tested above, hence the slot test before its zone is used.
        lastInZone = IsUsedSlot(rb.x1) && InCurrentZone(rb.zone);
    }
    if (compared > 0) {
        // Counts the ridges covered by the compared pairs. Four ridges with the last outside the
        // zone give 3 pairs and a count of 3, below 4, so the list is reported. Without zoning no
        // pair is skipped, the count reaches n and nothing is added.
        const int32_t last = zoned && !lastInZone ? compared : compared + 1;
        if ((last != inZone || zoned) && last < n)
            out += head + "ゾーニングNo." + std::to_string(gModel.CurrentZone + 1) +
                   "で設定が合わない(棟リスト=" + list + ")" + kCrLf;
    }
    return out;
}

std::string YaneMemDupCheck(int16_t L, const std::string& list, std::vector<int32_t>& found) {
    std::string out;
    const std::vector<int32_t> given = Numbers(list);
    EachUsedPoly(kind::kYanemem, L, [&](int32_t j, const PolyRec&) {
        const std::string text = YaneMemText(L, j);
        if (text.empty()) return;
        // Compared as ridge numbers: a list covered by a longer one repeats it.
        const std::vector<int32_t> other = Numbers(text);
        const bool givenShorter = given.size() <= other.size();
        // Entries are struck off one for one, so repeats count: "3,2" is covered by "1,2,3", but
        // "1,1" is not, because the single 1 strikes off just one of the two.
        std::vector<int32_t> rest = givenShorter ? given : other;
        for (const int32_t x : givenShorter ? other : given) {
            const auto it = std::find(rest.begin(), rest.end(), x);
            if (it != rest.end()) rest.erase(it);
        }
        if (!rest.empty()) return;
        out += "屋根面No" + std::to_string(j) + "と重複" + kCrLf;
        // Numbers are added behind what `found` already holds; clearing it is up to the caller.
        found.push_back(j);
    });
    return out;
}

std::string YaneMemListCheck(int16_t level) {
    std::string out;
    const auto from = static_cast<int16_t>(level == 0 ? 2 : level);
    const auto to = static_cast<int16_t>(level == 0 ? gModel.StoreyCount + 1 : level);
    for (int16_t L = from; L <= to; ++L)
        EachUsedPoly(kind::kYanemem, L, [&](int32_t j, const PolyRec&) {
            const std::string t = MuneListCheck(L, YaneMemText(L, j));
            // A block of text already contained in the output is not repeated. The added line end
            // also closes those messages of MuneListCheck that come without one.
            if (!t.empty() && out.find(t) == std::string::npos) out += t + kCrLf;
        });
    return out;
}

std::string YaneMemMuneCheck() {
    if (YaneMemCount() == 0) return "";
    std::string out;
    for (int16_t L = 2; L <= gModel.StoreyCount + 1; ++L) {
        const std::string t = YaneMemListCheck(L);
        if (!t.empty())
            out += LevelName(L) + "の屋根面を構成する棟データに連続性がありません" + kCrLf + t;
    }
    return out;
}

std::string ZoneNoGapCheck() {
    const int16_t count = gModel.ZoneCount;
    // One counter more than there are zones lets the zone number serve as the index; a negative
    // count is taken as 0 and yields no findings.
    std::vector<int32_t> per(static_cast<size_t>(std::max<int16_t>(count, 0)) + 1, 0);
    EachUsedMember(kind::kZoning, 1, [&](int32_t, const MemberRec& r) {
        if (r.zone >= 1 && r.zone <= count) ++per[static_cast<size_t>(r.zone)];
    });
    std::string out;
    for (int16_t z = 1; z <= count; ++z)
        if (per[static_cast<size_t>(z)] == 0)
            out += "ゾーンNo." + std::to_string(z) + "が抜けています" + kCrLf;
    if (!out.empty()) out += std::string("ゾーンNoを再設定ください") + kCrLf;
    return out;
}

}  // namespace zel
