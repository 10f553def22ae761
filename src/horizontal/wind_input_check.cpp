#include "horizontal/wind_input_check.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/apptype.h"
#include "common/numrules.h"
#include "horizontal/mituke_model.h"
#include "horizontal/mituke_pieces.h"
#include "horizontal/mituke_roofs.h"
#include "horizontal/wind_force.h"
#include "horizontal/wind_links.h"
#include "loads/roof_checks.h"
#include "model/cadfunc.h"
#include "model/extents.h"
#include "model/model_store.h"
#include "model/outline_loops.h"
#include "model/screen_terms.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "project/vqgene.h"
#include "walls/vqrei46.h"
#include "walls/wall_mends.h"

namespace zel {

namespace {

constexpr const char* kCrLf = "\r\n";
// What a gable end needs besides the ridge lines, in the order they are entered.
constexpr const char* kGableParts[3] = {"補助壁", "仮線", "屋根面"};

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
        text += zone + LevelLabel(level, what) + "  外周=" + Plain(around) + "  " + name +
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

// Ridges listed by the mono-pitch (isolated) roof planes of a level: their
// ends are handled by the mono-pitch steps, not by gable walls.
std::vector<int32_t> MonoPitchRidges(int16_t level) {
    std::vector<int32_t> out;
    EachUsedPoly(kind::kYanemem, level, [&](int32_t i, const PolyRec&) {
        const std::vector<int32_t> ridges = YaneMenRidges(level, i);
        if (YaneMenIsolated(level, i, ridges) != 0) out.insert(out.end(), ridges.begin(), ridges.end());
    });
    return out;
}

// A roof level with a few ridges and no roof plane: likely a mono-pitch roof
// entered without its plane.
bool MonoPitchHinted(int16_t level) {
    const int32_t ridges = MemberCount(kind::kMune, level);
    bool planes = false;
    EachUsedPoly(kind::kYanemem, level, [&](int32_t, const PolyRec&) { planes = true; });
    return ridges >= 1 && ridges <= 4 && !planes;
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

const char* const kWindDataMend = mend::kWindData;

std::string WindInputCheck(int16_t& flag) {
    ZoneStateKeep keep;
    const WindDocObjects doc = WindDoc();
    const bool easyPlain = EasyMode != 0 && (!doc.rei46 || doc.rei46->MitukeZuFlag() == 0);
    if (easyPlain && flag == 0) return "";
    flag = 0;
    std::string text;
    const int16_t first = FirstWindStorey(), top = Top();
    int32_t counted = 0;
    bool fewWalls = false;
    for (int16_t s = first; s <= top; ++s) {
        const int32_t walls = MemberCount(kind::kWall, s);
        counted += walls;
        if (walls < 4) {
            text += LevelName(s) + "の壁ﾃﾞｰﾀが設定されていますでしょうか" + kCrLf;
            fewWalls = true;
        }
    }
    if (fewWalls)
        text += std::string("  (外壁は 壁 ボタンで外周に入力します。耐 の耐力壁とは別です)") + kCrLf;
    const bool pitched = Pitch() > 0;
    const auto roofLevel = static_cast<int16_t>(top + 1);
    if (pitched) {
        const int32_t ridges = MemberCount(kind::kMune, roofLevel);
        counted += ridges;
        if (ridges < 3)
            text += std::string("棟ﾃﾞｰﾀが設定されていますでしょうか") + kCrLf +
                    "  (棟がないと見付面積は壁だけになります。R階 → 棟 で 入力支援(L) →\r\n"
                    "   棟ﾗｲﾝ作成(M) を使い、屋根面 と 補助壁(妻壁) も入力してください)" +
                    kCrLf;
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
        // Up to the roof of the top storey, which lies on the level above it.
        for (int16_t level = 2; level <= top + 1; ++level) {
            if (MonoPitchHinted(level))
                hints += std::to_string(level) +
                         "Fの屋根は片流れではないですか？(要屋根面データ確認)" + kCrLf;
        }
        text += hints;
        // Reported here; the commands that write the projected areas refuse
        // to run while a gable wall is missing.
        text += GableWallCheck();
    }
    return text;
}

std::string GableWallCheck() {
    const int16_t top = Top();
    const auto level = static_cast<int16_t>(top + 1);
    if (top < 1 || Pitch() <= 0 || MemberCount(kind::kMune, level) == 0 ||
        MonoPitchHinted(level))
        return "";
    // The outer wall lines of the top storey: the extent of its walls.
    float lo[2] = {999, 999}, hi[2] = {-999, -999};
    EachUsedMember(kind::kWall, top, [&](int32_t, const MemberRec& w) {
        for (auto [x, y] : {std::pair{w.x1, w.y1}, std::pair{w.x2, w.y2}}) {
            lo[0] = std::min(lo[0], x), hi[0] = std::max(hi[0], x);
            lo[1] = std::min(lo[1], y), hi[1] = std::max(hi[1], y);
        }
    });
    if (lo[0] > hi[0]) return "";
    const std::vector<int32_t> mono = MonoPitchRidges(level);
    // Gable ends: sloping roof lines along a plan axis at or beyond an outer
    // wall line, keyed by axis (0 lines along Y, the end faces X; 1 along X)
    // and position, with the span they cover.
    struct End {
        int axis = 0;
        float pos = 0, from = 999, to = -999;
    };
    std::vector<End> ends;
    EachUsedMember(kind::kMune, level, [&](int32_t no, const MemberRec& m) {
        if (std::find(mono.begin(), mono.end(), no) != mono.end()) return;
        if (RoundHalfEvenF(m.p1 - m.p2, 3) == 0) return;  // level line
        int axis;
        if (RoundHalfEvenF(m.x2 - m.x1, 3) == 0 && RoundHalfEvenF(m.y2 - m.y1, 3) != 0)
            axis = 0;
        else if (RoundHalfEvenF(m.y2 - m.y1, 3) == 0 && RoundHalfEvenF(m.x2 - m.x1, 3) != 0)
            axis = 1;
        else
            return;  // a hip
        const float pos = axis == 0 ? m.x1 : m.y1;
        const auto a = static_cast<size_t>(axis);
        if (RoundHalfEvenF(pos - lo[a], 3) > 0 && RoundHalfEvenF(hi[a] - pos, 3) > 0) return;
        const float f = axis == 0 ? std::min(m.y1, m.y2) : std::min(m.x1, m.x2);
        const float t = axis == 0 ? std::max(m.y1, m.y2) : std::max(m.x1, m.x2);
        for (End& e : ends)
            if (e.axis == axis && RoundHalfEvenF(e.pos - pos, 3) == 0) {
                e.from = std::min(e.from, f), e.to = std::max(e.to, t);
                return;
            }
        ends.push_back({axis, pos, f, t});
    });
    std::string text;
    bool lacking[3] = {false, false, false};
    for (const End& e : ends) {
        const auto a = static_cast<size_t>(e.axis), b = static_cast<size_t>(1 - e.axis);
        // What the gable wall has to cover: its span over the walls below.
        const float from = std::max(e.from, lo[b]), to = std::min(e.to, hi[b]);
        if (RoundHalfEvenF(to - from, 3) <= 0) continue;
        const bool low = RoundHalfEvenF(e.pos - lo[a], 3) <= 0;
        const float wallLine = low ? lo[a] : hi[a];
        const float near = std::min(wallLine, e.pos), far = std::max(wallLine, e.pos);
        // Auxiliary walls standing between the wall line and the roof's end,
        // each with a temporary line along it and under a roof plane that
        // slopes across the gable (planes facing 3 or 4 for an end facing X).
        const auto codeFits = [&](const MemberRec& line) {
            const int code = std::abs(static_cast<int>(line.p1));
            return e.axis == 0 ? code == 1 || code == 2 : code == 3 || code == 4;
        };
        const auto facingFits = [&](int16_t facing) {
            return e.axis == 0 ? facing == 3 || facing == 4 : facing == 1 || facing == 2;
        };
        const auto onTheEnd = [&](const MemberRec& m) {
            const float p1 = e.axis == 0 ? m.x1 : m.y1, p2 = e.axis == 0 ? m.x2 : m.y2;
            return RoundHalfEvenF(p1 - p2, 3) == 0 && RoundHalfEvenF(p1 - near, 3) >= 0 &&
                   RoundHalfEvenF(far - p1, 3) >= 0;
        };
        float covered = 0, walled = 0;
        bool anyWall = false, unlined = false, unplaned = false;
        EachUsedMember(kind::kTumakabe, level, [&](int32_t, const MemberRec& w) {
            if (!onTheEnd(w)) return;
            bool lined = false;
            EachUsedMember(kind::kTempLine, level, [&](int32_t, const MemberRec& line) {
                if (codeFits(line) && line.zone == w.zone && std::abs(MemberRelation(line, w)) > 6)
                    lined = true;
            });
            const bool planed = facingFits(YaneMenKindAt(level, w.x1, w.y1, w.x2, w.y2));
            const float s1 = e.axis == 0 ? std::min(w.y1, w.y2) : std::min(w.x1, w.x2);
            const float s2 = e.axis == 0 ? std::max(w.y1, w.y2) : std::max(w.x1, w.x2);
            const float part = std::max(0.0f, std::min(s2, to) - std::max(s1, from));
            anyWall = true;
            walled += part;
            unlined = unlined || !lined;
            unplaned = unplaned || !planed;
            if (lined && planed) covered += part;
        });
        if (RoundHalfEvenF(to - from - covered, 2) <= 0) continue;
        // What this end lacks, so that the user is not sent for what is there.
        if (!anyWall) {
            bool line = false;
            EachUsedMember(kind::kTempLine, level, [&](int32_t, const MemberRec& m) {
                if (codeFits(m) && onTheEnd(m)) line = true;
            });
            unlined = !line;
            // A plane over each end of the span (a gable's two halves lie
            // under two planes).
            const float d = std::min(0.05f, (to - from) / 4);
            unplaned = false;
            for (const float at : {from + d, to - d}) {
                const float x = e.axis == 0 ? wallLine : at, y = e.axis == 0 ? at : wallLine;
                unplaned = unplaned || !facingFits(YaneMenKindAt(level, x, y, x, y));
            }
        }
        const bool missing[3] = {RoundHalfEvenF(to - from - walled, 2) > 0, unlined, unplaned};
        std::string have, lack;
        for (size_t i = 0; i < 3; ++i) {
            std::string& into = missing[i] ? lack : have;
            into += (into.empty() ? "" : "・") + std::string(kGableParts[i]);
            lacking[i] = lacking[i] || missing[i];
        }
        const char* dir = e.axis == 0 ? "X" : "Y";
        // Named by the wall line, where the gable wall is entered, not by
        // the roof's end beyond it, in the axis and coordinate the plan shows.
        text += LevelNameF(top) + " " + dir + "方向 " +
                PlanPositionName(static_cast<int16_t>(e.axis), wallLine) +
                " の妻側に妻壁がありません" + kCrLf + "  (" +
                (have.empty() ? "" : have + "はあります。") + lack + "がありません)" + kCrLf;
    }
    if (text.empty()) return "";
    std::string parts;
    const auto part = [&](const std::string& p) { parts += (parts.empty() ? "" : "、") + p; };
    if (lacking[0]) part("補助壁(妻壁: 下端 0、上端 屋根の高さ)");
    if (lacking[1])
        part(std::string(lacking[0] ? "それに沿う" : "補助壁に沿う") +
             "仮線(面ｺｰﾄﾞ 1:東 2:西 3:南 4:北)");
    if (lacking[2])
        part(
            "妻壁の上の屋根面(屋根面方向 東西の妻は南片流・北片流、南北の妻は東片流・西片流。"
            "屋根面 ボタンで面を囲む線を Shift を押しながら順にクリックし、最初の線をもう一度"
            "クリック)");
    return text + "  妻側の三角形が見付面積に入りません。R階に " + parts + "を入力してください。" +
           kCrLf;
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
