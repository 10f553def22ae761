// The general-items dialog's foundation tab and specification-list resets
// on the document's calculation objects.
#include <gtest/gtest.h>

#include "../project/project_fixture.h"
#include "document/gene_document.h"
#include "foundation/vqkiso.h"
#include "horizontal/vqhorizon.h"
#include "walls/vqejiku.h"

namespace zel {
namespace {

using test::ProjectTest;

class GeneDocumentTest : public ProjectTest {
protected:
    void SetUp() override {
        ProjectTest::SetUp();
        doc = NewDocument(4, 2);
        g = doc->Gene();
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> t;
        for (const auto& a : platform.messages->asked()) t.push_back(a.text);
        return t;
    }
    GeneKisoTab Complete() {
        GeneKisoTab t;
        t.kind = 0;
        t.bearing = 1;
        t.concrete = 0;
        t.bar = 0;
        t.mainBar = 1;
        t.baseBar = 2;
        t.strip = {450, 150, 120, 50, 600};
        t.beta = {400, 150, 150, 350, 200};
        t.gmh = {410, 500};
        t.beta3w = 900;
        t.hensinText = "0.1";
        t.bousituText = "1";
        t.factorText = "2";
        t.load1FText = "0";
        return t;
    }
    std::unique_ptr<VQdezeDado> doc;
    VQGene* g = nullptr;
};

TEST_F(GeneDocumentTest, FoundationChecksInOrder) {
    struct Case {
        void (*change)(GeneKisoTab&);
        const char* told;
    };
    const Case cases[] = {
        {[](GeneKisoTab& t) { t.kind = -1; }, "基礎種別を選択ください"},
        {[](GeneKisoTab& t) { t.bearing = -1; }, "許容地耐力を選択ください"},
        {[](GeneKisoTab& t) { t.concrete = -1; }, "ｺﾝｸﾘｰﾄの種類を選択ください"},
        {[](GeneKisoTab& t) { t.bar = -1; }, "鉄筋の種類を選択ください"},
        {[](GeneKisoTab& t) { t.strip[2] = 0; }, "基礎寸法を検討ください"},
        {[](GeneKisoTab& t) { t.kind = 1, t.beta[4] = 0; }, "基礎寸法を検討ください"},
        {[](GeneKisoTab& t) { t.kind = 2, t.beta3w = 0; }, "基礎寸法を検討ください"},
    };
    for (size_t k = 0; k < std::size(cases); ++k) {
        SCOPED_TRACE(k);
        platform.messages->Clear();
        GeneKisoTab t = Complete();
        cases[k].change(t);
        EXPECT_EQ(GeneKisoCommit(*doc, t), 0);
        EXPECT_EQ(Texts(), std::vector<std::string>{cases[k].told});
    }
    GeneKisoTab t = Complete();
    t.kind = 1;
    t.strip[2] = 0;  // the strip frame is not checked for a mat foundation
    EXPECT_EQ(GeneKisoCommit(*doc, t), 1);
}

TEST_F(GeneDocumentTest, FoundationCommitWritesBothCopies) {
    // The bearing row the tab chooses exists in the database.
    MaterialDatabase()->KisoFAdd("岩盤,1000");
    MaterialDatabase()->KisoFAdd("固結した砂,500");
    GeneKisoTab t = Complete();
    t.kind = 2;
    t.vtFG = true;
    t.bousitu = true;
    ASSERT_EQ(GeneKisoCommit(*doc, t), 1);
    VQKiso& k = *doc->Kiso();
    EXPECT_EQ(g->KisoNameIndex(), 3);
    EXPECT_EQ(k.KisoSyubetu(), 3);
    EXPECT_EQ(g->KisoFIndex(), 2);
    EXPECT_EQ(k.KisoFJiban(), 2);
    EXPECT_FLOAT_EQ(k.KisoFLong(), 500.0f);
    EXPECT_FLOAT_EQ(k.FGMomentH(), 50.0f);  // mat frame, cm
    EXPECT_FLOAT_EQ(k.BetaFH(), 20.0f);
    EXPECT_EQ(g->GetBetaSize()[0], 400.0f);
    EXPECT_FLOAT_EQ(k.BaseWidth(), 900.0f);
    EXPECT_FLOAT_EQ(g->BaseDepth(), 150.0f);
    EXPECT_EQ(g->KisoBousitu(), 1);
    EXPECT_FLOAT_EQ(g->KisoBousituWeight(), 1.0f);
    EXPECT_FLOAT_EQ(g->KisoFFactor(), 2.0f);
    EXPECT_EQ(g->ConcreteIndex(), 1);
    EXPECT_EQ(g->SteelBarIndex(), 1);
    EXPECT_EQ(g->FGBarIndex(), 2);
    EXPECT_EQ(g->BaseBarIndex(), 3);
    EXPECT_EQ(k.FGCalcBarIndex(), 2);
    EXPECT_EQ(k.BaseCalcBarIndex(), 3);
    EXPECT_EQ(k.VtFGCalcType(), 1);

    // Loading and committing again changes nothing.
    const GeneKisoTab again = GeneKisoLoad(*doc);
    EXPECT_EQ(again.kind, 2);
    EXPECT_FLOAT_EQ(again.gmh[0], 500.0f);
    EXPECT_EQ(again.mainBar, 1);
    ASSERT_EQ(GeneKisoCommit(*doc, again), 1);
    EXPECT_EQ(g->BaseBarIndex(), 3);
    EXPECT_FLOAT_EQ(g->KisoFFactor(), 2.0f);
    EXPECT_FLOAT_EQ(k.BaseWidth(), 900.0f);

    // A comma in a text cannot shift the fields of the line.
    GeneKisoTab comma = again;
    comma.bousituText = "1,5";
    ASSERT_EQ(GeneKisoCommit(*doc, comma), 1);
    EXPECT_FLOAT_EQ(g->KisoBousituWeight(), 1.0f);
    EXPECT_FLOAT_EQ(g->KisoFFactor(), 2.0f);
}

TEST_F(GeneDocumentTest, MoistureProofWeightTakesTheLargerCopy) {
    g->KisoBousituWeight(0.5f);
    doc->Kiso()->KisoBousituWeight(1.0f);
    EXPECT_EQ(GeneKisoLoad(*doc).bousituText, "1");
    EXPECT_FLOAT_EQ(g->KisoBousituWeight(), 1.0f);
    g->KisoBousituWeight(1.5f);
    EXPECT_EQ(GeneKisoLoad(*doc).bousituText, "1.5");
    EXPECT_FLOAT_EQ(doc->Kiso()->KisoBousituWeight(), 1.5f);
}

TEST_F(GeneDocumentTest, SpecificationListReset) {
    VQEJiku& e = *doc->VIVozorud();
    e.BraceListSet(0, "筋かい 45x90,2,0,1,0,");
    doc->VQHorizon()->SiyouListSet(0, "構造用合板,3.92");
    ASSERT_EQ(GeneSpecCounts(*doc)[0], 1);
    ASSERT_EQ(GeneSpecCounts(*doc)[3], 1);
    doc->Modify(0);
    EXPECT_EQ(GeneSpecListClear(*doc, 1, 0), "登録:0");
    EXPECT_EQ(GeneSpecListClear(*doc, 4, 0), "登録:0");
    EXPECT_EQ(doc->Modify(), 0);  // a settings file is not the open project
    EXPECT_EQ(doc->VQHorizon()->Count(), 0);
    // Emptied, the list is taken from its file when next used: the count
    // shown is what that use reads, counted without reading it in (the
    // list stays empty, the project unchanged).
    const int16_t shown = GeneSpecCounts(*doc)[0];
    EXPECT_GT(shown, 1);
    EXPECT_EQ(e.BraceCount(), 0);
    EXPECT_EQ(doc->Modify(), 0);
    ASSERT_EQ(e.BraceListRead(""), -1);
    EXPECT_EQ(e.BraceCount(), shown);
    e.BraceCountClear();
    // The cleared file name falls back to the sample under the program folder.
    EXPECT_NE(doc->VQHorizon()->SiyouListFileName().find("database/sample.hor"), std::string::npos);
    EXPECT_EQ(GeneSpecListClear(*doc, 2, -1), "登録:0");
    EXPECT_EQ(doc->Modify(), -1);
    EXPECT_EQ(GeneSpecListClear(*doc, 5, -1), "");
}

}  // namespace
}  // namespace zel
