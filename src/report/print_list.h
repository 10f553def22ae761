// The report's chapter list: one row per chapter or heading in print order,
// each carrying the code that selects its chapter printer. The list is built
// afresh from the print type, the design conditions and the output
// conditions; the user never edits it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zel {

// The code of a chapter-list row: 1 the cover, positive codes a chapter
// printer, 0 a sub-heading without a printer, 50 the mixed-structure
// placeholder, 61 the result page, 500 and 600 the zone-wise studies,
// negative codes headings.
using ChapterCode = int16_t;

namespace chapter {
inline constexpr ChapterCode kCover = 1;
inline constexpr ChapterCode kSubHeading = 0;
inline constexpr ChapterCode kMixPlaceholder = 50;
inline constexpr ChapterCode kResultPage = 61;
inline constexpr ChapterCode kZoneRei46 = 500;
inline constexpr ChapterCode kZoneWall = 600;
// "1. 一般事項": always on page 1.
inline constexpr ChapterCode kGeneralHeading = -3;
}  // namespace chapter

// One row: its text as shown (a leading full-width blank, further ones for
// sub-rows) and its code.
struct ChapterRow {
    std::string text;
    ChapterCode code = 0;
};
using ChapterList = std::vector<ChapterRow>;

// The title a chapter printer gets: the row text less its first character,
// so that its leading full-width blanks give the bookmark level.
std::string ChapterTitle(const std::string& rowText);

// The output conditions the print dialog keeps while it is open (copied
// from and back to the project document).
struct OutConditions {
    int16_t MitukeZuFlag = 0;
    int16_t MensekiZu = 0;
    // Vertical (NL) and horizontal (NS) breakdown choices; element 0 is
    // always 1.
    std::array<int16_t, 4> NL{1, 0, 0, 0};
    std::array<int16_t, 4> NS{1, 0, 0, 0};
    int16_t Mix1FOut = 0;
    int16_t ColmStressOut = 0;  // 0 always, 1 with individual studies only, 2 never
    int16_t GirdStressOut = 0;  // 0 always, 1 given loads only, 2 never
    std::array<int16_t, 6> StressOut{};
};

// What the list builders read of the project.
struct PrintListSettings {
    int16_t zoned = 0;          // plan zoning (SKIPFLOR) not 0
    int16_t rei46Out = 0;       // 1: the Article 46 study is omitted
    int16_t mixStructure = 0;   // 0 wooden only, 1 steel, 2 reinforced concrete below
    std::array<int16_t, 6> condV{};      // CalcCondition_V(0..5)
    std::array<int16_t, 2> condHensin{}; // CalcCondition_Hensin(0..1)
    int16_t condHorizon = 0;    // 1: diaphragm calculation omitted
    int16_t condKaberitu = 0;   // 1: wall-ratio check omitted
    std::array<int16_t, 5> fojyoCalc{};  // skip flags: joists, rafters, purlins, sill, anchors
    int16_t zaiFuseZuOut = 0;
    int16_t zaiJikuGumiOut = 0;
    int16_t mitukeCalcFlag = 0;
    int16_t optionOutCount = 0;  // individual column studies
    int16_t firstWoodStorey = 1;
    int16_t topStorey = 1;       // the number of storeys
};

// The settings of the open project.
PrintListSettings PrintListSettingsRead();

// The result of a list builder: the rows, the progress text it sets and the
// number of the chapter "各部の設計" (0 when the list has none).
struct PrintListResult {
    ChapterList rows;
    std::string message;
    int16_t designChapterNo = 0;
};

// Integrated and wall-quantity prints (types 2, 4, -2, -4).
PrintListResult PrintListIkkan(int16_t printType, const PrintListSettings& s,
                               const OutConditions& out);
// Conventional prints (types 1 and 3); easyZH is the simplified-mode box.
PrintListResult PrintListZai(int16_t printType, const PrintListSettings& s, int16_t easyZH);
// Appends the two zone rows with the next chapter numbers after `no`,
// numbered as "n" + separator + title. withRei46 false leaves out the
// Article 46 row.
void PrintListZone(ChapterList& rows, int16_t& no, const std::string& separator,
                   bool withRei46 = true);

// How a legend refers to the chapter of `code` in the report of `rows`: its
// number as printed and its title ("7. 耐力壁の配置と有効壁長 Ld の算定"; a
// sub-row under its chapter's number, "2.(2) 耐力壁の配置と有効壁長 Ld の
// 算定"); "" when the list has no such row.
std::string ChapterReference(const ChapterList& rows, ChapterCode code);

}  // namespace zel
