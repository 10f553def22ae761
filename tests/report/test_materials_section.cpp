// Section 1.3 of the report: the wood species of the member groups with
// their allowable stresses, the bar and concrete grid and the hardware
// sentence, as the page items they leave.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/apptype.h"
#include "common/vqerror.h"
#include "materials/vqdatabase.h"
#include "member_builders.h"
#include "model/model_reset.h"
#include "model/model_store.h"
#include "project/project_data.h"
#include "report/materials_section.h"
#include "report_fixture.h"

namespace zel::test {
namespace {

// One printed text with its position measured from the left and top margins, so the tests can name
// columns by fixed offsets such as 3 or 35. The page number is not kept.
struct SectionLine {
    float x = 0, y = 0;
    std::string text;
};

class MaterialsSectionTest : public ReportFixture {
protected:
    void SetUp() override {
        ModelStateReset();
        ModelInit(-1);
        CurrentAppType = 4;
        auto db = std::make_unique<VQdatabase>();
        VQ_Wood& w = db->Wood();
        // Species 1: the common softwood of the house.
        w.WoodAdd("すぎ 無等級,1770,1350,2220,180,600,700");
        // Species numbers follow the order of WoodAdd, counted from 1, so this is species 2. No
        // member-use row below names it; it comes into play only when a test puts a beam with
        // species 2.
        w.WoodAdd("ひのき 無等級,2070,1620,2670,210,780,900");
        db->ConcreteAdd("Fc21,21");
        db->ConcreteAdd("Fc24,24");
        db->BarAdd("SD295A,295");
        db->BarAdd("SD345,345");
        // The move leaves db empty. Tests that add species later go through Wood(), which asks for
        // the installed database each time.
        MaterialDatabaseSet(std::move(db));
        ReportFixture::SetUp();
        gModel.StoreyCount = gModel.TopStorey = 2;
        gModel.FirstWoodStorey = 1;
        Gene().Kaisuu(2);
        // The fields are row number, group name, size, species number and a last figure. Every row
        // names species 1, so the stress table has すぎ even when a test's beams use something else.
        Gene().WoodBuiReSet({"1,土台,120x120,1,0", "2,柱,120x120,1,0", "3,梁,120x240,1,0",
                             "4,根太,45x60,1,303", "5,垂木,45x90,1,455", "6,母屋,90x90,1,910"});
        Gene().ConcreteIndex(1);
        Gene().SteelBarIndex(1);
        // Errors() returns an empty text when there is no collector, so without a started job the
        // checks for "no errors" would pass without testing anything.
        ErrJobStart();
    }
    // Takes things down roughly in the reverse order of SetUp: the base fixture goes while the
    // database and the model are still in place, and the global state is reset last.
    void TearDown() override {
        ErrJobEnd();
        ReportFixture::TearDown();
        MaterialDatabaseReset();
        ModelStateReset();
        CurrentAppType = 0;
    }
    VQ_Wood& Wood() { return MaterialDatabase()->Wood(); }

    std::vector<SectionLine> AllLines() {
        std::vector<SectionLine> v;
        const float left = Prn().LeftMargin(), top = Prn().TopMargin();
        const size_t pages = Prn().Library().Document().pages.size();
        // The bound is inclusive: Items is also asked for the index one past the document's stored
        // pages, so texts found there count too. Bookmarks and texts above or below the print area
        // are dropped.
        for (size_t p = 0; p <= pages; ++p)
            for (const auto& t : Items(p))
                if (!t.bookmark && t.y >= top - 1e-3 && t.y <= top + Prn().PrintAreaY() + 1e-3)
                    v.push_back({t.x - left, t.y - top, t.text});
        return v;
    }
    // The first line of the text; x < 0: anywhere.
    static const SectionLine* Find(const std::vector<SectionLine>& lines, const std::string& text, float x = -1) {
        // The whole text must match, and the first hit in print order wins. The pointer refers
        // into the caller's vector, which must outlive it.
        for (const SectionLine& l : lines)
            if (l.text == text && (x < 0 || std::fabs(l.x - x) < 1e-3)) return &l;
        return nullptr;
    }
    // A name in the species column of the stress table.
    static const SectionLine* Species(const std::vector<SectionLine>& lines, const std::string& name) {
        // The column matters because a species name can also stand alone elsewhere:
        // BeamMaterialText puts a second species on a line of its own.
        return Find(lines, name, 3);
    }
    // The texts level with a line (same y), left to right.
    static std::vector<std::string> RowOf(const std::vector<SectionLine>& lines, const SectionLine& at) {
        std::vector<SectionLine> row;
        // The line itself is part of its row, so the name is normally the first cell of the
        // result. Lines of different pages at the same height would count as level as well.
        for (const SectionLine& l : lines)
            if (std::fabs(l.y - at.y) < 0.01f) row.push_back(l);
        std::stable_sort(row.begin(), row.end(),
                         [](const SectionLine& a, const SectionLine& b) { return a.x < b.x; });
        std::vector<std::string> v;
        for (const SectionLine& l : row) v.push_back(l.text);
        return v;
    }
    // Leaves the job open so that a test can still read Prn() afterwards. A test that prints again
    // calls AbortDoc first.
    std::vector<SectionLine> Print(const std::string& title = "") {
        OpenJob();
        int16_t start = 1;
        EXPECT_GT(PrintMaterials(start, title), 0);
        return AllLines();
    }
    std::string Errors() { return ErrCollector() ? ErrCollector()->GetErrMsg(1) : ""; }
};

TEST_F(MaterialsSectionTest, WoodStressesByTheirHandValues) {
    // b = F / 3 and 1.1 b, both rounded halves to even; short term 2 b.
    Wood().WoodAdd("試験材,1501.5,1575,1665,180,600,650");
    // The beam uses species 3, the one just added; すぎ gets into the table through the member-use
    // rows of the other groups.
    Put(kind::kGird, 2, {Rec(1, 1, 5, 1, 3, 120, 240)});
    const auto lines = Print();
    // After the name come five long-term cells (1.1 b) in the order Fc, Ft, Fb, Fs, Fm, then the
    // five short-term cells (2 b), then the last database field unchanged.
    const SectionLine* sugi = Species(lines, "すぎ 無等級");
    ASSERT_NE(sugi, nullptr);
    // Fc 1770: b 590, 649 and 1180; Ft 1350: 450; Fb 2220: 740; Fs 180: 60;
    // Fm 600: 200.
    EXPECT_EQ(RowOf(lines, *sugi),
              (std::vector<std::string>{"すぎ 無等級", "649", "495", "814", "66", "220", "1180",
                                        "900", "1480", "120", "400", "700"}));
    // 1501.5 / 3 = 500.5 gives b 500; 1575 / 3 = 525 gives 577.5, then 578;
    // 1665 / 3 = 555 gives 610.5, then 610.
    const SectionLine* test = Species(lines, "試験材");
    ASSERT_NE(test, nullptr);
    // The short-term 1000 shows that b is rounded before it is doubled: 2 x 500, where 2 x 500.5
    // would give 1001.
    EXPECT_EQ(RowOf(lines, *test),
              (std::vector<std::string>{"試験材", "550", "578", "610", "66", "220", "1000", "1050",
                                        "1110", "120", "400", "650"}));
    // ひのき is in no group and no table row.
    EXPECT_EQ(Species(lines, "ひのき 無等級"), nullptr);
    EXPECT_EQ(Errors(), "");
}

TEST_F(MaterialsSectionTest, LongSpeciesNamesTakeTwoLines) {
    // 40 bytes without a blank: 16 characters on the first line.
    const std::string solid = "あいうえおかきくけこさしすせそたちつてと";
    // The break falls at the blank, which is dropped: 8 bytes on the first line and 26 on the
    // second.
    const std::string spaced = "べいまつ 特別に長い名前の等級材です";  // 35 bytes
    Wood().WoodAdd(solid + ",1770,1350,2220,180,600,700");
    Wood().WoodAdd(spaced + ",1770,1350,2220,180,600,700");
    Put(kind::kGird, 2, {Rec(1, 1, 5, 1, 3, 120, 240), Rec(1, 5, 5, 5, 4, 120, 240)});
    const auto lines = Print();
    struct Case {
        std::string first, second;
    };
    for (const Case& c : {Case{"あいうえおかきくけこさしすせそた", "ちつてと"},
                          Case{"べいまつ", "特別に長い名前の等級材です"}}) {
        const SectionLine* a = Species(lines, c.first);
        const SectionLine* b = Species(lines, c.second);
        ASSERT_TRUE(a && b) << c.first;
        // Both halves stand in the species column, exactly one line height apart.
        EXPECT_NEAR(b->y - a->y, Prn().LineHeight(), 1e-3);
    }
    EXPECT_EQ(Errors(), "");
}

TEST_F(MaterialsSectionTest, GroupLabelsFollowTheMemberChecks) {
    // Group labels stand at x = 35 and contain " : ". Cutting at the first half-width blank keeps
    // the full-width one that pads 柱 and 梁.
    auto labels = [&](const std::vector<SectionLine>& lines) {
        std::vector<std::string> v;
        for (const SectionLine& l : lines)
            if (std::fabs(l.x - 35) < 1e-3 && l.text.find(" : ") != std::string::npos)
                v.push_back(l.text.substr(0, l.text.find(' ')));
        return v;
    };
    // The order is the section's own, not that of the member-use rows: 母屋, 垂木 and 根太 have the row
    // numbers 6, 5 and 4.
    EXPECT_EQ(labels(Print()),
              (std::vector<std::string>{"土台", "柱　", "梁　", "母屋", "垂木", "根太"}));
    Prn().AbortDoc();
    // Once these calls are made for the indices 0 to 2, only the first three groups are still
    // printed.
    for (int16_t i = 0; i < 3; ++i) Document()->FojyoCalc(i, 1);
    EXPECT_EQ(labels(Print()), (std::vector<std::string>{"土台", "柱　", "梁　"}));
}

TEST_F(MaterialsSectionTest, GroupTextsFromTheMemberUseRowsAndTheBeams) {
    // No beams: the beams' member-use row; with beams their species and
    // sizes.
    const std::string pad(32 - 11, ' ');  // "すぎ 無等級" is 11 bytes
    // Takes the item that follows the label in print order, whatever its position, so it relies on
    // a label and its text being printed one after the other. Gives an empty text when the label
    // is missing or last.
    auto after = [](const std::vector<SectionLine>& lines, const char* label) {
        for (size_t i = 0; i + 1 < lines.size(); ++i)
            if (lines[i].text == label) return lines[i + 1].text;
        return std::string();
    };
    auto lines = Print();
    EXPECT_EQ(after(lines, "柱　  : "), "すぎ 無等級" + pad + "120x120");
    EXPECT_EQ(after(lines, "梁　  : "), "すぎ 無等級" + pad + "120x240");
    Prn().AbortDoc();
    Put(kind::kGird, 2, {Rec(1, 1, 5, 1, 1, 105, 150), Rec(1, 5, 5, 5, 2, 120, 300)});
    // The height 240 lies between 150 and 300 and the width 105 is already listed, so this beam
    // leaves the size text as it is: widths are listed one by one, heights given as a range.
    Put(kind::kGird, 3, {Rec(1, 1, 5, 1, 1, 105, 240)});
    EXPECT_EQ(BeamMaterialText(0),
              "すぎ 無等級" + pad + "(105・120)x(150-300)\r\nひのき 無等級\r\n");
    // With argument 1 the sizes are left out and only the names remain, one per line.
    EXPECT_EQ(BeamMaterialText(1), "すぎ 無等級\r\nひのき 無等級\r\n");
    lines = Print();
    EXPECT_EQ(after(lines, "梁　  : "), "すぎ 無等級" + pad + "(105・120)x(150-300)");
    // Both species of the beams are in the stress table.
    EXPECT_NE(Species(lines, "ひのき 無等級"), nullptr);
}

TEST_F(MaterialsSectionTest, SpeciesNumbersCompareAsNumbers) {
    // Fills the numbers 3 to 12, so that each name carries its own species number.
    for (int i = 3; i <= 12; ++i)
        Wood().WoodAdd("樹種" + std::to_string(i) + ",1770,1350,2220,180,600,700");
    Put(kind::kGird, 2,
        {Rec(1, 1, 5, 1, 12, 120, 240), Rec(1, 5, 5, 5, 1, 120, 240),
         Rec(1, 1, 1, 5, 12, 120, 240)});
    std::string used, missing;
    EXPECT_TRUE(MemberGroupSpecies(3, used, missing));
    // Species come in order of first use, and the second beam of species 12 adds nothing.
    // Searching for "1" as text would already find it inside "12" and lose species 1.
    EXPECT_EQ(used, "12 1");
    EXPECT_EQ(missing, "");
    const auto lines = Print();
    EXPECT_NE(Species(lines, "樹種12"), nullptr);
    EXPECT_NE(Species(lines, "すぎ 無等級"), nullptr);
}

TEST_F(MaterialsSectionTest, UnregisteredSpeciesLeavesOutTheWoodPartOnly) {
    Put(kind::kGird, 2, {Rec(1, 1, 5, 1, 99, 120, 240), Rec(1, 5, 5, 5, 1, 120, 240)});
    std::string used, missing;
    // The check still returns true with a species missing; the caller learns of it from the second
    // text. Entries read group:species, so 3:99 is species 99 among the beams.
    EXPECT_TRUE(SpeciesInUseCheck(used, missing));
    EXPECT_EQ(missing, "3:99\r\n");
    EXPECT_NE(used.find("3:1\r\n"), std::string::npos) << used;
    const auto lines = Print();
    EXPECT_NE(Errors().find("ﾃﾞｰﾀﾍﾞｰｽに登録されていない樹種が設定されています。\r\n"
                            "使用材料許容応力度表を省略します。"),
              std::string::npos)
        << Errors();
    EXPECT_EQ(Find(lines, "(i) 木材"), nullptr);
    // The section's title is left out together with the wood part, while parts (ii) and (iii)
    // still print.
    EXPECT_EQ(Find(lines, "　1.3 使用材料 および 許容応力度"), nullptr);
    EXPECT_NE(Find(lines, "(ii) 鉄筋 および コンクリート"), nullptr);
    EXPECT_NE(Find(lines, "(iii) 金物"), nullptr);
    EXPECT_NE(Find(lines, "Ｚマーク Ｃマーク金物を使用する。"), nullptr);
}

TEST_F(MaterialsSectionTest, NoSpeciesAnywhereIsReported) {
    // No member-use rows: no group names a species.
    Gene().WoodBuiReSet({});
    // Print also expects a positive return value, so the missing species are reported without
    // failing the section.
    Print();
    EXPECT_NE(Errors().find("全部材で使用樹種が設定されていません。"), std::string::npos)
        << Errors();
}

TEST_F(MaterialsSectionTest, TitleIsABookmarkOfLevelOne) {
    Print();
    bool found = false;
    for (const auto& m : Prn().Mokuji())
        if (m.text == "　1.3 使用材料 および 許容応力度") found = m.level == 1;
    EXPECT_TRUE(found);
    Prn().AbortDoc();
    const auto lines = Print("　1.3 使用材料");
    EXPECT_NE(Find(lines, "　1.3 使用材料"), nullptr);
}

TEST_F(MaterialsSectionTest, BarAndConcreteCells) {
    // For SD295A, 295 / 1.5 = 196.67 prints as 196.7, the third cell stops at 195.0, and 1.5 x
    // 196.67 gives 295.0. For SD345, 345 / 1.5 = 230 is held to 215.0, and the short-term value is
    // 322.5.
    struct Case {
        int16_t concrete, bar;
        std::vector<std::string> barRow, concreteLong;
    };
    // Long term: bars F / 1.5 up to 215 (fs up to 195), concrete Fc / 3,
    // shear Fc / 30 up to Fc 21, else 0.49 + Fc / 100, bond Fc / 15 and
    // Fc / 10 up to 22.5. Short term: 1.5 times the bars' fc in all three
    // cells.
    const Case cases[] = {
        {1,
         1,
         {"196.7", "196.7", "195.0", "295.0", "295.0", "295.0"},
         {"7.0", "0.7", "1.4", "2.1"}},
        {2,
         2,
         {"215.0", "215.0", "195.0", "322.5", "322.5", "322.5"},
         {"8.0", "0.7", "1.5", "2.3"}},
    };
    for (const Case& c : cases) {
        Gene().ConcreteIndex(c.concrete);
        Gene().SteelBarIndex(c.bar);
        const auto lines = Print();
        const SectionLine* barName = Find(lines, c.bar == 1 ? "SD295A" : "SD345");
        ASSERT_NE(barName, nullptr);
        std::vector<std::string> row = RowOf(lines, *barName);
        ASSERT_FALSE(row.empty());
        // Drops the name cell, leaving the three long-term and three short-term values.
        row.erase(row.begin());
        EXPECT_EQ(row, c.barRow) << c.bar;
        const SectionLine* concrete = Find(lines, c.concrete == 1 ? "Fc21" : "Fc24");
        ASSERT_NE(concrete, nullptr);
        row = RowOf(lines, *concrete);
        // The name, five long-term cells and five short-term cells; indices 2 and 7 are the same
        // column in the two halves, which has no value.
        ASSERT_EQ(row.size(), 11u);
        EXPECT_EQ(row[2], "---");
        EXPECT_EQ(row[7], "---");
        // For Fc24 the shear is 0.49 + 0.24 = 0.73, printed 0.7. As 24 is above 22.5, the bond
        // cells are 1.5 and 2.3, not 24 / 15 = 1.6 and 24 / 10 = 2.4.
        EXPECT_EQ((std::vector<std::string>{row[1], row[3], row[4], row[5]}), c.concreteLong)
            << c.concrete;
        // Short-term compression twice the long-term value.
        EXPECT_EQ(row[6], c.concrete == 1 ? "14.0" : "16.0");
        // Ends this print so that the next case opens a job of its own.
        Prn().AbortDoc();
    }
}

}  // namespace
}  // namespace zel::test
