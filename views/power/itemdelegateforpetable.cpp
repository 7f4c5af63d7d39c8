/*
 * Draws the list's cells: column 1 as a coloured square with a phase text, the other columns
 * through the shared plain-cell painter. Editor events are passed on to a shared helper.
 */
#include "views/power/itemdelegateforpetable.h"

#include "views/common/celltext.h"
#include "views/common/itemdelegates.h"

#include <QCoreApplication>
#include <QPainter>

ItemDelegateForPETable::ItemDelegateForPETable(QObject *parent) : QItemDelegate(parent) {}
ItemDelegateForPETable::~ItemDelegateForPETable() = default;

void ItemDelegateForPETable::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    if (index.column() != 1) {
        // A false result means the cell has not been drawn; only then does the base class draw it.
        if (!paintPlainCell(painter, option, index, CellLook::Item))
            QItemDelegate::paint(painter, option, index);
        return;
    }
    // Any code but 1, 2 and 3 (also a text that is no number) draws as phase A.
    int code = index.data(Qt::DisplayRole).toString().toInt();
    if (code < 0 || code > 3)
        code = 0;
    const QRect &cell = option.rect;
    painter->fillRect(QRect(cell.left(), cell.top(), 8, 8), tablePhaseColor(code));
    static const char *const kLetters[3] = {"A", "B", "C"};
    // kLetters has three entries, so code 3 must take the translated text instead of indexing the
    // array.
    const QString text =
        code == 3 ? QCoreApplication::translate("QItemDelegate", "总") : QString::fromLatin1(kLetters[code]);
    // The total's text starts 3 pixels further left than a letter: in a cell at x 100 it begins at
    // 115, a letter at 118.
    drawTextAt(painter, QPoint(cell.left() + (code == 3 ? 15 : 18), cell.top() + 18), text);
}

bool ItemDelegateForPETable::editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &,
                                         const QModelIndex &index)
{
    return consumesEditorEvent(event, index);
}
