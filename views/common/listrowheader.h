#pragma once
// The row header of a paged list. Its width comes from the texts of up to
// 200 row numbers, measured again whenever the row count changes (each page
// of a different length): this header keeps each number's size, so a page
// measures only numbers it has not shown before.

#include <QHash>
#include <QHeaderView>

class QTableView;

class ListRowHeader : public QHeaderView
{
public:
    explicit ListRowHeader(QWidget *parent = nullptr);

    // Gives `table` a list row header in place of its own, as that one was
    // set (shown or hidden, clickable, highlighting).
    static void install(QTableView *table);

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
    // The cells' texts make no row number wider: a page's change of them
    // leaves the header's size as it is (QHeaderView would measure its
    // numbers again), unless rows fit their contents.
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QVector<int> &roles = QVector<int>()) override;
    bool event(QEvent *event) override;

private:
    mutable QHash<QString, QSize> m_sizes;
};
