#pragma once
// A text longer than the room a list gives it, drawn narrowed to fit whole
// instead of cut: the painter is scaled across and the standard paint gets
// the cell (or header section) as wide as the text needs. Down to half its
// width; a text that needs more is left to the standard paint, which cuts it.

#include "views/common/celltext.h"

#include <QHash>
#include <QHeaderView>
#include <QRect>
#include <QStyleOptionViewItem>

#include <functional>
#include <type_traits>

class QLineEdit;
class QPainter;

inline constexpr double kNarrowestText = 0.5;

// Calls paint(rect widened) with the painter narrowed so that a content
// `need` pixels wide takes the `room` it has inside `rect`; false, painting
// nothing, when it fits as it is or would have to be narrowed further.
bool paintNarrowed(QPainter *painter, const QRect &rect, double need, int room,
                   const std::function<void(const QRect &)> &paint);

// Narrows the font of `edit` (its parent's, stretched) so that its whole
// text fits the room the field draws text in, down to kNarrowestText; a
// text that fits, or would need more, is drawn in the parent's font.
void narrowToFit(QLineEdit *edit);
// How wide a text `edit` shows at its width without scrolling.
int lineEditTextRoom(const QLineEdit *edit);

// The same for the display text of a list cell, as both standard delegates
// place it.
bool paintNarrowedCell(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                       const std::function<void(const QStyleOptionViewItem &)> &paint);

// `Delegate` whose column `column` shows a text too long for its cell
// narrowed (a time column of a fixed width). A plain text is drawn as
// celltext.h draws it, narrowed or not, from its font's measured glyphs.
template <class Delegate> class NarrowingDelegate : public Delegate
{
public:
    explicit NarrowingDelegate(int column, QObject *parent = nullptr) : Delegate(parent), m_column(column) {}
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        constexpr CellLook look =
            std::is_base_of_v<QStyledItemDelegate, Delegate> ? CellLook::Styled : CellLook::Item;
        if (index.column() == m_column &&
            (paintPlainCell(painter, option, index, look) ||
             paintNarrowedPlainCell(painter, option, index, look) ||
             paintNarrowedCell(painter, option, index,
                               [&](const QStyleOptionViewItem &o) { Delegate::paint(painter, o, index); })))
            return;
        Delegate::paint(painter, option, index);
    }

private:
    int m_column;
};

// A table's horizontal header whose section texts longer than their
// sections are drawn narrowed; clickable with highlighted sections, as the
// header a table makes for itself.
class NarrowingHeaderView : public QHeaderView
{
public:
    explicit NarrowingHeaderView(QWidget *parent = nullptr);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;

private:
    // The widths of the labels measured so far, regular and bold, at the
    // header's font (`m_measured` the font they were measured at).
    double labelWidth(const QString &text, bool bold) const;
    mutable QFont m_measured;
    mutable QHash<QString, double> m_widths[2];
};
