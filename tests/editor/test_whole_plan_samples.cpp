// Commands and opens that take the shipped samples as a whole: the module
// change carries every member over (axis 0 is axis number 0, which the
// store must never hold as a coordinate), and a member listed after a gap
// in its level is checked by the open like every other.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "cadin_fixture.h"
#include "editor/bulk_commands.h"
#include "editor/module_change.h"
#include "model/axis_coord.h"
#include "model/model_store.h"
#include "project/vqgene.h"

namespace zel::test {
namespace {

std::string Sample(const std::string& name) {
    return std::string(ZEL_TEST_DATA) + "/../../sample/" + name;
}

// Every member record of the store, slot by slot, bytes and all.
bool SameMembers(const MemberStore& a, const MemberStore& b, std::string& where) {
    for (size_t k = 0; k < a.plain.size(); ++k) {
        const MemberArray &x = a.plain[k], &y = b.plain[k];
        if (!x.Created()) continue;
        for (int lv = x.LevelLo(); lv <= x.LevelHi(); ++lv)
            for (int32_t i = 1; i <= x.Capacity(); ++i)
                if (std::memcmp(&x.At(lv, i), &y.At(lv, i), sizeof(MemberRec)) != 0) {
                    where = "kind " + std::to_string(k) + " level " + std::to_string(lv) + " No." +
                            std::to_string(i);
                    return false;
                }
    }
    for (size_t k = 0; k < a.polys.size(); ++k) {
        const PolyArray &x = a.polys[k], &y = b.polys[k];
        if (!x.Created()) continue;
        for (int lv = x.LevelLo(); lv <= x.LevelHi(); ++lv)
            for (int32_t i = 1; i <= x.Capacity(); ++i)
                if (std::memcmp(&x.At(lv, i), &y.At(lv, i), sizeof(PolyRec)) != 0) {
                    where = "polygon kind " + std::to_string(k) + " level " + std::to_string(lv) +
                            " No." + std::to_string(i);
                    return false;
                }
    }
    return true;
}

class WholePlanSampleTest : public CadInTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        CadInTest::SetUp();
        Load();
        CurrentAppType = 0;
        ASSERT_EQ(w->AppFileOpen(Sample(GetParam())), 1);
        platform.messages->Clear();
    }
    std::string Boxes() const {
        std::string t;
        for (const auto& a : platform.messages->asked()) t += a.text + "\n";
        return t;
    }
};

// はい to ﾓｼﾞｭｰﾙ変更 at the module the sample has, and 軸間をﾓｼﾞｭｰﾙに戻す
// on its regular grid, leave every member record as it was.
TEST_P(WholePlanSampleTest, ModuleChangeToItsOwnModuleChangesNoMember) {
    ASSERT_FLOAT_EQ(gModel.ModuleLength, 0.91f);
    const MemberStore before = gMembers;
    const int32_t count = MemberTotalCount(1);
    ASSERT_GT(count, 40);
    std::string where;

    platform.messages->QueueAnswer(kResYes);
    EXPECT_EQ(ModuleChange(0.91f), kResYes) << Boxes();
    EXPECT_TRUE(SameMembers(before, gMembers, where)) << where;
    EXPECT_EQ(MemberTotalCount(1), count);

    platform.messages->Clear();
    platform.messages->QueueAnswer(kResYes);
    JikuModuleCommand(*w);
    EXPECT_EQ(platform.messages->asked().size(), 1u) << Boxes();
    EXPECT_TRUE(SameMembers(before, gMembers, where)) << where;
    EXPECT_EQ(MemberTotalCount(1), count);
}

// To a module of 1.0 m every member stays, on the same axes: axis n at
// 1.82 + n (axis 0 stays where the sample's first axis stands).
TEST_P(WholePlanSampleTest, ModuleChangeToOneMetreKeepsEveryMemberOnItsAxes) {
    const MemberStore before = gMembers;
    const int32_t count = MemberTotalCount(1);
    platform.messages->QueueAnswer(kResYes);
    EXPECT_EQ(ModuleChange(1.0f), kResYes) << Boxes();
    EXPECT_EQ(platform.messages->asked().size(), 1u) << Boxes();
    EXPECT_EQ(MemberTotalCount(1), count);
    EXPECT_FLOAT_EQ(gModel.ModuleLength, 1.0f);
    // Every point of the sample lies on an axis or halfway: its axis number
    // n = (v - 1.82) / 0.91 comes back at 1.82 + n.
    const auto carried = [](float v) { return 1.82f + (v - 1.82f) / 0.91f; };
    int checked = 0;
    for (int k : {kind::kColm, kind::kWall, kind::kGird, kind::kEwall}) {
        const MemberArray &a = before.plain[static_cast<size_t>(k)],
                          &b = gMembers.plain[static_cast<size_t>(k)];
        if (!a.Created()) continue;
        for (int lv = a.LevelLo(); lv <= a.LevelHi(); ++lv)
            for (int32_t i = 1; i <= a.Capacity() && !IsEmptySlot(a.At(lv, i).x1); ++i) {
                const MemberRec &r = a.At(lv, i), &s = b.At(lv, i);
                SCOPED_TRACE("kind " + std::to_string(k) + " level " + std::to_string(lv) + " No." +
                             std::to_string(i));
                EXPECT_NEAR(s.x1, carried(r.x1), 1e-3);
                EXPECT_NEAR(s.y1, carried(r.y1), 1e-3);
                if (!IsPointMemberKind(k)) {
                    EXPECT_NEAR(s.x2, carried(r.x2), 1e-3);
                    EXPECT_NEAR(s.y2, carried(r.y2), 1e-3);
                }
                ++checked;
            }
    }
    EXPECT_GT(checked, 40);
    // The first column of the sample stands on axes 0 / 0, where the axis
    // number is 0: it stays at (1.82, 1.82).
    EXPECT_FLOAT_EQ(gMembers.plain[kind::kColm].At(1, 1).x1, 1.82f);
    EXPECT_FLOAT_EQ(gMembers.plain[kind::kColm].At(1, 1).y1, 1.82f);
}

INSTANTIATE_TEST_SUITE_P(Samples, WholePlanSampleTest,
                         ::testing::Values("sample_2.vqh", "sample_3.vqh"),
                         [](const auto& info) { return std::string(info.param).substr(0, 8); });

// ---- members after a gap ----

class GapOpenTest : public CadInTest {
protected:
    void SetUp() override {
        CadInTest::SetUp();
        Load();
    }
    // The two-storey sample, every line through edit (dropped when it
    // comes back empty), lines added after the one that starts with `after`.
    std::string Changed(const std::string& name,
                        const std::function<std::string(const std::string&)>& edit,
                        const std::string& after = "", const std::string& added = "") {
        const std::string bytes = ReadFileBytes(Sample("sample_2.vqh"));
        std::string out;
        for (size_t b = 0; b < bytes.size();) {
            size_t e = bytes.find("\r\n", b);
            if (e == std::string::npos) e = bytes.size();
            const std::string line = edit(bytes.substr(b, e - b));
            if (!line.empty()) out += line + "\r\n";
            if (!after.empty() && line.starts_with(after)) out += added;
            b = e + 2;
        }
        const std::string path = dir.File(name);
        WriteFileBytes(path, out);
        return path;
    }
    std::string Boxes() const {
        std::string t;
        for (const auto& a : platform.messages->asked()) t += a.text + "\n";
        return t;
    }
    static int32_t PolyCount(int k) {
        int32_t n = 0;
        const PolyArray& a = gMembers.polys[static_cast<size_t>(k)];
        if (!a.Created()) return 0;
        for (int lv = a.LevelLo(); lv <= a.LevelHi(); ++lv)
            for (int32_t i = 1; i <= a.Capacity() && !IsEmptySlot(a.At(lv, i).x[0]); ++i)
                n += IsUsedSlot(a.At(lv, i).x[0]);
        return n;
    }
    // The file opened by ﾃﾞｰﾀﾌｧｲﾙを開く: either refused naming `named`, or
    // opened with `members` plain members and `polys` floor polygons, and
    // saved and opened again with them all.
    void ExpectWholeOrRefusedByName(const std::string& path, const std::string& named,
                                    int32_t members, int32_t polys) {
        platform.messages->Clear();
        CurrentAppType = 0;
        const int16_t opened = w->AppFileOpen(path);
        if (opened != 1) {
            EXPECT_NE(Boxes().find(named), std::string::npos) << Boxes();
            return;
        }
        EXPECT_EQ(MemberTotalCount(1), members);
        EXPECT_EQ(PolyCount(kind::kEyuka3), polys);
        platform.messages->Clear();
        gModel.DataChangedState = 2;
        w->MenuClick("mnuFileSave");
        EXPECT_EQ(Boxes().find("保存できない"), std::string::npos) << Boxes();
        EXPECT_EQ(gModel.DataChangedState, 0) << Boxes();
        ASSERT_EQ(w->AppFileOpen(path), 1) << Boxes();
        EXPECT_EQ(MemberTotalCount(1), members);
        EXPECT_EQ(PolyCount(kind::kEyuka3), polys);
    }
};

// Column No.3 of level 1 moved onto x = 0.00004, which the axis snap puts
// on 0: with No.2 missing before it, as without, the open names it or
// keeps it; the columns after the gap are never lost.
TEST_F(GapOpenTest, AColumnAfterAGapIsCheckedLikeEveryOther) {
    ASSERT_EQ(w->AppFileOpen(Sample("sample_2.vqh")), 1);
    const int32_t sample = MemberTotalCount(1);
    for (bool gap : {false, true}) {
        SCOPED_TRACE(gap ? "after a gap" : "without a gap");
        const std::string path = Changed(gap ? "column_gap.vqh" : "column.vqh",
                                         [gap](const std::string& l) -> std::string {
                                             if (gap && l.starts_with("COLM-F =1,2,")) return "";
                                             if (l.starts_with("COLM-F =1,3,1.82,"))
                                                 return "COLM-F =1,3,0.00004," + l.substr(17);
                                             return l;
                                         });
        ExpectWholeOrRefusedByName(path, "COLM-F No.3 の始点 X が 0 に近すぎます",
                                   sample - (gap ? 1 : 0), 0);
    }
    // A gap alone costs nothing after it: every other column opens.
    const std::string gapOnly = Changed("gap_only.vqh", [](const std::string& l) -> std::string {
        return l.starts_with("COLM-F =1,2,") ? "" : l;
    });
    platform.messages->Clear();
    ASSERT_EQ(w->AppFileOpen(gapOnly), 1) << Boxes();
    EXPECT_EQ(MemberTotalCount(1), sample - 1);
}

// A floor polygon No.2 of level 2 after the gap of No.1, its first vertex
// on x = 0.00004: named by the open, or kept whole and saved; never a
// project whose every save is refused.
TEST_F(GapOpenTest, AFloorPolygonAfterAGapIsCheckedLikeEveryOther) {
    ASSERT_EQ(w->AppFileOpen(Sample("sample_2.vqh")), 1);
    const int32_t sample = MemberTotalCount(1);
    const std::string polygon =
        "EYUKA3-F =2,2,4,1,0,1,0,0,3.3124,0.91,2.73,0.00004,1.82,0,1.82,1.82,0,1.82,3.64,0,"
        "0.00004,3.64,0,0,0,0,0,0,0,0,0,0,1\r\n";
    const std::string path = Changed(
        "polygon_gap.vqh", [](const std::string& l) { return l; }, "EYUKA3DIM", polygon);
    ExpectWholeOrRefusedByName(path, "EYUKA3-F No.2 の頂点 1 X が 0 に近すぎます", sample, 1);
    // The same polygon inside the plan after the gap opens and stays.
    std::string inside = polygon;
    for (size_t at; (at = inside.find("0.00004")) != std::string::npos;)
        inside.replace(at, 7, "0.91");
    const std::string kept = Changed(
        "polygon_kept.vqh", [](const std::string& l) { return l; }, "EYUKA3DIM", inside);
    ExpectWholeOrRefusedByName(kept, "-", sample, 1);
    EXPECT_EQ(PolyCount(kind::kEyuka3), 1);
}

}  // namespace
}  // namespace zel::test
