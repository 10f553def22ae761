// What the column design dialog decides, kept apart from its window so
// that it can be checked without one.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zel {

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

}  // namespace zel
