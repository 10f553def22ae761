// The beam design dialog offscreen: the storey frame by storey count and
// mixed structure, the species and section inputs, the batch shown level
// by level, storing and closing.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEnterEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "chapter_capture.h"
#include "gird_fixture.h"
#include "common/numrules.h"
#include "materials/vqdatabase.h"
#include "members/forms/frmgird.h"
#include "platform/msgbox.h"
#include "platform/qt/qt_platform.h"
#include "walls/vqbendwall.h"

namespace zel::test {
namespace {

class FrmGirdTest : public GirdDesignTest {
protected:
    frmGird* Make() {
        const GirdDesignEnv env = Env();
        auto* f = new frmGird(nullptr, &env);
        f->setAttribute(Qt::WA_DeleteOnClose);
        return f;
    }
    // The three-span beam of level 2 whose middle span needs 240.
    void Beam() {
        ThreeSpanBeam(180);
        WriteLoads({{Pt(1, 1), Pt(5, 1), 450, 4}, {Pt(5, 1), Pt(9, 1), 1000, 4},
                    {Pt(9, 1), Pt(13, 1), 450, 4}});
    }
    static std::string Cell(QTreeWidget* l, int row, int col) {
        return FromQ(l->topLevelItem(row)->text(col));
    }
};

TEST_F(FrmGirdTest, StoreyFrameByStoreysAndMixedStructure) {
    struct Case {
        int16_t storeys, mix, mix2;
        const char* captions[3];
        bool enabled[3];
        int checked;
    };
    const Case cases[] = {
        {1, 0, 0, {"RF", "", ""}, {true, false, false}, 1},
        {2, 0, 0, {"2F", "RF", ""}, {true, true, false}, 2},
        {3, 0, 0, {"2F", "3F", "RF"}, {true, true, true}, 3},
        // A non-wooden storey-2 floor of a mixed structure: no "2F".
        {3, 2, 0, {"2F", "3F", "RF"}, {false, true, true}, 3},
        {3, 2, 1, {"2F", "3F", "RF"}, {true, true, true}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storeys * 100 + c.mix * 10 + c.mix2);
        gModel.StoreyCount = c.storeys;
        doc->Gene()->MixStructure(c.mix);
        doc->Gene()->Mix2Flor(c.mix2);
        QPointer<frmGird> f = Make();
        for (int s = 1; s <= 3; ++s) {
            EXPECT_EQ(FromQ(f->optKai[s]->text()), c.captions[s - 1]) << s;
            EXPECT_EQ(f->optKai[s]->isEnabled(), c.enabled[s - 1]) << s;
            EXPECT_EQ(f->optKai[s]->isChecked(), s == c.checked) << s;
            EXPECT_EQ(f->txtKaiBD[s]->isEnabled(), s <= c.storeys) << s;
        }
        EXPECT_EQ(f->Design().SelectedLevel(), c.storeys + 1);
        delete f;
    }
}

TEST_F(FrmGirdTest, SpeciesAndSectionInputs) {
    // A general beam section without "x": the first width and depth.
    ASSERT_TRUE(doc->Gene()->WoodBuiAdd("3,梁,120,1"));
    {
        QPointer<frmGird> f = Make();
        EXPECT_EQ(f->cmbGB->currentIndex(), 0);
        EXPECT_EQ(f->cmbGH->currentIndex(), 0);
        delete f;
    }
    doc->Gene()->WoodBui(1, "3,梁,135x120,1");
    QPointer<frmGird> f = Make();
    f->show();
    QApplication::setActiveWindow(f);
    EXPECT_EQ(FromQ(f->cmbGB->currentText()), "135");
    EXPECT_EQ(FromQ(f->cmbGH->currentText()), "120");
    // No row chosen: no species in the header until one is picked.
    EXPECT_EQ(FromQ(f->txtWno->text()), "");
    EXPECT_EQ(FromQ(f->fraWood->title()), "樹種・断面(&W)");
    f->cmbWoodName->setCurrentIndex(0);
    EXPECT_EQ(FromQ(f->txtWno->text()), "1");
    const VQ_Wood& w = MaterialDatabase()->Wood();
    EXPECT_EQ(FromQ(f->fraWood->title()),
              "< 基準強度 > Fb = " + ShortestText(w.Fb(1)) + " N/cm^2    Fs = " +
                  ShortestText(w.Fs(1)) + " N/cm^2    E = " + ShortestText(w.Young(1)) +
                  " kN/cm^2");
    // Width 150 while the depth is 120: the depth moves on to 150.
    f->cmbGB->setFocus();
    QTest::keyClick(f->cmbGB, Qt::Key_Down);
    EXPECT_EQ(FromQ(f->cmbGB->currentText()), "150");
    EXPECT_EQ(FromQ(f->cmbGH->currentText()), "150");
    EXPECT_EQ(FromQ(f->txtB->text()), "150");
    EXPECT_EQ(FromQ(f->txtD->text()), "150");
    // A narrower width leaves the depth.
    QTest::keyClick(f->cmbGB, Qt::Key_Up);
    EXPECT_EQ(FromQ(f->cmbGH->currentText()), "150");

    // The species box takes the last species and refuses 0 and one beyond.
    f->SSTab1->setCurrentIndex(1);
    const int n = f->cmbWoodName->count();
    ASSERT_GT(n, 1);
    struct Typed {
        std::string text;
        bool kept;
    };
    for (const Typed& t : {Typed{"0", true}, Typed{std::to_string(n + 1), true},
                           Typed{std::to_string(n), false}}) {
        SCOPED_TRACE(t.text);
        f->txtWno->setFocus();
        f->txtWno->selectAll();
        QTest::keyClicks(f->txtWno, QString::fromStdString(t.text));
        QTest::keyClick(f->txtWno, Qt::Key_Tab);
        EXPECT_EQ(f->txtWno->hasFocus(), t.kept);
    }
    // Only digits reach the width box.
    f->txtB->setFocus();
    f->txtB->clear();
    QTest::keyClicks(f->txtB, "1a2.0");
    EXPECT_EQ(FromQ(f->txtB->text()), "120");
    // The section buttons work on the batch tab only.
    EXPECT_FALSE(f->cmdGBChange->isEnabled());
    f->SSTab1->setCurrentIndex(0);
    EXPECT_TRUE(f->cmdGBChange->isEnabled());
    // Help texts follow the pointer.
    QTest::mouseMove(f->cmdMin2D);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(f->cmdMin2D, &enter);
    EXPECT_EQ(FromQ(f->lblMsg->text()), "minD < D の背をDで検定比を再計算します。");
    delete f;
}

// The batch as the window starts it: the roof level first, the storey
// options refill the list, "断面ﾃﾞｰﾀ保存" stores and closing asks nothing.
TEST_F(FrmGirdTest, BatchStoreAndClose) {
    Beam();
    int closed = 0;
    QPointer<frmGird> f = Make();
    f->Open(1, [&] { ++closed; });
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->isEnabled());
    EXPECT_TRUE(f->chkMin->isChecked());
    EXPECT_TRUE(f->optKai[2]->isChecked());
    EXPECT_EQ(f->lstViewGird->topLevelItemCount(), 0);
    EXPECT_EQ(f->lblMsg->text(), "");
    EXPECT_NE(f->lblMsg->styleSheet().indexOf("#0000ff"), -1);
    EXPECT_TRUE(f->cmdBDStore->isEnabled());
    // The storey frame asks for a storey while the pointer is on it; the
    // choice answers it, and the line no longer asks.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(f->fraKai, &enter);
    EXPECT_EQ(f->lblMsg->text(), "階を選択してください。");
    QTest::mouseClick(f->optKai[1], Qt::LeftButton);
    EXPECT_EQ(f->lblMsg->text(), "");
    ASSERT_EQ(f->lstViewGird->topLevelItemCount(), 3);
    EXPECT_EQ(f->lstViewGird->headerItem()->text(kGlMinD), "minD");
    EXPECT_TRUE(f->lstViewGird->isColumnHidden(kGlIndex));
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(Cell(f->lstViewGird, r, kGlNo), std::to_string(r + 1));
        EXPECT_EQ(Cell(f->lstViewGird, r, kGlKai), "2F");
        EXPECT_EQ(Cell(f->lstViewGird, r, kGlMinD), "240");
        EXPECT_EQ(Cell(f->lstViewGird, r, kGlD), "180");
        EXPECT_EQ(f->lstViewGird->topLevelItem(r)->foreground(0).color(), QColor(Qt::black));
    }
    EXPECT_EQ(Member(kind::kGird, 2, 1).p3, 240);
    // "Dの保存" writes the depth each row was calculated with.
    QTest::mouseClick(f->optSave[0], Qt::LeftButton);
    platform.messages->Clear();
    QTest::mouseClick(f->cmdBDStore, Qt::LeftButton);
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].text, "一括計算断面ﾃﾞｰﾀを保存しました。");
    EXPECT_TRUE(f->Design().stored);
    QTest::mouseClick(f->cmdGerdExit, Qt::LeftButton);
    EXPECT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Member(kind::kGird, 2, 1).p3, 240);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull());
}

// Closing without storing: Cancel keeps the dialog, No puts the model back
// as it was when the dialog opened; the storey standards are kept.
TEST_F(FrmGirdTest, ClosingWithNoRestoresTheModel) {
    Beam();
    B().KaiB(2, 120);
    B().KaiD(2, 240);
    B().KaiMaterial(2, 1.0f);
    int closed = 0;
    QPointer<frmGird> f = Make();
    EXPECT_EQ(FromQ(f->txtKaiBD[1]->text()), "120x240");
    EXPECT_EQ(FromQ(f->txtMaterial[1]->text()), "1");
    f->Open(1, [&] { ++closed; });
    ASSERT_EQ(Member(kind::kGird, 2, 1).p3, 240);
    // Double-clicking a storey standard clears it.
    QTest::mouseDClick(f->txtKaiBD[1], Qt::LeftButton);
    EXPECT_EQ(f->txtKaiBD[1]->text(), "");
    EXPECT_EQ(B().KaiB(2), 0);
    f->txtKaiBD[2]->setText("135x300");
    f->txtMaterial[2]->setText("2");
    platform.messages->Clear();
    platform.messages->QueueAnswer(kResCancel);
    QTest::keyClick(f, Qt::Key_Escape);
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].text, "断面ﾃﾞｰﾀを保存しますか？");
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(closed, 0);
    platform.messages->QueueAnswer(kResNo);
    QTest::mouseClick(f->cmdGerdExit, Qt::LeftButton);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Member(kind::kGird, 2, 1).p3, 180);
    EXPECT_EQ(B().KaiB(3), 135);
    EXPECT_EQ(B().KaiD(3), 300);
    EXPECT_EQ(B().KaiMaterial(3), 2);
    EXPECT_EQ(B().KaiB(2), 0);
}

// Closing with Yes after the batch deepened a beam carrying a bearing wall:
// the window's member design goes off and the user is told why.
TEST_F(FrmGirdTest, ChangedWallBeamSwitchesMemberDesignOff) {
    Beam();
    Put(kind::kEwall, 2, {Rec(2, 1, 4, 1, 1)});
    VQBendWall& bend = *doc->BendWall();
    bend.BendEwallSet();
    bend.BendWallGird();
    ASSERT_NE(bend.BendGirdIndex(2, 1), 0);
    int closed = 0, off = 0;
    QPointer<frmGird> f = Make();
    f->Open(1, [&] { ++closed; }, [&] { ++off; });
    platform.messages->Clear();
    platform.messages->QueueAnswer(kResYes);
    QTest::mouseClick(f->cmdGerdExit, Qt::LeftButton);
    ASSERT_EQ(platform.messages->asked().size(), 2u);
    EXPECT_EQ(platform.messages->asked()[1].text,
              "耐力壁支持梁が変更されました\r\n曲げ影響、耐力壁壁長さ、水平時軸力などの再検討が必要です。");
    EXPECT_EQ(off, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Member(kind::kGird, 2, 1).p3, 240);
}

// Beams of one species under a general beam species of another: every
// ratio is worked with the beam's own species, and the species header
// names the species of the rows chosen, none while no row (or rows of two
// species) are chosen.
TEST_F(FrmGirdTest, RatiosUseEachBeamsSpeciesAndTheHeaderTheChosenRows) {
    const VQ_Wood& w = MaterialDatabase()->Wood();
    // A second species of the database, of another strength than species 1.
    int16_t other = 0;
    for (int16_t s = 2; s <= w.WoodCount() && other == 0; ++s)
        if (w.Fb(s) != w.Fb(1)) other = s;
    ASSERT_GT(other, 0);
    // The ratios of the level-2 list with the beams of species `beam` and
    // the general species `general`, without the minimum section search.
    auto ratios = [&](int16_t beam, int16_t general) {
        doc->Gene()->WoodBui(1, "3,梁,120x180," + std::to_string(general));
        ThreeSpanBeam(300);
        MemberSet(kind::kGird, 2, 1, Rec(1, 1, 13, 1, static_cast<float>(beam), 120, 300));
        WriteLoads({{Pt(1, 1), Pt(5, 1), 450, 4}, {Pt(5, 1), Pt(9, 1), 1000, 4},
                    {Pt(9, 1), Pt(13, 1), 450, 4}});
        QPointer<frmGird> f = Make();
        f->Open(0, [] {});
        QTest::mouseClick(f->optKai[1], Qt::LeftButton);
        std::vector<std::string> out;
        for (int r = 0; r < f->lstViewGird->topLevelItemCount(); ++r) {
            EXPECT_EQ(Cell(f->lstViewGird, r, kGlWood), std::to_string(beam)) << r;
            out.push_back(Cell(f->lstViewGird, r, kGlJudge));
        }
        f->Design().stored = true;
        delete f;
        return out;
    };
    const std::vector<std::string> own = ratios(1, 1);
    ASSERT_EQ(own.size(), 3u);
    EXPECT_EQ(ratios(1, other), own);

    // The middle span is judged by its long-term deflection (判定 7), which
    // goes as 1 / E: the beams of the other species show the ratio of
    // species 1 times E1 / E2, each rounded to two decimals.
    const std::vector<std::string> others = ratios(other, other);
    ASSERT_EQ(own[1].rfind("7:(", 0), 0u) << own[1];
    ASSERT_EQ(others[1].rfind("7:(", 0), 0u) << others[1];
    EXPECT_NEAR(Val(others[1].substr(3)), Val(own[1].substr(3)) * w.Young(1) / w.Young(other),
                0.011)
        << own[1] << " " << others[1];

    // The beams of species 1 again under the other general species.
    doc->Gene()->WoodBui(1, "3,梁,120x180," + std::to_string(other));
    MemberSet(kind::kGird, 2, 1, Rec(1, 1, 13, 1, 1, 120, 300));
    QPointer<frmGird> f = Make();
    f->Open(0, [] {});
    QTest::mouseClick(f->optKai[1], Qt::LeftButton);
    ASSERT_EQ(f->lstViewGird->topLevelItemCount(), 3);
    EXPECT_EQ(f->cmbWoodName->currentIndex(), -1);
    EXPECT_EQ(FromQ(f->fraWood->title()), "樹種・断面(&W)");
    EXPECT_EQ(FromQ(f->txtWno->text()), "");
    f->lstViewGird->topLevelItem(1)->setSelected(true);
    EXPECT_EQ(f->cmbWoodName->currentIndex(), 0);
    EXPECT_EQ(FromQ(f->fraWood->title()),
              "< 基準強度 > Fb = " + ShortestText(w.Fb(1)) + " N/cm^2    Fs = " +
                  ShortestText(w.Fs(1)) + " N/cm^2    E = " + ShortestText(w.Young(1)) +
                  " kN/cm^2");
    // Rows of two species name none.
    f->lstViewGird->topLevelItem(0)->setText(kGlWood, QString::number(other));
    f->lstViewGird->topLevelItem(0)->setSelected(true);
    EXPECT_EQ(f->cmbWoodName->currentIndex(), -1);
    // Without a species the storey standard asks for one instead of doing nothing.
    f->lstViewGird->clearSelection();
    platform.messages->Clear();
    QTest::mouseClick(f->cmdStanderdBD, Qt::LeftButton);
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].text, "樹種を選択ください");
    f->Design().stored = true;
    delete f;
}

// "梁検定比" stores the minimum depths and previews the ratio list on a
// job of its own; the dialog is usable again afterwards.
TEST_F(FrmGirdTest, RatioListPreview) {
    Beam();
    ChapterCapture cap;
    QPointer<frmGird> f = Make();
    f->Open(1, [] {});
    MemberSet(kind::kGird, 2, 1, Rec(1, 1, 13, 1, 1, 120, 180));
    QTest::mouseClick(f->cmdKentei, Qt::LeftButton);
    EXPECT_EQ(Member(kind::kGird, 2, 1).p3, 240);
    EXPECT_EQ(cap.titles, std::vector<std::string>{"梁断面検定比"});
    EXPECT_NE(cap.engine->pageCount(), 0);
    for (QWidget* w : std::initializer_list<QWidget*>{f->SSTab1, f->fraWood, f->fraKai,
                                                       f->cmdGerdExit})
        EXPECT_TRUE(w->isEnabled());
    f->Design().stored = true;
    QTest::mouseClick(f->cmdGerdExit, Qt::LeftButton);
}

// A deeper beam resting on a shallower one: the batch already deepens the
// carrying beam; when a finding is left, "直交梁背・巾ﾁｪｯｸ" shows it (No) or
// applies it (Yes); with none it says so.
TEST_F(FrmGirdTest, CrossBeamCheckButton) {
    Put(kind::kColm, 1, {Rec(1, 1), Rec(5, 1), Rec(3, 5)});
    Put(kind::kGird, 2, {Rec(1, 1, 5, 1, 1, 120, 180), Rec(3, 1, 3, 5, 1, 120, 240)});
    WriteLoads({{Pt(1, 1), Pt(5, 1), 300, 4}});
    QPointer<frmGird> f = Make();
    f->Open(0, [] {});
    EXPECT_EQ(Member(kind::kGird, 2, 1).p3, 240);
    platform.messages->Clear();
    QTest::mouseClick(f->cmdCrossG, Qt::LeftButton);
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].text, "OKです");

    // Beam 1 taken back to 180 in its rows: the check finds it again.
    auto shallow = [&] {
        GirdDesign& g = f->Design();
        for (int32_t r = 1; r <= g.GirdRowCount(2); ++r)
            if (g.GirdRow(2, r).number == 1) g.GirdRow(2, r).minD = 180;
    };
    shallow();
    platform.messages->Clear();
    ResetAnswerWindow();
    platform.messages->QueueAnswer(kResNo);
    QTest::mouseClick(f->cmdCrossG, Qt::LeftButton);
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].title, "直交梁背・巾ﾁｪｯｸ");
    EXPECT_EQ(platform.messages->asked()[0].text,
              "小さい梁を変更　：　「はい」\r\n\r\n結果を表示　：　「いいえ」\r\n"
              "ｷｬﾝｾﾙ　：　「ｷｬﾝｾﾙ」");
    const std::vector<std::string> shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("GNo.2 H=240 GNo.1 H=180"), std::string::npos) << shown[0];
    EXPECT_EQ(Member(kind::kGird, 2, 1).p3, 180);

    platform.messages->QueueAnswer(kResYes);
    QTest::mouseClick(f->cmdCrossG, Qt::LeftButton);
    EXPECT_EQ(Member(kind::kGird, 2, 1).p3, 240);
    EXPECT_TRUE(f->optKai[1]->isChecked() || f->optKai[2]->isChecked());
    EXPECT_EQ(f->lblMsg->text(), "");
    f->Design().stored = true;
    QTest::mouseClick(f->cmdGerdExit, Qt::LeftButton);
}

}  // namespace
}  // namespace zel::test
