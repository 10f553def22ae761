// The calculation objects of a project that the seismic force and the
// diaphragm check read: the project document answers for the document
// given (installed when a document is set); without an answer every
// pointer is null and the calculations take their defaults.
#pragma once

#include "common/hook.h"

namespace zel {

class ProjectData;
class VQEJiku;
class VQEarthP;
class VQEjuryo;
class VQGene;
class VQHorizon;
class VQWind;

struct HorizonDocObjects {
    VQGene* gene = nullptr;
    VQEJiku* ejiku = nullptr;  // the bearing-wall lines
    VQEjuryo* ejuryo = nullptr;
    VQEarthP* earthP = nullptr;
    VQWind* wind = nullptr;
    VQHorizon* horizon = nullptr;
};

inline Hook<HorizonDocObjects(ProjectData*)> HorizonDocumentHook{"HorizonDocumentHook"};

inline HorizonDocObjects HorizonDoc(ProjectData* owner) {
    return owner && HorizonDocumentHook ? HorizonDocumentHook(owner) : HorizonDocObjects{};
}

}  // namespace zel
