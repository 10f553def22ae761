// A project document with the beam design batch or a single level-2 beam
// over it, and writers of the load work files of level-2 spans.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../document/chain_fixture.h"
#include "common/answer_window.h"
#include "members/gird_design.h"
#include "members/vqbeam.h"
#include "members/vqcolm.h"

namespace zel::test {

// One breakdown record as the tracing writes it.
struct Load {
    int16_t kind;
    SupportPoint i, j;
    int32_t we;
    float wi = 0, a = 0, b = 0;
    int32_t Qa = 0, Qb = 0;
    int16_t ReNo = 0;
    float level = 0;
};

// A line load of a level-2 span: dead load we over length b.
struct LineLoad {
    SupportPoint i, j;
    int32_t we;
    float b;
};

inline SupportPoint Pt(float x, float y) { return {x, y, 1, 1}; }

// The files of a load case: the records of each storey from the top down,
// each storey closed by its mark unless `marks` leaves it out.
inline void WriteCase(int16_t c, const std::vector<std::vector<Load>>& byStorey,
                      std::vector<bool> marks = {}) {
    LoadWorkFilesOpen(WorkFilePath(WorkFileName(kVerticalBreakdownName, c)),
                      WorkFilePath(WorkFileName(kVerticalColumnName, c)));
    const int storeys = static_cast<int>(byStorey.size());
    for (int k = 0; k < storeys; ++k) {
        const int storey = storeys - k;
        for (const Load& l : byStorey[static_cast<size_t>(k)])
            LoadRecordWrite(l.kind, l.i, l.j, l.we, l.wi, l.a, l.b, 0, l.b, l.Qa, l.Qb, l.ReNo, 0,
                            l.level);
        // A column reached from the storey's last record.
        if (!byStorey[static_cast<size_t>(k)].empty())
            ColumnLoadRecordWrite(1, 100, 2, 1, gLoadWork.breakdownCount, 0);
        if (marks.empty() || marks[static_cast<size_t>(k)])
            ColumnLoadRecordWrite(static_cast<int16_t>(storey * 1000), 0, 0, 0, kOwnRecordNumber,
                                  0);
    }
    LoadWorkFilesClose();
}

// One beam of level 2 over ground-floor columns at its ends, with the loads
// of each case on its span.
class GirdSpanTest : public ChainTest {
protected:
    VQBeam& B() { return *doc->VQGird(); }
    VQColm& C() { return *doc->VQColm(); }

    void SetUp() override {
        ChainTest::SetUp();
        doc->CalcCondition_G(0);
    }
    // Loads of case c on the level-2 spans (storey 1); the top storey empty.
    static void WriteCase(int16_t c, const std::vector<Load>& loads) {
        test::WriteCase(c, {{}, loads});
    }
    // Line loads over the whole span (1,1)-(1+L,1) per case: G, L1, L2, S.
    static void LineLoads(float L, int32_t g, int32_t l1, int32_t l2, int32_t s) {
        const SupportPoint a = Pt(1, 1), e = Pt(1 + L, 1);
        const int32_t w[5] = {0, g, l1, l2, s};
        for (int16_t c = 1; c <= 4; ++c)
            WriteCase(c, w[c] != 0 ? std::vector<Load>{{20, a, e, w[c], 1.0f, 0, L}}
                                   : std::vector<Load>{});
    }
    // Beam 1 of level 2 from (1,1) to (1+L,1) on two ground-floor columns.
    static void Beam(float L, int16_t B = 120, int16_t D = 240) {
        Put(kind::kColm, 1, {Rec(1, 1), Rec(1 + L, 1)});
        Put(kind::kGird, 2, {Rec(1, 1, 1 + L, 1, 1, B, D)});
    }
};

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
    static void WriteLoads(const std::vector<LineLoad>& loads) {
        for (int16_t c = 1; c <= 4; ++c) {
            LoadWorkFilesOpen(WorkFilePath(WorkFileName(kVerticalBreakdownName, c)),
                              WorkFilePath(WorkFileName(kVerticalColumnName, c)));
            ColumnLoadRecordWrite(2000, 0, 0, 0, kOwnRecordNumber, 0);
            for (const LineLoad& l : loads) {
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
