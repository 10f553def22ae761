// The projected-area model and the wind items of large three-storey plans
// (outer walls in short lengths around every storey and a courtyard,
// balcony handrails, a gable roof and a lean-to lower roof) stay exactly
// those of the pairwise search the model was first built with: every
// record in order and every wind item, compared through a hash of their
// full text taken from that search. ZEL_MITUKE_DUMP=<folder> writes the
// texts for a diff.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <optional>
#include <random>

#include "horizontal/mituke_span_index.h"
#include "horizontal/rei_mituke.h"
#include "horizontal/roof_strips.h"
#include "horizontal/visible_pieces.h"
#include "horizontal/vqwind.h"
#include "horizontal/wind_items.h"
#include "mituke_dump.h"
#include "wind_fixture.h"

namespace zel {
namespace {

// Adds n members of a kind along A-B; uneven: lengths growing along the
// line, so that the ends of one storey miss those of the next.
void Along(int kindCode, int level, float ax, float ay, float bx, float by, int n, float p1,
           float p2, float p3, bool uneven) {
    auto at = [&](int i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        return uneven ? t * t : t;
    };
    for (int i = 0; i < n; ++i) {
        MemberRec m;
        m.x1 = ax + (bx - ax) * at(i);
        m.y1 = ay + (by - ay) * at(i);
        m.x2 = ax + (bx - ax) * at(i + 1);
        m.y2 = ay + (by - ay) * at(i + 1);
        m.p1 = p1;
        m.p2 = p2;
        m.p3 = p3;
        MemberSet(kindCode, level, MemberNextNo(kindCode, level), m);
    }
}

void Rect(int kindCode, int level, float x0, float y0, float x1, float y1, int perMetre, float p1,
          float p2, float p3, bool uneven) {
    auto n = [&](float len) { return std::max(1, static_cast<int>(len * perMetre / 0.91f)); };
    Along(kindCode, level, x0, y0, x1, y0, n(x1 - x0), p1, p2, p3, uneven);
    Along(kindCode, level, x1, y0, x1, y1, n(y1 - y0), p1, p2, p3, uneven);
    Along(kindCode, level, x0, y1, x1, y1, n(x1 - x0), p1, p2, p3, uneven);
    Along(kindCode, level, x0, y0, x0, y1, n(y1 - y0), p1, p2, p3, uneven);
}

// The plan of the model benchmark; perMetre 1: a wall every module.
void BuildPlan(int perMetre, bool uneven) {
    gModel.StoreyCount = 3;
    gModel.TopStorey = 3;
    gModel.FirstWoodStorey = 1;
    gModel.StoreyHeights = {0.5f, 2.9f, 2.8f, 2.7f, 0.0f};
    gModel.RoofHeight = 2.0f;
    int32_t f = 1;
    for (auto [x0, y0, x1, y1] :
         {std::array<float, 4>{1, 1, 31, 8}, {1, 12, 31, 21}, {1, 8, 10, 12}, {16, 8, 31, 12}}) {
        MemberRec r;
        r.x1 = x0, r.y1 = y0, r.x2 = x1, r.y2 = y1;
        MemberSet(kind::kEyuka, 1, f++, r);
    }
    Rect(kind::kWall, 1, 1, 1, 31, 21, perMetre, 1, 2.9f, 2.9f, uneven);
    Rect(kind::kWall, 1, 10, 8, 16, 12, perMetre, 1, 2.9f, 2.9f, uneven);
    for (int s : {2, 3}) {
        MemberRec r;
        r.x1 = 1, r.y1 = 1, r.x2 = 21, r.y2 = 21;
        MemberSet(kind::kEyuka, s, 1, r);
        Rect(kind::kWall, s, 1, 1, 21, 21, perMetre, 1, 2.8f, 2.8f, uneven);
        Along(kind::kBwall, s, 3, 0.3f, 19, 0.3f, 16 * perMetre, 1, 1.1f, 0, uneven);
    }
    MemberRec roof;
    roof.x1 = 0.5f, roof.y1 = 0.5f, roof.x2 = 21.5f, roof.y2 = 21.5f;
    MemberSet(kind::kEyane, 4, 1, roof);
    Along(kind::kMune, 4, 0.5f, 0.5f, 21.5f, 0.5f, 23 * perMetre, 0, 0, 0, uneven);
    Along(kind::kMune, 4, 0.5f, 21.5f, 21.5f, 21.5f, 23 * perMetre, 0, 0, 0, uneven);
    Along(kind::kMune, 4, 0.5f, 11, 21.5f, 11, 23 * perMetre, 2, 2, 0, uneven);
    for (float x : {0.5f, 21.5f}) {
        Along(kind::kMune, 4, x, 0.5f, x, 11, 1, 0, 2, 0, false);
        Along(kind::kMune, 4, x, 11, x, 21.5f, 1, 2, 0, 0, false);
    }
    const int32_t first = MemberNextNo(kind::kMune, 2);
    Along(kind::kMune, 2, 21, 0.5f, 31.5f, 0.5f, 1, 1, 0, 0, false);
    Along(kind::kMune, 2, 31.5f, 0.5f, 31.5f, 21.5f, 1, 0, 0, 0, false);
    Along(kind::kMune, 2, 21, 21.5f, 31.5f, 21.5f, 1, 1, 0, 0, false);
    Along(kind::kMune, 2, 21, 0.5f, 21, 21.5f, 1, 1, 1, 0, false);
    PolyRec plane;
    for (int k = 0; k < 4; ++k) plane.x[static_cast<size_t>(k)] = static_cast<float>(first + k);
    plane.p1 = 4;
    plane.i3 = 1;
    PolyMemberSet(kind::kYanemem, 2, 1, plane);
}

// Every slot of the visible-piece lists, free ones too: the slot a piece
// takes decides the order of the items made from it.
std::string VisiblePieceDump() {
    std::string out;
    for (int16_t level = 1; level <= 4; ++level)
        for (int16_t dir = 1; dir <= 2; ++dir) {
            const std::vector<WindMitukeRec>& list = VisiblePieceTable(level, dir);
            out += "list " + std::to_string(level) + "/" + std::to_string(dir) + " " +
                   std::to_string(list.size()) + "\n";
            for (const WindMitukeRec& r : list) {
                out += std::to_string(r.Kind) + " " + std::to_string(r.Kai) + " " +
                       std::to_string(r.Houkou) + " z" + std::to_string(r.ZoneCode) + " f" +
                       std::to_string(r.FaceFlag) + " r" + std::to_string(r.RoofKind) + " U";
                for (float v : r.U) test::DumpNumber(out, v);
                out += " V";
                for (float v : r.V) test::DumpNumber(out, v);
                out += " Z";
                for (float v : r.Z) test::DumpNumber(out, v);
                out += "\n";
            }
        }
    return out;
}

class MitukeLargePlanTest : public test::WindModelTest {};

TEST_F(MitukeLargePlanTest, ModelAndWindItemsStayThoseOfThePairwiseSearch) {
    const struct {
        int perMetre;
        bool uneven;
        int32_t pieces;
        uint64_t model, items, visible, rei;
    } cases[] = {
        {1, false, 597, 0xde0f0875361025d1ULL, 0x5174e7da972e7b4cULL,
         0x1a2a7bf4b8de0a73ULL, 0x666bfba9f11c019dULL},
        {3, false, 1785, 0x8d50e2325d406024ULL, 0x18575fe94f8ddfaeULL,
         0x89ca11f85d83e1c2ULL, 0xdcfb73edc9638382ULL},
        {2, true, 1170, 0x815b01ab76f173b3ULL, 0x83a344ba823edd54ULL,
         0x452fe2ed4968ba2eULL, 0xbbcaec43ee916430ULL},
        {10, false, 5936, 0xbffd6714ce8cd2b2ULL, 0x1e9ec1639cf11323ULL,
         0x6352eac8ba0ecf5fULL, 0x2c21b0d35a9711f3ULL},
    };
    const char* folder = std::getenv("ZEL_MITUKE_DUMP");
    for (const auto& c : cases) {
        const std::string name =
            std::to_string(c.perMetre) + (c.uneven ? "uneven" : "");
        SCOPED_TRACE(name);
        TearDown();
        SetUp();
        BuildPlan(c.perMetre, c.uneven);
        VQWind wind;
        WindDocumentHook = [&] {
            WindDocObjects o;
            o.wind = &wind;
            return o;
        };
        MitukeModelMake();  // the first run splits the walls at the outline corners
        MitukeModelMake();
        const std::string model = test::MitukeDump();
        WindAreaDataMake(1);
        const std::string items = test::WindItemDump();
        const std::string visible = VisiblePieceDump();
        // The Article 46 areas: the same visible pieces, the roof cut at
        // 1.35 m and its formula lines.
        ReiBandAreas areas{};
        std::string textX, textY;
        const int16_t sides = ReiMitukeSikiMake(areas, textX, textY);
        std::string rei = std::to_string(sides) + "\n" + textX + "\n" + textY + "\n";
        for (const auto& row : areas)
            for (float v : row) test::DumpNumber(rei, v);
        if (folder) {
            std::ofstream(std::string(folder) + "/model" + name + ".txt") << model;
            std::ofstream(std::string(folder) + "/items" + name + ".txt") << items;
            std::ofstream(std::string(folder) + "/visible" + name + ".txt") << visible;
            std::ofstream(std::string(folder) + "/rei" + name + ".txt") << rei;
        }
        EXPECT_EQ(gMituke.MitukeUsedCount, c.pieces);
        EXPECT_EQ(test::DumpHash(model), c.model) << std::hex << test::DumpHash(model);
        EXPECT_EQ(test::DumpHash(items), c.items) << std::hex << test::DumpHash(items);
        EXPECT_EQ(test::DumpHash(visible), c.visible) << std::hex << test::DumpHash(visible);
        EXPECT_EQ(test::DumpHash(rei), c.rei) << std::hex << test::DumpHash(rei);
        WindDocumentHook = nullptr;
    }
}

// The buckets return exactly the pieces whose widened span meets the query,
// each once and in index order: long pieces, pieces added at both ends,
// spans given backwards, a NaN span (met by every query) and a NaN query
// (meeting every piece).
TEST(MitukeSpanIndexTest, ReturnsTheSpansAFullScanMeetsInIndexOrder) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> at(0.0f, 60.0f), len(0.0f, 3.0f);
    struct Span {
        int32_t index;
        float lo, hi;
    };
    std::vector<Span> spans;
    MitukeSpanIndex index;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (int32_t i = 1; i <= 400; ++i) {
        float a = at(rng), b = a + (i % 50 == 0 ? 40.0f : len(rng));
        if (i % 3 == 0) std::swap(a, b);
        if (i == 123) a = nan;
        index.Add(i, a, b);
        spans.push_back({i, std::min(a, b), std::max(a, b)});
        if (i % 7 == 0) {  // a second entry: the other end
            index.Add(i, b, b);
            spans.push_back({i, b, b});
        }
    }
    index.Build();
    std::vector<int32_t> got;
    for (int q = 0; q < 300; ++q) {
        float lo = at(rng) - 5.0f, hi = lo + (q % 10 == 0 ? 0.0f : len(rng));
        if (q == 17) hi = nan;
        index.Query(hi, lo, got);
        std::vector<int32_t> want;
        for (const Span& s : spans) {
            const bool meets = std::isnan(lo) || std::isnan(hi) || std::isnan(s.lo) ||
                               (s.lo - MitukeSpanIndex::kMargin <= hi &&
                                s.hi + MitukeSpanIndex::kMargin >= lo);
            if (meets && (want.empty() || want.back() != s.index)) want.push_back(s.index);
        }
        EXPECT_EQ(got, want) << lo << " " << hi;
    }
}

// The cut pieces come in the order of a selection sort by start (the first
// strictly smallest of the rest changes places): starts on a 1 cm grid with
// many equal ones, and starts 0.001 apart where the rounded comparison
// differs from the plain one; the same with a hair of noise on every start
// (equal when rounded, not as floats), and starts chained a hair apart.
TEST(CutPieceSortTest, OrderIsThatOfTheSelectionSort) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> hair(-3e-6f, 3e-6f);
    for (float step : {0.01f, 0.001f, 0.0004f, 0.00003f, -0.01f, -0.0004f}) {
        const bool noisy = step < 0;
        step = std::fabs(step);
        std::uniform_int_distribution<int> at(1, 40);
        std::vector<WindMitukeRec> list(1);
        for (int i = 0; i < 300; ++i) {
            WindMitukeRec r;
            r.U[1] = 5.0f + static_cast<float>(at(rng)) * step + (noisy ? hair(rng) : 0.0f);
            r.U[2] = r.U[1] + 1.0f;
            r.U[6] = static_cast<float>(i);  // identity
            list.push_back(r);
        }
        std::vector<WindMitukeRec> want = list;
        for (size_t p = 1; p + 1 < want.size(); ++p) {
            size_t best = p;
            for (size_t q = p + 1; q < want.size(); ++q)
                if (mituke::Cmp(want[q].U[1] - want[best].U[1], 4) < 0) best = q;
            if (best != p) std::swap(want[p], want[best]);
        }
        CutPieceSort(list, false);
        ASSERT_EQ(list.size(), want.size());
        for (size_t i = 1; i < list.size(); ++i) EXPECT_EQ(list[i].U[6], want[i].U[6]) << step;
    }
}

// Inside a scope the records come from the table, as the scan finds them;
// an append reorders the model and the table follows it.
TEST_F(MitukeLargePlanTest, IndexScopeFindsWhatTheScanFinds) {
    using test::Piece;
    std::vector<WindMitukeRec> recs;
    for (int32_t k = 0; k < 40; ++k)
        recs.push_back(Piece(k % 3 == 0 ? 11 : 6, static_cast<int16_t>(1 + k % 2),
                             static_cast<int16_t>(1 + k % 4 / 2), static_cast<float>(k), 0,
                             static_cast<float>(k + 1), 0, 3.5f, 6.4f, 6.4f, 1, 1 + k % 5));
    recs[5].U[6] = -0.0f;  // member 0
    test::ModelOf(recs, 10);
    auto all = [] {
        std::vector<int32_t> out;
        for (int16_t kai : {1, 2})
            for (int16_t k : {6, 11})
                for (int32_t member = 0; member <= 6; ++member)
                    for (int16_t h : {0, 1, 2})
                        for (int32_t i = MitukeIndexFind(kai, k, member, h, 0); i > 0;
                             i = MitukeIndexFind(kai, k, member, h, i))
                            out.push_back(i);
        return out;
    };
    const std::vector<int32_t> scanned = all();
    EXPECT_FALSE(scanned.empty());
    std::vector<int32_t> afterAppend, nested;
    {
        const MitukeIndexScope keys;
        EXPECT_EQ(all(), scanned);
        MitukeAppend({Piece(6, 1, 1, 0.5f, 0, 0.7f, 0, 3.5f, 6.4f, 6.4f, 1, 2)});
        afterAppend = all();
        const MitukeIndexScope inner;  // nested: the outer table serves
        nested = all();
    }
    const std::vector<int32_t> sorted = all();  // by the scan
    EXPECT_NE(sorted, scanned);
    EXPECT_EQ(afterAppend, sorted);
    EXPECT_EQ(nested, sorted);
    const MitukeIndexScope again;
    EXPECT_EQ(all(), sorted);
}

// Inside a fill scope the lists end exactly as the full scan leaves them:
// pieces hiding each other or giving way (lower, higher, crossing tops,
// zones, pieces of no length, ends given backwards, a NaN end), slots freed
// from outside between the adds, and lists growing past the common
// capacity.
TEST_F(MitukeLargePlanTest, FillScopeLeavesTheListsOfTheFullScan) {
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> at(0.0f, 30.0f), len(0.0f, 4.0f), top(3.0f, 7.0f);
    std::uniform_int_distribution<int> pick(0, 99);
    struct Step {
        WindMitukeRec piece;
        int32_t freeSlot;  // HandrailHiddenRemove of this slot before the add; 0 none
    };
    std::vector<Step> steps;
    for (int i = 0; i < 1500; ++i) {
        const int16_t kai = static_cast<int16_t>(2 + pick(rng) % 2);
        float u1 = at(rng), u2 = u1 + (pick(rng) < 5 ? 0.0f : len(rng));
        if (pick(rng) < 5) std::swap(u1, u2);
        if (i == 700) u2 = std::numeric_limits<float>::quiet_NaN();
        // Drawn one by one: the order in which a compiler evaluates the
        // arguments of one call is its own, and the pieces must be alike.
        const auto face = static_cast<int16_t>(1 + pick(rng) % 2);
        const float z2 = top(rng);
        const float z1 = top(rng);
        const auto kind = static_cast<int16_t>(pick(rng) < 80 ? 6 : 7);
        WindMitukeRec r = test::Piece(kind, kai, 1, u1, 1, u2, 1, 3.0f, z1, z2, face);
        r.ZoneCode = static_cast<int16_t>(pick(rng) < 10 ? 1 : 0);
        steps.push_back({r, pick(rng) < 3 ? 1 + pick(rng) * 4 : 0});
    }
    auto run = [&](bool scoped) {
        gVisiblePieces = VisiblePieceState{};
        for (auto& row : gVisiblePieces.lists)
            for (auto& l : row) l.assign(1, WindMitukeRec{});
        std::optional<VisiblePieceFillScope> scope;
        if (scoped) scope.emplace();
        for (const Step& s : steps) {
            if (s.freeSlot > 0) {  // freed from outside the add, as a hidden handrail
                const auto size = static_cast<int32_t>(VisiblePieceTable(s.piece.Kai, 1).size());
                HandrailHiddenRemove(s.piece.Kai, 1, 1 + s.freeSlot % size, -100.0f, 100.0f);
            }
            VisiblePieceAdd(s.piece);
        }
        return VisiblePieceDump();
    };
    const std::string scanned = run(false);
    EXPECT_EQ(run(true), scanned);
    EXPECT_NE(scanned.find("\n999 "), std::string::npos);  // freed slots
    EXPECT_NE(scanned.find("\n0 2 1"), std::string::npos);  // pieces given way
}

// Borders gathered through the sorted copy and sorted with their
// neighbours by value are those of the pairwise comparison: values a hair
// apart, chains of values each equal to the next at 3 decimals but not to
// the one after, zeros, borders from 9000 on, a NaN and an infinity.
TEST(BreakpointListTest, GathersAndSortsAsThePairwiseComparison) {
    std::mt19937 rng(3);
    for (float step : {0.0004f, 0.0007f, 0.01f}) {
        std::uniform_int_distribution<int> at(-5, 60), odd(0, 49);
        std::vector<float> plain{0.0f, 999.0f}, values;
        for (int i = 0; i < 400; ++i) {
            float u = 2.0f + static_cast<float>(at(rng)) * step;
            switch (odd(rng)) {
                case 0: u = 0.0f; break;
                case 1: u = 9500.0f; break;
                case 2: u = std::numeric_limits<float>::quiet_NaN(); break;
                case 3: u = std::numeric_limits<float>::infinity(); break;
                default: break;
            }
            values.push_back(u);
        }
        BreakpointList found(plain);
        for (float u : values) {
            if (!BreakpointKnown(plain, u)) plain.push_back(u);
            found.Add(u);
        }
        ASSERT_EQ(found.List().size(), plain.size()) << step;
        for (size_t i = 0; i < plain.size(); ++i)
            EXPECT_TRUE(found.List()[i] == plain[i] ||
                        (std::isnan(found.List()[i]) && std::isnan(plain[i])));
        // Sorting: drop NaN (not ordered by std::sort) and compare with the
        // pairwise dropping.
        std::vector<float> sorted;
        for (float u : values)
            if (!std::isnan(u)) sorted.push_back(u);
        std::vector<float> want = sorted;
        for (size_t i = 0; i < want.size(); ++i) {
            if (want[i] == 0.0f || want[i] >= 9000.0f) continue;
            for (size_t k = i + 1; k < want.size(); ++k)
                if (mituke::Eq3(want[k], want[i])) want[k] = 9999.0f;
        }
        std::sort(want.begin(), want.end());
        while (!want.empty() && want.back() >= 9000.0f) want.pop_back();
        BreakpointSort(sorted);
        EXPECT_EQ(sorted, want) << step;
    }
}

}  // namespace
}  // namespace zel
