// What the cover, design-policy and list-file parts of the general-items
// dialog decide without a window: the designer and office lists, the
// records stored in the project and the database, the cover designer
// block, the design-policy line breaks and the beam-table file list.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zel {

class VQdatabase;

// Qualification lists of the designer and the office.
extern const std::array<const char*, 3> kDesignerLicences;
extern const std::array<const char*, 3> kOfficeLicences;
// The first entry of both lists.
inline constexpr const char* kBlankEntry = "空白";

// An entry of the designer or office list: its name and item data (-1 the
// blank entry, 0 the project's own record, n the database record n).
struct GeneListEntry {
    std::string name;
    int16_t data = -1;
};

// The fields of a record, padded with empty texts to `count`.
std::vector<std::string> RecordFields(const std::string& record, size_t count);

// The designer list: the blank entry, the project's designer, then every
// database designer whose name is not listed yet (whole names compared).
std::vector<GeneListEntry> DesignerListEntries(const std::string& projectRecord,
                                               const VQdatabase* db);
// The office list: the blank entry, then the project's office alone when it
// has one, else every database office whose name is not listed yet.
std::vector<GeneListEntry> OfficeListEntries(const std::string& projectRecord,
                                             const VQdatabase* db);

// The record the project keeps: the list's text as the name (unless blank),
// field 1 turned from the list index into the qualification text; "" without
// a name.
std::string ProjectRecordOf(const std::string& listText, std::vector<std::string> fields,
                            const std::array<const char*, 3>& licences);
// Why a record cannot be registered in the database ("" when it can); focus
// receives the field to correct (1: the qualification list).
std::string RegistrationRefusal(const std::vector<std::string>& fields, int& focus,
                                const char* licenceMessage);

// What the cover designer block is made of.
struct DesignerBlockItems {
    std::string name, licence, authority, number;
    std::string office, officeAuthority, officeNumber, postal, address, phone;
};
// The block (lines joined by CR LF); "" with `missing` listing what is not
// known, one item a line.
std::string DesignerTextMake(const DesignerBlockItems& items, std::vector<std::string>& missing);

// The design-policy comment with every line longer than 90 bytes broken.
std::string KateiText(const std::string& text);

// The beam-table file field after choosing a file: "" chosen changes
// nothing; another extension gives `message` and changes nothing; a name
// without extension gets ".vqg"; the program folder becomes relative; the
// name is appended after ";" unless the field holds it already. A name with
// a comma is refused with the comma message.
std::string GirdFileAdd(const std::string& field, std::string chosen, std::string& message);

}  // namespace zel
