// What a save writes of the axes and what it refuses to write: the axes the
// plan view appends are not saved, a file saved with them opens without
// those beyond 2000 m, and a save never writes a file its own open refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../project/project_fixture.h"
#include "common/answer_window.h"
#include "document/project_open.h"
#include "model/axis_coord.h"
#include "model/model_store.h"

namespace zel::test {

namespace {

// Columns and beams of the model, all levels.
int32_t ColumnsAndBeams() {
    int32_t n = 0;
    for (int kind : {1, 2}) {
        const MemberArray& a = gMembers.plain[static_cast<size_t>(kind)];
        for (int level = a.LevelLo(); a.Created() && level <= a.LevelHi(); ++level)
            n += LevelCount(a, level);
    }
    return n;
}

class AxisSaveTest : public ProjectTest {
protected:
    void SetUp() override {
        ProjectTest::SetUp();
        ProjectFile() = {};
        EasyMode = 0;
        ResetAnswerWindow();
    }
    void TearDown() override {
        DocumentSet(nullptr);
        ResetAnswerWindow();
        ProjectTest::TearDown();
    }
    // Saves the open project under the name; the bytes written.
    std::string SavedAs(const std::string& name) {
        std::string path = dir.File(name);
        EXPECT_EQ(Document()->Save(path), -1) << name;
        return ReadFileBytes(path);
    }
    static RecordingAnswerWindow& Shown() {
        return dynamic_cast<RecordingAnswerWindow&>(Answers());
    }
    TempDir dir;
};

// The fixture holds MODULEDIM = -3,7654 with no spacing of its own, as a
// save wrote it after a view far out had grown the table: it opens with its
// members, the axes beyond 2000 m left out and said so; its save reads back
// and is a fixed point.
TEST_F(AxisSaveTest, FileWithTheViewsAxesOpensWithoutThoseBeyondTheLimit) {
    const std::string path = DataPath("project/far_axes.vqh");
    ASSERT_EQ(ProjectOpenFile(path), -1);
    EXPECT_TRUE(platform.messages->asked().empty());
    EXPECT_EQ(ColumnsAndBeams(), 4);
    // Axis g at 1.82 + 0.91 g: 2195 is the last within 2000 m.
    EXPECT_EQ(gModel.Axes.Last(), 2195);
    ASSERT_EQ(Shown().shown.size(), 1u);
    EXPECT_EQ(Shown().shown[0].text,
              path +
                  "\r\n標準間隔の軸 X2197 から X7655 まで、Y2197 から Y7655 まで は位置が 2000 m "
                  "を超えるため読み込みませんでした。\r\n");

    const std::string first = SavedAs("first.vqh");
    EXPECT_EQ(KeyLines(Utf8(first), "MODULEDIM"),
              std::vector<std::string>{"MODULEDIM = -3,2195"});
    ASSERT_EQ(ProjectOpenFile(dir.File("first.vqh")), -1);
    EXPECT_EQ(Shown().shown.size(), 1u) << "a second note";
    EXPECT_EQ(ColumnsAndBeams(), 4);
    EXPECT_EQ(SavedAs("second.vqh"), first);
}

// Axes the view appends after the open (a far edge) are not written: the
// save after them is the save before them.
TEST_F(AxisSaveTest, AxesAppendedAfterTheOpenAreNotWritten) {
    ASSERT_EQ(ProjectOpenFile(DataPath("project/members.vqh")), -1);
    const std::string before = SavedAs("before.vqh");
    for (auto& d : gModel.Axes.pos)
        for (int i = 0; i < 500; ++i) d.push_back(d.back() + 0.91f);
    EXPECT_EQ(SavedAs("after.vqh"), before);
    EXPECT_EQ(KeyLines(Utf8(before), "MODULEDIM"), std::vector<std::string>{"MODULEDIM = -3,110"});
}

// What the open would refuse is not written: the file there stays as it was
// and one box names the item.
TEST_F(AxisSaveTest, SaveRefusesWhatItsOpenRefuses) {
    const struct {
        const char* what;
        void (*change)();
        const char* named;
    } cases[] = {
        {"a beam section of 32768 records",
         [] { MemberArrayRedim(kind::kGird, 32768); },
         "GERDDIM の件数 32768 は上限 32767 を超えています。"},
        {"an origin 1990 m out: axes of the cover beyond 2000 m",
         [] { gModel.AxisOrigin[0] = 1990.0f; },
         "軸の位置が 2000 m を超えるため軸を設定できません。（X12 : 2000.010 m）"},
        {"200000 auxiliary lines", [] { gModel.AuxLinesX.assign(200000, 12.345f); },
         "XHOJYO の行が長すぎます（1048576 バイトまで）。"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(ProjectOpenFile(DataPath("project/members.vqh")), -1) << c.what;
        const std::string target = dir.File("kept.vqh");
        WriteFileBytes(target, ReadFileBytes(DataPath("project/members.vqh")));
        c.change();
        platform.messages->Clear();
        std::string path = target;
        EXPECT_EQ(Document()->Save(path), 0) << c.what;
        EXPECT_EQ(ReadFileBytes(target), ReadFileBytes(DataPath("project/members.vqh"))) << c.what;
        ASSERT_EQ(platform.messages->asked().size(), 1u) << c.what;
        const std::string& text = platform.messages->asked()[0].text;
        EXPECT_EQ(text.rfind(target + "\r\n保存できない項目があったため、ファイルは書き換えていません。\r\n", 0),
                  0u)
            << text;
        EXPECT_NE(text.find(c.named), std::string::npos) << c.what << "\n" << text;
    }
}

}  // namespace
}  // namespace zel::test
