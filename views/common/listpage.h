#pragma once
// How every paged list takes a new page. The table shows its model for the
// view's life (one selection model, never a new one per page); the rows go
// into the model while it is silent, and the table then hears of them once,
// not once per cell. What the user set on the list, the header's sort state
// and the picked cell, outlives the page.

#include <QHeaderView>
#include <QPointer>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTableView>
#include <algorithm>

// Made before a page replaces the rows of `table`, restored after: the sort
// indicator (section and order) and the current cell, where the new page
// has that row.
class ListPageState
{
public:
    explicit ListPageState(QTableView *table) : m_table(table)
    {
        const QHeaderView *header = table->horizontalHeader();
        m_section = header->sortIndicatorSection();
        m_order = header->sortIndicatorOrder();
        const QModelIndex current = table->currentIndex();
        m_row = current.row();
        m_column = current.column();
    }
    void restore() const
    {
        if (!m_table)
            return;
        m_table->horizontalHeader()->setSortIndicator(m_section, m_order);
        const QAbstractItemModel *model = m_table->model();
        if (model && m_row >= 0 && m_row < model->rowCount() && model->columnCount() > 0)
            m_table->setCurrentIndex(model->index(m_row, std::min(m_column, model->columnCount() - 1)));
    }

private:
    QPointer<QTableView> m_table;
    int m_section = -1;
    Qt::SortOrder m_order = Qt::AscendingOrder;
    int m_row = -1;
    int m_column = -1;
};

// Shows `model` on `table`, unless it already does: a table that is given
// its model again would make another selection model.
inline void showListModel(QTableView *table, QAbstractItemModel *model)
{
    if (table->model() != model)
        table->setModel(model);
}

// Replaces the rows of `model` with `rows` rows of `columns` cells:
// fill(put) calls put(row, column, item) for the cells it fills. The views
// of the model see one removal, one insertion and one change of all cells.
template <class Fill> void fillListRows(QStandardItemModel *model, int rows, int columns, Fill fill)
{
    model->removeRows(0, model->rowCount());
    model->setColumnCount(columns);
    model->setRowCount(rows);
    {
        const QSignalBlocker silent(model);
        fill([model](int row, int column, QStandardItem *item) { model->setItem(row, column, item); });
    }
    if (rows > 0 && columns > 0)
        emit model->dataChanged(model->index(0, 0), model->index(rows - 1, columns - 1));
}

// The width a column's texts need, as QTableView::resizeColumnToContents
// gives it, from the header and the one cell of the longest text: the rows
// of a list column are alike, and measuring each of their texts would cost
// more than filling the page.
inline void fitColumnToTexts(QTableView *table, int column)
{
    const QAbstractItemModel *model = table->model();
    if (!model || column < 0 || column >= model->columnCount())
        return;
    int longest = -1, length = -1;
    for (int r = 0; r < model->rowCount(); ++r) {
        if (table->isRowHidden(r))
            continue;
        const int n = model->index(r, column).data(Qt::DisplayRole).toString().size();
        if (n > length) {
            length = n;
            longest = r;
        }
    }
    int width = table->horizontalHeader()->sectionSizeHint(column);
    if (longest >= 0)
        width = std::max(width, table->sizeHintForIndex(model->index(longest, column)).width() +
                                    (table->showGrid() ? 1 : 0));
    table->horizontalHeader()->resizeSection(column, width);
}
inline void fitColumnsToTexts(QTableView *table)
{
    for (int c = 0; table->model() && c < table->model()->columnCount(); ++c)
        if (!table->isColumnHidden(c))
            fitColumnToTexts(table, c);
}
