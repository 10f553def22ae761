/*
 * Pins how VQGene guards a building's settings: setters that ignore values out of range, indices
 * tied to values, heights computed from storeys and beams, and checked lists of wood parts and
 * book titles. Tests on a bare VQGene look at that object alone; those that begin with NewDocument
 * follow a value into the document's other objects. Saved settings, messages, the app type and the
 * member store lie outside the object, so a test prepares them before the call that reads them.
 */
#include "common/apptype.h"
#include "foundation/vqkiso.h"
#include "model/model_store.h"
#include "project_fixture.h"
#include "walls/vqejuryo.h"
#include "walls/vqrei46.h"

namespace zel::test {
namespace {

using GeneTest = ProjectTest;

TEST_F(GeneTest, StoredStoreyCountIsClampedForTwoStoreyTypes) {
    auto doc = NewDocument(4, 3);
    doc->Gene()->Kaisuu(3);
    CurrentAppType = 2;  // the same data read under type 2
    // The getter does the clamping and keeps the result, so merely reading the count under type 2
    // loses the stored 3 for good.
    EXPECT_EQ(doc->Gene()->Kaisuu(), 2);
    CurrentAppType = 4;
    EXPECT_EQ(doc->Gene()->Kaisuu(), 2);  // from then on it holds 2
}

TEST_F(GeneTest, WindSpeedAndIndexFollowEachOther) {
    VQGene gene;
    // The pairs checked fit 30 + 2 × index: 3 gives 36, 34 gives index 2 and 46 gives index 8.
    gene.WZoneVoIndex(3);
    EXPECT_FLOAT_EQ(gene.WZoneVoValue(), 36.0f);
    gene.WZoneVoValue(34);
    EXPECT_EQ(gene.WZoneVoIndex(), 2);
    gene.WZoneVoValue(46);
    EXPECT_EQ(gene.WZoneVoIndex(), 8);
}

TEST_F(GeneTest, SettersRefuseOutOfRangeValues) {
    VQGene gene;
    gene.EZoneIndex(6);
    EXPECT_EQ(gene.EZoneIndex(), 5);

    // 0.3 is still accepted; 0.31 and 0 are ignored, and the last good value stays.
    gene.NejireValue(0.3f);
    EXPECT_FLOAT_EQ(gene.NejireValue(), 0.3f);
    gene.NejireValue(0.31f);
    gene.NejireValue(0);
    EXPECT_FLOAT_EQ(gene.NejireValue(), 0.3f);

    EXPECT_FLOAT_EQ(gene.KisoFFactor(), 1.5f);
    // The lower limit itself is excluded: 1.0 leaves the default 1.5 in place, while 1.01 is
    // taken.
    gene.KisoFFactor(1.0f);
    EXPECT_FLOAT_EQ(gene.KisoFFactor(), 1.5f);
    gene.KisoFFactor(1.01f);
    EXPECT_FLOAT_EQ(gene.KisoFFactor(), 1.01f);

    // More than 100 percent is ignored, so both snow percentages still show their defaults.
    gene.SnowLpercent(101);
    EXPECT_FLOAT_EQ(gene.SnowLpercent(), 70.0f);
    EXPECT_FLOAT_EQ(gene.SnowSpercent(), 35.0f);
    EXPECT_FLOAT_EQ(gene.EHensinRitu(), 0.15f);
    gene.EHensinRitu(-0.1f);
    EXPECT_FLOAT_EQ(gene.EHensinRitu(), 0.15f);
    EXPECT_FLOAT_EQ(gene.EZoneValue(), 1.0f);
}

TEST_F(GeneTest, GroundIncreaseOnlyOnSoftGround) {
    VQGene gene;
    gene.EJibanWarimasi(1.5f);
    gene.NanjyakuJiban(1);
    EXPECT_FLOAT_EQ(gene.EJibanWarimasi(), 1.5f);
    // Without soft ground the factor reads 1.0, meaning no increase, although 1.5 was set.
    gene.NanjyakuJiban(0);
    EXPECT_FLOAT_EQ(gene.EJibanWarimasi(), 1.0f);
}

TEST_F(GeneTest, FoundationFactorReachesTheFoundationObject) {
    auto doc = NewDocument(4, 2);
    // The factor can be set from either side, and each object must see the other's change: 2.0
    // travels from Gene to Kiso, 2.5 back again.
    doc->Gene()->KisoFFactor(2.0f);
    EXPECT_FLOAT_EQ(doc->Kiso()->KisoFFactor(), 2.0f);
    doc->Kiso()->KisoFFactor(2.5f);
    EXPECT_FLOAT_EQ(doc->Gene()->KisoFFactor(), 2.5f);
    // Choosing a foundation type also changes the base width, so a width of one's own would have
    // to be set after the type.
    doc->Gene()->KisoNameIndex(3);
    EXPECT_EQ(doc->Kiso()->KisoSyubetu(), 3);
    EXPECT_FLOAT_EQ(doc->Gene()->BaseWidth(), 800.0f);  // the slab's standard width
}

TEST_F(GeneTest, SnowSettingsReachTheOtherObjects) {
    auto doc = NewDocument(4, 2);
    doc->Gene()->SnowCheck(1);
    EXPECT_EQ(doc->Ejuryo()->SnowWei(), 1);
    EXPECT_EQ(doc->Kiso()->SnowCheck(), 1);
    // Set to 1 first, so that the 0 read below is the work of SnowZone(0) and not a default.
    doc->Rei46()->JisinSnow(1);
    doc->Gene()->SnowZone(0);
    EXPECT_EQ(doc->Rei46()->JisinSnow(), 0);
}

TEST_F(GeneTest, TitleAndStructureDefaults) {
    VQGene gene;
    EXPECT_EQ(gene.TopPageTitle(), "構 造 計 算 書");
    EXPECT_EQ(gene.Kouzou(), "木造在来軸組工法");
    EXPECT_EQ(gene.Modify(), 0);

    // Saved before `other` is built, so the new object finds the title in the settings.
    platform.settings->Save("Cover", "Title", "構造計算書(木造)");
    VQGene other;
    EXPECT_EQ(other.TopPageTitle(), "構造計算書(木造)");
}

TEST_F(GeneTest, StructureTypeRefusesOtherMethods) {
    VQGene gene;
    gene.Kouzou("鉄骨造");
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].text,
              "このアプリケーションは、木造在来軸組工法に限定されています。");
    EXPECT_EQ(platform.messages->asked()[0].title, "ZEL-WOOD3の構造");
    EXPECT_EQ(gene.Kouzou(), "木造在来軸組工法");
    // A suffix after the accepted method's name is allowed, so the check is not a comparison for
    // equality.
    gene.Kouzou("木造在来軸組工法(2階建)");
    EXPECT_EQ(gene.Kouzou(), "木造在来軸組工法(2階建)");
}

TEST_F(GeneTest, UnitWeightsComeFromSettingsOrDefaultsAndStay) {
    VQGene gene;
    gene.YaneKind(2);
    EXPECT_EQ(gene.WeightYane(), 950);
    // Changing the kind does not look the weight up again, which is why the saved Roof1 weight is
    // tested on a new object below.
    gene.YaneKind(1);
    EXPECT_EQ(gene.WeightYane(), 950);  // the value stays stored

    platform.settings->Save("Weight", "Roof1", "720");
    // Text that is no number counts as no setting: the floor falls back to 1500, just as the
    // unsaved EV weight reads 7000.
    platform.settings->Save("Weight", "Flor", "abc");
    VQGene light;
    light.YaneKind(1);
    EXPECT_EQ(light.WeightYane(), 720);
    EXPECT_EQ(light.WeightYuka(), 1500);
    EXPECT_EQ(light.WeightEV(), 7000);
}

TEST_F(GeneTest, CommentsKeepLineBreaksAsPlaceholders) {
    VQGene gene;
    gene.KeyComment("SNOWCOMMENT", "一行目\r\n二行目");
    EXPECT_EQ(gene.KeyComment("SNOWCOMMENT"), "一行目\r\n二行目");
    // A key the object does not know is dropped silently and reads back empty.
    gene.KeyComment("OTHER", "x");
    EXPECT_EQ(gene.KeyComment("OTHER"), "");
}

TEST_F(GeneTest, CalcNokiHStopsAtAMissingStoreyHeight) {
    auto doc = NewDocument(4, 2);
    VQGene& gene = *doc->Gene();
    gene.Kaisuu(2);
    // The error code is 1000 plus the index of the missing height: entry 2 is 0 here, giving 1002,
    // and a missing entry 0 gives 1000.
    gene.FLHeights({0.4f, 2.9f, 0, 0});
    EXPECT_EQ(gene.CalcNokiH(), 1002);
    gene.FLHeights({0, 2.9f, 2.8f, 0});
    EXPECT_EQ(gene.CalcNokiH(), 1000);
    EXPECT_FLOAT_EQ(gene.MaxHei(), 0.0f);  // computed heights left unchanged
}

TEST_F(GeneTest, CalcNokiHFromStoreysRoofAndEaveBeams) {
    auto doc = NewDocument(4, 2);
    VQGene& gene = *doc->Gene();
    gene.Kaisuu(2);
    gene.GLHeight(0.1f);
    gene.FLHeights({0.4f, 2.9f, 2.8f, 0});
    gene.YaneHeight(2.0f);
    // Roof-framing beams: level ends equal -> eave level; sloped ones skipped.
    MemberArrayRedim(kind::kGird, 8);
    MemberSet(kind::kGird, 3, 1, MemberRec{1, 1, 5, 1, 1, 105, 240, 0.3f, 0.3f, 0});
    MemberSet(kind::kGird, 3, 2, MemberRec{1, 2, 5, 2, 1, 105, 240, 0.9f, 0.2f, 0});     // sloped
    // This record and the next have 1.5 at both ends. Counting either could raise the eave to 6.2
    // + 1.5 = 7.7 instead of the 6.5 expected below.
    MemberSet(kind::kGird, 3, 3, MemberRec{9999, 2, 5, 2, 1, 105, 240, 1.5f, 1.5f, 0});  // deleted
    MemberSet(kind::kGird, 2, 1, MemberRec{1, 2, 5, 2, 1, 105, 240, 1.5f, 1.5f, 0});  // other level
    ASSERT_EQ(gene.CalcNokiH(), 0);
    // h = 0.1 + 0.4 + 2.9 + 2.8 = 6.2
    EXPECT_NEAR(gene.MaxHei(), 8.2f, 1e-5);
    // The level beam at 0.3 is added to h: 6.2 + 0.3. The ridge above it is h plus the whole roof
    // height of 2.0.
    EXPECT_NEAR(gene.NokiHei(), 6.5f, 1e-5);
    // Here half the roof height counts: 6.2 + 2.0 / 2.
    EXPECT_NEAR(gene.EarthHei(), 7.2f, 1e-5);
    EXPECT_NEAR(gene.WoodStructHei(), 7.2f, 1e-5);
    // In this mixed structure the wooden part is only the upper storey, so its height starts from
    // 2.8 rather than from h.
    gene.MixStructure(2);
    ASSERT_EQ(gene.CalcNokiH(), 0);
    EXPECT_NEAR(gene.WoodStructHei(), 2.8f + 1.0f, 1e-5);
}

TEST_F(GeneTest, BeamSectionFromTheThirdMemberPart) {
    VQGene gene;
    // All three parts are needed, because the beam size is taken from part 3.
    ASSERT_TRUE(gene.WoodBuiAdd("1,土台,120x120,1,0"));
    ASSERT_TRUE(gene.WoodBuiAdd("2,柱,120x120,1,0"));
    ASSERT_TRUE(gene.WoodBuiAdd("3,梁,105x240,3"));
    EXPECT_EQ(gene.HariB(), 105);
    EXPECT_EQ(gene.HariD(), 0);
    // With a depth range the lower end is the beam depth, 240; the plain 105x240 above gave 0.
    gene.WoodBuiBD(3, "105X240-450");
    EXPECT_EQ(gene.HariB(), 105);
    EXPECT_EQ(gene.HariD(), 240);

    std::string name;
    int16_t index = 0, pit = 0;
    float b = 0, d = 0;
    gene.WoodBuiBD(3, "105x240");
    // Success returns the part number and fills the outputs. The depth comes from the plain size
    // here, unlike HariD; an unknown part returns 0.
    EXPECT_EQ(gene.GetMaterial(3, name, index, b, d, pit), 3);
    EXPECT_EQ(name, "べいまつ");
    EXPECT_EQ(index, 3);
    EXPECT_FLOAT_EQ(b, 105.0f);
    EXPECT_FLOAT_EQ(d, 240.0f);
    EXPECT_EQ(gene.GetMaterial(9, name, index, b, d, pit), 0);
}

TEST_F(GeneTest, MemberPartRowsAreCheckedFieldByField) {
    // Opens the collector in which the warning checked at the end is gathered.
    ErrJobStart();
    VQGene gene;
    EXPECT_FALSE(gene.WoodBuiAdd("1,土台,120x120"));        // three fields
    EXPECT_FALSE(gene.WoodBuiAdd("a,土台,120x120,1"));      // part number not a number
    EXPECT_FALSE(gene.WoodBuiAdd("1,土台,120x120,1,0,9"));  // six fields
    ASSERT_TRUE(gene.WoodBuiAdd("1,土台,120X120,x,455"));   // species read leniently
    EXPECT_EQ(gene.WoodBui(1), "1\t土台\t120x120\t0\t455");
    // A row with four fields replaces the first four and leaves the pitch of 455 alone.
    gene.WoodBui(1, "1\t土台\t105x105\t2");  // tabs; pitch kept
    EXPECT_EQ(gene.WoodBui(1), "1\t土台\t105x105\t2\t455");
    EXPECT_EQ(gene.WoodBui(2), "");
    gene.WoodBuiDel(1);
    EXPECT_EQ(gene.WoodBuiCount(), 0);
    // Looking up a part in the empty list returns 0 and leaves a warning. The text is compared
    // whole, so the refused rows above must not have added warnings.
    EXPECT_EQ(gene.WoodBuiNoIndex(1, ""), 0);
    ASSERT_NE(ErrCollector(), nullptr);
    EXPECT_EQ(ErrCollector()->WarningError(), "●木材使用材料部位名が登録されていません\r\n");
}

TEST_F(GeneTest, ReferenceBooksAreSingleUniqueTitles) {
    VQGene gene;
    gene.NoteAdd("木造軸組工法住宅の許容応力度設計");
    gene.NoteAdd("木造軸組工法住宅の許容応力度設計");
    // A title with a comma is refused and the repeated one is dropped, which leaves one.
    gene.NoteAdd("a,b");
    EXPECT_EQ(gene.NoteCount(), 1);
    // Position 5 lies beyond the end, so the title is appended as number 2.
    gene.NoteBook(5, "建築基準法");
    EXPECT_EQ(gene.NoteCount(), 2);
    EXPECT_EQ(gene.NoteBook(2), "建築基準法");
    EXPECT_EQ(gene.NoteDel(3), 0);
    // Success is -1 and an unknown number gives 0. The second title does not move up into place 1,
    // which reads empty afterwards.
    EXPECT_EQ(gene.NoteDel(1), -1);
    EXPECT_EQ(gene.NoteBook(1), "");
}

TEST_F(GeneTest, SillSizeMarksChangeOnlyWhenItChanges) {
    VQGene gene;
    gene.DodaiD(105);
    EXPECT_EQ(gene.Modify(), -1);
    gene.Modify(0);
    // The same size again is no change, so the mark just reset must stay 0.
    gene.DodaiD(105);
    EXPECT_EQ(gene.Modify(), 0);
    gene.DodaiIndex(9);  // beyond the wood table
    EXPECT_EQ(gene.DodaiIndex(), 0);
    EXPECT_EQ(gene.Modify(), 0);
    gene.DodaiIndex(2);
    EXPECT_EQ(gene.DodaiIndex(), 2);
    EXPECT_EQ(gene.Modify(), -1);
}

}  // namespace
}  // namespace zel::test
