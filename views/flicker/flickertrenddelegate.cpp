/*
 * Paints the label cells of a read-out table by hand: column 0 below row 0 gets a grey ground, a
 * small phase square and the text, while the other cells go to QItemDelegate. The text alone
 * decides the square, through labelColor, whose invalid colour means that no square is drawn.
 */
#include "views/flicker/flickertrenddelegate.h"

#include <QEvent>
#include <QPainter>

ItemDelegateForFlickerTrendTable::ItemDelegateForFlickerTrendTable(QObject *parent) : QItemDelegate(parent) {}

ItemDelegateForFlickerTrendTable::~ItemDelegateForFlickerTrendTable() = default;

QColor ItemDelegateForFlickerTrendTable::labelColor(const QString &text)
{
    if (text.startsWith('A'))
        return Qt::yellow;
    if (text.startsWith('B'))
        return Qt::green;
    if (text.startsWith('C') && !text.startsWith(QLatin1String("COS")))
        return Qt::red;
    if (text.startsWith('N'))
        return Qt::black;
    return QColor();
}

void ItemDelegateForFlickerTrendTable::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                             const QModelIndex &index) const
{
    if (index.column() != 0 || index.row() == 0) {
        QItemDelegate::paint(painter, option, index);
        return;
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    const QRect r = option.rect;
    // The painter is shared with the cells drawn next, so its state is put back after this one.
    painter->save();
    painter->fillRect(r, QColor(182, 182, 182));
    const QColor square = labelColor(text);
    if (square.isValid())
        painter->fillRect(QRect(r.left(), r.top(), 8, 8), square);
    // Text moves right to clear a square: with the cell's left edge at 100 it starts at 145,
    // without a square at 126. The y value is the baseline, 18 pixels below the top.
    painter->drawText(QPoint(r.left() + (square.isValid() ? 45 : 26), r.top() + 18), text);
    painter->restore();
}

bool ItemDelegateForFlickerTrendTable::editorEvent(QEvent *event, QAbstractItemModel *,
                                                   const QStyleOptionViewItem &, const QModelIndex &index)
{
    return !(event && event->type() == QEvent::MouseButtonDblClick && index.column() == 0);
}
