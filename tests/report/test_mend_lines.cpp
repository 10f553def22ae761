// Every finding of the wall-quantity chapters (Article 46, wall lengths,
// four-division, column joints) and of the seismic and wind chapters tells
// the user how to mend it: read from the sources, each raise site whose home
// is one of those chapters carries its mend line (Mended, ErrNgMended with a
// mend, or ErrEwallNgMsg, whose kinds all carry one), or says on the lines
// above it why it needs none ("// No mend: …"). The walk reads every raise
// site, so a finding added later is met as well.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "raise_sites.h"

namespace zel::test {
namespace {

// The homes of those chapters (common/report_chapter.h).
const std::set<std::string>& MendedHomes() {
    static const std::set<std::string> homes = {
        "kRei46Walls",    "kRoofKind",   "kWallLengths",  "kProjectedAreas", "kFloorAreas",
        "kWallBalance",   "kWallSpecs",  "kQuasiWalls",   "kSeismicWeights", "kWindForces",
        "kEccentricity",  "kSeismicCheck", "kWindCheck"};
    return homes;
}

std::string Trim(const std::string& s) {
    const std::size_t a = s.find_first_not_of(" \t\n");
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(" \t\n") - a + 1);
}

bool EmptyText(const std::string& argument) {
    const std::string a = Trim(argument);
    return a.empty() || a == "\"\"" || a == "{}" || a == "std::string()";
}

// Whether a call of Mended in the argument gives a mend of its own.
bool MendedIn(const std::string& argument) {
    for (std::size_t at = argument.find("Mended("); at != std::string::npos;
         at = argument.find("Mended(", at + 1)) {
        if (at > 0 && (std::isalnum(static_cast<unsigned char>(argument[at - 1])) ||
                       argument[at - 1] == '_'))
            continue;  // ErrNgMended and the like
        const std::vector<std::string> args = CallArguments(argument, at + 6);
        if (args.size() == 2 && !EmptyText(args[1])) return true;
    }
    return false;
}

// The reason a site gives on its own line (counted from 1) or the three
// above it.
bool ReasonGiven(const std::string& source, int line) {
    std::vector<std::string> lines;
    for (std::size_t from = 0; from <= source.size();) {
        const std::size_t end = std::min(source.find('\n', from), source.size());
        lines.push_back(source.substr(from, end - from));
        from = end + 1;
    }
    const std::string mark = "// No mend: ";
    for (int n = std::max(1, line - 3); n <= line && n <= static_cast<int>(lines.size()); ++n) {
        const std::string& l = lines[static_cast<std::size_t>(n - 1)];
        const std::size_t at = l.find(mark);
        if (at != std::string::npos && Trim(l.substr(at + mark.size())).size() >= 12) return true;
    }
    return false;
}

// The raise sites of those chapters that carry no mend line and give no
// reason, each as "file:line routine".
std::vector<std::string> Unmended(const std::map<std::string, std::string>& sources,
                                  int* walked = nullptr) {
    std::vector<std::string> out;
    int count = 0;
    for (const RaiseSite& s : RaiseSites(sources)) {
        const bool ours = std::any_of(s.homes.begin(), s.homes.end(), [](const std::string& h) {
            return MendedHomes().count(h) != 0;
        });
        // A check line is listed unmarked, no "★" or "●" to mend.
        if (!ours || s.routine == "ErrCheckMsg" || s.routine == "CheckMsg") continue;
        ++count;
        if (s.routine == "ErrEwallNgMsg") continue;
        if (s.routine == "ErrNgMended" && s.arguments.size() >= 3 && !EmptyText(s.arguments[2]))
            continue;
        if (std::any_of(s.arguments.begin(), s.arguments.end(), MendedIn)) continue;
        if (ReasonGiven(sources.at(s.file), s.line)) continue;
        out.push_back(s.file + ":" + std::to_string(s.line) + " " + s.routine);
    }
    if (walked) *walked = count;
    return out;
}

std::string Listed(const std::vector<std::string>& v) {
    std::string t;
    for (const std::string& s : v) t += s + "\n";
    return t;
}

TEST(MendLines, EveryRaiseOfTheWallSeismicAndWindChaptersCarriesItsMend) {
    std::map<std::string, std::string> sources = RaiseSourceFiles();
    int walked = 0;
    const std::vector<std::string> faults = Unmended(sources, &walked);
    EXPECT_GT(walked, 60) << "the raise sites of those chapters were not found";
    EXPECT_TRUE(faults.empty()) << Listed(faults);

    // Planted: the Article 46 shortage without its mend line, a reason
    // taken away, and a new seismic finding raised bare; each is met, and
    // only it.
    const auto plant = [&](const std::string& file, const std::string& from,
                           const std::string& to) {
        std::map<std::string, std::string> planted = sources;
        std::string& text = planted.at(file);
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << file << ": " << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
        return Unmended(planted);
    };
    const std::vector<std::string> shortage = plant(
        "walls/vqrei46.cpp", "Mended(t, mend::Rei46Short(s, dir, exist, need))", "t");
    ASSERT_EQ(shortage.size(), faults.size() + 1) << Listed(shortage);
    EXPECT_TRUE(std::any_of(shortage.begin(), shortage.end(), [](const std::string& f) {
        return f.starts_with("walls/vqrei46.cpp:") && f.ends_with(" ErrFatalMsg");
    })) << Listed(shortage);

    const std::vector<std::string> reason =
        plant("walls/rigidity.cpp", "// No mend: a fault of the program", "// a fault of the program");
    ASSERT_EQ(reason.size(), faults.size() + 1) << Listed(reason);
    EXPECT_TRUE(std::any_of(reason.begin(), reason.end(), [](const std::string& f) {
        return f.starts_with("walls/rigidity.cpp:");
    })) << Listed(reason);

    const std::vector<std::string> added =
        plant("horizontal/earth_chapter.cpp", "int16_t VQEarthP::PrintOut(",
              "void NewFinding() { ErrFatalMsg(home::kSeismicCheck, \"新しい検定\", \"\"); }\n"
              "int16_t VQEarthP::PrintOut(");
    ASSERT_EQ(added.size(), faults.size() + 1) << Listed(added);
    EXPECT_TRUE(std::any_of(added.begin(), added.end(), [](const std::string& f) {
        return f.starts_with("horizontal/earth_chapter.cpp:");
    })) << Listed(added);
}

}  // namespace
}  // namespace zel::test
