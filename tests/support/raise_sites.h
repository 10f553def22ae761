// The places in the sources where a finding is raised: every call of the
// collector's raise routines (and of the routines that raise for a caller's
// home), read from the text of src/, with the homes each names. The tests of
// the findings' homes and of their mend lines walk them.
#pragma once

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"
#include "text_pattern.h"

namespace zel::test {

inline std::string RaiseSourceRoot() { return std::string(ZEL_TEST_DATA) + "/../../src"; }

inline std::string RaiseSourceRead(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every .cpp and .h below src/, by its path there.
inline std::map<std::string, std::string> RaiseSourceFiles() {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(RaiseSourceRoot())) {
        const std::string ext = e.path().extension().string();
        if (ext == ".cpp" || ext == ".h")
            out[fs::relative(e.path(), RaiseSourceRoot()).generic_string()] =
                RaiseSourceRead(e.path());
    }
    return out;
}

// The source with its comments blanked, and its string and character
// literals too unless `literals`: a routine's name in a text or a remark is
// no call. Every character keeps its place, so that a place found in one
// form is the same place in the other.
inline std::string Blanked(const std::string& s, bool literals) {
    std::string out = s;
    const auto blank = [&](std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < std::min(to, s.size()); ++k)
            if (out[k] != '\n') out[k] = ' ';
    };
    for (std::size_t i = 0; i < s.size();) {
        if (s.compare(i, 2, "//") == 0) {
            const std::size_t end = std::min(s.find('\n', i), s.size());
            blank(i, end);
            i = end;
        } else if (s.compare(i, 2, "/*") == 0) {
            const std::size_t end = std::min(s.find("*/", i + 2), s.size() - 2) + 2;
            blank(i, end);
            i = end;
        } else if (s[i] == '"' || (s[i] == '\'' && i > 0 && !std::isalnum(static_cast<unsigned char>(s[i - 1])))) {
            const char q = s[i];
            std::size_t k = i + 1;
            while (k < s.size() && s[k] != q) k += s[k] == '\\' ? 2 : 1;
            if (!literals) blank(i + 1, k);
            i = k + 1;
        } else {
            ++i;
        }
    }
    return out;
}

inline std::string CodeOnly(const std::string& s) { return Blanked(s, false); }

// The arguments of the call whose "(" is at `open`, as written.
inline std::vector<std::string> CallArguments(const std::string& code, std::size_t open) {
    std::vector<std::string> out;
    int depth = 0;
    std::size_t from = open + 1;
    for (std::size_t i = open; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '(' || c == '{' || c == '[') ++depth;
        if (c == ')' || c == '}' || c == ']') {
            if (--depth == 0) {
                out.push_back(code.substr(from, i - from));
                return out;
            }
        }
        if (c == ',' && depth == 1) {
            out.push_back(code.substr(from, i - from));
            from = i + 1;
        }
    }
    return out;
}

// The first argument of the call whose "(" is at `open`.
inline std::string FirstArgument(const std::string& code, std::size_t open) {
    const std::vector<std::string> args = CallArguments(code, open);
    return args.empty() ? std::string() : args.front();
}

struct RaiseSite {
    std::string file;
    int line = 0;
    std::string routine, argument;
    std::vector<std::string> homes;  // the catalogue homes it names
    std::string passedOn;            // or the name of what its caller gave
    // The call's arguments with their texts (comments left out).
    std::vector<std::string> arguments;
};

// The routines that raise a finding, and those that raise one for the home
// their caller gives (the home their first argument).
inline const Pattern& RaiseCall() {
    static const Pattern r(
        R"(\b(ErrNgMsg|ErrNgMended|ErrFatalMsg|ErrCheckMsg|CheckMsg|VQ_ErrMsg|VQ_FatalError|ErrEwallNgMsg|SimpleBeamCheck|CaseCheckText|NotChecked|Raise)\s*\()");
    return r;
}

inline std::vector<RaiseSite> RaiseSites(const std::map<std::string, std::string>& sources) {
    std::vector<RaiseSite> sites;
    const Pattern home(R"(home::(k[A-Za-z0-9]+))");
    const Pattern name(R"(^\s*([A-Za-z_][A-Za-z0-9_]*)\s*$)");
    for (const auto& [rel, text] : sources) {
        const std::string code = CodeOnly(text);
        const std::string withTexts = Blanked(text, true);
        for (const PatternMatch& m0 : RaiseCall().FindAll(code)) {
            const PatternMatch* it = &m0;
            const std::size_t open = static_cast<std::size_t>(it->position + it->length - 1);
            const std::size_t at = static_cast<std::size_t>(it->position);
            // Declarations and definitions are no calls: a type before the
            // name ("void ErrNgMsg(", "bool DemandVerdict::Raise(").
            const std::size_t lineStart = code.rfind('\n', at) + 1;
            const std::string before = code.substr(lineStart, at - lineStart);
            static const Pattern declaration(R"((void|bool|int16_t|std::string|static|inline)\s+([A-Za-z_]+::)?$)");
            if (declaration.Found(before))
                continue;
            RaiseSite s;
            s.file = rel;
            s.line = 1 + static_cast<int>(std::count(code.begin(), code.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
            s.routine = (*it)[1];
            s.argument = FirstArgument(code, open);
            s.arguments = CallArguments(withTexts, open);
            // A getter of the lists ("VQ_FatalError()") raises nothing.
            if (s.argument.find_first_not_of(" \t\n") == std::string::npos) continue;
            for (const PatternMatch& h : home.FindAll(s.argument)) s.homes.push_back(h[1]);
            // A finding made on the spot names its home first.
            std::string first = s.argument;
            const std::size_t made = first.find_first_not_of(" \t\n");
            if (made != std::string::npos && first.compare(made, 7, "Finding") == 0) {
                const std::size_t paren = first.find_first_of("({", made);
                if (paren != std::string::npos) first = FirstArgument(first, paren);
            }
            if (const auto m = name.Match(first); s.homes.empty() && m) s.passedOn = (*m)[1];
            // A check message of text alone is no finding: it names no home.
            if ((s.routine == "ErrCheckMsg" || s.routine == "CheckMsg") && s.homes.empty() &&
                s.argument.find("Finding") == std::string::npos &&
                !Pattern("Finding\\s*&?\\s+" + s.passedOn + "\\b").Found(code))
                continue;
            // "Raise" names other routines too: only the verdicts' raise.
            if (s.routine == "Raise" && s.homes.empty() && s.passedOn.empty()) continue;
            sites.push_back(std::move(s));
        }
    }
    return sites;
}

}  // namespace zel::test
