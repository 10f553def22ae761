// The special seismic-zone dialog and the zone table it belongs with.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <vector>

#include "common/numrules.h"
#include "horizontal/forms/frmezone.h"
#include "materials/vqezone.h"
#include "platform/qt/qt_platform.h"
#include "seismic_fixture.h"

namespace zel::test {
namespace {

TEST(VQEZoneTable, IndexesOutsideTheTable) {
    VQEZone z;
    EXPECT_EQ(z.EZoneCount(), 5);
    EXPECT_EQ(z.EZoneName(0), "");
    EXPECT_EQ(z.EZoneName(6), "");
    EXPECT_FLOAT_EQ(z.EZoneValue(6), 0);
    EXPECT_EQ(z.EZoneName(5), "特殊地域");
    EXPECT_FLOAT_EQ(z.EZoneValue(4), 0.7f);
}

class EZoneDialogTest : public SeismicTest {
protected:
    static void Set(QLineEdit* box, const char* text) { box->setText(QString::fromUtf8(text)); }
    // Every unit box of a roof kind (0 light, 1 heavy).
    static void Units(frmEZone& f, size_t roof, const char* text) {
        for (QLineEdit* b : f.txtEUnit3[roof]) Set(b, text);
        for (QLineEdit* b : f.txtEUnit2[roof]) Set(b, text);
        Set(f.txtEUnit1[roof], text);
    }
    std::string Asked(size_t i) const {
        const auto& a = platform.messages->asked();
        return i < a.size() ? a[i].text : "";
    }
};

TEST_F(EZoneDialogTest, LoadsTheGeneralItems) {
    CurrentAppType = 4;
    gene().EBuildFactor(1.25f);
    gene().EZoneIndex(5);
    frmEZone f;
    EXPECT_EQ(f.windowTitle(), QString("地震特殊地域の設定"));
    EXPECT_EQ(f.txtZoneName->text(), QString("地震地域係数"));
    EXPECT_EQ(f.txtBuildFactor->text(), QString("1.25"));
    EXPECT_EQ(f.txtEzoneValue->text(), QString("1.00"));
    EXPECT_EQ(f.txtSpecial->text(), QString("1.00"));  // 0 is shown as 1.00
    EXPECT_TRUE(f.chkEZone->isChecked());
    EXPECT_EQ(f.tabs->currentIndex(), 1);
    EXPECT_EQ(f.mOKCancel, 0);
}

TEST_F(EZoneDialogTest, ProductOfOneAsksFirst) {
    frmEZone f;
    f.chkEZone->setChecked(true);
    for (QLineEdit* b : {f.txtEzoneValue, f.txtBuildFactor, f.txtSpecial}) Set(b, "1.0");
    f.tabs->setCurrentIndex(0);
    platform.messages->QueueAnswer(kResNo);
    f.cmdOK_Click();
    EXPECT_EQ(Asked(0), "係数が1.0以下ですがよろしいですか");
    EXPECT_EQ(f.mOKCancel, 0);  // still open
    EXPECT_EQ(f.tabs->currentIndex(), 1);
    platform.messages->QueueAnswer(kResYes);
    f.cmdOK_Click();
    EXPECT_EQ(f.mOKCancel, 1);  // stored, but not as a factor above 1.0
}

TEST_F(EZoneDialogTest, ZoneFactorAboveOneStoresWithoutAsking) {
    frmEZone f;
    f.chkEZone->setChecked(true);
    Set(f.txtZoneName, "");
    Set(f.txtEzoneValue, "1.2");
    Set(f.txtEzoneComment, "地盤");
    f.cmdOK_Click();
    EXPECT_TRUE(platform.messages->asked().empty());
    EXPECT_EQ(f.mOKCancel, 11);
    EXPECT_EQ(gene().EZoneSpecialName(), "地震地域係数");
    EXPECT_FLOAT_EQ(gene().EZoneValue(), 1.2f);
    EXPECT_EQ(gene().EZoneComment(), "地盤");
    EXPECT_EQ(jiku().EUnitFlag(), 0);
}

// The use factor I and the further factor are both multiplied into the
// seismic forces: each is held to 10, where the forces they make stop being
// numbers the report can hold, as the data check of every calculation
// holds them. 10.5 keeps the dialog open on its box with the bound; 10 is
// stored, and a further factor below 1 is still taken.
TEST_F(EZoneDialogTest, FactorsAboveTenAreRefusedWithTheirBound) {
    struct Case {
        const char* name;
        QLineEdit* frmEZone::*box;
        float (VQGene::*stored)() const;
        std::vector<const char*> taken;
    };
    const Case cases[] = {
        {"use factor", &frmEZone::txtBuildFactor, &VQGene::EBuildFactor, {"10"}},
        {"further factor", &frmEZone::txtSpecial, &VQGene::EZoneOtherFactor, {"10", "0.5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t asked = platform.messages->asked().size();
        const float before = (gene().*c.stored)();
        frmEZone f;
        f.chkEZone->setChecked(true);
        Set(f.txtEzoneValue, "1.2");
        Set(f.*c.box, "10.5");
        f.tabs->setCurrentIndex(0);
        f.cmdOK_Click();
        EXPECT_EQ(Asked(asked), "入力値は 10.5 です。\r\n10 より小さい値としてください。");
        EXPECT_EQ(f.mOKCancel, 0);
        EXPECT_EQ(f.tabs->currentIndex(), 1);
        EXPECT_FLOAT_EQ((gene().*c.stored)(), before);
        // Z = 3 keeps the product above 1: no question.
        for (const char* taken : c.taken) {
            SCOPED_TRACE(taken);
            frmEZone g;
            g.chkEZone->setChecked(true);
            Set(g.txtEzoneValue, "3");
            Set(g.*c.box, taken);
            g.cmdOK_Click();
            EXPECT_EQ(g.mOKCancel, 11);
            EXPECT_FLOAT_EQ((gene().*c.stored)(), static_cast<float>(Val(taken)));
        }
        EXPECT_EQ(platform.messages->asked().size(), asked + 1);
    }
}

TEST_F(EZoneDialogTest, AZeroHeavyUnitKeepsTheDialogOpen) {
    frmEZone f;
    f.chkUnit->setChecked(true);
    Units(f, 0, "0.3");
    Units(f, 1, "0.4");
    Set(f.txtEUnit2[1][0], "0");
    f.tabs->setCurrentIndex(1);
    f.cmdOK_Click();
    EXPECT_EQ(Asked(0), "単位壁量の０は、許されません。");
    EXPECT_EQ(platform.messages->asked()[0].title, "特殊地域地震単位壁量");
    EXPECT_EQ(f.mOKCancel, 0);
    EXPECT_EQ(f.tabs->currentIndex(), 0);
    // The light roof has been stored already.
    EXPECT_FLOAT_EQ(jiku().EUnit(3, 2, 1), 0.3f);
    EXPECT_FLOAT_EQ(jiku().EUnit(1, 1, 1), 0.3f);
    Set(f.txtEUnit2[1][0], "0.5");
    f.cmdOK_Click();
    EXPECT_EQ(f.mOKCancel, 1);
    EXPECT_FLOAT_EQ(jiku().EUnit(2, 1, 2), 0.5f);
    EXPECT_EQ(jiku().EUnitFlag(), 1);
}

TEST_F(EZoneDialogTest, CancelStoresNothingAndTheCloseBoxStores) {
    {
        frmEZone f;
        f.chkEZone->setChecked(true);
        Set(f.txtEzoneValue, "1.5");
        f.cmdCancel_Click();
        EXPECT_EQ(f.mOKCancel, -1);
        EXPECT_FLOAT_EQ(gene().EZoneValue(), 1.0f);
    }
    frmEZone f;
    f.chkEZone->setChecked(true);
    Set(f.txtEzoneValue, "1.5");
    f.show();
    f.close();
    EXPECT_EQ(f.mOKCancel, 11);
    EXPECT_FLOAT_EQ(gene().EZoneValue(), 1.5f);
    EXPECT_FALSE(f.isVisible());
}

}  // namespace
}  // namespace zel::test
