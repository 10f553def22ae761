// Reading single groups of settings from another settings or project file.
#include <gtest/gtest.h>

#include "document/partial_read.h"
#include "platform/encoding.h"
#include "save_fixture.h"

namespace zel::test {
namespace {

// Checks the readers that load one group of settings, such as finishes, notes, wood sections or
// foundation values, into the settings object returned by gene(). Each test writes a small file
// into the fixture's temporary directory, runs one or more readers on it and compares gene() with
// the file's lines. Results build up in gene() during a test, so the order of reader calls matters
// where a test also checks that the other groups are still untouched.
class PartialReadTest : public SaveTest {
protected:
    // Writes UTF-8 lines as a CP932 file with CR LF.
    std::string Settings(const std::string& name, const std::string& text) {
        const Conversion c = Utf8ToCp932(text);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and
        // cannot be used in a function returning a string.
        EXPECT_TRUE(c.ok);
        WriteFileBytes(dir.File(name), c.text);
        return dir.File(name);
    }
    // An unknown key fails the test, yet a reference must still be returned, so FinishBalc()
    // stands in for it.
    FinishList& List(const std::string& key) {
        if (key == "ROOF") return gene().FinishRoof();
        if (key == "FLOR") return gene().FinishFlor();
        if (key == "WALL") return gene().FinishWall();
        if (key == "CEILING") return gene().FinishCeiling();
        ADD_FAILURE() << key;
        return gene().FinishBalc();
    }
    // Nothing of the foundation lines of kSettings has been read.
    void ExpectNoKiso() {
        EXPECT_EQ(gene().BaseDepth(), 0.0f);
        EXPECT_EQ(gene().GetBetaSize()[0], 0.0f);
        EXPECT_EQ(gene().KisoTMcheck(), 0);
        EXPECT_EQ(gene().BaseBarIndex(), 0);
    }
    // All of them have.
    void ExpectKiso() {
        // Second field of KISODIM =0.45,0.15,0.12,0.3,0.05; BaseH below is the fifth, 0.05.
        EXPECT_FLOAT_EQ(gene().BaseDepth(), 0.15f);
        EXPECT_FLOAT_EQ(gene().BaseH(), 0.05f);
        EXPECT_FLOAT_EQ(gene().GetBetaSize()[0], 300.0f);  // stored in cm, given in mm
        EXPECT_FLOAT_EQ(gene().GetBetaSize()[4], 150.0f);
        EXPECT_EQ(gene().KisoTMcheck(), 1);
        // BARINDEX =2,3 fills this index first and BaseBarIndex second.
        EXPECT_EQ(gene().FGBarIndex(), 2);
        EXPECT_EQ(gene().BaseBarIndex(), 3);
        EXPECT_EQ(gene().ConcreteIndex(), 0);  // its line has a field that is no number
    }
};

// Lines with nothing but blanks before "=" continue the key above them. Keys match exactly:
// neither "flor" nor "WALL-F" may feed FLOR or WALL. Of the four lines under FLOR the six-field
// one drops out, which leaves three entries.
const char* const kSettings =
    "VQWOOD =VQWOOD\r\n"
    "ROOF =瓦屋根,900,900,900,0,瓦,2\r\n"
    "a line without an equals sign\r\n"
    "FLOR =畳床,600,600,600,1,畳\r\n"  // six fields: refused by the list
    "FLOR =洋室床,500,500,500,1,フローリング,0\r\n"
    "  =和室床,550,550,550,1,畳敷き,0\r\n"
    "=納戸床,450,450,450,1,板張り,0\r\n"
    "flor =小文字,1,1,1,1,x,0\r\n"
    "CEILING =天井,100,せっこうボード\r\n"
    "NOTE =木造住宅の構造計算\r\n"
    " =壁量の手引き\r\n"
    "WOODBUI =1,土台,120x120,1\r\n"
    "KISODIM =0.45,0.15,0.12,0.3,0.05\r\n"
    "KISODIMBETA =300,200,100,120,150\r\n"
    "KISOCALC =0,0,1,0,0,0,0,1.5\r\n"
    "KISOCS =x,2\r\n"
    "BARINDEX =2,3\r\n"
    "WALL-F =1,1,0.91,0,1.82,0,1,2.9,2.9\r\n";

TEST_F(PartialReadTest, FloorListOverSeveralLinesAndSecondReadAddsNone) {
    const std::string path = Settings("a.vqi", kSettings);
    ASSERT_TRUE(IniFinishRead(path));
    FinishList& flor = List("FLOR");
    ASSERT_EQ(flor.Count(), 3);  // the key line and two continuation lines
    // Entries count from 1 and keep the file's order.
    EXPECT_EQ(flor.Name(1), "洋室床");
    EXPECT_EQ(flor.Name(2), "和室床");
    EXPECT_EQ(flor.Name(3), "納戸床");
    EXPECT_EQ(List("ROOF").Count(), 1);
    EXPECT_EQ(List("CEILING").Count(), 1);
    EXPECT_EQ(List("WALL").Count(), 0);  // the member line "WALL-F" is another key

    // Reading into the filled lists must leave 3 floors, not 6; flor still refers to the same
    // list.
    ASSERT_TRUE(IniFinishRead(path));
    EXPECT_EQ(flor.Count(), 3);
    EXPECT_EQ(List("ROOF").Count(), 1);
}

TEST_F(PartialReadTest, EachReaderTakesOnlyItsKeys) {
    const std::string path = Settings("a.vqi", kSettings);
    // Must be gone after the read: the count is 2, not 3, and note 1 comes from the file.
    gene().NoteAdd("前の参考書");

    ASSERT_TRUE(IniNoteRead(path));
    EXPECT_EQ(gene().NoteCount(), 2);
    EXPECT_EQ(gene().NoteBook(1), "木造住宅の構造計算");
    EXPECT_EQ(gene().NoteBook(2), "壁量の手引き");
    EXPECT_EQ(List("FLOR").Count(), 0);
    EXPECT_EQ(gene().WoodBuiCount(), 0);
    ExpectNoKiso();

    ASSERT_TRUE(IniWoodBuiRead(path));
    EXPECT_EQ(gene().WoodBuiCount(), 1);
    EXPECT_EQ(gene().WoodBuiName(1), "土台");
    // Reading the wood sections leaves the notes read before as they were.
    EXPECT_EQ(gene().NoteCount(), 2);

    ASSERT_TRUE(IniKisoRead(path));
    ExpectKiso();
    EXPECT_EQ(List("ROOF").Count(), 0);
}

TEST_F(PartialReadTest, NotesAreClearedByAFileWithoutNotes) {
    gene().NoteAdd("前の参考書");
    // The read succeeds without a NOTE line, so the old note goes; a failed read keeps it.
    ASSERT_TRUE(IniNoteRead(Settings("b.vqi", "VQWOOD =VQWOOD\r\nROOF =瓦,1,1,1,0,x,2\r\n")));
    EXPECT_EQ(gene().NoteCount(), 0);
}

TEST_F(PartialReadTest, UnreadableFileChangesNothing) {
    gene().NoteAdd("前の参考書");
    WriteFileBytes(dir.File("bad.vqi"), "NOTE =\x82\r\n");  // a lead byte without its trail
    struct Case {
        std::string path;
        const char* why;
    };
    const Case cases[] = {{dir.File("missing.vqi"), "見付かりません"},
                          {dir.File("bad.vqi"), "文字コード"}};
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(IniNoteRead(c.path, &error));
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
        EXPECT_NE(error.find(c.path), std::string::npos) << error;
        // The old note survives, so a reader must not clear its group before the file has been
        // found and decoded.
        EXPECT_EQ(gene().NoteCount(), 1);
        EXPECT_FALSE(IniFinishRead(c.path));
        EXPECT_EQ(List("FLOR").Count(), 0);
    }
}

TEST_F(PartialReadTest, AdditionalReadAsksForAFileAndRunsAllFour) {
    const std::string path = Settings("p.vqh", kSettings);
    // The answer has to be queued before IniAddRead, which asks for the file during the call.
    platform.fileDialogs->QueueAnswer(path);
    EXPECT_EQ(IniAddRead(nullptr), 3);
    ASSERT_EQ(platform.fileDialogs->asked().size(), 1u);
    const FileDialogRequest& r = platform.fileDialogs->asked()[0];
    EXPECT_EQ(r.title, "追加読み込みの設定またはプロジェクトファイルを選択ください");
    EXPECT_EQ(r.initialDir, dir.path() + "/database");
    EXPECT_EQ(r.filter, std::string(kFilterVqwood) + "|" + kFilterSettings);
    EXPECT_EQ(r.filterIndex, 1);
    EXPECT_EQ(gene().NoteCount(), 2);
    EXPECT_EQ(gene().WoodBuiCount(), 1);
    ExpectKiso();

    // No path stands for a cancelled dialog, and the result is then 0 instead of 3.
    platform.fileDialogs->QueueAnswer(std::nullopt);
    EXPECT_EQ(IniAddRead(nullptr), 0);
}

}  // namespace
}  // namespace zel::test
