// Regular expressions (ECMAScript grammar) for the tests, compiled in one
// unit of the support library: <regex> stays out of the test files. GCC 12
// under the sanitizers warns falsely (-Wmaybe-uninitialized) inside the
// standard library's std::function wherever <regex> is instantiated; the
// switch that quiets it is that one unit's alone.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zel::test {

// One match: where it lies in the text and its groups ([0] the whole match,
// an unmatched group empty).
struct PatternMatch {
    std::size_t position = 0;
    std::size_t length = 0;
    std::vector<std::string> groups;
    const std::string& operator[](std::size_t i) const { return groups.at(i); }
    const std::string& str() const { return groups.at(0); }
};

class Pattern {
public:
    explicit Pattern(const std::string& expression);
    ~Pattern();
    Pattern(const Pattern&) = delete;
    Pattern& operator=(const Pattern&) = delete;

    // The first match anywhere in the text.
    std::optional<PatternMatch> Search(std::string_view text) const;
    // A match of the whole text.
    std::optional<PatternMatch> Match(std::string_view text) const;
    // Every match, from left to right.
    std::vector<PatternMatch> FindAll(std::string_view text) const;

    bool Found(std::string_view text) const { return Search(text).has_value(); }
    bool Matches(std::string_view text) const { return Match(text).has_value(); }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace zel::test
