// The wall-line state of the bearing-wall analysis: its accessors before and
// after tables are filled, the design switches over the document's design
// conditions, and the values it keeps in the member part of the file.
#include <gtest/gtest.h>

#include <string>

#include "wall_fixture.h"

namespace zel::test {
namespace {

class WallModelTest : public WallTest {
protected:
    // Fills entry `line` of a slot of a storey.
    void Line(int storey, int slot, int line, float pos, float ld) {
        WallLineState& w = jiku().StateForTest();
        if (w.lines.Count() < line) w.lines.Widen(line);
        EWallLineInfo* e = w.lines.At(storey, slot, line);
        e->pos = pos;
        e->ld = ld;
    }
    std::string SaveTo(const std::string& name) {
        const std::string path = dir.File(name);
        EXPECT_EQ(Document()->Save(const_cast<std::string&>(path)), -1);
        return ReadFileBytes(path);
    }
    TempDir dir;
};

TEST_F(WallModelTest, BeforeAnyCalculation) {
    VQEJiku& j = jiku();
    EXPECT_EQ(j.EWallLineCount(), 0);
    EXPECT_FLOAT_EQ(j.ELAlphX(1, 1, 1).Value(), 1);
    EXPECT_FLOAT_EQ(j.ELAlphY_W(4, 3, 0).Value(), 1);
    EXPECT_FLOAT_EQ(j.ELAlphX(1, 1, 5).Value(), 1);  // outside: 1
    EXPECT_EQ(j.CalcTypeCase(), 0);
    EXPECT_FLOAT_EQ(j.EWallLinePos(1, 1, 1, 0), 0);
    EXPECT_FLOAT_EQ(j.EWallLineLd(1, 2, 1, 1), 0);
    EXPECT_FLOAT_EQ(j.GousinX(1, 1), 0);
    EXPECT_FLOAT_EQ(j.HensinRituY_W(9, 1).Value(), 0);
    EXPECT_EQ(j.StateForTest().h, -1);
    EXPECT_STREQ(VQEJiku::EWallLineKindMark(0), "×");
    EXPECT_STREQ(VQEJiku::EWallLineKindMark(-2), "◎");
    EXPECT_STREQ(VQEJiku::EWallLineKindMark(3), "●");
}

TEST_F(WallModelTest, SlotsOfDirectionsSidesAndCases) {
    Line(2, 1, 1, 3.0f, 1.1f);
    Line(2, 3, 1, 3.5f, 3.3f);
    Line(2, 2, 2, 4.0f, 2.2f);
    Line(2, 4, 2, 4.5f, 4.4f);
    VQEJiku& j = jiku();
    EXPECT_EQ(j.EWallLineCount(), 2);
    struct Case {
        int16_t dirOrSlot, line, mode;
        float pos, ld;
    };
    const Case cases[] = {
        {1, 1, 0, 3.0f, 1.1f}, {1, 1, 1, 3.0f, 1.1f},
        {1, 1, 2, 3.5f, 3.3f}, {3, 1, 0, 3.5f, 3.3f},  // slot 3 read directly
        {2, 2, 1, 4.0f, 2.2f}, {2, 2, 2, 4.5f, 4.4f},
        {4, 2, 0, 4.5f, 4.4f}, {3, 1, 1, 0, 0},  // no direction 3 by side
        {1, 1, 3, 0, 0},                         // no mode 3
        {1, 3, 0, 0, 0},                         // no line 3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dirOrSlot << " " << c.line << " " << c.mode);
        EXPECT_FLOAT_EQ(j.EWallLinePos(2, c.dirOrSlot, c.line, c.mode), c.pos);
        EXPECT_FLOAT_EQ(j.EWallLineLd(2, c.dirOrSlot, c.line, c.mode), c.ld);
    }
    float pos = 0;
    EXPECT_FLOAT_EQ(j.XYCaseNoLineLd(2, 1, 2, 1, pos), 3.3f);  // case 2: Y lines of slot 3
    EXPECT_FLOAT_EQ(pos, 3.5f);
    EXPECT_FLOAT_EQ(j.XYCaseNoLineLd(2, 2, 2, 2, pos), 2.2f);  // X lines of slot 2
    EXPECT_FLOAT_EQ(j.XYCaseNoLineLd(2, 2, 0, 2, pos), 2.2f);  // case 0 is case 1
    EXPECT_FLOAT_EQ(j.LinePosLen(2, 1, 1, 2), 3.0f);           // entry 2 of slot 1 is empty
    // Ld of an empty entry of the slot asked is 0 whatever its side holds.
    Line(2, 1, 2, 0, 0);
    Line(2, 3, 2, 7.0f, 5.0f);
    EXPECT_FLOAT_EQ(j.EWallLineLd(2, 1, 2, 2), 0);
}

TEST_F(WallModelTest, StoreyOneOfAMixedStructureHasNoLd) {
    Line(1, 1, 1, 3.0f, 1.1f);
    EXPECT_FLOAT_EQ(jiku().EWallLineLd(1, 1, 1, 0), 1.1f);
    gModel.MixStructureKind = 1;
    EXPECT_FLOAT_EQ(jiku().EWallLineLd(1, 1, 1, 0), 0);
    EXPECT_FLOAT_EQ(jiku().EWallLinePos(1, 1, 1, 0), 3.0f);
}

TEST_F(WallModelTest, LargestTorsionFactors) {
    WallLineState& w = jiku().StateForTest();
    w.lines.Reset(3);
    w.alphX.Reset(3, 0);
    *w.alphX.At(1, 2, 1) = 1.0404f;
    *w.alphX.At(2, 2, 2) = 1.2f;
    *w.alphX.At(3, 2, 2) = 0.9f;
    *w.alphX.At(3, 2, 4) = 1.31249f;
    *w.alphX.At(1, 1, 4) = 2.0f;  // another storey
    const VQEJiku& j = jiku();
    EXPECT_FLOAT_EQ(j.ELAlphX(-1, 2, 0).Value(), 1.312f);  // over cases 1..4, 3 decimals
    EXPECT_FLOAT_EQ(j.ELAlphX(2, 2, 0).Value(), 1.2f);     // of case 2
    EXPECT_FLOAT_EQ(j.ELAlphX(3, 2, 0).Value(), 0);        // start value 0
    EXPECT_FLOAT_EQ(j.ELAlphX(2, 2, -1).Value(), 1.312f);
    EXPECT_FLOAT_EQ(j.ELAlphX(1, 2, 1).Value(), 1.0404f);  // one line as it stands
    EXPECT_FLOAT_EQ(j.ELAlphX(1, 2, 4).Value(), 1);        // beyond the lines
}

TEST_F(WallModelTest, OuterBoundsAndOtherBound) {
    WallLineState& w = jiku().StateForTest();
    w.outSide[2][1][1] = 9.1f;
    EXPECT_FLOAT_EQ(jiku().OutSideWall(1, 1, 2), 9.1f);
    EXPECT_FLOAT_EQ(jiku().OutSideWall(1, 1, 3), -1);
    EXPECT_FLOAT_EQ(jiku().OutSideWall(1, 1, 0), -1);
}

TEST_F(WallModelTest, SwitchesReadAndWriteTheDesignConditions) {
    VQEJiku& j = jiku();
    // Mixed-structure switch in a wooden-only building stores 0.
    j.CalcREwall(1);
    EXPECT_EQ(doc->CalcCondition_V(4), 0);
    gModel.MixStructureKind = 1;
    j.CalcREwall(1);
    EXPECT_EQ(doc->CalcCondition_V(4), 1);
    EXPECT_EQ(j.CalcREwall(), 1);
    // Only 0 and 1 are taken.
    j.CalcKEwall(1);
    j.CalcKEwall(2);
    EXPECT_EQ(doc->CalcCondition_V(1), 1);
    j.CalcKEwall(-1);
    EXPECT_EQ(j.CalcKEwall(), 1);
    // The getter reads the document every time.
    doc->CalcCondition_V(1, 0);
    EXPECT_EQ(j.CalcKEwall(), 0);
    // Elements 0, 1, 2 and 4.
    gModel.MixStructureKind = 0;
    j.CalcDataSet({1, 1, 1, 0, 1, 0});
    EXPECT_EQ(j.CalcPEwall(), 1);
    EXPECT_EQ(j.CalcKEwall(), 1);
    EXPECT_EQ(j.CalcSEwall(), 1);
    EXPECT_EQ(doc->CalcCondition_V(4), 0);  // not a mixed structure
    j.CalcDataSet({0, 0, 0, 1, 0, 1});
    EXPECT_EQ(j.CalcPEwall() + j.CalcKEwall() + j.CalcSEwall(), 0);
    // Single braces by direction: V(5).
    doc->CalcCondition_V(5, 0);
    EXPECT_EQ(j.CalcHEwall(), 1);  // types 2 and 4 read it as on
    // An object without a document answers its own copy.
    VQEJiku alone;
    alone.CalcPEwall(1);
    EXPECT_EQ(alone.CalcPEwall(), 1);
}

TEST_F(WallModelTest, WallsOnBeamsSwitch) {
    VQEJiku& j = jiku();
    // Two storeys: V(3) reads 1.
    EXPECT_EQ(j.CalcGEwall(), 1);
    // One storey: V(3) reads 0; on when the mixed-structure switch is on or
    // the second floor of a mixed structure is wooden.
    Storeys(1);
    EXPECT_EQ(j.CalcGEwall(), 0);
    gModel.MixStructureKind = 1;
    doc->CalcCondition_V(4, 1);
    EXPECT_EQ(j.CalcGEwall(), 1);
    doc->CalcCondition_V(4, 0);
    EXPECT_EQ(j.CalcGEwall(), 0);
    doc->Gene()->Mix2Flor(1);
    EXPECT_EQ(j.CalcGEwall(), 1);
}

TEST_F(WallModelTest, CeilingHeightsAndSpecialLengthsKeepOnlyPositiveValues) {
    VQEJiku& j = jiku();
    for (int16_t s = 1; s <= 3; ++s) EXPECT_FLOAT_EQ(j.HinTenjyouH(s), 2.4f);
    EXPECT_FLOAT_EQ(j.HinTenjyouH(4), 0);
    EXPECT_FLOAT_EQ(j.HinTenjyouH(0), 0);
    j.HinTenjyouH(2, 2.6f);
    j.HinTenjyouH(1, 0);
    j.HinTenjyouH(3, -1);
    j.HinTenjyouH(4, 3.0f);
    EXPECT_FLOAT_EQ(j.HinTenjyouH(1), 2.4f);
    EXPECT_FLOAT_EQ(j.HinTenjyouH(2), 2.6f);
    EXPECT_FLOAT_EQ(j.HinTenjyouH(3), 2.4f);
    // The Article 46 table to start with.
    EXPECT_FLOAT_EQ(j.EUnit(1, 1, 1), 0.11f);
    EXPECT_FLOAT_EQ(j.EUnit(2, 1, 2), 0.33f);
    EXPECT_FLOAT_EQ(j.EUnit(3, 3, 2), 0.24f);
    EXPECT_FLOAT_EQ(j.EUnit(2, 3, 1), 0);  // no storey 3 in two
    j.EUnit(2, 1, 1, 0);
    j.EUnit(2, 1, 1, -0.5f);
    EXPECT_FLOAT_EQ(j.EUnit(2, 1, 1), 0.29f);
    j.EUnit(2, 1, 1, 0.35f);
    EXPECT_FLOAT_EQ(j.EUnit(2, 1, 1), 0.35f);
    EXPECT_EQ(j.EUnitFlag(), 0);
}

TEST_F(WallModelTest, NewProjectWritesTheDefaultCeilingHeights) {
    const std::string text = SaveTo("new.vqh");
    EXPECT_NE(text.find("\r\nF-CEILNG-H = 2.4,2.4\r\n"), std::string::npos);
    EXPECT_EQ(text.find("EWALLUNIT321"), std::string::npos);  // switch off: no line
}

TEST_F(WallModelTest, ValuesOfTheMemberPartComeBackAfterOpen) {
    jiku().HinTenjyouH(1, 2.6f);
    jiku().HinTenjyouH(2, 2.35f);
    jiku().EUnitFlag(1);
    jiku().EUnit(2, 1, 1, 0.35f);
    const std::string first = SaveTo("a.vqh");
    EXPECT_NE(first.find("\r\nF-CEILNG-H = 2.6,2.35\r\n"), std::string::npos);
    EXPECT_NE(
        first.find("\r\nEWALLUNIT321 = 1,0.46,0.34,0.18,0.35,0.15,0.11,0.5,0.39,0.24,0.33,0.21,"
                   "0.15\r\n"),
        std::string::npos);
    ASSERT_EQ(ProjectOpenFile(dir.File("a.vqh")), -1)
        << (platform.messages->asked().empty() ? "" : platform.messages->asked().back().text);
    VQEJiku& back = *Document()->VIVozorud();
    EXPECT_FLOAT_EQ(back.HinTenjyouH(1), 2.6f);
    EXPECT_FLOAT_EQ(back.HinTenjyouH(2), 2.35f);
    EXPECT_EQ(back.EUnitFlag(), 1);
    EXPECT_FLOAT_EQ(back.EUnit(2, 1, 1), 0.35f);
    EXPECT_EQ(Document()->Modify(), 0);
    const std::string second = SaveTo("b.vqh");
    EXPECT_EQ(KeyLines(second, "F-CEILNG-H"), KeyLines(first, "F-CEILNG-H"));
    EXPECT_EQ(KeyLines(second, "EWALLUNIT321"), KeyLines(first, "EWALLUNIT321"));
}

TEST_F(WallModelTest, FileValuesNotAboveZeroKeepTheDefaults) {
    Storeys(3);
    std::string text = SaveTo("a.vqh");
    const std::string from = "F-CEILNG-H = 2.4,2.4,2.4\r\n";
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, from.size(),
                 "F-CEILNG-H = 2.6,0,-1\r\nEWALLUNIT321 = 1,0,0,0,0,0,0,0,0,0,0,0,0.2\r\n");
    WriteFileBytes(dir.File("b.vqh"), text);
    ASSERT_EQ(ProjectOpenFile(dir.File("b.vqh")), -1);
    VQEJiku& back = *Document()->VIVozorud();
    EXPECT_FLOAT_EQ(back.HinTenjyouH(1), 2.6f);
    EXPECT_FLOAT_EQ(back.HinTenjyouH(2), 2.4f);
    EXPECT_FLOAT_EQ(back.HinTenjyouH(3), 2.4f);
    EXPECT_FLOAT_EQ(back.HinTenjyouH(4), 0);
    EXPECT_EQ(back.EUnitFlag(), 1);
    EXPECT_FLOAT_EQ(back.EUnit(3, 1, 1), 0.46f);  // 0 in the file: the table kept
    EXPECT_FLOAT_EQ(back.EUnit(1, 1, 2), 0.2f);
}

TEST_F(WallModelTest, AFailedReadLeavesTheOpenProjectsValues) {
    jiku().HinTenjyouH(1, 2.6f);
    std::string text = SaveTo("a.vqh");
    const size_t at = text.find("COLMDIM = 10\r\n");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 14, "F-CEILNG-H = 3.1,3.2\r\nCOLMDIM = 99999999\r\n");
    WriteFileBytes(dir.File("bad.vqh"), text);
    VQdezeDado* open = Document();
    EXPECT_EQ(ProjectOpenFile(dir.File("bad.vqh")), 0);
    ASSERT_EQ(Document(), open);
    EXPECT_FLOAT_EQ(Document()->VIVozorud()->HinTenjyouH(1), 2.6f);
    EXPECT_FLOAT_EQ(Document()->VIVozorud()->HinTenjyouH(2), 2.4f);
}

}  // namespace
}  // namespace zel::test
