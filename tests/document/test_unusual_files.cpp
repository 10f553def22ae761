// Unusual project files through the real open and save: names with more
// than one dot, disagreeing or malformed STRUCT lines, numbers beyond their
// fields, storey counts, huge lines and many bad lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../project/project_fixture.h"
#include "app/startup.h"
#include "common/answer_window.h"
#include "common/apptype.h"
#include "common/numrules.h"
#include "document/project_open.h"
#include "document/reg_files.h"
#include "members/vqbeam.h"
#include "members/vqcolm.h"
#include "model/model_store.h"
#include "platform/encoding.h"
#include "project/project_file.h"

namespace zel::test {

namespace {

// The fixture's lines (UTF-8, without line ends).
std::vector<std::string> FixtureLines(const std::string& name) {
    std::vector<std::string> lines;
    SplitLines(Utf8(ReadFileBytes(DataPath("project/" + name))), lines);
    return lines;
}

std::string LinesJoined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\r\n";
    return Utf8ToCp932(out).text;
}

// The fixture with the line of `key` replaced (or, for an empty `value`,
// removed); extra lines go in after it.
std::string WithLine(const std::string& name, const std::string& key, const std::string& value,
                     const std::vector<std::string>& extra = {}) {
    std::vector<std::string> out;
    for (const std::string& l : FixtureLines(name)) {
        if (l.rfind(key + " =", 0) == 0) {
            if (!value.empty()) out.push_back(key + " =" + value);
            out.insert(out.end(), extra.begin(), extra.end());
        } else {
            out.push_back(l);
        }
    }
    return LinesJoined(out);
}

// Columns and beams of the model, all levels.
int32_t Members() {
    int32_t n = 0;
    for (int kind : {1, 2}) {
        const MemberArray& a = gMembers.plain[static_cast<size_t>(kind)];
        for (int level = a.LevelLo(); a.Created() && level <= a.LevelHi(); ++level)
            n += LevelCount(a, level);
    }
    return n;
}

class UnusualFileTest : public ProjectTest {
protected:
    void SetUp() override {
        ProjectTest::SetUp();
        ProjectFile() = {};
        EasyMode = 0;
        ResetAnswerWindow();
    }
    void TearDown() override {
        DocumentSet(nullptr);
        ResetAnswerWindow();
        ProjectTest::TearDown();
    }
    std::string Put(const std::string& name, const std::string& bytes) {
        const std::string path = dir.File(name);
        WriteFileBytes(path, bytes);
        return path;
    }
    // Saves the open project; the saved text (UTF-8).
    std::string SaveAs(const std::string& name) {
        std::string path = dir.File(name);
        EXPECT_EQ(Document()->Save(path), -1) << name;
        return Utf8(ReadFileBytes(path));
    }
    const std::vector<ScriptedMessages::Asked>& Asked() const { return platform.messages->asked(); }
    static RecordingAnswerWindow& Shown() {
        return dynamic_cast<RecordingAnswerWindow&>(Answers());
    }
    TempDir dir;
};

// The extension is what follows the last dot: "house.v2.vqh" is a project
// file to every check, and open → save keeps its members.
TEST_F(UnusualFileTest, DotInTheNameKeepsTheMembers) {
    const std::string path = Put("house.v2.vqh", ReadFileBytes(DataPath("project/members.vqh")));
    EXPECT_TRUE(IsProjectFileName(path));
    EXPECT_EQ(CommandLineProject("\"" + path + "\""), path);

    ASSERT_EQ(ProjectOpenFile(path), -1);
    EXPECT_EQ(Members(), 4);
    const std::string first = SaveAs("house.v2.vqh");
    EXPECT_EQ(KeyLines(first, "COLM-F").size(), 3u);
    ASSERT_EQ(ProjectOpenFile(path), -1);
    EXPECT_EQ(Members(), 4);
    const std::string second = SaveAs("house.v2.vqh");
    for (const char* key : {"COLM-F", "GERD-F", "STRUCT", "HEIGHT"})
        EXPECT_EQ(KeyLines(second, key), KeyLines(first, key)) << key;

    // The recent-files list keeps such an entry.
    platform.settings->Save("MRU", "Count", "1");
    platform.settings->Save("MRU", "F1", path);
    platform.settings->Save("MRU", "P1", "部材のある邸");
    std::vector<std::string> files, memos;
    ASSERT_GE(RegFileListRead("MRU", files, memos), 1);
    EXPECT_EQ(files[1], path);
    EXPECT_EQ(platform.settings->Get("MRU", "F1"), path);
}

// One reading of STRUCT: a line the strict reading refuses is refused
// whole, with its line number, in one box that names the file.
TEST_F(UnusualFileTest, MalformedStructIsRefusedInOneBox) {
    const struct {
        const char* value;
        const char* why;
    } cases[] = {
        {"専用住宅,3,2x,0.91,0.4", "STRUCT の混構造 \"2x\""},
        {"専用住宅,2,0,x,0.4", "STRUCT のモジュール \"x\""},
        {"専用住宅,2,0,1e39,0.4", "STRUCT のモジュール \"1e39\""},
        {"専用住宅,4,0,0.91,0.4", "STRUCT の階数 \"4\""},
        {"専用住宅,2,5,0.91,0.4", "STRUCT の混構造 \"5\""},
        {"専用住宅,2,0,0.91,0.4,99999", "STRUCT の耐火 \"99999\""},
        {"専用住宅", "STRUCT の項目の数"},
    };
    VQdezeDado* before = nullptr;
    ASSERT_EQ(ProjectOpenFile(DataPath("project/type4.vqh")), -1);
    before = Document();
    for (const auto& c : cases) {
        platform.messages->Clear();
        const std::string path = Put("bad.vqh", WithLine("type4.vqh", "STRUCT", c.value));
        EXPECT_EQ(ProjectOpenFile(path), 0) << c.value;
        EXPECT_EQ(Document(), before) << c.value;
        ASSERT_EQ(Asked().size(), 1u) << c.value;
        EXPECT_EQ(Asked()[0].text.rfind(
                      path + "\r\nﾃﾞｰﾀの読み込みに失敗しました。\r\n7 行目: " + c.why, 0),
                  0u)
            << Asked()[0].text;
        EXPECT_EQ(Asked()[0].style, kCritical);
    }
}

// A second STRUCT line does not give the model a second answer: the first
// one is taken by every reader, the second is reported with its number.
TEST_F(UnusualFileTest, SecondStructLineIsReportedAndNotTaken) {
    ErrJobStart();
    const std::string path = Put(
        "two.vqh",
        WithLine("members.vqh", "STRUCT", "専用住宅,2,0,0.91,0.4", {"STRUCT =事務所,2,1,1,0.5"}));
    ASSERT_EQ(ProjectOpenFile(path), -1);
    EXPECT_EQ(gModel.MixStructureKind, 0);
    EXPECT_FLOAT_EQ(gModel.ModuleLength, 0.91f);
    EXPECT_EQ(Members(), 4);  // no level-1 column dropped as for a mixed structure
    EXPECT_EQ(Document()->Gene()->HouseUse(), "専用住宅");
    EXPECT_NE(
        ErrCollector()->WarningError().find("8 行目: STRUCT : STRUCT の行が二つ以上あります。"),
        std::string::npos)
        << ErrCollector()->WarningError();
    const std::string saved = SaveAs("saved.vqh");
    EXPECT_EQ(KeyLines(saved, "STRUCT"), std::vector<std::string>{"STRUCT =専用住宅,2,0,0.91,0.4"});
    EXPECT_TRUE(platform.messages->asked().empty());  // no module or structure question
    ErrCollectorResetForTest();
}

// Values beyond their field refuse their line, with its number: nothing is
// stored that a save could not write back ("Infinity", a 16-bit wrap).
TEST_F(UnusualFileTest, NumbersOutOfTheirRangeAreRefusedByLine) {
    const struct {
        const char* key;
        const char* value;
        const char* line;
    } cases[] = {
        {"HEIGHT", "0.4,2.9,1e39,2.7", "10 行目: HEIGHT : 3 番目の値 1e39 は範囲外です"},
        {"YANE", "1e39,1,1.2", "11 行目: YANE : 1 番目の値 1e39 は範囲外です"},
        {"YANE", "4,1,-5e38", "11 行目: YANE : 3 番目の値 -5e38 は範囲外です"},
        // A field its rule refuses is told before a value out of range.
        {"YANE", "1e39,abc,1.2", "11 行目: YANE : 2 番目の値 abc は数値ではありません"},
        {"SZONE", "1,30,20,99991,70,35,1",
         "14 行目: SZONE : 多雪地域 [SZONE 4番目] が範囲外です (99991 : 0～9)"},
        {"EZONE", "東京都,70000,1,0.2", "12 行目: EZONE : 値が範囲外です: 70000"},
        {"CALCHEIGHT", "9.2,1e40,8.6,9.8", "15 行目: CALCHEIGHT : 2 番目の値 1e40 は範囲外です"},
    };
    ASSERT_EQ(ProjectOpenFile(DataPath("project/type4.vqh")), -1);
    const std::string reference = SaveAs("reference.vqh");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        ResetAnswerWindow();
        const std::string path = Put("range.vqh", WithLine("type4.vqh", c.key, c.value));
        ASSERT_EQ(ProjectOpenFile(path), -1);
        ASSERT_EQ(Shown().shown.size(), 1u);
        EXPECT_NE(Shown().shown[0].text.find(c.line), std::string::npos) << Shown().shown[0].text;
        const std::string first = SaveAs("first.vqh");
        EXPECT_EQ(first.find("Infinity"), std::string::npos);
        EXPECT_EQ(first.find("99991"), std::string::npos);
        ASSERT_EQ(ProjectOpenFile(dir.File("first.vqh")), -1);
        EXPECT_EQ(SaveAs("second.vqh"), first);
    }
    // The storey heights of the refused HEIGHT line stay as the reset left them.
    const std::string path = Put("h.vqh", WithLine("type4.vqh", "HEIGHT", "0.4,2.9,1e39,2.7"));
    ASSERT_EQ(ProjectOpenFile(path), -1);
    EXPECT_FLOAT_EQ(Document()->Gene()->FLHeight(1), 0.0f);
    EXPECT_EQ(gModel.StoreyCount, 3);
}

// A value past the fields a key's line holds is read by no one: out of any
// range, it costs the line nothing, while the same value in a field that
// holds a number refuses it.
TEST_F(UnusualFileTest, AValuePastTheLineIsNotHeldToARange) {
    const struct {
        const char* value;
        bool refused;
    } cases[] = {
        {"1,5,1.5,1e39", false},  // KISO holds three values
        {"1,5,1e39", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        ResetAnswerWindow();
        const std::string path = Put("past.vqh", WithLine("type4.vqh", "KISO", c.value));
        ASSERT_EQ(ProjectOpenFile(path), -1);
        bool named = false;
        for (const auto& s : Shown().shown)
            named = named || s.text.find("1e39") != std::string::npos;
        EXPECT_EQ(named, c.refused);
        if (!c.refused) {
            EXPECT_EQ(KeyLines(SaveAs("past_saved.vqh"), "KISO"),
                      std::vector<std::string>{"KISO =1,5,1.5"});
        }
    }
}

// The storey count saved is the one the open checked, whatever the number
// of HEIGHT values: a file the program writes always reopens.
TEST_F(UnusualFileTest, SavedStoreyCountReopens) {
    const struct {
        const char* fixture;
        const char* height;
        int16_t storeys;
        const char* savedHeight;
    } cases[] = {
        {"type4.vqh", "0.4", 3, "HEIGHT =0.4,0,0,0"},
        {"type1.zah", "0.4,2.9,2.8,2.7", 2, "HEIGHT =0.4,2.9,2.8"},
        {"members.vqh", "0.4,2.9", 2, "HEIGHT =0.4,2.9,0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fixture) + " " + c.height);
        ResetAnswerWindow();
        const std::string ext = std::string(c.fixture).substr(std::string(c.fixture).find('.'));
        const std::string path = Put("h" + ext, WithLine(c.fixture, "HEIGHT", c.height));
        ASSERT_EQ(ProjectOpenFile(path), -1);
        EXPECT_EQ(gModel.StoreyCount, c.storeys);
        ASSERT_EQ(Shown().shown.size(), 1u);
        EXPECT_NE(Shown().shown[0].text.find("10 行目: HEIGHT の値の数が階数"), std::string::npos)
            << Shown().shown[0].text;
        const std::string first = SaveAs("first" + ext);
        EXPECT_EQ(KeyLines(first, "HEIGHT"), std::vector<std::string>{c.savedHeight});
        EXPECT_NE(KeyLines(first, "STRUCT")[0].find("," + std::to_string(c.storeys) + ","),
                  std::string::npos);
        platform.messages->Clear();
        ASSERT_EQ(ProjectOpenFile(dir.File("first" + ext)), -1) << Asked().size();
        EXPECT_EQ(gModel.StoreyCount, c.storeys);
        const std::string second = SaveAs("second" + ext);
        for (const char* key : {"STRUCT", "HEIGHT"})
            EXPECT_EQ(KeyLines(second, key), KeyLines(first, key)) << key;
    }
}

// A STRUCT line without the module leaves the model's own in force; the
// save writes that one, so the file reopens.
TEST_F(UnusualFileTest, SavedModuleIsTheOneInForce) {
    const std::string path = Put("nomodule.vqh", WithLine("members.vqh", "STRUCT", "専用住宅,2"));
    ASSERT_EQ(ProjectOpenFile(path), -1);
    EXPECT_FLOAT_EQ(gModel.ModuleLength, 0.91f);
    const std::string first = SaveAs("first.vqh");
    EXPECT_EQ(KeyLines(first, "STRUCT"), std::vector<std::string>{"STRUCT =専用住宅,2,0,0.91,0"});
    ASSERT_EQ(ProjectOpenFile(dir.File("first.vqh")), -1) << Asked().size();
    EXPECT_EQ(Members(), 4);
}

// The beams' species of a level is also the species under the columns of
// that storey, whatever the order of the two lines in the file; a level
// without a species leaves the columns' own (found by the fuzz target).
// Either way the save is a fixed point.
TEST_F(UnusualFileTest, BeamAndColumnSpeciesReadTheSameInAnyOrder) {
    const struct {
        std::vector<std::string> lines;
        int16_t storey2;
    } cases[] = {
        {{"VQCOLM_KaiMat =1,2,1,2", "VQGIRDJYUSYU =0,0,0"}, 2},
        {{"VQGIRDJYUSYU =1,3,5", "VQCOLM_KaiMat =1,2,1,2"}, 1},
        {{"VQCOLM_KaiMat =1,2,1,2", "VQGIRDJYUSYU =1,3,5"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines[0]);
        const std::string path =
            Put("species.vqh", WithLine("members.vqh", "ZONINGDIM", " 0", c.lines));
        ASSERT_EQ(ProjectOpenFile(path), -1);
        EXPECT_EQ(Document()->VQColm()->GirdKaiMaterial(2), c.storey2);
        const std::string first = SaveAs("first.vqh");
        ASSERT_EQ(ProjectOpenFile(dir.File("first.vqh")), -1);
        EXPECT_EQ(Document()->VQColm()->GirdKaiMaterial(2), c.storey2);
        EXPECT_EQ(SaveAs("second.vqh"), first);
    }
}

// A diaphragm check that is not left out takes the detailed end-joint
// method also when the file has no HORIZONCALC line after its CALCDATA
// (found by the fuzz target); the save is a fixed point.
TEST_F(UnusualFileTest, EndJointMethodFollowsTheDiaphragmCheckWithoutItsLine) {
    const std::string path =
        Put("calc.vqh", WithLine("members.vqh", "ZONINGDIM", " 0",
                                 {"CALCDATA =0,5, 0, 0, 0, 1, 0, 1,0,0, 0,1,0,0,0,0,1"}));
    ASSERT_EQ(ProjectOpenFile(path), -1);
    EXPECT_EQ(Document()->CalcCondition_Horizon(), 0);
    EXPECT_EQ(Document()->CalcCondition_H(), 1);
    const std::string first = SaveAs("first.vqh");
    ASSERT_EQ(ProjectOpenFile(dir.File("first.vqh")), -1);
    EXPECT_EQ(SaveAs("second.vqh"), first);
}

// Axis positions are worked out in millimetres: spacings a save writes read
// back to the same positions, far from the origin too; positions beyond
// what a single holds to the millimetre are refused (found by the fuzz
// target).
TEST_F(UnusualFileTest, AxisSpacingsReadBackFarFromTheOrigin) {
    std::string bytes = WithLine("members.vqh", "XMODULE", " 7,1.365");
    bytes.replace(bytes.find("OFFSET = 1.82,1.82"), 18, "OFFSET = 455,1.82");
    const std::string path = Put("far.vqh", bytes);
    ASSERT_EQ(ProjectOpenFile(path), -1);
    const std::string first = SaveAs("first.vqh");
    EXPECT_EQ(KeyLines(first, "XMODULE"), std::vector<std::string>{"XMODULE = 7,1.365"});
    ASSERT_EQ(ProjectOpenFile(dir.File("first.vqh")), -1);
    EXPECT_EQ(SaveAs("second.vqh"), first);

    platform.messages->Clear();
    const std::string far = Put("farther.vqh", WithLine("members.vqh", "OFFSET", " 1990,0"));
    EXPECT_EQ(ProjectOpenFile(far), 0);
    ASSERT_EQ(Asked().size(), 1u);
    EXPECT_NE(Asked()[0].text.find("軸の位置が 2000 m を超えるため軸を設定できません。"),
              std::string::npos);
}

// A line longer than any the program writes is refused before it is split;
// a failed open says why once, naming the file.
TEST_F(UnusualFileTest, FailedOpenShowsOneBoxWithTheReason) {
    const std::string huge = "XMODULE = " + std::string(2u << 20, '1');
    const struct {
        std::string name, bytes, reason;
    } cases[] = {
        {"huge.vqh", WithLine("members.vqh", "XMODULE", "", {huge}), "22 行目: 行が長すぎます。"},
        {"cut.vqh", ReadFileBytes(DataPath("project/truncated.vqh")),
         "ファイルが途中で切れています。"},
        {"nostruct.vqh", WithLine("type4.vqh", "STRUCT", ""), "STRUCT の行がありません。"},
        {"notvqwood.vqh", "KEY =VQWOOD\r\nSTRUCT =a,2,0,0.91,0\r\n",
         "ｱﾌﾟﾘｹｰｼｮﾝのファイルではないか、破損しています。"},
        {"unknown.vqh", ReadFileBytes(DataPath("project/unknown_first_line.vqh")),
         "ｱﾌﾟﾘｹｰｼｮﾝのファイルではないか、破損しています。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform.messages->Clear();
        const std::string path = Put(c.name, c.bytes);
        EXPECT_EQ(ProjectOpenFile(path), 0);
        ASSERT_EQ(Asked().size(), 1u);
        EXPECT_EQ(Asked()[0].text, path + "\r\nﾃﾞｰﾀの読み込みに失敗しました。\r\n" + c.reason);
        EXPECT_EQ(Asked()[0].title, "ZEL-WOOD3ファイル読み込み");
    }
}

// Lines skipped during an open are collected and shown once, also without
// a running command, and also when there are very many.
TEST_F(UnusualFileTest, SkippedLinesAreShownOnce) {
    std::vector<std::string> bad;
    for (int i = 0; i < 40000; ++i)
        bad.push_back("COLM-F =1,2,x" + std::to_string(i) + ",0,0,0,0,0,0");
    const std::string path = Put("many.vqh", WithLine("members.vqh", "GERDDIM", " 10", bad));
    ASSERT_EQ(ProjectOpenFile(path), -1);
    EXPECT_EQ(Members(), 4);
    ASSERT_EQ(Shown().shown.size(), 1u);
    const std::string& text = Shown().shown[0].text;
    EXPECT_EQ(text.rfind(path + " の次の行は読み込めませんでした。\r\n", 0), 0u);
    EXPECT_NE(text.find("部材ﾃﾞｰﾀ読込 : 32 行目 数値でない値があるため読み飛ばしました。"),
              std::string::npos);
    EXPECT_NE(text.find("ほか 39900 行"), std::string::npos);
    EXPECT_TRUE(Asked().empty());

    // With a command running, the same text goes to its collector once.
    ErrJobStart();
    ResetAnswerWindow();
    ASSERT_EQ(ProjectOpenFile(path), -1);
    EXPECT_TRUE(Shown().shown.empty());
    EXPECT_NE(ErrCollector()->WarningError().find("ほか 39900 行"), std::string::npos);
    ErrCollectorResetForTest();
}

}  // namespace
}  // namespace zel::test

namespace zel::test {
namespace {

// The column lines are taken whole or not at all: a letter in a number, too
// few values or a storey the building lacks leave every value as it was,
// and the line is named among the skipped ones.
TEST_F(UnusualFileTest, ColumnLinesAreTakenWholeOrNotAtAll) {
    const struct {
        const char* key;
        const char* value;
        bool warned;
    } cases[] = {
        {"VQCOLM", "すぎ,120,120,べいまつ,,25,80,2.9,1.5,2,x.8,1.4,1.9,2.7,1.3,1.8", true},
        {"VQCOLM2", "120,25,80,120,abc,80,120,25,80", true},
        {"VQCOLM2", "120,25,80", true},  // too few values: named, the defaults stay
        {"VQCOLM3", "2,2,y", true},
        {"VQCOLM_KaiMat", "2,3,2", true},
        {"VQCOLM_KaiMat", "2,3,2,3,x,3", true},
        {"VQCOLMNG", "5,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25", true},
        {"VQCOLMNG", "1,0,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25", true},
        {"VQCOLMNG", "1,1,2,3,4,5,6,7,8,9,q,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25", true},
        {"VQCOLM_DodaiFmCheck", "1x", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " =" + c.value);
        ResetAnswerWindow();
        ASSERT_EQ(ProjectOpenFile(Put("c.vqh", WithLine("type4.vqh", c.key, c.value))), -1);
        VQdezeDado& d = *Document();
        zel::VQColm& colm = *d.VQColm();
        const std::string key = c.key;
        bool named = false;
        for (const std::string& w : d.SectionWarnings())
            named = named || w.find(key + " =" + c.value) != std::string::npos;
        EXPECT_EQ(named, c.warned);
        // The values the fixture's other lines give, or the defaults.
        if (key == "VQCOLM") {
            EXPECT_EQ(colm.ColmB(), 0.0f);
            EXPECT_EQ(colm.HozoB(), 30);
            EXPECT_EQ(colm.GirdHei(1), 0.0f);
            EXPECT_EQ(colm.ColmQw(2), 0.0f);
        } else {
            EXPECT_EQ(colm.ColmB(), 105.0f);
            EXPECT_FLOAT_EQ(colm.GirdHei(2), 0.3f);
        }
        if (key == "VQCOLM2") {
            EXPECT_EQ(colm.ColmKaiB(1), 105);
            EXPECT_EQ(colm.HozoKaiB(2), 30);
            EXPECT_EQ(colm.HozoKaiD(3), 90);
        }
        if (key == "VQCOLM3") {
            EXPECT_EQ(colm.ColmKaiMaterial(2), 1);  // from VQCOLM_KaiMat
        }
        if (key == "VQCOLM_KaiMat") {
            EXPECT_EQ(colm.ColmKaiMaterial(1), 1);  // from VQCOLM3
            EXPECT_NE(colm.GirdKaiMaterial(1), 3);
        }
        if (key == "VQCOLMNG") {
            EXPECT_EQ(colm.OptionOutCount(), 0);
        }
        if (key == "VQCOLM_DodaiFmCheck") {
            EXPECT_EQ(colm.DodaiFmCheck(), 0);
        }
    }
}

// At open the listed columns take their positions in the plan: column 1
// of storey 1 stands at (0.91, 0.91), column 2 at (2.73, 0.91).
TEST_F(UnusualFileTest, ListedColumnsTakeTheirPlanPositions) {
    const std::string zeros = ",0,0,0,0,0,0,0,0,0,0,0,0,0";  // values 11..23
    ASSERT_EQ(ProjectOpenFile(Put("c.vqh", WithLine("members.vqh", "COLMVERSION", "2009",
                                                    {"VQCOLMNG =1,1,105,105,1,0,1,30,90,-1" + zeros +
                                                         ",5,5,0",
                                                     " =1,2,105,105,1,0,1,30,90,-1" + zeros +
                                                         ",0,0,0"}))),
              -1);
    zel::VQColm& colm = *Document()->VQColm();
    ASSERT_EQ(colm.OptionOutCount(), 2);
    EXPECT_FLOAT_EQ(static_cast<float>(colm.RegColmData(24, 1, 1)), 0.91f);
    EXPECT_FLOAT_EQ(static_cast<float>(colm.RegColmData(25, 1, 1)), 0.91f);
    EXPECT_FLOAT_EQ(static_cast<float>(colm.RegColmData(24, 1, 2)), 2.73f);
    EXPECT_EQ(colm.NGdataColmPosCheck(), 0);
}

// A column line longer than a record gives one record of its first 26
// values, and the file reads on; NG bits beyond a float's whole numbers
// (the slenderness bit with others) come back whole and are written so.
TEST_F(UnusualFileTest, ColumnListLinesKeepTheRecordAndItsBits) {
    std::string longLine = "1,1";
    for (int i = 3; i <= 40; ++i) longLine += "," + std::to_string(i);
    const std::string bits = std::to_string((1 << 24) | 3);
    std::string big = "2,4,105,105,1,0,3,30,90," + bits;
    for (int i = 11; i <= 26; ++i) big += "," + std::string(i == 15 ? bits : "0");
    ResetAnswerWindow();
    ASSERT_EQ(ProjectOpenFile(Put("c.vqh", WithLine("type4.vqh", "VQCOLMNG", longLine,
                                                    {" =" + big}))),
              -1);
    zel::VQColm& colm = *Document()->VQColm();
    ASSERT_EQ(colm.OptionOutCount(), 2);
    EXPECT_EQ(colm.RegColmData(26, 1, 1), 26.0);
    EXPECT_EQ(colm.RegColmData(10, 2, 4), double((1 << 24) | 3));
    EXPECT_EQ(colm.RegColmData(15, 2, 4), double((1 << 24) | 3));
    EXPECT_EQ(colm.ColmKaiMaterial(2), 1);  // a later line of the fixture
    const std::string saved = SaveAs("d.vqh");
    EXPECT_NE(saved.find(" =" + big + "\r\n"), std::string::npos);
}

// The column check stores each storey's wind width and coefficient with
// no beam depth set: they read back, and the line saves as it was read.
TEST_F(UnusualFileTest, ColumnStoreyValuesReadBackWithoutBeamDepth) {
    const std::string line = "すぎ,105,105,べいまつ,,30,90,0.000,1.820,0.900,0.000,2.730,0.900,"
                             "0.150,0.000,0.000";
    ASSERT_EQ(ProjectOpenFile(Put("c.vqh", WithLine("type4.vqh", "VQCOLM", line))), -1);
    zel::VQColm& colm = *Document()->VQColm();
    EXPECT_EQ(colm.GirdHei(1), 0.0f);
    EXPECT_FLOAT_EQ(colm.ColmQw(1), 1.82f);
    EXPECT_FLOAT_EQ(colm.ColmQc(2), 0.9f);
    EXPECT_FLOAT_EQ(colm.GirdHei(3), 0.15f);
    EXPECT_EQ(colm.ColmQw(3), 0.0f);
    EXPECT_NE(SaveAs("d.vqh").find("\r\nVQCOLM =" + line + "\r\n"), std::string::npos);
}

// Beam lines the reader cannot use, read after the fixture's own: the beam
// settings stay as those give them and the rest of the file is read.
TEST_F(UnusualFileTest, BeamLinesOfTheWrongShapeAreLeftOut) {
    ASSERT_EQ(ProjectOpenFile(DataPath("project/type4.vqh")), -1);
    const std::string reference = SaveAs("reference.vqh");
    for (const char* bad : {"VQGIRD =x,,y,z", "VQGIRD =2,2G1,1,1,5,1,1,120",
                            "VQGIRDMINB =120,135", "VQGIRDMINB =120,135,150,165",
                            "VQGIRDDELTA =abc", "WINDBEAM =2,1,1"}) {
        SCOPED_TRACE(bad);
        ResetAnswerWindow();
        const std::string text =
            WithLine("type4.vqh", "VQGIRDSTRESSMINVALUE", "0.5", {bad});
        ASSERT_EQ(ProjectOpenFile(Put("g.vqh", text)), -1);
        const zel::VQBeam& b = *Document()->VQGird();
        EXPECT_EQ(b.Count(), 0);
        EXPECT_EQ(b.WindBeamCount(), 0);
        EXPECT_EQ(b.KaiB(2), 105);
        EXPECT_EQ(b.KaiD(3), 180);
        EXPECT_EQ(b.Delta(0), 600);
        const std::string saved = SaveAs("g2.vqh");
        EXPECT_TRUE(saved == reference) << saved.size() << " bytes against " << reference.size();
    }
}

// A beam line of the older layout, without the number of its member (nine
// values), reads to the number a save writes: the name's, or for a name
// without one the 0 of a member not yet found. Saved twice, it is the
// same, and the beam design finds the registration under that number.
TEST_F(UnusualFileTest, NineValueBeamLineSavesTheSameTwice) {
    const struct {
        const char* line;
        const char* saved;
        int32_t number;
    } cases[] = {
        {"2,G2,1.82,6,0,4,15,0,0", "VQGIRD =2,G2,1.82,6,0,4,15,0,0,2", 2},
        {"3,3CG4,1.82,1.82,1.82,0.91,3,105,180", "VQGIRD =3,3CG4,1.82,1.82,1.82,0.91,3,105,180,-4",
         -4},
        {"2,梁,1.82,6,0,4,15,0,0", "VQGIRD =2,梁,1.82,6,0,4,15,0,0,0", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string text = WithLine("type4.vqh", "VQGIRDSTRESSMINVALUE", "1,1,1,1,1,1",
                                          {std::string("VQGIRD =") + c.line});
        ASSERT_EQ(ProjectOpenFile(Put("old.vqh", text)), -1);
        const std::string first = SaveAs("first.vqh");
        EXPECT_EQ(KeyLines(first, "VQGIRD"), std::vector<std::string>{c.saved});
        ASSERT_EQ(ProjectOpenFile(dir.File("first.vqh")), -1);
        const std::string second = SaveAs("second.vqh");
        EXPECT_EQ(KeyLines(second, "VQGIRD"), std::vector<std::string>{c.saved});
        EXPECT_TRUE(second == first);
        const std::vector<std::string> v = SplitFields(c.line);
        EXPECT_EQ(Document()->VQGird()->DataIndex(static_cast<int16_t>(Val(v[0])), Val(v[2]),
                                                  Val(v[3]), Val(v[4]), Val(v[5]), c.number),
                  1);
    }
}

// Every reader of the open passes over the runs of member records and
// reads on after them: a line between two runs and lines after the last
// are read, and a line that is not read is named by its own number (the
// fixture's 32 lines, one put in after line 30 and four after the end).
TEST_F(UnusualFileTest, LinesBetweenAndAfterMemberRunsAreReadAndNamed) {
    std::vector<std::string> lines = FixtureLines("members.vqh");
    ASSERT_EQ(lines.size(), 32u);
    ASSERT_EQ(lines[29].rfind("COLM-F =", 0), 0u);
    lines.insert(lines.begin() + 30, "EASYZH =1");  // line 31, before GERDDIM
    for (const char* l : {"ZZUNKNOWN =1", "HEIGHT =0.4,2.9,1e39", "HEIGHT =0.4,2.9,2.8",
                          "WINDCALCANS_REI =0,0,0,0,0,0,0,0,0,0,0,x"})
        lines.push_back(l);  // lines 34 to 37
    const std::string path = Put("runs.vqh", LinesJoined(lines));
    ASSERT_EQ(ProjectOpenFile(path), -1);
    EXPECT_EQ(EasyMode, 1);
    EXPECT_EQ(Members(), 4);
    const std::vector<std::string> w = Document()->ReadWarnings();
    std::string all;
    for (const std::string& t : w) all += t + "\n";
    for (const std::string& want :
         {std::string("34 行目: ZZUNKNOWN : 読み込むことのできないキーです\n"),
          std::string("35 行目: HEIGHT : 3 番目の値 1e39 は範囲外です\n"),
          std::string("36 行目: HEIGHT : HEIGHT の行が二つ以上あります\n"),
          std::string("37 行目: 計算データの行を読み飛ばしました（")})
        EXPECT_NE(all.find(want), std::string::npos) << want << "in:\n" << all;
    // Nothing else: the lines of the file as written are read.
    for (const std::string& t : w)
        EXPECT_TRUE(t.rfind("34 行目", 0) == 0 || t.rfind("35 行目", 0) == 0 ||
                    t.rfind("36 行目", 0) == 0 || t.rfind("37 行目", 0) == 0)
            << t;
}

}  // namespace
}  // namespace zel::test
