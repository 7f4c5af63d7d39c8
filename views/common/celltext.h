#pragma once
// The cell paint of the paged lists. A list page is hundreds of short cells
// of digits, signs and Latin letters; laying out and shaping each of them
// cost more than filling the page. These draw such a cell from the glyphs
// and advances of its font, measured once per font by the same text layout
// the standard delegates use, so the cell looks as their paint leaves it.
// Every other cell (CJK text, a text that does not fit its cell, an icon, a
// check box, a role that changes font, colour or background, the focus cell)
// is left to the standard paint: the functions then paint nothing and
// return false.

#include <QStyledItemDelegate>

class QPainter;
class QPoint;
class QStyleOptionViewItem;
class QModelIndex;

// The look a cell keeps: QItemDelegate's paint, or QStyledItemDelegate's;
// ItemOnBackground is QItemDelegate's paint of a cell that may have a solid
// background brush of its own (a read-out's value cell), filled first.
enum class CellLook { Item, Styled, ItemOnBackground };

// Paints the cell as the delegate of `look` would; false when it did not.
bool paintPlainCell(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                    CellLook look);

// Paints the cell as the delegate of `look` would paint it narrowed to fit
// its text whole (paintNarrowedCell, narrowedtext.h), from the measured
// glyphs; false when it did not.
bool paintNarrowedPlainCell(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                            CellLook look);

// Draws `text` as painter->drawText(baseline, text) does, plain texts from
// the measured glyphs of the painter's font.
void drawTextAt(QPainter *painter, const QPoint &baseline, const QString &text);

// The delegate of a list that has no cell of its own kind: the default
// delegate's look, plain cells drawn as above.
class PlainCellDelegate : public QStyledItemDelegate
{
public:
    explicit PlainCellDelegate(QObject *parent = nullptr);
    ~PlainCellDelegate() override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};
