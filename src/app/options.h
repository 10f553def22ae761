// The settings the options dialog fixes: folders, default files and the
// type-list files, each a row of tick box, path label and key.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zel {

struct OptionRow {
    const char* caption;  // the tick box's caption
    const char* section;
    const char* key;
    const char* filter;  // file rows: the open dialog's filter
    int16_t tag;         // default-file rows: the FileAppTag code required
};

// Folder rows in dialog order: data, work, Jw_cad, DXF, backup.
extern const std::array<OptionRow, 5> kFolderRows;
constexpr int kRowDataFolder = 0;
constexpr int kRowWorkFolder = 1;
constexpr int kRowJwFolder = 2;
constexpr int kRowBackUpFolder = 4;
// Default-file rows: database, then the settings files of types 1, 3, 2, 4.
extern const std::array<OptionRow, 5> kDefaultFileRows;
constexpr int kRowDatabase = 0;
// Specification-file rows.
extern const std::array<OptionRow, 4> kSpecFileRows;

// What a row of the dialog holds.
struct OptionRowState {
    std::string label;
    bool ticked = false;
};

// Writes ticked, non-empty folder rows and deletes the others; the interval
// text becomes "10" when the backup folder was written and it reads 0 or
// less; a positive interval is written, otherwise its key deleted.
void FolderOptionsApply(const std::array<OptionRowState, 5>& rows, std::string& interval);
// Rows with a label: ticked ones written, unticked ones emptied and their key
// deleted. Then the material database is read again from the default file
// (the sample database when the row is not ticked or its file is gone).
void DefaultFilesApply(std::array<OptionRowState, 5>& rows);
void SpecFilesApply(std::array<OptionRowState, 4>& rows);

// Why a folder cannot be the work folder (the program, data, home or root
// folder, which hold files that are not the program's own, a relative path
// or a symbolic link); empty when it can.
std::string WorkFolderRefusal(const std::string& folder);

// The message of a default file whose first-line tag is not the row's;
// empty when it is.
std::string DefaultFileTagRefusal(int row, int16_t tagCode);

}  // namespace zel
