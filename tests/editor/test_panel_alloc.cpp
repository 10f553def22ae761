// Automatic panel allocation: the strips between support lines drawn by
// hand, the roof line stretch, the candidate conversion and filtering, and
// the command on the two-storey fixture with its beams replaced by the
// members each case needs.
#include <gtest/gtest.h>

#include <cmath>

#include "canvas_input_fixture.h"
#include "editor/panel_alloc.h"
#include "editor_model_fixture.h"
#include "member_builders.h"
#include "model/model_store.h"
#include "model/polygon.h"
#include "project/vqgene.h"

namespace zel::test {
namespace {

// A support line of a kind (2 a beam, 13 a purlin, 99 an edge, 999 an apex).
MemberRec Line(float x1, float y1, float x2, float y2, float kind) {
    return Rec(x1, y1, x2, y2, kind);
}

PointList Region(std::initializer_list<Point> pts) {
    PointList pl(0, pts);
    pl.pts.push_back(pl.pts.front());
    return pl;
}

float Area(const PolyRec& p) {
    float gx = 0, gy = 0, perimeter = 0;
    return std::fabs(PolyMemberArea(p, gx, gy, perimeter));
}

// The y range of an axis-parallel panel.
std::pair<float, float> YSpan(const PolyRec& p) {
    float lo = 1e9f, hi = -1e9f;
    for (size_t i = 0; i < p.x.size() && p.x[i] != 0; ++i) {
        lo = std::min(lo, p.y[i]);
        hi = std::max(hi, p.y[i]);
    }
    return {lo, hi};
}

// ---- the strips between support lines ----

using PanelRangeTest = EditorModelTest;

TEST_F(PanelRangeTest, StripsEndAtTheMidlinesBetweenMembers) {
    // 4 m wide, 3 m deep; members on both long edges and at 1 m and 2 m.
    const PointList region = Region({{2, 2}, {6, 2}, {6, 5}, {2, 5}});
    std::vector<PolyRec> panels;
    ASSERT_EQ(PanelRangeMake({Line(2, 2, 6, 2, 2), Line(2, 3, 6, 3, 2), Line(2, 4, 6, 4, 2),
                              Line(2, 5, 6, 5, 2)},
                             region, panels),
              4);
    const std::pair<float, float> want[] = {{2, 2.5f}, {2.5f, 3.5f}, {3.5f, 4.5f}, {4.5f, 5}};
    float sum = 0;
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(YSpan(panels[i]), want[i]) << i;
        // Closed lists: the fifth vertex repeats the first.
        EXPECT_EQ(panels[i].x[4], panels[i].x[0]);
        EXPECT_EQ(panels[i].y[4], panels[i].y[0]);
        sum += Area(panels[i]);
    }
    EXPECT_FLOAT_EQ(sum, 12);

    // Members on the two edges only: two strips meeting at the middle.
    ASSERT_EQ(PanelRangeMake({Line(2, 2, 6, 2, 2), Line(2, 5, 6, 5, 2)}, region, panels), 2);
    EXPECT_EQ(YSpan(panels[0]), std::make_pair(2.0f, 3.5f));
    EXPECT_EQ(YSpan(panels[1]), std::make_pair(3.5f, 5.0f));

    // One line or none: no panel.
    EXPECT_EQ(PanelRangeMake({Line(2, 3, 6, 3, 2)}, region, panels), 0);
    EXPECT_TRUE(panels.empty());
}

TEST_F(PanelRangeTest, EdgesWithoutMembersGoWithTheNextMemberAndTheRestFallsShort) {
    const PointList region = Region({{2, 2}, {6, 2}, {6, 5}, {2, 5}});
    std::vector<PolyRec> panels;
    // Edge, beam at 3 m, edge: the quadrilateral to the midline between the
    // beam and the far edge (y = 4), then the triangle to the far edge's start.
    ASSERT_EQ(PanelRangeMake({Line(2, 2, 6, 2, 99), Line(2, 3, 6, 3, 2), Line(2, 5, 6, 5, 99)},
                             region, panels),
              2);
    EXPECT_EQ(YSpan(panels[0]), std::make_pair(2.0f, 4.0f));
    EXPECT_FLOAT_EQ(Area(panels[0]), 8);
    // (2, 4), (6, 4), (2, 5): half of 4 x 1.
    EXPECT_FLOAT_EQ(Area(panels[1]), 2);
    EXPECT_EQ(panels[1].x[2], 2);
    EXPECT_EQ(panels[1].y[2], 5);
    EXPECT_EQ(panels[1].x[3], panels[1].x[0]);
}

TEST_F(PanelRangeTest, TriangleClosesAtTheApex) {
    // A triangular roof (2, 2), (6, 2), (4, 4) with purlins along its base and
    // across it at y = 3, and its apex.
    const PointList region = Region({{2, 2}, {6, 2}, {4, 4}});
    std::vector<PolyRec> panels;
    ASSERT_EQ(PanelRangeMake({Line(2, 2, 6, 2, 13), Line(3, 3, 5, 3, 13), Line(4, 4, 4, 4, 999)},
                             region, panels),
              3);
    // Trapezoids of (4 + 3) / 2 x 0.5 and (3 + 2) / 2 x 0.5, then the top.
    EXPECT_FLOAT_EQ(Area(panels[0]), 1.75f);
    EXPECT_FLOAT_EQ(Area(panels[1]), 1.25f);
    EXPECT_FLOAT_EQ(Area(panels[2]), 1);
    EXPECT_EQ(panels[2].x[2], 4);
    EXPECT_EQ(panels[2].y[2], 4);

    // The apex listed first: the triangle to the first line, written from
    // the line when the apex does not lead in the region's first direction.
    ASSERT_EQ(PanelRangeMake({Line(4, 4, 4, 4, 999), Line(2, 2, 6, 2, 13)}, region, panels), 1);
    EXPECT_FLOAT_EQ(Area(panels[0]), 4);
    EXPECT_EQ(panels[0].x[0], 2);
    EXPECT_EQ(panels[0].x[2], 4);
}

TEST_F(PanelRangeTest, WalksThatCannotGoOnStopWithWhatTheyMade) {
    const PointList region = Region({{2, 2}, {6, 2}, {6, 5}, {2, 5}});
    std::vector<PolyRec> panels;
    // The last member ends inside the region: the strips before it stay.
    EXPECT_EQ(PanelRangeMake({Line(2, 2, 6, 2, 2), Line(2, 3, 6, 3, 2), Line(2, 4, 5, 4, 2)},
                             region, panels),
              1);
    // A line that is no member and not the last, ending inside: the same.
    EXPECT_EQ(PanelRangeMake({Line(2, 2, 6, 2, 2), Line(2, 3, 6, 3, 2), Line(2, 4, 5, 4, 99),
                              Line(2, 5, 6, 5, 2)},
                             region, panels),
              1);
    // Two apexes in a row: the message names both points, as the position
    // panel gives them (no axis here, no origin offset); nothing more is made.
    ScriptedPlatform platform;
    EXPECT_EQ(PanelRangeMake({Line(2, 2, 2, 2, 999), Line(6, 2, 6, 2, 999), Line(2, 5, 6, 5, 2)},
                             region, panels),
              0);
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].text, "(X=2.000, Y=2.000)-(X=6.000, Y=2.000)を含まない範囲を再設定ください");
}

TEST_F(PanelRangeTest, MoreThanTwentyPanelsAreRefused) {
    const PointList region = Region({{2, 2}, {6, 2}, {6, 24}, {2, 24}});
    std::vector<MemberRec> lines;
    for (int i = 0; i <= 22; ++i) lines.push_back(Line(2, 2.0f + i, 6, 2.0f + i, 2));
    std::vector<PolyRec> panels;
    // 23 members: 23 strips.
    EXPECT_EQ(PanelRangeMake(lines, region, panels), -1);
    EXPECT_TRUE(panels.empty());
    // 20 members make the most strips there may be.
    lines.resize(20);
    EXPECT_EQ(PanelRangeMake(lines, region, panels), 20);
    lines.push_back(Line(2, 22, 6, 22, 2));
    EXPECT_EQ(PanelRangeMake(lines, region, panels), -1);
}

TEST_F(PanelRangeTest, RoofLinesReachTheOutline) {
    const PointList region = Region({{2, 2}, {6, 2}, {6, 5}, {2, 5}});
    std::vector<MemberRec> lines{Line(3, 3, 5, 3, 13), Line(2, 4, 4, 4, 13),
                                 Line(1, 2.5f, 7, 2.5f, 2), Line(4, 4, 4, 4, 999)};
    EXPECT_EQ(CandidateLineClip(lines, region), 0);
    // Both ends inside: out to the outline on either side.
    EXPECT_EQ(lines[0].x1, 2);
    EXPECT_EQ(lines[0].x2, 6);
    EXPECT_EQ(lines[0].y1, 3);
    // The start on the outline stays there, the end inside moves.
    EXPECT_EQ(lines[1].x1, 2);
    EXPECT_EQ(lines[1].x2, 6);
    // Ends outside are not this routine's business; a point has no line.
    EXPECT_EQ(lines[2].x1, 1);
    EXPECT_EQ(lines[2].x2, 7);
    EXPECT_EQ(lines[3].x1, 4);
    EXPECT_EQ(lines[3].x2, 4);
}

// ---- candidates against existing members ----

class CandidateTest : public EditorModelTest {};

TEST_F(CandidateTest, RepeatsOfExistingPanelsAreDropped) {
    Put(kind::kFlor, 2, {Rec(2, 2, 4, 3, 1)});
    PolyRec old;
    const float xs[] = {6, 8, 7, 6}, ys[] = {2, 2, 4, 2};
    for (int i = 0; i < 4; ++i) {
        old.x[i] = xs[i];
        old.y[i] = ys[i];
    }
    old.area = 2;
    old.gx = 7;
    old.gy = 2.6667f;
    PolyMemberSet(kind::kYuka3, 2, 1, old);

    std::vector<MemberRec> rects{Rec(2, 2, 4, 3), Rec(4, 3, 5, 5), Rec(2, 3, 4, 2)};
    PolyRec same = old;
    same.gx = same.gy = same.area = 0;
    same.area = 2;
    PolyRec shifted = old;
    for (float& x : shifted.x)
        if (x != 0) x += 3;
    shifted.gx = shifted.gy = 0;
    std::vector<PolyRec> polys{same, shifted};
    EXPECT_EQ(CandidateFilter(rects, polys, kind::kFlor, 2), 3);
    // The same rectangle goes; one sharing only a corner stays; the other
    // diagonal of the same rectangle crosses it and stays too.
    EXPECT_EQ(rects[0].x1, 0);
    EXPECT_EQ(rects[1].x1, 4);
    EXPECT_EQ(rects[2].x1, 2);
    // The polygon on the existing label point goes, its label computed.
    EXPECT_EQ(polys[0].x[0], 0);
    EXPECT_EQ(polys[1].x[0], 9);
    EXPECT_NEAR(polys[1].gx, 10, 1e-4);
    EXPECT_NEAR(polys[1].gy, 2.6667f, 1e-4);
}

TEST_F(CandidateTest, RectanglesLeaveThePolygonsAndOnlyDiagonalsAreStored) {
    // A rectangle listed against the clock from its top-left corner, a right
    // triangle and a quadrilateral.
    auto poly = [](std::initializer_list<Point> pts) {
        PolyRec p;
        size_t i = 0;
        for (const Point& v : pts) {
            p.x[i] = v.x;
            p.y[i] = v.y;
            ++i;
        }
        p.x[i] = p.x[0];
        p.y[i] = p.y[0];
        p.area = 1;
        return p;
    };
    std::vector<PolyRec> polys{
        poly({{6, 5}, {6, 2}, {2, 2}, {2, 5}}), poly({{2, 2}, {6, 2}, {2, 4}}),
        poly({{7, 2}, {9, 2}, {9, 4}, {8, 4}}), poly({{16, 2}, {12, 2}, {12, 5}, {16, 5}})};
    std::vector<MemberRec> rects;
    const PanelValues values{3, 2};
    ASSERT_EQ(AutoPolyPrepare(polys, rects, kind::kRoof, 3, values), 4);
    ASSERT_EQ(rects.size(), 2u);
    // Listed from any corner: first edge along Y, the diagonal falls to the
    // right; along X it rises.
    EXPECT_EQ((std::array<float, 4>{rects[0].x1, rects[0].y1, rects[0].x2, rects[0].y2}),
              (std::array<float, 4>{2, 5, 6, 2}));
    EXPECT_EQ((std::array<float, 4>{rects[1].x1, rects[1].y1, rects[1].x2, rects[1].y2}),
              (std::array<float, 4>{12, 2, 16, 5}));
    EXPECT_EQ(rects[0].p1, 3);
    EXPECT_EQ(rects[0].p2, 2);
    EXPECT_EQ(polys[0].x[0], 0);
    EXPECT_EQ(polys[3].x[0], 0);

    // A diagonal along an axis is no rectangle to store.
    rects.push_back(Rec(2, 6, 6, 6, 3));
    std::vector<MemberRec> storedRects;
    std::vector<PolyRec> storedPolys;
    AutoResultRegister(rects, polys, kind::kRoof, 3, values, 0, storedRects, storedPolys);
    ASSERT_EQ(storedRects.size(), 2u);
    EXPECT_EQ(MemberCount(kind::kRoof, 3), 2);
    // The rectangle is not stored again as a polygon.
    EXPECT_EQ(storedPolys.size(), 2u);
    EXPECT_EQ(MemberCount(kind::kYane3, 3), 2);
    PolyRec p;
    ASSERT_TRUE(PolyMemberGet(kind::kYane3, 3, 1, p));
    EXPECT_EQ(p.p1, 3);
    EXPECT_EQ(p.p2, 2);
    EXPECT_FLOAT_EQ(p.area, 4);
    EXPECT_EQ(gModel.DataChangedState, 2);
}

// ---- the command ----

class AllocateTest : public CanvasInputTest {
protected:
    void SetUp() override {
        CanvasInputTest::SetUp();
        // The fixture's framing and panels give way to what each case draws.
        for (int16_t k : {kind::kGird, kind::kCgrd, kind::kMoya, kind::kFlor, kind::kRoof})
            gMembers.plain[static_cast<size_t>(k)] = MemberArray{};
        for (int16_t k : {kind::kYuka3, kind::kYane3})
            gMembers.polys[static_cast<size_t>(k)] = PolyArray{};
    }
    // Runs the allocation over the region as the editor does after the
    // outline was drawn; the answer to the question is queued.
    void Allocate(int16_t k, int16_t level, std::vector<Point> pts, int answer = kResYes) {
        if (w->KaiNo() != level) w->KaiChange(level);
        w->Member(k);
        Field(0, "1");
        Field(1, "2");
        w->Input().points = std::move(pts);
        platform.messages->Clear();
        platform.messages->QueueAnswer(answer);
        w->PanelAutoAllocate();
    }
    std::string Question() const {
        const auto& q = platform.messages->questions();
        return q.empty() ? "" : q.back().question;
    }
    static std::vector<Point> Rect() { return {{2, 2}, {6, 2}, {6, 5}, {2, 5}, {2, 2}}; }
};

TEST_F(AllocateTest, RegionWithoutBeamIsOnePanel) {
    Allocate(kind::kFlor, 2, Rect());
    EXPECT_EQ(Question(), "1 ヶ作成しました");
    ASSERT_EQ(MemberCount(kind::kFlor, 2), 1);
    MemberRec m;
    MemberGet(kind::kFlor, 2, 1, m);
    EXPECT_EQ((std::array<float, 5>{m.x1, m.y1, m.x2, m.y2, m.p1}),
              (std::array<float, 5>{2, 2, 6, 5, 1}));
    // The same region again repeats it.
    Allocate(kind::kFlor, 2, Rect());
    EXPECT_TRUE(platform.messages->questions().empty());
    EXPECT_EQ(LastBox(),
              "すべて既存データに重複\r\nまたは、作成出来ませんでした指定範囲のみの場合「非割付」"
              "で再実行ください");
    EXPECT_EQ(MemberCount(kind::kFlor, 2), 1);
}

TEST_F(AllocateTest, BeamsCutTheRegionAndUndoTakesTheStripsBack) {
    Put(kind::kGird, 2,
        {Rec(2, 2, 6, 2), Rec(2, 3, 6, 3), Rec(2, 4, 6, 4), Rec(2, 5, 6, 5), Rec(7, 7, 9, 7)});
    Put(kind::kFlor, 2, {Rec(7, 6, 9, 8, 1)});
    Allocate(kind::kFlor, 2, Rect());
    EXPECT_EQ(Question(), "4 ヶ作成しました");
    ASSERT_EQ(MemberCount(kind::kFlor, 2), 5);
    float sum = 0;
    EachUsedMember(kind::kFlor, 2, [&](int32_t, const MemberRec& m) {
        if (m.x1 == 2) sum += std::fabs((m.x2 - m.x1) * (m.y2 - m.y1));
    });
    EXPECT_FLOAT_EQ(sum, 12);
    EXPECT_EQ(w->ui.Panel("cmd"), "自動割付(元に戻す)");
    EXPECT_NE(MemberSameFind(kind::kFlor, 2, Rec(2, 3.5f, 6, 4.5f)), 0);
    // "元に戻す" removes exactly the four strips.
    w->ReUndoCmdExec();
    ASSERT_EQ(MemberCount(kind::kFlor, 2), 1);
    EXPECT_NE(MemberSameFind(kind::kFlor, 2, Rec(7, 6, 9, 8)), 0);

    // "登録しない": nothing is stored.
    Allocate(kind::kFlor, 2, Rect(), kResNo);
    EXPECT_EQ(MemberCount(kind::kFlor, 2), 1);
}

TEST_F(AllocateTest, StripsWithoutSupportOnOneSideFallShort) {
    // Edge, one line of two beams, edge: the strip to the midline beyond the
    // beam and a triangle to the far edge; a quarter of the region is left.
    Put(kind::kGird, 2, {Rec(2, 3, 4, 3), Rec(4, 3, 6, 3)});
    Allocate(kind::kFlor, 2, Rect());
    EXPECT_EQ(Question(),
              "2 ヶ作成しました\r\n一部省略しました\r\n同一支持条件範囲で再実行ください");
    EXPECT_NE(MemberSameFind(kind::kFlor, 2, Rec(2, 2, 6, 4)), 0);
    ASSERT_EQ(MemberCount(kind::kYuka3, 2), 1);
    PolyRec p;
    ASSERT_TRUE(PolyMemberGet(kind::kYuka3, 2, 1, p));
    EXPECT_FLOAT_EQ(p.area, 2);

    // A beam and a cantilever across: two strips meeting half way.
    gMembers.plain[kind::kFlor] = MemberArray{};
    gMembers.polys[kind::kYuka3] = PolyArray{};
    gMembers.plain[kind::kGird] = MemberArray{};
    Put(kind::kGird, 2, {Rec(2, 3, 6, 3)});
    Put(kind::kCgrd, 2, {Rec(2, 4.5f, 6, 4.5f)});
    Allocate(kind::kFlor, 2, Rect());
    EXPECT_EQ(Question(), "2 ヶ作成しました");
    EXPECT_NE(MemberSameFind(kind::kFlor, 2, Rec(2, 2, 6, 3.75f)), 0);
    EXPECT_NE(MemberSameFind(kind::kFlor, 2, Rec(2, 3.75f, 6, 5)), 0);
}

TEST_F(AllocateTest, TriangularRoofOnAPurlin) {
    Put(kind::kMoya, 3, {Rec(2, 2, 6, 2)});
    Allocate(kind::kYane3, 3, {{2, 2}, {6, 2}, {4, 4}, {2, 2}});
    EXPECT_EQ(Question(), "1 ヶ作成しました");
    ASSERT_EQ(MemberCount(kind::kYane3, 3), 1);
    PolyRec p;
    ASSERT_TRUE(PolyMemberGet(kind::kYane3, 3, 1, p));
    EXPECT_FLOAT_EQ(p.area, 4);
    EXPECT_EQ(p.p1, 1);
    EXPECT_EQ(p.p2, 2);
    EXPECT_EQ(p.x[3], 2);
    // The polygon kind gives way to its rectangle kind afterwards.
    EXPECT_EQ(w->Member(), kind::kRoof);
    EXPECT_TRUE(In().points.empty());
}

TEST_F(AllocateTest, ShapesThatCannotBeCut) {
    struct Case {
        std::vector<Point> pts;
        const char* box;
    };
    const Case cases[] = {
        {{{2, 2}, {6, 2}, {6, 3}, {4, 3}, {4, 5}, {2, 5}, {2, 2}},
         "凹多角形となっています。凸となるように分けてください。"},
        {{{2, 2}, {6, 2}, {7, 4}, {4, 6}, {1, 4}, {2, 2}},
         "三角形または台形となるように分けてください。"},
    };
    for (const Case& c : cases) {
        Allocate(kind::kFlor, 2, c.pts);
        EXPECT_EQ(LastBox(), c.box);
        EXPECT_TRUE(platform.messages->questions().empty());
        EXPECT_EQ(MemberCount(kind::kFlor, 2), 0);
        EXPECT_EQ(MemberCount(kind::kYuka3, 2), 0);
    }
}

TEST_F(AllocateTest, MixedStructureWithoutTimberSecondFloorDoesNothing) {
    VQGene* gene = Document()->Gene();
    gene->MixStructure(1);
    gene->Mix2Flor(0);
    Allocate(kind::kFlor, 2, Rect());
    EXPECT_TRUE(platform.messages->asked().empty());
    EXPECT_TRUE(platform.messages->questions().empty());
    EXPECT_EQ(MemberCount(kind::kFlor, 2), 0);
    // Balconies alike; roofs are allocated.
    Allocate(kind::kBalc, 2, Rect());
    EXPECT_TRUE(platform.messages->questions().empty());
    Allocate(kind::kRoof, 2, Rect());
    EXPECT_EQ(Question(), "1 ヶ作成しました");
}

}  // namespace
}  // namespace zel::test
