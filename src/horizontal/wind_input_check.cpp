#include "horizontal/wind_input_check.h"

#include <algorithm>
#include <cmath>

#include "common/apptype.h"
#include "common/numrules.h"
#include "horizontal/mituke_model.h"
#include "horizontal/wind_force.h"
#include "horizontal/wind_links.h"
#include "loads/roof_checks.h"
#include "model/cadfunc.h"
#include "model/extents.h"
#include "model/model_store.h"
#include "model/outline_loops.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "project/vqgene.h"
#include "walls/vqrei46.h"

namespace zel {

namespace {

constexpr const char* kCrLf = "\r\n";

// The zone calculation, current zone and top storey as the caller set them,
// back on every way out.
class ZoneStateKeep {
public:
    ZoneStateKeep() : on_(gModel.ZoneCalcOn), zone_(gModel.CurrentZone), top_(gModel.TopStorey) {}
    ~ZoneStateKeep() {
        gModel.ZoneCalcOn = on_;
        gModel.CurrentZone = zone_;
        gModel.TopStorey = top_;
    }
    ZoneStateKeep(const ZoneStateKeep&) = delete;
    ZoneStateKeep& operator=(const ZoneStateKeep&) = delete;

private:
    int16_t on_, zone_, top_;
};

bool InZone(int16_t mask) {
    if (gModel.ZoneCalcOn == 0) return true;
    return (mask & (1 << std::clamp<int>(gModel.CurrentZone, 0, 14))) != 0;
}

std::string Plain(float v) { return ShortestText(v); }

float Pitch() {
    const VQGene* gene = WindDoc().gene;
    return gene ? gene->Yanekoubai() : 0.0f;
}

int16_t FirstWindStorey() {
    WindStartKaiSet();
    return gMituke.WindStartKai;
}

int16_t Top() { return std::clamp<int16_t>(gModel.TopStorey, 0, 3); }

bool AnySeismic(int16_t rect, int16_t poly, int16_t level) {
    return MemberCount(rect, level) > 0 || [&] {
        bool any = false;
        EachUsedPoly(poly, level, [&](int32_t, const PolyRec&) { any = true; });
        return any;
    }();
}

// The members of a kind on the level in the current zone that lie on an
// outline edge, each counted once: their length and their lines.
float OnOutline(int16_t kind, int16_t level, const SegmentList& outline, std::string& lines) {
    float length = 0;
    EachUsedMember(kind, level, [&](int32_t no, const MemberRec& m) {
        if (!InZone(m.zone)) return;
        for (const MemberRec& e : outline) {
            if (IsEmptySlot(e.x1)) break;
            if (std::abs(MemberRelation(m, e)) > 6) {
                const float l = MemberLength(m);
                length += l;
                lines +=
                    std::to_string(level) + "F No." + std::to_string(no) + "  " + Plain(l) + kCrLf;
                break;
            }
        }
    });
    return length;
}

float OutlineLength(const SegmentList& outline) {
    float length = 0;
    for (const MemberRec& e : outline) {
        if (IsEmptySlot(e.x1)) break;
        length += MemberLength(e);
    }
    return length;
}

void OnePass(std::string& text, int16_t& flag) {
    const int16_t first = FirstWindStorey(), top = Top();
    const std::string zone =
        gModel.ZoneCalcOn != 0 ? "ゾーンNo." + std::to_string(gModel.CurrentZone + 1) + "の" : "";
    auto block = [&](int16_t level, int16_t outlineKind, int16_t memberKind, const char* what,
                     const char* name, const char* found) {
        SegmentList outline;
        if (OutlineSegmentsGet(level, outlineKind, outline) <= 0) return;
        const float around = OutlineLength(outline);
        std::string lines;
        const float along = OnOutline(memberKind, level, outline, lines);
        if (RoundHalfEvenF(around - along, 3) <= 0) return;
        text += zone + std::to_string(level) + what + "  外周=" + Plain(around) + "  " + name +
                "=" + Plain(along) + kCrLf + found + kCrLf + lines + kCrLf;
        flag = 1;
    };
    for (int16_t s = first; s <= top; ++s)
        block(s, 6, kind::kWall, "F 外壁が閉じていない可能性があります", "外壁", "検索された壁");
    if (Pitch() <= 0) return;
    for (int16_t b = static_cast<int16_t>(first + 1); b <= top + 1; ++b) {
        if (MemberCount(kind::kMune, b) == 0 || !AnySeismic(kind::kEyane, kind::kEyane3, b))
            continue;
        block(b, 11, kind::kMune, "F 棟が閉じていない可能性があります", "棟", "検索された棟");
    }
}

int16_t ZoneRectangles() {
    int16_t n = 0;
    EachUsedMember(kind::kZoning, 1, [&](int32_t, const MemberRec&) { ++n; });
    return n;
}

}  // namespace

std::string OutlineCloseCheck(int16_t& flag) {
    ZoneStateKeep keep;
    std::string text;
    if (FirstWindStorey() == 1) {
        if (!AnySeismic(kind::kEyuka, kind::kEyuka3, 1))
            text += std::string("1F 地震床ﾃﾞｰﾀがない") + kCrLf;
        if (MemberCount(kind::kWall, 1) == 0) text += std::string("1F 外壁ﾃﾞｰﾀがない") + kCrLf;
    }
    if (gModel.ZoningSetting == 0) {
        gModel.ZoneCalcOn = 0;
        OnePass(text, flag);
    } else {
        gModel.ZoneCalcOn = 1;
        const int16_t zones = std::max<int16_t>(gModel.ZoneCount, ZoneRectangles());
        for (int16_t z = 0; z <= zones; ++z) {
            gModel.CurrentZone = z;
            OnePass(text, flag);
        }
    }
    return text;
}

std::string WindInputCheck(int16_t& flag) {
    ZoneStateKeep keep;
    const WindDocObjects doc = WindDoc();
    const bool easyPlain = EasyMode != 0 && (!doc.rei46 || doc.rei46->MitukeZuFlag() == 0);
    if (easyPlain && flag == 0) return "";
    flag = 0;
    std::string text;
    const int16_t first = FirstWindStorey(), top = Top();
    int32_t counted = 0;
    for (int16_t s = first; s <= top; ++s) {
        const int32_t walls = MemberCount(kind::kWall, s);
        counted += walls;
        if (walls < 4) text += std::to_string(s) + "階の壁ﾃﾞｰﾀが設定されていますでしょうか" + kCrLf;
    }
    const bool pitched = Pitch() > 0;
    const auto roofLevel = static_cast<int16_t>(top + 1);
    if (pitched) {
        const int32_t ridges = MemberCount(kind::kMune, roofLevel);
        counted += ridges;
        if (ridges < 3) text += std::string("棟ﾃﾞｰﾀが設定されていますでしょうか") + kCrLf;
    }
    if (easyPlain && counted == 0) {
        flag = -1;
        return "";
    }
    if (!AnySeismic(kind::kEyane, kind::kEyane3, roofLevel))
        text += std::string("地震ﾔﾈﾃﾞｰﾀが設定されていますでしょうか") + kCrLf;
    int16_t open = 0;
    const std::string outline = OutlineCloseCheck(open);
    if (open != 0) flag = 1;
    if (YaneMemCount() > 0) {
        // The report does not depend on the zone: given once.
        text += YaneMemMuneCheck();
    }
    text += outline;
    if (pitched) {
        std::string hints;
        for (int16_t level = 2; level <= top; ++level) {
            const int32_t ridges = MemberCount(kind::kMune, level);
            bool planes = false;
            EachUsedPoly(kind::kYanemem, level, [&](int32_t, const PolyRec&) { planes = true; });
            if (ridges >= 1 && ridges <= 4 && !planes)
                hints += std::to_string(level) +
                         "Fの屋根は片流れではないですか？(要屋根面データ確認)" + kCrLf;
        }
        text += hints;
    }
    return text;
}

void RoofHeightCheck() {
    if (gModel.ZoneCalcOn != 0 || EasyMode != 0) return;
    VQGene* gene = WindDoc().gene;
    if (!gene) return;
    const auto level = static_cast<int16_t>(Top() + 1);
    float height = 0;
    bool any = false;
    EachUsedMember(kind::kMune, level, [&](int32_t, const MemberRec& m) {
        any = true;
        const float z = std::max(m.p1, m.p2);
        if (z >= height) height = m.p3 < 0 ? z - m.p3 : z;
    });
    if (!any) height = TopWallRise();
    const float general = gene->YaneHeight();
    if (RoundHalfEvenF(general, 3) == RoundHalfEvenF(height, 3)) return;
    const int answer =
        MsgBox(std::string("一般事項設定の屋根高さ　: ") + FormatNumber(general, "0.000") + kCrLf +
                   "棟ﾃﾞｰﾀの屋根高さ　: " + FormatNumber(height, "0.000") + "  と異なります。" +
                   kCrLf + "変更しますか",
               kYesNo + kInformation, "屋根高さ確認");
    if (answer != kResYes) return;
    gene->YaneHeight(RoundHalfEvenF(height, 3));
    gene->CalcNokiH();
}

}  // namespace zel
