// A house drawn storey by storey from nothing, with the keyboard where a
// user without a mouse would use it: every Tab stop of the main window
// shows where the focus is, the storey and the member kind are chosen by
// their menu letters, a bearing wall longer than 2 m is refused naming
// where it is and what to draw instead, the first data check names each
// member by its axes with a line that says how to mend it and opens large
// enough to be read, the projected areas' question answered いいえ leaves
// the form closed, and opening a file over the unsaved plan asks first
// whether to save it.
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

#include "common/forms/frmans.h"
#include "document/vqdezedado.h"
#include "editor/forms/frmcadin.h"
#include "editor/forms/property_frame.h"
#include "end_to_end.h"
#include "members/forms/frmtaruki.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "project/forms/frmgene.h"
#include "project/vqgene.h"

namespace zel::e2e {
namespace {

class EndToEndStoreyByStorey : public EndToEnd {
protected:
    // Letters typed into the menus: Alt with the first, then each in the
    // menu that opened.
    // With `shot`, a picture of the menus open before the last letter.
    void MenuKeys(const std::vector<Qt::Key>& keys, const std::string& shot = "") {
        User::Keys(&Window(), keys.front(), Qt::AltModifier);
        for (size_t i = 1; i < keys.size(); ++i) {
            QWidget* popup = nullptr;
            for (int tries = 0; tries < 200 && !popup; ++tries) {
                popup = QApplication::activePopupWidget();
                if (!popup) QTest::qWait(10);
            }
            ASSERT_NE(popup, nullptr) << "no menu open for the letter " << i;
            if (i + 1 == keys.size() && !shot.empty()) user().Shot(shot);
            QTest::keyClick(popup, keys[i]);
            User::Settle();
        }
        User::Settle();
    }

    // Tab pressed n times on the main window: after each press the focus
    // is on a widget in sight, and the window's picture differs from the
    // one before the press inside that widget.
    void TabStopsShowTheirFocus(int n) {
        User::Keys(&Window(), Qt::Key_Escape);
        QImage before = Window().grab().toImage();
        for (int i = 0; i < n; ++i) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &Window(),
                            Qt::Key_Tab);
            User::Settle();
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr) << "press " << i + 1 << ": the focus is nowhere";
            const std::string name = focus->metaObject()->className() + std::string(" ") +
                                     focus->objectName().toStdString();
            EXPECT_TRUE(focus->isVisible()) << name;
            const QImage after = Window().grab().toImage();
            const QRect at(focus->mapTo(&Window(), QPoint(0, 0)), focus->size());
            bool changed = false;
            const QRect area = at.intersected(after.rect());
            for (int y = area.top(); y <= area.bottom() && !changed; ++y)
                for (int x = area.left(); x <= area.right() && !changed; ++x)
                    changed = before.pixel(x, y) != after.pixel(x, y);
            EXPECT_TRUE(changed) << "press " << i + 1 << ": no sign of the focus on " << name;
            before = after;
        }
        user().Shot("tab stops");
    }
};

TEST_F(EndToEndStoreyByStorey, DrawnWithTheKeysAndChecked) {
    Phase(1, "a new plan drawn storey by storey", [&] {
        Start();
        user().ExpectDialog<frmGene>("the general items", [&](frmGene& g) {
            User::Type(g.txtProject, "階ごと");
            User::Leave(g.txtProject);
            user().Menu(g, {"ﾌｧｲﾙ(&F)", "設定終了"});
        });
        EXPECT_TRUE(user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "新規作成(&N)", "Q-WOOD (&Q)"}));
        user().ScriptDone();

        // 地床 on the first storey by the letters of 入力支援 → 入力部材 →
        // 地震荷重 → 地震床荷重, then Tab through the window.
        MenuKeys({Qt::Key_L, Qt::Key_I, Qt::Key_S, Qt::Key_F});
        EXPECT_EQ(Window().Core().Member(), kind::kEyuka);
        TabStopsShowTheirFocus(14);
        User::ClickAt(Window().picDraw, Grid(0, 0));
        User::ClickAt(Window().picDraw, Grid(8, 6));
        EXPECT_EQ(MemberCount(kind::kEyuka, 1), 1);

        // Columns by the letters: 部材 → 柱.
        MenuKeys({Qt::Key_L, Qt::Key_I, Qt::Key_B, Qt::Key_C}, "member kinds by their letters");
        ASSERT_EQ(Window().Core().Member(), kind::kColm);
        for (const auto& [x, y] : {std::pair{0.0f, 0.0f}, {4, 0}, {8, 0}, {8, 6}, {4, 6}, {0, 6}})
            User::ClickAt(Window().picDraw, Grid(x, y));
        EXPECT_EQ(MemberCount(kind::kColm, 1), 6);

        // A braced wall from X0 to X4: 3.64 m, refused by name and place,
        // with what to draw instead.
        MenuKeys({Qt::Key_L, Qt::Key_I, Qt::Key_B, Qt::Key_E});
        ASSERT_EQ(Window().Core().Member(), kind::kEwall);
        User::Pick(Window().Panel()->lstProperty, "12: たすき45x90 (4.0)");
        auto refusal = std::make_shared<std::string>();
        user().ExpectDialog<QMessageBox>("the long wall refused", [&](QMessageBox& box) {
            *refusal = box.text().replace("\r\n", "\n").toStdString();
            user().Shot("long wall refused");
            User::Click(box.button(QMessageBox::Ok));
        });
        User::ClickAt(Window().picDraw, Grid(0, 0));
        User::ClickAt(Window().picDraw, Grid(4, 0));
        user().ScriptDone();
        EXPECT_EQ(MemberCount(kind::kEwall, 1), 0);
        EXPECT_EQ(*refusal,
                  "筋かい入り耐力壁は 200cm 以下\n\n"
                  "1階 耐力壁 (X0 通り, Y0 通り) ～ (X4 通り, Y0 通り)  長さ 364cm\n\n"
                  "200cm ごとに柱が要ります。間の通り芯の交点に柱を置くか、200cm 以下の耐力壁 2 "
                  "本に分けて入力してください。");
        // Drawn as two walls, X0 to X2 and X2 to X4: taken, with their columns.
        User::ClickAt(Window().picDraw, Grid(0, 0));
        User::ClickAt(Window().picDraw, Grid(2, 0));
        User::ClickAt(Window().picDraw, Grid(2, 0));
        User::ClickAt(Window().picDraw, Grid(4, 0));
        user().ScriptDone();
        EXPECT_EQ(MemberCount(kind::kEwall, 1), 2);

        // The second storey by the letters of 表示 → 表示階 → 2階: its columns.
        MenuKeys({Qt::Key_V, Qt::Key_K, Qt::Key_2}, "storeys by their letters");
        EXPECT_EQ(Window().Core().KaiNo(), 2);
        // The top storey's columns: no box about the through column the
        // panel showed below (the user typed nothing), and plain columns.
        MenuKeys({Qt::Key_L, Qt::Key_I, Qt::Key_B, Qt::Key_C});
        user().ScriptDone();
        EXPECT_FALSE(Window().Panel()->txtProperty[0]->isEnabled());
        for (const auto& [x, y] : {std::pair{0.0f, 0.0f}, {8, 0}, {8, 6}, {0, 6}})
            User::ClickAt(Window().picDraw, Grid(x, y));
        EXPECT_EQ(MemberCount(kind::kColm, 2), 4);
        EachUsedMember(kind::kColm, 2,
                       [](int32_t no, const MemberRec& m) { EXPECT_EQ(m.p1, 0.0f) << no; });
        user().Shot("second storey");

        // The first data check: every line naming a member says where it
        // is; each kind of finding has its mend; the window shows its list.
        auto check = std::make_shared<std::string>();
        bool whole = false;
        user().ExpectBox("屋外階段などで階段の床抜けがない場合", QMessageBox::Yes);
        user().ExpectDialog<frmAns>("the first data check", [&](frmAns& a) {
            *check = a.txtAns->toPlainText().toStdString();
            whole =
                a.txtAns->verticalScrollBar()->maximum() == 0 || a.lblMsg->text().contains("行");
            user().Shot("first data check");
            User::Click(a.Command1);
        });
        EXPECT_TRUE(user().Menu(Window(), {"計算(&C)", "軸力・金物一貫計算(&A)"}));
        user().ScriptDone();
        EXPECT_TRUE(whole) << *check;
        EXPECT_NE(check->find("1階 柱:No. 1 (X0 通り, Y0 通り) の上支持材がない"),
                  std::string::npos)
            << *check;
        EXPECT_NE(check->find("  (柱の頭を受ける梁を、柱の一つ上の階に 梁 ボタンで"),
                  std::string::npos)
            << *check;
        EXPECT_NE(
            check->find("1階 耐力壁:No.1 (X0 通り, Y0 通り)～(X2 通り, Y0 通り) の上梁がない"),
            std::string::npos)
            << *check;
        EXPECT_NE(check->find("  (壁の上を通る梁を、壁の一つ上の階に 梁 ボタンで"),
                  std::string::npos)
            << *check;
        // No line names a member by its number alone.
        for (size_t at = 0; (at = check->find(":No.", at)) != std::string::npos; ++at) {
            const size_t end = check->find('\n', at);
            const std::string line = check->substr(at, end - at);
            EXPECT_NE(line.find("通り"), std::string::npos) << line;
        }

        // The projected areas with the plan as it is: the question lists
        // what is missing; いいえ leaves the form closed.
        user().ExpectDialog<frmAns>("the projected areas' findings", [&](frmAns& a) {
            EXPECT_TRUE(
                a.txtAns->toPlainText().contains("1階の壁ﾃﾞｰﾀが設定されていますでしょうか"));
            User::Click(a.Command1);
        });
        user().ExpectDialog<QMessageBox>("the projected areas' question", [&](QMessageBox& box) {
            EXPECT_TRUE(box.text().startsWith("見付面積・風圧力データチェックがあります"))
                << box.text().toStdString();
            user().Shot("projected areas question");
            User::Click(box.button(QMessageBox::No));
        });
        EXPECT_TRUE(user().Menu(Window(), {"編集(&E)", "見付面積・風圧力(&W)..."}));
        user().ScriptDone();
        EXPECT_TRUE(User::MenuItemEnabled(Window(), {"ﾌｧｲﾙ(&F)", "保存(&S)"}));

        // The site of a heavy-snow area: ticking 多雪地域 offers the least
        // unit weight its rule takes, and the page says what its first
        // field takes.
        user().ExpectDialog<frmGene>("the general items", [&](frmGene& g) {
            // The hint follows the focus, which a window gets once active.
            g.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&g));
            User::Tab(g.SSTab1, "建設地");
            const QString site = "建築場所（建設地の住所）を入力してください。";
            EXPECT_TRUE(QTest::qWaitFor([&] { return g.lblMsg->text() == site; }))
                << g.lblMsg->text().toStdString();
            EXPECT_EQ(g.txtSnowW->text().toStdString(), "20");
            User::Click(g.chkSnowZone);
            EXPECT_EQ(g.txtSnowW->text().toStdString(), "30");
            // A metre of snow: the member design refuses a snow load of 0.
            User::Type(g.txtSnowH, "100");
            User::Leave(g.txtSnowH);
            user().Shot("heavy snow");
            user().Menu(g, {"ﾌｧｲﾙ(&F)", "設定終了"});
        });
        EXPECT_TRUE(user().Menu(Window(), {"編集(&E)", "一般事項(&G)..."}));
        user().ScriptDone();
        EXPECT_EQ(Document()->Gene()->SnowZone(), 1);
        EXPECT_FLOAT_EQ(Document()->Gene()->SnowUnitWeight(), 30.0f);

        // The rafter dialog's hint speaks of the box the focus is in.
        user().ExpectDialog<frmTaruki>("the rafter dialog", [&](frmTaruki& d) {
            d.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
            // Tab on to the span, Shift+Tab back to 名称.
            User::Keys(&d, Qt::Key_Tab);
            EXPECT_EQ(d.lblMsg->text().toStdString(),
                      "たる木水平スパンを m単位で入力してください。");
            User::Keys(&d, Qt::Key_Backtab);
            ASSERT_TRUE(d.txtName->hasFocus());
            EXPECT_EQ(d.lblMsg->text().toStdString(), "検討ｹｰｽの名称を入力してください。");
            user().Shot("rafter hint");
            User::Click(d.MoyaEnd);
        });
        EXPECT_TRUE(user().Menu(Window(), {"計算(&C)", "部材計算(&M)", "垂木(&T)..."}));
        user().ScriptDone();

        // Another file opened over the unsaved plan: asked first whether to
        // save it at all; キャンセル keeps the plan.
        user().ExpectDialog<QMessageBox>("the save question", [&](QMessageBox& box) {
            EXPECT_EQ(box.windowTitle().toStdString(), "保存確認");
            EXPECT_TRUE(box.text().contains("を保存しますか")) << box.text().toStdString();
            user().Shot("save question");
            User::Click(box.button(QMessageBox::Cancel));
        });
        EXPECT_TRUE(user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "ﾃﾞｰﾀﾌｧｲﾙを開く(&L)"}));
        user().ScriptDone();
        EXPECT_EQ(MemberCount(kind::kColm, 2), 4);
    });
}

}  // namespace
}  // namespace zel::e2e
