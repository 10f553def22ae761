// Shared set-up of the fuzz targets: quiet platform services that keep
// nothing of a run (a fuzzer makes millions of runs), a temporary folder of
// this process's own for the input files, and a failure that stops the run.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "common/answer_window.h"
#include "common/app_folders.h"
#include "common/apptype.h"
#include "common/fileio.h"
#include "common/progfolder.h"
#include "platform/platform.h"

namespace zel::fuzz {

// Boxes shown since the services were installed.
inline int gBoxes = 0;
// The answer to a Yes/No/Cancel box: Yes unless a target asks otherwise
// after Install.
inline int gYesNoCancel = kResYes;

// Answers every box with its first button (OK, Yes, Abort) and records
// only their number; with ZEL_FUZZ_VERBOSE set it prints each box, to see
// why an input was refused.
class QuietMessages : public MessageService {
public:
    int MsgBox(const std::string& text, int style, const std::string&) override {
        ++gBoxes;
        if (std::getenv("ZEL_FUZZ_VERBOSE")) std::fprintf(stderr, "[box] %s\n", text.c_str());
        switch (style & 7) {
            case kOkCancel:
            case kOkOnly:
                return kResOk;
            case kAbortRetryIgnore:
                return kResAbort;
            case kRetryCancel:
                return kResRetry;
            case kYesNoCancel:
                return gYesNoCancel;
            default:
                return kResYes;
        }
    }
    std::optional<std::string> InputBox(const std::string&, const std::string&,
                                        const std::string&) override {
        return std::nullopt;
    }
    int InfoYesNoBox(const std::string&, int, const std::string&, const std::string&,
                     const std::string&) override {
        return kResYes;
    }
};

class NoFileDialogs : public FileDialogService {
public:
    std::optional<std::string> Choose(const FileDialogRequest&) override { return std::nullopt; }
};

class QuietAnswers : public AnswerWindow {
public:
    std::string AnswerSet(const std::string&, const std::string& text, FormRef, int16_t) override {
        return text;
    }
    bool IsLoaded() const override { return false; }
    void Unload() override {}
};

// This process's own folder; removed at exit.
inline const std::string& Folder() {
    static const std::string folder = [] {
        char tmpl[] = "/tmp/zel-fuzz.XXXXXX";
        const char* made = mkdtemp(tmpl);
        if (!made) std::abort();
        std::string f = made;
        static std::string removeAtExit;
        removeAtExit = f;
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(removeAtExit, ec);
        });
        return f;
    }();
    return folder;
}

inline std::string File(const std::string& name) { return Folder() + "/" + name; }

// Quiet services, the settings given (fresh in memory by default), the
// program folder of the source tree (for the files beside the program) and
// the work folder inside this process's folder.
inline void Install(std::shared_ptr<SettingsStore> settings = nullptr) {
    PlatformServices s;
    s.messages = std::make_shared<QuietMessages>();
    gBoxes = 0;
    gYesNoCancel = kResYes;
    s.settings = settings ? settings : std::make_shared<MemorySettings>();
    s.fileDialogs = std::make_shared<NoFileDialogs>();
    Platform::Install(s);
    static bool once = [] {
        InstallAnswerWindow(std::make_shared<QuietAnswers>());
#ifdef ZEL_SOURCE_DIR
        SetProgramFolder(ZEL_SOURCE_DIR);
#endif
        std::filesystem::create_directories(File("work"));
        return true;
    }();
    (void)once;
    WorkFolder = File("work");
    DataFolder = Folder();
}

// The input as a file of this process.
inline std::string Input(const uint8_t* data, size_t size, const std::string& name) {
    const std::string path = File(name);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    if (size && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
    return path;
}

inline std::string Bytes(const std::string& path) {
    std::string out;
    ReadFileAll(path, out);
    return out;
}

// A broken promise of the program: stops the run with the reason.
[[noreturn]] inline void Fail(const char* what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

// Stops the run when two saves differ, showing the first lines that do.
inline void SameOrFail(const std::string& a, const std::string& b, const char* what) {
    if (a == b) return;
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    const std::size_t line = a.rfind('\n', at == 0 ? 0 : at - 1);
    const std::size_t from = line == std::string::npos ? 0 : line + 1;
    auto lineAt = [&](const std::string& t) { return t.substr(from, t.find('\n', from) - from); };
    std::fprintf(stderr, "first save:  %s\nsecond save: %s\n", lineAt(a).c_str(),
                 lineAt(b).c_str());
    if (std::getenv("ZEL_FUZZ_VERBOSE")) {
        for (const auto& [name, text] : {std::pair{"first", &a}, std::pair{"second", &b}}) {
            const std::string path = std::string("/tmp/zel-fuzz-") + name + "-save.txt";
            if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
                std::fwrite(text->data(), 1, text->size(), f);
                std::fclose(f);
                std::fprintf(stderr, "%s save written to %s\n", name, path.c_str());
            }
        }
    }
    Fail(what);
}

// A list read through its editor, written, the written file read and
// written again: the same bytes. `make()` gives a fresh editor; the first
// round reads `first`, the second the first round's bytes as `second`.
template <typename MakeEditor>
void EditorRoundTrip(const std::string& first, const std::string& second, MakeEditor make) {
    std::string written[2];
    for (int round = 0; round < 2; ++round) {
        const std::string path =
            round == 0 ? first
                       : Input(reinterpret_cast<const uint8_t*>(written[0].data()),
                               written[0].size(), second);
        auto editor = make();
        std::string memo;
        if (!editor->SiyouFileCheck(path, memo)) {
            if (round == 1) Fail("the editor refused the file it wrote");
            return;
        }
        editor->m_ProjEdit = 1;
        if (!editor->EntryTabLoad(path) || editor->rows.rows.empty()) {
            if (round == 1) Fail("the file the editor wrote reads without entries");
            return;
        }
        if (!editor->SiyouListSave(1, memo)) {
            if (round == 1) Fail("the editor could not write its own file again");
            return;
        }
        written[round] = Bytes(path);
    }
    SameOrFail(written[0], written[1], "the list file written twice");
}

}  // namespace zel::fuzz
