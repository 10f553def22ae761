// The column-joint hardware chapters: the standard and detailed tables, the
// hardware used with its placement comment and the N-value specifications.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "common/progfolder.h"
#include "platform/encoding.h"
#include "shd_fixture.h"
#include "specs/hardware_links.h"
#include "specs/vqshd.h"

namespace zel {
namespace {

using test::Put;
using test::Rec;
using test::WriteFileBytes;

class ShdPrintTest : public test::ShdCalcTest {
protected:
    void SetUp() override {
        ShdCalcTest::SetUp();
        engine = std::make_unique<test::ReportEngine>(platform);
    }
    void TearDown() override {
        engine.reset();
        ShdCalcTest::TearDown();
    }
    // Every text of every page, pages in order (bookmarks left out).
    std::vector<std::vector<PrintTextItem>> AllTexts() {
        std::vector<std::vector<PrintTextItem>> v;
        for (const PrintPage& page : engine->Pages()) v.push_back(test::ReportEngine::Texts(page));
        v.push_back(engine->Texts());
        return v;
    }
    // The page index (from 0) and item of the first text equal to t; -1 none.
    std::pair<int, PrintTextItem> Find(const std::string& t) {
        const auto all = AllTexts();
        for (size_t p = 0; p < all.size(); ++p)
            for (const PrintTextItem& i : all[p])
                if (i.text == t) return {static_cast<int>(p), i};
        return {-1, {}};
    }
    std::unique_ptr<test::ReportEngine> engine;
};

TEST_F(ShdPrintTest, StandardTableStoreyByStorey) {
    House();
    Forces(2, 1, -9500, 0, 0);
    Forces(1, 1, -3000, -1000, 1000);
    const int32_t pages = shd().PrintOut(0, 0, "柱の引き抜き", 0);
    EXPECT_GE(pages, 2);
    const auto title = Find("柱の引き抜き");
    const auto top = Find(" 2階"), first = Find(" 1階");
    ASSERT_EQ(top.first, 0);
    ASSERT_GT(first.first, top.first);  // the first storey on a new page
    const float ox = title.second.x;
    EXPECT_FLOAT_EQ(top.second.x - ox, 2);
    // The heading at the top of the first storey's page.
    bool heading = false;
    // A temporary's element does not outlive the loop's start: keep the texts.
    const auto texts = AllTexts();
    for (const PrintTextItem& t : texts[static_cast<size_t>(first.first)])
        heading |= t.text == "緊結力 Vt" && t.y < first.second.y;
    EXPECT_TRUE(heading);
    // Column 1 of storey 2: Vt 9500 in the Vt cell ending at 148, label B at 156.
    const auto label = Find("B");
    ASSERT_EQ(label.first, 0);
    EXPECT_FLOAT_EQ(label.second.x - ox, 156);
    // Columns without pull-out keep their label cell empty.
    for (const auto& page : AllTexts())
        for (const PrintTextItem& t : page) EXPECT_NE(t.text, "`");
}

TEST_F(ShdPrintTest, StandardTableReadsWhatItCan) {
    House();
    std::filesystem::remove(work.File("GP2.100"));
    // Nothing computed and no table: nothing printed.
    EXPECT_EQ(shd().PrintOut(0, 0, "金物", 0), 0);
    EXPECT_TRUE(engine->Texts().empty());
    // A table left by an earlier run, cut short and with text in a number.
    WriteFileBytes(work.File(kShdCalcFile),
                   Utf8ToCp932("No. 1\r\n0.8\r\nabc\r\n 1階\r\nNo. 2\r\n0.8\r\n100\r\n").text);
    EXPECT_GE(shd().PrintOut(0, 0, "金物", 0), 1);
    EXPECT_GE(Find("abc").first, 0);
    EXPECT_GE(Find("No. 2").first, 0);
    EXPECT_GE(Find("100").first, 0);
}

// Column forces of the detailed method as the diaphragm class answers them.
class DetailLinks : public HardwareLinks {
public:
    int32_t ColmLN(int16_t, int16_t, int32_t) override { return 0; }
    int32_t ColmVN(int16_t, int16_t, int16_t, int32_t) override { return 0; }
    int32_t EQ(int16_t) override { return 0; }
    VQEJiku* Jiku() override { return nullptr; }
    int16_t CalcZaiEwv() override { return 0; }
    int16_t DetailedCalc(int16_t, intptr_t, const std::string&) override { return 0; }
    void HardwareSettings() override {}
    int16_t HardwareTable(int16_t, intptr_t) override { return 0; }
    int32_t ColmTDU(int16_t k, int16_t d, int16_t s, int32_t c, int16_t end) override {
        auto it = tdu.find({k, d, s, c, end});
        return it == tdu.end() ? 0 : it->second;
    }
    float CV(int16_t k, int16_t d, int32_t c) override {
        auto it = cv.find({k, d, c});
        return it == cv.end() ? 0.0f : it->second;
    }
    // (storey, direction, sense, column, end 1 TD / 2 TU)
    std::map<std::tuple<int16_t, int16_t, int16_t, int32_t, int16_t>, int32_t> tdu;
    std::map<std::tuple<int16_t, int16_t, int32_t>, float> cv;
};

TEST_F(ShdPrintTest, DetailedTable) {
    House();
    DetailLinks links;
    shd().Links(&links);
    doc->CalcCondition_Kanamono(1);
    // Storey 2, column 1: a brace top in X; the lower Y value is the largest.
    // Keys: storey, direction (2 X, 1 Y), sense, column, end (1 TD, 2 TU).
    links.tdu[{2, 2, 1, 1, 2}] = 100;
    links.tdu[{2, 2, 1, 1, 1}] = 200;
    links.tdu[{2, 2, 2, 1, 2}] = 50;
    links.tdu[{2, 2, 2, 1, 1}] = 60;
    links.tdu[{2, 1, 1, 1, 2}] = 300;
    links.tdu[{2, 1, 1, 1, 1}] = 9600;
    links.tdu[{2, 1, 2, 1, 1}] = 10;
    links.cv[{2, 2, 1}] = 3;
    // Storey 1, column 1: a pull-out at the top only.
    links.tdu[{1, 2, 1, 1, 2}] = 9000;
    EXPECT_GE(shd().PrintOut(0, 0, "", 0), 1);
    // VsX: the larger end 200 marked; Vsmax *9600 and its label on both rows.
    EXPECT_GE(Find("*200").first, 0);
    int stars = 0, labels = 0;
    for (const auto& page : AllTexts())
        for (const PrintTextItem& t : page) {
            stars += t.text == "*9600";
            labels += t.text == "B";
        }
    EXPECT_EQ(stars, 2);
    EXPECT_EQ(labels, 2);
    // Storey 1 column 4 runs through to storey 2 (negative on storey 1 in
    // the fixture): "(通柱)" goes before no label of storey 1.
    const std::string shdText = Work(kShdFile);
    EXPECT_NE(shdText.find(" 2  1 B/B\r\n"), std::string::npos);
    EXPECT_NE(shdText.find(" 1  1 A/\r\n"), std::string::npos);  // 9000 at the top only
    EXPECT_NE(shdText.find(" 2  2 /\r\n"), std::string::npos);   // no pull-out: empty
    shd().Links(nullptr);
}

// 金物自動選定 off (a new plan's general items): the method names no hardware.
// Both tables say so above their empty hardware column, before the head, and
// the result page has the same line; with the selection on, neither does.
TEST_F(ShdPrintTest, WithoutAutomaticSelectionTheChapterSaysSo) {
    DetailLinks links;
    links.tdu[{2, 1, 1, 1, 1}] = 9600;
    for (int16_t method : {0, 1}) {
        for (int16_t check : {1, 0}) {
            SCOPED_TRACE(std::to_string(method) + " " + std::to_string(check));
            // The old engine puts its hooks back before the new one sets them.
            engine.reset();
            engine = std::make_unique<test::ReportEngine>(platform);
            ErrJobStart();
            House();
            Forces(2, 1, -9500, 0, 0);
            shd().Links(method == 1 ? &links : nullptr);
            doc->CalcCondition_Kanamono(method);
            doc->Gene()->KanamonoCheck(check);
            shd().Calc(0);
            EXPECT_GE(shd().PrintOut(0, 0, "柱の引き抜き", 0), 1);
            const auto line = Find(kNoHardwareChosen);
            const auto head = Find("使用金物");
            const bool finding =
                ErrCollector()->GetErrMsg(0).find(std::string("●") + kNoHardwareChosen) !=
                std::string::npos;
            EXPECT_EQ(finding, check == 0);
            // No label where nothing is chosen; the detailed table's 9600 N
            // column labelled B where it is.
            if (check == 0 || method == 1) {
                EXPECT_EQ(Find("B").first >= 0, check != 0) << "the 9600 N column's label";
            }
            if (check != 0) {
                EXPECT_EQ(line.first, -1);
                continue;
            }
            ASSERT_EQ(line.first, 0);
            ASSERT_EQ(head.first, 0);
            EXPECT_LT(line.second.y + 3, head.second.y);
            EXPECT_GT(line.second.y, Find("柱の引き抜き").second.y);
        }
    }
    shd().Links(nullptr);
}

TEST_F(ShdPrintTest, ThroughColumnsMarkOneEnd) {
    House();
    DetailLinks links;
    shd().Links(&links);
    doc->CalcCondition_Kanamono(1);
    // Storey 2 column 4 is the upper part of a through column, storey 1
    // column 3 runs on into storey 2.
    Put(1, 2, {Rec(1, 1), Rec(5, 1), Rec(5, 5), Rec(1, 5, 0, 0, -1)});
    Put(1, 1, {Rec(1, 1), Rec(5, 1), Rec(5, 5, 0, 0, 1), Rec(1, 5)});
    shd().PrintOut(0, 0, "", 0);
    const std::string shdText = Work(kShdFile);
    EXPECT_NE(shdText.find(" 2  4 /(通柱)\r\n"), std::string::npos);
    EXPECT_NE(shdText.find(" 1  3 (通柱)/\r\n"), std::string::npos);
    shd().Links(nullptr);
}

TEST_F(ShdPrintTest, HardwareUsedWithItsComment) {
    auto entry = [](const char* name, const char* cap, const char* spec) {
        return name + std::string(14, ' ') + "     " + cap + std::string(5 + 8 + 6, ' ') + spec +
               "\r\n";
    };
    EXPECT_EQ(shd().KanamonoListStr(), "略記号" + std::string(9, ' ') +
                                           "許容耐力 ( kN )   告示表三    使用金物\r\n\r\n" +
                                           entry("A", "10.00", "ホールダウン10") +
                                           entry("B", "15.00", "ホールダウン15") + "\r\n\r\n");
    // A comment file beside the program: its text follows the list.
    SetProgramFolder(work.path());
    std::filesystem::create_directories(work.File("database"));
    doc->Gene()->KanamonoFile("../database/kanamono.vqs");
    WriteFileBytes(work.File("database/kanamono.vqs"),
                   Utf8ToCp932("金物配置基準\r\n隅柱は##1、その他は##2\r\n").text);
    shd().KanamonoComment("");
    doc->Gene()->beta1(0.5f);
    doc->Gene()->beta2(0.8f);
    shd().SigutiPrintOut(0, 0, "");
    EXPECT_GE(Find("柱の引き抜きに対する検討").first, 0);
    EXPECT_GE(Find("金物配置基準").first, 0);
    EXPECT_GE(Find("隅柱は0.8、その他は0.5").first, 0);  // ##1 is β2 in this chapter
    // A comment file that is not text prints no comment.
    WriteFileBytes(work.File("database/kanamono.vqs"), std::string("\x81\x00\xff\xfe", 4));
    shd().SigutiPrintOut(0, 0, "表題1");
    EXPECT_EQ(Find("\xef\xbf\xbd").first, -1);
    // No comment file: the object's comment, and no box.
    doc->Gene()->KanamonoFile("../database/none.vqs");
    shd().KanamonoComment("自分の注記");
    shd().SigutiPrintOut(0, 0, "表題2");
    EXPECT_GE(Find("自分の注記").first, 0);
    EXPECT_TRUE(platform.messages->asked().empty());
    SetProgramFolder("");
}

TEST_F(ShdPrintTest, NValueSpecifications) {
    jiku().SigutiCountClear();
    std::string title;
    jiku().SigutiPrintOut(0, 0, title);
    EXPECT_EQ(title, "8. 仕口金物の仕様");
    std::vector<std::string> texts;
    for (const PrintTextItem& t : test::ReportEngine::Texts(engine->Pages().back()))
        if (t.text != " " && !t.text.empty()) texts.push_back(t.text);
    texts.resize(std::min<size_t>(texts.size(), 4));  // the page's footer follows
    EXPECT_EQ(texts,
              (std::vector<std::string>{
                  "8. 仕口金物の仕様", "略称            Ｎの値   告示表三  必要耐力(kN)  仕様",
                  "・金物は、Ｎの値に 柱金物選択の余裕引き抜き力 500 N ( 500 / 5300 = 0.094 ) "
                  "を加えた値を超えるＮの値のものを選ぶ。",
                  "Ｎの値が 5.6 を超える場合は、許容耐力が N x 5.3 以上となる金物を使用する。"}));
    // An entry, and a comment whose "##1" is β1 in this chapter.
    jiku().SigutiListSet(0, "CP-T,1.0,6.0,(は),かど金物");
    jiku().KanamonoComment("隅柱β=##1");
    doc->Gene()->beta1(0.5f);
    // Each heading over its column: the values right-aligned under theirs,
    // "仕様" over the specification.
    EXPECT_EQ(jiku().ZaiKanamonoStr(),
              "略称            Ｎの値   告示表三  必要耐力(kN)  仕様\r\n"
              "CP-T" +
                  std::string(11, ' ') + "1.00以下" + std::string(6, ' ') + "(は)" +
                  std::string(6, ' ') + "6.00" + std::string(5, ' ') + "かど金物");
    // A name of fifteen columns or more widens the name column of every row
    // and the heading with it: a blank before the N value whatever the name.
    jiku().SigutiListSet(0, "引寄せ15kNダブル,5.6,30.0,(ぬ),二組");
    const std::string wide = jiku().ZaiKanamonoStr();
    EXPECT_EQ(wide.substr(0, wide.find("\r\n")),
              "略称              Ｎの値   告示表三  必要耐力(kN)  仕様");
    EXPECT_NE(wide.find("\r\nCP-T" + std::string(13, ' ') + "1.00以下"), std::string::npos) << wide;
    EXPECT_NE(wide.find("\r\n引寄せ15kNダブル 5.60以下"), std::string::npos) << wide;
    title = "仕口";
    jiku().SigutiPrintOut(0, 0, title);
    EXPECT_EQ(title, "仕口");
    EXPECT_GE(Find("隅柱β=0.5").first, 0);
}

// The lists print their bounds ("1.00以下", a capacity) while the choice
// adds the spare pull-out force of the design conditions first: both
// chapters say by how much, the N-value one also in N units (500 / 5300 =
// 0.094). With 500 N an N of 0.95 takes B: 0.95 + 0.094 = 1.044 is above
// A's 1.00; with 0 N it takes A.
TEST_F(ShdPrintTest, TheSpareForceOfTheChoiceIsPrintedWithTheLists) {
    jiku().SigutiCountClear();
    jiku().SigutiListSet(0, "A,1.0,5.3,(は),かど金物");
    jiku().SigutiListSet(0, "B,1.4,7.5,(に),羽子板");
    const struct {
        int32_t spare;
        const char* units;
        const char* chosen;
    } cases[] = {{0, "0 / 5300 = 0.000", "A"}, {500, "500 / 5300 = 0.094", "B"}, {530, "530 / 5300 = 0.100", "B"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spare);
        shd().VtPlus(c.spare);
        std::string title;
        jiku().SigutiPrintOut(0, 0, title);
        const std::string n = std::to_string(c.spare);
        EXPECT_GE(Find("・金物は、Ｎの値に 柱金物選択の余裕引き抜き力 " + n + " N ( " + c.units +
                       " ) を加えた値を超えるＮの値のものを選ぶ。")
                      .first,
                  0);
        EXPECT_EQ(jiku().NValueKanamonoName(0.95f), c.chosen);
        shd().SigutiPrintOut(0, 0, "");
        EXPECT_GE(Find("・金物は、引き抜き力に 柱金物選択の余裕引き抜き力 " + n +
                       " N を加えた値を超える許容耐力のものを選ぶ。")
                      .first,
                  0);
    }
}

// A wrap never leaves one character alone on a line: "又は" that the 65th
// byte would split goes to the next line whole (the sample database's
// (に): "…横架材にM12ボルト" is 63 bytes, "又" the 64th and 65th), and a
// part one character too long moves two characters down.
TEST_F(ShdPrintTest, HardwareTextsWrapBeforeTheWordNotBeforeItsLastCharacter) {
    const std::string col(44, ' ');
    EXPECT_EQ(HardwareSpecColumn("鋼板（厚さ3.2mm）の羽子板ボルト 柱にM12ボルト 横架材にM12ボルト又は`"
                                 "短ざく金物（厚さ3.2mm）で上下の柱にM12ボルト",
                                 65, 44),
              "鋼板（厚さ3.2mm）の羽子板ボルト 柱にM12ボルト 横架材にM12ボルト\r\n" + col +
                  "又は\r\n" + col + "短ざく金物（厚さ3.2mm）で上下の柱にM12ボルト");
    std::string kana;
    for (int i = 0; i < 31; ++i) kana += "ア";
    // 33 full-width characters: 32 fit in 65 bytes, the 33rd would be alone.
    EXPECT_EQ(HardwareSpecColumn(kana + "イウ", 65, 48),
              kana + "\r\n" + std::string(48, ' ') + "イウ");
    // 32 fit exactly: no wrap at all.
    EXPECT_EQ(HardwareSpecColumn(kana + "イ", 65, 48), kana + "イ");
}

// The hardware text of the database carries line-break marks ("`"): each
// part between them is a line of its own, wrapped at 65 bytes, and every
// line after the first starts at the text column of its table.
TEST_F(ShdPrintTest, HardwareTextsSplitAtTheMarkAndWrapToTheirColumn) {
    const std::string longPart =
        "長ほぞ差し込み栓打ち又はかど金物ＣＰ・Ｌを釘打ちしたもの若しくはこれらと同等以上の接合方法としたもの";
    struct Case {
        std::string text;
        std::vector<std::string> parts;  // the lines of the text, without wrapping
    };
    const Case cases[] = {
        {"かど金物", {"かど金物"}},
        {"長ほぞ差し込み栓打ち又は`L字形の鋼板添え板", {"長ほぞ差し込み栓打ち又は", "L字形の鋼板添え板"}},
        {longPart, {longPart}},
        {longPart + "`" + longPart + "`短い行", {longPart, longPart, "短い行"}},
    };
    for (const int indent : {44, 48}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text + " / " + std::to_string(indent));
            const std::string out = HardwareSpecColumn(c.text, 65, indent);
            EXPECT_EQ(out.find('`'), std::string::npos);
            std::vector<std::string> lines;
            for (size_t at = 0;;) {
                const size_t br = out.find("\r\n", at);
                lines.push_back(out.substr(at, br == std::string::npos ? br : br - at));
                if (br == std::string::npos) break;
                at = br + 2;
            }
            std::string joined;
            for (size_t i = 0; i < lines.size(); ++i) {
                std::string l = lines[i];
                if (i > 0) {
                    // A continuation starts at the column, with the text there.
                    ASSERT_GE(l.size(), static_cast<size_t>(indent) + 1) << l;
                    EXPECT_EQ(l.substr(0, static_cast<size_t>(indent)),
                              std::string(static_cast<size_t>(indent), ' '));
                    EXPECT_NE(l[static_cast<size_t>(indent)], ' ') << l;
                    l = l.substr(static_cast<size_t>(indent));
                }
                EXPECT_LE(Cp932Length(l), 65) << l;
                joined += l;
            }
            std::string want;
            for (const std::string& part : c.parts) want += part;
            EXPECT_EQ(joined, want);
            EXPECT_GE(lines.size(), c.parts.size() + (c.text.size() > 65 ? 1 : 0));
        }
    }
    EXPECT_EQ(HardwareSpecColumn("長ほぞ差し込み栓打ち又は`L字形の鋼板添え板", 65, 44),
              "長ほぞ差し込み栓打ち又は\r\n" + std::string(44, ' ') + "L字形の鋼板添え板");

    // Both tables as printed: the continuation at the column of the text,
    // never at the left margin, and no mark on the page.
    jiku().SigutiCountClear();
    jiku().SigutiListSet(0, "CP-T,1.0,6.0,(は),長ほぞ差し込み栓打ち又は`L字形の鋼板添え板");
    std::string title = "仕口金物の仕様";
    jiku().SigutiPrintOut(0, 0, title);
    std::pair<int, PrintTextItem> entry{-1, {}};
    const auto pages = AllTexts();
    for (size_t p = 0; p < pages.size() && entry.first < 0; ++p)
        for (const PrintTextItem& t : pages[p])
            if (t.text.starts_with("CP-T")) {
                entry = {static_cast<int>(p), t};
                break;
            }
    ASSERT_GE(entry.first, 0);
    EXPECT_NE(entry.second.text.find("長ほぞ差し込み栓打ち又は"), std::string::npos);
    const float em = entry.second.sizePt * 25.4f / 72.0f;
    bool continued = false;
    for (const auto& page : pages)
        for (const PrintTextItem& t : page) {
            EXPECT_EQ(t.text.find('`'), std::string::npos) << t.text;
            if (t.text.find("L字形の鋼板添え板") == std::string::npos) continue;
            continued = true;
            // 48 bytes of half an em each from the entry's left edge.
            EXPECT_NEAR(t.x + (t.text.find_first_not_of(' ')) * em / 2, entry.second.x + 48 * em / 2,
                        0.05f);
        }
    EXPECT_TRUE(continued);
}

}  // namespace
}  // namespace zel
