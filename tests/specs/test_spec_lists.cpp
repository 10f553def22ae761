// The specification lists held by the project: storing entry lines, the
// getters and their lazy reading, the current file names, the hand-over
// with the hardware list, the project-file keys through the real open and
// save, and the hardware list of the joint object.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/fileio.h"
#include "document/project_open.h"
#include "document/vqdezedado.h"
#include "materials/vqdatabase.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "project/project_file.h"
#include "project/vqgene.h"
#include "spec_fixture.h"
#include "specs/spec_files.h"
#include "specs/vqshd.h"
#include "walls/vqejiku.h"

namespace zel::test {

namespace {

class SpecListTest : public SpecTest {
protected:
    void SetUp() override {
        SpecTest::SetUp();
        ModelStateReset();
    }
    void TearDown() override {
        DocumentSet(nullptr);
        ModelStateReset();
        MaterialDatabaseReset();
        SpecTest::TearDown();
    }
    // The fixture text (UTF-8) with one line replaced.
    static std::string Fixture(const std::string& name) {
        return Cp932ToUtf8(ReadFileBytes(DataPath("specs/" + name))).text;
    }
    std::string WriteProject(const std::string& name, const std::string& utf8) {
        const std::string path = dir.File(name);
        WriteFileBytes(path, Utf8ToCp932(utf8).text);
        return path;
    }
    VQEJiku& Lists() { return *Document()->VIVozorud(); }
    VQShd& Shd() { return *Document()->SHDKanamono(); }
    std::string SaveProject(const std::string& name) {
        std::string path = dir.File(name);
        EXPECT_EQ(Document()->Save(path), -1);
        return ReadFileBytes(path);
    }
};

// The lines of the list keys and both switches in a saved project, and the
// placement comment.
std::string ListKeyLines(const std::string& cp932) {
    std::vector<std::string> lines;
    SplitLines(Cp932ToUtf8(cp932).text, lines);
    std::string out, key;
    for (const std::string& l : lines) {
        const std::string k = TrimText(l.substr(0, l.find('=')));
        if (!k.empty()) key = k;
        for (const char* own :
             {"BRACECOUNT", "BRACELIST", "HINBRACECOUNT", "HINBRACELIST", "SIGUTICOUNT",
              "SUGUTILIST", "ZAISUJIKAIHOUKOU", "QUATEREWCHECK", "VTKANAMONOCOMMENT"})
            if (key == own) out += l + "\n";
    }
    EXPECT_NE(out.find("QUATEREWCHECK"), std::string::npos);
    return out;
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const size_t pos = text.find(from);
    EXPECT_NE(pos, std::string::npos) << from;
    if (pos != std::string::npos) text.replace(pos, from.size(), to);
    return text;
}

TEST_F(SpecListTest, BraceListSetReadsEitherLayout) {
    struct Case {
        const char* line;
        int16_t kubun, houkou, board;
        const char* list;
    } cases[] = {
        {"A,2.5,1,3,spec", 3, 1, 0, "A,2.5,3,1,0,spec"},
        {"A,2.5,3,1,0,spec", 3, 1, 0, "A,2.5,3,1,0,spec"},
        {"A,2.5,3,1,12,spec,extra", 3, 1, 12, "A,2.5,3,1,12,spec"},
        {"A,2.5,1,3", 3, 1, 0, "A,2.5,3,1,0,"},
        {"A", 0, 0, 0, "A,0,0,0,0,"},
        {"A,2.5,0,0,0,一\r\n二", 0, 0, 0, "A,2.5,0,0,0,一\r\n二"},
    };
    for (const Case& c : cases) {
        VQEJiku j;
        j.BraceListSet(0, c.line);
        ASSERT_EQ(j.BraceCount(), 1) << c.line;
        EXPECT_EQ(j.BraceKubun(1), c.kubun) << c.line;
        EXPECT_EQ(j.BraceHoukou(1), c.houkou) << c.line;
        EXPECT_EQ(j.BraceBoard(1), c.board) << c.line;
        EXPECT_EQ(j.BraceList(1), c.list) << c.line;
    }
    VQEJiku j;
    j.BraceListSet(0, "");
    EXPECT_EQ(j.BraceCount(), 0) << "an empty line stores nothing";
    j.BraceListSet(0, "A,2.5,3,1,12,x");
    j.BraceListSet(1, "B,2,1,3,y");
    EXPECT_EQ(j.BraceCount(), 1) << "an index within the list replaces";
    EXPECT_EQ(j.BraceName(1), "B");
    EXPECT_EQ(j.BraceBoard(1), 12) << "a five-field line leaves the board code as it was";
    std::string out;
    j.BraceListSet(0, "C,1,0,0,0,一\r\n二");
    j.Save(out);
    EXPECT_NE(out.find(" = C,1,0,0,0,一`二\r\n"), std::string::npos) << "raw lines are one line";
}

TEST_F(SpecListTest, ProjectLinesBeyondASixteenBitCountAreDropped) {
    VQEJiku j;
    for (int i = 0; i < 32769; ++i) j.BraceListSet(0, "A,1,0,0,0,");
    EXPECT_EQ(j.BraceCount(), 32767);
    ASSERT_EQ(platform.messages->asked().size(), 1u) << "told once";
    EXPECT_NE(Boxes().find("32767"), std::string::npos);
}

TEST_F(SpecListTest, CountsClearAndResize) {
    VQEJiku j;
    for (const char* l : {"A,1,0,0,0,", "B,2,0,0,0,", "C,3,0,0,0,"}) j.BraceListSet(0, l);
    j.BraceCountClear();
    EXPECT_EQ(j.BraceCount(), 0);
    j.BraceListSet(0, "N,4,0,0,0,");
    EXPECT_EQ(j.BraceCount(), 1) << "the next store starts at entry 1";
    EXPECT_EQ(j.BraceName(1), "N");
    EXPECT_EQ(j.BraceName(2), "") << "and cuts the arrays";
    EXPECT_EQ(j.BraceName(0), "");
    EXPECT_EQ(j.BraceName(-1), "");

    j.HinBraceList(0, "H,1,0,s,0,0,0");
    j.HinBraceList(0, "I,1,0,s,0,0,0");
    j.HinBraceListReset(5);
    EXPECT_EQ(j.HinBraceCount(), 5) << "a count in use follows the array";
    EXPECT_EQ(j.HinBraceName(1), "");
    EXPECT_EQ(j.HinBraceList(5), "");
    j.HinBraceCountClear();
    j.HinBraceListReset(3);
    EXPECT_EQ(j.HinBraceCount(), 0);
    j.HinBraceList(0, "K,2,1,s,0,0,0");
    EXPECT_EQ(j.HinBraceCount(), 1);
    EXPECT_EQ(j.HinBraceList(1), "K,2,1,s,0,0,0");
}

TEST_F(SpecListTest, EmptyListsAreReadOnFirstUseAndAgainAfterAFailure) {
    const std::string vqe = dir.File("walls.vqe");
    platform.settings->Save("EWALLLIST", "FileName", vqe);
    VQEJiku j;
    EXPECT_FLOAT_EQ(j.BraceValue(1), 0.0f) << "no file yet";
    EXPECT_NE(Boxes().find("耐力壁の仕様のファイルが存在しません。"), std::string::npos);
    Write("walls.vqe", "EWALLLIST2\nメモ\n[Data]\nA,2.5,3,1,0,s\nEOF\n");
    EXPECT_FLOAT_EQ(j.BraceValue(1), 2.5f) << "the next getter tries again";
    Write("walls.vqe", "EWALLLIST2\nメモ\n[Data]\nA,1.5,3,1,0,s\nEOF\n");
    EXPECT_FLOAT_EQ(j.BraceValue(1), 2.5f) << "the file is read once";
    EXPECT_FLOAT_EQ(j.BraceValue(2), 0.0f);

    platform.settings->Save(
        "SIGUTI", "FileName",
        Write("j.vqj", "SIGUTI = SIGUTI\nメモ\n[Data]\nL字,0.65,3.4,(ろ),s\nEOF\n"));
    EXPECT_EQ(j.SigutiName(1), "L字");
    EXPECT_EQ(j.SigutiList(1), "L字,0.65,3.4,(ろ),s");

    platform.settings->Save(
        "HINBRACE", "FileName",
        Write("h.hin", "HINBRACE = HINBRACE\nメモ\n[Data]\nH,1,0,s,0,0,0\nEOF\n"));
    EXPECT_EQ(j.HinBraceName(1), "") << "quasi-walls are never read lazily";
    EXPECT_EQ(j.HinBraceCount(), 0);
}

TEST_F(SpecListTest, CurrentFileNames) {
    const std::string sample = prog.File("database/sample.vqe");
    VQEJiku j;
    const std::string held = Write("held.vqe", "EWALLLIST2\n");
    j.BraceListFileName(held);
    EXPECT_EQ(j.BraceListFileName(), held);
    std::filesystem::remove(held);
    // no settings value, the held file deleted, no sample
    EXPECT_EQ(j.BraceListFileName(), sample);
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].text,
              "耐力壁の仕様のファイルが存在しません。\r\nファイルの仕様により設定ください。");
    // the settings value comes first
    platform.settings->Save("EWALLLIST", "FileName", "/nowhere/a.vqe");
    EXPECT_EQ(j.BraceListFileName(), "/nowhere/a.vqe");
    platform.settings->DeleteKey("EWALLLIST", "FileName");
    // setters ignore a missing file and clear on an empty name
    const std::string other = Write("other.vqe", "EWALLLIST2\n");
    j.BraceListFileName(other);
    j.BraceListFileName(dir.File("missing.vqe"));
    EXPECT_EQ(j.BraceListFileName(), other);
    j.BraceListFileName("");
    EXPECT_EQ(j.BraceListFileName(), sample);

    platform.messages->Clear();
    EXPECT_EQ(j.HinBraceListFileName(), prog.File("database/sample.hin"));
    EXPECT_TRUE(platform.messages->asked().empty()) << "told only while quasi-walls count";
    j.CalcPEwall(1);
    j.HinBraceListFileName();
    EXPECT_EQ(Boxes(),
              "準耐力壁仕様ファイルが存在しません。\r\nファイルの仕様により設定ください。\n");
    platform.messages->Clear();
    EXPECT_EQ(j.SigutiListFileName(), prog.File("database/sample.vqj"));
    EXPECT_EQ(Boxes(),
              "告示１４６０ "
              "仕口の仕様のファイルが存在しません。\r\nファイルの仕様により設定ください。\n");
    // a list with entries is not told about
    platform.messages->Clear();
    j.BraceListSet(0, "A,1,0,0,0,");
    j.BraceListFileName();
    EXPECT_TRUE(platform.messages->asked().empty());
}

TEST_F(SpecListTest, JointAndHardwareListsInStep) {
    // hardware entries and no joint list: the joint list takes them, N not given
    {
        VQShd shd;
        shd.KanamonoAdd("仕様1,K1,3.4", 0);
        shd.KanamonoAdd("仕様2,K2,10", 0);
        shd.KanamonoAdd("仕様3,K3,15,2.8,(と)", 0);
        VQEJiku j(nullptr, &shd);
        EXPECT_EQ(j.VqiSigutiSet(), 3);
        ASSERT_EQ(j.SigutiCount(), 3);
        EXPECT_EQ(j.SigutiList(1), "K1,-1,3.4,-1,仕様1");
        EXPECT_EQ(j.SigutiList(3), "K3,-1,15,-1,仕様3") << "N value -1 whatever the hardware had";
    }
    // a joint list and no hardware: the hardware list takes it in the file order
    {
        VQShd shd;
        VQEJiku j(nullptr, &shd);
        j.SigutiListSet(0, "L字,0.65,3.4,(ろ),一`二");
        j.SigutiListSet(0, "引寄せ,1.8,10,(へ),s");
        EXPECT_EQ(j.VqiSigutiSet(), 2);
        ASSERT_EQ(shd.KanamonoCount(), 2);
        EXPECT_EQ(shd.KanamonoKigou(1), "L字");
        EXPECT_FLOAT_EQ(shd.KanamonoValue(1), 3.4f);
        EXPECT_EQ(shd.KanamonoKubun(2), "(へ)");
        EXPECT_EQ(shd.KanamonoSiyou(1), "一`二");
    }
    // both: the joint list keeps its N values and the hardware list follows it
    {
        VQShd shd;
        shd.KanamonoAdd("旧,旧金物,5.5", 0);
        VQEJiku j(nullptr, &shd);
        j.SigutiListSet(0, "L字,0.65,3.4,(ろ),s");
        EXPECT_EQ(j.VqiSigutiSet(), 1);
        EXPECT_EQ(j.SigutiList(1), "L字,0.65,3.4,(ろ),s");
        ASSERT_EQ(shd.KanamonoCount(), 1);
        EXPECT_EQ(shd.KanamonoKigou(1), "L字");
    }
    VQShd shd;
    VQEJiku j(nullptr, &shd);
    EXPECT_EQ(j.VqiSigutiSet(), 0);
    VQEJiku unlinked;
    EXPECT_EQ(unlinked.VqiSigutiSet(), 0);
}

TEST_F(SpecListTest, OlderWallSpecificationsBecomeListEntries) {
    VQGene gene;
    VQEJiku j;
    j.BraceListSet(0, "前,1,0,0,0,");
    j.VqiEWallSet(&gene);
    EXPECT_EQ(j.BraceName(1), "前") << "nothing to transfer: the list stays";
    gene.EwallAdd("2.5,構造用合板 大壁,合板");
    gene.EwallAdd("2,筋かい 45x90,筋かい");
    j.VqiEWallSet(&gene);
    ASSERT_EQ(j.BraceCount(), 2);
    EXPECT_EQ(j.BraceName(1), "合板");
    EXPECT_FLOAT_EQ(j.BraceValue(1), 2.5f);
    EXPECT_EQ(j.BraceSiyou(2), "筋かい 45x90");
    EXPECT_EQ(j.BraceHoukou(2), kHoukouUndefined);
    EXPECT_EQ(j.BraceKubun(2), -1);
    EXPECT_EQ(j.BraceBoard(2), 0);
    std::string out;
    j.Save(out);
    EXPECT_NE(out.find("BRACELIST = 合板,2.5,-1,-1,構造用合板 大壁\r\n"), std::string::npos);
}

TEST_F(SpecListTest, SaveWritesTheListKeys) {
    VQEJiku j;
    std::string out;
    EXPECT_EQ(j.Save(out), -1);
    EXPECT_EQ(out, "QUATEREWCHECK = False\r\n") << "the switch also without lists";

    CurrentAppType = kAppVqwood;
    VQdezeDado doc;
    doc.SetAllClass();
    doc.CalcCondition_V(5, 1);
    VQEJiku& l = *doc.VIVozorud();
    l.QuaterCheck(true);
    l.BraceListSet(0, "A,2.5,3,1,0,s");
    l.BraceListSet(0, "B,1.5,1,2,t");
    l.HinBraceList(0, "H,2.5,2,u,0,0,0");
    l.SigutiListSet(0, "K,0.65,3.4,(ろ),v");
    out.clear();
    EXPECT_EQ(l.Save(out), -1);
    EXPECT_EQ(out,
              "BRACECOUNT = 2\r\n"
              "BRACELIST = A,2.5,3,1,0,s\r\n"
              " = B,1.5,1,2,t\r\n"
              "HINBRACECOUNT = 1\r\n"
              "HINBRACELIST = H,2.5,2,u,0,0,0\r\n"
              "SIGUTICOUNT = 1\r\n"
              "SUGUTILIST = K,0.65,3.4,(ろ),v\r\n"
              "ZAISUJIKAIHOUKOU = 1\r\n"
              "QUATEREWCHECK = True\r\n");
}

TEST_F(SpecListTest, ProjectKeysSurviveOpenAndSave) {
    ASSERT_EQ(ProjectOpenFile(DataPath("specs/lists.vqi")), -1);
    auto check = [&](const char* when) {
        VQEJiku& l = Lists();
        ASSERT_EQ(l.BraceCount(), 3) << when;
        EXPECT_EQ(l.BraceName(1), "壁A") << when << ": whatever was held before";
        EXPECT_EQ(l.BraceSiyou(1), "仕様A\r\n二行目") << when;
        EXPECT_EQ(l.BraceHoukou(2), 1) << when;
        EXPECT_EQ(l.BraceKubun(2), 2) << when;
        EXPECT_EQ(l.BraceBoard(3), 11) << when;
        ASSERT_EQ(l.HinBraceCount(), 1) << when;
        EXPECT_EQ(l.HinBraceSiyou(1), "構造用合板`二行目") << when;
        ASSERT_EQ(l.SigutiCount(), 2) << when;
        // the joint entries keep their N values although older hardware lines came too
        EXPECT_EQ(l.SigutiList(1), "L字鋼板,0.65,3.4,(ろ),仕様ろ") << when;
        EXPECT_EQ(l.SigutiList(2), "引寄せ10kN,1.8,10,(へ),仕様へ`二行目") << when;
        ASSERT_EQ(Shd().KanamonoCount(), 2) << when;
        EXPECT_EQ(Shd().KanamonoKigou(2), "引寄せ10kN") << when;
        EXPECT_EQ(Shd().KanamonoKubun(1), "(ろ)") << when;
        EXPECT_TRUE(l.QuaterCheck()) << when;
        EXPECT_EQ(Document()->CalcCondition_V(5), 1) << when;
        EXPECT_EQ(Shd().KanamonoComment(), "配置基準\r\n二行目") << when;
        EXPECT_EQ(l.KanamonoComment(), "配置基準`二行目") << when;
        EXPECT_EQ(Document()->Modify(), 0) << when;
    };
    check("first open");
    const std::string first = SaveProject("a.vqh");
    const std::string text = Cp932ToUtf8(first).text;
    for (const char* line : {"\r\nBRACECOUNT = 3\r\nBRACELIST = 壁A,2.5,3,1,0,仕様A`二行目\r\n"
                             " = 壁B,1.5,1,2,仕様B\r\n = 壁C,4,3,3,11,仕様C\r\n",
                             "\r\nSUGUTILIST = L字鋼板,0.65,3.4,(ろ),仕様ろ\r\n",
                             "\r\nZAISUJIKAIHOUKOU = 1\r\nQUATEREWCHECK = True\r\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    ASSERT_EQ(ProjectOpenFile(dir.File("a.vqh")), -1);
    check("reopened");
    EXPECT_EQ(ListKeyLines(SaveProject("b.vqh")), ListKeyLines(first));
    EXPECT_TRUE(platform.messages->asked().empty()) << Boxes();
}

TEST_F(SpecListTest, EmptyEntrySurvivesTheProjectFile) {
    ASSERT_EQ(ProjectOpenFile(DataPath("specs/lists.vqi")), -1);
    ASSERT_EQ(Lists().BraceListRead(Write("a.vqe",
                                          "EWALLLIST2\nメモ\n[Data]\n"
                                          "A,2,3,1,0,s\n\nC,3,4,3,0,t\nEOF\n")),
              -1);
    SaveProject("a.vqh");
    ASSERT_EQ(ProjectOpenFile(dir.File("a.vqh")), -1);
    ASSERT_EQ(Lists().BraceCount(), 3) << "entry 3 keeps its number";
    EXPECT_EQ(Lists().BraceName(2), "");
    EXPECT_FLOAT_EQ(Lists().BraceValue(2), 0.0f);
    EXPECT_EQ(Lists().BraceName(3), "C");
    const std::string once = SaveProject("b.vqh");
    ASSERT_EQ(ProjectOpenFile(dir.File("b.vqh")), -1);
    EXPECT_EQ(ListKeyLines(SaveProject("c.vqh")), ListKeyLines(once));
}

TEST_F(SpecListTest, OlderProjectLinesAreTransferredOnOpening) {
    ASSERT_EQ(ProjectOpenFile(DataPath("specs/older.vqi")), -1);
    VQEJiku& l = Lists();
    ASSERT_EQ(l.BraceCount(), 2);
    EXPECT_EQ(l.BraceName(1), "合板");
    EXPECT_EQ(l.BraceHoukou(1), -1);
    EXPECT_EQ(l.BraceKubun(1), -1);
    ASSERT_EQ(l.SigutiCount(), 2);
    EXPECT_EQ(l.SigutiList(1), "かど金物,-1,3.4,-1,かど金物 仕様");
    EXPECT_EQ(l.SigutiList(2), "引寄せ,-1,15,-1,引き寄せ 仕様");
    EXPECT_EQ(Shd().KanamonoKubun(2), "(と)");
    EXPECT_TRUE(l.QuaterCheck()) << "files of earlier versions wrote -1";
}

TEST_F(SpecListTest, SideEndSwitchReadsAsATruthValue) {
    const std::string base = Fixture("lists.vqi");
    struct Case {
        const char* line;
        bool on;
    } cases[] = {
        {"QUATEREWCHECK = True", true},   {"QUATEREWCHECK = true", true},
        {"QUATEREWCHECK =-1", true},      {"QUATEREWCHECK = TRUE", true},
        {"QUATEREWCHECK = False", false}, {"QUATEREWCHECK =0", false},
        {"QUATEREWCHECK = false", false},
    };
    for (const Case& c : cases) {
        const std::string path =
            WriteProject("q.vqi", Replace(base, "QUATEREWCHECK = True", c.line));
        ASSERT_EQ(ProjectOpenFile(path), -1) << c.line;
        EXPECT_EQ(Lists().QuaterCheck(), c.on) << c.line;
    }
}

TEST_F(SpecListTest, OpeningFillsEmptyListsFromTheCurrentFiles) {
    Ship({"sample.vqe", "sample.hin", "sample.vqj"});
    std::string text = Fixture("lists.vqi");
    for (const char* key : {"BRACELIST", "BRACECOUNT", " = 壁", "HINBRACE", "SIGUTICOUNT",
                            "SUGUTILIST", " = 引寄せ", "VTKANAMONO ="}) {
        size_t pos;
        while ((pos = text.find(std::string("\r\n") + key)) != std::string::npos)
            text.erase(pos, text.find("\r\n", pos + 2) - pos);
    }
    ASSERT_EQ(ProjectOpenFile(WriteProject("bare.vqi", text)), -1);
    EXPECT_EQ(Lists().BraceCount(), 18);
    EXPECT_EQ(Lists().HinBraceCount(), 7);
    EXPECT_EQ(Lists().SigutiCount(), 10);
    EXPECT_EQ(Shd().KanamonoCount(), 10);
    EXPECT_TRUE(platform.messages->asked().empty()) << Boxes();
    EXPECT_EQ(Document()->Modify(), 0);

    // without any bearing-wall file the user is told after the open
    std::filesystem::remove(prog.File("database/sample.vqe"));
    ASSERT_EQ(ProjectOpenFile(WriteProject("bare.vqi", text)), -1);
    EXPECT_EQ(Lists().BraceCount(), 0);
    EXPECT_NE(Boxes().find("耐力壁仕様ファイルの存在を確認ください。"), std::string::npos);
}

TEST_F(SpecListTest, HardwareListEntries) {
    struct Case {
        const char* line;
        int16_t type;
        bool added;
        const char* kigou;
        float value;
        const char* kubun;
        const char* siyou;
    } cases[] = {
        {"仕様,旧金物,5.5", 0, true, "旧金物", 5.5f, "", "仕様"},
        {"仕様,K,15,2.8,(と)", 0, true, "K", 15.0f, "(と)", "仕様"},
        {"K,2.8,15,(と),仕様", VQShd::kJointFileOrder, true, "K", 15.0f, "(と)", "仕様"},
        {"K,2.8,15", VQShd::kJointFileOrder, false, "", 0, "", ""},
        {"a,b,c,d", 0, false, "", 0, "", ""},
        {"", 0, false, "", 0, "", ""},
        {"仕様,K,abc", 0, true, "K", 0.0f, "", "仕様"},
    };
    for (const Case& c : cases) {
        VQShd shd;
        shd.KanamonoAdd(c.line, c.type);
        EXPECT_EQ(shd.KanamonoCount(), c.added ? 1 : 0) << c.line;
        EXPECT_EQ(shd.KanamonoKigou(1), c.kigou) << c.line;
        EXPECT_FLOAT_EQ(shd.KanamonoValue(1), c.value) << c.line;
        EXPECT_EQ(shd.KanamonoKubun(1), c.kubun) << c.line;
        EXPECT_EQ(shd.KanamonoSiyou(1), c.siyou) << c.line;
    }
    VQShd shd;
    shd.KanamonoReset({"A,1,2,(は),s", "", "B,1.8,10,(へ),t"});
    EXPECT_EQ(shd.KanamonoCount(), 2);
    shd.KanamonoValue(2, 12.5f);
    shd.KanamonoValue(3, 99.0f);
    EXPECT_FLOAT_EQ(shd.KanamonoValue(2), 12.5f);
    EXPECT_FLOAT_EQ(shd.KanamonoValue(3), 0.0f);
    shd.CountClear();
    EXPECT_EQ(shd.KanamonoKigou(1), "");
    shd.KanamonoAdd("仕様,K,1", 0);
    EXPECT_EQ(shd.KanamonoKubun(1), "") << "a new entry starts empty";

    shd.KanamonoComment("一行目\r\n二行目");
    EXPECT_EQ(shd.KanamonoComment(), "一行目\r\n二行目");
    std::string out;
    shd.KanamonoCommentSave(out);
    EXPECT_EQ(out, "VTKANAMONOCOMMENT =一行目`二行目\r\n");
    VQEJiku j;
    j.KanamonoComment("一行目\r\n二行目");
    EXPECT_EQ(j.KanamonoComment(), "一行目`二行目");
}

}  // namespace
}  // namespace zel::test
