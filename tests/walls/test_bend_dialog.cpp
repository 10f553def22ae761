// The walls-on-beams dialog: its rows, the beam edits it writes into the
// model, the species check, the calculation job, and the window driven
// offscreen.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <string>
#include <vector>

#include "bend_fixture.h"
#include "common/answer_window.h"
#include "common/numrules.h"
#include "common/print_job_state.h"
#include "common/qt/vqmylib_widgets.h"
#include "model/axis_coord.h"
#include "model/axis_table.h"
#include "platform/progress.h"
#include "platform/qt/qt_platform.h"
#include "walls/bend_dialog.h"
#include "walls/forms/frmewallbend.h"

namespace zel::test {
namespace {

const char* const kUnknownSpecies =
    "ﾃﾞｰﾀﾍﾞｰｽに登録されていない樹種が設定されています。\r\n樹種を修正ください。";

// Factor of a 2.5 wall over x = 1.82..3.64 on a simple beam of 3.64 m
// (forces -P at 91 cm, +P at 273 cm) of wood E = 700 kN/cm², B x 240 mm.
float HandFactor(double b) {
    const double P = 2.5 * 1960 * 2.8, L = 364;
    const double ei = 1000.0 * 700 * (b / 10 * 24 * 24 * 24 / 12);
    const double d1 = (SimpleBeamDelta(L, -P, 91, 91) + SimpleBeamDelta(L, P, 273, 91)) / ei;
    const double d2 = (SimpleBeamDelta(L, -P, 91, 273) + SimpleBeamDelta(L, P, 273, 273)) / ei;
    return RoundHalfEvenF(static_cast<float>(1 / (150 * (1.0 / 150 + (d2 - d1) / 182))), 3);
}

class BendDialogTest : public BendTest {
protected:
    void SetUp() override {
        BendTest::SetUp();
        doc->CalcCondition_G(0);
        gModel.ModuleLength = 0.91f;
        gModel.XYBase = 1;
        ASSERT_EQ(JikuModuleSet(-1), -1);
        ResetAnswerWindow();
        engine = std::make_unique<ReportEngine>(platform);
        // The chapter's own job: the test engine, waiting to be ended.
        ChapterJobOpen = [](int16_t, intptr_t, const std::string&) -> int16_t {
            PrintJobWaiting = -1;
            return 0;
        };
        PrintJobEndHook = [this] {
            ++ends;
            PrintJobWaiting = 0;
        };
    }
    void TearDown() override {
        engine.reset();
        ChapterJobOpen = {};
        PrintJobEndHook = {};
        PrintJobWaiting = 0;
        ResetAnswerWindow();
        BendTest::TearDown();
    }
    // As the menu command leaves it before the dialog opens.
    void MenuCheck() {
        bw().BendWallInit();
        ASSERT_EQ(bw().BendDataCheck(), 1) << Messages();
        ErrCollectorResetForTest();
    }
    std::string Shown() const {
        std::string t;
        for (const auto& s : dynamic_cast<RecordingAnswerWindow&>(Answers()).shown) t += s.text;
        return t;
    }
    static void BeamOf(GirdRef ref, MemberRec& g) {
        if (ref > 1000)
            MemberGet(kind::kRcGird, 2, ref - 1000, g);
        else
            MemberGet(kind::kCgrd, 2, -ref, g);
    }
    int ends = 0;
    std::unique_ptr<ReportEngine> engine;
};

TEST_F(BendDialogTest, RowsOfBothListsAndTheFactorsOfACalculation) {
    SimpleBeam({Wall(1.82f, 3.64f, 3.64f, 3.64f)});  // a 2.5 wall in the middle
    MenuCheck();
    const std::vector<BendRow> walls = BendWallRows(bw(), &jiku(), doc);
    ASSERT_EQ(walls.size(), 1u);
    EXPECT_EQ(walls[0], (BendRow{"2", "1", "0", JikuName(0, 1.82f), JikuName(1, 3.64f),
                                 JikuName(0, 3.64f), JikuName(1, 3.64f), "2.50", "", "", ""}));
    const std::vector<BendRow> beams = BendGirdRows(bw());
    ASSERT_EQ(beams.size(), 1u);
    EXPECT_EQ(beams[0], (BendRow{"2", "1", JikuName(0, 0.91f), JikuName(1, 3.64f),
                                 JikuName(0, 4.55f), JikuName(1, 3.64f), "105", "240", "1"}));

    int16_t flag = 0;
    auto progress = std::make_shared<RecordingProgressTarget>(ProgressTarget::kLabel);
    EXPECT_TRUE(BendCalcJob(bw(), flag, 0, progress));
    EXPECT_EQ(flag, 1);
    EXPECT_FLOAT_EQ(bw().EwallValue(1, 1), HandFactor(105));
    EXPECT_EQ(BendFactorText(bw().EwallValue(1, 1)), "0.749");
    EXPECT_EQ(ends, 1);  // nothing to show: the chapter's preview opens
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(BendFactorText(0), "???");

    // A job that cannot open prints nothing and leaves the flag.
    flag = 0;
    ChapterJobOpen = [](int16_t, intptr_t, const std::string&) -> int16_t { return 11; };
    EXPECT_FALSE(BendCalcJob(bw(), flag, 0, progress));
    EXPECT_EQ(flag, 0);
}

TEST_F(BendDialogTest, FindingsOfThePrintedCalculationAreShownAndThePreviewStillOpens) {
    InvalidSupportHouse();
    int16_t flag = 0;
    EXPECT_TRUE(BendCalcJob(bw(), flag, 0, nullptr));
    EXPECT_TRUE(Has(Shown(), "3 階 耐力壁No.1 の支点が無効")) << Shown();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(ErrCollector(), nullptr);
}

TEST_F(BendDialogTest, SectionAndEiEditsOfTheModel) {
    Put(2, 2, {Beam(0.91f, 3.64f, 4.55f, 3.64f)});
    Put(3, 2, {Rec(0.91f, 0.91f, 0.91f, 0.0f, 1, 105, 180)});
    MemberRec g;
    // No species chosen, or no width: nothing happens.
    EXPECT_EQ(BendGirdEdit(2, 1, 120, 270, 0, 0), BendEdit::kNone);
    EXPECT_EQ(BendGirdEdit(2, 1, 0, 270, 2, 0), BendEdit::kNone);
    MemberGet(kind::kGird, 2, 1, g);
    EXPECT_EQ(g.p2, 105);
    EXPECT_EQ(BendGirdEdit(2, 1, 120, 270, 2, 0), BendEdit::kSection);
    MemberGet(kind::kGird, 2, 1, g);
    EXPECT_EQ((std::vector<float>{g.p1, g.p2, g.p3}), (std::vector<float>{2, 120, 270}));
    EXPECT_EQ(BendGirdCells(2, 1), (BendRow{"120", "270", "2"}));
    EXPECT_EQ(BendGirdEdit(2, -1, 150, 300, 3, 0), BendEdit::kSection);
    EXPECT_EQ(BendGirdCells(2, -1), (BendRow{"150", "300", "3"}));

    // Mixed structure: the RC beam and the storey-2 cantilever take an E·I.
    gModel.MixStructureKind = 1;
    MemberSet(kind::kRcGird, 2, 1, Rec(0.91f, 5.46f, 4.55f, 5.46f, 0, 0));
    struct Case {
        GirdRef ref;
        float ei;
        BendEdit want;
        float stored;
    };
    for (const Case& c :
         {Case{1001, 30000, BendEdit::kEiRefused, 0}, Case{1001, 0, BendEdit::kEiRefused, 0},
          Case{1001, 29999, BendEdit::kEi, 29999}, Case{-1, 45000, BendEdit::kEiRefused, 150},
          Case{-1, 1234, BendEdit::kEi, 1234}}) {
        EXPECT_EQ(BendGirdEdit(2, c.ref, 120, 240, 1, c.ei), c.want) << c.ref << " " << c.ei;
        BeamOf(c.ref, g);
        EXPECT_EQ(g.p2, c.stored) << c.ref << " " << c.ei;
    }
    EXPECT_EQ(BendGirdCells(2, 1001), (BendRow{"---", "---", "29999"}));
    EXPECT_EQ(BendGirdCells(2, -1), (BendRow{"---", "---", "1234"}));
    // Even an E·I edit needs a species chosen.
    EXPECT_EQ(BendGirdEdit(2, 1001, 120, 240, 0, 500), BendEdit::kNone);
}

TEST_F(BendDialogTest, EveryRowsSpeciesIsCheckedAgainstTheDatabase) {
    const BendRow storey2{"2", "1", "X1", "Y1", "X2", "Y2", "105", "240", "3"};
    const BendRow storey3{"3", "4", "X1", "Y1", "X2", "Y2", "105", "240", "99"};
    EXPECT_TRUE(WoodIndexCheck({storey2}));
    EXPECT_TRUE(platform.messages->asked().empty());
    EXPECT_FALSE(WoodIndexCheck({storey2, storey3}));
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].text, kUnknownSpecies);
    // The E·I in the species column of an RC beam is no species.
    gModel.MixStructureKind = 1;
    EXPECT_TRUE(WoodIndexCheck({{"2", "1001", "", "", "", "", "---", "---", "5000"},
                                {"2", "-2", "", "", "", "", "---", "---", "700"}}));
}

TEST_F(BendDialogTest, TheDialogByMouse) {
    SimpleBeam({Wall(1.82f, 3.64f, 3.64f, 3.64f)});  // a 2.5 wall in the middle
    MenuCheck();
    frmEwallBend f;
    f.show();
    EXPECT_EQ(f.windowTitle(), "梁上耐力壁の低減係数の算定");
    EXPECT_FALSE(f.txtMixEI->isVisible());
    EXPECT_EQ(f.cmbJyusyu->count(), 3);
    EXPECT_EQ(f.cmbGB->currentText(), "120");
    EXPECT_EQ(f.cmbGH->currentText(), "240");
    ASSERT_EQ(f.LstView->topLevelItemCount(), 1);
    EXPECT_EQ(f.LstView->topLevelItem(0)->text(0), "1");
    EXPECT_EQ(f.LstView->topLevelItem(0)->text(10), "");  // before any calculation
    ASSERT_EQ(f.LstViewGird->topLevelItemCount(), 1);
    QTreeWidgetItem* row = f.LstViewGird->topLevelItem(0);

    // The species list without a choice: the edit does nothing.
    f.cmbJyusyu->setCurrentIndex(-1);
    auto click = [&] {
        QTest::mouseClick(f.LstViewGird->viewport(), Qt::LeftButton, {},
                          f.LstViewGird->visualItemRect(row).center());
    };
    click();
    f.cmbJyusyu->setCurrentIndex(-1);
    QTest::mouseClick(f.cmdEditBD, Qt::LeftButton);
    EXPECT_EQ(row->text(7), "105");

    // Clicking the row shows its section and species; a wider beam applied.
    click();
    EXPECT_EQ(f.cmbGB->currentText(), "105");
    EXPECT_EQ(f.cmbJyusyu->currentIndex(), 0);
    f.cmbGB->setCurrentText("120");
    doc->Modify(0);
    QTest::mouseMove(f.cmdEditBD);
    QTest::mouseClick(f.cmdEditBD, Qt::LeftButton);
    EXPECT_EQ(row->text(7), "120");
    EXPECT_FALSE(row->isSelected());
    MemberRec g;
    MemberGet(kind::kGird, 2, 1, g);
    EXPECT_EQ(g.p2, 120);
    EXPECT_EQ(doc->Modify(), -1);

    // The calculation re-reads the model from its second run on.
    QTest::mouseClick(f.cmdCalc, Qt::LeftButton);
    EXPECT_EQ(f.CalcFlag(), 1);
    EXPECT_EQ(f.LstView->topLevelItem(0)->text(10), ToQ(ShortestText(HandFactor(120))));
    EXPECT_EQ(f.LstView->topLevelItem(0)->text(11), ToQ(ShortestText(HandFactor(120))));
    QTest::mouseClick(f.cmdCalc, Qt::LeftButton);
    EXPECT_EQ(ends, 2);

    // An unknown species in the list stops the calculation before it runs.
    row->setText(9, "9");
    QTest::mouseClick(f.cmdCalc, Qt::LeftButton);
    EXPECT_EQ(ends, 2);
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].text, kUnknownSpecies);

    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
}

}  // namespace
}  // namespace zel::test
