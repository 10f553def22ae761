// Merging a weak wall line into a neighbouring one for the
// housing-performance check: the tests and records of a merge, and the
// dialog that sets and removes them.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <string>
#include <vector>

#include "common/apptype.h"
#include "platform/qt/qt_platform.h"
#include "wall_fixture.h"
#include "walls/forms/frmhinmove.h"
#include "walls/hin_move.h"

namespace zel::test {
namespace {

struct Line {
    float pos, ld;
    int16_t kind = 0;
};

class HinMoveTableTest : public WallTest {
protected:
    void SetUp() override {
        WallTest::SetUp();
        CurrentAppType = 3;
    }
    WallLineState& w() { return jiku().StateForTest(); }
    // X-direction lines (slot 2) of storey 1, entries 1.. in order.
    void Lines(const std::vector<Line>& lines) {
        w().lines.Reset(static_cast<int>(lines.size()));
        for (size_t i = 0; i < lines.size(); ++i) {
            EWallLineInfo& r = *w().lines.At(1, 2, static_cast<int>(i + 1));
            r.pos = lines[i].pos;
            r.ld = lines[i].ld;
            r.lineLen = 6;
            r.kind = lines[i].kind;
        }
    }
    HinMoveCheck Test(int n, int j) {
        return HinMoveTest(jiku(), 1, 2, HinMoveRows(jiku(), 1, 2), n, j);
    }
};

TEST_F(HinMoveTableTest, RefusalsInTheirOrder) {
    // Rows 1..6: the positions and Ld of the lines, kinds as given.
    Lines({{1.0f, 1.0f},
           {1.91f, 2.0f},
           {3.11f, 3.0f},
           {3.11f, 0.5f},
           {4.0f, 5.0f, 2},
           {4.91f, 6.0f, 3}});
    struct Case {
        int n, j;
        HinMoveCheck want;
        const char* text;
    } cases[] = {
        {1, 0, HinMoveCheck::kRangeDestination,
         "移動先はリストのNoで 1 から最大No以下を指定ください"},
        {1, 7, HinMoveCheck::kRangeDestination,
         "移動先はリストのNoで 1 から最大No以下を指定ください"},
        {0, 2, HinMoveCheck::kRangeSource, ""},
        {2, 3, HinMoveCheck::kTooFar, "1m以上離れています。"},  // 1.2 m
        {4, 3, HinMoveCheck::kSamePosition, "同一位置または耐力壁線が分割されています。"},
        {5, 6, HinMoveCheck::kIsBearing, "耐力壁線の条件を満たしています。移動できません。"},
        {2, 1, HinMoveCheck::kLargerLd, "壁量の大きい方を移動できません。"},
        {1, 2, HinMoveCheck::kOk, ""},                                        // 0.91 m
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + " -> " + std::to_string(c.j));
        EXPECT_EQ(Test(c.n, c.j), c.want);
        EXPECT_EQ(HinMoveMessage(c.want), c.text);
    }
    // A destination that already is a bearing-wall line asks first.
    w().lines.At(1, 2, 2)->kind = 3;
    EXPECT_EQ(Test(1, 2), HinMoveCheck::kAsk);
    EXPECT_EQ(HinMoveMessage(HinMoveCheck::kAsk),
              "すでに移動先は、耐力壁線の条件を満たしています。\r\n移動しますか？");
}

TEST_F(HinMoveTableTest, RecordsOfAMergeAndTheirRemoval) {
    Lines({{1.0f, 1.0f}, {1.91f, 2.0f}, {2.82f, 1.5f}});
    jiku().LineMove(1, 2, 1, 2, 1);
    EXPECT_EQ(jiku().MergePartner(1, 2, 2), 1);
    EXPECT_EQ(jiku().MergePartner(1, 2, 1), -2);
    EXPECT_EQ(jiku().EWallLineNo(1, 2, 2), 1);
    EXPECT_EQ(jiku().EWallLineNo(1, 2, 1), -1);
    EXPECT_EQ(w().lines.At(1, 2, 2)->jiku, 1);
    EXPECT_EQ(w().lines.At(1, 2, 1)->jiku, -2);
    // Other storeys and directions keep nothing.
    EXPECT_EQ(jiku().MergePartner(1, 1, 2), 0);
    EXPECT_EQ(jiku().MergePartner(2, 2, 2), 0);
    const auto rows = HinMoveRows(jiku(), 1, 2);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].merge, "*");
    EXPECT_EQ(rows[1].merge, "1");
    EXPECT_EQ(rows[2].merge, "0");
    EXPECT_EQ(rows[0].pitch, "0.910");
    EXPECT_EQ(rows[2].pitch, "*****");
    EXPECT_EQ(rows[1].ld, "2.000");

    // Line 3 into line 2 in the same calculation, then after the marks of
    // the wall-line table were rebuilt.
    EXPECT_EQ(jiku().LineMoveable(1, 2, 3, 2), 3);
    w().lines.At(1, 2, 2)->jiku = 0;
    w().lines.At(1, 2, 1)->jiku = 0;
    EXPECT_EQ(jiku().LineMoveable(1, 2, 3, 2), 4);

    // Out of range: nothing recorded, nothing written past the table.
    jiku().LineMove(1, 2, 3, 9, 3);
    jiku().LineMove(4, 2, 3, 2, 3);
    jiku().LineMove(1, 2, 0, 2, 3);
    EXPECT_EQ(jiku().EWallLineNo(1, 2, 3), 0);

    jiku().LineMoveDel(1, 2, 2, 1);
    for (int16_t e : {1, 2}) {
        EXPECT_EQ(jiku().MergePartner(1, 2, e), 0);
        EXPECT_EQ(jiku().EWallLineNo(1, 2, e), 0);
    }
    EXPECT_EQ(jiku().LineMoveable(1, 2, 3, 2), 0);  // free again
}

// A one-storey house of 8.19 x 6.37 m with walls of multiplier 1: X lines
// at y 0.91 (Ld 5.46), 3.64 (1.82), 4.55 (3.64) and 7.28 (5.46).
class HinMoveDialogTest : public WallTest {
protected:
    void SetUp() override {
        WallTest::SetUp();
        CurrentAppType = 3;
        Storeys(1);
        BraceSpecs({"壁1,1,0,0,1,"});
        Put(17, 1, {Rec(0.91f, 0.91f, 9.1f, 7.28f)});
        Put(4, 1,
            {Rec(0.91f, 0.91f, 6.37f, 0.91f, 1), Rec(0.91f, 3.64f, 2.73f, 3.64f, 1),
             Rec(0.91f, 4.55f, 4.55f, 4.55f, 1), Rec(0.91f, 7.28f, 6.37f, 7.28f, 1),
             Rec(0.91f, 0.91f, 0.91f, 7.28f, 1), Rec(9.1f, 0.91f, 9.1f, 7.28f, 1)});
    }
    static std::vector<std::string> Column(const frmHinMove& f, int c) {
        std::vector<std::string> v;
        for (int i = 0; i < f.LstView->topLevelItemCount(); ++i)
            v.push_back(FromQ(f.LstView->topLevelItem(i)->text(c)));
        return v;
    }
    static void ClickRow(frmHinMove& f, int row) {
        QTreeWidgetItem* item = f.LstView->topLevelItem(row - 1);
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(f.LstView->viewport(), Qt::LeftButton, {},
                          f.LstView->visualItemRect(item).center());
    }
    static void Type(QLineEdit* box, const char* text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::fromUtf8(text));
    }
    std::vector<std::string> Asked() const {
        std::vector<std::string> v;
        for (const auto& a : platform.messages->asked()) v.push_back(a.text);
        return v;
    }
};

TEST_F(HinMoveDialogTest, MergeByMouseAndKeyboardThenReopenAndDelete) {
    {
        frmHinMove f;
        f.FormLoad();
        f.show();
        EXPECT_EQ(f.windowTitle(), QString("耐力壁線の合算"));
        EXPECT_TRUE(f.optXY[0]->isChecked());
        EXPECT_EQ(f.cmbKai->currentText(), QString("1F"));
        EXPECT_EQ(Column(f, 3), (std::vector<std::string>{"5.460", "1.820", "3.640", "5.460"}));
        EXPECT_EQ(Column(f, 2), (std::vector<std::string>{"2.730", "0.910", "2.730", "*****"}));
        EXPECT_EQ(Column(f, 5), (std::vector<std::string>{"0", "0", "0", "0"}));
        EXPECT_EQ(f.txtNo->text(), QString("1"));
        EXPECT_EQ(f.txtJiku->text(), QString("0"));

        // Destination outside the list: the range message, nothing recorded.
        ClickRow(f, 2);
        EXPECT_EQ(f.txtNo->text(), QString("2"));
        EXPECT_EQ(f.txtLstViewNo->text(), QString("2"));
        for (const char* j : {"0", "5", "x"}) {
            Type(f.txtJiku, j);
            QTest::mouseClick(f.cmdMove, Qt::LeftButton);
        }
        EXPECT_EQ(Asked(), std::vector<std::string>(
                               3, "移動先はリストのNoで 1 から最大No以下を指定ください"));
        EXPECT_EQ(f.m_Modify, 0);

        // The weaker line (1.82) into the one 0.91 m away (3.64).
        Type(f.txtJiku, "3");
        QTest::mouseClick(f.cmdMove, Qt::LeftButton);
        EXPECT_EQ(Column(f, 5), (std::vector<std::string>{"0", "*", "2", "0"}));
        EXPECT_EQ(f.m_Modify, -1);
        EXPECT_EQ(Asked().size(), 3u);

        // Again while the dialog stays open.
        QTest::mouseClick(f.cmdMove, Qt::LeftButton);
        EXPECT_EQ(Asked().back(), "移動済みです。移動できません。");

        // The other direction and storey 2 show their own lines.
        QTest::mouseClick(f.optXY[1], Qt::LeftButton);
        EXPECT_EQ(Column(f, 5), (std::vector<std::string>{"0", "0"}));
        QTest::mouseClick(f.cmdExit, Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
    }
    // Opened again: the lines are calculated anew, the merge stays.
    frmHinMove f;
    f.FormLoad();
    f.show();
    EXPECT_EQ(f.m_Modify, 0);
    EXPECT_EQ(Column(f, 5), (std::vector<std::string>{"0", "*", "2", "0"}));
    ClickRow(f, 2);
    EXPECT_EQ(f.txtJiku->text(), QString());  // "*" is not a destination
    Type(f.txtJiku, "3");
    QTest::mouseClick(f.cmdMove, Qt::LeftButton);
    EXPECT_EQ(Asked().back(), "移動先は合算済みです。複数合算できません。");

    // Removal from the destination row clears both lines.
    ClickRow(f, 3);
    EXPECT_EQ(f.txtNo->text(), QString("3"));
    EXPECT_EQ(f.txtJiku->text(), QString("2"));
    QTest::mouseClick(f.cmdMoveDel, Qt::LeftButton);
    EXPECT_EQ(Column(f, 5), (std::vector<std::string>{"0", "0", "0", "0"}));
    EXPECT_EQ(f.m_Modify, -1);
    EXPECT_EQ(jiku().MergePartner(1, 2, 2), 0);
    EXPECT_EQ(jiku().MergePartner(1, 2, 3), 0);
}

TEST_F(HinMoveDialogTest, BearingDestinationAsksAndNoRecordsNothing) {
    frmHinMove f;
    f.FormLoad();
    f.show();
    // The destination as a line of kind 3 (outermost, enough Ld).
    jiku().StateForTest().lines.At(1, 2, 3)->kind = 3;
    ClickRow(f, 2);
    Type(f.txtJiku, "3");
    platform.messages->QueueAnswer(kResNo);
    QTest::mouseClick(f.cmdMove, Qt::LeftButton);
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].title, "耐力壁線合算");
    EXPECT_EQ(platform.messages->asked()[0].text,
              "すでに移動先は、耐力壁線の条件を満たしています。\r\n移動しますか？");
    EXPECT_EQ(Column(f, 5), (std::vector<std::string>{"0", "0", "0", "0"}));
    EXPECT_EQ(jiku().MergePartner(1, 2, 3), 0);
    EXPECT_EQ(f.m_Modify, 0);
    platform.messages->QueueAnswer(kResYes);
    QTest::mouseClick(f.cmdMove, Qt::LeftButton);
    EXPECT_EQ(jiku().MergePartner(1, 2, 3), 2);
    EXPECT_EQ(f.m_Modify, -1);
}

TEST_F(HinMoveDialogTest, MixedStructureListsNothingOnTheFirstStorey) {
    gModel.MixStructureKind = 1;
    frmHinMove f;
    f.FormLoad();
    EXPECT_EQ(f.LstView->topLevelItemCount(), 0);
    EXPECT_EQ(f.txtNo->text(), QString());
    QTest::mouseClick(f.cmdMove, Qt::LeftButton);  // nothing to merge: the range message only
    EXPECT_EQ(f.m_Modify, 0);
}

}  // namespace
}  // namespace zel::test
