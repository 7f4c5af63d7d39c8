#include "views/common/harmotabledelegate.h"

#include "views/common/itemdelegates.h"

#include <QPainter>

ItemDelegateForHarmoTable2::ItemDelegateForHarmoTable2(QObject *parent) : QItemDelegate(parent) {}
ItemDelegateForHarmoTable2::~ItemDelegateForHarmoTable2() = default;

int ItemDelegateForHarmoTable2::phaseOfRow(int row)
{
    return row >= 1 && row <= 8 ? (row - 1) % 4 : -1;
}

void ItemDelegateForHarmoTable2::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                       const QModelIndex &index) const
{
    if (index.column() != 0) {
        QItemDelegate::paint(painter, option, index);
        return;
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    const QRect &cell = option.rect;
    painter->fillRect(cell, QColor(182, 182, 182));
    const int phase = phaseOfRow(index.row());
    if (phase >= 0)
        painter->fillRect(QRect(cell.left(), cell.top(), 8, 8), tablePhaseColor(phase));
    painter->drawText(QPoint(cell.left() + 38, cell.top() + 18), text);
}

bool ItemDelegateForHarmoTable2::editorEvent(QEvent *event, QAbstractItemModel *,
                                             const QStyleOptionViewItem &, const QModelIndex &index)
{
    return consumesEditorEvent(event, index);
}
