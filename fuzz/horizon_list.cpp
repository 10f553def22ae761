// libFuzzer target of the diaphragm list (.hor) reader: any bytes
// are read or refused with the list unchanged; a read list answers every
// getter, comes back the same through its project keys, and through the
// editor's writer: written, read back and written again, the same bytes.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "horizontal/horizon_editor.h"
#include "horizontal/vqhorizon.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zel::fuzz::Install();
    zel::fuzz::EditorRoundTrip(zel::fuzz::Input(data, size, "edit.hor"), "again.hor",
                               [] { return std::make_unique<zel::HorizonListEditor>(nullptr); });
    std::string path = zel::fuzz::Input(data, size, "list.hor");
    zel::VQHorizon h;
    h.SiyouListSet(0, "before,1,1,x");
    if (!h.SiyouListRead(path)) {
        if (h.Count() != 1 || h.Name(1) != "before")
            zel::fuzz::Fail("a refused file changed the list");
        return 0;
    }
    for (int16_t i = 0; i <= h.Count() + 1 && i < 64; ++i) {
        h.Name(i);
        h.Kubun(i);
        h.Value(i);
        h.Siyou(i);
    }
    std::string saved;
    h.Save(saved);
    // Back through the project reader's calls: every entry at its place.
    zel::VQHorizon back;
    back.CountClear();
    for (int16_t i = 1; i <= h.Count(); ++i) {
        const std::string line = h.SiyouList(i);
        back.SiyouListSet(0, line.empty() ? ",,," : line);
    }
    if (back.Count() != h.Count()) zel::fuzz::Fail("the list lost entries");
    std::string again;
    back.Save(again);
    zel::fuzz::SameOrFail(saved, again, "the project keys of the list");
    return 0;
}
