// Stiffness reduction of bearing walls standing on beams. Owned by the project document; its
// setters of project data mark the document changed. The calculation itself comes with its own
// work.
#pragma once

#include <cstdint>

#include "project/project_data.h"

namespace zel {

class VQBendWall {
public:
    explicit VQBendWall(ProjectData* owner = nullptr) : owner_(owner) {}

private:
    ProjectData* owner_;
};

}  // namespace zel
