// The print dialog's settings without the dialog: margins, logo mark,
// printer and cover keys, date and the plan-figure scale.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "platform/platform.h"
#include "print/vq_print.h"
#include "report/figures/plan_figure.h"
#include "report/print_settings.h"
#include "test_support.h"

namespace zel {
namespace {

using test::ScriptedPlatform;
using Texts = std::array<std::string, 4>;

// Calls the print dialog's settings functions directly, with texts as a user would type them. A
// result can land in three places, the settings store, the VqPrint engine and the global dialog
// state, and the tests compare those that matter to them. Refusals are read from the scripted
// messages. The dialog state is shared between tests, so it is reset before and after each one,
// while the scripted platform and the engine are made anew.
class PrintSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        PrintDialogStateReset();
        engine = std::make_unique<VqPrint>();
    }
    void TearDown() override { PrintDialogStateReset(); }
    std::string Stored(const std::string& section, const std::string& key) const {
        return platform.settings->Has(section, key) ? platform.settings->Get(section, key) : "<none>";
    }
    // Declared before the engine and so destroyed after it.
    ScriptedPlatform platform;
    std::unique_ptr<VqPrint> engine;
    // With zero printer margins the four comparisons with the printer cannot refuse a positive
    // margin.
    const PrintMargins noPrinter{0, 0, 0, 0};
};

// Texts and printer margins both run top, bottom, left, right. The refused sets miss by little:
// bottom 13 leaves 297 - 15 - 13 = 269 mm, left 21 leaves 210 - 21 - 10 = 179 mm, and a bottom of
// 12 is under a printer's 12.5.
TEST_F(PrintSettingsTest, MarginSetsAreCheckedRuleByRule) {
    const std::string table = "\r\n表形式のページで不具合が生じるかも知れません。";
    struct Case {
        Texts texts;
        PrintMargins printer;
        std::string refusal;  // empty: accepted
    } cases[] = {
        // 297 - 15 - 12 = 270 and 210 - 20 - 10 = 180: exactly enough.
        {{"15", "12", "20", "10"}, {0, 0, 0, 0}, ""},
        {{"15", "13", "20", "10"}, {0, 0, 0, 0}, "高さ方向の印刷可能範囲を270mm 確保ください。" + table},
        {{"15", "12", "21", "10"}, {0, 0, 0, 0}, "巾方向の印刷可能範囲を180mm 確保ください。" + table},
        {{"14", "12", "20", "10"}, {0, 0, 0, 0}, "上ﾏｰｼﾞﾝはﾍｯﾀﾞｰ印刷範囲として 15mm 確保ください。"},
        {{"15", "12", "20", "10"}, {16, 0, 0, 0}, "上ﾏｰｼﾞﾝがﾌﾟﾘﾝﾀ上ﾏｰｼﾞﾝより小さいです。"},
        {{"15", "12", "20", "10"}, {4, 12.5f, 0, 0}, "下ﾏｰｼﾞﾝがﾌﾟﾘﾝﾀ下ﾏｰｼﾞﾝより小さいです。"},
        {{"15", "12", "5", "10"}, {4, 4, 6.35f, 0}, "左ﾏｰｼﾞﾝがﾌﾟﾘﾝﾀ左ﾏｰｼﾞﾝより小さいです。"},
        {{"15", "12", "20", "3"}, {4, 4, 4, 4.23f}, "右ﾏｰｼﾞﾝがﾌﾟﾘﾝﾀ右ﾏｰｼﾞﾝより小さいです。"},
        // The first rule broken is the one told.
        {{"10", "30", "20", "10"}, {12, 0, 0, 0}, "上ﾏｰｼﾞﾝはﾍｯﾀﾞｰ印刷範囲として 15mm 確保ください。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.texts[0] + "/" + c.texts[1] + "/" + c.texts[2] + "/" + c.texts[3]);
        // The message list grows through the whole loop, so each case is measured against its
        // length just before the call.
        const size_t before = platform.messages->asked().size();
        EXPECT_EQ(MargeCheck(c.texts, c.printer, *engine), c.refusal.empty() ? 1 : 0);
        if (c.refusal.empty()) {
            EXPECT_EQ(platform.messages->asked().size(), before);
        } else {
            // One message even when several rules are broken. In the last case top 10 is under 15,
            // under the printer's 12, and leaves only 297 - 10 - 30 = 257 mm, yet just the header
            // rule is told. The assertion also guards back() below.
            ASSERT_EQ(platform.messages->asked().size(), before + 1);
            EXPECT_EQ(platform.messages->asked().back().text, c.refusal);
        }
    }
}

TEST_F(PrintSettingsTest, ARefusedSetKeepsThePreviousMargins) {
    // 297 - 15 - 5 = 277 and 210 - 12 - 8 = 190, so the set is accepted and goes to the store, the
    // engine and the dialog state.
    ASSERT_EQ(MargeCheck({"15", "5", "12", "8"}, noPrinter, *engine), 1);
    EXPECT_EQ(Stored("Print", "BottomMarge"), "5");
    EXPECT_EQ(Stored("Print", "LeftMarge"), "12");
    EXPECT_FLOAT_EQ(engine->BottomMargin(), 5);
    EXPECT_FLOAT_EQ(engine->RightMargin(), 8);
    EXPECT_FLOAT_EQ(PrintDialogState().margins.left, 12);

    // Only the bottom differs, and 297 - 15 - 13 = 269 is too little. A set written before it was
    // checked would show up as 13 in one of the three places.
    EXPECT_EQ(MargeCheck({"15", "13", "12", "8"}, noPrinter, *engine), 0);
    EXPECT_EQ(Stored("Print", "BottomMarge"), "5");
    EXPECT_FLOAT_EQ(engine->BottomMargin(), 5);
    EXPECT_FLOAT_EQ(PrintDialogState().margins.bottom, 5);
    EXPECT_EQ(MargeTexts(), (Texts{"15", "5", "12", "8"}));
}

// Boxes 0 to 3 are top, bottom, left and right. Both ends of a range are allowed: top 5 to 15,
// bottom 3 to 15, left up to 25, right up to 15. Text that is not wholly a plain number is
// refused, as "1２" with its full-width digit.
TEST_F(PrintSettingsTest, MarginBoxesTakeTheirRangesAndNeverZero) {
    struct Case {
        int box;
        std::string text;
        bool accepted;
    } cases[] = {
        {0, "15", true}, {0, "16", false}, {0, "5", true},  {0, "4.9", false}, {0, "0", false},
        {1, "3", true},  {1, "15", true},  {1, "0", false}, {1, "2", false},   {2, "25", true},
        {2, "26", false}, {2, "0", false}, {3, "0", false}, {3, "0.5", true},  {3, "15", true},
        {3, "16", false}, {1, "1２", false}, {2, "abc", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.box) + " " + c.text);
        const size_t before = platform.messages->asked().size();
        // Here 0 means accepted and -1 refused, unlike MargeCheck, where 1 is accepted and 0
        // refused.
        EXPECT_EQ(MargeInputCheck(c.box, c.text), c.accepted ? 0 : -1);
        EXPECT_EQ(platform.messages->asked().size(), before + (c.accepted ? 0 : 1));
    }
    // Top: the box allows at most 15 and the page check wants at least 15.
    for (const char* top : {"5", "14", "15"}) {
        const bool box = MargeInputCheck(0, top) == 0;
        const bool page = MargeCheck({top, "12", "20", "10"}, noPrinter, *engine) == 1;
        EXPECT_EQ(box && page, std::string(top) == "15") << top;
    }
    // This message comes from the page check of "14"; the round with "15" passed both checks and
    // added none.
    EXPECT_EQ(platform.messages->asked().back().text,
              "上ﾏｰｼﾞﾝはﾍｯﾀﾞｰ印刷範囲として 15mm 確保ください。");
    // Zero has a message of its own, apart from the one for a range.
    MargeInputCheck(3, "0");
    EXPECT_EQ(platform.messages->asked().back().text, "0 の入力は許されません。");
}

TEST_F(PrintSettingsTest, StoredMarginsDefaultAndPrinterMarginsComeFromItsPaper) {
    // Nothing is stored yet, so these are the defaults.
    EXPECT_EQ(MargeTexts(), (Texts{"15", "12", "20", "10"}));
    auto out = std::make_shared<ScriptedPrintOutput>();
    out->printers = {{"Laser", PaperInfo{210, 297, 4.233, 4.2, 6.35, 5.999}}, {"PDF", PaperInfo{}}};
    PlatformServices s;
    s.printOutput = out;
    Platform::Install(s);
    const PrintMargins laser = PrinterPaperMargins("Laser");
    // The paper's figures run left, top, right, bottom and are cut to two decimals, not rounded:
    // 4.233 becomes 4.23 and 5.999 becomes 5.99, not 6.00.
    EXPECT_FLOAT_EQ(laser.left, 4.23f);
    EXPECT_FLOAT_EQ(laser.top, 4.2f);
    EXPECT_FLOAT_EQ(laser.right, 6.35f);
    EXPECT_FLOAT_EQ(laser.bottom, 5.99f);
    const PrintMargins pdf = PrinterPaperMargins("PDF");
    EXPECT_EQ(pdf.top + pdf.bottom + pdf.left + pdf.right, 0);
}

// Order 0 puts the bitmap first and keeps the slash even without one, so "/設計室" still reads as
// text in second place. Order 1 puts the text first and drops the slash when no bitmap follows.
// The width and height are written only behind a bitmap name.
TEST_F(PrintSettingsTest, LogoMarkIsComposedInEitherOrder) {
    struct Case {
        int16_t order;
        std::string bitmap, text, mark;
    } cases[] = {
        {0, "C:/logo.bmp", "設計室", "C:/logo.bmp 30 10/設計室"},
        {1, "C:/logo.bmp", "設計室", "設計室/C:/logo.bmp 30 10"},
        {0, "", "設計室", "/設計室"},
        {1, "", "設計室", "設計室"},
        {0, "", "", "/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RogoMarkCompose(c.order, c.bitmap, "30", "10", c.text), c.mark) << c.mark;
}

TEST_F(PrintSettingsTest, LogoApplyReachesTheEngineAndTheTickBox) {
    // Neither bitmap nor text: "ﾛｺﾞ" unticked and disabled.
    RogoFields f = RogoFieldsFromEngine(*engine);
    EXPECT_FALSE(f.enabled);
    EXPECT_FALSE(f.ticked);
    const std::string mark = RogoMarkCompose(0, "", "", "", "構造設計室");
    // True means there is a logo to print, from a bitmap or a text; the bare "/" at the end gives
    // false.
    EXPECT_TRUE(RogoApply(mark, "", "構造設計室", *engine));
    EXPECT_EQ(engine->RogoMark(), "/構造設計室");
    f = RogoFieldsFromEngine(*engine);
    EXPECT_EQ(f.text, "構造設計室");
    EXPECT_TRUE(f.enabled);
    // A bitmap that does not exist still names the file.
    EXPECT_TRUE(RogoApply("missing.bmp 30 10/", "missing.bmp", "", *engine));
    f = RogoFieldsFromEngine(*engine);
    EXPECT_EQ(f.bitmap, "missing.bmp");
    EXPECT_EQ(f.width, "30");
    EXPECT_EQ(f.height, "10");
    EXPECT_FALSE(RogoApply("/", "", "", *engine));
}

TEST_F(PrintSettingsTest, LogoPreviewSizeLimits) {
    // The limit itself is allowed. A result of 0 stands for a size that is refused, so "0" and
    // "70.5" look alike to the caller.
    EXPECT_EQ(RogoPreviewWidth("70"), 70);
    EXPECT_EQ(RogoPreviewWidth("70.5"), 0);
    EXPECT_EQ(RogoPreviewWidth("0"), 0);
    // Top 15 with a printer top of 4: the header band leaves 9 mm.
    EXPECT_EQ(RogoPreviewHeight("9", 15, 4), 9);
    EXPECT_EQ(RogoPreviewHeight("9.1", 15, 4), 0);
}

TEST_F(PrintSettingsTest, PrinterKeysAreWrittenAndDeletedAsTheTickSays) {
    PrinterAlwaysSave(true);
    // The number is saved whatever the tick says; the name is saved only when the last argument is
    // true.
    PrinterChoiceSave(2, "Laser", true);
    EXPECT_EQ(Stored("Print", "chkPrinter"), "1");
    EXPECT_EQ(Stored("Print", "chkPrinterValue"), "1");
    EXPECT_EQ(Stored("Print", "PrinterName"), "Laser");
    EXPECT_EQ(Stored("Print", "PrinterNo"), "2");
    // Unticking removes both tick keys and the printer name, but the number stays.
    PrinterAlwaysSave(false);
    EXPECT_EQ(Stored("Print", "chkPrinter"), "<none>");
    EXPECT_EQ(Stored("Print", "chkPrinterValue"), "<none>");
    EXPECT_EQ(Stored("Print", "PrinterName"), "<none>");
    EXPECT_EQ(Stored("Print", "PrinterNo"), "2");
    // Deleting what is not there is no error.
    PrinterAlwaysSave(false);
    PrinterChoiceSave(1, "Other", false);
    EXPECT_EQ(Stored("Print", "PrinterName"), "<none>");
    EXPECT_EQ(Stored("Print", "PrinterNo"), "1");
    // Does both in one call: saves the number and sets the tick again.
    PrinterAlwaysGesture(3);
    EXPECT_EQ(Stored("Print", "PrinterNo"), "3");
    EXPECT_EQ(Stored("Print", "chkPrinter"), "1");
}

TEST_F(PrintSettingsTest, CoverTextsAreRegisteredOrForgotten) {
    EXPECT_EQ(CoverTitleStored(), "構 造 計 算 書");
    EXPECT_EQ(CoverDesignerStored(), "");
    CoverRegister(true, "構造計算書（木造）", "一級建築士事務所\r\n東京都");
    EXPECT_EQ(Stored("Cover", "Title"), "構造計算書（木造）");
    // The line break is stored as a backtick and turned back on reading. The dialog state keeps
    // the stored form, so it must not be shown as it is.
    EXPECT_EQ(Stored("Cover", "Designer"), "一級建築士事務所`東京都");
    EXPECT_EQ(CoverDesignerStored(), "一級建築士事務所\r\n東京都");
    EXPECT_EQ(PrintDialogState().designer, "一級建築士事務所`東京都");
    // Without the tick both keys are deleted, yet the title still reaches the dialog state for
    // this session. The next stored read gives the default again.
    CoverRegister(false, "別の題", "");
    EXPECT_EQ(Stored("Cover", "Title"), "<none>");
    EXPECT_EQ(Stored("Cover", "Designer"), "<none>");
    EXPECT_TRUE(platform.settings->GetAll("Cover").empty());
    EXPECT_EQ(PrintDialogState().coverTitle, "別の題");
    EXPECT_EQ(CoverTitleStored(), "構 造 計 算 書");
}

TEST_F(PrintSettingsTest, DateBookmarksAndWhiteText) {
    EXPECT_EQ(PrintDateStored(), 0);
    // Not a number, above the range, below it, and empty: all fall back to 0, the same as a
    // missing key.
    for (const char* v : {"x", "3", "-1", ""}) {
        platform.settings->Save("Print", "Date", v);
        EXPECT_EQ(PrintDateStored(), 0) << v;
    }
    PrintDateSave(2);
    EXPECT_EQ(Stored("Print", "Date"), "2");
    EXPECT_EQ(PrintDateStored(), 2);

    EXPECT_TRUE(WhiteChrStored());
    WhiteChrSave(false, *engine);
    EXPECT_EQ(engine->WhiteChr(), 0);
    EXPECT_EQ(Stored("Print", "WhiteChr"), "0");

    // The stored sense is reversed: saving false writes "0", which reads back as visible, while a
    // missing key reads as hidden.
    EXPECT_FALSE(MarkerVisibleStored());
    MarkerSave(false);
    EXPECT_TRUE(MarkerVisibleStored());
    EXPECT_EQ(Stored("Print", "PageMaker"), "0");

    EXPECT_EQ(SioriFontSizeStored(), "6");
    // With no key the style is 2; saving with true makes it 1, in the store and in the engine.
    EXPECT_EQ(SioriFontStyleStored(), 2);
    SioriFontSave("8", true, *engine);
    EXPECT_EQ(Stored("Print", "PageMakerMinFontSize"), "8");
    EXPECT_EQ(Stored("Print", "PageMakerFontStyle"), "1");
    EXPECT_EQ(engine->MarkerFontStyle(), 1);
}

TEST_F(PrintSettingsTest, PlanFigureScaleLivesInMemoryOnly) {
    // The scale is global and PrintSettingsTest does not set it, so the old value is kept and put
    // back at the end.
    const int16_t kept = GetPrintScale();
    SetPrintScale(2);
    EXPECT_EQ(GetPrintScale(), 2);
    SetPrintScale(5);  // not an option
    EXPECT_EQ(GetPrintScale(), 2);
    // Neither the accepted 2 nor the ignored 5 left a key behind. This holds only while nothing
    // else in the test saves to "Print".
    EXPECT_TRUE(platform.settings->GetAll("Print").empty());
    SetPrintScale(kept);
}

}  // namespace
}  // namespace zel
