// The two-storey sample moved as a whole with ｵﾌｾｯﾄ変更, as a user moves
// it: onto Y = 0 the command refuses (a wall line there would read as
// none), onto the lowest Y the plan holds it moves, and the combined run
// calculates the moved house as it calculates the sample.
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <filesystem>
#include <string>
#include <vector>

#include "cad/jiku_frame.h"
#include "common/numrules.h"
#include "document/vqdezedado.h"
#include "editor/forms/frmcadin.h"
#include "end_to_end.h"
#include "members/vqbeam.h"
#include "model/axis_coord.h"
#include "model/store_range.h"
#include "model/wooddata.h"
#include "test_support.h"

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

// A line of a project file with its Y positions moved by dy: the members,
// the axis origin and the records that name a place (registered and wind
// beams, foundation stretches, column checks, framing lines), as an older offset change
// wrote a house whose axis 0 it put on y = 0.
std::string MovedInY(const std::string& line, float dy, std::string& key) {
    const size_t eq = line.find('=');
    if (eq == std::string::npos) return line;
    std::string k = line.substr(0, eq);
    while (!k.empty() && k.back() == ' ') k.pop_back();
    if (!k.empty()) key = k;
    size_t at = eq + 1;
    while (at < line.size() && line[at] == ' ') ++at;
    std::vector<std::string> f;
    for (size_t b = at;;) {
        const size_t c = line.find(',', b);
        f.push_back(line.substr(b, c == std::string::npos ? c : c - b));
        if (c == std::string::npos) break;
        b = c + 1;
    }
    const auto move = [&](size_t i) {
        if (i < f.size()) f[i] = ShortestText(RoundHalfEvenF(std::stof(f[i]) + dy, 4));
    };
    int kind = 0;
    for (int i = 1; i <= 29; ++i)
        if (IsPlainKind(i) && key == std::string(MemberKindInfoOf(i).key) + "-F") kind = i;
    if (kind != 0) {
        move(3);
        if (HoldsSecondPoint(kind)) move(5);
    } else if (key == "OFFSET") {
        move(1);
    } else if (key == "VQGIRD" || (key == "KISO2" && (f[0] == "3" || f[0] == "4"))) {
        move(3);
        move(5);
    } else if (key == "WINDBEAM") {
        move(9);
        move(11);
    } else if (key == "VQCOLMNG" && f.size() >= 25) {
        move(24);
    } else if (key == "JIKUDATA") {
        for (std::string& e : f)
            if (e.starts_with("Y-"))
                e = JikuLineLabel('Y', std::stof(e.substr(2)) + dy);
    } else {
        return line;
    }
    std::string out = line.substr(0, at);
    for (size_t i = 0; i < f.size(); ++i) out += (i ? "," : "") + f[i];
    return out;
}

// The house with a registered beam, a wind beam, foundation stretches, a
// column check, framing lines and wind items, written by an older offset change with
// axis 0 on y = 0 (its south walls there): the open moves the whole plan
// one module up, axis 0 with the walls on it and every record with its
// member, and says so; the combined run finds what it finds where the
// house stands: no eccentricity from wind items off their walls, no
// registered beam lost.
TEST_F(MovedSampleWalk, AHouseAnOlderOffsetChangeWroteOnYZero) {
    Phase(1, "a house written with axis 0 on y = 0", [&] {
        std::filesystem::create_directories(HomeFile("物件"));
        const std::string file = HomeFile("物件") + "/y0.vqh";
        std::string key;
        test::WriteFileBytes(
            file, test::LinesEdited(test::ReadFileBytes(std::string(ZEL_TEST_DATA) +
                                                        "/report/placed_records.vqh"),
                                    [&](const std::string& l) { return MovedInY(l, -1.82f, key); }));
        user().ExpectBox(
            "建物全体（部材・通り芯・補助線）を Y 方向に +0.910 m 移動しました（ﾓｼﾞｭｰﾙ単位の移動で、"
            "部材と通り芯の位置関係は変わりません）。\r\n梁個別検討ﾃﾞｰﾀ、耐風梁ﾃﾞｰﾀ、"
            "基礎個別検討ﾃﾞｰﾀ、柱個別検討ﾃﾞｰﾀ、略軸組図の通りも、部材とともに移動しました。",
            QMessageBox::Ok);
        Start("\"" + file + "\"");
        user().ScriptDone();
        float axis0 = 0;
        ASSERT_TRUE(JikuAxisPos(1, 0, axis0));
        EXPECT_FLOAT_EQ(axis0, 0.91f);
        EXPECT_EQ(gModel.DataChangedState, 2);
        const auto run = CombinedRun("the combined run", true);
        ASSERT_NE(run, nullptr);
        EXPECT_NE(run->find("軸力・金物一貫計算は 正常に 終了しました"), std::string::npos) << *run;
        EXPECT_EQ(run->find("偏心率が"), std::string::npos) << *run;
        EXPECT_EQ(run->find("個別算定梁"), std::string::npos) << *run;
        ASSERT_NE(Document()->VQGird(), nullptr);
        EXPECT_EQ(Document()->VQGird()->Count(), 1);
        user().ExpectBox("位置ﾃﾞｰﾀ 邸 を保存しますか", QMessageBox::No);
        Quit();
    });
}

}  // namespace
}  // namespace zel::e2e
