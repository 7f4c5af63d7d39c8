#pragma once
// The delegate of the flicker chart's read-out tables: the phase labels of
// column 0 (rows 1 to 3) are drawn on grey with a square of the phase colour.

#include <QItemDelegate>

class ItemDelegateForFlickerTrendTable : public QItemDelegate
{
public:
    explicit ItemDelegateForFlickerTrendTable(QObject *parent = nullptr);
    ~ItemDelegateForFlickerTrendTable() override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    // Every event but a double click on column 0 is consumed: no editor opens.
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    // The square of a label: A yellow, B green, C (not "COS") red, N black;
    // invalid for any other text.
    static QColor labelColor(const QString &text);
};
