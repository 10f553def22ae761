// Drawing reads through the main window's commands keep only what the
// project can hold: a drawing with a point the member store cannot keep
// (either end, once the reference point and the axis snap have put it in
// place: x at or left of the plan's left edge, y at or below its lower edge, 100
// m or more from them) moves in as a whole by whole modules, with the
// axes, and the box of the read says so; one no such move brings inside
// and a drawing without any member are refused, before any storey
// question, with the file, the line, the coordinate and the way out, and
// the project and its undo step stay as they were. What a read keeps is
// what it read.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "cadin_fixture.h"
#include "document/plan_move.h"
#include "document/vqdezedado.h"
#include "foundation/vqkiso.h"
#include "model/model_store.h"
#include "model/store_range.h"

namespace zel::test {
namespace {

namespace fs = std::filesystem;

// kind, level, slot, x1, y1, x2, y2 of every member.
std::vector<std::tuple<int, int, int32_t, float, float, float, float>> HeldMembers() {
    std::vector<std::tuple<int, int, int32_t, float, float, float, float>> rows;
    for (int k = 1; k <= 29; ++k) {
        const MemberArray& a = gMembers.plain[static_cast<size_t>(k)];
        if (!a.Created()) continue;
        for (int lv = a.LevelLo(); lv <= a.LevelHi(); ++lv)
            for (int32_t i = 1; i <= a.Capacity(); ++i) {
                const MemberRec& r = a.At(lv, i);
                if (r.x1 != 0.0f) rows.emplace_back(k, lv, i, r.x1, r.y1, r.x2, r.y2);
            }
    }
    return rows;
}

std::string Pair(int code, const std::string& value) {
    std::string c = std::to_string(code);
    c.insert(0, 3 - std::min<size_t>(3, c.size()), ' ');
    return c + "\r\n" + value + "\r\n";
}

// A DXF drawing of the entities, without a reference point: drawing
// millimetres are model millimetres from axis 0.
std::string Dxf(const std::string& entities) {
    return Pair(0, "SECTION") + Pair(2, "ENTITIES") + entities + Pair(0, "ENDSEC") + Pair(0, "EOF");
}
std::string DxfColumn(const std::string& x, const std::string& y) {
    return Pair(0, "CIRCLE") + Pair(8, "HASIRA-1") + Pair(10, x) + Pair(20, y) + Pair(40, "50") +
           Pair(62, "1");
}
std::string DxfLine(const std::string& x1, const std::string& y1, const std::string& x2,
                    const std::string& y2) {
    return Pair(0, "LINE") + Pair(8, "HARI-2") + Pair(6, "CONTINUOUS") + Pair(10, x1) +
           Pair(20, y1) + Pair(11, x2) + Pair(21, y2) + Pair(62, "1");
}
std::string DxfBeam(const std::string& x1, const std::string& x2, const std::string& y) {
    return DxfLine(x1, y, x2, y);
}

// 1-based line of the n-th line that reads value.
size_t LineOf(const std::string& text, const std::string& value, int n = 1) {
    size_t line = 1;
    for (size_t b = 0; b < text.size(); ++line) {
        const size_t e = text.find("\r\n", b);
        if (text.compare(b, e - b, value) == 0 && --n == 0) return line;
        b = e + 2;
    }
    return 0;
}

// What each reader tells the user to do about a drawing off the plan.
constexpr const char* kRefusalDxfWayOut =
    "図面の原点を通り芯の左下に置くか、ﾓｼﾞｭｰﾙ寸法の文字を原点に置いてください。";
constexpr const char* kRefusalJwWayOut =
    "基準点（指定がなければ図面の原点）を通り芯の左下の交点に置いてください。";

// The refusal of the member on the line: what lands where, then the way out.
std::string Refused(bool dxf, size_t line, const std::string& what) {
    return std::to_string(line) + " 行目の部材は読み込めません。" + what + "\r\n" +
           (dxf ? kRefusalDxfWayOut : kRefusalJwWayOut);
}
// A point at or beyond 100 m from the plan's left edge.
std::string Beyond(const std::string& point, const std::string& mm, const std::string& m) {
    return point + "x 座標 " + mm + " mm は作図範囲の左端から " + m + " m で、100 m 以上です。";
}
class DrawingRefusalTest : public CadInTest {
protected:
    void SetUp() override {
        CadInTest::SetUp();
        Open("project/members.vqh");
        jw = dir.File("jw");
        fs::create_directories(jw);
        for (const char* name : {"jw_win.exe", "vq_jw.bat", "jw_vq.bat"})
            WriteFileBytes(jw + "/" + name, "x");
        platform.settings->Save("JW", "InitDir", jw);
        platform.messages->Clear();
    }
    const std::vector<ScriptedMessages::Asked>& Asked() const { return platform.messages->asked(); }
    // The Jw_cad read over the project: yes to dropping its members.
    void ReadJw(const std::string& bytes) {
        WriteFileBytes(JwFile(), bytes);
        platform.messages->QueueAnswer(kResYes);
        w->mnuJWRead_Click();
    }
    void ReadDxf(const std::string& bytes) {
        WriteFileBytes(DxfFile(), bytes);
        platform.messages->QueueAnswer(kResYes);
        platform.fileDialogs->QueueAnswer(DxfFile());
        w->mnuDXFRead_Click();
    }
    std::string JwFile() const { return jw + "/jwtovq.vqj"; }
    std::string DxfFile() const { return dir.File("drawing.dxf"); }
    std::string jw;
};

// A drawing no whole move brings inside the plan (wider than it, or one
// that would take axis 0 to the plan's edge) and one without a member.
TEST_F(DrawingRefusalTest, AMemberTheProjectCannotHoldRefusesTheDrawing) {
    const std::string dxfHead = "このDXFファイルを正しく読み込めませんでした。\r\n\r\n";
    const std::string jwHead = "JWから渡されたファイルの読み込みに失敗しました。\r\n\r\n";
    // Jw_cad puts its reference point "hp" on the grid origin, two modules
    // (1.82 m) from axis 0.
    const std::string hp = "hq\r\nhp 0 0 0 0\r\n";
    const std::string farColumns = Dxf(DxfColumn("1000000", "910") + DxfColumn("1000000", "2730") +
                                       DxfBeam("1000000", "1000000", "910"));
    const std::string backBeam = Dxf(DxfColumn("1820", "910") + DxfBeam("1500000", "1820", "910"));
    struct Case {
        const char* what;
        bool dxf;
        std::string bytes;
        std::string why;  // after the file
    };
    // What a drawing with no member is told it was searched for, from the
    // standard settings: 梁 CONTINUOUS colour 1, 耐力壁 CONTINUOUS colour
    // 3, columns colour 1 or COLUMN, struts colour 3 or TUKA.
    const std::string lookedFor =
        "\r\n\r\n探した画層: 名前の最後の文字が階の数字 1～4 のもの（例: HARI-2 は 2階）"
        "\r\n探した図形: 部材の線種と色の LINE（梁は CONTINUOUS・色 1、耐力壁は CONTINUOUS・色 3 "
        "など）、柱は色 1 の CIRCLE かブロック COLUMN の INSERT、束は色 3 の CIRCLE かブロック TUKA "
        "の INSERT";
    const std::string helpLine =
        "\r\n変換のしかたと変換の表はﾍﾙﾌﾟの「DXF ファイルの読み込み」の"
        "「ほかの CAD の平面図を読める形にする」にあります。";
    const std::string takes =
        "読み込めるのは、DXFｴｺｰﾊﾞｯｸと同じ形の図面（部材の線と円、文字はﾓｼﾞｭｰﾙ長さ"
        "の数値だけ）です。作図の伏図・基礎伏図・軸組図は読み込めません。";
    // A plan of another program: its title first, a polyline and a column
    // circle of its own layers after it.
    const std::string titled =
        Dxf(Pair(0, "TEXT") + Pair(8, "TITLE") + Pair(10, "0") + Pair(20, "0") +
            Pair(1, "1F PLAN") + Pair(0, "LWPOLYLINE") + Pair(8, "WALL") + Pair(10, "0") +
            Pair(20, "0") + Pair(0, "TEXT") + Pair(8, "TITLE") + Pair(1, "X1") +
            Pair(0, "CIRCLE") + Pair(8, "COL") + Pair(62, "1") + Pair(10, "910") +
            Pair(20, "910") + Pair(40, "50"));
    const Case cases[] = {
        {"Jw_cad: columns and a beam at x = 1,000,000 mm", false,
         hp + "lg1\r\nly0\r\nci 1000000 910 105\r\nci 1000000 2730 105\r\nlg2\r\nly1\r\n"
              "1000000 910 1000000 2730\r\n",
         Refused(false, 5, Beyond("", "1000000", "1001.82"))},
        {"Jw_cad: a beam drawn from 1,500,000 mm back to 1,820", false,
         hp + "lg1\r\nly0\r\nci 1820 910 105\r\nlg2\r\nly1\r\n1500000 910 1820 910\r\n",
         Refused(false, 8, Beyond("始点の ", "1500000", "1501.82"))},
        {"Jw_cad: only hq", false, "hq\r\n",
         "部材がありません（レイヤグループ 1～4 の部材の線と円を読み込みます）。"},
        {"DXF: columns and a beam at x = 1,000,000 mm", true, farColumns,
         Refused(true, LineOf(farColumns, "1000000"), Beyond("", "1000000", "1000"))},
        {"DXF: a beam drawn from 1,500,000 mm back to 1,820", true, backBeam,
         Refused(true, LineOf(backBeam, "1500000"), Beyond("始点の ", "1500000", "1500"))},
        {"DXF: an empty ENTITIES section", true, Dxf(""),
         "部材がありません。\r\n読み込めるのは、DXFｴｺｰﾊﾞｯｸと同じ形の図面（部材の線と円、文字はﾓｼﾞｭｰﾙ長さ"
         "の数値だけ）です。作図の伏図・基礎伏図・軸組図は読み込めません。" +
             lookedFor + "\r\n部材にしなかった図形: 0 個" + helpLine},
        {"DXF: its only line has no line type", true,
         Dxf(Pair(0, "LINE") + Pair(8, "HARI-2") + Pair(10, "1820") + Pair(20, "910") +
             Pair(11, "3640") + Pair(21, "910") + Pair(62, "1")),
         "部材がありません。\r\n読み込めるのは、DXFｴｺｰﾊﾞｯｸと同じ形の図面（部材の線と円、文字はﾓｼﾞｭｰﾙ長さ"
         "の数値だけ）です。作図の伏図・基礎伏図・軸組図は読み込めません。" +
             lookedFor + "\r\n部材にしなかった図形: 1 個（LINE 1）" + helpLine},
        // A plan from another program: its own layer names and polylines.
        {"DXF: polylines on layers without a storey", true,
         Dxf(Pair(0, "LWPOLYLINE") + Pair(8, "WALL") + Pair(10, "0") + Pair(20, "0") +
             Pair(0, "LWPOLYLINE") + Pair(8, "WALL") + Pair(10, "0") + Pair(20, "0") +
             Pair(0, "CIRCLE") + Pair(8, "COL") + Pair(62, "1") + Pair(10, "910") +
             Pair(20, "910") + Pair(40, "50")),
         "部材がありません。\r\n読み込めるのは、DXFｴｺｰﾊﾞｯｸと同じ形の図面（部材の線と円、文字はﾓｼﾞｭｰﾙ長さ"
         "の数値だけ）です。作図の伏図・基礎伏図・軸組図は読み込めません。" +
             lookedFor + "\r\n部材にしなかった図形: 3 個（CIRCLE 1, LWPOLYLINE 2）" +
             "\r\nうち画層名の最後が階の数字でないもの: 3 個" + helpLine},
        // Its first title refuses it, with the same summary of the whole
        // drawing as a drawing without members gets.
        {"DXF: a plan with its titles", true, titled,
         std::to_string(LineOf(titled, "1F PLAN")) +
             " 行目の文字 \"1F PLAN\" はﾓｼﾞｭｰﾙ長さの数値ではありません。\r\n" + takes + lookedFor +
             "\r\n部材にしなかった図形: 4 個（CIRCLE 1, LWPOLYLINE 1, TEXT 2）" +
             "\r\nうち画層名の最後が階の数字でないもの: 4 個" + helpLine},
    };
    const auto before = HeldMembers();
    ASSERT_FALSE(before.empty());
    const std::string dataFile = w->DataFile();
    for (const Case& c : cases) {
        platform.messages->Clear();
        // An edit to undo before: a refused read keeps it.
        w->cmdUndo.kind = 1;
        if (c.dxf)
            ReadDxf(c.bytes);
        else
            ReadJw(c.bytes);
        std::vector<std::string> boxes;
        for (const auto& a : Asked()) boxes.push_back(a.text);
        // The question whether to drop the project's members, then the
        // refusal, before any storey question.
        const std::vector<std::string> expected =
            c.dxf ? std::vector<std::string>{"現在のﾃﾞｰﾀは、破棄されます。\r\n\r\nよろしいですか？",
                                             dxfHead + DxfFile() + "\r\n" + c.why}
                  : std::vector<std::string>{"現在のﾃﾞｰﾀは、破棄されます。\r\n\r\nよろしいですか？",
                                             jwHead + JwFile() + "\r\n" + c.why};
        EXPECT_EQ(boxes, expected) << c.what;
        EXPECT_EQ(HeldMembers(), before) << c.what;
        EXPECT_EQ(w->cmdUndo.kind, 1) << c.what;
        EXPECT_EQ(w->DataFile(), dataFile) << c.what;
    }
}

// A drawing off the plan's edges, whole, moves in by whole modules of
// 0.91 m, its axes with it: read, every member kept, and the box of the
// read says by how much. Jw_cad's reference point lands 1.82 m in; a DXF
// drawing without one is read in the plan's own millimetres.
TEST_F(DrawingRefusalTest, ADrawingOffThePlanMovesInByWholeModules) {
    const std::string hp = "hq\r\nhp 0 0 0 0\r\n";
    const std::string fourColumns = Dxf(DxfColumn("96000", "910") + DxfColumn("97000", "910") +
                                        DxfColumn("98000", "910") + DxfColumn("100000", "910"));
    // The drawings: a 3.64 m box left of the plan's edge (drawing
    // millimetres from it, no module text), a beam across the edge, one
    // across the lower edge, and a beam drawn back to x = 0; in Jw_cad the
    // same members, the reference point landing 1.82 m in.
    const std::string box =
        Dxf(DxfColumn("-5460", "1820") + DxfColumn("-1820", "1820") + DxfColumn("-5460", "5460") +
            DxfColumn("-1820", "5460") + DxfLine("-5460", "1820", "-1820", "1820") +
            DxfLine("-5460", "5460", "-1820", "5460") + DxfLine("-5460", "1820", "-5460", "5460") +
            DxfLine("-1820", "1820", "-1820", "5460"));
    const std::string acrossX = Dxf(DxfColumn("1820", "1820") + DxfColumn("-1820", "1820") +
                                    DxfLine("-1820", "1820", "1820", "1820"));
    const std::string acrossY = Dxf(DxfColumn("1820", "1820") + DxfColumn("1820", "-1820") +
                                    DxfLine("1820", "-1820", "1820", "1820"));
    const std::string backToZero = Dxf(DxfColumn("3640", "910") + DxfBeam("3640", "0", "910"));
    struct Case {
        const char* what;
        bool dxf;
        std::string bytes;
        int32_t columns;
        std::string by;  // the move the box tells
    };
    // -1.82 m: two modules reach y = 0, held or not as the store's rule says.
    const std::string yBy = StoreCoordInside(1, 0.0f) ? "Y 方向に +1.820 m" : "Y 方向に +2.730 m";
    const Case cases[] = {
        // 99 m + 1.82: beyond 100 m, one module back.
        {"Jw_cad: the last of four columns at 96 to 99 m", false,
         hp + "lg1\r\nly0\r\nci 96000 910 105\r\nci 97000 910 105\r\nci 98000 910 105\r\n"
              "ci 99000 910 105\r\n",
         4, "X 方向に -0.910 m"},
        {"Jw_cad: a single column landing on x = 0", false,
         hp + "lg1\r\nly0\r\nci -1820 910 105\r\n", 1, "X 方向に +0.910 m"},
        // 0.1 mm from the edge: the axis snap after every read puts it on 0.
        {"Jw_cad: a column 0.1 mm from x = 0", false, hp + "lg1\r\nly0\r\nci -1819.9 910 105\r\n",
         1, "X 方向に +0.910 m"},
        // -7.28 m: eight modules reach 0, nine go past it.
        {"Jw_cad: the box at x = -7.28 .. -3.64 m", false,
         hp + "lg1\r\nly0\r\nci -9100 0 105\r\nci -5460 0 105\r\nci -9100 3640 105\r\n"
              "ci -5460 3640 105\r\nlg2\r\nly1\r\n-9100 0 -5460 0\r\n-9100 3640 -5460 3640\r\n",
         4, "X 方向に +8.190 m"},
        {"Jw_cad: columns at x = -1.82 and 1.82 m and the beam between", false,
         hp + "lg1\r\nly0\r\nci 0 0 105\r\nci -3640 0 105\r\nlg2\r\nly1\r\n-3640 0 0 0\r\n", 2,
         "X 方向に +2.730 m"},
        {"Jw_cad: columns at y = 1.82 and -1.82 m and the beam between", false,
         hp + "lg1\r\nly0\r\nci 0 0 105\r\nci 0 -3640 105\r\nlg2\r\nly1\r\n0 -3640 0 0\r\n", 2,
         yBy},
        {"Jw_cad: a beam drawn right to left ending on x = 0", false,
         hp + "lg1\r\nly0\r\nci 1820 0 105\r\nlg2\r\nly1\r\n1820 0 -1820 0\r\n", 1,
         "X 方向に +0.910 m"},
        {"DXF: the column at 100 m", true, fourColumns, 4, "X 方向に -0.910 m"},
        {"DXF: a single column on x = 0", true, Dxf(DxfColumn("0", "910")), 1, "X 方向に +0.910 m"},
        // -5.46 m: six modules reach 0, seven go past it.
        {"DXF: the box at x = -5.46 .. -1.82 m", true, box, 4, "X 方向に +6.370 m"},
        {"DXF: columns at x = -1.82 and 1.82 m and the beam between", true, acrossX, 2,
         "X 方向に +2.730 m"},
        {"DXF: columns at y = 1.82 and -1.82 m and the beam between", true, acrossY, 2, yBy},
        {"DXF: a beam drawn right to left ending on x = 0", true, backToZero, 1,
         "X 方向に +0.910 m"},
    };
    for (const Case& c : cases) {
        Open("project/members.vqh");
        platform.messages->Clear();
        if (c.dxf)
            ReadDxf(c.bytes);
        else
            ReadJw(c.bytes);
        const std::string file = c.dxf ? DxfFile() : JwFile();
        std::string box, all;
        for (const auto& a : Asked()) {
            all += a.text + "\n--\n";
            if (a.text.starts_with(file + " を読み込みました。")) box = a.text;
        }
        EXPECT_NE(
            box.find(std::string("図面全体を通り芯とともに ") + c.by + " 移動して読み込みました"),
            std::string::npos)
            << c.what << ": " << all;
        EXPECT_EQ(MemberCount(kind::kColm, 1), c.columns) << c.what;
        EXPECT_TRUE(StoreRangeScan(gMembers).empty()) << c.what;
    }
}

// Up to the store's limits the members are read, each one of them: a beam
// drawn out to just short of 100 m, a column there and one 1 mm from the
// plan's left edge, one 1 mm above its lower edge.
TEST_F(DrawingRefusalTest, MembersUpToWhatTheStoreHoldsAreReadEveryOne) {
    const auto said = [&](const std::string& file) {
        for (const auto& a : Asked())
            if (a.text.starts_with(file + " を読み込みました。")) return true;
        return false;
    };
    // A mark on layer 3 gives the drawing the project's two storeys.
    ReadDxf(Dxf(DxfColumn("1", "910") + DxfColumn("99999", "910") + DxfColumn("1820", "1") +
                DxfBeam("1820", "99999", "910") + Pair(0, "LINE") + Pair(8, "X-3") +
                Pair(10, "1")));
    EXPECT_TRUE(said(DxfFile()));
    EXPECT_EQ(MemberCount(kind::kColm, 1), 3);
    EXPECT_EQ(MemberCount(kind::kGird, 2), 1);
    MemberRec beam;
    ASSERT_EQ(MemberGet(kind::kGird, 2, 1, beam), 1);
    EXPECT_FLOAT_EQ(beam.x1, 1.82f);
    EXPECT_FLOAT_EQ(beam.x2, 99.999f);

    platform.messages->Clear();
    ReadJw(
        "hq\r\nhp 0 0 0 0\r\nlg1\r\nly0\r\nci 98000 910 105\r\nci -1819 910 105\r\n"
        "lg2\r\nly1\r\n0 910 98000 910\r\n");
    EXPECT_TRUE(said(JwFile()));
    EXPECT_EQ(MemberCount(kind::kColm, 1), 2);
    EXPECT_EQ(MemberCount(kind::kGird, 2), 1);
}

// A drawing read makes a new plan: none of the discarded plan's records
// that name a place or a member stays (registered and wind beams,
// foundation stretches, column checks, framing lines, wind items), and the box says what
// went. A refused read keeps them all.
TEST_F(DrawingRefusalTest, ADrawingReadKeepsNoneOfTheDiscardedPlansPlacedRecords) {
    const auto counts = [] {
        std::vector<int> n;
        for (const PlacedRecordKind& k : PlacedRecordKinds()) n.push_back(k.count(*Document()));
        return n;
    };
    Open("report/placed_records.vqh");
    // A ground-beam record names no place: it stays with the general items.
    const std::string groundBeam = "0,0,15.5,3.64,150,600,0,0,1,FG1,";
    ASSERT_NE(Document()->Kiso(), nullptr);
    Document()->Kiso()->AddData(groundBeam, 0);
    const std::vector<int> held = counts();
    for (const char* key : {"VQGIRD", "WINDBEAM", "KISO2", "VQCOLMNG", "JIKUDATA", "WIND_ZONEDATA"}) {
        const auto& kinds = PlacedRecordKinds();
        const auto it = std::find_if(kinds.begin(), kinds.end(),
                                     [&](const PlacedRecordKind& k) { return k.key == key; });
        ASSERT_NE(it, kinds.end());
        EXPECT_GT(held[static_cast<size_t>(it - kinds.begin())], 0) << key;
    }
    // Refused: a member far beyond the plan.
    platform.messages->Clear();
    ReadJw("hq\r\nhp 0 0 0 0\r\nlg1\r\nly0\r\nci 0 0 105\r\nci 1500000 0 105\r\n");
    EXPECT_EQ(counts(), held);

    platform.messages->Clear();
    ReadJw("hq\r\nhp 0 0 0 0\r\nlg1\r\nly0\r\nci 0 0 105\r\nci 3640 0 105\r\n");
    EXPECT_EQ(MemberCount(kind::kColm, 1), 2);
    for (int n : counts()) EXPECT_EQ(n, 0);
    const std::vector<std::string>& kiso = Document()->Kiso()->AddDataRecords();
    EXPECT_NE(std::find(kiso.begin(), kiso.end(), groundBeam), kiso.end());
    std::string box;
    for (const auto& a : Asked())
        if (a.text.starts_with(JwFile() + " を読み込みました。")) box = a.text;
    EXPECT_NE(box.find("読み込む前の平面の梁個別検討ﾃﾞｰﾀ、耐風梁ﾃﾞｰﾀ、基礎個別検討ﾃﾞｰﾀ、"
                       "柱個別検討ﾃﾞｰﾀ、略軸組図の通り、風圧力用ﾃﾞｰﾀは、新しい平面の部材に合わないため"
                       "削除しました。"),
              std::string::npos)
        << box;
}

}  // namespace
}  // namespace zel::test
