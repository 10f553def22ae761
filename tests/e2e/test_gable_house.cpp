// What a new user meets, round six: a three-storey house drawn from
// nothing whose gable roof gets its two faces as the help says (the fall
// and the side chosen, the roof lines picked with Shift, the first picked
// again), calculated, told by the combined run that the print checks the
// diaphragms and the foundation further, and printed to PDF; a value the
// program put into a field blocks no switch of the member kind, and after
// a drawing read the storey switch says once which property of which beams
// to set.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <cstdio>
#include <filesystem>

#include "common/forms/frmans.h"
#include "document/vqdezedado.h"
#include "editor/forms/frmcadin.h"
#include "editor/forms/frmmune.h"
#include "editor/forms/property_frame.h"
#include "end_to_end.h"
#include "horizontal/forms/frmwindtest.h"
#include "horizontal/vqwind.h"
#include "members/forms/frmgird.h"
#include "members/gird_design.h"
#include "members/vqbeam.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "project/forms/frmgene.h"
#include "report_text_check.h"
#include "test_support.h"

namespace zel::e2e {
namespace {

namespace fs = std::filesystem;

// A house of 8 by 6 modules (7.28 × 5.46 m) of three storeys: columns
// every two modules round the outside, crossed braces (4.0) between them on
// every storey, floor beams round the outside and across the middle, the
// floors and the roof divided between their beams by the program.
// clang-format off
std::vector<PlanStroke> ThreeStoreyStrokes(const char* level, bool floorBeams) {
    std::vector<PlanStroke> s;
    if (floorBeams) {
        s.push_back({level, "梁", {{0, 0}, {8, 0}}, nullptr, nullptr, {{2, "240"}}});
        for (const auto& line : std::vector<std::vector<std::pair<float, float>>>{
                 {{0, 6}, {8, 6}}, {{0, 0}, {0, 6}}, {{8, 0}, {8, 6}}, {{4, 0}, {4, 6}}})
            s.push_back({nullptr, nullptr, line});
        s.push_back({nullptr, "地震床荷重", {{0, 0}, {8, 6}}});
        s.push_back({nullptr, "床", {{0, 0}, {8, 6}}, "ヶ作成しました"});
    } else {
        s.push_back({level, "地震床荷重", {{0, 0}, {8, 6}}});
    }
    s.push_back({nullptr, "柱", {{0, 0}, {2, 0}, {4, 0}, {6, 0}, {8, 0}, {8, 2}, {8, 4},
                                 {8, 6}, {6, 6}, {4, 6}, {2, 6}, {0, 6}, {0, 4}, {0, 2}}});
    s.push_back({nullptr, "耐力壁", {{0, 0}, {2, 0}}, nullptr, "12: たすき45x90 (4.0)"});
    for (const auto& wall : std::vector<std::vector<std::pair<float, float>>>{
             {{2, 0}, {4, 0}}, {{4, 0}, {6, 0}}, {{6, 0}, {8, 0}},
             {{0, 6}, {2, 6}}, {{2, 6}, {4, 6}}, {{4, 6}, {6, 6}}, {{6, 6}, {8, 6}},
             {{0, 0}, {0, 2}}, {{0, 2}, {0, 4}}, {{0, 4}, {0, 6}},
             {{8, 0}, {8, 2}}, {{8, 2}, {8, 4}}, {{8, 4}, {8, 6}}})
        s.push_back({nullptr, nullptr, wall});
    // The outer walls with the finish of the template's row 1.
    s.push_back({nullptr, "壁", {{0, 0}, {8, 0}}, nullptr, "1:鉄網モルタル塗"});
    for (const auto& wall : std::vector<std::vector<std::pair<float, float>>>{
             {{8, 0}, {8, 6}}, {{0, 6}, {8, 6}}, {{0, 0}, {0, 6}}})
        s.push_back({nullptr, nullptr, wall});
    if (floorBeams)
        s.push_back({nullptr, "床剛性", {{0, 0}, {8, 6}}, nullptr, nullptr, {{0, "3.92"}, {1, "1"}}});
    return s;
}

std::vector<PlanStroke> ThreeStoreyHouse() {
    std::vector<PlanStroke> all;
    // The ground beams under the outer walls first: the foundation.
    all.push_back({"1階", "梁", {{0, 0}, {8, 0}}});
    for (const auto& line : std::vector<std::vector<std::pair<float, float>>>{
             {{8, 0}, {8, 6}}, {{0, 6}, {8, 6}}, {{0, 0}, {0, 6}}})
        all.push_back({nullptr, nullptr, line});
    for (const PlanStroke& s : ThreeStoreyStrokes(nullptr, false)) all.push_back(s);
    for (const PlanStroke& s : ThreeStoreyStrokes("2階", true)) all.push_back(s);
    for (const PlanStroke& s : ThreeStoreyStrokes("3階", true)) all.push_back(s);
    // The roof level: its beams, the seismic roof, the roof panels and its
    // floor rigidity.
    all.push_back({"R階", "梁", {{0, 0}, {8, 0}}});
    for (const auto& line : std::vector<std::vector<std::pair<float, float>>>{
             {{0, 6}, {8, 6}}, {{0, 0}, {0, 6}}, {{8, 0}, {8, 6}}})
        all.push_back({nullptr, nullptr, line});
    all.push_back({nullptr, "地震屋根荷重", {{0, 0}, {8, 6}}});
    all.push_back({nullptr, "屋根", {{0, 0}, {8, 6}}, "ヶ作成しました"});
    all.push_back({nullptr, "床剛性", {{0, 0}, {8, 6}}, nullptr, nullptr, {{0, "3.92"}, {1, "1"}}});
    return all;
}

// The gable walls of the roof: on each end (x = 0 and 8) two auxiliary
// walls split at the ridge (y = 3), rising from the wall top to the ridge
// 0.4 × 2.73 − 0.15 = 0.942 m above it, and a temporary line along them
// faced east (1) or west (2).
const std::vector<PlanStroke> kGableWallStrokes = {
    {"R階", "補助壁", {{8, 0}, {8, 3}}, nullptr, nullptr, {{1, "0"}, {2, "0.942"}}},
    {nullptr, nullptr, {{8, 3}, {8, 6}}, nullptr, nullptr, {{1, "0.942"}, {2, "0"}}},
    {nullptr, nullptr, {{0, 0}, {0, 3}}, nullptr, nullptr, {{1, "0"}, {2, "0.942"}}},
    {nullptr, nullptr, {{0, 3}, {0, 6}}, nullptr, nullptr, {{1, "0.942"}, {2, "0"}}},
    {nullptr, "仮線", {{8, 0}, {8, 6}}, nullptr, nullptr, {{0, "1"}}},
    {nullptr, nullptr, {{0, 0}, {0, 6}}, nullptr, nullptr, {{0, "2"}}},
};
// clang-format on

// Without blanks and line breaks: a text compared across the report's
// wrapping and padding.
std::string WalkSqueezed(std::string s) {
    std::erase_if(s, [](char c) { return c == '\n' || c == '\r'; });
    return test::report_text::Squeezed(s);
}

class EndToEndGableHouse : public EndToEnd {
protected:
    std::string Folder() const { return HomeFile("三階 建て"); }
    std::string Project() const { return Folder() + "/gable.vqh"; }

    std::string HelpLine() { return Window().txtMsg->toPlainText().toStdString(); }

    // One face of the gable as the help says: its fall and side chosen on
    // the left, its lines clicked with Shift where given (`taken`: the help
    // line then names each line by where it lies), the first clicked again,
    // the question answered はい.
    void Face(int fall, int side, const std::vector<std::pair<float, float>>& lines,
              const std::string& asked, const std::vector<std::string>& taken = {}) {
        User::Click(Window().Panel()->optXY[static_cast<size_t>(fall)]);
        User::Click(Window().Panel()->optNews[static_cast<size_t>(side)]);
        user().ExpectBox(asked, QMessageBox::Yes);
        for (size_t i = 0; i < lines.size(); ++i) {
            User::ClickAt(Window().picDraw, Grid(lines[i].first, lines[i].second),
                          Qt::ShiftModifier);
            // The help line keeps count of the lines picked.
            EXPECT_NE(HelpLine().find("(" + std::to_string(i + 1) + " 本)"), std::string::npos)
                << HelpLine();
            if (i < taken.size()) {
                EXPECT_NE(HelpLine().find("取った線: No."), std::string::npos) << HelpLine();
                EXPECT_NE(HelpLine().find(taken[i]), std::string::npos) << HelpLine();
            }
            if (i == 1) user().Shot("face half picked");
        }
        User::ClickAt(Window().picDraw, Grid(lines.front().first, lines.front().second));
        user().ScriptDone();
    }
};

TEST_F(EndToEndGableHouse, ThreeStoreysWithAGableRoofPrinted) {
    const std::string caption = " < VQWOOD > :  [ 三階 邸 ]   ( ";
    Phase(1, "drawn from nothing with its roof faces", [&] {
        Start();
        user().ExpectDialog<frmGene>("the general items", [&](frmGene& g) {
            User::Type(g.txtProject, "三階");
            User::Leave(g.txtProject);
            User::Tab(g.SSTab1, "規模 構造");
            User::Choose(g.cmbKaisuu, "3階建て");
            User::Click(g.optRoof[1]);
            // The finish page opens with a hint of its first field.
            User::Tab(g.SSTab1, "仕上げ・荷重");
            // The hint follows the focus, which may come after the click.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !g.lblMsg->text().isEmpty(); }));
            user().Shot("finish page hint");
            User::Choose(g.cmbFinish, "外壁");
            User::Tab(g.SSTab1, "計算仮定");
            User::Click(g.chkKanamono);
            User::Click(g.chkHensin[0]);
            User::Click(g.chkHensin[1]);
            // Its own menu items have their letters.
            EXPECT_EQ(g.mnuEnd->text().toStdString(), "設定終了(&S)");
            EXPECT_EQ(g.mnuCancel->text().toStdString(), "ｷｬﾝｾﾙ終了(&C)");
            user().Menu(g, {"ﾌｧｲﾙ(&F)", "設定終了(&S)"});
        });
        user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "新規作成(&N)", "VQWOOD (&V)"});
        user().ScriptDone();
        ASSERT_EQ(gModel.StoreyCount, 3);
        DrawStrokes(ThreeStoreyHouse());
        user().Shot("three storeys drawn");

        // The gable's lines from the ridge-line dialog: 7 lines.
        user().Button(Window(), "R階");
        user().Button(Window(), "棟");
        user().ExpectDialog<frmMune>("the ridge lines", [&](frmMune& f) {
            User::Type(f.txtSlope[0], "0");
            User::Type(f.txtSlope[2], "0");
            user().ExpectQuestion("7個のﾃﾞｰﾀを作成しました", "登録(&Y)");
            User::Click(f.cmdMune);
        });
        user().Menu(Window(), {"入力支援(&L)", "棟ﾗｲﾝ作成(&M)"});
        user().ScriptDone();
        ASSERT_EQ(MemberCount(kind::kMune, 4), 7);

        // The faces, as the help line of the roof-plane mode says. Lines
        // by their midpoints: eaves along Y 0 and 6, verges at x = 0 and 8
        // below and above the ridge, the ridge along Y 3.
        user().Button(Window(), "屋根面");
        EXPECT_NE(HelpLine().find("2. Shift+クリックで面を囲む線を順に"), std::string::npos)
            << HelpLine();
        user().Shot("roof plane mode");
        Face(1, 0, {{4, 0}, {8, 1.5f}, {4, 3}, {0, 1.5f}}, "南面として追加します");
        // The north face by its lines where they are handy: each at a
        // quarter of its length, not at its midpoint marker. A click beside
        // every line says so and keeps the lines picked.
        User::ClickAt(Window().picDraw, Grid(4, 4.5f), Qt::ShiftModifier);
        EXPECT_NE(HelpLine().find("その位置に線がありません"), std::string::npos) << HelpLine();
        user().Shot("face line missed");
        Face(1, 1, {{2, 6}, {8, 5.25f}, {6, 3}, {0, 3.75f}}, "北面として追加します",
             {"Y6 通り)～(", "(X8 通り, Y", "Y3 通り)～(", "(X0 通り, Y"});
        user().Shot("north face picked along its lines");
        std::vector<int> faces;
        EachUsedPoly(kind::kYanemem, 4, [&](int32_t, const PolyRec& p) { faces.push_back(p.i3); });
        EXPECT_EQ(faces, (std::vector<int>{3, 4}));
        EXPECT_EQ(Window().LstView->topLevelItemCount(), 2);
        user().Shot("roof faces made");

        DrawStrokes(kGableWallStrokes);
        EXPECT_EQ(MemberCount(kind::kTumakabe, 4), 4);
        // In the auxiliary-wall mode the help line follows the field the
        // focus is in.
        user().Button(Window(), "補助壁");
        QLineEdit* lower = Window().Panel()->txtProperty[3];
        lower->setFocus();
        QTest::keyClick(lower, Qt::Key_Backtab);
        EXPECT_NE(HelpLine().find(Window().Panel()->lblProperty[2]->text().toStdString()),
                  std::string::npos)
            << HelpLine();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), lower)
            << QApplication::focusWidget()->objectName().toStdString();
        EXPECT_NE(HelpLine().find("始点下ﾚﾍﾞﾙ"), std::string::npos) << HelpLine();
        fs::create_directories(Folder());
        user().ExpectFileDialog("保存ﾌｧｲﾙ名の設定", Project());
        user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "名前を付けて保存(&A)..."});
        user().ScriptDone();
        Quit();
    });
    Phase(2, "reopened, calculated and printed", [&] {
        Start("\"" + Project() + "\"");
        user().ScriptDone();
        EXPECT_TRUE(Caption().ends_with(caption + Project() + " )")) << Caption();
        // The projected areas from the walls and the gable. The roof height
        // of the ridges taken (はい) is the one the form shows.
        auto ridgeHeight = std::make_shared<std::string>();
        user().ExpectDialog<QMessageBox>("the roof height", [&](QMessageBox& b) {
            const std::string text = b.text().toStdString();
            const std::string head = "棟ﾃﾞｰﾀの屋根高さ　: ";
            const size_t at = text.find(head);
            EXPECT_NE(at, std::string::npos) << text;
            if (at != std::string::npos)
                *ridgeHeight = text.substr(at + head.size(),
                                           text.find(' ', at + head.size()) - at - head.size());
            User::Click(b.button(QMessageBox::Yes));
        });
        user().ExpectDialog<frmWindTest>(
            "the projected areas", [this, ridgeHeight](frmWindTest& f) {
                EXPECT_FALSE(ridgeHeight->empty());
                EXPECT_EQ(f.WindH[4]->text().toStdString(), *ridgeHeight);
                User::Tab(f.SSTab1, "基本事項の入力");
                user().Shot("projected areas' heights");
                User::Tab(f.SSTab1, "令46見付面積");
                User::Click(f.cmdReiCalc);
                User::Tab(f.SSTab1, "風圧力算定用見付面積");
                User::Click(f.cmdAreaCalc);
                user().Shot("projected areas of three storeys");
                User::Click(f.cmdExit);
            });
        EXPECT_TRUE(user().Menu(Window(), {"編集(&E)", "見付面積・風圧力(&W)..."}));
        user().ScriptDone();
        EXPECT_GT(Document()->Wind()->WindDataCount(), 0);

        // Three storeys take the stiffness ratio. The walls are the same on
        // every storey, so each storey's rs = 150 * Pi / Qi goes as 1 / Qi:
        // X 1 / 42543, 1 / 31322, 1 / 15578, storey 1 against their mean
        // (2.351 + 3.193 + 6.419) / 3 = 3.988 (x 1e-5) gives 0.59 < 0.6 in
        // both directions (the Y walls carry the same seismic force). The
        // run names it and ends normally; the print stops on it once.
        const auto run = CombinedRun();
        EXPECT_NE(run->find("軸力・金物一貫計算は 正常に 終了しました\n"
                            "屋根・床の水平構面と基礎は ﾌｧｲﾙ → 一貫印刷 で検討します"
                            "（そこで止まることがあります）。"),
                  std::string::npos)
            << *run;
        // Each with its mend: the plan is symmetric, so both centres stand at
        // its middle (7.28 / 2 = 3.640, 5.46 / 2 = 2.730) and no side lacks
        // walls more than the other.
        const std::string stiffness =
            "★1 階のX方向の剛性率が 0.6以下。< 0.59 > \n"
            "  (1F の X方向の耐力壁を増やすか、倍率の高い仕様に変えてください。\n"
            "   剛心と重心が重なっています (剛心 Ly=2.730、重心 2.730)。\n"
            "   両側に同じだけ足してください。その階に切り替え、耐 ボタンで入力します)\n"
            "★1 階のY方向の剛性率が 0.6以下。< 0.59 > \n"
            "  (1F の Y方向の耐力壁を増やすか、倍率の高い仕様に変えてください。\n"
            "   剛心と重心が重なっています (剛心 Lx=3.640、重心 3.640)。\n"
            "   両側に同じだけ足してください。その階に切り替え、耐 ボタンで入力します)\n";
        EXPECT_EQ(run->find(stiffness), 0u) << *run;
        EXPECT_EQ(run->find("★", stiffness.size()), std::string::npos) << *run;

        // The beams by the minimum-depth search (its menu item by its
        // letter shown), one of level 2 registered for the report.
        user().ExpectDialog<frmGird>("the beam design", [&](frmGird& d) {
            User::Click(d.optKai[1]);
            int row = -1;
            for (int r = 0; row < 0 && r < d.lstViewGird->topLevelItemCount(); ++r) {
                const QTreeWidgetItem* it = d.lstViewGird->topLevelItem(r);
                const int index = it->text(zel::kGlIndex).toInt();
                if (index > 0 && index < 1000 && it->text(zel::kGlLoad) != "00000" &&
                    !it->text(zel::kGlGNo).contains('*'))
                    row = r;
            }
            ASSERT_GE(row, 0) << "no loaded beam on level 2";
            User::ClickRow(d.lstViewGird, row);
            user().ExpectBox("1ヶのデータを追加登録します。", QMessageBox::Yes);
            User::Click(d.cmdCalcReg);
            // The north eave beam of the roof (RF G4), its first span.
            User::Click(d.optKai[3]);
            int eave = -1;
            for (int r = 0; eave < 0 && r < d.lstViewGird->topLevelItemCount(); ++r)
                if (d.lstViewGird->topLevelItem(r)->text(zel::kGlGNo).trimmed() == "4") eave = r;
            ASSERT_GE(eave, 0) << "no RF G4";
            User::ClickRow(d.lstViewGird, eave);
            user().ExpectBox("1ヶのデータを追加登録します。", QMessageBox::Yes);
            User::Click(d.cmdCalcReg);
            user().ExpectBox("一括計算断面ﾃﾞｰﾀを保存しました。", QMessageBox::Ok);
            User::Click(d.cmdBDStore);
            User::Click(d.cmdGerdExit);
        });
        EXPECT_TRUE(user().Menu(
            Window(), {"計算(&C)", "部材計算(&M)", "梁(&G)...", "最小断面検定をする(&Y)"}));
        user().ScriptDone();
        ASSERT_EQ(Document()->VQGird()->Count(), 2);

        const std::string pdf = Folder() + "/gable.pdf";
        // The print asks at each of its stops whether to go on: three times
        // with the stiffness ratio standing.
        const auto findings = ReportToPdf(pdf, [&] {
            for (int i = 0; i < 3; ++i) user().ExpectQuestion("致命的エラーがあります", "継続(&N)");
        });
        const std::vector<std::string> pages = PdfPageTexts(pdf);
        EXPECT_GT(pages.size(), 50u);
        std::string all;
        for (const std::string& p : pages) all += p;
        // The gable's triangles are in the projected areas.
        EXPECT_NE(all.find("補ｶﾍﾞ"), std::string::npos);
        const std::string squeezed = WalkSqueezed(all);

        // No case of rafters or purlins was entered: the result page says
        // which standard values were checked and where cases are set. The
        // rafter's span is 1.5 modules (1.5 x 0.91 = 1.365), the purlin's 2
        // (1.820) carrying 1.5.
        // The result page and its continuation: from its banner up to the
        // contents.
        std::string resultPages;
        bool inResult = false;
        for (size_t i = 0; i < pages.size() && pages[i].find("目    次") == std::string::npos;
             ++i) {
            inResult = inResult || (pages[i].find("**********") != std::string::npos &&
                                    pages[i].find("計算処理結果") != std::string::npos);
            if (inResult) resultPages += pages[i];
        }
        const std::string result = WalkSqueezed(resultPages);
        ASSERT_FALSE(result.empty());
        for (const std::string& check :
             {std::string("確認: 垂木 [ 標準垂木 ] は検討ケースの入力がなく、標準の値 (スパン L = "
                          "1.365 m) で検定しています (計算(C) → 部材計算(M) → 垂木(T) で"),
              std::string(
                  "確認: 母屋 [ 標準母屋 ] は検討ケースの入力がなく、標準の値 (スパン L = "
                  "1.820 m, 垂木スパン L = 1.365 m) で検定しています (計算(C) → 部材計算(M) "
                  "→ 母屋(M) で")})
            EXPECT_NE(result.find(WalkSqueezed(check)), std::string::npos) << check << "\n"
                                                                           << result;

        // The ground beams' shear finding names below it the beams it is
        // about, as the data check names a member.
        const std::string shear =
            "●地中梁の短期せん断応力度が許容せん断応力度を超えている個所があります。要個別検討";
        int named = 0;
        for (size_t at = result.find(WalkSqueezed(shear)); at != std::string::npos;
             at = result.find(WalkSqueezed(shear), at + 1)) {
            EXPECT_EQ(result.compare(at + WalkSqueezed(shear).size(),
                                     WalkSqueezed("1階 梁:No.").size(), WalkSqueezed("1階 梁:No.")),
                      0)
                << result.substr(at, 300);
            ++named;
        }
        EXPECT_GT(named, 0) << result;

        // The north eave beam carries the roof from the ridge to itself,
        // half the house's depth of 6 modules: 640 N/㎡ (瓦ぶき) x 3 x 0.91
        // = 640 x 2.730 = 1747.2 N/m, as its block of the individual chapter
        // gives it. Its roof ends at the beam, so the ratio list adds no
        // line of a roof carried past it.
        const double w = 640.0 * 3 * 0.91;
        char load[64];
        std::snprintf(load, sizeof load, "(G)=%.0f", w);
        const size_t block = squeezed.find("4G4[");
        ASSERT_NE(block, std::string::npos) << "no block of RF G4";
        const size_t roof = squeezed.find("ﾔﾈ(640*2.730)", block);
        ASSERT_NE(roof, std::string::npos) << squeezed.substr(block, 2000);
        const size_t loadAt = squeezed.rfind(load, roof);
        EXPECT_TRUE(loadAt != std::string::npos && loadAt > block) << squeezed.substr(block, 2000);
        EXPECT_EQ(squeezed.find(WalkSqueezed("屋根の負担巾")), std::string::npos);
        User::Keys(&Window(), Qt::Key_S, Qt::ControlModifier);
        user().ScriptDone();
        Quit();
    });
}

}  // namespace
}  // namespace zel::e2e

namespace zel::e2e {
namespace {

class EndToEndProgramValues : public EndToEnd {};

// What the program put into a field blocks no switch: the ⊿Qa of the roof
// level's floor rigidity left at its 0 with the focus in it, the empty
// specification of the walls. After a drawing read, whose box says what
// the walls and beams were given, the beams' missing sections are told
// once, naming the property and the beams, and the storey switches.
TEST_F(EndToEndProgramValues, NoBoxAboutWhatTheUserDidNotType) {
    Phase(1, "a new plan, then a drawing read", [&] {
        Start();
        user().ExpectDialog<frmGene>("the general items", [&](frmGene& g) {
            User::Type(g.txtProject, "値");
            User::Leave(g.txtProject);
            user().Menu(g, {"ﾌｧｲﾙ(&F)", "設定終了(&S)"});
        });
        user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "新規作成(&N)", "VQWOOD (&V)"});
        user().ScriptDone();
        // RF, 剛: the focus into ⊿Qa as the program filled it, then 梁.
        user().Button(Window(), "R階");
        user().Button(Window(), "床剛性");
        QLineEdit* dqa = Window().Panel()->txtProperty[0];
        ASSERT_EQ(Window().Panel()->lblProperty[0]->text().toStdString(), "⊿Qa");
        Window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
        User::Click(dqa);
        ASSERT_TRUE(dqa->hasFocus());
        EXPECT_EQ(dqa->text().trimmed().toStdString(), "0");
        user().Button(Window(), "梁");
        user().ScriptDone();
        EXPECT_EQ(Window().Core().Member(), kind::kGird);
        // 2F: 耐, the focus in its second field, then 壁 and four walls, 梁.
        user().Button(Window(), "2階");
        user().Button(Window(), "耐力壁");
        User::Click(Window().Panel()->txtProperty[1]);
        user().Button(Window(), "壁");
        for (const auto& [from, to] : {std::pair{std::pair{0.0f, 0.0f}, std::pair{8.0f, 0.0f}},
                                       {{8, 0}, {8, 6}},
                                       {{0, 6}, {8, 6}},
                                       {{0, 0}, {0, 6}}}) {
            User::ClickAt(Window().picDraw, Grid(from.first, from.second));
            User::ClickAt(Window().picDraw, Grid(to.first, to.second));
        }
        User::Click(Window().Panel()->txtProperty[0]);
        user().Button(Window(), "梁");
        user().ScriptDone();
        EXPECT_EQ(Window().Core().Member(), kind::kGird);
        EXPECT_EQ(MemberCount(kind::kWall, 2), 4);

        // The drawing of the help's form: a column, a beam, a bearing wall
        // and an outer wall among others; read from the seismic floors.
        user().Button(Window(), "地震床荷重");
        user().ScriptDone();
        const std::string drawing = HomeFile("図面.dxf");
        fs::copy_file(test::DataPath("cad/dxf/house.dxf"), drawing);
        auto read = std::make_shared<std::string>();
        user().ExpectBox("現在のﾃﾞｰﾀは、破棄されます。", QMessageBox::Yes);
        user().ExpectFileDialog("DXFﾌｧｲﾙの読み込み", drawing);
        user().ExpectBox("このDXFファイルには 2 階分のデータが存在しますが", QMessageBox::Yes);
        user().ExpectDialog<QMessageBox>("the read's box", [&](QMessageBox& b) {
            *read = b.text().replace("\r\n", "\n").toStdString();
            user().Shot("drawing read");
            User::Click(b.button(QMessageBox::Ok));
        });
        EXPECT_TRUE(user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "JW && DXF(&J)", "DXFﾌｧｲﾙ読み込み(&D)"}));
        user().ScriptDone();
        // Specification 1 of the template's bearing walls is 木ずり片面 (0.5).
        EXPECT_NE(read->find("図面にない値は次のとおり読み込みました:\n"
                             "  耐力壁 1 本: 仕様 1 (木ずり片面 倍率 0.5)\n"
                             "  壁 1 本: 仕上げ 1 (鉄網モルタル塗)\n"
                             "  梁 1 本: 樹種・巾・背 0 (未設定)\n"
                             "耐力壁・壁の仕様は一覧で確かめ、梁は各階の 梁 で樹種・巾・背を"
                             "設定してください。"),
                  std::string::npos)
            << *read;
        // The panel is headed by the kind it shows.
        const auto heading = [&] {
            return Window().findChild<QGroupBox*>("fraPos(0)")->title().toStdString();
        };
        // The beams of 2F: one box naming every empty property and the
        // beam, as the read's box said them (樹種・巾・背 0).
        user().Button(Window(), "2階");
        user().ScriptDone();
        user().ExpectDialog<QMessageBox>("the beams to set", [&](QMessageBox& b) {
            EXPECT_EQ(b.text().replace("\r\n", "\n").toStdString(),
                      "プロパティをチェックください\n"
                      "2F 梁 No.1 の 樹種番号: ゼロ以下 は許されません\n"
                      "2F 梁 No.1 の 巾・背: 0 (未設定)\n"
                      "  (一覧で行を選び、ﾌﾟﾛﾊﾟﾃｨの 樹種番号・巾・背 を設定して ﾌﾟﾛﾊﾟﾃｲ設定 "
                      "を押してください)");
            // Above the beam list, its own heading, not the seismic
            // floors' the read began on.
            EXPECT_TRUE(heading().starts_with("梁")) << heading();
            user().Shot("beams to set");
            User::Click(b.button(QMessageBox::Ok));
        });
        user().Button(Window(), "梁");
        user().ScriptDone();
        EXPECT_TRUE(heading().starts_with("梁")) << heading();
        user().Shot("beam panel after the read");
        // From 梁 to another storey, back, and to another kind: each switch
        // happens, and what was told is not told again.
        user().Button(Window(), "R階");
        user().ScriptDone();
        EXPECT_EQ(Window().Core().KaiNo(), gModel.StoreyCount + 1);
        EXPECT_EQ(Window().Core().Member(), kind::kGird);
        EXPECT_TRUE(heading().starts_with("梁")) << heading();
        user().Button(Window(), "2階");
        user().Button(Window(), "柱");
        user().ScriptDone();
        EXPECT_EQ(Window().Core().KaiNo(), 2);
        EXPECT_EQ(Window().Core().Member(), kind::kColm);
    });
}

}  // namespace
}  // namespace zel::e2e

namespace zel::e2e {
namespace {

class EndToEndBoxClicks : public EndToEnd {
protected:
    // A click as the window system gives it: through the window, where a
    // window that a modal box blocks does not take it.
    static void WindowClick(QWidget* w, QPoint at) {
        QWidget* top = w->window();
        const QPoint p = w->mapTo(top, at);
        QTest::mouseMove(top->windowHandle(), p);
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, p);
        User::Settle();
    }
    void PlanClick(float x, float y) { WindowClick(Window().picDraw, Grid(x, y)); }
};

// The question a wall of two heights drawn right to left asks is answered
// with a click on its button; the clicks of the next wall are the next
// wall's. A purlin
// drawn where no seismic roof is gets the refusal in the answer window; a
// click on the plan while it stands is no plan click, and Return closes it
// ("閉じる" has its letter).
TEST_F(EndToEndBoxClicks, TheClicksAroundABoxAreNotLost) {
    Phase(1, "walls and a purlin", [&] {
        Start();
        user().ExpectDialog<frmGene>("the general items", [&](frmGene& g) {
            User::Type(g.txtProject, "箱");
            User::Leave(g.txtProject);
            user().Menu(g, {"ﾌｧｲﾙ(&F)", "設定終了(&S)"});
        });
        user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "新規作成(&N)", "VQWOOD (&V)"});
        user().ScriptDone();
        user().Button(Window(), "1階");
        user().Button(Window(), "地震床荷重");
        PlanClick(0, 0);
        PlanClick(8, 6);
        user().Button(Window(), "壁");
        // A wall of one height is the same turned round and asks nothing:
        // this one is higher at its end.
        User::Type(Window().Panel()->txtProperty[2], "3.2");
        User::Leave(Window().Panel()->txtProperty[2]);
        user().ExpectDialog<QMessageBox>("the direction question", [&](QMessageBox& b) {
            EXPECT_TRUE(b.text().contains("始点終点を入れ替えます。変換していいですか？"));
            QAbstractButton* yes = b.button(QMessageBox::Yes);
            ASSERT_NE(yes, nullptr);
            WindowClick(yes, yes->rect().center());
        });
        PlanClick(8, 0);
        PlanClick(0, 0);
        user().ScriptDone();
        EXPECT_EQ(MemberCount(kind::kWall, 1), 1);
        PlanClick(0, 6);
        PlanClick(8, 6);
        user().ScriptDone();
        EXPECT_EQ(MemberCount(kind::kWall, 1), 2);

        user().Button(Window(), "R階");
        user().Button(Window(), "母屋");
        bool onlyTheBox = false;
        user().ExpectDialog<frmAns>("the purlin refused", [&](frmAns& a) {
            EXPECT_TRUE(a.txtAns->toPlainText().contains("の中に作図ください"))
                << a.txtAns->toPlainText().toStdString();
            EXPECT_EQ(a.Command1->text().toStdString(), "閉じる(&C)");
            // A click on the plan meanwhile: the window stays the only one.
            PlanClick(4, 3);
            onlyTheBox = QApplication::topLevelWidgets().count(&a) == 1 && a.isVisible();
            user().Shot("purlin refused");
            QTest::keyClick(a.txtAns, Qt::Key_Return);
        });
        PlanClick(2, 2);
        user().ScriptDone();
        EXPECT_TRUE(onlyTheBox);
        EXPECT_EQ(frmAns::LoadedInstance(), nullptr);
        EXPECT_EQ(MemberCount(kind::kMoya, 4), 0);
    });
}

}  // namespace
}  // namespace zel::e2e
