// Hold-down hardware by pull-out force: the label of a force, the standard
// run over a two-storey house with its work files and the SHD line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/app_folders.h"
#include "document/vqdezedado.h"
#include "loads/work_files.h"
#include "members/vqcolm.h"
#include "platform/encoding.h"
#include "project/vqgene.h"
#include "shd_fixture.h"
#include "specs/vqshd.h"

namespace zel {
namespace {

using test::Put;
using test::Rec;
using test::ShdCalcTest;
using test::TempDir;
using test::WriteFileBytes;

TEST_F(ShdCalcTest, LabelOfAPullOut) {
    struct Case {
        int32_t vt;
        const char* label;
        int16_t index;
    } const cases[] = {
        {0, "`", 0},     {-300, "`", 0},  // no pull-out
        {9499, "A", 1},                   // 9499 + 500 < 10000
        {9500, "B", 2},                   // 10000 is not above 10000
        {14000, "B", 2}, {14500, "      +", 0},
    };
    ErrJobStart();
    for (const Case& c : cases) {
        int16_t index = -1;
        EXPECT_EQ(shd().ShdName(c.vt, index), c.label) << c.vt;
        EXPECT_EQ(index, c.index) << c.vt;
    }
    // Once per column beyond the list.
    const std::string m = Messages();
    EXPECT_EQ(m.substr(0, m.find("\r\n")),
              "●登録されている最大引き抜き金物を超える引き抜きを生じる柱がある。");
    EXPECT_EQ(m.find("●", 1), std::string::npos);
    shd().VtPlus(0);
    int16_t index = 0;
    EXPECT_EQ(shd().ShdName(9999, index), "A");
    EXPECT_EQ(shd().ShdName(10000, index), "B");
    shd().CheckKanamono(0);
    EXPECT_EQ(shd().ShdName(10000, index), "");
    // An empty list: every pull-out is beyond it.
    shd().CheckKanamono(1);
    shd().KanamonoReset({});
    EXPECT_EQ(shd().ShdName(1, index), "      +");
}

TEST_F(ShdCalcTest, StandardRunWritesEveryColumn) {
    House();
    Forces(2, 1, -9500, 0, 0);         // 9500 + 500 is not above 10 kN
    Forces(1, 1, -3000, -1000, 1000);  // Vt 2000
    Forces(1, 2, 2000, -500, 2500);    // Vt -500
    Forces(1, 3, 0, 0, 800);           // Vt -800: the smallest
    Forces(1, 4, -12000, 0, 1000);     // through column, Vt 11000
    ErrJobStart();
    EXPECT_EQ(shd().Calc(1), 1);
    EXPECT_EQ(shd().CalcFlag(), 1);
    // Without one-sided braces the reverse loading mirrors case 1.
    const std::string want = " 2階\r\n" +
                             Column(1, "0.8", {9500, -9500, 0, 0, 9500, 0, 9500}, "B") +
                             Column(2, "0.8", {0, 0, 0, 0, 0, 0, 0}, "`") +
                             Column(3, "0.8", {0, 0, 0, 0, 0, 0, 0}, "`") +
                             Column(4, "0.8", {0, 0, 0, 0, 0, 0, 0}, "`") + " 1階\r\n" +
                             Column(1, "0.8", {3000, -3000, 1000, -1000, 3000, 1000, 2000}, "A") +
                             Column(2, "0.8", {-2000, 2000, 500, -500, 2000, 2500, -500}, "`") +
                             Column(3, "0.8", {0, 0, 0, 0, 0, 800, -800}, "`") +
                             Column(4, "0.8", {12000, -12000, 0, 0, 12000, 1000, 11000}, "(通柱)B");
    EXPECT_EQ(Work(kShdCalcFile), want);
    EXPECT_EQ(Work(kShdFile),
              " 2  1 B\r\n 2  2 `\r\n 2  3 `\r\n 2  4 `\r\n"
              " 1  1 A\r\n 1  2 `\r\n 1  3 `\r\n 1  4 (通柱)B\r\n");
    EXPECT_EQ(ColmVtTable.Get(1, 1, 1), 2000);
    EXPECT_EQ(ColmVtTable.Get(3, 1, 1), -800);
    EXPECT_EQ(ColmVtTable.Get(4, 1, 1), 0);  // through column
    EXPECT_EQ(ColmVtTable.Get(1, 1, 2), 9500);
    EXPECT_EQ(ColmVtTable.Get(1, 2, 1), 0);
    EXPECT_EQ(shd().MaxVt(), -800);
    EXPECT_EQ(shd().MaxVtColmNo(), 3);
    EXPECT_FALSE(test::Has(Messages(), "●"));

    // Hardware not chosen: empty labels, records and the table still there.
    doc->Gene()->KanamonoCheck(0);
    EXPECT_EQ(shd().Calc(1), 1);
    EXPECT_EQ(Work(kShdFile),
              " 2  1 \r\n 2  2 \r\n 2  3 \r\n 2  4 \r\n"
              " 1  1 \r\n 1  2 \r\n 1  3 \r\n 1  4 (通柱)\r\n");
    EXPECT_EQ(ColmVtTable.Get(1, 1, 1), 2000);
}

// A one-sided brace makes the reverse loading a case of its own.
TEST_F(ShdCalcTest, OneSidedBracesReadTheSecondCase) {
    House();
    Put(4, 1, {Rec(1, 1, 5, 1, 1, 1)});
    Forces(1, 1, -3000, -1000, 0);
    colm().ColmVN(2, 1, 2, 1, -4000);
    colm().ColmVN(2, 1, 1, 1, 200);
    EXPECT_EQ(shd().Calc(1), 1);
    const std::string t = Work(kShdCalcFile);
    EXPECT_NE(t.find(Column(1, "0.8", {3000, 4000, 1000, -200, 4000, 0, 4000}, "A")),
              std::string::npos);
}

TEST_F(ShdCalcTest, WhatStopsTheRun) {
    House();
    std::filesystem::remove(work.File("GP2.100"));
    WriteFileBytes(work.File(kShdFile), "old");
    // No vertical forces: the box, 0, the files as they were.
    EXPECT_EQ(shd().Calc(1), 0);
    ASSERT_FALSE(platform.messages->asked().empty());
    EXPECT_EQ(platform.messages->asked().back().text, "鉛直方向軸力が算定されていません。");
    EXPECT_EQ(platform.messages->asked().back().style, kOkOnly + kCritical);
    EXPECT_EQ(Work(kShdFile), "old");
    EXPECT_FALSE(std::filesystem::exists(work.File(kShdCalcFile)));
    // A force file cut inside a record counts as missing.
    WriteFileBytes(work.File("GP2.100"), std::string(6, '\0'));
    EXPECT_EQ(shd().Calc(1), 0);
    EXPECT_EQ(Work(kShdFile), "old");

    // A top storey without bearing walls: both files empty, done.
    ASSERT_TRUE(TotalFileWrite(work.File("GP2.100"), {1}));
    for (int32_t i = 1; i <= 4; ++i) MemberSet(4, 2, i, MemberRec{});
    EXPECT_EQ(shd().Calc(1), 1);
    EXPECT_EQ(Work(kShdCalcFile), "");
    EXPECT_EQ(Work(kShdFile), "");
}

TEST_F(ShdCalcTest, ShdLineKeepsWhatItLacks) {
    struct Case {
        const char* value;
        int16_t no;
        float vt;
        int32_t plus;
    } const cases[] = {
        {"12,-5230.5,800", 12, -5230.5f, 800},
        {"7,-100", 7, -100, 800},    // two fields: the spare force stays
        {"x,-200,y", 7, -200, 800},  // text where a number belongs
        {"", 7, -200, 800},
    };
    for (const Case& c : cases) {
        shd().ShdDataRead(c.value);
        EXPECT_EQ(shd().MaxVtColmNo(), c.no) << c.value;
        EXPECT_EQ(shd().MaxVt(), c.vt) << c.value;
        EXPECT_EQ(shd().VtPlus(), c.plus) << c.value;
    }
    shd().ShdDataRead("12,-5230.5,800");
    std::string out;
    shd().Save(out);
    EXPECT_EQ(out, "SHD =12,-5230.5,800\r\n");
}

// The switches and β come from the general items at every run.
TEST_F(ShdCalcTest, GeneralItemsOverrideTheObject) {
    House();
    shd().CheckKanamono(0);
    shd().beta2(0.3f);
    doc->Gene()->beta2(0.7f);
    EXPECT_EQ(shd().Calc(1), 1);
    EXPECT_EQ(shd().CheckKanamono(), 1);
    EXPECT_FLOAT_EQ(shd().beta2(), 0.7f);
    EXPECT_NE(Work(kShdCalcFile).find("No. 1\r\n0.7\r\n"), std::string::npos);
}

// The detailed method hands over to the diaphragm class, which takes the
// wall lines afresh: none computed here, so it warns and writes nothing.
TEST_F(ShdCalcTest, DetailedMethodRunsInTheDiaphragmClass) {
    House();
    doc->CalcCondition_Kanamono(1);
    ErrJobStart();
    EXPECT_EQ(shd().Calc(1), 0);
    EXPECT_EQ(shd().Method(), 1);
    EXPECT_TRUE(test::Has(Messages(), "壁量計算　未計算"));
    EXPECT_FALSE(std::filesystem::exists(work.File(kShdCalcFile)));
}

}  // namespace
}  // namespace zel
