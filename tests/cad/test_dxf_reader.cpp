// The DXF reader: entities to members by line type, colour, block and
// layer; the module text and the reference point; refusals that leave the
// project as it was; the blocks kept for the next floor plan.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "cad/draw_settings.h"
#include "cad/jwcad.h"
#include "common/numrules.h"
#include "drawing_read_fixture.h"
#include "dxf_check.h"

namespace zel::test {
namespace {

using DxfReadTest = DrawingReadTest;

// Builds one group: the code right-aligned to three places, then the value, each on its own line.
// Code 8 becomes "  8" and 62 becomes " 62". The min keeps the subtraction from wrapping round for
// a code longer than three digits.
std::string Item(int code, const std::string& value) {
    std::string c = std::to_string(code);
    c.insert(0, 3 - std::min<size_t>(3, c.size()), ' ');
    return c + "\r\n" + value + "\r\n";
}

// An empty line type leaves group 6 out altogether, which is how an entity drawn "by layer" looks
// to the reader. Coordinates are in millimetres.
std::string Line(const std::string& layer, const std::string& lineType, int colour, float x1,
                 float y1, float x2, float y2) {
    std::string t = Item(0, "LINE") + Item(8, layer);
    if (!lineType.empty()) t += Item(6, lineType);
    return t + Item(10, ShortestText(x1)) + Item(20, ShortestText(y1)) +
           Item(11, ShortestText(x2)) + Item(21, ShortestText(y2)) +
           Item(62, std::to_string(colour));
}

// The line type and the radius of 100 are fixed, so colour and layer are what the tests vary to
// choose between column, strut and nothing.
std::string Circle(const std::string& layer, int colour, float x, float y) {
    return Item(0, "CIRCLE") + Item(8, layer) + Item(6, "CONTINUOUS") + Item(10, ShortestText(x)) +
           Item(20, ShortestText(y)) + Item(40, "100") + Item(62, std::to_string(colour));
}

// Carries neither colour nor line type: the block name alone has to decide the kind.
std::string Insert(const std::string& layer, const std::string& block, float x, float y) {
    return Item(0, "INSERT") + Item(2, block) + Item(8, layer) + Item(10, ShortestText(x)) +
           Item(20, ShortestText(y));
}

// The value goes in group 1 as the module length, and x and y go in groups 11 and 21 as the
// reference point. Groups 10 and 20 are set to 1 so that a reader taking the point from there
// would give wrong positions.
std::string Text(const std::string& value, float x, float y) {
    return Item(0, "TEXT") + Item(8, "0") + Item(10, "1") + Item(20, "1") + Item(40, "350") +
           Item(1, value) + Item(11, ShortestText(x)) + Item(21, ShortestText(y));
}

// A level-3 entity that is no member: the drawing then holds 2 storeys, as
// the project does, and no storey question comes.
const std::string kTwoStoreys = Line("MARK-3", "", 1, 1000, 1000, 2000, 1000);

// Wraps entities in the smallest drawing these tests need: header, optional BLOCKS section,
// ENTITIES and EOF. BLOCKS is left out when empty, so most drawings have no such section at all.
std::string Drawing(const std::string& entities, const std::string& blocks = "") {
    std::string t = Item(0, "SECTION") + Item(2, "HEADER") + Item(9, "$ACADVER") +
                    Item(1, "AC1009") + Item(0, "ENDSEC");
    if (!blocks.empty()) t += Item(0, "SECTION") + Item(2, "BLOCKS") + blocks + Item(0, "ENDSEC");
    return t + Item(0, "SECTION") + Item(2, "ENTITIES") + entities + Item(0, "ENDSEC") +
           Item(0, "EOF");
}

// Each case is a drawing with one entity under test. The digit at the end of the layer gives the
// level, while the name before it may be anything: A-1, X-3 and P-2 work as well as HARI-2.
TEST_F(DxfReadTest, EntitiesBecomeMembersByLineTypeColourBlockAndLayer) {
    struct Case {
        const char* what;
        std::string entity;
        int kind, level;  // kind 0: nothing read
        // Expected coordinates in metres, against millimetres in the entity: 1820 in the drawing
        // must become 1.82. Point members leave x2 and y2 at 0.
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    };
    const Case cases[] = {
        {"continuous colour 1 on HARI-2: a beam",
         Line("HARI-2", "CONTINUOUS", 1, 1820, 910, 5460, 910), kind::kGird, 2, 1.82f, 0.91f, 5.46f,
         0.91f},
        {"dashed colour 7: a wall", Line("KABE-1", "DASHED", 7, 910, 910, 910, 3640), kind::kWall,
         1, 0.91f, 0.91f, 0.91f, 3.64f},
        {"negative colour counts by its size", Line("A-1", "CONTINUOUS", -3, 910, 910, 2730, 910),
         kind::kEwall, 1, 0.91f, 0.91f, 2.73f, 0.91f},
        {"line type names in any case", Line("A-2", "dashdot", 4, 910, 910, 2730, 910), kind::kMune,
         2, 0.91f, 0.91f, 2.73f, 0.91f},
        {"no line type (by layer): passed over", Line("HARI-2", "", 1, 1820, 910, 5460, 910), 0, 0},
        {"a line type outside the settings", Line("HARI-2", "ZIGZAG", 1, 1820, 910, 5460, 910), 0,
         0},
        {"dot colour 1 on level 3: a cantilever beam", Line("HARI-3", "DOT", 1, 1, 1, 2, 2),
         kind::kCgrd, 3, 0.001f, 0.001f, 0.002f, 0.002f},
        {"circle colour 3 on level 3: a strut", Circle("TUKA-3", 3, 2730, 1820), kind::kTuka, 3,
         2.73f, 1.82f},
        {"circle colour 1 on level 3: a column", Circle("X-3", 1, 2730, 1820), kind::kColm, 3,
         2.73f, 1.82f},
        {"circle of another colour", Circle("X-2", 5, 2730, 1820), 0, 0},
        {"INSERT of the column below: passed over", Insert("P-2", "UNDERCLM", 910, 910), 0, 0},
        {"INSERT of COLUMN on level 2: a column", Insert("P-2", "COLUMN", 910, 910), kind::kColm, 2,
         0.91f, 0.91f},
        {"INSERT of TUKA: a strut", Insert("P-2", "TUKA", 910, 910), kind::kTuka, 2, 0.91f, 0.91f},
        {"column on level 4 is outside its levels", Circle("X-4", 1, 910, 910), 0, 0},
    };
    for (const Case& c : cases) {
        // The model is emptied for every case so that the single row found afterwards can come
        // only from this drawing.
        ModelInit(1);
        gModel.StoreyCount = 3;
        // Level 4 named: 3 storeys, as the project.
        const std::string path =
            Write("a.dxf", Drawing(c.entity + Line("MARK-4", "", 1, 1, 1, 2, 2)));
        VQDxf d;
        // DataRead returns -1 when the drawing was taken and 0 when it was refused, the reverse of
        // what a C++ reader may expect from a status.
        const int16_t r = d.DataRead(path);
        const std::vector<MemberRow> all = AllMembers();
        if (c.kind == 0) {
            // Nothing read: the drawing is refused.
            EXPECT_EQ(r, 0) << c.what;
            EXPECT_TRUE(all.empty()) << c.what;
            ASSERT_EQ(Asked().size(), 1u) << c.what;
            EXPECT_NE(Asked()[0].text.find(path + "\r\n部材がありません。"), std::string::npos)
                << c.what;
            // The box is cleared because the next refused case expects a count of exactly 1, and
            // the check after the loop expects none.
            platform.messages->Clear();
            continue;
        }
        EXPECT_EQ(r, -1) << c.what;
        ASSERT_EQ(all.size(), 1u) << c.what;
        // Of a row, field 0 is the kind, field 1 the level and fields 3 to 6 the coordinates x1,
        // y1, x2 and y2.
        EXPECT_EQ(std::get<0>(all[0]), c.kind) << c.what;
        EXPECT_EQ(std::get<1>(all[0]), c.level) << c.what;
        EXPECT_NEAR(std::get<3>(all[0]), c.x1, 1e-5) << c.what;
        EXPECT_NEAR(std::get<4>(all[0]), c.y1, 1e-5) << c.what;
        // Columns and struts are points, so there is no second end to compare.
        if (c.kind != kind::kColm && c.kind != kind::kTuka) {
            EXPECT_NEAR(std::get<5>(all[0]), c.x2, 1e-5) << c.what;
            EXPECT_NEAR(std::get<6>(all[0]), c.y2, 1e-5) << c.what;
        }
    }
    // The text is streamed only if the check fails, when the list is not empty, so front() is
    // never called on an empty list.
    EXPECT_TRUE(Asked().empty()) << Asked().front().text;
}

// The help's table of how to bring a plan from another CAD program into the
// form the reader takes: each row drawn as it says (layer, shape, line type,
// colour) on the lowest and the highest storey digit it gives is read as
// that member there, one storey beyond is not; and every kind the reader
// takes has its row.
TEST_F(DxfReadTest, TheHelpsConversionTableIsWhatTheReaderTakes) {
    // The test reads the help page itself, so a change to the table or to the reader's rules that
    // is not made on both sides fails here.
    const std::string page =
        ReadFileBytes(std::string(ZEL_TEST_DATA) + "/../../help/doc/zelwood3.html");
    // Names as they stand in the first cell of a row. A new kind in the help table needs an entry
    // here, or the count check inside the loop stops the test.
    const std::map<std::string, int> kinds{
        {"柱", kind::kColm},         {"束", kind::kTuka},          {"梁", kind::kGird},
        {"片持梁", kind::kCgrd},     {"耐力壁", kind::kEwall},     {"準耐力壁", kind::kPEwall},
        {"壁", kind::kWall},         {"手摺", kind::kBwall},       {"地震EV荷重", kind::kEv},
        {"棟", kind::kMune},         {"母屋", kind::kMoya},        {"地震床荷重", kind::kEyuka},
        {"地震バルコニー荷重", kind::kEbalc}, {"地震屋根荷重", kind::kEyane},
        {"床", kind::kFlor},         {"バルコニー", kind::kBalc},  {"屋根", kind::kRoof}};
    // Collects the kinds that had a row, so that a kind missing from the table is noticed at the
    // end.
    std::set<int> rows;
    for (size_t at = page.find("<tr><td>"); at != std::string::npos;
         at = page.find("<tr><td>", at + 1)) {
        std::vector<std::string> cells;
        const size_t end = page.find("</tr>", at);
        // Cells are taken only up to the end of this row, since a plain search for the next cell
        // would run on into the following row. The 4 skips the opening tag itself.
        for (size_t c = page.find("<td>", at); c != std::string::npos && c < end;
             c = page.find("<td>", c + 1)) {
            const size_t close = page.find("</td>", c);
            cells.push_back(page.substr(c + 4, close - c - 4));
        }
        // Only the conversion table has the expected six cells: name, layer, shape, line type,
        // colour and storey digits. Rows of another width are passed over.
        if (cells.size() != 6) continue;
        SCOPED_TRACE(cells[0]);
        ASSERT_EQ(kinds.count(cells[0]), 1u);
        const int k = kinds.at(cells[0]);
        rows.insert(k);
        // Keeps the layer name up to and including the hyphen, so that the level under test can be
        // appended in place of whatever the help shows after it.
        const std::string layerBase = cells[1].substr(0, cells[1].find('-') + 1);
        const int colour = std::stoi(cells[4]);
        // The first character is the lowest level and the last the highest, whatever stands
        // between them. A cell with a single digit gives the same value for both.
        const int lo = cells[5][0] - '0', hi = cells[5].substr(cells[5].size() - 1)[0] - '0';
        // Runs one level past each end of the range to prove the limits. Levels outside 1 to 4 are
        // skipped: 4 is the highest that a three-storey project has, and a higher one would change
        // the storey count of the drawing.
        for (int level = lo - 1; level <= hi + 1; ++level) {
            if (level < 1 || level > 4) continue;
            SCOPED_TRACE(level);
            ModelInit(1);
            gModel.StoreyCount = 3;
            const std::string layer = layerBase + std::to_string(level);
            // An area member is the diagonal of its rectangle.
            const bool area = k == kind::kEv || (k >= kind::kEyuka && k <= kind::kRoof);
            const std::string entity =
                cells[2].starts_with("CIRCLE")
                    ? Circle(layer, colour, 1820, 910)
                    : Line(layer, cells[3], colour, 1820, 910, 3640, area ? 1820 : 910);
            const std::string path =
                Write("row.dxf", Drawing(entity + Line("MARK-4", "", 1, 1, 1, 2, 2)));
            VQDxf d;
            d.DataRead(path);
            // Drawings on a level out of range hold no member and raise a box, which is of no
            // interest here. The member count is what decides.
            platform.messages->Clear();
            const bool within = level >= lo && level <= hi;
            EXPECT_EQ(MemberCount(k, level) > 0, within);
        }
        // The block the row names for a point member.
        if (cells[2].find("INSERT") != std::string::npos) {
            // Only columns and struts can be placed as blocks, so whatever is not a column is
            // expected to name TUKA.
            const std::string block = k == kind::kColm ? "COLUMN" : "TUKA";
            EXPECT_NE(cells[2].find(block), std::string::npos);
            ModelInit(1);
            gModel.StoreyCount = 3;
            VQDxf d;
            d.DataRead(Write("block.dxf", Drawing(Insert(layerBase + std::to_string(hi), block,
                                                          910, 910) +
                                                   Line("MARK-4", "", 1, 1, 1, 2, 2))));
            platform.messages->Clear();
            EXPECT_GT(MemberCount(k, hi), 0);
        }
    }
    // Completes the check in the other direction: the loop proves each row against the reader,
    // this proves that no kind lacks a row.
    for (const auto& [name, k] : kinds) EXPECT_EQ(rows.count(k), 1u) << name;
}

// The storey count of a drawing is its highest level less one, so the layer HARI-6 means 5
// storeys. Such a drawing is refused outright, without a question.
TEST_F(DxfReadTest, AFiveStoreyDrawingIsRefusedAndTheProjectStaysAsItWas) {
    SomeMembers();
    // Set to a value other than the 910 mm in the drawing, so that a module applied before the
    // refusal would show in the last check.
    gModel.ModuleLength = 1.0f;
    const std::vector<MemberRow> before = AllMembers();
    const auto originBefore = gModel.AxisOrigin;
    const std::string path =
        Write("five.dxf",
              Drawing(Line("HARI-2", "CONTINUOUS", 1, 910, 910, 1820, 910) +
                      Line("HARI-6", "CONTINUOUS", 1, 910, 910, 1820, 910) + Text("910", 0, 0)));
    VQDxf d;
    EXPECT_EQ(d.DataRead(path), 0);
    ASSERT_EQ(Asked().size(), 1u);
    EXPECT_EQ(Asked()[0].text,
              "このDXFファイルには 5 階分のデータが存在します。\r\n\r\nDXFのﾚｲﾔｰ名が不適当です。");
    EXPECT_EQ(Asked()[0].title, "DXF DATA READ");
    EXPECT_EQ(AllMembers(), before);
    EXPECT_EQ(gModel.AxisOrigin, originBefore);
    EXPECT_FLOAT_EQ(gModel.ModuleLength, 1.0f);
}

// A storey count that differs from the project's is a question and not an error. The project has 2
// storeys and the drawing 1, and the answer decides between keeping and replacing the members.
TEST_F(DxfReadTest, TheStoreyQuestionNamesBothCountsAndNoKeepsTheProject) {
    SomeMembers();
    const std::vector<MemberRow> before = AllMembers();
    // A beam of level 2 only: one storey.
    const std::string path =
        Write("one.dxf", Drawing(Line("HARI-2", "CONTINUOUS", 1, 1820, 910, 5460, 910)));
    // Answers are queued before the read, because the box is asked and answered inside DataRead.
    platform.messages->QueueAnswer(kResNo);
    VQDxf d;
    EXPECT_EQ(d.DataRead(path), 0);
    ASSERT_EQ(Asked().size(), 1u);
    EXPECT_EQ(Asked()[0].text,
              "このDXFファイルには 1 "
              "階分のデータが存在しますが、一般事項の階数は、2階建てとなっています。"
              "\r\n\r\n続けますか");
    EXPECT_EQ(Asked()[0].style, kYesNo + kInformation);
    EXPECT_EQ(AllMembers(), before);
    // Yes: the drawing's members replace the project's.
    platform.messages->QueueAnswer(kResYes);
    // The same object and file are used again after the refusal, so a "no" must leave nothing
    // behind that hinders a second read.
    EXPECT_EQ(d.DataRead(path), -1);
    ASSERT_EQ(AllMembers().size(), 1u);
    EXPECT_EQ(std::get<0>(AllMembers()[0]), kind::kGird);

    // No entities at all (n = -1) asks nothing: refused, the project as it
    // was.
    SomeMembers();
    const std::vector<MemberRow> again = AllMembers();
    platform.messages->Clear();
    const std::string empty = Write("empty.dxf", Drawing(""));
    EXPECT_EQ(d.DataRead(empty), 0);
    ASSERT_EQ(Asked().size(), 1u);
    // rfind with position 0 tests only the start of the text, because further lines may follow the
    // reason.
    EXPECT_EQ(Asked()[0].text.rfind("このDXFファイルを正しく読み込めませんでした。\r\n\r\n" + empty +
                                        "\r\n部材がありません。",
                                    0),
              0u);
    EXPECT_EQ(AllMembers(), again);
}

// Each broken file must end in one box with the general text, the path and the particular reason,
// and leave the members untouched. A read therefore has to be checked to its end before the model
// is changed.
TEST_F(DxfReadTest, BrokenFilesAreRefusedWithTheLineAndChangeNothing) {
    SomeMembers();
    const std::vector<MemberRow> before = AllMembers();
    // A valid drawing from which the first cases are cut, so that the missing part is the only
    // thing wrong with them.
    const std::string good =
        Drawing(Line("HARI-2", "CONTINUOUS", 1, 910, 910, 1820, 910) + kTwoStoreys);
    struct Case {
        const char* what;
        std::string bytes;
        const char* why;  // in the box after the general text
    };
    // The binary case gives its length of 24 because the bytes contain a zero, at which a plain
    // literal would end. 1e39 does not fit a single, while 3e38 does and fails only at the plan
    // limit. A module of 3 mm needs 100 / 0.003 = 33333 spacings, more than the 32767 allowed.
    const Case cases[] = {
        {"no EOF", good.substr(0, good.rfind("  0\r\nEOF")), "EOF がありません"},
        {"cut inside an entity", good.substr(0, good.find("1820")), "EOF がありません"},
        {"empty file", "", "EOF がありません"},
        {"binary", std::string("AutoCAD Binary DXF\r\n\x1a\0\x01\x02", 24), "ASCII 形式"},
        {"group code that is no number", "  0\r\nSECTION\r\nabc\r\nENTITIES\r\n",
         "3 行目のグループコードが数値ではありません"},
        {"coordinate that is no number",
         Drawing(Item(0, "LINE") + Item(8, "HARI-2") + Item(10, "1O0")),
         "の値 \"1O0\" は数値ではありません"},
        {"coordinate beyond a single", Drawing(Item(0, "CIRCLE") + Item(10, "1e39")),
         "が範囲外です"},
        {"colour beyond 16 bits", Drawing(Item(0, "LINE") + Item(62, "70000")), "が範囲外です"},
        {"a line of 100 000 characters", Drawing(Text(std::string(100000, '9'), 0, 0)),
         "行目が長すぎます"},
        {"module text that is no number", Drawing(Text("abc", 0, 0) + kTwoStoreys),
         "ﾓｼﾞｭｰﾙ長さの数値ではありません"},
        // A text of the program's own floor plan: the box says which
        // drawings the read takes.
        {"a label of a floor plan",
         Utf8ToCp932(Drawing(Text("(たすき45x90)", 0, 0) + kTwoStoreys)).text,
         "の文字 \"(たすき45x90)\" はﾓｼﾞｭｰﾙ長さの数値ではありません。\r\n"
         "読み込めるのは、DXFｴｺｰﾊﾞｯｸと同じ形の図面"},
        // Modules the axis system cannot lay out (100 m of axes in at most
        // 32767 spacings, every axis within 2000 m).
        {"a module of 1e-40 mm", Drawing(Text("1e-40", 0, 0) + kTwoStoreys),
         "のﾓｼﾞｭｰﾙ長さ \"1e-40\" mm では軸を設定できません。"},
        {"a module of 1e-50 mm", Drawing(Text("1e-50", 0, 0) + kTwoStoreys),
         "のﾓｼﾞｭｰﾙ長さ \"1e-50\" mm では軸を設定できません。"},
        {"a module of 3 mm", Drawing(Text("3", 0, 0) + kTwoStoreys),
         "のﾓｼﾞｭｰﾙ長さ \"3\" mm では軸を設定できません。\r\nﾓｼﾞｭｰﾙ 0.003 が小さすぎて"},
        {"a module of 1e30 mm", Drawing(Text("1e30", 0, 0) + kTwoStoreys),
         "のﾓｼﾞｭｰﾙ長さ \"1e30\" mm では軸を設定できません。\r\n軸の位置が 2000 m を超える"},
        {"a line to x = 3e38 mm",
         Drawing(Item(0, "LINE") + Item(8, "HARI-2") + Item(6, "CONTINUOUS") + Item(10, "910") +
                 Item(11, "3e38") + kTwoStoreys),
         "の座標 \"3e38\" が範囲外です（±2000000 mm まで）。"},
        {"a reference point beyond the plan", Drawing(Text("", -2000001, 0) + kTwoStoreys),
         "の座標 \"-2000001\" が範囲外です"},
    };
    for (const Case& c : cases) {
        const std::string path = Write("bad.dxf", c.bytes);
        // Boxes pile up over the cases, so each one is checked by the growth of the list and by
        // its last entry.
        const size_t asked = Asked().size();
        VQDxf d;
        EXPECT_EQ(d.DataRead(path), 0) << c.what;
        ASSERT_EQ(Asked().size(), asked + 1) << c.what;
        EXPECT_EQ(Asked().back().text.rfind("このDXFファイルを正しく読み込めませんでした。", 0), 0u)
            << c.what;
        EXPECT_NE(Asked().back().text.find(c.why), std::string::npos)
            << c.what << ": " << Asked().back().text;
        EXPECT_NE(Asked().back().text.find(path), std::string::npos) << c.what;
        EXPECT_EQ(Asked().back().title, "DXFﾌｧｲﾙ 読み込み");
        EXPECT_EQ(AllMembers(), before) << c.what;
    }
    // The fuzz seeds of the same refusals, by the line of the value.
    for (const auto& [fixture, why] :
         {std::pair{"module_1e-40.dxf", "20 行目のﾓｼﾞｭｰﾙ長さ \"1e-40\" mm では軸を設定できません。"},
          std::pair{"line_to_3e38.dxf", "28 行目の座標 \"3e38\" が範囲外です（±2000000 mm まで）。"}}) {
        const std::string path = DataPath(std::string("cad/dxf/") + fixture);
        VQDxf d;
        EXPECT_EQ(d.DataRead(path), 0) << fixture;
        // The reason must follow the path directly and begin with the line number, which ties the
        // message to the offending value in the fixture.
        EXPECT_NE(Asked().back().text.find(path + "\r\n" + why), std::string::npos)
            << fixture << ": " << Asked().back().text;
        EXPECT_EQ(AllMembers(), before) << fixture;
    }
}

TEST_F(DxfReadTest, TheModuleTextSetsTheModuleAndTheReferencePointLandsOnTheGridOrigin) {
    // A column one module right of and above the reference point lands one
    // module right of and above the grid origin (two modules from axis 0).
    const std::string path = Write(
        "m.dxf", Drawing(Text("910", 5000, 3000) + Circle("C-1", 1, 5910, 3910) + kTwoStoreys));
    // Starts from another module length, so that 0.91 can come only from the text.
    gModel.ModuleLength = 1.0f;
    VQDxf d;
    EXPECT_EQ(d.DataRead(path), -1);
    EXPECT_FLOAT_EQ(gModel.ModuleLength, 0.91f);
    // The grid origin lies two modules from axis 0: 2 x 0.91 = 1.82.
    EXPECT_FLOAT_EQ(gModel.AxisOrigin[0], 1.82f);
    EXPECT_FLOAT_EQ(gModel.AxisOrigin[1], 1.82f);
    const MemberRec c = At(kind::kColm, 1, 1);
    // The column is at 5910 - 5000 = 910 mm from the reference point, so it lands at 0.91 + 1.82 =
    // 2.73 m.
    EXPECT_NEAR(c.x1, 0.91f + 1.82f, 1e-5);
    EXPECT_NEAR(c.y1, 0.91f + 1.82f, 1e-5);
    EXPECT_TRUE(Asked().empty());

    // A module of 0 would divide every axis spacing by 0: refused, the
    // module stays and the drawing is read.
    const std::string zero =
        Write("z.dxf", Drawing(Text("0", 0, 0) + Circle("C-1", 1, 910, 910) + kTwoStoreys));
    // Taken in spite of the box: a zero module is a warning, unlike the unusable module lengths
    // that refuse the whole drawing. The 0.91 checked next is left over from the first read.
    EXPECT_EQ(d.DataRead(zero), -1);
    EXPECT_FLOAT_EQ(gModel.ModuleLength, 0.91f);
    ASSERT_EQ(Asked().size(), 1u);
    EXPECT_NE(Asked()[0].text.find("ﾓｼﾞｭｰﾙ長さ 0 mm は使えません"), std::string::npos);
    // One column, not two: the second drawing replaced the members of the first.
    EXPECT_EQ(AllMembers().size(), 1u);

    // A TEXT without a value sets only the reference point.
    const std::string empty =
        Write("e.dxf", Drawing(Item(0, "TEXT") + Item(1, "") + Item(11, "0") + Item(21, "0") +
                               Circle("C-1", 1, 910, 910) + kTwoStoreys));
    EXPECT_EQ(d.DataRead(empty), -1);
    // The empty text leaves the module at 0.91 and puts the reference point at (0, 0), so 910 mm
    // again becomes 2.73 m.
    EXPECT_NEAR(At(kind::kColm, 1, 1).x1, 0.91f + 1.82f, 1e-5);
}

// The beam and the strut are dropped and the wall stays. The flag then remains on the object,
// where a later echo-back uses it to leave the framing out.
TEST_F(DxfReadTest, WallQuantityProjectsTakeOnlyTheirKinds) {
    CurrentAppType = kAppVedodiza;
    const std::string path =
        Write("w.dxf", Drawing(Line("HARI-2", "CONTINUOUS", 1, 910, 910, 1820, 910) +
                               Line("KABE-1", "DASHED", 7, 910, 910, 910, 1820) +
                               Circle("T-2", 3, 910, 910) + kTwoStoreys));
    VQDxf d;
    EXPECT_EQ(d.DataRead(path), -1);
    EXPECT_TRUE(d.WallQuantityFlag());
    const std::vector<MemberRow> all = AllMembers();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(std::get<0>(all[0]), kind::kWall);
}

TEST_F(DxfReadTest, TheColumnAndStrutBlocksAreKeptOnLayerZero) {
    // The input varies what the reader has to even out: COLUMN is on another layer and has a group
    // 30, DOOR is a block of no use to the floor plan, and TUKA has no layer at all.
    const std::string blocks =
        Item(0, "BLOCK") + Item(8, "HASIRA") + Item(2, "COLUMN") + Item(70, "0") + Item(10, "0") +
        Item(20, "0") + Item(30, "0") + Item(0, "CIRCLE") + Item(8, "0") + Item(10, "0.0") +
        Item(20, "0") + Item(40, "52.5") + Item(62, "1") + Item(0, "ENDBLK") + Item(0, "BLOCK") +
        Item(2, "DOOR") + Item(0, "LINE") + Item(10, "1") + Item(0, "ENDBLK") + Item(0, "BLOCK") +
        Item(2, "TUKA") + Item(0, "ENDBLK");
    const std::string path =
        Write("b.dxf", Drawing(Circle("HASIRA-1", 1, 2730, 1820) + kTwoStoreys, blocks));
    VQDxf d;
    EXPECT_EQ(d.DataRead(path), -1);
    // The kept text is rebuilt and not copied: the layer becomes 0 or is added, group 30 and the
    // DOOR block are gone, and "0.0" is written as "0". Each line end stands before its item, so
    // the text has none at its end.
    EXPECT_EQ(d.BlocksText(),
              "  0\r\nSECTION\r\n  2\r\nBLOCKS"
              "\r\n  0\r\nBLOCK\r\n  8\r\n0\r\n  2\r\nCOLUMN\r\n 70\r\n0\r\n 10\r\n0\r\n 20\r\n0"
              "\r\n  0\r\nCIRCLE\r\n  8\r\n0\r\n 10\r\n0\r\n 20\r\n0\r\n 40\r\n52.5\r\n 62\r\n1"
              "\r\n  0\r\nENDBLK"
              "\r\n  0\r\nBLOCK\r\n  8\r\n0\r\n  2\r\nTUKA\r\n  0\r\nENDBLK"
              "\r\n  0\r\nENDSEC");
    // A refused drawing keeps the blocks of the last one read.
    const std::string refused =
        Write("r.dxf", Drawing(Line("X-9", "", 1, 1, 1, 2, 2),
                               Item(0, "BLOCK") + Item(2, "TUKA") + Item(0, "ENDBLK")));
    // Layer X-9 would mean 8 storeys, so the drawing is refused. Its own TUKA block must not
    // replace the text saved here.
    const std::string kept = d.BlocksText();
    EXPECT_EQ(d.DataRead(refused), 0);
    EXPECT_EQ(d.BlocksText(), kept);
}

// The line of a word's value line in a drawing, after its first BLOCK.
size_t BlockWordLine(const std::string& drawing, const std::string& word) {
    // Starting 8 characters on passes the start of the first BLOCK, so a search for the word BLOCK
    // finds the nested one and not the opening one.
    const size_t block = drawing.find("\r\nBLOCK\r\n", drawing.find("BLOCKS"));
    const size_t at = drawing.find("\r\n" + word + "\r\n", block + 8);
    return static_cast<size_t>(std::count(drawing.begin(), drawing.begin() + at, '\n')) + 2;
}

// A word that opens or closes a section, table or block inside a block is
// refused with its line: kept, it would end every later floor plan inside
// its BLOCKS section. The object keeps the blocks it had, and its floor
// plan reads whole in the independent reader.
TEST_F(DxfReadTest, StructureWordsInABlockAreRefusedAndLaterFloorPlansStayWhole) {
    // Left without its ENDBLK, so that each case can put its word inside the still open block.
    const std::string column = Item(0, "BLOCK") + Item(8, "0") + Item(2, "COLUMN") + Item(70, "0") +
                               Item(10, "0") + Item(20, "0");
    const std::string circle =
        Item(0, "CIRCLE") + Item(8, "0") + Item(10, "0") + Item(20, "0") + Item(40, "52.5");
    const std::string end = Item(0, "ENDBLK");
    const std::string members = Circle("HASIRA-1", 1, 2730, 1820) +
                                Line("HARI-2", "CONTINUOUS", 1, 2730, 1820, 5460, 1820) +
                                kTwoStoreys;
    // One object goes through all the refusals, so that any damage to its kept blocks would add up
    // and show in the floor plan at the end.
    VQDxf d;
    ASSERT_EQ(d.DataRead(Write("good.dxf", Drawing(members, column + circle + end))), -1);
    const std::string kept = d.BlocksText();
    const std::vector<MemberRow> before = AllMembers();
    ASSERT_EQ(before.size(), 2u);

    struct Case {
        const char* what;
        std::string blocks;
        const char* word;
    };
    // The words are caught in any letter case, before the block has a name, and in blocks such as
    // DOOR that would not be kept anyway.
    const Case cases[] = {
        {"ENDSEC and EOF in the column block",
         column + Item(0, "ENDSEC") + Item(0, "EOF") + circle + end, "ENDSEC"},
        {"a section in a block", column + Item(0, "SECTION") + Item(2, "ENTITIES") + end,
         "SECTION"},
        {"a table in a block", column + Item(0, "TABLE") + Item(2, "LAYER") + end, "TABLE"},
        {"ENDTAB in a block", column + Item(0, "ENDTAB") + end, "ENDTAB"},
        {"a block in a block", column + Item(0, "BLOCK") + Item(2, "TUKA") + end + end, "BLOCK"},
        {"eof in lower case", column + Item(0, "eof") + end, "eof"},
        {"ENDSEC before the block's name",
         Item(0, "BLOCK") + Item(0, "ENDSEC") + Item(2, "COLUMN") + end, "ENDSEC"},
        {"ENDSEC in a block not kept", Item(0, "BLOCK") + Item(2, "DOOR") + Item(0, "ENDSEC") + end,
         "ENDSEC"},
    };
    for (const Case& c : cases) {
        const std::string bytes = Drawing(members, c.blocks);
        const std::string path = Write("hostile.dxf", bytes);
        const size_t asked = Asked().size();
        EXPECT_EQ(d.DataRead(path), 0) << c.what;
        ASSERT_EQ(Asked().size(), asked + 1) << c.what;
        // The message quotes the word as the file spells it, so the lower-case eof is expected in
        // lower case.
        const std::string why = std::to_string(BlockWordLine(bytes, c.word)) + " 行目の \"" +
                                c.word + "\" はブロック（BLOCK～ENDBLK）の中に置けません。";
        EXPECT_EQ(Asked().back().text,
                  "このDXFファイルを正しく読み込めませんでした。\r\n\r\n" + path + "\r\n" + why)
            << c.what;
        EXPECT_EQ(d.BlocksText(), kept) << c.what;
        EXPECT_EQ(AllMembers(), before) << c.what;
    }
    // The seed fixture of the fuzz target: the same refusal.
    EXPECT_EQ(d.DataRead(DataPath("cad/dxf/block_ends_the_file.dxf")), 0);
    EXPECT_NE(
        Asked().back().text.find("の \"ENDSEC\" はブロック（BLOCK～ENDBLK）の中に置けません。"),
        std::string::npos)
        << Asked().back().text;
    EXPECT_EQ(d.BlocksText(), kept);

    // The floor plan of the object, and that of a fresh one without kept
    // blocks: the same entities in the independent reader.
    DrawForm form;
    DrawSettingsLoad(form);
    form.chkKai = false;
    jwcad j;
    VQDxf fresh;
    // Both objects get the same settings, so the two plans can differ only by the kept blocks.
    for (VQDxf* w : {&d, &fresh}) {
        form.optOut = 1;
        ASSERT_EQ(DrawSettingsSet(form, *w, j), 1);
        form.optOut = 0;
        ASSERT_EQ(DrawSettingsSet(form, *w, j), 1);
    }
    const std::string plan = dir.File("plan.dxf"), bare = dir.File("bare.dxf");
    ASSERT_EQ(d.SanWrite(plan, {}), 0);
    ASSERT_EQ(fresh.SanWrite(bare, {}), 0);
    const DxfReadBack withBlocks = EzdxfRead(plan);
    const DxfReadBack without = EzdxfRead(bare);
    ASSERT_TRUE(withBlocks.ok) << withBlocks.failure;
    ASSERT_TRUE(without.ok) << without.failure;
    // Every audit finding becomes its own failure, so one run shows them all.
    for (const std::string& e : withBlocks.errors) ADD_FAILURE() << "audit: " << e;
    // Without this lower limit two empty plans would also pass the comparison of their counts.
    EXPECT_GT(without.entities.size(), 10u);
    EXPECT_EQ(withBlocks.entities.size(), without.entities.size());
    const std::string text = ReadFileBytes(plan);
    EXPECT_NE(text.find(kept), std::string::npos);
    // The first and the last EOF being the same place means there is just one. If there were none,
    // both searches would give npos, which the next check rules out.
    EXPECT_EQ(text.find("\nEOF"), text.rfind("\nEOF"));
    EXPECT_TRUE(text.ends_with("\nEOF\r\n\r\n"));

    // The program's own floor plan is no drawing the read takes, and the box
    // says which ones it takes.
    const size_t asked = Asked().size();
    VQDxf again;
    EXPECT_EQ(again.DataRead(plan), 0);
    ASSERT_EQ(Asked().size(), asked + 1);
    EXPECT_NE(Asked().back().text.find("読み込めるのは、DXFｴｺｰﾊﾞｯｸと同じ形の図面"),
              std::string::npos)
        << Asked().back().text;
}

// A round trip through writer and reader with members of every kind they share. Members on level 3
// make it a two-storey drawing, matching the project, so no storey question interrupts the read.
TEST_F(DxfReadTest, TheEchoBackReadsBackAtTheSameCoordinates) {
    // Kinds 1-7, 10-13 and 17-22 of a two-storey house, by level.
    Put(kind::kColm, 1, {Rec(1.82f, 1.82f), Rec(5.46f, 1.82f)});
    Put(kind::kColm, 2, {Rec(1.82f, 1.82f)});
    Put(kind::kGird, 2, {Rec(1.82f, 1.82f, 5.46f, 1.82f)});
    Put(kind::kGird, 3, {Rec(1.82f, 1.82f, 5.46f, 1.82f), Rec(1.82f, 3.64f, 5.46f, 3.64f)});
    Put(kind::kCgrd, 2, {Rec(5.46f, 1.82f, 6.37f, 1.82f)});
    Put(kind::kEwall, 1, {Rec(1.82f, 1.82f, 3.64f, 1.82f, 1)});
    Put(kind::kPEwall, 1, {Rec(3.64f, 1.82f, 5.46f, 1.82f, 1)});
    Put(kind::kWall, 2, {Rec(1.82f, 3.64f, 3.64f, 3.64f, 1)});
    Put(kind::kBwall, 2, {Rec(5.46f, 1.82f, 5.46f, 3.64f, 1)});
    Put(kind::kEv, 1, {Rec(1.82f, 5.46f, 3.64f, 5.46f, 1)});
    Put(kind::kMune, 3, {Rec(1.82f, 2.73f, 5.46f, 2.73f)});
    Put(kind::kTuka, 3, {Rec(2.73f, 2.73f)});
    Put(kind::kMoya, 3, {Rec(1.82f, 2.275f, 5.46f, 2.275f)});
    Put(kind::kEyuka, 2, {Rec(1.82f, 1.82f, 5.46f, 3.64f, 1)});
    Put(kind::kEbalc, 2, {Rec(5.46f, 1.82f, 6.37f, 3.64f, 1)});
    // The roof reaches 0.455 m beyond the walls on each side, for example 1.82 - 0.455 = 1.365, so
    // coordinates off the 0.91 m grid are covered too.
    Put(kind::kEyane, 3, {Rec(1.365f, 1.365f, 5.915f, 4.095f, 1)});
    Put(kind::kFlor, 2, {Rec(1.82f, 1.82f, 5.46f, 3.64f, 1)});
    Put(kind::kBalc, 2, {Rec(5.46f, 1.82f, 6.37f, 3.64f, 1)});
    Put(kind::kRoof, 3, {Rec(1.365f, 1.365f, 5.915f, 4.095f, 1)});
    // The rows are compared by index below, so the house has to be in sorted order before it is
    // copied.
    MemberSort(0, 0);
    const std::vector<MemberRow> house = AllMembers();
    const std::string echo = dir.File("work/dxfecho.dxf");
    {
        VQDxf out;
        // Scale and paper size are set on the writing object alone. The reading object is a new
        // one that knows neither, so the coordinates in the file must not depend on them.
        out.DrawScale(50);
        out.PaperSize(2);
        ASSERT_EQ(out.VQDataBackOut(echo), 0);
    }
    ModelInit(1);
    // A column that is not part of the house. If the read added to the project and did not replace
    // it, the row count would be one too high.
    Put(kind::kColm, 1, {Rec(9.0f, 9.0f)});
    VQDxf in;
    ASSERT_EQ(in.DataRead(echo), -1) << (Asked().empty() ? "" : Asked().back().text);
    const std::vector<MemberRow> back = AllMembers();
    // Must stop the test on a difference, as the loop indexes both lists up to the size of the
    // first.
    ASSERT_EQ(back.size(), house.size());
    for (size_t i = 0; i < house.size(); ++i) {
        EXPECT_EQ(std::get<0>(back[i]), std::get<0>(house[i])) << i;
        EXPECT_EQ(std::get<1>(back[i]), std::get<1>(house[i])) << i;
        // The plus turns each lambda into a plain function pointer, giving the list one common
        // element type. The tolerance of 1e-5 m is a hundredth of a millimetre.
        for (float (*get)(const MemberRow&) : {+[](const MemberRow& r) { return std::get<3>(r); },
                                               +[](const MemberRow& r) { return std::get<4>(r); },
                                               +[](const MemberRow& r) { return std::get<5>(r); },
                                               +[](const MemberRow& r) { return std::get<6>(r); }})
            EXPECT_NEAR(get(back[i]), get(house[i]), 1e-5) << "kind " << std::get<0>(house[i]);
    }
}

}  // namespace
}  // namespace zel::test
