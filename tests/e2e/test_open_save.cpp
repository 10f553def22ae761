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
#include <filesystem>
#include <string>
#include <vector>

#include "common/fileio.h"
#include "common/forms/frmans.h"
#include "document/vqdezedado.h"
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
            EXPECT_TRUE(Caption().ends_with("( " + House() + " )")) << Caption();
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
            EXPECT_TRUE(Caption().ends_with("( " + saved + " )")) << Caption();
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
        EXPECT_TRUE(Caption().ends_with("( " + far + " )")) << Caption();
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
            // The sample has no gable walls: the first check says so, and the
            // user goes on to the dialog.
            if (!unchanged) {
                user().ExpectBox("見付面積・風圧力データチェックがあります", QMessageBox::Yes);
                user().ExpectBox("妻側に妻壁がありません", QMessageBox::Ok);
            }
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

}  // namespace
}  // namespace zel::e2e
