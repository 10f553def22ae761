// The elevation figure, the projected-area chapter and the chapter of the
// wind force by wall-line section, as the print engine records them. The
// house of the seismic fixture: sill 0.5 m, two storeys of 2.75 m.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/numrules.h"
#include "horizontal/mituke_chapter.h"
#include "horizontal/mituke_figure.h"
#include "horizontal/mituke_model.h"
#include "horizontal/vqhorizon.h"
#include "horizontal/vqwind.h"
#include "horizontal/wall_sections.h"
#include "horizontal/wind_force.h"
#include "horizontal/wind_items.h"
#include "model/axis_coord.h"
#include "model/wooddata.h"
#include "project/project_file.h"
#include "seismic_fixture.h"
#include "wind_fixture.h"

namespace zel::test {
namespace {

class MitukeChapterTest : public SeismicTest {
protected:
    void SetUp() override {
        SeismicTest::SetUp();
        PrintSetUp();
        gene().WZoneSodoKubun(3);
        gene().WZoneVoValue(34);
        gene().MaxHei(7.0f);
        gene().NokiHei(6.0f);
        MitukeModelReset();
        WindItemTableReset();
        WindForceReset();
        gWallSections = WallSectionState{};
        gModel.ExtentSpanX = 12;
        gModel.ExtentSpanY = 9;
        KaiLevelMake();
    }
    void TearDown() override {
        MitukeModelReset();
        WindItemTableReset();
        WindForceReset();
        gWallSections = WallSectionState{};
        SeismicTest::TearDown();
    }
    // The model of the records, counted as built, with the wall extent of
    // storeys 1 and 2 from x 1 to 10.1 and y 1 to 8.28.
    static void Model(const std::vector<WindMitukeRec>& recs) {
        ModelOf(recs);
        gMituke.MitukeUsedCount = static_cast<int32_t>(recs.size());
        for (size_t k : {1u, 2u}) {
            gMituke.WallMinPos[k] = {0, 1, 1};
            gMituke.WallMaxPos[k] = {0, 10.1f, 8.28f};
        }
    }
    std::vector<PrintLineItem> Lines() const {
        std::vector<PrintLineItem> v;
        auto take = [&](const PrintPage& page) {
            for (const auto& i : page.items)
                if (const auto* l = std::get_if<PrintLineItem>(&i)) v.push_back(*l);
        };
        for (const PrintPage& p : prn->Library().Document().pages) take(p);
        take(prn->Library().CurrentPage());
        return v;
    }
    // Lines running level at page y from x1 to x2 (either way round).
    int LinesAt(float x1, float x2, float y) const {
        int n = 0;
        for (const PrintLineItem& l : Lines())
            if (std::abs(l.y1 - y) < 0.01f && std::abs(l.y2 - y) < 0.01f &&
                ((std::abs(l.x1 - x1) < 0.01f && std::abs(l.x2 - x2) < 0.01f) ||
                 (std::abs(l.x1 - x2) < 0.01f && std::abs(l.x2 - x1) < 0.01f)))
                ++n;
        return n;
    }
    // The dots of dotted lines (pen code -2: pieces of 0.3 mm every 1 mm)
    // running level at page y between x1 and x2.
    int DotsAt(float x1, float x2, float y) const {
        const float lo = std::min(x1, x2), hi = std::max(x1, x2);
        int n = 0;
        for (const PrintLineItem& l : Lines())
            if (std::abs(l.y1 - y) < 0.01f && std::abs(l.y2 - y) < 0.01f &&
                std::abs(std::abs(l.x2 - l.x1) - 0.3f) < 0.005f &&
                std::min(l.x1, l.x2) > lo - 0.01f && std::max(l.x1, l.x2) < hi + 0.01f)
                ++n;
        return n;
    }
    // The item of a text; an empty one when not printed.
    PrintTextItem Item(const std::string& text) const {
        for (const PrintTextItem& t : Texts())
            if (t.text == text) return t;
        return {};
    }
    int Pages() const { return static_cast<int>(prn->Library().Document().pages.size()); }
    VQWind& wind() { return *doc->Wind(); }
    VQHorizon& horizon() { return *doc->VQHorizon(); }
    // The page position of the print area's origin: its margins.
    float Left() const { return 20; }
    float Top() const { return 15; }
};

// ---- the figure ----

TEST_F(MitukeChapterTest, ScaleFollowsThePlanExtent) {
    // A south wall of storey 1 from 1 to 10.1 at ground + 0.5 .. 3.25; the
    // origin of x at 1, so the wall starts at 20 mm.
    gModel.AxisOrigin = {1, 1};
    Model({test::Piece(6, 1, 1, 1, 1, 10.1f, 1, 3.5f, 6.25f, 6.25f, 1)});
    struct Case {
        float extent, s;
    };
    for (const Case c : {Case{12, 5}, Case{40, 10.0f / 3}, Case{43, 2.5f}}) {
        gModel.ExtentSpanX = c.extent;
        const float oy = MitukeZuPrint(1, 0, 10) - 15;
        // oy = 10 + 25 + s x MaxHei; the wall's top at (6.25 - 3) s.
        EXPECT_NEAR(oy, 35 + c.s * 7, 1e-3) << c.extent;
        EXPECT_EQ(LinesAt(Left() + 20, Left() + 20 + 9.1f * c.s, Top() + oy - 3.25f * c.s), 1)
            << c.extent;
    }
    // 60 m: no figure, only the space of 60 + 10 x 2 mm.
    const size_t before = Lines().size();
    gModel.ExtentSpanX = 60;
    EXPECT_FLOAT_EQ(MitukeZuPrint(1, 0, 10), 10 + 80);
    EXPECT_EQ(Lines().size(), before);
}

TEST_F(MitukeChapterTest, MirroredViewSwapsTheAxisLabelsAndFarFacesDrawByTheirFace) {
    gModel.AxisOrigin = {0, 0};
    // Walls of direction 2 (U = y): the near one from 2 to 5, a leeward
    // one and a covered leeward one.
    Model({test::Piece(6, 1, 2, 2, 90, 5, 90, 3.5f, 6.25f, 6.25f, 1),
           test::Piece(6, 1, 2, 1, 80, 8.28f, 80, 3.5f, 6.25f, 6.25f, 2),
           test::Piece(6, 1, 2, 1, 70, 8.28f, 70, 3.5f, 6.25f, 6.25f, -2)});
    const float oy = MitukeZuPrint(2, 0, 0) - 15;
    const float top = Top() + oy - 3.25f * 5;
    // View 2: the windward wall, the leeward one; the covered one not at all
    // (it has the same span as the leeward one: one line there).
    EXPECT_EQ(LinesAt(Left() + 30, Left() + 45, top), 1);
    // The leeward one dotted (pen -2), once: a dot every millimetre.
    EXPECT_NEAR(DotsAt(Left() + 25, Left() + 61.4f, top), 36.4, 1);
    // View 4: mirrored about (1 + 8.28) / 2: 2..5 becomes 4.28..7.28.
    const float oy4 = MitukeZuPrint(4, 0, 0) - 15;
    // Seen from the other side it is a far face there: dotted, its dots
    // starting at one end of the mirrored span (the other far faces lie
    // over it too).
    const float y4 = Top() + oy4 - 3.25f * 5, a4 = Left() + 20 + 5 * 4.28f,
                b4 = Left() + 20 + 5 * 7.28f;
    EXPECT_GE(DotsAt(a4, b4, y4), 15);
    bool atEnd = false;
    for (const PrintLineItem& l : Lines())
        if (std::abs(l.y1 - y4) < 0.01f && std::abs(std::abs(l.x2 - l.x1) - 0.3f) < 0.005f)
            for (float x : {l.x1, l.x2}) atEnd |= std::abs(x - a4) < 0.01f || std::abs(x - b4) < 0.01f;
    EXPECT_TRUE(atEnd);
    // The extent labels: lo on the left in view 2, hi on the left in view 4.
    const std::string lo = TrimText(JikuName(1, 1)), hi = TrimText(JikuName(1, 8.28f));
    std::vector<PrintTextItem> labels;
    for (const PrintTextItem& t : Texts())
        if (t.text == lo || t.text == hi) labels.push_back(t);
    ASSERT_GE(labels.size(), 4u);
    const PrintTextItem& a = labels[labels.size() - 2];
    const PrintTextItem& b = labels[labels.size() - 1];
    const PrintTextItem& left = a.x < b.x ? a : b;
    EXPECT_EQ(left.text, hi);
}

TEST_F(MitukeChapterTest, ArticleLinesStand135AboveEachFloor) {
    Model({test::Piece(6, 1, 1, 1, 1, 10.1f, 1, 3.5f, 6.25f, 6.25f, 1)});
    const float oy = MitukeZuPrint(1, -1, 0) - 15;
    // Storey 1: 0.5 + 1.35 = 1.85 m above the ground line, times s = 5.
    bool found = false;
    for (const PrintLineItem& l : Lines())
        if (std::abs(l.y1 - (Top() + oy - 1.85f * 5)) < 0.01f && std::abs(l.y2 - l.y1) < 0.01f)
            found = true;
    EXPECT_TRUE(found);
    EXPECT_TRUE(Printed("土台天端+1.35"));
    EXPECT_TRUE(Printed("2F梁天端+1.35"));
}

TEST_F(MitukeChapterTest, SectionsAreNumberedFromTheFirstWallLine) {
    Model({test::Piece(6, 1, 1, 1, 1, 10.1f, 1, 3.5f, 6.25f, 6.25f, 1)});
    // Wall lines of storey 1 at 1, 5.55 and 10.1.
    gWallSections.rows[1][1] = {0, 1, 5.55f, 10.1f, 999};
    gWallSections.counts[1][1] = 4;
    MitukeZuPrint(1, 1, 0);
    EXPECT_TRUE(Printed("1"));
    EXPECT_TRUE(Printed("2"));
    EXPECT_FALSE(Printed("3"));
}

TEST_F(MitukeChapterTest, GivenBitmapTwinBesideTheProjectWins) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "mituke_bmp_test";
    fs::remove_all(dir);
    fs::create_directories(dir / "project");
    fs::create_directories(dir / "elsewhere");
    const fs::path src = fs::path(DataPath("bmp/good_4x2_8bit.bmp"));
    fs::copy_file(src, dir / "elsewhere" / "fig.bmp");
    fs::copy_file(src, dir / "project" / "fig.bmp");
    doc->FileName((dir / "project" / "house.vqh").string());
    doc->Xbitmap((dir / "elsewhere" / "fig.bmp").string());
    Model({test::Piece(6, 1, 2, 1, 90, 8.28f, 90, 3.5f, 6.25f, 6.25f, 1)});
    EXPECT_FLOAT_EQ(MitukeZuPrint(2, -1, 10), 10 + 60 + 20);
    std::string file;
    for (const auto& i : prn->Library().CurrentPage().items)
        if (const auto* im = std::get_if<PrintImageItem>(&i)) file = im->file;
    EXPECT_EQ(fs::path(file).parent_path().filename(), "project");
    fs::remove_all(dir);
}

TEST_F(MitukeChapterTest, ZonedPlanRefersToTheZoneChapters) {
    Model({test::Piece(6, 1, 1, 1, 1, 10.1f, 1, 3.5f, 6.25f, 6.25f, 1)});
    gModel.ZoningSetting = 1;
    MitukeZuPrint(1, -1, 0);
    EXPECT_TRUE(Printed("見付図は、ゾーン別検討参照"));
    EXPECT_TRUE(Lines().empty());
}

// ---- the projected-area chapter ----

TEST_F(MitukeChapterTest, ChapterWithoutFigureOrFormulas) {
    EXPECT_GE(MitukePrint(0, 0, 0, ""), 1);
    // One page: the heading and the two direction headings, Y at 140 mm.
    ASSERT_EQ(Pages(), 1);
    EXPECT_TRUE(Printed("見付面積の算定"));
    EXPECT_TRUE(Printed("X方向見付面積"));
    EXPECT_NEAR(Item("Y方向見付面積").y, Top() + 140, 0.01);
    EXPECT_TRUE(Has(Messages(), "X方向見付面積の式がありません"));
    EXPECT_TRUE(Has(Messages(), "Y方向見付面積の式がありません"));
}

TEST_F(MitukeChapterTest, FormulasFollowAGapAndTheWindSideTurnsTheHeading) {
    doc->Rei46()->MitukeSikiX("2階\r\nｶﾍﾞ2F上:  9.100 * 1.450");
    doc->Rei46()->MitukeSikiY("2階\r\nｶﾍﾞ2F上:  7.280 * 1.450");
    gWindForce.reiWindHoukou = 1;
    WindSideTableSet(1, 2, 0, 2);
    MitukePrint(0, 0, 0, " 見付面積の算定");
    EXPECT_TRUE(Printed("X方向見付面積  風向→"));
    EXPECT_TRUE(Printed("Y方向見付面積  風向↑"));
    const PrintTextItem head = Item("X方向見付面積  風向→");
    const PrintTextItem line = Item("ｶﾍﾞ2F上:  9.100 * 1.450");
    EXPECT_GE(line.y - head.y, 85);
    EXPECT_EQ(Messages(), "");
}

TEST_F(MitukeChapterTest, ChapterNeedsAHundredMillimetres) {
    doc->Rei46()->MitukeSikiX("x");
    prn->OutPut(0, prn->PrintAreaY() - 50, "前の章");
    MitukePrint(0, 0, 0, "");
    // The chapter heading went to the next page.
    ASSERT_GE(Pages(), 1);
    bool onFirst = false;
    for (const auto& i : prn->Library().Document().pages.front().items)
        if (const auto* t = std::get_if<PrintTextItem>(&i); t && t->text == "見付面積の算定")
            onFirst = true;
    EXPECT_FALSE(onFirst);
}

// ---- the wind force by wall-line section ----

class SectionChapterTest : public MitukeChapterTest {
protected:
    void SetUp() override {
        MitukeChapterTest::SetUp();
        Model({test::Piece(6, 1, 1, 1, 1, 10.1f, 1, 3.5f, 6.25f, 6.25f, 1)});
        gMituke.MitukeMadeFlag = 1;
    }
    // An item 9.1 m wide of a storey, band B, 1 m high, at g' from the origin.
    static void Item(int16_t kai, float g) {
        WindItemAdd(kai, 1, 6, 2, 9.1f, 1, 1, 0, g + WindItemOrigin(1), 1, 0);
        WindItemAdd(kai, 2, 6, 2, 7.28f, 1, 1, 0, g + WindItemOrigin(2), 1, 0);
    }
};

TEST_F(SectionChapterTest, StoreyTotalsCarryDownAndTheTotalAddsTheAreas) {
    WindItemsClear();
    WindItemRead();
    Item(1, 5);
    Item(2, 5);
    WindItemSave();
    EXPECT_GE(horizon().WindZonePrintOut(0, 0, " 風圧力の算定"), 1);
    const float a1 = KaiMitukeArea(1, 2), a2 = KaiMitukeArea(2, 2);
    EXPECT_FLOAT_EQ(a1, 7.28f);
    EXPECT_TRUE(PrintedPart("1F Total"));
    EXPECT_TRUE(PrintedPart(FormatNumber(a1 + a2, "0.000")));
    EXPECT_TRUE(Bookmarked());
    EXPECT_FALSE(Has(Messages(), "以降省略"));
}

TEST_F(SectionChapterTest, BuildingLeftOfTheOriginStillPrintsItsTotals) {
    WindItemsClear();
    WindItemRead();
    // Every centroid left of and below the origin; storey 2 without items.
    Item(1, -5);
    WindItemSave();
    EXPECT_GE(horizon().WindZonePrintOut(0, 0, " 風圧力の算定"), 1);
    EXPECT_TRUE(PrintedPart("1F Total"));
    EXPECT_TRUE(Has(Messages(), "2 階 風圧力が 0　以降省略"));
    EXPECT_FALSE(Has(Messages(), "1 階 風圧力が 0"));
}

TEST_F(SectionChapterTest, TitleWithNumberAndMixedStructure) {
    WindItemsClear();
    WindItemRead();
    Item(1, 5);
    Item(2, 5);
    WindItemSave();
    gene().MixStructure(1);
    wind().Calc1F(0);
    horizon().WindZonePrintOut(0, 0, "ゾーンNo.2");
    EXPECT_TRUE(Printed("ゾーンNo.2"));
    EXPECT_FALSE(Bookmarked());
    EXPECT_FALSE(Printed("[ 1階 ]"));
    EXPECT_TRUE(Printed("[ 2階 ]"));
}

}  // namespace
}  // namespace zel::test
