/*
 * Squeezes text horizontally when it is wider than its place, by one of two routes. Cells and
 * header sections measure their text, then hand a callback to paintNarrowed, which scales the
 * painter and has the standard paint draw into a wider rectangle. Line edits paint themselves, so
 * they get a stretched font instead. Both routes stop at kNarrowestText, and a false result from a
 * paint function means nothing was drawn and the caller still has to paint.
 */
#include "views/common/narrowedtext.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <cmath>

bool paintNarrowed(QPainter *painter, const QRect &rect, double need, int room,
                   const std::function<void(const QRect &)> &paint)
{
    // The first test also keeps the scale below from being zero or negative. With need 200, a room
    // of 100 is still narrowed, while 99 is declined.
    if (room <= 0 || need <= room || room < need * kNarrowestText)
        return false;
    const double scale = room / need;
    QRect wide = rect;
    // For a rect 100 wide, need 120 and room 90, the scale is 0.75 and the width becomes 134 + 1 =
    // 135. The 5 pixel margins then still leave 125 for the text; rounding down could cut its end.
    wide.setWidth(int(std::ceil(rect.width() / scale)) + 1);
    painter->save();
    // The two translations around the scale hold the left edge of the rect in place; scaling alone
    // would also pull the cell towards the painter's origin.
    painter->translate(rect.left(), 0);
    painter->scale(scale, 1);
    painter->translate(-rect.left(), 0);
    paint(wide);
    painter->restore();
    return true;
}

int lineEditTextRoom(const QLineEdit *edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    // initFrom fills in only the general widget state, so the frame's width has to be added before
    // the style can inset the contents.
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    // QLineEdit keeps 2 pixels beside its text inside the style's contents.
    return edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).width() -
           edit->textMargins().left() - edit->textMargins().right() - 4;
}

void narrowToFit(QLineEdit *edit)
{
    const int room = lineEditTextRoom(edit);
    // Measured at the parent's font, since the field's own may still carry the stretch of an
    // earlier call.
    const QFont inherited = edit->parentWidget() ? edit->parentWidget()->font() : QApplication::font();
    const double need = QFontMetricsF(inherited).horizontalAdvance(edit->text());
    QFont own; // only the stretch is the field's own
    if (need > room && room >= need * kNarrowestText) {
        QFont narrowed = inherited;
        // Glyph widths need not follow the stretch exactly, so the computed value is only a start:
        // need 200 and room 150 begin at 75 and step down until the measured text fits or 50 has
        // been tried.
        for (int stretch = int(100.0 * room / need); stretch >= int(100 * kNarrowestText); --stretch) {
            narrowed.setStretch(stretch);
            if (QFontMetricsF(narrowed).horizontalAdvance(edit->text()) <= room)
                break;
        }
        own.setStretch(narrowed.stretch());
    }
    // When the text fits again, `own` has no attribute set, and setting it drops the earlier
    // stretch.
    if (own.resolve() != edit->font().resolve() || own.stretch() != edit->font().stretch())
        edit->setFont(own);
}

bool paintNarrowedCell(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                       const std::function<void(const QStyleOptionViewItem &)> &paint)
{
    const QVariant display = index.data(Qt::DisplayRole);
    // Other types are turned into text by the delegate, so their drawn width is not known here.
    if (display.userType() != QMetaType::QString)
        return false;
    QFont font = option.font;
    const QVariant own = index.data(Qt::FontRole);
    // Attributes the model's font sets win; the rest come from the option's font.
    if (own.isValid())
        font = qvariant_cast<QFont>(own).resolve(font);
    const QWidget *widget = option.widget;
    const QStyle *style = widget ? widget->style() : QApplication::style();
    // Both delegates keep this margin off each side of the text.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const double need = QFontMetricsF(font).horizontalAdvance(display.toString());
    return paintNarrowed(painter, option.rect, need, option.rect.width() - 2 * margin, [&](const QRect &wide) {
        QStyleOptionViewItem o = option;
        o.rect = wide;
        paint(o);
    });
}

NarrowingHeaderView::NarrowingHeaderView(QWidget *parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(true);
    setHighlightSections(true);
}

double NarrowingHeaderView::labelWidth(const QString &text, bool bold) const
{
    // A header paints often and measuring a text costs more than its paint.
    if (!(font() == m_measured) || font().resolve() != m_measured.resolve()) {
        m_measured = font();
        m_widths[0].clear();
        m_widths[1].clear();
    }
    auto it = m_widths[bold].find(text);
    if (it == m_widths[bold].end()) {
        QFont label = font();
        if (bold)
            label.setBold(true);
        it = m_widths[bold].insert(text, QFontMetricsF(label).horizontalAdvance(text));
    }
    return *it;
}

void NarrowingHeaderView::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    // Without a model the text is empty and needs no width, which leads to the standard paint.
    const QString text = model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
    // The style keeps this margin off each side of a section's label; a
    // highlighted section's label is bold.
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    const bool bold = highlightSections() && selectionModel() &&
                      selectionModel()->columnIntersectsSelection(logicalIndex, rootIndex());
    if (!paintNarrowed(painter, rect, labelWidth(text, bold), rect.width() - 2 * margin,
                       [&](const QRect &wide) { QHeaderView::paintSection(painter, wide, logicalIndex); }))
        QHeaderView::paintSection(painter, rect, logicalIndex);
}
