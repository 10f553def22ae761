/*
 * Checks the calculation-condition switches of a project document: what a let accepts, what the
 * getter answers, and how the switches travel through project-file lines. Several getters do not
 * simply return what was let. They weigh in the application type, storey count, mixed-structure
 * kind or building heights, so a test can change an answer by altering CurrentAppType or gModel
 * alone. NewDocument sets the type and storey count globally, so a second document in the same
 * test resets both. The later tests compare CalcDataSaveText as a whole, then feed lines to
 * CalcDataLineRead, including short and malformed ones.
 */
#include "common/apptype.h"
#include "project_fixture.h"
#include "walls/vqejiku.h"
#include "walls/vqejuryo.h"

namespace zel::test {
namespace {

using CalcConditionTest = ProjectTest;

TEST_F(CalcConditionTest, StiffnessReductionFollowsTheStoreyCount) {
    auto doc = NewDocument(4, 2);
    EXPECT_EQ(doc->CalcCondition_V(3), 1);
    EXPECT_EQ(doc->CalcCondition_V(5), 1);
    EXPECT_EQ(doc->CalcCondition_V(4), 0);
    // At two storeys a let of 0 does not show: the getter still answers 1.
    doc->CalcCondition_V(3, 0);
    EXPECT_EQ(doc->CalcCondition_V(3), 1);

    // With one storey the answer turns round, and even a let of 1 reads as 0.
    gModel.StoreyCount = 1;
    doc->CalcCondition_V(3, 1);
    EXPECT_EQ(doc->CalcCondition_V(3), 0);
}

TEST_F(CalcConditionTest, BraceDirectionIsForcedOnForAllowableStressTypes) {
    auto doc = NewDocument(1, 2);
    doc->CalcCondition_V(5, 0);
    EXPECT_EQ(doc->CalcCondition_V(5), 0);
    // No further let is made here. The same document, holding 0 for switch 5, reads 1 as soon as
    // the global type moves from 1 to 2.
    CurrentAppType = 2;
    EXPECT_EQ(doc->CalcCondition_V(5), 1);
}

TEST_F(CalcConditionTest, MixedStructureSwitchOnlyForMixedBuildings) {
    auto doc = NewDocument(4, 2);
    doc->CalcCondition_V(4, 1);
    EXPECT_EQ(doc->CalcCondition_V(4), 0);
    // The let above read back as 0; setting the structure kind is enough to make the same switch
    // read 1.
    gModel.MixStructureKind = 1;
    EXPECT_EQ(doc->CalcCondition_V(4), 1);
}

TEST_F(CalcConditionTest, RefusedLetsChangeNothing) {
    auto doc = NewDocument(4, 2);
    // Three kinds of refusal: a value of 2 for an on/off switch, an index past the last switch
    // (5), and a negative index.
    doc->CalcCondition_V(0, 2);
    doc->CalcCondition_V(6, 1);
    doc->CalcCondition_V(-1, 1);
    EXPECT_EQ(doc->CalcCondition_V(0), 0);
    EXPECT_EQ(doc->CalcCondition_V(6), 0);
    doc->CalcCondition_Neda(3);
    doc->CalcCondition_Taruki(-1);
    EXPECT_EQ(doc->CalcCondition_Neda(), 0);
    EXPECT_EQ(doc->CalcCondition_Taruki(), 0);
    doc->CalcCondition_Kanamono(2);
    doc->CalcCondition_Kaberitu(2);
    EXPECT_EQ(doc->CalcCondition_Kanamono(), 0);
    EXPECT_EQ(doc->CalcCondition_Kaberitu(), 0);
    // This switch starts at 1, so the check below tells a refused 2 from one that was stored or
    // cleared the switch.
    doc->FojyoCalc(3, 2);
    doc->FojyoCalc(6, 1);
    EXPECT_EQ(doc->FojyoCalc(3), 1);
    EXPECT_EQ(doc->CalcCondition_VString(6), "");
    EXPECT_EQ(doc->CalcCondition_VString(5), "片筋かいの方向を考慮する");
}

TEST_F(CalcConditionTest, EccentricitySwitchesImplyTheLowerOnes) {
    auto doc = NewDocument(4, 2);
    // Switching on index 3 brings 0 to 2 with it, while index 1 brings only 0 and leaves 2 off.
    doc->CalcCondition_Hensin(3, 1);
    for (int16_t i = 0; i <= 2; ++i) EXPECT_EQ(doc->CalcCondition_Hensin(i), 1) << i;

    auto other = NewDocument(4, 2);
    other->CalcCondition_Hensin(1, 1);
    EXPECT_EQ(other->CalcCondition_Hensin(0), 1);
    EXPECT_EQ(other->CalcCondition_Hensin(2), 0);
}

TEST_F(CalcConditionTest, DiaphragmOmissionTurnsOnTheDetailedJointCheck) {
    auto doc = NewDocument(4, 2);
    // A new project does not omit the diaphragm check: detailed joint check.
    EXPECT_EQ(doc->CalcCondition_Horizon(), 0);
    EXPECT_EQ(doc->CalcCondition_H(), 1);
    // The 5 reads back as 1. Clearing the joint check after this let matters: the 1 read at the
    // end can then only come from the let of 0 to Horizon.
    doc->CalcCondition_Horizon(5);
    doc->CalcCondition_H(0);
    EXPECT_EQ(doc->CalcCondition_Horizon(), 1);
    EXPECT_EQ(doc->CalcCondition_H(), 0);
    doc->CalcCondition_Horizon(0);
    EXPECT_EQ(doc->CalcCondition_Horizon(), 0);
    EXPECT_EQ(doc->CalcCondition_H(), 1);
}

TEST_F(CalcConditionTest, ShearRatioDefaultsToHalfButIsSavedAsZero) {
    auto doc = NewDocument(4, 2);
    EXPECT_FLOAT_EQ(doc->CalcCondition_Shear(), 0.5f);
    // The line ends with the second joist-type field, the shear ratio and the two snow switches.
    // The ratio is written as 0 although the getter answers 0.5, so the default never reaches the
    // file as a number.
    EXPECT_NE(doc->CalcDataSaveText().find(",0,0,0,0\r\n"), std::string::npos);
    doc->CalcCondition_G(7);
    EXPECT_EQ(doc->CalcCondition_G(), 1);
    EXPECT_EQ(doc->CalcCondition_GString(), "根太・甲乙梁");
}

TEST_F(CalcConditionTest, StiffnessRatioForcedByHeightAndStoreys) {
    auto doc = NewDocument(4, 2);
    doc->Gene()->MaxHei(11.0f);
    doc->Gene()->NokiHei(9.5f);
    EXPECT_EQ(doc->CalcCondition_GouseiRitu(), 1);
    // MaxHei stays at 11 while the eaves drop from 9.5 to 8, and the answer falls to 0: here the
    // eaves height decides.
    doc->Gene()->NokiHei(8.0f);
    EXPECT_EQ(doc->CalcCondition_GouseiRitu(), 0);
    doc->CalcCondition_GouseiRitu(2);  // greyed box
    EXPECT_EQ(doc->CalcCondition_GouseiRitu(), 1);
    doc->CalcCondition_GouseiRitu(0);
    EXPECT_EQ(doc->CalcCondition_GouseiRitu(), 0);
    gModel.StoreyCount = 3;
    // At three storeys clearing the switch has no effect, whereas the same let at two storeys,
    // just above, gave 0.
    doc->CalcCondition_GouseiRitu(0);
    EXPECT_EQ(doc->CalcCondition_GouseiRitu(), 1);
}

TEST_F(CalcConditionTest, MixedFirstStoreyOutputOnlyForMixedBuildings) {
    auto doc = NewDocument(4, 2);
    doc->Mix1FOut(1);
    EXPECT_EQ(doc->Mix1FOut(), 0);
    gModel.MixStructureKind = 2;
    // The let is repeated once the building is mixed, so the check holds whether or not the first
    // one was kept.
    doc->Mix1FOut(1);
    EXPECT_EQ(doc->Mix1FOut(), 1);
    doc->Mix1FOut(3);
    EXPECT_EQ(doc->Mix1FOut(), 1);
}

TEST_F(CalcConditionTest, SavedLinesHaveTheFileLayout) {
    auto doc = NewDocument(4, 2);
    doc->CalcCondition_V(0, 1);
    doc->CalcCondition_H(1);
    doc->CalcCondition_Shear(0.6f);
    doc->Snow35S(1);
    doc->Ejuryo()->SnowWei(1);
    doc->CalcCondition_Hensin(1, 1);
    doc->CalcCondition_Kanamono(1);
    // The text is compared exactly, uneven spaces included. In CALCDATA the fields after 0,5 are
    // V(0) to V(5): only V(0) was let here, and the 1s of V(3) and V(5) are the values in force
    // for type 4 with two storeys. The tail 0.6,1,1 is the shear ratio and the two snow switches.
    EXPECT_EQ(doc->CalcDataSaveText(),
              "CALCDATA =0,5, 1, 0, 0, 1, 0, 1,0,0, 1,1,0,0,0.6,1,1\r\n"
              "CALCDATAGIRDLOSS =0.1,0.25,0.15\r\n"
              "CALCDATA1 =,0,3, 1, 1, 0, 0,0,1, 0, 0,1,1,0\r\n"
              "HORIZONCALC = 0\r\n");
}

TEST_F(CalcConditionTest, SavedLinesReadBack) {
    auto doc = NewDocument(4, 2);
    doc->CalcCondition_V(1, 1);
    doc->CalcCondition_V(2, 1);
    doc->CalcCondition_H(1);
    doc->CalcCondition_G(0);
    doc->CalcCondition_Neda(2);
    doc->CalcCondition_Taruki(1);
    doc->CalcCondition_Shear(30);
    doc->CalcCondition_GValue(2, 0.3f);
    doc->CalcCondition_Soukan(1);
    doc->CalcCondition_KanamonoN(1);
    doc->Snow35S(1);
    const std::string text = doc->CalcDataSaveText();

    auto back = NewDocument(4, 2);
    size_t start = 0;
    // Splits the text as a file reader would. The step of two past each end relies on every line,
    // the last included, closing with CR LF.
    while (start < text.size()) {
        size_t end = text.find("\r\n", start);
        std::string line = text.substr(start, end - start);
        size_t eq = line.find('=');
        std::string key = line.substr(0, eq);
        // Some keys are saved with a space before the equals sign, which must go before the key is
        // matched. Spaces in front of the values stay and are left to the reader.
        key.erase(key.find_last_not_of(' ') + 1);
        EXPECT_TRUE(back->CalcDataLineRead(key, line.substr(eq + 1))) << key;
        start = end + 2;
    }
    // Saving again compares all the written fields at once, not just those let above.
    EXPECT_EQ(back->CalcDataSaveText(), text);
    EXPECT_EQ(back->VIVozorud()->CalcKEwall(), 1);  // walls take their switches
    EXPECT_EQ(back->VIVozorud()->CalcSEwall(), 1);
    EXPECT_FALSE(back->CalcDataLineRead("STRUCT", "x"));
}

TEST_F(CalcConditionTest, ShortCalcDataKeepsSnowSwitch) {
    auto doc = NewDocument(4, 2);
    doc->Snow35S(1);
    doc->Ejuryo()->SnowWei(1);
    // This line has 15 fields against the 17 of a full one and stops after the shear ratio, so the
    // two snow switches keep the 1 set beforehand.
    ASSERT_TRUE(doc->CalcDataLineRead("CALCDATA", "0,5, 1, 1, 0, 1, 0, 1,0,0, 1,0,1,2,0.4"));
    EXPECT_EQ(doc->CalcCondition_V(0), 1);
    EXPECT_EQ(doc->CalcCondition_H(), 1);
    EXPECT_EQ(doc->CalcCondition_G(), 0);
    EXPECT_EQ(doc->CalcCondition_Neda(), 1);
    EXPECT_EQ(doc->CalcCondition_Taruki(), 2);
    EXPECT_FLOAT_EQ(doc->CalcCondition_Shear(), 0.4f);
    EXPECT_EQ(doc->Snow35S(), 1);
    EXPECT_EQ(doc->Ejuryo()->SnowWei(), 1);
}

TEST_F(CalcConditionTest, BadFieldsKeepTheirSwitches) {
    auto doc = NewDocument(4, 2);
    // Both values differ from those of a new document (0 and 1), so a field that is skipped can be
    // told from one that is reset.
    doc->CalcCondition_Neda(2);
    doc->CalcCondition_H(0);
    // x, ? and abc stand in the fields of V(0), H and Neda. The valid 1 after x still reaches
    // V(1), so a bad field does not stop the rest of the line.
    ASSERT_TRUE(doc->CalcDataLineRead("CALCDATA", "0,5,x, 1,,,,,0,0,?,1,abc,0,0,0,0"));
    EXPECT_EQ(doc->CalcCondition_V(0), 0);
    EXPECT_EQ(doc->CalcCondition_V(1), 1);
    EXPECT_EQ(doc->CalcCondition_Neda(), 2);
    EXPECT_EQ(doc->CalcCondition_H(), 0);
    // Hostile index fields read nothing out of place and do not crash.
    ASSERT_TRUE(doc->CalcDataLineRead("CALCDATA", "0,30000,1"));
    ASSERT_TRUE(doc->CalcDataLineRead("CALCDATA", "-5,-9999999999,1"));
    ASSERT_TRUE(doc->CalcDataLineRead("CALCDATA1", ",0,99999,1"));
    ASSERT_TRUE(doc->CalcDataLineRead("CALCDATA", ""));
}

TEST_F(CalcConditionTest, HardwareFieldOfTwoMeansTheStandardMethod) {
    auto doc = NewDocument(4, 2);
    // Set to 1 first, so that the 0 read below comes from the field holding 2 and not from the
    // default.
    doc->CalcCondition_Kanamono(1);
    ASSERT_TRUE(doc->CalcDataLineRead("CALCDATA1", ",0,3, 1, 1, 1, 1,0,1, 1, 1,1,2,1"));
    EXPECT_EQ(doc->CalcCondition_Kanamono(), 0);
    EXPECT_EQ(doc->CalcCondition_KanamonoN(), 1);
    EXPECT_EQ(doc->CalcCondition_Soukan(), 1);
    EXPECT_EQ(doc->CalcCondition_Hensin(3), 0);  // eccentricity comes from CALCEWALL1
}

TEST_F(CalcConditionTest, OtherSwitchLines) {
    auto doc = NewDocument(4, 2);
    ASSERT_TRUE(doc->CalcDataLineRead("FOJOCALC", "1,1,0,0,0,1"));
    EXPECT_EQ(doc->FojyoCalc(0), 1);
    // A new document answers 1 here, so this 0 was taken from the line.
    EXPECT_EQ(doc->FojyoCalc(3), 0);
    EXPECT_EQ(doc->FojyoCalc(5), 1);
    ASSERT_TRUE(doc->CalcDataLineRead("HORIZONCALC", "0"));
    EXPECT_EQ(doc->CalcCondition_H(), 1);
    ASSERT_TRUE(doc->CalcDataLineRead("KABERITUCALC", "1"));
    EXPECT_EQ(doc->CalcCondition_Kaberitu(), 1);
    ASSERT_TRUE(doc->CalcDataLineRead("SNOW60CHECK", "1"));
    EXPECT_EQ(doc->KoubaiCheck(), 1);
    ASSERT_TRUE(doc->CalcDataLineRead("HINCALCDATA", " 1, 1"));
    EXPECT_EQ(doc->CalcCondition_V(1), 1);

    EXPECT_EQ(doc->CalcOptionSaveText("FOJOCALC"), "FOJOCALC =1,1,0,0,0,1\r\n");
    EXPECT_EQ(doc->CalcOptionSaveText("HINCALCDATA"), "HINCALCDATA = 1, 1\r\n");
    EXPECT_EQ(doc->CalcOptionSaveText("SNOW60CHECK"), "SNOW60CHECK =1\r\n");
    EXPECT_EQ(doc->CalcOptionSaveText("KABERITUCALC"), "KABERITUCALC = 1\r\n");
    EXPECT_EQ(doc->CalcOptionSaveText("Mix1FOut"), "Mix1FOut =0\r\n");
    // These two lines are saved only while their switch is on, unlike Mix1FOut, which is written
    // with its 0.
    doc->KoubaiCheck(0);
    doc->CalcCondition_Kaberitu(0);
    EXPECT_EQ(doc->CalcOptionSaveText("SNOW60CHECK"), "");
    EXPECT_EQ(doc->CalcOptionSaveText("KABERITUCALC"), "");
}

}  // namespace
}  // namespace zel::test
