// The program as a user meets it: a two-storey house of type 4 from the new
// project through the drawing with the mouse to the saved file, reopened
// after a restart and saved again; shorter walks for types 1 and 3. Every
// later step a user can take (the member list, the checks, the
// calculations, the report) joins the walk of type 4.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QImage>
#include <QInputDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <span>
#include <sstream>

#include "cad/draw_settings.h"
#include "cad/forms/sanocf.h"
#include "cad/forms/frmdxf.h"
#include "cad/jiku_frame.h"
#include "common/app_folders.h"
#include "common/fileio.h"
#include "common/forms/frmans.h"
#include "document/vqdezedado.h"
#include "horizontal/vqhorizon.h"
#include "report/figures/plan_summaries.h"
#include "dxf_check.h"
#include "editor/forms/frmappprof.h"
#include "editor/forms/frmcadin.h"
#include "editor/forms/frmjikuset.h"
#include "editor/forms/frmmune.h"
#include "editor/forms/property_frame.h"
#include "end_to_end.h"
#include "page_guard_run.h"
#include "foundation/forms/dodai.h"
#include "foundation/forms/frmkiso.h"
#include "common/numrules.h"
#include "foundation/kiso_form.h"
#include "project/project_file.h"
#include "foundation/vqkiso.h"
#include "horizontal/forms/frmezone.h"
#include "horizontal/forms/frmhorizon.h"
#include "horizontal/forms/frmwindtest.h"
#include "horizontal/vqwind.h"
#include "horizontal/wind_input_check.h"
#include "members/forms/frmbeam.h"
#include "members/forms/frmcolm.h"
#include "members/forms/frmgird.h"
#include "members/gird_design.h"
#include "members/gird_wind.h"
#include "members/vqbeam.h"
#include "members/vqcolm.h"
#include "members/forms/frmtaruki.h"
#include "members/vqtaruki.h"
#include "model/axis_coord.h"
#include "model/model_store.h"
#include "model/vqcad.h"
#include "model/wooddata.h"
#include "platform/encoding.h"
#include "platform/print_document.h"
#include "platform/print_output.h"
#include "print/qt/print_preview.h"
#include "project/forms/frmgene.h"
#include "project/vqgene.h"
#include "report/forms/frmwoodprint.h"
#include "report/forms/jiku_list_tab.h"
#include "report/forms/wood_print_settings.h"
#include "report/open_print_job.h"
#include "specs/forms/frmhinewall.h"
#include "specs/forms/frmkanamono.h"
#include "specs/forms/frmrewallset.h"
#include "test_support.h"
#include "walls/forms/frmhinmove.h"
#include "walls/vqejiku.h"

namespace zel::e2e {
namespace {

namespace fs = std::filesystem;

// The member parts the settings file of a new project brings, by name.
const char* const kParts[] = {"土台", "管柱", "床梁", "根太", "垂木", "母屋"};

// One thing the user draws: the buttons of the level and of the kind (or
// mode) pressed first (none: as before), then clicks at crossings of the
// axes X, Y.
struct Stroke {
    const char* level;
    const char* button;
    std::vector<std::pair<float, float>> points;
    // The question the drawing asks, answered "登録(Y)".
    const char* question = nullptr;
    // The entry clicked in the property panel's list and the fields typed
    // (by their number) before the clicks on the plan.
    const char* pick = nullptr;
    std::vector<std::pair<int, const char*>> fields = {};
};

// The house on an axis grid of 8 by 6 modules, 50 members. The floor and
// the roof are divided into panels between their supporting beams
// ("自動割付"), two each.
// clang-format off
const std::vector<Stroke> kHouse = {
    // Level 1: the seismic floor, columns at the corners and along the
    // walls, bearing walls in both directions: braces along X, crossed
    // braces along Y, chosen in the property panel.
    {"1階", "地震床荷重", {{0, 0}, {8, 6}}},
    {nullptr, "柱", {{0, 0}, {2, 0}, {4, 0}, {6, 0}, {8, 0}, {8, 2}, {8, 4},
                     {8, 6}, {6, 6}, {4, 6}, {2, 6}, {0, 6}, {0, 4}, {0, 2}}},
    {nullptr, "耐力壁", {{0, 0}, {2, 0}}, nullptr, "7: 筋かい45x90 (2.0)"},
    {nullptr, nullptr, {{6, 0}, {8, 0}}},
    {nullptr, nullptr, {{0, 6}, {2, 6}}},
    {nullptr, nullptr, {{6, 6}, {8, 6}}},
    {nullptr, nullptr, {{0, 0}, {0, 2}}, nullptr, "12: たすき45x90 (4.0)"},
    {nullptr, nullptr, {{0, 4}, {0, 6}}},
    {nullptr, nullptr, {{8, 0}, {8, 2}}},
    {nullptr, nullptr, {{8, 4}, {8, 6}}},
    // Level 2: the floor beams 240 deep and the floor, the columns and walls
    // of the second storey.
    {"2階", "梁", {{0, 0}, {8, 0}}, nullptr, nullptr, {{2, "240"}}},
    {nullptr, nullptr, {{0, 6}, {8, 6}}},
    {nullptr, nullptr, {{0, 0}, {0, 6}}},
    {nullptr, nullptr, {{8, 0}, {8, 6}}},
    {nullptr, nullptr, {{4, 0}, {4, 6}}},
    {nullptr, "地震床荷重", {{0, 0}, {8, 6}}},
    {nullptr, "床", {{0, 0}, {8, 6}}, "ヶ作成しました"},
    {nullptr, "柱", {{0, 0}, {2, 0}, {8, 0}, {8, 4}, {8, 6}, {6, 6}, {0, 6}, {0, 2}}},
    {nullptr, "耐力壁", {{0, 0}, {2, 0}}, nullptr, "7: 筋かい45x90 (2.0)"},
    {nullptr, nullptr, {{6, 6}, {8, 6}}},
    {nullptr, nullptr, {{0, 0}, {0, 2}}, nullptr, "12: たすき45x90 (4.0)"},
    {nullptr, nullptr, {{8, 4}, {8, 6}}},
    // The roof level: the roof beams, the seismic roof and the roof (its
    // rafters along X).
    {"R階", "梁", {{0, 0}, {8, 0}}},
    {nullptr, nullptr, {{0, 6}, {8, 6}}},
    {nullptr, nullptr, {{0, 0}, {0, 6}}},
    {nullptr, nullptr, {{8, 0}, {8, 6}}},
    {nullptr, "地震屋根荷重", {{0, 0}, {8, 6}}},
    {nullptr, "屋根", {{0, 0}, {8, 6}}, "ヶ作成しました"},
};
// clang-format on

// What the checks before a calculation ask of the drawn house besides the
// wall finish: the foundation beams under the outer walls, the outer walls
// of both storeys with the finish, the floor rigidity of the floor and the
// roof (floor-diaphragm entry F1, ⊿Qa 3.92 kN/m). Then what the first
// results ask for: more bearing walls along X, crossed braces between the
// braces of both storeys, two columns of storey 2 to hold them.
// clang-format off
const std::vector<Stroke> kCompletion = {
    {"1階", "梁", {{0, 0}, {8, 0}}},
    {nullptr, nullptr, {{8, 0}, {8, 6}}},
    {nullptr, nullptr, {{0, 6}, {8, 6}}},
    {nullptr, nullptr, {{0, 0}, {0, 6}}},
    {nullptr, "壁", {{0, 0}, {8, 0}}, nullptr, "1:鉄網モルタル塗"},
    {nullptr, nullptr, {{8, 0}, {8, 6}}},
    {nullptr, nullptr, {{0, 6}, {8, 6}}},
    {nullptr, nullptr, {{0, 0}, {0, 6}}},
    {nullptr, "耐力壁", {{2, 0}, {4, 0}}, nullptr, "12: たすき45x90 (4.0)"},
    {nullptr, nullptr, {{4, 0}, {6, 0}}},
    {nullptr, nullptr, {{2, 6}, {4, 6}}},
    {nullptr, nullptr, {{4, 6}, {6, 6}}},
    {"2階", "壁", {{0, 0}, {8, 0}}, nullptr, "1:鉄網モルタル塗"},
    {nullptr, nullptr, {{8, 0}, {8, 6}}},
    {nullptr, nullptr, {{0, 6}, {8, 6}}},
    {nullptr, nullptr, {{0, 0}, {0, 6}}},
    {nullptr, "柱", {{6, 0}, {2, 6}}},
    {nullptr, "耐力壁", {{6, 0}, {8, 0}}, nullptr, "12: たすき45x90 (4.0)"},
    {nullptr, nullptr, {{0, 6}, {2, 6}}},
    {nullptr, "床剛性", {{0, 0}, {8, 6}}, nullptr, nullptr, {{0, "3.92"}, {1, "1"}}},
    {"R階", "床剛性", {{0, 0}, {8, 6}}, nullptr, nullptr, {{0, "3.92"}, {1, "1"}}},
};
// clang-format on

// The gable walls of the gable roof: on each end (x = 0 and 8) two auxiliary
// walls split at the ridge (y = 3), rising from the wall top to the ridge
// line 0.942 m above it, and a temporary line along them faced east (1) or
// west (2).
// clang-format off
const std::vector<Stroke> kGables = {
    {"R階", "補助壁", {{8, 0}, {8, 3}}, nullptr, nullptr, {{1, "0"}, {2, "0.942"}}},
    {nullptr, nullptr, {{8, 3}, {8, 6}}, nullptr, nullptr, {{1, "0.942"}, {2, "0"}}},
    {nullptr, nullptr, {{0, 0}, {0, 3}}, nullptr, nullptr, {{1, "0"}, {2, "0.942"}}},
    {nullptr, nullptr, {{0, 3}, {0, 6}}, nullptr, nullptr, {{1, "0.942"}, {2, "0"}}},
    {nullptr, "仮線", {{8, 0}, {8, 6}}, nullptr, nullptr, {{0, "1"}}},
    {nullptr, nullptr, {{0, 0}, {0, 6}}, nullptr, nullptr, {{0, "2"}}},
};
// clang-format on

// What the drawing leaves on each level.
struct Drawn {
    int level;
    MemberKind kind;
    int count;
};
const Drawn kDrawn[] = {
    {1, kind::kEyuka, 1}, {1, kind::kColm, 14}, {1, kind::kEwall, 8}, {2, kind::kGird, 5},
    {2, kind::kEyuka, 1}, {2, kind::kFlor, 2},  {2, kind::kColm, 8},  {2, kind::kEwall, 4},
    {3, kind::kGird, 4},  {3, kind::kEyane, 1}, {3, kind::kRoof, 2},
};

// What the completion leaves besides the drawing.
const Drawn kCompleted[] = {
    {1, kind::kGird, 4},       {1, kind::kWall, 4},       {2, kind::kWall, 4},
    {1, kind::kEwall, 12},     {2, kind::kEwall, 6},      {2, kind::kColm, 10},
    {2, kind::kYukaGousei, 1}, {3, kind::kYukaGousei, 1},
};

// Views of the plan a user looks at: the level, then the kind; the member
// list shows that many rows.
struct View {
    const char* level;
    const char* kind;
    int rows;
};
const View kViews[] = {{"1階", "柱", 14},    {"1階", "耐力壁", 8}, {"2階", "梁", 5},
                       {"2階", "耐力壁", 4}, {"2階", "床", 2},     {"R階", "屋根", 2}};

// What a user sets in the general items of a new project, and sees there
// again after a reopen.
struct Storeys {
    const char* entry;                 // of the storey list
    std::vector<const char*> heights;  // storeys 1, 2, ...
};

class EndToEndHouse : public EndToEnd {
protected:
    // The user's folder of projects: a blank and Japanese in its name.
    std::string Folder() const { return HomeFile("構造 計算"); }

    // Name, storeys and heights on the first two tabs.
    void NameAndStoreys(frmGene& gene, const QString& name, const Storeys& s) {
        User::Type(gene.txtProject, name);
        User::Leave(gene.txtProject);
        User::Tab(gene.SSTab1, "規模 構造");
        User::Choose(gene.cmbKaisuu, s.entry);
        for (size_t i = 0; i < s.heights.size(); ++i) {
            User::Type(gene.txtHei[i + 1], s.heights[i]);
            User::Leave(gene.txtHei[i + 1]);
        }
        user().Shot("storeys and heights");
    }

    // The finishes of the floors and the roof, which the floors and roofs of
    // the plan take by their number: the template brings a usual set, row 1
    // the heavy roof and the mat floor, with the loads of the Order's table.
    void Finishes(frmGene& gene) {
        User::Tab(gene.SSTab1, "仕上げ・荷重");
        struct Finish {
            const char* kind;
            const char* name;
        };
        const Finish rows[] = {{"屋根", "瓦ぶき(ふき土なし)"}, {"床", "畳敷"}, {"外壁", "鉄網モルタル塗"}};
        for (const Finish& f : rows) {
            User::Choose(gene.cmbFinish, f.kind);
            ASSERT_GT(gene.LstView->topLevelItemCount(), 0) << f.kind;
            bool found = false;
            for (int c = 0; c < gene.LstView->columnCount(); ++c)
                found = found || gene.LstView->topLevelItem(0)->text(c) == QString(f.name);
            EXPECT_TRUE(found) << f.kind << ": row 1 is not " << f.name;
        }
        user().Shot("finishes");
    }

    // The member parts and the beam table as the settings file brought them.
    void TemplateParts(frmGene& gene, const std::string& table) {
        User::Tab(gene.SSTab1, "使用材料");
        ASSERT_EQ(gene.lstViewWood->topLevelItemCount(), static_cast<int>(std::size(kParts)));
        for (int i = 0; i < gene.lstViewWood->topLevelItemCount(); ++i)
            EXPECT_EQ(gene.lstViewWood->topLevelItem(i)->text(1).toStdString(), kParts[i]);
        EXPECT_EQ(gene.txtFile->text().toStdString(), table);
        user().Shot("member parts");
    }

    // The beam allowable-load table of the house's beams made in the tools
    // menu's dialog: width 120 of the second species, saved in the user's
    // folder, looked at in the preview and registered for the project.
    void BeamTableMade(const std::string& table) {
        fs::create_directories(Folder());
        user().ExpectDialog<frmBeam>("the beam table dialog", [&](frmBeam& d) {
            EXPECT_EQ(d.Module->text().toStdString(), "0.910");
            User::Choose(d.cmbWood, "ひのき 無等級");
            EXPECT_EQ(d.Mf[0]->text().toStdString(), " 2670");
            User::Choose(d.cmbGB, "120");
            EXPECT_EQ(d.txtGB->text().toStdString(), "120");
            user().ExpectFileDialog("梁許容荷重ﾌｧｲﾙ", table);
            User::Click(d.cmdFile[1]);
            EXPECT_EQ(d.txtDir->text().toStdString(), Folder());
            user().ExpectBox("梁許容荷重表作成しました。", QMessageBox::Ok);
            User::Click(d.cmdCalc);
            EXPECT_EQ(d.txtMemo->text().toStdString(),
                      "ひのき 無等級 : ﾓｼﾞｭｰﾙ  0.910   梁巾 = 120");
            user().ExpectDialog<PrintPreviewWindow>("the table's preview",
                                                    [&](PrintPreviewWindow& p) {
                                                        EXPECT_EQ(p.view->pageCount(), 2);
                                                        user().Shot("beam table preview");
                                                        p.reject();
                                                    });
            User::Click(d.cmdPrint);
            EXPECT_EQ(d.lblmsg->text().toStdString(), "印刷を終了しました。");
            User::Click(d.cmdFileChange);
            user().Shot("beam table dialog");
            User::Click(d.cmdExit);
        });
        user().Menu(Window(), {"ﾂｰﾙ (&O)", "梁許容荷重表作成(&G)..."});
        user().ScriptDone();
        const std::string text = test::ReadFileBytes(table);
        // 2670 × 1.1 / 3 = 979 N/cm² for bending.
        EXPECT_NE(text.find("Fb = 979 "), std::string::npos);
        EXPECT_EQ(Document()->Gene()->GirdFile(), table);
    }

    // A bearing-wall specification of the house's own added to the
    // project's list in the specification editor (tools menu).
    void BraceSpecAdded() {
        user().ExpectDialog<frmREwallSet>("the bearing-wall editor", [&](frmREwallSet& f) {
            User::Click(f.cmdProjEdit);
            ASSERT_EQ(f.LstView->topLevelItemCount(), 18);
            User::Type(f.txtMark, "面材");
            User::Leave(f.txtMark);
            User::Type(f.txtEValue, "2.5");
            User::Leave(f.txtEValue);
            User::Choose(f.cmbKubun, "0 : 筋かい なし");
            User::Choose(f.cmbBoard[0], "1 : 木ずり以外のﾎﾞｰﾄﾞ類");
            User::Choose(f.cmbBoard[1], "0 : ﾎﾞｰﾄﾞ類なし");
            User::Type(f.txtEsiyou, "構造用面材 試験");
            User::Click(f.cmdAdd);
            EXPECT_EQ(f.LstView->topLevelItemCount(), 19);
            user().Shot("bearing-wall editor");
            user().Menu(f, {"ﾌｧｲﾙ(&F)", "ﾌﾟﾛｼﾞｪｸﾄに保存"});
            user().Menu(f, {"ﾌｧｲﾙ(&F)", "閉じる(&X)"});
        });
        user().Menu(Window(), {"ﾂｰﾙ (&O)", "耐力壁仕様編集(&E)..."});
        user().ScriptDone();
        VQEJiku& lists = *Document()->VIVozorud();
        ASSERT_EQ(lists.BraceCount(), 19);
        EXPECT_EQ(lists.BraceList(19), "面材,2.5,0,0,1,構造用面材 試験");
    }

    // The project's quasi-wall specifications looked at and printed in
    // their editor (tools menu).
    void QuasiWallSpecsPrinted() {
        fs::create_directories(Folder());
        const std::string broken = (fs::path(Folder()) / "broken.hin").string();
        test::WriteFileBytes(broken, "HINBRACE = HINBRACE");
        user().ExpectDialog<frmHinEWall>("the quasi-wall editor", [&](frmHinEWall& f) {
            // A list file of one line chosen by "開く": refused with the
            // reason, and the editor goes on as it was.
            const QString before = f.txtFile->text();
            user().ExpectFileDialog("品確法準耐力壁仕様", broken);
            user().ExpectBox("2 行目（メモの行）がありません。", QMessageBox::Ok);
            User::Click(f.cmdOpen);
            EXPECT_EQ(f.txtFile->text(), before);
            User::Click(f.cmdProjEdit);
            EXPECT_EQ(f.LstView->topLevelItemCount(), 7);
            EXPECT_EQ(f.txtMark->text().toStdString(), "木ずり");
            user().ExpectDialog<PrintPreviewWindow>("the chapter's preview",
                                                    [&](PrintPreviewWindow& p) {
                                                        EXPECT_GE(p.view->pageCount(), 1);
                                                        user().Shot("quasi-wall chapter");
                                                        p.reject();
                                                    });
            user().Menu(f, {"ﾌｧｲﾙ(&F)", "印刷(&P)"});
            user().Shot("quasi-wall editor");
            user().Menu(f, {"ﾌｧｲﾙ(&F)", "閉じる(&X)"});
        });
        user().Menu(Window(), {"ﾂｰﾙ (&O)", "準耐力壁仕様編集(&P)..."});
        user().ScriptDone();
    }

    // The project's joint hardware looked at in its editor (tools menu):
    // the list in N-value order.
    void JointSpecsShown() {
        user().ExpectDialog<frmKanamono>("the joint-hardware editor", [&](frmKanamono& f) {
            User::Click(f.cmdProjEdit);
            ASSERT_EQ(f.LstView->topLevelItemCount(), 10);
            std::vector<double> n;
            for (int i = 0; i < 10; ++i)
                n.push_back(f.LstView->topLevelItem(i)->text(2).toDouble());
            EXPECT_TRUE(std::is_sorted(n.begin(), n.end()));
            User::Tab(f.SSTab1, "金物配置基準");
            user().Shot("joint-hardware editor");
            user().Menu(f, {"ﾌｧｲﾙ(&F)", "閉じる(&X)"});
        });
        user().Menu(Window(), {"ﾂｰﾙ (&O)", "金物仕様編集(&K)..."});
        user().ScriptDone();
    }

    // The sample diaphragm specifications opened from the registered files
    // of their editor (tools menu).
    void DiaphragmSpecsShown(int rows) {
        user().ExpectDialog<frmHorizon>("the diaphragm editor", [&](frmHorizon& f) {
            EXPECT_TRUE(f.txtFile->text().endsWith("database/sample.hor"));
            User::Click(f.cmdFileEdit);
            EXPECT_EQ(f.LstView->topLevelItemCount(), rows);
            EXPECT_EQ(f.txtKigou->text().toStdString(), "F1");
            user().Shot("diaphragm editor");
            user().Menu(f, {"ﾌｧｲﾙ(&F)", "閉じる(&X)"});
        });
        user().Menu(Window(), {"ﾂｰﾙ (&O)", "水平構面仕様編集(&H)..."});
        user().ScriptDone();
    }

    // The special seismic-zone dialog of the general items' site tab,
    // looked at and left by its Cancel.
    void SpecialZoneLookedAt(frmGene& g) {
        User::Tab(g.SSTab1, "建設地");
        User::Choose(g.cmbArea[0], "特殊地域");
        user().ExpectDialog<frmEZone>("the special seismic zone", [&](frmEZone& z) {
            EXPECT_EQ(z.windowTitle(), QString("地震特殊地域の設定"));
            EXPECT_EQ(z.txtZoneName->text(), QString("地震地域係数"));
            EXPECT_EQ(z.txtEzoneValue->text(), QString("1.00"));
            User::Tab(z.tabs, "単位壁量が特殊地域");
            user().Shot("special seismic zone");
            // A further factor above 10, typed and left with Tab: refused
            // with its bound, the box keeps the focus. Typed back as it
            // was and cancelled, nothing is stored: the save after this
            // look is the first save's bytes.
            User::Tab(z.tabs, "地震地域係数が特殊な地域");
            ASSERT_TRUE(z.txtSpecial->isEnabled());
            const QString was = z.txtSpecial->text();
            User::Type(z.txtSpecial, "10.5");
            user().ExpectBox("入力値は 10.5 です。\r\n10 より小さい値としてください。",
                             QMessageBox::Ok);
            User::Leave(z.txtSpecial);
            EXPECT_TRUE(QTest::qWaitFor([&] { return z.focusWidget() == z.txtSpecial; }));
            EXPECT_EQ(z.txtSpecial->text(), QString("10.5"));
            user().Shot("special seismic zone, further factor refused");
            User::Type(z.txtSpecial, was);
            User::Click(z.cmdCancel);
        });
        User::Click(g.cmdEZone);
        EXPECT_EQ(g.cmbArea[0]->currentText(), QString("特殊地域"));
    }

    // What the general items show of name and storeys; then "ｷｬﾝｾﾙ終了".
    void ExpectNameAndStoreys(const std::string& name, const Storeys& s,
                              const std::function<void(frmGene&)>& more = {}) {
        user().ExpectDialog<frmGene>("the general items", [=, this](frmGene& g) {
            EXPECT_EQ(g.txtProject->text().toStdString(), name);
            User::Tab(g.SSTab1, "規模 構造");
            EXPECT_EQ(g.cmbKaisuu->currentText().toStdString(), s.entry);
            for (size_t i = 0; i < s.heights.size(); ++i)
                EXPECT_EQ(g.txtHei[i + 1]->text().toStdString(), s.heights[i])
                    << "storey " << i + 1;
            if (more) more(g);
            user().Shot("general items again");
            user().Menu(g, {"ﾌｧｲﾙ(&F)", "ｷｬﾝｾﾙ終了"});
        });
        user().Menu(Window(), {"編集(&E)", "一般事項(&G)..."});
        user().ScriptDone();
    }

    // "名前を付けて保存" into the file; `replace` answers the question
    // about a file already there.
    void SaveAs(const std::string& path, bool replace = false) {
        user().ExpectFileDialog("保存ﾌｧｲﾙ名の設定", path);
        if (replace)
            user().ExpectBox(fs::path(path).filename().string() + " は既に存在します。",
                             QMessageBox::Yes);
        user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "名前を付けて保存(&A)..."});
        user().ScriptDone();
    }

    // Saved again over itself after a reopen: written anew, the same bytes
    // as `first`.
    void SaveAgainUnchanged(const std::string& path, const std::string& first) {
        const std::string before = FileIdentity(path);
        SaveAs(path, true);
        EXPECT_NE(FileIdentity(path), before) << "the save did not write the file";
        EXPECT_TRUE(SameFile(first, path));
    }

    // The copy of the project as its first save wrote it.
    std::string FirstSave() const { return HomeFile("first-save"); }

    // "新規作成" of the edition; the script has the general items ready.
    void NewProject(const std::string& menu, const std::string& caption) {
        user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "新規作成(&N)", menu});
        user().ScriptDone();
        user().Shot("new project");
        EXPECT_TRUE(Caption().ends_with(caption + "未保存 )")) << Caption();
    }

    // Saved under its name in the user's folder, then the program closed;
    // the recent files start with it.
    void FirstSaveAndQuit(const std::string& project, const std::string& caption) {
        fs::create_directories(Folder());
        SaveAs(project);
        EXPECT_TRUE(Caption().ends_with(caption + CaptionPath(project) + " )")) << Caption();
        Quit();
        EXPECT_EQ(Setting("MRU", "F1"), project);
        fs::copy_file(project, FirstSave());
    }

    // The program started again, the project opened from the recent files.
    void ReopenFromRecentFiles(const std::string& entry, const std::string& project,
                               const std::string& caption) {
        Start();
        // The building's name, and the file's to tell two of one name apart.
        user().Menu(Window(), {"ﾌｧｲﾙ(&F)", entry + "  (" + fs::path(project).filename().string() + ")"});
        user().ScriptDone();
        EXPECT_TRUE(Caption().ends_with(caption + CaptionPath(project) + " )")) << Caption();
    }

    // The house drawn with the mouse; what the drawing left.
    void DrawHouse() {
        Draw(kHouse);
        user().Shot("house drawn");
        LeftAsDrawn(kDrawn);
    }

    static void LeftAsDrawn(std::span<const Drawn> drawn) {
        for (const Drawn& d : drawn)
            EXPECT_EQ(MemberCount(d.kind, d.level), d.count)
                << "kind " << d.kind << " on level " << d.level;
    }

    void Draw(const std::vector<Stroke>& strokes) {
        for (const Stroke& st : strokes) {
            if (st.level) user().Button(Window(), st.level);
            if (st.button) user().Button(Window(), st.button);
            if (st.question) user().ExpectQuestion(st.question, "登録(&Y)");
            if (st.pick) User::Pick(Window().Panel()->lstProperty, st.pick);
            for (const auto& [i, text] : st.fields) {
                User::Type(Window().Panel()->txtProperty[static_cast<size_t>(i)], text);
                User::Leave(Window().Panel()->txtProperty[static_cast<size_t>(i)]);
            }
            for (const auto& [x, y] : st.points) User::ClickAt(Window().picDraw, Grid(x, y));
        }
        user().ScriptDone();
    }

    // The plan and the member list as the views show them, kept in a
    // folder of the home.
    void KeepViews(const std::string& folder) {
        fs::create_directories(HomeFile(folder));
        int i = 0;
        for (const View& v : kViews) {
            user().Button(Window(), v.level);
            user().Button(Window(), v.kind);
            user().Shot(std::string("view ") + v.level + " " + v.kind);
            const std::string name = HomeFile(folder + "/" + std::to_string(++i));
            Window().picDraw->Picture().save(QString::fromStdString(name + ".png"));
            const QTreeWidget& list = *Window().LstView;
            EXPECT_EQ(list.topLevelItemCount(), v.rows) << v.level << " " << v.kind;
            std::string rows;
            for (int r = -1; r < list.topLevelItemCount(); ++r) {
                const QTreeWidgetItem* item = r < 0 ? list.headerItem() : list.topLevelItem(r);
                for (int c = 0; c < list.columnCount(); ++c)
                    rows += item->text(c).toStdString() + "\t";
                rows += "\n";
            }
            test::WriteFileBytes(name + ".txt", rows);
        }
    }

    // A column of storey 2 moved by an offset typed in the position frame;
    // the interval X2-X3 widened in the axis-spacing dialog, the members
    // beyond moving with it.
    void TypedCoordinates() {
        user().Button(Window(), "2階");
        user().Button(Window(), "柱");
        QTreeWidget& list = *Window().LstView;
        User::ClickAt(list.viewport(), list.visualItemRect(list.topLevelItem(0)).center());
        const MemberRec was = gMembers.plain[kind::kColm].At(2, 1);
        User::Click(Window().findChild<QRadioButton*>("optPos(3)"));
        User::Type(Window().findChild<QLineEdit*>("txtPos(1)"), "0.455");
        User::Click(Window().Panel()->cmdEdit[0]);
        user().ScriptDone();
        int moved = 0;
        for (int32_t no = 1; no <= MemberCount(kind::kColm, 2); ++no) {
            const MemberRec& m = gMembers.plain[kind::kColm].At(2, no);
            if (m.x1 == was.x1 && std::fabs(m.y1 - (was.y1 + 0.455f)) < 1e-4f) ++moved;
        }
        EXPECT_EQ(moved, 1) << "the typed offset did not move the column";
        user().Shot("column moved by an offset");

        // The axis after X2-X3 (its index counts from XYBase).
        const int next = 3 - gModel.XYBase;
        float x3 = 0;
        ASSERT_TRUE(JikuAxisPos(0, next, x3));
        user().ExpectDialog<frmJikuSet>("the axis spacing", [&](frmJikuSet& f) {
            User::Pick(f.lstJiku, "X 2- 3 : 0.910");
            EXPECT_EQ(f.txtJikuNo->text(), "2");
            User::Type(f.txtJikuL, "1.365");
            user().ExpectBox("X No.2 の間隔が変更されました。", QMessageBox::Yes);
            User::Click(f.cmdOK);
            EXPECT_EQ(f.lstJiku->currentItem()->text(), "X 2- 3 : 1.365");
            user().Shot("axis spacing set");
            User::Click(f.cmdExit);
        });
        user().Menu(Window(), {"設定(&S)", "軸間の設定(&J)"});
        user().ScriptDone();
        float now = 0;
        ASSERT_TRUE(JikuAxisPos(0, next, now));
        EXPECT_FLOAT_EQ(now, x3 + 0.455f);
        EXPECT_EQ(Status("cmd"), "軸間設定(元に戻す)");
    }

    // The columns of storey 2 in a window round the crossing X8-Y6 moved
    // down by one module: the window drawn with two clicks, the question
    // answered, the shifts typed.
    void RangeMoveStep() {
        float x = 0, y = 0;
        ASSERT_TRUE(JikuAxisPos(0, 8 - gModel.XYBase, x));
        ASSERT_TRUE(JikuAxisPos(1, 6 - gModel.XYBase, y));
        auto columnAt = [](float cx, float cy) {
            int n = 0;
            EachUsedMember(kind::kColm, 2, [&](int32_t, const MemberRec& m) {
                if (std::fabs(m.x1 - cx) < 1e-3f && std::fabs(m.y1 - cy) < 1e-3f) ++n;
            });
            return n;
        };
        ASSERT_EQ(columnAt(x, y), 1);
        const int32_t columns = MemberCount(kind::kColm, 2);
        user().Menu(Window(), {"入力支援(&L)", "範囲一括移動(&V)", "表示階の現在部材(&M)"});
        User::ClickAt(Window().picDraw, Grid(7.5f, 5.5f));
        user().ExpectBox("現在の階の現在部材の指定範囲内のデータを移動します。", QMessageBox::Yes);
        auto shift = [&](const char* what, const char* value) {
            user().ExpectDialog<QInputDialog>(what, [value](QInputDialog& d) {
                User::Type(d.findChild<QLineEdit*>(), value);
                User::Keys(&d, Qt::Key_Return);
            });
        };
        shift("the X shift", "0");
        shift("the Y shift", "-0.91");
        User::ClickAt(Window().picDraw, Grid(8.5f, 6.5f));
        // The bearing walls are checked again: the moved columns leave wall
        // ends without their column, and the answer window (not modal) says
        // so; the user reads it and closes it.
        frmAns* ans = nullptr;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* a = qobject_cast<frmAns*>(t); a && a->isVisible()) ans = a;
        ASSERT_NE(ans, nullptr);
        EXPECT_EQ(ans->windowTitle(), "範囲一括移動");
        EXPECT_TRUE(ans->txtAns->toPlainText().contains("柱がない")) << Describe(ans);
        user().Shot("range moved, the walls checked");
        User::Click(ans->Command1);
        user().ScriptDone();
        EXPECT_EQ(columnAt(x, y), 0);
        EXPECT_EQ(columnAt(x, y - 0.91f), 1);
        EXPECT_EQ(MemberCount(kind::kColm, 2), columns);
        EXPECT_EQ(Status("cmd"), "範囲一括移動(元に戻す)");
    }

    // The answer window expected next: its caption and text, read when it
    // comes up and closed by its button.
    // A chapter's preview expected: its pages' texts, a line each, and a
    // shot; then the preview is closed.
    std::shared_ptr<std::string> ExpectPreviewText(const std::string& what,
                                                   const std::string& shot) {
        auto text = std::make_shared<std::string>();
        user().ExpectDialog<PrintPreviewWindow>(what, [text, shot, this](PrintPreviewWindow& p) {
            for (const PrintPage& page : p.Shown().pages)
                for (const std::string& s : PageTexts(page)) *text += s + "\n";
            user().Shot(shot);
            p.reject();
        });
        return text;
    }

    std::shared_ptr<std::string> ExpectAnswer(const std::string& what, const std::string& shot) {
        auto text = std::make_shared<std::string>();
        user().ExpectDialog<frmAns>(what, [text, shot, this](frmAns& a) {
            *text = a.windowTitle().toStdString() + "\n" + a.txtAns->toPlainText().toStdString();
            user().Shot(shot);
            User::Click(a.Command1);
        });
        return text;
    }

    // The checks and a calculation from the menus on the saved house: the
    // findings are listed, the calculation stops on them and what was not
    // calculated stays greyed out in the preview menu.
    void CheckAndCalculate() {
        // The house has no stair opening, and the user says there should be one.
        const char* stairs = "屋外階段などで階段の床抜けがない場合、「はい」を押してください。";
        const char* missing[] = {"2階  の ｶﾍﾞﾃﾞｰﾀが ｾｯﾄ されていない",
                                 // the roof level, as its storey button names it
                                 "R階  の 床剛性ﾃﾞｰﾀが ｾｯﾄ されていない",
                                 "2階  の 階段(吹抜け) ﾃﾞｰﾀが ｾｯﾄ されていない"};
        user().ExpectBox(stairs, QMessageBox::No);
        const auto basic = ExpectAnswer("the basic data check", "basic data check");
        EXPECT_TRUE(user().Menu(Window(), {"ﾃﾞｰﾀﾁｪｯｸ(&T)", "基本ﾃﾞｰﾀﾁｪｯｸ (&D)"}));
        user().ScriptDone();
        for (const char* m : missing) EXPECT_NE(basic->find(m), std::string::npos) << *basic;

        // All 8 columns of the second storey stand on columns of the first.
        const auto ratio = ExpectAnswer("the column ratio", "column ratio");
        EXPECT_TRUE(user().Menu(Window(), {"ﾃﾞｰﾀﾁｪｯｸ(&T)", "柱直下率(&C)"}));
        user().ScriptDone();
        EXPECT_EQ(ratio->substr(0, ratio->find('\n')), "柱直下率");
        EXPECT_NE(ratio->find("柱直下率は 8 / 8 * 100 = 100.0 %"), std::string::npos) << *ratio;

        user().ExpectBox(stairs, QMessageBox::No);
        const auto stop = ExpectAnswer("the data check of the calculation", "calculation stopped");
        EXPECT_TRUE(user().Menu(Window(), {"計算(&C)", "鉛直方向軸力算定(&K)"}));
        user().ScriptDone();
        EXPECT_EQ(stop->substr(0, stop->find('\n')), "データチェック");
        for (const char* m : missing) EXPECT_NE(stop->find(m), std::string::npos) << *stop;
        // The message box is empty again after the run.
        EXPECT_EQ(Window().txtMsg->toPlainText().toStdString(), "");
        EXPECT_FALSE(User::MenuItemEnabled(Window(), {"印刷(&P)", "鉛直柱軸力一覧(&L)"}));
        EXPECT_FALSE(User::MenuItemEnabled(Window(), {"計算(&C)", "部材計算(&M)", "柱(&C)..."}));
        EXPECT_TRUE(User::MenuItemEnabled(Window(), {"印刷(&P)", "柱番号図(&C)"}));

        // The horizontal axial forces stop at the data check of their scope.
        user().ExpectBox(stairs, QMessageBox::No);
        const auto horizontal =
            ExpectAnswer("the data check of the horizontal run", "horizontal run stopped");
        EXPECT_TRUE(user().Menu(Window(), {"計算(&C)", "水平時軸力算定(&S)"}));
        user().ScriptDone();
        EXPECT_EQ(horizontal->substr(0, horizontal->find('\n')), "データチェック");
        EXPECT_NE(horizontal->find(missing[0]), std::string::npos) << *horizontal;
        EXPECT_EQ(Window().txtMsg->toPlainText().toStdString(), "");
    }

    // A wind item typed into the item tab's boxes and added, shown back by a
    // click on its row, then deleted again.
    void WindItemByHand(frmWindTest& f) {
        User::Tab(f.SSTab1, "風圧力算定用見付面積");
        const int before = f.LstView->topLevelItemCount();
        User::Choose(f.cmbXY, "Y");
        User::Choose(f.cmbKai, "2 F");
        User::Choose(f.cmbMember, "ﾃｽﾘ");
        User::Choose(f.cmbWindHoukou, "風上 F");
        const char* sizes[] = {"3.64", "1.1", "1.1", "0", "2.73"};
        for (int i = 0; i < 5; ++i) {
            f.txtIn[static_cast<size_t>(5 + i)]->clear();
            User::Type(f.txtIn[static_cast<size_t>(5 + i)], sizes[i]);
        }
        User::Click(f.cmdViewData[1]);
        ASSERT_EQ(f.LstView->topLevelItemCount(), before + 1);
        QTreeWidgetItem* row = f.LstView->topLevelItem(before);
        EXPECT_EQ(row->text(1), "Y");
        EXPECT_EQ(row->text(2), "2");
        EXPECT_EQ(row->text(3), "ﾃｽﾘ");
        EXPECT_EQ(row->text(5), "3.640");
        EXPECT_EQ(row->text(10), "F");
        user().Shot("wind item added");
        for (QLineEdit* b : f.txtIn) b->clear();
        User::ClickAt(f.LstView->viewport(), f.LstView->visualItemRect(row).center());
        EXPECT_EQ(f.txtIn[0]->text().toInt(), before + 1);
        EXPECT_EQ(f.txtIn[9]->text(), "2.730");
        EXPECT_EQ(f.cmbMember->currentText(), "ﾃｽﾘ");
        User::Click(f.cmdViewData[2]);
        EXPECT_EQ(f.LstView->topLevelItemCount(), before);
    }

    // The projected areas of the saved house looked at and the dialog closed:
    // a wind item added by hand and taken away again is no change, and the
    // close leaves nothing to take back.
    void ProjectedAreas() {
        // The house has no outer walls: the check lists them (in the answer
        // window, being many) before it asks, and the user goes on to the
        // dialog all the same.
        const auto findings =
            ExpectAnswer("the projected-area findings", "projected-area findings");
        user().ExpectBox("見付面積・風圧力データチェックがあります", QMessageBox::Yes);
        user().ExpectDialog<frmWindTest>("the projected areas", [this](frmWindTest& f) {
            User::Tab(f.SSTab1, "令46見付面積");
            // Two storeys: the third storey's boxes are out of use.
            EXPECT_TRUE(f.txtReiX[2]->isEnabled());
            EXPECT_FALSE(f.txtReiX[3]->isEnabled());
            EXPECT_FALSE(f.chkTx[2]->isEnabled());
            EXPECT_EQ(f.txtReiKX[2]->text(), f.txtReiX[2]->text());
            user().Shot("projected areas");
            WindItemByHand(f);
            User::Click(f.cmdExit);
        });
        EXPECT_TRUE(user().Menu(Window(), {"編集(&E)", "見付面積・風圧力(&W)..."}));
        user().ScriptDone();
        EXPECT_NE(findings->find("1階の壁ﾃﾞｰﾀが設定されていますでしょうか"), std::string::npos)
            << *findings;
        // Where the outer walls are entered, on the line after the storeys.
        EXPECT_NE(findings->find("2階の壁ﾃﾞｰﾀが設定されていますでしょうか\n  (外壁は 壁 ボタンで"),
                  std::string::npos)
            << *findings;
        EXPECT_EQ(Status("cmd"), "");
    }

    // The ridge colour picked from the samples in the colour dialog and
    // stored; the XY base suffix left as it is.
    void SettingsStep() {
        user().ExpectDialog<frmAppProf>("the colour dialog", [&](frmAppProf& f) {
            EXPECT_EQ(f.windowTitle(), "伏図入力部材色設定");
            User::Choose(f.cmbMem, "棟");
            User::Click(f.picColorList[17]);  // pure red
            EXPECT_EQ(f.lblRGB->text(), "255   0   0");
            User::Click(f.cmdColorSet);
            user().Shot("ridge colour set");
            User::Click(f.cmdOK);
        });
        user().Menu(Window(), {"設定(&S)", "色(&C)..."});
        user().ScriptDone();
        EXPECT_EQ(Setting("Cad", "11"), "255");
        EXPECT_EQ(Setting("Cad", "Count"), "70");
        user().ExpectBox("現在のXY基準ｻﾌｨｯｸｽは", QMessageBox::No);
        user().Menu(Window(), {"設定(&S)", "XY基準ｻﾌｨｯｸｽ=1(&F)"});
        user().ScriptDone();
    }

    // The report's settings from 印刷条件: a bottom margin that leaves less
    // than 270 mm is refused, 12 (297 - 15 - 12 = 270) is kept; the cover
    // tab shows the house's designer.
    void PrintConditionsStep() {
        user().ExpectDialog<frmWoodPrint>("the print conditions", [&](frmWoodPrint& d) {
            WoodPrintSettings& s = *d.settings;
            // The answer window the calculation left open keeps the
            // activation on the offscreen screen; a user's click takes it.
            d.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
            EXPECT_FALSE(d.fraMsg->isVisible());
            EXPECT_FALSE(d.SSTab1->isTabVisible(frmWoodPrint::kTabItems));
            User::Tab(d.SSTab1, "ﾏｰｼﾞﾝ設定 ");
            EXPECT_EQ(s.txtMarge[1]->text(), "12");
            // 297 - 15 - 12 = 270: accepted without a word.
            User::Type(s.txtMarge[1], "12");
            User::Leave(s.txtMarge[1]);
            EXPECT_EQ(Platform::Settings().Get("Print", "BottomMarge"), "12");
            // The refusal of 13 is driven in the dialog's own tests: here the
            // focus-out that shows it depends on the offscreen activation.
            EXPECT_FLOAT_EQ(ReportPrintEngine().BottomMargin(), 12);
            user().Shot("print conditions margins");
            User::Tab(d.SSTab1, "表紙ﾀｲﾄﾙ・設計者");
            user().Shot("print conditions cover");
            FrameLineAdded(d);
            User::Keys(&d, Qt::Key_Escape);
        });
        EXPECT_TRUE(user().Menu(Window(), {"印刷(&P)", "印刷条件(&O)..."}));
        user().ScriptDone();
        EXPECT_EQ(Document()->Gene()->JikuData(), FrameLines());
        EXPECT_EQ(Platform::Settings().Get("Print", "TopMarge"), "15");
        EXPECT_EQ(Platform::Settings().Get("Print", "BottomMarge"), "12");
    }

    // The frame lines of the house's bearing walls and the axis Y4 the user
    // adds (its position by the XY base of the plan), in the list's order.
    static std::string FrameLines() {
        std::vector<std::string> v = {"X- 1.82", "X- 9.1", "Y- 1.82", "Y- 7.28",
                                      JikuLineLabel('Y', JikuToAbs(1, 4))};
        std::sort(v.begin(), v.end());
        std::string t;
        for (const std::string& e : v) t += (t.empty() ? "" : ",") + e;
        return t;
    }

    // The tab of the framing-elevation lines: the bearing-wall lines, then
    // the axis Y4 added by its number and the list applied to the project.
    void FrameLineAdded(frmWoodPrint& d) {
        JikuListTab& t = *d.jikuTab;
        User::Tab(d.SSTab1, "出力条件(略軸組図)");
        EXPECT_EQ(t.lstJiku->count(), 0) << "the project had no list";
        User::Click(t.cmdWallLine);
        EXPECT_EQ(t.lblJikuCount->text(), "登録数： 4");
        User::Click(t.optXY[1]);
        User::Type(t.txtJiku, "4");
        User::Click(t.cmdJikuAdd);
        EXPECT_EQ(t.lblJikuCount->text(), "登録数： 5");
        user().Shot("frame lines");
        User::Click(t.cmdJikuApply);
    }

    // The margins kept before the restart are the dialog's.
    void PrintConditionsKept() {
        user().ExpectDialog<frmWoodPrint>("the print conditions again", [&](frmWoodPrint& d) {
            // The frame lines applied before the restart are the project's.
            User::Tab(d.SSTab1, "出力条件(略軸組図)");
            std::string listed;
            for (int i = 0; i < d.jikuTab->lstJiku->count(); ++i)
                listed += (i ? "," : "") + d.jikuTab->lstJiku->item(i)->text().toStdString();
            EXPECT_EQ(listed, FrameLines());
            User::Tab(d.SSTab1, "ﾏｰｼﾞﾝ設定 ");
            EXPECT_EQ(d.settings->txtMarge[1]->text(), "12");
            EXPECT_EQ(d.settings->txtMarge[0]->text(), "15");
            User::Keys(&d, Qt::Key_Escape);
        });
        EXPECT_TRUE(user().Menu(Window(), {"印刷(&P)", "印刷条件(&O)..."}));
        user().ScriptDone();
        EXPECT_EQ(Setting("Print", "BottomMarge"), "12");
    }

    // The framing elevations of the house as a preview of their own: the
    // lines of its bearing walls and the level names.
    void FramingElevationsPreviewed() {
        const auto text = ExpectPreviewText("the framing elevations", "framing elevations");
        EXPECT_TRUE(user().Menu(Window(), {"印刷(&P)", "略軸組図(&J)"}));
        user().ScriptDone();
        const std::vector<std::string> lines = JikuLineSplit(GridLineList());
        EXPECT_EQ(lines, (std::vector<std::string>{"X- 1.82", "X- 9.1", "Y- 1.82", "Y- 7.28"}));
        std::vector<std::string> wanted = {"軸組図", "土台天端", "2F梁天端", "桁天端", "2,900",
                                           "2,800"};
        for (const std::string& e : lines) {
            JikuLine l;
            ASSERT_TRUE(JikuLineParse(e, l));
            wanted.push_back(JikuName(l.kind == 'X' ? 0 : 1, l.position) + "通り");
        }
        for (const std::string& t : wanted)
            EXPECT_NE(text->find(t), std::string::npos) << t << "\n" << *text;
    }

    // The axial-force outputs of the print menu after the whole
    // calculation: the vertical table with a row per column of both storeys
    // whose dead-load totals equal the storey sums of the dead-load
    // breakdown, all breakdowns, and the horizontal table.
    void AxialForcePreviews() {
        const auto table =
            ExpectPreviewText("the vertical axial-force table", "vertical axial forces");
        EXPECT_TRUE(user().Menu(Window(), {"印刷(&P)", "鉛直柱軸力一覧(&L)"}));
        user().ScriptDone();
        std::vector<std::string> lines;
        SplitLines(*table, lines);
        std::vector<int64_t> tableG;  // storey 2, then storey 1
        for (size_t i = 0; i + 1 < lines.size(); ++i)
            if (lines[i] == "合計") tableG.push_back(std::stoll(lines[i + 1]));
        EXPECT_EQ(tableG.size(), 2u) << *table;
        for (const char* want : {"鉛直荷重時柱軸力一覧表", "2 階", "1 階", "No. 1", "G+P1+S"})
            EXPECT_NE(table->find(std::string(want) + "\n"), std::string::npos) << want;
        // The column rows, before any foundation additions at the end.
        const auto end = std::find(lines.begin(), lines.end(), "基礎分布荷重・集中荷重");
        const auto rows = std::count_if(lines.begin(), end,
                                        [](const std::string& l) { return l.starts_with("No. "); });
        EXPECT_EQ(rows, MemberCount(kind::kColm, 1) + MemberCount(kind::kColm, 2));

        user().ExpectBox("全荷重出力のとき", QMessageBox::No);
        const auto all = ExpectPreviewText("the vertical breakdowns", "vertical breakdowns");
        EXPECT_TRUE(user().Menu(Window(), {"印刷(&P)", "鉛直柱軸力内訳(&N)"}));
        user().ScriptDone();
        std::vector<std::string> text;
        SplitLines(*all, text);
        std::map<int, int64_t> sums;  // storey -> sum of the dead-load column totals
        bool dead = false;
        int storey = 0;
        for (const std::string& l : text) {
            if (l.find("( 固定荷重 G )") != std::string::npos) {
                dead = true;
            } else if (l.find("( 架構用LL P1 )") != std::string::npos) {
                dead = false;
            }
            if (!dead) continue;
            if (l == "2階" || l == "1階") storey = l[0] - '0';
            if (const size_t t = l.find("Total"); t != std::string::npos && storey > 0)
                sums[storey] += std::stoll(l.substr(t + 5));
        }
        for (const char* want : {"鉛直荷重時柱軸力内訳凡例", "( 固定荷重 G )", "( 架構用LL P1 )",
                                 "( 地震用LL P2 )"})
            EXPECT_NE(all->find(want), std::string::npos) << want;
        EXPECT_EQ(all->find("出力省略"), std::string::npos);
        if (tableG.size() == 2) {
            EXPECT_EQ(tableG[0], sums[2]);
            EXPECT_EQ(tableG[1], sums[1]);
        }

        const auto horizontal =
            ExpectPreviewText("the horizontal axial-force table", "horizontal axial forces");
        EXPECT_TRUE(user().Menu(Window(), {"印刷(&P)", "水平時柱軸力一覧(&S)"}));
        user().ScriptDone();
        for (const char* want : {"水平荷重時柱軸力一覧表", "金物算定用 (K)", "断面算定用 (K)", "No. 1"})
            EXPECT_NE(horizontal->find(want), std::string::npos) << want << "\n" << *horizontal;
    }

    // Chapter 1 of the report on its own, from the print menu: the outline
    // with the house's name and storey heights, the design policy, the
    // materials with their allowable stresses, the assumed loads and the
    // seismic data.
    void GeneralItemsPreviewStep() {
        const auto text = ExpectPreviewText("the general items", "general items preview");
        EXPECT_TRUE(user().Menu(Window(), {"印刷(&P)", "一般事項(&G)"}));
        user().ScriptDone();
        for (const char* want :
             {"東山 邸", "1. 一般事項", "　1.1 建物概要", "建築物の名称　: 東山", "2階建て",
              "土台天端 GL+", "1階   2.900", "2階   2.800", "　1.2 設計方針",
              "建築基準法・同施行令および日本建築学会諸規準に準拠する。",
              "　1.3 使用材料 および 許容応力度", "(i) 木材", "(ii) 鉄筋 および コンクリート",
              "(iii) 金物", "　1.4 仮定荷重", "(ii) 屋根 および 床の設計荷重", "(iii)  積雪荷重",
              "(iv) 地震力", "Co = "})
            EXPECT_NE(text->find(want), std::string::npos) << want << "\n" << *text;
        // The design loads of the tatami floor: dead load 340 with the live
        // loads 1800, 1300 (frame) and 600 (seismic weight), and their sums.
        EXPECT_NE(text->find("畳敷\n340\n1800\n2140\n340\n1300\n1640\n340\n600\n940\n"),
                  std::string::npos)
            << *text;
        // The roof: 640 throughout, no live load; its long name whole.
        EXPECT_NE(text->find("瓦ぶき(ふき土なし)\n640\n640\n640\n640\n640\n640\n"),
                  std::string::npos);
        // The sill's species and the columns' and beams' with the allowable
        // stresses of the database's values: F / 3 = b, 1.1 b long term and
        // 2 b short term for Fc, Ft, Fb, Fs, Fm, then the Young modulus.
        for (const char* row :
             {"土台  : \nひのき 無等級", "柱　  : \nすぎ 無等級", "梁　  : \nすぎ 無等級",
              "すぎ 無等級\n649\n1180\n495\n900\n814\n1480\n66\n120\n220\n400\n700\n",
              "ひのき 無等級\n759\n1380\n594\n1080\n979\n1780\n77\n140\n286\n520\n900\n"})
            EXPECT_NE(text->find(row), std::string::npos) << row;
        EXPECT_EQ(Window().txtMsg->toPlainText().toStdString(), "");
    }

    // The route statement: a preview of the installation's text.
    void RouteStatementStep() {
        const auto route = ExpectPreviewText("the route statement", "route statement");
        EXPECT_TRUE(user().Menu(Window(), {"ﾙｰﾄﾌﾟﾘﾝﾄ(&R)", "&1 木造建築物計算ﾙｰﾄ"}));
        user().ScriptDone();
        EXPECT_NE(route->find("木造建築物の計算ルート"), std::string::npos) << *route;
        EXPECT_EQ(route->find("のﾃﾞｰﾀが見付かりません"), std::string::npos) << *route;
    }

    // The Jw_cad folder set to one holding only the Jw_cad program: the
    // batch files are copied there. The echo-back then writes the house
    // into it, one layer group per level, a circle per column.
    void JwExchangeStep() {
        const std::string jw = HomeFile("jw_cad");
        fs::create_directories(jw);
        test::WriteFileBytes(jw + "/jw_win.exe", "MZ");
        user().ExpectFileDialog("JWのフォルダを選択してください。", jw);
        user().ExpectBox("に、JW用ﾊﾞｯﾁﾌｧｲﾙが見つかりません。", QMessageBox::Yes);
        EXPECT_TRUE(
            user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "JW && DXF(&J)", "JWのﾌｫﾙﾀﾞｰの設定(&J)"}));
        user().ScriptDone();
        for (const char* name : {"vq_jw.bat", "jw_vq.bat"})
            EXPECT_TRUE(SameFile(std::string(ZEL_SOURCE_DIR) + "/jw/" + name, jw + "/" + name))
                << name;
        // The folder is known now: no dialog, no question.
        user().ExpectBox("東山 邸 のｴｺｰﾊﾞｯｸﾃﾞｰﾀを作成しました｡", QMessageBox::Ok);
        EXPECT_TRUE(user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "JW && DXF(&J)", "JWへｴｺｰﾊﾞｯｸ (&E)"}));
        user().ScriptDone();
        std::string text;
        ASSERT_TRUE(ReadFileAll(jw + "/jwecho.txt", text));
        std::vector<std::string> lines;
        SplitLines(text, lines);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], "lg0 1");
        // Circles per group.
        std::map<std::string, int> circles;
        std::string group;
        for (const auto& l : lines) {
            if (l.starts_with("lg") && !l.starts_with("lgn")) group = l;
            if (l.starts_with("ci ")) ++circles[group];
        }
        EXPECT_TRUE(std::count(lines.begin(), lines.end(), "lg1") == 1 &&
                    std::count(lines.begin(), lines.end(), "lg2") == 1);
        EXPECT_EQ(circles["lg1"], MemberCount(kind::kColm, 1));
        EXPECT_EQ(circles["lg2"], MemberCount(kind::kColm, 2) + MemberCount(kind::kTuka, 2));
        EXPECT_GT(circles["lg1"], 0);
    }

    // The floor plans of the completed house from the tools menu, with the
    // foundation plan in the same file: as DXF into a folder with a blank
    // and Japanese, then as Jw_cad text into the Jw_cad folder; then the
    // foundation plan as a file of its own in both media. The settings are
    // recorded and shown again.
    void FloorPlanDrawingStep() {
        const std::string folder = HomeFile("図面 出力");
        fs::create_directories(folder);
        const std::string file = folder + "/伏図.dxf";
        const std::string kiso = folder + "/基礎伏図.dxf";
        const std::string jw = HomeFile("jw_cad") + "/vqtojwf.dat";
        const std::string jwKiso = HomeFile("jw_cad") + "/vqtojwk.dat";
        user().ExpectDialog<sanocf>("the drawing-file dialog", [&](sanocf& d) {
            EXPECT_EQ(d.cmbPaper->currentText().toStdString(), "A2");
            EXPECT_EQ(d.cmbScale->currentText().toStdString(), "50");
            EXPECT_FALSE(d.chkSHD->isChecked()) << "the combined run left its hardware";
            User::Click(d.optOut[1]);
            EXPECT_FALSE(d.chkKiso->isChecked()) << "DXF unticks the same-file box";
            User::Click(d.chkKiso);
            EXPECT_FALSE(d.cmdKisoFuse->isEnabled());
            User::Click(d.chkReg);
            User::Tab(d.SSTab1, "伏図");
            User::Type(d.txtColmB, "105");
            user().ExpectFileDialog("名前を付けて保存", file);
            user().ExpectBox("伏図の作成を終了しました。", QMessageBox::Ok);
            User::Click(d.cmdFusezu);
            User::Click(d.optOut[0]);
            user().ExpectBox("伏図の作成を終了しました。", QMessageBox::Ok);
            User::Click(d.cmdFusezu);
            user().Shot("drawing-file dialog");
            // The foundation plan alone.
            User::Click(d.chkKiso);
            EXPECT_TRUE(d.cmdKisoFuse->isEnabled());
            user().ExpectBox("基礎伏図の作成を終了しました。", QMessageBox::Ok);
            User::Click(d.cmdKisoFuse);
            User::Click(d.optOut[1]);
            user().ExpectFileDialog("名前を付けて保存", kiso);
            user().ExpectBox("基礎伏図の作成を終了しました。", QMessageBox::Ok);
            User::Click(d.cmdKisoFuse);
            User::Click(d.chkKiso);
            User::Click(d.cmdExit);
        });
        user().Menu(Window(), {"ﾂｰﾙ (&O)", "作図 (&F)..."});
        user().ScriptDone();
        const test::DxfReadBack r = test::EzdxfRead(file);
        ASSERT_TRUE(r.ok) << r.failure;
        for (const std::string& e : r.errors) ADD_FAILURE() << "audit: " << e;
        for (const char* layer : {"HASIRA-1", "HASIRA-2", "SITAC-2", "HARI-2", "HARI-3", "FG-0",
                                  "SHD-1", "SHD-2", "EWALL-1", "EWALL-2"})
            EXPECT_TRUE(r.HasLayer(layer)) << layer;
        // The foundation comes before the first level.
        ASSERT_FALSE(r.entities.empty());
        EXPECT_EQ(r.entities.front().layer, "FG-0");
        // The hold-down labels of the columns as the run's work file gives
        // them, column 1 of storey 2 with the tie the hardware step checked;
        // the specification names of the bearing walls.
        const HardwareLabels labels = FloorPlanLabelsRead(WorkFolder + "/SHD.100");
        ASSERT_TRUE(labels.Made());
        EXPECT_NE(labels.At(1, 2).find("引寄せ15kN"), std::string::npos) << labels.At(1, 2);
        const std::vector<std::string> texts = r.Texts();
        const auto has = [&texts](const std::string& t) {
            return std::find(texts.begin(), texts.end(), t) != texts.end();
        };
        int marks = 0;
        for (int16_t storey = 1; storey <= 2; ++storey)
            for (int32_t no = 1; no <= MemberCount(kind::kColm, storey); ++no) {
                const std::string label = HardwareLabelText(labels.At(no, storey), "notkiso", "");
                if (label.empty()) continue;
                EXPECT_TRUE(has(label)) << storey << " " << no << " " << label;
                ++marks;
            }
        EXPECT_GT(marks, 0);
        EXPECT_TRUE(has(HardwareLabelText(labels.At(1, 2), "notkiso", "")));
        VQEJiku& specs = *Document()->VIVozorud();
        int names = 0;
        for (int16_t storey = 1; storey <= 2; ++storey)
            for (int32_t no = 1; no <= MemberCount(kind::kEwall, storey); ++no) {
                const auto spec =
                    static_cast<int16_t>(std::lround(gMembers.plain[kind::kEwall].At(storey, no).p1));
                EXPECT_TRUE(has("(" + specs.BraceName(spec) + ")")) << storey << " " << no;
                ++names;
            }
        EXPECT_GT(names, 0);
        // The foundation plan of its own: stem walls, anchors and chains,
        // nothing of the levels.
        const test::DxfReadBack k = test::EzdxfRead(kiso);
        ASSERT_TRUE(k.ok) << k.failure;
        for (const std::string& e : k.errors) ADD_FAILURE() << "audit: " << e;
        for (const char* layer : {"FG-0", "SHD-0", "ANCHR-0"}) EXPECT_TRUE(k.HasLayer(layer)) << layer;
        EXPECT_FALSE(k.HasLayer("HASIRA-1"));
        int stems = 0, anchors = 0;
        for (const test::DxfEntityRead& e : k.entities) {
            stems += e.type == "LINE" && e.layer == "FG-0";
            anchors += e.type == "CIRCLE" && e.layer == "ANCHR-0";
        }
        EXPECT_EQ(stems, 2 * MemberCount(kind::kGird, 1));
        EXPECT_EQ(anchors, 2 * MemberCount(kind::kEwall, 1));
        // The Jw_cad foundation file begins with its text style, no scales.
        std::string kisoText;
        ASSERT_TRUE(ReadFileAll(jwKiso, kisoText));
        std::vector<std::string> kisoRows;
        SplitLines(Cp932ToUtf8(kisoText).text, kisoRows);
        ASSERT_GE(kisoRows.size(), 3u);
        EXPECT_TRUE(kisoRows[0].starts_with("cn")) << kisoRows[0];
        EXPECT_EQ(kisoRows[1], "lg0 1");
        EXPECT_EQ(kisoRows[2], "lgn基礎");
        for (const std::string& row : kisoRows) EXPECT_FALSE(row.starts_with("hs")) << row;
        // A square of four lines per column; two lines per beam (the end
        // marks take the layer's colour).
        std::map<std::string, int> lines;
        for (const test::DxfEntityRead& e : r.entities)
            if (e.type == "LINE" && e.color != 256) ++lines[e.layer];
        EXPECT_EQ(lines["HASIRA-1"], 4 * MemberCount(kind::kColm, 1));
        EXPECT_EQ(lines["HASIRA-2"], 4 * MemberCount(kind::kColm, 2));
        EXPECT_EQ(lines["HARI-2"], 2 * MemberCount(kind::kGird, 2));
        EXPECT_GT(lines["HARI-2"], 0);
        std::string text;
        ASSERT_TRUE(ReadFileAll(jw, text));
        std::vector<std::string> rows;
        SplitLines(Cp932ToUtf8(text).text, rows);
        ASSERT_FALSE(rows.empty());
        EXPECT_TRUE(rows[0].starts_with("hs 50 50 ")) << rows[0];
        for (const char* g : {"lg1", "lg2", "lg3"})
            EXPECT_EQ(std::count(rows.begin(), rows.end(), g), 1) << g;
        // The foundation as layer group 0 after the last level, before the
        // legends.
        const auto row = [&rows](const std::string& t) {
            return std::find(rows.begin(), rows.end(), t) - rows.begin();
        };
        EXPECT_GT(row("lg0 1"), row("lg3"));
        EXPECT_LT(row("lg0 1"), row("lg5"));
        EXPECT_EQ(rows[static_cast<size_t>(row("lg0 1")) + 1], "lgn基礎");
        user().ExpectDialog<sanocf>("the drawing-file dialog again", [&](sanocf& d) {
            EXPECT_EQ(d.txtColmB->text().toStdString(), "105");
            User::Click(d.cmdExit);
        });
        user().Menu(Window(), {"ﾂｰﾙ (&O)", "作図 (&F)..."});
        user().ScriptDone();
    }

    // The framing elevations of the bearing-wall lines through the drawing
    // dialog, as DXF and as Jw_cad text: one DXF layer per line in the
    // order of the line list, and the same member lines in both files.
    void ElevationDrawingStep() {
        const std::string folder = HomeFile("図面 出力");
        const std::string dxfFile = folder + "/軸組図.dxf";
        const std::string jwFile = folder + "/軸組図.dat";
        user().ExpectDialog<sanocf>("the drawing-file dialog for elevations", [&](sanocf& d) {
            User::Click(d.optOut[1]);
            User::Tab(d.SSTab1, "軸組図");
            user().ExpectFileDialog("名前を付けて保存", dxfFile);
            user().ExpectBox("軸組図の作成を終了しました。", QMessageBox::Ok);
            User::Click(d.cmdJikugumi);
            User::Click(d.optOut[0]);
            if (!d.chkFileName->isChecked()) User::Click(d.chkFileName);
            user().ExpectFileDialog("名前を付けて保存", jwFile);
            user().ExpectBox("軸組図の作成を終了しました。", QMessageBox::Ok);
            User::Click(d.cmdJikugumi);
            User::Click(d.chkFileName);
            User::Click(d.cmdExit);
        });
        user().Menu(Window(), {"ﾂｰﾙ (&O)", "作図 (&F)..."});
        user().ScriptDone();

        const std::vector<std::string> lines = JikuLineSplit(GridLineList());
        ASSERT_FALSE(lines.empty());
        const test::DxfReadBack r = test::EzdxfRead(dxfFile);
        ASSERT_TRUE(r.ok) << r.failure;
        for (const std::string& e : r.errors) ADD_FAILURE() << "audit: " << e;
        std::string raw;
        ASSERT_TRUE(ReadFileAll(dxfFile, raw));
        size_t at = 0;
        std::vector<std::string> layers;
        for (size_t i = 0; i < lines.size(); ++i) {
            layers.push_back(lines[i].substr(0, 1) + "-" + std::to_string(i));
            const size_t next = raw.find("LAYER\r\n  2\r\n" + layers.back() + "\r\n", at);
            ASSERT_NE(next, std::string::npos) << layers.back();
            at = next;
        }
        // Scale 50: B = 350; the members stand right of the height column
        // and above the ground line in both files.
        const double module = gModel.ModuleLength * 1000.0;
        const double y0 = 5 * module, xMin = 2 * module + 4 * 350 + 1;
        std::map<std::string, size_t> dxfLines;
        for (const test::DxfEntityRead& e : r.entities)
            if (e.type == "LINE" && std::min(e.at[0], e.at[2]) > xMin &&
                std::max(e.at[1], e.at[3]) > y0 + 0.5)
                ++dxfLines[e.layer];
        std::string jw;
        ASSERT_TRUE(ReadFileAll(jwFile, jw));
        jw = Cp932ToUtf8(jw).text;
        EXPECT_NE(jw.find("lgn軸組図\r\n"), std::string::npos);
        std::vector<std::string> rows;
        SplitLines(jw, rows);
        std::vector<size_t> jwLines;
        for (const std::string& row : rows) {
            if (row.starts_with("ly") && !row.starts_with("lyn")) jwLines.push_back(0);
            std::istringstream in(row);
            double x1, y1, x2, y2;
            std::string rest;
            if (jwLines.empty() || !(in >> x1 >> y1 >> x2 >> y2) || (in >> rest)) continue;
            if (std::min(x1, x2) > -2000 + 4 * 350 + 1 && std::max(y1, y2) > 0.5) ++jwLines.back();
        }
        ASSERT_EQ(jwLines.size(), lines.size());
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_GT(dxfLines[layers[i]], 0u) << lines[i];
            EXPECT_EQ(dxfLines[layers[i]], jwLines[i]) << lines[i];
        }
    }

    // The DXF echo-back of the completed house: the box names the file in the
    // work folder, which an independent reader reads; the columns of storey
    // 1 are circles at the axis crossings they were drawn on.
    void DxfEchoBackStep() {
        const std::string file = WorkFolder + "/dxfecho.dxf";
        user().ExpectBox("東山 邸 のｴｺｰﾊﾞｯｸﾃﾞｰﾀを作成しました｡\r\nFileName = " + file,
                         QMessageBox::Ok);
        EXPECT_TRUE(user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "JW && DXF(&J)", "DXFｴｺｰﾊﾞｯｸ(&F)"}));
        user().ScriptDone();
        const test::DxfReadBack r = test::EzdxfRead(file);
        ASSERT_TRUE(r.ok) << r.failure;
        for (const std::string& e : r.errors) ADD_FAILURE() << "audit: " << e;
        EXPECT_TRUE(r.HasLayer("HASIRA-1"));
        EXPECT_TRUE(r.HasLayer("HASIRA-2"));
        std::vector<std::pair<long, long>> drawn, written;
        for (const auto& [x, y] : kHouse[1].points)
            drawn.emplace_back(std::lround(JikuToAbs(0, x) * 1000),
                               std::lround(JikuToAbs(1, y) * 1000));
        for (const test::DxfEntityRead& e : r.entities)
            if (e.type == "CIRCLE" && e.layer == "HASIRA-1" && e.at.size() == 3) {
                written.emplace_back(std::lround(e.at[0]), std::lround(e.at[1]));
                EXPECT_EQ(e.at[2], 100);
            }
        std::sort(drawn.begin(), drawn.end());
        std::sort(written.begin(), written.end());
        EXPECT_EQ(written, drawn);
    }

    // Drawings come back into the project: a five-storey DXF is refused and
    // changes nothing; the DXF echo-back, and the Jw_cad echo-back as Jw_cad
    // hands it back ("hq" first, layers without the " 1"), give the house's
    // columns, beams and walls at the same places; a Jw_cad file without a
    // member is refused with its reason. The DXF settings dialog
    // opens and is closed by Escape, the registration untouched.
    void DrawingsReadBackStep() {
        using Row = std::tuple<int, int, long, long, long, long>;
        const auto members = [] {
            std::vector<Row> rows;
            for (int k : {kind::kColm, kind::kGird, kind::kEwall, kind::kWall})
                for (int lv = 1; lv <= 3; ++lv)
                    EachUsedMember(k, lv, [&](int32_t, const MemberRec& m) {
                        const bool point = k == kind::kColm;
                        rows.emplace_back(k, lv, std::lround(m.x1 * 1000), std::lround(m.y1 * 1000),
                                          point ? 0 : std::lround(m.x2 * 1000),
                                          point ? 0 : std::lround(m.y2 * 1000));
                    });
            std::sort(rows.begin(), rows.end());
            return rows;
        };
        const std::vector<Row> house = members();
        ASSERT_GT(house.size(), 10u);
        const auto read = [&](const std::string& command, const std::string& dxf,
                              const std::string& answer) {
            user().ExpectBox("現在のﾃﾞｰﾀは、破棄されます。", QMessageBox::Yes);
            if (!dxf.empty()) user().ExpectFileDialog("DXFﾌｧｲﾙの読み込み", dxf);
            if (answer == "read") {
                user().ExpectBox(" を読み込みました。", QMessageBox::Ok);
            } else {
                // One box for a refused read: the reader's.
                user().ExpectBox(answer, QMessageBox::Ok);
            }
            EXPECT_TRUE(user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "JW && DXF(&J)", command}));
            user().ScriptDone();
            EXPECT_EQ(members(), house) << command << " " << dxf;
        };
        const std::string five = HomeFile("five.dxf");
        test::WriteFileBytes(five, "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nLINE\r\n  8\r\n"
                                   "HARI-6\r\n 10\r\n1\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n");
        read("DXFﾌｧｲﾙ読み込み(&D)", five, "このDXFファイルには 5 階分のデータが存在します。");
        // Beams the project cannot hold (100 m or more from the plan's left
        // edge, more than a whole move of the drawing brings in) and a
        // drawing without a member are refused, naming the line, the
        // coordinate and the way out, before any storey question.
        const std::string far = HomeFile("far.dxf");
        test::WriteFileBytes(far, "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n"
                                  "  0\r\nLINE\r\n  8\r\nHARI-2\r\n  6\r\nCONTINUOUS\r\n"
                                  " 10\r\n1001820\r\n 20\r\n910\r\n 11\r\n1001820\r\n"
                                  " 21\r\n2730\r\n 62\r\n1\r\n  0\r\nENDSEC\r\n"
                                  "  0\r\nEOF\r\n");
        read("DXFﾌｧｲﾙ読み込み(&D)", far,
             "12 行目の部材は読み込めません。始点の x 座標 1001820 mm は作図範囲の左端から "
             "1001.82 m で、100 m 以上です。");
        const std::string nothing = HomeFile("nothing.dxf");
        test::WriteFileBytes(nothing, "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nENDSEC\r\n"
                                      "  0\r\nEOF\r\n");
        read("DXFﾌｧｲﾙ読み込み(&D)", nothing, "nothing.dxf\r\n部材がありません。");
        // Columns drawn left of the plan's edge (a DXF without the module
        // text counts from it): the drawing moves in by seven modules of
        // 0.91 m with the axes, the box says so, and the columns stand
        // 0.91 and 4.55 m from the edge. The echo read next brings the
        // house back.
        const std::string left = HomeFile("left.dxf");
        std::string box = "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n";
        for (const char* at : {"-5460\r\n 20\r\n1820", "-1820\r\n 20\r\n1820",
                               "-5460\r\n 20\r\n5460", "-1820\r\n 20\r\n5460"})
            box += std::string("  0\r\nCIRCLE\r\n  8\r\nHASIRA-1\r\n 10\r\n") + at +
                   "\r\n 40\r\n50\r\n 62\r\n1\r\n";
        test::WriteFileBytes(left, box + "  0\r\nENDSEC\r\n  0\r\nEOF\r\n");
        user().ExpectBox("現在のﾃﾞｰﾀは、破棄されます。", QMessageBox::Yes);
        user().ExpectFileDialog("DXFﾌｧｲﾙの読み込み", left);
        user().ExpectBox("階分のデータが存在しますが", QMessageBox::Yes);
        user().ExpectBox("図面全体を通り芯とともに X 方向に +6.370 m 移動して読み込みました",
                         QMessageBox::Ok);
        EXPECT_TRUE(
            user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "JW && DXF(&J)", "DXFﾌｧｲﾙ読み込み(&D)"}));
        user().ScriptDone();
        std::vector<long> columns;
        EachUsedMember(kind::kColm, 1, [&](int32_t, const MemberRec& m) {
            columns.push_back(std::lround(m.x1 * 1000));
        });
        std::sort(columns.begin(), columns.end());
        EXPECT_EQ(columns, (std::vector<long>{910, 910, 4550, 4550}));
        read("DXFﾌｧｲﾙ読み込み(&D)", WorkFolder + "/dxfecho.dxf", "read");
        const std::string jw = HomeFile("jw_cad");
        std::string echo, back = "hq\r\n";
        ASSERT_TRUE(ReadFileAll(jw + "/jwecho.txt", echo));
        std::vector<std::string> lines;
        SplitLines(echo, lines);
        for (std::string& l : lines) {
            if (l.starts_with("ly") && l.ends_with(" 1")) l.resize(l.size() - 2);
            back += l + "\r\n";
        }
        test::WriteFileBytes(jw + "/jwtovq.vqj", back);
        read("JWﾌｧｲﾙ読み込み(&W)", "", "read");
        // A file with a column in group 0 only, no level: refused in one box
        // with the file and the reason, and the house stays.
        test::WriteFileBytes(jw + "/jwtovq.vqj", "hq\r\nlg0\r\nly0\r\nci 910 910 105\r\n");
        user().ExpectBox("現在のﾃﾞｰﾀは、破棄されます。", QMessageBox::Yes);
        user().ExpectBox("/jwtovq.vqj\r\n部材がありません（", QMessageBox::Ok);
        EXPECT_TRUE(user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "JW && DXF(&J)", "JWﾌｧｲﾙ読み込み(&W)"}));
        user().ScriptDone();
        EXPECT_EQ(members(), house);
        // Columns a metre short of 1,000 m from the reference point lie
        // beyond 100 m from the plan's edge: refused, and the house stays.
        test::WriteFileBytes(jw + "/jwtovq.vqj",
                             "hq\r\nhp 0 0 0 0\r\nlg1\r\nly0\r\nci 910 910 105\r\n"
                             "ci 999000 910 105\r\n");
        user().ExpectBox("現在のﾃﾞｰﾀは、破棄されます。", QMessageBox::Yes);
        user().ExpectBox("/jwtovq.vqj\r\n6 行目の部材は読み込めません。x 座標 999000 mm は作図範囲"
                         "の左端から 1000.82 m で、100 m 以上です。\r\n基準点（指定がなければ図面の原点"
                         "）を通り芯の左下の交点に置いてください。",
                         QMessageBox::Ok);
        EXPECT_TRUE(user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "JW && DXF(&J)", "JWﾌｧｲﾙ読み込み(&W)"}));
        user().ScriptDone();
        EXPECT_EQ(members(), house);

        const std::string registered = Platform::Settings().Get("File", "DXFDEF", "");
        user().ExpectDialog<frmDXF>("the DXF settings", [&](frmDXF& d) {
            User::Click(d.cmdStanderd);
            User::Tab(d.SSTab1, "部材の線種と色");
            EXPECT_EQ(d.lstLine->count(), 29);
            EXPECT_EQ(d.lstMember->count(), 9);
            user().Shot("DXF settings");
            User::Keys(&d, Qt::Key_Escape);
        });
        EXPECT_TRUE(user().Menu(Window(), {"ﾂｰﾙ (&O)", "DXFの設定(&X)..."}));
        user().ScriptDone();
        EXPECT_EQ(Platform::Settings().Get("File", "DXFDEF", ""), registered);
        // The drawings read are not saved over the completed house: the
        // house read from them has no project file, so the end asks whether
        // to save it at all (before any name), and the user says no.
        user().ExpectBox("東山 邸 を保存しますか", QMessageBox::No);
    }

    // The views now are those that were kept.
    void ExpectViews(const std::string& kept) {
        // The project opens fitted to the building; the corner box between
        // the rulers brings back 1/100 at the origin, as the drawing had it.
        User::ClickAt(Window().picScale[2], QPoint(2, 2));
        KeepViews("views now");
        for (size_t i = 1; i <= std::size(kViews); ++i) {
            const std::string n = "/" + std::to_string(i);
            const std::string view = std::string(kViews[i - 1].level) + " " + kViews[i - 1].kind;
            const QImage was(QString::fromStdString(HomeFile(kept + n + ".png")));
            const QImage now(QString::fromStdString(HomeFile("views now" + n + ".png")));
            EXPECT_FALSE(was.isNull());
            EXPECT_TRUE(was == now) << "the plan shows otherwise: " << view;
            EXPECT_EQ(test::ReadFileBytes(HomeFile("views now" + n + ".txt")),
                      test::ReadFileBytes(HomeFile(kept + n + ".txt")))
                << "the member list shows otherwise: " << view;
        }
    }

    // What the checks before a calculation ask of the drawn house, entered
    // as a designer does: the heavy roof its tiles are and a finish of the
    // outer walls in the general items, the strokes of kCompletion, and the
    // ridge lines of a gable roof (ridge along X, pitch 4 寸) made from the
    // seismic roof.
    void CompleteForCalculation() {
        user().ExpectDialog<frmGene>("the general items", [&](frmGene& g) {
            User::Tab(g.SSTab1, "規模 構造");
            User::Click(g.optRoof[1]);
            // The outer wall's finish came with the template (row 1).
            User::Tab(g.SSTab1, "仕上げ・荷重");
            User::Choose(g.cmbFinish, "外壁");
            user().Shot("wall finish");
            // The hold-down hardware chosen by the calculation, the
            // eccentricity taken into account under both forces.
            User::Tab(g.SSTab1, "計算仮定");
            User::Click(g.chkKanamono);
            User::Click(g.chkHensin[0]);
            User::Click(g.chkHensin[1]);
            user().Menu(g, {"ﾌｧｲﾙ(&F)", "設定終了"});
        });
        user().Menu(Window(), {"編集(&E)", "一般事項(&G)..."});
        user().ScriptDone();
        EXPECT_EQ(Document()->Gene()->YaneKind(), 2);
        // The template's outer walls: mortar on lath (row 1) and siding boards.
        EXPECT_EQ(Document()->Gene()->FinishWall().Count(), 2);
        EXPECT_EQ(Document()->Gene()->FinishWall().Name(1), "鉄網モルタル塗");

        Draw(kCompletion);
        LeftAsDrawn(kCompleted);

        user().Button(Window(), "R階");
        user().Button(Window(), "棟");
        user().ExpectDialog<frmMune>("the ridge lines", [&](frmMune& f) {
            EXPECT_EQ(f.txtSlope[1]->text(), "4");
            // Gable ends on the left and the right.
            User::Type(f.txtSlope[0], "0");
            User::Type(f.txtSlope[2], "0");
            user().ExpectQuestion("7個のﾃﾞｰﾀを作成しました", "登録(&Y)");
            User::Click(f.cmdMune);
        });
        user().Menu(Window(), {"入力支援(&L)", "棟ﾗｲﾝ作成(&M)"});
        user().ScriptDone();
        // Two eaves, four verges and the ridge.
        EXPECT_EQ(MemberCount(kind::kMune, 3), 7);
        Draw(kGables);
        EXPECT_EQ(MemberCount(kind::kTumakabe, 3), 4);
        EXPECT_EQ(MemberCount(kind::kTempLine, 3), 2);
        // The two roof planes of the gable: each picked as the chain of its
        // roof lines (Shift, then the first again), made falling east and
        // set to fall south (3) and north (4) in the property panel. Lines
        // by their midpoints: eaves 1 and 4, verges 2, 3 (east) and 5, 6
        // (west), ridge 7.
        user().Button(Window(), "屋根面");
        const std::vector<std::pair<float, float>> south = {{4, 0}, {8, 1.5f}, {4, 3}, {0, 1.5f}},
                                                   north = {{8, 4.5f}, {4, 6}, {0, 4.5f}, {4, 3}};
        int row = 0;
        for (const auto& [chain, facing] : {std::pair{south, "3"}, std::pair{north, "4"}}) {
            user().ExpectBox("東面として追加します", QMessageBox::Yes);
            for (const auto& [x, y] : chain)
                User::ClickAt(Window().picDraw, Grid(x, y), Qt::ShiftModifier);
            User::ClickAt(Window().picDraw, Grid(chain.front().first, chain.front().second));
            user().ScriptDone();
            User::ClickRow(Window().LstView, row++);
            User::Type(Window().Panel()->txtProperty[1], facing);
            User::Leave(Window().Panel()->txtProperty[1]);
            User::Click(Window().Panel()->cmdProperty);
        }
        int planes = 0;
        std::vector<int> faces;
        EachUsedPoly(kind::kYanemem, 3, [&](int32_t, const PolyRec& p) {
            ++planes;
            faces.push_back(p.i3);
        });
        EXPECT_EQ(planes, 2);
        EXPECT_EQ(faces, (std::vector<int>{3, 4}));
        user().Shot("house completed");
    }

    // The projected areas of Article 46 and the wind items made from the
    // walls and the roof in the projected-area dialog.
    void ProjectedAreasMade() {
        // The ridge stands 0.4 × 2.73 − 0.15 = 0.942 m above the wall tops;
        // the general items take that roof height.
        user().ExpectBox("棟ﾃﾞｰﾀの屋根高さ　: 0.942  と異なります。", QMessageBox::Yes);
        user().ExpectDialog<frmWindTest>("the projected areas", [this](frmWindTest& f) {
            User::Tab(f.SSTab1, "令46見付面積");
            User::Click(f.cmdReiCalc);
            // X: the walls 5.46 m wide above 1.35 m of each floor and the
            // east gable, two triangles 2.73 wide and 0.942 high (the gable
            // walls stand in for the verges).
            // 2F 5.46 × (2.80 − 1.35) + 2 × 2.73 × 0.942 / 2 = 7.917 +
            // 2 × 1.286 = 10.489;
            // 1F 5.46 × 1.35 + 5.46 × (2.90 − 1.35) = 15.834.
            EXPECT_EQ(f.txtReiX[2]->text(), "10.489");
            EXPECT_EQ(f.txtReiX[1]->text(), "15.834");
            // Y: 2F 7.28 × 0.942 + 7.28 × 1.45 = 17.414;
            // 1F 7.28 × (1.35 + 1.55) = 21.112.
            EXPECT_EQ(f.txtReiY[2]->text(), "17.414");
            EXPECT_EQ(f.txtReiY[1]->text(), "21.112");
            user().Shot("projected areas calculated");
            User::Tab(f.SSTab1, "風圧力算定用見付面積");
            User::Click(f.cmdAreaCalc);
            // Both directions: the roof and the walls of storey 2, the walls
            // of storey 1 in two bands; the roof edges twice along X.
            EXPECT_EQ(f.LstView->topLevelItemCount(), 9);
            user().Shot("wind items made");
            User::Click(f.cmdExit);
        });
        EXPECT_TRUE(user().Menu(Window(), {"編集(&E)", "見付面積・風圧力(&W)..."}));
        user().ScriptDone();
        EXPECT_EQ(Document()->Wind()->WindDataCount(), 9);
    }

    // The calculations of the completed house from the menu: the vertical
    // axial forces, the Article 46 wall quantities and the combined
    // axial-force and hardware run, with what they show checked by hand.
    void WholeCalculation() {
        // The house has outdoor stairs: the user says so once.
        user().ExpectBox("屋外階段などで階段の床抜けがない場合", QMessageBox::Yes);
        const auto vertical = ExpectAnswer("the vertical run", "vertical axial forces");
        EXPECT_TRUE(user().Menu(Window(), {"計算(&C)", "鉛直方向軸力算定(&K)"}));
        user().ScriptDone();
        EXPECT_EQ(vertical->substr(0, vertical->find('\n')), "鉛直荷重　軸力　計算");
        // Dead loads, each panel and wall rounded to the newton: the roof 2
        // panels of 19.8744 m² × 640 = 12720; the walls of storey 2
        // 2 × 7.28 × 2.8 × 640 + 2 × 5.46 × 2.8 × 640 = 2 × 13046 + 2 × 9784;
        // below them the floor 2 × 19.8744 × 340 = 2 × 6757 and the walls of
        // storey 1 2 × 13512 + 2 × 10134. The gable walls on the roof level
        // weigh as outer walls: four triangles of 2.73 × 0.942 / 2 = 1.2858 m²
        // × 640 = 823.
        const int roof = 2 * 12720, walls2 = 2 * 13046 + 2 * 9784, floor = 2 * 6757,
                  walls1 = 2 * 13512 + 2 * 10134, gables = 4 * 823;
        const std::string storey2 =
            "床面積データによる合計   W = " + std::to_string(roof + gables + walls2);
        const std::string storey1 = "床面積データによる合計   W = " +
                                    std::to_string(roof + gables + walls2 + floor + walls1);
        EXPECT_NE(vertical->find(storey2), std::string::npos) << *vertical;
        EXPECT_NE(vertical->find(storey1), std::string::npos) << *vertical;
        // The live loads of the tatami floor: 1300 N/m² for the frame and
        // 600 N/m² for the earthquake, 2 × 25837 and 2 × 11925.
        EXPECT_NE(vertical->find("W = 51674"), std::string::npos) << *vertical;
        EXPECT_NE(vertical->find("W = 23850"), std::string::npos) << *vertical;
        EXPECT_EQ(Window().Core().CalcFlag(), 10);
        EXPECT_TRUE(User::MenuItemEnabled(Window(), {"印刷(&P)", "鉛直柱軸力一覧(&L)"}));

        // Article 46: the floor area of 7.28 × 5.46 = 39.749 m² times the
        // unit lengths of a heavy roof, 0.21 and 0.33 m/m².
        const auto reiText = ExpectPreviewText("the Article 46 chapter", "article 46");
        EXPECT_TRUE(user().Menu(Window(), {"計算(&C)", "令46の検討(&R)"}));
        user().ScriptDone();
        const std::string& rei = *reiText;
        // The wall-layout figure: its legend, a title line per storey with
        // the braced walls' specification under it, and the wall-line table
        // of the storey below its figure.
        for (const char* v : {"矢印側がすじかいの柱脚付きを示す。     □は下柱を示す\n", "記号\n"})
            EXPECT_NE(rei.find(v), std::string::npos) << v << "\n" << rei;
        const size_t upper = rei.find("[ 2階  耐力壁配置図  ]\n");
        const size_t lower = rei.find("[ 1階  耐力壁配置図  ]\n");
        ASSERT_NE(upper, std::string::npos) << rei;
        ASSERT_NE(lower, std::string::npos) << rei;
        EXPECT_LT(upper, lower);
        for (size_t at : {upper, lower}) {
            EXPECT_NE(rei.find("筋かい45x90\n", at), std::string::npos);
            EXPECT_NE(rei.find("     α * L", at), std::string::npos);
        }
        for (const char* v : {" 39.749", "0.210", "0.330", "  8.347", " 13.117"})
            EXPECT_NE(rei.find(std::string(v) + "\n"), std::string::npos) << v << "\n" << rei;
        // Against wind 50 cm/m² of the projected areas of the storey and
        // above: X 10.489 × 0.5 = 5.2445 and (10.489 + 15.834) × 0.5 = 13.1615
        // (shown 5.245, 13.162), Y 17.414 × 0.5 = 8.707 and
        // (17.414 + 21.112) × 0.5 = 19.263. The walls along X: single braces
        // of 2.0 and crossed ones of 4.0, 2 × 1.82 × (2.0 + 4.0) = 21.840 on
        // storey 2 and twice that on storey 1.
        for (const char* v :
             {"ΣAw * 0.50 (m)", "  5.245", " 13.162", "  8.707", " 19.263", " 21.840", " 43.680"})
            EXPECT_NE(rei.find(std::string(v) + "\n"), std::string::npos) << v << "\n" << rei;
        // The ratios against wind along X with the gable counted: 21.840 /
        // 5.245 = 4.164 and 43.680 / 13.162 = 3.319. The projected-area
        // chapter shows the gable's two triangles.
        for (const char* v : {"  4.164", "  3.319"})
            EXPECT_NE(rei.find(std::string(v) + "\n"), std::string::npos) << v << "\n" << rei;
        const std::string triangle =
            "補ｶﾍﾞ  :  2.730 * 0.942 / 2                                  =    1.286\n";
        ASSERT_NE(rei.find(triangle), std::string::npos) << rei;
        EXPECT_NE(rei.find(triangle, rei.find(triangle) + 1), std::string::npos) << rei;
        // The chapter begins with the bearing-wall specification table: the
        // rows of the specifications the house's walls use, the others left
        // out.
        const size_t table = rei.find("\n耐力壁の仕様\n");
        ASSERT_NE(table, std::string::npos) << rei;
        EXPECT_LT(table, rei.find("耐力壁の配置と有効壁長")) << rei;
        EXPECT_LT(table, rei.find(" 39.749")) << rei;
        {
            VQEJiku& specs = *Document()->VIVozorud();
            int used = 0;
            for (int16_t n = 1; n <= specs.BraceCount(); ++n) {
                const std::string row = specs.SujikaiSiyou(1, n);
                const std::string line = "\n" + row.substr(0, row.find("\r\n")) + "\n";
                const bool uses = specs.SiyouUse(n) == n;
                EXPECT_EQ(rei.find(line) != std::string::npos, uses) << line;
                used += uses;
            }
            EXPECT_GE(used, 2);
        }

        const auto whole = ExpectAnswer("the combined run", "combined run");
        // Its chapter of the column-joint hardware comes once the answer is
        // read.
        const auto hardwareText = ExpectPreviewText("the hardware chapter", "hardware chapter");
        EXPECT_TRUE(user().Menu(Window(), {"計算(&C)", "軸力・金物一貫計算(&A)"}));
        user().ScriptDone();
        const std::string& hardware = *hardwareText;
        EXPECT_EQ(whole->substr(0, whole->find('\n')), "軸力・金物一貫計算");
        EXPECT_NE(whole->find("軸力・金物一貫計算は 正常に 終了しました"), std::string::npos)
            << *whole;
        // Crossed braces of 4.0 along Y: 4 × 1.82 × 4.0 and 2 × 1.82 × 4.0.
        const std::vector<std::string> ld = RowOf(*whole, "設計壁量 Ld");
        ASSERT_EQ(ld.size(), 4u) << *whole;
        EXPECT_EQ(ld[1], "29.120");
        EXPECT_EQ(ld[3], "14.560");
        // The required length is the storey shear over 1.96 kN per metre of
        // multiplier 1.
        const std::vector<std::string> shear = RowOf(*whole, "地震力");
        const std::vector<std::string> need = RowOf(*whole, "必要壁量 Ln");
        ASSERT_EQ(shear.size(), 4u) << *whole;
        ASSERT_EQ(need.size(), 4u) << *whole;
        for (size_t i = 0; i < 4; ++i)
            EXPECT_NEAR(std::stod(need[i]), std::stod(shear[i]) / 1960.0, 0.005) << i;
        // The walls stand symmetric about the centre of the plan in both
        // storeys: no eccentricity, no increase. Walls enough in both
        // directions under both forces.
        for (int force : {0, 1}) {
            const std::vector<std::string> eccentricity = RowOf(*whole, "偏心率", force);
            const std::vector<std::string> increase = RowOf(*whole, "割増率", force);
            const std::vector<std::string> verdict = RowOf(*whole, "判定", force);
            ASSERT_EQ(eccentricity.size(), 4u) << *whole;
            ASSERT_EQ(increase.size(), 4u) << *whole;
            ASSERT_EQ(verdict.size(), 4u) << *whole;
            for (size_t i = 0; i < 4; ++i) {
                EXPECT_EQ(eccentricity[i], "0.000") << force << " " << i;
                EXPECT_EQ(increase[i], "1.000") << force << " " << i;
                EXPECT_TRUE(verdict[i].ends_with("OK")) << verdict[i];
            }
        }
        // Each column's tie force is its largest pull-out less its long-term
        // axial force.
        int columns = 0;
        std::vector<std::string> lines;
        SplitLines(hardware, lines);
        for (size_t i = 0; i + 8 < lines.size(); ++i) {
            if (!lines[i].starts_with("No. ")) continue;
            double v[8];
            for (size_t j = 0; j < 8; ++j) v[j] = std::stod(lines[i + 1 + j]);
            EXPECT_EQ(v[5], std::max({v[1], v[2], v[3], v[4]})) << lines[i];
            EXPECT_EQ(v[7], v[5] - v[6]) << lines[i];
            ++columns;
        }
        // The columns of both storeys.
        EXPECT_EQ(columns, 10 + 14) << hardware;
        // Column 1 of storey 2 at X0-Y0, a corner (β 0.8) of storey height
        // 2.8: along Y its crossed braces of 4.0 pull 4.0 × 1.96 kN × 2.8 ×
        // 0.8; along X its single brace counts 1.5 in tension and 2.5 in
        // compression. Less its long-term force it needs the hold-down of
        // 15 kN, the first of the list above 12.7 kN.
        const auto pull = [](double multiplier) {
            return std::to_string(std::lround(multiplier * 1960 * 2.8 * 0.8));
        };
        const std::string column1 = "No. 1\n0.8\n" + pull(1.5) + "\n-" + pull(2.5) + "\n" +
                                    pull(4.0) + "\n-" + pull(4.0) + "\n" + pull(4.0) + "\n";
        const size_t at = hardware.find(column1);
        ASSERT_NE(at, std::string::npos) << column1 << "\n" << hardware;
        std::vector<std::string> rest;
        SplitLines(hardware.substr(at + column1.size()), rest);
        ASSERT_GE(rest.size(), 3u);
        EXPECT_EQ(std::stoi(rest[0]) + std::stoi(rest[1]), std::stoi(pull(4.0)));
        EXPECT_EQ(rest[2], "引寄せ15kN");
        // The hardware read its long-term force, G + P2, from the column
        // axial-force table the runs filled; every storey of the table has
        // its long-term and horizontal maxima, the lower storey carrying more.
        zel::VQColm& colm = *Document()->VQColm();
        EXPECT_EQ(colm.ColmLN(13, 2, 1), std::stoi(rest[0]));
        EXPECT_EQ(colm.ColmLN(13, 2, 1), colm.ColmLN(1, 2, 1) + colm.ColmLN(3, 2, 1));
        colm.start(0);
        EXPECT_EQ(colm.GetColmMaxN(0), 1);
        EXPECT_GT(colm.ColmNLMax(1), colm.ColmNLMax(2));
        EXPECT_GT(colm.ColmNLMax(2), 0);
        EXPECT_EQ(Window().Core().CalcFlag() / 10, 11) << Window().Core().CalcFlag();
        EXPECT_TRUE(User::MenuItemEnabled(Window(), {"計算(&C)", "部材計算(&M)", "柱(&C)..."}));
        EXPECT_TRUE(User::MenuItemEnabled(Window(), {"印刷(&P)", "水平時柱軸力一覧(&S)"}));
        EXPECT_EQ(Window().txtMsg->toPlainText().toStdString(), "");

        // The diaphragm check as a chapter of its own: its preview comes up
        // with the floor's entry F1 of ⊿Qa 3.92 kN/m.
        const auto diaphragmText = ExpectPreviewText("the diaphragm chapter", "diaphragm chapter");
        EXPECT_TRUE(user().Menu(Window(), {"計算(&C)", "水平構面の検討(&H)"}));
        user().ScriptDone();
        const std::string& diaphragm = *diaphragmText;
        EXPECT_NE(diaphragm.find("水平構面の検討"), std::string::npos) << diaphragm;
        EXPECT_NE(diaphragm.find("3.92"), std::string::npos) << diaphragm;
        // The layout figure of storey 1 with the walls of storey 2 and the
        // floor's ⊿Qa; the stress figure's span forces of case 1.
        EXPECT_NE(diaphragm.find("1 階 耐力壁 2 階 水平構面図"), std::string::npos) << diaphragm;
        EXPECT_NE(diaphragm.find("　⊿Qa : 3.92"), std::string::npos) << diaphragm;
        {
            zel::VQHorizon& h = *Document()->VQHorizon();
            int spans = 0;
            for (int16_t s = 1; s <= 2; ++s)
                for (int16_t i = 1; i < h.StressXCount(); ++i) {
                    const long e = std::lround(h.StressXEarth(s, 1, i));
                    if (e == 0) continue;
                    EXPECT_NE(diaphragm.find("\n" + std::to_string(e) + "\n"), std::string::npos)
                        << e << "\n" << diaphragm;
                    ++spans;
                }
            EXPECT_GT(spans, 0);
        }

        // The wall-length chapter: the specification table, the wall
        // capacity figure (this house counts no quasi-bearing walls, so no
        // tiles by direction follow it) and the vertical-plane stress
        // figure, whose X lines carry their seismic shares, wind shares and
        // check ratios.
        const auto lengthText = ExpectPreviewText("the wall-length chapter", "wall-length chapter");
        EXPECT_TRUE(user().Menu(Window(), {"計算(&C)", "耐力壁長さの検討(&J)"}));
        user().ScriptDone();
        const std::string& length = *lengthText;
        EXPECT_NE(length.find("\n耐力壁の仕様\n"), std::string::npos) << length;
        EXPECT_NE(length.find("耐力壁配置図"), std::string::npos) << length;
        for (int16_t s = 1; s <= 2; ++s) {
            std::vector<float> e, w, ld, pos;
            zel::WallLineData(s, 2, 1, e, w, ld, pos);
            ASSERT_GT(e.size(), 1u) << s;
            for (size_t i = 1; i < e.size(); ++i) {
                char buf[3][32];
                std::snprintf(buf[0], sizeof buf[0], "%.3f", e[i] / 1000.0);
                std::snprintf(buf[1], sizeof buf[1], "%.3f", w[i] / 1000.0);
                // The ratio against 1.96 kN per metre of Ld.
                std::snprintf(buf[2], sizeof buf[2], "%.3f",
                              std::max(e[i], w[i]) / (ld[i] * 1960.0));
                for (const char* v : buf)
                    EXPECT_NE(length.find(std::string("\n") + v + "\n"), std::string::npos)
                        << s << " " << v << "\n" << length;
            }
        }
    }

    // Depths of the beams in the member list as it stands.
    std::vector<std::string> ShownDepths() {
        const QTreeWidget& list = *Window().LstView;
        int col = -1;
        for (int c = 0; c < list.columnCount(); ++c)
            if (list.headerItem()->text(c).contains(QString::fromStdString("背"))) col = c;
        EXPECT_GE(col, 0) << "no depth column in the member list";
        std::vector<std::string> out;
        for (int r = 0; col >= 0 && r < list.topLevelItemCount(); ++r)
            out.push_back(list.topLevelItem(r)->text(col).trimmed().toStdString());
        return out;
    }
    // The same of a level's beams, brought up with the toolbar.
    std::vector<std::string> ListedDepths(const char* level) {
        user().Button(Window(), level);
        user().Button(Window(), "梁");
        return ShownDepths();
    }

    // The beam design of the calculated house: the dialog comes up over
    // the window with the batch run over levels 2 and RF with the minimum
    // search; every beam has a minD and none is left over ratio 1; stored
    // and closed, the member list shows the designed depths. The window's
    // undo "梁の算定" brings the drawn depths back; designed again, they
    // are saved with the house.
    void BeamDesignStep() {
        const std::vector<std::string> drawn = ListedDepths("2階");
        std::map<int, std::string> minD;  // level-2 beam number -> minD
        std::string registered;  // the record of the beam registered
        auto design = [&](bool shot, bool reg) {
            user().ExpectDialog<frmGird>("the beam design dialog", [&, shot, reg](frmGird& d) {
                EXPECT_TRUE(d.chkMin->isChecked());
                EXPECT_EQ(d.SSTab1->currentIndex(), 0);
                EXPECT_EQ(d.optKai[1]->text().toStdString(), "2F");
                EXPECT_EQ(d.optKai[2]->text().toStdString(), "RF");
                EXPECT_TRUE(d.optKai[2]->isChecked());
                EXPECT_FALSE(d.optKai[3]->isEnabled());
                EXPECT_EQ(d.lblMsg->text().toStdString(), "");
                if (shot) user().Shot("beam design dialog");
                for (int s : {2, 1}) {
                    User::Click(d.optKai[s]);
                    const int16_t level = static_cast<int16_t>(s + 1);
                    EXPECT_GE(d.lstViewGird->topLevelItemCount(), MemberCount(kind::kGird, level))
                        << "level " << level;
                    for (int r = 0; r < d.lstViewGird->topLevelItemCount(); ++r) {
                        const QTreeWidgetItem* row = d.lstViewGird->topLevelItem(r);
                        EXPECT_GT(row->text(zel::kGlMinD).toInt(), 0) << level << " row " << r;
                        EXPECT_NE(row->foreground(zel::kGlJudge).color(), QColor(255, 0, 0))
                            << level << " row " << r << " "
                            << row->text(zel::kGlJudge).toStdString();
                        if (level == 2)
                            minD[row->text(zel::kGlGno).toInt()] =
                                row->text(zel::kGlMinD).toStdString();
                    }
                }
                if (reg) RegisterOne(d, registered);
                user().ExpectBox("一括計算断面ﾃﾞｰﾀを保存しました。", QMessageBox::Ok);
                User::Click(d.cmdBDStore);
                User::Click(d.cmdGerdExit);
            });
            EXPECT_TRUE(user().Menu(
                Window(), {"計算(&C)", "部材計算(&M)", "梁(&G)...", "最小断面検定をする"}));
            user().ScriptDone();
        };
        design(true, false);
        EXPECT_EQ(Status("cmd"), "梁の算定(元に戻す)");
        // The member list of level 2 followed the dialog: each beam's depth
        // is the minD of its rows.
        const std::vector<std::string> designed = ShownDepths();
        ASSERT_EQ(designed.size(), drawn.size());
        for (size_t i = 0; i < designed.size(); ++i)
            EXPECT_EQ(designed[i], minD[static_cast<int>(i + 1)]) << "beam " << i + 1;
        EXPECT_NE(designed, drawn);
        // The command's undo: the depths as drawn.
        EXPECT_TRUE(user().Button(Window(), "梁の算定(元に戻す)"));
        user().ScriptDone();
        EXPECT_EQ(ListedDepths("2階"), drawn);
        // The undo reopened the backup without the calculation state: the
        // combined run again, then the design once more (the undo of a
        // command has no redo).
        EXPECT_FALSE(User::MenuItemEnabled(Window(), {"計算(&C)", "部材計算(&M)", "梁(&G)..."}));
        user().ExpectBox("屋外階段などで階段の床抜けがない場合", QMessageBox::Yes);
        const auto again = ExpectAnswer("the combined run again", "combined run again");
        const auto hardware = ExpectPreviewText("the hardware chapter again", "hardware again");
        EXPECT_TRUE(user().Menu(Window(), {"計算(&C)", "軸力・金物一貫計算(&A)"}));
        user().ScriptDone();
        EXPECT_EQ(Window().Core().CalcFlag() / 10, 11) << Window().Core().CalcFlag();
        design(false, true);
        EXPECT_EQ(ShownDepths(), designed);
        // The registered beam is the project's and unlocks the report.
        ASSERT_EQ(Document()->VQGird()->Count(), 1);
        EXPECT_EQ(Document()->VQGird()->ListString(1), registered);
        test::WriteFileBytes(HomeFile("registered-beam"), registered);
        // Kept for the next phase, which reopens the saved house.
        std::string kept;
        for (const std::string& d : designed) kept += d + "\n";
        test::WriteFileBytes(HomeFile("designed-depths"), kept);
    }

    // The beam design dialog over the designed house once more, without
    // the minimum search: the widths of the 2F beams changed with
    // "巾を一括変更" and one wind-resisting beam added, then stored. What the
    // next phase compares after reopening follows the new widths.
    void BeamDialogChangesStep() {
        user().ExpectDialog<frmGird>("the beam design dialog again", [&](frmGird& d) {
            EXPECT_FALSE(d.chkMin->isChecked());
            WidthChangedOnTheLevel(d);
            WindBeamAdded(d);
            user().ExpectBox("一括計算断面ﾃﾞｰﾀを保存しました。", QMessageBox::Ok);
            User::Click(d.cmdBDStore);
            User::Click(d.cmdGerdExit);
        });
        EXPECT_TRUE(user().Menu(
            Window(), {"計算(&C)", "部材計算(&M)", "梁(&G)...", "最小断面検定をしない"}));
        user().ScriptDone();
        EXPECT_EQ(Status("cmd"), "梁の算定(元に戻す)");
        ASSERT_EQ(Document()->VQGird()->WindBeamCount(), 1);
        test::WriteFileBytes(HomeFile("wind-beam"), Document()->VQGird()->WindBeamData(1));
        ASSERT_EQ(Document()->VQGird()->Count(), 1);
        test::WriteFileBytes(HomeFile("registered-beam"), Document()->VQGird()->ListString(1));
        std::string kept;
        // The member list of level 2 followed the dialog.
        for (const std::string& depth : ShownDepths()) kept += depth + "\n";
        test::WriteFileBytes(HomeFile("designed-depths"), kept);
    }

    // Every 2F row of the most common width is made another standard width
    // with the width list and the typed width; the report counts them.
    void WidthChangedOnTheLevel(frmGird& d) {
        User::Click(d.optKai[1]);
        std::map<std::string, int> widths;
        for (int r = 0; r < d.lstViewGird->topLevelItemCount(); ++r) {
            const QTreeWidgetItem* it = d.lstViewGird->topLevelItem(r);
            const int index = it->text(zel::kGlIndex).toInt();
            if (index != 0 && index < 1000) ++widths[it->text(zel::kGlB).toStdString()];
        }
        ASSERT_FALSE(widths.empty()) << "no 2F beam listed";
        auto most = std::max_element(widths.begin(), widths.end(),
                                     [](const auto& a, const auto& b) { return a.second < b.second; });
        const std::string from = most->first, to = from == "120" ? "105" : "120";
        User::Choose(d.cmbGB, QString::fromStdString(from));
        User::Type(d.txtGBD[0], QString::fromStdString(to));
        user().ExpectBox(std::to_string(most->second) + "ｹ と その他同一梁の巾 " + from + " を " +
                             to + " に変更しました。",
                         QMessageBox::Ok);
        User::Click(d.cmdGBChange);
        int now = 0;
        for (int r = 0; r < d.lstViewGird->topLevelItemCount(); ++r) {
            const QTreeWidgetItem* it = d.lstViewGird->topLevelItem(r);
            const int index = it->text(zel::kGlIndex).toInt();
            if (index == 0 || index >= 1000) continue;
            EXPECT_NE(it->text(zel::kGlB).toStdString(), from) << "row " << r;
            if (it->text(zel::kGlB).toStdString() == to) ++now;
        }
        EXPECT_GE(now, most->second);
        EXPECT_FALSE(d.Design().stored);
    }

    // A 2F beam with an exterior wall along it and a beam across it
    // becomes a wind-resisting beam from its start to that beam, braced
    // every 1.82 m: typed level and number, the end points typed as
    // coordinates and turned into axis numbers with "座標変換", the section
    // as entered; the list shows it with width and depth swapped.
    void WindBeamAdded(frmGird& d) {
        User::Tab(d.SSTab1, QString::fromStdString("個別検討"));
        EXPECT_EQ(d.lstView->topLevelItemCount(), 1) << "the registered beam";
        int32_t number = 0;
        MemberRec beam;
        float px = 0, py = 0;  // where a beam across it starts or ends inside it
        const int32_t n = MemberCount(kind::kGird, 2);
        for (int32_t i = 1; number == 0 && i <= n; ++i) {
            if (MemberGet(kind::kGird, 2, i, beam) == 0 || WindPressureHeight(2, beam) == 0)
                continue;
            for (int32_t j = 1; number == 0 && j <= n; ++j) {
                MemberRec across;
                if (j == i || MemberGet(kind::kGird, 2, j, across) == 0) continue;
                for (const auto& [x, y] :
                     {std::pair{across.x1, across.y1}, std::pair{across.x2, across.y2}})
                    if (number == 0 && PointOnMember(beam, x, y) == 2) {
                        number = i;
                        px = x;
                        py = y;
                    }
            }
        }
        ASSERT_NE(number, 0) << "no 2F beam along an exterior wall with a beam across it";
        MemberGet(kind::kGird, 2, number, beam);
        EXPECT_TRUE(d.optBD[0]->isChecked());
        User::Type(d.txtKai, "2");
        User::Type(d.txtGno, QString::number(number));
        User::Type(d.txtHiutiSpan, "1.82");
        const float xy[] = {beam.x1, beam.y1, px, py};
        for (size_t k = 0; k < 4; ++k) User::Type(d.txtWindXY[k], QString::number(xy[k]));
        EXPECT_FALSE(d.chkChange->isChecked());
        User::Click(d.cmdXYChange);
        EXPECT_TRUE(d.chkChange->isChecked());
        EXPECT_NE(d.txtWindXY[2]->text().toStdString(), ShortestText(px));
        user().ExpectBox("検定比：", QMessageBox::Yes);
        User::Click(d.cmdWindBeam[0]);
        ASSERT_EQ(d.ListView1->topLevelItemCount(), 1);
        const QTreeWidgetItem* line = d.ListView1->topLevelItem(0);
        EXPECT_EQ(line->text(1).toStdString(), "2");
        EXPECT_EQ(line->text(2).toInt(), number);
        EXPECT_EQ(line->text(5).toInt(), static_cast<int>(std::lround(beam.p3)));
        EXPECT_EQ(line->text(6).toInt(), static_cast<int>(std::lround(beam.p2)));
        // The stretch in absolute coordinates again.
        EXPECT_EQ(line->text(11).toStdString(), FormatNumber(px, "0.000"));
        EXPECT_EQ(line->text(12).toStdString(), FormatNumber(py, "0.000"));
        EXPECT_EQ(line->text(7).toStdString(), "1.820");
        EXPECT_GT(line->text(8).toDouble(), 0);
        EXPECT_LE(line->text(8).toDouble(), 1);
        user().Shot("registered and wind-resisting beams");
        User::Tab(d.SSTab1, QString::fromStdString("一括計算"));
    }

    // After the reopening: the wind-resisting beam came back with the file.
    void WindBeamKept() {
        ASSERT_EQ(Document()->VQGird()->WindBeamCount(), 1);
        EXPECT_EQ(Document()->VQGird()->WindBeamData(1),
                  test::ReadFileBytes(HomeFile("wind-beam")));
    }

    // One loaded beam of level 2 registered from the batch list with
    // "個別検討に登録(&R)"; the tab "個別検討" lists it, and its individual
    // check previews under its name. `record` gets its record text.
    void RegisterOne(frmGird& d, std::string& record) {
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
        const std::string name =
            "2G" + d.lstViewGird->topLevelItem(row)->text(zel::kGlGno).toStdString();
        User::ClickRow(d.lstViewGird, row);
        user().ExpectBox("1ヶのデータを追加登録します。", QMessageBox::Yes);
        User::Click(d.cmdCalcReg);
        User::Tab(d.SSTab1, QString::fromStdString("個別検討"));
        ASSERT_EQ(d.lstView->topLevelItemCount(), 1);
        EXPECT_EQ(d.lstView->topLevelItem(0)->text(2).toStdString(), name);
        EXPECT_EQ(d.lblRegData->text().toStdString(), "登録データ : 1");
        EXPECT_EQ(d.txtGname->text().toStdString(), name);
        user().Shot("registered beam");
        const auto text = ExpectPreviewText("the individual beam preview", "individual beam");
        User::Click(d.cmdAllPrint);
        EXPECT_NE(text->find(name), std::string::npos) << *text;
        record = Document()->VQGird()->ListString(1);
        EXPECT_EQ(record.rfind("2," + name + ",", 0), 0u) << record;
        User::Tab(d.SSTab1, QString::fromStdString("一括計算"));
    }

    // The sill check after the combined run: the dialog lists the two
    // standard rows; a row is added and the chapter printed with the
    // rows' checks and one anchor-bolt row per wall line of storey 1; the
    // dialog's close leaves the undo step "土台の算定".
    void SillStep() {
        VQdezeDado& d = *Document();
        if (d.FojyoCalc(3) == 1) user().ExpectBox("「土台の計算をしない」と設定されています。", QMessageBox::Yes);
        if (d.FojyoCalc(4) == 1)
            user().ExpectBox("「ｱﾝｶｰﾎﾞﾙﾄの計算をしない」と設定されています。", QMessageBox::Yes);
        user().ExpectDialog<Dodai>("the sill dialog", [&](Dodai& f) {
            EXPECT_EQ(f.windowTitle(), QString(" 土台の検討"));
            EXPECT_EQ(f.lstAdd->count(), 2);
            EXPECT_EQ(f.lstAdd->item(0)->text(), QString("標準土台 中間部"));
            EXPECT_EQ(f.lstAdd->item(1)->text(), QString("標準土台 端部"));
            EXPECT_EQ(f.txtName->text(), QString("標準土台 中間部"));
            user().Shot("sill dialog");
            // A row under the corner columns: 120 mm to the bolt on one side.
            User::Type(f.txtName, "隅柱下");
            User::Type(f.txtApos[0], "120");
            User::Type(f.txtApos[1], "0");
            User::Click(f.cmdAddData[0]);
            EXPECT_EQ(f.lstAdd->count(), 3);
            EXPECT_EQ(f.lstAdd->item(2)->text(), QString("隅柱下"));
            User::Click(f.Command1);
            User::Click(f.Command2);
        });
        const auto chapter = ExpectPreviewText("the sill chapter", "sill chapter");
        EXPECT_TRUE(user().Menu(Window(), {"計算(&C)", "部材計算(&M)", "土台の検討(&D)..."}));
        user().ScriptDone();
        EXPECT_EQ(d.FojyoCalc(3), 0);
        EXPECT_EQ(d.FojyoCalc(4), 0);
        EXPECT_EQ(Window().Core().ui.Panel("cmd"), "土台の算定(元に戻す)");
        const std::string& t = *chapter;
        EXPECT_EQ(t.substr(0, t.find('\n')), "土台・アンカーボルトの検討") << t;
        for (const char* row : {"[ 標準土台 中間部 ]", "[ 標準土台 端部 ]", "[ 隅柱下 ]"})
            EXPECT_NE(t.find(row), std::string::npos) << row << "\n" << t;
        EXPECT_NE(t.find("Ｌ = 12.0 cm の片持として算定する"), std::string::npos) << t;
        // One row per wall line: along X at y = 0 and 5.46 over the sills of
        // 7.28 m, Int(7.08 / 2) + 2 = 5 bolts; along Y at x = 0 and 7.28
        // over 5.46 m, Int(5.26 / 2) + 2 = 4.
        std::vector<std::string> lines;
        SplitLines(t, lines);
        std::map<std::string, std::vector<int>> bolts;  // by sill length
        for (const std::string& l : lines) {
            std::istringstream in(l);
            std::string label, qa, length;
            int m12 = 0, m16 = 0;
            if (!(in >> label >> qa >> length >> m12 >> m16)) continue;
            if (length == "7.280" || length == "5.460") bolts[length].push_back(m12 + m16);
        }
        EXPECT_EQ(bolts["7.280"], (std::vector<int>{5, 5})) << t;
        EXPECT_EQ(bolts["5.460"], (std::vector<int>{4, 4})) << t;
        EXPECT_EQ(t.find("斜め軸"), std::string::npos) << t;
        EXPECT_EQ(d.DodaiAddCount(), 3);
        EXPECT_TRUE(d.GetDodaiAddData(3).starts_with("隅柱下,120,0,")) << d.GetDodaiAddData(3);
    }

    // The foundation command after the whole calculation: the house has no
    // individual foundation records, so its gate asks nothing; the ground
    // beams of level 1 took the strip's upstand width (160 mm) and the
    // ground-beam depth (410 mm) of the general items. The dialog: a strip
    // foundation on "堅いローム層" (row 9, 100 kN/m²), the length and the
    // overturning formulas set by their buttons, a pasted formula holding a
    // comma refused, the foundation plan and chapter previewed, and the
    // close leaves the undo step "基礎の算定".
    void FoundationStep() {
        const MemberRec& beam = gMembers.plain[kind::kGird].At(1, 1);
        EXPECT_EQ(beam.p1, 160.0f);
        EXPECT_EQ(beam.p2, 410.0f);
        std::shared_ptr<std::string> chapter, widths;
        user().ExpectDialog<frmKiso>("the foundation dialog", [&](frmKiso& f) {
            EXPECT_EQ(f.windowTitle(), "基礎の算定");
            EXPECT_EQ(f.SSTab1->currentIndex(), 0);
            if (f.cmbKiso->currentIndex() != 0)
                user().ExpectBox("基礎自重など再検討ください。", QMessageBox::Ok);
            User::Choose(f.cmbKiso, "布基礎");
            User::Choose(f.cmbKisoF, "堅いローム層");
            EXPECT_TRUE(f.fraKiso[0]->isVisible());
            User::Tab(f.SSTab1, "基礎重量・地反力");
            User::Click(f.cmdAutoCalc[0]);
            ChecksRead("foundation length");
            const std::string length = f.txtFL->toPlainText().toStdString();
            EXPECT_GT(Val(f.txtFm->text().toStdString()), 0) << length;
            EXPECT_EQ(static_cast<float>(KisoFormulaValue(length)),
                      static_cast<float>(Val(f.txtFm->text().toStdString())))
                << length;
            lengthFormula_ = length;
            // The design ground reactions followed the formula.
            EXPECT_GT(Val(f.txtFeL->text().toStdString()), 0);
            user().ExpectBox("ｺﾝﾏはﾃﾞｰﾀ区切りに使用されていますので、禁止文字です。", QMessageBox::Ok);
            User::Paste(f.txtFL, "L = 1,2");
            EXPECT_EQ(f.txtFL->toPlainText().toStdString(), length);
            User::Tab(f.SSTab1, "転倒ﾓｰﾒﾝﾄ・短期");
            User::Click(f.cmdAutoCalc[3]);
            ChecksRead("foundation overturning");
            EXPECT_NE(f.txtMt->toPlainText().toStdString().find("にて検討する"), std::string::npos)
                << f.txtMt->toPlainText().toStdString();
            User::Tab(f.SSTab1, "基礎重量・地反力");
            user().Shot("foundation dialog");
            chapter = ExpectPreviewText("the foundation chapter", "foundation chapter");
            User::Click(f.cmdPrint);
            ChecksRead("foundation checks");
            User::Settle();
            // A strip-width interval on the north wall, X2 to X6 on Y6, given
            // in axis form; stored in absolute coordinates with the column
            // forces on it; its re-check previewed.
            User::Tab(f.SSTab1, "ﾌｰﾁﾝｸﾞ巾");
            EXPECT_TRUE(f.optFBLS[1]->isChecked());
            User::Click(f.optFBLS[0]);
            EXPECT_FALSE(f.cmdAdd[4][1]->isEnabled());
            const char* axes[] = {"2", "6", "6", "6"};
            for (size_t i = 0; i < 4; ++i) User::Type(f.txtKFBadd[i], axes[i]);
            User::Type(f.txtKFBadd[4], "500");
            User::Click(f.cmdEdit[1]);
            EXPECT_TRUE(f.optFBLS[1]->isChecked());
            EXPECT_EQ(f.txtKFBadd[0]->text().toStdString(), ShortestText(JikuToAbs(0, 2)));
            EXPECT_EQ(f.txtKFBadd[7]->text(), "3.640");
            User::Click(f.cmdWn);
            EXPECT_GT(Val(f.txtKFBadd[5]->text().toStdString()), 0);
            User::Type(f.txtAddName[4], "北側布巾");
            User::Click(f.cmdAdd[4][1]);
            EXPECT_EQ(f.LstView[4]->topLevelItemCount(), 1);
            User::Click(f.optFBLS[0]);
            EXPECT_EQ(f.txtKFBadd[0]->text(), "2");
            user().Shot("strip-width interval");
            User::Click(f.cmdEdit[1]);
            widths = ExpectPreviewText("the strip-width re-check", "strip-width re-check");
            User::Click(f.cmdPreView[4]);
            ChecksRead("strip-width checks");
            User::Settle();
            User::Click(f.cmdExit);
        });
        EXPECT_TRUE(user().Menu(Window(), {"計算(&C)", "部材計算(&M)", "基礎(&F)..."}));
        user().ScriptDone();
        EXPECT_EQ(Status("cmd"), "基礎の算定(元に戻す)");
        ASSERT_TRUE(chapter);
        const std::string& t = *chapter;
        for (const char* part : {"基礎断面", "基礎自重", "基礎延長", "長期地反力", "100.0 kN/㎡"})
            EXPECT_NE(t.find(part), std::string::npos) << part << "\n" << t;
        ASSERT_TRUE(widths);
        EXPECT_NE(widths->find("北側布巾"), std::string::npos) << *widths;
        EXPECT_EQ(Document()->Gene()->KisoNameIndex(), 1);
        EXPECT_EQ(Document()->Gene()->KisoFIndex(), 9);
        user().Button(Window(), "1階");
        // The interval record hangs on the ground beams: the beam input asks
        // whether to drop it; it stays.
        user().ExpectBox("個別検討登録ﾃﾞｰﾀがあり、", QMessageBox::No);
        user().Button(Window(), "梁");
        user().ScriptDone();
        const std::string panel = Window().Panel()->lblGird->text().toStdString();
        EXPECT_NE(panel.find("巾 =  160"), std::string::npos) << panel;
        EXPECT_NE(panel.find("背 =  410"), std::string::npos) << panel;
    }

    // The column design of the calculated house. The storey values show the
    // wind widths of the walls, 1.82 m on storey 1 and 2.73 m on storey 2;
    // storey 1 fails at its corner columns (the crossed braces of both
    // storeys press on them), so the chapter's previews come after the
    // answer window with the failing checks. One passing column of storey 1
    // is registered and printed on its own; the close is one command to
    // undo. Opened once more and closed, the dialog leaves the saved
    // project as it was.
    void ColumnStep(const std::string& project) {
        user().ExpectDialog<FrmColm>("the column dialog", [&](FrmColm& f) {
            EXPECT_EQ(f.windowTitle(), QString(" 柱断面算定"));
            const auto cell = [&f](int row, int storey) {
                return f.lstView->topLevelItem(row)->text(storey).toStdString();
            };
            EXPECT_EQ(cell(7, 0), "負担巾 (m)");
            EXPECT_EQ(cell(7, 1), "1.82");
            EXPECT_EQ(cell(7, 2), "2.73");
            EXPECT_EQ(cell(11, 0), "判定");
            EXPECT_TRUE(cell(11, 1).starts_with("NG: /短期NX /短期NY /")) << cell(11, 1);
            EXPECT_EQ(f.lblNG->text(), QString("NG があります。個別検討してください。"));
            user().Shot("column dialog");

            const auto chapter = ExpectPreviewText("the column chapter", "column chapter");
            User::Click(f.cmdPreview);
            const std::string found = ChecksRead("column checks");
            EXPECT_NE(found.find("NG"), std::string::npos) << found;
            EXPECT_NE(chapter->find("柱の設計"), std::string::npos) << *chapter;
            EXPECT_NE(chapter->find("標準検討"), std::string::npos) << *chapter;
            EXPECT_NE(chapter->find("1F : 標準樹種 すぎ"), std::string::npos) << *chapter;
            EXPECT_NE(chapter->find("2F : 標準樹種 すぎ"), std::string::npos) << *chapter;
            for (const char* section : {"i) 長期荷重 ( G + P )", "iii) 短期曲げを受ける柱"})
                EXPECT_NE(chapter->find(section), std::string::npos) << section << "\n" << *chapter;
            EXPECT_NE(chapter->find("個別断面算定"), std::string::npos) << *chapter;

            // A passing column of storey 1, registered as it stands.
            User::Tab(f.SSTab1, "個別検討");
            ASSERT_EQ(f.cmbKai[1]->currentText(), QString("1 F"));
            int row = -1;
            for (int i = 0; i < f.lstViewColm->topLevelItemCount() && row < 0; ++i)
                if (f.lstViewColm->topLevelItem(i)->text(8).startsWith("OK(")) row = i;
            ASSERT_GE(row, 0);
            const std::string no = f.lstViewColm->topLevelItem(row)->text(0).toStdString();
            User::ClickRow(f.lstViewColm, row);
            user().ExpectBox("1ヶ追加しました", QMessageBox::Ok);
            User::Click(f.cmdReg);
            EXPECT_TRUE(f.lstViewColm->topLevelItem(row)->text(8).startsWith("NGOK(0."))
                << f.lstViewColm->topLevelItem(row)->text(8).toStdString();
            EXPECT_NE(f.cmbNG->findText(QString::fromStdString(
                          "1F  No." + std::string(3 - std::min<size_t>(3, no.size()), ' ') + no)),
                      -1);
            const auto one = ExpectPreviewText("the column's own check", "column check");
            User::Click(f.cmdClomNo);
            EXPECT_NE(one->find("[ 1F  No." + no + " ]"), std::string::npos) << *one;

            // The stress figure: the columns' label stacks on the elevations
            // of the frame lines, a job of its own.
            const auto stress = ExpectPreviewText("the column stress figure", "column stress figure");
            User::Click(f.cmdStress);
            EXPECT_NE(stress->find("柱応力図\n"), std::string::npos) << *stress;
            EXPECT_NE(stress->find("( G + P )鉛直荷重時応力\n"), std::string::npos) << *stress;
            EXPECT_NE(stress->find("・上段から 柱No　断面算定軸方向力(N)"), std::string::npos);
            for (const std::string& e : JikuLineSplit(GridLineList())) {
                JikuLine l;
                ASSERT_TRUE(JikuLineParse(e, l));
                const std::string label = JikuName(l.kind == 'X' ? 0 : 1, l.position) + "通り\n";
                EXPECT_NE(stress->find(label), std::string::npos) << label;
            }
            EXPECT_NE(stress->find("\nNo." + no + "\n"), std::string::npos) << *stress;
            User::Click(f.cmdExit);
        });
        EXPECT_TRUE(user().Menu(Window(), {"計算(&C)", "部材計算(&M)", "柱(&C)..."}));
        user().ScriptDone();
        EXPECT_EQ(Status("cmd"), "柱の算定(元に戻す)");

        SaveAs(project, true);
        fs::copy_file(project, HomeFile("columns-save"), fs::copy_options::overwrite_existing);
        user().ExpectDialog<FrmColm>("the column dialog again",
                                     [](FrmColm& f) { User::Click(f.cmdExit); });
        EXPECT_TRUE(user().Menu(Window(), {"計算(&C)", "部材計算(&M)", "柱(&C)..."}));
        user().ScriptDone();
        SaveAs(project, true);
        EXPECT_TRUE(SameFile(HomeFile("columns-save"), project));
        const std::string text = Cp932ToUtf8(zel::test::ReadFileBytes(project)).text;
        EXPECT_NE(text.find("\r\nVQCOLMNG =1,1,105,105,"), std::string::npos);
    }
    // The foundation settings of the dialog in the saved file: the kind and
    // bearing row of the general items, the length formula of the
    // foundation object, and the foundation lines read back as saved.
    void FoundationSaved(const std::string& project) {
        const auto keyLines = [](const std::string& all, const std::string& key) {
            std::vector<std::string> lines, out;
            SplitLines(all, lines);
            for (const std::string& l : lines)
                if (const size_t eq = l.find('='); eq != std::string::npos && TrimText(l.substr(0, eq)) == key)
                    out.push_back(l);
            return out;
        };
        const std::string text = Cp932ToUtf8(zel::test::ReadFileBytes(project)).text;
        EXPECT_NE(text.find("\r\nKISO =1,9,"), std::string::npos);
        std::string lines;
        Document()->Kiso()->KisoSave(lines);
        for (const char* key : {"KISOA", "KISO3"}) {
            const auto saved = keyLines(text, key);
            const auto now = keyLines(lines, key);
            ASSERT_EQ(saved.size(), 1u) << key;
            EXPECT_EQ(saved, now) << key;
        }
        std::string first = lengthFormula_.substr(0, lengthFormula_.find('\n'));
        if (!first.empty() && first.back() == '\r') first.pop_back();
        EXPECT_NE(keyLines(text, "KISOA").at(0).find(first), std::string::npos)
            << first;
        EXPECT_EQ(keyLines(text, "KISOCALC").size(), 1u);
        // The interval entered in axis form is stored in absolute coordinates.
        const auto records = keyLines(text, "KISO2");
        ASSERT_EQ(records.size(), 1u);
        const std::string start = "4,1," + ShortestText(JikuToAbs(0, 2)) + "," +
                                  ShortestText(JikuToAbs(1, 6)) + "," +
                                  ShortestText(JikuToAbs(0, 6)) + ",";
        EXPECT_NE(records[0].find(start), std::string::npos) << records[0];
        EXPECT_NE(records[0].find(",3.640,北側布巾,"), std::string::npos) << records[0];
    }
    std::string lengthFormula_;

    // The rafters of the calculated house: the dialog shows the standard
    // case of the member parts; a second case added, both previewed, and
    // the dialog's close is one command to undo. The joists likewise with
    // their standard case.
    void RaftersAndJoists() {
        user().ExpectDialog<frmTaruki>("the rafter dialog", [&](frmTaruki& d) {
            ASSERT_EQ(d.lstAdd->count(), 1);
            EXPECT_EQ(d.lstAdd->item(0)->text(), "標準垂木");
            EXPECT_TRUE(d.chkPeak->isChecked());
            user().Shot("rafter dialog");
            User::Type(d.txtName, "垂木2");
            User::Type(d.TarukiSpan, "1.820");
            User::Click(d.cmdAddData[0]);
            EXPECT_EQ(d.lstAdd->count(), 2);
            const auto text = ExpectPreviewText("the rafter chapter", "rafter chapter");
            User::Click(d.TarukiPrint);
            // What the checks found comes first; the preview once it is read.
            const std::string found = ChecksRead("rafter checks");
            if (!found.empty()) {
                EXPECT_NE(found.find("●垂木の"), std::string::npos) << found;
            }
            EXPECT_NE(text->find("[ 標準垂木 ]"), std::string::npos) << *text;
            EXPECT_NE(text->find("[ 垂木2 ]"), std::string::npos) << *text;
            EXPECT_NE(text->find("スパン L = 1.820"), std::string::npos) << *text;
            User::Click(d.MoyaEnd);
        });
        EXPECT_TRUE(user().Menu(Window(), {"計算(&C)", "部材計算(&M)", "垂木(&T)..."}));
        user().ScriptDone();
        EXPECT_EQ(Status("cmd"), "垂木の算定(元に戻す)");
        EXPECT_EQ(Document()->Taruki()->AddCount(), 2);

        user().ExpectDialog<frmNeda>("the joist dialog", [&](frmNeda& d) {
            ASSERT_EQ(d.lstAdd->count(), 1);
            EXPECT_EQ(d.lstAdd->item(0)->text(), "床根太");
            const auto text = ExpectPreviewText("the joist chapter", "joist chapter");
            User::Click(d.Command1);
            const std::string found = ChecksRead("joist checks");
            if (!found.empty()) {
                EXPECT_NE(found.find("●根太"), std::string::npos) << found;
            }
            EXPECT_NE(text->find("根太の設計"), std::string::npos) << *text;
            EXPECT_NE(text->find("[ 床根太 ]"), std::string::npos) << *text;
            User::Click(d.Command2);
        });
        EXPECT_TRUE(user().Menu(Window(), {"計算(&C)", "部材計算(&M)", "根太(&N)..."}));
        user().ScriptDone();
        EXPECT_EQ(Status("cmd"), "根太の算定(元に戻す)");
    }

    // The answer window a preview's checks left, read and closed (its close
    // brings the preview); "" when there is none.
    std::string ChecksRead(const std::string& shot) {
        User::Settle();
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* a = qobject_cast<frmAns*>(t); a && a->isVisible()) {
                const std::string text = a->txtAns->toPlainText().toStdString();
                user().Shot(shot);
                User::Click(a->Command1);
                User::Settle();
                return text;
            }
        return "";
    }

    // The rafter and joist cases in the saved project.
    static void CasesSaved(const std::string& project) {
        const std::string text = Cp932ToUtf8(zel::test::ReadFileBytes(project)).text;
        EXPECT_NE(text.find("\r\nTARUKI2 =標準垂木,"), std::string::npos);
        EXPECT_NE(text.find("\r\n =垂木2,1.820,"), std::string::npos);
        EXPECT_NE(text.find("\r\nNEDA2 =床根太,"), std::string::npos);
    }

    // The framing plan from the print menu: a preview of its own with the
    // title lines of both storeys over the axes of the house's grid, 8 by 6
    // intervals; the same again after the plan figures' scale is changed.
    void FramingPlanPreviews() {
        const int base = gModel.XYBase;
        auto expect = [&](const std::string& shot) {
            const auto text = ExpectPreviewText("the framing plan", shot);
            EXPECT_TRUE(user().Menu(Window(), {"印刷(&P)", "略伏図(&F)"}));
            user().ScriptDone();
            for (const std::string& want :
                 {std::string("[  2階柱 3階梁  伏図  ]\n"), std::string("[  1階柱 2階梁  伏図  ]\n"),
                  std::string("ﾓｼﾞｭｰﾙ = 910\n"), std::string("当階柱\n"),
                  "X" + std::to_string(base) + "\n", "X" + std::to_string(base + 8) + "\n",
                  "Y" + std::to_string(base) + "\n", "Y" + std::to_string(base + 6) + "\n"})
                EXPECT_NE(text->find(want), std::string::npos) << want << "\n" << *text;
        };
        expect("framing plan");
        EXPECT_TRUE(user().Menu(Window(), {"印刷(&P)", "伏図の印刷縮尺(&S)", "( &2 ) 全て 1/150"}));
        expect("framing plan at 1/150");
        EXPECT_TRUE(user().Menu(Window(), {"印刷(&P)", "伏図の印刷縮尺(&S)", "( &0 ) おまかせ"}));
    }

    // The plan figures of the print menu: the column numbers of both
    // storeys, and the diaphragm layout with its legend and, under each
    // storey, the end-joint tension of the spans between the wall lines.
    void PlanFigurePreviews() {
        const auto columns = ExpectPreviewText("the column numbers", "column numbers");
        EXPECT_TRUE(user().Menu(Window(), {"印刷(&P)", "柱番号図(&C)"}));
        user().ScriptDone();
        const std::string& c = *columns;
        EXPECT_NE(c.find("柱番号の * はダミー材を示す\n"), std::string::npos) << c;
        // Ten columns upstairs, fourteen below, each with its number.
        const size_t upper = c.find("[ 2 階  ]\n"), lower = c.find("[ 1 階  ]\n");
        ASSERT_NE(upper, std::string::npos) << c;
        ASSERT_NE(lower, std::string::npos) << c;
        EXPECT_NE(c.find("\n10\n", upper), std::string::npos) << c;
        EXPECT_NE(c.find("\n14\n", lower), std::string::npos) << c;
        EXPECT_EQ(c.substr(upper, lower - upper).find("\n11\n"), std::string::npos) << c;

        // The diaphragm layout of both storeys: the floor of ⊿Qa 3.92 kN/m
        // over the whole 7.28 m of the X cuts and the 5.46 m of the Y cuts
        // gives 3.92 × 7.28 = 28.538 and 3.92 × 5.46 = 21.403 kN on each
        // side. The house designs the joints by the detailed method, so no
        // Tn follows the minimum.
        const auto layout = ExpectPreviewText("the diaphragm layout", "diaphragm layout");
        EXPECT_TRUE(user().Menu(Window(), {"印刷(&P)", "水平構面配置図(&H)"}));
        user().ScriptDone();
        const std::string& d = *layout;
        EXPECT_NE(d.find("当階耐力壁\n上階耐力壁\n"), std::string::npos) << d;
        for (const char* storey : {"[ 2 階 耐力壁 3 階 水平構面図  ]\n", "[ 1 階 耐力壁 2 階 水平構面図  ]\n"}) {
            const size_t at = d.find(storey);
            ASSERT_NE(at, std::string::npos) << storey << "\n" << d;
            for (const char* v : {"X方向\n", "     A：3.92 * 7.280 = 28.538\n", "     B：3.92 * 7.280 = 28.538\n",
                                  "     区間最小許容耐力 28.538\n", "Y方向\n",
                                  "     A：3.92 * 5.460 = 21.403\n", "     区間最小許容耐力 21.403\n"})
                EXPECT_NE(d.find(v, at), std::string::npos) << v << "\n" << d;
        }
        EXPECT_EQ(d.find("Tn ="), std::string::npos) << d;
    }

    // The figures of a row of the run's summary after its label (the
    // second occurrence with `nth` 1).
    static std::vector<std::string> RowOf(const std::string& text, const std::string& label,
                                          int nth = 0) {
        std::vector<std::string> lines;
        SplitLines(text, lines);
        for (const std::string& l : lines) {
            const std::string row =
                l.substr(l.find_first_not_of(' ') == std::string::npos ? l.size()
                                                                       : l.find_first_not_of(' '));
            if (!row.starts_with(label) || nth-- > 0) continue;
            std::vector<std::string> out;
            std::istringstream in(row.substr(label.size()));
            for (std::string f; in >> f;) out.push_back(f);
            return out;
        }
        return {};
    }

    // The walk of types 1 and 3: a new one-storey project, saved, reopened
    // from the recent files after a restart, saved again.
    void ShortWalk(const char* menu, const char* tag, const char* name, const std::string& file) {
        const Storeys storeys{"平屋建て", {"3.1"}};
        const std::string project = Folder() + "/" + file;
        const std::string caption = std::string(" < ") + tag + " > :  [ " + name + " 邸 ]   ( ";
        Phase(1, "new", [&] {
            Start();
            user().ExpectDialog<frmGene>("the general items", [&](frmGene& g) {
                NameAndStoreys(g, name, storeys);
                user().Menu(g, {"ﾌｧｲﾙ(&F)", "設定終了"});
            });
            NewProject(menu, caption);
            FirstSaveAndQuit(project, caption);
        });
        Phase(2, "reopen", [&] {
            ReopenFromRecentFiles(std::string("&1: ") + name + " 邸", project, caption);
            ExpectNameAndStoreys(std::string(name) + " 邸", storeys);
            SaveAgainUnchanged(project, FirstSave());
            if (std::string(tag) == "VIVOZORUD") WallLineMergeLookedAt();
            if (std::string(tag) == "Q-WOOD") {
                SampleHouseCalculated();
                Quit();
                EXPECT_TRUE(SameFile(std::string(ZEL_SOURCE_DIR) + "/sample/sample_2.vqh",
                                     ProgramFolder() + "/sample/sample_2.vqh"));
            } else {
                Quit();
            }
        });
        if (std::string(tag) == "Q-WOOD") Phase(3, "report", [&] { SampleReportStep(); });
    }

    // The sample house the program ships, opened from the recent files and
    // calculated as it stands; it stays as shipped.
    void SampleHouseCalculated() {
        const std::string sample = ProgramFolder() + "/sample/sample_2.vqh";
        user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "&3: Q-WOOD 2F建てサンプル  (sample_2.vqh)"});
        user().ScriptDone();
        EXPECT_TRUE(Caption().ends_with(" < Q-WOOD > :  [ サンプル 邸 ]   ( " + CaptionPath(sample) + " )"))
            << Caption();
        user().ExpectBox("屋外階段などで階段の床抜けがない場合", QMessageBox::Yes);
        const auto whole = ExpectAnswer("the combined run", "sample calculated");
        user().ExpectDialog<PrintPreviewWindow>("the hardware chapter", [&](PrintPreviewWindow& p) {
            EXPECT_EQ(p.view->pageCount(), 2);
            // Its buttons within the screen (a laptop's is 1280 x 800 or
            // less; the test screen is smaller still).
            const QRect area = p.screen()->availableGeometry();
            for (const char* name : {"cmdPrint", "cmdClose"}) {
                auto* b = p.findChild<QPushButton*>(name);
                ASSERT_NE(b, nullptr) << name;
                EXPECT_TRUE(area.contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size())))
                    << name << " off the screen";
            }
            p.reject();
        });
        EXPECT_TRUE(user().Menu(Window(), {"計算(&C)", "軸力・金物一貫計算(&A)"}));
        user().ScriptDone();
        EXPECT_NE(whole->find("軸力・金物一貫計算は 正常に 終了しました"), std::string::npos)
            << *whole;
        EXPECT_EQ(Window().Core().CalcFlag(), 111);
    }

    // Standard output of a tool run on a written file.
    static std::string ToolOutput(const std::string& cmd) {
        std::string out;
        FILE* p = popen(cmd.c_str(), "r");
        if (!p) return out;
        char buf[4096];
        for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
        pclose(p);
        return out;
    }

    // A heading as it is compared: without blanks of either width.
    static std::string Squeezed(std::string s) {
        for (const std::string blank : {"　", " ", "\t"})
            for (size_t at; (at = s.find(blank)) != std::string::npos;) s.erase(at, blank.size());
        return s;
    }

    // A PDF's outline, entries in reading order: the title with its leading
    // blanks gone and the page it opens (the first page is 1).
    static std::vector<std::pair<std::string, int>> PdfOutline(const std::string& pdf) {
        std::vector<std::pair<std::string, int>> out;
        const std::string json = ToolOutput("qpdf --json --json-key=outlines '" + pdf + "'");
        const QJsonArray top = QJsonDocument::fromJson(QByteArray::fromStdString(json))
                                   .object()
                                   .value("outlines")
                                   .toArray();
        std::function<void(const QJsonArray&)> walk = [&](const QJsonArray& entries) {
            for (const QJsonValue& v : entries) {
                const QJsonObject e = v.toObject();
                out.emplace_back(Squeezed(e.value("title").toString().toStdString()),
                                 e.value("destpageposfrom1").toInt());
                walk(e.value("kids").toArray());
            }
        };
        walk(top);
        return out;
    }

    // A row of the print dialog's chapter list after a run.
    struct ReportRow {
        std::string title;  // the row less its first blank
        int code = 0;
        int page = 0;  // the page column; 0 when empty
    };

    static std::vector<ReportRow> ReportRows(const frmWoodPrint& d) {
        std::vector<ReportRow> rows;
        EXPECT_EQ(d.lstpageNo->count(), d.lstPrintList->count());
        for (int i = 0; i < d.lstPrintList->count() && i < d.lstpageNo->count(); ++i) {
            const QString text = d.lstPrintList->item(i)->text();
            const QString page = d.lstpageNo->item(i)->text().trimmed();
            rows.push_back({text.mid(1).toStdString(),
                            d.lstPrintList->item(i)->data(Qt::UserRole).toInt(),
                            page.isEmpty() ? 0 : page.toInt()});
        }
        return rows;
    }

    // A report written to a PDF file, as pdftotext reads it: one text per
    // page, and where the result page and the contents begin.
    struct ReportPdf {
        std::vector<std::string> pages;
        size_t result = 0, contents = 0;
    };

    // The checks every whole report passes: the cover first with `cover` on
    // it and no page number; each printed chapter of the dialog's list on
    // the page its page column gives (the page after the cover is 1), in
    // the list's order, with its heading and page number; no chapter left
    // out with "エラー"; the result page after the chapters and the contents
    // last, listing every chapter with its page and the result page with
    // " / " and the last page; the outline opening the same pages.
    static ReportPdf ReportPdfChecked(const std::string& pdf, const std::vector<ReportRow>& rows,
                                      const std::string& cover) {
        ReportPdf r;
        r.pages = PdfPageTexts(pdf);
        const std::vector<std::string>& pages = r.pages;
        EXPECT_GT(pages.size(), 3u);
        if (pages.size() <= 3) return r;
        EXPECT_NE(Squeezed(pages[0]).find(Squeezed(cover)), std::string::npos) << pages[0];
        EXPECT_EQ(pages[0].find("Page --"), std::string::npos) << pages[0];
        int last = 0, printed = 0, resultRow = 0;
        for (const ReportRow& row : rows) {
            if (row.page == 0) continue;
            if (Squeezed(row.title) == "計算処理結果") {
                resultRow = row.page;
                continue;
            }
            EXPECT_GE(row.page, last) << row.title << " before the chapter above it";
            last = row.page;
            if (static_cast<size_t>(row.page) >= pages.size()) {
                ADD_FAILURE() << row.title << " on page " << row.page << " of " << pages.size();
                continue;
            }
            const std::string& page = pages[static_cast<size_t>(row.page)];
            EXPECT_NE(Squeezed(page).find(Squeezed(row.title)), std::string::npos)
                << row.title << " not on page " << row.page << "\n" << page;
            EXPECT_NE(page.find("Page -- " + std::to_string(row.page) + " --"), std::string::npos)
                << row.title << "\n" << page;
            printed += row.code > 0;
        }
        EXPECT_GT(printed, 3);
        for (const std::string& p : pages)
            EXPECT_EQ(p.find("出力を省略します"), std::string::npos) << p;
        for (size_t i = 1; i < pages.size(); ++i) {
            if (r.result == 0 && pages[i].find("計算処理結果") != std::string::npos) r.result = i;
            if (r.contents == 0 && Squeezed(pages[i]).find("目次") != std::string::npos)
                r.contents = i;
        }
        EXPECT_GT(r.result, 0u);
        EXPECT_GT(r.contents, r.result);
        EXPECT_GT(r.result, static_cast<size_t>(last));
        EXPECT_EQ(r.result, static_cast<size_t>(resultRow));
        if (r.result == 0 || r.contents <= r.result) return r;
        // The contents may run over more than one page: each page's lines
        // are added to those before.
        std::vector<std::string> toc;
        for (size_t i = r.contents; i < pages.size(); ++i) {
            std::vector<std::string> lines;
            SplitLines(pages[i], lines);
            toc.insert(toc.end(), lines.begin(), lines.end());
        }
        // Looked up in order from the line after the last one found: two
        // chapters may share a heading, such as "(1) 耐力壁の仕様".
        size_t tocAt = 0;
        auto listed = [&](const std::string& title) -> std::string {
            for (size_t i = tocAt; i < toc.size(); ++i) {
                const std::string q = Squeezed(toc[i]);
                if (!q.starts_with(Squeezed(title) + "-")) continue;
                tocAt = i + 1;
                const size_t n = q.find_first_not_of('-', Squeezed(title).size());
                return n == std::string::npos ? std::string() : q.substr(n);
            }
            return "(not listed)";
        };
        for (const ReportRow& row : rows)
            if (row.page > 0 && Squeezed(row.title) != "計算処理結果") {
                EXPECT_EQ(listed(row.title), std::to_string(row.page)) << row.title;
            }
        EXPECT_EQ(listed("計算処理結果"),
                  std::to_string(r.result) + "/" + std::to_string(r.contents - 1));
        // The outline: the chapters in the list's order, each opening its
        // page (the cover is the PDF's first page).
        const auto outline = PdfOutline(pdf);
        size_t at = 0;
        for (const ReportRow& row : rows) {
            if (row.page == 0) continue;
            while (at < outline.size() && outline[at].first != Squeezed(row.title)) ++at;
            if (at >= outline.size()) {
                ADD_FAILURE() << row.title << " not in the outline, in order";
                break;
            }
            EXPECT_EQ(outline[at].second, row.page + 1) << row.title;
        }
        return r;
    }

    // The whole report of the calculated sample from ﾌｧｲﾙ → 一貫印刷(&P): the
    // print dialog prints it to the built-in PDF printer, all pages at once.
    // The PDF holds the cover, then each chapter of the dialog's list in its
    // order with its heading on the page the page column gives, the result
    // page and the table of contents last, listing the same pages; its
    // outline opens the same pages. A second run, cancelled after its first
    // chapter, writes no file and leaves no message.
    void SampleReportStep() {
        // The user's copy of the sample as shipped: it holds the floor beam
        // 2G2 registered for individual design and its gable walls, which
        // the report wants.
        const std::string saved = Folder() + "/sample-report.vqh";
        fs::copy_file(std::string(ZEL_SOURCE_DIR) + "/sample/sample_2.vqh", saved);
        // Opened as a double click on the file opens it.
        Start("\"" + saved + "\"");
        user().ScriptDone();
        ASSERT_EQ(Document()->VQGird()->Count(), 1);
        EXPECT_EQ(GableWallCheck(), "");
        // Calculated first, as a report is printed from a calculated house.
        user().ExpectBox("屋外階段などで階段の床抜けがない場合", QMessageBox::Yes);
        ExpectAnswer("the combined run", "sample with the beam calculated");
        user().ExpectDialog<PrintPreviewWindow>("the hardware chapter",
                                                [](PrintPreviewWindow& p) { p.reject(); });
        EXPECT_TRUE(user().Menu(Window(), {"計算(&C)", "軸力・金物一貫計算(&A)"}));
        user().ScriptDone();
        const std::string pdf = Folder() + "/サンプル 計算書.pdf";
        std::vector<ReportRow> rows;
        bool cancelled = false;
        // The print data check asks nothing of the calculated house.
        user().ExpectDialog<frmWoodPrint>("the print dialog", [&](frmWoodPrint& d) {
            d.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
            User::Tab(d.SSTab1, "印刷項目");
            EXPECT_EQ(d.cmdExit->text(), "終了 (&X)");
            EXPECT_TRUE(d.optMode[0]->isChecked()) << "the preview is the first choice";
            User::Choose(d.settings->cmbPrinter, kPdfPrinterName);
            User::Click(d.optMode[1]);
            // Nothing fails: the user reads the run's notes (the column axial
            // forces against the floor loads) and the pages go to the file.
            const auto findings = ExpectAnswer("the report's notes", "report notes");
            user().ExpectFileDialog("PDF ファイルの保存", pdf);
            User::Click(d.cmdPrint);
            User::Settle();
            EXPECT_NE(findings->find("柱軸力誤差"), std::string::npos) << *findings;
            for (const char* mark : {"★", "●"})
                EXPECT_EQ(findings->find(mark), std::string::npos) << *findings;
            User::Settle();
            EXPECT_EQ(d.cmdExit->text(), "終了 (&X)");
            EXPECT_EQ(d.txtMsg->toPlainText().toStdString(), "");
            rows = ReportRows(d);
            user().Shot("report printed");
            // Every page as printed: no text over text, none off its area.
            test::ExpectEveryPageGuarded(
                "sample_2", {{"一貫印刷", ReportPrintEngine().Library().LastDocument()}});

            // Again, and cancelled once the run has gone past the first
            // chapter (the list's selection on a later row).
            int first = 1;
            while (first < d.lstPrintList->count() &&
                   d.lstPrintList->item(first)->data(Qt::UserRole).toInt() <= 0)
                ++first;
            QTimer watch;
            watch.setInterval(1);
            QObject::connect(&watch, &QTimer::timeout, [&] {
                if (cancelled || d.cmdExit->text() != "中止 (&X)" || !d.cmdExit->isEnabled() ||
                    d.lstPrintList->currentRow() <= first)
                    return;
                cancelled = true;
                User::Click(d.cmdExit);
            });
            // The findings answered once are not asked again.
            user().ExpectBox("印刷処理を中止しますか", QMessageBox::Yes);
            user().ExpectBox("現在のページまでを表示しますか?", QMessageBox::No);
            watch.start();
            User::Click(d.cmdPrint);
            User::Settle();
            watch.stop();
            EXPECT_TRUE(cancelled) << "the run ended before the cancel";
            EXPECT_EQ(d.cmdExit->text(), "終了 (&X)");
            EXPECT_EQ(d.txtMsg->toPlainText().toStdString(), "");
            QString column;  // the page column emptied
            for (int i = 0; i < d.lstpageNo->count(); ++i) column += d.lstpageNo->item(i)->text();
            EXPECT_EQ(column.trimmed().toStdString(), "");
            User::Click(d.cmdExit);
        });
        EXPECT_TRUE(user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "一貫印刷(&P)"}));
        user().ScriptDone();
        EXPECT_TRUE(cancelled);
        // One PDF: the cancelled run wrote none.
        int pdfs = 0;
        for (const auto& e : fs::directory_iterator(Folder()))
            pdfs += e.path().extension() == ".pdf";
        EXPECT_EQ(pdfs, 1);
        ASSERT_TRUE(fs::exists(pdf));

        const ReportPdf report = ReportPdfChecked(pdf, rows, "サンプル");
        ASSERT_GT(report.result, 0u);
        // The result page: nothing failed; the sample's rafter and purlin
        // are its standard cases, which nobody entered (1.5 modules of 0.91
        // = 1.365 for the rafter; 2 modules = 1.820 for the purlin carrying
        // 1.365), and the page says they were checked on those values.
        const std::string& result = report.pages[report.result];
        EXPECT_EQ(result.find("●"), std::string::npos) << result;
        std::string flat = Squeezed(result);
        std::erase_if(flat, [](char c) { return c == '\n' || c == '\r'; });
        for (const char* check :
             {"確認:垂木[標準垂木]は検討ケースの入力がなく、標準の値(スパンL=1.365m)で検定しています",
              "確認:母屋[標準母屋]は検討ケースの入力がなく、標準の値(スパンL=1.820m,垂木スパンL=1.365m)"
              "で検定しています"})
            EXPECT_NE(flat.find(check), std::string::npos) << check << "\n" << result;
        // The house saves after printing. (The run stores the standard sill
        // rows, the joist, rafter and purlin cases and column data it fills
        // in, and the foundation chapter writes the column load along each
        // ground beam into its fourth value: the sample holds them already.)
        const std::string before = FileIdentity(saved);
        User::Keys(&Window(), Qt::Key_S, Qt::ControlModifier);
        user().ScriptDone();
        EXPECT_NE(FileIdentity(saved), before) << "Ctrl+S did not save";
        // Every beam line of the sample is still there; the ground beams
        // (level 1) differ only in the fourth value, now a load (N) above 0.
        {
            auto beamLines = [](const std::string& path) {
                std::string bytes;
                EXPECT_TRUE(ReadFileAll(path, bytes)) << path;
                std::vector<std::string> lines, out;
                SplitLines(bytes, lines);
                for (const std::string& l : lines)
                    if (l.starts_with("GERD-F =")) out.push_back(l.substr(8));
                return out;
            };
            auto fields = [](const std::string& line) {
                std::vector<std::string> f;
                std::stringstream in(line);
                for (std::string v; std::getline(in, v, ',');) f.push_back(v);
                return f;
            };
            const auto sample = beamLines(std::string(ZEL_SOURCE_DIR) + "/sample/sample_2.vqh");
            const auto after = beamLines(saved);
            // 4 ground beams, 9 floor beams, 4 roof beams.
            ASSERT_EQ(sample.size(), 17u);
            ASSERT_EQ(after.size(), sample.size()) << "beam lines lost by printing";
            int ground = 0;
            for (size_t i = 0; i < sample.size(); ++i) {
                SCOPED_TRACE(sample[i]);
                auto want = fields(sample[i]), got = fields(after[i]);
                ASSERT_EQ(got.size(), want.size()) << after[i];
                if (want[0] == "1") {
                    ++ground;
                    EXPECT_GT(std::stod(got[9]), 0.0) << after[i];
                    got[9] = want[9];
                }
                EXPECT_EQ(got, want) << after[i];
            }
            EXPECT_EQ(ground, 4);
        }
        Quit();
    }


    // The whole report of the completed house from ﾌｧｲﾙ → 一貫印刷(&P): the
    // print data check asks nothing, the dialog opens for the integrated
    // report (print type 4) and prints it to the built-in PDF printer. The
    // chapter of the beam tables prints the registered table under its
    // title and bookmark. Printing changes nothing in the house: it saves
    // to the same bytes.
    void WholeReportStep(const std::string& project, const std::string& table) {
        const std::string pdf = Folder() + "/東山 計算書.pdf";
        std::vector<ReportRow> rows;
        std::shared_ptr<std::string> findings;
        user().ExpectDialog<frmWoodPrint>("the print dialog", [&](frmWoodPrint& d) {
            d.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
            EXPECT_EQ(d.PrintJobType(), 4);
            User::Tab(d.SSTab1, "印刷項目");
            User::Choose(d.settings->cmbPrinter, kPdfPrinterName);
            User::Click(d.optMode[1]);
            // The corner columns of storey 1 fail their checks: the user
            // goes on, reads the findings and lets the pages go to the file.
            user().ExpectQuestion("致命的エラーがあります", "継続(&N)");
            findings = ExpectAnswer("the report's findings", "whole report findings");
            user().ExpectFileDialog("PDF ファイルの保存", pdf);
            User::Click(d.cmdPrint);
            User::Settle();
            EXPECT_EQ(d.cmdExit->text(), "終了 (&X)");
            EXPECT_EQ(d.txtMsg->toPlainText().toStdString(), "");
            rows = ReportRows(d);
            user().Shot("whole report printed");
            test::ExpectEveryPageGuarded(
                "東山 邸", {{"一貫印刷", ReportPrintEngine().Library().LastDocument()}});
            User::Click(d.cmdExit);
        });
        EXPECT_TRUE(user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "一貫印刷(&P)"}));
        user().ScriptDone();
        ASSERT_TRUE(fs::exists(pdf));
        const ReportPdf report = ReportPdfChecked(pdf, rows, "東山 邸");
        ASSERT_GT(report.result, 0u);
        // The findings on the result page.
        const std::string ng = "柱個別断面算定で NGのデータがあります。";
        ASSERT_NE(findings, nullptr);
        EXPECT_NE(findings->find(ng), std::string::npos) << *findings;
        EXPECT_NE(report.pages[report.result].find(ng), std::string::npos)
            << report.pages[report.result];

        // The house's walls all run along X or Y: the note on diagonal walls
        // comes once, in the fixed method notes on the wall multipliers'
        // corrections above the wall figures (the house calculates walls
        // on beams), and not under the wall specifications, which name it
        // only for a house with a diagonal wall.
        {
            std::string all;
            for (const std::string& p : report.pages) all += p;
            std::vector<std::string> lines;
            SplitLines(all, lines);
            std::vector<size_t> notes;
            for (size_t i = 0; i < lines.size(); ++i)
                if (lines[i].find("斜め耐力壁(平面)は X方向") != std::string::npos)
                    notes.push_back(i);
            ASSERT_EQ(notes.size(), 1u);
            ASSERT_GT(notes[0], 0u);
            EXPECT_NE(lines[notes[0] - 1].find("梁上耐力壁は剛性低下係数を考慮した"),
                      std::string::npos)
                << lines[notes[0] - 1];
        }

        // The beam tables' chapter: its bookmark and, on its first page, the
        // table's title line and first span row as the file gives them.
        const auto chapter = std::find_if(rows.begin(), rows.end(),
                                          [](const ReportRow& r) { return r.code == 45; });
        ASSERT_NE(chapter, rows.end()) << "no beam-table chapter in the list";
        ASSERT_GT(chapter->page, 0) << chapter->title;
        ASSERT_LT(static_cast<size_t>(chapter->page), report.pages.size());
        const std::string kTitle = "梁の許容荷重表";
        EXPECT_TRUE(chapter->title.ends_with(kTitle)) << chapter->title;
        const auto outline = PdfOutline(pdf);
        EXPECT_TRUE(std::any_of(outline.begin(), outline.end(), [&](const auto& e) {
            return e.first == Squeezed(chapter->title) && e.second == chapter->page + 1;
        }));
        // The title line: the chapter's heading in place of the file's
        // "梁の許容荷重表", then the module and width part.
        std::vector<std::string> file, page;
        SplitLines(Cp932ToUtf8(test::ReadFileBytes(table)).text, file);
        SplitLines(report.pages[static_cast<size_t>(chapter->page)], page);
        ASSERT_FALSE(file.empty());
        EXPECT_EQ(file[0], kTitle + "    ( ﾓｼﾞｭｰﾙ  0.910   梁巾 = 120 )");
        const std::string titleLine =
            Squeezed(chapter->title) + Squeezed(file[0].substr(kTitle.size()));
        EXPECT_TRUE(std::any_of(page.begin(), page.end(),
                                [&](const std::string& l) { return Squeezed(l) == titleLine; }))
            << titleLine << "\n" << report.pages[static_cast<size_t>(chapter->page)];
        // The first span row: uniform load on 0.910 m, the load that the
        // bending strength allows, w = 8 fb Z / l² in N/m with fb = 2670 ×
        // 1.1 / 3 = 979 N/cm², Z = 12 × d² / 6 cm³ for the depths d = 12 ..
        // 45 cm and l = 91 cm: for d = 12, Z = 288 and w = 8 × 979 × 288 /
        // 91² × 100 = 27,238.
        const std::vector<std::string> want = {
            "0.910",   "27,238",  "34,473",  "42,560",  "61,286",  "83,417", "108,953",
            "137,894", "170,240", "205,990", "245,146", "287,706", "333,671", "383,040"};
        auto spanRow = [&](const std::vector<std::string>& lines) {
            std::vector<std::string> fields;
            for (const std::string& l : lines) {
                std::istringstream in(l);
                for (std::string f; in >> f;) fields.push_back(f);
                if (!fields.empty() && fields[0] == "0.910") return fields;
                fields.clear();
            }
            return fields;
        };
        EXPECT_EQ(spanRow(file), want);
        EXPECT_EQ(spanRow(page), want) << report.pages[static_cast<size_t>(chapter->page)];

        // Saved again, the house differs from the completed save in two
        // values the run fills in, nothing else: the standard rafter's
        // spacing, which the rafter chapter takes from the member parts in
        // millimetres (0.910 / 2 × 1000 = 455), and the ground-beam span
        // the foundation chapter works out.
        User::Keys(&Window(), Qt::Key_S, Qt::ControlModifier);
        user().ScriptDone();
        std::vector<std::string> before, after;
        SplitLines(Cp932ToUtf8(test::ReadFileBytes(HomeFile("completed-save"))).text, before);
        SplitLines(Cp932ToUtf8(test::ReadFileBytes(project)).text, after);
        ASSERT_EQ(after.size(), before.size());
        auto fields = [](const std::string& line) {
            std::vector<std::string> f;
            std::stringstream in(line);
            for (std::string v; std::getline(in, v, ',');) f.push_back(v);
            return f;
        };
        for (size_t i = 0; i < before.size(); ++i) {
            if (after[i] == before[i]) continue;
            auto was = fields(before[i]), now = fields(after[i]);
            ASSERT_EQ(now.size(), was.size()) << after[i];
            if (after[i].starts_with("TARUKI =")) {
                EXPECT_EQ(now[2], "455.000") << after[i];
                now[2] = was[2];
            } else if (after[i].starts_with("KISOA =")) {
                EXPECT_GT(std::stod(now[13]), 0.0) << after[i];
                now[13] = was[13];
            }
            EXPECT_EQ(now, was) << "changed by printing:\n" << before[i] << "\n" << after[i];
        }
        // The next phase reopens this save.
        fs::copy_file(project, HomeFile("completed-save"), fs::copy_options::overwrite_existing);
    }

    // One notch of the wheel over the plan: closer, the point under the
    // pointer stays where it was.
    void WheelZoom() {
        PlanCanvasWidget& c = *Window().picDraw;
        const float before = Window().Core().Scale();
        const QPointF at(Grid(3, 3));
        const double mx = c.ModelX(at.x()), my = c.ModelY(at.y());
        QWheelEvent e(at, c.mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&c, &e);
        User::Settle();
        EXPECT_NEAR(Window().Core().Scale(), before / 1.25f, before * 1e-3) << "the wheel did not zoom";
        EXPECT_NEAR(c.ModelX(at.x()), mx, 1e-3);
        EXPECT_NEAR(c.ModelY(at.y()), my, 1e-3);
        user().Shot("wheel zoom");
    }

    // The wall-line merging of the housing-performance check: a house
    // without walls lists no line, and closing it changes nothing.
    void WallLineMergeLookedAt() {
        user().ExpectDialog<frmHinMove>("the wall-line merging", [&](frmHinMove& f) {
            EXPECT_EQ(f.windowTitle(), QString("耐力壁線の合算"));
            EXPECT_EQ(f.cmbKai->currentText(), QString("1F"));
            EXPECT_TRUE(f.optXY[0]->isChecked());
            EXPECT_EQ(f.LstView->topLevelItemCount(), 0);
            user().Shot("wall-line merging");
            User::Click(f.cmdExit);
        });
        user().Menu(Window(), {"編集(&E)", "品確法耐力壁移動(&H)..."});
    }
};

TEST_F(EndToEndHouse, Type4) {
    const Storeys storeys{"2階建て", {"2.9", "2.8"}};
    const std::string project = Folder() + "/house.v2.vqh";
    const std::string table = Folder() + "/梁巾120.vqg";
    const std::string caption = " < VQWOOD > :  [ 東山 邸 ]   ( ";
    Phase(1, "new and drawn", [&] {
        Start();
        EXPECT_EQ(Status("msg"), "新規作成または既存ﾌｧｲﾙ読み込み");
        // The settings file brings member parts and a beam table: the
        // general items are complete with the name, storeys and finishes.
        user().ExpectDialog<frmGene>("the general items", [&](frmGene& g) {
            NameAndStoreys(g, "東山", storeys);
            Finishes(g);
            TemplateParts(g, "../database/sample.vqg");
            user().Menu(g, {"ﾌｧｲﾙ(&F)", "設定終了"});
        });
        NewProject("VQWOOD (&V)", caption);
        DrawHouse();
        BeamTableMade(table);
        BraceSpecAdded();
        QuasiWallSpecsPrinted();
        JointSpecsShown();
        DiaphragmSpecsShown(29);
        KeepViews("views drawn");
        FirstSaveAndQuit(project, caption);
    });
    Phase(2, "reopen", [&] {
        ReopenFromRecentFiles("&1: 東山 邸", project, caption);
        ExpectNameAndStoreys("東山 邸", storeys, [&](frmGene& g) {
            User::Tab(g.SSTab1, "使用材料");
            EXPECT_EQ(g.lstViewWood->topLevelItemCount(), static_cast<int>(std::size(kParts)));
            EXPECT_EQ(g.txtFile->text().toStdString(), table);
            SpecialZoneLookedAt(g);
        });
        ExpectViews("views drawn");
        SaveAgainUnchanged(project, FirstSave());
        CheckAndCalculate();
        ProjectedAreas();
        // What the checks asked for, then the whole calculation; the
        // completed house saved with Ctrl+S.
        CompleteForCalculation();
        ProjectedAreasMade();
        WholeCalculation();
        SillStep();
        FoundationStep();
        ColumnStep(project);
        AxialForcePreviews();
        FramingElevationsPreviewed();
        RaftersAndJoists();
        GeneralItemsPreviewStep();
        FramingPlanPreviews();
        PlanFigurePreviews();
        PrintConditionsStep();
        RouteStatementStep();
        JwExchangeStep();
        FloorPlanDrawingStep();
        ElevationDrawingStep();
        DxfEchoBackStep();
        BeamDesignStep();
        BeamDialogChangesStep();
        const std::string before = FileIdentity(project);
        User::Keys(&Window(), Qt::Key_S, Qt::ControlModifier);
        user().ScriptDone();
        EXPECT_NE(FileIdentity(project), before) << "Ctrl+S did not save";
        CasesSaved(project);
        FoundationSaved(project);
        fs::copy_file(project, HomeFile("completed-save"));
        WholeReportStep(project, table);
        DrawingsReadBackStep();
        Quit();
    });
    Phase(3, "changed and closed", [&] {
        // The completed house saves to the same bytes. One more column,
        // saved with Ctrl+S; then one more undone, and the program closed by
        // its close box without saving.
        ReopenFromRecentFiles("&1: 東山 邸", project, caption);
        SaveAgainUnchanged(project, HomeFile("completed-save"));
        // The designed beam depths came back with the file. The registered
        // beam makes the beam input ask first; it is kept.
        user().ExpectBox("個別検討登録ﾃﾞｰﾀがあり、", QMessageBox::No);
        std::string depths;
        for (const std::string& d : ListedDepths("2階")) depths += d + "\n";
        EXPECT_EQ(depths, test::ReadFileBytes(HomeFile("designed-depths")));
        FoundationSaved(project);
        // So did the registered beam.
        ASSERT_EQ(Document()->VQGird()->Count(), 1);
        EXPECT_EQ(Document()->VQGird()->ListString(1),
                  test::ReadFileBytes(HomeFile("registered-beam")));
        WindBeamKept();
        // The sill row added before the save.
        ASSERT_EQ(Document()->DodaiAddCount(), 3);
        EXPECT_TRUE(Document()->GetDodaiAddData(3).starts_with("隅柱下,120,0,"));
        user().Button(Window(), "2階");
        // The columns of storey 2 listed by the column design would change
        // their numbers: the user lets their records go.
        user().ExpectBox("追加・削除を行うと個別登録データがあり柱番号が変化しますので削除します。",
                         QMessageBox::Yes);
        user().Button(Window(), "柱");
        user().ScriptDone();
        EXPECT_EQ(Document()->VQColm()->OptionOutCount(), 0);
        User::ClickAt(Window().picDraw, Grid(4, 6));
        const std::string before = FileIdentity(project);
        User::Keys(&Window(), Qt::Key_S, Qt::ControlModifier);
        user().ScriptDone();
        EXPECT_NE(FileIdentity(project), before) << "Ctrl+S did not save";
        EXPECT_FALSE(SameFile(FirstSave(), project));
        user().Shot("saved with Ctrl+S");
        fs::copy_file(project, HomeFile("ctrl-s-save"));
        User::ClickAt(Window().picDraw, Grid(4, 0));
        EXPECT_EQ(MemberCount(kind::kColm, 2), 12);
        user().Button(Window(), "元に戻す");
        EXPECT_EQ(MemberCount(kind::kColm, 2), 11);
        user().Shot("undone");
        // The same with the keyboard: Ctrl+Z takes the column back.
        User::ClickAt(Window().picDraw, Grid(4, 0));
        EXPECT_EQ(MemberCount(kind::kColm, 2), 12);
        User::Keys(&Window(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(MemberCount(kind::kColm, 2), 11) << "Ctrl+Z did not undo";
        WheelZoom();
        TypedCoordinates();
        RangeMoveStep();
        PrintConditionsKept();
        SettingsStep();
        user().ExpectBox("東山 邸 を保存しますか", QMessageBox::No);
        CloseBox();
        EXPECT_TRUE(SameFile(HomeFile("ctrl-s-save"), project));
    });
    AfterPhases("every print type of the completed house", [&] {
        // The house as the walk completed it, printed in every print type
        // its print dialog offers: every page guarded.
        const std::string copy = HomeFile("guarded.v2.vqh");
        fs::copy_file(HomeFile("completed-save"), copy);
        fs::create_directories(HomeFile("guard-work"));
        test::EveryPrintTypeRun run(ProgramFolder(), HomeFile("guard-work"));
        ASSERT_TRUE(run.loaded);
        const auto docs = run.Print(copy);
        EXPECT_EQ(docs.size(), 3u);
        test::ExpectEveryPageGuarded("東山 邸", docs);
    });
    AfterPhases("the built program", [&] {
        // The program itself, given the project on its command line and
        // closed by its own close timer: it ends well and leaves the project
        // and its settings as they were.
        const BuiltRun run = RunBuiltProgram({project}, 500);
        ASSERT_TRUE(run.started);
        EXPECT_TRUE(run.finished) << "the program did not end";
        EXPECT_TRUE(run.normalExit) << run.errors;
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_TRUE(SameFile(HomeFile("ctrl-s-save"), project));
        EXPECT_EQ(Setting("MRU", "F1"), project);
        EXPECT_FALSE(Setting("File", "WorkPath").empty());
    });
}

TEST_F(EndToEndHouse, Type2) { ShortWalk("Q-WOOD (&Q)", "Q-WOOD", "北川", "north.vqh"); }

TEST_F(EndToEndHouse, Type1) { ShortWalk("VEDODIZA (&Z)", "VEDODIZA", "西田", "west.zah"); }

TEST_F(EndToEndHouse, Type3) { ShortWalk("VIVOZORUD (&H)", "VIVOZORUD", "南野", "south.hai"); }

}  // namespace
}  // namespace zel::e2e
