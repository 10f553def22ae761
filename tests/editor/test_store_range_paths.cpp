// Every path that writes a member's coordinates keeps to where the member
// store holds a point: a step that would put a member at x <= 0, y < 0 or
// 100 m and beyond (from the plan's lower left corner, two modules before
// axis 0) is refused with a message, or the path never gets there; the
// project is then as it was (the bytes of a save) and no member is lost.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/edit_history.h"
#include "editor/bulk_commands.h"
#include "editor/coord_entry.h"
#include "editor/house_move.h"
#include "editor/jiku_set.h"
#include "editor/menu_catalog.h"
#include "editor/module_change.h"
#include "editor/move_form.h"
#include "editor/pos_edit.h"
#include "list_fixture.h"
#include "model/axis_coord.h"
#include "model/vqcad.h"
#include "model/member_text.h"
#include "model/store_range.h"
#include "project/vqgene.h"

namespace zel::test {
namespace {

// The two-storey house stands on 1.82 .. 9.1 m both ways: its west and
// south members on the axes X0 and Y0, 1.82 m from the plan's edges.
class StoreRangePathTest : public ListTest {
protected:
    // The project as a save writes it, the open project left as it is.
    std::string PathSaved() {
        VQdezeDado* doc = Document();
        const std::string name = doc->FileName();
        const int16_t changed = gModel.DataChangedState, modify = doc->Modify(),
                      gene = doc->Gene()->Modify();
        std::string target = dir.File("paths_saved.vqh");
        EXPECT_EQ(doc->Save(target), -1);
        gModel.DataChangedState = changed;
        doc->Modify(modify);
        doc->Gene()->Modify(gene);
        doc->FileName(name);
        return ReadFileBytes(target);
    }
    // Members of every kind the store reads.
    static int32_t PathMembers() {
        int32_t n = MemberTotalCount(1);
        for (int k = kind::kEyuka3; k <= kind::kMaxKind; ++k)
            if (IsPolygonKind(k))
                for (int lv = 1; lv <= 4; ++lv) EachUsedPoly(k, lv, [&](int32_t, const PolyRec&) { ++n; });
        return n;
    }
    // A window dragged on the plan after the menu item.
    void PathWindow(const std::string& item, float x1, float y1, float x2, float y2) {
        w->MenuClick(item);
        w->picDraw_MouseDown(1, 0, x1, y1);
        w->picDraw_MouseUp(1, 0, x1, y1);
        w->picDraw_MouseDown(1, 0, x2, y2);
        w->picDraw_MouseUp(1, 0, x2, y2);
    }
    void PathMove(const std::string& dx, const std::string& dy) {
        w->dialogs.houseMove = [dx, dy](MoveForm& f) {
            f.txtXY = {dx, dy};
            f.cmdMove_Click();
        };
        HouseMoveCommand(*w);
    }
    void PathUndo(int16_t direction, const MemberRec& r) {
        // A deletion recorded: undone, it stores the record again.
        const std::string rec = std::to_string(kind::kTempLine) + "/" + MemberText(2, 1, r);
        if (direction == 1) {
            w->UndoEntryAdd(rec, "");
        } else {
            w->UndoEntryAdd("", rec);
            std::string b, a;
            UndoPop(1, b, a);  // taken back already: the redo stores it
        }
        w->UndoRedoExec(direction);
    }
    bool PathRegister(float x1, float y1, float x2, float y2) {
        bool swapped = false;
        return w->MemberRegister(kind::kTempLine, 2, MemberNextNo(kind::kTempLine, 2), x1, y1, x2,
                                 y2, swapped, false);
    }
    // A beam of level 2 to make parallel lines to.
    void PathBaseLine(float x1, float y1, float x2, float y2) {
        baseLine_ = Rec(x1, y1, x2, y2, 1);
        MemberSet(kind::kGird, 2, MemberNextNo(kind::kGird, 2), baseLine_);
    }
    // The base line picked (the level shown sorts the kind: found by its
    // points), the spacing answered.
    void PathParallel(const std::string& at) {
        Show(2, kind::kGird);
        const MemberRec& b = baseLine_;
        w->Input().selected = MemberFindByXY(kind::kGird, 2, b.x1, b.y1, b.x2, b.y2);
        ASSERT_GT(w->Input().selected, 0);
        platform.messages->QueueInput(at);
        w->MenuClick("mnuMakePara");
    }
    // The position panel's offsets typed for the rows picked (the first
    // row, then more with the control key), "変換" pressed.
    void PathOffset(int16_t level, int16_t k, std::vector<int32_t> rows,
                    const std::vector<std::string>& texts) {
        Show(level, k);
        for (size_t i = 0; i < rows.size(); ++i) Click(rows[i], i == 0 ? 0 : 2);
        optPos_Click(*w, kPosOffset);
        if (rows.size() > 1) w->ui.ControlValue("chkMulti", 1);
        for (size_t i = 0; i < texts.size(); ++i)
            w->ui.ControlText(MenuName("txtPos", static_cast<int>(i)), texts[i]);
        cmdEdit_Click(*w, 0);
    }
    // A floor polygon's vertices all moved by the offsets in its dialog.
    void PathVertices(const std::string& dx, const std::string& dy) {
        Show(1, kind::kEyuka3);
        w->dialogs.posEdit = [dx, dy](PosEditForm& f) {
            f.optPos_Click(kPosOffset);
            f.txtPos3X.fill(dx);
            f.txtPos3Y.fill(dy);
            f.PosEditApply();
        };
        PosEditOpen(*w, kind::kEyuka3, 1);
    }
    MemberRec baseLine_;
    std::string PathJw() const { return dir.File("jw"); }
};

TEST_F(StoreRangePathTest, AStepOutOfTheRangeIsRefusedAndChangesNothing) {
    struct Case {
        const char* path;
        std::function<void()> setUp;  // what the case needs first
        std::function<void()> step;
    };
    const auto none = [] {};
    // A temporary line near the plan's lower left corner, which no axis
    // before axis -1 (0.91 m) carries.
    const auto tempNearTheCorner = [] {
        MemberSet(kind::kTempLine, 2, MemberNextNo(kind::kTempLine, 2), Rec(0.3f, 0.3f, 1, 0.3f));
    };
    // The house 2 m in from the axes, a temporary line near the corner.
    const auto houseInward = [&] {
        ASSERT_EQ(HouseMoveExec(2, 2, CoordTransform::kMove, 0), 6);
        tempNearTheCorner();
    };
    const auto floorPolygon = [] {
        PolyMemberSet(kind::kEyuka3, 1, 1,
                      Poly({{1.82f, 1.82f}, {3.64f, 1.82f}, {3.64f, 3.64f}, {1.82f, 3.64f}}));
    };
    const auto tempFarOut = [] {
        MemberSet(kind::kTempPoint, 2, MemberNextNo(kind::kTempPoint, 2), Rec(99.7f, 3));
    };
    const Case cases[] = {
        // Range move of the west columns and walls (all levels): left, down,
        // and out beyond 100 m.
        {"範囲一括移動 x", none,
         [&] {
             platform.messages->QueueInput("-2");
             platform.messages->QueueInput("");
             PathWindow("mnuAreaMoveSub(0)", 1.5f, 1.5f, 2.2f, 9.5f);
         }},
        {"範囲一括移動 y", none,
         [&] {
             platform.messages->QueueInput("");
             platform.messages->QueueInput("-2");
             PathWindow("mnuAreaMoveSub(0)", 1.5f, 1.5f, 9.5f, 2.2f);
         }},
        {"範囲一括移動 999", none,
         [&] {
             platform.messages->QueueInput("998");
             platform.messages->QueueInput("");
             PathWindow("mnuAreaMoveSub(0)", 1.5f, 1.5f, 2.2f, 9.5f);
         }},
        // Parametric deform: a tall band stretches in X, a wide one in Y.
        {"ﾊﾟﾗﾒﾄﾘｯｸ変形 x", none,
         [&] {
             platform.messages->QueueInput("-2");
             platform.messages->QueueAnswer(kResYes);
             PathWindow("mnuParaKai(0)", 1.5f, 1.5f, 2.2f, 9.5f);
         }},
        {"ﾊﾟﾗﾒﾄﾘｯｸ変形 y", none,
         [&] {
             platform.messages->QueueInput("-2");
             platform.messages->QueueAnswer(kResYes);
             PathWindow("mnuParaKai(0)", 1.5f, 1.5f, 9.5f, 2.2f);
         }},
        {"ﾊﾟﾗﾒﾄﾘｯｸ変形 999", none,
         [&] {
             platform.messages->QueueInput("998");
             platform.messages->QueueAnswer(kResYes);
             PathWindow("mnuParaKai(0)", 1.5f, 1.5f, 2.2f, 9.5f);
         }},
        // The whole-building move keeps the house from axis 0 on, and a move
        // is at most 5 m: the temporary line near the corner goes out.
        {"建物全体移動 x", houseInward, [&] { PathMove("-0.5", "0"); }},
        {"建物全体移動 y", houseInward, [&] { PathMove("0", "-0.5"); }},
        // The offset 0 moves the plan 1.82 m left, the west members onto
        // the edge, or down, the line near the corner below it.
        {"ｵﾌｾｯﾄ変更 x", none,
         [&] {
             platform.messages->QueueInput("0");
             platform.messages->QueueInput("");
             OffsetChangeCommand(*w);
         }},
        {"ｵﾌｾｯﾄ変更 y", tempNearTheCorner,
         [&] {
             platform.messages->QueueInput("");
             platform.messages->QueueInput("0");
             OffsetChangeCommand(*w);
         }},
        // An interval widened by half a module moves what lies beyond.
        {"軸間設定 999", tempFarOut,
         [&] {
             w->dialogs.jikuSet = [&](JikuSetForm& f) {
                 f.txtJikuL = "1.365";
                 platform.messages->QueueAnswer(kResYes);
                 f.cmdOK_Click();
             };
             w->JikuSetDialog(0, 0, 1);
         }},
        // The module change carries members by their axes; before axis -1
        // there is none.
        {"ﾓｼﾞｭｰﾙ変更", tempNearTheCorner,
         [&] {
             platform.messages->QueueAnswer(kResYes);
             ModuleChange(1.0f);
         }},
        // A member stored (drawn, dragged, typed): either end counts.
        {"部材の登録 x", none, [&] { EXPECT_FALSE(PathRegister(1, 1, -0.5f, 1)); }},
        {"部材の登録 y", none, [&] { EXPECT_FALSE(PathRegister(1, 1, 1, -0.5f)); }},
        {"部材の登録 999", none, [&] { EXPECT_FALSE(PathRegister(1, 1, 1000, 1)); }},
        // Parallel lines: to the right of a line looking to its end.
        {"平行線の作成 x", [&] { PathBaseLine(3, 3, 3, 5); }, [&] { PathParallel("-5"); }},
        {"平行線の作成 y", [&] { PathBaseLine(3, 3, 5, 3); }, [&] { PathParallel("5"); }},
        // The position panel: one column moved by its offsets, and the two
        // purlins of level 3 (y 3.185 and 5.915) at once.
        // (The column's individual settings kept: ｷｬﾝｾﾙ to the question.)
        {"座標値変換 x", none,
         [&] {
             platform.messages->QueueAnswer(kResCancel);
             PathOffset(1, kind::kColm, {1}, {"-2", "0"});
         }},
        {"座標値変換 一括 y", none,
         [&] { PathOffset(3, kind::kMoya, {1, 2}, {"0", "-3.5", "0", "-3.5"}); }},
        {"座標値変換 一括 999", none,
         [&] { PathOffset(3, kind::kMoya, {1, 2}, {"0", "0", "995", "0"}); }},
        // A floor polygon's vertices in its own dialog.
        {"頂点の座標 x", floorPolygon, [&] { PathVertices("-2", "0"); }},
        {"頂点の座標 y", floorPolygon, [&] { PathVertices("0", "-2"); }},
        // Undo and redo of a record the history holds.
        {"元に戻す x", none, [&] { PathUndo(1, Rec(-0.5f, 1, 1, 1)); }},
        {"元に戻す y", none, [&] { PathUndo(1, Rec(1, -0.5f, 2, -0.5f)); }},
        {"やり直し 999", none, [&] { PathUndo(0, Rec(1000, 1, 1001, 1)); }},
        // The readers move a project or a drawing outside the range in as a
        // whole: test_project_range_open.cpp, test_drawing_store_range.cpp.
    };
    std::filesystem::create_directories(PathJw());
    for (const char* name : {"jw_win.exe", "vq_jw.bat", "jw_vq.bat"})
        WriteFileBytes(PathJw() + "/" + name, "x");
    platform.settings->Save("JW", "InitDir", PathJw());
    const std::string opened = DataPath("project/two_storey.vqh");
    for (const Case& c : cases) {
        ASSERT_EQ(w->AppFileOpen(opened), 1) << c.path;
        c.setUp();
        const std::string before = PathSaved();
        const int32_t members = PathMembers();
        platform.messages->Clear();
        c.step();
        std::string said;
        for (const auto& a : platform.messages->asked())
            if (a.text.find("作図範囲") != std::string::npos ||
                a.text.find("部材を置けない位置") != std::string::npos ||
                a.text.find("読み込めません") != std::string::npos)
                said = a.text;
        EXPECT_NE(said, "") << c.path;
        EXPECT_EQ(PathMembers(), members) << c.path;
        EXPECT_TRUE(PathSaved() == before) << c.path;
    }
}

}  // namespace
}  // namespace zel::test
