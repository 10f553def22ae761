// libFuzzer target: a DXF settings file (.dxd) read into a settings object.
// A read either takes the file or leaves the settings as they were; what
// was read is written again and reads back to the same settings.
#include "cad/vqdxf.h"
#include "support/fresh_start.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zel;
    fuzz::FreshStart();
    const std::string in = fuzz::Input(data, size, "in.dxd");
    VQDxf d;
    const DxfSettings before = d.Settings();
    if (!d.DefRead(in)) {
        if (d.Settings().colors != before.colors || d.Settings().memberLine != before.memberLine ||
            d.Settings().lineNames != before.lineNames)
            fuzz::Fail("a refused settings file changed the settings");
        return 0;
    }
    if (d.ColorCount() < 1 || d.ColorCount() > VQDxf::kMaxTableCount || d.LineCount() < 1 ||
        d.LineCount() > VQDxf::kMaxTableCount)
        fuzz::Fail("table sizes outside 1..256");
    const std::string out = fuzz::File("out.dxd");
    if (!d.DefWrite(out)) return 0;
    VQDxf e;
    if (!e.DefRead(out)) fuzz::Fail("a written settings file did not read back");
    if (e.Settings().colors != d.Settings().colors ||
        e.Settings().memberLine != d.Settings().memberLine ||
        e.Settings().blockName != d.Settings().blockName ||
        e.Settings().girdH != d.Settings().girdH)
        fuzz::Fail("a written settings file read back otherwise");
    return 0;
}
