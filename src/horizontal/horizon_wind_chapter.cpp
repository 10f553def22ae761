// The chapter of the wind force by wall-line section: per direction and
// storey the item lines of every section between two bearing-wall lines,
// the storey's totals and those carried down from the storeys above.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "common/apptype.h"
#include "common/mended_finding.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "common/vqmylib_text.h"
#include "horizontal/mituke_figure.h"
#include "horizontal/mituke_model.h"
#include "horizontal/vqhorizon.h"
#include "horizontal/vqwind.h"
#include "horizontal/wind_force.h"
#include "horizontal/wind_links.h"
#include "materials/structure.h"
#include "model/cadfunc.h"
#include "model/wooddata.h"
#include "print/chapter_job.h"
#include "print/vq_print.h"
#include "project/project_data.h"
#include "project/project_file.h"
#include "project/vqgene.h"
#include "walls/vqrei46.h"
#include "walls/wall_mends.h"

namespace zel {

namespace {

// Prints the wind force chapter and sums the section forces. WindZone has WindForceCalc do the
// calculation and then adds up wind_, and WindZonePrintOut calls it first, because an empty result
// ends the chapter before a print job is opened. The storeys are printed from the top down, since
// the forces and moments carried from above are added up on the way. The position y is passed from
// block to block and returns to 0 after a page end. A heading that contains "NO." in any letter
// case is printed below the general data instead of above it.
bool HasNo(const std::string& title) {
    std::string t = title;
    for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return t.find("NO.") != std::string::npos;
}

// Type 5 is calculated and labelled as type 4; the other types pass unchanged.
int16_t AppKind() { return CurrentAppType == 5 ? int16_t{4} : CurrentAppType; }

}  // namespace

int16_t VQHorizon::WindZone(std::array<double, 3>& sums, std::array<double, 3>& moments) {
    sums.fill(0);
    moments.fill(0);
    // The calculation has to come before the sums, which read wind_. An empty result gives 0 with
    // both arrays already cleared.
    if (WindForceCalc(AppKind()).empty()) return 0;
    // Forces and moments are added over the levels of a direction. Slots 1 and 2 match the
    // direction codes and slot 0 stays 0.
    for (size_t d = 1; d <= 2; ++d)
        for (const auto& level : wind_[d])
            for (const WindSectionData& r : level) {
                sums[d] += r.qw;
                moments[d] += r.m;
            }
    return 1;
}

int16_t VQHorizon::WindZonePrintOut(int16_t startPage, intptr_t window, const std::string& title) {
    const WindDocObjects doc = WindDoc();
    VQGene* gene = doc.gene;
    VQWind* wind = doc.wind;
    // For a mixed structure the chapter stops at storey 2, unless the wind object asks for the
    // first storey to be calculated too.
    const int16_t lowest = gene && gene->MixStructure() != 0 && !(wind && wind->Calc1F() == 1)
                               ? int16_t{2}
                               : int16_t{1};
    std::array<double, 3> sums{}, moments{};
    // The totals are not used here; the call is made for its calculation and for the test whether
    // there is anything to print.
    if (WindZone(sums, moments) == 0) return 0;

    std::string velocity;
    VelocityPressureCalc(WindPressureInputMake(), velocity);
    const float pitch = gene ? gene->Yanekoubai() : 0.0f;
    std::string roof;
    // A pitch of 0, or no VQGene object, is described as a flat roof, so angle and coefficient are
    // worked out only for a real slope.
    if (pitch > 0) {
        std::string coef;
        RoofForceCoef(pitch, coef);
        roof = "屋根勾配 " + FormatNumber(pitch, "0.00") +
               " 寸    θ = " + FormatNumber(RoundHalfEven(KoubaiAngle(pitch), 2), "0.00") +
               "°\r\n屋根ΣC = " + coef;
    } else {
        roof = "屋根：フラット";
    }
    roof += "    壁面ΣC = 0.8 * kz + 0.4";
    const std::string heading = title.empty() ? std::string(" 風圧力の算定") : title;
    // Either of the two conditions adds the centroid columns, which also widens the ruling and
    // adds a moment to the total lines.
    const bool ecc =
        owner_ && (owner_->CalcCondition_Hensin(1) != 0 || owner_->CalcCondition_Hensin(3) != 0);
    const bool sides = gWindForce.windWindHoukou != 0;
    // The label is padded to 14 columns in both cases, so the headings after it keep their place
    // over the item lines.
    const std::string columns =
        VQmyLib::ChrFormat(AppKind() == 2 || AppKind() == 4 ? "区間" : "　　", 14, 0) +
        "区分   高さ    ΣC     kz       W       H1      H2      Aw      Qw      ";
    std::string symbols =
        "ΣC:風力係数　　W:見付巾(m)　　H1(H2):見付高さ(m)　　Aw:面積(㎡)　　Qw:風圧力(N)";
    if (ecc) symbols += "　　gx gy:重心位置(m)";
    if (sides) symbols += "\r\n区分   F:風上  B:風下";

    // A negative start page means the chapter stands alone and opens its own job; a result above
    // 10 ends it. With 0 or more it goes on in the report already open, and ChapterJobOpen is not
    // called.
    if (startPage < 0 && ChapterJobOpen(startPage, window, "風圧力の算定") > 10) return 0;
    VqPrint& p = ChapterEngine();
    if (p.CurrentMaxY() > 120)
        p.EndPage();
    else if (p.CurrentMaxY() > 0)
        p.SetCurrentY(p.CurrentMaxY() + 10);
    p.SetFontSize(9);
    if (!HasNo(heading)) {
        const float y = p.CurrentMaxY();
        p.OutPut(0, y, TrimText(heading));
        p.PageMarker(heading, y, -1);
    }
    // Roof, velocity pressure and symbols are the same for the whole building, so with zone
    // calculation they are printed for zone 0 and not repeated for the later zones.
    if (gModel.ZoneCalcOn == 0 || gModel.CurrentZone == 0) {
        const std::string suffix = std::to_string(gModel.XYBase);
        p.OutPutBox(10, p.CurrentY() + 5, roof);
        p.OutPutBox(10, p.CurrentY() + 5, velocity);
        p.OutPutBox(
            10, p.CurrentY() + 5,
            (ecc ? "記号説明　　重心原点 X" + suffix + "-Y" + suffix : std::string("記号説明")) +
                "\r\n" + symbols);
    }
    if (HasNo(heading)) p.OutPut(0, p.CurrentY() + 8, heading);

    float y = p.CurrentY() + 5;
    // Starts the first direction on a new page when fewer than 90 units are left.
    if (y + 90 > p.PrintAreaY()) {
        p.EndPage();
        y = 0;
    }
    const int16_t top = MitukeTopStorey();
    const int16_t zone = WindSideZone();
    const int16_t zoneFlag = doc.rei46 ? doc.rei46->MitukeZoneFlag() : int16_t{0};
    for (const int16_t d : {2, 1}) {
        std::string head = d == 2 ? "X方向" : "Y方向";
        // The direction code doubles as the view code when the wind sides are not told apart.
        // Otherwise the side table chosen by WindSideTable selects view 4 or 2 for X and 3 or 1
        // for Y, together with the matching arrow.
        MitukeViewCode view = d;
        if (sides) {
            const bool two = WindSideTable(2, d, zone) == 2;
            if (d == 2) {
                head += two ? "   風向 →" : "   風向 ←";
                view = two ? 4 : 2;
            } else {
                head += two ? "   風向 ↓" : "   風向 ↑";
                view = two ? 3 : 1;
            }
        }
        if (d == 1) {
            y = p.CurrentY();
            // The Y direction begins with a figure when the zone flag is set, and moves to a new
            // page if more than 60 percent of this one is used.
            if (zoneFlag != 0 && y > 0.6f * p.PrintAreaY()) {
                p.EndPage();
                y = 0;
            } else {
                y += 5;
            }
            y += 5;
        }
        p.BlockStart(y);
        p.OutPut(5, y, head);
        // The sign of the flag is dropped here: a non-zero value prints the figure, and its size
        // is passed on.
        if (zoneFlag != 0)
            y = MitukeZuPrint(view, static_cast<int16_t>(std::abs(zoneFlag)), p.CurrentY());
        const std::string cols = columns + (ecc ? (d == 2 ? "gy    Qw*gy" : "gx    Qw*gx") : "");
        const std::string rule = std::string(ecc ? 100 : 82, '-') + "\r\n";
        // Both totals start again for each direction. They are 64-bit so that sums over sections
        // and storeys have room.
        int64_t carriedQ = 0, carriedM = 0;
        for (int16_t i = top; i >= lowest; --i) {
            // The direction's heading goes on with its first storey.
            if (y > p.PrintAreaY() - 30) p.BreakPage(y);
            y += 5;
            // Keeps the storey heading, the column line and the start of the items together at a
            // page change.
            p.BlockStart(y, y + 9);
            p.OutPut(10, y, "[ " + std::to_string(i) + "階 ]");
            y += 5;
            p.OutPut(15, y, cols);
            y += 4;
            int64_t sq = 0, sm = 0;
            const auto& level = wind_[static_cast<size_t>(d)][static_cast<size_t>(i)];
            for (const WindSectionData& r : level) {
                // A section without force is left out of the print, and its moment out of the sum.
                if (r.qw == 0) continue;
                sq += r.qw;
                sm += r.m;
                p.OutPutBox(15, y, r.text + rule);
                y = p.CurrentY();
                if (y > p.PrintAreaY() - 10) {
                    p.EndPage();
                    y = 0;
                }
            }
            // Whether the storey has wind force goes by its force: the
            // moment sum is 0 or negative for a building left of or below
            // the grid origin.
            if (sq > 0) {
                // Builds a total line with the label in 65 columns, area and force in 8 each and,
                // with centroids, the moment in 16, so that the lines of a block stand under one
                // another.
                auto line = [&](const std::string& label, float area, int64_t q, int64_t m) {
                    std::string t =
                        VQmyLib::ChrFormat(label, 65, 2) +
                        VQmyLib::ChrFormat(FormatNumber(area, "0.000"), 8, 2) +
                        VQmyLib::ChrFormat(FormatNumber(static_cast<double>(q), "0"), 8, 2);
                    if (ecc)
                        t += VQmyLib::ChrFormat(FormatNumber(static_cast<double>(m), "0"), 16, 2);
                    return t;
                };
                const float area = KaiMitukeArea(i, d);
                std::string block = line(std::to_string(i) + "F", area, sq, sm);
                if (i < top) {
                    const float above = KaiMitukeArea(static_cast<int16_t>(i + 1), d);
                    // The carried sums are printed before this storey is added. With 12000 N from
                    // storey 2 and 15000 N on storey 1, the lines read 1F 15000, 2F 12000 and 1F
                    // Total 27000. In a three-storey building the 2F line already includes storey
                    // 3.
                    block += "\r\n" + line(std::to_string(i + 1) + "F", above, carriedQ, carriedM);
                    carriedQ += sq;
                    carriedM += sm;
                    block += "\r\n" +
                             line(std::to_string(i) + "F Total", area + above, carriedQ, carriedM);
                } else {
                    // The top storey has nothing above it, so its own sums start the carry and no
                    // total line is needed.
                    carriedQ = sq;
                    carriedM = sm;
                }
                // The division is sound because this branch needs sq > 0, which has just gone into
                // carriedQ. A moment of 54000 over a force of 27000 gives a centroid of 2.000.
                if (ecc)
                    block +=
                        "\r\n" + std::string(71, ' ') + (d == 2 ? "gy = " : "gx = ") +
                        FormatNumber(static_cast<double>(carriedM), "0") + " / " +
                        FormatNumber(static_cast<double>(carriedQ), "0") + " = " +
                        FormatNumber(static_cast<double>(carriedM) / static_cast<double>(carriedQ),
                                     "0.000");
                p.OutPutBox(15, y, block);
            } else {
                const std::string notice = std::to_string(i) + " 階 風圧力が 0　以降省略";
                // The message goes to the error list with the zone in front, while the page shows
                // the bare notice. The carried sums stay as they were.
                ErrNgMended(home::kWindForces, MitukeZonePrefix() + notice, mend::kWindData,
                            {static_cast<int16_t>(i), ""}, {notice});
                p.SetFontColor(255);
                p.OutPut(15, y, notice);
                // The colour is put back so that the following text prints normally.
                p.SetFontColor(0);
            }
            y = p.CurrentY();
            if (y > p.PrintAreaY() - 10) {
                p.EndPage();
                y = 0;
            }
        }
    }
    // Inside a running report the next chapter needs a clear start: a new page when a window is
    // given and more than 100 units are used, otherwise a gap of 10.
    if (startPage >= 0) {
        if (window > 0 && p.CurrentMaxY() > 100)
            p.EndPage();
        else
            p.SetCurrentY(p.CurrentMaxY() + 10);
    }
    return static_cast<int16_t>(p.pageCount());
}

}  // namespace zel
