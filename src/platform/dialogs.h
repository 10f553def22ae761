// File and folder choice dialogs.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace zel {

struct FileDialogRequest {
    std::string title;
    // Filter in the old form: "説明 (*.vqh)|*.vqh|すべて (*.*)|*.*".
    std::string filter;
    int filterIndex = 1;
    std::string initialDir;
    std::string fileName;  // proposed name
    bool save = false;
    bool folder = false;
};

struct FileDialogAnswer {
    std::string path;
    int filterIndex = 1;  // 1-based index of the filter in force when chosen
};

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    // The chosen path, or nothing when cancelled.
    virtual std::optional<std::string> Choose(const FileDialogRequest& request) = 0;
    // The same with the filter the user left chosen.
    virtual std::optional<FileDialogAnswer> ChooseWithFilter(const FileDialogRequest& request) {
        auto path = Choose(request);
        if (!path) return std::nullopt;
        return FileDialogAnswer{*path, request.filterIndex};
    }
};

class ScriptedFileDialogs : public FileDialogService {
public:
    std::optional<std::string> Choose(const FileDialogRequest& request) override;
    std::optional<FileDialogAnswer> ChooseWithFilter(const FileDialogRequest& request) override;
    // Out of line: GCC 12 under the sanitizers takes a moved empty optional
    // for an uninitialised string where this is inlined.
    void QueueAnswer(std::optional<std::string> path);
    // An answer made with another filter than the one proposed (1-based).
    void QueueAnswer(std::string path, int filterIndex);
    const std::vector<FileDialogRequest>& asked() const { return asked_; }

private:
    struct Answer {
        std::optional<std::string> path;
        int filterIndex = 0;  // 0: the proposed one
    };
    std::deque<Answer> answers_;
    std::vector<FileDialogRequest> asked_;
};

}  // namespace zel
