// A lopsided one-storey house in every edition: the eccentricity switch held
// off in the file, as the shipped templates held it. Where the edition
// requires it the seismic check works the eccentricity out and prints Re
// and the torsion factors of a hand calculation; where it is really off
// (the wall-quantity editions' Co 0.3 option) it prints none of them and
// says the option cannot be judged, with its mend line.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../project/project_fixture.h"
#include "chapter_capture.h"
#include "common/app_folders.h"
#include "common/apptype.h"
#include "common/numrules.h"
#include "common/vqerror.h"
#include "document/project_open.h"
#include "horizontal/vqearthp.h"
#include "loads/work_files.h"
#include "walls/vqejiku.h"
#include "walls/vqejuryo.h"

namespace zel::test {
namespace {

// The small house (3.64 x 2.73 m from X 1.82, Y 1.82), all its bearing
// walls of 構造用合板 (spec 14, no brace direction): along X two of 1.82 m
// on each long side; along Y two of 1.365 m on the west side (X 1.82) and
// one on the east side (X 5.46).
std::string LopsidedHouse(const std::string& hensin, const std::string& option) {
    std::string text = Utf8(ReadFileBytes(std::string(ZEL_TEST_DATA) + "/report/small_house.vqh"));
    auto replace = [&](const std::string& from, const std::string& to) {
        const size_t at = text.find("\r\n" + from + "\r\n");
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at + 2, from.size(), to);
    };
    replace("CALCEWALL1 =1,1,0,0", "CALCEWALL1 =" + hensin);
    replace("HensinEpValue =0", "HensinEpValue =" + option);
    replace("EWALL-F =1,4,5.46,3.185,5.46,4.55,7,1,0,0,0,0", "");
    for (int n : {1, 2, 3, 5, 6, 7, 8}) {
        const std::string head = "EWALL-F =1," + std::to_string(n) + ",";
        const size_t at = text.find("\r\n" + head);
        EXPECT_NE(at, std::string::npos) << head;
        const size_t spec = text.find(",7,1,0,0,0,0", at);
        text.replace(spec, 12, ",14,1,0,0,0,0");
    }
    return text;
}

// The hand calculation, rounded where the walls chapter rounds its printed
// figures. Positions from the axis origin (1.82, 1.82); 構造用合板 2.5, each
// Ld to 3 places. Y lines: 2.73 * 2.5 = 6.825 at x 0, 1.365 * 2.5 = 3.4125
// -> 3.412 at x 3.64; X lines: 3.64 * 2.5 = 9.1 at y 0 and at y 2.73.
// ΣLd·x to 3 places and ΣLd·x² to whole numbers, K to whole numbers, the
// radii to 3 places: Lx = 12.420 / 10.237 = 1.213, Ky = 45 - 10.237 * 1.213²
// = 30; Ly = 24.843 / 18.2 = 1.365, Kx = 68 - 18.2 * 1.365² = 34; Kr = 64,
// rey = SQR(64 / 10.237) = 2.500, rex = SQR(64 / 18.2) = 1.875. (Worked
// without these roundings the east factor is 1.2353: 1.235, not the
// printed 1.236.) The eccentricities take the centre of gravity of the
// weights step, to 3 places as it prints it.
struct Hand {
    double rex, rey;  // eccentricity ratios of the X and Y directions
    double alphaEast;
};
double Places(double v, int places) {
    const double f = std::pow(10.0, places);
    return std::round(v * f) / f;
}
Hand HandCalculation(double gx, double gy) {
    const double ldW = 6.825, ldE = 3.412, ldX = 9.1;
    const double sumY = ldW + ldE, sumX = 2 * ldX;
    const double lx = Places(Places(ldE * 3.64, 3) / sumY, 3);                     // 1.213
    const double ky = Places(std::round(ldE * 3.64 * 3.64) - sumY * lx * lx, 0);    // 30
    const double ly = Places(Places(ldX * 2.73, 3) / sumX, 3);                      // 1.365
    const double kx = Places(std::round(ldX * 2.73 * 2.73) - sumX * ly * ly, 0);    // 34
    const double rex = Places(std::sqrt((kx + ky) / sumX), 3);                      // 1.875
    const double rey = Places(std::sqrt((kx + ky) / sumY), 3);                      // 2.500
    const double ex = Places(gx, 3) - lx, ey = Places(gy, 3) - ly;
    return {Places(std::fabs(ey) / rex, 3), Places(std::fabs(ex) / rey, 3),
            Places(1 + (3.64 - lx) * ex / (rey * rey), 3)};
}

class LopsidedHouseTest : public ProjectTest {
protected:
    void SetUp() override {
        ProjectTest::SetUp();
        savedWork_ = WorkFolder;
        WorkFolder = work_.path();
    }
    void TearDown() override {
        DocumentSet(nullptr);
        LoadWorkFilesAbandon();
        WorkFolder = savedWork_;
        EasyMode = 0;
        ProjectTest::TearDown();
    }
    // The seismic chapter of the house opened in an edition, worked out as
    // the seismic step of the report works it out.
    std::string SeismicChapter(int16_t edition, const std::string& hensin,
                               const std::string& option, std::string& findings,
                               bool offAfterOpen = false) {
        WriteFileBytes(dir.File("house.vqh"), Utf8ToCp932(LopsidedHouse(hensin, option)).text);
        EasyMode = 0;
        EXPECT_EQ(ProjectOpenFile(dir.File("house.vqh"), edition), -1);
        VQdezeDado* doc = Document();
        if (!doc) return "";
        // A switch no open leaves off (the open raises it): what the chapter
        // does when the calculation runs without it.
        if (offAfterOpen) doc->CalcCondition_Hensin(0, 0);
        ErrJobStart();
        EXPECT_NE(doc->Ejuryo()->Calc(0), 1);
        EXPECT_GE(doc->VIVozorud()->Calc(edition, 0, 1), 0);
        ChapterCapture capture;
        doc->EarthP()->PrintOut(0, 0, edition, "  地震力の算定");
        findings = ErrCollector() ? ErrCollector()->GetErrMsg(0) : "";
        // The pages recorded so far and the one open.
        std::string texts;
        const PrintLibrary& lib = capture.engine->Library();
        std::vector<PrintPage> pages = lib.Document().pages;
        pages.push_back(lib.CurrentPage());
        for (const PrintPage& page : pages)
            for (const auto& i : page.items)
                if (const auto* t = std::get_if<PrintTextItem>(&i)) texts += t->text + "\n";
        return texts;
    }
    static bool Has(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }

    TempDir dir, work_;
    std::string savedWork_;
};

TEST_F(LopsidedHouseTest, RequiredEccentricityIsWorkedOutInEveryEdition) {
    // Editions 2 and 4 always; 1 and 3 for the torsion options 0 to 2.
    for (int16_t edition : {1, 2, 3, 4}) {
        SCOPED_TRACE(edition);
        std::string findings;
        const std::string chapter = SeismicChapter(edition, "0,0,0,0", "0", findings);
        EXPECT_EQ(Document()->CalcCondition_Hensin(0), 1);
        EXPECT_TRUE(Has(chapter, "方向別最大ねじり補正係数を考慮して検討する")) << chapter;
        // The roof and the walls stand symmetric: the centre of gravity
        // lies on the plan's centre (1.82, 1.365 from the origin) but for
        // the walls' own weights.
        const double gx = Document()->Ejuryo()->JyuusinX(1), gy = Document()->Ejuryo()->JyuusinY(1);
        EXPECT_NEAR(gx, 1.82, 0.002);
        EXPECT_NEAR(gy, 1.365, 0.01);
        const Hand h = HandCalculation(gx, gy);
        EXPECT_DOUBLE_EQ(h.rey, 0.243);
        EXPECT_DOUBLE_EQ(h.alphaEast, 1.236);
        // Both ratios, and the east line's factor on the Y walls' strength
        // 10.237 * 1960 = 20065 N.
        for (double re : {h.rex, h.rey})
            EXPECT_TRUE(Has(chapter, "1F : Re = " + FormatNumber(re, "0.000"))) << re << "\n" << chapter;
        const std::string east = " * " + FormatNumber(h.alphaEast, "0.000") + " / 20065 = ";
        EXPECT_TRUE(Has(chapter, east)) << east << "\n" << chapter;
    }
}

TEST_F(LopsidedHouseTest, SwitchReallyOffPrintsNoTorsionCheckAndCo03IsNotJudged) {
    for (int16_t edition : {1, 3}) {
        SCOPED_TRACE(edition);
        std::string findings;
        const std::string chapter = SeismicChapter(edition, "0,0,0,0", "3", findings);
        EXPECT_EQ(Document()->CalcCondition_Hensin(0), 0);
        for (const char* claim : {"ねじり補正係数", "Fe値", "Re =", " * 1.000"})
            EXPECT_FALSE(Has(chapter, claim)) << claim << "\n" << chapter;
        EXPECT_TRUE(Has(chapter, "標準せん断力係数 Co = 0.30")) << chapter;
        EXPECT_TRUE(Has(findings,
                        "★1 階の偏心率が計算されていないため、標準せん断力係数を0.3以上とする検討の"
                        "条件 (偏心率 0.3 以下) を確認できません。\r\n  (1F の偏心率を計算するため、"
                        "編集(E) → 設計条件(U) → 地震力の割増・剛性率 の\r\n   「地震力時の偏芯を考慮」に"
                        "ﾁｪｯｸを付けてください)"))
            << findings;
    }
    // The torsion options 0 to 2 with the switch off: nothing was worked
    // out, so the chapter claims no torsion check, factor or ratio.
    for (int16_t edition : {1, 2, 3, 4})
        for (const char* option : {"0", "1", "2"}) {
            SCOPED_TRACE(std::to_string(edition) + " option " + option);
            std::string none;
            const std::string chapter = SeismicChapter(edition, "1,0,0,0", option, none, true);
            for (const char* claim : {"ねじり補正係数", "Fe値", "∴Fe", "Re =", " * 1."})
                EXPECT_FALSE(Has(chapter, claim)) << claim << "\n" << chapter;
        }
    // Switched on, the same option judges nothing more: no finding.
    std::string findings;
    SeismicChapter(1, "1,0,0,0", "3", findings);
    EXPECT_FALSE(Has(findings, "偏心率が計算されていない")) << findings;
}

}  // namespace
}  // namespace zel::test
