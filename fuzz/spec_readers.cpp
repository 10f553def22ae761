// libFuzzer target: the three specification list readers and the
// placement-comment reader on arbitrary bytes, then the list keys they leave.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "common/answer_window.h"
#include "common/apptype.h"
#include "common/progfolder.h"
#include "platform/platform.h"
#include "specs/spec_files.h"
#include "specs/vqshd.h"
#include "walls/vqejiku.h"

namespace {

// Boxes and answers are dropped: a long run must not keep them.
class SilentMessages : public zel::MessageService {
public:
    int MsgBox(const std::string&, int, const std::string&) override { return zel::kResOk; }
    std::optional<std::string> InputBox(const std::string&, const std::string&,
                                        const std::string&) override {
        return std::nullopt;
    }
    int InfoYesNoBox(const std::string&, int, const std::string&, const std::string&,
                     const std::string&) override {
        return zel::kResYes;
    }
};

class SilentAnswers : public zel::AnswerWindow {
public:
    std::string AnswerSet(const std::string&, const std::string& text, zel::FormRef,
                          int16_t) override {
        return text;
    }
    bool IsLoaded() const override { return false; }
    void Unload() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = [] {
        zel::PlatformServices s;
        s.messages = std::make_shared<SilentMessages>();
        s.settings = std::make_shared<zel::MemorySettings>();
        zel::Platform::Install(s);
        zel::InstallAnswerWindow(std::make_shared<SilentAnswers>());
        // No database/ there: the failure paths copy no backup over the input.
        zel::SetProgramFolder("/nonexistent-zel-fuzz");
        zel::CurrentAppType = zel::kAppVqwood;
        return "/tmp/zel_fuzz_spec_" + std::to_string(getpid());
    }();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    zel::VQShd shd;
    zel::VQEJiku lists(nullptr, &shd);
    lists.BraceListRead(path);
    lists.HinBraceListRead(path);
    lists.SigutiListRead(path);
    std::string comment;
    zel::KanamonoCommentRead(path, comment);
    for (int16_t i = 0; i <= lists.BraceCount() && i < 64; ++i) lists.BraceList(i);
    lists.VqiSigutiSet();
    std::string out;
    lists.Save(out);
    return 0;
}
