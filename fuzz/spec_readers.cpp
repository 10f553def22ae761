// libFuzzer target: the three specification list readers and the
// placement-comment reader on arbitrary bytes, the list keys they leave, and
// the round trip through the editors' writers: a file that was read and
// written reads back, and writing it again gives the same bytes.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "common/apptype.h"
#include "platform/encoding.h"
#include "specs/spec_editor.h"
#include "specs/spec_files.h"
#include "specs/vqshd.h"
#include "support/fuzz_support.h"
#include "walls/vqejiku.h"

namespace {

// Copies made by the failure paths of earlier runs would pile up.
void RemoveKeptCopies() {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(zel::fuzz::Folder(), ec))
        if (e.path().filename().string().find(".bak") != std::string::npos)
            std::filesystem::remove(e.path(), ec);
}

// Read through the editor, write, read the written file, write again.
void EditorRoundTrip(const zel::SpecEditorKind& kind, const std::string& name,
                     const std::string& bytes) {
    using namespace zel;
    fuzz::EditorRoundTrip(
        fuzz::Input(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), name),
        "again-" + name, [&] { return std::make_unique<SpecListEditor>(kind, nullptr); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zel;
    fuzz::Install();
    CurrentAppType = kAppVqwood;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    {
        const std::string path = fuzz::Input(data, size, "list");
        VQShd shd;
        VQEJiku lists(nullptr, &shd);
        lists.BraceListRead(path);
        // The bearing-wall failure path may have put the backup in its place.
        fuzz::Input(data, size, "list");
        lists.HinBraceListRead(path);
        lists.SigutiListRead(path);
        for (int16_t i = 0; i <= lists.BraceCount() && i < 64; ++i) lists.BraceList(i);
        lists.VqiSigutiSet();
        std::string out;
        lists.Save(out);
    }
    RemoveKeptCopies();

    EditorRoundTrip(BraceEditorKind(), "list.vqe", bytes);
    EditorRoundTrip(HinBraceEditorKind(), "list.hin", bytes);
    EditorRoundTrip(SigutiEditorKind(), "list.vqj", bytes);
    RemoveKeptCopies();

    // The placement comment: read, written as the joint editor writes it,
    // read again.
    std::string comment;
    if (KanamonoCommentRead(fuzz::Input(data, size, "comment.vqs"), comment) != 0) {
        const std::string once = KanamonoCommentFileText(comment);
        const std::string path = fuzz::File("again.vqs");
        std::string back;
        if (!WriteFileAtomic(path, Utf8ToCp932(once + "\r\n").text) ||
            KanamonoCommentRead(path, back) == 0)
            fuzz::Fail("the comment file written reads no more");
        fuzz::SameOrFail(once, KanamonoCommentFileText(back), "the comment file written twice");
    }
    return 0;
}
