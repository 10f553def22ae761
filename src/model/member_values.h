// The member records' values that the data check holds to their rules
// (document/file_field_rules.h), beside the store that reads them: each
// handed to a sink (common/field_values.h) with the name of its member
// ("2階 梁:No.3 の巾"), made only where the sink keeps the value.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace zel {

class FieldSink;

// Whether this edition designs its members (beams, cases, foundation).
bool MemberDesignEdition();

// "2階 梁:No.3 の": a member as a finding names it.
std::string MemberPre(int16_t level, const char* label, int32_t n);

// The row of a finish or load list each member of `kind` names by its first
// value (the roof and floor areas as whole numbers, as the input panel
// rounds them).
void ListRowValues(int kind, FieldSink& out);

// Each roof plane's count of ridges.
void RidgeCountValues(FieldSink& out);
// The first ridge of each plane that `slotTaken` refuses, of the planes
// whose count `countTaken` takes (a count refused is told as the count).
void RidgeSlotValues(FieldSink& out, const std::function<bool(double)>& countTaken,
                     const std::function<bool(double)>& slotTaken);

// The beams' widths and depths (a ground beam's first), and the species of
// the beams above the ground beams; the same of the cantilevers. A level
// of the mixed structure's concrete holds no timber section.
void BeamSizeValues(FieldSink& out);
void BeamSpeciesValues(FieldSink& out);
void CantileverSizeValues(FieldSink& out);
void CantileverSpeciesValues(FieldSink& out);
// The end levels of the beams above the ground beams (a ground beam's
// fields hold its own figures).
void BeamEndLevelValues(FieldSink& out);

// Fields first..last (1-based as in the file; last 0: to the end) of every
// member in use of `kind`, each named by its member, `item` and the field's
// tag of `key`.
void MemberFieldValues(int kind, int first, int last, std::string_view item, std::string_view key,
                       FieldSink& out);

}  // namespace zel
