#include "horizontal/rei_mituke.h"

#include <algorithm>
#include <cmath>

#include "common/numrules.h"
#include "common/vqmylib_text.h"
#include "horizontal/roof_strips.h"
#include "horizontal/visible_pieces.h"
#include "horizontal/wind_force.h"
#include "horizontal/wind_links.h"
#include "loads/derived_values.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "model/zoning.h"
#include "project/vqgene.h"
#include "walls/vqrei46.h"

namespace zel {

namespace {

using mituke::Eq3;
using mituke::R3;

constexpr float kLine = 1.35f;

std::string F3(float v) { return FormatNumber(RoundTo(v, 3), "0.000"); }

// A gable piece counts only where its roof slopes across the direction.
bool GableCounts(const WindMitukeRec& r, int16_t j) {
    if (j == 1) return r.RoofKind == 1 || r.RoofKind == 2;
    return r.RoofKind == 3 || r.RoofKind == 4;
}

// Both heights not above 0: nothing; one negative: the piece cut at its
// zero height.
bool Trim(float& w, float& hL, float& hR) {
    if (hL <= 0.0f && hR <= 0.0f) return false;
    if (hL < 0.0f && hR > 0.0f) {
        // Similar triangles shorten the width to the part above zero. Width 4 with heights -1 and
        // 3 becomes 4 * 3 / (3 + 1) = 3. The signs differ here, so the divisor is above 0.
        w = w * hR / (hR - hL);
        hL = 0.0f;
    } else if (hL > 0.0f && hR < 0.0f) {
        w = w * hL / (hL - hR);
        hR = 0.0f;
    }
    return true;
}

}  // namespace

// Takes a trapezoid with end heights a and b over width w, plus a strip of constant height e. A
// negative width or height can make the area negative, which callers use to deduct. The text shows
// absolute values and carries the sign in its first character. An area that rounds to 0 gives an
// empty text.
std::string AreaSikiMake(float& area, float a, float b, float w, float e) {
    const float h1 = a, h2 = b;
    w = R3(w);
    area = R3((h1 + h2) * w / 2 + w * e);
    if (area == 0.0f) return "";
    const std::string W = F3(std::fabs(w)), H1 = F3(std::fabs(h1)), H2 = F3(std::fabs(h2)),
                      E = F3(std::fabs(e));
    const bool hasE = R3(e) != 0.0f;
    std::string expr;
    // The expression takes a shorter form where the heights allow it: 2 and 1 over width 4 print
    // as 4.000 * ( 2.000 + 1.000 ) / 2, equal heights of 2 as 4.000 * 2.000.
    if (Eq3(h1, h2)) {
        if (hasE && R3(h1) == 0.0f)
            expr = W + " * " + E;
        else if (hasE)
            expr = W + " * ( " + H1 + " + " + E + " )";
        else
            expr = W + " * " + H1;
    } else if (R3(h1) == 0.0f || R3(h2) == 0.0f) {
        expr = W + " * " + (R3(h1) == 0.0f ? H2 : H1) + " / 2 ";
        if (hasE) expr += " + " + W + " * " + E;
    } else {
        expr = W + " * ( " + H1 + " + " + H2 + " )";
        expr += hasE ? " / 2 + " + W + " * " + E : std::string(" / 2 ");
    }
    return std::string(area > 0.0f ? " " : "-") + VQmyLib::ChrFormat(expr, 50, 0) + " = " +
           VQmyLib::ChrFormat(F3(area), 8, 2);
}

// Sums the pieces of one kind that face the given side; face flag 3 counts for both. Above the top
// storey part is forced to 2 and the full height counts, because no part 1 call is made for that
// level.
std::string ReiWallSikiMake(int16_t k, int16_t j, int16_t kindCode, int16_t part, float& area,
                            int16_t side) {
    area = 0.0f;
    const int16_t top = MitukeTopStorey();
    const bool above = k > top;
    if (above) part = 2;
    const int16_t level = static_cast<int16_t>(part == 1 ? k + 1 : k);
    std::string text;
    // A piece whose area rounds to 0 leaves neither a line nor a share in the sum, so the printed
    // lines add up to area.
    auto line = [&](const std::string& label, float a, float b, float w) {
        float piece = 0.0f;
        const std::string f = AreaSikiMake(piece, a, b, w, 0.0f);
        if (piece == 0.0f) return;
        area += piece;
        text += label + f + "\r\n";
    };
    const std::string k1 = std::to_string(k + 1);
    for (const WindMitukeRec& r : VisiblePieceTable(level, j)) {
        if (!VisiblePieceUsed(r) || r.Kind != kindCode) continue;
        if (r.FaceFlag != side && r.FaceFlag != 3) continue;
        if (above && kindCode != kind::kBwall && !GableCounts(r, j)) continue;
        float width = R3(r.U[2] - r.U[1]);
        if (!(width > 0.0f)) continue;
        if (kindCode == kind::kWall && part == 2) {
            float hL = R3(r.Z[4] - r.Z[1]), hR = R3(r.Z[3] - r.Z[2]);
            if (!above) {
                // The lowest 1.35 is left out here; part 1 books it to the storey below if that
                // one is counted. A wall 2.9 high leaves 1.55, and Trim cuts off an end where a
                // sloping top falls below the line.
                hL = R3(hL - kLine), hR = R3(hR - kLine);
                if (!Trim(width, hL, hR)) continue;
            }
            line("ｶﾍﾞ" + std::to_string(k) + (above ? "F　: " : "F上: "), hL, hR, width);
        } else if (kindCode == kind::kWall) {
            // How far each end rises above the 1.35 band; negative where the wall is too short to
            // fill it.
            const float dL = R3(r.Z[4] - r.Z[1] - kLine), dR = R3(r.Z[3] - r.Z[2] - kLine);
            const std::string label = "ｶﾍﾞ" + k1 + "F下: ";
            if (dL >= 0.0f && dR >= 0.0f) {
                line(label, kLine, kLine, width);
            } else if (dL < 0.0f && dR < 0.0f) {
                // The part of the band the short wall leaves open, less.
                line(label, dL, dR, width);
                // The two lines together give the wall's real area: 1.0 high and 2 wide gives
                // -0.35 * 2 = -0.7 and 1.35 * 2 = 2.7, in sum 2.0.
                line(label, kLine, kLine, width);
            } else {
                line(label, kLine, kLine, width);
                const float C = std::fabs(R3(r.Z[3] - r.Z[4]));
                if (C != 0.0f) {
                    // The open corner above a sloping top is a triangle D high. With a level
                    // bottom, ends 1.05 and 1.85 high over width 4 give D = 0.3 and C = 0.8, so it
                    // is 0.3 * 4 / 0.8 = 1.5 wide. The negative width makes its area -0.225, which
                    // brings the full band of 5.4 down to 5.175.
                    const float D = -std::min(dL, dR);
                    line(label, D, 0.0f, -(D * width / C));
                }
            }
        } else if (kindCode == kind::kBwall) {
            line("ﾃｽﾘ    : ", R3(r.Z[4] - r.Z[1]), R3(r.Z[3] - r.Z[2]), width);
        } else {
            // Auxiliary walls are measured against a fixed line above the level's floor, not from
            // their own bottom as the walls are. Part 1 runs from the bottom up to the line, part
            // 2 from the line up to the top, and Trim drops a piece lying wholly on the other
            // side.
            const float L = MitukeFL(level) + kLine;
            float hL, hR;
            if (part == 1)
                hL = R3(L - r.Z[1]), hR = R3(L - r.Z[2]);
            else if (above)
                hL = R3(r.Z[4] - r.Z[1]), hR = R3(r.Z[3] - r.Z[2]);
            else
                hL = R3(r.Z[4] - L), hR = R3(r.Z[3] - L);
            if (!Trim(width, hL, hR)) continue;
            line("補ｶﾍﾞ  : ", hL, hR, width);
        }
    }
    return text;
}

// Dropped strips stay in the list with U(1) = 0, so callers have to skip them.
void RoofStripDedupe(std::vector<WindMitukeRec>& strips) {
    for (size_t i = 0; i < strips.size(); ++i) {
        WindMitukeRec& a = strips[i];
        if (a.U[1] == 0.0f) continue;
        for (size_t k = 0; k < strips.size(); ++k) {
            WindMitukeRec& b = strips[k];
            if (k == i || b.U[1] == 0.0f || !Eq3(a.U[1], b.U[1]) || !Eq3(a.U[2], b.U[2])) continue;
            // Z(1) and Z(2) are the bottoms, Z(4) and Z(3) the tops. Strip a goes once b, over the
            // same span, reaches lower or higher at one of the corners.
            if (R3(a.Z[1] - b.Z[1]) > 0.0f || R3(b.Z[4] - a.Z[4]) > 0.0f ||
                R3(a.Z[2] - b.Z[2]) > 0.0f || R3(b.Z[3] - a.Z[3]) > 0.0f) {
                a.U[1] = 0.0f;
                break;
            }
            // Of identical strips one survives. Otherwise a roof found by both the ungrouped and
            // the grouped pass would count twice.
            if (Eq3(a.Z[1], b.Z[1]) && Eq3(a.Z[4], b.Z[4]) && Eq3(a.Z[2], b.Z[2]) &&
                Eq3(a.Z[3], b.Z[3])) {
                b.U[1] = 0.0f;
                break;
            }
        }
    }
}

// Returns 1 to leave the strip out and 0 to count it. Table order matters: once earlier pieces
// cover both ends the search stops with 1, while a spanning wall found first ends it and sets the
// strip on that wall.
int16_t RoofStripHidden(int16_t k, int16_t j, WindMitukeRec& strip) {
    if (strip.U[1] <= 0.0f) return 1;
    const size_t s = static_cast<size_t>(std::clamp<int>(k, 0, 5));
    const float lo = gMituke.WallMinPos[s][static_cast<size_t>(j)];
    const float hi = gMituke.WallMaxPos[s][static_cast<size_t>(j)];
    // A strip wholly beyond the storey's outer wall positions is counted as it is.
    if (R3(strip.U[2] - lo) <= 0.0f || R3(strip.U[1] - hi) >= 0.0f) return 0;
    const WindDocObjects doc = WindDoc();
    const bool levelBottom = Eq3(strip.Z[1], strip.Z[2]);
    int walls = 0;
    bool left = false, right = false;
    const WindMitukeRec* spanning = nullptr;
    for (const WindMitukeRec& p : VisiblePieceTable(k, j)) {
        if (!VisiblePieceUsed(p) || (p.Kind != kind::kWall && p.Kind != kind::kMune) ||
            p.FaceFlag != strip.FaceFlag)
            continue;
        if (p.Kind == kind::kWall) {
            MemberRec m;
            const int32_t no = static_cast<int32_t>(p.U[6]);
            if (MemberGet(kind::kWall, k, no, m) &&
                FinishDamyIndex(kind::kWall, static_cast<int16_t>(RoundTo(m.p1, 0)), doc.gene) >
                    0) {
                // A strip with a level bottom looks for one wall spanning it. With a sloping
                // bottom, the walls reaching as far as one of its ends are counted for the test
                // against 3 below.
                if (levelBottom) {
                    if (R3(p.U[1] - strip.U[1]) <= 0.0f && R3(strip.U[2] - p.U[2]) <= 0.0f) {
                        spanning = &p;
                        break;
                    }
                } else if (R3(p.U[2] - strip.U[2]) >= 0.0f || R3(p.U[1] - strip.U[1]) <= 0.0f) {
                    ++walls;
                }
            }
        }
        // An end is covered when a piece's range contains its position and the piece's top, Z(4)
        // for the left end and Z(3) for the right, is higher. Different pieces may cover the two
        // ends.
        const float a = std::min(p.U[1], p.U[2]), b = std::max(p.U[1], p.U[2]);
        if (R3(strip.U[1] - a) >= 0.0f && R3(b - strip.U[1]) >= 0.0f &&
            R3(strip.Z[4] - p.Z[4]) < 0.0f)
            left = true;
        if (R3(strip.U[2] - a) >= 0.0f && R3(b - strip.U[2]) >= 0.0f &&
            R3(strip.Z[3] - p.Z[3]) < 0.0f)
            right = true;
        if (left && right) return 1;
    }
    if (spanning) {
        // The strip keeps what stands above the wall: from 5.8 to 7.0 over a wall top at 6.1 it
        // shrinks to 0.9 high.
        strip.Z[1] = spanning->Z[4];
        strip.Z[2] = spanning->Z[3];
        if (doc.gene && doc.gene->Yanekoubai() > 0.0f) strip.Z[5] = 0.0f;
        return 0;
    }
    if (!left && !right) return walls > 3 ? 1 : 0;
    // With one end covered, a strip that has height is hidden; a flat one, which has just its
    // thickness Z(5) to show, stays unless more than 3 walls were counted.
    const bool height = !Eq3(strip.Z[4], strip.Z[1]) || !Eq3(strip.Z[3], strip.Z[2]);
    return height || walls > 3 ? 1 : 0;
}

std::string ReiRoofSikiMake(int16_t k, int16_t j, int16_t band, float& area, int16_t side) {
    area = 0.0f;
    RoofSegmentCut(k, j, band, side, RoofPath::kRei);
    // The -10 sorts to the front and is no border. Strips start at index 1, so two real borders
    // are needed to make one.
    BreakpointList found({-10.0f});
    for (size_t i = 1; i < gRoofStrips.cut.size(); ++i) {
        const WindMitukeRec& r = gRoofStrips.cut[i];
        if (r.Kind <= 0 || r.FaceFlag % 100 <= 0 || !(r.U[1] > 0.0f)) continue;
        found.Add(R3(r.U[1]));
        if (!Eq3(r.U[2], r.U[1])) found.Add(R3(r.U[2]));
    }
    std::vector<float>& borders = found.List();
    if (borders.size() <= 2) return "";
    BreakpointSort(borders);
    const int16_t level = static_cast<int16_t>(band == 1 ? k + 1 : k);
    std::vector<WindMitukeRec> strips;
    // Opened once the cut list is final, because it indexes the pieces by their position there.
    const RoofCutScope byBorder;
    for (size_t i = 1; i + 1 < borders.size(); ++i) {
        RoofStripCut(level, j, borders[i], borders[i + 1], strips, false, RoofPath::kRei, side);
        RoofStripCut(level, j, borders[i], borders[i + 1], strips, true, RoofPath::kRei, side);
    }
    RoofStripDedupe(strips);
    std::string text;
    for (WindMitukeRec& st : strips) {
        if (st.U[1] == 0.0f || RoofStripHidden(k, j, st) != 0) continue;
        auto h = [](float v) {
            v = R3(std::fabs(v));
            return v <= 0.002f ? 0.0f : v;
        };
        const float width = R3(std::fabs(st.U[2] - st.U[1]));
        const float hL = h(st.Z[4] - st.Z[1]), hR = h(st.Z[2] - st.Z[3]);
        float piece = 0.0f;
        // Z(5) adds a constant height: a strip 3.64 wide rising from 0 to 1.2 with 0.15 gives
        // 2.184 + 0.546 = 2.73.
        const std::string f = AreaSikiMake(piece, hL, hR, width, std::fabs(st.Z[5]));
        if (piece == 0.0f) continue;
        text += "ﾔﾈ     : " + f + "\r\n";
        area += piece;
    }
    return text;
}

int16_t ReiMitukeSikiMake(ReiBandAreas& areas, std::string& textX, std::string& textY) {
    const WindDocObjects doc = WindDoc();
    const int16_t mixed = doc.gene ? doc.gene->MixStructure() : gModel.MixStructureKind;
    // With a mixed structure the count starts at storey 2; storey 1 is then stored as 0 and gets
    // no text.
    const int16_t a = mixed != 0 ? 2 : 1;
    if (VisiblePieceMake(true, a) == 0) return 0;
    const int16_t top = MitukeTopStorey();
    const bool both = gWindForce.reiWindHoukou != 0;
    // [side][direction][storey]: roof A, walls, handrails, roof B; band area.
    struct Work {
        std::array<std::string, 4> text;
        float band = 0.0f;
    };
    std::array<std::array<std::array<Work, 5>, 3>, 3> work{};
    std::array<std::array<float, 3>, 3> total{};
    for (int16_t i = 1; i <= (both ? 2 : 1); ++i)
        for (int16_t j = 1; j <= 2; ++j) {
            auto& w = work[static_cast<size_t>(i)][static_cast<size_t>(j)];
            auto add = [&](int16_t storey, int part, const std::string& t, float area) {
                if (area == 0.0f || storey < 1 || storey > 4) return;
                Work& x = w[static_cast<size_t>(storey)];
                x.text[static_cast<size_t>(part)] += t;
                x.band += area;
            };
            float area = 0.0f;
            for (int16_t k = static_cast<int16_t>(top + 1); k >= a; --k) {
                const int16_t below = static_cast<int16_t>(k - 1);
                // The lower strip of the walls of storey k + 1 belongs to storey k. It is left out
                // for k = top, as the pass k = top + 1 books those pieces whole to the top storey.
                if (k < top)
                    for (int16_t kd : {kind::kWall, kind::kTumakabe}) {
                        const std::string t = ReiWallSikiMake(k, j, kd, 1, area, i);
                        add(k, 1, t, area);
                    }
                for (int16_t kd : {kind::kWall, kind::kTumakabe}) {
                    const std::string t = ReiWallSikiMake(k, j, kd, 2, area, i);
                    add(k > top ? below : k, 1, t, area);
                }
                if (k > 1) {
                    const std::string t = ReiWallSikiMake(k, j, kind::kBwall, 2, area, i);
                    add(below, 2, t, area);
                }
                if (k > top) continue;
                std::string t = ReiRoofSikiMake(k, j, 1, area, i);
                add(k, 0, t, area);
                if (k > a) {
                    t = ReiRoofSikiMake(k, j, 2, area, i);
                    add(k, 3, t, area);
                }
            }
            for (int16_t s = a; s <= top + 1 && s <= 4; ++s)
                total[static_cast<size_t>(i)][static_cast<size_t>(j)] +=
                    w[static_cast<size_t>(s)].band;
        }
    const int16_t zone = WindSideZone();
    std::array<int16_t, 3> sideOf{};
    for (int16_t j : {2, 1}) {
        // Side 1 wins a tie. When one side is computed, the total of side 2 stays 0.
        const float d = R3(total[1][static_cast<size_t>(j)] - total[2][static_cast<size_t>(j)]);
        sideOf[static_cast<size_t>(j)] = d >= 0.0f ? 1 : 2;
        WindSideTableSet(1, j, zone, sideOf[static_cast<size_t>(j)]);
    }
    for (auto& row : areas) row.fill(0.0f);
    for (int16_t j = 1; j <= 2; ++j) {
        const int16_t e = sideOf[static_cast<size_t>(j)];
        std::string text;
        for (int16_t s = top; s >= a; --s) {
            const Work& x =
                work[static_cast<size_t>(e)][static_cast<size_t>(j)][static_cast<size_t>(s)];
            areas[static_cast<size_t>(s)][static_cast<size_t>(j)] = x.band;
            text += std::to_string(s) + "階\r\n";
            for (const std::string& t : x.text) text += t;
            text += std::string(59, ' ') + std::string(14, '-') + "\r\n";
            // Lines the total up with the areas: 9 label columns, the sign, 50, 3 and 8 make 71,
            // the same as 63 + 8.
            text += std::string(63, ' ') + VQmyLib::ChrFormat(F3(x.band), 8, 2) + "\r\n\r\n";
        }
        (j == 1 ? textY : textX) = text;
    }
    if (gModel.ZoningSetting != 0) {
        const int16_t zoneNo = static_cast<int16_t>(gModel.CurrentZone + 1);
        for (int16_t s = 1; s <= top; ++s) {
            // Direction 2 feeds the X values and direction 1 the Y values, as with the texts.
            // Storeys that were not counted are written as 0, so no old value stays behind.
            SetZoneReiWax(s, zoneNo, areas[static_cast<size_t>(s)][2]);
            SetZoneReiWay(s, zoneNo, areas[static_cast<size_t>(s)][1]);
        }
        SetZoneMitukeSikiX(zoneNo, textX);
        SetZoneMitukeSikiY(zoneNo, textY);
    } else if (doc.rei46) {
        // Kept with their line breaks; the project file marks them.
        for (int16_t s = 1; s <= top; ++s) {
            doc.rei46->ReiWax(s, areas[static_cast<size_t>(s)][2]);
            doc.rei46->ReiWay(s, areas[static_cast<size_t>(s)][1]);
        }
        doc.rei46->MitukeSikiX(textX);
        doc.rei46->MitukeSikiY(textY);
    }
    // For example 21 means side 2 for direction 2 and side 1 for direction 1.
    return static_cast<int16_t>(10 * sideOf[2] + sideOf[1]);
}

}  // namespace zel
