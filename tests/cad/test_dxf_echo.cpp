// The echo-back: the whole member model written level by level as one DXF
// drawing, and read back by an independent reader.
#include <gtest/gtest.h>

#include "common/apptype.h"
#include "document/project_open.h"
#include "document/vqdezedado.h"
#include "dxf_check.h"
#include "dxf_fixture.h"
#include "model/model_store.h"

namespace zel::test {
namespace {

namespace fs = std::filesystem;

using DxfEchoTest = DxfTest;

// The layers of a written file's LAYER table, in table order.
std::vector<std::string> TabledLayers(const std::string& bytes) {
    // Collects names from table entries up to the LAYER table's ENDTAB. The group 70 in the search
    // text belongs to the table head, which tells it from a single LAYER entry. When no further
    // entry is found, find gives npos, which is not below end, so the loop stops.
    std::vector<std::string> names;
    const size_t end = bytes.find("  0\r\nENDTAB", bytes.find("  2\r\nLAYER\r\n 70"));
    for (size_t at = bytes.find("  0\r\nLAYER\r\n  2\r\n"); at < end;
         at = bytes.find("  0\r\nLAYER\r\n  2\r\n", at + 1)) {
        // The marker is 17 bytes long: 5 for "  0" with its line end, 7 for LAYER and 5 for "  2".
        // The name starts right behind it and runs to the next line end.
        const size_t b = at + 17;
        names.push_back(bytes.substr(b, bytes.find("\r\n", b) - b));
    }
    return names;
}

// With 2 storeys the written levels are 1 to 3, since the roof level counts as one more. Records
// are in metres and the file in millimetres, so 1.82 must appear as 1820.
TEST_F(DxfEchoTest, TwoStoreyModelIsWrittenLevelByLevel) {
    gModel.StoreyCount = 2;
    // The middle record, with x at 9999, stands for a deleted column. It must leave no trace,
    // which the search for 9999000 (9999 m in mm) checks further down.
    Put(kind::kColm, 1, {Rec(1.82f, 3.64f), Rec(9999, 1), Rec(3.64f, 3.64f)});
    Put(kind::kColm, 2, {Rec(1.82f, 3.64f)});
    Put(kind::kGird, 2, {Rec(1.82f, 3.64f, 3.64f, 3.64f)});
    Put(kind::kGird, 3, {Rec(1.82f, 3.64f, 3.64f, 3.64f)});
    Put(kind::kGird, 4, {Rec(1.82f, 3.64f, 3.64f, 3.64f)});  // above the roof level
    Put(kind::kTuka, 3, {Rec(2.73f, 3.64f)});
    Put(kind::kWall, 1, {Rec(1.82f, 3.64f, 1.82f, 5.46f)});
    Put(kind::kEwall, 1, {Rec(1.82f, 3.64f, 3.64f, 3.64f)});
    Put(kind::kFlor, 2, {Rec(1.82f, 3.64f, 3.64f, 5.46f)});
    MemberArrayRedim(kind::kMoya, 4);  // an array without members
    VQDxf d;
    const std::string file = dir.File("echo.dxf");
    ASSERT_EQ(d.VQDataBackOut(file), 0);
    EXPECT_TRUE(Asked().empty());
    EXPECT_FALSE(fs::exists(EntitiesFile()));
    const std::string bytes = ReadFileBytes(file);

    // The column at (1.82, 3.64) m, with the standard pen of columns.
    EXPECT_NE(bytes.find("  0\r\nCIRCLE\r\n  8\r\nHASIRA-1\r\n  6\r\nCONTINUOUS\r\n 62\r\n 1 \r\n"
                         " 10\r\n 1820 \r\n 20\r\n 3640 \r\n 40\r\n 100 \r\n"),
              std::string::npos);
    // The ground floor: a dashed-dot line of colour 3 from corner to corner.
    EXPECT_NE(bytes.find("  0\r\nLINE\r\n  8\r\nYUKA-2\r\n  6\r\nDASHDOT\r\n 62\r\n 3 \r\n 10\r\n"
                         " 1820 \r\n 20\r\n 3640 \r\n 11\r\n 3640 \r\n 21\r\n 5460 \r\n"),
              std::string::npos);
    // Levels 1 to 3 in order, each kind in the order of the echo-back; no
    // layer for kinds without members.
    EXPECT_EQ(TabledLayers(bytes),
              (std::vector<std::string>{"HASIRA-1", "KABE-1", "EWALL-1", "HASIRA-2", "HARI-2",
                                        "YUKA-2", "HARI-3", "TUKA-3"}));
    EXPECT_NE(bytes.find("$CLAYER\r\n  8\r\nHASIRA-1\r\n"), std::string::npos);
    EXPECT_EQ(bytes.find("HARI-4"), std::string::npos);
    EXPECT_EQ(bytes.find("MOYA"), std::string::npos);
    EXPECT_EQ(bytes.find(" 9999000 "), std::string::npos) << "a deleted column was written";

    // Nine entities: two columns, a wall and a bearing line on level 1, a column, a beam and a
    // floor on level 2, a beam and a strut on level 3. The deleted column and the level 4 beam are
    // not among them.
    const DxfReadBack r = ExpectEzdxfReads(file, 9);
    if (!r.ok) return;
    std::vector<std::string> layers;
    for (const DxfEntityRead& e : r.entities) layers.push_back(e.layer);
    EXPECT_EQ(layers,
              (std::vector<std::string>{"HASIRA-1", "HASIRA-1", "KABE-1", "EWALL-1", "HASIRA-2",
                                        "HARI-2", "YUKA-2", "HARI-3", "TUKA-3"}));
    // The strut is the last kind written on the last level, so it closes the entity list.
    const DxfEntityRead& strut = r.entities.back();
    EXPECT_EQ(strut.type, "CIRCLE");
    EXPECT_EQ(strut.linetype, "CONTINUOUS");
    EXPECT_EQ(strut.color, 3);
    // A circle reads back as x, y and radius. The size has to be asserted before the three values
    // are indexed.
    ASSERT_EQ(strut.at.size(), 3u);
    EXPECT_NEAR(strut.at[0], 2730, 1e-3);
    EXPECT_NEAR(strut.at[1], 3640, 1e-3);
    EXPECT_EQ(strut.at[2], 100);
    // Index 2 is the wall, after the two columns of level 1.
    EXPECT_EQ(r.entities[2].linetype, "DASHED");
    EXPECT_EQ(r.entities[2].color, 7);
}

// Three storeys give levels 1 to 4. Columns exist on 1 to 3 and the beam and ridge on 4, so five
// entities are expected, with the level 4 layers last.
TEST_F(DxfEchoTest, LevelsBeyondAKindsRangeAreNotWritten) {
    gModel.StoreyCount = 3;
    for (int level = 1; level <= 3; ++level) Put(kind::kColm, level, {Rec(1, 1)});
    Put(kind::kGird, 4, {Rec(1, 1, 2, 1)});
    Put(kind::kMune, 4, {Rec(1, 1, 2, 1)});
    VQDxf d;
    const std::string file = dir.File("echo.dxf");
    ASSERT_EQ(d.VQDataBackOut(file), 0);
    EXPECT_EQ(TabledLayers(ReadFileBytes(file)),
              (std::vector<std::string>{"HASIRA-1", "HASIRA-2", "HASIRA-3", "HARI-4", "MUNE-4"}));
    ExpectEzdxfReads(file, 5);
}

TEST_F(DxfEchoTest, EmptyModelGivesAnEmptyLayerTable) {
    gModel.StoreyCount = 2;
    VQDxf d;
    const std::string file = dir.File("echo.dxf");
    ASSERT_EQ(d.VQDataBackOut(file), 0);
    const std::string bytes = ReadFileBytes(file);
    // Even without layers the table keeps its head with a 70 value of 1, followed directly by
    // ENDTAB, and $CLAYER carries an empty name.
    EXPECT_NE(bytes.find("  2\r\nLAYER\r\n 70\r\n 1\r\n  0\r\nENDTAB\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("$CLAYER\r\n  8\r\n\r\n"), std::string::npos);
    EXPECT_TRUE(bytes.ends_with(
        "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nENDSEC\r\n 0 \r\nEOF\r\n\r\n"));
    ExpectEzdxfReads(file, 0);
}

TEST_F(DxfEchoTest, EmptyNameWritesNothing) {
    gModel.StoreyCount = 1;
    Put(kind::kColm, 1, {Rec(1, 1)});
    VQDxf d;
    // The writer returns 0 on success and -1 here. No box is shown, and the work folder must hold
    // no leftover from a started write.
    EXPECT_EQ(d.VQDataBackOut(""), -1);
    EXPECT_TRUE(Asked().empty());
    EXPECT_TRUE(fs::is_empty(dir.File("work")));
}

TEST_F(DxfEchoTest, SecondEchoBackOverwritesTheFirst) {
    gModel.StoreyCount = 1;
    Put(kind::kColm, 1, {Rec(1, 1), Rec(2, 1)});
    const std::string file = dir.File("dxfecho.dxf");
    ASSERT_EQ(VQDxf().VQDataBackOut(file), 0);
    Put(kind::kColm, 1, {Rec(3, 1)});
    // Record 2 is set to zeros, and the expected count of one entity shows that such a record is
    // not drawn.
    MemberSet(kind::kColm, 1, 2, Rec(0, 0));
    ASSERT_EQ(VQDxf().VQDataBackOut(file), 0);
    const std::string bytes = ReadFileBytes(file);
    EXPECT_NE(bytes.find(" 10\r\n 3000 \r\n"), std::string::npos);
    EXPECT_EQ(bytes.find(" 10\r\n 2000 \r\n"), std::string::npos);
    ExpectEzdxfReads(file, 1);
}

TEST_F(DxfEchoTest, PensComeFromTheSettings) {
    gModel.StoreyCount = 1;
    Put(kind::kColm, 1, {Rec(1, 1)});
    Put(kind::kGird, 1, {Rec(1, 1, 2, 1)});
    Put(kind::kEwall, 1, {Rec(1, 1, 2, 1)});
    VQDxf d;
    // The pen of kind 1 is set again after the reset because the reset drops it. The colour 30
    // given to number 4 before the reset still shows in the result, so the reset leaves the
    // colours alone.
    d.MemberLine(1, 204);
    d.Color(4, 30);
    d.MemberLineReSet();
    d.MemberLine(1, 204);
    const std::string file = dir.File("pens.dxf");
    ASSERT_EQ(d.VQDataBackOut(file), 0);
    const std::string bytes = ReadFileBytes(file);
    // Kinds without a pen are written with neither line type nor colour.
    EXPECT_NE(bytes.find("  8\r\nHARI-1\r\n 10\r\n"), std::string::npos);
    const DxfReadBack r = ExpectEzdxfReads(file, 3);
    if (!r.ok) return;
    EXPECT_EQ(r.entities[0].linetype, "DASHED");
    EXPECT_EQ(r.entities[0].color, 30);

    // After a drawing read of a wall-quantity type the framing is left out.
    d.WallQuantityFlag(true);
    // The same object and model are written again, so the missing HARI-1 layer can come only from
    // the flag.
    ASSERT_EQ(d.VQDataBackOut(file), 0);
    EXPECT_EQ(TabledLayers(ReadFileBytes(file)), (std::vector<std::string>{"HASIRA-1", "EWALL-1"}));
}

// The sample house the program ships, opened as the program opens it.
TEST_F(DxfEchoTest, SampleHouseReadsBackInAnIndependentReader) {
    // Opening a project can change this global, so its value is kept here and put back at the end,
    // together with dropping the document.
    const int16_t type = CurrentAppType;
    ASSERT_EQ(ProjectOpenFile(std::string(ZEL_TEST_DATA) + "/../../sample/sample_2.vqh"), -1);
    ASSERT_EQ(gModel.StoreyCount, 2);
    // The expected count is taken from the model itself, over the levels 1 to 3 of a two-storey
    // house and within the level range of each kind.
    size_t members = 0;
    for (int level = 1; level <= 3; ++level)
        for (int k : {1, 2, 3, 20, 21, 22, 12, 13, 6, 7, 17, 18, 19, 10, 4, 5, 11})
            if (MemberKindInfoOf(k).levelLo <= level && level <= MemberKindInfoOf(k).levelHi)
                members += static_cast<size_t>(MemberCount(k, level));
    // Guards against a sample that opened nearly empty, for which the comparison with the file
    // would prove little.
    EXPECT_GT(members, 50u);
    const std::string file = dir.File("dxfecho.dxf");
    EXPECT_EQ(VQDxf().VQDataBackOut(file), 0);
    const DxfReadBack r = ExpectEzdxfReads(file, members);
    EXPECT_TRUE(r.HasLayer("HASIRA-1"));
    EXPECT_TRUE(r.HasLayer("HARI-2"));
    DocumentSet(nullptr);
    CurrentAppType = type;
}

}  // namespace
}  // namespace zel::test
