/*
 * Draws the label column by hand and hands the other cells to the shared plain-cell painter, with
 * QItemDelegate as fallback when that declines. layOutValueTable sizes a table to match: its 38
 * pixels before the label are the offset paint draws at, so the two must change together. It
 * measures the rows and labels present at the call, so it has to run after they are filled in.
 */
#include "views/common/harmotabledelegate.h"

#include "views/common/celltext.h"
#include "views/common/itemdelegates.h"

#include <QHeaderView>
#include <QPainter>
#include <QTableWidget>
#include <algorithm>

ItemDelegateForHarmoTable2::ItemDelegateForHarmoTable2(QObject *parent) : QItemDelegate(parent) {}
ItemDelegateForHarmoTable2::~ItemDelegateForHarmoTable2() = default;

int ItemDelegateForHarmoTable2::phaseOfRow(int row)
{
    // Row 5 gives (5 - 1) % 4 = 0, the same phase as row 1; row 9 gives -1.
    return row >= 1 && row <= 8 ? (row - 1) % 4 : -1;
}

void ItemDelegateForHarmoTable2::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                       const QModelIndex &index) const
{
    if (index.column() != 0) {
        if (!paintPlainCell(painter, option, index, CellLook::ItemOnBackground))
            QItemDelegate::paint(painter, option, index);
        return;
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    const QRect &cell = option.rect;
    painter->fillRect(cell, QColor(182, 182, 182));
    const int phase = phaseOfRow(index.row());
    if (phase >= 0)
        painter->fillRect(QRect(cell.left(), cell.top(), 8, 8), tablePhaseColor(phase));
    drawTextAt(painter, QPoint(cell.left() + 38, cell.top() + 18), text);
}

bool ItemDelegateForHarmoTable2::editorEvent(QEvent *event, QAbstractItemModel *,
                                             const QStyleOptionViewItem &, const QModelIndex &index)
{
    return consumesEditorEvent(event, index);
}

void layOutValueTable(QTableWidget *t)
{
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int frame = 2 * t->frameWidth();
    // The minimum goes down first, since it would otherwise hold up a smaller default size.
    t->verticalHeader()->setMinimumSectionSize(1);
    // Whole pixels only: 272 usable pixels over 9 rows give 30 each and leave 2 over. The std::max
    // keeps an empty table from dividing by zero.
    t->verticalHeader()->setDefaultSectionSize((t->maximumHeight() - frame) / std::max(1, t->rowCount()));
    const QFontMetrics metrics = t->fontMetrics();
    int label = 0;
    for (int r = 0; r < t->rowCount(); ++r) {
        if (const QTableWidgetItem *item = t->item(r, 0))
            label = std::max(label, metrics.horizontalAdvance(item->text()));
    }
    const int labelColumn = 38 + label + 6;
    // A sample text, not the cells, sets the least width of the value column, so the width does
    // not depend on the values shown.
    const int valueColumn = metrics.horizontalAdvance(QStringLiteral("00000.0000")) + 10;
    // The form's width, or wider where the fonts need it.
    const int width = std::max(t->maximumWidth(), labelColumn + valueColumn + frame);
    t->setMinimumWidth(width);
    t->setMaximumWidth(width);
    t->horizontalHeader()->setStretchLastSection(true);
    t->setColumnWidth(0, labelColumn);
}
