/*
 * Checks a material database that is read from and saved to a text file of keyed lines, by driving
 * the real object against files in temporary folders. A typical case names a file, reads it, looks
 * at values through the accessors, then saves and compares the written bytes or text. Naming has
 * to come before reading, because a name that is not accepted leaves the earlier one in place.
 * Message boxes go to a scripted platform, so refusals are checked by the recorded text and their
 * number. Folder settings and the loaded database are global, which is why they are reset around
 * the cases.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "common/app_folders.h"
#include "common/progfolder.h"
#include "materials/vqdatabase.h"
#include "platform/encoding.h"
#include "test_support.h"
#include "vdb_fixture.h"

namespace zel {
namespace {



// Gives every case fresh folders and a fresh message log. The members are built before SetUp runs,
// so work.path() already exists when the global WorkFolder is pointed at it.
class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        AppFoldersReset();
        // Save also writes a copy named database.100 into WorkFolder, so without this line a case
        // would depend on whatever folder the global held before.
        WorkFolder = work.path();
    }
    // Runs after a failed ASSERT as well, so a program folder set by one case cannot give the next
    // one a sample to fall back on.
    void TearDown() override {
        AppFoldersReset();
        SetProgramFolder("");
    }
    test::ScriptedPlatform platform;
    test::TempDir dir;
    // Kept apart from dir, so the work copy does not mix with the files a case saves or expects to
    // be absent.
    test::TempDir work;
};

TEST_F(DatabaseTest, SampleRoundTripIsByteExact) {
    VQdatabase db;
    db.SetFileName(test::kSampleVdb);
    ASSERT_EQ(db.FileName(), test::kSampleVdb);
    ASSERT_TRUE(db.Read());
    // The flag is -1 after a successful read; it is 0 on a new object and stays 0 when the first
    // read is refused.
    EXPECT_EQ(db.ReadFlag(), -1);
    EXPECT_EQ(db.Modify(), 0);
    // Not const because Save takes the name by reference and can write to it: an empty one comes
    // back filled with the file's own name.
    std::string target = dir.File("copy.vdb");
    ASSERT_TRUE(db.Save(target));
    EXPECT_EQ(test::ReadFileBytes(target), test::ReadFileBytes(test::kSampleVdb));
    // The work copy is written too.
    EXPECT_EQ(test::ReadFileBytes(work.File("database.100")), test::ReadFileBytes(test::kSampleVdb));
    EXPECT_TRUE(platform.messages->asked().empty());
}

TEST_F(DatabaseTest, SampleHoldsTheStandardValues) {
    VQdatabase db;
    db.SetFileName(test::kSampleVdb);
    ASSERT_TRUE(db.Read());
    // すぎ 無等級: Fc 17.7 N/mm² = 1770 N/cm², E 7.0 kN/mm² = 700 kN/cm².
    const int16_t sugi = db.Wood().NameIndex("すぎ 無等級");
    ASSERT_GT(sugi, 0);
    EXPECT_FLOAT_EQ(db.Wood().Fc(sugi), 1770.0f);
    EXPECT_FLOAT_EQ(db.Wood().Young(sugi), 700.0f);
    // Live load of a dwelling room: 1800 / 1300 / 600 N/m².
    EXPECT_EQ(db.LL().LLname(1), "住宅の居室");
    EXPECT_EQ(db.LL().LLSlab(1), 1800);
    EXPECT_EQ(db.LL().LLFrame(1), 1300);
    EXPECT_EQ(db.LL().LLJisin(1), 600);
    // IsFinish turns the finish name into its row number, which FrameLoad then takes.
    EXPECT_EQ(db.FinishRoof().FrameLoad(db.FinishRoof().IsFinish("瓦ぶき(ふき土なし)")), 640);
    EXPECT_EQ(db.FinishRoof().FinishKind(1), 2);
    EXPECT_FLOAT_EQ(db.KisoFValue(1), 1000.0f);
    EXPECT_EQ(db.ConcreteName(2), "Fc21");
    EXPECT_FLOAT_EQ(db.ConcreteValue(2), 21.0f);
    EXPECT_EQ(db.Delta_GL(), 600);
}

TEST_F(DatabaseTest, NewDatabaseDefaultsAndDeflectionLine) {
    VQdatabase db;
    EXPECT_EQ(db.GetDeltaValue(), "600,300,225,300,225,400,200,150,150,600,300,225");
    // 400 is the sixth of the twelve numbers in the line above, so the accessors and the comma
    // text must agree on the positions.
    EXPECT_EQ(db.Delta_Taruki_GL(), 400);
    EXPECT_EQ(db.Delta_Neda_GPS(), 225);
    EXPECT_EQ(db.ConcreteCount(), 0);
    EXPECT_EQ(db.ReadFlag(), 0);
    EXPECT_EQ(db.Modify(), 0);
    EXPECT_EQ(db.EZone().EZoneCount(), 5);
    EXPECT_EQ(db.EZone().EZoneName(2), "0.9地域");
    EXPECT_FLOAT_EQ(db.EZone().EZoneValue(5), 1.0f);

    std::string target = dir.File("new.vdb");
    ASSERT_TRUE(db.Save(target));
    const std::string text = test::Utf8Of(target);
    EXPECT_NE(text.find("\r\nVQGIRDDELTA =600,300,225,300,225,400,200,150,150,600,300,225\r\n"),
              std::string::npos);
    // 30 characters are exactly the first two lines with their line ends: 19 + 2 for the tag and 7
    // + 2 for the empty memo. This fixes the start of the file, not just the presence of the text.
    EXPECT_EQ(text.substr(0, 30), "Database = Database\r\nMEMO = \r\n");
    EXPECT_NE(text.find("\r\n =2,根太(垂木)を完全に梁の根太堀に落とし、1-N75斜め釘打ち,"
                        "1E+10,1E+10,1E+10,1E+10,1E+10,1E+10\r\n"),
              std::string::npos);
    // The last 22 characters are 10 for the OFFICE line and 12 for the DESIGNER line, so these two
    // keys are written even when empty and nothing follows them.
    EXPECT_EQ(text.substr(text.size() - 22), "OFFICE =\r\nDESIGNER =\r\n");
    // Empty lists write no line at all.
    EXPECT_EQ(text.find("ROOF"), std::string::npos);
    EXPECT_EQ(text.find("CONCRETE"), std::string::npos);
}

TEST_F(DatabaseTest, LetDeltaValueTakesOnlyValidPositions) {
    VQdatabase db;
    // The positions are judged one by one: 500 replaces the first number, while the empty second
    // and the non-numeric third keep 300 and 225. The call still returns 0.
    EXPECT_EQ(db.LetDeltaValue("500,,x"), 0);
    EXPECT_EQ(db.GetDeltaValue(), "500,300,225,300,225,400,200,150,150,600,300,225");
    // Fourteen numbers for twelve places: 13 and 14 are dropped and the first twelve are taken.
    db.LetDeltaValue("1,2,3,4,5,6,7,8,9,10,11,12,13,14");
    EXPECT_EQ(db.GetDeltaValue(), "1,2,3,4,5,6,7,8,9,10,11,12");
    // 99999 does not fit, so the first place keeps the 1 from the previous call, yet the second
    // still takes -1. A negative number is thus accepted, and one bad place does not stop those
    // after it.
    db.LetDeltaValue("99999,-1");
    EXPECT_EQ(db.Delta_GL(), 1);  // beyond 16 bits: kept
    EXPECT_EQ(db.Delta_07S(), -1);
}

TEST_F(DatabaseTest, ReadOnlyTargetIsRefusedAndLeftAlone) {
    VQdatabase db;
    db.ConcreteAdd("Fc21,21");
    const std::string target = dir.File("ro.vdb");
    test::WriteFileBytes(target, "old");
    chmod(target.c_str(), 0444);
    // Save gets a copy, so the checks below compare with the name as it was given.
    std::string t = target;
    EXPECT_FALSE(db.Save(t));
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].text,
              "ﾌｧｲﾙ名が無効です。\r\n名前を変えてください。（Read Only)\r\n" + target);
    EXPECT_EQ(test::ReadFileBytes(target), "old");
    // A refused save leaves the change mark set, so the unsaved concrete row still counts as a
    // change.
    EXPECT_EQ(db.Modify(), -1);
    // Any other failure says the file and the writer's reason.
    std::string missing = dir.File("no/such/x.vdb");
    EXPECT_FALSE(db.Save(missing));
    // The log grows over the whole case, hence 1, 2 and 3 messages and the matching indexes 0, 1
    // and 2.
    ASSERT_EQ(platform.messages->asked().size(), 2u);
    EXPECT_EQ(platform.messages->asked()[1].text,
              "ﾃﾞｰﾀﾍﾞｰｽﾌｧｲﾙの保存に失敗しました。\r\nファイル \"" + missing +
                  "\" を保存できませんでした（フォルダーが見付かりません）。");
    std::string folder = dir.path();
    EXPECT_FALSE(db.Save(folder));
    ASSERT_EQ(platform.messages->asked().size(), 3u);
    EXPECT_EQ(platform.messages->asked()[2].text,
              "ﾃﾞｰﾀﾍﾞｰｽﾌｧｲﾙの保存に失敗しました。\r\n" + folder + " はフォルダーです。");
}

// The work copy is written before the target: when the work folder refuses
// it, the message names that folder, not the target.
TEST_F(DatabaseTest, UnwritableWorkFolderIsNamed) {
    VQdatabase db;
    db.ConcreteAdd("Fc21,21");
    WorkFolder = dir.File("no-such-work");
    std::string target = dir.File("ok.vdb");
    EXPECT_FALSE(db.Save(target));
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    const std::string& text = platform.messages->asked()[0].text;
    // rfind with position 0 can match only at the start, so this is a "begins with" test; text
    // after this sentence is left open.
    EXPECT_EQ(text.rfind("ﾃﾞｰﾀﾍﾞｰｽﾌｧｲﾙの保存に失敗しました。\r\n作業ﾌｫﾙﾀﾞｰ " + WorkFolder +
                             " に書き込めません。",
                         0),
              0u)
        << text;
    // With the work copy refused, the target must not be created at all.
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_EQ(db.Modify(), -1);
}

TEST_F(DatabaseTest, SaveWithEmptyTargetUsesFileNameAndHandsItBack) {
    const std::string file = dir.File("db.vdb");
    test::WriteVdb(file, {"Database = Database", "MEMO = m"});
    VQdatabase db;
    db.SetFileName(file);
    ASSERT_TRUE(db.Read());
    db.NoteAdd("木質構造設計規準・同解説");
    EXPECT_EQ(db.Modify(), -1);
    std::string target;
    ASSERT_TRUE(db.Save(target));
    // The caller learns through its own variable which file was written.
    EXPECT_EQ(target, file);
    EXPECT_EQ(db.Modify(), 0);
    EXPECT_NE(test::Utf8Of(file).find("NOTE =木質構造設計規準・同解説\r\n"), std::string::npos);
}

TEST_F(DatabaseTest, FileNameTakesOnlyDatabaseFiles) {
    // A missing file is replaced by database/sample.vdb under the program folder when that exists.
    // Pointing the program folder at a directory without one makes the last refusal below
    // possible.
    SetProgramFolder(dir.path());  // no sample database under it
    const std::string good = dir.File("good.vdb");
    test::WriteVdb(good, {"Database = Database", "MEMO = x"});
    VQdatabase db;
    db.SetFileName(good);
    EXPECT_EQ(db.FileName(), good);
    db.SetFileName(test::DataPath("database/wrong_key.vdb"));
    EXPECT_EQ(db.FileName(), good);
    // The right first line alone is not enough: good.vdb differs in having a second line and is
    // accepted.
    const std::string oneLine = dir.File("one.vdb");
    test::WriteVdb(oneLine, {"Database = Database"});
    db.SetFileName(oneLine);
    EXPECT_EQ(db.FileName(), good);
    db.SetFileName(dir.File("missing.vdb"));  // and no sample to fall back on
    EXPECT_EQ(db.FileName(), good);
}

TEST_F(DatabaseTest, MissingFileFallsBackToTheSample) {
    const std::string program = dir.path();
    // The sample has to be in place before SetFileName, which looks for it during the call.
    ASSERT_EQ(mkdir((program + "/database").c_str(), 0755), 0);
    test::WriteFileBytes(program + "/database/sample.vdb", test::ReadFileBytes(test::kSampleVdb));
    SetProgramFolder(program);
    VQdatabase db;
    db.SetFileName(dir.File("missing.vdb"));
    EXPECT_EQ(db.FileName(), program + "/database/sample.vdb");
}

// One file gathers the odd lines, and Read must still succeed. A line starting with " =" continues
// the key before it, so what happens to a key also decides its continuations. Bad rows are skipped
// or read leniently, and the checks after Read follow the file roughly from top to bottom.
TEST_F(DatabaseTest, LineReaderRules) {
    const std::string file = dir.File("rules.vdb");
    test::WriteVdb(file, {
                       "Database = Database",
                       " =stray continuation of the tag",
                       "MEMO = 一行目`二行目",
                       "ZONE =0.2",
                       "roof =瓦,1,1,1,0,,2",
                       " =瓦2,1,1,1,0,,2",
                       "CONCRETE =,18",
                       " =Fc21,21",
                       "NOTE =本A",
                       " =本A",
                       " =本B,副題",
                       "KISOF =岩盤, 1000 ",
                       "FGBAR =1-D13,abc,4",
                       "WOODBUI =101,土台,105X105,1,910",
                       " =102,柱,120x120,9,455",
                       "DESIGNER =設計 太郎,1級,123",
                       " =設計 太郎,1級,123",
                       " =",
                       "OFFICE =事務所A,1",
                       "OFFICE =事務所B,2",
                       "line without equals sign",
                   });
    VQdatabase db;
    db.SetFileName(file);
    ASSERT_TRUE(db.Read());
    EXPECT_EQ(db.Memo(), "一行目`二行目");
    EXPECT_FLOAT_EQ(db.StanderdCo(), 0.2f);
    // ZONE has one field here, so the value that would follow it reads 0.
    EXPECT_FLOAT_EQ(db.StanderdWindLn(), 0.0f);
    EXPECT_EQ(db.FinishRoof().Count(), 0);  // lower-case key and its continuation ignored
    EXPECT_EQ(db.ConcreteCount(), 2);       // the empty-named row is kept until saved
    EXPECT_EQ(db.ConcreteList(1), "");
    EXPECT_EQ(db.NoteCount(), 1);  // duplicate and comma text refused
    // The blanks around 1000 in the file do not disturb the number.
    EXPECT_FLOAT_EQ(db.KisoFValue(1), 1000.0f);
    EXPECT_FLOAT_EQ(db.FGBarArea(1), 0.0f);  // lenient: no leading number gives 0
    // The unreadable second field does not cost the row its third.
    EXPECT_FLOAT_EQ(db.FGBarF(1), 4.0f);
    EXPECT_EQ(db.Wood().WoodBuiCount(), 0);  // species row 1 and 9 do not exist yet
    // Of three DESIGNER rows the repeated one and the blank one are not taken.
    EXPECT_EQ(db.DesignersCount(), 1);
    // A second OFFICE line replaces the first instead of adding a row; OfficeName is the part
    // before the comma.
    EXPECT_EQ(db.Office(1), "事務所B,2");
    EXPECT_EQ(db.OfficeName(), "事務所B");

    std::string target = dir.File("out.vdb");
    ASSERT_TRUE(db.Save(target));
    // Saving also changes the object: the empty-named row goes, so Fc21 moves from row 2 to row 1.
    // Row numbers held from before a save may be stale.
    EXPECT_EQ(db.ConcreteCount(), 1);
    EXPECT_EQ(db.ConcreteName(1), "Fc21");
    const std::string text = test::Utf8Of(target);
    // In the file Fc21 was a continuation line; as the first remaining row it now carries the key,
    // and FGBAR follows directly.
    EXPECT_NE(text.find("CONCRETE =Fc21,21\r\nFGBAR"), std::string::npos);
    EXPECT_EQ(text.find("ZONE"), std::string::npos);
}

TEST_F(DatabaseTest, DeletedNeighboursAreCompactedOnSave) {
    VQdatabase db;
    db.BarReSet({"SD295A,295", "SD345,345", "SR235,235", "SD390,390"});
    EXPECT_TRUE(db.BarDel(2));
    // Deleting does not shift the rows. Had row 2 closed up at once, this call would have removed
    // SD390 and left SR235.
    EXPECT_TRUE(db.BarDel(3));
    EXPECT_FALSE(db.BarDel(5));
    std::string target = dir.File("bars.vdb");
    ASSERT_TRUE(db.Save(target));
    // Two deleted rows side by side catch a compaction that steps past the row moving into a freed
    // place. SD390 ends up as row 2.
    EXPECT_EQ(db.BarCount(), 2);
    EXPECT_EQ(db.BarName(2), "SD390");
    EXPECT_NE(test::Utf8Of(target).find("STEELBAR =SD295A,295\r\n =SD390,390\r\n"), std::string::npos);

    VQdatabase back;
    back.SetFileName(target);
    ASSERT_TRUE(back.Read());
    EXPECT_EQ(back.BarCount(), 2);
    EXPECT_EQ(back.BarList(2), "SD390,390");
}

TEST_F(DatabaseTest, SimpleListAccessors) {
    VQdatabase db;
    db.FGBarAdd("2-D13,2.534,8");
    // This text both repeats an existing name and lacks the third field, so the refusal does not
    // tell which of the two caused it.
    EXPECT_FALSE(db.FGBarDataCheck("2-D13,2.534"));
    EXPECT_FALSE(db.FGBarDataCheck(""));
    // Row 9 does not exist: names read as empty and numbers as 0, without a failure.
    EXPECT_EQ(db.FGBarName(9), "");
    EXPECT_FLOAT_EQ(db.FGBarArea(9), 0.0f);
    db.SetFGBarArea(1, 3.0f);
    // The list text is put together from the current values, so the new area shows as 3 between
    // the unchanged name and last field.
    EXPECT_EQ(db.FGBarList(1), "2-D13,3,8");
    db.FGBarDel(1);
    EXPECT_FLOAT_EQ(db.FGBarArea(1), 0.0f);  // deleted row reads 0
    db.ConcreteAdd(" Fc18 ,18");
    EXPECT_EQ(db.ConcreteName(1), " Fc18 ");  // names are not trimmed
    db.NoteAdd("規準");
    EXPECT_FALSE(db.NoteDataCheck("規準"));
    EXPECT_FALSE(db.NoteDataCheck("a,b"));
}

// A read that fails says so once and leaves everything as it was.
struct BadFile {
    // Becomes the last part of the test name, so it must be unique in the list and hold only
    // letters, digits or underscores.
    const char* name;
    std::string fixture;
};
// GoogleTest uses this to print the parameter; without it a failure would show the raw bytes of
// the struct.
std::ostream& operator<<(std::ostream& os, const BadFile& b) { return os << b.name; }

// Adds the parameter to the common fixture, so each bad file runs with its own folders and message
// log.
class BadDatabaseFile : public DatabaseTest, public ::testing::WithParamInterface<BadFile> {};

// Loads good content, then puts the bad bytes under the same name and reads again. Saving before
// and after serves as a snapshot: equal bytes show that the failed read left no partial rows in
// anything that gets saved.
TEST_P(BadDatabaseFile, RefusedWithMessageAndNothingChanged) {
    const std::string file = dir.File("db.vdb");
    test::WriteFileBytes(file, test::ReadFileBytes(test::kSampleVdb));
    VQdatabase db;
    db.SetFileName(file);
    ASSERT_TRUE(db.Read());
    std::string before = dir.File("before.vdb");
    // Saving under another name does not move the database there: the second Read still takes the
    // original file, as its message shows.
    ASSERT_TRUE(db.Save(before));

    test::WriteFileBytes(file, test::ReadFileBytes(GetParam().fixture));
    // Needed so that the count below covers the failed read alone.
    platform.messages->Clear();
    EXPECT_FALSE(db.Read());
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].text,
              "ﾃﾞｰﾀﾍﾞｰｽﾌｧｲﾙの読み込みに失敗しました。\r\n" + file);
    std::string after = dir.File("after.vdb");
    ASSERT_TRUE(db.Save(after));
    EXPECT_EQ(test::ReadFileBytes(after), test::ReadFileBytes(before));
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, BadDatabaseFile,
    ::testing::Values(BadFile{"Truncated", test::DataPath("database/truncated.vdb")},
                      BadFile{"CutInsideALine", test::DataPath("database/cut_in_line.vdb")},
                      BadFile{"WrongFirstKey", test::DataPath("database/wrong_key.vdb")},
                      BadFile{"KisoFNotANumber", test::DataPath("database/kisof_not_number.vdb")},
                      BadFile{"MenzaiNotANumber", test::DataPath("database/menzai_not_number.vdb")},
                      BadFile{"LiveLoadBeyond16Bits", test::DataPath("database/ll_overflow.vdb")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DatabaseTest, OverLongListIsRefused) {
    const std::string file = dir.File("long.vdb");
    std::vector<std::string> lines = {"Database = Database", "MEMO = long", "CONCRETE =c0,1"};
    // With c0 this makes 32768 rows, one more than a signed 16-bit number can hold. The whole read
    // is refused and no rows stay, not even those that would have fitted.
    for (int i = 1; i <= 32767; ++i) lines.push_back(" =c" + std::to_string(i) + ",1");
    test::WriteVdb(file, lines);
    VQdatabase db;
    db.SetFileName(file);
    EXPECT_FALSE(db.Read());
    EXPECT_EQ(db.ConcreteCount(), 0);
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(db.ReadFlag(), 0);
}

TEST_F(DatabaseTest, BinaryGarbageNeverCrashes) {
    const std::string file = dir.File("junk.vdb");
    std::string junk = "Database = Database\r\nMEMO = x\r\n";
    // 37 is odd, so every 256 steps run through all byte values once, 16 times in total, including
    // zero bytes, line ends and equals signs. The sequence is the same on each run, so a failure
    // can be repeated.
    for (int i = 0; i < 4096; ++i) junk += static_cast<char>((i * 37 + 11) & 0xFF);
    test::WriteFileBytes(file, junk);
    VQdatabase db;
    db.SetFileName(file);
    db.Read();  // either outcome, but alive and consistent
    std::string out = dir.File("out.vdb");
    // Saving must work whether or not the read succeeded, since a refused read leaves a usable
    // object.
    ASSERT_TRUE(db.Save(out));
    // What was saved reads back, and saves again to the same bytes.
    VQdatabase again;
    again.SetFileName(out);
    ASSERT_TRUE(again.Read());
    std::string second = dir.File("second.vdb");
    ASSERT_TRUE(again.Save(second));
    // The first save may drop or tidy what was read, so the comparison is between two saves and
    // not with the junk itself.
    EXPECT_EQ(test::ReadFileBytes(second), test::ReadFileBytes(out));
}

TEST_F(DatabaseTest, ModifyFoldsInTheOwnedLists) {
    VQdatabase db;
    EXPECT_EQ(db.Modify(), 0);
    db.LL().LLAdd("住宅の居室,1800,1300,600");
    EXPECT_EQ(db.Modify(), -1);
    // SetModify clears the database's own mark and does not reach into the lists. A successful
    // save clears both.
    db.SetModify(0);
    EXPECT_EQ(db.Modify(), -1);  // the list's own flag is still set
    std::string target = dir.File("m.vdb");
    ASSERT_TRUE(db.Save(target));
    EXPECT_EQ(db.Modify(), 0);
    db.SetMemo("memo does not mark");
    db.SetDelta_GL(500);
    // Neither setter marks a change, so a caller cannot rely on Modify to notice an edited memo or
    // deflection limit.
    EXPECT_EQ(db.Modify(), 0);
    EXPECT_EQ(db.IsFinish(7, "x"), 0);
    // The same text passes for list 1 on the next line, so it is the list number 0 that is
    // refused.
    EXPECT_FALSE(db.FinishDataCheck(0, "a,1,1,1,0,,1"));
    EXPECT_TRUE(db.FinishDataCheck(1, "a,1,1,1,0,,1"));
}

TEST_F(DatabaseTest, ReleaseAsksAndSavesChanges) {
    const std::string file = dir.File("rel.vdb");
    test::WriteVdb(file, {"Database = Database", "MEMO = m"});
    auto db = std::make_unique<VQdatabase>();
    db->SetFileName(file);
    ASSERT_TRUE(db->Read());
    db->KisoAdd("布基礎");
    // The answer must be queued before Release, which asks during the call. With yes, the change
    // goes to the file the database was read from.
    platform.messages->QueueAnswer(kResYes);
    db->Release();
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].text, "変更を保存しますか？");
    EXPECT_EQ(platform.messages->asked()[0].title, "データベース");
    EXPECT_EQ(platform.messages->asked()[0].style, kYesNo + kInformation);
    EXPECT_NE(test::Utf8Of(file).find("KISONAME =布基礎"), std::string::npos);
}

TEST_F(DatabaseTest, GlobalLoadSwapsOnlyOnSuccess) {
    // The database is global and outlives the case. A failed ASSERT would skip the closing reset,
    // so the opening one does not count on earlier cases having cleaned up.
    MaterialDatabaseReset();
    ASSERT_TRUE(MaterialDatabaseLoad(test::kSampleVdb));
    VQdatabase* first = MaterialDatabase();
    ASSERT_NE(first, nullptr);
    const std::string bad = dir.File("bad.vdb");
    test::WriteFileBytes(bad, test::ReadFileBytes(test::DataPath("database/kisof_not_number.vdb")));
    EXPECT_FALSE(MaterialDatabaseLoad(bad));
    // The same pointer, not merely equal content: a failed load must leave the current object in
    // place for code that already holds it.
    EXPECT_EQ(MaterialDatabase(), first);
    EXPECT_GT(MaterialDatabase()->Wood().WoodCount(), 0);
    MaterialDatabaseReset();
}

}  // namespace
}  // namespace zel
