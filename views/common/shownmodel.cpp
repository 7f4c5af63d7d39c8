/*
 * Builds a separate model from the columns a table leaves visible, kept in the source model's
 * column order, for an export to own.
 */
#include "views/common/shownmodel.h"

#include <QTableView>

std::unique_ptr<QStandardItemModel> shownColumnsModel(const QTableView *table,
                                                      const QStandardItemModel *model)
{
    // Entry i is the source column behind copy column i: with column 1 of four hidden it holds 0,
    // 2, 3.
    QVector<int> shown;
    for (int c = 0; c < model->columnCount(); ++c) {
        if (!table->isColumnHidden(c))
            shown.append(c);
    }
    auto copy = std::make_unique<QStandardItemModel>(model->rowCount(), shown.size());
    copy->setSortRole(model->sortRole());
    for (int i = 0; i < shown.size(); ++i)
        copy->setHeaderData(i, Qt::Horizontal, model->headerData(shown[i], Qt::Horizontal));
    for (int r = 0; r < model->rowCount(); ++r) {
        for (int i = 0; i < shown.size(); ++i) {
            // The cell itself: a number keeps its value, not only its text.
            if (const QStandardItem *item = model->item(r, shown[i]))
                copy->setItem(r, i, item->clone());
        }
    }
    return copy;
}
