// Joint hardware by the N-value method: A, B and L of each column, the
// brace corrections, the column above, the labels, the texts and SHD.100.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../walls/wall_fixture.h"
#include "common/app_folders.h"
#include "common/apptype.h"
#include "document/vqdezedado.h"
#include "platform/encoding.h"
#include "specs/hardware_links.h"
#include "specs/vqshd.h"

namespace zel {
namespace {

using test::Put;
using test::Rec;
using test::TempDir;

class NValueTest : public test::WallTest {
protected:
    void SetUp() override {
        WallTest::SetUp();
        CurrentAppType = 1;
        savedWork = WorkFolder;
        WorkFolder = work.path();
        // Multiplier 2.0 without brace, then braced walls of each kind.
        BraceSpecs({"N,2.0,0,0,0,S", "B45,2.0,3,1,0,S", "B90,3.0,4,1,0,S", "B15,1.0,1,1,0,S",
                    "Bar,1.5,5,1,0,S", "B30,1.5,2,1,0,S"});
        Hardware({{"A", "0.7"}, {"B", "1.0"}, {"C", "1.4"}});
    }
    void TearDown() override {
        WorkFolder = savedWork;
        WallTest::TearDown();
    }
    void Hardware(std::initializer_list<std::pair<const char*, const char*>> entries) {
        jiku().SigutiCountClear();
        for (auto [name, n] : entries)
            jiku().SigutiListSet(0, std::string(name) + "," + n + ",10.0,(ろ),S");
    }
    std::string Work(const char* name) {
        std::ifstream in(work.File(name), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return Cp932ToUtf8(ss.str()).text;
    }
    float N(int16_t storey, int32_t column, std::string& x, std::string& y, int16_t traced = 0) {
        int16_t dir = 0;
        return jiku().ColmNValueCalc(storey, column, dir, x, y, traced);
    }

    TempDir work;
    std::string savedWork;
};

// One storey: corner B 0.8 and L 0.4, elsewhere B 0.5 and L 0.6.
TEST_F(NValueTest, OneStorey) {
    Storeys(1);
    Put(17, 1, {Rec(1, 1, 5, 5, 1)});
    // A wall of 2.0 from the corner to mid-edge, another of 2.0 on to the
    // next corner.
    Put(4, 1, {Rec(1, 1, 3, 1, 1), Rec(3, 1, 5, 1, 1)});
    Put(1, 1, {Rec(1, 1), Rec(3, 1), Rec(3, 5), Rec(5, 1, 0, 0, -1)});
    std::vector<std::string> texts;
    EXPECT_EQ(jiku().ColmKanamonoAns(texts), 1);
    ASSERT_EQ(texts.size(), 2u);
    // 2.0 x 0.8 - 0.4 = 1.2; with the spare 500 / 5300 the entry above 1.29.
    EXPECT_EQ(texts[1],
              "計算式 = A1 * B1 - L\r\n\r\n"
              "No.  1  X :  2.0 * 0.8 - 0.4 =  1.200 --> C\r\n"
              "No.  2  X :  0.0 * 0.5 - 0.6 = -0.600\r\n"  // equal walls: A = 0
              "No.  3  ----\r\n"                           // no wall
              "No.  4  X :  2.0 * 0.8 - 0.4 =  1.200 --> (通柱)C\r\n");
    EXPECT_EQ(Work(kShdFile), " 1  1 C\r\n 1  4 (通柱)C\r\n");
}

TEST_F(NValueTest, BraceCorrections) {
    Storeys(1);
    // Wall 1 ends at the column, wall 2 starts there: (spec, brace) of each;
    // 0 spec for no wall.
    struct Case {
        int16_t endSpec, endDir, startSpec, startDir;
        float c;
    } const cases[] = {
        {0, 0, 2, 1, -0.5f}, {0, 0, 2, 2, 0.5f},   // 45x90 foot / head at the column
        {2, 2, 0, 0, -0.5f}, {2, 1, 0, 0, 0.5f},   // the same on the ending wall
        {0, 0, 3, 1, -2.0f}, {0, 0, 3, 2, 2.0f},   // 90x90
        {0, 0, 4, 1, 0},     {0, 0, 5, 2, 0},      // 15x90, steel bar
        {0, 0, 2, 3, 0},     {2, 3, 0, 0, 0},      // crossed on one side
        {2, 2, 2, 1, 0},                           // both feet
        {3, 1, 2, 2, 2.5f},  {2, 1, 3, 2, 2.0f},   // both heads
        {4, 1, 3, 1, 2.0f},  {4, 1, 2, 1, -0.5f},  // head 15x90, foot 90x90 / 45x90
        {6, 1, 2, 1, 0},     {6, 2, 6, 2, 0.5f},   // head 30x90: foot 45x90 / 30x90
        {2, 3, 3, 2, 2.0f},  {3, 1, 2, 3, 2.0f},   // crossed against a head
        {1, 0, 1, 0, 0},                           // boards only
    };
    for (const Case& c : cases) {
        Put(4, 1, {Rec(1, 1, 3, 1, c.endSpec, c.endDir), Rec(3, 1, 5, 1, c.startSpec, c.startDir)});
        const int32_t e = c.endSpec ? 1 : 0, s = c.startSpec ? 2 : 0;
        EXPECT_FLOAT_EQ(jiku().SujikaiHoseiValue(1, e, s), c.c)
            << c.endSpec << "/" << c.endDir << " " << c.startSpec << "/" << c.startDir;
    }
    // The brace value -3 lowers the wall's multiplier by one.
    Put(4, 1, {Rec(1, 1, 3, 1, 1, -3), Rec(3, 1, 5, 1, 0)});
    Put(1, 1, {Rec(3, 1)});
    float ax = 0, ay = 0;
    int16_t code = 0;
    jiku().ColmWallAValue(1, 1, ax, ay, code);
    EXPECT_FLOAT_EQ(ax, 1.0f);
    EXPECT_EQ(code, 2);
}

// Two storeys without beams on level 2: the storey-2 column standing on the
// column adds its own A x B; corner L 1.0, other L 1.6; a column with one
// storey over it takes the top-storey L.
TEST_F(NValueTest, LowerStoreyWithTheColumnAbove) {
    Put(17, 1, {Rec(1, 1, 9, 5, 1)});
    Put(17, 2, {Rec(1, 1, 5, 5, 1)});
    Put(4, 1, {Rec(1, 1, 5, 1, 1), Rec(9, 1, 9, 5, 1)});
    Put(4, 2, {Rec(1, 1, 5, 1, 1)});
    Put(1, 1, {Rec(1, 1), Rec(5, 1), Rec(9, 1)});
    Put(1, 2, {Rec(1, 1), Rec(5, 1)});
    std::vector<std::string> texts;
    EXPECT_EQ(jiku().ColmKanamonoAns(texts), 1);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1],
              "計算式 = A1 * B1 + A2 * B2 - L\r\n\r\n"
              "No.  1  X :  2.0 * 0.8 + 2.0 * 0.8 - 1.0 =  2.200 --> 必要耐力 = 2.200 * 5.3 = "
              "11.660\r\n"
              "No.  2  X :  2.0 * 0.5 + 2.0 * 0.8 - 1.6 =  1.000 --> C\r\n"
              "No.  3  Y :  2.0 * 0.8             - 0.4 =  1.200 --> C\r\n");  // 12 blanks for no
                                                                               // upper term
    EXPECT_EQ(texts[2].substr(0, texts[2].find("\r\n")), "計算式 = A1 * B1 - L");
    // Storeys from the top down, only columns with N above 0.
    EXPECT_EQ(Work(kShdFile).substr(0, 10), " 2  1 C\r\n ");
}

// Without a storey-2 column on the point, one within 1 m on which a
// storey-2 wall ends stands for it; 1.1 m away it does not.
TEST_F(NValueTest, ColumnAboveByDistance) {
    Put(17, 1, {Rec(1, 1, 9, 5, 1)});
    Put(17, 2, {Rec(1, 1, 9, 5, 1)});
    Put(1, 1, {Rec(3, 3)});
    Put(1, 2, {Rec(3.9f, 3), Rec(3, 4.1f), Rec(2.5f, 2.5f)});
    Put(4, 2, {Rec(3.9f, 1, 3.9f, 3, 1), Rec(3, 4.1f, 3, 5, 1)});
    std::vector<std::string> texts;
    jiku().ColmKanamonoAns(texts);  // the storey outlines
    std::vector<int32_t> list;
    EXPECT_EQ(jiku().UpperColmSearch(3, 3, list), 1);
    EXPECT_EQ(list, std::vector<int32_t>{1});
    std::string x, y;
    // No wall of its own: the upper term alone, 2.0 x 0.5 - L2 1.6.
    EXPECT_FLOAT_EQ(N(1, 1, x, y), 2.0f * 0.5f - 1.6f);
    EXPECT_EQ(y, "             2.0 * 0.5 - 1.6 = -0.600");
    Put(1, 2, {Rec(3, 3)});
    EXPECT_EQ(jiku().UpperColmSearch(3, 3, list), -1);
}

// Several storey-2 columns near a storey-1 column with none above it: the
// walls decide A2, but a candidate at a convex corner of storey 2 stands
// for the upper column, so B2 and L2 are the corner's.
TEST_F(NValueTest, CornerCandidateIsTheUpperColumn) {
    Put(17, 1, {Rec(1, 1, 9, 5, 1)});
    Put(17, 2, {Rec(1, 1, 5, 5, 1)});
    Put(1, 1, {Rec(1.5f, 1.5f)});
    // At the corner (1, 1), 0.707 m away: a Y wall of 1.0 (a 15x90 brace,
    // no correction). At (2.2, 1.5), 0.7 m away inside the floor: a Y wall
    // of 2.0, the larger A.
    Put(1, 2, {Rec(1, 1), Rec(2.2f, 1.5f)});
    Put(4, 2, {Rec(1, 1, 1, 3, 4, 1), Rec(2.2f, 1.5f, 2.2f, 4.5f, 1)});
    std::vector<std::string> texts;
    jiku().ColmKanamonoAns(texts);  // the storey outlines
    std::vector<int32_t> list;
    EXPECT_EQ(jiku().UpperColmSearch(1.5f, 1.5f, list), 2);
    std::string x, y;
    // No wall of its own: the upper term alone, A2 = 2.0 with the corner's
    // B2 0.8 and L2 1.0: 2.0 x 0.8 - 1.0 = 0.6 (not 2.0 x 0.5 - 1.6).
    EXPECT_NEAR(N(1, 1, x, y), 0.6f, 1e-6f);
    EXPECT_EQ(y, "             2.0 * 0.8 - 1.0 =  0.600");
    EXPECT_EQ(x, "");
}

TEST_F(NValueTest, LabelsOfN) {
    struct Case {
        float n;
        int32_t spare;
        const char* label;
    } const cases[] = {
        {0.6f, 530, "B"},  // looked up as 0.7: not above the entry of 0.7
        {0.6f, 529, "A"},  // 0.6 + 529 / 5300 = 0.6998
        {0.5f, 2650, "C"},  // 0.5 + 2650 / 5300 = 1.0: not above B's 1.0
        {0.5f, 2649, "B"},
        {0.6f, 0, "A"},
        {1.0f, 0, "C"},  // at a listed value the next larger one
        {2.0f, 0, "必要耐力 = 2.000 * 5.3 = 10.600"},
        {-0.5f, 500, ""},
    };
    for (const Case& c : cases) {
        doc->SHDKanamono()->VtPlus(c.spare);
        EXPECT_EQ(jiku().NValueKanamonoName(c.n), c.label) << c.n << " " << c.spare;
    }
}

// Beams on level 2: the storey-2 share comes from the wall-induced forces
// carried down (A2 x 1000 x B2 in the table).
class TracedLinks : public HardwareLinks {
public:
    int32_t ColmLN(int16_t, int16_t, int32_t) override { return 0; }
    int32_t ColmVN(int16_t c, int16_t s, int16_t d, int32_t k) override {
        return c == 2 && s == 1 && d == 2 && k == 1 ? 1600 : 0;
    }
    int32_t EQ(int16_t) override { return 0; }
    VQEJiku* Jiku() override { return nullptr; }
    int16_t DetailedCalc(int16_t, intptr_t, const std::string&) override { return 0; }
    int32_t ColmTDU(int16_t, int16_t, int16_t, int32_t, int16_t) override { return 0; }
    float CV(int16_t, int16_t, int32_t) override { return 0; }
    void HardwareSettings() override {}
    int16_t HardwareTable(int16_t, intptr_t) override { return 0; }
    int16_t CalcZaiEwv() override { return ++runs; }
    int16_t runs = 0;
};

TEST_F(NValueTest, TracedModeTakesTheForcesCarriedDown) {
    TracedLinks links;
    doc->SHDKanamono()->Links(&links);
    Put(17, 1, {Rec(1, 1, 9, 5, 1)});
    Put(17, 2, {Rec(1, 1, 9, 5, 1)});
    Put(2, 2, {Rec(1, 1, 9, 1)});
    Put(4, 1, {Rec(1, 1, 5, 1, 1)});
    Put(1, 1, {Rec(1, 1)});
    std::vector<std::string> texts;
    EXPECT_EQ(jiku().ColmKanamonoAns(texts), 10);
    EXPECT_EQ(links.runs, 1);
    // 2.0 x 0.8 + 1.6 - 1.0 = 2.2
    EXPECT_NE(texts[1].find("No.  1  X :  2.0 * 0.8 + 1.600 - 1.0 =  2.200"), std::string::npos);
    doc->SHDKanamono()->Links(nullptr);
}

TEST_F(NValueTest, OpenOutlineStopsTheRun) {
    Storeys(1);
    Put(4, 1, {Rec(1, 1, 3, 1, 1)});
    Put(1, 1, {Rec(1, 1)});
    std::vector<std::string> texts;
    EXPECT_EQ(jiku().ColmKanamonoAns(texts), 0);
    EXPECT_TRUE(test::Has(Messages(), "1F 地震床まわりの閉じたデータの作成エラー"));
    for (const std::string& t : texts) EXPECT_EQ(t, "");
    EXPECT_FALSE(std::filesystem::exists(work.File(kShdFile)));
}

// A failed write of SHD.100 leaves no file and says so; the texts still come.
TEST_F(NValueTest, FailedWorkFileStillGivesTheTexts) {
    Storeys(1);
    Put(17, 1, {Rec(1, 1, 5, 5, 1)});
    Put(4, 1, {Rec(1, 1, 3, 1, 1)});
    Put(1, 1, {Rec(1, 1)});
    WorkFolder = work.File("missing");
    std::vector<std::string> texts;
    EXPECT_EQ(jiku().ColmKanamonoAns(texts), 1);
    EXPECT_NE(texts[1].find("No.  1"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(work.File("missing")));
    const std::string m = Messages();
    EXPECT_TRUE(test::Has(m, "SHD.100"));
    EXPECT_EQ(m.find("●", 1), std::string::npos);
}

}  // namespace
}  // namespace zel
