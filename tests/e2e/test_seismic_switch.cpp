// The seismic eccentricity as a user meets it. A new project shows the
// switch its edition requires and holds it. A lopsided house drawn from
// 新規作成 in the wall-quantity edition: the design conditions and the
// general items looked at and closed without a change leave the project as
// saved, and 一貫印刷 prints the eccentricity worked out, the storey that
// fails by its torsion factor marked ★. A file holding the switch off, as
// the shipped templates held it, says at its open that it was raised.
#include <QCheckBox>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/forms/frmans.h"
#include "document/vqdezedado.h"
#include "eccentric_house.h"
#include "editor/forms/frmcadin.h"
#include "editor/forms/frmmune.h"
#include "end_to_end.h"
#include "horizontal/forms/frmwindtest.h"
#include "platform/print_output.h"
#include "project/forms/frmcalcdata.h"
#include "project/forms/frmgene.h"
#include "report/forms/frmwoodprint.h"
#include "report/forms/wood_print_settings.h"
#include "test_support.h"

namespace zel::e2e {
namespace {

namespace fs = std::filesystem;

// One storey on 8 by 6 modules (7.28 x 5.46 m), every bearing wall of
// 木ずり両面 (1.0): along X two of 1.82 m on each long side; along Y the
// whole west side (5.46 m at X0) and one of 1.82 m on the east side (X8).
// clang-format off
const std::vector<PlanStroke> kLopsidedHouse = {
    {"1階", "地震床荷重", {{0, 0}, {8, 6}}},
    {nullptr, "耐力壁", {{0, 0}, {2, 0}}, nullptr, "2: 木ずり両面 (1.0)"},
    {nullptr, nullptr, {{6, 0}, {8, 0}}},
    {nullptr, nullptr, {{0, 6}, {2, 6}}},
    {nullptr, nullptr, {{6, 6}, {8, 6}}},
    {nullptr, nullptr, {{0, 0}, {0, 2}}},
    {nullptr, nullptr, {{0, 2}, {0, 4}}},
    {nullptr, nullptr, {{0, 4}, {0, 6}}},
    {nullptr, nullptr, {{8, 2}, {8, 4}}},
    {nullptr, "壁", {{0, 0}, {8, 0}}},
    {nullptr, nullptr, {{8, 0}, {8, 6}}},
    {nullptr, nullptr, {{0, 6}, {8, 6}}},
    {nullptr, nullptr, {{0, 0}, {0, 6}}},
    {"R階", "地震屋根荷重", {{0, 0}, {8, 6}}},
};
// clang-format on

class EndToEndSeismicSwitch : public EndToEnd {
protected:
    std::string Folder() const { return HomeFile("偏心 物件"); }

    // 編集 → 設計条件 looked at on its seismic tab: whether the seismic
    // eccentricity box is ticked and the first torsion option chosen; then
    // `close` ends it.
    struct Shown {
        bool ticked = false;
        bool firstOption = false;
    };
    Shown SeismicTabShown(const std::string& shot, const std::function<void(frmCalcData&)>& close) {
        auto shown = std::make_shared<Shown>();
        user().ExpectDialog<frmCalcData>("the design conditions", [=, this](frmCalcData& d) {
            User::Tab(d.SSTab1, "地震力の割増・剛性率");
            EXPECT_EQ(d.chkHensin[0]->text().toStdString(), "地震力時の偏芯を考慮");
            shown->ticked = d.chkHensin[0]->isChecked();
            shown->firstOption = d.optEpValue[0]->isChecked();
            user().Shot(shot);
            close(d);
        });
        EXPECT_TRUE(user().Menu(Window(), {"編集(&E)", "設計条件(&U)..."}));
        user().ScriptDone();
        return *shown;
    }

    // 名前を付けて保存 into `path`, over the file already there with
    // `replace`.
    void SaveAs(const std::string& path, bool replace) {
        user().ExpectFileDialog("保存ﾌｧｲﾙ名の設定", path);
        if (replace)
            user().ExpectBox(fs::path(path).filename().string() + " は既に存在します。",
                             QMessageBox::Yes);
        EXPECT_TRUE(user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "名前を付けて保存(&A)..."}));
        user().ScriptDone();
    }

    // The hip roof's ridge lines made from the plan, then the projected
    // areas and the wind items made from the walls and the roof.
    void WindData() {
        user().Button(Window(), "R階");
        user().Button(Window(), "棟");
        user().ExpectDialog<frmMune>("the ridge lines", [&](frmMune& f) {
            user().ExpectQuestion("個のﾃﾞｰﾀを作成しました", "登録(&Y)");
            User::Click(f.cmdMune);
        });
        EXPECT_TRUE(user().Menu(Window(), {"入力支援(&L)", "棟ﾗｲﾝ作成(&M)"}));
        user().ScriptDone();
        user().ExpectBox("棟ﾃﾞｰﾀの屋根高さ", QMessageBox::Yes);
        user().ExpectDialog<frmWindTest>("the projected areas", [](frmWindTest& f) {
            User::Tab(f.SSTab1, "令46見付面積");
            User::Click(f.cmdReiCalc);
            User::Tab(f.SSTab1, "風圧力算定用見付面積");
            User::Click(f.cmdAreaCalc);
            User::Click(f.cmdExit);
        });
        EXPECT_TRUE(user().Menu(Window(), {"編集(&E)", "見付面積・風圧力(&W)..."}));
        user().ScriptDone();
    }
};

TEST_F(EndToEndSeismicSwitch, NewProjectsAndALopsidedHouse) {
    Phase(1, "a new project of the allowable-stress edition", [&] {
        Start();
        user().ExpectDialog<frmGene>("the general items", [&](frmGene& g) {
            User::Type(g.txtProject, "偏心");
            User::Leave(g.txtProject);
            user().Menu(g, {"ﾌｧｲﾙ(&F)", "設定終了"});
        });
        EXPECT_TRUE(user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "新規作成(&N)", "Q-WOOD (&Q)"}));
        user().ScriptDone();
        EXPECT_EQ(Document()->CalcCondition_Hensin(0), 1);
        const Shown shown =
            SeismicTabShown("new project design conditions", [](frmCalcData& d) { User::Click(d.cmdCancel); });
        EXPECT_TRUE(shown.ticked);
        EXPECT_EQ(Document()->CalcCondition_Hensin(0), 1);
    });

    const std::string project = Folder() + "/偏心.zah";
    Phase(2, "a lopsided house drawn in the wall-quantity edition, printed", [&] {
        Start();
        user().ExpectDialog<frmGene>("the general items", [&](frmGene& g) {
            User::Type(g.txtProject, "偏心");
            User::Leave(g.txtProject);
            User::Tab(g.SSTab1, "規模 構造");
            User::Choose(g.cmbKaisuu, "平屋建て");
            User::Type(g.txtHei[1], "2.5");
            User::Leave(g.txtHei[1]);
            user().Menu(g, {"ﾌｧｲﾙ(&F)", "設定終了"});
        });
        EXPECT_TRUE(user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "新規作成(&N)", "VEDODIZA (&Z)"}));
        user().ScriptDone();
        DrawStrokes(kLopsidedHouse);
        user().Shot("lopsided house drawn");
        WindData();
        fs::create_directories(Folder());
        SaveAs(project, false);
        const std::string saved = HomeFile("drawn-save");
        fs::copy_file(project, saved);

        // The design conditions looked at and left three ways, by the
        // keyboard and by the mouse, and the general items ended with
        // 設定終了: nothing changed, nothing to save differently.
        const Shown shown = SeismicTabShown("lopsided house design conditions",
                                            [](frmCalcData& d) { User::Click(d.cmdCancel); });
        EXPECT_TRUE(shown.ticked);
        EXPECT_TRUE(shown.firstOption);
        SeismicTabShown("design conditions left by Escape", [](frmCalcData& d) {
            QTest::keyClick(&d, Qt::Key_Tab);
            QTest::keyClick(&d, Qt::Key_Tab);
            User::Keys(&d, Qt::Key_Escape);
        });
        SeismicTabShown("design conditions ended by Enter", [](frmCalcData& d) {
            d.cmdOK->setFocus();
            User::Keys(d.cmdOK, Qt::Key_Return);
        });
        user().ExpectDialog<frmGene>("the general items", [&](frmGene& g) {
            user().Shot("general items of the lopsided house");
            user().Menu(g, {"ﾌｧｲﾙ(&F)", "設定終了"});
        });
        EXPECT_TRUE(user().Menu(Window(), {"編集(&E)", "一般事項(&G)..."}));
        user().ScriptDone();
        SaveAs(project, true);
        EXPECT_TRUE(SameFile(saved, project));

        // The seismic check's only fatal findings are the storey's, so the
        // print stops once, after that chapter.
        const std::string pdf = Folder() + "/偏心 計算書.pdf";
        auto findings = std::make_shared<std::string>();
        user().ExpectDialog<frmWoodPrint>("the print dialog", [&](frmWoodPrint& d) {
            User::Tab(d.SSTab1, "印刷項目");
            User::Choose(d.settings->cmbPrinter, kPdfPrinterName);
            User::Click(d.optMode[1]);
            user().ExpectQuestion("致命的エラーがあります", "継続(&N)");
            user().ExpectDialog<frmAns>("the report's findings", [findings](frmAns& a) {
                *findings = a.txtAns->toPlainText().toStdString();
                User::Click(a.Command1);
            });
            user().ExpectFileDialog("PDF ファイルの保存", pdf);
            User::Click(d.cmdPrint);
            User::Settle();
            User::Click(d.cmdExit);
        });
        EXPECT_TRUE(user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "一貫印刷(&P)"}));
        user().ScriptDone();
        ASSERT_TRUE(fs::exists(pdf));

        // By hand, as the report rounds its printed figures. Y: Ld 5.46 at
        // X 0 and 1.82 at X 7.28, ΣLd 7.28, Lx = 13.250 / 7.28 = 1.820;
        // Ky = 96 - 7.28 * 1.82^2 = 72 (ΣLd X^2 = 1.82 * 7.28^2 = 96); X:
        // 3.64 at Y 0 and at Y 5.46, Ly = 2.730, Kx = 109 - 7.28 * 2.73^2 =
        // 55; Kr = 127, r = SQR(127 / 7.28) = 4.177. The weights stand
        // symmetric, gx = 3.640: ex = 1.820, Rey = 1.820 / 4.177 = 0.436;
        // the east line's factor 1 + 5.46 * 1.82 / 4.177^2 = 1.570. Pi =
        // 7.28 * 1960 = 14269; Qi = 0.2 * W: 9705 * 1.570 / 14269 = 1.07
        // fails, where 9705 / 14269 = 0.68 would pass; drift 150 / 1.068,
        // 1/140.
        std::string chapters, result;
        for (const std::string& p : PdfPageTexts(pdf))
            (p.find("計算処理結果") != std::string::npos ? result : chapters) += p;
        for (const char* worked :
             {"Kr = 55 + 72 = 127", "rey = SQR( 127 / 7.280 ) = 4.177",
              "Rey = 1.820 / 4.177 = 0.436 > 0.15", "方向別最大ねじり補正係数を考慮して検討する",
              "9705 * 1.570 / 14269 = 1.07", "1/140", "1F : Re = 0.436"})
            EXPECT_NE(chapters.find(worked), std::string::npos) << worked << "\n" << chapters;
        for (const char* failed : {"★1 階のY方向の層間変形角が 1/150 を超えている。< 1/140.00 >",
                                   "★1 階のY方向の地震力の許容耐力に対する検定比が 1 を超えている。 < 1.07 >"}) {
            EXPECT_NE(result.find(failed), std::string::npos) << failed << "\n" << result;
            EXPECT_NE(findings->find(failed), std::string::npos) << failed << "\n" << *findings;
        }
        EXPECT_EQ(result.find("正常に計算処理されました"), std::string::npos) << result;
        Quit();
    });

    Phase(3, "a house held with the switch off, opened", [&] {
        fs::create_directories(Folder());
        const std::string house = Folder() + "/偏心 保存.vqh";
        test::WriteFileBytes(
            house, test::LinesEdited(
                       test::ReadFileBytes(std::string(ZEL_SOURCE_DIR) + "/sample/sample_2.vqh"),
                       [](const std::string& l) {
                           return l == "CALCEWALL1 =1,1,0,0" ? std::string("CALCEWALL1 =0,0,0,0")
                                                              : test::EccentricHouseLine(l);
                       }));
        auto said = std::make_shared<std::string>();
        user().ExpectDialog<frmAns>("what the open kept", [said](frmAns& a) {
            *said = a.txtAns->toPlainText().toStdString();
            User::Click(a.Command1);
        });
        Start("\"" + house + "\"");
        user().ScriptDone();
        EXPECT_NE(said->find("CALCEWALL1 の 1 番目の値 0 は取り込めず、地震力時の偏芯を考慮 は必須のため 1 としました"),
                  std::string::npos)
            << *said;
        EXPECT_TRUE(SeismicTabShown("raised switch shown", [](frmCalcData& d) { d.close(); }).ticked);
        EXPECT_EQ(Document()->CalcCondition_Hensin(0), 1);
        Quit();
    });
}

}  // namespace
}  // namespace zel::e2e
