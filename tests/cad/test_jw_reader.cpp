// The Jw_cad reader: layer groups, layers, circles and line records to
// members; refusals that leave the project as it was.
#include <gtest/gtest.h>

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
        EXPECT_EQ(jw.DataRead(path), -1) << c.what;
        const std::vector<MemberRow> all = AllMembers();
        if (c.kind == 0) {
            EXPECT_TRUE(all.empty()) << c.what;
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

TEST_F(JwReadTest, BrokenFilesAreRefusedSilentlyAndChangeNothing) {
    SomeMembers();
    const std::vector<MemberRow> before = AllMembers();
    const std::string members = "lg1\r\nly0\r\nci 910 910 105\r\n";
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"hp cut short", Jw(members + "hp 1 2 3")},
        {"hn cut short", Jw(members + "hn 1")},
        {"a number beyond a single",
         Jw(members + "lg2\r\nly1\r\n1" + std::string(39, '0') + " 0 1000 0")},
        {"a line of 100 000 characters", Jw(members + std::string(100000, '1'))},
        {"binary", std::string("hq\r\n\0\xff\xfe", 7)},
        {"not CP932", Jw(members + "ch 0 0 1 0 \"\x82")},
    };
    for (const auto& [what, bytes] : cases) {
        const std::string path = DrawingReadTest::Write("jwtovq.vqj", bytes);
        jwcad jw;
        EXPECT_EQ(jw.DataRead(path), 0) << what;
        EXPECT_EQ(AllMembers(), before) << what;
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
