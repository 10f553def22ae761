// The wind-item and model lists of the projected-area dialog.
#include <gtest/gtest.h>

#include <QTreeWidget>

#include "horizontal/forms/wind_list_views.h"
#include "horizontal/wind_items.h"
#include "horizontal/wind_lists.h"
#include "platform/qt/listops.h"
#include "wind_fixture.h"

namespace zel {
namespace {

// Checks the row texts, row order, column widths and Qt views of two lists, one fed from the
// wind-item table and one from the records in gMituke. Tests load that global state through Item
// or Model, then read rows as plain cell texts or fill a QTreeWidget with them. Both stores
// outlive a single test, so set-up and tear-down empty them around each one. The origin set here
// is what turns absolute centroids into the distances the item list shows.
class WindListsTest : public test::WindModelTest {
protected:
    void SetUp() override {
        WindModelTest::SetUp();
        WindItemTableReset();
        // Set after the base SetUp, which resets the model. X and Y differ so that a row using the
        // wrong direction's origin shows a wrong number.
        gModel.AxisOrigin = {1.82f, 0.91f};
    }
    void TearDown() override {
        WindItemTableReset();
        WindModelTest::TearDown();
    }
    // A model record of direction d.
    static WindMitukeRec Piece(int16_t kind, int16_t kai, int16_t d, int16_t face, float member,
                               float bottom, float top) {
        WindMitukeRec r;
        r.Kind = kind;
        r.Kai = kai;
        r.Houkou = d;
        r.FaceFlag = face;
        r.U[1] = 1.0f;
        r.U[2] = 4.0f;
        // The member number travels as a float in U[6]; the list prints it back as a whole number,
        // so 7 appears in "F-7".
        r.U[6] = member;
        r.V[1] = 2.0f;
        r.V[2] = 2.0f;
        // Points 1 and 2 form the bottom edge, 3 and 4 the top. A roof record keeps its line
        // heights in Z[1] and Z[2] instead, so a test overwrites those.
        r.Z[1] = r.Z[2] = bottom;
        r.Z[3] = r.Z[4] = top;
        return r;
    }
    static void Item(int16_t kai, int16_t xy, int16_t kubun, float ab, float w, float h1, float h2,
                     float c, float g, int16_t houkou, int16_t kata) {
        WindItem it;
        it.kai = kai;
        it.xy = xy;
        it.kubun = kubun;
        it.ab = ab;
        it.w = w;
        it.h1 = h1;
        it.h2 = h2;
        it.c = c;
        it.g = g;
        it.houkou = houkou;
        it.kata = kata;
        // The free slot is looked up per storey and direction, so repeated calls add items instead
        // of overwriting one.
        WindItemPut(kai, xy, WindItemFreeSlot(kai, xy), it);
    }
    static void Model(const std::vector<WindMitukeRec>& records) {
        // Record 0 is only a filler: records are numbered from 1, and the counts below leave it
        // out.
        gMituke.WindMituke.assign(1, WindMitukeRec{});
        for (const WindMitukeRec& r : records) gMituke.WindMituke.push_back(r);
        gMituke.MitukeCount = static_cast<int32_t>(records.size());
        gMituke.MitukeUsedCount = gMituke.MitukeCount;
    }
};

TEST_F(WindListsTest, ItemRowsAndTheirTexts) {
    // Wall, band A, storey 1, along X (wind in Y), centroid 6.37 absolute.
    Item(1, 1, 6, 1, 9.1f, 1.45f, 1.45f, 0, 6.37f, 1, 0);
    // A roof of storey 3 along Y whose side carries a mono-pitch code.
    Item(3, 2, 11, 2, 7.28f, 0.5f, 1.2f, 4, 4.55f, 101, 1);
    // Kind 24 has no name in the list.
    Item(2, 1, 24, 2, 1.0f, 1.0f, 1.0f, 0, 2.0f, -2, 0);
    // Storey 0 asks for all storeys. The items went in as storeys 1, 3 and 2, so the order checked
    // below comes from the list itself.
    const std::vector<WindListRow> rows = WindItemListRows(0);
    ASSERT_EQ(rows.size(), 3u);
    // Direction 2 first, then storeys from high to low.
    EXPECT_EQ(rows[0], (WindListRow{"1", "X", "3", "ﾔﾈ", "B", "7.280", "0.500", "1.200", "4.000",
                                    "3.640", "", "1", "1", ""}));
    EXPECT_EQ(rows[1][2], "2");
    EXPECT_EQ(rows[1][3], "");  // kind 24
    EXPECT_EQ(rows[1][10], "*B");
    // g less the origin of its direction: 6.37 - 1.82.
    EXPECT_EQ(rows[2], (WindListRow{"3", "Y", "1", "ｶﾍﾞ", "A", "9.100", "1.450", "1.450", "0.000",
                                    "4.550", "F", "0", "1", ""}));
    // One storey alone.
    EXPECT_EQ(WindItemListRows(2).size(), 1u);
}

TEST_F(WindListsTest, ItemColumnWidthsFromTheViewWidth) {
    // (10000 - 2000) / 8 = 1000.
    const std::vector<WindListColumn> c = WindItemListColumns(10000);
    // The view has a fourteenth column beyond these. Each width is the unit of 1000 plus a fixed
    // offset, such as 1000 - 100 for column 3, except column 12, whose width 0 hides it.
    ASSERT_EQ(c.size(), 13u);
    EXPECT_EQ(c[3].width, 900);
    EXPECT_EQ(c[5].width, 970);
    EXPECT_EQ(c[9].width, 1030);
    EXPECT_EQ(c[10].width, 940);
    EXPECT_TRUE(c[10].centred);
    EXPECT_EQ(c[11].width, 1100);
    EXPECT_EQ(c[12].width, 0);
    // 2012 / 8 = 1.5 rounds to 2, 2020 / 8 = 2.5 to 2.
    EXPECT_EQ(WindItemListColumns(2012)[3].width, -98);
    // Halves round to the even number, so both units are 2 and the width is 2 - 100 = -98;
    // rounding halves up would give -97 here. A narrow view thus yields negative widths.
    EXPECT_EQ(WindItemListColumns(2020)[3].width, -98);
}

TEST_F(WindListsTest, FaceTexts) {
    const struct {
        int16_t face;
        const char* text;
    } cases[] = {{1, "F-12"},   {2, "B-12"},    {3, "FB-12"}, {-1, "*F-12"},
                 {-2, "*B-12"}, {-3, "*FB-12"}, {5, "NF-12"}, {6, "NB-12"},
                 {9, "NB-12"},  {0, "?-12/0"},  {4, "?-12/4"}};
    // A negative code puts "*" before the text of its positive twin. Codes 6 and 9 share one text,
    // and a code without a text shows its raw value after the slash.
    for (const auto& c : cases) EXPECT_EQ(MitukeFaceText(c.face, 12), c.text) << c.face;
}

TEST_F(WindListsTest, ModelRowsOfOneDirection) {
    // Heights stand 3 m above the ground in the model.
    WindMitukeRec roof = Piece(11, 3, 1, 1, 4, 9.0f, 9.0f);
    roof.Z[1] = 9.2f;
    roof.Z[2] = 10.7f;
    roof.Z[5] = -0.1f;
    Model({Piece(6, 1, 1, 1, 7, 3.5f, 6.4f),
           Piece(6, 1, 1, 2, 8, 3.5f, 3.5f),   // no height: left out
           Piece(6, 2, 2, 1, 9, 6.4f, 9.2f),   // other direction
           Piece(10, 2, 1, 1, 3, 6.4f, 9.2f),  // kind without a name
           roof});
    const std::vector<WindListRow> rows = MitukeListRows(1);
    // Two of the four records of direction 1 remain. Unlike the item list, which keeps an unnamed
    // kind with a blank cell, this list drops it.
    ASSERT_EQ(rows.size(), 2u);
    // Storey 3 before storey 1.
    EXPECT_EQ(rows[0],
              (WindListRow{"1", "3", "ﾔﾈ", "F-4", "1.000", "6.200", "4.000", "7.700", "-0.100",
                           "6.200", "7.700", "2.000", "2.000", "4", "1", "5", "0"}));
    // Top 6.4 - 3 = 3.400 and bottom 3.5 - 3 = 0.500. The cell before the last is the record's
    // number in the model, not the row's: the roof above is row 1 but record 5.
    EXPECT_EQ(rows[1], (WindListRow{"2", "1", "ｶﾍﾞ", "F-7", "1.000", "3.400", "4.000", "3.400", "",
                                    "0.500", "0.500", "2.000", "2.000", "7", "1", "1", "0"}));
    EXPECT_EQ(MitukeListRows(2).size(), 1u);
    Model({});
    EXPECT_TRUE(MitukeListRows(1).empty());
}

TEST_F(WindListsTest, FaceSetInsideTheModelOnly) {
    Model({Piece(6, 1, 1, 1, 7, 3.5f, 6.4f)});
    // With one record, 0 is the filler, 2 lies past the end and -1 before the start; none of them
    // may change record 1.
    for (int32_t index : {0, 2, -1}) {
        MitukeFaceSet(index, 2);
        EXPECT_EQ(gMituke.At(1).FaceFlag, 1) << index;
    }
    MitukeFaceSet(1, 2);
    EXPECT_EQ(gMituke.At(1).FaceFlag, 2);
    EXPECT_EQ(MitukeUsedCountGet(), 1);
    gMituke.MitukeOrigin = {1.82f, 0.91f};
    EXPECT_FLOAT_EQ(MitukeOriginGet(2), 0.91f);
}

TEST_F(WindListsTest, ModelListKeepsADirectionItShowsAlready) {
    Model({Piece(6, 1, 1, 1, 7, 3.5f, 6.4f), Piece(6, 1, 2, 1, 8, 3.5f, 6.4f),
           Piece(6, 2, 2, 1, 9, 6.4f, 9.2f)});
    QTreeWidget view;
    MitukeListFill(1, &view);
    ASSERT_EQ(view.topLevelItemCount(), 1);
    EXPECT_EQ(view.topLevelItem(0)->text(3), "F-7");
    // Column 13 holds the bare member number, which the face text already shows.
    EXPECT_TRUE(view.isColumnHidden(13));
    // Code 3 asks for the direction on show: nothing changes.
    view.topLevelItem(0)->setText(3, "kept");
    MitukeListFill(3, &view);
    EXPECT_EQ(view.topLevelItem(0)->text(3), "kept");
    MitukeListFill(2, &view);
    ASSERT_EQ(view.topLevelItemCount(), 2);
    // Storey 2 comes first although its record was added last.
    EXPECT_EQ(view.topLevelItem(0)->text(1), "2");
    EXPECT_EQ(view.topLevelItem(1)->text(0), "2");
    // Back to direction 1 by code 3 after direction 2 was shown.
    MitukeListFill(3, &view);
    ASSERT_EQ(view.topLevelItemCount(), 1);
    EXPECT_EQ(view.topLevelItem(0)->text(3), "F-7");
}

TEST_F(WindListsTest, ItemListViewNumbersItsRows) {
    Item(1, 1, 6, 1, 9.1f, 1.45f, 1.45f, 0, 6.37f, 1, 0);
    Item(2, 1, 7, 1, 9.1f, 1.1f, 1.1f, 0, 6.37f, 3, 0);
    QTreeWidget view;
    // Sized before filling, because the column widths are worked out from the view's width.
    view.resize(800, 300);
    WindItemListFill(0, &view);
    ASSERT_EQ(view.topLevelItemCount(), 2);
    EXPECT_EQ(view.columnCount(), 14);
    EXPECT_EQ(view.topLevelItem(0)->text(0), "1");
    // Kind 7 stands on storey 2, so it precedes the wall of storey 1 that was added first.
    EXPECT_EQ(view.topLevelItem(0)->text(3), "ﾃｽﾘ");
    EXPECT_EQ(view.topLevelItem(1)->text(0), "2");
    EXPECT_EQ(view.headerItem()->text(10), "風向");
    EXPECT_TRUE(view.isColumnHidden(12));
    EXPECT_EQ(ListViewTag(&view), "1");
}

}  // namespace
}  // namespace zel
