// A housing-performance house drawn from nothing that aims at seismic
// grade 2 and is short of it on the second storey in X: the grades chapter
// prints the row 不適, the result page names the storey and direction with
// what to change and no "正常に計算処理されました", and page 1 says the grade
// is the aim judged in that chapter. Its first storey's X lines have three
// different sums, each printed with its own formula.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QMessageBox>
#include <QTest>
#include <filesystem>

#include "editor/forms/frmcadin.h"
#include "editor/forms/frmmune.h"
#include "end_to_end.h"
#include "horizontal/forms/frmwindtest.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "print/qt/print_preview.h"
#include "project/forms/frmgene.h"
#include "report/forms/frmwoodprint.h"
#include "report/forms/frmwoodprint_run.h"
#include "report_text_check.h"

namespace zel::e2e {
namespace {

namespace fs = std::filesystem;

// One storey of 8 by 6 modules (7.28 × 5.46 m): its seismic floor, the
// columns, crossed braces (4.0, 1.82 m a bay) as given, the outer walls;
// on the second storey the floor's rigidity.
struct Bay {
    float x1, y1, x2, y2;
};
std::vector<PlanStroke> StoreyStrokes(const char* level, const std::vector<std::pair<float, float>>& columns,
                                      const std::vector<Bay>& braces) {
    std::vector<PlanStroke> s;
    s.push_back({level, "地震床荷重", {{0, 0}, {8, 6}}});
    s.push_back({nullptr, "柱", columns});
    bool first = true;
    for (const Bay& b : braces) {
        s.push_back({nullptr, first ? "耐力壁" : nullptr, {{b.x1, b.y1}, {b.x2, b.y2}}, nullptr,
                     first ? "12: たすき45x90 (4.0)" : nullptr});
        first = false;
    }
    s.push_back({nullptr, "壁", {{0, 0}, {8, 0}}});
    for (const Bay& w : std::vector<Bay>{{8, 0, 8, 6}, {0, 6, 8, 6}, {0, 0, 0, 6}})
        s.push_back({nullptr, nullptr, {{w.x1, w.y1}, {w.x2, w.y2}}});
    // The floor above the first storey carries its diaphragm rating.
    if (std::string(level) == "2階")
        s.push_back({nullptr, "床剛性", {{0, 0}, {8, 6}}, nullptr, nullptr, {{0, "3.92"}, {1, "1"}}});
    return s;
}

// clang-format off
const std::vector<std::pair<float, float>> kRing = {
    {0, 0}, {2, 0}, {4, 0}, {6, 0}, {8, 0}, {8, 2}, {8, 4}, {8, 6},
    {6, 6}, {4, 6}, {2, 6}, {0, 6}, {0, 4}, {0, 2}};
// Storey 1: X lines Y0 three bays (4.0 × 5.460 = 21.840), Y3 one
// (4.0 × 1.820 = 7.280), Y6 two (4.0 × 3.640 = 14.560); Y lines X0 and X8
// two bays each. Storey 2: one module at each end of X (4.0 × 0.910 =
// 3.640 each), two bays on X0 and X8.
std::vector<PlanStroke> GradeHouse() {
    std::vector<PlanStroke> all;
    std::vector<std::pair<float, float>> first = kRing;
    first.insert(first.end(), {{3, 3}, {5, 3}});
    for (const PlanStroke& s : StoreyStrokes("1階", first,
             {{0, 0, 2, 0}, {2, 0, 4, 0}, {6, 0, 8, 0}, {3, 3, 5, 3}, {0, 6, 2, 6}, {6, 6, 8, 6},
              {0, 0, 0, 2}, {0, 4, 0, 6}, {8, 0, 8, 2}, {8, 4, 8, 6}}))
        all.push_back(s);
    std::vector<std::pair<float, float>> second = kRing;
    second.insert(second.end(), {{1, 0}, {7, 6}});
    for (const PlanStroke& s : StoreyStrokes("2階", second,
             {{0, 0, 1, 0}, {7, 6, 8, 6}, {0, 0, 0, 2}, {0, 4, 0, 6}, {8, 0, 8, 2}, {8, 4, 8, 6}}))
        all.push_back(s);
    all.push_back({"R階", "地震屋根荷重", {{0, 0}, {8, 6}}});
    all.push_back({nullptr, "床剛性", {{0, 0}, {8, 6}}, nullptr, nullptr, {{0, "3.92"}, {1, "1"}}});
    return all;
}
// clang-format on

// Without blanks and line breaks: a page compared across its layout.
std::string GradeSqueezed(std::string s) {
    std::erase_if(s, [](char c) { return c == '\n' || c == '\r'; });
    return test::report_text::Squeezed(s);
}

class EndToEndGradeHouse : public EndToEnd {
protected:
    std::string Folder() const { return HomeFile("等級 計算"); }
    std::string Project() const { return Folder() + "/grades.hai"; }
};

TEST_F(EndToEndGradeHouse, ShortOfTheTargetGradeIsAFinding) {
    Phase(1, "drawn from nothing, aimed at grade 2 and printed", [&] {
        Start();
        user().ExpectDialog<frmGene>("the general items", [&](frmGene& g) {
            User::Type(g.txtProject, "等級");
            User::Leave(g.txtProject);
            User::Tab(g.SSTab1, "規模 構造");
            User::Choose(g.cmbKaisuu, "2階建て");
            user().Menu(g, {"ﾌｧｲﾙ(&F)", "設定終了"});
        });
        EXPECT_TRUE(user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "新規作成(&N)", "VIVOZORUD (&H)"}));
        user().ScriptDone();
        ASSERT_EQ(gModel.StoreyCount, 2);
        DrawStrokes(GradeHouse());
        user().Shot("grades house drawn");

        // The roof's ridge lines from the plan, then the projected areas.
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
            user().Shot("grades projected areas");
            // The wind items too, as the print's data check asks.
            User::Tab(f.SSTab1, "風圧力算定用見付面積");
            User::Click(f.cmdAreaCalc);
            user().ExpectDialog<PrintPreviewWindow>("the wind check",
                                                    [](PrintPreviewWindow& p) { p.reject(); });
            User::Click(f.cmdCalc);
            User::Click(f.cmdExit);
        });
        EXPECT_TRUE(user().Menu(Window(), {"編集(&E)", "見付面積・風圧力(&W)..."}));
        user().ScriptDone();

        // The aim: seismic grade 2 (collapse), as the general items set it.
        user().ExpectDialog<frmGene>("the general items", [&](frmGene& g) {
            User::Tab(g.SSTab1, "計算仮定");
            User::Click(g.optHin[0]->button(1));
            user().Shot("grade 2 chosen");
            user().Menu(g, {"ﾌｧｲﾙ(&F)", "設定終了"});
        });
        EXPECT_TRUE(user().Menu(Window(), {"編集(&E)", "一般事項(&G)..."}));
        user().ScriptDone();

        fs::create_directories(Folder());
        user().ExpectFileDialog("保存ﾌｧｲﾙ名の設定", Project());
        EXPECT_TRUE(user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "名前を付けて保存(&A)..."}));
        user().ScriptDone();

        const std::string pdf = Folder() + "/等級 計算書.pdf";
        // No stairs to cut the floor: outdoor ones, as the question asks.
        user().ExpectBox("屋外階段などで階段の床抜けがない場合", QMessageBox::Yes);
        const auto findings = ReportToPdf(pdf, [&] {
            // The wall quantities alone: no seismic and wind force study.
            QCheckBox* easy = WoodPrintDialog()->chkEasyZH;
            if (!easy->isChecked()) User::Click(easy);
            // The grade short is a fatal finding: the user goes on to the
            // result page.
            user().ExpectQuestion("致命的エラーがあります", "継続");
        });
        ASSERT_NE(findings, nullptr);
        ASSERT_TRUE(fs::exists(pdf));
        const std::string finding = "★2 階のX方向の存在壁量が 耐震等級 2 の必要壁量に足りない。";
        const std::string mend =
            "(2F の X方向の耐力壁を増やすか、倍率の高い仕様に変えてください。その階に切り替え、耐 "
            "ボタンで入力します)";
        EXPECT_NE(findings->find(finding), std::string::npos) << *findings;
        const std::vector<std::string> pages = PdfPageTexts(pdf);
        ASSERT_GT(pages.size(), 5u);
        bool onResult = false, clean = false, row = false, aim = false, ld = false;
        for (const std::string& p : pages) {
            const std::string q = GradeSqueezed(p);
            const bool result = p.find("計算処理結果") != std::string::npos && p.find("目次") == std::string::npos &&
                                p.find("品確法の割増判定") == std::string::npos;
            if (result) {
                onResult |= q.find(GradeSqueezed(finding)) != std::string::npos &&
                            q.find(GradeSqueezed(mend)) != std::string::npos;
                clean |= p.find("正常に計算処理されました") != std::string::npos;
            }
            // The row of the grade short, printed 不適: 2 × 3.640 = 7.280 m
            // against 18 × 1.37 × 39.749 / 100 = 9.80 m, 0.74.
            row |= q.find("2階X27.28039.7491.001.371.018.024.669.800.74不適") != std::string::npos;
            aim |= p.find("・耐震等級（構造躯体の倒壊等防止）: 2") != std::string::npos &&
                   p.find("判定は「品確法の割増判定」による") != std::string::npos;
            // The first storey's X lines in the grades chapter, each with
            // its own sum: Y6 two bays, Y3 one, Y0 three (4.0 a bay of 1.820).
            ld |= q.find("Y6:4.0*3.640=14.560(●)Y3:4.0*1.820=7.280(◎)Y0:4.0*5.460=21.840(●)") !=
                  std::string::npos;
        }
        EXPECT_TRUE(onResult);
        EXPECT_FALSE(clean);
        EXPECT_TRUE(row);
        EXPECT_TRUE(aim);
        EXPECT_TRUE(ld);
        Quit();
    });
}

}  // namespace
}  // namespace zel::e2e
