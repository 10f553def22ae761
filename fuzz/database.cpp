// libFuzzer target: the material database file (.vdb). What reads must
// save, read back and save again to the same bytes.
#include "materials/vqdatabase.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zel;
    fuzz::Install();
    const std::string in = fuzz::Input(data, size, "in.vdb");
    VQdatabase db;
    db.SetFileName(in);
    if (db.FileName() == in && db.Read()) {
        std::string a = fuzz::File("a.vdb"), b = fuzz::File("b.vdb");
        if (!db.Save(a)) fuzz::Fail("a read database does not save");
        VQdatabase back;
        back.SetFileName(a);
        if (back.FileName() != a || !back.Read()) fuzz::Fail("a saved database does not read");
        if (!back.Save(b)) fuzz::Fail("a reread database does not save");
        fuzz::SameOrFail(fuzz::Bytes(a), fuzz::Bytes(b), "read and save is not a fixed point");
    }
    return 0;
}
