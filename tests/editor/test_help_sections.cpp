// The help page has a section under the words each stop shows, and each
// section names the menu, tab, button or field that mends it, as the
// program's texts spell them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/backup_slot.h"
#include "test_support.h"

namespace zel::test {
namespace {

std::string HelpSectionsPage() {
    return ReadFileBytes(std::string(ZEL_TEST_DATA) + "/../../help/doc/zelwood3.html");
}

// The text of the section under a heading, up to the next heading.
std::string HelpSectionText(const std::string& page, const std::string& heading) {
    const std::string open = "<h2>" + heading + "</h2>";
    const size_t at = page.find(open);
    if (at == std::string::npos) return "";
    const size_t end = page.find("<h2>", at + open.size());
    return page.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

TEST(HelpSectionsTest, EveryStopHasASectionNamingItsMend) {
    const std::string page = HelpSectionsPage();
    ASSERT_FALSE(page.empty());
    struct Section {
        const char* heading;
        std::vector<const char*> says;
    };
    const Section sections[] = {
        {"ｶﾍﾞﾃﾞｰﾀが ｾｯﾄ されていない",
         {"2階  の ｶﾍﾞﾃﾞｰﾀが ｾｯﾄ されていない", "2階の壁ﾃﾞｰﾀが設定されていますでしょうか",
          "部材ボタンの 壁", "耐 のボタン"}},
        {"風圧力算定ﾃﾞｰﾀが設定されていない",
         {"編集(E) → 見付面積・風圧力(W)", "「見付面積計算式設定」", "「計算ﾃﾞｰﾀ作成」"}},
        {"見付面積・風圧力データチェック",
         {"見付面積・風圧力データチェックがあります", "棟ﾃﾞｰﾀが設定されていますでしょうか",
          "棟ﾗｲﾝ作成(M)", "R階 → 屋根面", "R階 → 補助壁"}},
        {"存在水平構面倍率が不足している部分があります", {"剛（床剛性）", "の区間"}},
        {"根太で曲げ応力度がｵｰﾊﾞｰしている",
         {"●根太：[ 標準根太 ]で曲げ応力度がｵｰﾊﾞｰしている。", "計算(C) → 部材計算(M) → 根太(N)"}},
        {"転倒ｽﾊﾟﾝ　または　その負担巾が設定されていません",
         {"計算(C) → 部材計算(M) → 基礎(F)", "「転倒ﾓｰﾒﾝﾄ・短期」", "転倒検討ｽﾊﾟﾝ (m)",
          "転倒ﾓｰﾒﾝﾄ負担長さ ( m )"}},
        {"令46の屋根の種類（軽い屋根・重い屋根）",
         {"「規模 構造」タブ", "軽い屋根", "重い屋根",
          "は重い屋根ですが、壁量は軽い屋根で計算しています。"}},
        {"… が範囲外です",
         {"標準せん断力係数 Co が範囲外です (0 : 0.2～1.0)", "編集(E) → 一般事項(G)",
          "柱の長さ (階高 - 梁せい)", "部材計算(M) → 柱(C) の梁成"}},
        {"開口（窓・出入口・吹抜け）", {"ﾂｰﾙ(O) → 準耐力壁仕様編集(P)", "開口高", "階段・吹抜"}},
        {"DXF ファイルの読み込み",
         {"DXFﾌｧｲﾙ読み込み(D)", "DXFｴｺｰﾊﾞｯｸ(F)", "単位は mm", "HARI-2", "CONTINUOUS",
          "ﾂｰﾙ(O) → DXFの設定(X)", "910", "1 つの箱", "木ずり片面、倍率 0.5",
          "樹種・巾・背が 0（未設定）", "ほかの CAD の平面図を読める形にする"}},
        {"位置と階の呼び方", {"X3 通り (X=2.730)", "R階", "相対値入力"}},
        {"切妻屋根の妻壁（見付面積）",
         {"棟ﾗｲﾝ作成(M)", "R階 → 屋根面", "Shift を押しながら", "もう一度 Shift を押さずに",
          "屋根面方向: 南面として追加します", "Y と 南/東(+)", "屋根面がありません"}},
        {"基礎の立ち上がり部のﾃﾞｰﾀ（地中梁・土台）が設定されていません",
         {"1F のボタン", "部材ボタンの 梁", "地中梁巾・地中梁背", "「基礎」タブ"}},
        {"★層間変形角が 1/120 を超えている",
         {"層間変形角が 1/120 を超えている。", "部材ボタンの 耐", "倍率の高い仕様",
          "ﾂｰﾙ(O) → 耐力壁仕様編集(E)"}},
        {"★許容耐力に対する検定比が 1 を超えている",
         {"の許容耐力に対する検定比が 1 を超えている。", "部材ボタンの 耐", "倍率の高い仕様"}},
        {"…の見付面積が 0 である。",
         {"2階の見付面積が 0 である。", "編集(E) → 見付面積・風圧力(W)", "「見付面積計算式設定」",
          "計算(C) → 令46の検討(R)"}},
        {"★令46の…方向の…に対する設計壁量が不足しています",
         {"設計壁量が不足しています( 1 F 必要L=21.862 )", "存在壁量 L=15.470、あと 6.392 足りません",
          "部材ボタンの 耐"}},
        {"★偏心率が 0.3 を超えている",
         {"に対する偏心率が 0.3 を超えている。", "右側に寄っています", "左側 = X の小さい側",
          "剛心は耐力壁の多い", "部材ボタンの 耐"}},
        {"★剛性率が 0.6以下", {"の剛性率が 0.6以下。", "部材ボタンの 耐", "剛心から遠い側"}},
        {"壁量計算の版の計算と印刷",
         {"計算(C) → 令46の検討(R)", "計算(C) → 耐力壁長さの検討(J)", "四分割法",
          "柱の仕口金物の選定", "ﾌｧｲﾙ(F) → 一貫印刷(P) の中でだけ", "水平構面（床倍率）・基礎"}},
        {"品確法の版の計算と印刷", {"水平構面の検討", "基礎の検討はありません", "剛（床剛性）"}},
        {"1 F の床面積(…)より 2 F の屋根面積(…)が少ない",
         {"「屋根面積」は、上の階の 地床 と", "地屋", "地バ", "出隅判定 = 1", "下屋・ﾛｰｼﾞｱ"}},
        {"元に戻す・やり直し", {"Ctrl+Z", "ﾊﾞｯｸｱｯﾌﾟ", "元に戻せなくなります"}},
        // Where the backups of a run that did not end are kept, and the
        // menu that opens them, as the options and the menu spell them.
        {"バックアップ",
         {"ﾂｰﾙ(O) → ｵﾌﾟｼｮﾝ(O)", "「ﾊﾞｯｸｱｯﾌﾟ　ﾌｫﾙﾀﾞｰ」", ".local/share/ZEL-WOOD3",
          "終了しないまま止まった",
          "ﾌｧｲﾙ(F) → ﾊﾞｯｸｱｯﾌﾟﾃﾞｰﾀﾌｧｲﾙを開く(B)", "名前を付けて保存(A)"}},
        {"以下の梁の検定比が 1 を超えています",
         {"RF No.18 (GNo.15)", "最小断面検定をする", "個別検討に登録(R)", "巾", "樹種",
          "ｽﾊﾟﾝを短く"}},
    };
    for (const Section& s : sections) {
        const std::string text = HelpSectionText(page, s.heading);
        ASSERT_FALSE(text.empty()) << "no section 「" << s.heading << "」";
        for (const char* said : s.says)
            EXPECT_NE(text.find(said), std::string::npos) << s.heading << ": " << said;
    }
    // The backup's names as the program gives them to the first and a second run.
    for (int slot : {1, 2})
        EXPECT_NE(HelpSectionText(page, "バックアップ").find("「" + BackUpStem(slot) + ".vqh」"),
                  std::string::npos)
            << BackUpStem(slot);
    // The wind stop is quoted as the screen shows it, not as the Article 46
    // stop of its own section.
    EXPECT_EQ(HelpSectionText(page, "風圧力算定ﾃﾞｰﾀが設定されていない").find("見付面積が 0 である"),
              std::string::npos);
    // The gable stop's example names its axis.
    EXPECT_NE(page.find("2F X方向 X9 通り (X=7.280) の妻側に妻壁がありません"), std::string::npos);
}

}  // namespace
}  // namespace zel::test
