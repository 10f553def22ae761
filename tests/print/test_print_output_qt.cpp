// The Qt print output as a user meets it: the preview window, saving as
// PDF, the built-in PDF printer's name and the missing-font message.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGraphicsView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QWheelEvent>
#include <filesystem>
#include <set>

#include "common/progfolder.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_print_services.h"
#include "print/qt/print_painter.h"
#include "print/qt/print_preview.h"
#include "test_support.h"

namespace zel::test {
namespace {

PrintDocument ThreePages(const std::string& name = "計算書") {
    PrintDocument doc;
    doc.name = name;
    for (int i = 1; i <= 3; ++i) {
        PrintPage page;
        PrintTextItem t;
        t.x = 20;
        t.y = 20;
        t.text = "ページ " + std::to_string(i);
        t.face = "ＭＳ 明朝";
        page.items.emplace_back(t);
        doc.pages.push_back(page);
    }
    return doc;
}

struct PreviewTest : ::testing::Test {
    ScriptedPlatform platform;
    PrintDocument doc = ThreePages();
    int printed = 0;
    PrintPreviewWindow win{doc, [this] {
                               ++printed;
                               return PrintOutputResult{};
                           }};
    void SetUp() override {
        win.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&win));
        // The keys below go to the window's shortcuts.
        ASSERT_TRUE(ActivateAndWait(&win));
        QApplication::processEvents();
    }
    double Zoom() const { return win.view->zoomFactor(); }
};

TEST_F(PreviewTest, ShowsThePageCountAndMovesBetweenPages) {
    EXPECT_EQ(win.view->pageCount(), 3);
    EXPECT_EQ(win.lblPages->text().trimmed(), "/ 3");
    EXPECT_EQ(win.txtPage->text(), "1");
    EXPECT_FALSE(win.actPrev->isEnabled());
    win.actNext->trigger();
    EXPECT_EQ(win.view->currentPage(), 2);
    EXPECT_EQ(win.txtPage->text(), "2");
    win.actLast->trigger();
    EXPECT_EQ(win.view->currentPage(), 3);
    EXPECT_FALSE(win.actNext->isEnabled());
    win.actFirst->trigger();
    EXPECT_EQ(win.view->currentPage(), 1);
    // A page number typed into the box, then Enter.
    win.txtPage->setFocus();
    win.txtPage->selectAll();
    QTest::keyClicks(win.txtPage, "2");
    QTest::keyClick(win.txtPage, Qt::Key_Return);
    EXPECT_EQ(win.view->currentPage(), 2);
    EXPECT_EQ(printed, 0);  // Enter in the box does not print
    // Page Down and Up from the keyboard.
    QTest::keyClick(&win, Qt::Key_PageDown);
    EXPECT_EQ(win.view->currentPage(), 3);
    QTest::keyClick(&win, Qt::Key_PageUp);
    EXPECT_EQ(win.view->currentPage(), 2);
}

TEST_F(PreviewTest, ZoomsByButtonsKeysWheelAndTypedFactor) {
    const double fitWidth = Zoom();
    win.actZoomIn->trigger();
    EXPECT_NEAR(Zoom(), fitWidth * 1.25, 1e-6);
    win.actZoomOut->trigger();
    EXPECT_NEAR(Zoom(), fitWidth, 1e-6);
    QTest::keyClick(&win, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_NEAR(Zoom(), fitWidth * 1.25, 1e-6);
    QTest::keyClick(&win, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_NEAR(Zoom(), fitWidth, 1e-6);
    // Ctrl + wheel on the page.
    QWidget* viewport = win.view->findChild<QGraphicsView*>()->viewport();
    const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
    QWheelEvent up(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &up);
    EXPECT_NEAR(Zoom(), fitWidth * 1.25, 1e-6);
    // 200 % typed into the zoom box.
    win.cmbZoom->lineEdit()->setFocus();
    win.cmbZoom->lineEdit()->selectAll();
    QTest::keyClicks(win.cmbZoom->lineEdit(), "200");
    QTest::keyClick(win.cmbZoom->lineEdit(), Qt::Key_Return);
    EXPECT_NEAR(Zoom(), 2.0, 1e-6);
    EXPECT_EQ(win.cmbZoom->currentText(), "200%");
    win.actFitPage->trigger();
    EXPECT_LT(Zoom(), 2.0);
    win.actFitWidth->trigger();
    EXPECT_NEAR(Zoom(), fitWidth, 1e-6);
}

// Ten Tabs from the page: the focus goes round the page, the page box,
// the zoom box and the two buttons, each in sight, and the page shows when
// it has the focus.
TEST_F(PreviewTest, TabGoesRoundAndThePageShowsItsFocus) {
    auto* page = win.view->findChild<QGraphicsView*>();
    ASSERT_NE(page, nullptr);
    page->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(page->hasFocus());
    const QImage focused = page->grab().toImage();
    std::set<QWidget*> reached;
    for (int i = 0; i < 10; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        ASSERT_NE(now, nullptr) << "press " << i + 1;
        EXPECT_TRUE(now->isVisible()) << now->metaObject()->className();
        reached.insert(now);
    }
    for (QWidget* w : {static_cast<QWidget*>(page), static_cast<QWidget*>(win.txtPage),
                       static_cast<QWidget*>(win.cmbZoom),
                       static_cast<QWidget*>(win.findChild<QPushButton*>("cmdPrint")),
                       static_cast<QWidget*>(win.findChild<QPushButton*>("cmdClose"))})
        EXPECT_TRUE(reached.count(w)) << (w ? w->metaObject()->className() : "none");
    // Shift+Tab back onto the page from the zoom box, the stop before it.
    win.cmbZoom->setFocus();
    QApplication::processEvents();
    EXPECT_NE(page->grab().toImage(), focused);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(page->hasFocus());
    QTest::keyClick(page, Qt::Key_Backtab);
    EXPECT_TRUE(win.cmbZoom->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(page->hasFocus());
    EXPECT_EQ(page->grab().toImage(), focused);
    EXPECT_EQ(printed, 0);
}

TEST_F(PreviewTest, PrintAndEscape) {
    win.actPrint->trigger();
    EXPECT_EQ(printed, 1);
    EXPECT_TRUE(win.Result().ok);
    EXPECT_FALSE(win.isVisible());

    PrintPreviewWindow other(doc, [] { return PrintOutputResult{}; });
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    QTest::keyClick(&other, Qt::Key_Escape);
    EXPECT_FALSE(other.isVisible());
    EXPECT_TRUE(other.Result().cancelled);
}

TEST(PdfNamesTest, ProposedAndChosenFileNames) {
    const std::pair<const char*, const char*> proposed[] = {
        {"構造計算書", "構造計算書.pdf"},
        {"1階/2階 柱", "1階_2階 柱.pdf"},
        {"  ../..  ", ".._...pdf"},
        {"..", "report.pdf"},
        {"", "report.pdf"},
    };
    for (const auto& [name, want] : proposed) EXPECT_EQ(PdfFileNameFor(name), want) << name;
    const std::pair<const char*, const char*> chosen[] = {
        {"/home/u/out", "/home/u/out.pdf"},
        {"/home/u/out.PDF", "/home/u/out.PDF"},
        {"/home/u/out.pdf", "/home/u/out.pdf"},
        {"/home/u/v1.2", "/home/u/v1.2.pdf"},
    };
    for (const auto& [path, want] : chosen) EXPECT_EQ(WithPdfSuffix(path), want) << path;
}

TEST(PdfNamesTest, BuiltinPrinterGivesWayToASystemQueueNamedPdf) {
    EXPECT_EQ(BuiltinPdfPrinterName({"Office", "Laser"}), kPdfPrinterName);
    const std::string other = BuiltinPdfPrinterName({"Office", "PDF"});
    EXPECT_NE(other, "PDF");
    EXPECT_EQ(other.rfind("PDF", 0), 0u);
    QtPrintOutput q;
    const auto names = q.Printers();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(std::count(names.begin(), names.end(), names.back()), 1);
    EXPECT_TRUE(q.Paper(names.back()).has_value());
}

TEST(ReportFontsTest, MissingFontsNameTheirDebianPackages) {
    const QStringList all = {"IPAMincho", "IPAPMincho", "IPAGothic", "IPAPGothic", "DejaVu Sans"};
    EXPECT_EQ(MissingReportFontsMessage(all), "");
    const std::string noGothic = MissingReportFontsMessage({"IPAMincho", "IPAPMincho"});
    EXPECT_NE(noGothic.find("IPAGothic"), std::string::npos) << noGothic;
    EXPECT_NE(noGothic.find("IPAPGothic"), std::string::npos) << noGothic;
    EXPECT_NE(noGothic.find("fonts-ipafont-gothic"), std::string::npos) << noGothic;
    EXPECT_EQ(noGothic.find("fonts-ipafont-mincho"), std::string::npos) << noGothic;
    const std::string none = MissingReportFontsMessage({});
    // Each package named once.
    const auto p = none.find("fonts-ipafont-mincho");
    ASSERT_NE(p, std::string::npos);
    EXPECT_EQ(none.find("fonts-ipafont-mincho", p + 1), std::string::npos) << none;
}

// Saving through the built-in PDF printer: the file dialog starts in the
// project's folder, then in the folder last saved to; ".pdf" is added.
TEST(SavePdfTest, StartsInTheProjectFolderAndRemembersTheLastOne) {
    ScriptedPlatform platform;
    PlatformServices s;
    s.fontMetrics = std::make_shared<QtFontMetrics>();
    auto output = std::make_shared<QtPrintOutput>();
    s.printOutput = output;
    Platform::Install(s);
    TempDir project, other;
    PrintDocument doc = ThreePages("1階/2階 伏図");
    doc.folder = project.path();
    const std::string pdf = output->Printers().back();

    platform.fileDialogs->QueueAnswer(other.File("伏図"));
    EXPECT_TRUE(output->Output(doc, pdf, PrintDelivery::Print).ok);
    ASSERT_EQ(platform.fileDialogs->asked().size(), 1u);
    const FileDialogRequest& first = platform.fileDialogs->asked()[0];
    EXPECT_TRUE(first.save);
    EXPECT_EQ(first.initialDir, project.path());
    EXPECT_EQ(first.fileName, "1階_2階 伏図.pdf");
    EXPECT_EQ(ReadFileBytes(other.File("伏図.pdf")).rfind("%PDF", 0), 0u);

    platform.fileDialogs->QueueAnswer(std::nullopt);  // cancelled
    const auto r = output->Output(doc, pdf, PrintDelivery::Print);
    EXPECT_TRUE(r.cancelled);
    ASSERT_EQ(platform.fileDialogs->asked().size(), 2u);
    EXPECT_EQ(platform.fileDialogs->asked()[1].initialDir, other.path());
}

// A project beside the program (a shipped sample) is no place for the
// user's PDF: the dialog starts at home. Once written, the main window's
// status bar says where the file went.
TEST(SavePdfTest, SampleBesideTheProgramStartsAtHomeAndTheStatusBarSaysWhere) {
    ScriptedPlatform platform;
    PlatformServices s;
    s.fontMetrics = std::make_shared<QtFontMetrics>();
    auto output = std::make_shared<QtPrintOutput>();
    s.printOutput = output;
    Platform::Install(s);
    TempDir program, out;
    const std::string kept = ProgramFolder();
    SetProgramFolder(program.path());
    PrintDocument doc = ThreePages("伏図");
    doc.folder = program.File("sample");
    std::filesystem::create_directories(doc.folder);
    QMainWindow main;
    auto* bar = new QStatusBar(&main);
    main.setStatusBar(bar);
    main.show();

    platform.fileDialogs->QueueAnswer(out.File("伏図"));
    EXPECT_TRUE(output->Output(doc, output->Printers().back(), PrintDelivery::Print).ok);
    ASSERT_EQ(platform.fileDialogs->asked().size(), 1u);
    EXPECT_EQ(platform.fileDialogs->asked()[0].initialDir, QDir::homePath().toStdString());
    EXPECT_TRUE(bar->currentMessage().contains(QString::fromStdString(out.File("伏図.pdf"))))
        << bar->currentMessage().toStdString();
    SetProgramFolder(kept);
}

// Sized and placed within the screen's available area, whatever the page
// asks for: the buttons at its foot stay in reach.
TEST(PreviewPlaceTest, WithinTheScreenWithItsButtonsShown) {
    ScriptedPlatform platform;
    PrintDocument doc = ThreePages();
    PrintPreviewWindow win(doc, [] { return PrintOutputResult{}; });
    win.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&win));
    const QRect area = win.screen()->availableGeometry();
    EXPECT_TRUE(area.contains(win.frameGeometry()));
    for (const char* name : {"cmdPrint", "cmdClose"}) {
        auto* b = win.findChild<QPushButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        EXPECT_TRUE(b->isVisible()) << name;
        EXPECT_TRUE(area.contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size()))) << name;
    }
}

}  // namespace
}  // namespace zel::test
