/*
 * Builds and checks comma-separated records for designers and offices, and the texts made from
 * them. The list functions merge the project's own record with the database and tag each name with
 * its origin. ProjectRecordOf turns an edited choice back into a record, and RegistrationRefusal
 * checks fields before they are registered. DesignerTextMake assembles a text block or reports
 * what it lacks, and GirdFileAdd maintains a semicolon-separated file list. Refusals come back as
 * texts, so no function here opens a window.
 */
#include "project/gene_cover.h"

#include <algorithm>

#include "common/datatag.h"
#include "common/numrules.h"
#include "common/vqmylib_files.h"
#include "common/vqmylib_text.h"
#include "materials/vqdatabase.h"
#include "project/project_file.h"

namespace zel {

// The position is the number ProjectRecordOf looks up from field 1, so reordering the table
// changes what an index means.
const std::array<const char*, 3> kDesignerLicences = {"( 1級 )建築士", "( 2級 )建築士",
                                                      "( 木造 )建築士"};
const std::array<const char*, 3> kOfficeLicences = {"( 1級 )建築士事務所", "( 2級 )建築士事務所",
                                                    "( 木造 )建築士事務所"};

namespace {

constexpr const char* kCrLf = "\r\n";

// Skips the first element, which is the blank entry; the list must therefore never be empty when
// it is passed in.
bool Listed(const std::vector<GeneListEntry>& entries, const std::string& name) {
    // Whole names: "ABC" is its own designer even after "ABCD".
    return std::any_of(entries.begin() + 1, entries.end(),
                       [&](const GeneListEntry& e) { return e.name == name; });
}

std::string Trim(const std::string& s) { return TrimText(s); }

}  // namespace

// Gives exactly count fields, so callers may index up to count - 1 even for an empty record. With
// count 4, "A,B" gives A, B and two empty texts, while a record of six fields loses its last two.
std::vector<std::string> RecordFields(const std::string& record, size_t count) {
    std::vector<std::string> f = record.empty() ? std::vector<std::string>{} : SplitFields(record);
    f.resize(std::max(count, f.size()));
    f.resize(count);
    return f;
}

std::vector<GeneListEntry> DesignerListEntries(const std::string& projectRecord,
                                               const VQdatabase* db) {
    std::vector<GeneListEntry> out{{kBlankEntry, -1}};
    // Goes in ahead of the database names, so a database designer of the same name is left out and
    // the project's record wins.
    if (!projectRecord.empty()) out.push_back({RecordFields(projectRecord, 4)[0], 0});
    if (!db) return out;
    for (int16_t i = 1; i <= db->DesignersCount(); ++i) {
        const std::string name = RecordFields(db->Designer(i), 4)[0];
        // Among database records of one name the first is kept. Records A, A, B give entries with
        // data 1 and 3, so the data and not the row leads back to the record.
        if (!Listed(out, name)) out.push_back({name, i});
    }
    return out;
}

std::vector<GeneListEntry> OfficeListEntries(const std::string& projectRecord,
                                             const VQdatabase* db) {
    std::vector<GeneListEntry> out{{kBlankEntry, -1}};
    // The project's office ends the list here, and the database is not consulted at all.
    if (!projectRecord.empty()) {
        out.push_back({RecordFields(projectRecord, 7)[0], 0});
        return out;
    }
    if (!db) return out;
    for (int16_t i = 1; i <= db->OfficeCount(); ++i) {
        const std::string name = RecordFields(db->Office(i), 7)[0];
        if (!Listed(out, name)) out.push_back({name, i});
    }
    return out;
}

// With the list text Y and the fields X, 1, Z, the name becomes Y and field 1 the second licence
// text, joined as name, licence, Z. The blank entry or an empty name gives no record.
std::string ProjectRecordOf(const std::string& listText, std::vector<std::string> fields,
                            const std::array<const char*, 3>& licences) {
    if (fields.empty()) return "";
    if (!listText.empty() && listText != kBlankEntry && fields[0] != listText) fields[0] = listText;
    if (fields[0].empty() || listText == kBlankEntry) return "";
    // A field 1 that is not a number is taken as finished text and kept. A number outside the
    // table, such as 7 for three licences, becomes empty; the range is tested as a double before
    // the cast to an index.
    if (fields.size() > 1 && IsNumeric(fields[1])) {
        const double i = Val(fields[1]);
        fields[1] = i >= 0 && i < static_cast<double>(licences.size())
                        ? licences[static_cast<size_t>(i)]
                        : "";
    }
    std::string record;
    for (size_t k = 0; k < fields.size(); ++k) record += (k ? "," : "") + fields[k];
    return record;
}

// Reports the first failing field in field order. Field 1 must be a number of at least 0, so an
// index of -1 is refused with the caller's message; the other fields must not be empty.
std::string RegistrationRefusal(const std::vector<std::string>& fields, int& focus,
                                const char* licenceMessage) {
    for (size_t k = 0; k < fields.size(); ++k) {
        if (k == 1) {
            if (!IsNumeric(fields[1]) || Val(fields[1]) < 0) {
                focus = 1;
                return licenceMessage;
            }
        } else if (fields[k].empty()) {
            focus = static_cast<int>(k);
            return "ﾃﾞｰﾀ必須";
        }
    }
    focus = -1;
    return "";
}

// Goes on after a missing item, so that missing names everything to be filled in and not just the
// first gap.
std::string DesignerTextMake(const DesignerBlockItems& b, std::vector<std::string>& missing) {
    missing.clear();
    std::vector<std::string> lines;
    if (!b.name.empty() && b.name != kBlankEntry)
        lines.push_back("構造計算を行った者 : " + b.name);
    else
        missing.push_back("構造計算を行った者の氏名");
    // Licence and registration share one line of the block, so it is put together from two
    // separate tests.
    std::string licence;
    // Requires the licence word itself, so a bare list index or the blank entry counts as missing.
    if (b.licence.find("建築士") != std::string::npos)
        licence = "資格　　　　　　　 : " + b.licence;
    else
        missing.push_back("構造計算を行った者の資格");
    if (!Trim(b.authority).empty() && !Trim(b.number).empty())
        licence += "　" + Trim(b.authority) + "登録第 " + Trim(b.number) + " 号";
    else
        missing.push_back("構造計算を行った者の資格登録");
    if (!licence.empty()) lines.push_back(licence);
    if (!b.office.empty() && b.office != kBlankEntry)
        lines.push_back("建築士事務所　　　 : " + b.office);
    else
        missing.push_back("構造計算を行った者の所属建築士事務所名");
    if (!Trim(b.officeAuthority).empty() && !Trim(b.officeNumber).empty())
        lines.push_back("　　　　　　　　　 : " + Trim(b.officeAuthority) + "登録第 " +
                        Trim(b.officeNumber) + " 号");
    else
        missing.push_back("所属建築士事務所資格登録");
    const std::array<std::string, 3> contact = {Trim(b.postal), Trim(b.address), Trim(b.phone)};
    // The three contact lines are added together or not at all, but each empty item is reported by
    // itself.
    if (!contact[0].empty() && !contact[1].empty() && !contact[2].empty()) {
        lines.push_back("郵便番号　　　　　 : " + contact[0]);
        lines.push_back("所在地　　　　　　 : " + contact[1]);
        lines.push_back("電話番号　　　　　 : " + contact[2]);
    } else {
        const char* items[] = {"事務所郵便番号", "事務所所在地", "事務所電話番号"};
        for (size_t k = 0; k < 3; ++k)
            if (contact[k].empty()) missing.push_back(items[k]);
    }
    // Lines already gathered are dropped when anything is missing; a partial block is never
    // returned.
    if (!missing.empty()) return "";
    std::string block;
    for (size_t k = 0; k < lines.size(); ++k) block += (k ? kCrLf : "") + lines[k];
    return block;
}

std::string KateiText(const std::string& text) { return VQmyLib::CutChrN(text, 90); }

std::string GirdFileAdd(const std::string& field, std::string chosen, std::string& message) {
    message.clear();
    if (chosen.empty()) return field;
    if (chosen.find(',') != std::string::npos) {
        // The FILE line is comma separated: such a name would split it.
        message = "ｺﾝﾏはﾃﾞｰﾀ区切りに使用されていますので、禁止文字です。";
        return field;
    }
    std::string ext = VQmyLib::PathExt(chosen);
    // Lower-cased for the test only, so VQG is accepted and the chosen name keeps its own
    // spelling.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (!ext.empty() && ext != "vqg") {
        message = std::string("有効な ﾌｧｲﾙではありません") + kCrLf + kCrLf + " *." + "vqg" +
                  " ﾌｧｲﾙ を選択または作成してください";
        return field;
    }
    // The extension and the relative path come before the comparison, because entries are added to
    // the field in that form. Otherwise choosing "beam" would not match a listed "beam.vqg".
    if (ext.empty()) chosen += ".vqg";
    chosen = FullPathToRel(chosen);
    if (field.empty()) return chosen;
    size_t start = 0;
    // Compares whole entries between semicolons. A plain text search would find "b.vqg" inside
    // "ab.vqg" and wrongly leave it out.
    for (;;) {
        const size_t end = field.find(';', start);
        if (field.substr(start, end == std::string::npos ? std::string::npos : end - start) ==
            chosen)
            return field;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return field + ";" + chosen;
}

}  // namespace zel
