#include <gtest/gtest.h>

#include "common/app_folders.h"
#include "materials/vqdatabase.h"
#include "platform/encoding.h"
#include "test_support.h"

namespace zel {
namespace {

TEST(ConnectionData, NewDatabaseHoldsTheDefaultRows) {
    VQdatabase db;
    EXPECT_EQ(db.MenzaiDataCount(), 13);
    EXPECT_EQ(db.NedaDataCount(), 3);
    EXPECT_EQ(db.HiutiDataCount(), 4);
    EXPECT_EQ(db.NedaData(2), "1E+10,1E+10,1E+10,1E+10,1E+10,1E+10");
    EXPECT_EQ(db.MenzaiData(6), "4800,0.21,1.53,980,137200,9.5");
    EXPECT_EQ(db.HiutiData(3), "93500,0.01,0.039,75,939");
    EXPECT_EQ(db.MenzaiDataName(13), "");
    EXPECT_EQ(db.DesignersCount(), 0);
    EXPECT_EQ(db.OfficeCount(), 0);
}

TEST(ConnectionData, BoardAndNailParts) {
    VQdatabase db;
    EXPECT_EQ(db.MemzaiKugi(8), "ﾎﾞｰﾄﾞﾋﾞｽ L=38");
    EXPECT_EQ(db.MemzaiName(8), "石こうボード 12mm ");
    EXPECT_EQ(db.MemzaiKugi(0), "N50");
    db.SetMenzaiDataName(0, "名前だけ");
    EXPECT_EQ(db.MemzaiName(0), "名前だけ");
    EXPECT_EQ(db.MemzaiKugi(0), "");
}

TEST(ConnectionData, ValueTextsAndRows) {
    VQdatabase db;
    EXPECT_EQ(db.SetNedaData(0, "1,2,3"), ValueTextStatus::kIgnored);
    EXPECT_EQ(db.SetNedaData(0, "1,2,3,4,5,x"), ValueTextStatus::kNotNumber);
    EXPECT_EQ(db.NedaData(0), "21.6,0.082,0.37,35.9,0.15,0.55");
    EXPECT_EQ(db.SetNedaData(0, "1,2,3,4,5,6"), ValueTextStatus::kSet);
    EXPECT_EQ(db.NedaData(0), "1,2,3,4,5,6");
    EXPECT_EQ(db.Modify(), 0);  // the editor marks its own changes
    // Add fills the highest row with an empty name before growing.
    db.SetHiutiDataName(1, "");
    db.SetHiutiDataName(2, "");
    db.HiutiAdd("新", "1,2,3,4,5");
    EXPECT_EQ(db.HiutiDataName(2), "新");
    EXPECT_EQ(db.HiutiDataCount(), 4);
    db.HiutiDel(1);
    EXPECT_EQ(db.HiutiDataCount(), 3);
    EXPECT_EQ(db.HiutiDataName(1), "新");
}

// Rows keep the index the file gives them: a row with an empty name must
// not let the later rows move up, or a read and a save would hand their
// values to other names.
TEST(ConnectionData, FileRowsKeepTheirIndex) {
    AppFoldersReset();
    test::ScriptedPlatform platform;
    test::TempDir dir;
    const std::string file = dir.File("c.vdb");
    const std::string text =
        "Database = Database\r\nMEMO = c\r\n"
        "NEDATARUKIDATA =0,零,1,1,1,1,1,1\r\n =5,五,5,5,5,5,5,5\r\n =3,三,3,3,3,3,3,3\r\n"
        " =-1,負,9,9,9,9,9,9\r\n =no second comma\r\n"
        "DESIGNER =設計 一郎,1級\r\n =設計 二郎,2級\r\n";
    test::WriteFileBytes(file, Utf8ToCp932(text).text);
    VQdatabase db;
    db.SetFileName(file);
    ASSERT_TRUE(db.Read());
    ASSERT_EQ(db.NedaDataCount(), 6);
    EXPECT_EQ(db.NedaDataName(5), "五");
    EXPECT_EQ(db.NedaDataName(3), "三");
    EXPECT_EQ(db.NedaData(3), "3,3,3,3,3,3");
    EXPECT_EQ(db.NedaDataName(4), "");
    EXPECT_EQ(db.NedaData(4), "0,0,0,0,0,0");
    // No MENZAIDATA line: only row 0 of the table stays.
    ASSERT_EQ(db.MenzaiDataCount(), 1);
    EXPECT_EQ(db.MenzaiDataName(0), "構造用合板 ﾗﾜﾝ 9mm    N50");

    EXPECT_EQ(db.DesignersCount(), 2);
    db.SetDesigner(1, "設計 一郎,2級");
    EXPECT_EQ(db.DesignersCount(), 2);
    EXPECT_EQ(db.Designer(1), "設計 一郎,2級");
    EXPECT_EQ(db.DesignersAdd("設計 二郎,2級"), 0);
    EXPECT_EQ(db.DesignersAdd(""), 0);
    EXPECT_EQ(db.DesignersAdd("設計 三郎,1級"), 3);
    EXPECT_EQ(db.DesignersDel("二郎"), 2);
    EXPECT_EQ(db.Designer(2), "設計 三郎,1級");
    EXPECT_EQ(db.DesignersDel("誰もいない"), 2);
    {
        // a whole name wins over an earlier record that merely holds it
        VQdatabase named;
        named.DesignersAdd("ABCD,1,東京都,1");
        named.DesignersAdd("ABC,2,大阪府,2");
        named.DesignersAdd("XYZ,0,京都府,3");
        EXPECT_EQ(named.DesignersDel("abc"), 2);
        EXPECT_EQ(named.Designer(1), "ABCD,1,東京都,1");
        EXPECT_EQ(named.DesignerRemove(2), 1);
        EXPECT_EQ(named.Designer(1), "ABCD,1,東京都,1");
        EXPECT_EQ(named.DesignerRemove(9), 1);
    }
    EXPECT_EQ(db.OfficeAdd("事務所A,1"), 1);
    EXPECT_EQ(db.OfficeAdd("事務所B,2"), 1);
    EXPECT_EQ(db.Office(1), "事務所B,2");
    EXPECT_EQ(db.OfficeAdd(""), 0);
    EXPECT_EQ(db.OfficeDel("x"), 1);
    EXPECT_EQ(db.OfficeName(), "");

    // An empty name in the middle stays where it is through save and read.
    db.SetNedaDataName(1, "壱");
    db.SetNedaData(1, "1,1,1,1,1,1");
    db.SetNedaDataName(2, "");
    std::string saved = dir.File("saved.vdb");
    ASSERT_TRUE(db.Save(saved));
    VQdatabase back;
    back.SetFileName(saved);
    ASSERT_TRUE(back.Read());
    ASSERT_EQ(back.NedaDataCount(), 6);
    for (int16_t n = 0; n < 6; ++n) {
        EXPECT_EQ(back.NedaDataName(n), db.NedaDataName(n)) << n;
        EXPECT_EQ(back.NedaData(n), db.NedaData(n)) << n;
    }
    std::string again = dir.File("again.vdb");
    ASSERT_TRUE(back.Save(again));
    EXPECT_EQ(test::ReadFileBytes(again), test::ReadFileBytes(saved));

    std::string out;
    db.DesignersSave(out);
    db.OfficeSave(out);
    EXPECT_EQ(out, "DESIGNER =設計 一郎,2級\r\n =設計 三郎,1級\r\nOFFICE =\r\n");
}

}  // namespace
}  // namespace zel
