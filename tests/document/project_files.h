// Every project file of the test data and the shipped samples, found in the
// folders (not listed), in name order.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "test_support.h"

namespace zel::test {

inline std::vector<std::string> ProjectFiles() {
    namespace fs = std::filesystem;
    std::vector<std::string> out;
    for (const std::string& root :
         {std::string(ZEL_TEST_DATA), std::string(ZEL_TEST_DATA) + "/../../sample"})
        for (const auto& e : fs::recursive_directory_iterator(root)) {
            std::string ext = e.path().extension().string();
            for (char& c : ext)
                if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
            if (e.is_regular_file() && (ext == ".VQH" || ext == ".ZAH" || ext == ".HAI"))
                out.push_back(fs::path(e.path()).lexically_normal().string());
        }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace zel::test
