/*
 * Gathers warnings about members whose load number is missing, beyond its list, too light or
 * without support. Each check walks the storeys or levels from the top down and appends to a
 * string; an empty result means that nothing was found. The application type, simplified mode and
 * unit-weight switch decide which tests apply, and are read through the small helpers at each
 * call. FinishDataCheck looks at the lists first and can then chain several member checks.
 * KaidanDataCheck differs from the rest in that it may ask the user and store the answer.
 */
#include "loads/finish_checks.h"

#include <functional>

#include "common/apptype.h"
#include "common/numrules.h"
#include "loads/derived_values.h"
#include "loads/input_checks.h"
#include "loads/overlap_lists.h"
#include "loads/point_loads.h"
#include "loads/tracing_searches.h"
#include "materials/finish_lists.h"
#include "model/member_lookup.h"
#include "model/model_store.h"
#include "model/screen_terms.h"
#include "model/wooddata.h"
#include "model/zone_levels.h"
#include "platform/platform.h"
#include "project/vqgene.h"

namespace zel {

namespace {

const char* kCrLf = "\r\n";

// May be null, so the helpers below test it before use.
VQGene* Gene() { return gCheckContext.gene; }
// Type 5 is checked by the rules of type 4.
int16_t AppKind() { return CurrentAppType == 5 ? int16_t{4} : CurrentAppType; }
bool Types24() { return AppKind() == 2 || AppKind() == 4; }
bool Types13() { return AppKind() == 1 || AppKind() == 3; }
bool Simplified() { return Types13() && EasyMode == 1; }
// Weights entered as unit weights: types 1 and 3 only (the general items
// clear the switch for the other types, whose loads always come from the
// lists).
bool ZaiFinishOn() { return Types13() && Gene() && Gene()->ZaiFinish() == 1; }
bool Mixed() { return gModel.MixStructureKind != 0; }

// Without a gene the counts read 0, so a check reports a list as not registered instead of
// failing.
int16_t RoofCount() { return Gene() ? Gene()->FinishRoof().Count() : int16_t{0}; }
int16_t FlorCount() { return Gene() ? Gene()->FinishFlor().Count() : int16_t{0}; }
int16_t BalcCount() { return Gene() ? Gene()->FinishBalc().Count() : int16_t{0}; }
int16_t WallCount() { return Gene() ? Gene()->FinishWall().Count() : int16_t{0}; }
int16_t InWallCount() { return Gene() ? Gene()->FinishInWall().Count() : int16_t{0}; }
int32_t LoadPCount() { return Gene() ? static_cast<int32_t>(Gene()->Load_P().size()) : 0; }
int32_t LoadWCount() { return Gene() ? static_cast<int32_t>(Gene()->Load_W().size()) : 0; }

std::string V(float v) { return ShortestText(v); }
int16_t Rounded(float v) { return static_cast<int16_t>(RoundHalfEvenF(v, 0)); }

// "<level><label> <n>" (blank number) or "<level><label><n>" (plain).
std::string Pre(int16_t level, const char* label, int32_t n, bool blank = true) {
    return LevelLabel(level, label) + (blank ? " " : "") + std::to_string(n);
}
std::string NotSetA(const std::string& pre) { return pre + " の荷重が ｾｯﾄ されていない " + kCrLf; }
// A second wording of the same finding; the EV and balcony checks use it.
std::string NotSetB(const std::string& pre) { return pre + " の荷重が設定されていません" + kCrLf; }
std::string NoSupport(const std::string& pre) { return pre + " の支持材がない" + kCrLf; }
std::string TooLargeA(const std::string& pre, float v) {
    return pre + " の仕様番号が大き過ぎます　： " + V(v) + kCrLf;
}
// Adds no blank before its text, unlike the variant above.
std::string TooLargeB(const std::string& pre, float v) {
    return pre + "の仕様番号が大き過ぎます　： " + V(v) + kCrLf;
}
std::string TooSmall(const std::string& plainPre, float v) {
    return plainPre + "の重量が小さ過ぎます　： " + V(v) + kCrLf;
}
std::string LevelLine(int16_t level, const char* what) {
    return LevelName(level) + " " + what + kCrLf;
}

bool AnyMember(int16_t k, int16_t level) {
    bool any = false;
    EachUsedMember(k, level, [&](int32_t, const MemberRec&) { any = true; });
    return any;
}
bool AnyPoly(int16_t k, int16_t level) {
    bool any = false;
    EachUsedPoly(k, level, [&](int32_t, const PolyRec&) { any = true; });
    return any;
}
// Looks at slot 1 alone, so it can answer false where AnyMember finds a member in a later slot.
// The level and capacity tests must precede the access.
bool FirstSlotUsed(int16_t k, int16_t level) {
    const MemberArray& a = gMembers.plain[static_cast<size_t>(k)];
    return a.HasLevel(level) && a.Capacity() >= 1 && IsUsedSlot(a.At(level, 1).x1);
}
bool FirstPolyUsed(int16_t k, int16_t level) {
    const PolyArray& a = gMembers.polys[static_cast<size_t>(k)];
    return a.HasLevel(level) && a.Capacity() >= 1 && IsUsedSlot(a.At(level, 1).x[0]);
}
// The polygon array reaches the roof level.
bool PolyLevelsCover(int16_t k) {
    const PolyArray& a = gMembers.polys[static_cast<size_t>(k)];
    return a.Created() && a.LevelHi() >= gModel.StoreyCount + 1;
}

int32_t BeamUnder(const MemberRec& m, int16_t level) {
    return BeamUnderSegment(m, level, gCheckContext.conditionV4);
}

// Something under the point of a load of the level (level 1 looks at the
// members of level 2), at the member's zone level.
bool PointCarried(float x, float y, int16_t level, int16_t mask, int16_t sourceKind) {
    // The search is given local copies that are not read afterwards; only its yes or no matters
    // here.
    int16_t k = sourceKind;
    int32_t member = 0;
    return MemberBelowPoint(x, y, level, ZoneLevelOfMember(level, mask), k, member, 1);
}

// A mixed structure with neither the first-storey output nor the wooden
// second floor.
bool BareMixed() {
    // A missing gene counts as no wooden second floor.
    return Mixed() && gCheckContext.mix1FOut == 0 && !(Gene() && Gene()->Mix2Flor() != 0);
}

// The roof lies one level above the last storey: two storeys put it at level 3. Wall checks run
// over storeys, while floor and roof checks start here.
int16_t TopLevel() { return static_cast<int16_t>(gModel.StoreyCount + 1); }

}  // namespace

std::string FinishDataCheck(int16_t members) {
    // Neither mode needs the finish lists, so nothing can be missing from them.
    if (Simplified() || ZaiFinishOn()) return "";
    std::string out;
    {
        auto line = [&out](bool missing, const char* text) {
            if (missing) out += std::string(text) + kCrLf;
        };
        line(RoofCount() == 0, "屋根仕上げが登録されていません");
        line(FlorCount() == 0, "床仕上げが登録されていません");
        // Roof, floor and wall lists are always required, but this one only when a balcony
        // occupies the first slot of level 2. The inner-wall, point-load and line-load lists
        // likewise depend on members being present.
        line(FirstSlotUsed(kind::kEbalc, 2) && BalcCount() == 0,
             "ﾊﾞﾙｺﾆｰ仕上げが登録されていません");
        line(WallCount() == 0, "壁仕上げが登録されていません");
        line((AnyMember(kind::kInwall, 1) || AnyMember(kind::kInwall, 2)) && InWallCount() == 0,
             "内壁仕上げが登録されていません");
        bool points = false, lines = false;
        // The flags gather over the levels first, so each missing load list is reported once
        // however many levels use it.
        for (int16_t l = 1; l <= 3; ++l) {
            points = points || AnyMember(kind::kPload, l);
            lines = lines || AnyMember(kind::kWload, l);
        }
        line(points && LoadPCount() == 0, "集中荷重データが登録されていません");
        line(lines && LoadWCount() == 0, "分布荷重データが登録されていません");
    }
    if (members != 0) {
        out += EyaneDataCheck();
        out += EyukaDataCheck();
        out += EbalcDataCheck();
        // The 0 turns off the support searches of the three wall checks, leaving the findings
        // about the entries themselves.
        out += WallLoadDataCheck(0);
        out += BwallDataCheck(0);
        out += InwallDataCheck(0);
    }
    return out;
}

// A value of a above 0 adds the support search and the offset test to the checks of specification
// number and column inclination.
std::string WallLoadDataCheck(int16_t a) {
    if (Simplified()) return "";
    std::string out;
    // One more than the count is still accepted: with 5 rows, 6 passes and 7 is reported. The
    // handrail and inner-wall checks stop at the count itself.
    const float bound = static_cast<float>(WallCount() + 1);
    const char* label = "階 ｶﾍﾞ荷重:No.";
    bool bare = false;
    for (int16_t s = gModel.StoreyCount; s >= 1; --s) {
        bool any = false;
        EachUsedMember(kind::kWall, s, [&](int32_t n, const MemberRec& w) {
            any = true;
            const std::string pre = Pre(s, label, n);
            // The carrying beam of a wall is sought one level up: a wall of storey 1 is tried
            // against the beams of level 2.
            const auto above = static_cast<int16_t>(s + 1);
            if (a > 0) {
                const int16_t dir = MemberDirection(w);
                // Support is tested only where beams are expected: types 2 and 4, and not in a
                // mixed structure without first-storey output or wooden second floor.
                const bool beams = Types24() && !BareMixed();
                // A wall without an offset is tested where it was entered, and only if both its
                // heights are above 0.
                if (w.p4 == 0.0f && w.p5 == 0.0f) {
                    if (beams && w.p2 > 0.0f && w.p3 > 0.0f && BeamUnder(w, above) == 0)
                        out += NoSupport(pre);
                } else if (dir == 1 || dir == 2) {
                    // The wall stands on the line it is moved to.
                    MemberRec moved = w;
                    // The shift is made on a copy, so the stored wall keeps its place. Direction 1
                    // moves in x by p4 and direction 2 in y by p5: a wall at x = 3 with p4 = 0.91
                    // is tested at 3.91.
                    if (dir == 1) {
                        moved.x1 += w.p4;
                        moved.x2 += w.p4;
                    } else {
                        moved.y1 += w.p5;
                        moved.y2 += w.p5;
                    }
                    if (beams && BeamUnder(moved, above) == 0) out += NoSupport(pre);
                } else if (dir == 3 || dir == 4) {
                    // A diagonal wall has no single axis to shift along, so its offset is reported
                    // and no beam is sought.
                    out += pre + " 斜め壁で移動量が設定されている" + kCrLf;
                }
            }
            if (Types24() && w.p1 > bound) out += TooLargeA(pre, w.p1);
            std::string cols = WallColmMismatch(s, n);
            // The column list may begin with blanks, or hold nothing else when all columns agree.
            // The leading ones are cut so that they do not turn into empty numbers.
            const size_t first = cols.find_first_not_of(' ');
            if (first != std::string::npos) {
                cols = cols.substr(first);
                std::string listed;
                // Each inner blank becomes the next prefix: a list of 3 and 7 prints as No.3 No.7,
                // the first prefix coming from the line below.
                for (const char c : cols)
                    listed += c == ' ' ? std::string(" No.") : std::string(1, c);
                out += Pre(s, label, n, false) + " の範囲で次の柱と傾斜が異なります" + kCrLf +
                       "  No." + listed + kCrLf;
            }
        });
        // Storey 1 of a mixed structure may be without timber walls and is not reported.
        if (!any && (s > 1 || !Mixed())) {
            out += LevelLine(s, " の ｶﾍﾞﾃﾞｰﾀが ｾｯﾄ されていない ");
            bare = true;
        }
    }
    // Where the outer walls are entered, once after the storeys without them.
    if (bare)
        out += std::string("  (外壁は 壁 ボタンで外周に入力します。耐 の耐力壁とは別です)") + kCrLf;
    return out;
}

std::string BwallDataCheck(int16_t a) {
    if (Simplified()) return "";
    std::string out;
    const char* label = "階 ﾃｽﾘｶﾍﾞ荷重:No.";
    // In a mixed structure the handrails of level 2 are left out.
    const int16_t lowest = Mixed() ? 3 : 2;
    for (int16_t l = gModel.StoreyCount; l >= lowest; --l) {
        EachUsedMember(kind::kBwall, l, [&](int32_t n, const MemberRec& w) {
            const std::string pre = Pre(l, label, n);
            // A weight entry of 0 can draw two messages, this one and the one about too small a
            // weight.
            if (w.p1 == 0.0f) out += NotSetA(pre);
            if (Types24()) {
                // Handrails are tried against the beams of their own level, not of the level above
                // as walls are.
                if (a > 0 && BeamUnder(w, l) == 0) out += NoSupport(pre);
                if (w.p1 > WallCount()) out += TooLargeA(pre, w.p1);
            } else if (WallCount() == 0 && ZaiFinishOn() && w.p1 < 100.0f) {
                // With unit weights p1 is the weight itself and not a row number, hence the lower
                // limit of 100 in place of an upper bound.
                out += TooSmall(Pre(l, label, n, false), w.p1);
            }
        });
    }
    return out;
}

std::string InwallDataCheck(int16_t a) {
    if (Simplified()) return "";
    std::string out;
    const char* label = "階 内ｶﾍﾞ荷重:No.";
    const int16_t lowest = Mixed() ? 2 : 1;
    for (int16_t s = gModel.StoreyCount; s >= lowest; --s) {
        EachUsedMember(kind::kInwall, s, [&](int32_t n, const MemberRec& w) {
            const std::string pre = Pre(s, label, n);
            // This search depends on the argument alone and runs in each application type, unlike
            // the one for handrails.
            if (a > 0 && BeamUnder(w, static_cast<int16_t>(s + 1)) == 0) out += NoSupport(pre);
            if (w.p1 == 0.0f) out += NotSetA(pre);
            if (Types24()) {
                if (w.p1 > InWallCount()) out += TooLargeA(pre, w.p1);
            } else if (InWallCount() == 0 && ZaiFinishOn() && w.p1 > 0.0f && w.p1 < 100.0f) {
                // The condition leaves out 0, so an inner wall without an entry is reported once,
                // as not set.
                out += TooSmall(Pre(s, label, n, false), w.p1);
            }
        });
    }
    return out;
}

std::string TumakabeDataCheck(int16_t a) {
    std::string out;
    const char* label = "階 補助ｶﾍﾞ荷重:No.";
    for (int16_t l = TopLevel(); l >= 1; --l) {
        EachUsedMember(kind::kTumakabe, l, [&](int32_t n, const MemberRec& w) {
            const std::string pre = Pre(l, label, n);
            if (a > 0 && Types24()) {
                // Level 1 has no beams of its own to look at, so the ends are tried against level
                // 2.
                const int16_t at = l == 1 ? int16_t{2} : l;
                // One carried end is enough; the finding appears only when both ends hang free.
                if (!PointCarried(w.x1, w.y1, at, w.zone, kind::kTumakabe) &&
                    !PointCarried(w.x2, w.y2, at, w.zone, kind::kTumakabe))
                    out += NoSupport(pre);
            }
            if (w.p1 == 0.0f) out += NotSetA(pre);
            if (Types24()) {
                if (w.p1 > WallCount()) out += TooLargeA(pre, w.p1);
            } else if (w.p1 < 100.0f) {
                // Outside types 2 and 4 the entry is taken as a weight whatever the unit-weight
                // switch says.
                out += TooSmall(Pre(l, label, n, false), w.p1);
            }
        });
    }
    return out;
}

std::string EevDataCheck() {
    std::string out;
    for (int16_t s = gModel.StoreyCount; s >= 1; --s)
        EachUsedMember(kind::kEv, s, [&](int32_t n, const MemberRec& m) {
            // The entry is only compared with 0, since no list belongs to it.
            if (m.p1 == 0.0f) out += NotSetB(Pre(s, "階 EV地震荷重:No.", n));
        });
    return out;
}

std::string EyukaDataCheck() {
    std::string out;
    const char* label = "階 地震床荷重:No.";
    if (!Simplified()) {
        for (int16_t l = TopLevel(); l >= 2; --l)
            EachUsedMember(kind::kEyuka, l, [&](int32_t n, const MemberRec& m) {
                const std::string pre = Pre(l, label, n);
                // As with walls, the number just past the last row is accepted.
                if (Types24() && m.p1 > FlorCount() + 1) out += TooLargeB(pre, m.p1);
                // A p2 of 0 marks an ordinary floor and passes; a storage height of exactly 1.4
                // passes too.
                if (m.p2 > 1.4f) out += pre + " の物置天井高が1.4m超です。" + kCrLf;
            });
        const int16_t roof = TopLevel();
        EachUsedMember(kind::kEyuka, roof, [&](int32_t n, const MemberRec& m) {
            // On the roof level a floor with finish loads has to be a storage floor. One without
            // loads is skipped, so it may leave its height at 0.
            if (FinishDamyIndex(kind::kEyuka, Rounded(m.p1), Gene()) <= 0) return;
            const std::string pre = Pre(roof, label, n);
            if (m.p2 == 0.0f)
                out += pre + " の物置天井高が設定されていません。(物置のみ可能)" + kCrLf;
            if (m.p2 > 1.4f) out += pre + " の物置天井高が1.4m超です。" + kCrLf;
        });
    }
    // The duplicate check lies outside the mode test and runs in simplified mode as well.
    return out + AreaMemberDupCheck(kind::kEyuka);
}

std::string Eyuka3DataCheck() {
    std::string out;
    const char* label = "階 多角形床地震荷重:No.";
    if (!Simplified() && Types24())
        for (int16_t l = TopLevel(); l >= 2; --l)
            EachUsedPoly(kind::kEyuka3, l, [&](int32_t n, const PolyRec& p) {
                // In types 2 and 4 a row without loads answers negative and is passed over, so its
                // number is not compared with the count.
                if (FinishDamyIndex(kind::kEyuka3, Rounded(p.p1), Gene()) > 0 &&
                    p.p1 > FlorCount() + 1)
                    out += TooLargeB(Pre(l, label, n, false), p.p1);
            });
    const int16_t roof = TopLevel();
    EachUsedPoly(kind::kEyuka3, roof, [&](int32_t n, const PolyRec& p) {
        // In types 1 and 3 the index is the entered number itself, so any number above 0 requires
        // a storage height here.
        if (FinishDamyIndex(kind::kEyuka3, Rounded(p.p1), Gene()) <= 0) return;
        const std::string pre = Pre(roof, label, n);
        if (p.p2 == 0.0f) out += pre + " の物置天井高が設定されていません" + kCrLf;
        if (p.p2 > 1.4f) out += pre + " の物置天井高が1.4m超です。" + kCrLf;
    });
    return out;
}

std::string EbalcDataCheck() {
    std::string out;
    const char* label = "階 ﾊﾞﾙｺﾆｰ地震荷重:No.";
    for (int16_t l = TopLevel(); l >= 2; --l) {
        if (!Simplified())
            EachUsedMember(kind::kEbalc, l, [&](int32_t n, const MemberRec& m) {
                const std::string pre = Pre(l, label, n);
                if (m.p1 == 0.0f) out += NotSetB(pre);
                if (Types24()) {
                    // Unlike floors and roofs, balconies have no spare number past the count: with
                    // 3 rows, 4 is already reported.
                    if (m.p1 > BalcCount()) out += TooLargeB(Pre(l, label, n, false), m.p1);
                } else if (BalcCount() == 0 && ZaiFinishOn() && m.p1 < 100.0f) {
                    out += TooSmall(Pre(l, label, n, false), m.p1);
                }
            });
        // Runs in simplified mode too. A level is reported when it has balconies but neither a
        // rectangular nor a polygonal seismic balcony; one of either form is enough.
        if (AnyMember(kind::kBalc, l) && !AnyMember(kind::kEbalc, l) && !AnyPoly(kind::kEbalc3, l))
            out += LevelLine(l, " の ﾊﾞﾙｺﾆｰ地震荷重ﾃﾞｰﾀが ｾｯﾄ されていない ");
    }
    return out;
}

std::string Ebalc3DataCheck() {
    // The scan runs from the roof level down, so the polygon array has to exist and reach that
    // far.
    if (!PolyLevelsCover(kind::kEbalc3) || Simplified()) return "";
    std::string out;
    const char* label = "階 多角形ﾊﾞﾙｺﾆｰ地震荷重:No.";
    for (int16_t l = TopLevel(); l >= 2; --l)
        EachUsedPoly(kind::kEbalc3, l, [&](int32_t n, const PolyRec& p) {
            const std::string plain = Pre(l, label, n, false);
            // The branches exclude each other, so a polygon gets at most one finding; a
            // rectangular balcony with weight 0 can get two.
            if (p.p1 == 0.0f) {
                out += NotSetB(Pre(l, label, n));
            } else if (Types24()) {
                if (p.p1 > BalcCount()) out += TooLargeB(plain, p.p1);
            } else if (BalcCount() == 0 && ZaiFinishOn() && p.p1 < 100.0f) {
                out += TooSmall(plain, p.p1);
            }
        });
    return out;
}

std::string EyaneDataCheck() {
    std::string out;
    const char* label = "階 屋根地震荷重:No.";
    for (int16_t l = TopLevel(); l >= 2; --l) {
        if (!Simplified() && Types24())
            EachUsedMember(kind::kEyane, l, [&](int32_t n, const MemberRec& m) {
                // The number after the last row is still valid for a roof: with 4 rows, 5 passes
                // and 6 is reported.
                if (m.p1 > RoofCount() + 1) out += TooLargeB(Pre(l, label, n, false), m.p1);
            });
        // A roof counts as present only by its first slot, while seismic roofs of either form are
        // sought through the whole level.
        if (!AnyMember(kind::kEyane, l) && !AnyPoly(kind::kEyane3, l) &&
            (FirstSlotUsed(kind::kRoof, l) || FirstPolyUsed(kind::kYane3, l)))
            out += LevelLine(l, " の 屋根地震荷重ﾃﾞｰﾀが ｾｯﾄ されていない ");
    }
    return out;
}

std::string Eyane3DataCheck() {
    if (!PolyLevelsCover(kind::kEyane3) || !Types24()) return "";
    std::string out;
    for (int16_t l = TopLevel(); l >= 2; --l)
        EachUsedPoly(kind::kEyane3, l, [&](int32_t n, const PolyRec& p) {
            // Both conditions are needed: the index drops rows without loads, the comparison finds
            // numbers past the accepted extra one.
            if (FinishDamyIndex(kind::kEyane3, Rounded(p.p1), Gene()) > 0 && p.p1 > RoofCount() + 1)
                out += TooLargeB(Pre(l, "階 多角形屋根地震荷重:No.", n, false), p.p1);
        });
    return out;
}

std::string YukaGouseiDataCheck() {
    // Type 1 needs floor stiffness only when zoning is set.
    if (AppKind() == 1 && gModel.ZoningSetting == 0) return "";
    std::string out;
    auto findings = [&out](const std::string& pre, float ratio, float floorNo, float braceNo) {
        if (ratio == 0.0f) out += pre + " の倍率が設定されていません" + kCrLf;
        // The two numbers are added, so one of floor or brace is enough to satisfy the test.
        if (floorNo + braceNo == 0.0f)
            out += pre + " の床および火打ちの種別が設定されていません" + kCrLf;
    };
    // The lowest level examined is the one above the first timber storey; nothing below it is
    // asked for.
    for (int16_t l = TopLevel(); l >= gModel.FirstWoodStorey + 1; --l) {
        // Shared by both scans, so either form of stiffness area satisfies the level.
        bool any = false;
        EachUsedMember(kind::kYukaGousei, l, [&](int32_t n, const MemberRec& m) {
            any = true;
            findings(Pre(l, "階 床剛性:No.", n), m.p1, m.p2, m.p3);
        });
        EachUsedPoly(kind::kGousei3, l, [&](int32_t n, const PolyRec& p) {
            any = true;
            findings(Pre(l, "階 多角形床剛性:No.", n), p.p1, p.p2, p.p3);
        });
        if (!any) out += LevelLine(l, " の 床剛性ﾃﾞｰﾀが ｾｯﾄ されていない ");
    }
    return out;
}

std::string KaidanDataCheck() {
    if (AppKind() == 1 && gModel.ZoningSetting == 0) return "";
    std::string lines;
    // The findings are collected before anything is asked, so the dialog appears only if some
    // storey lacks a stair opening.
    for (int16_t s = gModel.StoreyCount; s >= gModel.FirstWoodStorey + 1; --s)
        if (!AnyMember(kind::kKaidan, s) && !AnyPoly(kind::kKaidan3, s))
            lines += LevelLine(s, " の 階段(吹抜け) ﾃﾞｰﾀが ｾｯﾄ されていない ");
    if (lines.empty()) return "";
    // An answer already stored settles the matter without a dialog.
    if (gCheckContext.gaibuKaidan && gCheckContext.gaibuKaidan() != 0) return "";
    const int answer = MsgBox(
        "屋外階段などで階段の床抜けがない場合、「はい」を押してください。\r\n"
        " 　ある場合「いいえ」を押し、ﾃﾞｰﾀを設定ください。 ",
        kYesNo + kInformation);
    // Any answer but yes returns the collected lines. Yes discards them and stores 1 through the
    // hook, which the test above reads on the next call.
    if (answer != kResYes) return lines;
    if (gCheckContext.gaibuKaidanSet) gCheckContext.gaibuKaidanSet(1);
    return "";
}

std::string PloadDataCheck() {
    std::string out;
    for (int16_t l = TopLevel(); l >= 1; --l)
        EachUsedMember(kind::kPload, l, [&](int32_t n, const MemberRec& m) {
            // The support search has no switch here and runs on each call, whereas line loads have
            // one.
            if (!PointCarried(m.x1, m.y1, l, m.zone, kind::kPload))
                out += NoSupport(Pre(l, "階　集中荷重：No.", n));
            const std::string pre = Pre(l, "階 集中荷重:No.", n);
            if (m.p1 == 0.0f) out += NotSetA(pre);
            if (Types24() && m.p1 > LoadPCount()) out += TooLargeA(pre, m.p1);
        });
    return out;
}

std::string WloadDataCheck(int16_t a) {
    std::string out;
    for (int16_t l = TopLevel(); l >= 1; --l)
        EachUsedMember(kind::kWload, l, [&](int32_t n, const MemberRec& m) {
            // A line load is tried against the beams of its own level, by the segment search
            // rather than by its end points.
            if (a > 0 && BeamUnder(m, l) == 0) out += NoSupport(Pre(l, "階　線荷重：No.", n));
            const std::string pre = Pre(l, "階 線荷重:No.", n);
            if (m.p1 == 0.0f) out += NotSetA(pre);
            // Point and line loads are bounded by the plain count of their tables, with no extra
            // number allowed.
            if (Types24() && m.p1 > LoadWCount()) out += TooLargeA(pre, m.p1);
        });
    return out;
}

}  // namespace zel
