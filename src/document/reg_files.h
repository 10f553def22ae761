// The recent project files (settings section MRU) and the registered
// settings files (section Prof), and the default settings file of a type.
#pragma once

#include <string>
#include <vector>

namespace zel {

inline constexpr int kMruLimit = 20;
inline constexpr int kProfLimit = 10;

// Puts a saved project file in front of the recent list with the current
// project name; nothing when the file does not exist.
void MruListAdd(const std::string& path);

// Takes a file off the recent list (any case of its name).
void MruListRemove(const std::string& path);

// Fills files and memos (index 0 unused, entries from 1) from section "Prof"
// or "MRU" (any case), with the existing sample files after the stored
// entries, without duplicates or gaps; returns the count. Recent entries
// that are not project files are deleted from the store. Any other section
// gives 0.
int RegFileListRead(const std::string& section, std::vector<std::string>& files,
                    std::vector<std::string>& memos);

// Rewrites the section from the lists (index 0 unused): each non-empty file
// with its memo, up to the section's limit. Another section is only deleted.
void RegFileListSave(const std::vector<std::string>& files, const std::vector<std::string>& memos,
                     const std::string& section);

// The default settings file of CurrentAppType, or empty.
std::string DefaultIniFile();

}  // namespace zel
