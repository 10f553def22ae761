// Both sides of the data check's rules, each on the shipped two-storey
// sample changed by one line where the rule is live: a value just inside
// passes every door, one just outside stops every door by the item's name.
// The bounds are written out here by hand: the program's own codes and the
// bounds its dialogs and the rules state.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/fileio.h"
#include "common/apptype.h"
#include "common/numrules.h"
#include "document/design_value_check.h"
#include "document/project_open.h"
#include "document/vqdezedado.h"
#include "platform/encoding.h"
#include "project_files.h"
#include "sample_change_fixture.h"
#include "walls/spec_records.h"

namespace zel::test {
namespace {

using FileFieldBoundsTest = SampleChangeTest;

struct BoundRow {
    // Each line replaced by its change (several lines apart by CR LF).
    std::vector<std::pair<std::string, std::string>> lines;
    std::string finding;  // "" passes
};

// The sample's diaphragm list: floors and roofs up to 5.88 kN/m (F7), the
// angle braces up to 1.57 (H1): the 剛 panel's largest pick is 7.45.
const std::string kRigid = "YUKAGOUSEI-F =2,1,1.82,1.82,9.1,7.28,3.92,1,0,0,0,0";
const std::string kLastRow =
    " = H9,3, 0.29,火打ち 鋼製又は木製90x90 平均負担面積5.0㎡以下 梁せい105mm以上 (床倍率0.15)";
const std::string kZone = "EZONE =一般地域,1,1,0.2";
const std::string kSpecialZone = "EZONE =特殊地域,5,1,0.2";
const std::string kSpecial = "EZONESPECIAL =,第3種地盤,1,1,0,0.15,1,,0,0";
const std::string kBrace4 =
    " = 筋かい15x90,1.0,1,1,0,厚さ1.5cm以上で幅9cm以上の木材の筋かい（片筋かい）";
const std::string kCeiling = "F-CEILNG-H = 2.4,2.4";

const std::string kStripKiso = "KISO =1,9,1.5";
const std::string kMatKiso = "KISO =2,9,1.5";
const std::string kMatSizesLine = "KISODIMBETA =0,0,0,0,0";
const std::string kColmLine =
    "VQCOLM =すぎ 無等級,120,120,べいまつ 無等級,,30,90,0.000,1.820,0.900,0.000,2.730,0.900";

// The standard column's B, D and tenon b, d in the sample's VQCOLM line.
std::string ColmLine(const char* b, const char* d, const char* hb, const char* hd) {
    return std::string("VQCOLM =すぎ 無等級,") + b + "," + d + ",べいまつ 無等級,," + hb + "," +
           hd + ",0.000,1.820,0.900,0.000,2.730,0.900";
}
const std::string kStandardJoist = "NEDA =1.820,2140.000,0.303,すぎ 無等級,45,120";
const std::string kJoistCaseLine = "NEDA2 =床根太,1.820,303,2140,45,120,1,すぎ 無等級,0,0";
std::string StandardJoist(const std::string& species) {
    return "NEDA =1.820,2140.000,0.303," + species + ",45,120";
}
std::string Rigid(const char* qa, const char* row, const char* brace) {
    return std::string("YUKAGOUSEI-F =2,1,1.82,1.82,9.1,7.28,") + qa + "," + row + "," + brace +
           ",0,0,0";
}
std::string Brace4(const char* kubun, const char* houkou, const char* board) {
    return std::string(" = 筋かい15x90,1.0,") + kubun + "," + houkou + "," + board +
           ",厚さ1.5cm以上で幅9cm以上の木材の筋かい（片筋かい）";
}

// clang-format off
const BoundRow kBoundRows[] = {
    // ⊿Qa of a floor-rigidity member: 0 to the largest floor and brace picks.
    {{{kRigid, Rigid("7.45", "1", "0")}}, ""},
    {{{kRigid, Rigid("0", "1", "0")}}, ""},
    {{{kRigid, Rigid("7.46", "1", "0")}},
     "2階 床剛性:No.1 の⊿Qa [YUKAGOUSEI-F 7番目] が範囲外です (7.46 : 0.00～7.45)"},
    // A floor of 6.00 moves it to 6.00 + 1.57.
    {{{"HORIZONCOUNT = 29", "HORIZONCOUNT = 30"}, {kLastRow, kLastRow + "\r\n = F15,1, 6.00,床"}, {kRigid, Rigid("7.57", "1", "0")}}, ""},
    {{{"HORIZONCOUNT = 29", "HORIZONCOUNT = 30"}, {kLastRow, kLastRow + "\r\n = F15,1, 6.00,床"}, {kRigid, Rigid("7.58", "1", "0")}},
     "2階 床剛性:No.1 の⊿Qa [YUKAGOUSEI-F 7番目] が範囲外です (7.58 : 0.00～7.57)"},
    // The rows a member names: 0 none, else one of the list's 29.
    {{{kRigid, Rigid("3.92", "29", "0")}}, ""},
    {{{kRigid, Rigid("3.92", "0", "0")}}, ""},
    {{{kRigid, Rigid("3.92", "30", "0")}},
     "2階 床剛性:No.1 の床(ﾔﾈ)・火打ち番号 [YUKAGOUSEI-F 8番目] が範囲外です (30 : 0～29 の整数)"},
    {{{kRigid, Rigid("3.92", "1", "99")}},
     "2階 床剛性:No.1 の床(ﾔﾈ)・火打ち番号 [YUKAGOUSEI-F 9番目] が範囲外です (99 : 0～29 の整数)"},
    // A brace list's codes: the older format's direction -1 ("undefined").
    {{{kBrace4, Brace4("1", "-1", "0")}}, ""},
    {{{kBrace4, Brace4("8", "3", "22")}}, ""},
    {{{kBrace4, Brace4("1", "-2", "0")}},
     "耐力壁 4 筋かい15x90 の筋かいの区分 (方向) [BRACELIST] が範囲外です (-2 : -1～9999 の整数)"},
    {{{kBrace4, Brace4("-2", "1", "0")}},
     "耐力壁 4 筋かい15x90 の筋かいの区分 (区分) [BRACELIST] が範囲外です (-2 : -1～9999 の整数)"},
    {{{kBrace4, Brace4("1", "1", "-1")}},
     "耐力壁 4 筋かい15x90 の筋かいの区分 (面材) [BRACELIST] が範囲外です (-1 : 0～9999 の整数)"},
    // The special zone's use factor I: at most 10 where the special zone is in force.
    {{{kSpecial, "EZONESPECIAL =,第3種地盤,1e30,1,0,0.15,1,,0,0"}}, ""},
    {{{kZone, kSpecialZone}, {kSpecial, "EZONESPECIAL =,第3種地盤,10,1,0,0.15,1,,0,0"}}, ""},
    {{{kZone, kSpecialZone}, {kSpecial, "EZONESPECIAL =,第3種地盤,10.5,1,0,0.15,1,,0,0"}},
     "建物用途係数 I が範囲外です (10.5 : 0 を超え 10 以下)"},
    {{{kZone, kSpecialZone}, {kSpecial, "EZONESPECIAL =,第3種地盤,1e30,1,0,0.15,1,,0,0"}},
     "建物用途係数 I が範囲外です (1E+30 : 0 を超え 10 以下)"},
    // The general items' bounds, just inside and just outside.
    {{{kSpecial, "EZONESPECIAL =,第3種地盤,1,10,0,0.15,1,,0,1"}}, ""},
    {{{kSpecial, "EZONESPECIAL =,第3種地盤,1,10.1,0,0.15,1,,0,1"}},
     "軟弱地盤の割増係数が範囲外です (10.1 : 1.0～10.0)"},
    {{{"WZONE =Ⅲ,3,34,50", "WZONE =Ⅲ,3,34,1000"}}, ""},
    {{{"WZONE =Ⅲ,3,34,50", "WZONE =Ⅲ,3,34,1001"}},
     "風圧力に対する所要壁量が範囲外です (1001 : 50～1000)"},
    {{{"SZONE =0,0,20,0,70,35,1", "SZONE =0,1000,20,0,70,35,1"}}, ""},
    {{{"SZONE =0,0,20,0,70,35,1", "SZONE =0,1001,20,0,70,35,1"}},
     "積雪量が範囲外です (1001 : 0～1000)"},
    {{{"YANE =4.000,2.000,0.942", "YANE =100,2.000,0.942"}}, ""},
    {{{"YANE =4.000,2.000,0.942", "YANE =100.5,2.000,0.942"}},
     "屋根勾配が範囲外です (100.5 : 0～100)"},
    // The foundation's own records as their dialog checks them: a ground
    // beam (kind 0) and a pull-out interval (kind 3) not under 120 wide and deep.
    {{{"KISOTM =1", "KISO2 =0,0,10,3.64,120,120,0,0,1,地中梁,\r\nKISOTM =1"}}, ""},
    {{{"KISOTM =1", "KISO2 =0,0,10,3.64,119,450,0,0,1,地中梁,\r\nKISOTM =1"}},
     "基礎の個別検討 地中梁 [地中梁] [KISO2 5番目] : 地中梁巾が120未満です。"},
    {{{"KISOTM =1", "KISO2 =3,1,1.82,1.82,9.1,1.82,120,120,引き抜き,\r\nKISOTM =1"}}, ""},
    {{{"KISOTM =1", "KISO2 =3,1,1.82,1.82,9.1,1.82,119,450,引き抜き,\r\nKISOTM =1"}},
     "基礎の個別検討 引き抜き [引き抜き] [KISO2 7番目] : 地中梁巾が120未満です。"},
    {{{"KISOTM =1", "KISO2 =3,1,1.82,1.82,9.1,1.82,150,119,引き抜き,\r\nKISOTM =1"}},
     "基礎の個別検討 引き抜き [引き抜き] [KISO2 8番目] : 地中梁背が120未満です。"},
    {{{"KISOTM =1", "KISO2 =3,1,1.82,1.82,9.1,1.82,150,0,引き抜き,\r\nKISOTM =1"}},
     "基礎の個別検討 引き抜き [引き抜き] [KISO2 8番目] : 地中梁背が設定されていないかゼロです。"},
    // The special zone's further factor, multiplied in as I is: at most 10
    // where the special zone is in force; below 1 the calculation takes 1.
    {{{kSpecial, "EZONESPECIAL =,第3種地盤,1,1,0,0.15,1,,1e30,0"}}, ""},
    {{{kZone, kSpecialZone}, {kSpecial, "EZONESPECIAL =,第3種地盤,1,1,0,0.15,1,,10,0"}}, ""},
    {{{kZone, kSpecialZone}, {kSpecial, "EZONESPECIAL =,第3種地盤,1,1,0,0.15,1,,-1,0"}}, ""},
    {{{kZone, kSpecialZone}, {kSpecial, "EZONESPECIAL =,第3種地盤,1,1,0,0.15,1,,10.5,0"}},
     "その他割増係数が範囲外です (10.5 : 10 以下)"},
    // The mat slab's sizes where the foundation is one (the sample's strip
    // holds them 0): MH, D, TH, FH above 0, the upstand TB from 100, none
    // beyond 5000 mm.
    {{{kStripKiso, kMatKiso}, {kMatSizesLine, "KISODIMBETA =1,1,100,1,1"}}, ""},
    {{{kStripKiso, kMatKiso}, {kMatSizesLine, "KISODIMBETA =5000,5000,5000,5000,5000"}}, ""},
    {{{kStripKiso, kMatKiso}, {kMatSizesLine, "KISODIMBETA =0,150,150,350,200"}},
     "ﾍﾞﾀ基礎 MH が範囲外です (0 : 0 を超え 5000 以下)"},
    {{{kStripKiso, kMatKiso}, {kMatSizesLine, "KISODIMBETA =400,150,99,350,200"}},
     "ﾍﾞﾀ基礎 TB が範囲外です (99 : 100～5000)"},
    {{{kStripKiso, kMatKiso}, {kMatSizesLine, "KISODIMBETA =400,150,150,350,5001"}},
     "ﾍﾞﾀ基礎 FH が範囲外です (5001 : 0 を超え 5000 以下)"},
    // The standard column and tenon a storey without its own takes: 0 to
    // 3000 mm, as the storeys' own.
    {{{kColmLine, ColmLine("3000", "3000", "3000", "3000")}}, ""},
    {{{kColmLine, ColmLine("3001", "120", "30", "90")}},
     "標準の柱断面 [VQCOLM 2番目] が範囲外です (3001 : 0～3000)"},
    {{{kColmLine, ColmLine("120", "120", "30", "3001")}},
     "標準のほぞ [VQCOLM 7番目] が範囲外です (3001 : 0～3000)"},
    // The joists' standard species, by name: one of the database's three
    // (the fixture's) where the project holds no case, from which the print
    // makes one.
    {{{kJoistCaseLine, ""}, {kStandardJoist, StandardJoist("ひのき")}}, ""},
    {{{kJoistCaseLine, ""}, {kStandardJoist, StandardJoist("けやき")}},
     "根太の標準樹種が範囲外です (けやき : 1～3 の整数)"},
    {{{kStandardJoist, StandardJoist("けやき")}}, ""},
    // The special zone's own unit wall quantities, in use: above 0, at most 999.
    {{{kCeiling, kCeiling + "\r\nEWALLUNIT321 = 1,999,34,18,29,15,11,50,39,24,33,21,0.1"}}, ""},
    {{{kCeiling, kCeiling + "\r\nEWALLUNIT321 = 1,1000,34,18,29,15,11,50,39,24,33,21,15"}},
     "軽い屋根 3階建の1階 指定単位壁量が範囲外です (1000 : 0 を超え 999 以下)"},
    // Its switch: 0 (the standard quantities) or 1.
    {{{kCeiling, kCeiling + "\r\nEWALLUNIT321 = 0,46,34,18,29,15,11,50,39,24,33,21,15"}}, ""},
    {{{kCeiling, kCeiling + "\r\nEWALLUNIT321 = 2,46,34,18,29,15,11,50,39,24,33,21,15"}},
     "指定単位壁量の採用 [EWALLUNIT321 1番目] が範囲外です (2 : 0～1 の整数)"},
};
// clang-format on

TEST_F(FileFieldBoundsTest, JustInsidePassesAndJustOutsideStopsEveryDoorByName) {
    for (const BoundRow& c : kBoundRows) {
        SCOPED_TRACE(c.lines.back().second);
        OpenChangedLines(c.lines);
        if (c.finding.empty()) {
            EXPECT_EQ(DesignValueFindings(*Document()), std::vector<std::string>{});
        } else {
            ExpectStoppedAtEveryDoor(c.finding);
        }
        DocumentSet(nullptr);
    }
}

// A row of 25 kN/m in the diaphragm list is refused as a row and counts
// not into the 剛 panel's largest pick, which stays 5.88 + 1.57.
TEST_F(FileFieldBoundsTest, DiaphragmRowAboveTwentyKeepsThePanelsBound) {
    OpenChangedLines({{"HORIZONCOUNT = 29", "HORIZONCOUNT = 30"},
                      {kLastRow, kLastRow + "\r\n = F15,1, 25,床"},
                      {kRigid, Rigid("7.46", "1", "0")}});
    EXPECT_EQ(DesignValueFindings(*Document()),
              (std::vector<std::string>{
                  "2階 床剛性:No.1 の⊿Qa [YUKAGOUSEI-F 7番目] が範囲外です (7.46 : 0.00～7.45)",
                  "⊿Qa [HORIZONLIST 3番目] (30件目) が範囲外です (25 : 0 を超え 20 以下)"}));
}

// Every code the specification lists define (walls/spec_records.h)
// passes, taken from the program's own constants: each brace kind, each
// direction from kHoukouUndefined (-1, which files of the older project
// format hold) to kHoukouCrossed, in the list's form of six fields and in
// the older one of five (direction before kind, no boards), each board pair
// (outside + inside x 10), the list the open makes of the older format's
// walls (kind and direction -1), each quasi-wall material class, and the
// hardware list's N value "not given".
TEST_F(FileFieldBoundsTest, EveryCodeTheListsDefinePasses) {
    std::vector<std::vector<std::pair<std::string, std::string>>> changes;
    const auto code = [](int v) { return std::to_string(v); };
    for (int kubun = kBraceKubunNone; kubun <= kBraceDroppedInBoard; ++kubun)
        changes.push_back({{kBrace4, Brace4(code(kubun).c_str(), "1", "0")}});
    for (int houkou = kHoukouUndefined; houkou <= kHoukouCrossed; ++houkou) {
        changes.push_back({{kBrace4, Brace4("1", code(houkou).c_str(), "0")}});
        changes.push_back({{kBrace4, " = 筋かい15x90,1.0," + code(houkou) + ",1,片筋かい"}});
    }
    for (int outside : {kBoardNone, kBoardOther, kBoardLath})
        for (int inside : {kBoardNone, kBoardOther, kBoardLath})
            changes.push_back({{kBrace4, Brace4("0", "0", code(outside + inside * 10).c_str())}});
    changes.push_back({{kBrace4, " = 筋かい15x90,1.0," + code(kHoukouUndefined) + "," +
                                     code(kHoukouUndefined) + ",片筋かい"}});
    for (const auto& change : changes) {
        SCOPED_TRACE(change.back().second);
        OpenChangedLines(change);
        EXPECT_EQ(DesignValueFindings(*Document()), std::vector<std::string>{});
        DocumentSet(nullptr);
    }
    // The quasi-wall classes and the hardware's N value "not given", each in
    // the first line of its list.
    const std::string text = Sample("sample_2.vqh");
    const auto firstLineWith = [&](const std::string& key, size_t field, const std::string& v) {
        const size_t at = text.find("\r\n" + key + " =") + 2;
        const std::string from = text.substr(at, text.find("\r\n", at) - at);
        std::vector<std::string> f = SplitFields(from.substr(from.find('=') + 1));
        if (f.size() > field) f[field] = v;
        std::string to = from.substr(0, from.find('=') + 1);
        for (size_t i = 0; i < f.size(); ++i) to += (i ? "," : "") + f[i];
        return std::pair{from, to};
    };
    std::vector<std::pair<std::string, std::string>> lines;
    for (int kubun = kHinLath; kubun <= kHinGypsumBoard; ++kubun)
        lines.push_back(firstLineWith("HINBRACELIST", 2, code(kubun)));
    lines.push_back(firstLineWith("SUGUTILIST", 1, ShortestText(SigutiSpec{}.nValue)));
    for (const auto& line : lines) {
        SCOPED_TRACE(line.second);
        OpenChangedLines({line});
        EXPECT_EQ(DesignValueFindings(*Document()), std::vector<std::string>{});
        DocumentSet(nullptr);
    }
}

// Every project file the program opens (the test data and the samples,
// found in their folders), saved by the program and opened again, holds no
// value the table refuses: what the program writes passes its own rules.
// A file without the general items (the fixtures of the file type and of
// the member part) sets nothing of them to check.
TEST_F(FileFieldBoundsTest, EveryProjectTheProgramSavesPasses) {
    int checked = 0;
    for (const std::string& path : ProjectFiles()) {
        SCOPED_TRACE(path);
        if (Utf8(ReadFileBytes(path)).find("\nEZONE ") == std::string::npos) continue;
        if (ProjectOpenFile(path) != -1) continue;
        std::string saved = dir.File("saved" + std::filesystem::path(path).extension().string());
        ASSERT_EQ(Document()->Save(saved), -1);
        DocumentSet(nullptr);
        ASSERT_EQ(ProjectOpenFile(saved), -1);
        EXPECT_EQ(DesignValueFindings(*Document()), std::vector<std::string>{});
        // Nor a value its readers would not keep.
        EXPECT_EQ(Document()->ReadWarnings(), std::vector<std::string>{});
        DocumentSet(nullptr);
        ++checked;
    }
    EXPECT_GT(checked, 15);
}

}  // namespace
}  // namespace zel::test

namespace zel::test {
namespace {

// A value of the general part or the calculation sections that its reader
// did not keep is named with its line: the file's value and the one the
// project holds, which is the sample's own. A value the writer only rounds
// is no change. The save of what opened reopens naming nothing.
TEST_F(FileFieldBoundsTest, AValueAReaderDidNotKeepIsNamedWithItsLine) {
    struct Row {
        std::string from, to, named;  // named: "" none
    };
    const Row rows[] = {
        {"NEDADELTA =600,300,225", "NEDADELTA =1e30,300,225",
         "NEDADELTA の 1 番目の値 1e30 は取り込めず、600 としました"},
        {"VQCOLM2 =120,30,90,120,30,90", "VQCOLM2 =120,30,90,0,30,90",
         "VQCOLM2 の 4 番目の値 0 は取り込めず、120 としました"},
        // The eccentricity limit is taken above 0 up to 0.3.
        {"CALCEWALL =0,0.15,0", "CALCEWALL =0,0.5,0",
         "CALCEWALL の 2 番目の値 0.5 は取り込めず、0.15 としました"},
        // The roof pitch is written to three decimals.
        {"YANE =4.000,2.000,0.942", "YANE =4.0001,2.000,0.942", ""},
        // A line the save does not write (a check left off) puts the file's
        // keys out of the save's order: the value is named all the same.
        {"VQCOLM2 =120,30,90,120,30,90", "VQCOLM2 =120,30,90,0,30,90\r\nSNOW60CHECK =0",
         "VQCOLM2 の 4 番目の値 0 は取り込めず、120 としました"},
    };
    const std::string text = Sample("sample_2.vqh");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.to);
        const size_t at = text.find("\r\n" + row.from + "\r\n");
        ASSERT_NE(at, std::string::npos);
        size_t lineNo = 2;
        for (size_t i = text.find("\r\n"); i < at; i = text.find("\r\n", i + 2)) ++lineNo;
        OpenChanged(row.from, row.to);
        const std::vector<std::string> named =
            row.named.empty()
                ? std::vector<std::string>{}
                : std::vector<std::string>{std::to_string(lineNo) + " 行目: " + row.named};
        EXPECT_EQ(Document()->ReadWarnings(), named);
        std::string saved = dir.File("saved.vqh");
        ASSERT_EQ(Document()->Save(saved), -1);
        DocumentSet(nullptr);
        ASSERT_EQ(ProjectOpenFile(saved), -1);
        EXPECT_EQ(Document()->ReadWarnings(), std::vector<std::string>{});
        DocumentSet(nullptr);
    }
}

}  // namespace
}  // namespace zel::test

namespace zel::test {
namespace {

// The seismic eccentricity where the design conditions' rule requires it:
// a stored 0 is raised at the open and named there, the calculation and
// the save read 1; where the rule leaves it free (the wall-quantity
// editions' option 3, the simplified mode) the 0 stays, unnamed.
TEST_F(FileFieldBoundsTest, TheOpenRaisesTheSeismicEccentricityWhereItIsRequired) {
    struct Row {
        int16_t edition, easy;
        const char* option;  // HensinEpValue
        const char* zoning;  // SKIPFLOR
        bool raised;
    };
    const Row rows[] = {
        {2, 0, "0", "0", true},  {4, 0, "3", "0", true},  {1, 0, "0", "0", true},
        {3, 0, "2", "0", true},  {1, 0, "3", "0", false}, {3, 0, "3", "1", true},
        {1, 1, "0", "0", false}, {3, 1, "0", "0", false},
    };
    const std::string note =
        "CALCEWALL1 の 1 番目の値 0 は取り込めず、地震力時の偏芯を考慮 は必須のため 1 としました";
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.edition) + " easy " + std::to_string(row.easy) +
                     " option " + row.option + " zoning " + row.zoning);
        std::string text = Sample("sample_2.vqh");
        for (const auto& [from, to] :
             {std::pair<std::string, std::string>{"CALCEWALL1 =1,1,0,0", "CALCEWALL1 =0,0,0,0"},
              {"HensinEpValue =0", std::string("HensinEpValue =") + row.option},
              {"SKIPFLOR = 0", std::string("SKIPFLOR = ") + row.zoning}}) {
            const size_t at = text.find("\r\n" + from + "\r\n");
            ASSERT_NE(at, std::string::npos) << from;
            text.replace(at + 2, from.size(), to);
        }
        WriteFileBytes(dir.File("changed.vqh"), Utf8ToCp932(text).text);
        EasyMode = row.easy;
        ASSERT_EQ(ProjectOpenFile(dir.File("changed.vqh"), row.edition), -1);
        EasyMode = row.easy;
        const std::vector<std::string> warnings = Document()->ReadWarnings();
        const bool named = std::any_of(warnings.begin(), warnings.end(), [&](const std::string& w) {
            return w.ends_with(" 行目: " + note);
        });
        EXPECT_EQ(named, row.raised);
        EXPECT_EQ(Document()->CalcCondition_Hensin(0), row.raised ? 1 : 0);
        std::string saved = dir.File("saved.vqh");
        ASSERT_EQ(Document()->Save(saved), -1);
        const std::vector<std::string> line = KeyLines(Utf8(ReadFileBytes(saved)), "CALCEWALL1");
        ASSERT_EQ(line.size(), 1u);
        EXPECT_EQ(line[0], row.raised ? "CALCEWALL1 =1,0,0,0" : "CALCEWALL1 =0,0,0,0");
        DocumentSet(nullptr);
        EasyMode = 0;
        platform.messages->Clear();
    }
}

}  // namespace
}  // namespace zel::test
