// The column axial-force stores of the column object, the work-file reader
// of the column forces and the foundation's level-1 additions.
#include "chain_fixture.h"
#include "common/jobmsg.h"
#include "foundation/vqkiso.h"
#include "loads/trace_context.h"
#include "members/vqcolm.h"
#include "platform/progress.h"

namespace zel::test {
namespace {

using AxialStoresTest = ChainTest;

TEST_F(AxialStoresTest, ColumnStoresIgnoreWhatLiesOutside) {
    VQColm& c = *doc->VQColm();
    Put(kind::kColm, 1, {Rec(1, 1), Rec(5, 1), Rec(1, 5)});
    c.ColmLNReSet();
    c.ColmVNReSet();
    c.ColmLN(1, 2, 3, 100);
    c.ColmLN(4, 1, 40, 7);  // beyond the first extent: the store grows
    c.ColmVN(4, 2, 2, 25, -9);
    struct Case {
        int16_t t, s;
        int32_t col, force;
    };
    for (const Case& k :
         {Case{0, 1, 1, 5}, Case{5, 1, 1, 5}, Case{1, 3, 1, 5}, Case{1, 0, 1, 5}, Case{1, 1, 0, 5}})
        c.ColmLN(k.t, k.s, k.col, k.force);  // type, storey (2 storeys) or column out
    c.ColmVN(1, 1, 3, 1, 5);
    c.ColmVN(0, 1, 1, 1, 5);
    EXPECT_EQ(c.ColmLN(1, 2, 3), 100);
    EXPECT_EQ(c.ColmLN(4, 1, 40), 7);
    EXPECT_EQ(c.ColmLN(1, 1, 1), 0);
    EXPECT_EQ(c.ColmLN(1, 2, 41), 0);
    EXPECT_EQ(c.ColmLN(1, 3, 3), 0);
    EXPECT_EQ(c.ColmVN(4, 2, 2, 25), -9);
    EXPECT_EQ(c.ColmVN(4, 2, 1, 25), 0);
    EXPECT_EQ(c.ColmVN(1, 1, 1, 1), 0);
    c.ColmLNReSet();
    c.ColmVNReSet();
    EXPECT_EQ(c.ColmLN(1, 2, 3), 0);
    EXPECT_EQ(c.ColmVN(4, 2, 2, 25), 0);
}

TEST_F(AxialStoresTest, TableReadTakesTheFilesThatExist) {
    Put(kind::kColm, 1, {Rec(1, 1), Rec(5, 1)});
    const int32_t n = gMembers.plain[kind::kColm].Capacity();
    AxialTable t;
    EXPECT_EQ(ColmAxialTableRead(1, t), 0);
    std::vector<int32_t> v(static_cast<size_t>(2 * n), 0);
    v[0] = 11;
    v[static_cast<size_t>(n + 1)] = 22;  // storey 2, column 2
    ASSERT_TRUE(TotalFileWrite(WorkFilePath("NC.103"), v));
    EXPECT_EQ(ColmAxialTableRead(1, t), 2 * n);
    EXPECT_EQ(t.At(3, 1, 1), 11);
    EXPECT_EQ(t.At(3, 2, 2), 22);
    EXPECT_EQ(t.At(1, 1, 1), 0);
    // The horizontal files: storey, then direction 1 and 2, then column.
    std::vector<int32_t> h(static_cast<size_t>(4 * n), 0);
    h[static_cast<size_t>(3 * n)] = -5;  // storey 2, direction 2, column 1
    ASSERT_TRUE(TotalFileWrite(WorkFilePath("NV.102"), h));
    EXPECT_EQ(ColmAxialTableRead(2, t), 4 * n);
    EXPECT_EQ(t.At(2, 2, 2, 1), -5);
    EXPECT_EQ(t.At(2, 2, 1, 1), 0);
}

TEST_F(AxialStoresTest, FoundationAdditionsFromLevelOne) {
    SmallHouse();
    // A point load on column 2 and an auxiliary wall over columns 3 and 4.
    Put(kind::kPload, 1, {Rec(5, 1, 0, 0, 1)});
    Put(kind::kTumakabe, 1, {Rec(1, 5, 5, 5, 1, 1.0f, 1.0f)});
    ASSERT_EQ(doc->CalcPnn(0), 1);
    VQKiso& k = *doc->Kiso();
    EXPECT_EQ(k.ColmWPReady(), 1);
    EXPECT_EQ(k.ColmWP(2), 1000);
    // 600 N/m2 x 4 m x 1 m, half to each end.
    EXPECT_EQ(k.ColmWP(3), 1200);
    EXPECT_EQ(k.ColmWP(4), 1200);
    EXPECT_EQ(k.ColmWP(1), 0);
    EXPECT_EQ(k.ColmWPAddFlag(), 1);
}

TEST_F(AxialStoresTest, ProgressLines) {
    SmallHouse();
    auto target = std::make_shared<RecordingProgressTarget>();
    JobMsgStart(target);
    ASSERT_EQ(doc->CalcPnn(0), 1);
    JobMsgEnd();
    auto seen = [&](const std::string& part) {
        for (const std::string& t : target->history)
            if (t.find(part) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(seen("鉛直荷重　柱軸力の算定　( 架構用LL P1 )\r\n2階　\r\n床     No.1"));
    EXPECT_TRUE(seen("屋根   No.2"));
    EXPECT_TRUE(seen("2階　再帰計算回数 1："));
    EXPECT_TRUE(seen("当階柱軸力 計算中  "));
    EXPECT_TRUE(seen("組み合わせ荷重ﾌｧｲﾙ ( G + P + 0.7S ) 作成中"));
}

}  // namespace
}  // namespace zel::test
