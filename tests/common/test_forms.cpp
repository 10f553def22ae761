#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <functional>

#include "common/forms/frmans.h"
#include "common/print_job_state.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "platform/encoding.h"
#include "platform/qt/formops.h"
#include "platform/qt/frminfo.h"
#include "platform/qt/qt_platform.h"
#include "test_support.h"

namespace zel {
namespace {

// Runs `fn` on the modal window of type T as soon as it is up; a window that
// never comes is reported and every window closed, so a test cannot hang.
template <class T>
void WhenModal(std::function<void(T*)> fn) {
    auto* timer = new QTimer;
    auto started = std::make_shared<int>(0);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, fn, started] {
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            fn(w);
        } else if (++*started > 300) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "modal window did not appear";
            QApplication::closeAllWindows();
        }
    });
    timer->start();
}

void FlushDeletes() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class FormsTest : public ::testing::Test {
protected:
    void SetUp() override {
        PrintJobWaiting = 0;
        PrintJobEndHook = nullptr;
        PrintJobHasOutputHook = [] { return true; };
        InstallQtAnswerWindow();
        ErrCollectorResetForTest();
    }
    void TearDown() override {
        if (frmAns* w = frmAns::LoadedInstance()) w->Unload();
        FlushDeletes();
        PrintJobWaiting = 0;
        PrintJobEndHook = nullptr;
        PrintJobHasOutputHook = nullptr;
        ErrCollectorResetForTest();
        ResetAnswerWindow();
    }
    test::ScriptedPlatform platform;
};

TEST_F(FormsTest, QuestionBoxReturnsTheButtonPressed) {
    struct Case {
        int buttons;
        int press;  // -1: closed by the window
        int expected;
    };
    const Case cases[] = {{2, 0, kResYes}, {2, 1, kResNo}, {3, 2, kResCancel}, {3, -1, 0}};
    for (const auto& c : cases) {
        bool checked = false;
        WhenModal<frmInfo>([&](frmInfo* box) {
            EXPECT_EQ(box->windowTitle(), "ZEL-WOOD3");
            EXPECT_EQ(box->Command1[0]->text(), "削除(&Y)");
            EXPECT_EQ(box->Command1[1]->text(), "残す(&N)");
            EXPECT_TRUE(box->Command1[0]->isDefault());
            EXPECT_EQ(box->Command1[2]->isHidden(), c.buttons <= 2);
            if (c.buttons > 2) {
                EXPECT_EQ(box->Command1[2]->text(), "ｷｬﾝｾﾙ");
            }
            EXPECT_EQ(box->txtInfo->toPlainText(), "1階の柱を\n削除しますか");
            checked = true;
            if (c.press >= 0)
                QTest::mouseClick(box->Command1[c.press], Qt::LeftButton);
            else
                box->close();
        });
        EXPECT_EQ(frmInfo::InfoYesNoBox("1階の柱を\r\n削除しますか", c.buttons, "", "削除", "残す"),
                  c.expected);
        EXPECT_TRUE(checked);
    }
    // the Qt message service asks through the same window, titled as asked
    WhenModal<frmInfo>([](frmInfo* box) {
        EXPECT_EQ(box->windowTitle(), "確認");
        QTest::mouseClick(box->Command1[1], Qt::LeftButton);
    });
    QtMessages messages;
    EXPECT_EQ(messages.InfoYesNoBox("続けますか", 2, "確認", "はい", "いいえ"), kResNo);
}

TEST_F(FormsTest, EmptyTextSetsTheCaptionAndShowsNothing) {
    frmAns* w = frmAns::Instance();
    EXPECT_EQ(w->AnswerSet("計算結果", "", nullptr, 0), "");
    EXPECT_EQ(w->windowTitle(), "計算結果");
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->Command1->text(), "閉じる(&C)");
    EXPECT_TRUE(w->IsLoaded());
    EXPECT_TRUE(w->UnLoadFlag());
}

TEST_F(FormsTest, ModelessTextCentredOnTheMainWindow) {
    QMainWindow main;
    main.setGeometry(100, 120, 800, 600);
    main.show();
    frmAns* w = frmAns::Instance();
    EXPECT_EQ(w->AnswerSet("結果", "1行\r\n2行", nullptr, 0), "1行\r\n2行");
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(w->txtAns->toPlainText(), "1行\n2行");
    // Centred on the main window (the frame may add a title bar), sized to
    // the text and within the screen.
    EXPECT_NEAR(w->frameGeometry().center().x(), main.frameGeometry().center().x(), 8);
    EXPECT_NEAR(w->frameGeometry().center().y(), main.frameGeometry().center().y(), 20);
    EXPECT_TRUE(w->screen()->availableGeometry().contains(w->frameGeometry()));
    EXPECT_GE(w->txtAns->width(), QFontMetrics(w->txtAns->font()).horizontalAdvance("2行"));
    EXPECT_TRUE(HasMinButton(w));
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // the next text replaces this one in the same window
    EXPECT_EQ(frmAns::Instance(), w);
    w->AnswerSet("再計算", "3行", nullptr, 0);
    EXPECT_EQ(w->windowTitle(), "再計算");
    EXPECT_EQ(w->txtAns->toPlainText(), "3行");
}

TEST_F(FormsTest, ButtonEndsTheWaitingPrintDocumentAndClosesTheWindow) {
    int ended = 0;
    PrintJobWaiting = -1;
    PrintJobEndHook = [&] {  // what ending the document does to this window
        ++ended;
        PrintJobWaiting = 1;
        Answers().Unload();
        PrintJobWaiting = 0;
    };
    frmAns* w = frmAns::Instance();
    w->AnswerSet("メッセージ", "●壁量不足", nullptr, 0);
    w->resize(w->width() + 10, w->height());
    QCoreApplication::processEvents();
    EXPECT_EQ(w->lblMsg->text(), "最小化または「閉じる」でﾌﾟﾚﾋﾞｭｰ表示します。");
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(frmAns::LoadedInstance(), nullptr);
    EXPECT_FALSE(Answers().IsLoaded());
    FlushDeletes();
    EXPECT_EQ(PrintJobWaiting, 0);
}

// The close box (a close from the window system), Escape and Return (in
// the text, where the focus is) take the button's way; a job with nothing
// printed on it is not ended.
TEST_F(FormsTest, CloseBoxAndEscapeActAsTheButton) {
    struct Case {
        const char* how;
        bool printed;
    };
    for (const Case c : {Case{"close box", true}, Case{"escape", true}, Case{"escape", false},
                         Case{"return", true}, Case{"return", false}, Case{"enter", false}}) {
        int ended = 0;
        PrintJobWaiting = -1;
        PrintJobEndHook = [&] {
            ++ended;
            Answers().Unload();
            PrintJobWaiting = 0;
        };
        PrintJobHasOutputHook = [&] { return c.printed; };
        frmAns* w = frmAns::Instance();
        w->AnswerSet("メッセージ", "●NG", nullptr, 0);
        QCoreApplication::processEvents();
        if (std::string(c.how) == "close box") {
            // what the window system sends for the close box or Alt+F4
            ASSERT_NE(w->windowHandle(), nullptr);
            QCloseEvent close;
            QCoreApplication::sendEvent(w->windowHandle(), &close);
            QCoreApplication::processEvents();
        } else if (std::string(c.how) == "return") {
            QTest::keyClick(w->txtAns, Qt::Key_Return);
        } else if (std::string(c.how) == "enter") {
            QTest::keyClick(w->txtAns, Qt::Key_Enter, Qt::KeypadModifier);
        } else {
            QTest::keyClick(w, Qt::Key_Escape);
        }
        EXPECT_EQ(ended, c.printed ? 1 : 0) << c.how;
        EXPECT_EQ(frmAns::LoadedInstance(), nullptr) << c.how;
        FlushDeletes();
    }
}

// A long list or a wide line: the window stays on the screen and the text
// scrolls inside it.
TEST_F(FormsTest, LongAndWideTextsStayWithinTheScreen) {
    QMainWindow main;
    main.setGeometry(0, 0, 400, 300);
    main.show();
    struct Case {
        const char* what;
        std::string text;
    };
    std::string lines;
    for (int i = 1; i <= 300; ++i) lines += "●NG 柱 No." + std::to_string(i) + "\r\n";
    const Case cases[] = {{"many lines", lines}, {"a wide line", std::string(6000, 'W')}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmAns* w = frmAns::Instance();
        w->AnswerSet("データチェック", c.text, nullptr, 0);
        QCoreApplication::processEvents();
        const QRect area = w->screen()->availableGeometry();
        EXPECT_TRUE(area.contains(w->frameGeometry()));
        // Two thirds of the screen for the text, besides the box's frame,
        // margins and a line of room.
        EXPECT_LE(w->txtAns->height(), area.height() * 2 / 3 + 40);
        // How long the list is, where it does not show whole.
        if (c.text == lines) {
            EXPECT_TRUE(w->lblMsg->text().startsWith("全 3")) << w->lblMsg->text().toStdString();
        }
        // What does not fit scrolls (a wide line wraps first).
        EXPECT_GT(w->txtAns->verticalScrollBar()->maximum() +
                      w->txtAns->horizontalScrollBar()->maximum(),
                  0);
        w->Unload();
        FlushDeletes();
    }
}

TEST_F(FormsTest, ButtonWithoutAPrintJobJustCloses) {
    int ended = 0;
    PrintJobEndHook = [&] { ++ended; };
    frmAns* w = frmAns::Instance();
    w->AnswerSet("メッセージ", "text", nullptr, 0);
    EXPECT_EQ(w->lblMsg->text(), "");
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(frmAns::LoadedInstance(), nullptr);
    FlushDeletes();
    // a fresh window next time
    EXPECT_TRUE(frmAns::Instance()->txtAns->toPlainText().isEmpty());
}

TEST_F(FormsTest, MinimisingEndsTheWaitingPrintDocument) {
    int ended = 0;
    int flagSeen = 99;
    PrintJobWaiting = -1;
    PrintJobEndHook = [&] {
        ++ended;
        flagSeen = PrintJobWaiting;
    };
    frmAns* w = frmAns::Instance();
    w->AnswerSet("メッセージ", "●NG", nullptr, 0);
    w->setWindowState(Qt::WindowMinimized);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(flagSeen, 0);
    EXPECT_EQ(PrintJobWaiting, 0);
    QCoreApplication::processEvents();
    EXPECT_FALSE(w->isMinimized());  // restored afterwards
    // no job any more: minimising again ends nothing
    w->setWindowState(Qt::WindowMinimized);
    EXPECT_EQ(ended, 1);
}

TEST_F(FormsTest, ModalTextWaitsForTheButtonWithoutMinimiseBox) {
    bool checked = false;
    WhenModal<frmAns>([&](frmAns* w) {
        EXPECT_FALSE(HasMinButton(w));
        EXPECT_EQ(w->txtAns->toPlainText(), "データチェック結果");
        checked = true;
        QTest::mouseClick(w->Command1, Qt::LeftButton);
    });
    EXPECT_EQ(frmAns::Instance()->AnswerSet("ﾃﾞｰﾀﾁｪｯｸ", "データチェック結果", nullptr, 1),
              "データチェック結果");
    EXPECT_TRUE(checked);
    EXPECT_EQ(frmAns::LoadedInstance(), nullptr);
}

TEST_F(FormsTest, ModelessTextUnderAnOpenModalWindowIsShownModal) {
    bool inner = false;
    WhenModal<frmInfo>([&](frmInfo* box) {
        WhenModal<frmAns>([&](frmAns* w) {
            inner = true;
            EXPECT_TRUE(w->isModal());
            QTest::mouseClick(w->Command1, Qt::LeftButton);
        });
        frmAns::Instance()->AnswerSet("結果", "途中経過", nullptr, 0);
        QTest::mouseClick(box->Command1[0], Qt::LeftButton);
    });
    EXPECT_EQ(frmInfo::InfoYesNoBox("q", 2, "", "y", "n"), kResYes);
    EXPECT_TRUE(inner);
}

// A finding whose mend line is wider than the window's design: the window
// grows so that the line stands whole on one line, beside the box's frame
// and scroll bar, rather than wrapping within its last word.
TEST_F(FormsTest, LinesWiderThanTheDesignStandWhole) {
    QMainWindow main;
    main.setGeometry(100, 120, 1000, 700);
    main.show();
    const QString mend = "  (屋根荷重は 1 本の梁・母屋で支持される範囲ごとに入力してください)";
    frmAns* w = frmAns::Instance();
    w->AnswerSet("データチェック",
                 "2階 屋根荷重:No. 1   複数支持材あり\r\n" + mend.toStdString() + "\r\n", nullptr,
                 0);
    QCoreApplication::processEvents();
    const QFontMetrics fm(w->txtAns->font());
    ASSERT_GT(fm.horizontalAdvance(mend), TwipsToPixels(w, frmAns::kDesignTextWidth));
    const int margins = static_cast<int>(std::ceil(w->txtAns->document()->documentMargin()));
    EXPECT_GE(w->txtAns->viewport()->width(), fm.horizontalAdvance(mend) + 2 * margins);
    // Two lines, each on one line of the box.
    EXPECT_EQ(w->txtAns->document()->blockCount(), 3);
    EXPECT_EQ(w->txtAns->document()->lineCount(), 3);
    w->Unload();
}

TEST_F(FormsTest, WindowFittedToItsText) {
    // form units; screen 16200 (two thirds are 10800)
    struct Case {
        double w, h;
        frmAns::FitSize expected;
    };
    const Case cases[] = {
        // narrow, short text: design width, the short text box
        {3000, 500, {5145, 1470, 5385, 120 + 1470 + 120 + 375 + 500}},
        // wider than the design, shorter than two thirds of the screen
        {6000, 2000, {6000, 2000, 6240, 120 + 2000 + 120 + 375 + 500}},
        // thirty lines of findings (6000): shown whole, no scroll bar
        {8000, 6000, {8000, 6000, 8240, 120 + 6000 + 120 + 375 + 500}},
        // wide and tall: two thirds of the screen and room for the scroll bar
        {8000, 12000, {8250, 10800, 8490, 120 + 10800 + 120 + 375 + 500}},
        // just at the design width
        {5145, 1469, {5145, 1470, 5385, 2585}},
    };
    for (const auto& c : cases) {
        const auto f = frmAns::FitToText(c.w, c.h, 16200);
        EXPECT_DOUBLE_EQ(f.textWidth, c.expected.textWidth) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(f.textHeight, c.expected.textHeight) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(f.windowWidth, c.expected.windowWidth) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(f.windowHeight, c.expected.windowHeight) << c.w << "x" << c.h;
    }
}

TEST_F(FormsTest, FileShowOfALongFileFitsTheWindow) {
    test::TempDir dir;
    std::string text;  // 300 lines of 60 full-width characters
    for (int i = 0; i < 300; ++i) {
        for (int k = 0; k < 60; ++k) text += "柱";
        text += "\r\n";
    }
    const std::string path = dir.File("long.txt");
    test::WriteFileBytes(path, Utf8ToCp932(text).text);
    bool checked = false;
    WhenModal<frmAns>([&](frmAns* w) {
        checked = true;
        EXPECT_TRUE(w->FileViewMode());
        EXPECT_FALSE(w->UnLoadFlag());
        EXPECT_EQ(w->windowTitle(), "説明");
        const QString shown = w->txtAns->toPlainText();
        EXPECT_TRUE(shown.startsWith(QString(60, QChar(0x67f1))));
        const int screenHeight = w->screen()->geometry().height();
        const QFontMetrics fm(w->txtAns->font());
        const int textWidth = fm.horizontalAdvance(QString(60, QChar(0x67f1)));
        const int bar = TwipsToPixels(w, 250);
        EXPECT_NEAR(w->txtAns->height(), screenHeight / 4, 1);
        EXPECT_GE(w->txtAns->width(), textWidth + bar);
        // The lines stand whole beside the box's frame and scroll bar.
        EXPECT_GE(w->txtAns->viewport()->width(), textWidth);
        EXPECT_GT(w->width(), TwipsToPixels(w, frmAns::kDesignWidth));
        QTest::mouseClick(w->Command1, Qt::LeftButton);
    });
    frmAns::Instance()->FileShow(path, "説明");
    EXPECT_TRUE(checked);
    EXPECT_EQ(frmAns::LoadedInstance(), nullptr);
    EXPECT_TRUE(platform.messages->asked().empty());
}

TEST_F(FormsTest, FileShowOfAMissingFileSaysSoAndShowsAnEmptyWindow) {
    test::TempDir dir;
    const std::string path = dir.File("none.txt");
    bool checked = false;
    WhenModal<frmAns>([&](frmAns* w) {
        checked = true;
        EXPECT_TRUE(w->txtAns->toPlainText().isEmpty());
        QTest::mouseClick(w->Command1, Qt::LeftButton);
    });
    frmAns::Instance()->FileShow(path, "説明");
    EXPECT_TRUE(checked);
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].text,
              "ﾌｧｲﾙが見つかりません。(TextFileRead)\r\n" + path);
}

TEST_F(FormsTest, CollectedMessagesReachTheAnswerWindow) {
    auto owner = std::make_unique<QWidget>();
    ErrJobStart();
    ErrCollector()->OwnerForm(owner.get());
    owner.reset();  // the owner closed before the command ended
    ErrFatalMsg(home::kRun, "柱No.3の上に梁がありません", "エラーメッセージ");
    ErrNgMsg(home::kRun, "2階 X方向の壁量不足");
    ErrJobEnd();
    frmAns* w = frmAns::LoadedInstance();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "ZEL-WOOD3 Message");
    EXPECT_TRUE(w->txtAns->toPlainText().startsWith(
        "★柱No.3の上に梁がありません\n\n\n●2階 X方向の壁量不足\n"));
    EXPECT_EQ(ErrCollector(), nullptr);
}

}  // namespace
}  // namespace zel
