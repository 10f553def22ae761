// Shared pieces of the project data file: the globals its general part
// carries and the text rules of its fields.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zel {

// Globals written into the general part and the calculation sections.
struct ProjectFileState {
    int16_t xyBase = 0;             // XYBASE
    std::string dataVersion;        // DATAVERSION of the file read
    std::string colmVersion;        // COLMVERSION of the file read
    int16_t kokuji593 = 0;          // "告示593指定建築物"
    int16_t nanjyakuJiban = 0;      // soft-ground flag
    int16_t windAverageGL = 0;      // wind: base on the average ground level
    int16_t windLowestStorey = 0;   // wind: also the lowest storey of a mixed structure
    int16_t zoneStraddleCount = 0;  // SKIPMATAGICOUNT
};
ProjectFileState& ProjectFile();

// The line-break placeholder of multi-line texts.
inline constexpr const char* kLineBreakMark = "`";

// A free text written as one field: a comma would shift every later field
// of its line, so it becomes the full-width comma; line breaks become the
// placeholder.
std::string FieldText(const std::string& text);
// Line breaks to the placeholder and back.
std::string BreaksToMark(const std::string& text);
std::string MarkToBreaks(const std::string& text);

// Splits at commas (an empty text gives one empty field).
std::vector<std::string> SplitFields(const std::string& text);
std::string TrimText(const std::string& text);
std::string UpperText(std::string text);

}  // namespace zel
