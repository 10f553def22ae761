// The document hands its loads and conditions to the load tracing and the
// input checks.
#include "../project/project_fixture.h"
#include "document/load_context.h"
#include "foundation/vqkiso.h"
#include "loads/input_checks.h"
#include "loads/trace_context.h"
#include "loads/work_files.h"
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
    gLoadWork.foundationAdd = nullptr;
    gLoadTrace = LoadTraceContext{};
    gCheckContext = InputCheckContext{};
    gModel.MixStructureKind = 0;
    CurrentAppType = 0;
}

}  // namespace
}  // namespace zel::test
