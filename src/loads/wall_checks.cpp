/*
 * Checks bearing and quasi-bearing walls against specification, size, inclination, end-column and
 * beam rules, and returns the findings as text lines ending in CR LF; an empty string means
 * nothing to report. The data checks walk the storeys, run the rule check on each wall and add the
 * tests that need neighbouring members. Specification values come through optional callbacks in
 * the shared check context, with zero or an early return standing in for a callback that is not
 * set. The settling step at the end parses the data check's own text to find which walls and beams
 * to change, so the wording of those lines is part of the logic.
 */
#include "loads/wall_checks.h"

#include <cmath>
#include <string_view>

#include "common/answer_window.h"
#include "common/apptype.h"
#include "common/numrules.h"
#include "loads/input_checks.h"
#include "loads/tracing_searches.h"
#include "model/cadfunc.h"
#include "model/level_relations.h"
#include "model/member_lookup.h"
#include "model/model_store.h"
#include "model/screen_terms.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "project/project_data.h"

namespace zel {

namespace {

const char* kCrLf = "\r\n";

const WallSpecSource& Specs() { return gCheckContext.walls; }
// An unset callback counts as zero specifications, which the rule check reports as a missing list.
int16_t BraceCount() { return Specs().braceCount ? Specs().braceCount() : int16_t{0}; }
int16_t HinBraceCount() { return Specs().hinBraceCount ? Specs().hinBraceCount() : int16_t{0}; }
int16_t BraceKubun(int16_t spec) { return Specs().braceKubun ? Specs().braceKubun(spec) : 0; }
int16_t BraceBoard(int16_t spec) { return Specs().braceBoard ? Specs().braceBoard(spec) : 0; }

bool Mixed() { return gModel.MixStructureKind != 0; }
bool TimberSecondFloor() { return gModel.Mix2FlorKind == 1; }
bool MixSwitchOn() {
    return gCheckContext.mix1FOut != 0 || gCheckContext.conditionV4 != 0 || TimberSecondFloor();
}
// Application type 5 follows the same rules as type 4.
int16_t AppKind() { return CurrentAppType == 5 ? int16_t{4} : CurrentAppType; }

float StoreyHeight(int16_t s) {
    return s >= 0 && s < static_cast<int16_t>(gModel.StoreyHeights.size())
               ? gModel.StoreyHeights[static_cast<size_t>(s)]
               : 0.0f;
}

// A difference rounded to one decimal, as the width rules compare.
float R1(float v) { return RoundHalfEvenF(v, 1); }

// Slots of a level up to the first empty one (deleted slots included).
int32_t ListLength(int16_t k, int16_t level) {
    const MemberArray& a = gMembers.plain[static_cast<size_t>(k)];
    if (!a.HasLevel(level)) return 0;
    int32_t n = 0;
    while (n < a.Capacity() && !IsEmptySlot(a.At(level, n + 1).x1)) ++n;
    return n;
}

// Specification numbers are stored as floats in the member record and are rounded before use as
// numbers.
int16_t SpecNo(float v) { return static_cast<int16_t>(RoundHalfEvenF(v, 0)); }

int16_t BoardClass(const MemberRec& m, int16_t k) {
    // A quasi-bearing wall packs its two specifications into one class: p1 = 2 and p2 = 3 give 23.
    if (k == kind::kPEwall) return static_cast<int16_t>(SpecNo(m.p1) * 10 + SpecNo(m.p2));
    return BraceBoard(SpecNo(m.p1));
}

bool IsBraced(const MemberRec& m, int16_t k) {
    if (k != kind::kEwall) return false;
    // Kinds 1 to 5 count as braced; any other value, including the 0 of an unset callback, puts
    // the wall under the board rules.
    const int16_t b = BraceKubun(SpecNo(m.p1));
    return b >= 1 && b <= 5;
}

// Beams of the wall's own storey (below) and of the storey above.
int32_t BeamUnder(const MemberRec& w, int16_t level) {
    return BeamUnderSegment(w, level, gCheckContext.conditionV4);
}

// Lowest storey whose lower beam is tested: in a mixed structure with
// every mixed switch off no storey is.
int16_t LowestBeamStorey() { return Mixed() && !MixSwitchOn() ? int16_t{3} : int16_t{1}; }

template <typename F>
void EachWall(int16_t k, int16_t s, F f) {
    EachUsedMember(k, s, f);
}

}  // namespace

// Class 0 matches nothing, not even another 0. Otherwise equal classes match, and so do two whose
// digits agree crosswise: 23 and 12 match because the tens digit of 23 equals the units digit of
// 12.
bool BoardClassMatch(int16_t a, int16_t b) {
    if (a == 0 || b == 0) return false;
    return a == b || (a / 10) % 10 == b % 10 || a % 10 == (b / 10) % 10;
}

// Joins a short wall with its neighbours in slot order, so adjoining walls are found only when
// stored consecutively and drawn in the same direction. Gives the joined length, or 0 when there
// is no neighbour of matching class or the sum stays below 0.6.
float EwallSameBoardLength(int16_t s, int32_t n, int16_t k) {
    const MemberArray& a = gMembers.plain[static_cast<size_t>(k)];
    const int32_t count = ListLength(k, s);
    if (n < 1 || n > count) return 0.0f;
    const MemberRec& w = a.At(s, n);
    const int16_t c = BoardClass(w, k);
    const float len = MemberLength(w);
    float sum = len;
    int16_t t = 0;
    const float limit = 0.6f;
    if (n < count) {
        const MemberRec& next = a.At(s, n + 1);
        // The ends are compared exactly, without a tolerance, so the coordinates must be
        // identical.
        if (w.x2 == next.x1 && w.y2 == next.y1) {
            sum = len + MemberLength(next);
            if (sum >= limit) t = BoardClass(next, k);
        }
        // The previous wall is added when the next one gave no class or left the sum short. With
        // lengths 0.3 and 0.2 the sum is 0.5, so a previous wall of 0.2 brings it to 0.7 and its
        // class is the one compared.
        if ((t == 0 || sum < limit) && n > 1) {
            const MemberRec& prev = a.At(s, n - 1);
            if (w.x1 == prev.x2 && w.y1 == prev.y2) {
                sum += MemberLength(prev);
                if (sum >= limit) t = BoardClass(prev, k);
            }
        }
    } else if (n > 1) {
        const MemberRec& prev = a.At(s, n - 1);
        if (w.x1 == prev.x2 && w.y1 == prev.y2) {
            sum = len + MemberLength(prev);
            if (sum >= limit) t = BoardClass(prev, k);
        }
    }
    // t is still 0 when the sum never reached the limit, so a nonzero result is at least 0.6.
    return BoardClassMatch(c, t) ? sum : 0.0f;
}

// Gathers every broken rule of one wall instead of stopping at the first. The record is passed in,
// but n must be its slot number on storey s, because the joined-length and end-column tests look
// the wall up again.
std::string EwallRuleCheck(int16_t s, int32_t n, const MemberRec& m, int16_t k) {
    std::string header;
    if (k == kind::kEwall)
        header = LevelName(s) + " 耐力壁:No. " + std::to_string(n);
    else if (k == kind::kPEwall)
        header = LevelName(s) + " 準耐力壁:No. " + std::to_string(n);
    else
        return "";
    // Without a specification list the other rules are not tested, and the one line comes back
    // without the wall's header.
    const int16_t count = k == kind::kEwall ? BraceCount() : HinBraceCount();
    if (count == 0)
        return std::string(k == kind::kEwall ? "耐力壁の仕様リストがありません"
                                             : "準耐力壁の仕様リストがありません") +
               kCrLf;

    std::string f;
    auto add = [&f](const std::string& line) { f += line + kCrLf; };
    const int16_t sp = SpecNo(m.p1);
    // The second value of a bearing wall is its brace direction, not a
    // specification: only a quasi-bearing wall's lower part counts here.
    const float second = k == kind::kPEwall ? m.p2 : 0.0f;
    if (sp == 0 && second == 0.0f) add("仕様が設定されていません");
    if (sp > count || second > count) add("仕様番号が大きすぎます　： " + std::to_string(sp));

    const float len = MemberLength(m);
    // The wall's own height difference p3 adds to the storey height: 2.8 and 0.2 give h = 3.0.
    const float h = StoreyHeight(s) + m.p3;
    float ratio = len > 0.0f ? h / len : 0.0f;
    if (len > 0.0f) {
        if (!IsBraced(m, k)) {
            // Rounding the difference gives the limits some play: 0.56 is short by 0.04, which
            // rounds to zero and passes, while 0.5 is reported. The other width and ratio limits
            // work the same way.
            if (R1(len - 0.6f) < 0.0f) {
                const float joined = EwallSameBoardLength(s, n, k);
                if (joined > 0.0f) {
                    // The joined length replaces the wall's own in the ratio. With h = 2.8 and two
                    // walls of 0.45, the ratio falls from about 6.2 to 3.1 and passes the limit of
                    // 5.0.
                    ratio = h / joined;
                    if (R1(joined - 0.6f) < 0.0f)
                        add("同種ボード区分の面材等耐力壁は 60cm 以上とする");
                } else {
                    add("単独の面材等耐力壁は 60cm 以上とする");
                }
            }
            // The upper limit looks at the wall's own length, even when neighbours were joined
            // above.
            if (R1(len - 2.0f) > 0.0f) add("面材等耐力壁の巾は 200cm 以下ごとに柱を設ける");
            if (R1(ratio - 5.0f) > 0.0f) add("面材等耐力壁の高さ巾比は 5.0 以下とする");
        } else {
            if (m.p2 == 0.0f) add(" 筋かいの方向が指定されていません");
            if (R1(len - 0.9f) < 0.0f)
                add("筋かい入り耐力壁の巾は 90cm 以上とする");
            else if (R1(len - 2.0f) > 0.0f)
                add("筋かい入り耐力壁は 200cm 以下ごとに柱を設ける");
            if (R1(ratio - 3.5f) > 0.0f) add("筋かい入り耐力壁の高さ巾比は 3.5 以下とする");
        }
    } else {
        add("耐力壁の長さが０ ");
    }

    const int16_t dir = MemberDirection(m);
    const bool inclined = m.p4 != 0.0f;
    if ((dir == 1 || dir == 2) && inclined) {
        // A wall of direction 1 leans in X and is compared with the columns' p3; one of direction
        // 2 leans in Y and is compared with p4.
        const bool alongY = dir == 1;
        if (m.p5 == 0.0f)
            add(alongY ? "X方向傾斜寸法が設定されていません" : "Y方向傾斜寸法が設定されていません");
        // An end without a column is reported by the end-column test below.
        auto column = [&](float x, float y, const char* side) {
            const int32_t c = ColmAtPoint(x, y, s);
            MemberRec col;
            if (c <= 0 || !MemberGet(kind::kColm, s, c, col)) return;
            const float offset = alongY ? col.p3 : col.p4;
            // The column must be shifted as far as the wall leans, to three decimals, and a shift
            // of zero is reported even if the wall's p5 is zero too.
            if (offset == 0.0f || !ZeroAt(offset - m.p5, 3))
                add(std::string(side) + std::to_string(c) +
                    (alongY ? "のX方向移動量が異なるかゼロです"
                            : "のY方向移動量が異なるかゼロです"));
        };
        column(m.x1, m.y1, "始点側柱No.");
        column(m.x2, m.y2, "終点側柱No.");
    } else if (dir == 3 || dir == 4) {
        if (inclined) add("斜め方向は傾斜軸組に出来ません");
        if (m.p5 != 0.0f) add("斜め方向は傾斜寸法を設定出来ません");
    }
    if (inclined) {
        // The offset is the run and the wall height the rise, and the absolute value makes the
        // side of the lean irrelevant. Rounding to three places keeps float noise from reporting a
        // wall at exactly 60.
        const float angle = RoundTo(VectorAngle(std::fabs(m.p5), h, true), 3);
        if (std::fabs(angle) < 60.0f) add("60未満は傾斜軸組としません");
    }

    // A negative number tells the check that the wall is a quasi-bearing one. Results not listed
    // here, such as 0 or 3, add no line.
    switch (EwallEndColmCheck(s, k == kind::kPEwall ? -n : n)) {
        case 1:
            add("始点柱が傾斜している");
            break;
        case 2:
            add("終点柱が傾斜している");
            break;
        case 4:
        case 5:
        case 6:
            add("面がねじれている");
            break;
        case -1:
            add("始点柱がない");
            break;
        case -2:
            add("終点柱がない");
            break;
        default:
            break;
    }
    return f.empty() ? "" : header + kCrLf + f;
}

std::string EwallDataCheck() {
    std::string out;
    // The beam test below uses s > lowest: a value of 1 tests lower beams from storey 2 up, while
    // 3 leaves storeys 1 to 3 untested.
    const int16_t lowest = LowestBeamStorey();
    const int16_t app = AppKind();
    // Types 1 and 3 need the upper and lower beam tests only when one of the two outputs is
    // switched on.
    const bool beamTests = app == 2 || app == 4 ||
                           ((app == 1 || app == 3) &&
                            (gCheckContext.zaiJikuGumiOut > 0 || gCheckContext.zaiFuseZuOut > 0));
    for (int16_t s = gModel.StoreyCount; s >= gModel.FirstWoodStorey; --s) {
        bool x = false, y = false;
        EachWall(kind::kEwall, s, [&](int32_t n, const MemberRec& w) {
            out += EwallRuleCheck(s, n, w, kind::kEwall);
            const int16_t dir = MemberDirection(w);
            // A diagonal wall, direction 3 or 4, counts for both X and Y. A storey without bearing
            // walls is therefore reported once for each direction.
            y |= dir == 1 || dir == 3 || dir == 4;
            x |= dir == 2 || dir == 3 || dir == 4;
            if (!beamTests) return;
            const std::string prefix = LevelName(s) + " 耐力壁:No." + std::to_string(n);
            const int32_t above = BeamUnder(w, static_cast<int16_t>(s + 1));
            if (above == 0) {
                out += prefix + " の上梁がない" + kCrLf;
            } else {
                // The result is -1 for a sloping beam and a positive beam number for a level
                // mismatch; 0 adds nothing. EwallKaiDiffSet reads storey, wall and beam back from
                // the mismatch line, so its text, the "No." before the wall number and the "(Gno="
                // part must stay in step with ParseGirdLevelFinding.
                const GirdRef d = GirdLevelDiffer(s + 1, above, w.p3);
                if (d == -1)
                    out += prefix + " の上梁に勾配が付いている" + kCrLf;
                else if (d > 0)
                    out += prefix + " の上梁ﾚﾍﾞﾙと耐力壁の階高差が合わない" +
                           "(Gno=" + std::to_string(d) + ")" + kCrLf;
            }
            // A quasi-bearing wall along the same line must have the same height difference p3, to
            // three decimals.
            const int32_t q = PEwallAlongEwall(s, n);
            MemberRec qw;
            if (q > 0 && MemberGet(kind::kPEwall, s, q, qw) && !ZeroAt(w.p3 - qw.p3, 3))
                out += prefix + " と同一個所の準耐力壁の階高差が合わない" + kCrLf;
            if (s > lowest && (s > 2 || !Mixed() || MixSwitchOn()) && BeamUnder(w, s) == 0)
                out += prefix + " の下梁がない" + kCrLf;
        });
        if (!x) out += "耐力壁  X方向　" + LevelName(s) + " に設定されていません" + kCrLf;
        if (!y) out += "耐力壁  Y方向　" + LevelName(s) + " に設定されていません" + kCrLf;
    }
    return out;
}

std::string PEwallDataCheck() {
    // Returns nothing when quasi-bearing walls are not part of the calculation.
    if (gCheckContext.calcPEwall == 0) return "";
    if (HinBraceCount() == 0) return std::string("準耐力壁の仕様が登録されていません") + kCrLf;
    std::string out;
    const int16_t lowest = LowestBeamStorey();
    const int16_t app = AppKind();
    for (int16_t s = gModel.StoreyCount; s >= gModel.FirstWoodStorey; --s) {
        bool any = false;
        EachWall(kind::kPEwall, s, [&](int32_t n, const MemberRec& w) {
            any = true;
            out += EwallRuleCheck(s, n, w, kind::kPEwall);
            // The beam tests run for application kinds 2 and 4 here; the output switches that
            // enable them for bearing walls have no effect.
            if (app != 2 && app != 4) return;
            const std::string prefix = LevelName(s) + " 準耐力壁:No. " + std::to_string(n);
            if (BeamUnder(w, static_cast<int16_t>(s + 1)) == 0)
                out += prefix + " の上梁がない" + kCrLf;
            if (s > lowest && BeamUnder(w, s) == 0) out += prefix + " の下梁がない" + kCrLf;
        });
        if (!any) out += "準耐力壁が " + LevelName(s) + " に設定されていません" + kCrLf;
    }
    return out;
}

std::string EwallGirdEffectCheck() {
    std::string out;
    const bool mixed = Mixed();
    // The value is handed on to EwallGirdCheck, which is called with 2 only in a mixed structure
    // with all its switches off.
    const int16_t a = mixed && !MixSwitchOn() ? int16_t{2} : int16_t{1};
    for (int16_t s = gModel.StoreyCount; s >= 1; --s) {
        // In a mixed structure, storeys 1 and 2 are skipped unless the first-floor output or a
        // timber second floor asks for them. Condition V4 alone does not bring them in, although
        // it does change a above.
        if (!(s > 2 || !mixed || gCheckContext.mix1FOut != 0 || TimberSecondFloor())) continue;
        EachWall(kind::kEwall, s, [&](int32_t n, const MemberRec& w) {
            static const char* const kText[] = {"", " は下梁が有効でない", " は上梁が有効でない",
                                                " は下梁上梁が有効でない"};
            // The result indexes kText: 1 for the lower beam, 2 for the upper, 3 for both. The
            // range test keeps other values out of the array.
            const int16_t r = EwallGirdCheck(s, w, a);
            if (r >= 1 && r <= 3)
                out += LevelName(s) + " 耐力壁:No. " + std::to_string(n) + kText[r] + kCrLf;
        });
    }
    return out;
}

std::string EwallBairituCheck() {
    std::string lines;
    const WallSpecSource& src = Specs();
    for (int16_t s = gModel.FirstWoodStorey; s <= gModel.StoreyCount; ++s) {
        EachWall(kind::kEwall, s, [&](int32_t n, const MemberRec& w) {
            const int16_t spec = SpecNo(w.p1);
            float m1 = 0, m2 = 0;
            if (src.ewallBairitu) {
                m1 = src.ewallBairitu(spec, 1, s, n);
                m2 = src.ewallBairitu(spec, 2, s, n);
            }
            // The larger of the two values from the callback counts, not their sum.
            const float m = m1 >= m2 ? m1 : m2;
            float q = 0;
            // The quasi-bearing wall along the same line adds its value only when such walls are
            // calculated.
            const int32_t qn = gCheckContext.calcPEwall != 0 ? PEwallAlongEwall(s, n) : 0;
            if (qn > 0 && src.hinBraceWallValue) q = src.hinBraceWallValue(s, qn);
            // The limit itself passes: 5.0 with 2.0 gives no line, 5.0 with 2.5 does.
            if (!(m + q > 7.0f)) return;
            lines += LevelNameF(s) + " 耐力壁No." + std::to_string(n) + "(" + ShortestText(m) + ")";
            if (qn > 0)
                lines += " + 準耐力壁No." + std::to_string(qn) + "(" + ShortestText(q) + ")";
            lines += kCrLf;
        });
    }
    return lines.empty() ? "" : std::string("壁倍率が 7.0 超の耐力壁") + kCrLf + lines;
}

std::string EwallAngleCheck() {
    const WallSpecSource& src = Specs();
    if (!src.keisyaJikuFactor) return "";
    std::string walls, quasi;
    for (int16_t s = 1; s <= gModel.StoreyCount; ++s) {
        for (const int16_t k : {kind::kEwall, kind::kPEwall}) {
            std::string& list = k == kind::kEwall ? walls : quasi;
            EachWall(k, s, [&](int32_t n, const MemberRec&) {
                float offset = 0;
                // A factor of exactly 0 marks the wall as without effect. The call also fills in
                // the offset shown in the list, and a quasi-bearing wall is passed as a negative
                // number.
                if (src.keisyaJikuFactor(s, k == kind::kEwall ? n : -n, offset) != 0.0f) return;
                list += " " + LevelNameF(s) + "-No." + std::to_string(n) + "(" +
                        FormatNumber(offset, "0.000") + ")";
            });
        }
    }
    std::string out;
    if (!walls.empty()) out += std::string("耐力壁60度未満で無効データ") + kCrLf + walls + kCrLf;
    if (!quasi.empty()) out += std::string("準耐力壁60度未満で無効データ") + kCrLf + quasi;
    return out;
}

// Direction 0 reads conditions 2 and 3, any other direction 0 and 1. Both outputs are cleared
// first, so they hold 0 in simplified mode or without a document. The return value is their sum,
// so two conditions of 1 give 2.
int16_t HensinConditionGet(ProjectData* doc, int16_t direction, int16_t& first, int16_t& second) {
    first = second = 0;
    const bool simplified = (CurrentAppType == 1 || CurrentAppType == 3) && EasyMode == 1;
    if (simplified || !doc) return 0;
    first = doc->CalcCondition_Hensin(direction == 0 ? 2 : 0);
    second = doc->CalcCondition_Hensin(direction == 0 ? 3 : 1);
    return static_cast<int16_t>(first + second);
}

// ---- settling beam levels against the walls' storey-height differences ----

namespace {

constexpr std::string_view kKaiDiff = "階高差";
// Must match the text EwallDataCheck writes, character for character. It also has to contain
// kKaiDiff, or KaiDiffLines would drop the line before it is parsed.
constexpr std::string_view kGirdLevelFinding = " の上梁ﾚﾍﾞﾙと耐力壁の階高差が合わない";

// The lines of a check text that report height differences, each with CR LF.
std::string KaiDiffLines(const std::string& text) {
    std::string out;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t eol = text.find('\n', pos);
        // A last line without a line feed is still taken.
        if (eol == std::string::npos) eol = text.size();
        std::string line = text.substr(pos, eol - pos);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Every kept line gets its own CR LF; EwallKaiDiffSet relies on that when it searches for
        // the end of a line.
        if (line.find(kKaiDiff) != std::string::npos) out += line + kCrLf;
        pos = eol + 1;
    }
    return out;
}

// Leading decimal digits from pos on; -1 when there are none.
int32_t DigitsAt(const std::string& s, size_t pos) {
    int32_t v = 0;
    size_t i = pos;
    // Stopping after six digits keeps the value within int32_t.
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9' && i - pos < 6; ++i)
        v = v * 10 + (s[i] - '0');
    return i == pos ? -1 : v;
}

// Storey, wall and beam of a line "<s>階 耐力壁:No.<n> の上梁ﾚﾍﾞﾙと…(Gno=<g>)".
bool ParseGirdLevelFinding(const std::string& line, int& storey, int32_t& wall, int32_t& gird) {
    if (line.find(kGirdLevelFinding) == std::string::npos) return false;
    const size_t gno = line.find("(Gno=");
    const size_t dot = line.find('.');
    if (gno == std::string::npos || dot == std::string::npos || line.empty()) return false;
    // The storey is the line's first character and the wall number follows the first full stop.
    // "2階 耐力壁:No.12 …(Gno=7)" gives storey 2, wall 12 and beam 7.
    storey = line[0] - '0';
    wall = DigitsAt(line, dot + 1);
    gird = DigitsAt(line, line.find('=', gno) + 1);
    return storey >= 1 && storey <= 3 && wall > 0 && gird > 0;
}

}  // namespace

// Settles the reported differences in one direction: mode 1 moves the beam to the wall's height
// difference, any other mode moves the wall to the beam. The findings are taken as text before
// anything is changed, so edits do not disturb the list being worked through.
void EwallKaiDiffSet(int16_t mode) {
    const std::string findings = KaiDiffLines(EwallDataCheck());
    if (findings.empty()) return;

    MemberArray& walls = gMembers.plain[kind::kEwall];
    MemberArray& quasi = gMembers.plain[kind::kPEwall];
    MemberArray& beams = gMembers.plain[kind::kGird];
    size_t pos = 0;
    while (pos < findings.size()) {
        const size_t eol = findings.find("\r\n", pos);
        const std::string line = findings.substr(pos, eol - pos);
        pos = eol + 2;
        int s = 0;
        int32_t w = 0, b = 0;
        // Lines about a quasi-bearing wall name no beam and are passed over; if the difference is
        // still there, the second check shows it.
        if (!ParseGirdLevelFinding(line, s, w, b)) continue;
        // A finding that names no stored member is stale; leave it.
        if (!walls.Has(s, w) || !beams.Has(s + 1, b)) continue;
        MemberRec& wall = walls.At(s, w);
        // The upper beam of a wall on storey s belongs to level s + 1.
        MemberRec& beam = beams.At(s + 1, b);
        if (!IsUsedSlot(wall.x1) || !IsUsedSlot(beam.x1)) continue;
        const int32_t q = PEwallAlongEwall(s, w);
        MemberRec* qw = q > 0 && quasi.Has(s, q) ? &quasi.At(s, q) : nullptr;
        if (mode == 1) {
            // Without a quasi-bearing wall the difference compares with itself and is zero, so the
            // beam is set. If the two walls disagree there is no single height to take, and the
            // beam stays as it is.
            const float qDiff = qw ? qw->p3 : wall.p3;
            if (ZeroAt(wall.p3 - qDiff, 3)) beam.p4 = beam.p5 = wall.p3;
        } else if (ZeroAt(beam.p4 - beam.p5, 3)) {
            // Reached only when both beam ends, p4 and p5, agree to three decimals. A sloping beam
            // has no one level to give, so its wall is left alone.
            wall.p3 = beam.p4;
            if (qw) qw->p3 = beam.p4;
        }
    }
    // Never lowers the mark of an edit made before.
    if (gModel.DataChangedState == 0) gModel.DataChangedState = 1;

    // The check runs again on the changed model, so the answer window lists what could not be
    // settled and the message appears only when nothing is left.
    const std::string left = KaiDiffLines(EwallDataCheck());
    if (!left.empty())
        Answers().AnswerSet("梁レベル・耐力壁階高差", left, nullptr, 0);
    else
        MsgBox("梁レベル・耐力壁階高差を設定しました");
}

}  // namespace zel
