// The settings, print, preview, route and help commands of the main window,
// the colour dialog without its window, the save under another application
// type and the data-maintenance commands.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/progfolder.h"
#include "editor/app_prof.h"
#include "editor/settings_commands.h"
#include "list_fixture.h"
#include "project/vqgene.h"
#include "platform/encoding.h"
#include "report/open_print_job.h"
#include "walls/vqrei46.h"

namespace zel::test {
namespace {

using SettingsTest = ListTest;

TEST_F(SettingsTest, XYBaseSuffixOnlyOnYes) {
    ASSERT_EQ(gModel.XYBase, 1);
    platform.messages->QueueAnswer(kResNo);
    w->MenuClick("mnuXY");
    EXPECT_EQ(Boxes(),
              (std::vector<std::string>{"現在のXY基準ｻﾌｨｯｸｽは、1 です。\r\n変更しますか？"}));
    EXPECT_EQ(platform.messages->asked()[0].title, "XY基準ｻﾌｨｯｸｽ変更");
    EXPECT_EQ(gModel.XYBase, 1);
    EXPECT_FALSE(platform.settings->Has("Print", "XYbase"));
    for (int16_t expected : {0, 1}) {
        platform.messages->QueueAnswer(kResYes);
        w->MenuClick("mnuXY");
        EXPECT_EQ(gModel.XYBase, expected);
        EXPECT_EQ(w->ui.Menu("mnuXY").caption,
                  " XY基準ｻﾌｨｯｸｽ=" + std::to_string(expected) + "(&F)");
        EXPECT_EQ(platform.settings->Get("Print", "XYbase", ""), std::to_string(expected));
    }
}

// Escaped, the weights dialog leaves no step to take back and no change
// mark; a weight changed in it is a step where the file stores the weights
// (the wall editions), and nothing where a save writes the same bytes.
TEST_F(SettingsTest, SeismicWeightsRegisterTheirUndoOnlyForAChange) {
    const struct {
        const char* fixture;
        bool change, step;
    } cases[] = {
        {"project/two_storey.vqh", false, false},
        {"project/two_storey.vqh", true, false},
        {"project/type1.zah", false, false},
        {"project/type1.zah", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fixture) + (c.change ? " changed" : " escaped"));
        Open(c.fixture);
        ASSERT_EQ(w->ui.Panel("cmd"), "");
        ASSERT_EQ(gModel.DataChangedState, 0);
        int shown = 0;
        w->dialogs.weight = [&] {
            ++shown;
            if (!c.change) return;
            VQGene& g = *Document()->Gene();
            g.WeightYuka(static_cast<int16_t>(g.WeightYuka() + 100));
        };
        w->MenuClick("mnuEWeight");
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(w->ui.Panel("cmd"), c.step ? "地震用重量設定(元に戻す)" : "");
        EXPECT_EQ(gModel.DataChangedState, c.step ? 2 : 0);
    }
}

TEST_F(SettingsTest, HelpHistoryAndLinkFilesBesideTheProgram) {
    const std::string folder = dir.File("program");
    std::filesystem::create_directories(folder + "/doc");
    SetProgramFolder(folder);
    struct Case {
        int16_t item;
        std::string file;
        std::string message;
    };
    const Case cases[] = {
        {0, folder + "/doc/zelwood3.html", "ヘルプファイル:"},
        {2, folder + "/history.txt", "改定履歴ファイル："},
        {5, folder + "/link.html", "リンクファイル："},
    };
    for (const Case& c : cases) {
        platform.messages->Clear();
        platform.desktop->opened.clear();
        w->MenuClick("mnuHelpSub(" + std::to_string(c.item) + ")");
        EXPECT_EQ(Boxes(),
                  (std::vector<std::string>{c.message + c.file + "\r\n\r\nが見つかりません。"}));
        EXPECT_TRUE(platform.desktop->opened.empty());
        WriteFileBytes(c.file, "x");
        platform.messages->Clear();
        w->MenuClick("mnuHelpSub(" + std::to_string(c.item) + ")");
        EXPECT_TRUE(Boxes().empty());
        ASSERT_FALSE(platform.desktop->opened.empty());
        EXPECT_EQ(platform.desktop->opened.back(), c.file);
        // No program to open it: the user is told where the file is.
        platform.desktop->result = false;
        w->MenuClick("mnuHelpSub(" + std::to_string(c.item) + ")");
        EXPECT_EQ(Boxes(), (std::vector<std::string>{
                               c.message + c.file +
                               "\r\n\r\nを開くプログラムが見つかりません。ブラウザなどで開いてください。"}));
        platform.desktop->result = true;
    }
    EXPECT_EQ(w->ui.Menu("mnuHelpSub(0)").caption, "ZEL-WOOD3のﾍﾙﾌﾟ(&C)...");
    // The help stands over the plan: with the cross-hair on, it rests.
    w->ui.MenuChecked("mnuCursor", true);
    w->Toolbar1_ButtonClick("help");
    EXPECT_EQ(w->ui.Control("txtMsg").text, "十字ｶｰｿﾙの復活は、ここをｸﾘｯｸしてください。");
    EXPECT_EQ(w->HelpHint(), 1);
    // The maker's pages have no address: hidden.
    EXPECT_FALSE(w->ui.Menu("mnuHelpSub(4)").visible);
    int about = 0;
    w->dialogs.about = [&] { ++about; };
    w->MenuClick("mnuHelpSub(7)");
    EXPECT_EQ(about, 1);
}

TEST_F(SettingsTest, PreviewRouteAndPrintItemsPassTheirIndex) {
    // The route items print the installation's texts as a job of their own.
    auto out = std::make_shared<ScriptedPrintOutput>();
    PlatformServices s;
    s.printOutput = out;
    Platform::Install(s);
    std::filesystem::create_directories(dir.File("prog/database"));
    WriteFileBytes(dir.File("prog/database/checklist.txt"),
                   Utf8ToCp932("一覧の一行目\r\n二行目\r\n").text);
    SetProgramFolder(dir.File("prog"));
    w->MenuClick("mnuRootSub(5)");  // the separator
    EXPECT_TRUE(out->delivered.empty());
    w->MenuClick("mnuRootSub(7)");
    ASSERT_EQ(out->delivered.size(), 1u);
    EXPECT_EQ(ReportPrintEngine().LastError(), 0);
    bool first = false;
    for (const auto& t : PageTexts(out->delivered[0].doc.pages.at(0))) first |= t == "一覧の一行目";
    EXPECT_TRUE(first);
    std::vector<int16_t> modes;
    w->dialogs.printConditions = [&](int16_t mode) { modes.push_back(mode); };
    w->MenuClick("mnuPrint(0)");
    w->mnuFilePrint_Click(3);  // the hidden margin item
    EXPECT_EQ(modes, (std::vector<int16_t>{0, 3}));
    // Item 0 of the preview menu is chapter 1 of the report, a job of its own.
    w->MenuClick("mnuPreview(0)");
    ASSERT_EQ(out->delivered.size(), 2u);
    bool gene = false;
    for (const auto& t : PageTexts(out->delivered[1].doc.pages.at(0))) gene |= t == "1. 一般事項";
    EXPECT_TRUE(gene);
}

// The print button and the printer item name the default printer; the
// system's print queues are read for it once the window has painted itself,
// not while it starts.
TEST_F(SettingsTest, PrintButtonTipNamesTheDefaultPrinterOnceTheWindowShows) {
    struct Counting : ScriptedPrintOutput {
        std::vector<std::string> Printers() override {
            ++listed;
            return ScriptedPrintOutput::Printers();
        }
        int listed = 0;
    };
    auto out = std::make_shared<Counting>();
    out->printers = {{"Office", PaperInfo{}}, {kPdfPrinterName, PaperInfo{}}};
    PlatformServices s = Platform::Installed();
    s.printOutput = out;
    Platform::Install(s);
    w->MruListSet();
    ASSERT_NE(w->ui.Button(UiBar::kToolbar1, "print"), nullptr);
    EXPECT_EQ(out->listed, 0);
    EXPECT_NE(w->ui.Button(UiBar::kToolbar1, "print")->tooltip, "一貫印刷(Office)");
    EXPECT_NE(w->ui.Menu("mnuFilePrint(4)").caption, "プリンターの設定 ( Office )");
    w->WindowFirstPainted();
    EXPECT_EQ(out->listed, 1);
    EXPECT_EQ(w->ui.Button(UiBar::kToolbar1, "print")->tooltip, "一貫印刷(Office)");
    EXPECT_EQ(w->ui.Menu("mnuFilePrint(4)").caption, "プリンターの設定 ( Office )");
    // Shown, the list is set at once.
    out->printers.front().first = "Studio";
    w->MruListSet();
    EXPECT_EQ(w->ui.Button(UiBar::kToolbar1, "print")->tooltip, "一貫印刷(Studio)");
}

TEST_F(SettingsTest, GeneralItemsTakeTheCalculationsBack) {
    w->CalcFlag(110);
    w->dialogs.gene = [] {
        Document()->Gene()->Project("改名邸");
        return int16_t{1};
    };
    w->MenuClick("mnuEditSub(0)");
    EXPECT_EQ(w->CalcFlag(), 0);
    EXPECT_EQ(w->ui.Panel("cmd"), "一般事項(元に戻す)");
}

TEST_F(SettingsTest, DataDeletionRegistersItsUndoOnlyWhenItDeleted) {
    // A column on the roof level of a two-storey plan is surplus.
    Show(1, kind::kColm);
    MemberSet(kind::kColm, 3, 1, Rec(3, 3));
    platform.messages->QueueAnswer(kResNo);
    w->MenuClick("mnuEditDataDel");
    EXPECT_NE(w->ui.Panel("cmd"), "不要データ削除(元に戻す)");
    EXPECT_EQ(MemberCount(kind::kColm, 3), 1);
    platform.messages->QueueAnswer(kResYes);
    w->MenuClick("mnuEditDataDel");
    EXPECT_EQ(MemberCount(kind::kColm, 3), 0);
    EXPECT_EQ(w->ui.Panel("cmd"), "不要データ削除(元に戻す)");
}

// ---- the colour dialog ----

TEST_F(SettingsTest, ColourDialog) {
    AppProfForm f;
    f.FormLoad();
    EXPECT_FALSE(f.orgEnabled);
    EXPECT_EQ(f.Entry(), 1);  // "柱"
    // 256 is refused, 255 taken.
    EXPECT_FALSE(f.txtRGB_Change(0, "256"));
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"0から255までの値"}));
    EXPECT_FALSE(f.txtRGB_Change(0, "-1"));
    EXPECT_TRUE(f.txtRGB_Change(0, "255"));
    EXPECT_TRUE(f.txtRGB_Change(1, "0"));
    EXPECT_TRUE(f.txtRGB_Change(2, "16"));
    EXPECT_EQ(f.rgbColour, 255 + (16 << 16));
    // "棟" takes the mixed colour: slot 11 alone changes.
    const CadColorTable before = f.table;
    int ridge = -1;
    for (size_t i = 0; i < ColourMemberList().size(); ++i)
        if (ColourMemberList()[i].text == "棟") ridge = static_cast<int>(i);
    ASSERT_GE(ridge, 0);
    f.cmbMem_Click(ridge);
    EXPECT_EQ(f.Entry(), 11);
    f.picRGB_Click();
    EXPECT_EQ(f.lblRGB, "255   0  16");
    EXPECT_EQ(f.lblRGBlong, std::to_string(255 + (16 << 16)));
    f.cmdColorSet_Click();
    for (size_t i = 1; i < f.table.size(); ++i)
        EXPECT_EQ(f.table[i], i == 11 ? 255 + (16 << 16) : before[i]) << i;
    EXPECT_TRUE(f.orgEnabled);
    f.cmdOK_Click();
    EXPECT_EQ(platform.settings->Get("Cad", "11", ""), std::to_string(255 + (16 << 16)));
    EXPECT_EQ(platform.settings->Get("Cad", "70", ""), std::to_string(f.table[70]));
    EXPECT_EQ(platform.settings->Get("Cad", "Count", ""), "70");

    // Pure black is "not set": it reads back as the default; the darkest
    // sample is 000001.
    CadColorTable t{};
    CadColorTableGet(t, 0);
    t[2] = 0;
    CadColorTableSave(t);
    CadColorTable back{}, defaults{};
    CadColorTableGet(back, 0);
    CadColorDefaults(defaults);
    EXPECT_EQ(back[2], defaults[2]);
    EXPECT_EQ(ColourSamples()[40], 0x000001);

    // "標準に戻す" empties section Cad at once, other values included.
    platform.settings->Save("Cad", "CrossHair", "1");
    AppProfForm g;
    g.FormLoad();
    EXPECT_TRUE(g.orgEnabled);
    g.cmdOrg_Click();
    EXPECT_FALSE(platform.settings->Has("Cad", "11"));
    EXPECT_FALSE(platform.settings->Has("Cad", "CrossHair"));
    EXPECT_EQ(g.table[11], defaults[11]);
    EXPECT_FALSE(g.orgEnabled);
    // The samples: the background entry takes its colour on the plan.
    g.Option1_Click(1);
    g.cmbSelect_Click(2);
    EXPECT_EQ(g.Entry(), 32);
    g.picColorList_Click(0);
    EXPECT_EQ(g.baseColour, 0xFFFFFF);
    EXPECT_EQ(g.HelpLine("picBase"), "伏図の設定されている色です。左ｸﾘｯｸでｶﾗｰ調整の伏図に設定");
    g.cmbSelect_Click(5);
    EXPECT_TRUE(g.CrossHairPreview());
}

// ---- the application change ----

class AppChangeTest : public SettingsTest {
protected:
    std::string Saved(const std::string& name) { return dir.File(name); }
};

TEST_F(AppChangeTest, WallQuantityProjectBecomesAllowableStress) {
    CurrentAppType = 0;
    w->AppFileOpen(DataPath("project/type1.zah"));
    ASSERT_EQ(CurrentAppType, kAppVedodiza);
    ASSERT_LT(gModel.StoreyCount, 3);
    platform.messages->Clear();
    platform.fileDialogs->QueueAnswer(Saved("changed.vqh"), 1);
    platform.messages->QueueAnswer(kResNo);   // no reference file
    platform.messages->QueueAnswer(kResYes);  // the general items
    int gene = 0;
    w->dialogs.gene = [&] {
        ++gene;
        return int16_t{0};
    };
    w->MenuClick("mnuFileAppChangeSave");
    EXPECT_EQ(CurrentAppType, kAppQWood);
    EXPECT_EQ(w->AllowableStress(), 1);
    ASSERT_GE(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[0], "参考の既存設定ファイルまたはプロジェクトファイルを読み込みますか?");
    EXPECT_EQ(Boxes()[1], "一般事項設定フォームを表示しますか?");
    EXPECT_EQ(gene, 1);
    EXPECT_TRUE(std::filesystem::exists(Saved("changed.vqh")));
    EXPECT_EQ(Document()->FileName(), Saved("changed.vqh"));
    EXPECT_EQ(gModel.DataChangedState, 0);
    EXPECT_EQ(EasyMode, 0);
}

TEST_F(AppChangeTest, AllowableStressProjectBecomesWallQuantity) {
    platform.fileDialogs->QueueAnswer(Saved("changed.zah"), 2);
    platform.messages->QueueAnswer(kResNo);
    w->MenuClick("mnuFileAppChangeSave");
    EXPECT_EQ(CurrentAppType, kAppVedodiza);
    EXPECT_EQ(w->AllowableStress(), 0);
    // Only the weight question: no reference file is offered.
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes()[0], "重量関係のプロパティを初期化しますか？");
    for (const std::string& b : Boxes()) EXPECT_EQ(b.find("参考の"), std::string::npos);
    EXPECT_EQ(gModel.MixStructureKind, 0);
    EXPECT_EQ(gModel.DataChangedState, 0);
}

// The file is written after the weight question: with はい it holds the
// initialised unit weights (the defaults of the sample's heavy roof: roof
// 950, floor 1500, wall 650 N/m²), with いいえ the values the members had.
// Reopened, its members carry them; the project is saved as it stands.
TEST_F(AppChangeTest, TheWrittenFileHoldsTheWeightsOfTheAnswer) {
    auto first = [](int kind, int level) { return gMembers.plain[static_cast<size_t>(kind)].At(level, 1).p1; };
    const struct {
        const char* file;
        int16_t filter, type;
        int answer;
    } cases[] = {
        {"changed.zah", 2, kAppVedodiza, kResYes},
        {"changed.hai", 3, kAppVivozorud, kResYes},
        {"kept.zah", 2, kAppVedodiza, kResNo},
    };
    for (const auto& c : cases) {
        CurrentAppType = kAppQWood;
        ASSERT_EQ(w->AppFileOpen(std::string(ZEL_TEST_DATA) + "/../../sample/sample_2.vqh"), 1)
            << c.file;
        ASSERT_EQ(CurrentAppType, kAppQWood);
        const float wall = first(kind::kWall, 1), floor = first(kind::kEyuka, 1),
                    roof = first(kind::kEyane, 3);
        platform.messages->Clear();
        platform.fileDialogs->QueueAnswer(Saved(c.file), c.filter);
        platform.messages->QueueAnswer(c.answer);
        w->MenuClick("mnuFileAppChangeSave");
        ASSERT_EQ(CurrentAppType, c.type) << c.file;
        EXPECT_EQ(Boxes().at(0), "重量関係のプロパティを初期化しますか？");
        EXPECT_EQ(gModel.DataChangedState, 0) << c.file;
        CurrentAppType = 0;
        ASSERT_EQ(w->AppFileOpen(Saved(c.file)), 1) << c.file;
        EXPECT_EQ(CurrentAppType, c.type);
        if (c.answer == kResYes) {
            EXPECT_EQ(first(kind::kEyane, 3), 950.0f) << c.file;
            EXPECT_EQ(first(kind::kEyuka, 1), 1500.0f) << c.file;
            EXPECT_EQ(first(kind::kWall, 1), 650.0f) << c.file;
        } else {
            EXPECT_EQ(first(kind::kEyane, 3), roof) << c.file;
            EXPECT_EQ(first(kind::kEyuka, 1), floor) << c.file;
            EXPECT_EQ(first(kind::kWall, 1), wall) << c.file;
        }
    }
}

TEST_F(AppChangeTest, CancelledOrOtherExtension) {
    const int16_t type = CurrentAppType;
    platform.fileDialogs->QueueAnswer(std::nullopt);
    platform.messages->QueueAnswer(kResNo);
    const int16_t state = gModel.DataChangedState;
    w->MenuClick("mnuFileAppChangeSave");
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"ｷｬﾝｾﾙされました\r\n再度実行しますか？"}));
    EXPECT_EQ(platform.messages->asked()[0].title, "保存ﾌｧｲﾙ名の設定");
    EXPECT_EQ(CurrentAppType, type);
    EXPECT_EQ(gModel.DataChangedState, state);
    // Another extension keeps the type and still saves.
    platform.messages->Clear();
    platform.fileDialogs->QueueAnswer(Saved("kept.dat"), 1);
    platform.messages->QueueAnswer(kResNo);
    platform.messages->QueueAnswer(kResNo);
    w->MenuClick("mnuFileAppChangeSave");
    EXPECT_EQ(CurrentAppType, type);
    EXPECT_TRUE(std::filesystem::exists(Saved("kept.dat")));
    EXPECT_EQ(gModel.DataChangedState, 0);
}

}  // namespace
}  // namespace zel::test
