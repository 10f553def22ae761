// The words that open and close the sections, tables and blocks of a DXF
// file. Text kept from outside and written into a drawing as it is (the
// blocks of a drawing read, the table files of the settings) must not hold
// them out of place: a stray ENDSEC or EOF would end the drawing there for
// every reader.
#pragma once

#include <string>
#include <string_view>

namespace zel {

// The value of a DXF line without the blanks and tabs around it.
std::string_view DxfTrim(std::string_view s);

// SECTION, ENDSEC, EOF, BLOCK, ENDBLK, TABLE or ENDTAB, in any case, blanks
// around ignored.
bool IsDxfStructureWord(std::string_view value);

enum class DxfKeptText {
    kBlocksSection,  // one BLOCKS section of whole blocks
    kTable,          // one table, from TABLE to ENDTAB
};

// Why the text (CP932, lines ended by CR LF, LF or CR) cannot be written
// as the given part of a drawing, naming the line (Japanese); empty when
// it can.
std::string DxfKeptTextFault(std::string_view text, DxfKeptText kind);

}  // namespace zel
