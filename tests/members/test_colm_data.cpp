// Column design data: the standard section and tenons, the species and the
// strengths derived from them, the column records, the wind width of a
// column from its walls, and the data check of `Calc`.
#include "../document/chain_fixture.h"
#include "materials/list_fillers.h"
#include "members/colm_walls.h"
#include "model/member_search.h"
#include "members/vqbeam.h"
#include "members/vqcolm.h"

namespace zel::test {
namespace {

class ColmDataTest : public ChainTest {
protected:
    VQColm& C() { return *doc->VQColm(); }
    // Member parts of the general items: 1 sill, 2 column, 3 beam, with the
    // species of the small database (1 すぎ, 2 ひのき, 3 べいまつ).
    void Parts(std::initializer_list<const char*> rows) {
        for (const char* r : rows) ASSERT_TRUE(doc->Gene()->WoodBuiAdd(r)) << r;
    }
    static std::string Ng() { return ErrCollector() ? ErrCollector()->WarningError() : ""; }
};

TEST_F(ColmDataTest, StandardSectionFromTheColumnPart) {
    const struct {
        const char* row;
        float b, d;
        int16_t kaiB;
    } cases[] = {
        {"2,柱,105x105,2", 105, 105, 105},
        {"2,柱,120X150,2", 120, 150, 120},
        {"2,柱,105,2", 0, 0, 0},  // no "x": no section
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        doc = NewDocument(4, 2);
        Parts({c.row});
        EXPECT_EQ(C().start(1), 0);  // the modes only
        EXPECT_EQ(C().ColmB(), 0.0f);
        EXPECT_EQ(C().start(0), 1);
        EXPECT_EQ(C().ColmB(), c.b);
        EXPECT_EQ(C().ColmD(), c.d);
        EXPECT_EQ(C().ColmKaiB(1), c.kaiB);
        EXPECT_EQ(C().ColmKaiB(2), c.kaiB);
    }
    // A section once set is kept.
    C().ColmB(90);
    C().ColmD(90);
    doc->Gene()->WoodBuiBD(1, "150x150");
    C().start(0);
    EXPECT_EQ(C().ColmB(), 90.0f);
    EXPECT_FLOAT_EQ(C().ColmA(), 81.0f);
    EXPECT_FLOAT_EQ(C().ColmZ(), 121.5f);
}

TEST_F(ColmDataTest, TenonsDefaultFromTheColumnWidth) {
    C().ColmB(105);
    C().ColmD(105);
    C().HozoB(0);
    C().HozoD(0);
    EXPECT_EQ(C().HozoKaiB(1), 26);  // 105 / 4 = 26.25
    EXPECT_EQ(C().HozoB(), 26);
    EXPECT_EQ(C().HozoKaiD(1), 88);  // 105 x 5 / 6 = 87.5, to the even 88
    EXPECT_EQ(C().HozoD(), 88);
    EXPECT_EQ(C().HozoKaiB(2), 26);
    EXPECT_EQ(C().HozoKaiB(3), 0);  // a two-storey building
    // Only a tenon narrower than the column is taken.
    C().HozoKaiB(1, 105);
    C().HozoKaiD(1, 120);
    EXPECT_EQ(C().HozoKaiB(1), 26);
    EXPECT_EQ(C().HozoKaiD(1), 88);
    C().HozoKaiB(1, 104);
    EXPECT_EQ(C().HozoKaiB(1), 104);
    C().ColmKaiB(2, 90);
    C().HozoKaiD(2, 90);
    EXPECT_EQ(C().HozoKaiD(2), 88);
    C().HozoKaiD(2, 60);
    EXPECT_EQ(C().HozoKaiD(2), 60);
}

TEST_F(ColmDataTest, SillSpeciesOnlyWhenTheWoodTableKnowsIt) {
    C().DodaiMaterial("3 : すぎ");
    EXPECT_EQ(C().DodaiMaterialSet(), "すぎ");
    EXPECT_EQ(doc->Gene()->DodaiIndex(), 1);
    C().DodaiMaterial("3 : けやき");
    EXPECT_EQ(C().DodaiMaterialSet(), "すぎ");
    C().DodaiMaterial("べいまつ");
    EXPECT_EQ(C().DodaiMaterialSet(), "べいまつ");
    EXPECT_EQ(doc->Gene()->DodaiIndex(), 3);
    EXPECT_TRUE(C().GetDodaiMaterial());
    EXPECT_FLOAT_EQ(C().DodaiFm(), 900.0f);
    EXPECT_FLOAT_EQ(C().DodaiFm3(), 300.0f);
}

// すぎ 1770, 2220, 180, Fm 600; ひのき 2070, 2670, 210, Fm 780; べいまつ
// Fm 900. Long-term F x 1.1 / 3 and short-term F x 2 / 3, rounded.
TEST_F(ColmDataTest, StrengthsOfTheStoreys) {
    Parts({"1,土台,105x105,1", "2,柱,105x105,2", "3,梁,105x240,3"});
    C().ColmKaiMaterial(1, 1);
    EXPECT_EQ(C().GetColmMaterial(0), 2);
    const VQColm::ColmStress s1 = C().StoreyStress(1);
    EXPECT_EQ(s1.fcL, 649.0f);  // 649.0
    EXPECT_EQ(s1.fbL, 814.0f);  // 814.0
    EXPECT_EQ(s1.fsL, 66.0f);   // 66.0
    EXPECT_EQ(s1.fcS, 1180.0f);
    EXPECT_EQ(s1.fbS, 1480.0f);
    EXPECT_EQ(s1.fsS, 120.0f);
    const VQColm::ColmStress s2 = C().StoreyStress(2);
    EXPECT_EQ(s2.fcL, 759.0f);  // 2070 x 1.1 / 3 = 759.0
    EXPECT_EQ(s2.fbL, 979.0f);
    EXPECT_EQ(s2.fsL, 77.0f);
    EXPECT_TRUE(C().GetGirdMaterial(0));
    EXPECT_EQ(C().StoreyStress(2).Fm, 900.0f);
    EXPECT_EQ(C().StoreyStress(2).fm, 300.0f);
    EXPECT_TRUE(C().GetDodaiMaterial());
    EXPECT_EQ(C().StoreyStress(1).Fm, 600.0f);
    EXPECT_EQ(C().StoreyStress(1).fm, 200.0f);
    // A species beyond the database has no strengths.
    C().ColmKaiMaterial(2, 9);
    EXPECT_EQ(C().GetColmMaterial(2), 0);
    EXPECT_EQ(C().GetColmMaterial(1), 1);
}

TEST_F(ColmDataTest, CalcNamesTheFirstMissingItem) {
    const struct {
        int16_t storeys;
        std::vector<const char*> parts;
        bool forces;
        int16_t result;
        const char* item;
    } cases[] = {
        {2, {}, true, 0, "柱材料ﾃﾞｰﾀ"},
        {2, {"1,土台,105x105,1", "2,柱,105x105,2"}, true, 0, "梁材料ﾃﾞｰﾀ"},
        {2, {"2,柱,105x105,2", "3,梁,105x240,3"}, true, 0, "土台材料ﾃﾞｰﾀ"},
        {2, {"1,土台,105x105,1", "2,柱,105x105,2", "3,梁,105x240,3"}, false, 0, "最大軸力ﾃﾞｰﾀ"},
        {2, {"1,土台,105x105,1", "2,柱,105x105,2", "3,梁,105x240,3"}, true, 1, nullptr},
        // One storey: no beams under the columns are needed.
        {1, {"1,土台,105x105,1", "2,柱,105x105,2"}, true, 1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.storeys << " storeys, " << c.parts.size()
                                          << " parts");
        ErrCollectorResetForTest();
        ErrJobStart();
        doc = NewDocument(4, c.storeys);
        for (const char* p : c.parts) ASSERT_TRUE(doc->Gene()->WoodBuiAdd(p));
        Put(kind::kColm, 1, {Rec(1, 1)});
        if (c.storeys == 2) Put(kind::kColm, 2, {Rec(1, 1)});
        if (c.forces)
            for (int16_t s = 1; s <= c.storeys; ++s) {
                C().ColmLN(1, s, 1, 5000);
                C().ColmVN(3, s, 1, 1, 800);
            }
        EXPECT_EQ(C().Calc(1, 0), c.result);
        if (c.item) {
            EXPECT_NE(Ng().find(std::string("柱計算ﾃﾞｰﾀ取得エラー : ") + c.item), std::string::npos)
                << Ng();
            EXPECT_EQ(C().StanderdErrString(1), "OK");  // no standard evaluation
            // Without the message flag nothing is said.
            ErrCollectorResetForTest();
            ErrJobStart();
            EXPECT_EQ(C().Calc(0, 0), 0);
            EXPECT_EQ(Ng().find("柱計算ﾃﾞｰﾀ取得エラー"), std::string::npos);
        } else {
            // The standard evaluation ran: the storey's wind width is read.
            EXPECT_GT(C().ColmQ(1), 0.0f);
            EXPECT_EQ(C().ColmNLMax(1), 5000);
        }
        if (c.storeys == 1) {
            // The columns bear on the sill; no beam species was asked for.
            EXPECT_EQ(C().StoreyStress(1).Fm, 600.0f);
            EXPECT_EQ(doc->VQGird()->KaiMaterial(2), 0);
        }
    }
}

TEST_F(ColmDataTest, HeightsLessTheBeamDepth) {
    C().start(0);
    C().GirdHei(1, 0.3f);
    EXPECT_FLOAT_EQ(C().ColmHeight(1), 2.6f);
    EXPECT_FLOAT_EQ(C().ColmHeight(2), 2.8f);
    EXPECT_EQ(C().ColmHeight(3), 0.0f);
    C().GirdHei(3, 0.3f);  // not a storey of the building
    EXPECT_EQ(C().GirdHei(3), 0.0f);
}

TEST_F(ColmDataTest, RecordOfAColumn) {
    Parts({"1,土台,105x105,1", "2,柱,105x105,2", "3,梁,105x240,2"});
    C().ColmB(105);
    C().ColmD(105);
    SmallHouse();
    // The beam along y = 1 on level 2 is of べいまつ; the others keep the
    // storey's species.
    MemberSet(kind::kGird, 2, 1, Rec(1, 1, 5, 1, 3, 105, 240));
    doc->Gene()->SnowZone(1);
    C().start(0);
    C().ColmLNReSet();
    C().ColmVNReSet();
    C().ColmLN(1, 2, 1, 9000);
    C().ColmLN(2, 2, 1, 1000);
    C().ColmLN(4, 2, 1, 2000);
    C().ColmVN(3, 2, 2, 1, 700);   // along X
    C().ColmVN(1, 2, 1, 1, -400);  // along Y
    C().ColmDataMake(2, 1);
    C().ColmDataMake(2, 4);
    auto v = [&](int16_t n, int32_t col = 1) { return C().ColmData(2, n, col); };
    EXPECT_EQ(v(1), 2.0f);
    EXPECT_EQ(v(2), 1.0f);
    EXPECT_EQ(v(3), 105.0f);
    EXPECT_EQ(v(4), 105.0f);
    EXPECT_EQ(v(5), 2.0f);
    EXPECT_EQ(v(7), 3.0f);
    EXPECT_EQ(v(7, 4), 2.0f);  // no beam of its own species
    EXPECT_EQ(v(8), 30.0f);
    EXPECT_EQ(v(9), 90.0f);
    EXPECT_EQ(v(11), 10000.0f);
    EXPECT_EQ(v(12), 10700.0f);  // G + P1 + K along X
    EXPECT_EQ(v(13), 10400.0f);
    EXPECT_EQ(v(16), 12000.0f);
    EXPECT_EQ(v(17), 11400.0f);  // 0.7 x 2000
    EXPECT_EQ(v(18), 11400.0f);  // 700 + 10000 + 0.35 x 2000
    EXPECT_EQ(v(20), 10700.0f);  // snow mode 1: code 26, no hardware force
    EXPECT_EQ(v(22), 10700.0f);
    EXPECT_EQ(v(14), -1.0f);  // no wall upstairs
    EXPECT_EQ(v(24), 1.0f);
    EXPECT_EQ(v(25), 1.0f);
    EXPECT_EQ(v(24, 4), 5.0f);
    // Only the section, species, beam depth and tenon values can be set.
    for (int16_t n : {1, 2, 10, 14, 15, 26}) {
        const float before = v(n);
        C().ColmData(2, n, 1, 77.0f);
        EXPECT_EQ(v(n), before) << n;
    }
    for (int16_t n = 3; n <= 9; ++n) {
        C().ColmData(2, n, 1, 77.0f);
        EXPECT_EQ(v(n), 77.0f) << n;
    }
    C().ColmData(3, 5, 1, 1.0f);  // not a storey of the building
    EXPECT_EQ(C().ColmData(3, 5, 1), 0.0f);
    C().ColmData(2, 5, 5, 1.0f);  // beyond the records
    EXPECT_EQ(C().ColmData(2, 5, 5), 0.0f);
    EXPECT_EQ(C().ColmData(2, 27, 1), 0.0f);
}

TEST_F(ColmDataTest, ListRecordsByStoreyAndColumn) {
    VQColm::NGRecord r{};
    r[4] = 2;
    C().NGdata(r, 1, 3);
    C().NGdata(r, 2, 3);
    EXPECT_EQ(C().OptionOutCount(), 2);
    EXPECT_EQ(C().RegColmData(5, 1, 3), 2.0f);
    EXPECT_EQ(C().RegColmData(2, 1, 3), 3.0f);
    EXPECT_EQ(C().RegColmData(5, 1, 4), 0.0f);
    EXPECT_EQ(C().RegColmData(27, 1, 3), 0.0f);
}

// ---- wind width ----

TEST_F(ColmDataTest, WindWidthAlongAStraightWall) {
    // Along Y at x = 3 and along X at y = 8, each with three columns 1.82
    // apart; column numbers in the program's order (x, then y).
    Put(kind::kColm, 1,
        {Rec(1, 8), Rec(2.82f, 8), Rec(3, 1), Rec(3, 2.82f), Rec(3, 4.64f), Rec(4.64f, 8),
         Rec(9, 9)});
    Put(kind::kWall, 1, {Rec(3, 1, 3, 4.64f), Rec(1, 8, 4.64f, 8)});
    const struct {
        int32_t column;
        float code;
    } cases[] = {
        {4, 11.82f},  // middle, wall along Y: 10 + 1.82
        {3, 10.91f},  // at the start: half the distance to the next
        {5, 10.91f},  // at the end
        {2, 1.82f},   // middle, wall along X
        {1, 0.91f},
        {7, -1.0f},  // on no wall
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(C().ColmWallSpan(1, c.column), c.code) << c.column;
    for (int32_t k = 1; k <= 7; ++k) C().ColmDataMake(1, k);
    EXPECT_FLOAT_EQ(C().ColmDataSpanY(1, 4), 1.82f);
    EXPECT_FLOAT_EQ(C().ColmDataSpanX(1, 2), 1.82f);
    EXPECT_FLOAT_EQ(C().GetColmWidth(1), 1.82f);
    // The same X wall in two pieces meeting at the middle column.
    Put(kind::kWall, 1, {Rec(1, 8, 2.82f, 8), Rec(2.82f, 8, 4.64f, 8)});
    EXPECT_FLOAT_EQ(C().ColmWallSpan(1, 2), 1.82f);
    EXPECT_FLOAT_EQ(C().ColmWallSpan(1, 6), 0.91f);
}

// A column where a wall along X with neighbours 10.92 m to either side
// crosses a wall along Y with neighbours 1.82 m away: both widths come back
// exactly, also where the packed record value could not hold them.
TEST_F(ColmDataTest, WideSpansAreKeptApart) {
    Put(kind::kColm, 1,
        {Rec(0.5f, 5), Rec(11.42f, 3.18f), Rec(11.42f, 5), Rec(11.42f, 6.82f), Rec(22.34f, 5)});
    Put(kind::kWall, 1, {Rec(0.5f, 5, 22.34f, 5), Rec(11.42f, 3.18f, 11.42f, 6.82f)});
    const VQColm::WallSpan w = C().ColmWallSpanXY(1, 3);
    EXPECT_TRUE(w.onWall);
    EXPECT_FLOAT_EQ(w.sx, 10.92f);
    EXPECT_FLOAT_EQ(w.sy, 1.82f);
    EXPECT_FLOAT_EQ(w.Code(), 1821.092f);  // as a project file stores it
    C().ColmDataMake(1, 3);
    EXPECT_FLOAT_EQ(C().ColmDataSpanX(1, 3), 10.92f);
    EXPECT_FLOAT_EQ(C().ColmDataSpanY(1, 3), 1.82f);
    EXPECT_FLOAT_EQ(C().GetColmWidth(1), 10.92f);
    // Equal widths both ways.
    Put(kind::kWall, 1, {Rec(0.5f, 5, 22.34f, 5), Rec(11.42f, -5.92f, 11.42f, 15.92f)});
    Put(kind::kColm, 1,
        {Rec(0.5f, 5), Rec(11.42f, -5.92f), Rec(11.42f, 5), Rec(11.42f, 15.92f), Rec(22.34f, 5)});
    EXPECT_FLOAT_EQ(C().ColmWallSpan(1, 3), 30.92f);
    EXPECT_FLOAT_EQ(C().ColmWallSpanXY(1, 3).sy, 10.92f);
}

// Walls crossing and meeting: each run of walls in line counts on its own,
// whatever the order of the column's walls. A 3 x 3 grid 1.82 m apart with
// a wall on every bay.
TEST_F(ColmDataTest, WindWidthAtWallJunctions) {
    const float m = 1.82f, o = 0.91f;
    int32_t c = 1, w = 1;
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b) {
            MemberSet(kind::kColm, 1, c++, Rec(o + m * a, o + m * b));
            if (b < 2) {
                MemberSet(kind::kWall, 1, w++, Rec(o + m * a, o + m * b, o + m * a, o + m * (b + 1)));
                MemberSet(kind::kWall, 1, w++, Rec(o + m * b, o + m * a, o + m * (b + 1), o + m * a));
            }
        }
    MemberSort(0, 0);
    const struct {
        int32_t column;
        float sx, sy;
    } cases[] = {
        {1, 0.91f, 0.91f},  // corner
        {2, 0.91f, 1.82f},  // T on the left edge
        {4, 1.82f, 0.91f},  // T on the bottom edge
        {5, 1.82f, 1.82f},  // cross
        {8, 0.91f, 1.82f},
    };
    for (const auto& k : cases) {
        const VQColm::WallSpan s = C().ColmWallSpanXY(1, k.column);
        EXPECT_FLOAT_EQ(s.sx, k.sx) << k.column;
        EXPECT_FLOAT_EQ(s.sy, k.sy) << k.column;
    }
    EXPECT_FLOAT_EQ(C().ColmWallSpan(1, 5), 21.82f);
    EXPECT_FLOAT_EQ(C().ColmWallSpan(1, 1), 20.91f);
    // The records of the whole storey at once are those of one by one.
    C().ColmDataMakeAll(1);
    for (int32_t k = 1; k <= 9; ++k) {
        const float all = C().ColmData(1, 14, k);
        C().ColmDataMake(1, k);
        EXPECT_EQ(C().ColmData(1, 14, k), all) << k;
    }
}

// A column numbered beyond 999 is a neighbour like any other.
TEST_F(ColmDataTest, WindWidthOfALargePlan) {
    for (int32_t k = 1; k <= 998; ++k)
        MemberSet(kind::kColm, 1, k, Rec(50.0f + static_cast<float>(k % 30), 10.0f + k / 30));
    MemberSet(kind::kColm, 1, 999, Rec(1, 1));
    MemberSet(kind::kColm, 1, 1000, Rec(2.82f, 1));
    MemberSet(kind::kColm, 1, 1001, Rec(4.64f, 1));
    Put(kind::kWall, 1, {Rec(1, 1, 4.64f, 1)});
    EXPECT_FLOAT_EQ(C().ColmWallSpan(1, 1000), 1.82f);
    EXPECT_FLOAT_EQ(C().ColmWallSpan(1, 999), 0.91f);
    EXPECT_FLOAT_EQ(C().ColmWallSpan(1, 1001), 0.91f);
}

// The storey-wide lookup of columns on walls answers as the lookups of one
// column or one wall: ends, middles, a skewed wall, a nearly level one, a
// deleted slot and a column after the first empty slot.
TEST_F(ColmDataTest, WallIndexAnswersAsThePlainLookups) {
    Put(kind::kColm, 1,
        {Rec(1, 1), Rec(3, 1), Rec(5, 1.0004f), Rec(3, 3), Rec(9999, 0), Rec(7, 7), Rec(2, 4.0005f),
         Rec(6, 1.002f), Rec(3, 2.9996f), Rec(10, 5.0006f)});
    MemberSet(kind::kColm, 1, 12, Rec(5, 5));  // beyond the empty slot 11
    // Columns far off, so that the walls are looked up cell by cell.
    for (int32_t k = 13; k <= 300; ++k)
        MemberSet(kind::kColm, 1, k, Rec(60.0f + static_cast<float>(k % 17), 40.0f + k / 17));
    Put(kind::kWall, 1,
        {Rec(1, 1, 5, 1), Rec(1, 1, 7, 7), Rec(0.5f, 4, 8.5f, 4.001f), Rec(5, 0.5f, 5, 9),
         Rec(9999, 0, 0, 0), Rec(3, 1, 3, 3), Rec(1, 1.001f, 30, 1.01f),
         // short: a column 0.4 mm off its line is on it
         Rec(2.8f, 3, 3.3f, 3),
         // nearly level: the test takes the position from the small rise
         Rec(1, 5, 9, 5.0006f)});
    const ColmWallIndex index(1);
    for (int32_t k = 1; k <= 12; ++k) {
        std::vector<int32_t> plain = WallAtColmList(1, k);
        if (plain.front() == 0) plain.clear();
        EXPECT_EQ(index.WallsOf(k), plain) << "column " << k;
    }
    for (int32_t w = 1; w <= 9; ++w) {
        MemberRec r;
        MemberGet(kind::kWall, 1, w, r);
        std::vector<int32_t> plain;
        if (IsUsedSlot(r.x1)) ColumnsOnLine(r.x1, r.y1, r.x2, r.y2, 1, plain);
        EXPECT_EQ(index.ColumnsOn(w), plain) << "wall " << w;
    }
    EXPECT_EQ(index.WallsOf(9), (std::vector<int32_t>{6, 8}));
    EXPECT_EQ(index.WallsOf(10), (std::vector<int32_t>{9}));
    EXPECT_EQ(index.WallsOf(12), (std::vector<int32_t>{2, 4}));
    EXPECT_EQ(index.ColumnsOn(4), (std::vector<int32_t>{3}));  // not the one beyond the gap
}

}  // namespace
}  // namespace zel::test
