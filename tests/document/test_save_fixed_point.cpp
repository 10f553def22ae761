// The one save test. Every project file the program opens (every file
// under tests/data and sample/, found in the folders, not listed), the same
// files with every key of their edition they lack added from a file that
// has it, and the files of the case table below: the first save gives back
// what the file held, value by value for every key the readers take (the
// file as opened is the oracle, with a named list of what a save may
// normalise); then the first save is a fixed point of ten more saves, also
// with every key of any edition and with more values on every line.
// Through the program's own open and save.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "../project/project_fixture.h"
#include "common/numrules.h"
#include "document/file_field_rules.h"
#include "document/project_open.h"
#include "members/vqbeam.h"
#include "model/file_keys.h"
#include "model/wooddata.h"
#include "project/project_file.h"
#include "project_files.h"

namespace zel::test {
namespace {

namespace fs = std::filesystem;

std::string KeyUpper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return s;
}

// The keys the readers take, as the file-field table lists them.
std::set<std::string> TableKeys() {
    std::set<std::string> keys;
    for (const FileFieldEntry& e : FileFieldTable()) keys.insert(KeyUpper(std::string(e.key)));
    return keys;
}

// A file's lines (UTF-8) in groups: a keyed line and the lines without a
// key that go on its list.
struct KeyGroup {
    std::string key;  // upper case; "" for the lines before the first key
    std::vector<std::string> lines;
};

std::string KeyOf(const std::string& line) {
    const size_t eq = line.find('=');
    return eq == std::string::npos ? std::string() : KeyUpper(TrimText(line.substr(0, eq)));
}

std::vector<KeyGroup> GroupsOf(const std::string& utf8) {
    std::vector<std::string> lines;
    SplitLines(utf8, lines);
    std::vector<KeyGroup> out(1);
    for (const std::string& l : lines) {
        const std::string k = KeyOf(l);
        if (!k.empty()) out.push_back({k, {}});
        out.back().lines.push_back(l);
    }
    return out;
}

std::string GroupsText(const std::vector<KeyGroup>& groups) {
    std::string t;
    for (const KeyGroup& g : groups)
        for (const std::string& l : g.lines) t += l + "\r\n";
    return t;
}

bool HoldsKey(const std::vector<KeyGroup>& groups, const std::string& key) {
    return std::any_of(groups.begin(), groups.end(),
                       [&](const KeyGroup& g) { return g.key == key; });
}

// The count of a member kind's records ("COLMDIM") for its record key
// ("COLM-F"); "" for any other key.
std::string DimKeyOf(const std::string& key) {
    return key.size() > 2 && key.substr(key.size() - 2) == "-F"
               ? key.substr(0, key.size() - 2) + "DIM"
               : std::string();
}

// `file` with every key of `keys` it lacks, each taken with its list from
// the first file of `donors` that has it, after the key it follows there;
// records come with the donor's count of them.
std::string WithEveryKey(const std::vector<KeyGroup>& file, const std::set<std::string>& keys,
                         const std::vector<std::vector<KeyGroup>>& donors) {
    std::vector<KeyGroup> out = file;
    for (const std::string& key : keys) {
        if (HoldsKey(out, key)) continue;
        for (const std::vector<KeyGroup>& donor : donors) {
            const auto at = std::find_if(donor.begin(), donor.end(),
                                         [&](const KeyGroup& g) { return g.key == key; });
            if (at == donor.end()) continue;
            // After the nearest key before it in the donor that the file has.
            auto where = out.end();
            for (auto before = at; before != donor.begin();) {
                --before;
                const auto found = std::find_if(out.begin(), out.end(), [&](const KeyGroup& g) {
                    return !g.key.empty() && g.key == before->key;
                });
                if (found != out.end()) {
                    where = found + 1;
                    break;
                }
            }
            const std::string dim = DimKeyOf(key);
            const auto donorDim = std::find_if(donor.begin(), donor.end(),
                                               [&](const KeyGroup& g) { return g.key == dim; });
            if (!dim.empty() && donorDim != donor.end()) {
                const auto ownDim = std::find_if(out.begin(), out.end(),
                                                 [&](const KeyGroup& g) { return g.key == dim; });
                if (ownDim != out.end()) {
                    *ownDim = *donorDim;
                    where = ownDim + 1;
                } else {
                    where = out.insert(where, *donorDim) + 1;
                }
            }
            out.insert(where, *at);
            break;
        }
    }
    return GroupsText(out);
}

// `file` with two more values on every line of a key the readers take but
// the type tag of its first line, the member records (whose readers refuse
// a record of another count) and the keys `kept`.
std::string WithMoreValues(const std::vector<KeyGroup>& file, const std::set<std::string>& keys,
                           const std::set<std::string>& kept) {
    std::vector<KeyGroup> out = file;
    for (size_t i = 0; i < out.size(); ++i) {
        KeyGroup& g = out[i];
        if (!keys.count(g.key) || kept.count(g.key) || !DimKeyOf(g.key).empty()) continue;
        const bool tag = i == 1 && file[0].lines.empty();
        for (size_t l = tag ? 1 : 0; l < g.lines.size(); ++l) g.lines[l] += ",0,0";
    }
    return GroupsText(out);
}

// The line a refusal of the open names ("12 行目: …"), 0 for none.
size_t RefusedLine(const std::string& message) {
    const size_t at = message.find(" 行目");
    if (at == std::string::npos) return 0;
    size_t from = at;
    while (from > 0 && message[from - 1] >= '0' && message[from - 1] <= '9') --from;
    return from < at ? static_cast<size_t>(std::stoul(message.substr(from, at - from))) : 0;
}

// ---- the first save against the file as opened ----

// One line's values under the key it belongs to (a line without a key
// goes on the list of the key above it).
struct ValueLine {
    size_t number = 0;  // in its file, from 1
    bool keyed = true;  // the line names its key
    std::vector<std::string> fields;
};
using KeyValues = std::vector<ValueLine>;
using FileValues = std::map<std::string, KeyValues>;

// The key as the readers know it (their own spelling), else upper case.
std::string ReaderKey(const std::string& key) {
    const FileKeyInfo* k = FileKeyAnyCase(key);
    return k ? std::string(k->text) : KeyUpper(key);
}

// The values of a file by key, in the order of the file's lines; the
// blanks around a value are the line's form, not the value.
std::map<std::string, KeyValues> ValuesByKey(const std::string& utf8) {
    std::vector<std::string> lines;
    SplitLines(utf8, lines);
    std::map<std::string, KeyValues> out;
    std::string key;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        const size_t eq = l.find('=');
        if (eq == std::string::npos) continue;
        const std::string k = TrimText(l.substr(0, eq));
        if (!k.empty()) key = ReaderKey(k);
        if (key.empty()) continue;
        std::vector<std::string> fields = SplitFields(l.substr(eq + 1));
        for (std::string& f : fields) f = TrimText(f);
        out[key].push_back({i + 1, !k.empty(), std::move(fields)});
    }
    return out;
}

// A field as a number, when all of it is one.
std::optional<double> NumberOf(const std::string& field) {
    if (field.empty()) return std::nullopt;
    try {
        return FieldNumberStrict(field);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string Joined(const std::vector<std::string>& fields) {
    std::string out;
    for (size_t i = 0; i < fields.size(); ++i) out += (i ? "," : "") + fields[i];
    return out;
}

// What a save may do to the values the file held, beside the rules every
// key follows (see FirstSaveLosses), and why.
enum class SaveMay {
    kLeaveOut,  // leave the key out: nothing of it reaches the project
    kChange,    // write other values: what the program works out, or what
                // another line of the file sets
    kWhole,     // write the whole number of the text (half to even)
    kFlag,      // write a switch as "True" / "False" (-1 / 0)
    kRound4,    // write the value read to four decimals
    kUnset,     // where the file's field is empty or not above 0, write
                // the value the field had before (its reader sets only
                // what is given)
    kLastLine,  // keep the last of several lines
};

struct SaveNormalisation {
    std::string_view key;     // as the readers spell it
    int first = 1, last = 0;  // the fields (from 1; last 0: to the end)
    SaveMay may;
    std::string_view why;
    // Where it holds: the file's values by key, the line and the field
    // (from 0) in question, in the house as opened (null: always).
    bool (*where)(const FileValues& file, const ValueLine& line, size_t field) = nullptr;
    int step = 1;  // every step-th field from the first
};

bool WallEditionNot(const FileValues&, const ValueLine&, size_t) {
    return CurrentAppType == 2 || CurrentAppType == 4;
}
bool NotType3(const FileValues&, const ValueLine&, size_t) { return CurrentAppType != 3; }
bool NotMixed(const FileValues&, const ValueLine&, size_t) { return gModel.MixStructureKind == 0; }
bool NotZoned(const FileValues&, const ValueLine&, size_t) { return gModel.ZoningSetting == 0; }
bool SeismicSwitchRequired(const FileValues&, const ValueLine&, size_t) {
    return Document() && Document()->SeismicHensinRequired();
}
bool NoOwnDatabase(const FileValues&, const ValueLine&, size_t) {
    return Document() && Document()->ProjectDataBase().empty();
}
// Every factor of the line is 1.0 or less, which its reader ignores.
bool NoFactorAboveOne(const FileValues&, const ValueLine& line, size_t) {
    for (const std::string& f : line.fields)
        if (NumberOf(f).value_or(0) > 1.0) return false;
    return true;
}
// The file holds a line of key `Other` too, which sets the same value or
// list (the later line holds), or from which the reader of older files
// makes it.
template <const char* Other>
bool FileHolds(const FileValues& file, const ValueLine&, size_t) {
    return file.count(Other) > 0;
}
constexpr char kEwall[] = "EWALL";
constexpr char kEwallUnit[] = "EWALLUNIT";
constexpr char kVtKanamono[] = "VTKANAMONO";
constexpr char kHinCalcData[] = "HINCALCDATA";
constexpr char kZaiSujikai[] = "ZAISUJIKAIHOUKOU";
constexpr char kHorizonCalc[] = "HORIZONCALC";
constexpr char kCalcData[] = "CALCDATA";
constexpr char kCalcEwall1[] = "CALCEWALL1";
constexpr char kGirdJyusyu[] = "VQGIRDJYUSYU";
constexpr char kVqColm[] = "VQCOLM";
// A deflection-limit line whose count of values is not the list's: its
// reader takes only a whole list.
bool NotAWholeList(const FileValues&, const ValueLine& line, size_t) {
    return line.fields.size() != 3 && line.fields.size() != 4 && line.fields.size() != 5;
}
// Index ranges of the switches other than 0..5: read by its own ranges.
bool OtherRanges(const FileValues&, const ValueLine& line, size_t) {
    return line.fields.size() < 2 || NumberOf(line.fields[0]) != 0.0 ||
           NumberOf(line.fields[1]) != 5.0;
}
// The count of a list the file leaves empty: filled from the default list.
bool NoneListed(const FileValues&, const ValueLine& line, size_t) {
    return line.fields.empty() || NumberOf(line.fields[0]).value_or(0) == 0;
}
// Not one value per storey: the corrected weights are taken only so.
bool NotOnePerStorey(const FileValues&, const ValueLine& line, size_t) {
    return line.fields.size() != static_cast<size_t>(gModel.StoreyCount);
}
// A value of a level above the house's top framing level.
bool LevelAboveTheHouse(const FileValues&, const ValueLine&, size_t field) {
    return static_cast<int>(field) + 2 > gModel.StoreyCount + 1;
}
// A field that is no number, which ends the strict reader's line.
bool NotAllNumbers(const FileValues&, const ValueLine& line, size_t) {
    for (const std::string& f : line.fields)
        if (!NumberOf(f)) return true;
    return false;
}
// The sill's row of the members' sections.
bool SillRowBeside(const FileValues& file, const ValueLine& line, size_t) {
    return file.count(kVqColm) && !line.fields.empty() && line.fields[0] == "1";
}
// A column check record whose position is not that of the column it
// names (level, number) as the file's member lines hold it: the record
// takes its column's place. One at its column keeps its place.
bool NotAtItsColumn(const FileValues& file, const ValueLine& line, size_t) {
    const auto columns = file.find("COLM-F");
    if (line.fields.size() < 25 || columns == file.end()) return true;
    for (const ValueLine& c : columns->second)
        if (c.fields.size() >= 4 && c.fields[0] == line.fields[0] && c.fields[1] == line.fields[1])
            return NumberOf(c.fields[2]) != NumberOf(line.fields[23]) ||
                   NumberOf(c.fields[3]) != NumberOf(line.fields[24]);
    return true;
}
// The design of this member kind is left out of the project (FOJOCALC).
template <int16_t Kind>
bool DesignLeftOut(const FileValues&, const ValueLine&, size_t) {
    return Document() && Document()->FojyoCalc(Kind) == 1;
}

// The named list of what a save may normalise beyond the rules of every
// key: each entry one rule of the reader or the writer of one key. A value
// changed on the way in or out that no entry names fails the test.
const std::vector<SaveNormalisation>& SaveNormalisations() {
    using M = SaveMay;
    static const std::vector<SaveNormalisation> list = {
        // The program's own marks.
        {"Version", 1, 0, M::kChange, "the version of the program that writes the file"},
        {"DATAVERSION", 1, 0, M::kChange, "the data version this program writes"},
        {"COLMVERSION", 1, 0, M::kChange, "the column version this program writes"},
        // What applies to other houses only.
        {"EASYZH", 1, 0, M::kLeaveOut, "the wall-quantity editions' switch", WallEditionNot},
        {"EWEIGHT", 1, 0, M::kLeaveOut, "the wall-quantity editions' unit weights", WallEditionNot},
        {"ZAIFINISH", 1, 0, M::kLeaveOut, "the wall-quantity editions' finish switch",
         WallEditionNot},
        {"HINCALCDATA", 1, 0, M::kLeaveOut,
         "the switches of one edition; elsewhere they are CALCDATA's fields 3 and 4", NotType3},
        {"MIX2F", 1, 0, M::kLeaveOut, "a mixed structure's switch", NotMixed},
        {"RCHARI-F", 1, 0, M::kLeaveOut, "a mixed structure's members", NotMixed},
        {"RCHASIRA-F", 1, 0, M::kLeaveOut, "a mixed structure's members", NotMixed},
        {"SKIPPRINT", 1, 0, M::kLeaveOut, "the zones' print switches", NotZoned},
        {"SKIPMATAGICOUNT", 1, 0, M::kLeaveOut, "the zones' count", NotZoned},
        {"SKIPWINDREIAX", 1, 0, M::kLeaveOut, "the zones' projected areas", NotZoned},
        {"SKIPWINDREIAY", 1, 0, M::kLeaveOut, "the zones' projected areas", NotZoned},
        {"SKIPWINDREISIKI", 1, 0, M::kLeaveOut, "the zones' projected-area texts", NotZoned},
        {"SKIPWIND_ZONEDATA", 1, 0, M::kLeaveOut, "the zones' wind items", NotZoned},
        {"NEDA", 1, 0, M::kLeaveOut, "the joists' settings, their design left out",
         DesignLeftOut<0>},
        {"NEDA2", 1, 0, M::kLeaveOut, "the joists' cases, their design left out", DesignLeftOut<0>},
        {"NEDADELTA", 1, 0, M::kLeaveOut, "the joists' limits, their design left out",
         DesignLeftOut<0>},
        {"TARUKI", 1, 0, M::kLeaveOut, "the rafters' settings, their design left out",
         DesignLeftOut<1>},
        {"TARUKI2", 1, 0, M::kLeaveOut, "the rafters' cases, their design left out",
         DesignLeftOut<1>},
        {"TARUKIDELTA", 1, 0, M::kLeaveOut, "the rafters' limits, their design left out",
         DesignLeftOut<1>},
        {"TARUKISNOW", 1, 0, M::kLeaveOut, "the rafters' switches, their design left out",
         DesignLeftOut<1>},
        {"MOYA", 1, 0, M::kLeaveOut, "the purlins' settings, their design left out",
         DesignLeftOut<2>},
        {"MOYA2", 1, 0, M::kLeaveOut, "the purlins' cases, their design left out",
         DesignLeftOut<2>},
        {"MOYADELTA", 1, 0, M::kLeaveOut, "the purlins' limits, their design left out",
         DesignLeftOut<2>},
        {"MOYASNOW", 1, 0, M::kLeaveOut, "the purlins' switches, their design left out",
         DesignLeftOut<2>},
        {"VQGIRDMINB", 1, 3, M::kChange, "a level above the house's top", LevelAboveTheHouse},
        {"VQGIRDMIND", 1, 3, M::kChange, "a level above the house's top", LevelAboveTheHouse},
        {"VQGIRDJYUSYU", 1, 3, M::kChange, "a level above the house's top", LevelAboveTheHouse},
        // What the readers do not take.
        {"DATABASE", 1, 0, M::kLeaveOut, "a path that names no material database is not taken",
         NoOwnDatabase},
        {"EARTHP", 1, 0, M::kLeaveOut, "an older list of weights, accepted and ignored"},
        {"EARTHBETAX", 1, 0, M::kLeaveOut, "factors of 1.0 or less are ignored", NoFactorAboveOne},
        {"EARTHBETAY", 1, 0, M::kLeaveOut, "factors of 1.0 or less are ignored", NoFactorAboveOne},
        {"HOSEIWEIGHT", 1, 0, M::kLeaveOut, "taken only as one value per storey", NotOnePerStorey},
        {"NEDADELTA", 1, 0, M::kChange, "its reader takes only a whole list", NotAWholeList},
        {"TARUKIDELTA", 1, 0, M::kChange, "its reader takes only a whole list", NotAWholeList},
        {"MOYADELTA", 1, 0, M::kChange, "its reader takes only a whole list", NotAWholeList},
        {"VQGIRDDELTA", 1, 0, M::kChange, "its reader takes only a whole list", NotAWholeList},
        {"STRESSOUT", 1, 0, M::kChange, "a field that is no number ends its strict reader",
         NotAllNumbers},
        {"F-CEILNG-H", 1, 0, M::kUnset, "a height of 0 leaves the default height"},
        {"VQCOLM", 1, 7, M::kUnset, "an empty name or a size not above 0 is not taken"},
        {"VQCOLM2", 1, 0, M::kUnset, "a tenon size not above 0 is the default's"},
        // How the readers and writers hold what they take.
        {"HensinEpValue", 1, 1, M::kWhole, "a whole number"},
        {"SujikaiValue", 1, 1, M::kWhole, "a whole number"},
        {"QUATEREWCHECK", 1, 1, M::kFlag, "a switch, written True or False"},
        {"EYANE3-F", 1, 0, M::kRound4, "the seismic roof's corners are read to 0.0001 m"},
        {"STRUCT", 1, 0, M::kLastLine, "a later STRUCT line replaces an earlier one"},
        {"MODULEDIM", 2, 2, M::kChange, "the size of the axis table, as the axes need it"},
        {"ZAIFUSEJIKUOUT", 1, 2, M::kChange, "the edition's output switches, as it gives them"},
        {"HINBRACECOUNT", 1, 1, M::kChange, "an empty list is filled from the default list",
         NoneListed},
        {"SIGUTICOUNT", 1, 1, M::kChange, "an empty list is filled from the default list",
         NoneListed},
        {"CALCDATA", 1, 0, M::kChange,
         "a line of other index ranges is read by its ranges and written whole", OtherRanges},
        {"CALCDATA1", 4, 7, M::kChange, "the eccentricity switches: CALCEWALL1 sets them",
         FileHolds<kCalcEwall1>},
        {"CALCEWALL1", 1, 1, M::kChange,
         "the seismic eccentricity its edition requires, raised and named at the open",
         SeismicSwitchRequired},
        {"VQCOLMNG", 24, 25, M::kChange, "the position of the column the check names",
         NotAtItsColumn},
        // One value that two keys hold: the later line holds.
        {"CALCDATA", 3, 4, M::kChange, "switches 0 and 1, which HINCALCDATA sets too",
         FileHolds<kHinCalcData>},
        {"CALCDATA", 8, 8, M::kChange, "switch 5, which ZAISUJIKAIHOUKOU sets too",
         FileHolds<kZaiSujikai>},
        {"CALCDATA", 11, 11, M::kChange, "the diaphragm switch, which HORIZONCALC sets too",
         FileHolds<kHorizonCalc>},
        {"ZAISUJIKAIHOUKOU", 1, 1, M::kChange, "switch 5 of CALCDATA", FileHolds<kCalcData>},
        {"VQCOLM_KaiMat", 2, 0, M::kChange, "a storey's beam species: VQGIRDJYUSYU sets it too",
         FileHolds<kGirdJyusyu>, 2},
        {"DODAI", 1, 1, M::kChange, "the sill species, which VQCOLM's sill material sets too",
         FileHolds<kVqColm>},
        {"WOODBUI", 4, 4, M::kChange, "the sill species, which VQCOLM's sill material sets too",
         SillRowBeside},
        // Older forms, written in the newer one.
        {"EWALL", 1, 0, M::kLeaveOut,
         "an older file's bearing-wall rows: they make the bearing-wall list (BRACELIST)"},
        {"BRACELIST", 1, 0, M::kChange, "made from the older bearing-wall rows (EWALL)",
         FileHolds<kEwall>},
        {"BRACECOUNT", 1, 0, M::kChange, "the count of the list made from EWALL",
         FileHolds<kEwall>},
        {"EWALLUNIT", 1, 0, M::kLeaveOut,
         "the older form of the special wall lengths, written as EWALLUNIT321"},
        {"EWALLUNIT321", 1, 0, M::kChange, "set by the older form (EWALLUNIT) as well",
         FileHolds<kEwallUnit>},
        {"VTKANAMONO", 1, 0, M::kLeaveOut,
         "an older file's hardware entries: they make the joint-hardware list (SUGUTILIST)"},
        {"SUGUTILIST", 1, 0, M::kChange, "made from the older hardware entries (VTKANAMONO)",
         FileHolds<kVtKanamono>},
        {"SIGUTICOUNT", 1, 0, M::kChange, "the count of the list made from VTKANAMONO",
         FileHolds<kVtKanamono>},
    };
    return list;
}

// The entry that lets the save do `may` to field `field` (from 0; any
// field for a whole line) of a line of `key`; null for none.
const SaveNormalisation* NormalisationOf(const std::string& key, const ValueLine& line,
                                         size_t field, SaveMay may, const FileValues& file) {
    for (const SaveNormalisation& n : SaveNormalisations()) {
        if (n.key != key || n.may != may) continue;
        const int f = static_cast<int>(field) + 1;
        if (f < n.first || (n.last > 0 && f > n.last) || (f - n.first) % n.step != 0) continue;
        if (n.where && !n.where(file, line, field)) continue;
        return &n;
    }
    return nullptr;
}

// Whether the save gives field `f` of a line back, under the normalisations.
bool SameValue(const std::string& key, const ValueLine& line, size_t f, const std::string& saved,
               const FileValues& file) {
    const std::string& opened = line.fields[f];
    if (opened == saved) return true;
    const std::optional<double> a = NumberOf(opened), b = NumberOf(saved);
    // Numbers as the program holds them: single precision.
    if (a && b && static_cast<float>(*a) == static_cast<float>(*b)) return true;
    auto may = [&](SaveMay m) { return NormalisationOf(key, line, f, m, file) != nullptr; };
    if (may(SaveMay::kChange)) return true;
    // A text is a text: only an empty field or a number not above 0 is unset.
    if (may(SaveMay::kUnset) && (opened.empty() || (a && *a <= 0))) return true;
    if (a && b && may(SaveMay::kWhole) && RoundHalfEven(*a) == *b) return true;
    if (a && b && may(SaveMay::kRound4) &&
        static_cast<float>(RoundHalfEven(*a, 4)) == static_cast<float>(*b))
        return true;
    if (may(SaveMay::kFlag)) {
        const auto flag = [](const std::string& t) {
            return t == "True"    ? std::optional<double>(-1)
                   : t == "False" ? std::optional<double>(0)
                                  : NumberOf(t);
        };
        return flag(opened) && flag(saved) && *flag(opened) == *flag(saved);
    }
    return false;
}

// A member record the member reader skips: too few values, a level or
// number that is no number or below 1, a polygon line of another length.
bool MemberLineSkipped(const FileKeyInfo& k, const ValueLine& l) {
    if (IsPolygonKind(k.kind))
        return l.fields.size() != 33 || NumberOf(l.fields[0]).value_or(0) > gModel.StoreyCount + 1;
    if (l.fields.size() < 9) return true;
    for (size_t i = 0; i < l.fields.size(); ++i)
        if (!NumberOf(l.fields[i]) && !(i >= 9 && l.fields[i].empty())) return true;
    return NumberOf(l.fields[0]).value_or(0) < 1 || NumberOf(l.fields[1]).value_or(0) < 1;
}

// A member record as the member part writes it, less its number (the
// save writes the records of a level in the model's order, numbered anew).
std::string MemberRecordText(const ValueLine& l, size_t count) {
    std::string t;
    for (size_t i = 0; i < l.fields.size() && i < count; ++i) {
        if (i == 1) continue;
        const std::optional<double> v = NumberOf(l.fields[i]);
        t += (v ? ShortestText(static_cast<float>(*v)) : l.fields[i]) + ",";
    }
    return t;
}

// Where the first save does not give back what the file held, key by key,
// line by line and value by value: empty when it gives everything back.
// Besides the named normalisations, every key may
//  - be written in the save's own order, with or without a blank after
//    "=" (each key is compared on its own);
//  - write a number in another form: values are compared as the program
//    holds them, in single precision ("1.4" and "1.400" are one value,
//    1.365 and 1.4 are two);
//  - write fields the file lacked (the values they read as);
//  - leave out the values of storeys above the house's storey count, for
//    a key with values per storey;
//  - leave out a line its reader refuses by the count of its values (the
//    key list's count rule): the reader keeps the value it had;
//  - for a member record, be written in the model's order with a number of
//    its level's order; a record line the member reader skips is not
//    taken.
// A key no reader takes is not compared.
std::vector<std::string> FirstSaveLosses(const std::string& openedUtf8,
                                         const std::string& savedUtf8, int storeys) {
    const auto opened = ValuesByKey(openedUtf8), saved = ValuesByKey(savedUtf8);
    std::vector<std::string> out;
    for (const auto& [key, all] : opened) {
        const FileKeyInfo* info = FileKeyAnyCase(key);
        if (!info) continue;
        const bool member = info->key == FileKey::kMemberRecord;
        KeyValues lines;
        for (const ValueLine& l : all) {
            if (member ? MemberLineSkipped(*info, l) : !info->CountFits(l.fields.size(), storeys))
                continue;
            lines.push_back(l);
        }
        if (!lines.empty() && NormalisationOf(key, lines[0], 0, SaveMay::kLastLine, opened)) {
            auto last = lines.end();
            while (last != lines.begin() && !(last - 1)->keyed) --last;
            lines.erase(lines.begin(), last - 1);
        }
        if (lines.empty()) continue;
        const auto at = saved.find(key);
        if (at == saved.end()) {
            if (!NormalisationOf(key, lines[0], 0, SaveMay::kLeaveOut, opened))
                out.push_back(key + ": not written (line " + std::to_string(lines[0].number) + ")");
            continue;
        }
        const KeyValues& again = at->second;
        if (member) {
            // The records as a multiset, by the count of values the file's
            // record holds: the saved ones compared as far as it goes, each
            // saved record counted once.
            std::map<size_t, std::multiset<std::string>> want, got;
            for (const ValueLine& l : lines) want[l.fields.size()].insert(MemberRecordText(l, l.fields.size()));
            for (const auto& [count, records] : want)
                for (const ValueLine& s : again) got[count].insert(MemberRecordText(s, count));
            for (const auto& [count, records] : want)
                for (auto r = records.begin(); r != records.end(); r = records.upper_bound(*r))
                    if (got[count].count(*r) < records.count(*r))
                        out.push_back(key + ": record " + *r + " written " +
                                      std::to_string(got[count].count(*r)) + " times, the file held it " +
                                      std::to_string(records.count(*r)));
            continue;
        }
        if (again.size() != lines.size() &&
            !NormalisationOf(key, lines[0], 0, SaveMay::kChange, opened))
            out.push_back(key + ": " + std::to_string(lines.size()) + " lines opened, " +
                          std::to_string(again.size()) + " saved");
        // The values that count for this house.
        const size_t held = info->perStorey > 0
                                ? static_cast<size_t>(info->perStorey * storeys + info->fields)
                                : SIZE_MAX;
        for (size_t i = 0; i < lines.size() && i < again.size(); ++i) {
            const std::vector<std::string>& a = lines[i].fields;
            const std::vector<std::string>& b = again[i].fields;
            const size_t n = std::min(a.size(), held);
            bool same = true;
            for (size_t f = 0; same && f < n; ++f)
                same = f < b.size()
                           ? SameValue(key, lines[i], f, b[f], opened)
                           : NormalisationOf(key, lines[i], f, SaveMay::kChange, opened) != nullptr;
            if (!same)
                out.push_back(key + " (line " + std::to_string(lines[i].number) + "): opened " +
                              Joined(a) + "\n   saved " + Joined(b));
        }
    }
    return out;
}

// ---- the cases: project files made from one of the data ----

// A project file made from one under the checkout: lines added before the
// first line of a key, lines replaced. Each case is opened, saved and
// compared with what it held, then saved ten times more.
struct SaveCase {
    const char* name;
    const char* file;  // below the checkout
    // Lines added (UTF-8) before the first line of key `before` ("": at the end).
    const char* before = "";
    std::vector<std::string> added = {};
    // Each line that begins with .first becomes .second ("" removes it).
    std::vector<std::pair<std::string, std::string>> replaced = {};
    // The lines the open names as not read: after the first line that
    // begins with .first, line .second is added. Added after a line of the
    // same key, a line whose values reached the project would change them.
    std::vector<std::pair<std::string, std::string>> after = {};
    // The lines (their starts) the open names as not read, with the rows
    // without a key that continue one of them: the first save holds what
    // the file held without them, and the open names no other line.
    std::vector<std::string> named = {};
};

const std::vector<SaveCase>& SaveCases() {
    static const std::vector<SaveCase> cases = {
        {"the overturning factors of an older file",
         "sample/sample_2.vqh",
         "F-CEILNG-H",
         {"EARTHBETAX =1.5,1.5", "EARTHBETAY =1.5,1.5"}},
        {"overturning factors of 1.0 and above",
         "sample/sample_3.vqh",
         "F-CEILNG-H",
         {"EARTHBETAX =1,1.25,1.01", "EARTHBETAY =1.5,1,1"}},
        {"a wind-resisting beam at a height of three decimals",
         "tests/data/report/placed_records.vqh",
         "",
         {},
         {{"WINDBEAM =2,4,1.400,",
           "WINDBEAM =2,4,1.365,4,105,270,1.820,0.00,1.820,1.820,9.100,"
           "1.820,0"}}},
        {"a column check record at its column",
         "fuzz/seeds/project_reader/column_record_origin0.vqh",
         "",
         {},
         {{"OFFSET =", "OFFSET = 1.82,1.82"}}},
        // What the open does not read.
        {"keys of the calculation sections in lower case",
         "sample/sample_2.vqh",
         "MITUKEOPTION",
         {"vqgird =2,2G3,9.1,1.82,9.1,7.28,4,150,450,2", "shd =12,-14000,600",
          "wind_zonedata =2,3,8,1,2.73,0,0.9,0,1.82,1,3", " =1,1,6,2,7.28,1.45,1.45,0,3.64,1,0",
          "NOSUCHKEY =1,2"},
         {},
         {},
         {"vqgird =", "shd =", "wind_zonedata =", "NOSUCHKEY ="}},
        {"numbers no field holds",
         "sample/sample_2.vqh",
         "",
         {},
         {{"XHOJYO =", "XHOJYO = 1e39"}},
         {{"VQGIRD =2,2G2,", "VQGIRD =2,2G3,1e39,1.82,9.1,7.28,4,150,450,2"},
          {"CALCDATAGIRDLOSS =", "CALCDATAGIRDLOSS =1e39,0.5,0.5"},
          {"NEDADELTA =", "NEDADELTA =500,-1e39,200"},
          {"SHD =", "SHD =12,1e309,600"},
          {"VQGIRDSTRESSMINVALUE =", "VQGIRDSTRESSMINVALUE =2,2,nan,2,2,2"},
          {" =1,2,6,2,7.28,1.4,1.4,0,3.64,1,0", " =1,2,6,2,7.28,1e39,1.4,0,3.64,1,0"}},
         {"VQGIRD =2,2G3,1e39", "CALCDATAGIRDLOSS =1e39", "NEDADELTA =500", "SHD =12",
          "VQGIRDSTRESSMINVALUE =2", " =1,2,6,2,7.28,1e39", "XHOJYO ="}},
        {"a text in a number field of the design conditions",
         "sample/sample_2.vqh",
         "",
         {},
         {{"Mix1FOut =", "Mix1FOut =1"},
          {" =2,2,6,2,5.46,1.4,1.4,0,2.73,1,0", " =2,abc,6,2,5.46,1.4,1.4,0,2.73,1,0"}},
         {{"CALCDATA =", "CALCDATA =abc,4, 1, 7, 7, 2, 0, 1,0,0, 1,1,0,0,0,0,0"},
          {"Mix1FOut =", "Mix1FOut =abc"}},
         {"CALCDATA =abc", "Mix1FOut =abc", " =2,abc,6"}},
        {"a choice beyond its range",
         "sample/sample_2.vqh",
         "",
         {},
         {},
         {{"CALCDATA =", "CALCDATA =0,5, 0, 120, 0, 1, 0, 1,0,0, 1,1,0,0,0,0,0"}},
         {"CALCDATA =0,5, 0, 120"}},
        {"member lines the read cannot place",
         "sample/sample_2.vqh",
         "COLM-F",
         {"COLM-F =abc,3,1.82,5.46,0,0,0,0,0,0,0,0", "COLM-F =,3,1.82,5.46,0,0,0,0,0,0,0,0",
          "COLM-F =1,0,1.82,5.46,0,0,0,0,0,0,0,0", "COLM-F =-5,3,1.82,5.46,0,0,0,0,0,0,0,0",
          "COLM-F =1,1e400,1.82,5.46,0,0,0,0,0,0,0,0",
          "COLM-F =1,99999999999,1.82,5.46,0,0,0,0,0,0,0,0",
          "COLM-F =1,1000000,1.82,5.46,0,0,0,0,0,0,0,0",
          "COLM-F =1,32768,1.82,5.46,0,0,0,0,0,0,0,0"},
         {},
         {},
         {"COLM-F =abc,", "COLM-F =,", "COLM-F =1,0,", "COLM-F =-5,", "COLM-F =1,1e400,",
          "COLM-F =1,99999999999,", "COLM-F =1,1000000,", "COLM-F =1,32768,"}},
        {"a second OFFSET line",
         "sample/sample_2.vqh",
         "",
         {},
         {},
         {{"OFFSET =", "OFFSET = 2.73,2.73"}},
         {"OFFSET = 2.73"}},
        // The lines of an older form beside their newer one: the newer
        // holds whole (all 18 bearing-wall rows), each older line is named.
        {"older keys beside their newer form",
         "tests/data/roundtrip/older_keys.vqh",
         "F-CEILNG-H",
         {"EWALLUNIT321 = 1,0.4,0.34,0.18,0.29,0.15,0.11,0.5,0.39,0.24,0.33,0.21,0.15"},
         {},
         {},
         {"EWALL =", "VTKANAMONO =", "EWALLUNIT ="}},
        // A second keyed line of a key of one line, in the general part,
        // the calculation sections and the general keys those read too.
        {"second lines of keys of one line in every part",
         "sample/sample_2.vqh",
         "",
         {},
         {},
         {{"YANE =", "YANE =3.000,1.000,0.5"},
          {"CALCDATA =", "CALCDATA =0,5, 1, 0, 0, 1, 0, 1,0,0, 1,1,0,0,0,0,0"},
          {"SHD =", "SHD =12,-14000,600"},
          {"WINDPX =", "WINDPX =1,2,3,4"},
          {"NEDA =", "NEDA =0.910,2000.000,0.455,すぎ 無等級,45,105"}},
         {"YANE =3.000", "CALCDATA =0,5, 1", "SHD =12", "WINDPX =1,2", "NEDA =0.910"}},
        // Two member lines of one level and number: the later wins, the
        // earlier is named; a column and a beam.
        {"two member lines of one level and number",
         "sample/sample_2.vqh",
         "",
         {},
         {},
         {{"COLM-F =1,3,", "COLM-F =1,3,6.37,6.37,0,0,0,0,0,0,0,0"},
          {"GERD-F =1,4,", "GERD-F =1,4,3.64,1.82,3.64,7.28,120,650,0,44966,0,0"}},
         {"COLM-F =1,3,1.82", "GERD-F =1,4,1.82"}},
        // A line of a key of a given count of values with one too many or
        // too few: left out, named with what the project holds instead.
        {"lines of a fixed count with values missing or extra",
         "sample/sample_2.vqh",
         "",
         {},
         {{"TOPPAGE =", "TOPPAGE =STRUCT =x,1,2テスト邸,構造計算書,メモ,設計 太郎"},
          {"WINDPX =", "WINDPX =27076,16199,10877"},
          {"EZONE =", "EZONE =一般地域,1,1"}},
         {},
         {"TOPPAGE =", "WINDPX =", "EZONE ="}},
        // A sill species the project's database lacks: named; the special
        // zone's use factor below 1: taken as 1, named.
        {"a sill species the database lacks, a use factor below 1",
         "sample/sample_2.vqh",
         "",
         {},
         {{"VQCOLM =", "VQCOLM =すぎ 無等級,120,120,べいまつ 無等級,ないもの,30,90,0.000,1.820,"
                       "0.900,0.000,2.730,0.900"},
          {"EZONESPECIAL =", "EZONESPECIAL =特別地域,第3種地盤,0.9,1,0,0.15,1,,0,0"}},
         {},
         {"VQCOLM =", "EZONESPECIAL ="}},
        // Two equal beams on one level: both are the file's, both are saved.
        {"two equal members of one level",
         "sample/sample_2.vqh",
         "",
         {},
         {},
         {{"GERD-F =1,4,", "GERD-F =1,5,1.82,1.82,1.82,7.28,120,650,0,44966,0,0"}}},
        // A record numbered beyond its section's count: read with the others,
        // the count (its line named) grown to hold it.
        {"a member record beyond its section's count",
         "sample/sample_2.vqh",
         "",
         {},
         {},
         {{"COLM-F =1,14,", "COLM-F =1,15,5.46,5.46,0,0,0,0,0,0,0,0"}},
         {"COLMDIM ="}},
    };
    return cases;
}

// The text (UTF-8) of a case's file.
std::string SaveCaseText(const SaveCase& c) {
    std::vector<std::string> lines, out;
    SplitLines(Utf8(ReadFileBytes(std::string(ZEL_TEST_DATA) + "/../../" + c.file)), lines);
    bool added = false;
    for (const std::string& l : lines) {
        if (!added && *c.before && KeyOf(l) == c.before) {
            out.insert(out.end(), c.added.begin(), c.added.end());
            added = true;
        }
        std::string line = l;
        for (const auto& [from, to] : c.replaced)
            if (line.starts_with(from)) line = to;
        if (!line.empty()) out.push_back(line);
        for (const auto& [first, added] : c.after)
            if (l.starts_with(first) &&
                std::count_if(out.begin(), out.end(), [&](const std::string& o) {
                    return o.starts_with(first);
                }) == 1)
                out.push_back(added);
    }
    if (!added) out.insert(out.end(), c.added.begin(), c.added.end());
    std::string text;
    for (const std::string& l : out) text += l + "\r\n";
    return text;
}

class SaveFixedPointTest : public ProjectTest {
protected:
    void TearDown() override {
        DocumentSet(nullptr);
        ProjectTest::TearDown();
    }
    // Opens `path`; the open project saved; false when the open refused it.
    bool OpenSave(const std::string& path, const std::string& to, std::string& saved) {
        if (ProjectOpenFile(path) != -1) return false;
        std::string target = to;
        EXPECT_EQ(Document()->Save(target), -1) << path;
        saved = ReadFileBytes(target);
        return true;
    }
    // The first save of `path`, compared with the file (when `compare`),
    // then `saves` times open and save again: each gives the first save's
    // bytes. False when `path` does not open.
    // `opened`: the file's text (UTF-8) the first save is compared with;
    // null: the file itself.
    bool FixedPoint(const std::string& path, int saves, bool compare = true,
                    const std::string* opened = nullptr) {
        const std::string ext = fs::path(path).extension().string();
        std::string first;
        if (!OpenSave(path, dir.File("save0" + ext), first)) return false;
        // A plan the open moves is saved where it moved to, every position
        // of it: that file's values are not the save's. Such a plan is
        // checked against positions worked out by hand in test_open_keeps.
        moved = !Document()->ReadMoveText().empty();
        if (compare && !moved) {
            const std::vector<std::string> losses = FirstSaveLosses(
                opened ? *opened : Utf8(ReadFileBytes(path)), Utf8(first), gModel.StoreyCount);
            for (const std::string& l : losses) ADD_FAILURE() << "the first save lost " << l;
        }
        for (int i = 1; i <= saves; ++i) {
            std::string again;
            const std::string from = dir.File("save" + std::to_string(i - 1) + ext);
            const std::string to = dir.File("save" + std::to_string(i) + ext);
            EXPECT_TRUE(OpenSave(from, to, again)) << "save " << i - 1 << " does not open";
            if (again != first) {
                ADD_FAILURE() << "save " << i
                              << " differs from the first: " << FirstDifference(first, again);
                break;
            }
        }
        return true;
    }
    static std::string FirstDifference(const std::string& a, const std::string& b) {
        std::vector<std::string> x, y;
        SplitLines(Utf8(a), x);
        SplitLines(Utf8(b), y);
        for (size_t i = 0; i < std::max(x.size(), y.size()); ++i) {
            const std::string l = i < x.size() ? x[i] : "(none)",
                              r = i < y.size() ? y[i] : "(none)";
            if (l != r)
                return "line " + std::to_string(i + 1) + "\n first: " + l + "\n  then: " + r;
        }
        return "(line ends)";
    }
    std::string Written(const std::string& name, const std::string& utf8) {
        const std::string path = dir.File(name);
        WriteFileBytes(path, Utf8ToCp932(utf8).text);
        return path;
    }
    TempDir dir;
    bool moved = false;  // the last open of FixedPoint moved the plan
};

TEST_F(SaveFixedPointTest, EveryProjectFileWithEveryKeyAndMoreValues) {
    const int saves = 10;
    const std::set<std::string> keys = TableKeys();
    ASSERT_GT(keys.size(), 150u);
    // The files the program opens are the donors of the keys.
    std::vector<std::string> opened;
    std::vector<std::vector<KeyGroup>> donors;
    for (const std::string& path : ProjectFiles()) {
        SCOPED_TRACE(path);
        if (ProjectOpenFile(path) != -1) continue;
        opened.push_back(path);
        donors.push_back(GroupsOf(Utf8(ReadFileBytes(path))));
    }
    ASSERT_GT(opened.size(), 15u);
    // Each key the readers take is in a file to take it from.
    for (const std::string& key : keys) {
        const bool held =
            std::any_of(donors.begin(), donors.end(),
                        [&](const std::vector<KeyGroup>& d) { return HoldsKey(d, key); });
        EXPECT_TRUE(held) << key << ": no project file under tests/data holds this key";
    }
    for (size_t i = 0; i < opened.size(); ++i) {
        const std::string& path = opened[i];
        const std::string ext = fs::path(path).extension().string();
        {
            SCOPED_TRACE(path);
            EXPECT_TRUE(FixedPoint(path, saves));
            EXPECT_FALSE(moved) << "the open moved the plan: its save is not compared with the file";
        }
        {
            // Keys of other editions, which the readers of this one leave
            // alone: a fixed point all the same.
            SCOPED_TRACE(path + " with every key");
            const std::string every = Written("every" + ext, WithEveryKey(donors[i], keys, donors));
            EXPECT_TRUE(FixedPoint(every, saves, false)) << "not opened";
        }
        {
            // The keys of its own edition (a file of the same extension
            // holds them), given back by the first save.
            SCOPED_TRACE(path + " with every key of its edition");
            std::vector<std::vector<KeyGroup>> edition;
            for (size_t d = 0; d < opened.size(); ++d)
                if (fs::path(opened[d]).extension() == fs::path(path).extension())
                    edition.push_back(donors[d]);
            const std::string every =
                Written("edition" + ext, WithEveryKey(donors[i], keys, edition));
            EXPECT_TRUE(FixedPoint(every, 0)) << "not opened";
            EXPECT_FALSE(moved);
        }
        {
            SCOPED_TRACE(path + " with more values");
            // A line whose reader refuses the values added must say why;
            // it keeps its own values, and the rest is tried. The line is
            // the one the refusal names, else the one without whose added
            // values the file opens.
            std::set<std::string> kept;
            for (;;) {
                const std::string text = WithMoreValues(donors[i], keys, kept);
                platform.messages->Clear();
                if (FixedPoint(Written("more" + ext, text), saves, false)) break;
                const std::string why = platform.messages->asked().empty()
                                            ? std::string()
                                            : platform.messages->asked()[0].text;
                ASSERT_FALSE(why.empty()) << "refused without a word";
                std::vector<std::string> lines;
                SplitLines(text, lines);
                const size_t n = RefusedLine(why);
                std::string key = n >= 1 && n <= lines.size() ? KeyOf(lines[n - 1]) : "";
                for (const KeyGroup& g : donors[i]) {
                    if (!key.empty()) break;
                    if (g.key.empty() || kept.count(g.key)) continue;
                    std::set<std::string> tried = kept;
                    tried.insert(g.key);
                    if (ProjectOpenFile(Written("try" + ext, WithMoreValues(donors[i], keys, tried))) ==
                        -1)
                        key = g.key;
                }
                if (key.empty() || !kept.insert(key).second) {
                    ADD_FAILURE() << "refused, and no line of added values is why: " << why;
                    break;
                }
            }
        }
    }
}

// The cases of the table: the open names the case's lines not read and no
// other; the first save gives back what the file held without them; its
// reopen names nothing, and it is a fixed point of ten more saves.
TEST_F(SaveFixedPointTest, EveryCaseIsGivenBackByItsFirstSave) {
    for (const SaveCase& c : SaveCases()) {
        SCOPED_TRACE(c.name);
        const std::string text = SaveCaseText(c);
        const std::string ext = fs::path(c.file).extension().string();
        const std::string path = Written("case" + ext, text);
        ASSERT_EQ(ProjectOpenFile(path), -1) << "not opened";
        std::vector<std::string> lines;
        SplitLines(text, lines);
        // The lines the case names, and the rows that continue them.
        std::set<size_t> mayName;
        for (const std::string& start : c.named) {
            bool found = false;
            for (size_t i = 0; i < lines.size(); ++i) {
                if (!lines[i].starts_with(start)) continue;
                found = true;
                mayName.insert(i + 1);
                if (KeyOf(lines[i]).empty()) continue;
                for (size_t j = i + 1; j < lines.size() && KeyOf(lines[j]).empty() &&
                                       lines[j].find('=') != std::string::npos;
                     ++j)
                    mayName.insert(j + 1);
            }
            EXPECT_TRUE(found) << start << ": no such line in the case";
        }
        std::set<size_t> named;
        for (const std::string& w : Document()->ReadWarnings()) {
            const size_t n = RefusedLine(w);
            EXPECT_TRUE(n > 0 && mayName.count(n)) << "named: " << w;
            named.insert(n);
        }
        for (const std::string& start : c.named)
            for (size_t i = 0; i < lines.size(); ++i)
                if (lines[i].starts_with(start)) {
                    EXPECT_TRUE(named.count(i + 1)) << "not named: line " << i + 1 << " " << lines[i];
                }
        // The file as opened, less the lines the open named.
        std::string opened;
        for (size_t i = 0; i < lines.size(); ++i)
            if (!named.count(i + 1)) opened += lines[i] + "\r\n";
        EXPECT_TRUE(FixedPoint(path, 10, true, &opened)) << "not opened";
        ASSERT_EQ(ProjectOpenFile(dir.File("save0" + ext)), -1);
        EXPECT_EQ(Document()->ReadWarnings(), std::vector<std::string>{}) << "the save reopened";
    }
}

// ---- a plan the open moves ----

// A position moved by d, as a text of four decimals at most.
std::string Moved(const std::string& field, double d) {
    const std::optional<double> v = NumberOf(TrimText(field));
    if (!v) return field;
    return ShortestText(static_cast<float>(RoundHalfEven(*v + d, 4)));
}

// The file (UTF-8) as it is once the whole plan moved by dx, dy: the
// origin, the auxiliary lines, every member's points, the polygons'
// vertices and centres (a roof face holds ridge numbers, no point), and
// the records that name a place (the wind items hold theirs from axis 0).
// A value of 0 is no point and stays. Written by hand from the file's
// layout, not by the program's move.
std::string MovedFile(const std::string& utf8, double dx, double dy) {
    std::vector<std::string> lines;
    SplitLines(utf8, lines);
    // Key -> its fields (from 1) moved in x; the field after each in y.
    const std::map<std::string, std::vector<size_t>> placed = {
        {"OFFSET", {1}},    {"VQGIRD", {3, 5}}, {"WINDBEAM", {9, 11}},
        {"KISO2", {3, 5}},  {"VQCOLMNG", {24}},
    };
    std::string key, out;
    for (const std::string& l : lines) {
        const size_t eq = l.find('=');
        if (eq == std::string::npos) {
            out += l + "\r\n";
            continue;
        }
        const std::string k = KeyUpper(TrimText(l.substr(0, eq)));
        if (!k.empty()) key = k;
        std::vector<std::string> f = SplitFields(l.substr(eq + 1));
        // A record that names a place holds one in each of its fields,
        // 0 too; a column check record of 0, 0 has none yet.
        const bool record = placed.count(key) > 0;
        const auto move = [&](size_t from1, bool zeroToo = false) {
            if (from1 + 1 > f.size()) return;
            if (key == "VQCOLMNG" && NumberOf(TrimText(f[from1 - 1])).value_or(0) == 0 &&
                NumberOf(TrimText(f[from1])).value_or(0) == 0)
                return;
            for (size_t i : {from1 - 1, from1}) {
                const std::optional<double> v = NumberOf(TrimText(f[i]));
                if (v && (*v != 0 || record || zeroToo))
                    f[i] = Moved(f[i], i == from1 - 1 ? dx : dy);
            }
        };
        const bool member = !DimKeyOf(key).empty();
        // Columns, posts and marks: one point (a point load holds its
        // point twice, as the editor registers it).
        const bool point = key == "COLM-F" || key == "TUKA-F" || key == "RCHASIRA-F" ||
                           key == "TEMPPOINT-F";
        // Foundation records of an uplift (3) or a strip width (4) hold
        // an interval of the ground beams; the others no place.
        const bool kisoPlace = key != "KISO2" || (!f.empty() && (NumberOf(TrimText(f[0])) == 3.0 ||
                                                                 NumberOf(TrimText(f[0])) == 4.0));
        if (record) {
            if (kisoPlace)
                for (size_t at : placed.at(key)) move(at);
        } else if (key == "XHOJYO" || key == "YHOJYO") {
            for (std::string& v : f)
                if (NumberOf(TrimText(v)).value_or(0) != 0) v = Moved(v, key == "XHOJYO" ? dx : dy);
        } else if (key == "JIKUDATA") {
            // "X- 1.82": a frame line by its axis position.
            for (std::string& e : f) {
                const std::string t = TrimText(e);
                if (t.size() > 2 && (t[0] == 'X' || t[0] == 'Y') && t[1] == '-') {
                    const std::string v = Moved(t.substr(2), t[0] == 'X' ? dx : dy);
                    // One blank before a position below 10 m.
                    e = t.substr(0, 2) + (NumberOf(v).value_or(0) < 10 ? " " : "") + v;
                }
            }
        } else if (member && key != "YANEMEM-F" && f.size() >= 33) {
            move(10);
            for (size_t v = 12; v + 1 <= 32; v += 3) move(v);
        } else if (member && key != "YANEMEM-F" && f.size() >= 6) {
            // A record in use (x1 neither empty nor the deleted mark) moves
            // both its points whatever they hold.
            const double x1 = NumberOf(TrimText(f[2])).value_or(0);
            if (x1 > 0 && x1 < 999) {
                move(3, true);
                if (!point) move(5, true);
            }
        }
        out += l.substr(0, eq + 1) + Joined(f) + "\r\n";
    }
    return out;
}

// A file (UTF-8) with every number to 0.1 mm: a plan moved by whole
// modules in single precision lands within a micrometre of the hand sum
// (7.28 + 0.91 is saved as 8.190001).
std::string ToTenthMillimetre(const std::string& utf8) {
    std::vector<std::string> lines;
    SplitLines(utf8, lines);
    std::string out;
    for (const std::string& l : lines) {
        const size_t eq = l.find('=');
        if (eq == std::string::npos) {
            out += l + "\r\n";
            continue;
        }
        std::vector<std::string> f = SplitFields(l.substr(eq + 1));
        for (std::string& v : f)
            if (const std::optional<double> n = NumberOf(TrimText(v)))
                v = ShortestText(static_cast<float>(RoundHalfEven(*n, 4)));
        out += l.substr(0, eq + 1) + Joined(f) + "\r\n";
    }
    return out;
}

// Every project file the program opens, with its origin at 0,0 and below
// 0, and a record of every kind that names a place (a column check record
// on the file's first column): the open moves the whole plan by the fewest
// whole modules that take the origin above 0, worked out here from the
// file's module; its first save gives back the file moved so, value by
// value; it reopens without a word or a move, and is a fixed point.
TEST_F(SaveFixedPointTest, MovedPlansAreGivenBackMovedByWholeModules) {
    std::vector<std::string> placed;
    {
        std::vector<std::string> donor;
        SplitLines(Utf8(ReadFileBytes(DataPath("report/placed_records.vqh"))), donor);
        for (size_t i = 0; i < donor.size(); ++i) {
            const std::string k = KeyOf(donor[i]);
            if (k != "VQGIRD" && k != "WINDBEAM" && k != "KISO2" && k != "JIKUDATA" &&
                k != "WIND_ZONEDATA")
                continue;
            placed.push_back(donor[i]);
            for (size_t j = i + 1; j < donor.size() && KeyOf(donor[j]).empty() &&
                                   donor[j].find('=') != std::string::npos;
                 ++j)
                placed.push_back(donor[j]);
        }
    }
    size_t tried = 0;
    for (const std::string& path : ProjectFiles()) {
        // The placed records are the house edition's.
        // The files that open without a word: a line the open names is
        // not the file's value in the save.
        if (fs::path(path).extension() != ".vqh" || ProjectOpenFile(path) != -1 ||
            !Document()->ReadWarnings().empty())
            continue;
        std::vector<KeyGroup> groups = GroupsOf(Utf8(ReadFileBytes(path)));
        const auto offset = std::find_if(groups.begin(), groups.end(),
                                         [](const KeyGroup& g) { return g.key == "OFFSET"; });
        if (offset == groups.end()) continue;
        const double module = gModel.ModuleLength;
        // Each kind the file lacks, its list's rows with its keyed line.
        std::vector<std::string> rows;
        bool keep = false;
        for (const std::string& p : placed) {
            if (!KeyOf(p).empty()) keep = !HoldsKey(groups, KeyOf(p));
            if (keep) rows.push_back(p);
        }
        if (!HoldsKey(groups, "VQCOLMNG"))
            for (const KeyGroup& g : groups)
                if (g.key == "COLM-F") {
                    const std::vector<std::string> c =
                        SplitFields(g.lines[0].substr(g.lines[0].find('=') + 1));
                    rows.push_back("VQCOLMNG =" + c[0] + "," + c[1] +
                                   ",120,120,1,0,1,30,90,0,0,0,0,0,0,0,0,0,0,0,0,0,0," +
                                   TrimText(c[2]) + "," + TrimText(c[3]) + ",0");
                    break;
                }
        for (const auto& [x, y] : {std::pair{0.0, 0.0}, std::pair{-1.82, -2.73}}) {
            const std::string name = path + " with OFFSET = " + ShortestText(float(x)) + "," +
                                     ShortestText(float(y));
            SCOPED_TRACE(name);
            std::vector<KeyGroup> variant = groups;
            auto at = std::find_if(variant.begin(), variant.end(),
                                   [](const KeyGroup& g) { return g.key == "OFFSET"; });
            at->lines = {"OFFSET = " + ShortestText(float(x)) + "," + ShortestText(float(y))};
            variant.insert(at, KeyGroup{"", rows});
            const std::string text = GroupsText(variant);
            const std::string ext = fs::path(path).extension().string();
            std::string first;
            ASSERT_TRUE(OpenSave(Written("moved" + ext, text), dir.File("moved0" + ext), first));
            EXPECT_EQ(Document()->ReadWarnings(), std::vector<std::string>{});
            // The fewest whole modules that take the origin above 0.
            const auto steps = [&](double o) {
                int k = 0;
                while (o + k * module <= 1e-6) ++k;
                return k * module;
            };
            const double dx = steps(x), dy = steps(y);
            ASSERT_FALSE(Document()->ReadMoveText().empty());
            for (const std::string& l :
                 FirstSaveLosses(ToTenthMillimetre(MovedFile(text, dx, dy)),
                                 ToTenthMillimetre(Utf8(first)), gModel.StoreyCount))
                ADD_FAILURE() << "moved by " << dx << ", " << dy << ", the first save lost " << l;
            std::string again;
            ASSERT_TRUE(OpenSave(dir.File("moved0" + ext), dir.File("moved1" + ext), again));
            EXPECT_EQ(Document()->ReadWarnings(), std::vector<std::string>{});
            EXPECT_EQ(Document()->ReadMoveText(), "");
            EXPECT_TRUE(again == first) << FirstDifference(first, again);
            ++tried;
        }
    }
    EXPECT_GT(tried, 20u);
}

// The comparison fails where a save loses what the file held: a value
// rounded on the way, a key left out, a list line dropped, a member moved;
// and it lets pass what the list of normalisations names.
TEST(FirstSaveLossesTest, TellsALostValueFromANormalisedOne) {
    gModel.StoreyCount = 2;
    const std::string file =
        "VQWOOD =Q-WOOD\r\nVersion =Ver 0.9\r\nWINDBEAM =2,4,1.365,4\r\n =2,5,1.4,4\r\n"
        "EARTHBETAX =1.5,1.5\r\nEARTHP =1,2\r\nHensinEpValue =0.3\r\n"
        "EJYURYOU =100,200,300\r\nCOLM-F =1,4,1.82,1.82,0,0,0,0,0,0,0,0\r\n";
    const std::string given =
        "VQWOOD = Q-WOOD\r\nVersion =Ver 1.0.0\r\nEJYURYOU =100,200\r\n"
        "WINDBEAM =2,4,1.3650,4\r\n =2,5,1.400,4,0\r\nHensinEpValue =0\r\n"
        "EARTHBETAX =1.5,1.50\r\nCOLM-F =1,1,1.82,1.82,0,0,0,0,0,0,0,0\r\n";
    EXPECT_EQ(FirstSaveLosses(file, given, 2), std::vector<std::string>{});
    const struct {
        const char* what;
        std::string from, to;
    } lost[] = {
        {"a value rounded", "1.3650,4", "1.4,4"},
        {"a key left out", "EARTHBETAX =1.5,1.50\r\n", ""},
        {"a list line dropped", " =2,5,1.400,4,0\r\n", ""},
        {"a member moved", "COLM-F =1,1,1.82", "COLM-F =1,1,1.83"},
        {"a text changed", "VQWOOD = Q-WOOD", "VQWOOD = VQWOOD"},
        {"a storey's value changed", "EJYURYOU =100,200", "EJYURYOU =100,201"},
    };
    for (const auto& l : lost) {
        std::string saved = given;
        ASSERT_NE(saved.find(l.from), std::string::npos) << l.what;
        saved.replace(saved.find(l.from), l.from.size(), l.to);
        EXPECT_EQ(FirstSaveLosses(file, saved, 2).size(), 1u) << l.what;
    }
    gModel.StoreyCount = 0;
}

// An older file holds some values in a form of its own, which the save
// writes in the form this program reads: the sample with its newer lines
// taken out and the older ones put in, opened and saved, holds the older
// lines' values under the newer key, laid out as the readers of both keys
// give them; the save opens to itself.
TEST_F(SaveFixedPointTest, OlderFormsAreWrittenInTheNewerForm) {
    const struct {
        const char* name;
        std::set<std::string> removed;   // keys taken out, with their lists
        const char* before;              // the older lines go before this key
        std::vector<std::string> older;  // UTF-8
        const char* newer;
        // The newer key's lines: field (from 1) → value, line by line.
        std::vector<std::map<int, std::string>> want;
    } cases[] = {
        {"bearing-wall rows",
         {"BRACECOUNT", "BRACELIST"},
         "HINBRACECOUNT",
         {"EWALL =2.5,構造用合板 大壁,合板,1", "EWALL =1.5,木ずり両面,木ずり"},
         "BRACELIST",
         // short name, multiplier, no brace direction or kind, the text
         {{{1, "合板"}, {2, "2.5"}, {3, "-1"}, {4, "-1"}, {5, "構造用合板 大壁"}},
          {{1, "木ずり"}, {2, "1.5"}, {3, "-1"}, {4, "-1"}, {5, "木ずり両面"}}}},
        {"special wall lengths of two storeys and one",
         {"EWALLUNIT321"},
         "F-CEILNG-H",
         {"EWALLUNIT =1,0.21,0.33,0.15,0.27,0.42,0.2"},
         "EWALLUNIT321",
         // the switch; light roofs two storeys 1-2, one storey; heavy the same
         {{{1, "1"},
           {5, "0.21"},
           {6, "0.33"},
           {7, "0.15"},
           {11, "0.27"},
           {12, "0.42"},
           {13, "0.2"}}}},
        {"hardware entries",
         {"SIGUTICOUNT", "SUGUTILIST"},
         "QUATEREWCHECK",
         {"VTKANAMONO =HD-15,ホールダウン金物,15,1,ほ"},
         "SUGUTILIST",
         // short name, capacity and text; the joint list made from an older
         // file's hardware takes no N value or class (-1)
         {{{1, "ホールダウン金物"}, {2, "-1"}, {3, "15"}, {4, "-1"}, {5, "HD-15"}}}},
    };
    const std::vector<KeyGroup> sample =
        GroupsOf(Utf8(ReadFileBytes(std::string(ZEL_TEST_DATA) + "/../../sample/sample_2.vqh")));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<KeyGroup> groups;
        for (const KeyGroup& g : sample) {
            if (g.key == c.before) groups.push_back({"", c.older});
            if (!c.removed.count(g.key)) groups.push_back(g);
        }
        std::string saved;
        ASSERT_TRUE(
            OpenSave(Written("older.vqh", GroupsText(groups)), dir.File("older0.vqh"), saved));
        const auto values = ValuesByKey(Utf8(saved));
        ASSERT_TRUE(values.count(c.newer)) << c.newer << " not written";
        const KeyValues& lines = values.at(c.newer);
        ASSERT_EQ(lines.size(), c.want.size());
        for (size_t i = 0; i < lines.size(); ++i)
            for (const auto& [field, value] : c.want[i]) {
                ASSERT_LE(static_cast<size_t>(field), lines[i].fields.size());
                const std::string& got = lines[i].fields[static_cast<size_t>(field - 1)];
                EXPECT_TRUE(got == value || (NumberOf(got) && NumberOf(value) &&
                                             static_cast<float>(*NumberOf(got)) ==
                                                 static_cast<float>(*NumberOf(value))))
                    << c.newer << " line " << i + 1 << " field " << field << ": " << got << ", not "
                    << value;
            }
        EXPECT_TRUE(FixedPoint(dir.File("older0.vqh"), 1));
    }
}

// The individual-design beam line of twelve values: its member number
// (the tenth value) is the one the name gives, in the first session as
// after a reopen, and no beam is reported moved.
TEST_F(SaveFixedPointTest, TheBeamLineOfTwelveValues) {
    std::string text =
        Utf8(ReadFileBytes(std::string(ZEL_TEST_DATA) + "/../../sample/sample_2.vqh"));
    const std::string from = "VQGIRD =2,2G2,5.46,1.82,5.46,7.28,4,150,450,2\r\n";
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, from.size(), "VQGIRD =2,2G2,5.46,1.82,5.46,7.28,4,150,450,0,0,0\r\n");
    const std::string path = Written("beam.vqh", text);
    for (int session = 1; session <= 2; ++session) {
        SCOPED_TRACE("session " + std::to_string(session));
        ASSERT_EQ(ProjectOpenFile(session == 1 ? path : dir.File("beam1.vqh")), -1);
        ASSERT_EQ(Document()->VQGird()->Records().size(), 1u);
        EXPECT_EQ(Document()->VQGird()->Records()[0], "2,2G2,5.46,1.82,5.46,7.28,4,150,450,2");
        std::string moved;
        EXPECT_EQ(Document()->VQGird()->OptionGirdCheck(moved, false), 0) << moved;
        std::string target = dir.File("beam" + std::to_string(session) + ".vqh");
        ASSERT_EQ(Document()->Save(target), -1);
    }
    EXPECT_TRUE(ReadFileBytes(dir.File("beam1.vqh")) == ReadFileBytes(dir.File("beam2.vqh")));
}

}  // namespace
}  // namespace zel::test
