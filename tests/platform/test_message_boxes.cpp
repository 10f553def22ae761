// Every kind of message box the program puts up comes up centred on the
// main window (never at the screen's corner over the menu bar), stays on
// the screen, and a button captioned with a letter in brackets answers that
// letter.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <memory>

#include "platform/msgbox.h"
#include "platform/qt/formops.h"
#include "platform/qt/frminfo.h"
#include "platform/qt/qt_platform.h"

#include <xcb/xcb.h>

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

// The stop question of the report with findings of various lengths: the
// box as wide as its longest line up to the screen, so that nothing needs a
// sideways scroll; a line wider than the screen wraps at the box's edge.
TEST_F(MessageBoxPlaceTest, QuestionBoxShowsItsLinesWhole) {
    const std::string wall = "★1F X方向 設計壁量が不足しています( 12.345 < 23.456 ) Ld < Ln";
    struct Case {
        const char* what;
        std::string findings;
        bool wraps;
    };
    const Case cases[] = {
        {"short lines", "★梁せん断力検定比で 1 を超えている部材がある。", false},
        {"a long line", wall, false},
        {"a line wider than the screen", wall + wall + wall + wall + wall + wall + wall, true},
    };
    for (const Case& c : cases) {
        const std::string question =
            "致命的エラーがあります\r\n\r\n" + c.findings + "\r\n\r\n中止しますか?";
        int scroll = -1, widest = 0, viewport = 0;
        bool wrapped = false, onScreen = false;
        WhenBoxUp([&](QWidget* box) {
            auto* info = qobject_cast<frmInfo*>(box);
            ASSERT_NE(info, nullptr);
            QCoreApplication::processEvents();
            scroll = info->txtInfo->horizontalScrollBar()->maximum();
            wrapped = info->txtInfo->lineWrapMode() != QPlainTextEdit::NoWrap;
            const QFontMetrics fm(info->txtInfo->font());
            for (const QString& line : info->txtInfo->toPlainText().split('\n'))
                widest = std::max(widest, fm.horizontalAdvance(line));
            viewport = info->txtInfo->viewport()->width();
            onScreen = box->screen()->availableGeometry().contains(box->frameGeometry());
            box->close();
        });
        messages.InfoYesNoBox(question, 2, "中止確認", "中止", "継続");
        EXPECT_EQ(scroll, 0) << c.what;
        EXPECT_EQ(wrapped, c.wraps) << c.what;
        if (!c.wraps) {
            EXPECT_GE(viewport, widest) << c.what;
        }
        EXPECT_TRUE(onScreen) << c.what;
    }
}

// A short text under a long title: the box leaves the title bar room for
// the whole title, for each kind of box.
// The window a box stands over (the answer window, say) may close while
// the box is open and take the box with it: the question then answers as
// closed, and nothing is freed twice.
TEST_F(MessageBoxPlaceTest, AWindowClosedUnderItsBoxTakesTheBoxAlong) {
    for (int kind = 0; kind < 2; ++kind) {
        SCOPED_TRACE(kind);
        QPointer<QWidget> under = new QWidget;
        under->setWindowTitle("answers");
        under->show();
        under->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(under));
        QPointer<QWidget> seen;
        WhenBoxUp([&](QWidget* box) {
            seen = box;
            EXPECT_EQ(box->parentWidget(), under.data());
            delete under.data();
        });
        if (kind == 0)
            EXPECT_EQ(messages.MsgBox("続けますか", kYesNo, ""), kResNo);
        else
            EXPECT_FALSE(messages.InputBox("縮尺を入力ください", "スケール変更", "100"));
        EXPECT_TRUE(under.isNull());
        EXPECT_TRUE(seen.isNull());
    }
}

TEST_F(MessageBoxPlaceTest, EveryBoxIsWideEnoughForItsTitle) {
    const std::string title = "保存ﾌｧｲﾙ名の設定 - 梁許容荷重ﾌｧｲﾙ";
    const std::pair<const char*, std::function<void()>> kinds[] = {
        {"message",
         [&] { messages.MsgBox("ｷｬﾝｾﾙされました\r\n再度実行しますか？", kYesNo, title); }},
        {"question", [&] { messages.InfoYesNoBox("中止しますか?", 2, title, "中止", "継続"); }},
        {"input", [&] { messages.InputBox("縮尺", title, "100"); }},
    };
    for (const auto& [what, ask] : kinds) {
        int width = 0, needed = 1;
        WhenBoxUp([&](QWidget* box) {
            QCoreApplication::processEvents();
            width = box->width();
            needed = WholeTitleWidth(box);
            box->close();
        });
        ask();
        EXPECT_GE(width, needed) << what;
        // Room for the title itself besides the bar's buttons.
        EXPECT_GT(
            needed,
            QFontMetrics(QApplication::font()).horizontalAdvance(QString::fromStdString(title)))
            << what;
    }
}

// A frame title that ends in a full-width bracket is given room for the
// bracket, not cut at the ink of the glyph before it.
TEST(FrameTitleTest, TitleEndingInAFullWidthBracketIsWhole) {
    WholeFrameTitlesInstall();
    QWidget page;
    auto* layout = new QVBoxLayout(&page);
    const QString title = "ﾓｼﾞｭｰﾙ ・ 階高=横架材間隔  ( 単位 m )       屋根勾配 （寸単位）";
    auto* frame = new QGroupBox(title, &page);
    new QVBoxLayout(frame);
    layout->addWidget(frame);
    page.resize(900, 200);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    EXPECT_GE(FrameTitleWidth(frame), frame->fontMetrics().horizontalAdvance(title));
    // A frame narrower than its title keeps the title inside the frame.
    page.resize(200, 200);
    QCoreApplication::processEvents();
    EXPECT_LE(FrameTitleWidth(frame), frame->width());
}

}  // namespace
}  // namespace zel

namespace zel {
namespace {

// A click on the main window while a box blocks it gives the sign (the box
// to the front, the bell); a click in the box itself, another event or no
// box gives none.
TEST(BlockedClickTest, AClickOnTheBlockedWindowBringsTheBoxForward) {
    QMainWindow main;
    main.resize(400, 300);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    auto press = [](QWidget& w) {
        xcb_button_press_event_t e{};
        e.response_type = XCB_BUTTON_PRESS;
        e.event = static_cast<xcb_window_t>(w.winId());
        return e;
    };
    xcb_button_press_event_t onMain = press(main);
    const QByteArray type("xcb_generic_event_t");
    EXPECT_FALSE(BlockedClickSign(type, &onMain));  // no box
    QMessageBox box(QMessageBox::Information, "t", "x", QMessageBox::Ok, &main);
    box.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    ASSERT_EQ(QApplication::activeModalWidget(), &box);
    const int before = BlockedClickSigns();
    EXPECT_TRUE(BlockedClickSign(type, &onMain));
    EXPECT_EQ(BlockedClickSigns(), before + 1);
    xcb_button_press_event_t onBox = press(box);
    EXPECT_FALSE(BlockedClickSign(type, &onBox));
    xcb_button_press_event_t release = onMain;
    release.response_type = XCB_BUTTON_RELEASE;
    EXPECT_FALSE(BlockedClickSign(type, &release));
    EXPECT_FALSE(BlockedClickSign("windows_generic_MSG", &onMain));
    box.close();
}

}  // namespace
}  // namespace zel
