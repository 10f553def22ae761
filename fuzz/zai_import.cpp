// libFuzzer target: the old wall-quantity data file (.zai).
#include "document/zai_import.h"

#include "model/file_versions.h"
#include "model/wooddata.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zel;
    fuzz::Install();
    ModelStateReset();
    ReadFileVersions() = {};
    std::string error;
    ZaiFileRead(fuzz::Input(data, size, "in.zai"), &error);
    return 0;
}
