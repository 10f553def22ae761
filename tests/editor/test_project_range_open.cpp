// A project whose members stand where the member store cannot hold them
// (the two-storey sample moved onto X = 0: a first point at 0 would end its
// level's list) is refused by the open, naming each such member, and the
// project open before stays; moved a little less, it opens whole.
#include <gtest/gtest.h>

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

// The sample with the x of every plain member's points moved by dx (m).
std::string RangeOpenMoved(float dx) {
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
            if (HoldsSecondPoint(kind)) f[4] = ShortestText(std::stof(f[4]) + dx);
            line = line.substr(0, mark + 4);
            for (size_t i = 0; i < f.size(); ++i) line += (i ? "," : "") + f[i];
        }
        out += line + "\r\n";
    }
    return out;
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

TEST_F(ProjectRangeOpenTest, AHouseOnXZeroIsRefusedNamingEachMember) {
    const std::string path = dir.File("on_zero.vqh");
    WriteFileBytes(path, RangeOpenMoved(-1.82f));
    const int32_t held = RangeOpenCount();
    const std::string file = w->DataFile();
    OpenByMenu(path);
    std::string refusal;
    for (const auto& a : platform.messages->asked())
        if (a.text.starts_with(path)) refusal = a.text;
    // The first member of the file on X = 0 is the first exterior wall,
    // from (0, 1.82) to (0, 7.28); the column and ground beam are
    // among the rest.
    EXPECT_TRUE(refusal.starts_with(path + "\r\nﾃﾞｰﾀの読み込みに失敗しました。\r\n"
                                           "部材ﾃﾞｰﾀ読込 : 部材を置けない位置のﾃﾞｰﾀがあります。\r\n"
                                           "197 行目 WALL-F No.1 の始点 X が 0 以下です（0）。\r\n"
                                           "199 行目 WALL-F No.3 の始点 X が 0 以下です（0）。\r\n"))
        << refusal;
    EXPECT_NE(refusal.find(" 件\r\n部材の位置は X、Y とも 0 を超え 999 未満です。"),
              std::string::npos)
        << refusal;
    // Nothing of it came in: the project before stays, whole.
    EXPECT_EQ(RangeOpenCount(), held);
    EXPECT_EQ(w->DataFile(), file);
    EXPECT_EQ(Document()->FileName(), file);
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
