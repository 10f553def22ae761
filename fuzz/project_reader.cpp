// libFuzzer target: the whole-project open on any bytes. What opens must
// save, reopen, and save again to the same bytes.
#include "common/vqerror.h"
#include "document/project_open.h"
#include "document/vqdezedado.h"
#include "support/fresh_start.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zel;
    fuzz::FreshStart();
    const std::string in = fuzz::Input(data, size, "in.vqh");
    if (ProjectOpenFile(in) == -1) {
        std::string a = fuzz::File("a.vqh"), b = fuzz::File("b.vqh");
        if (Document()->Save(a) != -1) fuzz::Fail("an opened project does not save");
        if (ProjectOpenFile(a) != -1) fuzz::Fail("a saved project does not reopen");
        if (Document()->Save(b) != -1) fuzz::Fail("a reopened project does not save");
        fuzz::SameOrFail(fuzz::Bytes(a), fuzz::Bytes(b), "open and save is not a fixed point");
    }
    DocumentSet(nullptr);
    ErrCollectorResetForTest();
    return 0;
}
