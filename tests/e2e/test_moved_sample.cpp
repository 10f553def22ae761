// The two-storey sample moved as a whole with ｵﾌｾｯﾄ変更, as a user moves
// it: onto Y = 0 the command refuses (a wall line there would read as
// none), onto the lowest Y the plan holds it moves, and the combined run
// calculates the moved house as it calculates the sample.
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <string>

#include "editor/forms/frmcadin.h"
#include "end_to_end.h"
#include "model/wooddata.h"

namespace zel::e2e {
namespace {

class MovedSampleWalk : public EndToEnd {
protected:
    // ｵﾌｾｯﾄ変更 with the X offset left empty and the Y offset typed.
    void Offset(const std::string& y) {
        for (const std::string& value : {std::string(), y})
            user().ExpectDialog<QInputDialog>("the offset", [value](QInputDialog& d) {
                User::Type(d.findChild<QLineEdit*>(), QString::fromStdString(value));
                User::Keys(&d, Qt::Key_Return);
            });
    }
};

TEST_F(MovedSampleWalk, OntoTheLowerEdgeAndCalculated) {
    Phase(1, "the sample moved down and calculated", [&] {
        Start();
        user().ScriptDone();
        EXPECT_TRUE(
            user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "&2: Q-WOOD 2F建てサンプル  (sample_2.vqh)"}));
        user().ScriptDone();
        ASSERT_FLOAT_EQ(gModel.AxisOrigin[1], 1.82f);

        // Y = 0 would put the south walls on y = 0: refused, nothing moved.
        Offset("0");
        user().ExpectBox("ｵﾌｾｯﾄを変更できません。", QMessageBox::Ok);
        EXPECT_TRUE(user().Menu(Window(), {"設定(&S)", "ｵﾌｾｯﾄ変更(&O)..."}));
        user().ScriptDone();
        EXPECT_FLOAT_EQ(gModel.AxisOrigin[1], 1.82f);
        EXPECT_EQ(gModel.DataChangedState, 0);

        // 0.001, the lowest the plan holds (the axes are kept to the
        // millimetre): the house moves down 1.819 m.
        Offset("0.001");
        EXPECT_TRUE(user().Menu(Window(), {"設定(&S)", "ｵﾌｾｯﾄ変更(&O)..."}));
        user().ScriptDone();
        EXPECT_FLOAT_EQ(gModel.AxisOrigin[1], 0.001f);
        EXPECT_EQ(gModel.DataChangedState, 2);

        // Calculated as the sample is: no false "支持材がない" stop.
        const auto run = CombinedRun("the combined run", true);
        ASSERT_NE(run, nullptr);
        EXPECT_NE(run->find("軸力・金物一貫計算は 正常に 終了しました"), std::string::npos) << *run;
        EXPECT_EQ(run->find("支持材がない"), std::string::npos) << *run;
        EXPECT_EQ(Window().Core().CalcFlag(), 111);

        // The moved copy is not kept.
        user().ExpectBox("サンプル 邸 を保存しますか", QMessageBox::No);
        Quit();
    });
}

}  // namespace
}  // namespace zel::e2e
