/*
 * Runs the checks that gate a calculation or print and hands back message text, a 0/1 result or a
 * message box answer. Most of the work is walking the used members in gModel level by level;
 * species numbers are compared with the count in the material database. For the checks that return
 * text, empty means nothing to report. CollectCalcErrors also depends on what ErrCollector already
 * holds, so it belongs after the checks that fill the collector.
 */
#include "loads/calc_checks.h"

#include <cmath>

#include "common/apptype.h"
#include "common/datatag.h"
#include "common/numrules.h"
#include "common/vqerror.h"
#include "loads/area_compare.h"
#include "loads/overlap_lists.h"
#include "materials/vq_wood.h"
#include "materials/vqdatabase.h"
#include "model/model_store.h"
#include "model/overlap.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "project/vqgene.h"

namespace zel {

namespace {

const char* kCrLf = "\r\n";

// Gives 0 when there is no database, so every species number above 0 then counts as unregistered.
int32_t SpeciesCount() {
    VQdatabase* db = MaterialDatabase();
    return db ? db->Wood().WoodCount() : 0;
}

// A missing, empty or zero entry counts as off.
bool SettingOn(const char* key) {
    const std::string v = Platform::Settings().Get("File", key, "");
    return !v.empty() && Val(v) != 0;
}

// Needs x1 <= x2 and y1 <= y2: one reversed pair alone would make the area negative and lower the
// sums built from it.
float RectArea(const MemberRec& m) { return (m.x2 - m.x1) * (m.y2 - m.y1); }

}  // namespace

std::string OverlapCheck(const std::vector<int16_t>& given) {
    if (!SettingOn("OverLapCheck")) return "";
    std::vector<int16_t> kinds = given;
    // Kind 19 joins the standard list only under its own setting. A caller that passes 19 itself
    // skips that setting but still needs bit 2 of OverlapMode below. Findings come out in list
    // order.
    if (kinds.empty()) {
        kinds = {1, 15, 17, 18, 4, 5, 2, 3, 16, 12, 13, 25, 26};
        if (SettingOn("OverLapCheckYane")) kinds.push_back(19);
    }
    std::string found;
    for (const int16_t k : kinds) {
        switch (k) {
            case 1:
            case 12:
            case 15:
                found += PointOverlapCheck(0, k, 0);
                break;
            case 2:
                // Leaves only the switch: kind 2 adds nothing from a ZoningSetting of 2 up, and
                // the loop goes on with the next kind.
                if (gModel.ZoningSetting >= 2) break;
                [[fallthrough]];
            case 3:
            case 4:
            case 5:
            case 13:
            case 16:
                found += LineOverlapCheck(0, k, 0);
                break;
            case 19:
                if ((OverlapMode & 2) == 0) break;
                [[fallthrough]];
            case 17:
            case 18:
            case 25:
            case 26:
                found += AreaMemberDupCheck(k);
                break;
            default:
                break;
        }
    }
    if (found.empty()) return "";
    return std::string("重複区間があります。") + kCrLf +
           "座標値データがモジュール変換で重複区間がないと思われる場合、" + kCrLf +
           "絶対値または相対値に変更して確認ください｡ 小数第3位確認" + kCrLf + kCrLf + found;
}

std::string OverlapCheck(int16_t kind) { return OverlapCheck(std::vector<int16_t>{kind}); }

std::string CollectCalcErrors() {
    std::string text;
    for (const int16_t k : {kind::kRoof, kind::kFlor, kind::kBalc}) {
        float difference = 2;
        const std::string t = MensekiCheck(k, 0, difference, 0);
        if (!t.empty()) text += t + kCrLf;
    }
    if (text.empty()) return "";
    // A collector that exists but holds no message discards the text, so area differences alone do
    // not stop a run.
    VQError* c = ErrCollector();
    if (c && c->GetErrMsg(0).empty()) return "";
    return text;
}

int16_t GirdWoodNoValid() {
    const int32_t s = SpeciesCount();
    const bool mixed = gModel.MixStructureKind != 0;
    // Example: a mixed structure with FirstWoodStorey 2 starts at level 3, unless Mix2FlorKind is
    // 1, which starts it at 2.
    const int16_t first = !mixed || gModel.Mix2FlorKind == 1
                              ? int16_t{2}
                              : static_cast<int16_t>(gModel.FirstWoodStorey + 1);
    bool ok = true;
    for (int16_t l = static_cast<int16_t>(gModel.StoreyCount + 1); l >= first; --l) {
        EachUsedMember(kind::kGird, l, [&](int32_t, const MemberRec& g) {
            if (g.p1 > s) ok = false;
        });
        // In a mixed structure the cantilevers of level 2 are left out even when its beams are
        // checked.
        if (l > 2 || !mixed)
            EachUsedMember(kind::kCgrd, l, [&](int32_t, const MemberRec& g) {
                if (g.p1 > s) ok = false;
            });
    }
    return ok ? 1 : 0;
}

std::string FloorCoverCheck() {
    const int16_t app = CurrentAppType == 5 ? int16_t{4} : CurrentAppType;
    const bool allBalconies = app == 2 || app == 4;
    // Sums rectangles and polygons with p2 = 0 only; the absolute value keeps a polygon's signed
    // area from reducing the sum.
    auto floors = [](int16_t level) {
        float a = 0;
        EachUsedMember(kind::kEyuka, level, [&](int32_t, const MemberRec& m) {
            if (m.p2 == 0.0f) a += RectArea(m);
        });
        EachUsedPoly(kind::kEyuka3, level, [&](int32_t, const PolyRec& p) {
            if (p.p2 == 0.0f) a += std::fabs(p.area);
        });
        return a;
    };
    std::string out;
    const int16_t top = gModel.StoreyCount;
    for (int16_t s = gModel.FirstWoodStorey; s <= top; ++s) {
        const float f = floors(s);
        const auto up = static_cast<int16_t>(s + 1);
        // The top storey has no floor above it, so only roofs and balconies can cover it.
        float c = s < top ? floors(up) : 0.0f;
        EachUsedMember(kind::kEyane, up, [&](int32_t, const MemberRec& m) { c += RectArea(m); });
        EachUsedPoly(kind::kEyane3, up, [&](int32_t, const PolyRec& p) { c += std::fabs(p.area); });
        EachUsedMember(kind::kEbalc, up, [&](int32_t, const MemberRec& m) {
            if (allBalconies || m.p2 != 0.0f) c += RectArea(m);
        });
        EachUsedPoly(kind::kEbalc3, up, [&](int32_t, const PolyRec& p) {
            if (allBalconies || p.p2 != 0.0f) c += std::fabs(p.area);
        });
        // Example: a floor of 50 under 49.95 differs by 0.05 and passes; under 49.5 it differs by
        // 0.5 and is reported.
        if (RoundTo(f - c, 3) > 0.1f)
            out += std::to_string(s) + " F の床面積(" + ShortestText(f) + ")より " +
                   std::to_string(up) + " F の屋根面積(片持ﾊﾞﾙｺﾆｰを含まない)(" + ShortestText(c) +
                   ")が少ない";
    }
    return out;
}

int16_t CheckPartSpecies(VQGene* gene, int16_t part) {
    const int32_t s = SpeciesCount();
    bool any = false;
    // A null gene skips the loop and ends like a part without rows. The first row with an
    // unregistered species asks the user and returns the answer, so later rows are not looked at.
    for (int16_t i = 1; gene && i <= gene->WoodBuiCount(); ++i) {
        if (gene->WoodBuiBuiNo(i) != part) continue;
        any = true;
        if (gene->WoodBuiMaterialIndex(i) <= s) continue;
        return static_cast<int16_t>(
            MsgBox("一般事項部位別樹種設定の " + gene->WoodBuiName(i) + " で \r\n" +
                       "ﾃﾞｰﾀﾍﾞｰｽに登録されていない樹種が使用されています。\r\n"
                       "一般事項の樹種を変更ください。\r\n\r\n"
                       "一般事項の樹種を変更：「はい」　　続行：「いいえ」",
                   kYesNo + kInformation));
    }
    if (any) return 0;
    MsgBox(BuiKindName(part) + "の樹種設定がされていません\r\n一般事項で樹種その他を設定ください。",
           kOkOnly);
    // The same value as a "yes" above, so a caller can treat both as a wish to change the general
    // items.
    return kResYes;
}

}  // namespace zel
