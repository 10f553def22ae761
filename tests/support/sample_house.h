// The two-storey sample with a line of each key it lacks
// (tests/data/file_fields/sample_2_extra.txt): a house whose file holds
// every key the readers take, for the tests that walk every field.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/fileio.h"
#include "model/file_keys.h"
#include "model/wooddata.h"
#include "platform/encoding.h"
#include "project/project_file.h"
#include "test_support.h"

namespace zel::test {

// The key of a line as the file spells it ("" for a line without one).
inline std::string LineKeyOf(const std::string& line) {
    const size_t eq = line.find('=');
    return eq == std::string::npos ? std::string() : TrimText(line.substr(0, eq));
}

// The sample's lines (UTF-8) with the extra lines in: a member record after
// the DIM line of its kind, any other line before the member part. A line
// marked ~ takes the place of the sample's line that starts as it does up
// to its second value, and one marked - removes that line.
inline std::vector<std::string> SampleHouseLines() {
    std::vector<std::string> lines, extra;
    SplitLines(
        Cp932ToUtf8(ReadFileBytes(std::string(ZEL_TEST_DATA) + "/../../sample/sample_2.vqh")).text,
        lines);
    SplitLines(ReadFileBytes(std::string(ZEL_TEST_DATA) + "/file_fields/sample_2_extra.txt"),
               extra);
    for (std::string e : extra) {
        if (e.empty() || e[0] == '#') continue;
        if (e[0] == '~' || e[0] == '-') {
            const bool removed = e[0] == '-';
            e.erase(0, 1);
            const std::string head = e.substr(0, e.find(',', e.find(',') + 1) + 1);
            auto at = std::find_if(lines.begin(), lines.end(),
                                   [&](const std::string& l) { return l.rfind(head, 0) == 0; });
            EXPECT_NE(at, lines.end()) << e;
            if (at == lines.end()) continue;
            if (removed)
                lines.erase(at);
            else
                *at = e;
            continue;
        }
        const std::string key = LineKeyOf(e);
        if (key.empty()) continue;
        const FileKeyInfo* k = FileKeyExact(key);
        EXPECT_NE(k, nullptr) << e;
        if (!k) continue;
        std::string after = "F-CEILNG-H";
        bool before = true;
        if (k->key == FileKey::kMemberRecord) {
            after = std::string(MemberKindInfoOf(k->kind).key) + "DIM";
            before = false;
        }
        auto at = std::find_if(lines.begin(), lines.end(),
                               [&](const std::string& l) { return LineKeyOf(l) == after; });
        EXPECT_NE(at, lines.end()) << e;
        if (at == lines.end()) continue;
        // After the records already there.
        if (!before)
            while (at + 1 != lines.end() && LineKeyOf(*(at + 1)) == key) ++at;
        lines.insert(before ? at : at + 1, e);
    }
    return lines;
}

}  // namespace zel::test
