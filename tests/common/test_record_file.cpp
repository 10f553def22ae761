// Fixed-length random-access record files.
#include <gtest/gtest.h>

#include "common/record_file.h"
#include "test_support.h"

namespace zel::test {
namespace {

std::string Rec4(char c) { return std::string(4, c); }

TEST(RecordFile, RecordsByNumberWithGapsReadingAsZeros) {
    TempDir dir;
    const std::string path = dir.File("r.dat");
    RecordFile f;
    ASSERT_TRUE(f.Open(path, 4, RecordFile::Mode::kCreate));
    ASSERT_TRUE(f.Put(1, Rec4('a').data()));
    ASSERT_TRUE(f.Put(3, Rec4('c').data()));
    ASSERT_TRUE(f.Put(1, Rec4('A').data()));  // rewritten in place
    EXPECT_EQ(f.RecordCount(), 3);
    char buf[4];
    ASSERT_TRUE(f.Get(3, buf));
    EXPECT_EQ(std::string(buf, 4), "cccc");
    EXPECT_FALSE(f.Get(4, buf));
    ASSERT_TRUE(f.Close());
    EXPECT_EQ(ReadFileBytes(path), "AAAA" + std::string(4, '\0') + "cccc");

    // Reopened for update: old records stay, new ones are appended.
    ASSERT_TRUE(f.Open(path, 4, RecordFile::Mode::kUpdate));
    EXPECT_EQ(f.RecordCount(), 3);
    ASSERT_TRUE(f.Put(4, Rec4('d').data()));
    ASSERT_TRUE(f.Get(1, buf));
    EXPECT_EQ(std::string(buf, 4), "AAAA");
    ASSERT_TRUE(f.Close());
    EXPECT_EQ(ReadFileBytes(path).size(), 16u);
}

TEST(RecordFile, ManyRecordsBufferedAndReadBackWhileOpen) {
    TempDir dir;
    RecordFile f;
    ASSERT_TRUE(f.Open(dir.File("m.dat"), 8, RecordFile::Mode::kCreate));
    char rec[8];
    for (int32_t n = 1; n <= 50000; ++n) {
        PutInt32(rec, 0, n);
        PutInt32(rec, 4, -n);
        ASSERT_TRUE(f.Put(n, rec));
    }
    // Records already on the disk and records still buffered.
    for (int32_t n : {1, 20000, 49999, 50000}) {
        ASSERT_TRUE(f.Get(n, rec));
        EXPECT_EQ(GetInt32(rec, 0), n);
        EXPECT_EQ(GetInt32(rec, 4), -n);
    }
    ASSERT_TRUE(f.Close());
}

TEST(RecordFile, FieldsArePackedLittleEndian) {
    char r[10] = {};
    PutInt16(r, 0, -2);
    PutInt32(r, 2, 0x01020304);
    PutSingle(r, 6, 1.5f);
    EXPECT_EQ(std::string(r, 10), std::string("\xFE\xFF\x04\x03\x02\x01\x00\x00\xC0\x3F", 10));
    EXPECT_EQ(GetInt16(r, 0), -2);
    EXPECT_EQ(GetInt32(r, 2), 0x01020304);
    EXPECT_EQ(GetSingle(r, 6), 1.5f);
}

TEST(RecordFile, AFileCutInsideARecordIsRefusedUntouched) {
    TempDir dir;
    const std::string path = dir.File("cut.dat");
    WriteFileBytes(path, std::string(65, 'x'));
    RecordFile f;
    std::string error;
    EXPECT_FALSE(f.Open(path, 64, RecordFile::Mode::kUpdate, &error));
    EXPECT_NE(error.find("cut.dat"), std::string::npos);
    EXPECT_NE(error.find("64 バイト"), std::string::npos);
    EXPECT_FALSE(f.IsOpen());
    std::string bytes = "old";
    EXPECT_FALSE(RecordFileReadAll(path, 64, bytes, &error));
    EXPECT_EQ(bytes, "old");
    EXPECT_EQ(ReadFileBytes(path).size(), 65u);
    // Read whole when it fits.
    EXPECT_TRUE(RecordFileReadAll(path, 13, bytes, &error));
    EXPECT_EQ(bytes.size(), 65u);
    // A missing file, for reading.
    EXPECT_FALSE(f.Open(dir.File("none.dat"), 4, RecordFile::Mode::kRead, &error));
    EXPECT_NE(error.find("none.dat"), std::string::npos);
}

}  // namespace
}  // namespace zel::test
