// Steps the axial-force runs of the document share: the calculation-error
// test after a tracing step, the lowest storey traced, and the summing of
// the column-load records that one storey wrote.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zel {

class VQdezeDado;

// A load that cannot be placed ends the run (the document's CalcError).
struct TracingError {};
// The document's calculation-error flag takes the tracing's; either set
// throws TracingError.
void CalcErrorTest(VQdezeDado& doc);

// 2 for a mixed structure whose first storey is left out (Mix1FOut 0) on a
// storey-2 floor of kind 0; otherwise 1.
int16_t LowestTracedStorey(VQdezeDado& doc);

// "2階　": the storey or level of the second progress line.
std::string StoreyLine(int16_t storey);

// Adds the loads of the column-load records from `first` on to row[column],
// up to the first storey mark or the last record written; `show` gets the
// count of records and the running number. A column outside the row is
// reported as lost for the storey.
void StoreyColumnSum(int32_t first, std::vector<int32_t>& row, int16_t storey,
                     const std::function<void(int32_t count, int32_t running)>& show);

// The storey's mark in the column-load file (column storey x 1000, its own
// record number as source number).
void StoreyMarkWrite(int16_t storey, int16_t sourceKind);

}  // namespace zel
