// Fixed-length random-access record files: records numbered from 1, put and
// got whole by number, their fields packed little-endian whatever the host.
// The load work files and their readers all go through this.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

namespace zel {

// ---- packed fields at a byte offset of a record
inline void PutInt16(char* rec, int offset, int16_t v) {
    const auto u = static_cast<uint16_t>(v);
    rec[offset] = static_cast<char>(u & 0xFF);
    rec[offset + 1] = static_cast<char>(u >> 8);
}
inline void PutInt32(char* rec, int offset, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int k = 0; k < 4; ++k) rec[offset + k] = static_cast<char>((u >> (8 * k)) & 0xFF);
}
inline void PutSingle(char* rec, int offset, float v) {
    uint32_t u;
    std::memcpy(&u, &v, 4);
    PutInt32(rec, offset, static_cast<int32_t>(u));
}
inline int16_t GetInt16(const char* rec, int offset) {
    const auto* b = reinterpret_cast<const unsigned char*>(rec + offset);
    return static_cast<int16_t>(static_cast<uint16_t>(b[0] | (b[1] << 8)));
}
inline int32_t GetInt32(const char* rec, int offset) {
    const auto* b = reinterpret_cast<const unsigned char*>(rec + offset);
    return static_cast<int32_t>(static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
                                (static_cast<uint32_t>(b[2]) << 16) |
                                (static_cast<uint32_t>(b[3]) << 24));
}
inline float GetSingle(const char* rec, int offset) {
    const auto u = static_cast<uint32_t>(GetInt32(rec, offset));
    float v;
    std::memcpy(&v, &u, 4);
    return v;
}

class RecordFile {
public:
    enum class Mode {
        kCreate,  // a new empty file (an old one is replaced)
        kUpdate,  // read and write; created when missing
        kRead,    // read only; the file must exist
    };

    RecordFile() = default;
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Opens the file for records of `length` bytes. An existing file whose
    // length is not a whole number of records is refused (nothing is
    // changed). On failure `error` says which file and why, in Japanese.
    bool Open(const std::string& path, int32_t length, Mode mode, std::string* error = nullptr);
    // Writes what is still buffered and closes; false when that failed.
    bool Close(std::string* error = nullptr);
    bool IsOpen() const { return fd_ >= 0; }

    // Writes record n (from 1) whole; a gap before it reads back as zeros.
    bool Put(int32_t n, const char* record, std::string* error = nullptr);
    // Reads record n whole; false when it lies beyond the end.
    bool Get(int32_t n, char* record, std::string* error = nullptr);
    // Records in the file, those not yet written out included.
    int32_t RecordCount() const;

    const std::string& Path() const { return path_; }
    int32_t RecordLength() const { return length_; }

private:
    bool Flush(std::string* error);
    bool Fail(std::string* error, const std::string& what, int err);

    int fd_ = -1;
    std::string path_;
    int32_t length_ = 0;
    int64_t diskSize_ = 0;
    // Records appended after what is on disk, written out in blocks.
    int64_t pendingAt_ = 0;
    std::string pending_;
};

// Reads a whole record file into `bytes`. Refused with a message (nothing
// read) when missing, too large, or not a whole number of records long.
bool RecordFileReadAll(const std::string& path, int32_t length, std::string& bytes,
                       std::string* error = nullptr, std::size_t maxBytes = 64u * 1024u * 1024u);

}  // namespace zel
