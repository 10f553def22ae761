// The check the main window's print command makes before the print dialog
// opens: which report the input allows, and the reduced ones to offer.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/progress.h"

namespace zel {

// What the check needs of the print dialog and of the main window.
struct PrintDataCheckTarget {
    std::function<void()> dialogLoad;                // loads the dialog when it is not
    std::function<void(int16_t)> printJobType;       // sets its print type
    std::function<void()> printListSet;              // fills its chapter and page lists
    std::function<void()> saveTimerOff;              // the main window's backup timer
};

// The findings the check weighs. The defaults ask the project's own
// checks; tests put their own answers in.
struct PrintDataSources {
    std::function<std::string()> areaErrors;             // roof, floor, balcony areas
    std::function<std::string(int16_t scope)> inputCheck;  // 0 full, 1 wall quantity
    std::function<int16_t()> windDataCount;
    std::function<std::string()> floorRigidityCheck;
    std::function<int16_t()> bendDataCheck;               // above 0: usable
    std::function<float()> projectedAreas;                 // X times Y of storey 1 and above
    std::function<int16_t()> storeys;
    // Gable ends without their gable walls (their triangles missing from
    // the projected areas); unset asks nothing.
    std::function<std::string()> gableWalls;
};
PrintDataSources ProjectPrintDataSources();

// How far the input of an allowable-stress project goes: 1 the full
// report; 2 the conventional one (floor-rigidity data fails); 3 the
// conventional or the wall-quantity one (up to two storeys); 4 the
// wall-quantity one (three storeys); 0 none. `fullCheck` gets the text of
// the full input check.
int16_t PrintDataMode(const PrintDataSources& in, std::string& fullCheck);

// 1 when the dialog is loaded, its print type set and its lists filled;
// 0 when nothing is to be printed (the reason shown or left in the
// collector).
int16_t PrintDataCheck(std::shared_ptr<ProgressTarget> progress, const PrintDataCheckTarget& target,
                       const PrintDataSources& in = ProjectPrintDataSources());

}  // namespace zel
