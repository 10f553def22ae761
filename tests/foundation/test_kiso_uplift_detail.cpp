// Ground-beam uplift and reactions with the detailed hardware method: the
// column tensions come from the diaphragm object's own run on a section
// worked out by hand (TD 8720 N and -18720 N, mirrored for the other sense).
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "../walls/wall_fixture.h"
#include "common/vqerror.h"
#include "document/vqdezedado.h"
#include "foundation/vqkiso.h"
#include "horizontal/vqhorizon.h"
#include "materials/vqdatabase.h"
#include "project/vqgene.h"
#include "specs/hardware_links.h"

namespace zel {
namespace {

using test::Put;
using test::Rec;

// Column loads G + P2 of storey 1; no seismic shear.
class FakeLinks : public HardwareLinks {
public:
    explicit FakeLinks(VQEJiku* jiku) : jiku_(jiku) {}
    int32_t ColmLN(int16_t code, int16_t storey, int32_t column) override {
        if (code != 13) return 0;
        auto it = load.find({storey, column});
        return it == load.end() ? 0 : it->second;
    }
    int32_t ColmVN(int16_t, int16_t, int16_t, int32_t) override { return 0; }
    int32_t EQ(int16_t) override { return 0; }
    VQEJiku* Jiku() override { return jiku_; }
    int16_t CalcZaiEwv() override { return 0; }
    int16_t DetailedCalc(int16_t, intptr_t, const std::string&) override { return 0; }
    int32_t ColmTDU(int16_t, int16_t, int16_t, int32_t, int16_t) override { return 0; }
    float CV(int16_t, int16_t, int32_t) override { return 0; }
    void HardwareSettings() override {}
    int16_t HardwareTable(int16_t, intptr_t) override { return 0; }

    std::map<std::pair<int16_t, int32_t>, int32_t> load;

private:
    VQEJiku* jiku_;
};

class UpliftDetailTest : public test::WallTest {
protected:
    void SetUp() override {
        WallTest::SetUp();
        Storeys(1);
        doc->Gene()->FLHeight(1, 2.8f);
        BraceSpecs({"A,2.5,0,0,0,S"});
        links = std::make_unique<FakeLinks>(&jiku());
        h().Links(links.get());
        // Two columns 3.64 m apart, 5000 N each, a wall of 2.5 between them.
        Put(1, 1, {Rec(1, 1), Rec(4.64f, 1)});
        Put(2, 1, {Rec(1, 1, 4.64f, 1, 120, 600)});
        Put(2, 2, {Rec(1, 1, 4.64f, 1)});
        Put(4, 1, {Rec(1, 1, 4.64f, 1, 1)});
        links->load = {{{1, 1}, 5000}, {{1, 2}, 5000}};
        h().SetHorizonLine(-1, 0, 0, 0, HorizonLineRec{});
        HorizonLineRec r;
        r.pos = 1;
        r.ld = 1;
        for (int16_t slot : {2, 4}) h().SetHorizonLine(slot, 1, 2, 1, r);
        h().SHDCalc(0, -1, "");
        // The detailed method as the foundation takes the settings over.
        VQdatabase& db = *MaterialDatabase();
        db.KisoFAdd("地盤,50");
        db.ConcreteAdd("Fc21,21");
        db.BarAdd("SD295A,295");
        VQGene& g = *doc->Gene();
        g.KisoNameIndex(1);
        g.KisoFIndex(static_cast<int16_t>(db.KisoFCount()));
        g.ConcreteIndex(static_cast<int16_t>(db.ConcreteCount()));
        g.SteelBarIndex(static_cast<int16_t>(db.BarCount()));
        doc->CalcCondition_Kanamono(1);
        ASSERT_EQ(K().GetKisoGene(), 1);
        ASSERT_EQ(K().KanamonoMode(), 1);
    }
    VQHorizon& h() { return *doc->VQHorizon(); }
    VQKiso& K() { return *doc->Kiso(); }
    std::unique_ptr<FakeLinks> links;
};

TEST_F(UpliftDetailTest, TensionsOfTheDetailedMethod) {
    int16_t brace = 0;
    ASSERT_EQ(h().ColmTDU(1, 2, 1, 1, 1, brace), 8720);
    // The net uplift of every case is TD itself; cases 3 and 4 are its senses.
    EXPECT_EQ(K().ColmUpliftForce(1, 2, 1, 1), 8720);
    EXPECT_EQ(K().ColmUpliftForce(2, 2, 1, 1), -18720);
    EXPECT_EQ(K().ColmUpliftForce(3, 2, 2, 1), -18720);
    EXPECT_EQ(K().ColmUpliftForce(4, 2, 2, 1), 8720);

    // The strip-width table takes -TD.
    EXPECT_EQ(K().HorizonReactionCalc(1), "");
    EXPECT_EQ(K().HorizonUplift(1, 1, 2), -8720);
    EXPECT_EQ(K().HorizonUplift(2, 1, 2), 18720);
    EXPECT_EQ(K().HorizonUplift(1, 2, 2), 18720);
    EXPECT_EQ(K().HorizonUplift(2, 2, 2), -8720);

    // The line as a rigid beam fitted to TD: two columns fit exactly, so
    // R = -TD, the sign the table held before; the columns print -TD and -R.
    K().VtFGCalcType(1);
    const std::string page = K().HorizonReactionCalc(1);
    EXPECT_NE(page.find("    1   0.000       0.000       -8720           0        8720"
                        "       18720           0      -18720\r\n"),
              std::string::npos)
        << page;
    EXPECT_EQ(K().HorizonUplift(1, 1, 2), -8720);
    EXPECT_EQ(K().HorizonUplift(2, 1, 2), 18720);
    EXPECT_EQ(K().HorizonUplift(1, 2, 2), 18720);
}

TEST_F(UpliftDetailTest, UpliftSpanOfTheLiftingColumn) {
    // Sense 1: column 1 lifts 8720 N, column 2 stays down: the first span
    // is a cantilever fixed at column 2 with the load at its free start,
    // ML 0, MR = 8720 * 3.64 = 31741 N·m.
    float x2 = 4.64f, y2 = 1;
    const std::string t = K().FGVtCalcOne(2, 1, 1, x2, y2, 0, 12, 60);
    EXPECT_EQ(t.rfind(" : →  \r\n", 0), 0u) << t;
    EXPECT_NE(t.find("     ( 1 - 2 )      -3.640     8720    0.000\r\n"), std::string::npos) << t;
    EXPECT_NE(t.find("31.741"), std::string::npos) << t;
    // Sense 2 mirrors it on the last column, which adds its own cantilever.
    EXPECT_NE(t.find(" : ←  \r\n"), std::string::npos) << t;
    EXPECT_NE(t.find("     ( 1 - 2 )      -3.640     8720    3.640\r\n"), std::string::npos) << t;
}

TEST_F(UpliftDetailTest, NoColumnOnLevelOne) {
    Put(1, 1, {Rec(1000, 1), Rec(1000, 1)});  // both columns deleted
    doc->Kiso()->VtFGCalcType(1);
    EXPECT_EQ(K().HorizonReactionCalc(1), "");
    EXPECT_NE(ErrCollector()->WarningError().find("1Fに柱がない"), std::string::npos);
}

}  // namespace
}  // namespace zel
