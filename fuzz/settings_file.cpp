// libFuzzer target: a settings or template file (.vqi), read as the file
// and template dialog reads it (the general part only), then written as a
// settings file.
#include "document/vqdezedado.h"
#include "project/vqgene.h"
#include "support/fresh_start.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zel;
    fuzz::FreshStart();
    const std::string in = fuzz::Input(data, size, "in.vqi");
    CurrentAppType = AppTypeOfTag(FileAppTag(in));
    if (CurrentAppType == 0) CurrentAppType = 4;
    VQdezeDado doc;
    if (doc.VqiStart(in, "") == -1 && doc.Gene()) doc.Gene()->Save(fuzz::File("out.vqi"));
    return 0;
}
