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

TEST_F(PlanMoveTest, EveryLineOfTheSaveMovesByTheMoveOrNotAtAll) {
    constexpr float dx = 0.91f, dy = 0.455f;
    std::set<std::string> placed;  // the keys of records that name a place
    for (const PlacedRecordKind& k : PlacedRecordKinds())
        if (!k.fromAxisZero) placed.insert(std::string(k.key));
    std::set<std::string> moved;  // the keys whose lines moved
    int projects = 0;
    for (const std::string& file : PlanMoveProjects()) {
        SCOPED_TRACE(file);
        CurrentAppType = 0;
        platform.messages->Clear();
        if (ProjectOpenFile(file) != -1 || MemberTotalCount(0) == 0) continue;
        ++projects;
        const std::vector<std::string> standing = Saved("standing" + fs::path(file).extension().string());
        PlanMove(dx, dy);
        const std::vector<std::string> after = Saved("moved" + fs::path(file).extension().string());
        ASSERT_EQ(after.size(), standing.size());
        std::string key;
        for (size_t i = 0; i < after.size(); ++i) {
            const size_t eq = standing[i].find('=');
            if (eq != std::string::npos && eq > 0 && standing[i][0] != ' ') {
                key = standing[i].substr(0, eq);
                while (!key.empty() && key.back() == ' ') key.pop_back();
            }
            if (after[i] == standing[i]) continue;
            moved.insert(key);
            const bool member = key.ends_with("-F");
            EXPECT_TRUE(member || placed.count(key) || key == "OFFSET" || key == "XHOJYO" ||
                        key == "YHOJYO" || key == "MODULEDIM")
                << "a line that names no place moved: " << standing[i] << "\n" << after[i];
            // Field by field: the same text, or a number moved by dx or dy.
            const std::vector<std::string> a = SplitFields(standing[i].substr(eq + 1)),
                                           b = SplitFields(after[i].substr(eq + 1));
            ASSERT_EQ(a.size(), b.size()) << standing[i] << "\n" << after[i];
            for (size_t j = 0; j < a.size(); ++j) {
                if (a[j] == b[j]) continue;
                if (key == "JIKUDATA") {
                    JikuLine la, lb;
                    ASSERT_TRUE(JikuLineParse(TrimText(a[j]), la)) << a[j];
                    ASSERT_TRUE(JikuLineParse(TrimText(b[j]), lb)) << b[j];
                    ASSERT_EQ(la.kind, lb.kind);
                    const auto near = [](double d, double want) { return std::fabs(d - want) < 1e-4; };
                    if (la.kind == 'Z') {
                        EXPECT_TRUE(near(lb.x1 - la.x1, dx) && near(lb.y1 - la.y1, dy) &&
                                    near(lb.x2 - la.x2, dx) && near(lb.y2 - la.y2, dy))
                            << a[j] << " -> " << b[j];
                    } else {
                        EXPECT_TRUE(near(lb.position - la.position, la.kind == 'X' ? dx : dy))
                            << a[j] << " -> " << b[j];
                    }
                    continue;
                }
                if (key == "MODULEDIM" && j == 1) {
                    // The axes the move takes beyond the table's 2000 m
                    // are dropped, as the open drops them.
                    const int n = static_cast<int>(Val(a[j]));
                    EXPECT_LT(Val(b[j]), n) << a[j] << " -> " << b[j];
                    const float next = std::max(gModel.AxisOrigin[0], gModel.AxisOrigin[1]) +
                                       gModel.ModuleLength * static_cast<float>(n);
                    EXPECT_GT(next, 2000.0f) << a[j] << " -> " << b[j];
                    continue;
                }
                const double d = Val(b[j]) - Val(a[j]);
                EXPECT_TRUE(std::fabs(d - dx) < 1e-4 || std::fabs(d - dy) < 1e-4)
                    << key << " field " << j + 1 << ": " << a[j] << " -> " << b[j];
            }
        }
    }
    EXPECT_GE(projects, 5);
    // Every kind of placed record in the houses moved with the plan.
    for (const char* key : {"VQGIRD", "WINDBEAM", "KISO2", "JIKUDATA", "OFFSET"})
        EXPECT_TRUE(moved.count(key)) << key;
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
    EXPECT_GE(held, 5);
}

}  // namespace
}  // namespace zel::test
