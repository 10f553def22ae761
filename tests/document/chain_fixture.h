// A project document over a small building model, the work folder in a
// temporary folder and a collector for the messages: the set-up of the
// calculation-chain tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../project/project_fixture.h"
#include "common/app_folders.h"
#include "common/record_file.h"
#include "document/chain_files.h"
#include "document/vqdezedado.h"
#include "loads/axial_tables.h"
#include "loads/trace_context.h"
#include "loads/work_files.h"
#include "member_builders.h"
#include "model/model_reset.h"
#include "model/model_store.h"
#include "platform/encoding.h"
#include "project/vqgene.h"

namespace zel::test {

class ChainTest : public ProjectTest {
protected:
    TempDir work;
    std::unique_ptr<VQdezeDado> doc;
    std::string savedWork;

    void SetUp() override {
        ProjectTest::SetUp();
        savedWork = WorkFolder;
        WorkFolder = work.path();
        MemberKindNameSet();
        ModelInit(-1);
        gModel.StoreyCount = 2;
        gModel.TopStorey = 2;
        gModel.FirstWoodStorey = 1;
        gModel.StoreyHeights = {0.4f, 2.9f, 2.8f, 0.0f, 0.0f};
        ColumnForceTotals = {};
        doc = NewDocument(4, 2);
        ErrJobStart();
        // Live loads: rooftop and living room (slab, frame, seismic).
        MaterialDatabase()->LL().LLAdd("屋上,1000,650,300");
        MaterialDatabase()->LL().LLAdd("居室,1800,1300,600");
        VQGene& g = *doc->Gene();
        g.FinishFlor().Add("床1,0,600,600,2,,0");
        g.FinishRoof().Add("屋1,0,900,900,0,,1");
        g.FinishBalc().Add("バ1,0,400,400,1,,0");
        g.FinishWall().Add("外壁,600,600,,0");
        g.Load_P().push_back("P1,1000");
    }
    void TearDown() override {
        LoadWorkFilesAbandon();
        gLoadWork.foundationAdd = nullptr;
        gLoadTrace = LoadTraceContext{};
        WorkFolder = savedWork;
        ColumnForceTotals = {};
        doc.reset();
        CurrentAppType = 0;
        ProjectTest::TearDown();
    }

    // The two-storey house of the tests: four columns in each storey on a
    // 4 m square, beams round it on levels 2 and 3, a floor on level 2 and
    // a roof on level 3, each as two strips along the beams at y = 1 and
    // y = 5, a wall under the level-2 beam along y = 1, and a point load of
    // 1000 N on the beam along y = 5.
    static void SmallHouse() {
        for (int lv : {1, 2}) Put(kind::kColm, lv, {Rec(1, 1), Rec(5, 1), Rec(1, 5), Rec(5, 5)});
        for (int lv : {2, 3})
            Put(kind::kGird, lv,
                {Rec(1, 1, 5, 1), Rec(1, 5, 5, 5), Rec(1, 1, 1, 5), Rec(5, 1, 5, 5)});
        Put(kind::kFlor, 2, {Rec(1, 1, 5, 3, 1), Rec(1, 3, 5, 5, 1)});
        Put(kind::kRoof, 3, {Rec(1, 1, 5, 3, 1, 0), Rec(1, 3, 5, 5, 1, 0)});
        Put(kind::kWall, 1, {Rec(1, 1, 5, 1, 1, 2.5f, 2.5f)});
        Put(kind::kPload, 2, {Rec(3, 5, 0, 0, 1)});
    }

    static std::vector<int32_t> Totals(const std::string& name) {
        std::vector<int32_t> v;
        EXPECT_TRUE(TotalFileRead(WorkFilePath(name), v)) << name;
        return v;
    }
    // Record (s - 1) N + c of a total file.
    static int32_t At(const std::vector<int32_t>& v, int16_t s, int32_t c) {
        const int32_t n = gMembers.plain[kind::kColm].Capacity();
        const size_t i = static_cast<size_t>((s - 1) * n + c - 1);
        return i < v.size() ? v[i] : INT32_MIN;
    }
    static bool Exists(const std::string& name) {
        std::error_code ec;
        return std::filesystem::exists(WorkFilePath(name), ec);
    }
    static std::string Text(const std::string& name) {
        return Cp932ToUtf8(ReadFileBytes(WorkFilePath(name))).text;
    }
    static std::string Collected(ErrMsgKind k) {
        return ErrCollector() ? ErrCollector()->List(k) : "";
    }
};

}  // namespace zel::test
