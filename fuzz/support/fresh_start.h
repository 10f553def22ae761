// The project state of a program that has just started, for the targets
// that open projects or parts of them.
#pragma once

#include "common/apptype.h"
#include "model/wooddata.h"
#include "project/project_file.h"
#include "support/fuzz_support.h"

namespace zel::fuzz {

// Quiet services, no project, a fresh model.
inline void FreshStart() {
    Install();
    ModelStateReset();
    ProjectFile() = {};
    CurrentAppType = 0;
    EasyMode = 0;
}

}  // namespace zel::fuzz
