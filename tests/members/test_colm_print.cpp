// The column design chapters on the recorded pages: the standard check
// sections by snow mode, their cells and verdicts, the messages, the
// individual column texts and the texts other chapters take from them.
//
// The house of the column checks: two storeys of four すぎ columns 105 x 105
// (tenon 30 x 90) on a べいまつ sill and べいまつ beams, storey heights 2.9
// and 2.8 m. By hand, storey 1: i 3.03, A 110.25, An 83.25, λ 95.7,
// fk long 222.6, Na long 24541.65, fk short 404.7; Fm 900: fm 300.

#include "../document/chain_fixture.h"
#include "chapter_capture.h"
#include "common/numrules.h"
#include "common/vqerror.h"
#include "horizontal/wind_force.h"
#include "members/vqcolm.h"
#include "platform/msgbox.h"
#include "platform/platform.h"
#include "print/chapter_job.h"
#include "text_pattern.h"

namespace zel::test {
namespace {

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(' ');
    return a == std::string::npos ? "" : s.substr(a, s.find_last_not_of(' ') - a + 1);
}

class ColmPrintTest : public ChainTest {
protected:
    VQColm& C() { return *doc->VQColm(); }
    static std::string Warnings() { return ErrCollector() ? ErrCollector()->WarningError() : ""; }

    void House(int16_t snowMode = 0) {
        for (const char* r : {"1,土台,105x105,3", "2,柱,105x105,1", "3,梁,105x240,3"})
            ASSERT_TRUE(doc->Gene()->WoodBuiAdd(r));
        if (snowMode == 1) doc->Gene()->SnowZone(1);
        if (snowMode == 2) doc->Snow35S(1);
        if (snowMode == 3) doc->Gene()->SnowCheck(1);
        for (int lv : {1, 2}) Put(kind::kColm, lv, {Rec(1, 1), Rec(5, 1), Rec(1, 5), Rec(5, 5)});
        for (int lv : {2, 3})
            Put(kind::kGird, lv,
                {Rec(1, 1, 5, 1), Rec(1, 5, 5, 5), Rec(1, 1, 1, 5), Rec(5, 1, 5, 5)});
        C().start(0);
        C().ColmLNReSet();
        C().ColmVNReSet();
        for (int16_t s : {1, 2})
            for (int32_t c = 1; c <= 4; ++c) {
                C().ColmLN(1, s, c, 5000);
                C().ColmVN(3, s, 2, c, 100);
            }
    }
    void Load(int16_t s, int32_t c, int32_t g, int32_t snow = 0) {
        C().ColmLN(1, s, c, g);
        C().ColmLN(4, s, c, snow);
    }
    void Run() {
        ASSERT_EQ(C().Calc(1, 0), 1) << Warnings();
        C().CalcAll(0);
    }
    // The record of a column as the dialog registers it.
    VQColm::NGRecord Record(int16_t s, int32_t c) {
        VQColm::NGRecord r{};
        for (int16_t v = 1; v <= 26; ++v) r[static_cast<size_t>(v - 1)] = C().ColmData(s, v, c);
        return r;
    }
    // The individual text of a column with its record changed by `edit`.
    std::string Text(int16_t s, int32_t c, void (*edit)(VQColm::NGRecord&) = nullptr) {
        VQColm::NGRecord r = Record(s, c);
        if (edit) edit(r);
        EXPECT_GE(C().CalcColm(r, s, c), 0);
        return C().OneColmPrint(s, c);
    }
};

// Every text item of the delivered document, in print order.
std::vector<PrintTextItem> Items(const ChapterCapture& cap) {
    std::vector<PrintTextItem> out;
    for (const auto& page : cap.out->delivered.at(0).doc.pages)
        for (const auto& i : page.items)
            if (const auto* t = std::get_if<PrintTextItem>(&i)) out.push_back(*t);
    return out;
}

// The section titles, in order.
std::vector<std::string> Titles(const std::vector<PrintTextItem>& items) {
    static const Pattern numbered("^[iv]+\\) .*");
    std::vector<std::string> out;
    for (const auto& t : items)
        if (numbered.Matches(t.text)) out.push_back(t.text);
    return out;
}

// The items of the section with the title, up to the next section.
std::vector<PrintTextItem> Section(const std::vector<PrintTextItem>& items,
                                   const std::string& title) {
    static const Pattern numbered("^[iv]+\\) .*");
    std::vector<PrintTextItem> out;
    bool in = false;
    for (const auto& t : items) {
        if (t.text == title) {
            in = true;
            continue;
        }
        if (in && numbered.Matches(t.text)) break;
        if (in) out.push_back(t);
    }
    return out;
}

// The cells of a storey column (x within it, past the left margin of 20)
// of a section, in print order, trimmed.
std::vector<PrintTextItem> StoreyCells(const std::vector<PrintTextItem>& section, int16_t s) {
    const float x1 = s == 1 ? 150 : 115, x2 = s == 1 ? 175 : 140;
    std::vector<PrintTextItem> out;
    for (auto t : section)
        if (t.x >= x1 && t.x < x2 && !Trim(t.text).empty() && Trim(t.text) != "1 F" &&
            Trim(t.text) != "2 F") {
            t.text = Trim(t.text);
            out.push_back(t);
        }
    return out;
}

// The text items of the standard chapter as the report prints it.
std::vector<PrintTextItem> StandardChapterItems(VQColm& colm) {
    ChapterCapture cap;
    int16_t start = -1;
    colm.PrintOut(start, 0, 1, "", 1);
    cap.engine->EndDoc();
    return Items(cap);
}

// The texts of the storey-1 cells of the section with the title.
std::vector<std::string> StoreyOneTexts(const std::vector<PrintTextItem>& items,
                                        const std::string& title) {
    std::vector<std::string> out;
    for (const auto& t : StoreyCells(Section(items, title), 1)) out.push_back(t.text);
    return out;
}

TEST_F(ColmPrintTest, SectionsBySnowMode) {
    const struct {
        int16_t mode;
        std::vector<std::string> titles;
    } cases[] = {
        {0, {"i) 長期荷重 ( G + P )", "ii) 短期荷重 (G + P + K )", "iii) 短期曲げを受ける柱"}},
        {1,
         {"i) 長期荷重 ( G + P )", "ii) 短期曲げを受ける柱", "iii) 長期荷重 ( G + P + 0.70S )",
          "iv) 短期荷重 (G + P + S ) ", "v) 短期荷重 (G + P + 0.35S + K ) ",
          "vi) 短期曲げを受ける柱 ( G + P + 0.35S + W )"}},
        {3,
         {"i) 長期荷重 ( G + P )", "ii) 短期曲げを受ける柱", "iii) 短期荷重 (G + P + S ) ",
          "iv) 短期荷重 (G + P + 0.35S + K ) ", "v) 短期曲げを受ける柱 ( G + P + 0.35S + W )"}},
        {2,
         {"i) 長期荷重 ( G + P )", "ii) 短期荷重 (G + P + K )", "iii) 短期曲げを受ける柱",
          "iv) 短期荷重 (G + P + S ) "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        doc = NewDocument(4, 2);
        House(c.mode);
        Run();
        ASSERT_EQ(C().SnowMode(), c.mode);
        ChapterCapture cap;
        int16_t start = -1;
        EXPECT_GE(C().PrintOut(start, 0, 1, "", 1), 1);
        cap.engine->EndDoc();
        ASSERT_EQ(cap.titles, std::vector<std::string>{"柱断面算定"});
        const auto items = Items(cap);
        EXPECT_EQ(Titles(items), c.titles);
        const std::string all = cap.Texts(0);
        EXPECT_TRUE(Has(all, "柱の設計\n")) << all;
        EXPECT_TRUE(Has(all, "標準検討\n"));
        EXPECT_TRUE(Has(all, "1F : 標準樹種 すぎ  断面 105\n")) << all;
        EXPECT_TRUE(Has(all, "土台・梁のめり込みの検討は、告示H13-1024号表(2)による\n"));
    }
}

// No column in a raised zone: the standard's own values with the plain
// storey height, and no "*" anywhere.
TEST_F(ColmPrintTest, LongTermTableOfTheStandard) {
    House();
    Run();
    const auto items = StandardChapterItems(C());
    const auto s1 = StoreyOneTexts(items, "i) 長期荷重 ( G + P )");
    const std::string h1 = FormatNumber(C().ColmHeight(1), "0.000");
    ASSERT_GE(s1.size(), 11u);
    EXPECT_EQ(std::vector<std::string>(s1.begin(), s1.begin() + 7),
              (std::vector<std::string>{"5000(No.1)", h1, "105", "95.7", "222.6", "24,542", "OK"}));
    // The bearing table: tenon, Ae, 24975 x 1.1 = 27472.5.
    EXPECT_EQ(std::vector<std::string>(s1.begin() + 7, s1.begin() + 11),
              (std::vector<std::string>{"30 * 90", "83.25", "27,473", "OK"}));
    for (const auto& t : items) EXPECT_FALSE(Has(t.text, "*)")) << t.text;
}

// An inclined column (λ 97.8) fails under 24000 N where the standard
// passes (24000 / 24541.65 = 0.98): the long-term verdict follows the
// columns' NG bits; its message is reported only while the list holds an
// NG record.
TEST_F(ColmPrintTest, LongTermVerdictFromTheColumnsAndTheMessages) {
    House();
    MemberSet(kind::kColm, 1, 3, Rec(1, 5, 0, 0, 0, 0, 0.6f));
    Load(1, 3, 24000);
    Run();
    ASSERT_NE(C().KaiNGBits(1) & 1, 0);
    ASSERT_GT(C().NGCount(1), 0);
    const std::string msg = "柱標準断面算定で 長期軸力に対する判定 NG　要個別検討";
    {
        ErrCollectorResetForTest();
        ErrJobStart();
        ChapterCapture cap;
        int16_t start = -1;
        C().PrintOut(start, 0, 1, "", 1);
        cap.engine->EndDoc();
        const auto cells = StoreyCells(Section(Items(cap), "i) 長期荷重 ( G + P )"), 1);
        ASSERT_GE(cells.size(), 7u);
        EXPECT_EQ(cells[0].text, "24000(No.3)");
        EXPECT_EQ(cells[5].text, "24,542");
        EXPECT_EQ(cells[6].text, "NG");
        EXPECT_EQ(cells[6].color, 255);
        EXPECT_EQ(cells[5].color, 0);
        EXPECT_TRUE(Has(Warnings(), msg)) << Warnings();
    }
    // The same pages without an NG record in the list: no message.
    C().NGdataClear(0);
    ASSERT_EQ(C().OptionOutCount(), 0);
    ErrCollectorResetForTest();
    ErrJobStart();
    ChapterCapture cap;
    int16_t start = -1;
    C().PrintOut(start, 0, 1, "", 1);
    cap.engine->EndDoc();
    const auto cells = StoreyCells(Section(Items(cap), "i) 長期荷重 ( G + P )"), 1);
    ASSERT_GE(cells.size(), 7u);
    EXPECT_EQ(cells[6].text, "NG");
    EXPECT_EQ(Warnings(), "");
}

// Short-term snow with S1 = 0.8 Na exactly: the check fails (a ratio of
// 1.00), so the cell shows NG with the message. Na as the column check
// takes it: i = 3.03, λ = 290 / 3.03 = 95.7, fk = 1180 x (1.3 - 0.957) =
// 404.74 -> 404.7, Na = 110.25 x 404.7 = 44618.175, 0.8 Na = 35694.54,
// printed and compared as 35,695 = G 20000 + S 15695.
TEST_F(ColmPrintTest, ShortTermSnowAtExactlyTheAllowable) {
    House(1);
    Load(1, 1, 20000, 15695);
    Run();
    ASSERT_EQ(C().ColmMaxN(1, VQColm::kMaxS1).value, 35695);
    ErrCollectorResetForTest();
    ErrJobStart();
    ChapterCapture cap;
    int16_t start = -1;
    C().PrintOut(start, 0, 1, "", 1);
    cap.engine->EndDoc();
    const auto cells = StoreyCells(Section(Items(cap), "iv) 短期荷重 (G + P + S ) "), 1);
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[0].text, "35695(No.1)");
    EXPECT_EQ(cells[1].text, "35,695");
    EXPECT_EQ(cells[2].text, "39,960");  // 24975 x 1.6
    EXPECT_EQ(cells[3].text, "NG");
    EXPECT_EQ(cells[3].color, 255);
    EXPECT_TRUE(Has(Warnings(), "柱標準断面算定で 短期積雪軸力に対する判定 NG　要個別検討"))
        << Warnings();
}

// The dialog's preview (standard-only off) prints the axial-force table of
// the report (kind 6) before "標準検討"; the report's run leaves it out.
TEST_F(ColmPrintTest, AxialForceTableOnlyInThePreview) {
    House();
    Run();
    for (int16_t standardOnly : {0, 1}) {
        SCOPED_TRACE(standardOnly);
        ChapterCapture cap;
        std::vector<int16_t> kinds;
        JikuryokuOutHook = [&](int16_t kind, int16_t startPage, intptr_t, const std::string&) {
            kinds.push_back(kind);
            ChapterEngine().OutOneLine(0, ChapterEngine().CurrentY(), "軸力表");
            return startPage;
        };
        int16_t start = -1;
        C().PrintOut(start, 0, 1, "", standardOnly);
        cap.engine->EndDoc();
        JikuryokuOutHook = {};
        const std::string all = cap.Texts(0);
        if (standardOnly == 0) {
            EXPECT_EQ(kinds, std::vector<int16_t>{6});
            EXPECT_LT(all.find("軸力表"), all.find("標準検討")) << all;
        } else {
            EXPECT_TRUE(kinds.empty());
            EXPECT_FALSE(Has(all, "軸力表"));
        }
    }
    // Unset, nothing is printed in its place.
    ChapterCapture cap;
    int16_t start = -1;
    EXPECT_GE(C().PrintOut(start, 0, 1, "", 0), 1);
}

TEST_F(ColmPrintTest, NothingToPrint) {
    // Without axial forces the column data is incomplete: the chapter ends
    // quietly.
    House();
    C().ColmLNReSet();
    C().ColmVNReSet();
    ChapterCapture cap;
    ErrCollectorResetForTest();
    ErrJobStart();
    int16_t start = -1;
    EXPECT_EQ(C().PrintOut(start, 0, 1, "", 1), 0);
    EXPECT_EQ(Warnings(), "");
    EXPECT_TRUE(cap.titles.empty());
    // An empty list prints no individual chapter.
    for (int16_t s : {1, 2})
        for (int32_t c = 1; c <= 4; ++c) {
            Load(s, c, 5000);
            C().ColmVN(3, s, 2, c, 100);
        }
    Run();
    ASSERT_EQ(C().OptionOutCount(), 0);
    int16_t ng = 5;
    EXPECT_EQ(C().PrintOutA(start, 0, 0, &ng, ""), 0);
    EXPECT_EQ(ng, 0);
    EXPECT_TRUE(cap.titles.empty());
}

TEST_F(ColmPrintTest, MerikomiComments) {
    House();
    const struct {
        int16_t dodai, gird;
        std::string text;
    } cases[] = {
        {1, 1, "土台・梁のめり込みの検討は、少量のめり込みを許容し告示H13-1024号表(1)による"},
        {0, 0, "土台・梁のめり込みの検討は、告示H13-1024号表(2)による"},
        {1, 0,
         "土台のめり込みの検討は、少量のめり込みを許容し告示H13-1024号表(1)による\r\n"
         "梁のめり込みの検討は、告示H13-1024号表(2)による"},
        {0, 1,
         "土台のめり込みの検討は、告示H13-1024号表(2)による\r\n"
         "梁のめり込みの検討は、少量のめり込みを許容し告示H13-1024号表(1)による"},
    };
    for (const auto& c : cases) {
        C().DodaiFmCheck(c.dodai);
        C().GirdFmCheck(c.gird);
        EXPECT_EQ(C().MerikomiComment(), c.text) << c.dodai << c.gird;
    }
}

// A registered record like the storey's standard gets a line of storey
// and column only; a changed one names what differs.
TEST_F(ColmPrintTest, IndividualConditions) {
    House();
    Run();
    EXPECT_EQ(C().OptionComment(), "");
    C().NGdata(Record(1, 3), 1, 3);
    VQColm::NGRecord r = Record(2, 2);
    r[2] = 120;
    r[4] = 2;
    r[7] = 45;
    C().NGdata(r, 2, 2);
    EXPECT_EQ(C().OptionComment(),
              "個別検討条件　\r\n"
              "特記なき断面・柱樹種・受材樹種・ほぞ断面および以下以外の柱は、標準検討と同じとし、梁背特記ない場合控除なし\r\n"
              "1F  No.3\r\n"
              "2F  No.2　B = 120　柱 = ひのき　ほぞ = 45x90\r\n\r\n");
}

// Every record in use is examined and names are compared whole: an NG
// column of ひのき and a passing registered one of べいまつ both appear.
TEST_F(ColmPrintTest, MaterialListOfTheIndividualSpecies) {
    House();
    Run();
    VQColm::NGRecord light = Record(1, 2), heavy = Record(1, 4);
    light[4] = 3;
    heavy[4] = 2;
    Load(1, 4, 30000);  // 30000 / (110.25 x 2070 x 1.1 / 3 x 0.343 = 28700) fails
    C().NGdata(light, 1, 2);
    C().NGdata(heavy, 1, 4);
    Run();
    ASSERT_EQ(C().NGCount(0), 1);
    ASSERT_EQ(C().OptionOutCount(), 2);
    EXPECT_EQ(C().ColmMaterialList(),
              "1F 標準樹種 1 : すぎ\r\n2F 標準樹種 1 : すぎ\r\n"
              "個別変更樹種 3 : べいまつ\r\n個別変更樹種 2 : ひのき\r\n");
}

TEST_F(ColmPrintTest, KenteiLines) {
    EXPECT_EQ(VQColm::KenteiText(5000, 24541.65), "    検定比 = 5000 / 24542 = 0.20 < 1.0    OK\r\n");
    EXPECT_EQ(VQColm::KenteiText(24542, 24542), "    検定比 = 24542 / 24542 = 1.00 >= 1.0   NG\r\n");
    EXPECT_EQ(VQColm::KenteiText(30000, 24541.65),
              "    検定比 = 30000 / 24542 = 1.22 >= 1.0   NG\r\n");
}

TEST_F(ColmPrintTest, IndividualTextOfAColumn) {
    House();
    Run();
    const std::string t = Text(1, 1);
    // The verdict follows the line it judges on the same line.
    EXPECT_TRUE(Has(t, "   許容軸力　　　　　　Pa = 110.25 * 222.6 = 24542    検定比 = 5000 / 24542 = "
                       "0.20 < 1.0    OK\r\n"))
        << t;
    EXPECT_TRUE(Has(t, "[ 1F  No.1 ]\r\n\r\n   樹種　　　　　　　　　 : すぎ  105 * 105\r\n")) << t;
    EXPECT_TRUE(Has(t, "   断面積　　　　　　　 A = 110.25 cm^2\r\n")) << t;
    EXPECT_TRUE(Has(t, "   許容めり込み応力度　fm = 1.10 * 900.0 / 3 = 330.0 N/cm^2\r\n")) << t;
    EXPECT_TRUE(Has(t, "   許容めり込み軸力　　Pm = 83.25 * 330.0 = 27473    検定比 = 5000 / 27473 = "
                       "0.18 < 1.0    OK\r\n"))
        << t;
    // No wall under it: no wind width, no wind section.
    EXPECT_LE(C().ColmData(1, 14, 1), 0.0f);
    EXPECT_FALSE(Has(t, "風圧力の曲げ")) << t;
}

// On a sill of 90 mm the 105 mm column bears on 9.0 x 10.5 cm less its
// tenon: 67.5 cm², Pm = 67.5 x 330 = 22 275 N; the text says on what.
TEST_F(ColmPrintTest, IndividualTextOnANarrowerSill) {
    House();
    doc->Gene()->DodaiB(90);
    Run();
    const std::string t = Text(1, 1);
    EXPECT_TRUE(Has(t, "   受材　　　　　　　　　 : べいまつ  巾 90 mm (接触面で検討)\r\n")) << t;
    EXPECT_TRUE(Has(t, "   有効断面積　　　　  Ae = 9.0 * 10.5 - 3.0 * 9.0 = 67.50 cm^2")) << t;
    EXPECT_TRUE(Has(t, "   許容めり込み軸力　　Pm = 67.50 * 330.0 = 22275    検定比 = 5000 / 22275 = "))
        << t;
}

// The fk line by slenderness; the length set by the beam-depth deduction
// (λ 25: h 0.7575, λ 60: h 1.818) or by a longer column (λ 120: 3.636).
TEST_F(ColmPrintTest, FkLineBySlenderness) {
    House();
    MemberSet(kind::kColm, 1, 4, Rec(5, 5, 0, 0, 0, 0.736f));
    Run();
    auto fkLine = [](const std::string& t) {
        const size_t at = t.find("   許容圧縮応力度　　　fk = ");
        return t.substr(at, t.find("\r\n", at) - at);
    };
    const std::string t25 = Text(1, 1, [](VQColm::NGRecord& r) { r[5] = 2142.5; });
    EXPECT_EQ(C().WorkSection().lambda, 25.0f);
    EXPECT_EQ(fkLine(t25), "   許容圧縮応力度　　　fk = 649.0 N/cm^2");
    const std::string t60 = Text(1, 1, [](VQColm::NGRecord& r) { r[5] = 1082; });
    EXPECT_EQ(C().WorkSection().lambda, 60.0f);
    EXPECT_TRUE(Has(fkLine(t60), " * (1.3 - 0.01 * 60 ) = 454.3 N/cm^2")) << fkLine(t60);
    const std::string t120 = Text(1, 4);
    EXPECT_EQ(C().WorkSection().lambda, 120.0f);
    EXPECT_TRUE(Has(fkLine(t120), " * 3000 / 120^2 = 135.2 N/cm^2")) << fkLine(t120);
}

// The slenderness limit: λ of 150.0 passes, 150.1 fails with bit 24. With
// i = 3.03 cm: h = 2.9 + 1.645 = 4.545 m gives 454.5 / 3.03 = 150.0, h =
// 4.548 m gives 150.099 -> 150.1.
TEST_F(ColmPrintTest, SlendernessAtTheLimit) {
    for (const float top : {1.645f, 1.648f}) {
        SCOPED_TRACE(top);
        doc = NewDocument(4, 2);
        House();
        MemberSet(kind::kColm, 1, 4, Rec(5, 5, 0, 0, 0, top));
        Run();
        const bool over = top > 1.646f;
        const int32_t bits = static_cast<int32_t>(C().ColmData(1, 15, 4));
        EXPECT_EQ((bits & (1 << 24)) != 0, over) << bits;
        const std::string t = Text(1, 4);
        EXPECT_EQ(C().WorkSection().lambda, over ? 150.1f : 150.0f);
        EXPECT_TRUE(Has(t, over ? "   細長比　　　　　　  λ = 454.8 / 3.03 = 150.1 > 150  NG\r\n"
                                : "   細長比　　　　　　  λ = 454.5 / 3.03 = 150 <= 150  \r\n"))
            << t;
        EXPECT_EQ(Has(C().NGstring(1, 4), "細長比150超"), over) << C().NGstring(1, 4);
    }
}

// In snow mode 3 there is no long-term snow section, however large S is;
// in mode 1 the same column has one.
TEST_F(ColmPrintTest, LongTermSnowOnlyInHeavySnow) {
    for (int16_t mode : {3, 1}) {
        SCOPED_TRACE(mode);
        doc = NewDocument(4, 2);
        House(mode);
        Load(1, 1, 5000, 4000);
        Run();
        ASSERT_GT(C().ColmData(1, 17, 1), C().ColmData(1, 11, 1));
        const std::string t = Text(1, 1);
        EXPECT_EQ(Has(t, "長期積雪荷重(G+P+0.70S)に対する検討"), mode == 1) << t;
        EXPECT_TRUE(Has(t, "短期積雪荷重(G+P+S)に対する検討")) << t;
    }
}

// One allowable force per check in both chapters, rounded once: i = 3.03,
// λ = 95.7, η = 0.343; fk long 649 x 0.343 = 222.6, short 1180 x 0.343 =
// 404.7; Na = 110.25 fk: 24541.65 and 44618.175; 0.8 Na short 35694.54 and
// 1.3 Na long 31904.145, whole newtons only where printed.
TEST_F(ColmPrintTest, BothChaptersGiveOneAllowableForce) {
    struct Case {
        int16_t mode;
        const char* section;
        size_t cell;
        const char *table, *text;
    };
    const Case cases[] = {
        {0, "ii) 短期荷重 (G + P + K )", 1, "44,618",
         "   許容軸力　　　　　　Pa = 110.25 * 404.7 = 44618 N "},
        {1, "v) 短期荷重 (G + P + 0.35S + K ) ", 1, "35,695",
         "   許容軸力　　　　　　Pa = 110.25 * 323.76 = 35695 N "},
        {1, "iii) 長期荷重 ( G + P + 0.70S )", 5, "31,904",
         "   許容軸力　　　　　　Pa = 110.25 * 289.38 = 31904"},
        {1, "iii) 長期荷重 ( G + P + 0.70S )", 4, "289.38", "fk = 222.6 * 1.3 = 289.38 N/cm^2"},
        {1, "iv) 短期荷重 (G + P + S ) ", 1, "35,695",
         "   許容軸力　　　　　　Pa = 110.25 * 323.76 = 35695"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        doc = NewDocument(4, 2);
        House(c.mode);
        Load(1, 1, 5000, 4000);
        Run();
        ChapterCapture cap;
        int16_t start = -1;
        C().PrintOut(start, 0, 1, "", 1);
        cap.engine->EndDoc();
        const auto cells = StoreyCells(Section(Items(cap), c.section), 1);
        ASSERT_GT(cells.size(), c.cell);
        EXPECT_EQ(cells[c.cell].text, c.table);
        const std::string t = Text(1, 1);
        EXPECT_TRUE(Has(t, c.text)) << t;
    }
}

// The tables that two sections print alike, over both: the bearing table of
// the long-term and the long-term snow case (Ae 83.25 x fm 300 x 1.1 =
// 27472.5; x 1.43 = 35714.25), and the tables of columns in bending under
// wind without and with snow, the latter against 0.8 x fk (0.8 x 404.7 =
// 323.76) with both ratios divided by 0.8. By hand, storey 1: Z = 105^3 / 6
// = 192.94 cm3, A = 110.25 cm2, short-term fb 1480 and fs 120.
TEST_F(ColmPrintTest, TablesSharedByTwoSections) {
    House(1);
    Run();
    const auto items = StandardChapterItems(C());
    const struct {
        const char* title;
        const char* allowable;
    } tenons[] = {{"i) 長期荷重 ( G + P )", "27,473"}, {"iii) 長期荷重 ( G + P + 0.70S )", "35,714"}};
    for (const auto& c : tenons) {
        SCOPED_TRACE(c.title);
        const auto s1 = StoreyOneTexts(items, c.title);
        ASSERT_EQ(s1.size(), 11u);
        EXPECT_EQ(std::vector<std::string>(s1.begin() + 7, s1.end()),
                  (std::vector<std::string>{"30 * 90", "83.25", c.allowable, "OK"}));
    }
    const double Mo = C().ColmMo(1), Qs = C().ColmQs(1);
    const double Z = 105.0 * 105 * 105 / 6 / 1000, A = 110.25;
    const struct {
        const char* title;
        VQColm::MaxEntry axial;
        double share;
        const char *qc, *fk;
    } winds[] = {{"ii) 短期曲げを受ける柱", VQColm::kMaxW1, 1, "1.000", "405"},
                 {"vi) 短期曲げを受ける柱 ( G + P + 0.35S + W )", VQColm::kMaxW2, 0.8, "1.00", "324"}};
    for (const auto& c : winds) {
        SCOPED_TRACE(c.title);
        const auto s1 = StoreyOneTexts(items, c.title);
        ASSERT_EQ(s1.size(), 11u);
        const double N = C().ColmMaxN(1, c.axial).value;
        const double r1 = (100 * Mo / Z / 1480 + N / A / 404.7) / c.share;
        const double r2 = 1.5 * Qs / A / 120 / c.share;
        EXPECT_EQ(s1[0], "2.900");
        EXPECT_EQ(s1[2], c.qc);
        EXPECT_EQ(s1[4], FormatNumber(Mo, "##,###"));
        EXPECT_EQ(s1[5], FormatNumber(Qs, "##,###"));
        EXPECT_EQ(s1[7], c.fk);
        EXPECT_EQ(s1[8], FormatNumber(r1, "0.00"));
        EXPECT_EQ(s1[9], FormatNumber(r2, "0.00"));
        EXPECT_EQ(s1[10], r1 > 1 || r2 > 1 ? "NG" : "OK");
    }
}

// The wind shear of G + P + W is checked against the short-term fs (no
// 0.8 outside snow), by the NG bits, the individual text and the storey
// table alike.
TEST_F(ColmPrintTest, WindShearAgreesWithTheCheck) {
    for (const double ratio : {0.85, 1.02}) {
        SCOPED_TRACE(ratio);
        House();
        Run();
        // Column 2 (x 5) on a wall along X from x 1: its width is the wall's
        // end less 3. Width for 1.5 Q / A / fs = ratio with Q = W C q h / 2.
        const double kz = SharedWindTables().kz[1];
        const double Cf = RoundHalfEven(0.8 * kz + 0.2, 3);
        const double q = C().ColmQ(1);
        ASSERT_GT(q, 0);
        const double Q = ratio * 110.25 * 120 / 1.5;
        const double W = RoundHalfEven(2 * Q / (Cf * q * 2.9), 3);
        Put(kind::kWall, 1, {Rec(1, 1, static_cast<float>(3 + W), 1, 1, 2.5f, 2.5f)});
        Run();
        ASSERT_NEAR(C().ColmData(1, 14, 2), W, 0.002);
        const int32_t bits = static_cast<int32_t>(C().ColmData(1, 15, 2));
        EXPECT_EQ((bits & (1 << 9)) != 0, ratio > 1) << bits;
        const std::string t = Text(1, 2);
        const size_t at = t.find("    Q * 1.5 / ( fs * A )  = ");
        ASSERT_NE(at, std::string::npos) << t;
        const std::string line = t.substr(at, t.find("\r\n", at) - at);
        EXPECT_FALSE(Has(line, "/ 0.8")) << line;
        EXPECT_TRUE(Has(line, ratio > 1 ? " ) = 1.02 >= 1.0   NG" : " ) = 0.85 < 1.0   OK")) << line;
    }
}

// The report's chapters 48 and 49 go to the column design; a title becomes
// the heading and the bookmark.
TEST_F(ColmPrintTest, IndividualChapterOfTheList) {
    House();
    Load(1, 4, 25000);
    Run();
    ASSERT_EQ(C().OptionOutCount(), 1);
    ChapterCapture cap;
    ErrCollectorResetForTest();
    ErrJobStart();
    int16_t start = -1;
    int16_t ng = 0;
    auto* box = dynamic_cast<ScriptedMessages*>(&Platform::Messages());
    ASSERT_NE(box, nullptr);
    const size_t asked = box->asked().size();
    EXPECT_GE(C().PrintOutA(start, 0, 0, &ng, "　個別断面算定"), 1);
    cap.engine->EndDoc();
    EXPECT_EQ(ng, 1);
    // Outside the report the NG is said in a box.
    ASSERT_EQ(box->asked().size(), asked + 1);
    EXPECT_EQ(box->asked().back().text, "NGのデータがあります。");
    EXPECT_EQ(cap.titles, std::vector<std::string>{"柱個別断面算定"});
    const auto items = Items(cap);
    bool redVerdict = false, heading = false;
    for (const auto& i : items) {
        // At x 0 of the print area (the left margin is 20).
        if (i.text == "　個別断面算定") heading |= i.x == 20 && !i.bookmark;
        if (Has(i.text, "Pa = 110.25 * 222.6 = 24542    検定比 = 25000 / 24542 = 1.02 >= 1.0   NG"))
            redVerdict = i.color == 255;
    }
    EXPECT_TRUE(heading);
    // The empty line under the column's name keeps its place.
    float y0 = -1, y1 = -1, y2 = -1;
    for (const auto& i : items) {
        if (i.text == "[ 1F  No.4 ]") y0 = i.y;
        if (Has(i.text, "   樹種　")) y1 = i.y;
        if (Has(i.text, "   受材　")) y2 = i.y;
    }
    ASSERT_GT(y0, 0);
    EXPECT_NEAR(y1 - y0, 2 * (y2 - y1), 0.01);
    EXPECT_TRUE(redVerdict);
    EXPECT_TRUE(Has(cap.Texts(0), "風圧力に対する検討は、風圧力による曲げモーメント と 長期軸力(G+P)の組み合わせ により検討する"));
}

}  // namespace
}  // namespace zel::test
