// The member part of the project file: round trips, layouts and bad input.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "common/apptype.h"
#include "common/fileio.h"
#include "common/numrules.h"
#include "common/vqerror.h"
#include "model/axis_table.h"
#include "model/file_versions.h"
#include "model/member_text.h"
#include "model/model_store.h"
#include "model/normalise.h"
#include "model/project_members.h"
#include "model_fixture.h"
#include "test_support.h"

namespace zel::test {
namespace {

// The wall values of the member part as a plain store (the analysis object
// that keeps them lives above the model).
struct WallValues : MemberPartWalls {
    std::array<float, 4> ceiling{};
    int16_t flag = 0;
    std::array<std::array<std::array<float, 3>, 4>, 4> unit{};
    float HinTenjyouH(int16_t s) const override { return ceiling.at(static_cast<size_t>(s)); }
    void HinTenjyouH(int16_t s, float h) override { ceiling.at(static_cast<size_t>(s)) = h; }
    int16_t EUnitFlag() const override { return flag; }
    void EUnitFlag(int16_t f) override { flag = f; }
    float EUnit(int16_t sc, int16_t s, int16_t roof) const override {
        return unit.at(static_cast<size_t>(sc))
            .at(static_cast<size_t>(s))
            .at(static_cast<size_t>(roof));
    }
    void EUnit(int16_t sc, int16_t s, int16_t roof, float v) override {
        unit.at(static_cast<size_t>(sc)).at(static_cast<size_t>(s)).at(static_cast<size_t>(roof)) =
            v;
    }
    // As the analysis object writes it: the switch and twelve values.
    void ReiSpecialEwallLnSave(std::string& out) const override {
        if (flag == 0) return;
        out += "EWALLUNIT321 = " + std::to_string(flag);
        for (int16_t roof = 1; roof <= 2; ++roof)
            for (int16_t sc = 3; sc >= 1; --sc)
                for (int16_t s = 1; s <= sc; ++s) out += "," + ShortestText(EUnit(sc, s, roof));
        out += "\r\n";
    }
};

class ProjectMembersTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        ReadFileVersions() = {};
        ReadFileVersions().fileVersion = "1.0";
        ReadFileVersions().dataVersionText = "2009";
        ErrCollectorResetForTest();
        ErrJobStart();
        CurrentAppType = 4;
        gModel.ModuleLength = 0.91f;
    }
    void TearDown() override {
        ReadFileVersions() = {};
        ErrCollectorResetForTest();
        AppTypeStateReset();
        ModelTest::TearDown();
    }
    // A fresh model as the general part would leave it before the member part.
    void FreshModel() {
        ModelInit(-1);
        gModel.StoreyCount = 2;
        gModel.ModuleLength = 0.91f;
        const std::string dv = ReadFileVersions().dataVersionText;
        ReadFileVersions() = {};
        ReadFileVersions().fileVersion = "1.0";
        ReadFileVersions().dataVersionText = dv;
    }
    std::string Save() {
        std::string s;
        EXPECT_TRUE(MemberDataSave(s, &walls));
        return s;
    }
    WallValues walls;
};

PolyRec Poly(float x0, float y0, float w, float h) {
    PolyRec p;
    p.x = {x0, x0 + w, x0 + w, x0, 0, 0, 0};
    p.y = {y0, y0, y0 + h, y0 + h, 0, 0, 0};
    p.z = {0.1f, 0.2f, 0.3f, 0.4f, 0, 0, 0};
    p.i1 = 4;
    p.i2 = 2;
    p.i3 = 1;
    p.p1 = 3;
    p.p2 = 0.25f;
    p.area = w * h;
    p.gx = x0 + w / 2;
    p.gy = y0 + h / 2;
    p.zone = 1;
    return p;
}

TEST_F(ProjectMembersTest, EverySectionRoundTripsByteForByte) {
    // One member in every plain kind on its lowest level, polygons in every
    // polygon kind, odd values, a deleted plain slot and a deleted polygon.
    for (int k = 1; k <= 28; ++k) {
        if (!IsPlainKind(k)) continue;
        const int lv = MemberKindInfoOf(k).levelLo;
        MemberRec r = Rec(0.91f * k, 1.82f, 0.91f * k + 2.73f, 1.82f, 1.5f, -0.125f, 3e-5f,
                          12345.67f, 2.0e7f);
        r.zone = static_cast<int16_t>(k % 7);
        const bool dropped =
            lv == 1 && (k == kind::kColm || k == kind::kEwall || k == kind::kPEwall);
        MemberSet(k, dropped ? 2 : lv, 1, r);  // level 1 of a mixed structure drops these
    }
    gModel.MixStructureKind = 1;  // RC kinds are kept only in a mixed structure
    gMembers.plain[kind::kZoning].Reset(1, 1, 2);
    MemberSet(kind::kZoning, 1, 1, Rec(0.5f, 0.5f, 4, 4, 0.3f));
    for (int k : {47, 48, 49, 50, 51, 52, 55, 56, 14}) {
        const int lv = MemberKindInfoOf(k).levelLo;
        PolyMemberSet(k, lv, 1, Poly(1, 1, 2, 3));
        PolyRec gone = Poly(1, 1, 1, 1);
        gone.x[0] = 9999;
        PolyMemberSet(k, lv, 2, gone);
        PolyMemberSet(k, lv, 3, Poly(5, 1, 1.25f, 1.5f));
    }
    // Spacings: X axis 3 two modules after axis 2, Y axis 1 one metre after
    // axis 0; the set-up turns them into positions.
    gModel.Axes.pos[0] = {0, 0, 0, 0, 0, 0, 1.82f, 0};
    gModel.Axes.pos[1] = {0, 0, 0, 0, 1.0f, 0};
    gModel.AuxLinesX = {0.455f, 2.275f};
    gModel.AuxLinesY = {0};
    gModel.AxisOrigin[0] = 1.5f;
    gModel.AxisOrigin[1] = 2.25f;
    ASSERT_EQ(JikuModuleSet(0), -1);
    walls.ceiling = {0, 2.4f, 2.35f, 0};
    walls.flag = 1;
    // The analysis object holds a length above 0 for every storey (the
    // standard ones until set; a read names a length of 0 or less).
    const float standard[2][3][3] = {{{0.46f, 0.34f, 0.18f}, {0.29f, 0.15f, 0}, {0.11f, 0, 0}},
                                     {{0.5f, 0.39f, 0.24f}, {0.33f, 0.21f, 0}, {0.15f, 0, 0}}};
    for (size_t roof = 1; roof <= 2; ++roof)
        for (size_t sc = 1; sc <= 3; ++sc)
            for (size_t st = 1; st <= sc; ++st)
                walls.unit[sc][st][roof] = standard[roof - 1][3 - sc][st - 1];
    walls.unit[2][1][1] = 0.21f;
    walls.unit[1][1][2] = 0.16f;
    MemberSort(0, 0);

    const std::string first = Save();
    EXPECT_NE(
        first.find("F-CEILNG-H = 2.4,2.35\r\nEWALLUNIT321 = "
                   "1,0.46,0.34,0.18,0.21,0.15,0.11,0.5,0.39,0.24,0.33,0.21,0.16\r\n"
                   "OFFSET = 1.5,2.25\r\nMODULEDIM = -3,110\r\nXMODULE = 3,1.82\r\n"
                   "YMODULE = 1,1\r\nHOJYODIM = 2,1\r\nXHOJYO = 0.455,2.275\r\nYHOJYO = 0\r\n"),
        std::string::npos)
        << first.substr(0, 400);
    EXPECT_NE(first.find("COLM-F =2,1,0.91,1.82,3.64,1.82,1.5,-0.125,3E-05,12345.67,2E+07,1\r\n"),
              std::string::npos);
    // The deleted polygon leaves number 2 out.
    EXPECT_NE(first.find("YUKA3-F =1,1,"), std::string::npos);
    EXPECT_EQ(first.find("YUKA3-F =1,2,"), std::string::npos);
    EXPECT_NE(first.find("YUKA3-F =1,3,2,4,1,3,0.25,0,1.875,5.625,1.75,5,1,0.1,"),
              std::string::npos);
    EXPECT_NE(first.find("YANEMEMDIM = 3\r\n"), std::string::npos);
    EXPECT_NE(first.find("\r\nZONING-F =1,1,0.5,0.5,4,4,0.3,"), std::string::npos);
    EXPECT_EQ(first.find("ZONINGDIM"), std::string::npos);

    // Read it back behind a general part and write it again.
    TempDir dir;
    const std::string path = dir.File("house.vqh");
    WriteFileBytes(path,
                   "VQWOOD =VQWOOD\r\nDATAVERSION = 2009\r\nVersion = 1.0\r\n"
                   "STRUCT = 1,2,1,0.91,0\r\nZONINGDIM = 2\r\n" +
                       first);
    FreshModel();
    gModel.MixStructureKind = 1;
    MemberReadReport rep;
    walls = {};
    ASSERT_EQ(MemberPartRead(path, &rep, &walls), 1) << rep.error;
    EXPECT_TRUE(rep.skipped.empty());
    ASSERT_EQ(JikuModuleSet(0), -1);
    EXPECT_EQ(Save(), first);
}

TEST_F(ProjectMembersTest, EmptySectionsWriteTheirDimLineAndRoofFacesOnlyWhenPresent) {
    const std::string s = Save();
    EXPECT_NE(s.find("WALLDIM = 10\r\nBWALLDIM = 10\r\nEYUKADIM = 10\r\n"), std::string::npos);
    EXPECT_NE(s.find("RCHASIRADIM = 10\r\nYUKA3DIM = 10\r\n"), std::string::npos);  // no ZONING
    EXPECT_EQ(s.find("YANEMEM"), std::string::npos);
    EXPECT_EQ(s.substr(s.size() - 15), "PLOADDIM = 10\r\n");
    // Type 1 has no quasi-wall line.
    CurrentAppType = 1;
    EXPECT_EQ(Save().find("F-CEILNG-H"), std::string::npos);
}

TEST_F(ProjectMembersTest, DeletedPlainSlotsAreWrittenAndReadBack) {
    Put(kind::kColm, 2, {Rec(1, 1), Rec(9999, 1), Rec(3, 1)});
    const std::string s = Save();
    EXPECT_NE(s.find("COLMDIM = 10\r\nCOLM-F =2,1,1,1,0,0,0,0,0,0,0,0\r\n"
                     "COLM-F =2,2,9999,1,0,0,0,0,0,0,0,0\r\nCOLM-F =2,3,3,1,"),
              std::string::npos);
    MemberRec r;
    int16_t level = 0;
    int32_t no = 0;
    EXPECT_EQ(MemberLineParse("2,2,9999,1,0,0,0,0,0,0,0,0", ',', level, no, r), 2);
    EXPECT_FLOAT_EQ(r.x1, 9999);
}

TEST_F(ProjectMembersTest, AxisDistancesWithinOneMillimetreAreNotWritten) {
    gModel.Axes.pos[0] = {0, 0, 0, 0, 1.0f, 1.911f, 2.821f};
    const std::string s = Save();
    EXPECT_NE(s.find("XMODULE = 1,1\r\nYMODULE = \r\n"), std::string::npos) << s.substr(0, 200);
}

TEST_F(ProjectMembersTest, ElevenValuesSetP4AndP5ButNotTheZone) {
    const std::string text =
        "GERDDIM = 10\r\nGERD-F =2,1,0.91,0.91,1.82,0.91,0.1,0.2,0.3,7,8\r\n"
        "GERD-F =2,2,0.91,0.91,1.82,0.91,0,0,0,7\r\nGERD-F =2,2,0.91,0.91,2.73,0.91,0,0,0,5,6,4\r\n";
    MemberSet(kind::kGird, 2, 1, Rec(0, 0, 0.91f, 0));  // not the file's, replaced
    ASSERT_EQ(MemberPartReadText(text), 1);
    const MemberRec& a = gMembers.plain[kind::kGird].At(2, 1);
    EXPECT_FLOAT_EQ(a.p4, 7);
    EXPECT_FLOAT_EQ(a.p5, 8);
    EXPECT_EQ(a.zone, 0);
    const MemberRec& b = gMembers.plain[kind::kGird].At(2, 2);  // the later line wins
    EXPECT_FLOAT_EQ(b.x2, 2.73f);
    EXPECT_EQ(b.zone, 4);
}

TEST_F(ProjectMembersTest, FileWithoutDataVersionReadsTheOldPolygonLines) {
    ReadFileVersions().dataVersionText = "";
    const std::string text =
        "EYUKA3DIM = 10\r\n"
        "EYUKA3-F =1,1,5,4,0,1,1,12.5,4.64,1,7,4.64,2.82,9.1,1,2.82,2.82,0,0,1.91,8,8,3\r\n"
        "EBALC3DIM = 10\r\n"
        "EBALC3-F =2,1,5,4,0,1,1,12.5,4.64,1,7,4.64,2.82,9.1,1,2.82,2.82,0,0,1.91,8,8,3\r\n"
        "EBALC3-F =2,2,5,4,0,1,1\r\n";
    MemberReadReport rep;
    ASSERT_EQ(MemberPartReadText(text, &rep), 1);
    const PolyRec& f = gMembers.polys[kind::kEyuka3].At(1, 1);
    EXPECT_EQ(f.i2, 5);
    EXPECT_EQ(f.i1, 4);
    EXPECT_FLOAT_EQ(f.x[1], 4.64f);
    EXPECT_FLOAT_EQ(f.y[3], 2.82f);
    EXPECT_FLOAT_EQ(f.p1, 12.5f);
    EXPECT_FLOAT_EQ(f.p2, 7);
    EXPECT_FLOAT_EQ(f.area, 9.1f);
    EXPECT_FLOAT_EQ(f.gx, 2.82f);
    EXPECT_FLOAT_EQ(f.gy, 1.91f);
    EXPECT_FLOAT_EQ(f.p3, 0);
    EXPECT_FLOAT_EQ(gMembers.polys[kind::kEbalc3].At(2, 1).p2, 3);  // the last value
    EXPECT_EQ(rep.skipped.size(), 1u);                              // the short old line
}

TEST_F(ProjectMembersTest, BadLinesAreReportedWithTheirNumberAndSkipped) {
    MemberReadReport rep;
    ASSERT_EQ(MemberPartRead(DataPath("projfile/bad_lines.vqh"), &rep), 1) << rep.error;
    ASSERT_EQ(rep.skipped.size(), 2u);
    EXPECT_EQ(rep.skipped[0], "部材ﾃﾞｰﾀ読込 : 7 行目 数値でない値があるため読み飛ばしました。");
    EXPECT_EQ(rep.skipped[1], "部材ﾃﾞｰﾀ読込 : 8 行目 値の数が足りないため読み飛ばしました。");
    EXPECT_FLOAT_EQ(gMembers.plain[kind::kColm].At(1, 1).x1, 0.91f);
    EXPECT_EQ(gMembers.plain[kind::kColm].At(1, 2).x1, 0.0f);
    EXPECT_FLOAT_EQ(gModel.AxisOrigin[1], 2.5f);
    // With a Version line the ground beams keep their sections.
    EXPECT_FLOAT_EQ(gMembers.plain[kind::kGird].At(1, 1).p1, 0.12f);
}

TEST_F(ProjectMembersTest, FailedReadLeavesTheModelAsItWas) {
    MemberSet(kind::kColm, 2, 1, Rec(5, 5));
    gModel.AxisOrigin[0] = 7;
    for (const char* name : {"projfile/huge_dim.vqh"}) {
        MemberReadReport rep;
        EXPECT_EQ(MemberPartRead(DataPath(name), &rep), -1) << name;
        EXPECT_FALSE(rep.error.empty());
        EXPECT_EQ(gMembers.plain[kind::kColm].Capacity(), 10);
        EXPECT_FLOAT_EQ(gMembers.plain[kind::kColm].At(2, 1).x1, 5);
        EXPECT_EQ(gMembers.plain[kind::kColm].At(1, 1).x1, 0.0f);
        EXPECT_EQ(gMembers.plain[kind::kGird].Capacity(), 10);
        EXPECT_FLOAT_EQ(gModel.AxisOrigin[0], 7);
    }
    {
        // A number past the array is named and its line left; the rest reads.
        MemberReadReport past;
        EXPECT_EQ(MemberPartRead(DataPath("projfile/number_past_dim.vqh"), &past), 1);
        ASSERT_EQ(past.skipped.size(), 1u);
        EXPECT_NE(past.skipped[0].find("5 行目"), std::string::npos) << past.skipped[0];
        EXPECT_FLOAT_EQ(gMembers.plain[kind::kColm].At(1, 1).x1, 0.91f);
    }
    MemberReadReport rep;
    MemberPartRead(DataPath("projfile/huge_dim.vqh"), &rep);
    EXPECT_EQ(rep.error,
              "部材ﾃﾞｰﾀ読込 : 5 行目 GERDDIM の件数 2000000000 は上限 32767 を超えています。");
    // Through the open entry the failure is reported and 0 comes back.
    EXPECT_EQ(MemberFileOpen("R", DataPath("projfile/huge_dim.vqh")), 0);
    EXPECT_EQ(ErrCollector()->VQ_FatalError(),
              "★部材ﾃﾞｰﾀ読込 : 5 行目 GERDDIM の件数 2000000000 は上限 32767 を超えています。\r\n");
}

TEST_F(ProjectMembersTest, OpenEntryChecksItsArguments) {
    ScriptedPlatform platform;
    EXPECT_EQ(MemberFileOpen("R", ""), 0);
    EXPECT_EQ(MemberFileOpen("X", DataPath("projfile/bad_lines.vqh")), 0);
    EXPECT_TRUE(platform.messages->asked().empty());
    EXPECT_EQ(MemberFileOpen("W", DataPath("projfile/bad_lines.vqh")), 0);
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].text, "引数が不適当です。");
    EXPECT_GT(MemberFileOpen("R", DataPath("projfile/bad_lines.vqh")), 0);
    EXPECT_EQ(ErrCollector()->WarningError(),
              "●部材ﾃﾞｰﾀ読込 : 7 行目 数値でない値があるため読み飛ばしました。\r\n"
              "●部材ﾃﾞｰﾀ読込 : 8 行目 値の数が足りないため読み飛ばしました。\r\n");
}

TEST_F(ProjectMembersTest, MixedStructureFilters) {
    const std::string text =
        "STRUCT = 1,2,1,0.91,0\r\nCOLM-F =1,1,1,1,0,0,0,0,0\r\nCOLM-F =2,1,1,1,0,0,0,0,0\r\n"
        "RCHASIRA-F =1,1,2,2,0,0,0,0,0\r\n";
    {
        ScriptedPlatform platform;  // type 1: cleared without a question
        CurrentAppType = 1;
        gModel.MixStructureKind = 0;
        MemberReadReport rep;
        ASSERT_EQ(MemberPartReadText(text, &rep), 1);
        EXPECT_EQ(gModel.MixStructureKind, 0);
        EXPECT_TRUE(platform.messages->asked().empty());
        EXPECT_FLOAT_EQ(gMembers.plain[kind::kColm].At(1, 1).x1, 1);
        EXPECT_EQ(gMembers.plain[kind::kRcColm].At(1, 1).x1, 0.0f);
        // The record the next save would lose is named with its line.
        EXPECT_EQ(rep.skipped, std::vector<std::string>{
                                   "部材ﾃﾞｰﾀ読込 : 4 行目 混構造の部材だが、建物が混構造でない"
                                   "ため読み飛ばしました。"});
    }
    {
        ScriptedPlatform platform;  // type 4: asked, Yes takes the file's structure
        FreshModel();
        gModel.MixStructureKind = 0;
        CurrentAppType = 4;
        platform.messages->QueueAnswer(kResYes);
        MemberReadReport rep;
        ASSERT_EQ(MemberPartReadText(text, &rep), 1);
        EXPECT_EQ(rep.skipped, std::vector<std::string>{
                                   "部材ﾃﾞｰﾀ読込 : 2 行目 混構造の建物の 1 階 (木造でない階) "
                                   "の部材であるため読み飛ばしました。"});
        ASSERT_EQ(platform.messages->asked().size(), 1u);
        EXPECT_EQ(platform.messages->asked()[0].text,
                  "現在の構造は、純木造 に設定されています。\r\nﾃﾞｰﾀﾌｧｲﾙの構造は、混構造 "
                  "に設定されています。\r\n変更しますか？");
        EXPECT_EQ(gModel.MixStructureKind, 1);
        EXPECT_EQ(gMembers.plain[kind::kColm].At(1, 1).x1, 0.0f);
        EXPECT_FLOAT_EQ(gMembers.plain[kind::kColm].At(2, 1).x1, 1);
        EXPECT_FLOAT_EQ(gMembers.plain[kind::kRcColm].At(1, 1).x1, 2);
    }
    {
        // A STRUCT line after the records (found by the fuzz target): the
        // rules hold for what was read all the same, so that the next read
        // of the saved part keeps the same records.
        ScriptedPlatform platform;
        FreshModel();
        gModel.MixStructureKind = 0;
        CurrentAppType = 4;
        platform.messages->QueueAnswer(kResYes);
        ASSERT_EQ(MemberPartReadText("COLM-F =1,1,1,1,0,0,0,0,0\r\nCOLM-F =2,1,1,1,0,0,0,0,0\r\n"
                                     "STRUCT = 1,2,1,0.91,0\r\n"),
                  1);
        EXPECT_EQ(gModel.MixStructureKind, 1);
        EXPECT_EQ(gMembers.plain[kind::kColm].At(1, 1).x1, 0.0f);
        EXPECT_FLOAT_EQ(gMembers.plain[kind::kColm].At(2, 1).x1, 1);
    }
}

}  // namespace
}  // namespace zel::test

namespace zel::test {

namespace {

TEST_F(ProjectMembersTest, UnreadableCountsAndBoundsAreRefusedWithTheirReason) {
    struct Case {
        const char* text;
        const char* error;  // empty: read
    } cases[] = {
        {"GERDDIM = 12\r\n", ""},
        {"GERDDIM = x12\r\n", "部材ﾃﾞｰﾀ読込 : 1 行目 GERDDIM の値 x12 は数値ではありません。"},
        {"GERDDIM = 40000\r\n",
         "部材ﾃﾞｰﾀ読込 : 1 行目 GERDDIM の件数 40000 は上限 32767 を超えています。"},
        {"HOJYODIM = 1,a\r\n", "部材ﾃﾞｰﾀ読込 : 1 行目 HOJYODIM の値 a は数値ではありません。"},
        {"MODULEDIM = -3,110\r\n", ""},
        {"MODULEDIM = 0,0\r\n", ""},
        {"MODULEDIM = -5,110\r\n", ""},
        {"MODULEDIM = 1,110\r\n",
         "部材ﾃﾞｰﾀ読込 : 1 行目 MODULEDIM の下限 1 は -32767 から -3 の範囲にありません。"},
        {"MODULEDIM = -99999,110\r\n",
         "部材ﾃﾞｰﾀ読込 : 1 行目 MODULEDIM の下限 -99999 は -32767 から -3 の範囲にありません。"},
        {"MODULEDIM = lb,110\r\n",
         "部材ﾃﾞｰﾀ読込 : 1 行目 MODULEDIM の値 lb は数値ではありません。"},
        {"MODULEDIM = -3,40000\r\n",
         "部材ﾃﾞｰﾀ読込 : 1 行目 MODULEDIM の件数 40000 は上限 32767 を超えています。"},
        // The file's characters (CP932: a full-width digit, a kanji) are
        // quoted in the user's, never as bytes.
        {"ZONINGDIM = 0\x82\x4f\r\n",
         "部材ﾃﾞｰﾀ読込 : 1 行目 ZONINGDIM の値 0０ は数値ではありません。"},
        {"HOJYODIM = 1,\x8c\x8f\r\n", "部材ﾃﾞｰﾀ読込 : 1 行目 HOJYODIM の値 件 は数値ではありません。"},
        // Bytes that are no CP932 text at all.
        {"GERDDIM = 1\x82\r\n", "部材ﾃﾞｰﾀ読込 : 1 行目 GERDDIM の値 1? は数値ではありません。"},
    };
    for (const Case& c : cases) {
        FreshModel();
        MemberReadReport rep;
        const int32_t r = MemberPartReadText(c.text, &rep);
        EXPECT_EQ(r, c.error[0] ? -1 : 1) << c.text;
        EXPECT_EQ(rep.error, c.error) << c.text;
    }
    // The table always starts at axis -3.
    FreshModel();
    ASSERT_EQ(MemberPartReadText("MODULEDIM = -5,20\r\nXMODULE = 2,1.5\r\n"), 1);
    EXPECT_EQ(gModel.Axes.Last(), 20);
    EXPECT_FLOAT_EQ(gModel.Axes.pos[0][2 - JikuTable::kFirst], 1.5f);
}

// A record numbered beyond its section's count is read with the others:
// the count is the room the file asked for. The section grows to hold it
// (said once, with the DIM line) and the save writes a count that holds it;
// a number beyond the store's own bound is skipped by name.
TEST_F(ProjectMembersTest, ACountIsTheRoomAskedForNotALimit) {
    FreshModel();
    MemberReadReport rep;
    // The count 12 is above the room a new project has (10).
    ASSERT_EQ(MemberPartReadText("COLMDIM = 12\r\n"
                                 "COLM-F =1,1,1.82,1.82,0,0,0,0,0,0,0,0\r\n"
                                 "COLM-F =1,13,3.64,1.82,0,0,0,0,0,0,0,0\r\n"
                                 "COLM-F =1,14,5.46,1.82,0,0,0,0,0,0,0,0\r\n"
                                 "COLM-F =1,32768,7.28,1.82,0,0,0,0,0,0,0,0\r\n",
                                 &rep),
              1)
        << rep.error;
    EXPECT_EQ(rep.skipped,
              (std::vector<std::string>{
                  "部材ﾃﾞｰﾀ読込 : 5 行目 階 1・部材番号 32768 が COLMDIM の範囲（階 1～3、部材番号 "
                  "1～32767）にないため読み飛ばしました。",
                  "部材ﾃﾞｰﾀ読込 : 1 行目 COLMDIM の件数 12 を超える部材番号の行（3 行目から）が"
                  "あるため、件数を 14 として読み込みました。"}));
    // The gaps at 2 to 12 closed: three columns, in the order of their places.
    EXPECT_EQ(MemberCount(kind::kColm, 1), 3);
    EXPECT_FLOAT_EQ(gMembers.plain[kind::kColm].At(1, 3).x1, 5.46f);
    const std::string saved = Save();
    EXPECT_NE(saved.find("COLMDIM = 14\r\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("COLM-F =1,3,5.46,1.82,"), std::string::npos) << saved;
}

// A second line of a level and number: the later wins, the earlier line is
// named, and the report keeps both members for the records that name the
// number (MemberReplacedAt: at the earlier member's points, in either order,
// to the millimetre, and not at the later's).
TEST_F(ProjectMembersTest, ALaterLineOfANumberWinsAndIsTold) {
    FreshModel();
    MemberReadReport rep;
    ASSERT_EQ(MemberPartReadText("GERDDIM = 4\r\n"
                                 "GERD-F =2,1,1.82,1.82,1.82,7.28,4,105,240,0,0,0\r\n"
                                 "GERD-F =2,2,5.46,1.82,5.46,7.28,4,150,450,0,0,0\r\n"
                                 "GERD-F =2,2,3.64,1.82,3.64,7.28,4,150,450,0,0,0\r\n",
                                 &rep),
              1)
        << rep.error;
    EXPECT_EQ(rep.skipped, (std::vector<std::string>{
                               "部材ﾃﾞｰﾀ読込 : 3 行目 GERD-F の階 2・部材番号 2 は 4 行目にも"
                               "あるため、後の行の部材を読み込みました。"}));
    EXPECT_EQ(MemberCount(kind::kGird, 2), 2);
    EXPECT_FLOAT_EQ(gMembers.plain[kind::kGird].At(2, 2).x1, 3.64f);
    ASSERT_EQ(rep.replaced.size(), 1u);
    const struct {
        float x1, y1, x2, y2;
        int32_t no;
        bool replaced;
    } records[] = {
        {5.46f, 1.82f, 5.46f, 7.28f, 2, true},    {5.46f, 7.28f, 5.46f, 1.82f, 2, true},
        {5.4604f, 1.82f, 5.46f, 7.28f, 2, true},  {5.462f, 1.82f, 5.46f, 7.28f, 2, false},
        {3.64f, 1.82f, 3.64f, 7.28f, 2, false},   {5.46f, 1.82f, 5.46f, 7.28f, 1, false},
    };
    for (const auto& r : records)
        EXPECT_EQ(MemberReplacedAt(rep, kind::kGird, 2, r.no, r.x1, r.y1, r.x2, r.y2), r.replaced)
            << r.x1 << "," << r.y1 << " " << r.x2 << "," << r.y2 << " No." << r.no;
}

// What the open tells of numbers it closed up: the first number after the
// first run of missing ones and what it became, worked out by hand.
TEST(MemberCloseTextTest, SaysWhichNumbersBecameWhich) {
    const auto closed = [](std::vector<int32_t> gaps, int32_t last) {
        MemberNumbersClosed c;
        c.kind = kind::kGird;
        c.level = 2;
        c.gaps = std::move(gaps);
        c.last = last;
        return std::vector<MemberNumbersClosed>{c};
    };
    const struct {
        std::vector<int32_t> gaps;
        int32_t last;
        const char* says;
    } cases[] = {
        {{6}, 12, "GERD-F 2 階：部材番号 6 がないため、7～12 を 6～11 としました。"},
        {{6, 7}, 12, "GERD-F 2 階：部材番号 6、7 がないため、8～12 を 6～10 としました。"},
        {{3, 6}, 10, "GERD-F 2 階：部材番号 3、6 がないため、4～10 を 3～8 としました。"},
        {{1, 2, 3}, 5, "GERD-F 2 階：部材番号 1、2、3 がないため、4～5 を 1～2 としました。"},
    };
    for (const auto& c : cases)
        EXPECT_NE(MemberCloseText(closed(c.gaps, c.last)).find(c.says), std::string::npos)
            << MemberCloseText(closed(c.gaps, c.last));
}

// A plan that needs a move by whole modules and a module that is not above
// 0: refused by name, before the move is worked out.
TEST_F(ProjectMembersTest, AMoveWithoutAModuleIsRefused) {
    for (const float module : {0.0f, -0.0f, -0.91f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(module);
        FreshModel();
        gModel.ModuleLength = module;
        MemberReadReport rep;
        EXPECT_EQ(MemberPartReadText("OFFSET = -0,1\r\nCOLMDIM = 2\r\n"
                                     "COLM-F =1,1,1.82,1.82,0,0,0,0,0,0,0,0\r\n",
                                     &rep),
                  -1);
        EXPECT_NE(rep.error.find("ﾓｼﾞｭｰﾙが設定されていないため、建物を移動できません。"),
                  std::string::npos)
            << rep.error;
    }
}

// The records of a run of lines of one key are read where they stand when
// the text ends with a line end; a text without one is read line by line.
// Both readings must leave the same store, bit for bit, and report the same
// skipped lines and failure, over generated runs: plain lines and ones that
// are not (blanks, words, short lines, a value to keep from the slot), other
// keys in between, numbers outside the array, every form of line end, a
// long line.
TEST_F(ProjectMembersTest, RunsReadInPlaceAsLineByLine) {
    const char* const plain[] = {"0", "1", "2.8", "0.455", "15.015", "-0.5", "69.61501", "3"};
    const char* const odd[] = {"", " 1", "1 ", "x", "1e2", "+1", ".5", "99999999999999999"};
    const char* const ends[] = {"\r\n", "\n", "\r"};
    std::mt19937 rng(4242);
    const ModelState model = gModel;
    const MemberStore store = gMembers;
    const auto bits = [](const MemberStore& st) {
        std::vector<uint32_t> b;
        for (const MemberArray& a : st.plain) {
            if (!a.Created()) continue;
            for (int lv = a.LevelLo(); lv <= a.LevelHi(); ++lv)
                for (int32_t i = 1; i <= a.Capacity(); ++i) {
                    const MemberRec& m = a.At(lv, i);
                    for (float v : {m.x1, m.y1, m.x2, m.y2, m.p1, m.p2, m.p3, m.p4, m.p5})
                        b.push_back(std::bit_cast<uint32_t>(v));
                    b.push_back(static_cast<uint16_t>(m.zone));
                }
        }
        return b;
    };
    int skippedLines = 0;
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::string text = "GERDDIM = 40\r\nCOLMDIM = 40\r\n";
        const char* const keys[] = {"GERD-F =", "COLM-F =", "GERD-F = ", "ZZZ = 1"};
        for (int line = 0; line < 60; ++line) {
            const char* key = keys[rng() % 8 < 6 ? rng() % 2 : 2 + rng() % 2];
            text += key;
            if (std::string(key).starts_with("ZZZ")) {
                text += ends[rng() % 3];
                continue;
            }
            const size_t values = 7 + rng() % 7;
            for (size_t v = 0; v < values; ++v) {
                if (v) text += ',';
                if (v == 0)
                    text += std::to_string(1 + rng() % 3);
                else if (v == 1)
                    text += std::to_string(rng() % 1500 == 0 ? 41 : 1 + rng() % 40);
                else
                    text += rng() % 25 == 0 ? odd[rng() % std::size(odd)]
                                            : plain[rng() % std::size(plain)];
            }
            if (rng() % 60 == 0) text += std::string(",") + std::string(400, '7');
            text += ends[rng() % 3];
        }
        struct Read {
            int32_t result;
            MemberReadReport report;
            std::vector<uint32_t> store;
        };
        const auto read = [&](const std::string& t) {
            gModel = model;
            gMembers = store;
            Read r;
            r.result = MemberPartReadText(t, &r.report);
            r.store = bits(gMembers);
            return r;
        };
        const Read inPlace = read(text);
        // The same text with a last line of no line end and no key.
        const Read byLine = read(text + "END");
        ASSERT_EQ(inPlace.result, byLine.result);
        EXPECT_EQ(inPlace.report.error, byLine.report.error);
        EXPECT_EQ(inPlace.report.skipped, byLine.report.skipped);
        EXPECT_TRUE(inPlace.store == byLine.store);
        skippedLines += static_cast<int>(inPlace.report.skipped.size());
    }
    EXPECT_GT(skippedLines, 100);  // the odd lines were met
    gModel = model;
    gMembers = store;
}

}  // namespace
}  // namespace zel::test
