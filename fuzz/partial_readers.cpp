// libFuzzer target: the readers that take parts of a settings or project
// file into the open project's general items (finish loads, reference
// books, member parts, foundation).
#include "document/partial_read.h"
#include "document/vqdezedado.h"
#include "support/fresh_start.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zel;
    fuzz::FreshStart();
    CurrentAppType = 4;
    auto doc = std::make_unique<VQdezeDado>();
    doc->SetAllClass();
    DocumentSet(std::move(doc));
    const std::string in = fuzz::Input(data, size, "in.vqi");
    std::string error;
    IniFinishRead(in, &error);
    IniNoteRead(in, &error);
    IniWoodBuiRead(in, &error);
    IniKisoRead(in, &error);
    DocumentSet(nullptr);
    return 0;
}
