// Opening and saving whole projects and settings files.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "../project/project_fixture.h"
#include "common/fileio.h"
#include "document/project_open.h"
#include "horizontal/vqearthp.h"
#include "horizontal/vqwind.h"
#include "member_builders.h"
#include "members/vqcolm.h"
#include "members/vqtaruki.h"
#include "platform/encoding.h"
#include "project/project_file.h"
#include "walls/vqejuryo.h"
#include "walls/vqrei46.h"

namespace zel::test {

namespace {

class ProjectFileTest : public ProjectTest {
protected:
    void SetUp() override {
        ProjectTest::SetUp();
        ProjectFile() = {};
        EasyMode = 0;
    }
    void TearDown() override {
        DocumentSet(nullptr);
        ProjectTest::TearDown();
    }
    // Opens a fixture; the document that is then open.
    VQdezeDado* Open(const std::string& name) {
        EXPECT_EQ(ProjectOpenFile(DataPath("project/" + name)), -1) << name;
        return Document();
    }
    std::string SaveTo(const std::string& name) {
        std::string path = dir.File(name);
        EXPECT_EQ(Document()->Save(path), -1);
        return Utf8(ReadFileBytes(path));
    }
    TempDir dir;
};

TEST_F(ProjectFileTest, TypeFourProjectRoundTripsEveryValue) {
    VQdezeDado* doc = Open("type4.vqh");
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(CurrentAppType, 4);
    EXPECT_EQ(doc->Modify(), 0);
    VQGene& g = *doc->Gene();
    EXPECT_EQ(g.Project(), "テスト邸新築工事");
    EXPECT_EQ(gModel.StoreyCount, 3);
    EXPECT_FLOAT_EQ(g.FLHeight(3), 2.7f);
    EXPECT_FLOAT_EQ(g.YaneHeight(), 1.2f);
    EXPECT_EQ(g.NoteCount(), 2);
    EXPECT_EQ(g.EZoneComment(), "注記\r\n二行目");
    EXPECT_EQ(g.WoodBuiCount(), 2);
    EXPECT_EQ(g.DodaiD(), 120);
    EXPECT_EQ(doc->DodaiAddCount(), 2);
    EXPECT_FLOAT_EQ(doc->Ejuryo()->JisinWeight(3), 40000.0f);
    EXPECT_EQ(doc->Ejuryo()->EPlusName(1), "太陽光");
    EXPECT_EQ(doc->Wind()->XMituke(1, 1), "12.5");
    EXPECT_EQ(doc->Wind()->XMituke(1, 0), "3.2\r\nX");
    EXPECT_EQ(doc->Wind()->XGy(1, 1), "1.2\r\n2.4");
    EXPECT_FLOAT_EQ(doc->Rei46()->ReiWay(3), 9.0f);
    EXPECT_EQ(doc->Rei46()->MitukeSikiX(), "4.55*2.9");
    EXPECT_EQ(doc->VQColm()->GetNGdata().size(), 1u);
    EXPECT_FLOAT_EQ(doc->VQColm()->GetNGdata()[0][25], 25.5f);
    EXPECT_FLOAT_EQ(doc->VQColm()->ColmQc(3), 1.8f);
    // The beams' standard species of level 2 (VQGIRDJYUSYU, read later) is
    // also the species under the columns of storey 2.
    EXPECT_EQ(doc->VQColm()->GirdKaiMaterial(2), 1);
    EXPECT_EQ(doc->Taruki()->SnowCheck(), 1);
    EXPECT_EQ(doc->ZaiFuseZuOut(), 1);

    const std::string first = SaveTo("a.vqh");
    EXPECT_EQ(doc->Modify(), 0);
    EXPECT_EQ(doc->FileName(), dir.File("a.vqh"));
    ASSERT_EQ(ProjectOpenFile(dir.File("a.vqh")), -1);
    const std::string second = SaveTo("b.vqh");
    EXPECT_EQ(first, second);  // what was read is written back unchanged
    VQdezeDado* again = Document();
    EXPECT_EQ(again->Gene()->EZoneComment(), "注記\r\n二行目");
    EXPECT_EQ(again->Wind()->XGy(1, 1), "1.2\r\n2.4");
    EXPECT_FLOAT_EQ(again->VQColm()->GetNGdata()[0][25], 25.5f);
    EXPECT_EQ(KeyLines(second, "VQCOLMNG")[0],
              "VQCOLMNG =1,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25.5");
    EXPECT_EQ(KeyLines(second, "WINDAX")[0], "WINDAX =12.5,3.2`X,11,2,10,1");
    EXPECT_EQ(KeyLines(second, "YANE")[0], "YANE =4.000,1.000,1.200");
    EXPECT_TRUE(KeyLines(second, "PLUSWEIGHT").size() == 1);
    EXPECT_TRUE(KeyLines(second, "SKIPPRINT").empty());  // no zoning: no SKIP keys
    EXPECT_TRUE(KeyLines(second, "SKIPWINDREIAX").empty());
    EXPECT_EQ(KeyLines(second, "WIND_ZONEDATA").size(), 1u);
    EXPECT_EQ(second.rfind("\r\n"), second.size() - 2);
}

// Sorting on save and read clears only empty and deleted slots: a column
// far out on the plan (a long building, or a plan drawn away from the
// origin) survives save and reopen.
TEST_F(ProjectFileTest, FarColumnsSurviveSaveAndReopen) {
    Open("type4.vqh");
    const int32_t before = MemberCount(kind::kColm, 1);
    MemberSet(kind::kColm, 1, before + 1, Rec(50.0f, 3.0f));
    MemberSet(kind::kColm, 1, before + 2, Rec(99.5f, 4.0f));
    MemberSet(kind::kColm, 1, before + 3, Rec(kDeletedX, 5.0f));  // deleted
    SaveTo("far.vqh");
    ASSERT_EQ(ProjectOpenFile(dir.File("far.vqh")), -1);
    ASSERT_EQ(MemberCount(kind::kColm, 1), before + 2);
    MemberRec r;
    MemberGet(kind::kColm, 1, before + 1, r);
    EXPECT_FLOAT_EQ(r.x1, 50.0f);
    EXPECT_FLOAT_EQ(r.y1, 3.0f);
    MemberGet(kind::kColm, 1, before + 2, r);
    EXPECT_FLOAT_EQ(r.x1, 99.5f);
}

TEST_F(ProjectFileTest, WallQuantityEditionsWriteTheirOwnLines) {
    Open("type1.zah");
    VQGene& g = *Document()->Gene();
    g.NoteReSet({"一", "", "三"});
    const std::string t1 = SaveTo("a.zah");
    for (const char* key : {"CALCCOMMENT", "EWEIGHT", "ZAIFINISH", "EASYZH", "ROOF", "FOJOCALC",
                            "ZAIFUSEJIKUOUT", "Mix1FOut"})
        EXPECT_FALSE(KeyLines(t1, key).empty()) << key;
    for (const char* key :
         {"KISODIM", "KISO", "KISOCALC", "FILE", "WOODBUI", "DODAI", "RANK", "BARINDEX", "JIKUDATA",
          "REI46OUT", "RC-SG", "RC-SC", "NEDA", "VQCOLM", "CALCDATA", "STRESSOUT", "HINCALCDATA"})
        EXPECT_TRUE(KeyLines(t1, key).empty()) << key;
    EXPECT_EQ(KeyLines(t1, "YANE")[0], "YANE =4.000,1.000,1.200");
    EXPECT_NE(t1.find("NOTE =一\r\n =三\r\nEZONESPECIAL"), std::string::npos);
    EXPECT_EQ(g.NoteCount(), 2);

    Open("type3.hai");
    const std::string t3 = SaveTo("a.hai");
    EXPECT_EQ(KeyLines(t3, "HINCALCDATA").size(), 1u);
    EXPECT_TRUE(KeyLines(t3, "CALCDATA").empty());
    EXPECT_EQ(KeyLines(t3, "RANK")[0], "RANK = 2,1,1,1");
}

TEST_F(ProjectFileTest, NewProjectUnitWeightsDefault) {
    auto doc = NewDocument(1, 2);
    doc->Gene()->YaneKind(1);
    std::string text;
    doc->Gene()->SaveText(text);
    EXPECT_EQ(KeyLines(text, "EWEIGHT")[0], "EWEIGHT = 1500,1500,700,650,650,350,7000,1");
}

TEST_F(ProjectFileTest, GeneralLineFieldCounts) {
    struct Case {
        const char* key;
        const char* value;
        bool accepted;
    } cases[] = {
        {"HEIGHT", "0.4,2.9,2.8", true},
        {"HEIGHT", "0.4,2.9,2.8,2.7,2.6", false},
        {"STRUCT", "a,1,0,0.91,0,0,1", false},
        {"KISOCALC", "1,2,3,4,5,6,7,8,9", true},
        {"KISOCALC", "1,2,3,4,5,6,7", false},
        {"DODAI", "3,105", true},
        {"DODAI", "3", false},
        {"TOPPAGE", "a,b,c,d,e", false},
        {"YANE", "", false},
        {"EZONESPECIAL", "a,b,1,1,0,0.1,1", true},
    };
    std::vector<std::string> f;
    for (const Case& c : cases)
        EXPECT_EQ(VQGene::GeneListCheck(c.key, c.value, f), c.accepted) << c.key << c.value;

    auto doc = NewDocument(4, 2);
    VQGene& g = *doc->Gene();
    g.FlorHeightReSet("0.4,2.9,2.8");
    EXPECT_EQ(g.KaisuuStored(), 2);
    EXPECT_FLOAT_EQ(g.FLHeight(2), 2.8f);
    g.FlorHeightReSet("0.4,2.9,2.8,2.7,2.6");
    EXPECT_EQ(g.KaisuuStored(), 2);
    g.KisoCalcReSet("1,0.3,1,1,1,1,500,2,9");
    EXPECT_EQ(g.KisoHensinCheck(), 1);
    EXPECT_FLOAT_EQ(g.KisoBousituWeight(), 500.0f);
    EXPECT_FLOAT_EQ(g.Load1F(), 0.0f);  // the ninth field alone is ignored
    g.DodaiSet("3,105");
    EXPECT_EQ(g.DodaiIndex(), 3);
    EXPECT_EQ(g.DodaiD(), 105);
}

TEST_F(ProjectFileTest, SeismicKeysOfTheCalculationSection) {
    auto doc = NewDocument(4, 3);
    gModel.TopStorey = 3;
    VQEarthP& e = *doc->EarthP();
    // Two values for three storeys: nothing taken.
    doc->CalcSectionLineRead("HOSEIWEIGHT =200000,80000");
    EXPECT_EQ(e.JyuryouFlag(), 0);
    doc->CalcSectionLineRead("HOSEIWEIGHT =300000,200000,100000");
    ASSERT_EQ(e.JyuryouFlag(), 1);
    // An older file's EARTHP list after it leaves the corrected weights.
    doc->CalcSectionLineRead("EARTHP =1,2,3");
    EXPECT_EQ(e.HoseiEWeight(1), 300000);
    EXPECT_EQ(e.HoseiEWeight(3), 100000);
    doc->CalcSectionLineRead("EARTHBETAX =1.2,0.5,1.0");
    EXPECT_FLOAT_EQ(e.BetaX(1), 1.2f);
    EXPECT_FLOAT_EQ(e.BetaX(2), 1.0f);
    // Whole numbers: 0.3 reads as 0, 1.5 as 2; an option beyond 3 is ignored.
    doc->CalcSectionLineRead("HensinEpValue =2");
    doc->CalcSectionLineRead("HensinEpValue =7");
    EXPECT_EQ(e.EpHensinValue(), 2);
    doc->CalcSectionLineRead("SujikaiValue =1.5");
    EXPECT_EQ(e.SujikaiValue(), 2);
    std::string text;
    doc->CalcSectionsSaveText(text);
    EXPECT_EQ(KeyLines(text, "HOSEIWEIGHT")[0], "HOSEIWEIGHT =300000,200000,100000");
    EXPECT_EQ(KeyLines(text, "HensinEpValue")[0], "HensinEpValue =2");
    EXPECT_TRUE(KeyLines(text, "EARTHP").empty());
}

TEST_F(ProjectFileTest, CalculationSectionRules) {
    auto doc = NewDocument(4, 2);
    VQWind& w = *doc->Wind();
    w.XMituke(1, 1, "a");
    w.XGy(2, 0, "x\r\ny");
    std::string text;
    doc->CalcSectionsSaveText(text);
    EXPECT_EQ(KeyLines(text, "WINDAX")[0], "WINDAX =a,,,");
    EXPECT_EQ(KeyLines(text, "KEY_WINDGX")[0], "KEY_WINDGX =,,,x`y");
    EXPECT_EQ(KeyLines(text, "REIWIND")[0], "REIWIND =0.000,0.000,0.000,0.000");
    EXPECT_TRUE(KeyLines(text, "PLUSWEIGHT").empty());
    EXPECT_FALSE(KeyLines(text, "TARUKIDELTA").empty());
    EXPECT_TRUE(KeyLines(text, "TARUKI").empty());  // no species: no TARUKI line

    doc->CalcSectionLineRead("WINDAX =p,q,r");  // three fields for two storeys
    EXPECT_EQ(w.XMituke(1, 1), "a");
    doc->CalcSectionLineRead("PLUSWEIGHT =a,1,0,0,b,2,0,0,c,3,0");  // eleven fields
    EXPECT_EQ(doc->Ejuryo()->EPlusName(1), "");
    doc->CalcSectionLineRead("KEY_WINDGX =1`2,3,4,5");
    EXPECT_EQ(w.XGy(1, 1), "1\r\n2");
    // Ten fields (older files) leave the storey-3 handrail options alone.
    w.MitukeTesuriOption(3, 1, 0);
    doc->CalcSectionLineRead("MITUKEOPTION =0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(w.MitukeTesuriOption(3, 1), 0);
    EXPECT_EQ(w.MitukeTesuriOption(3, 2), 1);
    EXPECT_EQ(w.MitukeTesuriOption(2, 2), 0);
    doc->CalcSectionLineRead("windcalcmode =1,1,0.2");  // calculation keys: exact case only
    EXPECT_EQ(ProjectFile().windAverageGL, 0);

    doc->FojyoCalc(1, 1);
    doc->Taruki()->Material("すぎ");
    doc->Taruki()->BDb(45);
    doc->Taruki()->BDd(60);
    text.clear();
    doc->CalcSectionsSaveText(text);
    EXPECT_EQ(text.find("TARUKI"), std::string::npos);
}

TEST_F(ProjectFileTest, SettingsFileAndStructRules) {
    CurrentAppType = 4;
    auto doc = std::make_unique<VQdezeDado>();
    EXPECT_EQ(doc->VqiStart(DataPath("project/settings.vqi"), ""), -1);
    EXPECT_EQ(doc->Gene()->Project(), "テスト邸新築工事");
    EXPECT_EQ(doc->Ejuryo()->JisinWeight(1), 0.0f);  // general part only

    EXPECT_EQ(ProjectOpenFile(DataPath("project/seven_field_struct.vqh")), 0);
    EXPECT_EQ(Document(), nullptr);

    // "STRUCT" in the project name is not the STRUCT line.
    VQdezeDado* d = Open("struct_in_name.vqh");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(gModel.StoreyCount, 3);

    // General keys in any case: "Version" sets the file version.
    EXPECT_EQ(d->FileVersion(), "Ver 1.0.0");
}

TEST_F(ProjectFileTest, ThreeStoreysAreRefusedOutsideTypeFour) {
    EXPECT_EQ(ProjectOpenFile(DataPath("project/three_storey.zah")), 0);
    EXPECT_EQ(Document(), nullptr);
    ASSERT_FALSE(platform.messages->asked().empty());
    EXPECT_NE(
        platform.messages->asked().back().text.find("階建ての建物は、VEDODIZAでは処理できません。"),
        std::string::npos);
}

TEST_F(ProjectFileTest, BadCalculationLineIsSkippedWithAWarning) {
    ErrJobStart();
    VQdezeDado* doc = Open("bad_calc_line.vqh");
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(doc->SectionWarnings().size(), 1u);
    EXPECT_NE(doc->SectionWarnings()[0].find("STRESSOUT =0,1,x"), std::string::npos);
    EXPECT_NE(ErrCollector()->WarningError().find("STRESSOUT =0,1,x"), std::string::npos);
    EXPECT_EQ(doc->ZaiFuseZuOut(), 1);  // lines after it were read
}

TEST_F(ProjectFileTest, FailedGroupKeepsTheTargetAndTheMark) {
    Open("type4.vqh");
    VQdezeDado* doc = Document();
    std::string path = dir.File("p.vqh");
    WriteFileBytes(path, "old");
    doc->Modify(-1);
    doc->Gene()->Project(
        "名前\xff");  // not CP932-encodable UTF-8: the whole text cannot be written
    EXPECT_EQ(doc->Save(path), 0);
    EXPECT_EQ(ReadFileBytes(path), "old");
    EXPECT_EQ(doc->Modify(), -1);
}

TEST_F(ProjectFileTest, CommaInFreeTextKeepsTheLineShape) {
    auto doc = NewDocument(4, 2);
    doc->Gene()->Project("A,B");
    doc->Gene()->TopPageDesigner("設計,太郎");
    std::string text;
    doc->Gene()->SaveText(text);
    EXPECT_EQ(KeyLines(text, "TOPPAGE")[0], "TOPPAGE =A，B,,,設計，太郎");
    VQGene back;
    back.TopPageReSet("A，B,,,設計，太郎");
    EXPECT_EQ(back.TopPageDesigner(), "設計，太郎");
}

TEST_F(ProjectFileTest, BadFilesLeaveTheOpenProjectAlone) {
    VQdezeDado* before = Open("type4.vqh");
    const ModelState model = gModel;
    for (const char* name : {"truncated.vqh", "unknown_first_line.vqh", "binary.vqh",
                             "other_type.vqh", "missing.vqh"}) {
        platform.messages->Clear();
        const std::string path = DataPath(std::string("project/") + name);
        EXPECT_EQ(ProjectOpenFile(path), 0) << name;
        // every failed open says so and names the file
        bool named = false;
        for (const auto& a : platform.messages->asked())
            named = named || a.text.find(path) != std::string::npos;
        EXPECT_TRUE(named) << name;
        EXPECT_EQ(Document(), before) << name;
        EXPECT_EQ(gModel.StoreyCount, model.StoreyCount) << name;
        EXPECT_EQ(CurrentAppType, 4) << name;
    }
}

// An open that fails after the read has reset the member store (at the
// storey check, in the member part) or before it puts back every member of
// the project open before, value by value, as a copy taken then holds them.
TEST_F(ProjectFileTest, FailedOpensPutBackEveryMember) {
    const std::string sample = std::string(ZEL_TEST_DATA) + "/../../sample/sample_2.vqh";
    ASSERT_EQ(ProjectOpenFile(sample), -1);
    const MemberStore before = gMembers;
    const ModelState model = gModel;
    size_t records = 0;
    for (const MemberArray& a : before.plain)
        for (int lv = a.LevelLo(); a.Created() && lv <= a.LevelHi(); ++lv)
            for (int32_t no = 1; no <= a.Capacity(); ++no)
                records += IsEmptySlot(a.At(lv, no).x1) ? 0 : 1;
    ASSERT_GT(records, 50u);
    // The sample with a DIM line the member part refuses.
    std::string text = ReadFileBytes(sample);
    const size_t dim = text.find("\nCOLMDIM");
    ASSERT_NE(dim, std::string::npos);
    text.replace(dim + 1, text.find('\r', dim + 1) - dim - 1, "COLMDIM = x");
    const std::string badDim = dir.File("bad_dim.vqh");
    WriteFileBytes(badDim, text);
    for (const std::string& path :
         {badDim, DataPath("project/three_storey.zah"), DataPath("project/truncated.vqh")}) {
        EXPECT_EQ(ProjectOpenFile(path), 0) << path;
        for (size_t k = 0; k < before.plain.size(); ++k)
            EXPECT_TRUE(gMembers.plain[k] == before.plain[k]) << path << " kind " << k;
        for (size_t k = 0; k < before.polys.size(); ++k)
            EXPECT_TRUE(gMembers.polys[k] == before.polys[k]) << path << " kind " << k;
        EXPECT_EQ(gMembers.spanPoints.size(), before.spanPoints.size()) << path;
        EXPECT_EQ(gModel.StoreyCount, model.StoreyCount) << path;
        EXPECT_EQ(gModel.Axes.pos, model.Axes.pos) << path;
    }
}

// The lines of a file as the open reads them (the lines after the last
// byte of 0x80 or above taken from the bytes, those before from the text
// converted) are the lines of the whole file converted: CP932 characters of
// one and two bytes anywhere, among line ends of every kind and lines that
// cross the 64-byte steps of the split.
TEST_F(ProjectFileTest, OpenedLinesAreTheLinesOfTheWholeFileConverted) {
    // A half-width kana, a character of two bytes, one whose second byte is
    // a backslash.
    const std::vector<std::string> pieces = {
        "\r\n", "\n",       "\r",
        "\r\n", ",",        "GERD-F =2,1,0.91,0.91,2.73,0.91,1,120,240,0,0,1",
        "\xb1", "\x82\xa0", "\x95\x5c",
        "\t",   "ab"};
    std::mt19937 rng(4021);
    const std::string path = dir.File("lines.vqh");
    int differing = 0;
    for (int round = 0; round < 400; ++round) {
        std::string bytes;
        const size_t n = rng() % 40;
        for (size_t i = 0; i < n; ++i) bytes += pieces[rng() % pieces.size()];
        // Mostly a long ASCII tail, sometimes none.
        if (round % 3 != 0)
            for (size_t i = rng() % 80; i > 0; --i) bytes += "COLM-F =1,1,0.91,0.91,0,0,0,0,0\r\n";
        bytes += "\r\n";
        WriteFileBytes(path, bytes);
        const Conversion whole = Cp932ToUtf8(bytes);
        ASSERT_TRUE(whole.ok);
        std::vector<std::string> expected;
        SplitLines(whole.text, expected);
        std::vector<std::string> lines;
        std::string error;
        ASSERT_TRUE(ProjectFileLines(path, lines, &error)) << error;
        if (lines != expected && ++differing <= 5) ADD_FAILURE() << "round " << round;
    }
    EXPECT_EQ(differing, 0);
}

// The general and calculation readers pass a run of member record lines
// over at once: every line the run takes must be one the line-by-line test
// would pass over, and the run stops at the first other line. Lines from a
// mix of record keys, spacings, general keys and lines without a key.
TEST(MemberRecordRun, TakesOnlyLinesTheLineByLineTestPassesOver) {
    const std::vector<std::string> vocabulary = {
        "WALL-F =1,2,3", "WALL-F =", "WALL-F  =4,5", " WALL-F =6", "GERD-F =1,2",
        "WALL-FX =1",    "WALL-F",   "STRUCT =2,1,0,0.91", "no key", "", "WALL-F =x=y",
        "wall-f =1"};
    std::mt19937 rng(2207);
    const auto passedOver = [](std::string_view line) {
        const size_t eq = line.find('=');
        return eq != std::string_view::npos && IsMemberRecordKey(line.substr(0, eq));
    };
    int differing = 0;
    for (int round = 0; round < 5000; ++round) {
        std::vector<std::string> text(1 + rng() % 30);
        for (std::string& line : text) line = vocabulary[rng() % vocabulary.size()];
        const std::vector<std::string_view> lines(text.begin(), text.end());
        for (size_t n = 0; n < lines.size(); ++n) {
            if (!passedOver(lines[n])) continue;
            const size_t end = MemberRecordRunEnd(lines, n, lines[n].find('='));
            bool ok = end > n && end <= lines.size();
            for (size_t m = n; ok && m < end; ++m) ok = passedOver(lines[m]);
            // A line of the same key and spacing right after the run would
            // have been taken.
            if (ok && end < lines.size())
                ok = !lines[end].starts_with(lines[n].substr(0, lines[n].find('=') + 1));
            if (!ok && ++differing <= 10) ADD_FAILURE() << "round " << round << " line " << n;
        }
    }
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace zel::test

namespace zel::test {

TEST_F(ProjectTest, DefaultSettingsFilesOpenForTheirType) {
    const std::string db = std::string(ZEL_TEST_DATA) + "/../../database/";
    struct Case {
        const char* file;
        int16_t type;
        int16_t storeys;
    } cases[] = {{"zaisample.vqi", 1, 2},
                 {"sample_2.vqi", 2, 2},
                 {"hinsample.vqi", 3, 2},
                 {"sample3new.vqi", 4, 3}};
    for (const Case& c : cases) {
        CurrentAppType = AppTypeOfTag(FileAppTag(db + c.file));
        EXPECT_EQ(CurrentAppType, c.type) << c.file;
        VQdezeDado doc;
        EXPECT_EQ(doc.VqiStart(db + c.file, ""), -1) << c.file;
        EXPECT_EQ(doc.Gene()->KaisuuStored(), c.storeys) << c.file;
        EXPECT_FLOAT_EQ(doc.Gene()->NejireValue(), 0.15f) << c.file;
        // The general required walls against wind, 50 cm/m² of projected
        // area (the general items take no less), and Co 0.2.
        EXPECT_FLOAT_EQ(doc.Gene()->StanderdWindLn(), 50.0f) << c.file;
        EXPECT_FLOAT_EQ(doc.Gene()->StanderdCo(), 0.2f) << c.file;
        // A usual set of finishes, so that a new project can take seismic
        // floors at once: the fixed loads of the Order's Article 84 table,
        // N/m², each row naming it.
        VQGene& g = *doc.Gene();
        struct Row {
            FinishList& list;
            int16_t n;
            const char* name;
            int16_t load;
            int16_t kind;
        } rows[] = {{g.FinishRoof(), 1, "瓦ぶき(ふき土なし)", 640, 2},
                    {g.FinishRoof(), 2, "薄鉄板ぶき", 200, 1},
                    {g.FinishFlor(), 1, "畳敷", 340, 0},
                    {g.FinishFlor(), 2, "板張", 150, 0},
                    {g.FinishWall(), 1, "鉄網モルタル塗", 640, 0},
                    {g.FinishWall(), 2, "下見板張", 100, 0},
                    {g.FinishInWall(), 1, "繊維板張", 100, 0},
                    {g.FinishCeiling(), 1, "繊維板・合板張", 0, 0}};
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(c.file) + " " + r.name);
            EXPECT_EQ(r.list.Name(r.n), r.name);
            EXPECT_EQ(r.list.FrameLoad(r.n), r.load);
            EXPECT_EQ(r.list.JisinLoad(r.n), r.load);
            EXPECT_EQ(r.list.FinishKind(r.n), r.kind);
            EXPECT_EQ(r.list.NoteString(r.n).rfind("令84条", 0), 0u) << r.list.NoteString(r.n);
        }
        EXPECT_EQ(g.FinishRoof().SlabLoad(1), 640);
        EXPECT_EQ(g.FinishFlor().SlabLoad(1), 340);
        EXPECT_EQ(g.FinishFlor().LiveLoad(1), 1);
    }
}

}  // namespace zel::test
