// Shared pieces of the project data file: the globals its general part
// carries and the text rules of its fields.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zel {

// Globals written into the general part and the calculation sections.
struct ProjectFileState {
    std::string dataVersion;        // DATAVERSION of the file read
    std::string colmVersion;        // COLMVERSION of the file read
    int16_t kokuji593 = 0;          // "告示593指定建築物"
    int16_t nanjyakuJiban = 0;      // soft-ground flag
    int16_t windAverageGL = 0;      // wind: base on the average ground level
    int16_t windLowestStorey = 0;   // wind: also the lowest storey of a mixed structure
    int16_t zoneStraddleCount = 0;  // SKIPMATAGICOUNT
};
ProjectFileState& ProjectFile();

// A free text written as one field: a comma would shift every later field
// of its line, so it becomes the full-width comma; line breaks become the
// placeholder.
std::string FieldText(const std::string& text);
// Line breaks to the placeholder and back.
std::string BreaksToMark(const std::string& text);
std::string MarkToBreaks(const std::string& text);

// Numbers of the fields of the project file. Lenient: the leading number of
// the text, 0 when there is none. Strict: the whole field must be a number,
// else std::invalid_argument. Either way a value that does not fit its type
// throws std::out_of_range, so that nothing is stored that a save could not
// write back (an overflowing single would be written as "Infinity").
double FieldNumberStrict(const std::string& f);
int16_t FieldInt16(const std::string& f);
int16_t FieldInt16Strict(const std::string& f);
float FieldSingle(const std::string& f);
float FieldSingleStrict(const std::string& f);

// Field i read on its own, where a missing or unreadable field keeps the
// value it would set: the number when the field is there and wholly a
// finite number.
std::optional<double> FieldNumberIf(const std::vector<std::string>& f, size_t i);
// Whole 16-bit numbers from the fields of a text into values[0..n), each
// missing, unreadable or unfitting field keeping its value.
void FieldWholesInto(const std::string& text, int16_t* values, size_t n);
// The text FieldWholesInto reads: the numbers joined by ",".
std::string WholesText(const int16_t* values, size_t n);

// Why a writer must not write `text` (a whole file's lines): the fields
// that hold a number that is not finite as the number formatting writes
// one, each "12 行目 KEY の 1 番目の値 Infinity は数値でないため書き込めません。"
// and a line end; "" when there are none.
std::string NonFiniteFieldsText(const std::string& text);

// "12 行目: ", the start of a message about one line of a file.
std::string LineTag(size_t lineNo);

// Splits at commas (an empty text gives one empty field).
std::vector<std::string> SplitFields(const std::string& text);
std::string TrimText(const std::string& text);
std::string UpperText(std::string text);

}  // namespace zel
