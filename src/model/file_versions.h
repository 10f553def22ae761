// The version texts of the project file being read: the document's reader
// sets them from the file's first lines, the member part and the
// normalisation choose old line layouts and defaults by them.
#pragma once

#include <string>

namespace zel {

struct FileVersions {
    std::string dataVersionText;  // DATAVERSION of the file read
    std::string fileVersion;      // Version of the file read
};

inline FileVersions& ReadFileVersions() {
    static FileVersions versions;
    return versions;
}

}  // namespace zel
