// The pass that names the members of the findings by their place and adds
// the mend of each kind of finding: the label forms the checks write, a
// member that is not there, runs of one kind, a mend already present.
#include <gtest/gtest.h>

#include "../model/model_fixture.h"
#include "loads/check_places.h"
#include "member_builders.h"

namespace zel::test {
namespace {

using CheckPlacesTest = ModelTest;

TEST_F(CheckPlacesTest, EachLabelFormIsNamedByItsMembersPlace) {
    gModel.StoreyCount = 2;
    Put(kind::kColm, 1, {Rec(2, 3)});
    Put(kind::kRcGird, 2, {Rec(1, 1, 4, 1)});
    Put(kind::kPload, 2, {Rec(6, 7, 6, 7)});
    Put(kind::kTuka, 3, {Rec(3, 5)});
    struct Case {
        const char* line;
        const char* placed;
    };
    const Case cases[] = {
        {"1階 柱:No. 1 の上支持材がない", "1階 柱:No. 1 (X=2.000, Y=3.000) の上支持材がない"},
        // a blank before the colon, the wide colon and blank of the load lines
        {"2階 混構造梁 :No. 1 の右端支持材がない",
         "2階 混構造梁 :No. 1 (X=1.000, Y=1.000)～(X=4.000, Y=1.000) の右端支持材がない"},
        {"2階　集中荷重：No. 1 の支持材がない",
         "2階　集中荷重：No. 1 (X=6.000, Y=7.000) の支持材がない"},
        // the roof level by its screen name
        {"R階 束:No. 1 の支持材がない", "R階 束:No. 1 (X=3.000, Y=5.000) の支持材がない"},
        // no such member, no such label, no number: as written
        {"1階 柱:No. 9 の上支持材がない", "1階 柱:No. 9 の上支持材がない"},
        {"1階 何か:No. 1 が変", "1階 何か:No. 1 が変"},
        {"梁の個別算定指定がありません。", "梁の個別算定指定がありません。"},
    };
    for (const Case& c : cases) {
        const std::string placed = PlacedFindings(std::string(c.line) + "\r\n");
        EXPECT_EQ(placed.substr(0, placed.find("\r\n")), c.placed) << c.line;
        // Named once only.
        EXPECT_EQ(PlacedFindings(placed), placed) << c.line;
    }
}

TEST_F(CheckPlacesTest, ARunOfOneKindSharesOneMendAfterItsLast) {
    gModel.StoreyCount = 2;
    const std::string mend =
        "  (柱の頭を受ける梁を、柱の一つ上の階に 梁 ボタンで柱の上を通して入力してください。"
        "1階の柱なら 2階 の梁です)";
    const std::string text =
        "1階 柱:No. 1 の上支持材がない\r\n1階 柱:No. 2 の上支持材がない\r\n"
        "1階 柱:No. 3 の下支持材がない\r\n";
    const std::string placed = PlacedFindings(text);
    EXPECT_EQ(placed,
              "1階 柱:No. 1 の上支持材がない\r\n1階 柱:No. 2 の上支持材がない\r\n" + mend +
                  "\r\n1階 柱:No. 3 の下支持材がない\r\n"
                  "  (柱の足元を受ける梁を同じ階に 梁 ボタンで、または一つ下の階の同じ位置に柱を "
                  "柱 ボタンで入力してください)\r\n");
    // A text without its last line break keeps it so.
    EXPECT_EQ(PlacedFindings("1階 柱:No. 1 の上支持材がない"),
              "1階 柱:No. 1 の上支持材がない\r\n" + mend);
    // A roof load's own mend is not doubled; a line of no kind gets none.
    const std::string roof =
        "R階 屋根荷重:No. 1 の支持材がない\r\n  (屋根荷重の範囲内に、垂木と直交する梁・母屋を入力して"
        "ください)\r\n屋根仕上げが登録されていません\r\n";
    EXPECT_EQ(PlacedFindings(roof), roof);
}

}  // namespace
}  // namespace zel::test
