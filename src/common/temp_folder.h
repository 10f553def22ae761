// A private folder in the system's temporary folder for a copy of the
// user's project, removed however the step that needs it ends.
#pragma once

#include <string>
#include <utility>

namespace zel {

// A new folder "<temp>/<prefix>XXXXXX" only this user can enter; "" when
// none can be made.
std::string PrivateTempFolderMake(const std::string& prefix);

class TempFolderRemoval {
public:
    explicit TempFolderRemoval(std::string folder) : folder_(std::move(folder)) {}
    ~TempFolderRemoval();
    TempFolderRemoval(const TempFolderRemoval&) = delete;
    TempFolderRemoval& operator=(const TempFolderRemoval&) = delete;

private:
    std::string folder_;
};

}  // namespace zel
