// Wall, handrail-wall and eaves lines along the outline of the seismic
// floors, balconies and roofs of the shown level: built zone by zone,
// shown, counted against existing members and confirmed.
#include <algorithm>
#include <string>
#include <vector>

#include "common/jobmsg.h"
#include "document/vqdezedado.h"
#include "editor/cadin.h"
#include "editor/kind_sort.h"
#include "model/model_store.h"
#include "model/outline.h"
#include "model/overlap.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "project/vqgene.h"

namespace zel {

namespace {

// The two area kinds an outline is taken from, rectangle and polygon, with the texts for no source
// members, for an empty outline and for the title of the confirming box.
struct OutlineTexts {
    int16_t rectKind, polyKind;
    const char* none;
    const char* failed;
    const char* title;
};

// Ridge lines have no case of their own and fall into the default, so they share the roof kinds
// and the eaves texts.
OutlineTexts TextsOf(int16_t k) {
    switch (k) {
        case kind::kWall:
            return {kind::kEyuka, kind::kEyuka3, "地震用床ﾃﾞｰﾀが登録されていません",
                    "壁ﾗｲﾝﾃﾞｰﾀの作成が出来ませんでした。", "壁ﾗｲﾝﾃﾞｰﾀ確認"};
        case kind::kBwall:
            return {kind::kEbalc, kind::kEbalc3, "地震用ﾊﾞﾙｺﾆｰﾃﾞｰﾀが登録されていません",
                    "手摺壁ﾗｲﾝﾃﾞｰﾀの作成が出来ませんでした。", "手摺壁ﾗｲﾝﾃﾞｰﾀ確認"};
        default:
            return {kind::kEyane, kind::kEyane3, "地震用屋根ﾃﾞｰﾀが登録されていません",
                    "軒先ﾗｲﾝﾃﾞｰﾀの作成が出来ませんでした。", "軒先ﾗｲﾝﾃﾞｰﾀ確認"};
    }
}

// The zone numbers (from 0) whose outlines are built: only 0 without zone
// records; each number once.
std::vector<int16_t> OutlineZones() {
    // Zone 0 is there from the start, so the caller's loop runs at least once whichever return is
    // taken.
    std::vector<int16_t> zones{0};
    if (gModel.ZoningSetting == 0 || MemberCount(kind::kZoning, 1) == 0) return zones;
    MemberArray a;
    if (MemberArrayGet(kind::kZoning, a, 1) <= 0) return zones;
    const MemberRec* r = a.LevelData(1);
    for (int32_t i = 0; i < a.Capacity() && r[i].x1 != 0; ++i) {
        // Records number the zones from 1, the model from 0; a record with zone 0 gives -1 and is
        // passed over. Records with zones 2, 1, 2 leave {0, 1}.
        const auto z = static_cast<int16_t>(r[i].zone - 1);
        if (z >= 0 && std::find(zones.begin(), zones.end(), z) == zones.end()) zones.push_back(z);
    }
    return zones;
}

}  // namespace

// Nothing is stored here: the caller gets the filled lines and their count, and each refusal
// returns 0 with an empty vector. An entry whose x1 is not above 0 stays in the vector uncounted,
// so the caller has to skip it.
int32_t CadIn::OutlineLineMake(int16_t k, std::vector<MemberRec>& lines) {
    lines.clear();
    const OutlineTexts t = TextsOf(k);
    const int16_t level = kaiNo_;
    if (MemberCount(t.rectKind, level) <= 0 && MemberCount(t.polyKind, level) <= 0) {
        MsgBox(t.none, kOkOnly | kInformation);
        return 0;
    }
    if (k != kind::kMune) KindSort(t.rectKind);

    // The outline zone by zone; the zone state is the caller's again after.
    const int16_t zoneOn = gModel.ZoneCalcOn, zoneNow = gModel.CurrentZone;
    const std::vector<int16_t> zones = OutlineZones();
    // Zones are switched on only when there is more than one to build. The outline builders take
    // no zone argument, so the zone is set in gModel before each call.
    gModel.ZoneCalcOn = zones.size() > 1 ? 1 : 0;
    SegmentList list;
    std::string overlap;
    for (const int16_t z : zones) {
        gModel.CurrentZone = z;
        SegmentList part;
        if (k == kind::kWall) {
            EYukaOutlineMake(level, part);
        } else if (k == kind::kBwall) {
            EBalcOutlineMake(level, part);
        } else {
            // The polygon check runs only when the first check finds nothing. With several zones
            // the text of the last zone that had a finding is kept.
            std::string found = AreaOverlapCheck(level, kind::kEyane, 0, 1);
            if (found.empty()) found = PolygonKindOverlapCheck(level, kind::kEyane3);
            if (!found.empty()) overlap = found;
            // Overlapping roofs: their raw edges are offered as they are.
            EYaneOutlineMake(level, part, found.empty() ? int16_t{-1} : int16_t{0});
        }
        if (list.empty()) {
            list = std::move(part);
        } else if (!part.empty()) {
            SegmentListAppend(list, part, -1);
        }
    }
    // Restored ahead of the returns below, so no refusal leaves the model in another zone.
    gModel.ZoneCalcOn = zoneOn;
    gModel.CurrentZone = zoneNow;
    // Merging waits until the zones are in one list, so that pieces from different zones can be
    // joined too. Ridge lines stay unmerged.
    if (k != kind::kMune && !list.empty()) SegmentListMerge(list, 3);
    if (list.empty()) {
        MsgBox(t.failed, kOkOnly | kExclamation);
        return 0;
    }

    // The fields the lines carry.
    auto label = [this](int i) { return ui.Control(MenuName("lblProperty", i)).text; };
    auto refusal = [&label](int i) { return "ﾌﾟﾛﾊﾟﾃｨ：" + label(i) + "が不正"; };
    std::string head;
    if (k == kind::kWall) {
        // The negated comparison refuses NaN as well as 0 and negative values.
        if (!(PropertyValue(0) > 0)) {
            MsgBox(refusal(0), kOkOnly | kExclamation);
            return 0;
        }
    } else if (k == kind::kBwall) {
        // Both values are tested before the box appears, so one message names each bad field.
        std::string bad;
        for (int i = 0; i < 2; ++i) {
            if (PropertyValue(i) > 0) continue;
            if (!bad.empty()) bad += "\r\n";
            bad += refusal(i);
        }
        if (!bad.empty()) {
            MsgBox(bad, kOkOnly | kExclamation);
            return 0;
        }
        head = "外壁部分は削除ください\r\n\r\n";
    } else if (PropertyValue(0) != PropertyValue(1)) {
        // Unequal levels do not stop the work; the notice only goes ahead of the confirming
        // question.
        head = "軒先ﾗｲﾝ作成でﾚﾍﾞﾙが水平でない\r\n\r\n";
    } else {
        head = overlap;
    }

    lines.assign(list.begin(), list.end());
    // Only the ends survive, so nothing else held by an outline segment can pass for a property of
    // the new line.
    for (MemberRec& l : lines) {
        const float x1 = l.x1, y1 = l.y1, x2 = l.x2, y2 = l.y2;
        l = MemberRec{};
        l.x1 = x1;
        l.y1 = y1;
        l.x2 = x2;
        l.y2 = y2;
    }
    // Marking has to come before the count, which takes in only the entries still with x1 above 0.
    const int32_t same = DuplicateLineMark(k, level, lines);
    const auto count = static_cast<int32_t>(
        std::count_if(lines.begin(), lines.end(), [](const MemberRec& l) { return l.x1 > 0; }));
    TmpLoadValueDataDraw(lines, 0);
    std::string text = head + std::to_string(count) + "個のﾃﾞｰﾀを作成しました。";
    if (same > 0) text += "\r\n" + std::to_string(same) + "個のﾃﾞｰﾀは既存と同じか重複します。";
    // Any answer but yes empties the vector, which leaves the caller nothing to store.
    if (InfoYesNoBox(text, 2, t.title, "登録", "登録しない") != kResYes) {
        lines.clear();
        DrawSanFlor(kaiNo_);
        return 0;
    }

    // Without a document or its gene the wall lines get 0 for p2 and p3 and are still returned.
    VQdezeDado* doc = Document();
    VQGene* gene = doc ? doc->Gene() : nullptr;
    for (MemberRec& l : lines) {
        if (!(l.x1 > 0)) continue;
        if (k == kind::kWall) {
            l.p1 = PropertyValue(0);
            l.p2 = l.p3 = gene ? gene->FLHeight(level) : 0.0f;
        } else {
            l.p1 = PropertyValue(0);
            l.p2 = PropertyValue(1);
            l.p3 = PropertyValue(2);
        }
    }
    return count;
}

}  // namespace zel
