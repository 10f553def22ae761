// A project document over a small building model, the work folder in a
// temporary folder and a collector for the messages: the set-up of the
// calculation-chain tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../project/project_fixture.h"
#include "common/app_folders.h"
#include "common/record_file.h"
#include "document/chain_files.h"
#include "document/vqdezedado.h"
#include "horizontal/vqearthp.h"
#include "horizontal/vqwind.h"
#include "loads/axial_tables.h"
#include "loads/trace_context.h"
#include "loads/work_files.h"
#include "member_builders.h"
#include "model/model_reset.h"
#include "model/model_store.h"
#include "platform/encoding.h"
#include "project/vqgene.h"
#include "specs/vqshd.h"
#include "walls/vqejiku.h"
#include "walls/vqrei46.h"
#include "walls/wall_links.h"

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
        // The site values a new project's settings give: a calculation
        // refuses the zeros of a bare document.
        g.StanderdCo(0.2f);
        g.StanderdWindLn(50);
        g.WZoneSodoKubun(3);
        g.WZoneVoValue(34);
        g.SnowUnitWeight(20);
        g.FinishFlor().Add("床1,0,600,600,2,,0");
        g.FinishRoof().Add("屋1,0,900,900,0,,1");
        g.FinishBalc().Add("バ1,0,400,400,1,,0");
        g.FinishWall().Add("外壁,600,600,,0");
        g.Load_P().push_back("P1,1000,1000");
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

    // A beam of zone 1 raised 0.3 m along y = 1 with its end column in the
    // standard zone and no beam at its level there: its load cannot be
    // placed.
    static void UnplaceableBeam() {
        gMembers.plain[kind::kZoning].Reset(1, 1, 2);
        MemberRec zr = Rec(20, 20, 21, 21, 0, 0.3f);
        zr.zone = 1;
        gMembers.plain[kind::kZoning].At(1, 1) = zr;
        gModel.ZoningSetting = 2;
        MemberRec raised = Rec(1, 1, 5, 1, 0, 105, 240, 0.3f, 0.3f);
        raised.zone = 2;
        MemberSet(kind::kGird, 2, 1, raised);
    }

    // SmallHouse made complete enough to pass every input check: seismic
    // floors and roof, an outer wall upstairs, 2 m bearing walls along both
    // axes on both storeys with columns at their ends, floor rigidities,
    // ground beams, the specification and hardware lists, corrected storey
    // weights, wind by storey lists.
    void CheckedHouse() {
        SmallHouse();
        for (int lv : {1, 2}) Put(kind::kEyuka, lv, {Rec(1, 1, 5, 5, 1)});
        Put(kind::kEyane, 3, {Rec(1, 1, 5, 5, 1)});
        Put(kind::kWall, 2, {Rec(1, 1, 5, 1, 1, 2.5f, 2.5f)});
        for (int s : {1, 2}) {
            MemberSet(kind::kColm, s, 5, Rec(3, 1));
            MemberSet(kind::kColm, s, 6, Rec(1, 3));
            Put(kind::kEwall, s, {Rec(1, 1, 3, 1, 1), Rec(1, 1, 1, 3, 1)});
        }
        for (int lv : {2, 3}) Put(kind::kYukaGousei, lv, {Rec(1, 1, 5, 5, 1, 1)});
        Put(kind::kGird, 1, {Rec(1, 1, 5, 1), Rec(1, 5, 5, 5), Rec(1, 1, 1, 5), Rec(5, 1, 5, 5)});
        VQEJiku& j = *doc->VIVozorud();
        j.BraceListSet(0, "筋かい,1.5,0,0,0,");
        j.SigutiListSet(0, "L字,0.65,3.4,(ろ),");
        doc->SHDKanamono()->KanamonoAdd("(ろ),L字,3.4", 0);
        doc->Rei46()->MitukeCalcFlag(1);
        doc->Gene()->Rei46Out(1);
        // The walls on beams (always looked at above one storey) pass.
        j.Links(&beamWalls);
        // Wind from storey lists of projected areas.
        VQWind& wind = *doc->Wind();
        wind.CalcType(1);
        for (int16_t k = 1; k <= gModel.StoreyCount; ++k)
            for (int16_t part : {0, 1}) {
                wind.XMituke(k, part, "10");
                wind.YMituke(k, part, "10");
                wind.XKeisuu(k, part, "0");
                wind.YKeisuu(k, part, "0");
            }
        doc->EarthP()->SetProperty("300000,200000");
        doc->Gene()->EZoneValue(1.0f);
        doc->Gene()->EarthHei(6.5f);
        doc->Gene()->WoodStructHei(6.5f);
    }
    struct BeamWallsPass : WallCalcLinks {
        int16_t BendDataCheck() override { return 1; }
    };
    BeamWallsPass beamWalls;
    // The hardware selection left its table of this run.
    bool HardwareSelected() {
        const bool done = Exists("SHDCalc.100");
        std::error_code ec;
        std::filesystem::remove(WorkFilePath("SHDCalc.100"), ec);
        return done;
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
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> out;
        std::string line;
        std::istringstream in(text);
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            out.push_back(line);
        }
        return out;
    }
    static std::string Collected(ErrMsgKind k) {
        return ErrCollector() ? ErrCollector()->List(k) : "";
    }
};

}  // namespace zel::test
