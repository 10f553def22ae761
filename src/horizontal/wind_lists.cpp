/*
 * Turns wind items and projected-area model records into rows of display text with matching column
 * sets, and offers the dialog a few reads and one write on the model. Item rows are fetched as
 * copies by direction, storey and slot; model rows come from a filtered walk over gMituke. Row
 * numbers follow the display order, so each row also carries the slot or model index that leads
 * back to its source. Rows are plain texts: a later change shows only when they are built again.
 */
#include "horizontal/wind_lists.h"

#include <algorithm>

#include "common/numrules.h"
#include "horizontal/mituke_model.h"
#include "horizontal/wind_items.h"

namespace zel {

namespace {

std::string F3(float v) { return FormatNumber(v, "0.000"); }

// Model kinds with a name; the others are not listed.
const char* ModelKindName(int16_t kind) {
    // The null result doubles as a filter: MitukeListRows drops records of such kinds, whereas an
    // item whose kind has no name still gets its row with a blank cell.
    switch (kind) {
        case 6:
            return "ｶﾍﾞ";
        case 7:
            return "ﾃｽﾘ";
        case 8:
            return "補ｶﾍﾞ";
        case 11:
            return "ﾔﾈ";
        default:
            return nullptr;
    }
}

// A leading * marks a covered face, held as a negative code. Any other code, -3 included, leaves
// the cell blank, unlike MitukeFaceText.
const char* SideText(int16_t houkou) {
    switch (houkou) {
        case 1:
            return "F";
        case 2:
            return "B";
        case 3:
            return "FB";
        case -1:
            return "*F";
        case -2:
            return "*B";
        default:
            return "";
    }
}

}  // namespace

std::string WindItemBandText(float ab) {
    if (ab == 1) return "A";
    if (ab == 2) return "B";
    return "";
}

const char* WindItemKindName(int16_t kubun) {
    switch (kubun) {
        case 6:
        case -6:
            return "ｶﾍﾞ";
        case 7:
            return "ﾃｽﾘ";
        case 8:
        case -8:
            return "補ｶﾍﾞ";
        case 11:
            return "ﾔﾈ";
        default:
            return "";
    }
}

std::vector<WindListColumn> WindItemListColumns(int viewWidth) {
    // Eight columns share what the fixed ones leave. The fixed widths come to 1800 and the offsets
    // to -150, so a view of 10000 gives w = 1000 and a total of 9650. The zero-width last column
    // hides the slot number.
    const int w = static_cast<int>(RoundHalfEven((viewWidth - 2000) / 8.0, 0));
    return {{"", "No", 500},
            {"xy", "XY", 400},
            {"kai", "階", 400},
            {"kubun", "種別", w - 100},
            {"ab", "A/B", 500},
            {"w", "W", w - 30},
            {"h1", "H1", w - 30},
            {"h2", "H2", w - 30},
            {"c", "c", w - 30},
            {"g", "g", w + 30},
            {"houkou", "風向", w - 60, true},
            {"kata", "片流れ", w + 100, true},
            {"index", "Index", 0}};
}

std::vector<WindListRow> WindItemListRows(int16_t storey) {
    int16_t top = storey, bottom = storey;
    if (storey == 0) {
        top = static_cast<int16_t>(MitukeTopStorey() + 1);
        bottom = gMituke.WindStartKai;
    }
    // The table has lists for levels 1 to 4 only, so the range is cut to them here and in the
    // loop. A single storey above 4 or below 1 leaves the range empty and gives no rows.
    top = std::min<int16_t>(top, 4);
    const int32_t n = WindItemCount();
    std::vector<WindListRow> rows;
    for (int16_t xy : {2, 1}) {
        const float origin = WindItemOrigin(xy);
        for (int16_t kai = top; kai >= std::max<int16_t>(bottom, 1); --kai) {
            for (int32_t slot = 1; slot <= n; ++slot) {
                const WindItem it = WindItemGet(kai, xy, slot);
                // Deleted and never-filled slots have direction 0; they may lie between items, so
                // the scan goes on.
                if (it.xy <= 0) continue;
                // The text names the wind direction, at right angles to the members: direction 1,
                // members along X, shows Y.
                rows.push_back({std::to_string(rows.size() + 1), it.xy == 1 ? "Y" : "X",
                                std::to_string(it.kai), WindItemKindName(it.kubun),
                                WindItemBandText(it.ab), F3(it.w), F3(it.h1), F3(it.h2), F3(it.c),
                                F3(it.g - origin), SideText(it.houkou), std::to_string(it.kata),
                                std::to_string(slot), ""});
            }
        }
    }
    return rows;
}

std::vector<WindListColumn> MitukeListColumns() {
    return {{"", "No", 400},   {"", "階", 400},   {"", "種別", 600}, {"", "風向", 700},
            {"", "左", 700},   {"", "左上", 700}, {"", "右", 700},   {"", "右上", 700},
            {"", "厚", 700},   {"", "左下", 700}, {"", "右下", 700}, {"", "左奥", 700},
            {"", "右奥", 700}, {"", "Index", 0},  {"", "Houkou", 0}, {"", "ilp", 0},
            {"", "片", 700}};
}

std::string MitukeFaceText(int16_t face, int32_t member) {
    const std::string m = std::to_string(member);
    switch (face) {
        case 1:
            return "F-" + m;
        case 2:
            return "B-" + m;
        case 3:
            return "FB-" + m;
        case -1:
            return "*F-" + m;
        case -2:
            return "*B-" + m;
        case -3:
            return "*FB-" + m;
        case 5:
            return "NF-" + m;
        default:
            break;
    }
    if (face >= 6) return "NB-" + m;
    return "?-" + m + "/" + std::to_string(face);
}

std::vector<WindListRow> MitukeListRows(int16_t direction) {
    std::vector<WindListRow> rows;
    if (gMituke.MitukeCount == 0) return rows;
    for (int32_t i = 1; i <= gMituke.Upper(); ++i) {
        const WindMitukeRec& r = gMituke.At(i);
        const char* name = ModelKindName(r.Kind);
        if (r.Houkou != direction || !name) continue;
        const auto& Z = r.Z;
        // A wall is left out only when both its left and right heights round to zero at four
        // decimals; one that tapers to nothing on one side stays.
        if (r.Kind == 6 && RoundHalfEvenF(Z[4] - Z[1], 4) == 0.0f &&
            RoundHalfEvenF(Z[3] - Z[2], 4) == 0.0f)
            continue;
        const bool roof = r.Kind == 11;
        const auto member = static_cast<int32_t>(RoundHalfEven(r.U[6], 0));
        // A roof shows Z[1] and Z[2] in both the upper and lower columns and alone fills the
        // thickness from Z[5]. The record index i is kept in the ilp column, because the sort
        // below breaks the link between row and record.
        rows.push_back({"", std::to_string(r.Kai), name, MitukeFaceText(r.FaceFlag, member),
                        F3(r.U[1]), F3((roof ? Z[1] : Z[4]) - 3), F3(r.U[2]),
                        F3((roof ? Z[2] : Z[3]) - 3), roof ? F3(Z[5]) : std::string(), F3(Z[1] - 3),
                        F3(Z[2] - 3), F3(r.V[1]), F3(r.V[2]), std::to_string(member),
                        std::to_string(r.FaceFlag), std::to_string(i), std::to_string(r.RoofKind)});
    }
    // By the storey's text, descending, as the list view sorts it.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const WindListRow& a, const WindListRow& b) { return a[1] > b[1]; });
    // Numbering waits for the sort. The sort is stable, so records of one storey keep their model
    // order.
    for (size_t k = 0; k < rows.size(); ++k) rows[k][0] = std::to_string(k + 1);
    return rows;
}

float MitukeOriginGet(int16_t direction) {
    return direction == 1 || direction == 2
               ? gMituke.MitukeOrigin[static_cast<size_t>(direction - 1)]
               : 0.0f;
}

int32_t MitukeUsedCountGet() { return gMituke.MitukeUsedCount; }

void MitukeFaceSet(int32_t index, int16_t face) {
    // The index is the model's own, counted from 1, not the row number of the list.
    if (index < 1 || index > gMituke.Upper()) return;
    gMituke.At(index).FaceFlag = face;
}

}  // namespace zel
