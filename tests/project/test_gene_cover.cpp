// Designer and office records, the cover designer block, the design-policy
// line breaks, the beam-table file list and the named unit-weight sets.
#include <gtest/gtest.h>

#include "common/progfolder.h"
#include "project/gene_cover.h"
#include "project/weight_sets.h"
#include "project_fixture.h"

namespace zel {
namespace {

using test::ProjectTest;

TEST(GeneCover, DesignerListComparesWholeNames) {
    VQdatabase db;
    db.DesignersAdd("ABCD,0,国土交通大臣,1");
    db.DesignersAdd("ABC,1,東京都,2");
    db.DesignersAdd("ABCD,0,国土交通大臣,3");  // the same name again
    const auto entries = DesignerListEntries("", &db);
    // Three records give two names after the blank entry. ABC is kept although ABCD begins with
    // it, while the second ABCD is dropped.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, "空白");
    EXPECT_EQ(entries[0].data, -1);
    EXPECT_EQ(entries[1].name, "ABCD");
    EXPECT_EQ(entries[2].name, "ABC");
    // The data value is the record's number in the database, counted from 1; the blank entry has
    // -1.
    EXPECT_EQ(entries[2].data, 2);

    // The project's own designer comes right after the blank entry with data 0, and the database
    // record of the same name is not listed a second time.
    const auto own = DesignerListEntries("ABC,( 2級 )建築士,東京都,2", &db);
    ASSERT_EQ(own.size(), 3u);
    EXPECT_EQ(own[1].name, "ABC");
    EXPECT_EQ(own[1].data, 0);
    EXPECT_EQ(own[2].name, "ABCD");

    db.SetOffice(1, "事務所A,0,東京都知事,1,100,所在地,電話");
    EXPECT_EQ(OfficeListEntries("", &db).back().name, "事務所A");
    // Offices differ from designers here: once the project has an office of its own, the
    // database's offices are left out.
    const auto office = OfficeListEntries("自社,( 1級 )建築士事務所,,,,,", &db);
    ASSERT_EQ(office.size(), 2u);  // the project's office alone
    EXPECT_EQ(office[1].name, "自社");
}

TEST(GeneCover, RecordsKeepTheQualificationAsTextInTheProject) {
    // The licence index is replaced by its text: "0" gives the first licence and "1" the second.
    EXPECT_EQ(
        ProjectRecordOf("設計 太郎", {"設計 太郎", "0", "国土交通大臣", "123"}, kDesignerLicences),
        "設計 太郎,( 1級 )建築士,国土交通大臣,123");
    // The name comes from the first argument, not from the record's own first part, so an edited
    // name wins.
    EXPECT_EQ(ProjectRecordOf("別名", {"設計 太郎", "1", "", "9"}, kDesignerLicences),
              "別名,( 2級 )建築士,,9");
    // The blank entry and an empty name both give an empty record, whatever the other parts hold.
    EXPECT_EQ(ProjectRecordOf("空白", {"設計 太郎", "0", "", ""}, kDesignerLicences), "");
    EXPECT_EQ(ProjectRecordOf("", {"", "0", "", ""}, kDesignerLicences), "");

    // Starts at a value that none of the checks below expects, so a 1 can only have been written
    // by the call.
    int focus = -2;
    EXPECT_EQ(RegistrationRefusal({"名", "-1", "大臣", "1"}, focus, "資格種別選択ください。"),
              "資格種別選択ください。");
    EXPECT_EQ(focus, 1);
    // The focus is the position of the offending part: 1 for the licence, 2 for the authority. The
    // text passed in last is used for the licence alone, so "x" does not appear here.
    EXPECT_EQ(RegistrationRefusal({"名", "0", "", "1"}, focus, "x"), "ﾃﾞｰﾀ必須");
    EXPECT_EQ(focus, 2);
    EXPECT_EQ(RegistrationRefusal({"名", "0", "大臣", "1"}, focus, "x"), "");
}

TEST(GeneCover, DesignerBlockListsWhatIsMissing) {
    DesignerBlockItems b;
    b.name = "設計 太郎";
    b.licence = "( 1級 )建築士";
    // The blanks around the authority must not show up in the finished line.
    b.authority = " 国土交通大臣 ";
    b.number = "123456";
    b.office = "構造設計室";
    b.officeAuthority = "東京都知事";
    b.officeNumber = "12345";
    b.postal = "100-0001";
    b.address = "東京都千代田区1-1";
    b.phone = "03-0000-0000";
    std::vector<std::string> missing;
    EXPECT_EQ(DesignerTextMake(b, missing),
              "構造計算を行った者 : 設計 太郎\r\n"
              "資格　　　　　　　 : ( 1級 )建築士　国土交通大臣登録第 123456 号\r\n"
              "建築士事務所　　　 : 構造設計室\r\n"
              "　　　　　　　　　 : 東京都知事登録第 12345 号\r\n"
              "郵便番号　　　　　 : 100-0001\r\n"
              "所在地　　　　　　 : 東京都千代田区1-1\r\n"
              "電話番号　　　　　 : 03-0000-0000");
    EXPECT_TRUE(missing.empty());

    // The blank entry's name counts as no name at all.
    b.name = "空白";
    b.number.clear();
    b.phone.clear();
    // One missing item is enough to empty the whole block. The missing items are reported in the
    // order of the block's lines, and a missing number is reported as the registration.
    EXPECT_EQ(DesignerTextMake(b, missing), "");
    EXPECT_EQ(missing,
              (std::vector<std::string>{"構造計算を行った者の氏名", "構造計算を行った者の資格登録",
                                        "事務所電話番号"}));
}

TEST(GeneCover, DesignPolicyLinesBreakAfterNinetyBytes) {
    const std::string line(100, 'a');
    // The break is inserted after 90 bytes, leaving 10 for the second line. Shorter lines and
    // breaks that are already there stay as they are.
    EXPECT_EQ(KateiText(line), std::string(90, 'a') + "\r\n" + std::string(10, 'a'));
    EXPECT_EQ(KateiText("短い\r\n行"), "短い\r\n行");
}

TEST(GeneCover, BeamTableFiles) {
    std::string message;
    // The result is the new content of the field. When a path is refused, the old content comes
    // back unchanged and the message tells why.
    std::string field = GirdFileAdd("", "/data/a.vqg", message);
    EXPECT_EQ(field, "/data/a.vqg");
    EXPECT_EQ(GirdFileAdd(field, "/data/a.vqg", message), field);  // kept once
    field = GirdFileAdd(field, "/data/b", message);                // ".vqg" added
    EXPECT_EQ(field, "/data/a.vqg;/data/b.vqg");
    EXPECT_EQ(GirdFileAdd(field, "/data/c.txt", message), field);
    EXPECT_EQ(message, "有効な ﾌｧｲﾙではありません\r\n\r\n *.vqg ﾌｧｲﾙ を選択または作成してください");
    EXPECT_EQ(GirdFileAdd(field, "/data/x,y.vqg", message), field);
    EXPECT_EQ(message, "ｺﾝﾏはﾃﾞｰﾀ区切りに使用されていますので、禁止文字です。");
    // An empty path changes nothing and also clears the message left by the refusal before it.
    EXPECT_EQ(GirdFileAdd(field, "", message), field);
    EXPECT_TRUE(message.empty());

    test::TempDir program;
    SetProgramFolder(program.path());
    // A file below the program folder is stored relative to it, with backslashes, although the
    // path given is absolute and uses slashes.
    EXPECT_EQ(GirdFileAdd("", program.path() + "/database/g.vqg", message),
              "..\\database\\g.vqg");
    // The folder is kept outside this test, so it is emptied again before the temporary directory
    // goes away.
    SetProgramFolder("");
}

class WeightSetsTest : public ProjectTest {};

TEST_F(WeightSetsTest, ProjectEntryShowsTheDefaults) {
    auto doc = NewDocument(1, 2);
    // The roof kind changes the third weight alone: 700 for kind 1 and 950 for kind 2.
    for (int16_t kind : {1, 2}) {
        SCOPED_TRACE(kind);
        VQGene g;
        g.YaneKind(kind);
        WeightSets w;
        w.Read();
        w.ProjectTextSet(g);
        const auto v = w.Show(WeightSets::kProjectEntry);
        std::vector<std::string> shown;
        // A weight without a value would appear as "?" and fail the comparison instead of being
        // read while empty.
        for (const auto& s : v) shown.push_back(s.value_or("?"));
        EXPECT_EQ(shown, (std::vector<std::string>{"1500", "1500", kind == 1 ? "700" : "950", "650",
                                                   "650", "350", "7000", "1"}));
    }
}

TEST_F(WeightSetsTest, AddDeleteAndSave) {
    auto& store = *platform.settings;
    WeightSets w;
    w.Read();
    // The eighth field may stay empty, while an empty fourth one is refused below.
    std::array<std::string, 8> f = {"1", "2", "3", "4", "5", "6", "7", ""};
    int added = 0;
    // The name is checked first; the fields have no gap that matters at this point.
    EXPECT_EQ(w.Add("", f, added), "名称をつけてください");
    f[3].clear();
    EXPECT_EQ(w.Add("A", f, added), "空白データがあります");
    f[3] = "4";
    EXPECT_EQ(w.Add("A", f, added), "");
    EXPECT_EQ(added, 1);
    EXPECT_EQ(w.Add("B", f, added), "");
    EXPECT_EQ(added, 2);
    EXPECT_FALSE(store.Has("Weight", "1"));  // nothing stored before OK
    w.Delete(1);
    const auto entries = w.ListEntries(false);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[1].text, "B");
    // Deleting leaves the numbers of the other sets alone: B is now listed first among the sets
    // but still answers to 2. Only Save() closes the gap and writes it under key 1.
    EXPECT_EQ(entries[1].data, 2);
    EXPECT_EQ(entries[2].data, WeightSets::kFileEntry);
    w.Save();
    EXPECT_EQ(store.Get("Weight", "Count"), "1");
    // The trailing comma is the empty eighth field.
    EXPECT_EQ(store.Get("Weight", "1"), "B,1,2,3,4,5,6,7,");

    // Read back: the easy mode lists the file data only with sets.
    WeightSets again;
    again.Read();
    EXPECT_EQ(again.ListEntries(true).size(), 3u);
    WeightSets none;
    // The count decides how many sets are read; the record stored under key 1 is still there and
    // is ignored.
    store.Save("Weight", "Count", "0");
    none.Read();
    ASSERT_EQ(none.ListEntries(true).size(), 1u);
    EXPECT_EQ(none.ListEntries(true)[0].text, "ﾌﾟﾛｼﾞｪｸﾄ用");
    EXPECT_EQ(none.ListEntries(false).size(), 2u);
}

TEST_F(WeightSetsTest, ShortOrDamagedSourcesFillWhatTheyHave) {
    auto& store = *platform.settings;
    store.Save("Weight", "Count", "2");
    store.Save("Weight", "1", "短い,100,200");
    store.Save("Weight", "2", "");
    store.Save("Weight", "ﾌｧｲﾙﾃﾞｰﾀ", "9,8,7");
    WeightSets w;
    w.Read();
    auto v = w.Show(1);
    EXPECT_EQ(v[0].value_or(""), "100");
    EXPECT_EQ(v[1].value_or(""), "200");
    // A slot the source does not reach has no value, which is not the same as an empty text.
    EXPECT_FALSE(v[2].has_value());
    EXPECT_FALSE(w.Show(2)[0].has_value());  // a damaged (empty) set shows nothing
    v = w.Show(WeightSets::kFileEntry);
    EXPECT_EQ(v[2].value_or(""), "7");
    EXPECT_FALSE(v[3].has_value());

    VQGene g;
    // Text that is no number and an empty field are both passed over, and the fields after them
    // still go to their own weights.
    WeightSets::StoreWeights(g, {"1600", "x", "800", "", "700", "300", "6000", "2"});
    EXPECT_EQ(g.WeightYuka(), 1600);
    EXPECT_EQ(g.WeightBalc(), 1500);  // not a number: skipped
    EXPECT_EQ(g.WeightYane(), 800);
    EXPECT_EQ(g.WeightEWallNo(), 2);
}

// Each field lands in its own weight, in the dialog's order; a field that is
// not a whole 16-bit number after rounding leaves its weight alone.
TEST_F(WeightSetsTest, StoreWeightsPutsEachFieldInItsOwnWeight) {
    VQGene g;
    // Eight different values, so that two swapped fields cannot go unnoticed.
    WeightSets::StoreWeights(g, {"1601", "1602", "803", "604", "605", "306", "6007", "8"});
    const int16_t got[] = {g.WeightYuka(),  g.WeightBalc(),   g.WeightYane(), g.WeightWall(),
                           g.WeightBWall(), g.WeightInWall(), g.WeightEV(),   g.WeightEWallNo()};
    const int16_t want[] = {1601, 1602, 803, 604, 605, 306, 6007, 8};
    for (size_t k = 0; k < 8; ++k) EXPECT_EQ(got[k], want[k]) << "field " << k;

    struct Case {
        const char* text;
        int16_t stored;  // 1601 = left alone
    } const cases[] = {{"2.5", 2},         {"3.5", 4},    {"32767", 32767}, {"32768", 1601},
                       {"-32768", -32768}, {"1e9", 1601}, {"12abc", 1601},  {" ", 1601}};
    for (const Case& c : cases) {
        VQGene h;
        // Puts 1601 in place first, so that a text which is refused can be told from one which is
        // stored.
        WeightSets::StoreWeights(h, {"1601", "", "", "", "", "", "", ""});
        WeightSets::StoreWeights(h, {c.text, "", "", "", "", "", "", ""});
        EXPECT_EQ(h.WeightYuka(), c.stored) << c.text;
    }
}

}  // namespace
}  // namespace zel
