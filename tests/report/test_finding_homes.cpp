// Every finding the program can raise names its home chapter: read from the
// sources, every call of the collector's raise routines (and of the
// routines that raise for a caller's home) names a home of the catalogue
// (common/report_chapter.h) or passes on one its own caller named; and every
// home of the catalogue is a chapter a report can print. With
// ZEL_FINDING_HOMES_TABLE set, the sites and their homes are written there.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/report_chapter.h"
#include "raise_sites.h"
#include "report/print_list.h"
#include "test_support.h"
#include "text_pattern.h"

namespace zel::test {
namespace {

namespace fs = std::filesystem;

std::string SourceRoot() { return RaiseSourceRoot(); }

std::string Read(const fs::path& p) { return RaiseSourceRead(p); }

// The homes of the catalogue, by name, with their chapter-list codes.
std::map<std::string, std::vector<int16_t>> Catalogue() {
    const std::string code = CodeOnly(Read(SourceRoot() + "/common/report_chapter.h"));
    std::map<std::string, std::vector<int16_t>> out;
    const Pattern entry(R"(FindingHome\s+(k[A-Za-z0-9]+)\s*\{\s*"[^"]*"\s*((?:,\s*-?\d+\s*)*)\})");
    for (const PatternMatch& m0 : entry.FindAll(code)) {
        const PatternMatch* it = &m0;
        std::vector<int16_t> codes;
        const std::string list = (*it)[2];
        const Pattern number(R"(-?\d+)");
        for (const PatternMatch& n : number.FindAll(list))
            codes.push_back(static_cast<int16_t>(std::stoi(n[0])));
        out[(*it)[1]] = codes;
    }
    return out;
}

// Every code a chapter row of any report can carry: the lists of every
// print type over the switches that add or take away rows.
std::set<int16_t> ChapterCodes() {
    std::set<int16_t> codes;
    const auto take = [&](const PrintListResult& r) {
        for (const ChapterRow& row : r.rows) codes.insert(row.code);
    };
    for (int bits = 0; bits < (1 << 10); ++bits) {
        PrintListSettings s;
        const auto on = [&](int b) { return static_cast<int16_t>((bits >> b) & 1); };
        s.zoned = on(0);
        s.rei46Out = on(1);
        s.condV[0] = on(2);
        s.condV[4] = on(2);
        s.condHensin = {on(3), on(3)};
        s.condHorizon = on(4);
        s.fojyoCalc = {on(5), on(5), on(5), on(5), static_cast<int16_t>(1 - on(5))};
        s.optionOutCount = on(6);
        s.mixStructure = on(7);
        s.condKaberitu = on(8);
        s.zaiFuseZuOut = on(9);
        s.zaiJikuGumiOut = 1;
        s.mitukeCalcFlag = on(8);
        s.topStorey = 2;
        OutConditions out;
        out.ColmStressOut = static_cast<int16_t>(on(6) * 2);
        for (const int16_t type : {2, 4, -2, -4}) take(PrintListIkkan(type, s, out));
        for (const int16_t type : {1, 3})
            for (const int16_t easy : {0, 1}) take(PrintListZai(type, s, easy));
    }
    return codes;
}

TEST(FindingHomes, EveryRaiseSiteNamesAHomeOfTheCatalogue) {
    const std::vector<RaiseSite> sites = RaiseSites(RaiseSourceFiles());
    const auto catalogue = Catalogue();
    ASSERT_GT(sites.size(), 200u) << "the sources were not read";
    ASSERT_GT(catalogue.size(), 30u) << "the catalogue was not read";
    std::map<std::string, int> used;
    for (const RaiseSite& s : sites) {
        const std::string at = s.file + ":" + std::to_string(s.line) + " " + s.routine + "(" + s.argument + ")";
        if (!s.homes.empty()) {
            for (const std::string& h : s.homes) {
                EXPECT_TRUE(catalogue.count(h)) << at << ": home::" << h << " is not in the catalogue";
                ++used[h];
            }
            continue;
        }
        // Passed on: the name is a home or a finding its function was given
        // or made.
        EXPECT_FALSE(s.passedOn.empty()) << at << ": names no home";
        if (s.passedOn.empty()) continue;
        const std::string code = CodeOnly(Read(SourceRoot() + "/" + s.file));
        const Pattern declared("(const\\s+FindingHome\\s*&|const\\s+Finding\\s*&|Finding)\\s+" + s.passedOn + "\\b");
        EXPECT_TRUE(declared.Found(code))
            << at << ": \"" << s.passedOn << "\" is no home or finding of its function";
    }
    // Every home a chapter that a report can print; every one in use.
    const std::set<int16_t> codes = ChapterCodes();
    for (const auto& [name, homeCodes] : catalogue) {
        for (const int16_t c : homeCodes)
            EXPECT_TRUE(codes.count(c)) << "home::" << name << " names " << c << ", no chapter of any report";
        EXPECT_GT(used[name], 0) << "home::" << name << " is named by no raise";
    }
    EXPECT_TRUE(catalogue.at("kRun").empty());
    if (const char* path = std::getenv("ZEL_FINDING_HOMES_TABLE")) {
        std::ofstream out(path);
        for (const RaiseSite& s : sites) {
            out << s.file << ':' << s.line << '\t' << s.routine << '\t';
            if (!s.homes.empty()) {
                for (std::size_t i = 0; i < s.homes.size(); ++i) out << (i ? " / " : "") << s.homes[i];
            } else {
                out << "(" << s.passedOn << ", from its caller)";
            }
            out << '\n';
        }
    }
}

// The statement around each naming of the run's own home (home::kRun) in
// the sources, by file: its text as written, comments left out and blanks
// run together.
std::multiset<std::pair<std::string, std::string>> RunHomeStatements(
    const std::map<std::string, std::string>& sources) {
    std::multiset<std::pair<std::string, std::string>> out;
    const std::string name = "home::kRun";
    for (const auto& [file, text] : sources) {
        if (file == "common/report_chapter.h") continue;
        const std::string code = Blanked(text, false), raw = Blanked(text, true);
        for (std::size_t at = code.find(name); at != std::string::npos;
             at = code.find(name, at + name.size())) {
            const std::size_t from = code.find_last_of(";{}", at) + 1;
            const std::size_t to = std::min(code.find(';', at), code.size() - 1);
            std::string statement;
            for (std::size_t k = from; k <= to; ++k) {
                const char c = raw[k];
                const bool blank = c == ' ' || c == '\n' || c == '\t' || c == '\r';
                if (!blank) statement += c;
                else if (!statement.empty() && statement.back() != ' ') statement += ' ';
            }
            out.insert({"src/" + file, statement});
        }
    }
    return out;
}

// The list of the raises that may name the run's own home: one a line, the
// file and the statement as RunHomeStatements gives it, parted by a tab.
std::multiset<std::pair<std::string, std::string>> RunHomeList() {
    std::multiset<std::pair<std::string, std::string>> out;
    std::istringstream in(Read(std::string(ZEL_TEST_DATA) + "/../report/run_home_sites.txt"));
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const std::size_t tab = line.find('\t');
        if (tab != std::string::npos) out.insert({line.substr(0, tab), line.substr(tab + 1)});
    }
    return out;
}

// What the sources name home::kRun in beyond the list, and what the list
// names that the sources no longer have.
std::vector<std::string> RunHomeFaults(const std::map<std::string, std::string>& sources) {
    const auto found = RunHomeStatements(sources), listed = RunHomeList();
    std::vector<std::string> faults;
    std::multiset<std::pair<std::string, std::string>> left = listed;
    for (const auto& site : found) {
        const auto it = left.find(site);
        if (it == left.end())
            faults.push_back(site.first + ": home::kRun not in the list: " + site.second);
        else
            left.erase(it);
    }
    for (const auto& site : left)
        faults.push_back(site.first + ": listed, not in the sources: " + site.second);
    return faults;
}

// A finding of the run's own (home::kRun) stands on the result page alone,
// whatever chapter printed what it is about: only the raises the list names
// (a file, an input refused, the program's own failure) may give it. A
// chapter's finding given that home is caught: the pull-out finding of the
// hardware chapter, planted with it.
TEST(FindingHomes, TheRunsOwnHomeOnlyWhereTheListSaysSo) {
    std::map<std::string, std::string> sources = RaiseSourceFiles();
    ASSERT_GT(RunHomeList().size(), 40u) << "the list was not read";
    const std::vector<std::string> faults = RunHomeFaults(sources);
    std::string all;
    for (const std::string& f : faults) all += f + "\n";
    EXPECT_TRUE(faults.empty()) << all;

    std::string& shd = sources.at("specs/shd_calc.cpp");
    const std::string pullOut = "ErrNgMsg(home::kPullOut, ";
    const std::size_t at = shd.find(pullOut);
    ASSERT_NE(at, std::string::npos);
    shd.replace(at, pullOut.size(), "ErrNgMsg(home::kRun, ");
    const std::vector<std::string> planted = RunHomeFaults(sources);
    ASSERT_EQ(planted.size(), faults.size() + 1);
    EXPECT_TRUE(std::any_of(planted.begin(), planted.end(), [](const std::string& f) {
        return f.starts_with("src/specs/shd_calc.cpp: home::kRun not in the list") &&
               f.find("登録されている最大引き抜き金物を超える") != std::string::npos;
    })) << planted.back();
}

// The catalogue as the program holds it agrees with what the sources say:
// a home read from the text has the codes the compiled constant has.
TEST(FindingHomes, TheCatalogueReadIsTheCatalogueCompiled) {
    const auto catalogue = Catalogue();
    const std::map<std::string, const FindingHome*> compiled = {
        {"kRun", &home::kRun},
        {"kEccentricity", &home::kEccentricity},
        {"kFoundation", &home::kFoundation},
        {"kJoists", &home::kJoists},
    };
    for (const auto& [name, h] : compiled) {
        ASSERT_TRUE(catalogue.count(name)) << name;
        const auto codes = h->Codes();
        EXPECT_EQ(catalogue.at(name), std::vector<int16_t>(codes.begin(), codes.end())) << name;
    }
}

}  // namespace
}  // namespace zel::test
