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
        {"VQCOLMNG", 24, 25, M::kChange, "the position of the column the check names"},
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
    if (may(SaveMay::kUnset) && a.value_or(0) <= 0) return true;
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
            // The records of each level as a set.
            std::multiset<std::string> want, got;
            for (const ValueLine& l : lines) {
                want.insert(MemberRecordText(l, l.fields.size()));
                // Compared as far as the file's record goes.
                for (const ValueLine& s : again) got.insert(MemberRecordText(s, l.fields.size()));
            }
            for (const std::string& r : want)
                if (got.count(r) < want.count(r))
                    out.push_back(key + ": record " + r + " not written as the file held it");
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
    bool FixedPoint(const std::string& path, int saves, bool compare = true) {
        const std::string ext = fs::path(path).extension().string();
        std::string first;
        if (!OpenSave(path, dir.File("save0" + ext), first)) return false;
        if (compare) {
            const std::vector<std::string> losses =
                FirstSaveLosses(Utf8(ReadFileBytes(path)), Utf8(first), gModel.StoreyCount);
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

// The cases of the table: each file given back by its first save, and a
// fixed point of ten more.
TEST_F(SaveFixedPointTest, EveryCaseIsGivenBackByItsFirstSave) {
    for (const SaveCase& c : SaveCases()) {
        SCOPED_TRACE(c.name);
        const std::string path =
            Written("case" + fs::path(c.file).extension().string(), SaveCaseText(c));
        EXPECT_TRUE(FixedPoint(path, 10)) << "not opened";
    }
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
