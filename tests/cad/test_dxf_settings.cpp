// The conversion settings of the DXF exchange: standard values, member line
// codes and their clashes, layer names, and the ".dxd" settings files.
#include <gtest/gtest.h>

#include "dxf_fixture.h"

namespace zel::test {
namespace {

using DxfSettingsTest = DxfTest;

// The ".dxd" file of the standard settings, line by line.
std::string StandardDxd() {
    std::string t = " 16 \r\n";
    for (int i = 1; i <= 16; ++i) t += " " + std::to_string(i) + " \r\n";
    t += " 5 \r\nCONTINUOUS\r\nDASHED\r\nDOT\r\nDASHDOT\r\nDIVIDE\r\n 1 \r\n";
    t += "COLUMN\r\nUNDERCLM\r\nTUKA\r\nLAY\r\n\r\n";
    for (int code : {101, 101, 301, 103, 204, 207, 203, 0, 0, 407, 404, 103, 303, 0, 0,
                     0,   201, 501, 401, 403, 503, 307, 0, 0, 0,   0,   0,   0,   0})
        t += " " + std::to_string(code) + " \r\n";
    t += "270\r\n240\r\n180\r\n\r\n\r\n";
    return t;
}

TEST_F(DxfSettingsTest, AFreshObjectHoldsTheStandardSettings) {
    // No settings file is given here, so the values below come from the constructor.
    VQDxf d;
    EXPECT_EQ(d.ColorCount(), 16);
    for (int i = 1; i <= 16; ++i) EXPECT_EQ(d.Color(i), i);
    // Colour and line-type numbers start at 1. Reading just outside the range gives 0 or an empty
    // string, not an error.
    EXPECT_EQ(d.Color(0), 0);
    EXPECT_EQ(d.Color(17), 0);
    EXPECT_EQ(d.LineCount(), 5);
    EXPECT_EQ(d.LineName(1), "CONTINUOUS");
    EXPECT_EQ(d.LineName(5), "DIVIDE");
    EXPECT_EQ(d.LineName(6), "");
    // The list ends with a comma too, so a name plus its comma can be appended without treating
    // the last one differently.
    EXPECT_EQ(d.LineNameList(), "CONTINUOUS,DASHED,DOT,DASHDOT,DIVIDE,");
    EXPECT_EQ(d.MemberLineCount(), 29);
    // Kind: code, layer base name.
    const std::pair<int16_t, const char*> kinds[] = {
        {101, "HASIRA"}, {101, "HARI"},   {301, "CHIRI"},  {103, "EWALL"}, {204, "PEWALL"},
        {207, "KABE"},   {203, "TESURI"}, {0, "TUMAKABE"}, {0, "INWALL"},  {407, "EV"},
        {404, "MUNE"},   {103, "TUKA"},   {303, "MOYA"},   {0, ""},        {0, "RCHASIRA"},
        {0, "RCHARI"},   {201, "EYUKA"},  {501, "EBALC"},  {401, "EYANE"}, {403, "YUKA"},
        {503, "BALC"},   {307, "YANE"},   {0, ""},         {0, ""},        {0, "GOUSEI"},
        {0, "KAIDAN"},   {0, ""},         {0, ""},         {0, ""}};
    for (int k = 1; k <= 29; ++k) {
        // A code is line type x 100 + colour slot: 204 is line type 2 with slot 4. A kind can have
        // a layer name and still have code 0, such as kind 8.
        EXPECT_EQ(d.MemberLine(k), kinds[k - 1].first) << "kind " << k;
        EXPECT_EQ(VQDxf::KindLayerName(k), kinds[k - 1].second) << "kind " << k;
    }
    EXPECT_EQ(d.MemberLine(30), 0);
    EXPECT_EQ(VQDxf::KindLayerName(30), "");
    // Block names are numbered from 0, unlike colours and line types.
    EXPECT_EQ(d.BlockName(0), "COLUMN");
    EXPECT_EQ(d.BlockName(1), "UNDERCLM");
    EXPECT_EQ(d.BlockName(2), "TUKA");
    EXPECT_EQ(d.BlockName(3), "");
    EXPECT_EQ(d.LayerName(), "LAY");
    EXPECT_EQ(d.FontName(0), "standard");
    EXPECT_EQ(d.FontName(1), "bigfont");
    EXPECT_EQ(d.FontName(2), "");
    EXPECT_FLOAT_EQ(d.FontSize(), 3.0f);
    EXPECT_FLOAT_EQ(d.FontWidth(), 0.7f);
    EXPECT_EQ(d.GirdB(), "120");
    EXPECT_EQ(d.GirdH(2), "270");
    EXPECT_EQ(d.GirdH(3), "240");
    EXPECT_EQ(d.GirdH(4), "180");
    EXPECT_EQ(d.GirdH(1), "");
    EXPECT_EQ(d.GirdBDraw(), 1);
    EXPECT_EQ(d.GirdHDraw(), 1);
    EXPECT_EQ(d.EWDraw(), 1);
    EXPECT_EQ(d.SHDDraw(), 1);
    EXPECT_EQ(d.PaperSize(), 0);
    EXPECT_EQ(d.DrawScale(), 0);
    EXPECT_TRUE(d.StyleFileName().empty());
    EXPECT_TRUE(d.LtypeFileName().empty());
    EXPECT_TRUE(d.BlocksText().empty());
}

TEST_F(DxfSettingsTest, DrawingPropertiesIgnoreValuesOutsideTheirRange) {
    // The storey count must be set first, because it limits Kai: with 2 storeys 3 is accepted and
    // 4 is ignored.
    gModel.StoreyCount = 2;
    VQDxf d;
    d.PaperSize(3);
    d.PaperSize(7);
    d.PaperSize(-1);
    EXPECT_EQ(d.PaperSize(), 3);
    d.Kai(3);
    d.Kai(4);
    EXPECT_EQ(d.Kai(), 3);
    d.GirdBDraw(0);
    d.GirdBDraw(2);
    EXPECT_EQ(d.GirdBDraw(), 0);
    d.DrawGirdB(120);
    EXPECT_FLOAT_EQ(d.DrawGirdBHalf(), 60);
    // These numbers lie one past the end of their tables. The write must be dropped and not extend
    // the table, so the counts below stay at 16 and 5.
    d.Color(17, 5);
    d.LineName(6, "X");
    d.BlockName(3, "X");
    EXPECT_EQ(d.ColorCount(), 16);
    EXPECT_EQ(d.LineCount(), 5);
}

TEST_F(DxfSettingsTest, MemberLineCodesMustKeepKindsApart) {
    VQDxf d;
    // A line member may share the column's pen: the column is a circle.
    d.MemberLine(2, 101);
    EXPECT_EQ(d.MemberLine(2), 101);
    EXPECT_TRUE(Asked().empty());

    // Columns and struts are both circles.
    d.MemberLine(12, 101);
    // The strut keeps its old code 103 after the refusal, and one box names the column as the kind
    // that already holds 101.
    EXPECT_EQ(d.MemberLine(12), 103);
    ASSERT_EQ(Asked().size(), 1u);
    EXPECT_EQ(Asked()[0].text, "柱にすでに設定されています。");
    EXPECT_EQ(Asked()[0].title, "部材の線色と線種の組み合わせ設定");
    EXPECT_EQ(Asked()[0].style, kCritical);
    // The check works in both directions: the column cannot take the strut's 103 either.
    d.MemberLine(1, 103);
    EXPECT_EQ(d.MemberLine(1), 101);
    EXPECT_EQ(Asked().back().text, "束にすでに設定されています。");

    // Two line members with one pen could not be told apart when read back.
    d.MemberLine(4, 103);
    // Kind 4 already holds 103, so setting it again is no clash with itself. The strut's 103 does
    // not count against it, since a line and a circle can be told apart.
    EXPECT_EQ(d.MemberLine(4), 103);
    d.MemberLine(5, 103);
    EXPECT_EQ(d.MemberLine(5), 204);
    EXPECT_EQ(Asked().back().text,
              "線種 No.1 = CONTINUOUS\r\n線色 No.3 = 3\r\n\r\n同一ﾃﾞｰﾀがすでに設定されています。");
    // Two circle clashes and one line clash make three boxes; the repeated 103 of kind 4 added
    // none.
    EXPECT_EQ(Asked().size(), 3u);

    // The box names the colour number of the slot.
    d.Color(9, 42);
    d.MemberLine(6, 209);
    d.MemberLine(7, 209);
    EXPECT_EQ(Asked().back().text,
              "線種 No.2 = DASHED\r\n線色 No.9 = 42\r\n\r\n同一ﾃﾞｰﾀがすでに設定されています。");

    // Outside the tables: ignored, or 0.
    d.MemberLine(30, 502);
    d.MemberLine(0, 502);
    // Line type 6 of 5, colour slot 17 of 16 and kind 30 of 29 are each one too high.
    EXPECT_EQ(d.MemberLineSet(3, 6, 1, true), 0);
    EXPECT_EQ(d.MemberLineSet(3, 1, 17, true), 0);
    EXPECT_EQ(d.MemberLineSet(30, 1, 1, true), 0);
    // The fourth box came from the second 209, so the calls outside the tables were silent.
    EXPECT_EQ(Asked().size(), 4u);
    // 5 x 100 + 16 = 516, the highest code that five line types and 16 colours allow.
    EXPECT_EQ(d.MemberLineSet(3, 5, 16, false), 516);
    EXPECT_EQ(d.MemberLine(3), 516);

    // The reset clears the codes to 0; it does not bring back the standard ones.
    d.MemberLineReSet();
    for (int k = 1; k <= 29; ++k) EXPECT_EQ(d.MemberLine(k), 0);
}

TEST_F(DxfSettingsTest, LayerNameTakesLettersOnly) {
    VQDxf d;
    // Lower case is raised to capitals, and one slash at the end is kept.
    d.LayerName("lay/");
    EXPECT_EQ(d.LayerName(), "LAY/");
    EXPECT_TRUE(Asked().empty());
    // A digit, a blank, half-width kana and a second slash are refused in turn, and the name
    // accepted earlier stays in force.
    for (const char* refused : {"LAY2", "LA Y", "ﾚｲﾔ", "LAY//"}) {
        d.LayerName(refused);
        EXPECT_EQ(d.LayerName(), "LAY/") << refused;
        EXPECT_EQ(Asked().back().text, "ﾚｲﾔｰ名は、ｱﾙﾌｧﾍﾞｯﾄの大文字としてください。");
        EXPECT_EQ(Asked().back().title, "DXF ﾚｲﾔｰ名");
    }
    d.LayerName("");
    EXPECT_EQ(d.LayerName(), "");
}

TEST_F(DxfSettingsTest, SettingsFileOfTheStandardSettings) {
    VQDxf d;
    ASSERT_TRUE(d.DefWrite(dir.File("std.dxd")));
    // The comparison is byte for byte, so a changed blank, line end or field order fails here.
    EXPECT_EQ(ReadFileBytes(dir.File("std.dxd")), StandardDxd());
}

TEST_F(DxfSettingsTest, WrittenSettingsReadBackTheSame) {
    VQDxf d;
    d.StanderdSet();
    d.Color(3, 250);
    d.LineName(2, "破線");
    d.BlockName(0, "柱A");
    d.LayerName("abc/");
    d.StyleFileName("/tmp/style.dxf");
    d.LtypeFileName("/tmp/ltype.dxf");
    d.BlocksStyleFileName("/tmp/blocks.dxf");
    d.MemberLine(3, 516);
    // Kind 25 has the standard code 0. This gives it 2 x 100 + 16 = 216, so the round trip also
    // covers a kind that starts without a code.
    d.MemberLineSet(25, 2, 16, true);
    d.GirdH(4, "210");
    const std::string file = dir.File("設定.dxd");
    ASSERT_TRUE(d.DefWrite(file));

    // The second object starts from the standard settings, so each changed value it shows below
    // must have come through the file.
    VQDxf e;
    ASSERT_TRUE(e.DefRead(file));
    const DxfSettings& a = d.Settings();
    const DxfSettings& b = e.Settings();
    EXPECT_EQ(b.colors, a.colors);
    EXPECT_EQ(b.lineNames, a.lineNames);
    EXPECT_EQ(b.lineNameList, "CONTINUOUS,破線,DOT,DASHDOT,DIVIDE,");
    EXPECT_EQ(b.memberLine, a.memberLine);
    EXPECT_EQ(b.blockName, a.blockName);
    EXPECT_EQ(b.layerName, "ABC/");
    EXPECT_EQ(b.styleFile, a.styleFile);
    EXPECT_EQ(b.ltypeFile, a.ltypeFile);
    EXPECT_EQ(b.blocksStyleFile, a.blocksStyleFile);
    EXPECT_EQ(b.girdH, a.girdH);
    EXPECT_EQ(e.ClmFlag(), 1);
    // The file is CP932.
    EXPECT_NE(ReadFileBytes(file).find(Utf8ToCp932("破線").text), std::string::npos);
}

TEST_F(DxfSettingsTest, SettingsFileNameNeedsTheDxdExtension) {
    VQDxf d;
    d.Color(1, 7);
    // The extension is compared without regard to case, so a capital .DXD is accepted.
    ASSERT_TRUE(d.DefWrite(dir.File("A.DXD")));
    EXPECT_FALSE(d.DefWrite(dir.File("a.dxf")));
    EXPECT_FALSE(std::filesystem::exists(dir.File("a.dxf")));
    VQDxf e;
    EXPECT_TRUE(e.DefRead(dir.File("A.DXD")));
    EXPECT_EQ(e.Color(1), 7);
    // The copy has valid contents, so the refusal below can come from its name alone.
    std::filesystem::copy_file(dir.File("A.DXD"), dir.File("b.dxf"));
    VQDxf f;
    EXPECT_FALSE(f.DefRead(dir.File("b.dxf")));
    EXPECT_FALSE(f.DefRead(dir.File("none.dxd")));
    // Here .dxd is the name of a folder, not the extension of a file, and the read must fail.
    EXPECT_FALSE(f.DefRead(dir.path() + "/.dxd/"));
    EXPECT_EQ(f.Color(1), 1);
    EXPECT_TRUE(Asked().empty());
}

TEST_F(DxfSettingsTest, SettingsFileEndingEarlyKeepsTheRest) {
    VQDxf d;
    // A value that differs from the standard shows whether a short file keeps the object's present
    // settings or resets them.
    d.MemberLine(3, 516);
    // Eight colours, three line types, the block names: then the end.
    WriteFileBytes(
        dir.File("short.dxd"),
        " 8 \r\n 8 \r\n 7 \r\n 6 \r\n 5 \r\n 4 \r\n 3 \r\n 2 \r\n 1 \r\n 3 \r\nA\r\nB\r\n"
        "C\r\n 1 \r\nCOL\r\nUNDER\r\nPOST\r\n");
    ASSERT_TRUE(d.DefRead(dir.File("short.dxd")));
    EXPECT_EQ(d.ColorCount(), 8);
    // The colours run down from 8 to 1, so slot i holds 9 - i and a shift by one would show.
    EXPECT_EQ(d.Color(1), 8);
    EXPECT_EQ(d.Color(8), 1);
    EXPECT_EQ(d.LineCount(), 3);
    EXPECT_EQ(d.LineNameList(), "A,B,C,");
    EXPECT_EQ(d.BlockName(2), "POST");
    EXPECT_EQ(d.LayerName(), "LAY");
    EXPECT_EQ(d.MemberLine(3), 516);
    EXPECT_EQ(d.MemberLine(1), 101);
    EXPECT_EQ(d.ClmFlag(), 1);

    // Ending inside the colours: the slots not read are 0.
    WriteFileBytes(dir.File("colours.dxd"), " 4 \r\n 9 \r\n 8");
    // The same object reads again, so what this file does not reach still comes from short.dxd,
    // such as the names A, B and C below.
    ASSERT_TRUE(d.DefRead(dir.File("colours.dxd")));
    EXPECT_EQ(d.ColorCount(), 4);
    // The last value has no line end after it and is still read.
    EXPECT_EQ(d.Color(2), 8);
    EXPECT_EQ(d.Color(3), 0);
    EXPECT_EQ(d.LineNameList(), "A,B,C,");
}

TEST_F(DxfSettingsTest, SettingsFileValuesEndAtCommasAndLineEnds) {
    VQDxf d;
    // Values may share a line; blanks before a value are skipped.
    WriteFileBytes(dir.File("commas.dxd"), "2, 5,6\n1,  DOT\n1\nX,Y,Z\nABC\n");
    // The values are 2 colours (5 and 6), 1 line type (DOT), a 1, three block names and the layer
    // name. A bare LF ends a value as CR LF does.
    ASSERT_TRUE(d.DefRead(dir.File("commas.dxd")));
    EXPECT_EQ(d.Color(1), 5);
    EXPECT_EQ(d.Color(2), 6);
    EXPECT_EQ(d.LineNameList(), "DOT,");
    EXPECT_EQ(d.BlockName(1), "Y");
    EXPECT_EQ(d.LayerName(), "ABC");
    // A text value cannot hold a comma, so a name with one is not written.
    d.LineName(1, "A,B");
    // If written, A,B would be read back as the name A, and B would land where the next number is
    // expected.
    EXPECT_FALSE(d.DefWrite(dir.File("commas.dxd")));
    d.LineName(1, "A\tB");
    EXPECT_FALSE(d.DefWrite(dir.File("commas.dxd")));
    // The refused writes went to an existing file, and its bytes must be untouched.
    EXPECT_EQ(ReadFileBytes(dir.File("commas.dxd")), "2, 5,6\n1,  DOT\n1\nX,Y,Z\nABC\n");
}

// A settings file that lies or breaks off part-way changes nothing: it is
// read into a copy that replaces the settings only when the read succeeds.
TEST_F(DxfSettingsTest, HostileSettingsFilesAreRefusedWhole) {
    const std::string good = StandardDxd();
    auto withLine = [&](int line, const std::string& value) {
        std::string t = good;
        size_t at = 0;
        for (int i = 1; i < line; ++i) at = t.find("\r\n", at) + 2;
        t.replace(at, t.find("\r\n", at) - at, value);
        return t;
    };
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"huge colour count", withLine(1, " 2000000000 ")},
        {"colour count past 16 bits", withLine(1, " 70000 ")},
        {"colour count 257", withLine(1, " 257 ")},
        {"no colours", withLine(1, " 0 ")},
        {"negative colour count", withLine(1, "-5 ")},
        {"huge line-type count", withLine(18, " 2000000000 ")},
        {"negative line-type count", withLine(18, "-1 ")},
        {"colour not a number", withLine(5, "red")},
        {"member code not a number", withLine(33, "abc")},
        {"member code past 16 bits", withLine(40, " 99999 ")},
        {"control character in a name", withLine(20, "DA\x01SHED")},
        {"control character in the last name", withLine(63, "LT\x7f")},
        {"not CP932", withLine(25, "\x81")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        VQDxf d;
        // Both values differ from the standard, so a refusal that fell back to the standard
        // settings would fail the comparison, just as a half-read file would.
        d.MemberLine(3, 516);
        d.Color(2, 9);
        // This must be a copy, not a reference, or the comparison below would set the object
        // against itself.
        const DxfSettings before = d.Settings();
        WriteFileBytes(dir.File("bad.dxd"), c.bytes);
        EXPECT_FALSE(d.DefRead(dir.File("bad.dxd")));
        EXPECT_EQ(d.Settings().colors, before.colors);
        EXPECT_EQ(d.Settings().lineNames, before.lineNames);
        EXPECT_EQ(d.Settings().memberLine, before.memberLine);
        EXPECT_EQ(d.Settings().blockName, before.blockName);
        EXPECT_EQ(d.LineNameList(), before.lineNameList);
        EXPECT_EQ(d.ClmFlag(), before.clmFlag);
    }
    EXPECT_TRUE(Asked().empty());
    // The fixture with the huge count, as the fuzz replay reads it too.
    VQDxf h;
    EXPECT_FALSE(h.DefRead(DataPath("cad/huge_count.dxd")));
    EXPECT_EQ(h.ColorCount(), 16);
    // The good file itself reads.
    WriteFileBytes(dir.File("good.dxd"), good);
    VQDxf d;
    // The base file reads without its changed line, so the refusals above are due to that line and
    // not to a fault in the base.
    EXPECT_TRUE(d.DefRead(dir.File("good.dxd")));
}

TEST_F(DxfSettingsTest, RegisteredSettingsFileAppliesToEveryNewObject) {
    VQDxf d;
    d.Color(1, 5);
    d.MemberLine(3, 516);
    ASSERT_TRUE(d.DefWrite(dir.File("reg.dxd")));
    // The constructor looks up this entry, so the objects created below take the file without a
    // call to DefRead.
    platform.settings->Save("File", "DXFDEF", dir.File("reg.dxd"));
    VQDxf e;
    EXPECT_EQ(e.Color(1), 5);
    EXPECT_EQ(e.MemberLine(3), 516);
    EXPECT_EQ(e.ClmFlag(), 1);
    // A registered file that is gone or refused leaves the standard settings.
    for (const std::string& reg : {dir.File("gone.dxd"), dir.File("reg.dxf")}) {
        platform.settings->Save("File", "DXFDEF", reg);
        VQDxf f;
        EXPECT_EQ(f.Color(1), 1) << reg;
        EXPECT_EQ(f.MemberLine(3), 301) << reg;
    }
    // Creating an object must not raise a box, even when its registered file cannot be used.
    EXPECT_TRUE(Asked().empty());
}

}  // namespace
}  // namespace zel::test
