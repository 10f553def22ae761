// libFuzzer target: the probes that look at the head of a file before it
// is opened: application tag, file type, header summary, STRUCT pre-read.
#include "common/datatag.h"
#include "document/vqdezedado.h"
#include "support/fresh_start.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zel;
    fuzz::FreshStart();
    CurrentAppType = 4;
    for (const char* name : {"in.vqh", "in.zai", "in.san"}) {
        const std::string in = fuzz::Input(data, size, name);
        FileAppTag(in);
        std::string memo, version, tag;
        FileHeaderProbe(in, memo, version, tag);
    }
    const std::string in = fuzz::File("in.vqh");
    try {
        std::string memo;
        FileTypeGet(in, memo);
    } catch (const std::exception&) {
    }
    VQdezeDado doc;
    doc.StructPreRead(in);
    return 0;
}
