// Database files written and read back by the database tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/encoding.h"
#include "test_support.h"

namespace zel::test {

// Writes UTF-8 lines as a CP932 CR LF file.
inline void WriteVdb(const std::string& path, const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) text += l + "\r\n";
    const Conversion c = Utf8ToCp932(text);
    ASSERT_TRUE(c.ok);
    WriteFileBytes(path, c.text);
}

inline std::string Utf8Of(const std::string& path) { return Cp932ToUtf8(ReadFileBytes(path)).text; }

}  // namespace zel::test
