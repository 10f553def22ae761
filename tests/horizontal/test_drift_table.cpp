// The frame of the storey-drift table shared by the seismic and wind
// chapters: its height, its first row and the rule when it does not fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chapter_capture.h"
#include "common/numrules.h"
#include "horizontal/drift_table.h"
#include "print/chapter_job.h"

namespace zel::test {
namespace {

class DriftTableTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_LE(ChapterJobOpen(-1, 0, "層間変形角"), 10); }
    void TearDown() override { capture.engine->AbortDoc(); }
    VqPrint& P() { return *capture.engine; }
    const PrintPage& Page() { return P().Library().CurrentPage(); }
    // Horizontal rules of the page, in print-area mm, top to bottom.
    std::vector<float> Rules() {
        std::vector<float> ys;
        for (const auto& i : Page().items)
            if (const auto* l = std::get_if<PrintLineItem>(&i); l && l->y1 == l->y2)
                ys.push_back(l->y1 - P().TopMargin());
        std::sort(ys.begin(), ys.end());
        ys.erase(std::unique(ys.begin(), ys.end(),
                             [](float a, float b) { return std::abs(a - b) < 1e-3; }),
                 ys.end());
        return ys;
    }
    std::vector<std::string> Texts() {
        std::vector<std::string> v;
        for (const auto& i : Page().items)
            if (const auto* t = std::get_if<PrintTextItem>(&i)) v.push_back(t->text);
        return v;
    }
    ChapterCapture capture;
};

TEST_F(DriftTableTest, TwoStoreysAreFortyMillimetresWithRowsTwentyBelowTheTop) {
    float y = 30;
    const float first = PrintDriftTable(P(), 2, y, 1);
    EXPECT_FLOAT_EQ(first, 50);
    EXPECT_FLOAT_EQ(y, 70);
    const std::vector<float> rules = Rules();
    ASSERT_FALSE(rules.empty());
    EXPECT_NEAR(rules.front(), 30, 1e-3);
    EXPECT_NEAR(rules.back(), 70, 1e-3);
    EXPECT_EQ(rules.size(), 5u);  // 4 rows of 10 mm
    const std::vector<std::string> texts = Texts();
    for (const char* w : {"Ｘ  方  向", "Ｙ  方  向", "階", "2", "1"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), w), texts.end()) << w;
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Qi/Pi                    層間変形角"), 2);
}

TEST_F(DriftTableTest, HeaderByModeAndATableThatDoesNotFit) {
    struct Case {
        int16_t mode;
        const char* head;
    };
    for (const Case c : {Case{0, "Qi/Pi"}, Case{2, "Qi/Pi                    層間変形角(剛性率)"}}) {
        float y = 0;
        PrintDriftTable(P(), 3, y, c.mode);
        EXPECT_FLOAT_EQ(y, 50);
        const std::vector<std::string> texts = Texts();
        EXPECT_EQ(std::count(texts.begin(), texts.end(), c.head), 2) << c.mode;
        P().EndPage();
    }
    // Four storeys 10 mm above the bottom: nothing drawn, y kept, the
    // result the bottom it would have had.
    float y = P().PrintAreaY() - 10;
    const float result = PrintDriftTable(P(), 4, y, 0);
    EXPECT_FLOAT_EQ(y, P().PrintAreaY() - 10);
    EXPECT_FLOAT_EQ(result, P().PrintAreaY() + 40);
    EXPECT_TRUE(Page().items.empty() || Texts().empty());
}

// The first row in whole millimetres (halves to even), the texts in 9 pt,
// the mode's header centred in its column, and no header for another mode.
TEST_F(DriftTableTest, WholeMillimetresNinePointCentredHeaders) {
    struct Case {
        float y;
        float first;
    };
    for (const Case c : {Case{30.4f, 50}, Case{30.5f, 50}, Case{31.5f, 52}, Case{30.6f, 51}}) {
        float y = c.y;
        EXPECT_FLOAT_EQ(PrintDriftTable(P(), 1, y, 0), c.first) << c.y;
        EXPECT_FLOAT_EQ(y, c.y + 30) << c.y;
        P().EndPage();
    }
    // Not fitting: the bottom it would have had, whole too.
    float low = P().PrintAreaY() - 10.4f;
    EXPECT_FLOAT_EQ(PrintDriftTable(P(), 2, low, 0), RoundHalfEvenF(P().PrintAreaY() + 19.6f));

    P().SetFontSize(12);
    float y = 0;
    PrintDriftTable(P(), 2, y, 1);
    const std::string head = "Qi/Pi                    層間変形角";
    std::vector<const PrintTextItem*> heads;
    for (const auto& i : Page().items)
        if (const auto* t = std::get_if<PrintTextItem>(&i)) {
            EXPECT_FLOAT_EQ(t->sizePt, 9) << t->text;
            if (t->text == head) heads.push_back(t);
        }
    ASSERT_EQ(heads.size(), 2u);
    // Centred: the same distance from both edges of x 15..92.5 and 92.5..170.
    const float w = P().TextWidth(head);
    const float left = P().LeftMargin();
    EXPECT_NEAR(heads[0]->x - left, 15 + (77.5f - w) / 2, 0.05f);
    EXPECT_NEAR(heads[1]->x - left, 92.5f + (77.5f - w) / 2, 0.05f);
    P().EndPage();

    y = 0;
    PrintDriftTable(P(), 2, y, 7);
    for (const std::string& t : Texts()) EXPECT_EQ(t.find("Qi/Pi"), std::string::npos) << t;
}

}  // namespace
}  // namespace zel::test
