// The diaphragm specification list: the .hor reader, the current file, the
// record sets, the project keys and the printed table.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../specs/spec_fixture.h"
#include "horizontal/vqhorizon.h"
#include "member_builders.h"
#include "model/model_reset.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "platform/print_document.h"
#include "print/chapter_job.h"
#include "print/vq_print.h"

namespace zel::test {
namespace {

class HorizonListTest : public SpecTest {
protected:
    static constexpr const char* kHead =
        "HORIZON = HORIZON\nメモ\n略称,区分,⊿Qaの値,仕様\n[Data]\n";
    VQHorizon h;
};

TEST_F(HorizonListTest, ReadsTheFileAndItsMarkersInAnyCase) {
    std::string path = Write("a.hor",
                             "horizon = horizon\nメモ\n略称\n[data]\nA,1, 3.92,床`合板\n"
                             "B,2,1.37,屋根\neof\nEOF\nC,3,1,after the end\n");
    ASSERT_TRUE(h.SiyouListRead(path));
    ASSERT_EQ(h.Count(), 3);  // the lower-case end marker is a record
    EXPECT_EQ(h.Name(1), "A");
    EXPECT_EQ(h.Kubun(1), 1);
    EXPECT_FLOAT_EQ(h.Value(1), 3.92f);
    EXPECT_EQ(h.Siyou(1), "床\r\n合板");
    EXPECT_EQ(h.SiyouList(1), "A,1, 3.92,床`合板");
    EXPECT_EQ(h.Name(3), "eof");
    EXPECT_EQ(h.Name(4), "");
    EXPECT_FLOAT_EQ(h.Value(0), 0);
    // Short lines and text where a number belongs leave fields empty or 0.
    path = Write("b.hor", std::string(kHead) + "A\n\nB,x,y\n");
    ASSERT_TRUE(h.SiyouListRead(path));
    ASSERT_EQ(h.Count(), 3);
    EXPECT_EQ(h.Kubun(1), 0);
    EXPECT_EQ(h.Name(2), "");
    EXPECT_FLOAT_EQ(h.Value(3), 0);
    EXPECT_EQ(Boxes(), "");
}

TEST_F(HorizonListTest, FilesThatLeaveTheListAsItWas) {
    std::string good = Write("good.hor", std::string(kHead) + "A,1,3.92,x\nEOF\n");
    ASSERT_TRUE(h.SiyouListRead(good));
    struct Case {
        const char* name;
        std::string bytes;
        const char* box;  // part of the box text; null: the answer window
    };
    std::string many = "HORIZON\r\nm\r\n[Data]\r\n";
    for (int i = 0; i < 32768; ++i) many += "A,1,1,x\r\n";
    const Case cases[] = {
        {"foreign.hor", "EWALLLIST2\r\n[Data]\r\nA,1,3.92,x\r\n",
         "水平構面仕様設定ファイルではありません。"},
        {"empty.hor", "HORIZON = HORIZON\r\nm\r\nc\r\n[Data]\r\nEOF\r\n", nullptr},
        {"binary.hor", std::string("HORIZON\r\n[Data]\r\nA,\0,1\r\n", 21),
         "テキストファイルではありません"},
        {"many.hor", many, "32767"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform.messages->Clear();
        answers->shown.clear();
        WriteFileBytes(dir.File(c.name), c.bytes);
        std::string path = dir.File(c.name);
        EXPECT_FALSE(h.SiyouListRead(path));
        EXPECT_EQ(h.Count(), 1);
        EXPECT_EQ(h.Name(1), "A");
        if (c.box) {
            EXPECT_NE(Boxes().find(c.box), std::string::npos) << Boxes();
        } else {
            EXPECT_EQ(Shown().rfind("水平構面のファイルの読み込みに失敗しました。\r\n"
                                    "水平構面のファイルを再設定してください。\r\n",
                                    0),
                      0u)
                << Shown();
        }
    }
    // A missing file names itself.
    platform.messages->Clear();
    std::string missing = dir.File("missing.hor");
    EXPECT_FALSE(h.SiyouListRead(missing));
    EXPECT_EQ(Boxes(), missing + "が見つかりません。\n");
}

TEST_F(HorizonListTest, TheCurrentFile) {
    // An empty name reads nothing while the list holds specifications.
    h.SiyouListSet(0, "A,1,3.92,x");
    std::string none;
    EXPECT_FALSE(h.SiyouListRead(none));
    EXPECT_EQ(h.Count(), 1);
    // Empty: the sample under the program folder.
    Ship({"sample.hor"});
    h.CountClear();
    ASSERT_TRUE(h.SiyouListRead(none));
    EXPECT_EQ(h.Name(1), "F1");
    EXPECT_FLOAT_EQ(h.Value(1), 3.92f);
    EXPECT_EQ(h.Kubun(h.Count()), 3);
    EXPECT_EQ(h.SiyouList(1).substr(0, 10), "F1,1, 3.92");
    // A registered file that no longer exists still wins.
    const std::string gone = dir.File("gone.hor");
    platform.settings->Save("HORIZON", "FileName", gone);
    h.CountClear();
    EXPECT_FALSE(h.SiyouListRead(none));
    EXPECT_NE(Boxes().find("水平構面の仕様のファイルが存在しません。"), std::string::npos);
    EXPECT_NE(Boxes().find(gone + "が見つかりません。"), std::string::npos);
    // The let keeps only an existing file or the empty name.
    h.SiyouListFileName(gone);
    platform.settings->Save("HORIZON", "FileName", "");
    EXPECT_EQ(h.SiyouListFileName(), prog.File("database/sample.hor"));
}

TEST_F(HorizonListTest, SetsReplaceWholeRecords) {
    h.SiyouListSet(0, "");
    EXPECT_EQ(h.Count(), 0);
    h.SiyouListSet(0, "A,1,3.92,x`y");
    ASSERT_EQ(h.Count(), 1);
    EXPECT_EQ(h.Kubun(1), 1);
    EXPECT_FLOAT_EQ(h.Value(1), 3.92f);
    EXPECT_EQ(h.Siyou(1), "x\r\ny");
    // A shorter line at the same place keeps nothing of the old record.
    h.SiyouListSet(1, "B");
    EXPECT_EQ(h.Name(1), "B");
    EXPECT_FLOAT_EQ(h.Value(1), 0);
    EXPECT_EQ(h.Kubun(1), 0);
    EXPECT_EQ(h.Siyou(1), "");
    // An index beyond the count appends; a clear starts again from 1.
    h.SiyouListSet(7, "C,2.6,1,z");
    EXPECT_EQ(h.Count(), 2);
    EXPECT_EQ(h.Kubun(2), 3);
    // Numbers beyond any class or single value read as 0.
    h.SiyouListSet(0, "H,1e300,1e40,x");
    EXPECT_EQ(h.Kubun(3), 0);
    EXPECT_FLOAT_EQ(h.Value(3), 0);
    h.CountClear();
    h.SiyouListSet(0, "D,1,2,w");
    EXPECT_EQ(h.Count(), 1);
    EXPECT_EQ(h.Name(1), "D");
    EXPECT_EQ(h.Name(2), "");
}

TEST_F(HorizonListTest, ProjectKeys) {
    std::string out;
    h.Save(out);
    EXPECT_EQ(out, "");  // an empty list writes neither key
    std::string path = Write("a.hor", std::string(kHead) + "A,1, 3.92,x`y\n\nC,3,0.5,z\nEOF\n");
    ASSERT_TRUE(h.SiyouListRead(path));
    h.Save(out);
    // The empty record keeps its place: floor members refer by number.
    EXPECT_EQ(out, "HORIZONCOUNT = 3\r\nHORIZONLIST = A,1, 3.92,x`y\r\n = ,,,\r\n = C,3,0.5,z\r\n");
    VQHorizon back;
    back.CountClear();
    for (const char* line : {"A,1, 3.92,x`y", ",,,", "C,3,0.5,z"}) back.SiyouListSet(0, line);
    EXPECT_EQ(back.Count(), 3);
    EXPECT_EQ(back.Name(3), "C");
    std::string again;
    back.Save(again);
    EXPECT_EQ(again, out);
}

TEST_F(HorizonListTest, PrintedTableOfAllOrOfTheUsed) {
    ModelStateReset();
    ModelInit(-1);
    gModel.StoreyCount = gModel.TopStorey = 2;
    gModel.FirstWoodStorey = 1;
    h.SiyouListSet(0, "合板24,1,3.92,構造用合板24mm");
    h.SiyouListSet(0, "垂木,2,1.37,たる木");
    // A floor-rigidity member of level 2 refers to specification 2.
    Put(kind::kYukaGousei, 2, {Rec(1, 1, 3, 3, 1.37f, 2, 0)});
    EXPECT_EQ(VQHorizon::HorizonSiyouUsed(2), 2);
    EXPECT_EQ(VQHorizon::HorizonSiyouUsed(1), 0);

    auto out = std::make_shared<ScriptedPrintOutput>();
    platform.InstallTestPrinter(out);
    VqPrint prn;
    std::string name = "t", printer;
    int32_t start = 0;
    PrintMode mode = kPrintPreview;
    ASSERT_LE(prn.VqPrintStart(0, name, "", 9, mode, start, printer), 10);
    float l = 20, t = 15, r = 10, b = 12;
    prn.SetMargin(l, t, r, b);
    ChapterEngine = [&]() -> VqPrint& { return prn; };
    int16_t order = 0;
    EXPECT_GE(h.SiyouPrint(false, "", order), 1);
    // Texts of the page being composed and of the pages before it.
    auto has = [&](const std::string& text) {
        std::vector<std::string> all = PageTexts(prn.Library().CurrentPage());
        for (const PrintPage& p : prn.Library().Document().pages)
            for (const auto& x : PageTexts(p)) all.push_back(x);
        for (const auto& x : all)
            if (x == text) return true;
        return false;
    };
    EXPECT_TRUE(has("水平構面仕様"));
    EXPECT_TRUE(has("    ⊿Qa : 単位許容せん断耐力　kN/m"));
    EXPECT_TRUE(has("略称  区分   ⊿Qa    仕様"));
    EXPECT_TRUE(has("合板24  1    3.92    構造用合板24mm"));
    EXPECT_TRUE(has("垂木    2    1.37    たる木"));
    VqPrint used;
    ASSERT_LE(used.VqPrintStart(0, name, "", 9, mode, start, printer), 10);
    used.SetMargin(l, t, r, b);
    ChapterEngine = [&]() -> VqPrint& { return used; };
    EXPECT_GE(h.SiyouPrint(true, "使用する水平構面", order), 1);
    const std::vector<std::string> u = PageTexts(used.Library().CurrentPage());
    EXPECT_NE(std::find(u.begin(), u.end(), "垂木    2    1.37    たる木"), u.end());
    EXPECT_EQ(std::find(u.begin(), u.end(), "合板24  1    3.92    構造用合板24mm"), u.end());
    EXPECT_NE(std::find(u.begin(), u.end(), "使用する水平構面"), u.end());
    ChapterEngine = {};
    ModelStateReset();
}

}  // namespace
}  // namespace zel::test
