// Lines of a stored text written in place: a head, the fields between
// commas, CR LF; no list of the fields and no joined copy.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

namespace field_line {

template <typename Fields>
void AppendJoined(std::string& o, const Fields& fields) {
    bool first = true;
    for (const auto& f : fields) {
        if (!first) o += ',';
        first = false;
        o += f;
    }
}

}  // namespace field_line

// The fields between commas, appended.
inline void AppendFields(std::string& o, std::initializer_list<std::string_view> fields) {
    field_line::AppendJoined(o, fields);
}

inline void AppendFieldLine(std::string& o, std::string_view head,
                            std::initializer_list<std::string_view> fields) {
    o += head;
    field_line::AppendJoined(o, fields);
    o += "\r\n";
}

inline void AppendFieldLine(std::string& o, std::string_view head,
                            const std::vector<std::string>& fields) {
    o += head;
    field_line::AppendJoined(o, fields);
    o += "\r\n";
}

// The fields between commas as one text.
inline std::string JoinFields(const std::vector<std::string>& fields) {
    size_t size = fields.size();
    for (const std::string& f : fields) size += f.size();
    std::string out;
    out.reserve(size);
    field_line::AppendJoined(out, fields);
    return out;
}

}  // namespace zel
