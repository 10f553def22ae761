// What the column design dialog decides, kept apart from its window so
// that it can be checked without one.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zel {

class VQBeam;
class VQColm;

// The judgement text of a storey in the standard-check list.
std::string StoreyJudgeText(VQColm& colm, int16_t storey);

// The red line under the list for the texts of the timber storeys.
std::string JudgeLabelText(const std::vector<std::string>& texts);

// Entries of the registered/NG list: text and column + storey x 1000.
// "登録なし" with 0 when there is neither a record nor a standard NG column.
std::vector<std::pair<std::string, int32_t>> CheckListFill(VQColm& colm, int16_t firstStorey,
                                                           int16_t storeys);

// The storey-wide change of section, tenon and species. A zero or negative
// width or tenon, or a tenon not narrower than the column, would leave
// every later check of the storey dividing by a zero section: the whole
// set is refused and nothing is stored. Returns false when refused.
bool StoreySectionValid(float B, float b, float d);
bool StoreyWideChange(VQColm& colm, int16_t storey, float B, float b, float d, int16_t column,
                      int16_t bearing, int32_t columns);

// "OK(0.85)", "NG(1.12)" or "NGOK(0.97)": the largest ratio of the column,
// NG/NGOK for a column with an individual-check record.
std::string ColumnJudgeText(VQColm& colm, int16_t storey, int32_t column);

// The packed wall-span code of a column as the list shows it: the larger
// of both directions for a packed code, the span without its offset
// otherwise.
double WallSpanShown(double code);

// Back to the storey standard: checks the column with the storey's values
// and, when it passes, drops its record. The column number when a record
// was dropped, else 0.
struct StoreyStandard {
    int16_t width = 0, species = 0, bearing = 0, hozoB = 0, hozoD = 0;
};
int32_t ColumnStandardRestore(VQColm& colm, int16_t storey, int32_t column,
                              const StoreyStandard& standard);

// What deleting an entry of the registered/NG list does with its column:
// nothing to delete, an NG column or an individual change that stays, or
// a record that goes back to the storey standard.
enum class CheckEntry { kNone, kNG, kRestore };
CheckEntry CheckEntryKind(VQColm& colm, int16_t storey, int32_t column);

// The purge of the registered/NG list: every record that passes at the
// storey standard is dropped, NG entries stay. The message to show, empty
// when the list is left with no entry at all.
struct CheckListPurgeResult {
    int ng = 0, removed = 0;
    std::string message;
};
CheckListPurgeResult CheckListPurge(VQColm& colm, int16_t firstStorey, int16_t storeys,
                                    const std::function<StoreyStandard(int16_t)>& standard);

// The species of the members the columns of a storey stand on, passed on:
// the beams' standard species of the level; above the first timber storey
// every beam and cantilever of the level, on it every row of the sill check
// (species number and name in its sixth and seventh field).
void StoreyBeamSpeciesSet(VQBeam* beam, int16_t storey, int16_t species, int16_t firstStorey,
                          const std::string& speciesName, std::vector<std::string>& sillRows);

}  // namespace zel
