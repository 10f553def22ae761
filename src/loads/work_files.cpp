/*
 * Packs load records into fixed-length byte records, appends them to two work files and reads or
 * writes a file of 32-bit totals. The files and their record counters are shared through
 * gLoadWork, so the two writers work only after an open and continue from the counters kept there.
 * Each writer either hands its force to the foundation callback or takes the next record number,
 * encodes the record, puts it and then moves the counter on. Failures of the record files surface
 * as LoadWorkFileError, while the totals functions return false.
 */
#include "loads/work_files.h"

#include <cstdio>
#include <filesystem>

#include "common/fileio.h"

namespace zel {

LoadWorkState gLoadWork;

std::string WorkFileName(const std::string& name, int16_t loadCase) {
    return name + std::to_string(loadCase);
}

namespace {

// A point takes 12 bytes: two singles at 0 and 4, then two 16-bit numbers at 8 and 10. GetPoint
// must mirror these offsets.
void PutPoint(char* r, int at, const SupportPoint& p) {
    PutSingle(r, at, p.x);
    PutSingle(r, at + 4, p.y);
    PutInt16(r, at + 8, p.kind);
    PutInt16(r, at + 10, p.no);
}

SupportPoint GetPoint(const char* r, int at) {
    SupportPoint p;
    p.x = GetSingle(r, at);
    p.y = GetSingle(r, at + 4);
    p.kind = GetInt16(r, at + 8);
    p.no = GetInt16(r, at + 10);
    return p;
}

std::string BaseName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

// The next record number of a file, refused past the 16-bit range.
int32_t NextRecord(const RecordFile& f, int32_t count) {
    // count is the number of records already written and numbering starts at 1. With the limit at
    // 32767, a count of 32766 still gives record 32767, while a count of 32767 throws.
    if (count >= gLoadWork.recordLimit) {
        throw LoadWorkFileError(
            "荷重の作業ファイル " + BaseName(f.Path()) + " のレコード数が上限の " +
            std::to_string(gLoadWork.recordLimit) +
            " を超えるため、軸力計算を中止しました。データを確認してください。");
    }
    return count + 1;
}

void PutOrThrow(RecordFile& f, int32_t n, const char* rec) {
    std::string error;
    if (!f.IsOpen()) throw LoadWorkFileError("荷重の作業ファイルが開かれていません。");
    if (!f.Put(n, rec, &error)) throw LoadWorkFileError(error);
}

void OpenNew(RecordFile& f, const std::string& path, int32_t length) {
    std::error_code ec;
    // The result of the removal is dropped, because having no old file is an ordinary case.
    // Whether the new file can be used is decided by Open below.
    std::filesystem::remove(path, ec);
    std::string error;
    if (!f.Open(path, length, RecordFile::Mode::kCreate, &error)) throw LoadWorkFileError(error);
}

void FoundationAdd(int32_t member, int32_t load) {
    if (!gLoadWork.foundationAdd)
        throw LoadWorkFileError("基礎への荷重の受け渡し先がありません（プログラムエラー）。");
    gLoadWork.foundationAdd(member, load);
}

}  // namespace

// The fields are packed without alignment gaps, so we sits at byte 26, right after the two 12-byte
// points at 2 and 14. The last single at 60 ends the record at 64 bytes. Changing an offset here
// needs the same change in DecodeBreakdown.
void EncodeRecord(const LoadBreakdownRecord& r, char* out) {
    PutInt16(out, 0, r.Ltype);
    PutPoint(out, 2, r.i);
    PutPoint(out, 14, r.j);
    PutInt32(out, 26, r.we);
    PutSingle(out, 30, r.wi);
    PutSingle(out, 34, r.a);
    PutSingle(out, 38, r.b);
    PutSingle(out, 42, r.c);
    PutSingle(out, 46, r.L);
    PutInt32(out, 50, r.Qa);
    PutInt32(out, 54, r.Qb);
    PutInt16(out, 58, r.ReNo);
    PutSingle(out, 60, r.level);
}

LoadBreakdownRecord DecodeBreakdown(const char* in) {
    LoadBreakdownRecord r;
    r.Ltype = GetInt16(in, 0);
    r.i = GetPoint(in, 2);
    r.j = GetPoint(in, 14);
    r.we = GetInt32(in, 26);
    r.wi = GetSingle(in, 30);
    r.a = GetSingle(in, 34);
    r.b = GetSingle(in, 38);
    r.c = GetSingle(in, 42);
    r.L = GetSingle(in, 46);
    r.Qa = GetInt32(in, 50);
    r.Qb = GetInt32(in, 54);
    r.ReNo = GetInt16(in, 58);
    r.level = GetSingle(in, 60);
    return r;
}

void EncodeRecord(const ColumnLoadIndexRecord& r, char* out) {
    PutInt16(out, 0, r.column);
    PutInt32(out, 2, r.force);
    PutInt16(out, 6, r.sourceKind);
    PutInt16(out, 8, r.pass);
    PutInt16(out, 10, r.sourceNo);
}

ColumnLoadIndexRecord DecodeColumnLoad(const char* in) {
    ColumnLoadIndexRecord r;
    r.column = GetInt16(in, 0);
    r.force = GetInt32(in, 2);
    r.sourceKind = GetInt16(in, 6);
    r.pass = GetInt16(in, 8);
    r.sourceNo = GetInt16(in, 10);
    return r;
}

void LoadWorkFilesOpen(const std::string& breakdownPath, const std::string& columnPath) {
    // Closes whatever an earlier run left open, before the same two RecordFile objects are used
    // again.
    LoadWorkFilesAbandon();
    OpenNew(gLoadWork.breakdown, breakdownPath, kBreakdownRecordLength);
    OpenNew(gLoadWork.columnLoads, columnPath, kColumnLoadRecordLength);
    gLoadWork.breakdownCount = 0;
    gLoadWork.columnCount = 0;
}

void LoadWorkFilesClose() {
    std::string e1, e2;
    // Both files are closed before either error is thrown, so a failure of the first does not
    // leave the second open. If both fail, the text of the breakdown file is the one reported.
    const bool ok1 = gLoadWork.breakdown.Close(&e1);
    const bool ok2 = gLoadWork.columnLoads.Close(&e2);
    if (!ok1) throw LoadWorkFileError(e1);
    if (!ok2) throw LoadWorkFileError(e2);
}

void LoadWorkFilesAbandon() {
    gLoadWork.breakdown.Close();
    gLoadWork.columnLoads.Close();
}

void LoadRecordWrite(int16_t Ltype, const SupportPoint& i, const SupportPoint& j, int32_t we,
                     float wi, float a, float b, float c, float L, int32_t Qa, int32_t Qb,
                     int16_t ReNo, int16_t foundationFlag, float level) {
    // This test comes before the foundation flag, so a zero unit load passes nothing on there
    // either, whatever Qa and Qb hold.
    if (we == 0) return;
    if (foundationFlag != 0) {
        if (i.no > 0) FoundationAdd(i.no, Qa);
        // With kind 0 at j, Qb is the cantilever's number, not a force.
        if (j.kind != 0 && j.no > 0) FoundationAdd(j.no, Qb);
        return;
    }
    const int32_t n = NextRecord(gLoadWork.breakdown, gLoadWork.breakdownCount);
    LoadBreakdownRecord r;
    r.Ltype = Ltype;
    r.i = i;
    r.j = j;
    r.we = we;
    r.wi = wi;
    r.a = a;
    r.b = b;
    r.c = c;
    r.L = L;
    r.Qa = Qa;
    r.Qb = Qb;
    r.ReNo = ReNo;
    r.level = level;
    char buf[kBreakdownRecordLength];
    EncodeRecord(r, buf);
    PutOrThrow(gLoadWork.breakdown, n, buf);
    // The counter moves only after the put has succeeded. If it throws, the count still gives the
    // last record written.
    gLoadWork.breakdownCount = n;
}

void ColumnLoadRecordWrite(int16_t column, int32_t force, int16_t sourceKind, int16_t pass,
                           int32_t sourceNo, int16_t foundationFlag) {
    if (foundationFlag != 0) {
        // A column number of 0 or below, such as a marker record, is dropped here: it is neither
        // handed on nor written.
        if (column > 0) FoundationAdd(column, force);
        return;
    }
    const int32_t n = NextRecord(gLoadWork.columnLoads, gLoadWork.columnCount);
    ColumnLoadIndexRecord r;
    r.column = column;
    r.force = force;
    r.sourceKind = sourceKind;
    r.pass = pass;
    // The marker value is replaced by the number this record is about to get, which the default
    // limit keeps within 16 bits. Other source numbers are narrowed to 16 bits as they come.
    r.sourceNo = static_cast<int16_t>(sourceNo == kOwnRecordNumber ? n : sourceNo);
    char buf[kColumnLoadRecordLength];
    EncodeRecord(r, buf);
    PutOrThrow(gLoadWork.columnLoads, n, buf);
    gLoadWork.columnCount = n;
}

bool TotalFileWrite(const std::string& path, const std::vector<int32_t>& values,
                    std::string* error) {
    std::string bytes(values.size() * kTotalRecordLength, '\0');
    for (size_t k = 0; k < values.size(); ++k)
        PutInt32(bytes.data(), static_cast<int>(k * kTotalRecordLength), values[k]);
    return WriteScratchFile(path, bytes, error);
}

bool TotalFileRead(const std::string& path, std::vector<int32_t>& values, std::string* error) {
    std::string bytes;
    if (!RecordFileReadAll(path, kTotalRecordLength, bytes, error)) return false;
    std::vector<int32_t> v(bytes.size() / kTotalRecordLength);
    for (size_t k = 0; k < v.size(); ++k)
        v[k] = GetInt32(bytes.data(), static_cast<int>(k * kTotalRecordLength));
    // The caller's vector is replaced only once the whole file is read and decoded, so a failed
    // read leaves it as it was.
    values.swap(v);
    return true;
}

}  // namespace zel
