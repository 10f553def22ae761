/*
 * The constructor compiles the expression once; each lookup runs it over the caller's characters
 * and copies the std::cmatch through Taken, so a result may outlive the text.
 */
#include "text_pattern.h"

#include <regex>

namespace zel::test {

struct Pattern::Impl {
    std::regex re;
};

namespace {

// `begin` must be the start of the searched text, as the position is a pointer difference: "b+" in
// "aabb" gives position 2, length 2.
PatternMatch Taken(const std::cmatch& m, const char* begin) {
    PatternMatch out;
    out.position = static_cast<std::size_t>(m[0].first - begin);
    out.length = static_cast<std::size_t>(m[0].length());
    out.groups.reserve(m.size());
    for (const auto& g : m) out.groups.push_back(g.matched ? g.str() : std::string());
    return out;
}

}  // namespace

// Throws std::regex_error on a malformed expression.
Pattern::Pattern(const std::string& expression)
    : impl_(std::make_unique<Impl>(Impl{std::regex(expression)})) {}

// Defined here, where Impl is complete, as unique_ptr needs to delete it.
Pattern::~Pattern() = default;

std::optional<PatternMatch> Pattern::Search(std::string_view text) const {
    std::cmatch m;
    if (!std::regex_search(text.data(), text.data() + text.size(), m, impl_->re))
        return std::nullopt;
    return Taken(m, text.data());
}

std::optional<PatternMatch> Pattern::Match(std::string_view text) const {
    std::cmatch m;
    if (!std::regex_match(text.data(), text.data() + text.size(), m, impl_->re))
        return std::nullopt;
    return Taken(m, text.data());
}

std::vector<PatternMatch> Pattern::FindAll(std::string_view text) const {
    std::vector<PatternMatch> out;
    // Empty matches count too: "x*" over "ab" gives three, at 0, 1 and 2.
    for (std::cregex_iterator it(text.data(), text.data() + text.size(), impl_->re), end;
         it != end; ++it)
        out.push_back(Taken(*it, text.data()));
    return out;
}

}  // namespace zel::test
