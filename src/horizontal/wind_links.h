// The calculation objects of the open project that the wind calculations
// read: the project document installs the hook when it is set; without a
// document every pointer is null and the calculations take their defaults.
#pragma once

#include <string>

#include "common/hook.h"

namespace zel {

class ProjectData;
class VQEJiku;
class VQGene;
class VQHorizon;
class VQRei46;
class VQWind;

struct WindDocObjects {
    VQGene* gene = nullptr;
    VQRei46* rei46 = nullptr;
    VQWind* wind = nullptr;
    VQEJiku* ejiku = nullptr;  // the bearing-wall lines
    VQHorizon* horizon = nullptr;
    ProjectData* doc = nullptr;  // the design conditions
    // The project file and the bitmaps given for the elevation figures.
    std::string fileName, xbitmap, ybitmap;
};

inline Hook<WindDocObjects()> WindDocumentHook{"WindDocumentHook"};

inline WindDocObjects WindDoc() { return WindDocumentHook ? WindDocumentHook() : WindDocObjects{}; }

}  // namespace zel
