// What a new user meets, round eight: the wall-quantity edition's stops
// and failures say what to do. A one-storey house from 新規作成 in the
// wall-quantity edition (.zah), run through 令46の検討 before its projected
// areas are made: the window names 見付面積 and the menu that makes them;
// after the areas, the shortage of walls along X shows the existing length
// beside the required one and how to add it. And the shipped three-storey
// sample with a first-storey wall line opened: the eccentricity fails with
// the side of the plan that lacks walls.
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "app/forms/frmtemplete.h"
#include "app/template_logic.h"
#include "common/apptype.h"
#include "common/forms/frmans.h"
#include "common/numrules.h"
#include "document/vqdezedado.h"
#include "editor/forms/frmcadin.h"
#include "editor/forms/frmjikuset.h"
#include "editor/forms/frmmune.h"
#include "editor/forms/property_frame.h"
#include "end_to_end.h"
#include "horizontal/forms/frmwindtest.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "platform/print_document.h"
#include "print/qt/print_preview.h"
#include "project/forms/frmgene.h"
#include "project/vqgene.h"
#include "walls/vqejiku.h"
#include "test_support.h"

namespace zel::e2e {
namespace {

namespace fs = std::filesystem;

// The one-storey house on 8 by 6 modules of 0.91 m: the seismic floor, the
// outer walls, columns at the wall ends, braced walls along Y at both ends
// and a single short one along X; the seismic roof on the roof level.
// clang-format off
const std::vector<PlanStroke> kHouse = {
    {"1階", "地震床荷重", {{0, 0}, {8, 6}}},
    {nullptr, "柱", {{0, 0}, {1, 0}, {8, 0}, {8, 2}, {8, 4}, {8, 6}, {0, 6}, {0, 4}, {0, 2}}},
    {nullptr, "耐力壁", {{0, 0}, {1, 0}}, nullptr, "12: たすき45x90 (4.0)"},
    {nullptr, nullptr, {{0, 0}, {0, 2}}},
    {nullptr, nullptr, {{0, 4}, {0, 6}}},
    {nullptr, nullptr, {{8, 0}, {8, 2}}},
    {nullptr, nullptr, {{8, 4}, {8, 6}}},
    {nullptr, "壁", {{0, 0}, {8, 0}}},
    {nullptr, nullptr, {{8, 0}, {8, 6}}},
    {nullptr, nullptr, {{0, 6}, {8, 6}}},
    {nullptr, nullptr, {{0, 0}, {0, 6}}},
    {"R階", "地震屋根荷重", {{0, 0}, {8, 6}}},
};
// clang-format on

class EndToEndWallQuantityMends : public EndToEnd {
protected:
    std::string Folder() const { return HomeFile("壁量 計算"); }
};

// The line below the one holding `finding`, "" when there is none.
std::string LineAfter(const std::string& text, const std::string& finding) {
    const size_t at = text.find(finding);
    if (at == std::string::npos) return "";
    const size_t from = text.find('\n', at);
    if (from == std::string::npos) return "";
    const size_t end = text.find('\n', from + 1);
    return text.substr(from + 1, end == std::string::npos ? end : end - from - 1);
}

TEST_F(EndToEndWallQuantityMends, NewHouseStopsAndShortageSayWhatToDo) {
    Phase(1, "a new wall-quantity house, its Article 46 check", [&] {
        fs::create_directories(Folder());
        Start();
        user().ExpectDialog<frmGene>("the general items", [&](frmGene& g) {
            User::Type(g.txtProject, "壁量");
            User::Leave(g.txtProject);
            User::Tab(g.SSTab1, "規模 構造");
            User::Choose(g.cmbKaisuu, "平屋建て");
            User::Type(g.txtHei[1], "2.8");
            User::Leave(g.txtHei[1]);
            user().Menu(g, {"ﾌｧｲﾙ(&F)", "設定終了"});
        });
        EXPECT_TRUE(user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "新規作成(&N)", "VEDODIZA (&Z)"}));
        user().ScriptDone();
        DrawStrokes(kHouse);
        user().Shot("wall-quantity house drawn");

        // Before the projected areas: the stop names them, and on the next
        // line the menu and the button that make them.
        const auto stop = AnswerText("the projected areas' stop", false, "projected areas stop");
        EXPECT_TRUE(user().Menu(Window(), {"計算(&C)", "令46の検討(&R)"}));
        user().ScriptDone();
        EXPECT_NE(stop->find("1階の見付面積が 0 である。"), std::string::npos) << *stop;
        EXPECT_EQ(LineAfter(*stop, "1階の見付面積が 0 である。"),
                  "  (見付面積は 編集(E) → 見付面積・風圧力(W) の「見付面積計算式設定」を押して作ります。")
            << *stop;

        // The areas made as the line says: the hip roof's ridge lines first,
        // then 見付面積計算式設定.
        user().Button(Window(), "R階");
        user().Button(Window(), "棟");
        user().ExpectDialog<frmMune>("the ridge lines", [&](frmMune& f) {
            user().ExpectQuestion("個のﾃﾞｰﾀを作成しました", "登録(&Y)");
            User::Click(f.cmdMune);
        });
        EXPECT_TRUE(user().Menu(Window(), {"入力支援(&L)", "棟ﾗｲﾝ作成(&M)"}));
        user().ScriptDone();
        user().ExpectBox("と異なります。", QMessageBox::Yes);
        user().ExpectDialog<frmWindTest>("the projected areas", [&](frmWindTest& f) {
            User::Tab(f.SSTab1, "令46見付面積");
            User::Click(f.cmdReiCalc);
            user().Shot("article 46 projected areas made");
            User::Click(f.cmdExit);
        });
        EXPECT_TRUE(user().Menu(Window(), {"編集(&E)", "見付面積・風圧力(&W)..."}));
        user().ScriptDone();

        // The walls along X: one brace of 0.91 m at 4.0, 3.640 m against a
        // floor of 7.28 x 5.46 = 39.749 m² times 0.11 (light roof) or 0.15
        // (heavy): 4.372 or 5.962 m, short by 0.732 or 2.322.
        const bool light = Document()->Gene()->YaneKind() == 1;
        const std::string need = light ? "4.372" : "5.962";
        const std::string gap = light ? "0.732" : "2.322";
        const auto shortage = AnswerText("the Article 46 findings", false, "article 46 shortage");
        // The chapter is printed all the same, its shortage in it.
        auto chapter = std::make_shared<std::string>();
        user().ExpectDialog<PrintPreviewWindow>("the Article 46 chapter", [&](PrintPreviewWindow& p) {
            for (const PrintPage& page : p.Shown().pages)
                for (const std::string& t : PageTexts(page)) *chapter += t + "\n";
            // Its last page, the Article 46 tables with the shortage below.
            p.actLast->trigger();
            p.actFitPage->trigger();
            User::Settle();
            user().Shot("article 46 tables");
            p.reject();
        });
        EXPECT_TRUE(user().Menu(Window(), {"計算(&C)", "令46の検討(&R)"}));
        user().ScriptDone();
        const std::string finding =
            "★令46のX方向の地震に対する設計壁量が不足しています( 1 F 必要L=" + need + " )";
        EXPECT_NE(shortage->find(finding), std::string::npos) << *shortage;
        EXPECT_EQ(LineAfter(*shortage, finding),
                  "  (存在壁量 L=3.640、あと " + gap +
                      " 足りません。1F に切り替え、耐 ボタンで X方向の耐力壁を足してください)")
            << *shortage;
        EXPECT_EQ(shortage->find("★令46のY方向の地震"), std::string::npos) << *shortage;
        EXPECT_NE(chapter->find(finding.substr(std::string("★").size())), std::string::npos)
            << *chapter;

        // The wall lengths of the full calculation work the wind out: with
        // the wind data still to be made they stop as the report does, with
        // where they are made, and print no ratio over a wind force of 0.
        const auto lengths = AnswerText("the wall lengths' stop", false, "wall lengths stop");
        EXPECT_TRUE(user().Menu(Window(), {"計算(&C)", "耐力壁長さの検討(&J)"}));
        user().ScriptDone();
        EXPECT_EQ(LineAfter(*lengths, "風圧力算定ﾃﾞｰﾀが設定されていない。"),
                  "  (編集(E) → 見付面積・風圧力(W) で「見付面積計算式設定」、")
            << *lengths;
    });
}

TEST_F(EndToEndWallQuantityMends, OpenedWallLineNamesTheSideThatLacksWalls) {
    Phase(1, "the three-storey sample with a first-storey wall line opened", [&] {
        // Of the first storey's walls along Y at X 1.82 (1 to 3) and X 9.1
        // (4 to 6), all of one specification, 2 and 3 taken out: three
        // walls stand right, one left. From the first axis (X 1.82) the
        // lines stand at 0 and 7.28: the rigidity centre 3 x 7.28 / 4 =
        // 5.460, right of the weight's 3.640 in the middle.
        const std::string folder = HomeFile("三階 偏心");
        fs::create_directories(folder);
        const std::string house = folder + "/偏心.vqh";
        test::WriteFileBytes(
            house, test::LinesEdited(
                       test::ReadFileBytes(std::string(ZEL_SOURCE_DIR) + "/sample/sample_3.vqh"),
                       [](const std::string& l) -> std::string {
                           const std::string head = "EWALL-F =1,";
                           if (!l.starts_with(head)) return l;
                           const size_t comma = l.find(',', head.size());
                           const int n = std::stoi(l.substr(head.size(), comma - head.size()));
                           if (n == 2 || n == 3) return "";
                           return n < 2 ? l : head + std::to_string(n - 2) + l.substr(comma);
                       }));
        Start("\"" + house + "\"");
        user().ScriptDone();
        const auto run = CombinedRun("the combined run of the opened house");
        const std::string finding = "★1 階のY方向の地震力に対する偏心率が 0.3 を超えている。";
        const size_t at = run->find(finding);
        ASSERT_NE(at, std::string::npos) << *run;
        const std::string mend = LineAfter(run->substr(at), finding);
        EXPECT_EQ(mend, "  (1F の Y方向の耐力壁は右側に寄っています (剛心 Lx=5.460、重心 3.640)。")
            << *run;
        EXPECT_EQ(LineAfter(run->substr(at), mend),
                  "   左側に Y方向の耐力壁を足すか、右側の壁を減らしてください。その階に切り替え、"
                  "耐 ボタンで入力します)")
            << *run;
        // The soft storey it makes is told to add its walls on that side.
        const std::string soft = "★1 階のY方向の剛性率が 0.6以下。";
        const size_t s = run->find(soft);
        ASSERT_NE(s, std::string::npos) << *run;
        EXPECT_NE(run->find("   足すのは左側です (剛心 Lx=5.460、重心 3.640)。", s), std::string::npos)
            << *run;
    });
}

// The smaller points of a grades project from 新規作成: the general items
// count the wall specifications the project will use; a wall of one height
// drawn right to left asks nothing; the XY suffix item has its letter; the
// axis spacings answer Alt+X and Alt+C apart; the open dialog puts the
// edition's own files first.
TEST_F(EndToEndWallQuantityMends, GradesProjectSmallPoints) {
    Phase(1, "a new grades project", [&] {
        fs::create_directories(Folder());
        Start();
        auto counted = std::make_shared<std::string>();
        user().ExpectDialog<frmGene>("the general items", [&](frmGene& g) {
            User::Type(g.txtProject, "等級");
            User::Leave(g.txtProject);
            User::Tab(g.SSTab1, "計算仮定");
            *counted = g.lblSiyouCount[1]->text().toStdString();
            user().Shot("grades general items counts");
            user().Menu(g, {"ﾌｧｲﾙ(&F)", "設定終了"});
        });
        EXPECT_TRUE(user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "新規作成(&N)", "VIVOZORUD (&H)"}));
        user().ScriptDone();
        // The count is what the project then holds, not 0.
        const int16_t specs = Document()->VIVozorud()->BraceCount();
        EXPECT_GT(specs, 0);
        EXPECT_EQ(*counted, "登録:" + std::to_string(specs));

        // An outer wall of one height, drawn from right to left: nothing to
        // ask, and it is stored from left to right.
        user().Button(Window(), "1階");
        user().Button(Window(), "壁");
        User::ClickAt(Window().picDraw, Grid(8, 0));
        User::ClickAt(Window().picDraw, Grid(0, 0));
        user().ScriptDone();
        ASSERT_EQ(MemberCount(kind::kWall, 1), 1);
        MemberRec w;
        MemberGet(kind::kWall, 1, 1, w);
        EXPECT_LT(w.x1, w.x2);

        // The XY suffix item keeps its letter after it shows the suffix.
        user().ExpectBox("現在のXY基準ｻﾌｨｯｸｽは、", QMessageBox::No);
        EXPECT_TRUE(user().Menu(Window(), {"設定(&S)", "XY基準ｻﾌｨｯｸｽ=1(&F)"}));
        user().ScriptDone();

        // The axis spacings: Alt+X picks the X axis and the window stays;
        // Alt+C closes it.
        user().ExpectDialog<frmJikuSet>("the axis spacings", [&](frmJikuSet& d) {
            // The letters go where the keyboard is, as the user types them.
            const auto alt = [&](Qt::Key key) {
                EXPECT_TRUE(test::ActivateAndWait(&d));
                QWidget* at = QApplication::focusWidget();
                QTest::keyClick(at ? at : &d, key, Qt::AltModifier);
                User::Settle();
            };
            // (A letter presses its button as a click does: a moment later.)
            alt(Qt::Key_Y);
            EXPECT_TRUE(QTest::qWaitFor([&] { return d.optXY[1]->isChecked(); }));
            alt(Qt::Key_X);
            EXPECT_TRUE(QTest::qWaitFor([&] { return d.optXY[0]->isChecked(); }));
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(d.cmdExit->text().toStdString(), "閉じる (&C)");
            user().Shot("axis spacings");
            alt(Qt::Key_C);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !d.isVisible(); }));
        });
        EXPECT_TRUE(user().Menu(Window(), {"設定(&S)", "軸間の設定(&J)"}));
        user().ScriptDone();

        // The open dialog over the grades project: its files first.
        user().ExpectBox("を保存しますか", QMessageBox::No);
        user().ExpectDialog<frmTemplete>("the file choice", [&](frmTemplete& t) {
            EXPECT_EQ(t.SelectedAppType(), kAppVivozorud);
            user().ExpectDialog<QFileDialog>("the open dialog", [&](QFileDialog& f) {
                EXPECT_TRUE(f.selectedNameFilter().contains("*.hai")) << f.selectedNameFilter().toStdString();
                user().Shot("open dialog over a grades project");
                f.reject();
            });
            User::Click(t.cmdFileOpen[kTabRecent]);
            User::Click(t.cmdExit[kTabRecent]);
        });
        EXPECT_TRUE(user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "ﾃﾞｰﾀﾌｧｲﾙを開く(&L)"}));
        user().ScriptDone();
        EXPECT_EQ(CurrentAppType, kAppVivozorud);
    });
}

}  // namespace
}  // namespace zel::e2e
