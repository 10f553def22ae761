// The gable-wall check of a roof with overhanging verges: each missing
// gable wall is named by the wall line where the user enters it.
#include <gtest/gtest.h>

#include <vector>

#include "editor/mune_make.h"
#include "horizontal/wind_input_check.h"
#include "model/axis_table.h"
#include "project/vqgene.h"
#include "wind_fixture.h"

namespace zel {
namespace {

using test::Put;
using test::Rec;

// The top storey 1.82 .. 6.37 by 1.82 .. 5.46 m; a gable roof over it
// with 0.6 m overhangs all round (1.22 .. 6.97 by 1.22 .. 6.06), its ridge
// along X.
class GableAxisTest : public test::WindModelTest {
protected:
    void SetUp() override {
        WindModelTest::SetUp();
        // Axes every 0.91 m from the plan's 1.82 m, numbered from 1.
        gModel.ModuleLength = 0.91f;
        gModel.XYBase = 1;
        ASSERT_EQ(JikuModuleSet(-1), -1);
        gene.Yanekoubai(4);
        WindDocumentHook = [this] {
            WindDocObjects d;
            d.gene = &gene;
            return d;
        };
        for (int s = 1; s <= 2; ++s) {
            Put(kind::kEyuka, s, {Rec(1.82f, 1.82f, 6.37f, 5.46f)});
            Put(kind::kWall, s,
                {Rec(1.82f, 1.82f, 6.37f, 1.82f), Rec(6.37f, 1.82f, 6.37f, 5.46f),
                 Rec(1.82f, 5.46f, 6.37f, 5.46f), Rec(1.82f, 1.82f, 1.82f, 5.46f)});
        }
        Put(kind::kEyane, 3, {Rec(1.22f, 1.22f, 6.97f, 6.06f)});
        std::vector<MemberRec> lines;
        ASSERT_GT(MuneAutoMake(Rec(1.22f, 1.22f, 6.97f, 1.22f), Rec(1.22f, 1.22f, 1.22f, 6.06f),
                               {0, 4, 0, 4}, 0, lines, true, 0.15f),
                  0);
        int32_t no = 1;
        for (const MemberRec& m : lines) MemberSet(kind::kMune, 3, no++, m);
    }
    VQGene gene;
};

// The verges end at X = 1.22 and 6.97; the gable walls go on the wall
// lines X = 1.82 and 6.37, and that is what the message names: by the axes
// the rulers label there (the first, and the sixth 5 × 0.91 = 4.55 m on)
// and the coordinates the position panel shows, not the plan's own.
TEST_F(GableAxisTest, MissingGableWallIsNamedByItsWallLine) {
    const std::string text = GableWallCheck();
    EXPECT_NE(text.find("2F X方向 X1 通り (X=0.000) の妻側に妻壁がありません\r\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("2F X方向 X6 通り (X=4.550) の妻側に妻壁がありません\r\n"),
              std::string::npos)
        << text;
    for (const char* plan : {"X=1.820", "X=6.370", "X=1.220", "X=6.970", "X=-0.600", "X=5.150"})
        EXPECT_EQ(text.find(plan), std::string::npos) << plan << "\n" << text;
}

}  // namespace
}  // namespace zel
