// A run over many beams looks at each load case's breakdown file once: a
// file rewritten during the run is read after it, as a single beam outside
// a run reads it at once.
#include "gird_fixture.h"
#include "members/vqbeam.h"

namespace zel::test {
namespace {

class GirdCaseBatchTest : public ChainTest {
protected:
    VQBeam& B() { return *doc->VQGird(); }
    // The dead load of the level-2 span from (1,1) to (5,1), 0 when none.
    float DeadLoad() {
        B().SpanLength(4);
        if (!B().SearchGerdData(1, 1, 1, 5, 1, 1)) return 0;
        for (int r = 1; r <= B().GirdWLoadRows(); ++r)
            if (!B().GirdWLoad(r, 1).Empty()) return B().GirdWLoad(r, 1).w;
        return 0;
    }
    static void Floor(int32_t we) {
        WriteCase(1, {{}, {{20, Pt(1, 1), Pt(5, 1), we, 1.0f, 0, 4}}});
    }
};

TEST_F(GirdCaseBatchTest, EachCaseFileIsLookedAtOncePerBatch) {
    Put(kind::kColm, 1, {Rec(1, 1), Rec(5, 1)});
    Put(kind::kGird, 2, {Rec(1, 1, 5, 1, 1, 120, 240)});
    Floor(600);
    B().start();
    EXPECT_FLOAT_EQ(DeadLoad(), 600);
    {
        const VQBeam::CaseFileBatch batch(B());
        EXPECT_FLOAT_EQ(DeadLoad(), 600);
        // Longer now (two records): outside a batch it would be read again.
        WriteCase(1, {{}, {{20, Pt(1, 1), Pt(5, 1), 900, 1.0f, 0, 4},
                           {20, Pt(1, 1), Pt(5, 1), 0, 1.0f, 0, 4}}});
        {
            const VQBeam::CaseFileBatch inner(B());
            EXPECT_FLOAT_EQ(DeadLoad(), 600);
        }
        EXPECT_FLOAT_EQ(DeadLoad(), 600);
    }
    // The batch over, the file is looked at again.
    EXPECT_FLOAT_EQ(DeadLoad(), 900);
    // A new batch starts from what the files hold.
    const VQBeam::CaseFileBatch again(B());
    EXPECT_FLOAT_EQ(DeadLoad(), 900);
}

}  // namespace
}  // namespace zel::test
