// Running the poppler and qpdf tools on a written PDF.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "test_support.h"

namespace zel::test {

// Standard output of a shell command.
inline std::string RunTool(const std::string& cmd) {
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
    return out;
}

inline bool HaveTool(const char* tool) {
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

}  // namespace zel::test
