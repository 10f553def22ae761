// Registered beams in the beam design dialog without its window: the
// registration marks of the result rows, the registered-beam list the
// dialog shows (GirdDesign::RegLines) and the beam object's registered
// records kept in step with each other.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zel {

class GirdDesign;
struct GirdResultRow;
struct GirdRegLine;

// "level,name,x1,y1,x2,y2,species,B,D,number" of a result row; the name is
// the level and G / CG with the beam number, D the larger of D and minD.
std::string RowRecordText(int16_t level, const GirdResultRow& g);

// -2 a beam of the storey above lies along it at its height; 0 no load;
// -1 registered already (level, number and end points at 3 decimals);
// 1 to be registered.
int16_t RowRegCheck(GirdDesign& d, int16_t level, const GirdResultRow& g);

// What one registration command took: the question to ask (empty when
// nothing qualifies) and the marks it set, with what they were before.
struct GirdRegAsk {
    std::string text;
    int16_t level = 0;
    std::vector<std::pair<int32_t, int16_t>> marks;  // row reference, previous mark
};

// Classifies the lines of the batch list (selected: by line, 0-based) and
// marks the rows to register. byRatio takes every line whose ratio is at
// least limit, selected or not.
GirdRegAsk RegCalc(GirdDesign& d, const std::vector<bool>& selected, bool byRatio, float limit);
// The user declined: the marks the command set are taken back, so that a
// later re-registration does not register them anyway.
void RegCalcDecline(GirdDesign& d, const GirdRegAsk& ask);

// Registers every marked row anew (wind-resisting beams untouched), then
// rebuilds the list when any was added.
void RegFromRows(GirdDesign& d);
// Rebuilds the list from the registered records with a calculation of each;
// the texts of the beams left out (moved, or not calculable).
std::string RegListFill(GirdDesign& d);
// Writes the list back into the registered records; an empty list empties them.
void RegListToBeam(GirdDesign& d);
// Lines selected (0-based) leave the list and the records.
void RegRowsDelete(GirdDesign& d, const std::vector<bool>& selected);
// Every registered beam goes; the wind-resisting beams stay.
void RegAllDelete(GirdDesign& d);
// Species and section of list line `line` (0-based) and every line of the
// same beam; the number of those lines over ratio 1.
int16_t RegRowsSectionSet(GirdDesign& d, size_t line, int16_t B, int16_t D, int16_t species);
// The result row of a list line; null when it has none.
GirdResultRow* RegLineRow(GirdDesign& d, const GirdRegLine& line);

// Rows carrying a bearing-wall load (levels 2 .. storeys) as beams carrying
// bearing walls.
void BendGirdRegister(GirdDesign& d);
// The rows' sections to the entries of the beams carrying bearing walls.
void BendGirdSectionPass(GirdDesign& d);

// Prints the individual checks of the selected lines on the open job;
// bendingCondition: bending of lower horizontal members is designed, so a
// beam carrying a bearing wall prints its bearing-wall record. The
// collector gets the lines whose beam is not registered.
void RegPrintSelected(GirdDesign& d, const std::vector<bool>& selected, bool bendingCondition);

// Fills the wind-resisting beam list from the beam object: a record whose
// member now lying along it has another number is removed. The message
// about the removed ones, empty when none.
std::string WindListFill(GirdDesign& d);
// One line of the list from a record text.
std::vector<std::string> WindLineOf(const std::string& record);

}  // namespace zel
