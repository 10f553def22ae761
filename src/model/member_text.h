// One member record as one line of text: the value layout of a record line
// of the project file after its "=". The editor's edit history and the
// deletion checks carry members in this form.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/records.h"

namespace zel {

namespace shortest_detail {
struct Slot;
}

// Why a record line gave no record.
enum class LineStatus : int16_t {
    kOk,
    kEmpty,      // nothing but blanks
    kShort,      // fewer values than the record needs
    kBadNumber,  // a value that is not a number
    kBadLevel,   // level (or, for polygons, number) of 0 or less, or level too high
    kNoNumber,   // record number of 0 or less
};

// A 40-byte record line: level, number, x1, y1, x2, y2, p1..p5, zone.
std::string MemberText(int16_t level, int32_t no, const MemberRec& rec, char delim = ',');
// A polygon record line: level, number, i2, i1, i3, p1, p2, p3, area, gx, gy,
// x, y, z of the seven vertices, zone.
std::string PolyMemberText(int16_t level, int32_t no, const PolyRec& rec, char delim = ',');
// The same lines appended to out.
void MemberTextAppend(std::string& out, int16_t level, int32_t no, const MemberRec& rec,
                      char delim = ',');
void PolyMemberTextAppend(std::string& out, int16_t level, int32_t no, const PolyRec& rec,
                          char delim = ',');
// Writes the record lines of one section as a save writes them, "KEY-F ="
// record "\r\n", at the end of out; out holds just the lines written once
// the writer is gone.
class MemberLineWriter {
public:
    MemberLineWriter(std::string& out, std::string_view key);
    ~MemberLineWriter();
    MemberLineWriter(const MemberLineWriter&) = delete;
    MemberLineWriter& operator=(const MemberLineWriter&) = delete;
    void Add(int16_t level, int32_t no, const MemberRec& rec);
    void Add(int16_t level, int32_t no, const PolyRec& rec);
    // The records of one level numbered from 1, up to the first empty slot
    // and at most capacity of them, as a save writes them; how many.
    int32_t AddLevel(int16_t level, const MemberRec* recs, int32_t capacity);

private:
    void AddLine(const shortest_detail::Slot* table, int16_t level, int32_t no,
                 const MemberRec& rec);
    char* LineStart();
    void MakeRoom();
    void LineEnd(char* at);
    char* Head(char* at, int16_t level, int32_t no);
    void HeadMade(int16_t level, int32_t no);
    char* TailMade(char* at, const MemberRec& r, const uint64_t* key);
    std::string& out_;
    // out_ from at_ is room, not text; a line starts with room for the
    // longest when at_ lies before limit_.
    char* at_;
    char* limit_;
    // The start of the line before, copied whole: the key and "-F =" (when
    // it fits 32 bytes), the level, "," and the number. Numbers follow one
    // another: the next is counted on in its digits.
    char head_[64] = {};
    size_t prefixSize_ = 0;
    size_t headSize_ = 0;
    int32_t level_ = 0;
    int64_t next_ = INT64_MIN;  // the number head_ counts on to
    // The text of the values after the second point of the line before,
    // with the bytes they were made of: sizes and kinds repeat.
    uint64_t tailKey_[3] = {};
    bool tailKept_ = false;
    size_t tailSize_ = 0;
    char tail_[128] = {};
    std::string longPrefix_;  // a key too long for head_
};

// Lines of the 40-byte records from the first up to the first empty one,
// numbered by list position (list[0] is number 1), then those of the polygon
// records; joined by CR LF. Every line carries the given level.
std::string MemberListText(int16_t level, const std::vector<MemberRec>& list,
                           const std::vector<PolyRec>& polys, char delim = ',');

// Parses a 40-byte record line; the record number when a record was read,
// else 0 (status says why). At least 9 values; p4 and p5 with 11, zone with 12.
// values: how many values the line holds (1 for an empty line).
int32_t MemberLineParse(std::string_view line, char delim, int16_t& level, int32_t& no,
                        MemberRec& rec, LineStatus* status = nullptr, size_t* values = nullptr);
// The same read where the line stands in a text: MemberLineReadAt
// (model/member_line_read.h).
// Parses a polygon record line of at least 33 values; a level above the
// storey count + 1 gives 0. The storey count is the model's unless given
// (a reader of a file takes the file's).
int32_t PolyLineParse(std::string_view line, char delim, int16_t& level, int32_t& no, PolyRec& rec,
                      LineStatus* status = nullptr, int storeyCount = -1);

struct MemberTextRec {
    int16_t head = 0;  // the head in force ("22/"), 0 before the first
    int16_t level = 0;
    int32_t no = 0;
    MemberRec rec;
};
struct PolyTextRec {
    int16_t head = 0;
    int16_t level = 0;
    int32_t no = 0;
    PolyRec rec;
};

// Parses a text of lines separated by CR LF; 100 x (40-byte lines) + polygon
// lines. An output list is replaced only when a line of its form was found.
// A line that does not parse gives a zeroed entry, still counted; `error`
// then receives what was wrong with the first such line.
int32_t MemberTextParse(std::string_view text, char delim, std::vector<MemberTextRec>& recs,
                        std::vector<PolyTextRec>& polys, std::string* error = nullptr);

// Field conversions shared with the project-file reader.
namespace fields {
// Without the blanks and tabs at either end. Inline: asked of every field
// of every record line of a file.
inline std::string_view Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    return s.substr(b, e - b);
}
void Split(std::string_view s, char delim, std::vector<std::string_view>& out);
// Leading number as a whole number, halves to even; 0 for no number; false
// when it does not fit 32 bits.
bool WholeNumber(std::string_view s, int32_t& out);
// The whole text must be a finite single.
bool Single(std::string_view s, float& out);
// The whole text must be a number fitting 16 bits (halves to even).
bool Int16(std::string_view s, int16_t& out);
}  // namespace fields

}  // namespace zel
