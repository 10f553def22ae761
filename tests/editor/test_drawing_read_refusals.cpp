// Drawing reads through the main window's commands keep only what the
// project can hold: a member whose first point the member store cannot keep
// (at 999 m or more from axis 0, or on x = 0) and a drawing without any
// member are refused with the file, the line and the coordinate, and the
// project and its undo step stay as they were. What a read keeps is what it
// read.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "cadin_fixture.h"
#include "model/model_store.h"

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
    return Pair(0, "SECTION") + Pair(2, "ENTITIES") + entities + Pair(0, "ENDSEC") +
           Pair(0, "EOF");
}
std::string DxfColumn(const std::string& x, const std::string& y) {
    return Pair(0, "CIRCLE") + Pair(8, "HASIRA-1") + Pair(10, x) + Pair(20, y) + Pair(40, "50") +
           Pair(62, "1");
}
std::string DxfBeam(const std::string& x1, const std::string& x2, const std::string& y) {
    return Pair(0, "LINE") + Pair(8, "HARI-2") + Pair(6, "CONTINUOUS") + Pair(10, x1) +
           Pair(20, y) + Pair(11, x2) + Pair(21, y) + Pair(62, "1");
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

std::string Beyond(size_t line, const std::string& mm, const std::string& m) {
    return std::to_string(line) + " 行目の部材は読み込めません。x 座標 " + mm +
           " mm は軸 0 から " + m + " m の位置です（部材の始点の x は 0 m を超え 999 m 未満にしてください）。";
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

TEST_F(DrawingRefusalTest, AMemberTheProjectCannotHoldRefusesTheDrawing) {
    const std::string dxfHead = "このDXFファイルを正しく読み込めませんでした。\r\n\r\n";
    const std::string jwHead = "JWから渡されたファイルの読み込みに失敗しました。\r\n\r\n";
    // Jw_cad puts its reference point "hp" on the grid origin, two modules
    // (1.82 m) from axis 0.
    const std::string hp = "hq\r\nhp 0 0 0 0\r\n";
    const std::string farColumns = Dxf(DxfColumn("1000000", "910") + DxfColumn("1000000", "2730") +
                                       DxfBeam("1000000", "1000000", "910"));
    const std::string backBeam = Dxf(DxfColumn("1820", "910") + DxfBeam("1500000", "1820", "910"));
    const std::string fourColumns =
        Dxf(DxfColumn("995000", "910") + DxfColumn("996000", "910") + DxfColumn("997000", "910") +
            DxfColumn("999000", "910"));
    struct Case {
        const char* what;
        bool dxf;
        std::string bytes;
        std::string why;  // after the file
    };
    const Case cases[] = {
        {"Jw_cad: columns and a beam at x = 1,000,000 mm", false,
         hp + "lg1\r\nly0\r\nci 1000000 910 105\r\nci 1000000 2730 105\r\nlg2\r\nly1\r\n"
              "1000000 910 1000000 2730\r\n",
         Beyond(5, "1000000", "1001.82")},
        {"Jw_cad: a beam drawn from 1,500,000 mm back to 1,820", false,
         hp + "lg1\r\nly0\r\nci 1820 910 105\r\nlg2\r\nly1\r\n1500000 910 1820 910\r\n",
         Beyond(8, "1500000", "1501.82")},
        {"Jw_cad: the last of four columns at 995 to 998 m", false,
         hp + "lg1\r\nly0\r\nci 995000 910 105\r\nci 996000 910 105\r\nci 997000 910 105\r\n"
              "ci 998000 910 105\r\n",
         Beyond(8, "998000", "999.82")},
        {"Jw_cad: a single column landing on x = 0", false,
         hp + "lg1\r\nly0\r\nci -1820 910 105\r\n", Beyond(5, "-1820", "0")},
        {"Jw_cad: only hq", false, "hq\r\n",
         "部材がありません（レイヤグループ 1～4 の部材の線と円を読み込みます）。"},
        {"DXF: columns and a beam at x = 1,000,000 mm", true, farColumns,
         Beyond(LineOf(farColumns, "1000000"), "1000000", "1000")},
        {"DXF: a beam drawn from 1,500,000 mm back to 1,820", true, backBeam,
         Beyond(LineOf(backBeam, "1500000"), "1500000", "1500")},
        {"DXF: the column at 999 m", true, fourColumns,
         Beyond(LineOf(fourColumns, "999000"), "999000", "999")},
        {"DXF: a single column on x = 0", true, Dxf(DxfColumn("0", "910")),
         Beyond(LineOf(Dxf(DxfColumn("0", "910")), "0"), "0", "0")},
        {"DXF: an empty ENTITIES section", true, Dxf(""),
         "部材がありません。\r\n読み込めるのは、DXFｴｺｰﾊﾞｯｸと同じ形の図面（部材の線と円、文字はﾓｼﾞｭｰﾙ長さ"
         "の数値だけ）です。作図の伏図・基礎伏図・軸組図は読み込めません。"},
        {"DXF: its only line has no line type", true,
         Dxf(Pair(0, "LINE") + Pair(8, "HARI-2") + Pair(10, "1820") + Pair(20, "910") +
             Pair(11, "3640") + Pair(21, "910") + Pair(62, "1")),
         "部材がありません。\r\n読み込めるのは、DXFｴｺｰﾊﾞｯｸと同じ形の図面（部材の線と円、文字はﾓｼﾞｭｰﾙ長さ"
         "の数値だけ）です。作図の伏図・基礎伏図・軸組図は読み込めません。"},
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

// Up to the store's limits the members are read, each one of them: a beam
// drawn out to 1,500 m, a column just short of 999 m and one 0.1 mm from
// axis 0.
TEST_F(DrawingRefusalTest, MembersUpToWhatTheStoreHoldsAreReadEveryOne) {
    const auto said = [&](const std::string& file) {
        for (const auto& a : Asked())
            if (a.text.starts_with(file + " を読み込みました。")) return true;
        return false;
    };
    // A mark on layer 3 gives the drawing the project's two storeys.
    ReadDxf(Dxf(DxfColumn("1", "910") + DxfColumn("998999", "910") + DxfColumn("1820", "910") +
                DxfBeam("1820", "1500000", "910") + Pair(0, "LINE") + Pair(8, "X-3") +
                Pair(10, "1")));
    EXPECT_TRUE(said(DxfFile()));
    EXPECT_EQ(MemberCount(kind::kColm, 1), 3);
    EXPECT_EQ(MemberCount(kind::kGird, 2), 1);
    MemberRec beam;
    ASSERT_EQ(MemberGet(kind::kGird, 2, 1, beam), 1);
    EXPECT_FLOAT_EQ(beam.x1, 1.82f);
    EXPECT_FLOAT_EQ(beam.x2, 1500.0f);

    platform.messages->Clear();
    ReadJw("hq\r\nhp 0 0 0 0\r\nlg1\r\nly0\r\nci 997000 910 105\r\nci -1819.9 910 105\r\n"
           "lg2\r\nly1\r\n0 910 1500000 910\r\n");
    EXPECT_TRUE(said(JwFile()));
    EXPECT_EQ(MemberCount(kind::kColm, 1), 2);
    EXPECT_EQ(MemberCount(kind::kGird, 2), 1);
}

}  // namespace
}  // namespace zel::test
