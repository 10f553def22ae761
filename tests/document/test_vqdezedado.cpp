/*
 * Exercises the document object by itself: the values it starts with, the parts it builds for each
 * application type, its change flag, and the setters that ignore a bad value. Part of what is
 * checked lives outside the document, in the global model's storey counts, the material database
 * in use and the global document, so a setter is often judged by what it did there. A document is
 * usable only in two steps: after construction the general items are still null, and SetAllClass
 * creates them.
 */
#include <algorithm>
#include <cctype>

#include "../project/project_fixture.h"
#include "cad/vqdxf.h"
#include "common/apptype.h"
#include "foundation/vqkiso.h"
#include "members/vqbeam.h"
#include "members/vqcolm.h"
#include "members/vqmoya.h"
#include "members/vqneda.h"
#include "members/vqtaruki.h"
#include "walls/vqbendwall.h"
#include "walls/vqejuryo.h"

namespace zel::test {
namespace {

using DocumentTest = ProjectTest;

// Reading outside a range is harmless: StressOut gives 0 below index 0 and above 5, and
// LtypeName(5), one past the count of 4, gives an empty string.
TEST_F(DocumentTest, NewDocumentDefaults) {
    VQdezeDado doc;
    EXPECT_EQ(doc.Modify(), 0);
    EXPECT_EQ(doc.FileName(), "");
    EXPECT_EQ(doc.MensekiZu(), 1);
    for (int16_t i = 0; i <= 5; ++i) EXPECT_EQ(doc.StressOut(i), 1) << i;
    EXPECT_EQ(doc.StressOut(6), 0);
    EXPECT_EQ(doc.StressOut(-1), 0);
    EXPECT_EQ(doc.LSPrnOut(1, 0), 1);
    EXPECT_EQ(doc.LSPrnOut(2, 0), 1);
    EXPECT_EQ(doc.LSPrnOut(1, 1), 0);
    EXPECT_EQ(doc.LtypeCount(), 4);
    EXPECT_EQ(doc.LtypeName(4), "( 積雪荷重 S )");
    EXPECT_EQ(doc.LtypeName(5), "");
    EXPECT_EQ(doc.StypeCount(), 4);
    EXPECT_EQ(doc.HorizontalCaseTitle(1), "( 金物算定用 →↑ )");
    EXPECT_EQ(doc.FojyoCalc(3), 1);
    EXPECT_EQ(doc.FojyoCalc(4), 1);
    EXPECT_EQ(doc.FojyoCalc(0), 0);
    EXPECT_NE(doc.DXF(), nullptr);
    EXPECT_EQ(doc.Gene(), nullptr);  // SetAllClass has not run yet
}

// In types 1 and 3 the four member design objects stay null, so code shared by the types has to
// test these pointers before using them.
TEST_F(DocumentTest, SetAllClassCreatesObjectsByApplicationType) {
    struct Case {
        int16_t type;
        bool memberDesign;
    };
    for (Case c : {Case{1, false}, Case{3, false}, Case{2, true}, Case{4, true}, Case{5, true}}) {
        auto doc = NewDocument(c.type, 2);
        EXPECT_NE(doc->Gene(), nullptr);
        EXPECT_NE(doc->Ejuryo(), nullptr);
        EXPECT_NE(doc->VQColm(), nullptr);
        EXPECT_NE(doc->Kiso(), nullptr);
        EXPECT_NE(doc->VQHorizon(), nullptr);
        EXPECT_EQ(doc->Neda() != nullptr, c.memberDesign) << c.type;
        EXPECT_EQ(doc->Taruki() != nullptr, c.memberDesign) << c.type;
        EXPECT_EQ(doc->VQMoya() != nullptr, c.memberDesign) << c.type;
        EXPECT_EQ(doc->BendWall() != nullptr, c.memberDesign) << c.type;
    }
}

// A second SetAllClass loses what was entered: the project name set just before reads back empty.
// The drawing object is the exception, and a pointer to it stays good.
TEST_F(DocumentTest, SetAllClassReplacesObjectsButKeepsDxf) {
    auto doc = NewDocument(4, 2);
    doc->Gene()->Project("旧邸");
    VQDxf* dxf = doc->DXF();
    doc->SetAllClass();
    EXPECT_EQ(doc->Gene()->Project(), "");
    EXPECT_EQ(doc->DXF(), dxf);

    CurrentAppType = 1;
    auto one = NewDocument(1, 2);
    EXPECT_EQ(one->Neda(), nullptr);
    // Adds the member design objects to a document that was built as type 1 and so began without
    // them.
    one->AppChangeClsSet();
    EXPECT_NE(one->Neda(), nullptr);
    EXPECT_NE(one->BendWall(), nullptr);
}

// True is -1 here, not 1. Other values are dropped rather than converted, so a caller passing 1 to
// mean true changes nothing, and 5 leaves a flag already at -1 as it was.
TEST_F(DocumentTest, ModifyAcceptsOnlyTrueAndFalse) {
    VQdezeDado doc;
    doc.Modify(1);
    EXPECT_EQ(doc.Modify(), 0);
    doc.Modify(2);
    EXPECT_EQ(doc.Modify(), 0);
    doc.Modify(-1);
    EXPECT_EQ(doc.Modify(), -1);
    doc.Modify(5);
    EXPECT_EQ(doc.Modify(), -1);

    doc.FileInit();
    EXPECT_EQ(doc.Modify(), 0);
    doc.FileName("/p/a.vqh");
    EXPECT_EQ(doc.Modify(), 0);  // the plain let leaves the flag alone
    // Unlike the plain name setter, FileSet also marks the document as changed; FileInit undoes
    // both, clearing flag and name.
    doc.FileSet("/p/b.vqh");
    EXPECT_EQ(doc.FileName(), "/p/b.vqh");
    EXPECT_EQ(doc.Modify(), -1);
    doc.FileInit();
    EXPECT_EQ(doc.FileName(), "");
}

// The general items keep a flag of their own, which Modify() does not see. Only AllClassModify
// reports both, and setting it to 0 clears both.
TEST_F(DocumentTest, AllClassModifyCombinesDocumentAndGeneralItems) {
    auto doc = NewDocument(4, 2);
    EXPECT_EQ(doc->AllClassModify(), 0);
    doc->Gene()->HouseUse("専用住宅");
    EXPECT_EQ(doc->Modify(), 0);
    EXPECT_EQ(doc->AllClassModify(), -1);
    doc->AllClassModify(0);
    EXPECT_EQ(doc->Gene()->Modify(), 0);
    EXPECT_EQ(doc->AllClassModify(), 0);

    // A setter of a calculation object marks the document.
    doc->Ejuryo()->SnowWei(1);
    EXPECT_EQ(doc->Modify(), -1);
}

// Asking for 3 storeys gives 2 in types 1, 2 and 3, without an error. The storey count and the top
// storey in the global model must follow the capped value together.
TEST_F(DocumentTest, KaisuuCapsAtTwoUnlessTypeFour) {
    for (auto [type, expected] : {std::pair<int16_t, int16_t>{2, 2}, {4, 3}, {1, 2}, {3, 2}}) {
        auto doc = NewDocument(type, 0);
        doc->Gene()->Kaisuu(3);
        EXPECT_EQ(gModel.StoreyCount, expected) << type;
        EXPECT_EQ(gModel.TopStorey, expected) << type;
        EXPECT_EQ(doc->Gene()->Kaisuu(), expected) << type;
    }
}

// In types 2 and 4 the getters answer 1 even after a 0 was set, so the value read there does not
// tell what was stored.
TEST_F(DocumentTest, EditionOutputFlagsReadOneOutsideTheWallEditions) {
    for (auto [type, expected] : {std::pair<int16_t, int16_t>{1, 0}, {3, 0}, {2, 1}, {4, 1}}) {
        auto doc = NewDocument(type, 2);
        doc->ZaiBDOut(0);
        doc->ZaiFuseZuOut(0);
        EXPECT_EQ(doc->ZaiBDOut(), expected) << type;
        EXPECT_EQ(doc->ZaiFuseZuOut(), expected) << type;
    }
}

TEST_F(DocumentTest, StressOutputSettersRefuseOutOfRange) {
    VQdezeDado doc;
    doc.ColmStressOut(2);
    doc.ColmStressOut(3);
    EXPECT_EQ(doc.ColmStressOut(), 2);
    // A fraction is refused, not cut off: truncated to 1 it would have replaced the 2.
    doc.ColmStressOut(1.5f);
    EXPECT_EQ(doc.ColmStressOut(), 2);
    doc.GirdStressOut(1);
    doc.GirdStressOut(-1);
    EXPECT_EQ(doc.GirdStressOut(), 1);
    doc.StressOut(2, 0);
    doc.StressOut(3, 2);
    doc.StressOut(6, 0);
    EXPECT_EQ(doc.StressOut(2), 0);
    // The refused 2 leaves the default of 1; StressOut takes 0 here but not 2, which ColmStressOut
    // does accept.
    EXPECT_EQ(doc.StressOut(3), 1);
}

// A name whose file is missing keeps the previous bitmap, while an empty name is valid and clears
// it.
TEST_F(DocumentTest, BitmapNamesNeedAnExistingFile) {
    TempDir dir;
    WriteFileBytes(dir.File("x.bmp"), "BM");
    VQdezeDado doc;
    doc.Xbitmap(dir.File("x.bmp"));
    EXPECT_EQ(doc.Xbitmap(), dir.File("x.bmp"));
    doc.Xbitmap(dir.File("missing.bmp"));
    EXPECT_EQ(doc.Xbitmap(), dir.File("x.bmp"));
    doc.Xbitmap("");
    EXPECT_EQ(doc.Xbitmap(), "");
}

TEST_F(DocumentTest, ProjectDataBaseTakesOnlyADatabaseFileReadWhole) {
    TempDir dir;
    // The DATABASE line is present but second, so looking for it anywhere in the file would
    // wrongly accept a project file.
    WriteFileBytes(dir.File("proj.vqh"), "VQWOOD = VQWOOD\r\nDATABASE = x\r\n");
    WriteFileBytes(dir.File("good.vdb"), SmallDatabaseText());
    WriteFileBytes(dir.File("bad.vdb"), ReadFileBytes(DataPath("database/truncated.vdb")));
    VQdezeDado doc;
    // An unchanged pointer shows that a refused file did not replace the database in use.
    const VQdatabase* before = MaterialDatabase();

    doc.ProjectDataBase(dir.File("proj.vqh"));  // first key is not DATABASE
    EXPECT_EQ(doc.ProjectDataBase(), "");
    EXPECT_EQ(MaterialDatabase(), before);

    doc.ProjectDataBase(dir.File("missing.vdb"));
    EXPECT_EQ(doc.ProjectDataBase(), "");
    EXPECT_EQ(MaterialDatabase(), before);

    doc.ProjectDataBase(dir.File("bad.vdb"));  // fails half way: nothing changes
    EXPECT_EQ(doc.ProjectDataBase(), "");
    EXPECT_EQ(MaterialDatabase(), before);

    doc.ProjectDataBase(dir.File("good.vdb"));
    EXPECT_EQ(doc.ProjectDataBase(), dir.File("good.vdb"));
    ASSERT_NE(MaterialDatabase(), nullptr);
    EXPECT_EQ(MaterialDatabase()->FileName(), dir.File("good.vdb"));
    EXPECT_EQ(MaterialDatabase()->Wood().WoodName(2), "ひのき");
}

TEST_F(DocumentTest, EmptyProjectDataBaseReturnsToTheDefault) {
    TempDir dir;
    WriteFileBytes(dir.File("default.vdb"), SmallDatabaseText());
    VQdezeDado doc;
    const VQdatabase* before = MaterialDatabase();

    // Already on the default (compared without regard to case): no re-read.
    std::string inUse = MaterialDatabase()->FileName();
    // The cast to unsigned char matters for paths with non-ASCII bytes, since toupper is undefined
    // for negative values other than EOF.
    std::transform(inUse.begin(), inUse.end(), inUse.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    platform.settings->Save("File", "TmpDataBaseFile", inUse);
    doc.ProjectDataBase("");
    EXPECT_EQ(MaterialDatabase(), before);

    platform.settings->Save("File", "TmpDataBaseFile", dir.File("default.vdb"));
    doc.ProjectDataBase("");
    EXPECT_NE(MaterialDatabase(), before);
    EXPECT_EQ(MaterialDatabase()->FileName(), dir.File("default.vdb"));
    // The name stays empty although a database is loaded: empty means the default is in use, not
    // that there is none.
    EXPECT_EQ(doc.ProjectDataBase(), "");
}

TEST_F(DocumentTest, GlobalDocumentIsReplacedWhole) {
    CurrentAppType = 4;
    auto doc = std::make_unique<VQdezeDado>();
    doc->SetAllClass();
    // Taken before the move, which leaves doc null; DocumentSet becomes the owner.
    VQdezeDado* raw = doc.get();
    DocumentSet(std::move(doc));
    EXPECT_EQ(Document(), raw);
    DocumentSet(nullptr);
    EXPECT_EQ(Document(), nullptr);
}

}  // namespace
}  // namespace zel::test
