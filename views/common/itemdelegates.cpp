/*
 * Turns phase codes, phase letters and legend titles into coloured marks and leaves other cells to
 * ordinary drawing. Each delegate recognises its special cells differently: by column and numeric
 * code, by exact text, or by position. Table marks take colour and letter from one phase index, so
 * the colour array and kPhaseLetters must keep the same order, while legend boxes go by the start
 * of the title. The editorEvent overrides share consumesEditorEvent, so a change to that rule
 * reaches all of them.
 */
#include "views/common/itemdelegates.h"

#include "views/common/celltext.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>

bool consumesEditorEvent(const QEvent *event, const QModelIndex &index)
{
    // A null event fails this test and so counts as consumed.
    const bool passOn =
        event && event->type() == QEvent::MouseButtonDblClick && (index.column() == 0 || index.column() == 4);
    return !passOn;
}

QColor tablePhaseColor(int phase)
{
    static const Qt::GlobalColor colours[] = {Qt::yellow, Qt::green, Qt::red, Qt::black};
    // A phase outside 0 to 3 gives an invalid QColor instead of an index past the array.
    return phase >= 0 && phase < 4 ? QColor(colours[phase]) : QColor();
}

namespace {
const char *const kPhaseLetters[] = {"A", "B", "C", "N"};

// The phase indexes kPhaseLetters unchecked, so callers pass only 0 to 3. The square stays in the
// cell's corner; only the letter moves with textX.
void drawPhaseMark(QPainter *painter, const QRect &cell, int phase, int textX)
{
    painter->fillRect(QRect(cell.left(), cell.top(), 8, 8), tablePhaseColor(phase));
    drawTextAt(painter, QPoint(cell.left() + textX, cell.top() + 18), QLatin1String(kPhaseLetters[phase]));
}
} // namespace

ItemDelegateForVAHTable::ItemDelegateForVAHTable(QObject *parent) : QItemDelegate(parent) {}
ItemDelegateForVAHTable::~ItemDelegateForVAHTable() = default;

void ItemDelegateForVAHTable::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    if (index.column() == 1) {
        const int code = index.model()->data(index, Qt::DisplayRole).toString().toInt();
        // Another number, such as 4, falls through and is drawn as an ordinary cell.
        if (code >= 0 && code <= 3) {
            drawPhaseMark(painter, option.rect, code, 18);
            return;
        }
    }
    if (!paintPlainCell(painter, option, index, CellLook::Item))
        QItemDelegate::paint(painter, option, index);
}

bool ItemDelegateForVAHTable::editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &,
                                          const QModelIndex &index)
{
    return consumesEditorEvent(event, index);
}

ItemDelegateForVAHTable2::ItemDelegateForVAHTable2(QObject *parent) : QItemDelegate(parent) {}
ItemDelegateForVAHTable2::~ItemDelegateForVAHTable2() = default;

void ItemDelegateForVAHTable2::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    for (int phase = 0; phase < 4; ++phase) {
        // The whole text has to match: "AB" or "a" is no phase head and gets the default drawing.
        if (text == QLatin1String(kPhaseLetters[phase])) {
            painter->fillRect(option.rect, QColor(182, 182, 182));
            drawPhaseMark(painter, option.rect, phase, 48);
            return;
        }
    }
    QItemDelegate::paint(painter, option, index);
}

bool ItemDelegateForVAHTable2::editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &,
                                           const QModelIndex &index)
{
    return consumesEditorEvent(event, index);
}

ItemDelegateForTrendTable::ItemDelegateForTrendTable(QObject *parent) : QItemDelegate(parent) {}
ItemDelegateForTrendTable::~ItemDelegateForTrendTable() = default;

QColor ItemDelegateForTrendTable::legendColor(const QString &title)
{
    if (title.startsWith(QLatin1Char('A')))
        return QColor(Qt::yellow);
    if (title.startsWith(QLatin1Char('B')))
        return QColor(Qt::green);
    // Titles starting with "COS" are kept out of phase C, and as no later test matches them they
    // get no box.
    if (title.startsWith(QLatin1Char('C')) && !title.startsWith(QLatin1String("COS")))
        return QColor(Qt::red);
    // Gray, where tablePhaseColor has black for N: the title's first letter is drawn on top of
    // this box.
    if (title.startsWith(QLatin1Char('N')))
        return QColor(Qt::gray);
    return QColor();
}

void ItemDelegateForTrendTable::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    if (index.row() != 0 || index.column() != 0) {
        QItemDelegate::paint(painter, option, index);
        return;
    }
    const QString title = index.data(Qt::DisplayRole).toString();
    // A title too long to end inside the cell from its place starts as far
    // left as it must to show whole, its box still under its first letter.
    const int overflow = 68 + painter->fontMetrics().horizontalAdvance(title) - (option.rect.width() - 2);
    // With a cell 100 wide and a title of 60, overflow is 68 + 60 - 98 = 30, so the text starts 38
    // pixels in instead of 68. The cap of 66 keeps the start at least 2 pixels inside the cell; a
    // title still too long then runs past the right end.
    const int x = option.rect.left() - std::clamp(overflow, 0, 66), y = option.rect.top();
    const QColor box = legendColor(title);
    // The box is filled before the text, or it would hide the first letter. A QRect made from two
    // points includes both corners, so it is 9 by 12 pixels.
    if (box.isValid())
        painter->fillRect(QRect(QPoint(x + 66, y + 8), QPoint(x + 74, y + 19)), box);
    painter->drawText(QPoint(x + 68, y + 18), title);
}

bool ItemDelegateForTrendTable::editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &,
                                            const QModelIndex &index)
{
    return consumesEditorEvent(event, index);
}
