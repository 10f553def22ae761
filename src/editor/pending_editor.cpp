// SEAM: see pending_editor.h.
#include "editor/pending_editor.h"

#include <filesystem>
#include <system_error>

#include "common/apptype.h"
#include "common/numrules.h"
#include "document/vqdezedado.h"
#include "editor/axis_view.h"
#include "model/axis_coord.h"
#include "model/cadfunc.h"
#include "model/member_snap.h"
#include "model/member_text.h"
#include "model/model_store.h"
#include "model/vqcad.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "project/vqgene.h"

namespace zel::pending {

void ScriptsReset() { Calls().clear(); }

std::vector<RecordedCall>& Calls() {
    static std::vector<RecordedCall> calls;
    return calls;
}

namespace {
void Record(const std::string& name, int16_t arg = 0, float x1 = 0, float y1 = 0, float x2 = 0,
            float y2 = 0, std::vector<int32_t> list = {}) {
    Calls().push_back({name, arg, x1, y1, x2, y2, std::move(list)});
}
}  // namespace

CadInDialogs DialogStandIns(CadIn& w) {
    CadInDialogs d;
    // The window opens the dialogs of columns (0), beams (1), joists,
    // rafters and purlins (2 to 4), hardware (5) and the sill (7) itself;
    // the foundation's waits here.
    d.memberDesign = [&w](int16_t index, int16_t minimum) {
        Record("memberDesign", index, 0, 0, 0, 0, {minimum});
        // Modeless: standing in for one closed at once.
        w.MemberDialogClosed(MemberDesignTitle(index));
    };
    return d;
}

}  // namespace zel::pending
