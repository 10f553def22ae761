// The breakdown texts NL and VL written from hand-made work files.
#include <sstream>

#include "chain_fixture.h"
#include "common/print_job_state.h"

namespace zel::test {
namespace {

// Writes small binary work files by hand, lets Nuprint (vertical loads) and Vuprint (horizontal
// loads) turn them into the texts NL and VL, and compares lines, columns and totals. The first
// file of a pair lists the loads of the columns, storey by storey from the top; a load can point
// into the second file, whose records lead on to one another until a link of 0. Nuprint also
// compares the column forces with the storey weights it is given and reports the result through
// the message collector, not in the text.
class BreakdownTextTest : public ChainTest {
protected:
    // Three storeys instead of the two of ChainTest leave room for an empty storey above and below
    // a loaded one. The base SetUp has to run first, as it resets the model and would undo these
    // values.
    void SetUp() override {
        ChainTest::SetUp();
        gModel.StoreyCount = 3;
        gModel.TopStorey = 3;
        gModel.StoreyHeights = {0.4f, 2.9f, 2.8f, 2.7f, 0.0f};
        for (int lv : {1, 2, 3}) Put(kind::kColm, lv, {Rec(1, 1), Rec(5, 1), Rec(1, 5)});
    }
    // With pass 0 the load has no breakdown, and source is the number of the column above (kind 1)
    // or of the wall (kind 4). Otherwise pass is the length of the chain and source the number,
    // from 1, of its first breakdown record; a minus sign selects Qb instead of Qa.
    static ColumnLoadIndexRecord Load(int16_t column, int32_t force, int16_t kind, int16_t pass,
                                      int16_t source) {
        return {column, force, kind, pass, source};
    }
    // A mark closes its storey: the loads before it, back to the previous mark, belong to that
    // storey. Two marks in a row therefore mean an empty storey.
    static ColumnLoadIndexRecord Mark(int16_t storey) {
        return {int16_t(storey * 1000), 0, 0, 0, 0};
    }
    // A negative L stands for a cantilever, and source is the number of the next record in the
    // chain, 0 at its end. The fixed wi, a and b differ from each other so that a field printed in
    // the wrong place shows up.
    static LoadBreakdownRecord Breakdown(int16_t kind, int32_t we, float L, int32_t Qa, int32_t Qb,
                                         int16_t source) {
        LoadBreakdownRecord b;
        b.Ltype = kind;
        b.we = we;
        b.wi = 1.5f;
        b.a = 1;
        b.b = 2;
        b.L = L;
        b.Qa = Qa;
        b.Qb = Qb;
        b.ReNo = source;
        return b;
    }
    // Both files are written on each call, even when a list is empty, because Nuprint and Vuprint
    // report a missing file and write no text. Records have a fixed length and no separators, so
    // the whole buffer is appended, zero bytes included.
    static void Files(const std::string& column, const std::string& breakdown,
                      const std::vector<ColumnLoadIndexRecord>& loads,
                      const std::vector<LoadBreakdownRecord>& breakdowns) {
        std::string a, b;
        for (const auto& r : loads) {
            char buf[kColumnLoadRecordLength];
            EncodeRecord(r, buf);
            a.append(buf, sizeof buf);
        }
        for (const auto& r : breakdowns) {
            char buf[kBreakdownRecordLength];
            EncodeRecord(r, buf);
            b.append(buf, sizeof buf);
        }
        WriteFileBytes(WorkFilePath(column), a);
        WriteFileBytes(WorkFilePath(breakdown), b);
    }
    // Gives the first match, or null if there is none. The pointer refers into the vector passed
    // in, so that vector must be a named one that outlives the use.
    static const std::string* LineWith(const std::vector<std::string>& lines,
                                       const std::string& part) {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return &l;
        return nullptr;
    }
};

// Storey 3 has no loads; on storey 2 column 1 carries only the column of
// storey 3, column 2 a cantilever balcony, column 3 a floor through a beam;
// storey 1 has nothing.
TEST_F(BreakdownTextTest, VerticalText) {
    // The load on column 2 has source -1: record 1, end Qb, hence 500 and not 300. The load on
    // column 3 starts at record 2, the beam, which leads to record 3, the floor.
    Files("NPL.101", "NQL.101",
          {Mark(3), Load(1, 3600, 1, 0, 1), Load(2, 500, 3, 1, -1), Load(3, 1200, 2, 2, 2), Mark(2),
           Mark(1)},
          {Breakdown(21, 400, -1.5f, 300, 500, 0), Breakdown(2, 2400, 4, 1200, 1200, 3),
           Breakdown(20, 600, 4, 2400, 2400, 0)});
    VQdezeDado::StoreyWeights W{};
    // The three column forces make 5300; the extra 201 is the error the check has to report.
    W[2][1] = 3600 + 500 + 1200 + 201;
    doc->Nuprint(W, 0, 1);
    const std::string text = Text("NL.101");
    const auto lines = Lines(text);
    ASSERT_GT(lines.size(), 3u);
    EXPECT_EQ(lines[0], "( 固定荷重 G )");
    EXPECT_EQ(text.find("3階"), std::string::npos);
    EXPECT_EQ(text.find("1階"), std::string::npos);
    ASSERT_NE(LineWith(lines, "2階"), nullptr);
    // The column of the storey above: one line with its number.
    const std::string* above = LineWith(lines, "3F ﾊｼﾗ");
    ASSERT_NE(above, nullptr);
    EXPECT_EQ(above->find("3F ﾊｼﾗ   No.1  "), 0u) << text;
    EXPECT_NE(above->find(" =     3600"), std::string::npos);
    // A cantilever balcony.
    const std::string* balcony = LineWith(lines, "ﾊﾞﾙ(片)");
    ASSERT_NE(balcony, nullptr);
    EXPECT_EQ(balcony->find("ﾊﾞﾙｺﾆｰ"), std::string::npos);
    EXPECT_NE(balcony->find(" = "
                            " "
                            "    500"),
              std::string::npos);  // blank mark, Qb
    // A chain of two: the beam at column 1, the floor it carried at column
    // 74, both passed on at end i.
    const std::string* beam = LineWith(lines, "ﾊﾘ ");
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(beam->find("ﾊﾘ"), 0u);
    EXPECT_NE(beam->find("= L   1200"), std::string::npos);
    const std::string* floor = LineWith(lines, "ﾕｶ");
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->find_first_not_of(' '), 73u);
    EXPECT_NE(floor->find("= L   2400"), std::string::npos);
    // Totals at byte column 48 under 14 dashes.
    int totals = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find("Total") == std::string::npos) continue;
        ++totals;
        EXPECT_EQ(lines[i].find("Total"), 47u);
        EXPECT_EQ(lines[i - 1], std::string(47, ' ') + std::string(14, '-'));
    }
    // One total for each of the three loaded columns of storey 2; empty storeys add none.
    EXPECT_EQ(totals, 3);
    EXPECT_NE(text.find("Total   3600"), std::string::npos);
    // The check: 201 N unaccounted for gives the ratio line.
    const std::string check = Collected(ErrMsgKind::Answer);
    EXPECT_NE(check.find("柱軸力誤差( 固定荷重 G )"), std::string::npos);
    // The ratio is taken to the mean of both sums: 201 / ((5501 + 5300) / 2) = 201 / 5400.5 =
    // 3.722 %.
    EXPECT_NE(check.find("2 F\r\n 床面積データによる合計   W = 5501\r\n"
                         " 柱軸力による合計         W = 5300\r\n"
                         " 誤差荷重                 W = 201\r\n"
                         " 合計平均に対する誤差割合      3.722%"),
              std::string::npos)
        << check;
    EXPECT_NE(check.find("3 F\r\n 床面積データによる合計   W = 0\r\n"
                         " 柱軸力による合計         W = 0\r\n"
                         " 誤差荷重                 W = 0\r\n\r\n"),
              std::string::npos);
}

TEST_F(BreakdownTextTest, RatioLineFromTwoHundredAndOneNewtons) {
    Files("NPL.101", "NQL.101", {Mark(3), Load(1, 1000, 23, 0, 1), Mark(2), Mark(1)}, {});
    VQdezeDado::StoreyWeights W{};
    W[2][1] = 1200;
    // Weights add up downwards, so storey 1 comes to 1200 - 1200 = 0 and matches its empty
    // columns. Only storey 2 is left with an error, 1200 - 1000 = 200, which is just too small for
    // the ratio line.
    W[1][1] = -1200;  // storey 1: nothing above its columns in this file
    doc->Nuprint(W, 0, 1);
    const std::string check = Collected(ErrMsgKind::Answer);
    EXPECT_NE(check.find(" 誤差荷重                 W = 200\r\n\r\n"), std::string::npos);
    EXPECT_EQ(check.find("誤差割合"), std::string::npos);
    // While the report prints, the check reaches the collector (as
    // information) only when the last ratio is above 0.05 %.
    ReportPrinting = true;
    // The collector is emptied before each run so that no earlier text is found again. Only EXPECT
    // checks stand between here and the reset of ReportPrinting, since a failed ASSERT would leave
    // the flag set.
    ErrCollectorResetForTest();
    ErrJobStart();
    doc->Nuprint(W, 0, 1);
    EXPECT_EQ(Collected(ErrMsgKind::Answer), "");
    EXPECT_NE(Collected(ErrMsgKind::Info).find("柱軸力誤差"), std::string::npos);
    // Now weights and forces agree at 1000, so the ratio is 0. Before, 200 on a mean of 1100 was
    // about 18 %, enough to be reported although it gets no ratio line.
    W[2][1] = 1000;
    W[1][1] = -1000;
    ErrCollectorResetForTest();
    ErrJobStart();
    doc->Nuprint(W, 0, 1);
    EXPECT_EQ(Collected(ErrMsgKind::Info), "");
    ReportPrinting = false;
}

TEST_F(BreakdownTextTest, MissingFilesAreReported) {
    // The last argument picks the file extension, 2 for .102, and no work file has been written
    // for it.
    doc->Nuprint(VQdezeDado::StoreyWeights{}, 0, 2);
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].text, "ファイルがありません");
    EXPECT_EQ(platform.messages->asked()[0].title, "鉛直時柱軸力　印刷");
    EXPECT_FALSE(Exists("NL.102"));
    doc->Vuprint(3);
    ASSERT_EQ(platform.messages->asked().size(), 2u);
    EXPECT_EQ(platform.messages->asked()[1].title, "水平時柱軸力　内訳表ﾌｧｲﾙ");
    EXPECT_FALSE(Exists("VL.103"));
}

TEST_F(BreakdownTextTest, HorizontalText) {
    gModel.StoreyCount = 2;
    // Direction X first: a wall end on column 1 of storey 2, carried down
    // to column 1 of storey 1; direction Y: nothing.
    Files("PL.101", "QL.101",
          {Load(1, -2940, 4, 0, 3), Mark(2), Load(1, -2940, 1, 0, 1), Load(2, 700, 2, 1, 1),
           Mark(1), Mark(2), Mark(1)},
          {Breakdown(2, 1400, 4, 700, 700, 0)});
    // The file holds the storeys twice, once for each direction, so the second pair of marks is an
    // empty direction Y that still gets its heading.
    doc->Vuprint(1);
    const std::string text = Text("VL.101");
    const auto lines = Lines(text);
    // No brace direction anywhere: the plain headings.
    EXPECT_EQ(lines[0], "金物算定用 Ｘ方向");
    ASSERT_NE(LineWith(lines, "金物算定用 Ｙ方向"), nullptr);
    const std::string* wall = LineWith(lines, "EW-No.");
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->substr(0, 20), " ( EW-No. 3 )       ");
    EXPECT_NE(wall->find("  -2940"), std::string::npos);
    const std::string* above = LineWith(lines, "ﾊｼﾗ (2F No. 1 )");
    ASSERT_NE(above, nullptr);
    const std::string* beam = LineWith(lines, "ﾊﾘ");
    ASSERT_NE(beam, nullptr);
    EXPECT_NE(beam->find("= L    700"), std::string::npos);
    int totals = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find("Total") == std::string::npos) continue;
        ++totals;
        EXPECT_EQ(lines[i].find("Total"), 45u);
        EXPECT_EQ(lines[i - 1], std::string(44, ' ') + std::string(16, '-'));
    }
    // Column 1 on storey 2 and columns 1 and 2 on storey 1.
    EXPECT_EQ(totals, 3);
    // Application types 1 and 3 name the sense of the case.
    CurrentAppType = 1;
    doc->Vuprint(1);
    EXPECT_EQ(Lines(Text("VL.101"))[0], "　Ｘ→方向");
}

// Each kind of member shows its own fields, seven columns each, between
// its name and " = ": the weight 400 N, then by kind wi 1.5, a 1, b 2, c 0
// and L 4 (or a blank field); the reaction at end i (L) or without a mark.
TEST_F(BreakdownTextTest, EveryKindShowsItsFieldsInTheirColumns) {
    const std::string we = "    400", blank(7, ' ');
    const std::string wi = "  1.500", a = "  1.000", b = "  2.000", c = "  0.000", L = "  4.000";
    const struct {
        bool vertical;
        int16_t kind;
        float length;  // below 0: a cantilever (minus kind 8 is shown whole)
        std::string fields, tail;
    } rows[] = {
        {true, 2, 4, we + blank + a + b + blank + L, " = L    700"},
        {true, 23, 4, we + blank + a + b + blank + L, " = L    700"},
        {true, 3, 4, we + blank + blank + blank + blank + L, " = L    700"},
        {true, 20, 4, we + wi + a + b + c + L, " = L    700"},
        {true, 8, -4, we + wi + a + b + c + " -4.000", " = L    700"},
        {true, 21, -4, we + blank + wi + b + blank + blank, " =      700"},
        {false, 2, 4, we + a + b + L, " = L    700"},
        {false, 3, 4, we + blank + blank + L, " =      700"},
        {false, 4, 4, we + blank + blank + blank, " =      700"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.vertical ? "vertical " : "horizontal ") +
                     std::to_string(r.kind));
        // Qa and Qb differ, 700 and 900, so a reaction taken from the wrong end fails the
        // comparison.
        const LoadBreakdownRecord rec = Breakdown(r.kind, 400, r.length, 700, 900, 0);
        std::string text;
        if (r.vertical) {
            // The load itself keeps kind 2 in all rows; the fields shown follow the kind of the
            // breakdown record.
            Files("NPL.101", "NQL.101", {Mark(3), Mark(2), Load(1, 700, 2, 1, 1), Mark(1)}, {rec});
            doc->Nuprint(VQdezeDado::StoreyWeights{}, 0, 1);
            text = Text("NL.101");
        } else {
            gModel.StoreyCount = 2;
            Files("PL.101", "QL.101", {Mark(2), Load(1, 700, 2, 1, 1), Mark(1), Mark(2), Mark(1)},
                  {rec});
            doc->Vuprint(1);
            text = Text("VL.101");
            // Set back before the checks, because the marks of a vertical row start at storey 3.
            gModel.StoreyCount = 3;
        }
        const std::vector<std::string> lines = Lines(text);
        const std::string* line = LineWith(lines, r.tail);
        ASSERT_NE(line, nullptr) << text;
        // Measured back from the equals sign, as the names before the fields differ in length: six
        // fields take 42 characters in a vertical row, four take 28 in a horizontal one.
        const size_t eq = line->rfind(" = ");
        ASSERT_GE(eq, r.fields.size());
        EXPECT_EQ(line->substr(eq - r.fields.size()), r.fields + r.tail);
    }
}

TEST_F(BreakdownTextTest, HorizontalHeadingsByBraceDirection) {
    // These three run before a bearing wall exists; the wall added below switches the headings to
    // arrows.
    EXPECT_EQ(doc->StypeName(2, 1), "");
    EXPECT_EQ(doc->StypeName(3, 0), "断面算定用");
    EXPECT_EQ(doc->StypeName(3, 1), "断面算定用 Ｙ方向");
    Put(kind::kEwall, 1, {Rec(1, 1, 5, 1, 1, 1)});
    const struct {
        int16_t k, d;
        const char* text;
    } rows[] = {
        {1, 1, "金物算定用　Ｙ↑方向"},          {1, 2, "金物算定用　Ｘ→方向"},
        {1, 0, "金物算定用　Ｘ→方向　Ｙ↑方向"}, {2, 1, "金物算定用　Ｙ↓方向"},
        {2, 2, "金物算定用　Ｘ←方向"},          {2, 3, "金物算定用　Ｘ←方向　Ｙ↓方向"},
        {3, 1, "断面算定用　Ｙ↑方向"},          {3, 2, "断面算定用　Ｘ→方向"},
        {4, 1, "断面算定用　Ｙ↓方向"},          {4, 2, "断面算定用　Ｘ←方向"},
        {4, 0, "断面算定用　Ｘ←方向　Ｙ↓方向"}, {5, 1, ""},
    };
    // Odd k gives the arrows → and ↑, even k the opposite ones. A d of 1 names Y alone and 2 names
    // X alone, while 0 and 3 name both.
    for (const auto& r : rows) EXPECT_EQ(doc->StypeName(r.k, r.d), r.text) << r.k << " " << r.d;
}

}  // namespace
}  // namespace zel::test
