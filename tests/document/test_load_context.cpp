// The document hands its loads and conditions to the load tracing and the
// input checks.
#include "../project/project_fixture.h"
#include "document/load_context.h"
#include "foundation/vqkiso.h"
#include "loads/input_checks.h"
#include "loads/trace_context.h"
#include "loads/work_files.h"
#include "model/model_reset.h"
#include "model/model_store.h"
#include "walls/vqejiku.h"

namespace zel::test {
namespace {

TEST(LoadContextTest, ConditionsAndFoundationComeFromTheDocument) {
    ScriptedPlatform platform;
    CurrentAppType = 4;
    gModel.MixStructureKind = 1;
    VQdezeDado doc;
    doc.SetAllClass();
    doc.Snow35S(1);
    doc.KoubaiCheck(1);
    doc.CalcCondition_V(4, 1);
    doc.Mix1FOut(1);
    doc.VIVozorud()->SnowRank(2);
    LoadContextsFromDocument(doc);
    EXPECT_EQ(gLoadTrace.source.gene, doc.Gene());
    EXPECT_EQ(gLoadTrace.source.snow35S, 1);
    EXPECT_EQ(gLoadTrace.source.koubaiCheck, 1);
    EXPECT_EQ(gLoadTrace.source.snowRank, 2);
    EXPECT_EQ(gLoadTrace.conditionV4, 1);
    EXPECT_EQ(gCheckContext.gene, doc.Gene());
    EXPECT_EQ(gCheckContext.mix1FOut, 1);
    EXPECT_EQ(gCheckContext.conditionV4, 1);
    EXPECT_EQ(gCheckContext.zaiFuseZuOut, doc.ZaiFuseZuOut());
    // Loads at the sill reach the foundation's column additions.
    ColumnLoadRecordWrite(3, 1500, 23, 0, 1, 1);
    EXPECT_EQ(doc.Kiso()->ColmWP(3), 1500);
    // The wall checks read the document's specification lists: a 45x90
    // single brace of multiplier 2.0 under a wall braced from its start.
    doc.VIVozorud()->BraceListSet(0, "筋かい 45x90,2,3,1,0,片筋かい");
    doc.VIVozorud()->BraceListSet(0, "構造用合板,2.5,0,0,11,合板");
    MemberSet(kind::kEwall, 1, 1, MemberRec{1, 1, 1, 3, 1, 1});
    const WallSpecSource& w = gCheckContext.walls;
    EXPECT_EQ(w.braceCount(), 2);
    EXPECT_EQ(w.braceKubun(1), 3);
    EXPECT_EQ(w.braceBoard(2), 11);
    EXPECT_EQ(w.ewallBairitu(1, 1, 1, 1), 1.5f);
    EXPECT_EQ(w.ewallBairitu(1, 2, 1, 1), 2.5f);
    EXPECT_EQ(w.ewallBairitu(1, 0, 1, 1), 2.0f);
    float offset = -1;
    EXPECT_EQ(w.keisyaJikuFactor(1, 1, offset), 1.0f);  // not inclined
    ModelStateReset();
    gLoadWork.foundationAdd = nullptr;
    gLoadTrace = LoadTraceContext{};
    gCheckContext = InputCheckContext{};
    gModel.MixStructureKind = 0;
    CurrentAppType = 0;
}

}  // namespace
}  // namespace zel::test
