// Commands that make members from other members: the confirmation of the
// cross-point adjustment and the split, the lines made from the seismic
// areas and the ridge dialog, parallel lines, and the record helpers of the
// ridge generator.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "common/numrules.h"
#include "common/vqmylib_text.h"
#include "document/vqdezedado.h"
#include "editor/cadin.h"
#include "editor/kind_sort.h"
#include "editor/mune_form.h"
#include "editor/range_commands.h"
#include "model/axis_coord.h"
#include "model/cadfunc.h"
#include "model/model_store.h"
#include "model/store_range.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "project/vqgene.h"

namespace zel {

namespace {

// Lines are accepted up to this far beyond the plan origin (m).
constexpr float kPlanExtent = 100.0f;

}  // namespace

// Draws the found member or members as a preview, asks for confirmation and, on yes, hands both
// records and the crossing point to MemberSplitCross. A second of 0 means that only one member was
// found: b is then neither shown nor named. The mode "cut" changes just the wording here and is
// passed on; any other mode is titled as a cross-point adjustment. Returns 1 after a confirmed
// change and 0 when the user declines.
int16_t CadIn::CrossCutConfirm(int32_t first, int32_t second, const MemberRec& a,
                               const MemberRec& b, float x, float y, const std::string& mode) {
    std::vector<MemberRec> shown{a};
    if (second != 0) shown.push_back(b);
    TmpLoadValueDataDraw(shown, 0);
    const std::string name = kindTable[static_cast<size_t>(member_)].name;
    std::string question = name + " No." + std::to_string(first);
    if (second != 0) question += " と  No." + std::to_string(second);
    question += " を検索しました\r\nよろしいですか";
    std::string title, undoTitle;
    if (mode == "cut") {
        title = name + " No." + std::to_string(first);
        if (second != 0) title += "と No." + std::to_string(second);
        title += " の分割";
        undoTitle = name + " の分割";
    } else {
        title = undoTitle = name + " の交点調整";
    }
    int16_t done = 0;
    if (MsgBox(question, kYesNo | kInformation, title) == kResYes) {
        // The undo point has to be set before MemberSplitCross changes the members; taken
        // afterwards it would hold the changed state.
        KindUndoPoint(undoTitle);
        MemberSplitCross(*this, first, second, a, b, x, y, mode);
        KindSort(member_);
        zel::ListRowActivate(*this, ListRowOfMember(first), 0);
        done = 1;
    }
    // From here on the steps run for both answers, so a declined question also ends the input and
    // the multiple selection.
    InputCancel(1);
    zel::ListMultiSelect(*this, false);
    CrossOffMode(1);
    return done;
}

// ---- lines from the seismic areas and the ridge dialog ----

void CadIn::mnuLineMake_Click(int16_t index) {
    // Items 1 and 2 have no target kind, which is why kTargets holds 0 for them. They leave before
    // anything is cleared, and the range test that follows keeps the array access within 0 to 5.
    if (index == 1 || index == 2) return;
    static const int16_t kTargets[] = {kind::kWall, 0, 0, kind::kMune, kind::kMune, kind::kBwall};
    if (index < 0 || index > 5) return;
    CmdUndoClear();
    std::vector<MemberRec> lines;
    // A 0 covers a declined question as well as an empty result. The vector may still hold lines
    // then, so the return value decides and not lines.empty().
    if (LineMakeRun(index, lines) == 0) return;
    std::string title = ui.Menu(MenuName("mnuLineMake", index)).caption;
    // Cuts the access key off the caption: "ABC(&D)" becomes "ABC". Without a bracket find gives
    // npos and the whole caption stays.
    title = title.substr(0, title.find('('));
    const int16_t target = kTargets[index];
    int32_t no = MemberNextNo(target, kaiNo_);
    if (no <= 0) return;
    // Lines marked as duplicates (x1 below 0) are left out; every other one
    // must land where the store holds it, or none is made.
    for (MemberRec& line : lines) {
        if (!(line.x1 > 0)) continue;
        // The ends are snapped before the check so that StoreFaultPoint judges the same
        // coordinates that MemberSet receives further down.
        line.x1 = GosaSnap(0, line.x1);
        line.y1 = GosaSnap(1, line.y1);
        line.x2 = GosaSnap(0, line.x2);
        line.y2 = GosaSnap(1, line.y2);
        PointFault f = PointFault::kNone;
        // A negative result means that both ends can be stored; 0 names the first end and any
        // other value the second, which picks the coordinates for the report. This loop finishes
        // before the backup and the first MemberSet, so a refused line leaves the store as it was.
        const int point = StoreFaultPoint(target, line, &f);
        if (point < 0) continue;
        MsgBox(title + "できません。\r\n\r\n" +
                   StoreRangeReport({{target, kaiNo_, 0, point, f, point == 0 ? line.x1 : line.x2,
                                      point == 0 ? line.y1 : line.y2, 0}}),
               kOkOnly | kExclamation);
        DrawSanFlor(kaiNo_);
        return;
    }
    BackUpSave(title);
    // Room for the whole vector is an upper bound, since marked lines are skipped below. With no =
    // 5 and 3 lines the size asked for is 8, while at most the numbers 5 to 7 are written.
    MemberArrayRedim(target, no + static_cast<int32_t>(lines.size()));
    for (const MemberRec& line : lines) {
        if (!(line.x1 > 0)) continue;
        MemberSet(target, kaiNo_, no++, line);
    }
    MemberSort(target, 0);
    gModel.DataChangedState = 2;
    zel::ListViewDataSet(*this);
    DrawSanFlor(kaiNo_);
}

// Fills lines for one menu item and returns how many are to be stored. If the storey already has
// members of the current kind, the user must agree first, with "no" as the default button.
// CrossOffMode(0) and CrossOffMode(1) enclose the generation, so a new case must not return from
// inside the switch.
int32_t CadIn::LineMakeRun(int16_t index, std::vector<MemberRec>& lines) {
    lines.clear();
    if (ui.Control("txtDataNo").text.empty()) ui.ControlText("txtDataNo", "1");
    // The list shows the members of the kind being made.
    const int32_t rows = MemberCount(member_, kaiNo_);
    if (rows > 0 &&
        MsgBox(std::to_string(rows) +
                   "ヶ既存ﾃﾞｰﾀがあり、重複する可能性があります\r\n重複ﾃﾞｰﾀは削除ください\r\n"
                   "実行しますか?",
               kYesNo | kInformation | kDefaultButton2) != kResYes)
        return 0;
    CrossOffMode(0);
    int32_t n = 0;
    switch (index) {
        case 0:
            n = OutlineLineMake(kind::kWall, lines);
            break;
        case 3:
            n = OutlineLineMake(kind::kMune, lines);
            break;
        case 4:
            n = MuneAutoInput(lines);
            break;
        case 5:
            n = OutlineLineMake(kind::kBwall, lines);
            break;
        default:
            break;
    }
    CrossOffMode(1);
    return n;
}

// Lets the ridge dialog produce lines, marks those that repeat stored ridges and asks whether to
// register the rest. With 6 lines of which 2 are duplicates, the message names 6 and 2 and the
// result is 4. Needs at least one kEyane member on the storey.
int32_t CadIn::MuneAutoInput(std::vector<MemberRec>& lines) {
    if (MemberCount(kind::kEyane, kaiNo_) == 0) {
        MsgBox("地震用屋根ﾃﾞｰﾀが登録されていません", kOkOnly | kInformation);
        return 0;
    }
    MuneForm form;
    form.FormLoad(kaiNo_);
    if (dialogs.mune) {
        dialogs.mune(form);
    } else {
        // With no dialog connected the form is closed at once, and its lines are read in the same
        // way as after a real dialog.
        form.cmdClose_Click();
    }
    const int32_t n = form.MuneLinesGet(lines);
    int32_t result = 0;
    if (n > 0) {
        TmpLoadValueDataDraw(lines, 0);
        const int32_t same = DuplicateLineMark(kind::kMune, kaiNo_, lines);
        std::string text = std::to_string(n) + "個のﾃﾞｰﾀを作成しました。";
        if (same > 0) text += "\r\n" + std::to_string(same) + "個のﾃﾞｰﾀは既存と同じか重複しま す。";
        if (Platform::Messages().InfoYesNoBox(text, 2, "自動割付ﾃﾞｰﾀ確認", "登録", "登録しない") ==
            kResYes) {
            // Marked lines have a negative x1 and are not counted. If all of them are duplicates
            // the result is 0 even after "登録", and the caller stops before it touches the store.
            result = static_cast<int32_t>(std::count_if(
                lines.begin(), lines.end(), [](const MemberRec& r) { return r.x1 > 0; }));
        }
    }
    DrawSanFlor(kaiNo_);
    return result;
}

// Marks a line by negating its x1, which keeps the value readable as its magnitude, and returns
// how many were newly marked. Lines are compared with the stored members of the storey, not with
// one another. Already marked lines are skipped, so a second call cannot turn a mark back.
int32_t CadIn::DuplicateLineMark(int16_t k, int16_t level, std::vector<MemberRec>& lines) {
    if (MemberCount(k, level) == 0) return 0;
    int32_t count = 0;
    for (MemberRec& line : lines) {
        if (!(line.x1 > 0)) continue;
        bool same = false;
        EachUsedMember(k, level, [&](int32_t, const MemberRec& m) {
            if (same) return;
            // The sign of the relation is ignored: 8 and -8 both count as a duplicate, 6 and 11 do
            // not.
            const int16_t r = static_cast<int16_t>(std::abs(MemberRelation(line, m)));
            same = r >= 7 && r <= 10;
        });
        if (!same) continue;
        line.x1 = -line.x1;
        ++count;
    }
    return count;
}

// ---- parallel lines ----

void CadIn::mnuMakePara_Click() {
    const int16_t k = member_;
    const bool allowed = (k >= 2 && k <= 11) || k == kind::kMoya || k == kind::kYanemem ||
                         k == kind::kRcGird || k == kind::kWload || k == kind::kTempLine;
    if (!allowed) {
        MsgBox(kindTable[static_cast<size_t>(k)].name + " は平行線の作成は出来ません。",
               kOkOnly | kExclamation);
        return;
    }
    const int32_t selected = std::abs(input_.selected);
    MemberRec base;
    // The order of the tests matters: the number and the kind are checked before MemberGet, and
    // base.x1 is read only after MemberGet has filled the record.
    if (selected == 0 || selected > 1000 || !IsPlainKind(k) ||
        MemberGet(k, kaiNo_, selected, base) == 0 || !IsUsedSlot(base.x1)) {
        MsgBox("基本線を選択ください。", kOkOnly | kExclamation, "平行線の作成");
        return;
    }
    // The new lines replace what a pending command undo would restore: it
    // goes first, as with every single edit.
    if (cmdUndo.kind != 0 || !ui.Panel("cmd").empty()) CmdUndoClear();
    const std::optional<std::string> answer = Platform::Messages().InputBox(
        "終点に向かって右側の平行線作成を正とする間隔を入力\r\n"
        "複数作成の場合、半角ｺﾝﾏ区切り(または/)で指定",
        "平行線の作成", "");
    if (!answer || answer->empty()) return;
    std::string rest = *answer;
    const std::string sep = rest.find('/') != std::string::npos ? "/" : ",";
    bool made = false;
    while (!rest.empty()) {
        const std::string token = VQmyLib::TokenGet1(rest, sep);
        const double v = IsNumeric(token) ? Val(token) : 0;
        // Zero or text that is not a number ends the run, but lines stored before it stay: "1,x,2"
        // makes one line.
        if (v == 0) break;
        MemberRec line = base;
        SegmentShiftXY(line.x1, line.y1, line.x2, line.y2, static_cast<float>(v));
        line.x1 = RoundTo(line.x1, 4);
        line.y1 = RoundTo(line.y1, 4);
        line.x2 = RoundTo(line.x2, 4);
        line.y2 = RoundTo(line.y2, 4);
        // A line off the plan would be stored as an empty or deleted slot.
        const float limitX = gModel.AxisOrigin[0] + kPlanExtent;
        const float limitY = gModel.AxisOrigin[1] + kPlanExtent;
        // The finite test is needed because a NaN compares false with the limits and would pass
        // them.
        if (std::max(line.x1, line.x2) >= limitX || std::max(line.y1, line.y2) >= limitY ||
            !(std::isfinite(line.x1) && std::isfinite(line.y1))) {
            MsgBox("入力値が大きすぎます。", kOkOnly | kExclamation, "平行線の作成");
            break;
        }
        PointFault f = PointFault::kNone;
        if (const int point = StoreFaultPoint(k, line, &f); point >= 0) {
            MsgBox(StoreRangeReport({{k, kaiNo_, 0, point, f, point == 0 ? line.x1 : line.x2,
                                      point == 0 ? line.y1 : line.y2, 0}}),
                   kOkOnly | kExclamation, "平行線の作成");
            break;
        }
        MemberSet(k, kaiNo_, MemberNextNo(k, kaiNo_), line);
        base = line;
        made = true;
    }
    if (made) gModel.DataChangedState = 2;
    zel::ListViewDataSet(*this);
    DrawSanFlor(kaiNo_);
    input_.selected = 0;
    zel::ListSelectNone(*this);
}

// ---- records of the ridge generator ----

void CadIn::YanememPointsSet(int32_t no, const std::string& text) {
    if (no < 1) return;
    // A new plane takes an empty slot; a plane stored again loses its old list.
    MemberArrayRedim(kind::kYanemem, no);
    PolyRec p;
    PolyMemberGet(kind::kYanemem, kaiNo_, no, p);
    // Cleared first, so that a list shorter than 21 values leaves zeros and no coordinates of the
    // earlier plane.
    p.x.fill(0);
    p.y.fill(0);
    p.z.fill(0);
    std::string rest = text;
    int n = 0;
    while (!rest.empty()) {
        const float v = static_cast<float>(Val(VQmyLib::TokenGet1(rest, ",")));
        // The text lists seven x, then seven y, then seven z values. The eighth value has n = 7,
        // so it goes to slot 0 of y; the fifteenth goes to slot 0 of z.
        const size_t slot = static_cast<size_t>(n % 7);
        if (n >= 21) {
            // Further values have no slot.
        } else if (n < 7) {
            p.x[slot] = v;
        } else if (n < 14) {
            p.y[slot] = v;
        } else {
            p.z[slot] = v;
        }
        ++n;
    }
    // p1 takes the number of values read, not of points; values beyond the 21st are counted too.
    p.p1 = static_cast<float>(n);
    PolyMemberSet(kind::kYanemem, kaiNo_, no, p);
}

void CadIn::RectValuesSet(MemberRec& r, float a, float b, float c, float d, float e, float f,
                          float g) {
    r.x1 = a;
    r.y1 = b;
    r.x2 = c;
    r.y2 = d;
    r.p1 = e;
    r.p2 = f;
    r.p3 = g;
}

}  // namespace zel
