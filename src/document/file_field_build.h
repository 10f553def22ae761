// How the field table (document/file_field_rules.h) writes its entries:
// the reasons a field needs no rule and the makers of the entries. Only
// the files that build the table include it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "document/file_field_rules.h"

namespace zel::fieldtable {

using E = FileFieldEntry;
using W = FieldWhy;

// ---- reasons ----

inline constexpr std::string_view kText = "a text (a name, a comment, a file name or a note)";
inline constexpr std::string_view kVersion = "the file's tag or version, compared as a text";
inline constexpr std::string_view kResult =
    "a result the calculation works out again on every run, kept for the report";
inline constexpr std::string_view kCount =
    "the count before a list; the list's lines are read one by one";
inline constexpr std::string_view kPlace =
    "the record's storey and number: the member reader refuses a line outside the store";
inline constexpr std::string_view kPosition =
    "a position on the plan: the open refuses a plan it cannot place in the store's range";
inline constexpr std::string_view kProperty =
    "a property the input panel sets, held by the input checks of its kind that every "
    "calculation door runs";
inline constexpr std::string_view kSpecList =
    "a row of a specification list, read by the list's own reader and chosen in its dialog";
inline constexpr std::string_view kAxes =
    "the plan's axes: the axis set-up of the open refuses a plan it cannot place";
inline constexpr std::string_view kLimit =
    "a deflection limit (span / n) of the design conditions; the member check reads a 0 or a "
    "missing one as its standard limit";
inline constexpr std::string_view kPrintOnly = "what the report prints, never a number of a check";

inline E Why(std::string_view key, int first, int last, W why, std::string_view text) {
    return E{key, first, last, why, text, nullptr, nullptr, {}, {}, false};
}
inline E Rule(std::string_view key, int first, int last, std::string_view item,
              DesignRule (*rule)(VQdezeDado&, int16_t), void (*values)(VQdezeDado&, FieldSink&),
              std::string_view refused) {
    return E{key, first, last, W::kRule, item, rule, values, refused, {}, false};
}
// The field as the project holds it, from `lower` to `upper`.
inline E Range(std::string_view key, int first, int last, std::string_view item, double lower,
               double upper, std::string_view refused = "") {
    return E{
        key,  first, last, W::kRule, item, nullptr, nullptr, refused, {lower, upper, false, false},
        false};
}
// The same above `lower`.
inline E Above(std::string_view key, int first, int last, std::string_view item, double lower,
               double upper, std::string_view refused = "") {
    return E{
        key,  first, last, W::kRule, item, nullptr, nullptr, refused, {lower, upper, true, false},
        false};
}
// A choice among the whole numbers `lower` .. `upper`, refused at the open
// too: the readers take another value as one of the choices.
inline E Choice(std::string_view key, int first, int last, std::string_view item, int lower,
                int upper) {
    // The readers round a fraction to the choice nearest it.
    return E{key,      first, last,
             W::kRule, item,  nullptr,
             nullptr,  "-1",  {double(lower), double(upper), false, false},
             true};
}
// A rule the readers hold at the open too.
inline E AtOpen(E e) {
    e.atOpen = true;
    if (e.refused.empty()) e.refused = "-1";
    return e;
}
// A field whose 0 the readers and the calculation take as `standard`.
inline E ZeroReadsAs(E e, double standard) {
    e.zeroReadsAs = standard;
    return e;
}
// A field the readers take when it is not a number.
inline E TextRead(E e) {
    e.textRead = true;
    return e;
}
// A whole number `lower` .. `upper` held where the project holds it.
inline E Whole(std::string_view key, int first, int last, std::string_view item, int lower,
               int upper, std::string_view refused = "") {
    return E{key,      first,   last,
             W::kRule, item,    nullptr,
             nullptr,  refused, {double(lower), double(upper), false, true},
             false};
}
// A record its dialog's own check holds whole.
inline E Told(std::string_view key, int first, int last, std::string_view item,
              void (*told)(VQdezeDado&, std::vector<std::string>&)) {
    E e{key, first, last, W::kRule, item, nullptr, nullptr, {}, {}, false};
    e.told = told;
    return e;
}

// The entries of the fields no rule holds (file_field_reasons.cpp).
void ReasonEntries(std::vector<E>& t);
// The member records: storey and number, positions, properties.
void MemberEntries(std::vector<E>& t);

}  // namespace zel::fieldtable
