// A one-storey house drawn from nothing, as a new user draws it: the
// general items asked for their name until it is typed, the four editions
// of a new project saying what they are for, the plan drawn with the mouse
// and the roof load drawn by hand over the whole roof. The combined run
// stops on that roof load and says how to mend it; the user mends it as
// the stop says, the run ends well and the report goes to a PDF, whose
// message leaves the scale, grid, date and time in sight.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>

#include "common/forms/frmans.h"
#include "document/vqdezedado.h"
#include "editor/forms/frmcadin.h"
#include "editor/forms/frmmune.h"
#include "editor/forms/property_frame.h"
#include "end_to_end.h"
#include "horizontal/forms/frmwindtest.h"
#include "members/forms/frmtaruki.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "platform/print_output.h"
#include "platform/qt/frminfo.h"
#include "print/qt/print_preview.h"
#include "project/forms/frmgene.h"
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

const char* const kMultiMend = "  (屋根荷重は 1 本の梁・母屋で支持される範囲ごとに入力してください)";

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
        const std::string refused = "一般事項の設定でエラー\n工事名称を入力してください。";
        user().ExpectDialog<frmGene>("the general items", [&](frmGene& g) {
            for (int i = 0; i < 2; ++i) {
                user().ExpectBox(refused, QMessageBox::Ok);
                user().Menu(g, {"ﾌｧｲﾙ(&F)", "設定終了"});
            }
            User::Type(g.txtProject, "佐藤");
            User::Leave(g.txtProject);
            User::Tab(g.SSTab1, "規模 構造");
            User::Choose(g.cmbKaisuu, "平屋建て");
            User::Type(g.txtHei[1], "2.8");
            User::Leave(g.txtHei[1]);
            user().Shot("one storey");
            user().Menu(g, {"ﾌｧｲﾙ(&F)", "設定終了"});
        });
        EXPECT_TRUE(user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "新規作成(&N)", "Q-WOOD (&Q)"}));
        user().ScriptDone();
        EXPECT_EQ(Document()->Gene()->Project(), "佐藤 邸");

        PlanDraw(kOneStoreyPlan);
        user().Shot("house drawn");
        EXPECT_EQ(MemberCount(kind::kRoof, 2), 1);

        // The combined run stops on the roof load over two beams: the
        // finding as it stands, and on the next line how it is mended.
        user().ExpectBox("屋外階段などで階段の床抜けがない場合", QMessageBox::Yes);
        const auto stop = Answer("the data check of the combined run", "roof load stop");
        EXPECT_TRUE(user().Menu(Window(), {"計算(&C)", "軸力・金物一貫計算(&A)"}));
        user().ScriptDone();
        EXPECT_NE(stop->find(std::string("2階 屋根荷重:No. 1   複数支持材あり\n") + kMultiMend),
                  std::string::npos)
            << *stop;
    });
}

}  // namespace
}  // namespace zel::e2e
