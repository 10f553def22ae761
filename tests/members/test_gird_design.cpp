// The batch beam design over the result rows: pieces of a beam sharing one
// depth, the search start, beams on RC beams, the orthogonal-beam findings,
// errors of the span lists, and closing with and without storing.
#include <algorithm>

#include "gird_fixture.h"
#include "common/answer_window.h"
#include "members/gird_design.h"
#include "members/vqbeam.h"
#include "walls/vqbendwall.h"

namespace zel::test {
namespace {

// The end spans need 180 and the middle one 240 (checked with the span
// search itself); every piece of the beam ends at 240 and so does the
// member. Without the search every beam keeps its entered depth in the
// list, while the one over ratio 1 shows the depth it needs.
TEST_F(GirdDesignTest, PiecesOfABeamShareTheDeepestPiece) {
    struct Case {
        bool search;
        float entered;
        const char* listD;
        float stored;
    };
    const Case cases[] = {{true, 180, "180", 240}, {false, 180, "180", 240},
                          {false, 270, "270", 270}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.search) + " " + std::to_string(c.entered));
        ModelInit(-1);
        gModel.StoreyCount = 2;
        ThreeSpanBeam(c.entered);
        WriteLoads({{Pt(1, 1), Pt(5, 1), 450, 4}, {Pt(5, 1), Pt(9, 1), 1000, 4},
                    {Pt(9, 1), Pt(13, 1), 450, 4}});
        ASSERT_EQ(Needs(1, 5, 105), 180);
        ASSERT_EQ(Needs(5, 9, 105), 240);
        ASSERT_EQ(Needs(9, 13, 105), 180);
        GirdDesign& g = Open();
        g.chkMin = c.search;
        g.AllCalc(0);
        ASSERT_EQ(g.GirdRowsUsed(2), 3);
        for (int32_t r = 1; r <= 3; ++r) {
            EXPECT_EQ(g.GirdRow(2, r).number, 1);
            EXPECT_EQ(g.GirdRow(2, r).minD, c.stored) << r;
            EXPECT_LE(g.GirdRow(2, r).ratio, 1.0f) << r;
            EXPECT_EQ(g.GirdRow(2, r).loadCode, 1) << r;
        }
        EXPECT_EQ(Member(kind::kGird, 2, 1).p3, c.stored);
        // The list opens on the roof level; level 2 shows the three pieces.
        EXPECT_EQ(g.ListLevel(), 3);
        g.GirdListFill(2);
        ASSERT_EQ(g.ListRows().size(), 3u);
        const auto& row = g.ListRows()[1].text;
        EXPECT_EQ(row[kGlNo], "2");
        EXPECT_EQ(row[kGlGNo], "1");
        EXPECT_EQ(row[kGlSpan], "4.000");
        EXPECT_EQ(row[kGlLoad], "00001");
        EXPECT_EQ(row[kGlB], "120");
        EXPECT_EQ(row[kGlD], c.listD);
        EXPECT_EQ(row[kGlMinD], std::to_string(static_cast<int>(c.stored)));
        EXPECT_EQ(row[kGlIndex], "2");
        EXPECT_EQ(row[kGlDelta].rfind("1/", 0), 0u);
        EXPECT_EQ(g.OverRatioText(), "");
    }
}

// Registered beams make the batch ask where the search starts: No from
// the storey standard depth, Yes from each beam's current depth. The
// registered record follows the depth found.
TEST_F(GirdDesignTest, SearchStartsAtTheStandardOrTheCurrentDepth) {
    struct Case {
        int answer;
        float minD;
    };
    for (const Case c : {Case{kResNo, 180}, Case{kResYes, 300}}) {
        SCOPED_TRACE(c.answer);
        ModelInit(-1);
        gModel.StoreyCount = 2;
        ThreeSpanBeam(300);
        WriteLoads({{Pt(1, 1), Pt(5, 1), 450, 4}, {Pt(5, 1), Pt(9, 1), 450, 4},
                    {Pt(9, 1), Pt(13, 1), 450, 4}});
        B().CountClear();
        ASSERT_EQ(B().Add("2,2G1,1,1,5,1,1,120,300,1"), 1);
        B().KaiB(2, 120);
        B().KaiD(2, 150);
        GirdDesign& g = Open();
        g.chkMin = true;
        platform.messages->Clear();
        platform.messages->QueueAnswer(c.answer);
        g.AllCalc(0);
        ASSERT_EQ(platform.messages->asked().size(), 1u);
        EXPECT_EQ(platform.messages->asked()[0].title, "最小検索確認");
        EXPECT_EQ(platform.messages->asked()[0].text,
                  "個別検討が登録されています\r\n現在の設定背を最小背としますか？\r\n\r\n"
                  "現在より小さい背を検索する場合、「いいえ」を押してください");
        for (int32_t r = 1; r <= 3; ++r) EXPECT_EQ(g.GirdRow(2, r).minD, c.minD) << r;
        EXPECT_EQ(Member(kind::kGird, 2, 1).p3, c.minD);
        EXPECT_EQ(B().ListString(1).find(",1,120," + std::to_string(int(c.minD)) + ","),
                  B().ListString(1).find(",1,120,"))
            << B().ListString(1);
        EXPECT_FALSE(g.keepDepth);
    }
}

// The batch writes the depth it found into the registered beam too; "No"
// on closing puts that back with the members: the beam object saves what
// it saved before the dialog opened.
TEST_F(GirdDesignTest, ClosingWithNoPutsTheRegisteredBeamBack) {
    ThreeSpanBeam(300);
    WriteLoads({{Pt(1, 1), Pt(5, 1), 450, 4}, {Pt(5, 1), Pt(9, 1), 450, 4},
                {Pt(9, 1), Pt(13, 1), 450, 4}});
    ASSERT_EQ(B().Add("2,2G1,1,1,5,1,1,120,300,1"), 1);
    B().KaiB(2, 120);
    B().KaiD(2, 150);
    std::string before;
    B().Save(before);
    const MemberRec member = Member(kind::kGird, 2, 1);
    GirdDesign& g = Open();
    g.chkMin = true;
    platform.messages->QueueAnswer(kResNo);  // search from the storey standard
    g.AllCalc(0);
    ASSERT_EQ(Member(kind::kGird, 2, 1).p3, 180);
    ASSERT_NE(B().ListString(1).find(",1,120,180,"), std::string::npos) << B().ListString(1);
    EXPECT_FALSE(g.GirdFormClose(kResNo, 0, {"", "", ""}, {"", "", ""}));
    std::string after;
    B().Save(after);
    EXPECT_EQ(after, before);
    EXPECT_EQ(Member(kind::kGird, 2, 1).p3, member.p3);
    // Yes keeps what the batch found, in the members and the record.
    GirdDesign& y = Open();
    y.chkMin = true;
    platform.messages->QueueAnswer(kResNo);
    y.AllCalc(0);
    EXPECT_FALSE(y.GirdFormClose(kResYes, 1, {"", "", ""}, {"", "", ""}));
    EXPECT_EQ(Member(kind::kGird, 2, 1).p3, 180);
    EXPECT_NE(B().ListString(1).find(",1,120,180,"), std::string::npos) << B().ListString(1);
}

// A beam registered for individual design while the dialog is open is the
// user's registration, not a section: "No" puts back the searched section
// of the beam registered before and keeps the new one.
TEST_F(GirdDesignTest, ClosingWithNoKeepsABeamRegisteredMeanwhile) {
    ThreeSpanBeam(300);
    WriteLoads({{Pt(1, 1), Pt(5, 1), 450, 4}, {Pt(5, 1), Pt(9, 1), 450, 4},
                {Pt(9, 1), Pt(13, 1), 450, 4}});
    ASSERT_EQ(B().Add("2,2G1,1,1,5,1,1,120,300,1"), 1);
    B().KaiB(2, 120);
    B().KaiD(2, 150);
    const std::string first = B().ListString(1);
    GirdDesign& g = Open();
    g.chkMin = true;
    platform.messages->QueueAnswer(kResNo);
    g.AllCalc(0);
    ASSERT_NE(B().ListString(1), first);
    ASSERT_EQ(B().Add("2,2G2,5,1,9,1,1,120,240,2"), 2);
    const std::string added = B().ListString(2);
    EXPECT_FALSE(g.GirdFormClose(kResNo, 0, {"", "", ""}, {"", "", ""}));
    ASSERT_EQ(B().Count(), 2);
    EXPECT_EQ(B().ListString(1), first);
    EXPECT_EQ(B().ListString(2), added);
}

// Level 2 of a mixed structure with a wooden storey-2 floor: a beam on an
// RC beam is a sill row, never calculated nor stored.
TEST_F(GirdDesignTest, BeamOnAnRcBeamIsListedAsSill) {
    doc->Gene()->MixStructure(2);
    doc->Gene()->Mix2Flor(1);
    gModel.MixStructureKind = 2;
    gModel.Mix2FlorKind = 1;
    Put(kind::kRcGird, 2, {Rec(1, 1, 5, 1, 1, 100)});
    Put(kind::kGird, 2, {Rec(1, 1, 5, 1, 1, 120, 150)});
    WriteLoads({{Pt(1, 1), Pt(5, 1), 1000, 4}});
    GirdDesign& g = Open();
    g.chkMin = true;
    g.AllCalc(0);
    ASSERT_EQ(g.GirdRowsUsed(2), 1);
    EXPECT_EQ(g.GirdRow(2, 1).rcMark, 1001);
    EXPECT_EQ(g.GirdRow(2, 1).species, 0);
    EXPECT_EQ(Member(kind::kGird, 2, 1).p3, 150);
    g.GirdListFill(2);
    ASSERT_EQ(g.ListRows().size(), 1u);
    const auto& row = g.ListRows()[0].text;
    EXPECT_EQ(row[kGlSpan], "土台");
    EXPECT_EQ(row[kGlLoad], " ");
    EXPECT_EQ(row[kGlJudge], " ");
    EXPECT_EQ(row[kGlIndex], "1001");
    EXPECT_EQ(row[kGlNo], "1");
}

// Findings of the orthogonal-beam check: the shallower beam and all its
// pieces take the deeper depth; a width difference also widens it; a line
// without one leaves the widths alone.
TEST_F(GirdDesignTest, OrthogonalFindingsDeepenAndWiden) {
    Put(kind::kColm, 1, {Rec(1, 1), Rec(5, 1), Rec(9, 1), Rec(13, 1), Rec(1, 5), Rec(5, 5)});
    Put(kind::kGird, 2,
        {Rec(1, 1, 13, 1, 1, 105, 180), Rec(1, 1, 1, 5, 1, 120, 240), Rec(1, 5, 5, 5, 1, 105, 180)});
    WriteLoads({{Pt(1, 1), Pt(5, 1), 300, 4}, {Pt(5, 1), Pt(9, 1), 300, 4},
                {Pt(9, 1), Pt(13, 1), 300, 4}, {Pt(1, 5), Pt(5, 5), 300, 4}});
    GirdDesign& g = Open();
    g.AllCalc(0);
    ASSERT_EQ(g.GirdRowsUsed(2), 5);
    for (int32_t r = 1; r <= 5; ++r) ASSERT_EQ(g.GirdRow(2, r).minD, r == 4 ? 240 : 180) << r;
    g.CrossGirdCheck(
        "2F GNo.1 H=180 GNo.2 H=240 2F 巾違い 2F GNo.1 B=105 GNo.2 B=120\r\n"
        "2F  GNo.3  H=180  GNo.2  H=240 2F");
    for (int32_t r = 1; r <= 3; ++r) {
        EXPECT_EQ(g.GirdRow(2, r).minD, 240) << r;
        EXPECT_EQ(g.GirdRow(2, r).B, 120) << r;
    }
    EXPECT_EQ(g.GirdRow(2, 5).minD, 240);
    EXPECT_EQ(g.GirdRow(2, 5).B, 105);
    EXPECT_EQ(Member(kind::kGird, 2, 1).p2, 120);
    EXPECT_EQ(Member(kind::kGird, 2, 1).p3, 240);
    EXPECT_EQ(Member(kind::kGird, 2, 3).p2, 105);
    EXPECT_EQ(Member(kind::kGird, 2, 3).p3, 240);
    // Equal depths and lines that name no beam change nothing.
    g.CrossGirdCheck("2F GNo.2 H=240 GNo.1 H=240 2F\r\n2F GNo.0 H=180 GNo.2 H=240 2F\r\n");
    EXPECT_EQ(Member(kind::kGird, 2, 2).p3, 240);
    EXPECT_EQ(Member(kind::kGird, 2, 1).p3, 240);
    EXPECT_FALSE(g.chkAllCalcD);
}

// An error raised while the span lists are made: one message, the list as
// it was, the flag reset. A piece whose calculation fails keeps its row.
TEST_F(GirdDesignTest, ErrorsLeaveTheListAndRowsAlone) {
    ThreeSpanBeam(180);
    WriteLoads({{Pt(1, 1), Pt(5, 1), 450, 4}});
    GirdDesign& g = Open();
    g.selectedStorey = 1;
    g.AllCalc(1);
    ASSERT_EQ(g.ListRows().size(), 3u);
    std::vector<GirdListRow> before = g.ListRows();
    ResetAnswerWindow();
    doc->CalcError(1);
    g.AllCalc(0);
    EXPECT_EQ(doc->CalcError(), 0);
    const std::vector<std::string> shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    const std::string msg = "一括計算でエラー : 梁検定を終了ください";
    EXPECT_NE(shown[0].find(msg), std::string::npos);
    EXPECT_EQ(shown[0].find(msg), shown[0].rfind(msg));
    ASSERT_EQ(g.ListRows().size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(g.ListRows()[i].text, before[i].text);

    // 150 wide has no 105 depth to check: the span fails, the row stays.
    const GirdResultRow kept = g.GirdRow(2, 1);
    int16_t D = 105;
    g.GirdRowCalc(2, 1, 150, D, 1, false);
    EXPECT_EQ(g.GirdRow(2, 1).B, kept.B);
    EXPECT_EQ(g.GirdRow(2, 1).minD, kept.minD);
    EXPECT_EQ(g.GirdRow(2, 1).ratio, kept.ratio);
}

// Closing with No puts every beam and cantilever back as it was when the
// dialog opened, while the storey standards typed are stored; after
// storing nothing is written again; Yes with a changed beam carrying a
// bearing wall reports it.
TEST_F(GirdDesignTest, ClosingRestoresOrStores) {
    ThreeSpanBeam(180);
    Put(kind::kCgrd, 2, {Rec(13, 1, 14, 1, 1, 120, 150)});
    WriteLoads({{Pt(1, 1), Pt(5, 1), 450, 4}, {Pt(5, 1), Pt(9, 1), 1000, 4}});
    const MemberArray beams = gMembers.plain[kind::kGird];
    const MemberArray cantis = gMembers.plain[kind::kCgrd];
    auto same = [](const MemberArray& a, const MemberArray& b) {
        if (a.Capacity() != b.Capacity() || a.LevelLo() != b.LevelLo() ||
            a.LevelHi() != b.LevelHi())
            return false;
        for (int l = a.LevelLo(); l <= a.LevelHi(); ++l)
            for (int32_t i = 1; i <= a.Capacity(); ++i) {
                const MemberRec &x = a.At(l, i), &y = b.At(l, i);
                if (x.x1 != y.x1 || x.y1 != y.y1 || x.x2 != y.x2 || x.y2 != y.y2 ||
                    x.p1 != y.p1 || x.p2 != y.p2 || x.p3 != y.p3 || x.p4 != y.p4 || x.p5 != y.p5)
                    return false;
            }
        return true;
    };
    GirdDesign& g = Open();
    g.chkMin = true;
    g.AllCalc(0);
    ASSERT_EQ(Member(kind::kGird, 2, 1).p3, 240);
    ASSERT_FALSE(same(gMembers.plain[kind::kGird], beams));
    EXPECT_FALSE(g.GirdFormClose(kResNo, 0, {"120x210", "", "135X300"}, {"2", "", "3"}));
    EXPECT_TRUE(same(gMembers.plain[kind::kGird], beams));
    EXPECT_TRUE(same(gMembers.plain[kind::kCgrd], cantis));
    EXPECT_EQ(B().KaiB(2), 120);
    EXPECT_EQ(B().KaiD(2), 210);
    EXPECT_EQ(B().KaiMaterial(2), 2);
    EXPECT_EQ(B().KaiB(3), 0);
    // A two-storey building has no third beam storey to set.
    EXPECT_EQ(B().KaiB(4), 0);

    // Stored: closing writes nothing, whatever the answer.
    GirdDesign& s = Open();
    s.chkMin = true;
    s.AllCalc(0);
    s.stored = true;
    MemberSet(kind::kGird, 2, 1, Rec(1, 1, 13, 1, 1, 120, 300));
    EXPECT_FALSE(s.GirdFormClose(kResYes, 1, {"", "", ""}, {"", "", ""}));
    EXPECT_EQ(Member(kind::kGird, 2, 1).p3, 300);

    // A bearing wall of storey 2 between the columns stands on beam 1.
    Put(kind::kEwall, 2, {Rec(2, 1, 4, 1, 1)});
    VQBendWall& bend = *doc->BendWall();
    bend.BendEwallSet();
    bend.BendWallGird();
    ASSERT_NE(bend.BendGirdIndex(2, 1), 0);
    MemberSet(kind::kGird, 2, 1, Rec(1, 1, 13, 1, 1, 120, 180));
    GirdDesign& y = Open();
    y.chkMin = true;
    y.AllCalc(0);
    EXPECT_TRUE(y.GirdFormClose(kResYes, 1, {"", "", ""}, {"", "", ""}));
    EXPECT_EQ(Member(kind::kGird, 2, 1).p3, 240);
    // Stored as it stands: no change to report.
    GirdDesign& again = Open();
    again.AllCalc(0);
    EXPECT_FALSE(again.GirdFormClose(kResYes, 1, {"", "", ""}, {"", "", ""}));
}

}  // namespace
}  // namespace zel::test
