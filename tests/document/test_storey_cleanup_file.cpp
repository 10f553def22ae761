// The clean-up of surplus storeys through the program's own open and save:
// what it deletes stays deleted and nothing else is lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../project/project_fixture.h"
#include "document/load_context.h"
#include "document/project_open.h"
#include "document/vqdezedado.h"
#include "loads/finish_checks.h"
#include "loads/input_checks.h"
#include "loads/storey_cleanup.h"
#include "member_builders.h"
#include "model/member_text.h"

namespace zel::test {
namespace {

// A member's text without its number: a sort may renumber.
std::string Unnumbered(int k, const std::string& text) {
    const size_t a = text.find(','), b = text.find(',', a + 1);
    return std::to_string(k) + ":" + text.substr(0, a) + text.substr(b);
}

// Every member of the levels, sorted.
std::vector<std::string> MembersOf(int lo, int hi) {
    std::vector<std::string> out;
    for (int k = 1; k <= 28; ++k) {
        for (int lv = lo; lv <= hi; ++lv) {
            if (IsPolygonKind(k)) {
                const PolyArray& a = gMembers.polys[static_cast<size_t>(k)];
                if (!a.HasLevel(lv)) continue;
                for (int32_t i = 1; i <= a.Capacity() && a.At(lv, i).x[0] != 0.0f; ++i)
                    out.push_back(
                        Unnumbered(k, PolyMemberText(static_cast<int16_t>(lv), i, a.At(lv, i))));
            } else if (IsPlainKind(k)) {
                const MemberArray& a = gMembers.plain[static_cast<size_t>(k)];
                if (!a.HasLevel(lv)) continue;
                for (int32_t i = 1; i <= a.Capacity() && a.At(lv, i).x1 != 0.0f; ++i)
                    out.push_back(
                        Unnumbered(k, MemberText(static_cast<int16_t>(lv), i, a.At(lv, i))));
            }
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

PolyRec Plane(float x, float y) {
    PolyRec p;
    p.x = {x, x + 2, x + 2, x};
    p.y = {y, y, y + 1, y + 1};
    return p;
}

class StoreyCleanupFileTest : public ProjectTest {
protected:
    void TearDown() override {
        DocumentSet(nullptr);
        ProjectTest::TearDown();
    }
    TempDir dir;
};

TEST_F(StoreyCleanupFileTest, SurplusRidgesAndRoofPlanesGoAndTheRestIsSaved) {
    ASSERT_EQ(ProjectOpenFile(DataPath("project/type4.vqh")), -1);
    Document()->Kaisuu(2);  // a three-storey plan made two-storey
    ASSERT_EQ(gModel.StoreyCount, 2);
    Put(kind::kColm, 1, {Rec(1, 1), Rec(5, 1), Rec(1, 4), Rec(5, 4)});
    Put(kind::kGird, 2, {Rec(1, 1, 5, 1, 1, 120, 240), Rec(1, 4, 5, 4, 1, 120, 240)});
    Put(kind::kColm, 2, {Rec(1, 1), Rec(5, 1), Rec(1, 4), Rec(5, 4)});
    Put(kind::kGird, 3, {Rec(1, 1, 5, 1, 1, 120, 240), Rec(1, 4, 5, 4, 1, 120, 240)});
    Put(kind::kMune, 3, {Rec(1, 2.5f, 5, 2.5f)});
    PolyMemberSet(kind::kYanemem, 3, 1, Plane(1, 1));
    const std::vector<std::string> kept = MembersOf(1, 3);
    // Left over from a three-storey plan: three ridges and two roof planes.
    Put(kind::kMune, 4, {Rec(1, 2, 5, 2), Rec(1, 3, 5, 3), Rec(1, 3.5f, 5, 3.5f)});
    PolyMemberSet(kind::kYanemem, 4, 1, Plane(1, 1));
    PolyMemberSet(kind::kYanemem, 4, 2, Plane(3, 2));

    platform.messages->QueueAnswer(kResYes);
    ASSERT_EQ(KaisuuDataCheck(0), kResYes);
    EXPECT_TRUE(MembersOf(4, 4).empty());

    std::string path = dir.File("cleaned.vqh");
    ASSERT_EQ(Document()->Save(path), -1);
    ASSERT_EQ(ProjectOpenFile(path), -1);
    EXPECT_TRUE(MembersOf(4, 4).empty());
    EXPECT_EQ(MembersOf(1, 3), kept);
}

}  // namespace
}  // namespace zel::test

namespace zel::test {
namespace {

// The answer to the stair question lives in the open document only: it
// keeps later checks silent, and a reopened project asks again.
TEST_F(StoreyCleanupFileTest, OutdoorStairAnswerIsNotSaved) {
    ASSERT_EQ(ProjectOpenFile(DataPath("project/type4.vqh")), -1);
    LoadContextsFromDocument(*Document());
    platform.messages->Clear();
    platform.messages->QueueAnswer(kResYes);
    EXPECT_EQ(KaidanDataCheck(), "");
    EXPECT_EQ(Document()->GaibuKaidan(), 1);
    EXPECT_EQ(KaidanDataCheck(), "");
    EXPECT_EQ(platform.messages->asked().size(), 1u);

    std::string path = dir.File("stairs.vqh");
    ASSERT_EQ(Document()->Save(path), -1);
    ASSERT_EQ(ProjectOpenFile(path), -1);
    EXPECT_EQ(Document()->GaibuKaidan(), 0);
    // Nothing of the released document is kept.
    EXPECT_EQ(gCheckContext.gene, nullptr);
    EXPECT_FALSE(gCheckContext.gaibuKaidan);
    LoadContextsFromDocument(*Document());
    platform.messages->Clear();
    platform.messages->QueueAnswer(kResNo);
    EXPECT_NE(KaidanDataCheck(), "");
    EXPECT_EQ(platform.messages->asked().size(), 1u);
    gCheckContext = InputCheckContext{};
}

}  // namespace
}  // namespace zel::test
