// The stops a designer meets after a calculation, each raised by its own
// routine: the line after the stop says how to mend it, and the help has a
// section under the stop's words.
#include <functional>
#include <string>

#include "gird_fixture.h"
#include "common/report_chapter.h"
#include "walls/ewall_ng_msg.h"

namespace zel::test {
namespace {

// The first line that starts with "  (" after the line holding `stop`;
// "" when the stop is not there or nothing follows it.
std::string MendAfter(const std::string& text, const std::string& stop) {
    size_t at = text.find(stop);
    if (at == std::string::npos) return "";
    for (;;) {
        at = text.find("\r\n", at);
        if (at == std::string::npos) return "";
        at += 2;
        const size_t end = text.find("\r\n", at);
        const std::string line = text.substr(at, end == std::string::npos ? end : end - at);
        if (line.rfind("  (", 0) == 0) return line;
        if (end == std::string::npos) return "";
    }
}

std::string HelpPage() {
    return ReadFileBytes(std::string(ZEL_TEST_DATA) + "/../../help/doc/zelwood3.html");
}

class StopMendTest : public GirdDesignTest {};

TEST_F(StopMendTest, EveryStopSaysItsMendAndHasItsHelp) {
    struct Stop {
        const char* name;
        std::function<std::string()> raise;  // what the user reads
        std::string stop;
        std::string mend;
        std::string heading;  // of the help section
    };
    const Stop stops[] = {
        {"no ground beams",
         [this] {
             // The checked house without the beams of level 1.
             CheckedHouse();
             for (int32_t no = 1; no <= 4; ++no) MemberSet(kind::kGird, 1, no, MemberRec{});
             EXPECT_EQ(doc->CalcAll(4, 0, 0), 0);
             return Collected(ErrMsgKind::Ng);
         },
         "基礎の立ち上がり部のﾃﾞｰﾀ（地中梁・土台）が設定されていません",
         "  (1F の 梁 が基礎の立ち上がり（地中梁・土台）です。1F に切り替え、梁 ボタンで外周と"
         "耐力壁の下に入力してください)",
         "基礎の立ち上がり部のﾃﾞｰﾀ（地中梁・土台）が設定されていません"},
        {"storey drift",
         [] {
             ErrEwallNgMsg(home::kSeismicCheck, 1, 1, 2, "X", 120, 95.3f);
             return Collected(ErrMsgKind::Fatal);
         },
         "★2 階のX方向の層間変形角が 1/120 を超えている。< 1/95.30 >",
         "  (2F の X方向の耐力壁を増やすか、倍率の高い仕様に変えてください。その階に切り替え、"
         "耐 ボタンで入力します)",
         "★層間変形角が 1/120 を超えている"},
        {"walls' ratio under the seismic force",
         [] {
             ErrEwallNgMsg(home::kSeismicCheck, 2, 1, 1, "Y", 1, 1.12f);
             return Collected(ErrMsgKind::Fatal);
         },
         "★1 階のY方向の地震力[CASE 1 ]の許容耐力に対する検定比が 1 を超えている。 < 1.12 >",
         "  (1F の Y方向の耐力壁を増やすか、倍率の高い仕様に変えてください。その階に切り替え、"
         "耐 ボタンで入力します)",
         "★許容耐力に対する検定比が 1 を超えている"},
        {"walls' ratio under the wind",
         [] {
             ErrEwallNgMsg(home::kWindCheck, -2, 2, 2, "X", 1, 1.05f);
             return Collected(ErrMsgKind::Fatal);
         },
         "★2 階のX方向の風圧力[CASE 2 ]の許容耐力に対する検定比が 1 を超えている。 < 1.05 >",
         "  (2F の X方向の耐力壁を増やすか、倍率の高い仕様に変えてください。その階に切り替え、"
         "耐 ボタンで入力します)",
         "★許容耐力に対する検定比が 1 を超えている"},
        {"eccentricity: the walls lean right of the weight",
         [] {
             ErrEwallNgMsg(home::kEccentricity, 4, 1, 1, "Y", 0.3f, 0.41f, {}, {4.55f, 6.12f, true});
             return Collected(ErrMsgKind::Fatal);
         },
         "★1 階のY方向の地震力に対する偏心率が 0.3 を超えている。< 0.41 > [CASE 1 ]",
         "  (1F の Y方向の耐力壁は右側に寄っています (剛心 Lx=6.120、重心 4.550)。",
         "★偏心率が 0.3 を超えている"},
        {"a soft storey",
         [] {
             ErrEwallNgMsg(home::kSeismicCheck, 3, 0, 1, "Y", 0, 0.45f, {}, {4.55f, 6.12f, true});
             return Collected(ErrMsgKind::Fatal);
         },
         "★1 階のY方向の剛性率が 0.6以下。< 0.45 >",
         "  (1F の Y方向の耐力壁を増やすか、倍率の高い仕様に変えてください。",
         "★剛性率が 0.6以下"},
        {"a beam over ratio 1 at the deepest section",
         [this] {
             // Far more than any depth of the list carries over 4 m.
             ModelInit(-1);
             gModel.StoreyCount = 2;
             ThreeSpanBeam(240);
             WriteLoads({{Pt(1, 1), Pt(5, 1), 450, 4},
                         {Pt(5, 1), Pt(9, 1), 40000, 4},
                         {Pt(9, 1), Pt(13, 1), 450, 4}});
             GirdDesign& g = Open();
             g.chkMin = true;
             // The batch is a command of its own: it shows what it collected.
             g.AllCalc(0);
             const std::vector<std::string> shown = Shown();
             return shown.empty() ? std::string() : shown.back();
         },
         "以下の梁の検定比が 1 を超えています\r\n2F No.2 (GNo.1)",
         "  (最小断面検定をする で最も大きい背まで探しても足りない梁です。その梁の巾を大きくする"
         "か樹種を変え、梁の一覧で選んで 個別検討に登録 するか、梁の下に柱を入れてｽﾊﾟﾝを短くして"
         "ください)",
         "以下の梁の検定比が 1 を超えています"},
    };
    const std::string help = HelpPage();
    ASSERT_FALSE(help.empty());
    for (const Stop& s : stops) {
        SCOPED_TRACE(s.name);
        ErrJobStart();
        const std::string text = s.raise();
        EXPECT_NE(text.find(s.stop), std::string::npos) << text;
        EXPECT_EQ(MendAfter(text, s.stop), s.mend) << text;
        EXPECT_NE(help.find("<h2>" + s.heading + "</h2>"), std::string::npos) << s.heading;
    }
}

}  // namespace
}  // namespace zel::test
