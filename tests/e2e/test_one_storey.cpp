// A one-storey house drawn from nothing, as a new user draws it: the
// general items asked for their name until it is typed, the four editions
// of a new project saying what they are for, the plan drawn with the mouse
// and the roof load drawn by hand over the whole roof. The combined run
// stops on that roof load and says how to mend it; the user mends it as
// the stop says, the run ends well and the report goes to a PDF, whose
// message leaves the scale, grid, date and time in sight.
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "common/forms/frmans.h"
#include "common/numrules.h"
#include "document/vqdezedado.h"
#include "editor/forms/frmcadin.h"
#include "editor/forms/frmmune.h"
#include "editor/forms/property_frame.h"
#include "end_to_end.h"
#include "horizontal/forms/frmwindtest.h"
#include "horizontal/wind_input_check.h"
#include "members/forms/frmgird.h"
#include "members/forms/frmtaruki.h"
#include "members/gird_design.h"
#include "members/vqbeam.h"
#include "materials/vqdatabase.h"
#include "common/numrules.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "platform/print_document.h"
#include "platform/print_output.h"
#include "platform/qt/formops.h"
#include "platform/qt/frminfo.h"
#include "print/qt/print_preview.h"
#include "project/forms/frmgene.h"
#include "project/vqgene.h"
#include "report/forms/frmwoodprint.h"
#include "report/forms/wood_print_settings.h"

namespace zel::e2e {
namespace {

namespace fs = std::filesystem;

// What the user does on the plan: the level and kind (or mode) buttons
// pressed first (none: as before), then clicks at crossings of the axes.
struct PlanStep {
    const char* level;
    const char* button;
    std::vector<std::pair<float, float>> points;
    // The entry clicked in the property panel's list first.
    const char* pick = nullptr;
    // Fields of the property panel typed (by their number) first.
    std::vector<std::pair<int, const char*>> fields = {};
};

// The one-storey house on 8 by 6 modules: the seismic floor, columns at the
// corners and every second module, braced walls near the corners, the
// foundation beams and outer walls; on the roof level its beams, the
// seismic roof, the floor rigidity and the roof load, drawn by hand
// ("手動割付") as one panel over the whole roof.
// clang-format off
const std::vector<PlanStep> kOneStoreyPlan = {
    {"1階", "地震床荷重", {{0, 0}, {8, 6}}},
    {nullptr, "柱", {{0, 0}, {2, 0}, {4, 0}, {6, 0}, {8, 0}, {8, 2}, {8, 4},
                     {8, 6}, {6, 6}, {4, 6}, {2, 6}, {0, 6}, {0, 4}, {0, 2}}},
    {nullptr, "耐力壁", {{0, 0}, {2, 0}}, "12: たすき45x90 (4.0)"},
    {nullptr, nullptr, {{6, 0}, {8, 0}}},
    {nullptr, nullptr, {{0, 6}, {2, 6}}},
    {nullptr, nullptr, {{6, 6}, {8, 6}}},
    {nullptr, nullptr, {{0, 0}, {0, 2}}},
    {nullptr, nullptr, {{0, 4}, {0, 6}}},
    {nullptr, nullptr, {{8, 0}, {8, 2}}},
    {nullptr, nullptr, {{8, 4}, {8, 6}}},
    {nullptr, "梁", {{0, 0}, {8, 0}}},
    {nullptr, nullptr, {{8, 0}, {8, 6}}},
    {nullptr, nullptr, {{0, 6}, {8, 6}}},
    {nullptr, nullptr, {{0, 0}, {0, 6}}},
    {nullptr, "壁", {{0, 0}, {8, 0}}, "1:鉄網モルタル塗"},
    {nullptr, nullptr, {{8, 0}, {8, 6}}},
    {nullptr, nullptr, {{0, 6}, {8, 6}}},
    {nullptr, nullptr, {{0, 0}, {0, 6}}},
    {"R階", "梁", {{0, 0}, {8, 0}}},
    {nullptr, nullptr, {{0, 6}, {8, 6}}},
    {nullptr, nullptr, {{0, 0}, {0, 6}}},
    {nullptr, nullptr, {{8, 0}, {8, 6}}},
    {nullptr, "地震屋根荷重", {{0, 0}, {8, 6}}},
    {nullptr, "床剛性", {{0, 0}, {8, 6}}, nullptr, {{0, "3.92"}, {1, "1"}}},
    {nullptr, "手動割付", {}},
    {nullptr, "屋根", {{0, 0}, {8, 6}}},
};
// clang-format on

const char* const kRoofKindNotice =
    "屋根仕上げ 瓦ぶき(ふき土なし) は重い屋根ですが、壁量は軽い屋根で計算しています。"
    "一般事項設定の「規模 構造」で確認してください。";

const char* const kMultiMend =
    "  (屋根荷重は 1 本の梁・母屋で支持される範囲ごとに入力してください)";

// The ratio lines of the wind check ("9121 / 57075 = 0.16"), and the force
// a line divides.
std::vector<std::string> WindRatioLines(const std::string& text) {
    std::vector<std::string> out;
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(at, end - at);
        if (line.find(" / ") != std::string::npos && line.find(" = ") != std::string::npos)
            out.push_back(line);
        at = end + 1;
    }
    return out;
}
double WindForceOf(const std::string& line) { return std::atof(line.c_str()); }

class EndToEndOneStorey : public EndToEnd {
protected:
    std::string Folder() const { return HomeFile("平屋 計算"); }

    void PlanDraw(const std::vector<PlanStep>& steps) {
        for (const PlanStep& st : steps) {
            if (st.level) user().Button(Window(), st.level);
            if (st.button) user().Button(Window(), st.button);
            if (st.pick) User::Pick(Window().Panel()->lstProperty, st.pick);
            for (const auto& [i, text] : st.fields) {
                User::Type(Window().Panel()->txtProperty[static_cast<size_t>(i)], text);
                User::Leave(Window().Panel()->txtProperty[static_cast<size_t>(i)]);
            }
            for (const auto& [x, y] : st.points) User::ClickAt(Window().picDraw, Grid(x, y));
        }
        user().ScriptDone();
    }

    // What the status bar says while the pointer rests on the item of the
    // menu bar's menus along the captions (the '&' of a letter and runs of
    // blanks do not count).
    std::string StatusOnItem(const std::vector<QString>& captions) {
        auto plain = [](QString c) { return c.remove('&').simplified(); };
        QList<QAction*> actions = Window().menuBar()->actions();
        QMenu* menu = nullptr;
        QAction* item = nullptr;
        for (const QString& caption : captions) {
            item = nullptr;
            for (QAction* a : actions)
                if (a->isVisible() && !a->isSeparator() && plain(a->text()) == plain(caption))
                    item = a;
            if (!item) {
                ADD_FAILURE() << "no menu item 「" << caption.toStdString() << "」";
                return "";
            }
            if (&caption != &captions.back()) {
                menu = item->menu();
                if (!menu) return "";
                emit menu->aboutToShow();
                actions = menu->actions();
            }
        }
        if (!menu) return "";
        menu->popup(Window().mapToGlobal(QPoint(300, 120)));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(menu));
        User::Settle();
        User::PointInto(menu, menu->actionGeometry(item).center());
        user().Shot("pointed at " + plain(captions.back()).toStdString());
        const std::string said = Status("msg");
        menu->hide();
        User::Settle();
        return said;
    }

    // The answer window expected next, its caption and text read before
    // its button closes it.
    std::shared_ptr<std::string> Answer(const std::string& what, const std::string& shot) {
        auto text = std::make_shared<std::string>();
        user().ExpectDialog<frmAns>(what, [text, shot, this](frmAns& a) {
            *text = a.windowTitle().toStdString() + "\n" + a.txtAns->toPlainText().toStdString();
            user().Shot(shot);
            User::Click(a.Command1);
        });
        return text;
    }
};

TEST_F(EndToEndOneStorey, DrawnStoppedMendedAndReported) {
    const std::string project = Folder() + "/平屋.vqh";
    Phase(1, "drawn from nothing to the report", [&] {
        Start();
        // The general items of the new project: 設定終了 without a name
        // says the same, naming the reason, every time.
        const std::string refused = "一般事項の設定でエラー\n建築物の名称を入力してください。";
        user().ExpectDialog<frmGene>("the general items", [&](frmGene& g) {
            for (int i = 0; i < 2; ++i) {
                user().ExpectDialog<QMessageBox>("the refusal", [&](QMessageBox& box) {
                    EXPECT_EQ(box.text().replace("\r\n", "\n").toStdString(), refused);
                    EXPECT_EQ(box.windowTitle().toStdString(), "一般事項設定");
                    // Wide enough for the title bar to show the title whole.
                    EXPECT_GE(box.width(), WholeTitleWidth(&box));
                    user().Shot("name refused");
                    QTest::keyClick(&box, Qt::Key_Return);
                });
                user().Menu(g, {"ﾌｧｲﾙ(&F)", "設定終了"});
            }
            User::Type(g.txtProject, "佐藤");
            User::Leave(g.txtProject);
            User::Tab(g.SSTab1, "規模 構造");
            // The frame's title whole, its closing bracket included.
            EXPECT_GE(FrameTitleWidth(g.fraKaiH),
                      g.fraKaiH->fontMetrics().horizontalAdvance(g.fraKaiH->title()))
                << g.fraKaiH->title().toStdString();
            User::Choose(g.cmbKaisuu, "平屋建て");
            User::Type(g.txtHei[1], "2.8");
            User::Leave(g.txtHei[1]);
            user().Shot("one storey");
            user().Menu(g, {"ﾌｧｲﾙ(&F)", "設定終了"});
        });
        // Each edition of a new project says what it is for.
        const std::pair<const char*, const char*> editions[] = {
            {"VEDODIZA (&Z)", "壁量計算：令46条の壁量の検討をする物件を作成します（2階建てまで）"},
            {"VIVOZORUD (&H)",
             "品確法：耐震等級・耐風等級など住宅性能表示の検討をする物件を作成します（2階建てまで"
             "）"},
            {"Q-WOOD (&Q)", "許容応力度計算：2階建てまでの物件を作成します"},
            {"VQWOOD (&V)", "許容応力度計算：3階建てまでの物件を作成します"}};
        for (const auto& [edition, tip] : editions)
            EXPECT_EQ(StatusOnItem({"ﾌｧｲﾙ(&F)", "新規作成(&N)", edition}), tip) << edition;
        EXPECT_TRUE(user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "新規作成(&N)", "Q-WOOD (&Q)"}));
        user().ScriptDone();
        EXPECT_EQ(Document()->Gene()->Project(), "佐藤 邸");

        PlanDraw(kOneStoreyPlan);
        user().Shot("house drawn");
        EXPECT_EQ(MemberCount(kind::kRoof, 2), 1);

        // The combined run stops on the roof load over two beams: the
        // finding as it stands, and on the next line how it is mended.
        const auto stop = Answer("the data check of the combined run", "roof load stop");
        EXPECT_TRUE(user().Menu(Window(), {"計算(&C)", "軸力・金物一貫計算(&A)"}));
        user().ScriptDone();
        EXPECT_NE(stop->find(std::string("R階 屋根荷重:No. 1 (X0 通り, Y0 通り)～(X8 通り, Y6 通り)   複数支持材あり\n") + kMultiMend),
                  std::string::npos)
            << *stop;

        // The roof data check of the check menu, where the help page sends
        // the user, says the same.
        const auto roofCheck = Answer("the roof data check", "roof data check");
        EXPECT_TRUE(user().Menu(Window(), {"ﾃﾞｰﾀﾁｪｯｸ(&T)", "屋根ﾃﾞｰﾀﾁｪｯｸ (&Y)"}));
        user().ScriptDone();
        EXPECT_NE(
            roofCheck->find(std::string("R階 屋根荷重:No. 1 (X0 通り, Y0 通り)～(X8 通り, Y6 通り)   複数支持材あり\n") + kMultiMend),
            std::string::npos)
            << *roofCheck;
        // The new plan's roof kind stands at 軽い屋根 while its roof takes
        // the first finish of the list, a heavy one: said, not changed.
        EXPECT_NE(roofCheck->find(std::string("●") + kRoofKindNotice), std::string::npos)
            << *roofCheck;
        EXPECT_EQ(Document()->Gene()->YaneKind(), 1);

        // Mended as the line says: the roof load picked in the list and
        // deleted, then drawn again with "自動割付", which divides it
        // between the two beams that carry it.
        user().Button(Window(), "R階");
        user().Button(Window(), "屋根");
        ASSERT_EQ(Window().LstView->topLevelItemCount(), 1);
        User::ClickRow(Window().LstView, 0);
        User::Click(Window().Panel()->cmdEdit[1]);
        EXPECT_EQ(MemberCount(kind::kRoof, 2), 0);
        user().Button(Window(), "自動割付");
        user().ExpectQuestion("2 ヶ作成しました", "登録(&Y)");
        User::ClickAt(Window().picDraw, Grid(0, 0));
        User::ClickAt(Window().picDraw, Grid(8, 6));
        user().ScriptDone();
        EXPECT_EQ(MemberCount(kind::kRoof, 2), 2);
        user().Shot("roof mended");

        // Run again before the projected areas are made: the run stops on the
        // missing wind data and says on the next line where they are made.
        const auto windStop = Answer("the wind stop", "wind stop");
        EXPECT_TRUE(user().Menu(Window(), {"計算(&C)", "軸力・金物一貫計算(&A)"}));
        user().ScriptDone();
        std::string mendLines = kWindDataMend;
        for (size_t at; (at = mendLines.find("\r\n")) != std::string::npos;)
            mendLines.replace(at, 2, "\n");
        EXPECT_NE(windStop->find("風圧力算定ﾃﾞｰﾀが設定されていない\n" + mendLines), std::string::npos)
            << *windStop;

        // A gable roof tried first: its ends stand on the first and the last
        // axis of the plan, X0 and X8 as the new plan numbers them, 0 and
        // 8 × 0.91 = 7.28 m from the crossing of the first axes as the
        // position panel shows them. The question before the projected areas
        // lists both ends; the areas refuse, naming them the same way.
        user().Button(Window(), "R階");
        user().Button(Window(), "棟");
        user().ExpectDialog<frmMune>("the gable's ridge lines", [&](frmMune& f) {
            User::Type(f.txtSlope[0], "0");
            User::Type(f.txtSlope[2], "0");
            user().ExpectQuestion("7個のﾃﾞｰﾀを作成しました", "登録(&Y)");
            User::Click(f.cmdMune);
        });
        EXPECT_TRUE(user().Menu(Window(), {"入力支援(&L)", "棟ﾗｲﾝ作成(&M)"}));
        user().ScriptDone();
        EXPECT_EQ(MemberCount(kind::kMune, 2), 7);
        const char* const west = "1F X方向 X0 通り (X=0.000) の妻側に妻壁がありません";
        const char* const east = "1F X方向 X8 通り (X=7.280) の妻側に妻壁がありません";
        user().ExpectDialog<QMessageBox>("the projected areas' question", [&](QMessageBox& box) {
            const std::string text = box.text().replace("\r\n", "\n").toStdString();
            EXPECT_EQ(text.rfind("見付面積・風圧力データチェックがあります", 0), 0u) << text;
            EXPECT_NE(text.find(west), std::string::npos) << text;
            EXPECT_NE(text.find(east), std::string::npos) << text;
            user().Shot("gable question");
            User::Click(box.button(QMessageBox::Yes));
        });
        user().ExpectBox("棟ﾃﾞｰﾀの屋根高さ　: 0.942  と異なります。", QMessageBox::No);
        user().ExpectDialog<frmWindTest>("the projected areas refused", [&](frmWindTest& f) {
            User::Tab(f.SSTab1, "令46見付面積");
            user().ExpectBox(west, QMessageBox::Ok);
            User::Click(f.cmdReiCalc);
            User::Click(f.cmdExit);
        });
        EXPECT_TRUE(user().Menu(Window(), {"編集(&E)", "見付面積・風圧力(&W)..."}));
        user().ScriptDone();
        // The gable's lines picked in the list and deleted: the hip roof follows.
        user().Button(Window(), "R階");
        user().Button(Window(), "棟");
        ASSERT_EQ(Window().LstView->topLevelItemCount(), 7);
        User::ClickRow(Window().LstView, 0);
        const QRect last = Window().LstView->visualItemRect(Window().LstView->topLevelItem(6));
        User::ClickAt(Window().LstView->viewport(), last.center(), Qt::ShiftModifier);
        User::Click(Window().Panel()->cmdEdit[1]);
        user().ScriptDone();
        EXPECT_EQ(MemberCount(kind::kMune, 2), 0);

        // The wind stop next: the hip roof's lines made from the plan, the
        // projected areas and wind items made from the walls and the roof.
        user().Button(Window(), "R階");
        user().Button(Window(), "棟");
        user().ExpectDialog<frmMune>("the ridge lines", [&](frmMune& f) {
            user().Shot("ridge lines");
            user().ExpectQuestion("個のﾃﾞｰﾀを作成しました", "登録(&Y)");
            User::Click(f.cmdMune);
        });
        EXPECT_TRUE(user().Menu(Window(), {"入力支援(&L)", "棟ﾗｲﾝ作成(&M)"}));
        user().ScriptDone();
        // The ridge stands 0.4 × 2.73 − 0.15 = 0.942 m above the wall tops.
        user().ExpectBox("棟ﾃﾞｰﾀの屋根高さ　: 0.942  と異なります。", QMessageBox::Yes);
        auto windCheck = std::make_shared<std::string>();
        user().ExpectDialog<frmWindTest>("the projected areas", [&, this](frmWindTest& f) {
            User::Tab(f.SSTab1, "令46見付面積");
            User::Click(f.cmdReiCalc);
            user().Shot("projected areas");
            User::Tab(f.SSTab1, "風圧力算定用見付面積");
            User::Click(f.cmdAreaCalc);
            // The wind check before the whole calculation has run: the
            // storey forces it divides are worked out for it, so that no
            // ratio stands over a force of 0.
            user().ExpectDialog<PrintPreviewWindow>("the wind check", [&](PrintPreviewWindow& p) {
                for (const PrintPage& page : p.Shown().pages)
                    for (const std::string& t : PageTexts(page)) *windCheck += t + "\n";
                user().Shot("wind check before the calculation");
                p.reject();
            });
            User::Click(f.cmdCalc);
            User::Click(f.cmdExit);
        });
        EXPECT_TRUE(user().Menu(Window(), {"編集(&E)", "見付面積・風圧力(&W)..."}));
        user().ScriptDone();
        // The walls of each direction: four braced walls of 1.82 m at 4.0,
        // 29.12 m x 1960 N/m = 57075 N; the force over them worked out.
        const std::vector<std::string> before = WindRatioLines(*windCheck);
        ASSERT_EQ(before.size(), 2u) << *windCheck;
        for (const std::string& line : before) {
            EXPECT_TRUE(
                line.ends_with(" / 57075 = " + FormatNumber(WindForceOf(line) / 57075.0, "0.00")))
                << line;
            EXPECT_GT(WindForceOf(line), 0) << line;
        }

        const auto run = Answer("the combined run", "combined run");
        user().ExpectDialog<PrintPreviewWindow>("the hardware chapter",
                                                [](PrintPreviewWindow& p) { p.reject(); });
        EXPECT_TRUE(user().Menu(Window(), {"計算(&C)", "軸力・金物一貫計算(&A)"}));
        user().ScriptDone();
        EXPECT_NE(run->find("軸力・金物一貫計算は 正常に 終了しました"), std::string::npos) << *run;
        EXPECT_NE(run->find(std::string("●") + kRoofKindNotice), std::string::npos) << *run;

        // The same button after the whole calculation shows what it showed
        // before: it had worked out the forces as the calculation does.
        auto windAfter = std::make_shared<std::string>();
        user().ExpectDialog<frmWindTest>("the projected areas again", [&](frmWindTest& f) {
            User::Tab(f.SSTab1, "風圧力算定用見付面積");
            user().ExpectDialog<PrintPreviewWindow>("the wind check", [&](PrintPreviewWindow& p) {
                for (const PrintPage& page : p.Shown().pages)
                    for (const std::string& t : PageTexts(page)) *windAfter += t + "\n";
                p.reject();
            });
            User::Click(f.cmdCalc);
            User::Click(f.cmdExit);
        });
        EXPECT_TRUE(user().Menu(Window(), {"編集(&E)", "見付面積・風圧力(&W)..."}));
        user().ScriptDone();
        EXPECT_EQ(WindRatioLines(*windAfter), before) << *windAfter;

        // The report wants a beam designed on its own: the first loaded beam
        // of the roof level registered in the beam dialog.
        user().ExpectDialog<frmGird>("the beam design dialog", [&](frmGird& d) {
            for (QRadioButton* level : d.optKai)
                if (level && level->text() == "RF") User::Click(level);
            int row = -1;
            for (int r = 0; row < 0 && r < d.lstViewGird->topLevelItemCount(); ++r) {
                const QTreeWidgetItem* it = d.lstViewGird->topLevelItem(r);
                const int index = it->text(zel::kGlIndex).toInt();
                if (index > 0 && index < 1000 && it->text(zel::kGlLoad) != "00000" &&
                    !it->text(zel::kGlGNo).contains('*'))
                    row = r;
            }
            ASSERT_GE(row, 0) << "no loaded beam on the roof level";
            // The species header names no species before a row is chosen, then
            // the species of the row, whatever the general beam species is.
            EXPECT_EQ(d.cmbWoodName->currentIndex(), -1);
            EXPECT_EQ(d.fraWood->title().toStdString(), "樹種・断面(&W)");
            User::ClickRow(d.lstViewGird, row);
            const int species = d.lstViewGird->topLevelItem(row)->text(zel::kGlWood).toInt();
            ASSERT_GE(species, 1);
            EXPECT_EQ(d.cmbWoodName->currentIndex() + 1, species);
            const VQ_Wood& wood = MaterialDatabase()->Wood();
            EXPECT_EQ(d.fraWood->title().toStdString(),
                      "< 基準強度 > Fb = " + ShortestText(wood.Fb(static_cast<int16_t>(species))) +
                          " N/cm^2    Fs = " +
                          ShortestText(wood.Fs(static_cast<int16_t>(species))) +
                          " N/cm^2    E = " +
                          ShortestText(wood.Young(static_cast<int16_t>(species))) + " kN/cm^2");
            user().Shot("beam header of the row");
            user().ExpectBox("1ヶのデータを追加登録します。", QMessageBox::Yes);
            User::Click(d.cmdCalcReg);
            user().Shot("beam registered");
            user().ExpectBox("断面ﾃﾞｰﾀを保存しますか？", QMessageBox::No);
            User::Click(d.cmdGerdExit);
        });
        EXPECT_TRUE(user().Menu(Window(),
                                {"計算(&C)", "部材計算(&M)", "梁(&G)...", "最小断面検定をしない"}));
        user().ScriptDone();
        EXPECT_EQ(Document()->VQGird()->Count(), 1);

        // The rafter dialog shows the spacing in millimetres, as its hint
        // says: half the module of 0.910 m, 455 mm; so does its standard
        // case when picked.
        user().ExpectDialog<frmTaruki>("the rafter dialog", [&](frmTaruki& d) {
            EXPECT_EQ(d.TarukiPitch->text().toStdString(), "455");
            ASSERT_GE(d.lstAdd->count(), 1);
            User::ClickAt(d.lstAdd->viewport(),
                          d.lstAdd->visualItemRect(d.lstAdd->item(0)).center());
            EXPECT_EQ(d.TarukiPitch->text().toStdString(), "455");
            User::ClickAt(d.TarukiPitch, d.TarukiPitch->rect().center());
            User::PointerMove(d.TarukiPitch->mapToGlobal(d.TarukiPitch->rect().center()));
            QTest::mouseMove(d.TarukiPitch, d.TarukiPitch->rect().center());
            User::Settle();
            user().Shot("rafter dialog");
            User::Click(d.MoyaEnd);
        });
        const int16_t markBefore = gModel.DataChangedState;
        EXPECT_TRUE(user().Menu(Window(), {"計算(&C)", "部材計算(&M)", "垂木(&T)..."}));
        user().ScriptDone();
        // Looked at and closed with 終了: no step to take back (the one of the
        // beam dialog went with the new command), nothing more to save.
        EXPECT_EQ(Status("cmd"), "");
        EXPECT_FALSE(Window().ButtonAction(UiBar::kToolbar1, "undo")->isEnabled());
        EXPECT_EQ(gModel.DataChangedState, markBefore);

        // The report, into a PDF.
        const std::string pdf = Folder() + "/佐藤 計算書.pdf";
        fs::create_directories(Folder());
        std::shared_ptr<std::string> findings;
        user().ExpectDialog<frmWoodPrint>("the print dialog", [&](frmWoodPrint& d) {
            d.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
            User::Tab(d.SSTab1, "印刷項目");
            User::Choose(d.settings->cmbPrinter, kPdfPrinterName);
            User::Click(d.optMode[1]);
            findings = Answer("the report's notes", "report notes");
            user().ExpectFileDialog("PDF ファイルの保存", pdf);
            User::Click(d.cmdPrint);
            User::Settle();
            user().Shot("report printed");
            User::Click(d.cmdExit);
        });
        EXPECT_TRUE(user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "一貫印刷(&P)"}));
        user().ScriptDone();
        ASSERT_TRUE(fs::exists(pdf));
        // The dead load of the roof and the walls as the panels and walls
        // give it, each rounded to the newton: the two roof panels of
        // 3.64 × 5.46 = 19.8744 m² × 640 N/m² = 12720, the outer walls
        // 7.28 × 2.8 × 640 = 13046 and 5.46 × 2.8 × 640 = 9784 twice:
        // 2 × 12720 + 2 × 13046 + 2 × 9784 = 71100.
        ASSERT_NE(findings, nullptr);
        EXPECT_NE(findings->find("床面積データによる合計   W = 71100"), std::string::npos)
            << *findings;
        const std::vector<std::string> pages = PdfPageTexts(pdf);
        EXPECT_GT(pages.size(), 20u);
        // The result page says it too, broken after its first sentence to
        // keep within the page.
        bool told = false;
        for (const std::string& p : pages) {
            if (p.find("計算処理結果") == std::string::npos) continue;
            const size_t first = p.find(
                "●屋根仕上げ 瓦ぶき(ふき土なし) "
                "は重い屋根ですが、壁量は軽い屋根で計算しています。\n");
            const size_t second = p.find("一般事項設定の「規模 構造」で確認してください。");
            // The second part on the line right below the first.
            if (first != std::string::npos && second != std::string::npos && second > first)
                told = std::count(p.begin() + static_cast<std::ptrdiff_t>(first),
                                  p.begin() + static_cast<std::ptrdiff_t>(second), '\n') == 1;
        }
        EXPECT_TRUE(told);
        ASSERT_FALSE(pages.empty());
        EXPECT_NE(pages.front().find("佐藤 邸"), std::string::npos) << pages.front();
        // The written file's message keeps to its own section: the scale,
        // grid, date and time stay in sight beside it.
        EXPECT_EQ(Status("msg"), "PDF を保存しました: " + pdf);
        for (const char* panel : {"scale", "date", "time"})
            EXPECT_TRUE(Window().StatusPanel(panel)->isVisible()) << panel;
        EXPECT_NE(Status("scale").find("Grid"), std::string::npos) << Status("scale");
        user().Shot("pdf written");
    });
}

}  // namespace
}  // namespace zel::e2e
