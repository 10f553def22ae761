// A small building model with the load work files open in a temporary
// folder, a collector for the messages, and the tracing context set.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../model/model_fixture.h"
#include "common/apptype.h"
#include "common/vqerror.h"
#include "foundation/vqkiso.h"
#include "loads/point_loads.h"
#include "loads/support_search.h"
#include "loads/trace_context.h"
#include "loads/work_files.h"
#include "project/vqgene.h"
#include "test_support.h"

namespace zel::test {

class TraceTest : public ModelTest {
protected:
    ScriptedPlatform platform;
    TempDir dir;
    VQGene gene;
    VQKiso kiso;

    void SetUp() override {
        ModelTest::SetUp();
        MemberKindNameSet();
        CurrentAppType = 1;
        ErrCollectorResetForTest();
        ErrJobStart();
        gLoadWork.recordLimit = kWorkFileRecordLimit;
        gLoadWork.pass = 0;
        gLoadWork.foundationAdd = [this](int32_t m, int32_t load) { kiso.ColmWPAdd(m, load); };
        LoadWorkFilesOpen(dir.File("NQL.101"), dir.File("NPL.101"));
        gLoadTrace = LoadTraceContext{};
        gLoadTrace.source.gene = &gene;
        SupportListReset(2);
    }
    void TearDown() override {
        LoadWorkFilesAbandon();
        gLoadWork.foundationAdd = nullptr;
        gLoadTrace = LoadTraceContext{};
        ErrCollectorResetForTest();
        CurrentAppType = 0;
        ModelTest::TearDown();
    }

    static std::vector<LoadBreakdownRecord> Breakdowns() {
        std::vector<LoadBreakdownRecord> v;
        char rec[kBreakdownRecordLength];
        for (int32_t n = 1; n <= gLoadWork.breakdownCount; ++n)
            if (gLoadWork.breakdown.Get(n, rec)) v.push_back(DecodeBreakdown(rec));
        return v;
    }
    static std::vector<ColumnLoadIndexRecord> ColumnLoads() {
        std::vector<ColumnLoadIndexRecord> v;
        char rec[kColumnLoadRecordLength];
        for (int32_t n = 1; n <= gLoadWork.columnCount; ++n)
            if (gLoadWork.columnLoads.Get(n, rec)) v.push_back(DecodeColumnLoad(rec));
        return v;
    }
    // Passes every reaction written so far down from the level and sums
    // what reached the columns.
    static int64_t ColumnTotal(int16_t level) {
        if (gLoadWork.breakdownCount > 0) LoadTransferIterate(level, 1, gLoadWork.breakdownCount);
        int64_t sum = 0;
        for (const ColumnLoadIndexRecord& c : ColumnLoads()) sum += c.force;
        return sum;
    }
    static std::string Messages() { return ErrCollector() ? ErrCollector()->GetErrMsg(1) : ""; }
    // Zone rectangles by zone field and their level offset at level index 1.
    static void Zones(std::initializer_list<std::pair<int16_t, float>> zones) {
        gMembers.plain[kind::kZoning].Reset(1, 1, static_cast<int32_t>(zones.size()) + 1);
        int32_t no = 1;
        for (const auto& [field, level2] : zones) {
            MemberRec r = Rec(20, 20, 21, 21, 0, level2);
            r.zone = field;
            gMembers.plain[kind::kZoning].At(1, no++) = r;
        }
        gModel.ZoningSetting = 2;
    }
    static MemberRec Zoned(MemberRec r, int16_t mask) {
        r.zone = mask;
        return r;
    }
};

}  // namespace zel::test
