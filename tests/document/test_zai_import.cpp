// Import of old wall-quantity ".zai" files and of the member part of a
// project file.
#include <gtest/gtest.h>

#include "document/zai_import.h"
#include "model/model_store.h"
#include "model/project_members.h"
#include "platform/encoding.h"
#include "save_fixture.h"
#include "walls/vqejiku.h"
#include "walls/vqrei46.h"

namespace zel::test {
namespace {

// Names a file in the "zai" data folder, so the tests below give just the bare file name.
std::string Zai(const std::string& name) { return DataPath("zai/" + name); }

// Starts each test with marker values in the model, the general items and the document, so that a
// test can tell what an import replaced, what it cleared and what it left alone.
class ZaiImportTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        gene().Project("元の邸");
        gene().SnowHeight(50);
        MemberSet(kind::kColm, 1, 1, Rec(5.0f, 5.0f));
        doc->VIVozorud()->EUnit(2, 1, 1, 9.0f);
    }
    // Drops the result of MemberGet, so a record that does not exist raises no failure here. Where
    // that matters, the tests check MemberCount as well.
    MemberRec Get(int kind, int level, int32_t no) {
        MemberRec r;
        MemberGet(kind, level, no, r);
        return r;
    }
};

TEST_F(ZaiImportTest, WholeFileFillsModelAndGeneralItems) {
    std::string error;
    ASSERT_GT(ZaiFileRead(Zai("good.zai"), &error), 0) << error;

    EXPECT_EQ(gModel.ProjectName, "テスト邸");
    EXPECT_EQ(gene().Project(), "テスト邸");
    EXPECT_FLOAT_EQ(gModel.ModuleLength, 0.91f);
    EXPECT_FLOAT_EQ(gModel.AxisOrigin[0], 2.0f);
    EXPECT_FLOAT_EQ(gModel.AxisOrigin[1], 3.0f);
    EXPECT_EQ(gModel.StoreyCount, 2);
    EXPECT_FLOAT_EQ(gModel.StoreyHeights[1], 2.9f);
    EXPECT_FLOAT_EQ(gModel.EavesHeight, 6.5f);
    EXPECT_EQ(gModel.RoofKind, 1);
    EXPECT_FLOAT_EQ(gene().StanderdWindLn(), 50.0f);
    // a1..a4 = 30.5, 12.5, 28.0, 11.0: X1 = a1 - a2, X2 = a2, Y1 = a3 - a4, Y2 = a4.
    EXPECT_FLOAT_EQ(doc->Rei46()->ReiWax(1), 18.0f);
    EXPECT_FLOAT_EQ(doc->Rei46()->ReiWax(2), 12.5f);
    EXPECT_FLOAT_EQ(doc->Rei46()->ReiWay(1), 17.0f);
    EXPECT_FLOAT_EQ(doc->Rei46()->ReiWay(2), 11.0f);
    EXPECT_EQ(gene().NanjyakuJiban(), 1);
    EXPECT_FLOAT_EQ(gene().EZoneValue(), 1.0f);
    EXPECT_EQ(gene().EZoneIndex(), 1);
    EXPECT_EQ(gene().WZoneSodoKubun(), 3);
    EXPECT_EQ(gene().WZoneVoIndex(), 2);
    EXPECT_FLOAT_EQ(gene().SnowHeight(), 30.0f);  // 0.3 m

    // 120 ends the walls of level 1; the next record is level 2's.
    EXPECT_EQ(MemberCount(kind::kWall, 1), 1);
    EXPECT_EQ(MemberCount(kind::kWall, 2), 1);
    EXPECT_FLOAT_EQ(Get(kind::kWall, 1, 1).x2, 3.64f);
    EXPECT_FLOAT_EQ(Get(kind::kWall, 1, 1).p3, 2.9f);
    EXPECT_FLOAT_EQ(Get(kind::kWall, 2, 1).p2, 2.8f);
    // Level 1 holds one wall, so number 2 does not exist and the fields keep their zero defaults.
    EXPECT_FLOAT_EQ(Get(kind::kWall, 1, 2).x1, 0.0f);
    EXPECT_FLOAT_EQ(Get(kind::kEwall, 1, 1).p1, 2.0f);
    EXPECT_EQ(MemberCount(kind::kColm, 1), 2);
    EXPECT_FLOAT_EQ(Get(kind::kColm, 1, 2).x1, 2.73f);
    EXPECT_FLOAT_EQ(Get(kind::kColm, 1, 1).x1, 0.91f);  // the old column is gone

    // Axes: the table runs -3..50; "Z5" is skipped with its value.
    ASSERT_EQ(gModel.Axes.pos[0].size(), 54u);
    // Axis n lies at index n + 3 because the table begins at -3: axis -3 is index 0, axis 1 is
    // index 4 and axis 50 is index 53, which makes the 54 entries.
    EXPECT_FLOAT_EQ(gModel.Axes.pos[0][1 + 3], 0.91f);
    EXPECT_FLOAT_EQ(gModel.Axes.pos[1][2 + 3], 1.82f);
    // Looks through both directions in full, so a skipped value that was stored under some other
    // axis would show up too.
    for (const auto& dir : gModel.Axes.pos)
        for (float v : dir) EXPECT_NE(v, 9.9f);
    // nx = 1 keeps one X entry, ny = 3 makes three.
    EXPECT_EQ(gModel.AuxLinesX, std::vector<float>{0.455f});
    EXPECT_EQ(gModel.AuxLinesY, (std::vector<float>{0.5f, 1.0f, 1.5f}));
    EXPECT_EQ(doc->VIVozorud()->EUnitFlag(), 1);
    // SetUp put 9.0 here, so 1.5 shows that the file's unit replaced the old one.
    EXPECT_FLOAT_EQ(doc->VIVozorud()->EUnit(2, 1, 1), 1.5f);
    EXPECT_FLOAT_EQ(doc->VIVozorud()->EUnit(2, 2, 1), 2.5f);
}

TEST_F(ZaiImportTest, FileMayEndAfterAnyValue) {
    ASSERT_GT(ZaiFileRead(Zai("ends_after_axes.zai")), 0);
    EXPECT_FLOAT_EQ(gModel.Axes.pos[0][1 + 3], 0.91f);
    EXPECT_EQ(gModel.AuxLinesX, std::vector<float>{0.0f});
    EXPECT_EQ(gModel.AuxLinesY, std::vector<float>{0.0f});
    EXPECT_FLOAT_EQ(doc->VIVozorud()->EUnit(2, 1, 1), 9.0f);  // unchanged

    // Ending inside the first wall record keeps what was read.
    ASSERT_GT(ZaiFileRead(Zai("truncated.zai")), 0);
    // The file stops between x2 and y2: the fields read so far are stored in the wall, and y2
    // stays 0.
    const MemberRec w = Get(kind::kWall, 1, 1);
    EXPECT_FLOAT_EQ(w.x1, 0.91f);
    EXPECT_FLOAT_EQ(w.x2, 3.64f);
    EXPECT_FLOAT_EQ(w.y2, 0.0f);
    EXPECT_EQ(MemberCount(kind::kColm, 1), 0);
    EXPECT_EQ(gModel.AuxLinesX, std::vector<float>{0.0f});
}

// A failed read clears the members, the model's project name and the wind areas, but the general
// items, the storey count and the units keep their old values. The error text must quote both the
// line number and the value that could not be read.
TEST_F(ZaiImportTest, FailedReadLeavesEmptyModelAndNamesTheLine) {
    // Set to a number other than the default, so that the check below can tell a kept count from a
    // reset one.
    gModel.StoreyCount = 3;
    std::string error;
    EXPECT_EQ(ZaiFileRead(Zai("bad_number.zai"), &error), -1);
    EXPECT_NE(error.find("3 行目"), std::string::npos) << error;
    EXPECT_NE(error.find("\"abc\""), std::string::npos) << error;
    EXPECT_EQ(MemberCount(kind::kColm, 1), 0);
    EXPECT_EQ(MemberCount(kind::kWall, 1), 0);
    EXPECT_EQ(gModel.StoreyCount, 3);
    EXPECT_EQ(gModel.ProjectName, "");
    EXPECT_EQ(gene().Project(), "元の邸");
    EXPECT_FLOAT_EQ(gene().SnowHeight(), 50.0f);
    EXPECT_FLOAT_EQ(doc->Rei46()->ReiWax(2), 0.0f);
    EXPECT_FLOAT_EQ(doc->VIVozorud()->EUnit(2, 1, 1), 9.0f);

    // A file that is not there gives 0, which callers can tell from the -1 of a file that was read
    // and refused.
    EXPECT_EQ(ZaiFileRead(Zai("missing.zai")), 0);
}

TEST_F(ZaiImportTest, HostileFilesAreRefusedWhole) {
    const std::string head =
        "\"x\",0.91,0,0\r\n2,0.4,2.9,2.8\r\n6,2,8,1,50\r\n1,1,1,1\r\n0,0\r\n0,"
        "1\r\n1\r\n2\r\n2\r\n0\r\n";
    struct Case {
        const char* name;
        std::string bytes;
        const char* why;
    };
    // Each case breaks one rule: a count far too large, an axis past the table's end at 50, a
    // whole number out of range, and a CP932 lead byte followed by a quote, which cannot be its
    // second byte.
    const Case cases[] = {
        {"huge capacity", head + "99999999,2\r\n", "11 行目の値 \"99999999\" は大きすぎます"},
        {"axis beyond 50",
         head + "3,3\r\n5,5,5,5,5,5\r\n0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n"
                "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n0,0\r\nX60,1\r\n",
         "範囲外"},
        {"whole number too large", "\"x\",0.91,0,0\r\n40000\r\n", "整数"},
        {"not CP932", "\"\x82\",1\r\n", "文字コード"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFileBytes(dir.File("h.zai"), c.bytes);
        // Put back for every case, because a refused file normally empties the members and the
        // next count would then prove nothing.
        MemberSet(kind::kColm, 1, 1, Rec(5.0f, 5.0f));
        std::string error;
        EXPECT_EQ(ZaiFileRead(dir.File("h.zai"), &error), -1);
        // Text that cannot be decoded is refused before the model is cleared, so the column
        // survives in that case alone.
        EXPECT_EQ(MemberCount(kind::kColm, 1), std::string(c.name) == "not CP932" ? 1 : 0);
        EXPECT_EQ(gene().Project(), "元の邸");
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
}

// With -1 as second argument the file is imported: success gives -1, takes over the file name and
// marks the document as modified. Failure gives 0, shows one message and keeps the old name.
TEST_F(ZaiImportTest, ImportThroughTheDocumentSetsItsFileOrSaysWhy) {
    doc->FileName("/old/plan.zah");
    EXPECT_EQ(ProjectFileNameSet(Zai("bad_number.zai"), -1), 0);
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    const std::string& text = platform.messages->asked()[0].text;
    // rfind with position 0 matches at the very start only, so the fixed sentence must come first
    // and the reader's own error after it.
    EXPECT_EQ(text.rfind("データの読み込みに失敗しました。\r\n", 0), 0u) << text;
    EXPECT_NE(text.find("3 行目"), std::string::npos) << text;
    EXPECT_EQ(doc->FileName(), "/old/plan.zah");

    EXPECT_EQ(ProjectFileNameSet(Zai("good.zai"), -1), -1);
    EXPECT_EQ(doc->FileName(), Zai("good.zai"));
    EXPECT_NE(doc->Modify(), 0);

    EXPECT_EQ(ProjectFileNameSet("", -1), -1);
    // With 0 as second argument the name is taken over without an import, so the path need not
    // exist.
    EXPECT_EQ(ProjectFileNameSet("/new/name.vqh", 0), -1);
    EXPECT_EQ(doc->FileName(), "/new/name.vqh");
}

TEST_F(ZaiImportTest, ProjectFileGivesOnlyItsMemberPart) {
    MemberSet(kind::kColm, 1, 1, Rec(1.82f, 2.73f));
    // The title names another house, so the project name check below fails if more than the member
    // part is taken from the file.
    std::string text = "VQWOOD =VQWOOD\r\nTOPPAGE =別の邸,,,\r\n";
    ASSERT_TRUE(MemberDataSave(text));
    const std::string path = dir.File("other.VQH");
    WriteFileBytes(path, text);
    // Empties the model, so the column found afterwards can only come from the file.
    ModelInit(-1);

    EXPECT_EQ(OldDataImport(path), -1);
    EXPECT_FLOAT_EQ(Get(kind::kColm, 1, 1).x1, 1.82f);
    EXPECT_EQ(gene().Project(), "元の邸");
    EXPECT_EQ(doc->FileName(), path);

    EXPECT_EQ(OldDataImport(dir.File("x.txt")), 0);

    // Without a path the user picks a ".zai" file.
    platform.fileDialogs->QueueAnswer(Zai("good.zai"));
    EXPECT_EQ(OldDataImport(""), -1);
    EXPECT_EQ(platform.fileDialogs->asked().at(0).filter, kFilterOldWall);
    EXPECT_EQ(platform.fileDialogs->asked().at(0).initialDir, dir.path());
    // An empty answer stands for a cancelled file dialog, which ends the import with 0.
    platform.fileDialogs->QueueAnswer(std::nullopt);
    EXPECT_EQ(OldDataImport(""), 0);
}

}  // namespace
}  // namespace zel::test
