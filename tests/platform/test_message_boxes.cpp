// Every kind of message box the program puts up comes up centred on the
// main window (never at the screen's corner over the menu bar), stays on
// the screen, and a button captioned with a letter in brackets answers that
// letter.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "platform/msgbox.h"
#include "platform/qt/frminfo.h"
#include "platform/qt/qt_platform.h"

namespace zel {
namespace {

// Runs `fn` on the modal box as soon as it is up; a box that never comes is
// reported and every window closed, so the test cannot hang.
void WhenBoxUp(std::function<void(QWidget*)> fn) {
    auto* timer = new QTimer;
    auto ticks = std::make_shared<int>(0);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, fn, ticks] {
        QWidget* box = QApplication::activeModalWidget();
        if (box && box->isVisible()) {
            timer->stop();
            timer->deleteLater();
            fn(box);
        } else if (++*ticks > 300) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "no box came up";
            QApplication::closeAllWindows();
        }
    });
    timer->start();
}

// Where the box stands against the window it belongs to.
struct Placement {
    QPoint offset;  // of the box's centre from the main window's centre
    bool onScreen = false;
};

Placement PlacementOf(const QWidget* box, const QWidget* main) {
    const QRect area = box->screen()->availableGeometry();
    return {box->frameGeometry().center() - main->frameGeometry().center(),
            area.contains(box->frameGeometry())};
}

class MessageBoxPlaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        main.setWindowTitle("main");
        main.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    }
    // Each kind the platform service shows, answered by `answer`.
    struct Kind {
        const char* what;
        std::function<int()> ask;
    };
    std::vector<Kind> Kinds() {
        return {
            {"OK", [this] { return messages.MsgBox("保存しました", kOkOnly, ""); }},
            {"OK/Cancel", [this] { return messages.MsgBox("続けますか", kOkCancel, ""); }},
            {"Abort/Retry/Ignore",
             [this] { return messages.MsgBox("読めません", kAbortRetryIgnore, ""); }},
            {"Yes/No/Cancel",
             [this] { return messages.MsgBox("保存しますか", kYesNoCancel + kQuestion, "保存確認"); }},
            {"Yes/No", [this] { return messages.MsgBox("削除しますか", kYesNo, ""); }},
            {"Retry/Cancel", [this] { return messages.MsgBox("再試行", kRetryCancel, ""); }},
            {"question, two buttons",
             [this] {
                 return messages.InfoYesNoBox("致命的エラーがあります\r\n\r\n中止しますか?", 2,
                                              "中止確認", "中止", "継続");
             }},
            {"question, three buttons",
             [this] { return messages.InfoYesNoBox("登録しますか", 3, "", "登録", "登録しない"); }},
            {"input",
             [this] {
                 const auto a = messages.InputBox("縮尺を入力ください", "スケール変更", "100");
                 return a ? 1 : 0;
             }},
        };
    }
    QMainWindow main;
    QtMessages messages;
};

TEST_F(MessageBoxPlaceTest, EveryKindComesUpCentredOnTheMainWindow) {
    // The main window away from the screen's corner, and at its corner as a
    // maximised window stands: the box is over the window's middle, not
    // over its menu bar.
    const QRect area = main.screen()->availableGeometry();
    const QRect places[] = {QRect(area.left() + 200, area.top() + 150, 700, 500),
                            QRect(area.topLeft(), QSize(area.width(), area.height()) * 9 / 10)};
    for (const QRect& place : places) {
        main.setGeometry(place);
        QCoreApplication::processEvents();
        for (const Kind& k : Kinds()) {
            Placement seen;
            QString title;
            WhenBoxUp([&](QWidget* box) {
                seen = PlacementOf(box, &main);
                title = box->windowTitle();
                box->close();
            });
            k.ask();
            // The frame the window system adds is not known offscreen: a
            // title bar's height is allowed for.
            EXPECT_LE(std::abs(seen.offset.x()), 8) << k.what << " at " << place.x();
            EXPECT_LE(std::abs(seen.offset.y()), 20) << k.what << " at " << place.x();
            EXPECT_TRUE(seen.onScreen) << k.what;
            EXPECT_FALSE(title.isEmpty()) << k.what;
        }
    }
}

TEST_F(MessageBoxPlaceTest, BoxStaysOnTheScreenBesideAWindowAtItsEdge) {
    const QRect area = main.screen()->availableGeometry();
    // Only a sliver of the window on the screen: the box is pushed back.
    main.setGeometry(area.right() - 60, area.bottom() - 40, 400, 300);
    QCoreApplication::processEvents();
    Placement seen;
    WhenBoxUp([&](QWidget* box) {
        seen = PlacementOf(box, &main);
        box->close();
    });
    messages.InfoYesNoBox("中止しますか?", 2, "中止確認", "中止", "継続");
    EXPECT_TRUE(seen.onScreen);
}

TEST_F(MessageBoxPlaceTest, WithoutAMainWindowInSightTheBoxIsCentredOnTheScreen) {
    main.hide();
    QPoint offset;
    WhenBoxUp([&](QWidget* box) {
        offset = box->frameGeometry().center() - box->screen()->availableGeometry().center();
        box->close();
    });
    messages.MsgBox("設定ﾌｧｲﾙが見つかりません。", kOkOnly, "");
    EXPECT_LE(std::abs(offset.x()), 8);
    EXPECT_LE(std::abs(offset.y()), 20);
}

TEST_F(MessageBoxPlaceTest, LetterInBracketsAnswersTheButton) {
    // The letter alone, as the caption shows it in brackets; the question
    // box's "継続(&N)" included.
    struct Case {
        const char* what;
        std::function<int()> ask;
        Qt::Key key;
        int answer;
    };
    const Case cases[] = {
        {"中止確認, N",
         [this] { return messages.InfoYesNoBox("中止しますか?", 2, "中止確認", "中止", "継続"); },
         Qt::Key_N, kResNo},
        {"中止確認, Y",
         [this] { return messages.InfoYesNoBox("中止しますか?", 2, "中止確認", "中止", "継続"); },
         Qt::Key_Y, kResYes},
        {"three buttons, N",
         [this] { return messages.InfoYesNoBox("登録しますか", 3, "", "登録", "登録しない"); },
         Qt::Key_N, kResNo},
        {"Yes/No, N", [this] { return messages.MsgBox("削除しますか", kYesNo, ""); }, Qt::Key_N,
         kResNo},
        {"Yes/No/Cancel, Y",
         [this] { return messages.MsgBox("保存しますか", kYesNoCancel, ""); }, Qt::Key_Y,
         kResYes},
    };
    for (const Case& c : cases) {
        QStringList captions;
        WhenBoxUp([&](QWidget* box) {
            for (QPushButton* b : box->findChildren<QPushButton*>())
                if (b->isVisible()) captions << b->text();
            // Also with the focus on the box's text, where a click leaves it.
            if (auto* info = qobject_cast<frmInfo*>(box)) info->txtInfo->setFocus();
            // Keys reach the window in front.
            box->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(box)) << c.what;
            QTest::keyClick(box, c.key);
            // Qt's own box shows the press before it answers.
            const QPointer<QWidget> up(box);
            if (!QTest::qWaitFor([up] { return !up || !up->isVisible(); }, 1000)) {
                ADD_FAILURE() << c.what << ": the key answered nothing";
                box->close();
            }
        });
        EXPECT_EQ(c.ask(), c.answer) << c.what << ": " << captions.join(" | ").toStdString();
    }
    // The captions the question box shows.
    QStringList captions;
    WhenBoxUp([&](QWidget* box) {
        auto* info = qobject_cast<frmInfo*>(box);
        ASSERT_NE(info, nullptr);
        for (QPushButton* b : info->Command1)
            if (b->isVisible()) captions << b->text();
        box->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(box));
        QTest::keyClick(box, Qt::Key_N);
        const QPointer<QWidget> up(box);
        if (!QTest::qWaitFor([up] { return !up || !up->isVisible(); }, 1000)) box->close();
    });
    messages.InfoYesNoBox("中止しますか?", 2, "中止確認", "中止", "継続");
    EXPECT_EQ(captions.join(" | ").toStdString(), "中止(&Y) | 継続(&N)");
}

}  // namespace
}  // namespace zel
