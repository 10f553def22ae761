#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "common/fileio.h"
#include "common/line_views.h"
#include "test_support.h"

namespace zel {
namespace {

TEST(FileIo, AtomicWriteKeepsModeAndWritesThroughLink) {
    test::TempDir d;
    const std::string f = d.File("a.vqh");
    ASSERT_TRUE(WriteFileAtomic(f, "old"));
    chmod(f.c_str(), 0600);
    ASSERT_TRUE(WriteFileAtomic(f, "new\r\n"));
    EXPECT_EQ(test::ReadFileBytes(f), "new\r\n");
    struct stat st {};
    stat(f.c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    const std::string link = d.File("link.vqh");
    ASSERT_EQ(symlink(f.c_str(), link.c_str()), 0);
    ASSERT_TRUE(WriteFileAtomic(link, "via link"));
    struct stat lst {};
    lstat(link.c_str(), &lst);
    EXPECT_TRUE(S_ISLNK(lst.st_mode));
    EXPECT_EQ(test::ReadFileBytes(f), "via link");
}

// A save killed between writing and renaming leaves its temporary copy:
// the copy is named after the target, and the next save of that target
// removes it, and nothing else.
TEST(FileIo, LeftoversOfKilledSavesGoAtTheNextSave) {
    test::TempDir d;
    const std::string f = d.File("邸.vqh");
    const std::string mark = TempFileMark();
    const std::vector<std::string> leftovers = {"邸.vqh" + mark + "Ab12Cd",
                                                "邸.vqh" + mark + "zzzzzz"};
    const std::vector<std::string> kept = {"邸.vqh" + mark + "Ab12C", "b.vqh" + mark + "Ab12Cd",
                                           "邸.vqh" + mark + "Ab12Cd.bak", "邸.vqh.XXXXXX"};
    for (const auto& n : leftovers) test::WriteFileBytes(d.File(n), "half");
    for (const auto& n : kept) test::WriteFileBytes(d.File(n), "user");
    const std::string outside = d.File("outside");
    test::WriteFileBytes(outside, "keep");
    const std::string link = d.File("邸.vqh" + mark + "link00");
    ASSERT_EQ(symlink(outside.c_str(), link.c_str()), 0);

    ASSERT_TRUE(WriteFileAtomic(f, "saved"));
    for (const auto& n : leftovers) EXPECT_FALSE(std::filesystem::exists(d.File(n))) << n;
    for (const auto& n : kept) EXPECT_EQ(test::ReadFileBytes(d.File(n)), "user") << n;
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(test::ReadFileBytes(outside), "keep");
    // A finished save leaves the target and nothing of its own.
    int entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(d.path())) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 1 + 4 + 2);
    EXPECT_EQ(test::ReadFileBytes(f), "saved");
}

// A read-only file in a writable folder: the rename would replace it, so
// the writer refuses by its mode bits (root too, who may write anything),
// directly or through a link, and leaves nothing beside it.
TEST(FileIo, ReadOnlyTargetIsRefusedByItsModeBits) {
    test::TempDir d;
    const std::string f = d.File("邸.vqh");
    test::WriteFileBytes(f, "old");
    const std::string link = d.File("link.vqh");
    ASSERT_EQ(symlink(f.c_str(), link.c_str()), 0);
    for (const mode_t mode : {0444, 0400, 0555}) {
        SCOPED_TRACE(mode);
        chmod(f.c_str(), mode);
        EXPECT_TRUE(ReadOnlyFile(f));
        for (const std::string& path : {f, link}) {
            std::string err;
            EXPECT_FALSE(WriteFileAtomic(path, "new", &err));
            EXPECT_EQ(err, "ファイル \"" + path + "\" を保存できませんでした（読み取り専用のファイルです）。");
            EXPECT_FALSE(CopyFileAtomic(path, f));
        }
        EXPECT_EQ(test::ReadFileBytes(f), "old");
        struct stat st {};
        stat(f.c_str(), &st);
        EXPECT_EQ(st.st_mode & 0777, mode);
    }
    int entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(d.path())) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 2);
    // Any write bit, a missing file or a folder is not read-only here.
    chmod(f.c_str(), 0644);
    EXPECT_FALSE(ReadOnlyFile(f));
    EXPECT_TRUE(WriteFileAtomic(f, "new"));
    EXPECT_FALSE(ReadOnlyFile(d.File("none.vqh")));
    EXPECT_FALSE(ReadOnlyFile(d.path()));
}

TEST(FileIo, FailedWriteLeavesTargetAndSaysWhy) {
    test::TempDir d;
    std::string err;
    EXPECT_FALSE(WriteFileAtomic(d.File("no/such/dir/x.vqh"), "x", &err));
    EXPECT_NE(err.find("x.vqh"), std::string::npos);
    EXPECT_NE(err.find("保存できませんでした"), std::string::npos);
}

// Scratch files of the work folder: replaced whole, nothing left beside
// them, a failure named like a save's.
TEST(FileIo, ScratchFileReplacedWholeAndFailureSaysWhy) {
    test::TempDir d;
    const std::string f = d.File("NV.101");
    ASSERT_TRUE(WriteScratchFile(f, std::string(100, 'a')));
    ASSERT_TRUE(WriteScratchFile(f, std::string("b\0c", 3)));
    EXPECT_EQ(test::ReadFileBytes(f), std::string("b\0c", 3));
    int entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(d.path())) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 1);
    std::string err;
    EXPECT_FALSE(WriteScratchFile(d.File("no/such/NV.101"), "x", &err));
    EXPECT_NE(err.find("NV.101"), std::string::npos);
    EXPECT_NE(err.find("保存できませんでした"), std::string::npos);
}

// A scratch file is written over in place, cut to its new length, with
// the mode 0644 whatever the umask. A name that is no plain file of its
// own is replaced, never written through: a symbolic link (its target is
// the user's), a second name of a file, a pipe (no wait for a reader), a
// file made read-only.
TEST(FileIo, ScratchFileWrittenOverInPlaceOnlyWhereItIsItsOwn) {
    test::TempDir d;
    const std::string f = d.File("NL.101");
    const mode_t umaskBefore = ::umask(077);
    ASSERT_TRUE(WriteScratchFile(f, std::string(5000, 'a')));
    struct stat before {};
    ASSERT_EQ(::stat(f.c_str(), &before), 0);
    ASSERT_TRUE(WriteScratchFile(f, "short"));
    ::umask(umaskBefore);
    struct stat after {};
    ASSERT_EQ(::stat(f.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "not written in place";
    EXPECT_EQ(after.st_mode & 07777, 0644u);
    EXPECT_EQ(test::ReadFileBytes(f), "short");

    struct Case {
        const char* what;
        std::function<void(const std::string& name, const std::string& other)> make;
    };
    const Case cases[] = {
        {"a symbolic link",
         [](const std::string& name, const std::string& other) {
             test::WriteFileBytes(other, "the user's");
             ASSERT_EQ(::symlink(other.c_str(), name.c_str()), 0);
         }},
        {"a dangling symbolic link",
         [](const std::string& name, const std::string& other) {
             ASSERT_EQ(::symlink(other.c_str(), name.c_str()), 0);
         }},
        {"a second name",
         [](const std::string& name, const std::string& other) {
             test::WriteFileBytes(other, "the user's");
             ASSERT_EQ(::link(other.c_str(), name.c_str()), 0);
         }},
        {"a pipe", [](const std::string& name,
                      const std::string&) { ASSERT_EQ(::mkfifo(name.c_str(), 0644), 0); }},
        {"a read-only file",
         [](const std::string& name, const std::string&) {
             test::WriteFileBytes(name, "old");
             ASSERT_EQ(::chmod(name.c_str(), 0444), 0);
         }},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string name = d.File("VL.10" + std::to_string(++n));
        const std::string other = d.File("user" + std::to_string(n) + ".txt");
        c.make(name, other);
        std::string err;
        ASSERT_TRUE(WriteScratchFile(name, "new", &err)) << c.what << ": " << err;
        struct stat st {};
        ASSERT_EQ(::lstat(name.c_str(), &st), 0) << c.what;
        EXPECT_TRUE(S_ISREG(st.st_mode)) << c.what;
        EXPECT_EQ(st.st_nlink, 1u) << c.what;
        EXPECT_EQ(st.st_mode & 07777, 0644u) << c.what;
        EXPECT_EQ(test::ReadFileBytes(name), "new") << c.what;
        if (std::filesystem::exists(other)) {
            EXPECT_EQ(test::ReadFileBytes(other), "the user's") << c.what;
        }
    }
    // Nothing but the files themselves is left in the folder.
    for (const auto& e : std::filesystem::directory_iterator(d.path()))
        EXPECT_EQ(e.path().filename().string().find(TempFileMark()), std::string::npos)
            << e.path();
}

TEST(FileIo, BoundedReadAndLineSplit) {
    test::TempDir d;
    const std::string f = d.File("t.txt");
    test::WriteFileBytes(f, "a\r\nb\nc\rd");
    std::string s, err;
    EXPECT_FALSE(ReadFileAll(f, s, &err, 3));
    ASSERT_TRUE(ReadFileAll(f, s, &err));
    std::vector<std::string> lines;
    SplitLines(s, lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_FALSE(ReadFileAll(d.File("missing"), s, &err));

    // Lines counted as SplitLines counts them; the first too long one.
    EXPECT_EQ(LongLineNumber("ab\r\ncd\nef", 2), 0u);
    EXPECT_EQ(LongLineNumber("ab\r\ncde\nf", 2), 2u);
    EXPECT_EQ(LongLineNumber("a\r\rbcd", 2), 3u);
    EXPECT_EQ(LongLineNumber("abc", 2), 1u);
    EXPECT_EQ(LongLineNumber("", 2), 0u);
}

// The line scan as it was, byte by byte: the fast scan must name the same
// line for every text.
std::size_t LongLineByteWalk(const std::string& text, std::size_t maxLine) {
    std::size_t line = 1, start = 0;
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        if (i - start > maxLine) return line;
        if (text[i] == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
        start = i + 1;
        ++line;
    }
    return n - start > maxLine ? line : 0;
}

TEST(FileIo, LongLineFoundAsTheByteWalkFindsIt) {
    std::mt19937 rng(3301);
    int differing = 0;
    for (int round = 0; round < 200000 && differing < 20; ++round) {
        const std::size_t maxLine = rng() % 6;
        std::string text;
        const std::size_t n = rng() % 40;
        for (std::size_t i = 0; i < n; ++i) {
            const unsigned k = static_cast<unsigned>(rng() % 10);
            text += k == 0 ? '\r' : k == 1 ? '\n' : k == 2 ? "\r\n"[rng() % 2] : 'a';
            if (k == 3) text += "\r\n";
        }
        if (LongLineNumber(text, maxLine) != LongLineByteWalk(text, maxLine) && ++differing <= 20)
            ADD_FAILURE() << "max " << maxLine << ": \"" << text << "\"";
    }
    // Long texts: lines at, below and above the limit, with CR LF, LF or CR.
    for (const char* eol : {"\r\n", "\n", "\r"})
        for (const std::size_t longest : {1023u, 1024u, 1025u, 1026u}) {
            std::string text;
            for (int i = 0; i < 500; ++i) text += std::string(100 + rng() % 900, 'x') + eol;
            text.insert(text.size() / 2, std::string(longest, 'y') + eol);
            EXPECT_EQ(LongLineNumber(text, 1024), LongLineByteWalk(text, 1024)) << longest;
            EXPECT_EQ(LongLineNumber(text + std::string(longest, 'z'), 1024),
                      LongLineByteWalk(text + std::string(longest, 'z'), 1024));
        }
    EXPECT_EQ(differing, 0);
}


// The views split where SplitLines splits, for every mix of CR, LF and CR LF,
// with and without a last line end.
TEST(FileIo, LineViewsAreTheLinesSplitLinesMakes) {
    std::vector<std::string> texts = {"", "\r", "\n", "\r\n", "a", "a\r\n", "a\r\rb",
                                      "a\n\rb", "\r\n\r\n", "a\r\nb\nc\rd"};
    std::mt19937 rng(1829);
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        const std::size_t n = rng() % 30;
        for (std::size_t i = 0; i < n; ++i) {
            const unsigned k = static_cast<unsigned>(rng() % 11);
            // Runs longer than the sixteen bytes a step of the line-end search;
            // tabs, other control bytes below CR and bytes above 0x7f, which
            // end no line.
            text += k == 0   ? "\r"
                    : k == 1 ? "\n"
                    : k == 2 ? "\r\n"
                    : k == 3 ? ","
                    : k == 4 ? "WALL-F =1,2,0.455,0.455,2.275,0.455,1,2.8,0,0,0,0"
                    : k == 5 ? "\t"
                    : k == 6 ? "\x01\x0b\x0c\x0e"
                    : k == 7 ? "\x8d\x8a\xfe"
                             : "ab";
        }
        texts.push_back(text);
    }
    int differing = 0;
    for (const std::string& text : texts) {
        std::vector<std::string> lines;
        SplitLines(text, lines);
        std::vector<std::string_view> views;
        SplitLineViews(text, views);
        bool same = std::equal(lines.begin(), lines.end(), views.begin(), views.end());
        // Split in two after a line feed, the second part appended: the
        // same lines.
        if (const size_t lf = text.find('\n'); lf != std::string::npos) {
            const std::string_view whole(text);
            SplitLineViews(whole.substr(0, lf + 1), views);
            AppendLineViews(whole.substr(lf + 1), views);
            same = same && std::equal(lines.begin(), lines.end(), views.begin(), views.end());
        }
        if (!same && ++differing <= 10) ADD_FAILURE() << "\"" << text << "\"";
    }
    EXPECT_EQ(differing, 0);
    std::vector<std::string_view> views;
    SplitLineViews("a\r\nb\nc\rd", views);
    EXPECT_EQ(views, (std::vector<std::string_view>{"a", "b", "c", "d"}));
}

// The line-end search and the prefix test, against a byte-by-byte walk:
// every start and length up to a few steps, with a CR or LF (or none) at
// every place, and heads that differ in any one byte.
TEST(FileIo, LineEndAndPrefixAreTheByteByByteAnswers) {
    int differing = 0;
    for (const char stop : {'\r', '\n', '\0'}) {
        for (std::size_t len = 0; len <= 70; ++len) {
            for (std::size_t at = 0; at <= len; ++at) {
                std::string text(len, 'x');
                for (std::size_t i = 0; i < len; ++i) text[i] = static_cast<char>('a' + i % 26);
                if (at < len && stop != '\0') text[at] = stop;
                for (std::size_t from = 0; from <= len; from += 1 + from / 8) {
                    const char* b = text.data();
                    const char* naive = b + from;
                    while (naive < b + len && *naive != '\r' && *naive != '\n') ++naive;
                    if (FindLineEnd(b + from, b + len) != naive && ++differing <= 10)
                        ADD_FAILURE() << "len " << len << " stop at " << at << " from " << from;
                }
            }
        }
    }
    EXPECT_EQ(differing, 0);
    std::mt19937 rng(611);
    for (int round = 0; round < 20000; ++round) {
        std::string line(rng() % 40, 'k');
        for (char& c : line) c = static_cast<char>('A' + rng() % 3);
        std::string head = line.substr(0, rng() % (line.size() + 3));
        if (!head.empty() && rng() % 2) head[rng() % head.size()] = 'Z';
        if (LineStartsWith(line, head) != line.starts_with(head) && ++differing <= 10)
            ADD_FAILURE() << line << " / " << head;
    }
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace zel
