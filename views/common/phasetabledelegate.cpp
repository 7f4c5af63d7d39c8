/*
 * Paints rows 1 to 3 wholly by itself and leaves other rows to QItemDelegate. The selection state
 * is not looked at, so a selected phase cell looks like the rest.
 */
#include "views/common/phasetabledelegate.h"

#include "views/common/itemdelegates.h"

#include <QPainter>

ItemDelegateForPhaseTable::ItemDelegateForPhaseTable(QObject *parent) : QItemDelegate(parent) {}

ItemDelegateForPhaseTable::~ItemDelegateForPhaseTable() = default;

void ItemDelegateForPhaseTable::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    const int row = index.row();
    if (row < 1 || row > 3) {
        QItemDelegate::paint(painter, option, index);
        return;
    }
    painter->save();
    painter->fillRect(option.rect, QColor(235, 235, 235));
    const QRect square(option.rect.topLeft(), QSize(8, 8));
    // Rows 1 to 3 map to colour indexes 0 to 2. The square goes down before the text, which may
    // overlap it.
    painter->fillRect(square, tablePhaseColor(row - 1));
    painter->setPen(option.palette.color(QPalette::Text));
    painter->drawText(option.rect, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
    painter->restore();
}
