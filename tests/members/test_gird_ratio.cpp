// The beam ratio list: the governing case and ratio of each check by hand
// (species すぎ: long-term fb 814, fs 66, short-term fb 1480, fs 120 N/cm2,
// E 700 kN/cm2), the row texts on the page, the bearing-wall registration,
// the legend's variants and the messages.
#include <cmath>

#include "chapter_capture.h"
#include "common/jobmsg.h"
#include "common/numrules.h"
#include "gird_fixture.h"
#include "loads/check_places.h"
#include "members/gird_ratio.h"
#include "members/vqbeam.h"
#include "members/vqcolm.h"
#include "model/axis_coord.h"
#include "platform/progress.h"

namespace zel::test {
namespace {

constexpr double kFbL = 2220 * 1.1 / 3, kFsL = 180 * 1.1 / 3;
constexpr double kFbS = 2220 * 2.0 / 3, kFsS = 180 * 2.0 / 3, kE = 700;

class GirdRatioTest : public GirdSpanTest {
protected:
    std::vector<GirdRatioRow> Rows(int16_t level = 2, int32_t n = 1, int16_t canti = 0) {
        std::vector<GirdRatioRow> rows;
        GirdRatioRows(B(), level, n, canti, rows);
        return rows;
    }
    // Ends the job; the texts of its document, one a line.
    static const PrintDocument& Finish(ChapterCapture& cap) {
        if (cap.engine->JobOpen()) cap.engine->EndDoc();
        return cap.out->delivered.at(0).doc;
    }
    static std::string Texts(ChapterCapture& cap) {
        Finish(cap);
        return cap.Texts(0);
    }
    static bool Has(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }
    static double R2(double v) { return RoundHalfEven(v, 2); }
    // The cells of a row as the page holds them: empty cells print nothing.
    static std::string Cells(std::initializer_list<std::string> cells) {
        std::string t;
        for (const std::string& c : cells)
            if (!c.empty()) t += c + "\n";
        return t;
    }
};

// Beam 120 x 240 (A 288, Z 1152, I 13820 as the section table rounds it) over 4 m, G 1000 + L1 1500 N/m
// (L2 500): M = 2500 x 16 / 8 = 5000, Q = 5000 at both ends; the
// deflection of G + L2 (1500 N/m) 5 w L^4 / 384 E I.
TEST_F(GirdRatioTest, SimpleSpanByHand) {
    Beam(4);
    LineLoads(4, 1000, 1500, 500, 0);
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    const GirdRatioRow& r = rows[0];
    EXPECT_EQ(r.name, "2G1");
    EXPECT_FLOAT_EQ(r.L, 4);
    EXPECT_FLOAT_EQ(r.A, 288);
    EXPECT_FLOAT_EQ(r.Z, 1152);
    EXPECT_EQ(r.loadCode, 1);
    EXPECT_FALSE(r.wallLoads);
    EXPECT_EQ(r.momentCase, 1);
    EXPECT_NEAR(r.moment, 5000, 0.5);
    EXPECT_FLOAT_EQ(r.momentRatio, R2(100 * 5000 / (1152 * kFbL)));
    EXPECT_EQ(r.shearCase, 1);  // equal ends: the left one
    EXPECT_EQ(r.shearLeft, 5000);
    EXPECT_FLOAT_EQ(r.shearRatio, R2(1.5 * 5000 / (288 * kFsL)));
    const double delta = 5 * 15.0 * std::pow(400.0, 4) / 384 / 1000 / (r.I * kE);
    EXPECT_EQ(r.deflectionCase, 1);
    EXPECT_NEAR(r.deflection, delta, 0.0006);
    EXPECT_NEAR(r.deflectionRatio, 600 * delta / 400, 0.0006);
    EXPECT_EQ(B().BendGirdCount(), 0);

    // A tighter limit of case 1 in the project raises the deflection ratio.
    B().LetDeltaValue("1200,300,225,300,225");
    EXPECT_NEAR(Rows()[0].deflectionRatio, 1200 * delta / 400, 0.0006);
}

// Snow mode 3 (snow in the seismic weight): case 5, G+L2+0.35S+K, exists
// though case 2 does not. On a 2 m span, G 1000, L1 1000, L2 500, S 1000
// N/m and a bearing-wall column pressing 3000 N at mid-span: case 5 moment
// 1850 x 4 / 8 + 3000 x 2 / 4 = 2425 over 0.8 short-term fb, shear 1850 +
// 1500 = 3350 over 0.8 short-term fs; the beam calculation fails or passes
// the beam on these same figures, so the list must show them.
TEST_F(GirdRatioTest, CaseFiveInSnowModeThree) {
    Beam(2);
    Put(kind::kColm, 2, {Rec(2, 1)});
    LineLoads(2, 1000, 1000, 500, 1000);
    C().ColmVNReSet();
    C().ColmVN(3, 2, 1, 1, 3000);
    B().SnowModeSet(3, 0, 0.35f);
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    const GirdRatioRow& r = rows[0];
    EXPECT_TRUE(r.wallLoads);
    EXPECT_EQ(r.loadCode, 10101);
    EXPECT_EQ(r.momentCase, 5);
    EXPECT_NEAR(r.moment, 2425, 0.5);
    EXPECT_FLOAT_EQ(r.momentRatio, R2(100 * 2425 / (1152 * 0.8 * kFbS)));
    EXPECT_EQ(r.shearCase, 5);
    EXPECT_EQ(r.shearLeft, 3350);
    EXPECT_FLOAT_EQ(r.shearRatio, R2(1.5 * 3350 / (288 * 0.8 * kFsS)));
    // The single-beam calculation's governing ratio is that same case-5 shear.
    B().SearchBDMode(-1);
    int16_t judge = 0, found = 0;
    int32_t code = 0;
    float ld = 0, ratio = 0;
    B().OneGird(1, 1, 1, 3, 1, "", 120, 240, 1, 1, judge, code, found, ld, ratio);
    EXPECT_EQ(code, 10101);
    EXPECT_FLOAT_EQ(r.shearRatio, R2(ratio));
    // The span is registered once as carrying bearing walls.
    Rows();
    EXPECT_EQ(B().BendGirdCount(), 1);
    EXPECT_EQ(B().BendGirdText(1), "2G1,2,1,120,240,1");
}

// Snow mode 2 has no case 5: the column forces go to case 4, which is
// reported as 5. A column 1.5 m along the 2 m span, 8000 N: Qa 2000, Qb
// 6000, M 8000 x 1.5 x 0.5 / 2 = 3000; G+L2 (1500 N/m) adds 750 and 1500.
TEST_F(GirdRatioTest, CaseFourReportedAsFiveAndRightEndShear) {
    Beam(2);
    Put(kind::kColm, 2, {Rec(2.5f, 1)});
    LineLoads(2, 1000, 1000, 500, 1000);
    C().ColmVNReSet();
    C().ColmVN(3, 2, 1, 1, 8000);
    B().SnowModeSet(2, 0, 0);
    const GirdRatioRow r = Rows().at(0);
    EXPECT_EQ(r.momentCase, 5);
    EXPECT_NEAR(r.moment, 3750, 0.5);
    EXPECT_FLOAT_EQ(r.momentRatio, R2(100 * 3750 / (1152 * kFbS)));
    EXPECT_EQ(r.shearCase, -5);
    EXPECT_EQ(r.shearRight, 7500);
    EXPECT_FLOAT_EQ(r.shearRatio, R2(1.5 * 7500 / (288 * kFsS)));
    // Without snow the same case prints as 4.
    B().SnowModeSet(0, 0, 0);
    EXPECT_EQ(Rows().at(0).shearCase, -4);
}

// The rows on the page: the heading and bookmark, the row of a loaded
// span, the "-----" of an unloaded one (registering nothing), a failing
// ratio in red with its message, a member without section.
TEST_F(GirdRatioTest, PrintedList) {
    ChapterCapture cap;
    Put(kind::kColm, 1, {Rec(1, 1), Rec(5, 1), Rec(1, 5), Rec(5, 5)});
    Put(kind::kGird, 2,
        {Rec(1, 1, 5, 1, 1, 120, 240), Rec(1, 5, 5, 5, 1, 120, 240), Rec(1, 1, 1, 5, 0, 120, 240)});
    LineLoads(4, 1000, 1500, 500, 0);
    int16_t start = -1;
    const int16_t pages = B().PrintStressList(start, 0, "　梁断面検定比");
    EXPECT_EQ(pages, cap.engine->pageCount());
    ASSERT_EQ(cap.titles, std::vector<std::string>{"梁断面検定比"});
    // The heading is a bookmark at the level of its leading blank.
    ASSERT_FALSE(cap.engine->Mokuji().empty());
    EXPECT_EQ(cap.engine->Mokuji().back().text, "　梁断面検定比");
    EXPECT_EQ(cap.engine->Mokuji().back().level, 1);
    const std::string t = Texts(cap);
    EXPECT_TRUE(Has(t, "記号説明\n"));
    EXPECT_TRUE(Has(t, "梁No\n"));
    EXPECT_TRUE(Has(t, "たわみ(cm)\n"));
    EXPECT_TRUE(Has(t, "3 階\n"));
    EXPECT_TRUE(Has(t, "2 階\n"));
    EXPECT_TRUE(Has(t, "1 : すぎ"));
    // Beam 1: the hand figures of SimpleSpanByHand.
    const std::string axes = JikuName(0, 1) + "-" + JikuName(0, 5);
    const std::string section = "4.000\n1\n120*240\n288.0(1.00/1.00)\n1152(1.00)\n13820(1.00)\n";
    EXPECT_TRUE(Has(t, Cells({"2G1", JikuName(1, 1), axes}) + section +
                           "00001\n5000<1>(0.53)\n5000<1>(0.39)\n1(0.517)\n"))
        << t;
    // Beam 2 carries nothing.
    EXPECT_TRUE(Has(t, Cells({"2G2", JikuName(1, 5), axes}) + section +
                           "-----\n-----\n-----\n-----\n"))
        << t;
    EXPECT_FALSE(Has(t, "2G3"));
    // The beam named as the data check names it, and where it is mended.
    const std::string named = PlacedFindings("2階 梁:No. 3 の");
    EXPECT_TRUE(Has(Collected(ErrMsgKind::Ng),
                    "●梁検定比算定で 断面または樹種が設定されていない部材がある。\r\n  " +
                        named.substr(0, named.size() - std::string(" の").size()) +
                        "\r\n  (その階の 梁 で一覧から選び、ﾌﾟﾛﾊﾟﾃｨの 樹種番号・巾・背 を設定"
                        "してください)\r\n"))
        << Collected(ErrMsgKind::Ng);
    EXPECT_EQ(B().BendGirdCount(), 0);
    EXPECT_EQ(Collected(ErrMsgKind::Fatal), "");
}

TEST_F(GirdRatioTest, RatioAboveOneIsRedWithOneMessage) {
    ChapterCapture cap;
    Beam(4, 105, 105);
    LineLoads(4, 5000, 5000, 2000, 0);
    int16_t start = -1;
    B().PrintStressList(start, 0, "");
    EXPECT_TRUE(cap.engine->Mokuji().empty());
    bool red = false;
    for (const auto& page : Finish(cap).pages)
        for (const auto& i : page.items)
            if (const auto* x = std::get_if<PrintTextItem>(&i))
                if (x->text.find("<1>(") != std::string::npos && x->color == 255) red = true;
    EXPECT_TRUE(red);
    const std::string fatal = Collected(ErrMsgKind::Fatal);
    EXPECT_TRUE(Has(fatal, "梁曲げﾓｰﾒﾝﾄ検定比で 1 を超えている部材がある。"));
    EXPECT_TRUE(Has(fatal, "梁せん断力検定比で 1 を超えている部材がある。"));
    EXPECT_TRUE(Has(fatal, "梁たわみ検定で 許容ｽﾊﾟﾝ比 を超えている部材がある。"));
    // An empty title prints the chapter's name and marks nothing.
    EXPECT_TRUE(Has(cap.Texts(0), "梁断面検定比\n"));
}

// The roof a beam carries past itself. The plan from x 1 to 5 and y 1 to
// 4 (the seismic floor below); beams along x at y 1 (the eave) and y 4, one
// along y at x 1; roof strips running along x: A from y 0.393 to 2.5
// carried by the eave beam, B from 2.5 to 4 by the beam at y 4. A goes
// 1 - 0.393 = 0.607 beyond the eave beam and the plan where no strip
// adjoins it (the eave's overhang) in a strip 2.5 - 0.393 = 2.107 wide; its
// other side meets B, and B ends at its beam. A strip C from 4 to 5.5
// beyond the beam at y 4 with nothing past it is that beam's overhang: 1.5
// of the 3.0 it carries from 2.5 to 5.5.
TEST_F(GirdRatioTest, EaveCarriedPastTheBeam) {
    Put(kind::kEyuka, 1, {Rec(1, 1, 5, 4, 1)});
    Put(kind::kColm, 1, {Rec(1, 1), Rec(5, 1), Rec(1, 4), Rec(5, 4)});
    Put(kind::kGird, 2,
        {Rec(1, 1, 5, 1, 1, 120, 240), Rec(1, 4, 5, 4, 1, 120, 240), Rec(1, 1, 1, 4, 1, 120, 240)});
    Put(kind::kRoof, 2, {Rec(1, 0.393f, 5, 2.5f, 1), Rec(1, 2.5f, 5, 4, 1)});
    const struct {
        int32_t beam;
        float width, overhang;
    } cases[] = {{1, 2.107f, 0.607f}, {2, 0, 0}, {3, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.beam);
        const EaveCarried e = EaveOverhangOf(2, c.beam);
        EXPECT_NEAR(e.width, c.width, 1e-4);
        EXPECT_NEAR(e.overhang, c.overhang, 1e-4);
    }
    // Drawn the other way round (direction 7), the strip is the same.
    Put(kind::kRoof, 2, {Rec(5, 2.5f, 1, 0.393f, 1), Rec(1, 2.5f, 5, 4, 1), Rec(1, 4, 5, 5.5f, 1)});
    EXPECT_NEAR(EaveOverhangOf(2, 1).overhang, 0.607f, 1e-4);
    EXPECT_NEAR(EaveOverhangOf(2, 2).overhang, 1.5f, 1e-4);
    EXPECT_NEAR(EaveOverhangOf(2, 2).width, 3.0f, 1e-4);

    // Two strips leaving a gap inside the plan: A from 0.393 to 2.2 and B
    // from 2.5 to 4. A's side towards the gap has no neighbour but lies
    // inside the plan: the eave beam's overhang is its outer side alone,
    // and the beam at y 4 carries none. Without the plan's outline no side
    // is known to pass it.
    Put(kind::kRoof, 2, {Rec(1, 0.393f, 5, 2.2f, 1), Rec(1, 2.5f, 5, 4, 1), Rec(0, 0)});
    EXPECT_NEAR(EaveOverhangOf(2, 1).overhang, 0.607f, 1e-4);
    EXPECT_NEAR(EaveOverhangOf(2, 1).width, 1.807f, 1e-4);
    EXPECT_EQ(EaveOverhangOf(2, 2).overhang, 0);
    Put(kind::kRoof, 2, {Rec(1, 1, 5, 2.2f, 1), Rec(1, 2.5f, 5, 4, 1)});
    EXPECT_EQ(EaveOverhangOf(2, 1).overhang, 0);
    Put(kind::kEyuka, 1, {Rec(0, 0)});  // none
    Put(kind::kRoof, 2, {Rec(1, 0.393f, 5, 2.5f, 1), Rec(1, 2.5f, 5, 4, 1)});
    EXPECT_EQ(EaveOverhangOf(2, 1).overhang, 0);
    Put(kind::kEyuka, 1, {Rec(1, 1, 5, 4, 1)});

    // The list says it below the eave beam's row, not below the others.
    Put(kind::kRoof, 2, {Rec(1, 0.393f, 5, 2.5f, 1), Rec(1, 2.5f, 5, 4, 1)});
    LineLoads(4, 1000, 1500, 500, 0);
    ChapterCapture cap;
    int16_t start = -1;
    B().PrintStressList(start, 0, "");
    const std::string t = Texts(cap);
    const std::string note = "屋根の負担巾 2.107 m (軒の出 0.607 m を含む)\n";
    const std::size_t at = t.find(note);
    ASSERT_NE(at, std::string::npos) << t;
    EXPECT_EQ(t.find(note, at + 1), std::string::npos) << t;
    EXPECT_LT(t.find("2G1\n"), at);
    EXPECT_GT(t.find("2G2\n"), at);
}

// A beam with a dropped beam of the storey above along it at its height is
// a dummy; StartKai 2 leaves level 2 out.
TEST_F(GirdRatioTest, DummyBeamAndLowestLevel) {
    Beam(4);
    Put(kind::kGird, 3, {Rec(1, 1, 5, 1, 1, 120, 240, -3, -3)});
    LineLoads(4, 1000, 0, 0, 0);
    EXPECT_EQ(Rows().at(0).name, "*2G1");
    ChapterCapture cap;
    B().StartKai(2);
    int16_t start = -1;
    B().PrintStressList(start, 0, "");
    const std::string t = Texts(cap);
    EXPECT_TRUE(Has(t, "3 階\n"));
    EXPECT_FALSE(Has(t, "2 階\n"));
    EXPECT_FALSE(Has(t, "*2G1"));
}

// Level 2 of a mixed structure with a wooden second floor: a beam on an RC
// beam is a sill row; cantilevers are not listed.
TEST_F(GirdRatioTest, MixedStructureSillRow) {
    gModel.MixStructureKind = 1;
    gModel.Mix2FlorKind = 1;
    Put(kind::kRcGird, 2, {Rec(1, 1, 5, 1)});
    Put(kind::kGird, 2, {Rec(1, 1, 5, 1, 1, 120, 240)});
    Put(kind::kCgrd, 2, {Rec(5, 1, 6, 1, 1, 120, 240)});
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0].sill);
    EXPECT_EQ(rows[0].name, "2G1");
    ChapterCapture cap;
    int16_t start = -1;
    B().PrintStressList(start, 0, "");
    const std::string t = Texts(cap);
    EXPECT_TRUE(Has(t, Cells({"2G1", JikuName(1, 1), JikuName(0, 1) + "-" + JikuName(0, 5), "土台"})))
        << t;
    EXPECT_FALSE(Has(t, "2cG1"));
}

// A beam deeper than the beam it rests on: the orthogonal-beam check's
// finding comes with the list as warnings.
TEST_F(GirdRatioTest, OrthogonalBeamWarnings) {
    Put(kind::kColm, 1, {Rec(1, 1), Rec(5, 1), Rec(3, 4), Rec(1, 4), Rec(5, 4)});
    Put(kind::kGird, 2,
        {Rec(1, 1, 5, 1, 1, 120, 180), Rec(3, 1, 3, 4, 1, 120, 240), Rec(1, 4, 5, 4, 1, 120, 180)});
    ChapterCapture cap;
    int16_t start = -1;
    B().PrintStressList(start, 0, "");
    const std::string ng = Collected(ErrMsgKind::Ng);
    EXPECT_TRUE(Has(ng, "直交梁背・巾ﾁｪｯｸ")) << ng;
    EXPECT_TRUE(Has(ng, "2F GNo.2 H=240 GNo.1 H=180 2F")) << ng;
}

// Progress over the members: the first line stays (or reads "梁検定比"),
// the second counts the slots of the level; the individual chapter shows
// its heading and the entry count.
TEST_F(GirdRatioTest, ProgressLines) {
    Put(kind::kColm, 1, {Rec(1, 1), Rec(5, 1), Rec(1, 5), Rec(5, 5)});
    Put(kind::kGird, 2, {Rec(1, 1, 5, 1, 1, 120, 240), Rec(1, 5, 5, 5, 1, 120, 240)});
    LineLoads(4, 1000, 0, 0, 0);
    auto target = std::make_shared<RecordingProgressTarget>();
    JobMsgStart(target);
    ChapterCapture cap;
    int16_t start = -1;
    B().PrintStressList(start, 0, "");
    EXPECT_EQ(JobMsg0Get(), "梁検定比");
    bool second = false;
    for (const std::string& h : target->history)
        if (h.find("2 階 2 <-- 2") != std::string::npos) second = true;
    EXPECT_TRUE(second);
    ASSERT_GT(B().Add("2,2G1,1,1,5,1,1,120,240,1"), 0);
    B().GirdOptionOut(0, "　個別断面算定");
    EXPECT_EQ(JobMsg0Get(), "　個別断面算定");
    EXPECT_EQ(JobMsg1Get(), "鉛直荷重に対する検討");
    EXPECT_EQ(JobMsg2Get(), "1 <-- 1");
    JobMsgEnd();
}

// The legend: the snow factors replace "0.7S" and "0.35S"; section losses
// bring their five lines with the design conditions' factors.
TEST_F(GirdRatioTest, LegendVariants) {
    Beam(4);
    B().SnowModeSet(1, 0.5f, 0.35f);
    std::string l = B().GirdLegend();
    EXPECT_TRUE(Has(l, "2:長期 G+P+0.50S"));
    EXPECT_FALSE(Has(l, "0.7S"));
    EXPECT_TRUE(Has(l, "5:短期 G+L2+0.35S+K"));
    EXPECT_TRUE(Has(l, "Z : 断面係数(cm^3)　　I : 断面2次ﾓｰﾒﾝﾄ(cm^4)\r\n"));
    EXPECT_TRUE(Has(l, "樹種番号\r\n1 : すぎ\r\n"));
    doc->CalcCondition_G(1);
    B().SnowModeSet(1, 0.7f, 0.3f);
    l = B().GirdLegend();
    EXPECT_TRUE(Has(l, "2:長期 G+P+0.7S"));
    EXPECT_TRUE(Has(l, "5:短期 G+L2+0.30S+K"));
    EXPECT_TRUE(Has(l, "Z : 断面係数(cm^3)   低減係数　1 - (A+B+C)\r\n  A : 根太・甲乙梁の大入れ( " +
                           FormatNumber(doc->CalcCondition_GValue(1), "0.00") + " )\r\n"));
    EXPECT_FALSE(Has(l, "Z : 断面係数(cm^3)　　I"));
}


// The same list from a preview (a job of its own) and on a report's job
// already open: the same page items.
TEST_F(GirdRatioTest, PreviewAndReportGiveTheSamePages) {
    Beam(4);
    LineLoads(4, 1000, 1500, 500, 0);
    std::vector<PrintDocument> docs;
    for (int16_t first : {int16_t{-1}, int16_t{1}}) {
        ChapterCapture cap;
        if (first > 0) {
            ASSERT_LE(ChapterJobOpen(-1, 0, "梁断面検定比"), 10);
        }
        int16_t start = first;
        B().PrintStressList(start, 0, "梁断面検定比");
        docs.push_back(Finish(cap));
    }
    ASSERT_EQ(docs[0].pages.size(), docs[1].pages.size());
    EXPECT_EQ(docs[0].pages[0].items.size(), docs[1].pages[0].items.size());
    std::string a, b;
    for (size_t k = 0; k < 2; ++k)
        for (const auto& i : docs[k].pages[0].items)
            if (const auto* x = std::get_if<PrintTextItem>(&i))
                (k == 0 ? a : b) += x->text + FormatNumber(x->x, "0.00") + FormatNumber(x->y, "0.00");
    EXPECT_EQ(a, b);
}

// The individual beam chapter over two beams of level 2, (1,1)-(3,1) and
// (1,5)-(3,5), each with a storey-2 column at mid-span.
class GirdOptionTest : public GirdRatioTest {
protected:
    void SetUp() override {
        GirdRatioTest::SetUp();
        Put(kind::kColm, 1, {Rec(1, 1), Rec(3, 1), Rec(1, 5), Rec(3, 5)});
        Put(kind::kGird, 2, {Rec(1, 1, 3, 1, 1, 120, 240), Rec(1, 5, 3, 5, 1, 120, 240)});
        Put(kind::kColm, 2, {Rec(2, 1), Rec(2, 5)});
        for (int16_t c : {int16_t{1}, int16_t{2}, int16_t{3}}) {
            const int32_t w = c == 1 ? 1000 : c == 2 ? 1000 : 500;
            WriteCase(c, {{20, Pt(1, 1), Pt(3, 1), w, 1.0f, 0, 2},
                          {20, Pt(1, 5), Pt(3, 5), w, 1.0f, 0, 2}});
        }
        WriteCase(4, {});
        C().ColmVNReSet();
    }
    std::string Label(int n) const {
        const float y = n == 1 ? 1.0f : 5.0f;
        return "2G" + std::to_string(n) + JikuLineName(1, y, 3, y);
    }
    static int Count(const std::string& text, const std::string& part) {
        int n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }
};

// No registered beams: the two bearing-wall entries are printed under the
// vertical heading and again with their column forces, and stay registered.
TEST_F(GirdOptionTest, BearingWallEntriesBecomeRegisteredBeams) {
    C().ColmVN(3, 2, 1, 1, 3000);
    C().ColmVN(3, 2, 1, 2, 3000);
    B().BendGirdAdd(1, 1, 3, 1, 2, 1);
    B().BendGirdAdd(1, 5, 3, 5, 2, 2);
    ChapterCapture cap;
    const int16_t pages = B().GirdOptionOut(0, "　個別断面算定");
    EXPECT_EQ(pages, cap.engine->pageCount());
    EXPECT_EQ(cap.titles, std::vector<std::string>{"梁断面算定"});
    ASSERT_FALSE(cap.engine->Mokuji().empty());
    EXPECT_EQ(cap.engine->Mokuji().back().level, 1);
    const std::string t = Texts(cap);
    EXPECT_TRUE(Has(t, "記号\n"));
    EXPECT_TRUE(Has(t, "             金物接合等とし全断面有効とする\n"));
    const size_t vertical = t.find("鉛直荷重に対する検討\n");
    const size_t horizontal = t.find("耐力壁による水平時柱軸力に対する検討\n");
    ASSERT_NE(vertical, std::string::npos);
    ASSERT_NE(horizontal, std::string::npos);
    EXPECT_LT(vertical, horizontal);
    for (int n : {1, 2}) {
        EXPECT_EQ(Count(t.substr(vertical, horizontal - vertical), Label(n) + "\n"), 1) << n;
        EXPECT_EQ(Count(t.substr(horizontal), Label(n) + "\n"), 1) << n;
    }
    // Only the horizontal blocks hold the column forces.
    EXPECT_FALSE(Has(t.substr(vertical, horizontal - vertical), "短期 Y方向"));
    EXPECT_TRUE(Has(t.substr(horizontal), "短期 Y方向"));
    EXPECT_FALSE(Has(t, "耐力壁柱をスパン中間部に受ける横架材は　なし"));
    EXPECT_EQ(B().Count(), 2);
    EXPECT_EQ(B().ListString(2), "2,2G2,1,5,3,5,1,120,240,2");
}

// An entry without column forces prints no horizontal block: "なし"; no
// entries at all: the heading and "なし".
TEST_F(GirdOptionTest, NoBearingWallBlocks) {
    for (bool entry : {false, true}) {
        SCOPED_TRACE(entry);
        B().CountClear();
        if (entry) B().BendGirdAdd(1, 1, 3, 1, 2, 1);
        ASSERT_GT(B().Add("2,2G2,1,5,3,5,1,120,240,2"), 0);
        ChapterCapture cap;
        B().GirdOptionOut(0, "");
        const std::string t = Texts(cap);
        EXPECT_TRUE(Has(t, "個別断面算定\n"));
        EXPECT_TRUE(Has(t, Label(2) + "\n"));
        EXPECT_FALSE(Has(t, Label(1) + "\n"));
        EXPECT_TRUE(Has(t, "耐力壁による水平時柱軸力に対する検討\n耐力壁柱をスパン中間部に受ける横架材は　なし\n"))
            << t;
    }
}

// With section losses considered the legend names the shear-area ratio
// and the reduction factors of the design conditions.
TEST_F(GirdOptionTest, LegendWithSectionLosses) {
    doc->CalcCondition_G(1);
    ASSERT_GT(B().Add("2,2G2,1,5,3,5,1,120,240,2"), 0);
    ChapterCapture cap;
    B().GirdOptionOut(0, "");
    const std::string t = Texts(cap);
    EXPECT_TRUE(Has(t, "             Z : 断面係数  単位：cm^3  低減率( )内は根太+短ほぞ+大入れ(+大入れ)を示す\n"));
    EXPECT_TRUE(Has(t, "                 根太 : " + ShortestText(doc->CalcCondition_GValue(1)) +
                           "  短ほぞ : " + ShortestText(doc->CalcCondition_GValue(3))));
    const float s = doc->CalcCondition_Shear();
    if (s < 1) {
        EXPECT_TRUE(Has(t, "梁せん断有効断面積の割合 : " + ShortestText(s) + "　　連続端は 1.0 とする\n"));
    }
    EXPECT_FALSE(Has(t, "             金物接合等とし全断面有効とする\n"));
}

// A registered beam that carries no load is named with "荷重なし" under the
// vertical heading (before, the chapter printed its legend and nothing);
// the next beam still prints its block.
TEST_F(GirdOptionTest, UnloadedRegisteredBeamSaysSo) {
    Put(kind::kGird, 2,
        {Rec(1, 1, 3, 1, 1, 120, 240), Rec(1, 5, 3, 5, 1, 120, 240), Rec(1, 3, 3, 3, 1, 120, 240)});
    ASSERT_GT(B().Add("2,2G3,1,3,3,3,1,120,240,3"), 0);
    ASSERT_GT(B().Add("2,2G2,1,5,3,5,1,120,240,2"), 0);
    ChapterCapture cap;
    B().GirdOptionOut(0, "");
    const std::string t = Texts(cap);
    const std::string unloaded = "2G3" + JikuLineName(1, 3, 3, 3) + "\n荷重なし\n";
    EXPECT_TRUE(Has(t, "鉛直荷重に対する検討\n" + unloaded)) << t;
    EXPECT_TRUE(Has(t, unloaded + Label(2) + "\n")) << t;
    EXPECT_EQ(Count(t, "荷重なし"), 1);
}

// A registered beam whose member was moved: a warning with its name, no
// block; the next beam still prints.
TEST_F(GirdOptionTest, MovedMemberIsWarnedAndSkipped) {
    ASSERT_GT(B().Add("2,2G1,1,1,3,1,1,120,240,1"), 0);
    ASSERT_GT(B().Add("2,2G2,1,5,3,5,1,120,240,2"), 0);
    MemberSet(kind::kGird, 2, 1, Rec(1, 2, 3, 2, 1, 120, 240));
    ChapterCapture cap;
    B().GirdOptionOut(0, "");
    const std::string t = Texts(cap);
    EXPECT_FALSE(Has(t, Label(1)));
    EXPECT_TRUE(Has(t, Label(2) + "\n"));
    EXPECT_TRUE(Has(Collected(ErrMsgKind::Ng), "2G1は移動されているか、見付かりません"));
}

// The load diagram: its scale by span, the raised second "P" and the small
// distance label of two point loads 0.3 m apart.
TEST_F(GirdOptionTest, LoadDiagram) {
    struct Case {
        float L, drawn;
    };
    for (const Case c : {Case{7.2f, 60}, Case{2.0f, 40}, Case{4.0f, 40}}) {
        SCOPED_TRACE(c.L);
        Put(kind::kColm, 1, {Rec(1, 1), Rec(1 + c.L, 1)});
        Put(kind::kGird, 2, {Rec(1, 1, 1 + c.L, 1, 1, 120, 240)});
        WriteCase(1, {{20, Pt(1, 1), Pt(1 + c.L, 1), 1000, 1.0f, 0, c.L},
                      {23, Pt(1, 1), Pt(1 + c.L, 1), 500, 0, 1.0f, c.L - 1.0f},
                      {23, Pt(1, 1), Pt(1 + c.L, 1), 500, 0, 1.3f, c.L - 1.3f}});
        for (int16_t k : {int16_t{2}, int16_t{3}, int16_t{4}}) WriteCase(k, {});
        B().start();
        B().SpanLength(c.L);
        ASSERT_TRUE(B().SearchGerdData(1, 1, 1, 1 + c.L, 1, 1));
        ChapterCapture cap;
        ASSERT_LE(ChapterJobOpen(-1, 0, "梁断面算定"), 10);
        cap.engine->SetFontSize(9);
        B().GirdLoadDraw(10, 50, 0);
        const PrintDocument& d = Finish(cap);
        ASSERT_FALSE(d.pages.empty());
        float widest = 0, length = 0;
        std::vector<const PrintTextItem*> ps, labels;
        for (const auto& i : d.pages[0].items) {
            if (const auto* l = std::get_if<PrintLineItem>(&i)) {
                if (l->widthMm > widest && l->y1 == l->y2) {
                    widest = l->widthMm;
                    length = l->x2 - l->x1;
                }
            } else if (const auto* x = std::get_if<PrintTextItem>(&i)) {
                if (x->text == "P") ps.push_back(x);
                if (x->text == "1.000" || x->text == "0.300") labels.push_back(x);
            }
        }
        EXPECT_NEAR(length, c.drawn, 0.01f);
        ASSERT_EQ(ps.size(), 2u);
        EXPECT_NEAR(ps[0]->y - ps[1]->y, 3, 0.01f);
        ASSERT_EQ(labels.size(), 2u);
        // 0.3 m narrower than 5 mm on the paper (3 mm at 10 mm per m): small,
        // under the tick line.
        const bool small = 0.3f * c.drawn / c.L < 5;
        EXPECT_EQ(labels[1]->sizePt, small ? 7 : 9);
        EXPECT_EQ(labels[1]->y > labels[0]->y, small);
    }
}
}  // namespace
}  // namespace zel::test
