// Reading the specification list files: layouts, markers, the failure paths
// with their backups, files of the wrong kind and hostile input.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/fileio.h"
#include "spec_fixture.h"
#include "specs/spec_files.h"
#include "specs/vqshd.h"
#include "walls/vqejiku.h"

namespace zel::test {

namespace {

// Adds nothing to SpecTest; it only gives these tests a suite name of their own. Two message
// channels are checked separately throughout: Boxes() and platform.messages->asked() for message
// boxes, Shown() and answers->shown for the answer window. The list readers return -1 when a list
// was taken over and 0 when it was not.
class SpecFileTest : public SpecTest {};

const char* const kVqeHead = "EWALLLIST2\nメモ\nコメント\n[Data]\n";

TEST_F(SpecFileTest, BearingWallFileKind) {
    struct Case {
        const char* text;
        int16_t type;
    };
    // EWALLLIST is a prefix of EWALLLIST2, so the longer tag has to win: "EWALLLIST2 =1" gives 1
    // although it also begins with the older tag. Text after the tag is ignored, but case and a
    // leading blank matter, and 0 means no known tag.
    const Case cases[] = {{"EWALLLIST2 =1\r\n", 1},
                          {"EWALLLIST =1\r\n", 2},
                          {"EWALLLIST\r\n", 2},
                          {"EWALLLIST2", 1},
                          {"ewalllist2\r\n", 0},
                          {" EWALLLIST2\r\n", 0},
                          {"", 0}};
    for (const Case& c : cases) {
        WriteFileBytes(dir.File("e.txt"), c.text);
        EXPECT_EQ(EwallListFileType(dir.File("e.txt")), c.type) << c.text;
    }
    EXPECT_EQ(EwallListFileType(dir.File("missing.txt")), 0);
    EXPECT_EQ(EwallListFileType(dir.path()), 0) << "a folder";
}

TEST_F(SpecFileTest, BearingWallLayoutsOfBothTags) {
    struct Case {
        const char* text;
        // Each row must end in the same record. In the first, the five fields A,2.5,1,3,spec give
        // houkou 1 and kubun 3, and the missing board reads as 0. The third row has the older tag
        // but six fields, so 3 is taken as kubun, not as houkou.
        int16_t kubun, houkou, board;
    } cases[] = {
        // older file: direction before kind, no board field, no memo line
        {"EWALLLIST\n[Data]\nA,2.5,1,3,spec\nEOF\n", 3, 1, 0},
        // current file: kind before direction
        {"EWALLLIST2\nmemo\n[Data]\nA,2.5,3,1,0,spec\nEOF\n", 3, 1, 0},
        // a six-field line in an older file is read by its field count
        {"EWALLLIST\n[Data]\nA,2.5,3,1,0,spec\nEOF\n", 3, 1, 0},
    };
    for (const Case& c : cases) {
        VQEJiku j;
        ASSERT_EQ(j.BraceListRead(Write("a.vqe", c.text)), -1) << c.text;
        EXPECT_EQ(j.BraceCount(), 1);
        EXPECT_EQ(j.BraceName(1), "A");
        EXPECT_FLOAT_EQ(j.BraceValue(1), 2.5f);
        EXPECT_EQ(j.BraceKubun(1), c.kubun);
        EXPECT_EQ(j.BraceHoukou(1), c.houkou);
        EXPECT_EQ(j.BraceBoard(1), c.board);
        // The list text is rebuilt in the current order: the older line A,2.5,1,3,spec comes back
        // with its third and fourth fields exchanged and a board of 0 put in.
        EXPECT_EQ(j.BraceList(1), "A,2.5,3,1,0,spec") << "six fields whatever the file had";
        EXPECT_EQ(j.BraceListFileName(), dir.File("a.vqe"));
    }
    EXPECT_TRUE(platform.messages->asked().empty());
}

TEST_F(SpecFileTest, MarkersBlanksAndPlaceholders) {
    VQEJiku j;
    ASSERT_EQ(j.BraceListRead(Write("a.vqe",
                                    "EWALLLIST2\nメモ\n[data]\n"
                                    " 壁,2,0,0,1,一行目`二行目\n"
                                    "\n"
                                    "eof\n"
                                    "X,abc,0,0,0,\n"
                                    "EOF\n"
                                    "後,1,0,0,0,読まれない\n")),
              -1);
    ASSERT_EQ(j.BraceCount(), 4) << "lower-case eof is an entry; reading stops at EOF";
    EXPECT_EQ(j.BraceName(1), " 壁") << "no field is trimmed";
    // A backtick in the file stands for a line break, because an entry has to fit on one line. It
    // is turned into CR LF when the bearing wall spec is read.
    EXPECT_EQ(j.BraceSiyou(1), "一行目\r\n二行目");
    EXPECT_EQ(j.BraceName(2), "");
    EXPECT_FLOAT_EQ(j.BraceValue(2), 0.0f) << "an empty line is an empty entry";
    EXPECT_EQ(j.BraceList(2), ",0,0,0,0,");
    EXPECT_FLOAT_EQ(j.BraceValue(4), 0.0f) << "a field without a number reads 0";
    // "eof" is a one-field line: kept at its number, with a warning
    EXPECT_EQ(j.BraceList(3), ",0,0,0,0,");
    ASSERT_EQ(answers->shown.size(), 1u);
    EXPECT_NE(Shown().find(" の 6 行目（仕様No.3）"), std::string::npos);
    // Emptied so that the check at the end of the test covers the two reads that follow and not
    // this warning.
    answers->shown.clear();

    ASSERT_EQ(j.HinBraceListRead(Write("a.hin",
                                       "HINBRACE = HINBRACE\nメモ\n[DATA]\n"
                                       "合板,2.5,2,一行目`二行目,2,0,-1\nEOF\n")),
              -1);
    EXPECT_EQ(j.HinBraceSiyou(1), "一行目`二行目") << "the quasi-wall spec stays as written";
    // WH comes from the fifth field and OH from the seventh. The 0 between them differs from both,
    // so a shift by one field would show up.
    EXPECT_FLOAT_EQ(j.HinBraceWH(1), 2.0f);
    EXPECT_FLOAT_EQ(j.HinBraceOH(1), -1.0f);
    EXPECT_EQ(j.HinBraceList(1), "合板,2.5,2,一行目`二行目,2,0,-1");

    // no end marker: the reader stops at the end of the file
    ASSERT_EQ(j.SigutiListRead(Write("a.vqj",
                                     "siguti = siguti\nメモ\n[Data]\n"
                                     "L字,0.65,3.4,(ろ),一行目`二行目")),
              -1);
    // The lower-case tag is accepted for joints, unlike ewalllist2 for bearing walls. The last
    // line has neither a line break nor an EOF after it and must still be counted.
    EXPECT_EQ(j.SigutiCount(), 1);
    EXPECT_EQ(j.SigutiName(1), "L字");
    EXPECT_EQ(j.SigutiList(1), "L字,0.65,3.4,(ろ),一行目`二行目") << "raw line as read";
    ASSERT_NE(j.SigutiRecord(1), nullptr);
    // The record holds the converted line break while SigutiList keeps the backtick, so the two
    // forms must not be swapped for each other.
    EXPECT_EQ(j.SigutiRecord(1)->siyou, "一行目\r\n二行目");
    EXPECT_FLOAT_EQ(j.SigutiRecord(1)->nValue, 0.65f);
    // Numbers start at 1, and one past the count gives a null pointer, which callers have to check
    // before use.
    EXPECT_EQ(j.SigutiRecord(2), nullptr);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(SpecFileTest, BearingWallFileWithoutEntriesIsReplacedByTheBackup) {
    // The backup has to lie in the program's database folder before the read, because the failure
    // path copies it from there.
    Ship({"jikugumi.org"});
    const std::string path = Write("a.vqe", "EWALLLIST2\nメモ\n[Data]\nEOF\n");
    VQEJiku j;
    // Number 0 adds an entry instead of changing one, so this becomes number 1. It is there to
    // show whether a failed read touches the list.
    j.BraceListSet(0, "前,1,0,0,0,");
    EXPECT_EQ(j.BraceListRead(path), 0);
    EXPECT_EQ(j.BraceCount(), 1) << "the list stays as it was";
    EXPECT_EQ(j.BraceName(1), "前");
    EXPECT_NE(Shown().find("耐力壁の設定ファイルの読み込みに失敗しました。\r\n"
                           "耐力壁の設定ファイルを再設定してください。"),
              std::string::npos);
    EXPECT_NE(Shown().find(path), std::string::npos) << "the message names the file replaced";
    // Only the file on disk is replaced. The list in memory still holds the old entry, so a caller
    // who wants the backup's entries has to read again.
    EXPECT_EQ(ReadFileBytes(path), ReadFileBytes(Shipped("jikugumi.org")));

    // without a backup the file stays and the user is told
    answers->shown.clear();
    std::filesystem::remove(prog.File("database/jikugumi.org"));
    const std::string bare = Write("b.vqe", "EWALLLIST2\nメモ\n[Data]\nEOF\n");
    // Taken before the read, so that the comparison below proves the file was left alone and not
    // emptied or half written.
    const std::string before = ReadFileBytes(bare);
    EXPECT_EQ(j.BraceListRead(bare), 0);
    EXPECT_NE(Shown().find("ﾊﾞｯｸｱｯﾌﾟ設定ﾌｧｲﾙがみつかりません"), std::string::npos);
    EXPECT_EQ(ReadFileBytes(bare), before);
}

TEST_F(SpecFileTest, JointFileFailuresAndTheBackup) {
    Ship({"siguti.org"});
    VQEJiku j;
    j.SigutiListSet(0, "前,1,2,(は),");
    // a file named by the user but missing is made from the backup
    const std::string missing = dir.File("missing.vqj");
    // The result is 0 even though the file exists afterwards: making it from the backup does not
    // load it.
    EXPECT_EQ(j.SigutiListRead(missing), 0);
    EXPECT_EQ(j.SigutiCount(), 1);
    EXPECT_EQ(j.SigutiName(1), "前");
    EXPECT_NE(Shown().find("仕口金物の設定ファイルの読み込みに失敗しました。\r\n"
                           "仕口金物の設定ファイルを再設定してください。"),
              std::string::npos);
    EXPECT_EQ(ReadFileBytes(missing), ReadFileBytes(Shipped("siguti.org")));
    // the copy reads as a joint list
    EXPECT_EQ(j.SigutiListRead(missing), -1);
    EXPECT_EQ(j.SigutiCount(), 10);

    // no backup: nothing is made
    std::filesystem::remove(prog.File("database/siguti.org"));
    EXPECT_EQ(j.SigutiListRead(dir.File("other.vqj")), 0);
    EXPECT_FALSE(std::filesystem::exists(dir.File("other.vqj")));
}

TEST_F(SpecFileTest, QuasiWallsAreNotReadInTheWallQuantityEdition) {
    const std::string path =
        Write("a.hin", "HINBRACE = HINBRACE\nメモ\n[Data]\nA,1,0,s,0,0,0\nEOF\n");
    // CurrentAppType is global and decides whether quasi-walls are read at all. In this edition
    // the reader returns 0 without a message, even though the file is valid.
    CurrentAppType = kAppVedodiza;
    VQEJiku j;
    EXPECT_EQ(j.HinBraceListRead(path), 0);
    EXPECT_EQ(j.HinBraceListRead(""), 0);
    EXPECT_EQ(j.HinBraceCount(), 0);
    EXPECT_TRUE(platform.messages->asked().empty());
    EXPECT_TRUE(Shown().empty());
    // The same file now reads with -1, which shows that the edition, and not the content, caused
    // the 0 above.
    CurrentAppType = kAppVivozorud;
    EXPECT_EQ(j.HinBraceListRead(path), -1);
    // a missing file named by the user is told, a missing current file takes the failure path
    EXPECT_EQ(j.HinBraceListRead(dir.File("none.hin")), 0);
    EXPECT_NE(Boxes().find("ファイルが見つかりません。(HinBraceListRead)"), std::string::npos);
    VQEJiku fresh;
    EXPECT_EQ(fresh.HinBraceListRead(""), 0);
    EXPECT_NE(Shown().find("耐力壁の設定ファイルの読み込みに失敗しました。"), std::string::npos);
}

TEST_F(SpecFileTest, FilesOfTheWrongKindChangeNothing) {
    const std::string vqe = Write("a.vqe", std::string(kVqeHead) + "A,2.5,3,1,0,s\nEOF\n");
    const std::string vqj = Write("a.vqj", "SIGUTI = SIGUTI\nメモ\n[Data]\nA,1,2,(は),s\nEOF\n");
    struct Case {
        // A pointer to member lets one loop drive the three readers, which share this signature.
        int16_t (VQEJiku::*read)(const std::string&);
        std::string path, box;
    } cases[] = {
        {&VQEJiku::HinBraceListRead, vqe, "準耐力壁仕様設定ファイルではありません。"},
        {&VQEJiku::SigutiListRead, vqe, "仕口仕様設定ファイルではありません。"},
        {&VQEJiku::BraceListRead, vqj,
         vqj + "\r\n耐力壁仕様設定ﾌｧｲﾙでないか\r\nﾌｧｲﾙが見つかりません。"},
        {&VQEJiku::HinBraceListRead, DataPath("specs/hostile/other_kind.hin"),
         "準耐力壁仕様設定ファイルではありません。"},
    };
    for (const Case& c : cases) {
        // The messages collect across reads, so they are cleared for each case; otherwise the
        // count of exactly one box below would fail from the second case on.
        platform.messages->Clear();
        VQEJiku j;
        j.BraceListSet(0, "B,1,0,0,0,");
        j.HinBraceList(0, "H,1,0,s,0,0,0");
        j.SigutiListSet(0, "S,1,2,(は),s");
        EXPECT_EQ((j.*c.read)(c.path), 0) << c.box;
        ASSERT_EQ(platform.messages->asked().size(), 1u);
        EXPECT_EQ(platform.messages->asked()[0].text, c.box);
        // One distinct letter per list, joined, checks the three lists at once: a reader that
        // changed its own list or a neighbour's would break "BHS".
        EXPECT_EQ(j.BraceName(1) + j.HinBraceName(1) + j.SigutiName(1), "BHS");
        EXPECT_EQ(j.BraceCount() + j.HinBraceCount() + j.SigutiCount(), 3);
    }
    // The failure path reports in the answer window, so an empty window means that a file of
    // another kind is turned down by a box alone.
    EXPECT_TRUE(Shown().empty());
}

// An invalid line used to shorten the list while later lines kept their
// numbers, so the last specifications fell off and their walls lost their
// multiplier.
TEST_F(SpecFileTest, InvalidBearingWallLineKeepsItsNumber) {
    const std::string path = Write("a.vqe", std::string(kVqeHead) +
                                                "A,2,3,1,0,一\n"
                                                "X,1.5,1\n"
                                                "C,3,4,3,0,三\n"
                                                "EOF\n");
    VQEJiku j;
    ASSERT_EQ(j.BraceListRead(path), -1);
    ASSERT_EQ(j.BraceCount(), 3);
    EXPECT_FLOAT_EQ(j.BraceValue(2), 0.0f);
    EXPECT_EQ(j.BraceName(2), "");
    // Walls refer to a specification by its number, so C must stay 3. Dropping the bad line would
    // move C to 2 and leave 3 pointing at nothing.
    EXPECT_EQ(j.BraceName(3), "C");
    EXPECT_FLOAT_EQ(j.BraceValue(3), 3.0f);
    ASSERT_EQ(answers->shown.size(), 1u);
    EXPECT_NE(Shown().find("●" + path + " の 6 行目（仕様No.2）"), std::string::npos);
    std::string out;
    j.Save(out);
    // Saving writes the text as it was read and not the empty entry shown in memory, so the user's
    // line is not lost by a load and a save.
    EXPECT_NE(out.find(" = X,1.5,1\r\n"), std::string::npos) << "the raw line is saved unchanged";
}

TEST_F(SpecFileTest, HostileFilesLeaveTheListAsItWas) {
    struct Case {
        const char* file;
        int16_t (VQEJiku::*read)(const std::string&);
        // 0 stands for a file refused as a whole, -1 for one that loads although some lines draw
        // warnings.
        int16_t result;
        const char* message;  // in a box, or in the answer window for warnings
    } cases[] = {
        {"binary.vqe", &VQEJiku::BraceListRead, 0, "はテキストファイルではありません。"},
        {"cut_double_byte.hin", &VQEJiku::HinBraceListRead, 0,
         " の 4 行目に CP932 でない文字があります。"},
        {"no_data_mark.vqe", &VQEJiku::BraceListRead, 0,
         "耐力壁の設定ファイルの読み込みに失敗しました。"},
        {"truncated.vqj", &VQEJiku::SigutiListRead, -1, "は項目の数が足りません（5 項目）。"},
        {"bad_fields.vqj", &VQEJiku::SigutiListRead, -1, "に数値でない項目があります。"},
        {"bad_fields.hin", &VQEJiku::HinBraceListRead, -1, "に数値でない項目があります。"},
    };
    for (const Case& c : cases) {
        // a copy: the failure path may replace the file
        const std::string path = dir.File(c.file);
        std::filesystem::copy_file(DataPath(std::string("specs/hostile/") + c.file), path,
                                   std::filesystem::copy_options::overwrite_existing);
        platform.messages->Clear();
        answers->shown.clear();
        VQEJiku j;
        j.BraceListSet(0, "B,1,0,0,0,");
        j.HinBraceList(0, "H,1,0,s,0,0,0");
        j.SigutiListSet(0, "S,1,2,(は),s");
        EXPECT_EQ((j.*c.read)(path), c.result) << c.file;
        // Both channels are joined because the cases differ in where they report: refusals may use
        // a box, warnings about single lines use the answer window.
        EXPECT_NE((Boxes() + Shown()).find(c.message), std::string::npos) << c.file;
        // With -1 the reader has replaced its own list by the file's entries, so "BHS" can only be
        // expected after a refusal.
        if (c.result == 0) {
            EXPECT_EQ(j.BraceName(1) + j.HinBraceName(1) + j.SigutiName(1), "BHS") << c.file;
        }
    }
}

TEST_F(SpecFileTest, ShortAndNonNumericLinesStillGiveEntries) {
    VQEJiku j;
    // Read in place without a copy: the result is -1, so the failure path that could overwrite the
    // fixture is not taken.
    ASSERT_EQ(j.SigutiListRead(DataPath("specs/hostile/bad_fields.vqj")), -1);
    ASSERT_EQ(j.SigutiCount(), 4);
    EXPECT_EQ(j.SigutiName(1), "A");
    EXPECT_EQ(j.SigutiName(2), "B");
    EXPECT_EQ(j.SigutiName(3), "C");
    EXPECT_EQ(j.SigutiList(4), "") << "an empty line is an empty entry";
    ASSERT_EQ(j.HinBraceListRead(DataPath("specs/hostile/bad_fields.hin")), -1);
    // The bad number costs only the value. The entry keeps its place, so the next one is still
    // number 2 and reads 2.5 in full.
    EXPECT_FLOAT_EQ(j.HinBraceValue(1), 0.0f);
    EXPECT_EQ(j.HinBraceName(2), "腰壁");
    EXPECT_FLOAT_EQ(j.HinBraceValue(2), 2.5f);
}

TEST_F(SpecFileTest, MoreEntriesThanACountHoldsAreRefused) {
    std::string text = "SIGUTI = SIGUTI\r\nメモ\r\n[Data]\r\n";
    // One more than an int16_t can hold: 32767 is the largest count, and 32768 would wrap to a
    // negative number. There is no EOF line, so the end of the file closes the list.
    for (int i = 0; i < 32768; ++i) text += "A,1,2,(は),s\r\n";
    const std::string path = dir.File("big.vqj");
    // WriteFileBytes stores the bytes as given, so the text is converted first: the readers expect
    // CP932 and would report other characters.
    WriteFileBytes(path, Utf8ToCp932(text).text);
    VQEJiku j;
    j.SigutiListSet(0, "S,1,2,(は),s");
    EXPECT_EQ(j.SigutiListRead(path), 0);
    EXPECT_EQ(j.SigutiCount(), 1);
    EXPECT_NE(Boxes().find("は仕様の数が 32768 あり、登録できる数（32767）を超えています。"),
              std::string::npos);
    EXPECT_TRUE(Shown().empty()) << "no backup goes over a file that was refused";
}

TEST_F(SpecFileTest, JointReadRefillsTheLinkedHardwareList) {
    // Declared before j, which gets its address. Locals are destroyed in reverse order, so the
    // hardware list outlives the object that points to it.
    VQShd shd;
    shd.KanamonoAdd("古,旧,1", 0);
    VQEJiku j(nullptr, &shd);
    ASSERT_EQ(j.SigutiListRead(Write("a.vqj",
                                     "SIGUTI = SIGUTI\nメモ\n[Data]\n"
                                     "L字,0.65,3.4,(ろ),仕様`二行目\n"
                                     "引寄せ,1.8,10,(へ),仕様\nEOF\n")),
              -1);
    // Two and not three: the entry added beforehand is replaced by the joints read, not kept in
    // front of them.
    ASSERT_EQ(shd.KanamonoCount(), 2);
    EXPECT_EQ(shd.KanamonoKigou(1), "L字");
    // The hardware value is the joint's third field, 3.4, and not the N value 0.65 in the second.
    EXPECT_FLOAT_EQ(shd.KanamonoValue(1), 3.4f);
    EXPECT_EQ(shd.KanamonoKubun(2), "(へ)");
    // The backtick stays as written here, whereas the joint record turns it into CR LF.
    EXPECT_EQ(shd.KanamonoSiyou(1), "仕様`二行目");
    EXPECT_EQ(j.SigutiName(2), "引寄せ");
}

TEST_F(SpecFileTest, ShippedListsLoadAsTheDefaults) {
    Ship({"sample.vqe", "sample.hin", "sample.vqj"});
    VQEJiku j;
    EXPECT_EQ(j.ListDataRead(), -1);
    EXPECT_EQ(j.BraceCount(), 18);
    EXPECT_EQ(j.HinBraceCount(), 7);
    EXPECT_EQ(j.SigutiCount(), 10);
    EXPECT_EQ(j.BraceListFileName(), prog.File("database/sample.vqe"));
    // wall multipliers of the statute: 45x90 single 2.0, crossed 4.0, 90x90 crossed 5.0
    EXPECT_FLOAT_EQ(j.BraceValue(7), 2.0f);
    EXPECT_EQ(j.BraceKubun(7), kBrace45x90);
    EXPECT_FLOAT_EQ(j.BraceValue(12), 4.0f);
    EXPECT_EQ(j.BraceHoukou(12), kHoukouCrossed);
    EXPECT_FLOAT_EQ(j.BraceValue(13), 5.0f);
    // N-value joint table: (ろ) N 0.65 with 3.4 kN, (ぬ) N 5.6 with 30 kN
    EXPECT_EQ(j.SigutiList(2).substr(0, j.SigutiList(2).find("(ろ)")), "L字鋼板,0.65,3.4,");
    EXPECT_EQ(j.SigutiList(10).substr(0, j.SigutiList(10).find("(ぬ)")), "引寄せ15kN x2,5.6,30,");
    EXPECT_TRUE(platform.messages->asked().empty());
    EXPECT_TRUE(Shown().empty());

    // tag, memo and the comment block exactly as the editors write them
    struct Head {
        const char* file;
        const char* tag;
        std::vector<const char*> comment;
    } heads[] = {
        {"sample.vqe", kBraceFileTag, {kBraceFileComment.begin(), kBraceFileComment.end()}},
        {"jikugumi.org", kBraceFileTag, {kBraceFileComment.begin(), kBraceFileComment.end()}},
        {"sample.hin",
         kHinBraceFileTag,
         {kHinBraceFileComment.begin(), kHinBraceFileComment.end()}},
        {"sample.vqj", kSigutiFileTag, {kSigutiFileComment.begin(), kSigutiFileComment.end()}},
        {"siguti.org", kSigutiFileTag, {kSigutiFileComment.begin(), kSigutiFileComment.end()}},
    };
    for (const Head& h : heads) {
        std::vector<std::string> lines;
        SplitLines(Cp932ToUtf8(ReadFileBytes(Shipped(h.file))).text, lines);
        // With n comment lines the data mark stands at index n + 2, after tag and memo. More than
        // n + 3 lines guarantees that the indexes below exist and that at least one line follows
        // the mark.
        ASSERT_GT(lines.size(), h.comment.size() + 3) << h.file;
        EXPECT_EQ(lines[0], h.tag) << h.file;
        // The 2 skips the tag and the memo line. The memo is free text and is not compared.
        for (size_t k = 0; k < h.comment.size(); ++k)
            EXPECT_EQ(lines[2 + k], h.comment[k]) << h.file;
        EXPECT_EQ(lines[2 + h.comment.size()], kDataMark) << h.file;
        EXPECT_EQ(lines.back(), kEndMark) << h.file;
    }
    // The backups must equal the samples byte for byte, so that a file replaced after a failure
    // holds the same defaults as a fresh installation.
    EXPECT_EQ(ReadFileBytes(Shipped("jikugumi.org")), ReadFileBytes(Shipped("sample.vqe")));
    EXPECT_EQ(ReadFileBytes(Shipped("siguti.org")), ReadFileBytes(Shipped("sample.vqj")));
}

TEST_F(SpecFileTest, ListDataReadReadsOnlyEmptyLists) {
    Ship({"sample.vqe", "sample.vqj"});
    VQEJiku j;
    // sample.hin is not shipped here, so the call below could not return -1 if it tried to read
    // the quasi-walls. This entry makes that list non-empty and keeps it from being read.
    j.HinBraceList(0, "H,1,0,s,0,0,0");
    EXPECT_EQ(j.ListDataRead(), -1) << "a list that was not read counts as read";
    EXPECT_EQ(j.HinBraceCount(), 1);
    EXPECT_EQ(j.BraceCount(), 18);
    VQEJiku none;
    std::filesystem::remove(prog.File("database/sample.vqj"));
    // With its lists empty, this object needs the files. The joint list is gone, so the result is
    // 0 although the bearing wall file is still there.
    EXPECT_EQ(none.ListDataRead(), 0);
    EXPECT_EQ(none.SigutiCount(), 0);
}

TEST_F(SpecFileTest, PlacementCommentFile) {
    struct Case {
        const char* text;
        int16_t result;
        const char* comment;
    } cases[] = {
        {"金物配置基準\n一行目`二行目\n", -1, "一行目\r\n二行目"},
        {"金物配置基準 = メモ\n本文\n", -1, "本文"},
        {" 金物配置基準\n本文EOF後ろ\n", -1, "本文EOF後ろ"},
        {"金物配置基準\n一行目\nEOF\n後ろ\n", -1, "一行目"},
        {"金物配置基準", -1, ""},
        {"金物配置\n本文\n", 0, ""},
    };
    for (const Case& c : cases) {
        std::string comment, error;
        EXPECT_EQ(KanamonoCommentRead(Write("a.vqs", c.text), comment, &error), c.result) << c.text;
        EXPECT_EQ(comment, c.comment) << c.text;
        // The error text and the result must agree: it is filled exactly when the result is 0.
        // Both strings are new for each case, so nothing carries over.
        EXPECT_EQ(error.empty(), c.result != 0) << error;
    }
    std::string comment, error;
    EXPECT_EQ(KanamonoCommentRead(DataPath("specs/hostile/binary.vqe"), comment, &error), 0);
    EXPECT_NE(error.find("テキストファイルではありません"), std::string::npos);
    EXPECT_EQ(KanamonoCommentRead(dir.File("none.vqs"), comment, &error), 0);
    EXPECT_FALSE(error.empty());
}

// The fuzz target's readers over every hostile fixture, so that the normal
// (sanitizer) build replays them.
TEST_F(SpecFileTest, ReplayOfHostileInputsThroughEveryReader) {
    // The backups are present so that the branch of the failure path that copies over the input is
    // run as well.
    Ship({"jikugumi.org", "siguti.org"});
    for (const auto& e : std::filesystem::directory_iterator(DataPath("specs/hostile"))) {
        const std::string path = dir.File("input");
        std::filesystem::copy_file(e.path(), path,
                                   std::filesystem::copy_options::overwrite_existing);
        VQShd shd;
        // Linked to a hardware list, so that a joint read which succeeds also runs the refill.
        VQEJiku j(nullptr, &shd);
        j.BraceListRead(path);
        // BraceListRead may have replaced the input with the backup, so the fixture is copied
        // again; otherwise the next reader would get a well-formed file.
        std::filesystem::copy_file(e.path(), path,
                                   std::filesystem::copy_options::overwrite_existing);
        j.HinBraceListRead(path);
        j.SigutiListRead(path);
        std::string comment;
        KanamonoCommentRead(path, comment);
        std::string out;
        // The readers' results are not checked, since they differ by fixture. What counts is that
        // they return and that the object can still be saved afterwards.
        EXPECT_EQ(j.Save(out), -1);
    }
}

}  // namespace
}  // namespace zel::test
