// SEAM: what the member part of the project file and the normalisation
// need of the project document: the version texts of the file being read,
// which the document's reader sets here.
#pragma once

#include <string>

namespace zel::pending {

struct ProjectLinks {
    std::string dataVersionText;  // DATAVERSION of the file read
    std::string fileVersion;      // Version of the file read
};

inline ProjectLinks& Links() {
    static ProjectLinks links;
    return links;
}

}  // namespace zel::pending
