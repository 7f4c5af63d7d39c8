/*
 * Takes over a table's grid by filtering the paint events of its viewport. Each paint event is
 * first sent on to the table, which draws its cells, and the lines then go on top, limited to the
 * event's region. The Qt::NoPen style set by install does two jobs: it stops the table's own
 * lines, and it is the condition for drawing them here.
 */
#include "views/common/listgrid.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <algorithm>

// The table is the parent and deletes the filter, so install need not keep the pointer.
ListGrid::ListGrid(QTableView *table) : QObject(table), m_table(table) {}

void ListGrid::install(QTableView *table)
{
    if (table->gridStyle() != Qt::SolidLine) // dashed, or installed already
        return;
    table->setGridStyle(Qt::NoPen);
    table->viewport()->installEventFilter(new ListGrid(table));
}

bool ListGrid::eventFilter(QObject *watched, QEvent *event)
{
    // The event sent on below comes through this filter again; m_passing lets it reach the table
    // instead of recursing without end.
    if (event->type() != QEvent::Paint || m_passing || watched != m_table->viewport())
        return false;
    m_passing = true;
    QCoreApplication::sendEvent(watched, event);
    m_passing = false;
    // Tested at each paint, so hiding the grid or giving the table another style stops these lines
    // at once.
    if (m_table->showGrid() && m_table->gridStyle() == Qt::NoPen)
        paintLines(static_cast<QPaintEvent *>(event)->region());
    // The table has already handled the event; returning false would deliver it again and paint
    // the cells over the lines.
    return true;
}

// Where QTableView::paintEvent draws its lines: per rectangle of the region,
// the bottom line of each shown row and the right line of each shown column,
// across the rectangle clipped to the cells.
void ListGrid::paintLines(const QRegion &region) const
{
    const QHeaderView *columns = m_table->horizontalHeader();
    const QHeaderView *rows = m_table->verticalHeader();
    if (columns->count() == 0 || rows->count() == 0 || !m_table->itemDelegate())
        return;
    QStyleOptionViewItem option;
    option.initFrom(m_table);
    option.state &= ~QStyle::State_MouseOver;
    const QColor color = QColor::fromRgba(
        static_cast<QRgb>(m_table->style()->styleHint(QStyle::SH_Table_GridLineColor, &option, m_table)));
    const bool rightToLeft = m_table->isRightToLeft();
    // For sections 500 long scrolled by 120, the last cell pixel is x = 379. Right to left the
    // value is a width, 380, counted back from the viewport's right edge.
    const int cellsRight = columns->length() - columns->offset() - (rightToLeft ? 0 : 1);
    const int cellsBottom = rows->length() - rows->offset() - 1;
    QPainter painter(m_table->viewport());
    for (QRect area : region) {
        area.setBottom(std::min(area.bottom(), cellsBottom));
        if (rightToLeft)
            area.setLeft(std::max(area.left(), m_table->viewport()->width() - cellsRight));
        else
            area.setRight(std::min(area.right(), cellsRight));
        if (!area.isValid())
            continue;
        int left = columns->visualIndexAt(area.left());
        int right = columns->visualIndexAt(area.right());
        // Right to left, the area's left edge lies on the higher visual index, so the swap lets
        // the column loop count upwards.
        if (rightToLeft)
            std::swap(left, right);
        // An index of -1 means no section lies at that position; the range then runs to the first
        // or last column.
        if (left == -1)
            left = 0;
        if (right == -1)
            right = columns->count() - 1;
        int bottom = rows->visualIndexAt(area.bottom());
        if (bottom == -1)
            bottom = rows->count() - 1;
        const int top = rows->visualIndexAt(area.top());
        if (top == -1 || top > bottom)
            continue;
        while (bottom >= 0 && rows->isSectionHidden(rows->logicalIndex(bottom)))
            --bottom;
        for (int visual = top; visual <= bottom; ++visual) {
            const int row = rows->logicalIndex(visual);
            // The line takes the row's last pixel: a row at y = 30 of height 20 has it at y = 49.
            if (!rows->isSectionHidden(row))
                painter.fillRect(area.left(), m_table->rowViewportPosition(row) + m_table->rowHeight(row) - 1,
                                 area.width(), 1, color);
        }
        for (int visual = left; visual <= right; ++visual) {
            const int column = columns->logicalIndex(visual);
            if (columns->isSectionHidden(column))
                continue;
            // Right to left, a column's line stays on its left edge, the side towards the next
            // column.
            int x = m_table->columnViewportPosition(column);
            if (!rightToLeft)
                x += m_table->columnWidth(column) - 1;
            painter.fillRect(x, area.top(), 1, area.height(), color);
        }
    }
}
