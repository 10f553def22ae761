// The one move of the whole plan: every project under tests/data and the
// shipped samples that opens, moved in the session and saved, writes every
// line as it wrote it where it stood, but for the positions of its members,
// its axes and the records that name a place, each moved by exactly the
// move; every kind of such record the document lists moves, and none other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "../project/project_fixture.h"
#include "cad/jiku_frame.h"
#include "common/answer_window.h"
#include "common/apptype.h"
#include "common/numrules.h"
#include "document/plan_move.h"
#include "document/project_open.h"
#include "document/vqdezedado.h"
#include "foundation/vqkiso.h"
#include "members/vqbeam.h"
#include "members/vqcolm.h"
#include "model/axis_coord.h"
#include "model/axis_table.h"
#include "model/model_store.h"
#include "platform/encoding.h"
#include "project/project_file.h"

namespace zel::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> PlanMoveProjects() {
    std::vector<std::string> files;
    const auto take = [&](const fs::path& p) {
        const std::string e = p.extension().string();
        if (e == ".vqh" || e == ".zah" || e == ".hai") files.push_back(p.string());
    };
    for (const auto& e : fs::directory_iterator(std::string(ZEL_TEST_DATA) + "/../../sample"))
        if (e.is_regular_file()) take(e.path());
    for (const auto& e : fs::recursive_directory_iterator(ZEL_TEST_DATA))
        if (e.is_regular_file()) take(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

class PlanMoveTest : public ProjectTest {
protected:
    void SetUp() override {
        ProjectTest::SetUp();
        ResetAnswerWindow();
    }
    void TearDown() override {
        DocumentSet(nullptr);
        ResetAnswerWindow();
        ProjectTest::TearDown();
    }
    // The open project saved: its lines (UTF-8).
    std::vector<std::string> Saved(const std::string& name) {
        std::string path = dir.File(name);
        EXPECT_EQ(Document()->Save(path), -1) << name;
        std::vector<std::string> lines;
        SplitLines(Utf8(ReadFileBytes(path)), lines);
        return lines;
    }
    TempDir dir;
};

// The plan positions a saved line holds, field by field (0-based after
// "="), each with its direction (0 x, 1 y), as the project file lays them
// out: member records, polygons with their centres (their areas are no
// position), the origin and auxiliary lines, and the records of the
// calculations that name a place. Written from the file's layout, not from
// the move's own table.
using Positions = std::vector<std::pair<size_t, int>>;

// A member section's kind by its record key ("COLM-F"); 0 for none.
int SectionKind(const std::string& key) {
    for (int k = 1; k <= kind::kMaxKind; ++k) {
        const char* name = MemberKindInfoOf(k).key;
        if (name && *name && key == std::string(name) + "-F") return k;
    }
    return 0;
}

// The keys of the calculations' records that name a place, with where
// their positions lie: a segment x, y, x, y from a field, or the column
// check's x, y.
const std::set<std::string> kPlacedKeys = {"VQGIRD", "WINDBEAM", "KISO2", "VQCOLMNG", "JIKUDATA"};

Positions PositionsOf(const std::string& key, const std::vector<std::string>& f) {
    Positions p;
    const auto segment = [&](size_t at) {
        if (f.size() >= at + 4)
            for (size_t i = 0; i < 4; ++i) p.emplace_back(at + i, static_cast<int>(i % 2));
    };
    if (const int k = SectionKind(key); k != 0 && k != kind::kYanemem) {
        if (IsPlainKind(k)) {
            const double x1 = f.size() > 2 ? Val(f[2]) : 0;
            if (f.size() < 6 || !(x1 > 0 && x1 < 999)) return p;  // empty or deleted
            p = {{2, 0}, {3, 1}};
            if (!IsPointMemberKind(k)) p.insert(p.end(), {{4, 0}, {5, 1}});
        } else if (f.size() >= 33 && Val(f[11]) > 0 && Val(f[11]) < 999) {
            p = {{9, 0}, {10, 1}};  // the centre; field 8, the area, stays
            for (size_t v = 0; v < 7 && Val(f[11 + 3 * v]) != 0; ++v)
                p.insert(p.end(), {{11 + 3 * v, 0}, {12 + 3 * v, 1}});
        }
    } else if (key == "OFFSET") {
        p = {{0, 0}, {1, 1}};
    } else if (key == "XHOJYO" || key == "YHOJYO") {
        for (size_t i = 0; i < f.size(); ++i)
            if (Val(f[i]) != 0) p.emplace_back(i, key[0] == 'X' ? 0 : 1);
    } else if (key == "VQGIRD") {
        segment(2);
    } else if (key == "WINDBEAM") {
        segment(8);
    } else if (key == "KISO2") {
        // The uplift and strip-width checks hold an interval; the others none.
        if (!f.empty() && (TrimText(f[0]) == "3" || TrimText(f[0]) == "4")) segment(2);
    } else if (key == "VQCOLMNG") {
        if (f.size() >= 25 && (Val(f[23]) != 0 || Val(f[24]) != 0)) p = {{23, 0}, {24, 1}};
    }
    return p;
}

TEST_F(PlanMoveTest, EveryPositionMovesByItsOwnDirectionAndNothingElseChanges) {
    // Apart, so that an x moved by the y amount shows.
    constexpr float dx = 0.91f, dy = 0.455f;
    const double d[2] = {dx, dy};
    std::set<std::string> moved;  // the keys whose positions moved
    int projects = 0;
    for (const std::string& file : PlanMoveProjects()) {
        SCOPED_TRACE(file);
        CurrentAppType = 0;
        platform.messages->Clear();
        if (ProjectOpenFile(file) != -1 || MemberTotalCount(0) == 0) continue;
        ++projects;
        const std::string ext = fs::path(file).extension().string();
        const std::vector<std::string> standing = Saved("standing" + ext);
        PlanMove(dx, dy);
        const std::vector<std::string> after = Saved("moved" + ext);
        ASSERT_EQ(after.size(), standing.size());
        std::string key;
        for (size_t i = 0; i < after.size(); ++i) {
            const size_t eq = standing[i].find('=');
            if (eq == std::string::npos) {
                EXPECT_EQ(after[i], standing[i]);
                continue;
            }
            if (const std::string k = TrimText(standing[i].substr(0, eq)); !k.empty()) key = k;
            const size_t eqAfter = after[i].find('=');
            ASSERT_EQ(after[i].substr(0, eqAfter), standing[i].substr(0, eq)) << standing[i];
            const std::vector<std::string> a = SplitFields(standing[i].substr(eq + 1)),
                                           b = SplitFields(after[i].substr(eqAfter + 1));
            ASSERT_EQ(a.size(), b.size()) << standing[i] << "\n" << after[i];
            if (key == "JIKUDATA") {
                // Frame lines by their labels: an X or Y line across its
                // direction, a diagonal at both ends.
                for (size_t j = 0; j < a.size(); ++j) {
                    JikuLine la, lb;
                    if (!JikuLineParse(TrimText(a[j]), la)) {
                        EXPECT_EQ(b[j], a[j]);
                        continue;
                    }
                    ASSERT_TRUE(JikuLineParse(TrimText(b[j]), lb)) << b[j];
                    ASSERT_EQ(lb.kind, la.kind);
                    const auto by = [](double from, double to, double want) {
                        return std::fabs(to - from - want) < 5e-5;
                    };
                    if (la.kind == 'Z')
                        EXPECT_TRUE(by(la.x1, lb.x1, dx) && by(la.y1, lb.y1, dy) &&
                                    by(la.x2, lb.x2, dx) && by(la.y2, lb.y2, dy))
                            << a[j] << " -> " << b[j];
                    else
                        EXPECT_TRUE(by(la.position, lb.position, la.kind == 'X' ? dx : dy))
                            << a[j] << " -> " << b[j];
                    moved.insert(key);
                }
                continue;
            }
            std::vector<int> direction(a.size(), -1);
            for (const auto& [field, dir] : PositionsOf(key, a)) direction[field] = dir;
            for (size_t j = 0; j < a.size(); ++j) {
                if (key == "MODULEDIM" && j == 1) {
                    // The axes the move takes beyond the table's 2000 m
                    // are dropped, as the open drops them: a count, no
                    // position.
                    const int n = static_cast<int>(Val(a[j]));
                    if (b[j] == a[j]) continue;
                    EXPECT_LT(Val(b[j]), n) << a[j] << " -> " << b[j];
                    const float next = std::max(gModel.AxisOrigin[0], gModel.AxisOrigin[1]) +
                                       gModel.ModuleLength * static_cast<float>(n);
                    EXPECT_GT(next, 2000.0f) << a[j] << " -> " << b[j];
                    continue;
                }
                if (direction[j] < 0) {
                    EXPECT_EQ(b[j], a[j]) << key << " field " << j + 1 << " names no place:\n"
                                          << standing[i] << "\n" << after[i];
                    continue;
                }
                const double want = d[direction[j]];
                EXPECT_NEAR(Val(b[j]) - Val(a[j]), want, 5e-5)
                    << key << " field " << j + 1 << " (" << (direction[j] == 0 ? "x" : "y")
                    << "): " << a[j] << " -> " << b[j];
                moved.insert(key);
            }
        }
    }
    EXPECT_GE(projects, 5);
    // Every kind of placed record in the houses moved with the plan.
    for (const std::string& k : kPlacedKeys) EXPECT_TRUE(moved.count(k)) << k;
    EXPECT_TRUE(moved.count("OFFSET"));
}

// The layout above knows every kind of record the document's move takes
// along: a kind added to the one table is added here too.
TEST(PlanMoveLayout, KnowsEveryPlacedRecordKind) {
    std::set<std::string> table;
    for (const PlacedRecordKind& k : PlacedRecordKinds())
        if (!k.fromAxisZero) table.insert(std::string(k.key));
    EXPECT_EQ(table, kPlacedKeys);
}

// The individual column checks keep the position of their column: they
// move with it.
TEST_F(PlanMoveTest, TheColumnListKeepsItsColumnsPlace) {
    ASSERT_EQ(ProjectOpenFile(std::string(ZEL_TEST_DATA) + "/../../sample/sample_2.vqh"), -1);
    zel::VQColm* colm = Document()->VQColm();
    ASSERT_NE(colm, nullptr);
    MemberRec column;
    ASSERT_EQ(MemberGet(kind::kColm, 1, 3, column), 1);
    zel::VQColm::NGRecord r{};
    r[0] = 1;
    r[1] = 3;
    r[23] = column.x1;
    r[24] = column.y1;
    colm->NGdata(r, 1, 3);
    PlanMove(0.91f, 1.365f);
    ASSERT_EQ(MemberGet(kind::kColm, 1, 3, column), 1);
    const zel::VQColm::NGRecord* after = colm->NGSlot(colm->NGIndex(1, 3));
    ASSERT_NE(after, nullptr);
    EXPECT_FLOAT_EQ(static_cast<float>((*after)[23]), column.x1);
    EXPECT_FLOAT_EQ(static_cast<float>((*after)[24]), column.y1);
    EXPECT_EQ(colm->NGdataColmPosCheck(), 0);
}

// A move in the session leaves the plan as the next open reads it: saved
// and opened again, the same positions, axes and records, to the bit.
TEST_F(PlanMoveTest, AMovedPlanIsWhatItsSaveReadsBack) {
    ASSERT_EQ(ProjectOpenFile(std::string(ZEL_TEST_DATA) + "/report/placed_records.vqh"), -1);
    ASSERT_EQ(JikuModuleSet(0), -1);
    GosaSnapAllOn();
    // 1.82 to 0.001: the members land on 0.001000047 in single precision.
    PlanMove(-1.819f, 0.455f);
    const MemberStore members = gMembers;
    const JikuTable axes = gModel.Axes;
    const std::vector<std::string> gird = Document()->VQGird()->Records();
    const std::string first = Utf8(ReadFileBytes([&] {
        std::string p = dir.File("moved.vqh");
        EXPECT_EQ(Document()->Save(p), -1);
        return p;
    }()));
    ASSERT_EQ(ProjectOpenFile(dir.File("moved.vqh")), -1);
    ASSERT_EQ(JikuModuleSet(0), -1);
    GosaSnapAllOn();
    for (int k = 1; k <= 29; ++k) {
        if (!IsPlainKind(k) || !members.plain[static_cast<size_t>(k)].Created()) continue;
        const MemberArray& a = members.plain[static_cast<size_t>(k)];
        for (int lv = a.LevelLo(); lv <= a.LevelHi(); ++lv)
            for (int32_t i = 1; i <= a.Capacity(); ++i) {
                if (!IsUsedSlot(a.At(lv, i).x1)) continue;
                const MemberRec& r = gMembers.plain[static_cast<size_t>(k)].At(lv, i);
                EXPECT_EQ(r.x1, a.At(lv, i).x1) << k << " " << lv << " " << i;
                EXPECT_EQ(r.y1, a.At(lv, i).y1) << k << " " << lv << " " << i;
                EXPECT_EQ(r.x2, a.At(lv, i).x2) << k << " " << lv << " " << i;
                EXPECT_EQ(r.y2, a.At(lv, i).y2) << k << " " << lv << " " << i;
            }
    }
    EXPECT_EQ(gModel.Axes.pos, axes.pos);
    EXPECT_EQ(Document()->VQGird()->Records(), gird);
    // The column on axis 0 stands on 0.001 itself.
    EXPECT_FLOAT_EQ(gMembers.plain[kind::kColm].At(1, 1).x1, 0.001f);
    std::string again = dir.File("again.vqh");
    ASSERT_EQ(Document()->Save(again), -1);
    EXPECT_EQ(Utf8(ReadFileBytes(again)), first);
}

// A foundation record's kind is a number, read once for the foundation
// and the move: an uplift record whose kind is written "3.0" counts as an
// uplift record, moves with the plan and goes with a drawing read as the
// record written "3," does. The positions after the move are the file's
// plus the move, worked out by hand.
TEST_F(PlanMoveTest, AFoundationRecordOfKindThreePointZeroIsAnUpliftRecord) {
    const std::string fixture =
        ReadFileBytes(std::string(ZEL_TEST_DATA) + "/report/placed_records.vqh");
    const std::string uplift = "KISO2 =3,1,1.82,1.82,9.1,1.82,120,650,";
    ASSERT_NE(fixture.find(uplift), std::string::npos);
    for (const char* kind : {"3", "3.0", "3.00", "2.6"}) {
        SCOPED_TRACE(kind);
        std::string text = fixture;
        text.replace(text.find(uplift), uplift.size(),
                     "KISO2 =" + std::string(kind) + uplift.substr(8));
        const std::string path = dir.File("kind.vqh");
        WriteFileBytes(path, text);
        ASSERT_EQ(ProjectOpenFile(path), -1);
        VQKiso& kiso = *Document()->Kiso();
        kiso.AddDataCountCheck(0);
        ASSERT_EQ(kiso.OptionVtCount(), 1);
        EXPECT_NE(PlacedRecordsNames(*Document(), false).find("基礎個別検討ﾃﾞｰﾀ"),
                  std::string::npos);
        PlanMove(0.91f, 0.455f);
        const std::vector<std::string> f = SplitFields(kiso.GetAddData(1));
        ASSERT_GE(f.size(), 6u);
        EXPECT_EQ(TrimText(f[0]), kind);
        const double want[] = {2.73, 2.275, 10.01, 2.275};
        for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(Val(f[i + 2]), want[i], 1e-4) << f[i + 2];
        PlacedRecordsDrop(*Document());
        EXPECT_EQ(kiso.GetAddData(1), "");
        kiso.AddDataCountCheck(0);
        EXPECT_EQ(kiso.OptionVtCount(), 0);
    }
}

// Before the members alone move, the question names every kind of placed
// record the project holds: the three lines it always had, in their words
// and order, and one in the same pattern for each other kind of the table,
// so that the wind-resisting beam of this house is named.
TEST_F(PlanMoveTest, TheMoveQuestionNamesEveryPlacedRecordTheProjectHolds) {
    ASSERT_EQ(ProjectOpenFile(std::string(ZEL_TEST_DATA) + "/report/placed_records.vqh"), -1);
    const std::string question = Document()->PlanMoveWarning();
    const std::string again = "削除される場合がありますので、必ず再設定してください。\r\n";
    EXPECT_EQ(question,
              "風圧力用ﾃﾞｰﾀが設定されています。\r\n"
              "風圧力の重心位置が変わることになりますので、必ず再設定してください。\r\n\r\n"
              "梁個別検討ﾃﾞｰﾀが設定されています。\r\n" +
                  again + "\r\n" + "耐風梁ﾃﾞｰﾀが設定されています。\r\n" + again + "\r\n" +
                  "柱個別検討ﾃﾞｰﾀが設定されています。\r\n" + again + "\r\n" +
                  "略軸組図の通りが設定されています。\r\n" + again + "\r\n" +
                  "基礎個別検討ﾃﾞｰﾀが設定されています。\r\n" + again);
    // Whatever the table holds, every kind the house holds is named.
    int held = 0;
    for (const PlacedRecordKind& k : PlacedRecordKinds()) {
        if (k.count(*Document()) == 0) continue;
        ++held;
        EXPECT_NE(question.find(std::string(k.name) + "が設定されています。"), std::string::npos)
            << k.key;
    }
    EXPECT_GE(held, 6);
}

}  // namespace
}  // namespace zel::test
