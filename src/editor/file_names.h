// Tests on file names the file commands share.
#pragma once

#include <string>

namespace zel {

// Whether the file's name marks it as the backup file: "バックアップ" in
// full or half width ("ﾊﾞｯｸｱｯﾌﾟ"), letter case ignored.
bool IsBackUpFileName(const std::string& path);
// The extension after the last dot of the file's name, in lower case,
// without the dot; "" for none.
std::string LowerExtension(const std::string& path);
// The same file name, letter case ignored.
bool SameFileName(const std::string& a, const std::string& b);
// Whether a regular file, or a folder, of that exact name exists.
bool IsFile(const std::string& path);
bool IsFolder(const std::string& path);

}  // namespace zel
