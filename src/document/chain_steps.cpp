/*
 * Small steps shared by load calculation chains: turning a recorded error into an exception,
 * choosing the lowest storey, and summing or marking column load records through the shared
 * gLoadWork state.
 */
#include "document/chain_steps.h"

#include "document/vqdezedado.h"
#include "loads/trace_context.h"
#include "loads/work_files.h"
#include "model/wooddata.h"
#include "project/vqgene.h"

namespace zel {

void CalcErrorTest(VQdezeDado& doc) {
    // Copied into the document first, so the test below throws for a trace error as well as one
    // the document already held.
    if (gLoadTrace.calcError != 0) doc.CalcError(1);
    if (doc.CalcError() != 0) throw TracingError{};
}

int16_t LowestTracedStorey(VQdezeDado& doc) {
    VQGene* g = doc.Gene();
    if (g && g->MixStructure() != 0 && doc.Mix1FOut() == 0 && g->Mix2Flor() == 0) return 2;
    return 1;
}

std::string StoreyLine(int16_t s) { return std::to_string(s) + "階　"; }

// Adds to what row already holds and indexes it by column number, leaving slot 0 untouched; a
// first beyond columnCount reads nothing.
void StoreyColumnSum(int32_t first, std::vector<int32_t>& row, int16_t storey,
                     const std::function<void(int32_t, int32_t)>& show) {
    const int32_t last = gLoadWork.columnCount;
    char rec[kColumnLoadRecordLength];
    for (int32_t r = first; r <= last; ++r) {
        if (show) show(last - first + 1, r - first + 1);
        std::string error;
        if (!gLoadWork.columnLoads.Get(r, rec, &error)) throw LoadWorkFileError(error);
        const ColumnLoadIndexRecord cl = DecodeColumnLoad(rec);
        // A number above 1000 ends the sum, so later records are not read.
        if (cl.column > 1000) break;
        if (cl.column >= 1 && static_cast<size_t>(cl.column) < row.size())
            row[static_cast<size_t>(cl.column)] += cl.force;
        else
            LoadLost(storey, kind::kColm, cl.column, cl.force, "柱番号が柱の範囲外");
    }
}

void StoreyMarkWrite(int16_t storey, int16_t sourceKind) {
    ColumnLoadRecordWrite(static_cast<int16_t>(storey * 1000), 0, sourceKind, gLoadWork.pass,
                          kOwnRecordNumber, 0);
}

}  // namespace zel
