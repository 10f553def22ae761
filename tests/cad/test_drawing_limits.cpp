// Drawing reads stop at what a project holds: more members of one kind on
// one level than a project file can number are refused with the file and
// the count, and the project stays as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cad/jwcad.h"
#include "cad/vqdxf.h"
#include "drawing_read_fixture.h"

namespace zel::test {
namespace {

// n beams (continuous, colour 1) on layer HARI-2, each 1 m long, and a
// level-3 mark so that the drawing has the project's two storeys.
std::string DxfBeams(int n) {
    std::string e;
    e.reserve(static_cast<size_t>(n) * 110);
    for (int i = 0; i < n; ++i) {
        const std::string y = std::to_string(1000 + i % 5000);
        e += DxfPair(0, "LINE") + DxfPair(8, "HARI-2") + DxfPair(6, "CONTINUOUS") +
             DxfPair(10, std::to_string(1000 + i / 5000 * 2000)) + DxfPair(20, y) +
             DxfPair(11, std::to_string(2000 + i / 5000 * 2000)) + DxfPair(21, y) +
             DxfPair(62, "1");
    }
    e += DxfPair(0, "LINE") + DxfPair(8, "MARK-3") + DxfPair(10, "1000") + DxfPair(20, "1000") +
         DxfPair(11, "2000") + DxfPair(21, "1000") + DxfPair(62, "1");
    return DxfPair(0, "SECTION") + DxfPair(2, "ENTITIES") + e + DxfPair(0, "ENDSEC") +
           DxfPair(0, "EOF");
}

// The same beams as Jw_cad hands them back: group 2, layer 1.
std::string JwBeams(int n) {
    std::string t = "hq\r\nlg2\r\nly1\r\n";
    for (int i = 0; i < n; ++i) {
        const std::string y = std::to_string(1000 + i % 5000);
        t += std::to_string(1000 + i / 5000 * 2000) + " " + y + " " +
             std::to_string(2000 + i / 5000 * 2000) + " " + y + "\r\n";
    }
    return t;
}

using DrawingLimitTest = DrawingReadTest;

TEST_F(DrawingLimitTest, OneMemberBeyondTheLimitRefusesTheDrawing) {
    const std::string full = DrawingImport::FullText(kind::kGird, 2);
    EXPECT_EQ(full,
              "梁（ﾚﾍﾞﾙ 2）の部材が 32768 本目で上限の 32767 本を超えました。"
              "同じ種類の部材は 1 つのﾚﾍﾞﾙに 32767 本までです。");
    // The DXF reader shows its refusal itself; the Jw_cad reader gives the
    // reason to its command, which shows it with the file in one box.
    struct Case {
        const char* what;
        std::string file, bytes;
        std::vector<std::string> boxes;  // the reader's own
        std::string why;                 // the reason handed to the command
        int16_t (*read)(const std::string& path, std::string& why);
    };
    const std::string dxf = dir.File("beams.dxf"), jw = dir.File("jwtovq.vqj");
    const Case cases[] = {
        {"DXF", dxf, DxfBeams(32768),
         {"このDXFファイルを正しく読み込めませんでした。\r\n\r\n" + dxf + "\r\n" + full},
         "",
         [](const std::string& p, std::string& why) {
             VQDxf d;
             const int16_t r = d.DataRead(p);
             why = d.LastError();
             return r;
         }},
        {"Jw_cad", jw, JwBeams(32768), {}, full,
         [](const std::string& p, std::string& why) {
             jwcad j;
             const int16_t r = j.DataRead(p);
             why = j.LastError();
             return r;
         }},
    };
    for (const Case& c : cases) {
        SomeMembers();
        const std::vector<MemberRow> before = AllMembers();
        platform.messages->Clear();
        WriteFileBytes(c.file, c.bytes);
        std::string why;
        EXPECT_EQ(c.read(c.file, why), 0) << c.what;
        std::vector<std::string> boxes;
        for (const auto& a : Asked()) boxes.push_back(a.text);
        EXPECT_EQ(boxes, c.boxes) << c.what;
        EXPECT_EQ(why, c.why) << c.what;
        EXPECT_EQ(AllMembers(), before) << c.what;
    }
}

// Up to the limit the drawing is read, and the project it gives saves.
TEST_F(DrawingLimitTest, AsManyAsTheLimitAreRead) {
    const std::string path = dir.File("jwtovq.vqj");
    WriteFileBytes(path, JwBeams(DrawingImport::kMaxMembers));
    jwcad j;
    EXPECT_EQ(j.DataRead(path), -1);
    EXPECT_EQ(MemberCount(kind::kGird, 2), DrawingImport::kMaxMembers);
    EXPECT_TRUE(Asked().empty()) << Asked().front().text;
}

}  // namespace
}  // namespace zel::test
