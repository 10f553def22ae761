// What an open keeps of a file and what it says of the rest, through the
// program's own open and save: a value no field holds and a line no reader
// takes are named with their line; a named line leaves nothing of itself
// whichever readers take its key; a member line skipped for its level or
// number is named; the column check records move once with a plan the open
// moves; no save writes a number its reader refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../project/project_fixture.h"
#include "common/numrules.h"
#include "document/project_open.h"
#include "loads/roof_checks.h"
#include "materials/vqdatabase.h"
#include "members/vqbeam.h"
#include "members/vqcolm.h"
#include "model/extents.h"
#include "model/file_keys.h"
#include "project/vqgene.h"
#include "sample_house.h"

namespace zel::test {
namespace {

namespace fs = std::filesystem;

std::string Cp932(const std::vector<std::string>& lines) {
    std::string t;
    for (const std::string& l : lines) t += l + "\r\n";
    return Utf8ToCp932(t).text;
}

// Whether one of the messages names line n ("12 行目", not "112 行目").
bool NamesLine(const std::vector<std::string>& messages, size_t n) {
    const std::string tag = std::to_string(n) + " 行目";
    for (const std::string& m : messages)
        for (size_t at = m.find(tag); at != std::string::npos; at = m.find(tag, at + 1))
            if (at == 0 || m[at - 1] < '0' || m[at - 1] > '9') return true;
    return false;
}

std::string JoinedMessages(const std::vector<std::string>& messages) {
    std::string t;
    for (const std::string& m : messages) t += m + " / ";
    return t;
}

// The line with field `field` (0-based) of its value set to `value`.
std::string WithField(const std::string& line, size_t field, const std::string& value) {
    const size_t eq = line.find('=');
    std::vector<std::string> f = SplitFields(line.substr(eq + 1));
    f[field] = value;
    std::string out = line.substr(0, eq + 1);
    for (size_t i = 0; i < f.size(); ++i) out += (i ? "," : "") + f[i];
    return out;
}

// The lines without line i; a keyed line's key passes to the row after it
// that continues its list.
std::vector<std::string> Without(std::vector<std::string> lines, size_t i) {
    const std::string key = LineKeyOf(lines[i]);
    if (!key.empty() && i + 1 < lines.size() && lines[i + 1].find('=') != std::string::npos &&
        LineKeyOf(lines[i + 1]).empty())
        lines[i + 1] = lines[i].substr(0, lines[i].find('=')) + lines[i + 1].substr(
                                                                   lines[i + 1].find('='));
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
    return lines;
}

// The lines without line i and the rows that continue its list.
std::vector<std::string> WithoutList(std::vector<std::string> lines, size_t i) {
    size_t end = i + 1;
    while (end < lines.size() && lines[end].find('=') != std::string::npos &&
           LineKeyOf(lines[end]).empty())
        ++end;
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i),
                lines.begin() + static_cast<std::ptrdiff_t>(end));
    return lines;
}

size_t LineOf(const std::vector<std::string>& lines, const std::string& key) {
    for (size_t i = 0; i < lines.size(); ++i)
        if (LineKeyOf(lines[i]) == key) return i;
    ADD_FAILURE() << key << " is not in the file";
    return 0;
}

// The rows of `key` in a text: its keyed lines and the rows that continue them.
std::vector<std::vector<std::string>> RowsOf(const std::string& utf8, const std::string& key) {
    std::vector<std::string> lines;
    SplitLines(utf8, lines);
    std::vector<std::vector<std::string>> rows;
    bool in = false;
    for (const std::string& l : lines) {
        const size_t eq = l.find('=');
        if (eq == std::string::npos) continue;
        const std::string k = LineKeyOf(l);
        if (!k.empty()) in = k == key;
        if (in) rows.push_back(SplitFields(l.substr(eq + 1)));
    }
    return rows;
}

// The same saved text, or the first line where two differ.
testing::AssertionResult SameSave(const std::string& a, const std::string& b) {
    if (a == b) return testing::AssertionSuccess();
    std::vector<std::string> x, y;
    SplitLines(a, x);
    SplitLines(b, y);
    for (size_t i = 0; i < std::max(x.size(), y.size()); ++i) {
        const std::string l = i < x.size() ? x[i] : "(none)", r = i < y.size() ? y[i] : "(none)";
        if (l != r)
            return testing::AssertionFailure()
                   << "line " << i + 1 << "\n  saved: " << l << "\n  other: " << r;
    }
    return testing::AssertionFailure() << "line ends differ";
}

class OpenKeepsTest : public ProjectTest {
protected:
    void SetUp() override {
        ProjectTest::SetUp();
        ASSERT_TRUE(MaterialDatabaseLoad(kSampleVdb));
        ProjectFile() = {};
        EasyMode = 0;
    }
    void TearDown() override {
        DocumentSet(nullptr);
        ProjectTest::TearDown();
    }

    struct Opened {
        bool ok = false;
        // The lines the open named, or why it refused the file.
        std::vector<std::string> said;
        // Message boxes the open showed.
        size_t boxes = 0;
        std::string saved;  // the save of what opened (UTF-8)
        std::string savedPath;
    };
    std::string Put(const std::vector<std::string>& lines) {
        const std::string path = dir.File("in" + std::to_string(files_++) + ".vqh");
        WriteFileBytes(path, Cp932(lines));
        return path;
    }
    Opened OpenPath(const std::string& path, bool save = true) {
        Opened o;
        const auto& asked = platform.messages->asked();
        const size_t before = asked.size();
        o.ok = ProjectOpenFile(path) == -1;
        o.boxes = asked.size() - before;
        if (!o.ok) {
            for (size_t i = before; i < asked.size(); ++i) o.said.push_back(asked[i].text);
            return o;
        }
        o.said = Document()->ReadWarnings();
        if (!save) return o;
        o.savedPath = dir.File("out" + std::to_string(files_++) + fs::path(path).extension().string());
        std::string to = o.savedPath;
        EXPECT_EQ(Document()->Save(to), -1) << path;
        o.saved = Utf8(ReadFileBytes(to));
        return o;
    }
    Opened Open(const std::vector<std::string>& lines, bool save = true) {
        return OpenPath(Put(lines), save);
    }
    // What the open of `lines` saves; "" (and a failure) when it does not open.
    std::string SaveOf(const std::vector<std::string>& lines) {
        const Opened o = Open(lines);
        EXPECT_TRUE(o.ok) << JoinedMessages(o.said);
        return o.saved;
    }
    // A saved file opened again names nothing and shows no box; its save is
    // the same.
    void ReopensAsSaved(const Opened& first, const std::string& what) {
        const Opened again = OpenPath(first.savedPath);
        ASSERT_TRUE(again.ok) << what << ": " << JoinedMessages(again.said);
        EXPECT_TRUE(again.said.empty()) << what << ": " << JoinedMessages(again.said);
        EXPECT_EQ(again.boxes, 0u) << what;
        EXPECT_TRUE(SameSave(again.saved, first.saved)) << what;
    }

    TempDir dir;
    size_t files_ = 0;
};

// ---- values no field holds --------------------------------------------------

struct Probe {
    size_t line;   // 0-based line of the house
    size_t field;  // 0-based field of its value
    std::string key;
};

// Every number of every line of a house holding every key the readers take,
// set to a value no field holds: the open names its line, or the field keeps
// it as it stands (a text field); the save of what opened reopens naming
// nothing. Probes of different lines share an open; a file the open refuses
// is tried in halves down to the probe, whose line the refusal names.
TEST_F(OpenKeepsTest, ValuesNoFieldHoldsAreNamedOrKept) {
    const std::vector<std::string> house = SampleHouseLines();
    // The house holds every key of the readers' list but the zone records,
    // which a plan without zones does not write, and the mixed structure's
    // own records, which the open names and leaves out of a wooden house.
    std::set<std::string> held;
    for (const std::string& l : house) held.insert(LineKeyOf(l));
    for (const FileKeyInfo& k : FileKeyList())
        if (k.text != "ZONING-F" && k.text != "RCHARI-F" && k.text != "RCHASIRA-F") {
            EXPECT_TRUE(held.count(std::string(k.text))) << k.text;
        }

    // The program writes its own version whatever the file held.
    const std::set<std::string> versions = {"VQWOOD", "DATAVERSION", "COLMVERSION", "Version"};
    std::vector<std::vector<Probe>> rounds;
    std::vector<Probe> alone;
    for (size_t i = 0; i < house.size(); ++i) {
        const size_t eq = house[i].find('=');
        if (eq == std::string::npos) continue;
        std::string key = LineKeyOf(house[i]);
        for (size_t j = i; key.empty() && j-- > 0;) key = LineKeyOf(house[j]);
        if (versions.count(key)) continue;
        const std::vector<std::string> f = SplitFields(house[i].substr(eq + 1));
        size_t n = 0;
        for (size_t j = 0; j < f.size(); ++j) {
            if (!IsNumeric(TrimText(f[j]))) continue;
            // The lines that size the file's tables refuse it whole.
            const bool whole = key == "STRUCT" || (key.size() > 3 && key.substr(key.size() - 3) == "DIM");
            if (whole) {
                alone.push_back({i, j, key});
                continue;
            }
            if (rounds.size() <= n) rounds.emplace_back();
            rounds[n++].push_back({i, j, key});
        }
    }
    size_t probes = alone.size();
    for (const auto& r : rounds) probes += r.size();
    ASSERT_GT(probes, 700u);

    size_t named = 0, kept = 0, opens = 0;
    for (const std::string value : {"1e39", "-1e39", "1e309", "nan"}) {
        SCOPED_TRACE(value);
        // One open of a set of probes; refused, the set is halved.
        std::function<void(const std::vector<Probe>&)> run = [&](const std::vector<Probe>& set) {
            std::vector<std::string> lines = house;
            for (const Probe& p : set) lines[p.line] = WithField(lines[p.line], p.field, value);
            ++opens;
            const Opened o = Open(lines);
            if (!o.ok) {
                if (set.size() > 1) {
                    const auto half = set.begin() + static_cast<std::ptrdiff_t>(set.size() / 2);
                    run({set.begin(), half});
                    run({half, set.end()});
                    return;
                }
                EXPECT_TRUE(NamesLine(o.said, set[0].line + 1))
                    << set[0].key << " field " << set[0].field + 1
                    << ": refused without naming its line: " << JoinedMessages(o.said);
                ++named;
                return;
            }
            for (const Probe& p : set) {
                if (NamesLine(o.said, p.line + 1)) {
                    ++named;
                    continue;
                }
                // Kept: the field as the save writes it holds the value.
                bool found = false;
                for (const std::vector<std::string>& row : RowsOf(o.saved, p.key)) {
                    if (p.field >= row.size()) continue;
                    const std::string t = TrimText(row[p.field]);
                    found = found || t == value ||
                            (IsNumeric(t) && IsNumeric(value) &&
                             std::strtod(t.c_str(), nullptr) == std::strtod(value.c_str(), nullptr));
                }
                EXPECT_TRUE(found) << p.key << " field " << p.field + 1 << " (line " << p.line + 1
                                   << "): neither named nor kept";
                kept += found;
            }
            ReopensAsSaved(o, value);
        };
        for (const std::vector<Probe>& r : rounds) run(r);
        for (const Probe& p : alone) run({p});
    }
    // A few opens for some three thousand probes.
    EXPECT_LT(opens, 1000u);
    EXPECT_GT(named, kept);
}

// ---- one reading of each line -----------------------------------------------

// The keys of the calculation sections and the design-condition keys of the
// general part that their reader takes too.
std::vector<std::string> SectionReaderKeys() {
    std::vector<std::string> keys = {"CALCDATA",    "CALCDATA1",    "CALCDATAGIRDLOSS",
                                     "HINCALCDATA", "HORIZONCALC", "KABERITUCALC",
                                     "MITUKE_CALC"};
    for (const FileKeyInfo& k : FileKeyList())
        if (k.part == FileKeyPart::kSections) keys.emplace_back(k.text);
    return keys;
}

std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return s;
}

// Every key the calculation-section reader takes, on a house holding each:
// its line with a value the open names leaves the project as the house
// without that line, and so does the line with its key in lower case,
// unless the general part's reader takes the key in any case (then it is
// read).
TEST_F(OpenKeepsTest, ANamedLineLeavesNothingOfItself) {
    const std::vector<std::string> house = SampleHouseLines();
    std::map<std::string, std::string> without;  // saves of the house without a line
    const auto saveWithout = [&](const std::vector<std::string>& lines, const std::string& name) {
        auto at = without.find(name);
        if (at == without.end()) at = without.emplace(name, SaveOf(lines)).first;
        return at->second;
    };
    size_t valued = 0;
    for (const std::string& key : SectionReaderKeys()) {
        SCOPED_TRACE(key);
        const size_t i = LineOf(house, key);
        const size_t eq = house[i].find('=');
        const std::vector<std::string> f = SplitFields(house[i].substr(eq + 1));
        for (size_t j = 0; j < f.size(); ++j) {
            if (!IsNumeric(TrimText(f[j]))) continue;
            std::vector<std::string> lines = house;
            lines[i] = WithField(lines[i], j, "1e39");
            const Opened o = Open(lines);
            ASSERT_TRUE(o.ok) << JoinedMessages(o.said);
            EXPECT_TRUE(NamesLine(o.said, i + 1)) << "field " << j + 1 << ": " << JoinedMessages(o.said);
            EXPECT_TRUE(SameSave(o.saved, saveWithout(Without(house, i), "row " + std::to_string(i))))
                << "field " << j + 1;
            ++valued;
            break;
        }
        // A line of no value loses nothing to be named for.
        if (Lower(key) == key || TrimText(house[i].substr(eq + 1)).empty()) continue;
        std::vector<std::string> lines = house;
        lines[i] = Lower(key) + lines[i].substr(eq);
        const Opened o = Open(lines);
        ASSERT_TRUE(o.ok) << JoinedMessages(o.said);
        const FileKeyInfo* general = FileKeyAnyCase(key);
        if (general && general->part == FileKeyPart::kGeneral) {
            // Read, by the general part's reader alone.
            EXPECT_FALSE(NamesLine(o.said, i + 1)) << JoinedMessages(o.said);
            ReopensAsSaved(o, "in lower case");
        } else {
            EXPECT_TRUE(NamesLine(o.said, i + 1)) << "in lower case: " << JoinedMessages(o.said);
            EXPECT_TRUE(
                SameSave(o.saved, saveWithout(WithoutList(house, i), "list " + std::to_string(i))))
                << "in lower case";
        }
    }
    EXPECT_GT(valued, 60u);
}

// The lines the issue found read although named, and keys no reader takes:
// each named, the project as without the line.
TEST_F(OpenKeepsTest, LinesNamedAsNotReadAreNotRead) {
    const std::vector<std::string> house = SampleHouseLines();
    struct Case {
        std::string key;
        size_t row;  // the row of the key's list
        std::string line;
    };
    const std::vector<Case> cases = {
        // A text in a number field; a choice out of its range.
        {"CALCDATA", 0, "CALCDATA =abc,5, 0, 7, 7, 2, 0, 1,0,0, 1,1,0,0,0,0,0"},
        {"CALCDATA", 0, "CALCDATA =0,5, 0, 120, 7, 2, 0, 1,0,0, 1,1,0,0,0,0,0"},
        {"CALCDATAGIRDLOSS", 0, "CALCDATAGIRDLOSS =Infinity,0.25,0.15"},
        {"Mix1FOut", 0, "Mix1FOut =abc"},
        {"WIND_ZONEDATA", 1, " =2,abc,8,1,2.73,0.9419994,0,0,3.64,1,4"},
        {"VQGIRD", 0, "VQGIRD =2,2G2,1e39,1.82,5.46,7.28,4,150,450,2"},
        // Keys no reader takes.
        {"OFFSET", 0, "offset = 2.73,2.73"},
        {"SHD", 0, "shd =10,-14598,500"},
        {"COLM-F", 0, "colm-f =1,1,1.82,1.82,0,0,0,0,0,0,0,0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        size_t i = LineOf(house, c.key) + c.row;
        std::vector<std::string> lines = house;
        lines[i] = c.line;
        const Opened o = Open(lines);
        ASSERT_TRUE(o.ok) << JoinedMessages(o.said);
        EXPECT_TRUE(NamesLine(o.said, i + 1)) << JoinedMessages(o.said);
        EXPECT_TRUE(SameSave(o.saved, SaveOf(Without(house, i))));
        ReopensAsSaved(o, c.line);
    }
    // A line of a key no reader knows.
    std::vector<std::string> lines = house;
    lines.insert(lines.begin() + 8, "NOSUCHKEY =1,2");
    const Opened o = Open(lines);
    ASSERT_TRUE(o.ok);
    EXPECT_TRUE(NamesLine(o.said, 9)) << JoinedMessages(o.said);
    EXPECT_TRUE(SameSave(o.saved, SaveOf(house)));
}

// ---- member lines -----------------------------------------------------------

// A member line the read cannot place, for its level or its number, is
// named with its line, whatever the value, and the project is the house
// without the line; a second line of a key of one line likewise.
TEST_F(OpenKeepsTest, MemberLinesSkippedForTheirPlaceAreNamed) {
    const std::vector<std::string> house = SampleHouseLines();
    const size_t column = LineOf(house, "COLM-F") + 2;  // column 3 of storey 1
    ASSERT_EQ(house[column].rfind("COLM-F =1,3,", 0), 0u) << house[column];
    const size_t floor = LineOf(house, "YUKA3-F");
    const std::string withoutColumn = SaveOf(Without(house, column));
    const std::string withoutFloor = SaveOf(Without(house, floor));
    struct Case {
        size_t line;
        size_t field;
        std::string value;
    };
    std::vector<Case> cases;
    for (const std::string v : {"abc", "", "0", "-5", "1e400", "99999999999", "1000000"}) {
        cases.push_back({column, 0, v});
        cases.push_back({column, 1, v});
        cases.push_back({floor, 0, v});
        cases.push_back({floor, 1, v});
    }
    // Beyond the column levels (1 to 3), the numbers the store holds (a
    // count of a DIM line is the room asked for, which grows up to 32767)
    // and the floor's storeys and roof (1 to 3).
    cases.push_back({column, 0, "4"});
    cases.push_back({column, 1, "32768"});
    cases.push_back({floor, 0, "4"});
    for (const Case& c : cases) {
        SCOPED_TRACE(house[c.line] + " field " + std::to_string(c.field + 1) + " = \"" + c.value +
                     "\"");
        std::vector<std::string> lines = house;
        lines[c.line] = WithField(lines[c.line], c.field, c.value);
        const Opened o = Open(lines);
        ASSERT_TRUE(o.ok) << JoinedMessages(o.said);
        EXPECT_TRUE(NamesLine(o.said, c.line + 1)) << JoinedMessages(o.said);
        EXPECT_TRUE(SameSave(o.saved, c.line == column ? withoutColumn : withoutFloor));
    }
    // A second OFFSET line: the first holds.
    std::vector<std::string> lines = house;
    const size_t offset = LineOf(house, "OFFSET");
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(offset) + 1, "OFFSET = 2.73,2.73");
    const Opened o = Open(lines);
    ASSERT_TRUE(o.ok) << JoinedMessages(o.said);
    EXPECT_TRUE(NamesLine(o.said, offset + 2)) << JoinedMessages(o.said);
    EXPECT_TRUE(SameSave(o.saved, SaveOf(house)));
}

// The beam records of a save (UTF-8): each row's values, rows by " / ".
std::string BeamRecords(const std::string& saved) {
    std::string beam;
    for (const auto& row : RowsOf(saved, "VQGIRD"))
        for (size_t j = 0; j < row.size(); ++j)
            beam += (j ? "," : beam.empty() ? "" : " / ") + TrimText(row[j]);
    return beam;
}

// The open's close text names `gone` among the records it left out as of
// no member it read, and none when `gone` is empty.
void ExpectLeftOut(const std::string& gone) {
    const std::string& said = Document()->ReadCloseText();
    if (gone.empty()) {
        EXPECT_EQ(said.find("次は読み込みませんでした"), std::string::npos) << said;
        return;
    }
    EXPECT_NE(said.find("読み込めなかった部材のデータのため、次は読み込みませんでした。\r\n" +
                        gone + "\r\n"),
              std::string::npos)
        << said;
}

// The shipped two-storey sample with a column record on column 5 of storey 1
// (3.64, 1.82) and a wind-resisting beam on beam 4 of level 2 (1.82, 1.82
// to 9.1, 1.82), the records that name a member by its number.
std::vector<std::string> SampleWithRecords() {
    std::vector<std::string> house;
    SplitLines(Utf8(ReadFileBytes(std::string(ZEL_TEST_DATA) + "/../../sample/sample_2.vqh")),
               house);
    house.insert(house.begin() + static_cast<std::ptrdiff_t>(LineOf(house, "VQGIRD")),
                 "VQCOLMNG =1,5,120,120,1,0,1,30,90,0,0,0,0,0,0,0,0,0,0,0,0,0,0,3.64,1.82,0");
    house.insert(house.begin() + static_cast<std::ptrdiff_t>(LineOf(house, "VQGIRDMINB")),
                 "WINDBEAM =2,4,1.400,4,105,270,1.820,0.00,1.820,1.820,9.100,1.820,0");
    return house;
}

// A member line in the middle of a level skipped for its level or number:
// the open closes its number up, and says so; every other member line of
// the file is in the save with its values, numbered one less when it came
// after the skipped one on its level; the records that name a member by its
// number name the same member as in the file (the beam record, the column
// record and its place, the roof face's ridges). The oracle is the file as
// opened, each expected number worked out by hand in the table.
TEST_F(OpenKeepsTest, AMiddleMemberLineSkippedLeavesTheOthersTheirMembers) {
    const std::vector<std::string> house = SampleWithRecords();
    const struct {
        std::string line;  // the start of the line made bad
        size_t field;      // 0 level, 1 number
        std::string value;
        std::string beam;    // the beam record as saved
        std::string column;  // the column record's level, number, x, y as saved
        std::string face;    // roof face 1's ridges as saved
        std::string says;    // what the open says it closed
        std::string wind = "4";  // the wind-resisting beam's beam number as saved
        std::string gone = "";   // a record of the skipped member, named and left out
    } cases[] = {
        // The line of the registered beam itself, and of the listed column:
        // their records would name the next member, and are left out.
        {"GERD-F =2,2,", 0, "abc", "", "1,5,3.64,1.82", "1,2,7,6",
         "GERD-F 2 階：部材番号 2 がないため、3～9 を 2～8 としました。", "3", "梁個別検討ﾃﾞｰﾀ 2G2"},
        {"COLM-F =1,5,", 1, "0", "2,2G2,5.46,1.82,5.46,7.28,4,150,450,2", "", "1,2,7,6",
         "COLM-F 1 階：部材番号 5 がないため、6～14 を 5～13 としました。", "4",
         "柱個別検討ﾃﾞｰﾀ 1 階 No.5"},
        // The registered beam is beam 2 of level 2: after a skipped beam 1
        // it is beam 1.
        {"GERD-F =2,1,", 0, "abc", "2,2G1,5.46,1.82,5.46,7.28,4,150,450,1", "1,5,3.64,1.82",
         "1,2,7,6", "GERD-F 2 階：部材番号 1 がないため、2～9 を 1～8 としました。", "3"},
        {"GERD-F =2,1,", 1, "0", "2,2G1,5.46,1.82,5.46,7.28,4,150,450,1", "1,5,3.64,1.82",
         "1,2,7,6", "GERD-F 2 階：部材番号 1 がないため、2～9 を 1～8 としました。", "3"},
        // A beam after it: beam 2 stays beam 2.
        {"GERD-F =2,5,", 0, "-5", "2,2G2,5.46,1.82,5.46,7.28,4,150,450,2", "1,5,3.64,1.82",
         "1,2,7,6", "GERD-F 2 階：部材番号 5 がないため、6～9 を 5～8 としました。"},
        // Column 5 after a skipped column 3 is column 4, where it was.
        {"COLM-F =1,3,", 1, "1e400", "2,2G2,5.46,1.82,5.46,7.28,4,150,450,2", "1,4,3.64,1.82",
         "1,2,7,6", "COLM-F 1 階：部材番号 3 がないため、4～14 を 3～13 としました。"},
        {"COLM-F =1,3,", 0, "", "2,2G2,5.46,1.82,5.46,7.28,4,150,450,2", "1,4,3.64,1.82",
         "1,2,7,6", "COLM-F 1 階：部材番号 3 がないため、4～14 を 3～13 としました。"},
        // Ridges 6 and 7 after a skipped ridge 3 are 5 and 6.
        {"MUNE-F =3,3,", 0, "99999999999", "2,2G2,5.46,1.82,5.46,7.28,4,150,450,2",
         "1,5,3.64,1.82", "1,2,6,5", "MUNE-F 3 階：部材番号 3 がないため、4～7 を 3～6 としました。",
         // Face 2 names ridge 3 itself.
         "4", "屋根面ﾃﾞｰﾀ 3 階 No.2 の棟 No.3"},
        // Face 1's own ridges: the slot of the skipped one names no ridge,
        // and the face is named; a face's ridges are a ring, so one whose
        // first ridge went starts at its second.
        {"MUNE-F =3,6,", 0, "abc", "2,2G2,5.46,1.82,5.46,7.28,4,150,450,2", "1,5,3.64,1.82",
         "1,2,6,0", "MUNE-F 3 階：部材番号 6 がないため、7～7 を 6～6 としました。", "4",
         "屋根面ﾃﾞｰﾀ 3 階 No.1 の棟 No.6"},
        {"MUNE-F =3,1,", 1, "0", "2,2G2,5.46,1.82,5.46,7.28,4,150,450,2", "1,5,3.64,1.82",
         "1,6,5,0", "MUNE-F 3 階：部材番号 1 がないため、2～7 を 1～6 としました。", "4",
         "屋根面ﾃﾞｰﾀ 3 階 No.1 の棟 No.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line + " field " + std::to_string(c.field + 1) + " = \"" + c.value + "\"");
        std::vector<std::string> lines = house;
        size_t bad = lines.size();
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].rfind(c.line, 0) == 0) bad = i;
        ASSERT_LT(bad, lines.size());
        const std::string key = LineKeyOf(lines[bad]);
        const std::vector<std::string> was = SplitFields(lines[bad].substr(lines[bad].find('=') + 1));
        lines[bad] = WithField(lines[bad], c.field, c.value);
        const Opened o = Open(lines);
        ASSERT_TRUE(o.ok) << JoinedMessages(o.said);
        EXPECT_TRUE(NamesLine(o.said, bad + 1)) << JoinedMessages(o.said);
        EXPECT_NE(Document()->ReadCloseText().find(c.says), std::string::npos)
            << Document()->ReadCloseText();
        // Every other member line, value by value, under its number.
        std::vector<std::string> saved;
        SplitLines(o.saved, saved);
        for (size_t i = 0; i < house.size(); ++i) {
            const std::string k = LineKeyOf(house[i]);
            // The roof faces' ridges are asked below.
            if (i == bad || k == "YANEMEM-F" || k.size() < 3 || k.substr(k.size() - 2) != "-F")
                continue;
            std::vector<std::string> f = SplitFields(house[i].substr(house[i].find('=') + 1));
            if (f.size() < 2) continue;
            if (k == key && f[0] == was[0] && std::stoi(f[1]) > std::stoi(was[1]))
                f[1] = std::to_string(std::stoi(f[1]) - 1);
            const bool found = std::any_of(saved.begin(), saved.end(), [&](const std::string& l) {
                if (LineKeyOf(l) != k) return false;
                const std::vector<std::string> g = SplitFields(l.substr(l.find('=') + 1));
                if (g.size() < f.size()) return false;
                for (size_t j = 0; j < f.size(); ++j)
                    if (std::strtof(TrimText(f[j]).c_str(), nullptr) !=
                        std::strtof(TrimText(g[j]).c_str(), nullptr))
                        return false;
                return true;
            });
            EXPECT_TRUE(found) << "line " << i + 1 << " not saved as " << k << " =" << f[0] << ","
                               << f[1] << ",...: " << house[i];
        }
        ExpectLeftOut(c.gone);
        EXPECT_EQ(BeamRecords(o.saved), c.beam);
        std::string column;
        for (const auto& row : RowsOf(o.saved, "VQCOLMNG")) {
            ASSERT_EQ(row.size(), 26u);
            column += (column.empty() ? "" : " / ") + row[0] + "," + row[1] + "," + row[23] + "," +
                      row[24];
        }
        EXPECT_EQ(column, c.column);
        std::string face;
        for (const auto& row : RowsOf(o.saved, "YANEMEM-F"))
            if (TrimText(row[0]) == "3" && TrimText(row[1]) == "1")
                for (size_t j : {11, 14, 17, 20}) face += (face.empty() ? "" : ",") + row[j];
        EXPECT_EQ(face, c.face);
        // A face missing a ridge has no outline, and the roof check says so.
        if (c.face.find(",0") != std::string::npos) {
            PointList outline;
            EXPECT_EQ(YaneMemPointList(3, 1, outline), 0);
            EXPECT_NE(YaneMemListCheck(3).find("屋根面棟リストに無効データがある"),
                      std::string::npos)
                << YaneMemListCheck(3);
        }
        const auto wind = RowsOf(o.saved, "WINDBEAM");
        ASSERT_EQ(wind.size(), 1u);
        ASSERT_GE(wind[0].size(), 12u);
        EXPECT_EQ(TrimText(wind[0][1]), c.wind);
        ReopensAsSaved(o, "the save");
        EXPECT_EQ(Document()->ReadCloseText(), "");
    }
}

// Two lines of one level and number (a hand edit): the later wins and the
// open names the earlier; a record that names the member by its number
// and lies at the member of the earlier line (the beam record, the column
// record, the wind-resisting beam) is not bound to the member of the later
// line: it is left out and named. One at the later line's member stays
// with it. The oracle is the file as written here, the records' places by
// hand.
TEST_F(OpenKeepsTest, TwoLinesOfOneMemberKeepEachRecordToItsMember) {
    // The sample's beam record names beam 2 of level 2 (5.46, 1.82 to 5.46, 7.28).
    const std::vector<std::string> house = SampleWithRecords();
    const std::string beam = "2,2G2,5.46,1.82,5.46,7.28,4,150,450,2",
                      column = "1,5,3.64,1.82";
    const struct {
        std::string what;
        std::string first;   // the earlier line: the file's line that starts so ...
        std::string earlier;  // ... made this ("" as it is)
        std::string later;   // the line after it
        std::string beam, column;
        size_t winds;
        std::string gone;  // the record named and left out
    } cases[] = {
        {"a beam replaced at another place: its record goes", "GERD-F =2,2,", "",
         "GERD-F =2,2,3.64,1.82,3.64,7.28,4,150,450,0,0,0", "", column, 1, "梁個別検討ﾃﾞｰﾀ 2G2"},
        {"a beam of the record's place replacing another: the record stays", "GERD-F =2,2,",
         "GERD-F =2,2,3.64,1.82,3.64,7.28,4,150,450,0,0,0",
         "GERD-F =2,2,5.46,1.82,5.46,7.28,4,150,450,0,0,0", beam, column, 1, ""},
        {"the same beam twice: the record stays", "GERD-F =2,2,", "",
         "GERD-F =2,2,5.46,1.82,5.46,7.28,4,150,450,0,0,0", beam, column, 1, ""},
        {"a column replaced at another place: its record goes", "COLM-F =1,5,", "",
         "COLM-F =1,5,3.64,2.73,0,0,0,0,0,0,0,0", beam, "", 1, "柱個別検討ﾃﾞｰﾀ 1 階 No.5"},
        {"the wind-resisting beam's beam replaced at another place", "GERD-F =2,4,", "",
         "GERD-F =2,4,1.82,2.73,9.1,2.73,4,105,270,0,0,0", beam, column, 0,
         "耐風梁ﾃﾞｰﾀ 2 階 No.4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines = house;
        size_t at = lines.size();
        for (size_t i = 0; i < lines.size() && at == lines.size(); ++i)
            if (lines[i].rfind(c.first, 0) == 0) at = i;
        ASSERT_LT(at, lines.size());
        if (!c.earlier.empty()) lines[at] = c.earlier;
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at) + 1, c.later);
        const Opened o = Open(lines);
        ASSERT_TRUE(o.ok) << JoinedMessages(o.said);
        ASSERT_EQ(o.said.size(), 1u) << JoinedMessages(o.said);
        EXPECT_TRUE(NamesLine(o.said, at + 1)) << JoinedMessages(o.said);
        EXPECT_NE(o.said[0].find(std::to_string(at + 2) + " 行目にもあるため、後の行の部材を読み込みました"),
                  std::string::npos)
            << o.said[0];
        // The later line's member is in the save, the earlier one's is not.
        const std::vector<std::string> later =
            SplitFields(c.later.substr(c.later.find('=') + 1));
        const std::string key = LineKeyOf(c.later);
        const auto holds = [&](const std::vector<std::string>& f) {
            for (const auto& row : RowsOf(o.saved, key))
                if (row.size() >= 6 && row[0] == f[0] && row[2] == f[2] && row[3] == f[3] &&
                    row[4] == f[4] && row[5] == f[5])
                    return true;
            return false;
        };
        EXPECT_TRUE(holds(later)) << c.later;
        const std::string& e = c.earlier.empty() ? house[at] : c.earlier;
        const std::vector<std::string> earlier = SplitFields(e.substr(e.find('=') + 1));
        if (earlier != later) {
            EXPECT_FALSE(holds(earlier)) << e;
        }
        EXPECT_EQ(BeamRecords(o.saved), c.beam);
        std::string columns;
        for (const auto& row : RowsOf(o.saved, "VQCOLMNG"))
            columns += row[0] + "," + row[1] + "," + row[23] + "," + row[24];
        EXPECT_EQ(columns, c.column);
        EXPECT_EQ(RowsOf(o.saved, "WINDBEAM").size(), c.winds);
        ExpectLeftOut(c.gone);
        // A record that stayed names its member: none is reported moved.
        std::string moved;
        EXPECT_EQ(Document()->VQGird()->OptionGirdCheck(moved, false), 0) << moved;
        ReopensAsSaved(o, "the save");
    }
}

// Member lines numbered by hand in another order than the open's sort by
// place, and a ridge of no length, which the sort drops: each record that
// names a member by its number still names the member at the place the file
// gave it (the beam record, the wind-resisting beam, the column record, the
// roof faces' ridge slots), and the open says what it renumbered. The
// oracle is the file as written here: each record's member looked up by
// place in the file and in the save.
TEST_F(OpenKeepsTest, MembersNumberedOutOfPlaceKeepTheirRecords) {
    std::vector<std::string> house;
    SplitLines(Utf8(ReadFileBytes(std::string(ZEL_TEST_DATA) + "/../../sample/sample_2.vqh")),
               house);
    const auto fields = [](const std::string& l) { return SplitFields(l.substr(l.find('=') + 1)); };
    const auto renumber = [&](const std::string& key, const std::string& level,
                              const std::map<std::string, std::string>& to) {
        for (std::string& l : house) {
            if (LineKeyOf(l) != key || TrimText(fields(l)[0]) != level) continue;
            const auto it = to.find(TrimText(fields(l)[1]));
            if (it != to.end()) l = WithField(l, 1, it->second);
        }
    };
    const std::map<std::string, std::string> ridges = {{"6", "7"}, {"7", "6"}};
    renumber("GERD-F", "2", {{"2", "4"}, {"4", "5"}, {"5", "2"}});
    renumber("COLM-F", "1", {{"5", "6"}, {"6", "5"}});
    renumber("MUNE-F", "3", ridges);
    for (std::string& l : house) {
        if (LineKeyOf(l) == "YANEMEM-F")
            for (size_t j : {11, 14, 17, 20})
                if (const auto it = ridges.find(TrimText(fields(l)[j])); it != ridges.end())
                    l = WithField(l, j, it->second);
        // Ridge 3 ends where it starts.
        if (l.rfind("MUNE-F =3,3,", 0) == 0) l = WithField(WithField(l, 4, "9.1"), 5, "4.55");
    }
    // The beam at 5.46,1.82-5.46,7.28 is beam 4 of this file, the beam at
    // 1.82,1.82-9.1,1.82 beam 5, the column at 3.64,1.82 column 6.
    house[LineOf(house, "VQGIRD")] = "VQGIRD =2,2G4,5.46,1.82,5.46,7.28,4,150,450,4";
    house.insert(house.begin() + static_cast<std::ptrdiff_t>(LineOf(house, "VQGIRD")),
                 "VQCOLMNG =1,6,120,120,1,0,1,30,90,0,0,0,0,0,0,0,0,0,0,0,0,0,0,3.64,1.82,0");
    house.insert(house.begin() + static_cast<std::ptrdiff_t>(LineOf(house, "VQGIRDMINB")),
                 "WINDBEAM =2,5,1.400,4,105,270,1.820,0.00,1.820,1.820,9.100,1.820,0");

    const Opened o = Open(house);
    ASSERT_TRUE(o.ok) << JoinedMessages(o.said);
    const std::string said = Document()->ReadCloseText();
    for (const char* line :
         {"部材の番号を付け直しました（梁・柱の個別検討データ、耐風梁データと屋根面の棟番号の部材番"
          "号"
          "も合わせました）。",
          "GERD-F 2 階：部材を位置の順に並べたため、部材番号 2 を 5、4 を 2、5 を 4 としました。",
          "COLM-F 1 階：部材を位置の順に並べたため、部材番号 5 を 6、6 を 5 としました。",
          "MUNE-F 3 階：長さのない部材 3 を除き、部材番号 4 を 3、5 を 4、6 を 5、7 を 6 "
          "としました。",
          "読み込めなかった部材のデータのため、次は読み込みませんでした。\r\n屋根面ﾃﾞｰﾀ 3 階 No.2 "
          "の棟 No.3\r\n"})
        EXPECT_NE(said.find(line), std::string::npos) << line << "\n" << said;

    // Member places (x1,y1,x2,y2) by key, level and number, in the file and
    // in the save; and every member line's values but its number.
    const auto values = [&](const std::vector<std::string>& f, size_t from, size_t to) {
        std::string t;
        for (size_t j = from; j < std::min(to, f.size()); ++j)
            t += (j > from ? "," : "") + ShortestText(std::strtof(TrimText(f[j]).c_str(), nullptr));
        return t;
    };
    using Places = std::map<std::string, std::string>;
    const auto placesOf = [&](const std::string& text, std::multiset<std::string>& all) {
        std::vector<std::string> lines;
        SplitLines(text, lines);
        Places p;
        for (const std::string& l : lines) {
            const std::string k = LineKeyOf(l);
            if (k == "YANEMEM-F" || k.size() < 3 || k.substr(k.size() - 2) != "-F") continue;
            const std::vector<std::string> f = fields(l);
            if (f.size() < 6) continue;
            p[k + " " + TrimText(f[0]) + "," + TrimText(f[1])] = values(f, 2, 6);
            all.insert(k + " " + TrimText(f[0]) + ": " + values(f, 2, f.size()));
        }
        return p;
    };
    std::string written;
    for (const std::string& l : house) written += l + "\r\n";
    std::multiset<std::string> inFile, inSave;
    const Places inFilePlaces = placesOf(written, inFile);
    const Places inSavePlaces = placesOf(o.saved, inSave);
    const auto place = [](const Places& p, const std::string& member) {
        const auto it = p.find(member);
        return it == p.end() ? std::string("(no such member)") : it->second;
    };
    const auto file = [&](const std::string& m) { return place(inFilePlaces, m); };
    const auto save = [&](const std::string& m) { return place(inSavePlaces, m); };
    // Every member line of the file is in the save with its values, but the
    // ridge of no length.
    ASSERT_EQ(file("MUNE-F 3,3"), "9.1,4.55,9.1,4.55");
    const auto point = std::find_if(inFile.begin(), inFile.end(), [](const std::string& m) {
        return m.rfind("MUNE-F 3: 9.1,4.55,9.1,4.55,", 0) == 0;
    });
    ASSERT_NE(point, inFile.end());
    inFile.erase(point);
    EXPECT_TRUE(inFile == inSave);

    // Each record names, in the save, the member at its file member's place.
    const auto vqgird = RowsOf(o.saved, "VQGIRD");
    ASSERT_EQ(vqgird.size(), 1u);
    ASSERT_EQ(vqgird[0].size(), 10u);
    EXPECT_EQ(values(vqgird[0], 2, 6), file("GERD-F 2,4"));
    EXPECT_EQ(save("GERD-F 2," + TrimText(vqgird[0][9])), file("GERD-F 2,4"));
    EXPECT_EQ(TrimText(vqgird[0][1]), "2G" + TrimText(vqgird[0][9]));
    const auto wind = RowsOf(o.saved, "WINDBEAM");
    ASSERT_EQ(wind.size(), 1u);
    EXPECT_EQ(save("GERD-F 2," + TrimText(wind[0][1])), file("GERD-F 2,5"));
    const auto column = RowsOf(o.saved, "VQCOLMNG");
    ASSERT_EQ(column.size(), 1u);
    EXPECT_EQ(save("COLM-F 1," + TrimText(column[0][1])), file("COLM-F 1,6"));
    EXPECT_EQ(TrimText(column[0][23]) + "," + TrimText(column[0][24]), "3.64,1.82");
    // Face 1 lists ridges 1,2,6,7 of the file, face 2 ridges 3,4,5,6, whose
    // first (the ridge of no length) goes: its ring starts at the second.
    const struct {
        std::string face;
        std::vector<std::string> fileRidges;  // in the order the save lists them
        std::string saved;
    } faces[] = {{"1", {"1", "2", "6", "7"}, "1,2,5,6"}, {"2", {"4", "5", "6", "3"}, "3,4,5,0"}};
    for (const auto& f : faces) {
        SCOPED_TRACE("face " + f.face);
        std::vector<std::string> listed;
        for (const auto& row : RowsOf(o.saved, "YANEMEM-F"))
            if (TrimText(row[0]) == "3" && TrimText(row[1]) == f.face)
                for (size_t j : {11, 14, 17, 20}) listed.push_back(TrimText(row[j]));
        ASSERT_EQ(listed.size(), 4u);
        std::string text;
        for (size_t j = 0; j < 4; ++j) {
            text += (j ? "," : "") + listed[j];
            if (listed[j] == "0") continue;
            EXPECT_EQ(save("MUNE-F 3," + listed[j]), file("MUNE-F 3," + f.fileRidges[j]))
                << "slot " << j + 1;
        }
        EXPECT_EQ(text, f.saved);
    }
    ReopensAsSaved(o, "the save");
    EXPECT_EQ(Document()->ReadCloseText(), "");
}

// ---- values a reader cannot use as they stand ----------------------------------

// A value its reader cannot use as the file holds it is said at the open
// with its line, and the save holds what the project then holds; a value the
// program's own saves write opens without a word and is saved as the file
// held it. The oracle is the line as the file holds it: each case gives the
// value the save must hold (field, from 1) or that the line leaves nothing
// of itself (the house without it).
// A line of a key of a given count of values with a value missing or one
// too many is not read: the open names it with its count and quotes what
// the project holds of the key instead, which is what the save writes.
TEST_F(OpenKeepsTest, ALineOfAnotherCountIsNamedWithWhatTheProjectHolds) {
    const std::vector<std::string> house = SampleHouseLines();
    const struct {
        const char* key;
        const char* line;
        const char* count;  // as the open says it
    } cases[] = {
        {"EZONE", "EZONE =一般地域,1,1", "値の数が 3 で、4 ではありません"},
        {"WZONE", "WZONE =Ⅲ,3,34,50,1", "値の数が 5 で、4 ではありません"},
        {"TOPPAGE", "TOPPAGE =邸,計算書", "値の数が 2 で、4 ではありません"},
        {"WINDPX", "WINDPX =27076,16199,10877", "値の数が 3 で、4 ではありません"},
        {"CALCEWALL", "CALCEWALL =0,0.15", "値の数が 2 で、3 ではありません"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<std::string> lines = house;
        const size_t i = LineOf(house, c.key);
        lines[i] = c.line;
        const Opened o = Open(lines);
        ASSERT_TRUE(o.ok) << JoinedMessages(o.said);
        ASSERT_EQ(o.said.size(), 1u) << JoinedMessages(o.said);
        EXPECT_TRUE(NamesLine(o.said, i + 1)) << o.said[0];
        EXPECT_NE(o.said[0].find(c.count), std::string::npos) << o.said[0];
        // What the project holds instead, quoted as the save writes it.
        std::vector<std::string> saved;
        SplitLines(o.saved, saved);
        const auto held = std::find_if(saved.begin(), saved.end(), [&](const std::string& l) {
            return LineKeyOf(l) == c.key;
        });
        ASSERT_NE(held, saved.end());
        EXPECT_NE(o.said[0].find("（物件の値は " + std::string(c.key) + " =" +
                                 TrimText(held->substr(held->find('=') + 1)) + " のままです）"),
                  std::string::npos)
            << o.said[0] << "\n" << *held;
    }
}

TEST_F(OpenKeepsTest, AValueAReaderCannotUseIsSaid) {
    const std::vector<std::string> house = SampleHouseLines();
    const struct {
        std::string key;
        std::string line;
        std::string said;  // "" for a line read without a word
        size_t field;      // 0: the line is not read; else field (from 1) ...
        std::string saved;  // ... holds this in the save
    } cases[] = {
        // The snow's long and short shares: 0 is unset (the standard share),
        // as the program writes a new project; below 0 is read as 0.
        {"SZONE", "SZONE =1,30,30,1,0,0,1", "", 5, "0"},
        {"SZONE", "SZONE =1,30,30,1,-5,35,1", "5 番目の値 -5 は 0 未満", 5, "0"},
        {"SZONE", "SZONE =1,30,30,1,70,-0.5,1", "6 番目の値 -0.5 は 0 未満", 6, "0"},
        {"SZONE", "SZONE =1,30,30,1,70,35,1", "", 6, "35"},
        // The use factor I: below 1 it is 1, which the save writes.
        {"EZONESPECIAL", "EZONESPECIAL =特区,第3種地盤,0,1,0,0.15,1,,0,0",
         "3 番目の値 0 は 1 未満", 3, "1"},
        {"EZONESPECIAL", "EZONESPECIAL =特区,第3種地盤,0.8,1,0,0.15,1,,0,0",
         "3 番目の値 0.8 は 1 未満", 3, "1"},
        {"EZONESPECIAL", "EZONESPECIAL =特区,第3種地盤,1,1,0,0.15,1,,0,0", "", 3, "1"},
        {"EZONESPECIAL", "EZONESPECIAL =特区,第3種地盤,1.25,1,0,0.15,1,,0,0", "", 3, "1.25"},
        // A joist, rafter or purlin section of 0 or less: the line is not
        // read (its save would leave the whole line out).
        {"NEDA", "NEDA =1.820,2140.000,0.303,すぎ 無等級,0,120", "5 番目の値 0 は断面", 0, ""},
        {"NEDA", "NEDA =1.820,2140.000,0.303,すぎ 無等級,45,-120", "6 番目の値 -120 は断面", 0,
         ""},
        {"TARUKI", "TARUKI =0.910,640.000,455.000,すぎ 無等級,0,60,4.0,0", "5 番目の値 0", 0, ""},
        {"MOYA", "MOYA =1.820,640.000,1.365,すぎ 無等級,90,0,0", "6 番目の値 0", 0, ""},
        {"MOYA", "MOYA =1.820,640.000,1.365,すぎ 無等級,105,120,0", "", 6, "120"},
        // A special unit wall length of 0 or less: the standard length (a
        // light roof, storey 1 of three storeys: 46 cm/m2) stays.
        {"EWALLUNIT321",
         "EWALLUNIT321 = 1,0,0.34,0.18,0.29,0.15,0.11,0.5,0.39,0.24,0.33,0.21,0.15",
         "EWALLUNIT321 の値 0 は 0 以下", 2, "0.46"},
        {"EWALLUNIT321",
         "EWALLUNIT321 = 1,0.4,0.34,0.18,0.29,0.15,0.11,0.5,0.39,0.24,0.33,0.21,0.15", "", 2,
         "0.4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<std::string> lines = house;
        const size_t i = LineOf(house, c.key);
        lines[i] = c.line;
        const Opened o = Open(lines);
        ASSERT_TRUE(o.ok) << JoinedMessages(o.said);
        if (c.said.empty()) {
            EXPECT_TRUE(o.said.empty()) << JoinedMessages(o.said);
        } else {
            EXPECT_TRUE(NamesLine(o.said, i + 1)) << JoinedMessages(o.said);
            EXPECT_NE(JoinedMessages(o.said).find(c.said), std::string::npos)
                << JoinedMessages(o.said);
        }
        if (c.field == 0) {
            EXPECT_TRUE(SameSave(o.saved, SaveOf(Without(house, i))));
        } else {
            const auto rows = RowsOf(o.saved, c.key);
            ASSERT_EQ(rows.size(), 1u) << o.saved;
            ASSERT_GE(rows[0].size(), c.field);
            EXPECT_EQ(TrimText(rows[0][c.field - 1]), c.saved);
        }
        ReopensAsSaved(o, c.line);
    }
}

// ---- records that name a place ------------------------------------------------

// The column check record of a file whose plan the open moves (OFFSET 0,0:
// the plan moves a module in X and Y) stays at its column: in the save it
// holds the position the column's own line holds, and the save is a fixed
// point.
TEST_F(OpenKeepsTest, AColumnRecordMovesOnceWithThePlan) {
    const Opened o = OpenPath(std::string(ZEL_TEST_DATA) +
                                   "/../../fuzz/seeds/project_reader/column_record_origin0.vqh");
    ASSERT_TRUE(o.ok) << JoinedMessages(o.said);
    const auto records = RowsOf(o.saved, "VQCOLMNG");
    ASSERT_EQ(records.size(), 1u);
    ASSERT_EQ(records[0].size(), 26u);
    std::vector<std::string> column;
    for (const auto& row : RowsOf(o.saved, "COLM-F"))
        if (row[0] == "1" && row[1] == "1") column = row;
    ASSERT_EQ(column.size(), 12u);
    // 1.82 in the file, moved by 0.91.
    EXPECT_EQ(column[2], "2.73");
    EXPECT_EQ(records[0][23], column[2]);
    EXPECT_EQ(records[0][24], column[3]);
    ReopensAsSaved(o, "column record");
}

// Every project file of the test data and the samples that opens, with
// OFFSET 0,0 and with a negative OFFSET, and a record of every kind that
// names a place (a column check record at the file's first column): saved,
// opened again and saved, the same file, the reopen naming nothing, and the
// column record where its column is.
TEST_F(OpenKeepsTest, MovedPlansWithEveryPlacedRecordAreFixedPoints) {
    std::vector<std::string> files;
    for (const std::string& root :
         {std::string(ZEL_TEST_DATA), std::string(ZEL_TEST_DATA) + "/../../sample"})
        for (const auto& e : fs::recursive_directory_iterator(root)) {
            std::string ext = e.path().extension().string();
            for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (e.is_regular_file() && (ext == ".vqh" || ext == ".zah" || ext == ".hai"))
                files.push_back(fs::path(e.path()).lexically_normal().string());
        }
    std::sort(files.begin(), files.end());
    // The placed records of the sample plan, one line of each kind.
    std::vector<std::string> placed;
    {
        std::vector<std::string> donor;
        SplitLines(Utf8(ReadFileBytes(DataPath("report/placed_records.vqh"))), donor);
        for (const std::string& l : donor)
            for (const char* k : {"VQGIRD", "WINDBEAM", "KISO2", "JIKUDATA", "WIND_ZONEDATA"})
                if (LineKeyOf(l) == k) placed.push_back(l);
        ASSERT_EQ(placed.size(), 5u);
    }
    size_t tried = 0;
    for (const std::string& path : files) {
        std::vector<std::string> lines;
        SplitLines(Utf8(ReadFileBytes(path)), lines);
        if (!OpenPath(path, false).ok) continue;
        // The records after the general part, each kind the file lacks.
        const auto member = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
            return LineKeyOf(l) == "OFFSET";
        });
        if (member == lines.end()) continue;
        std::vector<std::string> added;
        for (const std::string& p : placed)
            if (std::none_of(lines.begin(), lines.end(),
                             [&](const std::string& l) { return LineKeyOf(l) == LineKeyOf(p); }))
                added.push_back(p);
        for (const std::string& l : lines)
            if (LineKeyOf(l) == "COLM-F" && std::none_of(lines.begin(), lines.end(), [](const auto& x) {
                    return LineKeyOf(x) == "VQCOLMNG";
                })) {
                const std::vector<std::string> c = SplitFields(l.substr(l.find('=') + 1));
                added.push_back("VQCOLMNG =" + c[0] + "," + c[1] +
                                ",120,120,1,0,1,30,90,0,0,0,0,0,0,0,0,0,0,0,0,0,0," + c[2] + "," +
                                c[3] + ",0");
                break;
            }
        for (const std::string offset : {"OFFSET = 0,0", "OFFSET = -1.82,-2.73"}) {
            SCOPED_TRACE(path + " with " + offset);
            std::vector<std::string> variant = lines;
            const auto at = std::find_if(variant.begin(), variant.end(), [](const std::string& l) {
                return LineKeyOf(l) == "OFFSET";
            });
            *at = offset;
            variant.insert(at, added.begin(), added.end());
            const Opened o = Open(variant);
            // The open moves the plan by whole modules until axis 0 lies
            // above 0.
            ASSERT_TRUE(o.ok) << JoinedMessages(o.said);
            ++tried;
            ReopensAsSaved(o, path + " with " + offset);
            // A column record where its column is.
            for (const auto& r : RowsOf(o.saved, "VQCOLMNG"))
                for (const auto& c : RowsOf(o.saved, "COLM-F"))
                    if (c[0] == r[0] && c[1] == r[1]) {
                        EXPECT_TRUE(c[2] == r[23] && c[3] == r[24])
                            << "column " << c[2] << "," << c[3] << ", record " << r[23] << ","
                            << r[24];
                    }
        }
    }
    EXPECT_GT(tried, 40u);
}

// ---- what a save writes --------------------------------------------------------

// A number that is not finite is never written: the save is refused naming
// its line, and the file stays as it was; the settings file likewise.
TEST_F(OpenKeepsTest, NoSaveWritesANumberThatIsNotFinite) {
    const std::string path = dir.File("house.vqh");
    WriteFileBytes(path, ReadFileBytes(std::string(ZEL_TEST_DATA) + "/../../sample/sample_2.vqh"));
    ASSERT_EQ(ProjectOpenFile(path), -1);
    const std::string before = ReadFileBytes(path);
    for (const float bad : {std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()}) {
        Document()->CalcCondition_GValue(1, bad);
        const size_t asked = platform.messages->asked().size();
        std::string to = path;
        EXPECT_EQ(Document()->Save(to), 0);
        ASSERT_GT(platform.messages->asked().size(), asked);
        const std::string said = platform.messages->asked().back().text;
        EXPECT_NE(said.find("CALCDATAGIRDLOSS の 1 番目の値"), std::string::npos) << said;
        EXPECT_EQ(ReadFileBytes(path), before);
    }
    Document()->CalcCondition_GValue(1, 0.1f);
    std::string to = path;
    EXPECT_EQ(Document()->Save(to), -1);

    // The general part alone, as a settings file.
    Document()->Gene()->GLHeight(std::numeric_limits<float>::infinity());
    const std::string settings = dir.File("house.vqi");
    EXPECT_EQ(Document()->Gene()->Save(settings), 0);
    EXPECT_FALSE(fs::exists(settings));
}

}  // namespace
}  // namespace zel::test
