/*
 * Prints the projected-area pages by passing text and positions to the shared print engine. The
 * formula text is fetched first, and a missing direction is reported before a job is opened. Then
 * come the heading and the X and Y sections, each with a label, a figure or its blank space, and
 * the formulas. The engine's current y links the steps, so each section starts from where the one
 * before it left off.
 */
#include "horizontal/mituke_chapter.h"

#include "common/mended_finding.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "horizontal/mituke_figure.h"
#include "horizontal/mituke_model.h"
#include "horizontal/wind_force.h"
#include "horizontal/wind_links.h"
#include "model/wooddata.h"
#include "model/zoning.h"
#include "print/chapter_job.h"
#include "print/vq_print.h"
#include "project/project_file.h"
#include "walls/vqrei46.h"
#include "walls/wall_mends.h"

namespace zel {

float PrintGapCheck() {
    VqPrint& p = ChapterEngine();
    // With a print area of 280, a y of 185 ends the page because 285 passes the limit, while a y
    // of 180 fits and moves to 190.
    if (p.CurrentY() + 100 > p.PrintAreaY())
        p.EndPage();
    else
        p.SetCurrentY(p.CurrentY() + 10);
    return p.CurrentY();
}

int16_t MitukePrint(int16_t figureFlag, intptr_t window, int16_t startPage,
                    const std::string& title) {
    const WindDocObjects doc = WindDoc();
    std::string textX, textY;
    if (gModel.ZoneCalcOn != 0) {
        const int16_t zone = static_cast<int16_t>(gModel.CurrentZone + 1);
        textX = GetZoneMitukeSikiX(zone);
        textY = GetZoneMitukeSikiY(zone);
    } else if (doc.rei46) {
        textX = doc.rei46->MitukeSikiX();
        textY = doc.rei46->MitukeSikiY();
    }
    textX = MarkToBreaks(textX);
    textY = MarkToBreaks(textY);
    const std::string prefix = MitukeZonePrefix();
    if (textX.empty())
        ErrNgMended(home::kProjectedAreas, prefix + "X方向見付面積の式がありません",
                    mend::kProjectedAreas);
    if (textY.empty())
        ErrNgMended(home::kProjectedAreas, prefix + "Y方向見付面積の式がありません",
                    mend::kProjectedAreas);

    // A start page of 0 or more skips the opening call, so the caller's job must already be open.
    if (startPage < 0 && ChapterJobOpen(startPage, window, "見付面積算定") > 10) return 0;
    VqPrint& p = ChapterEngine();
    if (p.CurrentMaxY() + 100 > p.PrintAreaY()) p.EndPage();
    const std::string heading = title.empty() ? std::string(" 見付面積の算定") : title;
    p.SetFontSize(9);
    const std::string trimmed = TrimText(heading);
    if (!trimmed.empty()) {
        p.OutPut(0, p.CurrentMaxY(), trimmed);
        p.PageMarker(heading, p.CurrentY(), -1);
    }
    // The bare labels are printed only when there is no figure and both texts are empty; one
    // missing direction still takes the full layout.
    if (figureFlag == 0 && textX.empty() && textY.empty()) {
        p.OutPut(5, p.CurrentY() + 5, "X方向見付面積");
        p.OutPut(5, 140, "Y方向見付面積");
        p.EndPage();
        return static_cast<int16_t>(p.pageCount());
    }
    const bool sides = gWindForce.reiWindHoukou != 0;
    const int16_t zone = WindSideZone();
    for (const int16_t d : {2, 1}) {
        std::string head = d == 2 ? "X方向見付面積" : "Y方向見付面積";
        // Without wind sides the view is the direction itself, 2 or 1; with them X takes view 2 or
        // 4 and Y takes 1 or 3.
        MitukeViewCode view = d;
        if (sides) {
            const bool one = WindSideTable(1, d, zone) == 1;
            if (d == 2) {
                head += one ? "  風向←" : "  風向→";
                view = one ? 2 : 4;
            } else {
                head += one ? "  風向↑" : "  風向↓";
                view = one ? 1 : 3;
            }
        }
        if (d == 2) {
            p.OutPut(5, p.CurrentY() + 3, head);
        } else {
            PrintGapCheck();
            if (p.CurrentMaxY() + 100 > p.PrintAreaY()) p.EndPage();
            p.OutPut(5, p.CurrentY(), head);
        }
        if (figureFlag != 0)
            p.SetCurrentY(MitukeZuPrint(view, figureFlag, p.CurrentY()));
        else
            p.SetCurrentY(p.CurrentY() + 85);
        const std::string& text = d == 2 ? textX : textY;
        // Each storey's heading over its formulas.
        if (!text.empty())
            p.OutPutTable(0, p.CurrentY(), text, VqPrint::HeadsWhere(text, [](const std::string& l) {
                              // In UTF-8 the storey character takes three bytes, so at most two
                              // bytes may stand before it: "1階" has four and counts as a heading.
                              return l.size() <= 5 && l.ends_with("階") ? 1 : 0;
                          }));
    }
    return static_cast<int16_t>(p.pageCount());
}

}  // namespace zel
