// Whole projects of every application type, written by hand in the file's
// own text form, through the program's open and save: a save gives the file
// back and is a fixed point.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "../project/project_fixture.h"
#include "common/progfolder.h"
#include "document/design_value_check.h"
#include "document/file_field_rules.h"
#include "document/project_open.h"
#include "document/vqdezedado.h"
#include "foundation/vqkiso.h"
#include "horizontal/vqearthp.h"
#include "horizontal/vqhorizon.h"
#include "horizontal/vqwind.h"
#include "members/vqbeam.h"
#include "members/vqcolm.h"
#include "model/axis_table.h"
#include "model/file_versions.h"
#include "model/member_text.h"
#include "model/model_reset.h"
#include "model/zoning.h"
#include "platform/encoding.h"
#include "project/project_file.h"
#include "specs/vqshd.h"
#include "walls/vqejiku.h"
#include "walls/vqrei46.h"

namespace zel::test {

namespace {

// A whole line of the fixture that the first save writes differently, and why.
struct Normalised {
    const char* from;
    const char* to;
};

struct RoundTrip {
    const char* file;
    int16_t type;
    int16_t storeys;
    std::vector<Normalised> normalised;
    // A sample house the program ships (sample/ of the source tree).
    bool shipped = false;
};

const RoundTrip kProjects[] = {
    {"type1_2f.zah", 1, 2, {}},
    {"type3_2f.hai",
     3,
     2,
     {
         // The axes are set up to cover 100 m from the origin.
         {"MODULEDIM = -3,20", "MODULEDIM = -3,110"},
     }},
    {"type4_2f_mixed.vqh",
     4,
     2,
     {
         // A two-storey building has no beam level 4.
         {"VQGIRDMINB =120,105,105", "VQGIRDMINB =120,105,0"},
         // With the diaphragm check not omitted (HORIZONCALC = 0), the end
         // joints of horizontal members are checked by the detailed method.
         {"CALCDATA =0,5, 0, 1, 1, 1, 1, 1,0,0, 0,0,2,0,0,0,0",
          "CALCDATA =0,5, 0, 1, 1, 1, 1, 1,0,0, 1,0,2,0,0,0,0"},
     }},
    {"type4_3f.vqh", 4, 3, {}},
    // The house of the end-to-end walk, complete for the whole calculation.
    {"type4_2f_house.vqh", 4, 2, {}},
    {"sample_2.vqh", 2, 2, {}, true},
    {"sample_3.vqh", 4, 3, {}, true},
};

std::string PathOf(const RoundTrip& p) {
    return p.shipped ? std::string(ZEL_TEST_DATA) + "/../../sample/" + p.file
                     : DataPath("roundtrip/" + std::string(p.file));
}

std::vector<std::string> Lines(const std::string& cp932) {
    std::vector<std::string> lines;
    SplitLines(Cp932ToUtf8(cp932).text, lines);
    return lines;
}

// The fixture as the first save must write it.
std::string Expected(const RoundTrip& p) {
    std::string text = Cp932ToUtf8(ReadFileBytes(PathOf(p))).text;
    for (const Normalised& n : p.normalised) {
        const std::string from = std::string(n.from) + "\r\n";
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << p.file << ": " << n.from;
        if (at != std::string::npos) text.replace(at, from.size(), std::string(n.to) + "\r\n");
    }
    return Utf8ToCp932(text).text;
}

// The first line where two files differ, for a readable failure.
std::string FirstDifference(const std::string& want, const std::string& got) {
    const std::vector<std::string> a = Lines(want), b = Lines(got);
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string x = i < a.size() ? a[i] : "(none)", y = i < b.size() ? b[i] : "(none)";
        if (x != y) return "line " + std::to_string(i + 1) + "\n want: " + x + "\n  got: " + y;
    }
    return "";
}

// The state an open leaves behind: the model, the axes and every stored
// switch and setting of the calculation objects.
std::string StateDump() {
    std::ostringstream o;
    const ModelState& m = gModel;
    o << "storeys " << m.StoreyCount << ' ' << m.FirstWoodStorey << ' ' << m.TopStorey << " mix "
      << m.MixStructureKind << " module " << m.ModuleLength << " zoning " << m.ZoningSetting << ' '
      << m.ZoneRecordCount << " roof " << m.RoofSlope << ' ' << m.RoofKind << ' ' << m.RoofHeight
      << " heights";
    for (float h : m.StoreyHeights) o << ' ' << h;
    for (const auto& dir : m.Axes.pos) {
        o << "\naxes";
        for (float p : dir) o << ' ' << p;
    }
    o << "\naux";
    for (float p : m.AuxLinesX) o << ' ' << p;
    o << " /";
    for (float p : m.AuxLinesY) o << ' ' << p;
    o << "\norigin " << m.AxisOrigin[0] << ' ' << m.AxisOrigin[1] << " base " << m.XYBase
      << " ceiling";
    if (const VQEJiku* j = Document() ? Document()->VIVozorud() : nullptr) {
        for (int16_t s = 1; s <= 3; ++s) o << ' ' << j->HinTenjyouH(s);
        o << " unit " << j->EUnitFlag();
        for (int16_t sc = 1; sc <= 3; ++sc)
            for (int16_t s = 1; s <= sc; ++s)
                for (int16_t roof = 1; roof <= 2; ++roof) o << ' ' << j->EUnit(sc, s, roof);
    }
    for (int k = 1; k <= kind::kMaxKind; ++k) {
        if (IsPolygonKind(k)) {
            const PolyArray& a = gMembers.polys[static_cast<size_t>(k)];
            o << "\nkind " << k << " capacity " << a.Capacity();
            for (int lv = a.LevelLo(); a.Created() && lv <= a.LevelHi(); ++lv)
                for (int32_t i = 1; i <= a.Capacity() && a.At(lv, i).x[0] != 0.0f; ++i)
                    o << "\n " << PolyMemberText(static_cast<int16_t>(lv), i, a.At(lv, i));
        } else if (IsPlainKind(k)) {
            const MemberArray& a = gMembers.plain[static_cast<size_t>(k)];
            o << "\nkind " << k << " capacity " << a.Capacity();
            for (int lv = a.LevelLo(); a.Created() && lv <= a.LevelHi(); ++lv)
                for (int32_t i = 1; i <= a.Capacity() && a.At(lv, i).x1 != 0.0f; ++i)
                    o << "\n " << MemberText(static_cast<int16_t>(lv), i, a.At(lv, i));
        }
    }

    VQdezeDado& d = *Document();
    o << "\nswitches";
    for (int16_t i = 0; i <= 5; ++i) o << ' ' << d.CalcCondition_V(i);
    for (int16_t i = 0; i <= 3; ++i) o << ' ' << d.CalcCondition_Hensin(i);
    for (int16_t i = 1; i <= 3; ++i) o << ' ' << d.CalcCondition_GValue(i);
    for (int16_t i = 0; i <= 5; ++i) o << ' ' << d.FojyoCalc(i) << ' ' << d.StressOut(i);
    o << ' ' << d.CalcCondition_H() << ' ' << d.CalcCondition_Horizon() << ' '
      << d.CalcCondition_G() << ' ' << d.CalcCondition_ShearStored() << ' '
      << d.CalcCondition_Neda() << ' ' << d.CalcCondition_Taruki() << ' '
      << d.CalcCondition_Soukan() << ' ' << d.CalcCondition_Kanamono() << ' '
      << d.CalcCondition_KanamonoN() << ' ' << d.CalcCondition_Kaberitu() << ' ' << d.KoubaiCheck()
      << ' ' << d.Mix1FOut() << ' ' << d.Snow35S() << ' ' << d.ZaiFuseZuOut() << ' '
      << d.ZaiJikuGumiOut() << ' ' << d.ColmStressOut() << ' ' << d.GirdStressOut() << ' '
      << d.DodaiAddCount() << ' ' << EasyMode;
    for (int16_t f : SkipPrintFlags) o << ' ' << f;
    const ProjectFileState& pf = ProjectFile();
    o << "\nfile " << pf.kokuji593 << ' ' << pf.nanjyakuJiban << ' ' << pf.windAverageGL << ' '
      << pf.windLowestStorey << ' ' << pf.zoneStraddleCount;

    VQEJiku& j = *d.VIVozorud();
    o << "\nwalls " << j.QuaterCheck() << ' ' << j.RankE1() << ' ' << j.RankE2() << ' '
      << j.WindRank() << ' ' << j.SnowRank() << ' ' << j.BraceCount() << ' ' << j.HinBraceCount()
      << ' ' << j.SigutiCount() << ' ' << j.KanamonoComment();
    // The raw lines: what the lists hold as the file gave them.
    for (int16_t i = 1; i <= j.BraceCount(); ++i) o << "\n " << j.BraceList(i);
    for (int16_t i = 1; i <= j.HinBraceCount(); ++i) o << "\n " << j.HinBraceList(i);
    for (int16_t i = 1; i <= j.SigutiCount(); ++i) o << "\n " << j.SigutiList(i);
    const VQRei46& r = *d.Rei46();
    o << "\nrei46 " << r.JisinSnow() << ' ' << r.MitukeZuFlag() << ' ' << r.MitukeZoneFlag() << ' '
      << r.MitukeCalcFlag() << ' ' << r.MitukeSikiX();
    const VQWind& w = *d.Wind();
    o << "\nwind " << w.CalcType() << ' ' << w.WallThick() << ' ' << w.WindDataCount();
    for (int16_t i = 1; i <= 3; ++i)
        for (int16_t dir = 1; dir <= 2; ++dir)
            o << ' ' << w.MitukeWallOption(i, dir) << w.MitukeTesuriOption(i, dir);
    for (int16_t t = 0; t <= 1; ++t)
        for (int16_t z = 0; z <= 5; ++z)
            o << ' ' << w.WindSideOption(t, z, 1) << w.WindSideOption(t, z, 2);
    const VQEarthP& e = *d.EarthP();
    o << "\nearth " << e.JyuryouFlag() << ' ' << e.EpHensinValue() << ' ' << e.SujikaiValue();
    const VQShd& s = *d.SHDKanamono();
    o << "\nshd " << s.MaxVtColmNo() << ' ' << s.MaxVt() << ' ' << s.VtPlus() << ' '
      << s.KanamonoComment();
    const VQKiso& k = *d.Kiso();
    o << "\nkiso " << k.KisoSyubetu() << ' ' << k.KisoTMcheck() << ' ' << k.SnowCheck() << ' '
      << k.Dt1() << ' ' << k.Dt2() << ' ' << k.BaseWidth() << ' ' << k.AddDataRecords().size();
    VQColm& c = *d.VQColm();
    VQBeam& b = *d.VQGird();
    o << "\ncolumns " << c.DodaiFmCheck() << ' ' << c.GirdFmCheck() << ' ' << c.HozoB() << ' '
      << c.HozoD() << ' ' << c.GetNGdata().size();
    for (int16_t i = 1; i <= 3; ++i)
        o << ' ' << c.ColmKaiB(i) << ' ' << c.HozoKaiB(i) << ' ' << c.HozoKaiD(i) << ' '
          << c.ColmKaiMaterial(i) << ' ' << c.GirdKaiMaterial(i);
    o << "\nbeams " << b.Count() << ' ' << b.GetDeltaValue() << ' ' << b.GetStressMinValue();
    for (int16_t l = 2; l <= 4; ++l) o << ' ' << b.KaiB(l) << ' ' << b.KaiD(l);
    return o.str();
}

class ProjectRoundTripTest : public ProjectTest {
protected:
    void SetUp() override {
        ProjectTest::SetUp();
        ReadFileVersions() = {};
        ProjectFile() = {};
        EasyMode = 0;
        SkipPrintFlags = {1, 1, 1, 0};
    }
    void TearDown() override {
        DocumentSet(nullptr);
        ReadFileVersions() = {};
        ProjectTest::TearDown();
    }
    // Saves the open project as the file name; its bytes.
    std::string SaveAs(const std::string& name) {
        std::string path = dir.File(name);
        EXPECT_EQ(Document()->Save(path), -1) << name;
        return ReadFileBytes(path);
    }
    TempDir dir;
};

TEST_F(ProjectRoundTripTest, EverySaveGivesTheFileBackAndIsAFixedPoint) {
    for (const RoundTrip& p : kProjects) {
        SCOPED_TRACE(p.file);
        const std::string ext = std::string(p.file).substr(std::string(p.file).find('.'));
        std::string path = PathOf(p);
        ASSERT_EQ(ProjectOpenFile(path), -1);
        EXPECT_EQ(CurrentAppType, p.type);
        EXPECT_EQ(gModel.StoreyCount, p.storeys);
        EXPECT_TRUE(platform.messages->asked().empty()) << platform.messages->asked()[0].text;
        const std::string opened = StateDump();

        const std::string first = SaveAs("save0" + ext);
        EXPECT_EQ(first, Expected(p)) << FirstDifference(Expected(p), first);
        for (int i = 1; i <= 10; ++i) {
            ASSERT_EQ(ProjectOpenFile(dir.File("save" + std::to_string(i - 1) + ext)), -1) << i;
            EXPECT_EQ(StateDump(), opened) << "open " << i;
            const std::string again = SaveAs("save" + std::to_string(i) + ext);
            ASSERT_EQ(again, first) << "save " << i << ": " << FirstDifference(first, again);
        }
        EXPECT_TRUE(platform.messages->asked().empty());
    }
}

// A project opened after any other saves as it does opened first: nothing
// of the one before is carried into it.
TEST_F(ProjectRoundTripTest, NothingOfTheProjectBeforeIsCarriedOver) {
    for (const RoundTrip& before : kProjects)
        for (const RoundTrip& p : kProjects) {
            if (&before == &p) continue;
            SCOPED_TRACE(std::string(before.file) + " then " + p.file);
            ASSERT_EQ(ProjectOpenFile(PathOf(before)), -1);
            ASSERT_EQ(ProjectOpenFile(PathOf(p)), -1);
            const std::string ext = std::string(p.file).substr(std::string(p.file).find('.'));
            const std::string saved = SaveAs("after" + ext);
            EXPECT_EQ(saved, Expected(p)) << FirstDifference(Expected(p), saved);
        }
}

// What the three-storey file says, read back through the open as the values
// the calculations use.
TEST_F(ProjectRoundTripTest, OpenedValuesAreThoseOfTheFile) {
    ASSERT_EQ(ProjectOpenFile(DataPath("roundtrip/type4_3f.vqh")), -1);
    // Origin 1.82 and the module 0.91, X axis 4 at 1.365 after axis 3, Y axis
    // 3 at 1.82 after axis 2.
    const std::vector<float> x = {0, 0, 0.91f, 1.82f, 2.73f, 3.64f, 4.55f, 5.915f, 6.825f};
    const std::vector<float> y = {0, 0, 0.91f, 1.82f, 2.73f, 3.64f, 5.46f, 6.37f};
    for (size_t i = 0; i < x.size(); ++i) EXPECT_FLOAT_EQ(gModel.Axes.pos[0][i], x[i]) << i;
    for (size_t i = 0; i < y.size(); ++i) EXPECT_FLOAT_EQ(gModel.Axes.pos[1][i], y[i]) << i;
    EXPECT_EQ(gModel.Axes.Last(), 110);
    EXPECT_FLOAT_EQ(gModel.Axes.pos[0][110 + 3], 102.375f);  // axis 5 + 105 modules

    VQdezeDado& d = *Document();
    EXPECT_TRUE(d.VIVozorud()->QuaterCheck());
    EXPECT_EQ(d.Rei46()->JisinSnow(), 1);
    // MITUKEOPTION =1,0,1,0,1,1,1,1,0,0,1,0: walls (storey, Y) then (storey, X),
    // then handrails (1, Y), (2, Y), (1, X), (2, X), (3, Y), (3, X).
    const int16_t walls[3][2] = {{1, 0}, {0, 1}, {1, 1}};
    const int16_t rails[3][2] = {{1, 0}, {1, 0}, {1, 0}};
    for (int16_t i = 1; i <= 3; ++i)
        for (int16_t dir = 1; dir <= 2; ++dir) {
            EXPECT_EQ(d.Wind()->MitukeWallOption(i, dir), walls[i - 1][dir - 1]) << i << dir;
            EXPECT_EQ(d.Wind()->MitukeTesuriOption(i, dir), rails[i - 1][dir - 1]) << i << dir;
        }
    EXPECT_EQ(d.VQColm()->HozoKaiB(3), 27);
    EXPECT_EQ(d.VQColm()->GirdKaiMaterial(2), 3);
    EXPECT_EQ(d.VQGird()->Delta(0), 500);
    EXPECT_FLOAT_EQ(d.VQGird()->StressMin(3), 0.95f);
    EXPECT_EQ(d.SHDKanamono()->VtPlus(), 800);
    EXPECT_FLOAT_EQ(d.SHDKanamono()->MaxVt(), -15250.5f);
    EXPECT_EQ(d.SHDKanamono()->KanamonoComment(), "HD金物は柱脚に配置\r\n二行目");
    EXPECT_FLOAT_EQ(d.Kiso()->Dt1(), 45.0f);
    EXPECT_FLOAT_EQ(d.Kiso()->BaseWidth(), 750.0f);
    EXPECT_EQ(d.EarthP()->EpHensinValue(), 2);
    EXPECT_FLOAT_EQ(d.VIVozorud()->EUnit(3, 2, 1), 0.46f);
}

}  // namespace
}  // namespace zel::test

namespace zel::test {

namespace {

// The line of a text whose key (trimmed) is key; empty when there is none.
std::string KeyLine(const std::string& text, const std::string& key) {
    std::vector<std::string> lines;
    SplitLines(text, lines);
    for (const std::string& l : lines) {
        const size_t eq = l.find('=');
        if (eq != std::string::npos && TrimText(l.substr(0, eq)) == key) return l;
    }
    return "";
}

// A new project writes what each object's own defaults are, and a save of it
// is a fixed point too: also when its sill species follows member part 1
// (sill index 0, as the settings files have it).
TEST_F(ProjectRoundTripTest, NewProjectWritesEveryObjectsDefaults) {
    for (const char* dodai : {"2,120", "0,120"}) {
        SCOPED_TRACE(dodai);
        ModelInit(-1);
        auto doc = NewDocument(4, 2);
        gModel.ModuleLength = 0.91f;
        doc->Gene()->StructureReSet("専用住宅,2,0,0.91,0.4");
        doc->Gene()->DodaiSet(dodai);
        // As a new project made from its edition's template holds it.
        doc->SeismicHensinRaise();
        doc->Gene()->FlorHeightReSet("0.4,2.9,2.8");
        for (const char* row : {"1,土台,120x120,2,910", "2,柱,105x105,1,910", "3,梁,105x240,3,910"})
            ASSERT_TRUE(doc->Gene()->WoodBuiAdd(row));
        // The specification lists come from their files, as an open fills them.
        doc->VIVozorud()->ListDataRead();
        DocumentSet(std::move(doc));
        ASSERT_EQ(JikuModuleSet(-1), -1);

        const std::string path = dir.File("new.vqh");
        std::string p = path;
        ASSERT_EQ(Document()->Save(p), -1);
        const std::string text = Cp932ToUtf8(ReadFileBytes(path)).text;
        const std::pair<const char*, const char*> lines[] = {
            // Projected-area options are on for a new project.
            {"MITUKEOPTION", "MITUKEOPTION =1,1,1,1,1,1,1,1,1,1,1,1"},
            // Column and beam species from the member parts 2 and 3; the sill
            // that no one has chosen stays unwritten; tenons 30 x 90.
            {"VQCOLM", "VQCOLM =すぎ,0,0,べいまつ,,30,90,0.000,0.000,0.000,0.000,0.000,0.000"},
            {"VQCOLM2", "VQCOLM2 =0,30,90,0,30,90"},
            {"VQCOLM3", "VQCOLM3 =1,1"},
            {"VQCOLM_KaiMat", "VQCOLM_KaiMat =1,2,1,3"},
            {"VQGIRDDELTA", "VQGIRDDELTA =600,300,225,300,225"},
            {"VQGIRDSTRESSMINVALUE", "VQGIRDSTRESSMINVALUE =1,1,1,1,1,1"},
            {"NEDADELTA", "NEDADELTA =600,300,225"},
            {"TARUKIDELTA", "TARUKIDELTA =400,200,150,150"},
            {"MOYADELTA", "MOYADELTA =400,200,150,150"},
            {"KISOA", "KISOA =0,0,0,,0,,0,,0,0,0,0,0,0,0,0,0,0,,50,70,0,0,0,0,0,0,,1,800,0"},
            {"KISO3", "KISO3 =0,0,0,,0,0,0,0,0,,0"},
            {"KISOTM", "KISOTM =1"},
            {"SHD", "SHD =0,0,500"},
            {"VTKANAMONOCOMMENT", "VTKANAMONOCOMMENT ="},
            {"ZAISUJIKAIHOUKOU", "ZAISUJIKAIHOUKOU = 1"},
            {"QUATEREWCHECK", "QUATEREWCHECK = False"},
            {"MODULEDIM", "MODULEDIM = -3,110"},
            {"OFFSET", "OFFSET = 1.82,1.82"},
            // Lists that are empty write no line at all.
            {"HORIZONCOUNT", ""},
            {"KISO2", ""},
        };
        for (const auto& [key, want] : lines) EXPECT_EQ(KeyLine(text, key), want) << key;
        // Its zone factor Z is 0, the standard.
        std::vector<std::string> zone;
        std::stringstream fields(KeyLine(text, "EZONE"));
        for (std::string f; std::getline(fields, f, ',');) zone.push_back(f);
        ASSERT_EQ(zone.size(), 4u);
        EXPECT_EQ(zone[2], "0");

        const std::string first = ReadFileBytes(path);
        ASSERT_EQ(ProjectOpenFile(path), -1);
        // Taken as Z = 1.0 by the calculation and the data check, which
        // leave the 0 as it was for the save.
        EXPECT_FLOAT_EQ(Document()->Gene()->EZoneValue(), 1.0f);
        for (const std::string& f : DesignValueFindings(*Document()))
            EXPECT_EQ(f.find("地域係数"), std::string::npos) << f;
        const std::string again = SaveAs("again.vqh");
        EXPECT_EQ(again, first) << FirstDifference(first, again);
    }
}

// Older files write ceiling heights of 0 for "not set": opened without a
// word, each storey at the standard 2.4 m, which the field table says the
// data check sees.
TEST_F(ProjectRoundTripTest, CeilingHeightsOfZeroOpenAsTheStandard) {
    ASSERT_EQ(ProjectOpenFile(DataPath("project/two_storey.vqh")), -1);
    for (const std::string& w : Document()->ReadWarnings())
        EXPECT_EQ(w.find("F-CEILNG-H"), std::string::npos) << w;
    for (int16_t st : {1, 2}) EXPECT_FLOAT_EQ(Document()->VIVozorud()->HinTenjyouH(st), 2.4f);
    for (int field : {1, 2}) {
        const FileFieldEntry* e = FileFieldOf("F-CEILNG-H", field);
        ASSERT_NE(e, nullptr);
        EXPECT_DOUBLE_EQ(e->zeroReadsAs, double(2.4f));
    }
}

TEST_F(ProjectRoundTripTest, SwitchesReadInEveryStoredForm) {
    auto doc = NewDocument(4, 2);
    const std::pair<const char*, bool> cases[] = {{"True", true}, {"true", true}, {"FALSE", false},
                                                  {"-1", true},   {"0", false},   {"1", true}};
    for (const auto& [text, on] : cases) {
        const std::string path = dir.File("switch.vqi");
        WriteFileBytes(path,
                       Utf8ToCp932(std::string("VQWOOD =VQWOOD\r\nSTRUCT =専用住宅,2,0,0.91,0\r\n"
                                               "QUATEREWCHECK = ") +
                                   text + "\r\n")
                           .text);
        ASSERT_EQ(doc->VqiRead(path), -1);
        EXPECT_EQ(doc->VIVozorud()->QuaterCheck(), on) << text;
        doc->CalcSectionLineRead(std::string("REI46SNOWJISIN = ") + text);
        EXPECT_EQ(doc->Rei46()->JisinSnow(), on ? 1 : 0) << text;
    }
}

// A save that the system refuses says which file and why, in Japanese, and
// leaves nothing changed.
TEST_F(ProjectRoundTripTest, FailedSaveSaysWhyInJapanese) {
    ASSERT_EQ(ProjectOpenFile(DataPath("roundtrip/type1_2f.zah")), -1);
    Document()->Modify(-1);
    std::string path = dir.File(std::string(300, 'a') + ".zah");
    EXPECT_EQ(Document()->Save(path), 0);
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    const std::string& text = platform.messages->asked()[0].text;
    EXPECT_EQ(platform.messages->asked()[0].title, "ﾃﾞｰﾀ保存");
    EXPECT_NE(text.find(path), std::string::npos);
    EXPECT_NE(text.find("名前が長すぎます"), std::string::npos) << text;
    EXPECT_EQ(text.find("too long"), std::string::npos);
    EXPECT_EQ(Document()->Modify(), -1);
}

// The project reader refuses a line over 1 MiB: a list entry that long was
// saved "successfully" into a file that then would not open. The save now
// refuses it for every list kind and leaves the old file.
TEST_F(ProjectRoundTripTest, AnEntryTheReaderWouldRefuseIsNotSaved) {
    const std::string entry = "A,1,1," + std::string(2u << 20, 'x');
    const std::function<void(VQdezeDado&)> lists[] = {
        [&](VQdezeDado& d) { d.VIVozorud()->BraceListSet(0, entry + ",0,"); },
        [&](VQdezeDado& d) { d.VIVozorud()->HinBraceList(0, entry + ",0,0,0"); },
        [&](VQdezeDado& d) { d.VIVozorud()->SigutiListSet(0, entry + ",(ろ),s"); },
        [&](VQdezeDado& d) { d.VQHorizon()->SiyouListSet(0, entry); },
    };
    for (size_t n = 0; n < std::size(lists); ++n) {
        ASSERT_EQ(ProjectOpenFile(DataPath("roundtrip/type4_2f_house.vqh")), -1);
        lists[n](*Document());
        const std::string path = dir.File("old.vqh");
        WriteFileBytes(path, "old");
        platform.messages->Clear();
        std::string name = path;
        EXPECT_EQ(Document()->Save(name), 0) << n;
        ASSERT_EQ(platform.messages->asked().size(), 1u) << n;
        const std::string& text = platform.messages->asked()[0].text;
        EXPECT_NE(text.find("保存できない項目があったため、ファイルは書き換えていません。"),
                  std::string::npos)
            << text.substr(0, 200);
        EXPECT_NE(text.find("行目: 行が長すぎます"), std::string::npos) << text.substr(0, 200);
        EXPECT_EQ(ReadFileBytes(path), "old") << n;
    }
}

// The database line is written in the "..\" form stored files have: an
// open and a save used to turn it into "../".
TEST_F(ProjectRoundTripTest, DatabaseLineBelowTheProgramFolderKeepsItsForm) {
    TempDir prog;
    SetProgramFolder(prog.path());
    std::filesystem::create_directories(prog.File("database/sub"));
    WriteFileBytes(prog.File("database/sub/small.vdb"), SmallDatabaseText());
    std::string text = ReadFileBytes(DataPath("roundtrip/type4_2f_house.vqh"));
    const std::string line = "DATABASE =..\\database\\sub\\small.vdb\r\n";
    text.insert(text.find("XYBASE"), line);
    const std::string path = dir.File("db.vqh");
    WriteFileBytes(path, text);
    ASSERT_EQ(ProjectOpenFile(path), -1);
    EXPECT_EQ(Document()->ProjectDataBase(), prog.File("database/sub/small.vdb"));
    const std::string saved = SaveAs("saved.vqh");
    EXPECT_NE(saved.find("\r\nDATABASE =..\\database\\sub\\small.vdb\r\n"), std::string::npos)
        << KeyLines(saved, "DATABASE").size();
    SetProgramFolder("");
}

// A zoned project opened after another keeps none of the other's Article 46
// areas and formulas per zone: its save writes only its own.
TEST_F(ProjectRoundTripTest, ZoneAreasAndFormulasAreThoseOfTheProjectOpened) {
    const std::string a = DataPath("roundtrip/type4_3f.vqh");
    ASSERT_EQ(ProjectOpenFile(a), -1);
    ASSERT_EQ(GetZoneMitukeSikiX(1), "4.55*2.9");
    std::string text = ReadFileBytes(a);
    for (const char* key : {"SKIPWINDREIAX", "SKIPWINDREIAY", "SKIPWINDREISIKI"}) {
        // The key's line and the continuation line of zone 2.
        const size_t at = text.find(key);
        ASSERT_NE(at, std::string::npos) << key;
        const size_t end = text.find("\r\n", text.find("\r\n", at) + 2) + 2;
        text.erase(at, end - at);
    }
    WriteFileBytes(dir.File("other.vqh"), text);
    ASSERT_EQ(ProjectOpenFile(dir.File("other.vqh")), -1);
    EXPECT_EQ(GetZoneMitukeSikiX(1), "");
    EXPECT_EQ(GetZoneReiWax(1, 1), 0.0f);
    const std::string saved = SaveAs("other2.vqh");
    const size_t from = saved.find("SKIPWINDREIAX");
    ASSERT_NE(from, std::string::npos);
    const std::string zones = saved.substr(from, saved.find("SKIPPRINT") - from);
    EXPECT_EQ(zones.find("20.500"), std::string::npos) << zones;
    EXPECT_EQ(zones.find("4.55*2.9"), std::string::npos) << zones;
}

}  // namespace
}  // namespace zel::test
