// Opening and saving as a user does it: the program started with a house
// as its argument (a double click on the file) at two window sizes, saved
// as, reopened and saved again; the plan zoomed far out and panned before a
// save; the save question cancelled; the design dialogs looked at and
// escaped. Whatever the view shows, a save writes the same file, and the
// file opens again.
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "common/fileio.h"
#include "app/forms/frmtemplete.h"
#include "app/template_logic.h"
#include "common/forms/frmans.h"
#include "document/vqdezedado.h"
#include "editor/cadin.h"
#include "editor/forms/frmcadin.h"
#include "end_to_end.h"
#include "foundation/forms/dodai.h"
#include "foundation/forms/frmkiso.h"
#include "horizontal/forms/frmwindtest.h"
#include "members/forms/frmgird.h"
#include "model/axis_coord.h"
#include "model/wooddata.h"
#include "platform/encoding.h"
#include "print/qt/print_preview.h"
#include "project/forms/frmgene.h"
#include "project/vqgene.h"
#include "test_support.h"

namespace zel::e2e {
namespace {

namespace fs = std::filesystem;

// The sample house the program ships (two storeys, type 2), as it stores
// its axes.
constexpr const char* kSampleModuleDim = "MODULEDIM = -3,110";

// The lines of a project file whose key is `key` (UTF-8, without ends).
std::vector<std::string> LinesOf(const std::string& file, const std::string& key) {
    std::vector<std::string> lines, out;
    SplitLines(Cp932ToUtf8(test::ReadFileBytes(file)).text, lines);
    for (const std::string& l : lines) {
        const size_t eq = l.find('=');
        if (eq == std::string::npos) continue;
        std::string k = l.substr(0, eq);
        while (!k.empty() && k.back() == ' ') k.pop_back();
        if (k == key) out.push_back(l);
    }
    return out;
}

// The member records of a project file (every "-F" line), in order.
std::vector<std::string> MemberLines(const std::string& file) {
    std::vector<std::string> lines, out;
    SplitLines(Cp932ToUtf8(test::ReadFileBytes(file)).text, lines);
    for (const std::string& l : lines) {
        const size_t eq = l.find('=');
        if (eq == std::string::npos) continue;
        std::string k = l.substr(0, eq);
        while (!k.empty() && k.back() == ' ') k.pop_back();
        if (k.ends_with("-F")) out.push_back(l);
    }
    return out;
}

class EndToEndOpenSave : public EndToEnd {
protected:
    // The user's folder of projects.
    std::string Folder() const { return HomeFile("物件 保存"); }
    // The user's copy of the sample, as one keeps a house of one's own.
    std::string House() const { return Folder() + "/サンプル 邸.vqh"; }
    std::string Quoted(const std::string& path) const { return "\"" + path + "\""; }

    void HouseCopied() {
        fs::create_directories(Folder());
        fs::copy_file(ProgramFolder() + "/sample/sample_2.vqh", House(),
                      fs::copy_options::overwrite_existing);
    }

    // The main window's place and size as the program keeps them (twips,
    // 15 a pixel on the test displays), for the next start.
    void WindowSizeKept(int width, int height) {
        QSettings ini(QString::fromStdString(SettingsFile()), QSettings::IniFormat);
        ini.setValue("frmCadIn/Left", 0);
        ini.setValue("frmCadIn/Top", 0);
        ini.setValue("frmCadIn/Width", width * 15);
        ini.setValue("frmCadIn/Height", height * 15);
        ini.sync();
    }

    // "名前を付けて保存"; `replace` answers the question about a file there.
    void SaveAs(const std::string& path, bool replace = false) {
        user().ExpectFileDialog("保存ﾌｧｲﾙ名の設定", path);
        if (replace)
            user().ExpectBox(fs::path(path).filename().string() + " は既に存在します。",
                             QMessageBox::Yes);
        EXPECT_TRUE(user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "名前を付けて保存(&A)..."}));
        user().ScriptDone();
    }

    // The plan shows the whole building, as "全体表示" shows it: the
    // building's extent within the canvas, at a scale a plan is read at.
    void ShownFitted(const std::string& when) {
        const PlanCanvasWidget& c = *Window().picDraw;
        EXPECT_GT(c.width(), 100) << when;
        const float scale = Window().Core().Scale();
        EXPECT_GT(scale, 20.0f) << when;
        EXPECT_LT(scale, 1000.0f) << when << ": the plan at 1/" << scale;
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        ASSERT_TRUE(JikuAxisPos(0, 0, x0));
        ASSERT_TRUE(JikuAxisPos(1, 0, y0));
        ASSERT_TRUE(JikuAxisPos(0, gModel.ExtentAxisX, x1));
        ASSERT_TRUE(JikuAxisPos(1, gModel.ExtentAxisY, y1));
        for (const auto& [x, y] : {std::pair{x0, y0}, std::pair{x1, y1}}) {
            const double px = c.PixelX(x), py = c.PixelY(y);
            EXPECT_TRUE(px >= 0 && px <= c.width() && py >= 0 && py <= c.height())
                << when << ": (" << x << ", " << y << ") at pixel (" << px << ", " << py << ")";
        }
        // The view did not grow the axis table kilometres beyond the house.
        EXPECT_LT(gModel.Axes.Last(), 200) << when;
    }

    // The project as the user sees it unchanged: nothing marked, nothing to
    // take back.
    void Unchanged(const std::string& when) {
        EXPECT_EQ(gModel.DataChangedState, 0) << when;
        EXPECT_NE(Document()->AllClassModify(), -1) << when;
        EXPECT_EQ(Window().Core().ModelEdited(), 0) << when;
        QAction* undo = Window().ButtonAction(UiBar::kToolbar1, "undo");
        ASSERT_NE(undo, nullptr);
        EXPECT_FALSE(undo->isEnabled()) << when << ": " << Status("cmd");
        EXPECT_EQ(Status("cmd"), "") << when;
    }
};

// Started with the house as its argument, at 1024 x 768 and at 1920 x 1080:
// the plan is fitted once the window shows; saved as, the file holds the
// sample's axes and members; started with the saved file it opens, and ten
// saves over it write the same bytes.
TEST_F(EndToEndOpenSave, StartedWithAHouseAtTwoWindowSizes) {
    const struct {
        int width, height;
    } sizes[] = {{1024, 768}, {1920, 1080}};
    int phase = 0;
    for (const auto& size : sizes) {
        const std::string tag = std::to_string(size.width) + "x" + std::to_string(size.height);
        const std::string saved = Folder() + "/" + tag + ".vqh";
        Phase(++phase, "started with the house at " + tag, [&] {
            HouseCopied();
            WindowSizeKept(size.width, size.height);
            Start(Quoted(House()));
            user().ScriptDone();
            EXPECT_NEAR(Window().width(), size.width, 40) << tag;
            EXPECT_TRUE(Caption().ends_with("( " + CaptionPath(House()) + " )")) << Caption();
            ShownFitted("started at " + tag);
            user().Shot("started with the house");
            SaveAs(saved);
            EXPECT_EQ(LinesOf(saved, "MODULEDIM"), std::vector<std::string>{kSampleModuleDim});
            EXPECT_GT(MemberLines(House()).size(), 50u);
            EXPECT_EQ(MemberLines(saved), MemberLines(House()));
            Quit();
        });
        Phase(++phase, "the saved file at " + tag, [&] {
            WindowSizeKept(size.width, size.height);
            Start(Quoted(saved));
            user().ScriptDone();
            EXPECT_TRUE(Caption().ends_with("( " + CaptionPath(saved) + " )")) << Caption();
            ShownFitted("reopened at " + tag);
            const std::string first = HomeFile("first-" + tag);
            fs::copy_file(saved, first, fs::copy_options::overwrite_existing);
            for (int i = 1; i <= 10; ++i) {
                SCOPED_TRACE("save " + std::to_string(i));
                const std::string before = FileIdentity(saved);
                SaveAs(saved, true);
                EXPECT_NE(FileIdentity(saved), before) << "the save did not write the file";
                EXPECT_TRUE(SameFile(first, saved));
            }
            Quit();
        });
    }
    AfterPhases("the saves", [&] {
        for (const auto& size : sizes) {
            const std::string tag = std::to_string(size.width) + "x" + std::to_string(size.height);
            EXPECT_TRUE(SameFile(HomeFile("first-" + tag), Folder() + "/" + tag + ".vqh"));
            EXPECT_EQ(LinesOf(Folder() + "/" + tag + ".vqh", "MODULEDIM"),
                      std::vector<std::string>{kSampleModuleDim});
        }
        // The window size changes nothing of what is written.
        EXPECT_TRUE(SameFile(Folder() + "/1024x768.vqh", Folder() + "/1920x1080.vqh"));
    });
}

// Zoomed out to 1/10000 (the farthest free scale), panned far to the right
// and up and zoomed in there, the view reaches kilometres beyond the house
// and its grid grows the axes to its edge: the save after it is the save
// before it, byte for byte, and opens again.
TEST_F(EndToEndOpenSave, FarViewChangesNothingSaved) {
    const std::string near = Folder() + "/near.vqh", far = Folder() + "/far.vqh";
    Phase(1, "zoomed out and panned", [&] {
        HouseCopied();
        Start(Quoted(House()));
        user().ScriptDone();
        SaveAs(near);
        user().ExpectDialog<QInputDialog>("the free scale", [](QInputDialog& d) {
            EXPECT_NE(d.labelText().toStdString().find("縮尺(1/###)の分母値"), std::string::npos);
            User::Type(d.findChild<QLineEdit*>(), "10000");
            User::Keys(&d, Qt::Key_Return);
        });
        EXPECT_TRUE(user().Menu(Window(), {"表示(&V)", "縮尺変更 (&S)", "任意縮尺(&N)..."}));
        user().ScriptDone();
        EXPECT_EQ(Status("scale").substr(0, 7), "1/10000") << Status("scale");
        // Dragged with the middle button: the plan follows the pointer, the
        // view moves right and up by three widths.
        PlanCanvasWidget& c = *Window().picDraw;
        const double leftBefore = c.ModelX(0);
        for (int drag = 0; drag < 3; ++drag) {
            const QPointF from(c.width() - 5, 5), to(5, c.height() - 5);
            QMouseEvent press(QEvent::MouseButtonPress, from, c.mapToGlobal(from),
                              Qt::MiddleButton, Qt::MiddleButton, Qt::NoModifier);
            QApplication::sendEvent(&c, &press);
            QMouseEvent move(QEvent::MouseMove, to, c.mapToGlobal(to), Qt::NoButton,
                             Qt::MiddleButton, Qt::NoModifier);
            QApplication::sendEvent(&c, &move);
            QMouseEvent release(QEvent::MouseButtonRelease, to, c.mapToGlobal(to),
                                Qt::MiddleButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(&c, &release);
            User::Settle();
        }
        EXPECT_GT(c.ModelX(0) - leftBefore, 3000.0) << "the view did not move right";
        user().Shot("far out");
        // Closer again out there: the grid's axes reach the view's edge.
        EXPECT_TRUE(user().Menu(Window(), {"表示(&V)", "縮尺変更 (&S)", "&2 1/200"}));
        EXPECT_GT(gModel.Axes.Last(), 2000) << "the view did not reach its far edge";
        user().Shot("far out at 1/200");
        SaveAs(far);
        EXPECT_TRUE(SameFile(near, far));
        Quit();
    });
    Phase(2, "the far save opened", [&] {
        Start(Quoted(far));
        user().ScriptDone();
        EXPECT_TRUE(Caption().ends_with("( " + CaptionPath(far) + " )")) << Caption();
        EXPECT_EQ(LinesOf(far, "MODULEDIM"), std::vector<std::string>{kSampleModuleDim});
        Quit();
    });
}

// The save question when the program is closed over a changed project:
// ｷｬﾝｾﾙ, Escape and the close box's cancel go back to the project as it
// is, with no second question and no word of saving; いいえ ends without
// writing the file.
TEST_F(EndToEndOpenSave, CancelledSaveQuestionKeepsTheProject) {
    Phase(1, "changed, the end cancelled", [&] {
        HouseCopied();
        Start(Quoted(House()));
        user().ScriptDone();
        const std::string written = FileIdentity(House());
        user().ExpectDialog<frmGene>("the general items", [&](frmGene& g) {
            User::Type(g.txtProject, "変更した");
            User::Leave(g.txtProject);
            user().Menu(g, {"ﾌｧｲﾙ(&F)", "設定終了"});
        });
        EXPECT_TRUE(user().Menu(Window(), {"編集(&E)", "一般事項(&G)..."}));
        user().ScriptDone();
        auto cancelled = [&](const std::string& how) {
            EXPECT_TRUE(Window().isVisible()) << how;
            EXPECT_EQ(FileIdentity(House()), written) << how;
            EXPECT_EQ(Window().txtMsg->toPlainText().toStdString(), "") << how;
            EXPECT_TRUE(Document()->Gene()->Project().starts_with("変更した"))
                << how << ": " << Document()->Gene()->Project();
        };
        user().ExpectBox("を保存しますか", QMessageBox::Cancel);
        EXPECT_TRUE(user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)"}));
        user().ScriptDone();
        cancelled("ｷｬﾝｾﾙ");
        user().ExpectDialog<QMessageBox>("the save question", [&](QMessageBox& box) {
            EXPECT_NE(box.text().toStdString().find("を保存しますか"), std::string::npos);
            // Nothing is being saved while the question is up.
            EXPECT_EQ(Window().txtMsg->toPlainText().toStdString(), "");
            User::Keys(&box, Qt::Key_Escape);
        });
        Window().close();
        User::Settle();
        user().ScriptDone();
        cancelled("Escape on the close box's question");
        user().ExpectBox("を保存しますか", QMessageBox::No);
        Quit();
    });
    AfterPhases("the file as it was", [&] {
        EXPECT_TRUE(SameFile(ProgramFolder() + "/sample/sample_2.vqh", House()));
    });
}

// ﾃﾞｰﾀﾌｧｲﾙを開く over a changed house, the save question answered いいえ,
// the file dialog cancelled (its button, then Escape): the house stays in
// the window as it was, changed and unsaved, and the end asks about it.
TEST_F(EndToEndOpenSave, CancelledOpenKeepsTheProject) {
    Phase(1, "the open cancelled", [&] {
        HouseCopied();
        Start(Quoted(House()));
        user().ScriptDone();
        const std::string written = FileIdentity(House());
        const int members = static_cast<int>(MemberLines(House()).size());
        user().ExpectDialog<frmGene>("the general items", [&](frmGene& g) {
            User::Type(g.txtProject, "変更した");
            User::Leave(g.txtProject);
            user().Menu(g, {"ﾌｧｲﾙ(&F)", "設定終了"});
        });
        EXPECT_TRUE(user().Menu(Window(), {"編集(&E)", "一般事項(&G)..."}));
        user().ScriptDone();
        ASSERT_EQ(gModel.DataChangedState, 2);
        const std::string caption = Caption();
        for (const bool escape : {false, true}) {
            const std::string how = escape ? "Escape" : "ｷｬﾝｾﾙ";
            user().ExpectBox("を保存しますか", QMessageBox::No);
            user().ExpectDialog<frmTemplete>("the file choice", [&](frmTemplete& t) {
                user().Shot("the file choice");
                if (escape)
                    User::Keys(&t, Qt::Key_Escape);
                else
                    User::Click(t.cmdExit[kTabRecent]);
            });
            EXPECT_TRUE(user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "ﾃﾞｰﾀﾌｧｲﾙを開く(&L)"}));
            user().ScriptDone();
            EXPECT_EQ(Caption(), caption) << how;
            EXPECT_TRUE(Document()->Gene()->Project().starts_with("変更した"))
                << how << ": " << Document()->Gene()->Project();
            EXPECT_EQ(gModel.DataChangedState, 2) << how;
            EXPECT_EQ(Document()->FileName(), House()) << how;
            EXPECT_EQ(Window().Core().EditingEnabled(), -1) << how;
            EXPECT_EQ(FileIdentity(House()), written) << how;
        }
        // Saved now, the house holds the change and all its members.
        EXPECT_TRUE(user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "保存(&S)"}));
        user().ScriptDone();
        EXPECT_NE(FileIdentity(House()), written);
        EXPECT_EQ(static_cast<int>(MemberLines(House()).size()), members);
        EXPECT_EQ(LinesOf(House(), "TOPPAGE").size(), 1u);
        EXPECT_NE(LinesOf(House(), "TOPPAGE")[0].find("変更した"), std::string::npos);
        Quit();
    });
}

// The foundation, sill and beam dialogs and the projected-area dialog of a
// calculated and saved house, opened and escaped: once they have filled in
// what they fill in on a first look (saved then), no step to take back, no
// change mark, and the end asks nothing.
TEST_F(EndToEndOpenSave, DialogsEscapedLeaveTheProjectUnchanged) {
    Phase(1, "the dialogs escaped", [&] {
        HouseCopied();
        Start(Quoted(House()));
        user().ScriptDone();
        user().ExpectBox("屋外階段などで階段の床抜けがない場合", QMessageBox::Yes);
        user().ExpectDialog<frmAns>("the answer of the run", [](frmAns& a) { User::Click(a.Command1); });
        user().ExpectDialog<PrintPreviewWindow>("the hardware chapter",
                                                [](PrintPreviewWindow& p) { p.reject(); });
        EXPECT_TRUE(user().Menu(Window(), {"計算(&C)", "軸力・金物一貫計算(&A)"}));
        user().ScriptDone();
        SaveAs(House(), true);
        Unchanged("after the save");

        auto escaped = [&](QWidget& d) {
            user().Shot(d.windowTitle().toStdString());
            User::Keys(&d, Qt::Key_Escape);
        };
        // Each dialog opened and escaped; `unchanged`: the project must be as
        // it was after it.
        auto lookedAt = [&](bool unchanged) {
            user().ExpectDialog<frmKiso>("the foundation dialog", [&](frmKiso& f) { escaped(f); });
            EXPECT_TRUE(user().Menu(Window(), {"計算(&C)", "部材計算(&M)", "基礎(&F)..."}));
            user().ScriptDone();
            if (unchanged) Unchanged("基礎");
            if (Document()->FojyoCalc(3) == 1)
                user().ExpectBox("「土台の計算をしない」と設定されています。", QMessageBox::Yes);
            if (Document()->FojyoCalc(4) == 1)
                user().ExpectBox("「ｱﾝｶｰﾎﾞﾙﾄの計算をしない」と設定されています。", QMessageBox::Yes);
            user().ExpectDialog<Dodai>("the sill dialog", [&](Dodai& f) { escaped(f); });
            EXPECT_TRUE(user().Menu(Window(), {"計算(&C)", "部材計算(&M)", "土台の検討(&D)..."}));
            user().ScriptDone();
            if (unchanged) Unchanged("土台の検討");
            user().ExpectDialog<frmGird>("the beam dialog", [&](frmGird& f) {
                // The results of the batch it ran as it opened are not kept.
                user().ExpectBox("断面ﾃﾞｰﾀを保存しますか？", QMessageBox::No);
                escaped(f);
            });
            EXPECT_TRUE(user().Menu(
                Window(), {"計算(&C)", "部材計算(&M)", "梁(&G)...", "最小断面検定をしない"}));
            user().ScriptDone();
            if (unchanged) Unchanged("梁");
            // The sample's gable walls are entered: no finding before the dialog.
            user().ExpectDialog<frmWindTest>("the projected areas",
                                             [&](frmWindTest& f) { escaped(f); });
            EXPECT_TRUE(user().Menu(Window(), {"編集(&E)", "見付面積・風圧力(&W)..."}));
            user().ScriptDone();
            if (unchanged) Unchanged("見付面積・風圧力");
        };
        // The first time the foundation and sill dialogs fill in what the
        // sample leaves open (the foundation's loads, the standard sills):
        // a change, saved.
        lookedAt(false);
        SaveAs(House(), true);
        Unchanged("after the second save");
        const std::string saved = FileIdentity(House());
        // Looked at again, they change nothing.
        lookedAt(true);
        // Nothing to save: the end asks no question and leaves the file.
        Quit();
        EXPECT_EQ(FileIdentity(House()), saved);
    });
}

// Every dialog of the menus, opened and escaped (or closed by its menu) over
// a calculated and saved house: it leaves no step to take back and no change
// mark, unless a save then writes other bytes (what a first opening
// stores); a second round over all of them changes nothing at all. Then
// the dialogs of a new, unsaved plan: none leaves a step to take back.
struct EscapedBox {
    std::string text;
    QMessageBox::StandardButton answer;
    int skipped = -1;  // asked only while this calculation is left out (FojyoCalc)
};

struct EscapedDialog {
    std::vector<std::string> menu;
    const char* window;  // the class of the window that comes up
    // Boxes before the window and after its Escape.
    std::vector<EscapedBox> before = {}, after = {};
    int times = 1;  // windows of that class escaped in turn
    // Where Escape is not the way out (the specification editors keep it
    // for their lists), the menu item that closes the window.
    std::vector<std::string> close = {};
};

TEST_F(EndToEndOpenSave, EveryDialogEscapedLeavesTheProjectAsItWas) {
    const auto yes = QMessageBox::Yes;
    const std::vector<EscapedDialog> dialogs = {
        // The calculation dialogs first, while the calculation stands.
        {{"計算(&C)", "部材計算(&M)", "柱(&C)..."}, "zel::FrmColm"},
        {{"計算(&C)", "部材計算(&M)", "梁(&G)...", "最小断面検定をしない"},
         "zel::frmGird",
         {},
         {{"断面ﾃﾞｰﾀを保存しますか？", QMessageBox::No}}},
        {{"計算(&C)", "部材計算(&M)", "根太(&N)..."}, "zel::frmNeda"},
        {{"計算(&C)", "部材計算(&M)", "垂木(&T)..."}, "zel::frmTaruki"},
        {{"計算(&C)", "部材計算(&M)", "母屋(&M)..."}, "zel::frmMoya"},
        {{"計算(&C)", "部材計算(&M)", "柱接合金物(&S)..."}, "zel::FrmCalc"},
        {{"計算(&C)", "部材計算(&M)", "基礎(&F)..."}, "zel::frmKiso"},
        {{"計算(&C)", "部材計算(&M)", "土台の検討(&D)..."},
         "zel::Dodai",
         {{"「土台の計算をしない」と設定されています。", yes, 3},
          {"「ｱﾝｶｰﾎﾞﾙﾄの計算をしない」と設定されています。", yes, 4}}},
        // No wall of the house stands on a beam: the box says so (after the
        // calculation's data check, which the stair answer of the run ends).
        {{"計算(&C)", "梁上耐力壁の低減係数(&B)..."}, "QMessageBox"},
        {{"ﾌｧｲﾙ(&F)", "一貫印刷(&P)"}, "zel::frmWoodPrint"},
        {{"編集(&E)", "一般事項(&G)..."}, "zel::frmGene"},
        {{"編集(&E)", "設計条件(&U)..."}, "zel::frmCalcData"},
        {{"編集(&E)", "見付面積・風圧力(&W)..."}, "zel::frmWindTest"},
        {{"設定(&S)", "色(&C)..."}, "zel::frmAppProf"},
        {{"設定(&S)", "地震用重量 (&W)..."}, "zel::frmWeight"},
        {{"設定(&S)", "建物全体移動(&M)..."}, "zel::frmMove"},
        // The X and the Y offset asked in turn.
        {{"設定(&S)", "ｵﾌｾｯﾄ変更(&O)..."}, "QInputDialog", {}, {}, 2},
        {{"設定(&S)", "軸間の設定(&J)"}, "zel::frmJikuSet"},
        {{"印刷(&P)", "印刷条件(&O)..."}, "zel::frmWoodPrint"},
        // The printer item names the printer chosen.
        {{"ﾌｧｲﾙ(&F)", "プリンターの設定 ( PDF )"}, "zel::frmPrinter"},
        {{"ﾂｰﾙ (&O)", "ﾃﾞｰﾀﾍﾞｰｽ編集(&D)..."}, "zel::frmDataBase"},
        {{"ﾂｰﾙ (&O)", "耐力壁仕様編集(&E)..."}, "zel::frmREwallSet", {}, {}, 1, {"ﾌｧｲﾙ(&F)", "閉じる(&X)"}},
        {{"ﾂｰﾙ (&O)", "準耐力壁仕様編集(&P)..."}, "zel::frmHinEWall", {}, {}, 1, {"ﾌｧｲﾙ(&F)", "閉じる(&X)"}},
        {{"ﾂｰﾙ (&O)", "金物仕様編集(&K)..."}, "zel::frmKanamono", {}, {}, 1, {"ﾌｧｲﾙ(&F)", "閉じる(&X)"}},
        {{"ﾂｰﾙ (&O)", "水平構面仕様編集(&H)..."}, "zel::frmHorizon", {}, {}, 1, {"ﾌｧｲﾙ(&F)", "閉じる(&X)"}},
        {{"ﾂｰﾙ (&O)", "作図 (&F)..."}, "zel::sanocf"},
        {{"ﾂｰﾙ (&O)", "梁許容荷重表作成(&G)..."}, "zel::frmBeam"},
        {{"ﾂｰﾙ (&O)", "部材および荷重の色の設定(&M)..."}, "zel::frmAppProf"},
        {{"ﾂｰﾙ (&O)", "DXFの設定(&X)..."}, "zel::frmDXF"},
        {{"ﾂｰﾙ (&O)", "ｵﾌﾟｼｮﾝ(&O)..."}, "zel::frmOption"},
        {{"ﾍﾙﾌﾟ(&H)", "ﾊﾞｰｼﾞｮﾝ情報(&A)..."}, "zel::frmAbout"},
    };
    // Opens one, escapes it.
    auto escaped = [&](const EscapedDialog& d) {
        for (const EscapedBox& b : d.before)
            if (b.skipped < 0 || Document()->FojyoCalc(static_cast<int16_t>(b.skipped)) == 1)
                user().ExpectBox(b.text, b.answer);
        for (int i = 0; i < d.times; ++i) {
            const bool last = i + 1 == d.times;
            user().ExpectDialog<QWidget>(d.window, [&d, last, this](QWidget& w) {
                EXPECT_EQ(std::string(w.metaObject()->className()), d.window) << Describe(&w);
                if (last)
                    for (const EscapedBox& b : d.after) user().ExpectBox(b.text, b.answer);
                // As a user's click on it would (the offscreen screen leaves
                // the activation where it was).
                w.activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(&w)) << d.window;
                if (d.close.empty())
                    User::Keys(&w, Qt::Key_Escape);
                else
                    EXPECT_TRUE(user().Menu(w, d.close)) << d.window;
            });
        }
        EXPECT_TRUE(user().Menu(Window(), d.menu)) << d.window;
        user().ScriptDone();
    };
    auto name = [](const EscapedDialog& d) { return d.menu.back(); };
    QAction* undo = nullptr;
    auto stepLeft = [&] { return undo->isEnabled() || !Status("cmd").empty(); };

    // One round over dialogs [from, to): `strict`, nothing may change;
    // otherwise a change stands only where a save writes other bytes.
    auto round = [&](size_t from, size_t to, bool strict) {
        for (size_t i = from; i < to && i < dialogs.size(); ++i) {
            const EscapedDialog& d = dialogs[i];
            escaped(d);
            if (strict) {
                Unchanged(name(d));
                continue;
            }
            const bool marked = gModel.DataChangedState != 0 ||
                                Document()->AllClassModify() == -1 ||
                                Window().Core().ModelEdited() != 0;
            if (!marked && !stepLeft()) continue;
            EXPECT_TRUE(marked) << name(d) << ": a step to take back without a change";
            const std::string before = test::ReadFileBytes(House());
            SaveAs(House(), true);
            EXPECT_NE(test::ReadFileBytes(House()), before)
                << name(d) << ": marked changed, saved the same bytes";
            Unchanged("saved after " + name(d));
        }
    };
    // Both rounds over a part of the table, in a run of the program of its
    // own; the member design over the calculation of that run.
    auto part = [&](size_t from, size_t to, bool calculated) {
        Start(Quoted(House()));
        user().ScriptDone();
        undo = Window().ButtonAction(UiBar::kToolbar1, "undo");
        ASSERT_NE(undo, nullptr);
        if (calculated) {
            CombinedRun();
            if (gModel.DataChangedState != 0) SaveAs(House(), true);
        }
        Unchanged("opened");
        round(from, to, false);
        const std::string saved = FileIdentity(House());
        round(from, to, true);
        Quit();
        EXPECT_EQ(FileIdentity(House()), saved);
    };
    Phase(1, "the member design", [&] {
        HouseCopied();
        part(0, 10, true);
    });
    Phase(2, "the edit and settings dialogs", [&] { part(10, 18, false); });
    Phase(3, "the print dialogs", [&] { part(18, 20, false); });
    Phase(4, "the tools", [&] { part(20, dialogs.size(), false); });
    Phase(5, "a new plan", [&] {
        Start();
        user().ScriptDone();
        user().ExpectDialog<frmGene>("the general items", [&](frmGene& g) {
            User::Type(g.txtProject, "新しい");
            User::Leave(g.txtProject);
            user().Menu(g, {"ﾌｧｲﾙ(&F)", "設定終了"});
        });
        EXPECT_TRUE(user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "新規作成(&N)", "Q-WOOD     (&Q)"}));
        user().ScriptDone();
        undo = Window().ButtonAction(UiBar::kToolbar1, "undo");
        ASSERT_NE(undo, nullptr);
        EXPECT_FALSE(stepLeft()) << Status("cmd");
        // The edit and settings dialogs but the projected areas, which ask
        // for the data an empty plan lacks.
        auto looked = [&](bool saved) {
            for (size_t i = 10; i < 18; ++i) {
                if (dialogs[i].window == std::string("zel::frmWindTest")) continue;
                escaped(dialogs[i]);
                if (saved)
                    Unchanged(name(dialogs[i]) + " on the saved plan");
                else
                    EXPECT_FALSE(stepLeft()) << name(dialogs[i]) << ": " << Status("cmd");
            }
        };
        looked(false);
        // Saved under a name, the plan is unchanged, and stays so.
        const std::string plan = HomeFile("新しい.vqh");
        user().ExpectFileDialog("保存ﾌｧｲﾙ名の設定", plan);
        EXPECT_TRUE(user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "保存(&S)"}));
        user().ScriptDone();
        Unchanged("the new plan saved");
        const std::string saved = FileIdentity(plan);
        looked(true);
        Quit();
        EXPECT_EQ(FileIdentity(plan), saved);
    });
}

}  // namespace
}  // namespace zel::e2e
