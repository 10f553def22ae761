// The automatic panel allocation of the editor: a floor, balcony or roof
// region drawn with "auto" down is cut into panels along the members under
// it, shown, and registered after the question; and the store of a polygon
// panel drawn by hand.
#include <cmath>
#include <string>
#include <vector>

#include "common/jobmsg.h"
#include "common/numrules.h"
#include "document/vqdezedado.h"
#include "editor/cadin.h"
#include "editor/panel_alloc.h"
#include "loads/panel_supports.h"
#include "model/axis_coord.h"
#include "model/member_text.h"
#include "model/model_store.h"
#include "model/polygon.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "project/vqgene.h"

namespace zel {

namespace {

// The rectangle candidates as closed outlines for the preview.
std::vector<PolyRec> RectOutlines(const std::vector<MemberRec>& rects) {
    // Slots whose x1 is 0 count as empty and give no outline. The first corner is repeated as the
    // fifth point to close the loop, so corners (1,2) and (4,6) run (1,2), (4,2), (4,6), (1,6),
    // (1,2).
    std::vector<PolyRec> out;
    for (const MemberRec& r : rects) {
        if (r.x1 == 0) continue;
        PolyRec p;
        const float xs[] = {r.x1, r.x2, r.x2, r.x1, r.x1};
        const float ys[] = {r.y1, r.y1, r.y2, r.y2, r.y1};
        for (size_t i = 0; i < 5; ++i) {
            p.x[i] = xs[i];
            p.y[i] = ys[i];
        }
        out.push_back(p);
    }
    return out;
}

}  // namespace

// Each way out goes through finish, so the return value is 0 whether panels were registered,
// declined or refused; a caller cannot tell these apart by it.
int16_t CadIn::PanelAutoAllocate() {
    CadInputState& in = input_;
    const int16_t k = member_;
    const int16_t level = kaiNo_;
    // Clears the drawn points, brings a member code above 30 back to its plain kind and redraws
    // the storey, which also wipes a preview. k was read before this and keeps the raw code.
    const auto finish = [this] {
        InputPointsClear();
        if (member_ > 30) member_ = static_cast<int16_t>(member_ - 30);
        DrawSanFlor(kaiNo_);
        return int16_t{0};
    };
    // A working copy, because the closing point is added to it when the last point does not
    // already meet the first.
    std::vector<Point> pts = in.points;
    if (pts.size() < 3) return finish();
    if (!SamePointAt(pts.front().x, pts.front().y, pts.back().x, pts.back().y, 3))
        pts.push_back(pts.front());
    const PointList region(0, pts);

    // 1, 2. Convex triangles, rectangles and quadrilaterals only.
    if (PolygonConvexCheck(region) == -1) {
        MsgBox("凹多角形となっています。凸となるように分けてください。", kOkOnly | kExclamation);
        return finish();
    }
    // The shape test gets a copy, so the later steps still work on the region as drawn.
    PointList shaped = region;
    const int16_t a = static_cast<int16_t>(std::abs(PolygonShape(shaped)));
    if (a != 2 && a != 3 && a != 4) {
        MsgBox("三角形または台形となるように分けてください。", kOkOnly | kExclamation);
        return finish();
    }

    // 3. The kinds that carry the panel.
    const int16_t rectKind = k > 30 ? static_cast<int16_t>(k - 30) : k;
    const bool roof = rectKind == kind::kRoof;
    VQdezeDado* doc = Document();
    VQGene* gene = doc ? doc->Gene() : nullptr;
    const bool mixedTimberFloor =
        gene && gene->MixStructure() != 0 && level == 2 && gene->Mix2Flor() == 1;
    std::vector<int16_t> kinds;
    if (rectKind == kind::kFlor || rectKind == kind::kBalc) {
        // In a mixed structure, level 2 goes on only with Mix2Flor at 1; other values end here
        // without a message.
        if (gene && gene->MixStructure() != 0 && level == 2 && gene->Mix2Flor() != 1)
            return finish();
        kinds = {kind::kGird, kind::kCgrd};
    } else if (roof) {
        kinds = {kind::kMoya, kind::kGird, kind::kCgrd};
    } else {
        return finish();
    }

    // 4, 5. The members under the region.
    SupportTable table;
    int32_t d = PolygonSupportMembers(level, region, kinds, table, -1);
    if (d < 0) {
        MsgBox("任意形(割りつけﾃﾞｰﾀ)が不正です", kOkOnly | kExclamation);
        return finish();
    }
    // The refusals above leave the undo data alone. From here on it is cleared, even if the user
    // later declines the panels.
    CmdUndoClear();
    // The trimmed count replaces d before the test below, so a roof region of shape 3 can still
    // end up as a single panel.
    if (roof && a == 3) d = SupportCandidateTrim(level, region, kinds, table);

    // 6, 7. The panels.
    std::vector<PolyRec> panels;
    // With fewer than two supports there is nothing to divide between: the whole region becomes
    // one panel, its points snapped per axis and limited to what a PolyRec holds.
    if (d < 2) {
        PolyRec whole;
        for (size_t i = 0; i < pts.size() && i < whole.x.size(); ++i) {
            whole.x[i] = GosaSnap(0, pts[i].x);
            whole.y[i] = GosaSnap(1, pts[i].y);
        }
        panels.push_back(whole);
    } else {
        if (roof) {
            RoofSupportFilter(kinds, table, level);
            PurlinSupportFilter(kinds, table, level);
        } else if (mixedTimberFloor) {
            GirdCandidateTrim(kinds, table);
        }
        // The count comes after the filters, so that the lines are made from the supports that
        // remain.
        SupportLineCount(kinds, table, level);
        std::vector<MemberRec> lines;
        SupportLinesMake(kinds, level, table, lines, region, a);
        if (roof) CandidateLineClip(lines, region);
        if (PanelRangeMake(lines, region, panels) < 0) {
            MsgBox("割付ﾃﾞｰﾀが" + std::to_string(kPanelMax) +
                       "を超えます。\r\n範囲を分けて再実行ください",
                   kOkOnly | kExclamation);
            return finish();
        }
    }

    // 8. Areas and label points; panels without area go.
    float sum = 0;
    int32_t made = 0;
    for (PolyRec& p : panels) {
        float gx = 0, gy = 0, perimeter = 0;
        const float area = PolyMemberArea(p, gx, gy, perimeter);
        if (area == 0) {
            // A zero x1 marks the entry as empty; it stays in the vector but adds nothing to sum
            // or made.
            p.x[0] = 0;
            continue;
        }
        p.area = std::fabs(area);
        p.gx = gx;
        p.gy = gy;
        sum += p.area;
        ++made;
    }

    // 9. Rectangles out of the polygons; repeats of existing panels dropped.
    const PanelValues values{PropertyValue(0), PropertyValue(1)};
    std::vector<MemberRec> rects;
    // Given k with its offset above 30 still in place, not rectKind, as is the registration below.
    const int32_t e = made > 0 ? AutoPolyPrepare(panels, rects, k, level, values) : 0;
    if (e <= 0) {
        std::string text = "すべて既存データに重複\r\nまたは、作成出来ませんでした";
        text += panels.size() == 1 ? "指定範囲のみの場合「非割付」で再実行ください"
                                   : "\r\n同一支持条件範囲で再実行ください";
        MsgBox(text, kOkOnly | kExclamation);
        return finish();
    }

    // 10, 11. The question over the preview.
    PointList outline = region;
    float cx = 0, cy = 0, perimeter = 0;
    const float regionArea = std::fabs(PolygonAreaCentroid(outline, cx, cy, perimeter));
    std::string text = std::to_string(e) + " ヶ作成しました";
    // sum was taken before repeats were dropped, so this reports only area the cutting left
    // uncovered. A gap of 0.0014 rounds to 0.001 and passes; 0.0016 rounds to 0.002 and adds the
    // note.
    if (RoundTo(std::fabs(regionArea - sum), 3) > 0.001f)
        text += "\r\n一部省略しました\r\n同一支持条件範囲で再実行ください";
    TmpLoadValueDataDraw(rects, 0);
    CandidatePolysDraw(RectOutlines(rects), 0);
    CandidatePolysDraw(panels, 0);
    if (InfoYesNoBox(text, 2, "自動割付ﾃﾞｰﾀ確認", "登録", "登録しない") == kResYes) {
        std::vector<MemberRec> storedRects;
        std::vector<PolyRec> storedPolys;
        AutoResultRegister(rects, panels, k, level, values,
                           static_cast<int16_t>(ui.List("lstProperty").listIndex), storedRects,
                           storedPolys);
        // Undo data and list change only if something was really stored.
        if (!storedRects.empty() || !storedPolys.empty()) {
            AutoAllocUndoSet(std::move(storedRects), std::move(storedPolys));
            listRebuild = true;
            zel::ListViewDataSet(*this);
        }
    }
    return finish();
}

std::string CadIn::PolyPanelStore(int16_t k, int16_t level, int32_t no, const PolyRec& rec) {
    // Drawn by hand, the region is one panel as it stands.
    PolyMemberSet(k, level, no, rec);
    return PolyMemberText(level, no, rec);
}

}  // namespace zel
