// sample_2 made eccentric: storey 1's walls on X = 1.82 cut to the one of
// specification 7, so that its eccentricity exceeds 0.3. A line of the
// sample as the house holds it ("" drops the line).
#pragma once

#include <string>

namespace zel::test {

inline std::string EccentricHouseLine(const std::string& l) {
    const std::string head = "EWALL-F =1,";
    if (!l.starts_with(head)) return l;
    const size_t comma = l.find(',', head.size());
    const int n = std::stoi(l.substr(head.size(), comma - head.size()));
    if (n == 2) return "";
    if (n == 1) return head + "1,1.82,1.82,1.82,3.64,7,1,0,0,0,0";
    return head + std::to_string(n - 1) + l.substr(comma);
}

}  // namespace zel::test
