// libFuzzer target of the diaphragm list (.hor) reader: any bytes
// are read or refused with the list unchanged; a read list answers every
// getter, comes back the same through its project keys, and through the
// editor's writer: written, read back and written again, the same bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "horizontal/horizon_editor.h"
#include "horizontal/vqhorizon.h"
#include "support/fuzz_support.h"

namespace {

void EditorRoundTrip(const uint8_t* data, size_t size) {
    using namespace zel;
    std::string written[2];
    for (int round = 0; round < 2; ++round) {
        const std::string path =
            round == 0 ? fuzz::Input(data, size, "edit.hor")
                       : fuzz::Input(reinterpret_cast<const uint8_t*>(written[0].data()),
                                     written[0].size(), "again.hor");
        HorizonListEditor editor(nullptr);
        std::string memo;
        if (!editor.SiyouFileCheck(path, memo)) {
            if (round == 1) fuzz::Fail("the editor refused the file it wrote");
            return;
        }
        editor.m_ProjEdit = 1;
        if (!editor.EntryTabLoad(path) || editor.rows.rows.empty()) {
            if (round == 1) fuzz::Fail("the file the editor wrote reads without entries");
            return;
        }
        if (!editor.SiyouListSave(1, memo)) {
            if (round == 1) fuzz::Fail("the editor could not write its own file again");
            return;
        }
        written[round] = fuzz::Bytes(path);
    }
    fuzz::SameOrFail(written[0], written[1], "the list file written twice");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zel::fuzz::Install();
    EditorRoundTrip(data, size);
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
