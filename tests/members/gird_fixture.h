// A project document with the beam design batch over it, and writers of
// the load work files of level-2 spans.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../document/chain_fixture.h"
#include "common/answer_window.h"
#include "members/gird_design.h"
#include "members/vqbeam.h"

namespace zel::test {

// One breakdown record as the tracing writes it.
struct Load {
    SupportPoint i, j;
    int32_t we;
    float b;
};

inline SupportPoint Pt(float x, float y) { return {x, y, 1, 1}; }

class GirdDesignTest : public ChainTest {
protected:
    VQBeam& B() { return *doc->VQGird(); }
    std::unique_ptr<GirdDesign> d;

    void SetUp() override {
        ChainTest::SetUp();
        ResetAnswerWindow();
    }
    void TearDown() override {
        d.reset();
        ChainTest::TearDown();
    }
    GirdDesignEnv Env() {
        GirdDesignEnv env;
        env.project = doc.get();
        env.beam = doc->VQGird();
        env.colm = doc->VQColm();
        env.bendWall = doc->BendWall();
        env.calcError = [this] { return doc->CalcError(); };
        env.calcErrorSet = [this](int16_t v) { doc->CalcError(v); };
        return env;
    }
    GirdDesign& Open() {
        d = std::make_unique<GirdDesign>(Env());
        d->selectedStorey = gModel.StoreyCount;
        d->Load();
        d->loaded = true;
        return *d;
    }
    // Line loads (dead load we over a 1 m width) of the level-2 spans, the
    // live load L1 at half of it; storey 2 carries nothing.
    static void WriteLoads(const std::vector<Load>& loads) {
        for (int16_t c = 1; c <= 4; ++c) {
            LoadWorkFilesOpen(WorkFilePath(WorkFileName(kVerticalBreakdownName, c)),
                              WorkFilePath(WorkFileName(kVerticalColumnName, c)));
            ColumnLoadRecordWrite(2000, 0, 0, 0, kOwnRecordNumber, 0);
            for (const Load& l : loads) {
                const int32_t we = c == 1 ? l.we : c == 2 ? l.we / 2 : c == 3 ? l.we / 4 : 0;
                if (we != 0)
                    LoadRecordWrite(20, l.i, l.j, we, 1.0f, 0, l.b, 0, l.b, 0, 0, 0, 0, 0);
            }
            if (!loads.empty()) ColumnLoadRecordWrite(1, 100, 2, 1, gLoadWork.breakdownCount, 0);
            ColumnLoadRecordWrite(1000, 0, 0, 0, kOwnRecordNumber, 0);
            LoadWorkFilesClose();
        }
    }
    // A level-2 beam along y = 1 from x = 1 to 13 over columns at 1, 5, 9
    // and 13: three spans of 4 m.
    static void ThreeSpanBeam(float depth) {
        Put(kind::kColm, 1, {Rec(1, 1), Rec(5, 1), Rec(9, 1), Rec(13, 1)});
        Put(kind::kGird, 2, {Rec(1, 1, 13, 1, 1, 120, depth)});
    }
    // Depth the search finds for one span of that beam from a start depth.
    int16_t Needs(float x1, float x2, int16_t from) {
        B().start();
        B().SearchBDMode(1);
        int16_t judge = 0, found = 0;
        int32_t code = 0;
        float ld = 0, ratio = 0;
        B().OneGird(1, x1, 1, x2, 1, "", 120, from, 1, 1, judge, code, found, ld, ratio);
        return found;
    }
    static MemberRec Member(int kind, int level, int32_t n) {
        MemberRec m;
        MemberGet(kind, level, n, m);
        return m;
    }
    std::vector<std::string> Shown() {
        std::vector<std::string> out;
        for (const auto& s : dynamic_cast<RecordingAnswerWindow&>(Answers()).shown)
            out.push_back(s.text);
        return out;
    }
};

}  // namespace zel::test
