/*
 * Turns a chapter code and its row in the report's chapter list into the calls that produce the
 * chapter. The two entry points at the end pack the dialog, start page and row titles into a Row
 * and hand it to Ikkan or Zai, two switches that give some codes different titles, figures or
 * preliminary calculations. A branch runs the calculations it needs first, since figures and
 * tables draw on their results, and returns the printer's result. A missing calculation object, a
 * failed preliminary step or an unknown code gives 0, and the horizontal checks give -1 when the
 * calculation condition leaves them out. Steps can also be recorded in a trace shared by both
 * paths.
 */
#include "report/chapter_dispatch.h"

#include <algorithm>
#include <utility>

#include "common/apptype.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "document/calc_data_check.h"
#include "document/vqdezedado.h"
#include "document/wall_path.h"
#include "horizontal/mituke_chapter.h"
#include "horizontal/mituke_model.h"
#include "horizontal/vqearthp.h"
#include "horizontal/vqhorizon.h"
#include "horizontal/vqwind.h"
#include "horizontal/wind_force.h"
#include "loads/beam_checks.h"
#include "members/vqbeam.h"
#include "members/vqcolm.h"
#include "members/vqmoya.h"
#include "members/vqneda.h"
#include "members/vqtaruki.h"
#include "model/extents.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "print/chapter_job.h"
#include "print/vq_print.h"
#include "project/project_file.h"
#include "project/vqgene.h"
#include "report/assumed_loads_print.h"
#include "report/beam_table_print.h"
#include "report/colm_axial_print.h"
#include "report/design_policy.h"
#include "report/figures/plan_figure.h"
#include "report/general_chapter.h"
#include "report/jikugumi.h"
#include "report/jikuryoku_out.h"
#include "report/materials_section.h"
#include "report/open_print_job.h"
#include "report/report_pages.h"
#include "report/sill_anchor.h"
#include "report/wood_print.h"
#include "specs/vqshd.h"
#include "walls/vqbendwall.h"
#include "walls/vqejiku.h"
#include "walls/vqejuryo.h"
#include "walls/vqrei46.h"

namespace zel {

namespace {

// Recording only adds a note: calculations and printers run in the same way whether this is on or
// off.
bool gTraceOn = false;
std::vector<DispatchCall> gTrace;

// Notes a step by name with the titles and numbers that tell one call from another. The start is
// written as 0 where the call takes no start page. Many branches note the step before testing the
// document or its object, so an entry shows that the branch was reached, not that the object
// existed.
void Trace(const char* name, int16_t start, std::vector<std::string> texts,
           std::vector<int64_t> args = {}) {
    if (gTraceOn) gTrace.push_back({name, start, std::move(texts), std::move(args)});
}

// What every row's printer is given.
struct Row {
    // Held by reference, as is the start page, so a Row must not outlive the entry point call that
    // made it.
    const WoodPrint& dlg;
    // The caller's own variable: a printer that moves the start page moves it for the caller too,
    // as BeamTableChapterPrint does between two table files.
    int16_t& start;
    std::string T;  // the row's title
    std::string H;  // the title of the row above
    intptr_t window;
    // May be null; the helpers and branches test it before use and fall back to 0, -1 or an empty
    // text.
    VQdezeDado* doc;
    int16_t appType;
};

// Builds the row's context; an index outside the list leaves the titles empty instead of reading
// past the end. Row 0 has a title but no heading above it, and row -1 has neither.
Row MakeRow(const WoodPrint& dlg, int16_t& start, int16_t row) {
    const ChapterList& list = dlg.List();
    Row r{dlg, start, "", "", dlg.window, Document(), CurrentAppType};
    if (row >= 0 && size_t(row) < list.size()) r.T = ChapterTitle(list[size_t(row)].text);
    // The bound is one wider than for the row's own title because the entry read is row - 1: with
    // 5 entries, row 5 still gets the title of entry 4 here while T stays empty.
    if (row >= 1 && size_t(row) <= list.size()) r.H = ChapterTitle(list[size_t(row) - 1].text);
    return r;
}

bool Zoned() { return gModel.ZoningSetting != 0; }
// The outline plan is printed for a building larger than 11 m by 20 m, as
// drawn now: the extent kept from an earlier figure may be of another plan.
bool OutlinePlanWanted() {
    int16_t ax = 0, ay = 0;
    // Called for the extents it refreshes in gModel, which the next line reads; the two output
    // arguments are not used.
    PlanExtentCalc(ax, ay);
    // One side over its limit is enough: 12 m by 5 m gives the plan, exactly 11 m by 20 m does
    // not.
    return gModel.ExtentSpanX > 11.0f || gModel.ExtentSpanY > 20.0f;
}
// True when the calculation condition switches the horizontal checks off; without a document it is
// false, so the callers go on and meet the missing object themselves.
bool DiaphragmOmitted(const Row& r) { return r.doc && r.doc->CalcCondition_Horizon() != 0; }

// Common way to the plan figures, with the kind number choosing the drawing. The kind and
// firstOnly go into the trace, which is how figures with the same title can be told apart there.
int16_t Figure(const Row& r, const std::string& title, int16_t kind, int16_t firstOnly = 0) {
    Trace("PrintPlanFigure", r.start, {title}, {kind, firstOnly});
    return PrintPlanFigure(r.start, r.window, title, kind, firstOnly);
}
// The weight figure; while corrected weights are in force, the line that
// says so and what they replace stands below its last storey.
int16_t WeightsFigure(const Row& r, const std::string& title) {
    // Must be taken before the figure prints: it marks the first page the figure adds, and the
    // correction lines are later placed with that page as their lower bound.
    const std::size_t pageFrom = ReportPrintEngine().Library().Document().pages.size();
    const int16_t res = Figure(r, title, 3);
    const VQEarthP* e = r.doc ? r.doc->EarthP() : nullptr;
    const std::vector<std::string> lines = e ? e->CorrectedWeightsLines() : std::vector<std::string>();
    // Without a printed figure there is nothing for the lines to stand below, so a result of 0 or
    // less goes back unchanged.
    if (res <= 0 || lines.empty()) return res;
    VqPrint& p = ReportPrintEngine();
    const int32_t before = p.pageCount();
    p.SetFontSize(9);
    p.OutLinesKept(lines, kPrintBlack, pageFrom);
    // The figure's result was fixed before the lines went out, so pages they add are counted on
    // top: a result of 12 with the page count going from 12 to 13 becomes 13.
    return static_cast<int16_t>(res + (p.pageCount() - before));
}
void ChapterTitleSet(const std::string& title) {
    Trace("SetChapterTitle", 0, {title});
    SetChapterTitle(title);
}
// Passes on whether a calculation chapter succeeded, 1 or 0. The hook is optional; with none set,
// the flag only reaches the trace.
void HorizonCalcFlagSet(int16_t flag) {
    Trace("HorizonCalcFlag", 0, {}, {flag});
    if (HorizonCalcFlagHook) HorizonCalcFlagHook(flag);
}
// The two titles are the heading and the sub-heading; an empty second one is how Zai prints the
// table with a single title. The table takes no start page, so the trace has 0.
int16_t WallSpecTable(const Row& r, const std::string& a, const std::string& b) {
    Trace("PrintWallSpecTable", 0, {a, b}, {r.appType, 1});
    VQEJiku* walls = r.doc ? r.doc->VIVozorud() : nullptr;
    return walls ? walls->PrintWallSpecTable(a, b, r.appType, 1) : int16_t{0};
}
int16_t Jikugumi(const Row& r) {
    Trace("PrintJikugumiZu", r.start, {"", r.T}, {0});
    return JikuGumi().PrintJikugumiZu(r.start, r.window, "", 0, r.T);
}
int16_t AssumedLoads(const Row& r, const std::string& title) {
    Trace("PrintAssumedLoads", r.start, {title});
    return PrintAssumedLoads(r.start, title);
}
int16_t ResultPage() {
    Trace("PrintResultPage", 0, {});
    return PrintResultPage();
}
// Any code other than the kZoneRei46 one runs the wall study, so callers must pass only the two
// zone codes.
int16_t ZoneStudy(const Row& r, int16_t code) {
    if (code == chapter::kZoneRei46) {
        Trace("ZoneRei46CalcAll", 0, {r.T});
        return ZoneRei46CalcAll(r.T);
    }
    Trace("ZoneWallCalcAll", 0, {r.T});
    return ZoneWallCalcAll(r.T);
}

// ---- the calculations run first ----
int16_t EJikuCalc(const Row& r, int16_t calcType, int16_t printFlag, int16_t mode) {
    Trace("VQEJiku.Calc", 0, {}, {calcType, printFlag, mode});
    VQEJiku* j = r.doc ? r.doc->VIVozorud() : nullptr;
    // A missing wall object answers -1, so that callers testing for a negative result treat it
    // like a failed calculation.
    return j ? j->Calc(calcType, printFlag, mode) : int16_t{-1};
}
// The floor areas must be there for every wooden storey.
bool YukaCalcDone(const Row& r) {
    Trace("VQEJiku.YukaCalc", 0, {}, {0});
    VQEJiku* j = r.doc ? r.doc->VIVozorud() : nullptr;
    // The count must match the storeys from the first wooden one up to the top, both included:
    // with 3 storeys and the first wooden one at 2, YukaCalc has to return 2. A shorter count
    // stops the floor area figure.
    return j && j->YukaCalc(0) == gModel.StoreyCount - gModel.FirstWoodStorey + 1;
}
// Hands the wall data over to the horizontal calculation, so it has to run before the VQHorizon
// call that uses it. Without a wall object nothing is handed over and no error is returned.
void SetToHorizon(const Row& r, int16_t sendType) {
    Trace("VQEJiku.SetToHorizon", 0, {}, {sendType});
    if (VQEJiku* j = r.doc ? r.doc->VIVozorud() : nullptr) j->SetToHorizon(sendType);
}
std::string WindForce(const Row& r) {
    Trace("WindForceCalc", 0, {}, {r.appType});
    return WindForceCalc(r.appType);
}
// The projected-area chapter with the dialog's figure switch.
int16_t Mituke(const Row& r, bool modelOnlyWithFigures) {
    const int16_t flag = r.dlg.out.MitukeZuFlag;
    // With modelOnlyWithFigures the model is rebuilt only when the dialog's switch is above 0;
    // without it the model is rebuilt every time, even if no figures are wanted.
    if (!modelOnlyWithFigures || flag > 0) {
        Trace("MitukeModelMake", 0, {});
        MitukeModelMake();
    }
    // The switch goes to the printer with its sign turned: 1 is passed as -1, and 0 stays 0.
    Trace("MitukePrint", r.start, {r.T}, {int16_t(-flag)});
    return MitukePrint(int16_t(-flag), r.window, r.start, r.T);
}
int16_t ReiTable(const Row& r) {
    Trace("VQRei46.ReiTable", r.start, {r.T});
    VQRei46* rei = r.doc ? r.doc->Rei46() : nullptr;
    return rei ? rei->ReiTable(r.start, r.window, r.T) : int16_t{0};
}
int16_t WindZone(const Row& r, intptr_t window) {
    // The trace keeps 1 or -1 for the sign convention rather than the handle, which differs from
    // run to run. A window of 0 is its own negative and so is noted as 1 on both paths.
    Trace("VQHorizon.WindZonePrintOut", r.start, {r.T}, {window == r.window ? 1 : -1});
    zel::VQHorizon* h = r.doc ? r.doc->VQHorizon() : nullptr;
    return h ? h->WindZonePrintOut(r.start, window, r.T) : int16_t{0};
}
int16_t EarthP(const Row& r) {
    Trace("VQEarthP.PrintOut", r.start, {r.T}, {r.appType});
    VQEarthP* e = r.doc ? r.doc->EarthP() : nullptr;
    return e ? e->PrintOut(r.start, r.window, r.appType, r.T) : int16_t{0};
}
int16_t Wind(const Row& r) {
    Trace("VQWind.PrintOut", r.start, {r.T}, {r.appType});
    VQWind* w = r.doc ? r.doc->Wind() : nullptr;
    return w ? w->PrintOut(r.start, r.window, r.appType, r.T) : int16_t{0};
}
int16_t HorizonCheck(const Row& r, int16_t ew) {
    // Answers -1 rather than 0, which keeps a check left out by the calculation condition apart
    // from one that had no object to print it. It returns before the trace, so an omitted check
    // leaves no entry.
    if (DiaphragmOmitted(r)) return -1;
    Trace("VQHorizon.PrintOut", r.start, {r.T, ""}, {ew});
    zel::VQHorizon* h = r.doc ? r.doc->VQHorizon() : nullptr;
    return h ? h->PrintOut(r.start, r.window, ew, r.T, "") : int16_t{0};
}

// The chapter with its code, heading and bookmark printed by the dispatcher.
int16_t OwnHeading(const Row& r) {
    // Prints the row's title as a heading line at the current height. It returns 1 to say that
    // something was printed, not a page count; without an engine it returns 0.
    Trace("OwnHeading", r.start, {r.T});
    if (!ChapterEngine) return 0;
    VqPrint& p = ChapterEngine();
    const std::string t = TrimText(r.T);
    // Kept from before the line is printed, because printing may move the position and the
    // bookmark has to point at the heading itself.
    const float y = p.CurrentY();
    p.OutOneLine(0, y, t);
    // The bookmark gets the title untrimmed, while the printed line uses the trimmed one.
    p.PageMarker(r.T, y, -1);
    p.SetCurrentY(p.CurrentY() + 2);
    return 1;
}

// ---- beam allowable-load tables, columns, hardware ----
int16_t HardwareDetailed(const Row& r, int16_t start, intptr_t window, const std::string& title) {
    // The wall data must reach the horizontal calculation before SHDCalc works on it. The start
    // page is a copy here, so a change made by SHDCalc does not reach the caller.
    SetToHorizon(r, 1);
    Trace("VQHorizon.SHDCalc", start, {title});
    zel::VQHorizon* h = r.doc ? r.doc->VQHorizon() : nullptr;
    return h ? h->SHDCalc(start, window, title) : int16_t{0};
}

// In this switch several chapters calculate for themselves before printing, and codes 15, 16 and
// 17 also report their success through HorizonCalcFlagSet.
int16_t Ikkan(Row& r, int16_t code, int16_t printType) {
    switch (code) {
        case 3: {
            Trace("PrintBuildingOutline", r.start, {r.H, r.T}, {printType});
            // The row above supplies the heading and this row the sub-heading. Each figure that
            // follows replaces the result, so the value returned is that of the last part printed.
            int16_t res = PrintBuildingOutline(r.start, printType, r.H, r.T);
            if (OutlinePlanWanted()) res = Figure(r, "　　概略平面図", -4);
            if (Zoned()) res = Figure(r, "　　ゾーン区画図", -1, 1);
            return res;
        }
        case 4:
            Trace("PrintDesignPolicy", r.start, {r.T});
            return PrintDesignPolicy(r.start, r.T);
        case 5:
            Trace("PrintMaterials", r.start, {r.T});
            return PrintMaterials(r.start, r.T);
        case 6:
            return AssumedLoads(r, r.T);
        case 7:
            return Figure(r, r.T, 1);
        case 47:
            return Jikugumi(r);
        case 10:
        case 34:
            // The table prints its sub-heading from the second character on:
            // given the row as listed, it keeps the row's level.
            return WallSpecTable(r, r.H, "　" + r.T);
        case 11:
            // The walls are calculated anew before the figure is drawn, and a negative result
            // leaves the figure out. Zai draws the same figure kind without this step.
            if (EJikuCalc(r, 0, 0, 0) < 0) return 0;
            return Figure(r, r.T, 4);
        case 12:
            return Mituke(r, false);
        case 13:
            if (!YukaCalcDone(r)) return 0;
            return Figure(r, r.T, 2);
        case 14: {
            Trace("VQRei46.Calc", 0, {}, {0, 0});
            VQRei46* rei = r.doc ? r.doc->Rei46() : nullptr;
            // Only a result of 0 lets the table print; otherwise it would show values of a
            // calculation that did not finish.
            if (!rei || rei->Calc(0) != 0) return 0;
            return ReiTable(r);
        }
        case 58: {
            Trace("VQEJiku.PEwallValuePrint", r.start, {r.T}, {1});
            VQEJiku* j = r.doc ? r.doc->VIVozorud() : nullptr;
            // Mode and title are passed as local variables, so whatever the printer does to them
            // leaves the row unchanged.
            int16_t mode = 1;
            std::string title = r.T;
            return j ? int16_t(j->PEwallValuePrint(r.start, r.window, mode, title)) : int16_t{0};
        }
        case 39: {
            int16_t res = 0;
            const VQGene* gene = r.doc ? r.doc->Gene() : nullptr;
            // A mixed structure counts only together with condition 4 set to 1 or Mix2Flor() equal
            // to 1.
            const bool mixed = gModel.MixStructureKind != 0 &&
                               ((r.doc && r.doc->CalcCondition_V(4) == 1) ||
                                (gene && gene->Mix2Flor() == 1));
            // Needs a wooden storey above the first wooden one: with the first at 1, two storeys
            // pass (1 < 2) and a single storey does not (1 < 1), unless the mixed case applies.
            if (gModel.FirstWoodStorey < gModel.StoreyCount || mixed) {
                Trace("VQBendWall.BendEWallCalc", r.start, {r.T, ""});
                VQBendWall* b = r.doc ? r.doc->BendWall() : nullptr;
                if (b) res = int16_t(b->BendEWallCalc(r.start, r.window, r.T, ""));
            }
            if (ChapterEngine) {
                VqPrint& p = ChapterEngine();
                // The gap is added whether or not the table was printed, so what follows starts 10
                // lower in both cases.
                p.SetCurrentY(p.CurrentY() + 10);
            }
            return res;
        }
        case 15: {
            // The weights come from this calculation, so it runs first. A failure returns at once
            // and leaves the horizontal flag as it was.
            if (EJikuCalc(r, r.appType, 0, 1) < 0) return 0;
            // Its own title, whatever row stands above it: the chapter
            // heading has been printed by then, and the row above is a
            // sub-row with a printer of its own (a one-storey house has no
            // reduction row, and the wall specifications would head the
            // weights a second time).
            const int16_t res = WeightsFigure(r, r.T);
            HorizonCalcFlagSet(res > 0 ? 1 : 0);
            return res;
        }
        case 16:
            // An empty text from the wind calculation sets the flag to 0, any other text to 1; the
            // zone table is printed in both cases.
            HorizonCalcFlagSet(WindForce(r).empty() ? 0 : 1);
            return WindZone(r, r.window);
        case 17: {
            const int16_t res = Figure(r, r.T, 6);
            HorizonCalcFlagSet(res > 0 ? 1 : 0);
            return res;
        }
        case 18: {
            Trace("VQEjuryo.Calc", 0, {}, {1});
            VQEjuryo* e = r.doc ? r.doc->Ejuryo() : nullptr;
            // The weight calculation must return 0 before the earthquake chapter may print from
            // it. Zai prints that chapter directly.
            if (!e || e->Calc(1) != 0) return 0;
            return EarthP(r);
        }
        case 20:
            return Wind(r);
        case 43:
            return Figure(r, r.T, 7);
        case 57: {
            // Must come first, as both the data check and the calculation steps below rely on the
            // horizontal side having the wall data.
            SetToHorizon(r, 2);
            if (DiaphragmOmitted(r)) {
                Trace("HorizonDataCheck", 0, {});
                const std::string text = HorizonDataCheck();
                // A finding is shown to the user but does not stop the chapter: the
                // specifications, the legend and the figure still follow.
                if (!text.empty()) ErrNgMsg(home::kDiaphragms, text);
            } else if (r.doc) {
                Trace("RunCalcSteps", 0, {});
                RunCalcSteps(*r.doc);
            }
            if (zel::VQHorizon* h = r.doc ? r.doc->VQHorizon() : nullptr) {
                Trace("VQHorizon.SiyouPrint", 0, {r.T}, {1, -1});
                int16_t markOrder = -1;
                // The specifications go out first, then the legend, then the figure from the
                // return below; only the figure's result is returned.
                h->SiyouPrint(true, r.T, markOrder);
                Trace("VQHorizon.KoumenHanrei", 0, {});
                h->KoumenHanrei();
            }
            return Figure(r, "　水平構面配置図", 5);
        }
        case 19:
            return HorizonCheck(r, 1);
        case 21:
            return HorizonCheck(r, 2);
        case 44:
            if (DiaphragmOmitted(r)) return -1;
            return Figure(r, r.T, 8);
        case 22:
            Trace("PrintLoadProp", r.start, {});
            return PrintLoadProp(r.start, r.dlg.DesignChapterNo());
        case 8:
            return Figure(r, r.T, 18);
        case 23:
        case 24: {
            // Codes 23 and 24 share one printer and differ only in the kind, 2 and 5.
            const int16_t kind = code == 23 ? 2 : 5;
            Trace("JikuryokuOut", r.start, {r.T}, {kind});
            std::string title = r.T;
            return JikuryokuOut(kind, r.start, r.window, title);
        }
        case 51:
        case 52: {
            const int16_t kind = code == 51 ? 1 : 2;
            Trace("ColmAxialTablePrint", r.start, {r.T}, {kind});
            std::string title = r.T;
            return ColmAxialTablePrint(kind, r.start, r.window, title);
        }
        case 25:
            // With detailed hardware chosen, its calculation runs ahead of the columns and its
            // result is dropped; code 55 makes the same call with the row's title and the real
            // window to print it.
            if (r.doc && r.doc->CalcCondition_Kanamono() == 1) HardwareDetailed(r, 0, -1, "");
            Trace("VQColm.start", 0, {}, {0});
            // start has to precede CalcAll, and both precede the table of kind 3, which reports
            // what they calculated.
            if (r.doc && r.doc->VQColm()) r.doc->VQColm()->start(0);
            Trace("VQColm.CalcAll", 0, {});
            if (r.doc && r.doc->VQColm()) r.doc->VQColm()->CalcAll(0);
            DoEvents();
            Trace("ColmAxialTablePrint", r.start, {r.T}, {3});
            {
                std::string title = r.T;
                return ColmAxialTablePrint(3, r.start, r.window, title);
            }
        case 48:
            Trace("VQColm.PrintOut", r.start, {r.T}, {1, 1});
            if (!r.doc || !r.doc->VQColm()) return 0;
            return r.doc->VQColm()->PrintOut(r.start, r.window, 1, r.T, 1);
        case 49:
            Trace("VQColm.PrintOutA", r.start, {r.T}, {0, 0});
            if (!r.doc || !r.doc->VQColm()) return 0;
            return r.doc->VQColm()->PrintOutA(r.start, r.window, 0, nullptr, r.T);
        case 46:
        case 40: {
            const int16_t kind = code == 46 ? 1 : 0;
            Trace("PrintStressZu", r.start, {r.T}, {kind});
            return JikuGumi().PrintStressZu(r.start, r.window, r.T, kind);
        }
        case 26:
            Trace("VQBeam.start", 0, {});
            // Prepares the beams before the figure is drawn; without a beam object the figure is
            // still attempted.
            if (r.doc && r.doc->VQGird()) r.doc->VQGird()->start();
            return Figure(r, r.T, 17);
        case 41:
            Trace("VQBeam.PrintStressList", r.start, {r.T});
            if (!r.doc || !r.doc->VQGird()) return 0;
            return r.doc->VQGird()->PrintStressList(r.start, r.window, r.T);
        case 42:
            Trace("VQBeam.GirdOptionOut", 0, {r.T});
            if (!r.doc || !r.doc->VQGird()) return 0;
            return r.doc->VQGird()->GirdOptionOut(r.window, r.T);
        case 45:
        {
            Trace("BeamTableChapterPrint", r.start, {r.T});
            const VQGene* gene = r.doc ? r.doc->Gene() : nullptr;
            // Without VQGene the file list is empty. The chapter then returns 0 and, if no reason
            // has been noted yet, records that no table file was specified.
            return BeamTableChapterPrint(r.start, r.window, gene ? gene->GirdFile() : "", r.T);
        }
        case 27: {
            Trace("VQNeda.PrintOut", r.start, {r.T});
            VQNeda* n = r.doc ? r.doc->Neda() : nullptr;
            return n ? n->PrintOut(r.start, r.window, r.T) : int16_t{0};
        }
        case 28: {
            VQTaruki* t = r.doc ? r.doc->Taruki() : nullptr;
            Trace("VQTaruki.GetTarukiMaterial", 0, {});
            // The rafter materials have to be fetched before PrintOut uses them; the purlins below
            // follow the same order.
            if (t) t->GetTarukiMaterial();
            Trace("VQTaruki.PrintOut", r.start, {r.T});
            return t ? t->PrintOut(r.start, r.window, r.T) : int16_t{0};
        }
        case 29: {
            zel::VQMoya* m = r.doc ? r.doc->VQMoya() : nullptr;
            Trace("VQMoya.GetMoyaMaterial", 0, {});
            if (m) m->GetMoyaMaterial();
            Trace("VQMoya.PrintOut", r.start, {r.T});
            return m ? m->PrintOut(r.start, r.window, r.T) : int16_t{0};
        }
        case 30:
            return OwnHeading(r);
        case 54: {
            Trace("VQShd.SigutiPrintOut", r.start, {r.T});
            VQShd* s = r.doc ? r.doc->SHDKanamono() : nullptr;
            return s ? s->SigutiPrintOut(r.start, r.window, r.T) : int16_t{0};
        }
        case 55:
            // A condition of 1 selects the detailed calculation from the horizontal side; any
            // other value prints the plain hardware table of VQShd, or nothing without that
            // object.
            if (r.doc && r.doc->CalcCondition_Kanamono() == 1)
                return HardwareDetailed(r, r.start, r.window, r.T);
            if (VQShd* s = r.doc ? r.doc->SHDKanamono() : nullptr) {
                Trace("VQShd.PrintOut", r.start, {r.T}, {0});
                return s->PrintOut(r.start, r.window, r.T, 0);
            }
            return 0;
        case 56: {
            Trace("PrintSillAnchor", r.start, {r.T});
            std::string title = r.T;
            return PrintSillAnchor(r.start, r.window, title);
        }
        case 31:
            return Figure(r, r.T, -3, 1);
        case chapter::kZoneRei46:
        case chapter::kZoneWall:
            return ZoneStudy(r, code);
        case chapter::kResultPage:
            return ResultPage();
        default:
            return 0;
    }
}

// Shares most helpers with Ikkan, but many branches print without calculating first and so show
// what earlier steps left behind. None of them sets the horizontal flag.
int16_t Zai(Row& r, int16_t code, int16_t printType) {
    switch (code) {
        case 3: {
            Trace("PrintBuildingOutline", r.start, {r.T, ""}, {printType});
            // The row's own title is the heading here and the sub-heading stays empty, the reverse
            // of Ikkan, where the row above heads the chapter.
            int16_t res = PrintBuildingOutline(r.start, printType, r.T, "");
            if (OutlinePlanWanted()) res = Figure(r, "　概略平面図", -4);
            if (Zoned()) res = Figure(r, "　ゾーン区画図", -1, 1);
            // In the easy mode the chapter ends with the outline and its plans; otherwise the
            // assumed loads follow in the same chapter.
            if (EasyMode != 0) return res;
            // The empty title makes PrintAssumedLoads use its own default heading, since no row of
            // the list stands for the section here.
            return AssumedLoads(r, "");
        }
        case 7:
            return Figure(r, r.T, 1);
        case 47:
            return Jikugumi(r);
        case 32:
            if (!YukaCalcDone(r)) return 0;
            return Figure(r, r.T, 2);
        case 33:
            return Mituke(r, true);
        case 34:
            return WallSpecTable(r, r.T, "");
        case 11:
            return Figure(r, r.T, 4);
        case 14:
            return ReiTable(r);
        case 36:
            Trace("VQEJiku.KaberituCalc", 0, {});
            // The figure of kind -13 is drawn after this calculation; if there is no wall object
            // the figure is still attempted.
            if (VQEJiku* j = r.doc ? r.doc->VIVozorud() : nullptr) j->KaberituCalc();
            return Figure(r, r.T, -13);
        case 37: {
            Trace("VQEJiku.SigutiPrintOut", r.start, {r.T});
            VQEJiku* j = r.doc ? r.doc->VIVozorud() : nullptr;
            std::string title = r.T;
            return j ? int16_t(j->SigutiPrintOut(r.start, r.window, title)) : int16_t{0};
        }
        case 38:
            return Figure(r, r.T, 12);
        case 15:
            if (EJikuCalc(r, r.appType, 0, 1) < 0) return 0;
            // The heading row above has no printer: it goes out as the
            // figure's title, this row's title after it.
            ChapterTitleSet(r.T);
            return WeightsFigure(r, r.H);
        case 16:
            // Run only for the values it leaves behind: the returned text is ignored, and no flag
            // is set from it as Ikkan does.
            WindForce(r);
            // A negative window keeps the page open for the next chapter.
            return WindZone(r, -r.window);
        case 17:
            return Figure(r, r.T, 6);
        case 18:
            return EarthP(r);
        case 20:
            return Wind(r);
        case 53:
            // Unlike code 15, the result is not tested, so the figure is drawn even after a failed
            // calculation.
            EJikuCalc(r, r.appType, 0, 1);
            return Figure(r, r.T, 16);
        case chapter::kZoneRei46:
        case chapter::kZoneWall:
            return ZoneStudy(r, code);
        case chapter::kResultPage:
            return ResultPage();
        default:
            return 0;
    }
}

}  // namespace

// Drops entries left from an earlier recording, so a second start without an end begins afresh.
void DispatchTraceStart() {
    gTrace.clear();
    gTraceOn = true;
}
std::vector<DispatchCall> DispatchTraceEnd() {
    gTraceOn = false;
    // Hands the entries to the caller and leaves the list empty, so calling it twice returns an
    // empty list the second time.
    return std::exchange(gTrace, {});
}

// The row index only finds the titles; the code alone chooses the chapter, so the caller must keep
// the two in step. The last page argument is neither read nor set.
int16_t ChapterPrintIkkan(const WoodPrint& dlg, int16_t code, int16_t& startPage,
                          int16_t& /*lastPage*/, int16_t row) {
    Row r = MakeRow(dlg, startPage, row);
    return Ikkan(r, code, dlg.PrintJobType());
}

int16_t ChapterPrintZai(const WoodPrint& dlg, int16_t code, int16_t& startPage,
                        int16_t& /*lastPage*/, int16_t row) {
    Row r = MakeRow(dlg, startPage, row);
    return Zai(r, code, dlg.PrintJobType());
}

}  // namespace zel
