// The shipped two-storey sample changed by one line: a value the general
// items' dialog would refuse stops the data checks and the calculation by
// name; the roof kind and the roof finish are compared.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../project/project_fixture.h"
#include "common/app_folders.h"
#include "common/vqerror.h"
#include "document/calc_data_check.h"
#include "document/design_value_check.h"
#include "document/file_field_rules.h"
#include "document/load_context.h"
#include "document/project_open.h"
#include "loads/input_checks.h"
#include "loads/work_files.h"
#include "member_builders.h"
#include "model/wooddata.h"
#include "platform/encoding.h"
#include "project/vqgene.h"
#include "sample_change_fixture.h"

namespace zel::test {
namespace {

class DesignValueCheckTest : public SampleChangeTest {};

struct DesignValueLine {
    const char* from;
    const char* to;
    const char* finding;
};

// One line of the file each, and the finding it must give.
const DesignValueLine kDesignValueLines[] = {
    {"EZONE =一般地域,1,1,0.2", "EZONE =一般地域,1,1,0",
     "標準せん断力係数 Co が範囲外です (0 : 0.2～1.0)"},
    {"HEIGHT =0.4,2.9,2.8", "HEIGHT =0.4,0,2.8", "1階 階高が範囲外です (0 : 1.0～5.0)"},
    {"HEIGHT =0.4,2.9,2.8", "HEIGHT =0.4,2.9,5.5", "2階 階高が範囲外です (5.5 : 1.0～5.0)"},
    {"HEIGHT =0.4,2.9,2.8", "HEIGHT =0,2.9,2.8", "土台天端高さが範囲外です (0 : 0 を超え 5 以下)"},
    // The storey-1 beam depth of the column data as deep as the storey:
    // 2.9 - 2.9 leaves no column.
    {"VQCOLM =すぎ 無等級,120,120,べいまつ 無等級,,30,90,0.000,1.820,0.900,0.000,2.730,0.900",
     "VQCOLM =すぎ 無等級,120,120,べいまつ 無等級,,30,90,2.900,1.820,0.900,0.000,2.730,0.900",
     "1階 柱の長さ (階高 - 梁せい) が範囲外です (0 : 0 を超える値)"},
    {"WZONE =Ⅲ,3,34,50", "WZONE =Ⅲ,3,0,50",
     "基準風速 Vo が範囲外です (0 : 30,32,34,36,38,40,42,44,46)"},
    {"WZONE =Ⅲ,3,34,50", "WZONE =Ⅲ,0,34,50", "地表面粗度区分が範囲外です (0 : 1,2,3,4)"},
    {"WZONE =Ⅲ,3,34,50", "WZONE =Ⅲ,3,34,0.6",
     "風圧力に対する所要壁量が範囲外です (0.6 : 50～1000)"},
    {"SZONE =0,0,20,0,70,35,1", "SZONE =1,0,20,0,70,35,1",
     "積雪荷重 (積雪量 × 単位重量) が範囲外です (0 : 0 を超える値)"},
    {"SZONE =0,0,20,0,70,35,1", "SZONE =1,100,20,1,70,35,1",
     "積雪の単位重量が範囲外です (20 : 30～100)"},
    {"CALCKANAMONO =1,0.5,0.8,1,0", "CALCKANAMONO =1,0,0.8,1,0",
     "その他柱 β が範囲外です (0 : 0.5～1.0)"},
    {"STRUCT =専用住宅,2,0,0.91,0.4", "STRUCT =専用住宅,2,0,1.5,0.4",
     "ﾓｼﾞｭｰﾙが範囲外です (1.5 : 0.8～1.2)"},
};

TEST_F(DesignValueCheckTest, SampleAsShippedHasNoFinding) {
    ASSERT_EQ(ProjectOpenFile(std::string(ZEL_TEST_DATA) + "/../../sample/sample_2.vqh"), -1);
    EXPECT_TRUE(DesignValueFindings(*Document()).empty());
    EXPECT_TRUE(DesignValueNotices(*Document()).empty());
}

// The value check and the text a test looks at write the general items
// as a save would; neither is a save. A changed design condition (set as
// its dialog sets it) stays marked changed for the ending question, and a
// project without a change stays unchanged.
TEST_F(DesignValueCheckTest, LookingAtTheValuesLeavesTheChangeMark) {
    ASSERT_EQ(ProjectOpenFile(std::string(ZEL_TEST_DATA) + "/../../sample/sample_2.vqh"), -1);
    VQdezeDado& doc = *Document();
    doc.AllClassModify(0);
    ASSERT_EQ(doc.AllClassModify(), 0);
    EXPECT_TRUE(DesignValueFindings(doc).empty());
    EXPECT_FALSE(doc.StoredText().empty());
    EXPECT_EQ(doc.AllClassModify(), 0);

    doc.Gene()->SnowHeight(doc.Gene()->SnowHeight() + 10.0f);
    ASSERT_EQ(doc.AllClassModify(), -1);
    EXPECT_TRUE(DesignValueFindings(doc).empty());
    EXPECT_EQ(doc.AllClassModify(), -1);
    EXPECT_FALSE(doc.StoredText().empty());
    EXPECT_EQ(doc.AllClassModify(), -1);
}

// Each door a calculation or a print passes: the data check of the
// calculation and print commands, the pre-calculation check of the chain
// and of the print dialog, and the chain itself, which stops with a fatal
// finding before anything is worked out.
TEST_F(DesignValueCheckTest, RefusedFileValueStopsEveryDoorByName) {
    for (const DesignValueLine& c : kDesignValueLines) {
        SCOPED_TRACE(c.to);
        OpenChanged(c.from, c.to);
        ExpectStoppedAtEveryDoor(c.finding);
        DocumentSet(nullptr);
    }
}

TEST_F(DesignValueCheckTest, RoofKindAgainstTheRoofFinish) {
    // The sample's roof is heavy, as its finish: silent. Set light, it is told.
    OpenChanged("YANE =4.000,2.000,0.942", "YANE =4.000,1.000,0.942");
    EXPECT_EQ(DesignValueNotices(*Document()),
              std::vector<std::string>{
                  "屋根仕上げ 瓦ぶき(ふき土なし) は重い屋根ですが、壁量は軽い屋根で計算しています。"
                  "一般事項設定の「規模 構造」で確認してください。"});
    // The stored kind stays as the user set it.
    EXPECT_EQ(Document()->Gene()->YaneKind(), 1);
    // A light finish under a heavy roof, the other way round.
    DocumentSet(nullptr);
    OpenChanged("ROOF =瓦ぶき(ふき土なし),640,640,640,0,,2", "ROOF =金属板ぶき,200,200,200,0,,1");
    EXPECT_EQ(DesignValueNotices(*Document()),
              std::vector<std::string>{
                  "屋根仕上げ 金属板ぶき は軽い屋根ですが、壁量は重い屋根で計算しています。"
                  "一般事項設定の「規模 構造」で確認してください。"});
    // Told, never refused: the data check passes it.
    EXPECT_TRUE(DesignValueFindings(*Document()).empty());
}

// The notices reach the findings of the combined run, each once and as a
// finding of its own; the run is not stopped by them.
TEST_F(DesignValueCheckTest, NoticesGoWithTheRunThatEnds) {
    OpenChanged("YANE =4.000,2.000,0.942", "YANE =4.000,1.000,0.942");
    Document()->Gene()->FinishRoof().Add("金属板ぶき,0,0,0,0,,1");
    const int16_t light = Document()->Gene()->FinishRoof().Count();
    // The second roof of the sample on the new finish.
    MemberSet(kind::kRoof, 3, 2, Rec(1.82f, 4.55f, 9.1f, 7.28f, light));
    const std::vector<std::string> notices = DesignValueNotices(*Document());
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[1],
              "屋根仕上げ 金属板ぶき は重量が 0 のまま使われています。"
              "一般事項設定の「仕上げ・荷重」で確認してください。");
    ErrJobStart();
    Document()->CalcAll(4, -1, 0);
    const std::string told = ErrCollector()->WarningError();
    EXPECT_EQ(ErrCollector()->VQ_FatalError(), "");
    EXPECT_NE(ErrCollector()->AnsMsg().find("軸力・金物一貫計算は 正常に 終了しました"),
              std::string::npos)
        << told;
    for (const std::string& n : notices) {
        const size_t at = told.find(n);
        EXPECT_NE(at, std::string::npos) << n << "\n" << told;
        EXPECT_EQ(told.find(n, at + 1), std::string::npos) << n;
    }
    ErrCollectorResetForTest();
}

// A roof finish whose weights are all 0 (the roof list takes 0) is
// calculated, with a notice; a balcony finish in use (its list refuses 0)
// is refused. Rows no member names are not looked at.
TEST_F(DesignValueCheckTest, FinishWeightsOfZero) {
    OpenChanged("ROOF =瓦ぶき(ふき土なし),640,640,640,0,,2", "ROOF =瓦ぶき(ふき土なし),0,0,0,0,,2");
    EXPECT_TRUE(DesignValueFindings(*Document()).empty());
    EXPECT_EQ(
        DesignValueNotices(*Document()),
        std::vector<std::string>{"屋根仕上げ 瓦ぶき(ふき土なし) は重量が 0 のまま使われています。"
                                 "一般事項設定の「仕上げ・荷重」で確認してください。"});
    VQGene& g = *Document()->Gene();
    g.FinishBalc().Add("ﾊﾞﾙｺﾆｰA,0,600,600,1,,0");
    EXPECT_TRUE(DesignValueFindings(*Document()).empty());
    Put(kind::kEbalc, 2, {Rec(1, 1, 2, 2, g.FinishBalc().Count())});
    EXPECT_EQ(DesignValueFindings(*Document()),
              std::vector<std::string>{
                  "ﾊﾞﾙｺﾆｰ仕上げ ﾊﾞﾙｺﾆｰA の床用重量が範囲外です (0 : 0 を超え 30000 以下)"});
}

// The walk reads the saved lines of the keys it needs alone. Against the
// values each entry lists from the whole saved text, for every house the
// tests and the samples hold: with bounds that refuse every value, the
// walk tells each listed value, in table order, named as the list names it.
TEST_F(DesignValueCheckTest, WalkTellsEverySavedValueTheListsHold) {
    FileFieldEntries refuseAll;
    for (const FileFieldEntry& e : FileFieldTable()) {
        if (e.why != FieldWhy::kRule || e.told || e.rule || e.values || e.key.ends_with("-F"))
            continue;
        FileFieldEntry r = e;
        r.bounds = {1, 0, false, false};
        refuseAll.push_back(r);
    }
    ASSERT_GT(refuseAll.size(), 20u);
    std::vector<std::string> houses;
    for (const char* folder : {"/../../sample", ""})
        for (const auto& f :
             std::filesystem::recursive_directory_iterator(std::string(ZEL_TEST_DATA) + folder))
            if (f.path().extension() == ".vqh") houses.push_back(f.path().string());
    std::sort(houses.begin(), houses.end());
    int opened = 0, rowsAfterTheFirst = 0;
    for (const std::string& house : houses) {
        SCOPED_TRACE(house);
        if (ProjectOpenFile(house) != -1) continue;
        ++opened;
        std::vector<std::string> listed;
        for (const FileFieldEntry& e : refuseAll) {
            FileFieldValues values;
            FileFieldValuesOf(e, *Document(), values);
            const DesignRule rule = FileFieldRule(e, *Document(), 0);
            for (const FileFieldValue& v : values) {
                rowsAfterTheFirst += v.name.find("件目)") != std::string::npos;
                DesignRule named = rule;
                named.name = v.name;
                const std::string f = v.shown.empty() ? named.Finding(v.value, v.storey)
                                                      : named.Finding(v.shown, v.storey);
                if (std::find(listed.begin(), listed.end(), f) == listed.end()) listed.push_back(f);
            }
        }
        EXPECT_EQ(DesignValueFindings(*Document(), refuseAll), listed);
        DocumentSet(nullptr);
    }
    EXPECT_GE(opened, 2);
    // Lists of several rows were among them.
    EXPECT_GT(rowsAfterTheFirst, 0);
}

}  // namespace
}  // namespace zel::test
