// Member records as text, and the normalisation after reading.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "common/numrules.h"
#include "model/file_versions.h"
#include "model/member_line_read.h"
#include "model/member_text.h"
#include "model/normalise.h"
#include "model_fixture.h"
#include "platform/ascii_lines.h"

namespace zel::test {
namespace {

class MemberTextTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        ReadFileVersions() = {};
    }
    void TearDown() override {
        ReadFileVersions() = {};
        ModelTest::TearDown();
    }
};

// A record's values as their bits, the zone last: records compared bit for
// bit.
std::vector<uint32_t> RecordBits(const MemberRec& m) {
    std::vector<uint32_t> b;
    for (float v : {m.x1, m.y1, m.x2, m.y2, m.p1, m.p2, m.p3, m.p4, m.p5})
        b.push_back(std::bit_cast<uint32_t>(v));
    b.push_back(static_cast<uint16_t>(m.zone));
    return b;
}

const std::string kPolyLine =
    "2,1,2,4,1,3,0.25,0,6,2,2.5,1,1,0.1,3,1,0.2,3,4,0.3,1,4,0.4,0,0,0,0,0,0,0,0,0,1";

TEST_F(MemberTextTest, HeadCarriesOverAndCountsBothForms) {
    std::vector<MemberTextRec> recs;
    std::vector<PolyTextRec> polys;
    const std::string text =
        "  22/1,3,0.91,1.82,2.73,1.82,1,0,0,0,0,0\r\n" + kPolyLine + "\r\n" + kPolyLine + "  \r\n";
    EXPECT_EQ(MemberTextParse(text, ',', recs, polys), 102);
    ASSERT_EQ(recs.size(), 1u);
    ASSERT_EQ(polys.size(), 2u);
    EXPECT_EQ(recs[0].head, 22);
    EXPECT_EQ(recs[0].no, 3);
    EXPECT_FLOAT_EQ(recs[0].rec.x2, 2.73f);
    EXPECT_EQ(polys[0].head, 22);
    EXPECT_EQ(polys[1].head, 22);
    EXPECT_EQ(polys[1].level, 2);
    EXPECT_FLOAT_EQ(polys[1].rec.area, 6);
}

TEST_F(MemberTextTest, EmptyTextLeavesBothListsAndBadLinesGiveZeroedEntries) {
    std::vector<MemberTextRec> recs(1);
    recs[0].no = 9;
    std::vector<PolyTextRec> polys(2);
    EXPECT_EQ(MemberTextParse("  \r\n ", ',', recs, polys), 0);
    EXPECT_EQ(recs.size(), 1u);
    EXPECT_EQ(recs[0].no, 9);
    EXPECT_EQ(polys.size(), 2u);

    std::string error;
    EXPECT_EQ(MemberTextParse("1,2,x,0,0,0,0,0,0", ',', recs, polys, &error), 100);
    ASSERT_EQ(recs.size(), 1u);
    EXPECT_EQ(recs[0].no, 0);
    EXPECT_FLOAT_EQ(recs[0].rec.y1, 0);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(polys.size(), 2u);  // no polygon line: kept
}

TEST_F(MemberTextTest, LineParseCases) {
    struct Case {
        const char* line;
        int32_t result;
        LineStatus status;
    } cases[] = {
        {"", 0, LineStatus::kEmpty},
        {"1,2,3,4,5,6,7,8", 0, LineStatus::kShort},
        {"0,2,3,4,5,6,7,8,9", 0, LineStatus::kBadLevel},
        {"abc,2,3,4,5,6,7,8,9", 0, LineStatus::kBadLevel},  // no number counts as 0
        {"1,0,3,4,5,6,7,8,9", 0, LineStatus::kNoNumber},
        {"1,2,3,4,5,6,7,8,nine", 0, LineStatus::kBadNumber},
        {"1,2,3,4,5,6,7,8,9", 2, LineStatus::kOk},
        {"1,2,3,4,5,6,7,8,9,x", 2, LineStatus::kOk},  // the tenth value is ignored
    };
    for (const Case& c : cases) {
        MemberRec r;
        int16_t level = 0;
        int32_t no = 0;
        LineStatus st = LineStatus::kOk;
        EXPECT_EQ(MemberLineParse(c.line, ',', level, no, r, &st), c.result) << c.line;
        EXPECT_EQ(st, c.status) << c.line;
    }
    PolyRec p;
    int16_t level = 0;
    int32_t no = 0;
    const std::string level0 = "0" + kPolyLine.substr(1);
    EXPECT_EQ(PolyLineParse(level0, ',', level, no, p), 0);
    const std::string level4 = "4" + kPolyLine.substr(1);  // above storeys + 1
    EXPECT_EQ(PolyLineParse(level4, ',', level, no, p), 0);
}

// A line of plain values (as a save writes them) is read in one pass of
// its own; it must give what the general reading gives, which a leading
// blank forces: the record bit for bit, the status, the level and number,
// the count of values. Fields of every form, plain or not, in lines of 8 to
// 14 values.
TEST_F(MemberTextTest, PlainLinesReadAsTheGeneralReadingReadsThem) {
    const std::vector<std::string> texts = {
        "0", "1", "2", "-3", "-0", "-0.0", "0.455", "-0.5", "2.8", "1.5", "2.5", "-2.5",
        "32767", "32768", "-32769", "40000", "123456789", "-12345678", "1234567890",
        "1.23456789012345", "1.234567890123456", "123456789012345", "0.000001",
        "99999.99999", "0.12345678901234567", "12345678901234567890", "9007199254740993", "1e3", "+1", "", ".5", "5.", "abc", "1 ", " 2", "1.2.3", "--1", "0x10"};
    std::mt19937 rng(4127);
    const auto pick = [&](bool plainOnly) {
        const size_t n = plainOnly ? 12 : texts.size();
        return texts[rng() % n];
    };
    int differing = 0;
    for (int round = 0; round < 40000; ++round) {
        // Now and then a line of many values (longer than the one pass
        // copies), another delimiter or one at the very end.
        const size_t count = round % 50 == 0 ? 20 + rng() % 40 : 8 + rng() % 7;
        const bool plain = rng() % 2 == 0;  // mostly lines the one pass takes
        const char delim = round % 7 == 0 ? ';' : ',';
        std::string line;
        for (size_t i = 0; i < count; ++i) {
            if (i) line += delim;
            line += i < 2 && plain ? std::to_string(1 + rng() % 4) : pick(plain);
        }
        if (round % 13 == 0) line += delim;
        struct Read {
            int32_t result;
            int16_t level = -1;
            int32_t no = -1;
            MemberRec rec;
            LineStatus st = LineStatus::kEmpty;
            size_t values = 0;
        };
        const auto read = [delim](const std::string& text) {
            Read r;
            r.rec.p4 = 7.5f;  // kept when the line has no p4, p5 or zone
            r.rec.p5 = -1.25f;
            r.rec.zone = 9;
            r.result = MemberLineParse(text, delim, r.level, r.no, r.rec, &r.st, &r.values);
            return r;
        };
        const Read fast = read(line), general = read(" " + line);
        const auto bits = RecordBits;
        const bool same = fast.result == general.result && fast.level == general.level &&
                          fast.no == general.no && fast.st == general.st &&
                          fast.values == general.values && bits(fast.rec) == bits(general.rec);
        if (!same && ++differing <= 10) ADD_FAILURE() << line;
    }
    EXPECT_EQ(differing, 0);
    // By hand: p4 and p5 need 11 values, the zone 12 (2.5 rounds to 2).
    int16_t lv = 0;
    int32_t no = 0;
    MemberRec r;
    r.p4 = 7.5f;
    ASSERT_EQ(MemberLineParse("2,15,0.455,1.365,-2.275,0,1,2.8,0,3", ',', lv, no, r), 15);
    EXPECT_EQ(lv, 2);
    EXPECT_EQ(r.x1, 0.455f);
    EXPECT_EQ(r.y1, 1.365f);
    EXPECT_EQ(r.x2, -2.275f);
    EXPECT_EQ(r.p2, 2.8f);
    EXPECT_EQ(r.p4, 7.5f);
    ASSERT_EQ(MemberLineParse("1,3,1,1,2,1,0,0,0,4,5,2.5", ',', lv, no, r), 3);
    EXPECT_EQ(r.p4, 4.0f);
    EXPECT_EQ(r.p5, 5.0f);
    EXPECT_EQ(r.zone, 2);
}

// A record line read where it stands in a text (from `at`) and by the
// general reading of `line` (forced by a leading blank), each into a record
// whose p4, p5 and zone hold values the line may leave.
struct TwoReadings {
    bool read = false;   // where it stands
    int32_t result = 0;  // the general reading's
    int16_t atLevel = -1, generalLevel = -1;
    int32_t atNo = -1, generalNo = -1;
    size_t atValues = 0, generalValues = 0;
    const char* stop = nullptr;
    LineStatus st = LineStatus::kEmpty;
    MemberRec at, general;
};

TwoReadings ReadBothWays(const std::string& text, size_t at, const std::string& line, char delim) {
    TwoReadings r;
    for (MemberRec* m : {&r.at, &r.general}) {
        m->p4 = 7.5f;  // kept when the line has no p4, p5 or zone
        m->p5 = -1.25f;
        m->zone = 9;
    }
    r.read = MemberLineReadAt(text.data() + at, text.data() + text.size(), delim, r.atLevel,
                              r.atNo, r.at, r.atValues, r.stop);
    r.result = MemberLineParse(" " + line, delim, r.generalLevel, r.generalNo, r.general, &r.st,
                               &r.generalValues);
    return r;
}

// Both gave the same record, bit for bit, the same level, number and count
// of values, and the reading where it stands stopped at `stop`.
bool SameReadings(const TwoReadings& r, const char* stop) {
    const auto bits = RecordBits;
    return r.result == r.atNo && r.st == LineStatus::kOk && r.atLevel == r.generalLevel &&
           r.atNo == r.generalNo && r.atValues == r.generalValues &&
           bits(r.at) == bits(r.general) && r.stop == stop;
}

// Record lines read where they stand in a text, each followed by a line
// end of any form and more text: what the general reading gives for the
// line alone (forced by a leading blank), record bit for bit, status,
// level, number and count of values; the reading stops at the line's end.
// Plain lines are read there, other ones left to the general reading:
// fields of every form, lines longer than a copy would take, a NUL, a lone
// CR or a blank inside, digits straight after the line end.
TEST_F(MemberTextTest, LinesReadWhereTheyStandGiveTheGeneralReading) {
    const std::vector<std::string> texts = {
        "0", "1", "2", "-3", "-0", "-0.0", "0.455", "-0.5", "2.8", "15.015", "69.61501",
        "32767", "32768", "40000", "123456789", "-12345678", "1234567890", "1.23456789012345",
        "1.234567890123456", "123456789012345", "1234567890123456", "0.000001", "99999.99999",
        "1E-05", "1e3", "+1", "", ".5", "5.", "abc", "1 ", " 2", "1.2.3", "--1", "-", "0x10",
        std::string("1\0", 2), "1\r2", "\t3"};
    const std::vector<std::string> ends = {"\r\n", "\n", "\r", "\r\n5,6,7\r\n", "\n\n"};
    std::mt19937 rng(7717);
    int inPlace = 0, plainLines = 0, differing = 0;
    for (int round = 0; round < 40000; ++round) {
        const bool plain = rng() % 3 != 0;
        const size_t count = round % 40 == 0 ? 20 + rng() % 60 : 8 + rng() % 7;
        const char delim = round % 11 == 0 ? ';' : ',';
        std::string line;
        for (size_t i = 0; i < count; ++i) {
            if (i) line += delim;
            if (i < 2 && plain)
                line += std::to_string(1 + rng() % 4000);
            else
                line += texts[rng() % (plain ? 11 : texts.size())];
        }
        if (round % 17 == 0) line += delim;
        // Now and then a line longer than any copy.
        if (round % 97 == 0) line += std::string(300, '0').insert(0, 1, delim);
        const std::string head = "COLM-F =";
        const std::string text = head + line + ends[rng() % ends.size()];
        // A CR or LF in the line ends it, as it ends a line of a file.
        const std::string toEnd = line.substr(0, line.find_first_of("\r\n"));
        const TwoReadings r = ReadBothWays(text, head.size(), toEnd, delim);
        plainLines += plain && line.find_first_of(" \t+.E") == std::string::npos;
        if (!r.read) continue;
        ++inPlace;
        const bool same = SameReadings(r, text.data() + head.size() + toEnd.size());
        if (!same && ++differing <= 10) ADD_FAILURE() << line;
    }
    EXPECT_EQ(differing, 0);
    // Most plain lines were read in place.
    EXPECT_GT(inPlace, plainLines / 2);
    // Not a plain line, or stopping anywhere but at a line end: left alone,
    // nothing changed.
    for (const std::string bad : {"1,2,3,4,5,6,7,8", "1,2,3,4,5,6,7,8,9 ", "1,2,3,4,5,6,7,8,9,",
                                  "1,2,3,4,5,6,7,8,9\t", "0,2,3,4,5,6,7,8,9", "1,0,3,4,5,6,7,8,9",
                                  "1,2,3,4,5,6,7,8,1e2", "1,2,3,4,5,6,7,8,9x", "1,2,,4,5,6,7,8,9",
                                  "1,2,3,4,5,6,7,8,9,1,2,40000"}) {
        const std::string text = bad + "\r\n";
        int16_t level = -1;
        int32_t no = -1;
        MemberRec r;
        r.x1 = 42.0f;
        size_t values = 0;
        const char* stop = nullptr;
        EXPECT_FALSE(MemberLineReadAt(text.data(), text.data() + text.size(), ',', level, no, r,
                                      values, stop))
            << bad;
        EXPECT_EQ(level, -1) << bad;
        EXPECT_EQ(r.x1, 42.0f) << bad;
    }
}

// A field read where it stands is looked up by its bytes (eight read at
// once while eight of the text are left) once it has been read, byte by
// byte otherwise: every field of a short form, met again and again at each
// place of a line and as the last value of a line that ends the text, reads
// as the general reading reads it (forced by a leading blank), bit for bit,
// or is left to it. Fields of up to eight bytes around each place of the
// point, signs, zeros and forms the reading refuses.
TEST_F(MemberTextTest, ShortFieldsReadWhereTheyStandGiveTheGeneralReading) {
    const std::vector<std::string> fields = {"0",
                                             "7",
                                             "10",
                                             "910",
                                             "1234567",
                                             "12345678",
                                             "99999999",
                                             "0.1",
                                             "1.82",
                                             "0.455",
                                             "-0.455",
                                             "45.045",
                                             "12345.6",
                                             "123456.7",
                                             "1234567.8",
                                             "1.234567",
                                             "0.0000001",
                                             "9.999999",
                                             "-0",
                                             "-0.0",
                                             "00001",
                                             "0.1000000",
                                             "123.4567",
                                             "12345678901234.5",
                                             "5.",
                                             "1.2.3",
                                             ".5",
                                             "1e3",
                                             "-",
                                             "1-2",
                                             "0.30000000000000004",
                                             "1E-07",
                                             "9999999.9",
                                             "-9999999",
                                             "8.75,0"};
    int inPlace = 0;
    for (const std::string& f : fields) {
        for (const std::string& line :
             {"1,2," + f + ",0,0,0,0,0,3", "1,2,0,0,0,0,0,0," + f, "1,2,0,0,0,0,0,0,1,2,3," + f,
              f + ",2,0,0,0,0,0,0,3", "1," + f + ",0,0,0,0,0,0,3"}) {
            for (const std::string& after : {std::string("\r\n"), std::string("\r\n99,99,99,99")}) {
                const std::string text = line + after;
                const TwoReadings r = ReadBothWays(text, 0, line, ',');
                if (!r.read) {
                    EXPECT_EQ(r.atLevel, -1) << line;
                    continue;
                }
                ++inPlace;
                EXPECT_TRUE(SameReadings(r, text.data() + line.size())) << line;
            }
        }
    }
    EXPECT_GT(inPlace, 150);
    // By hand: the values the reader gives a few of them.
    int16_t lv = 0;
    int32_t no = 0;
    MemberRec r;
    size_t values = 0;
    const char* stop = nullptr;
    const std::string text = "3,1234567,45.045,-0.455,1234567,0.0000001,1.82,910,12345.6\r\n0000";
    ASSERT_TRUE(
        MemberLineReadAt(text.data(), text.data() + text.size(), ',', lv, no, r, values, stop));
    EXPECT_EQ(lv, 3);
    EXPECT_EQ(no, 1234567);
    EXPECT_EQ(r.x1, 45.045f);
    EXPECT_EQ(r.y1, -0.455f);
    EXPECT_EQ(r.x2, 1234567.0f);
    EXPECT_EQ(r.y2, 1e-7f);
    EXPECT_EQ(r.p1, 1.82f);
    EXPECT_EQ(r.p2, 910.0f);
    EXPECT_EQ(r.p3, 12345.6f);
    EXPECT_EQ(values, 9u);
}

TEST_F(MemberTextTest, TextOfRecordsRoundTrips) {
    std::vector<MemberRec> list = {Rec(0.91f, 1.82f, 2.73f, 1.82f, 1, 0.15f, 0.3f), Rec(1e-5f, 2),
                                   MemberRec{}, Rec(5, 5)};
    list[1].zone = 6;
    PolyRec p;
    p.x = {1, 2, 2, 0, 0, 0, 0};
    p.y = {1, 1, 2, 0, 0, 0, 0};
    const std::string text = MemberListText(2, list, {p}, ',');
    EXPECT_EQ(text,
              "2,1,0.91,1.82,2.73,1.82,1,0.15,0.3,0,0,0\r\n"
              "2,2,1E-05,2,0,0,0,0,0,0,0,6\r\n"
              "2,1,0,0,0,0,0,0,0,0,0,1,1,0,2,1,0,2,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    std::vector<MemberTextRec> recs;
    std::vector<PolyTextRec> polys;
    ASSERT_EQ(MemberTextParse(text, ',', recs, polys), 201);
    EXPECT_EQ(MemberText(recs[1].level, recs[1].no, recs[1].rec), "2,2,1E-05,2,0,0,0,0,0,0,0,6");
}

// A line is made in a buffer of its own: it must be, byte for byte, the
// values appended one by one as before, for every kind of float (bit
// patterns across the whole range: tiny, huge, negative, NaN, infinite),
// every level and number sign, and several delimiters; and the reader
// counts the values of any line, empty or long, as its commas say.
TEST_F(MemberTextTest, LinesAreTheValuesAppendedOneByOne) {
    std::mt19937 rng(5309);
    auto anyFloat = [&] {
        switch (rng() % 4) {
            case 0: return std::bit_cast<float>(static_cast<uint32_t>(rng()));
            case 1: return static_cast<float>(static_cast<int>(rng() % 20001) - 10000) / 1000.0f;
            case 2: return 0.0f;
            default: {
                const auto payload = static_cast<uint32_t>(rng() % 3 == 0 ? 0 : rng() % 0x800000u);
                return std::bit_cast<float>(0x7f800000u | payload);
            }
        }
    };
    auto put = [](std::string& s, char d, float v) {
        s += d;
        AppendShortestText(s, v);
    };
    auto putInt = [](std::string& s, char d, int32_t v) { s += d + std::to_string(v); };
    // A save's sections: keyed lines written in place after what the text
    // holds, one key short and one too long for the writer's own room.
    const std::string longKey(40, 'K');
    std::string section = "head\r\n", polySection = "head\r\n";
    std::string sectionWant = section, polySectionWant = polySection;
    auto lines = std::make_unique<MemberLineWriter>(section, "COLM");
    auto polyLines = std::make_unique<MemberLineWriter>(polySection, longKey);
    for (int round = 0; round < 20000; ++round) {
        const char delim = ",\t "[round % 3];
        const auto level = static_cast<int16_t>(static_cast<int32_t>(rng() % 65536) - 32768);
        const auto no = static_cast<int32_t>(rng());
        MemberRec r;
        for (float* v : {&r.x1, &r.y1, &r.x2, &r.y2, &r.p1, &r.p2, &r.p3, &r.p4, &r.p5})
            *v = anyFloat();
        r.zone = static_cast<int16_t>(rng());
        std::string former = std::to_string(level);
        putInt(former, delim, no);
        for (float v : {r.x1, r.y1, r.x2, r.y2, r.p1, r.p2, r.p3, r.p4, r.p5})
            put(former, delim, v);
        putInt(former, delim, r.zone);
        std::string made = "head";
        MemberTextAppend(made, level, no, r, delim);
        ASSERT_EQ(made, "head" + former);
        if (delim == ',') {
            lines->Add(level, no, r);
            sectionWant += "COLM-F =" + former + "\r\n";
        }

        PolyRec p;
        p.i1 = static_cast<int16_t>(rng());
        p.i2 = static_cast<int16_t>(rng());
        p.i3 = static_cast<int16_t>(rng());
        for (float* v : {&p.p1, &p.p2, &p.p3, &p.area, &p.gx, &p.gy}) *v = anyFloat();
        for (size_t k = 0; k < p.x.size(); ++k) {
            p.x[k] = anyFloat();
            p.y[k] = anyFloat();
            p.z[k] = anyFloat();
        }
        p.zone = static_cast<int16_t>(rng());
        std::string formerPoly = std::to_string(level);
        for (int32_t v : {no, int32_t{p.i2}, int32_t{p.i1}, int32_t{p.i3}})
            putInt(formerPoly, delim, v);
        for (float v : {p.p1, p.p2, p.p3, p.area, p.gx, p.gy}) put(formerPoly, delim, v);
        for (size_t k = 0; k < p.x.size(); ++k)
            for (float v : {p.x[k], p.y[k], p.z[k]}) put(formerPoly, delim, v);
        putInt(formerPoly, delim, p.zone);
        ASSERT_EQ(PolyMemberText(level, no, p, delim), formerPoly);
        if (delim == ',') {
            polyLines->Add(level, no, p);
            polySectionWant += longKey + "-F =" + formerPoly + "\r\n";
        }
    }
    lines.reset();
    polyLines.reset();
    for (const auto& [got, want] :
         {std::pair{&section, &sectionWant}, {&polySection, &polySectionWant}}) {
        const auto diff = std::mismatch(got->begin(), got->end(), want->begin(), want->end());
        EXPECT_TRUE(*got == *want)
            << "from byte " << (diff.first - got->begin()) << ": \""
            << got->substr(static_cast<size_t>(diff.first - got->begin()), 80) << "\"";
        EXPECT_TRUE(IsAsciiText(*got));
    }
    for (const std::string& line :
         {std::string(), std::string(" \t "), std::string("1"), std::string(",,,,"),
          std::string("1,2,3,4,5,6,7,8,9"), std::string("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15"),
          std::string(" 1,2,0,0,1,0,0,0,0,0,0,3 "), std::string(40, ','), kPolyLine}) {
        int16_t lv = 0;
        int32_t no = 0;
        MemberRec rec;
        size_t values = 0;
        MemberLineParse(line, ',', lv, no, rec, nullptr, &values);
        const std::string_view trimmed = fields::Trim(line);
        EXPECT_EQ(values, trimmed.empty() ? 1u
                                          : 1u + static_cast<size_t>(std::count(
                                                     trimmed.begin(), trimmed.end(), ',')))
            << '"' << line << '"';
    }
}

// A save writes runs of lines: numbers one after another and values after
// the points that repeat from line to line. Each line must still be the
// values appended one by one: numbers across every carry (9 to 10, 999 to
// 1000, up to the largest), a level that changes where the number runs on,
// numbers below 1, and tails that repeat, differ in one value, in the zone
// or in the sign of a zero, and points or tails that hold a value that is
// not finite (its text counted each time it is written, as a writer of a
// file asks).
TEST_F(MemberTextTest, RunsOfLinesAreTheValuesAppendedOneByOne) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Tail {
        float p[5];
        int16_t zone;
    };
    // Each used for two lines running.
    const Tail tails[] = {{{1, 2.8f, 0, 0, 0}, 0},        {{1, 2.8f, 0, 0, 0}, 1},
                          {{1, 2.8f, -0.0f, 0, 0}, 1},    {{1, 2.8f, 0, 0, 1e-45f}, 1},
                          {{nan, 2.8f, 0, 0, 0}, 1},      {{1, 2.8f, 0, 0, -inf}, -1},
                          {{120.5f, 0.105f, 3, 4, 5}, 7}, {{1, 2.8f, 0, 0, 0}, 0}};
    const struct {
        int16_t level;
        int32_t first;
        int count;
    } runs[] = {{1, 1, 120},       {2, 121, 5},        {2, 995, 10}, {3, 99998, 4},
                {3, 999999998, 4}, {3, 2147483645, 3}, {-1, -3, 6},  {0, 0, 2},
                {32767, 9, 2},     {-32768, 99, 2},    {1, 1, 3}};
    const std::string longKey(40, 'K');
    std::string plain = "head\r\n", poly = "head\r\n";
    std::string plainWant = plain, polyWant = poly;
    auto put = [](std::string& s, float v) {
        s += ',';
        AppendShortestText(s, v);
    };
    auto plainLines = std::make_unique<MemberLineWriter>(plain, "GERD");
    auto polyLines = std::make_unique<MemberLineWriter>(poly, longKey);
    size_t line = 0;
    uint64_t nonFiniteWritten = 0, nonFiniteSeen = 0;
    for (const auto& run : runs) {
        for (int i = 0; i < run.count; ++i, ++line) {
            const int32_t no = run.first + i;
            const Tail& t = tails[(line / 2) % std::size(tails)];
            MemberRec r;
            r.x1 = 0.455f + 0.91f * static_cast<float>(line % 7);
            r.y1 = line % 3 == 0 ? r.x1 : 1.365f;
            r.x2 = r.x1 + 1.82f;
            r.y2 = line % 50 == 7 ? (line % 100 == 7 ? nan : -inf) : r.y1;
            r.p1 = t.p[0];
            r.p2 = t.p[1];
            r.p3 = t.p[2];
            r.p4 = t.p[3];
            r.p5 = t.p[4];
            r.zone = t.zone;
            std::string want = "GERD-F =" + std::to_string(run.level) + "," + std::to_string(no);
            for (float v : {r.x1, r.y1, r.x2, r.y2, r.p1, r.p2, r.p3, r.p4, r.p5}) put(want, v);
            plainWant += want + "," + std::to_string(r.zone) + "\r\n";
            for (float v : t.p) nonFiniteSeen += std::isfinite(v) ? 0 : 1;
            nonFiniteSeen += std::isfinite(r.y2) ? 0 : 1;
            const uint64_t before = NonFiniteTexts();
            plainLines->Add(run.level, no, r);
            nonFiniteWritten += NonFiniteTexts() - before;

            PolyRec p;
            p.i2 = 3;
            p.x = {r.x1, r.x2, r.x2, r.x1, 0, 0, 0};
            p.y = {r.y1, r.y1, r.y1 + 0.91f, r.y1 + 0.91f, 0, 0, 0};
            p.area = t.p[1];
            std::string pw =
                longKey + "-F =" + std::to_string(run.level) + "," + std::to_string(no) + ",3,0,0";
            for (float v : {p.p1, p.p2, p.p3, p.area, p.gx, p.gy}) put(pw, v);
            for (size_t k = 0; k < p.x.size(); ++k)
                for (float v : {p.x[k], p.y[k], p.z[k]}) put(pw, v);
            polyWant += pw + ",0\r\n";
            polyLines->Add(run.level, no, p);
        }
    }
    plainLines.reset();
    polyLines.reset();
    for (const auto& [got, want] : {std::pair{&plain, &plainWant}, {&poly, &polyWant}}) {
        const auto diff = std::mismatch(got->begin(), got->end(), want->begin(), want->end());
        EXPECT_TRUE(*got == *want)
            << "from byte " << (diff.first - got->begin()) << ": \""
            << got->substr(static_cast<size_t>(diff.first - got->begin()), 80) << "\" for \""
            << want->substr(static_cast<size_t>(diff.second - want->begin()), 80) << "\"";
    }
    // The carries, as written.
    for (const char* carried : {"GERD-F =1,10,", "GERD-F =1,100,", "GERD-F =2,121,",
                                "GERD-F =2,1000,", "GERD-F =3,100000,", "GERD-F =3,1000000000,",
                                "GERD-F =3,2147483647,", "GERD-F =-1,0,", "GERD-F =0,1,"})
        EXPECT_NE(plain.find(std::string("\n") + carried), std::string::npos) << carried;
    EXPECT_GT(nonFiniteSeen, 0u);
    EXPECT_EQ(nonFiniteWritten, nonFiniteSeen);
    // A save converts no record line: it takes them for ASCII.
    EXPECT_TRUE(IsAsciiText(plain));
    EXPECT_TRUE(IsAsciiText(poly));
}

TEST_F(MemberTextTest, DrawingImportTurnsMillimetresIntoMetresFromTheOrigin) {
    gModel.AxisOrigin[0] = 2000;
    gModel.AxisOrigin[1] = 3000;
    ReadFileVersions().fileVersion = "1.0";
    MemberSet(kind::kColm, 1, 1, Rec(2910, 4820));
    MemberSet(kind::kWall, 2, 1, Rec(2000, 3000, 5640, 3000));
    MemberSet(kind::kInwall, 2, 1, Rec(2000, 3000, 2000, 4820));
    MemberSet(kind::kBwall, 4, 1, Rec(2000, 3000, 3820, 3000));
    MemberSet(kind::kBalc, 4, 1, Rec(2000, 3000, 3820, 3910));
    PolyRec p;
    p.x = {2000, 4730, 4730, 2000, 0, 0, 0};
    p.y = {3000, 3000, 4820, 4820, 0, 0, 0};
    PolyMemberSet(kind::kEyuka3, 1, 1, p);
    ASSERT_EQ(MemberCoordNormalize(0), -1);
    EXPECT_FLOAT_EQ(gModel.AxisOrigin[0], 2);
    EXPECT_FLOAT_EQ(gModel.AxisOrigin[1], 3);
    const MemberRec& c = gMembers.plain[kind::kColm].At(1, 1);
    EXPECT_FLOAT_EQ(c.x1, 0.91f);
    EXPECT_FLOAT_EQ(c.y1, 1.82f);
    const MemberRec& w = gMembers.plain[kind::kWall].At(2, 1);
    EXPECT_FLOAT_EQ(w.x2, 3.64f);
    EXPECT_FLOAT_EQ(w.p1, 1);
    EXPECT_FLOAT_EQ(w.p2, 2.8f);  // the storey height of level 2
    EXPECT_FLOAT_EQ(w.p3, 2.8f);
    EXPECT_FLOAT_EQ(gMembers.plain[kind::kInwall].At(2, 1).p3, 2.8f);
    const MemberRec& b = gMembers.plain[kind::kBwall].At(4, 1);
    EXPECT_FLOAT_EQ(b.x2, 1.82f);
    EXPECT_FLOAT_EQ(b.p2, 1.5f);
    EXPECT_FLOAT_EQ(gMembers.plain[kind::kBalc].At(4, 1).y2, 0.91f);
    const PolyRec& q = gMembers.polys[kind::kEyuka3].At(1, 1);
    EXPECT_FLOAT_EQ(q.x[1], 2.73f);
    EXPECT_FLOAT_EQ(q.y[2], 1.82f);
    EXPECT_EQ(q.x[4], 0.0f);  // vertices past the last stay 0
}

TEST_F(MemberTextTest, FilesWithoutVersionLoseTheGroundBeamSections) {
    Put(kind::kGird, 1, {Rec(0.5f, 0, 3.64f, 0, 0.12f, 0.45f, 1)});
    Put(kind::kGird, 2, {Rec(0.5f, 0, 3.64f, 0, 0.12f, 0.45f, 1)});
    ReadFileVersions().fileVersion = "1.0";
    ASSERT_EQ(MemberCoordNormalize(1), -1);
    EXPECT_FLOAT_EQ(gMembers.plain[kind::kGird].At(1, 1).p2, 0.45f);
    ReadFileVersions().fileVersion = "";
    ASSERT_EQ(MemberCoordNormalize(1), -1);
    const MemberRec& g = gMembers.plain[kind::kGird].At(1, 1);
    EXPECT_EQ(g.p1 + g.p2 + g.p3, 0.0f);
    EXPECT_FLOAT_EQ(gMembers.plain[kind::kGird].At(2, 1).p2, 0.45f);  // only level 1

    // A ground beam after a gap in the numbers too (found by the fuzz
    // target: the sort closes the gap, and the next read would clear it).
    MemberRec late = Rec(0.5f, 0, 3.64f, 0, 0.12f, 0.45f, 1);
    gMembers.plain[kind::kGird].At(1, 1) = MemberRec{};
    gMembers.plain[kind::kGird].At(1, 3) = late;
    ASSERT_EQ(MemberCoordNormalize(1), -1);
    const MemberRec& moved = gMembers.plain[kind::kGird].At(1, 1);
    EXPECT_FLOAT_EQ(moved.x1, 0.5f);
    EXPECT_EQ(moved.p1 + moved.p2 + moved.p3, 0.0f);
}

}  // namespace
}  // namespace zel::test
