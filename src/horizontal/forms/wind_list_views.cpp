/*
 * Turns column descriptions and text rows into the contents of two tree widgets. Each fill hides
 * the view, rebuilds its columns, adds the rows, shows the view and renumbers it. The tag on the
 * item view is blanked, while the tag on the model view holds the direction on display, so a later
 * call can tell whether a refill is needed. Column widths arrive in twips and are converted to
 * pixels here.
 */
#include "horizontal/forms/wind_list_views.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <cstdlib>

#include "horizontal/mituke_model.h"
#include "horizontal/wind_lists.h"
#include "platform/qt/listops.h"

namespace zel {

namespace {

// At 96 dots per inch a pixel is 1440 / 96 = 15 twips, so a width of 1500 twips becomes 100
// pixels.
constexpr int kTwipsPerPixel = 15;

void ColumnsSet(QTreeWidget* view, const std::vector<WindListColumn>& columns) {
    QStringList captions;
    for (const WindListColumn& c : columns) captions << QString::fromStdString(c.caption);
    view->setColumnCount(static_cast<int>(columns.size()));
    view->setHeaderLabels(captions);
    for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
        const WindListColumn& c = columns[static_cast<size_t>(i)];
        // A width of 0 hides the column but keeps its cells, so their texts can still be read back
        // by WindItemListRowGet.
        view->setColumnHidden(i, c.width <= 0);
        if (c.width > 0) view->setColumnWidth(i, c.width / kTwipsPerPixel);
        view->headerItem()->setTextAlignment(i, c.centred ? Qt::AlignCenter : Qt::AlignLeft);
    }
}

void RowsAdd(QTreeWidget* view, const std::vector<WindListRow>& rows,
             const std::vector<WindListColumn>& columns) {
    for (const WindListRow& r : rows) {
        auto* item = new QTreeWidgetItem(view);
        // Cells beyond the view's column count are dropped, so the columns must be set before the
        // rows are added.
        for (int i = 0; i < static_cast<int>(r.size()) && i < view->columnCount(); ++i) {
            item->setText(i, QString::fromStdString(r[static_cast<size_t>(i)]));
            if (i < static_cast<int>(columns.size()) && columns[static_cast<size_t>(i)].centred)
                item->setTextAlignment(i, Qt::AlignCenter);
        }
    }
}

}  // namespace

void WindItemListHeaders(QTreeWidget* view) {
    view->hide();
    view->clear();
    view->setColumnCount(0);
    SetListViewTag(view, "");
    ColumnsSet(view, WindItemListColumns(view->width() * kTwipsPerPixel));
}

void WindItemListFill(int16_t storey, QTreeWidget* view) {
    WindItemListHeaders(view);
    std::vector<WindListColumn> columns = WindItemListColumns(view->width() * kTwipsPerPixel);
    // Width 0 makes this extra last column a hidden one.
    columns.push_back({"", "Index", 0});
    ColumnsSet(view, columns);
    RowsAdd(view, WindItemListRows(storey), columns);
    view->show();
    ListViewRenumber(view);
}

WindListRow WindItemListRowGet(const QTreeWidgetItem* item) {
    WindListRow row;
    for (int c = 0; c < item->columnCount(); ++c) row.push_back(item->text(c).toStdString());
    return row;
}

void WindItemListRowsSet(QTreeWidget* view, const std::vector<WindListRow>& rows) {
    view->clear();
    RowsAdd(view, rows, WindItemListColumns(view->width() * kTwipsPerPixel));
}

void MitukeListFill(int16_t code, QTreeWidget* view) {
    const QString tag = ListViewTag(view);
    // With tag 1 code 3 returns here, and with tag 2 code 4 does; codes 1 and 2 rebuild the list
    // over either tag.
    if (!tag.isEmpty() && std::abs(tag.toInt() - code) == 2) return;
    const int16_t direction = code == 2 || code == 4 ? 2 : 1;
    SetListViewTag(view, QString::number(direction));
    view->hide();
    view->clear();
    const std::vector<WindListColumn> columns = MitukeListColumns();
    ColumnsSet(view, columns);
    if (gMituke.MitukeCount == 0) return;
    RowsAdd(view, MitukeListRows(direction), columns);
    view->show();
    ListViewRenumber(view);
    // The renumbering's tag would hide which direction the list shows.
    SetListViewTag(view, QString::number(direction));
}

}  // namespace zel
