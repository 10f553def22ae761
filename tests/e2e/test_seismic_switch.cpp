// The seismic eccentricity as a user meets it. A new project shows the
// switch its edition requires and holds it; a lopsided house whose file
// holds the switch off, as the shipped templates held it, is opened (the
// open says it raised the switch), 設計条件 is looked at and closed with
// キャンセル, and 一貫印刷 prints the eccentricity worked out, the storey
// that fails it marked ★.
#include <QCheckBox>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "common/forms/frmans.h"
#include "document/vqdezedado.h"
#include "eccentric_house.h"
#include "end_to_end.h"
#include "project/forms/frmcalcdata.h"
#include "project/forms/frmgene.h"
#include "test_support.h"

namespace zel::e2e {
namespace {

namespace fs = std::filesystem;

class EndToEndSeismicSwitch : public EndToEnd {
protected:
    // 編集 → 設計条件 looked at on its seismic tab and closed with
    // キャンセル: the box as shown.
    bool SeismicBoxShown(const std::string& shot) {
        auto shown = std::make_shared<bool>(false);
        user().ExpectDialog<frmCalcData>("the design conditions", [this, shown, shot](frmCalcData& d) {
            User::Tab(d.SSTab1, "地震力の割増・剛性率");
            *shown = d.chkHensin[0]->isChecked();
            user().Shot(shot);
            User::Click(d.cmdCancel);
        });
        EXPECT_TRUE(user().Menu(Window(), {"編集(&E)", "設計条件(&U)..."}));
        user().ScriptDone();
        return *shown;
    }
};

TEST_F(EndToEndSeismicSwitch, NewProjectAndLopsidedHouse) {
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
        EXPECT_TRUE(SeismicBoxShown("new project design conditions"));
        EXPECT_EQ(Document()->CalcCondition_Hensin(0), 1);
    });

    Phase(2, "a lopsided house held with the switch off, printed", [&] {
        const std::string folder = HomeFile("偏心 物件");
        fs::create_directories(folder);
        const std::string house = folder + "/偏心.vqh";
        test::WriteFileBytes(
            house, test::LinesEdited(
                       test::ReadFileBytes(std::string(ZEL_SOURCE_DIR) + "/sample/sample_2.vqh"),
                       [](const std::string& l) {
                           return l == "CALCEWALL1 =1,1,0,0" ? std::string("CALCEWALL1 =0,0,0,0")
                                                              : test::EccentricHouseLine(l);
                       }));
        // The open says what it raised.
        auto said = std::make_shared<std::string>();
        user().ExpectDialog<frmAns>("what the open kept", [said](frmAns& a) {
            *said = a.txtAns->toPlainText().toStdString();
            User::Click(a.Command1);
        });
        Start("\"" + house + "\"");
        user().ScriptDone();
        EXPECT_NE(said->find("地震力時の偏芯を考慮 は必須のため 1 としました"), std::string::npos)
            << *said;
        EXPECT_TRUE(SeismicBoxShown("lopsided house design conditions"));

        const std::string pdf = folder + "/偏心 計算書.pdf";
        user().ExpectBox("屋外階段などで階段の床抜けがない場合", QMessageBox::Yes);
        ReportToPdf(pdf, [this] {
            for (int i = 0; i < 6; ++i) user().ExpectQuestion("致命的エラーがあります", "継続(&N)");
            user().ExpectBox("転倒ﾓｰﾒﾝﾄが設定と現在の水平力による転倒ﾓｰﾒﾝﾄと異なります",
                             QMessageBox::No);
        });
        ASSERT_TRUE(fs::exists(pdf));
        std::string chapters;
        bool onResult = false;
        for (const std::string& p : PdfPageTexts(pdf)) {
            if (p.find("計算処理結果") != std::string::npos) {
                onResult = onResult ||
                           p.find("★1 階のY方向の地震力に対する偏心率が 0.3 を超えている") !=
                               std::string::npos;
                continue;
            }
            chapters += p;
        }
        EXPECT_TRUE(onResult);
        // The seismic check took the torsion factors it worked out: its
        // option line, and a storey-1 Re that is not 0.
        EXPECT_NE(chapters.find("方向別最大ねじり補正係数を考慮して検討する"), std::string::npos);
        EXPECT_EQ(chapters.find("1F : Re = 0.000"), std::string::npos);
        EXPECT_NE(chapters.find("1F : Re = 0."), std::string::npos);
        user().ExpectBox("を保存しますか", QMessageBox::No);
        Quit();
    });
}

}  // namespace
}  // namespace zel::e2e
