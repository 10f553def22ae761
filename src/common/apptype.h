// Application types, the tag on the first line of every data file, and the
// per-type vocabulary (extensions, dialog filters) of the open and save
// procedures.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zel {

enum AppType : int16_t {
    kAppNone = 0,
    kAppVedodiza = 1,   // wall quantity, .zah, at most 2 storeys
    kAppQWood = 2,      // allowable stress, .vqh, at most 2 storeys
    kAppVivozorud = 3,  // housing performance, .hai, at most 2 storeys
    kAppVqwood = 4,     // allowable stress, .vqh, up to 3 storeys
};

// The application type of the open project (0 while none is chosen).
inline int16_t CurrentAppType = 0;
// 1: the simplified calculation (types 1 and 3 only), 0: full calculation.
inline int16_t EasyMode = 0;
// Back to the state before any project (tests).
void AppTypeStateReset();

// 0 "DATABASE", 1 "VEDODIZA", 2 "Q-WOOD", 3 "VIVOZORUD", 4 "VQWOOD",
// 5 "VQWOOD-S" (a variant of type 4).
extern const std::array<std::string, 6> AppTagList;

// Codes of FileAppTag beyond the tag indexes 1..5.
constexpr int16_t kTagNone = 0;
constexpr int16_t kTagDatabase = 6;
constexpr int16_t kTagSummary = 7;
constexpr int16_t kTagReadError = 10;

// The application of a data file from its first line: 1..5 the tag's index,
// 6 "DATABASE", 7 a summary sheet ("構造計算概要書"), 10 the file could not
// be read, 0 no match. A missing file is told to the user and gives 0.
// ".zai" files give 1 and ".san" files 4 without being read.
int16_t FileAppTag(const std::string& path);

// The type a file of tag code `code` is opened as: "VQWOOD-S" files open as
// type 4; codes that are no application give 0.
int16_t AppTypeOfTag(int16_t code);

// What a settings or project file holds, for the file/template dialog:
// the storey count (0 when none is given or the file is missing), or -1 for
// a file that is not a "VQWOOD"-keyed one or cannot be read. memo, version
// and tag are filled from the TOPPAGE and VERSION lines and the first line.
int16_t FileHeaderProbe(const std::string& path, std::string& memo, std::string& version,
                        std::string& tag);

// Whether the path's extension is vqh, zah or hai (in any case).
bool IsProjectFileName(const std::string& path);

// Dialog filters.
extern const char* const kFilterVedodiza;   // type 1
extern const char* const kFilterVqwood;     // types 2 and 4
extern const char* const kFilterVivozorud;  // type 3
extern const char* const kFilterProjects;   // any project
extern const char* const kFilterSettings;   // settings files (.vqi)
extern const char* const kFilterOldWall;    // old wall-quantity files (.zai)

// The settings-file filter and the any-project filter.
void ProjectFilters(std::string& settingsFilter, std::string& projectFilter);
// The filter of one application type; empty for any other value.
std::string AppTypeFilter(int16_t appType);
// The project extension of one application type without its dot ("zah",
// "vqh", "hai"); empty for any other value.
std::string AppTypeExtension(int16_t appType);

// The edition of the running application type ("Q-WOOD" ...); the
// application title for any other type.
std::string EditionName();

// Asks for one project (dataFile true) or settings file with the open
// dialog; empty when cancelled.
std::string FileOpenDialog(bool dataFile, int16_t appType, const std::string& title);

}  // namespace zel
