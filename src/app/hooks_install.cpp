#include "app/hooks_install.h"

#include <string>

#include "document/vqdezedado.h"
#include "editor/module_change.h"
#include "model/model_reset.h"
#include "model/zoning.h"
#include "print/vq_print.h"
#include "project/pending_project.h"
#include "project/project_file.h"
#include "report/pending_report.h"

namespace zel {

void HooksInstall() {
    ZoningInstall();
    DocumentHooksInstall();
    gModelResetHooks.zoneCheckCountClear = [] { ProjectFile().zoneStraddleCount = 0; };
    // The general-items dialog runs inside the main window's command frame,
    // which gives the module change its backup point and undo.
    pending::State().moduleChange = [](float module) { ModuleChange(module); };
    pending::State().rogoMark = [](const std::string& text) {
        if (VqPrint* engine = pending::PrintEngine()) engine->SetRogoMark(text);
    };
}

}  // namespace zel
