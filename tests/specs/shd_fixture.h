// A two-storey house with a hardware list and a work folder of its own, for
// the hold-down hardware tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../walls/wall_fixture.h"
#include "common/app_folders.h"
#include "document/vqdezedado.h"
#include "loads/work_files.h"
#include "members/vqcolm.h"
#include "platform/encoding.h"
#include "project/vqgene.h"
#include "specs/vqshd.h"

namespace zel::test {

class ShdCalcTest : public test::WallTest {
protected:
    void SetUp() override {
        WallTest::SetUp();
        savedWork = WorkFolder;
        WorkFolder = work.path();
        shd().KanamonoReset({"A,-1,10.0,,ホールダウン10", "B,-1,15.0,,ホールダウン15"});
        doc->Gene()->beta1(0.5f);
        doc->Gene()->beta2(0.8f);
        doc->Gene()->beta3(1.0f);
        doc->Gene()->KanamonoCheck(1);
    }
    void TearDown() override {
        WorkFolder = savedWork;
        WallTest::TearDown();
    }
    VQShd& shd() { return *doc->SHDKanamono(); }
    zel::VQColm& colm() { return *doc->VQColm(); }
    // A 4 m square floor with walls on its edges and a column at every
    // corner on each storey; column 4 of storey 1 runs through.
    void House() {
        BraceSpecs({"A,2.0,3,3,0,S"});
        for (int16_t s = 1; s <= 2; ++s) {
            Put(17, s, {Rec(1, 1, 5, 5, 1)});
            Put(4, s,
                {Rec(1, 1, 5, 1, 1, 3), Rec(5, 1, 5, 5, 1, 3), Rec(1, 5, 5, 5, 1, 3),
                 Rec(1, 1, 1, 5, 1, 3)});
            Put(1, s, {Rec(1, 1), Rec(5, 1), Rec(5, 5), Rec(1, 5, 0, 0, s == 1 ? -1.0f : 0.0f)});
        }
        colm().ColmVNReSet();
        colm().ColmLNReSet();
        ASSERT_TRUE(TotalFileWrite(work.File("GP2.100"), {1, 2, 3}));
    }
    // Storey s, column k: forces of case 1 in X and Y and the long-term force.
    void Forces(int16_t s, int32_t k, int32_t x, int32_t y, int32_t vl) {
        colm().ColmVN(1, s, 2, k, x);
        colm().ColmVN(1, s, 1, k, y);
        colm().ColmLN(1, s, k, vl - 100);  // G
        colm().ColmLN(3, s, k, 100);       // P2
    }
    std::string Work(const char* name) {
        std::ifstream in(work.File(name), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return Cp932ToUtf8(ss.str()).text;
    }
    // The ten lines of a column: number, β, the four pull-outs, Vs, VL, Vt
    // and the label.
    static std::string Column(int k, const char* beta, std::vector<int32_t> v, const char* label) {
        std::string t = "No. " + std::to_string(k) + "\r\n" + beta + "\r\n";
        for (int32_t x : v) t += std::to_string(x) + "\r\n";
        return t + label + "\r\n";
    }

    TempDir work;
    std::string savedWork;
};

}  // namespace zel::test
