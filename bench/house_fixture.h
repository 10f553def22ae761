// A realistic three-storey house for the calculation-chain benchmarks: per
// storey an 8 x 8 grid of columns at 1.82 m (64), main beams on every grid
// line and secondary beams halfway between the x lines (168 on each framing
// level), floor strips along every x beam (98), outer walls and bearing
// walls on the outline (28 each), a seismic floor over the plan on each
// storey; a roof on level 4. `copies` repeats the plan in rows of five
// (plans stay below 100 m) for the larger synthetic plans; `grid` widens
// the grid of one plan instead.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/app_folders.h"
#include "common/apptype.h"
#include "common/vqerror.h"
#include "document/vqdezedado.h"
#include "materials/vqdatabase.h"
#include "model/model_reset.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "project/vqgene.h"
#include "bench_folder.h"

namespace zel::bench {

inline MemberRec R(float x1, float y1, float x2 = 0, float y2 = 0, float p1 = 0, float p2 = 0,
                   float p3 = 0) {
    MemberRec m;
    m.x1 = x1;
    m.y1 = y1;
    m.x2 = x2;
    m.y2 = y2;
    m.p1 = p1;
    m.p2 = p2;
    m.p3 = p3;
    return m;
}

// Builds the model and a type-4 document over it (the global one); the
// work folder is a fresh temporary folder.
inline VQdezeDado* BuildHouse(int copies, int grid = 8) {
    PlatformServices s;
    s.messages = std::make_shared<ScriptedMessages>();
    s.settings = std::make_shared<MemorySettings>();
    s.timers = std::make_shared<ScriptedTimers>();
    Platform::Install(s);
    ModelStateReset();
    ModelInit(-1);
    MemberKindNameSet();
    CurrentAppType = kAppVqwood;
    gModel.StoreyCount = 3;
    gModel.TopStorey = 3;
    gModel.FirstWoodStorey = 1;
    gModel.StoreyHeights = {0.4f, 2.9f, 2.8f, 2.7f, 0.0f};
    auto doc = std::make_unique<VQdezeDado>();
    doc->SetAllClass();
    VQGene& g = *doc->Gene();
    g.FinishFlor().Add("床1,0,600,600,2,,0");
    g.FinishRoof().Add("屋1,0,900,900,1,,1");
    g.FinishWall().Add("外壁,600,600,,0");
    if (!MaterialDatabase()) MaterialDatabaseSet(std::make_unique<VQdatabase>());
    if (VQdatabase* db = MaterialDatabase()) {
        db->LL().CountClear();
        db->LL().LLAdd("屋上,1000,650,300");
        db->LL().LLAdd("居室,1800,1300,600");
    }
    const int n = grid;
    constexpr float step = 1.82f, half = 0.91f;
    const float width = step * (n - 1) + 2.0f;
    std::vector<int32_t> next(60 * 5, 1);
    auto put = [&](int kind, int level, const MemberRec& m) {
        MemberSet(kind, level, next[static_cast<size_t>(kind * 5 + level)]++, m);
    };
    for (int copy = 0; copy < copies; ++copy) {
        const float ox = 1.0f + width * (copy % 5), oy = 1.0f + width * (copy / 5);
        auto X = [&](int i) { return ox + step * i; };
        auto Y = [&](int j) { return oy + step * j; };
        for (int lv = 1; lv <= 3; ++lv) {
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j) put(kind::kColm, lv, R(X(i), Y(j)));
            put(kind::kEyuka, lv, R(X(0), Y(0), X(n - 1), Y(n - 1), 1));
        }
        for (int lv = 2; lv <= 4; ++lv) {
            for (int j = 0; j < n; ++j)
                for (int i = 0; i + 1 < n; ++i) {
                    put(kind::kGird, lv, R(X(i), Y(j), X(i + 1), Y(j)));
                    if (j + 1 < n)
                        put(kind::kGird, lv, R(X(i), Y(j) + half, X(i + 1), Y(j) + half));
                }
            for (int i = 0; i < n; ++i)
                for (int j = 0; j + 1 < n; ++j) put(kind::kGird, lv, R(X(i), Y(j), X(i), Y(j + 1)));
            // Strips of half a module along every x beam.
            const int area = lv == 4 ? kind::kRoof : kind::kFlor;
            for (int i = 0; i + 1 < n; ++i)
                for (int j = 0; j + 1 < n; ++j)
                    for (int k = 0; k < 2; ++k)
                        put(area, lv,
                            R(X(i), Y(j) + half * k, X(i + 1), Y(j) + half * (k + 1), 1, 0));
        }
        for (int lv = 1; lv <= 3; ++lv)
            for (int i = 0; i + 1 < n; ++i)
                for (const int j : {0, n - 1}) {
                    put(kind::kWall, lv, R(X(i), Y(j), X(i + 1), Y(j), 1, 2.7f, 2.7f));
                    put(kind::kWall, lv, R(X(j), Y(i), X(j), Y(i + 1), 1, 2.7f, 2.7f));
                    put(kind::kEwall, lv, R(X(i), Y(j), X(i + 1), Y(j), 1));
                    put(kind::kEwall, lv, R(X(j), Y(i), X(j), Y(i + 1), 1));
                }
    }
    MemberSort(0, 0);
    DocumentSet(std::move(doc));
    static std::string work;
    work = BenchFile("chain");
    std::filesystem::create_directories(work);
    WorkFolder = work;
    return Document();
}

}  // namespace zel::bench
