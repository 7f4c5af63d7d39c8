/*
 * Supplies the look of the summary table: the model overrides alignment and tool tip, and the
 * delegate paints the cells. The first two columns are drawn by hand from their display text,
 * which selects the phase colour or the probability mark; later columns go to the shared
 * plain-cell painter, with QItemDelegate as fallback.
 */
#include "views/pq/pqsummarymodel.h"

#include "views/common/celltext.h"
#include "views/common/itemdelegates.h"

#include <QCoreApplication>
#include <QPainter>

QVariant StandardItemModel4PQSummary::data(const QModelIndex &index, int role) const
{
    // Answered before the stored item is asked, so an alignment set on an item has no effect.
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role == Qt::ToolTipRole && index.column() == 0)
        return QCoreApplication::translate("QStandardItemModel", "事件统计");
    return QStandardItemModel::data(index, role);
}

QVariant StandardItemModel4PQSummary::headerData(int section, Qt::Orientation orientation, int role) const
{
    return QStandardItemModel::headerData(section, orientation, role);
}

// Looks at the first letter only and is case-sensitive. paint() draws no square for an invalid
// colour.
QColor ItemDelegate4PQSummary::phaseColor(const QString &text)
{
    if (text.startsWith(QLatin1Char('A')))
        return Qt::yellow;
    if (text.startsWith(QLatin1Char('B')))
        return Qt::green;
    if (text.startsWith(QLatin1Char('C')))
        return Qt::red;
    return QColor();
}

// The points trace an outline open at the bottom, 12 high and 8 wide for 100 or 4 wide for 95. At
// x = 0, y = 0 the wide one runs (10,20), (10,8), (18,8), (18,20).
QPolygon ItemDelegate4PQSummary::probabilityMark(const QString &text, int x, int y)
{
    if (text.contains(QLatin1String("100")))
        return QPolygon(
            {QPoint(x + 10, y + 20), QPoint(x + 10, y + 8), QPoint(x + 18, y + 8), QPoint(x + 18, y + 20)});
    if (text.contains(QLatin1String("95")))
        return QPolygon(
            {QPoint(x + 12, y + 20), QPoint(x + 12, y + 8), QPoint(x + 16, y + 8), QPoint(x + 16, y + 20)});
    return QPolygon();
}

void ItemDelegate4PQSummary::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    if (index.column() >= 2) {
        if (!paintPlainCell(painter, option, index, CellLook::Item))
            QItemDelegate::paint(painter, option, index);
        return;
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    const QRect r = option.rect;
    // The grey background must come first, as it would cover the square, text or mark.
    painter->fillRect(r, QColor(182, 182, 182));
    if (index.column() == 0) {
        const QColor c = phaseColor(text);
        if (c.isValid())
            painter->fillRect(QRect(r.x(), r.y(), 8, 8), c);
        drawTextAt(painter, QPoint(r.x() + 58, r.y() + 18), text);
    } else {
        const QPolygon mark = probabilityMark(text, r.x(), r.y());
        // A polyline does not join the last point to the first, which keeps the mark open.
        if (!mark.isEmpty())
            painter->drawPolyline(mark);
    }
}

bool ItemDelegate4PQSummary::editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &,
                                         const QModelIndex &index)
{
    return consumesEditorEvent(event, index);
}
