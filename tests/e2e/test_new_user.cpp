// What a new user meets first, through the whole program: the commands a
// shipped sample greys say why, the beam-table dialog says what it needs
// and saves where the project is, the first stop of the report names where
// beams are registered, the report's question comes up over the middle of
// the window and answers its letters, and a new plan after the sample
// starts empty, at its origin, at a working scale, its first roof's
// question over the middle of the window.
#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <filesystem>

#include "common/fileio.h"
#include "common/forms/frmans.h"
#include "document/vqdezedado.h"
#include "editor/forms/frmcadin.h"
#include "end_to_end.h"
#include "members/forms/frmbeam.h"
#include "members/forms/frmtaruki.h"
#include "members/vqbeam.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "mnemonics.h"
#include "platform/qt/frminfo.h"
#include "print/qt/print_preview.h"
#include "project/forms/frmgene.h"
#include "report/forms/frmwoodprint.h"
#include "test_support.h"

namespace zel::e2e {
namespace {

namespace fs = std::filesystem;

const char* const kRunFirst = "先に軸力・金物一貫計算を実行してください";

// A caption as read: without the '&' of its letter.
QString CaptionRead(QString caption) { return caption.remove('&').simplified(); }

class EndToEndNewUser : public EndToEnd {
protected:
    // The user's own folder of projects.
    std::string Projects() const { return HomeFile("構造 作業"); }

    // The shipped two-storey sample copied into the user's folder. It ships
    // with the floor beam 2G2 registered for individual design (150 x 450);
    // `registeredBeam` false takes the registration out, true registers it
    // at 105 x 240, too small for its span, so the report has fatal findings.
    std::string SampleCopy(const std::string& name, bool registeredBeam) {
        fs::create_directories(Projects());
        std::string bytes;
        EXPECT_TRUE(ReadFileAll(std::string(ZEL_SOURCE_DIR) + "/sample/sample_2.vqh", bytes));
        const std::string shipped = "VQGIRD =2,2G2,5.46,1.82,5.46,7.28,4,150,450,2\r\n";
        const size_t at = bytes.find(shipped);
        EXPECT_NE(at, std::string::npos);
        if (at != std::string::npos)
            bytes.replace(at, shipped.size(),
                          registeredBeam ? "VQGIRD =2,2G2,5.46,1.82,5.46,7.28,4,105,240,2\r\n" : "");
        const std::string path = Projects() + "/" + name;
        test::WriteFileBytes(path, bytes);
        return path;
    }

    // The item along the captions of the menu bar, and the menu it is in.
    QAction* Item(const std::vector<QString>& captions, QMenu*& in) {
        QList<QAction*> actions = Window().menuBar()->actions();
        in = nullptr;
        QAction* found = nullptr;
        for (const QString& caption : captions) {
            found = nullptr;
            for (QAction* a : actions)
                if (a->isVisible() && !a->isSeparator() && CaptionRead(a->text()) == CaptionRead(caption))
                    found = a;
            if (!found) {
                ADD_FAILURE() << "no menu item 「" << caption.toStdString() << "」";
                return nullptr;
            }
            if (&caption != &captions.back()) {
                in = found->menu();
                if (!in) return nullptr;
                emit in->aboutToShow();
                actions = in->actions();
            }
        }
        return found;
    }

    // What the status bar says while the pointer rests on the item of the
    // opened menu; whether the item is greyed.
    struct Pointed {
        bool enabled = false;
        std::string status;
    };
    Pointed PointAt(const std::vector<QString>& captions) {
        QMenu* menu = nullptr;
        QAction* item = Item(captions, menu);
        if (!item || !menu) return {};
        menu->popup(Window().mapToGlobal(QPoint(300, 120)));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(menu));
        User::Settle();
        // The pointer itself too: on a display the menu hears where it is.
        User::PointInto(menu, menu->actionGeometry(item).center());
        user().Shot("pointed at " + CaptionRead(captions.back()).toStdString());
        Pointed p{item->isEnabled(), Status("msg")};
        menu->hide();
        User::Settle();
        return p;
    }

    // The origin and the first axes in view at 1/100: an empty plan.
    void EmptyPlanShown(const std::string& after) {
        const QRect canvas = Window().picDraw->rect();
        for (const auto& [x, y] : {std::pair{0.0f, 0.0f}, {8.0f, 8.0f}})
            EXPECT_TRUE(canvas.contains(Grid(x, y)))
                << after << ": X" << x << " Y" << y << " at " << Grid(x, y).x() << ","
                << Grid(x, y).y() << " off the plan of " << canvas.width() << "x"
                << canvas.height();
        EXPECT_TRUE(Status("scale").starts_with("1/100 ")) << after << ": " << Status("scale");
    }

    // How far the window's centre lies from the main window's.
    QPoint OffCentre(const QWidget& w) {
        return w.frameGeometry().center() - Window().frameGeometry().center();
    }
};

TEST_F(EndToEndNewUser, FirstSteps) {
    Phase(1, "a sample, then a new plan", [&] {
        // The user's copy of the sample, opened as a double click opens it.
        const std::string sample = SampleCopy("サンプル.vqh", false);
        Start("\"" + sample + "\"");
        user().ScriptDone();

        // Member design waits for the axial forces, and says so.
        const std::string before = Status("msg");
        for (const char* item : {"柱(&C)...", "梁(&G)...", "柱接合金物(&S)...", "基礎(&F)..."}) {
            const Pointed p = PointAt({"計算(&C)", "部材計算(&M)", item});
            EXPECT_FALSE(p.enabled) << item;
            EXPECT_EQ(p.status, kRunFirst) << item;
        }
        // An item that can be used says nothing of its own.
        const Pointed rafters = PointAt({"計算(&C)", "部材計算(&M)", "垂木(&T)..."});
        EXPECT_TRUE(rafters.enabled);
        EXPECT_EQ(rafters.status, before);
        EXPECT_EQ(Status("msg"), before);
        // The rafter and joist dialogs show their keys one way: the letter
        // in brackets, underlined.
        user().ExpectDialog<frmTaruki>("the rafter dialog", [&](frmTaruki& d) {
            EXPECT_EQ(d.TarukiPrint->text().toStdString(), "たる木の設計 (&R)");
            EXPECT_EQ(d.MoyaEnd->text().toStdString(), "終  了 (&X)");
            user().Shot("rafter dialog");
            User::Click(d.MoyaEnd);
        });
        EXPECT_TRUE(user().Menu(Window(), {"計算(&C)", "部材計算(&M)", "垂木(&T)..."}));
        user().ScriptDone();
        user().ExpectDialog<frmNeda>("the joist dialog", [&](frmNeda& d) {
            EXPECT_EQ(d.Command1->text().toStdString(), "ﾌﾟﾚﾋﾞｭｰ (&R)");
            EXPECT_EQ(d.Command2->text().toStdString(), "終  了 (&X)");
            User::Click(d.Command2);
        });
        EXPECT_TRUE(user().Menu(Window(), {"計算(&C)", "部材計算(&M)", "根太(&N)..."}));
        user().ScriptDone();

        // The multiplier tool has nothing to run: greyed, with where to go.
        const Pointed multipliers = PointAt({"ﾂｰﾙ (&O)", "鉛直・水平構面倍率計算(&C)..."});
        EXPECT_FALSE(multipliers.enabled);
        EXPECT_NE(multipliers.status.find("仕様編集で設定してください"), std::string::npos)
            << multipliers.status;

        // The beam-table dialog: without a file, the create button says
        // what is missing; a new file starts in the project's folder.
        user().ExpectDialog<frmBeam>("the beam table dialog", [&](frmBeam& d) {
            EXPECT_EQ(test::ClashText(test::MnemonicClashes(&d)).toStdString(), "");
            User::Click(d.cmdCalc);
            EXPECT_EQ(d.lblmsg->text().toStdString(),
                      "ﾃﾞｨﾚｸﾄﾘｰ名 ﾌｧｲﾙ名を入力または参照設定してください。");
            user().Shot("beam table dialog");
            user().ExpectDialog<QFileDialog>("the new table's file", [&](QFileDialog& f) {
                EXPECT_EQ(f.windowTitle().toStdString(), "梁許容荷重ﾌｧｲﾙ");
                EXPECT_EQ(f.directory().absolutePath().toStdString(), Projects());
                f.reject();
            });
            user().ExpectBox("ｷｬﾝｾﾙされました", QMessageBox::No);
            User::Click(d.cmdFile[1]);
            User::Click(d.cmdExit);
        });
        EXPECT_TRUE(user().Menu(Window(), {"ﾂｰﾙ (&O)", "梁許容荷重表作成(&G)..."}));
        user().ScriptDone();

        // The report's first stop for the sample names the command that
        // registers a beam.
        auto findings = std::make_shared<std::string>();
        user().ExpectBox("屋外階段などで階段の床抜けがない場合", QMessageBox::Yes);
        user().ExpectDialog<frmAns>("the print data check", [&](frmAns& a) {
            *findings = a.txtAns->toPlainText().toStdString();
            User::Click(a.Command1);
        });
        EXPECT_TRUE(user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "一貫印刷(&P)"}));
        user().ScriptDone();
        EXPECT_NE(findings->find("梁の個別算定指定がありません。\n"
                                 "  (計算 → 部材計算 → 梁 → 個別検討に登録 で指定してください)"),
                  std::string::npos)
            << *findings;

    });

    Phase(2, "a new plan after the sample", [&] {
        // A new plan after the sample: nothing of the sample in the panel,
        // the origin and the first axes in view at 1/100.
        Start("\"" + SampleCopy("サンプル.vqh", false) + "\"");
        user().ScriptDone();
        EXPECT_NE(Window().lblKabeL->text().toStdString(), "");
        user().ExpectDialog<frmGene>("the general items", [&](frmGene& g) {
            User::Type(g.txtProject, "新人");
            User::Leave(g.txtProject);
            user().Menu(g, {"ﾌｧｲﾙ(&F)", "設定終了"});
        });
        EXPECT_TRUE(user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "新規作成(&N)", "VQWOOD (&V)"}));
        user().ScriptDone();
        EmptyPlanShown("新規作成");
        EXPECT_EQ(Window().lblKabeL->text().toStdString(), "");
        for (const char* box : {"txtPos(0)", "txtPos(1)", "txtPos(2)", "txtPos(3)"}) {
            auto* edit = Window().findChild<QLineEdit*>(box);
            ASSERT_NE(edit, nullptr) << box;
            EXPECT_EQ(edit->text().toStdString(), "") << box;
        }
        user().Shot("new empty plan");
        // The whole of an empty plan is its origin, not one module.
        EXPECT_TRUE(user().Menu(Window(), {"表示(&V)", "縮尺変更 (&S)", "全体表示(&A)"}));
        EmptyPlanShown("全体表示");
        // Kept empty, to be opened from the command line.
        user().ExpectFileDialog("保存ﾌｧｲﾙ名の設定", Projects() + "/新人.vqh");
        EXPECT_TRUE(user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "名前を付けて保存(&A)..."}));
        user().ScriptDone();
        ASSERT_TRUE(fs::exists(Projects() + "/新人.vqh"));

        // The first roof on the new plan: its beams, the seismic roof, then
        // the roof, whose panels the program proposes. The question comes up
        // over the middle of the window, not over the menu bar, and Y
        // ("登録(Y)") registers them.
        user().Button(Window(), "R階");
        user().Button(Window(), "梁");
        for (const auto& [from, to] : {std::pair{std::pair{0.0f, 0.0f}, std::pair{8.0f, 0.0f}},
                                       {{0, 6}, {8, 6}},
                                       {{0, 0}, {0, 6}},
                                       {{8, 0}, {8, 6}}}) {
            User::ClickAt(Window().picDraw, Grid(from.first, from.second));
            User::ClickAt(Window().picDraw, Grid(to.first, to.second));
        }
        user().Button(Window(), "地震屋根荷重");
        User::ClickAt(Window().picDraw, Grid(0, 0));
        User::ClickAt(Window().picDraw, Grid(8, 6));
        user().Button(Window(), "屋根");
        int asked = 0, announced = 0;
        user().ExpectDialog<frmInfo>("the panels' question", [&](frmInfo& q) {
            ++asked;
            EXPECT_EQ(q.windowTitle().toStdString(), "自動割付ﾃﾞｰﾀ確認");
            const QString said = q.txtInfo->toPlainText();
            EXPECT_TRUE(said.contains("ヶ作成しました")) << said.toStdString();
            announced = said.section("ヶ", 0, 0).trimmed().toInt();
            QStringList captions;
            for (QPushButton* b : q.Command1)
                if (b->isVisible()) captions << b->text();
            EXPECT_EQ(captions.join(" | ").toStdString(), "登録(&Y) | 登録しない(&N)");
            const QPoint off = OffCentre(q);
            EXPECT_LE(std::abs(off.x()), 8) << off.x() << "," << off.y();
            EXPECT_LE(std::abs(off.y()), 20) << off.x() << "," << off.y();
            EXPECT_TRUE(q.screen()->availableGeometry().contains(q.frameGeometry()));
            user().Shot("panels question");
            User::Keys(&q, Qt::Key_Y);
        });
        User::ClickAt(Window().picDraw, Grid(0, 0));
        User::ClickAt(Window().picDraw, Grid(8, 6));
        user().ScriptDone();
        EXPECT_EQ(asked, 1);
        // Registered: as many roof panels as the question announced.
        int panels = 0;
        for (int level = 1; level <= 4; ++level)
            panels += std::max(0, MemberCount(kind::kRoof, level));
        EXPECT_GT(announced, 0);
        EXPECT_EQ(panels, announced);
    });

    Phase(3, "the empty plan opened from the command line", [&] {
        // Opened before the window shows, as a double click opens it: the
        // origin at 1/100 all the same, not a view of one pixel's canvas.
        Start("\"" + Projects() + "/新人.vqh\"");
        user().ScriptDone();
        EmptyPlanShown("opened");
        EXPECT_EQ(Window().lblKabeL->text().toStdString(), "");
    });

    Phase(4, "the report's question", [&] {
        const std::string sample = SampleCopy("サンプル 登録済.vqh", true);
        Start("\"" + sample + "\"");
        user().ScriptDone();
        ASSERT_EQ(Document()->VQGird()->Count(), 1);
        user().ExpectBox("屋外階段などで階段の床抜けがない場合", QMessageBox::Yes);
        user().ExpectDialog<frmAns>("the combined run's messages",
                                    [](frmAns& a) { User::Click(a.Command1); });
        user().ExpectDialog<PrintPreviewWindow>("the hardware chapter",
                                                [](PrintPreviewWindow& p) { p.reject(); });
        EXPECT_TRUE(user().Menu(Window(), {"計算(&C)", "軸力・金物一貫計算(&A)"}));
        user().ScriptDone();
        // Calculated: member design is there, and says nothing.
        const Pointed columns = PointAt({"計算(&C)", "部材計算(&M)", "柱(&C)..."});
        EXPECT_TRUE(columns.enabled);
        EXPECT_NE(columns.status, kRunFirst);

        // The report stops on the fatal findings: the question comes up
        // over the middle of the main window, and N goes on ("継続(N)").
        int asked = 0;
        auto goOn = [&](frmInfo& q) {
            ++asked;
            EXPECT_EQ(q.windowTitle().toStdString(), "中止確認");
            EXPECT_TRUE(q.txtInfo->toPlainText().startsWith("致命的エラーがあります"));
            QStringList captions;
            for (QPushButton* b : q.Command1)
                if (b->isVisible()) captions << b->text();
            EXPECT_EQ(captions.join(" | ").toStdString(), "中止(&Y) | 継続(&N)");
            const QPoint off = OffCentre(q);
            EXPECT_LE(std::abs(off.x()), 8) << off.x() << "," << off.y();
            EXPECT_LE(std::abs(off.y()), 20) << off.x() << "," << off.y();
            EXPECT_TRUE(q.screen()->availableGeometry().contains(q.frameGeometry()));
            // Every line whole: nothing to scroll sideways for.
            EXPECT_EQ(q.txtInfo->horizontalScrollBar()->maximum(), 0);
            user().Shot("stop question");
            User::Keys(&q, Qt::Key_N);
        };
        user().ExpectDialog<frmWoodPrint>("the print dialog", [&](frmWoodPrint& d) {
            user().ExpectDialog<frmInfo>("the stop on the fatal findings", goOn);
            user().ExpectDialog<frmAns>("the report's findings",
                                        [](frmAns& a) { User::Click(a.Command1); });
            user().ExpectDialog<PrintPreviewWindow>("the report",
                                                    [](PrintPreviewWindow& p) { p.reject(); });
            User::Click(d.cmdPrint);
            User::Settle();
            User::Click(d.cmdExit);
        });
        EXPECT_TRUE(user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "一貫印刷(&P)"}));
        user().ScriptDone();
        EXPECT_EQ(asked, 1);
    });
}

}  // namespace
}  // namespace zel::e2e
