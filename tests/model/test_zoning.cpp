// Zone numbering, masks, level table, the per-zone store and the summary.
#include <gtest/gtest.h>

#include <cstdlib>

#include "common/numrules.h"
#include "common/vqerror.h"
#include "model/model_store.h"
#include "model/zoning.h"
#include "model_fixture.h"

namespace zel::test {
namespace {

class ZoningTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        ErrCollectorResetForTest();
        ErrJobStart();
        gModel.ZoningSetting = 1;
    }
    void TearDown() override {
        ErrCollectorResetForTest();
        Zones() = ZoneStore{};
        ModelTest::TearDown();
    }
    // Zone rectangles with their zone numbers (or level differences).
    static void Rects(std::initializer_list<MemberRec> rects) {
        gMembers.plain[kind::kZoning].Reset(1, 1, static_cast<int32_t>(rects.size()) + 1);
        int32_t no = 1;
        for (const MemberRec& r : rects) gMembers.plain[kind::kZoning].At(1, no++) = r;
        gModel.ZoneRecordCount = static_cast<int16_t>(rects.size());
    }
    static MemberRec Zone(float x1, float y1, float x2, float y2, int16_t zone) {
        MemberRec r = Rec(x1, y1, x2, y2);
        r.zone = zone;
        return r;
    }
};

TEST_F(ZoningTest, MasksOfColumnsAndBeams) {
    // Zone 1 (rectangles numbered 1) on 0..3.64, zone 2 next to it on 3.64..7.28.
    Rects({Zone(0.5f, 0.5f, 3.64f, 3.64f, 1), Zone(3.64f, 0.5f, 7.28f, 3.64f, 2)});
    struct Case {
        MemberRec m;
        int16_t kind;
        int16_t mask;
    } cases[] = {
        {Rec(2, 2), kind::kColm, 2},         // strictly inside zone 1's rectangle
        {Rec(0.5f, 2), kind::kColm, 3},      // on its side: 1 + 2^1
        {Rec(0.5f, 0.5f), kind::kColm, 3},   // on its corner
        {Rec(3.64f, 2), kind::kColm, 6},     // common side of the two: no bit 0
        {Rec(9, 9), kind::kColm, 1},         // outside every rectangle
        {Rec(2, 2, 9, 2), kind::kGird, 3},   // runs from inside out
        {Rec(9, 2, 2, 2), kind::kGird, 3},   // the same drawn backwards
        {Rec(1, 1, 2, 2), kind::kGird, 2},   // both ends inside
        {Rec(4, 1, 5, 1), kind::kGird, 4},   // inside zone 2's rectangle
        {Rec(9, 9, 10, 9), kind::kGird, 1},  // outside
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZoneMaskOfMember(c.m, c.kind), c.mask)
            << c.m.x1 << "," << c.m.y1 << " " << c.m.x2 << "," << c.m.y2;
}

TEST_F(ZoningTest, SharedMasksAndMatch) {
    const std::pair<int16_t, bool> shared[] = {{0, false}, {1, false}, {2, false}, {3, true},
                                               {4, false}, {6, true},  {8, false}, {16, false},
                                               {24, true}, {31, true}};
    for (auto [mask, want] : shared) EXPECT_EQ(ZoneShared(mask), want) << mask;
    gModel.ZoningSetting = 0;
    EXPECT_TRUE(ZoneMaskMatch(1, 2));
    gModel.ZoningSetting = 1;
    EXPECT_FALSE(ZoneMaskMatch(1, 2));
    EXPECT_TRUE(ZoneMaskMatch(3, 2));
}

TEST_F(ZoningTest, AssignWritesMasksAndListsSharedMembers) {
    Rects({Zone(0.5f, 0.5f, 3.64f, 3.64f, 1)});
    Put(kind::kColm, 1, {Rec(2, 2), Rec(0.5f, 2), Rec(9, 9)});
    Put(kind::kGird, 2, {Rec(2, 2, 9, 2)});
    MemberRec guide = Rec(1, 1, 2, 1);  // construction line with p1 0 keeps its mask
    guide.zone = 0;
    Put(kind::kTempLine, 1, {guide});
    std::vector<MemberCode> list;
    EXPECT_EQ(ZoneMaskAssign(list, 0), 2);
    EXPECT_EQ(gMembers.plain[kind::kColm].At(1, 1).zone, 2);
    EXPECT_EQ(gMembers.plain[kind::kColm].At(1, 2).zone, 3);
    EXPECT_EQ(gMembers.plain[kind::kColm].At(1, 3).zone, 1);
    EXPECT_EQ(gMembers.plain[kind::kGird].At(2, 1).zone, 3);
    EXPECT_EQ(gMembers.plain[kind::kTempLine].At(1, 1).zone, 1);  // set to 1 first, not assigned
    const std::vector<MemberCode> want = {
        {kind::kColm, 1, 1, 2}, {kind::kColm, 1, 2, 3}, {kind::kGird, 2, 1, 3}};
    EXPECT_EQ(list, want);
    EXPECT_EQ(gModel.ZoneCount, 1);

    // No member in any rectangle: -1 and nothing changes.
    Rects({Zone(20, 20, 30, 30, 1)});
    gMembers.plain[kind::kColm].At(1, 1).zone = 7;
    list.clear();
    EXPECT_EQ(ZoneMaskAssign(list, 0), -1);
    EXPECT_EQ(gMembers.plain[kind::kColm].At(1, 1).zone, 7);
    EXPECT_TRUE(list.empty());
}

TEST_F(ZoningTest, MasksOfTenAndMoreKeepTheirMemberFields) {
    // Zones 2 and 4 (rectangles numbered 1 and 3) meet: mask 2 + 8 = 10.
    gModel.ZoningSetting = 1;
    Rects({Zone(0.5f, 0.5f, 3.64f, 3.64f, 1), Zone(3.64f, 0.5f, 7.28f, 3.64f, 3)});
    Put(kind::kColm, 2, {Rec(3.64f, 2)});
    std::vector<MemberCode> list;
    EXPECT_EQ(ZoneMaskAssign(list, 1), 1);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0], (MemberCode{kind::kColm, 2, 1, 10}));
    EXPECT_EQ(gMembers.plain[kind::kColm].At(2, 1).zone, 0);  // mode 1 only lists
}

TEST_F(ZoningTest, NumberingByLevelsAndRemovalOfDeletedRectangles) {
    gModel.ZoningSetting = 2;
    Rects({Rec(0.5f, 0.5f, 1, 1, 0.3f, 0.1f, 0, 0), Rec(9999, 0, 0, 0), Rec(9999, 0, 0, 0),
           Rec(2, 2, 3, 3, 0.3004f, 0.1f, 0, 0), Rec(4, 4, 5, 5, 0.3f, 0.1f, 0, 0.2f)});
    ZoneNumbering();
    const MemberArray& z = gMembers.plain[kind::kZoning];
    EXPECT_FLOAT_EQ(z.At(1, 2).x1, 2);  // both deleted ones are gone
    EXPECT_FLOAT_EQ(z.At(1, 3).x1, 4);
    EXPECT_EQ(z.At(1, 4).x1, 0.0f);
    EXPECT_EQ(z.At(1, 1).zone, 1);
    EXPECT_EQ(z.At(1, 2).zone, 1);  // equal at 3 decimals
    EXPECT_EQ(z.At(1, 3).zone, 2);  // differs in p4 only
    EXPECT_EQ(gModel.ZoneCount, 2);
}

TEST_F(ZoningTest, LevelTableIsSizedByTheRectanglesAndLookedUpByZone) {
    gModel.ZoningSetting = 3;  // zones with levels
    gModel.StoreyCount = 3;
    // Five rectangles: more than the old fixed table held.
    MemberRec a = Rec(1, 1, 2, 2, 0, 0.3f, 0, 0);
    a.zone = 4;  // zone 5
    MemberRec b = Rec(3, 3, 4, 4, 0, 0.2f, 0, 0);
    b.zone = 2;  // zone 3
    MemberRec c = Rec(5, 5, 6, 6, 0, 0.1f, 0, 0);
    c.zone = 1;
    Rects({c, b, Rec(7, 7, 8, 8), Rec(9, 9, 10, 10), a});
    ZoneLevelTableSet();
    ASSERT_EQ(gModel.ZoneLevels.size(), 6u);
    EXPECT_FLOAT_EQ(ZoneLevelTableGet(5, 2), 0.3f);
    EXPECT_FLOAT_EQ(ZoneLevelTableGet(3, 2), 0.2f);
    EXPECT_FLOAT_EQ(ZoneLevelTableGet(1, 2), 0.0f);  // the standard zone
    EXPECT_EQ(ZoneOfMaskHighest(1 + 4 + 16, 2), 5);
    EXPECT_EQ(ZoneOfMaskHighest(1, 2), 0);
    gModel.ZoningSetting = 1;
    EXPECT_FLOAT_EQ(ZoneLevelTableGet(5, 2), 0.0f);
}

TEST_F(ZoningTest, TopStoreyOfTheCurrentZone) {
    gModel.StoreyCount = 3;
    MemberRec floor = Rec(1, 1, 2, 2);
    floor.zone = 2;  // zone 2
    Put(kind::kEyuka, 2, {floor});
    Put(kind::kEyuka, 3, {floor});
    ZoneStoreInit();
    ZoneCurrentSet(2);
    EXPECT_EQ(gModel.CurrentZone, 1);
    EXPECT_EQ(gModel.TopStorey, 3);
    gMembers.plain[kind::kEyuka].At(3, 1).zone = 4;
    EXPECT_EQ(ZoneTopStory(), 2);
    ZoneCurrentSet(2);
    EXPECT_EQ(Zones().topStoreyMin, 2);
}

TEST_F(ZoningTest, WallLevelNeedsBothEndsInOneRectangle) {
    gModel.ZoningSetting = 2;
    Rects({Rec(0.5f, 0.5f, 3, 3, 0.1f, 0.2f, 0.3f, 0), Rec(3, 0.5f, 6, 3, 0.1f, 0.5f, 0, 0)});
    Put(kind::kEwall, 1, {Rec(1, 1, 2, 1), Rec(1, 2, 5, 2)});
    EXPECT_FLOAT_EQ(ZoneWallLevel(1, 1), 0.2f);
    EXPECT_FLOAT_EQ(ZoneWallLevel(1, 2), 0.0f);
}

TEST_F(ZoningTest, StoreOfAreasAndWindLines) {
    gModel.ZoneRecordCount = 4;
    gModel.ZoneCount = 4;
    ZoneStoreInit();
    ZoneDataInit();
    SetZoneReiWax(1, 2, 0);
    EXPECT_FLOAT_EQ(GetZoneReiWax(1, 2), 0.00001f);
    EXPECT_EQ(FormatNumber(GetZoneReiWax(1, 2), "0.000"), "0.000");
    EXPECT_EQ(GetZoneReiWax(1, 6), 0.0f);
    ZoneWindLineAdd(1, "a");
    ZoneWindLineAdd(1, "a");  // already held
    EXPECT_EQ(ZoneWindLineCount(1), 1);
    for (const char* t : {"b", "c", "d", "e"}) ZoneWindLineAdd(1, t);
    EXPECT_EQ(Zones().windLines[2].size(), 5u);
    ZoneWindLineAdd(1, "f");  // a sixth line grows every zone's list
    for (int z = 1; z <= 5; ++z) EXPECT_EQ(Zones().windLines[static_cast<size_t>(z)].size(), 6u);
    EXPECT_EQ(ZoneWindLineCount(1), 6);
    EXPECT_EQ(ZoneWindLineText(1), "a\r\nb\r\nc\r\nd\r\ne\r\nf");
    ZoneWindLineAdd(3, "g");
    std::string out;
    ASSERT_TRUE(ZoneWindDataSave(out));
    EXPECT_EQ(out.substr(0, 24), "SKIPWIND_ZONEDATA =1/a\r\n");
    EXPECT_NE(out.find(" =1/f\r\n =2/\r\n =3/g\r\n =4/\r\n =5/\r\n"), std::string::npos) << out;

    ZoneReiAreaRead("1,12.5,8,2,3,4", 2);
    EXPECT_FLOAT_EQ(GetZoneReiWax(2, 1), 8);
    EXPECT_FLOAT_EQ(GetZoneReiWax(1, 2), 3);
    ZoneReiSikiRead("2,a`b,c,9,x,y");
    EXPECT_EQ(GetZoneMitukeSikiX(2), "a\r\nb");
    EXPECT_EQ(GetZoneMitukeSikiY(2), "c");
}

TEST_F(ZoningTest, SpecialShapeSummary) {
    gModel.StoreyCount = 1;
    gModel.ZoneCount = 1;
    ZoneStoreInit();
    ZoneStore& z = Zones();
    for (auto& zone : z.ratioMin)
        for (auto& dir : zone) dir.fill(1000);
    z.ratioMin[1][2][1] = 0.60f;  // X
    z.ratioMax[2][2][1] = 0.90f;
    z.ratioMin[1][1][1] = 0.80f;  // Y
    z.ratioMax[1][1][1] = 1.05f;
    const std::string text = SpecialShapeSummaryText();
    EXPECT_EQ(text,
              "・ 特殊形状に対する検討のまとめ\r\n\r\n"
              "1 階  X方向\r\n\r\n"
              "          最小検定比 = 0.600     最大検定比 = 0.900     最小/最大 = 0.600 / 0.900 = "
              "0.67 < 0.75  NG\r\n\r\n"
              "1 階  Y方向\r\n\r\n"
              "          最小検定比 = 0.800     最大検定比 = 1.050     最小/最大 = 0.800 / 1.050 = "
              "0.76 >= 0.75  OK\r\n\r\n");
    EXPECT_EQ(ErrCollector()->WarningError(),
              "●特殊形状に対する検討：1 階  X方向　最小/最大 0.75 未満\r\n");

    // In X a ratio above 1 fails even at 0.75 and more.
    z.ratioMin[1][2][1] = 0.80f;
    z.ratioMax[2][2][1] = 1.05f;
    EXPECT_NE(SpecialShapeSummaryText().find("0.76 >= 0.75  NG"), std::string::npos);
}

// ---- Zone levels of columns and beams on a split-level plan --------------

class ZoneLevelTest : public ZoningTest {
protected:
    void SetUp() override {
        ZoningTest::SetUp();
        gModel.ZoningSetting = 2;
        // Zone 2 (mask 2) lies 0.3 m up at level 2, zone 3 (mask 4) 0.6 m.
        Rects({Lv(1, 0.3f), Lv(2, 0.6f)});
    }
    static MemberRec Lv(int16_t field, float level2) {
        MemberRec r = Rec(20, 20, 21, 21, 0, level2, 0, 0);
        r.zone = field;
        return r;
    }
    static MemberRec In(MemberRec r, int16_t mask) {
        r.zone = mask;
        return r;
    }
    static float Foot() { return ZoneColmFootLevel(2, 1, 2); }
};

TEST_F(ZoneLevelTest, ColumnFootWithoutBeams) {
    Put(kind::kColm, 2, {In(Rec(3, 2), 2)});
    EXPECT_FLOAT_EQ(Foot(), 0.3f);
    // A column below whose top stands higher lifts the foot.
    Put(kind::kColm, 1, {Rec(3, 2, 0, 0, 0, 0.45f)});
    EXPECT_FLOAT_EQ(Foot(), 0.45f);
    EXPECT_EQ(ZoneColmFootLevel(4, 1, 2), 0.0f);
    gModel.ZoningSetting = 1;
    EXPECT_EQ(Foot(), 0.0f);
}

TEST_F(ZoneLevelTest, ColumnFootOnABeam) {
    Put(kind::kColm, 2, {In(Rec(3, 2), 4)});
    // Inside a beam of zone 2: the beam's level, even below the column's zone.
    Put(kind::kGird, 2, {In(Rec(1, 2, 5, 2), 2)});
    EXPECT_FLOAT_EQ(Foot(), 0.3f);
    // At the end of a beam of zone 3 with nothing beyond: the lower of the two.
    Put(kind::kColm, 2, {In(Rec(3, 2), 2)});
    Put(kind::kGird, 2, {In(Rec(1, 2, 3, 2), 4)});
    EXPECT_FLOAT_EQ(Foot(), 0.3f);
    // At its end and inside an overlapping beam of another zone: the higher.
    Put(kind::kGird, 2, {In(Rec(1, 2, 3, 2), 2), In(Rec(2, 2, 6, 2), 4)});
    EXPECT_FLOAT_EQ(Foot(), 0.6f);
}

TEST_F(ZoneLevelTest, ColumnFootTakesTheBeamOfTheFramingDirection) {
    Put(kind::kColm, 2, {In(Rec(3, 2), 2)});
    // Beam 1 runs up through the point (zone 3), beam 2 right (zone 2).
    Put(kind::kGird, 2, {In(Rec(3, 1, 3, 4), 4), In(Rec(1, 2, 5, 2), 2)});
    // Direction 2: beam 2's level, raised to the lowest of the first beam found.
    EXPECT_FLOAT_EQ(ZoneColmFootLevel(2, 1, 2), 0.6f);
    Put(kind::kGird, 2, {In(Rec(3, 1, 3, 4), 2), In(Rec(1, 2, 5, 2), 4)});
    EXPECT_FLOAT_EQ(ZoneColmFootLevel(2, 1, 1), 0.3f);
}

TEST_F(ZoneLevelTest, BeamLevelPickedFromTheOverlappingBeam) {
    Put(kind::kGird, 2, {In(Rec(1, 2, 5, 2), 2), In(Rec(3, 2, 7, 2), 4)});
    int32_t ref = 1;
    EXPECT_FLOAT_EQ(ZoneGirdLevelPick(2, ref, 0, 1), 0.6f);
    EXPECT_EQ(ref, 2);
    ref = 1;
    EXPECT_FLOAT_EQ(ZoneGirdLevelPick(2, ref, 0, 0), 0.3f);
    EXPECT_EQ(ref, 1);
    ref = 2;
    EXPECT_FLOAT_EQ(ZoneGirdLevelPick(2, ref, 0, 0), 0.3f);
    EXPECT_EQ(ref, 1);
    // With a wall the other beam counts only where it lies along the wall.
    Put(kind::kEwall, 2, {Rec(1.5f, 2, 2.5f, 2), Rec(4, 2, 6, 2)});
    ref = 1;
    EXPECT_FLOAT_EQ(ZoneGirdLevelPick(2, ref, 1, 1), 0.3f);
    EXPECT_EQ(ref, 1);
    EXPECT_FLOAT_EQ(ZoneGirdLevelPick(2, ref, 2, 1), 0.6f);
    EXPECT_EQ(ref, 2);
    gModel.ZoningSetting = 1;
    ref = 1;
    EXPECT_EQ(ZoneGirdLevelPick(2, ref, 0, 1), 0.0f);
}

TEST_F(ZoneLevelTest, SharedBeamLevelIsTheLowestOrHighestOfItsZones) {
    Put(kind::kGird, 2, {In(Rec(1, 2, 5, 2), 6)});
    int32_t ref = 1;
    EXPECT_FLOAT_EQ(ZoneGirdLevelPick(2, ref, 0, 0), 0.3f);
    EXPECT_FLOAT_EQ(ZoneGirdLevelPick(2, ref, 0, 1), 0.6f);
}

TEST_F(ZoneLevelTest, JoinedBeamContinuesLiesOnOrEqualsTheRecord) {
    const MemberRec m = Rec(1, 2, 5, 2);
    // 1 equals it, 2 starts inside it (relation 8 seen from beam 2),
    // 3 holds its start and it runs past (7), 4 holds it whole (9).
    Put(kind::kGird, 2, {m, Rec(3, 2, 7, 2), Rec(0.5f, 2, 4, 2), Rec(0.5f, 2, 6, 2)});
    EXPECT_EQ(ZoneGirdJoinFind(2, 0, m), 1);
    EXPECT_EQ(ZoneGirdJoinFind(2, 1, m), 3);
    Put(kind::kGird, 2, {Rec(5, 2, 1, 2), Rec(0.5f, 2, 6, 2)});
    EXPECT_EQ(ZoneGirdJoinFind(2, 0, m), 2);  // reversed (-10) does not count
    gModel.ZoningSetting = 1;
    EXPECT_EQ(ZoneGirdJoinFind(2, 0, m), 0);
}

}  // namespace
}  // namespace zel::test
