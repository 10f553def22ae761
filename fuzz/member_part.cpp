// libFuzzer target: the member part of a project file alone. What reads
// must write, read back and write again to the same bytes, and the save's
// check must answer as the read-back of what it writes.
#include "common/apptype.h"
#include "model/axis_table.h"
#include "model/file_versions.h"
#include "model/model_reset.h"
#include "model/project_members.h"
#include "model/wooddata.h"
#include "support/fuzz_support.h"
#include "walls/vqejiku.h"

namespace {

// A reset model under the values that the general part of a project would
// give it: the member part is read within them, not on its own.
void FreshModel(const zel::ModelState& general) {
    zel::ModelStateReset();
    zel::ReadFileVersions() = {};
    zel::ReadFileVersions().dataVersionText = "2009";  // as the program writes
    zel::gModel.StoreyCount = general.StoreyCount;
    zel::gModel.MixStructureKind = general.MixStructureKind;
    zel::gModel.ModuleLength = general.ModuleLength;
    zel::gModel.RoofKind = general.RoofKind;
    zel::ModelInit(-1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zel;
    fuzz::Install();
    CurrentAppType = 4;
    ModelState general;
    general.StoreyCount = 3;
    FreshModel(general);
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // As the open does: the file holds axis spacings, the model positions.
    // The wall values go to an analysis object of their own, as to the
    // document being opened.
    VQEJiku walls;
    std::string why;
    if (MemberPartReadText(bytes, nullptr, &walls) > 0 && JikuModuleSet(0, &why) != 0) {
        // A STRUCT line of the input may have changed what the general part holds.
        general = gModel;
        std::string a, b;
        if (!MemberDataSave(a, &walls)) fuzz::Fail("a read member part does not write");
        // The check a save runs answers as the full read-back of what it writes.
        if (MemberPartSaveCheck("", &walls) != MemberPartLimitCheck(a))
            fuzz::Fail("the save's check and the read-back of the member part disagree");
        FreshModel(general);
        VQEJiku again;
        if (MemberPartReadText(a, nullptr, &again) <= 0)
            fuzz::Fail("a written member part does not read");
        if (JikuModuleSet(0, &why) == 0) fuzz::Fail("a written axis table is refused");
        if (!MemberDataSave(b, &again)) fuzz::Fail("a reread member part does not write");
        fuzz::SameOrFail(a, b, "read and write of the member part is not a fixed point");
    }
    return 0;
}
