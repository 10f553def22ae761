// The levels each member kind may stand on in a drawing read, for both
// readers: every kind drawn on every level, in a full and in a
// wall-quantity project.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "cad/jwcad.h"
#include "common/numrules.h"
#include "drawing_read_fixture.h"

namespace zel::test {
namespace {

using DrawingLevelsTest = DrawingReadTest;

// kind, level, drawn as a line
using Taken = std::tuple<int, int, bool>;

struct KindLevels {
    int kind;
    int lo, hi;
    bool framing;  // left out by the wall-quantity programs
    bool jw;       // the Jw_cad read takes it too
};

// What a read keeps, written from the readers' tables. A seismic roof
// outline on level 1 of a drawing is none: the project holds them from
// level 2.
constexpr KindLevels kReaderLevels[] = {
    {kind::kColm, 1, 3, false, true},   {kind::kTuka, 2, 4, true, true},
    {kind::kGird, 1, 4, true, true},    {kind::kCgrd, 2, 4, true, true},
    {kind::kEwall, 1, 3, false, true},  {kind::kPEwall, 1, 3, false, true},
    {kind::kWall, 1, 3, false, true},   {kind::kBwall, 2, 3, false, true},
    {kind::kMune, 2, 4, false, true},   {kind::kMoya, 2, 4, true, true},
    {kind::kEv, 1, 3, false, false},    {kind::kEyuka, 1, 4, false, false},
    {kind::kEbalc, 2, 3, false, false}, {kind::kEyane, 2, 4, false, false},
    {kind::kFlor, 1, 4, true, false},   {kind::kBalc, 2, 3, true, false},
    {kind::kRoof, 2, 4, true, false},
};

std::set<Taken> ExpectedTaken(bool jw, bool wallOnly, int kindOnly = 0) {
    std::set<Taken> out;
    for (const KindLevels& k : kReaderLevels) {
        if ((jw && !k.jw) || (wallOnly && k.framing)) continue;
        if (kindOnly != 0 && k.kind != kindOnly) continue;
        const bool line = k.kind != kind::kColm && k.kind != kind::kTuka;
        for (int lv = k.lo; lv <= k.hi; ++lv) out.emplace(k.kind, lv, line);
    }
    return out;
}

std::set<Taken> TakenMembers() {
    std::set<Taken> out;
    for (const MemberRow& m : AllMembers())
        out.emplace(std::get<0>(m), std::get<1>(m), std::get<5>(m) != 0.0f);
    return out;
}

TEST_F(DrawingLevelsTest, JwTakesEachKindOnItsLevelsOnly) {
    // Groups 0 to 5 (only 1 to 4 are levels), layers 0 to F: a line and a
    // circle each, apart from each other.
    std::string t = "hq\r\n";
    int n = 0;
    for (const char* group : {"0", "1", "2", "3", "4", "5"}) {
        t += std::string("lg") + group + "\r\n";
        for (const char* layer :
             {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C", "D", "E", "F"}) {
            ++n;
            t += std::string("ly") + layer + "\r\n" + std::to_string(1000 + 10 * n) + " 100 " +
                 std::to_string(1000 + 10 * n) + " 900\r\nci " + std::to_string(1000 + 10 * n) +
                 " 1500 105\r\n";
        }
    }
    const std::string path = Write("levels.vqj", t);
    for (const int16_t app : {kAppVqwood, kAppVedodiza, kAppVivozorud}) {
        CurrentAppType = app;
        ModelInit(1);
        gModel.StoreyCount = 3;
        jwcad jw;
        ASSERT_EQ(jw.DataRead(path), -1) << "application type " << app << ": " << jw.LastError();
        EXPECT_EQ(TakenMembers(), ExpectedTaken(true, app != kAppVqwood))
            << "application type " << app;
    }
    EXPECT_TRUE(Asked().empty()) << Asked().front().text;
}

TEST_F(DrawingLevelsTest, DxfTakesEachKindOnItsLevelsOnly) {
    // One kind at a time (the only one with a pen), drawn on levels 0 to 5;
    // a drawing of level 5 has 4 storeys, so the storey question comes.
    for (const int16_t app : {kAppVqwood, kAppVivozorud}) {
        for (int k = 1; k <= 29; ++k) {
            CurrentAppType = app;
            ModelInit(1);
            gModel.StoreyCount = 3;
            VQDxf d;
            // Columns and struts keep their standard colours 1 and 3.
            if (k != kind::kColm && k != kind::kTuka) {
                d.MemberLineReSet();
                d.MemberLine(k, 101);
            }
            std::string entities;
            for (int lv = 0; lv <= 5; ++lv) {
                const std::string layer = "X-" + std::to_string(lv);
                const std::string x = std::to_string(1000 + 100 * lv);
                if (k == kind::kColm || k == kind::kTuka) {
                    // A circle of the kind's colour and an insertion of its block.
                    entities += DxfPair(0, "CIRCLE") + DxfPair(8, layer) + DxfPair(10, x) +
                                DxfPair(20, "500") + DxfPair(40, "100") +
                                DxfPair(62, k == kind::kColm ? "1" : "3") + DxfPair(0, "INSERT") +
                                DxfPair(2, k == kind::kColm ? "COLUMN" : "TUKA") +
                                DxfPair(8, layer) + DxfPair(10, x) + DxfPair(20, "900");
                } else {
                    entities += DxfPair(0, "LINE") + DxfPair(8, layer) + DxfPair(6, "CONTINUOUS") +
                                DxfPair(10, x) + DxfPair(20, "100") + DxfPair(11, x) +
                                DxfPair(21, "900") + DxfPair(62, "1");
                }
            }
            const std::string path =
                Write("levels.dxf", DxfPair(0, "SECTION") + DxfPair(2, "ENTITIES") + entities +
                                        DxfPair(0, "ENDSEC") + DxfPair(0, "EOF"));
            const std::set<Taken> expected = ExpectedTaken(false, app != kAppVqwood, k);
            if (expected.empty()) {
                // Nothing the program takes: refused before the storey
                // question, the project as it was.
                platform.messages->Clear();
                EXPECT_EQ(d.DataRead(path), 0) << "kind " << k;
                ASSERT_EQ(platform.messages->asked().size(), 1u) << "kind " << k;
                EXPECT_NE(platform.messages->asked()[0].text.find("部材がありません。"),
                          std::string::npos)
                    << "kind " << k;
                EXPECT_TRUE(TakenMembers().empty()) << "kind " << k;
                continue;
            }
            platform.messages->QueueAnswer(kResYes);
            ASSERT_EQ(d.DataRead(path), -1) << "kind " << k;
            EXPECT_EQ(TakenMembers(), expected) << "application type " << app << ", kind " << k;
        }
    }
}

}  // namespace
}  // namespace zel::test
