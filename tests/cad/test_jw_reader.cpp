// The Jw_cad reader: layer groups, layers, circles and line records to
// members; refusals that leave the project as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "cad/jwcad.h"
#include "drawing_read_fixture.h"

namespace zel::test {
namespace {

class JwReadTest : public DrawingReadTest {
protected:
    // Exchange files are CP932.
    std::string Write(const std::string& name, const std::string& utf8) {
        const Conversion c = Utf8ToCp932(utf8);
        return DrawingReadTest::Write(name, c.ok ? c.text : utf8);
    }
};

// An exchange file as Jw_cad hands it back.
std::string Jw(const std::string& body) { return "hq\r\n" + body; }

TEST_F(JwReadTest, CommandsGiveLevelKindAndMembers) {
    struct Case {
        const char* what;
        std::string body;
        int kind, level;  // kind 0: nothing read
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    };
    const Case cases[] = {
        {"a beam of level 2", "lg2\r\nly1\r\n1000 0 1000 5460", kind::kGird, 2, 1.0f, 0.0f, 1.0f,
         5.46f},
        {"ly1 1 (two fields) changes nothing", "lg2\r\nly1 1\r\n1000 0 1000 5460", 0, 0},
        {"lynﾊﾘ2 changes nothing", "lg2\r\nly5\r\nlynﾊﾘ2\r\n1000 0 1000 5460", kind::kWall, 2, 1.0f,
         0.0f, 1.0f, 5.46f},
        {"lt9 suppresses the line records", "lg2\r\nly1\r\nlt9\r\n1000 0 1000 5460", 0, 0},
        {"a following ly2 imports again",
         "lg2\r\nly1\r\nlc9\r\n1000 0 1000 5460\r\nly2\r\n910 910 2730 910", kind::kCgrd, 2, 0.91f,
         0.91f, 2.73f, 0.91f},
        {"a column circle on level 1", "lg1\r\nly0\r\nci 910 910 105", kind::kColm, 1, 0.91f,
         0.91f},
        {"no column on level 4", "lg4\r\nly0\r\nci 910 910 105", 0, 0},
        {"a strut circle on level 3", "lg3\r\nlyB\r\nci 910 1820 105", kind::kTuka, 3, 0.91f,
         1.82f},
        {"three or five numbers are no line", "lg2\r\nly1\r\n1000 0 1000\r\n1000 0 1000 5460 1", 0,
         0},
        {"no level yet", "ly1\r\n1000 0 1000 5460", 0, 0},
        {"a layer of two digits is no layer", "lg2\r\nly13\r\n1000 0 1000 5460", 0, 0},
        {"a bearing wall on level 3 is outside its levels", "lg4\r\nly3\r\n1000 0 1000 5460", 0, 0},
        {"other commands are passed over",
         "hs 50 50\r\ncn2\r\nch 1 2 1000 0 \"文字\r\npt 1 2\r\n# memo\r\nlg1\r\nly3\r\n910 910 910 "
         "1820",
         kind::kEwall, 1, 0.91f, 0.91f, 0.91f, 1.82f},
    };
    for (const Case& c : cases) {
        ModelInit(1);
        const std::string path = Write("jwtovq.vqj", Jw(c.body));
        jwcad jw;
        // A file without a member is refused.
        EXPECT_EQ(jw.DataRead(path), c.kind == 0 ? 0 : -1) << c.what;
        const std::vector<MemberRow> all = AllMembers();
        if (c.kind == 0) {
            EXPECT_TRUE(all.empty()) << c.what;
            EXPECT_NE(jw.LastError().find("部材がありません"), std::string::npos) << c.what;
            continue;
        }
        ASSERT_EQ(all.size(), 1u) << c.what;
        EXPECT_EQ(std::get<0>(all[0]), c.kind) << c.what;
        EXPECT_EQ(std::get<1>(all[0]), c.level) << c.what;
        // Drawing (0, 0) is the grid origin, two modules from axis 0.
        EXPECT_NEAR(std::get<3>(all[0]), c.x1 + 1.82f, 1e-5) << c.what;
        EXPECT_NEAR(std::get<4>(all[0]), c.y1 + 1.82f, 1e-5) << c.what;
        if (c.kind != kind::kColm && c.kind != kind::kTuka) {
            EXPECT_NEAR(std::get<5>(all[0]), c.x2 + 1.82f, 1e-5) << c.what;
            EXPECT_NEAR(std::get<6>(all[0]), c.y2 + 1.82f, 1e-5) << c.what;
        }
    }
    EXPECT_TRUE(Asked().empty()) << Asked().front().text;
}

TEST_F(JwReadTest, TheFirstLineMustBeHq) {
    const std::string upper = Write("a.vqj", "HQ\r\nlg1\r\nly0\r\nci 910 910 105\r\n");
    jwcad jw;
    EXPECT_EQ(jw.DataRead(upper), -1);
    EXPECT_EQ(AllMembers().size(), 1u);
    const std::vector<MemberRow> before = AllMembers();
    const std::string other = Write("b.vqj", "hs 50\r\nlg1\r\nly0\r\nci 1820 910 105\r\n");
    EXPECT_EQ(jw.DataRead(other), 0);
    ASSERT_EQ(Asked().size(), 1u);
    EXPECT_EQ(Asked()[0].text, other + "は、JW からのファイルではありません。");
    EXPECT_EQ(AllMembers(), before);
}

// The reader shows no box of its own (the command does, with the reason).
TEST_F(JwReadTest, BrokenFilesAreRefusedWithTheirReasonAndChangeNothing) {
    SomeMembers();
    const std::vector<MemberRow> before = AllMembers();
    // Lines 2 to 4: a column of level 1.
    const std::string members = "lg1\r\nly0\r\nci 910 910 105\r\n";
    ::mkfifo(dir.File("fifo.vqj").c_str(), 0600);
    std::filesystem::create_directory(dir.File("folder.vqj"));
    struct Case {
        const char* what;
        std::string bytes;
        const char* why;
        const char* name = "jwtovq.vqj";  // an entry made above when not written
    };
    const Case cases[] = {
        {"empty", "", "ファイルが空です。"},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + Jw(members), "UTF-8 のファイルです"},
        {"UTF-16", std::string("\xFF\xFEh\0q\0\r\0\n\0", 10), "UTF-16 のファイルです"},
        {"a NUL byte", Jw(members + std::string("ci 1\0 2 3", 10)), "5 行目に NUL 文字があります"},
        {"binary", std::string("hq\r\n\0\xff\xfe", 7), "2 行目に NUL 文字があります"},
        {"not CP932", Jw(members + "ch 0 0 1 0 \"\x82"),
         "5 行目に CP932 の文字でないバイトがあります"},
        {"a line of 100 000 characters", Jw(members + std::string(100000, '1')),
         "5 行目が長すぎます（4096 バイトまで）"},
        {"hp cut short", Jw(members + "hp 1 2 3"),
         "5 行目の項目が足りません（hp は 5 項目必要です）。"},
        {"hn cut short", Jw(members + "hn 1"),
         "5 行目の項目が足りません（hn は 3 項目必要です）。"},
        {"a number beyond a single",
         Jw(members + "lg2\r\nly1\r\n1" + std::string(39, '0') + " 0 1000 0"),
         "7 行目の数値 \"1000"},
        {"a point beyond the plan", Jw(members + "lg2\r\nly1\r\n2000001 0 1000 0"),
         "7 行目の数値 \"2000001\" が範囲外です（±2000000 mm まで）"},
        {"a reference point beyond the plan", Jw(members + "hp 0 0 -3e6 0"),
         "5 行目の数値 \"-3e6\" が範囲外です"},
        {"a circle at no number", Jw(members + "ci NaN 910 105"),
         "5 行目の値 \"NaN\" は数値ではありません。"},
        {"a line end at infinity", Jw(members + "lg2\r\nly1\r\n0 0 -inf 0"),
         "7 行目の値 \"-inf\" は数値ではありません。"},
        {"a reference point in hex", Jw(members + "hp 0 0 0 0x10"),
         "5 行目の値 \"0x10\" は数値ではありません。"},
        {"no member", Jw("lg5\r\nly0\r\nci 910 910 105\r\nlg1\r\nly9\r\n910 0 910 910\r\n"),
         "部材がありません"},
        {"a folder in its place", "", "はフォルダーです。", "folder.vqj"},
        {"a pipe in its place", "", "は通常のファイルではありません", "fifo.vqj"},
    };
    for (const Case& c : cases) {
        std::string path = dir.File(c.name);
        if (std::string(c.name) == "jwtovq.vqj") path = DrawingReadTest::Write(c.name, c.bytes);
        jwcad jw;
        EXPECT_EQ(jw.DataRead(path), 0) << c.what;
        EXPECT_NE(jw.LastError().find(c.why), std::string::npos)
            << c.what << ": " << jw.LastError();
        EXPECT_EQ(AllMembers(), before) << c.what;
    }
    EXPECT_TRUE(Asked().empty());
}

// Groups 1 to 4 are the levels; any other group ends the level until the
// next one, so what is drawn there is no member of the level before.
TEST_F(JwReadTest, OnlyGroupsOneToFourGiveALevel) {
    struct Case {
        const char* before;  // the group (and layer) before
        const char* group;   // the line under test
        int level;           // of the column that follows; 0 none
    };
    const Case cases[] = {
        {"lg1", "lg0", 0},   {"lg3", "lg5", 0}, {"lg3", "lgF", 0}, {"lg3", "lg12", 0},
        {"lg3", "lg2", 2},   {"lg2", "lg1", 1}, {"lg1", "lg", 0},  {"lg2", "lgn0", 2},
        {"lg2", "lg0 1", 2}, {"lg0", "LG2", 2},
    };
    for (const Case& c : cases) {
        ModelInit(1);
        const std::string path =
            Write("jwtovq.vqj", Jw(std::string(c.before) + "\r\nly0\r\n" + c.group +
                                   "\r\nci 910 910 105\r\n"
                                   "lg2\r\nly1\r\n910 910 1820 910\r\n"));
        jwcad jw;
        ASSERT_EQ(jw.DataRead(path), -1) << c.group << ": " << jw.LastError();
        int32_t columns = 0;
        for (int lv = 1; lv <= 3; ++lv) {
            const int32_t n = MemberCount(kind::kColm, lv);
            columns += n;
            EXPECT_EQ(n, lv == c.level ? 1 : 0) << c.before << " " << c.group << " level " << lv;
        }
        EXPECT_EQ(columns, c.level == 0 ? 0 : 1) << c.group;
    }
    // A beam drawn in group 5 after level 3 stays out of level 3.
    ModelInit(1);
    const std::string beams =
        Write("jwtovq.vqj", Jw("lg3\r\nly1\r\n910 910 1820 910\r\nlg5\r\nly1\r\n"
                               "910 1820 1820 1820\r\n"));
    jwcad jw;
    ASSERT_EQ(jw.DataRead(beams), -1);
    EXPECT_EQ(MemberCount(kind::kGird, 3), 1);
}

// The house fixture: two columns, a bearing and a plain wall on level 1, a
// beam on level 2 (the next line drawn with pen 9), a strut and a ridge on
// level 3. A column drawn in group 0 between levels 1 and 2 is none of them.
TEST_F(JwReadTest, TheHouseFixtureReadsItsSevenMembers) {
    for (const char* fixture : {"cad/jw/house.vqj", "cad/jw/group_zero_circle.vqj"}) {
        ModelInit(1);
        gModel.StoreyCount = 2;
        jwcad jw;
        ASSERT_EQ(jw.DataRead(DataPath(fixture)), -1) << fixture << ": " << jw.LastError();
        EXPECT_EQ(AllMembers().size(), 7u) << fixture;
        EXPECT_EQ(MemberCount(kind::kColm, 1), 2) << fixture;
        EXPECT_EQ(MemberCount(kind::kGird, 2), 1) << fixture;
        EXPECT_EQ(MemberCount(kind::kTuka, 3), 1) << fixture;
    }
}

// The fuzz seeds of the reader's refusals and levels: each gives its
// members or its reason, and a refusal leaves the project as it was.
TEST_F(JwReadTest, TheSeedFixturesGiveTheirMembersOrTheirReason) {
    struct Case {
        const char* fixture;
        const char* why;  // empty: read
        int32_t beams3, struts3;
    };
    const Case cases[] = {
        // A framing elevation in group 5 after level 3: its beams, its strut
        // and the beam under it are none of level 3's.
        {"elevation_in_group_5.vqj", "", 1, 1},
        {"empty.vqj", "ファイルが空です。", 0, 0},
        {"hp_short.vqj", "5 行目の項目が足りません（hp は 5 項目必要です）。", 0, 0},
        // Not a number is no 0: the beam would land on the grid's first axis.
        {"nan_coordinate.vqj", "7 行目の値 \"nan\" は数値ではありません。", 0, 0},
        {"inf_reference.vqj", "2 行目の値 \"inf\" は数値ではありません。", 0, 0},
        {"no_member.vqj", "部材がありません（レイヤグループ 1～4 の部材の線と円を読み込みます）。",
         0, 0},
        {"utf16.vqj", "UTF-16 のファイルです（JW から渡されるファイルは CP932 のテキストです）。",
         0, 0},
        {"utf8_bom.vqj", "UTF-8 のファイルです（JW から渡されるファイルは CP932 のテキストです）。",
         0, 0},
    };
    for (const Case& c : cases) {
        ModelInit(1);
        gModel.StoreyCount = 3;
        SomeMembers();
        const std::vector<MemberRow> before = AllMembers();
        jwcad jw;
        const int16_t r = jw.DataRead(DataPath(std::string("cad/jw/") + c.fixture));
        EXPECT_EQ(jw.LastError(), c.why) << c.fixture;
        if (*c.why) {
            EXPECT_EQ(r, 0) << c.fixture;
            EXPECT_EQ(AllMembers(), before) << c.fixture;
            continue;
        }
        EXPECT_EQ(r, -1) << c.fixture;
        EXPECT_EQ(MemberCount(kind::kGird, 3), c.beams3) << c.fixture;
        EXPECT_EQ(MemberCount(kind::kTuka, 3), c.struts3) << c.fixture;
        EXPECT_EQ(AllMembers().size(), static_cast<size_t>(c.beams3 + c.struts3)) << c.fixture;
    }
    EXPECT_TRUE(Asked().empty());
}

TEST_F(JwReadTest, TheReferencePointLandsOnTheGridOrigin) {
    // hp: fields 4 and 5 are the reference point (drawing millimetres).
    const std::string path =
        Write("jwtovq.vqj", Jw("hp 0 0 5000 3000\r\nlg1\r\nly0\r\nci 5910 3910 105\r\n"));
    jwcad jw;
    EXPECT_EQ(jw.DataRead(path), -1);
    EXPECT_FLOAT_EQ(gModel.AxisOrigin[0], 1.82f);
    EXPECT_FLOAT_EQ(gModel.AxisOrigin[1], 1.82f);
    const MemberRec c = At(kind::kColm, 1, 1);
    EXPECT_NEAR(c.x1, 0.91f + 1.82f, 1e-5);
    EXPECT_NEAR(c.y1, 0.91f + 1.82f, 1e-5);
}

TEST_F(JwReadTest, AReadReplacesTheProjectsMembers) {
    SomeMembers();
    const std::string path =
        Write("jwtovq.vqj", Jw("lg1\r\nly0\r\nci 910 910 105\r\nci 1820 910 105\r\n"
                               "lg2\r\nly1\r\n910 910 1820 910\r\n"));
    jwcad jw;
    EXPECT_EQ(jw.DataRead(path), -1);
    const std::vector<MemberRow> all = AllMembers();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(std::get<0>(all[0]), kind::kColm);
    EXPECT_NEAR(std::get<3>(all[0]), 0.91f + 1.82f, 1e-5);
    EXPECT_EQ(std::get<0>(all[2]), kind::kGird);
    EXPECT_NEAR(std::get<5>(all[2]), 1.82f + 1.82f, 1e-5);
}

TEST_F(JwReadTest, WallQuantityProjectsTakeOnlyTheirKinds) {
    CurrentAppType = kAppVivozorud;
    const std::string path =
        Write("jwtovq.vqj", Jw("lg2\r\nly1\r\n910 910 1820 910\r\nlyB\r\nci 910 910 105\r\n"
                               "ly5\r\n910 910 910 1820\r\n"));
    jwcad jw;
    EXPECT_EQ(jw.DataRead(path), -1);
    EXPECT_TRUE(jw.WallQuantityFlag());
    const std::vector<MemberRow> all = AllMembers();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(std::get<0>(all[0]), kind::kWall);
}

}  // namespace
}  // namespace zel::test
