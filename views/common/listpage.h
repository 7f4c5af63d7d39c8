#pragma once
// How every paged list takes a new page. The table shows its model for the
// view's life (one selection model, never a new one per page); the rows go
// into the model while it is silent, and the table then hears of them once,
// not once per cell. The header's sort state outlives the page; the picked
// cell does not.

#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPointer>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QStringList>
#include <QTableView>
#include <QVector>
#include <algorithm>
#include <type_traits>
#include <vector>

#include "views/common/listtablemodel.h"
#include "views/common/timecolumn.h"

// The model property where fillListRows notes the longest texts.
constexpr const char *kLongestTextsProperty = "listLongestTexts";
// The model property that says its rows are the last page's, kept for the
// next fill to refill; fillListRows clears it.
constexpr const char *kRowsToRefillProperty = "listRowsToRefill";

// Made before a page replaces the rows of `table`, restored after: the sort
// indicator (section and order). The picked cell and the selection were the
// old rows': the new page has none, as a fresh model has.
class ListPageState
{
public:
    explicit ListPageState(QTableView *table) : m_table(table)
    {
        const QHeaderView *header = table->horizontalHeader();
        m_section = header->sortIndicatorSection();
        m_order = header->sortIndicatorOrder();
    }
    void restore() const
    {
        if (!m_table)
            return;
        m_table->horizontalHeader()->setSortIndicator(m_section, m_order);
        if (QItemSelectionModel *selection = m_table->selectionModel())
            selection->clear();
    }

private:
    QPointer<QTableView> m_table;
    int m_section = -1;
    Qt::SortOrder m_order = Qt::AscendingOrder;
};

// Shows `model` on `table`, unless it already does: a table that is given
// its model again would make another selection model.
inline void showListModel(QTableView *table, QAbstractItemModel *model)
{
    if (table->model() != model)
        table->setModel(model);
}

// Replaces the rows of `model` with `rows` rows of `columns` cells:
// fill(put) calls put(row, column, cell) for the cells it fills, a cell
// being a ListCellText (listtablemodel.h) or an item. The views of the
// model hear of the new page once: a change of all cells, after a removal
// or insertion of rows where the row count changes.
// A page of as many columns as the last one refills the last page's list
// items in place: turning pages makes and deletes no items. Cells the fill
// leaves out are emptied, as on a fresh model.
// The fill also notes, per column, the first row of the longest text
// (fitColumnToTexts reads it instead of every cell again).
template <class Fill> void fillListRows(QStandardItemModel *model, int rows, int columns, Fill fill)
{
    if (model->columnCount() != columns) {
        model->removeRows(0, model->rowCount());
        model->setColumnCount(columns);
    }
    if (model->rowCount() > rows)
        model->removeRows(rows, model->rowCount() - rows);
    else
        model->setRowCount(rows);
    QVector<int> longest(2 * columns + 1, -1); // per column: row, length; then the row count
    std::vector<bool> filled(size_t(std::max(0, rows)) * size_t(std::max(0, columns)), false);
    {
        const QSignalBlocker silent(model);
        const auto note = [&longest, &filled, columns, rows](int row, int column, int n) {
            if (column < 0 || column >= columns || row < 0 || row >= rows)
                return false;
            filled[size_t(row) * size_t(columns) + size_t(column)] = true;
            int &at = longest[2 * column], &length = longest[2 * column + 1];
            if (n > length || (n == length && row < at)) {
                at = row;
                length = n;
            }
            return true;
        };
        const auto put = [model, &note, rows, columns](int row, int column, auto &&cell) {
            if constexpr (std::is_convertible_v<decltype(cell), QStandardItem *>) {
                QStandardItem *item = cell;
                note(row, column, item ? item->text().size() : 0);
                model->setItem(row, column, item);
            } else {
                if (row < 0 || row >= rows || column < 0 || column >= columns)
                    return;
                ListCellText text = std::move(cell);
                int n = refillListItem(model->item(row, column), std::move(text));
                if (n < 0) {
                    QStandardItem *item = makeListItem(std::move(text));
                    n = item->text().size();
                    model->setItem(row, column, item);
                }
                note(row, column, n);
            }
        };
        fill(put);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                if (!filled[size_t(r) * size_t(columns) + size_t(c)] && model->item(r, c))
                    delete model->takeItem(r, c);
    }
    longest[2 * columns] = rows;
    model->setProperty(kRowsToRefillProperty, false);
    model->setProperty(kLongestTextsProperty, QVariant::fromValue(longest));
    if (rows > 0 && columns > 0)
        emit model->dataChanged(model->index(0, 0), model->index(rows - 1, columns - 1));
}

// Whether `model` has these header texts (and tool tips, where given).
inline bool hasListHeader(const QStandardItemModel *model, const QStringList &headers,
                          const QStringList &tips = {})
{
    if (model->columnCount() != headers.size())
        return false;
    for (int c = 0; c < headers.size(); ++c) {
        const QStandardItem *h = model->horizontalHeaderItem(c);
        if (!h || h->text() != headers[c] || (c < tips.size() && h->toolTip() != tips[c]))
            return false;
    }
    return true;
}

// Whether the rows of `model` are those the last fillListRows put there.
inline bool rowsFromListFill(const QStandardItemModel *model)
{
    const QVector<int> noted = model->property(kLongestTextsProperty).value<QVector<int>>();
    return noted.size() == 2 * model->columnCount() + 1 && noted.last() == model->rowCount();
}

// The first row of the longest text of `column` as the last fill noted it,
// or -1 with `known` false when the model changed since (rows, columns or
// the noted text) or rows are hidden.
inline int notedLongestRow(const QTableView *table, int column, bool *known)
{
    *known = false;
    const auto *model = qobject_cast<const QStandardItemModel *>(table->model());
    if (!model || table->verticalHeader()->hiddenSectionCount() > 0)
        return -1;
    const QVector<int> noted = model->property(kLongestTextsProperty).value<QVector<int>>();
    const int columns = model->columnCount();
    if (noted.size() != 2 * columns + 1 || noted[2 * columns] != model->rowCount())
        return -1;
    const int row = noted[2 * column], length = noted[2 * column + 1];
    if (row < 0) {
        *known = model->rowCount() == 0;
        return -1;
    }
    const QStandardItem *item = model->item(row, column);
    if (!item || item->text().size() != length)
        return -1;
    *known = true;
    return row;
}

// The width a column's texts need, as QTableView::resizeColumnToContents
// gives it, from the header and the one cell of the longest text: the rows
// of a list column are alike, and measuring each of their texts would cost
// more than filling the page. -1 for a column the table does not have.
inline int columnTextsWidth(const QTableView *table, int column)
{
    const QAbstractItemModel *model = table->model();
    if (!model || column < 0 || column >= model->columnCount())
        return -1;
    bool known = false;
    int longest = notedLongestRow(table, column, &known), length = -1;
    for (int r = 0; !known && r < model->rowCount(); ++r) {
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
    return width;
}
inline void fitColumnToTexts(QTableView *table, int column)
{
    const int width = columnTextsWidth(table, column);
    if (width >= 0)
        table->horizontalHeader()->resizeSection(column, width);
}
// The widths a header alone gives a list: the time column 150 pixels (a
// list whose time texts are wider draws them narrowed), the first value
// column its header's. A page whose rows then measure every column goes without: its
// columns keep their widths until measured, rather than narrowing to these
// and widening again on every page.
inline void giveHeaderWidths(QTableView *table)
{
    table->setColumnWidth(0, kTimeColumnWidth);
    fitColumnToTexts(table, 1);
}
// The widths of a list's header (giveHeaderWidths; every other column the
// header's default), each value column wider only where its header or its
// texts would be cut: a list whose columns are not sized to their contents
// (its time column draws a time wider than 150 pixels narrowed). A column
// keeps the width it was given while its header and the width of the
// page's longest text in the table's font are those it was measured with: a
// page turn measures only what changed.
class HeaderWidthsShowingTexts
{
public:
    void give(QTableView *table)
    {
        const QAbstractItemModel *model = table->model();
        if (!model)
            return;
        const QHeaderView *header = table->horizontalHeader();
        const QFontMetrics metrics(table->font());
        const int columns = model->columnCount();
        m_columns.resize(columns);
        for (int c = 0; c < columns; ++c) {
            Column &kept = m_columns[c];
            bool known = false;
            const int row = notedLongestRow(table, c, &known);
            const QString title = model->headerData(c, Qt::Horizontal).toString();
            const int advance =
                known && row >= 0 ? metrics.horizontalAdvance(model->index(row, c).data().toString()) : -1;
            if (c == 0) {
                kept.width = kTimeColumnWidth;
            } else if (!known || kept.width < 0 || advance != kept.advance || title != kept.title) {
                const int base = c == 1 ? 0 : header->defaultSectionSize();
                kept = {title, known ? advance : -2, std::max(base, columnTextsWidth(table, c))};
            }
            table->setColumnWidth(c, kept.width);
        }
    }

private:
    struct Column
    {
        QString title;
        int advance = -2; // of the longest text measured (-1: none; -2: unknown)
        int width = -1;
    };
    QVector<Column> m_columns;
};
