// Load work files of the vertical load tracing and the horizontal axial
// forces: per load case a breakdown file of 64-byte records (every load
// placed between two support points) and a column-load file of 12-byte
// records (every load arriving at a column), plus 4-byte column totals.
// The breakdown file is also the work queue of the transfer down the
// storeys; beam design, the axial-force texts and the inspection print read
// the files afterwards.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/record_file.h"
#include "model/records.h"

namespace zel {

// An entry of the support list: x, y, support kind, member number.
using SupportPoint = SpanPointRec;

inline constexpr int32_t kBreakdownRecordLength = 64;
inline constexpr int32_t kColumnLoadRecordLength = 12;
inline constexpr int32_t kTotalRecordLength = 4;

// Record numbers and source numbers are 16-bit in the files.
inline constexpr int32_t kWorkFileRecordLimit = 32767;

// File names without the case: "NQL.10" + case is "NQL.101".
inline constexpr const char* kVerticalBreakdownName = "NQL.10";
inline constexpr const char* kVerticalColumnName = "NPL.10";
inline constexpr const char* kVerticalTotalName = "NC.10";
inline constexpr const char* kHorizontalBreakdownName = "QL.10";
inline constexpr const char* kHorizontalColumnName = "PL.10";
inline constexpr const char* kHorizontalTotalName = "NV.10";
std::string WorkFileName(const std::string& name, int16_t loadCase);
// Vertical cases traced: G, P1, P2, and S only with the snow combination.
inline int16_t VerticalCaseCount(int16_t snow35S) { return snow35S != 0 ? 4 : 3; }

struct LoadBreakdownRecord {
    int16_t Ltype = 0;  // kind of the load carried
    SupportPoint i{0, 0, 0, 0};
    SupportPoint j{0, 0, 0, 0};
    int32_t we = 0;  // unit load, or the force of a point load (N)
    float wi = 0;    // multiplier of we per metre; 0 a point load
    float a = 0, b = 0, c = 0;
    float L = 0;             // span; negative on an overhang or cantilever
    int32_t Qa = 0, Qb = 0;  // Qb: the cantilever's number when j has kind 0
    int16_t ReNo = 0;        // source number
    float level = 0;         // level offset of a split-level plan
};

struct ColumnLoadIndexRecord {
    int16_t column = 0;  // storey x 1000 in a storey marker
    int32_t force = 0;   // N
    int16_t sourceKind = 0;
    int16_t pass = 0;      // 0 before the iteration, else its pass
    int16_t sourceNo = 0;  // member, or +/- breakdown record
};

void EncodeRecord(const LoadBreakdownRecord& r, char* out64);
LoadBreakdownRecord DecodeBreakdown(const char* in64);
void EncodeRecord(const ColumnLoadIndexRecord& r, char* out12);
ColumnLoadIndexRecord DecodeColumnLoad(const char* in12);

// What ends a run: a work file that cannot be written, or one that would
// pass the 16-bit record range. The text names the file, in Japanese.
class LoadWorkFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The shared state of the two writers, set by the calculation chains: the
// open files and their record counters (records written so far). A chain
// opens a file, sets its counter to 0, and reads the counters afterwards.
struct LoadWorkState {
    RecordFile breakdown;
    RecordFile columnLoads;
    int32_t breakdownCount = 0;
    int32_t columnCount = 0;
    // Where loads go under the foundation flag: the foundation's column load
    // addition (member number, load N). The chain sets it.
    std::function<void(int32_t member, int32_t load)> foundationAdd;
    // Highest record number a file may take (lowered by tests).
    int32_t recordLimit = kWorkFileRecordLimit;
    // Pass of the transfer iteration, written into every column-load record
    // (0 before the iteration).
    int16_t pass = 0;
};
extern LoadWorkState gLoadWork;

// Deletes an old file of the name, opens both files of a case new and sets
// both counters to 0. Throws LoadWorkFileError.
void LoadWorkFilesOpen(const std::string& breakdownPath, const std::string& columnPath);
// Writes out and closes both files. Throws LoadWorkFileError.
void LoadWorkFilesClose();
// Closes both files without reporting (after an error).
void LoadWorkFilesAbandon();

// Appends a breakdown record. we == 0 writes nothing; with the foundation
// flag Qa and Qb go to the foundation loads of the members at i and j and
// nothing is written. Throws LoadWorkFileError.
void LoadRecordWrite(int16_t Ltype, const SupportPoint& i, const SupportPoint& j, int32_t we,
                     float wi, float a, float b, float c, float L, int32_t Qa, int32_t Qb,
                     int16_t ReNo, int16_t foundationFlag, float level);

// Source number that stands for the record's own number (the storey marker).
inline constexpr int32_t kOwnRecordNumber = INT32_MIN;

// Appends a column-load record. With the foundation flag a column number
// above 0 hands the force to the foundation and nothing is written.
// Throws LoadWorkFileError.
void ColumnLoadRecordWrite(int16_t column, int32_t force, int16_t sourceKind, int16_t pass,
                           int32_t sourceNo, int16_t foundationFlag);

// Column totals (one 32-bit value per record), written whole and read back.
bool TotalFileWrite(const std::string& path, const std::vector<int32_t>& values,
                    std::string* error = nullptr);
bool TotalFileRead(const std::string& path, std::vector<int32_t>& values,
                   std::string* error = nullptr);

}  // namespace zel
