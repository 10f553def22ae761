// Wind items and their lines, the wind data object and the wall-line
// sections.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "../project/project_fixture.h"
#include "document/project_open.h"
#include "horizontal/vqwind.h"
#include "horizontal/wall_sections.h"
#include "horizontal/wind_items.h"
#include "model/axis_coord.h"
#include "model/cadfunc.h"
#include "model/zoning.h"
#include "walls/vqejiku.h"
#include "wind_fixture.h"

namespace zel {
namespace {

using test::Put;
using test::Rec;

// Fixture with one wind data object that both the table functions and the tests reach, through
// WindDocumentHook. The item table is global, so it is reset before and after a test; otherwise
// items of one test would count as twins or fill slots in the next.
class WindItemsTest : public test::WindModelTest {
protected:
    void SetUp() override {
        WindModelTest::SetUp();
        WindItemTableReset();
        // The two origins differ on purpose: centroids of direction 1 are measured from x = 1.82,
        // those of direction 2 from y = 0.91, so a mix-up of the directions changes the numbers
        // expected below.
        gModel.AxisOrigin = {1.82f, 0.91f};
        WindDocumentHook = [this] {
            WindDocObjects o;
            o.wind = &wind;
            return o;
        };
    }
    void TearDown() override {
        WindItemTableReset();
        WindModelTest::TearDown();
    }
    // The stored lines.
    std::vector<std::string> Stored() const {
        std::vector<std::string> out;
        // Line numbers of the wind object start at 1, and writing at WindDataCount() + 1 appends.
        for (int16_t i = 1; i <= wind.WindDataCount(); ++i) out.push_back(wind.WindData(i));
        return out;
    }
    VQWind wind;
};

TEST_F(WindItemsTest, NineFieldLineReadsWithoutSideAndAddsNoTwin) {
    // A line gives direction, then storey, kind, band, width, three more sizes and the centroid;
    // WindItemAdd and WindItemGet take the storey first and the direction second.
    wind.WindData(1, "1,1,6,2,9.1,1.45,1.45,0,4.55");
    ASSERT_EQ(WindItemRead(), 1);
    const WindItem it = WindItemGet(1, 1, 1);
    EXPECT_EQ(it.xy, 1);
    EXPECT_EQ(it.kubun, 6);
    EXPECT_FLOAT_EQ(it.ab, 2);
    EXPECT_FLOAT_EQ(it.w, 9.1f);
    EXPECT_FLOAT_EQ(it.g, 4.55f + 1.82f);  // the x origin added back
    EXPECT_EQ(it.houkou, 0);
    EXPECT_EQ(it.kata, 0);
    // The same item again, with its centroid already in plan coordinates (4.55 + 1.82 = 6.37) and
    // side code 0. Because the line without a side was read as side 0, the two match and no second
    // slot is filled.
    WindItemAdd(1, 1, 6, 2, 9.1f, 1.45f, 1.45f, 0, 4.55f + 1.82f, 0, 0);
    EXPECT_EQ(gWindItems.N, 1);
    EXPECT_EQ(WindItemGet(1, 1, 2).xy, 0);
}

TEST_F(WindItemsTest, CentroidIsWrittenFromTheOriginOfItsDirection) {
    WindItemsClear();
    // Direction 2 loses the y origin on saving: 0.91 - 0.91 is written as 0. Reading adds it back,
    // so the table holds plan coordinates and the lines hold distances from the origin.
    WindItemAdd(2, 2, 11, 1, 7.28f, 0, 1.5f, 4, 0.91f, 1, 0);    // g at the y origin
    WindItemAdd(1, 1, 7, 2, 3.5f, 1.1f, 1.1f, 0, 3.64f, -1, 0);  // 3.64 - 1.82
    WindItemSave();
    EXPECT_EQ(Stored(), (std::vector<std::string>{"2,2,11,1,7.28,0,1.5,4,0,1,0",
                                                  "1,1,7,2,3.5,1.1,1.1,0,1.82,-1,0"}));
    ASSERT_EQ(WindItemRead(), 1);
    EXPECT_FLOAT_EQ(WindItemGet(2, 2, 1).g, 0.91f);
    EXPECT_FLOAT_EQ(WindItemGet(1, 1, 1).g, 3.64f);
}

TEST_F(WindItemsTest, SideCodeCarriesTheMonoPitchDirection) {
    WindItemsClear();
    // A covered face keeps its sign.
    WindItemAdd(1, 1, 7, 2, 5, 1, 1, 0, 4, -1, 0);
    // The code is split by its magnitude: 302 gives kata 3 from the hundreds and side 2 from the
    // rest, and the sign goes to the side alone. Hence houkou -2 and kata 3.
    WindItemAdd(1, 1, 8, 1, 5, 1, 1, 0, 4, -302, 0);
    EXPECT_EQ(WindItemGet(1, 1, 1).houkou, -1);
    EXPECT_EQ(WindItemGet(1, 1, 2).houkou, -2);
    EXPECT_EQ(WindItemGet(1, 1, 2).kata, 3);
    WindItemAdd(2, 1, 11, 1, 5, 0, 1, 3, 4, 301, 2.5f);
    // The second call repeats the first in full, so slot 2 must stay empty; the comparison has to
    // be made after 301 is split into side and kata.
    WindItemAdd(2, 1, 11, 1, 5, 0, 1, 3, 4, 301, 2.5f);
    const WindItem it = WindItemGet(2, 1, 1);
    EXPECT_EQ(it.houkou, 1);
    EXPECT_EQ(it.kata, 3);
    EXPECT_EQ(WindItemGet(2, 1, 2).xy, 0);
    // A different depth is another item.
    WindItemAdd(2, 1, 11, 1, 5, 0, 1, 3, 4, 301, 3.5f);
    EXPECT_EQ(WindItemGet(2, 1, 2).xy, 1);
}

TEST_F(WindItemsTest, ItemWithoutStoreyDirectionKindOrBandIsIgnored) {
    WindItemsClear();
    // Each of the four calls has one zero, in turn storey, direction, kind and band; one zero is
    // enough to drop the item.
    WindItemAdd(0, 1, 6, 2, 1, 1, 1, 0, 1, 1, 0);
    WindItemAdd(1, 0, 6, 2, 1, 1, 1, 0, 1, 1, 0);
    WindItemAdd(1, 1, 0, 2, 1, 1, 1, 0, 1, 1, 0);
    WindItemAdd(1, 1, 6, 0, 1, 1, 1, 0, 1, 1, 0);
    EXPECT_EQ(gWindItems.N, 0);
    // The count is 1 and not 0 because a cleared table keeps one empty slot, whereas N stays 0.
    EXPECT_EQ(WindItemCount(), 1);
}

TEST_F(WindItemsTest, DeletedSlotIsReusedSkippedOnSaveAndSortedLast) {
    WindItemsClear();
    for (int i = 0; i < 3; ++i) WindItemAdd(1, 1, 6, 2, 1, 1, 1, 0, 2.0f + i, 1, 0);
    // Setting the direction to 0 is how an item is deleted: the slot stays where it is, between
    // centroids 2 and 4, until it is refilled or sorted to the end.
    WindItemXYSet(1, 1, 2, 0);
    EXPECT_EQ(WindItemFreeSlot(1, 1), 2);
    WindItemSave();
    EXPECT_EQ(Stored().size(), 2u);
    WindItemSort();
    EXPECT_EQ(WindItemGet(1, 1, 3).xy, 0);
    EXPECT_FLOAT_EQ(WindItemGet(1, 1, 2).g, 4.0f);
    // No empty slot: the table grows by one.
    WindItemXYSet(1, 1, 3, 1);
    // WindItemFreeSlot is more than a query: with slots 1 to 3 taken it enlarges the table before
    // returning 4, which is why the count is 4 although nothing was put there.
    EXPECT_EQ(WindItemFreeSlot(1, 1), 4);
    EXPECT_EQ(WindItemCount(), 4);
}

TEST_F(WindItemsTest, DirectionTwoIsWrittenFirstAndHigherStoreysFirst) {
    WindItemsClear();
    WindItemAdd(1, 1, 6, 2, 1, 1, 1, 0, 2, 1, 0);
    WindItemAdd(2, 1, 6, 2, 1, 1, 1, 0, 2, 1, 0);
    WindItemAdd(1, 2, 6, 2, 1, 1, 1, 0, 2, 1, 0);
    WindItemAdd(3, 2, 6, 2, 1, 1, 1, 0, 2, 1, 0);
    WindItemSave();
    std::vector<std::string> heads;
    // The first three characters are the direction, a comma and the storey, enough to tell the
    // four lines apart.
    for (const std::string& l : Stored()) heads.push_back(l.substr(0, 3));
    EXPECT_EQ(heads, (std::vector<std::string>{"2,3", "2,1", "1,2", "1,1"}));
}

TEST_F(WindItemsTest, SortByKindBandPositionAndDepth) {
    WindItemsClear();
    // Kind, band, centroid and depth. The kind -6 must sort among the walls of kind 6, so the sign
    // may not take part in the order; the two items at centroid 5 differ in depth alone.
    const std::vector<std::tuple<int16_t, int16_t, float, float>> items = {
        {6, 2, 5, 1}, {11, 1, 3, 0}, {6, 1, 4, 0}, {7, 2, 1, 0}, {-6, 1, 2, 0}, {6, 2, 5, 3}};
    for (auto [k, ab, g, depth] : items) WindItemAdd(1, 1, k, ab, 1, 1, 1, 0, g, 1, depth);
    WindItemSort();
    std::vector<std::tuple<int, float, float>> got;
    for (int32_t s = 1; s <= gWindItems.N; ++s) {
        const WindItem it = WindItemGet(1, 1, s);
        got.emplace_back(it.kubun, it.g, it.depth);
    }
    // Roofs, handrails, then walls: band A before B, by position, deeper
    // first.
    EXPECT_EQ(got, (std::vector<std::tuple<int, float, float>>{
                       {11, 3, 0}, {7, 1, 0}, {-6, 2, 0}, {6, 4, 0}, {6, 5, 3}, {6, 5, 1}}));
}

// The order of the five selection passes, written out plainly: the sort
// must give exactly this order (a selection sort is not stable, so equal
// keys keep the order the passes leave, not their first order).
void SelectionPass(std::vector<WindItem>& l, size_t n,
                   const std::function<bool(const WindItem&, const WindItem&, const WindItem&)>&
                       better) {
    // The callback gets the candidate, the best so far and the item now at the pass position.
    // Writing the bound as p + 1 < n keeps an empty list from wrapping the unsigned n - 1 round.
    for (size_t p = 0; p + 1 < n; ++p) {
        size_t best = p;
        for (size_t q = p + 1; q < n; ++q)
            if (better(l[q], l[best], l[p])) best = q;
        // The swap throws the displaced item to where the best one stood, which reorders ties.
        // Sorting 1a, 1b, 2 in descending order swaps 1a with 2 and gives 2, 1b, 1a.
        if (best != p) std::swap(l[p], l[best]);
    }
}

void ReferenceSort(std::vector<WindItem>& l) {
    // Bands are compared as whole numbers from the third rule on: 1.4 counts as band 1, and 0.3
    // rounds to 0, which means no band.
    auto whole = [](float v) { return RoundTo(v, 0); };
    // Closeness is not transitive: 1.0004 matches both 1.0 and 1.0008, yet those two differ by
    // 0.0008, which rounds to 0.001. The result therefore depends on which item stands at the pass
    // position.
    auto same3 = [](float a, float b) { return RoundTo(a - b, 3) == 0.0f; };
    // Descending direction brings the empty slots, with 0, to the end. The count taken next limits
    // the later passes to the filled slots, so empty ones are not moved again.
    SelectionPass(l, l.size(), [](auto& q, auto& best, auto&) { return q.xy > best.xy; });
    size_t used = 0;
    while (used < l.size() && (l[used].xy == 1 || l[used].xy == 2)) ++used;
    // Highest kind first, regardless of sign: 24, 11, 8, 7, 6. Later passes swap only items of
    // equal kind, so this grouping holds.
    SelectionPass(l, used, [](auto& q, auto& best, auto&) {
        return std::abs(q.kubun) > std::abs(best.kubun);
    });
    // Band order is made for kind 6 only, and on the unrounded value: 0.3, 1, 1.4, 2. Other kinds
    // may keep their bands interleaved.
    SelectionPass(l, used, [](auto& q, auto& best, auto& p) {
        return std::abs(p.kubun) == 6 && p.ab > 0 && std::abs(q.kubun) == 6 && q.ab > 0 &&
               q.ab < best.ab;
    });
    // The candidate must match the item at the pass position in kind and rounded band, so swaps
    // stay within such a group. Where bands are interleaved, each group is sorted over the places
    // it already holds. Items without a band are left alone.
    SelectionPass(l, used, [&](auto& q, auto& best, auto& p) {
        return std::abs(q.kubun) == std::abs(p.kubun) && whole(p.ab) != 0 &&
               whole(q.ab) == whole(p.ab) && q.g < best.g;
    });
    // Greater depth goes first among items at nearly the same centroid. This has to run last,
    // since it relies on the centroid order made by the pass before it.
    SelectionPass(l, used, [&](auto& q, auto& best, auto& p) {
        return std::abs(q.kubun) == std::abs(p.kubun) && whole(p.ab) != 0 &&
               whole(q.ab) == whole(p.ab) && same3(q.g, p.g) && q.depth > best.depth;
    });
}

// Tables full of ties: section codes of both signs, both bands and a band
// rounding to none, centroids repeated and within a millimetre, depths
// repeated, deleted slots; each sorted both ways.
TEST_F(WindItemsTest, SortGivesTheOrderOfTheSelectionPasses) {
    // The fixed seed makes a failing round repeatable. No particular values matter, because the
    // expected order is worked out from the same table.
    std::mt19937 rng(134);
    const int16_t kubuns[] = {6, -6, 7, 8, -8, 11, 24};
    const float bands[] = {1, 2, 1.4f, 0.3f};
    const float gs[] = {1.0f, 1.0004f, 1.0008f, 2.5f, 2.5f, 3.0f, 0.9996f};
    for (int round = 0; round < 40; ++round) {
        WindItemsClear();
        // Lists grow from 5 items in the first round to 161 in the last, in all eight pairs of
        // storey and direction.
        const int n = 5 + round * 4;
        for (int16_t k = 1; k <= 4; ++k)
            for (int16_t d = 1; d <= 2; ++d)
                for (int i = 0; i < n; ++i) {
                    WindItem it;
                    it.xy = d;
                    it.kai = k;
                    it.kubun = kubuns[rng() % 7];
                    it.ab = bands[rng() % 4];
                    it.g = gs[rng() % 7] + (rng() % 3 == 0 ? static_cast<float>(i % 5) : 0.0f);
                    it.depth = static_cast<float>(rng() % 3);
                    it.w = static_cast<float>(i);  // tells equal keys apart
                    // The slot must be asked for before the put, because WindItemPut ignores a
                    // slot beyond the table. Putting the item directly also bypasses the twin
                    // check of WindItemAdd.
                    const int32_t slot = WindItemFreeSlot(k, d);
                    WindItemPut(k, d, slot, it);
                }
        for (int16_t k = 1; k <= 4; ++k)
            for (int16_t d = 1; d <= 2; ++d)
                for (int32_t s = 1; s <= gWindItems.capacity; ++s)
                    if (rng() % 9 == 0) WindItemXYSet(k, d, s, 0);
        std::array<std::array<std::vector<WindItem>, 3>, 5> expected;
        for (int16_t k = 1; k <= 4; ++k)
            for (int16_t d = 1; d <= 2; ++d) {
                std::vector<WindItem> l;
                // The copy takes in the empty slots too, up to the capacity: where they lie before
                // the sort affects how the first pass shuffles the ties.
                for (int32_t s = 1; s <= gWindItems.capacity; ++s) l.push_back(WindItemGet(k, d, s));
                ReferenceSort(l);
                expected[k][d] = l;
            }
        WindItemSort();
        for (int16_t k = 1; k <= 4; ++k)
            for (int16_t d = 1; d <= 2; ++d)
                for (int32_t s = 1; s <= gWindItems.capacity; ++s) {
                    const WindItem got = WindItemGet(k, d, s);
                    const WindItem& want = expected[k][d][static_cast<size_t>(s - 1)];
                    // Exact comparison is intended, since sorting moves values without computing
                    // any. The width w is a serial number here, so a swap of two items with equal
                    // keys is noticed.
                    ASSERT_TRUE(got.xy == want.xy && got.kubun == want.kubun && got.ab == want.ab &&
                                got.g == want.g && got.depth == want.depth && got.w == want.w)
                        << "round " << round << " list " << k << "/" << d << " slot " << s;
                }
    }
}

TEST_F(WindItemsTest, ClearedTableHasOneEmptySlotAndItsSaveKeepsTheLines) {
    wind.WindData(1, "1,1,6,2,9.1,1.45,1.45,0,4.55,1,0");
    WindItemsClear();
    EXPECT_EQ(WindItemCount(), 1);
    EXPECT_EQ(gWindItems.N, 0);
    EXPECT_EQ(gMituke.MitukeUsedCount, 0);
    for (int16_t k = 1; k <= 4; ++k)
        for (int16_t d = 1; d <= 2; ++d) EXPECT_EQ(gWindItems.lists[k][d].size(), 1u);
    // Not read since the plan edit: the user's lines stay.
    WindItemSave();
    EXPECT_EQ(Stored(), (std::vector<std::string>{"1,1,6,2,9.1,1.45,1.45,0,4.55,1,0"}));
    // Read and changed: the save writes the table.
    ASSERT_EQ(WindItemRead(), 1);
    // Now the table was filled from the lines first, so the same emptiness is a real deletion and
    // the save removes the line.
    WindItemXYSet(1, 1, 1, 0);
    WindItemSave();
    EXPECT_TRUE(Stored().empty());
}

TEST_F(WindItemsTest, IndexesOutsideTheTableChangeNothing) {
    WindItemsClear();
    WindItemAdd(1, 1, 6, 2, 1, 1, 1, 0, 2, 1, 0);
    WindItem it;
    it.xy = 1;
    it.kubun = 7;
    // The triples are storey, direction and slot: storeys 0 and 5, directions 3 and 0, slot 0, and
    // slot 2 of a table with one slot. Put and XYSet must not enlarge the table, and Get must
    // return an empty item.
    for (auto [k, d, s] : {std::tuple{0, 1, 1}, std::tuple{5, 1, 1}, std::tuple{1, 3, 1},
                           std::tuple{1, 0, 1}, std::tuple{1, 1, 0}, std::tuple{1, 1, 2}}) {
        WindItemPut(static_cast<int16_t>(k), static_cast<int16_t>(d), s, it);
        WindItemXYSet(static_cast<int16_t>(k), static_cast<int16_t>(d), s, 2);
        EXPECT_EQ(WindItemGet(static_cast<int16_t>(k), static_cast<int16_t>(d), s).xy, 0);
    }
    EXPECT_EQ(WindItemGet(1, 1, 1).kubun, 6);
    EXPECT_EQ(WindItemCount(), 1);
}

TEST_F(WindItemsTest, UnusableLinesAreSkippedTheOthersRead) {
    // Six lines are refused: too few fields, a direction that is no number, storeys 0 and 9, and
    // directions 0 and 3. The last two are usable, one of them with a width that reads 0.
    for (const char* l : {"1,2,3", "X,1,6,2,1,1,1,0,1,1,0", "1,0,6,2,1,1,1,0,1,1,0",
                          "1,9,6,2,1,1,1,0,1,1,0", "0,1,6,2,1,1,1,0,1,1,0", "3,1,6,2,1,1,1,0,1,1,0",
                          "2,1,6,2,abc,1,1,0,1,1,0", "1,1,6,2,9.1,1.45,1.45,0,4.55,2,0"})
        wind.WindData(static_cast<int16_t>(wind.WindDataCount() + 1), l);
    ASSERT_EQ(WindItemRead(), 1);
    EXPECT_EQ(WindItemGet(1, 1, 1).houkou, 2);
    EXPECT_FLOAT_EQ(WindItemGet(1, 2, 1).w, 0);  // a field that is no number reads 0
    EXPECT_EQ(WindItemGet(1, 2, 1).xy, 2);
}

TEST_F(WindItemsTest, ZonedPlanKeepsTheLinesOfEachZone) {
    gModel.ZoningSetting = 1;
    gModel.ZoneRecordCount = 2;
    gModel.ZoneCount = 2;
    ZoneStoreInit();
    ZoneDataInit();
    gModel.CurrentZone = 1;
    WindItemsClear();
    WindItemAdd(1, 1, 6, 2, 1, 1, 1, 0, 3.82f, 1, 0);
    WindItemSave();
    // The zone store is indexed one above CurrentZone: zone 1 writes entry 2, and entry 1 belongs
    // to zone 0. The centroid is again relative, 3.82 - 1.82 = 2, and the wind object itself
    // receives nothing.
    EXPECT_EQ(ZoneWindLineText(2), "1,1,6,2,1,1,1,0,2,1,0");
    EXPECT_EQ(ZoneWindLineText(1), "");
    EXPECT_EQ(wind.WindDataCount(), 0);
    EXPECT_TRUE(WindItemLinesStored());
    gModel.CurrentZone = 0;
    EXPECT_FALSE(WindItemLinesStored());
    EXPECT_EQ(WindItemRead(), 0);
    gModel.CurrentZone = 1;
    EXPECT_EQ(WindItemRead(), 1);
}

// ---- the wind data object ----

TEST_F(WindItemsTest, LinesKeepElevenFieldsAndAnEmptyValueClearsThem) {
    // The last two fields are kept only when the line has exactly eleven. With nine, ten or twelve
    // they become 1,0, so the tenth field 2 is dropped too; a line too short to be an item stays
    // as it is.
    wind.AddWindData("1,1,6,2,9.1,1.45,1.45,0,4.55", 1);        // nine fields
    wind.AddWindData("1,1,6,2,9.1,1.45,1.45,0,4.55,2", 1);      // ten
    wind.AddWindData("1,1,6,2,9.1,1.45,1.45,0,4.55,2,3", 1);    // eleven
    wind.AddWindData("1,1,6,2,9.1,1.45,1.45,0,4.55,2,3,4", 1);  // twelve
    wind.AddWindData("1,2,3", 1);                               // no item
    EXPECT_EQ(Stored(), (std::vector<std::string>{"1,1,6,2,9.1,1.45,1.45,0,4.55,1,0",
                                                  "1,1,6,2,9.1,1.45,1.45,0,4.55,1,0",
                                                  "1,1,6,2,9.1,1.45,1.45,0,4.55,2,3",
                                                  "1,1,6,2,9.1,1.45,1.45,0,4.55,1,0", "1,2,3"}));
    // The line has 32 characters, and the 33rd shows the break before the next one. A single line
    // comes back without a break, as the end of this test shows.
    EXPECT_EQ(wind.GetWindAreaData().substr(0, 33), "1,1,6,2,9.1,1.45,1.45,0,4.55,1,0\r");
    std::string out;
    EXPECT_TRUE(wind.SaveZoneData(out));
    EXPECT_EQ(out.substr(0, 49), "WIND_ZONEDATA =1,1,6,2,9.1,1.45,1.45,0,4.55,1,0\r\n");
    // The lines entered the table as well, once each.
    EXPECT_EQ(gWindItems.N, 2);
    wind.AddWindData("", 1);
    EXPECT_EQ(wind.WindDataCount(), 0);
    // With 0 as the second argument the line is not stored. An empty list then makes SaveZoneData
    // return false and leave the text untouched, so no bare key is written.
    wind.AddWindData("1,1,6,2,1,1,1,0,1,1,0", 0);
    EXPECT_EQ(wind.WindDataCount(), 0);
    out.clear();
    EXPECT_FALSE(wind.SaveZoneData(out));
    EXPECT_EQ(out, "");
    wind.AddWindData("1,1,6,2,1,1,1,0,1,1,0", 1);
    EXPECT_EQ(wind.GetWindAreaData(), "1,1,6,2,1,1,1,0,1,1,0");
}

TEST_F(WindItemsTest, SettingsAndResultsKeepTheirRanges) {
    gModel.MixStructureKind = 0;
    // While MixStructureKind is 0 the setting reads 1 even after 0 was given; with kind 1 the 0 is
    // accepted, and the 2 tried later is ignored.
    wind.Calc1F(0);
    EXPECT_EQ(wind.Calc1F(), 1);
    gModel.MixStructureKind = 1;
    wind.Calc1F(0);
    EXPECT_EQ(wind.Calc1F(), 0);
    wind.Calc1F(2);
    EXPECT_EQ(wind.Calc1F(), 0);
    wind.CalcGL(3);
    EXPECT_EQ(wind.CalcGL(), 0);
    wind.CalcType(2);
    EXPECT_EQ(wind.CalcType(), 0);
    EXPECT_EQ(wind.MitukeWallOption(1, 1), 1);  // on for a new project
    wind.MitukeWallOption(1, 1, 0);
    wind.MitukeWallOption(1, 1, 2);
    EXPECT_EQ(wind.MitukeWallOption(1, 1), 0);
    // Indexes outside the option tables, 4 as the first or 3 as the second, read 0 rather than the
    // default 1.
    EXPECT_EQ(wind.MitukeWallOption(4, 1), 0);
    EXPECT_EQ(wind.MitukeTesuriOption(1, 3), 0);

    gModel.StoreyCount = 2;
    wind.XWindP(1, 12000);
    wind.YWindP(1, 11000);
    wind.XKaiWindP(1, 5000);
    wind.XWindP(3, 7000);  // above the storey count
    // Set after the values: storey 1 then reads 0 for YWindP and XKaiWindP although both were
    // given, while XWindP(1) keeps its 12000.
    wind.FirstCalcKai(2);
    EXPECT_EQ(wind.XWindP(1), 12000);
    EXPECT_EQ(wind.YWindP(1), 0);
    EXPECT_EQ(wind.XKaiWindP(1), 0);
    EXPECT_EQ(wind.XWindP(3), 0);
    // Of the three texts only (2, 0) can be read back: storey 1 lies below the first calculated
    // storey 2, and the second index 2 is out of range.
    wind.XMituke(1, 0, "3.5");
    wind.XMituke(2, 0, "4.5");
    wind.XMituke(2, 2, "5.5");
    EXPECT_EQ(wind.XMituke(1, 0), "");
    EXPECT_EQ(wind.XMituke(2, 0), "4.5");
    EXPECT_EQ(wind.XMituke(2, 2), "");
    EXPECT_EQ(wind.XMituke(3, 0), "");
    CurrentAppType = 1;
    EXPECT_FALSE(wind.ZoneCut());
    gModel.ZoningSetting = 1;
    EXPECT_TRUE(wind.ZoneCut());
}

TEST_F(WindItemsTest, CheckNamesTheZonesWithoutLines) {
    EXPECT_EQ(wind.WindDataCheck(), "風圧力のゾーン別データがない");
    wind.AddWindData("1,1,6,2,1,1,1,0,1,1,0", 1);
    EXPECT_EQ(wind.WindDataCheck(), "");
    gModel.ZoningSetting = 1;
    gModel.ZoneRecordCount = 2;
    gModel.ZoneCount = 2;
    ZoneStoreInit();
    ZoneDataInit();
    // Entries 1 and 3 are filled, and the message numbers the gap by its entry, 2. The line stored
    // in the object itself no longer counts once zoning is on.
    ZoneWindLineAdd(1, "1,1,6,2,1,1,1,0,1,1,0");
    ZoneWindLineAdd(3, "1,1,6,2,1,1,1,0,1,1,0");
    EXPECT_EQ(wind.WindDataCheck(), "ｿﾞｰﾝNo.2 の風圧力データがない\r\n");
}

// ---- through the project file ----

class WindFileTest : public test::ProjectTest {
protected:
    // The document is released and the global table emptied before the base class tears down its
    // own part.
    void TearDown() override {
        DocumentSet(nullptr);
        WindItemTableReset();
        ProjectTest::TearDown();
    }
    test::TempDir dir;
};

TEST_F(WindFileTest, EmptyKeyValueRestartsTheList) {
    CalcObjectNew();
    VQdezeDado& d = *Document();
    // A line beginning with " =" continues the key before it. The empty value drops the first two
    // items, and the continuation after it starts a new list, so the item of width 3 is alone.
    for (const char* l : {"WIND_ZONEDATA =1,1,6,2,1,1,1,0,1,1,0", " =1,1,6,2,2,1,1,0,1,1,0",
                          "WIND_ZONEDATA =", " =1,1,6,2,3,1,1,0,1,1,0"})
        d.CalcSectionLineRead(l);
    ASSERT_EQ(d.Wind()->WindDataCount(), 1);
    EXPECT_EQ(d.Wind()->WindData(1), "1,1,6,2,3,1,1,0,1,1,0");
    // A new project reads both option tables on.
    EXPECT_EQ(d.Wind()->MitukeWallOption(3, 2), 1);
    EXPECT_EQ(d.Wind()->MitukeTesuriOption(3, 2), 1);
}

TEST_F(WindFileTest, LinesComeBackWithElevenFieldsAfterTwoRoundTrips) {
    std::string text = test::ReadFileBytes(test::DataPath("roundtrip/type4_3f.vqh"));
    const std::string from =
        "WIND_ZONEDATA =1,1,0,1,3.64,0,2.5,1,1.82,1,0\r\n =2,1,0,1,4.55,0,2.5,1,2.275,1,0\r\n";
    const size_t at = text.find(from);
    // Without this stop, a changed sample project would make the replacement below work on a
    // position that was not found.
    ASSERT_NE(at, std::string::npos);
    text.replace(at, from.size(),
                 "WIND_ZONEDATA =1,1,6,2,3.64,0,2.5,1,1.82,2\r\n"
                 " =2,1,6,2,4.55,0,2.5,1,2.275,2,3,4\r\n =1,2,3\r\n");
    test::WriteFileBytes(dir.File("p0.vqh"), text);
    // p0 is opened and saved as p1, then p1 as p2. The second trip shows that fields completed on
    // the first are not altered again; -1 is the result expected of both opening and saving.
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(ProjectOpenFile(dir.File("p" + std::to_string(i) + ".vqh")), -1);
        std::string path = dir.File("p" + std::to_string(i + 1) + ".vqh");
        ASSERT_EQ(Document()->Save(path), -1);
    }
    const std::string saved = test::ReadFileBytes(dir.File("p2.vqh"));
    EXPECT_NE(saved.find("WIND_ZONEDATA =1,1,6,2,3.64,0,2.5,1,1.82,1,0\r\n"
                         " =2,1,6,2,4.55,0,2.5,1,2.275,1,0\r\n =1,2,3\r\n"),
              std::string::npos);
    // Storey results and options as the file gave them.
    EXPECT_NE(saved.find("WINDPX =15000,5000,10000,4000,6000,6000\r\n"), std::string::npos);
    EXPECT_NE(saved.find("MITUKEOPTION =1,0,1,0,1,1,1,1,0,0,1,0\r\n"), std::string::npos);
}

// ---- wall-line sections ----

class WallSectionsTest : public test::WindModelTest {
protected:
    void SetUp() override {
        WindModelTest::SetUp();
        // The section state is global too. Two zeros per row give index 1 a place even when a test
        // sets no rows.
        gWallSections = WallSectionState{};
        for (auto& dir : gWallSections.rows)
            for (auto& row : dir) row.assign(2, 0.0f);
    }
    // Direction 1 rows: storey 1 lines at 2, 5 and 9; storey 2 at 2 and 9.
    static void Rows() {
        WallSectionState& w = gWallSections;
        // Positions start at index 1, and 999 closes the row. The counts include that 999: 4 for
        // storey 1 and 3 for storey 2, whose row is padded with a zero to the common length.
        w.rows[1][1] = {0, 2, 5, 9, 999};
        w.rows[1][2] = {0, 2, 9, 999, 0};
        w.rows[1][3] = {0, 0, 0, 0, 0};
        w.counts[1] = {0, 4, 3, 0};
        w.capacity = 4;
    }
};

TEST_F(WallSectionsTest, PositionsFallIntoTheSectionStartingAtTheirLine) {
    Rows();
    struct Case {
        int16_t storey;
        float p;
        int16_t section;
        float start, end;
    };
    // A position before the first line at 2 gives section 0 with both ends at -2, the negated
    // first line. In a row of zeros no 999 stops the search, so it ends at index 4, the capacity.
    const Case cases[] = {
        {1, 1.0f, 0, -2, -2},  // before the first line
        {1, 2.0f, 1, 2, 5},    // on a line: the section that starts there
        {1, 3.5f, 1, 2, 5},   {1, 5.0f, 2, 5, 9}, {1, 10.0f, 3, 9, 999},  // beyond the last line
        {2, 9.5f, 2, 9, 999},  // a shorter row ends with its own 999
        {3, 4.0f, 4, 0, 999},  // a row of zeros: the last index
    };
    for (const Case& c : cases) {
        // 77 is none of the expected results, so an output left unset would be noticed.
        float start = 77, end = 77;
        EXPECT_EQ(WallLineSectionFind(1, c.storey, c.p, start, end), c.section)
            << c.storey << " " << c.p;
        EXPECT_FLOAT_EQ(start, c.start) << c.p;
        EXPECT_FLOAT_EQ(end, c.end) << c.p;
    }
}

TEST_F(WallSectionsTest, NoWallLinesPutEverythingInSectionZeroWithoutAName) {
    EXPECT_EQ(WallLineSectionMake(), 1);  // no bearing-wall analysis at all
    EXPECT_TRUE(gWallSections.noSections);
    float start = 0, end = 0;
    EXPECT_EQ(WallLineSectionFind(1, 1, 4.0f, start, end), 0);
    EXPECT_FLOAT_EQ(start, 0);
    EXPECT_FLOAT_EQ(end, 0);
    EXPECT_EQ(WallLineSectionName(1, start, end), "");
}

TEST_F(WallSectionsTest, SectionsAreNamedByTheirAxes) {
    gModel.Axes.pos[0] = {-2.73f, -1.82f, -0.91f, 0, 0.91f, 1.82f, 2.73f, 3.64f};
    gModel.Axes.pos[1] = {-2.73f, -1.82f, -0.91f, 0, 0.91f, 1.82f, 2.73f, 3.64f};
    gModel.XYBase = 1;
    const std::string a = JikuName(0, 0.91f), b = JikuName(0, 2.73f);
    // These two conditions give the comparisons below their meaning: empty or equal axis names
    // would let a wrong label pass.
    ASSERT_FALSE(a.empty());
    ASSERT_NE(a, b);
    EXPECT_EQ(WallLineSectionName(1, 0.91f, 2.73f), "(" + a + "-" + b + ")");
    // Equal negative ends are the form the search returns before the first line; the sign is
    // dropped, so -0.91 is named after the axis at 0.91.
    EXPECT_EQ(WallLineSectionName(1, -0.91f, -0.91f), a + "通り");  // before the first line
    EXPECT_EQ(WallLineSectionName(1, 0.91f, 999), a + "通り");      // the last section
}

}  // namespace
}  // namespace zel
