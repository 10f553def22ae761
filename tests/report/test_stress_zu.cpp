// The stress diagrams along the frame lines on the report's engine: which
// load combinations print, long lines in pieces, the column label stacks
// and the beam texts on the elevations of a small two-storey house.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "../document/chain_fixture.h"
#include "page_guard.h"
#include "common/print_job_state.h"
#include "common/vqerror.h"
#include "members/vqbeam.h"
#include "members/vqcolm.h"
#include "model/axis_coord.h"
#include "model/axis_table.h"
#include "platform/msgbox.h"
#include "platform/print_document.h"
#include "print/vq_print.h"
#include "report/jikugumi.h"
#include "report/open_print_job.h"
#include "report/report_pages.h"

namespace zel::test {
namespace {

class StressZuTest : public ChainTest {
protected:
    std::shared_ptr<ScriptedPrintOutput> out = std::make_shared<ScriptedPrintOutput>();

    void SetUp() override {
        ChainTest::SetUp();
        platform.InstallTestPrinter(out);
        platform.settings->Save("Print", "PrinterName", "TestPrinter");
        ReportPrintEngineSet(std::make_unique<VqPrint>());
        DocumentSet(std::move(doc));
        gModel.ModuleLength = 0.91f;
        gModel.XYBase = 1;
        ASSERT_EQ(JikuModuleSet(-1), -1);
        Gene().JikuData("");
        AllCombinations(0);
    }
    void TearDown() override {
        ReportPrintEngineSet(nullptr);
        DocumentSet(nullptr);
        PrintJobWaiting = 0;
        ReportPrinting = false;
        ChainTest::TearDown();
    }
    VQdezeDado& D() { return *Document(); }
    VQGene& Gene() { return *D().Gene(); }
    VQColm& C() { return *D().VQColm(); }
    static void AllCombinations(int16_t on = 1) {
        for (int16_t i = 0; i < 6; ++i) Document()->StressOut(i, on);
    }
    // Columns on both storeys at (1,1), (5,1), (1,5), (5,5) with beams round
    // them and a bearing wall along y = 1.
    static void House() {
        for (int lv : {1, 2}) Put(kind::kColm, lv, {Rec(1, 1), Rec(5, 1), Rec(1, 5), Rec(5, 5)});
        for (int lv : {2, 3})
            Put(kind::kGird, lv,
                {Rec(1, 1, 5, 1, 1, 120, 240), Rec(1, 5, 5, 5, 1, 120, 240),
                 Rec(1, 1, 1, 5, 1, 120, 240), Rec(5, 1, 5, 5, 1, 120, 240)});
        for (int s : {1, 2}) Put(kind::kEwall, s, {Rec(1, 1, 5, 1, 7, 1)});
    }
    // The column data of the checks: materials and axial forces.
    void ColumnData() {
        for (const char* r : {"1,土台,105x105,3", "2,柱,105x105,1", "3,梁,105x240,3"})
            ASSERT_TRUE(Gene().WoodBuiAdd(r));
        C().start(0);
        C().ColmLNReSet();
        C().ColmVNReSet();
        for (int16_t s : {1, 2})
            for (int32_t c = 1; c <= (s == 1 ? 5 : 4); ++c) {
                C().ColmLN(1, s, c, 5000);
                C().ColmVN(3, s, 2, c, 100);
            }
        ASSERT_EQ(C().Calc(1, 0), 1);
        C().CalcAll(0);
    }
    int16_t Chapter(int16_t kind, const std::string& title = "") {
        PrintMode mode = kPrintPreview;
        int16_t first = 1;
        std::string printer = "TestPrinter";
        EXPECT_LE(OpenPrintJob(-1, 0, "山田", "", 9, mode, first, printer), 10);
        int16_t start = 1;
        return JikuGumi().PrintStressZu(start, 0, title, kind);
    }
    // Every text item of the job so far, pages in order.
    static std::vector<PrintTextItem> Items() {
        VqPrint& p = ReportPrintEngine();
        std::vector<PrintTextItem> v;
        auto add = [&](const PrintPage& page) {
            for (const auto& i : page.items)
                if (const auto* t = std::get_if<PrintTextItem>(&i))
                    if (!t->bookmark) v.push_back(*t);
        };
        for (const auto& page : p.Library().Document().pages) add(page);
        add(p.Library().CurrentPage());
        return v;
    }
    static int Count(const std::vector<PrintTextItem>& items, const std::string& t) {
        return static_cast<int>(std::count_if(items.begin(), items.end(),
                                              [&](const auto& i) { return i.text == t; }));
    }
    // "Y1通り": the label of the line y = p.
    static std::string Label(float p) {
        std::string n = JikuName(1, p);
        n.erase(0, n.find_first_not_of(' '));
        n.erase(n.find_last_not_of(' ') + 1);
        return n + "通り";
    }
    static std::vector<std::string> Headings(const std::vector<PrintTextItem>& items) {
        std::vector<std::string> v;
        for (const auto& i : items)
            if (i.text.find("荷重") != std::string::npos && i.text.rfind("( G", 0) == 0)
                v.push_back(i.text);
        return v;
    }
};

TEST_F(StressZuTest, NothingSwitchedOnOrNoFrameLine) {
    House();
    AllCombinations(0);
    int16_t start = -1;
    EXPECT_EQ(JikuGumi().PrintStressZu(start, 0, "", 0), -1);
    EXPECT_NE(Collected(ErrMsgKind::Info).find("応力図の荷重組み合わせがすべて設定されていません"),
              std::string::npos);
    EXPECT_FALSE(ReportPrintEngine().JobOpen());
    // An empty plan: 0, and a job of its own says why.
    ModelInit(-1);
    gModel.StoreyCount = 2;
    D().StressOut(0, 1);
    start = -1;
    EXPECT_EQ(JikuGumi().PrintStressZu(start, 0, "柱応力図", 1), 0);
    ASSERT_FALSE(platform.messages->asked().empty());
    EXPECT_EQ(platform.messages->asked().back().text, "耐力壁が配置されていません");
}

// The combinations printed by snow mode, storey count and kind.
TEST_F(StressZuTest, CombinationsBySnowMode) {
    House();
    AllCombinations();
    const std::string g = "( G + P )鉛直荷重時応力", k = "( G + P + K )水平荷重時応力";
    const std::string l = "( G + P + 0.70S )鉛直荷重時応力", s = "( G + P + S )鉛直荷重時応力";
    const std::string ks = "( G + P + 0.35S + K )水平荷重時応力";
    const std::string w = "( G + P + 0.35S + W )荷重時応力";
    struct Case {
        int snow;  // 0 none, 1 snow zone, 2 0.35S option, 3 snow check
        int storeys;
        int16_t kind;
        std::vector<std::string> headings;
    };
    const std::vector<Case> cases = {
        {0, 2, 0, {g, k}},          {0, 1, 0, {g}},        {0, 1, 1, {g, k}},
        {1, 2, 0, {g, l, s, ks}},   {1, 2, 1, {g, l, s, ks, w}},
        {2, 2, 0, {g, s, k}},       {3, 2, 1, {g, l, s, ks, w}},
    };
    for (const Case& c : cases) {
        Gene().SnowZone(c.snow == 1 ? 1 : 0);
        D().Snow35S(c.snow == 2 ? 1 : 0);
        Gene().SnowCheck(c.snow == 3 ? 1 : 0);
        gModel.StoreyCount = static_cast<int16_t>(c.storeys);
        ReportPrintEngineSet(std::make_unique<VqPrint>());
        PrintJobWaiting = 0;
        ReportPrinting = false;
        EXPECT_GT(Chapter(c.kind), 0);
        EXPECT_EQ(Headings(Items()), c.headings) << c.snow << " " << c.storeys << " " << c.kind;
    }
}

// A line of 15 m or less is one piece; 20 m with a module of 0.455 m is
// cut into pieces of 12.5 modules (the module taken as one metre in the
// division), four of them.
TEST_F(StressZuTest, LongLinesInPieces) {
    gModel.ModuleLength = 0.455f;
    ASSERT_EQ(JikuModuleSet(-1), -1);
    Put(kind::kGird, 2, {Rec(1, 1, 21, 1, 1, 120, 240)});
    Put(kind::kColm, 1, {Rec(1, 1), Rec(21, 1), Rec(1, 3), Rec(15, 3)});
    Put(kind::kEwall, 1, {Rec(1, 1, 21, 1, 7, 1), Rec(1, 3, 15, 3, 7, 1)});
    D().StressOut(0, 1);
    Chapter(1);
    const auto items = Items();
    EXPECT_EQ(Count(items, Label(1)), 4);
    EXPECT_EQ(Count(items, Label(3)), 1);
}

// Columns 0.5 m apart (5 mm on paper) get stacks 14 mm apart; the next
// one, far off, stands at the storey's top again.
TEST_F(StressZuTest, CloseColumnsAlternateTheirStacks) {
    House();
    Put(kind::kColm, 1, {Rec(1, 1), Rec(5, 1), Rec(1, 5), Rec(5, 5), Rec(1.5f, 1)});
    ColumnData();
    D().StressOut(0, 1);
    Chapter(1);
    const auto items = Items();
    auto y = [&](const std::string& t) {
        for (const auto& i : items)
            if (i.text == t) return i.y;
        ADD_FAILURE() << t;
        return 0.0f;
    };
    EXPECT_EQ(Count(items, "ERR"), 0);
    EXPECT_NEAR(y("No.5") - y("No.1"), 14.0f, 0.01f);
    EXPECT_NEAR(y("No.2") - y("No.1"), 0.0f, 0.01f);
    // Long-term: number, force, ratio, bearing force and ratio, 3 mm apart.
    std::vector<std::string> stack;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].text == "No.1") {
            for (size_t j = i; j < i + 5 && j < items.size(); ++j) stack.push_back(items[j].text);
            EXPECT_NEAR(items[i + 4].y - items[i].y, 12.0f, 0.01f);
            break;
        }
    ASSERT_EQ(stack.size(), 5u);
    EXPECT_EQ(stack[2].find('.'), 1u);  // a ratio "0.00"
}

// Without the column data every check fails: "ERR" in place of the ratios.
TEST_F(StressZuTest, FailingColumnShowsErr) {
    House();
    D().StressOut(0, 1);
    Chapter(1);
    const auto items = Items();
    // Y1 carries two columns in each storey.
    EXPECT_EQ(Count(items, "ERR"), 4);
    EXPECT_GE(Count(items, "No.1"), 1);
}

// Output choice 1 without an NG column: only the OK sentence.
TEST_F(StressZuTest, ColumnChoiceOneOnlyOkSentence) {
    House();
    ColumnData();
    ASSERT_EQ(C().NGCount(0), 0);
    AllCombinations();
    platform.settings->Save("Print", "ColmStress", "1");
    Chapter(1, "　(5) 柱応力図");
    const auto items = Items();
    EXPECT_EQ(Count(items, "標準検討によりOKであるので省略する。"), 1);
    EXPECT_TRUE(Headings(items).empty());
    EXPECT_EQ(Count(items, "　(5) 柱応力図"), 1);
}

// The beam chapter: the title when none is given, the notes, the beams of
// the line by name on both levels.
TEST_F(StressZuTest, BeamChapterTexts) {
    House();
    AllCombinations();
    const int16_t pages = Chapter(0);
    EXPECT_EQ(pages, ReportPrintEngine().pageCount());
    const auto items = Items();
    EXPECT_EQ(Count(items, "応力図・検定比図(梁曲げモーメント・せん断力）"), 1);
    EXPECT_EQ(Count(items, "・梁は支点間単純梁として算定"), 1);
    EXPECT_EQ(Count(items, "・耐力壁線の通りのみ出力する   （応力曲線は省略する）"), 1);
    // Y1 line: beam 1 on levels 2 and 3, once per printed combination (2).
    EXPECT_EQ(Count(items, "2G1"), 2);
    EXPECT_EQ(Count(items, "3G1"), 2);
    EXPECT_EQ(Count(items, "2G2"), 0);
    // The legend reads the stack from the bottom, where the beam's number
    // stands: every value of a stack is above its number.
    EXPECT_EQ(Count(items, "　下段から 梁番号　区間最大曲げモーメント(N･m)　　左端せん断力(N)　　"
                           "右端せん断力(N)"),
              1);
    // 3G1 stands twice (two combinations); over each its three stresses
    // and its ratios, 3 mm a line.
    int above = 0;
    for (const auto& name : items) {
        if (name.text != "3G1") continue;
        for (const auto& v : items)
            if (std::abs(v.x - name.x) < 3.0f && v.y < name.y - 1.0f && v.y > name.y - 26.0f)
                ++above;
    }
    EXPECT_GE(above, 2 * 3) << "values not stacked over 3G1";
}

// The values stacked over the beams of the top level stay inside their
// frame's block: below the frame's label, clear of the chapter's notes and
// of the frame above; a frame that does not fit starts the next page, and no
// text of any page prints over another or off the print area.
TEST_F(StressZuTest, BeamStacksStayInTheirBlock) {
    House();
    AllCombinations();
    Chapter(0);
    ASSERT_TRUE(ReportPrintEngine().EndDoc());
    ASSERT_FALSE(out->delivered.empty());
    const PrintDocument& doc = out->delivered.back().doc;
    const auto findings = PageGuardFindings(doc, "stress");
    std::string text;
    for (const auto& f : findings) text += f + "\n";
    EXPECT_TRUE(findings.empty()) << text;
    // The top level's beam names: each below the label of its frame.
    int stacks = 0;
    for (const PrintPage& page : doc.pages) {
        std::vector<const PrintTextItem*> labels;
        for (const auto& i : page.items)
            if (const auto* t = std::get_if<PrintTextItem>(&i); t && t->text.ends_with("通り"))
                labels.push_back(t);
        for (const auto& i : page.items) {
            const auto* t = std::get_if<PrintTextItem>(&i);
            if (!t || t->text != "3G1") continue;
            ++stacks;
            // The label nearest above the name is its frame's, and the
            // stack's top (eight lines of 3 mm above the name) is below it.
            const PrintTextItem* own = nullptr;
            for (const PrintTextItem* l : labels)
                if (l->y < t->y && (!own || l->y > own->y)) own = l;
            ASSERT_NE(own, nullptr) << "no frame label above the stack";
            EXPECT_GT(t->y - 24.0f, own->y + own->sizePt * 25.4f / 72.0f) << "stack over its label";
        }
    }
    EXPECT_EQ(stacks, 2);  // one per printed combination
}

}  // namespace
}  // namespace zel::test
