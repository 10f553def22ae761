// A project whose members stand where the member store cannot hold them
// (the two-storey sample moved onto X = 0: a first point at 0 would end its
// level's list; onto Y = 0, or to where the axis snap takes a point onto an
// edge) opens with the whole plan moved inside by whole modules, members
// and axes together, told in a box and marked changed; a plan no whole
// move brings inside is refused, naming each member, and the project open
// before stays.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "cadin_fixture.h"
#include "common/numrules.h"
#include "model/axis_coord.h"
#include "model/model_store.h"
#include "model/store_range.h"

namespace zel::test {
namespace {

std::string RangeOpenSample() { return std::string(ZEL_TEST_DATA) + "/../../sample/sample_2.vqh"; }

// The sample with every plain member's points moved by (dx, dy) (m), the
// axes left where the file has them.
std::string RangeOpenMoved(float dx, float dy = 0) {
    const std::string bytes = ReadFileBytes(RangeOpenSample());
    std::string out;
    for (size_t b = 0; b < bytes.size();) {
        size_t e = bytes.find("\r\n", b);
        if (e == std::string::npos) e = bytes.size();
        std::string line = bytes.substr(b, e - b);
        b = e + 2;
        const size_t mark = line.find("-F =");
        int kind = 0;
        for (int k = 1; k <= 29 && mark != std::string::npos; ++k)
            if (IsPlainKind(k) && line.compare(0, mark, MemberKindInfoOf(k).key) == 0) kind = k;
        if (kind != 0) {
            std::vector<std::string> f;
            std::string rest = line.substr(mark + 4);
            for (size_t p = 0;;) {
                const size_t c = rest.find(',', p);
                f.push_back(rest.substr(p, c == std::string::npos ? std::string::npos : c - p));
                if (c == std::string::npos) break;
                p = c + 1;
            }
            f[2] = ShortestText(std::stof(f[2]) + dx);
            f[3] = ShortestText(std::stof(f[3]) + dy);
            if (HoldsSecondPoint(kind)) {
                f[4] = ShortestText(std::stof(f[4]) + dx);
                f[5] = ShortestText(std::stof(f[5]) + dy);
            }
            line = line.substr(0, mark + 4);
            for (size_t i = 0; i < f.size(); ++i) line += (i ? "," : "") + f[i];
        }
        out += line + "\r\n";
    }
    return out;
}

// Every used member record of the plain kinds, by kind, level and number.
struct PlacedMember {
    int kind, level;
    int32_t no;
    MemberRec rec;
};
std::vector<PlacedMember> PlacedMembers() {
    std::vector<PlacedMember> all;
    for (int k = 1; k <= 29; ++k) {
        if (!IsPlainKind(k)) continue;
        const MemberArray& a = gMembers.plain[static_cast<size_t>(k)];
        if (!a.Created()) continue;
        for (int lv = a.LevelLo(); lv <= a.LevelHi(); ++lv)
            for (int32_t i = 1; i <= a.Capacity(); ++i)
                if (IsUsedSlot(a.At(lv, i).x1)) all.push_back({k, lv, i, a.At(lv, i)});
    }
    return all;
}

class ProjectRangeOpenTest : public CadInTest {
protected:
    void SetUp() override {
        CadInTest::SetUp();
        Open("project/members.vqh");
        platform.messages->Clear();
    }
    // ﾃﾞｰﾀﾌｧｲﾙを開く with the file chosen, the project's members dropped.
    void OpenByMenu(const std::string& path) {
        platform.messages->QueueAnswer(kResYes);
        platform.fileDialogs->QueueAnswer(path);
        w->mnuDataRead_Click();
    }
    static int32_t RangeOpenCount() { return MemberTotalCount(1); }
};

// Moved off the left or bottom edge by hand, the sample opens with the
// whole plan moved back in by the fewest whole modules (0.91 m each): every
// member stands where it stood against the axes, the box says by how much
// and names what lay outside, and the project is marked changed.
TEST_F(ProjectRangeOpenTest, AHouseOffTheEdgesOpensMovedByWholeModules) {
    ASSERT_EQ(w->AppFileOpen(RangeOpenSample()), 1);
    const std::vector<PlacedMember> sample = PlacedMembers();
    ASSERT_FALSE(sample.empty());
    struct Case {
        const char* what;
        float dx, dy;        // the members moved in the file (the axes stay)
        float moveX, moveY;  // the open's move back: whole modules
        const char* named;   // the box's first line of what lay outside
    };
    const Case cases[] = {
        // The sample's first wall runs along axis X0 at 1.82: onto x = 0.
        {"on X = 0", -1.82f, 0, 0.91f, 0, "197 行目 WALL-F No.1 の始点 X が 0 以下です（0）。\r\n"},
        // 0.68 m left of x = 0: one module takes it to 0.23.
        {"left of X = 0", -2.5f, 0, 0.91f, 0, "197 行目 WALL-F No.1 の始点 X が 0 以下です（"},
        // 2.32 m left: three modules.
        {"far left", -4.14f, 0, 2.73f, 0, "197 行目 WALL-F No.1 の始点 X が 0 以下です（"},
        // 0.04 mm right of x = 0: the axis snap of the open puts it on 0.
        {"snapped onto X = 0", -1.81996f, 0, 0.91f, 0,
         "COLM-F No.1 の始点 X が 0 に近すぎます（軸に合わせると 0 です）"},
        {"below Y = 0", 0, -2.5f, 0, 0.91f, "197 行目 WALL-F No.1 の始点 Y が 0 以下です（"},
        // On y = 0, as an offset change to Y = 0 of an older program wrote it.
        {"on Y = 0", 0, -1.82f, 0, 0.91f, "197 行目 WALL-F No.1 の始点 Y が 0 以下です（0）。\r\n"},
        {"on X = 0 and below Y = 0", -1.82f, -2.0f, 0.91f, 0.91f,
         "197 行目 WALL-F No.1 の始点 X が 0 以下です（0）。\r\n"},
    };
    for (const Case& c : cases) {
        const std::string path = dir.File("moved.vqh");
        WriteFileBytes(path, RangeOpenMoved(c.dx, c.dy));
        platform.messages->Clear();
        OpenByMenu(path);
        ASSERT_EQ(Document()->FileName(), path) << c.what;
        // Members and axes moved together: axis 0 from 1.82 by the move.
        float axis0x = 0, axis0y = 0;
        ASSERT_TRUE(JikuAxisPos(0, 0, axis0x));
        ASSERT_TRUE(JikuAxisPos(1, 0, axis0y));
        EXPECT_NEAR(axis0x, 1.82f + c.moveX, 1e-4f) << c.what;
        EXPECT_NEAR(axis0y, 1.82f + c.moveY, 1e-4f) << c.what;
        const std::vector<PlacedMember> now = PlacedMembers();
        ASSERT_EQ(now.size(), sample.size()) << c.what;
        for (size_t i = 0; i < now.size(); ++i) {
            EXPECT_EQ(now[i].kind, sample[i].kind) << c.what;
            EXPECT_EQ(now[i].no, sample[i].no) << c.what;
            EXPECT_NEAR(now[i].rec.x1, sample[i].rec.x1 + c.dx + c.moveX, 2e-4f)
                << c.what << " kind " << now[i].kind << " No." << now[i].no;
            EXPECT_NEAR(now[i].rec.y1, sample[i].rec.y1 + c.dy + c.moveY, 2e-4f)
                << c.what << " kind " << now[i].kind << " No." << now[i].no;
        }
        EXPECT_EQ(StoreRangeScan(gMembers).size(), 0u) << c.what;
        std::string box;
        for (const auto& a : platform.messages->asked())
            if (a.text.starts_with(path + "\r\n作図範囲の外に部材があった")) box = a.text;
        std::string by;
        if (c.moveX != 0) by += "X 方向に +" + FormatNumber(c.moveX, "0.000") + " m";
        if (c.moveY != 0)
            by += (by.empty() ? "" : "、") + std::string("Y 方向に +") +
                  FormatNumber(c.moveY, "0.000") + " m";
        EXPECT_NE(box.find("建物全体（部材・通り芯・補助線）を " + by + " 移動しました"),
                  std::string::npos)
            << c.what << ": " << box;
        EXPECT_NE(box.find(c.named), std::string::npos) << c.what << ": " << box;
        EXPECT_EQ(gModel.DataChangedState, 2) << c.what;
    }
}

// The same open, on Y = 0 as a file the offset command wrote with Y = 0
// (the members moved down by the offset, the offset itself 1.82, 0): the
// store's own rule says whether it moves.
TEST_F(ProjectRangeOpenTest, AFileTheOffsetCommandWroteOnYZeroOpens) {
    ASSERT_EQ(w->AppFileOpen(RangeOpenSample()), 1);
    const size_t members = PlacedMembers().size();
    const std::string path = dir.File("offset_y0.vqh");
    std::string bytes = RangeOpenMoved(0, -1.82f);
    const size_t at = bytes.find("OFFSET = 1.82,1.82");
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, 18, "OFFSET = 1.82,0");
    WriteFileBytes(path, bytes);
    platform.messages->Clear();
    OpenByMenu(path);
    ASSERT_EQ(Document()->FileName(), path);
    EXPECT_EQ(PlacedMembers().size(), members);
    const bool held = StoreCoordInside(1, 0.0f);
    EXPECT_NEAR(gMembers.plain[kind::kColm].At(1, 1).y1, held ? 0.0f : 0.91f, 1e-4f);
    EXPECT_EQ(gModel.DataChangedState, held ? 0 : 2);
}

// Saved after the move, the project reopens as it was saved: no box, no
// change, every member where the move put it.
TEST_F(ProjectRangeOpenTest, AMovedHouseSavesAndReopensAsMoved) {
    const std::string path = dir.File("on_zero.vqh");
    WriteFileBytes(path, RangeOpenMoved(-1.82f));
    OpenByMenu(path);
    ASSERT_EQ(Document()->FileName(), path);
    const std::vector<PlacedMember> moved = PlacedMembers();
    const std::array<float, 2> origin = gModel.AxisOrigin;
    const std::string saved = dir.File("saved.vqh");
    std::string target = saved;
    ASSERT_EQ(Document()->Save(target), -1);
    platform.messages->Clear();
    OpenByMenu(saved);
    ASSERT_EQ(Document()->FileName(), saved);
    for (const auto& a : platform.messages->asked())
        EXPECT_EQ(a.text.find("作図範囲の外"), std::string::npos) << a.text;
    EXPECT_EQ(gModel.DataChangedState, 0);
    EXPECT_EQ(gModel.AxisOrigin, origin);
    const std::vector<PlacedMember> again = PlacedMembers();
    ASSERT_EQ(again.size(), moved.size());
    for (size_t i = 0; i < again.size(); ++i) {
        EXPECT_FLOAT_EQ(again[i].rec.x1, moved[i].rec.x1) << again[i].kind << " " << again[i].no;
        EXPECT_FLOAT_EQ(again[i].rec.x2, moved[i].rec.x2) << again[i].kind << " " << again[i].no;
    }
}

// A plan wider than the store's range: no whole move brings both ends in.
// Refused, naming each member outside, and the project before stays whole.
TEST_F(ProjectRangeOpenTest, APlanNoWholeMoveBringsInsideIsRefusedByMember) {
    std::string bytes = RangeOpenMoved(-1.82f);
    // The end of wall No.2 of the first storey out beyond 999 m (a first
    // point there would be the deleted mark).
    const std::string wall = "WALL-F =1,2,7.28,1.82,7.28,7.28";
    const size_t at = bytes.find(wall);
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, wall.size(), "WALL-F =1,2,7.28,1.82,1000.5,7.28");
    const std::string path = dir.File("too_wide.vqh");
    WriteFileBytes(path, bytes);
    const int32_t held = RangeOpenCount();
    const std::string file = w->DataFile();
    OpenByMenu(path);
    std::string refusal;
    for (const auto& a : platform.messages->asked())
        if (a.text.starts_with(path)) refusal = a.text;
    EXPECT_TRUE(refusal.starts_with(path +
                                    "\r\nﾃﾞｰﾀの読み込みに失敗しました。\r\n"
                                    "部材ﾃﾞｰﾀ読込 : 部材を置けない位置のﾃﾞｰﾀがあります。\r\n"
                                    "197 行目 WALL-F No.1 の始点 X が 0 以下です（0）。\r\n"))
        << refusal;
    EXPECT_NE(refusal.find("198 行目 WALL-F No.2 の終点 X が 999 以上です（1000.5）。"), std::string::npos)
        << refusal;
    EXPECT_NE(refusal.find("建物全体をﾓｼﾞｭｰﾙ単位で移動しても、すべての部材を作図範囲に収めることが"
                           "できません。部材の位置は X、Y とも 0 を超え 999 未満です。"),
              std::string::npos)
        << refusal;
    EXPECT_EQ(RangeOpenCount(), held);
    EXPECT_EQ(w->DataFile(), file);
    EXPECT_EQ(Document()->FileName(), file);
}

// A drawing read through the menu: a Jw_cad circle 998 m from the grid
// origin lies beyond 999 m; the drawing and the axes move back one module
// and the box of the read says so.
TEST_F(ProjectRangeOpenTest, ADrawingOffThePlanReadsMovedWithTheBox) {
    const std::string jw = dir.File("jw");
    std::filesystem::create_directories(jw);
    for (const char* name : {"jw_win.exe", "vq_jw.bat", "jw_vq.bat"})
        WriteFileBytes(jw + "/" + name, "x");
    platform.settings->Save("JW", "InitDir", jw);
    WriteFileBytes(jw + "/jwtovq.vqj", "hq\r\nlg1\r\nly0\r\nci 998000 0 105\r\n");
    platform.messages->QueueAnswer(kResYes);
    w->mnuJWRead_Click();
    std::string box;
    for (const auto& a : platform.messages->asked())
        if (a.text.find("を読み込みました") != std::string::npos) box = a.text;
    EXPECT_NE(box.find("図面全体を通り芯とともに X 方向に -0.910 m 移動して読み込みました"),
              std::string::npos)
        << box;
    // 998 m from axis 0, which moved from 1.82 to 0.91.
    EXPECT_NEAR(gMembers.plain[kind::kColm].At(1, 1).x1, 998.91f, 1e-3f);
    float x0 = 0;
    ASSERT_TRUE(JikuAxisPos(0, 0, x0));
    EXPECT_NEAR(x0, 0.91f, 1e-4f);
}

TEST_F(ProjectRangeOpenTest, MovedLessItOpensWhole) {
    ASSERT_EQ(w->AppFileOpen(RangeOpenSample()), 1);
    const int32_t sample = RangeOpenCount();
    const std::string path = dir.File("near_zero.vqh");
    WriteFileBytes(path, RangeOpenMoved(-1.80f));
    platform.messages->Clear();
    OpenByMenu(path);
    EXPECT_EQ(Document()->FileName(), path);
    EXPECT_EQ(RangeOpenCount(), sample);
    EXPECT_NEAR(gMembers.plain[kind::kColm].At(1, 1).x1, 0.02f, 1e-6f);
}

}  // namespace
}  // namespace zel::test
