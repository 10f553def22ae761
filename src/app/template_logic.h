// What the file and template selection dialog decides without a window:
// which files it refuses and with which message, which application button a
// file selects, the summary of a file, and what it needs of the main window
// and the project document.
#pragma once

#include <cstdint>
#include <string>

namespace zel {

// Tabs of the dialog, as its control arrays index them.
constexpr int kTabTemplates = 0;
constexpr int kTabRecent = 1;

// The application button (0..3) for an application type 1..4; -1 otherwise.
int AppButtonOfType(int16_t appType);
// The application button of a file tag ("VEDODIZA" 0 ... "VQWOOD" 3); -1
// for any other tag.
int AppButtonOfTag(const std::string& tag);

// The box refusing a file chosen with the open button on a tab, by its
// extension; empty when the extension is taken.
std::string TempleteExtRefusal(const std::string& path, int tab);
// The text of a file whose header holds no storey count (same for a tag
// that is no application).
std::string TempleteNotAppFile(const std::string& path, int tab);
// The button a file chosen with the open button selects: ".vqi" by its tag,
// ".zah" 0, ".hai" 2, ".vqh" 3 for "VQWOOD" and 1 for "Q-WOOD"; -1 refused.
int TempleteOpenButton(const std::string& path, const std::string& tag);

// The summary memo: the placeholder turned into CR LF, then the data
// version line when the file carries one.
std::string SummaryMemo(const std::string& memo, const std::string& version);
// Whether a simplified-mode file (.zah, .hai) asks for "精算しない".
bool FileIsEasyMode(const std::string& path);

// The not-ready and not-found boxes of a listed file; empty when the file
// can be shown.
std::string ListedFileProblem(const std::string& path, int& icon);

// The main window and project document as the dialog uses them.
class TemplateHost {
public:
    virtual ~TemplateHost() = default;
    // Starts a new project from a settings file; a status.
    virtual int NewStart(const std::string& iniPath) = 0;
    // Opens a project; 1 on success, 0 otherwise.
    virtual int AppFileOpen(const std::string& path) = 0;
    // Whether a project is open under a file name.
    virtual bool ProjectHasFile() = 0;
    // Releases the project document and reads the settings file into a new
    // one; false when the general part could not be read.
    virtual bool VqiStart(const std::string& iniPath) = 0;
    // The backup copy and the file an edit updates.
    virtual void BackUpSet(const std::string& backUp, const std::string& updateFile) = 0;
    // The general-items dialog, modal, on its finish tab; its result (1
    // confirmed).
    virtual int GeneEdit(const std::string& caption, const std::string& iniPath) = 0;
    // Saves the general items over a settings file; false on failure.
    virtual bool GeneSave(const std::string& path) = 0;
    // Records (non-empty title) or clears the main window's command undo.
    virtual void ReUndoCmdSet(const std::string& title, int kind) = 0;
    // Releases the project document.
    virtual void DocumentRelease() = 0;
};

}  // namespace zel
