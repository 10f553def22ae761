// The level tools of ridges: ridges entered as a polyline whose levels
// follow the roof pitch, levels set along a chain of picked ridges, and the
// roof plane made from a closed chain.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/numrules.h"
#include "document/vqdezedado.h"
#include "editor/cadin.h"
#include "loads/roof_checks.h"
#include "model/cadfunc.h"
#include "model/member_lookup.h"
#include "model/model_store.h"
#include "model/screen_terms.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "project/vqgene.h"

namespace zel {

namespace {

constexpr const char* kUndoTitle = "棟ﾚﾍﾞﾙ設定";
constexpr const char* kLevelTitle = "棟ﾚﾍﾞﾙ計算";

// Positions are compared at three decimals, so ends 0.0004 apart count as one point; levels are
// rounded to four decimals before they are stored.
float R3(float v) { return RoundTo(v, 3); }
float R4(float v) { return RoundTo(v, 4); }
bool Zero3(float v) { return R3(v) == 0; }

// The options of the level frame: 0 "南/東(+)", 1 "北/西(-)", 2 "軒先".
int16_t NewsOption(const UiState& ui) {
    // Option 2 is tested first and wins over the others; with no button set the answer is 0.
    if (ui.Control("optNews(2)").value != 0) return 2;
    if (ui.Control("optNews(1)").value != 0) return 1;
    return 0;
}
// The roof plane falls along Y ("Y" chosen) rather than along X.
bool FallsAlongY(const UiState& ui) { return ui.Control("optXY(1)").value != 0; }
bool RoofPlaneAdd(const UiState& ui) { return ui.Control("chkYanemen").value != 0; }

// The project's roof pitch as rise per metre.
float PitchPerMetre() {
    // A pitch value of 4 gives 0.4 per metre. Without a document or its general items the pitch is
    // 0, and the calculated levels stay flat.
    VQdezeDado* doc = Document();
    return doc && doc->Gene() ? doc->Gene()->Yanekoubai() / 10 : 0.0f;
}

// A level differing from the given one by less than a millimetre is that level.
float NearLevel(float v, float a) {
    // With a = 3.1234 and v = 3.123 the difference is -0.0004, so a is returned. A difference that
    // rounds to 0 at four decimals returns v itself.
    const float d = R4(v - a);
    return d != 0 && std::fabs(d) < 0.001f ? a : v;
}

std::string LevelText(float v) { return ShortestText(v); }

}  // namespace

// ---- ridges along a polyline ----

void CadIn::RidgePolylineSet() {
    // Runs in two stages: every segment and level is worked out in segs first, and the model is
    // written only after the limit check and the user's yes. A cancel before that leaves the
    // stored ridges untouched.
    CadInputState& in = input_;
    const std::vector<Point> pt = in.points;
    const float a = PropertyValue(0), e = PropertyValue(1), t = PropertyValue(2);
    const int16_t news = NewsOption(ui);
    const auto cancel = [this] {
        InputPointsClear();
        InputCancel(1);
    };
    // The first segment runs along the eave or the ridge: it has one level.
    // Two levels would start the second segment at one and count its end
    // from the other.
    if (R3(a - e) != 0) {
        MsgBox("同一レベルにしてください", kOkOnly | kExclamation);
        cancel();
        return;
    }
    if (pt.size() < 2) {
        cancel();
        return;
    }
    // Closing: the last return to the first point ends the polyline.
    size_t count = pt.size() - 1;
    // Searches backwards, so points entered after the last return are dropped: with six points
    // where pt[4] equals pt[0], count goes from 5 to 4. It stops at 2 because the end of the first
    // segment cannot close the line.
    for (size_t k = count; k >= 2; --k) {
        if (Zero3(pt[k].x - pt[0].x) && Zero3(pt[k].y - pt[0].y)) {
            count = k;
            break;
        }
    }
    const float dx1 = pt[1].x - pt[0].x, dy1 = pt[1].y - pt[0].y;
    // Levels change with y (1), with x (2) or not at all (0).
    int16_t axis = 0, code = 0;
    float sign = 0;
    if (!Zero3(dx1) && Zero3(dy1)) {
        axis = 1;
        if (news == 0) code = 4, sign = 1;
        if (news == 1) code = 8, sign = -1;
    } else if (Zero3(dx1)) {
        axis = 2;
        if (news == 0) code = 1, sign = 1;
        if (news == 1) code = 2, sign = -1;
    }
    const float k = PitchPerMetre();
    std::vector<MemberRec> segs;
    float c = a;
    for (size_t i = 1; i <= count; ++i) {
        MemberRec s;
        s.x1 = pt[i - 1].x;
        s.y1 = pt[i - 1].y;
        s.x2 = pt[i].x;
        s.y2 = pt[i].y;
        s.p5 = code;
        if (i == 1) {
            s.p1 = a;
            s.p2 = e;
            s.p3 = t;
        } else {
            const float dx = s.x2 - s.x1, dy = s.y2 - s.y1;
            s.p1 = segs.back().p2;
            // With option 0 the level rises towards larger y or smaller x. From c = 3.0 with k =
            // 0.4, a dy of 2 gives 3.8. The rounded result is carried on, so the next segment
            // starts exactly where this one ends.
            s.p2 = axis == 1 ? R3(c + dy * k * sign) : axis == 2 ? R3(c - dx * k * sign) : R3(c);
            c = s.p2;
        }
        segs.push_back(s);
    }

    // The levels of the sloping segments within the storey's limits.
    if (segs.size() >= 2) {
        float lowest = 10, highest = 0;
        // Starts at 1 because the first segment is not part of this check; a single segment is not
        // checked at all.
        for (size_t i = 1; i < segs.size(); ++i) {
            lowest = std::min({lowest, segs[i].p1, segs[i].p2});
            highest = std::max({highest, segs[i].p1, segs[i].p2});
        }
        const float eaves = memberDefaults.eavesHeight;
        // The highest level is tested only when the lowest passes, so one box at most appears,
        // headed by the level that failed.
        std::string found = MuneLevelCheck(kaiNo_, lowest, eaves, 1);
        if (!found.empty()) {
            found = "低いレベル：" + LevelText(lowest) + "\r\n" + found;
        } else {
            found = MuneLevelCheck(kaiNo_, highest, eaves, 1);
            if (!found.empty()) found = "高いレベル：" + LevelText(highest) + "\r\n" + found;
        }
        if (!found.empty()) {
            MsgBox(found, kOkOnly | kExclamation);
            cancel();
            return;
        }
    }
    if (MsgBox(std::to_string(count) + " ヶの棟を作成しました\r\n\r\n追加しますか",
               kYesNo | kInformation) != kResYes) {
        cancel();
        return;
    }

    // Taken after the last question and before the first write, so a cancelled entry leaves no
    // undo step.
    KindUndoPoint(kUndoTitle);
    MemberRec& last = segs.back();
    // Rounding to millimetres on the way can miss the start level: from 3.1234 up 0.8 is stored as
    // 3.923, and down again as 3.123. The last segment is put back on 3.1234 so the closed line
    // meets itself.
    last.p1 = NearLevel(last.p1, a);
    last.p2 = NearLevel(last.p2, a);
    std::vector<int32_t> chain;
    for (MemberRec s : segs) {
        // An end coordinate of exactly 0 stops the loop; the segments before it are already stored
        // and alone form the chain.
        if (s.x1 * s.x2 == 0 || s.y1 * s.y2 == 0) break;
        s.p1 = R4(s.p1);
        s.p2 = R4(s.p2);
        // A ridge already lying on this line keeps its number and is overwritten, so drawing over
        // an existing ridge does not add a second one.
        int32_t no = MemberSameLineFind(kind::kMune, kaiNo_, s, false);
        if (no == 0) no = MemberNextNo(kind::kMune, kaiNo_);
        MemberSet(kind::kMune, kaiNo_, no, s);
        chain.push_back(no);
    }
    gModel.DataChangedState = 2;
    InputPointsClear();
    zel::ListViewDataSet(*this);
    DrawSanFlor(kaiNo_);
    // The ridges made stay as the chain, not picked.
    in.chain = chain;
    // With picking off, RidgeChainLevelSet treats this chain as left over and sets only the
    // selected ridge.
    in.chainPicking = false;
    // Passing the chain's length names its last ridge as the start of the plane's list and skips
    // the search for the eave.
    if (RoofPlaneAdd(ui)) RoofPlaneFromChain(static_cast<int32_t>(chain.size()));
}

// ---- levels along a picked chain ----

void CadIn::RidgeChainLevelSet() {
    CadInputState& in = input_;
    float a = PropertyValue(0), e = PropertyValue(1), t = PropertyValue(2);
    const int16_t news = NewsOption(ui);
    const float k = PitchPerMetre();
    const auto end = [this] {
        InputCancel(0);
        zel::ListViewDataSet(*this);
        DrawSanFlor(kaiNo_);
    };
    if (!in.chainPicking) {
        // A chain a polyline left: the ridge of the current row alone.
        MemberRec m;
        const int32_t no = in.selected;
        if (no > 0 && no < 1000 && MemberGet(kind::kMune, kaiNo_, no, m) != 0) {
            // The length is taken along x, or along y when both x are equal; a slanting ridge
            // counts by its x extent. With a = 3, k = 0.4 and a length of 5, the end level is 5
            // for option 0 and 1 for the other options.
            float delta = std::fabs(m.x2 - m.x1);
            if (delta == 0) delta = std::fabs(m.y2 - m.y1);
            m.p1 = a;
            m.p2 = R4(delta * k * (news == 0 ? 1.0f : -1.0f) + a);
            m.p3 = 0;
            MemberSet(kind::kMune, kaiNo_, no, m);
            ui.ControlText("txtProperty(0)", FormatNumber(m.p1, "0.0000"));
            ui.ControlText("txtProperty(1)", FormatNumber(m.p2, "0.0000"));
            ui.ControlText("txtProperty(2)", FormatNumber(m.p3, "0.0000"));
            gModel.DataChangedState = 2;
        }
        end();
        return;
    }
    // Drops the undo point, so it belongs only after KindUndoPoint below. An empty text ends the
    // command without a box.
    const auto refuse = [&](const std::string& text) {
        if (!text.empty()) MsgBox(text, kOkOnly | kExclamation, kLevelTitle);
        CmdUndoClear();
        end();
    };

    KindUndoPoint(kUndoTitle);
    // Works on copies in chain order. The model is written only after every check has passed, so a
    // refusal halfway changes no level, and index i here must stay the ridge in.chain[i].
    std::vector<MemberRec> ridges;
    for (const int32_t no : in.chain) {
        MemberRec m;
        if (MemberGet(kind::kMune, kaiNo_, no, m) == 0 || !IsUsedSlot(m.x1)) {
            refuse("");
            return;
        }
        ridges.push_back(m);
    }
    if (ridges.empty()) {
        refuse("");
        return;
    }
    MemberRec& first = ridges.front();
    // Levels already stored on the first ridge win over the panel's values; those serve only when
    // both of its levels are 0.
    if (first.p1 != 0 || first.p2 != 0) {
        a = first.p1;
        e = first.p2;
        t = first.p3;
    }
    if (R3(a - e) != 0) {
        const int answer = MsgBox(
            "始点ﾚﾍﾞﾙと終点ﾚﾍﾞﾙが異なります。\r\n始点ﾚﾍﾞﾙで設定します。\r\n"
            "終点ﾚﾍﾞﾙで設定するとき、「いいえ」を\r\n設定しない場合、「ｷｬﾝｾﾙ」を押してください。",
            kYesNoCancel | kInformation, kLevelTitle);
        if (answer == kResCancel) {
            CmdUndoClear();
            end();
            return;
        }
        // The first ridge must be level, so one value goes to both ends: with 3.0 and 3.5, No
        // gives 3.5 and Yes gives 3.0.
        if (answer == kResNo) {
            a = e;
        } else {
            e = a;
        }
    }
    first.p1 = R4(a);
    first.p2 = R4(e);
    first.p3 = R4(t);

    // The first ridge fixes the axis the levels change along and the end
    // the chain goes on from.
    const bool hasX = !Zero3(first.x2 - first.x1), hasY = !Zero3(first.y2 - first.y1);
    if (hasX && hasY) {
        refuse("1 番目の材が斜めでは棟ﾚﾍﾞﾙ計算は出来ません。");
        return;
    }
    if (!hasX && !hasY) {
        refuse("1 番目の材が点では棟ﾚﾍﾞﾙ計算は出来ません。");
        return;
    }
    const bool alongX = hasX;  // levels then change with y
    float sign;
    Point at;
    const Point s{first.x1, first.y1}, f{first.x2, first.y2};
    if (alongX) {
        const bool startLarger = s.x > f.x;
        // Option 0 goes on from the end with the larger coordinate, the other options from the
        // smaller one, whichever way the ridge was drawn: x from 2 to 6 continues at 6 for option
        // 0.
        at = news == 0 ? (startLarger ? s : f) : (startLarger ? f : s);
        sign = news == 0 ? -1.0f : 1.0f;
    } else {
        const bool startLarger = s.y > f.y;
        at = news == 0 ? (startLarger ? s : f) : (startLarger ? f : s);
        sign = news == 0 ? 1.0f : -1.0f;
    }
    float current = a;
    for (size_t i = 1; i < ridges.size(); ++i) {
        MemberRec& r = ridges[i];
        // Either end may touch the joint, so a ridge drawn in the opposite direction still fits
        // the chain.
        const bool fromStart = Zero3(r.x1 - at.x) && Zero3(r.y1 - at.y);
        const bool fromEnd = Zero3(r.x2 - at.x) && Zero3(r.y2 - at.y);
        if (!fromStart && !fromEnd) {
            // The numbers shown are places in the chain counted from 1, not ridge numbers. A wrong
            // direction option also ends here, since it makes the chain leave the first ridge at
            // its other end.
            refuse(std::to_string(i) + " 番目と " + std::to_string(i + 1) +
                   " 番目の端点が一致せず連続しません。\r\n端点を修正ください。\r\nまたは、ﾔﾈ面の方"
                   "向指定が異なります。");
            return;
        }
        const Point far = fromStart ? Point{r.x2, r.y2} : Point{r.x1, r.y1};
        // Measured from the joint back to the far end, the reverse of the polyline's difference,
        // hence the opposite signs above. From y = 1 to y = 3 the run is -2; with sign -1 and k =
        // 0.4 the level rises by 0.8.
        const float run = alongX ? at.y - far.y : at.x - far.x;
        const float level = Zero3(run) ? current : current + run * k * sign;
        (fromStart ? r.p1 : r.p2) = R4(current);
        (fromStart ? r.p2 : r.p1) = R4(level);
        r.p3 = 0;
        at = far;
        // The unrounded level is carried on, so the four-decimal rounding of the stored values
        // does not add up along the chain.
        current = level;
    }
    MemberRec& last = ridges.back();
    last.p1 = NearLevel(last.p1, a);
    last.p2 = NearLevel(last.p2, a);

    const float eaves = memberDefaults.eavesHeight;
    // Both ends of every ridge are tested, the first ridge included; the second end is skipped
    // when it has the same level.
    for (const MemberRec& r : ridges) {
        std::string found = MuneLevelCheck(kaiNo_, r.p1, eaves, 1);
        if (found.empty() && r.p2 != r.p1) found = MuneLevelCheck(kaiNo_, r.p2, eaves, 1);
        if (!found.empty()) {
            MsgBox(found, kOkOnly | kExclamation, kLevelTitle);
            CmdUndoClear();
            end();
            return;
        }
    }
    for (size_t i = 0; i < ridges.size(); ++i)
        MemberSet(kind::kMune, kaiNo_, in.chain[i], ridges[i]);
    MsgBox(std::to_string(ridges.size()) + "ヶの棟レベルを設定しました", kOkOnly | kInformation,
           kLevelTitle);
    gModel.DataChangedState = 2;
    // RoofPlaneFromChain cancels the input and redraws on each of its exits, so end() is needed
    // only when no plane is made.
    if (RoofPlaneAdd(ui)) {
        RoofPlaneFromChain(0);
    } else {
        end();
    }
}

// ---- the roof plane over a chain ----

void CadIn::RoofPlaneFromChain(int32_t first) {
    CadInputState& in = input_;
    // The parameter first is a place in this list counted from 1, not a ridge number; 0 asks for
    // the search below.
    const std::vector<int32_t> chain = in.chain;
    const auto end = [this, &chain](bool changed) {
        if (changed && !chain.empty()) gModel.DataChangedState = 2;
        InputCancel(0);
        zel::ListViewDataSet(*this);
        DrawSanFlor(kaiNo_);
        RoofChainHint();
    };
    const bool alongY = FallsAlongY(ui);
    const int16_t news = NewsOption(ui);
    const auto n = static_cast<int32_t>(chain.size());
    if (first == 0) {
        // The eave: the lowest of the ridges across the fall.
        float lowest = 20;
        for (int32_t i = 0; i < n; ++i) {
            MemberRec m;
            if (MemberGet(kind::kMune, kaiNo_, chain[static_cast<size_t>(i)], m) == 0) continue;
            const bool across = alongY ? Zero3(m.y1 - m.y2) : Zero3(m.x1 - m.x2);
            const float low = std::min(m.p1, m.p2);
            // The strict comparison keeps the earliest of equally low ridges. Across the fall
            // means equal y when the plane falls along y, and equal x otherwise.
            if (across && low < lowest) {
                lowest = low;
                first = i + 1;
            }
        }
        if (first == 0 && n > 2) {
            MsgBox("屋根面の流れ方向に直交する棟がありません。\r\n屋根面設定をキャンセルします",
                   kOkOnly | kExclamation);
            end(false);
            return;
        }
    }
    // A plane needs at least three ridges; a shorter chain ends here without a message.
    if (n <= 2 || first < 1 || first > n) {
        end(false);
        return;
    }
    std::string list;
    for (int32_t j = 0; j < n; ++j) {
        if (!list.empty()) list += ",";
        // Turns the closed chain so that it begins at first: ridges 5, 6, 7, 8 with first = 3
        // become "7,8,5,6".
        list += std::to_string(chain[static_cast<size_t>((first - 1 + j) % n)]);
    }
    std::vector<int32_t> found;
    const std::string repeats = YaneMemDupCheck(kaiNo_, list, found);
    // No plane found means a new one, whose list must then pass its own check. Exactly one is
    // reused if it has the same face, and more than one is refused.
    if (found.empty()) {
        const std::string bad = MuneListCheck(kaiNo_, list);
        if (!bad.empty()) {
            MsgBox(bad, kOkOnly | kExclamation);
            end(false);
            return;
        }
    } else if (found.size() > 1) {
        MsgBox(repeats, kOkOnly | kExclamation);
        end(false);
        return;
    }
    // The code is stored in i3 and is also the index into kFaces, so the two must keep the same
    // order.
    const int16_t code = news == 2 ? 0 : alongY ? (news == 0 ? 3 : 4) : (news == 0 ? 1 : 2);
    int32_t no = 0;
    if (found.size() == 1) {
        PolyRec old;
        PolyMemberGet(kind::kYanemem, kaiNo_, found.front(), old);
        if (old.i3 != code) {
            MsgBox(repeats +
                       "面が異なりますので屋根面設定をキャンセルします\r\n屋根面を再設定ください",
                   kOkOnly | kExclamation);
            end(false);
            return;
        }
        no = found.front();
    } else {
        no = MemberNextNo(kind::kYanemem, kaiNo_);
    }
    static const char* const kFaces[] = {"ﾀﾞﾐｰ", "東面", "西面", "南面", "北面"};
    const std::string question =
        code == 0 ? std::string(kFaces[0]) + "として追加します"
                  : std::string("屋根面方向:\r\n") + kFaces[code] + "として追加します";
    if (MsgBox(question, kYesNo | kInformation) != kResYes) {
        end(false);
        return;
    }
    // The points go in first and the record is then read back, so that writing the face code keeps
    // them; storing a fresh PolyRec instead would overwrite them.
    YanememPointsSet(no, list);
    PolyRec plane;
    PolyMemberGet(kind::kYanemem, kaiNo_, no, plane);
    plane.i3 = code;
    PolyMemberSet(kind::kYanemem, kaiNo_, no, plane);
    end(true);
}

// ---- the help line of the roof-plane mode ----

void CadIn::RoofChainHint() {
    // RoofPlaneFromChain calls this on every exit, also when ridges are the current kind; the
    // message line is then left alone.
    if (member_ != kind::kYanemem) return;
    const CadInputState& in = input_;
    std::string text;
    if (!in.chainPicking || in.chain.empty()) {
        // What a new user does not find by trying: the Shift of the pick.
        text +=
            "屋根面は面ごとに作ります。\r\n"
            "1. 左で流れ(X/Y)と向きを選ぶ\r\n"
            "2. Shift+クリックで面を囲む線を順に\r\n"
            "3. 最初の線をもう一度クリック\r\n"
            "南面: Y 南/東  北面: Y 北/西  東面: X 南/東  西面: X 北/西";
    } else {
        std::string picked;
        for (const int32_t no : in.chain)
            picked += (picked.empty() ? "No." : ", No.") + std::to_string(no);
        text += "屋根面の線: " + picked + " (" + std::to_string(in.chain.size()) + " 本)\r\n";
        // The line the last click took, where the plan shows it.
        const bool inChain =
            std::find(in.chain.begin(), in.chain.end(), in.selected) != in.chain.end();
        // Falls back to the last ridge of the chain when the selected one is not in it; the branch
        // above guarantees that the chain is not empty.
        const int32_t taken = inChain ? in.selected : in.chain.back();
        MemberRec m;
        if (MemberGet(kind::kMune, kaiNo_, taken, m) != 0)
            text += "取った線: No." + std::to_string(taken) + " " + PlanPointName(m.x1, m.y1) +
                    "～" + PlanPointName(m.x2, m.y2) + "\r\n";
        text += "Shift+クリックで次の線、\r\n囲んだら最初の No." +
                std::to_string(in.chain.front()) + " をクリック(3 本以上)";
    }
    ui.ControlText("txtMsg", text);
}

}  // namespace zel
