// The report chapters of the wall-path steps, printed into the report job
// the caller has opened.
#include <string>

#include "common/apptype.h"
#include "common/jobmsg.h"
#include "common/vqerror.h"
#include "document/vqdezedado.h"
#include "document/wall_path.h"
#include "horizontal/mituke_chapter.h"
#include "horizontal/vqearthp.h"
#include "horizontal/vqhorizon.h"
#include "horizontal/vqwind.h"
#include "model/wooddata.h"
#include "model/zoning.h"
#include "platform/platform.h"
#include "print/chapter_job.h"
#include "print/vq_print.h"
#include "project/vqgene.h"
#include "walls/vqbendwall.h"
#include "walls/vqejiku.h"
#include "walls/vqrei46.h"

namespace zel {

namespace {

constexpr const char* kSpecSub = "　・ 耐力壁の仕様　　　　[ 耐力壁部材断面表 ]";

bool Irregular() { return gModel.ZoningSetting != 0; }
// On while a ZoneWiseRun object lives. The chapters test it to drop the parts common to the whole
// building and to honour the zone print selection.
bool ZoneWise() { return gModel.ZoneCalcOn >= 1; }
// A zone print selection (0 floor areas, 1 projected areas, 2 Article 46
// tables).
bool Selected(size_t i) { return SkipPrintFlags[i] != 0; }
bool Types24() { return CurrentAppType == 2 || CurrentAppType == 4; }

void Show(const std::string& text) { JobMsgShow(text, "", ""); }

// Takes the page reached so far and gives back the page reached after the figure, so calls can be
// chained through one page variable.
int16_t Figure(int16_t page, intptr_t window, const std::string& title, int16_t figure) {
    // No figure printer: the chapter keeps the page it reached, so what it
    // printed before the figure is not thrown away.
    return PlanFigurePrintHook ? PlanFigurePrintHook(page, window, title, figure, 0) : page;
}
// Gives 0 when there is no document or no wall object. That is not a page to carry on from, which
// is why the zone chapter filters it through keep.
int16_t SpecTable(const std::string& title, const std::string& sub, int16_t type, int16_t flag) {
    VQdezeDado* doc = Document();
    VQEJiku* walls = doc ? doc->VIVozorud() : nullptr;
    return walls ? walls->PrintWallSpecTable(title, sub, type, flag) : int16_t{0};
}
void SubHeading(const std::string& text) {
    if (ChapterTitleSetHook) ChapterTitleSetHook(text);
}
// The engine's own count, for places where pages were added without a page number coming back. It
// is 0 without an engine.
int16_t ReportPages() {
    return ChapterEngine ? static_cast<int16_t>(ChapterEngine().pageCount()) : 0;
}

// The heading of a zone's chapter: in a zone-wise run the title (first zone
// only, with a line break when asked) and the zone number.
std::string ZoneHeading(const std::string& title, bool breakAlways) {
    // The current zone counts from 0 and the printed number from 1, so zone 0 is headed No. 1.
    const std::string zone = "　ゾーニング No. " + std::to_string(gModel.CurrentZone + 1);
    if (gModel.CurrentZone != 0) return zone;
    // An empty title, or one of plain spaces only, is dropped unless breakAlways is set. With it,
    // even a title of one space is followed by the line break and the zone line.
    if (breakAlways || title.find_first_not_of(' ') != std::string::npos)
        return title + "\r\n" + zone;
    return zone;
}

}  // namespace

// Prints the Article 46 chapter and returns the page reached, each part starting where the one
// before stopped. A zone-wise run leaves out the wall specification and prints the area and table
// parts only if selected; any other run prints them all.
int16_t Rei46ChapterPrint(const std::string& title, intptr_t window) {
    VQdezeDado* doc = Document();
    if (!doc) return 0;
    int16_t p = 0;
    if (!ZoneWise()) {
        Show("耐力壁の仕様出力中...");
        p = SpecTable(title, "　(1) 耐力壁の仕様　　　　[ 耐力壁部材断面表 ]", 1, 1);
    }
    Show("耐力壁の配置図出力中...");
    const std::string layout = "　・ 耐力壁の配置と有効壁長 Ld の算定";
    // Regular plans use numbered headings. For irregular plans a given title goes on the figure
    // and the layout text becomes the sub-heading; with an empty title the layout text goes on the
    // figure itself. The combined step can bring an empty title here, as WallCalcPrint has no
    // default for it.
    if (!Irregular()) {
        p = Figure(p, window, "　(2) 耐力壁の配置と有効壁長 Ld の算定", 4);
    } else if (!title.empty()) {
        SubHeading(layout);
        p = Figure(p, window, title, 4);
    } else {
        p = Figure(p, window, layout, 4);
    }
    VQRei46* rei = doc->Rei46();
    if (!ZoneWise() || Selected(1)) {
        Show("見付図出力中...");
        // The flag goes in negated, so 1 is passed as -1; without the Article 46 object it is 0.
        p = MitukePrint(static_cast<int16_t>(-(rei ? rei->MitukeZuFlag() : 0)), window, p,
                        ZoneWise() ? "　・ 見付面積の算定" : "　見付面積の算定");
    }
    if (!ZoneWise() || Selected(0)) {
        Show("令46床面積出力中...");
        p = Figure(p, window, Irregular() ? "　・ 床面積の算定" : "　(4) 床面積の算定", 2);
    }
    // Leaving here also skips the wall ratios below, which a zone-wise run does not print in any
    // case.
    if (ZoneWise() && !Selected(2)) return p;
    Show("令46 地震力・風圧力に対する必要壁量出力中...");
    if (rei) p = rei->ReiTable(p, window, Irregular() ? "　・ 令46条に定める壁量の算定" : "");
    // A three-storey project has no conventional print, where the
    // four-division result stands otherwise: it follows the Article 46
    // tables, and its failing wall ratios go to the command's messages.
    if (Types24() && !ZoneWise() && gModel.StoreyCount >= 3) {
        Show("壁率比計算中...");
        // The ratios are calculated before their figure is drawn. The wall-ratio chapter prints
        // the same figure without this call because its step has already made it.
        if (VQEJiku* walls = doc->VIVozorud()) walls->KaberituCalc();
        Show("壁率比図出力中...");
        p = Figure(p, window, "　(5) 壁率比の算定", -13);
    }
    return p;
}

// Zone version of the Article 46 chapter. It differs from Rei46ChapterPrint in telling the user,
// through an information message, about each part the print selection leaves out, and in having no
// wall-ratio figure.
int16_t Rei46ZoneChapterPrint(const std::string& title, intptr_t window) {
    VQdezeDado* doc = Document();
    if (!doc) return 0;
    int16_t p = 0;
    std::string heading = title;
    if (ZoneWise()) {
        // With false, a blank title gives the zone line alone, and zones after the first never
        // repeat the title.
        heading = ZoneHeading(title, false);
    } else {
        Show("耐力壁の仕様出力中...");
        p = SpecTable(heading, kSpecSub, 1, 1);
    }
    Show("耐力壁の配置図出力中...");
    // Set before the figure because the figure's own title is taken up by the chapter or zone
    // heading.
    SubHeading("　　・ 耐力壁の配置と有効壁長 Ld の算定");
    p = Figure(p, window, heading, 4);
    VQRei46* rei = doc->Rei46();
    if (ZoneWise() && !Selected(1)) {
        ErrInfoMsg("ゾーニング別見付面積の算定 省略設定");
    } else {
        Show("見付図出力中...");
        p = MitukePrint(static_cast<int16_t>(-(rei ? rei->MitukeZuFlag() : 0)), window, p,
                        "　　・ 見付面積の算定");
    }
    if (ZoneWise() && !Selected(0)) {
        ErrInfoMsg("ゾーニング別床面積の算定 省略設定");
    } else {
        Show("床面積出力中...");
        p = Figure(p, window, "　　・ 床面積の算定", 2);
    }
    if (ZoneWise() && !Selected(2)) {
        ErrInfoMsg("ゾーニング別令46条に定める壁量の算定 省略設定");
    } else {
        Show("令46 地震力・風圧力に対する検討表出力中...");
        if (rei) p = rei->ReiTable(p, window, "　　・ 令46条に定める壁量の算定");
    }
    return p;
}

// Starts at page 0 with the weight figure, then hands the page reached to the storey shear print.
// Without an earthquake object the figure's page is the result.
int16_t SeismicChapterPrint(const std::string& title, intptr_t window) {
    VQdezeDado* doc = Document();
    if (!doc) return 0;
    Show("重量計算図出力中...");
    const int16_t p = Figure(0, window, title, 3);
    Show("地震層せん断力出力中...");
    const std::string sub = std::string(Irregular() ? "　・" : "") +
                            "地震層せん断力の算定と許容耐力に対する検定比の算定";
    return doc->EarthP() ? doc->EarthP()->PrintOut(p, window, CurrentAppType, sub) : p;
}

int16_t WallLengthChapterPrint(const std::string& title, intptr_t window) {
    VQdezeDado* doc = Document();
    if (!doc) return 0;
    Show("耐力壁長出力中...");
    // The table type follows the application type here, where the Article 46 chapters pass a fixed
    // 1 and the zone chapter a fixed 4.
    int16_t p = SpecTable(title, "", CurrentAppType, 1);
    p = Figure(p, window, title, 6);
    std::string t = title;
    // The same condition makes the data check of this step include the quasi-bearing walls. The
    // suffix is added to a copy of the title, so it marks only the value table and figure 16.
    if (doc->CalcCondition_V(0) == 1) {
        t += "(準耐力壁)";
        // Application type 3 gets no value table but still gets the figure below.
        if (CurrentAppType != 3 && doc->VIVozorud()) {
            int16_t mode = 1;
            p = static_cast<int16_t>(doc->VIVozorud()->PEwallValuePrint(p, window, mode, t));
        }
        p = Figure(p, window, t, 16);
    }
    if (Types24()) {
        Show("鉛直構面の応力図・検定比図出力中...");
        p = Figure(
            p, window,
            std::string(gModel.ZoningSetting > 0 ? "　・" : "") + "鉛直構面の応力図・検定比図", 7);
    }
    // The page reached, as every chapter gives it.
    return p;
}

// Needs the diaphragm object: without it the chapter gives 0 and prints nothing.
int16_t DiaphragmChapterPrint(const std::string& title, intptr_t window) {
    VQdezeDado* doc = Document();
    zel::VQHorizon* h = doc ? doc->VQHorizon() : nullptr;
    if (!h) return 0;
    Show("水平構面仕様出力中...");
    int16_t order = -1;
    h->SiyouPrint(true, title, order);
    // The page to carry on from is taken from the legend, which comes after the specification.
    int16_t p = h->KoumenHanrei();
    Show("水平構面配置図出力中...");
    p = Figure(p, window, "水平構面配置図", 5);
    // Any value but 0 ends the chapter after the specification and the layout. The diaphragm step
    // runs its detailed calculation only for 0, so beyond this point there would be no new results
    // to print.
    if (doc->CalcCondition_Horizon() != 0) return p;
    Show("水平構面地震力に対する検討出力中...");
    // The third argument picks the load: 1 for the earthquake and 2 for the wind.
    p = h->PrintOut(p, window, 1, "(1) 地震力に対する検討", "");
    Show("水平構面風圧力に対する検討出力中...");
    p = h->PrintOut(p, window, 2, "(2) 風圧力に対する検討", "");
    Show("水平構面応力図・検定比図出力中...");
    return Figure(p, window, "水平構面の応力図・検定比図", 8);
}

// Prints the vertical and horizontal plane checks of one zone, or of the whole plan outside a
// zone-wise run. Specifications and the stiffness reduction of walls on beams are printed only
// outside a zone-wise run, since they do not belong to a single zone.
int16_t WallZoneChapterPrint(const std::string& title, intptr_t window) {
    VQdezeDado* doc = Document();
    if (!doc) return 0;
    zel::VQHorizon* h = doc->VQHorizon();
    int16_t p = 0;
    // Keeps the last real page when a part printed nothing. With p at 5, a result of 0 leaves it
    // at 5, while a result of 7 moves it on.
    auto keep = [&p](int16_t page) {
        if (page > 0) p = page;
    };
    std::string heading = title;
    if (ZoneWise()) {
        // With true, the first zone always gets the title and a line break, even when the title is
        // blank.
        heading = ZoneHeading(title, true);
    } else {
        Show("耐力壁の仕様出力中...");
        // Types 2 and 4 always print the wall specification, other types only when this condition
        // is 1.
        if (Types24() || doc->CalcCondition_V(5) == 1) keep(SpecTable(heading, kSpecSub, 4, 1));
        Show("水平構面仕様出力中...");
        if (h) {
            int16_t order = -1;
            h->SiyouPrint(true, "　・ 水平構面の仕様", order);
            keep(h->KoumenHanrei());
        }
        const VQGene* gene = doc->Gene();
        // Walls on beams matter once a storey lies above the starting one. With two storeys and a
        // start at 1 the part is printed; with a single storey starting at 1 it is printed only if
        // condition 4 is 1.
        if (Types24() && gene &&
            (gene->StartKai() < gModel.StoreyCount || doc->CalcCondition_V(4) == 1)) {
            Show("耐力壁の剛性低減率出力中...");
            heading = "　・ 梁上に載る耐力壁の剛性低減率の検討";
            // Its pages do not carry on: the next figure starts from the
            // engine's page count.
            if (VQBendWall* bend = doc->BendWall()) bend->BendEWallCalc(p, window, heading, "");
        }
    }
    Show("地震力用重量出力中...");
    SubHeading("　　・ 地震力用重量の算定 および 重心位置の算定");
    keep(ReportPages());
    // Number of pages before the weight figure. With 7 pages it is 7, which is also the zero-based
    // index of the first page added from here on, and the corrected-weight lines use it to find
    // the weights.
    const std::size_t weightsFrom =
        ChapterEngine ? ChapterEngine().Library().Document().pages.size() : 0;
    keep(Figure(p, window, heading, 3));
    // Corrected weights in force: said below the weights of the zone.
    if (const std::vector<std::string> lines =
            doc->EarthP() ? doc->EarthP()->CorrectedWeightsLines() : std::vector<std::string>();
        ChapterEngine && !lines.empty()) {
        ChapterEngine().SetFontSize(9);
        ChapterEngine().OutLinesKept(lines, kPrintBlack, weightsFrom);
        // The lines return no page number, so the count is read again in case they ran on to a new
        // page.
        keep(ReportPages());
    }
    Show("風圧力出力中...");
    if (h)
        keep(h->WindZonePrintOut(p, window,
                                 doc->CalcCondition_Hensin(1) != 0
                                     ? "　　・ 風圧力の算定 および 重心位置の算定"
                                     : "　　・ 風圧力の算定"));
    Show("耐力壁長出力中...");
    keep(Figure(p, window, "　　・ 加力方向別耐力壁の耐力と偏心率の算定", 6));
    Show("地震層せん断力出力中...");
    if (doc->EarthP())
        keep(doc->EarthP()->PrintOut(p, window, CurrentAppType,
                                     "　　・ 地震層せん断力の算定と地震力に対する検定比"));
    if (doc->Wind())
        doc->Wind()->PrintOut(p, window, CurrentAppType,
                              "　　・ 風圧力の許容耐力に対する検定比の算定");
    Show("鉛直構面応力図・検定比図出力中...");
    keep(Figure(p, window, "　　・ 鉛直構面応力図および検定比図", 7));
    // Same cut as in DiaphragmChapterPrint: without the detailed diaphragm calculation the chapter
    // ends with the vertical planes.
    if (doc->CalcCondition_Horizon() != 0) return p;
    Show("水平構面配置図出力中...");
    keep(Figure(p, window, "　　・ 水平構面配置図", 5));
    if (h) {
        Show("水平構面地震力に対する検討出力中...");
        keep(h->PrintOut(p, window, 1, "　　・ 地震力に対する検討", ""));
        Show("水平構面風圧力に対する検討出力中...");
        keep(h->PrintOut(p, window, 2, "　　・ 風圧力に対する検討", ""));
    }
    Show("水平構面応力図・検定比図出力中...");
    keep(Figure(p, window, "　　・ 水平構面の応力図・検定比図", 8));
    return p;
}

// Draws only. The ratios must have been calculated beforehand, which the wall-ratio step does
// before WallCalcPrint is called.
int16_t WallRatioChapterPrint(const std::string& title, intptr_t window) {
    Show("壁率比図出力中...");
    return Figure(0, window, title, -13);
}

int16_t ColmHardwareChapterPrint(const std::string& title, intptr_t window) {
    Show("柱金物出力中...");
    return Figure(0, window, title, 12);
}

// Fills in a default heading if none is given, then prints the chapter of the step. A step without
// a chapter gives 0. The combined step has no default heading, so its empty title goes through to
// the chapter as it is.
int16_t WallCalcPrint(int16_t step, const std::string& title) {
    std::string t = title;
    if (t.empty()) {
        switch (step) {
            case wallstep::kRei46:
                t = Irregular() ? "　2. 令46条のゾーン別検討" : "　2. 令46条の検討";
                break;
            case wallstep::kSeismic:
                t = "地震荷重の検討";
                break;
            case wallstep::kWallLength:
                t = "耐力壁長の計算";
                break;
            case wallstep::kDiaphragm:
                t = std::string(gModel.ZoningSetting > 0 ? "　・" : "") +
                    "水平構面と横架材端部接合部の引張耐力の検討";
                break;
            case wallstep::kRei46Zone:
                t = "令46条のゾーン別検討";
                break;
            case wallstep::kWallZone:
                t = "鉛直構面・水平構面のゾーン別検討";
                break;
            case wallstep::kWallRatio:
                t = "壁率比の検討";
                break;
            case wallstep::kColmHardware:
                t = "柱の仕口金物の選定";
                break;
            default:
                break;
        }
    }
    // Set by CalcJobStart and 0 outside a job.
    const intptr_t window = CalcJobWindow();
    Show("印刷中...");
    switch (step) {
        case wallstep::kRei46:
            return Rei46ChapterPrint(t, window);
        case wallstep::kSeismic:
            return SeismicChapterPrint(t, window);
        case wallstep::kWallLength:
            return WallLengthChapterPrint(t, window);
        case wallstep::kDiaphragm:
            return DiaphragmChapterPrint(t, window);
        case wallstep::kRei46Zone:
            return Rei46ZoneChapterPrint(t, window);
        case wallstep::kWallZone:
            return WallZoneChapterPrint(t, window);
        case wallstep::kWallRatio:
            return WallRatioChapterPrint(t, window);
        case wallstep::kColmHardware:
            return ColmHardwareChapterPrint(t, window);
        case wallstep::kRei46AndWallZone:
            Rei46ChapterPrint(t, window);
            // The result is the page of the zone chapter alone, which starts its own count from 0.
            return WallZoneChapterPrint(" ", window);
        default:
            return 0;
    }
}

// Appends a text box to the report, on the current page if it fits and on a new one if not, and
// returns the page count. It does nothing without an engine.
int16_t SummaryChapterPrint(const std::string& title, const std::string& text) {
    if (!ChapterEngine) return 0;
    VqPrint& p = ChapterEngine();
    // Set before measuring, so that the height tested below is that of the text as printed.
    p.SetFontSize(9);
    float w = 0, h = 0;
    p.GetTextSize(text, w, h);
    // A gap of 10 is kept above the text. With a print area of 280 and content down to 200, a text
    // 60 high ends at 270 and starts at 210; one 75 high would end at 285 and moves to a new page.
    if (p.CurrentMaxY() + h + 10 > p.PrintAreaY())
        p.EndPage();
    else
        p.SetCurrentY(p.CurrentMaxY() + 10);
    // Comes after the page decision, so the marker falls on the page that takes the text.
    p.PageMarker(title, 0, 1);
    p.OutPutBox(0, p.CurrentY(), text);
    p.EndPage();
    return static_cast<int16_t>(p.pageCount());
}

// ---- zone-wise drivers ----

namespace {

// One more than the stored count, so a count of 2 gives three passes, numbered 1 to 3 as
// ZoneCurrentSet is called.
int16_t Zones1() { return static_cast<int16_t>(gModel.ZoneCount + 1); }

// Goes on after a failed zone, so the findings of the later zones are reported in the same pass.
// The last zone is left as the current one.
int16_t EveryZoneCheck(int16_t step) {
    int16_t passed = 0;
    for (int16_t n = 1; n <= Zones1(); ++n) {
        ZoneCurrentSet(n);
        if (WallCalcDataCheck(step) == 1) ++passed;
    }
    return passed == Zones1() ? int16_t{1} : int16_t{0};
}

// The zone-wise flag on for the life of the object.
struct ZoneWiseRun {
    ZoneWiseRun() { gModel.ZoneCalcOn = 1; }
    ~ZoneWiseRun() { gModel.ZoneCalcOn = 0; }
};

}  // namespace

int16_t ZoneRei46DataCheckAll() { return EveryZoneCheck(wallstep::kRei46Zone); }
int16_t ZoneWallDataCheckAll() { return EveryZoneCheck(wallstep::kWallZone); }

// Calculates and prints every zone in turn. Results of single zones are not counted; the return
// value is the page count of the whole report.
int16_t ZoneRei46CalcAll(const std::string& title) {
    ZoneWiseRun run;
    for (int16_t n = 1; n <= Zones1(); ++n) {
        ZoneCurrentSet(n);
        // WallCalcRun takes the flag by reference, so each zone gets a fresh variable set to
        // print.
        int16_t print = 1;
        WallCalcRun(wallstep::kRei46Zone, print, title);
    }
    return ReportPages();
}

// Like ZoneRei46CalcAll but with a verdict: a failed zone does not stop the others, yet it makes
// the result 0 and suppresses the closing summary.
int16_t ZoneWallCalcAll(const std::string& title) {
    ZoneWiseRun run;
    // Must come before the loop; inside it, each zone would reset what the earlier ones left.
    ZoneRatioReset();
    int16_t passed = 0;
    for (int16_t n = 1; n <= Zones1(); ++n) {
        ZoneCurrentSet(n);
        int16_t print = 1;
        // Only a positive page counts as passed. WallCalcRun gives 0 for a failed step and -1 for
        // one that calculated without printing.
        if (WallCalcRun(wallstep::kWallZone, print, title) > 0) ++passed;
    }
    if (passed != Zones1()) return 0;
    SpecialShapeSummary();
    return ReportPages();
}

}  // namespace zel
