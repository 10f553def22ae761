// The temporary folder of one benchmark process: made afresh at its first
// use (mkdtemp, so two runs at once never share a file, nor a run a file an
// earlier one left), and removed with everything in it when the process
// ends. Every file a benchmark writes lies in it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace zel::bench {

namespace detail {
struct BenchFolderOwner {
    std::string path;
    BenchFolderOwner() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "zel-bench-XXXXXX").string();
        if (mkdtemp(tmpl.data())) path = tmpl;
    }
    ~BenchFolderOwner() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
};
}  // namespace detail

// The folder itself; std::abort when none could be made (a benchmark then
// must not write anywhere else).
inline const std::string& BenchFolder() {
    static const detail::BenchFolderOwner owner;
    if (owner.path.empty()) std::abort();
    return owner.path;
}

// A file or a sub-folder of it (a sub-folder is made).
inline std::string BenchFile(const std::string& name) { return BenchFolder() + "/" + name; }
inline std::string BenchSubFolder(const std::string& name) {
    const std::string dir = BenchFile(name);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace zel::bench
