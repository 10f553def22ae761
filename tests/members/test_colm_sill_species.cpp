// The species the first storey's columns bear on is the project's sill
// species: the bearing check, its table and the column records take the
// same one, also when the sill changed after a check had stored its own.
//
// Two storeys of four すぎ columns 105 x 105 (tenon 30 x 90) as in the
// column print tests: An = 110.25 - 27.0 = 83.25 cm². Long-term bearing
// with table (2), factor 1.1: ひのき Fm 780, fm 260, Pm = 83.25 * 260 *
// 1.1 = 23 809.5 N; べいまつ Fm 900, fm 300, Pm = 83.25 * 300 * 1.1 =
// 27 472.5 N.
#include "../document/chain_fixture.h"
#include "members/vqcolm.h"

namespace zel::test {
namespace {

class ColmSillSpeciesTest : public ChainTest {
protected:
    VQColm& Colm() { return *doc->VQColm(); }
    // The sill row of the member parts is べいまつ (3); column 1 of the
    // first storey carries 24 000 N, between the two bearing capacities.
    void SillHouse(const char* sillRow = "1,土台,105x105,3") {
        for (const char* r : {sillRow, "2,柱,105x105,1", "3,梁,105x240,3"})
            ASSERT_TRUE(doc->Gene()->WoodBuiAdd(r));
        for (int lv : {1, 2}) Put(kind::kColm, lv, {Rec(1, 1), Rec(5, 1), Rec(1, 5), Rec(5, 5)});
        for (int lv : {2, 3})
            Put(kind::kGird, lv,
                {Rec(1, 1, 5, 1), Rec(1, 5, 5, 5), Rec(1, 1, 1, 5), Rec(5, 1, 5, 5)});
        Colm().start(0);
        Colm().ColmLNReSet();
        Colm().ColmVNReSet();
        for (int16_t s : {1, 2})
            for (int32_t c = 1; c <= 4; ++c) {
                Colm().ColmLN(1, s, c, s == 1 && c == 1 ? 24000 : 5000);
                Colm().ColmVN(3, s, 2, c, 100);
            }
    }
    void Check() {
        ASSERT_EQ(Colm().Calc(1, 0), 1);
        Colm().CalcAll(0);
    }
    bool BearingNG() const { return (doc->VQColm()->KaiNGBits(1) & 2) != 0; }
};

// The sill changed to ひのき in the general items after a check: the
// check used to keep the べいまつ it had stored and pass the column, while
// the table printed the ひのき capacity 23 810 N under 24 000 N.
TEST_F(ColmSillSpeciesTest, ASillChangedAfterACheckIsTheOneChecked) {
    SillHouse();
    Check();
    EXPECT_EQ(Colm().GirdKaiMaterial(1), 3);
    EXPECT_FALSE(BearingNG());
    doc->Gene()->DodaiIndex(2);
    Check();
    EXPECT_EQ(Colm().DodaiMaterial(), "ひのき");
    EXPECT_EQ(Colm().GirdKaiMaterial(1), 2);
    EXPECT_FLOAT_EQ(Colm().DodaiFm(), 780.0f);
    EXPECT_EQ(Colm().ColmData(1, 7, 1), 2.0f);
    EXPECT_TRUE(BearingNG());
}

// A project file whose sill line (DODAI=) names べいまつ while its sill
// row of the member parts still names ひのき: the project's sill line
// holds for the strength, the records and the check alike.
TEST_F(ColmSillSpeciesTest, TheProjectsSillLineHolds) {
    SillHouse("1,土台,105x105,2");
    doc->Gene()->DodaiSet("3,105");
    Check();
    EXPECT_EQ(Colm().DodaiMaterial(), "べいまつ");
    EXPECT_EQ(Colm().GirdKaiMaterial(1), 3);
    EXPECT_FLOAT_EQ(Colm().DodaiFm(), 900.0f);
    EXPECT_EQ(Colm().ColmData(1, 7, 1), 3.0f);
    // 24 000 N < 27 472.5 N.
    EXPECT_FALSE(BearingNG());
}

}  // namespace
}  // namespace zel::test
