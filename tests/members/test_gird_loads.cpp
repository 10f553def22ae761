// Loads of a beam span or cantilever read from the load work files: the
// storey ranges of the column-load index, which records a span takes, the
// rows they become and their order, and broken files. The files are written
// with the tracing's own writers; one test reads what the vertical run wrote.
#include <cmath>
#include <filesystem>

#include "gird_fixture.h"
#include "members/vqbeam.h"
#include "members/vqcolm.h"
#include "model/cadfunc.h"
#include "model/member_index.h"

namespace zel::test {
namespace {

const SupportPoint kNone{0, 0, 0, 0};

class GirdLoadTest : public ChainTest {
protected:
    VQBeam& B() { return *doc->VQGird(); }

    // The lists of the level-2 span (storey 1), after a fresh index.
    bool Span(float x1, float y1, float x2, float y2, int32_t ref, float L) {
        B().start();
        B().SpanLength(L);
        return B().SearchGerdData(1, x1, y1, x2, y2, ref);
    }
    // The filled distributed rows of a case, in row order.
    std::vector<GirdWRow> WRows(int c) {
        std::vector<GirdWRow> out;
        for (int r = 1; r <= B().GirdWLoadRows(); ++r)
            if (!B().GirdWLoad(r, c).Empty()) out.push_back(B().GirdWLoad(r, c));
        return out;
    }
    std::vector<GirdPRow> PRows(int c) {
        std::vector<GirdPRow> out;
        for (int r = 1; r <= B().GirdPLoadRows(); ++r)
            if (!B().GirdPLoad(r, c).Empty()) out.push_back(B().GirdPLoad(r, c));
        return out;
    }
    // A beam along y = 1 from x = 1 to 9 on level 2 with columns under it at
    // 1, 5 and 9: two spans.
    static void TwoSpanBeam() {
        Put(kind::kColm, 1, {Rec(1, 1), Rec(5, 1), Rec(9, 1)});
        Put(kind::kGird, 2, {Rec(1, 1, 9, 1, 1, 120, 240)});
    }
};

TEST_F(GirdLoadTest, StoreyRangesComeFromTheMarks) {
    gModel.StoreyCount = 3;
    TwoSpanBeam();
    const Load floor{20, Pt(1, 1), Pt(5, 1), 600, 1.0f, 0, 4};
    // Storey 3: records 1-2, storey 2: 3-4, storey 1: 5 (no mark).
    WriteCase(1, {{floor, floor}, {floor, floor}, {floor}}, {true, true, false});
    B().PFileIndexSearch();
    EXPECT_EQ(B().UtiwakeIndex(1, 1, 3), 1);
    EXPECT_EQ(B().UtiwakeIndex(1, 2, 3), 2);
    EXPECT_EQ(B().UtiwakeIndex(1, 1, 2), 3);
    EXPECT_EQ(B().UtiwakeIndex(1, 2, 2), 4);
    EXPECT_EQ(B().UtiwakeIndex(1, 1, 1), 0);
    EXPECT_EQ(B().UtiwakeIndex(1, 2, 1), 0);
    // Storey 1 has no range: the level-2 beam has no loads.
    EXPECT_FALSE(Span(1, 1, 5, 1, 1, 4));
    EXPECT_EQ(B().GirdKind(), 1);
    // With the mark the same beam gets record 5.
    WriteCase(1, {{floor, floor}, {floor, floor}, {floor}});
    EXPECT_TRUE(Span(1, 1, 5, 1, 1, 4));
    EXPECT_EQ(B().Utiwake(1, 1), 5);
    // A segment on no member.
    EXPECT_FALSE(Span(1, 3, 5, 3, 0, 4));
    EXPECT_EQ(B().GirdKind(), 0);
}

// Two spans: each takes only the records placed between its own supports;
// point loads of one kind at one position add up, near positions share one
// entry of the position list; walls stay out of the live-load case.
TEST_F(GirdLoadTest, TwoSpanBeamRowsAndPositions) {
    TwoSpanBeam();
    const SupportPoint a = Pt(1, 1), m = Pt(5, 1), e = Pt(9, 1);
    const std::vector<Load> dead = {
        {20, a, m, 600, 1.0f, 0, 4},
        {20, m, e, 600, 2.0f, 0, 4},
        {23, a, m, 1000, 0, 2.0f, 2.0f},
        {23, a, m, 500, 0, 2.0f, 2.0f},
        {23, a, m, 300, 0, 3.0f, 1.0f},
        {23, a, m, 200, 0, 3.0005f, 0.9995f},
        {6, a, m, 600, 2.5f, 0, 4, 3000, 3000},
    };
    WriteCase(1, {{}, dead});
    const std::vector<Load> live = {
        {20, a, m, 1300, 1.0f, 0, 4},
        {6, a, m, 600, 2.5f, 0, 4, 3000, 3000},  // a wall carries no live load
        {7, a, m, 600, 1.0f, 0, 4},
        {23, a, m, 700, 0, 2.0f, 2.0f},
    };
    WriteCase(2, {{}, live});
    ASSERT_TRUE(Span(1, 1, 5, 1, 1, 4));
    // Dead load: the floor and the wall, ordered by kind (6 before 20).
    const auto w1 = WRows(1);
    ASSERT_EQ(w1.size(), 2u);
    EXPECT_EQ(w1[0].kind, 6);
    EXPECT_FLOAT_EQ(w1[0].w, 1500);
    EXPECT_EQ(w1[1].kind, 20);
    EXPECT_FLOAT_EQ(w1[1].w, 600);
    EXPECT_FLOAT_EQ(w1[1].b, 4);
    // 1000 + 500 at 2.0 in one row; 3.0 and 3.0005 in two.
    const auto p1 = PRows(1);
    ASSERT_EQ(p1.size(), 3u);
    EXPECT_FLOAT_EQ(p1[0].P, 1500);
    EXPECT_FLOAT_EQ(p1[0].a, 2.0f);
    EXPECT_FLOAT_EQ(p1[1].P, 300);
    EXPECT_FLOAT_EQ(p1[2].P, 200);
    EXPECT_EQ(B().GirdPositions(), (std::vector<float>{2.0f, 3.0f}));
    // Live load: the floor only (the handrail wall is a dead load).
    const auto w2 = WRows(2);
    ASSERT_EQ(w2.size(), 1u);
    EXPECT_EQ(w2[0].kind, 20);
    EXPECT_FLOAT_EQ(w2[0].w, 1300);
    EXPECT_EQ(PRows(2).size(), 1u);
    // The second span: its own floor only.
    ASSERT_TRUE(Span(5, 1, 9, 1, 1, 4));
    const auto w = WRows(1);
    ASSERT_EQ(w.size(), 1u);
    EXPECT_FLOAT_EQ(w[0].w, 1200);
    EXPECT_TRUE(PRows(1).empty());
    EXPECT_TRUE(B().GirdPositions().empty());
}

// The position list: a point at 0 collected last goes unless it is alone.
TEST_F(GirdLoadTest, PositionZeroAtTheEndOfTheList) {
    TwoSpanBeam();
    Put(kind::kColm, 2, {Rec(2, 1)});
    const SupportPoint a = Pt(1, 1), m = Pt(5, 1);
    struct Case {
        std::vector<Load> loads;
        std::vector<float> positions;
    };
    const Case cases[] = {
        // a strut (12) at 0 sorts after the column (1) at 1.0: dropped
        {{{12, a, m, 800, 0, 0, 4}, {1, a, m, 900, 0, 1.0f, 3}}, {1.0f}},
        // the column at 0 sorts first: kept
        {{{1, a, m, 900, 0, 0, 4}, {12, a, m, 800, 0, 1.0f, 3}}, {0.0f, 1.0f}},
        // alone: kept
        {{{12, a, m, 800, 0, 0, 4}}, {0.0f}},
    };
    for (const Case& c : cases) {
        WriteCase(1, {{}, c.loads});
        ASSERT_TRUE(Span(1, 1, 5, 1, 1, 4));
        EXPECT_EQ(B().GirdPositions(), c.positions);
    }
}

// A column of the storey above standing on the beam is named in its row.
TEST_F(GirdLoadTest, ColumnAboveIsNamedInItsPointRow) {
    TwoSpanBeam();
    Put(kind::kColm, 2, {Rec(7, 7), Rec(3, 1)});
    const SupportPoint a = Pt(1, 1), m = Pt(5, 1);
    WriteCase(1, {{}, {{1, a, m, 5000, 0, 2.0f, 2.0f}, {23, a, m, 1000, 0, 1.0f, 3.0f}}});
    ASSERT_TRUE(Span(1, 1, 5, 1, 1, 4));
    const auto p = PRows(1);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].kind, 1);
    EXPECT_FLOAT_EQ(p[0].column, 2);
    EXPECT_FLOAT_EQ(p[0].P, 5000);
    EXPECT_EQ(p[1].kind, 23);
    EXPECT_FLOAT_EQ(p[1].column, 0);
}

// A cantilever of 1.5 m from its support at (5, 1) to its tip at (6.5, 1),
// given from the support: wall rows start at a, half the wall height, cut
// at the span's end, dropped beyond it, and nothing once a column of the
// storey above has been found on it.
TEST_F(GirdLoadTest, CantileverWallRows) {
    Put(kind::kColm, 1, {Rec(5, 1)});
    Put(kind::kColm, 2, {Rec(6, 1)});
    Put(kind::kGird, 2, {Rec(1, 1, 5, 1, 1, 120, 240)});
    Put(kind::kCgrd, 2, {Rec(6.5f, 1, 5, 1, 1, 120, 240)});
    const SupportPoint s = Pt(5, 1);
    const std::vector<Load> own = {
        {6, s, kNone, 600, 2.0f, 0.5f, 2.0f, 0, 1},   // wall A: cut to 1.0
        {6, s, kNone, 600, 2.0f, 1.5f, 0.5f, 0, 1},   // at the span's end: dropped
        {1, s, kNone, 4000, 0, 1.0f, 0.5f, 0, 0, 3},  // the column at (6, 1)
        {9, s, kNone, 400, 2.0f, 0.2f, 0.3f, 0, 1},   // after the column: w 0
        {20, s, kNone, 500, 1.0f, 0, 1.5f, 0, 2},     // another cantilever's
    };
    // Storey 2's wall standing on the cantilever, passed on from a record.
    const std::vector<Load> above = {{6, s, kNone, 600, 2.4f, 0, 1.5f, 0, 0, 7}};
    WriteCase(1, {above, own});
    ASSERT_TRUE(Span(5, 1, 6.5f, 1, -1, 1.5f));
    EXPECT_EQ(B().GirdKind(), 2);
    const auto w = WRows(1);
    ASSERT_EQ(w.size(), 3u);
    // Sorted by kind: the two walls (6), then the inner wall (9).
    EXPECT_FLOAT_EQ(w[0].w, 600);  // 600 x 2.0 / 2
    EXPECT_FLOAT_EQ(w[0].wi, 1.0f);
    EXPECT_FLOAT_EQ(w[0].a, 0.5f);
    EXPECT_FLOAT_EQ(w[0].b, 1.0f);
    // The wall of the storey above came after the column: its w is 0.
    EXPECT_FLOAT_EQ(w[1].w, 0);
    EXPECT_FLOAT_EQ(w[1].we, 600);
    EXPECT_FLOAT_EQ(w[1].wi, 1.2f);
    EXPECT_FLOAT_EQ(w[1].b, 1.5f);
    EXPECT_EQ(w[2].kind, 9);
    EXPECT_FLOAT_EQ(w[2].w, 0);
    EXPECT_FLOAT_EQ(w[2].we, 400);
    EXPECT_FLOAT_EQ(w[2].wi, 1.0f);
    const auto p = PRows(1);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_FLOAT_EQ(p[0].column, 1);
    // The batch's member grid finds the same cantilever and beam.
    MemberIndexScope grid;
    ASSERT_TRUE(Span(5, 1, 6.5f, 1, -1, 1.5f));
    EXPECT_EQ(B().GirdKind(), 2);
    EXPECT_EQ(WRows(1).size(), 3u);
    EXPECT_EQ(B().BeamType(2, 2, 1, 4, 1), 1);
    EXPECT_EQ(B().BeamType(2, 2, 2, 4, 2), 0);
}

// Split-level plan: a floor record at another level is ignored by a beam
// of several zones, taken by a beam of one zone; point loads are kept.
TEST_F(GirdLoadTest, SplitLevelFilterOfFloorRecords) {
    gModel.ZoningSetting = 2;
    Put(kind::kColm, 1, {Rec(1, 1), Rec(5, 1)});
    MemberRec beam = Rec(1, 1, 5, 1, 1, 120, 240, 0.3f, 0.3f);
    const SupportPoint a = Pt(1, 1), m = Pt(5, 1);
    Load low{20, a, m, 600, 1.0f, 0, 4};
    Load high = low;
    high.we = 800;
    high.level = 0.3f;
    const Load point{23, a, m, 1000, 0, 2.0f, 2.0f};
    WriteCase(1, {{}, {low, high, point}});
    struct Case {
        int16_t zone;
        size_t rows;
    };
    for (const Case c : {Case{3, 1}, Case{2, 2}}) {
        beam.zone = c.zone;
        MemberSet(kind::kGird, 2, 1, beam);
        ASSERT_TRUE(Span(1, 1, 5, 1, 1, 4));
        const auto w = WRows(1);
        ASSERT_EQ(w.size(), c.rows) << "zone mask " << c.zone;
        EXPECT_FLOAT_EQ(w.back().we, 800);
        EXPECT_EQ(PRows(1).size(), 1u);
    }
}

// Broken files: a breakdown file cut inside a record, an index naming
// records the file does not hold, a column-load file cut inside a record.
// Each skips its case with one message naming the file.
TEST_F(GirdLoadTest, BrokenWorkFilesSkipTheirCase) {
    TwoSpanBeam();
    const SupportPoint a = Pt(1, 1), m = Pt(5, 1);
    WriteCase(1, {{}, {{20, a, m, 600, 1.0f, 0, 4}}});
    WriteCase(2, {{}, {{20, a, m, 1300, 1.0f, 0, 4}}});
    const std::string nql1 = WorkFilePath("NQL.101");
    std::filesystem::resize_file(nql1, std::filesystem::file_size(nql1) - 10);
    ASSERT_TRUE(Span(1, 1, 5, 1, 1, 4));
    ASSERT_TRUE(Span(1, 1, 5, 1, 1, 4));
    EXPECT_TRUE(WRows(1).empty());
    EXPECT_EQ(WRows(2).size(), 1u);
    std::string ng = Collected(ErrMsgKind::Ng);
    EXPECT_NE(ng.find(nql1), std::string::npos);
    EXPECT_EQ(ng.find(nql1), ng.rfind(nql1)) << ng;

    // Case 2's index gives storey 1 records 1 to 40 of a one-record file.
    LoadWorkFilesOpen(WorkFilePath("NQL.102"), WorkFilePath("NPL.102"));
    LoadRecordWrite(20, a, m, 1300, 1.0f, 0, 4, 0, 4, 0, 0, 0, 0, 0);
    ColumnLoadRecordWrite(2000, 0, 0, 0, kOwnRecordNumber, 0);
    ColumnLoadRecordWrite(1, 100, 2, 1, 40, 0);
    ColumnLoadRecordWrite(1000, 0, 0, 0, kOwnRecordNumber, 0);
    LoadWorkFilesClose();
    WriteCase(1, {{}, {{20, a, m, 600, 1.0f, 0, 4}}});
    ASSERT_TRUE(Span(1, 1, 5, 1, 1, 4));
    ASSERT_TRUE(Span(1, 1, 5, 1, 1, 4));
    EXPECT_EQ(WRows(1).size(), 1u);
    EXPECT_TRUE(WRows(2).empty());
    ng = Collected(ErrMsgKind::Ng);
    const std::string nql2 = WorkFilePath("NQL.102");
    EXPECT_NE(ng.find(nql2), std::string::npos);
    EXPECT_EQ(ng.find(nql2), ng.rfind(nql2)) << ng;

    // The column-load file of case 1 cut: no range, one message.
    const std::string npl1 = WorkFilePath("NPL.101");
    std::filesystem::resize_file(npl1, std::filesystem::file_size(npl1) - 5);
    EXPECT_FALSE(Span(1, 1, 5, 1, 1, 4));
    ng = Collected(ErrMsgKind::Ng);
    EXPECT_NE(ng.find(npl1), std::string::npos);
    EXPECT_EQ(B().UtiwakeIndex(1, 1, 1), 0);
}

// A wall standing on a simple beam, traced by the vertical run: the beam
// takes it as a distributed row w = we x wi over the length the tracing
// used, and the end shears of that row are the reactions it wrote.
TEST_F(GirdLoadTest, WallOnASimpleSpanIsALoadOfTheSpan) {
    SmallHouse();
    Put(kind::kWall, 2, {Rec(1, 1, 5, 1, 1, 2.5f, 2.5f)});
    ASSERT_EQ(doc->CalcPnn(0), 1) << Collected(ErrMsgKind::Ng) << Collected(ErrMsgKind::Fatal);
    ASSERT_TRUE(Span(1, 1, 5, 1, 1, 4));
    const auto w = WRows(1);
    const GirdWRow* wall = nullptr;
    for (const GirdWRow& r : w)
        if (r.kind == kind::kWall) wall = &r;
    ASSERT_NE(wall, nullptr);
    // 600 N/m2 x 2.5 m over the whole 4 m span.
    EXPECT_FLOAT_EQ(wall->w, 1500);
    EXPECT_FLOAT_EQ(wall->a, 0);
    EXPECT_FLOAT_EQ(wall->b, 4);
    // By hand, simple span L = 4, w over a..a+b, c = L - a - b:
    // Qa = w b (2c + b) / 2L = 3000, Qb = w b (2a + b) / 2L = 3000,
    // M = w L^2 / 8 = 3000 N m.
    const double L = 4, c = L - wall->a - wall->b;
    const double qa = wall->w * wall->b * (2 * c + wall->b) / (2 * L);
    const double qb = wall->w * wall->b * (2 * wall->a + wall->b) / (2 * L);
    EXPECT_DOUBLE_EQ(qa, 3000);
    EXPECT_DOUBLE_EQ(qb, 3000);
    EXPECT_DOUBLE_EQ(wall->w * L * L / 8, 3000);
    // The reactions the tracing wrote for the record.
    std::string bytes;
    ASSERT_TRUE(RecordFileReadAll(WorkFilePath("NQL.101"), kBreakdownRecordLength, bytes));
    bool seen = false;
    for (int r = 1; r <= B().UtiwakeRows(); ++r) {
        const int16_t n = B().Utiwake(r, 1);
        if (n == 0) continue;
        const LoadBreakdownRecord rec =
            DecodeBreakdown(bytes.data() + static_cast<size_t>(n - 1) * kBreakdownRecordLength);
        if (rec.Ltype != kind::kWall) continue;
        seen = true;
        EXPECT_EQ(rec.Qa, 3000);
        EXPECT_EQ(rec.Qb, 3000);
    }
    EXPECT_TRUE(seen);
}

// One span from the work files through to its result: the chapter text by
// hand, a live load without dead load, and the error path that lets the
// next beam go on.
TEST_F(GirdLoadTest, OneGirdOfASpanFromTheWorkFiles) {
    TwoSpanBeam();
    const SupportPoint a = Pt(1, 1), m = Pt(5, 1);
    WriteCase(1, {{}, {{20, a, m, 600, 1.0f, 0, 4}}});
    WriteCase(2, {{}, {{20, a, m, 1300, 1.0f, 0, 4}}});
    B().start();
    B().SearchBDMode(0);
    int16_t judge = 0, found = 0;
    int32_t code = 0;
    float ld = 0, ratio = 0;
    // w 600 + 1300 over 4 m: Q = 3800, M = 1900 x 16 / 8 = 3800; the
    // deflection of G + L2 (600, no L2 row here): 5 x 6 x 400^4 / 384 / 1000
    // / (700 x 13820 x 0.9) = 0.230 cm.
    std::string t = B().OneGird(1, 1, 1, 5, 1, "G1", 120, 240, 1, 1, judge, code, found, ld, ratio);
    EXPECT_EQ(t.rfind("G1", 0), 0u);
    const std::string gap(8, ' ');
    EXPECT_NE(t.find("w1" + std::string(30, ' ') + "1900" + gap + "3800" + gap + "3800" + gap +
                     "3800" + std::string(7, ' ') + "0.230(    600)\r\n" + std::string(94, '-') +
                     "\r\nTotal" + std::string(39, ' ') + "3800" + gap + "3800" + gap + "3800" +
                     std::string(7, ' ') + "0.230\r\n"),
              std::string::npos)
        << t;
    EXPECT_EQ(code, 1);
    EXPECT_EQ(found, 240);
    EXPECT_EQ(judge, 0);

    // A 150 mm wide beam has no 105 mm depth in the table: an error of that
    // beam only.
    B().SearchBDMode(-1);
    EXPECT_EQ(B().OneGird(1, 1, 1, 5, 1, "G1", 150, 105, 1, 1, judge, code, found, ld, ratio),
              "Err");
    EXPECT_NE(Collected(ErrMsgKind::Ng).find("G1の梁計算でエラー"), std::string::npos);
    EXPECT_EQ(B().OneGird(1, 1, 1, 5, 1, "G2", 120, 240, 1, 1, judge, code, found, ld, ratio),
              "OK");
    EXPECT_GT(judge, 0);
    EXPECT_EQ(found, 240);
    EXPECT_GT(ld, 0);
    // Without a member reference there is no reduction factor to work with.
    int16_t D = 240;
    EXPECT_EQ(B().CalcGirdBD(1, 1, 1, 5, 1, 1, 120, D, ld, ratio, 0), 0);
    EXPECT_EQ(D, 0);

    // A floor whose finish has no dead load: the live load alone.
    WriteCase(1, {{}, {}});
    B().start();
    D = 240;
    EXPECT_EQ(B().CalcGirdBD(1, 1, 1, 5, 1, 1, 120, D, ld, ratio, 1) % 10000, 1);
    EXPECT_EQ(D, 240);
}

// Bearing-wall columns of the storey above pressing on the span under
// horizontal load: only columns inside the span, uplift kept out of the
// moment, the sense with the larger ratio printed, a direction with uplift
// only dropped.
TEST_F(GirdLoadTest, WallColumnForcesOnASpan) {
    TwoSpanBeam();
    // Storey-2 columns: 1 at the span's start, 2 at mid-span, 3 at 3/4.
    Put(kind::kColm, 2, {Rec(1, 1), Rec(3, 1), Rec(4, 1)});
    const SupportPoint a = Pt(1, 1), m = Pt(5, 1);
    WriteCase(1, {{}, {{20, a, m, 600, 1.0f, 0, 4}}});
    VQColm& c = *doc->VQColm();
    c.ColmVNReSet();
    c.ColmVN(3, 2, 1, 1, 99999);  // at the support: no force on the span
    c.ColmVN(3, 2, 1, 2, 2000);
    c.ColmVN(3, 2, 1, 3, -400);
    c.ColmVN(4, 2, 1, 2, 1000);  // smaller: sense 1 governs
    c.ColmVN(3, 2, 2, 2, -500);  // uplift only: no X block
    B().start();
    B().SearchBDMode(0);
    int16_t judge = 0, found = 0;
    int32_t code = 0;
    float ld = 0, ratio = 0;
    const std::string t =
        B().OneGird(1, 1, 1, 5, 1, "G1", 120, 240, 1, 1, judge, code, found, ld, ratio);
    EXPECT_EQ(code, 10001);
    // Base G+L2: 600 over 4 m, M 1200, Q 1200 at each end. Column 2 (2000 at
    // 2 m): M 2000, Q 1000 / 1000. Column 3 (-400 at 3 m): Q -100 / -300,
    // its moment left out.
    const std::string gap(8, ' ');
    EXPECT_NE(t.find("短期 Y方向"), std::string::npos) << t;
    EXPECT_EQ(t.find("短期 X方向"), std::string::npos) << t;
    EXPECT_EQ(t.find("99999"), std::string::npos);
    EXPECT_NE(t.find("G+L2" + std::string(8 + 24 + 8, ' ') + "1200" + gap + "1200" + gap + "1200"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("P" + std::string(11 + 20, ' ') + "-400      (-300)" + gap + "-100" +
                     std::string(8, ' ') + "-300"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("Total" + std::string(39, ' ') + "3200" + gap + "2100" + gap + "1900"),
              std::string::npos)
        << t;
    EXPECT_EQ(t.find("Total" + std::string(39, ' ') + "2200"), std::string::npos);

    // The envelope without the base: Y case 3 gives M 2000, Q 900 / 700;
    // Y case 4 M 1000, Q 500 / 500; the X uplift has no moment, its shears
    // do not count.
    GirdSums e;
    EXPECT_TRUE(B().GirdKEnvelope(1, 1, 5, 1, 2, e));
    EXPECT_NEAR(e.Mmax, 2000, 0.01f);
    EXPECT_EQ(e.Qa, 900);
    EXPECT_EQ(e.Qb, 700);
    EXPECT_FALSE(B().GirdKEnvelope(5, 1, 9, 1, 2, e));
}


// A balcony beam: the handrail (kind 7) sorts before the balcony (21) in
// the dead-load list, so the balcony's snow sits in the second row of the
// snow case; the snow combinations are formed all the same. 4 m span,
// handrail 600 + balcony 400 N/m dead, snow 1000 N/m, snow mode 1
// (0.7, 0.35): M = w 16 / 8 = 2 w.
TEST_F(GirdLoadTest, BalconyHandrailRowFirstKeepsItsSnow) {
    TwoSpanBeam();
    const SupportPoint a = Pt(1, 1), m = Pt(5, 1);
    WriteCase(1, {{}, {{21, a, m, 400, 1.0f, 0, 4}, {7, a, m, 600, 1.0f, 0, 4}}});
    WriteCase(4, {{}, {{21, a, m, 1000, 1.0f, 0, 4}}});
    ASSERT_TRUE(Span(1, 1, 5, 1, 1, 4));
    ASSERT_EQ(WRows(1).size(), 2u);
    EXPECT_EQ(B().GirdWLoad(1, 1).kind, 7);
    EXPECT_TRUE(B().GirdWLoad(1, 4).Empty());
    EXPECT_FLOAT_EQ(B().GirdWLoad(2, 4).w, 1000);
    B().SnowModeSet(1, 0.7f, 0.35f);
    std::array<GirdSums, 5> s;
    EXPECT_EQ(B().GirdCaseSums(s), 101);
    EXPECT_NEAR(s[0].Mmax, 2000, 0.05f);
    EXPECT_NEAR(s[1].Mmax, 2000 + 0.7f * 2000, 0.5f);
    EXPECT_NEAR(s[2].Mmax, 4000, 0.5f);
    EXPECT_NEAR(s[4].Mmax, 2000 + 0.35f * 2000, 0.5f);
}

// The search by width: a 120 mm beam on a level whose standard width is
// 105 is searched among the 105 mm sections. Dead load 750 N/m over 4 m,
// deflection 5 w L^4 / 384 = 2.5e6 kN cm3 against L / 600: a 120 x 180
// section (I 5830) passes with 0.92, a 105 x 180 one (I 5100) fails with
// 1.05, so the 105 column needs 210.
TEST_F(GirdLoadTest, LevelStandardWidthSelectsTheSearchColumn) {
    doc->CalcCondition_G(0);
    TwoSpanBeam();
    WriteCase(1, {{}, {{20, Pt(1, 1), Pt(5, 1), 750, 1.0f, 0, 4}}});
    B().start();
    B().SearchBDMode(1);
    for (int16_t standard : {int16_t{0}, int16_t{105}}) {
        SCOPED_TRACE(standard);
        B().KaiB(2, standard);
        int16_t judge = 0, found = 0;
        int32_t code = 0;
        float ld = 0, ratio = 0;
        EXPECT_EQ(B().OneGird(1, 1, 1, 5, 1, "", 120, 0, 1, 1, judge, code, found, ld, ratio),
                  "OK");
        EXPECT_EQ(found, standard == 0 ? 180 : 210);
        EXPECT_GT(judge, 0);
    }
}

// With forces in both senses of a direction the sense with the larger
// ratio is printed; on a tie sense 1. Column 1 one metre from the span's
// start pushes 4000 N in sense 1, column 2 one metre from its end 4000 N in
// sense 2: mirror images with equal ratios. Sense 1 gives M 3000, Qa 3000,
// Qb 1000.
TEST_F(GirdLoadTest, WallColumnSensesTieGoesToSenseOne) {
    doc->CalcCondition_G(0);
    TwoSpanBeam();
    Put(kind::kColm, 2, {Rec(2, 1), Rec(4, 1)});
    WriteCase(1, {{}, {{20, Pt(1, 1), Pt(5, 1), 600, 1.0f, 0, 4}}});
    VQColm& c = *doc->VQColm();
    c.ColmVNReSet();
    c.ColmVN(3, 2, 1, 1, 4000);
    c.ColmVN(4, 2, 1, 2, 4000);
    B().start();
    B().SearchBDMode(0);
    int16_t judge = 0, found = 0;
    int32_t code = 0;
    float ld = 0, ratio = 0;
    const std::string t =
        B().OneGird(1, 1, 1, 5, 1, "G1", 120, 240, 1, 1, judge, code, found, ld, ratio);
    const std::string gap(8, ' ');
    EXPECT_NE(t.find("3000" + gap + "3000" + gap + "1000"), std::string::npos) << t;
    EXPECT_EQ(t.find("3000" + gap + "1000" + gap + "3000"), std::string::npos) << t;
    // Sense 2 alone stronger: its mirror image is printed.
    c.ColmVN(4, 2, 1, 2, 4400);
    const std::string u =
        B().OneGird(1, 1, 1, 5, 1, "G1", 120, 240, 1, 1, judge, code, found, ld, ratio);
    EXPECT_NE(u.find("3300" + gap + "1100" + gap + "3300"), std::string::npos) << u;
}

// Snow mode 1 with a short-term snow percentage of 0: the factor is 0.35,
// the column-force block's base line reads "G+L2+0.35S" and it is checked
// with 0.8 x short-term fb (0.8 x 1480 = 1184 N/cm2 for すぎ).
TEST_F(GirdLoadTest, HeavySnowAreaWallColumnBaseLine) {
    doc->CalcCondition_G(0);
    TwoSpanBeam();
    Put(kind::kColm, 2, {Rec(3, 1)});
    WriteCase(1, {{}, {{20, Pt(1, 1), Pt(5, 1), 600, 1.0f, 0, 4}}});
    WriteCase(4, {{}, {{20, Pt(1, 1), Pt(5, 1), 1000, 1.0f, 0, 4}}});
    doc->Gene()->SnowZone(1);
    doc->Gene()->SnowSpercent(0);
    doc->Gene()->SnowLpercent(0);
    VQColm& c = *doc->VQColm();
    c.ColmVNReSet();
    c.ColmVN(3, 2, 1, 1, 2000);
    B().start();
    EXPECT_EQ(B().SnowMode(), 1);
    EXPECT_FLOAT_EQ(B().SnowFactorS(), 0.35f);
    B().SearchBDMode(0);
    int16_t judge = 0, found = 0;
    int32_t code = 0;
    float ld = 0, ratio = 0;
    const std::string t =
        B().OneGird(1, 1, 1, 5, 1, "G1", 120, 240, 1, 1, judge, code, found, ld, ratio);
    const size_t k = t.find("短期 Y方向");
    ASSERT_NE(k, std::string::npos) << t;
    EXPECT_NE(t.find("G+L2+0.35S", k), std::string::npos) << t;
    // G+L2+0.35S: 600 + 350 N/m, M 1900; the column at mid-span adds 2000.
    EXPECT_NE(t.find("σb/fb = 390000 / ( 1152 * 1184)", k), std::string::npos) << t;
}

// Checking one section (mode -1) that is not in the table: 120 x 250 with
// its own values (Z 1250, I 15625), not those of a table entry. w 1000 N/m
// over 4 m: the deflection governs, 600 x 5 w L^4 / 384 / (E I) / 400.
TEST_F(GirdLoadTest, OneSectionOutsideTheTable) {
    doc->CalcCondition_G(0);
    TwoSpanBeam();
    WriteCase(1, {{}, {{20, Pt(1, 1), Pt(5, 1), 1000, 1.0f, 0, 4}}});
    B().start();
    B().SearchBDMode(-1);
    int16_t judge = 0, found = 0;
    int32_t code = 0;
    float ld = 0, ratio = 0;
    EXPECT_EQ(B().OneGird(1, 1, 1, 5, 1, "", 120, 250, 1, 1, judge, code, found, ld, ratio), "OK");
    EXPECT_EQ(found, 250);
    const double delta = 5 * 10.0 * std::pow(400.0, 4) / 384 / 1000 / (700 * 15625.0);
    EXPECT_NEAR(ratio, 600 * delta / 400, 0.002);
}
}  // namespace
}  // namespace zel::test
