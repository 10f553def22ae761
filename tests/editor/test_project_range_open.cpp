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
#include "members/vqbeam.h"
#include "model/axis_coord.h"
#include "model/model_store.h"
#include "model/store_range.h"
#include "platform/encoding.h"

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

// A file an older offset change wrote with Y = 0: the members, the axes
// (OFFSET 1.82, 0: axis 0 on y = 0) and the registered beam moved down
// together. The origin of 0 is a position: the open moves the whole plan up
// one module, axis 0 with the walls that stood on it and the registered beam
// with its beam, and says so truly.
TEST_F(ProjectRangeOpenTest, AFileTheOffsetCommandWroteOnYZeroOpens) {
    ASSERT_EQ(w->AppFileOpen(RangeOpenSample()), 1);
    const std::vector<PlacedMember> sample = PlacedMembers();
    const std::string path = dir.File("offset_y0.vqh");
    std::string bytes = RangeOpenMoved(0, -1.82f);
    for (const auto& [from, to] :
         {std::pair<std::string, std::string>{"OFFSET = 1.82,1.82", "OFFSET = 1.82,0"},
          {"VQGIRD =2,2G2,5.46,1.82,5.46,7.28", "VQGIRD =2,2G2,5.46,0,5.46,5.46"}}) {
        const size_t at = bytes.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        bytes.replace(at, from.size(), to);
    }
    WriteFileBytes(path, bytes);
    platform.messages->Clear();
    OpenByMenu(path);
    ASSERT_EQ(Document()->FileName(), path);
    const std::vector<PlacedMember> now = PlacedMembers();
    ASSERT_EQ(now.size(), sample.size());
    for (size_t i = 0; i < now.size(); ++i)
        EXPECT_NEAR(now[i].rec.y1, sample[i].rec.y1 - 1.82f + 0.91f, 1e-4f)
            << now[i].kind << " No." << now[i].no;
    // Axis 0 where the walls on it stand.
    float axis0 = 0;
    ASSERT_TRUE(JikuAxisPos(1, 0, axis0));
    EXPECT_FLOAT_EQ(axis0, 0.91f);
    EXPECT_FLOAT_EQ(gModel.AxisOrigin[1], 0.91f);
    EXPECT_EQ(JikuName(1, gMembers.plain[kind::kColm].At(1, 1).y1), "Y0");
    // The registered beam names its beam there.
    ASSERT_EQ(Document()->VQGird()->Records().size(), 1u);
    EXPECT_EQ(Document()->VQGird()->Records()[0], "2,2G2,5.46,0.91,5.46,6.37,4,150,450,2");
    EXPECT_EQ(Document()->VQGird()->GirdNo(1), 2);
    std::string box;
    for (const auto& a : platform.messages->asked())
        if (a.text.find("移動しました") != std::string::npos) box = a.text;
    EXPECT_NE(box.find("建物全体（部材・通り芯・補助線）を Y 方向に +0.910 m 移動しました"),
              std::string::npos)
        << box;
    EXPECT_NE(box.find("梁個別検討ﾃﾞｰﾀも、部材とともに移動しました。"), std::string::npos) << box;
    EXPECT_EQ(box.find("再設定"), std::string::npos) << box;
    EXPECT_EQ(gModel.DataChangedState, 2);
}

// An origin of 0 in the file is a position also where no member lies
// outside: the plan moves up until axis 0 lies above the plan's zero. A
// file without the line has axis 0 two modules from the plan's corner.
TEST_F(ProjectRangeOpenTest, AnOriginOfZeroIsAPositionAndNoLineTwoModules) {
    struct Case {
        const char* what;
        const char* offset;  // the line put in place of the sample's
        float axis0x, axis0y, columnX;
        bool moved;
    };
    const Case cases[] = {
        {"origin 0, 0", "OFFSET = 0,0", 0.91f, 0.91f, 1.82f + 0.91f, true},
        {"origin -0.455 in X", "OFFSET = -0.455,1.82", 0.455f, 1.82f, 1.82f + 0.91f, true},
        {"no OFFSET line", "", 1.82f, 1.82f, 1.82f, false},
    };
    for (const Case& c : cases) {
        std::string bytes = ReadFileBytes(RangeOpenSample());
        const size_t at = bytes.find("OFFSET = 1.82,1.82\r\n");
        ASSERT_NE(at, std::string::npos);
        bytes.replace(at, 20, *c.offset ? std::string(c.offset) + "\r\n" : "");
        const std::string path = dir.File("origin.vqh");
        WriteFileBytes(path, bytes);
        platform.messages->Clear();
        OpenByMenu(path);
        ASSERT_EQ(Document()->FileName(), path) << c.what;
        float x0 = 0, y0 = 0;
        ASSERT_TRUE(JikuAxisPos(0, 0, x0));
        ASSERT_TRUE(JikuAxisPos(1, 0, y0));
        EXPECT_FLOAT_EQ(x0, c.axis0x) << c.what;
        EXPECT_FLOAT_EQ(y0, c.axis0y) << c.what;
        EXPECT_NEAR(gMembers.plain[kind::kColm].At(1, 1).x1, c.columnX, 1e-4f) << c.what;
        EXPECT_EQ(gModel.DataChangedState, c.moved ? 2 : 0) << c.what;
        std::string box;
        for (const auto& a : platform.messages->asked())
            if (a.text.find("移動しました") != std::string::npos) box = a.text;
        EXPECT_EQ(box.find("通り芯の原点（OFFSET）が 0 以下の位置にあったため") != std::string::npos,
                  c.moved)
            << c.what << ": " << box;
    }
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
    // The end of wall No.2 of the first storey far beyond the plan.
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
    EXPECT_NE(refusal.find("198 行目 WALL-F No.2 の終点 X が 100 以上です（1000.5）。"), std::string::npos)
        << refusal;
    EXPECT_NE(refusal.find("建物全体をﾓｼﾞｭｰﾙ単位で移動しても、すべての部材を作図範囲に収めることが"
                           "できません。部材の位置は X、Y とも 0 を超え 100 未満です。"),
              std::string::npos)
        << refusal;
    EXPECT_EQ(RangeOpenCount(), held);
    EXPECT_EQ(w->DataFile(), file);
    EXPECT_EQ(Document()->FileName(), file);
}

// A drawing read through the menu: a Jw_cad circle 99 m from the grid
// origin lies beyond 100 m; the drawing and the axes move back one module
// and the box of the read says so.
TEST_F(ProjectRangeOpenTest, ADrawingOffThePlanReadsMovedWithTheBox) {
    const std::string jw = dir.File("jw");
    std::filesystem::create_directories(jw);
    for (const char* name : {"jw_win.exe", "vq_jw.bat", "jw_vq.bat"})
        WriteFileBytes(jw + "/" + name, "x");
    platform.settings->Save("JW", "InitDir", jw);
    WriteFileBytes(jw + "/jwtovq.vqj", "hq\r\nlg1\r\nly0\r\nci 99000 0 105\r\n");
    platform.messages->QueueAnswer(kResYes);
    w->mnuJWRead_Click();
    std::string box;
    for (const auto& a : platform.messages->asked())
        if (a.text.find("を読み込みました") != std::string::npos) box = a.text;
    EXPECT_NE(box.find("図面全体を通り芯とともに X 方向に -0.910 m 移動して読み込みました"),
              std::string::npos)
        << box;
    // 99 m from axis 0, which moved from 1.82 to 0.91.
    EXPECT_NEAR(gMembers.plain[kind::kColm].At(1, 1).x1, 99.91f, 1e-4f);
    float x0 = 0;
    ASSERT_TRUE(JikuAxisPos(0, 0, x0));
    EXPECT_NEAR(x0, 0.91f, 1e-4f);
}

// The writer marks a deleted record with x1 = 9999 and keeps its other
// values: such a line stays deleted without a word. Any other x1 of 999 or
// more is a position: the sample with a column and a beam end at 999.5 m,
// or a file written in millimetres, lies wider than the plan and is refused
// by member; the sample standing whole at 991.9 to 999.18 m opens moved in
// with every member, also those on its last axis.
TEST_F(ProjectRangeOpenTest, FarAndDeletedRecordsFollowTheirOwnRule) {
    ASSERT_EQ(w->AppFileOpen(RangeOpenSample()), 1);
    const std::vector<PlacedMember> sample = PlacedMembers();
    const auto edited = [](std::string bytes,
                           const std::vector<std::pair<std::string, std::string>>& edits) {
        for (const auto& [from, to] : edits) {
            const size_t at = bytes.find(from);
            EXPECT_NE(at, std::string::npos) << from;
            if (at != std::string::npos) bytes.replace(at, from.size(), to);
        }
        return bytes;
    };
    // What the open said of the file (the question before it left out).
    const auto open = [&](const std::string& name, const std::string& bytes) {
        const std::string path = dir.File(name);
        WriteFileBytes(path, bytes);
        platform.messages->Clear();
        OpenByMenu(path);
        std::string said;
        for (const auto& a : platform.messages->asked())
            if (a.text.find(path) != std::string::npos) said += a.text + "\n";
        if (auto* log = dynamic_cast<RecordingAnswerWindow*>(&Answers()))
            for (const auto& a : log->shown) said += a.text + "\n";
        return said;
    };

    // Deleted: opens without its column, nothing said, nothing changed.
    if (auto* log = dynamic_cast<RecordingAnswerWindow*>(&Answers())) log->shown.clear();
    std::string said =
        open("deleted.vqh", edited(ReadFileBytes(RangeOpenSample()),
                                   {{"COLM-F =1,14,9.1,7.28", "COLM-F =1,14,9999,7.28"}}));
    EXPECT_EQ(Document()->FileName(), dir.File("deleted.vqh"));
    EXPECT_EQ(said, "");
    EXPECT_EQ(PlacedMembers().size(), sample.size() - 1);
    EXPECT_EQ(gModel.DataChangedState, 0);

    // A column and a beam end at 999.5 m: refused, both named.
    said = open("far_ends.vqh",
                edited(ReadFileBytes(RangeOpenSample()),
                       {{"COLM-F =1,14,9.1,7.28", "COLM-F =1,14,999.5,7.28"},
                        {"GERD-F =2,4,1.82,1.82,9.1,1.82", "GERD-F =2,4,1.82,1.82,999.5,1.82"}}));
    EXPECT_NE(said.find("ﾃﾞｰﾀの読み込みに失敗しました。"), std::string::npos) << said;
    EXPECT_NE(said.find("COLM-F No.14 の始点 X が 100 以上です（999.5）。"), std::string::npos)
        << said;
    EXPECT_NE(said.find("GERD-F No.4 の終点 X が 100 以上です（999.5）。"), std::string::npos)
        << said;
    EXPECT_EQ(Document()->FileName(), dir.File("deleted.vqh"));

    // Every coordinate in millimetres: refused by member, never an empty plan.
    std::string mm = RangeOpenMoved(0);
    for (const char* key : {"COLM-F =", "WALL-F =", "GERD-F =", "EWALL-F ="}) {
        for (size_t at = mm.find(key); at != std::string::npos; at = mm.find(key, at + 1)) {
            const size_t end = mm.find("\r\n", at);
            std::string line = mm.substr(at, end - at);
            std::vector<std::string> f;
            const std::string rest = line.substr(std::string(key).size());
            for (size_t p = 0;;) {
                const size_t c = rest.find(',', p);
                f.push_back(rest.substr(p, c == std::string::npos ? std::string::npos : c - p));
                if (c == std::string::npos) break;
                p = c + 1;
            }
            for (size_t i = 2; i < 6; ++i) f[i] = ShortestText(std::stof(f[i]) * 1000);
            line = key;
            for (size_t i = 0; i < f.size(); ++i) line += (i ? "," : "") + f[i];
            mm.replace(at, end - at, line);
        }
    }
    said = open("millimetres.vqh", mm);
    EXPECT_NE(said.find("ﾃﾞｰﾀの読み込みに失敗しました。"), std::string::npos) << said;
    EXPECT_NE(said.find("以上です（"), std::string::npos) << said;
    EXPECT_EQ(Document()->FileName(), dir.File("deleted.vqh"));

    // Standing whole from 991.9 to 999.18 m, its axes with it: moved in,
    // every member kept against its axes.
    std::string far = RangeOpenMoved(990.08f);
    far = edited(far, {{"OFFSET = 1.82,1.82", "OFFSET = 991.9,1.82"}});
    said = open("far_house.vqh", far);
    ASSERT_EQ(Document()->FileName(), dir.File("far_house.vqh")) << said;
    EXPECT_NE(said.find("建物全体（部材・通り芯・補助線）を X 方向に -"), std::string::npos) << said;
    const std::vector<PlacedMember> now = PlacedMembers();
    ASSERT_EQ(now.size(), sample.size());
    float x0 = 0;
    ASSERT_TRUE(JikuAxisPos(0, 0, x0));
    for (size_t i = 0; i < now.size(); ++i)
        EXPECT_NEAR(now[i].rec.x1 - x0, sample[i].rec.x1 - 1.82f, 2e-4f)
            << now[i].kind << " No." << now[i].no;
    EXPECT_EQ(StoreRangeScan(gMembers).size(), 0u);
}

// A project that opens can be saved: the open asks the save's own check of
// the axes it would write. Three lines with a module of 998 m (axis 1 at
// 2994 m) are refused by the axis; the sample with that module opens and
// saves.
TEST_F(ProjectRangeOpenTest, TheOpenAsksTheSavesAxisCheck) {
    const std::string three = dir.File("three_lines.vqh");
    WriteFileBytes(three, Utf8ToCp932("VQWOOD =Q-WOOD\r\nSTRUCT =専用住宅,2,0,998,0.4\r\n"
                                      "CALCHEIGHT =6.5,7.442,6.971,6.971\r\n")
                              .text);
    const std::string file = w->DataFile();
    OpenByMenu(three);
    std::string said;
    for (const auto& a : platform.messages->asked()) said += a.text;
    EXPECT_NE(said.find("ﾃﾞｰﾀの読み込みに失敗しました。\r\n軸の位置が 2000 m を超えるため軸を設定"
                        "できません。（X"),
              std::string::npos)
        << said;
    EXPECT_EQ(w->DataFile(), file);

    std::string bytes = ReadFileBytes(RangeOpenSample());
    const std::string structLine = Utf8ToCp932("STRUCT =専用住宅,2,0,0.91,0.4").text;
    const size_t at = bytes.find(structLine);
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, structLine.size(), Utf8ToCp932("STRUCT =専用住宅,2,0,998,0.4").text);
    const std::string wide = dir.File("module_998.vqh");
    WriteFileBytes(wide, bytes);
    platform.messages->Clear();
    OpenByMenu(wide);
    ASSERT_EQ(Document()->FileName(), wide);
    std::string saved = dir.File("module_998_saved.vqh");
    ASSERT_EQ(Document()->Save(saved), -1);
    platform.messages->Clear();
    OpenByMenu(saved);
    EXPECT_EQ(Document()->FileName(), saved);
    std::string again = dir.File("module_998_again.vqh");
    ASSERT_EQ(Document()->Save(again), -1);
    EXPECT_EQ(ReadFileBytes(again), ReadFileBytes(saved));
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
