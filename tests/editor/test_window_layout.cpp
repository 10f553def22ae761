// Placement of the main window and of the areas inside it.
#include <gtest/gtest.h>

#include "cadin_fixture.h"
#include "editor/window_layout.h"

namespace zel::test {
namespace {

// Rectangles are left, top, width, height in twips; at 15 twips a pixel this work area is 1920 x
// 1080 pixels.
const TwipRect kWork{0, 0, 28800, 16200};

TEST(WindowPlacement, NoSettingsGiveTheWholeWorkArea) {
    EXPECT_EQ(WindowPlacement("", "", "", "", kWork, {kWork}), kWork);
    const TwipRect stored{1500, 600, 20000, 12000};
    // The stored texts go in as width, left, top, height, not in the order of TwipRect, so swapped
    // arguments show up here.
    EXPECT_EQ(WindowPlacement("20000", "1500", "600", "12000", kWork, {kWork}), stored);
}

// One unusable value discards all four, and the window takes the whole work area. Partly visible
// is not enough: left -19000 with width 20000 leaves a strip of 1000 twips and is still refused.
TEST(WindowPlacement, BadValuesNeverGiveAnInvisibleWindow) {
    struct Case {
        const char *width, *left, *top, *height;
    };
    for (const Case& c :
         {Case{"abc", "0", "0", "12000"}, Case{"20000", "", "1e", "12000"},
          Case{"20000", "90000", "0", "12000"}, Case{"20000", "0", "-5000", "12000"},
          Case{"20000", "0", "40000", "12000"}, Case{"-20000", "0", "0", "12000"},
          Case{"20000", "-19000", "0", "12000"}})
        EXPECT_EQ(WindowPlacement(c.width, c.left, c.top, c.height, kWork, {kWork}), kWork)
            << c.width << " " << c.left << " " << c.top;
    // A window on a second screen stays there.
    const TwipRect second{28800, 0, 19200, 14400};
    // Left 30000 lies beyond the work area's right edge at 28800, but within the second screen,
    // which runs from 28800 to 48000.
    const TwipRect there{30000, 300, 15000, 12000};
    EXPECT_EQ(WindowPlacement("15000", "30000", "300", "12000", kWork, {kWork, second}), there);
}

TEST(MinimumSizeRule, SmallWindowSnapsBackInsideTheWorkArea) {
    EXPECT_EQ(MinimumSizeRule({100, 200, 5000, 3000}, kWork), (TwipRect{100, 200, 12000, 10000}));
    // Grown at the bottom-right corner: moved back so it stays inside.
    EXPECT_EQ(MinimumSizeRule({25000, 12000, 3000, 2000}, kWork),
              (TwipRect{28800 - 12000, 16200 - 10000, 12000, 10000}));
    const TwipRect big{0, 0, 20000, 15000};
    EXPECT_EQ(MinimumSizeRule(big, kWork), big);
}

// Toolbar and status bar count as shown unless a test switches them off.
LayoutInput Sample() {
    LayoutInput in;
    in.innerWidth = 18000;
    in.innerHeight = 12000;
    in.toolbarHeight = 480;
    in.statusHeight = 330;
    in.borderHeight = 45;
    in.propWidth = 3900;
    in.rulerWidth = 300;
    in.rulerHeight = 300;
    in.toolbar2Width = 500;
    in.px = in.py = 15;
    in.propFrameHeight = 3300;
    in.convFrameHeight = 1500;
    in.listTop = 60;
    in.labelHeight = 240;
    return in;
}

TEST(MainWindowLayout, AreasFollowTheDesignedArithmetic) {
    const LayoutResult r = MainWindowLayout(Sample());
    // b = 12000 - 45 - 480 - 330; canvas W = a - e - 60 - ruler - toolbar2.
    const double b = 12000 - 45 - 480 - 330;
    EXPECT_DOUBLE_EQ(r.prop.top, 480 + 45);
    EXPECT_DOUBLE_EQ(r.prop.height, b);
    EXPECT_DOUBLE_EQ(r.canvas.left, 3900 + 4 * 15 + 300);
    // This gives 13210, so the canvas ends at 4260 + 13210 = 17470, 30 twips before toolbar2
    // begins at 17500.
    EXPECT_DOUBLE_EQ(r.canvas.width, 18000 - (3900 + 30) - 60 - 300 - 500);
    EXPECT_DOUBLE_EQ(r.canvas.height, b - 300 - 30);
    // The ruler overlaps the canvas by one pixel, 15 twips.
    EXPECT_DOUBLE_EQ(r.xRuler.top, r.canvas.bottom() - 15);
    EXPECT_DOUBLE_EQ(r.txtMsg.height, 1300);
    // From here the panel is stacked upwards from its lower end, with tops counted inside the
    // panel: b is 11145, so the message box spans 9795 to 11095, and each area above hangs on the
    // one below it.
    EXPECT_DOUBLE_EQ(r.txtMsg.top, b - 1350);
    EXPECT_DOUBLE_EQ(r.convFrame.bottom(), r.txtMsg.top - 50);
    EXPECT_DOUBLE_EQ(r.propFrame.bottom(), r.convFrame.top - 50);
    EXPECT_DOUBLE_EQ(r.lblKabeL.top, r.propFrame.top - 350);
    EXPECT_DOUBLE_EQ(r.lblUnit.top, r.lblKabeL.top + 40);
    EXPECT_DOUBLE_EQ(r.lstView.bottom(), r.lblKabeL.top - 50);
    EXPECT_DOUBLE_EQ(r.toolbar2.right(), 18000);
}

TEST(MainWindowLayout, HiddenStatusBarGivesItsHeightToCanvasAndPanel) {
    LayoutInput in = Sample();
    const LayoutResult shown = MainWindowLayout(in);
    in.statusShown = false;
    const LayoutResult hidden = MainWindowLayout(in);
    EXPECT_DOUBLE_EQ(hidden.canvas.height - shown.canvas.height, 330);
    EXPECT_DOUBLE_EQ(hidden.prop.height - shown.prop.height, 330);
    in.toolbarShown = false;
    // The status bar is still hidden here; without the toolbar only the border of 45 remains above
    // the panel.
    EXPECT_DOUBLE_EQ(MainWindowLayout(in).prop.top, 45);
}

TEST_F(CadInTest, StartSettingsPlaceTheWindowAndReadTheBackup) {
    EXPECT_EQ(Load().WindowRect(), screen.workArea);
    EXPECT_EQ(w->BackUpTime(), 10);
    EXPECT_EQ(w->BackUpPath(), dir.File("backup"));
    platform.settings->Save("frmCadIn", "Width", "20000");
    platform.settings->Save("frmCadIn", "Height", "abc");
    // The unreadable height also discards the valid width of 20000.
    EXPECT_EQ(Load().WindowRect(), screen.workArea);
    platform.settings->Save("frmCadIn", "Height", "13000");
    platform.settings->Save("File", "BackUpPath", "/nowhere/folder");
    platform.settings->Save("File", "BackUpTime", "0");
    // Left and Top were not saved in this test and come out as 0.
    EXPECT_EQ(Load().WindowRect(), (TwipRect{0, 0, 20000, 13000}));
    // A stored folder is kept even when it is missing; the backup falls back later.
    EXPECT_EQ(w->BackUpPath(), "/nowhere/folder");
    // A stored interval of 0 gives the same 10 as no setting at all.
    EXPECT_EQ(w->BackUpTime(), 10);
    // Resizing applies the same minimum of 12000 x 10000 as MinimumSizeRule.
    EXPECT_EQ(w->WindowResized({0, 0, 9000, 9000}), (TwipRect{0, 0, 12000, 10000}));
}

TEST_F(CadInTest, StartSettingsClearTheWorkFolderOnce) {
    int cleared = 0;
    // The hook must be set before Load, which runs it.
    start.workFolderClear = [&cleared] { ++cleared; };
    Load();
    EXPECT_EQ(cleared, 1);
}

TEST(ScriptedTimers, TicksFallDueInTimeOrderWhileRunning) {
    ScriptedTimers clock;
    std::vector<std::string> log;
    auto a = clock.Create([&log] { log.push_back("a"); });
    auto b = clock.Create([&log] { log.push_back("b"); });
    a->SetInterval(100);
    b->SetInterval(250);
    // Timer a falls due at 100, 200, 300, 400 and 500, b at 250 and 500.
    clock.Advance(500);
    // At 500 both fall due: the older timer first.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a", "b", "a", "a", "a", "b"}));
    log.clear();
    a->SetEnabled(false);
    // An interval of 0 silences a timer just as disabling does, so neither logs during the next
    // 1000.
    b->SetInterval(0);
    clock.Advance(1000);
    EXPECT_TRUE(log.empty());
    a->SetEnabled(true);
    // Ticks missed while disabled are not made up: a fires once, 100 after being enabled again.
    clock.Advance(100);
    EXPECT_EQ(log, std::vector<std::string>{"a"});
    EXPECT_EQ(clock.Timers().size(), 2u);
    // A silent timer still counts as existing; destroying its handle is what removes it from the
    // clock.
    b.reset();
    EXPECT_EQ(clock.Timers().size(), 1u);
}

}  // namespace
}  // namespace zel::test
