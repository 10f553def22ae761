// Utility members for paths, files, folders, dialogs and drives.
//
// Paths are native ("/home/u/a.vqh"). Files written by earlier Windows
// versions carry "\" separators, drive letters ("C:") and shares
// ("\\server\share"), so the splitting members take "/" and "\" alike as
// separators and know those drive forms; the joining members build "/"
// paths. A relative sub-path given to MkFullPathName is written without a
// leading "/" ("database/sample.vdb") or in the Windows form
// ("\database\sample.vdb"): a name beginning with "/" is an absolute path
// and is kept as it is.
#pragma once

#include <cstdint>
#include <string>

namespace zel::VQmyLib {

// --- Paths (text only; nothing is looked up on disk) ---

// "/" for a native absolute path, "C:" for an old drive path,
// "\\server\share" for an old share path; otherwise empty.
std::string DrvName(const std::string& path);
// The text before the last separator ("/" for a file in the root); without
// one, an old drive prefix ("C:"); otherwise empty.
std::string MkDrvDirName(const std::string& path);
// The file name after the folder part; with NoExt false the name is cut
// before its extension.
std::string MkFileName(const std::string& path, bool NoExt);
// The extension: the text after the last "." of the file name, without the
// dot; empty when the name has none (a leading dot only hides the name).
std::string PathExt(const std::string& path);
// Folder and name joined with exactly one "/"; a name that is itself a full
// path is returned unchanged.
std::string MkFullPathName(const std::string& folder, const std::string& fileName);
// The path with its three-character extension replaced; empty when the file
// name has no such extension or the new one is not a plain extension.
std::string EXTchange(const std::string& path, const std::string& ext);
// The file moved (in name) into another folder.
std::string FileDirChange(const std::string& fileName, const std::string& folder);
// Every "\" turned into "/" (paths kept in old files).
std::string NativeSeparators(std::string path);

// --- Files and folders ---

// Whether a regular file of that name exists ("*" and "?" match as in a
// shell). A refused name (empty, or ending with a separator) gives false and,
// with MsgFlag, a box saying why.
bool ExistFile(const std::string& fileName, bool MsgFlag);
// Whether a folder (or file) of that name exists on a ready drive.
bool ExistDir(const std::string& folder);
bool IsValidDir(const std::string& path);
bool IsValidPath(const std::string& path);
// Creates the folder; throws std::runtime_error when it cannot (also when it
// exists already). Returns IsValidDir of the path.
bool MakeFolder(const std::string& path);
// The whole CP932 file as text; a missing file shows a box and gives an
// empty text, as does any read failure (without a box).
std::string TexTFileRead(const std::string& fileName);
// Replaces the file by the text and CR LF, in CP932; throws
// std::runtime_error on failure.
void TextFileSave(const std::string& fileName, const std::string& text);

// --- Dialogs and boxes ---

// The open dialog. The filter is "description|pattern|..."; filterIndex
// (1-based) is given back as chosen. Empty folder: the program folder; empty
// title: "ﾌｧｲﾙを開く". Cancel gives an empty text.
std::string ShowOpenFileDlg(const std::string& filter, const std::string& title,
                            const std::string& folder, int& filterIndex);
// The save dialog. A chosen name without extension takes the extension of
// the chosen filter entry ("*.vqh" gives "vqh"); with the all-files entry the
// result is empty.
std::string ShowSaveFileDlg(const std::string& filter, const std::string& title,
                            const std::string& folder, int filterIndex,
                            const std::string& defaultName);
// The folder browser; empty when cancelled.
std::string GetFolder(const std::string& prompt = "フォルダを選択してください。");
// The open and save dialogs with the all-files default filter; the initial
// folder only when it exists on a ready drive.
std::string zelGetOpenFileName(const std::string& filter = "全てのﾌｧｲﾙ(*.*)|*.*",
                               const std::string& title = "", const std::string& folder = "",
                               int filterIndex = 1);
std::string GetSaveAsFileName(const std::string& filter = "全てのﾌｧｲﾙ(*.*)|*.*",
                              const std::string& title = "", const std::string& folder = "",
                              int filterIndex = 1);
// Warning boxes; 6 Yes, 7 No, 2 Cancel.
int YesNoBox(const std::string& message, const std::string& title = "");
int YesNoCancelBox(const std::string& message, const std::string& title = "");
// The value of a key of the settings store (the application name is the
// store's own); 0 when found, 2 (not found) otherwise.
int32_t GetRegKeyStr(const std::string& appName, const std::string& section, const std::string& key,
                     std::string& value);
// 0 when the section holds a key, 2 otherwise.
int32_t ExistRegSection(const std::string& appName, const std::string& section);

}  // namespace zel::VQmyLib

namespace zel::FileAPI {

// 0 none, 1 removable, 2 fixed disk, 3 network, 4 CD-ROM, 5 RAM disk.
int DriveTypeGet(const std::string& path);
bool DriveIsReady(const std::string& path);
// No short names here: the path, quoted when it holds a blank or a comma.
std::string ShortPathGet(const std::string& path);
std::string PathQuote(const std::string& path);

}  // namespace zel::FileAPI
