/*
 * One paint routine serves both tables, and the two subclasses only pass it a column, a ground
 * colour and a text offset. Cells outside that choice go straight to QItemDelegate.
 */
#include "views/common/phasetabledelegates.h"

#include "views/common/itemdelegates.h"

#include <QPainter>

PhaseRowsDelegate::PhaseRowsDelegate(QObject *parent, int column, const QColor &ground, int textX)
    : QItemDelegate(parent), m_column(column), m_ground(ground), m_textX(textX)
{
}

void PhaseRowsDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    // With column -1, row 0 is left out; with a real column, its row 0 gets the ground as well.
    const bool painted = m_column < 0 ? index.row() != 0 : index.column() == m_column;
    if (!painted) {
        QItemDelegate::paint(painter, option, index);
        return;
    }
    const QRect &cell = option.rect;
    painter->fillRect(cell, m_ground);
    if (index.row() >= 1 && index.row() <= 3) {
        painter->fillRect(QRect(cell.left(), cell.top(), 8, 8), tablePhaseColor(index.row() - 1));
        // A point places the text's baseline, so 18 is measured down to the baseline, not to the
        // top of the letters. The painter's current pen and font apply.
        painter->drawText(QPoint(cell.left() + m_textX, cell.top() + 18),
                          index.data(Qt::DisplayRole).toString());
    } else {
        QItemDelegate::paint(painter, option, index);
    }
}

bool PhaseRowsDelegate::editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &,
                                    const QModelIndex &index)
{
    return consumesEditorEvent(event, index);
}

ItemDelegateForPhaseTable::ItemDelegateForPhaseTable(QObject *parent)
    : PhaseRowsDelegate(parent, -1, QColor(235, 235, 235), 18)
{
}

ItemDelegateForPhaseTable2::ItemDelegateForPhaseTable2(QObject *parent)
    : PhaseRowsDelegate(parent, 0, QColor(182, 182, 182), 38)
{
}
