/*
 * Spares a table the repeated measuring of its row numbers by keeping the size found for each
 * header text. sectionSizeFromContents fills the store as sizes are asked for, and event empties
 * it when a new font or style makes them stale. dataChanged saves work separately: it passes a
 * change on to QHeaderView only if a row in the range is sized to its contents.
 */
#include "views/common/listrowheader.h"

#include <QEvent>
#include <QTableView>
#include <algorithm>

ListRowHeader::ListRowHeader(QWidget *parent) : QHeaderView(Qt::Vertical, parent) {}

void ListRowHeader::install(QTableView *table)
{
    const QHeaderView *old = table->verticalHeader();
    auto *header = new ListRowHeader(table);
    header->setSectionsClickable(old->sectionsClickable());
    header->setHighlightSections(old->highlightSections());
    header->setDefaultSectionSize(old->defaultSectionSize());
    header->setMinimumSectionSize(old->minimumSectionSize());
    header->setDefaultAlignment(old->defaultAlignment());
    // Read before the swap, because `old` no longer exists after it.
    const bool hidden = old->isHidden();
    table->setVerticalHeader(header); // deletes the old one
    header->setHidden(hidden);
}

QSize ListRowHeader::sectionSizeFromContents(int logicalIndex) const
{
    const QAbstractItemModel *m = model();
    if (!m)
        return QHeaderView::sectionSizeFromContents(logicalIndex);
    // Only a bare number: a header that sets a size, font or icon is measured.
    for (int role : {int(Qt::SizeHintRole), int(Qt::FontRole), int(Qt::DecorationRole)})
        if (m->headerData(logicalIndex, Qt::Vertical, role).isValid())
            return QHeaderView::sectionSizeFromContents(logicalIndex);
    // The key is the text, not the row, so rows with equal texts share one size and a text seen
    // before is not measured again.
    const QString text = m->headerData(logicalIndex, Qt::Vertical, Qt::DisplayRole).toString();
    const auto known = m_sizes.constFind(text);
    if (known != m_sizes.constEnd())
        return *known;
    const QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    // Bounds the store: it is emptied whole and fills again as texts are measured.
    if (m_sizes.size() > 100000)
        m_sizes.clear();
    m_sizes.insert(text, size);
    return size;
}

void ListRowHeader::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles)
{
    // An invalid bottomRight has row -1 and ends the loop at once. One matching row is enough, as
    // the base call covers the whole range.
    for (int row = std::max(0, topLeft.row()); row <= bottomRight.row() && row < count(); ++row)
        if (sectionResizeMode(row) == QHeaderView::ResizeToContents) {
            QHeaderView::dataChanged(topLeft, bottomRight, roles);
            return;
        }
}

bool ListRowHeader::event(QEvent *event)
{
    const bool remeasure = event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange;
    const bool done = QHeaderView::event(event);
    // The viewport heard of the change first and may have measured with
    // the sizes kept: measure every number again.
    if (remeasure) {
        // Cleared before headerDataChanged, so that any measuring it sets off cannot find the old
        // sizes. An empty header is skipped, as it has no last section to name.
        m_sizes.clear();
        if (count() > 0)
            headerDataChanged(Qt::Vertical, 0, count() - 1);
    }
    return done;
}
